/*
 * Pairs a fill and an apply for points, lines, circles, arcs and texts. A fill converts the
 * record's points to the user system, and derives the lengths and directions of lines and arcs
 * from those converted points. An apply takes the boxes back to world coordinates, first the main
 * point and then the values that depend on it, such as the circle's second point or the height
 * point of a text. Angles are written only when their box was changed and holds a valid number.
 */
#include "cad/properties/proprieta_entita.h"

#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/ucs.h"

#include <cmath>

namespace cad {

namespace {

// Falls back to the stored angle for an untouched or invalid box, so closing the window does not
// turn a text by a rounding error.
double angoloTesto(const CampoNumero &c, const ContestoDisegno &ctx, double memorizzato)
{
    return c.Toccato() && ValoreValido(c.Testo, RegolaCampo::Qualsiasi) ? AngoloMondo(ctx, c.Letto()) : memorizzato;
}

}  // namespace

ProprietaPunto RiempiPunto(const ContestoDisegno &ctx, const InfoEntita &r)
{
    // The point style comes from the drawing settings, not from the record, which is why
    // ApplicaPunto does not write it.
    return {PuntoInUcs(ctx, r.Est1, r.Nord1, r.Quota1), QString::number(ctx.Impostazioni.TipoPunto), ComuniDa(r)};
}

void ApplicaPunto(const ContestoDisegno &ctx, const ProprietaPunto &p, InfoEntita &r)
{
    PuntoDaUcs(ctx, p.Punto, r.Est1, r.Nord1, r.Quota1);
    ApplicaComuni(p.Comuni, r, false);
}

ProprietaLinea RiempiLinea(const ContestoDisegno &ctx, const InfoEntita &r)
{
    ProprietaLinea p;
    p.Punto1 = PuntoInUcs(ctx, r.Est1, r.Nord1, r.Quota1);
    p.Punto2 = PuntoInUcs(ctx, r.Est2, r.Nord2, r.Quota2);
    const Punto3D a = PuntoUtente(p.Punto1), b = PuntoUtente(p.Punto2);
    const double l2 = Distanza2D(a.Est, a.Nord, b.Est, b.Nord);
    const double tol = ctx.TolleranzaGeometrica;
    p.Lunghezza2D = TestoLunghezza(ctx, l2);
    p.Lunghezza3D = TestoLunghezza(ctx, Distanza3D(a.Est, a.Nord, a.Quota, b.Est, b.Nord, b.Quota));
    p.Direzione = TestoAngolo(ctx, AngoloDirezione(a.Est, a.Nord, b.Est, b.Nord, tol));
    // The slope is measured in the vertical plane along the line: a plan length of 3 with a rise
    // of 3 gives 45 degrees.
    p.Inclinazione = TestoAngolo(ctx, AngoloDirezione(0, a.Quota, l2, b.Quota, tol));
    p.DEst = TestoLunghezza(ctx, b.Est - a.Est);
    p.DNord = TestoLunghezza(ctx, b.Nord - a.Nord);
    p.DQuota = TestoLunghezza(ctx, b.Quota - a.Quota);
    p.Comuni = ComuniDa(r);
    return p;
}

void ApplicaLinea(const ContestoDisegno &ctx, const ProprietaLinea &p, InfoEntita &r)
{
    PuntoDaUcs(ctx, p.Punto1, r.Est1, r.Nord1, r.Quota1);
    PuntoDaUcs(ctx, p.Punto2, r.Est2, r.Nord2, r.Quota2);
    ApplicaComuni(p.Comuni, r, true);
}

ProprietaCerchio RiempiCerchio(const ContestoDisegno &ctx, const InfoEntita &r)
{
    ProprietaCerchio p;
    p.Centro = PuntoInUcs(ctx, r.Est1, r.Nord1, r.Quota1);
    p.Raggio = CampoDa(r.Val1, ctx.Impostazioni.DecimaliCoordinate);
    p.Circonferenza = TestoLunghezza(ctx, kDuePi * r.Val1);
    p.Area = TestoLunghezza(ctx, kDuePi / 2 * r.Val1 * r.Val1);
    p.Comuni = ComuniDa(r);
    return p;
}

void ApplicaCerchio(const ContestoDisegno &ctx, const ProprietaCerchio &p, InfoEntita &r)
{
    PuntoDaUcs(ctx, p.Centro, r.Est1, r.Nord1, r.Quota1);
    r.Val1 = p.Raggio.Letto(RegolaCampo::Positivo);
    // Built from the centre and radius just stored, so it must follow them: centre (10, 5) with
    // radius 3 puts it at (13, 5), along the world axes.
    r.Est2 = r.Est1 + r.Val1;
    r.Nord2 = r.Nord1;
    r.Quota2 = r.Quota1;
    ApplicaComuni(p.Comuni, r, true);
}

ProprietaArco RiempiArco(const ContestoDisegno &ctx, const InfoEntita &r)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    ProprietaArco p;
    p.Centro = PuntoInUcs(ctx, r.Est1, r.Nord1, r.Quota1);
    p.Raggio = CampoDa(r.Val1, imp.DecimaliCoordinate);
    // Both angles are kept in radians of the user system for the sums below; only the boxes get
    // them in the user's unit.
    const double a1 = TrasformaAngoloUcs(imp.Ucs, imp.Angoli, 0, r.Ang1);
    const double a2 = TrasformaAngoloUcs(imp.Ucs, imp.Angoli, 0, r.Ang2);
    p.AngIniz = CampoDa(AngoloInUnita(ctx, a1), imp.DecimaliAngoli);
    p.AngFin = CampoDa(AngoloInUnita(ctx, a2), imp.DecimaliAngoli);
    // The sweep of the arc as drawn: an end that the user system wraps below the start goes
    // past east, equal angles are a full turn.
    double s = a2 - a1;
    // From 350 to 10 degrees the difference is -340 and the sweep becomes 20; equal angles give 0
    // and become 360.
    if (s <= 0)
        s += kDuePi;
    const Punto3D c = PuntoUtente(p.Centro);
    const double raggio = r.Val1;
    p.Est1 = TestoLunghezza(ctx, c.Est + raggio * std::cos(a1));
    p.Nord1 = TestoLunghezza(ctx, c.Nord + raggio * std::sin(a1));
    p.Quota1 = TestoLunghezza(ctx, c.Quota);
    p.Est2 = TestoLunghezza(ctx, c.Est + raggio * std::cos(a2));
    p.Nord2 = TestoLunghezza(ctx, c.Nord + raggio * std::sin(a2));
    p.Quota2 = p.Quota1;
    p.AngInt = TestoAngolo(ctx, s);
    p.AngEst = TestoAngolo(ctx, kDuePi - s);
    // Holds for sweeps above half a turn too, since s / 2 never exceeds half a turn. With radius
    // 10 and a quarter turn the chord is 14.142 and the developed length 15.708.
    p.Corda = TestoLunghezza(ctx, 2 * raggio * std::sin(s / 2));
    p.Sviluppo = TestoLunghezza(ctx, raggio * s);
    p.Comuni = ComuniDa(r);
    return p;
}

