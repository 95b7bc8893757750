/*
 * Looks up ventilation coefficients in fixed tables, from the texts and flags that describe a
 * building or zone. Texts select a row or column, and an unrecognised one falls back to a default
 * instead of raising an error. The functions keep no state and can be called in any order.
 * Permeability, wind position and use are compared without regard to case, while the zone category
 * must match exactly, spaces and brackets included.
 */
#include "calc/routines/ventilation/coefficienti_ventilazione.h"

#include "common/numbers.h"

#include <array>
#include <utility>

int LeggiRicambiPermeabilita(const QString &classePermeabilita, bool monofamiliare)
{
    const QString classe = classePermeabilita.toUpper();
    if (classe == QLatin1String("BASSA"))
        return monofamiliare ? 2 : 1;
    if (classe == QLatin1String("MEDIA"))
        return monofamiliare ? 7 : 4;
    if (classe == QLatin1String("ALTA"))
        return monofamiliare ? 14 : 8;
    // An unknown class gets the value of the medium class in a building that is not single-family.
    return 4;
}

namespace {

// 0 protected, 1 medium, 2 exposed (any other text).
int IndicePosizione(const QString &posizioneVento)
{
    const QString posizione = posizioneVento.toUpper();
    if (posizione == QLatin1String("POSIZIONE PROTETTA"))
        return 0;
    if (posizione == QLatin1String("POSIZIONE MEDIA"))
        return 1;
    return 2;
}

} // namespace

double LeggiRicambiVentilazioneIbrida(const QString &posizioneVento, const QString &classePermeabilita,
                                      bool piuFacceEsposte, bool monofamiliare)
{
    // columns "BASSA", "MEDIA", "ALTA"
    static constexpr double kEsposti[3][3] = {{0.5, 0.5, 0.6}, {0.5, 0.6, 0.9}, {0.5, 0.7, 1.2}};
    static constexpr double kAltri[3][3] = {{0.5, 0.5, 0.5}, {0.5, 0.5, 0.7}, {0.5, 0.6, 1.0}};
    const QString classe = classePermeabilita.toUpper();
    int colonna = -1;
    if (classe == QLatin1String("BASSA"))
        colonna = 0;
    else if (classe == QLatin1String("MEDIA"))
        colonna = 1;
    else if (classe == QLatin1String("ALTA"))
        colonna = 2;
    // An unknown class returns before the wind position is looked at, since there is no column to
    // read.
    if (colonna < 0)
        return 0.6;
    const int riga = IndicePosizione(posizioneVento);
    // A single-family building uses the first table even with one exposed side: exposed position
    // and class "ALTA" give 1.2 there, against 1.0 in the other table.
    return (monofamiliare || piuFacceEsposte) ? kEsposti[riga][colonna] : kAltri[riga][colonna];
}

double LeggiCoefficienteProtezioneVento(const QString &posizioneVento, bool piuFacceEsposte)
{
    static constexpr double kPiuFacce[3] = {0.04, 0.07, 0.1};
    static constexpr double kUnaFaccia[3] = {0.01, 0.02, 0.03};
    // Any text other than the protected or medium position counts as exposed, so an empty one
    // gives the highest coefficient, 0.1 or 0.03.
    const int riga = IndicePosizione(posizioneVento);
    return piuFacceEsposte ? kPiuFacce[riga] : kUnaFaccia[riga];
}

int LeggiCoefficienteFacceEsposte(bool piuFacceEsposte)
{
    return piuFacceEsposte ? 15 : 20;
}

double LeggiFrazioneTempoVentilazione(const QString &categoriaZona)
{
    // "E1 (3)" is not in this list and gets one third, although the correction factor below groups
    // it with the residential categories.
    if (categoriaZona == QLatin1String("E1 (1)") || categoriaZona == QLatin1String("E1 (2)")
        || categoriaZona == QLatin1String("E1 (A)") || categoriaZona == QLatin1String("E3"))
        return 1.0;
    return 1.0 / 3.0;
}

