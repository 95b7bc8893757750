#pragma once
// Creators of the element set (the heat-loss elements of the rooms, the opaque structures and
// their layers, windows and thermal bridges), of the subjects and of the ground elements.
// The element set has twins for unheated zones (riscaldato false: the suffix "NON_RISC") and,
// made in "MEMORY" for the clipboard, a plain Integer IDUNICO (createElementTable).

#include <QString>

namespace schema {

void CreaTabellaELEMENTI(const QString &directory, bool riscaldato);
void CreaTabellaSOGGETTI(const QString &directory);
// STRUTTUREV when verticali, else STRUTTUREH.
void CreaTabellaSTRUTTURE(const QString &directory, bool verticali, bool riscaldato);
// STRATISTRUTTUREV when verticali, else STRATISTRUTTUREH.
void CreaTabellaSTRATISTRUTTURE(const QString &directory, bool verticali, bool riscaldato);
void CreaTabellaINFISSI(const QString &directory, bool riscaldato);
void CreaTabellaPONTITERMICI(const QString &directory, bool riscaldato);
void CreaTabellaTERRENO(const QString &directory);

} // namespace schema
