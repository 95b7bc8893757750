/*
 * Checks raster pictures lying under a plan, from the geometry of a turned box to the painted
 * pixels. The offsets, insertion modes and pixel operations are compared with formulas and tables
 * worked out here, while loading and rotation run on small pictures saved in a temporary folder.
 * The drawing test joins the parts: a callback hooks the picture list into the regeneration, ahead
 * of the entities, so that lines end up on top. Rotation works from the picture's original size,
 * which it records on its first run, so repeated calls do not build on one another's result.
 */
#include "cad/draw/canvas_qt.h"
#include "cad/draw/rigenerazione.h"
#include "cad/properties/immagini_raster.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// A picture of one colour saved in the folder.
QString figura(const QTemporaryDir &d, const QString &nome, QSize dimensione, QColor colore)
{
    QImage img(dimensione, QImage::Format_RGB32);
    img.fill(colore);
    const QString file = d.path() + QLatin1Char('/') + nome;
    // An EXPECT, since a fatal assertion cannot be used in a function that returns a value; a
    // failed save is reported here and not just as a failed load later.
    EXPECT_TRUE(img.save(file));
    return file;
}

// The lower-left corner of the box of the rectangle spanned by W (sin e, -cos e) and
// H (cos e, sin e), from its four corners.
std::pair<double, double> angoloMinimo(double e, double H, double W)
{
    // (ax, ay) and (bx, by) are the two sides leaving the origin, and their sum is the opposite
    // corner. The origin is a corner too, hence the 0.0 in the minimum. With e = 3π/2, W = 5 and H
    // = 3 the sides are (-5, 0) and (0, -3), so the result is (-5, -3).
    const double ax = W * std::sin(e), ay = -W * std::cos(e), bx = H * std::cos(e), by = H * std::sin(e);
    return {std::min({0.0, ax, bx, ax + bx}), std::min({0.0, ay, by, ay + by})};
}

}  // namespace

TEST(ImmaginiRaster, RotatedBoxOffsetsAreTheLowerLeftCornerOfTheTurnedRectangle)
{
    const double H = 3, W = 5;
    // One angle inside each quadrant plus the quarter turns. Zero is missing on purpose of the
    // formula: it would give (0, -5) there, while the function answers (0, 0). A full 2π does
    // follow the formula and gives (0, -5).
    for (double e : {pi / 6, pi / 2, 2 * pi / 3, pi, 5 * pi / 4, 3 * pi / 2, 7 * pi / 4, 2 * pi}) {
        double dE = 0, dN = 0;
        cad::OrigineIngombroRuotato(e, H, W, dE, dN);
        const auto [attesoE, attesoN] = angoloMinimo(e, H, W);
        EXPECT_NEAR(dE, attesoE, 1e-12) << e;
        EXPECT_NEAR(dN, attesoN, 1e-12) << e;
    }
    // Starting from 1 shows that the outputs are overwritten, not added to.
    double dE = 1, dN = 1;
    cad::OrigineIngombroRuotato(3 * pi / 2, H, W, dE, dN);
    EXPECT_NEAR(dE, -W, 1e-12);
    EXPECT_NEAR(dN, -H, 1e-12);
    // Unturned, the picture lies at its origin; an angle outside 0 to 2π moves nothing.
    cad::OrigineIngombroRuotato(0, H, W, dE, dN);
    EXPECT_EQ(dE, 0);
    EXPECT_EQ(dN, 0);
    cad::OrigineIngombroRuotato(-1, H, W, dE, dN);
    EXPECT_EQ(dE, 0);
    EXPECT_EQ(dN, 0);
}

