#pragma once
// A table cursor: the rows of one table in the order of its active index, narrowed by a
// range, a filter and a master link, with a record buffer for edits and inserts.

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/types.h"
#include "platform/db/values.h"

#include <QDate>
#include <array>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace db {

class TableOwner;
class Table;
class Statement;

enum class State { Inactive, Browse, Edit, Insert };

struct Bookmark {
    qint64 rowid = 0;
    bool valid = false;
    quint64 serial = 0;  // the database's row serial when taken: a reused rowid is another row
    explicit operator bool() const { return valid; }
};

// Data-aware controls listen to a cursor through this; nothing is sent while the
// cursor's controls are disabled, and one dataChanged() follows the last enable.
class TableObserver {
public:
    virtual ~TableObserver() = default;
    virtual void dataChanged(Table &) {}             // rows or order changed: reread all
    virtual void recordChanged(Table &) {}           // the current row moved or was reread
    virtual void fieldChanged(Table &, int /*field*/) {} // a value of the record buffer changed
    virtual void stateChanged(Table &) {}            // open, close, edit, insert, post, cancel
    // Sent even while controls are disabled:
    virtual void updateRecord(Table &) {}            // a post begins: write pending typed text now
    virtual void tableDestroyed(Table &) {}          // the cursor is going away: forget it
};

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;  // texts match when the field starts with the value
};

class Table {
public:
    using Event = std::function<void(Table &)>;
    using FieldEvent = std::function<void(Field)>;
    // displayText true for the text shown, false for the text being edited
    using TextEvent = std::function<QString(Field, bool displayText)>;

    explicit Table(TableOwner *owner = nullptr);
    Table(DatabasePtr database, const QString &tableName, TableOwner *owner = nullptr);
    ~Table();
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    // --- set-up (before or after open) ---
    void setDatabase(DatabasePtr database);
    void setDatabaseName(const QString &nameOrFolder); // "MEMORY" or a folder
    const DatabasePtr &database() const { return db_; }
    void setTableName(const QString &name);
    const QString &tableName() const { return name_; }
    void setObjectName(const QString &name) { objectName_ = name; }
    const QString &objectName() const { return objectName_; }
    TableOwner *owner() const { return owner_; }

    void setIndexName(const QString &indexName);   // "" = primary index (or row order)
    const QString &indexName() const { return indexName_; }
    void setIndexFieldNames(const QString &fields); // order by these fields, no named index
    QStringList indexFields() const;               // fields of the active order

    void setFilter(const QString &filter);          // parsed at once: a bad text throws
    const QString &filter() const { return filterText_; }
    void setFiltered(bool on);
    bool filtered() const { return filtered_; }

    // Range on the leading fields of the active index, both ends included.
    void setRange(const QVariantList &start, const QVariantList &end);
    void cancelRange();
    bool hasRange() const { return range_.has_value(); }

    // Detail of a master cursor: shows the rows whose detail fields equal the master's
    // fields (";"-separated lists, in pairs; detail fields default to the leading fields
    // of the active index), follows the master's moves, and a new row takes the master's key.
    void setMaster(Table *master, const QString &masterFields, const QString &detailFields = {});
    void clearMaster();
    Table *master() const { return master_; }

    void setCopyOnAppend(bool on) { copyOnAppend_ = on; }
    bool copyOnAppend() const { return copyOnAppend_; }

    // --- open and close ---
    void open();
    void close();
    bool active() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    bool editing() const { return state_ == State::Edit || state_ == State::Insert; }
    void refresh();   // rereads rows and the current record

    // --- fields ---
    int fieldCount() const { return int(shape_->fields.size()); }
    const std::vector<FieldDef> &fieldDefs() const { return shape_->fields; }
    Field field(const QString &name)          // throws when the table has no such field
    {
        const int i = fieldIndex(name);
        return active() && i >= 0 ? Field(this, i) : fieldSlow(name);
    }
    Field field(int index);
    Field field(QLatin1String name);          // a name written as Latin-1 text, without a conversion
    std::optional<Field> findField(const QString &name);
    int fieldIndex(const QString &name) const  // -1 when missing
    {
        const NameHit &hit = *nameSlot(name);
        if (hit.name.constData() == name.constData() && hit.name.size() == name.size() && !name.isNull())
            return hit.index;
        return fieldIndexSlow(name);
    }
    int fieldIndex(QLatin1String name) const;
    Field operator[](const QString &name) { return field(name); }
    // The fields this cursor reads with every record (those asked for so far), and the same
    // given in advance: a cursor opened again for the same work reads them with its first page
    // instead of one statement for each as it is first asked for. Unknown names are skipped.
    QStringList fieldsRead() const;
    void readFields(const QStringList &names);
    // Back to the fields of a cursor just opened (its order's and its AutoInc field): a cursor
    // set back for other work, which reads other fields.
    void forgetFieldsRead();
    // Fields a walk reads on row after row but not always all of them (a rule that stops at the
    // first value it needs): every page brings them, until the cursor closes. Unknown names are skipped.
    void readFieldsWithEveryPage(const QStringList &names);

