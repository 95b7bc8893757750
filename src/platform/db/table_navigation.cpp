// Moving over a cursor's rows: first, next, record numbers, bookmarks, seeks, and the
// searches by field values with the answers they remember.

#include "platform/db/table_internal.h"

#include "platform/db/error.h"
#include "platform/db/filter.h"
#include "platform/db/owner.h"
#include "platform/db/schema_sql.h"
#include "platform/db/statement.h"
#include "platform/db/values.h"

#include <algorithm>
#include <exception>
#include <climits>
#include <cstdlib>
#include <sqlite3.h>

namespace db {

using namespace table_detail;

// ---------------------------------------------------------------- navigation

void Table::requireActive(const char *what) const
{
    if (!active())
        throw Error(QStringLiteral("La tabella \"%1\" non è aperta (%2)").arg(name_, QLatin1String(what)), Error::Kind::State);
}

// Moves and searches call this before they touch the position, so an exception from post() stops
// them before the cursor has moved.
void Table::checkBrowseMode()
{
    if (!editing())
        return;
    // A scope putting the cursor back (its filter, range or position) while an exception
    // unwinds would post the edit of the work that failed, which may be the refused row itself:
    // that edit is let go instead.
    if (std::uncaught_exceptions() > 0)
        cancel();
    else
        post();
}

void Table::first()
{
    requireActive("first");
    checkBrowseMode();
    moveToIndex(0, false);
    // Set after the move and before afterMove(), so that what runs from there finds bof() true.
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
    // On the last row the cursor stays and only eof_ is set, so a loop that runs until eof()
    // handles that row too. With three rows, starting from the first, the third call returns
    // false.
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
    // The target is kept inside the list and the distance really covered is returned: from
    // position 7 of 10 rows, moveBy(5) goes to 9 and returns 2.
    const int target = std::clamp(pos_ + n, 0, int(rows_.size()) - 1);
    const int moved = target - pos_;
    if (moved != 0)
        moveToIndex(target);
    if (pos_ + n > target) eof_ = true;
    if (pos_ + n < target) bof_ = true;
    return moved;
}

// A closed table is at both ends at once, so a loop in either direction does not start.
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
    // Record numbers count from 1. A position of -1, meaning no row, comes out as 0, the same as
    // for a closed table or a row being inserted.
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
    // The serial goes along so that bookmarkValid() can tell this row from a later one given the
    // same rowid.
    return {rowid_, true, db_->rowSerial(nameKey_)};
}

bool Table::bookmarkValid(const Bookmark &bm)
{
    if (!bm.valid || !active())
        return false;
    ensureRows();
    // The row must be in the view as it is now, and its rowid must not have gone to another row
    // since the bookmark was taken.
    return indexOfRow(bm.rowid) >= 0 && !db_->rowReusedSince(nameKey_, bm.rowid, bm.serial);
}

bool Table::gotoBookmark(const Bookmark &bm)
{
    requireActive("gotoBookmark");
    checkBrowseMode();
    // Checked after a pending edit is settled, since a post can change which rows the view holds.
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
    // When its place in the list is known, the row is left for ensureRecord() to read once a value
    // is asked for. A row that cannot be read now leaves an empty buffer.
    if (pos_ < 0 && !held && !loadRecord(rowid))
        clearRecord();
    afterMove();
}

