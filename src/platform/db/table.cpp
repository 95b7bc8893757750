/*
 * Ties a table cursor to its database, order, filter, range and master, and carries it through
 * open and close. Setters called while closed mostly just store their values; open() then loads
 * the table's shape, turns the order into field positions and SQL, and goes to the first row. On
 * an open cursor the same setters take effect at once, through viewChanged(), orderChanged() or
 * masterMoved(). Many vectors run parallel to the shape's field list, so loadDefinitions() must
 * size them before resolveOrder() or any read uses a field position.
 */
#include "platform/db/table.h"
#include "platform/db/table_internal.h"

#include "platform/db/error.h"
#include "platform/db/filter.h"
#include "platform/db/owner.h"
#include "platform/db/schema_sql.h"
#include "platform/db/statement.h"
#include "platform/db/values.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sqlite3.h>

namespace db {

namespace {
// One empty shape shared by all cursors: before the first open, fieldCount() and fieldDefs()
// follow shape_ without a null check and find zero fields.
const std::shared_ptr<const TableShape> &NoShape()
{
    static const auto none = std::make_shared<const TableShape>();
    return none;
}
} // namespace

using namespace table_detail;

Table::Table(TableOwner *owner) : owner_(owner), shape_(NoShape())
{
    if (owner_)
        owner_->add(this);
}

Table::Table(DatabasePtr database, const QString &tableName, TableOwner *owner) : Table(owner)
{
    db_ = std::move(database);
    name_ = tableName;
    nameKey_ = name_.toUpper();
}

Table::~Table()
{
    // Walks a copy, because an observer may take itself off observers_ while it is being told.
    for (auto *o : std::vector<TableObserver *>(observers_))
        o->tableDestroyed(*this);
    // Master and details point at each other with plain pointers, so both directions are undone
    // here; otherwise the surviving table would keep an address that is gone.
    for (Table *d : details_)
        d->master_ = nullptr;
    if (master_) {  // no view to rebuild on the way out
        auto &d = master_->details_;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
    }
    if (owner_)
        owner_->remove(this);
}

// ---------------------------------------------------------------- set-up

void Table::setDatabase(DatabasePtr database)
{
    // The shape, counters and prepared statements of an open cursor belong to its present
    // database, so the change is refused until close().
    if (active())
        throw Error(QStringLiteral("Impossibile cambiare il database della tabella aperta \"%1\"").arg(name_), Error::Kind::State);
    db_ = std::move(database);
}

void Table::setDatabaseName(const QString &nameOrFolder) { setDatabase(Database::open(nameOrFolder)); }

void Table::setTableName(const QString &name)
{
    if (active())
        throw Error(QStringLiteral("Impossibile cambiare il nome della tabella aperta \"%1\"").arg(name_), Error::Kind::State);
    name_ = name;
    nameKey_ = name_.toUpper();
}

void Table::setIndexName(const QString &indexName)
{
    // A named index and a list of fields exclude each other: each setter clears the other's text,
    // and the last one called decides the order.
    indexName_ = indexName;
    indexFieldNames_.clear();
    orderChanged();
}

void Table::setIndexFieldNames(const QString &fields)
{
    indexFieldNames_ = fields;
    indexName_.clear();
    orderChanged();
}

void Table::orderChanged()
{
    if (!active())
        return;
    // A pending edit is posted while the old order still stands.
    checkBrowseMode();
    const QStringList before = orderFields_;
    const bool descendingBefore = orderDescending_;
    resolveOrder();
    if (orderFields_ != before || orderDescending_ != descendingBefore) {  // the same order keeps its rows
        invalidateRows();
        // Search memos record the stamp they were made under; a new value tells them that "first
        // row found" may now mean another row.
        ++orderStamp_;
    }
    notifyData();
}

QStringList Table::indexFields() const { return orderFields_; }

void Table::setFilter(const QString &filter)
{
    // A loop sets the same few filters again and again: each is read once.
    auto known = std::find_if(filters_.begin(), filters_.end(),
                              [&](const std::shared_ptr<Compiled> &c) { return c->text == filter; });
    std::shared_ptr<Compiled> compiled;
    if (known != filters_.end()) {
        compiled = *known;
    } else {
        compiled = std::make_shared<Compiled>();
        compiled->text = filter;
        compiled->expression = FilterExpression::parse(filter);
        compiled->fields = compiled->expression.fieldNames();
    }
    // A closed table has no shape to check against, so open() makes the SQL then. A filter found
    // in the cache passes here too, as it may have been parsed while the table was closed.
    if (active() && !compiled->expression.empty())
        compiled->makeSql(shape_, name_);  // unknown fields fail here, not later
    // Reached only when parsing and makeSql() succeeded: a text that throws is not remembered, and
    // the filter set before stays in force.
    if (known == filters_.end())
        Remember(filters_, nextFilter_, compiled);
    filterText_ = filter;
    // A filter without conditions is held as null, so plainView() counts a filtered cursor with a
    // blank text as unfiltered.
    filter_ = compiled->expression.empty() ? nullptr : compiled;
    shapesViewValid_ = false;
    if (active() && filtered_)
        viewChanged();
}

void Table::setFiltered(bool on)
{
    if (filtered_ == on)
        return;
    filtered_ = on;
    shapesViewValid_ = false;
    if (active())
        viewChanged();
}

void Table::setRange(const QVariantList &start, const QVariantList &end)
{
    requireActive("setRange");
    // Fewer values than order fields are fine, more are not: with an order on two fields, one
    // value bounds the first, three throw. The check comes first, so a refused range leaves the
    // old one in place.
    if (start.size() > orderFields_.size() || end.size() > orderFields_.size())
        throw Error(QStringLiteral("Intervallo con più valori dei campi dell'indice della tabella \"%1\"").arg(name_), Error::Kind::State);
    range_ = Range{start, end};
    viewChanged();
}

void Table::cancelRange()
{
    if (!range_)
        return;
    range_.reset();
    if (active())
        viewChanged();
}

void Table::setMaster(Table *master, const QString &masterFields, const QString &detailFields)
{
    // The old link goes before the new one is checked, so a refused master leaves the table with
    // none.
    clearMaster();
    if (!master)
        return;
    // Climbs from the proposed master to the top. If B is a detail of A and C of B, making C the
    // master of A visits C, B, then A itself, and throws. A table named as its own master is
    // caught on the first turn.
    for (const Table *m = master; m; m = m->master_)
        if (m == this)
            throw Error(QStringLiteral("Collegamento circolare fra le tabelle \"%1\" e \"%2\"").arg(name_, master->name_), Error::Kind::State);
    master_ = master;
    masterFields_ = masterFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    detailFields_ = detailFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &f : masterFields_) f = f.trimmed();
    for (QString &f : detailFields_) f = f.trimmed();
    master_->details_.push_back(this);
    // The remembered master values belong to the previous link and must not be compared with the
    // new one's.
    lastMaster_.reset();
    shapesViewValid_ = false;
    if (active())
        masterMoved();
}

