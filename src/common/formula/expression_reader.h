#pragma once
// Recursive-descent reader of one normalised formula text:
//   expression := [ "+" | "-" ] term { ("+" | "-") term }   (the sign negates the first term)
//   term       := factor { ("*" | "/" | "^") factor }        (left to right, one precedence)
//   factor     := number | name [ "(" expression { ";" expression } ")" ] | "(" expression ")"
// Blanks are skipped before every item. The first failure stops every level, each
// returning the value it had reached.

#include "common/formula/evaluation_state.h"

#include <QString>

class LettoreEspressione {
public:
    // Deeper nesting fails with a message: each level costs stack, and the dialog evaluates
    // on every keystroke whatever is typed or pasted.
    static constexpr int kLivelliMassimi = 256;

    explicit LettoreEspressione(const QString &testo) : t_(testo) {}

    // The whole text as one expression; characters left over fail without a text.
    double leggiTutto();
    const StatoValutazione &stato() const { return stato_; }
    int posizione() const { return i_ + 1; }

private:
    double espressione();
    double termine();
    // Applies left to right the operators of `operatori` that follow, each to the operand
    // read next; `mancante` is the failure when the text ends after an operator.
    double catena(double valore, QStringView operatori, double (LettoreEspressione::*operando)(),
                  const QString &mancante);
    double fattore();
    double numero();
    double funzione();
    double parentesi();

    void saltaSpazi();
    bool allaFine() const { return i_ >= t_.size(); }
    QChar corrente() const { return t_[i_]; }

    QString t_;
    qsizetype i_ = 0;
    int livello_ = 0;  // nested expressions being read (parentheses, function arguments)
    StatoValutazione stato_;
};
