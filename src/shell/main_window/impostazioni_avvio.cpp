/*
 * Loads the stored program settings into the process-wide ones, and when the product key is
 * missing warns and keeps just the common and editor paths.
 */
#include "shell/main_window/impostazioni_avvio.h"

#include "common/messages.h"
#include "platform/os/program_settings.h"

bool LeggiImpostazioniProgramma()
{
    os::ProgramSettings letti = os::readProgramSettings();
    if (!letti.productKeyFound) {
        MostraMessaggioErrore(QStringLiteral("Chiavi di registro mancanti!"));
        os::ProgramSettings vuoti;
        vuoti.CommonPath = letti.CommonPath;
        vuoti.EditorBinPath = letti.EditorBinPath;
        letti = vuoti;
    }
    os::setProgramSettings(letti);
    return letti.productKeyFound;
}
