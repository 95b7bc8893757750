// The composed sheets not written yet: they compose nothing.

#include "documents/datasheets/schede_pennalo_form.h"

void TStSchedePennaloForm::ComponiCaratteristicheTermiche(qint64, int, bool) {}
