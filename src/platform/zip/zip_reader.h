#pragma once
// Reads ZIP archives: their entries, a full check of their data, and the extraction of all
// entries below a folder with progress in percent.

#include <QString>
#include <functional>
#include <vector>

namespace zipfile {

struct EntryInfo {
    QString name;     // as stored
    qint64 size = 0;  // uncompressed
    bool operator==(const EntryInfo &o) const { return name == o.name && size == o.size; }
};

// The entries as the archive's directory lists them; throws Error when the file is missing,
// is not a ZIP archive or is damaged.
std::vector<EntryInfo> listEntries(const QString &zipPath);

// Reads every entry to its end, so that damaged or truncated data shows (sizes and CRC);
// the entries in archive order.
std::vector<EntryInfo> verifyArchive(const QString &zipPath);

// Extracts every entry below `folder` (created when missing), restoring the stored paths.
// All names are checked before anything is written: an absolute one, one with a ".." part,
// one that is repeated or one that would pass through a link refuses the whole archive
// (Error of kind BadEntry). Files already in the folder are never overwritten. `progress`
// receives the percent of the data written, from 0 to 100, never
// the same value twice.
void extractAll(const QString &zipPath, const QString &folder, const std::function<void(int percent)> &progress = {});

} // namespace zipfile
