#pragma once
// Mean transmittances of the envelope for the certificates and scoring sheets, from the element
// results that the heat-loss calculation left in the project tables. They read the project's
// work folder through cursors of their own and write nothing; a group without elements keeps
// its starting value. Orientations are compared without regard to case and blanks.

#include <QString>

#include <functional>

class Pratica;

// Walls (dispersing) and windows of the zone (-1: the whole building): mean U and area. The
// means start at -1; the areas are set only when computed.
void CalcolaTrasmittanzeMedieInvolucro(Pratica &pratica, double &uPareti, double &uInfissi, double &areaPareti,
                                       double &areaInfissi, qint64 idZona);

// The limit transmittance of an element kind (4 windows, 3 roofs, 6 floors) for the project.
using LettoreTrasmittanzaLimite = std::function<double(int tipoElemento)>;

// Area-weighted mean U of windows, dispersing roofs and ground floors, and the same mean of
// their limits; both 0 when they have no area.
void CalcolaTrasmittanzeMedieITACA(Pratica &pratica, double &uMedia, double &uLimite,
                                   const LettoreTrasmittanzaLimite &limite);

// Mean periodic transmittance of the outer walls and roofs weighted by area and by the yearly
// irradiation of their exposure; 0 when nothing counts.
double CalcolaTrasmittanzaPeriodicaITACA(Pratica &pratica);

// Σ over the exposures with windows of the summer irradiation weight × the exposure's solar
// gains; the sum of the windows' exposure weights in `sommaPesi`.
double CalcolaFattoreSolareMedioVEAITACA(Pratica &pratica, double &sommaPesi);

// Area-weighted limit of the periodic transmittance: 0.12 for outer walls, 0.20 for roofs.
double CalcolaTrasmittanzaPeriodicaMediaVEA(Pratica &pratica);

// Mean U of walls (the legal checks' mean values), roofs, floors with the ground, windows; 0
// when a group has nothing.
void CalcolaTrasmittanzeMedieSACE(Pratica &pratica, double &pareti, double &coperture, double &pavimenti,
                                  double &infissi);

// Mean U of the structures and windows used on the envelope (each structure once, each window
// per element), the floors with the ground rows; 0 when a group has nothing.
void ElencaStruttureOpacheSACE(Pratica &pratica, double &pareti, double &coperture, double &pavimenti,
                               double &infissi);
