/*
 * Maps single project values to code texts through constant tables, switches and angle ranges; no
 * state is kept between calls. Where a value has a national and a regional column, EmiliaRomagna
 * chooses the column and the row search then reads it. A value without a match is not reported: it
 * ends in the routine's fallback, which for some lists is an empty text.
 */
#include "certificates/xml/codes/liste_codici.h"

#include "certificates/xml/writing/parole_chiave.h"

#include <cmath>

namespace {

bool EmiliaRomagna(const FormatProfile &profilo, const QString &regione)
{
    return profilo.colonnaEmiliaRomagna && regione == QLatin1String("EMILIA ROMAGNA");
}

// One row of a table by number: the kinds it covers, the national and the Emilia-Romagna code.
struct TipoCodici {
    int tipo;
    const char *nazionale;
    const char *emiliaRomagna;
};

// Searches row by row, so the rows need no order by number. An unlisted number such as 0 gives "1"
// in the Emilia-Romagna column and an empty text in the national one, and the callers return
// either unchanged.
QString CodiceDaTipo(std::span<const TipoCodici> tabella, bool emiliaRomagna, int tipo)
{
    for (const TipoCodici &r : tabella)
        if (r.tipo == tipo)
            return QLatin1String(emiliaRomagna ? r.emiliaRomagna : r.nazionale);
    return emiliaRomagna ? QStringLiteral("1") : QString();
}

struct TestoCodici {
    const char *testo;
    const char *nazionale;
    const char *emiliaRomagna;
};

} // namespace

QString CodiceCombustibile(const FormatProfile &profilo, const QString &nome)
{
    // The longer biomass keywords stand before plain BIOMASSA, which they contain: "Biomassa
    // liquida" gives "6", but would give "7" if BIOMASSA came first.
    static constexpr ParolaCodice formato4[] = {
        {"GAS NATURALE", "0"},      {"METANO", "0"},           {"G.P.L.", "1"},
        {"GPL", "1"},               {"GASOLIO", "2"},          {"OLIO COMBUSTIBILE", "3"},
        {"KEROSENE", "4"},          {"ELETTRIC", "5"},         {"BIOMASSA LIQUIDA", "6"},
        {"BIOMASSA GASSOSA", "8"},  {"BIOMASSA", "7"},
    };
    // FOTOVOLTAICO stands before SOLARE, so a name holding both, such as "Solare fotovoltaico",
    // gives "8" and not "9".
    static constexpr ParolaCodice formato5[] = {
        {"GAS NATURALE", "1"},      {"METANO", "1"},            {"G.P.L.", "2"},
        {"GPL", "2"},               {"GASOLIO", "14"},          {"OLIO COMBUSTIBILE", "15"},
        {"BIOMASSA LIQUIDA", "6"},  {"BIOMASSA GASSOSA", "7"},  {"BIOMASSA", "5"},
        {"FOTOVOLTAICO", "8"},      {"SOLARE", "9"},            {"EOLICO", "10"},
        {"TELERISCALDAMENTO", "11"}, {"TELERAFFRESCAMENTO", "12"},
    };
    const QString n = nome.toUpper();
    if (profilo.listaCombustibili == ListaCombustibili::Formato5)
        return CodicePrimaParola(n, formato5, "13");
    return CodicePrimaParola(n, formato4, "9");
}

QString CodiceUbicazioneGeneratore(const QString &tipoGeneratore, qint64 ubicazione, qint64 ubicazioneSottostazione)
{
    // District heating returns from inside this block, so the generator's own place has no effect
    // there: place 3 with substation place 0 gives "0", not "2".
    if (tipoGeneratore == QLatin1String("TELERISCALDAMENTO")) {
        switch (ubicazioneSottostazione) {
        case 2: return QStringLiteral("1");
        case 3: return QStringLiteral("2");
        default: return QStringLiteral("0");
        }
    }
    switch (ubicazione) {
    case 2: return QStringLiteral("1");
    case 3:
    case 4: return QStringLiteral("2");
    default: return QStringLiteral("0");
    }
}

