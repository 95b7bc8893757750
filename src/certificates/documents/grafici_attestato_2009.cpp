/*
 * Draws the pictures of the 2009 certificate: a dashboard with dials, a cross on the
 * envelope-quality strip and a marker on the class scale. Each is painted on a white copy of a
 * background image and returned with the positions that were worked out for it. A dial is a table
 * of values and pixel points, and a value becomes a point by interpolating between two
 * neighbouring entries. Needles pass through an arrow routine that closes and reopens the caller's
 * painter, so the pen, brush and font set before and after it matter. An image that cannot be read
 * ends the drawing with ErroreGrafico2009.
 */
#include "certificates/documents/grafici_attestato_2009.h"

#include "certificates/documents/immagini_attestato.h"
#include "common/drawing/graphics.h"
#include "common/number_text.h"
#include "common/numbers.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace {

// Metric-compatible with the face the panels were laid out for.
const QString kCarattereGrafici2009 = QStringLiteral("Liberation Sans");

// Throws instead of returning a null image, so the callers can take the size and paint without
// testing it.
QImage ImmagineGrafico2009(const char *nome)
{
    const QImage immagine = ImmagineStampa(QString::fromLatin1(nome));
    if (immagine.isNull())
        throw ErroreGrafico2009{QStringLiteral("Impossibile leggere l'immagine \"%1\" della cartella delle stampe.")
                                    .arg(QString::fromLatin1(nome))};
    return immagine;
}

// The background on white, ready to be drawn on.
QImage SfondoGrafico2009(const char *nome)
{
    const QImage sfondo = ImmagineGrafico2009(nome);
    QImage tela(sfondo.size(), QImage::Format_ARGB32_Premultiplied);
    tela.fill(Qt::white);
    QPainter p(&tela);
    p.drawImage(0, 0, sfondo);
    return tela;
}

void CarattereGrafico2009(QPainter &p, int punti, bool grassetto)
{
    QFont f(kCarattereGrafici2009);
    // 9 points become 12 pixels and 11 points 15 (14.67 rounded). A pixel size keeps the text in
    // proportion to the bitmap whatever the device's resolution.
    f.setPixelSize(int(std::lround(punti * 96.0 / 72.0)));  // points on the bitmap's 96 per inch
    f.setBold(grassetto);
    p.setFont(f);
}

// The text with the top left of its line at (x, y), in the colour.
void TestoGrafico2009(QPainter &p, int x, int y, const QString &testo, const QColor &colore)
{
    p.save();
    p.setPen(colore);
    p.drawText(QRect(x, y, 2000, 200), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, testo);
    p.restore();
}

// A box from (x1, y1) to (x2, y2) filled in the colour, outlined by a solid pen of its own.
void RiquadroGrafico2009(QPainter &p, int x1, int y1, int x2, int y2, const QColor &riempimento,
                         const QColor &bordo = Qt::black)
{
    p.save();
    p.setPen(QPen(bordo, 1, Qt::SolidLine));
    p.setBrush(riempimento);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // hence the -1: a box from 20 to 180 has its last outlined column at 179.
    p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    p.restore();
}

// Print types 3 and 4 are expressed per volume, the others per floor area; the carbon dioxide unit
// and the class limits make the same distinction.
QString UnitaIndice2009(int tipoStampa)
{
    return (tipoStampa == 3 || tipoStampa == 4) ? QStringLiteral("kWh/m³·anno") : QStringLiteral("kWh/m²·anno");
}

// The needle of a dial from its start to the value's point; `fuori` for a value in no segment.
QPoint AgoGrafico2009(QImage &tela, QPainter &p, const QPoint &inizio, const Quadrante2009 &quadrante,
                      double valore, const QPoint &fuori)
{
    const QPoint punta = PuntoQuadrante2009(quadrante, valore).value_or(fuori);
    // The arrow routine ends the painter and begins it again on `tela`, so `p` must already be
    // painting on that very image.
    DisegnaFreccia(tela, p, inizio.x(), inizio.y(), punta.x(), punta.y(), 4, true, Qt::black);
    return punta;
}

} // namespace

