#pragma once
// "Calcola temperature e coefficienti della zona" on the current unheated-space row of the
// project window: the exchange coefficients towards outside and towards the other spaces from
// its elements, its monthly and design temperatures; a space without any exchange is listed
// among the calculation errors.

class TPraticaForm;

void CalcolaZonaNonRiscaldata(TPraticaForm &finestra);
