/*
 * Backs a guided set-up of a building project: answers live in in-memory working tables, one
 * method pair decides which page comes next, and a final step writes everything into an open
 * project. A single row of general answers holds the counters that say how many zone and generator
 * rows count. Going forward validates the page being left and returns either the next page or a
 * message, while going back only posts pending edits. Surplus rows may stay in the tables, so the
 * checks and writers walk just the counted ones. The project is written as general data, zones,
 * plant, generators and then their links.
 */
#include "shell/guided_composition/composizione_guidata.h"

#include "archives/generators/copia_generatore.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "calc/routines/distribution_emission/rendimento_distribuzione.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "project/archives/comuni.h"
#include "project/items/generatori_zone.h"
#include "project/items/nuove_voci.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"
#include "project/schema/layouts.h"
#include "project/schema/tabelle_piccole.h"
#include "shell/project_window/pages/impianti_zona.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>

using db::FieldType;

namespace {

const QString kIdUnico = QStringLiteral("IDUNICO");
const QString kOrdine = QStringLiteral("ORDINE");
const QString kIdGeneratore = QStringLiteral("IDGENERATORE");
// ORDINE leads, so a walk follows the numbering of the rows, and IDUNICO separates rows that share
// a number. That can happen: after row 1 of three is removed, the next one added is numbered 3
// again.
const QString kIndiceOrdine = QStringLiteral("ORDINE;IDUNICO");

const QString kDati = QStringLiteral("DATICOMPOSIZIONE");
const QString kZone = QStringLiteral("ZONECOMPOSIZIONE");
const QString kZoneNonServite = QStringLiteral("ZONENNRSCCOMPOSIZIONE");
const QString kGeneratori = QStringLiteral("GENERATORECOMPOSIZIONE");
const QString kProspetti = QStringLiteral("PDCPROSPETTO2728");
// The heat-pump maps, in the order the project takes them.
const QStringList kMappe{QStringLiteral("PDCPOTENZETERMICHE"), QStringLiteral("PDCCOP"),
                         QStringLiteral("PDCPOTENZEAUX"), QStringLiteral("PDCPOTENZERESIDUE")};

// The lambda builds the list once, on the first call, and later calls share it by reference. The
// answers that ScriviDatiGenerali and ScriviImpianto carry over are read and written under one
// name, so renaming such a field here cuts it off from its counterpart in the project.
const std::vector<db::FieldDef> &CampiDati()
{
    static const std::vector<db::FieldDef> campi = [] {
        std::vector<db::FieldDef> c{
            {QStringLiteral("COMUNE"), FieldType::String, 35},
            {QStringLiteral("SIGLA"), FieldType::String, 2},
            {QStringLiteral("SUPERFICIEINVOLUCRO"), FieldType::BCD, 2},
            {QStringLiteral("VOLUMELORDO"), FieldType::BCD, 2},
            {QStringLiteral("NUMZONE"), FieldType::Integer, 0},
            {QStringLiteral("NUMZONENNRSC"), FieldType::Integer, 0},
            {QStringLiteral("IMPIANTORSCASSENTE"), FieldType::Boolean, 0},
            {QStringLiteral("NUMGENERATORI"), FieldType::Integer, 0},
            {QStringLiteral("IMPIANTOFV"), FieldType::Boolean, 0},
            {QStringLiteral("IMPIANTOST"), FieldType::Boolean, 0},
            {QStringLiteral("IMPIANTORFC"), FieldType::Boolean, 0},
            {QStringLiteral("ETAD_TIPOIMPIANTO"), FieldType::String, 2},
            {QStringLiteral("ETAD_TIPODISTRIBUZIONE"), FieldType::String, 2},
            {QStringLiteral("ETAD_ISOLAMENTO"), FieldType::String, 2},
            {QStringLiteral("ETAD_ALTEZZA"), FieldType::String, 2},
            {QStringLiteral("ETAD_DELTATPROGETTO"), FieldType::BCD, 2},
            {QStringLiteral("ENERGIAPOMPE"), FieldType::BCD, 2},
            {QStringLiteral("VELOCITAPOMPA"), FieldType::BCD, 2},
            {QStringLiteral("ACSPRECEDENTE76"), FieldType::Boolean, 0},
            {QStringLiteral("ACSENERGIAPOMPE"), FieldType::BCD, 2},
            {QStringLiteral("TIPOEMISSIONERFC"), FieldType::Integer, 0},
            {QStringLiteral("SISTEMAREGOLAZIONERFC"), FieldType::Integer, 0},
            {QStringLiteral("TIPOREGOLAZIONERFC"), FieldType::Integer, 0},
            {QStringLiteral("W_AUX_EMISSIONE_RFC"), FieldType::BCD, 2},
            {QStringLiteral("TIPOMACCHINA_RFC"), FieldType::Integer, 0},
            {QStringLiteral("VETTOREENERGETICO_RFC"), FieldType::Integer, 0},
            {QStringLiteral("COMBUSTIBILERFC"), FieldType::String, 30},
            {QStringLiteral("FIAMMADIRETTA_RFC"), FieldType::Boolean, 0},
            {QStringLiteral("POTENZANOMINALE_RFC"), FieldType::BCD, 2},
        };
        // The four ratios belong to 100, 75, 50 and 25 per cent load in this order, as the
        // messages of MancantiRaffrescamento show.
        for (int i = 1; i <= 4; ++i)
            c.push_back({QStringLiteral("EER%1_RFC").arg(i), FieldType::BCD, 3});
        c.push_back({QStringLiteral("RFC_ETAMM_ETA2TO7"), FieldType::BCD, 4});
        c.push_back({QStringLiteral("W_AUX_GENERAZIONE_RFC"), FieldType::BCD, 2});
        c.push_back({QStringLiteral("TIPOQLDWRFC"), FieldType::Integer, 0});
        c.push_back({QStringLiteral("NUMEROPIANIQLDW"), FieldType::Integer, 0});
        c.push_back({QStringLiteral("RFC_T_ACQUAIN"), FieldType::BCD, 2});
        c.push_back({QStringLiteral("RFC_T_ACQUAOUT"), FieldType::BCD, 2});
        for (int i = 2; i <= 7; ++i)
            c.push_back({QStringLiteral("RFC_ETAMM_ETA%1").arg(i), FieldType::BCD, 3});
        c.push_back({QStringLiteral("RFC_VALVOLAPRESSOSTATICA"), FieldType::Boolean, 0});
        return c;
    }();
    return campi;
}

// The generator fields of the wizard, with the types of the project's GENERATORE.
const char *const kCampiGeneratore[] = {
    "DESCRIZIONE", "TIPOGENERATORE", "FLUIDOTERMOVETTORE", "COMBUSTIBILE", "SERVIZIO_RSC", "SERVIZIO_ACS",
    "POTENZANOMINALE", "POTENZANOMINALEUTILE", "POTENZANOMINALEINT", "ENERGIABRUCIATORE", "ENERGIABRUCIATOREINT",
    "ENERGIABRUCIATOREZERO", "ETAGN", "B2_TIPOBRUCIATORE", "P23TIPO", "P23ESTERNO", "P23CAMINO10METRI",
    "P23GENERATOREMONOSTADIO", "P23ASSENZACHIUSURAARIA", "P23TEMPMESEFREDDO", "P23RAPPORTOPOTENZA",
    "P23DIFFERENZAACQUAFUMI", "P23TEMPERATURAOLTRE65", "P23ACCUMULOESTERNO", "P23ANTE1996", "BM_TIPOBIOMASSA",
    "BM_VALOREDICHIARATO", "BM_VALOREBASE", "BM_RAPPORTOPOTENZA", "BM_TEMPMESEFREDDO", "BM_SERBATOIOINERZIALE",
    "BM_ESTERNO", "BM_CAMINO10METRI", "BM_TEMPERATURAOLTRE65", "BM_GENERATOREMONOSTADIO", "BM_ASSENZACHIUSURAARIA",
    "BM_ANTE1996", "BM_TIPOCARICAMENTO", "BM_TIPOCONTROLLOARIA", "ACSPROSPETTO31INDEX", "COPPOMPA",
    "PDC_T_NOMINALE_BRUCIATORE", "PDC_T_POZZOCALDO_H", "PDC_T_POZZOCALDO_W", "PDC_T_CALDA_OFF", "PDC_T_FREDDA_OFF",
    "PDC_PN_AUX_ESTERNI", "PDC_POTENZATERMICARESA", "PDC_POTENZAELETTRICAASSOR", "PDC_PORTATAARIAMAX",
    "PDC_TEMPMINIMAARIA", "PDC_TEMPMAXARIA", "PDC_TEMPMAXACQUAPOMPA", "PDC_TEMPMAXACQUARESISTENZA",
    "PDC_TIPOLOGIAPOMPA", "PDC_TIPOFUNZIONAMENTO", "PDC_FATTORECC", "PDC_FATTORECD", "PDC_FATTORECD_70",
    "PDC_FATTORECD_50", "PDC_FATTORECD_MINIMO", "PDC_FATTORECP", "PDC_FATTORECP_70", "PDC_FATTORECP_50",
    "PDC_CARICOMINIMO", "PDC_FONTESORGFREDDA", "PDC_T_SORGFREDDA", "TR_KSS_NOTO", "TR_KSS", "TR_TETA_SS_W",
    "TR_FI_SS", "TR_UBICAZIONE_SS", "TR_F_TEL", "GELE_TMEDIA", "GELE_DELTA_T", "GELE_FATTORE_PERDITA_NOTO",
    "GELE_FATTORE_PERDITA", "CALCOLA_TRITORNO",
};

// Takes each definition from the project's own layout, so that a value copied by name in
// ScriviGeneratori lands in a field of the same type. Only the order and the key are declared
// here.
std::vector<db::FieldDef> CampiGeneratore()
{
    // Keyed by the upper-case name because the list above is in upper case, whatever case the
    // layout uses.
    QHash<QString, db::FieldDef> progetto;
    for (const db::FieldDef &d : schema::expandFields(schema::layouts::GENERATORE.fields))
        progetto.insert(d.name.toUpper(), d);
    std::vector<db::FieldDef> c{{kOrdine, FieldType::Integer, 0}, {kIdUnico, FieldType::AutoInc, 0}};
    // For a name the layout lacks, value() returns a default-constructed definition and reports
    // nothing, so a name added to the list must exist in the project table first.
    for (const char *nome : kCampiGeneratore)
        c.push_back(progetto.value(QLatin1String(nome)));  // every one is a field of GENERATORE
    return c;
}

// Used through Crea for the heated zones, the zones not served and the generators alike.
const std::vector<db::IndexDef> kIndiceZone{{QString(), kIndiceOrdine, true, true, false}};

// Drops a table of the same name first, so that one left in the memory database can neither block
// the creation nor bring its old rows along. The cursor is open when this returns.
void Crea(const QString &nome, const std::vector<db::FieldDef> &campi, db::Table &t)
{
    const db::DatabasePtr memoria = db::Database::memory();
    memoria->dropTableIfExists(nome);
    memoria->createTable(nome, campi, kIndiceZone);
    t.setDatabase(memoria);
    t.setTableName(nome);
    t.open();
}

// A missing folder or table is no error here: the cursor simply stays closed. Whoever uses an
// archive cursor therefore has to ask active() first, as CambiaComune and MancantiDatiGenerali do.
void ApriArchivio(db::Table &t, const QString &cartella, const QString &nome)
{
    if (cartella.isEmpty() || !db::Database::folderHasTable(cartella, nome))
        return;
    t.setDatabase(db::Database::openFolder(cartella));
    t.setTableName(nome);
    t.open();
}

// Assigns every field of the source row that the target has, but its auto-increment fields
// and the excluded ones.
void CopiaPerNome(db::Table &origine, db::Table &destinazione, const QSet<QString> &esclusi = {})
{
    for (const db::FieldDef &def : origine.fieldDefs()) {
        const int i = destinazione.fieldIndex(def.name);
        // A key is skipped when it is auto-increment on either side, so a new row keeps the number
        // generated for it. The field name is put in upper case before the lookup, so the excluded
        // names must be passed in upper case. The caller puts the target in edit or append state
        // and posts it.
        if (i < 0 || def.type == FieldType::AutoInc || esclusi.contains(def.name.toUpper())
            || destinazione.fieldDefs()[size_t(i)].type == FieldType::AutoInc)
            continue;
        destinazione.field(i).setValue(origine.field(def.name).value());
    }
}

bool Zero(db::Table &t, const QString &campo) { return t.field(campo).asDouble() == 0; }

} // namespace

