/*
 * Paints straight onto pictures held in memory and carries pictures between files, database fields
 * and QImage. The drawing functions either open a QPainter of their own on the picture or set its
 * pixels one by one, so a caller must end its own painter on that picture first. Sizes in
 * millimetres go through RisoluzioneImmagine, and CopiaImmagineInBitmap sets a resolution where
 * the data has none, so that both agree on 72 dpi. Storing a file checks and converts it
 * completely before the record is touched.
 */
#include "common/drawing/graphics.h"

#include "platform/db/error.h"
#include "platform/db/table.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTransform>
#include <cmath>

int ArrotondaA16(double n)
{
    // Only a positive quotient can round up, from a fraction of one half: 199 / 16 = 12.44 gives
    // 192. A negative n goes toward zero, so -31 gives -16.
    const double q = n / 16;
    const double intera = std::trunc(q);
    return int(intera + (q - intera >= 0.5 ? 1 : 0)) * 16;
}

namespace {

// A horizontal or vertical line from the first point up to the one before the second, as
// the original canvas draws them.
void Linea(QPainter &p, int x1, int y1, int x2, int y2)
{
    // Without this return drawLine would still set one pixel for a line of no length.
    if (x1 == x2 && y1 == y2)
        return;
    // The signs give the direction, and stepping back by them leaves out the end point: from x 0
    // to x 4 the pixels 0 to 3 are set.
    const int dx = (x2 > x1) - (x2 < x1), dy = (y2 > y1) - (y2 < y1);
    p.drawLine(x1, y1, x2 - dx, y2 - dy);
}

} // namespace

void DisegnaCornice3D(QImage &immagine, int l, int t, int r, int b)
{
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    Linea(p, l, b, r, b);
    // The end is t - 1 because Linea stops one short: the grey side thus includes the corner (r,
    // t), which the silver top line leaves free.
    Linea(p, r, b, r, t - 1);
    Linea(p, l + 2, b - 2, r - 2, b - 2);
    Linea(p, r - 2, b - 2, r - 2, t + 1);
    // Silver comes second, so the bottom left corner, which both colours cover, ends up silver.
    p.setPen(QPen(QColor(192, 192, 192), 1));
    Linea(p, l, b, l, t);
    Linea(p, l, t, r, t);
    Linea(p, l + 2, b - 2, l + 2, t + 2);
    Linea(p, l + 2, t + 2, r - 2, t + 2);
}

void DisegnaLineaAntialias(QImage &immagine, const QColor &colore, double x1, double y1, double x2, double y2)
{
    // A steep line is computed with x and y exchanged, so that the loop always advances along the
    // longer extent and leaves no gaps; `punto` exchanges them back when it sets the pixel.
    const bool ripida = std::fabs(y2 - y1) > std::fabs(x2 - x1);
    if (ripida) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    // The loop runs only towards higher x, so the ends are put in that order.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    auto parte = [](double v) { return v - std::floor(v); };
    auto tondo = [](double v) { return std::floor(v + 0.5); };
    auto punto = [&](double x, double y, double peso) {
        int px = int(x), py = int(y);
        if (ripida)
            std::swap(px, py);
        // Parts of the line outside the picture are dropped here, pixel by pixel, so the ends may
        // lie beyond its edges.
        if (px < 0 || py < 0 || px >= immagine.width() || py >= immagine.height() || peso <= 0)
            return;
        const QColor vecchio = immagine.pixelColor(px, py);
        // Weighted mean of old and new channel: weight 0.25 of 100 over 200 gives 175. The alpha
        // of the pixel stays as it was.
        auto mescola = [peso](int a, int b) { return int(std::lround((1 - peso) * a + peso * b)); };
        immagine.setPixelColor(px, py, QColor(mescola(vecchio.red(), colore.red()), mescola(vecchio.green(), colore.green()),
                                              mescola(vecchio.blue(), colore.blue()), vecchio.alpha()));
    };
    const double dx = x2 - x1, dy = y2 - y1;
    // After the exchange dx is the longer extent, so it is 0 only when both ends coincide; the 1
    // merely avoids dividing by zero.
    const double pendenza = dx == 0 ? 1 : dy / dx;

    // The end is moved to the nearest whole column, y follows along the slope, and the pixel pair
    // is weakened by how much of that column the line covers: x1 = 2.25 gives column 2 with 1 -
    // 0.75 = 0.25.
    double xFine = tondo(x1);
    double yFine = y1 + pendenza * (xFine - x1);
    double copertura = 1 - parte(x1 + 0.5);
    const double xInizio = xFine;
    punto(xFine, std::floor(yFine), (1 - parte(yFine)) * copertura);
    punto(xFine, std::floor(yFine) + 1, parte(yFine) * copertura);
    double y = yFine + pendenza;

    // At the far end the coverage is counted from the other side of the column, hence without the
    // 1 minus; a whole x2 such as 6 gives 0.5.
    xFine = tondo(x2);
    yFine = y2 + pendenza * (xFine - x2);
    copertura = parte(x2 + 0.5);
    const double xUltimo = xFine;
    punto(xFine, std::floor(yFine), (1 - parte(yFine)) * copertura);
    punto(xFine, std::floor(yFine) + 1, parte(yFine) * copertura);

    // Only the columns strictly between the two ends, which are already drawn. At y = 3.25 row 3
    // gets 0.75 of the colour and row 4 gets 0.25.
    for (double x = xInizio + 1; x < xUltimo; ++x, y += pendenza) {
        punto(x, std::floor(y), 1 - parte(y));
        punto(x, std::floor(y) + 1, parte(y));
    }
}

