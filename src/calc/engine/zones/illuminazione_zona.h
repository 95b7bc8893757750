#pragma once
// The lighting of a thermal zone, or of an unheated space the user flags: indoor and outdoor
// electricity month by month (kWh, calendar order), their total and the primary energy of the
// indoor lighting, as rows of the lighting table under the zone's key. The zone is the current
// record of TabZone.

struct StatoCalcolo;

void CalcolaIlluminazioneInterna(StatoCalcolo &s, bool nonRiscaldata);
void CalcolaIlluminazioneEsterna(StatoCalcolo &s);
// The zone's total; a thermal zone also adds it to the building (-2) and starts its residual.
void ScriviIlluminazioneTotale(StatoCalcolo &s, bool nonRiscaldata);
void ScriviEnergiaPrimariaIlluminazioneNren(StatoCalcolo &s);
void ScriviEnergiaPrimariaIlluminazioneRen(StatoCalcolo &s);
void ScriviEnergiaPrimariaIlluminazioneTot(StatoCalcolo &s);

// The steps of a thermal zone, and those of an unheated space (no outdoor lighting).
void CalcolaIlluminazioneZona(StatoCalcolo &s);
void CalcolaIlluminazioneZonaNonRiscaldata(StatoCalcolo &s);
