#pragma once
// The main program's application object. An error that escapes the handler of an event (a
// database that refuses a write where no command looked for it: a full disk, a rule of the
// document's database) is shown to the user and the program goes on; it never ends the program.

#include <QApplication>

class ApplicazioneQuovara : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *destinatario, QEvent *evento) override;
};
