/*
 * Runs an analysis print through report events: the constructor wires four handlers that read the
 * object's members when they fire, and Stampa executes the report. Title, body and footer
 * therefore have to be set before that call, though a body can still change the title for the
 * pages that follow. A new page gets the titled frame or the running header, then DopoNuovaPagina.
 * The free functions draw on the report they are given; the running header and the footer put the
 * tabs back, so a page break inside a table leaves its cells usable.
 */
#include "analysis/reports/stampa_analisi.h"

#include "platform/report/page_frame.h"

#include "documents/datasheets/common/stampa_scheda_form.h"
#include "documents/templates/testi_campo.h"
#include "project/document/nomi_uscita.h"

#include <QDir>

namespace {

constexpr double kFuoriCornice = 2;    // the frame lies this far outside the margins
constexpr double kFasciaTitolo = 15;   // the title band, from the frame's top
const QString kArial = QStringLiteral("Arial");
constexpr int kSlotPiePagina = 99;     // where the footer keeps the body's tabs
constexpr int kSlotIntestazione = 98;  // and the running header

} // namespace

// The handlers capture this, so the object must outlive the report's run at the same address;
// handlers copied into another object would still read the members of the first.
StampaAnalisi::StampaAnalisi(const QString &nomeBase, report::Orientation orientamento) : cNomeBase(nomeBase)
{
    ReportSystem1.orientation = orientamento;
    ReportSystem1.margin = 15;
    ReportSystem1.title = nomeBase;
    ReportSystem1.onBeforePrint = [this](report::Report &r) { nAreaStampa = IniziaPaginaAnalisi(r); };
    ReportSystem1.onNewPage = [this](report::Report &r) {
        if (cIntestazione.isEmpty())
            CorniceStampaAnalisi(r, cTitolo, cSottoTitolo, nInizioCorpo, nYTitolo);
        else
            IntestazioneStampaAnalisi(r, cIntestazione);
        if (DopoNuovaPagina)
            DopoNuovaPagina(r);
    };
    ReportSystem1.onPrint = [this](report::Report &r) {
        if (Corpo)
            Corpo(r);
    };
    ReportSystem1.onPrintFooter = [this](report::Report &r) {
        if (!cProduttore.isEmpty())
            PiePaginaStampaAnalisi(r, cProduttore);
    };
}

QString StampaAnalisi::Stampa(const QString &file)
{
    ReportSystem1.execute(file);
    return file;
}

QString StampaAnalisi::StampaNellaCartella()
{
    return Stampa(NomeDocumentoUnivoco(QDir(CartellaStampe()).filePath(cNomeBase), QStringLiteral("PDF"), true, false));
}

double IniziaPaginaAnalisi(report::Report &r)
{
    r.setFont(kArial, 8);
    return r.pageWidth() - (r.marginRight() + r.marginLeft());
}

void CorniceStampaAnalisi(report::Report &r, const QString &titolo, const QString &sottotitolo, double inizioCorpo,
                          double yTitolo)
{
    report::printTitledFrame(r, kFuoriCornice, kFasciaTitolo, {titolo, sottotitolo, yTitolo}, inizioCorpo);
}

void IntestazioneStampaAnalisi(report::Report &r, const QString &testo)
{
    r.home();
    r.saveTabs(kSlotIntestazione);
    r.saveFont();
    r.setFont(kArial, 7);
    r.clearTabs();
    r.setTab({r.marginLeft(), report::Justify::Left, r.printWidth(), 0, report::LineBottom, 0});
    r.printTab(testo);
    r.newLine();
    r.newLine();
    r.restoreFont();
    r.restoreTabs(kSlotIntestazione);
}

void PiePaginaStampaAnalisi(report::Report &r, const QString &produttore)
{
    r.saveTabs(kSlotPiePagina);
    r.setFont(kArial, 7);
    report::printPageFooter(r, produttore);
    // The size is set back by value rather than saved, so the footer leaves Arial 8 pt whatever
    // size the body was using.
    r.setFont(kArial, 8);
    r.restoreTabs(kSlotPiePagina);
}

void TitoloSezioneStampa(report::Report &r, const QString &titolo, bool aCapo)
{
    if (aCapo) {
        r.newLine();
        r.newLine();
    }
    r.clearTabs();
    r.setTab({r.marginLeft(), report::Justify::Left, r.printWidth(), 0, report::LineNone, 0});
    r.setBold(true);
    r.printTab(titolo);
    r.setBold(false);
}

void ScriviTabAdattato(report::Report &r, int numero, const QString &testo, double corpoMinimo)
{
    const report::Tab t = r.tab(numero);
    const double y = r.yPos();
    // Printing an empty text draws the cell's rules and moves on to the next tab. The position
    // reached is kept in x and restored at the end, because the text itself is then drawn over the
    // cell outside the tab mechanism.
    r.printTab(QString());
    const double x = r.xPos();
    const double x1 = t.position + t.margin, x2 = t.position + t.width - t.margin;
    r.saveFont();
    constexpr double kPasso = 0.5, kMargineAdattamento = 2;  // printFitted keeps 2 mm to spare
    // With corpoMinimo 6 and an 8 pt font the sizes tried are 7.5, 7, 6.5 and 6, stopping at the
    // first that fits; 5.5 would fall below the minimum. With corpoMinimo 0 the loop is skipped
    // and printFitted shortens the text at the current size.
    while (corpoMinimo > 0 && r.font().size - kPasso >= corpoMinimo
           && r.textWidth(testo) + kMargineAdattamento > x2 - x1)
        r.setFontSize(r.font().size - kPasso);
    r.printFitted(testo, t.justify == report::Justify::Block ? report::Justify::Left : t.justify, x1, x2, y);
    r.restoreFont();
    r.setYPos(y);  // the line of the current font again, after a smaller one
    r.setXPos(x);
}

bool SaltoPaginaTabella(report::Report &r, int righeMinime)
{
    if (r.linesLeft() >= righeMinime)
        return false;
    r.newPage();
    return true;
}

void DisegnaRiquadro(report::Report &r, const Riquadro &q)
{
    const double l = r.marginLeft(), t = r.marginTop();
    const double alto = t + q.y, basso = t + q.y + q.altezza;
    r.setBrush({Qt::white, Qt::SolidPattern});
    r.rectangle(l + q.x1, alto, l + q.x2, basso);
    r.setBrush({Qt::black, Qt::SolidPattern});
    for (const double x : q.separatori)
        r.line(l + x, alto, l + x, basso);
    // A two-line box at y 10 with height 8 gets its half rule at 14 mm below the top margin,
    // between metaDa and metaA.
    if (q.metaA != q.metaDa)
        r.line(l + q.metaDa, alto + q.altezza / 2, l + q.metaA, alto + q.altezza / 2);
}

double YRigaRiquadro(const Riquadro &q, RigaRiquadro riga)
{
    switch (riga) {
    case RigaRiquadro::Prima: return q.y + 3;
    case RigaRiquadro::Seconda: return q.y + 7;
    case RigaRiquadro::Entrambe: return q.y + 4.75;
    }
    return q.y + 3;
}

void ScriviNelRiquadro(report::Report &r, const Riquadro &q, RigaRiquadro riga, const QString &testo,
                       report::Justify allineamento, double x1, double x2)
{
    r.printFitted(testo, allineamento, r.marginLeft() + x1, r.marginLeft() + x2, r.marginTop() + YRigaRiquadro(q, riga));
}

QString NumeroStampa(const db::Field &campo) { return NumeroCampo(campo); }
