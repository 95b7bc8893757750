#include "platform/db/table.h"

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

struct Table::Compiled {
    QString text;
    FilterExpression expression;
    QStringList fields;  // read by the expression
    // The condition for the table's fields as they were when it was made, and its values.
    std::shared_ptr<const TableShape> sqlShape;
    QString sql;
    QVariantList params;

    // Throws when a field is unknown.
    void makeSql(const std::shared_ptr<const TableShape> &shape, const QString &table)
    {
        if (sqlShape == shape)
            return;
        QVariantList values;
        sql = expression.toSql(shape->fields, table, values);
        params = std::move(values);
        sqlShape = shape;
    }
};

namespace {
const std::shared_ptr<const TableShape> &NoShape()
{
    static const auto none = std::make_shared<const TableShape>();
    return none;
}

// Keeps `item` among the few recent ones of `list`, the oldest giving way.
template <typename T>
typename std::vector<T>::iterator Remember(std::vector<T> &list, size_t &next, T item)
{
    constexpr size_t kKept = 8;
    if (list.size() < kKept) {
        list.push_back(std::move(item));
        return list.end() - 1;
    }
    const size_t at = next;
    next = (next + 1) % kKept;
    list[at] = std::move(item);
    return list.begin() + qsizetype(at);
}
} // namespace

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
    for (auto *o : std::vector<TableObserver *>(observers_))
        o->tableDestroyed(*this);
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
    checkBrowseMode();
    const QStringList before = orderFields_;
    const bool descendingBefore = orderDescending_;
    resolveOrder();
    if (orderFields_ != before || orderDescending_ != descendingBefore) {  // the same order keeps its rows
        invalidateRows();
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
    if (active() && !compiled->expression.empty())
        compiled->makeSql(shape_, name_);  // unknown fields fail here, not later
    if (known == filters_.end())
        Remember(filters_, nextFilter_, compiled);
    filterText_ = filter;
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
    clearMaster();
    if (!master)
        return;
    for (const Table *m = master; m; m = m->master_)
        if (m == this)
            throw Error(QStringLiteral("Collegamento circolare fra le tabelle \"%1\" e \"%2\"").arg(name_, master->name_), Error::Kind::State);
    master_ = master;
    masterFields_ = masterFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    detailFields_ = detailFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &f : masterFields_) f = f.trimmed();
    for (QString &f : detailFields_) f = f.trimmed();
    master_->details_.push_back(this);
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
    loadDefinitions();
    resolveOrder();
    if (filter_)
        filter_->makeSql(shape_, name_);
    state_ = State::Browse;
    invalidateRows();
    pos_ = -1;
    rowid_ = 0;
    moveToIndex(0, false);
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
    if (editing())
        cancel();
    // Handlers are kept by name, so that they survive a reopen.
    for (size_t i = 0; i < shape_->fields.size(); ++i) {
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
    for (Table *d : details_)
        if (d->active())
            d->masterMoved();
}

void Table::refresh()
{
    requireActive("refresh");
    checkBrowseMode();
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
    gen_ = db_->generationSlot(nameKey_);
    keyGen_ = db_->keyGenerationSlot(nameKey_);
    indexedField_.assign(shape_->fields.size(), 0);
    for (const IndexDef &ix : shape_->indexes)
        for (const QString &n : ix.fieldList())
            if (const auto f = shape_->index.find(n.trimmed().toUpper()); f != shape_->index.end())
                indexedField_[size_t(*f)] = 1;
    autoIncField_ = shape_->autoInc;
    if (autoIncField_ >= 0)
        indexedField_[size_t(autoIncField_)] = 1;
    locateMemo_.clear();
    nextLocateMemo_ = 0;
    ++orderStamp_;
    nameCache_.fill({});
    pageSql_.clear();
    pageSqlFields_.clear();
    usedSincePage_.assign(shape_->fields.size(), 0);
    usedList_.clear();
    wanted_.assign(shape_->fields.size(), 0);
    wantedList_.clear();
    ++wantedVersion_;
    if (autoIncField_ >= 0)
        want(autoIncField_);
    have_.assign(shape_->fields.size(), 0);
    haveStamp_ = 1;
    haveAll_ = false;
    pageColumn_.assign(shape_->fields.size(), -1);
    pageFields_.clear();
    pageData_.clear();
    writeSql_.clear();
    deleteSql_ = nullptr;
    rowStmt_ = nullptr;
    pageValid_ = false;
    onChange_.assign(shape_->fields.size(), {});
    onGetText_.assign(shape_->fields.size(), {});
    for (auto it = pendingOnChange_.begin(); it != pendingOnChange_.end(); ++it)
        if (auto f = shape_->index.find(it.key()); f != shape_->index.end())
            onChange_[size_t(*f)] = it.value();
    for (auto it = pendingOnGetText_.begin(); it != pendingOnGetText_.end(); ++it)
        if (auto f = shape_->index.find(it.key()); f != shape_->index.end())
            onGetText_[size_t(*f)] = it.value();
    record_.assign(shape_->fields.size(), QVariant());
    modified_.assign(shape_->fields.size(), false);
    original_.assign(shape_->fields.size(), QVariant());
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
    for (int i = 0; i < orderFields_.size(); ++i)
        cols << quoteName(orderFields_[i]) + (i == 0 && orderDescending_ ? QStringLiteral(" DESC") : QString());
    cols << QStringLiteral("rowid");
    orderBy_ = cols.join(',');
    forgetSearchSql();
}

void Table::forgetSearchSql()
{
    matchPlans_.clear();
    seekSql_.clear();
    nextMatchPlan_ = nextSeekSql_ = 0;
}

// ---------------------------------------------------------------- rows of the view

void Table::invalidateRows() { rowsValid_ = false; }

void Table::viewChanged()
{
    checkBrowseMode();
    invalidateRows();
    // Back to the whole table (a filter for a loop taken off): its first row is found by one
    // search, and the row list is read when a move needs it.
    const qint64 first = plainView() ? seek(QStringLiteral("1"), {}) : 0;
    if (first) {
        pos_ = -1;
        rowid_ = first;
        sequentialRun_ = 0;
        recordLoaded_ = false;
        eof_ = false;
    } else {
        ensureRows();
        moveToIndex(0, false);
    }
    bof_ = true;
    notifyData();
    afterMove();
}

QString Table::viewWhere(QVariantList &params) const
{
    QStringList conds;
    if (range_) {
        if (range_->start == range_->end) {
            if (!range_->start.isEmpty())
                conds << keyEquals(range_->start, params);
        } else {
            if (!range_->start.isEmpty())
                conds << keyCompare(range_->start, true, true, params);
            if (!range_->end.isEmpty())
                conds << keyCompare(range_->end, false, true, params);
        }
    }
    if (filtered_ && filter_) {
        filter_->makeSql(shape_, name_);
        conds << filter_->sql;
        params += filter_->params;
    }
    if (master_) {
        const QVariantList values = masterValues();
        if (values.isEmpty()) {
            conds << QStringLiteral("0");
        } else {
            const QStringList detail = linkFields();
            for (int i = 0; i < detail.size(); ++i) {
                conds << QStringLiteral("%1 IS ?").arg(quoteName(detail[i]));
                params << storageFor(size_t(fieldIndex(detail[i])), values[i]);
            }
        }
    }
    return conds.isEmpty() ? QStringLiteral("1") : conds.join(QStringLiteral(" AND "));
}

QString Table::keyEquals(const QVariantList &values, QVariantList &params) const
{
    QStringList conds;
    for (int i = 0; i < values.size(); ++i) {
        conds << QStringLiteral("%1 IS ?").arg(quoteName(orderFields_[i]));
        params << storageFor(size_t(fieldIndex(orderFields_[i])), values[i]);
    }
    return conds.join(QStringLiteral(" AND "));
}

