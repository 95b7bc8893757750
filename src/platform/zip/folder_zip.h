#pragma once
// A folder as a ZIP archive: every file below it, sub-folders included, as an entry named
// by its path relative to the folder ("CAD/PIANTA.DXF").

#include "platform/zip/zip_reader.h"

#include <QString>
#include <functional>
#include <vector>

namespace zipfile {

struct FolderOptions {
    // Files left out, by their relative path.
    std::function<bool(const QString &relative)> exclude;
    // As Writer::setProgress: the percent written; false stops the writing.
    std::function<bool(int percent)> progress;
};

// Writes the archive (replacing an existing file) and returns its entries in the order
// written. Links are neither followed nor stored; only regular files are.
std::vector<EntryInfo> zipFolder(const QString &folder, const QString &zipPath, const FolderOptions &options = {});

// What a work folder leaves out of its archive: the log, shared-memory and journal files of
// its database files (the database file alone is complete once checkpointed), and the old
// engine's lock file "DBISAM.LCK" of a sub-folder that holds nothing else, and the file naming
// the folder's owner (os::kOwnerFile).
std::function<bool(const QString &relative)> workFolderLeftovers(const QString &folder);

} // namespace zipfile