    // --- navigation ---
    void first();
    void last();
    bool next();        // false (and eof) when already on the last row
    bool prior();       // false (and bof) when already on the first row
    int moveBy(int n);  // rows actually moved
    bool eof() const;
    bool bof() const;
    bool isEmpty();
    int recordCount();
    int recNo();                 // 1-based position in the current rows; 0 when none
    bool setRecNo(int recNo);

    Bookmark bookmark() const;
    bool gotoBookmark(const Bookmark &bm);  // false when the row no longer shows
    bool bookmarkValid(const Bookmark &bm);

    bool locate(const QString &fields, const QVariantList &values, LocateOptions options = {});
    bool locate(const QString &field, const QVariant &value, LocateOptions options = {})
    {
        return locate(field, QVariantList{value}, options);
    }
    // The value of `resultField` in the first row of the view that `locate` would reach, without
    // moving the cursor or loading the row (null when the field is); nothing when no row matches.
    std::optional<QVariant> lookup(const QString &fields, const QVariantList &values, const QString &resultField);
    std::optional<QVariant> lookup(const QString &field, const QVariant &value, const QString &resultField)
    {
        return lookup(field, QVariantList{value}, resultField);
    }
    // Exact match / first row not below, on the leading fields of the active index.
    bool findKey(const QVariantList &values);
    void findNearest(const QVariantList &values);

    // --- editing ---
    void edit();
    void append();
    void insert();
    void post();
    void cancel();
    void remove();                        // deletes the current row
    void appendRecord(const QVariantList &values);  // values in field order, post at once

    // --- controls ---
    void disableControls() { ++disabled_; }
    void enableControls();
    bool controlsDisabled() const { return disabled_ > 0; }
    void addObserver(TableObserver *o);
    void removeObserver(TableObserver *o);

    // --- events (one handler each; setting again replaces, an empty function detaches) ---
    Event beforePost, afterPost, beforeDelete, afterDelete, afterScroll, afterOpen,
          beforeClose, onNewRecord;
    void setOnChange(const QString &field, FieldEvent handler);
    void clearOnChange(const QString &field) { setOnChange(field, {}); }
    bool hasOnChange(const QString &field) const;
    FieldEvent onChange(const QString &field) const;  // empty when none is attached
    void setOnGetText(const QString &field, TextEvent handler);
    void clearOnGetText(const QString &field) { setOnGetText(field, {}); }

    // --- direct reads for grids: row i (0-based) of the current rows, without moving ---
    QVariant valueAt(int row, int field);
    // The display text of a field of row i, through its display handler like displayText()
    // (the handler sees that row as the current record; the cursor does not move).
    QString displayTextAt(int row, int field);
    qint64 currentRowid() const { return rowid_; }

private:
    friend class Field;
    friend class TableOwner;
    struct Range { QVariantList start, end; };
    struct Compiled;

