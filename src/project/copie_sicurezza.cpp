/*
 * Names, keeps and rotates the backups of a document: the previous version is first held under the
 * name without number, then RuotaCopieSicurezza turns it into number 1.
 */
#include "project/copie_sicurezza.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

QString NomeCopiaSicurezza(const QString &documentPath, int k)
{
    const QFileInfo info(documentPath);
    const int cut = qMin(3, int(info.fileName().size()));
    const QString base = documentPath.chopped(cut);
    const QString tag = QStringLiteral("~") + info.suffix().left(2);
    return k > 0 ? base + tag + QString::number(k) : base + tag;
}

bool ConservaDocumentoPrecedente(const QString &documentPath)
{
    const QString kept = NomeCopiaSicurezza(documentPath, 0);
    QFile::remove(kept);
    if (QFileInfo::exists(kept))
        return false;
    if (link(QFile::encodeName(documentPath).constData(), QFile::encodeName(kept).constData()) == 0)
        return true;
    return QFile::copy(documentPath, kept);
}

void RuotaCopieSicurezza(const QString &documentPath)
{
    // Space is made from the old end: 9 is deleted, then 8 becomes 9, down to 1 becoming 2.
    // QFile::rename does not replace an existing file, so going upwards would find each place
    // taken.
    QFile::remove(NomeCopiaSicurezza(documentPath, NumeroCopieSicurezza));
    for (int k = NumeroCopieSicurezza - 1; k >= 1; --k)
        QFile::rename(NomeCopiaSicurezza(documentPath, k), NomeCopiaSicurezza(documentPath, k + 1));
    QFile::rename(NomeCopiaSicurezza(documentPath, 0), NomeCopiaSicurezza(documentPath, 1));
}
