/*
 * Evaluates formulas given as text and checks the value, the error position and the message. Most
 * cases are tables: CasoValore rows must succeed and CasoErrore rows must stop with a given
 * position, text and partial value. Further tests check exact results, the decimal separator,
 * independence between calls, and the limit on nesting, which they run on a thread with a small
 * stack. Formulas use a comma for decimals and a semicolon between arguments.
 */
#include "common/formula/expression.h"
#include "common/formula/expression_reader.h"
#include "common/number_format_guard.h"
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <QThread>
#include <memory>
#include <numbers>

namespace {

// The longest run of nines the reader accepts; with one more it reports an overflow. As a double
// it is 1e37 within the tolerance.
const QString kNoveTrentasette = QString(37, u'9');

struct CasoValore {
    QString formula;
    double atteso;
};

// Without this GoogleTest would print the bytes of the struct as the parameter of a failed case.
// It has to stand in the namespace of the type to be found.
void PrintTo(const CasoValore &c, std::ostream *os)
{
    *os << '"' << c.formula.toStdString() << '"';
}

class ValoreTest : public testing::TestWithParam<CasoValore> {};

TEST_P(ValoreTest, Evaluates)
{
    const CasoValore &c = GetParam();
    const EsitoEspressione esito = ValutaEspressione(c.formula);
    EXPECT_FALSE(esito.errore()) << esito.messaggio.toStdString();
    // Positions count from 1, so 0 is free to mean that there was no error.
    EXPECT_EQ(esito.posizioneErrore, 0);
    EXPECT_EQ(esito.messaggio, QString());
    // The tolerance is relative for large results and absolute below 1: a fixed 1e-12 could not be
    // met at 1e37, and a purely relative one would ask for an exact 0.
    EXPECT_NEAR(esito.valore, c.atteso, 1e-12 * std::max(1.0, std::fabs(c.atteso)));
}

// Powers group from the left, so 2^3^2 is 8^2 = 64. A leading sign covers the whole first term, so
// -2^2 is -4, but not what follows it: -2+3 is 1. 0^0 gives 0 here, not 1. A negative base takes
// fractional powers with an odd root: (-32)^(3/5) is (-2)^3 = -8.
INSTANTIATE_TEST_SUITE_P(
    Operators, ValoreTest,
    testing::Values(CasoValore{"2+3*4", 14}, CasoValore{"2*3^2", 36}, CasoValore{"2^3^2", 64},
                    CasoValore{"10-2-3", 5}, CasoValore{"8/2/2", 2}, CasoValore{"-2^2", -4}, CasoValore{"-2+3", 1},
                    CasoValore{"+2*3", 6}, CasoValore{"-(2+3)*2", -10}, CasoValore{"2 * ( 3 + 4 )", 14},
                    CasoValore{"  7  ", 7}, CasoValore{",5", 0.5}, CasoValore{"1,25", 1.25}, CasoValore{"0/5", 0},
                    CasoValore{"2^0,5", std::numbers::sqrt2}, CasoValore{"0^2", 0}, CasoValore{"0^0", 0},
                    // a negative base keeps its sign only for odd powers
                    CasoValore{"(-2)^2", 4}, CasoValore{"(-2)^3", -8}, CasoValore{"(-2)^0", 1},
                    CasoValore{"(-2)^(0-2)", 0.25}, CasoValore{"(-8)^(1/3)", -2}, CasoValore{"(-32)^(3/5)", -8},
                    CasoValore{kNoveTrentasette, 1e37}));

// & is the area of a triangle from its sides: half the perimeter of 3, 4, 5 is 6, and the root of
// 6*3*2*1 is 6. TrapL takes base, side, base, side: 10 and 4 leave 3 at each end, so sides of 5
// give height 4 and area 28. TrapH takes two bases and the height. intperc continues the line
// beyond its end points, 4.5 at 15, and intp gives 1 where intperc gives 1.5. int cuts towards
// zero, so -2,5 becomes -2.
INSTANTIATE_TEST_SUITE_P(
    Functions, ValoreTest,
    testing::Values(CasoValore{"sqrt (16)", 4}, CasoValore{"Sqrt(9)", 3}, CasoValore{"sqrt(0)", 0},
                    CasoValore{"pi*2", 2 * std::numbers::pi}, CasoValore{"PI", std::numbers::pi},
                    CasoValore{"abs(-3)", 3}, CasoValore{"arctan(1)", std::numbers::pi / 4}, CasoValore{"cos(0)", 1},
                    CasoValore{"sin(pi/2)", 1}, CasoValore{"exp(1)", std::numbers::e}, CasoValore{"exp(0-1000)", 0},
                    CasoValore{"ln(exp(2))", 2}, CasoValore{"log(1000)", 3}, CasoValore{"sqr(3)", 9},
                    CasoValore{"int(-2,5)", -2}, CasoValore{"int(2,9)", 2}, CasoValore{"&(3;4;5)", 6},
                    CasoValore{"&(1;1;2)", 0}, CasoValore{"TrapL(10;5;4;5)", 28}, CasoValore{"TrapH(4;2;3)", 9},
                    CasoValore{"intp(5;0;10;0;3)", 1}, CasoValore{"intperc(5;0;10;0;3)", 1.5},
                    CasoValore{"intperc(15;0;10;0;3)", 4.5}, CasoValore{"elev(2;10)", 1024},
                    CasoValore{"elev(-2;0)", 1}, CasoValore{"elev(-2;2)", 4}, CasoValore{"elev(-8;1/3)", -2},
                    CasoValore{"elev(0;0)", 0}, CasoValore{"2*abs(1-sqrt(16))+elev(2;3)", 14}));

// Exact comparison on purpose: a reader that adds up decimal digits one by one can end one
// rounding step away from the literal.
TEST(ValutaEspressione, NumbersAreTheNearestDoubles)
{
    EXPECT_EQ(ValutaEspressione(QStringLiteral("0,3")).valore, 0.3);
    EXPECT_EQ(ValutaEspressione(QStringLiteral("2,675")).valore, 2.675);
    EXPECT_EQ(ValutaEspressione(QStringLiteral("2^10")).valore, 1024.0);
}

TEST(ValutaEspressione, LoanInstalment)
{
    const EsitoEspressione esito = ValutaEspressione(QStringLiteral("ammfr(1000;5;10;1;1)"));
    EXPECT_FALSE(esito.errore());
    // 1000 at 5 per cent over 10 years: 50 / (1 - 1.05^-10) is 129.5046, and two decimals make it
    // 129.50.
    EXPECT_EQ(ArrotondaDecimali(2, esito.valore), 129.5);
    // With 12 payments a year the yearly instalment is simply divided by 12, about 10.79; the
    // interest is not worked out again by month.
    EXPECT_NEAR(ValutaEspressione(QStringLiteral("ammfr(1000;5;10;12;1)")).valore, esito.valore / 12, 1e-9);
}

TEST(ValutaEspressione, PointDecimalSeparator)
{
    FormatoNumeriTemporaneo formato(u'.', u',');
    EXPECT_EQ(ValutaEspressione(QStringLiteral("1.25")).valore, 1.25);
    EXPECT_EQ(ValutaEspressione(QStringLiteral(".5*2")).valore, 1.0);
    // The comma is still read as a decimal separator, even though it now separates thousands on
    // display.
    EXPECT_EQ(ValutaEspressione(QStringLiteral("1,25")).valore, 1.25);
}

// A formula that must fail, with the position counted from 1 and the value reached before the
// failure.
struct CasoErrore {
    QString formula;
    int posizione;
    QString testo;  // without "Errore: "; empty for characters left over
    double valore;
};

void PrintTo(const CasoErrore &c, std::ostream *os)
{
    *os << '"' << c.formula.toStdString() << '"';
}

class ErroreTest : public testing::TestWithParam<CasoErrore> {};

TEST_P(ErroreTest, ReportsPositionMessageAndPartialValue)
{
    const CasoErrore &c = GetParam();
    const EsitoEspressione esito = ValutaEspressione(c.formula);
    EXPECT_TRUE(esito.errore());
    EXPECT_EQ(esito.posizioneErrore, c.posizione);
    // Left-over characters give an error with an empty message, so whether a formula failed must
    // be asked of errore() and not of the text.
    EXPECT_EQ(esito.messaggio, c.testo.isEmpty() ? QString() : QStringLiteral("Errore: ") + c.testo);
    EXPECT_NEAR(esito.valore, c.valore, 1e-12 * std::max(1.0, std::fabs(c.valore)));
}

// When something is missing at the end, the position is one past the last character: 3 for "2+".
// The value is what was complete by then, here 2. A sign is accepted at the start of an expression
// but not after an operator, so 2*-3 stops at the minus. There is no exponent notation: 1e5 reads
// 1 and leaves the rest over at 2. With 38 nines the last digit is the one refused, and the value
// keeps the first 37.
INSTANTIATE_TEST_SUITE_P(
    Reading, ErroreTest,
    testing::Values(CasoErrore{"", 1, "Non è presente nessuna espressione", 0},
                    CasoErrore{"   ", 4, "Non è presente nessuna espressione", 0},
                    CasoErrore{"(", 2, "Non è presente nessuna espressione", 0},
                    CasoErrore{"2+", 3, "Manca un termine nell'espressione", 2},
                    CasoErrore{"-", 2, "Manca un termine nell'espressione", 0},
                    CasoErrore{"2*", 3, "Fattore mancante nell'espressione", 2},
                    CasoErrore{"2^ ", 4, "Fattore mancante nell'espressione", 2},
                    CasoErrore{"2*-3", 3, "Funzione, numero, o \"(\" mancante", 2},
                    CasoErrore{"#", 1, "Funzione, numero, o \"(\" mancante", 0},
                    CasoErrore{"()", 2, "Funzione, numero, o \"(\" mancante", 0},
                    CasoErrore{"PI()", 4, "Funzione, numero, o \"(\" mancante", 0},
                    CasoErrore{"sqrt()", 6, "Funzione, numero, o \"(\" mancante", 0},
                    CasoErrore{"(2+3", 5, "\")\" mancante nell'espressione", 5},
                    CasoErrore{"(2;3)", 3, "Espressione non seguita da \")\"", 2},
                    CasoErrore{"sqrt(16", 8, "Manca la \")\" per terminare la funzione", 0},
                    CasoErrore{"elev(2 3)", 8, "Manca il punto e virgola tra i parametri", 0},
                    CasoErrore{"1,", 3, "Raggiunta la fine dell'espressione dove dovevano esserci i decimali", 1},
                    CasoErrore{"1,a", 3, "Decimali mancanti nell'espressione", 1},
                    CasoErrore{QString(38, u'9'), 38, "Overflow", 1e37},
                    // left over after a whole expression: a position, no text
                    CasoErrore{"1e5", 2, "", 1}, CasoErrore{"2)", 2, "", 2}, CasoErrore{"1 2", 3, "", 1},
                    CasoErrore{"1,2,3", 4, "", 1.2}));

// The position is the one after the operand that failed, and the value is the left operand,
// untouched: 5/0 stops at 4 with 5. The limit for results is far below that of a double: 1e37
// passes, twice as much does not. In -5*(1/0) the value is 5 without its sign, because the sign is
// applied when the whole term is done; in the subtraction the first term was complete, so its
// minus is there.
INSTANTIATE_TEST_SUITE_P(
    Operators, ErroreTest,
    testing::Values(CasoErrore{"5/0", 4, "Di divisione per zero", 5},
                    CasoErrore{kNoveTrentasette + "+" + kNoveTrentasette, 76, "Overflow nel calcolare l'addizione", 1e37},
                    CasoErrore{"-" + kNoveTrentasette + "-" + kNoveTrentasette, 77,
                               "Overflow nel calcolare la sottrazione", -1e37},
                    CasoErrore{"100000000000000000000*100000000000000000000", 44,
                               "Overflow nel calcolare la moltiplicazione", 1e20},
                    CasoErrore{"10^20/(1/10^20)", 16, "Overflow nel calcolare la divisione", 1e20},
                    CasoErrore{"10^400", 7, "Overflow nel calcolare la potenza", 10},
                    CasoErrore{"0^(0-1)", 8, "Di divisione per zero", 0},
                    CasoErrore{"(-2)^0,5", 9, "La potenza di un numero negativo non è definita per questo esponente", -2},
                    // the first failure stops: the failed operand is not applied
                    CasoErrore{"5-sqrt(0-1)", 12, "Il parametro della funzione \"SQRT\" deve essere positivo", 5},
                    CasoErrore{"-5*(1/0)", 8, "Di divisione per zero", 5}));

// A function that fails counts as 0, but a factor read before it stays: 2*bar gives 2. The
// arguments are read before the name or their number is judged, so foo(1) and abs(1;2) stop after
// the closing parenthesis. Messages show the name in capitals however it was typed, except int,
// which stays small. exp(100) would fit in a double but passes the evaluator's own limit.
INSTANTIATE_TEST_SUITE_P(
    OneArgument, ErroreTest,
    testing::Values(CasoErrore{"sqrt(0-1)", 10, "Il parametro della funzione \"SQRT\" deve essere positivo", 0},
                    CasoErrore{"ln(0)", 6, "Il parametro della funzione \"LN\" deve essere positivo", 0},
                    CasoErrore{"log(0-1)", 9, "Il parametro della funzione \"LOG\" deve essere positivo", 0},
                    CasoErrore{"abs(1;2)", 9, "Argomento estraneo alla funzione \"ABS\"", 0},
                    CasoErrore{"abs", 4, "Manca il parametro della funzione \"ABS\"", 0},
                    CasoErrore{"Cos", 4, "Manca il parametro della funzione \"COS\"", 0},
                    CasoErrore{"int", 4, "Manca il parametro della funzione \"int\"", 0},
                    CasoErrore{"INT(1;2)", 9, "Argomento estraneo alla funzione \"int\"", 0},
                    CasoErrore{"pi(1)", 6, "Argomento estraneo alla funzione \"PI\"", 0},
                    CasoErrore{"exp(100)", 9, "Overflow nel calcolare la funzione \"EXP\"", 0},
                    CasoErrore{"sqr(10^20)", 11, "Overflow nel calcolare la funzione \"SQR\"", 0},
                    CasoErrore{"foo(1)", 7, "La funzione \"FOO\" è sconosciuta", 0},
                    CasoErrore{"2*bar", 6, "La funzione \"BAR\" è sconosciuta", 2}));

// Messages are compared letter by letter, so a change of wording in the evaluator must be made
// here too. &(1;1;3) is refused because 1 + 1 does not reach 3, while &(1;1;2) is a flat triangle
// with area 0. TrapL refuses equal bases, and sides too short to span the difference: 1 + 1
// against 10 - 4. In the interpolations, intp is refused here for equal end values 3 and 3,
// intperc for equal end points 0 and 0. ammfr(1;2) counts as a wrong parameter, not as too few.
INSTANTIATE_TEST_SUITE_P(
    SeveralArguments, ErroreTest,
    testing::Values(
        CasoErrore{"&", 2, "Mancano i parametri per la funzione \"&& (erone)\"", 0},
        CasoErrore{"&(1;3;4;5)", 11, "La funzione \"&& (erone)\" contiene più parametri di quelli necessari", 0},
        // too few: the value checks run on 0 for the missing one, and their text is the last
        CasoErrore{"&(3;4)", 7, "I parametri della funzione \"&& (erone)\" devono essere maggiori di zero", 0},
        CasoErrore{"&(1;1;3)", 9, "I parametri della funzione \"&& (erone)\" sono errati", 0},
        CasoErrore{"TrapL", 6, "Mancano i parametri per la funzione \"TrapL (Area Trapezio)\"", 0},
        CasoErrore{"TrapL(4;5;4;5)", 15, "I parametri della funzione \"TrapL (area trapezio)\" sono errati", 0},
        CasoErrore{"TrapL(10;1;4;1)", 16, "I parametri della funzione \"TrapL (area trapezio)\" sono errati", 0},
        CasoErrore{"TrapL(10;5;0;5)", 16,
                   "I parametri della funzione \"TrapL (area trapezio)\" devono essere maggiori di zero", 0},
        CasoErrore{"TrapL(9;10;5;4;5)", 18,
                   "La funzione \"TrapL (Area Trapezio)\" contiente più parametri di quelli necessari", 0},
        CasoErrore{"TrapH", 6, "Mancano i parametri per la funzione \"TrapH (Area Trapezio)\"", 0},
        CasoErrore{"TrapH(1;2;3;4)", 15,
                   "La funzione \"TrapH (Area Trapezio)\" contiente più parametri di quelli necessari", 0},
        CasoErrore{"TrapH(4;2)", 11,
                   "I parametri della funzione \"TrapH (Area Trapezio)\" devono essere maggiori di zero", 0},
        CasoErrore{"intp", 5, "Mancano i parametri per la funzione \"intp (interpolazione)\"", 0},
        CasoErrore{"intp(5;0;10;3;3)", 17, "La funzione \"intp (interpolazione)\" contiente dei parametri non validi", 0},
        CasoErrore{"intp(1;2;3;4)", 14,
                   "La funzione \"intp (interpolazione)\" contiente meno parametri di quelli necessari", 0},
        CasoErrore{"intperc", 8, "Mancano i parametri per la funzione \"intperc (interpolazione percentuale)\"", 0},
        CasoErrore{"intperc(5;0;0;1;3)", 19,
                   "La funzione \"intperc (interpolazione percentuale)\" contiente dei parametri non validi", 0},
        CasoErrore{"intperc(0;1;2;3;4;5)", 21,
                   "La funzione \"intperc (interpolazione percentuale)\" contiente più parametri di quelli necessari", 0},
        CasoErrore{"elev", 5, "Mancano i parametri per la funzione \"elev\"", 0},
        // the power is computed anyway, on the last two arguments
        CasoErrore{"elev(2;3;4)", 12, "La funzione \"elev\" contiente più parametri di quelli necessari", 81},
        CasoErrore{"elev(2)", 8, "La funzione \"elev\" contiente meno parametri di quelli necessari", 0},
        CasoErrore{"elev(0;0-1)", 12, "Di divisione per zero", 0},
        CasoErrore{"elev(10;400)", 13, "Overflow nel calcolare la funzione \"ELEV\"", 0},
        CasoErrore{"ammfr", 6, "Mancano i parametri per la funzione \"ammfr (ammortamento francese)\"", 0},
        CasoErrore{"ammfr(1000;0;10;1;1)", 21,
                   "la funzione \"ammfr (ammortamento francese)\" contiente un parametro errato", 0},
        CasoErrore{"ammfr(1000;5;0;1;1)", 20,
                   "la funzione \"ammfr (ammortamento francese)\" contiente un parametro errato", 0},
        CasoErrore{"ammfr(1000;5;10;0;1)", 21,
                   "la funzione \"ammfr (ammortamento francese)\" contiente un parametro errato", 0},
        CasoErrore{"ammfr(1;2)", 11, "la funzione \"ammfr (ammortamento francese)\" contiente un parametro errato", 0},
        CasoErrore{"ammfr(1;2;3;4;5;6)", 19,
                   "La funzione \"ammfr (ammortamento francese)\" contiente più parametri di quelli necessari", 0}));

// A failed evaluation leaves nothing behind: neither its error nor its message reaches the next
// call.
TEST(ValutaEspressione, EveryCallStartsClean)
{
    EXPECT_TRUE(ValutaEspressione(QStringLiteral("1/0")).errore());
    const EsitoEspressione esito = ValutaEspressione(QStringLiteral("1+1"));
    EXPECT_FALSE(esito.errore());
    EXPECT_EQ(esito.valore, 2);
    EXPECT_EQ(esito.messaggio, QString());
}

} // namespace

