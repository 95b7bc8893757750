// The printed window sheet: the description box with the picture column, the thermal summary,
// the surface conductances, and for a calculated type the glass and frame table, its legend
// and the drawings.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "documents/datasheets/common/disegno_scheda.h"
#include "documents/datasheets/archive_items/infisso_scheda.h"

namespace {

const QColor kGrigioInfisso(242, 242, 242);
constexpr double kMargineLegendaInfisso = 5 * 0.254, kMargineVociInfisso = 2 * 0.254;  // hundredths of an inch
constexpr int kLatoDisegnoInfisso = 240;

} // namespace

void TStampaSchedaForm::CaratteristicheInfissoPrint(report::Report &report)
{
    AggiungiCapitolo();
    const ContenutoInfisso c =
        ContenutoSchedaInfisso(DBISAMTableINFISSI, Supporto::Stampa, kLatoDisegnoInfisso, PatternArchivio());
    const double l = report.marginLeft(), t = report.marginTop(), w = nAreaStampa;
    const auto X = [l](double x) { return l + x; };
    const auto Y = [t](double y) { return t + y; };
    const auto linea = [&](double x1, double y1, double x2, double y2) { report.line(X(x1), Y(y1), X(x2), Y(y2)); };
    const auto riquadro = [&](double x1, double y1, double x2, double y2, const QColor &colore) {
        report.setBrush({colore, Qt::SolidPattern});
        report.rectangle(X(x1), Y(y1), X(x2), Y(y2));
    };
    const auto testo = [&](const QString &s, int allineamento, double x1, double x2, double y) {
        ScriviTestoAdattato(report, s, allineamento, X(x1), X(x2), Y(y));
    };
    const auto grassetto = [&](const QString &s, int allineamento, double x1, double x2, double y) {
        report.setBold(true);
        testo(s, allineamento, x1, x2, y);
        report.setBold(false);
    };
    const double destraTesto = c.calcolato ? w - 50 : w;
    report.setFontSize(8);

    // the description box
    riquadro(0, 15, w, c.calcolato ? 80 : 60, Qt::white);
    riquadro(0, 15, w, 20, kGrigioInfisso);
    linea(0, 20, w, 20);
    if (c.calcolato) {
        linea(w - 50, 15, w - 50, 80);
        linea(w - 50, 80, w - 50, 145);
        linea(w, 80, w, 145);
        linea(w - 50, 145, w, 145);
        grassetto(c.doppio ? QStringLiteral("INTERNO") : QStringLiteral("INFISSO"), 2, w - 50, w, 18.5);
        if (c.doppio) {
            riquadro(w - 50, 80, w, 85, kGrigioInfisso);
            linea(w - 50, 85, w, 85);
            grassetto(QStringLiteral("ESTERNO"), 2, w - 50, w, 83.5);
        }
    }
    grassetto(QStringLiteral("DESCRIZIONE ESTESA DELL'INFISSO"), 2, 0, destraTesto, 18.5);
    report.gotoXY(X(1), Y(24));
    StampaMemoMaxRighe(report, c.descrizione, X(1), X(destraTesto - 1), 11);

    // the thermal summary
    riquadro(0, 60, w - 50, 80, kGrigioInfisso);
    for (double y : {60, 64, 68, 72, 76})
        linea(0, y, w - 50, y);
    for (double x : {12, 90, 110})
        linea(x, 60, x, 80);
    for (size_t i = 0; i < c.riepilogo.size(); ++i) {
        const RigaScheda &r = c.riepilogo[i];
        const double y = 63 + 4.0 * double(i);
        testo(r.simbolo, 2, 0, 11, y);
        grassetto(r.etichetta, 1, 13, 90, y);
        testo(r.valore.Scritto(Supporto::Stampa), 3, 91, 109, y);
        testo(r.unita, 1, 111, w - 51, y);
    }

    // the surface conductances
    riquadro(10, 85, w - 60, 97, Qt::white);
    for (double y : {89, 93})
        linea(10, y, w - 60, y);
    for (double x : {80, 100})
        linea(x, 85, x, 97);
    grassetto(QStringLiteral("ADDUTTANZE"), 2, 11, 80, 88);
    grassetto(QStringLiteral("C"), 2, 81, 100, 88);
    grassetto(QStringLiteral("R"), 2, 101, w - 61, 88);
    for (size_t i = 0; i < c.adduttanze.size(); ++i) {
        const AdduttanzaInfisso &a = c.adduttanze[i];
        const double y = 92 + 4.0 * double(i);
        grassetto(a.etichetta, 1, 11, 80, y);
        testo(a.conduttanza, 3, 81, 99, y);
        testo(a.resistenza, 3, 101, w - 61, y);
    }
    report.setBrush({Qt::white, Qt::SolidPattern});
    if (!c.calcolato)
        return;

    // the glass and frame table
    const double fondoTabella = c.doppio ? 120 : 116;
    riquadro(0, 102, w - 50, 145, Qt::white);
    riquadro(0, 102, w - 50, 112, kGrigioInfisso);
    riquadro(0, 112, w - 50, 116, Qt::white);
    if (c.doppio)
        riquadro(0, 116, w - 50, 120, Qt::white);
    for (double x = 25; x <= 116; x += 13)
        linea(x, 102, x, fondoTabella);
    grassetto(QStringLiteral("DESCRIZIONE"), 2, 0, 25, 108);
    const auto &intestazioni = IntestazioniCalcoloInfisso();
    for (size_t i = 0; i < intestazioni.size(); ++i) {
        const double x1 = 25 + 13.0 * double(i);
        grassetto(QString::fromUtf8(intestazioni[i].simbolo), 2, x1, x1 + 13, 106);
        report.saveFont();
        report.setFontSize(6);
        testo(QString::fromUtf8(intestazioni[i].unita), 2, x1, x1 + 13, 110);
        report.restoreFont();
    }
    for (size_t r = 0; r < c.calcolo.size(); ++r) {
        const double y = 115 + 4.0 * double(r);
        testo(c.calcolo[r].nome, 1, 1, 24, y);
        for (int i = 0; i < c.calcolo[r].valori.size(); ++i) {
            const double x1 = 25 + 13.0 * i;
            testo(c.calcolo[r].valori[i], 3, x1 + 1, x1 + 12, y);
        }
    }

    // the legend
    report.gotoXY(l, Y(125));
    report.clearTabs();
    report.setTab({X(5), report::Justify::Left, w - 60, kMargineLegendaInfisso, report::LineAll, 5});
    report.printTab(QStringLiteral("LEGENDA"));
    report.newLine();
    report.setFontSize(6);
    report.clearTabs();
    const double ottavo = (w - 60) / 8;
    report.setTab({X(5), report::Justify::Center, ottavo, kMargineVociInfisso, report::LineAll, 0});
    report.setTab({report::kAfterPrevious, report::Justify::Left, 3 * ottavo, kMargineVociInfisso, report::LineAll, 0});
    report.setTab({report::kAfterPrevious, report::Justify::Center, ottavo, kMargineVociInfisso, report::LineAll, 0});
    report.setTab({report::kAfterPrevious, report::Justify::Left, 3 * ottavo, kMargineVociInfisso, report::LineAll, 0});
    for (const QStringList &riga : LegendaInfisso()) {
        for (const QString &voce : riga)
            report.printTab(voce);
        report.newLine();
    }
    report.clearTabs();
    report.setFontSize(8);

    // the drawings
    if (c.doppio) {
        StampaDisegnoNelRiquadro(report, c.interno, QRectF(X(w - 49), Y(21), 48, 58), false);
        StampaDisegnoNelRiquadro(report, c.esterno, QRectF(X(w - 49), Y(86), 48, 58), false);
    } else {
        StampaDisegnoNelRiquadro(report, c.interno, QRectF(X(w - 49), Y(21), 48, 58), true);
    }
}
