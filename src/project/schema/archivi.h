#pragma once
// Creators of the tables of the shared archives, in the folder "ARCHIVI2015" below the
// archive root: the layer items and structures, windows, thermal bridges, generators and
// heat-pump maps, energy carriers, municipalities, provinces and climate stations, the legal
// limits and the tables of the standards. TabelleArchivi lists them all.

#include <QString>

#include <span>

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
void CreaTabellaDATICOMUNI(const QString &directory);
void CreaTabellaDATIPROVINCE(const QString &directory);
void CreaTabellaDATISTAZIONI(const QString &directory);
void CreaTabellaCOMBUSTIBILI(const QString &directory);
// The generator archive: a tree (PADRE) of records with the fields of the project's GENERATORE.
void CreaTabellaGENERATORI(const QString &directory);

// The system tables in the archive root itself (not in "ARCHIVI2015"): the firm and
// technician record, and the schedule of the update check.
void CreaTabellaCHIAVE(const QString &radiceArchivi);
void CreaTabellaAUTOUPDATE(const QString &radiceArchivi);

// One table of the shared archives, its creator, and the name of the layout it shares with
// other tables (its own name when it has one of its own).
struct TabellaArchivio {
    const char *nome;
    const char *layout;
    void (*crea)(const QString &directory);
};

// Every table of the shared archives, in the order the archive is made.
std::span<const TabellaArchivio> TabelleArchivi();

// Creates the archive table of that name (letter case ignored); a name that is no archive
// table is refused (db::Error).
void CreaTabellaArchivio(const QString &directory, const QString &nome);

} // namespace schema
