#pragma once
// Deletion of project items with every row that hangs on them, so that no row is left whose
// item is gone: subjects, zones and rooms with their subtree, envelope elements, generators,
// plants, and the structures and window types no element uses any more. A structure, window
// type or bridge goes with its last element, layers included; whatever another item still
// uses stays. Each deletion is one transaction: it is complete, or nothing changed. The
// routines that ask return false when the user answered "Annulla" (nothing changed).

#include <QString>
#include <QStringList>
#include <vector>

class Pratica;

bool EliminaSoggetto(Pratica &pratica);

// The current EDIFICIO row (a zone or a room) and its subtree: rooms with their elements,
// lighting rows and orphaned structures; a zone's pipes, air ducts and plant rows; the
// unheated zone's own elements. Generators and zones are then associated again.
bool EliminaZonaOVano(Pratica &pratica);

// The elements of the keys (in this order), each with its orphaned structure. With `chiedi`
// the question names one or several elements.
bool EliminaElementiSelezionati(Pratica &pratica, const std::vector<qint64> &elementi, bool chiedi);

// The generator with its maps, zone links, cogeneration modules and curves, pipes, solar rows
// and tree node; EDIFICIO ends on its plant node. False when it is not there or not confirmed.
bool EliminaGeneratore(Pratica &pratica, qint64 generatore, bool senzaChiedere);

// The current plant node with all its generators, pipes, air ducts and plant-per-zone rows,
// asked once.
bool EliminaImpianto(Pratica &pratica);

// Window types (INFISSI) that no window element uses.
void EliminaInfissiNonUsati(Pratica &pratica);

// Structures of the kind (3 STRUTTUREV, 4 STRUTTUREH; other kinds nothing) that no element of
// that kind uses, with their layers, except the codes kept.
void EliminaStruttureNonUsate(Pratica &pratica, int tipo, const QStringList &daTenere = {});
