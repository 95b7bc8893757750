/*
 * Rounding, guarded arithmetic and text conversion, with no shared state. The conversions give
 * nothing for a text that is numeric only in part, such as "12a". EValoreIntero and
 * EValoreNumerico report that outcome, while StringaAIntero and StringaAReale turn it into 0, so a
 * caller that must tell a typed 0 from a bad text needs the optional form.
 */
#include "cad/base/numeri.h"

#include "cad/base/testi.h"

#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace cad {

double MinimoVarianti(std::initializer_list<double> valori)
{
    if (valori.size() == 0)
        return 0;
    // Starting from the first value and comparing strictly keeps the first of equals. A NaN in
    // first place is returned, since no comparison with it holds; a later one is skipped.
    double minimo = *valori.begin();
    for (const double v : valori)
        if (v < minimo)
            minimo = v;
    return minimo;
}

double MassimoVarianti(std::initializer_list<double> valori)
{
    if (valori.size() == 0)
        return 0;
    double massimo = *valori.begin();
    for (const double v : valori)
        if (v > massimo)
            massimo = v;
    return massimo;
}

void ScambiaReali(double &a, double &b) { std::swap(a, b); }

double ArrotondaVariante(double valore, int decimali)
{
    // The clamp keeps the power of ten finite; a negative count rounds as 0 decimals.
    const double scala = std::pow(10.0, std::clamp(decimali, 0, 255));
    // In the default rounding mode 2.5 with 0 decimals gives 2 and 3.5 gives 4.
    const double risultato = std::nearbyint(valore * scala) / scala;
    return std::isfinite(risultato) ? risultato : valore;
}

double ArrotondaADecimali(int decimali, double x)
{
    constexpr double guardia = 1e4;
    const double scala = std::pow(10.0, decimali);
    // For 1.235 and 2 decimals b is 1235000 even if the product falls slightly short, d is 123.5
    // and intera 123; the half is met, so 124 / 100 gives 1.24.
    const double b = std::nearbyint(x * scala * guardia);
    const double d = b / guardia;
    const double intera = std::trunc(d);
    const bool meta = std::fabs(d - intera) >= 0.5;
    // The sign comes from b because intera may be zero: -0.5 with 0 decimals has to reach -1.
    const double arrotondata = meta ? intera + (b >= 0 ? 1 : -1) : intera;
    // Divided by 10^n at the end, so that five and more decimals keep their last digit.
    return arrotondata / scala;
}

double DividiSicuro(double a, double b, double fallback, bool divisionBy0)
{
    if (!divisionBy0 && std::fabs(b) < kMinimoDivisore)
        return fallback;
    const double q = a / b;
    // With divisionBy0 set a zero divisor gets this far, and its infinity or NaN still ends as the
    // fallback.
    return std::isfinite(q) ? q : fallback;
}

double MoltiplicaSicuro(double a, double b, double fallback, bool divisionBy0)
{
    // Both factors must be tiny: 1e-11 * 5 is computed as usual.
    if (!divisionBy0 && std::fabs(a) < kMinimoDivisore && std::fabs(b) < kMinimoDivisore)
        return fallback;
    const double p = a * b;
    return std::isfinite(p) ? p : fallback;
}

namespace {

bool cifra(char c) { return c >= '0' && c <= '9'; }

// True when the text is sign, digits, optional point and digits, optional exponent.
bool formaNumerica(const QByteArray &s)
{
    int i = 0;
    const int n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    // Digits on either side of the point add to one count, so "5." and ".5" pass while "." fails.
    int cifre = 0;
    while (i < n && cifra(s[i])) {
        ++i;
        ++cifre;
    }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && cifra(s[i])) {
            ++i;
            ++cifre;
        }
    }
    if (cifre == 0)
        return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        int esponente = 0;
        while (i < n && cifra(s[i])) {
            ++i;
            ++esponente;
        }
        if (esponente == 0)
            return false;
    }
    return i == n;
}

}  // namespace

std::optional<double> ConvertiReale(QStringView testo)
{
    QByteArray s = TogliSpazi(testo.toString()).toLatin1();
    if (!formaNumerica(s))
        return std::nullopt;
    // from_chars takes no leading plus, though formaNumerica allows one.
    if (s.startsWith('+'))
        s.remove(0, 1);
    double valore = 0;
    const auto [fine, errore] = std::from_chars(s.constData(), s.constData() + s.size(), valore);
    if (errore != std::errc() || fine != s.constData() + s.size() || !std::isfinite(valore))
        return std::nullopt;
    return valore;
}

std::optional<int> ConvertiIntero(QStringView testo)
{
    const QString s = TogliSpazi(testo.toString());
    int i = 0;
    bool negativo = false;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        negativo = s[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    // The prefix is looked for after the sign, so "-$10" is -16.
    if (s.mid(i, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0) {
        base = 16;
        i += 2;
    } else if (s.mid(i, 1) == QLatin1String("$")) {
        base = 16;
        i += 1;
    }
    const QString cifre = s.mid(i);
    if (cifre.isEmpty())
        return std::nullopt;
    // Checked character by character, so that a second sign, an inner blank or a digit outside
    // ASCII is refused.
    for (const QChar c : cifre)
        if (!(c.isDigit() && c.unicode() < 128) && !(base == 16 && QStringLiteral("abcdefABCDEF").contains(c)))
            return std::nullopt;
    bool ok = false;
    const qulonglong grandezza = cifre.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    if (base == 16) {
        // Hexadecimal values fill the 32 bits, as colours are written (0xFFFFFFFF is -1).
        if (grandezza > 0xFFFFFFFFull)
            return std::nullopt;
        // The negation is done on unsigned bits, where it wraps without overflow: "-0x1" becomes
        // 0xFFFFFFFF, which is -1.
        const auto bit = static_cast<quint32>(grandezza);
        return static_cast<qint32>(negativo ? 0u - bit : bit);
    }
    const qlonglong valore = negativo ? -qlonglong(grandezza) : qlonglong(grandezza);
    // The test on grandezza catches values that wrap in the cast: 18446744073709551615 would
    // otherwise pass as -1. Its limit still lets -2147483648 through, while +2147483648 fails
    // against INT32_MAX.
    if (grandezza > 0x80000000ull || valore < INT32_MIN || valore > INT32_MAX)
        return std::nullopt;
    return int(valore);
}

bool EValoreIntero(const QString &testo) { return ConvertiIntero(testo).has_value(); }
bool EValoreNumerico(const QString &testo) { return ConvertiReale(testo).has_value(); }
int StringaAIntero(const QString &testo) { return ConvertiIntero(testo).value_or(0); }
double StringaAReale(const QString &testo) { return ConvertiReale(testo).value_or(0.0); }

}  // namespace cad