// A zero yields no text at all, not "0" with a unit, so the place on the picture stays blank.
QString FormattaValoreAttestato2009(double valore, int tipoStampa)
{
    if (valore == 0)
        return {};
    return FormattaNumero(valore, 2) + u' ' + UnitaIndice2009(tipoStampa);
}

// Finds the segment that holds the value and interpolates both coordinates, cut to whole pixels.
// On the global dial 75 lies between 50 and 100, giving x 408 (from 408.5) and y 138. Segments
// include both ends, so a value on a shared entry matches twice and the later match stands. Values
// outside the table, and tables with fewer than two entries, give no point.
std::optional<QPoint> PuntoQuadrante2009(const Quadrante2009 &q, double valore)
{
    std::optional<QPoint> punto;
    for (size_t k = 0; k + 1 < q.x.size(); ++k)
        if (q.x[k] <= valore && valore <= q.x[k + 1])
            punto = QPoint(int(std::trunc(InterpolaLineare(valore, q.x[k], q.x[k + 1], q.xc[k], q.xc[k + 1]))),
                           int(std::trunc(InterpolaLineare(valore, q.x[k], q.x[k + 1], q.yc[k], q.yc[k + 1]))));
    return punto;
}

// Places the yellow arrow image rather than a needle; its last value, 130, is also the bound
// tested before that arrow is drawn.
const Quadrante2009 &QuadranteRaggiungibile2009()
{
    static const Quadrante2009 q{{0, 50, 100, 130}, {515, 496, 435, 390}, {187, 110, 55, 44}};
    return q;
}

const Quadrante2009 &QuadranteGlobale2009()
{
    static const Quadrante2009 q{{0, 50, 100, 150, 200, 250, 300},
                                 {422, 424, 393, 360, 327, 294, 296},
                                 {187, 151, 125, 113, 125, 151, 187}};
    return q;
}

const Quadrante2009 &QuadranteRiscaldamento2009()
{
    static const Quadrante2009 q{{0, 50, 100, 150, 200, 250, 300},
                                 {401, 401, 385, 363, 341, 325, 331},
                                 {380, 358, 340, 330, 340, 358, 380}};
    return q;
}

// This dial ends at 36 where the global and heating ones end at 300, so a value has to be looked
// up on its own dial.
const Quadrante2009 &QuadranteAcquaCalda2009()
{
    static const Quadrante2009 q{{0, 6, 12, 18, 24, 30, 36},
                                 {627, 627, 611, 589, 567, 551, 557},
                                 {429, 407, 389, 382, 389, 407, 429}};
    return q;
}

// The mark joins the points of the same value on an inner and an outer arc. For 75 it runs from
// (424, 323) to (437, 308).
std::optional<QLine> SegnoLimite2009(double epilim)
{
    // Keeps the value inside both tables, which is what makes it valid to dereference the two
    // lookups below. Written as a negated range, it turns away NaN as well.
    if (!(epilim > 0 && epilim < 150))
        return std::nullopt;
    static const Quadrante2009 interno{{0, 50, 100, 150}, {449, 440, 408, 363}, {380, 339, 307, 295}};
    static const Quadrante2009 esterno{{0, 50, 100, 150}, {469, 457, 418, 363}, {380, 329, 288, 273}};
    return QLine(*PuntoQuadrante2009(interno, epilim), *PuntoQuadrante2009(esterno, epilim));
}

// Returns the tip and the two rear corners. The unit vector gives a base `testa` pixels behind the
// tip, and the same vector turned by a right angle gives the corners on either side. From (0, 0)
// to (10, 0) with a head of 4 the base is (6, 0) and the corners are (6, -4) and (6, 4).
std::vector<QPoint> TestaFreccia(int x1, int y1, int x2, int y2, int testa)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double lunghezza = std::hypot(dx, dy);
    if (lunghezza == 0)  // no direction: the head shrinks to the tip
        return {QPoint(x2, y2), QPoint(x2, y2), QPoint(x2, y2)};
    const double ux = dx / lunghezza;
    const double uy = dy / lunghezza;
    // Nearest integer, halves to even, as the head was always laid out.
    const auto intero = [](double t) { return int(std::lrint(t)); };
    const QPoint base(x2 - intero(testa * ux), y2 - intero(testa * uy));
    const QPoint lato(intero(testa * uy), intero(-testa * ux));
    return {QPoint(x2, y2), base + lato, base - lato};
}

