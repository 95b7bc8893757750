/*
 * Copies rows of the project archive together with the rows that hang on them. The project's own
 * cursors only say what to copy: the work goes through separate tables opened on the archive
 * folder, one standing on the source row while another writes the copy. After CopiaCampiRecord the
 * writing cursor is on the new row, so its new IDUNICO can be read there and put into the links
 * and into ORDINE. Parents are therefore copied before the rows that refer to them.
 */
#include "project/items/duplicazioni.h"

#include "common/physics/cursori.h"
#include "common/table_routines.h"
#include "common/tree_walks.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "project/items/generatori_zone.h"
#include "project/document/pratica.h"
#include "project/items/righe_collegate.h"

#include <unordered_map>

namespace {

const QString kIdUnico = QStringLiteral("IDUNICO");
const QString kOrdine = QStringLiteral("ORDINE");
const QString kCopia = QStringLiteral(" (copia)");

// Highest value of the field in the whole table, or 0 when the archive has no such table.
qint64 Massimo(db::Database &database, const QString &tabella, const QString &campo)
{
    if (!database.tableExists(tabella))
        return 0;
    db::Query q(database.shared_from_this(),
                QStringLiteral("SELECT MAX(%1) AS M FROM %2").arg(db::quoteName(campo), database.sqlName(tabella)));
    return q.open().field(QStringLiteral("M")).asInteger();
}

} // namespace

void DuplicaSoggetto(Pratica &pratica)
{
    db::Table &soggetti = pratica.DBISAMTableSOGGETTI;
    if (!soggetti.active() || soggetti.isEmpty())
        return;
    // The key is what ties the project's cursor to the separate table below, which has a position
    // of its own.
    const qint64 chiave = soggetti.field(kIdUnico).asInteger();
    InTransazione(pratica, [&] {
        db::DatabasePtr database = db::Database::openFolder(pratica.cArchivioPath);
        db::Table origine(database, QStringLiteral("SOGGETTI"));
        origine.open();
        if (!origine.locate(kIdUnico, chiave))
            return;
        const qint64 ultimo = Massimo(*database, QStringLiteral("SOGGETTI"), kOrdine);
        db::Table copia(database, QStringLiteral("SOGGETTI"));
        copia.open();
        CopiaCampiRecord(origine, copia, true);
        copia.edit();
        // With orders 1, 2 and 5 in the table the copy gets 6, whichever subject was copied.
        copia.field(kOrdine).setInteger(ultimo + 1);
        copia.post();
    });
}

