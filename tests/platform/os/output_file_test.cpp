/*
 * Tests writing a file through a temporary one that takes the target's place only on commit. A
 * table of writers, each handing over its bytes in a different way, goes through the same checks
 * on a healthy disk and on a failing one, so a new way of writing needs just one more entry. The
 * other tests cover links, error texts, abandoned output, the temporary file's name and the
 * clearing of leftovers. Most of them end by comparing the old contents or the folder's whole
 * listing, which exposes stray files as well as damaged ones.
 */
#include "platform/os/output_file.h"

#include "platform/os/process_owner.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that cannot be opened reads as empty, so a missing target fails the content comparisons
// instead of stopping the test.
QByteArray Leggi(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden and System entries are included so that a leftover dot file or a dangling link shows up
// too. The result is sorted by name, and expected lists must be in the same order.
QStringList Voci(const QString &cartella)
{
    return QDir(cartella).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The ways a writer hands its bytes to the helper.
struct Scrittore {
    const char *nome;
    // Takes the final target path and reports failure by throwing os::WriteError, which the
    // failing-disk test catches.
    std::function<void(const QString &)> scrivi;
};

const QByteArray kPiccolo = QByteArray("<?xml version=\"1.0\"?>\n<a>breve</a>\n");
// 300 * 1024 is 307200 bytes, far more than a usual stdio buffer, so writing starts before the
// close; the short text above can sit in a buffer until the flush.
const QByteArray kGrande(300 * 1024, 'g');

const Scrittore kScrittori[] = {
    {"bytes brevi", [](const QString &f) { os::writeWholeFile(f, kPiccolo); }},
    {"bytes lunghi", [](const QString &f) { os::writeWholeFile(f, kGrande); }},
    {"dispositivo a righe",
     [](const QString &f) {
         os::OutputFile out(f);
         // 2000 records of 9 bytes make 18000 bytes in small pieces. The results of write() are
         // not looked at, so a failed one has to surface in a later call, at the latest in
         // commit().
         for (int i = 0; i < 2000; ++i)
             out.device().write("0\r\nLINE\r\n");
         out.commit();
     }},
    // a library writing by path, checking its own writes as stdio lets it
    {"libreria per percorso",
     [](const QString &f) {
         os::OutputFile out(f);
         std::FILE *file = std::fopen(QFile::encodeName(out.temporaryPath()).constData(), "wb");
         if (!file)
             throw out.libraryFailure(errno);
         // A full count from fwrite only means that stdio accepted the bytes; the disk may still
         // refuse them when fclose flushes.
         bool ok = std::fwrite(kGrande.constData(), 1, size_t(kGrande.size()), file) == size_t(kGrande.size());
         // Saved before fclose, which may overwrite errno. The value means something only if the
         // write fell short.
         int errore = errno;
         // fclose stands on the left of the && so that it runs even after a failed write, while
         // the test of ok keeps the first error from being replaced by a later one.
         if (std::fclose(file) != 0 && ok) {
             ok = false;
             errore = errno;
         }
         if (!ok)
             throw out.libraryFailure(errore);
         // Must follow fclose, or bytes still in the stdio buffer would be missing from the file
         // put in place.
         out.commit();
     }},
};

TEST(OutputFile, ReplacesTheTargetWholeKeepingItsPermissionsAndLeavesNothingElse)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("uscita.xml"));
    for (const Scrittore &s : kScrittori) {
        SCOPED_TRACE(s.nome);
        // Each writer starts without a target, so its first call creates the file and its second
        // replaces it.
        QFile::remove(file);
        s.scrivi(file);  // a new file: the usual permissions
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        // The mask can be read only by setting another, so it is put back at once. With a mask of
        // 022 the new file should have 0666 & ~022, which is 0644.
        const mode_t maschera = ::umask(022);
        ::umask(maschera);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~maschera);
        // 0640 differs both from the usual mode under common masks and from the temporary file's
        // 0600, so finding it again after the second write shows that it was carried over.
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
        s.scrivi(file);
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640u);
        EXPECT_FALSE(Leggi(file).isEmpty());
        EXPECT_EQ(Voci(dir.path()), QStringList{QStringLiteral("uscita.xml")});
    }
}

// Renaming a temporary file onto the link's own path would replace the link with a plain file and
// leave vero.csv at "prima", so the link has to be resolved before the replacement.
TEST(OutputFile, ALinkKeepsPointingAtTheFileItNames)
{
    QTemporaryDir dir;
    const QString vero = dir.filePath(QStringLiteral("vero.csv"));
    const QString link = dir.filePath(QStringLiteral("link.csv"));
    os::writeWholeFile(vero, "prima");
    ASSERT_TRUE(QFile::link(vero, link));
    os::writeWholeFile(link, "dopo");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Leggi(vero), QByteArray("dopo"));
}