    void requireActive(const char *what) const;
    void checkBrowseMode();     // posts a pending edit before a move
    void loadDefinitions();
    void resolveOrder();
    void orderChanged();   // index or index fields set: the rows are reread only for another order
    void invalidateRows();
    void viewChanged();         // filter, range or link changed: back to the first row
    bool rowsCurrent() const;
    void ensureRows();
    void rebuildRows();
    QString viewWhere(QVariantList &params) const;
    void resolvePosition();
    void moveToIndex(int index, bool scroll = true);
    void afterMove();
    void positionOn(qint64 rowid);
    qint64 seek(const QString &extraWhere, const QVariantList &extraParams);
    qint64 seekMatch(const QString &fields, const QVariantList &values, LocateOptions options, const char *op);
    // SQL comparing the leading fields of the active order (and the rowid, when given) with
    // the values, as the view orders rows: a descending first field and nulls included.
    // Values are converted to the fields' storage, except with a rowid (stored already).
    QString keyCompare(const QVariantList &values, bool after, bool orEqual, QVariantList &params,
                       const qint64 *rowid = nullptr) const;
    QString keyEquals(const QVariantList &values, QVariantList &params) const;
    bool rowInView(qint64 rowid);
    int followerIndex(const QVariantList &key, qint64 rowid);  // rows_.size() when none
    void moveToFollower(const QVariantList &key, qint64 rowid);
    QVariantList recordKey() const;  // the order fields of the record buffer
    QStringList linkFields() const;
    QVariantList masterValues() const;
    void masterMoved();
    void startNewRecord();
    void runWrite(Statement &s, const std::vector<int> &fields, qint64 rowid);  // binds the buffer's fields
    std::vector<int> writtenFields_;
    bool keepInsertedRecord();  // after an insert: whether the buffer holds the row as the table now does
    bool fieldShapesView(int index) const;  // a change of the field may move the row in or out of the view
    bool fieldNameShapesView(const QString &name) const;
    mutable std::vector<char> shapesView_;   // fieldShapesView by field, while the view's set-up stays
    mutable bool shapesViewValid_ = false;
    mutable bool viewOnKeys_ = false;        // every field shaping the view is indexed
    bool viewOnKeys() const;
    void ensureShapesView() const;
    void ensureRecord() const;
    bool loadRecord(qint64 rowid, bool fromPage = true) const;  // false when the row is gone (the buffer is kept)
    bool recordCurrent() const
    {
        return recordLoaded_ && recordRowid_ == rowid_ && recordGen_ == *gen_ && recordBulk_ == Database::bulkGeneration();
    }
    void clearRecord() const;
    // Fields are read when asked for: a record or a page brings the fields this cursor has read
    // so far, another field is read the first time it is asked for and joins them.
    bool fieldLoaded(int index) const { return haveAll_ || have_[size_t(index)] == haveStamp_; }
    void forgetFields() const;
    void want(int index) const;
    void loadField(int index) const;      // field `index` of the buffer's row into the buffer
    void loadAllFields() const;
    QString columnsSql(const std::vector<int> &fields) const;  // rowid and the fields, quoted
    // The slot in the page buffer of row `index` of the view, read with its neighbours in one
    // statement when missing; -1 when the row is gone.
    int pageRow(int index) const;
    int pageLookup(qint64 rowid, bool count = true) const;
    void fillPage(int index) const;
    void readPageColumns(const std::vector<int> &fields) const;  // more fields of the page's rows
    // The fields of the rows `ids`, row by row in no set order; rows gone are not passed.
    void readPageRows(const std::vector<int> &fields, const qint64 *ids, int count,
                      const std::function<void(Statement &, qint64)> &row) const;
    static constexpr int kPageRowsOneByOne = 4;
    // The statement reading `fields` of the rows by rowid (`places` 0), of a stretch of rowids
    // (`places` -1) or of `places` listed rowids; prepared once for the table as it is open.
    Statement &pageRowsStatement(const std::vector<int> &fields, int places) const;
    mutable std::unordered_map<std::string, Statement *> pageRowsSql_;
    const QVariant &pageValue(int slot, int field) const;
    void keepPageAfterOwnWrite(quint64 genBefore, qint64 rowid, bool removed);
    int indexOfRow(qint64 rowid) const;
    void notifyData();
    void notifyRecord();
    void notifyState();
    void notifyField(int index);

    // value access for Field
    // A field of the current row already read, the common case, is answered here.
    const QVariant &value(int index) const
    {
        if (usedSincePage_[size_t(index)] && fieldLoaded(index) && (editing() || recordCurrent()))
            return record_[size_t(index)];
        return readValue(index);
    }
    const QVariant &readValue(int index) const;
    const QVariant &oldStored(int index) const;  // for Field::oldValue
    void setValue(int index, const QVariant &v);
    QVariant storageFor(size_t index, const QVariant &v) const;
    QString displayText(int index, bool display);

