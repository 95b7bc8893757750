#pragma once
// The legal checks of a project under D.Lgs. 192/2005 (and of one dated before it): the
// normalised energy need, the annual primary energy with the alternative compliance of
// art. 11, boiler, production and global efficiencies, transmittances, surface mass of walls
// and condensation.

class Pratica;
class FinestraVerifiche;
namespace db { class Table; }

// Runs on the project's check table after the calculation passes; the heating results are
// left filtered on the building rows and the current generator gets its useful output stored.
void EseguiVerificheLegge192(Pratica &pratica, FinestraVerifiche &finestra, db::Table &risultatiH, bool omettiCondensa);
