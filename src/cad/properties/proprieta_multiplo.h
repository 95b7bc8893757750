#pragma once
// The change of chosen properties of every selected entity at once: layer, entity colour, line
// type, text style and height, hatch and hatch colour, frozen state and block name. A property
// left empty stays as it is; walls, fictitious walls, windows, doors and pillars are never touched.

#include "cad/draw/passi_undo.h"

#include <QString>
#include <optional>

namespace cad {

inline constexpr int kCodiceProprietaMultiplo = 124;

struct SceltaProprietaMultiplo {
    std::optional<std::int64_t> Layer;
    std::optional<std::int64_t> ColoreEntita;      // -1 by layer, -2 by block (block references only)
    std::optional<std::int64_t> TipoLinea;         // -1 by layer
    std::optional<std::int64_t> StileTesto;
    std::optional<double> AltezzaTesto;
    std::optional<std::int64_t> Tratteggio;        // -1 none, -2 solid, else the pattern
    std::optional<std::int64_t> ColoreTratteggio;  // -1 by layer
    std::optional<std::int16_t> Congelato;
    std::optional<QString> Blocco;                 // an empty name changes nothing
};

// The height typed in the window: "." as decimal separator, 0 when empty or not a number.
double AltezzaTestoDigitata(const QString &testo);

// Applies the choice to every selected head and the records of its kind that follow it, each
// changed record copied first under the current undo group and code 124 and then marked with the
// group. Answers the number of entities changed.
int ApplicaProprietaMultiplo(ContestoDisegno &ctx, StoriaUndo *storia, const SceltaProprietaMultiplo &scelta);

}  // namespace cad
