/*
 * Copies elements, rooms and zones of a project into tables of the in-memory database and pastes
 * them from there into a project. A copy first rebuilds those tables, then goes down from zone to
 * room to element to structure; a paste goes the same way, but adds structures after the elements.
 * Each copied zone or room is read back for its key in the table it landed in, and that key is
 * written into what belongs to it. The tables present also tell what was copied: EDIFICIO exists
 * only after copying a room or a zone.
 */
#include "project/items/appunti.h"

#include <optional>
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"
#include "project/items/righe_collegate.h"
#include "project/schema/edificio.h"
#include "project/schema/elementi.h"
#include "project/schema/impianti.h"

namespace {

const QString kMemoria = QStringLiteral("MEMORY");
const QString kIdUnico = QStringLiteral("IDUNICO");
const QString kIdVano = QStringLiteral("IDVANO");
const QString kCodice = QStringLiteral("CODICE");

// One flag for the whole process, returned by reference so that the same function reads and sets
// it. NuoviAppunti sets it and AppuntiSuperatiDaTesto clears it.
bool &UltimaCopia()
{
    static bool voci = false;
    return voci;
}

void NuoviAppunti(bool conVoci)
{
    // Old tables go before new ones are made, so a copy replaces the previous one entirely.
    // Without this, an EDIFICIO left from a room copy would still be there after copying single
    // elements.
    SvuotaAppuntiMemoria();
    UltimaCopia() = true;
    schema::CreaTabellaELEMENTI(kMemoria, true);
    schema::CreaTabellaSTRUTTURE(kMemoria, true, true);
    schema::CreaTabellaSTRUTTURE(kMemoria, false, true);
    schema::CreaTabellaSTRATISTRUTTURE(kMemoria, true, true);
    schema::CreaTabellaSTRATISTRUTTURE(kMemoria, false, true);
    schema::CreaTabellaINFISSI(kMemoria, true);
    schema::CreaTabellaPONTITERMICI(kMemoria, true);
    // Rows created along with EDIFICIO could pass for copied ones in AppuntiConTipo and the paste
    // functions, which search it by TIPO; hence it is emptied.
    if (conVoci) {
        schema::CreaTabellaEDIFICIO(kMemoria);
        db::Database::memory()->emptyTable(QStringLiteral("EDIFICIO"));  // no initial nodes
        schema::CreaTabellaILLUMINAZIONE(kMemoria);
    }
}

db::DatabasePtr Cartella(const Pratica &pratica) { return db::Database::openFolder(pratica.cArchivioPath); }

// One structure of the kind and its layers, unless the clipboard holds the code.
void CopiaStrutturaInAppunti(int tipo, const QString &codice, db::Database &progetto)
{
    const QString tabella = TabellaStrutture(tipo);
    if (tabella.isEmpty())
        return;
    db::Table appunti(db::Database::memory(), tabella);
    appunti.open();
    // Several elements can share a structure: two walls with the code "M1" leave a single "M1" row
    // here, and the second call stops at this point.
    if (appunti.locate(kCodice, codice))
        return;
    db::Table origine(progetto.shared_from_this(), tabella);
    origine.open();
    if (!origine.locate(kCodice, codice))
        return;  // a code the project lacks is skipped
    CopiaCampiRecord(origine, appunti, true);
    // Only kinds 3 and 4 have layers, kept in a table named STRATI followed by the name of the
    // structure table.
    if (tipo != 3 && tipo != 4)
        return;
    const QString strati = QStringLiteral("STRATI") + tabella;
    db::Table stratiOrigine(progetto.shared_from_this(), strati);
    stratiOrigine.open();
    db::Table stratiAppunti(db::Database::memory(), strati);
    stratiAppunti.open();
    for (qint64 s : ChiaviCollegate(progetto, strati, QStringLiteral("IDUNICOSTRUTTURA"), origine.field(kIdUnico).asInteger()))
        if (stratiOrigine.locate(kIdUnico, s))
            CopiaCampiRecord(stratiOrigine, stratiAppunti, true);
}

// A vanoAppunti of 0 or more is the room's key in the clipboard and replaces the project's IDVANO;
// -1 leaves the project's value, which is enough for loose elements because the paste overwrites
// it. Both tables must be open, with elementi on the row to copy.
void CopiaElemento(db::Table &elementi, db::Table &appunti, db::Database &progetto, qint64 vanoAppunti)
{
    CopiaCampiRecord(elementi, appunti, true);
    if (vanoAppunti >= 0) {
        appunti.edit();
        appunti.field(kIdVano).setInteger(vanoAppunti);
        appunti.post();
    }
    CopiaStrutturaInAppunti(int(elementi.field(QStringLiteral("TIPO")).asInteger()),
                            elementi.field(QStringLiteral("CODICESTRUTTURA")).asString(), progetto);
}

// The room of the project (key) into the clipboard, under the clipboard parent (or its own).
void CopiaVano(db::Database &progetto, qint64 vano, qint64 padreAppunti)
{
    db::Table voci(progetto.shared_from_this(), QStringLiteral("EDIFICIO"));
    voci.open();
    // A key the project no longer has adds nothing, and the other rooms of the zone are still
    // copied.
    if (!voci.locate(kIdUnico, vano))
        return;
    db::Table appunti(db::Database::memory(), QStringLiteral("EDIFICIO"));
    appunti.open();
    CopiaCampiRecord(voci, appunti, true);
    // Taken from the clipboard row, not the project's: the lighting and elements below are tied to
    // this key, and IncollaVaniIn later looks them up by it.
    const qint64 chiaveAppunti = appunti.field(kIdUnico).asInteger();
    // With -1 the row keeps the project's PADRE, which the paste replaces with the target zone.
    if (padreAppunti >= 0) {
        appunti.edit();
        appunti.field(QStringLiteral("PADRE")).setInteger(padreAppunti);
        appunti.post();
    }
    db::Table luce(progetto.shared_from_this(), QStringLiteral("ILLUMINAZIONE"));
    luce.open();
    // Lighting is optional; a room without such a row is copied without one.
    if (luce.locate(kIdVano, vano)) {
        db::Table luceAppunti(db::Database::memory(), QStringLiteral("ILLUMINAZIONE"));
        luceAppunti.open();
        CopiaCampiRecord(luce, luceAppunti, true);
        luceAppunti.edit();
        luceAppunti.field(kIdVano).setInteger(chiaveAppunti);
        luceAppunti.post();
    }
    db::Table elementi(progetto.shared_from_this(), QStringLiteral("ELEMENTI"));
    elementi.open();
    db::Table elementiAppunti(db::Database::memory(), QStringLiteral("ELEMENTI"));
    elementiAppunti.open();
    for (qint64 e : ChiaviCollegate(progetto, QStringLiteral("ELEMENTI"), kIdVano, vano))
        if (elementi.locate(kIdUnico, e))
            CopiaElemento(elementi, elementiAppunti, progetto, chiaveAppunti);
}

bool AppuntiConTipo(int tipo)
{
    // The table is missing when nothing or only elements were copied, so its existence is tested
    // before it is opened.
    db::DatabasePtr m = db::Database::memory();
    if (!m->tableExists(QStringLiteral("EDIFICIO")))
        return false;
    db::Table t(m, QStringLiteral("EDIFICIO"));
    t.open();
    return t.locate(QStringLiteral("TIPO"), tipo);
}

void IncollaStruttureIn(db::Database &progetto, int tipo)
{
    const QString tabella = TabellaStrutture(tipo);
    db::DatabasePtr m = db::Database::memory();
    if (tabella.isEmpty() || !m->tableExists(tabella))
        return;
    db::Table appunti(m, tabella);
    appunti.open();
    db::Table destinazione(progetto.shared_from_this(), tabella);
    destinazione.open();
    // Clipboard key and target key of each structure added here. One skipped because the target
    // has its code gets no pair, so its layers are not added a second time.
    std::vector<std::pair<qint64, qint64>> coppie;
    for (appunti.first(); !appunti.eof(); appunti.next()) {
        const QString codice = appunti.field(kCodice).asString();
        if (destinazione.lookup(kCodice, codice, kIdUnico))
            continue;  // the target's own structure of that code serves the pasted elements
        CopiaCampiRecord(appunti, destinazione, true);
        coppie.emplace_back(appunti.field(kIdUnico).asInteger(), destinazione.field(kIdUnico).asInteger());
    }
    const QString strati = QStringLiteral("STRATI") + tabella;
    if ((tipo != 3 && tipo != 4) || coppie.empty() || !m->tableExists(strati))
        return;
    db::Table stratiAppunti(m, strati);
    stratiAppunti.open();
    db::Table stratiDestinazione(progetto.shared_from_this(), strati);
    stratiDestinazione.open();
    // The copied layer still carries the structure key it had in the clipboard, so it is edited at
    // once to point at the structure just added.
    for (const auto &[vecchia, nuova] : coppie)
        for (qint64 s : ChiaviCollegate(*m, strati, QStringLiteral("IDUNICOSTRUTTURA"), vecchia))
            if (stratiAppunti.locate(kIdUnico, s)) {
                CopiaCampiRecord(stratiAppunti, stratiDestinazione, true);
                stratiDestinazione.edit();
                stratiDestinazione.field(QStringLiteral("IDUNICOSTRUTTURA")).setInteger(nuova);
                stratiDestinazione.post();
            }
}

bool IncollaElementiIn(db::Database &progetto, qint64 vano, qint64 vanoAppunti)
{
    db::DatabasePtr m = db::Database::memory();
    if (!m->tableExists(QStringLiteral("ELEMENTI")))
        return false;
    db::Table appunti(m, QStringLiteral("ELEMENTI"));
    // Restricts the paste to one clipboard room, for example "IDVANO = 12". A negative vanoAppunti
    // sets no filter, and every element in the clipboard goes into the target room.
    if (vanoAppunti >= 0) {
        appunti.setFilter(QStringLiteral("IDVANO = %1").arg(vanoAppunti));
        appunti.setFiltered(true);
    }
    appunti.open();
    db::Table elementi(progetto.shared_from_this(), QStringLiteral("ELEMENTI"));
    elementi.open();
    for (appunti.first(); !appunti.eof(); appunti.next()) {
        CopiaCampiRecord(appunti, elementi, true);
        elementi.edit();
        elementi.field(kIdVano).setInteger(vano);
        // The copied ORDINE belonged to another list; the row's own new key gives each pasted
        // element a value of its own.
        elementi.field(QStringLiteral("ORDINE")).setInteger(elementi.field(kIdUnico).asInteger());
        elementi.post();
    }
    // This runs over all structures in the clipboard, not just those of the pasted elements. When
    // several rooms are pasted, the first call adds them and later calls find their codes already
    // in the target.
    for (int tipo : {3, 4, 5, 6})
        IncollaStruttureIn(progetto, tipo);
    // True says that the clipboard had an element table, even if no row matched the filter.
    return true;
}

bool IncollaVaniIn(db::Database &progetto, qint64 zona)
{
    db::DatabasePtr m = db::Database::memory();
    if (!m->tableExists(QStringLiteral("EDIFICIO")))
        return false;
    db::Table vani(m, QStringLiteral("EDIFICIO"));
    // Rooms are the rows with TIPO 2; a zone row (TIPO 1) copied along with them is passed over
    // here and handled by IncollaZona.
    vani.setFilter(QStringLiteral("TIPO = 2"));
    vani.setFiltered(true);
    vani.open();
    // Stays empty when the clipboard has no lighting table; rooms are then pasted without
    // lighting.
    std::optional<db::Table> luceAppunti;
    if (m->tableExists(QStringLiteral("ILLUMINAZIONE"))) {
        luceAppunti.emplace(m, QStringLiteral("ILLUMINAZIONE"));
        luceAppunti->open();
    }
    db::Table voci(progetto.shared_from_this(), QStringLiteral("EDIFICIO"));
    voci.open();
    db::Table luce(progetto.shared_from_this(), QStringLiteral("ILLUMINAZIONE"));
    luce.open();
    for (vani.first(); !vani.eof(); vani.next()) {
        // Two keys are in play for each room: this one finds its lighting and elements in the
        // clipboard, while nuovo is written into their pasted rows.
        const qint64 chiaveAppunti = vani.field(kIdUnico).asInteger();
        CopiaCampiRecord(vani, voci, true);
        voci.edit();
        voci.field(QStringLiteral("PADRE")).setInteger(zona);
        voci.field(QStringLiteral("ORDINE")).setInteger(voci.field(kIdUnico).asInteger());
        voci.post();
        const qint64 nuovo = voci.field(kIdUnico).asInteger();
        if (luceAppunti && luceAppunti->locate(kIdVano, chiaveAppunti)) {
            CopiaCampiRecord(*luceAppunti, luce, true);
            luce.edit();
            luce.field(kIdVano).setInteger(nuovo);
            // The maintenance factor is not carried over: whatever the copied row held becomes
            // 1.0.
            luce.field(QStringLiteral("FATTOREMANUTENZIONE")).setDouble(1.0);
            luce.post();
        }
        IncollaElementiIn(progetto, nuovo, chiaveAppunti);
    }
    return true;
}

} // namespace

