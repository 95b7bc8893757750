/*
 * Writes the plant systems of the certificate and the energy sources each one uses.
 * ScriviSistemiImpiantoSACE picks the systems from the record's flags and numbers them; a
 * table-driven writer fills each service system and then calls ScriviFontiEnergeticheSACE for its
 * sources, while the two solar systems have a writer of their own without sources. The
 * ScritturaSACE passed through all of them carries the shared state: the source counter, the
 * emissions per service and the building's total. SalvaEmissioniSACE therefore has to run after
 * the systems are written, and RinominaSistemiSACE once nothing needs the temporary element names
 * any more.
 */
#include "certificates/regional/emilia_romagna/xml_sace_impianti.h"

#include "certificates/regional/emilia_romagna/contesto_sace.h"
#include "certificates/regional/emilia_romagna/lookup_sace.h"
#include "certificates/regional/emilia_romagna/xml_sace_scrittura.h"
#include "common/physics/combustibili.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"

#include <vector>

namespace {

// Service systems are first created with a suffix, such as "SistemaEdificioImpiantoRSC", and lose
// it in RinominaSistemiSACE; the solar systems carry this bare name from the start.
const QString kRadiceSistema = QStringLiteral("SistemaEdificioImpianto");
// Compared character by character with TIPOIMPIANTO_ACS. A text that differs even in case makes
// heating and hot water two separate systems.
const QString kMistoImpianti = QStringLiteral("Impianto termico MISTO per la climatizzazione e la produzione di ACS");

// One subsystem of a service system: the field whose text the registry codes in the list (for
// the service code), its "Altro" text; or the fixed code "1"; or none at all.
struct SottosistemaSACE {
    // Null means that nothing is written, unless `fisso` is set.
    const char *campo = nullptr;
    // Value that the list entry must have in "IDTipoServizio", so that a text listed for several
    // services gives the code of this one.
    const char *servizio = nullptr;
    const char *altro = nullptr;
    // Tested before the other members, which may therefore stay null when it is true.
    bool fisso = false;
};
constexpr SottosistemaSACE kSottosistemaAssenteSACE{};
constexpr SottosistemaSACE kSottosistemaFissoSACE{nullptr, nullptr, nullptr, true};

// One row per service system. ScriviServizioSACE reads everything that differs between services
// from here, so a new service needs a row, a call in ScriviSistemiImpiantoSACE and its code in the
// lists that go by service code (CodiceServizioFontiSACE, RinominaSistemiSACE,
// SalvaEmissioniSACE).
struct DefinizioneSistemaSACE {
    // Except for "COM", this is also the column name of the service in the energy balance and the
    // fuel summary, so it cannot be changed freely.
    const char *codice;        // temporary name suffix and service of its sources
    const char *tipoServizio;  // the text coded in "TipoServizio"
    const char *descrizione;
    const char *anno;
    SottosistemaSACE generazione;
    const char *potenza;
    // Must not be null, because its first character is read without a check. "HW" adds the results
    // for H and W.
    const char *energiaUtile;  // letters of the useful energies summed; "" none
    // Chooses SUPERFICIEUTILERFC instead of SUPERFICIEUTILE, both for the written area and for the
    // divisor of the emission index.
    bool areaRaffrescata;
    SottosistemaSACE distribuzione, regolazione, emissione;
    // When null, the efficiency is computed from QH, QHW and the non-renewable indices instead of
    // being read from a field.
    const char *etag;          // nullptr: the combined system's own efficiency
    // Field name prefixes: {"RSC", "ACS"} with the suffix "_EP_REN" reads RSC_EP_REN and
    // ACS_EP_REN.
    std::vector<const char *> indici;  // services whose EP fields are summed
    const char *catasto;
};

// Shares the heating fields, but looks its generator up under service code 4, while distribution
// and emission use the entries of heating, code 1.
const DefinizioneSistemaSACE kCombinato{"COM", "IMPIANTI COMBINATI (CLIMATIZZAZIONE INV. + ACS) H + W", "Impianto Combinato RSC+ACS",
                              "RISCALDAMENTOANNO", {"SIS_GENERAZIONE", "4", "ALTRASIS_GENERAZIONE"},
                              "POTENZA_RISCALDAMENTO", "HW", false,
                              {"SIS_DISTRIBUZIONE", "1", "ALTRASIS_DISTRIBUZIONE"}, kSottosistemaFissoSACE,
                              {"SIS_EMISSIONE", "1", "ALTRASIS_EMISSIONE"}, nullptr, {"RSC", "ACS"},
                              "RSC_CATASTOIMPIANTI"};
const DefinizioneSistemaSACE kRiscaldamento{"RSC", "CLIMATIZZAZIONE INVERNALE H", "Impianto RSC", "RISCALDAMENTOANNO",
                                  {"SIS_GENERAZIONE", "1", "ALTRASIS_GENERAZIONE"}, "POTENZA_RISCALDAMENTO", "H", false,
                                  {"SIS_DISTRIBUZIONE", "1", "ALTRASIS_DISTRIBUZIONE"},
                                  {"SIS_REGOLAZIONE", "1", "ALTRASIS_REGOLAZIONE"},
                                  {"SIS_EMISSIONE", "1", "ALTRASIS_EMISSIONE"}, "RSCETAG", {"RSC"}, "RSC_CATASTOIMPIANTI"};
// Of the four subsystems just the generator comes from the record; the other three are written as
// the fixed code.
const DefinizioneSistemaSACE kAcquaCalda{"ACS", "PRODUZIONE ACQUA CALDA SANITARIA W", "Impianto ACS", "ACSANNO",
                               {"SIS_GENERAZIONE_ACS", "3", "ALTRASIS_GENERAZIONE_ACS"}, "POTENZA_RISCALDAMENTO_ACS", "W",
                               false, kSottosistemaFissoSACE, kSottosistemaFissoSACE, kSottosistemaFissoSACE, "ACSETAG", {"ACS"}, "ACS_CATASTOIMPIANTI"};
// The one service that uses the cooled area, and the one whose useful energy comes from the
// cooling results.
const DefinizioneSistemaSACE kRaffrescamento{"RFC", "CLIMATIZZAZIONE ESTIVA C", "Impianto RFC", "RAFFRESCAMENTOANNO",
                                   {"SIS_GENERAZIONE_RFC", "2", "ALTRASIS_GENERAZIONE_RFC"}, "POTENZA_RFC", "C", true,
                                   kSottosistemaFissoSACE, {"SIS_REGOLAZIONE_RFC", "2", "ALTRASIS_REGOLAZIONE_RFC"},
                                   {"SIS_EMISSIONE_RFC", "2", "ALTRASIS_EMISSIONE_RFC"}, "RFCETAG", {"RFC"},
                                   "RFC_CATASTOIMPIANTI"};
// Lighting, like ventilation and transport below, has no subsystems and no useful energy, so those
// elements are left out of its system.
const DefinizioneSistemaSACE kIlluminazione{"ILL", "ILLUMINAZIONE L", "Impianto ILL", "ILLUMINAZIONEANNO", kSottosistemaAssenteSACE, "POTENZA_ILL",
                                  "", false, kSottosistemaAssenteSACE, kSottosistemaAssenteSACE, kSottosistemaAssenteSACE, "ILLETAG", {"ILL"}, "ILL_CATASTOIMPIANTI"};
const DefinizioneSistemaSACE kVentilazione{"VEN", "VENTILAZIONE MECCANICA V", "Impianto VEN", "VENTILAZIONEANNO", kSottosistemaAssenteSACE,
                                 "POTENZA_VEN", "", false, kSottosistemaAssenteSACE, kSottosistemaAssenteSACE, kSottosistemaAssenteSACE, "VENETAG", {"VEN"},
                                 "VEN_CATASTOIMPIANTI"};
const DefinizioneSistemaSACE kTrasporto{"TRA", "TRASPORTO DI PERSONE O COSE T", "Impianto TRA", "TRASPORTOANNO", kSottosistemaAssenteSACE,
                              "POTENZA_TRA", "", false, kSottosistemaAssenteSACE, kSottosistemaAssenteSACE, kSottosistemaAssenteSACE, "TRAETAG", {"TRA"},
                              "TRA_CATASTOIMPIANTI"};

// The services as the Region's list names them, each with the name of the registry's tables as
// well; the list decides which spelling it holds.
QString TipoServizioSACE(ScritturaSACE &s, const char *testo)
{
    // The first text of a pair is the one the definitions pass in and has to match it byte for
    // byte; the second is offered to the lookup as an alternative. A text without a pair is looked
    // up by itself.
    static const std::pair<const char *, const char *> nomi[] = {
        {"CLIMATIZZAZIONE INVERNALE H", "Climatizzazione invernale"},
        {"CLIMATIZZAZIONE ESTIVA C", "Climatizzazione estiva"},
        {"PRODUZIONE ACQUA CALDA SANITARIA W", "Acqua calda sanitaria"},
        {"IMPIANTI COMBINATI (CLIMATIZZAZIONE INV. + ACS) H + W", "Climatizzazione invernale e acqua calda sanitaria"},
        {"VENTILAZIONE MECCANICA V", "Ventilazione meccanica"},
        {"ILLUMINAZIONE L", "Illuminazione"},
        {"TRASPORTO DI PERSONE O COSE T", "Trasporto di persone o cose"},
        {"PRODUZIONE DI ENERGIA TERMICA DA SOLARE TERMICO", "Produzione di energia termica da solare termico"},
        {"PRODUZIONE DI ENERGIA ELETTRICA DA SOLARE FOTOVOLTAICO", "Produzione di energia elettrica da solare fotovoltaico"},
    };
    QStringList alternative;
    for (const auto &[registro, elenco] : nomi)
        if (qstrcmp(registro, testo) == 0)
            alternative << QString::fromUtf8(elenco);
    return s.codiceRichiesto(RicercaSACE{QStringLiteral("TipoServizio"), QStringLiteral("TipoServizio"), QLatin1String(testo),
                                         QStringLiteral("IDTipoServizio")},
                             alternative);
}

// `IDSistemaDi...` (the list "SistemaGenerazione" for generation, "SistemaDi..." for the others)
// and its "Altro" text.
void ScriviSottosistemaSACE(ScritturaSACE &s, xml::Element sistema, const SottosistemaSACE &sotto, const char *nome)
{
    // The element is always "IDSistemaDi...", also for generation, although the list and its
    // result column are then named without "Di".
    const QString elemento = QStringLiteral("IDSistemaDi") + QLatin1String(nome);
    if (sotto.fisso) {
        ScritturaSACE::aggiungi(sistema, elemento, QStringLiteral("1"));
        return;
    }
    // A subsystem without a field, or with an empty one, is skipped before the lookup, so no code
    // is asked for and its "Altro" text is skipped too.
    if (!sotto.campo || !s.pieno(sotto.campo))
        return;
    // For "Distribuzione" this gives the list "SistemaDiDistribuzione" and the result
    // "IDSistemaDiDistribuzione"; for "Generazione" it gives "SistemaGenerazione" and
    // "IDSistemaGenerazione".
    const QString lista = QLatin1String(nome) == QLatin1String("Generazione") ? QStringLiteral("SistemaGenerazione")
                                                                               : QStringLiteral("SistemaDi") + QLatin1String(nome);
    const QString chiave = QLatin1String(nome) == QLatin1String("Generazione") ? QStringLiteral("SistemaGenerazione") : lista;
    const QString risultato = QLatin1String(nome) == QLatin1String("Generazione") ? QStringLiteral("IDSistemaGenerazione")
                                                                                   : QStringLiteral("ID") + lista;
    ScritturaSACE::aggiungi(sistema, elemento,
                            s.codiceRichiesto(RicercaSACE{lista, chiave, s.testo(sotto.campo), risultato,
                                                          QStringLiteral("IDTipoServizio"), QLatin1String(sotto.servizio)}));
    if (sotto.altro)
        s.altroSePieno(sistema, QStringLiteral("AltroSistemaDi") + QLatin1String(nome), elemento, sotto.altro);
}

// Adds one index over the services of the system. For the combined plant with RSC_EP_NREN 80 and
// ACS_EP_NREN 20 the sum is 100; a single service returns its own field.
double SommaIndiciSACE(ScritturaSACE &s, const DefinizioneSistemaSACE &servizio, const char *suffisso)
{
    double somma = 0;
    for (const char *codice : servizio.indici)
        somma += s.contesto.Campo(QLatin1String(codice) + QLatin1String(suffisso)).asDouble();
    return somma;
}

// Fills one service system in a fixed order of elements. `numero` becomes its identifier and is
// repeated in each of its sources, which is how a source points back to its system.
void ScriviServizioSACE(ScritturaSACE &s, xml::Element certificato, const DefinizioneSistemaSACE &servizio, int numero)
{
    // The suffix has to be one that RinominaSistemiSACE knows, or the temporary name would stay in
    // the document.
    xml::Element sistema = certificato.appendChild(kRadiceSistema + QLatin1String(servizio.codice));
    ScritturaSACE::aggiungi(sistema, QStringLiteral("IDSistemaEdificioImpianto"), QString::number(numero));
    ScritturaSACE::aggiungi(sistema, QStringLiteral("IDTipoServizio"), TipoServizioSACE(s, servizio.tipoServizio));
    ScritturaSACE::aggiungi(sistema, QStringLiteral("DescrizioneImpianto"), QLatin1String(servizio.descrizione));
    ScritturaSACE::aggiungi(sistema, QStringLiteral("AnnoInstallazione"), QString::number(s.intero(servizio.anno)));
    ScriviSottosistemaSACE(s, sistema, servizio.generazione, "Generazione");
    s.campoNumero(sistema, QStringLiteral("Potenza"), servizio.potenza);
    // An empty string leaves the element out altogether, whereas a service whose result row is not
    // found still gets the element with 0.
    if (*servizio.energiaUtile) {
        double energia = 0;
        for (const char *l = servizio.energiaUtile; *l; ++l)
            energia += EnergiaUtileServizioSACE(s, QLatin1Char(*l));
        ScritturaSACE::aggiungiNumero(sistema, QStringLiteral("EnergiaTermicaUtile"), energia);
    }
    // Kept in a variable because the sources need the same area later to turn the system's
    // emissions into an index.
    const double area = s.numero(servizio.areaRaffrescata ? "SUPERFICIEUTILERFC" : "SUPERFICIEUTILE");
    ScritturaSACE::aggiungiNumero(sistema, QStringLiteral("SuperficieUtile"), area);
    ScritturaSACE::aggiungiNumero(sistema, QStringLiteral("SuperficieUtileMedia"), 100);
    ScriviSottosistemaSACE(s, sistema, servizio.distribuzione, "Distribuzione");
    ScriviSottosistemaSACE(s, sistema, servizio.regolazione, "Regolazione");
    ScriviSottosistemaSACE(s, sistema, servizio.emissione, "Emissione");
    // The field holds a ratio and the element a percentage: 0.85 is written as 85.
    if (servizio.etag) {
        ScritturaSACE::aggiungiNumero(sistema, QStringLiteral("EfficienzaMediaStagionale"), s.numero(servizio.etag) * 100);
    } else {
        // the combined plant's seasonal efficiency: useful over non-renewable primary energy
        const double nonRinnovabile = SommaIndiciSACE(s, servizio, "_EP_NREN");
        const double superficie = s.numero("SUPERFICIEUTILE");
        // The index is per unit of area, so it is multiplied by the area before dividing. With QH
        // 9000, QHW 3000, index 100 and area 100 the result is 12000 / 10000 * 100 = 120. The test
        // keeps a zero area or index out of the divisor; the efficiency is then the fixed 100.
        if (superficie > 0 && nonRinnovabile != 0)
            ScritturaSACE::aggiungiNumero(sistema, QStringLiteral("EfficienzaMediaStagionale"),
                                          (s.numero("QH") + s.numero("QHW")) / (nonRinnovabile * superficie) * 100);
        else
            ScritturaSACE::aggiungi(sistema, QStringLiteral("EfficienzaMediaStagionale"), QStringLiteral("100"));
    }
    ScritturaSACE::aggiungiNumero(sistema, QStringLiteral("IndiceEpren"), SommaIndiciSACE(s, servizio, "_EP_REN"));
    ScritturaSACE::aggiungiNumero(sistema, QStringLiteral("IndiceEpnren"), SommaIndiciSACE(s, servizio, "_EP_NREN"));
    s.campoSePieno(sistema, QStringLiteral("CodiceImpianto"), servizio.catasto);
    // The code chooses which columns of the balance belong to this system, and the emission index
    // is appended after the sources.
    ScriviFontiEnergeticheSACE(s, sistema, area, QLatin1String(servizio.codice), numero);
}

// Writes a solar thermal system (`solare` true) or a photovoltaic one from their parallel sets of
// fields. Neither gets sources, so they add nothing to the emissions.
void ScriviProduzioneSACE(ScritturaSACE &s, xml::Element certificato, int numero, bool solare)
{
    xml::Element sistema = certificato.appendChild(kRadiceSistema);
    ScritturaSACE::aggiungi(sistema, QStringLiteral("IDSistemaEdificioImpianto"), QString::number(numero));
    ScritturaSACE::aggiungi(sistema, QStringLiteral("IDTipoServizio"),
                            TipoServizioSACE(s, solare ? "PRODUZIONE DI ENERGIA TERMICA DA SOLARE TERMICO"
                                                       : "PRODUZIONE DI ENERGIA ELETTRICA DA SOLARE FOTOVOLTAICO"));
    ScritturaSACE::aggiungi(sistema, QStringLiteral("DescrizioneImpianto"),
                            solare ? QStringLiteral("Impianto Solare Termico") : QStringLiteral("Impianto Solare Fotovoltaico"));
    ScritturaSACE::aggiungi(sistema, QStringLiteral("AnnoInstallazione"),
                            QString::number(s.intero(solare ? "SOLARETERMICOANNO" : "FOTOVOLTAICOANNO")));
    // The size of a thermal system is its collecting area, that of a photovoltaic one its power,
    // and each goes into a different element.
    if (solare)
        s.campoNumero(sistema, QStringLiteral("SuperficieCaptante"), "SOLARETERMICO_SUP");
    else
        s.campoNumero(sistema, QStringLiteral("Potenza"), "POTENZA_FV");
    s.campoNumero(sistema, QStringLiteral("EnergiaProdotta"), solare ? "SOLARETERMICO_PRODUZIONE" : "FOTOVOLTAICO_PRODUZIONE");
    s.campoNumero(sistema, QStringLiteral("EnergiaAutoconsumata"), solare ? "SOLARETERMICO_CONSUMATA" : "FOTOVOLTAICO_CONSUMATA");
    s.campoNumero(sistema, QStringLiteral("EnergiaEsportata"), solare ? "SOLARETERMICO_EXPORTED" : "FOTOVOLTAICO_EXPORTED");
    s.campoSePieno(sistema, QStringLiteral("CodiceImpianto"), solare ? "SOL_CATASTOIMPIANTI" : "FV_CATASTOIMPIANTI");
}

// Registry code of a service of the sources.
QString CodiceServizioFontiSACE(const QString &servizio)
{
    // Pairs each service with the address of its registry code. The code filters the source list,
    // so that the factors found are those of this service; an unknown service gives an empty code.
    for (const auto &[sigla, codice] : {std::pair{"RSC", &ServizioSACE::Riscaldamento}, {"RFC", &ServizioSACE::Raffrescamento},
                                        {"ACS", &ServizioSACE::AcquaCalda}, {"COM", &ServizioSACE::Combinato},
                                        {"VEN", &ServizioSACE::Ventilazione}, {"ILL", &ServizioSACE::Illuminazione},
                                        {"TRA", &ServizioSACE::Trasporto}})
        if (servizio == QLatin1String(sigla))
            return *codice;
    return {};
}

// The row's amount of the service: the combined system takes heating plus hot water.
double QuotaServizioSACE(db::Table &riga, const QString &servizio, const char *suffisso = "")
{
    // The tables have no COM columns. With the suffix "CONSUMO" the combined system reads
    // RSCCONSUMO plus ACSCONSUMO, and without a suffix RSC plus ACS.
    if (servizio == QLatin1String("COM"))
        return riga.field(QStringLiteral("RSC") + QLatin1String(suffisso)).asDouble() +
               riga.field(QStringLiteral("ACS") + QLatin1String(suffisso)).asDouble();
    return riga.field(servizio + QLatin1String(suffisso)).asDouble();
}

// The emissions of a source go to its service; the combined system splits them by the row's
// heating and hot-water amounts.
void AggiungiEmissioniSACE(ScritturaSACE &s, db::Table &bilancio, const QString &servizio, double fattoreCO2)
{
    // The record has CO2 fields for RSC and ACS but none for COM, hence the split. A row with RSC
    // 8000 and ACS 2000 and a factor of 0.2 adds 1600 to heating and 400 to hot water.
    if (servizio == QLatin1String("COM")) {
        s.emissioniServizi[QStringLiteral("RSC")] += bilancio.field(QStringLiteral("RSC")).asDouble() * fattoreCO2;
        s.emissioniServizi[QStringLiteral("ACS")] += bilancio.field(QStringLiteral("ACS")).asDouble() * fattoreCO2;
    } else {
        // The first access to a service creates its entry with 0, so no setup is needed before
        // adding.
        s.emissioniServizi[servizio] += QuotaServizioSACE(bilancio, servizio) * fattoreCO2;
    }
}

// A private cursor on one of the project's fuel tables; false when the project has none open.
bool ApriCombustibiliSACE(db::Table &tabella, const db::Table &progetto)
{
    // The second cursor lets the caller search for a carrier without moving the current row of the
    // project's own table.
    if (!progetto.database())
        return false;
    tabella.setDatabase(progetto.database());
    tabella.setTableName(progetto.tableName());
    tabella.open();
    return true;
}

} // namespace

