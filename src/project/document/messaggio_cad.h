#pragma once
// The message the CAD program sends to every running main program after it has written a
// plan into the open project ("CALL_QCAD_TO_QVN"), as a local broadcast in place of a window
// message broadcast. The message carries no data; every receiver answers "-999". Both
// programs use it: the CAD program sends, the main program listens.

#include <QByteArray>
#include <QString>

inline constexpr char MessaggioCAD[] = "CALL_QCAD_TO_QVN";
inline constexpr char RispostaMessaggioCAD[] = "-999";

// The folder of the receivers' sockets (below the user's runtime folder).
QString CartellaMessaggiCAD();

// Sends the message to every listening main program and waits for the answers; the number
// of programs that answered. Sockets left behind by programs that ended are removed.
int InviaMessaggioCAD();
