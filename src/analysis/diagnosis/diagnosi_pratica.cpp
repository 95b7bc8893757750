/*
 * Opens, completes, watches and closes the diagnosis tables of one project, and keeps track of
 * whether the diagnosis must be calculated again. The constructor names and filters the cursors;
 * ApriTuttoDGN ties the disk ones to the work folder, fills gaps from the project's data and then
 * attaches the change handlers. Those handlers feed RicalcoloRichiesto through SegnaRicalcolo,
 * rerun the economics of the measures and call back the view. ImpostaEdificioEsistente and
 * RipristinaTipoValutazione bracket a forced evaluation kind. Rilascia undoes it all in a fixed
 * order, and the destructor runs it when nobody else did.
 */
#include "analysis/diagnosis/diagnosi_pratica.h"

#include "calc/routines/cooling/raffrescamento.h"
#include "calc/routines/hot_water/acs.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/months.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"
#include "project/schema/memoria.h"
#include "project/schema/memoria_diagnosi.h"

#include <QDateTime>

namespace {

const QString kTipoValutazione = QStringLiteral("TIPOVALUTAZIONE");
const QString kTipoIntervento = QStringLiteral("TIPOINTERVENTO");

// The monthly series of the general page, in their order.
constexpr const char *kPrefissiClimatici[] = {
    "GLASER_TEMPEXT_", "GLASER_UMIDITAEXT_", "IRRADIAMENTON",  "IRRADIAMENTONW",  "IRRADIAMENTOW",  "IRRADIAMENTOSW",
    "IRRADIAMENTOS",   "IRRADIAMENTOSE",     "IRRADIAMENTOE", "IRRADIAMENTONE", "IRRADIAMENTOORIZ"};

// The zone's minimum outdoor-air data, which a zone without diagnosis values takes from the project.
constexpr const char *kVentilazione[] = {"MINIMOARIAQOP", "MINIMOARIAAFFOLLAMENTO", "VENTILAZIONEFVET",
                                         "TASSORICAMBIOARIA", "VENTILAZIONEQOS"};

// Added to a project field's name it gives the diagnosis field of the same zone row: MINIMOARIAQOP
// is completed into MINIMOARIAQOP_DGN.
const QString kSuffisso = QStringLiteral("_DGN");

// A zone's real-use volume of hot water not given: the new zone's and the upgraded
// document's 1 l/gg, or none, with the "STANDARD" switch never set. A volume typed, or the
// switch set either way, is the user's, whatever its value.
constexpr qint64 kVolumeAcsNonIndicato = 1;

// Both conditions are needed. A volume of 1 with the switch null counts as not given; a 1 with the
// switch false was typed, and a 50 with the switch null was typed too.
bool VolumeAcsNonIndicato(db::Table &zona)
{
    return zona.field(QStringLiteral("ACS_PRATICA")).isNull()
        && zona.field(QStringLiteral("NUMEROBAGNI_DGN")).asInteger() <= kVolumeAcsNonIndicato;
}

// The daily hot-water volume (l/gg) the project's calculation gives the zone: its use and
// units over its floor area, or over the area its plant serves when the plant takes the
// zones it serves with hot water as one.
double VolumeAcsProgetto(const db::DatabasePtr &cartella, const QString &percorso, db::Table &zona)
{
    const QString destinazione = zona.field(QStringLiteral("DESTINAZIONEZONA")).asString();
    // A zone without a use gives 0, which CompletaAcsZone takes as nothing to write.
    if (destinazione.isEmpty())
        return 0;
    const qint64 id = zona.field(QStringLiteral("IDUNICO")).asInteger();
    const double superficie = zona.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
    bool unica = false;
    db::Table legami(cartella, QStringLiteral("IMPIANTIPERZONA"));
    // Narrows the links to this zone's hot-water ones before opening, so the cursor stands on the
    // first of them; that link's plant decides, even when there are more.
    legami.setFilter(QStringLiteral("IDZONA=%1 AND ACS=TRUE").arg(id));
    legami.setFiltered(true);
    legami.open();
    if (!legami.isEmpty()) {
        db::Table impianti(cartella, QStringLiteral("EDIFICIO"));
        impianti.open();
        // The flag is read only when locate has found the plant; otherwise the cursor would stand
        // on some other plant's row. A link to a plant that is gone leaves the zone on its own
        // area.
        unica = impianti.locate(QStringLiteral("IDUNICO"), legami.field(QStringLiteral("IDIMPIANTO")).asInteger())
                && impianti.field(QStringLiteral("CONSIDERAUNICAZONAACS")).asBool();
    }
    // Without a shared plant the served area is the zone's own, so both area arguments below are
    // equal. With one, the first is the area of all the zones served and the second remains this
    // zone's.
    const double servita = unica ? SuperficieServitaACS(percorso, id) : superficie;
    return CalcolaVolumeACSGiornaliero(destinazione, int(zona.field(QStringLiteral("NUMEROBAGNI")).asInteger()), servita,
                                       superficie);
}

// The row of a building-wide result (IDUNICOEDIFICIO -1) with the code, in a result table that
// the calculation left in memory; a table not made yet has none.
bool RigaRisultatiEdificio(const db::Table &risultati, int ordine)
{
    // Works on a cursor of its own, so the project's cursor on the same table is neither opened
    // nor moved. The existence check comes first because the calculation may not have run yet.
    const db::DatabasePtr memoria = db::Database::memory();
    if (risultati.tableName().isEmpty() || !memoria->tableExists(risultati.tableName()))
        return false;
    db::Table t(memoria, risultati.tableName());
    t.open();
    return t.lookup(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {-1, ordine}, QStringLiteral("ORDINE")).has_value();
}

// Compares a field's new and old value across types. Two empty values are equal, an empty one and
// a 0 are not; numbers compare as doubles, so an integer 20 equals a 20.0 and true equals 1; the
// rest falls back to the text.
bool StessoValore(const QVariant &a, const QVariant &b)
{
    if (a.isValid() != b.isValid())
        return false;
    if (!a.isValid())
        return true;
    const auto numero = [](const QVariant &v) {
        const int t = v.typeId();
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::Bool
               || t == QMetaType::UInt || t == QMetaType::ULongLong;
    };
    if (numero(a) && numero(b))
        return a.toDouble() == b.toDouble();
    return a == b || a.toString() == b.toString();
}

} // namespace

