/*
 * Gives the efficiency of a combustion generator by class and, independently of that, the default
 * values of appendix B as small functions without shared state. For the class method the row is
 * read into a structure of codes and flags, and a switch takes a base and subtracts points for the
 * conditions of that class. The defaults choose their coefficients mostly by comparing the texts
 * of generator type and fuel, and some return an empty optional when their input gives no result.
 */
#include "archives/generators/rendimento_combustione.h"

#include <cmath>

DatiProspetti25_29 LeggiDatiProspetti25_29(db::Table &g)
{
    // Codes are read as numbers and rounded to the nearest, so a stored 2.9999 gives 3 where a
    // plain cast would give 2.
    const auto codice = [&g](const char *n) { return int(std::lround(g.field(QLatin1String(n)).asDouble())); };
    const auto vero = [&g](const char *n) { return g.field(QLatin1String(n)).asBool(); };
    DatiProspetti25_29 d;
    d.classe = codice("P23TIPO");
    d.rapportoPotenza = codice("P23RAPPORTOPOTENZA");
    d.differenzaAcquaFumi = codice("P23DIFFERENZAACQUAFUMI");
    d.tempMeseFreddo = codice("P23TEMPMESEFREDDO");
    d.esterno = vero("P23ESTERNO");
    d.camino10Metri = vero("P23CAMINO10METRI");
    d.temperaturaOltre65 = vero("P23TEMPERATURAOLTRE65");
    d.monostadio = vero("P23GENERATOREMONOSTADIO");
    d.assenzaChiusuraAria = vero("P23ASSENZACHIUSURAARIA");
    d.accumuloEsterno = vero("P23ACCUMULOESTERNO");
    d.ante1996 = vero("P23ANTE1996");
    return d;
}

double RendimentoProspetti25_29(const DatiProspetti25_29 &d)
{
    double eta = 0;
    const auto togli = [&eta](bool caso, double punti) {
        if (caso)
            eta -= punti;
    };
    const int r = d.rapportoPotenza;
    switch (d.classe) {
    case 1:
    case 2:
        // Before 1996 the stars no longer matter and both classes start from 84. Class 1 with
        // ratio code 5 and outdoor installation gives 90 − 2 − 9 = 79.
        eta = d.ante1996 ? 84 : (d.classe == 1 ? 90 : 88);
        eta -= r == 6 ? 6 : r == 5 ? 2 : 0;
        togli(d.esterno, 9);
        togli(d.camino10Metri, 2);
        togli(d.temperaturaOltre65, 2);
        break;
    case 3:
        eta = 93;
        eta -= r == 6 ? 5 : r == 5 ? 2 : 0;
        togli(d.esterno, 4);
        togli(d.temperaturaOltre65, 1);
        break;
    case 4:
    case 5:
        eta = d.ante1996 ? 86 : (d.classe == 4 ? 90 : 88);
        // Codes 2 and 4 are the ratios 1,25 and 1,5 here; classes 1 to 3 use 5 and 6 for the
        // ratios 2 and 4.
        eta -= r == 4 ? 2 : r == 2 ? 1 : 0;
        togli(d.esterno, 1);
        togli(d.temperaturaOltre65, 1);
        togli(d.monostadio, 1);
        togli(d.assenzaChiusuraAria, 2);
        break;
    case 6: {
        // By the flue gas to return water difference: base, single stage, return temperature
        // in the coldest month of 50, 60 and above 60 °C (40 °C takes nothing off).
        struct Riga {
            double base, monostadio, t50, t60, oltre60;
        };
        // A code other than 1 or 2, 0 included, takes the last row. With code 1, a single stage,
        // temperature code 3 and outdoor installation the result is 104 − 3 − 6 − 1 = 94.
        const Riga riga = d.differenzaAcquaFumi == 1   ? Riga{104, 3, 4, 6, 7}
                          : d.differenzaAcquaFumi == 2 ? Riga{101, 3, 2, 3, 4}
                                                       : Riga{99, 2, 1, 2, 3};
        eta = riga.base;
        togli(d.monostadio, riga.monostadio);
        eta -= d.tempMeseFreddo == 2 ? riga.t50 : d.tempMeseFreddo == 3 ? riga.t60 : d.tempMeseFreddo == 4 ? riga.oltre60 : 0;
        togli(d.esterno, 1);
        break;
    }
    case 7:
    case 8:
        eta = 90;
        togli(d.esterno, 3);
        break;
    case 9:
    case 10:
        eta = 93;
        togli(d.esterno, 2);
        break;
    case 11:
        eta = 100;
        togli(d.esterno, 1);
        break;
    default:
        return -1;
    }
    return eta;
}

