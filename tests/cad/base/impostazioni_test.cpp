/*
 * Checks how the CAD settings are read from an INI file, how object snap codes map to sets of
 * modes, and how folders and preferences go through the registry. The INI cases write a text to a
 * temporary file and read it back as settings. The registry cases share a fixture that points
 * os::Settings at a temporary folder and collects the messages in risposte_; there the CAD key has
 * to be filled before LeggiRegistroCAD can succeed.
 */
#include "cad/base/impostazioni_cad.h"
#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/base/modi_osnap.h"
#include "cad/base/registro_cad.h"
#include "platform/db/database.h"
#include "platform/os/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// The settings are returned by value because the temporary folder, with its CAD.INI, is removed
// when the function ends.
cad::ImpostazioniCAD leggi(const QByteArray &contenuto, const QString &tipi = QStringLiteral("/tipi/"))
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("CAD.INI"));
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
    // Closing flushes the buffered text, so the reader below finds the whole file.
    f.close();
    return cad::LeggiImpostazioniCAD(cad::IniFile(percorso), tipi);
}

TEST(ImpostazioniCAD, MissingFileGivesEveryDefault)
{
    const cad::ImpostazioniCAD i = cad::LeggiImpostazioniCAD(cad::IniFile(QStringLiteral("/non/esiste/CAD.INI")),
                                                             QStringLiteral("/tipi/"));
    EXPECT_FALSE(i.DivisionBy0);
    EXPECT_DOUBLE_EQ(i.ScalaPunto, -1);
    EXPECT_EQ(i.TipoPunto, 1);
    EXPECT_EQ(i.FileTipiLinea, QStringLiteral("/tipi/LINEE.LIN"));
    EXPECT_EQ(i.FileTratteggi, QStringLiteral("/tipi/TRATTI.PAT"));
    EXPECT_EQ(i.FileFonte, QStringLiteral("/tipi/TXT.FNT"));
    EXPECT_EQ(i.LimiteTipoLinea, 50000);
    EXPECT_DOUBLE_EQ(i.PrecisioneCerchio, 100);
    EXPECT_EQ(i.DecimaliAngoli, 3);
    EXPECT_DOUBLE_EQ(i.Angoli.Fattore, 1);
    EXPECT_EQ(i.DecimaliCoordinate, 4);
    // Built from the number of decimals: 4 gives "%.4f" for each coordinate, and Precisione=2
    // gives "%.2f" in the cases below.
    EXPECT_EQ(i.FormatoCoordinate, QStringLiteral("%.4f , %.4f"));
    EXPECT_EQ(i.AsseNordPrima, 0);
    EXPECT_DOUBLE_EQ(i.QuotaDefault, 0);
    EXPECT_EQ(i.LimiteTratteggio, 1000);
    EXPECT_EQ(i.AutosaveIntervallo, 1);
    EXPECT_DOUBLE_EQ(i.IncrementoZoom, 2);
    EXPECT_EQ(i.ColorePuntoControllo, 16711680);
    EXPECT_TRUE(i.DisegnaPuntoTesti);
    EXPECT_EQ(i.Rigenera, 1);
    EXPECT_EQ(i.PolyPrecis, 4);
    EXPECT_DOUBLE_EQ(i.PolyArrotond, 0.5);
    EXPECT_FALSE(i.Ucs.Attivo);
    EXPECT_DOUBLE_EQ(i.Ucs.xScala, 1);
    EXPECT_DOUBLE_EQ(i.Ucs.zScala, 1);
}

