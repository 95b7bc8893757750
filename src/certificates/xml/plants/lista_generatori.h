#pragma once
// The generation of a plant service in the calculation data (`generazione`): the list of the
// generators that produce the service, each with its data and monthly results
// (`datiGeneratore`) and the record of its kind (combustion generator, heat pump, cogenerator,
// district heating, electric boiler, water heater, chiller). The generators are read through a
// cursor of their own on the project's work folder; the results come from the certificate's
// result tables of the last calculation.

#include "certificates/xml/writing/scrittura_xml.h"
#include "certificates/xml/plants/servizio_impianto_xml.h"
#include "platform/db/table.h"
#include "platform/xml/element.h"

#include <QStringList>

class ContestoCertificato;
class Pratica;

// Appends `listaGeneratori` to `generazione`: for cooling one chiller from the building row;
// for per-zone hot water one zone generator; otherwise every generator of the plant (every
// plant for a key below 0) but the solar and photovoltaic ones, in the table's order: for hot
// water those serving only hot water, for heating those serving only heating, or with the
// combined flag every one.
void ScriviListaGeneratori(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                           xml::Element generazione, const ServizioImpiantoXML &impianto);

// Fills `datiGeneratore` for the generator on the cursor's row (`generatore` true: a row of
// GENERATORE) or for the building row standing for it (cooling, per-zone hot water): its
// description, power, fuel, place and heat carrier, then `risultati` with the monthly and yearly
// results read from `risultati`.
void ScriviDatiGeneratore(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                          xml::Element datiGeneratore, const ServizioImpiantoXML &impianto, db::Table &riga,
                          bool generatore, db::Table &risultati);

// The sink and source temperatures of the heat pump's performance table (PDCPOTENZETERMICHE),
// each written once as a whole number, in the order the rows were entered; both empty without
// rows.
void LeggiTemperaturePompaCalore(QStringList &pozzo, QStringList &sorgente, Pratica &pratica, qint64 generatore);
