/*
 * Draws a window from the front, as bands of tiled pattern with bevelled frames on top, from
 * measures scaled to the picture. Disegno reads the fields of the chosen face and holds the
 * current brush, so a band takes the pattern of the last `usa` before it. Later parts cover
 * earlier ones: wall, box, panel and glass first, then the frame, the fanlight, the leaves and
 * finally the transoms. DisegnaCornice3D opens its own painter, so bands and bevels must never
 * have one open on the picture together.
 */
#include "common/drawing/window_drawing.h"

#include "common/drawing/graphics.h"

#include <QPainter>
#include <cmath>

namespace {

// Keeps references to the table and the pattern list, which must outlive it.
class Disegno {
public:
    Disegno(db::Table &infisso, bool esterno, const ElencoPattern &pattern)
        : infisso_(infisso), suffisso_(esterno ? QStringLiteral("EXT") : QString()), pattern_(pattern)
    {
    }

    // With `conSuffisso` the name gets "EXT" for the outer face; measures common to both faces
    // pass false. A missing field reads as 0.
    double campo(const char *nome, bool conSuffisso = true) const
    {
        const auto f = infisso_.findField(QLatin1String(nome) + (conSuffisso ? suffisso_ : QString()));
        return f ? f->asDouble() : 0;
    }
    // The part's pattern; 0 (or one not in the list) keeps the brush loaded last.
    void usa(const char *campoPattern, bool conSuffisso = true)
    {
        if (const QImage *t = ImmaginePattern(pattern_, qint64(campo(campoPattern, conSuffisso))))
            pennello_ = QBrush(*t);
    }
    // x2 and y2 are exclusive, so bands that share a coordinate touch without overlapping.
    void banda(QPainter &p, int x1, int y1, int x2, int y2) const { p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), pennello_); }

private:
    db::Table &infisso_;
    QString suffisso_;
    const ElencoPattern &pattern_;
    QBrush pennello_{Qt::white};
};

int Tondo(double v) { return int(std::lround(v)); }

} // namespace

