/*
 * Lends cursors and objects by key from the innermost calculation, gCorrente; esterno_ links each
 * calculation to the one around it. Instances must end in the reverse order of their creation, as
 * local variables do, because each destructor puts back the one before.
 */
#include "common/cursori_calcolo.h"

#include "platform/db/table.h"

namespace {
CursoriCalcolo *gCorrente = nullptr;
} // namespace

CursoriCalcolo::CursoriCalcolo() : esterno_(gCorrente) { gCorrente = this; }

CursoriCalcolo::~CursoriCalcolo() { gCorrente = esterno_; }

bool CursoriCalcolo::Riposiziona(db::Table &t, const QString &ordine, const QString &filtro)
{
    if (!t.active())
        return false;
    // what a pass cut short left open goes, as it went with the cursor
    if (t.editing())
        t.cancel();
    // A master link or a range left by the previous pass would still narrow the rows.
    t.clearMaster();
    t.cancelRange();
    if (ordine.isEmpty())
        t.setIndexName(QString());
    else
        t.setIndexFieldNames(ordine);
    if (t.filter() != filtro)
        t.setFilter(filtro);
    t.setFiltered(!filtro.isEmpty());
    t.forgetFieldsRead();
    t.first();
    return true;
}

std::shared_ptr<void> CursoriCalcolo::Oggetto(const QString &chiave, const std::function<std::shared_ptr<void>()> &crea)
{
    if (!gCorrente)
        return nullptr;
    // The reference stays good even if crea() adds other slots, since unordered_map does not move
    // its elements.
    std::shared_ptr<void> &o = gCorrente->oggetti_[chiave];
    if (!o)
        o = crea();
    return o;
}

db::Table &CursoriCalcolo::Apri(std::unique_ptr<db::Table> &proprio, const QString &chiave, const db::DatabasePtr &database,
                                const QString &tabella, const QString &ordine, const QString &filtro)
{
    std::unique_ptr<db::Table> &t = gCorrente ? gCorrente->cursori_[chiave] : proprio;
    // A kept cursor serves again only if it is open on the same database and table; otherwise the
    // slot is refilled and the old cursor destroyed. Two routines at work together need different
    // keys, or the second would move the cursor of the first.
    if (t && t->active() && t->database() == database && t->tableName().compare(tabella, Qt::CaseInsensitive) == 0
        && Riposiziona(*t, ordine, filtro))
        return *t;
    t = std::make_unique<db::Table>(database, tabella);
    if (!ordine.isEmpty())
        t->setIndexFieldNames(ordine);
    if (!filtro.isEmpty()) {
        t->setFilter(filtro);
        t->setFiltered(true);
    }
    t->open();
    return *t;
}
