#include "common/ui/qt_message_sink.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quovara8"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    UsaMessaggiQt();
    QMainWindow finestra;
    finestra.setWindowTitle(QStringLiteral("Quovara8"));
    finestra.resize(1024, 720);
    finestra.show();
    return app.exec();
}
