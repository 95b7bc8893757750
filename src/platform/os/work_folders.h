#pragma once
#include <QString>

namespace os {

// Creates the folder `root`/n for the smallest n = 1, 2, ... that does not exist yet and
// returns its path; `root` is created when missing. Each folder is claimed by creating it,
// which only one process can do, so two running copies never get the same one. Empty when
// no folder could be created (the root cannot be made or written). The folder holds the owner
// file (temporary_folder.h), so that once this process ended a later run can remove it
// (removeOrphanNumberedFolders).
QString createNumberedFolder(const QString &root);

// The current user's own folder below `root` (created when missing, `root` too): named after
// the user, readable and writable by that user only, so that files written there under fixed
// names can be neither read nor replaced by others when `root` is shared. Empty when no such
// folder can be had (it cannot be made, or it is a link or another user's).
QString privateFolder(const QString &root);

} // namespace os
