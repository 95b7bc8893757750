#pragma once
// Transmittances of the layers on either side of one layer of a project structure (a pipe
// embedded in a floor or wall).

#include <QString>

// Structure `codice` of STRUTTUREV (kind 3) or STRUTTUREH (kind 5) of the work folder and
// its layer `chiaveStrato`: U before = 1/ΣR of the layers before it, U after = 1/ΣR of
// those after it, surfaces excluded; an out value whose sum is 0 is left as it was. False
// when the structure or the layer is missing, or neither side has resistance.
bool LeggiResistenzaStrutturaArchivio(double &uPrima, double &uDopo, int tipo, qint64 chiaveStrato,
                                      const QString &codice, const QString &cartellaLavoro);
