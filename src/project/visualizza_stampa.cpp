/*
 * Hands the file to its associated program and takes an empty failure reason as success; any other
 * reaches the user.
 */
#include "project/visualizza_stampa.h"

#include "common/messages.h"
#include "platform/os/shell_open.h"

bool VisualizzaStampa(const QString &file)
{
    const QString motivo = os::openFailureReason(os::openWithAssociatedProgram(file));
    if (!motivo.isEmpty())
        MostraMessaggioErrore(QStringLiteral("Impossibile visualizzare la stampa\r\n") + motivo);
    return motivo.isEmpty();
}
