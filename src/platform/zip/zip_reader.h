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

// What an extraction may write, so that an archive made to fill the disk is refused.
struct ExtractLimits {
    qint64 maxTotal = qint64(8) << 30;     // the declared sizes of all entries together
    qint64 ratioFrom = qint64(256) << 20;  // an entry may inflate this much whatever its ratio,
    qint64 maxRatio = 200;                 // and beyond that to this many times its compressed size
    // Bytes free on the file system of the folder; empty: asked of the system.
    std::function<qint64(const QString &folder)> freeSpace;
};

// Extracts every entry below `folder` (created when missing), restoring the stored paths.
// All entries are checked before anything is written: an absolute name, one with a ".."
// part, one that is repeated, one that would pass through a link or an entry stored as a
// link refuses the whole archive (Error of kind BadEntry); declared sizes beyond the limits
// (kind TooLarge) or beyond the free space (kind NoSpace) refuse it too. An entry that
// inflates past its declared size is damaged (kind Damaged). Whatever the refusal, what was
// written is removed again. Files already in the folder are never overwritten. `progress`
// receives the percent of the data written, from 0 to 100, never the same value twice.
void extractAll(const QString &zipPath, const QString &folder, const std::function<void(int percent)> &progress = {},
                const ExtractLimits &limits = {});

} // namespace zipfile
