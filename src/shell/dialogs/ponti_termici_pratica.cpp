/*
 * Opens the thermal-bridge wizard or archive over the project window and brings the window's
 * tables back into step afterwards. Both entry points post a pending edit of the elements before
 * the dialog opens, then refresh the cursors and run the window's after-scroll handler. An empty
 * answer string from the dialog means that nothing was chosen.
 */
#include "shell/dialogs/ponti_termici_pratica.h"

#include "archives/envelope/ui/tabella_ponti_termici_form.h"
#include "archives/envelope/ui/wizard_pt_form.h"
#include "common/table_routines.h"
#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/dialogs/parametri_ponte_termico.h"
#include "shell/project_window/pratica_form.h"

namespace {

// The callback keeps the window by reference, so it must not outlive it; here it is used during a
// wizard call that has the window as its parent.
std::function<void(db::Table &, const QString &)> VariabiliDaComponente(TPraticaForm &finestra)
{
    return [&finestra](db::Table &riga, const QString &variabile) {
        AggiornaParametriPonteTermicoVariabile(finestra, riga, variabile);
    };
}

} // namespace

bool NuovoPonteTermico(TPraticaForm &finestra, bool daTabella, bool archivioPersonale)
{
    Pratica &pratica = finestra.pratica;
    PostaSeInModifica(pratica.DBISAMTableELEMENTI);
    QString risposta;
    if (!daTabella)
        risposta = ApriWizardPT(&pratica, nullptr, false, VariabiliDaComponente(finestra), &finestra);
    else  // the personal archive, or one custom bridge of the project
        risposta = ApriTabellaPontiTermici(&pratica, true, archivioPersonale, false, nullptr, true, &finestra);
    pratica.DBISAMTableELEMENTI.refresh();
    pratica.DBISAMTablePONTITERMICI.refresh();
    // The refreshes above run even without an answer; the cursor is moved just when there is one.
    if (risposta.isEmpty())
        return false;
    pratica.DBISAMTableELEMENTI.last();
    finestra.DBISAMTableELEMENTIAfterScroll();
    return true;
}

bool DettaglioPonteTermico(TPraticaForm &finestra)
{
    Pratica &pratica = finestra.pratica;
    db::Table &elementi = pratica.DBISAMTableELEMENTI;
    if (!elementi.active() || elementi.isEmpty() || elementi.field(QStringLiteral("TIPO")).asInteger() != 6)
        return false;
    PostaSeInModifica(elementi);
    // The key is read before the dialog opens, because the refresh below need not leave the cursor
    // on the same row.
    const qint64 chiave = elementi.field(QStringLiteral("IDUNICO")).asInteger();
    QString risposta;
    if (elementi.field(QStringLiteral("PTPERSONALE")).asBool())
        risposta = ApriTabellaPontiTermici(&pratica, false, false, false, nullptr, true, &finestra);
    else
        risposta = ApriWizardPT(&pratica, nullptr, true, VariabiliDaComponente(finestra), &finestra);
    elementi.refresh();
    elementi.locate(QStringLiteral("IDUNICO"), chiave);
    finestra.DBISAMTableELEMENTIAfterScroll();
    // Cancelling skips the recalculation but still returns true: the result says that the row was
    // a bridge, not that it changed.
    if (!risposta.isEmpty())
        RicalcoloSeTempoReale(finestra);
    return true;
}
