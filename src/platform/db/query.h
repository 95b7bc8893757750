#pragma once
// SQL statements on a database, with bound parameters. A SELECT's result is read
// through a cursor over a private MEMORY table holding the rows and the field
// definitions of the source fields.

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace db {

class TableOwner;

class Query {
public:
    explicit Query(DatabasePtr database, TableOwner *owner = nullptr);
    Query(DatabasePtr database, const QString &sql, TableOwner *owner = nullptr);
    ~Query();

    void setSql(const QString &sql);
    const QString &sql() const { return sql_; }
    // Named parameters (":NAME" in the text) or positional ones (1-based, "?" in the text).
    void bind(const QString &name, const QVariant &value);
    void bind(int position, const QVariant &value);
    void clearBindings();

    // Runs a statement that returns no rows (UPDATE, DELETE, INSERT, ...): rows changed.
    int exec();
    // Runs a SELECT and opens its result.
    Table &open();
    void close();
    bool active() const { return result_ && result_->active(); }
    Table &result();  // the open result; throws when closed
    // Runs a SELECT into a new table of MEMORY (an existing one of that name is replaced),
    // with the definitions of the source fields; returns the rows written.
    int selectInto(const QString &memoryTable);

    // Result shortcuts
    bool eof() const { return !result_ || result_->eof(); }
    bool next() { return result().next(); }
    Field field(const QString &name) { return result().field(name); }
    int recordCount() { return result().recordCount(); }

private:
    int materialize(Database &target, const QString &table);

    DatabasePtr db_;
    TableOwner *owner_;
    QString sql_;
    std::vector<std::pair<QString, QVariant>> named_;
    std::vector<std::pair<int, QVariant>> positional_;
    std::unique_ptr<Table> result_;
    QString resultTable_;
};

// Copies an open query's rows into a new MEMORY table (replacing one of that name) with
// the query's field definitions and, when index fields are given (";"-separated), one
// primary unique index named "Primary" on them, the first field descending when asked.
void copyQueryToMemory(Query &query, const QString &table, const QString &indexFields = {},
                       bool descending = false);

} // namespace db
