#pragma once
// Seasonal EER of a chiller at part load, with the correction coefficients of appendix C of
// the cooling standard (archive table "113003AppendiceC").

#include "platform/db/table.h"

#include <QStringList>

// EER at load factor F from the four rated points (100, 75, 50, 25 %) and, below 25 %, the
// low-load multiples of the 25 % EER of the machine kind, interpolated in the interval that
// holds F (extended beyond 1 and below 0.01).
double InterpolaEERCaricoParziale(db::Table &generatore, double F);

// Appendix C coefficient at the chilled-water temperature (kinds 1 and 2; kinds 3 and others
// take their own RFC_T_ACQUAOUT), the condenser-side temperature (the outside air for kinds
// 1 and 3, RFC_T_ACQUAIN otherwise) and the load factor; 1 when not positive. A load with no
// row of the machine kind throws ErroreCalcolo; with `mancanti` it counts as 1 instead and
// its load is named there ("25%"), once.
double LeggiCorrezioneEERAppendiceC(db::Table &generatore, double temperaturaAcqua, double temperaturaEsterna, double F,
                                    QStringList *mancanti = nullptr);

// Part-load EER times the appendix C coefficient times the product of the correction factors.
double CalcolaEERCaricoParziale(db::Table &generatore, double temperaturaAmbiente, double temperaturaEsterna, double F,
                                QStringList *mancanti = nullptr);

// The calculation error that names the table to fill and the loads of the chiller's kind it
// lacked (as `mancanti` holds them).
QString TestoCorrezioniEERMancanti(db::Table &generatore, const QStringList &mancanti);
