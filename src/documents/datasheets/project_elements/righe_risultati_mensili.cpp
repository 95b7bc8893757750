// A row of a monthly result table in the sheet's tabs, its description wrapped in stop 2, and
// the rows of tab tables whose texts wrap over several lines.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include <algorithm>
#include <memory>

namespace {

constexpr double kCorpo = 8;  // points

} // namespace

// The month count comes from the row being printed, so the tabs the caller has set must suit the
// same count.
void TStampaSchedaForm::StampaRigaRisultatiMensili(report::Report &report, db::Table &righe)
{
    const int mesi = std::clamp(int(righe.field(QStringLiteral("MESIRISCALDAMENTO")).asInteger()), 0, 12);
    StampaRigaRisultati(report, righe, righe.field(QStringLiteral("TIPOCALCOLO")).asString(), 1, mesi, true);
}

// Prints the part of TIPOCALCOLO before its first hyphen: "A-B" gives "A", and a text without a
// hyphen stays whole.
void TStampaSchedaForm::StampaRigaRisultatiGeneratore(report::Report &report, db::Table &righe)
{
    const int mesi = std::clamp(int(righe.field(QStringLiteral("MESIRISCALDAMENTO")).asInteger()), 0, 12);
    const QString tipo = righe.field(QStringLiteral("TIPOCALCOLO")).asString();
    StampaRigaRisultati(report, righe, tipo.section(QLatin1Char('-'), 0, 0), 1, mesi, true);
}

void TStampaSchedaForm::StampaRigaRisultatiMesi(report::Report &report, db::Table &righe, int primoMese, int ultimoMese,
                                                bool totale)
{
    StampaRigaRisultati(report, righe, righe.field(QStringLiteral("TIPOCALCOLO")).asString(), primoMese, ultimoMese, totale);
}

// Builds the cells in the order of the tabs: symbol, wrapping description, months, optional total,
// unit. Seven months with the total make 2 + 7 + 1 + 1 = 11 cells; a last month below the first
// leaves the months out.
void TStampaSchedaForm::StampaRigaRisultati(report::Report &report, db::Table &righe, const QString &simbolo,
                                            int primoMese, int ultimoMese, bool totale)
{
    std::vector<CellaTabulata> celle{{simbolo}, {righe.field(QStringLiteral("DESCRIZIONE")).asString(), true}};
    for (int m = primoMese; m <= ultimoMese; ++m)
        celle.push_back({FormattaCampoNumerico(righe.field(QStringLiteral("MESE%1").arg(m)), true, false)});
    if (totale)
        celle.push_back({FormattaCampoNumerico(righe.field(QStringLiteral("TOTALE")), true, false)});
    celle.push_back({righe.field(QStringLiteral("UNITAMISURA")).asString()});
    StampaRigaTabulata(report, celle);
}

// Measures the wrapping cells first, since the tallest decides how many lines the row takes and
// whether it still fits on the page, then prints line by line.
void TStampaSchedaForm::StampaRigaTabulata(report::Report &report, const std::vector<CellaTabulata> &celle)
{
    const int stop = int(celle.size());
    if (report.tabCount() < std::min(stop, 2))
        return;  // the sheet set no tabs for the table
    report.setFontSize(kCorpo);
    // The texts that wrap, each within its stop.
    std::vector<std::unique_ptr<report::Memo>> memo(celle.size());
    int n = 1;
    for (int i = 0; i < stop && i < report.tabCount(); ++i) {
        if (!celle[size_t(i)].aCapo)
            continue;
        const report::Tab &tab = report.tab(i + 1);
        // Tabs are numbered from 1, cells from 0. The text keeps 1 unit clear of either border: a
        // tab at 40 with width 60 wraps between 41 and 99.
        memo[size_t(i)] = std::make_unique<report::Memo>(report, celle[size_t(i)].testo, tab.position + 1,
                                                         tab.position + tab.width - 1);
        n = std::max(n, memo[size_t(i)]->lineCount());
    }
    // The break comes before anything is drawn, so that a row is not begun at the foot of a page
    // that cannot hold it. Three lines ask for 3.5 free.
    if (n + 0.5 > report.linesLeft())
        report.newPage();

    StampaBordiTabulazioni(report, true, stop);
    report.setFontSize(kCorpo);
    // Clears just the top border bit and keeps the others, so no rule is drawn between the lines
    // of one row.
    for (int i = 1; i <= std::min(stop, report.tabCount()); ++i)
        report.tab(i).lines &= ~unsigned(report::LineTop);

    for (int k = 0; k < n; ++k) {
        // Cells with nothing to show on this line are still printed as empty text, which keeps the
        // following ones at their own stops. A cell that does not wrap shows its text on the first
        // line.
        for (size_t i = 0; i < celle.size(); ++i) {
            const CellaTabulata &c = celle[i];
            const bool testo = k == 0 && !c.aCapo && !c.testo.isEmpty();
            report.printTab(testo && int(i) < report.tabCount() ? TestoNellaTab(report, c.testo, report.tab(int(i) + 1))
                                                                 : testo ? c.testo : QString());
        }
        // The height is taken before the line feed, so the wrapped texts land on the same line as
        // the tabbed cells. A memo with fewer lines than the row is skipped once it runs out.
        const double y = report.yPos();
        for (const auto &m : memo)
            if (m && k < m->lineCount())
                report.printLeft(m->line(k).text, m->x1(), y);
        report.newLine();
    }
    StampaBordiTabulazioni(report, false, stop);
}
