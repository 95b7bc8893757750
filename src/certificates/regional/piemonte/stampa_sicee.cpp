/*
 * Prints the QUADROSICEE record to a PDF and hands the file to the viewer. StampaQuadroSICEE makes
 * sure that the record is open, settles folder and file name, and lets the report system call back
 * into the sheet painter. Failures travel as report::Error up to EseguiStampaSICEE, which turns
 * them into a message.
 */
#include "certificates/regional/piemonte/stampa_sicee.h"

#include "certificates/regional/piemonte/contesto_sicee.h"
#include "certificates/regional/piemonte/fogli_stampa_sicee.h"
#include "common/messages.h"
#include "platform/os/program_settings.h"
#include "platform/report/report_system.h"
#include "project/document/nomi_uscita.h"
#include "project/document/visualizza_stampa.h"

#include <QDir>
#include <QFileInfo>

QString StampaQuadroSICEE(ContestoSICEE &contesto)
{
    if (!contesto.DBISAMTableQUADROSICEE.active())
        contesto.ApriRecord();
    const QString cartella = os::programSettings().StampePath;
    // An empty path is refused first, since the file name would otherwise begin at the root;
    // mkpath also succeeds when the folder already exists.
    if (cartella.isEmpty() || !QDir().mkpath(cartella))
        throw report::Error(QStringLiteral("Impossibile creare la cartella delle stampe ") + QDir::toNativeSeparators(cartella));
    const QString file = NomeDocumentoUnivoco(cartella + QStringLiteral("/Riepilogo Attestato Prestazione Energetica SICEE"),
                                              QStringLiteral("PDF"), true, false);
    FogliStampaSICEE fogli(contesto.DBISAMTableQUADROSICEE, contesto.ControllaNonResidenziale(),
                           os::programSettings().SystemPath2015 + QStringLiteral("/Stampe/logopiemonte.bmp"));
    report::ReportSystem sistema;
    sistema.orientation = report::Orientation::Portrait;
    sistema.margin = 15;
    sistema.title = QStringLiteral("Riepilogo Attestato Prestazione Energetica SICEE");
    // The three callbacks hold fogli by reference, so it has to live until execute returns.
    sistema.onNewPage = [&](report::Report &r) { fogli.ReportSystem1NewPage(r); };
    sistema.onPrintFooter = [&](report::Report &r) { fogli.ReportSystem1PrintFooter(r); };
    sistema.onPrint = [&](report::Report &r) { fogli.ReportSystem1Print(r); };
    // The file is complete when the run returns: nothing to wait for.
    sistema.execute(file);
    if (!QFileInfo::exists(file))
        throw report::Error(QStringLiteral("Il file della stampa non è stato creato: ") + QDir::toNativeSeparators(file));
    return file;
}

void EseguiStampaSICEE(ContestoSICEE &contesto)
{
    try {
        // The viewer is reached only with a file that exists; an exception of another type passes
        // through.
        VisualizzaStampa(StampaQuadroSICEE(contesto));
    } catch (const report::Error &e) {
        MostraMessaggioErrore(e.message());
    }
}