QString Table::keyCompare(const QVariantList &values, bool after, bool orEqual, QVariantList &params, const qint64 *rowid) const
{
    const qsizetype firstParam = params.size();
    // Lexicographic: some field strictly beyond the value, every field before it equal.
    // Nulls sort first in an ascending field and last in a descending one.
    struct Part { QString col; QVariant v; bool desc; };
    std::vector<Part> parts;
    for (int i = 0; i < values.size(); ++i)
        parts.push_back({quoteName(orderFields_[i]), rowid ? values[i] : storageFor(size_t(fieldIndex(orderFields_[i])), values[i]),
                         i == 0 && orderDescending_});
    if (rowid)
        parts.push_back({QStringLiteral("rowid"), qlonglong(*rowid), false});
    QStringList alternatives;
    QStringList equal;
    QVariantList equalParams;
    for (const Part &p : parts) {
        const bool greater = after != p.desc;  // the field's own values beyond this one
        QString beyond;
        QVariantList beyondParams;
        if (!p.v.isValid()) {
            beyond = greater ? p.col + QStringLiteral(" IS NOT NULL") : QString();
        } else if (greater) {
            beyond = p.col + QStringLiteral(" > ?");
            beyondParams << p.v;
        } else {
            beyond = QStringLiteral("(%1 < ? OR %1 IS NULL)").arg(p.col);
            beyondParams << p.v;
        }
        if (!beyond.isEmpty()) {
            alternatives << (equal.isEmpty() ? beyond : QStringLiteral("(%1 AND %2)").arg(equal.join(QStringLiteral(" AND ")), beyond));
            params += equalParams;
            params += beyondParams;
        }
        equal << p.col + QStringLiteral(" IS ?");
        equalParams << p.v;
    }
    if (orEqual) {
        alternatives << QStringLiteral("(%1)").arg(equal.join(QStringLiteral(" AND ")));
        params += equalParams;
    }
    QString out = alternatives.isEmpty() ? QStringLiteral("0") : QStringLiteral("(%1)").arg(alternatives.join(QStringLiteral(" OR ")));
    // A plain bound on an ascending first field lets SQLite walk the index.
    if (!parts.empty() && !parts[0].desc && parts[0].v.isValid() && parts[0].col != QLatin1String("rowid")) {
        out = QStringLiteral("%1 %2 ? AND %3").arg(parts[0].col, after ? QStringLiteral(">=") : QStringLiteral("<="), out);
        params.insert(firstParam, parts[0].v);
    }
    return out;
}