// Maps a plant type code to the choices a page can offer for it. Codes 1 to 4 fill the lists; any
// other code, 5 included, leaves them empty and switches off the distribution and pump inputs. In
// line with that, ScriviImpianto stores a pump energy of 0 for type 5.
ListeDistribuzione ListeTipoImpianto(const QString &tipo)
{
    const QString A = QStringLiteral("A - Isolamento conforme a DPR 412/93");
    const QString B = QStringLiteral("B- Isolamento discreto. Non conforme, ma eseguito con cura e protetto da strato di "
                                     "gesso, plastica o alluminio");
    const QString C = QStringLiteral("C- Isolamento medio. Materiali vari (mussola di cotone, coppelle) non fissati da uno "
                                     "strato protettivo");
    const QString D = QStringLiteral("D- Isolamento insufficiente. Gravemente deteriorato o inesistente");
    const QString E = QStringLiteral("E - Isoalmento scadente o inesistente. In impianti realizzati antecedentemente al "
                                     "DPR 412/93");
    const QString orizzontale = QStringLiteral(" Isolamento distribuzione orizzontale: ");
    ListeDistribuzione l;
    // Each pair is a code and its text, and the code is not the position in the list: the second
    // entry of this one has code 5, not 2.
    const QList<QPair<QString, QString>> ae{{QStringLiteral("1"), A}, {QStringLiteral("5"), E}};
    const QList<QPair<QString, QString>> ad{
        {QStringLiteral("1"), A}, {QStringLiteral("2"), B}, {QStringLiteral("3"), C}, {QStringLiteral("4"), D}};
    if (tipo == QLatin1String("1")) {
        l.distribuzione = {QStringLiteral("Impianto autonomo a piano intermedio"),
                           QStringLiteral("Impianto a piano terreno, su ambienti non riscaldati, su terreno, con "
                                          "distribuzione monotubo"),
                           QStringLiteral("Impianto a piano terreno, su ambienti non riscaldati, su terreno, con "
                                          "distribuzione a collettori")};
        l.etichettaIsolamento = orizzontale;
        l.isolamento = ae;
    } else if (tipo == QLatin1String("2")) {
        l.distribuzione = {QStringLiteral("Impianto a zone al piano intermedio"),
                           QStringLiteral("Impianto a zone a piano terreno, su ambienti non riscaldati, su terreno, con "
                                          "distribuzione monotubo"),
                           QStringLiteral("Impianto a zone a piano terreno, su ambienti non riscaldati, su terreno, con "
                                          "distribuzione a collettori")};
        l.etichettaIsolamento = orizzontale;
        l.isolamento = ae;
    } else if (tipo == QLatin1String("3")) {
        l.distribuzione = {QStringLiteral("Montanti non isolati, nell'intercapedine dei muri esterni"),
                           QStringLiteral("Montanti non isolati, in traccia nel lato interno delle pareti esterne"),
                           QStringLiteral("Montanti non isolati, in traccia nelle pareti interne (applicabile anche con "
                                          "isolamento a cappotto)")};
        l.etichettaIsolamento = QStringLiteral(" Isolamento distribuzione nel cantinato: ");
        l.isolamento = ad;
        // Type 3 is the one that enables the height here, and it is also the one for which
        // MancantiDistribuzione accepts a height in place of the temperature difference.
        l.altezzaAbilitata = true;
    } else if (tipo == QLatin1String("4")) {
        l.distribuzione = {QStringLiteral("Tubazioni correnti nel cantinato in vista"),
                           QStringLiteral("Tubazioni incassate a pavimento con distribuzione monotubo"),
                           QStringLiteral("Tubazioni incassate a pavimento con distribuzione a collettori")};
        l.etichettaIsolamento = orizzontale;
        l.isolamento = ad;
    } else {
        l.distribuzioneAbilitata = false;
        l.pompaAbilitata = false;
    }
    return l;
}

