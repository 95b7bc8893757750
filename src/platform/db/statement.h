#pragma once
// A prepared SQLite statement with QVariant binding; reset after every use so that no
// read lock outlives the call (other connections share the MEMORY database).

#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Statement {
public:
    // Where the statement runs: with a router, the connection it gives when a use begins (the
    // statement is made again there when it moved).
    using Router = sqlite3 *(*)();
    // `kept`: the statement lives as long as its connection's cache (SQLite is told so, and
    // prepares it again by itself when the schema changed).
    Statement(sqlite3 *db, const QString &sql, Router router = nullptr, bool kept = false);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int position, const QVariant &value);    // 1-based
    bool bind(const QString &name, const QVariant &value); // false when the text has no such parameter
    int parameterCount() const;
    bool step();   // true while a row is ready; throws on failure
    void reset();  // also clears the bindings
    int columnCount();  // the use begins
    QVariant column(int i) const;
    void columnInto(int i, QVariant &out) const;  // as column(), into a value kept, in place where it can
    qint64 columnInt(int i) const;
    QString columnText(int i) const;  // as text (a number as SQLite writes it); a null string for null
    // The same as SQLite holds it, in UTF-8, without a copy: valid until the next step or reset.
    QByteArrayView columnUtf8(int i) const;
    QString columnName(int i) const;
    QString columnDeclType(int i) const;
    bool columnIsNull(int i) const;
    // For binding directly: the statement's use begins.
    sqlite3_stmt *handle()
    {
        follow();
        return stmt_;
    }
    const QString &sql() const { return sql_; }
    bool inUse() const { return inUse_; }  // bound or stepped since the last reset
    sqlite3 *connection() const { return db_; }
    // Made again on another connection; when that fails, on the next use (which then throws).
    void moveTo(sqlite3 *db);

private:
    void bindText(int position, const QString &text);
    void prepare(sqlite3 *db);
    void follow()
    {
        if (!inUse_) {
            if (router_)
                if (sqlite3 *now = router_(); now != db_ || !stmt_)
                    prepare(now);
            inUse_ = true;
        }
    }

    sqlite3 *db_;
    sqlite3_stmt *stmt_ = nullptr;
    Router router_ = nullptr;
    bool kept_ = false;
    bool inUse_ = false;  // bound or stepped since the last reset
    QString sql_;
    // Texts bound, held until the reset: SQLite reads them where they are, without a copy of
    // its own. One slot per parameter, so their addresses stay put.
    std::vector<std::string> texts_;
    size_t textsUsed_ = 0;
    // The last text read in each column: the same text read again (a month's name, a unit) is
    // shared, not converted and allocated again.
    mutable std::vector<QString> lastText_;
};

// Resets the statement when leaving the scope, on every path.
class StatementUse {
public:
    explicit StatementUse(Statement &s) : s_(s) {}
    ~StatementUse() { s_.reset(); }
    Statement *operator->() { return &s_; }
    Statement &get() { return s_; }

private:
    Statement &s_;
};

// Throws the Italian error for a failed SQLite call: the program's text on the first line,
// SQLite's own (English) text after "Dettaglio tecnico:" and the statement on lines of their own.
[[noreturn]] void throwSqlite(sqlite3 *db, int rc, const QString &context);
// The same error, to be thrown by the caller.
class Error;
Error sqliteError(sqlite3 *db, int rc, const QString &context);
// The failure is a disk without room (SQLite's own code, or the system's beneath an I/O error).
bool diskFull(sqlite3 *db, int rc);
// "Spazio su disco esaurito ..." for a database in `folder` (shown as given; none for MEMORY).
QString diskFullMessage(const QString &folder);
// The message with those lines added.
QString withTechnicalDetail(const QString &message, const QString &detail, const QString &statement = {});
// SQLite's text of the connection's last failure, or of the code when the connection has none.
QString sqliteText(sqlite3 *db, int rc);

// The stored form of a value: integers, doubles, texts, bytes or null.
QVariant toStorage(const QVariant &v);

} // namespace db
