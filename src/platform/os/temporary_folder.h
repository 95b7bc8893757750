#pragma once
// Temporary folders that a later run can clean up after a killed program. Each names its
// owner (process_owner.h): a tool's own folder in its name, "<kind>-<owner>-XXXXXX"; a numbered
// work folder in its owner file (kOwnerFile) inside. A run removes the orphans of its own kind
// (their owner gone) and nothing else: never a folder of a running process, of another computer,
// of another user, nor one whose owner cannot be told.
//
// An orphan is first renamed to ".rimozione-<owner>-XXXXXX", this process as its owner, and only
// then emptied: a removal stopped half way leaves a folder that the next run takes for an
// orphan again.

#include <QString>

namespace os {

// The file inside a numbered work folder that names its owner: left out of what is packed.
inline constexpr const char kOwnerFile[] = ".proprietario";

// A folder of this process below `root` (by default QDir::tempPath()), named after `kind` (by
// default the program's file name) and removed with everything in it when destroyed. Before it is
// made, the orphans of its kind below `root` are removed.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const QString &kind = {}, const QString &root = {});
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

    bool isValid() const { return !path_.isEmpty(); }
    // Empty when it could not be made.
    const QString &path() const { return path_; }
    QString filePath(const QString &name) const;
    // The folder it was to be made in.
    const QString &root() const { return root_; }
    // Why it could not be made, in Italian; empty when it was.
    QString errorString() const;

private:
    QString root_;
    QString path_;
    int error_ = 0;
};

// The program's file name, the kind of its temporary folders.
QString programKind();

// Removes below `root` the orphaned folders "<kind>-<owner>-XXXXXX" and the removals that a
// killed run left; the number removed.
int removeOrphanFolders(const QString &root, const QString &kind);

// Writes this process as the owner of `folder` (a numbered work folder just made); false when
// it could not be written.
bool writeFolderOwner(const QString &folder);
// Removes below `root` the numbered work folders whose owner file names a process that ended,
// and the removals that a killed run left; the number removed.
int removeOrphanNumberedFolders(const QString &root);

} // namespace os
