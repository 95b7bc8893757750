#pragma once
// The summer equivalent solar area over the useful floor area (Asol,est/Asup,utile) of the
// certificate's building or zone, from the calculation's July value of the cooling results.

#include <optional>

class ContestoCertificato;

// Row 7 of the cooling results of the certificate's zone (-1: the building) in July, over the
// record's useful area; none when the calculation has no such row or month or the area is not
// above 0.
std::optional<double> AreaSolareEstivaDelCalcolo(ContestoCertificato &contesto);
