#pragma once
// The formula of a thermal bridge in up to three variables (FORMULAPT with "VAR1".."VAR3")
// and its validity texts ("lower<expression>upper"). Formula texts come from archives and
// documents: they only ever reach the formula evaluator.

#include <QString>

namespace db {
class Table;
}

// The text with every used placeholder (a non-empty DESCPTVARn) replaced by the value of
// FORMULAPTVARn, written with two decimals and the program's decimal separator but no
// thousands grouping, which the evaluator would misread; a negative value is enclosed in
// brackets so that "2-VAR1" stays one subtraction.
QString SostituisciVariabiliPonteTermico(db::Table &ponte, const QString &testo);

struct ValoreFormulaPonte {
    double valore = 0.0;
    QString errore;  // empty when the formula was read whole
};

// The value of FORMULAPT after substitution; a text the evaluator cannot read gives the
// evaluator's partial value and its error text (never empty then).
ValoreFormulaPonte ValutaFormulaPonte(db::Table &ponte);

// One validity text split and evaluated: the bounds as written, the middle after
// substitution.
struct ValiditaPonte {
    double inferiore = 0.0, valore = 0.0, superiore = 0.0;
    bool rispettata() const
    {
        return (inferiore <= valore && valore <= superiore) || (inferiore == 0.0 && superiore == 0.0);
    }
};
ValiditaPonte LeggiValiditaPonte(db::Table &ponte, const QString &validita);

// PTVALIDO as the three validity texts say.
bool VerificaValiditaPonte(db::Table &ponte);
