/*
 * Finds rows of the result tables by item, quantity code and sometimes plant, and derives yearly
 * totals, shares and losses from them. Most readers first locate a row and then read fields from
 * it, so the cursor position is state shared between a function and its helpers: FattoreUnita and
 * MappaColonneMesiRisultati work on whatever row is current. The cursor of the result table is
 * left on the row last found. CalcolaPerditeErogazioneACS also walks the zone table and restores
 * its filter and row.
 */
#include "calc/routines/results/risultati_mensili.h"

#include "calc/routines/base/codici_errore.h"
#include "common/months.h"
#include "common/physics/cursori.h"
#include "platform/db/table.h"
#include "project/document/errori_calcolo.h"

#include <optional>

namespace {

// The first key names one exact row; the second leaves the plant out and takes the first row of
// the item and code.
const QString kChiaveRiga = QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO");
const QString kChiaveVoce = QStringLiteral("IDUNICOEDIFICIO;ORDINE");

double FattoreUnita(db::Table &risultati, bool inKWh)
{
    return inKWh && risultati.field(QStringLiteral("UNITAMISURA")).asString() == QLatin1String("MJ") ? 1.0 / 3.6 : 1.0;
}

// TOTALE of the first row of the item and code, without suffix and conversion; nothing
// when there is none.
std::optional<double> TotaleVoce(db::Table &risultati, int codice, qint64 idElemento)
{
    // An empty optional keeps a missing row apart from a stored 0; the callers below choose what a
    // missing row is worth.
    if (!risultati.locate(kChiaveVoce, {idElemento, codice}))
        return std::nullopt;
    return risultati.field(QStringLiteral("TOTALE")).asDouble();
}

} // namespace

std::array<int, 12> MappaColonneMesiRisultati(db::Table &risultati)
{
    std::array<int, 12> colonne{};
    // When the stored columns start in October, column 1 holds "OTT" and colonne[9] becomes 1. The
    // inner loop stops at the first match, so a repeated month name does not replace it.
    for (size_t m = 0; m < 12; ++m)
        for (int j = 1; j <= 12; ++j)
            if (risultati.field(ColonnaNomeMese(j)).asString() == QLatin1String(MesiAbbreviati[m])) {
                colonne[m] = j;
                break;
            }
    return colonne;
}

double LeggiRigaRisultatiMensili(db::Table &risultati, const QString &suffisso, int codice, Mensili &valori,
                                 qint64 idElemento, bool inKWh, bool ordineCalendario, qint64 idImpianto)
{
    // The months are cleared before the search, so a missing row cannot leave the caller's old
    // numbers in place.
    valori.fill(0.0);
    if (!risultati.locate(kChiaveRiga, {idElemento, codice, idImpianto}))
        return 0.0;
    const double k = FattoreUnita(risultati, inKWh);
    const auto mese = [&](int colonna) {
        return risultati.field(ColonnaMese(colonna, suffisso)).asDouble() * k;
    };
    if (ordineCalendario) {
        const std::array<int, 12> colonne = MappaColonneMesiRisultati(risultati);
        // A month without a column has index 0 and must be skipped, since the columns are numbered
        // from 1.
        for (size_t m = 0; m < 12; ++m)
            if (colonne[m] > 0)
                valori[m] = mese(colonne[m]);
    } else {
        for (int i = 0; i < 12; ++i)
            valori[size_t(i)] = mese(i + 1);
    }
    // The total is the stored one with the same unit factor, not the sum of the months just read.
    return risultati.field(ColonnaTotale(suffisso)).asDouble() * k;
}

double LeggiFabbisognoRaffrescamentoInvolucro(db::Table &risultati, const QString &suffisso, qint64 idElemento)
{
    // The months are required by the reader but dropped here; only the total is wanted.
    Mensili mesi;
    return LeggiRigaRisultatiMensili(risultati, suffisso, 70, mesi, idElemento, true, false, kImpiantoNessuno);
}

double LeggiIndiceRaffrescamentoInvolucro(db::Table &risultati, const QString &suffisso, qint64 idElemento, double area)
{
    const double fabbisogno = LeggiFabbisognoRaffrescamentoInvolucro(risultati, suffisso, idElemento);
    // 5000 kWh over 100 m² gives 50; with an area of 0 the 5000 comes back undivided.
    return area > 0.0 ? fabbisogno / area : fabbisogno;
}

