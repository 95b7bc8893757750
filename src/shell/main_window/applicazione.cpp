/*
 * Wraps Qt's event delivery so that a database error or other standard exception becomes a message
 * and the event is reported as not handled.
 */
#include "shell/main_window/applicazione.h"

#include "common/messages.h"
#include "platform/db/error.h"
#include "project/document/modifiche_pratica.h"

bool ApplicazioneQuovara::notify(QObject *destinatario, QEvent *evento)
{
    try {
        return QApplication::notify(destinatario, evento);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(MessaggioErrorePratica(e));
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
    return false;
}
