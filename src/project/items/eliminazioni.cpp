/*
 * Deletes project items together with the rows that depend on them. The functions that act on a
 * chosen item check that there is something to delete, ask for confirmation where required, work
 * inside InTransazione and then mark the project as modified; they return false when nothing was
 * done. Elements take their structure with them when nobody else uses it, and a plant deletes its
 * generators through EliminaGeneratore. The clean-ups of unused structures at the end neither ask
 * nor mark the project. Dependent keys are gathered into lists before deletion starts, so no walk
 * runs over rows that are disappearing.
 */
#include "project/items/eliminazioni.h"

#include "common/messages.h"
#include "common/physics/cursori.h"
#include "common/tree_walks.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "project/items/generatori_zone.h"
#include "project/document/pratica.h"
#include "project/items/righe_collegate.h"

namespace {

const QString kIdUnico = QStringLiteral("IDUNICO");
const QString kTipo = QStringLiteral("TIPO");

// The structure row of the code with its layers (walls and floors).
void EliminaStruttura(db::Database &database, const QString &tabella, const QString &codice)
{
    db::Table strutture(database.shared_from_this(), tabella);
    strutture.open();
    // A code without a structure row is not an error: there is simply nothing to remove.
    if (!strutture.locate(QStringLiteral("CODICE"), codice))
        return;
    // The layers' table is named after the structures' one with "STRATI" in front; window tables
    // do not begin with "STRUTTURE" and are passed over. The layers go first because their link is
    // the key of the row removed below.
    if (tabella.startsWith(QLatin1String("STRUTTURE")))
        EliminaRigheCollegate(database, QStringLiteral("STRATI") + tabella, QStringLiteral("IDUNICOSTRUTTURA"),
                              strutture.field(kIdUnico).asInteger());
    strutture.remove();
}

// Deletes the element of the table and, when it was the only user of its code, the structure.
void EliminaElementoEStruttura(db::Database &database, const QString &tabellaElementi, qint64 elemento)
{
    db::Table elementi(database.shared_from_this(), tabellaElementi);
    elementi.open();
    if (!elementi.locate(kIdUnico, elemento))
        return;
    const QString codice = elementi.field(QStringLiteral("CODICESTRUTTURA")).asString();
    const int tipo = int(elementi.field(kTipo).asInteger());
    // Counts every element of this table with the code, whatever its TIPO, including the one about
    // to be deleted.
    db::Query conta(database.shared_from_this(),
                    QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE CODICESTRUTTURA = ?")
                        .arg(database.sqlName(tabellaElementi)));
    conta.bind(1, codice);
    const qint64 utenti = conta.open().field(QStringLiteral("N")).asInteger();
    conta.close();
    const QString suffisso = tabellaElementi.mid(int(qstrlen("ELEMENTI")));  // "" or "NON_RISC"
    const QString tabella = TabellaStrutture(tipo);
    // The element is still in the table, so 1 means it is the only user. When two elements sharing
    // a code are deleted in turn, the first finds 2 and leaves the structure, the second finds 1
    // and takes it along. An empty code or a kind without a structure table never leads to a
    // deletion.
    if (utenti == 1 && !codice.isEmpty() && !tabella.isEmpty())
        EliminaStruttura(database, tabella + suffisso, codice);
    elementi.remove();
}

// The vano is whatever key the elements carry in IDVANO: a room's, or that of an unheated zone.
void EliminaElementiVano(db::Database &database, const QString &tabellaElementi, qint64 vano)
{
    for (qint64 e : ChiaviCollegate(database, tabellaElementi, QStringLiteral("IDVANO"), vano))
        EliminaElementoEStruttura(database, tabellaElementi, e);
}

} // namespace

bool EliminaSoggetto(Pratica &pratica)
{
    db::Table &soggetti = pratica.DBISAMTableSOGGETTI;
    if (!soggetti.active() || soggetti.isEmpty())
        return false;
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare il soggetto ") + soggetti.field(QStringLiteral("NOMINATIVO")).asString() +
                                     QStringLiteral(" ") + soggetti.field(QStringLiteral("NOME")).asString() + QStringLiteral("?"),
                                 QStringLiteral("CANCEL")))
        return false;
    InTransazione(pratica, [&] { soggetti.remove(); });
    pratica.SegnaPraticaModificata();
    return true;
}