QString CodiceFluidoTermovettore(const QString &fluido)
{
    return fluido.toUpper().contains(QLatin1String("ARIA")) ? QStringLiteral("1") : QStringLiteral("0");
}

QString CodiceTipoSoggettoCertificatore(int tipoTecnico)
{
    switch (tipoTecnico) {
    case 1: return QStringLiteral("0");  // Ente / Organismo pubblico
    case 4: return QStringLiteral("2");  // Organismo / Società
    default: return QStringLiteral("1"); // Tecnico abilitato, Energy Manager, or none chosen
    }
}

QString CodiceClassificazioneDPR412(const QString &categoria)
{
    static constexpr ParolaCodice categorie[] = {
        {"E1 (1)", "0"}, {"E1 (A)", "1"}, {"E1 (2)", "2"}, {"E1 (3)", "3"},  {"E2", "4"},
        {"E3", "5"},     {"E4 (1)", "6"}, {"E4 (2)", "7"}, {"E4 (3)", "8"},  {"E5", "9"},
        {"E6 (1)", "10"}, {"E6 (2)", "11"}, {"E6 (3)", "12"}, {"E7", "13"}, {"E8", "14"},
    };
    for (const ParolaCodice &r : categorie)
        if (categoria == QLatin1String(r.parola))
            return QLatin1String(r.codice);
    return {};
}

QString CodiceCaratteristicheRegolazione(const QString &prodotto)
{
    static constexpr ParolaCodice regolatori[] = {
        {"On Off", "0"},
        {"Regolatore modulante (banda passante 2 °C)", "1"},
        {"Regolatore modulante (banda passante 1 °C)", "2"},
        {"Regolatore modulante (banda passante 0,5 °C)", "3"},
        {"PI o PID", "4"},
    };
    // The rows hold a degree sign, which takes two bytes in UTF-8, so they are decoded with
    // fromUtf8; read as Latin-1 they would not equal the project's text. An unknown text gets the
    // code of the 1 °C band.
    for (const ParolaCodice &r : regolatori)
        if (prodotto == QString::fromUtf8(r.parola))
            return QLatin1String(r.codice);
    return QStringLiteral("2");
}

QString CodiceCaratteristicheRegolazioneRaffrescamento(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("0");  // On-Off
    case 2: return QStringLiteral("2");  // modulating, 1 °C band
    default: return QStringLiteral("1");
    }
}

QString CodiceTipoEmettitore(const FormatProfile &profilo, const QString &regione, int tipo)
{
    // Each Emilia-Romagna code here is the national one plus 13: kind 3 gives "11" or "24". Some
    // kinds share a code, as 8 and 17 do, so the kind cannot be recovered from it.
    static constexpr TipoCodici emettitori[] = {
        {1, "3", "16"},  {2, "2", "15"},  {3, "11", "24"}, {4, "0", "13"},  {5, "0", "13"},
        {6, "0", "13"},  {7, "1", "14"},  {8, "8", "21"},  {17, "8", "21"}, {9, "7", "20"},
        {18, "7", "20"}, {10, "9", "22"}, {19, "9", "22"}, {11, "10", "23"}, {20, "10", "23"},
        {12, "12", "25"}, {13, "4", "17"}, {14, "13", "26"}, {15, "5", "18"}, {16, "6", "19"},
    };
    return CodiceDaTipo(emettitori, EmiliaRomagna(profilo, regione), tipo);
}

QString CodiceTipoEmettitoreRaffrescamento(const FormatProfile &profilo, const QString &regione, int tipo)
{
    static constexpr TipoCodici emettitori[] = {
        {1, "0", "35"}, {2, "6", "48"}, {3, "2", "52"}, {4, "8", "44"}, {5, "4", "41"}, {6, "5", "42"},
    };
    return CodiceDaTipo(emettitori, EmiliaRomagna(profilo, regione), tipo);
}