void SvuotaAppuntiMemoria()
{
    // Includes EDIFICIO and ILLUMINAZIONE, which a copy of single elements does not create again.
    for (const char *tabella : {"ELEMENTI", "STRUTTUREV", "STRUTTUREH", "STRATISTRUTTUREV", "STRATISTRUTTUREH",
                                "INFISSI", "PONTITERMICI", "EDIFICIO", "ILLUMINAZIONE"})
        CancellaTabellaMemoria(QLatin1String(tabella));
}

void CopiaElementiInAppunti(Pratica &pratica, const std::vector<qint64> &elementi)
{
    // Pending edits are posted first, because the rows are then read through tables opened anew on
    // the project folder.
    PostaTabelleAperte(pratica.Proprietario, false);
    NuoviAppunti(false);
    db::DatabasePtr progetto = Cartella(pratica);
    db::Table origine(progetto, QStringLiteral("ELEMENTI"));
    origine.open();
    db::Table appunti(db::Database::memory(), QStringLiteral("ELEMENTI"));
    appunti.open();
    // Keys no longer in the project are skipped. The elements keep the order of the list given.
    for (qint64 e : elementi)
        if (origine.locate(kIdUnico, e))
            CopiaElemento(origine, appunti, *progetto, -1);
}

void CopiaVanoInAppunti(Pratica &pratica)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    // Leaving before NuoviAppunti keeps the earlier clipboard when there is no row to copy.
    if (!albero.active() || albero.isEmpty())
        return;
    PostaTabelleAperte(pratica.Proprietario, false);
    NuoviAppunti(true);
    // The current row of the tree is taken as the room without a check of its TIPO, so the caller
    // must have the tree on a room.
    CopiaVano(*Cartella(pratica), albero.field(kIdUnico).asInteger(), -1);
}

