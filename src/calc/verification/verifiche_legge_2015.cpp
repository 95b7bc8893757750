/*
 * Carries out the checks of the 2015 rules by gathering the inputs of several specialised checks
 * and passing results from one to the next. It first reads the project and its zones, then the
 * building totals of the heating, cooling, lighting and transport results through TotaliEdificio.
 * From these it fills three value sets, for the comparison with the reference building, the
 * envelope and the renewable sources. The order of the calls matters: the nZEB outcome goes from
 * the comparison through the renewables check before it is stored in the project. Missing inputs
 * and calculation errors are collected along the way and handed over when the pass is concluded.
 */
#include "calc/verification/verifiche_legge_2015.h"

#include "calc/routines/base/determina_regime_legislativo.h"
#include "calc/verification/acs_locale_zone.h"
#include "calc/verification/confronto_riferimento_2015.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/dati_verifiche_legge.h"
#include "calc/verification/obblighi_rinnovabili.h"
#include "calc/verification/requisiti_generatori_2015.h"
#include "calc/verification/requisiti_involucro_2015.h"
#include "calc/verification/righe_verifica_legge.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

namespace {

// Value of IDUNICOEDIFICIO on the rows that hold building totals. The filter set on the heating
// results further down repeats it as text.
constexpr qint64 kEdificio = -1;

// Building rows of one result table by ORDINE, with the value triple of the pass.
class TotaliEdificio {
public:
    // Keeps a reference to the table, and each read moves its current row. The suffix chooses the
    // reference column, TOTALE_2015 or TOTALE_2021. In the second case `riferimento` and `v2021`
    // read the same column.
    TotaliEdificio(db::Table &t, const QString &suffisso) : t_(t), suffisso_(suffisso) {}

    // False, with a zero triple, when the row is missing.
    bool Leggi(int ordine, Terna &terna)
    {
        // Cleared before the search, so values from an earlier read cannot survive a missing row.
        terna = {};
        if (!t_.active() || !t_.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {kEdificio, ordine}))
            return false;
        terna.effettivo = Campo(QStringLiteral("TOTALE"));
        terna.riferimento = Campo(QStringLiteral("TOTALE") + suffisso_);
        terna.v2021 = Campo(QStringLiteral("TOTALE_2021"));
        return true;
    }
    // For callers that treat a missing row as zero and need not tell the two apart.
    Terna Terna_(int ordine)
    {
        Terna t;
        Leggi(ordine, t);
        return t;
    }
    double Effettivo(int ordine) { return Terna_(ordine).effettivo; }
    // The row of the total, or the fallback row when the total is missing; `trovata` whether either was.
    int PrimaOSeconda(int prima, int seconda, Terna &terna, bool *trovata = nullptr)
    {
        // The fallback is used when the first row does not exist, not when its value is 0. If both
        // are missing, the triple is zero and the returned number is that of the second row.
        int usata = prima;
        bool c = Leggi(prima, terna);
        if (!c) {
            usata = seconda;
            c = Leggi(seconda, terna);
        }
        if (trovata)
            *trovata = c;
        return usata;
    }
    // The July value of the row, 0 without a July column.
    double Luglio(int ordine)
    {
        if (!t_.active() || !t_.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {kEdificio, ordine}))
            return 0.0;
        // July is found by its column label, so the result does not depend on the month with which
        // the table begins.
        for (int i = 1; i <= 12; ++i)
            if (t_.field(QStringLiteral("NOMEMESE%1").arg(i)).asString() == QLatin1String("LUG"))
                return t_.field(QStringLiteral("MESE%1").arg(i)).asDouble();
        return 0.0;
    }

private:
    // A column that the table does not have reads as 0.
    double Campo(const QString &nome) { return t_.findField(nome) ? t_.field(nome).asDouble() : 0.0; }
    db::Table &t_;
    QString suffisso_;
};

Terna Somma(const Terna &a, const Terna &b) { return {a.effettivo + b.effettivo, a.riferimento + b.riferimento, a.v2021 + b.v2021}; }

// A zero divisor gives 0, so a service without primary energy, or a building without area or
// volume, shows 0.
double Rapporto(double n, double d) { return d != 0.0 ? n / d : 0.0; }

// Need over primary energy, member by member; all 0 when the total row is missing and the
// fallback row has no value.
Terna Efficienza(TotaliEdificio &totali, const Terna &fabbisogno, int totale, int ripiego)
{
    // Stricter than PrimaOSeconda: a fallback row whose actual value is 0 counts as no result for
    // all three members. A need of 50 over a primary energy of 80 gives 0.625.
    Terna ep;
    const bool conTotale = totali.Leggi(totale, ep);
    if (!conTotale && !(totali.Leggi(ripiego, ep) && ep.effettivo != 0.0))
        return {};
    return {Rapporto(fabbisogno.effettivo, ep.effettivo), Rapporto(fabbisogno.riferimento, ep.riferimento),
            Rapporto(fabbisogno.v2021, ep.v2021)};
}

} // namespace

