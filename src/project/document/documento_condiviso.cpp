/*
 * Guards a document against being overwritten unnoticed while it is open elsewhere. Opening
 * creates a BloccoDocumento that remembers the file's state and, where the file can be written,
 * tries to take the lock. Before a save, ConsentiSalvataggio checks the lock and compares the file
 * with that remembered state; after the write, SalvataggioRiuscito must run with the same
 * bloccoNuovo to store the lock and remember the file anew.
 */
#include "project/document/documento_condiviso.h"

#include "common/messages.h"
#include "project/document/pratica.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Nativo(const QString &percorso) { return QDir::toNativeSeparators(percorso); }

} // namespace

AperturaDocumento PrendiDocumentoDaAprire(const QString &documento)
{
    AperturaDocumento a;
    a.blocco = std::make_unique<BloccoDocumento>(documento);
    a.blocco->RicordaFile();  // before it is read: a save made meanwhile counts as a change
    // On a read-only medium (a disc, a write-protected folder) no one can write it: read-only.
    if (!QFileInfo(documento).isWritable() || !QFileInfo(QFileInfo(documento).absolutePath()).isWritable()) {
        // Returns before Prendi, so no lock is attempted here; blocco is still set and has
        // remembered the file.
        a.solaLettura = true;
        return a;
    }
    if (a.blocco->Prendi())
        return a;
    // The lock is held elsewhere, so solaLettura is true whatever the user answers; the answer
    // only decides apri.
    a.solaLettura = true;
    const QString altrove = a.blocco->AltroComputer()
        ? QStringLiteral("\r\nSe su quel computer il documento non è più aperto, eliminare il file %1 e aprirlo di nuovo.")
              .arg(Nativo(BloccoDocumento::FileBlocco(a.blocco->Documento())))
        : QString();
    a.apri = ChiediConfermaSiNo(QStringLiteral("Il documento %1 è già aperto in %2.%3\r\nAprirlo in sola lettura? Le "
                                               "modifiche si potranno salvare solo con un altro nome.")
                                    .arg(Nativo(a.blocco->Documento()), a.blocco->Detentore(), altrove),
                                QStringLiteral("NO"));
    return a;
}

bool ConsentiSalvataggio(Pratica &pratica, const QString &destinazione, std::unique_ptr<BloccoDocumento> &bloccoNuovo)
{
    const QString percorso = BloccoDocumento::Percorso(destinazione);
    BloccoDocumento *aperto = pratica.bloccoDocumento.get();
    const bool proprio = aperto && aperto->Documento() == percorso;
    // A read-only project did not get the lock when it was opened, so it must take one even to
    // save over its own path. Only a project that is writable and keeps its path goes on with the
    // lock it has.
    if (!proprio || pratica.lSolaLettura) {
        auto blocco = std::make_unique<BloccoDocumento>(percorso);
        if (!blocco->Prendi()) {
            MostraMessaggio(QStringLiteral("Impossibile salvare il documento %1: è aperto in %2.\r\nSalvarlo con un altro "
                                           "nome, oppure chiuderlo dove è aperto e salvare di nuovo.")
                                .arg(Nativo(percorso), blocco->Detentore()));
            return false;
        }
        bloccoNuovo = std::move(blocco);
    }
    // Another program saved it since this one read it: its version would go to the backups unseen.
    if (proprio && aperto->FileCambiato()
        && !ChiediConfermaOkAnnulla(QStringLiteral("Il documento %1 è stato modificato su disco dopo che è stato aperto "
                                                   "(da un'altra finestra o da un altro programma).\r\nSostituirlo con "
                                                   "questa versione? Quella su disco resterà come copia di sicurezza.")
                                        .arg(Nativo(percorso)),
                                    QStringLiteral("CANCEL"))) {
        // The lock may have been taken just above, for a read-only project saving over its own
        // path. A refused save must not hand it to the caller.
        bloccoNuovo.reset();
        return false;
    }
    return true;
}

void SalvataggioRiuscito(Pratica &pratica, std::unique_ptr<BloccoDocumento> bloccoNuovo)
{
    // Set after a save under another path or from a read-only project: the new lock replaces the
    // project's old one, and the project becomes writable.
    if (bloccoNuovo) {
        pratica.bloccoDocumento = std::move(bloccoNuovo);
        pratica.lSolaLettura = false;
    }
    // Without this, the program's own write would look like a foreign change at the next
    // ConsentiSalvataggio.
    if (pratica.bloccoDocumento)
        pratica.bloccoDocumento->RicordaFile();
}
