#pragma once
// Creators of the shared archive tables that every new project copies: the layer items
// (materials, floor blocks, masonry blocks), the exposure coefficients and the heat-pump
// part-load table. The shared archives lie in the folder "ARCHIVI2015" below the archive root.

#include <QString>

namespace schema {

inline constexpr char CartellaArchivi[] = "ARCHIVI2015";
// The folder of the shared archives below the archive root.
QString PercorsoArchivi(const QString &radiceArchivi);

void CreaTabellaMATERIALI(const QString &directory);
void CreaTabellaSOLAI(const QString &directory);
void CreaTabellaMURATURE(const QString &directory);
void CreaTabellaORIENTAMENTO(const QString &directory);
// PDCPROSPETTO2728, or with `base` PDCPROSPETTO2728_BASE, the template a new project copies.
void CreaTabellaPDCPROSPETTO2728(const QString &directory, bool base);

} // namespace schema
