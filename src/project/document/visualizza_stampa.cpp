/*
 * Opens a produced file through the desktop and, when that fails, shows an error box that ends
 * with either the missing-viewer text or the general reason for the result.
 */
#include "project/document/visualizza_stampa.h"

#include "common/messages.h"
#include "platform/os/shell_open.h"

#include <QDir>
#include <QFileInfo>

QString TestoNessunVisualizzatore(const QString &file)
{
    const QString tipo = QFileInfo(file).suffix().toUpper();
    // Both values go in with one arg call, so a "%1" within the path stays as written. "a.pdf"
    // gives PDF; a name without a suffix gives "di questo tipo".
    return QStringLiteral("Su questo computer non è installato alcun programma per visualizzare i file %1. Il file è "
                          "stato scritto in:\r\n%2")
        .arg(tipo.isEmpty() ? QStringLiteral("di questo tipo") : tipo, QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
}

bool VisualizzaStampa(const QString &file)
{
    const os::OpenResult esito = os::openWithAssociatedProgram(file);
    if (esito == os::OpenResult::Opened)
        return true;
    // Without a viewer the file is still there: the user is told where, to open it otherwise.
    const QString motivo = esito == os::OpenResult::NoAssociation ? TestoNessunVisualizzatore(file) : os::openFailureReason(esito);
    MostraMessaggioErrore(QStringLiteral("Impossibile visualizzare la stampa\r\n") + motivo);
    return false;
}