void Table::clearMaster()
{
    if (!master_)
        return;
    auto &d = master_->details_;
    d.erase(std::remove(d.begin(), d.end(), this), d.end());
    master_ = nullptr;
    masterFields_.clear();
    detailFields_.clear();
    lastMaster_.reset();
    shapesViewValid_ = false;
    if (active())
        viewChanged();
}

// ---------------------------------------------------------------- open / close

void Table::open()
{
    if (active())
        return;
    if (!db_)
        throw Error(QStringLiteral("Nessun database indicato per la tabella \"%1\"").arg(name_), Error::Kind::State);
    // Definitions, order and filter may throw, and do so while the state is still Inactive;
    // resolveOrder() needs the shape loaded just before.
    loadDefinitions();
    resolveOrder();
    if (filter_)
        filter_->makeSql(shape_, name_);
    state_ = State::Browse;
    invalidateRows();
    pos_ = -1;
    rowid_ = 0;
    moveToIndex(0, false);
    // Set after the move, so that a cursor just opened stands at the beginning.
    bof_ = true;
    notifyState();
    notifyData();
    if (afterOpen)
        afterOpen(*this);
    afterMove();
}

void Table::close()
{
    if (!active())
        return;
    if (beforeClose)
        beforeClose(*this);
    // The edit is dropped, not posted, and this must happen while the state still says editing.
    if (editing())
        cancel();
    // Handlers are kept by name, so that they survive a reopen.
    for (size_t i = 0; i < shape_->fields.size(); ++i) {
        // A position may mean another field at the next open, a name does not. A handler detached
        // while open is also removed here, or the reopen would bring it back.
        const QString key = shape_->fields[i].name.toUpper();
        if (onChange_[i]) pendingOnChange_[key] = onChange_[i]; else pendingOnChange_.remove(key);
        if (onGetText_[i]) pendingOnGetText_[key] = onGetText_[i]; else pendingOnGetText_.remove(key);
    }
    state_ = State::Inactive;
    rows_.clear();
    rowsValid_ = false;
    rowid_ = 0;
    pos_ = -1;
    bof_ = eof_ = true;
    record_.clear();
    recordLoaded_ = false;
    rowStmt_ = nullptr;
    pageValid_ = false;
    forgetSearchSql();
    notifyState();
    // Runs once this cursor is Inactive, so the details see a closed master when they look again.
    for (Table *d : details_)
        if (d->active())
            d->masterMoved();
}

void Table::refresh()
{
    requireActive("refresh");
    checkBrowseMode();
    // rowid_ is kept while the rows are read again, so resolvePosition() still knows which row to
    // look for.
    invalidateRows();
    recordLoaded_ = false;
    ensureRows();
    resolvePosition();
    notifyData();
}

