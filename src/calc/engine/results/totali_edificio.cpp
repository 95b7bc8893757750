/*
 * Derives per-cent efficiency rows from the energy rows already in the result tables and adds the
 * zones' rows up into building rows keyed -1. CalcolaTotaliEdificio drives it: the zones' emission
 * and regulation efficiencies, then SommaZone for the four tables, then the building's own
 * efficiencies, read from the sums just written. A building efficiency is therefore a ratio of
 * summed energies, not a sum of zone ratios, and the order of the steps cannot change. Data passes
 * from step to step through the tables held by StatoCalcolo, and SuffissoCampi picks the columns
 * of the current pass.
 */
#include "calc/engine/results/totali_edificio.h"

#include "calc/engine/pass/filtro_temporaneo.h"
#include "calc/engine/results/righe_riscaldamento.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "platform/db/table.h"

#include <QDate>
#include <QVariantList>
#include <map>
#include <vector>

namespace {

// A month without energy gives 0 instead of an infinity or NaN; a negative denominator gives 0
// too. With 30 over 40 the result is 75. There is no upper limit, so a ratio above 1 comes out
// above 100.
double Percento(double numeratore, double denominatore)
{
    return denominatore > 0 ? numeratore / denominatore * 100 : 0;
}

// A per-cent row: months of the season; its TOTALE, the season's ratio, is written once the
// pass has every energy (totali_rendimenti.h).
void RigaPercento(StatoCalcolo &s, db::Table &tabella, qint64 chiave, qint64 impianto, const RigaRiscaldamento &r,
                  const QString &descrizione, const Mensili &valori, int mesi, const NomiMesi &nomi)
{
    // With the total passed as 0 and the month sum off, each call resets TOTALE to 0, also on a
    // row that had one. ScriviTotaliRendimenti must therefore run after the last of these writes.
    ScriviRigaRisultatiMensili(tabella, chiave, r.ordine, mesi, QString::fromUtf8(r.simbolo), descrizione,
                               QStringLiteral("%"), nomi, valori, 0, false, false, r.indice, s.SuffissoCampi, false,
                               impianto, false);
}
void RigaPercento(StatoCalcolo &s, qint64 chiave, qint64 impianto, const RigaRiscaldamento &r, const Mensili &valori)
{
    RigaPercento(s, *s.RisultatiH, chiave, impianto, r, QString::fromUtf8(r.descrizione), valori, s.NumMesiH, s.MesiH);
}

// The zone rows (IDUNICOEDIFICIO > 0, IDIMPIANTO -1) of each code added up into a building row
// (-1), with the texts of the last zone row and TOTALE the sum of the zones' totals.
void SommaZone(StatoCalcolo &s, db::Table &tabella, std::initializer_list<int> codici, int mesi, const NomiMesi &nomi)
{
    struct Somma {
        Mensili valori{};
        double totale = 0;
        int indice = 0;
        QString simbolo, descrizione, unita;
        bool grassetto = false;
        bool trovata = false;
        std::pair<qint64, qint64> fonte{};  // zone and IDUNICO of the row the texts are from
    };
    std::map<int, Somma> somme;
    QStringList elenco;
    for (int codice : codici) {
        // Creates the entry for every requested code, so that the lookups below can use find and
        // pass over any code that was not asked for.
        somme[codice];
        elenco << QString::number(codice);
    }
    const QString totale = QStringLiteral("TOTALE") + s.SuffissoCampi;
    QStringList colonne;
    for (int k = 1; k <= 12; ++k)
        colonne << QStringLiteral("MESE%1").arg(k) + s.SuffissoCampi;
    {
        // Only the zones' own rows of the codes are read.
        FiltroTemporaneo zone(tabella, QStringLiteral("IDUNICOEDIFICIO>0 AND IDIMPIANTO=-1 AND ORDINE IN (%1)")
                                           .arg(elenco.join(QLatin1Char(','))));
        for (tabella.first(); !tabella.eof(); tabella.next()) {
            const auto it = somme.find(int(tabella.field(QStringLiteral("ORDINE")).asInteger()));
            if (it == somme.end())
                continue;
            Somma &t = it->second;
            for (int k = 0; k < 12; ++k)
                t.valori[k] += tabella.field(colonne[k]).asDouble();
            // The stored totals are added, not the months read above, so a zone whose TOTALE is
            // not the plain sum of its months still counts with its own figure.
            t.totale += tabella.field(totale).asDouble();
            t.indice = int(tabella.field(QStringLiteral("INDICE")).asInteger());
            t.simbolo = tabella.field(QStringLiteral("TIPOCALCOLO")).asString();
            t.descrizione = tabella.field(QStringLiteral("DESCRIZIONE")).asString();
            t.unita = tabella.field(QStringLiteral("UNITAMISURA")).asString();
            t.grassetto = tabella.field(QStringLiteral("BOLD")).asBool();
            t.trovata = true;
            // The texts are overwritten at every row, so those of the last row scanned remain. Its
            // key is kept to decide below whether a deferred row comes later.
            t.fonte = {tabella.field(QStringLiteral("IDUNICOEDIFICIO")).asInteger(),
                       tabella.field(QStringLiteral("IDUNICO")).asInteger()};
        }
    }
    // The zones' empty rows not yet written count as rows read: they add nothing, and the last in
    // the table's order gives the texts.
    for (const RigaRinviata &r : RigheRinviate(tabella)) {
        // Same condition as the filter above: a zone's own row, without a plant.
        const auto it = r.idEdificio > 0 && r.idImpianto == -1 ? somme.find(r.ordine) : somme.end();
        if (it == somme.end())
            continue;
        Somma &t = it->second;
        // Pairs compare by zone first and by IDUNICO second. A deferred row {3, 10} replaces the
        // texts taken from {2, 50}, but not those taken from {3, 12}.
        if (!t.trovata || std::pair{r.idEdificio, r.idUnico} > t.fonte) {
            t.indice = r.indice;
            t.simbolo = r.simbolo;
            t.descrizione = r.descrizione;
            t.unita = r.unita;
            t.grassetto = r.grassetto;
            t.fonte = {r.idEdificio, r.idUnico};
        }
        t.trovata = true;
    }
    for (int codice : codici) {
        const Somma &t = somme[codice];
        // A code found in no zone, or whose texts carry no symbol, writes nothing, and a building
        // row already there stays as it was. The write replaces values instead of accumulating
        // them, and rows keyed -1 are never among those read, so a second run does not double the
        // sums.
        if (t.trovata && !t.simbolo.isEmpty())
            ScriviRigaRisultatiMensili(tabella, -1, codice, mesi, t.simbolo, t.descrizione, t.unita, nomi, t.valori,
                                       t.totale, false, false, t.indice, s.SuffissoCampi, t.grassetto, -1, false);
    }
}

} // namespace