// Names every memory table the constructor creates. Both clean-up paths, the constructor's catch
// block and the destructor, drop the tables by walking this list, so a new working table has to be
// added here as well.
const QStringList &ComposizioneGuidata::TabelleLavoro()
{
    static const QStringList nomi{kDati,
                                  kZone,
                                  kZoneNonServite,
                                  kGeneratori,
                                  QStringLiteral("PDCPOTENZETERMICHE"),
                                  QStringLiteral("PDCCOP"),
                                  QStringLiteral("PDCPOTENZEAUX"),
                                  QStringLiteral("PDCPOTENZERESIDUE"),
                                  kProspetti};
    return nomi;
}

ComposizioneGuidata::ComposizioneGuidata()
{
    const QString radice = os::programSettings().SystemPath2015;
    // An empty system path gives an empty archive path, which ApriArchivio and the test on the
    // part-load table below both take as having no archives.
    const QString archivi = radice.isEmpty() ? QString() : schema::PercorsoArchivi(radice);
    ApriArchivio(DATICOMUNI, archivi, QStringLiteral("DATICOMUNI"));
    ApriArchivio(COMBUSTIBILI, archivi, QStringLiteral("COMBUSTIBILI"));
    try {
        const db::DatabasePtr memoria = db::Database::memory();
        memoria->dropTableIfExists(kDati);
        memoria->createTable(kDati, CampiDati());
        DATICOMPOSIZIONE.setDatabase(memoria);
        DATICOMPOSIZIONE.setTableName(kDati);
        DATICOMPOSIZIONE.open();
        // This row is the only one ever appended to the table. Flag, Intero and the checks read
        // its fields directly, without positioning the cursor first.
        DATICOMPOSIZIONE.append();
        // The starting counters of one zone and one generator already satisfy the count tests of
        // MancantiDatiGenerali. The municipality, the envelope area and the gross volume get no
        // default, so the first page asks for them.
        ImpostaValori(DATICOMPOSIZIONE,
                      {{"ETAD_TIPOIMPIANTO", QStringLiteral("1")}, {"ETAD_TIPODISTRIBUZIONE", QStringLiteral("1")},
                       {"ETAD_ISOLAMENTO", QStringLiteral("1")}, {"VELOCITAPOMPA", 0.6}, {"NUMZONE", 1},
                       {"NUMGENERATORI", 1}, {"TIPOMACCHINA_RFC", 1}, {"VETTOREENERGETICO_RFC", 1},
                       {"RFC_ETAMM_ETA2TO7", 1.0}, {"SISTEMAREGOLAZIONERFC", 2}, {"TIPOREGOLAZIONERFC", 1},
                       {"TIPOQLDWRFC", 1}, {"FIAMMADIRETTA_RFC", true}});
        DATICOMPOSIZIONE.post();

        // The field names follow the project's tables, because ScriviZone copies this row by name
        // into both the zone's tree node and its plant row, and each takes the fields it has.
        Crea(kZone,
             {{kOrdine, FieldType::Integer, 0},
              {kIdUnico, FieldType::AutoInc, 0},
              {QStringLiteral("DESCRIZIONEBREVE"), FieldType::String, 40},
              {QStringLiteral("CATEGORIAZONA"), FieldType::String, 6},
              {QStringLiteral("TIPOEMISSIONE"), FieldType::String, 2},
              {QStringLiteral("FATTCORREMISSIONE"), FieldType::BCD, 2},
              {QStringLiteral("ALTEZZALOCALI"), FieldType::BCD, 2},
              {QStringLiteral("ENERGIAEMISSIONE"), FieldType::BCD, 2},
              {QStringLiteral("AUXEMISSIONESEMPREACCESA"), FieldType::Boolean, 0},
              {QStringLiteral("SISTEMAREGOLAZIONE"), FieldType::String, 50},
              {QStringLiteral("TIPOPRODOTTO"), FieldType::String, 50}},
             ZONECOMPOSIZIONE);
        Crea(kZoneNonServite,
             {{kOrdine, FieldType::Integer, 0},
              {kIdUnico, FieldType::AutoInc, 0},
              {QStringLiteral("DESCRIZIONEBREVE"), FieldType::String, 40},
              {QStringLiteral("ZONANONRISCALDATA"), FieldType::Boolean, 0},
              {QStringLiteral("FATTOREBTRX"), FieldType::String, 2}},
             ZONENNRSCCOMPOSIZIONE);
        Crea(kGeneratori, CampiGeneratore(), GENERATORECOMPOSIZIONE);

        // The heat-pump maps through the project's own creators, and the reference part-load
        // rows copied from the archives.
        const QString m = QStringLiteral("MEMORY");
        const db::DatabasePtr memoriaPdc = db::Database::memory();
        // The creators below are to start from nothing, so maps left under these names go first.
        for (const QString &t : kMappe)
            memoriaPdc->dropTableIfExists(t);
        schema::CreaTabellaPDCPOTENZETERMICHE(m);
        schema::CreaTabellaPDCCOP(m);
        schema::CreaTabellaPDCPOTENZEAUX(m);
        schema::CreaTabellaPDCPOTENZERESIDUE(m);
        // Must keep the order of kMappe: the loop pairs cursor and name by position, and a change
        // in just one of the lists would open a cursor on the wrong map.
        db::Table *mappe[] = {&PDCPOTENZETERMICHE, &PDCCOP, &PDCPOTENZEAUX, &PDCPOTENZERESIDUE};
        for (int i = 0; i < 4; ++i) {
            mappe[i]->setDatabase(memoriaPdc);
            mappe[i]->setTableName(kMappe[i]);
            mappe[i]->open();
        }
        memoriaPdc->dropTableIfExists(kProspetti);
        const QString base = QStringLiteral("PDCPROSPETTO2728_BASE");
        // With the archives at hand, the table takes the structure and indexes of the base table,
        // so its rows fit field by field. Without them an empty table with the project's layout is
        // opened, and the later copy finds no reference rows.
        if (!archivi.isEmpty() && db::Database::folderHasTable(archivi, base)) {
            const db::DatabasePtr a = db::Database::openFolder(archivi);
            memoriaPdc->createTable(kProspetti, a->fieldDefs(base), a->indexDefs(base));
            PDCPROSPETTO2728.setDatabase(memoriaPdc);
            PDCPROSPETTO2728.setTableName(kProspetti);
            PDCPROSPETTO2728.open();
            db::Table righe(a, base);
            righe.open();
            for (righe.first(); !righe.eof(); righe.next()) {
                PDCPROSPETTO2728.append();
                CopiaPerNome(righe, PDCPROSPETTO2728);
                PDCPROSPETTO2728.post();
            }
        } else {
            memoriaPdc->createTable(kProspetti, schema::expandFields(schema::layouts::PDCPROSPETTO2728.fields),
                                    schema::indexDefs(schema::layouts::PDCPROSPETTO2728.indexes));
            PDCPROSPETTO2728.setDatabase(memoriaPdc);
            PDCPROSPETTO2728.setTableName(kProspetti);
            PDCPROSPETTO2728.open();
        }
    } catch (...) {
        // A destructor does not run for an object whose constructor threw, so the clean-up has to
        // be done here before the exception goes on. The cursors are closed first, then the tables
        // under them are dropped.
        Proprietario.closeAll();
        for (const QString &t : TabelleLavoro())
            CancellaTabellaMemoria(t);
        throw;
    }
}

