// The small drawing and formatting routines the sheets share.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "documents/datasheets/common/archivio_elemento.h"
#include "documents/datasheets/common/contenuto_scheda.h"

#include <algorithm>

namespace {

const QString kPuntini = QStringLiteral(" ...");

} // namespace

void TStampaSchedaForm::ScriviTestoAdattato(report::Report &report, const QString &testo, int allineamento, double x1,
                                            double x2, double y)
{
    switch (allineamento) {
    case 1: report.printFitted(testo, report::Justify::Left, x1, x2, y); break;
    case 2: report.printFitted(testo, report::Justify::Center, x1, x2, y); break;
    case 3: report.printFitted(testo, report::Justify::Right, x1, x2, y); break;
    default: break;
    }
}

void TStampaSchedaForm::StampaMemoMaxRighe(report::Report &report, const QString &testo, double x1, double x2, int maxRighe)
{
    const int massimo = std::max(1, maxRighe);
    const report::Memo memo(report, TogliFineRigaFinali(testo), x1, x2, report::Justify::Block);
    if (memo.lineCount() <= massimo) {
        memo.printLines(report, 0, memo.lineCount());
        return;
    }
    memo.printLines(report, 0, massimo - 1);
    // The last line shown says that the text goes on; it keeps to the memo's own box.
    const QString ultima = memo.line(massimo - 1).text;
    report.printJustified(ultima.chopped(std::min<qsizetype>(4, ultima.size())) + kPuntini, x1, x2);
    report.newLine();
}

QString TStampaSchedaForm::TogliFineRigaFinali(const QString &testo)
{
    QString t = testo;
    while (t.endsWith(QLatin1String("\r\n")))
        t.chop(2);
    return t;
}

void TStampaSchedaForm::StampaRigaChiusuraTab(report::Report &report, bool superiore, int numeroTab)
{
    report.setFontSize(2);
    const int n = std::min(numeroTab, report.tabCount());
    for (int i = 1; i <= n; ++i) {
        report::Tab &tab = report.tab(i);
        tab.lines &= ~unsigned(report::LineTop | report::LineBottom);
        tab.lines |= superiore ? report::LineTop : report::LineBottom;
        report.printTab(QString());
    }
    report.newLine();
}

QString TStampaSchedaForm::FormattaCampo(const db::Field &campo, bool zeroVuoto, bool togliZeri)
{
    return TestoCampoFormattato(campo, zeroVuoto, togliZeri);
}

bool TStampaSchedaForm::FontInstallato(const report::Report &, const QString &font)
{
    return report::installedFonts().contains(font, Qt::CaseSensitive);
}

std::optional<db::Field> TStampaSchedaForm::CampoArchivioElemento(db::Table &elemento, const QString &campo)
{
    return CampoArchivioDiElemento(DBISAMTableSTRUTTURE, elemento, campo);
}
