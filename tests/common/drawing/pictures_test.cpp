/*
 * Checks the sections of walls and floors and the drawing of windows by looking at single pixels.
 * SezioneTest adds one structure with three layers and InfissoTest adds one window; each test
 * changes fields where it needs to, calls Disegna and compares positions. The expected positions
 * come from the scale in pixels per millimetre, plus the margins around the drawing for the
 * sections.
 */
#include "common/drawing/structure_section.h"
#include "common/drawing/window_drawing.h"
#include "drawing_fixture.h"

namespace {

class SezioneTest : public DisegnoTest {
protected:
    void SetUp() override
    {
        DisegnoTest::SetUp();
        // 300 mm: layers of 100, 150 and 50 mm; 20 °C inside, 0 °C outside.
        parete->appendRecord({300.0, 20.0, 0.0, 2300.0, 600.0, 1200.0, 500.0});
        // The floor has the wall's values, so the differences between their pictures come from the
        // table passed in and not from the data.
        solaio->appendRecord({300.0, 20.0, 0.0, 2300.0, 600.0, 1200.0, 500.0});
        // The values of a layer's outer face are those of the next one's inner face: 14 °C closes
        // the first layer and opens the second.
        strati_->appendRecord({1, QStringLiteral("MAT.001"), 100.0, 19.0, 14.0, 2200.0, 1600.0, 1200.0, 900.0});
        strati_->appendRecord({2, QStringLiteral("MAT.002"), 150.0, 14.0, 4.0, 1600.0, 800.0, 900.0, 600.0});
        strati_->appendRecord({3, QStringLiteral("MAT.003"), 50.0, 4.0, 1.0, 800.0, 650.0, 600.0, 500.0});
        // Leaves the table on the middle row, so that a drawing which moves through the layers
        // without going back is noticed.
        strati_->setRecNo(2);
    }
    // Draws at size 240 with the fixture's materials and patterns, the two archives between them
    // left out. The image starts null, and stays so in the test without thickness.
    QImage Disegna(db::Table &struttura, bool pressioni, bool tratteggio, bool linee, bool superiore = false)
    {
        QImage i;
        DisegnaSezioneStruttura(struttura, *strati_, {materiali.get(), nullptr, nullptr, pattern.get()}, i, pressioni,
                                tratteggio, 240, linee, superiore);
        return i;
    }
};

TEST_F(SezioneTest, WallBandsAreAsThickAsTheirLayers)
{
    const QImage i = Disegna(*parete, false, false, false);
    // 300 mm take 192 pixels, that is 0.64 per millimetre: 100, 150 and 50 mm become 64, 96 and
    // 32.
    ASSERT_EQ(i.size(), QSize(192 + 90, 240 + 10)) << "the section with its margins, drawn at (45, 5)";
    // Bands of 64, 96 and 32 pixels, each outlined in black.
    std::set<int> attesi;
    // First and last column of each band. Neighbouring outlines lie side by side, 63 and 64, and
    // do not share a column.
    for (int x : {0, 63, 64, 159, 160, 191})
        attesi.insert(45 + x);
    EXPECT_EQ(Colonne(i, 100, Qt::black), attesi);
    // Thirty pixels into the first band the scan meets just the top and bottom outlines.
    EXPECT_EQ(Righe(i, 45 + 30, Qt::black), (std::set<int>{5, 5 + 239}));
    EXPECT_EQ(strati_->recNo(), 2) << "the layers keep their position";
}

TEST_F(SezioneTest, FloorBandsAreStackedFromTheTop)
{
    const QImage i = Disegna(*solaio, false, false, false);
    // A floor lies on its side: 240 is now the width and 192 the thickness, drawn at (10, 20).
    ASSERT_EQ(i.size(), QSize(240 + 20, 192 + 40));
    std::set<int> attesi;
    for (int y : {0, 63, 64, 159, 160, 191})
        attesi.insert(20 + y);
    EXPECT_EQ(Righe(i, 10 + 120, Qt::black), attesi);
}

TEST_F(SezioneTest, HatchFillsEachBandWithItsOwnPatternOrWhite)
{
    const QImage i = Disegna(*parete, false, true, false);
    // The three points lie inside the bands 0..63, 64..159 and 160..191, away from the outlines.
    EXPECT_EQ(i.pixelColor(45 + 30, 100), QColor(Qt::red));
    EXPECT_EQ(i.pixelColor(45 + 110, 100), QColor(Qt::white)) << "a material without pattern";
    EXPECT_EQ(i.pixelColor(45 + 175, 100), QColor(Qt::blue)) << "the following layer still gets its own";
}

TEST_F(SezioneTest, TemperatureProfileRunsFromInsideToOutside)
{
    // The ends of the line come from the structure's 20 and 0 °C, not from the 19 and 1 °C of the
    // outermost layer faces: y 15 inside and 15 + 210 = 225 outside.
    const QImage i = Disegna(*parete, false, false, true);
    // k = (240 - 30) / 20 = 10.5; y(T) = 15 + trunc((20 - T) * 10.5), then 5 down in the frame.
    EXPECT_EQ(i.pixelColor(45, 5 + 15), QColor(Qt::red)) << "inside value at the top";
    // (20 - 14) * 10.5 = 63 pixels down, at the last column of the first band.
    EXPECT_EQ(i.pixelColor(45 + 63, 5 + 15 + 63), QColor(Qt::red)) << "first layer's outer face, 14 °C";
    EXPECT_EQ(i.pixelColor(45 + 191, 5 + 225), QColor(Qt::red)) << "outside value";
    int scritte = 0;  // the label "T=20,0" left of the tick, from 8 pixels above the line's start
    for (int y = 12; y < 28; ++y)
        for (int x = 0; x < 34; ++x)
            scritte += i.pixelColor(x, y) != QColor(Qt::white);
    // A low count of coloured pixels proves that text is there without depending on the shapes of
    // the font.
    EXPECT_GT(scritte, 10);
}

TEST_F(SezioneTest, PressureLinesRedAndBlue)
{
    const QImage i = Disegna(*parete, true, false, true);
    // With pressures the side margins are 20 pixels each instead of 45, so the section starts at x
    // 20.
    ASSERT_EQ(i.size(), QSize(192 + 40, 240 + 10));
    // Range 500..2300 Pa: the saturation line starts at the top, the partial one below it.
    EXPECT_EQ(i.pixelColor(20, 5 + 15), QColor(Qt::red));
    // 1800 Pa spread over 210 pixels: 1100 Pa below the top value is 128.33, cut to 128, so the
    // blue line starts at y 143 in the section.
    const int yPP = 15 + int((2300.0 - 1200.0) * (210.0 / 1800.0));
    EXPECT_EQ(i.pixelColor(20, 5 + yPP), QColor(Qt::blue));
    // The lowest value of the range lands on the last row of the scale, 15 + 210 = 225.
    const int yFine = 15 + int((2300.0 - 500.0) * (210.0 / 1800.0));
    EXPECT_EQ(i.pixelColor(20 + 191, 5 + yFine), QColor(Qt::blue)) << "it ends at 500 Pa outside";
}

TEST_F(SezioneTest, FloorAboveTheZoneStartsFromTheOutside)
{
    const QImage i = Disegna(*solaio, false, false, true, true);
    // Horizontal axis, higher values to the right: 0 °C at x 15, 20 °C at x 225; top edge outside.
    EXPECT_EQ(i.pixelColor(10 + 15, 20), QColor(Qt::red));
    // x = 15 + T * 10.5, so 20 °C gives 225; row 191 is the bottom edge, on the inside.
    EXPECT_EQ(i.pixelColor(10 + 225, 20 + 191), QColor(Qt::red));
}

TEST_F(SezioneTest, NoThicknessNoPicture)
{
    parete->edit();
    parete->field(QStringLiteral("SPESSORE")).setDouble(0);
    parete->post();
    // Without a thickness there is no scale to draw with: the result is a null image and no
    // exception.
    EXPECT_TRUE(Disegna(*parete, false, false, true).isNull());
}

class InfissoTest : public DisegnoTest {
protected:
    void SetUp() override
    {
        DisegnoTest::SetUp();
        using db::FieldType;
        std::vector<db::FieldDef> campi;
        for (const char *n : {"LARGHEZZAINFISSO", "ALTEZZAINFISSO", "MURETTOALTEZZA", "CASSONETTOALTEZZA",
                              "DIMTELAIOLATERALE", "DIMTELAIOSUPERIORE", "DIMTELAIOINFERIORE", "DIMTELAIOCENTRALE",
                              "NUMEROANTE", "NUMTRAVERSE", "DIMTRAVERSE", "PATTERNVETRO", "PATTERNTELAIO",
                              "DIMTELAIOLATERALEEXT"})
            campi.push_back({QLatin1String(n), FieldType::Float, 0, {}});
        Crea(QStringLiteral("QVNINFISSI"), campi);
        Apri(infisso, "QVNINFISSI");
        // The values follow the field names above: a window 1200 wide and 1500 high, frame parts
        // of 100, no central stile, one sash, no transoms, no patterns, and 40 for the outer side
        // frame.
        infisso->appendRecord({1200.0, 1500.0, 0.0, 0.0, 100.0, 100.0, 100.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 40.0});
    }
    // The patterns are loaded again at each call, and the window is read from its current row, so
    // a change made with Imposta shows in the next picture.
    QImage Disegna(bool esterno = false)
    {
        QImage i;
        DisegnaInfisso(*infisso, i, esterno, 240, CaricaElencoPattern(*pattern));
        return i;
    }
    void Imposta(const char *campo, double v)
    {
        infisso->edit();
        infisso->field(QLatin1String(campo)).setDouble(v);
        infisso->post();
    }
};

TEST_F(InfissoTest, TheLongerSideTakesTheSize)
{
    // 1500 mm take the 240 pixels, that is 0.16 per millimetre, so 1200 mm become 192.
    EXPECT_EQ(Disegna().size(), QSize(192, 240));
    Imposta("LARGHEZZAINFISSO", 1500);
    Imposta("ALTEZZAINFISSO", 1200);
    EXPECT_EQ(Disegna().size(), QSize(240, 192));
}

TEST_F(InfissoTest, OneSashNoTransomsDrawsTwoBevelledFrames)
{
    const QImage i = Disegna();
    // Frame 100 mm = 16 pixels. Sash: 16, 15, 176, 223; the whole window: 0, -1, 191, 239.
    const QColor grigio(128, 128, 128), argento(192, 192, 192);
    // The bevel draws a second line two pixels inside the first: 223 and 221 for the sash, 239 and
    // 237 for the window.
    EXPECT_EQ(Righe(i, 100, grigio), (std::set<int>{221, 223, 237, 239}));
    // The window's outer line falls at y -1, off the picture, so just its inner line at 1 is seen
    // above the sash's 15 and 17.
    EXPECT_EQ(Righe(i, 100, argento), (std::set<int>{1, 15, 17}));
    EXPECT_EQ(Colonne(i, 100, grigio), (std::set<int>{174, 176, 189, 191}));
    EXPECT_EQ(Colonne(i, 100, argento), (std::set<int>{0, 2, 16, 18}));
}

TEST_F(InfissoTest, PartsTakeTheirPatternsAndZeroKeepsTheLast)
{
    Imposta("PATTERNVETRO", 2);  // blue glass
    QImage i = Disegna();
    EXPECT_EQ(i.pixelColor(100, 100), QColor(Qt::blue));
    // The glass is painted before the frame, so a frame without a pattern of its own takes over
    // the blue.
    EXPECT_EQ(i.pixelColor(5, 100), QColor(Qt::blue)) << "the frame's pattern 0 keeps the glass's";
    Imposta("PATTERNTELAIO", 1);
    i = Disegna();
    EXPECT_EQ(i.pixelColor(100, 100), QColor(Qt::blue));
    EXPECT_EQ(i.pixelColor(8, 100), QColor(Qt::red)) << "side stile";
    // The bottom rail takes the last 16 rows, 224 to 239.
    EXPECT_EQ(i.pixelColor(100, 230), QColor(Qt::red)) << "bottom rail";
}

TEST_F(InfissoTest, TwoSashesAndATransom)
{
    Imposta("NUMEROANTE", 2);
    // The record has 0 here, which would leave the stile between the sashes without width.
    Imposta("DIMTELAIOCENTRALE", 100);
    Imposta("NUMTRAVERSE", 1);
    Imposta("DIMTRAVERSE", 50);
    Imposta("PATTERNTELAIO", 1);
    const QImage i = Disegna();
    // Central stile 16 pixels about the middle: x from 88 to 104.
    EXPECT_EQ(i.pixelColor(96, 60), QColor(Qt::red));
    // Transom 8 pixels: C = 240 - 16 - 16 = 208, d1 = 104 - 4 = 100, band 115..123.
    EXPECT_EQ(i.pixelColor(50, 119), QColor(Qt::red));
    // The same column above the transom: x 50 is clear of both the side and the central stile.
    EXPECT_NE(i.pixelColor(50, 60), QColor(Qt::red));
}

TEST_F(InfissoTest, OuterFrameReadsTheSuffixedFields)
{
    const QImage i = Disegna(true);
    // DIMTELAIOLATERALEEXT 40 mm = 6 pixels, rounded to 0 tiles: the sash reaches the edges.
    EXPECT_EQ(Colonne(i, 100, QColor(192, 192, 192)), (std::set<int>{0, 2}));
}

} // namespace
