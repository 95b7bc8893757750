#pragma once
// A database: a folder holding TABELLE.DB, or the process-wide in-memory database "MEMORY".

#include "platform/db/types.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace db {

class Statement;

// What every cursor of a table needs of its definition: shared by the cursors while the
// schema stays as it is.
struct TableShape {
    QString realName;               // as stored
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;
    QHash<QString, int> index;      // upper-case field name -> field
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> latin1Index;  // the same, in Latin-1
    int autoInc = -1;               // the AutoInc field, -1 when none
    // The SQL affinity of each field's column ('I'nteger, 'T'ext, 'B'lob, 'R'eal, 'N'umeric), and
    // whether the table stores a new row as written: no column defaults, no triggers.
    std::vector<char> affinity;
    bool insertsAsWritten = false;
    std::vector<QString> quoted;    // each field's name as SQL writes it
    // Each field as a result column of the cursors' statements: "+NAME", its value as stored. An
    // expression rather than the bare column has SQLite record no declared type and origin for
    // it, a fifth of the cost of preparing a statement of many columns.
    std::vector<QString> selected;
    std::vector<char> indexed;      // by field: named by an index, or the AutoInc field
};

class Database : public std::enable_shared_from_this<Database> {
public:
    enum class Mode { Existing, Create };
    static constexpr int kFormatVersion = 1;   // storage format written by this program
    static inline const QString kFileName = QStringLiteral("TABELLE.DB");
    static inline const QString kMemoryName = QStringLiteral("MEMORY");

    // The same folder gives the same object while anyone holds it, so that every cursor
    // of a folder shares one connection and sees the others' changes.
    static std::shared_ptr<Database> openFolder(const QString &folder, Mode mode = Mode::Existing);
    static std::shared_ptr<Database> memory();
    // "MEMORY" or "\MEMORY" gives the in-memory database, anything else a folder.
    static std::shared_ptr<Database> open(const QString &nameOrFolder, Mode mode = Mode::Existing);
    // Every folder database at or below `root` opened from now on is opened only to be read (a
    // program that reads the shared archives and never writes them): nothing is made beside its
    // file. A folder whose file or folder the program may not write is opened so as well.
    static void readOnlyBelow(const QString &root);
    // True when the folder holds a database file with the table (no database is opened).
    static bool folderHasTable(const QString &folder, const QString &table);

    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool isMemory() const { return memory_; }
    bool isReadOnly() const { return readOnly_; }
    QString folder() const { return folder_; }  // empty for MEMORY
    QString filePath() const;                   // empty for MEMORY
    QString displayName() const;

    // Tables
    bool tableExists(const QString &table) const;
    QStringList tables() const;  // in creation order
    void createTable(const QString &table, const std::vector<FieldDef> &fields,
                     const std::vector<IndexDef> &indexes = {});
    void dropTable(const QString &table);           // error when missing
    bool dropTableIfExists(const QString &table);
    void renameTable(const QString &from, const QString &to);
    // Deletes every row; with `restartAutoInc` the AutoInc field counts from 1 again, as in a
    // table made anew, without changing the schema (prepared statements stay valid).
    void emptyTable(const QString &table, bool restartAutoInc = false);
    std::vector<FieldDef> fieldDefs(const QString &table) const;
    std::vector<IndexDef> indexDefs(const QString &table) const;
    // The table's definition, read once per connection: after a change of the schema it is
    // checked against the table's stored definition (its CREATE statements, indexes and
    // triggers) and read again only when that changed. Null when no such table.
    std::shared_ptr<const TableShape> tableShape(const QString &table) const;
    // Gives the table exactly these fields (in this order) and, when given, these indexes,
    // keeping its rows: values follow FieldDef::origin or the field of the same name.
    void restructure(const QString &table, const std::vector<FieldDef> &fields,
                     const std::optional<std::vector<IndexDef>> &indexes = std::nullopt);
    // Copies definition, indexes and rows; an existing target is replaced only when asked.
    static void copyTable(Database &source, const QString &table, Database &target,
                          const QString &targetName = {}, bool replace = false);
    qint64 rowCount(const QString &table) const;
    // A digest of every row of every table (names, values and their kinds): equal digests at two
    // moments mean the database holds the same, whoever wrote it meanwhile.
    QByteArray contentDigest() const;
    // What tells, without reading the tables, that nothing was written: this connection's row
    // changes, the commits of other connections (other programs), the schema's versions. Equal
    // stamps (of the same connection) mean the database holds what it held; different ones, that
    // it may hold other.
    struct WriteStamp {
        quint64 connection = 0;
        qint64 changes = -1, otherCommits = -1, schema = -1;
        bool operator==(const WriteStamp &) const = default;
    };
    WriteStamp writeStamp() const;
    // The database as it is now, copied whole into memory (SQLite's backup of its pages, a
    // fraction of the cost of reading its rows), whose content digest is read only when asked.
    class Copy {
    public:
        ~Copy();
        Copy(const Copy &) = delete;
        Copy &operator=(const Copy &) = delete;
        QByteArray contentDigest() const;  // as Database::contentDigest of the copied database

