/*
 * Computes one function of a formula from its upper-case name and its arguments. CalcolaFunzione
 * handles PI itself and looks up the rest in two tables. CalcolaSingola checks count and domain
 * before calling its entry; CalcolaMultipla aligns the arguments in a fixed array, runs the
 * entry's check and then its calculation. Failures go into the shared StatoValutazione, where a
 * later text replaces an earlier one, and the result is then 0, except that ELEV may keep its
 * value.
 */
#include "common/formula/functions.h"

#include "common/formula/operators.h"
#include "common/formula/real_power.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kLn10 = std::numbers::ln10;

// --- functions of one argument ---

enum class Dominio { Tutti, Positivi, NonNegativi };

// A row of kSingole: `nome` is what the formula must match, `calcola` runs only once the count and
// `dominio` have been checked, and it receives the display name for its overflow text.
struct FunzioneSingola {
    const char *nome;
    const char *nomeNeiTesti;  // INT is named "int" in its texts
    Dominio dominio;
    double (*calcola)(double x, StatoValutazione &stato, const QString &nome);
};

void Overflow(StatoValutazione &stato, const QString &nome)
{
    stato.fallisci(QStringLiteral("Overflow nel calcolare la funzione \"%1\"").arg(nome));
}

double Esponenziale(double x, StatoValutazione &stato, const QString &nome)
{
    // x / ln 10 is the decimal exponent of the result, which is kept within 37 either way. For x =
    // 100 it is about 43.4 and overflows; for x = -100 the result is 0.
    if (x / kLn10 < -37)
        return 0;
    if (x / kLn10 > 37) {
        Overflow(stato, nome);
        return 0;
    }
    return std::exp(x);
}

double Quadrato(double x, StatoValutazione &stato, const QString &nome)
{
    if (x == 0)
        return 0;
    // The decimal exponent of the square is found before multiplying: 1e19 gives 38 and overflows,
    // 1e-19 gives -38 and returns 0.
    const double m = 2 * std::log10(std::fabs(x));
    if (m < -37)
        return 0;
    if (m > 37) {
        Overflow(stato, nome);
        return 0;
    }
    return x * x;
}

// Angles are in radians, LOG is base 10, and SQR is the square while SQRT is the root. INT cuts
// towards zero: INT(-2,7) is -2.
const FunzioneSingola kSingole[] = {
    {"ABS", "ABS", Dominio::Tutti, [](double x, StatoValutazione &, const QString &) { return std::fabs(x); }},
    {"ARCTAN", "ARCTAN", Dominio::Tutti, [](double x, StatoValutazione &, const QString &) { return std::atan(x); }},
    {"COS", "COS", Dominio::Tutti, [](double x, StatoValutazione &, const QString &) { return std::cos(x); }},
    {"SIN", "SIN", Dominio::Tutti, [](double x, StatoValutazione &, const QString &) { return std::sin(x); }},
    {"EXP", "EXP", Dominio::Tutti, Esponenziale},
    {"LN", "LN", Dominio::Positivi, [](double x, StatoValutazione &, const QString &) { return std::log(x); }},
    {"LOG", "LOG", Dominio::Positivi, [](double x, StatoValutazione &, const QString &) { return std::log10(x); }},
    {"SQR", "SQR", Dominio::Tutti, Quadrato},
    {"SQRT", "SQRT", Dominio::NonNegativi, [](double x, StatoValutazione &, const QString &) { return std::sqrt(x); }},
    {"INT", "int", Dominio::Tutti, [](double x, StatoValutazione &, const QString &) { return std::trunc(x); }},
};

