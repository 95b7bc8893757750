#pragma once
#include <QString>

namespace os {

// True when `path` lies strictly below `root` (not the root itself), both taken with their
// links resolved, except the last part of `path`, which may be a link itself.
bool isBelow(const QString &path, const QString &root);

// Deletes `folder` with everything in it, depth first, but only when it lies below
// `allowedRoot`. Links are deleted as links, never followed. Read-only sub-folders are made
// writable to empty them. What cannot be deleted is skipped and the walk goes on; a folder
// is removed only when everything in it was. True when the folder no longer exists.
bool removeTree(const QString &folder, const QString &allowedRoot);

} // namespace os
