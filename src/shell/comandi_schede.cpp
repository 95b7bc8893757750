/*
 * Runs the print and composition commands of the data sheets. Each command first saves pending
 * edits, then checks the open page if it depends on one, then asks PraticaPronta, and only then
 * starts the work, with exceptions turned into an error box. That order keeps an unsupported page
 * from starting a calculation and lets the calculation see the last values typed.
 * CollegaComandiSchede ties the commands to the window's actions.
 */
#include "shell/comandi_schede.h"

#include "calc/engine/finestra_progetto.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "documents/datasheets/schede_pennalo_form.h"
#include "documents/datasheets/stampa_scheda_form.h"
#include "platform/ui/field_link.h"
#include "shell/agganci_tempo_reale.h"
#include "shell/comando_calcolo.h"
#include "shell/controlli_documentazione.h"
#include "shell/pratica_form.h"

#include <QAction>

#include <exception>
#include <functional>

namespace {

// The hooks of the project window that the complete document detaches while it runs.
class FinestraSchede final : public FinestraProgetto {
public:
    explicit FinestraSchede(TPraticaForm &f) : f_(f) {}
    // The leading :: reaches the free function, which the member of the same name would otherwise
    // hide.
    void AgganciaEventiZona(bool aggancia) override { ::AgganciaEventiZona(f_, aggancia); }

private:
    TPraticaForm &f_;
};

void SchedaNonDisponibile()
{
    MostraMessaggio(QStringLiteral("Funzione non ancora disponibile in questa versione del programma"));
}

// What a print or composition leaves to report goes to the user as it stands.
void EseguiRiportandoErrori(const std::function<void()> &comando)
{
    try {
        comando();
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
}

void PostaAlberoEdElementi(TPraticaForm &f)
{
    // The focused field goes first, so that a value still being typed is in its record before the
    // record is posted.
    ui::commitFocusedControl();
    PostaSeInModifica(f.pratica.DBISAMTableEDIFICIO);
    PostaSeInModifica(f.pratica.DBISAMTableELEMENTI);
}

// The plant of the tree's row: the row itself, or a generator's plant; 0 when neither.
qint64 ImpiantoDellaRiga(TPraticaForm &f)
{
    db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
    if (!albero.active() || albero.isEmpty())
        return 0;
    // A row of TIPO 10 with IDUNICO 7 gives 7, and so does a row of TIPO 11 whose PADRE is 7.
    switch (albero.field(QStringLiteral("TIPO")).asInteger()) {
    case 10: return albero.field(QStringLiteral("IDUNICO")).asInteger();
    case 11: return albero.field(QStringLiteral("PADRE")).asInteger();
    default: return 0;
    }
}

// The tax-limit refusal and the calculation when needed; with `errori`, the blocking-error stop.
bool PraticaPronta(TPraticaForm &f, bool errori)
{
    // A refusal skips the calculation, and blocking errors are looked at only after it.
    if (RifiutaInModalitaDetrazioni(f) || !CalcoloSeNecessario(f))
        return false;
    return !errori || !FermaSuErroriBloccanti(f);
}

} // namespace

void ComandoStampaScheda(TPraticaForm &f)
{
    PostaAlberoEdElementi(f);
    const QString pagina = f.PaginaAttiva();
    if (pagina != QLatin1String("TabSheetEDIFICIO") && pagina != QLatin1String("TabSheetIMPIANTO")) {
        SchedaNonDisponibile();
        return;
    }
    // Blocking errors do not stop this print, unlike the two compositions.
    if (!PraticaPronta(f, false))
        return;
    db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
    const qint64 chiave = albero.active() && !albero.isEmpty() ? albero.field(QStringLiteral("IDUNICO")).asInteger() : 1;
    EseguiRiportandoErrori([&] { ApriStampaScheda(SchedaSistemaEdificioImpianto, chiave, &f.pratica, false, true, true); });
}

void ComandoComponiScheda(TPraticaForm &f)
{
    PostaAlberoEdElementi(f);
    if (f.PaginaAttiva() != QLatin1String("TabSheetIMPIANTO")) {
        SchedaNonDisponibile();
        return;
    }
    if (!PraticaPronta(f, true))
        return;
    FinestraSchede finestra(f);
    EseguiRiportandoErrori([&] {
        // A row that is neither a plant nor a generator passes 0 and does not stop the command.
        ComponiSchedeElemento(0, ComposizioneSistemaEdificioImpianto, ImpiantoDellaRiga(f), &f.pratica, &finestra);
    });
}

// Works from any page and ignores the tree's row, hence no page check and 0 as the plant.
void ComandoComponiVerificheComplete(TPraticaForm &f)
{
    PostaAlberoEdElementi(f);
    if (!PraticaPronta(f, true))
        return;
    FinestraSchede finestra(f);
    EseguiRiportandoErrori([&] { ComponiSchedeElemento(0, ComposizioneVerificheComplete, 0, &f.pratica, &finestra); });
}

void CollegaComandiSchede(TPraticaForm &f)
{
    const std::pair<const char *, void (*)(TPraticaForm &)> comandi[] = {
        {"ActionStampaSchedaElemento", ComandoStampaScheda},
        {"ActionComponiElemento", ComandoComponiScheda},
        {"ActionComponiVerificheComplete", ComandoComponiVerificheComplete},
    };
    for (const auto &[nome, comando] : comandi) {
        QAction *a = f.Azione(QLatin1String(nome));
        if (!a)
            continue;
        // Drops every earlier receiver of triggered, so one click runs one command even if this
        // function is called again.
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        const auto c = comando;
        QObject::connect(a, &QAction::triggered, &f, [&f, c] { c(f); });
    }
}
