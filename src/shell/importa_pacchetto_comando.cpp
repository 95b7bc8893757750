/*
 * Lets the user pick an archive package, imports it into the shared archives folder under a wait
 * cursor, and reports the outcome in a single message at the end.
 */
#include "shell/importa_pacchetto_comando.h"

#include "common/messages.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/ui/hourglass.h"
#include "platform/zip/zip_error.h"
#include "upgrades/importa_pacchetto.h"

#include <QFileDialog>
#include <optional>

void ImportaPacchettoScelto(QWidget *parent)
{
    const os::ProgramSettings &s = os::programSettings();
    const QString file = QFileDialog::getOpenFileName(
        parent, QStringLiteral("Importa archivi di sistema"), s.TempPath, QStringLiteral("Archivi di Quovara Certificazione Energetica (*.QVK *.qvk)"));
    // An empty name means the user cancelled the file dialog.
    if (file.isEmpty())
        return;
    // The text outlives the inner block, so the hourglass is already gone when either message box
    // opens.
    QString errore;
    {
        ui::Hourglass clessidra;
        try {
            ImportaPacchettoArchivi(file, os::sharedArchivesFolder());
        } catch (const db::Error &e) {
            errore = e.message();
        } catch (const zipfile::Error &e) {
            errore = e.message();
        }
    }
    if (errore.isEmpty())
        MostraMessaggio(QStringLiteral("Operazione completata"));
    else
        MostraMessaggioErrore(errore);
}
