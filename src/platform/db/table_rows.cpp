// The rows of a cursor's view: its condition, its rows in index order, the position among
// them, and the link to a master cursor.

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
    if (!rowsValid_ || rowsBulk_ != Database::bulkGeneration())
        return false;
    // Rows written since the list was read keep their places when no field that decides the
    // view (its order, range, link or filter) is outside the table's indexes, whose changes,
    // with rows added and removed, move the key generation.
    return rowsGen_ == *gen_ || (rowsKeyGen_ == *keyGen_ && viewOnKeys());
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
    rowsKeyGen_ = *keyGen_;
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

} // namespace db
