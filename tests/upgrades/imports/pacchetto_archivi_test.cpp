// The archive package: what the export dialog writes and what the import reads back into
// another installation's shared archives.

#include "support/qt_applicazione.h"

#include "common/pacchetto_archivi.h"
#include "common/recorded_messages.h"
#include "common/ui/esporta_archivi_form.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/zip/zip_reader.h"
#include "project/archives/archivi_condivisi.h"
#include "project/schema/archivi.h"
#include "support/altro_programma.h"
#include "upgrades/imports/importa_pacchetto.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Exports an installation's shared archives into a package, through the dialog or directly, and
// reads packages back by plain extraction or by the import into other archives. A temporary root
// is made for each test with two archive folders, `qui` as the source and `altrove` as the usual
// destination, and with a `temp` folder that must be empty again after an import. The program
// settings tie the dialog and the import to those folders, so they are set before each test and
// reset after it. The printer below stands in the global namespace, where QString is declared, so
// that gtest finds it and failures show readable text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class PacchettoArchiviTest : public testing::Test {
protected:
    // Runs once before the first test: Qt needs a QApplication before a widget such as the export
    // dialog is built.
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("upgrades_tests"); }

    void SetUp() override
    {
        ASSERT_TRUE(radice.isValid());
        QDir(radice.path()).mkpath(QStringLiteral("temp"));
        os::ProgramSettings s;
        // The dialog proposes this folder for the new package, and the import tests look here for
        // work folders left behind.
        s.TempPath = percorso("temp");
        // The dialog opens with this path in its edit box, so the tests need not type it.
        s.SystemPath2015 = percorso("qui");
        os::setProgramSettings(s);
        qui = CreaArchiviCondivisi(percorso("qui"));
        altrove = CreaArchiviCondivisi(percorso("altrove"));
    }
    // The settings belong to the whole process: without the reset, later tests would see paths
    // under a root that is deleted with this fixture.
    void TearDown() override { os::setProgramSettings({}); }

    QString percorso(const char *r) const { return QDir(radice.path()).filePath(QLatin1String(r)); }

    // The tables of a package in the order they were written.
    QStringList tabelleScritte(const QString &file)
    {
        // The extracted database stays in "estratto" after the return, and callers go on to count
        // and search its rows there, so this must run before they read that folder.
        const auto voci = zipfile::listEntries(file);
        EXPECT_EQ(voci.size(), 1u);
        EXPECT_EQ(voci.front().name, QStringLiteral("TABELLE.DB")) << "one plain entry, no path";
        const QString estratto = percorso("estratto");
        // A database from an earlier call must not be taken for the content of this package.
        QDir(estratto).removeRecursively();
        zipfile::extractAll(file, estratto);
        return db::Database::openFolder(estratto)->tables();
    }

    // A new homogeneous material under the first category of the archive.
    static void aggiungiMateriale(const QString &cartella, const char *codice, const char *nome)
    {
        db::Table t(db::Database::openFolder(cartella), QStringLiteral("MATERIALI"));
        t.open();
        // Rows with TIPO 0 are the categories, those with TIPO 1 the materials. A failed assertion
        // here leaves only this helper, not the test that called it.
        ASSERT_TRUE(t.locate(QStringLiteral("TIPO"), 0));
        // Read before the append, which moves the table onto the new row and away from the
        // category.
        const qint64 gruppo = t.field("IDUNICO").asInteger();
        t.append();
        t.field("PADRE").setInteger(gruppo);
        t.field("TIPO").setInteger(1);
        t.field("CODICE").setString(QLatin1String(codice));
        t.field("DESCRIZIONEBREVE").setString(QLatin1String(nome));
        t.field("MASSAVOLUMICA").setInteger(35);
        t.field("CONDUTTIVITAUTILE").setDouble(0.031);
        t.field("CALORESPECIFICO").setInteger(1450);
        t.post();
    }

    // Counts the categories too, which is why importing one material can add two rows.
    static qint64 righe(const QString &cartella, const char *tabella)
    {
        return db::Database::openFolder(cartella)->rowCount(QLatin1String(tabella));
    }

    QTemporaryDir radice;
    QString qui, altrove;
    // Collects what the dialog would show the user. The texts add up during a test and are not
    // emptied between two clicks.
    RecordedMessages messaggi;
};

