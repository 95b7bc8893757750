#pragma once
// Actions on the structures and composites of the elements of a room: an element's own copy
// of its structure, copies and deletion of a composite wall or floor (elements of one room
// sharing a positive IDPARETE), and the bulk edit of the elements of a set of rooms.

#include <QString>
#include <QStringList>
#include <functional>

class Pratica;

// The code of a copy of the structure: the first seven characters, "." and a letter from
// "A", the first that `esiste` refuses; past "Z" the base grows by ".A" and the letter starts
// again ("STR.001" -> "STR.001.A" .. "STR.001.Z" -> "STR.001.A.A").
QString CodiceCopiaStruttura(const QString &codice, const std::function<bool(const QString &)> &esiste);

// Asks by the element's kind; on OK copies its structure (with layers) under the new code and
// gives a duplicate of the element that code. The duplicate's key, or -1 (refused, other
// kinds, element or structure missing).
qint64 DuplicaStrutturaElemento(Pratica &pratica, qint64 elemento);

// Copies the composite of the element into the same room under a number one above the
// highest of the project; the new number, or 0 when the element belongs to none.
qint64 DuplicaComposto(Pratica &pratica, qint64 elemento);

// Asks (for the whole wall, or the whole floor with `solaio`), then deletes every element of
// the element's room and composite; false when refused or when the element belongs to none.
bool EliminaComposto(Pratica &pratica, qint64 elemento, bool solaio = false);

// Bulk edit. The one-row working table MODIFICAELEMENTI of "MEMORY", new and empty.
void CreaTabellaModificaElementi();

// The groups of properties to write (a set of these flags).
enum GruppoModifica : unsigned {
    ModificaDimensione = 1, ModificaAltezza = 2, ModificaOmbreggiatura = 4, ModificaTendaggi = 8,
    ModificaColore = 16, ModificaTipoSolaio = 32,
};

// Writes the ticked groups of the working row into the elements of the kind (1 windows and
// doors, 2 walls, 3 floors) of the rooms listed (all rooms when none): values by field name,
// the wall colour "1" "2" "3" as 0.3, 0.6 and 0.9 (any other leaves it). One transaction;
// the rows written.
int ApplicaModificaElementi(const QString &cartellaLavoro, int tipoElemento, const QStringList &vani, unsigned gruppi);
