/*
 * Checks how a building photo is prepared for the certificate: its target size, its re-encoding as
 * JPEG, its Base64 text and the cubic resampling that shrinks it. Test pictures are drawn and
 * encoded in memory, passed through the photo functions and decoded again, so sizes and colours
 * are judged on the final data. The path-based functions work on files in temporary folders, with
 * the shrinking done before the Base64 text is taken. The resampling tests call the filter
 * directly, without JPEG losses, and can therefore use exact or narrow limits.
 */
#include "certificates/xml/writing/errore_esportazione.h"
#include "certificates/xml/certificate/foto_edificio.h"
#include "certificates/xml/certificate/ricampionamento_cubico.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// These references are bound during static initialisation, before a test runs, so ProfiloFormato
// must not rely on objects of other source files that may not be built yet.
const FormatProfile &v3 = ProfiloFormato(FormatoXML::v3);
const FormatProfile &v4 = ProfiloFormato(FormatoXML::v4);
const FormatProfile &v5 = ProfiloFormato(FormatoXML::v5);

QByteArray Codifica(const QImage &img, const char *formato, QImageIOHandler::Transformations rotazione = {})
{
    QByteArray dati;
    QBuffer b(&dati);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, formato);
    // For JPEG, Qt stores the rotation as an orientation note and leaves the pixels as they are,
    // which is what the camera test needs. The default is no rotation.
    w.setTransformation(rotazione);
    EXPECT_TRUE(w.write(img)) << w.errorString().toStdString();
    return dati;
}

// Red grows from 0 at the left to 255 at the right, green likewise from top to bottom, and blue
// stays at 128. The max with 1 avoids a division by zero for a picture one pixel wide or high.
QImage Foto(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 255 / std::max(1, w - 1), y * 255 / std::max(1, h - 1), 128));
    return img;
}

// Returns void because ASSERT_TRUE needs it; a failed open leaves this helper but not the calling
// test. The QFile destructor closes the file, so the data can be read once this returns.
void Scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

} // namespace

TEST(FotoEdificio, DimensioniDiDestinazione)
{
    struct Caso {
        QSize da, v3, v5;
    };
    // Squares are held to 512 a side, which is why 500 x 500 stays although it is higher than 400.
    // Other shapes are fitted into 600 x 400 with their proportions kept: 2000 x 500 becomes 1600
    // x 400 by height, then 600 x 150 by width. Smaller pictures are not enlarged.
    const Caso casi[] = {
        {{1024, 1024}, {512, 512}, {512, 512}},
        {{1000, 1000}, {512, 512}, {512, 512}},
        {{513, 513}, {512, 512}, {512, 512}},
        {{500, 500}, {500, 500}, {500, 500}},
        {{400, 400}, {400, 400}, {400, 400}},
        {{300, 200}, {300, 200}, {300, 200}},
        {{800, 600}, {533, 400}, {533, 400}},
        {{2000, 500}, {600, 150}, {600, 150}},
        {{700, 300}, {600, 257}, {600, 257}},
        {{300, 900}, {133, 400}, {133, 400}},
        {{400, 1000}, {160, 400}, {160, 400}},
        {{1200, 300}, {600, 150}, {600, 150}},
        {{1000, 450}, {600, 270}, {600, 270}},  // 888.9 x 400 first, then the width limit
        {{802, 600}, {535, 400}, {534, 400}},   // 534.67: nearest in format 3, truncated after
        {{900, 700}, {514, 400}, {514, 400}},
        {{5000, 3}, {600, 1}, {600, 1}},        // never below one pixel
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(DimensioneFoto(c.da, v3), c.v3) << c.da.width() << "x" << c.da.height();
        EXPECT_EQ(DimensioneFoto(c.da, v5), c.v5) << c.da.width() << "x" << c.da.height();
        // Format 4 shares the format 5 column; 802 x 600 is the row that tells its truncation
        // (534) from the rounding of format 3 (535).
        EXPECT_EQ(DimensioneFoto(c.da, v4), c.v5) << c.da.width() << "x" << c.da.height();
    }
}

