/*
 * Finds or makes a per-user folder under the system's temporary directory and writes work files
 * into it. Each write goes through the folder check again, so a folder that no longer passes stops
 * the write before the file is touched.
 */
#include "cad/base/cartella_temporanea.h"

#include "cad/base/messaggi.h"
#include "platform/os/output_file.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace cad {

QString CartellaTemporaneaPrivata()
{
    const QString cartella = QDir::tempPath() + QStringLiteral("/quovaracad-%1").arg(::getuid());
    const QByteArray percorso = QFile::encodeName(cartella);
    // EEXIST goes on to the check below, since from the second run on the folder is normally
    // there.
    if (::mkdir(percorso.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return {};
    // An existing entry counts only when it is this user's own folder, closed to the others.
    struct stat s {};
    // lstat looks at a link itself, not its target, so a link fails S_ISDIR.
    if (::lstat(percorso.constData(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != ::getuid()
        || (s.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return {};
    return cartella + QLatin1Char('/');
}

QString ScriviFileTemporaneoPrivato(const QString &nome, const QByteArray &dati, QString &errore)
{
    const QString cartella = CartellaTemporaneaPrivata();
    if (cartella.isEmpty()) {
        errore = AssegnaTesto(QStringLiteral("Impossibile creare la cartella temporanea dell'utente in %1"))
                     .arg(QDir::toNativeSeparators(QDir::tempPath()));
        return {};
    }
    const QString file = cartella + nome;
    errore = os::writeWholeFileError(file, dati);
    return errore.isEmpty() ? file : QString();
}

}  // namespace cad
