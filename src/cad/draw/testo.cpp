/*
 * Lays out texts line by line and sends them to the canvas, a report page, the regeneration cache
 * or, when a text is being converted, to new entities of the drawing. DisegnaTesto picks the route
 * from the style's font number and the kind of target: a positive number is a stroke font drawn as
 * segments, otherwise the text is a platform font. The line offsets of a justified text come from
 * ScostamentiRighe, which measures with LarghezzaRigaTesto, and the platform-font routes share the
 * line step of PassoRigheTesto. The measuring and wrapping functions draw nothing and work in
 * drawing units.
 */
#include "cad/draw/testo.h"

#include "cad/draw/canvas_qt.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"

#include <QStringTokenizer>
#include <algorithm>
#include <cmath>

namespace cad {

namespace {

constexpr double kMargineTesto = 100;  // pixels around the view where lines are still drawn

// The shift of line `riga` (0 the first), none beyond the list.
double scostamento(const std::vector<double> &scostamenti, std::size_t riga)
{
    // An empty list stands for a text whose lines all start at the same place, so the callers need
    // no special case for it. The stroke font also asks for the line after the current one.
    return riga < scostamenti.size() ? scostamenti[riga] : 0;
}

// Moves a pen through the strokes of each glyph. A stroke is a length and an angle in font units,
// scaled separately along and across the line and then turned by the text angle. With HCar 10,
// height 5 and the factors and LTesto at 1, a stroke of length 4 at angle 0 advances the pen by 2
// units.
void testoFonteTratto(Bersaglio &b, const QString &testo, const InfoFonte &fonte, double lTesto, bool punteggiato,
                      double e0, double n0, double h, double angolo, double fattoreLarghezza, double fattoreAltezza,
                      const std::vector<double> &scostamenti, double interlinea)
{
    // A font without a positive character height gets zero scales, which avoids the division and
    // leaves the pen where it started.
    const double lungo = fonte.HCar > 0 ? h / fonte.HCar * lTesto * fattoreLarghezza : 0;
    const double traverso = fonte.HCar > 0 ? fattoreAltezza * h / fonte.HCar : 0;
    const double c = std::cos(angolo), s = std::sin(angolo);
    const StilePenna stile = punteggiato ? StilePenna::Punteggiata : StilePenna::Continua;
    double pe = e0, pn = n0, inizioE = e0, inizioN = n0;
    std::size_t riga = 0;
    for (const QChar ch : testo) {
        // The low byte alone selects the glyph, which keeps the index between 0 and 255.
        const int codice = ch.unicode() & 0xFF;
        if (codice == 10) {
            // Back to the start of the line, wherever its last glyph left the pen, and along to
            // where the next one starts.
            const double avanti = scostamento(scostamenti, riga + 1) - scostamento(scostamenti, riga);
            // The start of the line already contains that line's own offset, so just the
            // difference is added. With offsets 0, 2 and 5, going from the second line to the
            // third moves the start by 3.
            pe = inizioE + avanti * c;
            pn = inizioN + avanti * s;
            ++riga;
        }
        // A line feed runs the strokes of ACapoFonte through the same loop, so the step to the
        // next line is scaled and rotated like a glyph. Where the pen ends becomes the new start
        // of line.
        for (const TrattoFonte &t : codice == 10 ? ACapoFonte(fonte, interlinea) : fonte.Caratteri[codice]) {
            // Strokes marked above 1 are passed over without moving the pen; a 0 moves it without
            // drawing.
            if (t.Disegna > 1)
                continue;
            const double x = t.Lunghezza * lungo * std::cos(t.Angolo), y = t.Lunghezza * traverso * std::sin(t.Angolo);
            const double qe = pe + x * c - y * s, qn = pn + x * s + y * c;
            // With no canvas the stroke becomes a line entity under the conversion's undo code and
            // group, so b.Converti must be set whenever SenzaTela() is true.
            if (t.Disegna == 1 && b.SenzaTela())
                CreaEntitaLinea(b.Ctx, b.Ctx.LayerCorrente, -1, tipo_linea::DaLayer, pe, pn, 0, qe, qn, 0, 0, 0,
                                QChar(' '), 0, b.Converti->Codice, b.Converti->Gruppo);
            else if (t.Disegna == 1)
                DisegnaSegmentoClippato(b, PennaCopia, stile, pe, pn, qe, qn);
            pe = qe, pn = qn;
        }
        if (codice == 10)
            inizioE = pe, inizioN = pn;
    }
}

void testoFontePiattaforma(Bersaglio &b, const QString &testo, const QString &nome, double lTesto, double e0, double n0,
                           double h, double angolo, double fattoreLarghezza, double fattoreAltezza,
                           const std::vector<double> &scostamenti, double interlinea)
{
    const StatoVista &v = b.Ctx.Vista;
    const double s = v.ScalaVista;
    // The height in pixels, as ScalaVista is the drawing units per pixel: height 5 at 0.5 units
    // per pixel gives 10. Text that would come out under 2 pixels is raised so that it still
    // leaves a trace.
    double p = h / s;
    if (fattoreAltezza * p < 2)
        p = 2;
    p = std::min(p, 1e6);  // a font this large is not drawn, and the pixel height stays an int
    if (b.Ctx.Impostazioni.DisegnaPuntoTesti)
        DisegnaSimboloPunto(b, PennaCopia, 2, 3, e0, n0);
    // The canvas font takes its rotation in tenths of a degree: 30 degrees becomes 300.
    const int decimi = int(std::lround(angolo * 180 / M_PI * 10));
    const MetricheFonte m = b.Canvas->Metriche({nome, int(std::lround(p)), 1, decimi});
    const FonteTesto fonte{nome, int(std::lround(fattoreAltezza * p)), fattoreLarghezza * lTesto, decimi};
    const double c = std::cos(angolo), sn = std::sin(angolo);
    // The canvas places a text by its top edge: start one ascent across the direction.
    double inizioE = e0 - m.Ascendente * s * sn, inizioN = n0 + m.Ascendente * s * c;
    // The view in drawing units, widened by the margin. Screen rows grow downwards, so the bottom
    // row gives the smallest north.
    const double vxMin = v.SchermoXAEst(0) - kMargineTesto * s, vxMax = v.SchermoXAEst(b.Canvas->Larghezza()) + kMargineTesto * s;
    const double vyMin = v.SchermoYANord(b.Canvas->Altezza()) - kMargineTesto * s, vyMax = v.SchermoYANord(0) + kMargineTesto * s;
    // The step uses the pixel height after its limits, turned back into drawing units, so the
    // lines of a text raised to the minimum size are spaced to match.
    const double passo = PassoRigheTesto(p * s, interlinea, fattoreAltezza);
    std::size_t riga = 0;
    for (const QStringView linea : QStringView(testo).tokenize(u'\n')) {
        const double lungo = scostamento(scostamenti, riga++);
        const double pe = inizioE + lungo * c, pn = inizioN + lungo * sn;
        if (!linea.isEmpty()) {
            const double w = b.Canvas->LarghezzaTesto(fonte, linea.toString()) * s;
            double minE = pe, maxE = pe, minN = pn, maxN = pn;
            // The box of the line, from its top-left start to its width along and the height
            // downwards, is rotated corner by corner. Its extremes are then compared with the
            // view, so a slanted line is kept as long as its bounding box touches the widened
            // view.
            for (const auto &[lu, tr] : {std::pair{w, 0.0}, {0.0, -h}, {w, -h}}) {
                const double e = pe + lu * c - tr * sn, n = pn + lu * sn + tr * c;
                minE = std::min(minE, e), maxE = std::max(maxE, e), minN = std::min(minN, n), maxN = std::max(maxN, n);
            }
            if (maxE >= vxMin && minE <= vxMax && maxN >= vyMin && minN <= vyMax)
                b.Canvas->Testo(fonte, b.Colore, QPoint(int(v.EstASchermoX(pe)), int(v.NordASchermoY(pn))), linea.toString());
        }
        // One step down across the text direction; at angle 0 this is straight south. It is taken
        // for empty lines too, which keeps their blank row.
        inizioE += passo * sn;
        inizioN -= passo * c;
    }
}

// A single-line text of an exploded text: current layer, colour by layer, the height point due
// north (only the distance counts), under the conversion's undo group, which takes it back.
void testoSemplice(Bersaglio &b, const QString &linea, int stile, double e, double n, double h, double angolo,
                   double fattoreLarghezza, double fattoreAltezza)
{
    // The height factor is already in the height point, and the width of a text grows with its
    // height, so the width factor is divided by it. Factors 2 and 2 give a text twice as high with
    // a width factor of 1. A zero height factor leaves the width factor undivided.
    CreaEntitaTesto(b.Ctx, linea, stile, b.Ctx.LayerCorrente, e, n, 0, e, n + fattoreAltezza * h, 0, angolo,
                    fattoreAltezza != 0 ? fattoreLarghezza / fattoreAltezza : fattoreLarghezza, -1, 0, 0, QChar(' '), 0,
                    b.Converti->Codice, b.Converti->Gruppo);
}

// Each non-empty line of a platform-font text becomes a text of its own, where it was drawn.
void esplodiRighe(Bersaglio &b, const QString &testo, int stile, double e0, double n0, double h, double angolo,
                  double fattoreLarghezza, double fattoreAltezza, const std::vector<double> &scostamenti,
                  double interlinea)
{
    const double c = std::cos(angolo), sn = std::sin(angolo);
    // The true height is used here, without the pixel limits of the canvas, so the entities do not
    // depend on the zoom.
    const double passo = PassoRigheTesto(h, interlinea, fattoreAltezza);
    double pe = e0, pn = n0;
    std::size_t riga = 0;
    for (const QStringView linea : QStringView(testo).tokenize(u'\n')) {
        const double lungo = scostamento(scostamenti, riga++);
        if (!linea.isEmpty())
            testoSemplice(b, linea.toString(), stile, pe + lungo * c, pn + lungo * sn, h, angolo, fattoreLarghezza,
                          fattoreAltezza);
        pe += passo * sn;
        pn -= passo * c;
    }
}

// A platform-font text on a report page: the report font of the style, each line at its pen
// position from the insertion point, its rows as on the canvas; the font colour kept.
void testoSuPagina(Bersaglio &b, const QString &testo, const QString &nome, double e0, double n0, double h,
                   double angolo, double fattoreLarghezza, double fattoreAltezza, const std::vector<double> &scostamenti,
                   double interlinea)
{
    PaginaDisegno &pg = *b.Pagina;
    const StatoVista &v = b.Ctx.Vista;
    const double s = v.ScalaVista;
    double p = h / s;
    if (fattoreAltezza * p < 2)
        p = 2;
    // The font colour is saved before the font is replaced and put back after the last
    // ImpostaFonte.
    const int colore = pg.ColoreFonte();
    FontePagina f = pg.Fonte();
    f.Nome = nome;
    // The page unit is a tenth of a millimetre.
    f.Punti = int(std::lround(fattoreAltezza * p / 254 * 72));
    pg.ImpostaFonte(f);
    // The font is read back after being set, because the width to be scaled is the one the page
    // reports for the new name and size. The second ImpostaFonte then applies width and rotation,
    // the latter in whole degrees.
    f = pg.Fonte();
    f.Larghezza = fattoreAltezza != 0 ? int(std::lround(fattoreLarghezza * f.Larghezza / fattoreAltezza)) : f.Larghezza;
    f.Rotazione = int(std::lround(angolo * 180 / M_PI));
    pg.ImpostaFonte(f);
    pg.ImpostaColoreFonte(colore);
    const double c = std::cos(angolo), sn = std::sin(angolo);
    const double passo = PassoRigheTesto(p * s, interlinea, fattoreAltezza);
    double pe = e0, pn = n0;
    std::size_t riga = 0;
    for (const QStringView linea : QStringView(testo).tokenize(u'\n')) {
        const double lungo = scostamento(scostamenti, riga++);
        if (!linea.isEmpty())
            pg.Scrivi(v.EstASchermoX(pe + lungo * c), v.NordASchermoY(pn + lungo * sn), linea.toString());
        pe += passo * sn;
        pn -= passo * c;
    }
}

}  // namespace

// An index outside the list yields a default style, so callers can use the result without
// checking.
InfoStile StileTesto(const ContestoDisegno &ctx, int indice)
{
    if (indice >= 0 && indice < int(ctx.ListaStiliTesto.size()))
        return ctx.ListaStiliTesto[indice];
    return InfoStile{};
}

QString NomeFonteStile(const ContestoDisegno &ctx, const InfoStile &stile)
{
    // Platform fonts are numbered downwards from -1: -1 is the first name of the list, -3 the
    // third. A stroke font or a number beyond the list gives an empty name.
    const int k = -stile.Fonte - 1;
    if (stile.Fonte < 0 && k < ctx.FontiWindows.FontiWindows.size())
        return ctx.FontiWindows.FontiWindows[k];
    return {};
}

// The text height is the distance from the insertion point to the height point: (0, 0) and (3, 4)
// give 5. The answer is true just for a stroke font on a target without a canvas; a platform font
// answers false even when it has been turned into entities.
bool DisegnaTesto(Bersaglio &b, const QString &testo, int stile, bool punteggiato, double eInserimento,
                  double nInserimento, double eAltezza, double nAltezza, double angolo, double fattoreLarghezza,
                  double fattoreAltezza, int handle, const ImpaginazioneTesto &impaginazione)
{
    const InfoStile st = StileTesto(b.Ctx, stile);
    const double h = Distanza2D(eInserimento, nInserimento, eAltezza, nAltezza);
    const bool senzaTela = b.SenzaTela();
    const int allineamento = impaginazione.Allineamento;
    const double interlinea = impaginazione.Interlinea;
    // Kept as a function because measuring the lines costs time and two of the routes, the single
    // text entity and the cache record, do not need it.
    const auto scostamenti = [&] { return ScostamentiRighe(b.Ctx, stile, testo, h, fattoreLarghezza, allineamento); };
    if (st.Fonte > 0) {
        // With ElencoTesti set the whole text becomes one text entity, line breaks included,
        // rather than a line entity for each stroke.
        if (senzaTela && b.Converti->ElencoTesti) {
            testoSemplice(b, testo, stile, eInserimento, nInserimento, h, angolo, fattoreLarghezza, fattoreAltezza);
            return true;
        }
        // The dotted pen belongs to the canvas (and its cache); a page draws solid.
        const bool punti = punteggiato && (b.Canvas || b.Registra());
        // Stroke fonts count from 1. A number past the list draws nothing, yet the answer is the
        // same as for a drawn text.
        if (st.Fonte <= int(b.Ctx.ListaFonti.size()))
            testoFonteTratto(b, testo, b.Ctx.ListaFonti[st.Fonte - 1], st.LTesto, punti, eInserimento, nInserimento, h,
                             angolo, fattoreLarghezza, fattoreAltezza, scostamenti(), interlinea);
        return senzaTela;
    }
    if (senzaTela) {
        esplodiRighe(b, testo, stile, eInserimento, nInserimento, h, angolo, fattoreLarghezza, fattoreAltezza,
                     scostamenti(), interlinea);
        return false;
    }
    if (b.Registra()) {
        // The record keeps the justification (Z1) and the line spacing, which its replay lays
        // the lines by.
        AggiungiElementoRigenerazione(*b.Rigenerazione, rigenerazione::Testo, StilePenna::Continua, handle, b.Colore,
                                      stile, testo, eInserimento, nInserimento, allineamento, h, angolo,
                                      fattoreLarghezza);
        // Written to the last cache element, so this must directly follow the call that appended
        // it.
        b.Rigenerazione->Cache.back().Interlinea = interlinea;
        return false;
    }
    if (b.Canvas)
        testoFontePiattaforma(b, testo, NomeFonteStile(b.Ctx, st), st.LTesto, eInserimento, nInserimento, h, angolo,
                              fattoreLarghezza, fattoreAltezza, scostamenti(), interlinea);
    else if (b.Pagina)
        testoSuPagina(b, testo, NomeFonteStile(b.Ctx, st), eInserimento, nInserimento, h, angolo, fattoreLarghezza,
                      fattoreAltezza, scostamenti(), interlinea);
    return false;
}

// A positive line spacing is applied to the height times its factor; with none the step is the
// plain height, whatever the factor.
double PassoRigheTesto(double altezza, double interlinea, double fattoreAltezza)
{
    return interlinea > 0 ? InterlineaTesto(fattoreAltezza * altezza, interlinea) : altezza;
}

// Each line's shift along the text, relative to the first line, whose start is the insertion
// point. For widths 10 and 6, right justification gives 0 and 4, and centring 0 and 2; a line
// longer than the first gets a negative shift.
std::vector<double> ScostamentiRighe(const ContestoDisegno &ctx, int stile, const QString &testo, double altezza,
                                     double fattoreLarghezza, int allineamento)
{
    // The horizontal justification sits in the low four bits; 1 and 4 centre, 2 aligns right and
    // the others stay left.
    const int orizzontale = allineamento & 0xF;
    const double quota = orizzontale == 1 || orizzontale == 4 ? 0.5 : orizzontale == 2 ? 1 : 0;
    if (quota == 0 || !testo.contains(QLatin1Char('\n')))
        return {};
    const QStringList righe = testo.split(QLatin1Char('\n'));
    const double prima = LarghezzaRigaTesto(ctx, stile, righe.front(), altezza, fattoreLarghezza);
    std::vector<double> r;
    r.reserve(std::size_t(righe.size()));
    for (const QString &riga : righe)
        r.push_back(quota * (prima - LarghezzaRigaTesto(ctx, stile, riga, altezza, fattoreLarghezza)));
    return r;
}

double LarghezzaRigaTesto(const ContestoDisegno &ctx, int stile, const QString &riga, double altezza,
                          double fattoreLarghezza)
{
    const InfoStile st = StileTesto(ctx, stile);
    if (st.Fonte >= 1 && st.Fonte <= int(ctx.ListaFonti.size())) {
        const InfoFonte &fonte = ctx.ListaFonti[std::size_t(st.Fonte - 1)];
        const double lungo = fonte.HCar > 0 ? altezza / fonte.HCar * st.LTesto * fattoreLarghezza : 0;
        // Pen moves count as well as drawn strokes, so this is the advance of the pen and includes
        // the gaps between glyphs.
        double x = 0;
        for (const QChar ch : riga)
            for (const TrattoFonte &t : fonte.Caratteri[ch.unicode() & 0xFF])
                x += t.Lunghezza * lungo * std::cos(t.Angolo);
        return x;
    }
    // Measured at a fixed size and scaled to the height, so the result does not change with the
    // zoom: 500 pixels at height 3 give 7.5 units.
    constexpr int kPixel = 200;
    const FonteTesto fonte{NomeFonteStile(ctx, st), kPixel, st.LTesto * fattoreLarghezza, 0};
    return MisuraLarghezzaTesto(fonte, riga) * altezza / kPixel;
}

// Fills each line with as many words as fit. Existing line breaks are kept, and each paragraph is
// wrapped by itself.
QString AvvolgiTesto(const ContestoDisegno &ctx, int stile, const QString &testo, double altezza,
                     double fattoreLarghezza, double larghezza)
{
    // Written as a negation so that a NaN width also returns the text unwrapped.
    if (!(larghezza > 0))
        return testo;
    QStringList righe;
    for (const QString &paragrafo : testo.split(QLatin1Char('\n'))) {
        // The words, each with the blanks before it; the first line keeps its indent.
        QString riga;
        bool vuota = true;
        qsizetype i = 0;
        while (i < paragrafo.size()) {
            const qsizetype spazi = i;
            while (i < paragrafo.size() && paragrafo[i] == QLatin1Char(' '))
                ++i;
            const qsizetype parola = i;
            while (i < paragrafo.size() && paragrafo[i] != QLatin1Char(' '))
                ++i;
            if (parola == i)
                break;  // blanks at the end
            const QString prova = riga + paragrafo.mid(spazi, i - spazi);
            // The first word is accepted whatever its width, so an overlong word is neither split
            // nor preceded by an empty line. The small tolerance keeps rounding from breaking a
            // line that fits exactly.
            if (vuota || LarghezzaRigaTesto(ctx, stile, prova, altezza, fattoreLarghezza) <= larghezza * (1 + 1e-9)) {
                riga = prova;
            } else {
                righe << riga;
                // The blanks before the word are dropped at the break, so the new line starts at
                // the margin.
                riga = paragrafo.mid(parola, i - parola);
            }
            vuota = false;
        }
        // Added even when empty, so a blank paragraph keeps its row.
        righe << riga;
    }
    return righe.join(QLatin1Char('\n'));
}

// The shift from the alignment point to the start of the baseline, along and across the text. For
// width 10 and height 3, horizontal 2 with vertical 3 gives -10 and -3, and vertical 1 gives +1
// across. Horizontal 4 centres both ways and ignores the vertical code.
void ScostamentoAllineamento(int orizzontale, int verticale, double larghezza, double altezza, double &lungo,
                             double &traverso)
{
    lungo = orizzontale == 1 || orizzontale == 4 ? -larghezza / 2 : orizzontale == 2 ? -larghezza : 0;
    // The bottom is the font's descender, a third of the height below the baseline.
    if (orizzontale == 4)
        traverso = -altezza / 2;
    else
        traverso = verticale == 1 ? altezza / 3 : verticale == 2 ? -altezza / 2 : verticale == 3 ? -altezza : 0;
}

}  // namespace cad
