/*
 * Upgrades a project folder to the generator, plant and climate data of this schema step. The old
 * single generator record is converted first, and what that reveals about hot water travels in one
 * Conversione object to the steps that build the plant row, an optional hot-water generator, the
 * pipe assignments and the generator nodes. Those steps depend on keys made by earlier ones, so
 * their order is fixed. The generator, plant, pipe and climate blocks each test for a field that
 * they add themselves and skip their work when it is present, which keeps a second run from
 * converting twice.
 */
#include "upgrades/document_steps/passi_pratica_501.h"

#include "upgrades/chain/campi_tabella.h"
#include "upgrades/chain/passi_comuni.h"
#include "upgrades/chain/passi_gemelli.h"
#include "upgrades/chain/versioni_schema.h"

#include "calc/engine/pass/mesi_stagioni.h"
#include "common/messages.h"
#include "common/physics/generatori.h"
#include "common/physics/irradiazione.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/archives/comuni.h"
#include "project/items/generatori.h"
#include "project/items/nuove_voci.h"
#include "project/schema/archivi.h"
#include "project/schema/impianti.h"
#include "project/schema/tabelle_piccole.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kTubazioni = QStringLiteral("TUBAZIONI");
const QString kIdGeneratore = QStringLiteral("IDGENERATORE");
const QString kIdZona = QStringLiteral("IDZONA");

// What the generator block tells the pipe and building blocks of the same run.
struct Conversione {
    // Stays -1 when the generator table is empty or its block was skipped; the later blocks test
    // for a value above 0 before using it as a key.
    qint64 idGeneratore = -1;      // the old generator's key
    // Equals idGeneratore when the old generator makes the hot water itself. With a dedicated
    // generator it is -1 until GeneratoreAcsDedicato has added that row.
    qint64 idGeneratoreAcs = -1;   // the generator that makes hot water for the plant
    bool acsLocalePerZona = false; // hot water made in each zone
    // AcsCentrale tests this flag beside the key because BloccoImpianto asks the question before
    // the dedicated generator exists, when idGeneratoreAcs is still -1.
    bool acsDedicato = false;      // a hot-water generator of its own is added
    // Set by BloccoImpianto after the row is posted. The generator nodes use it as PADRE, and the
    // pipes of type 1 store it in IDZONA.
    qint64 idImpianto = -1;        // the plant row made by the building block
    // Hot water made by the plant's generators.
    bool AcsCentrale() const { return !acsLocalePerZona && (idGeneratoreAcs > 0 || acsDedicato); }
};

void CreaTabelleMancanti(const QString &cartella)
{
    // Each entry pairs a table name with the function that creates it, so another table needs just
    // one more line here. Tables the project already has are left alone.
    const std::pair<const char *, void (*)(const QString &)> tabelle[] = {
        {"GENERATORIPERZONA", schema::CreaTabellaGENERATORIPERZONA},
        {"SOLAREMETODOA", schema::CreaTabellaSOLAREMETODOA},
    };
    for (const auto &[tabella, creatore] : tabelle)
        CreaTabellaSeManca(cartella, QLatin1String(tabella), creatore);
    CreaTabellePompeECogeneratori(cartella);
}

// The heat-pump reference table comes from the shared archives' template; a project that has
// it keeps its own, and archives without it leave the project without it.
void CopiaProspettoPompeDiCalore(const QString &cartella)
{
    // The copy drops the _BASE suffix: PDCPROSPETTO2728_BASE in the archives becomes
    // PDCPROSPETTO2728 in the project.
    const QString tabella = QStringLiteral("PDCPROSPETTO2728");
    const db::DatabasePtr pratica = db::Database::openFolder(cartella);
    if (pratica->tableExists(tabella))
        return;
    const QString archivi = CartellaArchiviCondivisi();
    const QString base = QStringLiteral("PDCPROSPETTO2728_BASE");
    if (!db::Database::folderHasTable(archivi, base))
        return;
    db::Database::copyTable(*db::Database::openFolder(archivi), base, *pratica, tabella);
}

