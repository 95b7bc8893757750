// The sample house's wall sheet with its hygrometric page, printed to PDF (read back with
// poppler) and composed as RTF, and a structure of the shared archive printed and composed;
// the project's and the archive's rows stay as they were. With QV_CARTELLA_SCHERMATE set, the
// files and pictures of the pages are kept there to be looked at.

#include "archives/envelope/ui/condensa_form.h"
#include "archives/envelope/condensation/verifica_condensa.h"
#include "common/physics/elementi_progetto.h"
#include "documents/datasheets/common/schede_pennalo_form.h"
#include "documents/datasheets/common/stampa_scheda_form.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "platform/os/shell_open.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The project is calculated once and shared, and the diagram drawer is replaced for the life of
// the suite. The tests write no rows into the project, so its tables can be compared before and
// after; the second test adds its rows to the shared archive.
class EsempioStruttureTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        AvviaApplicazioneDiTest<QGuiApplication>("documents_datasheets_tests");
        documento_ = DocumentoEsempio(QStringLiteral("PraticaEsempioStrutture"));
        ASSERT_TRUE(CalcolaVerificaEsempio(*documento_->pratica));
        // The drawer is a setting of the whole program: the previous one is kept, to be given back
        // in TearDownTestSuite. It is set here once and not in SetUp, as both tests use the same
        // one.
        precedente_ = ImpostaDisegnatoreGlaser(&DisegnaDiagrammaGlaser);  // the program's monthly diagrams
    }
    static void TearDownTestSuite()
    {
        // Given back so that suites running later in the same process find the drawer they had.
        ImpostaDisegnatoreGlaser(precedente_);
        documento_.reset();
    }

    void SetUp() override
    {
        // The print folder is new for each test, so the settings are written again each time.
        os::ProgramSettings s = os::programSettings();
        s.StampePath = stampe_.path();
        s.TipoWP = 2;
        os::setProgramSettings(s);
        // Reports success without opening anything, so a print does not start a PDF viewer.
        os::setFileOpener([](const QUrl &) { return true; });
    }
    void TearDown() override { os::setFileOpener({}); }

    static Pratica &pratica() { return *documento_->pratica; }
    static QStringList Contenuto(const QString &cartella, const QString &nome)
    {
        // The folder is a parameter because the same comparison serves the project's folder and
        // the shared archive's.
        db::Table t(db::Database::openFolder(cartella), nome);
        t.open();
        QStringList righe;
        for (t.first(); !t.eof(); t.next()) {
            QStringList valori;
            for (int i = 0; i < t.fieldCount(); ++i)
                valori << t.field(i).value().toString();
            righe << valori.join(QLatin1Char('|'));
        }
        return righe;
    }
    static QStringList Strutture(const QString &cartella)
    {
        // Vertical and horizontal structures with their layers, one list after the other in a
        // fixed order: a single comparison of two results covers the four tables.
        QStringList v;
        for (const char *nome : {"STRUTTUREV", "STRATISTRUTTUREV", "STRUTTUREH", "STRATISTRUTTUREH"})
            v << Contenuto(cartella, QLatin1String(nome));
        return v;
    }
    static void Conserva(const QString &file, const QString &immagine = {})
    {
        const QString cartella = qEnvironmentVariable("QV_CARTELLA_SCHERMATE");
        if (cartella.isEmpty() || !QDir().mkpath(cartella))
            return;
        const QString copia = QDir(cartella).filePath(QFileInfo(file).fileName());
        // An old copy has to go first, since QFile::copy fails when the target exists.
        QFile::remove(copia);
        QFile::copy(file, copia);
        // Pictures are made when a name is given: a PDF passes one, an RTF does not, as pdftoppm
        // reads PDF files.
        if (!immagine.isEmpty())
            Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"), file,
                                                 QDir(cartella).filePath(immagine)});
    }
    static QString TestoRtf(const QString &file, const QString &immagine = {})
    {
        QFile rtf(file);
        EXPECT_TRUE(rtf.open(QIODevice::ReadOnly));
        richtext::Document d;
        EXPECT_TRUE(d.loadRtf(rtf.readAll()));
        const QString cartella = qEnvironmentVariable("QV_CARTELLA_SCHERMATE");
        // The folder is not created here. Conserva, called earlier on the same file, makes it; a
        // call with a picture name but without Conserva before it would depend on the folder being
        // there.
        if (!cartella.isEmpty() && !immagine.isEmpty()) {
            // The RTF becomes a PDF first, then the pictures are drawn from that.
            const QString pdf = QDir(cartella).filePath(immagine + QStringLiteral(".pdf"));
            EXPECT_TRUE(d.savePdf(pdf, {}));
            Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                                                 QDir(cartella).filePath(immagine)});
        }
        return d.plainText();
    }

    static inline std::unique_ptr<DocumentoProva> documento_;
    // Holds the drawer in force before the suite between SetUpTestSuite and TearDownTestSuite.
    static inline DisegnatoreGlaser precedente_ = nullptr;
    QTemporaryDir stampe_;
};

