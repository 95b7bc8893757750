// Opens the drawing window on a small plan and the print window "Stampa" beside it:
//   cad_shell_mostra_stampa [--schermata <picture.png>]
// With --schermata the screen is taken into the picture once the windows are drawn, and the
// program ends.

#include "cad/geometry/costruttori.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/printing/finestra_stampa.h"
#include "cad/shell/window/messaggi_qt.h"
#include "cad/shell/commands/zoom_estensione.h"
#include "cad/shell/tools/opzioni_strumento.h"

#include <QApplication>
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
    w.setGeometry(0, 0, 900, 700);
    w.show();
    QApplication::processEvents();
    cad::ContestoDisegno &ctx = w.Contesto();
    for (const auto &[e1, n1, e2, n2] : {std::tuple{0.0, 0.0, 10.0, 0.0}, {10.0, 0.0, 10.0, 6.0},
                                         {10.0, 6.0, 0.0, 6.0}, {0.0, 6.0, 0.0, 0.0}})
        cad::CreaEntitaLinea(ctx, 0, -1, -1, e1, n1, 0, e2, n2, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
    cad::ZoomEstensioneTutto(ctx, false);
    w.RigeneraDisegno(true);
    w.EseguiComando(cad::kCodiceStampaDisegno);
    if (w.Stampa->FinStampa)
        w.Stampa->FinStampa->move(910, 20);
    if (schermata.isEmpty())
        return app.exec();
    QTimer::singleShot(1500, &w, [&] {
        QApplication::primaryScreen()->grabWindow(0).save(schermata);
        ctx.DisegnoModificato = false;
        app.quit();
    });
    return app.exec();
}
