/*
 * Works out which record a navigation button leads to and writes the group's caption, from record
 * indices alone.
 */
#include "cad/properties/cammino_vertici.h"

#include "cad/base/messaggi.h"

#include <algorithm>

namespace cad {

int CamminoVertici::Destinazione(MossaVertice mossa) const
{
    int d = Corrente;
    switch (mossa) {
    case MossaVertice::Primo: d = Testata + 1; break;
    case MossaVertice::Precedente: d = Corrente - 1; break;
    case MossaVertice::Successivo: d = Corrente + 1; break;
    case MossaVertice::Ultimo: d = Ultimo; break;
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires: head 10 and last 10 give 11.
    return std::clamp(d, Testata + 1, std::max(Testata + 1, Ultimo));
}

QString CamminoVertici::Didascalia(const QString &parola) const
{
    return AssegnaTesto(parola) + QLatin1Char(' ') + QString::number(Posizione()) + QLatin1Char('/') +
           QString::number(Numero());
}

}  // namespace cad
