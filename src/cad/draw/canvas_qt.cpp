/*
 * Paints the drawing's primitives on a QImage by two routes: curves, polygons and texts go through
 * a QPainter, while lines, single pixels and pictures write the image memory directly. The pen set
 * on the painter is remembered between calls, so a method that changes painter state outside `usa`
 * must clear pennaValida_. Text measuring and drawing share a small store of ready fonts and fall
 * back to estimates from the height when no real font can be used. Colours arrive with red in the
 * low byte and are turned round by ColoreQt.
 */
#include "cad/draw/canvas_qt.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace cad {

namespace {

// Qt fonts need a QGuiApplication; with a plain core application, or none, texts are measured by
// estimate and not drawn.
bool conFont() { return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr; }

// Below this height no glyph can be read, and the platform's fonts are not kept at such sizes
// (every use would load one again): such a text is measured by its height and drawn as a bar.
constexpr int kAltezzaMinimaGlifi = 3;
// Above this a text is far larger than any window: it is measured by its height and not drawn.
constexpr int kAltezzaMassimaGlifi = 4096;

bool fontVero(const FonteTesto &fonte)
{
    return conFont() && fonte.Altezza >= kAltezzaMinimaGlifi && fonte.Altezza <= kAltezzaMassimaGlifi;
}

QPainter::CompositionMode modoQt(int modo)
{
    switch (modo) {
    case PennaInverti: return QPainter::RasterOp_NotDestination;
    case PennaXor: return QPainter::RasterOp_SourceXorDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

// Direction of a screen point from the centre in sixteenths of a degree, counter-clockwise.
int angoloQt(QPointF centro, QPoint p)
{
    const double gradi = std::atan2(-(p.y() - centro.y()), p.x() - centro.x()) * 180 / M_PI;
    return int(std::lround(gradi * 16));
}

}  // namespace

QColor ColoreQt(int colore) { return QColor(colore & 0xFF, (colore >> 8) & 0xFF, (colore >> 16) & 0xFF); }

QFont FontQt(const FonteTesto &fonte)
{
    if (!conFont())
        return {};
    QFont f(fonte.Nome);
    // Qt refuses a pixel size of 0 or less, and stretch is a percentage limited to 1..4000, hence
    // both clamps.
    f.setPixelSize(std::max(1, fonte.Altezza));
    f.setStretch(std::clamp(int(std::lround(fonte.Larghezza * 100)), 1, 4000));
    f.setKerning(false);
    return f;
}

namespace {

// Making a font and its metrics costs far more than drawing a short text: the fonts of the
// last sizes asked for are kept.
struct FontPronto {
    QFont font;
    QFontMetricsF metriche;
    double ascendente = 0, larghezzaMedia = 0;
};

// The angle is not part of the key, because Testo turns the painter and not the font. The width is
// compared as the rounded percentage given to the font, so factors 0.796 and 0.804 share the entry
// for 80. Each font sits in its own allocation, so the reference survives moves of the vector, but
// not the removal of its entry by a later call.
const FontPronto &fontPronto(const FonteTesto &fonte)
{
    struct Voce {
        QString nome;
        int altezza;
        int larghezza;
        std::unique_ptr<FontPronto> font;
    };
    static std::vector<Voce> voci;
    const int larghezza = std::clamp(int(std::lround(fonte.Larghezza * 100)), 1, 4000);
    for (const Voce &v : voci)
        if (v.altezza == fonte.Altezza && v.larghezza == larghezza && v.nome == fonte.Nome)
            return *v.font;
    // The oldest entry goes first; a hit does not renew an entry's place.
    if (voci.size() >= 32)
        voci.erase(voci.begin());
    const QFont f = FontQt(fonte);
    const QFontMetricsF m(f);
    voci.push_back({fonte.Nome, fonte.Altezza, larghezza,
                    std::make_unique<FontPronto>(FontPronto{f, m, m.ascent(), m.averageCharWidth()})});
    return *voci.back().font;
}

}  // namespace

MetricheFonte MisuraFonte(const FonteTesto &fonte)
{
    // The estimate takes the ascent as 0.8 of the height and a character as half the height:
    // height 2 at width 1 gives 1.6 and 1.
    if (!fontVero(fonte))
        return {0.8 * fonte.Altezza, 0.5 * fonte.Altezza * fonte.Larghezza};
    const FontPronto &f = fontPronto(fonte);
    return {f.ascendente, f.larghezzaMedia};
}

double MisuraLarghezzaTesto(const FonteTesto &fonte, const QString &testo)
{
    if (!fontVero(fonte))
        return testo.size() * 0.5 * fonte.Altezza * fonte.Larghezza;
    return fontPronto(fonte).metriche.horizontalAdvance(testo);
}

// The painter and the raw pointer address the same image, which must outlive the canvas. `punto`
// treats its pixels as 32-bit QRgb values.
CanvasQt::CanvasQt(QImage &immagine)
    : immagine_(immagine), bits_(immagine.bits()), riga_(immagine.bytesPerLine()), p_(&immagine)
{
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setBrush(Qt::NoBrush);
}

void CanvasQt::usa(const Penna &penna)
{
    // An equal pen skips the whole setup, which is correct only while painter state still matches
    // penna_.
    if (pennaValida_ && penna == penna_)
        return;
    QPen pen(ColoreQt(penna.Modo == PennaInverti ? 0xFFFFFF : penna.Colore));
    // Width 0 is Qt's cosmetic pen, one pixel wide whatever the transformation.
    pen.setWidth(0);
    pen.setStyle(penna.Stile == StilePenna::Punteggiata ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
    p_.setCompositionMode(modoQt(penna.Modo));
    penna_ = penna;
    pennaValida_ = true;
}

void CanvasQt::Riempi(int colore)
{
    // Source mode replaces the old pixels instead of blending with them. It stays set, so the
    // remembered pen is marked stale.
    p_.setCompositionMode(QPainter::CompositionMode_Source);
    p_.fillRect(immagine_.rect(), ColoreQt(colore));
    pennaValida_ = false;
}

void CanvasQt::punto(int x, int y, const Penna &penna, QRgb colore)
{
    // Direct memory access has no clipping of its own, so pixels off the image must stop here.
    if (x < 0 || y < 0 || x >= immagine_.width() || y >= immagine_.height())
        return;
    QRgb &pixel = reinterpret_cast<QRgb *>(bits_ + y * riga_)[x];
    switch (penna.Modo) {
    // The top byte is forced to 0xFF because inverting an opaque pixel would clear its alpha. On
    // opaque pixels a second identical call restores the first colour.
    case PennaInverti: pixel = 0xFF000000 | ~pixel; break;
    case PennaXor: pixel = 0xFF000000 | (pixel ^ colore); break;
    default: pixel = colore; break;
    }
}

// An integer Bresenham walk that stops before lighting the end, so a zero-length line draws
// nothing. From (0, 0) to (4, 2) it lights (0, 0), (1, 1), (2, 1) and (3, 2). The error term holds
// both distances, dy as a negative, and a diagonal step takes both branches.
void CanvasQt::Linea(const Penna &penna, QPoint da, QPoint a)
{
    const QRgb colore = ColoreQt(penna.Colore).rgb();
    int x = da.x(), y = da.y();
    const int dx = std::abs(a.x() - x), dy = -std::abs(a.y() - y);
    const int sx = x < a.x() ? 1 : -1, sy = y < a.y() ? 1 : -1;
    int errore = dx + dy;
    bool acceso = true;  // the dotted pen lights every other pixel
    while (x != a.x() || y != a.y()) {
        if (penna.Stile == StilePenna::Continua || acceso)
            punto(x, y, penna, colore);
        acceso = !acceso;
        const int e2 = 2 * errore;
        if (e2 >= dy)
            errore += dy, x += sx;
        if (e2 <= dx)
            errore += dx, y += sy;
    }
}

void CanvasQt::Arco(const Penna &penna, QRect box, QPoint inizio, QPoint fine)
{
    usa(penna);
    const QPointF c = QRectF(box).center();
    const int a0 = angoloQt(c, inizio);
    int ampiezza = angoloQt(c, fine) - a0;
    // A sweep of zero or less gets a full turn added, so equal ends draw the whole ellipse. From
    // 90 degrees to 0 the difference is -1440, which becomes 4320, or 270 degrees
    // counter-clockwise.
    while (ampiezza <= 0)
        ampiezza += 360 * 16;
    p_.drawArc(box, a0, ampiezza);
}

void CanvasQt::Ellisse(const Penna &penna, QRect box)
{
    usa(penna);
    p_.drawEllipse(box);
}

void CanvasQt::Poligoni(int colore, const std::vector<std::vector<QPoint>> &anelli, Riempimento r)
{
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The back-diagonal fill leaves the outline alone: only its lines are painted.
    if (r == Riempimento::DiagonaliInverse)
        p_.setPen(Qt::NoPen);
    else
        p_.setPen(QPen(ColoreQt(colore), 0));
    p_.setBrush(QBrush(ColoreQt(colore), r == Riempimento::DiagonaliInverse ? Qt::BDiagPattern : Qt::SolidPattern));
    // All rings go in a single path, since the even-odd rule can cut holes only among outlines
    // filled together.
    QPainterPath percorso;
    percorso.setFillRule(Qt::OddEvenFill);
    for (const std::vector<QPoint> &a : anelli) {
        if (a.empty())
            continue;
        QPolygonF anello;
        anello.reserve(qsizetype(a.size()));
        for (const QPoint &q : a)
            anello << QPointF(q);
        percorso.addPolygon(anello);
        percorso.closeSubpath();
    }
    p_.drawPath(percorso);
    p_.setBrush(Qt::NoBrush);
    pennaValida_ = false;
}

void CanvasQt::Pixel(QPoint p, int colore) { punto(p.x(), p.y(), Penna{}, ColoreQt(colore).rgb()); }

MetricheFonte CanvasQt::Metriche(const FonteTesto &fonte) { return MisuraFonte(fonte); }

double CanvasQt::LarghezzaTesto(const FonteTesto &fonte, const QString &testo)
{
    return MisuraLarghezzaTesto(fonte, testo);
}

void CanvasQt::Testo(const FonteTesto &fonte, int colore, QPoint p, const QString &testo)
{
    if (!conFont())
        return;
    if (fonte.Altezza < kAltezzaMinimaGlifi) {
        const double a = fonte.Angolo / 10.0 * M_PI / 180, w = MisuraLarghezzaTesto(fonte, testo);
        const double h = std::max(fonte.Altezza, 1);
        const Penna penna{colore, StilePenna::Continua, PennaCopia};
        for (int riga = 0; riga < int(h); ++riga) {
            const QPointF da(p.x() + (MisuraFonte(fonte).Ascendente - riga) * std::sin(a),
                             p.y() + (MisuraFonte(fonte).Ascendente - riga) * std::cos(a));
            Linea(penna, da.toPoint(), (da + QPointF(w * std::cos(a), -w * std::sin(a))).toPoint());
        }
        return;
    }
    if (!fontVero(fonte))
        return;
    const FontPronto &f = fontPronto(fonte);
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p_.setFont(f.font);
    p_.setPen(ColoreQt(colore));
    if (fonte.Angolo == 0) {
        p_.drawText(QPointF(p.x(), p.y() + f.ascendente), testo);
    } else {
        // The painter is moved to the top-left corner and turned about it. Qt turns clockwise for
        // positive angles, hence the minus, and save and restore keep the turn from reaching later
        // calls.
        p_.save();
        p_.translate(p);
        p_.rotate(-fonte.Angolo / 10.0);
        p_.drawText(QPointF(0, f.ascendente), testo);
        p_.restore();
    }
    pennaValida_ = false;
}

}  // namespace cad

namespace cad {

namespace {

// The results may carry any alpha; Figura masks it off and writes an opaque pixel.
QRgb combinaPixel(ModoCopia modo, QRgb s, QRgb d)
{
    switch (modo) {
    case ModoCopia::Copia: return s;
    case ModoCopia::CopiaInvertita: return ~s;
    case ModoCopia::And: return s & d;
    case ModoCopia::Or: return s | d;
    case ModoCopia::Xor: return s ^ d;
    case ModoCopia::Nero: return 0;
    case ModoCopia::Bianco: return 0xFFFFFF;
    case ModoCopia::InvertiDestinazione: return ~d;
    case ModoCopia::NonSorgenteOr: return ~s | d;
    case ModoCopia::NonSorgenteNonDest: return ~(s | d);
    case ModoCopia::SorgenteNonDest: return s & ~d;
    }
    return s;
}

}  // namespace

void CanvasQt::Figura(const QImage &figura, QRect destinazione, ModoCopia modo)
{
    if (figura.isNull() || destinazione.width() <= 0 || destinazione.height() <= 0)
        return;
    // Nearest pixel of the picture for every canvas pixel the rectangle covers: only the part in
    // the canvas is walked, however far the zoom stretches the picture.
    const QRect visibile = destinazione.intersected(immagine_.rect());
    if (visibile.isEmpty())
        return;
    // The painter is closed while the image is written through scanLine and reopened afterwards.
    // Reopening resets its state, so the hint and brush are set again and the remembered pen is
    // dropped.
    p_.end();
    const QImage sorgente = figura.convertToFormat(QImage::Format_RGB32);
    const qint64 w = sorgente.width(), h = sorgente.height();
    for (int y = visibile.top(); y <= visibile.bottom(); ++y) {
        // Offsets are taken from the full rectangle, not the visible part, so clipping does not
        // shift the picture. Offset 250 in a picture of 100 rows stretched over 400 reads row 62.
        // The 64-bit product avoids overflow at strong zooms.
        const int sy = int(std::min<qint64>(h - 1, (qint64(y - destinazione.top()) * h) / destinazione.height()));
        const auto *rigaSorgente = reinterpret_cast<const QRgb *>(sorgente.constScanLine(sy));
        auto *rigaCanvas = reinterpret_cast<QRgb *>(immagine_.scanLine(y));
        for (int x = visibile.left(); x <= visibile.right(); ++x) {
            const int sx = int(std::min<qint64>(w - 1, (qint64(x - destinazione.left()) * w) / destinazione.width()));
            rigaCanvas[x] = 0xFF000000u | (combinaPixel(modo, rigaSorgente[sx], rigaCanvas[x]) & 0xFFFFFFu);
        }
    }
    p_.begin(&immagine_);
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setBrush(Qt::NoBrush);
    pennaValida_ = false;
    // A non-const scanLine may detach the image onto a new buffer, so the pointer used by `punto`
    // is read again.
    bits_ = immagine_.bits();
}

}  // namespace cad