    private:
        friend class Database;
        Copy() = default;
        sqlite3 *db_ = nullptr;
    };
    std::unique_ptr<Copy> copy() const;

    // Storage format (PRAGMA user_version)
    int formatVersion() const;
    void setFormatVersion(int version);

    // Writes the write-ahead log into the database file, so that the file alone is complete (a
    // copy or an archive of it needs nothing else). Another program's checkpoint, or a reader of
    // an older state of the file, may hold part of the log back: waits up to `waitMs` for them,
    // then throws saying that another program is using the database.
    void checkpoint(int waitMs = 5000);
    // The checkpoint, then through this connection the schema's pages read back and the file's
    // length checked against the pages the database counts: the file alone is the whole
    // database (a copy or an archive of it may be made), or throws saying it is damaged. No
    // second connection, no second reading of the schema.
    void checkpointWhole(int waitMs = 5000);
    // After this program's own writes, writes into the file what of the log it can now, waiting
    // on no other program: a reader of the file never checkpoints it, and what another program's
    // reader holds back stays in the log, which every reader sees, until a later checkpoint.
    void flush();

    // Another folder database reachable from this one's SQL under an alias.
    void attach(const Database &other, const QString &alias);
    void detach(const QString &alias);

    // While one lives, every folder database opened (or found open) stays open until the last
    // one ends: a sequence that opens and lets go of the same folders many times (a document
    // being opened and shown) connects to each and reads its schema once. No folder it holds
    // may be removed and made again while it lives: the new database would get the old one.
    class KeepOpen {
    public:
        KeepOpen();
        ~KeepOpen();
        KeepOpen(const KeepOpen &) = delete;
        KeepOpen &operator=(const KeepOpen &) = delete;
    };

    // While one lives (a calculation), the values the cursors read of a table's rows are kept by
    // rowid for every cursor of the program and for the later walks of the same rows, instead of
    // each cursor reading them again. A row is forgotten as SQLite reports each change of it made
    // through any connection of the program (an emptied table's rows too), and every row after a
    // statement that may change a structure or rows unreported, a rollback, or a write SQLite
    // reports of another schema.
    class KeepRows {
    public:
        KeepRows();
        ~KeepRows();
        KeepRows(const KeepRows &) = delete;
        KeepRows &operator=(const KeepRows &) = delete;
    };
    struct KeptRow {
        std::vector<QVariant> values;  // by field, as the table stores them
        std::vector<char> known;
    };
    struct KeptRows {
        quint64 epoch = 0;
        size_t fields = 0;
        std::unordered_map<qint64, KeptRow> rows;
    };
    // The rows kept of the table `key` (its name in ASCII capitals, as UTF-8) of `fields` fields;
    // null while no KeepRows lives.
    KeptRows *keptRows(const std::string &key, size_t fields);
    static std::string keptRowsKey(QStringView table);
    static bool keepingRows() { return keepRowsDepth_ > 0; }
    static void forgetKeptRowsBefore(const QString &sql);  // before SQL is run

