#pragma once
// The energy balance of the real building (`fabbisogni` of `edificioReale`): per service, the
// energy from the envelope's need through emission, control, distribution, storage and
// generation to the primary energy and the fuels, once per calendar month or once for the year.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/db/table.h"
#include "platform/xml/element.h"

class ContestoCertificato;
class Pratica;

// Appends the balance of the zone (-1 the whole building) to `nodo`: with `mensile` twelve
// `mese`, January first, each with the month's values; otherwise the yearly values straight
// into `nodo`. Every row is read once, its months placed by their names; a missing row reads
// as zeros. `edificio` is the writer's own cursor on EDIFICIO, walked for the hot-water emission
// losses and left as it was. The fuels come from the project's fuel summary through a cursor of
// its own.
void ScriviFabbisogni(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica, xml::Element nodo,
                      db::Table &edificio, bool mensile, qint64 zona);
