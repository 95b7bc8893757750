// The import of an earlier installation's archive folder, through its window, into shared
// archives below a temporary root; and the package import of mode 2.

#include "support/qt_applicazione.h"
#include "support/disco_pieno.h"
#include "support/righe_prova.h"

#include "common/pacchetto_archivi.h"
#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/zip/zip_writer.h"
#include "project/archives/archivi_condivisi.h"
#include "project/schema/archivi.h"
#include "upgrades/ui/importa_archivi_10x_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The tables that have a box in the window. The order matters: the first test pairs entry i with
// entry i of its list of expected captions.
constexpr const char *kTabelle[] = {"GENERATORI", "INFISSI", "MATERIALI", "MURATURE", "SOLAI", "STRUTTUREV", "STRUTTUREH"};
// Adds the two layer tables, which have no box of their own, so that layers added along with a
// structure change the counts too.
constexpr const char *kTabelleContate[] = {"GENERATORI", "INFISSI", "MATERIALI", "MURATURE", "SOLAI",
                                           "STRUTTUREV", "STRUTTUREH", "STRATISTRUTTUREV", "STRATISTRUTTUREH"};

class ImportaArchivi10xTest : public testing::Test {
protected:
    // Widgets need a QApplication, so it is started once for the suite before any test builds a
    // window.
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("upgrades_ui_tests"); }

    void SetUp() override
    {
        // A fatal check: without a valid root every path built below would be meaningless.
        ASSERT_TRUE(radice.isValid());
        QDir(radice.path()).mkpath(QStringLiteral("temp"));
        os::ProgramSettings s;
        s.TempPath = percorso("temp");
        s.SystemPath = percorso("vecchio");
        s.SystemPath2015 = percorso("qui");
        os::setProgramSettings(s);
        qui = CreaArchiviCondivisi(percorso("qui"));
        // The source archives are built by the same creator as the destination, so whatever rows
        // it supplies are equal on both sides; only the rows added below make them differ.
        altrove = CreaArchiviCondivisi(percorso("altrove"));
        // The default folder of the window holds only the homogeneous materials.
        soloMateriali = percorso("vecchio/ARCHIVI2");
        // A database with a single table: the other six tables of the window are then missing from
        // its default folder.
        db::Database::openFolder(soloMateriali, db::Database::Mode::Create);
        schema::CreaTabellaMATERIALI(soloMateriali);

        // A material of the other installation whose code is taken here by another one, and
        // a wall of it with a layer of that material.
        const auto a = [&](const char *t, ValoriProva v) {
            // Returns the value that the calls below store as PADRE or IDUNICOSTRUTTURA to tie a
            // row to the one just added.
            return AggiungiRigaProva(db::Database::openFolder(altrove), QLatin1String(t), v);
        };
        a("MATERIALI", {{"PADRE", 3}, {"TIPO", 1}, {"CODICE", "MAT.900"}, {"DESCRIZIONEBREVE", "Aerogel in pannelli"},
                        {"CONDUTTIVITAUTILE", 0.015}, {"MASSAVOLUMICA", 150}, {"CALORESPECIFICO", 1000}});
        // The TIPO 0 row acts as the parent of the TIPO 1 wall, so the wall hangs from a branch
        // that the destination does not have under this description.
        const qint64 pareti = a("STRUTTUREV", {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Pareti isolate"}});
        const qint64 parete = a("STRUTTUREV", {{"PADRE", pareti}, {"TIPO", 1}, {"CODICE", "STR.001"},
                                               {"DESCRIZIONEBREVE", "Parete con aerogel"}, {"TRASMITTANZA", 0.3},
                                               {"SPESSORE", 320}});
        // One layer uses the code that is taken in the destination and the other uses MAT.001,
        // which no row added here disputes. After the import the first must read MAT.901 and the
        // second must still read MAT.001.
        a("STRATISTRUTTUREV", {{"IDUNICOSTRUTTURA", parete}, {"CODICESTRATO", "MAT.900"}, {"SPESSORE", 20}});
        a("STRATISTRUTTUREV", {{"IDUNICOSTRUTTURA", parete}, {"CODICESTRATO", "MAT.001"}, {"SPESSORE", 300}});
        // Same code as the aerogel but another description and other values, so the two cannot be
        // taken for one material and the incoming one needs a new code.
        AggiungiRigaProva(db::Database::openFolder(qui), QStringLiteral("MATERIALI"),
                          {{"PADRE", 3}, {"TIPO", 1}, {"CODICE", "MAT.900"}, {"DESCRIZIONEBREVE", "Sughero"},
                           {"CONDUTTIVITAUTILE", 0.045}, {"MASSAVOLUMICA", 120}, {"CALORESPECIFICO", 1800}});
    }
    // The settings are global to the process, so they are put back to defaults; otherwise the next
    // test would start with paths into a deleted folder.
    void TearDown() override { os::setProgramSettings({}); }

    // Only joins the path to the root; the folder is not created, so callers make it themselves
    // where they need it.
    QString percorso(const char *r) const { return QDir(radice.path()).filePath(QLatin1String(r)); }

    // The window shown on its default folder, answering the folder browser with `cartella`.
    std::unique_ptr<TImportaArchivi10xForm> Finestra(const QString &cartella = {})
    {
        auto f = std::make_unique<TImportaArchivi10xForm>();
        // The path is captured by value because the window keeps the function after this call has
        // returned.
        f->sceltaCartella = [cartella](QWidget *, const QString &) { return cartella; };
        f->show();
        return f;
    }

    // Table name and row count in one string for each table, so a failed comparison names the
    // table that changed.
    QStringList Righe()
    {
        const auto archivi = db::Database::openFolder(qui);
        QStringList n;
        for (const char *t : kTabelleContate)
            n << QStringLiteral("%1 %2").arg(QLatin1String(t)).arg(archivi->rowCount(QLatin1String(t)));
        return n;
    }

    // What the folder holds, file by file with its bytes' hash.
    static QStringList Impronta(const QString &cartella)
    {
        // Sorted by name so that two calls can be compared entry by entry. Files in subfolders are
        // not looked at.
        QStringList out;
        for (const QString &nome : QDir(cartella).entryList(QDir::Files, QDir::Name)) {
            QFile f(QDir(cartella).filePath(nome));
            // EXPECT and not ASSERT, because gtest's fatal checks return without a value and this
            // function returns a list.
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            out << nome + QLatin1Char(' ') + QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
        }
        return out;
    }

    // Declared first, so it is destroyed after the other members; its destructor deletes the whole
    // tree.
    QTemporaryDir radice;
    QString qui, altrove, soloMateriali;
    // Collects the messages of the whole test, so the counts checked later in a test include the
    // earlier ones.
    RecordedMessages messaggi;
};

TEST_F(ImportaArchivi10xTest, MissingTablesAreMarkedAndLockedAndTheMarkersGoExactly)
{
    const auto f = Finestra(altrove);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Importazione archivi da v. 2.0x e superiore"));
    // With SystemPath set to "vecchio", the window starts on its ARCHIVI2 subfolder without being
    // asked.
    EXPECT_EQ(QDir::fromNativeSeparators(f->cxButtonEditPATH->text()), soloMateriali);
    QStringList testi;
    for (const char *t : kTabelle)
        testi << f->CasellaTabella(QLatin1String(t))->text();

    const struct {
        const char *tabella;
        bool abilitata, spuntata;
    } soloMat[] = {
        {"GENERATORI", false, false}, {"INFISSI", false, false},    {"MATERIALI", true, true},
        {"MURATURE", false, false},   {"SOLAI", false, false},      {"STRUTTUREV", false, false},
        {"STRUTTUREH", false, false},
    };
    for (const auto &c : soloMat) {
        const QCheckBox *b = f->CasellaTabella(QLatin1String(c.tabella));
        // Compares two booleans, so the marker must be present on every disabled box and absent
        // from every enabled one.
        EXPECT_EQ(b->text().endsWith(QLatin1String(" (NON PRESENTE NELLA CARTELLA)")), !c.abilitata) << c.tabella;
        EXPECT_EQ(b->isEnabled(), c.abilitata) << c.tabella;
        EXPECT_EQ(b->isChecked(), c.spuntata) << c.tabella;
    }
    EXPECT_TRUE(f->cxButtonOK->isEnabled()) << "the materials alone can be imported";

    f->cxButtonEditPATHPropertiesButtonClick();
    EXPECT_EQ(QDir::fromNativeSeparators(f->cxButtonEditPATH->text()), altrove);
    const QStringList attesi{"Archivio Generatori", "Archivio Infissi", "Archivio Materiali omogenei",
                             "Archivio Materiali non omogenei - Murature", "Archivio Materiali non omogenei - Solai",
                             "Archivio Strutture verticali", "Archivio Strutture orizzontali"};
    for (int i = 0; i < int(std::size(kTabelle)); ++i) {
        const QCheckBox *b = f->CasellaTabella(QLatin1String(kTabelle[i]));
        // Exact equality with the plain caption: a marker left over from the previous folder, or a
        // stray space in its place, would fail here.
        EXPECT_EQ(b->text(), attesi[i]);
        EXPECT_TRUE(b->isChecked()) << kTabelle[i] << ": ticked again, as at the start";
    }
    EXPECT_TRUE(f->cxButtonOK->isEnabled());
    EXPECT_TRUE(f->cxCheckBoxGENERATORI->isEnabled());
    EXPECT_FALSE(f->cxCheckBoxMATERIALI->isEnabled()) << "the structures lock the materials";

    // The structures are unticked before the materials. Freeing the materials ticks them again, so
    // in the opposite order they would end up ticked and the OK button would stay enabled.
    f->cxCheckBoxGENERATORI->setChecked(false);
    f->cxCheckBoxINFISSI->setChecked(false);
    f->cxCheckBoxSTRUTTUREV->setChecked(false);
    f->cxCheckBoxSTRUTTUREH->setChecked(false);
    for (QCheckBox *b : {f->cxCheckBoxMATERIALI, f->cxCheckBoxMURATURE, f->cxCheckBoxSOLAI})
        b->setChecked(false);
    EXPECT_FALSE(f->cxButtonOK->isEnabled()) << "nothing ticked";
}

TEST_F(ImportaArchivi10xTest, EitherStructureBoxLocksTheMaterialsAndFreesThemTicked)
{
    const auto f = Finestra(altrove);
    f->cxButtonEditPATHPropertiesButtonClick();
    // Two characters for each box: x or - for ticked or not, then a or b for enabled or locked.
    // For example "-axaxa" means all three are free and only the homogeneous materials are
    // unticked.
    const auto materiali = [&] {
        QString s;
        for (QCheckBox *b : {f->cxCheckBoxMATERIALI, f->cxCheckBoxMURATURE, f->cxCheckBoxSOLAI})
            s += QLatin1String(b->isChecked() ? "x" : "-") + QLatin1String(b->isEnabled() ? "a" : "b");
        return s;
    };
    // The rows run in sequence on one window, each starting from the state the previous one left.
    // Row four unticks the materials while no structure is ticked, giving "-axaxa"; row five ticks
    // the vertical structures, which ticks and locks them, "xbxbxb"; row six unticks the
    // structures and leaves them ticked but free, "xaxaxa".
    const struct {
        bool verticali, orizzontali;
        const char *primaDi;  // unticks the homogeneous materials before the change
        const char *atteso;
    } passi[] = {
        {true, true, "", "xbxbxb"},    {false, true, "", "xbxbxb"},   {false, false, "", "xaxaxa"},
        {false, false, "-", "-axaxa"}, {true, false, "", "xbxbxb"},   {false, false, "", "xaxaxa"},
        {false, true, "", "xbxbxb"},
    };
    for (const auto &p : passi) {
        if (*p.primaDi)
            f->cxCheckBoxMATERIALI->setChecked(false);
        // setChecked signals only a real change. In row four both structure boxes are already off,
        // so nothing ticks the materials again; in row two the horizontal box stays on and keeps
        // the lock while the vertical one goes off.
        f->cxCheckBoxSTRUTTUREV->setChecked(p.verticali);
        f->cxCheckBoxSTRUTTUREH->setChecked(p.orizzontali);
        EXPECT_EQ(materiali(), QLatin1String(p.atteso)) << p.verticali << p.orizzontali;
    }
}

TEST_F(ImportaArchivi10xTest, ATakenCodeIsRenumberedTheLayersFollowAndASecondImportAddsNothing)
{
    // Taken before any window opens, so that looking at the folder is covered as well as importing
    // from it.
    const QStringList origine = Impronta(altrove);
    const QStringList prima = Righe();
    // A new window for each round, since accepting closes it. The second round meets the rows that
    // the first one brought in.
    for (int volta = 1; volta <= 2; ++volta) {
        const auto f = Finestra(altrove);
        f->cxButtonEditPATHPropertiesButtonClick();
        ASSERT_TRUE(f->cxButtonOK->isEnabled());
        f->cxButtonOK->click();
        EXPECT_FALSE(f->isVisible()) << "the window closes";
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    EXPECT_EQ(messaggi.texts(), QStringList(2, QStringLiteral("Importazione completata con successo.")));
    EXPECT_NE(Righe(), prima);

    const auto archivi = db::Database::openFolder(qui);
    db::Table materiali(archivi, QStringLiteral("MATERIALI"));
    materiali.open();
    ASSERT_TRUE(materiali.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Aerogel in pannelli")));
    // MAT.900 belongs to the cork already here, so the incoming aerogel moves to MAT.901 and the
    // local row keeps its code.
    EXPECT_EQ(materiali.field("CODICE").asString(), QStringLiteral("MAT.901"));
    ASSERT_TRUE(materiali.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Sughero")));
    EXPECT_EQ(materiali.field("CODICE").asString(), QStringLiteral("MAT.900"));
    db::Table strutture(archivi, QStringLiteral("STRUTTUREV"));
    strutture.open();
    ASSERT_TRUE(strutture.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Parete con aerogel")));
    db::Table strati(archivi, QStringLiteral("STRATISTRUTTUREV"));
    strati.open();
    // The wall is found by description and its IDUNICO read from the destination, as the number it
    // had in the source need not be the same. Equal bounds limit the walk to the layers of this
    // wall.
    strati.setRange({strutture.field("IDUNICO").asInteger()}, {strutture.field("IDUNICO").asInteger()});
    QStringList codici;
    for (strati.first(); !strati.eof(); strati.next())
        codici << strati.field("CODICESTRATO").asString();
    EXPECT_EQ(codici, (QStringList{"MAT.901", "MAT.001"}));

    // The second import found everything: one more run leaves the counts as they are.
    const QStringList dopo = Righe();
    const auto f = Finestra(altrove);
    f->cxButtonEditPATHPropertiesButtonClick();
    f->cxButtonOK->click();
    EXPECT_EQ(Righe(), dopo);
    EXPECT_EQ(Impronta(altrove), origine) << "the source folder is only read";
    // The last window object still exists here, so the work folder must be gone before the window
    // is destroyed.
    EXPECT_TRUE(QDir(percorso("temp")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty())
        << "the work folder goes";
}

TEST_F(ImportaArchivi10xTest, ANewerStorageFormatIsRefusedAndNothingIsImported)
{
    const QString nuovo = percorso("nuovo");
    QDir().mkpath(nuovo);
    ASSERT_TRUE(QFile::copy(QDir(altrove).filePath(db::Database::kFileName), QDir(nuovo).filePath(db::Database::kFileName)));
    // The newer format is stamped on a copy, which leaves the common source as it was. The
    // fingerprint is taken after this, so the stamp itself does not count as a change.
    db::Database::openFolder(nuovo)->setFormatVersion(db::Database::kFormatVersion + 1);
    const QStringList origine = Impronta(nuovo);
    const QStringList prima = Righe();

    const auto f = Finestra(nuovo);
    f->cxButtonEditPATHPropertiesButtonClick();
    // Choosing the folder does not reveal the newer format: the boxes depend on the tables, and
    // the refusal comes when OK is pressed.
    ASSERT_TRUE(f->cxButtonOK->isEnabled()) << "its tables are there";
    f->cxButtonOK->click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].kind, RecordedMessage::Kind::Error);
    EXPECT_TRUE(messaggi.texts()[0].contains(QStringLiteral("versione più recente"))) << messaggi.texts()[0].toStdString();
    EXPECT_EQ(Righe(), prima);
    EXPECT_EQ(Impronta(nuovo), origine);
}

// No room in the temporary folder to look at the chosen folder's archives on a copy: the window
// says why, and offers nothing to import.
TEST_F(ImportaArchivi10xTest, AFullTemporaryDiskIsSaidWhenTheFolderIsLookedAt)
{
    DiscoPieno disco;
    // Starts from the current settings and replaces only the temporary path, so the archives and
    // the default folder stay where SetUp put them.
    os::ProgramSettings s = os::programSettings();
    s.TempPath = disco.cartella();
    os::setProgramSettings(s);
    // The fault is in place before the window is built, because opening it already looks at the
    // default folder and yields the first of the two messages.
    disco.guasta();
    const QStringList prima = Righe();
    const auto f = Finestra(altrove);
    f->cxButtonEditPATHPropertiesButtonClick();
    ASSERT_EQ(messaggi.messages().size(), 2u) << "the default folder, then the chosen one";
    for (const RecordedMessage &m : messaggi.messages()) {
        EXPECT_EQ(m.kind, RecordedMessage::Kind::Error);
        EXPECT_TRUE(m.text.contains(disco.motivoAtteso())) << m.text.toStdString();
    }
    // The second message must quote the folder just chosen, which tells it apart from the one
    // about the default folder.
    EXPECT_TRUE(messaggi.texts()[1].contains(QStringLiteral("\"%1\"").arg(altrove))) << messaggi.texts()[1].toStdString();
    for (const char *t : kTabelle)
        EXPECT_FALSE(f->CasellaTabella(QLatin1String(t))->isEnabled()) << t;
    EXPECT_FALSE(f->cxButtonOK->isEnabled());
    EXPECT_EQ(Righe(), prima);
    disco.controllaInvariato();
}

// Mode 2: a package the user chose ends with a word, one given by the caller without; a
// package of a newer storage format is refused.
TEST_F(ImportaArchivi10xTest, APackageChosenOrGivenAndAPackageOfANewerFormat)
{
    const QString file = percorso("archivi.QVK");
    // The package is written from the same source archives, so importing it must change the
    // destination counts.
    ScriviPacchettoArchivi(altrove, TabellePacchetto({}), file);
    const QStringList prima = Righe();
    TImportaArchivi10xForm scelto;
    scelto.nTipoChiamata = 2;
    QString cartellaProposta;
    scelto.sceltaPacchetto = [&](QWidget *, const QString &cartella) {
        cartellaProposta = cartella;
        return QString();
    };
    // An empty path from the chooser stands for a cancelled choice: the call returns false and, as
    // the single message checked below shows, says nothing.
    EXPECT_FALSE(scelto.ImportaPacchettoArchivi()) << "cancelled";
    EXPECT_EQ(cartellaProposta, percorso("temp"));
    scelto.sceltaPacchetto = [&](QWidget *, const QString &) { return file; };
    EXPECT_TRUE(scelto.ImportaPacchettoArchivi());
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Operazione completata.")});
    const QStringList dopo = Righe();
    EXPECT_NE(dopo, prima);

    // With the path given no chooser is involved. The message count stays at 1, and the counts of
    // rows stay put because the same package has just been imported.
    ApriImportaArchivi10x(2, file);
    EXPECT_EQ(messaggi.texts().size(), 1) << "a caller's package, silently";
    EXPECT_EQ(Righe(), dopo) << "everything found equal";

    // The same package written by a newer program.
    const QString estratto = percorso("estratto");
    QDir().mkpath(estratto);
    ASSERT_TRUE(QFile::copy(QDir(altrove).filePath(db::Database::kFileName), QDir(estratto).filePath(db::Database::kFileName)));
    db::Database::openFolder(estratto)->setFormatVersion(db::Database::kFormatVersion + 1);
    const QString recente = percorso("recente.QVK");
    zipfile::Writer zip(recente);
    // The package is built by hand around the stamped database, under the entry name the program
    // uses, so that only the format version sets it apart.
    zip.addFile(VocePacchettoArchivi(), QDir(estratto).filePath(db::Database::kFileName));
    zip.commit();
    // A package given by the caller reports the refusal by throwing; the same package picked
    // through the chooser, below, gives an error message instead.
    EXPECT_THROW(ApriImportaArchivi10x(2, recente), db::Error);
    scelto.sceltaPacchetto = [&](QWidget *, const QString &) { return recente; };
    scelto.ImportaPacchettoArchivi();
    // The completion message plus this error: the call that threw added no message of its own.
    ASSERT_EQ(messaggi.messages().size(), 2u);
    EXPECT_EQ(messaggi.messages()[1].kind, RecordedMessage::Kind::Error);
    EXPECT_TRUE(messaggi.texts()[1].contains(QStringLiteral("versione più recente"))) << messaggi.texts()[1].toStdString();
    EXPECT_EQ(Righe(), dopo);
}

} // namespace