bool Table::rowInView(qint64 rowid)
{
    if (!(filtered_ && filter_) && !range_ && !master_)
        return true;
    QVariantList params;
    const QString where = viewWhere(params);
    Statement &s = db_->cached(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ? AND (%2)").arg(sqlName_, where));
    StatementUse use(s);
    s.bind(1, qlonglong(rowid));
    for (int i = 0; i < params.size(); ++i)
        s.bind(i + 2, params[i]);
    return s.step();
}

QVariantList Table::recordKey() const
{
    QVariantList key;  // stored values, as keyCompare takes them with a rowid
    for (const QString &f : orderFields_) {
        const int i = fieldIndex(f);
        key << (fieldLoaded(i) ? record_[size_t(i)] : QVariant());  // order fields come with every load
    }
    return key;
}

int Table::followerIndex(const QVariantList &key, qint64 rowid)
{
    ensureRows();
    QVariantList params;
    const qint64 hit = seek(keyCompare(key, true, false, params, &rowid), params);
    const int at = hit ? indexOfRow(hit) : -1;
    return at < 0 ? int(rows_.size()) : at;
}

void Table::moveToFollower(const QVariantList &key, qint64 rowid)
{
    const int at = followerIndex(key, rowid);
    moveToIndex(at, false);
    if (at >= int(rows_.size()) && !rows_.empty())
        eof_ = true;
}

bool Table::rowsCurrent() const
{
    return rowsValid_ && rowsGen_ == *gen_ && rowsBulk_ == Database::bulkGeneration();
}

void Table::ensureRows()
{
    if (!rowsCurrent())
        rebuildRows();
}

void Table::rebuildRows()
{
    QVariantList params;
    const QString where = viewWhere(params);
    Statement &s = db_->cached(QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY %3").arg(sqlName_, where, orderBy_));
    StatementUse use(s);
    for (int i = 0; i < params.size(); ++i)
        s.bind(i + 1, params[i]);
    rows_.clear();
    rowIndexValid_ = false;
    while (s.step())
        rows_.push_back(s.columnInt(0));
    rowsValid_ = true;
    rowsGen_ = *gen_;
    rowsBulk_ = Database::bulkGeneration();
}

void Table::resolvePosition()
{
    if (rows_.empty()) {
        pos_ = -1;
        if (rowid_ != 0) {
            rowid_ = 0;
            recordLoaded_ = false;
        }
        bof_ = eof_ = true;
        return;
    }
    if (pos_ >= 0 && pos_ < int(rows_.size()) && rows_[size_t(pos_)] == rowid_)
        return;
    if (rowid_ != 0) {
        const int at = indexOfRow(rowid_);
        if (at >= 0) {
            pos_ = at;
            return;
        }
        // Reached by a search: the row that follows its key in the view takes its place.
        if (pos_ < 0 && recordRowid_ == rowid_)
            pos_ = followerIndex(recordKey(), rowid_);
    }
    // The current row left the view: the row now at its place becomes current.
    pos_ = std::clamp(pos_, 0, int(rows_.size()) - 1);
    rowid_ = rows_[size_t(pos_)];
    recordLoaded_ = false;
}

int Table::indexOfRow(qint64 rowid) const
{
    if (rows_.size() < 256) {
        const auto it = std::find(rows_.begin(), rows_.end(), rowid);
        return it == rows_.end() ? -1 : int(it - rows_.begin());
    }
    if (!rowIndexValid_) {
        rowIndex_.clear();
        rowIndex_.reserve(rows_.size());
        for (size_t i = 0; i < rows_.size(); ++i)
            rowIndex_.emplace(rows_[i], int(i));
        rowIndexValid_ = true;
    }
    const auto it = rowIndex_.find(rowid);
    return it == rowIndex_.end() ? -1 : it->second;
}

void Table::moveToIndex(int index, bool scroll)
{
    ensureRows();
    if (rows_.empty()) {
        pos_ = -1;
        rowid_ = 0;
        bof_ = eof_ = true;
    } else {
        const int at = std::clamp(index, 0, int(rows_.size()) - 1);
        direction_ = at < pos_ ? -1 : 1;
        sequentialRun_ = std::abs(at - pos_) == 1 ? sequentialRun_ + 1 : 0;
        pos_ = at;
        rowid_ = rows_[size_t(pos_)];
        bof_ = eof_ = false;
    }
    recordLoaded_ = false;
    if (scroll)
        afterMove();
}

void Table::afterMove()
{
    notifyRecord();
    if (afterScroll)
        afterScroll(*this);
    for (Table *d : details_)
        d->masterMoved();
}

// ---------------------------------------------------------------- master link

QStringList Table::linkFields() const
{
    if (!detailFields_.isEmpty())
        return detailFields_;
    return orderFields_.mid(0, masterFields_.size());
}

QVariantList Table::masterValues() const
{
    if (!master_ || !master_->active() || (master_->rowid_ == 0 && master_->state_ != State::Insert))
        return {};
    QVariantList out;
    for (const QString &f : masterFields_)
        out << master_->field(f).value();
    return out;
}

void Table::masterMoved()
{
    if (!active())
        return;
    const QVariantList values = masterValues();
    if (lastMaster_ && *lastMaster_ == values && rowsCurrent())
        return;
    if (linkFields().size() != masterFields_.size())
        throw Error(QStringLiteral("Il collegamento della tabella \"%1\" alla tabella \"%2\" non ha campi corrispondenti")
                        .arg(name_, master_ ? master_->name_ : QString()), Error::Kind::State);
    lastMaster_ = values;
    checkBrowseMode();  // a pending edit is posted, as on any other move
    invalidateRows();
    moveToIndex(0, false);
    bof_ = true;
    notifyData();
    afterMove();
}

// ---------------------------------------------------------------- navigation

void Table::requireActive(const char *what) const
{
    if (!active())
        throw Error(QStringLiteral("La tabella \"%1\" non è aperta (%2)").arg(name_, QLatin1String(what)), Error::Kind::State);
}

void Table::checkBrowseMode()
{
    if (editing())
        post();
}

void Table::first()
{
    requireActive("first");
    checkBrowseMode();
    moveToIndex(0, false);
    bof_ = true;
    afterMove();
}

void Table::last()
{
    requireActive("last");
    checkBrowseMode();
    ensureRows();
    moveToIndex(int(rows_.size()) - 1, false);
    eof_ = true;
    afterMove();
}

bool Table::next()
{
    requireActive("next");
    checkBrowseMode();
    ensureRows();
    resolvePosition();
    if (rows_.empty() || pos_ >= int(rows_.size()) - 1) {
        eof_ = true;
        return false;
    }
    moveToIndex(pos_ + 1);
    return true;
}

bool Table::prior()
{
    requireActive("prior");
    checkBrowseMode();
    ensureRows();
    resolvePosition();
    if (rows_.empty() || pos_ <= 0) {
        bof_ = true;
        return false;
    }
    moveToIndex(pos_ - 1);
    return true;
}

int Table::moveBy(int n)
{
    requireActive("moveBy");
    checkBrowseMode();
    ensureRows();
    resolvePosition();
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return 0;
    }
    const int target = std::clamp(pos_ + n, 0, int(rows_.size()) - 1);
    const int moved = target - pos_;
    if (moved != 0)
        moveToIndex(target);
    if (pos_ + n > target) eof_ = true;
    if (pos_ + n < target) bof_ = true;
    return moved;
}

bool Table::eof() const { return !active() || eof_; }
bool Table::bof() const { return !active() || bof_; }

bool Table::isEmpty() { return recordCount() == 0; }

int Table::recordCount()
{
    if (!active())
        return 0;
    ensureRows();
    return int(rows_.size());
}

int Table::recNo()
{
    if (!active())
        return 0;
    if (state_ == State::Insert)
        return 0;
    ensureRows();
    resolvePosition();
    return pos_ + 1;
}

bool Table::setRecNo(int recNo)
{
    requireActive("recNo");
    checkBrowseMode();
    ensureRows();
    if (recNo < 1 || recNo > int(rows_.size()))
        return false;
    moveToIndex(recNo - 1);
    return true;
}

Bookmark Table::bookmark() const
{
    if (!active() || rowid_ == 0)
        return {};
    return {rowid_, true, db_->rowSerial(nameKey_)};
}

bool Table::bookmarkValid(const Bookmark &bm)
{
    if (!bm.valid || !active())
        return false;
    ensureRows();
    return indexOfRow(bm.rowid) >= 0 && !db_->rowReusedSince(nameKey_, bm.rowid, bm.serial);
}

bool Table::gotoBookmark(const Bookmark &bm)
{
    requireActive("gotoBookmark");
    checkBrowseMode();
    if (!bookmarkValid(bm))
        return false;
    positionOn(bm.rowid);
    return true;
}

void Table::positionOn(qint64 rowid)
{
    rowid_ = rowid;
    const bool held = recordCurrent();  // found again, the row the buffer holds as it stands is not read again
    // Without a current row list the position is found when a move needs it; the row's
    // values are read now, so that its follower can be found should it be deleted.
    pos_ = rowsCurrent() ? indexOfRow(rowid) : -1;
    sequentialRun_ = 0;  // a search: its neighbours are not read with it
    bof_ = eof_ = false;
    recordLoaded_ = held;
    if (pos_ < 0 && !held && !loadRecord(rowid))
        clearRecord();
    afterMove();
}

qint64 Table::seek(const QString &extraWhere, const QVariantList &extraParams)
{
    QVariantList params;
    const QString where = viewWhere(params);
    params += extraParams;
    auto known = std::find_if(seekSql_.begin(), seekSql_.end(),
                              [&](const SeekSql &k) { return k.where == where && k.extra == extraWhere; });
    if (known == seekSql_.end()) {
        SeekSql made{where, extraWhere, &db_->cached(QStringLiteral("SELECT rowid FROM %1 WHERE (%2) AND (%3) ORDER BY %4 LIMIT 1")
                                                         .arg(sqlName_, where, extraWhere, orderBy_))};
        known = Remember(seekSql_, nextSeekSql_, std::move(made));
    }
    Statement &s = *known->statement;
    StatementUse use(s);
    for (int i = 0; i < params.size(); ++i)
        s.bind(i + 1, params[i]);
    return s.step() ? s.columnInt(0) : 0;
}

qint64 Table::seekMatch(const QString &fields, const QVariantList &values, LocateOptions options, const char *op)
{
    requireActive(op);
    checkBrowseMode();
    auto plan = std::find_if(matchPlans_.begin(), matchPlans_.end(), [&](const MatchPlan &p) {
        return p.fields == fields && p.options.caseInsensitive == options.caseInsensitive && p.options.partialKey == options.partialKey;
    });
    const qsizetype count = plan != matchPlans_.end() ? qsizetype(plan->indices.size())
                                                      : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts).size();
    if (count != values.size())
        throw Error(QStringLiteral("Ricerca nella tabella \"%1\": %2 campi e %3 valori").arg(name_).arg(count).arg(values.size()),
                    Error::Kind::State);
    std::vector<QVariant> stored(static_cast<size_t>(count));
    std::vector<char> nulls(static_cast<size_t>(count));
    const auto convert = [&](size_t i, int index) {
        if (!values[qsizetype(i)].isNull())
            stored[i] = storageFor(size_t(index), values[qsizetype(i)]);
        nulls[i] = !stored[i].isValid();
    };
    if (plan == matchPlans_.end()) {
        MatchPlan made{fields, options, {}, {}, {}};
        for (const QString &n : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            made.indices.push_back(field(n.trimmed()).index());
            convert(made.indices.size() - 1, made.indices.back());
        }
        plan = Remember(matchPlans_, nextMatchPlan_, std::move(made));
    } else {
        for (size_t i = 0; i < plan->indices.size(); ++i)
            convert(i, plan->indices[i]);
    }
    const std::vector<int> &indices = plan->indices;
    const bool textOptions = options.caseInsensitive || options.partialKey;
    if (plan->conditions.isEmpty() || plan->nulls != nulls) {
        QStringList conds;
        for (size_t i = 0; i < indices.size(); ++i) {
            const FieldDef &f = shape_->fields[size_t(indices[i])];
            const QString col = quoteName(f.name);
            if (nulls[i]) {
                conds << col + QStringLiteral(" IS NULL");
            } else if (isTextType(f.type) && textOptions) {
                const QString lhs = options.partialKey ? QStringLiteral("substr(%1, 1, length(?))").arg(col) : col;
                conds << (options.caseInsensitive ? QStringLiteral("upper(%1) = upper(?)").arg(lhs) : lhs + QStringLiteral(" = ?"));
            } else {
                conds << col + QStringLiteral(" = ?");
            }
        }
        plan->conditions = conds.join(QStringLiteral(" AND "));
        plan->nulls = nulls;
    }
    QVariantList params;
    for (size_t i = 0; i < indices.size(); ++i) {
        if (nulls[i])
            continue;
        if (options.partialKey && isTextType(shape_->fields[size_t(indices[i])].type))
            params << stored[i];
        params << stored[i];
    }
    return seek(plan->conditions, params);
}

