// The printed pieces that the building-system and generator sheets share: the heading line, the
// grey box of label, value and unit rows, and the tab tables of the monthly figures.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "documents/datasheets/project_elements/righe_mensili.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCorpoTabelle = 8;      // points
constexpr double kAltezzaRiga = 5;       // of the grey box, mm
constexpr double kCimaRiquadro = 22;     // below the top margin
constexpr double kBaseRigaRiquadro = 3.5;
constexpr double kFineEtichette = 0.3;   // of the printable width
constexpr double kMargineTab = 5 * 0.254;  // five hundredths of an inch

} // namespace

double TStampaSchedaForm::StampaRigaDescrizione(report::Report &report, const QString &etichetta, const QString &testo,
                                                double quota)
{
    const double a = nAreaStampa;
    report.clearTabs();
    report.setTab({report.marginLeft(), report::Justify::Left, a * quota, 0, report::LineNone, 0});
    report.setTab({report::kAfterPrevious, report::Justify::Left, a * (1 - quota), kMargineTab, report::LineNone, 0});
    report.setFontSize(kCorpoTabelle);
    report.setBold(true);
    report.printTab(etichetta);
    report.setBold(false);
    report.printTab(testo);
    const double base = report.yPos();
    report.newLine();
    return base;
}

double TStampaSchedaForm::StampaRiquadroDati(report::Report &report, const RigheScheda &righe, double alto, double quotaUnita)
{
    const double l = report.marginLeft(), a = nAreaStampa;
    const double xValore = l + a * kFineEtichette, xUnita = l + a * quotaUnita, destra = l + a;
    report.setFontSize(kCorpoTabelle);
    const report::Brush pennello = report.brush();
    report.setBrush({QColor(242, 242, 242), Qt::SolidPattern});
    double cima = alto, base = alto;
    for (size_t i = 0; i < righe.size();) {
        const double fondo = report.pageHeight() - report.marginBottom();
        int entrano = int(std::floor((fondo - cima) / kAltezzaRiga + 1e-9));
        if (entrano < 1 && cima > report.marginTop() + kCimaRiquadro) {
            // the rest of the box goes on the next page, under its header
            report.newPage();
            cima = report.marginTop() + kCimaRiquadro;
            continue;
        }
        const int n = std::min(std::max(entrano, 1), int(righe.size() - i));
        report.rectangle(l, cima, destra, cima + kAltezzaRiga * n);
        for (int r = 0; r <= n; ++r)
            report.line(l, cima + kAltezzaRiga * r, destra, cima + kAltezzaRiga * r);
        for (double x : {l, xValore, xUnita, destra})
            report.line(x, cima, x, cima + kAltezzaRiga * n);
        for (int r = 0; r < n; ++r, ++i) {
            const RigaScheda &riga = righe[i];
            base = cima + kAltezzaRiga * r + kBaseRigaRiquadro;
            StampaTestoAdattato(report, riga.etichetta, l + 1, xValore - 1, base, 1);
            StampaTestoAdattato(report, riga.valore.Scritto(Supporto::Stampa), xValore + 1, xUnita - 1, base,
                                riga.valore.numero() ? 3 : 1);
            StampaTestoAdattato(report, riga.unita, xUnita + 1, destra - 1, base, 1);
        }
        cima += kAltezzaRiga * n;
    }
    report.setBrush(pennello);
    return base;
}

void TStampaSchedaForm::ImpostaTabulazioniTabella(report::Report &report, const std::vector<ColonnaTabulata> &colonne)
{
    report.clearTabs();
    bool prima = true;
    for (const ColonnaTabulata &c : colonne) {
        report.setTab({prima ? report.marginLeft() : report::kAfterPrevious, c.allineamento, c.larghezza, kMargineTab,
                       report::LineLeft | report::LineRight | report::LineTop, 5});
        prima = false;
    }
}

