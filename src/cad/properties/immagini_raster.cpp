/*
 * Loads raster pictures, places them on the plan and draws them. RuotaImmagini rebuilds each
 * picture from its file, stretches it so that one scale serves both axes, and turns it.
 * RettangoloImmagine turns origin, factors, angle and the recorded unrotated size into a screen
 * rectangle, which the drawing uses for fill, picture and frame. After a change of angle or
 * factors RuotaImmagini has to run before the next drawing, or the rectangle and the picture no
 * longer agree.
 */
#include "cad/properties/immagini_raster.h"

#include "cad/base/messaggi.h"
#include "platform/os/output_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace cad {

bool EstensioneRasterNota(const QString &estensione)
{
    static const QStringList kNote = {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("gif"),
                                      QStringLiteral("png")};
    // Brings the text to the form of the list, so " .JPG" is found as "jpg"; one leading dot is
    // dropped.
    QString e = estensione.trimmed().toLower();
    if (e.startsWith(QLatin1Char('.')))
        e.remove(0, 1);
    return kNote.contains(e);
}

QImage CaricaFiguraRaster(const QString &file, int pagina, QString &errore)
{
    errore.clear();
    // Tested by suffix before the file is looked for, so a missing PCX also gets the format
    // message.
    if (QFileInfo(file).suffix().compare(QLatin1String("pcx"), Qt::CaseInsensitive) == 0) {
        errore = AssegnaTesto(QStringLiteral("Il formato PCX non è supportato: convertire l'immagine \"%1\" in BMP, JPEG o TIFF"))
                     .arg(QFileInfo(file).fileName());
        return {};
    }
    if (!QFileInfo::exists(file)) {
        errore = AssegnaTesto(QStringLiteral("Immagine \"%1\" non trovata")).arg(file);
        return {};
    }
    QImageReader lettore(file);
    // The content decides the format, so a PNG saved with a .jpg name still loads.
    lettore.setDecideFormatFromContent(true);
    // Pages count from 1 here and from 0 in the reader: page 3 jumps to index 2. Page 1 or lower
    // reads the first picture without a jump.
    if (pagina > 1 && !lettore.jumpToImage(pagina - 1)) {
        errore = AssegnaTesto(QStringLiteral("L'immagine \"%1\" non ha la pagina %2")).arg(QFileInfo(file).fileName()).arg(pagina);
        return {};
    }
    QImage figura = lettore.read();
    if (figura.isNull())
        errore = AssegnaTesto(QStringLiteral("Impossibile leggere l'immagine \"%1\": %2"))
                     .arg(QFileInfo(file).fileName(), lettore.errorString());
    return figura;
}

int PagineFiguraRaster(const QString &file)
{
    QImageReader lettore(file);
    if (!lettore.canRead())
        return 0;
    // The reader may report no count for a format without several images; a readable file has at
    // least one page.
    return std::max(1, lettore.imageCount());
}

int AggiungiImmagineRaster(ImmaginiRaster &immagini, const QString &file, QString &errore)
{
    // Read before the list is touched, so a failure leaves the list as it was.
    const QImage figura = CaricaFiguraRaster(file, 1, errore);
    if (figura.isNull())
        return -1;
    // The older entry stays in the list, which keeps the indexes of the others valid; without a
    // picture it is not drawn until RuotaImmagini loads it again. Names are compared exactly, case
    // included.
    for (InfoImmagini &i : immagini.Lista)
        if (i.NomeFile == file)
            i.MultiImg = QImage();
    InfoImmagini nuova;
    nuova.NomeFile = file;
    nuova.MultiImg = figura;
    nuova.LPCalibraPar[0].NomeP = QStringLiteral("P1");
    nuova.LPCalibraPar[1].NomeP = QStringLiteral("P2");
    nuova.LPCalibraPar[2].NomeP = QStringLiteral("P3");
    immagini.Lista.push_back(std::move(nuova));
    return int(immagini.Lista.size()) - 1;
}

void OrigineIngombroRuotato(double angolo, double altezza, double larghezza, double &dEst, double &dNord)
{
    constexpr double pi = std::numbers::pi;
    const double e = angolo;
    const double H = altezza, W = larghezza;
    dEst = 0;
    dNord = 0;
    // The box of the rectangle spanned by W (sin e, -cos e) and H (cos e, sin e). An unturned
    // picture lies at its origin.
    if (e == 0)
        return;
    // Each branch adds up the span components that are negative in its quadrant, which gives the
    // smallest east and north of the box. With W 4, H 3 and an angle of pi the spans are (0, 4)
    // and (-3, 0), so dEst is -3 and dNord 0. Angles outside 0 to 2 pi match no branch and leave
    // both at 0.
    if (e > 0 && e <= pi / 2) {
        dNord = -W * std::cos(e);
    } else if (e > pi / 2 && e <= pi) {
        dEst = H * std::cos(e);
    } else if (e > pi && e < 3 * pi / 2) {
        dEst = W * std::sin(e) + H * std::cos(e);
        dNord = H * std::sin(e);
    } else if (e >= 3 * pi / 2 && e <= 2 * pi) {
        dEst = W * std::sin(e);
        dNord = H * std::sin(e) - W * std::cos(e);
    }
}

