// The printed zone sheet: the grey box of the zone's characteristics, the rooms, the monthly
// figures of heating, cooling, lighting and transport.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "documents/datasheets/project_elements/zona_scheda.h"

#include <stdexcept>

namespace {

// Height of one characteristics row. The grey box, the rows inside it and the start of the room
// table are all computed from this value, so they move together when it changes.
constexpr double kAltezzaRiga = 5;

} // namespace

// Works down the page from the top margin: the box at fixed offsets, the room table at a position
// computed from the box, then the monthly tables from wherever the rooms ended. Throws before
// starting a chapter when no project is attached to the form.
void TStampaSchedaForm::CaratteristicheZonaPrint(report::Report &report)
{
    if (!fPraticaForm)
        throw std::runtime_error("La scheda della zona richiede una pratica aperta");
    AggiungiCapitolo();
    const ContenutoZona c = ContenutoSchedaZona(*fPraticaForm, nIDUnico, Supporto::Stampa);
    const double x0 = report.marginLeft(), y0 = report.marginTop(), a = nAreaStampa;
    report.setFontSize(8);

    // the zone's characteristics
    const double cima = y0 + 22;
    // The row count fixes the layout below: with 12 rows the box runs from y0 + 22 to y0 + 82 and
    // the rooms start at y0 + 87, a gap of 5.
    const int r = int(c.caratteristiche.size());
    // The brush is kept and put back after the rectangle, otherwise the grey fill would stay set
    // for later drawing.
    const report::Brush pennello = report.brush();
    report.setBrush({QColor(242, 242, 242), Qt::SolidPattern});
    report.rectangle(x0, cima, x0 + a, cima + kAltezzaRiga * r);
    report.setBrush(pennello);
    // Five edges bound four columns: symbol, label, value and unit take 10, 70, 10 and 10 per cent
    // of the width.
    StampaRigheRiquadro(report, c.caratteristiche, {x0, x0 + a / 10, x0 + 8 * a / 10, x0 + 9 * a / 10, x0 + a}, cima,
                        kAltezzaRiga, 3.5);

    // the rooms
    report.setFontSize(8);
    report.gotoXY(x0, y0 + 27 + kAltezzaRiga * r);
    // One third for the description plus six ninths for the figures fill the printable width
    // exactly.
    std::vector<ColonnaTabulata> colonne{{a / 3}};
    for (int i = 0; i < 6; ++i)
        colonne.push_back({a / 9, report::Justify::Right});
    ImpostaTabulazioniTabella(report, colonne);
    StampaIntestazioneTabulata(report,
                               {QStringLiteral("DESCRIZIONE DEL VANO"), QStringLiteral("S"), QStringLiteral("V"),
                                QStringLiteral("Qt"), QStringLiteral("Qu"), QStringLiteral("Qg"), QStringLiteral("Q")},
                               true);
    for (const VanoZona &v : c.vani) {
        std::vector<CellaTabulata> celle{{v.descrizione}};
        for (const QString &valore : v.valori)
            celle.push_back({valore});
        StampaRigaTabulata(report, celle);
    }

    // the monthly figures
    report.setFontSize(8);
    report.setYPos(report.yPos() + 2);
    StampaTabellaMesi(report, c.riscaldamento, QStringLiteral("DESCRIZIONE"), 1, int(c.riscaldamento.nomiMesi.size()), true);
    Scendi(report, 2, 5);
    StampaTabellaMesi(report, c.raffrescamento, QStringLiteral("FABBISOGNO PER RAFFRESCAMENTO ESTIVO"), 1,
                      int(c.raffrescamento.nomiMesi.size()), true);
    const std::pair<const std::optional<TabellaMensileScheda> *, QString> annuali[] = {
        {&c.illuminazione, QStringLiteral("FABBISOGNO PER ILLUMINAZIONE")},
        {&c.trasporto, QStringLiteral("FABBISOGNO PER TRASPORTO")},
    };
    for (const auto &[tabella, titolo] : annuali) {
        if (!*tabella)
            continue;
        Scendi(report, 2, 5);
        // Twelve months do not go on one line, so each table is printed as months 1 to 6 and then
        // 7 to 12.
        for (const bool secondo : {false, true}) {
            StampaTabellaMesi(report, **tabella, titolo, secondo ? 7 : 1, 6, secondo);
            report.newLine();
            report.newLine();
        }
    }
}
