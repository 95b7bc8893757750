/*
 * Builds the thermal elements of a plan (walls, fictitious walls, windows, doors, pillars) as
 * drawing entities and draws the symbol of each. Creation makes a plain line entity, then rewrites
 * its letter and puts thickness in Val1 and height in Val2. Drawing goes the other way:
 * DisegnaSimboloEntita reads the letter and passes the stored ends and values to the matching
 * symbol function. Symbols are worked out afresh from the axis and thickness at each draw, so no
 * outline is stored. InstallaSimboliElementi registers that dispatcher as the hook for thermal
 * elements.
 */
#include "cad/building/simboli_elementi.h"

#include "cad/draw/arco.h"
#include "cad/draw/rigenerazione.h"
#include "cad/draw/testo.h"
#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"

#include <cmath>
#include <numbers>

namespace cad {

namespace {

constexpr double kPi = std::numbers::pi;

// Shared by the five creators below. The coordinates come in as end before start and height,
// north, east, while the line creation takes start before end and east, north, height. They are
// all doubles, so a swapped pair compiles without complaint. Returns the new entity's index in
// ListaEntita.
int creaElementoTermico(ContestoDisegno &ctx, char16_t lettera, int layer, int colore, int tipoLinea, int gruppoUndo,
                        int codiceComando, int gruppo, QChar top, std::int16_t selezionato, std::int16_t congelato,
                        double spessore, double altezza, double qFine, double nFine, double eFine, double qInizio,
                        double nInizio, double eInizio)
{
    const int i = CreaEntitaLinea(ctx, layer, colore, tipoLinea, eInizio, nInizio, qInizio, eFine, nFine, qFine,
                                  congelato, selezionato, top, gruppo, codiceComando, gruppoUndo);
    InfoEntita &r = *ctx.ListaEntita[std::size_t(i)];
    // The letter is what DisegnaSimboloEntita switches on; without this change the entity would
    // match none of the cases there that draw.
    r.Entita = QChar(lettera);
    r.Val1 = spessore;
    r.Val2 = altezza;
    return i;
}

// The frame of a symbol: the two ends, the direction, its unit vectors and the length.
struct AssiSimbolo {
    double e1, n1, e2, n2;
    // Members are initialised in the order they are declared, not in the order of the initialiser
    // list, so a must stay ahead of de and dn, which are computed from it.
    double a, de, dn;  // direction angle and its unit vector
    double w;
    AssiSimbolo(const Bersaglio &b, double nFine, double eFine, double nInizio, double eInizio)
        : e1(eInizio), n1(nInizio), e2(eFine), n2(nFine),
          a(AngoloDirezione(eInizio, nInizio, eFine, nFine, b.Ctx.TolleranzaGeometrica)), de(std::cos(a)),
          dn(std::sin(a)), w(Distanza2D(eInizio, nInizio, eFine, nFine))
    {
    }
    // Left of the direction (+1) or right (-1), at a distance.
    double latoE(double s) const { return -dn * s; }
    // With latoE this turns the unit vector a quarter turn counterclockwise. For an axis running
    // east, de = 1 and dn = 0, so s = 0.15 gives the offset (0, 0.15), to the north, and s = -0.15
    // the same distance south.
    double latoN(double s) const { return de * s; }
};

void trattoSimbolo(Bersaglio &b, int modo, int tipoLinea, int layer, int handle, double ea, double na, double eb,
                   double nb)
{
    // The second point is handed over first, so the symbols can list their points from start to
    // end.
    DisegnaSegmento(b, modo, tipoLinea, layer, handle, eb, nb, ea, na);
}

// The line across an end of the opening or wall, t/2 to each side.
void spallettaSimbolo(Bersaglio &b, const AssiSimbolo &s, int modo, int tipoLinea, int layer, int handle, double e,
                      double n, double t)
{
    trattoSimbolo(b, modo, tipoLinea, layer, handle, e + s.latoE(-t / 2), n + s.latoN(-t / 2), e + s.latoE(t / 2),
                  n + s.latoN(t / 2));
}

// The width and height of a window or door, on its right side (left when it runs westward).
void etichetteSimbolo(Bersaglio &b, const AssiSimbolo &s, int handle, double altezza, double t)
{
    const double me = (s.e1 + s.e2) / 2, mn = (s.n1 + s.n2) / 2;
    // The sign tested is that of the northward component. An opening drawn northward takes the
    // negative offset and one drawn southward the positive one, and both land on the east side, so
    // the drawing direction does not move the labels.
    const bool destra = std::sin(s.a) >= 0;
    const double lato = destra ? -0.6 * t : 0.6 * t;
    // The text runs across the opening. Drawn northward (a = 90 degrees) or southward (a = 270
    // degrees), it comes out at 0 or 360 degrees, so it reads the same way up.
    const double rotazione = destra ? s.a - kPi / 2 : s.a + kPi / 2;
    // Distances along the axis from the midpoint. The signs flip with the direction, which keeps
    // the width north of the height: drawn northward the width sits at +0.2 t, and drawn southward
    // at -0.2 t, the same place.
    const double lungo1 = destra ? 0.2 * t : -0.2 * t, lungo2 = destra ? -0.6 * t : 0.7 * t;
    const auto testo = [&](const QString &t1, double lungo) {
        const double e = me + s.latoE(lato) + lungo * s.de, n = mn + s.latoN(lato) + lungo * s.dn;
        DisegnaTesto(b, t1, b.Ctx.StileTestoCorrente, false, e, n, e + 0.6 * t * s.de, n + 0.6 * t * s.dn, rotazione,
                     1, 1, handle);
    };
    // The width is the drawn length of the axis, while the height is the stored value. Both show
    // two decimals with a point whatever the locale, so 0.9 prints as 0.90.
    testo(QString::number(s.w, 'f', 2), lungo1);
    testo(QString::number(altezza, 'f', 2), lungo2);
}

void simboloElementoRegistrato(Bersaglio &b, const InfoEntita &r) { DisegnaSimboloEntita(b, r); }

}  // namespace

// A wall carries no height of its own here: Val2 is set to 0.
int CreaEntitaMuro(ContestoDisegno &ctx, int layer, int colore, int tipoLinea, int gruppoUndo, int codiceComando,
                   int gruppo, QChar top, std::int16_t selezionato, std::int16_t congelato, double spessore,
                   double quotaFine, double nordFine, double estFine, double quotaInizio, double nordInizio,
                   double estInizio)
{
    return creaElementoTermico(ctx, entita::Muro, layer, colore, tipoLinea, gruppoUndo, codiceComando, gruppo, top,
                               selezionato, congelato, spessore, 0, quotaFine, nordFine, estFine, quotaInizio,
                               nordInizio, estInizio);
}

// The thickness is kept in Val1 although the symbol is a bare axis that does not use it.
int CreaEntitaMuroFittizio(ContestoDisegno &ctx, int layer, int colore, int tipoLinea, int gruppoUndo,
                           int codiceComando, int gruppo, QChar top, std::int16_t selezionato, std::int16_t congelato,
                           double spessore, double quotaFine, double nordFine, double estFine, double quotaInizio,
                           double nordInizio, double estInizio)
{
    return creaElementoTermico(ctx, entita::MuroFittizio, layer, colore, tipoLinea, gruppoUndo, codiceComando, gruppo,
                               top, selezionato, congelato, spessore, 0, quotaFine, nordFine, estFine, quotaInizio,
                               nordInizio, estInizio);
}

// Thickness comes before height here, the reverse of DisegnaSimboloFinestra.
int CreaEntitaFinestra(ContestoDisegno &ctx, int layer, int colore, int tipoLinea, int gruppoUndo, int codiceComando,
                       int gruppo, QChar top, std::int16_t selezionato, std::int16_t congelato, double spessore,
                       double altezza, double quotaFine, double nordFine, double estFine, double quotaInizio,
                       double nordInizio, double estInizio)
{
    return creaElementoTermico(ctx, entita::Finestra, layer, colore, tipoLinea, gruppoUndo, codiceComando, gruppo,
                               top, selezionato, congelato, spessore, altezza, quotaFine, nordFine, estFine,
                               quotaInizio, nordInizio, estInizio);
}

int CreaEntitaPorta(ContestoDisegno &ctx, int layer, int colore, int tipoLinea, int gruppoUndo, int codiceComando,
                    int gruppo, QChar top, std::int16_t selezionato, std::int16_t congelato, double spessore,
                    double altezza, double quotaFine, double nordFine, double estFine, double quotaInizio,
                    double nordInizio, double estInizio)
{
    return creaElementoTermico(ctx, entita::Porta, layer, colore, tipoLinea, gruppoUndo, codiceComando, gruppo, top,
                               selezionato, congelato, spessore, altezza, quotaFine, nordFine, estFine, quotaInizio,
                               nordInizio, estInizio);
}

// Val2 is 0 as for walls; the symbol needs only the thickness.
int CreaEntitaPilastro(ContestoDisegno &ctx, int layer, int colore, int tipoLinea, int gruppoUndo, int codiceComando,
                       int gruppo, QChar top, std::int16_t selezionato, std::int16_t congelato, double spessore,
                       double quotaFine, double nordFine, double estFine, double quotaInizio, double nordInizio,
                       double estInizio)
{
    return creaElementoTermico(ctx, entita::Pilastro, layer, colore, tipoLinea, gruppoUndo, codiceComando, gruppo,
                               top, selezionato, congelato, spessore, 0, quotaFine, nordFine, estFine, quotaInizio,
                               nordInizio, estInizio);
}

void DisegnaSimboloMuro(Bersaglio &b, int modo, int tipoLinea, int layer, int handle, double spessore, double nFine,
                        double eFine, double nInizio, double eInizio)
{
    const AssiSimbolo s(b, nFine, eFine, nInizio, eInizio);
    const double t = spessore;
    // The axis is dotted whatever the entity's line type, which applies to the outline alone.
    trattoSimbolo(b, modo, tipo_linea::Punteggiata, layer, handle, s.e1, s.n1, s.e2, s.n2);
    spallettaSimbolo(b, s, modo, tipoLinea, layer, handle, s.e1, s.n1, t);
    spallettaSimbolo(b, s, modo, tipoLinea, layer, handle, s.e2, s.n2, t);
    // The two faces join the ends of the cross lines and close the rectangle. A thickness of 0.30
    // puts them 0.15 either side of the axis.
    for (double lato : {t / 2, -t / 2})
        trattoSimbolo(b, modo, tipoLinea, layer, handle, s.e1 + s.latoE(lato), s.n1 + s.latoN(lato),
                      s.e2 + s.latoE(lato), s.n2 + s.latoN(lato));
}

// The unnamed parameter is the line type, which is ignored: the axis is dotted in every case.
void DisegnaSimboloMuroFittizio(Bersaglio &b, int modo, int, int layer, int handle, double nFine, double eFine,
                                double nInizio, double eInizio)
{
    trattoSimbolo(b, modo, tipo_linea::Punteggiata, layer, handle, eInizio, nInizio, eFine, nFine);
}

// Height precedes thickness in the parameters, and both are doubles, so a call must be checked by
// hand.
void DisegnaSimboloFinestra(Bersaglio &b, int modo, int tipoLinea, int layer, int handle, double altezza,
                            double spessore, double nFine, double eFine, double nInizio, double eInizio)
{
    const AssiSimbolo s(b, nFine, eFine, nInizio, eInizio);
    const double t = spessore;
    const double me = (s.e1 + s.e2) / 2, mn = (s.n1 + s.n2) / 2;
    trattoSimbolo(b, modo, tipoLinea, layer, handle, s.e1, s.n1, s.e2, s.n2);
    // The middle stroke reaches a full thickness to each side, twice as long as the lines at the
    // ends.
    trattoSimbolo(b, modo, tipoLinea, layer, handle, me + s.latoE(-t), mn + s.latoN(-t), me + s.latoE(t),
                  mn + s.latoN(t));
    spallettaSimbolo(b, s, modo, tipoLinea, layer, handle, s.e1, s.n1, t);
    spallettaSimbolo(b, s, modo, tipoLinea, layer, handle, s.e2, s.n2, t);
    etichetteSimbolo(b, s, handle, altezza, t);
}

void DisegnaSimboloPorta(Bersaglio &b, int modo, int tipoLinea, int layer, int handle, double altezza, double spessore,
                         double nFine, double eFine, double nInizio, double eInizio)
{
    const AssiSimbolo s(b, nFine, eFine, nInizio, eInizio);
    const double t = spessore;
    trattoSimbolo(b, modo, tipoLinea, layer, handle, s.e1, s.n1, s.e2, s.n2);
    spallettaSimbolo(b, s, modo, tipoLinea, layer, handle, s.e1, s.n1, t);
    spallettaSimbolo(b, s, modo, tipoLinea, layer, handle, s.e2, s.n2, t);
    // The leaf turns 30 degrees about the hinge; the swing is the short arc from the other end
    // of the opening to the leaf's free end.
    const bool cernieraInizio = std::sin(s.a) >= 0;
    // The hinge is the start of a northward door and the end of a southward one, so a door drawn
    // either way between the same two points gets the same symbol.
    const double ce = cernieraInizio ? s.e1 : s.e2, cn = cernieraInizio ? s.n1 : s.n2;
    const double oe = cernieraInizio ? s.e2 : s.e1, on = cernieraInizio ? s.n2 : s.n1;
    const double verso = cernieraInizio ? 1 : -1;
    // The leaf is as long as the opening. With the hinge at (0, 0), a = 0 and w = 1, its free end
    // is (0.866, 0.5). When the hinge is the end point, verso = -1 reverses the vector so that it
    // still starts out over the opening.
    const double le = ce + verso * s.w * std::cos(s.a + kPi / 6), ln = cn + verso * s.w * std::sin(s.a + kPi / 6);
    trattoSimbolo(b, modo, tipoLinea, layer, handle, ce, cn, le, ln);
    // A zero-length opening has no radius for an arc. For either hinge the free end lies 30
    // degrees counterclockwise of the opposite jamb, so the order of the arc's two points holds in
    // both cases.
    if (s.w > 0)
        DisegnaArco(b, modo, tipo_linea::Punteggiata, layer, ce, cn, s.w, s.w, 0, oe, on, le, ln);
    etichetteSimbolo(b, s, handle, altezza, t);
}

void DisegnaSimboloPilastro(Bersaglio &b, int modo, int tipoLinea, int layer, int handle, double spessore,
                            double nFine, double eFine, double nInizio, double eInizio)
{
    const AssiSimbolo s(b, nFine, eFine, nInizio, eInizio);
    // Half the thickness is the distance from an axis end to a corner, measured at 45 degrees to
    // the axis: 0.40 gives r = 0.20, or about 0.14 along the axis and 0.14 sideways.
    const double r = spessore / 2;
    const double upE = r * std::cos(s.a + kPi / 4), upN = r * std::sin(s.a + kPi / 4);
    const double umE = r * std::cos(s.a - kPi / 4), umN = r * std::sin(s.a - kPi / 4);
    // Both ends use the same pair of offsets, so the long sides are parallel to the axis and
    // exactly as long.
    const double apE = s.e1 + upE, apN = s.n1 + upN, amE = s.e1 + umE, amN = s.n1 + umN;
    const double bpE = s.e2 + upE, bpN = s.n2 + upN, bmE = s.e2 + umE, bmN = s.n2 + umN;
    const auto tratto = [&](double ea, double na, double eb, double nb) {
        trattoSimbolo(b, modo, tipoLinea, layer, handle, ea, na, eb, nb);
    };
    tratto(s.e1, s.n1, s.e2, s.n2);
    tratto(amE, amN, apE, apN);
    tratto(bmE, bmN, bpE, bpN);
    tratto(apE, apN, bpE, bpN);
    tratto(amE, amN, bmE, bmN);
    // These last two strokes are the diagonals that cross the rectangle.
    tratto(apE, apN, bmE, bmN);
    tratto(bpE, bpN, amE, amN);
}

// Point 1 of the entity is passed as the start and point 2 as the end. Windows and doors take Val2
// before Val1, to match their height-first parameters. An entity with any other letter draws
// nothing. A new element kind needs a case here as well as a creator.
void DisegnaSimboloEntita(Bersaglio &b, const InfoEntita &r)
{
    const int tl = int(r.TipoLinea), ly = int(r.Layer), h = int(r.Gestore);
    switch (r.Entita.unicode()) {
    case entita::Muro: DisegnaSimboloMuro(b, PennaCopia, tl, ly, h, r.Val1, r.Nord2, r.Est2, r.Nord1, r.Est1); break;
    case entita::MuroFittizio: DisegnaSimboloMuroFittizio(b, PennaCopia, tl, ly, h, r.Nord2, r.Est2, r.Nord1, r.Est1); break;
    case entita::Finestra:
        DisegnaSimboloFinestra(b, PennaCopia, tl, ly, h, r.Val2, r.Val1, r.Nord2, r.Est2, r.Nord1, r.Est1);
        break;
    case entita::Porta: DisegnaSimboloPorta(b, PennaCopia, tl, ly, h, r.Val2, r.Val1, r.Nord2, r.Est2, r.Nord1, r.Est1); break;
    case entita::Pilastro: DisegnaSimboloPilastro(b, PennaCopia, tl, ly, h, r.Val1, r.Nord2, r.Est2, r.Nord1, r.Est1); break;
    default: break;
    }
}

// Needed before elements can be drawn through the hook; direct calls to DisegnaSimboloEntita work
// without it.
void InstallaSimboliElementi() { InstallaSimboloElementoTermico(&simboloElementoRegistrato); }

}  // namespace cad