void Table::memoRestart(LocateMemo &m)
{
    m.rows.clear();
    m.unsure.clear();
    m.whole = false;
    m.searches = 0;
    m.gen = memoGeneration(m);
    m.bulk = Database::bulkGeneration();
    m.order = orderStamp_;
}

Table::LocateMemo *Table::locateMemo(const QString &fields)
{
    LocateMemo *m = nullptr;
    for (LocateMemo &c : locateMemo_)
        if (c.fields == fields)
            m = &c;
    if (!m) {
        LocateMemo n;
        n.fields = fields;
        n.keyFields = true;
        for (const QString &name : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const Field f = field(name.trimmed());
            n.indexes.push_back(f.index());
            const FieldType t = f.type();
            n.keyFields = n.keyFields && indexedField_[size_t(f.index())]
                && (t == FieldType::Integer || t == FieldType::SmallInt || t == FieldType::AutoInc || t == FieldType::String);
        }
        m = &*Remember(locateMemo_, nextLocateMemo_, std::move(n));
        memoRestart(*m);
    }
    if (m->gen != memoGeneration(*m) || m->bulk != Database::bulkGeneration() || m->order != orderStamp_)
        memoRestart(*m);
    return m;
}

namespace {

// A stored value as part of a search key: values that the database finds equal, and only those.
void AppendKeyPart(std::string &key, const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType: key += 'n'; return;
    case QMetaType::LongLong: case QMetaType::Int: case QMetaType::UInt: case QMetaType::ULongLong: {
        const qint64 n = v.toLongLong();
        key += 'i';
        key.append(reinterpret_cast<const char *>(&n), sizeof n);
        return;
    }
    case QMetaType::QString: {
        const QString text = v.toString();
        const qsizetype size = text.size();
        key += 's';
        key.append(reinterpret_cast<const char *>(&size), sizeof size);
        key.append(reinterpret_cast<const char *>(text.utf16()), size_t(size) * sizeof(char16_t));
        return;
    }
    default: {
        const QByteArray other = QByteArray::number(v.typeId()) + ':' + v.toString().toUtf8();
        const qsizetype size = other.size();
        key += 'o';
        key.append(reinterpret_cast<const char *>(&size), sizeof size);
        key.append(other.constData(), size_t(size));
        return;
    }
    }
}

} // namespace

void Table::memoKey(const LocateMemo &m, const QVariantList &values, bool stored, std::string &key) const
{
    key.clear();
    for (size_t i = 0; i < m.indexes.size(); ++i) {
        const QVariant &v = values[qsizetype(i)];
        if (stored || v.isNull())
            AppendKeyPart(key, v.isNull() ? QVariant() : v);
        else
            AppendKeyPart(key, storageFor(size_t(m.indexes[i]), v));
    }
}

std::string Table::memoKey(const LocateMemo &m, const QVariantList &values, bool stored) const
{
    std::string key;
    memoKey(m, values, stored, key);
    return key;
}

void Table::memoReadWhole(LocateMemo &m)
{
    Statement &s = db_->cached(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                   .arg(columnsSql(m.indexes), sqlName_, orderBy_));
    StatementUse use(s);
    m.rows.clear();
    m.unsure.clear();
    QVariantList values;
    while (s.step()) {
        values.clear();
        for (size_t i = 0; i < m.indexes.size(); ++i)
            values << s.column(int(i) + 1);
        m.rows.emplace(memoKey(m, values, true), s.columnInt(0));  // the first in the order stays
    }
    m.whole = true;
}

void Table::memoAfterOwnWrite(quint64 genBefore, quint64 keyGenBefore, bool inserting)
{
    for (LocateMemo &m : locateMemo_) {
        if (m.gen != (m.keyFields ? keyGenBefore : genBefore) || m.bulk != Database::bulkGeneration() || m.order != orderStamp_)
            continue;  // out of date already: the next search starts it again
        m.gen = memoGeneration(m);
        bool written = false, known = true;
        for (int f : m.indexes) {
            written = written || modified_[size_t(f)];
            known = known && modified_[size_t(f)];
        }
        for (int f : orderIndexes_)
            written = written || modified_[size_t(f)];
        // Searched fields or the order changed: ask again.
        if (inserting ? !known : written) {
            memoRestart(m);
            continue;
        }
        if (!inserting)
            continue;
        // The new row is what its values find when they found nothing before; where they found
        // another row, the order decides which comes first: ask again.
        QVariantList values;
        for (int f : m.indexes)
            values << record_[size_t(f)];
        const std::string key = memoKey(m, values, true);
        const auto it = m.rows.find(key);
        if (it == m.rows.end()) {
            if (m.whole && !m.unsure.contains(key))
                m.rows.emplace(key, rowid_);
        } else if (it->second == 0) {
            it->second = rowid_;
            m.unsure.erase(key);
        } else {
            m.rows.erase(it);
            m.unsure.insert(key);
        }
    }
}

bool Table::locate(const QString &fields, const QVariantList &values, LocateOptions options)
{
    LocateMemo *memo = nullptr;
    std::string &key = locateKey_;  // its room stays from one search to the next
    key.clear();
    if (!options.caseInsensitive && !options.partialKey) {
        requireActive("locate");
        checkBrowseMode();
        if (plainView())
            memo = locateMemo(fields);
        if (memo && memo->indexes.size() != size_t(values.size()))
            memo = nullptr;
        if (memo) {
            if (memo->keyFields && !memo->whole && memo->searches >= 16)
                memoReadWhole(*memo);
            memoKey(*memo, values, false, key);
            qint64 hit = -1;
            if (const auto it = memo->rows.find(key); it != memo->rows.end())
                hit = it->second;
            else if (memo->whole && !memo->unsure.contains(key))
                hit = 0;
            if (hit >= 0) {
                if (!hit)
                    return false;
                positionOn(hit);
                return true;
            }
        }
    }
    const qint64 hit = seekMatch(fields, values, options, "locate");
    if (memo) {
        ++memo->searches;
        memo->unsure.erase(key);
        if (memo->rows.size() < 200000)
            memo->rows.emplace(key, hit);
    }
    if (!hit)
        return false;
    positionOn(hit);
    return true;
}

std::optional<QVariant> Table::lookup(const QString &fields, const QVariantList &values, const QString &resultField)
{
    const int index = field(resultField).index();
    const qint64 hit = seekMatch(fields, values, {}, "lookup");
    if (!hit)
        return std::nullopt;
    Statement &s = db_->cached(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                   .arg(quoteName(shape_->fields[size_t(index)].name), sqlName_));
    StatementUse use(s);
    s.bind(1, qlonglong(hit));
    if (!s.step())
        return std::nullopt;
    return storedToValue(shape_->fields[size_t(index)], s.column(0));
}

bool Table::findKey(const QVariantList &values)
{
    requireActive("findKey");
    if (values.isEmpty() || values.size() > orderFields_.size())
        throw Error(QStringLiteral("Ricerca per chiave nella tabella \"%1\" con %2 valori").arg(name_).arg(values.size()), Error::Kind::State);
    return locate(orderFields_.mid(0, int(values.size())).join(';'), values);
}

void Table::findNearest(const QVariantList &values)
{
    requireActive("findNearest");
    checkBrowseMode();
    if (values.isEmpty() || values.size() > orderFields_.size())
        throw Error(QStringLiteral("Ricerca per chiave nella tabella \"%1\" con %2 valori").arg(name_).arg(values.size()), Error::Kind::State);
    QVariantList params;
    const QString cond = keyCompare(values, true, true, params);
    const qint64 hit = seek(cond, params);
    if (hit)
        positionOn(hit);
    else
        last();
}

// ---------------------------------------------------------------- editing

