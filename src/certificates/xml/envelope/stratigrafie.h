#pragma once
// The opaque structures of the project layer by layer (`listaStratigrafie` of `componenti`):
// every vertical structure, then every horizontal one, each with its layers, read through
// cursors of their own on the project's work folder.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/db/table.h"
#include "platform/xml/element.h"

#include <QString>

#include <optional>

class Pratica;

// The thermal resistance of a layer of `spessoreMm` from its item in the project's archives
// (`progetto`, the work folder): a material (code "MAT...") thickness / CONDUTTIVITAUTILE, a
// masonry block ("MUR...") its RESISTENZAGIUNTO5MM, a floor block (any other code) its
// RESISTENZAGIUNTO12MM. None when no item has the code or the material's conductivity is not
// above 0.
std::optional<double> CalcolaResistenzaStrato(const db::DatabasePtr &progetto, const QString &codice, int spessoreMm);

// MAGGIORAZIONE (percentage increase of the conductivity) of the masonry item of the code; 0
// when there is none.
double LeggiMaggiorazioneMuratura(const db::DatabasePtr &progetto, const QString &codice);

// Appends to `stratigrafia` the structure on the cursor's row (STRUTTUREV or STRUTTUREH, as the
// cursor's table names it): identifier, conductance, and one `strato` per layer of thickness
// above 0, or one "strato unico" from the structure itself when it has no layer. A layer's
// conductivity is its conductance times its thickness, so that thickness over conductivity is
// its resistance. A layer without a resistance of its own takes that of its item; a missing
// item (or a material without conductivity) is listed as missing. The two increase
// percentages are written where the profile has them, for a project in EMILIA ROMAGNA, in that
// registry's file only (ProgettoEmiliaRomagna).
void ScriviStratigrafia(ScritturaXML &scrittura, const db::DatabasePtr &progetto, bool emiliaRomagna,
                        xml::Element stratigrafia, db::Table &struttura);

// Appends one `stratigrafia` per row of STRUTTUREV, then of STRUTTUREH, in their order.
void ScriviListaStratigrafie(ScritturaXML &scrittura, Pratica &pratica, xml::Element listaStratigrafie);