ComposizioneGuidata::~ComposizioneGuidata()
{
    // Keeps the same order as the constructor's failure path: first the cursors are closed, then
    // their tables are dropped.
    db::restoreOnExit([&] {
        Proprietario.closeAll();
        for (const QString &t : TabelleLavoro())
            CancellaTabellaMemoria(t);
    });
}

bool ComposizioneGuidata::Flag(const char *campo) { return DATICOMPOSIZIONE.field(QLatin1String(campo)).asBool(); }
int ComposizioneGuidata::Intero(const char *campo) { return int(DATICOMPOSIZIONE.field(QLatin1String(campo)).asInteger()); }

// The number serves as both the order and the number in the proposed name, and callers pass the
// record count plus one. The emission type gets no default, so ZoneSenzaEmissione lists the zone
// until one is chosen.
void ComposizioneGuidata::AggiungiZonaComposizione(int n)
{
    db::Table &z = ZONECOMPOSIZIONE;
    z.append();
    ImpostaValori(z, {{"ORDINE", n}, {"DESCRIZIONEBREVE", QStringLiteral("Nuova zona %1").arg(n)},
                      {"CATEGORIAZONA", QStringLiteral("E1 (1)")},
                      {"SISTEMAREGOLAZIONE", QStringLiteral("Solo zona con regolatore")},
                      {"TIPOPRODOTTO", QStringLiteral("Regolatore modulante (banda passante 1 °C)")}});
    z.post();
}

void ComposizioneGuidata::AggiungiZonaNonServitaComposizione(int n)
{
    db::Table &z = ZONENNRSCCOMPOSIZIONE;
    z.append();
    ImpostaValori(z, {{"ORDINE", n}, {"DESCRIZIONEBREVE", QStringLiteral("Nuova zona non servita %1").arg(n)},
                      {"ZONANONRISCALDATA", true}, {"FATTOREBTRX", QStringLiteral("1")}});
    z.post();
}

// Proposes a standard methane boiler for heating, plus starting values for heat pumps in case the
// kind is changed later. The nominal power is left out on purpose of the check in
// ErroreGeneratore, which holds the user on the page until it is above zero.
void ComposizioneGuidata::AggiungiGeneratoreComposizione(int k)
{
    db::Table &g = GENERATORECOMPOSIZIONE;
    g.append();
    ImpostaValori(g, {{"ORDINE", k}, {"DESCRIZIONE", QStringLiteral("Nuovo generatore %1").arg(k)},
                      {"TIPOGENERATORE", QStringLiteral("CALDAIA A COMBUSTIONE STANDARD")},
                      {"FLUIDOTERMOVETTORE", QStringLiteral("ACQUA")}, {"COMBUSTIBILE", QStringLiteral("Metano")},
                      {"B2_TIPOBRUCIATORE", 1}, {"P23TIPO", 1}, {"ETAGN", 1.0},
                      {"PDC_FONTESORGFREDDA", QStringLiteral("2")}, {"PDC_TIPOLOGIAPOMPA", QStringLiteral("1")},
                      {"PDC_T_SORGFREDDA", 15.0}, {"PDC_T_POZZOCALDO_H", 20.0}, {"PDC_T_CALDA_OFF", 45.0},
                      {"PDC_T_FREDDA_OFF", -5.0}, {"PDC_T_NOMINALE_BRUCIATORE", 100.0}, {"GELE_DELTA_T", 50.0},
                      {"SERVIZIO_RSC", true}});
    g.post();
}

// Adds a row outside the page flow and sets the matching counter to the new number of rows.
// Without that step the new zone would lie beyond the counter, and the walks limited by it would
// pass it over.
void ComposizioneGuidata::AppendiZona(bool nonServita)
{
    db::Table &z = nonServita ? ZONENNRSCCOMPOSIZIONE : ZONECOMPOSIZIONE;
    PostaSeInModifica(z);
    const int n = z.recordCount() + 1;
    if (nonServita)
        AggiungiZonaNonServitaComposizione(n);
    else
        AggiungiZonaComposizione(n);
    // The comma expression puts the row in edit state when it is not yet, then yields the table
    // itself, so both branches hand ImpostaValori an editable row.
    ImpostaValori(DATICOMPOSIZIONE.editing() ? DATICOMPOSIZIONE : (DATICOMPOSIZIONE.edit(), DATICOMPOSIZIONE),
                  {{nonServita ? "NUMZONENNRSC" : "NUMZONE", n}});
    DATICOMPOSIZIONE.post();
}

// Removes the row under the cursor, not the last one, and sets the counter to the rows that are
// left. The remaining orders are not renumbered: taking 1 out of 1, 2, 3 leaves 2 and 3. That does
// no harm to the project, as ScriviZone counts its own order from 1.
void ComposizioneGuidata::EliminaZona(bool nonServita)
{
    db::Table &z = nonServita ? ZONENNRSCCOMPOSIZIONE : ZONECOMPOSIZIONE;
    PostaSeInModifica(z);
    // With nothing to remove, the counter is left as it stands.
    if (z.isEmpty())
        return;
    z.remove();
    if (!DATICOMPOSIZIONE.editing())
        DATICOMPOSIZIONE.edit();
    DATICOMPOSIZIONE.field(QLatin1String(nonServita ? "NUMZONENNRSC" : "NUMZONE")).setInteger(z.recordCount());
    DATICOMPOSIZIONE.post();
}

void ComposizioneGuidata::CambiaComune()
{
    db::Table &d = DATICOMPOSIZIONE;
    if (!DATICOMUNI.active())
        return;
    // the province of a name of one province; a name that several share keeps the one typed
    if (!CercaComune(DATICOMUNI, d.field(QStringLiteral("COMUNE")).asString(), d.field(QStringLiteral("SIGLA")).asString(),
                     nullptr, true))
        return;
    if (!d.editing())
        d.edit();
    // Depends on CercaComune leaving the archive cursor on the row it matched, since the province
    // is read from there.
    d.field(QStringLiteral("SIGLA")).setValue(DATICOMUNI.field(QStringLiteral("SIGLA")).value());
    d.post();
}

// Returns one line of text for each missing answer; an empty list means the page may be left. The
// municipality is looked up only when the archive is open, and without it any name that is not
// blank is accepted.
QStringList ComposizioneGuidata::MancantiDatiGenerali()
{
    PostaSeInModifica(DATICOMPOSIZIONE);
    db::Table &d = DATICOMPOSIZIONE;
    QStringList righe;
    QString motivo;
    if (d.field(QStringLiteral("COMUNE")).asString().trimmed().isEmpty())
        righe << QStringLiteral("- il \"Comune di riferimento\"");
    else if (DATICOMUNI.active()
             && !CercaComune(DATICOMUNI, d.field(QStringLiteral("COMUNE")).asString(),
                             d.field(QStringLiteral("SIGLA")).asString(), &motivo))
        righe << QStringLiteral("- il \"Comune di riferimento\" con la sua provincia: ") + motivo.front().toLower()
                     + motivo.mid(1);
    if (d.field(QStringLiteral("SUPERFICIEINVOLUCRO")).asDouble() <= 0)
        righe << QStringLiteral("- la \"Superficie dell'involucro edilizio\"");
    if (d.field(QStringLiteral("VOLUMELORDO")).asDouble() <= 0)
        righe << QStringLiteral("- il \"Volume lordo\"");
    if (Intero("NUMZONE") < 1)
        righe << QStringLiteral("- il \"Numero delle zone termiche riscaldate dell'edificio\"");
    // A building without a heating plant may have no generators, as Avanti skips their pages for
    // it.
    if (Intero("NUMGENERATORI") < 1 && !Flag("IMPIANTORSCASSENTE"))
        righe << QStringLiteral("- il \"Numero di generatori a servizio dell'impianto\"");
    return righe;
}

