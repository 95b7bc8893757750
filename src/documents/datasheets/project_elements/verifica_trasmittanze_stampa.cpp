// The printed transmittance-limit check sheet: each table under its title box, the rows ruled,
// a table that reaches the page's end closed and continued on the next without its header.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "documents/datasheets/project_elements/verifica_trasmittanze_scheda.h"

#include <stdexcept>

namespace {

constexpr int kTabSalvate = 1;

// One centred cell across the width with the rules given, in the font size given.
void RigaRiquadro(report::Report &report, double larghezza, unsigned bordi, double corpo, const QString &testo)
{
    report.clearTabs();
    report.setTab({report.marginLeft(), report::Justify::Center, larghezza, 0, bordi, 0});
    report.setFontSize(corpo);
    report.printTab(testo);
    report.newLine();
}

// A thin line of the first n tabs with their top rules only: the table's closing rule.
void RigaChiusura(report::Report &report, int n)
{
    report.saveTabs(kTabSalvate);
    for (int i = 1; i <= n; ++i) {
        report::Tab &tab = report.tab(i);
        tab.lines = report::LineTop;
        report.printTab(QString());
    }
    report.newLine();
    report.restoreTabs(kTabSalvate);
}

} // namespace

void TStampaSchedaForm::VerificaTrasmittanzaLimitePrint(report::Report &report)
{
    if (!fPraticaForm)
        throw std::runtime_error("La verifica delle trasmittanze limite richiede una pratica aperta");
    const std::vector<SezioneVerificaScheda> sezioni =
        ContenutoVerificaTrasmittanze(*fPraticaForm, Supporto::Stampa, lStampaSoloSchedaVerificaU);
    AggiungiCapitolo();
    const double w = nAreaStampa;
    for (const SezioneVerificaScheda &s : sezioni) {
        const int n = int(s.colonne.size());
        report.setFontSize(8);
        if (report.linesLeft() < 7)
            report.newPage();
        report.setBold(false);
        RigaRiquadro(report, w, report::LineLeft | report::LineRight | report::LineTop, 4, QString());
        RigaRiquadro(report, w, report::LineLeft | report::LineRight, 10, s.titolo);
        RigaRiquadro(report, w, report::LineLeft | report::LineRight | report::LineBottom, 4, QString());
        report.setFontSize(8);
        report.clearTabs();

        bool prima = true;
        for (const ColonnaVerificaScheda &c : s.colonne) {
            report.setTab({prima ? report.marginLeft() : report::kAfterPrevious,
                           c.numero ? report::Justify::Right : report::Justify::Left, w * c.larghezza / 633,
                           s.margine * 0.254, report::LineLeft | report::LineRight | report::LineTop, 5});
            prima = false;
        }
        // the header: its captions between a thin line above and a ruled thin line below
        report.setFontSize(4);
        for (int i = 0; i < n; ++i)
            report.printTab(QString());
        report.newLine();
        report.setFontSize(8);
        report.saveTabs(kTabSalvate);
        for (int i = 1; i <= n; ++i) {
            report.tab(i).lines &= ~unsigned(report::LineTop);
            report.tab(i).justify = report::Justify::Center;
        }
        for (const ColonnaVerificaScheda &c : s.colonne)
            report.printTab(c.didascalia);
        report.newLine();
        report.setFontSize(4);
        for (int i = 1; i <= n; ++i) {
            report.tab(i).lines |= report::LineBottom;
            report.printTab(QString());
        }
        report.newLine();
        report.restoreTabs(kTabSalvate);
        for (int i = 1; i <= n; ++i)
            report.tab(i).shade = 0;
        report.setFontSize(8);

        for (const QStringList &riga : s.righe) {
            if (report.linesLeft() < 2) {
                RigaChiusura(report, n);
                report.newPage();
                report.setFontSize(8);
            }
            for (int i = 0; i < int(riga.size()); ++i)
                report.printTab(i < n ? TestoNellaTab(report, riga[i], report.tab(i + 1)) : riga[i]);
            report.newLine();
        }
        RigaChiusura(report, n);
        report.newLine();
        report.newLine();
    }
}