QString CodiceTipoRegolazione(const FormatProfile &profilo, const QString &regione, const QString &sistema)
{
    static constexpr TestoCodici sistemi[] = {
        {"Regolazione manuale", "0", "12"},
        {"Solo climatica (con sonda esterna)", "1", "13"},
        {"Solo zona con regolatore", "2", "14"},
        {"Solo ambiente con regolatore", "3", "15"},
        {"Climatica + zona con regolatore", "4", "16"},
        {"Climatica + ambiente con regolatore", "5", "17"},
    };
    const bool er = EmiliaRomagna(profilo, regione);
    for (const TestoCodici &r : sistemi)
        if (sistema == QLatin1String(r.testo))
            return QLatin1String(er ? r.emiliaRomagna : r.nazionale);
    // The national fallback equals the code of "Solo zona con regolatore", so an unknown text
    // looks the same in the output; the regional "1" belongs to no row.
    return er ? QStringLiteral("1") : QStringLiteral("2");
}

QString CodiceTipoRegolazioneRaffrescamento(const FormatProfile &profilo, const QString &regione,
                                            const QString &sistema)
{
    if (!EmiliaRomagna(profilo, regione))
        return sistema;
    // The national column stays empty because the early return has already dealt with that case.
    static constexpr TestoCodici sistemi[] = {{"1", "", "19"}, {"2", "", "20"}, {"3", "", "21"}};
    for (const TestoCodici &r : sistemi)
        if (sistema == QLatin1String(r.testo))
            return QLatin1String(r.emiliaRomagna);
    return QStringLiteral("1");
}

QString CodiceEsposizione(const QString &orientamento)
{
    // "Sud" has no row and reaches the final "0" together with unknown texts. These angles run
    // from 0 to 315, unlike the signed azimuth that CodiceOrientamento takes.
    static constexpr ParolaCodice azimut[] = {
        {"Nord", "180"},    {"Nord Ovest", "135"}, {"Ovest", "90"},     {"Sud Ovest", "45"},
        {"Sud Est", "315"}, {"Est", "270"},        {"Nord Est", "225"},
    };
    for (const ParolaCodice &r : azimut)
        if (orientamento == QLatin1String(r.parola))
            return QLatin1String(r.codice);
    return QStringLiteral("0");
}

QString CodiceOrientamento(double a)
{
    // The ranges leave out their lower bound and take in the upper one, so neighbouring octants
    // neither overlap nor leave a gap: 22.5 gives "4", 22.6 gives "5".
    if (a > -22.5 && a <= 22.5)
        return QStringLiteral("4");  // south
    if (a > 22.5 && a <= 67.5)
        return QStringLiteral("5");
    if (a > 67.5 && a <= 112.5)
        return QStringLiteral("6");
    if (a > 112.5 && a <= 157.5)
        return QStringLiteral("7");
    // North lies across the point where the angle changes sign, hence two ranges; -180 is included
    // so that it gives the same code as 180.
    if ((a > 157.5 && a <= 180) || (a >= -180 && a <= -157.5))
        return QStringLiteral("0");  // north
    if (a > -157.5 && a <= -112.5)
        return QStringLiteral("1");
    if (a > -112.5 && a <= -67.5)
        return QStringLiteral("2");
    // South-east has no test of its own: angles above -67.5 and up to -22.5 arrive here, as does
    // NaN, for which the comparisons above all fail.
    return QStringLiteral("3");  // south-east, and what no octant holds
}

QString CodiceTipologiaFotovoltaico(double fattore)
{
    // The factor is stored with 4 decimals: compared in ten-thousandths, a value read back
    // from its field matches exactly what was typed.
    static constexpr std::pair<long, const char *> moduli[] = {
        {1500, "0"}, {1300, "1"}, {600, "2"}, {350, "3"}, {1050, "4"}, {950, "5"},
    };
    if (std::fabs(fattore) < 1e6) {  // NaN and infinities fail too
        // Rounding absorbs the binary error of the product: 0.035 becomes 350 and gives "3", while
        // 0.0351 becomes 351 and ends in "6".
        const long decimillesimi = std::lround(fattore * 10000);
        for (const auto &[valore, codice] : moduli)
            if (decimillesimi == valore)
                return QLatin1String(codice);
    }
    return QStringLiteral("6");
}
