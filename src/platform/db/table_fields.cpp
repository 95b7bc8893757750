// The fields of a cursor's row: look-up by name, reading and setting values.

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

// ---------------------------------------------------------------- fields

int Table::fieldIndexSlow(const QString &name) const
{
    NameHit *hit = nullptr;
    if (!name.isNull()) {
        hit = nameSlot(name);
        // The slot holds two names, the one used last in front. They are told apart by the address
        // and length of their characters, not by their text, so an equal name kept in another
        // buffer misses here and goes on to the index.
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
    // A name that is not found is remembered as well, with -1. A null name has no slot, so nothing
    // is kept for it.
    if (hit) {
        *hit = {name, index};
        nameCacheUsed_ = true;
    }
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

// Looks the name up as written without making a QString; only a miss pays for one.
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
    // Positions count from 0 but the message counts from 1: in a table of 12 fields, field(12) is
    // refused as number 13.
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
    // During an edit the buffer holds values not yet posted, so the stored row must not be read
    // over them.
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
    // The row could not be read. With a row list, the cursor settles on the row that
    // resolvePosition() finds and tries that one; if this fails too, the buffer becomes an empty
    // row.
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

// A field is held when its entry in have_ equals haveStamp_, so one step of the stamp drops them
// all without touching the array. Zero is never a current stamp. Without the refill at the wrap,
// marks of an earlier round would match again.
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
    // loadRecord() compares this number with the one its statement was made for, and takes another
    // statement when they differ.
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

void Table::forgetFieldsRead()
{
    requireActive("forgetFieldsRead");
    std::fill(wanted_.begin(), wanted_.end(), 0);
    wantedList_.clear();
    ++wantedVersion_;
    for (int f : usedList_)
        usedSincePage_[size_t(f)] = 0;
    usedList_.clear();
    everyPage_.clear();
    // These fields are wanted again at once: the follower of a row is found by its order fields,
    // so they must come with the row.
    if (autoIncField_ >= 0)
        want(autoIncField_);
    for (int f : orderIndexes_)
        want(f);
}

// pageFieldsToRead() adds these fields to a page even when nobody has read them since the page
// before. The list is kept sorted and without duplicates.
void Table::readFieldsWithEveryPage(const QStringList &names)
{
    readFields(names);
    for (const QString &n : names)
        if (const int i = fieldIndex(n); i >= 0)
            if (const auto at = std::lower_bound(everyPage_.begin(), everyPage_.end(), i); at == everyPage_.end() || *at != i)
                everyPage_.insert(at, i);
}

const QVariant &Table::readValue(int index) const
{
    if (!usedSincePage_[size_t(index)]) {
        usedSincePage_[size_t(index)] = 1;
        usedList_.push_back(index);
    }
    // The row comes first: loading it moves the stamp that tells which fields are held.
    ensureRecord();
    if (!fieldLoaded(index))
        loadField(index);
    return record_[size_t(index)];
}

const QVariant &Table::oldStored(int index) const
{
    // Only a changed field of an edit differs from the row as it was read; its former value is
    // fetched now if setValue() replaced it unread.
    if (state_ == State::Edit && modified_[size_t(index)]) {
        if (!originalKnown_[size_t(index)])
            readOriginals({index});
        return original_[size_t(index)];
    }
    return value(index);
}

void Table::readOriginals(const std::vector<int> &fields) const
{
    if (fields.empty())
        return;
    // What a calculation keeps of the row is what it holds.
    Database::KeptRows *kept = keptRows();
    if (const Database::KeptRow *k = keptRow(kept, rowid_, fields)) {
        for (int f : fields) {
            assignStored(original_[size_t(f)], k->values[size_t(f)]);
            originalKnown_[size_t(f)] = 1;
        }
        return;
    }
    // One statement is kept for each list of fields, found by their positions. No rowid is
    // selected, so column c is fields[c], without the shift by one that loadRecord() needs.
    Statement *&s = const_cast<Table *>(this)->originalSql_[table_detail::FieldSetKey(0, fields)];
    if (!s) {
        QStringList cols;
        for (int f : fields)
            cols << shape_->selected[size_t(f)];
        s = &db_->cached(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(cols.join(QLatin1Char(',')), sqlName_));
    }
    StatementUse use(*s);
    s->bind(1, qlonglong(rowid_));
    const bool found = s->step();
    for (size_t c = 0; c < fields.size(); ++c) {
        QVariant &v = original_[size_t(fields[c])];
        if (found)
            s->columnInto(int(c), v);
        else
            v = QVariant();  // the row is gone: the post says so
        originalKnown_[size_t(fields[c])] = 1;
    }
    if (found)
        table_detail::Keep(kept, rowid_, fields, [&](size_t c) -> const QVariant & { return original_[size_t(fields[c])]; });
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
    // Only the first change saves the original: a field going from 5 to 7 and then to 9 keeps 5.
    // This must come before the buffer is overwritten and the field marked as held, or the new
    // value would pass for the old one.
    if (state_ == State::Edit && !modified_[size_t(index)]) {
        // A post writes only what changed: the value replaced is kept, or read at the post.
        originalKnown_[size_t(index)] = fieldLoaded(index);
        if (originalKnown_[size_t(index)])
            assignStored(original_[size_t(index)], record_[size_t(index)]);
    }
    record_[size_t(index)] = storageFor(size_t(index), v);
    have_[size_t(index)] = haveStamp_;
    markModified(size_t(index));
    notifyField(index);
    // A handler that sets its own field again does not call itself: the value is stored and the
    // call skipped. Handlers of other fields still run.
    if (onChange_[size_t(index)] && !inChange_.contains(index)) {
        inChange_.insert(index);
        // A copy: the handler may detach or replace itself while it runs.
        const FieldEvent gestore = onChange_[size_t(index)];
        try {
            gestore(Field(this, index));
        } catch (...) {
            // Without this, a handler that threw once would not be called again for the field.
            inChange_.remove(index);
            throw;
        }
        inChange_.remove(index);
    }
}

} // namespace db