// Lists the zones that still lack an emission type, looking at the first NUMZONE rows only. Rows
// beyond the counter, which remain when the user lowers it, must not block the page, because
// ScriviZone leaves them out too.
QStringList ComposizioneGuidata::ZoneSenzaEmissione()
{
    PostaSeInModifica(ZONECOMPOSIZIONE);
    db::Table &z = ZONECOMPOSIZIONE;
    QStringList righe;
    z.disableControls();
    const int n = Intero("NUMZONE");
    int i = 0;
    for (z.first(); !z.eof() && i < n; z.next(), ++i) {
        const QString e = z.field(QStringLiteral("TIPOEMISSIONE")).asString().trimmed();
        // Both a blank and the code 0 count as no choice made.
        if (e.isEmpty() || e == QLatin1String("0"))
            righe << QStringLiteral(" - ") + z.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
    }
    // The walk ends on the first zone, whatever row was current before, so callers cannot rely on
    // the cursor staying put.
    z.first();
    z.enableControls();
    return righe;
}

// Decides whether the distribution data suffice, and returns the missing items otherwise. A
// positive temperature difference is enough for every plant type, a height is enough for type 3,
// and type 5 needs neither. For example, type 3 with a height and no difference passes, while type
// 1 with the same answers gets the line about the difference.
QStringList ComposizioneGuidata::MancantiDistribuzione()
{
    PostaSeInModifica(DATICOMPOSIZIONE);
    db::Table &d = DATICOMPOSIZIONE;
    const QString tipo = d.field(QStringLiteral("ETAD_TIPOIMPIANTO")).asString();
    const bool altezza = !d.field(QStringLiteral("ETAD_ALTEZZA")).asString().trimmed().isEmpty();
    const bool delta = d.field(QStringLiteral("ETAD_DELTATPROGETTO")).asDouble() > 0;
    if (delta || (tipo == QLatin1String("3") && altezza) || tipo == QLatin1String("5"))
        return {};
    QStringList righe;
    if (!altezza)
        righe << QStringLiteral("l'\"Altezza\"");
    if (!delta)
        righe << QStringLiteral("il \"Delta temperatura tubazione-ambiente\"");
    return righe;
}

// Checks just the generator under the cursor, so Avanti calls it once for each generator the user
// steps through. It returns an empty text when there is nothing to object to, which includes an
// empty table.
QString ComposizioneGuidata::ErroreGeneratore()
{
    db::Table &g = GENERATORECOMPOSIZIONE;
    PostaSeInModifica(g);
    if (g.isEmpty())
        return {};
    if (g.field(QStringLiteral("POTENZANOMINALE")).asDouble() <= 0)
        return QStringLiteral("Impossibile proseguire, non è stata specificata la Potenza del generatore");
    const QString tipo = g.field(QStringLiteral("TIPOGENERATORE")).asString();
    static const QSet<QString> caldaie{QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"),
                                       QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"),
                                       QStringLiteral("CALDAIA A BASSA TEMPERATURA"),
                                       QStringLiteral("GENERATORE A BIOMASSA")};
    // For these kinds a power above zero is all that is required, with no efficiency or COP.
    static const QSet<QString> senzaVerifica{QStringLiteral("CALDAIA ELETTRICA"), QStringLiteral("TELERISCALDAMENTO"),
                                             QStringLiteral("BOLLITORE PER A.C.S.")};
    const bool pompa = tipo == QLatin1String("POMPA DI CALORE");
    // A heat pump passes on its COP, a boiler or biomass generator on its efficiency. A kind found
    // in neither set, and not a heat pump, ends at the last message below.
    if ((pompa && g.field(QStringLiteral("COPPOMPA")).asDouble() > 0)
        || (caldaie.contains(tipo) && g.field(QStringLiteral("ETAGN")).asDouble() > 0) || senzaVerifica.contains(tipo))
        return {};
    if (pompa)
        return QStringLiteral("Impossibile proseguire, non sono è stato il COP e/o i dati in \"Calcola prestazioni "
                              "della pompa di calore\"");
    return QStringLiteral("Impossibile proseguire, non è stato effettuato il \"Calcolo rendimento di generazione\"");
}

// Works like MancantiDatiGenerali for the cooling page: an empty list lets the user go on.
QStringList ComposizioneGuidata::MancantiRaffrescamento()
{
    PostaSeInModifica(DATICOMPOSIZIONE);
    db::Table &d = DATICOMPOSIZIONE;
    QStringList righe;
    if (Intero("TIPOEMISSIONERFC") == 0)
        righe << QStringLiteral("- i \"Terminali di emissione\"");
    if (Zero(d, QStringLiteral("POTENZANOMINALE_RFC")))
        righe << QStringLiteral("- la \"Potenza termica nominale\"");
    const char *const carichi[] = {"100%", "75%", "50%", "25%"};
    for (int i = 1; i <= 4; ++i)
        if (Zero(d, QStringLiteral("EER%1_RFC").arg(i)))
            righe << QStringLiteral("- ERR al \"%1\"").arg(QLatin1String(carichi[i - 1]));
    // Type 1, the starting value, needs no number of floors; the types above it do.
    if (Intero("TIPOQLDWRFC") > 1 && Intero("NUMEROPIANIQLDW") == 0)
        righe << QStringLiteral("- il \"Numero di piani serviti dalla rete\"");
    return righe;
}

// Refuses an electric heat pump marked as an absorption one, which is code 2 of the pump type. It
// looks at the current generator and returns an empty text when the pair is allowed.
QString ComposizioneGuidata::ErrorePrestazioniPompa()
{
    db::Table &g = GENERATORECOMPOSIZIONE;
    PostaSeInModifica(g);
    // The search text stops before the last letter, so it matches the fuel name whether it ends in
    // an accented letter or in a plain one with an apostrophe.
    if (g.field(QStringLiteral("COMBUSTIBILE")).asString().toUpper().contains(QLatin1String("ELETTRICIT"))
        && g.field(QStringLiteral("PDC_TIPOLOGIAPOMPA")).asString() == QLatin1String("2"))
        return QStringLiteral("Per Pompe di Calore a motore elettrico non è possibile selezionare \"Tipologia pompa ad "
                              "assorbimento\"");
    return {};
}

bool ComposizioneGuidata::CombustibileRaffrescamento() { return Intero("VETTOREENERGETICO_RFC") == 2; }

// Stores a percentage as a fraction, so 92 becomes 0.92. A result of zero or less is ignored and
// the efficiency already in the row stays, as it does when there is no generator.
void ComposizioneGuidata::ImpostaRendimentoGenerazione(double percento)
{
    db::Table &g = GENERATORECOMPOSIZIONE;
    if (percento <= 0 || g.isEmpty())
        return;
    if (!g.editing())
        g.edit();
    g.field(QStringLiteral("ETAGN")).setDouble(percento / 100.0);
    g.post();
}

QString ComposizioneGuidata::TitoloGeneratore()
{
    return QStringLiteral("Generatore n° %1").arg(GENERATORECOMPOSIZIONE.field(kOrdine).asInteger());
}

