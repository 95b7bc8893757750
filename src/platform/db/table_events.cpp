// A cursor's field events and display texts, its controls and observers.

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

void Table::setOnChange(const QString &field, FieldEvent handler)
{
    // Handlers live in two places: by field index while the table is active, by upper-cased name
    // before that, so the name's case doesn't matter there. An unknown field is an error only when
    // active, since otherwise the name is just stored. An empty handler clears the entry.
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
    // On an active table only the index slots count; an unknown field answers false here instead
    // of throwing as the setter does.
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

// A handler replaces the default text entirely and receives the display flag unchanged.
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
    // During an insert rowid_ still names the row that was current before, while the buffer holds
    // the new one, so that row must come from the page.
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
    // Without a handler the text needs only the value, so the buffer is left alone.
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
    // The copy must come before forgetFields and the refill below, or the user's unposted edits
    // would be lost. The values follow the member order of Saved.
    Saved own{record_, have_, haveStamp_, haveAll_, recordLoaded_, recordRowid_, state_};
    const int slot = pageRow(row);
    forgetFields();
    if (slot >= 0) {
        recordRowid_ = rows_[size_t(row)];  // fields the page lacks are read from this row
        for (size_t c = 0; c < pageFields_.size(); ++c) {
            // Page data is stored by column, then row: with pageFields_ {2, 5} and slot 3,
            // record_[2] takes pageData_[0][3] and record_[5] takes pageData_[1][3].
            record_[size_t(pageFields_[c])] = pageData_[c][size_t(slot)];
            have_[size_t(pageFields_[c])] = haveStamp_;
        }
    } else {
        // With no page slot every field reads as null, and haveAll_ marks them all as present.
        std::fill(record_.begin(), record_.end(), QVariant());
        haveAll_ = true;
    }
    state_ = State::Edit;  // keeps the buffer from being reloaded meanwhile
    // The destructor runs after the returned text is built, and also when the handler throws, so
    // the cursor gets its own buffer and state back either way.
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
    // Disabling nests: from 2 the first call only lowers the count to 1, the second reaches 0 and
    // sends one dataChanged for everything held back.
    if (--disabled_ == 0 && pendingData_) {
        pendingData_ = false;
        notifyData();
    }
}

void Table::addObserver(TableObserver *o)
{
    // Adding an observer twice keeps one entry, so a single removal is enough.
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end())
        observers_.push_back(o);
}

void Table::removeObserver(TableObserver *o) { observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end()); }

void Table::notifyData()
{
    if (disabled_) { pendingData_ = true; return; }
    // Looping over a copy lets an observer add or remove entries in its callback without
    // invalidating the iteration.
    for (auto *o : std::vector<TableObserver *>(observers_)) o->dataChanged(*this);
}

void Table::notifyRecord()
{
    // While disabled, record, state and field changes are not kept apart: they all end in that one
    // dataChanged.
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
