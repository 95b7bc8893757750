// The data of the diagnosis's five charts: the elements' losses by category and structure,
// the yearly needs of the services included and the primary-energy indices by service.

#include "analysis/diagnosis/diagnosi_pratica.h"

#include "calc/routines/envelope/grafico_dispersioni.h"
#include "calc/routines/results/risultati_mensili.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"

#include <QDir>
#include <QFile>

namespace {

// The table is closed while its rows are emptied in the memory database and is open again on
// return, ready for AppendiCategoria.
void SvuotaGrafico(db::Table &t)
{
    t.close();
    db::Database::memory()->emptyTable(t.tableName(), true);
    t.open();
}

void AppendiCategoria(db::Table &t, int ordine, const QString &categoria, const char *campo, double valore)
{
    t.append();
    t.field(QStringLiteral("ORDINE")).setInteger(ordine);
    t.field(QStringLiteral("CATEGORIA")).setString(categoria);
    t.field(QLatin1String(campo)).setDouble(valore);
    t.post();
}

// The monthly values land in a local array that is dropped; the callers need just the returned
// figure.
double TotaleAnnuo(db::Table &risultati, int codice)
{
    Mensili mesi{};
    return LeggiRigaRisultatiMensili(risultati, QString(), codice, mesi, kRisultatoProgetto, true, true, kImpiantoNessuno);
}

} // namespace

// Rebuilds the chart tables from the results at hand: first the losses, then the yearly needs,
// then the indices of each service. The four tables of needs and indices are emptied before
// anything is read, so an early return leaves no bars of a former calculation.
void DiagnosiPratica::AggiornaGraficiDiagnosi()
{
    db::Table &disp = DBISAMTableGRAFICODISP;
    // The cursor is closed while the table behind it is made again under the same name.
    disp.close();
    CreaTabellaGraficoDispersioni(pratica, 0, disp.tableName());
    disp.open();

    const bool rfc = ServizioRaffrescamento(), acs = ServizioAcs();
    for (db::Table *t : {&DBISAMTableFABBISOGNI, &DBISAMTableEPREN, &DBISAMTableEPNREN, &DBISAMTableEPTOT})
        SvuotaGrafico(*t);
    db::Table &h = pratica.DBISAMTableVERIFICHEMENSILI, &c = pratica.DBISAMTableVERIFICHEMENSILIRFC;
    if (!h.active())
        h.open();
    if (!c.active())
        c.open();
    // Cooling is read from its own monthly table, hot water from the same table as heating but
    // under another code. A service left out of the diagnosis counts as 0 and is dropped by the
    // loop below.
    const std::pair<QString, double> fabbisogni[] = {
        {QStringLiteral("Riscaldamento"), TotaleAnnuo(h, 11)},
        {QStringLiteral("Raffrescamento"), rfc ? TotaleAnnuo(c, 11) : 0},
        {QStringLiteral("ACS"), acs ? TotaleAnnuo(h, 9) : 0},
    };
    // The order advances just for the bars written, so it has no gaps: with heating 12000, no
    // cooling and hot water 2500, the rows get 1 and 2.
    int ordine = 1;
    for (const auto &[categoria, valore] : fabbisogni)
        if (valore > 0)
            AppendiCategoria(DBISAMTableFABBISOGNI, ordine++, categoria, "FABBISOGNO", valore);

    // The first text is looked for inside SERVIZIO, the second goes into the bar's name: a row
    // containing "invernale" gives "EpH,ren", "EpH,nren" and "EpH,tot".
    QList<std::pair<QString, QString>> servizi{{QStringLiteral("invernale"), QStringLiteral("H")}};
    if (rfc)
        servizi.append({QStringLiteral("estiva"), QStringLiteral("C")});
    if (acs)
        servizi.append({QStringLiteral("acqua calda"), QStringLiteral("W")});
    db::Table &indici = DBISAMTableINDICIPRESTAZIONE_TM;
    // By now the needs are written and the three index tables are open and empty, so those charts
    // are blank rather than stale.
    if (!indici.active() && !db::Database::memory()->tableExists(indici.tableName()))
        return;  // not calculated yet
    if (!indici.active())
        indici.open();
    int contatore = 1;
    for (indici.first(); !indici.eof(); indici.next()) {
        const QString servizio = indici.field(QStringLiteral("SERVIZIO")).asString();
        // The search does not stop at the first match: a row whose text holds two of the words
        // gives bars for both services. A row with none of them is passed over.
        for (const auto &[parola, lettera] : servizi) {
            if (!servizio.contains(parola))
                continue;
            // One row of indices feeds three tables, one bar in each at most.
            const struct {
                db::Table &t;
                const char *campo, *suffisso;
            } serie[] = {{DBISAMTableEPREN, "EPIREN", ",ren"}, {DBISAMTableEPNREN, "EPINREN", ",nren"},
                         {DBISAMTableEPTOT, "EPITOT", ",tot"}};
            for (const auto &s : serie) {
                const double v = indici.field(QLatin1String(s.campo)).asDouble();
                if (v > 0)
                    AppendiCategoria(s.t, contatore, QStringLiteral("Ep") + lettera + QLatin1String(s.suffisso), "VALORE", v);
            }
            // Advances once for each service matched, even when some of its values are 0, so a
            // service keeps the same ORDINE in the three charts.
            ++contatore;
        }
    }
}