    // A transaction around bulk work; nested uses join the outer one.
    class Transaction {
    public:
        explicit Transaction(Database &db);
        // A transaction that holds the database's write lock from its start, so that what it
        // reads no other program changes before it commits; waits up to `waitMs` for a
        // writer of another program to finish (then throws). Nested, it joins the outer one.
        Transaction(Database &db, int waitMs);
        ~Transaction();  // rolls back unless committed; never throws
        void commit();   // a failed COMMIT rolls back and throws
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;
    private:
        Database &db_;
        bool owner_ = false;
        bool done_ = false;
    };

    // A piece of work undone alone when it fails: a transaction of its own when none is open on
    // the database, else a savepoint of the open one, whose owner then keeps or undoes the rest.
    // Transactions begun inside it join it.
    class Savepoint {
    public:
        explicit Savepoint(Database &db);
        ~Savepoint();    // undoes the work since its start unless committed; never throws
        void commit();   // a failure undoes that work and throws
        Savepoint(const Savepoint &) = delete;
        Savepoint &operator=(const Savepoint &) = delete;
    private:
        void undo() noexcept;
        Database &db_;
        std::unique_ptr<Transaction> own_;
        QByteArray name_;
        bool done_ = false;
    };

    // --- for the cursors and queries of this layer ---
    sqlite3 *handle() const { return db_; }
    // Prepared once per connection and kept (SQLite prepares it again by itself after a change of
    // the schema), reset after each use; a statement another user is stepping is never handed
    // out, a copy of it is.
    Statement &cached(const QString &sql);
    void exec(const QString &sql);
    // Change counters by table, keyed by the upper-case table name.
    quint64 tableGeneration(const QString &tableKey) const;
    const quint64 *generationSlot(const QString &tableKey);  // stable while the database lives
    // A row of the table changed; `rowsOrKeys`: a row came or went, or an indexed field changed.
    void touchTable(const QString &tableKey, bool rowsOrKeys = true);
    // Bumped only by changes of the rows' presence or of their indexed fields.
    const quint64 *keyGenerationSlot(const QString &tableKey);  // stable while the database lives
    static quint64 bulkGeneration() { return bulkGeneration_; }  // bumped by SQL statements and structure changes
    static void touchAll() { ++bulkGeneration_; }
    QString sqlName(const QString &table) const; // quoted, with the schema prefix
    // The last number the table's AutoInc field gave (its next new row takes the one after);
    // 0 when it has given none.
    qint64 lastAutoInc(const QString &table);
    // Numbers up to `last` are given: the next new row takes one above them all.
    void raiseAutoInc(const QString &table, qint64 last);
    bool inTransaction() const { return transactionDepth_ > 0; }

    // Rowids of a table without AutoInc are reused after its last row is deleted. A bookmark
    // keeps the serial of its table's rows; a rowid inserted again after it is another row.
    quint64 rowSerial(const QString &tableKey);
    bool rowReusedSince(const QString &tableKey, qint64 rowid, quint64 serial) const;

private:
    static inline quint64 bulkGeneration_ = 1;
    static inline int keepRowsDepth_ = 0;
    static inline quint64 keepRowsEpoch_ = 1;  // a new value forgets every row kept
    std::unordered_map<std::string, KeptRows> keptRows_;
    void forgetKeptRow(const char *table, qint64 rowid);
    std::string changedKey_;  // forgetKeptRow's, kept for its capacity
    Database(const QString &folder, bool memory);
    void openConnection(Mode mode);
    void registerFunctions();
    void checkReadable();
    QString realTableName(const QString &table) const;  // as stored, or empty
    qint64 autoIncSequence(const QString &table);
    void setAutoIncSequence(const QString &table, qint64 seq);
    static void copyRowsBetween(Database &source, const QString &from, const std::vector<FieldDef> &fields,
                                Database &target, const QString &to);
    void createIndexes(const QString &table, const std::vector<IndexDef> &indexes);
    static void rowChanged(void *self, int op, const char *schema, const char *table, long long rowid);
    static void rowChanging(void *self, sqlite3 *, int op, const char *schema, const char *table, long long before, long long after);
    static Database *databaseOfSchema(Database *self, const char *schema);
    void watchRowChanges(bool on);  // off: its kept rows go
    // Every open database's rows watched, or no longer.
    static void watchEveryConnection(bool on);
    static int busy(void *self, int count);
    static int logWritten(void *self, sqlite3 *connection, const char *schema, int frames);
    // One TRUNCATE checkpoint that waits on no one; true when the file then holds the whole log.
    bool checkpointOnce();
    struct RowWatch {
        qint64 highest = 0;                            // highest rowid the table has had
        std::unordered_map<qint64, quint64> reused;    // rowid -> serial when inserted again
    };
    void dropIndexes(const QString &table);

