#pragma once
// The legal checks of a project under the 2015 rules: the building against its reference
// building, the nearly-zero-energy flag, the hidden index rows read by prints and exports, and
// the calculation errors listed among the error rows.

#include <QString>

class Pratica;
class FinestraVerifiche;
namespace db { class Table; }

// "_2021" once the second set of reference values is in force for the project, else "_2015".
QString SuffissoLimiti2015(db::Table &dati);

// Whether the summer requirement of surface mass or periodic transmittance applies: never with a
// zone of category E6 or E8, else when the province's mean daily horizontal irradiance of July
// or August reaches 25.06 MJ/m² (false for a province not in the archive).
bool MassaEstivaRichiesta(const QString &siglaProvincia, bool zoneE6oE8);

// Runs on the project's check table after the calculation passes filled the four result
// tables (heating, cooling, lighting, transport). The heating table is left filtered on the
// building rows. DATI NZEB is written for design evaluations of works 11, 12 and 14.
void EseguiVerificheLegge2015(Pratica &pratica, FinestraVerifiche &finestra, db::Table &risultatiH,
                              db::Table &risultatiC, db::Table &risultatiL, db::Table &risultatiT,
                              bool omettiCondensa, bool misureMiglioramento);
