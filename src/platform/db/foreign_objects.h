#pragma once
// A database received from outside (a document opened) keeps only what this layer writes: its
// tables with their fields and indexes. Anything else of its schema could run code inside the
// program (a trigger, a view) or change what a statement finds and how long it takes (an index
// or table definition of another form, SQLite's statistics).

#include <QStringList>

namespace db {

class Database;

// Removes every trigger and view, every index of another form than this layer's, SQLite's
// statistics, and gives the tables written by other SQL (rules, defaults, computed fields) this
// layer's form with their fields and rows. Returns what was removed, in Italian, one item each
// ("il trigger \"T\" della tabella \"DATI\""); empty when the database held nothing else. All
// or nothing: a failure leaves the database as it was (db::Error).
QStringList removeForeignObjects(Database &database);

} // namespace db
