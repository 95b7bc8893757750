// Opens a project document in the main window, follows one link of its navigation bar and
// draws the window into a picture, for a look at a page as a certifier sees it:
//   shell_mostra_pagina <document .QVN> "<link>" <picture.png> [<width> <height>]
// The settings are the installation's (tools/run.sh writes them for a build); nothing is saved.

#include "common/calculation_progress.h"
#include "shell/main_window/main_form.h"
#include "shell/project_window/pratica_form.h"
#include "shell/main_window/progress_form.h"
#include "shell/tools/avvio_strumento.h"

#include <QTimer>
#include <QToolButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() < 4)
        return 2;
    AvviaStrumentoFinestre();
    TMainForm finestra({argomenti[1]});
    TProgressForm avanzamento(&finestra);
    setProgressForm(&avanzamento);
    CreaProgressBar();
    if (argomenti.size() >= 6)
        finestra.resize(argomenti[4].toInt(), argomenti[5].toInt());
    finestra.show();
    int esito = 1;
    // the document opens from the start-up timer; the link follows when it is there
    QTimer::singleShot(1500, &finestra, [&] {
        TPraticaForm *pratica = finestra.FinestraAttiva();
        QToolButton *collegamento = pratica ? pratica->CollegamentoNavigazione(argomenti[2]) : nullptr;
        if (!collegamento) {
            app.quit();
            return;
        }
        collegamento->click();
        QTimer::singleShot(800, &finestra, [&, pratica] {
            esito = finestra.grab().save(argomenti[3]) ? 0 : 1;
            pratica->pratica.lPraticaModificata = false;  // a look changes nothing to keep
            app.quit();
        });
    });
    app.exec();
    setProgressForm(nullptr);
    return esito;
}
