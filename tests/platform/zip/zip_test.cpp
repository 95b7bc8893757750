// Folders to archives and back: what is stored, what is left out, progress, and the archives
// that must be refused before anything is written.

#include "platform/zip/folder_zip.h"
#include "platform/zip/zip_error.h"
#include "platform/zip/zip_reader.h"
#include "platform/zip/zip_writer.h"
#include "support/zip_crafted.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Makes the parent folders first, since QFile::open creates none. A failed ASSERT here leaves this
// helper but not the test that called it.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entry below a folder (files and folders, links included), relative, sorted.
QStringList tree(const QString &folder)
{
    QStringList out;
    // Without FollowSymlinks a linked folder is listed but not entered; Hidden and System bring in
    // dot files and dangling links as well.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

// Random bytes hardly compress, so an archive holding them is about as large as they are: progress
// advances by real amounts and offsets inside them can be reckoned.
QByteArray noise(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator gen(7);
    for (char &c : data)
        c = char(gen.bounded(256));
    return data;
}

class ZipTest : public testing::Test {
protected:
    QString path(const QString &relative) const { return QDir(dir_.path()).filePath(relative); }

    // An archive made entry by entry, names unchecked, as a hostile or foreign program might.
    QString archiveOf(const std::vector<std::pair<QString, QByteArray>> &entries)
    {
        // One fixed name: a second call replaces the archive of the first, so whoever needs the
        // earlier bytes reads them before calling again.
        const QString zip = path(QStringLiteral("made.zip"));
        zipfile::Writer writer(zip);
        for (const auto &[name, data] : entries)
            writer.addData(name, data);
        writer.commit();
        return zip;
    }

    QTemporaryDir dir_;
};

TEST_F(ZipTest, FolderRoundTripsWithSubFoldersLeavingOutDatabaseLogsAndLinks)
{
    const QString work = path(QStringLiteral("work"));
    writeFile(work + QStringLiteral("/TABELLE.DB"), noise(300000));
    writeFile(work + QStringLiteral("/TABELLE.DB-wal"), "log");
    writeFile(work + QStringLiteral("/TABELLE.DB-shm"), "shm");
    writeFile(work + QStringLiteral("/CAD/Pianta è.DXF"), "0\nSECTION\n");
    writeFile(work + QStringLiteral("/CAD/vuoto.txt"), QByteArray());
    writeFile(work + QStringLiteral("/INT_TOT/TABELLE.DB"), noise(1000));
    // Left out although it lies in a subfolder and is spelled in lower case beside an upper-case
    // TABELLE.DB.
    writeFile(work + QStringLiteral("/INT_TOT/tabelle.db-journal"), "j");
    writeFile(path(QStringLiteral("fuori.txt")), "segreto");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("fuori.txt")), work + QStringLiteral("/collegamento.txt")));
    // The link points to the folder that holds work itself: following it would bring in fuori.txt
    // and then work again, without end.
    ASSERT_TRUE(QFile::link(path(QString()), work + QStringLiteral("/cartella-collegata")));

    const QString zip = path(QStringLiteral("doc.zip"));
    const auto written = zipfile::zipFolder(work, zip, {zipfile::workFolderLeftovers(work), {}});
    const QStringList expected = {QStringLiteral("CAD/Pianta è.DXF"), QStringLiteral("CAD/vuoto.txt"),
                                  QStringLiteral("INT_TOT/TABELLE.DB"), QStringLiteral("TABELLE.DB")};
    QStringList names;
    for (const auto &e : written)
        names << e.name;
    // Files only: no entry stands for CAD or INT_TOT, so extraction has to make these folders from
    // the paths of the files in them.
    EXPECT_EQ(names, expected);
    EXPECT_EQ(zipfile::verifyArchive(zip), written);

    std::vector<int> percents;
    const QString back = path(QStringLiteral("back"));
    zipfile::extractAll(zip, back, [&percents](int p) { percents.push_back(p); });
    EXPECT_EQ(tree(back), (QStringList{QStringLiteral("CAD"), QStringLiteral("CAD/Pianta è.DXF"),
                                       QStringLiteral("CAD/vuoto.txt"), QStringLiteral("INT_TOT"),
                                       QStringLiteral("INT_TOT/TABELLE.DB"), QStringLiteral("TABELLE.DB")}));
    for (const QString &name : expected)
        EXPECT_EQ(readFile(back + u'/' + name), readFile(work + u'/' + name)) << name.toStdString();
    // ASSERT, because front() and back() need an element; three values mean at least one step
    // between 0 and 100.
    ASSERT_GE(percents.size(), 3u);
    EXPECT_EQ(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    // adjacent_find returns the end when no two neighbours are equal: with the sorted check above,
    // the percentages rise strictly and none is reported twice.
    EXPECT_EQ(std::adjacent_find(percents.begin(), percents.end()), percents.end());
}

