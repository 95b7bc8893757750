// The tools of the main window: the general settings, the system information, the table
// browser, the about box and the commands of the tools and "?" menus.

#include "../shell_fixture.h"
#include "support/dialogo_modale.h"
#include "support/poppler.h"
#include "support/segnalibri_pdf.h"

#include "archives/envelope/ui/tabella_ponti_termici_form.h"
#include "certificates/regional/common/impostazioni_registri.h"
#include "platform/db/database.h"
#include "platform/os/program_start.h"
#include "platform/os/shell_open.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "shell/main_window/about_form.h"
#include "shell/main_window/db_browser_form.h"
#include "shell/main_window/impostazioni_form.h"
#include "shell/main_window/impostazioni_generali.h"
#include "shell/main_window/info_sistema.h"
#include "shell/main_window/info_sistema_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <QUrlQuery>

namespace {

// --- system information ---

DatiSistema SistemaProva()
{
    // Fixed values, so that the tests can compare whole texts. Later tests change their own copy
    // of this record, for instance clearing a field to see what is shown without it.
    DatiSistema d;
    d.distribuzione = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    d.kernel = QStringLiteral("6.1.0-18-amd64");
    // Two tests look for this exact value: the window's rows must show it, the text for the
    // support mail must not contain it.
    d.identificativo = QStringLiteral("0123456789abcdef");
    d.processore = QStringLiteral("Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz");
    // 8 shifted left by 30 is 8589934592 bytes, which divided by 1048576 gives the 8192 expected
    // wherever the total memory is shown.
    d.memoriaTotale = 8ull << 30;
    // One and a half mebibytes, 1572864 bytes. The expected text is "1 Mb.", so a conversion that
    // rounds to the nearest number would show 2 and fail.
    d.memoriaDisponibile = 3 * 1048576ull / 2;
    d.schermo = QSize(1920, 1080);
    d.ambienteGrafico = QStringLiteral("KDE (xcb)");
    d.versioneQt = QStringLiteral("6.4.2");
    d.versioneSQLite = QStringLiteral("3.40.1");
    return d;
}

// The quotient is cut, never rounded: 1048575 bytes, one short of a mebibyte, give "0 Mb.". An
// amount of zero and an amount that is not known are different results, since the first has a text
// and nullopt gives an empty one.
TEST(InfoSistema, MemoryShowsInWholeMebibytes)
{
    const struct {
        std::optional<quint64> byte;
        const char *testo;
    } casi[] = {
        {8ull << 30, "8192 Mb."},
        {3 * 1048576ull / 2, "1 Mb."},
        {1048575, "0 Mb."},
        {0, "0 Mb."},
        {std::nullopt, ""},
    };
    for (const auto &c : casi)
        EXPECT_EQ(MemoriaInMb(c.byte), QLatin1String(c.testo));
}

// The steps work on one record and build on each other: first the distribution is cleared, then
// the kernel as well, then the distribution alone comes back. A kernel without a distribution is
// shown after "Linux", a distribution without a kernel has no suffix, and with both empty the name
// is "Unknown OS".
TEST(InfoSistema, TheOperatingSystemIsTheDistributionAndItsKernel)
{
    DatiSistema d = SistemaProva();
    EXPECT_EQ(NomeSistemaOperativo(d), QStringLiteral("Debian GNU/Linux 12 (bookworm) - kernel 6.1.0-18-amd64"));
    d.distribuzione.clear();
    EXPECT_EQ(NomeSistemaOperativo(d), QStringLiteral("Linux - kernel 6.1.0-18-amd64"));
    d.kernel.clear();
    EXPECT_EQ(NomeSistemaOperativo(d), QStringLiteral("Unknown OS"));
    d.distribuzione = QStringLiteral("Fedora Linux 39");
    EXPECT_EQ(NomeSistemaOperativo(d), QStringLiteral("Fedora Linux 39"));
    // This machine is readable.
    EXPECT_NE(LeggiSistemaOperativo(), QStringLiteral("Unknown OS"));
}

// The line breaks in this text are already percent-encoded, because it goes into the body of a
// mailto address. They stand between the lines and not after the last, so eight lines have seven
// breaks.
TEST(InfoSistema, TheTextHasEightLinesAndNoIdentifier)
{
    const QString testo = TestoInfoSistema(SistemaProva());
    EXPECT_EQ(testo.count(QStringLiteral("%0D%0A")), 7);
    const QStringList righe = testo.split(QStringLiteral("%0D%0A"));
    ASSERT_EQ(righe.size(), 8);
    EXPECT_EQ(righe[0], QStringLiteral("Sistema operativo: Debian GNU/Linux 12 (bookworm) - kernel 6.1.0-18-amd64"));
    EXPECT_EQ(righe[1], QStringLiteral("CPU: Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz"));
    EXPECT_EQ(righe[2], QStringLiteral("Memoria totale: 8192 Mb."));
    EXPECT_EQ(righe[3], QStringLiteral("Memoria disponibile: 1 Mb."));
    EXPECT_EQ(righe[4], QStringLiteral("Risoluzione schermo: 1920 x 1080"));
    // The identifier and its label are both looked for, so that neither the number nor an empty
    // "Numero seriale" line gets into the text.
    EXPECT_FALSE(testo.contains(QStringLiteral("0123456789abcdef")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Numero seriale")));
    EXPECT_FALSE(testo.endsWith(QStringLiteral("%0D%0A")));
    // The same count is expected from the data of the machine that runs the test, whatever it
    // reports. A value it cannot give may leave its line empty but must not remove it.
    EXPECT_EQ(LeggiInfoSistema().count(QStringLiteral("%0D%0A")), 7);
}

// Positions matter here: the rows are read by index, with blank ones at 2, 6 and 8 separating the
// groups. A row added or dropped before them moves every index below, also in the test of the
// window that shows this list.
TEST(InfoSistema, TheWindowRowsKeepTheirOrderAndBlankRows)
{
    const auto righe = RigheInfoSistema(SistemaProva());
    ASSERT_EQ(righe.size(), 12u);
    EXPECT_EQ(righe[0].first, QStringLiteral("Sistema operativo"));
    EXPECT_EQ(righe[1], std::pair(QStringLiteral("Numero seriale"), QStringLiteral("0123456789abcdef")));
    for (int vuota : {2, 6, 8})
        EXPECT_TRUE(righe[vuota].first.isEmpty() && righe[vuota].second.isEmpty()) << vuota;
    EXPECT_EQ(righe[4], std::pair(QStringLiteral("Memoria totale"), QStringLiteral("8192 Mb.")));
    EXPECT_EQ(righe[7], std::pair(QStringLiteral("Risoluzione schermo"), QStringLiteral("1920 x 1080")));
    // A value the system does not give stays empty.
    DatiSistema vuoto;
    // Rows 4 and 7 are the total memory and the screen resolution. A record without these values
    // keeps its rows in place and leaves their second column empty, instead of showing a zero or
    // an invalid size.
    EXPECT_TRUE(RigheInfoSistema(vuoto)[4].second.isEmpty());
    EXPECT_TRUE(RigheInfoSistema(vuoto)[7].second.isEmpty());
}

TEST(InfoSistema, TheSupportMailCarriesTheVersionAndTheInformation)
{
    // The user's own text is added after the information with an encoded line break and a bare "&"
    // and "?", the characters that have a meaning of their own in an address.
    const QString info = TestoInfoSistema(SistemaProva());
    const QUrl url = IndirizzoEmailAssistenza(QStringLiteral("assistenza@velmora.it"), info + QStringLiteral("%0D%0ACon & e ?"));
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("assistenza@velmora.it"));
    // The query is taken still encoded, as QUrlQuery splits it at each "&". Fully decoded first,
    // the "&" of the user's text would look like a separator and the body would end at "Con ".
    const QUrlQuery q(url.query(QUrl::FullyEncoded));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Richiesta assistenza per Quovara Certificazione Energetica v. 8.01s"));
    const QString corpo = q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    // Eight lines of information and the one added above make nine. Decoding has turned each
    // "%0D%0A" into a real carriage return and line feed.
    EXPECT_EQ(corpo.split(QStringLiteral("\r\n")).size(), 9);
    EXPECT_TRUE(corpo.startsWith(QStringLiteral(" Sistema operativo: Debian")));
    EXPECT_TRUE(corpo.endsWith(QStringLiteral("Con & e ?")));  // a value's own "&" stays in the body
}

// --- general settings, without their window ---

class Impostazioni : public ShellTest {
protected:
    // The base class goes first, as it prepares the folders that percorso() names. The tests then
    // keep their own open table on CHIAVE, to set the firm's data and to read back what the code
    // under test stored.
    void SetUp() override
    {
        ShellTest::SetUp();
        chiave = std::make_unique<db::Table>(db::Database::openFolder(percorso("archivi")), QStringLiteral("CHIAVE"));
        chiave->open();
    }
    void TearDown() override
    {
        // The table is closed before the base class takes down what it stands on. The answer about
        // the machine rights, which the tests force to true or false, is withdrawn so that it does
        // not reach the next test.
        chiave.reset();
        os::Settings::setMachineWritable(std::nullopt);
        ShellTest::TearDown();
    }
    // Writes the same firm data each time; just INTESTA2, the first line of the letterhead,
    // varies, because whether it is empty decides if the letterhead gets filled.
    void Ditta(const QString &intesta2)
    {
        chiave->first();
        chiave->edit();
        const std::pair<const char *, const char *> valori[] = {
            {"INDIRIZZO", "Via Roma 1"}, {"CAP", "10100"}, {"CITTA", "Torino"},
            {"PROVINCIA", "TO"}, {"TELEFONO", "011 123456"}, {"EMAIL", "studio@example.org"},
        };
        for (const auto &[campo, valore] : valori)
            chiave->field(QLatin1String(campo)).setString(QLatin1String(valore));
        chiave->field(QStringLiteral("INTESTA2")).setString(intesta2);
        chiave->post();
    }
    QStringList Intestazione()
    {
        // Rereads the record, since the settings window writes through a table object of its own.
        chiave->refresh();
        QStringList righe;
        // INTESTA2 to INTESTA5 become the items 0 to 3 of the list, so the city line, INTESTA3, is
        // item 1.
        for (int i = 2; i <= 5; ++i)
            righe << chiave->field(QStringLiteral("INTESTA%1").arg(i)).asString();
        return righe;
    }
    os::Settings ChiaveMacchina() { return os::Settings(os::SettingsRoot::Machine, QLatin1String(os::kProgramKey)); }
    std::unique_ptr<db::Table> chiave;
};

TEST_F(Impostazioni, AnEmptyLetterheadIsFilledFromTheFirmData)
{
    Ditta(QString());
    EXPECT_TRUE(CompilaIntestazione(*chiave));
    EXPECT_EQ(Intestazione(), (QStringList{"Via Roma 1", "10100 - Torino (TO)", "Telefono 011 123456",
                                          "e-mail: studio@example.org"}));
    // Only INTESTA2 is replaced, so the other lines still hold what the first call filled in. That
    // is why the city line is expected again although this call returns false and writes nothing.
    Ditta(QStringLiteral("Studio Rossi"));
    EXPECT_FALSE(CompilaIntestazione(*chiave));
    EXPECT_EQ(Intestazione()[0], QStringLiteral("Studio Rossi"));
    EXPECT_EQ(Intestazione()[1], QStringLiteral("10100 - Torino (TO)"));
}

TEST_F(Impostazioni, OnlyTheFoldersThatChangedAreWritten)
{
    os::Settings::setMachineWritable(true);
    // Storing a value also creates the machine key, which must exist for folders to be written:
    // the test after this one shows that without it nothing is stored.
    ASSERT_TRUE(ChiaveMacchina().setValue(QStringLiteral("DataPath"), percorso("doc")));
    os::ProgramSettings s = os::programSettings();
    s.PlanimetriePath = QStringLiteral("/dati/Planimetrie");
    // This changes the settings of the run and not the machine key. The comparison below therefore
    // has to be with the settings in force, as neither StampePath nor PlanimetriePath is stored in
    // the key yet.
    os::setProgramSettings(s);
    const QString stampe = percorso("stampe"), nuovaStampe = percorso("stampe2");

    // As stored: nothing; a folder differing only in letter case is another folder here.
    EXPECT_EQ(ScriviCartelleCambiate({percorso("doc"), stampe, QStringLiteral("/dati/Planimetrie")}, true), QStringList());
    // The folder passed for StampePath equals the one in force, so the key does not receive it
    // even though it holds no such value.
    EXPECT_FALSE(ChiaveMacchina().contains(QStringLiteral("StampePath")));
    // The list returned names the values written, in the order data, prints, plans. The data
    // folder is unchanged and missing from it; the plans folder changed by one letter, "P" to "p",
    // and is in it.
    EXPECT_EQ(ScriviCartelleCambiate({percorso("doc"), nuovaStampe, QStringLiteral("/dati/planimetrie")}, true),
              (QStringList{"StampePath", "PlanimetriePath"}));
    EXPECT_EQ(ChiaveMacchina().value(QStringLiteral("StampePath"), {}), nuovaStampe);
    EXPECT_EQ(ChiaveMacchina().value(QStringLiteral("PlanimetriePath"), {}), QStringLiteral("/dati/planimetrie"));
    EXPECT_EQ(ChiaveMacchina().value(QStringLiteral("DataPath"), {}), percorso("doc"));
    EXPECT_EQ(os::programSettings().StampePath, nuovaStampe);

    // Without the rights nothing is written, not even to this run's settings.
    EXPECT_EQ(ScriviCartelleCambiate({percorso("temp"), stampe, QString()}, false), QStringList());
    // The refused call asked for another data folder. The run keeps the old one, so that the
    // settings in force and the stored ones do not drift apart.
    EXPECT_EQ(os::programSettings().DataPath, percorso("doc"));
}

TEST_F(Impostazioni, AMissingMachineKeyTakesNoFolder)
{
    // The rights are granted here and in the call below, which leaves the missing key as the one
    // reason for the empty result.
    os::Settings::setMachineWritable(true);
    ASSERT_FALSE(ChiaveMacchina().exists());
    EXPECT_EQ(ScriviCartelleCambiate({percorso("temp"), percorso("stampe"), QString()}, true), QStringList());
    EXPECT_EQ(os::programSettings().DataPath, percorso("doc"));
}

TEST_F(Impostazioni, AWordProcessorChangedWithoutRightsLastsForTheRunOnly)
{
    // The stored value is put in place before the rights are taken away, so that "0" can later be
    // told apart from a value that was never written.
    ASSERT_TRUE(ChiaveMacchina().setValue(QStringLiteral("TipoWP"), QStringLiteral("0")));
    os::Settings::setMachineWritable(false);
    // The result tells whether the choice was stored, not whether it was applied: it is false
    // here, yet the run already uses word processor 2. This differs from the folders, which
    // without the rights do not change even for the run.
    EXPECT_FALSE(ApplicaTipoWP(2, false));
    EXPECT_EQ(os::programSettings().TipoWP, 2);
    EXPECT_EQ(ChiaveMacchina().value(QStringLiteral("TipoWP"), {}), QStringLiteral("0"));

    os::Settings::setMachineWritable(true);
    EXPECT_TRUE(ApplicaTipoWP(3, true));
    EXPECT_EQ(ChiaveMacchina().value(QStringLiteral("TipoWP"), {}), QStringLiteral("3"));
    EXPECT_FALSE(ApplicaTipoWP(3, true));  // unchanged: nothing written
}

// --- the settings window ---

TEST_F(Impostazioni, TheWindowFillsTheLetterheadAndWritesAtItsClose)
{
    // INTESTA2 is left empty on purpose: the window is expected to fill the letterhead as it
    // opens, which the city line in INTESTA3 shows below.
    Ditta(QString());
    os::Settings::setMachineWritable(true);
    ASSERT_TRUE(ChiaveMacchina().setValue(QStringLiteral("DataPath"), percorso("doc")));
    TImpostazioniForm f;
    // Stands in for the folder dialog, which would wait for a user. Whatever folder it is asked to
    // start from, it answers with the same one.
    f.ScegliCartella = [this](QWidget *, const QString &) { return percorso("temp"); };
    f.show();
    EXPECT_EQ(f.Campo(QStringLiteral("INTESTA3"))->text(), QStringLiteral("10100 - Torino (TO)"));
    EXPECT_EQ(f.EditDATAPATH->text(), percorso("doc"));
    EXPECT_TRUE(f.EditDATAPATH->isReadOnly());
    DigitaCampo(f.Campo(QStringLiteral("TECNICONOME")), QStringLiteral("Ing. Anna Bianchi"));
    f.ComboFREQUENZA->setCurrentIndex(0);  // "Mai"
    f.BrowseClick(f.EditDATAPATH);
    EXPECT_EQ(f.EditDATAPATH->text(), percorso("temp"));
    f.ComboWP->setCurrentIndex(2);
    // The button leads to the writing of what changed: the data folder and the word processor go
    // to the machine key, the technician's name and the update frequency to their tables. The
    // prints folder was not touched and must not appear in the key.
    f.ButtonCHIUDIClick();
    EXPECT_TRUE(f.cartellaDatiCambiata);
    EXPECT_EQ(ChiaveMacchina().value(QStringLiteral("DataPath"), {}), percorso("temp"));
    EXPECT_EQ(ChiaveMacchina().value(QStringLiteral("TipoWP"), {}), QStringLiteral("2"));
    EXPECT_FALSE(ChiaveMacchina().contains(QStringLiteral("StampePath")));
    chiave->refresh();
    EXPECT_EQ(chiave->field(QStringLiteral("TECNICONOME")).asString(), QStringLiteral("Ing. Anna Bianchi"));
    db::Table aggiornamento(db::Database::openFolder(percorso("archivi")), QStringLiteral("AUTOUPDATE"));
    aggiornamento.open();
    EXPECT_EQ(aggiornamento.field(QStringLiteral("FREQUENZA")).asInteger(), 0);
    EXPECT_TRUE(messaggi.messages().empty());
}

TEST_F(Impostazioni, TheExportsPageNamesTheMissingSettingsAndStoresThem)
{
    os::Settings::setMachineWritable(true);
    ASSERT_TRUE(ChiaveMacchina().setValue(QStringLiteral("DataPath"), percorso("doc")));
    TImpostazioniForm f;
    f.show();
    // Reads the label anew at each call, so the same expression checks the list before and after
    // the fields are typed in.
    const auto mancanti = [&f] { return f.LabelMANCANTI->text(); };
    for (const char *voce : {"NumeroCertificatoSoftware:", "DataCertificatoSoftware:", "NamespaceXMLSACE:", "SaCeLookups2016.xml"})
        EXPECT_TRUE(mancanti().contains(QLatin1String(voce))) << voce;
    EXPECT_FALSE(mancanti().contains(QStringLiteral("NamespaceXMLPiemonte:")));  // it has the Region's published value

    // a date that is none: nothing is stored, the window stays open on its page
    f.EditNUMEROCERTIFICATO->setText(QStringLiteral("CTI-123"));
    // The date has the right form but no such day exists. The certificate number typed before it
    // is valid and yet must not be stored either: one wrong value holds back the whole page.
    f.EditDATACERTIFICATO->setText(QStringLiteral("31/02/2015"));
    f.ButtonCHIUDIClick();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts()[0].contains(QStringLiteral("non sono state salvate")));
    EXPECT_FALSE(ChiaveMacchina().contains(QStringLiteral("NumeroCertificatoSoftware")));
    EXPECT_TRUE(os::programSettings().NumeroCertificatoSoftware.isEmpty());

    // The window was not closed by the refusal, so the number typed before is still in its field
    // and just the date needs correcting.
    f.EditDATACERTIFICATO->setText(QStringLiteral("01/02/2015"));
    f.EditNAMESPACESACE->setText(QStringLiteral("http://example.invalid/sace"));
    EXPECT_FALSE(mancanti().contains(QStringLiteral("NumeroCertificatoSoftware:")));  // the list follows the typing
    EXPECT_TRUE(mancanti().contains(QStringLiteral("SaCeLookups2016.xml")));  // a file, not a value to type
    f.ButtonCHIUDIClick();
    EXPECT_FALSE(f.isVisible());
    // stored where the next start reads them, and in force for this run
    const os::ProgramSettings letti = os::readProgramSettings();
    EXPECT_EQ(letti.NumeroCertificatoSoftware, QStringLiteral("CTI-123"));
    EXPECT_EQ(letti.DataCertificatoSoftware, QDate(2015, 2, 1));
    EXPECT_EQ(letti.NamespaceXMLSACE, QStringLiteral("http://example.invalid/sace"));
    EXPECT_FALSE(ChiaveMacchina().contains(QStringLiteral("NamespaceXMLPiemonte")));  // unchanged: not written
    EXPECT_EQ(os::programSettings().NumeroCertificatoSoftware, QStringLiteral("CTI-123"));
    // Piedmont has nothing missing with the number, the date and its preset namespace.
    // Emilia-Romagna also uses the namespace typed above and is left with one entry, the file,
    // which no field of this page can supply.
    EXPECT_TRUE(ImpostazioniMancantiRegistro(RegistroRegionale::Piemonte).isEmpty());
    EXPECT_EQ(ImpostazioniMancantiRegistro(RegistroRegionale::EmiliaRomagna).size(), 1);  // the code lists' file
}

TEST_F(Impostazioni, WithoutRightsTheFoldersCannotBeBrowsed)
{
    os::Settings::setMachineWritable(false);
    TImpostazioniForm f;
    bool sfogliato = false;
    // The comma expression notes that the dialog was asked for and still returns a folder. The
    // flag staying false shows that the refusal comes before the dialog, not after a choice.
    f.ScegliCartella = [&](QWidget *, const QString &) { return sfogliato = true, percorso("temp"); };
    f.show();
    f.BrowseClick(f.EditSTAMPEPATH);
    EXPECT_FALSE(sfogliato);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Per modificare la cartella di salvataggio delle pratiche è "
                                                           "necessario avviare il software come amministratore.")});
    EXPECT_EQ(f.EditSTAMPEPATH->text(), percorso("stampe"));
    EXPECT_TRUE(f.EditNUMEROCERTIFICATO->isReadOnly());
    EXPECT_TRUE(f.LabelMANCANTI->text().contains(QStringLiteral("amministratore")));
    // The word processor can be chosen even without the rights, unlike the folders and the
    // certificate data, which are read-only here.
    f.ComboWP->setCurrentIndex(1);
    f.reject();  // however it closes, the word processor changes for the run
    EXPECT_EQ(os::programSettings().TipoWP, 1);
    EXPECT_FALSE(ChiaveMacchina().contains(QStringLiteral("TipoWP")));
}

