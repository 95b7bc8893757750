#pragma once
// The upgrade of the shared archives to the current version, run at the main program's
// first show.

#include "project/document/esito_pratica.h"

// Brings the shared archives (the folder "ARCHIVI2015" below SystemPath2015) to the current
// version. First their storage format, and that of the archive root's own database: a newer
// or unknown one stops here with its message. Then, in one transaction that holds the write
// lock from the reading of the version (another instance of the program starting meanwhile
// waits, then finds the archives current), every step of the chain whose gate is newer than
// the version read (PassiArchivi), and the stamp. What cannot be taken back (the template
// updates, deleting update files) runs after the commit, in the chain's order. On failure
// the archives are left as they were and the reason is returned. No settings or no archive
// database: nothing to do.
EsitoPratica AggiornaArchiviCondivisi();
