/*
 * Keeps the generators, their nodes in the building tree and the rows that tie plants and
 * generators to zones in step with each other. Some routines work on the document's own tables and
 * suspend controls or restore the position; others open a private table on the working folder,
 * which searches and writes without moving the document's cursor, and then refresh the document's
 * table to show the result. The two description routines copy in opposite directions between
 * generator and node. AssociaGeneratoreAlleZone replaces the links that ZoneDelGeneratore lists.
 */
#include "shell/project_window/pages/impianti_zona.h"

#include "common/physics/cursori.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"
#include "project/items/generatori_zone.h"
#include "project/document/pratica.h"

namespace {

const QString kIdUnico = QStringLiteral("IDUNICO");

} // namespace

// True means that the current zone has a row for the absent-heating plant, whether or not its
// emission had to be changed.
bool AggiornaZonaSenzaRiscaldamento(Pratica &pratica)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    db::Table &generatori = pratica.DBISAMTableGENERATORE;
    db::Table &righe = pratica.DBISAMTableIMPIANTIPERZONA;
    if (!albero.active() || albero.isEmpty() || !generatori.active() || !righe.active())
        return false;
    // The filter and first() below move the cursor, so a pending edit is posted before they can
    // take it off its row.
    PostaSeInModifica(generatori);
    // Declared before the filter guard and so destroyed after it: the filter comes off while the
    // controls are still suspended.
    ControlliSospesi sospesi(generatori);
    struct SenzaFiltro {
        db::Table &g;
        ~SenzaFiltro() { db::restoreOnExit([&] { g.setFiltered(false); }); }
    } senzaFiltro{generatori};
    generatori.setFilter(QStringLiteral("TIPOGENERATORE='IMPIANTO RISCALDAMENTO ASSENTE'"));
    generatori.setFiltered(true);
    generatori.first();
    if (generatori.isEmpty())
        return false;
    const qint64 zona = albero.field(kIdUnico).asInteger();
    const qint64 impianto = generatori.field(QStringLiteral("IDIMPIANTO")).asInteger();
    // The locate below moves the cursor of the zone's plant rows; this brings it back on the way
    // out.
    PosizioneRipristinata posizione(righe);
    if (!righe.locate(QStringLiteral("IDZONA;IDIMPIANTO"), {zona, impianto}))
        return false;
    const int emissione = albero.field(QStringLiteral("CATEGORIAZONA")).asString() == QLatin1String("E8") ? 16 : 1;
    // A row that already has the right value is not written: in an E8 zone 16 stays untouched,
    // while 1 becomes 16.
    if (righe.field(QStringLiteral("TIPOEMISSIONE")).asInteger() != emissione) {
        // The emission's own handler would recalculate for a value the user did not choose.
        const auto gestore = righe.onChange(QStringLiteral("TIPOEMISSIONE"));
        // The handler was copied first, because after this the table no longer has it. The guard
        // below hooks it up again at the end of the block, after the post, and also if the edit
        // throws.
        righe.clearOnChange(QStringLiteral("TIPOEMISSIONE"));
        struct Riaggancia {
            db::Table &t;
            db::Table::FieldEvent g;
            ~Riaggancia() { db::restoreOnExit([&] { t.setOnChange(QStringLiteral("TIPOEMISSIONE"), g); }); }
        } riaggancia{righe, gestore};
        righe.edit();
        righe.field(QStringLiteral("TIPOEMISSIONE")).setInteger(emissione);
        righe.post();
    }
    return true;
}

// One row that names the key as its PADRE is enough. The private table leaves the tree's cursor
// where it is.
bool HaVociFiglie(const QString &cartellaLavoro, qint64 chiave)
{
    db::Table edificio(db::Database::openFolder(cartellaLavoro), QStringLiteral("EDIFICIO"));
    edificio.open();
    return edificio.locate(QStringLiteral("PADRE"), chiave);
}

