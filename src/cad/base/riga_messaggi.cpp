/*
 * Keeps the message lines and runs the callback once for each line written or extended.
 */
#include "cad/base/riga_messaggi.h"

#include "cad/base/testi.h"

namespace cad {

void RigaMessaggi::ScriviMessaggio(const QString &testo)
{
    righe_.append(testo);
    notifica();
}

void RigaMessaggi::AccodaMessaggio(const QString &testo)
{
    if (righe_.isEmpty()) {
        // ScriviMessaggio already notifies, so the early return avoids a second repaint.
        ScriviMessaggio(testo);
        return;
    }
    righe_.back() = TogliSpazi(righe_.back()) + QLatin1Char(' ') + TogliSpazi(testo);
    notifica();
}

void RigaMessaggi::notifica()
{
    // Calling an empty std::function would throw.
    if (aggiornata)
        aggiornata();
}

}  // namespace cad
