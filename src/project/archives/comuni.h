#pragma once
// The municipalities and provinces of the shared archives: their rows, made from the
// extracts of the act's climate table and of the ISTAT boundaries (data/archivi/sorgenti),
// and the one lookup of a municipality by name and province that the whole suite uses.

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QString>
#include <QVariant>

#include <optional>

// Appends to DATICOMUNI and DATIPROVINCE of `archivi` the rows of comuni.csv and
// province.csv in `cartellaSorgenti`; returns the number of municipality rows. A missing
// file or a malformed row is refused (db::Error naming the file and the line).
int CaricaComuniProvince(const db::DatabasePtr &archivi, const QString &cartellaSorgenti);

// Positions `comuni` (a DATICOMUNI cursor) on the municipality named `nome` of the province
// `sigla`: the one look-up of a municipality that the whole suite uses. The name is found as the
// archive spells it, then as people write it (letter case, blanks, the apostrophe typed, pasted
// or left out, the accent typed as an apostrophe or left out: ChiaveNomeComune), then by another
// name of the same municipality (the other language of a bilingual area, a name merged away or
// renamed since 2014: AltriNomiComune). A name that several provinces share is taken only with
// its province, and a province that is not the municipality's is refused: unless
// `siglaPrecedente` says that `sigla` is only the province the project had before its
// municipality was changed, when a name of one row is taken with that row's own province. A
// form that fits municipalities of different names is never taken alone: they are listed. False
// when none is taken; `errore`, when given, then says why, naming what was typed and the rows the
// archive holds under that name, or the nearest names of the archive for a name it lacks (no
// final full stop: callers go on with their own words). `nota`, when given, takes what a former
// name was ("... è confluito per fusione nel comune ..."), empty otherwise.
bool CercaComune(db::Table &comuni, const QString &nome, const QString &sigla, QString *errore = nullptr,
                 bool siglaPrecedente = false, QString *nota = nullptr);

// The value of `campo` in the row that CercaComune takes for `nome` and `sigla`, read through a
// cursor of its own on DATICOMUNI of `archivi`, so that the caller's cursors keep their row.
// Nothing when no row is taken (no archive either); `errore`, when given, then says why.
std::optional<QVariant> CampoComune(const db::DatabasePtr &archivi, const QString &nome, const QString &sigla,
                                    const QString &campo, QString *errore = nullptr, bool siglaPrecedente = false);

// The attribution of the municipal boundaries the coordinates come from (licence CC BY 4.0),
// with what the coordinates are, for the about box and wherever coordinates are shown.
QString AttribuzioneConfiniComunali();
