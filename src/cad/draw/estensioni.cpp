/*
 * Measures entities point by point and widens the view's extents, ctx.Vista.EstensioneDisegno,
 * with them. Mode 1 makes an entity's first point replace those extents, while another mode adds
 * to them. When a block placement is installed for the current thread, points pass through it
 * first, so the same code measures block members and free entities. To measure a whole list, the
 * view's extents are borrowed as working space for one entity at a time, the boxes are joined
 * apart and the old extents are put back. Sizes of points and platform-font texts can depend on
 * the view scale, which must therefore be set beforehand.
 */
#include "cad/draw/estensioni.h"

#include "cad/draw/arco.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/ellisse.h"
#include "cad/draw/canvas_qt.h"
#include "cad/draw/rigenerazione.h"
#include "cad/draw/testo.h"
#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// The placement of the block being measured; none for the drawing's own entities.
thread_local const PosaBlocco *posaMisura = nullptr;

// Widens with a point; the first point of an entity in mode 1 starts the extents.
class Misura {
public:
    // Binds to the view's own extents, so each point takes effect at once and there is no closing
    // step. One object is made per entity, because the start in mode 1 must happen once.
    Misura(ContestoDisegno &ctx, int modo) : e_(ctx.Vista.EstensioneDisegno), primo_(modo == 1) {}
    void punto(double est, double nord, double quota)
    {
        // The placement comes before the widening: the box is built from placed points, not by
        // turning a finished box.
        if (posaMisura)
            posaMisura->Applica(est, nord, quota);
        EstendiEstensione(e_, primo_ ? 1 : 2, est, nord, quota);
        primo_ = false;
    }
    // Only east and north: the height range stays.
    void puntoPiano(double est, double nord, double quota)
    {
        // A start has to set the height range as well, so a first point goes through punto, at
        // height 0.
        if (primo_)
            return punto(est, nord, 0);
        if (posaMisura)
            posaMisura->Applica(est, nord, quota);
        e_.MinEst = std::min(e_.MinEst, est);
        e_.MaxEst = std::max(e_.MaxEst, est);
        e_.MinNord = std::min(e_.MinNord, nord);
        e_.MaxNord = std::max(e_.MaxNord, nord);
    }

private:
    Estensione &e_;
    bool primo_;
};

// Does no range check: the index must be that of a record in the list.
const InfoEntita &record(const ListaRecord &lista, int indice) { return *lista[indice]; }

// Pen positions of a text in a stroke font, the line feed bringing the pen back to the start of
// the line before its own moves (those of the text's line spacing) move it.
void misuraTestoVettoriale(Misura &m, const InfoEntita &t, const QString &testo, const InfoFonte &fonte, double lTesto,
                           const std::vector<double> &scostamenti)
{
    // Scale from font units to drawing units. A font without a height gives 0, which leaves every
    // pen position on the insertion point.
    const double k = fonte.HCar > 0 ? t.Val1 / fonte.HCar : 0;
    // The width factors of style and text stretch the moves along the line only; moves across it
    // use k alone.
    const double lungo = k * lTesto * t.Val2;
    const double c = std::cos(t.Ang1), s = std::sin(t.Ang1);
    double x = 0, y = 0;  // in the frame of the text
    double inizioX = 0, inizioY = 0;
    std::size_t riga = 0;
    m.punto(t.Est1, t.Nord1, t.Quota1);
    for (const QChar ch : testo) {
        // The low byte keeps the index into the font's characters between 0 and 255.
        const int codice = ch.unicode() & 0xFF;
        if (codice == 10) {
            // The next line starts where the justification puts it.
            ++riga;
            // inizioX already holds the shift of the line before, so only the difference is added.
            // With shifts 0, 3 and 1, the second line moves by 3 and the third by 1 - 3 = -2.
            const double avanti = (riga < scostamenti.size() ? scostamenti[riga] : 0)
                                  - (riga - 1 < scostamenti.size() ? scostamenti[riga - 1] : 0);
            x = inizioX + avanti;
            y = inizioY;
        }
        for (const TrattoFonte &tratto : codice == 10 ? ACapoFonte(fonte, t.Interlinea) : fonte.Caratteri[codice]) {
            x += tratto.Lunghezza * lungo * std::cos(tratto.Angolo);
            y += tratto.Lunghezza * k * std::sin(tratto.Angolo);
            // The pen position is turned by the text angle about the insertion point. Pen moves
            // are measured whether or not they draw.
            m.punto(t.Est1 + x * c - y * s, t.Nord1 + x * s + y * c, t.Quota1);
        }
        if (codice == 10) {
            // The line start is recorded after the moves of the line feed, so that the next feed
            // counts from this line and the spacing adds up.
            inizioX = x;
            inizioY = y;
        }
    }
}