// The old generator's fields of the later generator model.
ElencoCampi CampiGeneratore()
{
    // Each group gives field names, one type for all of them and, where needed, a size: the length
    // for ftString, the decimals for ftBCD. ConvertiGeneratore writes many of these fields, so
    // they must be added before it runs. ST_TUBAZIONIUBICAZIONE also serves as the mark by which
    // BloccoGeneratore knows the table is already upgraded; removing or renaming it here would
    // make the conversion run again.
    return Campi({
        {{"SERVIZIO_RSC", "SERVIZIO_ACS", "SERVIZIO_RFC"}, "ftBoolean"},
        {{"PRIORITA", "ORDINE"}, "ftInteger"},
        {{"IDUNICO"}, "ftAutoInc"},
        {{"ICONA"}, "ftInteger"},
        {{"TIPOACCUMULATOREACS"}, "ftString", 1},
        {{"UM_COMBUSTIBILE"}, "ftString", 20},
        {{"METODO_SOLARE", "ST_TIPOSISTEMA"}, "ftInteger"},
        {{"ST_SUPERFICIE", "ST_VOLUMEACCUMULO", "ST_ETAPERDITEZERO"}, "ftBCD", 2},
        {{"ST_A1", "ST_A2"}, "ftBCD", 4},
        {{"ST_IAM", "ST_UST", "ST_COEFFCONTROLLO", "ST_VOLUMEBACKUP", "ST_WAUX"}, "ftBCD", 2},
        {{"ST_TAUX"}, "ftInteger"},
        {{"ST_ETALOOP_CALCOLATO"}, "ftBoolean"},
        {{"ST_ETALOOP"}, "ftBCD", 2},
        {{"ST_TIPOCIRCOLAZIONE", "ST_TUBAZIONIISOLAMENTO", "ST_TUBAZIONIUBICAZIONE", "METODO_PDC"}, "ftInteger"},
    })
        .aggiungi(CampiPompeDiCaloreEBiomassa())
        .aggiungi(Campi({
            {{"FV_FATTOREPOTENZA"}, "ftBCD", 4},
            {{"FV_SUPERFICIE", "FV_FATTOREEFFICIENZA", "FATTOREOMBREGGIATURA"}, "ftBCD", 2},
            {{"INCLINAZIONE", "AZIMUT"}, "ftInteger"},
            {{"RIFLETTANZACIRCOSTANTE"}, "ftBCD", 2},
            {{"TR_KSS_NOTO"}, "ftBoolean"},
            {{"TR_KSS", "TR_TETA_SS_W", "TR_FI_SS"}, "ftBCD", 2},
            {{"TR_UBICAZIONE_SS"}, "ftInteger"},
            {{"TR_F_TEL"}, "ftBCD", 2},
            {{"DISTRIB_INERZ"}, "ftBoolean"},
            {{"CG_METODOCALCOLO", "CG_TIPOMOTORE", "IDIMPIANTO"}, "ftInteger"},
        }));
}

// The building tree's fields of plants and generator nodes.
ElencoCampi CampiEdificio()
{
    // Every field named in kDistribuzione has to be here, because BloccoImpianto copies those
    // values by name from the generator to the plant row. ACCUMULATOREVOLUMEACS is the field that
    // block tests to see whether it has already run.
    return Campi({{{"IDGENERATORE"}, "ftInteger"},
                  {{"RENDIMENTODISTRIB"}, "ftBCD", 4},
                  {{"METODO_ETAD", "ETAD_TIPOIMPIANTO", "ETAD_TIPODISTRIBUZIONE", "ETAD_ALTEZZA", "ETAD_TEMPERATURE",
                    "ETAD_ISOLAMENTO"},
                   "ftInteger"},
                  {{"PERDITEDISTRIBUZIONE"}, "ftBCD", 2},
                  {{"POMPASEMPREACCESA"}, "ftBoolean"},
                  {{"VELOCITAPOMPA"}, "ftBCD", 2},
                  {{"ENERGIAPOMPE", "ICONA"}, "ftInteger"},
                  {{"ACCUMULATORERSC", "ACCUMULATORERSCCALCOLATO", "ACCUMULATORERSCINTERNO"}, "ftBoolean"},
                  {{"RSCTEMPERATURAAMBIENTEACC", "ACCUMULATORERSCSUPERFICIE"}, "ftBCD", 2},
                  {{"ACCUMULATORERSCISOLANTE", "ACCUMULATORERSCCONDUTTIVITA", "ACCUMULATORERSCKBOLL"}, "ftBCD", 3},
                  {{"ACS_LOCALEPERZONA"}, "ftBoolean"},
                  {{"ACCUMULO_ACS_ZONA", "ACCUMULO_RSC_ZONA", "RSCTEMPERATURACALDA"}, "ftInteger"}})
        .serieMensile(QStringLiteral("APPORTISOLARI_ZONE_NONRSC_"), QStringLiteral("ftBCD"), 2)
        .aggiungi(QStringLiteral("SOMMATORIA_TRASMITTANZE_AREE_N"), QStringLiteral("ftBCD"), 2)
        .aggiungi(QStringLiteral("ACCUMULATORECOMBINATO"), QStringLiteral("ftBoolean"))
        .aggiungi(QStringLiteral("ACCUMULATOREVOLUME"), QStringLiteral("ftBCD"), 2)
        .aggiungi(QStringLiteral("ACCUMULATOREVOLUMEACS"), QStringLiteral("ftBCD"), 2);
}

