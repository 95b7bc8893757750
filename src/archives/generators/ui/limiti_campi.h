#pragma once
// The bounds of what physics allows (calc/routines/base/limiti_valori.h) on the number fields of
// a window: a value outside is refused as it is typed, with the interval and its reason.

class QWidget;
namespace db {
class Table;
}

// Every bound control below `radice` whose table and field hold a bound checks it against the
// row it shows; `combustibili` is the fuels archive the combustion bound reads.
void ApplicaLimitiCampi(QWidget &radice, db::Table *combustibili);