// --- the table browser ---

TEST(DatabaseBrowser, TheOpenDialogStartsInTheGivenFolderOrAboveTheSystemTables)
{
    // The cases fix the order of choice. A given folder wins, even one that does not exist;
    // otherwise the path of the system tables is cut after its last slash. "…/sistema" gives its
    // parent, while "…/sistema/" gives itself. If the result does not exist, or the path is empty,
    // the dialog starts at "/".
    QTemporaryDir dir;
    const QString sistema = dir.path() + QStringLiteral("/sistema");
    ASSERT_TRUE(QDir().mkpath(sistema));
    const struct {
        QString cartella, systemPath2015, attesa;
    } casi[] = {
        {QStringLiteral("/lavoro/1"), sistema, QStringLiteral("/lavoro/1")},
        {QString(), sistema, dir.path() + QLatin1Char('/')},
        {QString(), sistema + QLatin1Char('/'), sistema + QLatin1Char('/')},
        {QString(), QStringLiteral("/non/esiste/sistema"), QStringLiteral("/")},
        {QString(), QString(), QStringLiteral("/")},
    };
    for (const auto &c : casi)
        EXPECT_EQ(CartellaInizialeBrowser(c.cartella, c.systemPath2015), c.attesa) << c.systemPath2015.toStdString();
}

