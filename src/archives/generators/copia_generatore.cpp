/*
 * Copies an archive generator, with its linked rows, over an existing one, then gives it its place
 * and its primary-energy factors. CopiaGeneratoreInComposizione writes through the cursors it is
 * given, while CopiaGeneratoreInPratica opens the project's tables afresh inside a transaction and
 * also copies cogeneration units and their curves. Both share the same row and map helpers. The
 * current row of the project's GENERATORE cursor says which generator is meant, so functions that
 * may move that cursor note its IDUNICO first and go back to it.
 */
#include "archives/generators/copia_generatore.h"

#include "archives/generators/archivio_generatori.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "common/messages.h"
#include "common/physics/cursori.h"
#include "common/physics/generatori.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "project/items/nuove_voci.h"
#include "project/document/pratica.h"
#include "project/items/righe_collegate.h"

#include <QDate>
#include <QSet>

namespace {

const QString kIdUnicoCopia = QStringLiteral("IDUNICO");
const QString kIdGeneratoreCopia = QStringLiteral("IDGENERATORE");

// The copy rule: every field of the source that the target has, except the target's
// auto-increment fields and those the operation sets itself; empty values too.
void CopiaRigaGeneratore(db::Table &origine, db::Table &destinazione, const QSet<QString> &esclusi)
{
    // The target must already be in edit or append, and the caller posts it. Fields are matched by
    // name, so the two tables may differ in structure; a source field unknown to the target is
    // skipped.
    for (const db::FieldDef &def : origine.fieldDefs()) {
        const int i = destinazione.fieldIndex(def.name);
        // Names are compared in upper case, so the excluded set must hold upper-case names.
        // Skipping auto-increment fields lets the target keep or receive its own key.
        if (i < 0 || esclusi.contains(def.name.toUpper())
            || destinazione.fieldDefs()[size_t(i)].type == db::FieldType::AutoInc)
            continue;
        destinazione.field(i).setValue(origine.field(def.name).value());
    }
}

// The rows of a table of the archive linked to the generator, in key order.
void ApriRigheCopia(db::Table &t, const db::DatabasePtr &database, const QString &nome, const QString &campo, qint64 id)
{
    t.setDatabase(database);
    t.setTableName(nome);
    // IDUNICO as second index field puts the rows of one link in key order; the pairing of units
    // with their curves relies on that order.
    t.setIndexFieldNames(campo + QStringLiteral(";IDUNICO"));
    t.open();
    t.setRange({id}, {id});
}

// Appends to the project table a copy of every archive row of the link, with the link set.
std::vector<qint64> CopiaRigheInPratica(const db::DatabasePtr &archivio, const db::DatabasePtr &pratica,
                                        const QString &nome, const QString &campo, qint64 origine, qint64 destinazione)
{
    // Gives the new keys in the order the source rows were read, so a caller can match old and new
    // rows by position.
    std::vector<qint64> nuove;
    db::Table sorgente;
    ApriRigheCopia(sorgente, archivio, nome, campo, origine);
    db::Table copia(pratica, nome);
    copia.open();
    // The link is left out of the copy because it still holds the archive's key; it is set to the
    // new owner just before the post.
    const QSet<QString> esclusi{campo.toUpper()};
    for (sorgente.first(); !sorgente.eof(); sorgente.next()) {
        copia.append();
        CopiaRigaGeneratore(sorgente, copia, esclusi);
        copia.field(campo).setInteger(destinazione);
        copia.post();
        // Read after the post, when the new row has its key.
        nuove.push_back(copia.field(kIdUnicoCopia).asInteger());
    }
    return nuove;
}

// The heat-pump maps and the part-load rows of the generator `id` replaced by those of the
// archive generator `origine`: of the part-load rows one per prospetto and CR, the first.
void CopiaMappeGeneratore(const db::DatabasePtr &sorgente, const db::DatabasePtr &destinazione, qint64 origine, qint64 id)
{
    // PDCPROSPETTO2728 is left to the second half, which filters duplicates; the other tables are
    // copied row for row.
    for (const QString &t : TabelleMappeGeneratore()) {
        if (t == QLatin1String("PDCPROSPETTO2728"))
            continue;
        // The old rows go first, otherwise repeated copies would pile up under the same generator.
        EliminaRigheCollegate(*destinazione, t, kIdGeneratoreCopia, id);
        CopiaRigheInPratica(sorgente, destinazione, t, kIdGeneratoreCopia, origine, id);
    }
    const QString prospetti = QStringLiteral("PDCPROSPETTO2728");
    if (!destinazione->tableExists(prospetti))
        return;
    // The deletion also matters for the duplicate test below: old rows left under this id would be
    // found by it and keep the archive's rows out.
    EliminaRigheCollegate(*destinazione, prospetti, kIdGeneratoreCopia, id);
    db::Table righe;
    ApriRigheCopia(righe, sorgente, prospetti, kIdGeneratoreCopia, origine);
    db::Table copie(destinazione, prospetti);
    copie.open();
    for (righe.first(); !righe.eof(); righe.next()) {
        const QVariantList chiave{id, righe.field(QStringLiteral("PROSPETTO")).value(),
                                  righe.field(QStringLiteral("CR")).value()};
        // The search runs over the copies already posted. Of two source rows with the same
        // PROSPETTO and CR the first is copied, and the second finds it and is skipped.
        if (copie.locate(QStringLiteral("IDGENERATORE;PROSPETTO;CR"), chiave))
            continue;
        copie.append();
        CopiaRigaGeneratore(righe, copie, {kIdGeneratoreCopia});
        copie.field(kIdGeneratoreCopia).setInteger(id);
        copie.post();
    }
}

} // namespace