bool EliminaZonaOVano(Pratica &pratica)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    if (!albero.active() || albero.isEmpty())
        return false;
    const int tipo = int(albero.field(kTipo).asInteger());
    // Key and kind are read before the question and the deletion, which work from these values and
    // not from the tree's cursor.
    const qint64 radice = albero.field(kIdUnico).asInteger();
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare ") + (tipo == 1 || tipo == 9 ? QStringLiteral("la zona selezionata?")
                                                                                           : QStringLiteral("il vano selezionato?")),
                                 QStringLiteral("CANCEL")))
        return false;
    db::DatabasePtr database = db::Database::openFolder(pratica.cArchivioPath);
    InTransazione(pratica, [&] {
        db::Table voci(database, QStringLiteral("EDIFICIO"));
        voci.setIndexName(QStringLiteral("CodIndex"));
        voci.open();
        QStringList chiavi;
        // The whole subtree is listed first, since the PADRE links that lead to the descendants
        // vanish as rows are removed.
        ElencaDiscendenti(voci, radice, chiavi);
        for (const QString &testo : chiavi) {
            const qint64 chiave = testo.toLongLong();
            if (!voci.findKey({chiave}))
                continue;
            const int tipoVoce = int(voci.field(kTipo).asInteger());
            // Whatever hangs on a row is deleted by the row's own kind, not the root's, so
            // deleting a zone also clears the elements and lighting of its rooms.
            if (tipoVoce == 2) {
                EliminaElementiVano(*database, QStringLiteral("ELEMENTI"), chiave);
                EliminaRigheCollegate(*database, QStringLiteral("ILLUMINAZIONE"), QStringLiteral("IDVANO"), chiave);
            } else if (tipoVoce == 9) {
                // the unheated zone keeps its own elements under its key
                EliminaElementiVano(*database, QStringLiteral("ELEMENTINON_RISC"), chiave);
            }
            // These rows are tied to a zone by IDZONA; for a room there are none to look for.
            if (tipoVoce == 1 || tipoVoce == 9)
                for (const char *t : {"TUBAZIONI", "IMPIANTIPERZONA", "CONDOTTEARIA"})
                    EliminaRigheCollegate(*database, QLatin1String(t), QStringLiteral("IDZONA"), chiave);
            // remove() acts on the current row, so the cursor is put back on the key right before
            // it, after the helpers have worked on the other tables.
            voci.findKey({chiave});
            voci.remove();
        }
        // Has to follow the loop, so that the links between generators and zones are worked out on
        // the zones that remain.
        AssociaGeneratoriZone(pratica, false);
    });
    pratica.SegnaPraticaModificata();
    return true;
}

bool EliminaElementiSelezionati(Pratica &pratica, const std::vector<qint64> &elementi, bool chiedi)
{
    if (elementi.empty())
        return false;
    // The caller can pass chiedi as false to delete without a question; an empty selection has
    // already returned without asking.
    if (chiedi && !ChiediConfermaOkAnnulla(elementi.size() > 1 ? QStringLiteral("Eliminare gli elementi selezionati?")
                                                               : QStringLiteral("Eliminare l'elemento selezionato?"),
                                           QStringLiteral("CANCEL")))
        return false;
    db::Table &tabella = pratica.DBISAMTableELEMENTI;
    // The position is remembered by row number, because the row itself may be among those deleted.
    const int riga = tabella.active() ? tabella.recNo() : 0;
    db::DatabasePtr database = db::Database::openFolder(pratica.cArchivioPath);
    InTransazione(pratica, [&] {
        for (qint64 e : elementi)
            EliminaElementoEStruttura(*database, QStringLiteral("ELEMENTI"), e);
    });
    // The cursor returns to the same position, now held by a following row. If it stood on row 5
    // and only 3 rows remain, the move fails and the last row is taken.
    if (tabella.active() && !tabella.isEmpty() && !tabella.setRecNo(riga))
        tabella.last();
    pratica.SegnaPraticaModificata();
    return true;
}

// Works from the key, not from the project's current generator, so EliminaImpianto can call it for
// one generator after another; senzaChiedere spares the user a question for each of them.
bool EliminaGeneratore(Pratica &pratica, qint64 generatore, bool senzaChiedere)
{
    db::DatabasePtr database = db::Database::openFolder(pratica.cArchivioPath);
    db::Table generatori(database, QStringLiteral("GENERATORE"));
    generatori.open();
    if (!generatori.locate(kIdUnico, generatore))
        return false;
    if (!senzaChiedere &&
        !ChiediConfermaOkAnnulla(QStringLiteral("Eliminare il generatore \"") +
                                     generatori.field(QStringLiteral("DESCRIZIONE")).asString() + QStringLiteral("\"?"),
                                 QStringLiteral("CANCEL")))
        return false;
    // Read now because the row is gone by the time the tree has to be positioned on its plant.
    const qint64 impianto = generatori.field(QStringLiteral("IDIMPIANTO")).asInteger();
    ControlliSospesi sospesiG(pratica.DBISAMTableGENERATORE), sospesiE(pratica.DBISAMTableEDIFICIO);
    InTransazione(pratica, [&] {
        // The generator's row can go first, since everything below is found through the key passed
        // in.
        generatori.remove();
        const QString g = QStringLiteral("IDGENERATORE");
        for (const char *t : {"PDCPOTENZETERMICHE", "PDCCOP", "PDCPOTENZEAUX", "PDCPOTENZERESIDUE", "PDCPROSPETTO2728",
                              "GENERATORIPERZONA", "TUBAZIONI", "SOLAREMETODOA"})
            EliminaRigheCollegate(*database, QLatin1String(t), g, generatore);
        // Curves refer to the module, not to the generator, so they must be deleted while
        // COGENERATORI can still tell which modules belong to it.
        for (qint64 modulo : ChiaviCollegate(*database, QStringLiteral("COGENERATORI"), g, generatore))
            EliminaRigheCollegate(*database, QStringLiteral("COGENCURVE"), QStringLiteral("IDCOGENERATORE"), modulo);
        EliminaRigheCollegate(*database, QStringLiteral("COGENERATORI"), g, generatore);
        // The tree node is matched by kind as well as by generator, so that no other kind of
        // EDIFICIO row is touched.
        db::Query nodo(database, QStringLiteral("DELETE FROM %1 WHERE TIPO = 11 AND IDGENERATORE = ?")
                                     .arg(database->sqlName(QStringLiteral("EDIFICIO"))));
        nodo.bind(1, generatore);
        nodo.exec();
    });
    // The generator's node no longer exists, so the tree moves to the plant (TIPO 10) it belonged
    // to.
    pratica.DBISAMTableEDIFICIO.locate(QStringLiteral("TIPO;IDUNICO"), {10, impianto});
    pratica.SegnaPraticaModificata();
    return true;
}

