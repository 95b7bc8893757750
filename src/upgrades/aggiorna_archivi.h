#pragma once
// The upgrade of the shared archives to the current version, run at the main program's
// first show.

#include <QString>

// VERSIONEARCHIVI of the first record of MATERIALI in the shared archives (the folder
// "ARCHIVI2015" below SystemPath2015), "5.02b" when that field does not exist, empty when the
// archives cannot be read.
QString LeggiVersioneArchivi();

// Brings the shared archives to the current version. The steps of the older versions are not
// part of this program yet, so older archives are left untouched and not stamped. True when
// the archives are at the current version (or newer).
bool AggiornaArchiviCondivisi();
