/*
 * Turns the current generator's monthly share of the plant's needs into generation efficiencies,
 * kept as percentages in the shared StatoCalcolo. CalcolaGenerazioneGeneratore reads the share
 * from TabPesiMese, runs the calculation of the generator's kind, then applies the heating
 * methods, the standard reference values and the result rows, in that order, because later steps
 * overwrite what earlier ones left. A non-empty SuffissoCampi marks a reference pass, where
 * reference efficiencies replace calculated ones for the kinds handled here. The need split must
 * have filled TabPesiMese beforehand, and IndiceGeneratore must be the position the split gave
 * this generator.
 */
#include "calc/engine/generators/generazione_generatore.h"

#include "calc/engine/generators/calcolatori_generatori.h"
#include "calc/engine/generators/generatore_corrente.h"
#include "calc/engine/generators/ripartizione_generatori.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/generation/caldaia_elettrica.h"
#include "calc/routines/generation/caldaie.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/generation/pompa_calore_bin.h"
#include "calc/routines/generation/rendimento_generazione_limite.h"
#include "calc/routines/results/risultati_mensili.h"
#include "calc/routines/generation/scaldacqua_pompa_calore.h"
#include "calc/routines/generation/sottostazione_teleriscaldamento.h"
#include "project/document/pratica.h"

#include <QLocale>
#include <QDate>
#include <QVariantList>

namespace {

using namespace tipo_generatore;

const QString kSenzaSuffisso;  // rows kept in the columns of the real building

constexpr RigaGeneratore kUscitaRsc{"QH,gn,out", "Fabbisogno di energia termica in uscita alla generazione", -1, 22,
                                    "MJ", false};

// Months from `mesi` onwards keep what they held: with 7, elements 0 to 6 are set and 7 to 11 stay
// as they were.
void Riempi(Mensili &v, double valore, int mesi = 12)
{
    // The clamp keeps the index inside the twelve elements whatever month count the caller passes.
    for (int m = 0; m < std::clamp(mesi, 0, 12); ++m)
        v[m] = valore;
}

// The kind calculators that a generator's appendix method calls, B2 or B3, over its share.
void AppendiceB(StatoCalcolo &s, bool b3)
{
    Mensili uscitaDistribuzione{};
    // Row 15 of the plant itself (-2), not of one of its zones, is the distribution output both
    // appendix methods start from.
    LeggiRigaRisultatiMensili(*s.RisultatiH, s.SuffissoCampi, 15, uscitaDistribuzione, -2, false, false,
                              ImpiantoCorrente(s));
    GiorniRidotti ridotti(s);
    if (b3)
        CalcolaGenerazioneAppendiceB3(s.EtaGnMeseAcs, s.QWRichiesto, s.EtaGnMese, s.QHRichiesto, s.QHgnInAppendice,
                                      s.QWgnInAppendice, uscitaDistribuzione, s.GiorniH, s.GiorniMeseH, s.MesiH,
                                      *s.TabGeneratori, *s.TabDATI, s.NumMesiH, s.FlagAcs);
    else
        CalcolaGenerazioneAppendiceB2(s.pratica, uscitaDistribuzione, s.EtaGnMeseAcs, s.QWRichiesto, s.EtaGnMese,
                                      s.QHRichiesto, s.QHgnInAppendice, s.QWgnInAppendice, s.GiorniH, s.GiorniMeseH,
                                      s.MesiH, *s.TabGeneratori, *s.TabDATI, s.FlagAcs);
}

// A plant without heating generator: the limit efficiency over its zones' ideal need.
void ImpiantoAssente(StatoCalcolo &s)
{
    // The absent generator has no share to convert, so monthly and yearly need are summed here
    // over the zones linked to the plant.
    Mensili mensile{};
    double annuo = 0;
    const qint64 impianto = ImpiantoCorrente(s);
    db::Table &legami = s.TabImpiantiPerZona;
    // Links of other plants are skipped by hand, so the sum stays right even when the table is not
    // filtered on this plant.
    for (legami.first(); !legami.eof(); legami.next()) {
        if (legami.field(QStringLiteral("IDIMPIANTO")).asInteger() != impianto)
            continue;
        Mensili v{};
        // One call gives both results: the return value is the zone's yearly total and `v`
        // receives its months.
        annuo += LeggiRigaRisultatiMensili(*s.RisultatiH, s.SuffissoCampi, 7, v,
                                           legami.field(QStringLiteral("IDZONA")).asInteger(), false, false, -1);
        for (int m = 0; m < 12; ++m)
            mensile[m] += v[m];
    }
    // The flag is cleared and posted before TabDATI is handed to the limit calculation, which
    // therefore receives the updated record.
    s.TabDATI->edit();
    s.TabDATI->field(QStringLiteral("RESISTENZAELETTRICA")).setBool(false);
    s.TabDATI->post();
    // The reference efficiency goes in as a function, so it is looked up only if and when the
    // calculation calls it.
    CalcolaRendimentoGenerazioneLimite(s.EtaGnMese, annuo, *s.TabDATI, s.TabEdificioB,
                                       [&s] { return EfficienzaRiferimento(s, 1, 2); });
    ScriviRigaGeneratore(s, kUscitaRsc, mensile);
}

void RigaRendimento(StatoCalcolo &s)
{
    if (ETipo(s, kAssente)) {
        // The comparison is strict: 30 September 2015 still takes the first label, 1 October 2015
        // already takes the second.
        const bool prima2015 = s.TabDATI->field(QStringLiteral("DATAAPPLICAZIONE")).asDate() < QDate(2015, 10, 1);
        ScriviRigaGeneratore(s,
                             {"etaGn",
                              prima2015 ? "Rendimento medio (DM 26/6/09, Allegato 1)"
                                        : "Rendimento generazione (DM Requisiti Minimi 26/06/2015,Tabella 8)",
                              19, 23, "%", false, true},
                             s.EtaGnMese);
    } else {
        ScriviRigaGeneratore(s, {"etaGn", "Rendimento sottosistema di generazione", 19, 23, "%", true, true}, s.EtaGnMese);
    }
}

} // namespace

