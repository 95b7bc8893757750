#pragma once
// The rows of the 59/2009 checks that the regional registries (Piemonte, Emilia Romagna) and
// D.Lgs. 28/2011 ask for: information rows, Piemonte's energy need and solar share, the
// renewable shares and the photovoltaic peak power.

#include "calc/verification/dati_verifiche_legge.h"

#include <QString>
#include <QStringList>

class Pratica;
namespace db { class Table; }

// What the 59/2009 pass read of the project and of its building rows (kWh unless said).
struct ValoriVerifiche59 {
    EdificioVerificheLegge edificio;
    QString variante;        // "Piemonte", "Emilia Romagna" or empty
    QString tipoIntervento;
    double fp = 0;           // non-renewable factor of grid electricity
    double qhNd = 0, qwNd = 0, qhNetto = 0, etaE = 0, qhDOut = 0, qhGnOut = 0, qhAux = 0;
    double ep = 0, epW = 0, qwSol = 0, epHTot = 0, epWTot = 0, qhElUsata = 0, qwElUsata = 0, epHRen = 0, epWRen = 0;
    double qcNd = 0, epCTot = 0, qcElUsata = 0, epCRen = 0;
};

// Appends the rows after the national ones; a share that cannot be computed adds its message.
void VerificheRegionaliRinnovabili59(Pratica &pratica, db::Table &verifiche, const ValoriVerifiche59 &v,
                                     QStringList &datiMancanti);
