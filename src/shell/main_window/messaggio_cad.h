#pragma once
// The main program's listener of the CAD program's message (project/messaggio_cad.h).

#include "project/document/messaggio_cad.h"

#include <QObject>

namespace os {
class LocalBroadcastListener;
}

class RicevitoreMessaggioCAD : public QObject {
    Q_OBJECT
public:
    explicit RicevitoreMessaggioCAD(QObject *parent = nullptr);
    bool inAscolto() const;

signals:
    void ricevuto();  // once per message

private:
    os::LocalBroadcastListener *ascolto_;
};
