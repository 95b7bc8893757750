#pragma once
// The general data's choices of "Terreno e vento" set the values new floors on the ground start
// from: the category of ground ("Tipologia di terreno") their ground conductivity, the class of
// protection from the wind ("Classe di protezione dal vento") their wind shielding factor.

class TPraticaForm;

// Hooks DATI.TIPOTERRENO: a category of UNI EN ISO 13370 writes its λ into CONDUTTANZATERRENO
// (another text leaves it), then the losses are recalculated in real-time mode.
void AgganciaTipoTerreno(TPraticaForm &finestra);

// Hooks DATI.PROTEZIONEVENTO: a class of protection writes its shielding factor fw into
// COEFFICIENTEVENTO (another text leaves it), then the losses are recalculated in real-time mode.
void AgganciaProtezioneVento(TPraticaForm &finestra);
