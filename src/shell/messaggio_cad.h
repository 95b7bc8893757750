#pragma once
// The message the CAD program sends to every running main program after it has written a
// plan into the open project ("CALL_QCAD_TO_QVN"), over local sockets in place of a window
// message broadcast: each main program listens on a socket of its own in one shared folder,
// and the sender writes the message to every socket there. The message carries no data;
// every receiver answers "-999".

#include <QObject>
#include <QString>

class QLocalServer;

inline constexpr char MessaggioCAD[] = "CALL_QCAD_TO_QVN";

// The folder of the receivers' sockets (below the user's runtime folder).
QString CartellaMessaggiCAD();

class RicevitoreMessaggioCAD : public QObject {
    Q_OBJECT
public:
    explicit RicevitoreMessaggioCAD(QObject *parent = nullptr);
    ~RicevitoreMessaggioCAD() override;
    bool inAscolto() const;

signals:
    void ricevuto();  // once per message

private:
    QLocalServer *server_;
};

// Sends the message to every listening main program and waits for the answers; the number
// of programs that answered. Sockets left behind by programs that ended are removed.
int InviaMessaggioCAD();
