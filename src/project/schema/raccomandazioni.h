#pragma once
// Creators of the improvement measures and of the floor-plan tables.

#include <QString>

namespace schema {

// RACCOMANDAZIONI, or with `diagnosi` RACCOMANDAZIONI_DGN, with its two root rows:
// "Impianto" (ORDINE 1), then "Edificio" (ORDINE 2).
void CreaTabellaRACCOMANDAZIONI(const QString &directory, bool diagnosi);
void CreaTabellaPLANIMETRIE(const QString &directory);
// TAVOLE numbers its plans itself: its key is IDTAVOLA.
void CreaTabellaTAVOLE(const QString &directory);

} // namespace schema
