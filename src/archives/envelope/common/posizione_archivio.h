#pragma once
// Where an archive table lives: the shared archives (the folder "ARCHIVI2015" below the
// archive root of the settings), for every project, or the copy in a project's work folder,
// which holds the items that project uses. Whether this user may write the shared ones.

#include "platform/db/table.h"

#include <QString>

// The folder of the archive tables: the shared one (archivioSistema) or the work folder.
QString CartellaArchivio(bool archivioSistema, const QString &cartellaPratica);

// Points the cursor at the table of that name in that folder and opens it. A folder or a
// table that is not there throws ErroreCalcolo naming the table.
void ApriTabellaDaArchivio(db::Table &tabella, const QString &nome, bool archivioSistema, const QString &cartellaPratica);

// True when the folder and its database file may be written by this user.
bool CartellaScrivibile(const QString &cartella);

// What an archive dialog says when it opens the shared archives read-only.
QString TestoArchivioSolaLettura();
