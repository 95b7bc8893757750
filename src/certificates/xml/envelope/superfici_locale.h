#pragma once
// The boundary elements of a room in the calculation data (`superficieOpaca`,
// `superficieVetrata`, `PonteTermico` below `trasmissione`): each element's geometry and
// transmittance with the archive item it comes from and, for what faces the outside, the monthly
// shading factors, the extra flow towards the sky and the solar gains, computed with the
// calculation library's routines.
//
// The archive item is the row of the project's STRUTTUREV (walls, TIPO 3) or STRUTTUREH (any
// other opaque element), INFISSI or PONTITERMICI whose CODICE is the element's CODICESTRUTTURA.
// When none has it the element is written from its own values, the archive's values are left
// empty and the code is listed as missing: no other row is ever written in its place.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/db/table.h"
#include "platform/xml/element.h"

class InvolucroXML;

// The switches that the room's boundary group sets.
struct OpzioniSuperficie {
    bool confinante = false;  // `idAmbienteConfinante`: "EDIFICIO." and CONFINE
    bool esterno = false;     // colour, exposure and shading of a surface facing the outside
    bool flusso = false;      // an opaque surface's extra flow and solar gains
};

// Appends the wall, floor or roof on the cursor's row of ELEMENTI. The solar gains of month m are
// AREAEFFETTIVASOLEGGIATA x I(m) / (days of m x 86400) x the shading factor, I(m) the month's
// irradiation on the element's plane in J/m² (so the gains are W); an element not facing the
// outside has shading factors, and so gains, of 0.
void ScriviSuperficieOpaca(ScritturaXML &scrittura, InvolucroXML &involucro, xml::Element superficieOpaca,
                           db::Table &elemento, OpzioniSuperficie opzioni);

// Appends the door (a window type without glass, InfissoSenzaVetro) on the cursor's row of
// ELEMENTI as an opaque surface of kind 3 ("Porta"): its size, the transmittance the calculation
// takes for it (the window type's, closed shutters weighed in), no heat capacity, and, as the
// boundary group asks, colour, exposure, shading, extra flow and solar gains (none: no glass).
void ScriviPorta(ScritturaXML &scrittura, InvolucroXML &involucro, xml::Element superficieOpaca, db::Table &elemento,
                 db::Table &infisso, OpzioniSuperficie opzioni);

// Appends the window on the cursor's row of ELEMENTI; its extra flow and solar gains are
// always written, the gains with the glazing's exposure factor and the movable shading, whose
// factor (`schermatureMobili`) the profile writes once or monthly, and for a window that does
// not face the outside or only for one that does. The
// corrected transmittance with shutters is the one the calculation uses: the window's and the
// closed shutters' transmittance weighted by the share ORETAPPARELLE / 24 of the day.
void ScriviSuperficieVetrata(ScritturaXML &scrittura, InvolucroXML &involucro, xml::Element superficieVetrata,
                             db::Table &elemento, OpzioniSuperficie opzioni);

// Appends the thermal bridge on the cursor's row of ELEMENTI.
void ScriviPonteTermico(ScritturaXML &scrittura, InvolucroXML &involucro, xml::Element ponteTermico,
                        db::Table &elemento, OpzioniSuperficie opzioni);
