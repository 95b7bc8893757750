#include "common/physics/complessi.h"

#include <cmath>
#include <limits>
#include <numbers>

NumeroComplesso SommaComplessi(NumeroComplesso a, NumeroComplesso b)
{
    return {a.re + b.re, a.im + b.im};
}

NumeroComplesso SottraiComplessi(NumeroComplesso a, NumeroComplesso b)
{
    return {a.re - b.re, a.im - b.im};
}

NumeroComplesso MoltiplicaComplessi(NumeroComplesso a, NumeroComplesso b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + b.re * a.im};
}

NumeroComplesso DividiComplessi(NumeroComplesso a, NumeroComplesso b)
{
    const double den = b.re * b.re + b.im * b.im;
    if (den == 0.0)
        return {};
    return {(a.re * b.re + a.im * b.im) / den, (a.im * b.re - a.re * b.im) / den};
}

NumeroComplesso OppostoComplesso(NumeroComplesso a)
{
    return {-a.re, -a.im};
}

double ModuloComplesso(NumeroComplesso a)
{
    return std::sqrt(a.re * a.re + a.im * a.im);
}

double ArgomentoComplesso(NumeroComplesso a)
{
    constexpr double pi = std::numbers::pi;
    // a negative real lags by half a period: a pure resistance gives Z12 = -R
    if (a.im == 0.0)
        return a.re < 0.0 ? -pi : 0.0;
    if (std::isnan(a.re) || std::isnan(a.im))
        return std::numeric_limits<double>::quiet_NaN();
    if (a.im > 0.0) {
        if (a.re > 0.0)
            return std::atan(a.im / a.re) - 2.0 * pi;
        if (a.re == 0.0)
            return -1.5 * pi;
        return std::atan(a.im / a.re) - pi;
    }
    if (a.re > 0.0)
        return std::atan(a.im / a.re);
    if (a.re == 0.0)
        return -0.5 * pi;
    return std::atan(a.im / a.re) - pi;
}

MatriceComplessa2x2 MoltiplicaMatriciComplesse(const MatriceComplessa2x2 &A, const MatriceComplessa2x2 &B)
{
    const auto prodotto = [](NumeroComplesso a, NumeroComplesso b, NumeroComplesso c, NumeroComplesso d) {
        return SommaComplessi(MoltiplicaComplessi(a, b), MoltiplicaComplessi(c, d));
    };
    return {prodotto(A.Z11, B.Z11, A.Z12, B.Z21), prodotto(A.Z11, B.Z12, A.Z12, B.Z22),
            prodotto(A.Z21, B.Z11, A.Z22, B.Z21), prodotto(A.Z21, B.Z12, A.Z22, B.Z22)};
}