TEST_F(ZipTest, SubFolderHoldingOnlyTheLockFileIsLeftOut)
{
    const QString work = path(QStringLiteral("work"));
    writeFile(work + QStringLiteral("/DATI.txt"), "x");
    writeFile(work + QStringLiteral("/DBISAM.LCK"), "");
    // SOLO has nothing but the lock file, so the file is left out and, as folders get no entry,
    // SOLO vanishes from the archive. The lock files of the root, of PIENA and of ANNIDATA stay.
    writeFile(work + QStringLiteral("/SOLO/DBISAM.LCK"), "");
    writeFile(work + QStringLiteral("/PIENA/DBISAM.LCK"), "");
    writeFile(work + QStringLiteral("/PIENA/altro.txt"), "y");
    // A subfolder counts as content: ANNIDATA has no other file of its own, yet SOTTO below it is
    // enough to keep its lock file.
    writeFile(work + QStringLiteral("/ANNIDATA/DBISAM.LCK"), "");
    writeFile(work + QStringLiteral("/ANNIDATA/SOTTO/z.txt"), "z");

    QStringList names;
    for (const auto &e : zipfile::zipFolder(work, path(QStringLiteral("d.zip")), {zipfile::workFolderLeftovers(work), {}}))
        names << e.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("ANNIDATA/DBISAM.LCK"), QStringLiteral("ANNIDATA/SOTTO/z.txt"),
                                  QStringLiteral("DATI.txt"), QStringLiteral("DBISAM.LCK"),
                                  QStringLiteral("PIENA/DBISAM.LCK"), QStringLiteral("PIENA/altro.txt")}));
}

TEST_F(ZipTest, EmptyFolderGivesAValidEmptyArchive)
{
    const QString work = path(QStringLiteral("vuota"));
    QDir().mkpath(work);
    const QString zip = path(QStringLiteral("vuoto.zip"));
    EXPECT_TRUE(zipfile::zipFolder(work, zip).empty());
    EXPECT_TRUE(zipfile::verifyArchive(zip).empty());
    zipfile::extractAll(zip, path(QStringLiteral("back")));
    EXPECT_TRUE(tree(path(QStringLiteral("back"))).isEmpty());
}

TEST_F(ZipTest, StoppedWriteThrowsAndLeavesNoFileBehind)
{
    const QString work = path(QStringLiteral("work"));
    // Four files of 200000 bytes make 800000 in all, so the halfway mark leaves whole files still
    // to be written after the stop.
    for (int i = 0; i < 4; ++i)
        writeFile(work + QStringLiteral("/parte%1.bin").arg(i), noise(200000));
    const QString zip = path(QStringLiteral("doc.zip"));
    int last = -1;
    try {
        // The write goes on while the callback returns true. The first percentage of 50 or more
        // returns false, and last keeps it: a value still below 100 afterwards shows that the
        // write stopped there instead of running to its end.
        zipfile::zipFolder(work, zip, {{}, [&last](int p) { last = p; return p < 50; }});
        FAIL() << "the write was not stopped";
    } catch (const zipfile::Error &e) {
        EXPECT_EQ(e.kind(), zipfile::Error::Kind::Cancelled);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Scrittura dell'archivio"))) << e.what();
    }
    EXPECT_GE(last, 50);
    EXPECT_LT(last, 100);
    // The listing covers the folder where doc.zip was to be, so neither a partial archive nor a
    // temporary file beside it may remain.
    EXPECT_EQ(tree(path(QString())), (QStringList{QStringLiteral("work"), QStringLiteral("work/parte0.bin"),
                                                  QStringLiteral("work/parte1.bin"), QStringLiteral("work/parte2.bin"),
                                                  QStringLiteral("work/parte3.bin")}));
}

