/*
 * Names the socket folder after the message itself, then broadcasts there with the answer expected
 * from receivers.
 */
#include "project/document/messaggio_cad.h"

#include "platform/os/local_broadcast.h"

QString CartellaMessaggiCAD() { return os::localBroadcastFolder(QStringLiteral("Velmora/") + QLatin1String(MessaggioCAD)); }

int InviaMessaggioCAD()
{
    return os::sendLocalBroadcast(CartellaMessaggiCAD(), MessaggioCAD, QByteArray(RispostaMessaggioCAD));
}