void TStampaSchedaForm::StampaIntestazioneTabulata(report::Report &report, const QStringList &didascalie,
                                                   bool righeConBordoSuperiore)
{
    const int n = std::min(int(didascalie.size()), report.tabCount());
    StampaBordiTabulazioni(report, true, n);
    report.setFontSize(kCorpoTabelle);
    for (int i = 1; i <= n; ++i)
        report.tab(i).lines &= ~unsigned(report::LineTop);
    const double y1 = report.yPos();
    for (int riga = 0; riga < 2; ++riga) {
        for (int i = 0; i < n; ++i)
            report.printTab(QString());
        report.newLine();
    }
    StampaBordiTabulazioni(report, false, n);
    report.setFontSize(kCorpoTabelle);
    const double y2 = report.yPos(), mezzo = y1 + (y2 - y1) / 2;
    for (int i = 0; i < n; ++i) {
        const report::Tab &tab = report.tab(i + 1);
        const double x1 = tab.position + 1, x2 = tab.position + tab.width - 1;
        const QStringList righe = didascalie[i].split(QLatin1Char('\n'));
        if (didascalie[i] == kSimboloDeltaT) {
            StampaDeltaT(report, x1, x2, mezzo - 2);
        } else if (righe.size() == 2) {
            StampaTestoSimboli(report, righe[0], x1, x2, mezzo - 3.5, 2);
            StampaTestoSimboli(report, righe[1], x1, x2, mezzo - 0.5, 2);
        } else {
            StampaTestoSimboli(report, didascalie[i], x1, x2, mezzo - 2, 2);
        }
    }
    report.setYPos(y2);
    for (int i = 1; i <= report.tabCount(); ++i) {
        report::Tab &tab = report.tab(i);
        tab.shade = 0;
        if (righeConBordoSuperiore)
            tab.lines |= report::LineTop;
    }
}

void TStampaSchedaForm::StampaTabellaMensile(report::Report &report, db::Table &righe,
                                             const std::vector<db::Bookmark> &scelte, const QString &titolo,
                                             bool generatore)
{
    const IntestazioneMensile intestazione = LeggiIntestazioneMensile(righe);
    const int m = intestazione.mesi;
    std::vector<ColonnaTabulata> colonne{{18}, {nAreaStampa - (17.0 * m + 46)}};
    for (int i = 0; i < m; ++i)
        colonne.push_back({17, report::Justify::Right});
    colonne.push_back({17, report::Justify::Right});
    colonne.push_back({11});
    report.setFontSize(kCorpoTabelle);
    ImpostaTabulazioniTabella(report, colonne);
    if (report.linesLeft() < 3)
        report.newPage();
    QStringList didascalie{generatore ? QStringLiteral(" ") : QString(), titolo};
    didascalie << intestazione.nomiMesi.mid(0, m) << QStringLiteral("TOTALE") << QStringLiteral("U.M.");
    StampaIntestazioneTabulata(report, didascalie, generatore);
    for (const db::Bookmark &riga : scelte) {
        if (!righe.gotoBookmark(riga))
            continue;
        if (generatore)
            StampaRigaRisultatiGeneratore(report, righe);
        else
            StampaRigaRisultatiMensili(report, righe);
    }
}

void TStampaSchedaForm::StampaRigheRiquadro(report::Report &report, const RigheScheda &righe, const std::array<double, 5> &x,
                                            double cima, double altezza, double base, std::optional<size_t> etichettaADestra)
{
    const double fondo = cima + altezza * double(righe.size());
    for (size_t r = 0; r <= righe.size(); ++r)
        report.line(x[0], cima + altezza * double(r), x[4], cima + altezza * double(r));
    for (double xi : x)
        report.line(xi, cima, xi, fondo);
    for (size_t r = 0; r < righe.size(); ++r) {
        const RigaScheda &riga = righe[r];
        const double y = cima + altezza * double(r) + base;
        StampaTestoAdattato(report, riga.simbolo, x[0] + 1, x[1] - 1, y, 2);
        StampaTestoAdattato(report, riga.etichetta, x[1] + 1, x[2] - 1, y, etichettaADestra == r ? 3 : 1);
        StampaTestoAdattato(report, riga.valore.Scritto(Supporto::Stampa), x[2] + 1, x[3] - 1, y, 3);
        StampaTestoAdattato(report, riga.unita, x[3] + 1, x[4] - 1, y, 1);
    }
}