TEST_F(PacchettoArchiviTest, StructuresTravelWithTheirLayersAndMaterialsInPackageOrder)
{
    // The switches go by position: the third is for the vertical structures, the last for the
    // materials. Left at their defaults, as in the `{}` below, they give all ten tables.
    ArchiviDaEsportare solo{false, false, true, false, false, false, false, false};
    const QStringList attese{"STRUTTUREV", "STRATISTRUTTUREV", "MURATURE", "MATERIALI"};
    EXPECT_EQ(TabellePacchetto(solo), attese);
    EXPECT_EQ(TabellePacchetto({}), (QStringList{"GENERATORI", "INFISSI", "STRUTTUREV", "STRATISTRUTTUREV",
                                                 "STRUTTUREH", "STRATISTRUTTUREH", "PONTITERMICI", "MURATURE",
                                                 "SOLAI", "MATERIALI"}));
    const QString file = percorso("strutture.QVK");
    ScriviPacchettoArchivi(qui, TabellePacchetto(solo), file);
    EXPECT_EQ(tabelleScritte(file), attese);
    // The materials table goes whole, not just the materials that the exported layers use.
    EXPECT_EQ(righe(percorso("estratto"), "MATERIALI"), righe(qui, "MATERIALI"));
}

TEST_F(PacchettoArchiviTest, MissingTablesAreNamedOneOrMany)
{
    EXPECT_EQ(NotaTabelleMancanti({}), QString());
    EXPECT_EQ(NotaTabelleMancanti({"GENERATORI"}),
              QStringLiteral("Non è stata trovata la seguente tabella:\r\n- GENERATORI"));
    EXPECT_EQ(NotaTabelleMancanti({"GENERATORI", "SOLAI"}),
              QStringLiteral("Non sono state trovate le seguenti tabelle:\r\n- GENERATORI\r\n- SOLAI"));
    // The check compares the wanted list with the tables in the folder, so one dropped table must
    // come back as the only name.
    db::Database::openFolder(qui)->dropTable(QStringLiteral("GENERATORI"));
    EXPECT_EQ(TabelleMancanti(qui, TabellePacchetto({})), QStringList{"GENERATORI"});
}

TEST_F(PacchettoArchiviTest, TheDialogExportsWhatIsThereAndSaysWhatWasMissing)
{
    db::Database::openFolder(qui)->dropTable(QStringLiteral("GENERATORI"));
    const QString file = percorso("tutti.QVK");
    TEsportaArchiviForm f;
    // The edit box may show the path with the platform's own separators, while `qui` has forward
    // slashes.
    EXPECT_EQ(QDir::fromNativeSeparators(f.cxButtonEditPATH->text()), qui);
    QString cartellaProposta;
    // Stands in for the window that asks where to save, so that the test runs without a user, and
    // keeps the folder that was proposed.
    f.sceltaPacchetto = [&](QWidget *, const QString &cartella) {
        cartellaProposta = cartella;
        return file;
    };
    f.ButtonESPORTAClick();
    EXPECT_EQ(cartellaProposta, percorso("temp"));
    // The dialog puts its own full stop after the last table name; the note tested above ends
    // without one.
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Operazione completata. Non è stata trovata la seguente "
                                                           "tabella:\r\n- GENERATORI.")});
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const QStringList scritte = tabelleScritte(file);
    EXPECT_FALSE(scritte.contains(QStringLiteral("GENERATORI")));
    // Ten tables in a full package, less the dropped one: a missing table is reported but does not
    // stop the export.
    EXPECT_EQ(scritte.size(), 9);
}