TEST(ImmaginiRaster, InsertionModesAndTheirRasterOperations)
{
    const QStringList &voci = cad::VociInserimento();
    // Two entries are numbered 9, so from index 10 on the number in the text is one less than the
    // index: entry 16 reads "15". ModoCopiaInserimento takes the index, not the number shown.
    ASSERT_EQ(voci.size(), 17);
    EXPECT_EQ(voci[9], QStringLiteral("9 - Somma invertita 2"));
    EXPECT_EQ(voci[10], QStringLiteral("9 - Invertita 5"));
    EXPECT_EQ(voci[16], QStringLiteral("15 - Bianco"));
    using M = cad::ModoCopia;
    struct Caso {
        int inserim, sfondo;
        M atteso;
    };
    // The background decides for modes 0 and 1, which are tried with black and with white. The
    // last two rows, 17 and -1, lie outside the 17 entries and fall back to Xor.
    const Caso casi[] = {
        {0, 0, M::Copia},           {0, 0xFFFFFF, M::And}, {1, 0, M::CopiaInvertita}, {1, 0xFFFFFF, M::Xor},
        {2, 0, M::And},             {3, 0, M::Nero},       {4, 0, M::InvertiDestinazione}, {5, 0, M::Copia},
        {6, 0, M::NonSorgenteOr},   {7, 0, M::CopiaInvertita}, {8, 0, M::NonSorgenteNonDest}, {9, 0, M::Bianco},
        {10, 0, M::InvertiDestinazione}, {11, 0, M::Bianco}, {12, 0xFFFFFF, M::Copia}, {13, 0, M::SorgenteNonDest},
        {14, 0, M::Xor},            {15, 0, M::Or},        {16, 0, M::Bianco},        {17, 0, M::Xor},
        {-1, 0, M::Xor},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(cad::ModoCopiaInserimento(c.inserim, c.sfondo), c.atteso) << c.inserim << " " << c.sfondo;
}

TEST(ImmaginiRaster, CanvasCombinesThePicturePixelByPixel)
{
    using M = cad::ModoCopia;
    // The two colours differ in each channel, so the operations give distinct results: And is
    // 0x302040 and Xor is 0xC3C69C. The 0xFFFFFF masks drop the top byte, which the complement
    // would otherwise set.
    const QRgb s = 0x00F0A050, d = 0x003366CC;
    struct Caso {
        M modo;
        QRgb atteso;
    };
    const Caso casi[] = {{M::Copia, s},           {M::CopiaInvertita, ~s & 0xFFFFFF}, {M::And, s & d}, {M::Or, s | d},
                         {M::Xor, s ^ d},         {M::Nero, 0},                       {M::Bianco, 0xFFFFFF},
                         {M::InvertiDestinazione, ~d & 0xFFFFFF}, {M::NonSorgenteOr, (~s | d) & 0xFFFFFF},
                         {M::NonSorgenteNonDest, ~(s | d) & 0xFFFFFF}, {M::SorgenteNonDest, s & ~d & 0xFFFFFF}};
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(QColor(QRgb(s)));
    for (const Caso &c : casi) {
        QImage tela(6, 6, QImage::Format_RGB32);
        tela.fill(QColor(QRgb(d)));
        {
            // The canvas lives in a block of its own and is destroyed before the pixels of tela
            // are read.
            cad::CanvasQt canvas(tela);
            // The 2 by 2 picture is stretched to 4 by 4 and covers pixels 1 to 4 on both axes: (2,
            // 3) is inside, while 0 and 5 stay untouched.
            canvas.Figura(picture, QRect(1, 1, 4, 4), c.modo);
        }
        EXPECT_EQ(tela.pixel(2, 3) & 0xFFFFFF, c.atteso) << int(c.modo);
        EXPECT_EQ(tela.pixel(0, 0) & 0xFFFFFF, d) << "outside the rectangle";
        EXPECT_EQ(tela.pixel(5, 5) & 0xFFFFFF, d) << "outside the rectangle";
    }
}

TEST(ImmaginiRaster, NewImageDefaultsAndPcxRefused)
{
    QTemporaryDir d;
    cad::ImmaginiRaster imm;
    QString errore;
    const QString file = figura(d, QStringLiteral("pianta.png"), {8, 4}, Qt::white);
    // The first picture answers 0, its place in the list; a refusal answers -1, with the reason in
    // errore.
    ASSERT_EQ(cad::AggiungiImmagineRaster(imm, file, errore), 0) << errore.toStdString();
    const cad::InfoImmagini &i = imm.Lista[0];
    EXPECT_EQ(i.NomeFile, file);
    EXPECT_EQ(i.Inserim, 2);
    EXPECT_EQ(i.ColoreSfondo, 1);
    EXPECT_EQ(i.Bordo, 0);
    EXPECT_EQ(i.MoltEst, 1);
    EXPECT_EQ(i.MoltNord, 1);
    // The original size stays 0 after loading; RuotaImmagini fills it in.
    EXPECT_EQ(i.DimOrigPX, 0);
    EXPECT_EQ(i.MultiImg.size(), QSize(8, 4));
    EXPECT_EQ(i.LPCalibraPar[2].NomeP, QStringLiteral("P3"));

    const QString pcx = d.path() + QStringLiteral("/scansione.PCX");
    // The file is created, though empty, so the refusal is about the kind and not a missing file.
    // The capital extension checks that case does not matter.
    QFile(pcx).open(QIODevice::WriteOnly);
    EXPECT_EQ(cad::AggiungiImmagineRaster(imm, pcx, errore), -1);
    EXPECT_TRUE(errore.contains(QStringLiteral("PCX non è supportato"))) << errore.toStdString();
    EXPECT_EQ(cad::AggiungiImmagineRaster(imm, d.path() + QStringLiteral("/manca.png"), errore), -1);
    EXPECT_FALSE(errore.isEmpty());
    // Neither refusal has left an entry behind.
    EXPECT_EQ(imm.Lista.size(), 1u);
}

TEST(ImmaginiRaster, PictureIsDrawnUnderThePlanWithTheLargerFactor)
{
    cad::ContestoDisegno ctx;
    ctx.Vista.ScalaVista = 1;
    ctx.Vista.AltezzaCanvas = 60;
    ctx.Vista.LarghezzaCanvas = 80;
    cad::ImmaginiRaster imm;
    cad::InfoImmagini i;
    i.NomeFile = QStringLiteral("foto.png");
    i.MultiImg = QImage(10, 5, QImage::Format_RGB32);
    i.MultiImg.fill(QColor(0x20, 0x80, 0xE0));
    i.OrigEst = 3, i.OrigNord = 4;
    i.MoltEst = 2, i.MoltNord = 1;  // the larger, 2, on both axes: 20 by 10 metres
    imm.Lista.push_back(i);
    // The top lies at north 4 + 10 = 14; counted up from the last row, 59, that is row 45. The
    // picture covers columns 3 to 22 and rows 45 to 54.
    const QRect r = cad::RettangoloImmagine(ctx.Vista, imm.Lista[0]);
    EXPECT_EQ(r, QRect(QPoint(3, 45), QSize(20, 10)));

    // A line over the picture: the picture first, the line on top.
    ctx.ListaLayer.push_back({QStringLiteral("0"), 0xFFFFFF, 0, 0});
    auto linea = std::make_unique<cad::InfoEntita>();
    linea->Entita = QChar(cad::entita::Linea);
    linea->Colore = 0x0000FF;
    linea->Est1 = 0, linea->Nord1 = 10, linea->Est2 = 40, linea->Nord2 = 10;
    ctx.ListaEntita.push_back(std::move(linea));
    cad::StatoRigenerazione rigenerazione;
    rigenerazione.Modo = cad::rigenerazione::Diretta;
    // The list is captured by reference, so the changes made to the picture further down show at
    // the next disegna().
    rigenerazione.Sotto = [&imm](cad::Bersaglio &b) { cad::DisegnaImmaginiRaster(b, imm); };
    const auto disegna = [&] {
        QImage tela(80, 60, QImage::Format_RGB32);
        cad::CanvasQt canvas(tela);
        cad::Bersaglio b{ctx, &canvas, &rigenerazione};
        cad::RigeneraDisegno(b, true);
        return tela;
    };
    QImage tela = disegna();
    // White fill, then "source AND": the picture's own colour inside, the black background outside.
    EXPECT_EQ(QColor(tela.pixel(10, 52)), QColor(0x20, 0x80, 0xE0));
    // Column 22 is the last one inside the picture, and 24 is already clear of its edge.
    EXPECT_EQ(QColor(tela.pixel(22, 47)), QColor(0x20, 0x80, 0xE0));
    EXPECT_EQ(QColor(tela.pixel(24, 52)), QColor(Qt::black));
    EXPECT_EQ(QColor(tela.pixel(2, 52)), QColor(Qt::black));
    // North 10 falls on the border between two rows, so either is accepted.
    EXPECT_TRUE(QColor(tela.pixel(10, 49)) == QColor(Qt::red) || QColor(tela.pixel(10, 50)) == QColor(Qt::red))
        << "the line lies over the picture";
    // Frozen, the picture is neither filled nor drawn.
    imm.Lista[0].Congelato = true;
    tela = disegna();
    EXPECT_EQ(QColor(tela.pixel(10, 52)), QColor(Qt::black));
    // A frame of two dotted rectangles outside the picture, black on the white fill's edge.
    imm.Lista[0].Congelato = false;
    imm.Lista[0].Bordo = 2;
    // Mode 12 copies the picture as it is, and the background turns white below, so black pixels
    // beside the picture can come just from the frame.
    imm.Lista[0].Inserim = 12;
    ctx.Impostazioni.ColoreSfondo = 0xFFFFFF;
    tela = disegna();
    // Counts over ten rows because the frame is dotted: a single pixel could fall in a gap. The
    // picture starts at column 3, so column 2 is 1 pixel outside and column 0 is 3.
    const auto neri = [&tela](int x) {
        int n = 0;
        for (int y = 46; y <= 55; ++y)
            n += QColor(tela.pixel(x, y)) == QColor(Qt::black);
        return n;
    };
    EXPECT_GT(neri(2), 0) << "the frame 1 pixel outside";
    EXPECT_EQ(neri(1), 0);
    EXPECT_GT(neri(0), 0) << "the frame 3 pixels outside";
}

TEST(ImmaginiRaster, RotationSizesToTheFactorsTurnsAndWritesOnlyAPictureBesideThePlan)
{
    QTemporaryDir d;
    cad::ImmaginiRaster imm;
    QString errore;
    const QString file = figura(d, QStringLiteral("scansione.png"), {40, 20}, Qt::white);
    ASSERT_EQ(cad::AggiungiImmagineRaster(imm, file, errore), 0);
    cad::InfoImmagini &i = imm.Lista[0];
    i.MoltEst = 1, i.MoltNord = 2;  // east over north 1/2: the width halves
    // 40 × 1/2 gives a width of 20 with the height kept at 20. The empty path means that no file
    // is written.
    cad::RuotaImmagini(imm, QString());
    EXPECT_EQ(i.DimOrigPX, 40);
    EXPECT_EQ(i.DimOrigPY, 20);
    EXPECT_EQ(i.MultiImg.size(), QSize(20, 20));
    // Equal factors bring back the full 40 by 20, which the quarter turn makes 20 by 40. Starting
    // from the 20 by 20 result above, the size would not have changed.
    i.MoltEst = i.MoltNord = 1;
    i.AngRot = pi / 2;
    const QString pianta = d.path() + QStringLiteral("/12.png");
    cad::RuotaImmagini(imm, pianta);
    EXPECT_EQ(i.MultiImg.size(), QSize(20, 40));
    EXPECT_EQ(QImage(pianta).size(), QSize(20, 40));
    // A name beside the plan that is no picture is never written.
    const QString altro = d.path() + QStringLiteral("/12.dxf");
    cad::RuotaImmagini(imm, altro);
    EXPECT_FALSE(QFile::exists(altro));
    // A frozen picture is left as it is.
    i.Congelato = true;
    // An angle of 0 would bring the size back to 40 by 20, so finding 20 by 40 again proves that
    // the frozen picture was skipped.
    i.AngRot = 0;
    cad::RuotaImmagini(imm, QString());
    EXPECT_EQ(i.MultiImg.size(), QSize(20, 40));
}
