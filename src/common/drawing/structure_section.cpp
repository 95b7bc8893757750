/*
 * Paints the layers and value lines onto a bare section, then copies that onto a larger white
 * picture which takes the ticks and labels. LeggiStrati copies the layer rows into memory, their
 * thicknesses become pixel borders, and Scala turns temperatures or pressures into positions
 * across them. The resulting Linea points are used twice: for the lines on the section and,
 * shifted by the margin, to place the ticks and labels. Index 0 is temperature, and 1 and 2 are
 * the two pressures, in the layers and in the surface values alike.
 */
#include "common/drawing/structure_section.h"

#include "common/drawing/graphics.h"
#include "common/drawing/patterns.h"
#include "common/number_text.h"
#include "platform/db/restore_on_exit.h"

#include <QPainter>
#include <cmath>
#include <optional>
#include <vector>

namespace {

struct Strato {
    double spessore = 0;
    QString codice;
    double interna[3] = {0, 0, 0};  // TI, PSI, PPI
    double esterna[3] = {0, 0, 0};  // TE, PSE, PPE
};

// A field the table lacks reads as 0, so datasets without the temperature or pressure columns can
// still be drawn.
double Valore(db::Table &t, const char *campo)
{
    const auto f = t.findField(QLatin1String(campo));
    return f ? f->asDouble() : 0;
}

// Walks the whole dataset from its first row, hence the care to put the caller's position back.
std::vector<Strato> LeggiStrati(db::Table &strati)
{
    std::vector<Strato> elenco;
    const db::Bookmark posizione = strati.bookmark();
    strati.disableControls();
    // The destructor runs on every way out, an exception included: first the old row, then the
    // controls, so that these are enabled only once the position is back. Without a bookmark only
    // the controls are enabled.
    struct Ripristino {
        db::Table &t;
        db::Bookmark b;
        ~Ripristino()
        {
            db::restoreOnExit([&] {
                if (b)
                    t.gotoBookmark(b);
                t.enableControls();
            });
        }
    } ripristino{strati, posizione};
    for (strati.first(); !strati.eof(); strati.next()) {
        Strato s;
        s.spessore = Valore(strati, "SPESSORE");
        if (const auto c = strati.findField(QStringLiteral("CODICESTRATO")))
            s.codice = c->asString();
        s.interna[0] = Valore(strati, "TI"), s.esterna[0] = Valore(strati, "TE");
        s.interna[1] = Valore(strati, "PSI"), s.esterna[1] = Valore(strati, "PSE");
        s.interna[2] = Valore(strati, "PPI"), s.esterna[2] = Valore(strati, "PPE");
        elenco.push_back(s);
    }
    return elenco;
}

std::optional<QImage> PatternStrato(const QString &codice, const ArchiviPattern &a)
{
    // The prefix, in capitals, only selects the archive; the search uses the whole code, prefix
    // included. Another prefix or an absent table means no pattern.
    db::Table *archivio = codice.startsWith(QLatin1String("MAT.")) ? a.materiali
                          : codice.startsWith(QLatin1String("SOL.")) ? a.solai
                          : codice.startsWith(QLatin1String("MUR.")) ? a.murature
                                                                     : nullptr;
    // The search moves the cursors of the archive and of the pattern table, and the picture is
    // then read from the pattern table's current row.
    if (!archivio || !a.pattern || !TrovaPatternMateriale(*archivio, *a.pattern, codice))
        return std::nullopt;
    QImage tessera;
    const auto f = a.pattern->findField(QStringLiteral("PATTERN"));
    if (!f || f->isNull() || !tessera.loadFromData(f->asBytes()))
        return std::nullopt;
    return tessera;
}

// The value axis of the diagram: 15-pixel margins, the inner surface value at its end.
struct Scala {
    int lunghezza = 0;   // pixels along the value axis
    bool verticale = true;
    double ancora = 0, k = 0;
    bool internaAlta = true;

    Scala(int lunghezza_, bool verticale_, double minimo, double massimo, bool internaAlta_)
        : lunghezza(lunghezza_), verticale(verticale_), internaAlta(internaAlta_)
    {
        // The anchor is whichever extreme lies on the inner side; distances are measured from it.
        ancora = internaAlta ? massimo : minimo;
        // Equal extremes give k = 0, which avoids the division and puts all values at the anchor.
        // For 240 pixels and values from 0 to 20, k = 210 / 20 = 10.5.
        k = massimo == minimo ? 0 : (lunghezza - 30) / (massimo - minimo);
    }
    // Walls: higher values higher on the picture; floors: higher values to the right.
    int operator()(double v) const
    {
        // Continuing with a wall whose inner side is the warmer: 20 falls at 15, 5 at 15 +
        // int(157.5) = 172, and 0 at 225.
        const int scarto = int(std::trunc(std::fabs(ancora - v) * k));
        // Counts from the far end of the axis when the anchor is the lowest value of a wall or the
        // highest of a floor.
        const bool dalBasso = verticale ? !internaAlta : internaAlta;
        return dalBasso ? lunghezza - 15 - scarto : 15 + scarto;
    }
};

struct Linea {
    std::vector<QPoint> punti;  // in section coordinates
    // Blue also identifies the PP line when the labels are written, so the colour is more than
    // decoration.
    QColor colore;
};

} // namespace

