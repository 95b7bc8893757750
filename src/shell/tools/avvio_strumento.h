#pragma once
// The start of the tools that show the main program's windows for a look: its names, Qt's
// Italian texts and number format, its message, kit and progress services and the
// installation's settings (tools/run.sh writes them for a build).

#include "common/ui/kit_binding.h"
#include "common/ui/progress_bar_form.h"
#include "common/ui/qt_message_sink.h"
#include "platform/ui/translations.h"
#include "platform/ui/wheel_guard.h"
#include "shell/main_window/impostazioni_avvio.h"
#include "shell/commands/servizi_calcolo.h"

#include <QApplication>
#include <QLocale>

inline void AvviaStrumentoFinestre()
{
    QApplication::setApplicationName(QStringLiteral("Quovara8"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    ui::installQtTranslations();
    ui::installWheelGuard();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    UsaMessaggiQt();
    UsaKitQt();
    UsaProgressBarQt();
    UsaServiziCalcolo();
    LeggiImpostazioniProgramma();
}
