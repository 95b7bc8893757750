#pragma once
// Factors of the simplified procedure stored with an element as codes: the kind of
// space beyond the element and the kind of wall.

#include <QString>

// Temperature-reduction factor of the boundary code (1 to 13); any other text gives
// "Ambiente esterno" and 1.
double FattoreRiduzioneConfine(const QString &codice, QString &descrizione);

// Thermal-bridge surcharge in per cent of the wall-kind code (1 to 7); any other text
// gives the description of code 1 and 0.
int MaggiorazionePontiTermiciParete(const QString &codice, QString &descrizione);