// On a full disk and on a read-only one every way of writing leaves the old file as it was,
// no temporary file, and says why in Italian with the file's path.
TEST(OutputFile, AFullOrReadOnlyDiskLeavesTheOldFileAndSaysWhy)
{
    for (const auto guasto : {DiscoPieno::Guasto::Pieno, DiscoPieno::Guasto::SolaLettura})
        for (const Scrittore &s : kScrittori) {
            SCOPED_TRACE(std::string(s.nome) + (guasto == DiscoPieno::Guasto::Pieno ? " disco pieno" : " sola lettura"));
            DiscoPieno disco(guasto);
            // The old file has to be in place before guasta(), since writes are expected to fail
            // from then on. A new disk for each of the eight combinations keeps one failure from
            // affecting the next.
            disco.prepara(QStringLiteral("uscita.xml"), "il file di prima, che deve restare");
            disco.guasta();
            try {
                s.scrivi(disco.file(QStringLiteral("uscita.xml")));
                // Returning normally counts as a failure, because a writer that swallowed the
                // error would otherwise pass.
                ADD_FAILURE() << "scritto senza errore";
            } catch (const os::WriteError &e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossibile scrivere il file \"%1\": ")
                                                       .arg(disco.file(QStringLiteral("uscita.xml")))))
                    << e.message().toStdString();
                EXPECT_TRUE(e.reason().startsWith(disco.motivoAtteso())) << e.reason().toStdString();
            }
            disco.controllaInvariato();
        }
}

TEST(OutputFile, ReasonsAreItalianAndSayWhatToDo)
{
    const struct {
        int errore;
        const char *atteso;
    } casi[] = {
        {ENOSPC, "il disco è pieno; liberare spazio"},
        {EROFS, "il disco è di sola lettura; scegliere una cartella"},
        {EACCES, "non si hanno i permessi per scrivere"},
        {ENOENT, "la cartella di destinazione non esiste"},
        {EDQUOT, "lo spazio su disco concesso all'utente è esaurito"},
        {EIO, "errore del dispositivo durante la scrittura"},
    };
    for (const auto &c : casi) {
        const QString motivo = os::writeFailureReason(c.errore);
        // Only the start is compared, as a reason may go on with advice. The expected text holds
        // accented letters in UTF-8, hence fromUtf8.
        EXPECT_TRUE(motivo.startsWith(QString::fromUtf8(c.atteso))) << motivo.toStdString();
        // The system's own wording for the error must not slip into the text shown to the user.
        EXPECT_FALSE(motivo.contains(QString::fromLocal8Bit(std::strerror(c.errore)), Qt::CaseInsensitive));
    }
    QTemporaryDir dir;
    const QString dentro = dir.filePath(QStringLiteral("manca/uscita.csv"));
    // This variant returns the message instead of throwing. The folder "manca" is never created,
    // so the missing parent is what gets reported.
    EXPECT_EQ(os::writeWholeFileError(dentro, "x"),
              QStringLiteral("Impossibile scrivere il file \"%1\": la cartella di destinazione non esiste").arg(dentro));
    EXPECT_EQ(os::writeWholeFileError(dir.path(), "x"),
              QStringLiteral("Impossibile scrivere il file \"%1\": il percorso indicato è una cartella, non un file").arg(dir.path()));
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

TEST(OutputFile, AFileNotCommittedLeavesNoTrace)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("uscita.dxf"));
    os::writeWholeFile(file, "vecchio");
    {
        // The inner block ends the object's life without commit(), so its destructor has to
        // discard the temporary file before the checks below run.
        os::OutputFile out(file);
        out.device().write(kGrande);
    }  // the writer gave up (an error of its own)
    EXPECT_EQ(Leggi(file), QByteArray("vecchio"));
    EXPECT_EQ(Voci(dir.path()), QStringList{QStringLiteral("uscita.dxf")});
    QTemporaryDir altra;
    // A missing source must fail without touching the destination; the copy made next reads
    // "vecchio" only if the file survived this call.
    EXPECT_THROW(os::copyWholeFile(dir.filePath(QStringLiteral("manca.pdf")), file), os::WriteError);
    os::copyWholeFile(file, altra.filePath(QStringLiteral("copia.dxf")));
    EXPECT_EQ(Leggi(altra.filePath(QStringLiteral("copia.dxf"))), QByteArray("vecchio"));
}

// The temporary file is named after the target and its writer, readable by the user only.
TEST(OutputFile, TheTemporaryFileNamesItsTargetAndItsWriter)
{
    QTemporaryDir dir;
    os::OutputFile out(dir.filePath(QStringLiteral("APE.pdf")));
    const QString nome = QFileInfo(out.temporaryPath()).fileName();
    const QString scrittore = os::ownerToken(os::currentProcessOwner());
    EXPECT_TRUE(nome.startsWith(QStringLiteral("APE.pdf.") + scrittore + QLatin1Char('.'))) << nome.toStdString();
    // The 7 is a dot and a six-character suffix, as in ".Fjccq7".
    EXPECT_EQ(nome.size(), QStringLiteral("APE.pdf.").size() + scrittore.size() + 7);
    // The dashes on both sides keep process 12 from matching inside 123.
    EXPECT_TRUE(scrittore.contains(QStringLiteral("-%1-").arg(getpid()))) << scrittore.toStdString();
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(out.temporaryPath()).constData(), &st), 0);
    // Looked at while the output is still uncommitted; the usual permissions come only with the
    // finished file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// What a writer killed between its writes and its rename leaves (a whole temporary file, mode
