#pragma once
// What a window owns of the database: its cursors and queries, so that it can post,
// flush, disable and enable all of them at once, and drop its MEMORY tables at the end.

#include <QString>
#include <QStringList>
#include <vector>

namespace db {

class Table;
class Query;

class TableOwner {
public:
    TableOwner() = default;
    ~TableOwner();
    TableOwner(const TableOwner &) = delete;
    TableOwner &operator=(const TableOwner &) = delete;

    const std::vector<Table *> &tables() const { return tables_; }

    // Posts every open cursor in edit or insert state; with flush, the databases of the open
    // cursors that this program wrote write their logs into their files (Database::flush).
    void postAll(bool flush);
    void disableAll();   // one disable per cursor and query
    void enableAll();
    void closeAll();
    // MEMORY tables this owner made: dropped by dropMemoryTables() and at destruction.
    void ownMemoryTable(const QString &name);
    void dropMemoryTables();

private:
    friend class Table;
    friend class Query;
    void add(Table *t);
    void remove(Table *t);
    std::vector<Table *> tables_;
    QStringList memoryTables_;
};

} // namespace db
