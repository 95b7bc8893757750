// The diagnosis calculation: the checks of the bills against the model, the project window's
// calculation in diagnosis mode, the rated building against the 2021 reference, the summary of
// the diagnosis, the comparison with the bills, the cost and CO2 of the model and the spread of
// the zones' heat needs.

#include "analysis/diagnosis/diagnosi_pratica.h"

#include "analysis/common/emissioni_co2.h"

#include "calc/routines/results/classi_energetiche.h"
#include "calc/routines/results/energia_primaria.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"

#include <QStringList>

namespace {

// The handlers of the bills and of the zones come back however the calculation ends.
struct GestoriSospesi {
    DiagnosiPratica &d;
    explicit GestoriSospesi(DiagnosiPratica &dati) : d(dati)
    {
        // The calculation moves through the bills and the zones, and their scroll handlers would
        // otherwise answer each step.
        d.CollegaGestoriConsumi(false);
        d.DBISAMTableEDIFICIO_DGN.afterScroll = {};
    }
    // Runs on every way out of CalcolaDiagnosi once the object exists, a failed calculation or an
    // exception included.
    ~GestoriSospesi()
    {
        db::restoreOnExit([&] {
            d.CollegaGestoriConsumi(true);
            d.AgganciaGestoriZona(true);
        });
    }
};

void Apri(db::Table &t)
{
    if (!t.active())
        t.open();
}

} // namespace

// Collects the distinct fuels of the bills, summarises the model's energy by fuel and looks each
// one up there. An empty text means that the bills can be compared with the model; otherwise the
// text names what is missing.
QString DiagnosiPratica::VerificaDatiDiagnosi()
{
    QStringList combustibili;
    {
        db::Table &b = DBISAMTableCONSUMI_DGN;
        // With its handlers attached, each bill passed in the loop would have its fuel data and
        // costs worked out and possibly posted.
        CollegaGestoriConsumi(false);
        const db::Bookmark posizione = b.bookmark();
        for (b.first(); !b.eof(); b.next()) {
            const QString c = b.field(QStringLiteral("COMBUSTIBILE")).asString();
            if (!combustibili.contains(c))
                combustibili << c;
        }
        // The cursor goes back before the handlers do, so the jump sets none of them off.
        b.gotoBookmark(posizione);
        CollegaGestoriConsumi(true);
    }
    if (combustibili.isEmpty())
        return QStringLiteral("- Non è stata indicata nessuna bolletta nella pagina dei \"Consumi reali\"");

    FinestraBilancioSenzaVideo senzaVideo;
    // The summary is rebuilt before the lookup, so that it reflects the present model.
    RiepilogaIndiciPrestazioneEnergetica(pratica, senzaVideo, -1);
    db::Table &riepilogo = pratica.DBISAMTableRIEPILOGOCOMBUSTIBILI;
    Apri(riepilogo);
    QStringList mancanti;
    for (const QString &c : combustibili)
        if (!riepilogo.locate(QStringLiteral("COMBUSTIBILE"), c))
            mancanti << c;
    if (mancanti.isEmpty())
        return {};
    return QStringLiteral("- Nelle bollette nella pagina dei \"Consumi reali\" sono stati indicati i seguenti "
                          "combustibili non presenti nel bilancio energetico dell'edificio: ")
           + mancanti.join(QStringLiteral(", "));
}

