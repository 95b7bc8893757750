/*
 * Keeps the previous document beside the new one and moves it into the numbered backups, reporting
 * to an optional hook after the steps that change the backups on disk. ConservaDocumentoPrecedente
 * puts the old document under the name without number, and RuotaCopieSicurezza makes it number 1.
 * CompletaCopieSicurezza deals with a kept name that is still there.
 */
#include "project/document/copie_sicurezza.h"

#include "project/document/provvisori.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<void()> &passo()
{
    static std::function<void()> p;
    return p;
}

// Sizes are compared first, then the contents in blocks of 1 MiB, so large documents are not read
// into memory whole. A file that cannot be opened counts as different.
bool stessoContenuto(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    while (!fa.atEnd())
        if (fa.read(1 << 20) != fb.read(1 << 20))
            return false;
    return true;
}

// The same file under two names: one file with two links, or a copy of it.
bool stessoFile(const QString &a, const QString &b)
{
    struct stat sa, sb;
    if (stat(QFile::encodeName(a).constData(), &sa) != 0 || stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino) || stessoContenuto(a, b);
}

// QFileInfo::exists follows links and is false for one whose target is gone, yet such a link still
// occupies the name.
bool esiste(const QString &path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

} // namespace

void ImpostaPassoSalvataggio(std::function<void()> p) { passo() = std::move(p); }

void PassoSalvataggio()
{
    // With no hook installed the std::function is empty, and calling it would throw.
    if (passo())
        passo()();
}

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
    if (esiste(kept))
        return false;
    if (link(QFile::encodeName(documentPath).constData(), QFile::encodeName(kept).constData()) == 0)
        return true;
    // A copy appears under the kept name only whole, so that a half copy never passes for a backup.
    const FileProvvisorio copia(documentPath);
    return QFile::copy(documentPath, copia.nome()) && QFile::rename(copia.nome(), kept);
}

void CompletaCopieSicurezza(const QString &documentPath)
{
    const QString kept = NomeCopiaSicurezza(documentPath, 0);
    if (!esiste(kept))
        return;
    if (!QFileInfo::exists(documentPath) || stessoFile(kept, documentPath)) {
        QFile::remove(kept);
        PassoSalvataggio();
        return;
    }
    // The kept file differs from the document, so it is an earlier version and takes its place
    // among the backups.
    RuotaCopieSicurezza(documentPath);
}

void RuotaCopieSicurezza(const QString &documentPath)
{
    const QString kept = NomeCopiaSicurezza(documentPath, 0);
    if (!esiste(kept))
        return;
    // Only the backups below the first free number move: with 1, 2 and 4 present, `libero` is 3,
    // so 2 becomes 3, 1 becomes 2, the kept document becomes 1, and 4 stays.
    int libero = 1;
    while (libero <= NumeroCopieSicurezza && esiste(NomeCopiaSicurezza(documentPath, libero)))
        ++libero;
    // With all nine places taken the loop ends at 10, and the oldest is given up to free number 9.
    if (libero > NumeroCopieSicurezza) {
        libero = NumeroCopieSicurezza;
        QFile::remove(NomeCopiaSicurezza(documentPath, libero));
        PassoSalvataggio();
    }
    // QFile::rename never replaces a file: a backup that could not move keeps those below it.
    for (int k = libero - 1; k >= 1; --k) {
        QFile::rename(NomeCopiaSicurezza(documentPath, k), NomeCopiaSicurezza(documentPath, k + 1));
        PassoSalvataggio();
    }
    QFile::rename(kept, NomeCopiaSicurezza(documentPath, 1));
    PassoSalvataggio();
}
