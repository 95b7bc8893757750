#pragma once
// The energy results block that the generators, the circuits and the service zones of the
// calculation data share (`valoriMensili` with twelve `mese`, then `valoriAnnuali`, each with
// `fabbisogno`, `energiaInIngresso`, `perdite`, `energiaElettrica`, `efficienza`), and the
// monthly result rows it is made of.

#include "calc/routines/base/mensili.h"
#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/db/table.h"
#include "platform/xml/element.h"

// One quantity: its twelve months in calendar order and its yearly value.
struct SerieRisultati {
    Mensili mesi{};
    double anno = 0;
};

// The row (item, code, plant) of a result table, months in calendar order; energies in kWh,
// an efficiency (`inKWh` false) as stored. A missing row gives zeros.
SerieRisultati LeggiSerieRisultati(db::Table &risultati, int codice, qint64 voce, qint64 impianto, bool inKWh = true);

// The five quantities of a sub-system, month by month and for the year.
struct RisultatiSottosistema {
    SerieRisultati fabbisogno, energiaInIngresso, perdite, energiaElettrica, efficienza;
};

// Appends `valoriMensili` (twelve `mese`, January first) and `valoriAnnuali` to `risultati`,
// every number with 2 decimals.
void ScriviRisultatiSottosistema(ScritturaXML &scrittura, xml::Element risultati, const RisultatiSottosistema &r);

// The losses of a sub-system whose efficiency is stored as a percentage (`rendimento`), from
// the energy it delivers; 0 without an efficiency.
inline double PerditeDaRendimento(double rendimento, double uscita)
{
    return rendimento > 0 ? (100 - rendimento) / rendimento * uscita : 0.0;
}