// Returns false with a text in errori when the bills do not pass, but with errori empty when the
// calculation callback is not set or itself returns false. The figures and the zone filter are
// written only after that callback has succeeded.
bool DiagnosiPratica::CalcolaDiagnosi(QString &errori)
{
    errori = VerificaDatiDiagnosi();
    if (!errori.isEmpty() || !CalcoloPratica)
        return false;
    PostaTabelleAperte(Proprietario, true);
    pratica.DBISAMTableEDIFICIO.refresh();
    // Built after the check of the bills, which detaches and attaches the handlers on its own.
    GestoriSospesi sospesi(*this);

    db::Table &datiPratica = pratica.DBISAMTableDATI_DGN;
    Apri(datiPratica);
    datiPratica.refresh();
    datiPratica.first();
    CopiaCampiRecord(DBISAMTableDATI_DGN, datiPratica, datiPratica.isEmpty());

    if (!CalcoloPratica())
        return false;

    db::Table &h = pratica.DBISAMTableVERIFICHEMENSILI, &c = pratica.DBISAMTableVERIFICHEMENSILIRFC,
              &l = pratica.DBISAMTableVERIFICHEMENSILIILL, &t = pratica.DBISAMTableVERIFICHEMENSILITRA;
    const double superficie = LeggiSuperficieNetta(pratica.cArchivioPath, -1);
    const double ep = SommaEnergiaPrimariaNonRinnovabile(h, c, l, t, QString(), superficie, -1);
    // The same monthly tables and the same net area give both figures; only the field suffix tells
    // the reference building from the rated one, and the class comes from the pair.
    const double epRiferimento = SommaEnergiaPrimariaNonRinnovabile(h, c, l, t, QStringLiteral("_2021"), superficie, -1);
    const QString classe = CalcolaClasseEnergetica2015(ep, epRiferimento);

    FinestraBilancioSenzaVideo senzaVideo;
    // The results go to the diagnosis's own _TM tables, which the comparison with the bills and
    // the CO2 sum read further down.
    RiepilogaIndiciPrestazioneEnergetica(pratica, senzaVideo, DBISAMTableENERGIAPRIMARIA_TM,
                                         DBISAMTableBILANCIOENERGETICO_TM, DBISAMTableRIEPILOGOCOMBUSTIBILI_TM,
                                         DBISAMTableINDICIPRESTAZIONE_TM, h, c, l, t, DBISAMTableEDIFICIO_DGN, -1);
    for (db::Table *tm : {&DBISAMTableENERGIAPRIMARIA_TM, &DBISAMTableBILANCIOENERGETICO_TM,
                          &DBISAMTableRIEPILOGOCOMBUSTIBILI_TM, &DBISAMTableINDICIPRESTAZIONE_TM}) {
        Apri(*tm);
        tm->refresh();
    }

    // The inner call runs first: it fills the comparison table, and the model's consumption that
    // it returns is what the validation measures against the bills.
    CalcolaValidazioneModello(CalcolaRaffrontoConsumi());
    // Leaves DIFFERENZAFT in the diagnosis record, from which it is copied into the project's
    // record below.
    CalcolaDifferenzaFabbisogni();

    datiPratica.refresh();
    datiPratica.first();
    datiPratica.edit();
    datiPratica.field(QStringLiteral("EPGLRAGG_DGN")).setDouble(ep);
    datiPratica.field(QStringLiteral("CLASSERAGG_DGN")).setString(classe);
    // The cost is summed from the comparison table, so it needs the call to
    // CalcolaRaffrontoConsumi above.
    datiPratica.field(QStringLiteral("COSTOCOMBUSTIBILE_DGN")).setDouble(SommaCostoDiagnosi());
    datiPratica.field(QStringLiteral("EMISSIONICO2_DGN")).setDouble(CalcolaEmissioniCO2Diagnosi());
    datiPratica.field(QStringLiteral("DIFFERENZAFT"))
        .setValue(DBISAMTableDATI_DGN.field(QStringLiteral("DIFFERENZAFT")).value());
    datiPratica.post();

    // Shows only the rows of type 1, the same ones that the spread of the heat needs is worked out
    // on.
    DBISAMTableEDIFICIO_DGN.setFilter(QStringLiteral("TIPO=1"));
    DBISAMTableEDIFICIO_DGN.setFiltered(true);
    datiPratica.refresh();
    DBISAMTableDATI_DGN.refresh();
    pratica.SegnaPraticaModificata();
    // Cleared only here, at the end of a full run, so a calculation that stops earlier leaves the
    // request standing.
    RicalcoloRichiesto = false;
    return true;
}

// The spread is the gap between the largest and the smallest need per square metre, as a
// percentage of the largest: zones at 40, 60 and 100 give 60.
void DiagnosiPratica::CalcolaDifferenzaFabbisogni()
{
    db::Table &z = DBISAMTableEDIFICIO_DGN;
    // Within CalcolaDiagnosi the handler is already empty, and empty is what is put back;
    // GestoriSospesi attaches the real one later.
    const db::Table::Event dopoScorrimento = z.afterScroll;
    z.afterScroll = {};
    z.disableControls();
    struct Ripristino {
        db::Table &z;
        db::Table::Event evento;
        db::Bookmark posizione;
        ~Ripristino()
        {
            // The handler is put back last, so the return to the bookmark does not call it.
            db::restoreOnExit([&] {
                z.gotoBookmark(posizione);
                z.enableControls();
                z.afterScroll = evento;
            });
        }
    } ripristino{z, dopoScorrimento, z.bookmark()};
    double massimo = 0, minimo = 0;
    for (z.first(); !z.eof(); z.next()) {
        if (z.field(QStringLiteral("TIPO")).asInteger() != 1)
            continue;
        const double ft = z.field(QStringLiteral("FTMQ_ZONA")).asDouble();
        massimo = std::max(massimo, ft);
        if (minimo == 0 || minimo > ft)
            minimo = ft;
    }
    // Without a positive need there is nothing to divide by, and the field keeps the value it had.
    if (massimo <= 0)
        return;
    db::Table &d = DBISAMTableDATI_DGN;
    d.edit();
    d.field(QStringLiteral("DIFFERENZAFT")).setDouble((massimo - minimo) / massimo * 100);
    d.post();
}

// The limit itself is excluded: at exactly 50 the fixed share is not yet offered.
QString DiagnosiPratica::TestoContabilizzazione(double differenzaFt)
{
    return differenzaFt > 50 ? QStringLiteral("Contabilizzazione del calore secondo \"norma UNI 10200\" o \"Quota fissa\"")
                             : QStringLiteral("Contabilizzazione del calore secondo \"norma UNI 10200\"");
}

// Reads the comparison table as the last CalcolaRaffrontoConsumi left it, one cost for each row.
double DiagnosiPratica::SommaCostoDiagnosi()
{
    db::Table &r = DBISAMTableRAFFRONTO;
    Apri(r);
    double somma = 0;
    for (r.first(); !r.eof(); r.next())
        somma += r.field(QStringLiteral("COSTO_DGN")).asDouble();
    return somma;
}

double DiagnosiPratica::CalcolaEmissioniCO2Diagnosi()
{
    // the diagnosis's own balance: the project window's is not summarised again after the run
    db::Table &b = DBISAMTableBILANCIOENERGETICO_TM;
    // before the first calculation there is no balance: nothing is emitted yet
    if (!b.active() && !db::Database::memory()->tableExists(b.tableName()))
        return 0;
    Apri(b);
    // Heating is counted in every case, cooling and hot water only when the diagnosis includes
    // them.
    QStringList servizi{QStringLiteral("RSC")};
    if (ServizioRaffrescamento())
        servizi << QStringLiteral("RFC");
    if (ServizioAcs())
        servizi << QStringLiteral("ACS");
    return EmissioniCO2Fornite(pratica, b, servizi);
}