// Brings the zone tables up to the counters when the first page is left. Surplus heated zones are
// kept: with three rows and a counter of 2 the third stays with its data, is passed over by the
// later walks, and counts again once the counter returns to 3.
void ComposizioneGuidata::PreparaZone()
{
    db::Table &z = ZONECOMPOSIZIONE;
    // The count is read again after each addition, so one row and a counter of 3 add the zones
    // numbered 2 and 3.
    for (int n = z.recordCount(); n < Intero("NUMZONE"); n = z.recordCount())
        AggiungiZonaComposizione(n + 1);
    z.first();
    db::Table &nn = ZONENNRSCCOMPOSIZIONE;
    const int nonServite = Intero("NUMZONENNRSC");
    if (nonServite < 1) {
        // Each removal starts over from the first row until the table is empty. Unlike surplus
        // heated zones, the zones not served are really deleted when their counter is 0.
        for (nn.first(); !nn.isEmpty(); nn.first())
            nn.remove();
    } else {
        for (int n = nn.recordCount(); n < nonServite; n = nn.recordCount())
            AggiungiZonaNonServitaComposizione(n + 1);
        nn.first();
    }
}

// Creates the first generator on the first visit only; on later visits the rows already filled in
// are kept and the walk starts again from the first.
Passo ComposizioneGuidata::EntraGeneratoriDaCapo()
{
    db::Table &g = GENERATORECOMPOSIZIONE;
    if (g.isEmpty())
        AggiungiGeneratoreComposizione(1);
    g.first();
    return {kPaginaGeneratore, {}};
}

// Used when coming back from a later page: starting at the last row lets Indietro step down
// through the earlier generators one by one.
Passo ComposizioneGuidata::EntraGeneratoriDallaFine()
{
    GENERATORECOMPOSIZIONE.last();
    return {kPaginaGeneratore, {}};
}

// Validates the page being left and says where to go. The same page with a text means the step was
// refused, and the text is the message to show. The same page with an empty text means that the
// page stays but its current generator has changed.
Passo ComposizioneGuidata::Avanti(int pagina)
{
    switch (pagina) {
    case kPaginaDatiGenerali: {
        const QStringList righe = MancantiDatiGenerali();
        if (!righe.isEmpty())
            return {pagina, QStringLiteral("Impossibile proseguire, non è stato specificato \r\n") + righe.join(QStringLiteral("\r\n"))};
        PreparaZone();
        return {kPaginaEdificio, {}};
    }
    case kPaginaEdificio:
        PostaSeInModifica(ZONECOMPOSIZIONE);
        PostaSeInModifica(ZONENNRSCCOMPOSIZIONE);
        ZONECOMPOSIZIONE.first();
        // Without a heating plant, the emission, distribution and generator pages have nothing to
        // ask, so the way leads straight to cooling or to the summary.
        if (Flag("IMPIANTORSCASSENTE"))
            return {Flag("IMPIANTORFC") ? kPaginaRaffrescamento : kPaginaRiepilogo, {}};
        return {kPaginaEmissione, {}};
    case kPaginaEmissione: {
        const QStringList righe = ZoneSenzaEmissione();
        if (!righe.isEmpty())
            return {pagina, QStringLiteral("Impossibile proseguire, non sono stati specificati i \"Terminale di "
                                           "erogazione\" per le seguenti zone:\r\n")
                                + righe.join(QStringLiteral("\r\n"))};
        return {kPaginaDistribuzione, {}};
    }
    case kPaginaDistribuzione: {
        const QStringList righe = MancantiDistribuzione();
        if (!righe.isEmpty())
            return {pagina, QStringLiteral("Impossibile proseguire, non è stato specificato ") + righe.join(QStringLiteral(", "))};
        return EntraGeneratoriDaCapo();
    }
    case kPaginaGeneratore: {
        const QString errore = ErroreGeneratore();
        if (!errore.isEmpty())
            return {pagina, errore};
        db::Table &g = GENERATORECOMPOSIZIONE;
        const int righe = g.recordCount();
        // A row is appended only from the last one. With a counter of 3 and a single row, this
        // step makes row 2, the next makes row 3, and at row 3 neither this test nor the one below
        // holds, so the generator page is finished.
        if (righe < Intero("NUMGENERATORI") && g.recNo() == righe) {
            AggiungiGeneratoreComposizione(righe + 1);
            return {pagina, {}};
        }
        // The next row exists already here, for instance after the user went back, so it is shown
        // again with its data.
        if (g.recNo() < Intero("NUMGENERATORI")) {
            g.next();
            return {pagina, {}};
        }
        return {Flag("IMPIANTORFC") ? kPaginaRaffrescamento : kPaginaRiepilogo, {}};
    }
    case kPaginaRaffrescamento: {
        const QStringList righe = MancantiRaffrescamento();
        if (!righe.isEmpty())
            return {pagina, QStringLiteral("Impossibile proseguire, non sono stati specificati \r\n")
                                + righe.join(QStringLiteral("\r\n"))};
        return {kPaginaRiepilogo, {}};
    }
    default: return {kPaginaRiepilogo, {}};
    }
}

// Mirrors the branches of Avanti, so a page skipped on the way forward is skipped on the way back
// as well. Nothing is validated here: an incomplete page can be left backwards, and Avanti checks
// it on the next pass.
Passo ComposizioneGuidata::Indietro(int pagina)
{
    switch (pagina) {
    case kPaginaGeneratore: {
        db::Table &g = GENERATORECOMPOSIZIONE;
        PostaSeInModifica(g);
        // From generator 3 the step leads to 2 and then to 1, all on the same page; only the first
        // one leads back to the distribution page.
        if (g.recNo() > 1) {
            g.prior();
            return {pagina, {}};
        }
        return {kPaginaDistribuzione, {}};
    }
    case kPaginaRaffrescamento:
        PostaSeInModifica(DATICOMPOSIZIONE);
        return Flag("IMPIANTORSCASSENTE") ? Passo{kPaginaEdificio, {}} : EntraGeneratoriDallaFine();
    case kPaginaRiepilogo:
        if (Flag("IMPIANTORFC"))
            return {kPaginaRaffrescamento, {}};
        return Flag("IMPIANTORSCASSENTE") ? Passo{kPaginaEdificio, {}} : EntraGeneratoriDallaFine();
    // The remaining pages go back by one number, and page 0 stays where it is.
    default: return {std::max(0, pagina - 1), {}};
    }
}

namespace {

// The change handlers of some fields of a cursor, detached for a while and attached again.
class GestoriStaccati {
public:
    GestoriStaccati(db::Table &t, const QStringList &campi) : t_(t)
    {
        for (const QString &c : campi)
            if (t.fieldIndex(c) >= 0) {
                // The handler is read before it is cleared, because the destructor needs it to
                // attach it again. Names that the table does not have are passed over.
                gestori_.append({c, t.onChange(c)});
                t.clearOnChange(c);
            }
    }
    // Runs on every way out of the scope, an exception included, so the handlers cannot stay
    // detached after a failed write.
    ~GestoriStaccati()
    {
        db::restoreOnExit([&] {
            for (const auto &[campo, gestore] : gestori_)
                t_.setOnChange(campo, gestore);
        });
    }

private:
    // Held by reference, so the table has to outlive this object.
    db::Table &t_;
    QList<QPair<QString, db::Table::FieldEvent>> gestori_;
};

// The rows of a table to write: the first `quante` by its index.
template <typename F>
void PerLePrime(db::Table &t, int quante, F &&fai)
{
    // The walk ends at the counter or at the last row, whichever comes first, and a counter of 0
    // calls nothing. The callback reads the current row, so it must not move this table's cursor.
    int i = 0;
    for (t.first(); !t.eof() && i < quante; t.next(), ++i)
        fai();
}

void ScriviDatiGenerali(Pratica &pratica, ComposizioneGuidata &c)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    {
        // Keeps the change handlers of these fields from running while the values are assigned.
        // The climate that goes with the municipality is calculated once, at the end of
        // ScriviComposizioneInPratica. The inner block makes sure that the handlers are back as
        // soon as the row is posted.
        GestoriStaccati staccati(dati, {QStringLiteral("TIPOVALUTAZIONE"), QStringLiteral("TIPOVALUTAZIONECM"),
                                        QStringLiteral("COMUNE")});
        dati.edit();
        for (const char *campo : {"COMUNE", "SIGLA", "SUPERFICIEINVOLUCRO", "VOLUMELORDO"})
            dati.field(QLatin1String(campo)).setValue(c.DATICOMPOSIZIONE.field(QLatin1String(campo)).value());
        dati.field(QStringLiteral("TIPOVALUTAZIONE")).setInteger(2);
        dati.field(QStringLiteral("TIPOVALUTAZIONECM")).setInteger(2);
        dati.post();
    }
}