void CambiaDescrizioneGeneratore(Pratica &pratica)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    // A node of TIPO 11 stands for a generator and names it in IDGENERATORE; a change to another
    // kind of node has nothing to pass on.
    if (!albero.active() || albero.isEmpty() || albero.field(QStringLiteral("TIPO")).asInteger() != 11)
        return;
    // A pending edit of the generator goes first, or it would write the old description back.
    if (pratica.DBISAMTableGENERATORE.active())
        PostaSeInModifica(pratica.DBISAMTableGENERATORE);
    db::Table generatori(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("GENERATORE"));
    generatori.open();
    if (!generatori.locate(kIdUnico, albero.field(QStringLiteral("IDGENERATORE")).asInteger()))
        return;
    generatori.edit();
    generatori.field(QStringLiteral("DESCRIZIONE")).setValue(albero.field(QStringLiteral("DESCRIZIONEBREVE")).value());
    generatori.post();
    // The new description went in through the private table, so the document's own has to read its
    // rows again.
    if (pratica.DBISAMTableGENERATORE.active())
        pratica.DBISAMTableGENERATORE.refresh();
}

void CambiaDescrizioneNodoGeneratore(Pratica &pratica)
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    // A generator still being inserted is not stored yet, so no node is renamed for it.
    if (!g.active() || g.isEmpty() || g.state() == db::State::Insert)
        return;
    const QVariant descrizione = g.field(QStringLiteral("DESCRIZIONE")).value();
    db::Table nodi(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    nodi.setFilter(QStringLiteral("TIPO = 11"));
    nodi.setFiltered(true);
    nodi.open();
    // The node's text is compared with the first 40 characters: if it holds those of a
    // 60-character description it counts as up to date. Compared whole, the two would differ at
    // each call and the node would be written again.
    if (!nodi.locate(QStringLiteral("IDGENERATORE"), g.field(kIdUnico).asInteger())
        || nodi.field(QStringLiteral("DESCRIZIONEBREVE")).asString() == descrizione.toString().left(40))
        return;
    // The tree may have an edit pending on this same node; it is posted first, so that it cannot
    // overwrite the new description later.
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    if (albero.active())
        PostaSeInModifica(albero);
    nodi.edit();
    nodi.field(QStringLiteral("DESCRIZIONEBREVE")).setValue(descrizione);
    nodi.post();
    if (albero.active())
        albero.refresh();
}

void AggiornaElenchiZona(Pratica &pratica)
{
    const QString &cartella = pratica.cArchivioPath;
    db::Table &legami = pratica.DBISAMTableGENERATORIPERZONA;
    // The loop moves the cursor and writes rows, so it is skipped while other code holds the
    // controls disabled. The test must come before ControlliSospesi, which suspends them itself.
    if (legami.active() && !legami.controlsDisabled()) {
        db::Table generatori(db::Database::openFolder(cartella), QStringLiteral("GENERATORE"));
        generatori.open();
        ControlliSospesi sospesi(legami);
        for (legami.first(); !legami.eof(); legami.next()) {
            // A link whose generator is not found keeps the texts it has.
            if (!generatori.locate(kIdUnico, legami.field(QStringLiteral("IDGENERATORE")).asInteger()))
                continue;
            legami.edit();
            legami.field(QStringLiteral("LOOKDESCRIZIONE")).setValue(generatori.field(QStringLiteral("DESCRIZIONE")).value());
            legami.field(QStringLiteral("LOOKTIPOGENERATORE"))
                .setValue(generatori.field(QStringLiteral("TIPOGENERATORE")).value());
            legami.post();
        }
        // The links end on their first row; the plant rows below go back to the row they were on.
        legami.first();
    }
    db::Table &righe = pratica.DBISAMTableIMPIANTIPERZONA;
    if (!righe.active() || righe.controlsDisabled())
        return;
    ControlliSospesi sospesi(righe);
    PosizioneRipristinata posizione(righe);
    const char *campi[] = {"RSC", "ACS", "RFC", "VEN"};
    for (righe.first(); !righe.eof(); righe.next()) {
        const qint64 impianto = righe.field(QStringLiteral("IDIMPIANTO")).asInteger();
        // The description starts from the row's present text, which stays if the call does not set
        // it; the other two start empty.
        QString descrizione = righe.field(QStringLiteral("LOOKDESCRIZIONE")).asString(), elenco, servizi;
        LeggiDatiImpianto(cartella, impianto, 1, descrizione);
        LeggiDatiImpianto(cartella, impianto, 2, elenco);
        LeggiDatiImpianto(cartella, impianto, 3, servizi);
        righe.edit();
        righe.field(QStringLiteral("LOOKDESCRIZIONE")).setString(descrizione);
        righe.field(QStringLiteral("LOOKGENERATORI")).setString(elenco);
        // One character for each service, in the order of campi: "1010" sets RSC and RFC and
        // clears ACS and VEN. Past the end of a short string mid gives an empty text, so the
        // service is cleared.
        for (int i = 0; i < 4; ++i)
            righe.field(QLatin1String(campi[i])).setBool(servizi.mid(i, 1) == QLatin1String("1"));
        righe.post();
    }
}