// A platform-font text by the font's own widths, measured at the size the view shows it.
void misuraTestoWindows(Misura &m, const ContestoDisegno &ctx, const InfoEntita &t, const QString &testo,
                        const InfoStile &stile, const std::vector<double> &scostamenti)
{
    const double c = std::cos(t.Ang1), s = std::sin(t.Ang1);
    const double h = t.Val1;
    const double scala = ctx.Vista.ScalaVista;
    // ScalaVista is drawing units per pixel: height 5 at scale 0.02 gives 250 pixels. The cap is
    // applied before rounding to keep the value within an int, and a text too small to see is
    // still measured at 1 pixel.
    int pixel = int(std::lround(std::min(std::abs(h / scala), 1e6)));
    if (pixel == 0)
        pixel = 1;
    const FonteTesto fonte{NomeFonteStile(ctx, stile), pixel, stile.LTesto * t.Val2, 0};
    const double passo = PassoRigheTesto(h, t.Interlinea);
    double riga = 0;  // across the text, downwards line by line
    std::size_t numero = 0;
    for (const QString &linea : testo.split(QLatin1Char('\n'))) {
        // The width comes back in pixels and is multiplied by the scale into drawing units: 400
        // pixels at 0.02 are 8 units.
        const double w = MisuraLarghezzaTesto(fonte, linea) * scala;
        const double da = numero < scostamenti.size() ? scostamenti[numero] : 0;
        ++numero;
        // All four corners of the line's box are measured, because at an angle any of them can be
        // the outermost. The box goes from the baseline up to the text height.
        for (const auto &[lungo, traverso] : {std::pair{da, riga}, {da, riga + h}, {da + w, riga}, {da + w, riga + h}})
            m.punto(t.Est1 + lungo * c - traverso * s, t.Nord1 + lungo * s + traverso * c, t.Quota1);
        riga -= passo;
    }
}

}  // namespace

void AggiornaEstensionePunto(ContestoDisegno &ctx, int indice, int modo, const ListaRecord &lista)
{
    const InfoEntita &p = record(lista, indice);
    const double dimensione = ctx.Impostazioni.ScalaPunto;
    // A positive size is in pixels and follows the zoom, while a negative one is a size in drawing
    // units. Size 5 at scale 0.1 gives 0.5, and size -2 gives 2.
    const double d = dimensione > 0 ? dimensione * ctx.Vista.ScalaVista : -dimensione;
    Misura m(ctx, modo);
    const int stile = ctx.Impostazioni.TipoPunto;
    if (stile == 0 || stile == 1) {
        m.punto(p.Est1, p.Nord1, p.Quota1);
    } else if (stile == 4) {
        // This style reaches upwards from the point, so the box grows to the north only.
        m.punto(p.Est1, p.Nord1, p.Quota1);
        m.punto(p.Est1, p.Nord1 + d, p.Quota1);
    } else {
        // Four corners: a turned block's point is measured whole.
        m.punto(p.Est1 - d, p.Nord1 - d, p.Quota1 - d);
        m.punto(p.Est1 + d, p.Nord1 + d, p.Quota1 + d);
        m.punto(p.Est1 + d, p.Nord1 - d, p.Quota1 - d);
        m.punto(p.Est1 - d, p.Nord1 + d, p.Quota1 + d);
    }
}

