/*
 * Keeps an ellipse record and its boxes in step while the user edits. The record holds the centre,
 * the major axis as a vector from it, the ratio of the radii in Val1 and two parametric angles;
 * the radii, the rotation and the polar angles on show are derived from these. Leaving a changed
 * box writes its value into the record and then fills all the boxes again from it, so the record
 * is the single source of the derived values. The save at close goes through the same step before
 * it settles the angles and the axes.
 */
#include "cad/properties/proprieta_ellisse.h"

#include "cad/base/numeri.h"
#include "cad/draw/ellisse.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/ucs.h"

#include <cmath>

namespace cad {

namespace {

// Returns a reference into p, so assigning a new value to p also changes what the caller sees
// through it.
CampoNumero &campoDi(ProprietaEllisse &p, CampoEllisse c)
{
    switch (c) {
    case CampoEllisse::EstC: return p.Centro.Est;
    case CampoEllisse::NordC: return p.Centro.Nord;
    case CampoEllisse::QuotaC: return p.Centro.Quota;
    case CampoEllisse::RapRaggi: return p.RapRaggi;
    case CampoEllisse::Rotaz: return p.Rotaz;
    case CampoEllisse::RaggioMag: return p.RaggioMag;
    case CampoEllisse::RaggioMin: return p.RaggioMin;
    case CampoEllisse::AngIniz: return p.AngIniz;
    case CampoEllisse::AngFin: break;
    }
    return p.AngFin;
}

// The major axis of that length along the user direction, stored as the world vector from the
// centre.
void impostaAsse(const ContestoDisegno &ctx, InfoEntita &r, const Punto3D &centro, double raggio, double direzione)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    // centro has to be the record's own centre in user coordinates. The axis end is converted as a
    // point and the stored centre is then subtracted, which leaves a plain vector without the
    // origin of the user system.
    const double e = centro.Est + raggio * std::cos(direzione), n = centro.Nord + raggio * std::sin(direzione);
    r.Est2 = TrasformaEstUcs(imp.Ucs, imp.Angoli, 1, e, n) - r.Est1;
    r.Nord2 = TrasformaNordUcs(imp.Ucs, imp.Angoli, 1, e, n) - r.Nord1;
}

void rapportoDaRaggi(InfoEntita &r, double minore, double maggiore)
{
    if (std::fabs(maggiore) < kMinimoDivisore)
        return;  // a major radius of 0 leaves the ratio as it was
    r.Val1 = minore / maggiore;
}

}  // namespace

ProprietaEllisse AggiornaDatiEllisse(const ContestoDisegno &ctx, const InfoEntita &r)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    const int dl = imp.DecimaliCoordinate, da = imp.DecimaliAngoli;
    ProprietaEllisse p;
    p.Centro = PuntoInUcs(ctx, r.Est1, r.Nord1, r.Quota1);
    const Punto3D c = PuntoUtente(p.Centro);
    // Est2 and Nord2 are offsets from the centre and are added to it before the conversion; Quota2
    // is a height of its own and is converted as it stands.
    const double fe = r.Est1 + r.Est2, fn = r.Nord1 + r.Nord2;
    const double dx = TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, fe, fn) - c.Est;
    const double dy = TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, fe, fn) - c.Nord;
    const double dz = TrasformaQuotaUcs(imp.Ucs, 0, r.Quota2) - c.Quota;
    // The minor radius is not stored: a major axis of 10 with a ratio of 0.4 gives 4.
    const double maggiore = std::hypot(dx, dy), minore = maggiore * r.Val1;
    p.Rotazione = AngoloDirezione(0, 0, dx, dy, ctx.TolleranzaGeometrica);
    p.RapRaggi = CampoDa(r.Val1, dl);
    p.Rotaz = CampoDa(AngoloInUnita(ctx, p.Rotazione), da);
    p.RaggioMag = CampoDa(maggiore, dl);
    p.RaggioMin = CampoDa(minore, dl);
    // The record keeps the parametric angle, the box shows the polar one. The two differ unless
    // the ratio is 1 or the angle lies on an axis.
    p.AngIniz = CampoDa(AngoloInUnita(ctx, AngoloPolareEllisse(r.Ang1, r.Val1)), da);
    double fine = AngoloPolareEllisse(r.Ang2, r.Val1);
    // In radians a full turn is never shown above 2π.
    if (imp.Angoli.Fattore == 1)
        fine -= std::pow(10.0, -da);
    p.AngFin = CampoDa(AngoloInUnita(ctx, fine), da);
    // The end points are computed from the stored parametric angles, not from the polar angles in
    // the boxes.
    const PuntoPiano a = PuntoSuEllisse(maggiore, minore, p.Rotazione, c.Est, c.Nord, r.Ang1);
    const PuntoPiano b = PuntoSuEllisse(maggiore, minore, p.Rotazione, c.Est, c.Nord, r.Ang2);
    p.Est1 = TestoLunghezza(ctx, a.Est);
    p.Nord1 = TestoLunghezza(ctx, a.Nord);
    p.Quota1 = TestoLunghezza(ctx, c.Quota);
    p.Est2 = TestoLunghezza(ctx, b.Est);
    p.Nord2 = TestoLunghezza(ctx, b.Nord);
    p.Quota2 = p.Quota1;
    p.AssMagX = TestoLunghezza(ctx, dx);
    p.AssMagY = TestoLunghezza(ctx, dy);
    p.AssMagZ = TestoLunghezza(ctx, dz);
    p.Sviluppo = TestoLunghezza(ctx, LunghezzaArcoEllisse(ctx, EllisseDaRecord(r)));
    p.Area = TestoLunghezza(ctx, kDuePi / 2 * maggiore * minore);
    p.Comuni = ComuniDa(r);
    return p;
}

