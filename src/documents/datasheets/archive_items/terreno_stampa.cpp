// The printed ground heat-exchange sheet: the kind of calculation and one ruled table of
// symbol, description, value and unit, 5 mm a row.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "documents/datasheets/archive_items/terreno_scheda.h"

// Draws the grid first, its height taken from the number of rows, then writes the texts into it.
// Positions are computed from the margins, without tabs.
void TStampaSchedaForm::ScambioTerrenoPrint(report::Report &report)
{
    db::Table &t = DBISAMTableTERRENO;
    const ContenutoTerreno c = ContenutoSchedaTerreno(t, cDatabaseName, Supporto::Stampa);
    const double l = report.marginLeft(), y0 = report.marginTop(), w = nAreaStampa;
    const int n = int(c.righe.size());

    report.setFontSize(8);
    report.setBold(false);
    ScriviTestoAdattato(report, QStringLiteral("Tipo di calcolo: ") + c.tipoCalcolo, 1, l + 1, l + w - 1, y0 + 23.5);
    // n rows need n + 1 lines: with 9 rows they run from 27 to 72 mm below the margin.
    for (int i = 0; i <= n; ++i)
        report.line(l, y0 + 27 + 5 * i, l + w, y0 + 27 + 5 * i);
    // The columns take 10, 70, 10 and 10 per cent of the width.
    for (double x : {0.0, w / 10, 8 * w / 10, 9 * w / 10, w})
        report.line(l + x, y0 + 27, l + x, y0 + 27 + 5 * n);
    for (int r = 1; r <= n; ++r) {
        const RigaScheda &riga = c.righe[size_t(r - 1)];
        // Row 1 is written at 30.5, inside its band from 27 to 32.
        const double y = y0 + 25.5 + 5 * r;
        ScriviTestoAdattato(report, riga.simbolo, 2, l + 1, l + w / 10 - 1, y);
        ScriviTestoAdattato(report, riga.etichetta, 1, l + w / 10 + 1, l + 8 * w / 10 - 1, y);
        ScriviTestoAdattato(report, riga.valore.Scritto(Supporto::Stampa), 3, l + 8 * w / 10 + 1, l + 9 * w / 10 - 1, y);
        ScriviTestoAdattato(report, riga.unita, 1, l + 9 * w / 10 + 1, l + w - 1, y);
    }
    // Direct drawing is done at given coordinates, so the cursor is set to the table's lower edge
    // for whatever is printed next.
    report.setYPos(y0 + 27 + 5 * n);
    report.clearTabs();
}
