#include "cad/base/messaggi.h"
#include "cad/base/registro_cad.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/window/messaggi_qt.h"
#include "platform/os/local_broadcast.h"
#include "platform/os/single_instance.h"
#include "platform/ui/translations.h"
#include "platform/ui/wheel_guard.h"

#include <QApplication>
#include <QFileDialog>
#include <QLocale>
#include <QScreen>

namespace {

constexpr char kNomeIstanza[] = "Vuve_VAD_ORE";

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuovaraCAD"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    ui::installQtTranslations();
    ui::installWheelGuard();
    // Numbers are read and written with "." whatever the machine's locale.
    QLocale::setDefault(QLocale::c());
    const QStringList parametri = QApplication::arguments().mid(1);

    // One copy per user: a later start hands its command line to the running one and ends.
    os::SingleInstance istanza(os::localBroadcastFolder(QStringLiteral("Quovara")), QLatin1String(kNomeIstanza));
    if (!istanza.primary()) {
        istanza.handOver(parametri);
        return 0;
    }

    cad::MessaggiQt messaggi;
    cad::UsaMessaggi legame(messaggi);
    cad::CartelleCAD cartelle;
    cad::LeggiRegistroCAD(cartelle);

    cad::TFinPrincipale finestra(cartelle, parametri);
    messaggi.impostaProprietario(&finestra);
    finestra.ScegliFileApri = [&finestra](const QString &titolo, const QString &filtro, const QString &nome) {
        return QFileDialog::getOpenFileName(&finestra, titolo, nome, filtro);
    };
    finestra.ScegliFileSalva = [&finestra](const QString &titolo, const QString &filtro, const QString &nome) {
        return QFileDialog::getSaveFileName(&finestra, titolo, nome, filtro);
    };
    QObject::connect(&istanza, &os::SingleInstance::argumentsReceived, &finestra, &cad::TFinPrincipale::RicevutiParametri);
    // Without a window manager a maximised window keeps its own size: it takes the screen first.
    if (const QScreen *schermo = QGuiApplication::primaryScreen())
        finestra.setGeometry(schermo->availableGeometry());
    finestra.showMaximized();
    return app.exec();
}