void ApplicaArco(const ContestoDisegno &ctx, const ProprietaArco &p, InfoEntita &r)
{
    PuntoDaUcs(ctx, p.Centro, r.Est1, r.Nord1, r.Quota1);
    r.Val1 = p.Raggio.Letto(RegolaCampo::Positivo);
    const bool inizio = p.AngIniz.Toccato() && ValoreValido(p.AngIniz.Testo, RegolaCampo::Qualsiasi);
    const bool fine = p.AngFin.Toccato() && ValoreValido(p.AngFin.Testo, RegolaCampo::Qualsiasi);
    // If neither angle was changed the stored pair stays as it is, including an end above 2π.
    if (inizio || fine) {
        // An angle left as it was keeps its stored value, brought into the turn the typed one
        // lies in.
        const double a1 = inizio ? AngoloMondo(ctx, p.AngIniz.Letto()) : NormalizzaAngolo(r.Ang1);
        // The stored end may lie above 2π, because this function writes it so. Left unwrapped, an
        // end of 6.7832 with a typed start of 0.2 would give more than a full turn; wrapped to 0.5
        // it gives a sweep of 0.3.
        double a2 = fine ? AngoloMondo(ctx, p.AngFin.Letto()) : NormalizzaAngolo(r.Ang2);
        // Keeps the end above the start: 5.5 to 0.5 is stored as 5.5 to 6.7832, and equal angles
        // become a full turn.
        if (a2 <= a1)
            a2 += kDuePi;
        r.Ang1 = a1;
        r.Ang2 = a2;
    }
    ApplicaComuni(p.Comuni, r, true);
}

