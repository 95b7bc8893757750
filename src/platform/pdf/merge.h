#pragma once
// Several PDF files merged into one, in the order given: their pages one after another and
// their bookmarks, each leading to its page of the merged file, the file opening on its
// bookmarks.

#include <QString>
#include <QStringList>

namespace pdf {

// Throws Error (outline.h) when a file cannot be read or the result cannot be written; the
// output may be one of the inputs. A title given is the merged file's document title.
void MergeFiles(const QStringList &files, const QString &output, const QString &title = {});

} // namespace pdf
