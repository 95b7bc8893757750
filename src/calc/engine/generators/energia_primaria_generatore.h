#pragma once
// The current generator's input energy, non-renewable and renewable primary energy and
// electricity, for heating and for hot water, one row per quantity; the renewable primary
// energy of the year goes to the generator's FABBENERGIALOCALE and FABBENERGIALOCALEACQUA.

struct StatoCalcolo;

void CalcolaEnergiaPrimariaNrenRsc(StatoCalcolo &s);
void ScriviIngressoGenerazioneRsc(StatoCalcolo &s);
void CalcolaEnergiaPrimariaRenRsc(StatoCalcolo &s);
void ScriviUscitaGenerazioneAcs(StatoCalcolo &s);
void CalcolaGenerazioneAcsGeneratore(StatoCalcolo &s);
void CalcolaEnergiaPrimariaRenAcs(StatoCalcolo &s);
void ScriviElettricitaRsc(StatoCalcolo &s);
void ScriviElettricitaAcs(StatoCalcolo &s);

// Whether the generator has a renewable part: FC_EPR above 0, or grid electricity with a
// renewable factor in a plant without local production.
bool HaQuotaRinnovabile(StatoCalcolo &s);
