#pragma once
// Who else has a document open. A window that opens a document holds a lock file beside it (the
// process, the computer and the program written inside), so that another window or another copy
// of the program that opens the same document is told; and it keeps the file's content as it
// read or last wrote it, so that a save over a document that changed since (another program
// saved it meanwhile) is asked first.

#include <QByteArray>
#include <QString>

#include <memory>

class QLockFile;

class BloccoDocumento {
public:
    explicit BloccoDocumento(const QString &documento);
    ~BloccoDocumento();  // the lock goes
    BloccoDocumento(const BloccoDocumento &) = delete;
    BloccoDocumento &operator=(const BloccoDocumento &) = delete;

    const QString &Documento() const { return documento_; }
    // A document's path as the locks compare it: through links, when the file is there.
    static QString Percorso(const QString &documento);
    // The lock file of a document: hidden, beside it.
    static QString FileBlocco(const QString &documento);

    // Takes the lock: true when this program holds the document now. False when a running
    // program holds it, another window of this one included (Detentore says who). A lock left by
    // a program that ended is taken over; a folder where no lock can be made (read-only) stops
    // nothing: true, without a lock.
    bool Prendi();
    // "un'altra finestra di questo programma", or another copy with its process and computer.
    QString Detentore() const;
    // Held from another computer: its lock stands until that computer lets it go (a crash there
    // leaves it for good, and only removing the lock file frees the document).
    bool AltroComputer() const;

    // The document's file as this program last read or wrote it.
    void RicordaFile();
    // The file on disk is no longer what was read or written: another program saved over it, or
    // removed it.
    bool FileCambiato() const;

private:
    QString documento_;
    std::unique_ptr<QLockFile> blocco_;
    QByteArray impronta_;  // of the content; empty for a file that was not there
    bool tenuto_ = false;        // this object holds the document
    bool altraFinestra_ = false;  // refused: another window of this program holds it
};