const QStringList &VociInserimento()
{
    // The position is the mode, not the number in the text: from index 10 on the text shows one
    // less, so "15 - Bianco" is mode 16. Reordering the list would change the meaning of stored
    // modes.
    static const QStringList kVoci = {
        QStringLiteral("0 - Normale "),           QStringLiteral("1 - Invertita"),
        QStringLiteral("2 - Sovrapponi"),         QStringLiteral("3 - Nero"),
        QStringLiteral("4 - Invertita 1"),        QStringLiteral("5 - Invertita 2"),
        QStringLiteral("6 - Somma invertita 1"),  QStringLiteral("7 - Invertita 3"),
        QStringLiteral("8 - Invertita 4"),        QStringLiteral("9 - Somma invertita 2"),
        QStringLiteral("9 - Invertita 5"),        QStringLiteral("10 - Somma invertita 3"),
        QStringLiteral("11 - Normale 2"),         QStringLiteral("12 - Somma invertita 4"),
        QStringLiteral("13 - Invertita 6"),       QStringLiteral("14 - Somma"),
        QStringLiteral("15 - Bianco")};
    return kVoci;
}

ModoCopia ModoCopiaInserimento(int inserim, int coloreSfondoDisegno)
{
    // The pattern of the pattern modes is the canvas's brush, white: pattern copy and pattern
    // paint give white, pattern invert inverts the canvas, merge copy (pattern and source) the
    // picture itself.
    const bool nero = coloreSfondoDisegno == 0;
    switch (inserim) {
    // On a black background the picture is copied as it is. On another one AND lets white paper
    // take the background's colour and keeps black lines black.
    case 0: return nero ? ModoCopia::Copia : ModoCopia::And;
    case 1: return nero ? ModoCopia::CopiaInvertita : ModoCopia::Xor;
    case 2: return ModoCopia::And;
    case 3: return ModoCopia::Nero;
    case 4: return ModoCopia::InvertiDestinazione;
    case 5: return ModoCopia::Copia;
    case 6: return ModoCopia::NonSorgenteOr;
    case 7: return ModoCopia::CopiaInvertita;
    case 8: return ModoCopia::NonSorgenteNonDest;
    case 9: return ModoCopia::Bianco;
    case 10: return ModoCopia::InvertiDestinazione;
    case 11: return ModoCopia::Bianco;
    case 12: return ModoCopia::Copia;
    case 13: return ModoCopia::SorgenteNonDest;
    case 14: return ModoCopia::Xor;
    case 15: return ModoCopia::Or;
    case 16: return ModoCopia::Bianco;
    default: return ModoCopia::Xor;
    }
}

QRect RettangoloImmagine(const StatoVista &vista, const InfoImmagini &immagine)
{
    // One scale for both axes, because RuotaImmagini has already shrunk the picture along the axis
    // with the smaller factor.
    const double f = std::max(immagine.MoltEst, immagine.MoltNord);
    double dE = 0, dN = 0;
    // The offset needs the size before the turn, whereas the extent below uses the turned
    // picture's box. Until the first rotation the recorded size is 0 and the offset vanishes.
    OrigineIngombroRuotato(immagine.AngRot, immagine.DimOrigPY * immagine.MoltNord, immagine.DimOrigPX * immagine.MoltEst,
                           dE, dN);
    const double e0 = immagine.OrigEst + dE, n0 = immagine.OrigNord + dN;
    const double e1 = e0 + immagine.MultiImg.width() * f, n1 = n0 + immagine.MultiImg.height() * f;
    const qint64 x0 = vista.EstASchermoX(e0), x1 = vista.EstASchermoX(e1);
    const qint64 y0 = vista.NordASchermoY(n0), y1 = vista.NordASchermoY(n1);
    // A rectangle far beyond the canvas is cut to what the pixel coordinates hold.
    const auto limita = [](qint64 v) { return int(std::clamp<qint64>(v, -(1 << 29), 1 << 29)); };
    // North grows upwards and screen rows downwards, so the corners are sorted first. QRect
    // includes its last pixel, hence the -1: edges at 10 and 30 give columns 10 to 29, a width of
    // 20.
    return QRect(QPoint(limita(std::min(x0, x1)), limita(std::min(y0, y1))),
                 QPoint(limita(std::max(x0, x1)) - 1, limita(std::max(y0, y1)) - 1));
}