// Numbers the systems from 1 without gaps, in the order they are written: heating, hot water and
// photovoltaic alone become 1, 2 and 3. The increment sits inside each condition, so an absent
// system uses up no number.
void ScriviSistemiImpiantoSACE(ScritturaSACE &s, xml::Element certificato)
{
    int numero = 0;
    // The combined system replaces both single ones, and IMPIANTORSC is not consulted here. With
    // the mixed text but no hot-water flag, the other branch applies and heating is written if its
    // own flag is set.
    if (s.testo("TIPOIMPIANTO_ACS") == kMistoImpianti && s.flag("IMPIANTOACS")) {
        ScriviServizioSACE(s, certificato, kCombinato, ++numero);
    } else {
        if (s.flag("IMPIANTORSC"))
            ScriviServizioSACE(s, certificato, kRiscaldamento, ++numero);
        if (s.flag("IMPIANTOACS"))
            ScriviServizioSACE(s, certificato, kAcquaCalda, ++numero);
    }
    for (const auto &[campo, servizio] : {std::pair{"IMPIANTORFC", &kRaffrescamento}, {"ILLUMINAZIONEINCLUSO", &kIlluminazione},
                                          {"VENTILAZIONEINCLUSO", &kVentilazione}, {"TRASPORTOINCLUSO", &kTrasporto}})
        if (s.flag(campo))
            ScriviServizioSACE(s, certificato, *servizio, ++numero);
    if (s.flag("SOLARETERMICOINCLUSO"))
        ScriviProduzioneSACE(s, certificato, ++numero, true);
    if (s.flag("FOTOVOLTAICOINCLUSO"))
        ScriviProduzioneSACE(s, certificato, ++numero, false);
}

