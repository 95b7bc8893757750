// The printed thermal sheet of a wall or floor: the box of the description, of the eight values
// and of the section, the layer table between the surface conductances, and the legend.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "common/drawing/graphics.h"
#include "documents/datasheets/archive_items/struttura_scheda.h"

#include <cmath>

namespace {

const QColor kGrigioStruttura(242, 242, 242);
// In millimetres these come to 1.27 and 0.508, the unit of the other measures of the sheet.
constexpr double kMargineTabStruttura = 5 * 0.254, kMargineLegendaStruttura = 2 * 0.254;  // hundredths of an inch
constexpr double kLarghezzaSezione = 68, kAltezzaSezione = 58;

// The section's size in whole millimetres within 68 by 58 mm, its proportions kept.
QSizeF MisuraSezione(const QImage &sezione)
{
    // The width is limited first and the height is then checked on the already reduced size, so
    // both limits hold at the end. A 100 by 100 mm image becomes 68 by 68, then 58 by 58; one of
    // 136 by 100 becomes 68 by 50 and needs no second step. An image within both limits keeps its
    // measured size.
    double w = LarghezzaImmagineMm(sezione), h = AltezzaImmagineMm(sezione);
    // A section without width or height gives an empty size, which the caller takes as nothing to
    // print.
    if (w <= 0 || h <= 0)
        return {};
    if (w > kLarghezzaSezione) {
        h = std::round(h * kLarghezzaSezione / w);
        w = kLarghezzaSezione;
    }
    if (h > kAltezzaSezione) {
        w = std::round(w * kAltezzaSezione / h);
        h = kAltezzaSezione;
    }
    return {w, h};
}

} // namespace