void TStampaSchedaForm::StampaTabellaMesi(report::Report &report, const TabellaMensileScheda &tabella,
                                          const QString &titolo, int primoMese, int numeroMesi, bool totale)
{
    std::vector<ColonnaTabulata> colonne{{18}, {nAreaStampa - (17.0 * numeroMesi + 46)}};
    for (int i = 0; i < numeroMesi; ++i)
        colonne.push_back({17, report::Justify::Right});
    if (totale)
        colonne.push_back({17, report::Justify::Right});
    colonne.push_back({totale ? 11.0 : 28.0});
    report.setFontSize(kCorpoTabelle);
    ImpostaTabulazioniTabella(report, colonne);
    if (report.linesLeft() < 3)
        report.newPage();
    QStringList didascalie{QString(), titolo};
    didascalie << tabella.nomiMesi.mid(primoMese - 1, numeroMesi);
    while (didascalie.size() < numeroMesi + 2)
        didascalie << QString();
    if (totale)
        didascalie << QStringLiteral("TOTALE");
    didascalie << QStringLiteral("U.M.");
    StampaIntestazioneTabulata(report, didascalie, false);
    for (const RigaMensileScheda &r : tabella.righe) {
        std::vector<CellaTabulata> celle{{r.simbolo}, {r.descrizione, true}};
        for (int m = primoMese; m < primoMese + numeroMesi; ++m)
            celle.push_back({m - 1 < r.mesi.size() ? r.mesi[m - 1] : QString()});
        if (totale)
            celle.push_back({r.totale});
        celle.push_back({r.unita});
        StampaRigaTabulata(report, celle);
    }
}

void TStampaSchedaForm::StampaDeltaT(report::Report &report, double x1, double x2, double y)
{
    if (!lSymbolExist) {
        StampaTestoAdattato(report, QStringLiteral("delta T"), x1, x2, y, 2);
        return;
    }
    StampaTestoAdattato(report, QStringLiteral("   T"), x1, x2, y, 2);
    report.font().name = QLatin1String(report::kSymbolFont);
    StampaTestoAdattato(report, QStringLiteral("d   "), x1, x2, y, 2);
    report.font().name = QStringLiteral("Arial");
}

void TStampaSchedaForm::StampaTestoSimboli(report::Report &report, const QString &testo, double x1, double x2,
                                           double y, int allineamento)
{
    const char lettera = LetteraSimbolo(testo);
    if (!lettera || !lSymbolExist) {
        StampaTestoAdattato(report, lettera ? TestoSenzaSimboli(testo) : testo, x1, x2, y, allineamento);
        return;
    }
    const QString resto = testo.mid(1);
    const QString nome = report.font().name;
    report.font().name = QLatin1String(report::kSymbolFont);
    const double larghezzaLettera = report.textWidth(QString(QLatin1Char(lettera)));
    report.font().name = nome;
    const double larghezza = larghezzaLettera + report.textWidth(resto);
    const double x = allineamento == 3 ? x2 - larghezza : allineamento == 2 ? (x1 + x2 - larghezza) / 2 : x1;
    if (allineamento < 1 || allineamento > 3 || x2 <= x1)
        return;
    report.font().name = QLatin1String(report::kSymbolFont);
    report.printLeft(QString(QLatin1Char(lettera)), x, y);
    report.font().name = nome;
    if (!resto.isEmpty())
        report.printLeft(resto, x + larghezzaLettera, y);
}

QString TStampaSchedaForm::TestoNellaTab(const report::Report &report, const QString &testo, const report::Tab &tab)
{
    const double spazio = tab.width - 2 * tab.margin - 0.5;
    if (testo.isEmpty() || report.textWidth(testo) <= spazio)
        return testo;
    const QString puntini = QStringLiteral(" ...");
    QString t = testo;
    while (!t.isEmpty() && report.textWidth(t + puntini) > spazio)
        t.chop(1);
    return t + puntini;
}

void TStampaSchedaForm::Scendi(report::Report &report, double mm, int righeMinime)
{
    report.setYPos(report.yPos() + mm);
    if (report.linesLeft() < righeMinime)
        report.newPage();
}