TEST(FotoEdificio, RidottaERicodificataInJPEG)
{
    struct Caso {
        QSize da, a;
        const char *formato;
    };
    // The source encoding varies while the result must be JPEG each time. The last row needs no
    // reduction but still has to come back as a readable JPEG.
    const Caso casi[] = {
        {{800, 600}, {533, 400}, "png"},
        {{1000, 450}, {600, 270}, "jpeg"},
        {{513, 513}, {512, 512}, "bmp"},
        {{300, 200}, {300, 200}, "jpeg"},
    };
    for (const Caso &c : casi) {
        const QByteArray jpeg = RidimensionaFotoJPEG(Codifica(Foto(c.da.width(), c.da.height()), c.formato), v5);
        EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF")) << c.formato;
        QImage letta;
        // Stops the test on unreadable data, since the pixel reads below need a valid image.
        ASSERT_TRUE(letta.loadFromData(jpeg, "JPEG"));
        EXPECT_EQ(letta.size(), c.a) << c.da.width() << "x" << c.da.height();
        // The gradient survives: the left edge dark, the right edge bright in red.
        EXPECT_LT(qRed(letta.pixel(0, letta.height() / 2)), 20);
        // The limits 20 and 235, instead of 0 and 255, leave room for the resampling and for JPEG
        // losses.
        EXPECT_GT(qRed(letta.pixel(letta.width() - 1, letta.height() / 2)), 235);
    }
}

TEST(FotoEdificio, OrientamentoDellaFotocamera)
{
    // Stored 600 x 300 with the note "turn by 90°": the picture is 300 x 600 upright.
    const QByteArray jpeg = Codifica(Foto(600, 300), "jpeg", QImageIOHandler::TransformationRotate90);
    QImage letta;
    ASSERT_TRUE(letta.loadFromData(RidimensionaFotoJPEG(jpeg, v5), "JPEG"));
    // Upright, 300 x 600 is limited by height: 300 * 400 / 600 = 200. With the note ignored, 600 x
    // 300 would already fit and stay as it is.
    EXPECT_EQ(letta.size(), QSize(200, 400));
}

TEST(FotoEdificio, TrasparenzaSuBianco)
{
    QImage img(40, 30, QImage::Format_ARGB32);
    // Fully transparent black: if the alpha were merely dropped, the JPEG would come out black
    // instead of white.
    img.fill(qRgba(0, 0, 0, 0));
    QImage letta;
    ASSERT_TRUE(letta.loadFromData(RidimensionaFotoJPEG(Codifica(img, "png"), v3), "JPEG"));
    EXPECT_GT(qGray(letta.pixel(20, 15)), 245);
}

TEST(FotoEdificio, NonImmagineRifiutata)
{
    // Unreadable bytes, empty data and, through the path-based function, a missing file must all
    // end in the same exception type, so a caller needs one handler.
    EXPECT_THROW(RidimensionaFotoJPEG(QByteArray("non è una foto"), v5), ErroreEsportazioneXML);
    EXPECT_THROW(RidimensionaFotoJPEG(QByteArray(), v5), ErroreEsportazioneXML);
    QTemporaryDir cartella;
    EXPECT_THROW(RidimensionaFoto(cartella.filePath(QStringLiteral("manca.jpg")), v5), ErroreEsportazioneXML);
}

TEST(FotoEdificio, FileSostituitoSulPosto)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("fotoedificioape2015.jpg"));
    Scrivi(percorso, Codifica(Foto(2000, 500), "jpeg"));
    RidimensionaFoto(percorso, v5);
    // The folder must hold this single name, so a temporary file left over from the replacement
    // would fail the test.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{QStringLiteral("fotoedificioape2015.jpg")});
    EXPECT_EQ(QImage(percorso).size(), QSize(600, 150));

    const QString testo = CodificaFotoBase64(percorso);
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray::fromBase64(testo.toLatin1()), f.readAll());  // the data as stored, not recompressed
}