TEST(ImpostazioniCAD, SectionsReadAsWritten)
{
    struct Caso {
        const char *ini;
        std::function<void(const cad::ImpostazioniCAD &)> verifica;
    };
    // Each text holds just the sections under test, and each check looks at the values those
    // sections give or leave at their default.
    const std::vector<Caso> casi = {
        {"[COORDINATE]\r\nPrecisione=2\r\nTipo=1\r\n",
         [](const cad::ImpostazioniCAD &i) {
             EXPECT_EQ(i.DecimaliCoordinate, 2);
             EXPECT_EQ(i.FormatoCoordinate, QStringLiteral("%.2f , %.2f"));
             EXPECT_EQ(i.AsseNordPrima, 1);
         }},
        {"[UNITAMISURA]\r\nFormatoAngoli=0\r\nDirezioneAngoli=1\r\nSensoAngoli=1\r\n",
         [](const cad::ImpostazioniCAD &i) {
             // Fattore turns an angle in the chosen unit into radians: π/200 for format 0, π/180
             // for format 2, and 1 when the file is missing. Here 100 × π/200 = π/2.
             EXPECT_DOUBLE_EQ(i.Angoli.Fattore * 100, std::numbers::pi / 2);  // 100 gon: a right angle
             EXPECT_EQ(i.Angoli.DirezioneZero, 1);
             EXPECT_EQ(i.Angoli.Senso, 1);
         }},
        {"[UNITAMISURA]\r\nFormatoAngoli=2\r\n",
         [](const cad::ImpostazioniCAD &i) { EXPECT_DOUBLE_EQ(i.Angoli.Fattore, std::numbers::pi / 180); }},
        {"[UCS]\r\nAttivata=1\r\nRotazione=30\r\nxOrigine=10\r\nyOrigine=20\r\n",
         [](const cad::ImpostazioniCAD &i) {
             EXPECT_TRUE(i.Ucs.Attivo);
             EXPECT_DOUBLE_EQ(i.Ucs.Rotazione, 30);
             EXPECT_DOUBLE_EQ(i.Ucs.yOrigine, 20);
             EXPECT_DOUBLE_EQ(i.Ucs.xScala, 1);  // no scales: 1
             EXPECT_DOUBLE_EQ(i.Ucs.yScala, 1);
         }},
        {"[TIPOLINEA]\r\nNome=   \r\nScala=0,5\r\n[QUOTA]\r\nDefault=2.75\r\n[ENVIROMENT]\r\nDivisionBy0=1\r\n",
         [](const cad::ImpostazioniCAD &i) {
             // A key that is present but blank gives an empty name; a missing key gives LINEE.LIN
             // in the folder passed in.
             EXPECT_TRUE(i.FileTipiLinea.isEmpty());
             EXPECT_DOUBLE_EQ(i.ScalaTipoLinea, 1);  // not a number with "."
             EXPECT_DOUBLE_EQ(i.QuotaDefault, 2.75);
             EXPECT_TRUE(i.DivisionBy0);
         }},
        {"[SFONDO]\r\nColore=0xFFFFFF\r\n[VARIE]\r\nRigenera=2\r\n[BOZZA]\r\nAttivata=1\r\n[GRIGLIA]\r\nPasso=0.5\r\n",
         [](const cad::ImpostazioniCAD &i) {
             // The 0x prefix is accepted, so the text is read as hexadecimal: 16777215.
             EXPECT_EQ(i.ColoreSfondo, 0xFFFFFF);
             EXPECT_EQ(i.Rigenera, 2);
             EXPECT_TRUE(i.Bozza);
             EXPECT_DOUBLE_EQ(i.Griglia.Passo, 0.5);
             EXPECT_FALSE(i.Griglia.Attivata);
         }},
        // The limits of one drawing step come back within bounds, whatever the file says.
        {"[TIPOLINEA]\r\nLimite=2000000000\r\n[TRATTEGGIO]\r\nLimite=-5\r\n[CERCHIO]\r\nPrecisione=150\r\n"
         "[ARROTONDAPOLY]\r\nPolyPrecis=40\r\n",
         [](const cad::ImpostazioniCAD &i) {
             // Values outside the range move to its nearest end instead of going back to the
             // default: 2000000000 becomes 1000000 and not 50000, and -5 becomes 1 and not 1000.
             EXPECT_EQ(i.LimiteTipoLinea, 1000000);
             EXPECT_EQ(i.LimiteTratteggio, 1);
             EXPECT_DOUBLE_EQ(i.PrecisioneCerchio, 100);
             EXPECT_EQ(i.PolyPrecis, 9);
         }},
        {"[TIPOLINEA]\r\nLimite=0\r\n[TRATTEGGIO]\r\nLimite=900000\r\n[CERCHIO]\r\nPrecisione=-3\r\n"
         "[ARROTONDAPOLY]\r\nPolyPrecis=-1\r\n",
         [](const cad::ImpostazioniCAD &i) {
             // Zero and negative values rise to 1. The two limits have different ceilings: 900000
             // would fit LimiteTipoLinea, but LimiteTratteggio stops at 100000.
             EXPECT_EQ(i.LimiteTipoLinea, 1);
             EXPECT_EQ(i.LimiteTratteggio, 100000);
             EXPECT_DOUBLE_EQ(i.PrecisioneCerchio, 1);
             EXPECT_EQ(i.PolyPrecis, 1);
         }},
    };
    for (const Caso &c : casi) {
        // The checks run inside lambdas shared by one loop, so the trace adds the INI text to a
        // failure and shows which case it was.
        SCOPED_TRACE(c.ini);
        c.verifica(leggi(c.ini));
    }
}

