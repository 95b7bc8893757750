#pragma once
// The hatch engine: fills the boundary of a hatch ('H'), a room area ('R') or a 3D face ('F') -
// the continuation records that follow its head, straight sides in any order and direction, in
// any number of loops - with the lines of a pattern of the loaded list or with a solid colour,
// by the even-odd rule. Its targets: 1 a canvas, or the regeneration cache while it records;
// 2 a report page; 3 the LINE entities of a drawing file; 4 line entities appended to the
// drawing (explode). A solid fill exists on the first two only.

#include "cad/draw/motivo_tratteggio.h"
#include "cad/draw/primitive.h"
#include "cad/geometry/intersezioni.h"

#include <functional>

namespace cad {

struct PosaBlocco;

// X1 of the fill record of a highlighted fill.
inline constexpr int kEvidenziaRiempimento = 255;
// The undo command code of the lines an explode makes of a pattern.
inline constexpr int kCodiceEsplodi = 207;

// What the engine fills for one entity.
struct FiguraTratteggio {
    enum class Tipo { Nessuno, Pieno, Motivo };
    Tipo Riempimento = Tipo::Nessuno;
    std::vector<LatoBordo> Bordo;
    const DefinizioneTratteggio *Motivo = nullptr;
    ParametriMotivo Parametri;
    int ColorePieno = -1;   // -1 by layer
    int Layer = 0;
    int Colore = -1;        // of the lines written or created
    bool DaInizi = false;   // areas and faces: the solid polygon through the sides' start points
};

// The figure of the entity whose head is at the index: no fill for a fill selector that names
// no pattern of the loaded list (another pattern file may have been loaded since), for none
// (-1), or for a head of another kind. A kept entity (kind 'X') read from a HATCH gives the
// boundary, fill and pattern its file holds.
FiguraTratteggio FiguraEntita(const ContestoDisegno &ctx, const ListaRecord &lista, int indice, QChar entita);

// The rings of a solid fill, each closed by its first point again, all of them filled together
// by the even-odd rule. An area's or a face's one ring runs through the sides' start points; a
// hatch's sides, in any order and direction, are joined end to end into as many rings as they
// make (a chain that does not close is closed by a straight side).
std::vector<std::vector<PuntoPiano>> AnelliPieno(const FiguraTratteggio &f);

// Targets 1 and 2, by what the target holds: its canvas (the pen colour set by the caller), the
// cache while it records (a solid fill as one fill record of the entity), or its report page.
// Highlighted: the pattern's pairs as dotted lines, a solid fill in back-diagonal lines of the
// background colour.
void CalcolaTratteggio(Bersaglio &b, int Indice, bool Evidenzia, QChar Entita, const ListaRecord &Lista);
// Target 3: every piece of the pattern handed to the writer of LINE entities, a dot as a line of
// no length.
void CalcolaTratteggio(const ContestoDisegno &ctx, int Indice, QChar Entita, const ListaRecord &Lista,
                       const std::function<void(const PezzoTratteggio &)> &ScriviLineaDXF);
// Target 4: every piece of the pattern a new line of the drawing on the head's layer and colour,
// by layer, at height 0, under the undo group and the explode's code. Answers the lines made.
int CalcolaTratteggio(ContestoDisegno &ctx, int Indice, QChar Entita, const ListaRecord &Lista, int GruppoUndo);

// Targets 1 and 2 for a hatch, area or face of a block definition, or a hatch another program
// wrote there, as a reference places it: the fill where the placement puts it (a pattern goes
// with it, scaled and turned), in the colour and layer the reference gives it, which the pen
// takes as well. While the cache records, a solid fill goes into it as a figure of its own.
void DisegnaTratteggioInBlocco(Bersaglio &b, const ListaRecord &definizioni, int indice, const PosaBlocco &posa,
                               int colore, int layer, bool evidenzia);

// The same engine for a figure built elsewhere (a hatch kept as another program wrote it); an
// index below 0 names no entity (a figure of a block, which the cache keeps whole).
void DisegnaFiguraTratteggio(Bersaglio &b, const FiguraTratteggio &f, bool evidenzia, int indiceRecord,
                             std::int64_t gestore, QChar lettera);

}  // namespace cad