qint64 DuplicaGeneratore(Pratica &pratica)
{
    db::Table &generatori = pratica.DBISAMTableGENERATORE;
    if (!generatori.active() || generatori.isEmpty())
        return -1;
    const qint64 g = generatori.field(kIdUnico).asInteger();
    // Stays -1 when the generator is not found in the archive, and that is then the result.
    qint64 nuovo = -1;
    ControlliSospesi sospesi(generatori);
    InTransazione(pratica, [&] {
        db::DatabasePtr database = db::Database::openFolder(pratica.cArchivioPath);
        db::Table origine(database, QStringLiteral("GENERATORE"));
        origine.open();
        if (!origine.locate(kIdUnico, g))
            return;
        db::Table copia(database, QStringLiteral("GENERATORE"));
        copia.open();
        CopiaCampiRecord(origine, copia, true);
        nuovo = copia.field(kIdUnico).asInteger();
        copia.edit();
        // The new key serves as the order too, so no search for the highest ORDINE is needed here.
        copia.field(kOrdine).setInteger(nuovo);
        copia.field(QStringLiteral("DESCRIZIONE")).setValue(copia.field(QStringLiteral("DESCRIZIONE")).asString() + kCopia);
        copia.post();

        db::Table nodi(database, QStringLiteral("EDIFICIO"));
        nodi.open();
        // The generator's node in the tree is the EDIFICIO row of TIPO 11 with its key. A
        // generator without a node is copied all the same, only without one.
        if (nodi.locate(QStringLiteral("TIPO;IDGENERATORE"), {11, g})) {
            db::Table nodo(database, QStringLiteral("EDIFICIO"));
            nodo.open();
            CopiaCampiRecord(nodi, nodo, true);
            nodo.edit();
            nodo.field(kOrdine).setInteger(nodo.field(kIdUnico).asInteger());
            nodo.field(QStringLiteral("DESCRIZIONEBREVE"))
                .setValue(nodo.field(QStringLiteral("DESCRIZIONEBREVE")).asString() + kCopia);
            // Without this the copied node would still point to the original generator.
            nodo.field(QStringLiteral("IDGENERATORE")).setInteger(nuovo);
            nodo.post();
        }
        const QString legame = QStringLiteral("IDGENERATORE");
        // These tables refer to the generator directly, so one pass that replaces g by the new key
        // is enough for each.
        for (const char *t : {"PDCPOTENZETERMICHE", "PDCCOP", "PDCPOTENZEAUX", "PDCPOTENZERESIDUE", "PDCPROSPETTO2728",
                              "GENERATORIPERZONA", "SOLAREMETODOA", "TUBAZIONI"})
            CopiaRigheCollegate(*database, QLatin1String(t), legame, g, nuovo);
        // each module's curve goes to the copied module at the same position
        for (const auto &[vecchio, copiato] : CopiaRigheCollegate(*database, QStringLiteral("COGENERATORI"), legame, g, nuovo))
            CopiaRigheCollegate(*database, QStringLiteral("COGENCURVE"), QStringLiteral("IDCOGENERATORE"), vecchio, copiato);
    });
    // The project's cursor moves to the copy only when there is one; otherwise it is left alone.
    if (nuovo > 0)
        generatori.locate(kIdUnico, nuovo);
    return nuovo;
}