namespace {

// Evaluates on a thread with a 1 MB stack, the least a program's thread may have.
EsitoEspressione ValutaSuPilaPiccola(const QString &formula)
{
    EsitoEspressione esito;
    std::unique_ptr<QThread> t(QThread::create([&] { esito = ValutaEspressione(formula); }));
    // The stack size has to be set before start(); a running thread keeps the one it has.
    t->setStackSize(1024 * 1024);
    t->start();
    // The thread writes `esito` through a reference to this function's variable, so it must have
    // finished before the value is returned and the thread object deleted.
    t->wait();
    return esito;
}

} // namespace

TEST(Annidamento, DeepNestingFailsWithAMessageWhereTheLimitIsPassed)
{
    const int limite = LettoreEspressione::kLivelliMassimi;
    // within the limit: parentheses and function arguments evaluate
    const QString giusta = QString(limite - 1, u'(') + QStringLiteral("2") + QString(limite - 1, u')');
    // The expression as a whole takes one level itself, which is why limite - 1 parentheses are
    // the most that pass.
    EsitoEspressione esito = ValutaSuPilaPiccola(giusta);
    EXPECT_FALSE(esito.errore()) << esito.messaggio.toStdString();
    EXPECT_DOUBLE_EQ(esito.valore, 2);
    // A function's argument list counts as a level just like a plain parenthesis.
    for (const QString &apertura : {QStringLiteral("("), QStringLiteral("abs(")}) {
        // The first depth that fails, and one so great that the evaluation can end properly just
        // by stopping at the limit instead of descending further.
        for (const int n : {limite, 50000}) {
            SCOPED_TRACE(apertura.toStdString() + " x " + std::to_string(n));
            QString formula;
            for (int i = 0; i < n; ++i)
                formula += apertura;
            formula += QStringLiteral("1") + QString(n, u')');
            esito = ValutaSuPilaPiccola(formula);
            ASSERT_TRUE(esito.errore());
            EXPECT_TRUE(esito.messaggio.startsWith(QStringLiteral("Errore: Troppi livelli di parentesi"))) << esito.messaggio.toStdString();
            // reading stops right after the opening that passes the limit
            EXPECT_EQ(esito.posizioneErrore, limite * int(apertura.size()) + 1);
        }
    }
}
