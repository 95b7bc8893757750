/*
 * Translates the project's values into the code strings that CELESTE uses, and works out the
 * factor by which obstructions reduce daylight. The functions share no changing state and can be
 * called in any order. Several return an empty text for input without a code, so callers must
 * expect it, while those based on thresholds or on a final default return a code for any input.
 * The floor names built here are also recognised by the orientation lookup.
 */
#include "certificates/regional/liguria/codici_celeste.h"

#include "project/items/zone.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

namespace {

// The value of the first pair whose key equals the text; empty when none does.
template <size_t N>
QString VoceCodice(const std::pair<const char *, const char *> (&voci)[N], const QString &chiave)
{
    // The match is exact in case and spaces: "E1 (1)" is found, "E1(1)" is not.
    for (const auto &[da, a] : voci)
        if (chiave == QString::fromUtf8(da))
            return QString::fromUtf8(a);
    return {};
}

double CosenoGradi(double gradi) { return std::cos(gradi * std::numbers::pi / 180.0); }

} // namespace

QString PeriodoCostruzioneCeleste(const QString &anno)
{
    bool intero = false;
    const int a = anno.trimmed().toInt(&intero);
    // A text that is not a whole number, such as "1975 circa", or a year outside 1000 to 2100
    // gives no period.
    if (!intero || a < 1000 || a > 2100)
        return {};
    // the first year of each period after the first
    constexpr int inizi[] = {1976, 1986, 1992, 2002, 2012};
    // upper_bound counts the starting years not later than `a`, and that count is the index of the
    // period: 1975 gives 0, 1976 gives 1, 1990 gives 2, 2012 gives 5. The list of periods must
    // therefore hold one entry more than `inizi`, in the same order.
    const auto periodo = std::upper_bound(std::begin(inizi), std::end(inizi), a) - std::begin(inizi);
    return QLatin1String(kPeriodiCostruzioneCeleste[periodo]);
}

// Codes are the position in the list plus one, so reordering the list changes the codes. The text
// must equal an entry exactly.
QString CodicePeriodoCostruzioneCeleste(const QString &periodo)
{
    for (size_t i = 0; i < std::size(kPeriodiCostruzioneCeleste); ++i)
        if (periodo == QLatin1String(kPeriodiCostruzioneCeleste[i]))
            return QString::number(i + 1);
    return {};
}

QString CodiceDestinazioneUso(const QString &categoria)
{
    static const std::pair<const char *, const char *> voci[] = {
        {"E1 (1)", "0"}, {"E1 (2)", "1"}, {"E1 (3)", "2"},  {"E1 (A)", "14"}, {"E2", "3"},     {"E3", "4"},
        {"E4 (1)", "5"}, {"E4 (2)", "6"}, {"E4 (3)", "7"},  {"E5", "8"},      {"E6 (1)", "9"}, {"E6 (2)", "10"},
        {"E6 (3)", "3"}, {"E7", "11"},    {"E8", "13"},
    };
    return VoceCodice(voci, categoria);
}

QString CodiceTipoTerminali(int tipoEmissione, double altezzaLocali)
{
    struct Codici {
        const char *basso, *alto;  // up to 4 m, above
    };
    // Several kinds share a code pair (8 with 17, 9 with 18, 10 with 19, 11 with 20), and many
    // have the same code for both heights. An unknown kind gives two empty codes.
    const auto codici = [](int tipo) -> Codici {
        switch (tipo) {
        case 1: return {"105", "105"};
        case 2: return {"104", "204"};
        case 3: return {"106", "205"};
        case 4: return {"100", "200"};
        case 5: return {"102", "201"};
        case 6: return {"101", "202"};
        case 7: return {"103", "203"};
        case 8: case 17: return {"212", "212"};
        case 9: case 18: return {"107", "211"};
        case 10: case 19: return {"108", "108"};
        case 11: case 20: return {"109", "109"};
        case 12: return {"206", "206"};
        case 13: return {"207", "207"};
        case 14: return {"208", "208"};
        case 15: return {"209", "209"};
        case 16: return {"110", "210"};
        default: return {"", ""};
        }
    };
    const Codici c = codici(tipoEmissione);
    // Exactly 4 m still counts as low: kind 2 gives "104" at 4 m and "204" at 4.5 m.
    return QLatin1String(altezzaLocali > 4 ? c.alto : c.basso);
}

// Each limit lies one lux below the level it leads to, so a value just short of the round figure
// still reaches it: 299 gives "300", 499 gives "500", 749 gives "750".
QString CodiceIlluminamento(double lux)
{
    if (lux < 299)
        return QStringLiteral("0");
    if (lux < 499)
        return QStringLiteral("300");
    if (lux < 749)
        return QStringLiteral("500");
    return QStringLiteral("750");
}

