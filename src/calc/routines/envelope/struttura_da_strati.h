#pragma once
// Periodic properties of a structure (a row of STRUTTUREV or STRUTTUREH) from its layers,
// and what they give to an envelope element built with it.

namespace db {
class Table;
}

// Layers: the rows of STRATI<structure table> whose IDUNICOSTRUTTURA is the structure's
// IDUNICO, in ORDINE, the first next to the inside. Tables not passed are opened on the
// structure's database (materials on the element's when an element is given) and freed.
// Without an element the surfaces are 7.7 and 25, or the structure's own conductances when
// adduttanzeStruttura is set (the structure archive); with one, those of its category.
// Writes SFASAMENTO, FATTENUAZIONE, UPERIODICA, CMUNITARIA and their INV twins on the
// structure when it is computed from layers, and copies them with CMINTERNA to the element.
void CalcolaStrutturaDaStrati(db::Table &struttura, db::Table *elemento, db::Table *edificio, double he,
                              db::Table *dati, db::Table *strati, db::Table *materiali,
                              bool adduttanzeStruttura = false);
