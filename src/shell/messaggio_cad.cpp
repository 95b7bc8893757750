/*
 * Holds both ends of the CAD message: the receiver turns a broadcast into the ricevuto signal, and
 * the sender returns the result of its broadcast.
 */
#include "shell/messaggio_cad.h"

#include "platform/os/local_broadcast.h"

namespace {

// Receiver and sender share this value, the folder and the message name, so they have to change
// together.
const QByteArray kRisposta = QByteArrayLiteral("-999");

} // namespace

QString CartellaMessaggiCAD() { return os::localBroadcastFolder(QStringLiteral("Velmora/") + QLatin1String(MessaggioCAD)); }

RicevitoreMessaggioCAD::RicevitoreMessaggioCAD(QObject *parent)
    : QObject(parent), ascolto_(new os::LocalBroadcastListener(CartellaMessaggiCAD(), MessaggioCAD, kRisposta, this))
{
    connect(ascolto_, &os::LocalBroadcastListener::received, this, &RicevitoreMessaggioCAD::ricevuto);
}

bool RicevitoreMessaggioCAD::inAscolto() const { return ascolto_->listening(); }

int InviaMessaggioCAD() { return os::sendLocalBroadcast(CartellaMessaggiCAD(), MessaggioCAD, kRisposta); }
