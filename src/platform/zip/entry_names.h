#pragma once
// Entry names of an archive as paths below the folder they are extracted into.

#include <QString>
#include <optional>

namespace zipfile {

struct EntryPath {
    QString relative;   // parts joined by "/", "." parts dropped; empty for the folder itself
    bool folder = false; // the name ends with a separator
};

// The path an entry name stands for below the target folder; nullopt when the name is
// absolute (a leading separator or a drive letter) or has a ".." part, which could climb
// out of it. "\" counts as a separator too, as archives made on Windows may use it.
std::optional<EntryPath> entryPath(const QString &entryName);

} // namespace zipfile
