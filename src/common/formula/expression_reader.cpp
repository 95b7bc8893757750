/*
 * Evaluates a formula while reading it, without building a tree. espressione and termine hand
 * their first operand to catena, which reads the following ones and folds them in; fattore picks a
 * number, a function or a parenthesis, and the last two call espressione again. All of them share
 * the cursor i_ and the state stato_. A caller tests `fallito` after reading an operand and
 * returns at once, so i_ stays where reading stopped and gives the error position.
 */
#include "common/formula/expression_reader.h"

#include "common/formula/functions.h"
#include "common/formula/operators.h"

#include <charconv>
#include <string>
#include <vector>

namespace {

bool Cifra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "&" counts as a letter because a function is called by that name. Digits do not: "LOG2" reads as
// LOG without arguments.
bool CarattereNome(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'&';
}

} // namespace

void LettoreEspressione::saltaSpazi()
{
    while (!allaFine() && corrente() == u' ')
        ++i_;
}

double LettoreEspressione::leggiTutto()
{
    const double valore = espressione();
    if (!stato_.fallito) {
        saltaSpazi();
        // In "1e5" the number ends before "e", no operator follows, and the failure is set here
        // with position 2.
        if (!allaFine())
            stato_.fallito = true;
    }
    return valore;
}

double LettoreEspressione::espressione()
{
    // The outermost expression takes a level too, so 255 nested parentheses are read and the 256th
    // fails.
    if (livello_ >= kLivelliMassimi) {
        stato_.fallisci(QStringLiteral("Troppi livelli di parentesi nell'espressione (al massimo %1)").arg(kLivelliMassimi));
        return 0;
    }
    // The destructor lowers the count on every return below, failures included.
    struct Livello {
        int &n;
        explicit Livello(int &l) : n(++l) {}
        ~Livello() { --n; }
    } livello(livello_);
    saltaSpazi();
    if (allaFine()) {
        stato_.fallisci(QStringLiteral("Non è presente nessuna espressione"));
        return 0;
    }
    bool negativo = false;
    // A sign is accepted only here, at the start of an expression: "2*(-3)" is read, "2*-3" fails
    // in fattore.
    if (corrente() == u'+' || corrente() == u'-') {
        negativo = corrente() == u'-';
        ++i_;
        saltaSpazi();
        if (allaFine()) {
            stato_.fallisci(QStringLiteral("Manca un termine nell'espressione"));
            return 0;
        }
    }
    double valore = termine();
    if (stato_.fallito)
        return valore;
    // The sign is applied after the whole first term, so "-2^2" is read as -(2^2).
    if (negativo)
        valore = -valore;
    return catena(valore, u"+-", &LettoreEspressione::termine, QStringLiteral("Manca un termine nell'espressione"));
}

double LettoreEspressione::termine()
{
    const double valore = fattore();
    if (stato_.fallito)
        return valore;
    // With one precedence for the three operators, "2*3^2" is read as (2*3)^2.
    return catena(valore, u"*/^", &LettoreEspressione::fattore, QStringLiteral("Fattore mancante nell'espressione"));
}

double LettoreEspressione::catena(double valore, QStringView operatori, double (LettoreEspressione::*operando)(),
                                  const QString &mancante)
{
    for (;;) {
        saltaSpazi();
        // A character that is not one of these operators is left unread for the caller: termine
        // stops at "+" and espressione goes on from there.
        if (allaFine() || !operatori.contains(corrente()))
            return valore;
        const QChar operatore = corrente();
        ++i_;
        saltaSpazi();
        if (allaFine()) {
            stato_.fallisci(mancante);
            return valore;
        }
        const double b = (this->*operando)();
        // A failed operand is discarded and the value accumulated so far is returned.
        if (stato_.fallito)
            return valore;
        const double risultato = ApplicaOperatore(operatore, valore, b, stato_);
        if (stato_.fallito)
            return valore;
        valore = risultato;
    }
}

