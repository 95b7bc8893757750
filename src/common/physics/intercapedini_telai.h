#pragma once
// Thermal values of air cavities and window frames from two tables of the shared
// archives. The tables are the main window's table objects, set on the archive database
// and table name; they are opened on first use and left open.

#include "platform/db/table.h"

// VALORE of TRASMITTANZAINTERCAPEDINI for GAS;SPESSORE;EMISSIVITA; 0 when there is no row.
double LeggiTrasmittanzaIntercapedine(db::Table &intercapedini, int gas, int spessore, int emissivita);

// VALORE of TRASMITTANZATELAI for the frame material at that thickness: the row's own
// value, interpolated between the rows around it, or the first (last) row's value below
// (beyond) the material's rows; 0 when the material has no rows.
double LeggiTrasmittanzaTelaio(db::Table &telai, int materiale, double spessore);