void CopiaGeneratoreInComposizione(db::Table &archivio, db::Table &generatore)
{
    // Nothing happens unless both cursors stand on a row and the archive row has a TIPO above 0.
    if (!generatore.active() || generatore.isEmpty() || !archivio.active() || archivio.isEmpty()
        || archivio.field(QStringLiteral("TIPO")).asInteger() <= 0)
        return;
    // Pending edits are posted first, because the map tables are read and written through other
    // cursors and the row is about to be edited again.
    PostaSeInModifica(archivio);
    PostaSeInModifica(generatore);
    const qint64 id = generatore.field(kIdUnicoCopia).asInteger();
    generatore.edit();
    // The generator keeps its own order, priority and kind of node; other matching fields take the
    // archive's values, empty ones included.
    CopiaRigaGeneratore(archivio, generatore, {QStringLiteral("ORDINE"), QStringLiteral("PRIORITA"), QStringLiteral("TIPO")});
    // the wizard's generators always serve heating
    if (!generatore.field(QStringLiteral("SERVIZIO_RSC")).asBool())
        generatore.field(QStringLiteral("SERVIZIO_RSC")).setBool(true);
    generatore.post();
    CopiaMappeGeneratore(archivio.database(), generatore.database(), archivio.field(kIdUnicoCopia).asInteger(), id);
}

bool ConfermaSostituzioneGeneratore(Pratica &pratica, bool nuovoGeneratore)
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    // No question is asked for a new generator, without a current row or with a blank description:
    // there is nothing the user would lose.
    if (nuovoGeneratore || !g.active() || g.isEmpty() || g.field(QStringLiteral("DESCRIZIONE")).asString().trimmed().isEmpty())
        return true;
    return ChiediConfermaOkAnnulla(QStringLiteral("Sostituire i dati del generatore attualmente presente nel documento?"),
                                   QStringLiteral("CANCEL"));
}