// Each archive is refused with its message and leaves nothing behind, in the target folder
// or beside it; damaged data shows only while reading, and what was written is removed.
TEST_F(ZipTest, HostileOrDamagedArchivesAreRefusedBeforeAnythingIsWritten)
{
    struct Case {
        const char *what;
        std::function<QString()> make;
        zipfile::Error::Kind kind;
        const char *message;
        zipfile::ExtractLimits limits = {};
    };
    const QString good = archiveOf({{QStringLiteral("a.txt"), noise(50000)}, {QStringLiteral("b.txt"), noise(50000)}});
    // Kept in memory because later cases call archiveOf again, which writes over made.zip, and the
    // loop removes the file afterwards.
    const QByteArray goodBytes = readFile(good);
    auto bytesFile = [this](const char *name, const QByteArray &data) {
        const QString p = path(QString::fromLatin1(name));
        writeFile(p, data);
        return p;
    };
    auto crafted = [&](const char *name, const std::vector<crafted::Entry> &entries) {
        return bytesFile(name, crafted::zip(entries));
    };
    quint32 crc3 = 0, crc2g = 0;
    const QByteArray zeros3M = crafted::deflatedZeros(3 << 20, crc3);
    // qint64(2), since 2 << 30 does not fit an int. The 2147483648 zeros still take megabytes when
    // packed, deflate reaching about a thousand to one at best.
    const QByteArray zeros2G = crafted::deflatedZeros(qint64(2) << 30, crc2g);
    // An honest entry placed ahead of the bad one: were entries checked one at a time while
    // extracting, a.txt would already be on disk when the refusal comes.
    const crafted::Entry plain{"a.txt", noise(5000)};
    zipfile::ExtractLimits small;
    // Two entries of 5000 bytes make 10000: each fits below 8000 alone, their sum does not, so the
    // limit has to be applied to the total.
    small.maxTotal = 8000;
    zipfile::ExtractLimits littleSpace;
    littleSpace.freeSpace = [](const QString &) { return qint64(9000); };
    zipfile::ExtractLimits lowRatio;
    // Brings the 3 MiB entry under the ratio check by lowering its threshold to 1 MiB; with the
    // default the same data extracts, as CompressibleEntriesWithinTheLimitsExtract shows.
    lowRatio.ratioFrom = 1 << 20;
    const Case cases[] = {
        {"entry stored as a link", [&] {
             // The name is an ordinary one and the link's target is plain content: what marks the
             // entry as a link is S_IFLNK in its Unix mode.
             return crafted("link.zip", {plain, {"collegamento", "/etc/passwd", {}, -1, 0, -1, S_IFLNK | 0777}});
         },
         zipfile::Error::Kind::BadEntry, "L'archivio contiene la voce \"collegamento\" che è un collegamento"},
        {"inflating past its declared size", [&] {
             // The data inflates to 3 MiB but 1024 is declared: the sizes pass the checks made
             // beforehand, and the excess shows while reading, hence Damaged rather than TooLarge.
             return crafted("oltre.zip", {plain, {"b.bin", {}, zeros3M, 3 << 20, crc3, 1024}});
         },
         zipfile::Error::Kind::Damaged, "L'archivio \""},
        {"bomb with its true size", [&] {
             return crafted("bomba.zip", {plain, {"zeri.bin", {}, zeros2G, qint64(2) << 30, crc2g}});
         },
         zipfile::Error::Kind::TooLarge, "L'archivio contiene la voce \"zeri.bin\" compressa in modo anomalo"},
        {"bomb with a lying size", [&] {
             // Declared as 1 MiB, the entry has an ordinary ratio on paper, so the check that
             // refuses the bomb with its true size lets it through; reading must stop once the
             // declared size is passed.
             return crafted("bugiarda.zip", {plain, {"zeri.bin", {}, zeros2G, qint64(2) << 30, crc2g, 1 << 20}});
         },
         zipfile::Error::Kind::Damaged, "L'archivio \""},
        {"small entry beyond the ratio", [&] {
             return crafted("rapporto.zip", {{"b.bin", {}, zeros3M, 3 << 20, crc3}});
         },
         zipfile::Error::Kind::TooLarge, "L'archivio contiene la voce \"b.bin\" compressa in modo anomalo", lowRatio},
        {"beyond the limit", [&] { return crafted("limite.zip", {plain, {"b.txt", noise(5000)}}); },
         zipfile::Error::Kind::TooLarge, "L'archivio \"", small},
        {"beyond the free space", [&] { return crafted("spazio.zip", {plain, {"b.txt", noise(5000)}}); },
         zipfile::Error::Kind::NoSpace, "Spazio insufficiente su disco", littleSpace},
        {"climbing entry", [&] { return archiveOf({{QStringLiteral("ok.txt"), "1"}, {QStringLiteral("../x"), "2"}}); },
         zipfile::Error::Kind::BadEntry, "L'archivio contiene la voce \"../x\" con un percorso assoluto o esterno"},
        {"climbing with backslashes", [&] { return archiveOf({{QStringLiteral("sub\\..\\..\\x"), "2"}}); },
         zipfile::Error::Kind::BadEntry, "L'archivio contiene la voce \"sub\\..\\..\\x\""},
        {"absolute entry", [&] { return archiveOf({{path(QStringLiteral("x")), "2"}}); },
         zipfile::Error::Kind::BadEntry, "L'archivio contiene la voce \"/"},
        {"repeated entry", [&] { return archiveOf({{QStringLiteral("a"), "1"}, {QStringLiteral("./a"), "2"}}); },
         zipfile::Error::Kind::BadEntry, "L'archivio contiene la voce \"./a\" ripetuta"},
        {"not a zip", [&] { return bytesFile("testo.zip", "solo testo, non un archivio"); },
         zipfile::Error::Kind::NotZip, "Il file \""},
        {"truncated", [&] { return bytesFile("tronco.zip", goodBytes.left(goodBytes.size() / 2)); },
         zipfile::Error::Kind::NotZip, "Il file \""},
        {"damaged data", [&] {
             // The copy leaves goodBytes whole. Bytes 200 to 399 fall inside the 50000 of a.txt,
             // past its short header, and the directory at the end is untouched: the archive opens
             // normally and the damage shows when the data is read.
             QByteArray bad = goodBytes;
             for (int i = 200; i < 400; ++i)
                 bad[i] = char(~bad[i]);
             return bytesFile("rotto.zip", bad);
         },
         zipfile::Error::Kind::Damaged, "L'archivio \""},
        {"missing", [&] { return path(QStringLiteral("manca.zip")); }, zipfile::Error::Kind::NotFound, "Il file \""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString zip = c.make();
        // Listed after make(), so the archive itself is part of it, and before the extraction,
        // which must leave neither dest nor a temporary name beside it.
        const QStringList before = tree(path(QString()));
        const QString target = path(QStringLiteral("dest"));
        try {
            zipfile::extractAll(zip, target, {}, c.limits);
            ADD_FAILURE() << "not refused";
        } catch (const zipfile::Error &e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.message))) << e.what();
        }
        EXPECT_EQ(tree(path(QString())), before);
        QDir(target).removeRecursively();
        QFile::remove(zip);
    }
}

