#pragma once
// What trim, extend, break and fillet share: the pieces an entity is made of (segments, arcs,
// circles, ellipses, and the straight line an end is extended along), the points where two
// pieces meet by the service each pair calls for, the entity a pick marked and the references
// near a piece (through the spatial index when it serves the drawing), the sides of a polyline
// with the bulge of a part of an arc side, and the records of a polyline cut in two.

#include "cad/draw/ellisse.h"
#include "cad/geometry/contesto_disegno.h"

#include <cmath>
#include <memory>
#include <vector>

namespace cad {

class IndiceSpaziale;

struct PezzoEntita {
    enum Tipo { Segmento, Arco, Cerchio, Ellittico, Retta };
    Tipo Forma = Segmento;
    // Segmento: the two ends. Retta: the line through the two points, travelled from the first
    // towards the second (the end being extended) in the direction Direzione.
    double Est1 = 0, Nord1 = 0, Est2 = 0, Nord2 = 0;
    double Direzione = 0;
    // Arco (counter-clockwise from Inizio to Fine, Fine above Inizio) and Cerchio.
    double CentroEst = 0, CentroNord = 0, Raggio = 0, Inizio = 0, Fine = 0;
    // Ellittico: an ellipse or elliptic arc.
    Ellisse Curva;
    // A segment that an ellipse meets along its whole straight line (a line reference of an
    // ellipse being extended).
    bool Illimitato = false;
};

PezzoEntita PezzoSegmento(double e1, double n1, double e2, double n2);
PezzoEntita PezzoArco(double ce, double cn, double raggio, double inizio, double fine);
PezzoEntita PezzoCerchio(double ce, double cn, double raggio);
PezzoEntita PezzoCurva(const Ellisse &e);

// Appends the points where the reference meets the target; of a pair the second is left out
// when it coincides with the first (a tangent).
void IncontriPezzi(const PezzoEntita &bersaglio, const PezzoEntita &riferimento, std::vector<PuntoPiano> &punti,
                   double tol);

// A side of a polyline, from the vertex `v` to the next one `w`: its chord, or the arc of its bulge.
struct LatoPolilinea {
    PezzoEntita Pezzo;
    double Bulge = 0;
    bool Orario = false;  // an arc side run clockwise: from Fine back to Inizio
    double Lunghezza = 0;  // plan length along the side
    double QuotaInizio = 0, QuotaFine = 0;

    bool Curvo() const { return Pezzo.Forma == PezzoEntita::Arco; }
    double Distanza(double e, double n, double tol) const;
    // The fraction of the side from its start to a point on it (by length; by angle on an arc).
    double Frazione(double e, double n, double tol) const;
    double Quota(double frazione) const { return QuotaInizio + (QuotaFine - QuotaInizio) * frazione; }
    // The bulge of the part of the side from its start to the fraction, and of the rest.
    double BulgeFinoA(double frazione) const;
    double BulgeDa(double frazione) const;
    // The foot of a point on the side (the radial one on an arc); false when it falls outside.
    bool Piede(PuntoPiano &piede, double e, double n, double tol) const;
};

LatoPolilinea LatoDa(const ContestoDisegno &ctx, const InfoEntita &v, const InfoEntita &w);

// The pieces of a reference entity: arcs, circles, ellipses, lines, the sides of areas and 3D
// faces, and the sides of polylines (their chords, or with `archiPolilinea` the arcs of bulged
// sides). `lineaIllimitata` marks the piece of a line reference as a whole straight line.
void PezziRiferimento(const ContestoDisegno &ctx, int testa, bool archiPolilinea, bool lineaIllimitata,
                      std::vector<PezzoEntita> &pezzi);

// The head marked `marca` that the pick at the point hit: through the index, the last one marked
// among the entities near the point; else (or when none is near) the first one in the list.
// -1 when none is marked.
int TestaMarcata(const ContestoDisegno &ctx, const IndiceSpaziale *indice, double est, double nord, int marca);

// The references (heads marked 1 and not frozen) in list order: through the index valid for the
// drawing only those near the pieces, else every one.
std::vector<int> RiferimentiVicini(const ContestoDisegno &ctx, const IndiceSpaziale *indice,
                                   const std::vector<PezzoEntita> &pezzi);

// Two points coincide when their east and north values differ by at most the tolerance.
inline bool Coincidono(double e1, double n1, double e2, double n2, double tol)
{
    return std::abs(e1 - e2) <= tol && std::abs(n1 - n2) <= tol;
}

// An angle brought into [0, 2π).
double Giro(double angolo);
// The direction brought by whole turns above `base`, by at most a turn.
double PortaSopra(double angolo, double base);
// How far apart two directions are, whole turns aside (0 to π).
double ScartoAngolare(double a, double b);

// The frame of the pick kernels: the target is the head marked 2 that the pick hit; a kind the
// kernel does not change, or a change it refuses, leaves the target only unmarked.
class ModificaScelta {
public:
    ModificaScelta(ContestoDisegno &ctx, int codice, int gruppo, double est, double nord, const IndiceSpaziale *indice);
    virtual ~ModificaScelta() = default;
    // 1 when the target was changed, else 0.
    int Esegui();

protected:
    // Changes the target of that kind; false when it did not (and changed nothing).
    virtual bool Modifica(QChar tipo) = 0;
    InfoEntita &r() { return *l_[std::size_t(t_)]; }
    bool coincide(const PuntoPiano &p, double e, double n) const { return Coincidono(p.Est, p.Nord, e, n, tol_); }
    // The target's records saved for undo before a change.
    void salva();

    ContestoDisegno &ctx_;
    ListaRecord &l_;
    int codice_, gruppo_;
    double pe_, pn_;  // the pick
    const IndiceSpaziale *indice_;
    double tol_;
    int t_ = -1, u_ = -1;  // the target's head and last record
};

// Saves the records from `primo` to `ultimo` for undo under the group and command.
void RegistraRecord(ContestoDisegno &ctx, int gruppo, int codice, int primo, int ultimo);
// Every record from `primo` to `ultimo` unselected; with a group other than 0 it takes it in `Undo`.
void MarcaRecord(ContestoDisegno &ctx, int primo, int ultimo, int gruppo);

// A record of a polyline made by a cut: a vertex at the point with the bulge of the side that
// starts there, or an open head; the layer, line type and colour of the head cut, the group in
// `Undo`, a new handle, `Ordine` the list's size plus 1.
std::unique_ptr<InfoEntita> RecordTaglioPolilinea(ContestoDisegno &ctx, const InfoEntita &testa, bool nuovaTestata,
                                                  double e, double n, double q, double bulge, int gruppo);

}  // namespace cad
