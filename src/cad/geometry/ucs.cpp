/*
 * Converts single world values to and from the user system of ParametriUcs, keeping no state of
 * its own. In the plan, direction 0 subtracts the origin, turns by the rotation and divides by the
 * axis scale; direction 1 undoes these steps in reverse order. East and north each depend on both
 * plan inputs, so a pair is converted by calling both functions with the same unconverted est and
 * nord. The scales are divisors in direction 0 and must not be 0.
 */
#include "cad/geometry/ucs.h"

#include "cad/geometry/geometria_piana.h"

#include <cmath>

namespace cad {

namespace {

double rotazione(const ParametriUcs &ucs, const UnitaAngoli &angoli)
{
    return ConvertiAngoloUtente(angoli, 0, ucs.Rotazione);
}

// Moves the value by one turn at most, so it must lie from -giro up to, but not including, 2 *
// giro to end in range: 750 gon gives 350, but 900 gives 500.
double avvolgi(double valore, double giro)
{
    if (valore >= giro)
        return valore - giro;
    if (valore < 0)
        return valore + giro;
    return valore;
}

}  // namespace

double TrasformaEstUcs(const ParametriUcs &ucs, const UnitaAngoli &angoli, int direzione, double est, double nord)
{
    if (!ucs.Attivo)
        return est;
    const double t = rotazione(ucs, angoli);
    // With origin (100, 200), t = π/2 and scales 1, world (100, 205) becomes user (5, 0).
    if (direzione == 0)
        return (std::cos(t) * (est - ucs.xOrigine) + std::sin(t) * (nord - ucs.yOrigine)) / ucs.xScala;
    // The scale comes before the turn because it belongs to the user axes; user (5, 0) of the same
    // system returns to (100, 205).
    if (direzione == 1)
        return ucs.xOrigine + std::cos(t) * (est * ucs.xScala) - std::sin(t) * (nord * ucs.yScala);
    return est;
}

double TrasformaNordUcs(const ParametriUcs &ucs, const UnitaAngoli &angoli, int direzione, double est, double nord)
{
    if (!ucs.Attivo)
        return nord;
    const double t = rotazione(ucs, angoli);
    if (direzione == 0)
        return (std::cos(t) * (nord - ucs.yOrigine) - std::sin(t) * (est - ucs.xOrigine)) / ucs.yScala;
    if (direzione == 1)
        return ucs.yOrigine + std::sin(t) * (est * ucs.xScala) + std::cos(t) * (nord * ucs.yScala);
    return nord;
}

double TrasformaQuotaUcs(const ParametriUcs &ucs, int direzione, double quota)
{
    if (!ucs.Attivo)
        return quota;
    if (direzione == 0)
        return (quota - ucs.zOrigine) / ucs.zScala;
    if (direzione == 1)
        return ucs.zOrigine + quota * ucs.zScala;
    return quota;
}

double TrasformaAngoloUcs(const ParametriUcs &ucs, const UnitaAngoli &angoli, int direzione, double angolo)
{
    if (!ucs.Attivo)
        return angolo;
    const double t = rotazione(ucs, angoli);
    const double spostato = direzione == 0 ? angolo - t : direzione == 1 ? angolo + t : angolo;
    return avvolgi(spostato, kDuePi);
}

double TrasformaAngoloGonUcs(const ParametriUcs &ucs, int direzione, double angolo)
{
    if (!ucs.Attivo)
        return angolo;
    // A stored 150 turns by 50 gon: world 30 goes to -20 and wraps to 380.
    const double t = ucs.Rotazione - 100;
    const double spostato = direzione == 0 ? angolo - t : direzione == 1 ? angolo + t : angolo;
    return avvolgi(spostato, 400);
}

double ScalaEstUcs(const ParametriUcs &ucs, int direzione, double lunghezza)
{
    if (!ucs.Attivo)
        return lunghezza;
    return direzione == 0 ? lunghezza / ucs.xScala : direzione == 1 ? lunghezza * ucs.xScala : lunghezza;
}

double ScalaNordUcs(const ParametriUcs &ucs, int direzione, double lunghezza)
{
    if (!ucs.Attivo)
        return lunghezza;
    return direzione == 0 ? lunghezza / ucs.yScala : direzione == 1 ? lunghezza * ucs.yScala : lunghezza;
}

}  // namespace cad