// All the data comes from one call to ContenutoSchedaStruttura; the rest is layout. The box and
// the section stand at fixed distances from the margins, while the layer table and the legend
// follow the report's cursor, each row starting where the one before ended.
void TStampaSchedaForm::CaratteristicheTermichePrint(report::Report &report)
{
    AggiungiCapitolo();
    CondizioniStruttura condizioni;
    condizioni.categoria = nApplicazioneElemento;
    condizioni.superiore = lStrutturaHSuperiore;
    const ContenutoStruttura c = ContenutoSchedaStruttura(DBISAMTableSTRUTTURE, DBISAMTableSTRATISTRUTTURE, DBISAMTableELEMENTI,
                                                          DBISAMTableEDIFICIO, cDatabaseName, condizioni, Supporto::Stampa);
    if (!c.trovata)
        return;
    const double l = report.marginLeft(), t = report.marginTop(), a = nAreaStampa;
    // The lambdas below take millimetres measured from the margins, so the numbers in the calls
    // are positions on the sheet and not on the page.
    const auto X = [l](double x) { return l + x; };
    const auto Y = [t](double y) { return t + y; };
    const auto linea = [&](double x1, double y1, double x2, double y2) { report.line(X(x1), Y(y1), X(x2), Y(y2)); };
    const auto testo = [&](const QString &s, int allineamento, double x1, double x2, double y) {
        StampaTestoSimboli(report, s, X(x1), X(x2), Y(y), allineamento);
    };
    // Each filled rectangle puts this brush back, so that its colour does not carry over to
    // whatever is drawn next.
    const report::Brush pennello = report.brush();
    const auto riquadro = [&](double x1, double y1, double x2, double y2, const QColor &colore) {
        report.setBrush({colore, Qt::SolidPattern});
        report.rectangle(X(x1), Y(y1), X(x2), Y(y2));
        report.setBrush(pennello);
    };
    report.setFontSize(8);
    report.setBold(false);

    // the box of the description, the values and the section
    riquadro(0, 15, a, 80, Qt::white);
    // Filled rectangles cover what lies under them: the grey heading strip must follow the white
    // box, and the lines and texts must follow both.
    riquadro(0, 15, a, 20, kGrigioStruttura);
    linea(a - 70, 15, a - 70, 80);
    testo(QStringLiteral("DESCRIZIONE ESTESA DELLA STRUTTURA"), 2, 0, a - 70, 18.5);
    testo(QStringLiteral("STRATIGRAFIA DELLA STRUTTURA"), 2, a - 70, a, 18.5);
    report.gotoXY(X(1), Y(24));
    StampaMemoLimitato(report, TogliAcapoFinali(c.descrizione), X(1), X(a - 71), 5);

    // The lines from 40 to 76 make nine bands of 4 mm, and the grey goes on to 80 below the last
    // one.
    riquadro(0, 40, a - 70, 80, kGrigioStruttura);
    for (double y = 40; y <= 76; y += 4)
        linea(0, y, a - 70, y);
    for (double x : {10, 30, 75, 95})
        linea(x, 40, x, 76);
    // The text of row i stands at 43 + 4i: the first at 43 in the band from 40 to 44, the eighth
    // at 71 in the band from 68 to 72. The loop has no limit of its own, so more than nine rows
    // would run below the grid.
    for (size_t i = 0; i < c.valori.size(); ++i) {
        const ValoreStruttura &v = c.valori[i];
        const double y = 43 + 4.0 * double(i);
        testo(v.simbolo, 2, 0, 10, y);
        // A text such as "Σ s" is split so that the letters line up from row to row: "Σ" goes
        // between 10 and 19, "s" between 21 and 30. A text without a Greek letter, such as "1/Rt",
        // or a missing symbol font takes the whole cell.
        if (LetteraSimbolo(v.simbolo2) && lSymbolExist) {
            testo(v.simbolo2.left(1), 3, 10, 19, y);
            testo(v.simbolo2.mid(1).trimmed(), 1, 21, 30, y);
        } else {
            testo(v.simbolo2, 2, 10, 30, y);
        }
        report.setBold(true);
        testo(v.etichetta, 1, 31, 75, y);
        report.setBold(false);
        testo(v.valore, 3, 76, 94, y);
        testo(v.unita, 1, 96, a - 71, y);
    }

    // the layer table
    std::vector<ColonnaTabulata> colonne{{a / 36, report::Justify::Center}, {5 * a / 12, report::Justify::Left},
                                         {a / 18, report::Justify::Right}};
    // The six numeric columns complete the width: 1/36 + 15/36 + 2/36 + 6 × 3/36 is the whole of
    // a. Widening one column means narrowing another.
    for (int i = 0; i < 6; ++i)
        colonne.push_back({a / 12, report::Justify::Right});
    ImpostaTabulazioniTabella(report, colonne);
    report.gotoXY(l, Y(85));
    QStringList didascalie;
    for (const QStringList &d : IntestazioniStrati(Supporto::Stampa))
        didascalie << d.join(QLatin1Char('\n'));
    // The number column is printed without its caption; the blank keeps its place, so the other
    // eight captions stay over their columns.
    didascalie[0] = QStringLiteral(" ");
    StampaIntestazioneTabulata(report, didascalie, true);
    for (const RigaStrato &r : c.righe) {
        // An empty number is the only mark of the totals row. The tab setting lasts from one row
        // to the next, so the alignment of the description column is set again for each row.
        const bool totali = r.numero.isEmpty();
        report.tab(2).justify = totali ? report::Justify::Right : report::Justify::Left;
        StampaRigaTabulata(report, {{r.numero}, {r.descrizione, !totali}, {r.spessore}, {r.conduttivita}, {r.conduttanza},
                                    {r.densita}, {r.calore}, {r.permeabilita}, {r.resistenza}});
    }

    // the legend
    report.setFontSize(8);
    report.newLine();
    report.clearTabs();
    report.setTab({l, report::Justify::Left, a, kMargineTabStruttura, report::LineAll, 5});
    report.printTab(QStringLiteral("LEGENDA"));
    report.newLine();
    report.setFontSize(6);
    report.clearTabs();
    // Symbol and text columns alternate, a/8 and 3a/8 wide, so the two pairs fill the width a.
    for (int i = 0; i < 4; ++i)
        report.setTab({i == 0 ? l : report::kAfterPrevious, i % 2 == 0 ? report::Justify::Center : report::Justify::Left,
                       i % 2 == 0 ? a / 8 : 3 * a / 8, kMargineLegendaStruttura, report::LineAll, 0});
    for (const QStringList &riga : LegendaStruttura(Supporto::Stampa)) {
        for (int i = 0; i < riga.size() && i < 4; ++i) {
            if (!LetteraSimbolo(riga[i])) {
                report.printTab(riga[i]);
                continue;
            }
            // The empty cell is printed first so that the tab advances and its border is drawn;
            // the symbol is then written over it at the current height. This has to happen before
            // newLine, while yPos still belongs to this row. Tabs are counted from 1 and the texts
            // from 0, hence i + 1.
            report.printTab(QString());
            const report::Tab &tab = report.tab(i + 1);
            StampaTestoSimboli(report, riga[i], tab.position + tab.margin, tab.position + tab.width - tab.margin,
                               report.yPos(), 2);
        }
        report.newLine();
    }
    report.clearTabs();
    report.setFontSize(8);

    // the section
    const QSizeF misura = MisuraSezione(c.sezione);
    if (!misura.isEmpty()) {
        // The centre lies halfway across the 70 mm column and halfway between 20 and 80. At its
        // largest, 68 by 58, the image leaves 1 mm on each side: from 21 to 79 in height.
        const QPointF centro(X(a - 35), Y(50));
        report.printImage(QRectF(centro.x() - misura.width() / 2, centro.y() - misura.height() / 2, misura.width(),
                                 misura.height()),
                          c.sezione);
    }
}
