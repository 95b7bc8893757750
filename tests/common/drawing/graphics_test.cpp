/*
 * Checks the drawing helpers pixel by pixel: rounding to tiles, bevelled frames, antialiased
 * lines, rotation, resolution and pictures kept in table fields. The first four tests paint on
 * images of their own; the last two work on the pattern rows that DisegnoTest fills, red, blue and
 * one without picture.
 */
#include "common/drawing/graphics.h"
#include "drawing_fixture.h"

#include <QTemporaryDir>

namespace {

TEST(Grafica, ArrotondaA16GivesWholeTiles)
{
    // The nearest multiple of 16, with halves going up: 200 is 12.5 tiles and becomes 13, that is
    // 208; 8 becomes 16 while 7 falls to 0.
    const std::pair<double, int> casi[] = {{191, 192}, {200, 208}, {7, 0}, {8, 16}, {192, 192}, {0, 0}};
    for (const auto &[n, atteso] : casi)
        EXPECT_EQ(ArrotondaA16(n), atteso) << n;
}

TEST(Grafica, BevelledFrameGreyBelowAndRightSilverAboveAndLeft)
{
    QImage i(120, 60, QImage::Format_RGB32);
    i.fill(Qt::white);
    DisegnaCornice3D(i, 10, 5, 109, 54);
    const QColor grigio(128, 128, 128), argento(192, 192, 192);
    // Each side is two lines with one pixel between them, the inner one two pixels further in: 54
    // and 52 below, 5 and 7 above. The scans run through the middle, where they cross just the two
    // opposite sides.
    EXPECT_EQ(Righe(i, 60, grigio), (std::set<int>{52, 54}));
    EXPECT_EQ(Righe(i, 60, argento), (std::set<int>{5, 7}));
    EXPECT_EQ(Colonne(i, 30, grigio), (std::set<int>{107, 109}));
    EXPECT_EQ(Colonne(i, 30, argento), (std::set<int>{10, 12}));
}

TEST(Grafica, AntialiasedLineSplitsItsIntensity)
{
    QImage i(20, 20, QImage::Format_RGB32);
    i.fill(Qt::white);
    DisegnaLineaAntialias(i, Qt::black, 2, 5, 15, 5);  // on a pixel row: full intensity
    EXPECT_EQ(i.pixelColor(8, 5), QColor(Qt::black));
    EXPECT_EQ(i.pixelColor(8, 6), QColor(Qt::white));
    EXPECT_EQ(i.pixelColor(2, 5), QColor(128, 128, 128)) << "an end covers half its pixel";
    DisegnaLineaAntialias(i, Qt::black, 2, 10.5, 15, 10.5);  // between two rows: half each
    EXPECT_EQ(i.pixelColor(8, 10), QColor(128, 128, 128));
    EXPECT_EQ(i.pixelColor(8, 11), QColor(128, 128, 128));
    DisegnaLineaAntialias(i, Qt::red, 17, 1, 17, 18);  // steep: columns and rows swap roles
    EXPECT_EQ(i.pixelColor(17, 9), QColor(Qt::red));
    EXPECT_EQ(i.pixelColor(18, 9), QColor(Qt::white));
}

TEST(Grafica, RotationKeepsOrGrowsTheSize)
{
    QImage i(40, 20, QImage::Format_RGB32);
    i.fill(Qt::black);
    // The copy shares its pixels until one of the two is changed, so turning `tenuta` leaves `i`
    // at 40 x 20 for the second half of the test.
    QImage tenuta = i;
    RuotaBitmap(tenuta, 90, false, Qt::white);
    EXPECT_EQ(tenuta.size(), QSize(40, 20));
    // Turned about the centre, the black bar is 20 pixels wide and covers x from 10 to about 30,
    // so x 2 is left bare.
    EXPECT_EQ(tenuta.pixelColor(2, 10), QColor(Qt::white)) << "uncovered: background";
    RuotaBitmap(i, 90, true, Qt::white);
    EXPECT_EQ(i.size(), QSize(20, 40));
    EXPECT_EQ(i.pixelColor(10, 20), QColor(Qt::black));
}

TEST_F(DisegnoTest, ResolutionAndSizeInMillimetres)
{
    QImage i(960, 10, QImage::Format_RGB32);
    i.fill(Qt::white);
    i.setDotsPerMeterX(3780);
    // 3780 dots per metre are 96.012 per inch, read as 96. The width uses the rounded figure: 960
    // / 96 * 25.4 is exactly 254.
    EXPECT_EQ(RisoluzioneImmagine(i), 96);
    EXPECT_DOUBLE_EQ(LarghezzaImmagineMm(i), 254.0);

    // A bitmap whose file header holds no resolution reads as 72 dpi.
    QByteArray bmp;
    QBuffer b(&bmp);
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(i.save(&b, "BMP"));
    // In a BMP file the two 32-bit values start at byte 38: 14 bytes of file header and 24 of the
    // info header come before them.
    bmp.replace(38, 8, QByteArray(8, '\0'));  // pixels per metre, x and y
    pattern->edit();
    pattern->field(QStringLiteral("PATTERN")).setBytes(bmp);
    pattern->post();
    QImage letta;
    ASSERT_TRUE(CopiaImmagineInBitmap(pattern->field(QStringLiteral("PATTERN")), letta));
    EXPECT_EQ(RisoluzioneImmagine(letta), 72);
    EXPECT_NEAR(LarghezzaImmagineMm(letta), 960 / 72.0 * 25.4, 1e-9);
}

TEST_F(DisegnoTest, PictureFilesInPictureFields)
{
    QTemporaryDir cartella;
    QImage verde(8, 8, QImage::Format_RGB32);
    verde.fill(Qt::green);
    const QString bmp = cartella.filePath(QStringLiteral("verde.bmp")), txt = cartella.filePath(QStringLiteral("nota.txt"));
    ASSERT_TRUE(verde.save(bmp, "BMP"));

    // The last row is the one without picture, so the field starts out null and must still be null
    // after the refused file.
    pattern->last();
    db::Field campo = pattern->field(QStringLiteral("PATTERN"));
    EXPECT_FALSE(SalvaFileImmagineInCampo(campo, txt)) << "other kinds store nothing";
    EXPECT_TRUE(campo.isNull());
    ASSERT_TRUE(SalvaFileImmagineInCampo(campo, bmp));
    // The call does its own edit and post, so the caller finds the table back in Browse.
    EXPECT_EQ(pattern->state(), db::State::Browse);
    EXPECT_FALSE(CampoImmagineValido(campo)) << "a bitmap file is stored as JPEG";
    QImage copia;
    // A field that CampoImmagineValido turns down can still be read: the JPEG comes back with its
    // full size.
    ASSERT_TRUE(CopiaImmagineInBitmap(campo, copia));
    EXPECT_EQ(copia.size(), QSize(8, 8));

    pattern->first();
    EXPECT_TRUE(CampoImmagineValido(pattern->field(QStringLiteral("PATTERN"))));
    const QString rotto = cartella.filePath(QStringLiteral("rotto.jpg"));
    QFile f(rotto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("non un jpeg");
    // Closing writes the bytes out before the file is read by its path.
    f.close();
    // A file of an accepted kind whose content cannot be decoded throws, while another kind just
    // returns false.
    EXPECT_THROW(SalvaFileImmagineInCampo(pattern->field(QStringLiteral("PATTERN")), rotto), db::Error);
}

} // namespace