void DisegnaInfisso(db::Table &infisso, QImage &immagine, bool esterno, int dimensione, const ElencoPattern &pattern)
{
    Disegno d(infisso, esterno, pattern);
    const double W = d.campo("LARGHEZZAINFISSO", false);
    const double muretto = d.campo("MURETTOALTEZZA", false), cassonetto = d.campo("CASSONETTOALTEZZA", false);
    const double H = d.campo("ALTEZZAINFISSO", false) + muretto + cassonetto;
    if (W <= 0 || H <= 0 || dimensione <= 0) {
        immagine = QImage();
        return;
    }
    // The longer side takes `dimensione`, the other follows the proportions in whole tiles: 100 ×
    // 140 at 240 gives 171, rounded to 176.
    const int pw = W >= H ? dimensione : ArrotondaA16(std::trunc(dimensione * W / H));
    const int ph = W >= H ? ArrotondaA16(std::trunc(dimensione * H / W)) : dimensione;
    // The scales use the final pixel sizes, so the full height and width still fill the picture
    // after that rounding.
    auto v = [&](double x) { return Tondo(x * ph / H); };
    auto h = [&](double x) { return Tondo(x * pw / W); };

    QImage quadro(pw, ph, QImage::Format_RGB32);
    quadro.fill(Qt::white);
    QPainter p(&quadro);
    // Heights below 1 count as absent, here and in the tests that draw these parts.
    const int b = cassonetto >= 1 ? v(cassonetto) : 0;
    const int m = muretto >= 1 ? v(muretto) : 0;
    const double sopraluce = d.campo("SOPRALUCEALTEZZA");
    const int L = sopraluce >= 1 ? v(sopraluce) : 0;
    const int t = v(d.campo("DIMTELAIOSUPERIORE")), f = v(d.campo("DIMTELAIOINFERIORE"));
    const int s = h(d.campo("DIMTELAIOLATERALE"));
    const int s16 = ArrotondaA16(s);

    if (muretto >= 1) {
        d.usa("PATTERNMURETTO", false);
        d.banda(p, 0, ph - 1 - m, pw, ph);
    }
    if (cassonetto >= 1) {
        d.usa("PATTERNCASSONETTO", false);
        d.banda(p, 0, 0, pw, b);
    }
    int o = 0;
    if (d.campo("ALTEZZAOPACO") >= 1) {
        const double opaco = d.campo("SUPERFICIEOPACO"), vetro = d.campo("SUPERFICIEVETRO");
        // The panel's height follows its share of the area when the areas are known: 1 opaque to 3
        // of glass in 240 pixels gives 60, rounded to 64. Otherwise its own height is used.
        o = opaco + vetro < 1 ? v(d.campo("ALTEZZAOPACO")) : ArrotondaA16(Tondo(opaco * ph / (opaco + vetro)));
        d.usa("PATTERNOPACO");
        d.banda(p, 0, ph - m - o, pw, ph - m);
    }
    d.usa("PATTERNVETRO");
    d.banda(p, 0, b - 1, pw, ph - m - o);
    // The last pattern loaded: all the bands from here on, fanlight, uprights and transoms
    // included, are painted with it.
    d.usa("PATTERNTELAIO");
    if (d.campo("DIMTELAIOSUPOPACO") > 0)
        d.banda(p, 0, ph - m - o - v(d.campo("DIMTELAIOSUPOPACO")), pw, ph - m - o);
    d.banda(p, 0, ph - m - ArrotondaA16(f), pw, ph - m);
    p.end();  // the bevelled frames draw on the picture themselves

    auto cornice = [&](int l, int a, int r, int bb) { DisegnaCornice3D(quadro, l, a, r, bb); };
    // The painter lives only for the call, which leaves the picture free for the next `cornice`.
    auto bande = [&](auto &&disegna) {
        QPainter q(&quadro);
        disegna(q);
    };
    if (L > 0) {
        const int t1 = v(d.campo("SOPRALUCEDIMTELAIOSUP")), f1 = v(d.campo("SOPRALUCEDIMTELAIOINF"));
        const int s1 = h(d.campo("SOPRALUCEDIMTELAIOLAT"));
        bande([&](QPainter &q) {
            d.banda(q, 0, b - 1, pw, b + t1 - 1);
            d.banda(q, 0, b + L - f1 - 1, pw, b + L - 1);
            d.banda(q, 0, b - 1, s1, b + L - 1);
            d.banda(q, pw - s1, b - 1, pw, b + L - 1);
        });
        cornice(s1, b + t1 - 1, pw - s1, b + L - f1 - 1);
    }
    bande([&](QPainter &q) {
        d.banda(q, 0, b + L - 1, s16, ph - m);
        d.banda(q, pw - s16, b + L - 1, pw, ph - m);
        // The rounding applies to the lower edge's position, not to the rail's thickness.
        d.banda(q, 0, b + L - 1, pw, ArrotondaA16(b + L + t - 1));
    });

    const int n = int(d.campo("NUMTRAVERSE"));
    const int r = v(d.campo("DIMTRAVERSE"));
    std::vector<int> scarti;
    if (n > 0) {
        // The height left between the upper and lower rails, which the transoms divide evenly.
        const int C = ph - b - L - t - f - m;
        int y0 = b + L + t - 1;
        for (int k = 1; k <= n; ++k) {
            // Offset of the transom's top edge, centred on its division: C = 200, three transoms
            // and r = 10 give 45, 95 and 145.
            const int dk = Tondo(double(C) / (n + 1) * k) - Tondo(r / 2.0);
            scarti.push_back(dk);
            cornice(s16, y0, ArrotondaA16(pw - s), b + L + t + dk - 1);
            y0 = b + L + t + dk + r - 1;
        }
        // The compartment below the last transom.
        cornice(s16, y0, ArrotondaA16(pw - s), ph - m - ArrotondaA16(f) - 1);
    }

    const int ante = int(d.campo("NUMEROANTE"));
    const int alto = b + L + t - 1, basso = ph - m - f - 1;
    if (ante < 2) {
        cornice(s16, alto, pw - s16, basso);
    } else {
        const int c = h(d.campo("DIMTELAIOCENTRALE"));
        int sinistra = s16;
        for (int k = 1; k < ante; ++k) {
            // Uprights are centred on equal parts of the width: 192 pixels, two leaves and c = 12
            // give 90, so the upright covers 90 to 101, the first bevel ends at 89 and the next
            // begins at 102.
            const int xk = Tondo(double(pw) / ante * k) - Tondo(c / 2.0);
            bande([&](QPainter &q) { d.banda(q, xk, alto, xk + c, ph - m - f); });
            cornice(sinistra, alto, xk - 1, basso);
            sinistra = xk + c;
        }
        cornice(sinistra, alto, pw - s16, basso);
    }
    // Painted after the leaves, so that the transoms run across the uprights and over the bevels.
    if (!scarti.empty())
        bande([&](QPainter &q) {
            for (int dk : scarti)
                d.banda(q, 0, b + L + t + dk - 1, pw, b + L + t + dk + r - 1);
        });
    cornice(0, b - 1, pw - 1, ph - 1 - m);
    immagine = quadro;
}
