#pragma once
// Copies, inside the same project, of a subject, a generator with everything that describes
// it, a zone or a room with its subtree, or an envelope element. Each copy is one transaction
// and sorts after its siblings.

#include <QString>

class Pratica;

// The current subject, after every other subject.
void DuplicaSoggetto(Pratica &pratica);

// The current generator (" (copia)" added to its texts) with its tree node, heat-pump maps,
// zone links, solar rows, pipes and cogeneration modules with their curves; its key, or -1.
qint64 DuplicaGeneratore(Pratica &pratica);

// The current zone or room with its descendants and their elements; composite numbers of the
// copies are new, above every number of the element table, and elements that shared one keep
// sharing one. Each copied room gets a new lighting row; a heated zone's pipes and plant rows
// are copied. Its new key, or -1.
qint64 DuplicaZonaOVano(Pratica &pratica);

// The element, placed last and belonging to no composite; its new key, or -1.
qint64 DuplicaElemento(Pratica &pratica, qint64 elemento);