// Adds one source element for each balance row that delivers energy to the service, then the
// system's emission index. Along the way it adds to the emission totals in `s`, so calling it
// twice for a system would count its emissions twice.
void ScriviFontiEnergeticheSACE(ScritturaSACE &s, xml::Element sistema, double area, const QString &servizio,
                                int numeroSistema)
{
    Pratica &pratica = s.contesto.fPraticaForm;
    db::Table bilancio;
    // Without balance results the system stays without sources, index and emissions.
    if (!ApriRisultatiSACE(bilancio, schema::prefisso::BILANCIOENERGETICO, pratica.NomeComponente()))
        return;
    db::Table riepilogo;
    // This table and the fuel table may both be missing; they serve just the carriers that the
    // Region's list codes as "1".
    const bool conRiepilogo = ApriRisultatiSACE(riepilogo, schema::prefisso::RIEPILOGOCOMBUSTIBILI, pratica.NomeComponente());
    db::Table combustibili;
    const bool conCombustibili = ApriCombustibiliSACE(combustibili, pratica.DBISAMTableCOMBUSTIBILI);
    const QString codiceServizio = CodiceServizioFontiSACE(servizio);
    const QString lista = QStringLiteral("TipoFonteEnergetica");
    double emissioniSistema = 0;

    for (bilancio.first(); !bilancio.eof(); bilancio.next()) {
        const double energia = QuotaServizioSACE(bilancio, servizio);
        // Rows without the quoted word "delivered" are other items of the balance. The positive
        // amount also matters further down, where the consumed quantity is divided by it.
        if (!bilancio.field(QStringLiteral("DESCRIZIONE")).asString().contains(QLatin1String("\"delivered\"")) || energia <= 0)
            continue;
        // The project's own spelling is kept beside the list's name, because the searches in the
        // fuel tables need it.
        const QString vettore = bilancio.field(QStringLiteral("COMBUSTIBILE")).asString();
        // grid electricity, whether the project calls it "Elettricità" or "Energia elettrica"
        const QString nome = vettore.toUpper().contains(QLatin1String("ELETTRIC")) ? QStringLiteral("Energia elettrica da rete")
                                                                                    : NomeFonteEnergeticaSACE(vettore);
        // Searches the list for the same carrier and service each time and varies just the column
        // returned, so the code and all factors come from matching criteria.
        const auto fattore = [&](const char *risultato) {
            return s.codiceRichiesto(RicercaSACE{lista, lista, nome, QLatin1String(risultato), QStringLiteral("IDTipoServizio"),
                                                 codiceServizio});
        };
        // Appended before the factors are known, so a carrier skipped further down keeps its
        // element with the energies written so far.
        xml::Element fonte = sistema.appendChild(QStringLiteral("FontiEnergeticheUtilizzate"));
        // The counter lives in `s` and runs on across systems: if heating uses 1 and 2, the first
        // source of the next system is 3.
        ScritturaSACE::aggiungi(fonte, QStringLiteral("IDFontiEnergeticheUtilizzate"), QString::number(++s.fonti));
        const QString codice = fattore("IDTipoFonteEnergetica");
        ScritturaSACE::aggiungi(fonte, QStringLiteral("IDTipoFonteEnergetica"), codice);
        ScritturaSACE::aggiungi(fonte, QStringLiteral("IDSistemaEdificioImpianto"), QString::number(numeroSistema));
        ScritturaSACE::aggiungiNumero(fonte, QStringLiteral("EnergiaTermicaUtile"), energia);
        // Code "1" marks a carrier outside the list: its own name is written, and its factors come
        // from the project's tables instead of the list.
        const bool altro = codice == QLatin1String("1");
        if (altro)
            ScritturaSACE::aggiungi(fonte, QStringLiteral("AltroFonteEnergeticaUtilizzata"), vettore);

        // These values remain when the fuel table is not open or lacks the carrier, which then
        // counts as entirely non-renewable.
        double rinnovabile = 0, nonRinnovabile = 1;
        if (!altro) {
            // The list's text goes into the document unchanged, and a parsed copy is used for the
            // sums below.
            const QString testoRen = fattore("FattoreConversioneEnergiaPrimariaRen");
            const QString testoNren = fattore("FattoreConversioneEnergiaPrimariaRnen");
            ScritturaSACE::aggiungi(fonte, QStringLiteral("FattoreConversioneEnergiaPrimariaRen"), testoRen);
            ScritturaSACE::aggiungi(fonte, QStringLiteral("FattoreConversioneEnergiaPrimariaRnen"), testoNren);
            rinnovabile = LeggiNumeroSACE(testoRen);
            nonRinnovabile = LeggiNumeroSACE(testoNren);
        } else {
            if (conCombustibili && combustibili.locate(QStringLiteral("DESCRIZIONE"), vettore)) {
                rinnovabile = combustibili.field(QStringLiteral("FP_REN")).asDouble();
                nonRinnovabile = combustibili.field(QStringLiteral("FP_NREN")).asDouble();
            }
            ScritturaSACE::aggiungiNumero(fonte, QStringLiteral("FattoreConversioneEnergiaPrimariaRen"), rinnovabile);
            ScritturaSACE::aggiungiNumero(fonte, QStringLiteral("FattoreConversioneEnergiaPrimariaRnen"), nonRinnovabile);
        }
        ScritturaSACE::aggiungiNumero(fonte, QStringLiteral("FattoreConversioneEnergiaPrimariaTotale"), rinnovabile + nonRinnovabile);
        // With energy 1000 and factors 0.5 and 2 the three elements hold 500, 2000 and 2500.
        ScritturaSACE::aggiungiNumero(fonte, QStringLiteral("EnergiaPrimariaRen"), energia * rinnovabile);
        ScritturaSACE::aggiungiNumero(fonte, QStringLiteral("EnergiaPrimariaRnen"), energia * nonRinnovabile);
        ScritturaSACE::aggiungiNumero(fonte, QStringLiteral("EnergiaPrimariaTotale"),
                                      energia * rinnovabile + energia * nonRinnovabile);

        double fattoreCO2 = 0;
        if (!altro) {
            const QString testoVettore = fattore("FattoreConversioneVettore");
            ScritturaSACE::aggiungi(fonte, QStringLiteral("FattoreConversioneVettore"), testoVettore);
            // For a listed carrier the quantity is derived from the factor: energy 5000 with a
            // factor of 0.1 gives 500.
            ScritturaSACE::aggiungiNumero(fonte, QStringLiteral("QuantitaAnnuaConsumata"), energia * LeggiNumeroSACE(testoVettore));
            const QString testoCO2 = fattore("FattoreConversioneCO2");
            ScritturaSACE::aggiungi(fonte, QStringLiteral("FattoreConversioneCO2"), testoCO2);
            fattoreCO2 = LeggiNumeroSACE(testoCO2);
        } else if (conRiepilogo && riepilogo.locate(QStringLiteral("COMBUSTIBILE"), vettore)) {
            const double quantita = QuotaServizioSACE(riepilogo, servizio, "CONSUMO");
            ScritturaSACE::aggiungiNumero(fonte, QStringLiteral("QuantitaAnnuaConsumata"), quantita);
            // The reverse of the listed case: the quantity is known and the factor is derived, 500
            // / 5000 = 0.1. `energia` is above 0 here because of the filter at the top of the
            // loop.
            ScritturaSACE::aggiungiNumero(fonte, QStringLiteral("FattoreConversioneVettore"), quantita / energia);
            // Without an open fuel table the factor is 0, so the source is written with zero
            // emissions.
            fattoreCO2 = conCombustibili ? LeggiFattoreCO2(combustibili, pratica.cArchivioPath, vettore) : 0.0;
            ScritturaSACE::aggiungiNumero(fonte, QStringLiteral("FattoreConversioneCO2"), fattoreCO2);
        } else {
            continue;  // a carrier of its own that the fuel summary lacks: no quantity, no emissions
        }
        ScritturaSACE::aggiungiNumero(fonte, QStringLiteral("EmissioniCO2"), energia * fattoreCO2);
        emissioniSistema += energia * fattoreCO2;
        // Uses the balance row the loop stands on, so it has to come before the cursor moves to
        // the next one.
        AggiungiEmissioniSACE(s, bilancio, servizio, fattoreCO2);
    }
    // The index is the sum over all sources divided by the area: 2000 over 100 gives 20. A system
    // without emissions gets no index element.
    if (emissioniSistema > 0 && area > 0) {
        ScritturaSACE::aggiungiNumero(sistema, QStringLiteral("IndiceEmissioneCO2"), emissioniSistema / area);
        s.emissioniEdificio += emissioniSistema;
    }
}