void Table::edit()
{
    requireActive("edit");
    if (editing())
        return;
    if (rowid_ == 0) {
        ensureRows();
        resolvePosition();
    }
    if (rowid_ == 0) {  // nothing to edit: a new row, as the original engine does
        append();
        return;
    }
    ensureRecord();
    savedKey_ = recordKey();
    std::fill(modified_.begin(), modified_.end(), false);
    state_ = State::Edit;
    notifyState();
}

void Table::append() { startNewRecord(); }
void Table::insert() { startNewRecord(); }

void Table::startNewRecord()
{
    requireActive("append");
    checkBrowseMode();
    ensureRecord();
    std::vector<QVariant> values(shape_->fields.size());
    if (copyOnAppend_ && rowid_ != 0) {
        loadAllFields();
        for (size_t i = 0; i < shape_->fields.size(); ++i)
            if (int(i) != autoIncField_)
                values[i] = record_[i];
    }
    savedRowid_ = rowid_;
    record_ = std::move(values);
    haveAll_ = true;
    std::fill(modified_.begin(), modified_.end(), false);
    if (copyOnAppend_ && rowid_ != 0)
        for (size_t i = 0; i < shape_->fields.size(); ++i)
            modified_[i] = record_[i].isValid();
    state_ = State::Insert;
    recordLoaded_ = true;
    const QVariantList link = masterValues();
    if (master_ && !link.isEmpty()) {
        const QStringList detail = linkFields();
        for (int i = 0; i < detail.size(); ++i) {
            const int f = fieldIndex(detail[i]);
            record_[size_t(f)] = storageFor(size_t(f), link[i]);
            modified_[size_t(f)] = true;
        }
    }
    notifyState();
    if (onNewRecord)
        onNewRecord(*this);
}

void Table::post()
{
    requireActive("post");
    if (!editing())
        return;
    for (auto *o : std::vector<TableObserver *>(observers_))
        o->updateRecord(*this);
    if (beforePost)
        beforePost(*this);
    const bool inserting = state_ == State::Insert;
    const bool hadRows = rowsCurrent();
    const quint64 genBefore = *gen_;
    const qint64 rowidBefore = rowid_;
    const bool untouchedSinceLoad = recordLoaded_ && recordRowid_ == rowidBefore && recordGen_ == genBefore
        && recordBulk_ == Database::bulkGeneration();
    bool viewTouched = inserting;
    std::vector<int> &written = writtenFields_;  // bound from the buffer, without copies
    written.clear();
    // The statement of this set of fields, made once: the kind, then a bit per field written.
    std::string key(1 + (shape_->fields.size() + 7) / 8, '\0');
    key[0] = inserting ? 'I' : 'U';
    for (size_t i = 0; i < shape_->fields.size(); ++i) {
        if (!modified_[i])
            continue;
        // A value set back to what the row holds is not written: a post that changes nothing
        // leaves the table, and every cursor's rows and pages, as they were.
        if (!inserting && untouchedSinceLoad && sameStored(original_[i], record_[i])) {
            modified_[i] = false;
            continue;
        }
        written.push_back(int(i));
        key[1 + i / 8] = char(uchar(key[1 + i / 8]) | (1u << (i % 8)));
        viewTouched = viewTouched || fieldShapesView(int(i));
    }
    const bool anyField = !written.empty();
    if (inserting || anyField) {
        Statement *&statement = writeSql_[key];
        if (!statement) {
            QStringList cols;
            for (size_t i = 0; i < shape_->fields.size(); ++i)
                if (modified_[i])
                    cols << quoteName(shape_->fields[i].name);
            QString sql;
            if (!inserting)
                sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(sqlName_, cols.join(QStringLiteral(" = ?,")));
            else if (cols.isEmpty())
                sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sqlName_);
            else
                sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(sqlName_, cols.join(','),
                                                                        QStringList(cols.size(), QStringLiteral("?")).join(','));
            statement = &db_->cached(sql);
        }
        runWrite(*statement, written, inserting ? 0 : rowid_);
    }
    if (inserting) {
        rowid_ = sqlite3_last_insert_rowid(db_->handle());
        if (autoIncField_ >= 0)
            record_[size_t(autoIncField_)] = qlonglong(rowid_);
    } else if (anyField) {
        if (sqlite3_changes(db_->handle()) == 0)  // the row is gone: the edit stays for the user
            throw Error(QStringLiteral("Impossibile registrare la modifica nella tabella \"%1\": la riga è stata eliminata nel frattempo")
                            .arg(name_), Error::Kind::NotFound);
        if (autoIncField_ >= 0 && modified_[size_t(autoIncField_)] && record_[size_t(autoIncField_)].isValid())
            rowid_ = record_[size_t(autoIncField_)].toLongLong();
    }
    const bool changed = inserting || anyField;
    bool inView = true;
    if (changed) {
        bool keys = inserting;
        for (size_t i = 0; i < shape_->fields.size() && !keys; ++i)
            keys = modified_[i] && indexedField_[i];
        const quint64 keyGenBefore = *keyGen_;
        db_->touchTable(nameKey_, keys);
        if (hadRows && !viewTouched)
            rowsGen_ = *gen_;  // our own change left the view as it was
        inView = !viewTouched || rowInView(rowid_);
        memoAfterOwnWrite(genBefore, keyGenBefore, inserting);
    }
    state_ = State::Browse;
    bof_ = eof_ = false;
    if ((!inserting && untouchedSinceLoad) || (inserting && keepInsertedRecord())) {
        // Nobody wrote the table between our read and our write, or the new row holds just what
        // was written: the row is the edit buffer.
        recordRowid_ = rowid_;
        recordLoaded_ = true;
        recordGen_ = *gen_;
        recordBulk_ = Database::bulkGeneration();
    } else if (!loadRecord(rowid_, false)) {
        // Read back the whole row: other cursors may have changed fields this one did not,
        // and a new row takes the defaults of the table.
        clearRecord();
    }
    if (changed) {
        keepPageAfterOwnWrite(genBefore, rowid_, false);
        if (!inView) {
            // The row left the view (filter, range, link): the one that followed it is current.
            moveToFollower(inserting ? recordKey() : savedKey_, inserting ? rowid_ : rowidBefore);
        }
    }
    notifyState();
    if (changed)
        notifyData();
    if (afterPost)
        afterPost(*this);
    for (Table *d : details_)
        d->masterMoved();
}

void Table::runWrite(Statement &s, const std::vector<int> &fields, qint64 rowid)
{
    StatementUse use(s);
    int n = 0;
    for (int f : fields)
        s.bind(++n, record_[size_t(f)]);
    if (rowid)
        s.bind(++n, qlonglong(rowid));
    try {
        s.step();
    } catch (const Error &e) {
        if (e.kind() == Error::Kind::KeyViolation)
            throw Error(QStringLiteral("Violazione di chiave nella tabella \"%1\": esiste già una riga con gli stessi valori dell'indice univoco")
                            .arg(name_), Error::Kind::KeyViolation);
        throw;
    }
}

bool Table::keepInsertedRecord()
{
    // The new row holds what was written, as the columns' affinity stores it, and nulls elsewhere.
    // Should a value be unsure, the row is read: that replaces whatever was converted here.
    if (!shape_->insertsAsWritten || !haveAll_)
        return false;
    for (size_t i = 0; i < record_.size(); ++i)
        if (!readBackAs(shape_->affinity[i], record_[i]))
            return false;
    return true;
}

bool Table::fieldShapesView(int index) const
{
    if (!shapesViewValid_) {
        shapesView_.assign(shape_->fields.size(), 0);
        for (size_t i = 0; i < shape_->fields.size(); ++i)
            shapesView_[i] = fieldNameShapesView(shape_->fields[i].name);
        shapesViewValid_ = true;
    }
    return shapesView_[size_t(index)];
}

