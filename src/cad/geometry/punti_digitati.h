#pragma once
// Points on the message line: coordinates written "(e,n,q)", or "(n,e,q)" with the north-first
// axis order, and points typed as two or three numbers separated by commas in the same order.

#include "cad/base/impostazioni_cad.h"

#include <QString>
#include <optional>

namespace cad {

class ContestoDisegno;

// What the typed steps answer when a point cannot be read.
inline constexpr const char *kPuntoNonValido = "Punto non valido - Reinserirlo";

// The point in fixed notation with the coordinate decimals, "." as decimal separator.
QString TestoCoordinate(const ImpostazioniCAD &impostazioni, double est, double nord, double quota);
void ScriviCoordinateMessaggio(ContestoDisegno &ctx, double est, double nord, double quota);

// Nothing when the field is missing or not a number; a missing or empty third field is the
// default height.
std::optional<double> LeggiEstDigitato(const ImpostazioniCAD &impostazioni, const QString &testo);
std::optional<double> LeggiNordDigitato(const ImpostazioniCAD &impostazioni, const QString &testo);
std::optional<double> LeggiQuotaDigitata(const ImpostazioniCAD &impostazioni, const QString &testo);

}  // namespace cad