// The two ratios are chained: the numerator of etaRg is the denominator of etaE. With net 80,
// emission 5 and regulation 15, etaE is 80/85 = 94.1 and etaRg is 85/100 = 85, and their product
// is the overall 80%.
void ScriviRendimentiEmissioneRegolazione(StatoCalcolo &s, qint64 chiave)
{
    const Mensili netto = LeggiRigaRiscaldamento(s, righe_h::QHNetto.ordine, chiave, -1);
    const Mensili emissione = LeggiRigaRiscaldamento(s, righe_h::QHle.ordine, chiave, -1);
    const Mensili regolazione = LeggiRigaRiscaldamento(s, righe_h::QHlrg.ordine, chiave, -1);
    Mensili etaE{}, etaRg{};
    // Months beyond the heating season keep the 0 they were initialised with.
    for (int k = 0; k < MesiRiscaldamento(s); ++k) {
        etaE[k] = Percento(netto[k], netto[k] + emissione[k]);
        etaRg[k] = Percento(netto[k] + emissione[k], netto[k] + emissione[k] + regolazione[k]);
    }
    RigaPercento(s, chiave, -1, righe_h::EtaE, etaE);
    RigaPercento(s, chiave, -1, righe_h::EtaRg, etaRg);
}

void CalcolaRendimentoDistribuzioneRiga(StatoCalcolo &s, db::Table &tabella, qint64 chiave, qint64 impianto)
{
    double t15 = 0, t16 = 0;
    const Mensili uscita = LeggiRigaRiscaldamento(s, righe_h::QHdOut.ordine, chiave, impianto, &t15);
    const Mensili perdite = LeggiRigaRiscaldamento(s, righe_h::QHld.ordine, chiave, impianto, &t16);
    const bool proprio = s.SuffissoCampi.isEmpty() && !s.ImpiantoAssente;
    Mensili eta{};
    for (int k = 0; k < MesiRiscaldamento(s); ++k) {
        // A month with no energy reads 100 here, not the 0 that Percento would give. So does every
        // month when the pass has a column suffix or the plant is absent. With 90 out and 10 lost
        // the month reads 90.
        if (proprio && uscita[k] + perdite[k] > 0) {
            eta[k] = uscita[k] / (uscita[k] + perdite[k]) * 100;
            t15 += uscita[k];
            t16 += perdite[k];
        } else {
            eta[k] = 100;
        }
    }
    // The efficiency goes on the record the rows belong to, whatever record the cursor is on.
    const qint64 record = chiave > 0 ? chiave : chiave == -2 ? impianto : 0;
    if (record > 0 && tabella.active()) {
        // locate moves the cursor even when the method check then fails, so the position is
        // restored outside that branch. A caller scanning the same table would otherwise lose its
        // place.
        const db::Bookmark segno = tabella.bookmark();
        // With any other method the stored efficiency is left untouched.
        if (tabella.locate(QStringLiteral("IDUNICO"), record)
            && tabella.field(QStringLiteral("METODO_ETAD")).asInteger() == 1) {
            tabella.edit();
            // The field holds a fraction while the row holds a per cent: 0.9 here against 90
            // there. LeggiTipoDistribuzioneRiferimento relies on this scale when it compares the
            // field with 1.0.
            tabella.field(QStringLiteral("RENDIMENTODISTRIB"))
                .setDouble(proprio && t15 + t16 > 0 ? t15 / (t15 + t16) : 1);
            tabella.post();
        }
        if (segno)
            tabella.gotoBookmark(segno);
    }
    RigaPercento(s, chiave, impianto, righe_h::EtaD, eta);
}