// One wall is printed, composed alone and composed within the complete document, and the tables
// are compared after the three, so a write by any of them shows.
TEST_F(EsempioStruttureTest, TheWallSheetWithItsHygrometricPage)
{
    // the first wall towards the outside
    db::Table elementi(db::Database::openFolder(pratica().cArchivioPath), QStringLiteral("ELEMENTI"));
    elementi.open();
    qint64 elemento = 0;
    QString codice;
    // The loop ends when `elemento` is no longer 0, but next() runs once more before that check:
    // the cursor is then already past the wall. Key and code are therefore copied inside the body.
    for (elementi.first(); !elementi.eof() && !elemento; elementi.next())
        if (elementi.field(QStringLiteral("TIPO")).asInteger() == 3 && CategoriaElemento(elementi) == 1) {
            elemento = elementi.field(QStringLiteral("IDUNICO")).asInteger();
            codice = elementi.field(QStringLiteral("CODICESTRUTTURA")).asString();
        }
    ASSERT_NE(elemento, 0);
    // The same category the wall was chosen by, so the print agrees with the search above.
    const int categoria = 1;
    // Read after the search and before the first print: the reference for the comparisons at the
    // end.
    const QStringList prima = Strutture(pratica().cArchivioPath), elementiPrima = Contenuto(pratica().cArchivioPath, QStringLiteral("ELEMENTI"));

    // The first flag is true here and false for the archive structure in the next test: two pages
    // are expected here, one there.
    const QString pdf = ApriStampaScheda(SchedaStrutturaVerticale, elemento, &pratica(), true, false, false, false, false, categoria);
    ASSERT_TRUE(QFileInfo(pdf).isFile());
    Conserva(pdf, QStringLiteral("scheda_parete"));
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
    const QString testo = PdfText(pdf);
    for (const char *atteso : {"Caratteristiche termiche della struttura", "Caratteristiche igrometriche della struttura",
                               "STRATIGRAFIA DELLA STRUTTURA", "TRASMITTANZA PERIODICA", "Adduttanza interna", "Adduttanza esterna",
                               "TOTALI", "LEGENDA", "VERIFICA INTERSTIZIALE", "VERIFICA SUPERFICIALE", "EVAPORA DURANTE L'ESTATE"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
    // The print has the code in capitals, while the composed sheet below has it as stored.
    EXPECT_TRUE(testo.contains(codice.toUpper()));
    // The outcome depends on the sample's data: the test asks that one is printed, not which.
    EXPECT_TRUE(testo.contains(QStringLiteral("NON VERIFICATA")) || testo.contains(QStringLiteral("VERIFICATA"))
                || testo.contains(QStringLiteral("NON ESEGUITA")));

    // The final true asks for the hygrometric part, whose title is looked for below.
    const QString rtf = ComponiSchedeElemento(SchedaStrutturaVerticale, ComposizioneElemento, elemento, &pratica(), nullptr, true);
    ASSERT_EQ(QFileInfo(rtf).fileName(), QStringLiteral("SCHEDA ELEMENTO.RTF"));
    Conserva(rtf);
    const QString composto = TestoRtf(rtf, QStringLiteral("composta_parete"));
    for (const char *atteso : {"Caratteristiche termiche della struttura", "Caratteristiche igrometriche della struttura",
                               "DESCRIZIONE ESTESA DELLA STRUTTURA", "LEGENDA", "VERIFICA INTERSTIZIALE"})
        EXPECT_TRUE(composto.contains(QString::fromUtf8(atteso))) << atteso;
    EXPECT_TRUE(composto.contains(codice));

    // the complete document holds the structure sheets too
    const QString completo = TestoRtf(ComponiSchedeElemento(0, ComposizioneVerificheComplete, 0, &pratica()));
    EXPECT_TRUE(completo.contains(QStringLiteral("Caratteristiche termiche della struttura")));

    EXPECT_EQ(Strutture(pratica().cArchivioPath), prima);
    EXPECT_EQ(Contenuto(pratica().cArchivioPath, QStringLiteral("ELEMENTI")), elementiPrima);
    // The diagrams and layer drawings may not leave bitmaps behind in the print folder.
    EXPECT_TRUE(QDir(stampe_.path()).entryList({QStringLiteral("*.bmp"), QStringLiteral("*.BMP")}, QDir::Files).isEmpty());
}

// Without a project the sheet reads the shared archive, so the test first writes a material, a
// structure and its one layer there, with values that agree with each other. The same structure is
// then composed from inside a project.
TEST_F(EsempioStruttureTest, AStructureOfTheSharedArchive)
{
    // A null project gives the folder of the shared archive, the one the print below reads with
    // its own nullptr.
    const QString archivio = CartellaDatiScheda(nullptr);
    const db::DatabasePtr db = db::Database::openFolder(archivio);
    db::Table materiali(db, QStringLiteral("MATERIALI")), strutture(db, QStringLiteral("STRUTTUREV")),
        strati(db, QStringLiteral("STRATISTRUTTUREV"));
    for (db::Table *t : {&materiali, &strutture, &strati})
        t->open();
    materiali.append();
    materiali.field(QStringLiteral("CODICE")).setString(QStringLiteral("MAT.901"));
    materiali.field(QStringLiteral("DESCRIZIONEESTESA")).setString(QStringLiteral("Laterizio forato"));
    materiali.field(QStringLiteral("CONDUTTIVITAUTILE")).setDouble(0.36);
    materiali.field(QStringLiteral("MASSAVOLUMICA")).setDouble(800);
    materiali.field(QStringLiteral("CALORESPECIFICO")).setDouble(840);
    materiali.field(QStringLiteral("PERMEABILITA1")).setDouble(20);
    materiali.post();
    strutture.append();
    strutture.field(QStringLiteral("CODICE")).setString(QStringLiteral("STR.901"));
    strutture.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Tramezza in laterizio"));
    strutture.field(QStringLiteral("DESCRIZIONEESTESA")).setString(QStringLiteral("Tramezza di laterizio forato da 25 cm"));
    strutture.field(QStringLiteral("STRUTTURACALCOLATA")).setBool(true);
    strutture.field(QStringLiteral("SPESSORE")).setInteger(250);
    strutture.field(QStringLiteral("ADDUTTANZAINTERNA")).setDouble(7.7);
    strutture.field(QStringLiteral("ADDUTTANZAESTERNA")).setDouble(25);
    // Surfaces and layer together: 1/7.7 + 0.6944 + 1/25 = 0.1299 + 0.6944 + 0.04 = 0.864. The
    // transmittance is its inverse, 1/0.8643 = 1.157. Change one of the values and the others,
    // with the texts expected below, must follow.
    strutture.field(QStringLiteral("RESISTENZA")).setDouble(0.864);
    strutture.field(QStringLiteral("TRASMITTANZA")).setDouble(1.157);
    strutture.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble(20);
    strutture.field(QStringLiteral("TEMPERATURAESTERNA")).setDouble(0);
    strutture.post();
    // The test does not choose the key: it is read back after the post, because the layer needs it
    // as its link and the print as its argument.
    const qint64 id = strutture.field(QStringLiteral("IDUNICO")).asInteger();
    strati.append();
    strati.field(QStringLiteral("IDUNICOSTRUTTURA")).setInteger(id);
    strati.field(QStringLiteral("ORDINE")).setInteger(1);
    strati.field(QStringLiteral("CODICESTRATO")).setString(QStringLiteral("MAT.901"));
    strati.field(QStringLiteral("SPESSORE")).setInteger(250);
    // For 250 mm of a material of conductivity 0.36: 0.36/0.25 = 1.44, and the inverse 0.25/0.36 =
    // 0.6944.
    strati.field(QStringLiteral("CONDUTTANZAUNITARIA")).setDouble(1.44);
    strati.field(QStringLiteral("RESISTENZATERMICA")).setDouble(0.6944);
    strati.post();
    // Read after the three posts, so the test's own rows are part of the reference.
    const QStringList prima = Strutture(archivio);

    const QString pdf = ApriStampaScheda(SchedaStrutturaVerticale, id, nullptr, false, false);
    ASSERT_TRUE(QFileInfo(pdf).isFile());
    Conserva(pdf, QStringLiteral("scheda_archivio"));
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    // Numbers are looked for with a decimal comma. 0,1299 is not stored in any field: it is 1/7.7,
    // the resistance of the inner surface. The short description appears in capitals.
    const QString testo = PdfText(pdf);
    // its own conductances, resistance and transmittance
    for (const char *atteso : {"TRAMEZZA IN LATERIZIO", "STR.901", "Laterizio forato", "7,70", "0,1299", "25,00", "0,864", "1,157"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
    EXPECT_EQ(Strutture(archivio), prima);  // the print wrote nothing into the archive

    // composed with the archive flag inside the project's composition: no condensation sheet
    TStSchedePennaloForm f;
    // The form is filled by hand as the project's composition would have it: the database is the
    // project's, while the key passed below belongs to the archive. The final true sends the form
    // to the archive's tables.
    f.fPraticaForm = &pratica();
    f.cDatabaseName = pratica().cArchivioPath;
    f.nAreaStampa = 9666;
    // Asked for on purpose: if the hygrometric sheet is absent, it is the archive flag that kept
    // it out and not this setting.
    f.lStampaIgrometrica = true;
    f.ComponiCaratteristicheTermiche(id, SchedaStrutturaVerticale, true);
    const QString composto = f.TX.plainText();
    EXPECT_TRUE(composto.contains(QStringLiteral("TRAMEZZA IN LATERIZIO")));
    EXPECT_TRUE(composto.contains(QStringLiteral("STR.901")));
    EXPECT_FALSE(composto.contains(QStringLiteral("Caratteristiche igrometriche della struttura")));
    // Compared a second time, as the first comparison came before the composition.
    EXPECT_EQ(Strutture(archivio), prima);
}

} // namespace