void CopiaZonaInAppunti(Pratica &pratica)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    if (!albero.active() || albero.isEmpty())
        return;
    PostaTabelleAperte(pratica.Proprietario, false);
    NuoviAppunti(true);
    db::DatabasePtr progetto = Cartella(pratica);
    const qint64 zona = albero.field(kIdUnico).asInteger();
    db::Table appunti(db::Database::memory(), QStringLiteral("EDIFICIO"));
    appunti.open();
    // The zone goes in before its rooms because they need its clipboard key as their PADRE.
    CopiaCampiRecord(albero, appunti, true);
    const qint64 zonaAppunti = appunti.field(kIdUnico).asInteger();
    for (qint64 vano : ChiaviCollegate(*progetto, QStringLiteral("EDIFICIO"), QStringLiteral("PADRE"), zona))
        CopiaVano(*progetto, vano, zonaAppunti);
}

bool AppuntiConZona() { return AppuntiConTipo(1); }
// Also true after copying a zone that has rooms, so those rooms can be pasted on their own into
// another zone with IncollaVani.
bool AppuntiConVani() { return AppuntiConTipo(2); }

bool AppuntiConElementi()
{
    const db::DatabasePtr memoria = db::Database::memory();
    if (!memoria->tableExists(QStringLiteral("ELEMENTI")))
        return false;
    db::Table elementi(memoria, QStringLiteral("ELEMENTI"));
    elementi.open();
    // An existing table is not enough: every copy creates ELEMENTI, even for a room without
    // elements.
    return !elementi.isEmpty();
}