bool UscitaCampoEllisse(const ContestoDisegno &ctx, InfoEntita &r, ProprietaEllisse &p, CampoEllisse campo)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    const CampoNumero &box = campoDi(p, campo);
    const RegolaCampo regola = campo == CampoEllisse::RapRaggi ? RegolaCampo::Positivo : RegolaCampo::Qualsiasi;
    if (!ValoreValido(box.Testo, regola))
        return false;
    // Passing through a box without typing writes nothing, so the rounded text never replaces the
    // exact stored value.
    if (!box.Toccato())
        return true;
    // The number is copied out here because box refers into p, which is replaced further down. The
    // check above guarantees that the text converts.
    const double v = *ConvertiReale(box.Testo);
    const Punto3D centro = PuntoUtente(p.Centro);
    switch (campo) {
    case CampoEllisse::EstC:
    case CampoEllisse::NordC:
    case CampoEllisse::QuotaC: PuntoDaUcs(ctx, p.Centro, r.Est1, r.Nord1, r.Quota1); break;
    // The major axis stays and the minor radius follows at the refill: with a major radius of 10,
    // a new ratio of 0.3 gives 3.
    case CampoEllisse::RapRaggi: r.Val1 = v; break;
    case CampoEllisse::Rotaz:
        impostaAsse(ctx, r, centro, p.RaggioMag.Letto(), ConvertiAngoloUtente(imp.Angoli, 0, v));
        r.Quota2 = r.Quota1;
        break;
    case CampoEllisse::RaggioMag:
        // A new major radius keeps the minor one, so the ratio has to change with the axis: with a
        // minor radius of 4, going from 8 to 10 takes the ratio from 0.5 to 0.4.
        rapportoDaRaggi(r, p.RaggioMin.Letto(), v);
        impostaAsse(ctx, r, centro, v, p.Rotazione);
        break;
    case CampoEllisse::RaggioMin: rapportoDaRaggi(r, v, p.RaggioMag.Letto()); break;
    case CampoEllisse::AngIniz:
        // The typed polar angle is converted with the ratio the record holds now. A later change
        // of ratio keeps the parametric angle, and the box then shows another polar one.
        r.Ang1 = NormalizzaAngolo(AngoloParametricoEllisse(ConvertiAngoloUtente(imp.Angoli, 0, v), r.Val1));
        break;
    case CampoEllisse::AngFin:
        r.Ang2 = NormalizzaAngolo(AngoloParametricoEllisse(ConvertiAngoloUtente(imp.Angoli, 0, v), r.Val1));
        break;
    }
    // These choices reach the record only at close, so the refill would put the old ones back in
    // the window.
    const CampiComuni comuni = p.Comuni;
    p = AggiornaDatiEllisse(ctx, r);
    p.Comuni = comuni;
    return true;
}

// p is a copy, so the refills made here do not reach the caller's window values.
void SalvaDatiEllisse(ContestoDisegno &ctx, int indice, ProprietaEllisse p)
{
    if (indice < 0 || indice >= int(ctx.ListaEntita.size()))
        return;
    InfoEntita &r = *ctx.ListaEntita[std::size_t(indice)];
    // The boxes still holding an edit, in the order of the window; an invalid one keeps the
    // stored value.
    for (CampoEllisse c : {CampoEllisse::EstC, CampoEllisse::NordC, CampoEllisse::QuotaC, CampoEllisse::RapRaggi,
                           CampoEllisse::Rotaz, CampoEllisse::RaggioMag, CampoEllisse::RaggioMin,
                           CampoEllisse::AngIniz, CampoEllisse::AngFin})
        if (campoDi(p, c).Toccato())
            UscitaCampoEllisse(ctx, r, p, c);
    constexpr double tol = 1e-7;
    // Tested before the wrapping, which could bring both ends to the same angle. An end that has
    // become 0 counts as a full turn too: angles 0 and 0 are stored as 0 and 6.2832.
    if (std::fabs(r.Ang1) < tol && (std::fabs(r.Ang2 - kDuePi) < tol || std::fabs(r.Ang2) < tol)) {
        r.Ang1 = 0;
        r.Ang2 = kDuePi;
    } else {
        r.Ang1 = NormalizzaAngolo(r.Ang1);
        r.Ang2 = NormalizzaAngolo(r.Ang2);
    }
    ApplicaComuni(p.Comuni, r, true);
    // Comes last because it works on the stored record, which must already hold its final ratio
    // and angles.
    NormalizzaEllisse(ctx, indice);
}

}  // namespace cad