void CopiaGeneratoreInPratica(Pratica &pratica, db::Table &archivio, const std::function<void(bool)> &agganciaEventi)
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (!g.active() || g.isEmpty() || !archivio.active() || archivio.isEmpty()
        || archivio.field(QStringLiteral("TIPO")).asInteger() <= 0)
        return;
    PostaSeInModifica(archivio);
    // Both keys are taken now, since the transaction makes the project's cursors read again and
    // the current row may change.
    const qint64 id = g.field(kIdUnicoCopia).asInteger();
    const qint64 origine = archivio.field(kIdUnicoCopia).asInteger();
    const db::DatabasePtr sorgente = archivio.database();
    if (agganciaEventi)
        agganciaEventi(false);
    // Connects the events again on every way out, exceptions included. Being a local of the whole
    // function, it acts after the last locate, so that move still happens with the events off.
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

    InTransazione(pratica, [&] {
        const db::DatabasePtr progetto = db::Database::openFolder(pratica.cArchivioPath);
        // The generator row: its key, place, priority, kind of node and plant stay the project's.
        db::Table generatore(progetto, QStringLiteral("GENERATORE"));
        generatore.open();
        // If the generator's row is gone, the whole copy is dropped here, before any linked row
        // has been deleted.
        if (!generatore.locate(kIdUnicoCopia, id))
            return;
        generatore.edit();
        CopiaRigaGeneratore(archivio, generatore,
                            {QStringLiteral("ORDINE"), QStringLiteral("PRIORITA"), QStringLiteral("TIPO"),
                             QStringLiteral("IDIMPIANTO")});
        // The archive states the generator's hot-water efficiency as a value of its own (it has no
        // choice from Prospetto 31): the maker's, kept, and not replaced by the table's.
        const db::Field acs = archivio.field(QStringLiteral("ACSETAGN"));
        // An empty or zero efficiency in the archive leaves the flag as the row copy set it.
        if (!acs.isNull() && acs.asDouble() > 0)
            generatore.field(QStringLiteral("ACSETAGNPRODUTTORE")).setBool(true);
        generatore.post();

        db::Table nodo(progetto, QStringLiteral("EDIFICIO"));
        nodo.open();
        // The generator's node in EDIFICIO shows a description of its own, so it is brought into
        // line with the archive's; without such a node the copy simply goes on.
        if (nodo.locate(QStringLiteral("TIPO;IDGENERATORE"), {11, id})) {
            nodo.edit();
            nodo.field(QStringLiteral("DESCRIZIONEBREVE")).setValue(archivio.field(QStringLiteral("DESCRIZIONE")).value());
            nodo.post();
        }

        CopiaMappeGeneratore(sorgente, progetto, origine, id);

        // Units and curves: exactly the archive's, each unit with its own curve.
        const QString curve = QStringLiteral("COGENCURVE"), legameCurve = QStringLiteral("IDCOGENERATORE");
        // Curves go before units: they are reached through the units' keys, and once the units
        // were deleted nothing would lead to them.
        for (qint64 u : ChiaviCollegate(*progetto, QStringLiteral("COGENERATORI"), kIdGeneratoreCopia, id))
            EliminaRigheCollegate(*progetto, curve, legameCurve, u);
        EliminaRigheCollegate(*progetto, QStringLiteral("COGENERATORI"), kIdGeneratoreCopia, id);
        // The old keys must come in the same order in which CopiaRigheInPratica reads the units,
        // because the two lists are matched by position. Old units 4 and 9 copied as 21 and 22
        // send the curve of 4 to 21 and that of 9 to 22.
        const std::vector<qint64> vecchie =
            ChiaviCollegate(*sorgente, QStringLiteral("COGENERATORI"), kIdGeneratoreCopia, origine);
        const std::vector<qint64> nuove =
            CopiaRigheInPratica(sorgente, progetto, QStringLiteral("COGENERATORI"), kIdGeneratoreCopia, origine, id);
        // Bounded by both lists, so a difference in length cannot lead to an index past the end.
        for (size_t i = 0; i < vecchie.size() && i < nuove.size(); ++i)
            CopiaRigheInPratica(sorgente, progetto, curve, legameCurve, vecchie[i], nuove[i]);
    });
    // InTransazione reread the project's cursors: the generator is the current one again
    if (g.field(kIdUnicoCopia).asInteger() != id)
        g.locate(kIdUnicoCopia, id);
}

