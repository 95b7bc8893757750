#pragma once
// The polyline's property window without its widgets: the head's fields with the area and the
// plan and space lengths (arc sides included, measured in the user system), one vertex at a
// time (point, bulge, layer, line type, colour), the spreading of a new layer, line type or
// colour to every vertex, and at close the head, the opening or closing of the polyline and
// the frozen flag of every record.

#include "cad/properties/cammino_vertici.h"
#include "cad/properties/campi_proprieta.h"

#include <vector>

namespace cad {

// A vertex as the measure takes it: its point and the bulge of the side that starts there.
struct VerticeMisura {
    double Est = 0, Nord = 0, Quota = 0, Bulge = 0;
};
struct MisurePolilinea {
    double Area = 0, Lunghezza2D = 0, Lunghezza3D = 0;
};
// Sides from each vertex to the next (a closed polyline lists its closing vertex); the area is
// that of the outline closed by a straight chord from the last vertex to the first, which adds
// no length. A side whose bulge is at least the tolerance in size is an arc: its length is the
// arc's, and its circular segment is added to the polygon's area or taken from it by the side
// of the chord it lies on.
MisurePolilinea MisuraPolilinea(const std::vector<VerticeMisura> &vertici, bool divisionBy0 = false,
                                double tol = kTolleranzaGeometrica);
// The vertex records from the head's next to `ultimo`, in the user system.
std::vector<VerticeMisura> VerticiInUcs(const ContestoDisegno &ctx, int testa, int ultimo);

struct VerticePolilinea {
    CampiPunto Punto;
    CampoNumero Curvatura;  // the bulge
    int Layer = 0;
    int TipoLinea = 0;      // item of the line-type box: the record's TipoLinea + 1
    std::int64_t Colore = -1;
    QString Gestore;
};
VerticePolilinea VerticeDa(const ContestoDisegno &ctx, const InfoEntita &r);
void SalvaVertice(const ContestoDisegno &ctx, const VerticePolilinea &v, InfoEntita &r);

struct ProprietaPolilinea {
    CampiComuni Comuni;
    bool Chiusa = false, Arrotondata = false;
    QString Area, Lungh2D, Lungh3D;  // shown only
    CamminoVertici Cammino;          // the closing vertex left out
    VerticePolilinea Vertice;        // the vertex shown
};

// True when the head's flag (Val1 closed, Val2 rounded) rounds to a non-zero integer.
bool FlagPolilinea(double valore);
ProprietaPolilinea RiempiPolilinea(const ContestoDisegno &ctx, int testa);
// The shown vertex stored into its record (any button of the window does it first).
void SalvaVerticeCorrente(ContestoDisegno &ctx, const ProprietaPolilinea &p);
// The shown vertex stored, then the group on the vertex the button leads to.
void MuoviVertice(ContestoDisegno &ctx, ProprietaPolilinea &p, MossaVertice mossa);

// "Cambiare il layer (tipolinea, colore) a tutti i vertici?" answered OK: the value into the
// head and every vertex shown (the closing one is left as it is) and into the shown vertex's box.
enum class CampoVertici { Layer, TipoLinea, Colore };
// `valore`: the layer index, the line-type item (TipoLinea + 1) or the colour.
void EstendiAiVertici(ContestoDisegno &ctx, ProprietaPolilinea &p, CampoVertici campo, std::int64_t valore);

// At close, whatever closed the window: the head's layer, line type, colour and rounded flag;
// a closed polyline still closed has its closing vertex moved onto the first, one opened loses
// its closing vertex, one closed gets a new one (with a handle of its own); then the frozen
// flag into every record.
void ApplicaPolilinea(ContestoDisegno &ctx, const ProprietaPolilinea &p, int testa);

}  // namespace cad