void RuotaBitmap(QImage &immagine, double angolo, bool adatta, const QColor &sfondo)
{
    if (immagine.isNull())
        return;
    // Asked before `immagine` is replaced, since the rotated picture has an alpha channel in any
    // case.
    const bool trasparente = immagine.hasAlphaChannel();
    QTransform rotazione;
    rotazione.rotate(angolo);
    const QRectF limiti = rotazione.mapRect(QRectF(0, 0, immagine.width(), immagine.height()));
    // With `adatta` a 100 × 50 picture turned by 90 degrees becomes 50 × 100.
    const QSize misura = adatta ? QSize(int(std::lround(limiti.width())), int(std::lround(limiti.height())))
                                : immagine.size();
    QImage ruotata(misura, QImage::Format_ARGB32_Premultiplied);
    ruotata.fill(sfondo);
    QPainter p(&ruotata);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Painter transformations act on the drawing in reverse order: the source centre goes to the
    // origin, is rotated there, then moves to the centre of the new picture. Another order would
    // turn the picture about a corner.
    p.translate(misura.width() / 2.0, misura.height() / 2.0);
    p.rotate(angolo);
    p.translate(-immagine.width() / 2.0, -immagine.height() / 2.0);
    p.drawImage(0, 0, immagine);
    p.end();
    immagine = trasparente ? ruotata : ruotata.convertToFormat(QImage::Format_RGB32);
}

int RisoluzioneImmagine(const QImage &immagine)
{
    const int perMetro = immagine.dotsPerMeterX();
    // 39.370079 inches make a metre, so 2835 dots per metre give 72.
    return perMetro == 0 ? 72 : int(std::lround(perMetro / 39.370079));
}

namespace {

double Millimetri(int pixel, const QImage &immagine)
{
    const int dpi = RisoluzioneImmagine(immagine);
    // A few dots per metre round to 0 dpi, which must not become a divisor. At 72 dpi 144 pixels
    // are 50.8 mm.
    return dpi < 1 ? 0 : double(pixel) / dpi * 25.4;
}

} // namespace

double LarghezzaImmagineMm(const QImage &immagine) { return Millimetri(immagine.width(), immagine); }
double AltezzaImmagineMm(const QImage &immagine) { return Millimetri(immagine.height(), immagine); }

bool CampoImmagineValido(const db::Field &campo)
{
    QImage bitmap;
    return !campo.isNull() && bitmap.loadFromData(campo.asBytes(), "BMP");
}

namespace {

// Horizontal pixels per metre in the header of a bitmap file.
qint32 RisoluzioneIntestazione(const QByteArray &bmp)
{
    // The value takes bytes 38 to 41, so shorter data counts as having no resolution.
    if (bmp.size() < 42)
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(bmp.constData()) + 38;
    // Least significant byte first: 0x13, 0x0B, 0, 0 give 19 + 2816 = 2835. The top byte is
    // widened to unsigned so that its shift cannot overflow an int.
    return qint32(p[0] | (p[1] << 8) | (p[2] << 16) | (quint32(p[3]) << 24));
}

} // namespace

bool CopiaImmagineInBitmap(const db::Field &campo, QImage &immagine)
{
    const QByteArray dati = campo.asBytes();
    QImage letta;
    const bool bitmap = letta.loadFromData(dati, "BMP");
    if (!bitmap && !letta.loadFromData(dati, "JPG"))
        return false;
    // A bitmap without resolution, and the new bitmap a JPEG is drawn onto, count as 72 dpi.
    if (!bitmap || RisoluzioneIntestazione(dati) == 0) {
        letta.setDotsPerMeterX(2835);
        letta.setDotsPerMeterY(2835);
    }
    // Reached only after a successful load, so on false the caller's picture is unchanged.
    immagine = letta.convertToFormat(QImage::Format_RGB32);
    return true;
}

bool SalvaFileImmagineInCampo(db::Field campo, const QString &file)
{
    const QString estensione = QFileInfo(file).suffix().toUpper();
    const bool bitmap = estensione == QLatin1String("BMP");
    if (!bitmap && estensione != QLatin1String("JPG") && estensione != QLatin1String("JPEG"))
        return false;
    QImage letta;
    // A JPEG is decoded too, although its bytes are stored as they are: a broken file throws here,
    // before the record is edited.
    if (!letta.load(file, bitmap ? "BMP" : "JPG"))
        throw db::Error(QStringLiteral("Impossibile leggere l'immagine \"%1\"").arg(file));
    QByteArray jpeg;
    if (bitmap) {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        letta.save(&buffer, "JPG");
    } else {
        // The file's own bytes are kept, because encoding a JPEG again would lose quality.
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            throw db::Error(QStringLiteral("Impossibile leggere l'immagine \"%1\"").arg(file));
        jpeg = f.readAll();
    }
    db::Table &tabella = campo.table();
    // A record the caller is already editing is not put into edit again, but it is posted below
    // all the same.
    if (!tabella.editing())
        tabella.edit();
    campo.setBytes(jpeg);
    tabella.post();
    return true;
}
