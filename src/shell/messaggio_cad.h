#pragma once
// The message the CAD program sends to every running main program after it has written a
// plan into the open project ("CALL_QCAD_TO_QVN"), as a local broadcast in place of a window
// message broadcast. The message carries no data; every receiver answers "-999".

#include <QObject>
#include <QString>

namespace os {
class LocalBroadcastListener;
}

inline constexpr char MessaggioCAD[] = "CALL_QCAD_TO_QVN";

// The folder of the receivers' sockets (below the user's runtime folder).
QString CartellaMessaggiCAD();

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

// Sends the message to every listening main program and waits for the answers; the number
// of programs that answered. Sockets left behind by programs that ended are removed.
int InviaMessaggioCAD();
