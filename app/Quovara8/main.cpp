#include "archives/envelope/ui/trova_form.h"
#include "common/calculation_progress.h"
#include "common/ui/kit_binding.h"
#include "common/ui/progress_bar_form.h"
#include "common/ui/qt_message_sink.h"
#include "platform/ui/translations.h"
#include "platform/ui/wheel_guard.h"
#include "shell/main_window/applicazione.h"
#include "shell/main_window/impostazioni_avvio.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/progress_form.h"
#include "shell/main_window/servizi_programma.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    ApplicazioneQuovara app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quovara8"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quovara Certificazione Energetica"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    ui::installQtTranslations();
    ui::installWheelGuard();
    // Qt's own widgets (file dialogs, date edits) write dates and numbers the Italian way,
    // whatever the machine's locale, as the program's own texts do.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    UsaMessaggiQt();
    UsaKitQt();
    UsaProgressBarQt();
    UsaServiziProgramma();
    LeggiImpostazioniProgramma();
    TMainForm finestra(QApplication::arguments().mid(1));
    TProgressForm avanzamento(&finestra);
    TTrovaForm trova;  // the search dialog of every archive, for the whole run
    setProgressForm(&avanzamento);
    CreaProgressBar();
    finestra.show();
    const int esito = app.exec();
    setProgressForm(nullptr);
    return esito;
}