// Opens nothing: the work-folder cursors get their database in ApriTuttoDGN, the in-memory ones
// here. The component name must already be the final one, since it becomes part of the table names
// and is not read again for them.
DiagnosiPratica::DiagnosiPratica(Pratica &p) : pratica(p)
{
    DBISAMTableDATI_DGN.setTableName(QStringLiteral("DATI_DGN"));
    DBISAMTableEDIFICIO_DGN.setTableName(QStringLiteral("EDIFICIO"));
    DBISAMTableEDIFICIO_DGN.setFilter(QStringLiteral("TIPO=1"));
    DBISAMTableEDIFICIO_DGN.setFiltered(true);
    DBISAMTableCONSUMI_DGN.setTableName(QStringLiteral("CONSUMI_DGN"));
    DBISAMTableRACCOMANDAZIONI_DGN.setTableName(QStringLiteral("RACCOMANDAZIONI_DGN"));
    DBISAMTableRACCOMANDAZIONI_DGN.setFilter(QStringLiteral("PADRE>0"));
    DBISAMTableRACCOMANDAZIONI_DGN.setFiltered(true);

    // Besides naming the cursor, registers the table with Proprietario, whose dropMemoryTables
    // removes it in Rilascia. A table named without this step would outlive the view.
    const db::DatabasePtr memoria = db::Database::memory();
    const auto nomina = [&](db::Table &t, const QString &nome) {
        t.setDatabase(memoria);
        t.setTableName(nome);
        Proprietario.ownMemoryTable(nome);
    };
    // The summary copies only get their names here: the calculation makes them.
    using namespace schema::prefisso;
    nomina(DBISAMTableENERGIAPRIMARIA_TM, NomeTabella(QLatin1String(ENERGIAPRIMARIA)) + QStringLiteral("_TM"));
    nomina(DBISAMTableBILANCIOENERGETICO_TM, NomeTabella(QLatin1String(BILANCIOENERGETICO)) + QStringLiteral("_TM"));
    nomina(DBISAMTableRIEPILOGOCOMBUSTIBILI_TM, NomeTabella(QLatin1String(RIEPILOGOCOMBUSTIBILI)) + QStringLiteral("_TM"));
    nomina(DBISAMTableINDICIPRESTAZIONE_TM, NomeTabella(QLatin1String(INDICIPRESTAZIONE)) + QStringLiteral("_TM"));
    nomina(DBISAMTableRAFFRONTO, NomeTabella(QLatin1String(RAFFRONTO)));
    nomina(DBISAMTableANALISIECONOMICA, NomeTabella(QLatin1String(ANALISIECONOMICA)));
    nomina(DBISAMTableFABBISOGNI, NomeTabella(QLatin1String(FABBISOGNI)));
    nomina(DBISAMTableEPREN, NomeTabella(QLatin1String(EPREN)));
    nomina(DBISAMTableEPNREN, NomeTabella(QLatin1String(EPNREN)));
    nomina(DBISAMTableEPTOT, NomeTabella(QLatin1String(EPTOT)));
    nomina(DBISAMTableVALIDAZIONE, QStringLiteral("VALIDAZIONE_") + pratica.NomeComponente());
    nomina(DBISAMTableGRAFICODISP, QStringLiteral("GRAFICODISP_") + pratica.NomeComponente());
}

