// Editing a cursor's row: edit, append, post, cancel and delete.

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
    clearModified();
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
    clearModified();
    if (copyOnAppend_ && rowid_ != 0)
        for (size_t i = 0; i < shape_->fields.size(); ++i)
            if (record_[i].isValid())
                markModified(i);
    state_ = State::Insert;
    recordLoaded_ = true;
    const QVariantList link = masterValues();
    if (master_ && !link.isEmpty()) {
        const QStringList detail = linkFields();
        for (int i = 0; i < detail.size(); ++i) {
            const int f = fieldIndex(detail[i]);
            record_[size_t(f)] = storageFor(size_t(f), link[i]);
            markModified(size_t(f));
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
    // The fields in the order of the table, as the statements list them.
    std::sort(modifiedList_.begin(), modifiedList_.end());
    modifiedList_.erase(std::unique(modifiedList_.begin(), modifiedList_.end()), modifiedList_.end());
    if (!inserting && untouchedSinceLoad) {
        for (int i : modifiedList_)
            if (modified_[size_t(i)] && !originalKnown_[size_t(i)])
                written.push_back(i);
        readOriginals(written);
        written.clear();
    }
    // The statement of this set of fields, made once: the kind, then a bit per field written.
    std::string key(1 + (shape_->fields.size() + 7) / 8, '\0');
    key[0] = inserting ? 'I' : 'U';
    for (int f : modifiedList_) {
        const size_t i = size_t(f);
        if (!modified_[i])
            continue;
        // A value set back to what the row holds is not written: a post that changes nothing
        // leaves the table, and every cursor's rows and pages, as they were.
        if (!inserting && untouchedSinceLoad && sameStored(original_[i], record_[i])) {
            modified_[i] = false;
            continue;
        }
        written.push_back(f);
        key[1 + i / 8] = char(uchar(key[1 + i / 8]) | (1u << (i % 8)));
        viewTouched = viewTouched || fieldShapesView(f);
    }
    const bool anyField = !written.empty();
    if (inserting || anyField) {
        Statement *&statement = writeSql_[key];
        if (!statement) {
            QStringList cols;
            for (int f : written)
                cols << shape_->quoted[size_t(f)];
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
        // The row a calculation keeps stays kept, with the values written as the table stores them.
        // (not when the row's number itself is written)
        Database::KeptRows *kept = inserting || (autoIncField_ >= 0 && std::count(written.begin(), written.end(), autoIncField_))
            ? nullptr : keptRows();
        Database::KeptRow keptRow;
        if (kept) {
            const auto it = kept->rows.find(rowid_);
            if (it == kept->rows.end()) {
                kept = nullptr;
            } else {
                keptRow = std::move(it->second);
                kept->rows.erase(it);
            }
        }
        runWrite(*statement, written, inserting ? 0 : rowid_);
        if (kept && shape_->insertsAsWritten && sqlite3_changes(db_->handle()) == 1) {
            for (int f : written) {
                QVariant v = record_[size_t(f)];
                const bool sure = readBackAs(shape_->affinity[size_t(f)], v);
                keptRow.known[size_t(f)] = sure;
                if (sure)
                    keptRow.values[size_t(f)] = std::move(v);
            }
            if (Database::KeptRows *now = keptRows())
                now->rows[rowid_] = std::move(keptRow);
        }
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
        for (size_t n = 0; n < written.size() && !keys; ++n)
            keys = shape_->indexed[size_t(written[n])];
        const quint64 keyGenBefore = *keyGen_;
        db_->touchTable(nameKey_, keys);
        if (hadRows && !viewTouched) {
            rowsGen_ = *gen_;  // our own change left the view as it was
            rowsKeyGen_ = *keyGen_;
        }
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

void Table::ensureShapesView() const
{
    if (shapesViewValid_)
        return;
    shapesView_.assign(shape_->fields.size(), 0);
    viewOnKeys_ = true;
    for (size_t i = 0; i < shape_->fields.size(); ++i) {
        shapesView_[i] = fieldNameShapesView(shape_->fields[i].name);
        viewOnKeys_ = viewOnKeys_ && (!shapesView_[i] || shape_->indexed[i]);
    }
    shapesViewValid_ = true;
}

bool Table::fieldShapesView(int index) const
{
    ensureShapesView();
    return shapesView_[size_t(index)];
}

bool Table::viewOnKeys() const
{
    ensureShapesView();
    return viewOnKeys_;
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
    clearModified();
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
        rowsKeyGen_ = *keyGen_;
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

} // namespace db