// What the limits refuse only when they are narrowed: data that compresses well and sizes
// within the space.
TEST_F(ZipTest, CompressibleEntriesWithinTheLimitsExtract)
{
    quint32 crc = 0;
    const QByteArray zeros = crafted::deflatedZeros(3 << 20, crc);
    const QString zip = path(QStringLiteral("zeri.zip"));
    writeFile(zip, crafted::zip({{"zeri.bin", {}, zeros, 3 << 20, crc}, {"a.txt", "abc"}}));
    zipfile::ExtractLimits limits;
    // 3145728 zeros and the 3 bytes of abc make 3145731, exactly the free space given here and the
    // limit set next: a total equal to either bound is still allowed.
    limits.freeSpace = [](const QString &) { return qint64(3 << 20) + 3; };
    limits.maxTotal = (3 << 20) + 3;
    zipfile::extractAll(zip, path(QStringLiteral("dest")), {}, limits);
    EXPECT_EQ(readFile(path(QStringLiteral("dest/zeri.bin"))), QByteArray(3 << 20, '\0'));
    EXPECT_EQ(readFile(path(QStringLiteral("dest/a.txt"))), QByteArray("abc"));
}

TEST_F(ZipTest, ExtractionNeverWritesThroughALinkNorOverAnExistingFile)
{
    const QString outside = path(QStringLiteral("fuori"));
    QDir().mkpath(outside);
    const QString target = path(QStringLiteral("dest"));
    QDir().mkpath(target);
    // dest/sub leads to fuori, so sub/x.txt has an ordinary name and would still land outside the
    // target; checking names cannot show it, the folders already on disk must be looked at.
    ASSERT_TRUE(QFile::link(outside, target + QStringLiteral("/sub")));
    writeFile(target + QStringLiteral("/c.txt"), "mio");

    const QString throughLink = archiveOf({{QStringLiteral("sub/x.txt"), "2"}});
    EXPECT_THROW(zipfile::extractAll(throughLink, target), zipfile::Error);
    EXPECT_TRUE(tree(outside).isEmpty());

    const QString overFile = archiveOf({{QStringLiteral("c.txt"), "nuovo"}});
    EXPECT_THROW(zipfile::extractAll(overFile, target), zipfile::Error);
    EXPECT_EQ(readFile(target + QStringLiteral("/c.txt")), QByteArray("mio"));
}

