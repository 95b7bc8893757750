#pragma once
// The heated volume of the calculation data as groups of zones of one use category
// (`subEdificio` of `fabbricato`), each with its rooms (`locale`): size, boundary elements
// sorted by what lies beyond them, ventilation, internal gains, lighting and the service zones
// the room belongs to. Read through cursors of their own on the project's work folder.

#include "certificates/xml/envelope/involucro_xml.h"
#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/db/table.h"
#include "platform/xml/element.h"

#include <QString>

class Pratica;

// Where an element of a room is written, by the item beyond it.
enum class ConfineLocale {
    Esterno,          // not internal (for walls, floors and windows nor oriented "Parete Interna")
    NonClimatizzato,  // internal, towards an unheated space (kind 9) not towards the ground
    Terreno,          // internal, towards an unheated space whose FATTOREBTRX is 12 or 13
    Interno,          // a wall or floor internal or oriented "Parete Interna", towards nothing
                      // (CONFINE 0) or towards an item that is not an unheated space
    Nessuno,          // written nowhere
};

// The boundary group of an element of kind `tipo` (3 wall, 4 floor or roof, 5 window, 6 bridge)
// from its PARETEINTERNA, ORIENTAMENTO and CONFINE and the item that CONFINE names (trovato false
// when none).
ConfineLocale ConfineElementoLocale(qint64 tipo, bool pareteInterna, const QString &orientamento, qint64 confine,
                                    const NodoConfinante &oltre);

// Appends to `locale` the room on the cursor's row of EDIFICIO: its identifier (in the
// Emilia-Romagna registry's file the key of the group's first zone, `gruppo`, in place of its own), size, the five
// boundary groups, ventilation and internal gains of its zone (the zone's gains shared among
// its rooms), lighting (outside residential zones) and its service zones.
void ScriviLocale(ScritturaXML &scrittura, InvolucroXML &involucro, xml::Element locale, db::Table &vano,
                  qint64 gruppo);

// Appends to `subEdificio` the zones (kind 1) whose CATEGORIAZONA is the category, in tree
// order: the first zone's identifier and DPR 412 class, the sums of their net areas and volumes,
// and every room of every zone. A category without zones appends nothing.
void ScriviSubEdificio(ScritturaXML &scrittura, Pratica &pratica, xml::Element subEdificio, const QString &categoria);