// The suffix follows both the date and whether the building is public. It is appended to TOTALE to
// find the reference column.
QString SuffissoLimiti2015(db::Table &dati)
{
    return RequisitiDal2021InVigore(ControllaEdificioPubblico(dati), dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate())
               ? QStringLiteral("_2021")
               : QStringLiteral("_2015");
}

bool MassaEstivaRichiesta(const QString &sigla, bool zoneE6oE8)
{
    // The threshold itself already requires the check, and a single zone of the excluded
    // categories is enough to drop it.
    return !zoneE6oE8 && IrradiamentoEstivoProvincia(sigla) >= 25.06;
}

void EseguiVerificheLegge2015(Pratica &pratica, FinestraVerifiche &finestra, db::Table &risultatiH,
                              db::Table &risultatiC, db::Table &risultatiL, db::Table &risultatiT,
                              bool omettiCondensa, bool misureMiglioramento)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    const QString suffisso = SuffissoLimiti2015(dati);
    const QString regione = dati.field(QStringLiteral("REGIONE")).asString().toUpper();
    // Regional rules count only for these two regions and only when the project asks for them. Any
    // other region is treated as if none applied.
    const bool conRegione = dati.field(QStringLiteral("LEGGIREGIONALI")).asBool()
                            && (regione == QLatin1String("PIEMONTE") || regione == QLatin1String("EMILIA ROMAGNA"));
    const double volume = dati.field(QStringLiteral("VOLUMELORDO")).asDouble();
    ValoriConfronto2015 v;
    // 600 m² over 1000 m³ give 0.6. Without a volume the ratio is taken as 1, and the missing
    // volume is reported further down.
    v.sv = volume != 0.0 ? dati.field(QStringLiteral("SUPERFICIEINVOLUCRO")).asDouble() / volume : 1.0;

    PassaggioVerificheLegge passaggio(pratica, finestra);
    const auto cartella = db::Database::openFolder(pratica.cArchivioPath);
    db::Table edificio(cartella, QStringLiteral("EDIFICIO"));
    edificio.open();
    // the building row, not the plant or generator rows that may come first in the tree's order
    if (!edificio.locate(QStringLiteral("TIPO"), 0))
        edificio.first();
    // Read before the zone loop, which moves the table away from the building row. An empty table
    // gives 0 and so ends up among the missing data.
    v.superficieNetta = edificio.eof() ? 0.0 : edificio.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
    if (v.superficieNetta == 0.0)
        passaggio.DatiMancanti << QStringLiteral("Specificare le superfici utili dei singoli vani (pagine Vani)");

    ValoriInvolucro2015 involucro;
    bool zoneE6oE8 = false;
    // Rows of TIPO 1 are the thermal zones. The flags are only ever raised here, so one zone is
    // enough to set them for the whole building.
    for (edificio.first(); !edificio.eof(); edificio.next()) {
        if (edificio.field(QStringLiteral("TIPO")).asInteger() != 1)
            continue;
        const QString categoria = edificio.field(QStringLiteral("CATEGORIAZONA")).asString();
        // E8 raises this flag and the next one, while the E6 categories raise only the next.
        if (categoria == QLatin1String("E8"))
            involucro.zonaE8 = true;
        if (TestoTra(categoria, {"E6 (1)", "E6 (2)", "E6 (3)", "E8"}))
            zoneE6oE8 = true;
        // A single zone outside these three categories moves the whole building to the group
        // TUTTI, which also makes the indices below refer to volume instead of net area.
        if (!TestoTra(categoria, {"E1 (1)", "E1 (2)", "E1 (3)"}))
            v.gruppoCategoria = QStringLiteral("TUTTI");
        const qint64 zona = edificio.field(QStringLiteral("IDUNICO")).asInteger();
        const QString nome = edificio.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
        // Only the first heating plant in this order is examined for its power, even if the zone
        // has several.
        db::Query impianti(cartella, QStringLiteral("SELECT POTENZATERMICA_PRG FROM IMPIANTIPERZONA"
                                                    " WHERE IDZONA = :Z AND COALESCE(RSC, 0) <> 0 ORDER BY ORDINE, IDUNICO"));
        impianti.bind(QStringLiteral("Z"), zona);
        db::Table &i = impianti.open();
        // The two findings go to different places: a zone without a plant is a calculation error
        // tied to the zone's id, while a plant without a positive power is missing data.
        if (i.eof())
            AggiungiErroreCalcolo(pratica.DBISAMTableERRORI,
                                  QStringLiteral("Non è stato associato nessun impianto alla zona termica [") + nome
                                      + QLatin1Char(']'),
                                  int(zona), QStringLiteral("08"));
        else if (!(i.field(QStringLiteral("POTENZATERMICA_PRG")).asDouble() > 0.0))
            passaggio.DatiMancanti << QStringLiteral("Specificare la potenza termica dei terminali di ciascuna zona "
                                                     "termica. [zona: ")
                                              + nome + QLatin1Char(']');
    }
    if (volume == 0.0)
        SegnalaVolumeLordoMancante(pratica);
    // Needs the complete zone loop, since the last zone may still be the one that excludes the
    // check.
    involucro.massaEstiva = MassaEstivaRichiesta(dati.field(QStringLiteral("SIGLA")).asString(), zoneE6oE8);
    if (!zoneE6oE8)
        involucro.riferimentoLegge = QStringLiteral("(DPR 59/2009, art. 4, c. 18)");

    // building totals
    risultatiH.disableControls();
    // Only the heating results are filtered. The other three tables are read by searching for the
    // building id together with the row number.
    if (risultatiH.active()) {
        risultatiH.setFilter(QStringLiteral("IDUNICOEDIFICIO=-1"));
        risultatiH.setFiltered(true);
    }
    TotaliEdificio h(risultatiH, suffisso), c(risultatiC, suffisso), l(risultatiL, suffisso), t(risultatiT, suffisso);
    const Terna qwNd = h.Terna_(9);
    Terna qhNd = h.Terna_(7);
    // From MJ to kWh, on all three members, so that the comparison and the ratio to primary energy
    // use one unit: 36,000 becomes 10,000.
    qhNd = {qhNd.effettivo / 3.6, qhNd.riferimento / 3.6, qhNd.v2021 / 3.6};
    const double epWNren = h.Effettivo(24);
    // Filled in two stages: the quantities read from the result rows here, the rest after the
    // comparison and envelope checks, which supply some of it.
    ValoriRinnovabili rinnovabili;
    rinnovabili.epHRen = h.Effettivo(280);
    rinnovabili.epWRen = h.Effettivo(281);
    rinnovabili.qhElUsata = h.Effettivo(98);
    rinnovabili.qwElUsata = h.Effettivo(99);
    rinnovabili.ewPdc = h.Effettivo(283);
    rinnovabili.qwSolare = h.Effettivo(222);
    Terna epH, epW, epV, epC, epL, epT;
    h.PrimaOSeconda(29, 21, epH);
    // The presence of hot water depends on one of the two rows existing, even with a value of 0.
    // The check for a hot water generator near the end relies on it.
    h.PrimaOSeconda(30, 24, epW, &v.acsPresente);
    h.PrimaOSeconda(153, 151, epV);
    const Terna qcNdInv = c.Terna_(70);
    c.PrimaOSeconda(27, 23, epC);
    rinnovabili.epCRen = c.Effettivo(284);
    rinnovabili.qcElUsata = c.Effettivo(26);
    v.asolEstLuglio = c.Luglio(7);
    l.PrimaOSeconda(6, 4, epL);
    t.PrimaOSeconda(10, 9, epT);
    v.qhNd = qhNd;
    v.qcNdInv = qcNdInv;
    // Six services are added member by member. One that has no rows adds zeros, so it needs no
    // test of its own.
    v.epGl = Somma(Somma(Somma(epH, epW), Somma(epV, epC)), Somma(epL, epT));
    // the seasonal efficiency of the decree: the ideal need QH,nd over the primary energy
    // (not the emitters' output net of the recovered losses, which read about 0.005 to 0.01 lower)
    v.etaH = Efficienza(h, qhNd, 29, 21);
    // Each efficiency uses the same pair of rows as the matching primary energy above. If one pair
    // changes, the other must change with it.
    v.etaW = Efficienza(h, qwNd, 30, 24);
    v.etaC = Efficienza(c, qcNdInv, 27, 23);

    db::Table &righe = passaggio.Tabella();
    // Set before the comparison, which receives it inside `v` together with the totals gathered so
    // far.
    v.riferimentoMancante = RiferimentiMancanti(pratica.DBISAMTableERRORI);
    VerificaConfrontoRiferimento2015(righe, dati, pratica.cArchivioPath, v);
    // The comparison leaves its missing inputs in `v`, so they can be collected only after the
    // call.
    passaggio.DatiMancanti << v.datiMancanti;

    const QString lavori = dati.field(QStringLiteral("TIPOINTERVENTO")).asString().trimmed();
    // Both envelope checks work on this one set of values, so it is completed before the first,
    // and its missing data are collected once after the second.
    involucro.tipoIntervento = lavori;
    involucro.omettiCondensa = omettiCondensa;
    involucro.misureMiglioramento = misureMiglioramento;
    VerificaTrasmittanze2015(pratica, righe, involucro);
    VerificaMassaECondensa2015(pratica, righe, involucro);
    passaggio.DatiMancanti << involucro.datiMancanti;

    // The renewables check gets the actual values only, not the reference or 2021 members.
    rinnovabili.epH = epH.effettivo;
    rinnovabili.epW = epW.effettivo;
    rinnovabili.epC = epC.effettivo;
    rinnovabili.superficieNetta = v.superficieNetta;
    rinnovabili.gruppoCategoria = v.gruppoCategoria;
    rinnovabili.regione = conRegione ? regione : QString();
    rinnovabili.zonaE8 = involucro.zonaE8;
    rinnovabili.tipoIntervento = lavori;
    // The outcome of the comparison goes in, and the value read back after the call is the one
    // stored in the project. Calling this check before the comparison would pass on a value not
    // yet determined.
    rinnovabili.nzeb = v.nzeb;
    VerificaObblighiRinnovabili(pratica, righe, rinnovabili);
    v.nzeb = rinnovabili.nzeb;
    VerificaGeneratori2015(pratica, righe, lavori);
    VerificaAcsRinnovabilePiemonte(pratica, righe, rinnovabili);

    // hidden index rows read by prints and exports
    const bool perVolume = v.gruppoCategoria == QLatin1String("TUTTI");
    // Follows the category group: 12,000 kWh give 80 over 150 m² of net area, or 24 over 500 m³ of
    // volume.
    const double divisore = perVolume ? volume : v.superficieNetta;
    const QString unita = perVolume ? QStringLiteral("kWh/m³") : QStringLiteral("kWh/m²");
    const QString nonVerificato = QStringLiteral("NON Verificato");
    // These rows exist to carry a value. The limit of 0 and the fixed text are not the result of a
    // comparison.
    AggiungiRigaVerificaLegge(righe, 20, QStringLiteral("EPi,invol"),
                              QStringLiteral("Prestazione energetica dell'involucro edilizio per climatizzazione invernale"),
                              unita, Rapporto(qhNd.effettivo, divisore), 0, nonVerificato, RigaOrdinaria, false);
    RigheRinnovabiliNascoste(pratica, righe, rinnovabili);

    // Other evaluation types and kinds of work leave the stored NZEB field as it was.
    if (dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 1 && TestoTra(lavori, {"11", "12", "14"})) {
        dati.edit();
        dati.field(QStringLiteral("NZEB")).setBool(v.nzeb);
        dati.post();
    }
    // Takes row 24 alone, whereas the hot water primary energy used above prefers row 30 and falls
    // back to row 24.
    AggiungiRigaVerificaLegge(righe, 21, QStringLiteral("EPacs"),
                              QStringLiteral("Prestazione energetica per acqua calda per uso sanitario"), unita,
                              Rapporto(epWNren, divisore), 0, nonVerificato, RigaOrdinaria, false);
    if (conRegione && regione == QLatin1String("EMILIA ROMAGNA"))
        AggiungiRigaVerificaLegge(righe, 22, QStringLiteral("QHW"),
                                  QStringLiteral("Fabbisogno termico utile per acqua calda per uso sanitario"), unita,
                                  qwNd.effettivo, 0, nonVerificato, RigaOrdinaria, false);

    // The local hot water step is tried only when no generator serves hot water. The input is
    // reported as missing if that step returns false too.
    if (v.acsPresente) {
        db::Query generatori(cartella, QStringLiteral("SELECT COUNT(*) AS N FROM GENERATORE WHERE COALESCE(SERVIZIO_ACS, 0) <> 0"));
        if (generatori.open().field(QStringLiteral("N")).asInteger() == 0
            && !NormalizzaAcsLocalePerZona(pratica.cArchivioPath))
            passaggio.DatiMancanti << QStringLiteral("E' presente fabbisogno di energia termica utile per ACS ma non è "
                                                     "stato indicato nessun sistema di generazione");
    }

    db::Table &errori = pratica.DBISAMTableERRORI;
    // Placed after the checks, so that errors added during this run count. The window gets true
    // only when the error table is closed or empty.
    finestra.ImpostaUscitaGriglia(!errori.active() || errori.isEmpty());
    passaggio.Concludi(&risultatiH, &errori);
}
