#pragma once
// The energy records of the certificate body: envelope quality, classification, exported
// energy and the annual consumption of one carrier.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/xml/element.h"

#include <QString>

// The node's text becomes the envelope-quality code of the stored rating.
void ScriviQualitaInvolucro(xml::Element nodo, const QString &valutazione);

// Appends `classeEnergetica` (the class text unchanged) and `epglnren` (the index, 2 decimals).
void ScriviClassificazione(ScritturaXML &scrittura, xml::Element nodo, const QString &classe, double indice);

// Appends `energiaEsportata` (0 decimals) and `vettoreEnergetico`.
void ScriviEnergiaEsportata(ScritturaXML &scrittura, xml::Element nodo, const QString &vettore, double energia);

// Appends `consumoAnnuo`, `consumoAnnuoUM` and, with the flag, `descrizioneFonteEnergetica`.
// The region is the writer's region argument.
void ScriviConsumoAnnuo(ScritturaXML &scrittura, xml::Element nodo, const QString &unita, bool conDescrizione,
                        const QString &regione, const QString &descrizione, double consumo);
