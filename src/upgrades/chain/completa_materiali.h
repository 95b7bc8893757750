#pragma once
// The specific heats of the materials and of the layers made of them, completed from the update
// table "AGG201D" of the archive root (codes and specific heats), and the densities of blocks
// and layers worked out again from their surface mass and thickness: in a project work folder
// (the steps "2.01d" and "2.01f") or in the shared archives' folder (their own steps). The
// program ships no such table: without it the folder is left as it is.

#include <QString>

// The update table of the specific heats, in the archive root.
inline const QString kTabellaCaloreSpecifico = QStringLiteral("AGG201D");

void AggiornaCaloreSpecifico(const QString &cartella);
// The same routine, as the project steps name it.
inline void CompletaCaloreSpecifico(const QString &cartella) { AggiornaCaloreSpecifico(cartella); }
