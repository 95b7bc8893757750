#pragma once
// The legal checks of a project under D.Lgs. 311/2006: the winter index EPi with the
// alternative compliance of comma 6, useful, boiler and global efficiencies, transmittances,
// surface mass of walls and floors, condensation and Piemonte's energy need.

class Pratica;
class FinestraVerifiche;
namespace db { class Table; }

// Runs on the project's check table after the calculation passes; the heating results are
// left filtered on the building rows and the current generator (unless district heating,
// none or cogeneration) gets its useful output stored.
void EseguiVerificheLegge311(Pratica &pratica, FinestraVerifiche &finestra, db::Table &risultatiH, bool omettiCondensa);
