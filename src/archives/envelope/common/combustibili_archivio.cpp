/*
 * Adds, deletes and copies rows of a flat carrier table through the cursor the caller passes in.
 * The module keeps no state: each verb starts from that cursor's current row and leaves its effect
 * there. The two verbs that create a row post it before reading its key, and the copy reads its
 * source through a second cursor.
 */
#include "archives/envelope/common/combustibili_archivio.h"

#include "common/messages.h"
#include "common/table_routines.h"

namespace {

const QString kDescrizione = QStringLiteral("DESCRIZIONE");
const QString kIdUnico = QStringLiteral("IDUNICO");

} // namespace

qint64 AppendiCombustibile(db::Table &combustibili)
{
    PostaSeInModifica(combustibili);
    combustibili.append();
    combustibili.field(kDescrizione).setString(QStringLiteral("Nuovo combustibile"));
    combustibili.field(QStringLiteral("PCI")).setDouble(0);
    combustibili.field(QStringLiteral("PCS")).setDouble(0);
    combustibili.field(QStringLiteral("UNITAMISURA")).setString(QStringLiteral("kg"));
    combustibili.post();
    return combustibili.field(kIdUnico).asInteger();
}

bool EliminaCombustibile(db::Table &combustibili)
{
    if (!combustibili.active() || combustibili.isEmpty())
        return false;
    // Runs before the question, so its effect on a pending edit stays even when the user then
    // cancels.
    PostaSeInModifica(combustibili);
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare il combustibile selezionato?"), QStringLiteral("CANCEL")))
        return false;
    combustibili.remove();
    return true;
}

qint64 DuplicaCombustibile(db::Table &combustibili)
{
    if (!combustibili.active() || combustibili.isEmpty())
        return 0;
    PostaSeInModifica(combustibili);
    // The append below moves the caller's cursor to a blank row, so the source values need a
    // cursor of their own, placed by key. When the key is not found, the function ends before
    // anything is appended.
    db::Table origine(combustibili.database(), combustibili.tableName());
    origine.open();
    if (!origine.locate(kIdUnico, combustibili.field(kIdUnico).value()))
        return 0;
    combustibili.append();
    try {
        // Both cursors stand on the same table, so one index names the same field in each. The
        // auto-increment key is left out and the copy gets its own.
        for (int i = 0; i < origine.fieldCount(); ++i)
            if (origine.fieldDefs()[size_t(i)].type != db::FieldType::AutoInc)
                combustibili.field(i).setValue(origine.field(i).value());
        const QString copia = QStringLiteral(" (copia)");
        const int lunghezza = combustibili.field(kDescrizione).size();
        QString nome = origine.field(kDescrizione).asString();
        // With a field of 30 and a name of 28 characters, 28 + 8 exceeds 30, so the name is cut to
        // 22 and the suffix fills the rest. Trimming avoids a double space at the cut; a size of 0
        // counts as no limit.
        if (lunghezza > 0 && nome.size() + copia.size() > lunghezza)
            nome = nome.left(std::max(0, int(lunghezza - copia.size()))).trimmed();
        combustibili.field(kDescrizione).setString(nome + copia);
        combustibili.post();
    } catch (...) {
        // Drops the half-filled row, so the caller's cursor is not left in an insert when the
        // error reaches it.
        combustibili.cancel();
        throw;
    }
    return combustibili.field(kIdUnico).asInteger();
}

QString TestoStatoCombustibile(int stato)
{
    switch (stato) {
    case 1: return QStringLiteral("Solido");
    case 2: return QStringLiteral("Liquido");
    case 3: return QStringLiteral("Gassoso");
    // Takes 0 and any value outside 1 to 3.
    default: return QStringLiteral("-");
    }
}