    TableOwner *owner_ = nullptr;
    DatabasePtr db_;
    QString name_, nameKey_, objectName_;
    QString sqlName_;                  // the table's name in SQL, while open
    QString indexName_;
    QString indexFieldNames_;
    QStringList orderFields_;
    std::vector<int> orderIndexes_;    // the same, as field positions
    bool orderDescending_ = false;
    QString orderBy_;                  // the ORDER BY columns of orderFields_
    // Searches repeat with new values only: their SQL is made once per field list and view.
    struct MatchPlan {
        QString fields;
        LocateOptions options;
        std::vector<int> indices;
        std::vector<char> nulls;       // the values' nulls that `conditions` was made for
        QString conditions;
    };
    struct SeekSql { QString where, extra; Statement *statement = nullptr; };
    std::vector<MatchPlan> matchPlans_;
    std::vector<SeekSql> seekSql_;
    size_t nextMatchPlan_ = 0, nextSeekSql_ = 0, nextLocateMemo_ = 0;
    void forgetSearchSql();
    QString filterText_;
    std::shared_ptr<Compiled> filter_;
    std::vector<std::shared_ptr<Compiled>> filters_;  // the last few filters set, read
    size_t nextFilter_ = 0;
    bool filtered_ = false;
    std::optional<Range> range_;
    Table *master_ = nullptr;
    QStringList masterFields_, detailFields_;
    std::optional<QVariantList> lastMaster_;
    std::vector<Table *> details_;
    bool copyOnAppend_ = false;

    State state_ = State::Inactive;
    std::shared_ptr<const TableShape> shape_;
    struct NameHit { QString name; int index = -1; };
    // Field names asked for lately, by the address of their characters: a name asked for again is
    // mostly the very same string, a literal or one the caller keeps, known without hashing the
    // text. A literal's characters stay put for the program's life; of a heap string the cache
    // keeps a reference, so that no other text can take their address while it is there. Two
    // places per address, the one used last first: names used in turn that share a place keep
    // their hits.
    mutable std::array<NameHit, 512> nameCache_;
    mutable bool nameCacheUsed_ = false;  // a cursor opened anew has nothing to forget
    NameHit *nameSlot(const QString &name) const
    {
        return &nameCache_[((quint64(quintptr(name.constData())) * 0x9E3779B97F4A7C15ull) >> 56) * 2];
    }
    int fieldIndexSlow(const QString &name) const;
    Field fieldSlow(const QString &name);
    int autoIncField_ = -1;
    mutable Statement *rowStmt_ = nullptr;  // the wanted fields of one row
    // The rows a calculation keeps of this table for every cursor (Database::KeepRows), or null.
    Database::KeptRows *keptRows() const;
    mutable std::string keptKey_;
    // The kept values of `fields` of row `rowid`, when every one is kept.
    const Database::KeptRow *keptRow(Database::KeptRows *kept, qint64 rowid, const std::vector<int> &fields) const;
    const quint64 *gen_ = nullptr;     // the table's change counter in its database

    std::vector<qint64> rows_;         // rowids of the view, in index order
    mutable std::unordered_map<qint64, int> rowIndex_;  // rowid -> index, built when a search needs it
    mutable bool rowIndexValid_ = false;
    bool rowsValid_ = false;
    quint64 rowsGen_ = 0, rowsBulk_ = 0, rowsKeyGen_ = 0;
    int pos_ = -1;                     // index in rows_ (last known)
    qint64 rowid_ = 0;                 // current row, 0 when none
    bool bof_ = true, eof_ = true;

    mutable std::vector<QVariant> record_;  // stored form of the current row or edit buffer
    mutable bool recordLoaded_ = false;
    mutable quint64 recordGen_ = 0, recordBulk_ = 0;
    std::vector<bool> modified_;
    std::vector<int> modifiedList_;  // the fields set since the edit began, each once
    void markModified(size_t index)
    {
        if (!modified_[index]) {
            modified_[index] = true;
            modifiedList_.push_back(int(index));
        }
    }
    void clearModified()
    {
        for (int f : modifiedList_)
            modified_[size_t(f)] = false;
        modifiedList_.clear();
    }
    mutable std::vector<QVariant> original_;   // in an edit, a set field's value before its first set
    // By field: original_ holds it. A field set before it was read keeps its old value in the
    // database, read at the post with the others so set (one statement, not one per field).
    mutable std::vector<char> originalKnown_;
    std::unordered_map<std::string, Statement *> originalSql_;  // by set of fields, as writeSql_
    void readOriginals(const std::vector<int> &fields) const;
    QVariantList savedKey_;            // the order fields before an edit: the row's follower if it leaves the view
    qint64 savedRowid_ = 0;
    mutable std::vector<quint32> have_;  // record_[i] holds the row's value when have_[i] == haveStamp_
    mutable quint32 haveStamp_ = 1;
    mutable bool haveAll_ = false;
    mutable std::vector<char> wanted_;   // by field: read with every record and page
    mutable std::vector<int> wantedList_;  // the same, in field order
    mutable quint64 wantedVersion_ = 0, rowStmtVersion_ = 0;

