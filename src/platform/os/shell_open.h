#pragma once
// Opening a produced file with the program the desktop associates with it.

#include <QString>
#include <QUrl>
#include <functional>

namespace os {

// The outcome of an open, numbered as the shell's codes the program reports.
enum class OpenResult : int {
    OutOfResources = 0,
    FileNotFound = 2,
    PathNotFound = 3,
    AccessDenied = 5,
    OutOfMemory = 8,
    BadFormat = 11,
    SharingViolation = 26,
    AssociationIncomplete = 27,
    DdeTimeout = 28,
    DdeFail = 29,
    DdeBusy = 30,
    NoAssociation = 31,
    DllNotFound = 32,
    Opened = 33,
};

// A missing file, a missing folder or an unreadable file is reported without starting
// anything; otherwise the file goes to the opener, and NoAssociation when the desktop has no
// program for its type or the opener refuses it.
OpenResult openWithAssociatedProgram(const QString &file);

// Opens an address (a web page, a "mailto:" message) with the desktop's program for its
// scheme, through the same opener as files; false when nothing took it.
bool openAddress(const QUrl &address);

// The Italian reason of a failure ("File non trovato", ...); empty for Opened.
QString openFailureReason(OpenResult result);

// What hands a file to its program: by default the desktop services (a GUI application
// must exist, else every open fails). Tests install their own; an empty one restores the default.
using FileOpener = std::function<bool(const QUrl &)>;
FileOpener setFileOpener(FileOpener opener);

} // namespace os
