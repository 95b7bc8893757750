// Opens the drawing window with the user tool bars of the shipped TOOLSBAR.INI (the floating one
// shown) and the preferences window "Preferenze" on the page asked for:
//   cad_shell_mostra_preferenze <folder of TOOLSBAR.INI> [--pagina n] [--schermata <picture.png>]
// With --schermata the screen is taken into the picture once the windows are drawn, and the
// program ends.

#include "cad/properties/ui/finestra_preferenze.h"
#include "cad/shell/window/barre_utente.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/window/messaggi_qt.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    cad::MessaggiQt messaggi;
    cad::UsaMessaggi legame(messaggi);
    const QStringList argomenti = app.arguments();
    const auto opzione = [&argomenti](const char *nome) {
        const int i = int(argomenti.indexOf(QLatin1String(nome)));
        return i >= 0 && i + 1 < argomenti.size() ? argomenti[i + 1] : QString();
    };
    const QString schermata = opzione("--schermata");
    QTemporaryDir programma;
    cad::CartelleCAD cartelle;
    cartelle.BinPath = programma.path() + QLatin1Char('/');
    if (argomenti.size() > 1 && !argomenti[1].startsWith(QLatin1String("--"))) {
        cartelle.TipiPath = cartelle.SupportPath = argomenti[1] + QLatin1Char('/');
        QFile::copy(argomenti[1] + QStringLiteral("/TOOLSBAR.INI"), cartelle.BinPath + QStringLiteral("TOOLSBAR.INI"));
    }
    cad::TFinPrincipale w(cartelle);
    w.setGeometry(0, 0, 900, 700);
    w.show();
    QApplication::processEvents();
    cad::TFinPreferenze f(w.Contesto(), &w);
    f.FormShow();
    f.Pagine->setCurrentIndex(opzione("--pagina").toInt());
    f.move(120, 160);
    f.show();
    if (schermata.isEmpty())
        return app.exec();
    QTimer::singleShot(1500, &w, [&] {
        QApplication::primaryScreen()->grabWindow(0).save(schermata);
        w.Contesto().DisegnoModificato = false;
        app.quit();
    });
    return app.exec();
}