bool Table::fieldNameShapesView(const QString &name) const
{
    if (orderFields_.contains(name, Qt::CaseInsensitive))
        return true;
    if (master_ && linkFields().contains(name, Qt::CaseInsensitive))
        return true;
    // A range reads only the leading order fields; a filter, the fields it names.
    return filtered_ && filter_ && filter_->fields.contains(name, Qt::CaseInsensitive);
}

void Table::cancel()
{
    if (!editing())
        return;
    if (state_ == State::Insert)
        rowid_ = savedRowid_;
    std::fill(modified_.begin(), modified_.end(), false);
    state_ = State::Browse;
    recordLoaded_ = false;
    notifyState();
    notifyRecord();
}

void Table::remove()
{
    requireActive("delete");
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (state_ == State::Edit)
        cancel();
    ensureRows();
    resolvePosition();
    if (rowid_ == 0)
        throw Error(QStringLiteral("Nessuna riga da eliminare nella tabella \"%1\"").arg(name_), Error::Kind::State);
    if (beforeDelete)
        beforeDelete(*this);
    const bool hadRows = rowsCurrent();
    const quint64 genBefore = *gen_;
    if (!deleteSql_)
        deleteSql_ = &db_->cached(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(sqlName_));
    runWrite(*deleteSql_, {}, rowid_);  // no fields
    db_->touchTable(nameKey_);
    keepPageAfterOwnWrite(genBefore, rowid_, true);
    if (hadRows) {
        rows_.erase(rows_.begin() + pos_);
        rowIndexValid_ = false;
        rowsGen_ = *gen_;
    } else {
        ensureRows();
        resolvePosition();
    }
    const bool wasLast = pos_ >= int(rows_.size());
    moveToIndex(pos_, false);
    if (wasLast && !rows_.empty())
        eof_ = true;
    notifyData();
    if (afterDelete)
        afterDelete(*this);
    afterMove();
}

void Table::appendRecord(const QVariantList &values)
{
    append();
    try {
        for (int i = 0; i < values.size() && i < fieldCount(); ++i)
            if (i != autoIncField_ || values[i].isValid())
                field(i).setValue(values[i]);
        post();
    } catch (...) {
        cancel();
        throw;
    }
}

// ---------------------------------------------------------------- fields

int Table::fieldIndexSlow(const QString &name) const
{
    NameHit *hit = nullptr;
    if (!name.isNull()) {
        hit = nameSlot(name);
        NameHit &other = hit[1];
        if (other.name.constData() == name.constData() && other.name.size() == name.size()) {
            std::swap(*hit, other);
            return hit->index;
        }
        other = std::move(*hit);
    }
    // Names are mostly written as stored, in upper case: only the others pay for the conversion.
    auto it = shape_->index.constFind(name);
    if (it == shape_->index.constEnd())
        it = shape_->index.constFind(name.toUpper());
    const int index = it == shape_->index.constEnd() ? -1 : *it;
    if (hit)
        *hit = {name, index};
    return index;
}

Field Table::fieldSlow(const QString &name)
{
    requireActive("field");
    const int i = fieldIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("Il campo \"%1\" non esiste nella tabella \"%2\"").arg(name, name_), Error::Kind::Field);
    return Field(this, i);
}

int Table::fieldIndex(QLatin1String name) const
{
    const auto it = shape_->latin1Index.find(std::string_view(name.data(), size_t(name.size())));
    return it != shape_->latin1Index.end() ? it->second : fieldIndex(QString(name));  // other case
}

Field Table::field(QLatin1String name)
{
    requireActive("field");
    const int i = fieldIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("Il campo \"%1\" non esiste nella tabella \"%2\"").arg(name, name_), Error::Kind::Field);
    return Field(this, i);
}

Field Table::field(int index)
{
    requireActive("field");
    if (index < 0 || index >= fieldCount())
        throw Error(QStringLiteral("La tabella \"%1\" non ha il campo numero %2").arg(name_).arg(index + 1), Error::Kind::Field);
    return Field(this, index);
}

std::optional<Field> Table::findField(const QString &name)
{
    const int i = fieldIndex(name);
    if (!active() || i < 0)
        return std::nullopt;
    return Field(this, i);
}

void Table::ensureRecord() const
{
    if (editing() || recordCurrent())
        return;
    // Someone changed the table: the current row may have gone, then its neighbour is current.
    auto *self = const_cast<Table *>(this);
    if (rowsValid_ && !rowsCurrent()) {
        self->ensureRows();
        self->resolvePosition();
    }
    if (loadRecord(rowid_))
        return;
    if (rowsValid_) {
        self->ensureRows();
        self->resolvePosition();
        if (loadRecord(rowid_))
            return;
    }
    clearRecord();
}

void Table::clearRecord() const
{
    std::fill(record_.begin(), record_.end(), QVariant());
    haveAll_ = true;
    recordRowid_ = 0;
    recordLoaded_ = true;
    recordGen_ = *gen_;
    recordBulk_ = Database::bulkGeneration();
}

void Table::forgetFields() const
{
    haveAll_ = false;
    if (++haveStamp_ == 0) {  // the stamps went round: start them again
        std::fill(have_.begin(), have_.end(), 0);
        haveStamp_ = 1;
    }
}

void Table::want(int index) const
{
    if (wanted_[size_t(index)])
        return;
    wanted_[size_t(index)] = 1;
    // In field order: cursors that read the same fields share their statements.
    wantedList_.insert(std::lower_bound(wantedList_.begin(), wantedList_.end(), index), index);
    ++wantedVersion_;
}

QStringList Table::fieldsRead() const
{
    QStringList names;
    for (int f : wantedList_)
        names << shape_->fields[size_t(f)].name;
    return names;
}

void Table::readFields(const QStringList &names)
{
    requireActive("readFields");
    for (const QString &n : names)
        if (const int i = fieldIndex(n); i >= 0)
            want(i);
}

QString Table::columnsSql(const std::vector<int> &fields) const
{
    QString cols = QStringLiteral("rowid");
    for (int f : fields)
        cols += QLatin1Char(',') + quoteName(shape_->fields[size_t(f)].name);
    return cols;
}

bool Table::loadRecord(qint64 rowid, bool fromPage) const
{
    if (rowid == 0) {
        clearRecord();
        return true;
    }
    int slot = -1;
    // A row reached by moving along the view comes from the page buffer.
    if (fromPage && sequentialRun_ >= 2 && pos_ >= 0 && pos_ < int(rows_.size()) && rows_[size_t(pos_)] == rowid && rowsCurrent())
        slot = pageRow(pos_);
    else if (fromPage && pageFields_.size() == wantedList_.size())
        slot = pageLookup(rowid);  // a jump back to a row the page still holds as it is, whole
    if (slot >= 0) {
        // Fields the page lacks are read, for the whole page, when asked for.
        forgetFields();
        for (size_t c = 0; c < pageFields_.size(); ++c) {
            const size_t f = size_t(pageFields_[c]);
            assignStored(record_[f], pageData_[c][size_t(slot)]);
            have_[f] = haveStamp_;
        }
    } else {
        if (!rowStmt_ || rowStmtVersion_ != wantedVersion_) {
            rowStmt_ = &db_->cached(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(columnsSql(wantedList_), sqlName_));
            rowStmtVersion_ = wantedVersion_;
        }
        StatementUse use(*rowStmt_);
        rowStmt_->bind(1, qlonglong(rowid));
        if (!rowStmt_->step())
            return false;
        forgetFields();
        for (size_t c = 0; c < wantedList_.size(); ++c) {
            const size_t f = size_t(wantedList_[c]);
            rowStmt_->columnInto(int(c) + 1, record_[f]);
            have_[f] = haveStamp_;
        }
    }
    recordRowid_ = rowid;
    recordLoaded_ = true;
    recordGen_ = *gen_;
    recordBulk_ = Database::bulkGeneration();
    return true;
}