// Sets the scale, in drawing units per pixel, at which the current extents fit the canvas, and
// with origine also the lower left corner of the view. The extents must be up to date before the
// call.
void AdattaScalaEstensione(ContestoDisegno &ctx, bool origine)
{
    StatoVista &v = ctx.Vista;
    const Estensione &e = v.EstensioneDisegno;
    const double de = std::abs(e.MaxEst - e.MinEst), dn = std::abs(e.MaxNord - e.MinNord);
    // Four pixels are kept free in each direction, and a canvas smaller than that counts as 1
    // pixel, which avoids dividing by 0.
    const double w = std::max(v.LarghezzaCanvas - 4, 1), h = std::max(v.AltezzaCanvas - 4, 1);
    const double tol = ctx.TolleranzaGeometrica;
    // The larger ratio lets both sides fit: extents of 100 by 50 on 500 by 200 usable pixels give
    // 0.2 and 0.25, hence 0.25. A side below the tolerance is left out. If both are, the present
    // scale stays unless it is too small or not a number, which the negated test also catches.
    if (de >= tol && dn >= tol)
        v.ScalaVista = std::max(de / w, dn / h);
    else if (de >= tol)
        v.ScalaVista = de / w;
    else if (dn >= tol)
        v.ScalaVista = dn / h;
    else if (!(v.ScalaVista >= kTolleranzaGeometrica))
        v.ScalaVista = 1;
    if (origine) {
        // Two of the four free pixels go to the left and bottom edges.
        v.MinimoEstVista = e.MinEst - 2 * v.ScalaVista;
        v.MinimoNordVista = e.MinNord - 2 * v.ScalaVista;
    }
}

void AggiornaEstensioneArco(ContestoDisegno &ctx, int indice, int modo, const ListaRecord &lista)
{
    const InfoEntita &a = record(lista, indice);
    const double medio = (a.Ang1 + a.Ang2) / 2;
    Misura m(ctx, modo);
    // Five evenly spaced angles, ends included: from 0 to π these are 0, π/4, π/2, 3π/4 and π. The
    // box is that of these points.
    for (const double angolo : {a.Ang1, a.Ang2, medio, (a.Ang1 + medio) / 2, (a.Ang2 + medio) / 2})
        m.punto(a.Est1 + a.Val1 * std::cos(angolo), a.Nord1 + a.Val1 * std::sin(angolo), a.Quota1);
}

void AggiornaEstensioneCerchio(ContestoDisegno &ctx, int indice, int modo, const ListaRecord &lista)
{
    const InfoEntita &c = record(lista, indice);
    Misura m(ctx, modo);
    // Four corners rather than two, for the sake of turned blocks: at 45° the corners (-1, -1) and
    // (1, 1) both land on east 0 and would give a box without width.
    m.punto(c.Est1 - c.Val1, c.Nord1 - c.Val1, c.Quota1);
    m.punto(c.Est1 + c.Val1, c.Nord1 + c.Val1, c.Quota1);
    m.punto(c.Est1 + c.Val1, c.Nord1 - c.Val1, c.Quota1);
    m.punto(c.Est1 - c.Val1, c.Nord1 + c.Val1, c.Quota1);
}

void AggiornaEstensioneEllisse(ContestoDisegno &ctx, int indice, int modo, const ListaRecord &lista)
{
    const InfoEntita &e = record(lista, indice);
    const double a = std::hypot(e.Est2, e.Nord2);
    const double b = a * e.Val1;
    const double theta = AngoloDirezione(0, 0, e.Est2, e.Nord2, ctx.TolleranzaGeometrica);
    // Normalising the difference keeps the sweep forward when the end is below the start: from
    // 3π/2 to π/2 it is π. The 17 samples then lie π/16 apart in parameter.
    const double ampiezza = NormalizzaAngolo(e.Ang2 - e.Ang1);
    Misura m(ctx, modo);
    for (int k = 0; k <= 16; ++k) {
        const PuntoPiano p = PuntoSuEllisse(a, b, theta, e.Est1, e.Nord1, e.Ang1 + k * ampiezza / 16);
        m.punto(p.Est, p.Nord, e.Quota1);
    }
}

