#pragma once
// The shared archives that ship with the programs: every archive table, the rows the
// programs need to start with, and, from the committed extracts, the municipalities and
// provinces and the tables that public acts or physics give. The tool target
// "archivi_condivisi" writes them into the build's data folder; tests make them below a
// temporary root, without the extracts unless they need them.

#include <QString>

// Creates the folder "ARCHIVI2015" below `radiceArchivi` (made when missing) with its tables
// and rows; with `cartellaSorgenti` (data/archivi/sorgenti) also the municipalities and
// provinces and the extracts of its folder "tabelle"; in `radiceArchivi` itself the system
// tables CHIAVE and AUTOUPDATE. Returns the archive folder. A table that is already there is
// refused (db::Error).
QString CreaArchiviCondivisi(const QString &radiceArchivi, const QString &cartellaSorgenti = QString());