// These codes are part of the field names, as in IRRADIAMENTOSW, and are also passed to the
// irradiation routine. ORIZ comes last, which matters to BloccoClima: the two horizontal values
// are rewritten after each orientation and the last successful one stands.
const char *const kOrientamenti[] = {"N", "NW", "W", "SW", "S", "SE", "E", "NE", "ORIZ"};

// Builds the names from the same prefix and orientation list that BloccoClima uses when it writes,
// so a change to either must be made in both. IRRADIAMENTOORIZMM2 is that block's mark of
// completed work.
ElencoCampi CampiClima()
{
    ElencoCampi campi;
    campi.serieMensile(QStringLiteral("PRESSIONE"), QStringLiteral("ftBCD"), 2);
    for (const char *orientamento : kOrientamenti)
        campi.serieMensile(QStringLiteral("IRRADIAMENTO") + QLatin1String(orientamento), QStringLiteral("ftBCD"), 2);
    return campi.aggiungi(QStringLiteral("IRRADIAMENTOORIZMM1"), QStringLiteral("ftBCD"), 2)
        .aggiungi(QStringLiteral("IRRADIAMENTOORIZMM2"), QStringLiteral("ftBCD"), 2)
        .aggiungi(QStringLiteral("AUXWORE"), QStringLiteral("ftBoolean"));
}

// The distribution data that move from the old generator to the plant row.
const char *const kDistribuzione[] = {"METODO_ETAD",       "RENDIMENTODISTRIB",      "ENERGIAPOMPE",
                                      "VELOCITAPOMPA",     "POMPASEMPREACCESA",      "ETAD_TIPOIMPIANTO",
                                      "ETAD_TIPODISTRIBUZIONE", "ETAD_ISOLAMENTO",   "ETAD_ALTEZZA",
                                      "ETAD_TEMPERATURE"};
// The hot-water distribution and storage data, when the plant makes the hot water.
const char *const kAcsCentrale[] = {"ACSCONRICIRCOLO",           "METODO_ETADW",
                                    "ACSPRECEDENTE76",           "RENDIMENTODISTRIBW",
                                    "ACSENERGIAPOMPE",           "ACCUMULATOREACS",
                                    "ACCUMULATOREACSINTERNO",    "ACCUMULATOREACSCALCOLATO",
                                    "ACSTEMPERATURAAMBIENTEACC", "ACCUMULATOREACSSUPERFICIE",
                                    "ACCUMULATOREACSISOLANTE",   "ACCUMULATOREACSCONDUTTIVITA",
                                    "ACCUMULATOREACSKBOLL",      "ACSTEMPERATURACALDA"};
// What the old generator no longer holds once the plant has it.
const char *const kSvuotati[] = {"ENERGIAPOMPE", "ACSENERGIAPOMPE", "ACSTEMPERATURAAMBIENTEACC", "ACCUMULATOREACSSUPERFICIE",
                                 "ACCUMULATOREACSISOLANTE", "ACCUMULATOREACSCONDUTTIVITA", "ACCUMULATOREACSKBOLL"};