bool PraticaPrima2015(Pratica &pratica)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    if (!dati.active() || dati.isEmpty())
        return false;
    const QDate data = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
    // The day itself belongs to the later rules: 30 September 2015 gives true, 1 October 2015
    // false. A missing date, like a closed or empty DATI, gives false.
    return data.isValid() && data < QDate(2015, 10, 1);
}

void PosizionaGeneratoreDaArchivio(Pratica &pratica)
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (!g.active() || g.isEmpty())
        return;
    PostaSeInModifica(g);
    // Key and type are read before the reordering, which goes through the same cursor.
    const qint64 id = g.field(kIdUnicoCopia).asInteger();
    const QString tipo = g.field(QStringLiteral("TIPOGENERATORE")).asString();
    const int classe = ClassificaTipoGeneratore(tipo);
    int ordine = 0;
    {
        // The block limits how long the controls stay suspended; the cursor is back on the
        // generator before they wake up.
        ControlliSospesi quieto(g);
        ordine = LiberaOrdinePerPriorita(g, classe);
        g.locate(kIdUnicoCopia, id);
    }
    g.edit();
    // The free place found for the class and the class itself are written together, so that ORDINE
    // and PRIORITA agree.
    g.field(QStringLiteral("ORDINE")).setInteger(ordine);
    g.field(QStringLiteral("PRIORITA")).setInteger(classe);
    // The two factors add up to 1, so FattoriCombustibileGeneratore, which for these projects
    // takes 1 − FC_EPR, comes to the same pair.
    if (PraticaPrima2015(pratica) && tipo == QLatin1String("GENERATORE A BIOMASSA")) {
        g.field(QStringLiteral("FC_EPNR")).setDouble(0.3);
        g.field(QStringLiteral("FC_EPR")).setDouble(0.7);
    }
    g.post();
    g.locate(kIdUnicoCopia, id);
}

void FattoriCombustibileGeneratore(Pratica &pratica)
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (!g.active() || g.isEmpty())
        return;
    PostaSeInModifica(g);
    const QString combustibile = g.field(QStringLiteral("COMBUSTIBILE")).asString();
    // Stays empty when no source gives factors, for example a fuel absent from the list; the
    // generator's row is then left untouched.
    std::optional<std::pair<double, double>> fattori;
    if (PraticaPrima2015(pratica)) {
        // The comparison stops before the word's last letter, so it matches whether that is
        // written with an accent, an apostrophe or a plain A.
        if (combustibile.toUpper().contains(QLatin1String("ELETTRICIT"))) {
            double nonRinnovabile = 0, rinnovabile = 0;
            CalcolaFattoriEnergiaElettrica(pratica, nonRinnovabile, rinnovabile, false);
            fattori = {nonRinnovabile, rinnovabile};
        } else {
            // Here the renewable share already on the row decides: 0.7 gives 0.3 non-renewable.
            const double rinnovabile = g.field(QStringLiteral("FC_EPR")).asDouble();
            fattori = {1 - rinnovabile, rinnovabile};
        }
    } else {
        db::Table &c = pratica.DBISAMTableCOMBUSTIBILI;
        if (c.active()) {
            // The fuel list's cursor belongs to the project, so its position is kept and put back
            // after the search, whether a fuel was found or not.
            const db::Bookmark posizione = c.bookmark();
            // The description must match exactly, and the first match wins.
            for (c.first(); !c.eof(); c.next())
                if (c.field(QStringLiteral("DESCRIZIONE")).asString() == combustibile) {
                    fattori = {c.field(QStringLiteral("FP_NREN")).asDouble(), c.field(QStringLiteral("FP_REN")).asDouble()};
                    break;
                }
            c.gotoBookmark(posizione);
        }
    }
    if (!fattori)
        return;
    g.edit();
    g.field(QStringLiteral("FC_EPNR")).setDouble(fattori->first);
    g.field(QStringLiteral("FC_EPR")).setDouble(fattori->second);
    g.post();
}