QString NomeStileTesto(const ContestoDisegno &ctx, int stile)
{
    if (stile < 0 || stile >= int(ctx.ListaStiliTesto.size()))
        return {};
    return ctx.ListaStiliTesto[std::size_t(stile)].Nome;
}

ProprietaTesto RiempiTesto(const ContestoDisegno &ctx, const InfoEntita &r)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    ProprietaTesto p;
    p.Inserimento = PuntoInUcs(ctx, r.Est1, r.Nord1, r.Quota1);
    // A text record keeps its style index in TipoLinea, where lines and arcs have their line type.
    p.Stile = int(r.TipoLinea);
    p.NomeStile = NomeStileTesto(ctx, p.Stile);
    const Punto3D a = PuntoUtente(p.Inserimento);
    const CampiPunto secondo = PuntoInUcs(ctx, r.Est2, r.Nord2, r.Quota2);
    const Punto3D b = PuntoUtente(secondo);
    // The height on show is the distance between the insertion point and the height point in the
    // user system; Val1 is not read here.
    p.HTesto = CampoDa(Distanza2D(a.Est, a.Nord, b.Est, b.Nord), imp.DecimaliCoordinate);
    p.Angolo = CampoDa(AngoloUtente(ctx, r.Ang1), imp.DecimaliAngoli);
    p.fdsx = CampoDa(r.Val2, imp.DecimaliCoordinate);
    p.Righe = r.Testo.split(QLatin1Char('\n'));
    // A second copy of the lines, left unedited so that the apply can tell whether the text was
    // changed.
    p.RigheMostrate = p.Righe;
    p.Comuni = ComuniDa(r);
    return p;
}

void ApplicaTesto(const ContestoDisegno &ctx, const ProprietaTesto &p, InfoEntita &r)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    const CampiPunto &ins = p.Inserimento;
    PuntoDaUcs(ctx, ins, r.Est1, r.Nord1, r.Quota1);
    r.TipoLinea = p.Stile;
    const bool altezza = p.HTesto.Toccato() && ValoreValido(p.HTesto.Testo, RegolaCampo::Positivo);
    if (altezza)
        r.Val1 = p.HTesto.Letto(RegolaCampo::Positivo);
    // Moving the insertion point must carry the height point along, or the height shown at the
    // next fill would be wrong. If neither was changed the stored height point stays.
    if (altezza || ins.Est.Toccato() || ins.Nord.Toccato() || ins.Quota.Toccato()) {
        // The height point the height north of the insertion point in the user system.
        const double h = p.HTesto.Letto(RegolaCampo::Positivo);
        // Starts from the world point just stored: insertion at user (10, 20) with height 2.5 puts
        // the height point at (10, 22.5) before it goes back to world.
        const double e = TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, r.Est1, r.Nord1);
        const double n = TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, r.Est1, r.Nord1) + h;
        r.Est2 = TrasformaEstUcs(imp.Ucs, imp.Angoli, 1, e, n);
        r.Nord2 = TrasformaNordUcs(imp.Ucs, imp.Angoli, 1, e, n);
        r.Quota2 = r.Quota1;
    }
    r.Ang1 = angoloTesto(p.Angolo, ctx, r.Ang1);
    r.Val2 = p.fdsx.Letto(RegolaCampo::NonZero);
    // Unchanged lines leave Testo untouched; otherwise they are joined with the same separator the
    // fill split on.
    if (p.Righe != p.RigheMostrate)
        r.Testo = p.Righe.join(QLatin1Char('\n'));
    ApplicaComuni(p.Comuni, r, false);
}

}  // namespace cad