// Kept apart from kSvuotati because these are boolean fields, cleared with setBool(false), while
// the others are numbers set to 0.
const char *const kSvuotatiFlag[] = {"ACCUMULATOREACS", "ACCUMULATOREACSINTERNO", "ACCUMULATOREACSCALCOLATO"};

// Copies one value between fields of the same name. Both tables must be on the right row, and the
// destination must already be in edit or append state; the caller posts it.
void Copia(db::Table &da, db::Table &a, const char *campo)
{
    a.field(QLatin1String(campo)).setValue(da.field(QLatin1String(campo)).value());
}

// The old generator (the first row) takes its services, class, order and the defaults of the
// new calculations; the hot-water arrangement of the old model becomes services and flags.
void ConvertiGeneratore(db::Table &g, Conversione &c)
{
    const QString tipo = g.field(QStringLiteral("TIPOGENERATORE")).asString();
    // The class comes from the type name as the old model wrote it, so it is worked out before the
    // combustion boiler is renamed below.
    const int classe = ClassificaTipoGeneratore(tipo);
    // Finding a free order works on this same table object, so the bookmark makes sure that the
    // edits below land on the old generator and not on another row.
    const db::Bookmark vecchio = g.bookmark();
    const int ordine = LiberaOrdinePerPriorita(g, classe);
    g.gotoBookmark(vecchio);
    const int generazioneAcs = int(g.field(QStringLiteral("TIPOGENERAZIONEACS")).asInteger());
    const bool accumulo = g.field(QStringLiteral("ACCUMULATOREACS")).asBool();
    g.edit();
    g.field(kTipo).setInteger(11);
    g.field(QStringLiteral("SERVIZIO_RSC")).setBool(true);
    g.field(QStringLiteral("SERVIZIO_RFC")).setBool(false);
    g.field(QStringLiteral("ORDINE")).setInteger(ordine);
    g.field(QStringLiteral("PRIORITA")).setInteger(classe);
    g.field(QStringLiteral("ICONA")).setInteger(11);
    // This exact name is the one type renamed; other types keep their text, which is why
    // AvvisoPompaDiCalore can still find a heat pump by name at the end.
    if (tipo == QLatin1String("CALDAIA A COMBUSTIONE"))
        g.field(QStringLiteral("TIPOGENERATORE")).setString(QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"));
    // Arrangements 2 and 3 give B when the generator has a storage tank, and 4 gives C with or
    // without one. All else gives A: arrangement 3 without a tank is A, and so is arrangement 1.
    // The field is one character wide.
    const QString accumulatore = (generazioneAcs == 2 || generazioneAcs == 3) && accumulo ? QStringLiteral("B")
                                 : generazioneAcs == 4                                    ? QStringLiteral("C")
                                                                                          : QStringLiteral("A");
    g.field(QStringLiteral("TIPOACCUMULATOREACS")).setString(accumulatore);
    g.field(QStringLiteral("METODO_PDC")).setInteger(1);
    g.field(QStringLiteral("PDC_FONTESORGFREDDA")).setString(QStringLiteral("2"));
    g.field(QStringLiteral("PDC_TIPOLOGIAPOMPA")).setString(QStringLiteral("1"));
    g.field(QStringLiteral("METODO_BM")).setInteger(1);
    g.field(QStringLiteral("BM_TIPOCARICAMENTO")).setInteger(1);
    g.field(QStringLiteral("BM_TIPOCONTROLLOARIA")).setInteger(1);
    g.field(QStringLiteral("BM_TIPOBIOMASSA")).setString(QStringLiteral("1"));
    g.field(QStringLiteral("TR_F_TEL")).setDouble(1);
    g.post();
    // This key, not the row's position, identifies the old generator from here on, since the order
    // index built later can put another row first.
    c.idGeneratore = g.field(kIdUnico).asInteger();

    g.edit();
    // Hot water stays a service of this generator for arrangement 3 alone. A value outside 1 to 4
    // leaves the field as it was.
    if (generazioneAcs >= 1 && generazioneAcs <= 4)
        g.field(QStringLiteral("SERVIZIO_ACS")).setBool(generazioneAcs == 3);
    // Arrangement 4 means hot water in each zone and 2 means a separate generator. For 3 the old
    // generator's own key is recorded; for 1 no flag or key is set, so AcsCentrale returns false.
    c.acsLocalePerZona = generazioneAcs == 4;
    c.acsDedicato = generazioneAcs == 2;
    if (generazioneAcs == 3)
        c.idGeneratoreAcs = c.idGeneratore;
    g.post();
}

// The generators' order index: the program's tables sort generators by order of use.
void IndicePrimario(const QString &cartella)
{
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    std::vector<db::IndexDef> indici = database->indexDefs(kGeneratore);
    // A table that already has a primary index keeps it, whatever its fields are.
    for (const db::IndexDef &i : indici)
        if (i.primary)
            return;
    // The primary index goes first in the list and the existing ones are kept after it. IDUNICO
    // follows ORDINE so that two generators with the same order still have different keys.
    indici.insert(indici.begin(), db::IndexDef{{}, QStringLiteral("ORDINE;IDUNICO"), true, true});
    database->restructure(kGeneratore, database->fieldDefs(kGeneratore), indici);
}

// The generator block: the fields, the old generator converted, the order index.
void BloccoGeneratore(const QString &cartella, Conversione &c)
{
    // Returning here leaves the Conversione at its defaults: no known generator and no hot-water
    // arrangement. The later blocks have to cope with that.
    if (HaCampo(cartella, kGeneratore, QStringLiteral("ST_TUBAZIONIUBICAZIONE")))
        return;
    AggiungiCampiMancanti(cartella, kGeneratore, CampiGeneratore());
    {
        // The inner scope closes this table before IndicePrimario restructures it. An empty table
        // skips the conversion but still gets the fields and the index.
        db::Table g(db::Database::openFolder(cartella), kGeneratore);
        g.open();
        g.first();
        if (!g.isEmpty())
            ConvertiGeneratore(g, c);
    }
    IndicePrimario(cartella);
}

// The hot-water generator of its own, under the plant, with the old generator's hot-water data.
void GeneratoreAcsDedicato(const QString &cartella, Conversione &c)
{
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    // Two table objects on the same table keep the old row current for reading while the new row
    // is edited.
    db::Table vecchio(database, kGeneratore);
    vecchio.open();
    // Without the old generator there is nothing to copy from, so no row is added and
    // idGeneratoreAcs remains -1.
    if (!vecchio.locate(kIdUnico, c.idGeneratore))
        return;
    db::Table g(database, kGeneratore);
    g.open();
    // The new row is placed under the plant made in this run; the value 2 is passed when
    // BloccoImpianto was skipped and gave no key.
    c.idGeneratoreAcs = AggiungiGeneratore(g, 2, c.idImpianto > 0 ? c.idImpianto : 2, QStringLiteral("BOLLITORE PER A.C.S."),
                                           QStringLiteral("Generatore dedicato per ACS"), false, true, false);
    // Moves to the new row explicitly, so the edit does not depend on where the adding routine
    // left the cursor.
    g.locate(kIdUnico, c.idGeneratoreAcs);
    g.edit();
    g.field(QStringLiteral("POTENZANOMINALE")).setDouble(1.0);
    // The old model kept a separate hot-water fuel beside the heating fuel; here it becomes the
    // main fuel of the dedicated generator.
    g.field(QStringLiteral("COMBUSTIBILE")).setValue(vecchio.field(QStringLiteral("COMBUSTIBILEACS")).value());
    // None of these fields is in kSvuotati or kSvuotatiFlag, so they still hold their values
    // although BloccoImpianto has already cleared part of the old row. Adding one of them to those
    // lists would make this copy zeros.
    for (const char *campo : {"ACSETAGNPRODUTTORE", "ACSPROSPETTO31INDEX", "ACSETAGN", "KWH_AUX_ACS"})
        Copia(vecchio, g, campo);
    g.post();
}

// Pipes of a zone stay with it; the others go to the generator of their service.
void BloccoTubazioni(const QString &cartella, const Conversione &c)
{
    // The field added just below is also the one NodiETubazioni writes, so this block must come
    // before it.
    if (HaCampo(cartella, kTubazioni, kIdGeneratore))
        return;
    AggiungiCampiMancanti(cartella, kTubazioni, {{kIdGeneratore, QStringLiteral("ftInteger")}});
    ScriviOgniRiga(cartella, kTubazioni, {}, [&](db::Table &t) {
        // A pipe with a zone gets -1 as generator, so at this stage it belongs to one owner.
        if (t.field(kIdZona).asInteger() > 0) {
            t.field(kIdGeneratore).setInteger(-1);
            return;
        }
        // Type 1 goes to the old generator and the rest to the hot-water one. With arrangement 3
        // both keys are the same; with arrangement 2 they differ, which is why the dedicated
        // generator must be added first.
        const qint64 generatore = t.field(kTipo).asInteger() == 1 ? c.idGeneratore : c.idGeneratoreAcs;
        // An unknown key of -1 is not written, and the generator field then stays as it was
        // created.
        if (generatore > 0)
            t.field(kIdGeneratore).setInteger(generatore);
        t.field(kIdZona).setInteger(-1);
    });
}

// Returns the key of the first row of type 1 in table order, or -1 when there is none. It moves
// the cursor of the table it is given.
qint64 PrimaZona(db::Table &edificio)
{
    for (edificio.first(); !edificio.eof(); edificio.next())
        if (edificio.field(kTipo).asInteger() == 1)
            return edificio.field(kIdUnico).asInteger();
    return -1;
}

// The plant row, with the distribution data of the old generator and, when the plant makes
// the hot water, its hot-water distribution and storage; the old generator gives them up.
bool BloccoImpianto(const QString &cartella, Conversione &c)
{
    // False tells the caller that no plant row was made, so NodiETubazioni is skipped and no
    // second set of nodes appears.
    if (HaCampo(cartella, kEdificio, QStringLiteral("ACCUMULATOREVOLUMEACS")))
        return false;
    AggiungiCampiMancanti(cartella, kEdificio, CampiEdificio());
    // Runs before the plant row is appended, so these defaults reach the existing rows and not the
    // plant, which takes its distribution values from the old generator.
    ScriviOgniRiga(cartella, kEdificio, {}, [](db::Table &t) {
        t.field(QStringLiteral("ICONA")).setInteger(t.field(kTipo).asInteger());
        t.field(QStringLiteral("METODO_ETAD")).setInteger(2);
        t.field(QStringLiteral("RENDIMENTODISTRIB")).setDouble(1.0);
    });
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    db::Table edificio(database, kEdificio);
    edificio.open();
    const qint64 primaZona = PrimaZona(edificio);
    db::Table generatore(database, kGeneratore);
    generatore.open();
    generatore.first();
    // The key is used when the generator was converted in this run. Otherwise the first row stands
    // in for it, and an empty table means no copy at all.
    const bool vecchio =
        c.idGeneratore > 0 ? generatore.locate(kIdUnico, c.idGeneratore) : !generatore.isEmpty();

    // The new row stays unposted until the old generator's values have been copied into it.
    edificio.append();
    edificio.field(QStringLiteral("PADRE")).setInteger(0);
    edificio.field(QStringLiteral("ORDINE")).setInteger(0);
    edificio.field(kTipo).setInteger(10);
    edificio.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Impianto"));
    edificio.field(QStringLiteral("ICONA")).setInteger(10);
    for (const char *flag : {"ACCUMULATORERSC", "ACCUMULATORERSCCALCOLATO", "ACCUMULATOREACS", "ACCUMULATOREACSCALCOLATO"})
        edificio.field(QLatin1String(flag)).setBool(false);
    edificio.field(QStringLiteral("METODO_ETADW")).setInteger(1);
    edificio.field(QStringLiteral("ACS_LOCALEPERZONA")).setBool(c.acsLocalePerZona);
    if (vecchio) {
        for (const char *campo : kDistribuzione)
            Copia(generatore, edificio, campo);
        // True for arrangements 2 and 3. In the other cases the plant row gets none of the
        // hot-water distribution and storage data.
        if (c.AcsCentrale()) {
            for (const char *campo : kAcsCentrale)
                Copia(generatore, edificio, campo);
            // The storage tank is assigned to the first zone; a building without zones leaves the
            // field unset.
            if (primaZona > 0)
                edificio.field(QStringLiteral("ACCUMULO_ACS_ZONA")).setInteger(primaZona);
        }
        // Clearing has to follow the copies above, or the plant would receive zeros. The
        // distribution method, efficiency and ETAD fields are copied but not cleared.
        generatore.edit();
        for (const char *campo : kSvuotati)
            generatore.field(QLatin1String(campo)).setDouble(0);
        for (const char *campo : kSvuotatiFlag)
            generatore.field(QLatin1String(campo)).setBool(false);
        generatore.post();
    }
    edificio.post();
    // Read after the post, when the row is stored with its key.
    c.idImpianto = edificio.field(kIdUnico).asInteger();
    return true;
}

// Adds a row of type 11 under the plant that points to a generator through IDGENERATORE. The
// description and order belong to the node; the generator's own row is not touched.
void AppendiNodo(db::Table &edificio, const Conversione &c, int ordine, const QString &descrizione, qint64 idGeneratore)
{
    edificio.append();
    edificio.field(QStringLiteral("PADRE")).setInteger(c.idImpianto);
    edificio.field(QStringLiteral("ORDINE")).setInteger(ordine);
    edificio.field(kTipo).setInteger(11);
    edificio.field(QStringLiteral("DESCRIZIONEBREVE")).setString(descrizione);
    edificio.field(kIdGeneratore).setInteger(idGeneratore);
    edificio.field(QStringLiteral("ICONA")).setInteger(11);
    edificio.post();
}

// The generator nodes under the plant, and the pipes of the plant and of its hot-water generator.
void NodiETubazioni(const QString &cartella, const Conversione &c)
{
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    db::Table edificio(database, kEdificio);
    edificio.open();
    // The converted generator takes order 0. With a dedicated hot-water generator and one further
    // generator, those get 1 and 2; without the dedicated one, the further generator gets 1.
    AppendiNodo(edificio, c, 0, QStringLiteral("Nuovo generatore"), c.idGeneratore);
    int ordine = 1;
    if (c.acsDedicato && c.idGeneratoreAcs > 0)
        AppendiNodo(edificio, c, ordine++, QStringLiteral("Generatore dedicato per ACS"), c.idGeneratoreAcs);
    // The other generators of a document that held more than one go under the plant as they are.
    db::Table generatori(database, kGeneratore);
    generatori.open();
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        const qint64 id = generatori.field(kIdUnico).asInteger();
        // The dedicated generator is already in this table, so both known keys are left out to
        // avoid a second node for the same generator.
        if (id != c.idGeneratore && id != c.idGeneratoreAcs)
            AppendiNodo(edificio, c, ordine++, generatori.field(QStringLiteral("DESCRIZIONE")).asString().left(40), id);
    }
    ScriviOgniRiga(cartella, kTubazioni, {}, [&](db::Table &t) {
        const qint64 tipo = t.field(kTipo).asInteger();
        // Replaces what BloccoTubazioni wrote: pipes of type 1 now belong to the plant, whose key
        // goes into IDZONA, and no longer to a generator.
        if (tipo == 1) {
            t.field(kIdZona).setInteger(c.idImpianto);
            t.field(kIdGeneratore).setInteger(-1);
        } else if (tipo == 2 && c.AcsCentrale()) {
            t.field(kIdZona).setInteger(-1);
            t.field(kIdGeneratore).setInteger(c.idGeneratoreAcs);
        }
    });
}

