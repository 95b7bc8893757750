// Shows a table of the envelope archives over the shared archives below a root:
//   archives_envelope_mostra_tabelle <archive root> materiali|solai|murature|combustibili|zone|requisiti:<n>
//                                    [--codice <item code>] [--schermata <picture.png>]
// --codice shows that item of the materials archive; with --schermata the window is drawn
// into the picture and the program ends.

#include "archives/envelope/ui/tabella_combustibili_form.h"
#include "archives/envelope/ui/tabella_materiali_form.h"
#include "archives/envelope/ui/tabella_requisiti_form.h"
#include "archives/envelope/ui/tabella_zone_climatiche_form.h"
#include "common/ui/qt_message_sink.h"
#include "platform/os/program_settings.h"
#include "platform/ui/db_tree_list.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <memory>

// Returns 2 when arguments are missing or the table name is unknown, 1 when the picture cannot be
// saved, and otherwise the result of the event loop.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    UsaMessaggiQt();
    const QStringList argomenti = app.arguments();
    if (argomenti.size() < 3)
        return 2;
    // The archive root is set before any dialog is built, so that no table is opened from the
    // previous path.
    os::ProgramSettings impostazioni = os::programSettings();
    impostazioni.SystemPath2015 = argomenti[1];
    os::setProgramSettings(impostazioni);
    // Gives the argument after an option, or an empty string if the option is absent or comes
    // last: a closing "--codice" with nothing behind it counts as not given.
    const auto valore = [&](const char *opzione) {
        const int i = int(argomenti.indexOf(QLatin1String(opzione)));
        return i >= 0 && i + 1 < argomenti.size() ? argomenti[i + 1] : QString();
    };
    const QString tabella = argomenti[2];
    const QString codice = valore("--codice");
    std::unique_ptr<QDialog> finestra;
    if (tabella == QLatin1String("combustibili")) {
        finestra = std::make_unique<TTabellaCombustibiliForm>();
    } else if (tabella == QLatin1String("zone")) {
        finestra = std::make_unique<TTabellaZoneClimaticheForm>();
    } else if (tabella.startsWith(QLatin1String("requisiti:"))) {
        auto requisiti = std::make_unique<TTabellaRequisitiAllCForm>();
        // The prefix "requisiti:" is 10 characters long, so "requisiti:3" gives 3. Text that is
        // not a number gives 0.
        requisiti->nTabella = qint16(tabella.mid(10).toInt());
        finestra = std::move(requisiti);
    } else {
        const QStringList tipi{QStringLiteral("materiali"), QStringLiteral("solai"), QStringLiteral("murature")};
        if (!tipi.contains(tabella))
            return 2;
        auto materiali = std::make_unique<TTabellaMaterialiForm>();
        // The position in the list plus one is the archive type: materiali 1, solai 2, murature 3.
        // Reordering the list would open the wrong archive.
        materiali->nTipoArchivio = int(tipi.indexOf(tabella)) + 1;
        finestra = std::move(materiali);
    }
    finestra->show();
    // The cast gives null for the other dialogs, so --codice has no effect on them.
    if (auto *m = qobject_cast<TTabellaMaterialiForm *>(finestra.get())) {
        m->cxDBTreeListMATERIALI->expandAll();
        if (!codice.isEmpty())
            m->DBISAMTableMATERIALI.locate(QStringLiteral("CODICE"), codice);
    }
    const QString schermata = valore("--schermata");
    if (schermata.isEmpty())
        return app.exec();
    // The delay lets the running event loop lay out and paint the window first. The captured
    // locals stay alive because main is still inside exec() when the timer fires.
    QTimer::singleShot(800, finestra.get(), [&] {
        const bool salvata = finestra->grab().save(schermata);
        app.exit(salvata ? 0 : 1);
    });
    return app.exec();
}