QString CodiceTipoSuperficie(int tipo, const QString &tipoSolaio, const QString &descrizione)
{
    switch (tipo) {
    // The search for "Port" is case-sensitive and tells these elements from the others of the same
    // kind.
    case 3: return descrizione.contains(QLatin1String("Port")) ? QStringLiteral("5") : QStringLiteral("2");
    case 4:
        if (tipoSolaio == QLatin1String("3") || tipoSolaio == QLatin1String("4"))
            return QStringLiteral("3");
        // Any other floor type, an empty one included, falls to "0".
        return tipoSolaio == QLatin1String("2") ? QStringLiteral("1") : QStringLiteral("0");
    case 5: return QStringLiteral("4");
    default: return {};
    }
}

QString CodiceTipoStruttura(const QString &chiave)
{
    // "STR" is looked for anywhere in the key and is tested first, so it overrides the prefix
    // table: "ID.STR" gives "4", not "2". An "IP." key without "STR" has no code.
    if (chiave.contains(QLatin1String("STR")))
        return chiave.startsWith(QLatin1String("IP.")) ? QStringLiteral("1") : QStringLiteral("4");
    static const std::pair<const char *, const char *> inizi[] = {
        {"ID.", "2"}, {"IU.", "3"}, {"ED.", "5"}, {"EU.", "6"}};
    return VoceCodice(inizi, chiave.left(3));
}

QString CodiceAssorbimentoSolare(double coefficiente)
{
    // Both limits belong to the lower class: 0.3 gives "0", 0.6 gives "1", 0.61 gives "2".
    if (coefficiente <= 0.3)
        return QStringLiteral("0");
    return coefficiente <= 0.6 ? QStringLiteral("1") : QStringLiteral("2");
}

QString NomeEsposizioneSolaio(const QString &tipoSolaio)
{
    if (tipoSolaio == QLatin1String("1"))
        return QStringLiteral("Solaio inferiore");
    if (tipoSolaio == QLatin1String("2"))
        return QStringLiteral("Solaio superiore");
    if (tipoSolaio == QLatin1String("3") || tipoSolaio == QLatin1String("4"))
        return QStringLiteral("Solaio esterno");
    // Every type not named above ends here, an empty text included.
    return QStringLiteral("Solaio interno alla zona");
}

QString OrientamentoEsposizione(const QString &esposizione)
{
    static const std::pair<const char *, const char *> parole[] = {
        {"Solaio", "0"}, {"Nord", "0"}, {"Sud", "180"}, {"Est", "90"}, {"Ovest", "270"}};
    // The first word contained in the text wins, so the order of the table matters. "Solaio" comes
    // first and catches every name from `NomeEsposizioneSolaio`. The case-sensitive search keeps
    // "Ovest" from matching "Est".
    for (const auto &[parola, gradi] : parole)
        if (esposizione.contains(QLatin1String(parola)))
            return QLatin1String(gradi);
    return QStringLiteral("0");
}

QString DescrizioneAttivitaACS(const QString &destinazione) { return DescrizioneDestinazioneAcs(destinazione); }

// The codes are not the kinds themselves: 3 gives "4" and 4 gives "5", as "3" is not used.
QString CodiceTipoPavimento(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("2");
    case 3: return QStringLiteral("4");
    case 4: return QStringLiteral("5");
    default: return {};
    }
}

// Multiplies independent factors, where 1 means no loss of light. An obstruction angle of 20
// degrees with every other input at 0 gives the cosine of 30 degrees, about 0.87.
double IndiceOstruzioneLuce(const OstruzioneLuce &d)
{
    double ostruzione = d.ostruzioni >= 60 ? 1.0 : CosenoGradi(1.5 * d.ostruzioni);
    const double aggetto = d.sporgenzeH >= 67.5 ? 1.0 : CosenoGradi(1.33 * d.sporgenzeH);
    // The loss from vertical fins is linear: 30 degrees gives 0.9.
    const double alette = 1.0 - d.sporgenzeV / 300.0;
    double cortile = 1.0;
    if (d.cortiliAtri > 1.18) {
        // above 1.18 the plain formula falls below zero: no factor takes away more than all the light
        const double riduzione = std::clamp(1.0 - 0.85 * d.cortiliAtri, 0.0, 1.0);
        cortile = d.tipoCortile == QLatin1String("1")
                      ? riduzione
                      : d.trasmittanzaLuceAtrio * d.kAtrio1 * d.kAtrio2 * d.kAtrio3 * riduzione;
    }
    if (cortile < 1.0)
        ostruzione = 1.0;
    // A value of 0 means no double facade and leaves the product unchanged.
    const double facciate = d.doppieFacciate > 0 ? d.doppieFacciate : 1.0;
    return ostruzione * aggetto * alette * cortile * facciate;
}
