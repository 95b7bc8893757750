/*
 * Checks the conversions between colour values and DXF colour indexes, and the export presets kept
 * as one line of text each. The colour tests call plain functions on tables of input and expected
 * result. The preset tests parse a line into a structure, write it back, then store presets in an
 * in-memory settings object, whose state builds up from call to call, and finally reload them from
 * disk.
 */
#include "cad/base/ini_file.h"
#include "cad/files/colori_dxf.h"
#include "cad/files/formato_dxf.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ColoriDXF, IndexesAndValuesBothWays)
{
    struct Caso {
        // Red sits in the low byte, so 0x0000FF is red and 0xFF0000 blue; -1 pairs with index 256,
        // by layer.
        std::int64_t colore;
        int indice;
    };
    // The fixed pairs, a hue from its chroma, a grey outside the table.
    for (const Caso &c : {Caso{0x0000FF, 1}, Caso{0xFFFFFF, 7}, Caso{0x000000, 250}, Caso{-1, 256}, Caso{0x400000, 182},
                          Caso{0x404040, 24}, Caso{0x7F7F7F, 8}, Caso{0x00FF00, 3}})
        EXPECT_EQ(cad::IndiceDXFDaColore(c.colore), c.indice) << std::hex << c.colore;
    // Several indexes share a colour, so the way back is not one to one: 1 and 10 both give red,
    // while 0 and 300 fall back to white.
    for (const Caso &c : {Caso{0x0000FF, 1}, Caso{0xFFFFFF, 0}, Caso{0xFFFFFF, 255}, Caso{0x000000, 250}, Caso{0xFF0000, 170},
                          Caso{0x0000FF, 10}, Caso{0x0000DF, 12}, Caso{0xFFFFFF, 300}})
        EXPECT_EQ(cad::ColoreDaIndiceDXF(c.indice), c.colore) << c.indice;
}

TEST(ColoriDXF, NumbersReadAndWritten)
{
    // With false a small number such as 3 is an index but 42 is kept as a value; with true each
    // number is an index, so 65280, beyond the table, gives white.
    EXPECT_EQ(cad::ColoreDaDXF(3, false), 0x00FF00);
    EXPECT_EQ(cad::ColoreDaDXF(42, false), 42);  // a colour value already
    EXPECT_EQ(cad::ColoreDaDXF(65280, true), 0xFFFFFF);
    EXPECT_EQ(cad::ColoreDaDXF(256, true), -1);
    EXPECT_EQ(cad::ColoreDaDXF(256, false), -1);
    EXPECT_EQ(cad::ColoreDaDXF(0, false), 0xFFFFFF);

    const int modi[] = {0, 1, 2, 3, 4, 5, 6};
    // One result per mode for the same red: mode 0 writes the value itself, 1 its index, 4 and 5 a
    // fixed number whatever the colour. A new mode needs both arrays and the loop bound extended.
    const std::int64_t attesi[] = {0x0000FF, 1, 0, cad::kNessunColoreDXF, 16777215, 7, cad::kNessunColoreDXF};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(cad::ColorePerDXF(0x0000FF, modi[i]), attesi[i]) << modi[i];
}

TEST(PresetCompatibilita, LinesFieldsAndDefaults)
{
    const QString sezione = QString::fromUtf8("AutoCAD 2000§2§1§1§0§0§0§1§1§1§5§0§1§0§0");
    const cad::PresetCompatibilita p = cad::PresetDaRiga(sezione);
    EXPECT_EQ(p.Nome, QStringLiteral("AutoCAD 2000"));
    EXPECT_EQ(p.Formato.Layer, 2);
    EXPECT_EQ(p.Formato.Colori, 1);
    EXPECT_EQ(p.Formato.PolilineaTipo, 1);
    EXPECT_EQ(p.Formato.AcadVer, 5);
    EXPECT_EQ(p.Formato.Blocchi, 1);
    // The round trip also covers the order and number of the fields not checked singly above.
    EXPECT_EQ(cad::RigaPreset(p), sezione);

    // Missing or non-numeric fields take the defaults: polylines "Automatico", "Aperte/chiuse".
    const cad::PresetCompatibilita corto = cad::PresetDaRiga(QString::fromUtf8("Corto§1§x"));
    EXPECT_EQ(corto.Formato.Layer, 1);
    EXPECT_EQ(corto.Formato.Fonti, 0);
    EXPECT_EQ(corto.Formato.PolilineaTipo, 2);
    EXPECT_EQ(corto.Formato.PolilineaChiusa, 1);
}

TEST(PresetCompatibilita, StoredInTheSettingsByName)
{
    QTemporaryDir cartella;
    cad::IniFile ini;
    EXPECT_TRUE(cad::NomiPresetCompatibilita(ini).isEmpty());
    EXPECT_EQ(cad::UltimoPresetUsato(ini), 0);
    // An absent preset still gets a name, built from the position asked for.
    EXPECT_EQ(cad::LeggiPresetCompatibilita(ini, 4).Nome, QStringLiteral("COMP4"));

    cad::PresetCompatibilita p{QStringLiteral(" Acad "), cad::FormatoDXF()};
    p.Formato.AcadVer = 4;
    EXPECT_EQ(cad::RegistraPresetCompatibilita(ini, p), 0);
    p.Nome = QStringLiteral("Altro");
    EXPECT_EQ(cad::RegistraPresetCompatibilita(ini, p), 1);
    p.Nome = QStringLiteral("ACAD");  // another letter case: the same preset
    p.Formato.AcadVer = 5;
    // Names match without regard to blanks or case, so this overwrites position 0, spelling
    // included, and the list stays at two.
    EXPECT_EQ(cad::RegistraPresetCompatibilita(ini, p), 0);
    EXPECT_EQ(cad::NomiPresetCompatibilita(ini), (QStringList{QStringLiteral("ACAD"), QStringLiteral("Altro")}));
    EXPECT_EQ(cad::LeggiPresetCompatibilita(ini, 0).Formato.AcadVer, 5);
    EXPECT_EQ(cad::UltimoPresetUsato(ini), 0);

    // Through the file, in Windows-1252.
    const QString file = cartella.path() + QStringLiteral("/CAD.INI");
    // A fresh object reads the file below, so the count comes from disk; without a successful save
    // it would mean nothing.
    ASSERT_TRUE(ini.saveAs(file));
    EXPECT_EQ(cad::NomiPresetCompatibilita(cad::IniFile(file)).size(), 2);
}

}  // namespace