// Finds the first row, in the cursor's order, that is in the view and meets the extra condition.
// It returns the rowid, or 0 for none, and does not move the cursor.
qint64 Table::seek(const QString &extraWhere, const QVariantList &extraParams)
{
    QVariantList params;
    const QString where = viewWhere(params);
    // The view's values go first because its condition stands first in the statement and the marks
    // are filled by position.
    params += extraParams;
    auto known = std::find_if(seekSql_.begin(), seekSql_.end(),
                              [&](const SeekSql &k) { return k.where == where && k.extra == extraWhere; });
    if (known == seekSql_.end()) {
        // Each condition has its own brackets, so that an OR inside one cannot take in the other.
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
    // A null, or a value whose stored form is not valid, leaves its place empty and is searched
    // for with IS NULL.
    const auto convert = [&](size_t i, int index) {
        if (!values[qsizetype(i)].isNull())
            stored[i] = storageFor(size_t(index), values[qsizetype(i)]);
        nulls[i] = !stored[i].isValid();
    };
    if (plan == matchPlans_.end()) {
        MatchPlan made{fields, options, {}, {}, {}};
        for (const QString &n : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // An unknown name throws here, before the plan is remembered, so no half-made plan
            // stays behind.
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
    // The text depends on which values are null, since "= ?" with a null matches no row in SQL. It
    // is made again only when the pattern of nulls differs from the last search.
    if (plan->conditions.isEmpty() || plan->nulls != nulls) {
        QStringList conds;
        for (size_t i = 0; i < indices.size(); ++i) {
            const FieldDef &f = shape_->fields[size_t(indices[i])];
            const QString col = quoteName(f.name);
            if (nulls[i]) {
                conds << col + QStringLiteral(" IS NULL");
            } else if (isTextType(f.type) && textOptions) {
                // The length of the value cuts the column: for "RO", the first two characters of
                // the column are compared with "RO".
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
        // The partial form has two marks for one value, one in length() and one in the comparison.
        // For a text field followed by a number the list is text, text, number.
        if (options.partialKey && isTextType(shape_->fields[size_t(indices[i])].type))
            params << stored[i];
        params << stored[i];
    }
    return seek(plan->conditions, params);
}

qint64 Table::countRows() const
{
    Statement &s = db_->cached(QStringLiteral("SELECT count(*) FROM %1").arg(sqlName_));
    StatementUse use(s);
    return s.step() ? s.columnInt(0) : 0;
}

void Table::memoRestart(LocateMemo &m)
{
    m.rows.clear();
    m.unsure.clear();
    m.whole = false;
    m.searches = 0;
    // -1 means not counted yet: a count taken before a change could mislead the choice made in
    // locate().
    m.rowCount = -1;
    m.gen = memoGeneration(m);
    m.bulk = Database::bulkGeneration();
    // Which of several matching rows is found depends on the order, so a new order ends the memo
    // just as changed rows do.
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
            // A single field that is not indexed, or is neither an integer nor a text, is enough
            // to keep locate() from reading all the keys at once.
            n.keyFields = n.keyFields && shape_->indexed[size_t(f.index())]
                && (t == FieldType::Integer || t == FieldType::SmallInt || t == FieldType::AutoInc || t == FieldType::String);
        }
        // The pointer leads into the vector, where adding another memo can move this one or take
        // its place: it holds only until the next call.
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
    // Each part starts with a letter for its kind, and texts carry their length, so "AB", "C" and
    // "A", "BC" give different keys.
    switch (v.typeId()) {
    case QMetaType::UnknownType: key += 'n'; return;
    // Integers of any width become the same eight bytes, so an int 5 finds a 64-bit 5.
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
        // A caller's value takes its stored form first, or it could miss the keys made from the
        // table's own values. A null of any type becomes the plain null.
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
    // From here on, a key that is not in rows means that no row has it, unless it is in unsure.
    // Set after the loop, so a read cut short by an exception does not count as whole.
    m.whole = true;
}

void Table::memoAfterOwnWrite(quint64 genBefore, quint64 keyGenBefore, bool inserting)
{
    for (LocateMemo &m : locateMemo_) {
        if (m.gen != (m.keyFields ? keyGenBefore : genBefore) || m.bulk != Database::bulkGeneration() || m.order != orderStamp_)
            continue;  // out of date already: the next search starts it again
        // The memo was right just before this write, so it moves on to the new generation and only
        // what the write affects is put right below.
        m.gen = memoGeneration(m);
        // For an update it matters whether any searched or order field was written. For an insert
        // all the searched fields must have been set, since the buffer does not vouch for what the
        // table holds in one left out.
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
            // A memo that is not whole may simply never have been asked for these values, and an
            // older row could have them: nothing is learned from the insert.
            if (m.whole && !m.unsure.contains(key))
                m.rows.emplace(key, rowid_);
        } else if (it->second == 0) {
            // Zero was the remembered answer that no row had these values; now the new row does.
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
    // The remembered keys answer for equal values only, so partial and case-insensitive searches
    // go to the database.
    if (!options.caseInsensitive && !options.partialKey) {
        requireActive("locate");
        // This comes before the memo is fetched, because a post can change the generation that
        // locateMemo() checks.
        checkBrowseMode();
        // The memo counts and reads the table without the view's condition, so it may answer only
        // where the view has none.
        if (plainView())
            memo = locateMemo(fields);
        // A wrong number of values is left to seekMatch(), which throws.
        if (memo && memo->indexes.size() != size_t(values.size()))
            memo = nullptr;
        if (memo) {
            // Searched often, or a small table searched again: its keys are read at once (a
            // table of a few dozen rows costs about what two or three searches do).
            if (memo->keyFields && !memo->whole && memo->searches >= 2 && memo->rowCount < 0)
                memo->rowCount = countRows();
            // Only searches that went to the database are counted. After two of them a table of up
            // to 64 rows is read whole, after ten one of up to 320, after sixteen one of any size.
            if (memo->keyFields && !memo->whole
                && (memo->searches >= 16 || (memo->searches >= 2 && memo->rowCount <= 32 * memo->searches)))
                memoReadWhole(*memo);
            memoKey(*memo, values, false, key);
            // -1 is not known, 0 is known to be missing, anything above is the rowid.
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
    // A search that found nothing is remembered too, as 0.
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
    // Resolved first, so that an unknown result field throws before seekMatch() settles a pending
    // edit.
    const int index = field(resultField).index();
    const qint64 hit = seekMatch(fields, values, {}, "lookup");
    if (!hit)
        return std::nullopt;
    // Read straight from the table, since the cursor and its buffer stay on their own row.
    Statement &s = db_->cached(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1")  // as a field first read
                                   .arg(shape_->selected[size_t(index)], sqlName_));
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
    // Fewer values than order fields search by the leading ones: with the order A;B;C, two values
    // search A;B.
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
    // When no row meets the condition the cursor goes to the last one with eof_ set, while
    // positionOn() clears it: that tells the two cases apart.
    if (hit)
        positionOn(hit);
    else
        last();
}

} // namespace db