double LeggiFattoreCorrezioneVentilazione(const QString &categoriaZona, const QString &destinazioneUso,
                                          int tipoSensore)
{
    // Columns: residential, E2 single offices, E2 meeting rooms, E2 other, E4 bars and
    // restaurants, E4 other, E5, E7 schools, E7 other, any other category. Rows: sensor 1..7.
    static constexpr double kFattori[7][10] = {
        {0.8, 0.68, 0.55, 0.8, 0.8, 0.8, 1, 0.64, 0.8, 1},
        {0.8, 0.64, 0.55, 0.8, 0.8, 0.8, 1, 0.64, 0.8, 1},
        {0.8, 0.64, 0.6, 0.8, 0.8, 0.8, 1, 0.68, 0.8, 1},
        {0.7, 0.67, 0.34, 0.53, 0.58, 0.58, 1, 0.67, 0.48, 1},
        {0.7, 0.7, 0.43, 0.59, 0.63, 0.63, 1, 0.7, 0.54, 1},
        {0.7, 0.57, 0.29, 0.45, 0.49, 0.33, 0.33, 0.57, 0.41, 1},
        {0.7, 0.61, 0.37, 0.5, 0.53, 0.4, 0.4, 0.61, 0.47, 1},
    };
    // The sensor number is checked here because it indexes the table directly; outside 1 to 7 no
    // correction is applied.
    if (tipoSensore < 1 || tipoSensore > 7)
        return 1.0;
    const QString uso = destinazioneUso.toUpper();
    const auto contiene = [&uso](const char *parola) { return uso.contains(QLatin1String(parola)); };
    // Column 9 holds 1 in every row, so a category not handled below is left uncorrected whatever
    // the sensor.
    int colonna = 9;
    if (categoriaZona == QLatin1String("E1 (1)") || categoriaZona == QLatin1String("E1 (2)")
        || categoriaZona == QLatin1String("E1 (3)") || categoriaZona == QLatin1String("E1 (A)"))
        colonna = 0;
    else if (categoriaZona == QLatin1String("E2")) {
        // Single offices need the whole text to match, while the other uses are recognised by a
        // word anywhere in it.
        if (uso == QLatin1String("UFFICI SINGOLI"))
            colonna = 1;
        else if (contiene("LOCALI RIUNIONE"))
            colonna = 2;
        else
            colonna = 3;
    } else if (categoriaZona == QLatin1String("E4"))
        colonna = (contiene("BAR") || contiene("PASTICCERIE") || contiene("RISTORANTI") || contiene("CUCINE")) ? 4 : 5;
    else if (categoriaZona == QLatin1String("E5"))
        colonna = 6;
    else if (categoriaZona == QLatin1String("E7"))
        colonna = (contiene("SCUOLE MATERNE") || contiene("SCUOLE ELEMENTARI")) ? 7 : 8;
    // Sensor 4 in an E7 zone with "SCUOLE MATERNE" reads row 3, column 7: 0.67.
    return kFattori[tipoSensore - 1][colonna];
}

double LeggiFattoreAltitudine(int altitudine)
{
    static constexpr std::array<std::pair<int, double>, 7> kPunti = {
        {{0, 1.00}, {500, 1.06}, {1000, 1.12}, {1500, 1.18}, {2000, 1.25}, {2500, 1.31}, {3000, 1.38}}};
    // From the last point upwards the factor stays at 1.38.
    if (altitudine >= kPunti.back().first)
        return kPunti.back().second;
    size_t i = 0;
    // The limit on i keeps kPunti[i + 1] inside the table. At 1200 the search stops at i = 2, and
    // between 1.12 and 1.18 the result is 1.12 + 0.06 * 200 / 500 = 1.144. A negative altitude
    // uses the first segment.
    while (i + 2 < kPunti.size() && altitudine >= kPunti[i + 1].first)
        ++i;
    return InterpolaLineare(altitudine, kPunti[i].first, kPunti[i + 1].first, kPunti[i].second,
                            kPunti[i + 1].second);
}
