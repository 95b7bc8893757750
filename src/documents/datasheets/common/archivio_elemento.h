#pragma once
// The archive row of an envelope element, which both sheet media read.

#include "platform/db/field.h"
#include "platform/db/table.h"

#include <QString>

#include <optional>

// Points `archivio` at the element's database and, by the element's TIPO, at STRUTTUREV (3),
// STRUTTUREH (4), INFISSI (5) or PONTITERMICI (6) (any other kind keeps the table it had),
// finds the row of the element's CODICESTRUTTURA on "CodiceIndex" and gives its named field;
// none when the row or the field is missing.
std::optional<db::Field> CampoArchivioDiElemento(db::Table &archivio, db::Table &elemento, const QString &campo);