void CalcolaGenerazioneGeneratore(StatoCalcolo &s)
{
    const bool riferimento = !s.SuffissoCampi.isEmpty();
    // The table counts months from 1 and the arrays from 0. A month without a record reads as 0,
    // so a generator the split never reached gets an empty share. Service 1 is heating and 2 is
    // hot water.
    for (int m = 0; m < 12; ++m) {
        s.QHRichiesto[m] = LeggiFabbisognoPesiMese(s.TabPesiMese, s.IndiceGeneratore, m + 1, 1);
        s.QWRichiesto[m] = LeggiFabbisognoPesiMese(s.TabPesiMese, s.IndiceGeneratore, m + 1, 2);
    }
    // Cleared first because some branches below, such as district heating and cogeneration, never
    // receive these arrays; without this they would keep the previous generator's auxiliaries.
    s.Zona.QHauxEl = Mensili{};
    s.Zona.QWauxEl = Mensili{};

    // At most one branch runs. A kind without a branch, such as kAssente, gets its efficiency from
    // the heating block further down.
    if (ETipo(s, kPompaCalore)) {
        CalcolaGenerazionePompaCalore(s);
    } else if (ETipo(s, kTeleriscaldamento)) {
        {
            // The inner block ends the life of `ridotti` before the reference efficiency is looked
            // up.
            GiorniRidotti ridotti(s);
            CalcolaPerditeSottostazioneTeleriscaldamento(s.EtaGnMese, s.EtaGnMeseAcs, s.MesiH, s.GiorniH, s.GiorniMeseH,
                                                         s.QHRichiesto, s.QWRichiesto, *s.TabGeneratori, *s.TabDATI,
                                                         s.pratica);
        }
        // Only the heating efficiency is replaced; EtaGnMeseAcs keeps the substation's result
        // unless the standard reference below overrides it.
        if (riferimento)
            Riempi(s.EtaGnMese, 100 * EfficienzaRiferimento(s, 1, 14));
    } else if (ETipo(s, kBiomassa)) {
        GiorniRidotti ridotti(s);
        // The calculator receives the auxiliaries but no efficiency array: biomass efficiency is
        // set later, according to METODO_BM.
        CalcolatoriGeneratoriRegistrati().CalcolaBiomasseMensile(s.Zona.QHauxEl, s.Zona.QWauxEl, s.QHRichiesto, s.QWRichiesto, s.MesiH, s.GiorniMeseH,
                               s.GiorniH, *s.TabGeneratori, s.pratica);
    } else if (ETipo(s, kCogeneratore)) {
        GiorniRidotti ridotti(s);
        CalcolatoriGeneratoriRegistrati().CalcolaCogeneratoreMensile(s.EtaGnMese, s.EtaGnMeseAcs, s.MesiH, s.GiorniMeseH, s.QHRichiesto, s.QWRichiesto,
                                   s.QcgElOut, s.QuotaCogElettrica, s.QuotaCogTermica, *s.TabGeneratori, *s.TabDATI,
                                   s.pratica, s.SuffissoCampi);
    } else if (ETipo(s, kCaldaiaElettrica)) {
        // Local arrays to satisfy the call: whatever it leaves in them is dropped.
        Mensili z{}, nonUsato{};
        CalcolaCaldaiaElettrica(s.QHRichiesto, s.QWRichiesto, z, nonUsato, s.EtaGnMese, s.MesiH, s.GiorniH,
                                *s.TabGeneratori, s.pratica);
        if (riferimento)
            Riempi(s.EtaGnMese, 100 * EfficienzaRiferimento(s, 1, 13));
    }

    // A generator that serves hot water alone skips this block, so neither its output row nor the
    // methods below apply to it.
    if (ServeRiscaldamento(s)) {
        ScriviRigaGeneratore(s, kUscitaRsc, s.QHRichiesto);
        const bool combustione = CaldaiaACombustione(s), biomassa = ETipo(s, kBiomassa);
        // Both method fields are read whatever the kind, but each is tested together with its own
        // kind, so a value left in the other field has no effect.
        const int metodo = int(s.TabGeneratori->field(QStringLiteral("METODO_ETAGN")).asInteger());
        const int metodoBm = int(s.TabGeneratori->field(QStringLiteral("METODO_BM")).asInteger());
        if (combustione) {
            // Method 3 selects Appendix B2 and method 4 Appendix B3.
            if (metodo == 3 || metodo == 4)
                AppendiceB(s, metodo == 4);
            // Comes after the appendix calculation so that the reference values win over its
            // results, for both services and all twelve months.
            if (riferimento) {
                Riempi(s.EtaGnMese, 100 * EfficienzaRiferimento(s, 1, 2));
                // EfficienzaRiferimento takes 3 for hot water, whereas the shares in TabPesiMese
                // use 2; the two codes must not be mixed.
                Riempi(s.EtaGnMeseAcs, 100 * EfficienzaRiferimento(s, 3, 2));
            }
        }
        // For biomass, method 3 leads to Appendix B2; B3 is reached from combustion boilers alone.
        if (biomassa && metodoBm == 3) {
            AppendiceB(s, false);
            if (riferimento) {
                Riempi(s.EtaGnMese, 100 * EfficienzaRiferimento(s, 1, 4));
                Riempi(s.EtaGnMeseAcs, 100 * EfficienzaRiferimento(s, 3, 4));
            }
        }
        // The remaining methods take the efficiency stored on the generator. ETAGN is a fraction:
        // 0.92 becomes 92 in EtaGnMese.
        if ((combustione && metodo != 3 && metodo != 4) || (biomassa && metodoBm != 3)) {
            const double eta = NumeroGeneratore(s, "ETAGN");
            // The message does not end the branch: with an efficiency of 1 the chain below still
            // fills the months with 100.
            if (!riferimento && !biomassa && metodo == 1 && eta == 1)
                // A new generator starts at 1: the tabulated value was never worked out.
                ErroreGeneratore(s,
                                 QStringLiteral("Il rendimento di generazione del generatore [%1] (UNI/TS 11300-2, "
                                                "Prospetti 25-29) vale ancora il 100% iniziale: calcolarlo o "
                                                "indicare il valore dichiarato")
                                     .arg(DescrizioneGeneratore(s)),
                                 "03");
            // The reference case is tested first, so a zero or negative efficiency of the real
            // generator raises no message in a reference pass. Only the first NumMesiH months are
            // filled, and in the two error cases EtaGnMese is left as it was.
            if (riferimento)
                Riempi(s.EtaGnMese, 100 * EfficienzaRiferimento(s, 1, biomassa ? 4 : 2), s.NumMesiH);
            else if (eta > 0)
                Riempi(s.EtaGnMese, 100 * eta, s.NumMesiH);
            else if (eta < 0)
                // what was typed, not the 0 it cannot stand for
                ErroreGeneratore(s,
                                 QStringLiteral("Il rendimento di generazione del generatore [%1] vale %2 %: un "
                                                "rendimento negativo non è ammesso")
                                     .arg(DescrizioneGeneratore(s), QLocale(QLocale::Italian).toString(100 * eta, 'f', 2)),
                                 "03");
            else
                ErroreGeneratore(s,
                                 QStringLiteral("E' stato impostato a \"0\" il rendimento di generazione per il "
                                                "generatore [%1]")
                                     .arg(DescrizioneGeneratore(s)),
                                 "03");
        }
        // The output row written above held the generator's share; here it is written again with
        // the sum of the zones' needs.
        if (ETipo(s, kAssente))
            ImpiantoAssente(s);
    }

    // Stands outside the heating block, so generators that serve only hot water are covered too,
    // and after the kind calculations, so their efficiencies cannot survive it.
    if (riferimento && s.RiferimentoStandard) {
        // The standard reference treats every generator as the reference boiler.
        Riempi(s.EtaGnMese, 100 * EfficienzaRiferimento(s, 1, 2, true));
        Riempi(s.EtaGnMeseAcs, 100 * EfficienzaRiferimento(s, 3, 2, true));
    }
    // The row shows the efficiency the later steps use.
    if (ServeRiscaldamento(s))
        RigaRendimento(s);
}