// Only the flag changes; the copied rows stay in memory and can still be pasted.
void AppuntiSuperatiDaTesto() { UltimaCopia() = false; }
bool AppuntiUltimaCopia() { return UltimaCopia(); }

bool IncollaElementi(Pratica &pratica, qint64 vano, qint64 vanoAppunti)
{
    // Stays false when the clipboard has no element table. The same vanoAppunti rule as in
    // IncollaElementiIn applies: negative pastes everything.
    bool fatto = false;
    InTransazione(pratica, [&] { fatto = IncollaElementiIn(*Cartella(pratica), vano, vanoAppunti); });
    return fatto;
}

void IncollaStrutture(Pratica &pratica, int tipo)
{
    InTransazione(pratica, [&] { IncollaStruttureIn(*Cartella(pratica), tipo); });
}

bool IncollaVani(Pratica &pratica, qint64 zona)
{
    bool fatto = false;
    InTransazione(pratica, [&] { fatto = IncollaVaniIn(*Cartella(pratica), zona); });
    return fatto;
}

bool IncollaZona(Pratica &pratica)
{
    db::DatabasePtr m = db::Database::memory();
    if (!m->tableExists(QStringLiteral("EDIFICIO")))
        return false;
    db::Table appunti(m, QStringLiteral("EDIFICIO"));
    appunti.open();
    // A clipboard holding a single room has EDIFICIO but no row with TIPO 1, so it is refused
    // before any transaction starts.
    if (!appunti.locate(QStringLiteral("TIPO"), 1))
        return false;
    bool fatto = false;
    InTransazione(pratica, [&] {
        db::DatabasePtr progetto = Cartella(pratica);
        db::Table voci(progetto, QStringLiteral("EDIFICIO"));
        voci.open();
        // TIPO 0 is the building, the parent of every zone pasted here. A project without it gets
        // no rows and the result stays false.
        if (!voci.locate(QStringLiteral("TIPO"), 0))
            return;
        const qint64 edificio = voci.field(kIdUnico).asInteger();
        CopiaCampiRecord(appunti, voci, true);
        voci.edit();
        // The copied PADRE is a key from the source project, so it is replaced by this project's
        // building before the row is used.
        voci.field(QStringLiteral("PADRE")).setInteger(edificio);
        voci.field(QStringLiteral("ORDINE")).setInteger(voci.field(kIdUnico).asInteger());
        voci.post();
        // Posting gave the zone its place in the target, so its key can now serve as PADRE for the
        // rooms, which bring their lighting, elements and structures with them.
        fatto = IncollaVaniIn(*progetto, voci.field(kIdUnico).asInteger());
    });
    return fatto;
}
