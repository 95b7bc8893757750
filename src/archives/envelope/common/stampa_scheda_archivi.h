#pragma once
// The data sheet of an archive item (a structure, a window, a thermal bridge, a ground floor)
// that the archive dialogs print. The sheet prints live in a folder built after the archives':
// the program registers the print at start-up; until it does, the dialogs offer no sheet.

#include <QtGlobal>
#include <functional>

class Pratica;

// Kind of sheet (3 wall, 4 floor, 5 window, 6 thermal bridge, 11 ground floor), the item's key
// (the project's element with a project, else the archive record), the project or none, the
// element's category or -1.
using StampaSchedaArchivi = std::function<void(int tipo, qint64 chiave, Pratica *pratica, int categoria)>;

// Replaces what is registered (empty: none); returns the previous one.
StampaSchedaArchivi RegistraStampaSchedaArchivi(StampaSchedaArchivi stampa);
const StampaSchedaArchivi &StampaSchedaArchiviRegistrata();
