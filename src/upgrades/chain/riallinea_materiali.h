#pragma once
// The re-alignment of a project's own copies of the layer archives (MATERIALI, MURATURE,
// SOLAI) with the shared archives, run by the upgrade of older documents and by the project
// window's command "Riallinea archivi dei materiali".

#include <QString>

// Brings the tables of the work folder `cartella` in line with those of the shared archives
// (the folder ARCHIVI2015 below SystemPath2015), table by table:
// - an entry that differs from the archive entry of its code, or whose code the archive
//   lacks, keeps its values under its code followed by ".A" (unless it already ends so), and
//   the layers of STRATISTRUTTUREV and STRATISTRUTTUREH that use it follow the new code;
// - a density or specific heat of 0 is taken from the archive entry of the same code, into
//   the entry and into every layer of that code;
// - the archive groups whose label no project label contains are copied with everything
//   below them, and the archive items whose code the project lacks are added under the
//   project group chosen by the label of their archive group.
// The whole run is one transaction of the project database, seen at once by the other cursors
// of the folder: a failure (a table missing, a locked record) leaves the project as it was and
// passes to the caller as db::Error. The work tables QVNRM1_n and QVNRM2_n of MEMORY are
// dropped on every way out. With `mostraProgresso` the main window's progress bar follows
// each pass and is hidden at the end.
void RiallineaMaterialiConArchivi(const QString &cartella, bool mostraProgresso);
