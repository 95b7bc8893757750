#pragma once
// Envelope indicators of the legal checks and certificates: the mean periodic transmittance
// of the opaque envelope and the heat-transfer coefficient by transmission with its area.

#include <QString>

// W/m²K over the opaque elements of the zone's rooms (every opaque element for -1) that face
// outside with a periodic transmittance, north walls left out: each exposure group weighs its
// area against the others'. 0.14 when nothing counts. Orientations are compared without
// regard to case and blanks.
double CalcolaTrasmittanzaPeriodicaMediaZona(const QString &cartellaLavoro, qint64 idZona);

// W/K: Σ DISPERSIONE_PER_K of the project's elements, those towards an unheated space times its
// reduction factor; elements marked ESCLUDIDAVERIFICHE only when asked. The dispersing area (m²)
// of the elements with a loss, bridges left out, is added to `superficie`.
double CalcolaCoefficienteHT(const QString &cartellaLavoro, bool includiEsclusi, double &superficie);
