// A row of a monthly result table in the sheet's tabs, its description wrapped in stop 2.

#include "documents/datasheets/stampa_scheda_form.h"

namespace {

constexpr double kCorpo = 8;  // points

} // namespace

// Uses the whole TIPOCALCOLO text as the row's symbol.
void TStampaSchedaForm::StampaRigaRisultatiMensili(report::Report &report, db::Table &righe)
{
    StampaRigaRisultati(report, righe, righe.field(QStringLiteral("TIPOCALCOLO")).asString());
}

// Keeps the part of TIPOCALCOLO before the first hyphen: "AB-2" prints as "AB", and a text without
// a hyphen prints whole.
void TStampaSchedaForm::StampaRigaRisultatiGeneratore(report::Report &report, db::Table &righe)
{
    const QString tipo = righe.field(QStringLiteral("TIPOCALCOLO")).asString();
    StampaRigaRisultati(report, righe, tipo.section(QLatin1Char('-'), 0, 0));
}

void TStampaSchedaForm::StampaRigaRisultati(report::Report &report, db::Table &righe, const QString &simbolo)
{
    // The clamp keeps the field names built below within MESE1 to MESE12, whatever number the row
    // holds.
    const int mesi = std::clamp(int(righe.field(QStringLiteral("MESIRISCALDAMENTO")).asInteger()), 0, 12);
    // Symbol, description, total and unit add four stops to the months: 7 months need 11.
    const int stop = mesi + 4;
    if (report.tabCount() < 2)
        return;  // the sheet set no tabs for the table
    report.setFontSize(kCorpo);
    const double x1 = report.tab(2).position + 1, x2 = report.tab(2).position + report.tab(2).width - 1;
    const report::Memo descrizione(report, righe.field(QStringLiteral("DESCRIZIONE")).asString(), x1, x2);
    // An empty description still counts as one line, so its figures are printed.
    const int n = std::max(1, descrizione.lineCount());
    // The page changes before the row starts, so a wrapped description stays together with its
    // figures.
    if (n + 0.5 > report.linesLeft())
        report.newPage();

    StampaBordiTabulazioni(report, true, stop);
    report.setFontSize(kCorpo);
    // Takes the top line off each stop and leaves its other lines as set; the smaller of the two
    // counts keeps the index within the tabs that exist.
    for (int i = 1; i <= std::min(stop, report.tabCount()); ++i)
        report.tab(i).lines &= ~unsigned(report::LineTop);

    for (int k = 0; k < n; ++k) {
        if (k == 0) {
            report.printTab(simbolo);
            // The description's stop is passed over empty; its text is drawn separately at x1, one
            // wrapped line for each printed line.
            report.printTab(QString());
            for (int m = 1; m <= mesi; ++m)
                report.printTab(FormattaCampoNumerico(righe.field(QStringLiteral("MESE%1").arg(m)), true, false));
            report.printTab(FormattaCampoNumerico(righe.field(QStringLiteral("TOTALE")), true, false));
            report.printTab(righe.field(QStringLiteral("UNITAMISURA")).asString());
        } else {
            for (int i = 0; i < stop; ++i)
                report.printTab(QString());
        }
        if (k < descrizione.lineCount())
            report.printLeft(descrizione.line(k).text, x1, report.yPos());
        report.newLine();
    }
    StampaBordiTabulazioni(report, false, stop);
}
