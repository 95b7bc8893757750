#pragma once
// The tables of the shared archives that public acts or physics give, from their committed
// extracts (data/archivi/sorgenti/tabelle): one file per table, named after it ("REQUISITI2015.csv"),
// whose columns are fields of that table, and the column COPIE, which names the copies each
// row was transcribed from and is not loaded.

#include "platform/db/database.h"

#include <QString>

// Appends the rows of every extract in `cartella` to the table it names in `archivi`; returns
// the number of rows. A file that names no table, a column that is no field of its table or a
// value its field cannot hold is refused (db::Error naming the file and the line); an empty
// value leaves the field empty.
int CaricaTabelleEstratti(const db::DatabasePtr &archivi, const QString &cartella);
