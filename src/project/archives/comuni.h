#pragma once
// The municipalities and provinces of the shared archives: their rows, made from the
// extracts of the act's climate table and of the ISTAT boundaries (data/archivi/sorgenti),
// and the lookup of a municipality by name.

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QString>

// Appends to DATICOMUNI and DATIPROVINCE of `archivi` the rows of comuni.csv and
// province.csv in `cartellaSorgenti`; returns the number of municipality rows. A missing
// file or a malformed row is refused (db::Error naming the file and the line).
int CaricaComuniProvince(const db::DatabasePtr &archivi, const QString &cartellaSorgenti);

// Positions `comuni` (a DATICOMUNI cursor) on the municipality named `nome`, letter case
// ignored, of the province `sigla` when that is not empty. False when there is none, and
// `errore`, when given, gets the message that names it.
bool CercaComune(db::Table &comuni, const QString &nome, const QString &sigla, QString *errore = nullptr);

// "Il comune ... non è presente nell'archivio dei comuni."
QString TestoComuneNonTrovato(const QString &nome, const QString &sigla);

// The attribution of the municipal boundaries the coordinates come from (licence CC BY 4.0),
// with what the coordinates are, for the about box and wherever coordinates are shown.
QString AttribuzioneConfiniComunali();
