// Opens the drawing window with a small plan traced through the wall tracing window (external
// walls closed with "Chiudi muro", partitions, a door and windows), the tracing window beside it:
//   cad_shell_mostra_tracciamento [--vani] [--schermata <picture.png>]
// With --vani the rooms are then created ("Riconoscimento vani") and the first one picked in the
// rooms window, which shows beside the plan with the element inspector. With --schermata the
// screen is taken into the picture once the windows are drawn, and the program ends.

#include "cad/building/ui/finestra_tracciamento.h"
#include "cad/building/ui/finestra_vani.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/bindings/legame_elementi.h"
#include "cad/shell/bindings/legame_vani.h"
#include "cad/shell/window/messaggi_qt.h"
#include "cad/shell/window/vista_disegno.h"
#include "cad/shell/commands/zoom_estensione.h"
#include "cad/shell/tools/opzioni_strumento.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    cad::MessaggiQt messaggi;
    cad::UsaMessaggi legame(messaggi);
    const QStringList argomenti = app.arguments();
    const QString schermata = ValoreOpzione(argomenti, "--schermata");

    QTemporaryDir programma;
    cad::CartelleCAD cartelle;
    cartelle.BinPath = programma.path() + QLatin1Char('/');
    cad::TFinPrincipale w(cartelle);
    w.setGeometry(0, 0, 1080, 820);
    w.show();
    QApplication::processEvents();
    cad::ContestoDisegno &ctx = w.Contesto();
    ctx.Osnap.Modi = 0;
    ctx.Vista.ScalaVista = 0.02;
    ctx.Vista.MinimoEstVista = -2;
    ctx.Vista.MinimoNordVista = -2;
    const auto clic = [&](double e, double n) {
        emit w.Disegno->mousePremuto(int(ctx.Vista.EstASchermoX(e)), int(ctx.Vista.NordASchermoY(n)), 0);
    };
    const auto fine = [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w.Comando, &esc);
    };
    cad::TFinGestMuri &t = w.Elementi->Tracciamento();
    w.Elementi->PulsanteTracciamento(1);
    for (const auto &[e, n] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 7.0}, {0.0, 7.0}})
        clic(e, n);
    t.BtChiudiMuro->click();
    w.Elementi->PulsanteTracciamento(3);
    clic(6, 0);
    clic(6, 7);
    fine();
    w.Elementi->PulsanteTracciamento(3);
    clic(6, 3.5);
    clic(10, 3.5);
    fine();
    w.Elementi->PulsanteTracciamento(5);
    clic(6, 1.2);
    clic(6, 2.1);
    for (const auto &[e1, n1, e2, n2] : {std::tuple{2.0, 0.0, 3.5, 0.0}, {10.0, 1.0, 10.0, 2.4}, {7.5, 7.0, 9.0, 7.0}}) {
        w.Elementi->PulsanteTracciamento(6);
        clic(e1, n1);
        clic(e2, n2);
    }
    w.Elementi->PulsanteTracciamento(6);
    for (const auto &[e, n, nome] : {std::tuple{2.0, 3.0, "Soggiorno"}, {7.0, 5.0, "Camera"}, {7.5, 1.5, "Bagno"}})
        cad::CreaEntitaTesto(ctx, QString::fromUtf8(nome), 0, 0, e, n, 0, e, n + 0.4, 0, 0, 1, -1, 0, 0, QLatin1Char(' '), 0,
                             10, 0);
    cad::ZoomEstensioneTutto(ctx, false);
    w.RigeneraDisegno(true);
    t.move(1090, 60);
    t.raise();
    if (argomenti.contains(QStringLiteral("--vani"))) {
        w.Elementi->FineInputPolilinea();
        w.Vani->RiconoscimentoVani();
        cad::TFinGestVani &vani = w.Vani->FinestraVani();
        vani.SgVaniDblClick(0);
        w.setGeometry(0, 0, 1040, 820);
        vani.move(1050, 30);
        vani.Ispettore().move(1050, 380);
    }
    if (schermata.isEmpty())
        return app.exec();
    QTimer::singleShot(1500, &w, [&] {
        QApplication::primaryScreen()->grabWindow(0).save(schermata);
        ctx.DisegnoModificato = false;
        app.quit();
    });
    return app.exec();
}
