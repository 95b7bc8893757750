#pragma once
// The batch prints of the project window: the data sheets of many items printed one by one and
// merged, in order, into one PDF of the print folder named after the batch, whose bookmarks lead
// to each sheet.

#include <QString>
#include <functional>

class Pratica;

enum TipoSchedeMultiple : int {
    SchedeVerificheComplete = 0,       // building system, zones and rooms, checks, elements, ground
    SchedeSistemaEdificioImpianto = 1, // the building system with its plants and generators
    SchedeZoneVani = 2,                // every zone (unserved ones skipped) and room
    SchedeElementiDisperdenti = 3,     // structures, windows, bridges and ground of the project
    SchedeVerificaTrasmittanze = 4,    // the transmittance-limit checks
};

// The file title of each batch ("Verifiche complete", ...).
QString TitoloSchedeMultiple(int tipo);

// What the batch asks of the project window: the calculation (when needed, or always with
// `forzato`), false when it was refused or stopped; nothing to run when not given.
using CalcoloSchedeMultiple = std::function<bool(bool forzato)>;

// Prints the batch and returns the PDF written, opened with the program the desktop has for
// PDF files (empty when the calculation stopped or no sheet was printed; the latter says so).
// The single sheets are deleted once merged. An error of a sheet or of the merge reaches the
// caller, the single sheets written so far deleted.
QString StampaSchedeMultiple(Pratica &pratica, int tipo, const CalcoloSchedeMultiple &calcolo = {});
