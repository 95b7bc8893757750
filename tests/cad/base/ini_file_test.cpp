/*
 * Checks the INI reader and writer over a full round trip. A text goes to a temporary CAD.INI, an
 * IniFile reads it, changes stay in memory until save writes them, and a second IniFile reads the
 * result. Section and key names are matched without regard to case, and text is stored as
 * Windows-1252, whose conversion has a test of its own at the end.
 */
#include "cad/base/ini_file.h"
#include "cad/base/windows1252.h"
#include "support/disco_pieno.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    // Uses EXPECT because the ASSERT macros need a function that returns void. The QFile
    // destructor closes and flushes the file, so it is complete by the time the caller gets the
    // path.
    QString scrivi(const QByteArray &contenuto)
    {
        const QString percorso = dir_.filePath(QStringLiteral("CAD.INI"));
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        return percorso;
    }
    QByteArray leggi(const QString &percorso)
    {
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QTemporaryDir dir_;
};

// A setting changed on a full or read-only disk: the file stays as it was, the message says why.
TEST_F(IniFileTest, AFullOrReadOnlyDiskKeepsTheFileAsItWas)
{
    for (const auto guasto : {DiscoPieno::Guasto::Pieno, DiscoPieno::Guasto::SolaLettura}) {
        DiscoPieno disco(guasto);
        disco.prepara(QStringLiteral("CAD.INI"), "[GRIGLIA]\r\nPasso=1\r\n");
        cad::IniFile ini(disco.file(QStringLiteral("CAD.INI")));
        ini.writeFloat(QStringLiteral("GRIGLIA"), QStringLiteral("Passo"), 0.5);
        // The fault begins after the file has been loaded and changed, so save is the call that
        // meets it.
        disco.guasta();
        QString errore;
        EXPECT_FALSE(ini.save(&errore));
        // Only the start of the message is compared: the path and the expected reason are fixed,
        // whatever follows is left open.
        EXPECT_TRUE(errore.startsWith(QStringLiteral("Impossibile scrivere il file \"%1\": %2")
                                          .arg(disco.file(QStringLiteral("CAD.INI")), disco.motivoAtteso())))
            << errore.toStdString();
        disco.controllaInvariato();
    }
}

TEST_F(IniFileTest, ReadsAsTheWindowsProfileRoutines)
{
    // "\xA7" is "§" in Windows-1252.
    const QString percorso = scrivi("; commento\r\n"
                                    "[Coordinate]\r\n"
                                    "  Precisione = 2  \r\n"
                                    "Formato=\"  %.2f  \"\r\n"
                                    "precisione=9\r\n"
                                    "[COMPATIBILITA]\n"
                                    "C0=COMP0\xA7" "1\xA7" "2\n"
                                    "_ACAD2000=AutoCAD 2000\xA7\"C:\\Acad\\\xA7" "acad.exe\"\xA7" "8\n"
                                    "Citato='uno'\n"
                                    "[coordinate]\n"
                                    "Tipo=1\n");
    // The literals above are split after \xA7 because a hex escape takes in every hex digit that
    // follows: "\xA71" would be one escape, not "§" and "1".
    cad::IniFile ini(percorso);
    EXPECT_TRUE(ini.sectionExists(QStringLiteral("COORDINATE")));
    EXPECT_EQ(ini.readInteger(QStringLiteral("COORDINATE"), QStringLiteral("PRECISIONE"), 4), 2);  // first key wins
    // The enclosing quotes are dropped and the blanks inside them kept, whereas the unquoted "= 2
    // " above loses its blanks.
    EXPECT_EQ(ini.readString(QStringLiteral("coordinate"), QStringLiteral("Formato")), QStringLiteral("  %.2f  "));
    EXPECT_FALSE(ini.keyExists(QStringLiteral("COORDINATE"), QStringLiteral("Tipo")));  // first section wins
    EXPECT_EQ(ini.readString(QStringLiteral("Compatibilita"), QStringLiteral("C0")), QStringLiteral("COMP0§1§2"));
    // These quotes stay because they do not enclose the whole value.
    EXPECT_EQ(ini.readString(QStringLiteral("COMPATIBILITA"), QStringLiteral("_ACAD2000")),
              QStringLiteral("AutoCAD 2000§\"C:\\Acad\\§acad.exe\"§8"));
    EXPECT_EQ(ini.readString(QStringLiteral("COMPATIBILITA"), QStringLiteral("Citato")), QStringLiteral("uno"));
    EXPECT_EQ(ini.readString(QStringLiteral("MANCA"), QStringLiteral("X"), QStringLiteral("def")), QStringLiteral("def"));
}

TEST_F(IniFileTest, TypedReadsFallBackToTheDefault)
{
    const QString percorso = scrivi("[S]\r\nHex=0x10\r\nDec=-7\r\nTesto=abc\r\nVero=2\r\nReale=1.5\r\nVirgola=1,5\r\n");
    cad::IniFile ini(percorso);
    const QString s = QStringLiteral("S");
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("Hex"), 0), 16);
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("Dec"), 0), -7);
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("Testo"), 5), 5);
    // Any number other than zero would be expected to count as true, as 2 does here; "abc" is no
    // number and gives the default.
    EXPECT_TRUE(ini.readBool(s, QStringLiteral("Vero"), false));
    EXPECT_TRUE(ini.readBool(s, QStringLiteral("Testo"), true));
    EXPECT_DOUBLE_EQ(ini.readFloat(s, QStringLiteral("Reale"), 0), 1.5);
    // The comma makes the whole text invalid: the result is the default 9, not the 1 before the
    // comma.
    EXPECT_DOUBLE_EQ(ini.readFloat(s, QStringLiteral("Virgola"), 9), 9);
}