// An archive on a full or read-only disk, with entries and without: the old archive stays, the
// temporary files go, and the error says why.
TEST_F(ZipTest, AFullOrReadOnlyDiskLeavesTheOldArchiveAndSaysWhy)
{
    for (const auto guasto : {DiscoPieno::Guasto::Pieno, DiscoPieno::Guasto::SolaLettura})
        for (const bool vuoto : {false, true}) {
            SCOPED_TRACE(vuoto ? "senza voci" : "con voci");
            DiscoPieno disco(guasto);
            // The old archive has to be written while the disk still takes data, before guasta()
            // makes it full or read-only.
            disco.prepara(QStringLiteral("archivi.QVK"), "l'archivio di prima");
            disco.guasta();
            // The whole life of the writer is inside the try: the constructor, addData or commit
            // may be the one to throw. Without entries an archive is a few bytes long, so an error
            // that shows only at the end must be reported too.
            try {
                zipfile::Writer writer(disco.file(QStringLiteral("archivi.QVK")));
                if (!vuoto)
                    writer.addData(QStringLiteral("TABELLE.DB"), noise(200000));
                writer.commit();
                ADD_FAILURE() << "scritto senza errore";
            } catch (const zipfile::Error &e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossibile scrivere il file \"%1\": %2")
                                                       .arg(disco.file(QStringLiteral("archivi.QVK")), disco.motivoAtteso())))
                    << e.message().toStdString();
            }
            disco.controllaInvariato();
        }
}

} // namespace
