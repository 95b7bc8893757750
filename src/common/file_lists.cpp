#include "common/file_lists.h"

#include <QDir>
#include <QFileInfo>

namespace {

QFileInfoList Voci(const QString &cartella, QDir::Filters filtri)
{
    // Sorted by name, so that a listing is the same on every file system.
    return QDir(cartella).entryInfoList(filtri | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name | QDir::IgnoreCase);
}

QString Percorso(const QString &cartella, const QFileInfo &voce)
{
    QString base = cartella;
    while (base.size() > 1 && (base.endsWith(QLatin1Char('/')) || base.endsWith(QLatin1Char('\\'))))
        base.chop(1);
    return base + QLatin1Char('/') + voce.fileName();
}

} // namespace

void ElencaFile(const QString &cartella, const QString &maschera, QStringList &elenco, bool ricorsivo)
{
    // The old "every name" mask wants a dot in the name here: both mean all entries.
    const QString m = maschera.trimmed();
    const bool tutte = m.isEmpty() || m == QLatin1String("*.*") || m == QLatin1String("*");
    for (const QFileInfo &voce : Voci(cartella, QDir::AllEntries)) {
        const QString percorso = Percorso(cartella, voce);
        if (tutte || QDir::match(m, voce.fileName()))
            elenco << percorso;
        if (ricorsivo && voce.isDir() && !voce.isSymLink())
            ElencaFile(percorso, maschera, elenco, true);
    }
}

void ElencaSottocartelle(const QString &cartella, QStringList &elenco)
{
    for (const QFileInfo &voce : Voci(cartella, QDir::Dirs))
        elenco << Percorso(cartella, voce);
}
