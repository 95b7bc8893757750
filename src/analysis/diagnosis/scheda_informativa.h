#pragma once
// The information sheet that goes with a request for tax deductions on energy-saving works: the
// one record of the project table SCHEDAINFORMATIVA, filled from the project (the client, the
// municipality, the yearly saving, the paragraphs applied, the solar and heating works) and
// composed from its template of the templates folder.

#include <QString>

class Pratica;
namespace db {
class Table;
}

inline constexpr char kModelloSchedaInformativa[] = "Scheda informativa.vel";

// Fills the record from the project (left posted). Without `forza` an item is filled only when
// empty (RISPARMIOENERGIA when 0); the paragraphs are always taken again from DATI. A client
// without an address line, an empty municipality, leave their items as they were. The current
// generator of the project gives the heating works.
void PrelevaDatiScheda(Pratica &pratica, db::Table &scheda, bool forza);

// With "Comma 345" an empty memo of the replaced walls, horizontal structures or windows gets
// the placeholder of their table when the project's DETRAZIONI holds such an element with a
// replaced area; a memo with text is kept, also without "Comma 345" (so typing is never lost).
void PreparaSegnapostoDetrazioni(Pratica &pratica, db::Table &scheda);

// "COMMA 344; COMMA 345; COMMA 346; COMMA 347;" for the paragraphs set, in this order, into
// COMMA (the record left in edit).
void ComponiElencoCommi(db::Table &scheda);
