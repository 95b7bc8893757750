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

// Element, subject and structure tables; windows, thermal bridges, ground
extern const TableLayout ELEMENTI;
extern const TableLayout SOGGETTI;
extern const TableLayout SOGGETTIARCHIVIO;
extern const TableLayout STRUTTURE;        // STRUTTUREV and STRUTTUREH
extern const TableLayout STRATISTRUTTURE;  // STRATISTRUTTUREV and STRATISTRUTTUREH
extern const TableLayout INFISSI;
extern const TableLayout PONTITERMICI;
extern const TableLayout TERRENO;

extern const TableLayout GENERATORE;

// Certificate, regional and scoring tables
extern const TableLayout QUALIFICAZIONE;
extern const TableLayout LIGURIA;
extern const TableLayout AUTODICHIARAZIONEG;
extern const TableLayout QUADROSICEE;
extern const TableLayout QUADROSACE;
extern const TableLayout ITACA;
extern const TableLayout VEAITACA;

// Plant tables
extern const TableLayout TUBAZIONI;
extern const TableLayout GENERATORIPERZONA;
extern const TableLayout SOLAREMETODOA;
extern const TableLayout ILLUMINAZIONE;
extern const TableLayout TEMPERATURERETE;
extern const TableLayout CONDOTTEARIA;
extern const TableLayout IMPIANTIPERZONA;
extern const TableLayout TRASPORTO;

// Improvement measures and floor plans
extern const TableLayout RACCOMANDAZIONI;  // and its diagnosis twin
extern const TableLayout PLANIMETRIE;
extern const TableLayout TAVOLE;

// Tables of the shared archives that a new project copies
extern const TableLayout MATERIALI;
extern const TableLayout SOLAI;
extern const TableLayout MURATURE;
extern const TableLayout ORIENTAMENTO;
extern const TableLayout PDCPROSPETTO2728;  // and its base version

// The other tables of the shared archives
extern const TableLayout DATICOMUNI;
extern const TableLayout DATIPROVINCE;
extern const TableLayout DATISTAZIONI;
extern const TableLayout COMBUSTIBILI;
extern const TableLayout REQUISITI;
extern const TableLayout REQUISITI2015;  // and PARAMETRIEDIFICIORIF
extern const TableLayout REQUISITIREGIONALI;
extern const TableLayout REQUISITIPERZONA;  // REQUISITIEPIINVOL and RequisitiEpe
extern const TableLayout REQUISITIPDC;
extern const TableLayout ETAGN_EDREF;
extern const TableLayout COEFF_HT_LIMITE;
extern const TableLayout ZONECLIMATICHE;  // and ZONECLIMATICHEFISCALE
extern const TableLayout TRASMITTANZAINTERCAPEDINI;
extern const TableLayout TRASMITTANZATELAI;
extern const TableLayout APPENDICED;  // APPENDICED1 to APPENDICED3
extern const TableLayout PROSPETTIA10A13;
extern const TableLayout PROSPETTO20_11300_1;
extern const TableLayout PROSPETTO24_11300_2;
extern const TableLayout APPENDICEC_11300_3;
extern const TableLayout PROSPETTO16CM;
extern const TableLayout PROSPETTOC2;
extern const TableLayout PROSPETTOC1UG;
extern const TableLayout PROSPETTOG5;
extern const TableLayout PROSPETTOG5_11300_4;
extern const TableLayout PROSPETTOL_11300_4;  // L1 to L3
extern const TableLayout PROSPETTOC5_15193;
extern const TableLayout PROSPETTOC6_15193;
extern const TableLayout PROSPETTOC8_15193;
extern const TableLayout VENTILAZIONEMINIMA;
extern const TableLayout PATTERN;
extern const TableLayout DESCRIZIONIIMPIANTI;
extern const TableLayout VALORI12464;

// System tables in the archive root
extern const TableLayout CHIAVE;
extern const TableLayout AUTOUPDATE;

} // namespace schema::layouts