qint64 DuplicaZonaOVano(Pratica &pratica)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    if (!albero.active() || albero.isEmpty())
        return -1;
    const qint64 radice = albero.field(kIdUnico).asInteger();
    const int tipoRadice = int(albero.field(QStringLiteral("TIPO")).asInteger());
    qint64 copiaRadice = -1;
    InTransazione(pratica, [&] {
        db::DatabasePtr database = db::Database::openFolder(pratica.cArchivioPath);
        // An unheated zone (TIPO 9) has its elements in a table of its own, so both the composite
        // numbers and the copies must come from that table.
        const QString tabellaElementi = tipoRadice == 9 ? QStringLiteral("ELEMENTINON_RISC") : QStringLiteral("ELEMENTI");
        // Read once, before the first copy is written: the new composite numbers are counted
        // upwards from this fixed value.
        const qint64 c = Massimo(*database, tabellaElementi, QStringLiteral("IDPARETE"));
        db::Table voci(database, QStringLiteral("EDIFICIO"));
        voci.setIndexName(QStringLiteral("CodIndex"));
        voci.open();
        db::Table copie(database, QStringLiteral("EDIFICIO"));
        copie.open();
        db::Table elementi(database, tabellaElementi);
        elementi.open();
        db::Table copieElementi(database, tabellaElementi);
        copieElementi.open();
        db::Table luce(database, QStringLiteral("ILLUMINAZIONE"));
        luce.open();
        QStringList chiavi;
        // The loop relies on this list holding the root as well, ahead of its descendants, because
        // copiaRadice is set only when the root's turn comes.
        ElencaDiscendenti(voci, radice, chiavi);
        std::unordered_map<qint64, qint64> nuoveChiavi;  // the copy of each copied row
        // k counts the composites met so far, starting from 0 at the first, and w is the number of
        // the previous element. Both run on from room to room, so that a later room does not start
        // again from the same new numbers.
        qint64 k = -1, w = 0;
        for (const QString &testo : chiavi) {
            const qint64 chiave = testo.toLongLong();
            if (!voci.findKey({chiave}))
                continue;
            CopiaCampiRecord(voci, copie, true);
            copie.edit();
            // The root keeps the PADRE it was copied with and so becomes a sibling of the
            // original. If zone 4 is copied as 20 and its room 9 as 21, row 21 gets PADRE 20. A
            // row whose parent is not among the copies goes under the copied root.
            if (chiave != radice) {
                // a row under a copied row hangs on that row's copy
                const auto padre = nuoveChiavi.find(voci.field(QStringLiteral("PADRE")).asInteger());
                copie.field(QStringLiteral("PADRE")).setInteger(padre != nuoveChiavi.end() ? padre->second : copiaRadice);
            }
            copie.field(kOrdine).setInteger(copie.field(kIdUnico).asInteger());
            copie.post();
            const qint64 nuova = copie.field(kIdUnico).asInteger();
            nuoveChiavi[chiave] = nuova;
            if (chiave == radice)
                copiaRadice = nuova;
            // Only rooms (TIPO 2) go on to elements and lighting, except under an unheated root,
            // where the zone row itself owns elements through IDVANO.
            if (voci.field(QStringLiteral("TIPO")).asInteger() != 2 && tipoRadice != 9)
                continue;
            for (qint64 e : ChiaviCollegate(*database, tabellaElementi, QStringLiteral("IDVANO"), chiave,
                                            QStringLiteral("ORDINE;IDUNICO"))) {
                if (!elementi.locate(kIdUnico, e))
                    continue;
                const qint64 parete = elementi.field(QStringLiteral("IDPARETE")).asInteger();
                // With c = 7 and elements numbered 0, 3, 3, 5 in this order, the copies get 0, 8,
                // 8, 9: the 0 equals the initial w and leaves k at -1, the first 3 makes k 0, the
                // second changes nothing, and the 5 makes it 1.
                if (parete != w) {
                    ++k;
                    w = parete;
                }
                CopiaCampiRecord(elementi, copieElementi, true);
                copieElementi.edit();
                copieElementi.field(QStringLiteral("IDVANO")).setInteger(nuova);
                copieElementi.field(kOrdine).setInteger(copieElementi.field(kIdUnico).asInteger());
                // Zero means no composite and has to stay zero; a new number would make a
                // composite out of a single element.
                if (parete > 0)
                    copieElementi.field(QStringLiteral("IDPARETE")).setInteger(c + k + 1);
                copieElementi.post();
            }
            // The lighting row is started afresh, not copied from the original room: only its link
            // and a maintenance factor of 1 are set here.
            luce.append();
            luce.field(QStringLiteral("IDVANO")).setInteger(nuova);
            luce.field(QStringLiteral("FATTOREMANUTENZIONE")).setDouble(1.0);
            luce.post();
        }
        // Only rows tied to the root zone by IDZONA are copied, so duplicating a room or an
        // unheated zone skips this.
        if (tipoRadice == 1)
            for (const char *t : {"TUBAZIONI", "IMPIANTIPERZONA"})
                CopiaRigheCollegate(*database, QLatin1String(t), QStringLiteral("IDZONA"), radice, copiaRadice);
        // Runs after the copied zones and their plant rows are in place, and inside the same
        // transaction.
        AssociaGeneratoriZone(pratica, false);
    });
    return copiaRadice;
}

qint64 DuplicaElemento(Pratica &pratica, qint64 elemento)
{
    qint64 nuovo = -1;
    InTransazione(pratica, [&] {
        db::DatabasePtr database = db::Database::openFolder(pratica.cArchivioPath);
        db::Table origine(database, QStringLiteral("ELEMENTI"));
        origine.open();
        if (!origine.locate(kIdUnico, elemento))
            return;
        db::Table copia(database, QStringLiteral("ELEMENTI"));
        copia.open();
        CopiaCampiRecord(origine, copia, true);
        copia.edit();
        nuovo = copia.field(kIdUnico).asInteger();
        copia.field(kOrdine).setInteger(nuovo);
        // The copied number would otherwise make the new element one more part of the original's
        // composite.
        copia.field(QStringLiteral("IDPARETE")).setInteger(0);
        copia.post();
    });
    db::Table &elementi = pratica.DBISAMTableELEMENTI;
    if (nuovo > 0 && elementi.active())
        elementi.last();
    return nuovo;
}
