// The printed thermal-bridge sheet: the description box with the drawing, the line of the
// bridge's family, and below it the rooms of a formula bridge or the transmittances of a
// catalogue bridge.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "documents/datasheets/common/disegno_scheda.h"
#include "documents/datasheets/archive_items/ponte_termico_scheda.h"

namespace {

// Draws the sheet straight onto the report from one content record, in coordinates measured from
// the margins and shifted by small lambdas. The work goes from the top down: the box between 15
// and 80 comes first, then the bridge's family decides what follows. A personal bridge ends inside
// that box, a catalogue bridge adds a second table of fixed size, and a formula bridge lists its
// rooms with a running height that may cross pages. The lambdas share the report's brush and bold
// state, so the order of the calls matters.
const QColor kGrigioPonte(242, 242, 242);
constexpr double kCimaVani = 85, kCimaNuovaPagina = 19;  // below the top margin

} // namespace

void TStampaSchedaForm::CaratteristichePonteTermicoPrint(report::Report &report)
{
    AggiungiCapitolo();
    const bool elemento = DBISAMTableELEMENTI.active() && !DBISAMTableELEMENTI.isEmpty();
    const ContenutoPonte c = ContenutoSchedaPonte(DBISAMTablePONTITERMICI, elemento ? &DBISAMTableELEMENTI : nullptr,
                                                  fPraticaForm ? cDatabaseName : QString());
    const double l = report.marginLeft(), t = report.marginTop(), w = nAreaStampa;
    const auto X = [l](double x) { return l + x; };
    const auto Y = [t](double y) { return t + y; };
    const auto linea = [&](double x1, double y1, double x2, double y2) { report.line(X(x1), Y(y1), X(x2), Y(y2)); };
    // The filled rectangle covers what lies under it, so a box has to be drawn before its rules
    // and texts. The brush keeps this colour after the call.
    const auto riquadro = [&](double x1, double y1, double x2, double y2, const QColor &colore) {
        report.setBrush({colore, Qt::SolidPattern});
        report.rectangle(X(x1), Y(y1), X(x2), Y(y2));
    };
    const auto testo = [&](const QString &s, int allineamento, double x1, double x2, double y, bool grassetto = false) {
        report.setBold(grassetto);
        if (s == kSimboloPsi) {
            // psi is the Y of the symbol font; without that font a blank stands in its place
            if (lSymbolExist) {
                report.font().name = QLatin1String(report::kSymbolFont);
                ScriviTestoAdattato(report, QStringLiteral("Y"), allineamento, X(x1), X(x2), Y(y));
                report.font().name = QStringLiteral("Arial");
            } else {
                ScriviTestoAdattato(report, QStringLiteral(" "), allineamento, X(x1), X(x2), Y(y));
            }
        } else {
            ScriviTestoAdattato(report, s, allineamento, X(x1), X(x2), Y(y));
        }
        report.setBold(false);
    };
    // Rows lie 4 apart from the first text line, and x holds the column rules: the symbol ends
    // before x[0], the label runs to x[1], the value to x[2] and the unit from there to fino.
    const auto righe = [&](const RigheScheda &r, const std::array<double, 4> &x, double primaBase, double fino) {
        for (size_t i = 0; i < r.size(); ++i) {
            const double y = primaBase + 4.0 * double(i);
            testo(r[i].simbolo, 2, 0, x[0] - 1, y, r[i].simbolo == kSimboloPsi);
            testo(r[i].etichetta, 1, x[0] + 1, x[1], y, true);
            testo(r[i].valore.Scritto(Supporto::Stampa), 3, x[1] + 1, x[2] - 1, y);
            testo(r[i].unita, 1, x[2] + 1, fino, y);
        }
    };
    report.setFontSize(8);

    // the description box
    riquadro(0, 15, w, 80, Qt::white);
    riquadro(0, 15, w, 20, kGrigioPonte);
    linea(0, 20, w, 20);
    linea(w - 50, 15, w - 50, 80);
    testo(QStringLiteral("DESCRIZIONE ESTESA DEL PONTE TERMICO"), 2, 0, w - 50, 18.5, true);
    report.gotoXY(X(1), Y(24));
    StampaMemoMaxRighe(report, c.descrizione, X(1), X(w - 51), 13);
    // The grey title band left its colour in the brush; white keeps it from reaching what is drawn
    // next.
    report.setBrush({Qt::white, Qt::SolidPattern});

    // the family's line
    switch (c.famiglia) {
    case FamigliaPonte::Personale:
        linea(0, 75, w - 50, 75);
        for (double x : {12.0, 100.0, w - 62})
            linea(x, 75, x, 80);
        testo(c.personale.simbolo, 2, 0, 12, 78.5, true);
        testo(c.personale.etichetta, 1, 13, 100, 78.5, true);
        testo(c.personale.valore.Scritto(Supporto::Stampa), 3, 101, w - 63, 78.5);
        testo(c.personale.unita, 1, w - 61, w - 50, 78.5);
        return;  // neither a lower part nor a drawing
    case FamigliaPonte::Formula:
        riquadro(0, 76, w - 50, 80, Qt::white);
        linea(40, 76, 40, 80);
        testo(QStringLiteral("FORMULA DI CALCOLO"), 1, 1, 40, 79, true);
        testo(c.formula, 1, 41, w - 50, 79);
        break;
    case FamigliaPonte::Catalogo:
        // Three rows 4 high, from 68 to 80. With the first text line at 71 the texts fall at 71,
        // 75 and 79, each 1 above the rule that closes its row.
        riquadro(0, 68, w - 50, 80, Qt::white);
        for (double y : {72, 76})
            linea(0, y, w - 50, y);
        for (double x : {12, 90, 110})
            linea(x, 68, x, 80);
        righe(c.catalogo, {12, 90, 110}, 71, w - 51);
        break;
    }
    // The drawing keeps 1 clear of the frame on each side: its cell goes from w - 50 to w and from
    // 20 to 80, the picture from w - 49 to w - 1 and from 21 to 79.
    StampaDisegnoNelRiquadro(report, c.disegno, QRectF(X(w - 49), Y(21), 48, 58), false);

    if (c.famiglia == FamigliaPonte::Catalogo) {
        riquadro(0, 85, w, 97, Qt::white);
        for (double y : {89, 93})
            linea(0, y, w, y);
        for (double x : {15, 100, 140})
            linea(x, 85, x, 97);
        righe(c.trasmittanze, {15, 100, 140}, 88, w - 1);
        return;
    }

    // the rooms of a formula bridge: a room whose rows pass the page goes on, under its header, on the next
    const double fondo = report.pageHeight() - report.marginBottom() - t;
    const double quarto = w / 4;
    // The upright rules cover just the lowest 4 of the box, so a header 8 high keeps an undivided
    // line for the room's name while a value row is split over its full height.
    const auto quarti = [&](double v, double alto) {
        riquadro(0, v, w, v + alto, Qt::white);
        for (int q = 1; q <= 4; ++q)
            linea(quarto * q, v + alto - 4, quarto * q, v + alto);
    };
    const auto valori = [&](const QStringList &celle, double v) {
        quarti(v, 4);
        for (int q = 0; q < 4; ++q)
            testo(celle.value(q), 3, quarto * q + 1, quarto * (q + 1) - 1, v + 3);
    };
    const auto intestazione = [&](const VanoPonte &vano, double v) {
        quarti(v, 8);
        linea(0, v + 4, w, v + 4);
        testo(vano.nome, 1, 1, w - 1, v + 3, true);
        for (int q = 0; q < 3; ++q)
            testo(vano.variabili.value(q), 2, quarto * q, quarto * (q + 1), v + 7, true);
        testo(QStringLiteral("TRASMITTANZA LINEICA"), 2, quarto * 3, w, v + 7, true);
    };
    double v = kCimaVani;
    bool primo = true;
    for (const VanoPonte &vano : c.vani) {
        if (!primo)
            v += 4;
        primo = false;
        for (size_t r = 0; r < vano.righe.size(); ++r) {
            const bool testa = r == 0;
            // A room's first row needs its header as well, 8 + 4, so a header is not left alone at
            // the foot. With fondo at 260 and v at 250, a first row would end at 262 and moves to
            // a new page, while a later row ends at 254 and stays.
            if (v + (testa ? 12 : 4) > fondo) {
                report.newPage();
                v = kCimaNuovaPagina;
            }
            // The exact comparison works because v starts at 85 and grows until a page break
            // assigns this very constant; once the header is drawn v is 27, so the header is not
            // repeated for the next row.
            if (testa || v == kCimaNuovaPagina) {
                intestazione(vano, v);
                v += 8;
            }
            valori(vano.righe[r], v);
            v += 4;
        }
    }
}
