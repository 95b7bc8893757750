#pragma once
// The window types of the project (`listaVetrate` of `componenti`): glazing and frame of every
// row of INFISSI with glass (a door is none), read through a cursor of its own on the project's
// work folder.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/db/table.h"
#include "platform/xml/element.h"

class Pratica;

// Appends to `vetrata` the window type on the cursor's row: its identifier, `vetro` (the
// glazing text, or the description of its glazing code; the spacer's transmittance as the
// profile writes it; the glazing's transmittance) and `telaio`. `archivi` are the shared
// archives that a glazing or frame taken from the standard's tables is read from.
void ScriviVetrata(ScritturaXML &scrittura, const db::DatabasePtr &archivi, xml::Element vetrata, db::Table &infisso);

// Appends one `vetrata` per row of INFISSI that has glass (InfissoSenzaVetro), in its order.
void ScriviListaVetrate(ScritturaXML &scrittura, Pratica &pratica, xml::Element listaVetrate);
