#pragma once
// The legal checks of a project under DPR 59/2009: the winter index EPi with comma 6,
// generator efficiencies over all generators, global efficiency, transmittances, surface mass
// or periodic transmittance, condensation, the summer envelope index and the information
// rows; then the regional and renewable-energy rows.

class Pratica;
class FinestraVerifiche;
namespace db { class Table; }

// Runs on the project's check table after the calculation passes. The heating results are
// left filtered on the building rows; the current generator gets its useful output stored;
// the calculation errors are listed among the error rows with their IDERRORE set.
void EseguiVerificheLegge59(Pratica &pratica, FinestraVerifiche &finestra, db::Table &risultatiH, db::Table &risultatiC,
                            bool omettiCondensa, bool misureMiglioramento);
