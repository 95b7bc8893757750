#pragma once
// The drawing check: broken references (layers, line types, patterns, styles and fonts, block
// names, the current settings), entities without a handle and degenerate entities are found,
// reported, repaired or deleted as the options allow.

#include "cad/geometry/contesto_disegno.h"

#include <QString>
#include <functional>

namespace cad {

// What the check may delete or change beyond the repairs it always makes.
struct OpzioniControllo {
    bool Poly2Vert = false;       // outlines (polylines, areas, faces, hatches) with fewer than 2 vertices
    bool Linea2Vert = false;      // lines whose ends coincide
    bool CerchioRaggio0 = false;  // arcs and circles of radius 0, ellipses of axis ratio 0
    bool ArcoAmpiezza0 = false;   // arcs and elliptic arcs of no span
    bool TestoAltezza0 = false;   // texts of height 0
    bool TestoVuoto = false;      // empty texts
    bool BloccoScala = false;     // null scale factors of references become 1
    bool RigeneraGestori = false; // every record gets a new handle, from 1
};

struct EsitoControllo {
    QString Rapporto;
    int Errori = 0, ErroriCorretti = 0;
    int Imperfezioni = 0, ImperfezioniCorrette = 0;
    int Eliminate = 0;
};

// The presets of the check dialog: 0 every automatic repair, 1 errors only, 2 and 3 none.
OpzioniControllo OpzioniPredefinite(int tipo);

// Checks the drawing: repairs in place, deletes the entities marked (their deletion one undo
// step of its own, command 122), runs `rigenera` (the window's regeneration) and shows the
// report, which it answers. `aggiornaLayer` refills the window's layer list after the checks of
// the layers.
EsitoControllo ControllaDisegno(ContestoDisegno &ctx, const OpzioniControllo &opzioni,
                                const std::function<void()> &aggiornaLayer = {},
                                const std::function<void()> &rigenera = {});

}  // namespace cad
