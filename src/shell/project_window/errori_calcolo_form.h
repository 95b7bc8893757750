#pragma once
// The calculation error list as the project window shows it: the jump from an error row of the
// legal-check grid to the item at fault, and the test for blocking errors.

#include <QString>

class TPraticaForm;

// The legal-check row `ordine` with outcome `esito` ("CODICE." + code): the tree goes to the
// item of its error row and the item's page is shown; for missing data (13) the page that the
// message names. Nothing happens for another outcome, another code or an item that is no
// longer there.
void VaiAErroreCalcolo(TPraticaForm &finestra, int ordine, const QString &esito);

// The legal-check table shows the blocking headline.
bool EsistonoErroriBloccanti(TPraticaForm &finestra);