// An exception leaving a destructor would end the program, so a failure while posting or closing
// becomes a message instead.
DiagnosiPratica::~DiagnosiPratica()
{
    try {
        Rilascia();
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
}

QString DiagnosiPratica::NomeTabella(const QString &prefisso) const { return prefisso + pratica.NomeComponente(); }

// A closed or empty table reads as false, so the service queries can be asked before the diagnosis
// is opened.
bool DiagnosiPratica::Vero(db::Table &t, const char *campo)
{
    return t.active() && !t.isEmpty() && t.field(QLatin1String(campo)).asBool();
}

// Built once, at the first call, as every series crossed with every month: 11 prefixes by 12
// months give the 132 names, with all the months of one series before the next series.
const QStringList &DiagnosiPratica::CampiClimatici()
{
    static const QStringList campi = [] {
        QStringList c;
        for (const char *p : kPrefissiClimatici)
            for (const char *m : MesiAbbreviati)
                c << QLatin1String(p) + QLatin1String(m);
        return c;
    }();
    return campi;
}

// AgganciaGestoriZona uses this one list both to attach and to detach, so a field added here is
// watched and released without further changes.
const QStringList &DiagnosiPratica::CampiZonaRicalcolo()
{
    static const QStringList campi = {
        QStringLiteral("TEMPERATURAINTERNA_DGN"), QStringLiteral("TEMPERATURAINTERNA_RFC_DGN"),
        QStringLiteral("APPORTIINTERNI_DGN"),     QStringLiteral("MINIMOARIAQOP_DGN"),
        QStringLiteral("MINIMOARIAAFFOLLAMENTO_DGN"), QStringLiteral("VENTILAZIONEQOS_DGN"),
        QStringLiteral("VENTILAZIONEFVET_DGN"),   QStringLiteral("TASSORICAMBIOARIA_DGN"),
        QStringLiteral("NUMEROBAGNI_DGN"),        QStringLiteral("ACSTEMPERATURACALDA_DGN")};
    return campi;
}

// Can be called again to empty the tables: each cursor closes before its table is made anew under
// the name the constructor gave it. The three category tables share one structure. The number
// formatting comes after the opening, when the cursor has its fields.
void DiagnosiPratica::CreaTabelleMemoriaDGN()
{
    const std::pair<db::Table *, void (*)(const QString &)> tabelle[] = {
        {&DBISAMTableRAFFRONTO, schema::CreaMemoriaRaffronto},
        {&DBISAMTableANALISIECONOMICA, schema::CreaMemoriaAnalisiEconomica},
        {&DBISAMTableFABBISOGNI, schema::CreaMemoriaFabbisogni},
        {&DBISAMTableEPREN, schema::CreaMemoriaValoriCategoria},
        {&DBISAMTableEPNREN, schema::CreaMemoriaValoriCategoria},
        {&DBISAMTableEPTOT, schema::CreaMemoriaValoriCategoria},
    };
    for (const auto &[tabella, crea] : tabelle) {
        tabella->close();
        crea(tabella->tableName());
        tabella->open();
        ImpostaTestoNumeroCampi(*tabella);
    }
}

// --- the evaluation kind ---

void DiagnosiPratica::ImpostaEdificioEsistente()
{
    db::Table &dati = pratica.DBISAMTableDATI;
    if (!dati.active() || dati.isEmpty() || dati.field(kTipoValutazione).asInteger() == 2)
        return;
    // the change handler stays out: nothing that depends on the kind changes meanwhile
    struct Gestore {
        db::Table &dati;
        db::Table::FieldEvent gestore;
        ~Gestore() { db::restoreOnExit([&] { dati.setOnChange(kTipoValutazione, gestore); }); }
    } gestore{dati, dati.onChange(kTipoValutazione)};
    // Gestore has already copied the handler, and its destructor puts it back even when the edit
    // or the post throws.
    dati.clearOnChange(kTipoValutazione);
    tipoIntervento_ = dati.field(kTipoIntervento).asString();
    dati.edit();
    dati.field(kTipoValutazione).setInteger(2);
    dati.post();
    // Set only after the post: if writing fails there is nothing to restore later.
    ripristina_ = true;
}

// Does nothing unless the kind was forced here. With the project's table closed the flag stays
// set, so a later call can still restore.
void DiagnosiPratica::RipristinaTipoValutazione()
{
    db::Table &dati = pratica.DBISAMTableDATI;
    if (!ripristina_ || !dati.active() || dati.isEmpty())
        return;
    // Cleared before the writes, because the handler of TIPOVALUTAZIONE runs during them and a
    // nested call must find nothing left to do.
    ripristina_ = false;
    dati.edit();
    dati.field(kTipoValutazione).setInteger(1);
    // Written after the kind, so the kept value is the one posted whatever the kind's handler did
    // to this field.
    dati.field(kTipoIntervento).setString(tipoIntervento_);
    dati.post();
}

// --- opening and closing ---

bool DiagnosiPratica::CondizioneRaffrescamento()
{
    // The call wants a variable for the plant, which is not used afterwards. The results are
    // searched only when the generation kind is above 1.
    qint64 impianto = 0;
    return LeggiTipoGenerazioneRaffrescamento(impianto, pratica) > 1
           && RigaRisultatiEdificio(pratica.DBISAMTableVERIFICHEMENSILIRFC, 11);
}

bool DiagnosiPratica::CondizioneAcs() { return RigaRisultatiEdificio(pratica.DBISAMTableVERIFICHEMENSILI, 9); }

// Needs raffrescamento_ and acs_ already read, since the two services start switched on wherever
// the results allow them.
void DiagnosiPratica::CreaRigaDati()
{
    db::Table &d = DBISAMTableDATI_DGN;
    db::Table &dati = pratica.DBISAMTableDATI;
    d.append();
    d.field(QStringLiteral("DATAINCARICO_DGN")).setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    // The season dates have different names in the two tables, so the copy by equal name in
    // CopiaCampiDati cannot pair them; they are taken over here, when the row is made.
    for (const auto &[dgn, progetto] : {std::pair{"DDINI_RSC", "DATAINIZIORSC"}, std::pair{"DDFIN_RSC", "DATAFINERSC"},
                                        std::pair{"DDINI_RFC", "DATAINIZIORFC"}, std::pair{"DDFIN_RFC", "DATAFINERFC"}})
        d.field(QLatin1String(dgn)).setValue(dati.field(QLatin1String(progetto)).value());
    d.field(QStringLiteral("VITAIMPIANTI")).setInteger(10);
    d.field(QStringLiteral("NONCONFORMITA")).setInteger(1);
    d.field(QStringLiteral("CONGRUITAALTA")).setDouble(5);
    d.field(QStringLiteral("CONGRUITAMEDIA")).setDouble(10);
    d.field(QStringLiteral("CONGRUITABASSA")).setDouble(15);
    d.field(QStringLiteral("GGUTILIZZOACS")).setInteger(365);
    d.field(QStringLiteral("SERVIZIO_RFC_DGN")).setBool(raffrescamento_);
    d.field(QStringLiteral("SERVIZIO_ACS_DGN")).setBool(acs_);
    d.post();
}

// Pairs the fields of the two tables by name and overwrites the diagnosis's value with the
// project's. Fields found only in DATI_DGN keep what the user entered. The auto-increment field is
// left out so the row keeps its own key.
void DiagnosiPratica::CopiaCampiDati()
{
    db::Table &d = DBISAMTableDATI_DGN;
    db::Table &dati = pratica.DBISAMTableDATI;
    d.edit();
    d.field(QStringLiteral("SERVIZIO_RSC_DGN")).setBool(true);
    if (dati.active() && !dati.isEmpty())
        for (const db::FieldDef &c : d.fieldDefs())
            if (c.type != db::FieldType::AutoInc)
                if (const int i = dati.fieldIndex(c.name); i >= 0)
                    d.field(c.name).setValue(dati.field(i).value());
    // Comes after the copy, so the copy cannot switch an unavailable service back on. It only
    // switches off: a service that is available but was excluded by the user stays excluded.
    if (!raffrescamento_)
        d.field(QStringLiteral("SERVIZIO_RFC_DGN")).setBool(false);
    if (!acs_)
        d.field(QStringLiteral("SERVIZIO_ACS_DGN")).setBool(false);
    d.post();
}

// A 0 counts as not given. With MINIMOARIAQOP_DGN at 0 and MINIMOARIAQOP at 0.5 the zone takes
// 0.5, and at the next opening that value is kept even if the project's has changed. A row with
// nothing to fill is not posted.
void DiagnosiPratica::CompletaVentilazioneZone()
{
    db::Table &z = DBISAMTableEDIFICIO_DGN;
    for (z.first(); !z.eof(); z.next()) {
        bool scritto = false;
        for (const char *c : kVentilazione) {
            const QString campo = QLatin1String(c) + kSuffisso;
            if (z.field(campo).asDouble() != 0)
                continue;
            const double progetto = z.field(QLatin1String(c)).asDouble();
            if (progetto == 0)
                continue;
            z.edit();
            z.field(campo).setDouble(progetto);
            scritto = true;
        }
        if (scritto)
            z.post();
    }
}

void DiagnosiPratica::CompletaAcsZone()
{
    db::Table &z = DBISAMTableEDIFICIO_DGN;
    for (z.first(); !z.eof(); z.next()) {
        if (!z.field(QStringLiteral("ZONACONACS")).asBool() || !VolumeAcsNonIndicato(z))
            continue;
        // Rounded to whole litres before the test: 1.4 becomes 1 and is skipped, since it would
        // still read as not given, while 152.6 is written as 153.
        const qint64 volume = qRound64(VolumeAcsProgetto(z.database(), pratica.cArchivioPath, z));
        if (volume <= kVolumeAcsNonIndicato)
            continue;
        // the diagnosis starts from the project's hot water: its standard values in use, and
        // the real-use volume to edit starting from the project's
        z.edit();
        // The switch follows the volume on purpose: where the volume's handler is attached, it
        // turns a null switch to false, and the true written next must prevail. With the switch
        // set, later openings leave the zone alone.
        z.field(QStringLiteral("NUMEROBAGNI_DGN")).setInteger(volume);
        z.field(QStringLiteral("ACS_PRATICA")).setBool(true);
        z.post();
    }
}

// ApriTuttoDGN installs these before its own writes, so the posts made while opening mark the
// project as modified too.
void DiagnosiPratica::Segna(db::Table &t)
{
    const auto segna = [this](db::Table &) { pratica.SegnaPraticaModificata(); };
    t.afterPost = segna;
    t.afterDelete = segna;
}

// The callbacks are tested when an event arrives, not when the handlers are attached, so the view
// may fill or empty them at any time.
void DiagnosiPratica::AgganciaGestoriDati()
{
    db::Table &d = DBISAMTableDATI_DGN;
    const auto ricalcolo = [this](db::Field f) { SegnaRicalcolo(f); };
    for (const char *c : {"DDINI_RSC", "DDFIN_RSC", "DDINI_RFC", "DDFIN_RFC"})
        d.setOnChange(QLatin1String(c), ricalcolo);
    for (const QString &c : CampiClimatici())
        d.setOnChange(c, ricalcolo);
    for (const char *c : {"SERVIZIO_RFC_DGN", "SERVIZIO_ACS_DGN"})
        d.setOnChange(QLatin1String(c), [this](db::Field f) {
            if (AbilitaServizi)
                AbilitaServizi();
            SegnaRicalcolo(f);
        });
    for (const char *c : {"TASSOSCONTO", "TASSOINFLAZIONE", "AUMENTOENERGIA", "VITAIMPIANTI"})
        d.setOnChange(QLatin1String(c), [this](db::Field f) {
            // While the economics are writing, their own changes must not start them again.
            if (inEconomia_)
                return;
            // Every measure depends on these parameters, so all are calculated again, and before
            // the callback, so that the view finds the new figures. The diagnosis itself is not
            // marked for recalculation.
            RicalcolaInterventi();
            if (CambioParametroEconomico)
                CambioParametroEconomico(f);
        });
    ImpostaTestoNumeroCampi(d, [](const db::FieldDef &c) { return c.name.toUpper().contains(QLatin1String("PRESSIONE")); });
}

// Attaches or detaches the zone handlers as one set. Detaching needs no special case for
// NUMEROBAGNI_DGN, because the loop over CampiZonaRicalcolo already clears it.
void DiagnosiPratica::AgganciaGestoriZona(bool attacca)
{
    db::Table &z = DBISAMTableEDIFICIO_DGN;
    for (const char *c : {"APPORTI_PRATICA", "VENTILAZIONE_PRATICA", "ACS_PRATICA"}) {
        if (!attacca) {
            z.clearOnChange(QLatin1String(c));
            continue;
        }
        z.setOnChange(QLatin1String(c), [this](db::Field f) {
            if (AbilitaZona)
                AbilitaZona();
            SegnaRicalcolo(f);
        });
    }
    for (const QString &c : CampiZonaRicalcolo()) {
        if (attacca)
            z.setOnChange(c, [this](db::Field f) { SegnaRicalcolo(f); });
        else
            z.clearOnChange(c);
    }
    // Replaces the plain handler the loop above has just given this field, so it must stay after
    // the loop.
    if (attacca)
        z.setOnChange(QStringLiteral("NUMEROBAGNI_DGN"), [this, &z](db::Field f) {
            // a volume typed is given, also a 1: the switch, never set, says so from now on
            if (z.field(QStringLiteral("ACS_PRATICA")).isNull())
                z.field(QStringLiteral("ACS_PRATICA")).setBool(false);
            SegnaRicalcolo(f);
        });
    z.afterScroll = attacca ? db::Table::Event([this](db::Table &) {
        if (ZonaSpostata)
            ZonaSpostata();
    })
                            : db::Table::Event();
}

// The order matters: services read from the results, the row made, the project's fields copied,
// the zones completed, then the zone handlers attached. It can run again after ChiudiTuttoDGN; an
// existing row and the bills and measures are kept.
void DiagnosiPratica::ApriTuttoDGN()
{
    const db::DatabasePtr cartella = db::Database::openFolder(pratica.cArchivioPath);
    for (db::Table *t : {&DBISAMTableDATI_DGN, &DBISAMTableEDIFICIO_DGN, &DBISAMTableCONSUMI_DGN,
                         &DBISAMTableRACCOMANDAZIONI_DGN}) {
        if (t->database() != cartella)
            t->setDatabase(cartella);
        Segna(*t);
    }
    // Read before the row is touched, because both CreaRigaDati and CopiaCampiDati depend on them.
    raffrescamento_ = CondizioneRaffrescamento();
    acs_ = CondizioneAcs();
    db::Table &d = DBISAMTableDATI_DGN;
    d.open();
    if (d.isEmpty())
        CreaRigaDati();
    d.first();
    // at every opening: the climate and every other field shared with the project are the project's
    CopiaCampiDati();
    AgganciaGestoriDati();

    db::Table &z = DBISAMTableEDIFICIO_DGN;
    z.open();
    ImpostaTestoNumeroCampi(z);
    CompletaVentilazioneZone();
    CompletaAcsZone();
    AgganciaGestoriZona(true);
    // The two completions leave the cursor at the end of the zones. The view is then told
    // directly, so it shows the first zone without relying on a scroll event.
    z.first();
    if (ZonaSpostata && !z.isEmpty())
        ZonaSpostata();

    DBISAMTableCONSUMI_DGN.open();
    ImpostaTestoNumeroCampi(DBISAMTableCONSUMI_DGN);
    CollegaGestoriConsumi(true);
    if (AbilitaConsumi)
        AbilitaConsumi();

    db::Table &r = DBISAMTableRACCOMANDAZIONI_DGN;
    r.open();
    ImpostaTestoNumeroCampi(r);
    // Costs belong to one measure, so only the current one is calculated again, unlike the
    // parameters of DATI_DGN, which touch them all.
    for (const char *c : {"COSTOINTERVENTO", "RISPARMIOGESTIONE", "RISPARMIOMANUTENZIONE", "DETRAZIONI"})
        r.setOnChange(QLatin1String(c), [this](db::Field f) {
            if (inEconomia_)
                return;
            CalcolaAnalisiEconomica();
            if (CambioCostiIntervento)
                CambioCostiIntervento(f);
        });
    r.afterScroll = [this](db::Table &) {
        if (InterventoSpostato)
            InterventoSpostato();
    };
    // Set last and without conditions: the project's data may have changed since the last
    // calculation, whatever the handlers noticed during the opening.
    RicalcoloRichiesto = true;
}

// Pending edits are posted first, or closing would lose them. The after-scroll handlers go before
// the cursors close, so the view is not called about a table on its way out; ApriTuttoDGN sets
// them again.
void DiagnosiPratica::ChiudiTuttoDGN()
{
    PostaTabelleAperte(Proprietario, true);
    DBISAMTableEDIFICIO_DGN.afterScroll = {};
    DBISAMTableRACCOMANDAZIONI_DGN.afterScroll = {};
    DBISAMTableDATI_DGN.close();
    DBISAMTableEDIFICIO_DGN.close();
    DBISAMTableRACCOMANDAZIONI_DGN.close();
    CollegaGestoriConsumi(false);
    DBISAMTableCONSUMI_DGN.close();
    DBISAMTableGRAFICODISP.close();
    DBISAMTableVALIDAZIONE.close();
}

// The steps depend on each other: edits are posted while the tables are open, the pictures are
// deleted while the zones and measures that name them can still be read, and the cursors close
// before their in-memory tables are dropped.
void DiagnosiPratica::Rilascia()
{
    if (rilasciata_)
        return;
    // Set before the work, so the destructor does not repeat a release that was already done or
    // that stopped on an error.
    rilasciata_ = true;
    PostaTabelleAperte(Proprietario, true);
    if (!pratica.cArchivioPath.isEmpty())
        CancellaGraficiRelazione();
    // Writes to the project's own table, so the release must happen while the project still has it
    // open.
    RipristinaTipoValutazione();
    AgganciaGestoriZona(false);
    ChiudiTuttoDGN();
    Proprietario.closeAll();
    Proprietario.dropMemoryTables();
    // no cursor keeps the work folder's database once the project lets it go
    for (db::Table *t : {&DBISAMTableDATI_DGN, &DBISAMTableEDIFICIO_DGN, &DBISAMTableCONSUMI_DGN,
                         &DBISAMTableRACCOMANDAZIONI_DGN})
        t->setDatabase(nullptr);
}

// A row being inserted has no stored value to compare with, so any assignment counts. On an
// existing row, typing 20 over 20.0 is no change.
bool DiagnosiPratica::ValoreCambiato(db::Field campo)
{
    return campo.table().state() == db::State::Insert || !StessoValore(campo.value(), campo.oldValue());
}

// Only ever raises the flag: typing the old value back does not lower it. Once it is up, the
// comparison is skipped.
void DiagnosiPratica::SegnaRicalcolo(db::Field campo)
{
    if (!RicalcoloRichiesto && ValoreCambiato(campo))
        RicalcoloRichiesto = true;
}
