// The project document: new, filled, saved and opened again; the nine backups; the documents
// that must be refused; saves that fail or are killed half way.

#include "../documento_fixture.h"

#include "project/document/copie_sicurezza.h"
#include "project/document/provvisori.h"
#include "project/document/recorded_progress.h"

#include "platform/os/temporary_folder.h"
#include "platform/zip/zip_reader.h"
#include "platform/zip/zip_writer.h"
#include "support/zip_crafted.h"
#include "support/disco_pieno.h"

#include <QRegularExpression>
#include <csignal>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drives SalvaPratica and ApriPratica on real files: tables are filled in a work folder, packed
// into a document, and unpacked into a fresh work folder whose rows and bytes are compared with
// the first. The document's own folder is listed after the saves, so a missing backup or a
// leftover temporary file shows as a difference. Saves are interrupted in three ways: by a
// progress callback that returns false, by a step hook that throws, and by a signal that kills a
// child process. SalvataggioFallitoTest records the state after two good saves, and its tests use
// documentoIntatto to show that a failed save changed neither the document nor its newest backup.
QStringList nomiVoci(const QString &zip)
{
    QStringList out;
    for (const auto &e : zipfile::listEntries(zip))
        out << e.name;
    out.sort();
    return out;
}

TEST_F(DocumentoTest, NewDocumentFilledSavedAndReopenedInANewFolderHasEveryTableAndRow)
{
    const QString doc = documento();
    QString vuota;  // a document not written yet opens as an empty folder: only who has it open
    ASSERT_TRUE(ApriPratica(doc, false, vuota));
    // Work folders are numbered in the order they are asked for: /1 for this open, /2 for the new
    // project, /3 for the reopening below. A folder already given out is not used again while the
    // test runs.
    EXPECT_EQ(vuota, temp() + QStringLiteral("/1"));
    EXPECT_EQ(albero(vuota), QStringList{QLatin1String(os::kOwnerFile)});

    const QString folder = nuovaPratica();
    EXPECT_EQ(folder, temp() + QStringLiteral("/2"));
    EXPECT_FALSE(QFileInfo::exists(doc));  // written by the first save only
    riempi(folder);
    const auto prima = istantanea(folder);
    // The size is fixed before the two snapshots are compared, because two snapshots that both
    // lacked a table would still be equal.
    ASSERT_EQ(prima.size(), 57u);
    EXPECT_EQ(prima.at(QStringLiteral("ELEMENTI")).size(), 25);

    const EsitoPratica salvato = SalvaPratica(folder, doc);
    ASSERT_TRUE(salvato) << salvato.messaggio.toStdString();
    // The whole list is compared, so any other file of the work folder that found its way into the
    // archive would fail here. nomiVoci sorts the names, so the order of writing does not matter.
    EXPECT_EQ(nomiVoci(doc), (QStringList{QStringLiteral("CAD/PIANTA PIANO TERRA.DXF"), QStringLiteral("TABELLE.DB")}));
    EXPECT_EQ(albero(path(QStringLiteral("doc"))), QStringList{QStringLiteral("Casa.QVN")});  // no backup of nothing

    // The recorder has to exist before the open, or the positions would have no one to note them.
    // This open passes true and is expected to show the status once, run it from 0 to 100 and hide
    // it again.
    RecordedProgress progress;
    QString riaperta;
    const EsitoPratica aperto = ApriPratica(doc, true, riaperta);
    ASSERT_TRUE(aperto) << aperto.messaggio.toStdString();
    EXPECT_EQ(riaperta, temp() + QStringLiteral("/3"));
    EXPECT_TRUE(ContienePratica(riaperta));
    EXPECT_EQ(istantanea(riaperta), prima);
    EXPECT_EQ(contenuto(riaperta + QStringLiteral("/CAD/PIANTA PIANO TERRA.DXF")),
              contenuto(folder + QStringLiteral("/CAD/PIANTA PIANO TERRA.DXF")));
    EXPECT_EQ(db::Database::openFolder(riaperta)->formatVersion(), db::Database::kFormatVersion);
    EXPECT_EQ(progress.statusShown(), 1);
    EXPECT_FALSE(progress.statusVisible());
    // Fatal, because front() and back() on an empty container are undefined.
    ASSERT_FALSE(progress.statusPositions().empty());
    EXPECT_EQ(progress.statusPositions().front(), 0);
    EXPECT_EQ(progress.statusPositions().back(), 100);
}

