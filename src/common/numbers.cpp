/*
 * Reads numbers from text, rounds to a number of decimals and interpolates between two points.
 * TestoInNumero checks the text by hand while copying it into an ASCII form with "." as decimal
 * sign, which from_chars then converts; VerificaNumero runs the same conversion and keeps only its
 * success. ArrotondaDecimali scales by a power of ten, rounds to an integer and scales back. Only
 * the reading of text depends on the program's number format.
 */
#include "common/numbers.h"

#include "common/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

std::optional<double> TestoInNumero(const QString &testo, bool senzaMigliaia)
{
    const FormatoNumeri &formato = FormatoNumeriProgramma();
    QString t = testo;
    // Separators are removed wherever they stand, without checking the groups: with "." as
    // separator, "1.2.3" reads as 123.
    if (senzaMigliaia)
        t.remove(formato.separatoreMigliaia);
    t = t.trimmed();

    // Checked here, so that from_chars sees only the plain form it reads.
    std::string ascii;
    int i = 0;
    const int n = int(t.size());
    auto digits = [&] {
        int start = i;
        while (i < n && t[i] >= u'0' && t[i] <= u'9')
            ascii += char(t[i++].unicode());
        return i - start;
    };
    if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        // Only a minus is copied, because from_chars rejects a leading plus.
        if (t[i] == u'-')
            ascii += '-';
        ++i;
    }
    int cifre = digits();
    if (i < n && t[i] == formato.separatoreDecimale) {
        ascii += '.';
        ++i;
        cifre += digits();
    }
    // Digits on one side of the separator are enough: with a decimal comma, ",5" and "5," pass,
    // while "," alone does not.
    if (cifre == 0)
        return std::nullopt;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ascii += char(t[i++].unicode());
        if (digits() == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;

    double valore = 0;
    auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), valore);
    // A number too large for a double, such as 1e400, comes back as an error code and so gives
    // nothing.
    if (ec != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(valore))
        return std::nullopt;
    return valore;
}

bool VerificaNumero(const QString &testo, bool senzaMigliaia)
{
    return TestoInNumero(testo, senzaMigliaia).has_value();
}

namespace {

constexpr std::int64_t kPotenze10[] = {1,
                                       10,
                                       100,
                                       1000,
                                       10000,
                                       100000,
                                       1000000,
                                       10000000,
                                       100000000,
                                       1000000000,
                                       10000000000,
                                       100000000000,
                                       1000000000000,
                                       10000000000000,
                                       100000000000000,
                                       1000000000000000,
                                       10000000000000000,
                                       100000000000000000,
                                       1000000000000000000};
// The last index of kPotenze10; 10^19 would not fit a signed 64-bit integer.
constexpr int kMaxPotenza = 18;

// a / d with the half away from zero; d > 0.
std::int64_t DividiArrotondando(std::int64_t a, std::int64_t d)
{
    // Integer division cuts toward zero and the remainder takes the sign of a: -25 / 10 gives -2
    // and -5, and since 5 * 2 >= 10 the result moves to -3.
    std::int64_t q = a / d;
    std::int64_t resto = a % d;
    if (resto < 0)
        resto = -resto;
    if (resto * 2 >= d)
        q += a < 0 ? -1 : 1;
    return q;
}

double PerPotenza10(double valore, int esponente)
{
    // Dividing by an exact power of ten rounds once; multiplying by 0.01 would not.
    return esponente >= 0 ? valore * std::pow(10.0, esponente) : valore / std::pow(10.0, -esponente);
}

} // namespace

double ArrotondaDecimali(int n, double valore)
{
    const double c = double(static_cast<long double>(valore) * std::pow(10.0L, n));
    // Within this limit the scaled value times 10000 is at most 1e18, which fits in 64 bits. NaN
    // fails both comparisons and goes on to the finite test below.
    if (c >= -1e14 && c <= 1e14) {
        // k: the scaled value to four further decimals, ties to even
        const std::int64_t k = std::llrint(static_cast<long double>(c) * 10000.0L);
        // For 2.675 and n = 2, k is 2675000; dividing by 10000 leaves exactly half, so r is 268
        // and the result 2.68.
        const std::int64_t r = DividiArrotondando(k, 10000);
        // A negative n rounds to the left of the point: with n = -1, 15 becomes 1.5, then 2, then
        // 20.
        if (n <= 4)
            return PerPotenza10(double(r), -n);
        // more than four decimals asked: four at most are kept
        const int togli = n - 4;
        // For 1.234567 and n = 6, r is 1234567; dividing by 100 gives 12346, hence 1.2346. Past
        // the end of the table the divisor would exceed any r by so much that the quotient is 0.
        const std::int64_t m = togli > kMaxPotenza ? 0 : DividiArrotondando(r, kPotenze10[togli]);
        return double(m) / 10000.0;
    }
    // If scaling overflows, or the value is itself infinite or NaN, it is returned unrounded.
    if (!std::isfinite(c))
        return valore;
    double intera = std::trunc(c);
    if (std::fabs(c - intera) >= 0.5)
        intera += c < 0 ? -1.0 : 1.0;
    return PerPotenza10(intera, -n);
}

double InterpolaLineare(double x, double x1, double x2, double y1, double y2)
{
    // Equal abscissas would make the divisor below zero.
    if (x1 == x2)
        return y1;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}
