#pragma once
#include <QString>

namespace os {

// Creates the folder `root`/n for the smallest n = 1, 2, ... that does not exist yet and
// returns its path; `root` is created when missing. Each folder is claimed by creating it,
// which only one process can do, so two running copies never get the same one. Empty when
// no folder could be created (the root cannot be made or written).
QString createNumberedFolder(const QString &root);

} // namespace os
