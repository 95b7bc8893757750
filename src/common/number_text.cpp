/*
 * Writes doubles as decimal text, rounding on their decimal digits rather than by binary
 * arithmetic. CifreBrevi extracts the digits, Tronca rounds them and Componi lays them out with
 * sign, separators and padding zeros. The public functions choose the separators and add signs or
 * symbols. The program's format is read at each call, so a change applies to the next number
 * written.
 */
#include "common/number_text.h"

#include "common/number_format.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// A finite value as 0.d1d2d3... x 10^esponente, from its shortest round-trip form.
struct Cifre {
    bool negativo = false;
    std::string cifre;  // no leading zero; empty for 0
    int esponente = 0;
};

// Needs a finite value, since infinity and NaN have no 'e' to split at; Componi returns before
// this call for both.
Cifre CifreBrevi(double valore)
{
    Cifre c;
    c.negativo = std::signbit(valore);
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(valore), std::chars_format::scientific);
    std::string s(buf, res.ptr);  // "d.ddde+XX"
    const auto e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            c.cifre += s[i];
    // The point moves from after the first digit to before it, hence the 1 added: 2.675 is
    // "2.675e+00" and becomes digits 2675 with exponent 1.
    c.esponente = std::stoi(s.substr(e + 1)) + 1;
    while (!c.cifre.empty() && c.cifre.back() == '0')
        c.cifre.pop_back();
    if (c.cifre.empty())
        c.esponente = 0;
    return c;
}

// Keeps the first `tenere` digits, the half away from zero.
void Tronca(Cifre &c, int tenere)
{
    if (tenere >= int(c.cifre.size()))
        return;
    // The value lies below a tenth of the last place kept, so it rounds to 0: 0.004 to one decimal
    // has exponent -2 and asks for -1 digits.
    if (tenere < 0) {
        c.cifre.clear();
        return;
    }
    const bool su = c.cifre[size_t(tenere)] >= '5';
    c.cifre.resize(size_t(tenere));
    if (su) {
        int i = tenere - 1;
        while (i >= 0 && c.cifre[size_t(i)] == '9')
            c.cifre[size_t(i--)] = '0';
        if (i >= 0)
            ++c.cifre[size_t(i)];
        else {
            // The carry ran through every digit kept, or none was kept: 9.99 to one decimal
            // becomes 10.0, and 0.05 becomes 0.1.
            c.cifre.insert(c.cifre.begin(), '1');
            ++c.esponente;
        }
    }
    while (!c.cifre.empty() && c.cifre.back() == '0')
        c.cifre.pop_back();
}

// The number text with the given separators; a null `migliaia` writes no grouping.
QString Componi(double valore, int decimali, int precisione, QChar decimale, QChar migliaia)
{
    if (std::isnan(valore))
        return QStringLiteral("NAN");
    if (std::isinf(valore))
        return valore < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    decimali = std::max(decimali, 0);
    Cifre c = CifreBrevi(valore);
    if (precisione > 0)
        Tronca(c, precisione);
    // This second rounding starts from the result of the first and from an exponent that a carry
    // may have raised: 2.449 at precision 3 becomes 2.45, then 2.5 with one decimal.
    Tronca(c, c.esponente + decimali);
    if (c.cifre.empty())
        c.negativo = false;  // no "-0,00"

    // Positions outside the stored digits read as 0, which fills both ends: 0.05 has exponent -1,
    // so its two decimals are positions -1 and 0, "05".
    auto cifra = [&](int i) { return i >= 0 && i < int(c.cifre.size()) ? QChar(c.cifre[size_t(i)]) : QChar(u'0'); };
    QString intera;
    const int nIntere = std::max(c.esponente, 1);
    for (int i = 0; i < nIntere; ++i) {
        // A separator goes where a multiple of three digits remains: with seven digits, before
        // positions 1 and 4, as in 1.234.567.
        if (i > 0 && (nIntere - i) % 3 == 0 && !migliaia.isNull())
            intera += migliaia;
        intera += c.esponente > 0 ? cifra(i) : QChar(u'0');
    }
    QString testo = c.negativo ? u'-' + intera : intera;
    if (decimali > 0) {
        testo += decimale;
        for (int i = 0; i < decimali; ++i)
            testo += cifra(c.esponente + i);
    }
    return testo;
}

} // namespace

QString FormattaNumero(double valore, int decimali, int precisione)
{
    const FormatoNumeri &formato = FormatoNumeriProgramma();
    return Componi(valore, decimali, precisione, formato.separatoreDecimale, formato.separatoreMigliaia);
}

QString FormattaNumeroPunto(double valore, int decimali, int precisione)
{
    return Componi(valore, decimali, precisione, u'.', QChar());
}

QString FormattaImportoTesto(int precisione, int decimali, bool euro, bool percento, double valore, bool segno)
{
    // Only an exact 0 gives an empty text; 0.001 with two decimals is still written as "0,00".
    if (valore == 0)
        return {};
    QString testo = FormattaNumero(segno ? std::fabs(valore) : valore, decimali, precisione);
    if (segno)
        testo = (valore < 0 ? QStringLiteral("- ") : QStringLiteral("+ ")) + testo;
    if (percento)
        testo += QStringLiteral(" %");
    if (euro)
        testo = QStringLiteral("€ ") + testo;
    return testo;
}

QString TogliZeriDecimali(const QString &testo)
{
    // Without a separator the zeros are the number's own ("100").
    if (!testo.contains(u',') && !testo.contains(u'.'))
        return testo;
    qsizetype fine = testo.size();
    while (fine > 0 && testo[fine - 1] == u'0')
        --fine;
    if (fine == 0)
        return testo;
    QString t = testo.left(fine);
    if (t.endsWith(u','))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    return t;
}
