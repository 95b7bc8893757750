#pragma once
// The calculation data section of the complete certificate XML (`datiCalcolo`): its version
// block, the building's summary with one group of zones per use category, the walk over the
// plants with the services each one serves, the zones per service, the spaces next to the
// heated volume, the envelope components and the results. Everything is read through cursors
// of its own on the project's work folder (values bound, never written into a filter text),
// so the project window's cursors keep their filter and row.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/xml/element.h"

#include <QString>
#include <QStringList>

class ContestoCertificato;
class Pratica;

// The ventilation summary of the zones (kind 1) of the building, or of the one zone.
struct RiepilogoVentilazione {
    QStringList categorie;   // CATEGORIAZONA of the zones in order of first appearance
    double portata = 0;      // Σ VOLUMENETTO × TASSORICAMBIOARIA
    double portataRecupero = 0;  // the same over the zones with heat recovery
    double portataPesata = 0;    // Σ VOLUMENETTO × TASSORICAMBIOARIA × VENTILAZIONE_ETAHRUN over them
    double volumeNetto = 0;
    QString tipoVentilazionePrimaZona;  // TIPOVENTILAZIONE of the first zone
    // efficienzaRecuperoMedia: the efficiency-weighted flow over the flow with recovery, at most
    // 1; 0 without recovery.
    double EfficienzaRecupero() const;
};
RiepilogoVentilazione LeggiRiepilogoVentilazione(Pratica &pratica, qint64 zona);

// tipologiaVentilazione of the first zone's TIPOVENTILAZIONE: "1" 0, "2" 1, "3" 3, and "4"
// (from the air-conditioning plant) 2 where the profile has it; any other 0.
int CodiceTipologiaVentilazione(const FormatProfile &profilo, const QString &tipoVentilazione);

// Appends `fabbricato`'s children: one `subEdificio` per category, the totals, the summary,
// the transport plants (where the format has them and the record includes transport) and the
// photovoltaics when a generator's kind is exactly "FOTOVOLTAICO".
void ScriviFabbricato(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                      xml::Element fabbricato, qint64 zona);

// Appends to `impianti` the plant elements of every plant (EDIFICIO kind 10, tree order): the
// heating one (with the hot water when one generator serves both), the hot-water one(s) when
// the plant makes hot water on its own, the cooling one(s) when it cools.
void ScriviImpianti(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                    xml::Element impianti, qint64 zona);

// Appends the whole section to `datiCalcolo` for the zone (-1 the whole building).
void ScriviDatiCalcolo(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                       xml::Element datiCalcolo, qint64 zona);
