#pragma once
// A prepared SQLite statement with QVariant binding; reset after every use so that no
// read lock outlives the call (other connections share the MEMORY database).

#include <QString>
#include <QVariant>

#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Statement {
public:
    Statement(sqlite3 *db, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int position, const QVariant &value);    // 1-based
    bool bind(const QString &name, const QVariant &value); // false when the text has no such parameter
    int parameterCount() const;
    bool step();   // true while a row is ready; throws on failure
    void reset();  // also clears the bindings
    int columnCount() const;
    QVariant column(int i) const;
    void columnInto(int i, QVariant &out) const;  // as column(), into a value kept, in place where it can
    qint64 columnInt(int i) const;
    QString columnName(int i) const;
    QString columnDeclType(int i) const;
    bool columnIsNull(int i) const;
    sqlite3_stmt *handle() const { return stmt_; }
    const QString &sql() const { return sql_; }

private:
    void bindText(int position, const QString &text);

    sqlite3 *db_;
    sqlite3_stmt *stmt_ = nullptr;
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

// Throws the Italian error for a failed SQLite call.
[[noreturn]] void throwSqlite(sqlite3 *db, int rc, const QString &context);

// The stored form of a value: integers, doubles, texts, bytes or null.
QVariant toStorage(const QVariant &v);

} // namespace db
