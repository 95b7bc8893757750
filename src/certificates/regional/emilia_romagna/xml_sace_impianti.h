#pragma once
// The plant systems of the SACE file (`SistemaEdificioImpianto`) and the energy sources that feed
// each service system (`FontiEnergeticheUtilizzate`), with their CO2 emissions.

#include "platform/xml/element.h"

#include <QChar>
#include <QString>

class ScritturaSACE;

// The systems of the record in their order: combined heating and hot water (or heating, then hot
// water), cooling, lighting, ventilation, transport, solar thermal, photovoltaic, numbered
// 1, 2, 3 ... as written. The service systems are built under the temporary names
// "SistemaEdificioImpianto" + service code, which RinominaSistemiSACE removes.
void ScriviSistemiImpiantoSACE(ScritturaSACE &s, xml::Element certificato);

// The sources of one service system ("COM", "RSC", "ACS", "RFC", "ILL", "VEN" or "TRA") from the
// delivered-energy rows of the project's energy balance, numbered on with the writer's counter;
// the system's `IndiceEmissioneCO2` over `area`; the emissions added to the building's and to
// the services' totals.
void ScriviFontiEnergeticheSACE(ScritturaSACE &s, xml::Element sistema, double area, const QString &servizio,
                                int numeroSistema);

// Every temporary system name below `certificato` becomes "SistemaEdificioImpianto".
void RinominaSistemiSACE(xml::Element certificato);

// The services' emissions into CO2RSC, CO2ACS, CO2RFC, CO2VEN, CO2ILL, CO2TRA (0 for a service
// without emissions in this file), posted.
void SalvaEmissioniSACE(ScritturaSACE &s);

// The year's useful thermal energy of the whole building from the monthly results: "H"
// (QH,gn,out) and "W" (QW,gn,out) of the heating table, "C" (QC,gn,out) of the cooling one;
// 0 when the row is missing.
double EnergiaUtileServizioSACE(ScritturaSACE &s, QChar lettera);
