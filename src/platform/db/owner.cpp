#include "platform/db/owner.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <algorithm>
#include <set>

namespace db {

TableOwner::~TableOwner()
{
    for (Table *t : tables_)
        t->owner_ = nullptr;
    try {
        dropMemoryTables();
    } catch (const std::exception &) {  // a destructor never throws: the tables go with the program
    }
}

void TableOwner::add(Table *t)
{
    if (std::find(tables_.begin(), tables_.end(), t) == tables_.end())
        tables_.push_back(t);
}

void TableOwner::remove(Table *t) { tables_.erase(std::remove(tables_.begin(), tables_.end(), t), tables_.end()); }

void TableOwner::postAll(bool flush)
{
    std::set<Database *> databases;
    for (Table *t : std::vector<Table *>(tables_)) {
        if (!t->active())
            continue;
        if (t->editing())
            t->post();
        databases.insert(t->database().get());
    }
    // Inside a transaction nothing is in the file before its commit, and no checkpoint can run:
    // the flush waits for the next one outside (Database::flush).
    if (flush)
        for (Database *d : databases)
            d->flush();
}

void TableOwner::disableAll()
{
    for (Table *t : tables_)
        t->disableControls();
}

void TableOwner::enableAll()
{
    for (Table *t : std::vector<Table *>(tables_))
        t->enableControls();
}

void TableOwner::closeAll()
{
    for (Table *t : std::vector<Table *>(tables_))
        t->close();
}

void TableOwner::ownMemoryTable(const QString &name)
{
    if (!memoryTables_.contains(name, Qt::CaseInsensitive))
        memoryTables_ << name;
}

void TableOwner::dropMemoryTables()
{
    const DatabasePtr mem = Database::memory();
    for (Table *t : std::vector<Table *>(tables_))
        if (t->active() && t->database() == mem && memoryTables_.contains(t->tableName(), Qt::CaseInsensitive))
            t->close();
    for (const QString &n : memoryTables_)
        mem->dropTableIfExists(n);
    memoryTables_.clear();
}

} // namespace db
