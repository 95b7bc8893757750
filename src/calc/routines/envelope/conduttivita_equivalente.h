#pragma once
// Equivalent conductivity of a structure without its insulating layers, for thermal
// bridges whose formula uses it.

#include <QString>

// W/(m K) of the structure with the code (STRUTTUREV for kind 3, STRUTTUREH otherwise, in
// the work folder): Σ thickness / Σ resistance of its layers, leaving out the materials
// ("MAT" codes) of conductivity 0.07 W/(m K) or less. A material layer without resistance has
// no conductivity to judge and is left out. -1 when the structure is missing, has no layers
// or nothing counted.
double CalcolaConduttivitaEquivalenteStruttura(const QString &cartellaLavoro, int tipoElemento, const QString &codice);
