#pragma once
// The named functions of formulas.

#include "common/formula/evaluation_state.h"

#include <QString>
#include <vector>

// The function called `nome` (upper case) on its arguments, first argument first. A failed
// function records its text and gives 0, except ELEV, which gives the power of its last two
// arguments even when their count is wrong.
double CalcolaFunzione(const QString &nome, const std::vector<double> &argomenti, StatoValutazione &stato);
