/*
 * Resolves the paths of the files the program writes for its user and fills in a missing user copy
 * from the installed one. Paths are joined by plain concatenation, so the folder fields must end
 * with a separator.
 */
#include "cad/base/cartella_utente.h"

#include "platform/os/settings.h"

#include <QDir>
#include <QFile>

namespace cad {

QString CartellaUtenteCAD()
{
    const QString cartella = os::Settings::folder() + QStringLiteral("/QuovaraCAD/");
    QDir().mkpath(cartella);
    return cartella;
}

QString CartellaFileUtente(const CartelleCAD &c) { return c.UtentePath.isEmpty() ? c.BinPath : c.UtentePath; }

QString FileUtente(const CartelleCAD &c, const QString &nome)
{
    const QString file = CartellaFileUtente(c) + nome;
    if (!c.UtentePath.isEmpty() && !QFile::exists(file)) {
        for (const QString &cartella : {c.BinPath, c.SupportPath}) {
            const QString installato = cartella + nome;
            if (cartella.isEmpty() || !QFile::exists(installato))
                continue;
            // The copy takes over the permissions of its source, so one made from a read-only
            // installed file could not be written without this step.
            if (QFile::copy(installato, file))
                QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);
            break;
        }
    }
    return file;
}

QString FileSupportoUtente(const CartelleCAD &c, const QString &nome)
{
    if (!c.UtentePath.isEmpty() && QFile::exists(c.UtentePath + nome))
        return c.UtentePath + nome;
    return c.SupportPath + nome;
}

}  // namespace cad