    QString folder_;
    bool memory_ = false;
    bool readOnly_ = false;
    sqlite3 *db_ = nullptr;
    quint64 connectionSerial_ = 0;  // different for every connection the program opens
    std::unordered_map<QString, std::unique_ptr<Statement>> statements_;
    std::unordered_multimap<QString, std::unique_ptr<Statement>> spareStatements_;  // while the first is in use
    std::unordered_map<QString, quint64> generations_, keyGenerations_;
    int transactionDepth_ = 0;
    bool ownLog_ = false;    // this program wrote to the log since the file last held it all
    bool noWaiting_ = false; // the busy handler gives up at once
    std::unordered_map<QByteArray, RowWatch> watches_;  // by upper-case table name
    std::vector<FieldDef> readFieldDefs(const QString &realName, TableShape *shape = nullptr) const;
    std::vector<IndexDef> readIndexDefs(const QString &realName) const;
    // The stored definition of a table: its rows of the schema (and the connection's temporary
    // triggers on it), as they are compared; its name as stored (empty when no such table), its
    // CREATE TABLE text, its indexes' names and CREATE INDEX texts in the order they were made.
    struct StoredDefinition {
        QByteArray rows;
        QString realName;
        QByteArray createTable;
        std::vector<std::pair<QString, QByteArray>> indexes;
        bool triggers = false;
    };
    StoredDefinition storedDefinition(const QString &table, std::pair<qint64, qint64> version) const;
    // A folder database's schema rows by table (upper-case name), read whole once for each version
    // of the schema: a scan of them for every table would read them all again each time. MEMORY's
    // schema changes all along, and its tables are asked for one at a time.
    mutable std::pair<qint64, qint64> schemaRowsVersion_{-1, -1};
    mutable std::unordered_map<QString, StoredDefinition> schemaRows_;
    // The shape's fields and indexes from the CREATE texts this layer writes; false for others.
    static bool shapeFromText(const StoredDefinition &d, TableShape &shape);
    // The versions of the database's schema and of the connection's temporary one; -1 when unread.
    std::pair<qint64, qint64> schemaVersion() const;
    struct KnownShape {
        std::shared_ptr<const TableShape> shape;
        QByteArray definition;               // as storedDefinition gave it
        std::pair<qint64, qint64> checkedAt; // the schema versions it was last found right at
    };
    mutable std::unordered_map<QString, KnownShape> shapes_;  // by upper-case name
    // A rolled-back change of structure takes the schema version back (a later change may bring
    // the same number with another schema): every shape is checked again at its next use.
    void forgetShapes() const
    {
        for (auto &entry : shapes_)
            entry.second.checkedAt = {-1, -1};
        schemaRowsVersion_ = {-1, -1};
        ++keepRowsEpoch_;  // a rollback, or a change of structure
    }
    void forgetShape(const QString &table) const { shapes_.erase(table.toUpper()); }  // the layer changes it
};

using DatabasePtr = std::shared_ptr<Database>;

// Quotes an identifier for SQL: "NAME" with inner quotes doubled.
QString quoteName(const QString &name);

} // namespace db
