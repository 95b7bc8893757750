// Opens the drawing window and the background window "Sfondo" on a drawing file, its preview
// fitted and the last layer unchecked:
//   cad_shell_mostra_sfondo <drawing.dxf> [--schermata <picture.png>]
// With --schermata the screen is taken into the picture once the windows are drawn, and the
// program ends.

#include "cad/properties/ui/modale.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/dialogs/finestra_sfondo.h"
#include "cad/shell/bindings/legame_sfondo.h"
#include "cad/shell/window/messaggi_qt.h"
#include "cad/shell/tools/opzioni_strumento.h"

#include <QApplication>
#include <QListWidget>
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
    const QString disegno = argomenti.size() > 1 && !argomenti[1].startsWith(QStringLiteral("--")) ? argomenti[1] : QString();

    QTemporaryDir programma;
    cad::CartelleCAD cartelle;
    cartelle.BinPath = programma.path() + QLatin1Char('/');
    cad::TFinPrincipale w(cartelle);
    w.setGeometry(0, 0, 700, 600);
    w.show();
    QApplication::processEvents();
    // The window is shown without its own loop, so that the picture can be taken while it is open.
    cad::EseguiFinestraProva = [&](QDialog &d) {
        auto *s = dynamic_cast<cad::TFinSfondo *>(&d);
        d.move(150, 60);
        d.show();
        QApplication::processEvents();
        if (s) {
            if (s->CBListaLayer->count() > 1)
                s->CBListaLayer->item(s->CBListaLayer->count() - 1)->setCheckState(Qt::Unchecked);
            s->ZoomEstensioneAnteprima();
        }
        if (!schermata.isEmpty())
            QTimer::singleShot(1500, &d, [&] {
                QApplication::primaryScreen()->grabWindow(0).save(schermata);
                d.done(cad::kModaleAnnulla);
            });
        while (d.isVisible())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return d.result();
    };
    w.Sfondo->AnteprimaSfondo(disegno);
    cad::EseguiFinestraProva = nullptr;
    w.Contesto().DisegnoModificato = false;
    return 0;
}
