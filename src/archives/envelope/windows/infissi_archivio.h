#pragma once
// The window archive (INFISSI, codes "INF."): window types as a tree of the archive editors,
// each a single or double window with frame, glazing, opaque panels and shutters whose Uw
// the window calculation gives. Here: the rules of the tree verbs, the defaults of a new
// type, the type computed again as the archive holds it (with the messages of what the
// calculation missed), and the thermal bridges offered around a window.

#include "archives/envelope/common/albero_archivio.h"
#include "calc/routines/base/archivi_calcolo.h"

#include <QStringList>

// New types "Nuovo Infisso" (in the current category or beside the current type), categories
// at the root, a category never duplicated, the deletion texts.
RegoleAlberoArchivio RegoleInfissi();
// The defaults of a new window type, written before its first post.
void ValoriNuovoInfisso(db::Table &infisso);
// The frame material a new type starts with: hard wood (1) when the shared archives' frame table
// gives its Uf, else PVC with three chambers (7), whose Uf of 2.0 W/m²K (EN ISO 10077-1) needs no
// table, so that a new type never starts without Uf.
int MaterialeTelaioNuovoInfisso();

// The shared archive tables the window calculation reads, on cursors of their own: a table
// the archives lack stays null (the calculation lists what it then misses).
class ArchiviCalcoloCondivisi {
public:
    ArchiviCalcoloCondivisi();
    ArchiviCalcoloCondivisi(const ArchiviCalcoloCondivisi &) = delete;
    ArchiviCalcoloCondivisi &operator=(const ArchiviCalcoloCondivisi &) = delete;
    const ArchiviCalcolo &archivi() const { return archivi_; }

private:
    db::Table intercapedini_, telai_, strutture_, parametri_, esposizione_, d1_, d2_, d3_;
    ArchiviCalcolo archivi_;
};

// The current window type of `infissi` computed again as the archive holds it: no element,
// no building or general data, latitude 45° 0', outdoor temperature 0, outer conductance 0.
// The row is posted. What the calculation could not find, in its words; nothing on a category.
QStringList RicalcolaInfissoArchivio(db::Table &infissi, const ArchiviCalcolo &archivi);

// The thermal bridges a window type may take around itself: those of the first category whose
// description mentions "SERRAMENTI", or every bridge when no category does.
void FiltraPontiSerramenti(db::Table &ponti);
