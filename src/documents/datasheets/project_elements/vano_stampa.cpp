// The printed room sheet: the zone line, the summary box and the legend side by side, the table
// of the room's elements.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "documents/datasheets/project_elements/vano_scheda.h"

#include <stdexcept>

namespace {

constexpr double kRiga = 5;
const QColor kGrigio(242, 242, 242);

} // namespace

// Prints the room whose key is nIDUnico. The check on the open project precedes AggiungiCapitolo,
// so a refused call adds no chapter. Vertical positions are fixed offsets from the top margin, so
// the blocks must be moved together.
void TStampaSchedaForm::CaratteristicheVanoPrint(report::Report &report)
{
    if (!fPraticaForm)
        throw std::runtime_error("La scheda del vano richiede una pratica aperta");
    AggiungiCapitolo();
    const ContenutoVano c = ContenutoSchedaVano(*fPraticaForm, nIDUnico, Supporto::Stampa);
    const double l = report.marginLeft(), t = report.marginTop(), a = nAreaStampa;
    // The brush in use on entry is kept so that riempi can put it back after each grey fill and
    // later drawing is not grey as well.
    const report::Brush pennello = report.brush();
    const auto riempi = [&](double x1, double y1, double x2, double y2) {
        report.setBrush({kGrigio, Qt::SolidPattern});
        report.rectangle(x1, y1, x2, y2);
        report.setBrush(pennello);
    };

    report.setFontSize(8);
    report.gotoXY(l, t + 21);
    StampaRigaDescrizione(report, QStringLiteral("ZONA:"), c.zona, 1.0 / 8);

    // the summary: S, V, T above; the losses below, one row lower without the ground's
    const std::array<double, 5> x{l, l + a / 32, l + 6 * a / 16, l + 7 * a / 16, l + a / 2 - 1};
    const RigheScheda sopra(c.riepilogo.begin(), c.riepilogo.begin() + 3), sotto(c.riepilogo.begin() + 3, c.riepilogo.end());
    report.setFontSize(8);
    riempi(x[0], t + 30, x[4], t + 45);
    StampaRigheRiquadro(report, sopra, x, t + 30, kRiga, 3.5);
    // Both cases end at t + 70, level with the legend: four rows of 5 from t + 50, or three from t
    // + 55. The total therefore always falls on the grey band from t + 65, which is filled first
    // so that the text lies over it.
    const double cimaPerdite = c.terreno ? t + 50 : t + 55;
    riempi(x[0], t + 65, x[4], t + 70);
    StampaRigheRiquadro(report, sotto, x, cimaPerdite, kRiga, 3.5, sotto.size() - 1);

    // the legend
    const double lx0 = l + a / 2 + 1, lx1 = l + 7 * a / 12, lx2 = l + 15 * a / 16, lx3 = l + a;
    // Fifteen rows share the 40 units between t + 30 and t + 70, about 2.67 each; the loop draws
    // sixteen lines to close the last row.
    const double h = 40.0 / 15;
    riempi(lx0, t + 30, lx1, t + 70);
    for (int r = 0; r <= 15; ++r)
        report.line(lx0, t + 30 + h * r, lx3, t + 30 + h * r);
    for (double xi : {lx0, lx1, lx2, lx3})
        report.line(xi, t + 30, xi, t + 70);
    report.setFontSize(6);
    for (size_t r = 0; r < c.legenda.size(); ++r) {
        const RigaScheda &riga = c.legenda[r];
        const double y = t + 30 + h * double(r) + 2.05;
        if (riga.simbolo == kSimboloDeltaT)
            StampaDeltaT(report, lx0, lx1 - 1, y);
        else
            StampaTestoAdattato(report, riga.simbolo, lx0, lx1 - 1, y, 2);
        StampaTestoAdattato(report, riga.etichetta, lx1 + 1, lx2 - 1, y, 1);
        StampaTestoAdattato(report, riga.unita, lx2 + 1, lx3 - 1, y, 2);
    }

    // the elements
    report.setFontSize(8);
    report.gotoXY(l, t + 74);
    // The percentages add up to 100, so the columns fill the printable width exactly.
    static const double percento[] = {7, 14, 6, 13, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6};
    std::vector<ColonnaTabulata> colonne;
    for (int i = 0; i < 15; ++i) {
        const report::Justify j = i == 0 || i == 1 || i == 3 ? report::Justify::Left
                                : i == 5                     ? report::Justify::Center
                                                             : report::Justify::Right;
        colonne.push_back({a * percento[i] / 100, j});
    }
    // The column positions are set before the heading and the rows, whose cells carry text only.
    ImpostaTabulazioniTabella(report, colonne);
    StampaIntestazioneTabulata(report, IntestazioniElementiVano(), true);
    for (const QStringList &elemento : c.elementi) {
        std::vector<CellaTabulata> celle;
        for (const QString &cella : elemento)
            celle.push_back({cella});
        StampaRigaTabulata(report, celle);
    }
}