// Another copy of the program has the archives open, reading an older state of them, and another
// writes them: the package is read from the archives as they are, never from their file alone.
TEST_F(PacchettoArchiviTest, TheDialogExportsWhileOtherCopiesReadAndWriteTheArchives)
{
    // The order of the steps matters: the reader starts on the old state, then the material is
    // added, then the writer starts and is still writing during the export.
    AltroProgramma lettore, scrittore;
    ASSERT_EQ(lettore.chiedi(QStringLiteral("apri ") + qui), "ok");
    ASSERT_EQ(lettore.chiedi(QStringLiteral("leggi")), "ok");
    aggiungiMateriale(qui, "MAT.901", "Fibra di legno");  // after that copy began to read
    ASSERT_EQ(scrittore.chiedi(QStringLiteral("apri ") + qui), "ok");
    ASSERT_EQ(scrittore.chiedi(QStringLiteral("scrivi-fino-a-basta")), "ok");

    const QString file = percorso("condivisi.QVK");
    TEsportaArchiviForm f;
    f.sceltaPacchetto = [&](QWidget *, const QString &) { return file; };
    f.ButtonESPORTAClick();
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Operazione completata.")});
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // The writer stops and the reader finishes before the counts are compared, so the archives no
    // longer change. The reply only has to begin with "ok ", as more text follows it.
    EXPECT_EQ(scrittore.chiedi(QStringLiteral("basta")).rfind("ok ", 0), 0u);
    ASSERT_EQ(lettore.chiedi(QStringLiteral("fine")), "ok");

    EXPECT_EQ(tabelleScritte(file), TabellePacchetto({}));
    for (const char *tabella : {"MATERIALI", "STRUTTUREV", "STRATISTRUTTUREV", "GENERATORI"})
        EXPECT_EQ(righe(percorso("estratto"), tabella), righe(qui, tabella)) << tabella;
    db::Table t(db::Database::openFolder(percorso("estratto")), QStringLiteral("MATERIALI"));
    t.open();
    // Added after the reader had begun, so finding it shows that the package holds the current
    // state and not the reader's older one.
    EXPECT_TRUE(t.locate(QStringLiteral("CODICE"), QStringLiteral("MAT.901")));
}

TEST_F(PacchettoArchiviTest, AFolderWithoutArchivesOrACancelledSaveWritesNothing)
{
    TEsportaArchiviForm f;
    // Tells whether the export got as far as asking for a file: it must not for a folder without
    // archives.
    bool chiesto = false;
    f.sceltaPacchetto = [&](QWidget *, const QString &) {
        chiesto = true;
        return QString();
    };
    // A folder that exists but has no archives in it.
    f.cxButtonEditPATH->setText(percorso("temp"));
    f.ButtonESPORTAClick();
    EXPECT_FALSE(chiesto);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Impossibile procedere all'esportazione, nel percorso indicato "
                                                           "non è presente un archivio di Quovara certificazione "
                                                           "Energetica.")});
    f.cxButtonEditPATH->setText(qui);
    f.ButtonESPORTAClick();
    EXPECT_TRUE(chiesto);
    // The one message is still that of the first click.
    EXPECT_EQ(messaggi.texts().size(), 1) << "cancelled: no message, the dialog stays open";
    // A dialog that was not accepted has the result 0; a completed export would have set Accepted.
    EXPECT_EQ(f.result(), 0);
}

