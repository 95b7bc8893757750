#pragma once
// The clipboard of copied project items: tables of "MEMORY" named like the project tables
// they come from (one clipboard for every open project). Copying never changes the project;
// pasting never changes the clipboard and gives every pasted row a new key of the target,
// with the structures, window types and bridges the target lacks (one per code: a code the
// target has keeps the target's own). A paste is one transaction of the target: complete,
// or the target as it was. Pasting with no clipboard does nothing and returns false.

#include <QString>
#include <vector>

class Pratica;

// Drops the clipboard of copied project items from "MEMORY": the element set, EDIFICIO and
// ILLUMINAZIONE, each when it is there.
void SvuotaAppuntiMemoria();

// A new clipboard with the elements of the keys (in this order) and what they use.
void CopiaElementiInAppunti(Pratica &pratica, const std::vector<qint64> &elementi);
// A new clipboard with the current EDIFICIO row (a room), its lighting row and elements.
void CopiaVanoInAppunti(Pratica &pratica);
// A new clipboard with the current zone and its rooms.
void CopiaZonaInAppunti(Pratica &pratica);

// What the clipboard holds in its EDIFICIO: a zone row (TIPO 1), room rows (TIPO 2); whether
// it holds elements at all.
bool AppuntiConZona();
bool AppuntiConVani();
bool AppuntiConElementi();

// A paste takes what was copied last: a text copied after the items supersedes them (the
// items stay, and are the last copy again only when copied anew).
void AppuntiSuperatiDaTesto();
bool AppuntiUltimaCopia();

// The clipboard's elements (all, or those of one clipboard room) into the target room.
bool IncollaElementi(Pratica &pratica, qint64 vano, qint64 vanoAppunti = -1);
// The clipboard's structures of the kind (3, 4, 5 or 6) whose code the project lacks.
void IncollaStrutture(Pratica &pratica, int tipo);
// Every clipboard room into the zone, with its lighting row and elements.
bool IncollaVani(Pratica &pratica, qint64 zona);
// The clipboard zone under the building, then its rooms.
bool IncollaZona(Pratica &pratica);