void ControllaPompaCaloreInFunzione(StatoCalcolo &s)
{
    // Reset first because the loop accumulates into the shared field; otherwise the energy of an
    // earlier heat pump would hide one that stands still.
    s.EnergiaIngressoPdc = 0;
    double scoperto = 0;
    for (int m = 0; m < 12; ++m) {
        s.EnergiaIngressoPdc += s.EnergiaIngressoPdcRsc[m] + s.EnergiaIngressoPdcAcs[m];
        scoperto += s.QHNonCopertoPdc[m] + s.QWNonCopertoPdc[m];
    }
    // Both conditions are needed: a pump without any need also uses no energy, but then nothing is
    // uncovered and nothing is reported.
    if (s.EnergiaIngressoPdc == 0 && scoperto > 0)
        ErroreGeneratore(s,
                         QStringLiteral("Pompa di calore [%1] non in funzione, controllare i dati prestazionali e le "
                                        "temperature di Cut-off inserite")
                             .arg(DescrizioneGeneratore(s)),
                         "07");
}

void CalcolaGenerazionePompaCalore(StatoCalcolo &s)
{
    const bool rsc = ServeRiscaldamento(s), acs = ServeAcs(s);
    // `ridotti` lives inside the try block, so it is gone before the handler and the reference
    // values, whether or not the calculation throws.
    try {
        GiorniRidotti ridotti(s);
        // Method 2 counts only when the pump serves hot water and not heating; with both services
        // the bin method handles them together.
        if (!rsc && acs && s.TabGeneratori->field(QStringLiteral("METODO_PDC")).asInteger() == 2)
            CalcolaScaldacquaPompaCalore(s.EnergiaIngressoPdcAcs, s.EtaGnMeseAcs, s.Zona.QWauxEl, s.QWRichiesto,
                                         s.QWNonCopertoPdc, s.MesiH, s.GiorniMeseH, s.GiorniH, *s.TabGeneratori,
                                         s.pratica);
        else
            CalcolaPompaCaloreMetodoBin(s.EtaGnMese, s.Zona.QHauxEl, s.EtaGnMeseAcs, s.Zona.QWauxEl, s.QHRichiesto,
                                        s.QWRichiesto, s.QHNonCopertoPdc, s.QWNonCopertoPdc, s.EnergiaIngressoPdcRsc,
                                        s.EnergiaIngressoPdcAcs, s.QresGeneratore, s.MesiH, s.GiorniMeseH, s.GiorniH,
                                        *s.TabGeneratori, s.pratica);
    } catch (const ErroreCalcolo &e) {
        // A reference pass still takes the reference efficiency below.
        if (s.SuffissoCampi.isEmpty())
            throw;
        // In a reference pass the failure is listed and the work goes on; in the real one the
        // exception has already left this method, so neither the check nor the rows below are
        // reached.
        ErroreGeneratore(s, e.messaggio(), "13");
    }

    if (!s.SuffissoCampi.isEmpty()) {
        // The members are references into the state, so writing through `v` changes the arrays of
        // `s` directly. Services are 1 for heating and 3 for hot water.
        const struct {
            int servizio;
            Mensili &eta, &ingresso;
            const Mensili &fabbisogno;
        } servizi[] = {{1, s.EtaGnMese, s.EnergiaIngressoPdcRsc, s.QHRichiesto},
                       {3, s.EtaGnMeseAcs, s.EnergiaIngressoPdcAcs, s.QWRichiesto}};
        for (const auto &v : servizi) {
            // With a reference value of 3 this becomes 300, and a need of 900 gives an input of
            // 900 / 300 * 100 = 300. After the loop EtaGnCorrente holds the hot-water value.
            s.EtaGnCorrente = 100 * EfficienzaRiferimento(s, v.servizio, 6);
            Riempi(v.eta, s.EtaGnCorrente);
            // Guards the division below; written as a negation so that a NaN is caught as well.
            if (!(s.EtaGnCorrente > 0)) {
                ErroreGeneratore(s,
                                 QStringLiteral("Il rendimento di generazione di riferimento della pompa di calore [%1] "
                                                "è nullo: energia in ingresso non calcolata")
                                     .arg(DescrizioneGeneratore(s)),
                                 "03");
                // The input is zeroed so that no figure from the real calculation remains, and the
                // other service is still worked out.
                v.ingresso = Mensili{};
                continue;
            }
            for (int m = 0; m < 12; ++m)
                v.ingresso[m] = v.fabbisogno[m] / s.EtaGnCorrente * 100;
        }
    }

    // Must follow the replacement above, so that a reference pass is judged on the input derived
    // from the reference efficiency.
    ControllaPompaCaloreInFunzione(s);

    if (!rsc)
        return;
    ScriviRigaGeneratore(s, {"Qres,tot", "Energia termica residua per altri usi da PdC", -5, 22, "kWh", false},
                         s.QresGeneratore, false, -1, &kSenzaSuffisso);
    const bool presAcs = s.TabGeneratori->field(QStringLiteral("PDC_PRES_SERVIZIO_ACS")).asBool();
    const bool presRsc = s.TabGeneratori->field(QStringLiteral("PDC_PRES_SERVIZIO_RSC")).asBool();
    const RigaGeneratore rigaH{"Qres,H", "Energia termica residua da PdC utilizzata per riscaldamento", -11, 28, "kWh", false};
    const RigaGeneratore rigaW{"Qres,W", "Energia termica residua da PdC utilizzata per ACS", -10, 39, "kWh", false};
    // With both uses enabled the residual heat is divided by the two heat outputs: outputs of 600
    // and 200 with a residual of 80 give 60 to heating and 20 to hot water.
    if (presAcs && presRsc) {
        // A shared scratch array, cleared because the loop sets only season months with some heat
        // output; the others must read 0.
        Mensili &b = s.Zona.BufferRiga;
        b = Mensili{};
        for (int m = 0; m < std::clamp(s.NumMesiH, 0, 12); ++m) {
            const double somma = s.Zona.QHgnOut[m] + s.Zona.QWgnOut[m];
            if (somma > 0)
                b[m] = s.Zona.QHgnOut[m] / somma * s.QresGeneratore[m];
        }
        ScriviRigaGeneratore(s, rigaH, b, false, -1);
        // Refills the same buffer, hence the heating row had to be written first. Hot water is
        // worked out for the whole year, not just for the season.
        for (int m = 0; m < 12; ++m) {
            const double somma = s.Zona.QHgnOut[m] + s.Zona.QWgnOut[m];
            b[m] = somma > 0 ? s.Zona.QWgnOut[m] / somma * s.QresGeneratore[m] : 0;
        }
        ScriviRigaGeneratore(s, rigaW, b, false, -1);
    } else if (presAcs) {
        // With a single use enabled the whole residual goes to it; with neither, only the total
        // row above is written.
        ScriviRigaGeneratore(s, rigaW, s.QresGeneratore, false, -1);
    } else if (presRsc) {
        ScriviRigaGeneratore(s, rigaH, s.QresGeneratore, false, -1);
    }
}