bool EliminaImpianto(Pratica &pratica)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    // Only a plant node is accepted; with the tree on a zone, room or generator the function
    // returns before asking.
    if (!albero.active() || albero.isEmpty() || albero.field(kTipo).asInteger() != 10)
        return false;
    const qint64 impianto = albero.field(kIdUnico).asInteger();
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Si vuole eliminare l'impianto \"") +
                                     albero.field(QStringLiteral("DESCRIZIONEBREVE")).asString() +
                                     QStringLiteral("\" e tutti i generatori associati?"),
                                 QStringLiteral("CANCEL")))
        return false;
    db::DatabasePtr database = db::Database::openFolder(pratica.cArchivioPath);
    InTransazione(pratica, [&] {
        const QString i = QStringLiteral("IDIMPIANTO");
        // The generators go before the plant's own rows, each with its maps, modules and node. The
        // single question above covers them all.
        for (qint64 g : ChiaviCollegate(*database, QStringLiteral("GENERATORE"), i, impianto))
            EliminaGeneratore(pratica, g, true);
        for (const char *t : {"TUBAZIONI", "CONDOTTEARIA", "IMPIANTIPERZONA"})
            EliminaRigheCollegate(*database, QLatin1String(t), i, impianto);
        // Here the linking field is the row's own key, so this deletes just the plant's node.
        EliminaRigheCollegate(*database, QStringLiteral("EDIFICIO"), kIdUnico, impianto);
    });
    pratica.SegnaPraticaModificata();
    return true;
}

namespace {

// Deletes the rows of the structure table whose code no element of the kind uses.
void EliminaCodiciNonUsati(Pratica &pratica, const QString &tabella, int tipo, const QStringList &daTenere)
{
    db::DatabasePtr database = db::Database::openFolder(pratica.cArchivioPath);
    // The inner IS NOT NULL is essential: in SQL a single NULL in the list keeps NOT IN from ever
    // being true, and no unused code would be found. The outer IS NULL is needed because a NULL
    // code fails the comparison as well.
    db::Query q(database, QStringLiteral("SELECT CODICE FROM %1 WHERE CODICE IS NULL OR CODICE NOT IN "
                                         "(SELECT CODICESTRUTTURA FROM %2 WHERE TIPO = ? AND CODICESTRUTTURA IS NOT NULL)")
                              .arg(database->sqlName(tabella), database->sqlName(QStringLiteral("ELEMENTI"))));
    // Use is judged within one kind: an element of another TIPO with the same code does not keep
    // the structure.
    q.bind(1, tipo);
    QStringList codici;
    // The codes are copied out and the query closed before any row of the table it reads is
    // deleted.
    for (db::Table &r = q.open(); !r.eof(); r.next())
        codici << r.field(QStringLiteral("CODICE")).asString();
    q.close();
    // Codes in daTenere survive even though no element uses them.
    InTransazione(pratica, [&] {
        for (const QString &codice : codici)
            if (!daTenere.contains(codice))
                EliminaStruttura(*database, tabella, codice);
    });
}

} // namespace

void EliminaInfissiNonUsati(Pratica &pratica)
{
    // Windows are kind 5, and no code is exempted.
    EliminaCodiciNonUsati(pratica, QStringLiteral("INFISSI"), 5, {});
}

void EliminaStruttureNonUsate(Pratica &pratica, int tipo, const QStringList &daTenere)
{
    // Any kind other than 3 and 4 is ignored without a message; windows have their own function
    // above.
    if (tipo == 3 || tipo == 4)
        EliminaCodiciNonUsati(pratica, TabellaStrutture(tipo), tipo, daTenere);
}
