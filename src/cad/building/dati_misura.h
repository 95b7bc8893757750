#pragma once
// The values of a measure completed in the drawing, as its data window records them: the outline
// of a room, structure or elevation with its area, perimeter and calculation text, the developed
// length of a wall face or wall, and the row written into the drawing's measurement table.

#include "cad/building/tabelle_misure.h"
#include "cad/geometry/contesto_disegno.h"

#include <QString>
#include <optional>
#include <vector>

namespace cad {

// The way the calculation text of a surface is written (the measure's TIPOFORMULA).
enum class MetodoFormula { Nessuno = 0, Erone = 1, Triangoli = 2, Rettangoli = 3 };

// The kind text of a measurement state ("VANI", "STRUTTURE", "PROSPETTI", "PARETI", "MURI");
// empty for any other state.
QString TipologiaStato(int stato);
// The title of the openings window of a kind text ("Dimensioni fori vano"...); empty for others.
QString TitoloForiTipologia(const QString &tipologia);

// A surface with its calculation text. Every number of the text has three decimals.
struct SuperficieMisura {
    double Area = 0;
    double Perimetro = 0;
    QString Formula;
    MetodoFormula Metodo = MetodoFormula::Nessuno;
};

// The surface of a closed outline (its corners in order, the closing side implied). The
// rectangles method writes a rectangle as one product and needs one: any other outline is written
// by triangles. Triangles are those of the fan from the first corner; a triangle turning the other
// way than the outline is subtracted. Heron's formula writes each triangle by its three sides.
SuperficieMisura SuperficieContorno(const std::vector<Punto3D> &angoli, MetodoFormula metodo);
// Whether the four corners make a rectangle (sides at right angles).
bool ContornoRettangolare(const std::vector<Punto3D> &angoli);

// The outline measured last: the corners of the last area of the drawing (the records from its
// head to the end); empty when the drawing ends with another entity.
std::vector<Punto3D> AngoliUltimaArea(const ContestoDisegno &ctx);
// The surface of the first selected circle, arc (the part cut off by its chord) or whole ellipse;
// nothing when none is selected.
std::optional<SuperficieMisura> SuperficieCurvaSelezionata(const ContestoDisegno &ctx);

// The sum of the lengths of a wall face or wall as its text gives them: numbers joined by " + ",
// polylines by "; ". Nothing when a term is not a number.
std::optional<double> SommaLunghezze(const QString &lunghezze);

// Takes the outline drawn for a cancelled measure out of the drawing: for the area kinds the
// records from the end of the list back to and including the last head; for wall faces and walls
// the entities of the handles (decimal, joined by "§"). Answers the records taken out.
int RimuoviContornoMisura(ContestoDisegno &ctx, int stato, const QString &gestori);

// One row of the measurement table.
struct RigaMisura {
    QString Tipologia, Gruppo, Descrizione;
    double SupNetta = 0, SupPareti = 0, Perimetro = 0, Altezza = 0, Spessore = 0, Volume = 0;
    QString Formula;
    MetodoFormula Metodo = MetodoFormula::Nessuno;
    int NumFori = 0;
    qint64 Identita = 0;  // the handle of the measured entity, 0 when none
};

// Writes the row: a new one when `chiave` is 0, else the row of that key (its opening totals are
// kept). Answers the row's key. Engine errors reach the caller.
qint64 RegistraMisura(const LuogoMisure &luogo, const RigaMisura &riga, qint64 chiave = 0);

}  // namespace cad

namespace cad {

// The last height typed in a measurement window, offered again by the next one (program-wide,
// not stored).
QString &UltimaAltezzaMisure();

}  // namespace cad
