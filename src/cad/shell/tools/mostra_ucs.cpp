// Opens the drawing window on a small plan with the user coordinate system on, turned by 30
// degrees about a corner of the plan, and its axis icon; the window "Imposta UCS" beside it:
//   cad_shell_mostra_ucs [--schermata <picture.png>]
// With --schermata the screen is taken into the picture once the windows are drawn, and the
// program ends.

#include "cad/base/ini_file.h"
#include "cad/geometry/costruttori.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/dialogs/finestra_ucs.h"
#include "cad/shell/window/messaggi_qt.h"
#include "cad/shell/commands/zoom_estensione.h"
#include "cad/shell/tools/opzioni_strumento.h"

#include <QAction>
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

    // Angles in degrees, counter-clockwise from east; the system turned by 30 about (2, 1).
    QTemporaryDir programma;
    {
        cad::IniFile ini(programma.path() + QStringLiteral("/CAD.INI"));
        ini.writeInteger(QStringLiteral("UNITAMISURA"), QStringLiteral("FormatoAngoli"), 2);
        ini.writeFloat(QStringLiteral("UCS"), QStringLiteral("Rotazione"), 30);
        ini.writeFloat(QStringLiteral("UCS"), QStringLiteral("xOrigine"), 2);
        ini.writeFloat(QStringLiteral("UCS"), QStringLiteral("yOrigine"), 1);
        ini.save();
    }
    cad::CartelleCAD cartelle;
    cartelle.BinPath = programma.path() + QLatin1Char('/');
    cad::TFinPrincipale w(cartelle);
    w.setGeometry(0, 0, 1000, 760);
    w.show();
    QApplication::processEvents();
    cad::ContestoDisegno &ctx = w.Contesto();
    const auto linea = [&](double e1, double n1, double e2, double n2) {
        cad::CreaEntitaLinea(ctx, 0, -1, -1, e1, n1, 0, e2, n2, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
    };
    for (const auto &[e1, n1, e2, n2] : {std::tuple{0.0, 0.0, 30.0, 0.0}, {30.0, 0.0, 30.0, 20.0},
                                         {30.0, 20.0, 0.0, 20.0}, {0.0, 20.0, 0.0, 0.0}, {18.0, 0.0, 18.0, 20.0}})
        linea(e1, n1, e2, n2);
    cad::ZoomEstensioneTutto(ctx, false);
    w.RigeneraDisegno(true);
    // The switch of the view menu.
    for (QAction *a : w.findChildren<QAction *>())
        if (a->text() == QStringLiteral("Modalità &UCS"))
            a->trigger();
    w.Ucs->ComandoUcs();
    w.Ucs->FinUcs->move(1010, 60);
    if (schermata.isEmpty())
        return app.exec();
    QTimer::singleShot(1500, &w, [&] {
        QApplication::primaryScreen()->grabWindow(0).save(schermata);
        ctx.DisegnoModificato = false;
        app.quit();
    });
    return app.exec();
}