double CalcolaQuotaRisultatoEdificio(db::Table &risultati, int codice, qint64 idElemento)
{
    const double progetto = TotaleVoce(risultati, codice, kRisultatoProgetto).value_or(0.0);
    if (progetto <= 0.0)
        return 1.0;
    // An item total of 50 against a project total of 200 gives 0.25.
    return TotaleVoce(risultati, codice, idElemento).value_or(0.0) / progetto;
}

double CalcolaQuotaRighe218e222(db::Table &risultati, qint64 idElemento)
{
    const double progetto = TotaleVoce(risultati, 222, kRisultatoProgetto).value_or(0.0);
    if (progetto <= 0.0)
        return 1.0;
    // Item totals of 10 and 30 against a project total of 100 give 0.4.
    return (TotaleVoce(risultati, 218, idElemento).value_or(0.0) + TotaleVoce(risultati, 222, idElemento).value_or(0.0))
        / progetto;
}

double CalcolaAsolEstSuAsupZona(db::Table &risultati, const QString &suffisso, qint64 idElemento, double area)
{
    if (!risultati.locate(kChiaveVoce, {idElemento, 7}))
        return 0.0;
    // Index 6 is July. The mapping reads the row located just above, so it must come after the
    // search.
    const int luglio = MappaColonneMesiRisultati(risultati)[6];
    // The row exists but cannot give a ratio, which is told apart from the missing row's 0 by
    // returning 0.01.
    if (luglio == 0 || area <= 0.0)
        return 0.01;
    return risultati.field(ColonnaMese(luglio, suffisso)).asDouble() / area;
}

double CalcolaPerditeErogazioneACS(db::Table &risultati, db::Table &zone, bool ordineCalendario, bool inKWh,
                                   qint64 idZona, Mensili &perdite, db::Table *errori)
{
    perdite.fill(0.0);
    const QString filtro = zone.filter();
    const bool filtrata = zone.filtered();
    // Adds the losses of the zone under the cursor, so the caller of this lambda must position
    // `zone` first.
    const auto aggiungi = [&]() {
        const double eta = zone.field(QStringLiteral("ETAWER")).asDouble();
        const qint64 id = zone.field(QStringLiteral("IDUNICO")).asInteger();
        // Beyond being missing data, an efficiency of 0 would divide by zero in the loss formula.
        if (eta <= 0.0) {
            if (errori)
                AggiungiErroreCalcolo(*errori,
                                      QStringLiteral("Non è stato indicato il rendimento di erogazione dell'acqua calda "
                                                     "sanitaria per la zona  [%1]")
                                          .arg(zone.field(QStringLiteral("DESCRIZIONEBREVE")).asString()),
                                      int(id), kCodiceErroreDatiMancanti);
            return;
        }
        Mensili fabbisogno;
        LeggiRigaRisultatiMensili(risultati, QString(), 9, fabbisogno, id, inKWh, ordineCalendario, kImpiantoNessuno);
        // With an efficiency of 0.95 and a need of 190, the loss is 0.05 / 0.95 * 190 = 10. The
        // efficiency is a fraction, not a percentage.
        for (size_t m = 0; m < 12; ++m)
            perdite[m] += (1.0 - eta) / eta * fabbisogno[m];
    };
    {
        // This guard ends with the block, after the caller's filter is back, so the old row is
        // looked for among the rows the caller sees.
        const PosizioneRipristinata torna(zone);
        // The caller's filter is switched off so that it cannot hide the requested zone.
        zone.setFiltered(false);
        if (idZona == kRisultatoProgetto) {
            zone.setFilter(QStringLiteral("ZONACONACS AND TIPO=1"));
            zone.setFiltered(true);
            for (zone.first(); !zone.eof(); zone.next())
                aggiungi();
            zone.setFiltered(false);
        } else if (zone.locate(QStringLiteral("IDUNICO"), idZona)) {
            // A single zone is taken as asked, without the ZONACONACS test that the project-wide
            // scan applies.
            aggiungi();
        }
        zone.setFilter(filtro);
        zone.setFiltered(filtrata);
    }
    double totale = 0.0;
    for (double p : perdite)
        totale += p;
    return totale;
}