double CalcolaSingola(const FunzioneSingola &f, const std::vector<double> &a, StatoValutazione &stato)
{
    const QString nome = QString::fromLatin1(f.nomeNeiTesti);
    if (a.empty()) {
        stato.fallisci(QStringLiteral("Manca il parametro della funzione \"%1\"").arg(nome));
        return 0;
    }
    if (a.size() > 1) {
        stato.fallisci(QStringLiteral("Argomento estraneo alla funzione \"%1\"").arg(nome));
        return 0;
    }
    const double x = a[0];
    // Keeps the logarithms and the root from producing infinity or NaN. Zero is refused for LN and
    // LOG but accepted for SQRT, though both domains share one text.
    if ((f.dominio == Dominio::Positivi && x <= 0) || (f.dominio == Dominio::NonNegativi && x < 0)) {
        stato.fallisci(QStringLiteral("Il parametro della funzione \"%1\" deve essere positivo").arg(nome));
        return 0;
    }
    return f.calcola(x, stato, nome);
}

// --- functions of several arguments ---

struct FunzioneMultipla {
    const char *nome;
    // At most 5, the size of the array that CalcolaMultipla fills.
    int argomenti;
    const char *etichetta;  // the name in the texts on the count of arguments
    const char *contiene;   // "contiene" or "contiente", as the texts spell it
    // When true, the calculation runs and its value is returned even after a failure, such as a
    // wrong count of arguments.
    bool valoreAncheSeFallita;
    // value checks, on the arguments given (a missing one counts as 0)
    void (*verifica)(const double *a, StatoValutazione &stato);
    double (*calcola)(const double *a, StatoValutazione &stato);
};

bool TuttiPositivi(const double *a, int n, const char *etichetta, StatoValutazione &stato)
{
    // Written as a negation so that NaN is refused as well.
    for (int k = 0; k < n; ++k)
        if (!(a[k] > 0)) {
            stato.fallisci(QStringLiteral("I parametri della funzione \"%1\" devono essere maggiori di zero")
                               .arg(QString::fromUtf8(etichetta)));
            return false;
        }
    return true;
}

void Errati(const char *etichetta, StatoValutazione &stato)
{
    stato.fallisci(QStringLiteral("I parametri della funzione \"%1\" sono errati").arg(QString::fromUtf8(etichetta)));
}

void VerificaErone(const double *a, StatoValutazione &stato)
{
    constexpr const char *etichetta = "&& (erone)";
    if (!TuttiPositivi(a, 3, etichetta, stato))
        return;
    // A half-perimeter shorter than a side means the three cannot close a triangle: 1, 2, 4 give
    // 3.5 < 4. A flat triangle such as 1, 2, 3 passes and has area 0.
    const double s = (a[0] + a[1] + a[2]) / 2;
    if (s < a[0] || s < a[1] || s < a[2])
        Errati(etichetta, stato);
}

double Erone(const double *a, StatoValutazione &)
{
    const double s = (a[0] + a[1] + a[2]) / 2;
    // Heron's formula: sides 3, 4, 5 give s = 6 and the root of 6 * 3 * 2 * 1, which is 6.
    // VerificaErone has ruled out a side longer than s.
    return std::sqrt(s * (s - a[0]) * (s - a[1]) * (s - a[2]));
}

// Trapezium from its sides: bases B and b, left and right sides; u is the offset of the
// right side, h the height.
double AltezzaQuadraTrapezio(const double *a, double &u)
{
    // The arguments go round the figure: long base, left side, other base, right side. For 10, 5,
    // 4, 5 the offset u is (36 + 25 - 25) / 12 = 3 and the squared height 25 - 9 = 16.
    const double B = a[0], lsx = a[1], b = a[2], ldx = a[3];
    u = ((B - b) * (B - b) + ldx * ldx - lsx * lsx) / (2 * (B - b));
    return ldx * ldx - u * u;
}

void VerificaTrapezioLati(const double *a, StatoValutazione &stato)
{
    constexpr const char *etichetta = "TrapL (area trapezio)";
    if (!TuttiPositivi(a, 4, etichetta, stato))
        return;
    double u = 0;
    // Equal bases are tested first, since the helper divides by their difference. A squared height
    // that is not positive means that the sides form no trapezium.
    if (a[0] == a[2] || !(AltezzaQuadraTrapezio(a, u) > 0))
        Errati(etichetta, stato);
}