// The zone keys are returned as text, the form AssociaGeneratoreAlleZone takes; without a current
// generator the list is empty.
QStringList ZoneDelGeneratore(Pratica &pratica)
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    QStringList zone;
    if (!g.active() || g.isEmpty())
        return zone;
    db::Table legami(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("GENERATORIPERZONA"));
    legami.setFilter(QStringLiteral("IDGENERATORE=") + QString::number(g.field(kIdUnico).asInteger()));
    legami.setFiltered(true);
    legami.open();
    for (legami.first(); !legami.eof(); legami.next())
        zone << QString::number(legami.field(QStringLiteral("IDZONA")).asInteger());
    return zone;
}

// The list given is the whole new set, not an addition: an empty one leaves the generator without
// zones.
void AssociaGeneratoreAlleZone(Pratica &pratica, const QStringList &zone)
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (!g.active() || g.isEmpty())
        return;
    // The services and the priority copied into the links are read after this post, so they are
    // the stored ones.
    PostaSeInModifica(g);
    const qint64 generatore = g.field(kIdUnico).asInteger();
    const bool rsc = g.field(QStringLiteral("SERVIZIO_RSC")).asBool(), acs = g.field(QStringLiteral("SERVIZIO_ACS")).asBool(),
               rfc = g.field(QStringLiteral("SERVIZIO_RFC")).asBool();
    const QVariant priorita = g.field(QStringLiteral("PRIORITA")).value();
    db::Table legami(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("GENERATORIPERZONA"));
    legami.setFilter(QStringLiteral("IDGENERATORE=") + QString::number(generatore));
    legami.setFiltered(true);
    legami.open();
    // The filter on IDGENERATORE limits the deletion to this generator's links; without it the
    // loop would empty the table. It starts from the first row each time because the set shrinks
    // under the cursor.
    while (!legami.isEmpty()) {
        legami.first();
        legami.remove();
    }
    // Generator 7 with zones "3" and "5" gets two rows, (7, 3) and (7, 5), with the same order and
    // services.
    for (const QString &zona : zone) {
        legami.append();
        legami.field(QStringLiteral("IDGENERATORE")).setInteger(generatore);
        legami.field(QStringLiteral("IDZONA")).setInteger(zona.toLongLong());
        legami.field(QStringLiteral("ORDINE")).setValue(priorita);
        legami.field(QStringLiteral("RSC")).setBool(rsc);
        legami.field(QStringLiteral("ACS")).setBool(acs);
        legami.field(QStringLiteral("RFC")).setBool(rfc);
        legami.post();
    }
    // The links were rewritten through a private table, so the open views in the document must
    // read them again.
    for (db::Table *vista : {&pratica.DBISAMTableGENERATORIPERZONA, &pratica.DBISAMTableGPZ_FV_MILLESIMI})
        if (vista->active())
            vista->refresh();
}
