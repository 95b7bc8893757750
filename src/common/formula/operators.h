#pragma once
// The five operators of formulas, with the guards that keep results within 10^37.
// On failure the state records the text and the value returned is meaningless.

#include "common/formula/evaluation_state.h"
#include "common/formula/real_power.h"

#include <QChar>

double ApplicaOperatore(QChar operatore, double a, double b, StatoValutazione &stato);

// Text of a failed power, shared with the power function ELEV; `overflow` is the text
// for results beyond the range of a double.
void SegnalaPotenzaFallita(EsitoPotenza esito, const QString &overflow, StatoValutazione &stato);
