#include "analysis/ui/finestre_analisi.h"
#include "analysis/uscite_analisi.h"
#include "archives/envelope/ui/trova_form.h"
#include "certificates/regional/ui/finestre_regionali.h"
#include "certificates/regional/esporta_sace.h"
#include "certificates/documents/ui/uscite_documenti.h"
#include "certificates/regional/uscite_regionali.h"
#include "certificates/xml/esporta_xml_ape.h"
#include "common/calculation_progress.h"
#include "common/ui/estrai_immagini_pdf_form.h"
#include "common/ui/kit_binding.h"
#include "common/ui/progress_bar_form.h"
#include "common/ui/qt_message_sink.h"
#include "common/ui/scelta_file.h"
#include "documents/templates/ui/vel_editor_form.h"
#include "platform/ui/translations.h"
#include "shell/archivi_progetto.h"
#include "shell/disegno_importato_cad.h"
#include "shell/impostazioni_avvio.h"
#include "shell/info_sicee_form.h"
#include "shell/main_form.h"
#include "shell/progress_form.h"
#include "shell/servizi_calcolo.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quovara8"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quovara Certificazione Energetica"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    ui::installQtTranslations();
    // Qt's own widgets (file dialogs, date edits) write dates and numbers the Italian way,
    // whatever the machine's locale, as the program's own texts do.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    UsaMessaggiQt();
    UsaKitQt();
    UsaProgressBarQt();
    UsaServiziCalcolo();
    UsaScrittoriXMLAPE();
    UsaUsciteRegionali();
    UsaFinestreRegionali();
    UsaSICEEFinestra();
    ImpostaSceltaFileSACE([](QWidget *finestra, const QString &cartella, const QString &proposto) {
        return ScegliFileDaSalvare(finestra, cartella, proposto, QStringLiteral("Formato SACE (*.XML)"), QStringLiteral("XML"));
    });
    UsaUsciteDocumenti();
    UsaUsciteAnalisi();
    UsaFinestreAnalisi();
    UsaArchiviProgetto();
    UsaEditorDescrizioni();
    UsaImportatorePdf();
    UsaDisegniCad();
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