const QList<QPair<int, QString>> &ClassiProspetti25_29()
{
    static const QList<QPair<int, QString>> classi = {
        {1, QStringLiteral("Generatore di calore atmosferici tipo B (2 stelle)")},
        {2, QStringLiteral("Generatore di calore atmosferici tipo B (1 stella)")},
        {3, QStringLiteral("Generatore di calore a camera stagna tipo C (3 stelle)")},
        {4, QStringLiteral("Generatore di calore, bruciatore ad aria soffiata o premiscelati, modulanti (2 stelle)")},
        {5, QStringLiteral("Generatore di calore, bruciatore ad aria soffiata o premiscelati, modulanti (1 stella)")},
        {6, QStringLiteral("Generatori di calore a gas a condensazione (4 stelle)")},
        {7, QStringLiteral("Generatore di aria calda a gas o gasolio con bruciatore ad aria soffiata o premiscelato "
                           "con funzionamento on-off")},
        {8, QStringLiteral("Generatore di aria calda a gas a camera stagna con ventilatore nel ciruito di combusione "
                           "tipo B o C, funzionameto on-off")},
        {9, QStringLiteral("Generatore di aria calda a gas o gasolio con bruciatore ad aria soffiata o premiscelato, "
                           "bistadio o modulare")},
        {10, QStringLiteral("Generatore di aria calda a gas a camera stagna con ventilatore nel ciruito di combusione "
                            "tipo B o C, bistadio o modulare")},
        {11, QStringLiteral("Generatori di aria calda a gas a condensazione, regolazione modulante aria gas")},
    };
    return classi;
}

StatoProspetti25_29 StatoControlliProspetti25_29(int c)
{
    StatoProspetti25_29 s;
    // Stays enabled while no class is chosen (0); the outdoor flag keeps its default of true for
    // every class.
    s.rapportoPotenza = c < 7 || c > 11;
    s.differenzaAcquaFumi = s.tempMeseFreddo = c == 6;
    s.camino10Metri = c == 1 || c == 2;
    s.temperaturaOltre65 = c >= 1 && c <= 5;
    s.monostadio = c >= 4 && c <= 6;
    s.assenzaChiusuraAria = c == 4 || c == 5;
    s.ante1996 = c == 1 || c == 2 || c == 4 || c == 5;
    // Each code means the same ratio in all three lists, so a stored code keeps its meaning when
    // the class changes, even if the new list lacks it.
    if (c >= 1 && c <= 3)
        s.rapporti = {{1, QStringLiteral("1")}, {5, QStringLiteral("2")}, {6, QStringLiteral("4")}};
    else if (c >= 4 && c <= 6)
        s.rapporti = {{1, QStringLiteral("1")}, {2, QStringLiteral("1,25")}, {4, QStringLiteral("1,5")}};
    else
        s.rapporti = {{1, QStringLiteral("1")}, {3, QStringLiteral("1,3")}, {4, QStringLiteral("1,5")}};
    return s;
}

bool CaldaiaCondensazione(const QString &tipo)
{
    return tipo.trimmed().compare(QLatin1String("CALDAIA A GAS A CONDENSAZIONE"), Qt::CaseInsensitive) == 0;
}

bool CaldaiaBassaTemperatura(const QString &tipo)
{
    return tipo.trimmed().compare(QLatin1String("CALDAIA A BASSA TEMPERATURA"), Qt::CaseInsensitive) == 0;
}