void DisegnaImmaginiRaster(Bersaglio &b, const ImmaginiRaster &immagini)
{
    if (!b.Canvas)
        return;
    const auto disegnabile = [](const InfoImmagini &i) {
        return !i.NomeFile.isEmpty() && !i.Congelato && !i.MultiImg.isNull();
    };
    // All fills come before the first picture; in a single pass the fill of a later picture would
    // cover an earlier one it overlaps.
    for (const InfoImmagini &i : immagini.Lista) {
        if (!disegnabile(i) || (i.ColoreSfondo != 1 && i.ColoreSfondo != 2))
            continue;
        const QRect r = RettangoloImmagine(b.Ctx.Vista, i);
        // The added pixels undo QRect's inclusive corners, so that the polygon reaches the true
        // right and bottom edges.
        b.Canvas->Poligono(i.ColoreSfondo == 1 ? 0xFFFFFF : 0,
                           {r.topLeft(), r.topRight() + QPoint(1, 0), r.bottomRight() + QPoint(1, 1), r.bottomLeft() + QPoint(0, 1)});
    }
    for (const InfoImmagini &i : immagini.Lista) {
        if (!disegnabile(i))
            continue;
        const QRect r = RettangoloImmagine(b.Ctx.Vista, i);
        b.Canvas->Figura(i.MultiImg, r, ModoCopiaInserimento(i.Inserim, b.Ctx.Impostazioni.ColoreSfondo));
        if (i.Bordo != 1 && i.Bordo != 2)
            continue;
        ImpostaColoreDisegno(b, 0xFFFFFF, 0);
        const Penna penna{b.Colore, StilePenna::Punteggiata, PennaCopia};
        // Border 1 draws the ring one pixel outside the picture; border 2 adds a second ring three
        // pixels out.
        for (const int fuori : {1, 3}) {
            if (fuori == 3 && i.Bordo != 2)
                break;
            const QRect c = r.adjusted(-fuori, -fuori, fuori, fuori);
            b.Canvas->Linea(penna, c.topLeft(), c.topRight());
            b.Canvas->Linea(penna, c.topRight(), c.bottomRight());
            b.Canvas->Linea(penna, c.bottomRight(), c.bottomLeft());
            b.Canvas->Linea(penna, c.bottomLeft(), c.topLeft());
        }
    }
}

QImage RuotaFigura(const QImage &figura, double angolo)
{
    if (figura.isNull() || angolo == 0)
        return figura;
    // Rows grow downwards: a counter-clockwise turn on the plan is a negative one on the picture.
    // The box is the turned picture's, rounded to whole pixels (a quarter turn swaps the sides).
    const double c = std::abs(std::cos(angolo)), s = std::abs(std::sin(angolo));
    // A picture of 400 by 300 turned by a quarter gets a box of 300 by 400; rounding absorbs the
    // tiny cosine left by floating point. The minimum of 1 keeps the box from being empty.
    const QSize box(std::max(1, int(std::lround(figura.width() * c + figura.height() * s))),
                    std::max(1, int(std::lround(figura.width() * s + figura.height() * c))));
    QImage ruotata(box, QImage::Format_RGB32);
    ruotata.fill(Qt::white);
    QPainter p(&ruotata);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The turn is about the centre: the origin moves to the middle of the box, the axes turn, and
    // the picture is drawn centred on that origin. In another order it would swing out of the box.
    p.translate(box.width() / 2.0, box.height() / 2.0);
    p.rotate(-angolo * 180 / std::numbers::pi);
    p.drawImage(QPointF(-figura.width() / 2.0, -figura.height() / 2.0), figura);
    // The painter has to release the image before it is handed back.
    p.end();
    return ruotata;
}

void RuotaImmagini(ImmaginiRaster &immagini, const QString &figuraPianta)
{
    for (InfoImmagini &i : immagini.Lista) {
        if (i.NomeFile.isEmpty() || i.Congelato)
            continue;
        QString errore;
        // Starts from the file, not from the picture in memory, as repeated turns would add up
        // blur and white margins. If reading fails, the entry keeps its former picture and sizes
        // and the loop goes on.
        QImage figura = CaricaFiguraRaster(i.NomeFile, i.PaginaTif, errore);
        if (figura.isNull())
            continue;
        // Recorded before the stretch: the placing multiplies these sizes by the factors, and
        // stretched ones would count the ratio twice.
        i.DimOrigPX = figura.width();
        i.DimOrigPY = figura.height();
        // The axis with the larger factor keeps its pixels and the other shrinks by the ratio.
        // With factors 0.1 and 0.05, a picture of 200 by 100 becomes 200 by 50, which at 0.1
        // covers 20 by 5 metres.
        const bool est = i.MoltEst > i.MoltNord;
        const double fx = est ? 1 : (i.MoltNord != 0 ? i.MoltEst / i.MoltNord : 1);
        const double fy = est ? (i.MoltEst != 0 ? i.MoltNord / i.MoltEst : 1) : 1;
        const QSize dimensione(std::max(1, int(std::lround(figura.width() * fx))),
                               std::max(1, int(std::lround(figura.height() * fy))));
        if (dimensione != figura.size())
            figura = figura.scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        i.MultiImg = RuotaFigura(figura, i.AngRot);
        if (i.AngRot != 0 && !figuraPianta.isEmpty() && EstensioneRasterNota(QFileInfo(figuraPianta).suffix()))
            os::writeWholeImageError(figuraPianta, i.MultiImg);  // a failure keeps the plan's picture as it was
    }
}

}  // namespace cad
