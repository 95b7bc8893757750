// The printed generator sheets of a plant: for each generator a page with its description, the
// grey box of its characteristics and the table of its monthly figures.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "documents/datasheets/project_elements/generatore_scheda.h"
#include "documents/datasheets/project_elements/righe_mensili.h"
#include "platform/db/restore_on_exit.h"
#include "project/document/pratica.h"

#include <stdexcept>

// Prints nothing when the plant has no generators. The project check comes before any table is
// touched, so a failure leaves filter and range as they were.
void TStampaSchedaForm::CaratteristicheGeneratorePrint(report::Report &report, qint64 impianto)
{
    if (!fPraticaForm)
        throw std::runtime_error("La scheda del generatore richiede una pratica aperta");
    db::Table &generatori = DBISAMTableGENERATORE;
    db::Table &mensili = DBISAMTableVERIFICHEMENSILI;
    generatori.setFilter(QStringLiteral("IDIMPIANTO=%1").arg(impianto));
    generatori.setFiltered(true);
    // Takes the filter off on normal return and when a print step throws, so later users of this
    // shared table see its rows again.
    struct Sfiltra {
        db::Table &t;
        ~Sfiltra() { db::restoreOnExit([&] { t.setFiltered(false); }); }
    } sfiltra{generatori};
    const double l = report.marginLeft(), t = report.marginTop();
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        report.newPage();  // its header shows the generator's kind
        AggiungiCapitolo();
        const ContenutoGeneratore c = ContenutoSchedaGeneratore(generatori, fPraticaForm->DBISAMTableDATI, Supporto::Stampa);
        report.setFontSize(8);
        report.gotoXY(l, t + 17);
        StampaRigaDescrizione(report, QStringLiteral("DESCRIZIONE:"), c.descrizione, 1.0 / 8);
        const double base = StampaRiquadroDati(report, c.righe, t + 22, 0.7);
        report.setFontSize(8);
        report.setYPos(base + 6);

        // The monthly rows of a generator are keyed by its IDUNICO times -10: generator 7 is
        // looked up as -70. Equal lower and upper bounds keep just the rows of that key.
        const qint64 nodo = -10 * generatori.field(QStringLiteral("IDUNICO")).asInteger();
        mensili.setRange({nodo}, {nodo});
        // Lives for one pass of the loop, so the range is cancelled and the index put back before
        // the next generator sets its own. It must outlast the table printed below, whose
        // bookmarks belong to this range.
        struct Intervallo {
            db::Table &t;
            ~Intervallo()
            {
                db::restoreOnExit([&] {
                    t.cancelRange();
                    t.setIndexName(QStringLiteral("IndiceIndex"));
                });
            }
        } intervallo{mensili};
        StampaTabellaMensile(report, mensili, RigheMensiliTranne(mensili, {-20, -21}),
                             QStringLiteral("FABBISOGNO PER RISCALDAMENTO ED A.C.S."), true);
    }
}