TEST(ModiOsnap, PresetCodes)
{
    using namespace cad::osnap;
    EXPECT_EQ(cad::ModiDaCodiceSnap(11), Nodi | Fine | Intersezione);
    EXPECT_EQ(cad::ModiDaCodiceSnap(7), Vicino);
    // Codes outside 0 to 11 give an empty set of modes.
    EXPECT_EQ(cad::ModiDaCodiceSnap(12), 0);
    EXPECT_EQ(cad::ModiDaCodiceSnap(-1), 0);
    // Each preset code must survive the trip to modes and back, otherwise a saved preference would
    // come back as another preset.
    for (int codice = 0; codice <= 11; ++codice)
        EXPECT_EQ(cad::CodiceSnapSalvato(cad::ModiDaCodiceSnap(codice)), codice);
    // Saving can lose modes: this pair becomes 7, which reads back as Vicino alone.
    EXPECT_EQ(cad::CodiceSnapSalvato(Fine | Vicino), 7);
    // A mode without a code gives an empty optional, so callers have to test the result before
    // using it.
    EXPECT_FALSE(cad::CodiceSnapSalvato(Tangente).has_value());
}

// The folder and the write permission of os::Settings are static state, shared by the whole
// process. SetUp replaces both for one test and TearDown withdraws them, so nothing leaks into the
// tests that follow.
class RegistroTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        os::Settings::setFolder(dir_.filePath(QStringLiteral("registro")));
        os::Settings::setMachineWritable(true);
    }
    void TearDown() override
    {
        os::Settings::setFolder({});
        os::Settings::setMachineWritable(std::nullopt);
    }
    // Fills the machine part with mixed forms on purpose: BinPath and TmpPath lack the final
    // slash, TipiPath has it, SupportPath is left out, and the number and the boolean are stored
    // as text.
    void chiaveCAD()
    {
        os::Settings cad(os::SettingsRoot::Machine, QLatin1String(cad::kChiaveRegistroCAD));
        cad.setValue(QStringLiteral("BinPath"), dir_.filePath(QStringLiteral("bin")));
        cad.setValue(QStringLiteral("TipiPath"), dir_.filePath(QStringLiteral("tipi/")));
        cad.setValue(QStringLiteral("TmpPath"), dir_.filePath(QStringLiteral("tmp")));
        cad.setValue(QStringLiteral("DDLargImg"), QStringLiteral("640"));
        cad.setValue(QStringLiteral("DDTriangoliImg"), QStringLiteral("true"));
    }
    QTemporaryDir dir_;
    // Declared before uso_, which is initialised from it: members are built in order of
    // declaration and destroyed in reverse.
    cad::RisposteRegistrate risposte_;
    cad::UsaMessaggi uso_{risposte_};
};

TEST_F(RegistroTest, MissingKeyShowsTheErrorAndReadsNothing)
{
    cad::CartelleCAD c;
    EXPECT_FALSE(cad::LeggiRegistroCAD(c));
    ASSERT_EQ(risposte_.mostrati.size(), 1u);
    EXPECT_EQ(risposte_.mostrati[0].testo, QStringLiteral("Chiavi di registro CAD mancanti!"));
    EXPECT_EQ(risposte_.mostrati[0].tipo, cad::TipoMessaggio::Errore);
}

