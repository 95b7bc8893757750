#pragma once
// The code lists of the CELESTE file: pure maps from the project's values to the registry's
// codes and names. Texts are compared exactly, letter case included; "contains" is a substring
// test with letter case. A value that no rule takes gives the text the map names (mostly the
// empty text).

#include <QString>

// The construction periods of the file, in the order of their codes "1" to "6".
inline constexpr const char *kPeriodiCostruzioneCeleste[] = {"Prima del 1976", "1976 - 1985", "1986 - 1991",
                                                               "1992 - 2001",    "2002 - 2011", "Dopo il 2011"};
// The period of a construction year typed as text ("1975" "Prima del 1976"); empty for a text
// that is no year from 1000 to 2100.
QString PeriodoCostruzioneCeleste(const QString &anno);
// The code of a period; empty for a text that is none of them.
QString CodicePeriodoCostruzioneCeleste(const QString &periodo);

// Use code of a zone category ("E1 (1)" "0" ... "E8" "13"); empty for any other category.
QString CodiceDestinazioneUso(const QString &categoria);

// Emitter code of the emitter kind (1 to 20) and the room height: where the kind has two codes,
// the first up to 4 m included, the second above. Empty for a kind not listed.
QString CodiceTipoTerminali(int tipoEmissione, double altezzaLocali);

// Maintained illuminance in lux: below 299 "0", below 499 "300", below 749 "500", else "750".
QString CodiceIlluminamento(double lux);

// Surface code of an element: kind 3 "5" for a description holding "Port", else "2"; kind 4 by
// the floor kind ("3" and "4" external: "3"; "2" upper: "1"; any other "0"); kind 5 "4". Empty
// for other kinds.
QString CodiceTipoSuperficie(int tipo, const QString &tipoSolaio, const QString &descrizione);

// Structure code of an exchange key: holding "STR", "1" when it begins with "IP." else "4";
// otherwise by its beginning "ID." "2", "IU." "3", "ED." "5", "EU." "6"; empty for any other.
QString CodiceTipoStruttura(const QString &chiave);

// Solar absorption class: up to 0.3 "0", up to 0.6 "1", above "2".
QString CodiceAssorbimentoSolare(double coefficiente);

// The exposure name of a floor kind: "1" "Solaio inferiore", "2" "Solaio superiore", "3" and
// "4" "Solaio esterno", any other "Solaio interno alla zona".
QString NomeEsposizioneSolaio(const QString &tipoSolaio);

// Azimuth of an exposure name, the first word found deciding: "Solaio" and "Nord" "0", "Sud"
// "180", "Est" "90", "Ovest" "270"; "0" otherwise.
QString OrientamentoEsposizione(const QString &esposizione);

// The activity of a hot-water use code ("1" "Abitazione" ... "Q"); empty for any other code.
QString DescrizioneAttivitaACS(const QString &destinazione);

// Ground-floor code of the kind of TERRENO (1 "1", 2 "2", 3 "4", 4 "5"); empty for any other.
QString CodiceTipoPavimento(int tipo);

// The daylight obstruction data of a room (a row of ILLUMINAZIONE); angles in degrees.
struct OstruzioneLuce {
    double ostruzioni = 0;    // angle of the outside obstruction
    double sporgenzeH = 0;    // angle of the overhang
    double sporgenzeV = 0;    // angle of the side fins
    double cortiliAtri = 0;   // geometry index of a courtyard or atrium
    QString tipoCortile;      // "1" a courtyard, else an atrium
    double trasmittanzaLuceAtrio = 0, kAtrio1 = 0, kAtrio2 = 0, kAtrio3 = 0;
    double doppieFacciate = 0;  // factor of a double facade; 0 none
};

// The product of the obstruction, overhang, side-fin, courtyard and double-facade factors.
// The cosines take the angles in degrees; the courtyard's 1 - 0.85 x index is kept within 0
// and 1; a courtyard factor below 1 makes the obstruction factor 1.
double IndiceOstruzioneLuce(const OstruzioneLuce &dati);