void Table::loadDefinitions()
{
    shape_ = db_->tableShape(name_);
    if (!shape_)
        throw Error(QStringLiteral("La tabella \"%1\" non esiste nel database \"%2\"").arg(name_, db_->displayName()), Error::Kind::NotFound);
    sqlName_ = db_->sqlName(name_);
    forgetSearchSql();
    // Pointers to the database's live counters, fetched at every open because database and name
    // can change in between; comparing a saved number with them shows whether the table changed.
    gen_ = db_->generationSlot(nameKey_);
    keyGen_ = db_->keyGenerationSlot(nameKey_);
    autoIncField_ = shape_->autoInc;
    locateMemo_.clear();
    nextLocateMemo_ = 0;
    ++orderStamp_;
    // Cached positions belong to the former shape. The flag spares clearing all 512 places when
    // none was filled.
    if (nameCacheUsed_) {
        nameCache_.fill({});
        nameCacheUsed_ = false;
    }
    usedSincePage_.assign(shape_->fields.size(), 0);
    usedList_.clear();
    everyPage_.clear();
    wanted_.assign(shape_->fields.size(), 0);
    wantedList_.clear();
    ++wantedVersion_;
    if (autoIncField_ >= 0)
        want(autoIncField_);
    // Zero differs from the stamp 1, so every field starts as not loaded.
    have_.assign(shape_->fields.size(), 0);
    haveStamp_ = 1;
    haveAll_ = false;
    pageColumn_.assign(shape_->fields.size(), -1);
    pageFields_.clear();
    pageData_.clear();
    writeSql_.clear();
    originalSql_.clear();
    pageRowsSql_.clear();
    deleteSql_ = nullptr;
    rowStmt_ = nullptr;
    keptKey_.clear();
    pageValid_ = false;
    onChange_.assign(shape_->fields.size(), {});
    onGetText_.assign(shape_->fields.size(), {});
    // Handlers whose field is not in this shape stay in the pending list, for a later open that
    // has it.
    for (auto it = pendingOnChange_.begin(); it != pendingOnChange_.end(); ++it)
        if (auto f = shape_->index.find(it.key()); f != shape_->index.end())
            onChange_[size_t(*f)] = it.value();
    for (auto it = pendingOnGetText_.begin(); it != pendingOnGetText_.end(); ++it)
        if (auto f = shape_->index.find(it.key()); f != shape_->index.end())
            onGetText_[size_t(*f)] = it.value();
    record_.assign(shape_->fields.size(), QVariant());
    modified_.assign(shape_->fields.size(), false);
    modifiedList_.clear();
    original_.assign(shape_->fields.size(), QVariant());
    originalKnown_.assign(shape_->fields.size(), 0);
    recordLoaded_ = false;
}

void Table::resolveOrder()
{
    shapesViewValid_ = false;
    orderFields_.clear();
    orderIndexes_.clear();
    orderDescending_ = false;
    QStringList names;
    if (!indexFieldNames_.isEmpty()) {
        names = indexFieldNames_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    } else {
        bool found = false;
        for (const IndexDef &ix : shape_->indexes) {
            // Without an index name the primary index is taken; if there is none, the names stay
            // empty and the rows go by rowid alone. Only a named index that is missing is an
            // error.
            const bool match = indexName_.isEmpty() ? ix.primary : ix.name.compare(indexName_, Qt::CaseInsensitive) == 0;
            if (match) {
                names = ix.fieldList();
                orderDescending_ = ix.descending;
                found = true;
                break;
            }
        }
        if (!found && !indexName_.isEmpty())
            throw Error(QStringLiteral("L'indice \"%1\" non esiste nella tabella \"%2\"").arg(indexName_, name_), Error::Kind::NotFound);
    }
    for (const QString &n : names) {
        const int i = fieldIndex(n.trimmed());
        if (i < 0)
            throw Error(QStringLiteral("Il campo \"%1\" non esiste nella tabella \"%2\"").arg(n.trimmed(), name_), Error::Kind::Field);
        orderFields_ << shape_->fields[size_t(i)].name;
        orderIndexes_.push_back(i);
        want(i);  // a row's follower is found by these
    }
    QStringList cols;
    // Only the first field can descend: a descending index on A and B gives A DESC, B, rowid.
    for (int i = 0; i < orderFields_.size(); ++i)
        cols << shape_->quoted[size_t(orderIndexes_[size_t(i)])] + (i == 0 && orderDescending_ ? QStringLiteral(" DESC") : QString());
    // Rows with equal keys would otherwise come in no fixed order; the rowid makes every place in
    // the view definite.
    cols << QStringLiteral("rowid");
    orderBy_ = cols.join(',');
    forgetSearchSql();
}

void Table::forgetSearchSql()
{
    // The plans hold SQL made for one table and order, so both loading and reordering drop them.
    // Clearing lets go of the statement pointers without deleting the statements.
    matchPlans_.clear();
    seekSql_.clear();
    nextMatchPlan_ = nextSeekSql_ = 0;
}

} // namespace db