void Table::loadField(int index) const
{
    want(index);
    // In a walk the field is read for the whole page; a row reached by a search reads its own.
    const int slot = sequentialRun_ >= 2 ? pageLookup(recordRowid_, false) : -1;
    if (slot >= 0) {
        record_[size_t(index)] = pageValue(slot, index);
    } else if (recordRowid_ != 0) {
        Statement &s = db_->cached(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1")
                                       .arg(quoteName(shape_->fields[size_t(index)].name), sqlName_));
        StatementUse use(s);
        s.bind(1, qlonglong(recordRowid_));
        record_[size_t(index)] = s.step() ? s.column(0) : QVariant();
    } else {
        record_[size_t(index)] = QVariant();
    }
    have_[size_t(index)] = haveStamp_;
}

void Table::loadAllFields() const
{
    if (haveAll_)
        return;
    if (recordRowid_ != 0) {
        Statement &s = db_->cached(shape_->selectAll);
        StatementUse use(s);
        s.bind(1, qlonglong(recordRowid_));
        const bool found = s.step();
        for (size_t i = 0; i < record_.size(); ++i)
            if (!fieldLoaded(int(i)))
                record_[i] = found ? s.column(int(i)) : QVariant();
    } else {
        for (size_t i = 0; i < record_.size(); ++i)
            if (!fieldLoaded(int(i)))
                record_[i] = QVariant();
    }
    haveAll_ = true;
}

int Table::pageLookup(qint64 rowid, bool count) const
{
    if (!pageValid_ || pageGen_ != *gen_ || pageBulk_ != Database::bulkGeneration())
        return -1;
    const auto it = std::lower_bound(pageIndex_.begin(), pageIndex_.end(), std::make_pair(rowid, INT_MIN));
    if (it == pageIndex_.end() || it->first != rowid || it->second < 0)
        return -1;
    if (count)
        ++pageServed_;
    return it->second;
}

int Table::pageRow(int index) const
{
    const qint64 rowid = rows_[size_t(index)];
    const int slot = pageLookup(rowid);
    if (slot >= 0)
        return slot;
    fillPage(index);
    return pageLookup(rowid);
}

const QVariant &Table::pageValue(int slot, int field) const
{
    if (pageColumn_[size_t(field)] < 0) {
        want(field);
        readPageColumns({field});
    }
    return pageData_[size_t(pageColumn_[size_t(field)])][size_t(slot)];
}

namespace {

// "SELECT <columns> FROM <table> WHERE rowid IN (?,?,...)" with `marks` places.
QString PageSql(const QString &columns, const QString &table, int marks)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (").arg(columns, table);
    for (int i = 0; i < marks; ++i)
        sql += i ? QStringLiteral(",?") : QStringLiteral("?");
    return sql + QLatin1Char(')');
}

// Places for `count` rows, rounded up to a power of two so that few statements serve every size.
int PageMarks(int count, int *slotOfSql)
{
    int marks = 1, slot = 0;
    while (marks < count) {
        marks *= 2;
        ++slot;
    }
    *slotOfSql = slot;
    return marks;
}

} // namespace

void Table::fillPage(int index) const
{
    // The page grows while a walk uses it whole and shrinks when changes cut it short.
    if (pageValid_)
        pageSize_ = std::clamp(pageServed_ * 2, 1, 256);
    const int total = int(rows_.size());
    const int count = std::min(pageSize_, total);
    int from = direction_ < 0 ? index - count + 1 : index;
    from = std::clamp(from, 0, total - count);
    int slotOfSql = 0;
    const int marks = PageMarks(count, &slotOfSql);
    std::vector<int> fields = pageFieldsToRead();
    if (fields != pageSqlFields_) {
        pageSql_.clear();
        pageSqlFields_ = fields;
    }
    if (pageSql_.size() <= size_t(slotOfSql))
        pageSql_.resize(size_t(slotOfSql) + 1);
    if (pageSql_[size_t(slotOfSql)].isEmpty())
        pageSql_[size_t(slotOfSql)] = PageSql(columnsSql(fields), sqlName_, marks);
    Statement &s = db_->cached(pageSql_[size_t(slotOfSql)]);
    StatementUse use(s);
    pageIndex_.clear();
    for (int i = 0; i < marks; ++i) {
        const qint64 id = rows_[size_t(from + std::min(i, count - 1))];  // spare marks repeat the last row
        sqlite3_bind_int64(s.handle(), i + 1, id);
        if (i < count)
            pageIndex_.emplace_back(id, -1);
    }
    std::sort(pageIndex_.begin(), pageIndex_.end());
    for (int f : pageFields_)
        pageColumn_[size_t(f)] = -1;
    pageFields_ = std::move(fields);
    pageData_.resize(pageFields_.size());
    for (size_t c = 0; c < pageFields_.size(); ++c) {
        pageColumn_[size_t(pageFields_[c])] = int(c);
        pageData_[c].resize(size_t(count));
    }
    pageRowids_.assign(size_t(count), 0);
    int slot = 0;
    while (s.step()) {
        const qint64 id = s.columnInt(0);
        auto it = std::lower_bound(pageIndex_.begin(), pageIndex_.end(), std::make_pair(id, INT_MIN));
        if (it == pageIndex_.end() || it->first != id || it->second >= 0 || slot >= count)
            continue;
        it->second = slot;
        pageRowids_[size_t(slot)] = id;
        for (size_t c = 0; c < pageFields_.size(); ++c)
            s.columnInto(int(c) + 1, pageData_[c][size_t(slot)]);
        ++slot;
    }
    pageRows_ = slot;
    pageServed_ = 0;
    pageValid_ = true;
    pageGen_ = *gen_;
    pageBulk_ = Database::bulkGeneration();
}

void Table::readPageColumns(const std::vector<int> &fields) const
{
    if (fields.empty())
        return;
    const size_t first = pageFields_.size();
    for (int f : fields) {
        pageColumn_[size_t(f)] = int(pageFields_.size());
        pageFields_.push_back(f);
        pageData_.resize(pageFields_.size());
        pageData_.back().assign(pageRowids_.size(), QVariant());
    }
    if (pageRows_ == 0)
        return;
    int slotOfSql = 0;
    const int marks = PageMarks(pageRows_, &slotOfSql);
    Statement &s = db_->cached(PageSql(columnsSql(fields), sqlName_, marks));
    StatementUse use(s);
    for (int i = 0; i < marks; ++i)
        sqlite3_bind_int64(s.handle(), i + 1, pageRowids_[size_t(std::min(i, pageRows_ - 1))]);
    while (s.step()) {
        const qint64 id = s.columnInt(0);
        const auto it = std::lower_bound(pageIndex_.begin(), pageIndex_.end(), std::make_pair(id, INT_MIN));
        if (it == pageIndex_.end() || it->first != id || it->second < 0)
            continue;
        for (size_t c = 0; c < fields.size(); ++c)
            s.columnInto(int(c) + 1, pageData_[first + c][size_t(it->second)]);
    }
}

void Table::keepPageAfterOwnWrite(quint64 genBefore, qint64 rowid, bool removed)
{
    // Only this write happened since the page was read: the other rows are still right.
    if (!pageValid_ || pageGen_ != genBefore || pageBulk_ != Database::bulkGeneration())
        return;
    const auto it = std::lower_bound(pageIndex_.begin(), pageIndex_.end(), std::make_pair(rowid, INT_MIN));
    if (it != pageIndex_.end() && it->first == rowid && it->second >= 0) {
        if (removed || recordRowid_ != rowid) {
            it->second = -1;
        } else {
            // Fields the buffer never read were not written either: the page's values stand.
            for (size_t c = 0; c < pageFields_.size(); ++c)
                if (fieldLoaded(pageFields_[c]))
                    pageData_[c][size_t(it->second)] = record_[size_t(pageFields_[c])];
        }
    }
    pageGen_ = *gen_;
}

