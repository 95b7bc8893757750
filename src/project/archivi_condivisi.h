#pragma once
// The shared archives that ship with the programs, small: the tables a new project copies,
// with a few rows each. The tool target "archivi_condivisi" writes them into the build's
// data folder; tests make them below a temporary root.

#include <QString>

// Creates the folder "ARCHIVI2015" below `radiceArchivi` (made when missing) with its tables
// and rows; returns that folder. A table that is already there is refused (db::Error).
QString CreaArchiviCondivisi(const QString &radiceArchivi);