// Creates the zones in the project, heated ones first and those not served after them, in one
// shared numbering: two heated zones and one not served get the orders 1, 2 and 3.
void ScriviZone(Pratica &pratica, ComposizioneGuidata &c)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    db::Table &righe = pratica.DBISAMTableIMPIANTIPERZONA;
    int ordine = 1;
    static const QSet<QString> abitazioni{QStringLiteral("E1 (1)"), QStringLiteral("E1 (2)"), QStringLiteral("E1 (3)")};
    PerLePrime(c.ZONECOMPOSIZIONE, c.Intero("NUMZONE"), [&] {
        db::Table &z = c.ZONECOMPOSIZIONE;
        // An unchanged number of tree rows is taken to mean that no zone was added. Such a row is
        // skipped without using up an order number, and the edits below cannot land on some other
        // node.
        const qint64 prima = albero.recordCount();
        AppendiZonaProgetto(pratica, z.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), false);
        if (albero.recordCount() == prima)
            return;
        // Reads the key from the current tree row, so this depends on AppendiZonaProgetto leaving
        // the cursor on the zone it added.
        const qint64 zona = albero.field(kIdUnico).asInteger();
        albero.edit();
        CopiaPerNome(z, albero);
        // Set after the copy, which has just brought over the wizard's own ORDINE; that one may
        // have gaps or repeats after removals.
        albero.field(kOrdine).setInteger(ordine);
        // The three dwelling categories keep what the new node already has; every other category
        // gets the text for other buildings.
        if (!abitazioni.contains(z.field(QStringLiteral("CATEGORIAZONA")).asString()))
            albero.field(QStringLiteral("TIPOLOGIAAPPORTI")).setString(QStringLiteral("Altri edifici (classificazione DPR 412/93)"));
        albero.post();
        // The emission data also belong in the zone's plant row, which is found through the zone's
        // key and is left alone when it does not exist.
        if (righe.active() && righe.locate(QStringLiteral("IDZONA"), zona)) {
            righe.edit();
            CopiaPerNome(z, righe, {kOrdine});
            righe.field(kOrdine).setInteger(ordine);
            righe.field(QStringLiteral("CALCOLOTERMINALI")).setBool(true);
            righe.post();
        }
        ++ordine;
    });
    PerLePrime(c.ZONENNRSCCOMPOSIZIONE, c.Intero("NUMZONENNRSC"), [&] {
        db::Table &z = c.ZONENNRSCCOMPOSIZIONE;
        const qint64 prima = albero.recordCount();
        AppendiZonaProgetto(pratica, z.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), true);
        if (albero.recordCount() == prima)
            return;
        albero.edit();
        for (const char *campo : {"DESCRIZIONEBREVE", "ZONANONRISCALDATA", "FATTOREBTRX"})
            albero.field(QLatin1String(campo)).setValue(z.field(QLatin1String(campo)).value());
        // The counter simply goes on from the heated zones, so the two kinds do not overlap.
        albero.field(kOrdine).setInteger(ordine);
        albero.field(QStringLiteral("TIPOVALUTAZIONE")).setInteger(2);
        albero.post();
        ++ordine;
    });
}

// The plant node: the first plant of the tree, else the plant row that every new document has.
qint64 VaiAImpianto(Pratica &pratica)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    // Besides returning the key, this leaves the tree on the plant node, and ScriviGeneratori
    // calls it for that effect too.
    if (albero.locate(QStringLiteral("TIPO"), 10))
        return albero.field(kIdUnico).asInteger();
    albero.locate(QStringLiteral("TIPO;IDUNICO"), {10, 2});
    return 2;
}

void ScriviImpianto(Pratica &pratica, ComposizioneGuidata &c)
{
    const bool assente = c.Flag("IMPIANTORSCASSENTE"), raffrescamento = c.Flag("IMPIANTORFC");
    // With neither heating nor cooling there is nothing to put on the plant node. Cooling alone
    // still goes on, and then only the second block below writes.
    if (assente && !raffrescamento)
        return;
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    const qint64 impianto = VaiAImpianto(pratica);
    // The edit below works on the current row, so without the plant node nothing may be written.
    if (!albero.locate(QStringLiteral("TIPO;IDUNICO"), {10, impianto}))
        return;
    db::Table &d = c.DATICOMPOSIZIONE;
    const auto copia = [&](const char *campo) { albero.field(QLatin1String(campo)).setValue(d.field(QLatin1String(campo)).value()); };
    albero.edit();
    if (!assente) {
        albero.field(QStringLiteral("METODO_ETAD")).setInteger(2);
        for (const char *campo : {"ETAD_TIPOIMPIANTO", "ETAD_TIPODISTRIBUZIONE", "ETAD_ISOLAMENTO", "ETAD_ALTEZZA",
                                  "ETAD_DELTATPROGETTO", "VELOCITAPOMPA", "ACSPRECEDENTE76", "ACSENERGIAPOMPE"})
            copia(campo);
        // Direct-expansion plants have no distribution pump.
        if (d.field(QStringLiteral("ETAD_TIPOIMPIANTO")).asString() == QLatin1String("5"))
            albero.field(QStringLiteral("ENERGIAPOMPE")).setInteger(0);
        else
            albero.field(QStringLiteral("ENERGIAPOMPE")).setValue(qRound(d.field(QStringLiteral("ENERGIAPOMPE")).asDouble()));
        // The function is handed the tree row that is being edited, so the distribution fields
        // have to be assigned before this call for the efficiency to rest on the new answers.
        albero.field(QStringLiteral("RENDIMENTODISTRIB")).setDouble(CalcolaRendimentoDistribuzioneTabellare(albero));
        albero.field(QStringLiteral("METODO_ETADW")).setInteger(2);
    }
    // Independent of the heating block, so a building may have both, and a plant for cooling only
    // is covered as well.
    if (raffrescamento) {
        albero.field(QStringLiteral("TIPOGENERAZIONERFC")).setInteger(2);
        for (const char *campo :
             {"TIPOEMISSIONERFC", "SISTEMAREGOLAZIONERFC", "TIPOREGOLAZIONERFC", "W_AUX_EMISSIONE_RFC", "TIPOMACCHINA_RFC",
              "VETTOREENERGETICO_RFC", "COMBUSTIBILERFC", "FIAMMADIRETTA_RFC", "POTENZANOMINALE_RFC", "EER1_RFC",
              "EER2_RFC", "EER3_RFC", "EER4_RFC", "RFC_ETAMM_ETA2TO7", "W_AUX_GENERAZIONE_RFC", "TIPOQLDWRFC",
              "NUMEROPIANIQLDW", "RFC_T_ACQUAIN", "RFC_T_ACQUAOUT", "RFC_ETAMM_ETA2", "RFC_ETAMM_ETA3", "RFC_ETAMM_ETA4",
              "RFC_ETAMM_ETA5", "RFC_ETAMM_ETA6", "RFC_ETAMM_ETA7", "RFC_VALVOLAPRESSOSTATICA"})
            copia(campo);
    }
    albero.post();
}

