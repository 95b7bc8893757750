// The page buffer of a cursor: the fields of a window of rows read by one statement.

#include "platform/db/table_internal.h"

#include "platform/db/error.h"
#include "platform/db/filter.h"
#include "platform/db/owner.h"
#include "platform/db/schema_sql.h"
#include "platform/db/statement.h"
#include "platform/db/values.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <cstdlib>
#include <sqlite3.h>

namespace db {

QString Table::columnsSql(const std::vector<int> &fields) const
{
    QString cols = QStringLiteral("rowid");
    for (int f : fields) {
        cols += QLatin1Char(',');
        cols += shape_->selected[size_t(f)];
    }
    return cols;
}

Database::KeptRows *Table::keptRows() const
{
    if (!Database::keepingRows())
        return nullptr;
    if (keptKey_.empty())
        keptKey_ = Database::keptRowsKey(shape_->realName);
    return db_->keptRows(keptKey_, shape_->fields.size());
}

const Database::KeptRow *Table::keptRow(Database::KeptRows *kept, qint64 rowid, const std::vector<int> &fields) const
{
    if (!kept)
        return nullptr;
    const auto it = kept->rows.find(rowid);
    if (it == kept->rows.end())
        return nullptr;
    for (int f : fields)
        if (!it->second.known[size_t(f)])
            return nullptr;
    return &it->second;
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
    } else if (Database::KeptRows *kept = keptRows(); const Database::KeptRow *k = keptRow(kept, rowid, wantedList_)) {
        forgetFields();
        for (int f : wantedList_) {
            assignStored(record_[size_t(f)], k->values[size_t(f)]);
            have_[size_t(f)] = haveStamp_;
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
        table_detail::Keep(kept, rowid, wantedList_, [&](size_t c) -> const QVariant & { return record_[size_t(wantedList_[c])]; });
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
        Database::KeptRows *kept = keptRows();
        const std::vector<int> one{index};
        if (const Database::KeptRow *k = keptRow(kept, recordRowid_, one)) {
            assignStored(record_[size_t(index)], k->values[size_t(index)]);
        } else {
            Statement &s = db_->cached(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1")
                                           .arg(shape_->selected[size_t(index)], sqlName_));
            StatementUse use(s);
            s.bind(1, qlonglong(recordRowid_));
            const bool found = s.step();
            record_[size_t(index)] = found ? s.column(0) : QVariant();
            if (found)
                table_detail::Keep(kept, recordRowid_, one, [&](size_t) -> const QVariant & { return record_[size_t(index)]; });
        }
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
        // Rarely asked for (a whole row compared or copied): its statement is made when it is.
        QString cols;
        for (const QString &q : shape_->selected)
            cols += (cols.isEmpty() ? QString() : QStringLiteral(",")) + q;
        Statement &s = db_->cached(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(cols, sqlName_));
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

Statement &Table::pageRowsStatement(const std::vector<int> &fields, int places) const
{
    Statement *&s = pageRowsSql_[table_detail::FieldSetKey(places, fields)];
    if (!s) {
        QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(columnsSql(fields), sqlName_);
        if (places == 0) {
            sql += QStringLiteral("rowid = ?1");
        } else if (places < 0) {
            sql += QStringLiteral("rowid BETWEEN ?1 AND ?2");
        } else {
            sql += QStringLiteral("rowid IN (");
            for (int i = 0; i < places; ++i)
                sql += i ? QStringLiteral(",?") : QStringLiteral("?");
            sql += QLatin1Char(')');
        }
        s = &db_->cached(sql);
    }
    return *s;
}

void Table::readPageRows(const std::vector<int> &fields, const qint64 *ids, int count,
                         const std::function<void(Statement &, qint64)> &row) const
{
    if (count <= 0)
        return;
    // A few rows are found one by one by their rowid.
    if (count <= kPageRowsOneByOne) {
        Statement &s = pageRowsStatement(fields, 0);
        StatementUse use(s);
        for (int i = 0; i < count; ++i) {
            sqlite3_bind_int64(s.handle(), 1, ids[i]);
            if (s.step())
                row(s, ids[i]);
            sqlite3_reset(s.handle());
        }
        return;
    }
    // Rows whose rowids lie close together are read as the stretch of the table they fill (the
    // rows between that are not the page's are passed over): no list for SQLite to build.
    const auto [low, high] = std::minmax_element(ids, ids + count);
    if (quint64(*high - *low) < quint64(2 * count)) {
        Statement &s = pageRowsStatement(fields, -1);
        StatementUse use(s);
        sqlite3_bind_int64(s.handle(), 1, *low);
        sqlite3_bind_int64(s.handle(), 2, *high);
        while (s.step())
            row(s, s.columnInt(0));
        return;
    }
    // Scattered rows: one statement with places for their rowids, rounded up to a power of two so
    // that few statements serve every size (the spare places repeat the last rowid).
    int marks = 1;
    while (marks < count)
        marks *= 2;
    Statement &s = pageRowsStatement(fields, marks);
    StatementUse use(s);
    for (int i = 0; i < marks; ++i)
        sqlite3_bind_int64(s.handle(), i + 1, ids[std::min(i, count - 1)]);
    while (s.step())
        row(s, s.columnInt(0));
}

void Table::fillPage(int index) const
{
    // The page grows while a walk uses it whole and shrinks when changes cut it short.
    if (pageValid_)
        pageSize_ = std::clamp(pageServed_ * 2, 1, 256);
    const int total = int(rows_.size());
    const int count = std::min(pageSize_, total);
    int from = direction_ < 0 ? index - count + 1 : index;
    from = std::clamp(from, 0, total - count);
    std::vector<int> fields = pageFieldsToRead();
    pageIndex_.clear();
    for (int i = 0; i < count; ++i)
        pageIndex_.emplace_back(rows_[size_t(from + i)], -1);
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
    // The rows a calculation keeps with every field the page reads come from there; of a row kept
    // without some of them only the fields lacking are read; the others from the table. What is
    // read is kept.
    Database::KeptRows *kept = keptRows();
    const qint64 *toRead = rows_.data() + from;
    int reading = count;
    std::vector<qint64> missing, partial;
    std::vector<char> lacking(pageFields_.size(), 0);  // by page column: a partly kept row lacks it
    // The page's next slot for row `id`, or -1 when the page does not wait for it.
    const auto claimSlot = [&](qint64 id) -> int {
        const auto it = std::lower_bound(pageIndex_.begin(), pageIndex_.end(), std::make_pair(id, INT_MIN));
        if (it == pageIndex_.end() || it->first != id || it->second >= 0 || slot >= count)
            return -1;
        it->second = slot;
        pageRowids_[size_t(slot)] = id;
        return slot++;
    };
    if (kept) {
        for (int i = 0; i < count; ++i) {
            const qint64 id = rows_[size_t(from + i)];
            const auto k = kept->rows.find(id);
            if (k == kept->rows.end()) {
                missing.push_back(id);
                continue;
            }
            bool whole = true;
            for (size_t c = 0; c < pageFields_.size(); ++c)
                if (!k->second.known[size_t(pageFields_[c])]) {
                    lacking[c] = 1;
                    whole = false;
                }
            if (!whole) {
                partial.push_back(id);
                continue;
            }
            const int filled = claimSlot(id);
            if (filled < 0)
                continue;
            for (size_t c = 0; c < pageFields_.size(); ++c)
                assignStored(pageData_[c][size_t(filled)], k->second.values[size_t(pageFields_[c])]);
        }
        toRead = missing.data();
        reading = int(missing.size());
    }
    readPageRows(pageFields_, toRead, reading, [&](Statement &s, qint64 id) {
        const int at = claimSlot(id);
        if (at < 0)
            return;
        const size_t filled = size_t(at);
        for (size_t c = 0; c < pageFields_.size(); ++c)
            s.columnInto(int(c) + 1, pageData_[c][filled]);
        table_detail::Keep(kept, id, pageFields_, [&](size_t c) -> const QVariant & { return pageData_[c][filled]; });
    });
    if (!partial.empty()) {
        std::vector<int> fieldsLacking;
        std::vector<size_t> columnsLacking;
        for (size_t c = 0; c < pageFields_.size(); ++c)
            if (lacking[c]) {
                fieldsLacking.push_back(pageFields_[c]);
                columnsLacking.push_back(c);
            }
        readPageRows(fieldsLacking, partial.data(), int(partial.size()), [&](Statement &s, qint64 id) {
            const auto k = kept->rows.find(id);  // reading changes no row: still kept
            const int at = k == kept->rows.end() ? -1 : claimSlot(id);
            if (at < 0)
                return;
            const size_t filled = size_t(at);
            for (size_t c = 0; c < pageFields_.size(); ++c)
                if (!lacking[c])
                    assignStored(pageData_[c][filled], k->second.values[size_t(pageFields_[c])]);
            for (size_t j = 0; j < columnsLacking.size(); ++j)
                s.columnInto(int(j) + 1, pageData_[columnsLacking[j]][filled]);
            table_detail::Keep(kept, id, fieldsLacking, [&](size_t j) -> const QVariant & { return pageData_[columnsLacking[j]][filled]; });
        });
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
    Database::KeptRows *kept = keptRows();
    for (int f : fields) {
        pageColumn_[size_t(f)] = int(pageFields_.size());
        pageFields_.push_back(f);
        pageData_.resize(pageFields_.size());
        pageData_.back().assign(pageRowids_.size(), QVariant());
    }
    readPageRows(fields, pageRowids_.data(), pageRows_, [&](Statement &s, qint64 id) {
        const auto it = std::lower_bound(pageIndex_.begin(), pageIndex_.end(), std::make_pair(id, INT_MIN));
        if (it == pageIndex_.end() || it->first != id || it->second < 0)
            return;
        for (size_t c = 0; c < fields.size(); ++c)
            s.columnInto(int(c) + 1, pageData_[first + c][size_t(it->second)]);
        const size_t at = size_t(it->second);
        table_detail::Keep(kept, id, fields, [&](size_t c) -> const QVariant & { return pageData_[first + c][at]; });
    });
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
    fields.insert(fields.end(), everyPage_.begin(), everyPage_.end());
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

} // namespace db
