#pragma once
// The object-snap settings: what "Ok" of the snap window stores (search size, real height, the
// five drawing modes, the marker, written to CAD.INI [OSNAP]), the marker read back at start,
// and the switch between the standard cursor set and the one for a black background.

#include "cad/draw/passi_undo.h"

#include <QString>

namespace cad {

class IniFile;

// The snap window's settings undo code.
inline constexpr int kCodiceUndoOsnap = -10;
// The modes the snap window shows: end, middle, intersection, perpendicular and nearest.
std::uint16_t ModiFinestraOsnap();

// The marker settings of CAD.INI [OSNAP], a missing key giving its default (size 23).
void LeggiMarcatoreOsnap(const IniFile &ini, ModiOsnap &osnap);
// Stores the values of the window in the drawing under an undo step of the current group: only
// the window's five modes stay on; the marker goes to CAD.INI at once.
void ApplicaImpostazioniOsnap(ContestoDisegno &ctx, StoriaUndo *storia, const ModiOsnap &valori);

// The question of the cursor-set switch.
QString DomandaSetCursori();
enum class EsitoSetCursori { Standard, SfondoNero, Saltato, Mancanti };
// With both "CROCE_S.CUR" and "CROCE_W.CUR" in `sorgenti` asks which set to use and copies the
// seven cursor files of that set from `sorgenti` into `destinazione`, overwriting (a missing
// source leaves its target as it was); without them shows that no other set exists.
EsitoSetCursori ScambiaSetCursori(const QString &sorgenti, const QString &destinazione);

}  // namespace cad
