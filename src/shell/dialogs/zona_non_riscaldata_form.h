#pragma once
// "Calcola temperature e coefficienti della zona" on the current unheated-space row of the
// project window: the exchange coefficients towards outside and towards the other spaces from
// its elements, its monthly and design temperatures and the share of its infrared loss to the
// sky that falls on the adjacent spaces; a space without any exchange is listed among the
// calculation errors.

class TPraticaForm;

void CalcolaZonaNonRiscaldata(TPraticaForm &finestra);

// The zone page's button: the unheated-zone editor first; the calculation only after its OK.
// In every case the window's own handler goes back on SUPERFICIEVERSOTERRENO.
void SpeedButtonZonaNonRSCClick(TPraticaForm &finestra);
