/*
 * Deletes work folders and cleans the temporary root, with the tests that decide what may go
 * gathered in cancellaSotto, and passes the remaining questions to the platform routines.
 */
#include "project/document/cartelle.h"

#include "common/messages.h"
#include "platform/os/file_tree.h"
#include "platform/os/processes.h"
#include "platform/os/program_settings.h"
#include "platform/os/temporary_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kFileBlocco = QStringLiteral("DBISAM.LCK");

// Refuses paths as short as a drive root ("C:/" has 3 characters) and the program folder, compared
// after cleaning both paths so that separators or case do not hide a match.
bool cancellaSotto(const QString &cartella, const QString &radice)
{
    if (cartella.size() <= 3)
        return false;
    const QString programma = os::programSettings().BinPath;
    if (!programma.isEmpty()
        && QDir::cleanPath(cartella).compare(QDir::cleanPath(programma), Qt::CaseInsensitive) == 0)
        return false;
    return os::removeTree(cartella, radice);
}

// Hidden and system entries are listed too; without them a folder holding only a hidden file would
// pass for empty.
QFileInfoList voci(const QString &cartella)
{
    return QDir(cartella).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A link to a folder does not count as a folder, so the clean-up does not go into its target.
bool cartellaVera(const QFileInfo &voce) { return voce.isDir() && !voce.isSymLink(); }

// A leftover with nothing to keep: empty, or holding only the lock file.
bool vuotaOSoloBlocco(const QString &cartella)
{
    const QFileInfoList dentro = voci(cartella);
    return dentro.isEmpty()
           || (dentro.size() == 1 && !cartellaVera(dentro.first())
               && dentro.first().fileName().compare(kFileBlocco, Qt::CaseInsensitive) == 0);
}

} // namespace

bool CancellaCartella(const QString &cartella) { return cancellaSotto(cartella, os::programSettings().TempPath); }

void PulisciCartelleTemporanee(bool soloVuote, const QString &radice)
{
    const QString root = radice.isEmpty() ? os::programSettings().TempPath : radice;
    if (root.size() > 3) {
        for (const QFileInfo &voce : voci(root)) {
            const QString percorso = voce.absoluteFilePath();
            if (!soloVuote) {
                if (cartellaVera(voce))
                    cancellaSotto(percorso, root);
                else
                    QFile::remove(percorso);
                continue;
            }
            if (!cartellaVera(voce))
                continue;
            // The folder is tested again after cleaning inside it: if A holds only an empty B, B
            // goes first and then A, now empty, goes too. Files other than the lock file keep
            // their folder.
            if (!vuotaOSoloBlocco(percorso))
                PulisciCartelleTemporanee(true, percorso);
            if (vuotaOSoloBlocco(percorso))
                cancellaSotto(percorso, root);
        }
    }
    // The recursive calls pass `soloVuote` true, so the message appears once, from the outermost
    // call.
    if (!soloVuote)
        MostraMessaggio(QStringLiteral("Operazione completata"));
}

int RimuoviCartelleOrfane(const QString &radice)
{
    return os::removeOrphanNumberedFolders(radice.isEmpty() ? os::programSettings().TempPath : radice);
}

bool VerificaDirittiAmministratore() { return os::canWriteMachineSettings(); }

int ContaProcessiAttivi(const QString &eseguibile) { return os::countRunningProcesses(eseguibile); }