bool TabellaPareti(const QString &nomeTabella)
{
    // Upper-cased first, so the case of the name does not matter.
    const QString nome = nomeTabella.toUpper();
    return nome == QLatin1String("STRUTTUREV") || (nome.startsWith(QLatin1String("QVN")) && nome.contains(QLatin1String("_STRUTTUREV_")));
}

void DisegnaSezioneStruttura(db::Table &struttura, db::Table &strati, const ArchiviPattern &archivi, QImage &immagine,
                             bool pressioni, bool tratteggio, int dimensione, bool linee, bool superiore)
{
    // The thickness is the record's own, not the sum of the layers; the check below keeps it from
    // being a zero divisor.
    const double S = Valore(struttura, "SPESSORE");
    const bool parete = TabellaPareti(struttura.tableName());
    if (S <= 0 || dimensione <= 0) {
        immagine = QImage();
        return;
    }
    const std::vector<Strato> elenco = LeggiStrati(strati);

    // Through the layers: truncated and rounded to whole tiles; the bands may grow it.
    int attraverso = ArrotondaA16(std::trunc(dimensione * S / (1.25 * S)));
    // One border more than there are layers: layer i lies between bordi[i] and bordi[i + 1].
    std::vector<int> bordi{0};
    double accumulato = 0;
    // The sum stays a double and only each border is truncated, so the losses do not add up. With
    // S = 30, layers of 10 and 20 and 192 pixels the borders are 0, 64 and 192.
    for (const Strato &s : elenco) {
        accumulato += s.spessore * attraverso / S;
        bordi.push_back(int(std::trunc(accumulato)));
    }
    // Layers thicker in total than the record says enlarge the picture: a further layer of 5 puts
    // the last border at 224 and the size at 225, no longer a multiple of 16.
    if (bordi.back() > attraverso)
        attraverso = bordi.back() + 1;
    const int w = parete ? attraverso : dimensione, h = parete ? dimensione : attraverso;

    QImage sezione(w, h, QImage::Format_RGB32);
    sezione.fill(Qt::white);
    QPainter p(&sezione);
    for (size_t i = 0; i < elenco.size(); ++i) {
        const int a = bordi[i], b = bordi[i + 1];
        // drawRect with a one-pixel pen reaches one pixel beyond the width given; the - 1 keeps
        // each outline inside its own band, next to its neighbour's.
        const QRect banda = parete ? QRect(a, 0, b - a - 1, h - 1) : QRect(0, a, w - 1, b - a - 1);
        std::optional<QImage> tessera;
        if (tratteggio)
            tessera = PatternStrato(elenco[i].codice, archivi);
        p.setPen(QPen(Qt::black, 1));
        // A layer without a pattern is filled white and keeps its outline.
        p.setBrush(tessera ? QBrush(*tessera) : QBrush(Qt::white));
        p.drawRect(banda);
        p.setBrush(Qt::NoBrush);
    }

    // Lines: from the face at coordinate 0 along each layer's far edge to the other face.
    const bool daFuori = !parete && superiore;
    // Column 0 is the inner surface and column 1 the outer; the rows follow the index used in
    // Strato.
    const double sup[3][2] = {{Valore(struttura, "TEMPERATURAINTERNA"), Valore(struttura, "TEMPERATURAESTERNA")},
                              {Valore(struttura, "PSI"), Valore(struttura, "PSE")},
                              {Valore(struttura, "PPI"), Valore(struttura, "PPE")}};
    std::vector<Linea> profili;
    std::optional<Scala> scala;
    if (linee && !elenco.empty()) {
        // The two pressures share one scale, so that their lines can be compared and crossings
        // mean something.
        const std::vector<int> grandezze = pressioni ? std::vector<int>{1, 2} : std::vector<int>{0};
        double minimo = sup[grandezze[0]][0], massimo = minimo;
        for (int g : grandezze)
            for (double v : sup[g]) {
                minimo = std::min(minimo, v);
                massimo = std::max(massimo, v);
            }
        const int g0 = grandezze[0];
        // Of the pressures, the first alone decides which way the axis runs.
        scala.emplace(parete ? h : w, parete, minimo, massimo, sup[g0][0] >= sup[g0][1]);
        for (int g : grandezze) {
            Linea l;
            l.colore = g == 2 ? QColor(Qt::blue) : QColor(Qt::red);
            // `lungo` runs through the layers and `c` along the value axis; a wall has the first
            // horizontal, a floor vertical.
            auto punto = [&](int lungo, double v) {
                const int c = (*scala)(v);
                l.punti.push_back(parete ? QPoint(lungo, c) : QPoint(c, lungo));
            };
            // `vicina` is the side at coordinate 0: the inner one, or the outer one for a floor
            // above the zone, whose first layer is then the outermost.
            const int vicina = daFuori ? 1 : 0, lontana = 1 - vicina;
            // Two points at coordinate 0, the surface value and the face of the first layer, show
            // the jump between them; the far side ends the same way. Two layers thus make five
            // points.
            punto(0, sup[g][vicina]);
            punto(0, vicina == 0 ? elenco.front().interna[g] : elenco.front().esterna[g]);
            for (size_t i = 0; i < elenco.size(); ++i)
                punto(bordi[i + 1] - 1, lontana == 1 ? elenco[i].esterna[g] : elenco[i].interna[g]);
            punto(bordi.back() - 1, sup[g][lontana]);
            profili.push_back(l);
        }
        for (const Linea &l : profili) {
            p.setPen(QPen(l.colore, 1));
            p.drawPolyline(l.punti.data(), int(l.punti.size()));
            p.drawPoints(l.punti.data(), int(l.punti.size()));  // the raster engine may leave out a last pixel
        }
    }
    p.end();

    // The frame: the drawing onto white margins, white counting as transparent.
    const QPoint origine = parete ? (pressioni ? QPoint(20, 5) : QPoint(45, 5)) : (pressioni ? QPoint(5, 20) : QPoint(10, 20));
    // In each case `origine` is half of `margini`, which centres the section, so the two must
    // change together. A wall of 192 × 240 with temperatures becomes 282 × 250.
    const QSize margini = parete ? (pressioni ? QSize(40, 10) : QSize(90, 10)) : (pressioni ? QSize(10, 40) : QSize(20, 40));
    QImage cornice(w + margini.width(), h + margini.height(), QImage::Format_RGB32);
    cornice.fill(Qt::white);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (sezione.pixel(x, y) != QColor(Qt::white).rgb())
                cornice.setPixel(x + origine.x(), y + origine.y(), sezione.pixel(x, y));

    if (scala) {
        QPainter q(&cornice);
        const int W = cornice.width(), H = cornice.height();
        auto etichetta = [&](const QPoint &at, const QString &testo, const QColor &colore) {
            q.setPen(colore);
            q.drawText(QRect(at, QSize(60, 16)), Qt::AlignLeft | Qt::AlignTop, testo);
        };
        // `lato` is 0 for inside and 1 for outside; the number is formatted with the size of its
        // own field, or 0 when that is missing.
        auto temperatura = [&](int lato) {
            const char *nome = lato == 0 ? "TEMPERATURAINTERNA" : "TEMPERATURAESTERNA";
            const auto f = struttura.findField(QLatin1String(nome));
            return QStringLiteral("T=") + FormattaNumero(sup[0][lato], f ? f->size() : 0);
        };
        for (const Linea &l : profili) {
            // The first and last points are the surface values, so the ticks mark these and not
            // the faces of the layers.
            const QPoint inizio = l.punti.front() + origine, fine = l.punti.back() + origine;
            q.setPen(QPen(l.colore, 1));
            if (parete) {
                // The ticks are ten pixels long and stay in the margin, ending right beside the
                // section. Pressures get one only on the near side, where their name is written.
                q.drawLine(origine.x() - 10, inizio.y(), origine.x() - 1, inizio.y());
                if (!pressioni)
                    q.drawLine(origine.x() + w, fine.y(), origine.x() + w + 9, fine.y());
            } else {
                q.drawLine(inizio.x(), origine.y() - 10, inizio.x(), origine.y() - 1);
                if (!pressioni)
                    q.drawLine(fine.x(), origine.y() + h, fine.x(), origine.y() + h + 9);
            }
            if (pressioni) {
                const QString nome = l.colore == QColor(Qt::blue) ? QStringLiteral("PP") : QStringLiteral("PS");
                etichetta(parete ? QPoint(1, inizio.y() - 14) : QPoint(inizio.x() + 2, 1), nome, l.colore);
                continue;
            }
            // Inside and outside labels; a floor's top edge is the outside with `superiore`.
            const int primo = daFuori ? 1 : 0;
            if (parete) {
                etichetta(QPoint(2, inizio.y() - 8), temperatura(0), Qt::black);
                // The right margin is 45 pixels wide, so W - 43 starts the text two pixels past
                // the section.
                etichetta(QPoint(W - 43, fine.y() - 8), temperatura(1), Qt::black);
            } else {
                etichetta(QPoint(inizio.x() + 2, 2), temperatura(primo), Qt::black);
                etichetta(QPoint(fine.x() + 2, H - 18), temperatura(1 - primo), Qt::black);
            }
        }
    }
    immagine = cornice;
}