// The thousands are separated by a dot, as in Italian, at each group of three digits: 1234567
// becomes 1.234.567. The word "record" stays the same for one and for many.
TEST(DatabaseBrowser, TheCaptionGroupsTheThousands)
{
    EXPECT_EQ(DidascaliaBrowser(QStringLiteral("MATERIALI"), 12345), QStringLiteral("Esplora tabelle del database [MATERIALI - 12.345 record]"));
    EXPECT_EQ(DidascaliaBrowser(QStringLiteral("CHIAVE"), 1), QStringLiteral("Esplora tabelle del database [CHIAVE - 1 record]"));
    EXPECT_EQ(DidascaliaBrowser(QStringLiteral("X"), 1234567), QStringLiteral("Esplora tabelle del database [X - 1.234.567 record]"));
}

TEST_F(ShellTest, TheBrowserOpensTheTablesOfAFolderDatabaseOnly)
{
    TDBBrowserForm f;
    QString cartellaDialogo;
    QString scelta = percorso("archivi") + QStringLiteral("/TABELLE.DB");
    // The lambda holds both variables by reference: it reports the folder the dialog was to start
    // in, and returns whatever `scelta` contains at that moment. The test changes the user's
    // answer by assigning to `scelta` between clicks.
    f.ScegliFile = [&](QWidget *, const QString &cartella) { return cartellaDialogo = cartella, scelta; };
    f.show();
    EXPECT_EQ(f.cartellaIniziale, dir.path() + QLatin1Char('/'));  // above SystemPath2015
    f.ButtonAPRIClick();
    EXPECT_EQ(cartellaDialogo, dir.path() + QLatin1Char('/'));
    ASSERT_TRUE(f.DBISAMTable.active());
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Esplora tabelle del database [")));
    EXPECT_GE(f.ComboTABELLE->findText(QStringLiteral("AUTOUPDATE")), 0);
    ASSERT_TRUE(f.ApriTabella(QStringLiteral("CHIAVE")));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Esplora tabelle del database [CHIAVE - 1 record]"));
    // The grid makes one column for each field of the table, so it has to be rebuilt when another
    // table is opened.
    EXPECT_EQ(f.DBGrid->model()->columnCount(), f.DBISAMTable.fieldCount());

    // A cancel keeps the file chosen before.
    scelta.clear();
    // An empty file name is the dialog's cancel. The table opened before stays active, unlike
    // after a failed opening.
    f.ButtonAPRIClick();
    EXPECT_TRUE(f.DBISAMTable.active());
    // Any other file is refused with a message; so is a table that is not there.
    QFile altro(percorso("doc") + QStringLiteral("/MATERIALI.DAT"));
    // The file is really created, so that it is refused for being another kind of file and not for
    // being absent.
    ASSERT_TRUE(altro.open(QIODevice::WriteOnly));
    altro.close();
    scelta = altro.fileName();
    f.ButtonAPRIClick();
    EXPECT_EQ(messaggi.texts(RecordedMessage::Kind::Error).size(), 1);
    EXPECT_FALSE(f.ApriTabella(QStringLiteral("NESSUNA")));
    // A table that cannot be opened leaves none open: the previous one is closed too, and the
    // caption goes back to its form without name and count.
    EXPECT_FALSE(f.DBISAMTable.active());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Esplora tabelle del database"));
}

// --- the main window's commands ---

TEST_F(ShellTest, TheDatabaseBrowserStartsInTheActiveProjectsFolder)
{
    TMainForm &w = Avvia();
    EXPECT_TRUE(w.CartellaDatabaseBrowser().isEmpty());
    // The handler has to be set before the command is triggered, because the window is modal and
    // the command returns when it closes. Rejecting it inside the handler is what lets the test go
    // on.
    QuandoAppare<TDBBrowserForm>([](TDBBrowserForm &f) {
        EXPECT_EQ(f.cartellaIniziale, QFileInfo(os::programSettings().SystemPath2015).absolutePath() + QLatin1Char('/'));
        f.reject();
    });
    w.Voce(QStringLiteral("btnDatabaseBrowser"))->trigger();
    // With a project open the command has a folder to pass, and the browser starts in that
    // project's work folder instead of above the system tables.
    w.btnApriClick(TMainForm::Origine::Recenti, Esempio());
    ASSERT_NE(w.FinestraAttiva(), nullptr);
    EXPECT_EQ(w.CartellaDatabaseBrowser(), w.FinestraAttiva()->pratica.cArchivioPath);
    QuandoAppare<TDBBrowserForm>([&](TDBBrowserForm &f) {
        EXPECT_EQ(f.cartellaIniziale, w.FinestraAttiva()->pratica.cArchivioPath);
        f.reject();
    });
    w.Voce(QStringLiteral("btnDatabaseBrowser"))->trigger();
}

TEST_F(ShellTest, TheTwoThermalBridgeItemsDifferOnlyInThePersonalFlag)
{
    TMainForm &w = Avvia();
    struct Stato {
        bool personale, sistema, selezione, wizard, progetto;
        // The defaulted comparison covers all five flags, so a difference in any of them fails the
        // test, not just one in the personal flag.
        bool operator==(const Stato &) const = default;
    };
    std::vector<Stato> stati;
    for (const char *voce : {"btnTabellaPontiTermici", "btnPontiTermiciPersonalizzati"}) {
        QuandoAppare<TTabellaPontiTermiciForm>([&](TTabellaPontiTermiciForm &f) {
            stati.push_back({f.lPontePersonale, f.lArchivioSistema, f.lSelezione, f.lWizardPT, f.fPraticaForm != nullptr});
            f.reject();
        });
        w.Voce(QLatin1String(voce))->trigger();
    }
    // Asserted before the items are read: if one of the windows did not appear, the vector would
    // be shorter and the access below out of range.
    ASSERT_EQ(stati.size(), 2u);
    EXPECT_EQ(stati[0], (Stato{false, true, false, false, false}));
    EXPECT_EQ(stati[1], (Stato{true, true, false, false, false}));
}

TEST_F(ShellTest, TheUpdateScheduleRunsAfterTheCommandLineDocument)
{
    db::Table aggiornamento(db::Database::openFolder(percorso("archivi")), QStringLiteral("AUTOUPDATE"));
    aggiornamento.open();
    aggiornamento.edit();
    // The last check was 100 days ago and the interval is 90, so a check is due in both cases
    // below. Whether it runs then depends on the command line alone.
    aggiornamento.field(QStringLiteral("LASTUPDATE")).setDate(QDate::currentDate().addDays(-100));
    aggiornamento.field(QStringLiteral("FREQUENZA")).setInteger(90);
    aggiornamento.post();
    const struct {
        const char *caso;
        QStringList argomenti;
        int verifiche;
    } casi[] = {
        {"a document that cannot be opened", {QStringLiteral("/non/esiste.QVN")}, 0},
        {"no document", {}, 1},
    };
    for (const auto &c : casi) {
        principale = std::make_unique<TMainForm>(c.argomenti);
        int verifiche = 0;
        // Counts the checks in place of the real one, which would go to the network. The empty
        // text is its result.
        principale->VerificaAutomatica = [&] { return ++verifiche, QString(); };
        principale->show();
        // Opening the document and checking for updates depend on this timer and not on show()
        // itself. Counting before it has stopped would find zero in both cases.
        QV_WAIT_TRUE(!principale->TimerOpen()->isActive());
        EXPECT_EQ(verifiche, c.verifiche) << c.caso;
    }
}

TEST_F(ShellTest, TheToolCommandsOpenTheirWindows)
{
    TMainForm &w = Avvia();
    const struct {
        const char *voce, *titolo;
    } casi[] = {
        {"btnImpostazioni", "Impostazioni generali"},
        {"btnInfoSistema", "Informazioni di sistema"},
        {"btnRicercaAggiornamentiInternet", "Auto aggiornamento"},
        {"btnAbout", "Informazioni sul prodotto [Build "},
    };
    for (const auto &c : casi) {
        QString titolo;
        // The title is declared inside the loop and stays empty if no window appears, so a command
        // that does nothing fails the comparison below rather than passing with the title before
        // it.
        QuandoAppare<QDialog>([&](QDialog &d) {
            titolo = d.windowTitle();
            d.reject();
        });
        w.Voce(QLatin1String(c.voce))->trigger();
        // Compared from the start only, because the about box continues its title with the build
        // after the open bracket.
        EXPECT_TRUE(titolo.startsWith(QString::fromUtf8(c.titolo))) << c.voce << ": " << titolo.toStdString();
    }
    EXPECT_TRUE(messaggi.messages().empty());
}

TEST_F(ShellTest, TheSupportCommandsOpenTheirAddressesAndFiles)
{
    TMainForm &w = Avvia();
    QList<QUrl> aperti;
    // Takes the place of the desktop: the address is recorded and the answer true means that it
    // was opened. The starter below does the same for programs, which keeps the two ways of
    // opening apart.
    os::setFileOpener([&](const QUrl &u) { return aperti << u, true; });
    QStringList avviati;
    os::setProgramStarter([&](const QString &p, const QStringList &, const QString &) { return avviati << p, true; });
    // With no tutorial page set, the command says where to set it; with one, it opens.
    messaggi.clear();
    w.Voce(QStringLiteral("btnConsultaFAQ"))->trigger();
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Non è impostata la pagina dei filmati")));
    EXPECT_TRUE(messaggi.texts()[0].contains(QStringLiteral("\"PaginaFilmati\"")));
    EXPECT_TRUE(aperti.isEmpty());
    os::ProgramSettings s = os::programSettings();
    s.PaginaFilmati = QStringLiteral("https://filmati.example/quovara");
    os::setProgramSettings(s);
    w.Voce(QStringLiteral("btnAssistenza"))->trigger();
    w.Voce(QStringLiteral("btnConsultaFAQ"))->trigger();
    ASSERT_EQ(aperti.size(), 2);
    EXPECT_EQ(aperti[0].scheme(), QStringLiteral("mailto"));
    // The mail carries the eight lines of system information, hence seven line breaks, and no text
    // of the user after them.
    EXPECT_EQ(QUrlQuery(aperti[0].query(QUrl::FullyEncoded)).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                  .count(QStringLiteral("\r\n")),
              7);
    EXPECT_EQ(aperti[1], QUrl(QStringLiteral("https://filmati.example/quovara")));
    // an e-mail address set to nothing is named as missing; a desktop that opens nothing is told
    s.EmailAssistenza.clear();
    os::setProgramSettings(s);
    messaggi.clear();
    w.Voce(QStringLiteral("btnAssistenza"))->trigger();
    // From here the desktop refuses to open anything. The message has to contain the address, so
    // that the user can still reach the page by hand; the recording opener is put back right
    // after.
    os::setFileOpener([](const QUrl &) { return false; });
    w.Voce(QStringLiteral("btnConsultaFAQ"))->trigger();
    os::setFileOpener([&](const QUrl &u) { return aperti << u, true; });
    ASSERT_EQ(messaggi.texts().size(), 2);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Non è impostato l'indirizzo e-mail dell'assistenza")));
    EXPECT_TRUE(messaggi.texts()[1].startsWith(QStringLiteral("Impossibile avviare il browser")));
    EXPECT_TRUE(messaggi.texts()[1].contains(QStringLiteral("https://filmati.example/quovara")));

    // Files delivered beside the program: a missing one is named; a present one opens.
    messaggi.clear();
    w.Voce(QStringLiteral("btnAssistenzaRemota"))->trigger();
    w.Voce(QStringLiteral("btnCertificatoCTI"))->trigger();
    ASSERT_EQ(messaggi.texts().size(), 2);
    EXPECT_TRUE(messaggi.texts()[0].contains(QStringLiteral("AssistenzaRemota")));
    EXPECT_TRUE(messaggi.texts()[1].contains(QStringLiteral("CERTIFICATO_CTI.PDF")));
    QFile strumento(percorso("bin") + QStringLiteral("/AssistenzaRemota"));
    ASSERT_TRUE(strumento.open(QIODevice::WriteOnly));
    strumento.close();
    // A file just created has no execute permission, and this one stands for a program. The PDF
    // below needs none, as it is opened and not run.
    strumento.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile logo(percorso("bin") + QStringLiteral("/LOGO_CTI.PDF"));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.close();
    w.Voce(QStringLiteral("btnAssistenzaRemota"))->trigger();
    w.Voce(QStringLiteral("btnLogoCTI"))->trigger();
    // The tool goes through the program starter and the PDF through the file opener, each
    // appearing in its own list.
    EXPECT_EQ(avviati, QStringList{strumento.fileName()});
    ASSERT_EQ(aperti.size(), 3);
    EXPECT_EQ(aperti[2], QUrl::fromLocalFile(logo.fileName()));
    // Still the two messages of the missing files: the present ones add none.
    EXPECT_EQ(messaggi.texts().size(), 2);
    // The functions set above refer to local lists of this test, so they have to be removed before
    // those lists go out of scope.
    os::setFileOpener({});
    os::setProgramStarter({});
}

TEST_F(ShellTest, ABaseTextOpensInTheSiblingEditor)
{
    TMainForm &w = Avvia();
    os::ProgramSettings s = os::programSettings();
    s.TestiPath = percorso("doc");
    os::setProgramSettings(s);
    QFile testo(percorso("doc") + QStringLiteral("/Relazione tecnica.VEL"));
    ASSERT_TRUE(testo.open(QIODevice::WriteOnly));
    testo.close();
    QString cartellaDialogo, scelto = testo.fileName();
    // The dialogs are replaced all together, so the one for opening documents gets an answer as
    // well, an empty name that means cancel.
    DialoghiDocumento d;
    d.apri = [](QWidget *, const QString &) { return QString(); };
    d.testoBase = [&](QWidget *, const QString &cartella) { return cartellaDialogo = cartella, scelto; };
    w.ImpostaDialoghi(d);
    QList<QUrl> aperti;
    os::setFileOpener([&](const QUrl &u) { return aperti << u, true; });
    w.Voce(QStringLiteral("btnModificaTestiBase"))->trigger();
    EXPECT_EQ(cartellaDialogo, percorso("doc"));
    // No editor installed here: the text opens with its associated program.
    EXPECT_EQ(aperti, QList<QUrl>{QUrl::fromLocalFile(testo.fileName())});
    // The base text dialog returns this variable by reference, so clearing it makes the second
    // click a cancel. The list of opened files must stay at one.
    scelto.clear();
    w.Voce(QStringLiteral("btnModificaTestiBase"))->trigger();
    EXPECT_EQ(aperti.size(), 1);
    os::setFileOpener({});
}

TEST_F(ShellTest, TheSystemTablesMenuHoldsTheReferenceBuildingAndShadingTables)
{
    TMainForm &w = Avvia();
    QStringList sottomenu;
    // findChildren searches at any depth, so the test asks that the submenus exist under the tools
    // menu and not at which level they are.
    for (QMenu *m : w.Menu(QStringLiteral("Strumenti"))->findChildren<QMenu *>())
        sottomenu << m->title();
    EXPECT_TRUE(sottomenu.contains(QStringLiteral("Parametri Edificio di Riferimento (DM \"requisiti minimi\", Appendice A)")));
    EXPECT_TRUE(sottomenu.contains(
        QStringLiteral("Trasmittanza massima per riqualificazione energetica (DM Requisiti Minimi, Appendice B)")));
    for (const char *voce : {"btnAppendiceD2", "btnAppendiceD3"}) {
        QString titolo;
        QuandoAppare<QDialog>([&](QDialog &d) {
            titolo = d.windowTitle();
            d.reject();
        });
        w.Voce(QLatin1String(voce))->trigger();
        EXPECT_FALSE(titolo.isEmpty()) << voce;
    }
    EXPECT_TRUE(messaggi.messages().empty());
}

TEST_F(ShellTest, TheSystemInformationWindowListsTheRows)
{
    TInfoSistemaForm f;
    f.show();
    ASSERT_EQ(f.ListViewINFO->topLevelItemCount(), 12);
    EXPECT_EQ(f.ListViewINFO->topLevelItem(0)->text(0), QStringLiteral("Sistema operativo"));
    // The expected text is the one the window itself read, because the machine running the test is
    // not known beforehand. For the same reason the memory is checked just for its unit.
    EXPECT_EQ(f.ListViewINFO->topLevelItem(0)->text(1), f.cOSVersion);
    EXPECT_TRUE(f.ListViewINFO->topLevelItem(4)->text(1).endsWith(QStringLiteral(" Mb.")));
    EXPECT_TRUE(f.ListViewINFO->isHeaderHidden());
}

TEST_F(ShellTest, TheAboutBoxLinksOpenThroughTheDesktop)
{
    TAboutForm f;
    f.show();
    EXPECT_EQ(f.LabelTITOLO->text(), QStringLiteral("Quovara Certificazione Energetica"));
    EXPECT_TRUE(f.LabelVERSIONE->text().contains(QStringLiteral("8.01s")));
    QList<QUrl> aperti;
    bool risposta = true;
    // The answer is held by reference: setting `risposta` to false later makes the same opener
    // fail, without installing another.
    os::setFileOpener([&](const QUrl &u) { return aperti << u, risposta; });
    f.Label7Click(f.Label7b);
    f.Label8Click();
    ASSERT_EQ(aperti.size(), 2);
    EXPECT_EQ(aperti[0], QUrl(QStringLiteral("mailto:assistenza@velmora.it")));
    EXPECT_EQ(aperti[1].scheme(), QStringLiteral("https"));
    risposta = false;
    f.Label7Click(f.Label7);
    f.Label8Click();
    // Exactly two messages, one for each failed click, which also shows that the two successful
    // clicks before them gave none.
    EXPECT_EQ(messaggi.texts(), (QStringList{"Impossibile avviare il gestore e-mail.", "Impossibile avviare il browser."}));
    os::setFileOpener({});
}

// The guides the build renders beside the program: the Help menu opens them, and their text and
// bookmarks cover what a certifier looks for.
TEST_F(ShellTest, TheBuiltGuidesOpenFromTheHelpMenuAndCoverTheirChapters)
{
    const QString guide = qEnvironmentVariable("QV_CARTELLA_GUIDE");
    ASSERT_FALSE(guide.isEmpty()) << "QV_CARTELLA_GUIDE names no folder";
    os::ProgramSettings s = os::programSettings();
    // The guides are looked for in the program's folder, so BinPath is pointed to the built ones
    // before the main window starts.
    s.BinPath = guide;
    os::setProgramSettings(s);
    TMainForm &w = Avvia();
    QStringList aperti;
    os::setFileOpener([&](const QUrl &u) { return aperti << u.toLocalFile(), true; });
    for (const char *voce : {"btnManuale", "btnHelp", "BtnGuida192"})
        w.Voce(QLatin1String(voce))->trigger();
    os::setFileOpener({});
    const QString manuale = guide + QStringLiteral("/MANUALE.PDF");
    const QString normativa = guide + QStringLiteral("/GUIDA192.PDF");
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(QLatin1Char(' ')).toStdString();
    // Three commands but two files: the manual and the help items open the same guide, and
    // BtnGuida192 opens the one on the regulations.
    EXPECT_EQ(aperti, (QStringList{manuale, manuale, normativa}));

    EXPECT_EQ(PdfInfoField(manuale, QStringLiteral("Title")), QStringLiteral("Quovara Certificazione Energetica - Guida all'uso"));
    // 595 × 842 points is the A4 sheet. The first 15 characters end at the open bracket, which
    // leaves out the paper's name that follows it.
    EXPECT_EQ(PdfInfoField(manuale, QStringLiteral("Page size")).left(15), QStringLiteral("595 x 842 pts ("));
    // Line breaks and repeated spaces become single spaces, so that a title or phrase broken over
    // two printed lines is still found.
    const QString testo = PdfText(manuale).simplified();
    for (const char *capitolo : {"Dal nuovo progetto all'APE", "Dati climatici", "L'attestato di prestazione energetica",
                                 "I file XML e i file regionali", "Gli archivi", "QuovaraCAD: dalla planimetria al progetto",
                                 "Cosa non contengono gli archivi forniti e come completarli", "EtaGn_EdRef",
                                 "Sincronizza pratica", "Esporta XML", "SACE", "UNI 10349"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(capitolo))) << capitolo;
    EXPECT_FALSE(testo.contains(QStringLiteral("Windows")));
    // one bookmark per chapter, each on the page that prints its title
    const std::vector<SegnalibroPdf> capitoli = LeggiSegnalibriPdf(manuale);
    ASSERT_GE(capitoli.size(), 7u);
    // The page each bookmark points to is read by itself, so a bookmark that leads to a wrong page
    // fails. The first 20 characters of the title are enough to recognise it.
    for (const SegnalibroPdf &c : capitoli)
        EXPECT_TRUE(PdfText(manuale, c.pagina).simplified().contains(c.titolo.left(20))) << c.titolo.toStdString();

    const QString atti = PdfText(normativa).simplified();
    for (const char *atto : {"D.Lgs. 19 agosto 2005, n. 192", "D.Lgs. 29 dicembre 2006, n. 311", "D.P.R. 2 aprile 2009, n. 59",
                             "26 giugno 2015", "D.Lgs. 3 marzo 2011, n. 28", "D.M. 11 marzo 2008", "UNI/TS 11300"})
        EXPECT_TRUE(atti.contains(QString::fromUtf8(atto))) << atto;
}

} // namespace
