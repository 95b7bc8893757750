#pragma once
// The general data's category of ground ("Tipologia di terreno") sets their ground conductivity,
// which new floors on the ground and buried pipes start from.

class TPraticaForm;

// Hooks DATI.TIPOTERRENO: a category of UNI EN ISO 13370 writes its λ into CONDUTTANZATERRENO
// (another text leaves it), then the losses are recalculated in real-time mode.
void AgganciaTipoTerreno(TPraticaForm &finestra);
