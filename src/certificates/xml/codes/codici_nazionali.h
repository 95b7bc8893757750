#pragma once
// Codes of the national format derived from the program's own texts (fuel names, generator
// kinds, ratings): the upper-cased text is searched for key words in a fixed order.
// Region tests compare the text exactly with "UMBRIA" (so "Umbria" is any other region).

#include "certificates/xml/writing/profilo_formato.h"

#include <QString>
#include <QStringList>

// The energy-carrier codes of a plant, in the format's order, each at most once.
QStringList ElencaVettoriEnergetici(const FormatProfile &profilo, const QString &combustibile,
                                    const QString &tipoGeneratore, const QString &regione);

// The plant-type code of a generator kind: the first rule that holds decides.
QString CodiceTipoImpianto(const FormatProfile &profilo, const QString &tipoGeneratore, const QString &combustibile,
                           const QString &regione);

// Envelope quality of a rating stored on the certificate: "1" gives "0", "2" gives "1",
// anything else "2".
QString CodiceQualitaInvolucro(const QString &valutazione);

// consumoAnnuoUM of a unit text ("kWh" gives "3").
QString CodiceUnitaConsumo(const FormatProfile &profilo, const QString &unita);

// vettoreEnergetico of exported energy: "1" and "2" as given, anything else "0".
QString CodiceVettoreEsportato(const QString &vettore);

// ISTAT code of the building's region, as the municipality archive names it ("EMILIA ROMAGNA"),
// "01" to "20"; the autonomous provinces Bolzano "21" and Trento "22" by their abbreviation. An
// empty text for a name outside the list.
QString CodiceISTATRegione(const QString &regione, const QString &siglaProvincia);