// Gives the service systems their final common name. Afterwards they can no longer be found by
// service, so anything that looks for a suffixed element has to come first.
void RinominaSistemiSACE(xml::Element certificato)
{
    // Taking the first match is enough, since a pass of ScriviSistemiImpiantoSACE writes each
    // service at most once. Services that are absent give a null element and are skipped.
    for (const char *codice : {"RSC", "ACS", "RFC", "ILL", "VEN", "COM", "TRA"})
        if (xml::Element e = certificato.child(kRadiceSistema + QLatin1String(codice)); !e.isNull())
            e.rename(kRadiceSistema);
}

// Stores the sums gathered while the sources were written, so it needs the finished totals in `s`.
// Services without emissions are set to 0, which also replaces a value left by an earlier run.
void SalvaEmissioniSACE(ScritturaSACE &s)
{
    db::Table &record = s.contesto.DBISAMTableQUADROSACE;
    record.edit();
    // COM is missing because its emissions have already been divided between RSC and ACS.
    for (const char *servizio : {"RSC", "ACS", "RFC", "VEN", "ILL", "TRA"})
        record.field(QStringLiteral("CO2") + QLatin1String(servizio))
            .setDouble(s.emissioniServizi.value(QLatin1String(servizio), 0.0));
    record.post();
}