bool CombustibileGasolio(const QString &combustibile)
{
    return combustibile.trimmed().toUpper() == QLatin1String("GASOLIO");
}

double FrazioneRecuperataB5(int tipoBruciatore) { return tipoBruciatore == 1 ? 0.5 : 0.75; }

double FattoreRendimentoNominaleB1(bool condensazione, bool gasolio)
{
    // The fuel matters only for a condensing boiler; the others take 0.04 with any fuel.
    return !condensazione ? 0.04 : gasolio ? 0.1 : 0.2;
}

double FattoreRendimentoIntermedioB2(bool condensazione, bool gasolio)
{
    return !condensazione ? 0.05 : gasolio ? 0.1 : 0.2;
}

double TemperaturaTestIntermedioB2(const QString &tipo, bool gasolio)
{
    if (CaldaiaCondensazione(tipo))
        return gasolio ? 70 : 30;
    return CaldaiaBassaTemperatura(tipo) ? 40 : 50;
}

std::optional<double> PotenzaCaricoNulloB6(const QString &tipo, int tipoBruciatore, double pn)
{
    // The negative exponent would make a power of zero infinite, hence the early exit. A 100 kW
    // boiler of neither special type gives 100 × 1000 × 0.085 × 100^-0.4, about 1347 W.
    if (pn <= 0)
        return std::nullopt;
    double c = 8.5, x = -0.4;
    if (CaldaiaCondensazione(tipo)) {
        c = 4.8;
        x = -0.35;
    } else if (CaldaiaBassaTemperatura(tipo)) {
        // Only the low temperature boiler depends on the burner: code 2 takes 5.0, any other code
        // 6.5.
        c = tipoBruciatore == 2 ? 5.0 : 6.5;
        x = -0.35;
    }
    return pn * 1000 * c / 100 * std::pow(pn, x);
}

std::optional<double> PerditeInvolucroB10(int classe, double potenzaFocolare)
{
    // The missing power is tested before the class, so it gives nothing even for a class outside 1
    // to 5, which otherwise gives 0. Class 1 at 100 kW gives 1.72 − 0.44 × 2 = 0.84.
    if (potenzaFocolare <= 0)
        return std::nullopt;
    static constexpr double kA[] = {1.72, 3.45, 6.9, 8.36, 10.35};
    static constexpr double kB[] = {0.44, 0.88, 1.76, 2.2, 2.64};
    if (classe < 1 || classe > 5)
        return 0.0;
    return kA[classe - 1] - kB[classe - 1] * std::log10(potenzaFocolare);
}

std::optional<DatiCombustibileB23> DatiCombustibileProspettoB23(const QString &combustibile)
{
    // The whole name has to match, apart from case and outer blanks; METANO and GAS G20 share one
    // set of data.
    const QString c = combustibile.trimmed().toUpper();
    if (c == QLatin1String("BUTANO"))
        return DatiCombustibileB23{28.44, 30.94, 4.03, 36.779};
    if (c == QLatin1String("PROPANO"))
        return DatiCombustibileB23{21.8, 23.8, 3.3, 28.988};
    if (c == QLatin1String("GASOLIO"))
        return DatiCombustibileB23{10.49, 11.23, 1.18, 11.87};
    if (c == QLatin1String("METANO") || c == QLatin1String("GAS G20"))
        return DatiMetanoB23();
    return std::nullopt;
}

DatiCombustibileB23 DatiMetanoB23() { return {8.52, 9.52, 1.65, 9.94}; }

double PotenzaMinimaMultistadioB15(const QString &combustibile, double potenzaFocolare)
{
    const QString c = combustibile.toUpper();
    // A search within the name, so GASOLIO counts as liquid through the OLIO it contains: 100 kW
    // gives 50 kW, while METANO gives 30 kW.
    const bool liquido = c.contains(QLatin1String("OLIO")) || c.contains(QLatin1String("KEROSENE"))
                         || c.contains(QLatin1String("G.P.L."));
    return potenzaFocolare * (liquido ? 0.5 : 0.3);
}
