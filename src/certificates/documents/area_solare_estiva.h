#pragma once
// The summer equivalent solar area over the useful floor area (Asol,est/Asup,utile) of the
// certificate's building or zone, from the calculation's July value of the cooling results, at
// the precision the calculation gives it (the legal check's row keeps 2 decimals only).

#include <QtGlobal>

#include <optional>

class ContestoCertificato;
namespace db { class Table; }

// Row 7 of the cooling results `raffrescamento` of the zone (-1: the building) in July, over
// `superficie`; none when the calculation has no such row or month or the area is not above 0.
std::optional<double> AreaSolareEstivaDelCalcolo(db::Table &raffrescamento, qint64 zona, double superficie);

// The same for the certificate's zone, over the record's useful area.
std::optional<double> AreaSolareEstivaDelCalcolo(ContestoCertificato &contesto);