// Reads the useful energy of one letter: H and W from the VERIFICA results, C from VERIFICARFC.
// Any other letter returns 0 without opening a table.
double EnergiaUtileServizioSACE(ScritturaSACE &s, QChar lettera)
{
    const char *prefisso = lettera == QLatin1Char('C') ? schema::prefisso::VERIFICARFC : schema::prefisso::VERIFICA;
    const QString tipo = lettera == QLatin1Char('H')   ? QStringLiteral("QH,gn,out")
                         : lettera == QLatin1Char('W') ? QStringLiteral("QW,gn,out")
                         : lettera == QLatin1Char('C') ? QStringLiteral("QC,gn,out")
                                                       : QString();
    db::Table risultati;
    if (tipo.isEmpty() || !ApriRisultatiSACE(risultati, prefisso, s.contesto.fPraticaForm.NomeComponente()))
        return 0;
    // Both key fields must match: IDUNICOEDIFICIO equal to -1 and the type text, for example
    // "QH,gn,out". Without such a row the energy counts as 0 in the caller's sum.
    if (!risultati.locate(QStringLiteral("IDUNICOEDIFICIO;TIPOCALCOLO"), {qint64(-1), tipo}))
        return 0;
    return risultati.field(QStringLiteral("TOTALE")).asDouble();
}
