/*
 * Applies one of the formula operators to two numbers, picked by its character. The four
 * arithmetic helpers check the size of the result and, on failure, record a text in the shared
 * state and hand back the left operand. Powers go through PotenzaReale, whose outcome
 * SegnalaPotenzaFallita turns into a text. The returned number alone does not show a failure, so
 * the state has to be consulted.
 */
#include "common/formula/operators.h"

#include <cmath>

namespace {

constexpr double kLimite = 1e37;

double Addizione(double a, double b, StatoValutazione &stato)
{
    // Only operands of equal sign can grow beyond the larger one, so mixed signs need no test:
    // 6e36 + 5e36 fails because 6e36 > 1e37 - 5e36.
    if ((a > 0 && b > 0 && a > kLimite - b) || (a < 0 && b < 0 && a + b < -kLimite)) {
        stato.fallisci(QStringLiteral("Overflow nel calcolare l'addizione"));
        return a;
    }
    return a + b;
}

double Sottrazione(double a, double b, StatoValutazione &stato)
{
    if ((a < 0 && b > 0 && a - b < -kLimite) || (a > 0 && b < 0 && a - b > kLimite)) {
        stato.fallisci(QStringLiteral("Overflow nel calcolare la sottrazione"));
        return a;
    }
    return a - b;
}

double Moltiplicazione(double a, double b, StatoValutazione &stato)
{
    // Zero leaves early because its logarithm is minus infinity.
    if (a == 0 || b == 0)
        return 0;
    // The sum of the logarithms gives the magnitude before multiplying: 1e20 * 1e18 gives 38 and
    // fails, 1e-20 * 1e-18 gives -38 and becomes 0 without a failure.
    const double m = std::log10(std::fabs(a)) + std::log10(std::fabs(b));
    if (m < -37)
        return 0;
    if (m > 37) {
        stato.fallisci(QStringLiteral("Overflow nel calcolare la moltiplicazione"));
        return a;
    }
    return a * b;
}

double Divisione(double a, double b, StatoValutazione &stato)
{
    if (b == 0) {
        stato.fallisci(QStringLiteral("Di divisione per zero"));
        return a;
    }
    if (a == 0)
        return 0;
    const double m = std::log10(std::fabs(a)) - std::log10(std::fabs(b));
    if (m < -37)
        return 0;
    if (m > 37) {
        stato.fallisci(QStringLiteral("Overflow nel calcolare la divisione"));
        return a;
    }
    return a / b;
}

} // namespace

void SegnalaPotenzaFallita(EsitoPotenza esito, const QString &overflow, StatoValutazione &stato)
{
    switch (esito) {
    case EsitoPotenza::Ok:
        return;
    case EsitoPotenza::DivisionePerZero:
        stato.fallisci(QStringLiteral("Di divisione per zero"));
        return;
    case EsitoPotenza::NonReale:
        stato.fallisci(QStringLiteral("La potenza di un numero negativo non è definita per questo esponente"));
        return;
    case EsitoPotenza::Overflow:
        stato.fallisci(overflow);
        return;
    }
}

double ApplicaOperatore(QChar operatore, double a, double b, StatoValutazione &stato)
{
    switch (operatore.unicode()) {
    case u'+':
        return Addizione(a, b, stato);
    case u'-':
        return Sottrazione(a, b, stato);
    case u'*':
        return Moltiplicazione(a, b, stato);
    case u'/':
        return Divisione(a, b, stato);
    // Any character other than the four above is taken as the power.
    default:
        break;
    }
    const Potenza p = PotenzaReale(a, b);
    SegnalaPotenzaFallita(p.esito, QStringLiteral("Overflow nel calcolare la potenza"), stato);
    return p.valore;
}