// Reads CATEGORIA and the given field in the cursor's order and leaves the cursor at the end. A
// closed table gives an empty list.
QList<ColonnaGrafico> DiagnosiPratica::ColonneTabella(db::Table &t, const char *campoValore)
{
    QList<ColonnaGrafico> colonne;
    if (!t.active())
        return colonne;
    for (t.first(); !t.eof(); t.next())
        colonne.append({t.field(QStringLiteral("CATEGORIA")).asString(), t.field(QLatin1String(campoValore)).asDouble()});
    return colonne;
}

QStringList DiagnosiPratica::FileGraficiDiagnosi()
{
    const QDir temp(os::programSettings().TempPath);
    QStringList file;
    for (const char *nome : {"DGN_DISPERSIONI", "DGN_FABBISOGNI", "DGN_EPREN", "DGN_EPNREN", "DGN_EPTOT"})
        file << temp.filePath(QLatin1String(nome) + QStringLiteral(".bmp"));
    return file;
}

// The measure's id opens each name and keeps the pictures of different measures apart: measure 12
// has 12_COSTIPRE.bmp, 12_FC.bmp and so on.
QStringList DiagnosiPratica::FileGraficiIntervento(qint64 intervento)
{
    const QDir temp(os::programSettings().TempPath);
    QStringList file;
    for (const char *nome : {"_COSTIPRE.bmp", "_COSTIPOST.bmp", "_FC.bmp", "_FCCUMULATI.bmp"})
        file << temp.filePath(QString::number(intervento) + QLatin1String(nome));
    return file;
}

// Zone 3 with service "RSC" gives 3_TEMPERATURE_RSC.bmp in the temporary folder.
QString DiagnosiPratica::FileGraficoTemperature(qint64 zona, const QString &servizio)
{
    return QDir(os::programSettings().TempPath).filePath(QStringLiteral("%1_TEMPERATURE_%2.bmp").arg(zona).arg(servizio));
}

// The list is built from the rows in the work folder, not from the files on disk, so it can name
// pictures that were never drawn.
QStringList DiagnosiPratica::FileGraficiRelazione()
{
    QStringList file = FileGraficiDiagnosi();
    const db::DatabasePtr lavoro = db::Database::openFolder(pratica.cArchivioPath);
    db::Query zone(lavoro, QStringLiteral("SELECT IDUNICO FROM EDIFICIO WHERE TIPO = 1 ORDER BY ORDINE, IDUNICO"));
    // Both services are listed for each zone, whether or not the diagnosis includes cooling.
    for (zone.open(); !zone.eof(); zone.next())
        for (const char *servizio : {"RSC", "RFC"})
            file << FileGraficoTemperature(zone.field(QStringLiteral("IDUNICO")).asInteger(), QLatin1String(servizio));
    // A document may lack the table of the measures, and a query on it would then fail.
    if (lavoro->tableExists(QStringLiteral("RACCOMANDAZIONI_DGN"))) {
        // Measures imported by PrelevaIntervento are among these, since they are written with
        // PADRE 999.
        db::Query misure(lavoro, QStringLiteral("SELECT IDUNICO FROM RACCOMANDAZIONI_DGN WHERE PADRE > 0 ORDER BY IDUNICO"));
        for (misure.open(); !misure.eof(); misure.next())
            file << FileGraficiIntervento(misure.field(QStringLiteral("IDUNICO")).asInteger());
    }
    return file;
}

// The names depend on the zones and measures present at the moment of the call, so it has to run
// while the rows whose pictures should go are still there.
void DiagnosiPratica::CancellaGraficiRelazione()
{
    for (const QString &f : FileGraficiRelazione())
        QFile::remove(f);  // a picture never written is simply not there
}
