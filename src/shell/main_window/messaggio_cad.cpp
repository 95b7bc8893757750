/*
 * Listens for the CAD message through a broadcast listener, kept as a child object, and passes
 * each reception on as the ricevuto signal.
 */
#include "shell/main_window/messaggio_cad.h"

#include "platform/os/local_broadcast.h"

RicevitoreMessaggioCAD::RicevitoreMessaggioCAD(QObject *parent)
    : QObject(parent),
      ascolto_(new os::LocalBroadcastListener(CartellaMessaggiCAD(), MessaggioCAD, QByteArray(RispostaMessaggioCAD), this))
{
    connect(ascolto_, &os::LocalBroadcastListener::received, this, &RicevitoreMessaggioCAD::ricevuto);
}

bool RicevitoreMessaggioCAD::inAscolto() const { return ascolto_->listening(); }