void DisegnaFreccia(QImage &tela, QPainter &p, int x1, int y1, int x2, int y2, int testa, bool riempi,
                    const QColor &colore)
{
    // The antialiased shaft is drawn on the pixels: the painter lets go of the canvas meanwhile.
    const QPen penna(colore, p.pen().widthF(), Qt::SolidLine);
    // QPainter::begin() resets the painter's settings, so pen width, brush and font are taken
    // beforehand and put back by hand. Other state, such as a transform or a clip, would not
    // survive the call.
    const QBrush pennello = p.brush();
    const QFont carattere = p.font();
    p.end();
    DisegnaLineaAntialias(tela, colore, x1, y1, x2, y2);
    p.begin(&tela);
    p.setFont(carattere);
    p.setPen(penna);
    // The head is filled as the area its outline closes, in the arrow's colour.
    p.setBrush(riempi ? QBrush(colore) : pennello);
    const std::vector<QPoint> testaFreccia = TestaFreccia(x1, y1, x2, y2, testa);
    p.drawPolygon(QPolygon(QList<QPoint>(testaFreccia.begin(), testaFreccia.end())));
    // The caller gets its brush back, but the pen stays in the arrow's colour with a solid line.
    p.setBrush(pennello);
}

// Everything goes onto one canvas in sequence, so later elements cover earlier ones. The
// achievable-performance arrow and the limit mark are optional, while the three needles are drawn
// for every set of values.
GraficoPrestazioni2009 DisegnaGraficoPrestazioni2009(const ValoriGrafici2009 &v)
{
    GraficoPrestazioni2009 g;
    g.immagine = SfondoGrafico2009("cruscotto");
    QImage freccia = ImmagineGrafico2009("freccia_yellow");  // keeps its transparency
    RuotaBitmap(freccia, -45, true, Qt::transparent);

    QPainter p(&g.immagine);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int tipo = v.tipoStampa;

    // Carbon dioxide box.
    RiquadroGrafico2009(p, 20, 10, 180, 80, QColor(206, 255, 206));
    CarattereGrafico2009(p, 9, true);
    TestoGrafico2009(p, 40, 25, QStringLiteral("EMISSIONI DI CO2"), Qt::black);
    const QString unitaCO2 =
        (tipo == 3 || tipo == 4) ? QStringLiteral(" kgCO2/m³·anno") : QStringLiteral(" kgCO2/m²·anno");
    TestoGrafico2009(p, 40, 45, FormattaNumero(v.emco2, v.decimaliEmco2) + unitaCO2, Qt::black);

    // Achievable performance: the arrow on its dial, and its box.
    if (v.prestEnergRagg != 0) {
        g.riquadroRaggiungibile = true;
        if (v.prestEnergRagg <= 130) {
            const Quadrante2009 &q = QuadranteRaggiungibile2009();
            QPoint punto;
            if (const auto trovato = PuntoQuadrante2009(q, v.prestEnergRagg))
                punto = *trovato;
            else  // below the dial: its first segment, extended
                punto = QPoint(int(std::trunc(InterpolaLineare(v.prestEnergRagg, q.x[0], q.x[1], q.xc[0], q.xc[1]))),
                               int(std::trunc(InterpolaLineare(v.prestEnergRagg, q.x[0], q.x[1], q.yc[0], q.yc[1]))));
            // Shifts from the dial's point to the top left corner of the rotated image. A value of
            // 75 gives the point (465, 82), so the image goes to (470, 52).
            g.frecciaRaggiungibile = QPoint(punto.x() + 5, punto.y() - 30);
            p.drawImage(*g.frecciaRaggiungibile, freccia);
        }
        RiquadroGrafico2009(p, 530, 10, 730, 100, QColor(255, 255, 0));
        CarattereGrafico2009(p, 10, true);
        const QColor verde(0, 128, 0);
        TestoGrafico2009(p, 543, 25, QStringLiteral("PRESTAZIONE ENERGETICA"), verde);
        TestoGrafico2009(p, 575, 45, QStringLiteral("RAGGIUNGIBILE"), verde);
        TestoGrafico2009(p, 566, 75, FormattaValoreAttestato2009(v.prestEnergRagg, tipo), verde);
    }

    // The arrow routine takes its outline width from this pen and keeps it, so the width of 5 set
    // here serves the needles that follow.
    p.setPen(QPen(Qt::black, 5, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    CarattereGrafico2009(p, 11, true);

    // The fallback point is the dial's last entry, here as for the other two needles, so a value
    // above the scale leaves the needle resting at its end.
    g.puntaGlobale = AgoGrafico2009(g.immagine, p, {360, 187}, QuadranteGlobale2009(), v.prestEnergGlob, {296, 187});
    p.setBrush(Qt::NoBrush);
    TestoGrafico2009(p, 295, 234, FormattaValoreAttestato2009(v.prestEnergGlob, tipo), Qt::black);

    g.puntaRiscaldamento = AgoGrafico2009(g.immagine, p, {363, 380}, QuadranteRiscaldamento2009(), v.epi, {331, 380});
    p.setBrush(Qt::NoBrush);
    TestoGrafico2009(p, 305, 430, FormattaValoreAttestato2009(v.epi, tipo), Qt::black);

    g.limite = SegnoLimite2009(v.epilim);
    if (g.limite) {
        const QLine &l = *g.limite;
        p.setPen(QPen(QColor(0, 0, 255), 4, Qt::DashDotDotLine));
        p.drawLine(l);
        const int xB = l.p2().x();
        const int yB = l.p2().y();
        // The label's box has an outline of its own: the dash of the mark stops at the mark.
        RiquadroGrafico2009(p, xB, yB - 25, xB + 90, yB, QColor(155, 205, 255), QColor(0, 0, 255));
        // The mark changed the pen to a blue dashed one of width 4. Without this reset the
        // hot-water needle would get a thinner head outline.
        p.setPen(QPen(Qt::black, 5, Qt::SolidLine));
        p.setBrush(Qt::NoBrush);
        CarattereGrafico2009(p, 7, true);
        TestoGrafico2009(p, xB + 5, yB - 18, QStringLiteral("LIMITE DI LEGGE"), Qt::black);
        // Back to 11 points, because the hot-water figure below is written in whatever font is
        // current.
        CarattereGrafico2009(p, 11, true);
    }

    g.puntaAcquaCalda = AgoGrafico2009(g.immagine, p, {589, 429}, QuadranteAcquaCalda2009(), v.epacs, {557, 429});
    p.setBrush(Qt::NoBrush);
    TestoGrafico2009(p, 531, 478, FormattaValoreAttestato2009(v.epacs, tipo), Qt::black);
    return g;
}

// The class must match one of the five Roman numerals exactly; otherwise the strip comes back
// without a cross and `croce` is not set here.
GraficoQualita2009 DisegnaGraficoQualitaInvolucro2009(const ValoriGrafici2009 &v)
{
    static const struct {
        const char *classe;
        int sinistra;
        int destra;
    } kRiquadri[] = {{"I", 14, 52}, {"II", 81, 119}, {"III", 147, 185}, {"IV", 213, 251}, {"V", 278, 316}};
    GraficoQualita2009 g;
    g.immagine = SfondoGrafico2009("classi");
    for (const auto &r : kRiquadri) {
        if (v.qualitaInvolucro != QLatin1String(r.classe))
            continue;
        // QRect built from two corner points includes both, so the rectangle's corners are the
        // ends of the two strokes.
        g.croce = QRect(QPoint(r.sinistra, 10), QPoint(r.destra, 34));
        DisegnaLineaAntialias(g.immagine, Qt::black, r.sinistra, 10, r.destra, 34);
        DisegnaLineaAntialias(g.immagine, Qt::black, r.destra, 10, r.sinistra, 34);
    }
    return g;
}

// Computes eight upper limits from the legal limit, finds the row that holds the building's value
// and puts the marker at that row's middle. With a limit of 100 and no hot water they are 25, 50,
// 75, 100, 125, 175, 250 and 250; a value of 110 falls in row 4, and its marker is at (216 + 263)
// / 2 = 239.
GraficoClassi2009 DisegnaGraficoClassi2009(const ValoriGrafici2009 &v)
{
    static const QPoint kEtichette[] = {{93, 46},   {108, 92},  {140, 138}, {162, 184},
                                        {186, 230}, {210, 276}, {234, 322}, {264, 368}};
    // Nine edges bound eight rows: row k lies between entries k and k + 1, so the array needs one
    // entry more than the limits.
    static const int kRighe[] = {32, 78, 124, 170, 216, 263, 309, 355, 401};
    static const double kFattori[] = {0.25, 0.5, 0.75, 1, 1.25, 1.75, 2.5, 2.5};
    static const double kAcqua[] = {9, 9, 12, 18, 21, 24, 30, 30};

    GraficoClassi2009 g;
    const bool volumetrico = v.tipoStampa == 3 || v.tipoStampa == 4;
    // The area is tested first to avoid dividing by zero. A volume of 300 over an area of 100
    // gives a ratio of 3, which turns a hot-water term of 9 per floor area into 3 per volume.
    if (volumetrico && v.superficieUtile > 0)
        g.rapporto = v.volumeLordo / v.superficieUtile;
    // A building of no volume has no ratio to divide by: its hot-water terms stay per floor area.
    if (g.rapporto <= 0)
        g.rapporto = 1;
    g.valore = v.acsIncluso ? v.epi + v.epacs : v.epi;
    // Limits are rounded to two decimals before the comparison, so the row is decided on the
    // figures that are printed. With a legal limit of 100, hot water and a ratio of 3, the first
    // is 25 + 9 / 3 = 28.
    for (int i = 0; i < 8; ++i)
        g.limiti.push_back(
            ArrotondaDecimali(2, v.epilim * kFattori[i] + (v.acsIncluso ? kAcqua[i] / g.rapporto : 0.0)));

    g.immagine = SfondoGrafico2009("pannello");
    QPainter p(&g.immagine);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    CarattereGrafico2009(p, 11, true);
    for (int i = 0; i < 8; ++i)
        TestoGrafico2009(p, kEtichette[i].x(), kEtichette[i].y(), FormattaValoreAttestato2009(g.limiti[i], v.tipoStampa),
                         Qt::black);

    double precedente = 0;
    // The loop runs to the end without stopping, so a value equal to a limit matches two rows and
    // takes the later one: with the limits 75, 100 and 125, exactly 100 goes to the row that ends
    // at 125.
    for (int k = 0; k < 8; ++k) {
        if (precedente <= g.valore && g.valore <= g.limiti[k])
            g.riga = k;
        precedente = g.limiti[k];
    }
    // When no row matched, 378 is the middle of the last row, (355 + 401) / 2, so a value beyond
    // the last limit is marked there.
    g.y = g.riga >= 0 ? (kRighe[g.riga] + kRighe[g.riga + 1]) / 2 : 378;

    const int y = g.y;
    p.setBrush(QColor(160, 160, 164));
    // A pentagon with its tip at x 430 pointing left towards the scale, and a body 50 pixels high
    // centred on `y`.
    p.drawPolygon(QPolygon(QList<QPoint>{{430, y}, {470, y - 25}, {570, y - 25}, {570, y + 25}, {470, y + 25}}));
    p.setBrush(Qt::NoBrush);
    TestoGrafico2009(p, 455, y - 9, FormattaNumero(g.valore, v.decimaliEpacs), Qt::black);
    CarattereGrafico2009(p, 7, true);
    TestoGrafico2009(p, 492, y - 5, UnitaIndice2009(v.tipoStampa), Qt::black);

    // The same sum as the fourth limit, whose factor is 1 and whose hot-water term is 18, taken
    // before rounding.
    const double riferimento = v.acsIncluso ? v.epilim + 18 / g.rapporto : v.epilim;
    CarattereGrafico2009(p, 11, false);
    TestoGrafico2009(p, 600, 195, QStringLiteral("Rif. Legislativo:"), Qt::black);
    TestoGrafico2009(p, 600, 215, FormattaValoreAttestato2009(riferimento, v.tipoStampa), Qt::black);
    return g;
}