TEST_F(DocumentoTest, TwelveSavesLeaveTheNineNewestBackups)
{
    const QString doc = documento();
    const QString folder = nuovaPratica();
    QFile orfana(NomeCopiaSicurezza(doc, 0));  // Casa.~QV, deleted at every save
    ASSERT_TRUE(orfana.open(QIODevice::WriteOnly));
    orfana.close();
    for (int giro = 1; giro <= 12; ++giro) {
        // The turn number is the only thing that changes between the saves, so each archive can be
        // recognised later by the number it holds. The file is closed before the save, since bytes
        // still in the QFile buffer would not be packed.
        QFile segno(folder + QStringLiteral("/giro.txt"));
        ASSERT_TRUE(segno.open(QIODevice::WriteOnly | QIODevice::Truncate));
        segno.write(QByteArray::number(giro));
        segno.close();
        const EsitoPratica esito = SalvaPratica(folder, doc);
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    }
    // 'Q' sorts before '~', so a list built as document first, then ~QV1 to ~QV9, is already in
    // the sorted order of the listing. Casa.~QV is not in it, which proves that the orphan made
    // above was deleted.
    QStringList attese{QStringLiteral("Casa.QVN")};
    for (int k = 1; k <= 9; ++k)
        attese << QStringLiteral("Casa.~QV%1").arg(k);
    EXPECT_EQ(albero(path(QStringLiteral("doc"))), attese);

    // the document holds the twelfth save, ~QV1 the eleventh ... ~QV9 the third
    for (int k = 0; k <= 9; ++k) {
        const QString copia = k == 0 ? doc : NomeCopiaSicurezza(doc, k);
        // Each copy is unpacked in a folder of its own, so a giro.txt left by the previous turn of
        // the loop cannot be read in place of a missing one.
        const QString dentro = path(QStringLiteral("letta%1").arg(k));
        zipfile::extractAll(copia, dentro);
        EXPECT_EQ(contenuto(dentro + QStringLiteral("/giro.txt")), QByteArray::number(12 - k)) << k;
    }
}