    mutable qint64 recordRowid_ = 0;   // the row whose values record_ holds

    // Page buffer: consecutive rows of the view, read together (a walk costs one statement
    // per page, not one per row); valid while the table's change counters stay the same.
    mutable std::vector<std::pair<qint64, int>> pageIndex_;  // (rowid, slot), by rowid
    mutable std::vector<qint64> pageRowids_;                 // by slot
    mutable std::vector<int> pageColumn_;                    // field -> column of pageData_, -1 when not read
    mutable std::vector<int> pageFields_;                    // column -> field
    mutable std::vector<std::vector<QVariant>> pageData_;    // column -> slot -> value
    mutable quint64 pageGen_ = 0, pageBulk_ = 0;
    mutable bool pageValid_ = false;
    mutable int pageSize_ = 8, pageServed_ = 0, pageRows_ = 0;
    mutable int direction_ = 1;        // of the last move, to read the page ahead
    int sequentialRun_ = 0;            // moves by one row in a row: a walk, whose rows come by pages
    std::unordered_map<std::string, Statement *> writeSql_;  // INSERT / UPDATE by set of fields written
    Statement *deleteSql_ = nullptr;
    // Exact searches of this cursor in its whole table (no filter, range or link; no case or partial
    // options), by field list: the first row of the order that each set of values found, 0 when
    // none. A list of indexed integer or text fields searched often is read whole, so that values it
    // lacks are known to find nothing. This cursor's own writes keep it up to date; another
    // cursor's change (of the rows or their indexed fields, for such a list) or another order
    // starts it again.
    struct LocateMemo {
        QString fields;  // as the caller wrote them
        std::vector<int> indexes;
        bool keyFields = false;
        std::unordered_map<std::string, qint64> rows;
        std::unordered_set<std::string> unsure;  // values whose first row is asked again
        bool whole = false;                      // `rows` holds every set of values of the table
        int searches = 0;                        // asked of the database since it started again
        qint64 rowCount = -1;                    // the table's rows, once counted since then
        quint64 gen = 0, bulk = 0, order = 0;
    };
    std::vector<LocateMemo> locateMemo_;
    quint64 orderStamp_ = 0;
    const quint64 *keyGen_ = nullptr;
    bool plainView() const { return !(filtered_ && filter_) && !range_ && !master_; }
    LocateMemo *locateMemo(const QString &fields);
    quint64 memoGeneration(const LocateMemo &m) const { return m.keyFields ? *keyGen_ : *gen_; }
    void memoRestart(LocateMemo &m);
    qint64 countRows() const;  // of the whole table
    std::string memoKey(const LocateMemo &m, const QVariantList &values, bool stored) const;
    void memoKey(const LocateMemo &m, const QVariantList &values, bool stored, std::string &key) const;
    std::string locateKey_;
    void memoReadWhole(LocateMemo &m);
    void memoAfterOwnWrite(quint64 genBefore, quint64 keyGenBefore, bool inserting);
    // Fields read since the last page was filled: a walk reads the same few fields on every row,
    // so the next page brings those (with the order fields), not every field read so far.
    mutable std::vector<char> usedSincePage_;
    std::vector<int> everyPage_;  // readFieldsWithEveryPage, in field order
    mutable std::vector<int> usedList_;
    std::vector<int> pageFieldsToRead() const;

    int disabled_ = 0;
    bool pendingData_ = false;
    std::vector<TableObserver *> observers_;
    std::vector<FieldEvent> onChange_;
    std::vector<TextEvent> onGetText_;
    QHash<QString, FieldEvent> pendingOnChange_;  // by upper-case name, kept while closed
    QHash<QString, TextEvent> pendingOnGetText_;
    QSet<int> inChange_;
};

// The reads a calculation makes most, without a call.
inline const FieldDef &Field::def() const { return table_->shape_->fields[size_t(index_)]; }
inline qint64 Field::asInteger() const { return storedToInteger(def(), table_->value(index_)); }
inline double Field::asDouble() const { return storedToDouble(def(), table_->value(index_)); }
inline void Field::setValue(const QVariant &v) const { table_->setValue(index_, v); }

} // namespace db