double TrapezioLati(const double *a, StatoValutazione &)
{
    double u = 0;
    const double h = std::sqrt(AltezzaQuadraTrapezio(a, u));
    // For 10, 5, 4, 5 the height is 4 and the area 14 * 4 / 2 = 28.
    return (a[0] + a[2]) * h / 2;
}

void VerificaTrapezioAltezza(const double *a, StatoValutazione &stato)
{
    TuttiPositivi(a, 3, "TrapH (Area Trapezio)", stato);
}

double TrapezioAltezza(const double *a, StatoValutazione &)
{
    // Here the arguments are the two bases and then the height, an order different from TRAPL.
    return (a[0] + a[1]) * a[2] / 2;
}

void VerificaInterpolazione(const double *a, StatoValutazione &stato, const char *etichetta)
{
    // The arguments are x, x1, x2, y1, y2. Equal x1 and x2 would divide by zero in Interpolazione;
    // equal y1 and y2 are refused too.
    if (a[2] - a[1] == 0 || a[4] - a[3] == 0)
        stato.fallisci(QStringLiteral("La funzione \"%1\" contiente dei parametri non validi").arg(QString::fromUtf8(etichetta)));
}

double Interpolazione(const double *a)
{
    const double x = a[0], x1 = a[1], x2 = a[2], y1 = a[3], y2 = a[4];
    // For x = 15 between 10 and 20, with y from 100 to 205, this gives 100 + 105 * 5 / 10 = 152.5:
    // INTPERC returns that, INTP 152. An x outside the interval is extrapolated.
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

double Elevazione(const double *a, StatoValutazione &stato)
{
    // The value is returned whatever the outcome, and the table entry lets it through.
    const Potenza p = PotenzaReale(a[0], a[1]);
    SegnalaPotenzaFallita(p.esito, QStringLiteral("Overflow nel calcolare la funzione \"ELEV\""), stato);
    return p.valore;
}

constexpr const char *kAmmortamento = "ammfr (ammortamento francese)";

void ParametroErrato(StatoValutazione &stato)
{
    stato.fallisci(QStringLiteral("la funzione \"%1\" contiente un parametro errato").arg(QString::fromUtf8(kAmmortamento)));
}

void VerificaAmmortamento(const double *a, StatoValutazione &stato)
{
    // The arguments are C, r, n, d1, d2. A zero rate or zero periods would make the growth factor
    // 1 and the instalment's divisor 0.
    if (a[1] == 0 || a[2] == 0)
        ParametroErrato(stato);
    else if (a[3] * a[4] == 0)  // the instalment is divided by d1 * d2
        ParametroErrato(stato);
}

// Constant instalment of a loan of C at r % over n periods, divided by d1 * d2.
double Ammortamento(const double *a, StatoValutazione &stato)
{
    // For C = 1000, r = 10, n = 2 and both divisors 1: i = 0.1, the factor is 1.21, and the
    // instalment is 1000 * 0.1 * 1.21 / 0.21, about 576.19.
    const double i = a[1] / 100;
    const Potenza f = PotenzaReale(1 + i, a[2]);
    SegnalaPotenzaFallita(f.esito, QStringLiteral("Overflow nel calcolare la funzione \"AMMFR\""), stato);
    if (stato.fallito)
        return 0;
    // The factor can still be 1 after VerificaAmmortamento, for example when the rate is so small
    // that 1 + i rounds to 1.
    if (f.valore - 1 == 0) {
        ParametroErrato(stato);
        return 0;
    }
    return a[0] * i * f.valore / (f.valore - 1) / (a[3] * a[4]);
}

// Names must be in upper case, as the reader passes them. INTP and INTPERC share the same formula
// and differ only in the truncation.
const FunzioneMultipla kMultiple[] = {
    {"&", 3, "&& (erone)", "contiene", false, VerificaErone, Erone},
    {"TRAPL", 4, "TrapL (Area Trapezio)", "contiente", false, VerificaTrapezioLati, TrapezioLati},
    {"TRAPH", 3, "TrapH (Area Trapezio)", "contiente", false, VerificaTrapezioAltezza, TrapezioAltezza},
    {"INTP", 5, "intp (interpolazione)", "contiente", false,
     [](const double *a, StatoValutazione &s) { VerificaInterpolazione(a, s, "intp (interpolazione)"); },
     [](const double *a, StatoValutazione &) { return std::trunc(Interpolazione(a)); }},
    {"INTPERC", 5, "intperc (interpolazione percentuale)", "contiente", false,
     [](const double *a, StatoValutazione &s) { VerificaInterpolazione(a, s, "intperc (interpolazione percentuale)"); },
     [](const double *a, StatoValutazione &) { return Interpolazione(a); }},
    {"ELEV", 2, "elev", "contiente", true, [](const double *, StatoValutazione &) {}, Elevazione},
    {"AMMFR", 5, kAmmortamento, "contiente", false, VerificaAmmortamento, Ammortamento},
};

double CalcolaMultipla(const FunzioneMultipla &f, const std::vector<double> &dati, StatoValutazione &stato)
{
    const QString etichetta = QString::fromUtf8(f.etichetta);
    const QString contiene = QString::fromLatin1(f.contiene);
    if (dati.empty()) {
        stato.fallisci(QStringLiteral("Mancano i parametri per la funzione \"%1\"").arg(etichetta));
        return 0;
    }
    const int dati_n = int(dati.size());
    // A wrong count does not return at once: the value check still runs and its text may replace
    // this one.
    if (dati_n > f.argomenti)
        stato.fallisci(QStringLiteral("La funzione \"%1\" %2 più parametri di quelli necessari").arg(etichetta, contiene));
    if (dati_n < f.argomenti)
        stato.fallisci(QStringLiteral("La funzione \"%1\" %2 meno parametri di quelli necessari").arg(etichetta, contiene));

    // The last n arguments; surplus ones are the first, missing ones count as 0.
    double a[5] = {0, 0, 0, 0, 0};
    for (int k = 0; k < f.argomenti; ++k) {
        // ELEV(1;2;3) has three values for two places, so the indices are 1 and 2 and a is {2, 3}.
        // TRAPH(4;5) starts at index -1, so a is {0, 4, 5}.
        const int indice = dati_n - f.argomenti + k;
        if (indice >= 0)
            a[k] = dati[size_t(indice)];
    }
    // Missing arguments are checked as zeros: "&(3;4)" ends with the text about values greater
    // than zero, not the one about the count.
    f.verifica(a, stato);
    if (stato.fallito && !f.valoreAncheSeFallita)
        return 0;
    const double valore = f.calcola(a, stato);
    // Tested again because the calculation itself can fail, as AMMFR does.
    return stato.fallito && !f.valoreAncheSeFallita ? 0 : valore;
}

} // namespace