TEST(FotoEdificio, LunghezzeBase64)
{
    QTemporaryDir cartella;
    struct Caso {
        int byte, caratteri;
        const char *fine;
    };
    // Base64 turns three bytes into four characters and pads the last group. 3001 bytes are 1000
    // groups and one byte over, so 4004 characters ending in two equals signs; 3002 leave two
    // bytes over and need one.
    const Caso casi[] = {{3000, 4000, ""}, {3001, 4004, "=="}, {3002, 4004, "="}, {3, 4, ""}};
    for (const Caso &c : casi) {
        QByteArray dati(c.byte, '\0');
        // The step 131 is odd, so 256 consecutive bytes take all 256 values and the round trip
        // covers each of them in the longer cases.
        for (int i = 0; i < c.byte; ++i)
            dati[i] = char((i * 131 + 7) & 0xFF);
        // The first two bytes of a JPEG. The rest is no picture, so the encoder has to accept the
        // file by its start, without decoding it.
        dati[0] = char(0xFF);
        dati[1] = char(0xD8);
        const QString percorso = cartella.filePath(QStringLiteral("f%1.jpg").arg(c.byte));
        Scrivi(percorso, dati);
        const QString testo = CodificaFotoBase64(percorso);
        EXPECT_EQ(testo.size(), c.caratteri) << c.byte;
        // Counts the equals signs in the whole text: endsWith is true for an empty ending, so this
        // count is what proves that 3000 and 3 bytes get no padding.
        const int uguali = int(testo.size() - QString(testo).remove(u'=').size());
        EXPECT_EQ(uguali, int(strlen(c.fine))) << c.byte;
        EXPECT_TRUE(testo.endsWith(QLatin1String(c.fine))) << c.byte;
        for (QChar ch : testo)
            EXPECT_TRUE(ch.isLetterOrNumber() || ch == u'+' || ch == u'/' || ch == u'=') << c.byte;
        EXPECT_EQ(QByteArray::fromBase64(testo.toLatin1()), dati);
    }
    // Empty data gives empty text and no exception, unlike the resizing functions above.
    EXPECT_EQ(FotoBase64(QByteArray()), QString());
    const QString png = cartella.filePath(QStringLiteral("foto.png"));
    Scrivi(png, Codifica(Foto(10, 10), "png"));
    // A valid picture is still refused when its data are not JPEG.
    EXPECT_THROW(CodificaFotoBase64(png), ErroreEsportazioneXML);
}

TEST(RicampionamentoCubico, StessaDimensioneInvariata)
{
    // Neighbouring pixels differ sharply, so even slight smoothing or a shift by one pixel would
    // break the exact comparison.
    QImage img(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb((x * 97 + y * 31) % 256, (x * x + y) % 256, (y * 53) % 256));
    EXPECT_EQ(RicampionaCubico(img, img.size()), img.convertToFormat(QImage::Format_RGB32));
}

TEST(RicampionamentoCubico, RiduzioneSenzaAliasing)
{
    // A colour stays that colour; a one-pixel checkerboard reduced by 4 becomes an even grey
    // (a filter that only sampled would give black or white).
    QImage tinta(120, 80, QImage::Format_RGB32);
    tinta.fill(qRgb(10, 200, 77));
    // The ratios 120/31 and 80/17 are not whole, so the filter weights differ from pixel to pixel.
    // They must still add up to one, at the borders too, or the colour would drift.
    const QImage ridotta = RicampionaCubico(tinta, QSize(31, 17));
    for (int y = 0; y < ridotta.height(); ++y)
        for (int x = 0; x < ridotta.width(); ++x)
            ASSERT_EQ(ridotta.pixel(x, y), qRgb(10, 200, 77));

    QImage scacchi(200, 160, QImage::Format_RGB32);
    for (int y = 0; y < scacchi.height(); ++y)
        for (int x = 0; x < scacchi.width(); ++x)
            scacchi.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const QImage grigia = RicampionaCubico(scacchi, QSize(50, 40));
    // Black and white average 127.5, hence 128 with a tolerance of 3. Two pixels along each border
    // are left out, where the filter reaches past the picture.
    for (int y = 2; y < grigia.height() - 2; ++y)
        for (int x = 2; x < grigia.width() - 2; ++x)
            ASSERT_NEAR(qGray(grigia.pixel(x, y)), 128, 3) << x << "," << y;
}

TEST(RicampionamentoCubico, RampaRestaLineare)
{
    // A linear ramp along x, halved: the kernel reproduces linear functions, so inside the
    // picture each target pixel takes the ramp's value at its centre.
    QImage rampa(256, 8, QImage::Format_RGB32);
    for (int y = 0; y < rampa.height(); ++y)
        for (int x = 0; x < rampa.width(); ++x)
            rampa.setPixel(x, y, qRgb(x, x, x));
    const QImage meta = RicampionaCubico(rampa, QSize(128, 4));
    // Target pixel x covers source pixels 2x and 2x + 1, whose mean is 2x + 0.5: for x = 10 that
    // is 20.5. The tolerance of 1 absorbs rounding to whole levels, and four columns at each end
    // are skipped because of the edges.
    for (int x = 4; x < 124; ++x)
        EXPECT_NEAR(qRed(meta.pixel(x, 2)), 2 * x + 0.5, 1.0) << x;
}