TEST_F(RegistroTest, FoldersAndPreferences)
{
    chiaveCAD();
    cad::CartelleCAD c;
    ASSERT_TRUE(cad::LeggiRegistroCAD(c));
    // The missing slash is added here, while the one TipiPath already has is not doubled.
    EXPECT_EQ(c.BinPath, dir_.filePath(QStringLiteral("bin/")));
    EXPECT_EQ(c.TipiPath, dir_.filePath(QStringLiteral("tipi/")));
    EXPECT_TRUE(c.SupportPath.isEmpty());  // missing value
    // Derived from TmpPath by adding "Files/"; reading the registry also creates the folder, as
    // the next check shows.
    EXPECT_EQ(c.FileOneTMPDir, dir_.filePath(QStringLiteral("tmp/Files/")));
    EXPECT_TRUE(QDir(c.FileOneTMPDir).exists());
    EXPECT_EQ(c.DDLargImg, 640);
    EXPECT_TRUE(c.DDTriangoliImg);
    // No snap preference has been saved, and -1 says so; 0 is a valid preset code.
    EXPECT_EQ(c.SavedOsnap, -1);
    EXPECT_TRUE(c.SystemPath2015.isEmpty());
}

TEST_F(RegistroTest, ArchiveRootNeedsTheArchives)
{
    chiaveCAD();
    const QString radice = dir_.filePath(QStringLiteral("archivi"));
    os::Settings(os::SettingsRoot::Machine, QLatin1String(cad::kChiaveRegistroProgramma))
        .setValue(QStringLiteral("SystemPath2015"), radice + QLatin1Char('/'));
    cad::CartelleCAD c;
    ASSERT_TRUE(cad::LeggiRegistroCAD(c));
    EXPECT_TRUE(c.SystemPath2015.isEmpty());  // neither ARCHIVI nor ARCHIVI2015 holds STRUTTUREV

    // One STRUTTUREV table under ARCHIVI2015 is enough for the root to be accepted, with no
    // ARCHIVI folder beside it.
    db::Database::openFolder(radice + QStringLiteral("/ARCHIVI2015"), db::Database::Mode::Create)
        ->createTable(QStringLiteral("STRUTTUREV"), {db::fString(QStringLiteral("CODICE"), 20)});
    ASSERT_TRUE(cad::LeggiRegistroCAD(c));
    // The registry value ends with a slash, but the root comes back without it, unlike BinPath and
    // TipiPath.
    EXPECT_EQ(c.SystemPath2015, radice);
}

TEST_F(RegistroTest, PreferencesOfUsersWithoutRightsGoToTheUserPart)
{
    chiaveCAD();
    // Has to come after chiaveCAD, which writes to the machine part.
    os::Settings::setMachineWritable(false);
    cad::CartelleCAD c;
    ASSERT_TRUE(cad::LeggiRegistroCAD(c));
    c.DDLargImg = 800;
    c.DDTriangoliImg = false;
    cad::SalvaPreferenzeRegistro(c, cad::osnap::Nodi | cad::osnap::Fine);
    // Falling back to the user part is silent: the lack of rights is not reported as an error.
    EXPECT_TRUE(risposte_.mostrati.empty());

    os::Settings utente(os::SettingsRoot::User, QLatin1String(cad::kChiaveRegistroCAD));
    EXPECT_EQ(utente.value(QStringLiteral("DDTriangoliImg")), QStringLiteral("False"));
    EXPECT_EQ(utente.value(QStringLiteral("SavedOsnap")), QStringLiteral("10"));
    os::Settings macchina(os::SettingsRoot::Machine, QLatin1String(cad::kChiaveRegistroCAD));
    EXPECT_EQ(macchina.value(QStringLiteral("DDLargImg")), QStringLiteral("640"));  // untouched

    // A new object, so the values checked below can only come from the registry and not from what
    // was set in c.
    cad::CartelleCAD riletto;
    ASSERT_TRUE(cad::LeggiRegistroCAD(riletto));  // folders read all the same, preferences from the user part
    EXPECT_EQ(riletto.BinPath, c.BinPath);
    EXPECT_EQ(riletto.DDLargImg, 800);
    EXPECT_FALSE(riletto.DDTriangoliImg);
    EXPECT_EQ(riletto.SavedOsnap, 10);
}

}  // namespace
