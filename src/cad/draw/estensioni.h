#pragma once
// Extents of the entities: each routine sets (mode 1, the first entity of a pass) or widens
// (any other mode) the drawing extents of the view with the entity whose head record is at the
// index of the list (the drawing's list, a block definition's, a background's). They read the
// entity and change nothing but the extents.

#include "cad/draw/blocchi.h"
#include "cad/geometry/contesto_disegno.h"

#include <optional>

namespace cad {

// Styles 0 and 1 the point alone, style 4 a mark above it, the others a square of the point size.
void AggiornaEstensionePunto(ContestoDisegno &ctx, int indice, int modo, const ListaRecord &lista);
// Five points of the arc: its ends, its middle and the two quarter points.
void AggiornaEstensioneArco(ContestoDisegno &ctx, int indice, int modo, const ListaRecord &lista);
void AggiornaEstensioneCerchio(ContestoDisegno &ctx, int indice, int modo, const ListaRecord &lista);
// Seventeen points of the curve at equal parameter steps.
void AggiornaEstensioneEllisse(ContestoDisegno &ctx, int indice, int modo, const ListaRecord &lista);
// The boundary sides that follow the head.
void AggiornaEstensioneTratteggio(ContestoDisegno &ctx, int indice, int modo, const ListaRecord &lista);
// Stroke fonts by the pen positions of their glyphs; platform fonts by the widths of the
// installed font at the view's scale (half the height per character without a GUI application).
void AggiornaEstensioneTesto(ContestoDisegno &ctx, int indice, int modo, const ListaRecord &lista);
// Polylines ('O'), areas ('R') and 3D faces ('F'): the vertices of the continuation records of
// that letter, with 17 samples of every bulged side in east and north. Answers the index of the
// last vertex walked (the head when there is none).
int AggiornaEstensionePolilinea(ContestoDisegno &ctx, int indice, int modo, QChar lettera, const ListaRecord &lista);

// Whether the entity's kind has extents: walls, windows, doors and pillars have none, block
// references only with `blocchi`; of the entities kept as another program wrote them, its hatches
// and dimensions, which are drawn.
bool HaEstensione(const InfoEntita &r, bool blocchi);
// The extents routine of the entity's kind. With `blocchi` block references count (against
// ctx.ListaBlocchi); walls, windows, doors and pillars never do. Answers the index of the
// entity's last record.
int AggiornaEstensioneEntita(ContestoDisegno &ctx, int indice, int modo, const ListaRecord &lista, bool blocchi);

// Fits the view scale to the drawing extents on the canvas less 4 pixels (the larger of the two
// ratios); with `origine` the extents' lower-left corner goes 2 pixels inside the canvas. Extents
// of no size in either direction (an empty drawing, a single point) keep the scale, so that it
// never becomes 0.
void AdattaScalaEstensione(ContestoDisegno &ctx, bool origine);

// While it lives the extents routines measure every point where the placement puts it: the
// entities of a block where a reference draws them.
class MisuraInPosa {
public:
    explicit MisuraInPosa(const PosaBlocco &posa);
    ~MisuraInPosa();
    MisuraInPosa(const MisuraInPosa &) = delete;
    MisuraInPosa &operator=(const MisuraInPosa &) = delete;

private:
    const PosaBlocco *precedente_;
};

// The box holding both (the second alone when there is no first).
void UnisciEstensione(std::optional<Estensione> &totale, const Estensione &e);

// The entities' own extents: the box of every head record of the list (with `tutte` the frozen
// ones too) by its kind's routine, a block reference by what its block draws (nested references
// included, the block origin not); nothing when no entity has extents. The drawing extents are
// left as they were. Zoom extents, the fit of a drawing just opened and the extents a saved file
// declares all take this box.
std::optional<Estensione> EstensioneEntita(ContestoDisegno &ctx, const ListaRecord &lista, bool tutte);

// Recomputes the drawing extents from every entity (tutte) or from those not frozen
// (EstensioneEntita of the drawing); an empty drawing keeps them.
void CalcolaEstensioneDisegno(ContestoDisegno &ctx, bool tutte);
inline void CalcolaEstensioneVisibili(ContestoDisegno &ctx) { CalcolaEstensioneDisegno(ctx, false); }
inline void CalcolaEstensioneTutte(ContestoDisegno &ctx) { CalcolaEstensioneDisegno(ctx, true); }

// The extents a saved file declares: EstensioneEntita of every entity, whatever the view shows
// (sizes given in pixels, points and texts in a platform font, taken at a millimetre a pixel).
// All zero for a drawing without extents. The drawing is left as it was.
Estensione EstensioneNelFile(const ContestoDisegno &ctx);

}  // namespace cad