// 0600, named after its target and its process) goes with the next write in that folder, of any
// file; a running writer's temporary file, another computer's, a link and the user's files stay.
TEST(OutputFile, AKilledWritersTemporaryFileGoesWithTheNextWriteThere)
{
    QTemporaryDir dir;
    os::ProcessOwner finito, lontano = os::currentProcessOwner();
    // Everything but the host is that of this running process, so only the host name tells this
    // writer apart.
    lontano.host = QStringLiteral("altrocomputer");
    QProcess vivo;
    {
        QProcess p;
        p.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        ASSERT_TRUE(p.waitForStarted());
        // The identity is taken while the process still runs. waitForFinished() then reaps it,
        // since a killed child that nobody has waited for would keep its process number.
        finito = os::processOwner(p.processId()).value();
        p.kill();
        p.waitForFinished();
    }
    vivo.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(vivo.waitForStarted());
    const QString acceso = os::ownerToken(os::processOwner(vivo.processId()).value());
    const QString morto = os::ownerToken(finito);
    const auto crea = [&](const QString &nome) {
        const QString f = dir.filePath(nome);
        // O_EXCL makes a name listed twice fail instead of passing unnoticed, and 0600 is the mode
        // a real temporary file has.
        const int fd = ::open(QFile::encodeName(f).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, kGrande.constData(), size_t(kGrande.size())), kGrande.size());
        ::close(fd);
    };
    const QStringList lasciati = {QStringLiteral("APE.pdf.") + morto + QStringLiteral(".Fjccq7"),
                                  // the ZIP library's own beside the one it was given
                                  QStringLiteral("Progetto.QVN.") + morto + QStringLiteral(".a1B2c3.d4E5f6")};
    // The last name does hold the dead writer's token, but after a dash and without the
    // six-character ending, so finding the token somewhere in a name is not enough to delete it.
    const QStringList restano = {
        QStringLiteral("APE.pdf"), QStringLiteral("APE.pdf.") + acceso + QStringLiteral(".Qw12Er"),
        QStringLiteral("APE.pdf.") + os::ownerToken(lontano) + QStringLiteral(".Ty34Ui"),
        QStringLiteral("APE.pdf.Fjccq7"),  // no writer named: whose it is cannot be told
        QStringLiteral("nota-") + morto + QStringLiteral(".txt")};
    for (const QString &n : lasciati + restano)
        crea(n);
    // The name fits a dead writer's leftover exactly; only being a link saves it.
    const QString link = QStringLiteral("Link.pdf.") + morto + QStringLiteral(".Li9nk0");
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("APE.pdf")), dir.filePath(link)));

    // The target is unrelated to the leftovers, which shows that the clearing goes by folder and
    // not by file name.
    os::writeWholeFile(dir.filePath(QStringLiteral("altro.xml")), kPiccolo);
    QStringList attese = restano;
    attese << QStringLiteral("altro.xml") << link;
    // Brings the names into the order in which Voci lists them.
    attese.sort();
    EXPECT_EQ(Voci(dir.path()), attese);
    EXPECT_EQ(Leggi(dir.filePath(QStringLiteral("APE.pdf"))), kGrande);
    // Ended only now, because its temporary file counts as a running writer's only while the
    // process lives.
    vivo.kill();
    vivo.waitForFinished();
}

// A writer handed the temporary file of another (a library writing by path that writes through
// an output file of its own) names, on a full disk, the file the user chose.
TEST(OutputFile, AWriterOfAnotherOnesTemporaryFileNamesTheTarget)
{
    DiscoPieno disco;
    disco.prepara(QStringLiteral("sace.xml"), "prima");
    disco.guasta();
    const QString file = disco.file(QStringLiteral("sace.xml"));
    try {
        os::OutputFile esterno(file);
        // The inner write makes a temporary file for a target that is itself temporary. When it
        // throws, commit() is skipped and esterno is destroyed uncommitted.
        os::writeWholeFile(esterno.temporaryPath(), kGrande);
        esterno.commit();
        ADD_FAILURE() << "scritto senza errore";
    } catch (const os::WriteError &e) {
        // Without tracing back to the outer target, the error would name a temporary path the user
        // never chose.
        EXPECT_EQ(e.path(), file);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossibile scrivere il file \"%1\": %2").arg(file, disco.motivoAtteso())))
            << e.message().toStdString();
    }
    disco.controllaInvariato();
}

} // namespace