// The season of the project's climate zone, as the irradiation routine takes it.
MesiStagioneIrradiazione MesiIrradiazione(const TabelleStagione &stagione)
{
    MesiStagioneIrradiazione mesi;
    // The three arrays are parallel: index k is the same month of the season in each of them.
    for (int k = 0; k < 12; ++k)
        mesi[k] = {stagione.mesi[k], stagione.giorniMese[k], stagione.giorni[k]};
    return mesi;
}

// The monthly fields of pressure and of the municipality's irradiation on the nine orientations;
// a municipality the archives do not hold leaves the irradiation empty.
bool BloccoClima(const QString &cartella)
{
    // False means the fields were already there, and the caller then does not repeat the heat-pump
    // notice.
    if (HaCampo(cartella, kDati, QStringLiteral("IRRADIAMENTOORIZMM2")))
        return false;
    AggiungiCampiMancanti(cartella, kDati, CampiClima());
    const db::DatabasePtr archivi = db::Database::openFolder(CartellaArchiviCondivisi());
    db::Table dati(db::Database::openFolder(cartella), kDati);
    dati.open();
    dati.first();
    db::Table comuni(archivi, QStringLiteral("DATICOMUNI"));
    comuni.open();
    db::Table province(archivi, QStringLiteral("DATIPROVINCE"));
    province.setIndexName(QStringLiteral("SiglaIndex"));
    province.open();
    // The fields exist by now, so the block counts as done and returns true even with no project
    // data or no matching municipality. A successful search also matters for its position: the
    // irradiation routine is given the table, not the name.
    if (dati.isEmpty()
        || !CercaComune(comuni, dati.field(QStringLiteral("COMUNE")).asString(), dati.field(QStringLiteral("SIGLA")).asString()))
        return true;
    const TabelleStagione stagione = ImpostaMesiRiscaldamentoProgetto(dati).riscaldamento;
    const MesiStagioneIrradiazione mesi = MesiIrradiazione(stagione);
    const NomiMesi &calendario = MesiCalendario();
    for (const char *orientamento : kOrientamenti) {
        IrradiazioneStagione valori;
        // A failed orientation is skipped with its fields unwritten, and the others are still
        // calculated.
        if (!CalcolaIrradiazioneStagione(mesi, stagione.numeroMesi, QLatin1String(orientamento), province, comuni, valori))
            continue;
        dati.edit();
        // The results are counted from the first month of the season, the field names from the
        // start of the calendar. With primoMese 9, i = 0 writes to calendario[9] and i = 3 to
        // calendario[0], since 12 % 12 is 0.
        for (int i = 0; i < 12; ++i)
            dati.field(QStringLiteral("IRRADIAMENTO") + QLatin1String(orientamento) + calendario[(stagione.primoMese + i) % 12])
                .setDouble(valori.mensile[i]);
        dati.field(QStringLiteral("IRRADIAMENTOORIZMM1")).setDouble(valori.orizzontalePrimo);
        dati.field(QStringLiteral("IRRADIAMENTOORIZMM2")).setDouble(valori.orizzontaleUltimo);
        dati.post();
    }
    return true;
}