void ScriviRendimentoGenerazione(StatoCalcolo &s, qint64 chiave)
{
    // When the absent plant is the only one, the energy leaving distribution takes the place of
    // the generator output as numerator.
    const Mensili uscita = LeggiRigaRiscaldamento(s, s.SoloImpiantoAssente ? righe_h::QHdOut.ordine
                                                                           : righe_h::QHgnOut.ordine,
                                                  chiave, -1);
    // Row 27 is also the divisor that totali_rendimenti.cpp pairs with row 19, so the season's
    // total weights the months by the same energy.
    const Mensili ingresso = LeggiRigaRiscaldamento(s, 27, chiave, -1);
    Mensili eta{};
    for (int k = 0; k < MesiRiscaldamento(s); ++k)
        eta[k] = Percento(uscita[k], ingresso[k]);
    QString descrizione = QStringLiteral("Rendimento sottosistema di generazione");
    // The date only chooses the wording, not the numbers: 30 September 2015 still gets the first
    // text, 1 October 2015 the second.
    if (s.SoloImpiantoAssente)
        descrizione = s.TabDATI->field(QStringLiteral("DATAAPPLICAZIONE")).asDate() < QDate(2015, 10, 1)
            ? QStringLiteral("Rendimento medio (DM 26/6/09, Allegato 1)")
            : QStringLiteral("Rendimento generazione (DM Requisiti Minimi 26/06/2015,Tabella 8)");
    // The description stays empty because the text chosen above is passed separately.
    static constexpr RigaRiscaldamento kEtaGn{19, 23, "etaGn", ""};
    RigaPercento(s, *s.RisultatiH, chiave, -1, kEtaGn, descrizione, eta, s.NumMesiH, s.MesiH);
}

void ScriviRendimentoGenerazioneRaffrescamento(StatoCalcolo &s, qint64 chiave)
{
    Mensili uscita{}, ingresso{};
    // ORDINE codes belong to their table: 19 is an energy in the cooling results, while in the
    // heating results it is the generation efficiency written above.
    LeggiRigaRisultatiMensili(*s.RisultatiC, s.SuffissoCampi, 19, uscita, chiave, false, false, -1);
    LeggiRigaRisultatiMensili(*s.RisultatiC, s.SuffissoCampi, 31, ingresso, chiave, false, false, -1);
    Mensili eta{};
    // The clamp keeps the index within the twelve months whatever NumMesiC holds. An output of 300
    // over an input of 100 is written as 300.
    for (int k = 0; k < std::clamp(s.NumMesiC, 0, 12); ++k)
        eta[k] = Percento(uscita[k], ingresso[k]);
    static constexpr RigaRiscaldamento kEtaMm{21, 17, "eta,mm", "Coefficiente medio mensile di generazione"};
    RigaPercento(s, *s.RisultatiC, chiave, -1, kEtaMm, QString::fromUtf8(kEtaMm.descrizione), eta, s.NumMesiC, s.MesiC);
}

void CalcolaTotaliEdificio(StatoCalcolo &s)
{
    // This needs only the zones' own energy rows, so it can come before the sums. The zones'
    // distribution and generation rows are not written in this function.
    for (s.TabZone.first(); !s.TabZone.eof(); s.TabZone.next())
        ScriviRendimentiEmissioneRegolazione(s, s.TabZone.field(QStringLiteral("IDUNICO")).asInteger());
    // The efficiency rows 13, 14, 17 and 19 are left out of the list on purpose of meaning: two
    // zones at 90 and 80 would add up to 170. A new energy row must be listed here to reach the
    // building.
    SommaZone(s, *s.RisultatiH,
              {1,  2,  3,   4,   5,   7,   8,   9,   10,  11,  70,  12,  32,  15,  16,  37,  18,  20,
               21, 22, 23,  24,  71,  280, 29,  96,  218, 222, 27,  28,  116, 281, 30,  97,  150,
               151, 152, 153, 282, 283, 98, 99, 154, 250, 251, 252, -20, -21, -22, -23},
              s.NumMesiH, s.MesiH);
    SommaZone(s, *s.RisultatiC,
              {1, 2, 3, 4, 5, 7, 11, 70, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 284, 31, 25, 26, -24, -25},
              s.NumMesiC, s.MesiC);
    // These two tables run over the twelve calendar months instead of a season.
    SommaZone(s, *s.RisultatiL, {1, 2, 3, 4, 5, 7}, 12, MesiCalendario());
    SommaZone(s, *s.RisultatiT, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}, 12, MesiCalendario());
    // From here on the key is -1, so these calls read the building rows that SommaZone has just
    // written. With that key the distribution step stores nothing in TabZone.
    ScriviRendimentiEmissioneRegolazione(s, -1);
    CalcolaRendimentoDistribuzioneRiga(s, s.TabZone, -1, -1);
    ScriviRendimentoGenerazione(s, -1);
    ScriviRendimentoGenerazioneRaffrescamento(s, -1);
}
