#pragma once
// The chapters of section 5 of the technical report that describe a plant: the text field of
// the plant's EDIFICIO row, the editor's title, the chapter of the description archive and
// the guidance of the report model.

#include "platform/db/table.h"

#include <QString>
#include <span>

struct CapitoloImpianto {
    const char *edit;         // the page's button edit
    const char *campo;        // EDIFICIO memo field
    const char *didascalia;   // the page's label
    const char *titolo;       // the editor's title, and the guidance's
    const char *capitolo;     // of the description archive
    const char *guida;        // lines separated by "\n"
};

// The eleven chapters, in page order.
std::span<const CapitoloImpianto> CapitoliImpianto();

// The guidance of a chapter, its lines separated by CR LF.
QString GuidaCapitolo(const CapitoloImpianto &capitolo);

// Button 0 edits the chapter's text of the current row through ModificaTestoDescrizione
// (editable, with the chapter's standard paragraphs) and posts what comes back, the text as
// it was when the user does not confirm; any other button shows the guidance read only.
void ModificaCapitoloImpianto(db::Table &edificio, const CapitoloImpianto &capitolo, int pulsante);