// Looks for one exact type name and shows a single message however many heat pumps there are. It
// changes no data.
void AvvisoPompaDiCalore(const QString &cartella)
{
    db::Table g(db::Database::openFolder(cartella), kGeneratore);
    g.open();
    if (g.locate(QStringLiteral("TIPOGENERATORE"), QStringLiteral("POMPA DI CALORE")))
        MostraMessaggio(QStringLiteral("Attenzione, la pratica contiene una pompa di calore per la quale dovranno essere "
                                       "reindicati tutti i dati necessari al calcolo secondo la norma UNI/TS 11300-4:2012"));
}

} // namespace

void AggiornaPraticaVersione501(const QString &cartella)
{
    // Tables come first, then the conversion; the Conversione below lives for this one run and is
    // not stored in the project.
    CreaTabelleMancanti(cartella);
    CopiaProspettoPompeDiCalore(cartella);
    Conversione c;
    BloccoGeneratore(cartella, c);
    // The plant row comes before the added generator, which takes the plant's key.
    const bool impianto = BloccoImpianto(cartella, c);
    // Must precede BloccoTubazioni and NodiETubazioni, which both need the key of the added
    // generator.
    if (c.acsDedicato)
        GeneratoreAcsDedicato(cartella, c);
    BloccoTubazioni(cartella, c);
    if (impianto)
        NodiETubazioni(cartella, c);
    // The notice is tied to the climate block because that block reports true on the first run
    // alone, so opening an upgraded project does not show it again.
    if (BloccoClima(cartella))
        AvvisoPompaDiCalore(cartella);
}