void AggiornaEstensioneTratteggio(ContestoDisegno &ctx, int indice, int modo, const ListaRecord &lista)
{
    Misura m(ctx, modo);
    // The sides of the boundary are the records that follow the head; the head's own coordinates
    // are not measured.
    for (int i = indice + 1; i <= UltimoRecordEntita(lista, indice); ++i) {
        const InfoEntita &lato = *lista[i];
        m.punto(lato.Est1, lato.Nord1, lato.Quota1);
        m.punto(lato.Est2, lato.Nord2, lato.Quota2);
    }
}

void AggiornaEstensioneTesto(ContestoDisegno &ctx, int indice, int modo, const ListaRecord &lista)
{
    const InfoEntita &t = record(lista, indice);
    QString testo = t.Testo;
    // The two characters are measured as one bar. The row shifts below are computed from this same
    // string, so that they match the rows being measured.
    testo.replace(QStringLiteral("\\P"), QStringLiteral("|"));
    // For a text, TipoLinea is an index into the text styles. Out of range it falls back to a
    // default style instead of reading past the list.
    const bool stileValido = t.TipoLinea >= 0 && t.TipoLinea < std::int64_t(ctx.ListaStiliTesto.size());
    const InfoStile stile = stileValido ? ctx.ListaStiliTesto[t.TipoLinea] : InfoStile{};
    Misura m(ctx, modo);
    // The choice below treats Fonte as counted from 1 in the list of stroke fonts; any other value
    // means a platform font.
    const std::vector<double> scostamenti = ScostamentiRighe(ctx, int(t.TipoLinea), testo, t.Val1, t.Val2, t.Allineamento);
    if (stile.Fonte >= 1 && stile.Fonte <= int(ctx.ListaFonti.size()))
        misuraTestoVettoriale(m, t, testo, ctx.ListaFonti[stile.Fonte - 1], stile.LTesto, scostamenti);
    else
        misuraTestoWindows(m, ctx, t, testo, stile, scostamenti);
}

int AggiornaEstensionePolilinea(ContestoDisegno &ctx, int indice, int modo, QChar lettera, const ListaRecord &lista)
{
    if (indice < 0 || indice >= int(lista.size()))
        return indice;
    Misura m(ctx, modo);
    int i = indice + 1;
    // The run of vertices ends at the first record that is no continuation or has another letter,
    // so the next entity is never measured as part of this one.
    for (; i < int(lista.size()) && lista[i]->continuazione() && lista[i]->Entita == lettera; ++i) {
        const InfoEntita &v = *lista[i];
        m.punto(v.Est1, v.Nord1, v.Quota1);
        if (i == indice + 1)
            continue;
        // The bulge of a side is stored on the vertex where the side starts, so the side that ends
        // at v is described by the record before it.
        const InfoEntita &prima = *lista[i - 1];
        if (std::fabs(prima.Val1) <= 1e-7)
            continue;
        const ArcoDaBulge arco = CalcolaArcoDaBulge(prima.Est1, prima.Nord1, v.Est1, v.Nord1, prima.Val1,
                                                    ctx.Impostazioni.DivisionBy0, ctx.TolleranzaGeometrica);
        // Counter-clockwise from start to end: a half circle may end below its start.
        const double fine = arco.Fine > arco.Inizio ? arco.Fine : arco.Fine + kDuePi;
        for (int k = 0; k <= 16; ++k) {
            const double angolo = arco.Inizio + k * (fine - arco.Inizio) / 16;
            // Heights stay out of the arc samples, since both end vertices have already widened
            // the height range with their own.
            m.puntoPiano(arco.CentroEst + arco.Raggio * std::cos(angolo), arco.CentroNord + arco.Raggio * std::sin(angolo),
                         v.Quota1);
        }
    }
    // Answers the last record used, which lets a caller's loop go on from there; without vertices
    // that is the head itself.
    return i - 1;
}

