#pragma once
// The multiple assignment of the export window: the values proposed to the dialog from the
// plan's rows, and the values the user ticked written into every room, or every element of the
// slot's kind. A slot holding "~" leaves its field as it is.

#include "cad/building/righe_planimetria.h"

#include <QStringList>
#include <vector>

namespace cad {

inline constexpr const char *kValoreInvariato = "~";
inline constexpr int kValoriVano = 5, kValoriElementi = 10;

// Rooms: the current room's ALTEZZA, SOLAIOSUP, CONFINESUP, SOLAIOINF, CONFINEINF.
QStringList ValoriPropostiVano(const RigaPlanimetria &vano);
// Elements: the first structure of external walls, walls toward unheated rooms, partitions,
// doors, windows; then the parapet, box, parapet height, box height and thermal bridge of the
// first window with a structure.
QStringList ValoriPropostiElementi(const std::vector<RigaPlanimetria> &righe);

// Writes the slots into the rows (rooms of the list, or elements of each slot's kind); answers
// whether a row changed.
bool ApplicaValoriVani(std::vector<RigaPlanimetria> &vani, const QStringList &valori);
bool ApplicaValoriElementi(std::vector<RigaPlanimetria> &righe, const QStringList &valori);

// A number typed loosely: leading blanks, "+" and "(" skipped, a leading "-" negative, a comma
// as decimal mark, anything else not a number gives 0.
double NumeroTollerante(const QString &testo);

}  // namespace cad
