/*
 * Hands the program's optional services to the modules that use them, by calling the registration
 * routine of each area in turn. The calculation services come first and the CAD drawings last. One
 * service is put together here, the choice of the SACE file.
 */
#include "shell/main_window/servizi_programma.h"

#include "analysis/ui/finestre_analisi.h"
#include "analysis/common/uscite_analisi.h"
#include "certificates/documents/ui/uscite_documenti.h"
#include "certificates/regional/emilia_romagna/esporta_sace.h"
#include "certificates/regional/ui/finestre_regionali.h"
#include "certificates/regional/common/uscite_regionali.h"
#include "certificates/xml/certificate/esporta_xml_ape.h"
#include "common/ui/estrai_immagini_pdf_form.h"
#include "common/ui/scelta_file.h"
#include "documents/templates/ui/vel_editor_form.h"
#include "shell/dialogs/archivi_progetto.h"
#include "shell/main_window/disegno_importato_cad.h"
#include "shell/dialogs/info_sicee_form.h"
#include "documents/datasheets/common/schede_archivi.h"
#include "shell/commands/servizi_calcolo.h"

void UsaServiziProgramma()
{
    UsaServiziCalcolo();
    UsaScrittoriXMLAPE();
    UsaUsciteRegionali();
    UsaFinestreRegionali();
    UsaSICEEFinestra();
    // The function captures nothing, so it can be kept and called long after this routine has
    // returned. The caller gives the window, the folder and the proposed name; the filter and the
    // XML extension are fixed here.
    ImpostaSceltaFileSACE([](QWidget *finestra, const QString &cartella, const QString &proposto) {
        return ScegliFileDaSalvare(finestra, cartella, proposto, QStringLiteral("Formato SACE (*.XML)"), QStringLiteral("XML"));
    });
    UsaUsciteDocumenti();
    UsaUsciteAnalisi();
    UsaFinestreAnalisi();
    UsaArchiviProgetto();
    UsaSchedeArchivi();
    UsaEditorDescrizioni();
    UsaImportatorePdf();
    UsaDisegniCad();
}