// Measures the entity whose head is at the index and answers its last record, so that a caller
// looping over the list skips the continuations. The index must be valid. With blocchi false,
// block references add nothing.
int AggiornaEstensioneEntita(ContestoDisegno &ctx, int indice, int modo, const ListaRecord &lista, bool blocchi)
{
    const InfoEntita &r = *lista[indice];
    switch (r.Entita.unicode()) {
    case entita::Arco: AggiornaEstensioneArco(ctx, indice, modo, lista); break;
    case entita::Cerchio: AggiornaEstensioneCerchio(ctx, indice, modo, lista); break;
    case entita::Ellisse: AggiornaEstensioneEllisse(ctx, indice, modo, lista); break;
    case entita::Tratteggio: AggiornaEstensioneTratteggio(ctx, indice, modo, lista); break;
    case entita::Linea: {
        Misura m(ctx, modo);
        m.punto(r.Est1, r.Nord1, r.Quota1);
        m.punto(r.Est2, r.Nord2, r.Quota2);
        break;
    }
    case entita::Polilinea:
    case entita::Area:
    case entita::Faccia3D: return AggiornaEstensionePolilinea(ctx, indice, modo, r.Entita, lista);
    case entita::Punto: AggiornaEstensionePunto(ctx, indice, modo, lista); break;
    case entita::Testo: AggiornaEstensioneTesto(ctx, indice, modo, lista); break;
    case entita::Blocco:
        if (blocchi)
            EstensioneRiferimentoBlocco(ctx, lista, ctx.ListaBlocchi, indice, modo);
        break;
    case entita::Conservata: {
        // A hatch of another program: its boundary as it is drawn.
        if (r.Conservato && r.Conservato->Tratteggio) {
            Misura m(ctx, modo);
            for (const LatoBordo &l : r.Conservato->Tratteggio->Bordo) {
                m.punto(l.Est1, l.Nord1, r.Quota1);
                m.punto(l.Est2, l.Nord2, r.Quota1);
            }
            break;
        }
        // A dimension kept as read: the members of its block, which stands at the origin unscaled.
        const ListaRecord &b = ctx.ListaBlocchi;
        const int testa = CercaDefinizioneBlocco(ctx, BloccoQuota(r));
        // The members continue the numbering of the mode: from 1 they get 1, 2, 3, so the first
        // one measured starts the extents and the others widen them.
        int ordinale = modo;
        // Without a definition the loop starts at the end of the list and measures nothing.
        // Otherwise it runs from the record after the block's head to the next block head.
        for (int i = testa < 0 ? int(b.size()) : testa + 1; i < int(b.size()); ++i) {
            if (b[i]->testata() && b[i]->Entita == QChar(entita::Blocco))
                break;
            if (b[i]->testata() && HaEstensione(*b[i], false))
                i = AggiornaEstensioneEntita(ctx, i, std::max(ordinale++, 1), b, false);
        }
        break;
    }
    default: break;
    }
    return UltimoRecordEntita(lista, indice);
}

// Tells whether the measuring switch has something to measure. A letter with no measure of its own
// belongs among the false cases: the default is true, and EstensioneEntita would then join an
// untouched box to the total.
bool HaEstensione(const InfoEntita &r, bool blocchi)
{
    switch (r.Entita.unicode()) {
    case entita::Porta:
    case entita::Pilastro:
    case entita::Muro:
    case entita::MuroFittizio:
    case entita::Finestra: return false;
    case entita::Conservata: return !BloccoQuota(r).isEmpty() || (r.Conservato && r.Conservato->Tratteggio);
    case entita::Blocco: return blocchi;
    default: return true;
    }
}