TEST_F(PacchettoArchiviTest, ThePackageReadsBackIntoAnotherInstallationOnce)
{
    aggiungiMateriale(qui, "MAT.900", "Aerogel in pannelli");
    const QString file = percorso("materiali.QVK");
    // Only the last switch is on, so the package holds the materials alone.
    ArchiviDaEsportare materiali{false, false, false, false, false, false, false, true};
    ScriviPacchettoArchivi(qui, TabellePacchetto(materiali), file);
    EXPECT_EQ(TabellePacchettoArchivi(file), QStringList{"MATERIALI"});

    const qint64 prima = righe(altrove, "MATERIALI");
    // The count includes the category made to hold the imported material: one material gives 2.
    EXPECT_EQ(ImportaPacchettoArchivi(file, altrove), 2) << "the new material and its import category";
    EXPECT_EQ(righe(altrove, "MATERIALI"), prima + 2);
    db::Table t(db::Database::openFolder(altrove), QStringLiteral("MATERIALI"));
    t.open();
    ASSERT_TRUE(t.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Aerogel in pannelli")));
    EXPECT_DOUBLE_EQ(t.field("CONDUTTIVITAUTILE").asDouble(), 0.031);
    EXPECT_EQ(ImportaPacchettoArchivi(file, altrove), 0) << "a second import finds everything equal";
    EXPECT_TRUE(QDir(percorso("temp")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty())
        << "the work folder goes";
}

// The archives the sample is calculated with, exported whole, into archives that hold no row.
TEST_F(PacchettoArchiviTest, TheSampleArchivesGoIntoFreshArchivesOnceAndOnceOnly)
{
    const QString file = percorso("tutti.QVK");
    ScriviPacchettoArchivi(qui, TabellePacchetto({}), file);
    // These archives have their tables but no rows, not even categories, so the import has to make
    // each group it needs.
    const QString nuove = schema::PercorsoArchivi(percorso("nuove"));
    QDir().mkpath(nuove);
    for (const schema::TabellaArchivio &t : schema::TabelleArchivi())
        t.crea(nuove);

    // Each record of the package as the record import compares it: its table, code and name.
    const auto voci = [](const QString &cartella) {
        // One line per record, such as "MATERIALI MAT.900 Aerogel in pannelli". Keys and parents
        // are left out because the import may give new ones.
        QStringList v;
        for (const char *nome : {"MATERIALI", "MURATURE", "SOLAI", "GENERATORI", "INFISSI", "STRUTTUREV", "STRUTTUREH"}) {
            db::Table t(db::Database::openFolder(cartella), QLatin1String(nome));
            t.open();
            // The tables do not agree on the field for the name: where the short description is
            // absent, the description is used.
            const QString campoNome = t.findField(QStringLiteral("DESCRIZIONEBREVE")) ? QStringLiteral("DESCRIZIONEBREVE")
                                                                                      : QStringLiteral("DESCRIZIONE");
            // Skips the categories: the import makes groups of its own, so they need not match
            // those of the source.
            for (t.first(); !t.eof(); t.next())
                if (t.field("TIPO").asInteger() > 0) {
                    // Not all tables need have a code; without one the line keeps an empty place
                    // for it.
                    const auto codice = t.findField(QStringLiteral("CODICE"));
                    v << QLatin1String(nome) + QLatin1Char(' ') + (codice ? codice->asString() : QString()) +
                             QLatin1Char(' ') + t.field(campoNome).asString();
                }
        }
        // The rows may be stored in another order after the import, so both lists are sorted
        // before they are compared.
        v.sort();
        return v;
    };
    const QStringList attese = voci(qui);
    ASSERT_FALSE(attese.isEmpty());
    // Strictly more than the records, since the new groups are counted with them.
    EXPECT_GT(ImportaPacchettoArchivi(file, nuove), attese.size()) << "the records and the groups they go under";
    EXPECT_EQ(voci(nuove), attese) << "each record once, with its own code";
    EXPECT_EQ(ImportaPacchettoArchivi(file, nuove), 0);
    // Zero reported is not enough: the list is read again to see that no record was doubled or
    // changed its code or name.
    EXPECT_EQ(voci(nuove), attese);
}

TEST_F(PacchettoArchiviTest, WhatIsNotAPackageIsRefused)
{
    const QString file = percorso("altro.QVK");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("non un archivio");
    // Closed first, so that the text is on disk when the import opens the file.
    f.close();
    EXPECT_ANY_THROW(ImportaPacchettoArchivi(file, altrove));
    // The work folder must go when the import fails too, not just when it succeeds.
    EXPECT_TRUE(QDir(percorso("temp")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
