#include "analysis/ui/finestre_analisi.h"

#include "analysis/exports/export_uni10200.h"
#include "analysis/ui/diagnosi_form.h"
#include "analysis/ui/interventi_migliorativi_form.h"
#include "analysis/ui/scheda_informativa_form.h"
#include "analysis/ui/selezione_interventi_form.h"
#include "analysis/ui/stampa_protocolli_form.h"
#include "analysis/ui/stampa_raccomandazioni_form.h"
#include "common/ui/scelta_file.h"
#include "platform/ui/hourglass.h"
#include "project/document/uscite_pratica.h"

void UsaFinestreAnalisi()
{
    UscitePratica &u = UsciteRegistrate();
    // the workbook is filled behind the hourglass
    if (auto xls = u.EseguiExportXLS)
        u.EseguiExportXLS = [xls](Pratica &pratica, QWidget *proprietario, int tipo, int tipoStampa) {
            ui::Hourglass clessidra;
            xls(pratica, proprietario, tipo, tipoStampa);
        };
    u.ApriSelezioneInterventiMigliorativi = [](const QString &nonSelezionabili, QWidget *proprietario) {
        return ApriSelezioneInterventiMigliorativi(nonSelezionabili, proprietario);
    };
    u.ApriInterventiMigliorativi = ApriInterventiMigliorativi;
    ImpostaSceltaFileUNI10200([](QWidget *finestra, const QString &cartella, const QString &proposto) {
        return ScegliFileDaSalvare(finestra, cartella, proposto, QStringLiteral("CALCOLI QVN (*.XML)"),
                                   QStringLiteral("XML"));
    });
    u.ApriStampaRaccomandazioni = [](Pratica &pratica, QWidget *proprietario, qint64 zona) {
        ApriStampaRaccomandazioni(pratica, proprietario, zona);
    };
    u.ApriSchedaInformativa = [](Pratica &pratica, QWidget *proprietario) { ApriSchedaInformativa(pratica, proprietario); };
    u.IncorporaDiagnosi = [](Pratica &pratica, QWidget *pagina, std::function<bool()> calcolo) {
        return IncorporaDiagnosi(pratica, pagina, std::move(calcolo));
    };
    u.ApriStampaProtocolloITACA = [](Pratica &pratica, QWidget *proprietario) {
        ApriStampaProtocolloITACA(pratica, proprietario);
    };
    u.ApriStampaProtocolloVEAITACA = [](Pratica &pratica, QWidget *proprietario) {
        ApriStampaProtocolloVEAITACA(pratica, proprietario);
    };
}
