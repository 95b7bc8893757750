#pragma once
// The data gathering of the 2015 certificates: fills the certificate data record of the
// context from the project's tables and the results of its last calculation (services
// covered, site, envelope and performance indices, class, CO2, consumption per carrier, plants
// per service, renewables, dates and recommendations), and posts it.

#include "certificates/documents/generatori_certificato.h"
#include "platform/db/database.h"

#include <QString>

class ContestoCertificato;

// The context's tables are open (ContestoCertificato::ApriTabelle). A field is computed only
// when it is empty, unless `sovrascrivi`; the few fields with a rule of their own follow it.
// Steps that have a lasting effect outside the record: the hot-water-per-zone mark is made
// unique in EDIFICIO, and the project's energy summary is refreshed for the whole building.
void PrelevaDatiAttestato2015(ContestoCertificato &contesto, bool sovrascrivi);



// The envelope faces, "1" the best: in winter EPH,nd against the reference limit L ("1" up to L,
// "2" up to 1.7 L, else "3"); in summer by Asol,est/Asup,utile (up to 0.03) and Y,IE (up to 0.14).
QString FacciaInvernale(double epIInv, double limite);
QString FacciaEstiva(double asolSuAsup, double yie);