void UnisciEstensione(std::optional<Estensione> &totale, const Estensione &e)
{
    // The first box is taken as it is. Joined to a box of zeros, one from 100 to 200 would stretch
    // down to 0.
    if (!totale) {
        totale = e;
        return;
    }
    totale->MinEst = std::min(totale->MinEst, e.MinEst), totale->MaxEst = std::max(totale->MaxEst, e.MaxEst);
    totale->MinNord = std::min(totale->MinNord, e.MinNord), totale->MaxNord = std::max(totale->MaxNord, e.MaxNord);
    totale->MinQuota = std::min(totale->MinQuota, e.MinQuota), totale->MaxQuota = std::max(totale->MaxQuota, e.MaxQuota);
}

// Installs the placement for the lifetime of the object and remembers the one before. An inner
// placement replaces the outer one and is not combined with it. Only the address is kept, so the
// placement must outlive the object.
MisuraInPosa::MisuraInPosa(const PosaBlocco &posa) : precedente_(posaMisura) { posaMisura = &posa; }

// Nested objects must end in reverse order of creation, or a stale placement would be put back.
MisuraInPosa::~MisuraInPosa() { posaMisura = precedente_; }

// Answers the joined box of the list's entities, or nothing when none was measured. Frozen
// entities count only with tutte.
std::optional<Estensione> EstensioneEntita(ContestoDisegno &ctx, const ListaRecord &lista, bool tutte)
{
    Estensione &e = ctx.Vista.EstensioneDisegno;
    // The measuring functions write straight into the view, so its extents are saved here and put
    // back before the return.
    const Estensione salvata = e;
    std::optional<Estensione> totale;
    const PassoConIndiceBlocchi passo(ctx);
    std::optional<IndiceBlocchi> definizioni;  // made at the first reference
    for (int i = 0; i < int(lista.size()); ++i) {
        const InfoEntita &r = *lista[i];
        if (!r.testata() || (!tutte && r.Congelato != 0) || !HaEstensione(r, true))
            continue;
        // Each entity measured alone: one that measures nothing (a block that draws nothing)
        // leaves no trace in the box.
        e = Estensione();
        bool misurata = true;
        if (r.Entita == QChar(entita::Blocco)) {
            if (!definizioni)
                definizioni.emplace(ctx.ListaBlocchi);
            // Mode 1 for every entity, because each starts a fresh box. The index is not advanced
            // here: records that are not heads are skipped by the test above.
            misurata = EstensioneRiferimentoBlocco(ctx, lista, *definizioni, i, 1);
        } else {
            i = AggiornaEstensioneEntita(ctx, i, 1, lista, true);
        }
        if (misurata)
            UnisciEstensione(totale, e);
    }
    e = salvata;
    return totale;
}

// When nothing is measured the view keeps its former extents, so an empty drawing does not lose
// them.
void CalcolaEstensioneDisegno(ContestoDisegno &ctx, bool tutte)
{
    if (const std::optional<Estensione> e = EstensioneEntita(ctx, ctx.ListaEntita, tutte))
        ctx.Vista.EstensioneDisegno = *e;
}

Estensione EstensioneNelFile(const ContestoDisegno &ctx)
{
    // Sizes given in pixels are measured at a millimetre a pixel, so the box does not follow the
    // zoom; the view gets back what it held.
    auto &c = const_cast<ContestoDisegno &>(ctx);
    // c refers to the caller's own context, so both values are really changed during the measure
    // and must be restored afterwards. The context must not be read from elsewhere meanwhile.
    const double scala = c.Vista.ScalaVista, punto = c.Impostazioni.ScalaPunto;
    c.Vista.ScalaVista = 1e-3;
    if (punto > 0)
        c.Impostazioni.ScalaPunto = 0;  // a point of so many pixels: the point itself
    // Frozen entities are included, whatever the view shows.
    const std::optional<Estensione> propria = EstensioneEntita(c, c.ListaEntita, true);
    c.Vista.ScalaVista = scala;
    c.Impostazioni.ScalaPunto = punto;
    return propria.value_or(Estensione{});
}

}  // namespace cad