// Rows of a working map table appended to the project's, their generator key mapped; rows of
// a generator not written (and, with `riferimento`, the reference rows the new document
// already holds, generator key below 1) are left out.
void CopiaMappa(const db::DatabasePtr &progetto, db::Table &lavoro, const QHash<qint64, qint64> &chiavi)
{
    // A separate cursor on the project's table of the same name. The rows go in behind the back of
    // the project's own cursors, which is why ScriviGeneratori refreshes those afterwards.
    db::Table copia(progetto, lavoro.tableName());
    copia.open();
    for (lavoro.first(); !lavoro.eof(); lavoro.next()) {
        const qint64 chiave = lavoro.field(kIdGeneratore).asInteger();
        if (!chiavi.contains(chiave))
            continue;
        copia.append();
        // The generator key is left out of the copy and taken from the map instead: if the
        // wizard's generator 2 became number 7 in the project, its rows are stored under 7.
        CopiaPerNome(lavoro, copia, {kIdGeneratore});
        copia.field(kIdGeneratore).setInteger(chiavi.value(chiave));
        copia.post();
    }
}

// Adds the generators under the plant node, then the heat-pump rows that refer to them. The maps
// must come second, because their generator keys can be translated only once every new generator
// has its key.
void ScriviGeneratori(Pratica &pratica, ComposizioneGuidata &c)
{
    const qint64 impianto = VaiAImpianto(pratica);
    // Goes back to the plant node before each addition, as the previous one may have left the tree
    // on another row.
    const auto nodo = [&](const QString &descrizione, const QString &tipo, bool rsc, bool acs) {
        VaiAImpianto(pratica);
        AppendiNuovoGeneratore(pratica, descrizione, tipo, rsc, acs, false, impianto);
    };
    // A missing heating plant is itself written as one generator of a special kind, marked as
    // serving heating. Then each tree row of TIPO 1 is updated while the tree stands on it, since
    // the call receives no key. The return skips the photovoltaic, solar and ordinary generators.
    if (c.Flag("IMPIANTORSCASSENTE")) {
        nodo(QStringLiteral("Impianto assente"), QStringLiteral("IMPIANTO RISCALDAMENTO ASSENTE"), true, false);
        db::Table &albero = pratica.DBISAMTableEDIFICIO;
        for (albero.first(); !albero.eof(); albero.next())
            if (albero.field(QStringLiteral("TIPO")).asInteger() == 1)
                AggiornaZonaSenzaRiscaldamento(pratica);
        return;
    }
    // Photovoltaic and solar thermal systems are generator nodes too, but serve neither heating
    // nor hot water directly, and they are not counted in NUMGENERATORI.
    if (c.Flag("IMPIANTOFV"))
        nodo(QStringLiteral("Fotovoltaico"), QStringLiteral("FOTOVOLTAICO"), false, false);
    if (c.Flag("IMPIANTOST"))
        nodo(QStringLiteral("Solare termico"), QStringLiteral("SOLARE TERMICO"), false, false);
    db::Table &g = pratica.DBISAMTableGENERATORE;
    QHash<qint64, qint64> chiavi;  // the wizard's generator key -> the new GENERATORE key
    PerLePrime(c.GENERATORECOMPOSIZIONE, c.Intero("NUMGENERATORI"), [&] {
        db::Table &w = c.GENERATORECOMPOSIZIONE;
        nodo(w.field(QStringLiteral("DESCRIZIONE")).asString(), w.field(QStringLiteral("TIPOGENERATORE")).asString(),
             w.field(QStringLiteral("SERVIZIO_RSC")).asBool(), w.field(QStringLiteral("SERVIZIO_ACS")).asBool());
        // The new generator keeps the place its kind's priority gave it.
        g.edit();
        CopiaPerNome(w, g, {kOrdine});
        g.field(QStringLiteral("ACSETAGNPRODUTTORE")).setBool(false);
        g.post();
        // Recorded for each generator written, so the map rows of surplus generators find no entry
        // and are dropped by CopiaMappa.
        chiavi.insert(w.field(kIdUnico).asInteger(), g.field(kIdUnico).asInteger());
        // Comes after the post, when the fuel chosen in the wizard is already in the generator's
        // row.
        FattoriCombustibileGeneratore(pratica);
    });
    const db::DatabasePtr progetto = db::Database::openFolder(pratica.cArchivioPath);
    // The part-load table goes through the same copy. Its reference rows have no generator in the
    // key map, so only rows tied to a written generator reach the project.
    for (db::Table *t : {&c.PDCPOTENZETERMICHE, &c.PDCCOP, &c.PDCPOTENZEAUX, &c.PDCPOTENZERESIDUE, &c.PDCPROSPETTO2728})
        if (t->active())
            CopiaMappa(progetto, *t, chiavi);
    for (db::Table *t : {&pratica.DBISAMTablePDCPOTENZETERMICHE, &pratica.DBISAMTablePDCCOP,
                         &pratica.DBISAMTablePDCPOTENZEAUX, &pratica.DBISAMTablePDCPOTENZERESIDUE,
                         &pratica.DBISAMTablePDCPROSPETTO2728})
        if (t->active())
            t->refresh();
}

} // namespace

// Transfers the whole set of answers into the open project. The steps depend on each other: the
// zones must exist before the generators, because a missing heating plant updates every zone node,
// and the links need both. The event callback may be empty; otherwise it is called with false
// before the tree is changed and with true on the way out.
void ScriviComposizioneInPratica(Pratica &pratica, ComposizioneGuidata &c, const std::function<void(bool)> &agganciaEventi)
{
    // The writers move these cursors, so edits still pending are posted first and are part of what
    // gets written.
    for (db::Table *t : {&c.DATICOMPOSIZIONE, &c.ZONECOMPOSIZIONE, &c.ZONENNRSCCOMPOSIZIONE, &c.GENERATORECOMPOSIZIONE})
        PostaSeInModifica(*t);
    ScriviDatiGenerali(pratica, c);
    if (agganciaEventi)
        agganciaEventi(false);
    // Attaches the events again from a destructor, so that this happens after an exception as
    // well. Locals are destroyed in reverse order: the tree's controls are enabled first, and the
    // events come back after that.
    struct Riaggancia {
        const std::function<void(bool)> &f;
        ~Riaggancia()
        {
            db::restoreOnExit([&] {
                if (f)
                    f(true);
            });
        }
    } riaggancia{agganciaEventi};
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    // Many rows are added and visited below, and the connected controls are not to follow each
    // step.
    albero.disableControls();
    struct Riabilita {
        db::Table &t;
        ~Riabilita() { db::restoreOnExit([&] { t.enableControls(); }); }
    } riabilita{albero};
    ScriviZone(pratica, c);
    ScriviImpianto(pratica, c);
    ScriviGeneratori(pratica, c);
    // The zones were made before the generators: their plant rows take the plant's services
    // now, and every generator serves every heated zone.
    AggiornaServiziImpiantiPerZona(pratica.cArchivioPath);
    // The services were updated through the project's folder, not through this cursor, so it has
    // to read its rows again.
    if (pratica.DBISAMTableIMPIANTIPERZONA.active())
        pratica.DBISAMTableIMPIANTIPERZONA.refresh();
    AssociaGeneratoriZone(pratica, false);
    // Both cursors are brought to a defined row, as the writers leave them wherever their last
    // step ended.
    albero.first();
    pratica.DBISAMTableGENERATORE.first();
    // The climate of the municipality chosen, as a change of the municipality gives it.
    CalcolaDatiClimaticiComune(pratica, QStringLiteral("COMUNE"));
}
