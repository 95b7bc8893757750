#pragma once
// Files a save writes beside the document before they take their place. A save killed half
// way leaves them behind: the next save of the document removes them.

#include <QString>

// A name beside `documento` that no other save uses, of this or of another process or
// machine, held as in use until destroyed; the file, if still there then, is removed.
class FileProvvisorio {
public:
    explicit FileProvvisorio(const QString &documento);
    ~FileProvvisorio();
    FileProvvisorio(const FileProvvisorio &) = delete;
    FileProvvisorio &operator=(const FileProvvisorio &) = delete;
    const QString &nome() const { return nome_; }

private:
    QString nome_;
};

// Removes the temporary files beside `documento` that no save is writing any more: those
// of processes of this machine that have ended, and those of this process not in use (the
// files the ZIP library writes on its way to them included).
void RimuoviProvvisoriAbbandonati(const QString &documento);
