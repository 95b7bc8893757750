// The PDF's bookmarks, one per chapter the sheets registered: on the first page whose text
// holds the chapter's title (page 2 when none does), every one after the first under it.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "platform/pdf/outline.h"

namespace {

constexpr double kPosizioneMancante = -297;
constexpr int kPaginaMancante = 2;

} // namespace

void TStampaSchedaForm::AggiungiSegnalibri(const QString &file)
{
    const QStringList titoli = cCapitoliOutline.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (titoli.isEmpty())
        return;
    const auto &pagine = ReportSystem1.pages();
    pdf::OutlineEditor pdf(file);
    // Saved whatever happens to the bookmarks, so that the file stays whole.
    try {
        for (qsizetype i = 0; i < titoli.size(); ++i) {
            int pagina = kPaginaMancante;
            for (const report::PageRecord &p : pagine)
                if (p.text().contains(titoli[i])) {
                    pagina = p.number;
                    break;
                }
            const double posizione = i < qsizetype(aCapitoliOutlinePos.size()) ? aCapitoliOutlinePos[size_t(i)] : kPosizioneMancante;
            pdf.newOutline(pdf.firstOutline(), titoli[i], pagina, posizione);
        }
    } catch (...) {
        pdf.save(file);
        throw;
    }
    pdf.save(file);
}
