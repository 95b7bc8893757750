#pragma once
// The pieces of the sample project document, written through the program's own creators.

#include "project/items/nuove_voci.h"

namespace db { class Table; }
class Pratica;

namespace esempio {

void modifica(db::Table &t, schema::InitialRecord valori);
qint64 aggiungi(db::Table &t, schema::InitialRecord valori);  // the new row's IDUNICO
double trasmittanza(db::Table &strutture, const char *codice);  // U of the structure with that code

// Site and climate of the project (DATI): Florence with illustrative monthly values.
void datiGenerali(Pratica &p);
// The structures, window types, thermal bridges and the crawl space the elements name.
void componenti(Pratica &p);
// Building, zone, rooms with every envelope element, plant with its boiler.
void edificio(Pratica &p);

} // namespace esempio