TEST_F(IniFileTest, WritesKeepValuesCommentsAndOrder)
{
    const QString percorso = scrivi("; intestazione\r\n[A]\r\nUno=1\r\n; nota\r\nDue=2\r\n\r\n[B]\r\nX=1\r\n");
    cad::IniFile ini(percorso);
    // Blanks at the ends and quotes around a whole value are stripped on reading, so the writer
    // has to protect such values for them to come back unchanged.
    const QStringList valori = {QStringLiteral("  spazi  "), QStringLiteral("\"tra virgolette\""),
                                QStringLiteral("'singole'"), QStringLiteral("Prova§\"C:\\\"§8"), QString()};
    for (int i = 0; i < valori.size(); ++i)
        ASSERT_TRUE(ini.writeString(QStringLiteral("A"), QStringLiteral("V%1").arg(i), valori[i]));
    // Matches the existing [A] and Uno despite the case: the value changes in place and the file
    // keeps its own spelling, "Uno=10".
    ASSERT_TRUE(ini.writeInteger(QStringLiteral("a"), QStringLiteral("UNO"), 10));
    ASSERT_TRUE(ini.writeBool(QStringLiteral("Nuova"), QStringLiteral("Attivata"), true));
    ASSERT_TRUE(ini.save());

    cad::IniFile riletto(percorso);
    for (int i = 0; i < valori.size(); ++i)
        EXPECT_EQ(riletto.readString(QStringLiteral("A"), QStringLiteral("V%1").arg(i)), valori[i]) << i;
    EXPECT_EQ(riletto.readString(QStringLiteral("A"), QStringLiteral("Uno")), QStringLiteral("10"));
    EXPECT_EQ(riletto.readString(QStringLiteral("NUOVA"), QStringLiteral("attivata")), QStringLiteral("1"));

    const QByteArray testo = leggi(percorso);
    // A new key goes right after the last key of its section, so V0 follows Due.
    EXPECT_TRUE(testo.startsWith("; intestazione\r\n[A]\r\nUno=10\r\n; nota\r\nDue=2\r\nV0=\"  spazi  \"\r\n"));
    EXPECT_TRUE(testo.contains("V3=Prova\xA7\"C:\\\"\xA7" "8\r\n"));
    // The blank line that closed section A still stands before [B], after the added keys, and a
    // new section goes to the end of the file.
    EXPECT_TRUE(testo.contains("\r\n\r\n[B]\r\nX=1\r\n[Nuova]\r\nAttivata=1\r\n"));
    EXPECT_FALSE(testo.contains("\n\n"));  // CR LF throughout
}

TEST_F(IniFileTest, KeyListsAndDeletion)
{
    cad::IniFile ini(scrivi("[Keys]\r\nTot=2\r\nk2=b\r\nK1=a\r\nK10=c\r\nk1=dup\r\n"));
    const QString s = QStringLiteral("KEYS");
    // File order, with a repeated key listed once in its first spelling: K1, not the later k1.
    EXPECT_EQ(ini.keys(s), (QStringList{QStringLiteral("Tot"), QStringLiteral("k2"), QStringLiteral("K1"),
                                        QStringLiteral("K10")}));
    // Sorted as text without regard to case, not by number, so K10 comes before k2.
    EXPECT_EQ(ini.sortedKeys(s), (QStringList{QStringLiteral("K1"), QStringLiteral("K10"), QStringLiteral("k2"),
                                              QStringLiteral("Tot")}));
    EXPECT_TRUE(ini.deleteKey(s, QStringLiteral("k1")));
    EXPECT_FALSE(ini.keyExists(s, QStringLiteral("K1")));  // duplicates go too: none shows through
    EXPECT_FALSE(ini.deleteKey(s, QStringLiteral("K1")));
    EXPECT_TRUE(ini.eraseSection(QStringLiteral("keys")));
    EXPECT_FALSE(ini.sectionExists(s));
}

TEST_F(IniFileTest, RefusesWhatAnIniFileCannotHold)
{
    cad::IniFile ini;
    // Refused in turn: a line break in the value, "=" in the key, characters that Windows-1252
    // lacks, and "]" in the section name.
    EXPECT_FALSE(ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("due\nrighe")));
    EXPECT_FALSE(ini.writeString(QStringLiteral("S"), QStringLiteral("a=b"), QStringLiteral("x")));
    EXPECT_FALSE(ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("日本")));
    EXPECT_FALSE(ini.writeString(QStringLiteral("S]"), QStringLiteral("K"), QStringLiteral("x")));
    // A refused write leaves nothing behind, not even an empty section.
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("S")));
    EXPECT_FALSE(ini.save());  // no file named
}

TEST(Windows1252, EveryByteReadsAndWritesBack)
{
    // All 256 values are covered, including the five that Windows-1252 leaves undefined, such as
    // 0x81: they too must come back as the same byte.
    QByteArray tutti;
    for (int b = 0; b < 256; ++b)
        tutti.append(char(b));
    bool completo = false;
    EXPECT_EQ(cad::aWindows1252(cad::daWindows1252(tutti), &completo), tutti);
    EXPECT_TRUE(completo);
    EXPECT_EQ(cad::daWindows1252("\x80\xA7\xE8"), QStringLiteral("€§è"));
    // "€" becomes the single byte 0x80, while "ł" has no place in the code page and becomes "?".
    // The flag was left true by the first conversion, so the false below comes from this call.
    EXPECT_EQ(cad::aWindows1252(u"a€ł", &completo), QByteArray("a\x80?"));
    EXPECT_FALSE(completo);
}

}  // namespace