double CalcolaFunzione(const QString &nome, const std::vector<double> &argomenti, StatoValutazione &stato)
{
    double valore = 0;
    bool trovata = false;
    if (nome == QLatin1String("PI")) {
        trovata = true;
        if (!argomenti.empty())
            stato.fallisci(QStringLiteral("Argomento estraneo alla funzione \"PI\""));
        else
            valore = std::numbers::pi;
    }
    // `trovata` makes the first match final, so a name handled above or in this table is not
    // looked up again.
    for (const FunzioneSingola &f : kSingole)
        if (!trovata && nome == QLatin1String(f.nome)) {
            trovata = true;
            valore = CalcolaSingola(f, argomenti, stato);
        }
    for (const FunzioneMultipla &f : kMultiple)
        if (!trovata && nome == QLatin1String(f.nome)) {
            trovata = true;
            valore = CalcolaMultipla(f, argomenti, stato);
        }
    if (!trovata) {
        stato.fallisci(QStringLiteral("La funzione \"%1\" è sconosciuta").arg(nome));
        return 0;
    }
    // No function result leaves the range of a double.
    if (!std::isfinite(valore)) {
        // NaN is reported as an overflow too, under the upper-case name from the formula rather
        // than the table's display name.
        Overflow(stato, nome);
        return 0;
    }
    return valore;
}
