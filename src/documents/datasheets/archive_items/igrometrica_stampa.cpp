// The printed hygrometric sheet: the summary box with the description, the outcomes of the
// check and the table of the twelve months, then the grid of the twelve monthly diagrams.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "common/drawing/graphics.h"
#include "documents/datasheets/archive_items/igrometrica_scheda.h"

#include <QImage>

namespace {

const QColor kGrigioIgrometrica(242, 242, 242);
// The diagram area of a band is 45 mm high, from 87.5 to 132.5, which leaves 1 mm above and below
// this square.
constexpr double kLatoDiagrammaStampa = 43;

} // namespace

void TStampaSchedaForm::CaratteristicheIgrometrichePrint(report::Report &report)
{
    const ContenutoIgrometrico c = ContenutoSchedaIgrometrica(DBISAMTableSTRUTTURE, DBISAMTableSTRATISTRUTTURE,
                                                              DBISAMTableELEMENTI, cDatabaseName, lStrutturaHSuperiore);
    const double l = report.marginLeft(), t = report.marginTop(), w = nAreaStampa;
    // The brush in use on entry is kept so that each grey fill can put it back; otherwise later
    // shapes would be filled grey too.
    const report::Brush pennello = report.brush();
    const auto riempi = [&](double x1, double y1, double x2, double y2) {
        report.setBrush({kGrigioIgrometrica, Qt::SolidPattern});
        report.rectangle(l + x1, t + y1, l + x2, t + y2);
        report.setBrush(pennello);
    };
    // These helpers add the margins, so the coordinates below are in millimetres from the corner
    // of the print area.
    const auto riga = [&](double x1, double y1, double x2, double y2) { report.line(l + x1, t + y1, l + x2, t + y2); };
    const auto testo = [&](const QString &s, int allineamento, double x1, double x2, double y) {
        ScriviTestoAdattato(report, s, allineamento, l + x1, l + x2, t + y);
    };
    report.setFontSize(8);
    report.setBold(false);

    // the summary box
    riempi(0, 15, w, 20);
    for (double y : {15.0, 20.0, 80.0})
        riga(0, y, w, y);
    // From the right edge inwards the columns are 20 mm for Cc, 20 for Cm and 30 for the month;
    // the description takes the rest.
    for (double x : {0.0, w - 70, w - 40, w - 20, w})
        riga(x, 15, x, 80);
    testo(QStringLiteral("DESCRIZIONE ESTESA DELLA STRUTTURA"), 2, 0, w - 70, 18.5);
    testo(QStringLiteral("Cm"), 2, w - 40, w - 20, 18.5);
    testo(QStringLiteral("Cc"), 2, w - 20, w, 18.5);
    // The description stays in the left column, 1 mm inside its edges, between the heading and the
    // outcomes that begin at 56.
    report.gotoXY(l + 1, t + 24);
    StampaMemoMaxRighe(report, TogliFineRigaFinali(DBISAMTableSTRUTTURE.field(QStringLiteral("DESCRIZIONEESTESA")).asString()),
                       l + 1, l + w - 71, 10);

    // the outcomes
    riempi(0, 56, w - 70, 80);
    // Six rows of 4 mm, from 56 to 80. The loop stops at 76 because the rule at 80 is already
    // drawn as the bottom of the box.
    for (double y = 56; y <= 76; y += 4)
        riga(0, y, w - 70, y);
    riga(77, 56, 77, 80);
    // This short rule exists just in the second row, where it parts the amount of condensate from
    // its unit.
    riga(98, 60, 98, 64);
    const TVerificaCondensa &e = c.esito;
    const std::pair<QString, QString> esiti[] = {
        {QStringLiteral("VERIFICA INTERSTIZIALE"), e.cVerificaInterstiziale},
        {QStringLiteral("QUANTITÀ STAGIONALE DI CONDENSA"), e.cCondensaStagionale},
        {QStringLiteral("EVAPORA DURANTE L'ESTATE"), e.cEvapora},
        {QStringLiteral("MESE DI MAGGIOR ACCUMULO"), e.cMese},
        {e.cCaptionLimite.toUpper(), e.cStrato},
        {QStringLiteral("VERIFICA SUPERFICIALE"), e.cVerificaSuperficiale},
    };
    for (int i = 0; i < 6; ++i) {
        // Row i spans 56 + 4i to 60 + 4i, so the text sits 1 mm above its lower rule: the second
        // row's is at 63.
        const double y = 59 + 4 * i;
        report.setBold(true);
        testo(esiti[i].first, 1, 1, 76, y);
        report.setBold(false);
        // The unit is written on its own, in the cell beyond the short rule, and so escapes the
        // upper-casing applied to the value.
        if (i == 1) {
            testo(esiti[i].second.toUpper(), 3, 78, 97, y);
            testo(QStringLiteral("Kg/m²"), 1, 99, w - 71, y);
        } else {
            testo(esiti[i].second.toUpper(), 2, 78, w - 71, y);
        }
    }

    // the months of the check's year; the rules follow the month column's edge
    for (int k = 1; k <= 12; ++k)
        riga(w - 70, 20 + 5 * k, w, 20 + 5 * k);
    for (size_t k = 1; k <= c.mesi.size() && k <= 12; ++k) {
        const MeseIgrometrico &m = c.mesi[k - 1];
        // Month 1 is written at 23.5, in the row from 20 to 25, at the same 1.5 mm from the lower
        // rule as the headings.
        const double y = 18.5 + 5.0 * double(k);
        testo(m.nome, 1, w - 69, w - 21, y);
        testo(m.mensile, 3, w - 39, w - 21, y);
        testo(m.cumulata, 3, w - 21, w - 1, y);
    }

    // the diagrams, four to a band
    for (int j = 0; j < 3; ++j) {
        // Each band is 50 mm high, 5 for the names and 45 for the diagrams, and starts where the
        // one before ends. The third ends at 232.5, where the vertical rules stop.
        riempi(0, 82.5 + 50 * j, w, 87.5 + 50 * j);
        for (double y : {82.5, 87.5, 132.5})
            riga(0, y + 50 * j, w, y + 50 * j);
    }
    for (int k = 0; k <= 4; ++k)
        riga(k * w / 4, 82.5, k * w / 4, 232.5);
    for (size_t n = 0; n < c.mesi.size() && n < 12; ++n) {
        // Month index 6 goes to the second band (j = 1), third column (col = 2).
        const int j = int(n) / 4, col = int(n) % 4;
        const MeseIgrometrico &m = c.mesi[n];
        testo(m.nome, 2, col * w / 4 + 1, (col + 1) * w / 4 - 1, 86.1 + 50 * j);
        QImage diagramma;
        // The name is already printed at this point, so a month with no readable diagram still has
        // its heading.
        if (m.glaser.isEmpty() || !diagramma.loadFromData(m.glaser))
            continue;
        const QSizeF s = AdattaDiagramma(LarghezzaImmagineMm(diagramma), AltezzaImmagineMm(diagramma), diagramma.width(),
                                         diagramma.height(), kLatoDiagrammaStampa, true);
        // Centres the picture in the 43 mm square, which starts 1 mm inside the cell. A 43 × 28 mm
        // diagram in the first band moves down by 7.5 mm, to 96 below the top margin.
        const double x0 = l + col * w / 4 + 1 + (kLatoDiagrammaStampa - s.width()) / 2,
                     y0 = t + 88.5 + 50 * j + (kLatoDiagrammaStampa - s.height()) / 2;
        report.printImage(QRectF(x0, y0, s.width(), s.height()), diagramma);
    }
}
