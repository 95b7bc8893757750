/*
 * Collects the yearly figures of a calculated project from the building rows of its result tables,
 * brings them to kWh and relates them to the net floor area. Lookups that find nothing and
 * divisions by zero give 0, so a service without rows simply adds nothing. The result tables are
 * only read, but their current record moves.
 */
#include "calc/engine/results/indici_calcolo.h"

#include "calc/routines/base/codici_errore.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <QVariantList>

namespace {

// TOTALE + suffix of a building row, in kWh (rows 0..7 stay in MJ).
double Totale(db::Table &t, int ordine, const QString &suffisso = {})
{
    // The first -1 selects the building, the second the row over all plants. An empty suffix reads
    // the real building's column.
    if (!t.active() || !t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{-1, ordine, -1}))
        return 0;
    const double v = t.field(QStringLiteral("TOTALE") + suffisso).asDouble();
    // The unit stored in the row decides, not its code: 360 MJ become 100 kWh, and a row in
    // another unit is returned unchanged.
    return t.field(QStringLiteral("UNITAMISURA")).asString().toUpper() == QLatin1String("MJ") ? v / 3.6 : v;
}

// A zero or negative denominator gives 0 instead of an infinite or negative index.
double Rapporto(double a, double b) { return b > 0 ? a / b : 0; }

// EP,gl,nren of a pass: every service's non-renewable primary energy over the area.
double EpGlNren(Pratica &p, const QString &suffisso, double area)
{
    // These are the non-renewable codes of the six services, spread over four tables. The
    // reference pass is divided by the same area as the real building: 12000 kWh over 100 m² give
    // 120.
    db::Table &h = p.DBISAMTableVERIFICHEMENSILI;
    const double somma = Totale(h, 21, suffisso) + Totale(h, 24, suffisso) + Totale(h, 151, suffisso)
        + Totale(p.DBISAMTableVERIFICHEMENSILIRFC, 23, suffisso) + Totale(p.DBISAMTableVERIFICHEMENSILIILL, 4, suffisso)
        + Totale(p.DBISAMTableVERIFICHEMENSILITRA, 9, suffisso);
    return Rapporto(somma, area);
}

// A pass counts as run when at least one row has a non-zero total in its column; a column of zeros
// reads as not run.
bool ColonnaScritta(db::Table &h, const QString &suffisso)
{
    if (!h.active())
        return false;
    for (h.first(); !h.eof(); h.next())
        if (h.field(QStringLiteral("TOTALE") + suffisso).asDouble() != 0)
            return true;
    return false;
}

} // namespace

IndiciCalcolo LeggiIndiciCalcolo(Pratica &p)
{
    IndiciCalcolo r;
    {
        // A separate table object keeps this filter and the cursor movement away from the
        // project's own tables. Without TIPO=1 records the area stays 0, and so do all indices per
        // m².
        db::Table zone(db::Database::openFolder(p.cArchivioPath), QStringLiteral("EDIFICIO"));
        zone.setFilter(QStringLiteral("TIPO=1"));
        zone.setFiltered(true);
        zone.open();
        for (zone.first(); !zone.eof(); zone.next())
            r.superficieUtile += zone.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
    }
    db::Table &h = p.DBISAMTableVERIFICHEMENSILI, &c = p.DBISAMTableVERIFICHEMENSILIRFC;
    db::Table &l = p.DBISAMTableVERIFICHEMENSILIILL, &t = p.DBISAMTableVERIFICHEMENSILITRA;
    r.EpHnren = Totale(h, 21);
    r.EpHren = Totale(h, 280);
    r.EpWnren = Totale(h, 24);
    r.EpWren = Totale(h, 281);
    r.EpVnren = Totale(h, 151);
    r.EpVren = Totale(h, 152);
    r.EpCnren = Totale(c, 23);
    r.EpCren = Totale(c, 284);
    r.EpLnren = Totale(l, 4);
    r.EpLren = Totale(l, 5);
    r.EpTnren = Totale(t, 9);
    r.EpTren = Totale(t, 8);
    r.QHnd = Totale(h, 7);
    r.QHgnOut = Totale(h, 18);
    r.QHgnIn = Totale(h, 27);
    r.QWnd = Totale(h, 9);
    // the total primary energy, or the non-renewable part where no total row was written
    r.EpHtot = Totale(h, 29);
    if (r.EpHtot <= 0)
        r.EpHtot = r.EpHnren;
    const double a = r.superficieUtile;
    r.EPHnren = Rapporto(r.EpHnren, a);
    r.EPglNren = EpGlNren(p, {}, a);
    r.EPglRen = Rapporto(r.EpHren + r.EpWren + r.EpVren + r.EpCren + r.EpLren + r.EpTren, a);
    r.EPglTot = r.EPglNren + r.EPglRen;
    // A need of 8000 kWh against 10000 kWh of total primary energy gives 0.8. The fallback above
    // must come first, or a missing total row would make this 0.
    r.EtaH = Rapporto(r.QHnd, r.EpHtot);
    r.EtaGenerazione = Rapporto(r.QHgnOut, r.QHgnIn);
    r.RapportoFabbisognoIngressoH = Rapporto(r.QHnd, r.QHgnIn);
    // The order is the preference: "_2021" wins when both columns are filled. Only the heating
    // table is examined, and if neither is filled the suffix stays empty and the reference index
    // 0.
    for (const QString &suffisso : {QStringLiteral("_2021"), QStringLiteral("_2015")})
        if (ColonnaScritta(h, suffisso)) {
            r.suffissoRiferimento = suffisso;
            r.EPglNrenRiferimento = EpGlNren(p, suffisso, a);
            break;
        }
    db::Table &dati = p.DBISAMTableDATI;
    r.valutazioneStandard = dati.active() && !dati.isEmpty()
                            && dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 2;
    r.riferimentoNonDeterminabile = RiferimentiNonDeterminabili(p.DBISAMTableERRORI);
    return r;
}

// Keeps the order of the error list and any repeated entries. An inactive table gives an empty
// list, the same as no missing efficiency.
QStringList RiferimentiNonDeterminabili(db::Table &errori)
{
    QStringList voci;
    if (errori.active())
        for (errori.first(); !errori.eof(); errori.next())
            if (RiferimentoMancante(errori.field(QStringLiteral("CODICERRORE")).asString()))
                voci << errori.field(QStringLiteral("DESCRIZIONE")).asString();
    return voci;
}