// A save stopped after each step that changes the files beside the document, as the program
// killed there: whatever the point, the next open completes the rotation, and after the next
// save the document and its nine backups are the ten newest versions, newest first.
TEST_F(DocumentoTest, SaveKilledAtAnyStepLosesNoBackupAndKeepsTheirOrder)
{
    // A type of its own lets the catch below take only the simulated stop; any other exception out
    // of the save still fails the test.
    struct Interrotto {};
    const QString doc = documento();
    const QString cartellaDoc = path(QStringLiteral("doc"));
    const QString folder = nuovaPratica();
    std::map<QByteArray, int> versioni;  // content of each saved document, by its turn
    // Uses EXPECT and not ASSERT because a fatal assertion returns nothing, and this lambda has to
    // return the result of the save.
    auto salva = [&](int giro) {
        QFile segno(folder + QStringLiteral("/giro.txt"));
        EXPECT_TRUE(segno.open(QIODevice::WriteOnly | QIODevice::Truncate));
        segno.write(QByteArray::number(giro));
        segno.close();
        return SalvaPratica(folder, doc);
    };
    // The turns of the document and of ~QV1..~QV9, as far as they are there; 0 for one not
    // saved by a whole save.
    auto catena = [&] {
        std::vector<int> out;
        // A missing file is skipped and not marked, so a hole in the backups makes the list
        // shorter than the ten entries it is compared with. Looking with count first keeps the
        // lookup from adding unknown contents to versioni.
        for (int k = 0; k <= NumeroCopieSicurezza; ++k) {
            const QString f = k == 0 ? doc : NomeCopiaSicurezza(doc, k);
            if (QFileInfo::exists(f))
                out.push_back(versioni.count(contenuto(f)) ? versioni[contenuto(f)] : 0);
        }
        return out;
    };
    // The chain expected when nothing was lost: dal(10) is 10, 9, ... 1 and dal(12) is 12, 11, ...
    // 3.
    auto dal = [](int giro) {
        std::vector<int> out;
        for (int k = 0; k <= NumeroCopieSicurezza; ++k)
            out.push_back(giro - k);
        return out;
    };
    // Ten saves fill the document and all nine backups, so that the next one has to drop the
    // oldest and move the others, which is the longest path through the rotation.
    for (int giro = 1; giro <= 10; ++giro) {
        ASSERT_TRUE(salva(giro));
        versioni[contenuto(doc)] = giro;
    }
    ASSERT_EQ(catena(), dal(10));
    // The bytes of the full chain, written back before every stop so that each one starts from the
    // same files and does not inherit the outcome of the previous one.
    std::map<QString, QByteArray> stato;
    for (const QString &f : albero(cartellaDoc))
        stato[f] = contenuto(cartellaDoc + u'/' + f);
    QStringList nomi{QStringLiteral("Casa.QVN")};
    for (int k = 1; k <= NumeroCopieSicurezza; ++k)
        nomi << QStringLiteral("Casa.~QV%1").arg(k);

    int punti = 0;
    // The loop has no bound of its own: it ends when a save has fewer steps than fermata and so
    // runs to its end. With 13 steps, turns 1 to 13 are stopped and counted, and turn 14 meets no
    // stop and leaves through the break.
    for (int fermata = 1;; ++fermata) {
        SCOPED_TRACE(fermata);
        QDir(cartellaDoc).removeRecursively();
        QDir().mkpath(cartellaDoc);
        for (const auto &[f, dati] : stato) {
            QFile out(cartellaDoc + u'/' + f);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(dati);
        }
        int passi = 0;
        // The hook is set only after the files are restored and counts from zero, so the throw
        // comes at step number fermata of this very save: with fermata 3, two steps pass and the
        // third one throws.
        ImpostaPassoSalvataggio([&] {
            if (++passi == fermata)
                throw Interrotto{};
        });
        bool fermato = false;
        try {
            salva(11);
        } catch (const Interrotto &) {
            fermato = true;
        }
        // Cleared on both paths, before the break too: the hook holds references to passi and
        // fermata, which end with the loop, and the open and save that follow must run without
        // being counted.
        ImpostaPassoSalvataggio({});
        if (!fermato)
            break;
        ++punti;
        // the eleventh document, if it took the place, is the one version not known yet
        if (!versioni.count(contenuto(doc)))
            versioni[contenuto(doc)] = 11;

        // This open is what repairs the files: the chain and the listing are checked only after
        // it, because right after a stop the rotation may be half done.
        QString aperta;
        ASSERT_TRUE(ApriPratica(doc, false, aperta));
        // Which version the document holds depends on whether the stop came before or after the
        // new archive took its place. Both outcomes are accepted, but the backups must match: 11,
        // 10, ... 2 in one case and 10, 9, ... 1 in the other.
        const bool undicesima = versioni[contenuto(doc)] == 11;
        EXPECT_EQ(catena(), dal(undicesima ? 11 : 10));
        EXPECT_EQ(albero(cartellaDoc), nomi);

        ASSERT_TRUE(salva(12));
        versioni[contenuto(doc)] = 12;
        // If turn 11 never became the document it must not appear among the backups either: 12 is
        // followed directly by 10, and only turn 1 has dropped off the end.
        EXPECT_EQ(catena(), (undicesima ? dal(12) : std::vector<int>{12, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
        EXPECT_EQ(albero(cartellaDoc), nomi);
        // Turns 11 and 12 are saved again in the next round, possibly with other bytes, so their
        // contents are forgotten and the map matches the restored files once more. erase returns
        // the following iterator, which keeps the loop valid after a removal.
        for (auto it = versioni.begin(); it != versioni.end();)
            it = it->second == 11 || it->second == 12 ? versioni.erase(it) : std::next(it);
    }
    // the archive written, the document kept, put in its place, the oldest removed, eight moves, the newest
    EXPECT_EQ(punti, 13);
}

// The expected names follow one rule: cut the last three characters of the file name, then add
// '~', the first two letters of the extension and the number, with no digit for 0. Casa.qvnx with
// 3 loses "vnx" and becomes Casa.q~qv3; Casa has no extension, loses "asa" and becomes C~1. A name
// shorter than three characters is cut to nothing, and the folder is never touched.
TEST(CopieSicurezza, NamesCutThreeCharactersOfTheFileName)
{
    const struct {
        const char *documento;
        int k;
        const char *copia;
    } cases[] = {
        {"/lavori/Casa.QVN", 1, "/lavori/Casa.~QV1"},
        {"/lavori/Casa.QVN", 9, "/lavori/Casa.~QV9"},
        {"/lavori/Casa.QVN", 0, "/lavori/Casa.~QV"},
        {"/lavori/Casa.QV", 2, "/lavori/Casa~QV2"},
        {"/lavori/Casa.qvnx", 3, "/lavori/Casa.q~qv3"},
        {"/lavori/Casa", 1, "/lavori/C~1"},
        {"/lavori/ab", 1, "/lavori/~1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NomeCopiaSicurezza(QString::fromUtf8(c.documento), c.k), QString::fromUtf8(c.copia)) << c.documento;
}

// Documents written elsewhere, damaged or hostile: each refused with its reason, its work
// folder deleted again, and nothing written outside it.
TEST_F(DocumentoTest, DamagedForeignAndHostileDocumentsAreRefused)
{
    const QString buona = documento(QStringLiteral("Buona.QVN"));
    const QString cartellaBuona = nuovaPratica();
    ASSERT_TRUE(SalvaPratica(cartellaBuona, buona));
    const QByteArray byteBuoni = contenuto(buona);
    const QString database = cartellaBuona + QStringLiteral("/TABELLE.DB");

    // The file is closed when f goes out of scope, so the bytes are on disk before the returned
    // path is used.
    auto scrivi = [this](const QString &name, const QByteArray &data) {
        const QString p = documento(name);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(data);
        return p;
    };
    // Builds an archive with the program's own Writer, which accepts a name such as ../fuori.txt;
    // the refusal therefore has to come from the reading side. Without commit the archive would
    // not be finished.
    auto archivio = [this](const QString &name, const std::vector<std::pair<QString, QString>> &files,
                           const std::vector<std::pair<QString, QByteArray>> &dati = {}) {
        const QString p = documento(name);
        zipfile::Writer w(p);
        for (const auto &[entry, file] : files)
            w.addFile(entry, file);
        for (const auto &[entry, data] : dati)
            w.addData(entry, data);
        w.commit();
        return p;
    };
    // the good database with another format version
    auto conFormato = [&](int versione) {
        // The version is part of the file and folder names because QFile::copy and QFile::rename
        // do not overwrite: formats 99 and 0 each get their own copy, and the good database keeps
        // its version for the other cases.
        const QString copia = path(QStringLiteral("formato%1.db").arg(versione));
        QFile::copy(database, copia);
        {
            const QString d = path(QStringLiteral("formato%1").arg(versione));
            QDir().mkpath(d);
            QFile::rename(copia, d + QStringLiteral("/TABELLE.DB"));
            db::Database::openFolder(d)->setFormatVersion(versione);
            return d + QStringLiteral("/TABELLE.DB");
        }
    };
    // A valid database with the single table EDIFICIO, so the refusal must come from the missing
    // DATI and not from a file that cannot be read.
    auto senzaDati = [&] {
        const QString d = path(QStringLiteral("senzadati"));
        db::Database::openFolder(d, db::Database::Mode::Create)->createTable(
            QStringLiteral("EDIFICIO"), {db::fField(QStringLiteral("IDUNICO"), db::FieldType::AutoInc)});
        return d + QStringLiteral("/TABELLE.DB");
    };

    // the good database beside an entry made by a hostile program
    auto ostile = [&](const QString &name, const crafted::Entry &entry) {
        return scrivi(name, crafted::zip({{"TABELLE.DB", contenuto(database)}, entry}));
    };
    // Both checksums are filled in by the two calls below, which must come before the table of
    // cases that uses them. The first size is 2 GiB, 2147483648, one more than an int can hold,
    // hence the qint64 before the shift.
    quint32 crcZeri = 0, crc3 = 0;
    const QByteArray zeri = crafted::deflatedZeros(qint64(2) << 30, crcZeri);
    const QByteArray zeri3 = crafted::deflatedZeros(3 << 20, crc3);

    // Each motivo is the beginning of the expected reason, with %1 standing for the document's
    // path; some stop early because the rest depends on where the test runs. The same 2 GiB of
    // zeros appears twice: with its true size it is refused for its compression, with a declared
    // size of 1024 it is refused as damaged.
    const struct {
        const char *what;
        QString documento;
        const char *motivo;
    } cases[] = {
        {"entry stored as a link",
         ostile(QStringLiteral("Collegamento.QVN"), {"CAD/PIANTA.DXF", "/etc/passwd", {}, -1, 0, -1, S_IFLNK | 0777}),
         "L'archivio contiene la voce \"CAD/PIANTA.DXF\" che è un collegamento: nessun file è stato estratto"},
        {"entry inflating past its declared size",
         ostile(QStringLiteral("Gonfia.QVN"), {"CAD/SFONDO.BMP", {}, zeri3, 3 << 20, crc3, 1024}),
         "L'archivio \"%1\" è danneggiato o incompleto"},
        {"zeros with their true size",
         ostile(QStringLiteral("Bomba.QVN"), {"CAD/SFONDO.BMP", {}, zeri, qint64(2) << 30, crcZeri}),
         "L'archivio contiene la voce \"CAD/SFONDO.BMP\" compressa in modo anomalo"},
        {"zeros with a lying size",
         ostile(QStringLiteral("Bugiarda.QVN"), {"CAD/SFONDO.BMP", {}, zeri, qint64(2) << 30, crcZeri, 1024}),
         "L'archivio \"%1\" è danneggiato o incompleto"},
        {"truncated", scrivi(QStringLiteral("Tronca.QVN"), byteBuoni.left(byteBuoni.size() * 2 / 3)),
         "Il file \"%1\" non è un archivio ZIP valido o è incompleto"},
        {"not a zip", scrivi(QStringLiteral("Testo.QVN"), "Questo non è un documento"),
         "Il file \"%1\" non è un archivio ZIP valido o è incompleto"},
        {"without database",
         archivio(QStringLiteral("Vuota.QVN"), {}, {{QStringLiteral("CAD/PIANTA.DXF"), "0\nEOF\n"}}),
         "Il documento non contiene il database del progetto"},
        {"database without DATI", archivio(QStringLiteral("SenzaDati.QVN"), {{QStringLiteral("TABELLE.DB"), senzaDati()}}),
         "Il database del progetto non contiene la tabella DATI"},
        {"database file damaged",
         archivio(QStringLiteral("Rovinata.QVN"), {}, {{QStringLiteral("TABELLE.DB"), QByteArray(8192, 'x')}}),
         "Il file \""},
        {"climbing entry",
         archivio(QStringLiteral("Fuori.QVN"), {{QStringLiteral("TABELLE.DB"), database}},
                  {{QStringLiteral("../fuori.txt"), "x"}}),
         "L'archivio contiene la voce \"../fuori.txt\" con un percorso assoluto o esterno alla cartella di destinazione"},
        {"absolute entry",
         archivio(QStringLiteral("Assoluta.QVN"), {{QStringLiteral("TABELLE.DB"), database}},
                  {{path(QStringLiteral("assoluto.txt")), "x"}}),
         "L'archivio contiene la voce \"/"},
        {"newer format", archivio(QStringLiteral("Nuova.QVN"), {{QStringLiteral("TABELLE.DB"), conFormato(99)}}),
         "Il documento è stato salvato da una versione più recente del programma (formato dei dati 99; "
         "questa versione legge fino al formato 1)"},
        {"unknown format", archivio(QStringLiteral("Ignota.QVN"), {{QStringLiteral("TABELLE.DB"), conFormato(0)}}),
         "Il formato dei dati del documento (0) è sconosciuto"},
    };
    // Taken after all the crafted documents were written, so they count as already there. Names
    // beginning with temp are left out because opening may create work folders there; that part is
    // compared separately for each case.
    const QStringList fuoriPrima = albero(dir_.path()).filter(QRegularExpression(QStringLiteral("^(?!temp)")));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList tempPrima = albero(temp());
        // Starts with a text, so that finding it empty afterwards shows that the failed open
        // cleared it.
        QString folder = QStringLiteral("da svuotare");
        const EsitoPratica esito = ApriPratica(c.documento, false, folder);
        EXPECT_FALSE(esito);
        EXPECT_TRUE(folder.isEmpty());
        QString motivo = QString::fromUtf8(c.motivo);
        motivo.replace(QStringLiteral("%1"), c.documento);
        const QString attesa = QStringLiteral("Impossibile aprire il documento ") + c.documento + QStringLiteral("\r\n") + motivo;
        EXPECT_TRUE(esito.messaggio.startsWith(attesa)) << esito.messaggio.toStdString();
        EXPECT_EQ(albero(temp()), tempPrima);
    }
    EXPECT_EQ(albero(dir_.path()).filter(QRegularExpression(QStringLiteral("^(?!temp)"))), fuoriPrima);
    // Unpacked from a work folder such as temp()/4, the entry ../fuori.txt would land in temp()
    // itself, which the filtered listing above leaves out.
    EXPECT_FALSE(QFileInfo::exists(temp() + QStringLiteral("/fuori.txt")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("assoluto.txt"))));
}

TEST_F(DocumentoTest, OpeningAndCreatingNeedAWorkRoot)
{
    // The settings are copied and only TempPath is emptied, so the missing work root is the one
    // difference from the other tests.
    os::ProgramSettings s = os::programSettings();
    s.TempPath.clear();
    os::setProgramSettings(s);
    QString folder = QStringLiteral("da svuotare");
    const EsitoPratica aperto = ApriPratica(documento(), false, folder);
    EXPECT_FALSE(aperto);
    EXPECT_TRUE(folder.isEmpty());
    EXPECT_EQ(aperto.messaggio, QStringLiteral("Impossibile aprire il documento ") + documento()
                                    + QStringLiteral("\r\nLa cartella dei file temporanei non è impostata"));
    const EsitoPratica nuovo = NuovaPratica(folder);
    EXPECT_FALSE(nuovo);
    EXPECT_EQ(nuovo.messaggio, QStringLiteral("Impossibile creare il nuovo documento\r\nLa cartella dei file temporanei "
                                              "non è impostata"));
}

// A document saved twice: the document and its newest backup, with what each holds.
class SalvataggioFallitoTest : public DocumentoTest {
protected:
    // Two saves are needed for a backup to exist: the first writes the document, the second turns
    // it into ~QV1. Everything is recorded before ELEMENTI is emptied, so a failed save that let
    // the change through would show up in the comparison.
    void SetUp() override
    {
        DocumentoTest::SetUp();
        doc_ = documento();
        folder_ = nuovaPratica();
        riempi(folder_, 2000);
        QFile grande(folder_ + QStringLiteral("/CAD/SFONDO.JPG"));
        ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
        // 3 << 20 is 3145728 bytes. The product wraps in 32 unsigned bits and the cast keeps bits
        // 13 to 20, which gives irregular bytes that are the same in every run; they make the
        // archive big enough for a save to be stopped in the middle.
        QByteArray dati(3 << 20, Qt::Uninitialized);
        for (int i = 0; i < dati.size(); ++i)
            dati[i] = char((i * 2654435761u) >> 13);
        grande.write(dati);
        grande.close();
        ASSERT_TRUE(SalvaPratica(folder_, doc_));
        ASSERT_TRUE(SalvaPratica(folder_, doc_));
        prima_ = istantanea(folder_);
        documentoPrima_ = contenuto(doc_);
        copiaPrima_ = contenuto(NomeCopiaSicurezza(doc_, 1));
        cartellaPrima_ = albero(path(QStringLiteral("doc")));

        // a change that the failed save must not carry
        const auto database = db::Database::openFolder(folder_);
        database->emptyTable(QStringLiteral("ELEMENTI"));
    }

    // Compares the raw bytes of the document and of its newest backup, then opens the document to
    // show that it still yields the rows recorded in prima_. The fatal check leaves only this
    // method, so the calling test goes on after it.
    void documentoIntatto()
    {
        EXPECT_EQ(contenuto(doc_), documentoPrima_);
        EXPECT_EQ(contenuto(NomeCopiaSicurezza(doc_, 1)), copiaPrima_);
        QString riaperta;
        ASSERT_TRUE(ApriPratica(doc_, false, riaperta));
        EXPECT_EQ(istantanea(riaperta), prima_);
    }

    QString doc_, folder_;
    std::map<QString, QStringList> prima_;
    QByteArray documentoPrima_, copiaPrima_;
    QStringList cartellaPrima_;
};

TEST_F(SalvataggioFallitoTest, FailureHalfWayLeavesDocumentAndBackupsAndSaysSo)
{
    int arrivato = 0;
    // Returning false asks the save to stop, here at the first report of 50 or more. The check
    // that arrivato reached 50 shows that the failure came from this callback and not from an
    // earlier error.
    const EsitoPratica esito = SalvaPratica(folder_, doc_, [&arrivato](int p) {
        arrivato = p;
        return p < 50;
    });
    EXPECT_FALSE(esito);
    EXPECT_GE(arrivato, 50);
    EXPECT_TRUE(esito.messaggio.startsWith(QStringLiteral("Impossibile salvare il documento ") + doc_ + QStringLiteral("\r\n")));
    EXPECT_TRUE(esito.messaggio.endsWith(
        QStringLiteral("\r\nIl documento precedente e le sue copie di sicurezza sono rimasti invariati")))
        << esito.messaggio.toStdString();
    EXPECT_EQ(albero(path(QStringLiteral("doc"))), cartellaPrima_);  // nothing left beside it
    documentoIntatto();
}

TEST_F(SalvataggioFallitoTest, ProgramKilledHalfWayThroughTheArchiveLeavesThePreviousDocument)
{
    db::Database::openFolder(folder_)->checkpoint();
    // EXPECT_EXIT runs the save in a child process, so the signal ends only that one; no
    // destructor runs and its temporary files stay on disk. For the same reason the hook set in
    // the second block never reaches this process and needs no clearing.
    EXPECT_EXIT(SalvaPratica(folder_, doc_, [](int p) {
                    if (p >= 50)
                        raise(SIGKILL);
                    return true;
                }),
                testing::KilledBySignal(SIGKILL), "");
    // and once more with the archive whole, before it takes the document's place
    EXPECT_EXIT(
        {
            ImpostaPassoSalvataggio([] { raise(SIGKILL); });
            SalvaPratica(folder_, doc_);
        },
        testing::KilledBySignal(SIGKILL), "");
    // At least one leftover must be there, or the later check that the next save removes them
    // would prove nothing.
    ASSERT_GT(albero(path(QStringLiteral("doc"))).size(), cartellaPrima_.size());  // their temporary files
    documentoIntatto();

    // a file being written by this process, and one of a process that runs (init), stay
    const FileProvvisorio inUso(doc_);
    // The temporary name contains the process number between dashes. Replacing this process's
    // number with 1 gives the name that process 1 would have used, and that process is running
    // throughout the test.
    QString altroProcesso = inUso.nome();
    altroProcesso.replace(QStringLiteral("-%1-").arg(getpid()), QStringLiteral("-1-"));
    for (const QString &f : {inUso.nome(), altroProcesso}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // the next save goes through, and removes the leftovers of the killed ones
    const EsitoPratica esito = SalvaPratica(folder_, doc_);
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    // Just one rotation has taken place: the previous document is now ~QV1 and the old ~QV1 has
    // moved to ~QV2. The killed saves moved nothing.
    EXPECT_EQ(contenuto(NomeCopiaSicurezza(doc_, 1)), documentoPrima_);
    QStringList attesi = cartellaPrima_ + QStringList{QStringLiteral("Casa.~QV2"), QFileInfo(inUso.nome()).fileName(),
                                                      QFileInfo(altroProcesso).fileName()};
    attesi.sort();
    EXPECT_EQ(albero(path(QStringLiteral("doc"))), attesi);
    QFile::remove(altroProcesso);
}

TEST_F(SalvataggioFallitoTest, DatabaseThatAnotherProgramHoldsOpenIsNotSavedWithoutItsLatestRows)
{
    sqlite3 *altro = nullptr;  // another program reading the work folder, as the CAD program may
    ASSERT_EQ(sqlite3_open(QFile::encodeName(folder_ + QStringLiteral("/TABELLE.DB")).constData(), &altro), SQLITE_OK);
    // BEGIN alone takes no lock in SQLite; the SELECT is what starts the read and fixes the state
    // this connection sees. SOGGETTI is emptied only afterwards, so the reader holds a state older
    // than the change, and the new rows cannot all be brought into the database file while it
    // reads.
    ASSERT_EQ(sqlite3_exec(altro, "BEGIN; SELECT count(*) FROM ELEMENTI;", nullptr, nullptr, nullptr), SQLITE_OK);
    db::Database::openFolder(folder_)->emptyTable(QStringLiteral("SOGGETTI"));

    const EsitoPratica esito = SalvaPratica(folder_, doc_);
    EXPECT_FALSE(esito);
    EXPECT_NE(esito.messaggio.indexOf(QStringLiteral("è in uso da un altro programma")), -1) << esito.messaggio.toStdString();
    EXPECT_EQ(albero(path(QStringLiteral("doc"))), cartellaPrima_);
    documentoIntatto();

    sqlite3_exec(altro, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(altro);
    // With the reader gone the same save succeeds, and both changes are in the document: SOGGETTI
    // emptied here and ELEMENTI emptied in SetUp.
    ASSERT_TRUE(SalvaPratica(folder_, doc_));
    QString riaperta;
    ASSERT_TRUE(ApriPratica(doc_, false, riaperta));
    EXPECT_EQ(db::Database::openFolder(riaperta)->rowCount(QStringLiteral("SOGGETTI")), 0);
    EXPECT_EQ(db::Database::openFolder(riaperta)->rowCount(QStringLiteral("ELEMENTI")), 0);
}

TEST_F(SalvataggioFallitoTest, AnotherProgramReadingTheLatestRowsLetsTheSaveThrough)
{
    // The order is the reverse of the previous test: the change comes first, so the reader already
    // sees the latest state and does not hold the save back, even though its transaction stays
    // open until the save is over.
    db::Database::openFolder(folder_)->emptyTable(QStringLiteral("SOGGETTI"));
    sqlite3 *altro = nullptr;  // the CAD reading the work folder after the change, while the user saves
    ASSERT_EQ(sqlite3_open(QFile::encodeName(folder_ + QStringLiteral("/TABELLE.DB")).constData(), &altro), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(altro, "BEGIN; SELECT count(*) FROM ELEMENTI;", nullptr, nullptr, nullptr), SQLITE_OK);

    const EsitoPratica esito = SalvaPratica(folder_, doc_);
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    sqlite3_exec(altro, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(altro);
    QString riaperta;
    ASSERT_TRUE(ApriPratica(doc_, false, riaperta));
    EXPECT_EQ(db::Database::openFolder(riaperta)->rowCount(QStringLiteral("SOGGETTI")), 0);
}

TEST_F(SalvataggioFallitoTest, FolderWithoutProjectIsNotSavedOverTheDocument)
{
    const QString vuota = path(QStringLiteral("vuota"));
    QDir().mkpath(vuota);
    const EsitoPratica esito = SalvaPratica(vuota, doc_);
    EXPECT_FALSE(esito);
    // Both paths are put in by one arg call, which replaces the markers in a single pass, so a
    // percent sign inside the first path cannot be taken for the second marker.
    EXPECT_EQ(esito.messaggio, QStringLiteral("Impossibile salvare il documento %1\r\nLa cartella di lavoro \"%2\" non "
                                              "contiene il database del progetto\r\nIl documento precedente e le sue "
                                              "copie di sicurezza sono rimasti invariati")
                                   .arg(doc_, vuota));
    EXPECT_EQ(albero(path(QStringLiteral("doc"))), cartellaPrima_);
    documentoIntatto();
}

// The document's disk fills up (or turns read-only) between two saves: the document and its
// backup stay as they were, nothing is left beside them, and the message says why.
TEST_F(DocumentoTest, AFullOrReadOnlyDiskLeavesTheDocumentAndItsBackupsAndSaysWhy)
{
    for (const auto guasto : {DiscoPieno::Guasto::Pieno, DiscoPieno::Guasto::SolaLettura}) {
        SCOPED_TRACE(guasto == DiscoPieno::Guasto::Pieno ? "disco pieno" : "sola lettura");
        DiscoPieno disco(guasto, 8);
        // Only the document lives on the failing disk; the work folder stays in the usual
        // temporary place, so the project can still be read and what fails is the writing of the
        // document.
        const QString doc = disco.file(QStringLiteral("Casa.QVN"));
        const QString folder = nuovaPratica();
        riempi(folder);
        ASSERT_TRUE(SalvaPratica(folder, doc));
        ASSERT_TRUE(SalvaPratica(folder, doc));
        db::Database::openFolder(folder)->emptyTable(QStringLiteral("ELEMENTI"));
        // The picture has to be taken before the fault is switched on, since controllaInvariato
        // compares the disk with it after the failed save.
        disco.fotografa();
        disco.guasta();
        const EsitoPratica esito = SalvaPratica(folder, doc);
        EXPECT_FALSE(esito);
        EXPECT_TRUE(esito.messaggio.contains(disco.motivoAtteso())) << esito.messaggio.toStdString();
        EXPECT_TRUE(esito.messaggio.endsWith(QStringLiteral("Il documento precedente e le sue copie di sicurezza sono rimasti invariati")));
        disco.controllaInvariato();
        EXPECT_EQ(disco.contenuto().keys(), (QStringList{QStringLiteral("Casa.QVN"), QStringLiteral("Casa.~QV1")}));
    }
}

} // namespace