double LettoreEspressione::fattore()
{
    saltaSpazi();
    if (allaFine()) {
        stato_.fallisci(QStringLiteral("Fattore mancante nell'espressione"));
        return 0;
    }
    // The character is only looked at, not consumed: numero and funzione need it as their first,
    // and parentesi skips its own "(".
    const QChar c = corrente();
    if (Cifra(c))
        return numero();
    if (CarattereNome(c))
        return funzione();
    if (c == u'(')
        return parentesi();
    stato_.fallisci(QStringLiteral("Funzione, numero, o \"(\" mancante"));
    return 0;
}

double LettoreEspressione::numero()
{
    // The integer part is guarded as it grows; the value itself is read from the digits
    // at the end, so that "0,3" is the double nearest to 0.3.
    std::string testo;
    double intera = 0;
    while (!allaFine() && Cifra(corrente())) {
        // Another digit is refused once the value exceeds 1e36, which keeps the integer part to
        // about 1e37. Leading zeros do not count towards it.
        if (!testo.empty() && intera > 1e36) {
            stato_.fallisci(QStringLiteral("Overflow"));
            return intera;
        }
        const int cifra = corrente().unicode() - u'0';
        intera = intera * 10 + cifra;
        testo += char('0' + cifra);
        ++i_;
    }
    if (!allaFine() && corrente() == u',') {
        ++i_;
        if (allaFine()) {
            stato_.fallisci(QStringLiteral("Raggiunta la fine dell'espressione dove dovevano esserci i decimali"));
            return intera;
        }
        // A comma needs at least one digit after it: "5,+1" fails here, and "5," just above.
        if (!Cifra(corrente())) {
            stato_.fallisci(QStringLiteral("Decimali mancanti nell'espressione"));
            return intera;
        }
        // std::from_chars accepts only "." whatever the locale, so "12,5" is collected as "12.5".
        testo += '.';
        while (!allaFine() && Cifra(corrente()))
            testo += char(t_[i_++].unicode());
    }
    double valore = 0;
    std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    return valore;
}

double LettoreEspressione::parentesi()
{
    ++i_;  // "("
    const double valore = espressione();
    if (stato_.fallito)
        return valore;
    saltaSpazi();
    if (allaFine()) {
        stato_.fallisci(QStringLiteral("\")\" mancante nell'espressione"));
        return valore;
    }
    if (corrente() != u')') {
        stato_.fallisci(QStringLiteral("Espressione non seguita da \")\""));
        return valore;
    }
    ++i_;
    return valore;
}

double LettoreEspressione::funzione()
{
    const qsizetype inizio = i_;
    while (!allaFine() && CarattereNome(corrente()))
        ++i_;
    // Upper case matches the names in the function tables, so "Sin" and "SIN" are the same.
    const QString nome = t_.mid(inizio, i_ - inizio).toUpper();
    saltaSpazi();

    std::vector<double> argomenti;
    // Without "(" the list stays empty: right for "PI", while "SIN" is refused later by
    // CalcolaFunzione. "PI()" fails already here, because espressione finds no factor.
    if (!allaFine() && corrente() == u'(') {
        ++i_;
        for (;;) {
            const double a = espressione();
            if (stato_.fallito)
                return 0;
            argomenti.push_back(a);
            saltaSpazi();
            if (allaFine()) {
                stato_.fallisci(QStringLiteral("Manca la \")\" per terminare la funzione"));
                return 0;
            }
            if (corrente() == u';') {
                // After ";" the loop demands another expression, so "ELEV(2;)" fails.
                ++i_;
                continue;
            }
            if (corrente() == u')') {
                ++i_;
                break;
            }
            stato_.fallisci(QStringLiteral("Manca il punto e virgola tra i parametri"));
            return 0;
        }
    }
    // The name is looked up only after the arguments are read, so a malformed argument is reported
    // before an unknown name.
    return CalcolaFunzione(nome, argomenti, stato_);
}
