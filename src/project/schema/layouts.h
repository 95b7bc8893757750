#pragma once
// The field and index lists of the tables, one file each (<table>_fields.cpp).

#include "project/schema/table_layout.h"

namespace schema::layouts {

extern const TableLayout DATI;
extern const TableLayout DATI_DGN;  // the fields of DATI, then the diagnosis twin's own
extern const TableLayout EDIFICIO;

// In-memory result tables, by layout
extern const TableLayout RisultatiMensili;
extern const TableLayout VerificheLegge;
extern const TableLayout ErroriCalcolo;
extern const TableLayout TrasmittanzaMedia;
extern const TableLayout TrasmittanzaLimite;
extern const TableLayout TrasmittanzaDivisori;
extern const TableLayout TrasmissioneSolare;
extern const TableLayout IndiciEP;
extern const TableLayout IndiciEPI;
extern const TableLayout BilancioEnergetico;
extern const TableLayout RiepilogoCombustibili;
extern const TableLayout FabbisognoResiduo;

// Small project tables
extern const TableLayout DETRAZIONI;
extern const TableLayout SCHEDAINFORMATIVA;
extern const TableLayout PDC;  // the four heat-pump maps share it
extern const TableLayout COGENERATORI;
extern const TableLayout COGENCURVE;
extern const TableLayout QUADROVENET;
extern const TableLayout CONSUMI_DGN;
extern const TableLayout TORARIE_DGN;
extern const TableLayout GGESCLUSIONEIMPIANTI_DGN;
extern const TableLayout ENEA;

} // namespace schema::layouts