std::vector<int> Table::pageFieldsToRead() const
{
    if (usedList_.empty())
        return wantedList_;
    std::vector<int> fields = usedList_;
    for (int f : usedList_)
        usedSincePage_[size_t(f)] = 0;
    usedList_.clear();
    // A row's follower is found by its order fields, so they come with every load.
    if (autoIncField_ >= 0)
        fields.push_back(autoIncField_);
    fields.insert(fields.end(), orderIndexes_.begin(), orderIndexes_.end());
    std::sort(fields.begin(), fields.end());
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    return fields;
}

const QVariant &Table::readValue(int index) const
{
    if (!usedSincePage_[size_t(index)]) {
        usedSincePage_[size_t(index)] = 1;
        usedList_.push_back(index);
    }
    ensureRecord();
    if (!fieldLoaded(index))
        loadField(index);
    return record_[size_t(index)];
}

const QVariant &Table::oldStored(int index) const
{
    if (state_ == State::Edit && modified_[size_t(index)])
        return original_[size_t(index)];
    return value(index);
}

QVariant Table::storageFor(size_t index, const QVariant &v) const
{
    return toFieldStorage(shape_->fields[index], name_, v);
}

void Table::setValue(int index, const QVariant &v)
{
    if (!editing())
        throw Error(QStringLiteral("La tabella \"%1\" non è in modifica: impossibile assegnare il campo \"%2\"")
                        .arg(name_, shape_->fields[size_t(index)].name), Error::Kind::State);
    if (state_ == State::Edit && !modified_[size_t(index)]) {
        if (!fieldLoaded(index))
            loadField(index);
        assignStored(original_[size_t(index)], record_[size_t(index)]);  // a post writes only what changed
    }
    record_[size_t(index)] = storageFor(size_t(index), v);
    have_[size_t(index)] = haveStamp_;
    modified_[size_t(index)] = true;
    notifyField(index);
    if (onChange_[size_t(index)] && !inChange_.contains(index)) {
        inChange_.insert(index);
        // A copy: the handler may detach or replace itself while it runs.
        const FieldEvent gestore = onChange_[size_t(index)];
        try {
            gestore(Field(this, index));
        } catch (...) {
            inChange_.remove(index);
            throw;
        }
        inChange_.remove(index);
    }
}

void Table::setOnChange(const QString &field, FieldEvent handler)
{
    const int i = fieldIndex(field);
    if (active() && i < 0)
        throw Error(QStringLiteral("Il campo \"%1\" non esiste nella tabella \"%2\"").arg(field, name_), Error::Kind::Field);
    if (active())
        onChange_[size_t(i)] = std::move(handler);
    else if (handler)
        pendingOnChange_[field.toUpper()] = std::move(handler);
    else
        pendingOnChange_.remove(field.toUpper());
}

bool Table::hasOnChange(const QString &field) const
{
    const int i = fieldIndex(field);
    if (active())
        return i >= 0 && bool(onChange_[size_t(i)]);
    return pendingOnChange_.contains(field.toUpper());
}

Table::FieldEvent Table::onChange(const QString &field) const
{
    const int i = fieldIndex(field);
    if (active())
        return i >= 0 ? onChange_[size_t(i)] : FieldEvent{};
    return pendingOnChange_.value(field.toUpper());
}

void Table::setOnGetText(const QString &field, TextEvent handler)
{
    const int i = fieldIndex(field);
    if (active() && i < 0)
        throw Error(QStringLiteral("Il campo \"%1\" non esiste nella tabella \"%2\"").arg(field, name_), Error::Kind::Field);
    if (active())
        onGetText_[size_t(i)] = std::move(handler);
    else if (handler)
        pendingOnGetText_[field.toUpper()] = std::move(handler);
    else
        pendingOnGetText_.remove(field.toUpper());
}

QString Table::displayText(int index, bool display)
{
    if (onGetText_[size_t(index)])
        return onGetText_[size_t(index)](Field(this, index), display);
    return defaultText(shape_->fields[size_t(index)], value(index), display);
}

QVariant Table::valueAt(int row, int field)
{
    requireActive("valueAt");
    ensureRows();
    if (row < 0 || row >= int(rows_.size()) || field < 0 || field >= fieldCount())
        return {};
    const qint64 id = rows_[size_t(row)];
    if (id == rowid_ && state_ != State::Insert)  // the record buffer holds this row (edited or not)
        return value(field);
    const int slot = pageRow(row);
    return slot >= 0 ? pageValue(slot, field) : QVariant();
}

QString Table::displayTextAt(int row, int field)
{
    requireActive("displayTextAt");
    ensureRows();
    if (row < 0 || row >= int(rows_.size()) || field < 0 || field >= fieldCount())
        return {};
    if (rows_[size_t(row)] == rowid_ && state_ != State::Insert)
        return displayText(field, true);
    if (!onGetText_[size_t(field)])
        return defaultText(shape_->fields[size_t(field)], valueAt(row, field), true);
    // The handler reads the record buffer: lend it the row, then give the buffer back.
    ensureRecord();
    struct Saved {
        std::vector<QVariant> record;
        std::vector<quint32> have;
        quint32 stamp;
        bool all, loaded;
        qint64 rowid;
        State state;
    };
    Saved own{record_, have_, haveStamp_, haveAll_, recordLoaded_, recordRowid_, state_};
    const int slot = pageRow(row);
    forgetFields();
    if (slot >= 0) {
        recordRowid_ = rows_[size_t(row)];  // fields the page lacks are read from this row
        for (size_t c = 0; c < pageFields_.size(); ++c) {
            record_[size_t(pageFields_[c])] = pageData_[c][size_t(slot)];
            have_[size_t(pageFields_[c])] = haveStamp_;
        }
    } else {
        std::fill(record_.begin(), record_.end(), QVariant());
        haveAll_ = true;
    }
    state_ = State::Edit;  // keeps the buffer from being reloaded meanwhile
    struct Restore {
        const Table &t; Saved &own;
        ~Restore()
        {
            t.record_ = std::move(own.record);
            t.have_ = std::move(own.have);
            t.haveStamp_ = own.stamp;
            t.haveAll_ = own.all;
            t.recordLoaded_ = own.loaded;
            t.recordRowid_ = own.rowid;
            const_cast<Table &>(t).state_ = own.state;
        }
    } restore{*this, own};
    return onGetText_[size_t(field)](Field(this, field), true);
}

// ---------------------------------------------------------------- controls and observers

void Table::enableControls()
{
    if (disabled_ == 0)
        return;
    if (--disabled_ == 0 && pendingData_) {
        pendingData_ = false;
        notifyData();
    }
}

void Table::addObserver(TableObserver *o)
{
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end())
        observers_.push_back(o);
}

void Table::removeObserver(TableObserver *o) { observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end()); }

void Table::notifyData()
{
    if (disabled_) { pendingData_ = true; return; }
    for (auto *o : std::vector<TableObserver *>(observers_)) o->dataChanged(*this);
}

void Table::notifyRecord()
{
    if (disabled_) { pendingData_ = true; return; }
    for (auto *o : std::vector<TableObserver *>(observers_)) o->recordChanged(*this);
}

void Table::notifyState()
{
    if (disabled_) { pendingData_ = true; return; }
    for (auto *o : std::vector<TableObserver *>(observers_)) o->stateChanged(*this);
}

void Table::notifyField(int index)
{
    if (disabled_) { pendingData_ = true; return; }
    for (auto *o : std::vector<TableObserver *>(observers_)) o->fieldChanged(*this, index);
}

} // namespace db
