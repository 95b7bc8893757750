// Renders a guide of the Help menu from its Markdown source into a PDF file: A4 pages with the
// page number at the foot, the document title of the first heading, and bookmarks for the
// chapters (level 1) and their sections (level 2).
//
//   crea_guida <source.md> <output.pdf>

#include "platform/pdf/outline.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRisoluzione = 300;           // dots per inch of the PDF device
constexpr double kMargineMm = 20;           // left, right and top margins
constexpr double kPiedeMm = 14;             // the band of the page number
constexpr double kMmPerPunto = 25.4 / kRisoluzione;

struct Titolo {
    int livello;
    QString testo;
    int pagina;         // from 1
    double posizioneMm;  // below the page's top edge
};

int Fallisce(const QString &testo)
{
    std::fprintf(stderr, "crea_guida: %s\n", qPrintable(testo));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");  // a build machine has no display
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return Fallisce(QStringLiteral("uso: crea_guida <sorgente.md> <guida.pdf>"));
    QFile sorgente(QString::fromLocal8Bit(argv[1]));
    if (!sorgente.open(QIODevice::ReadOnly))
        return Fallisce(QStringLiteral("impossibile leggere ") + sorgente.fileName());
    const QString markdown = QString::fromUtf8(sorgente.readAll());
    const QString uscita = QString::fromLocal8Bit(argv[2]);
    const QString provvisorio = uscita + QStringLiteral(".tmp");

    QTextDocument documento;
    QFont carattere(QStringLiteral("Liberation Sans"));
    carattere.setPointSizeF(10.5);
    documento.setDefaultFont(carattere);
    documento.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    QString titoloDocumento;
    for (QTextBlock b = documento.begin(); b.isValid() && titoloDocumento.isEmpty(); b = b.next())
        if (b.blockFormat().headingLevel() == 1)
            titoloDocumento = b.text().trimmed();

    std::vector<Titolo> titoli;
    {
        QPdfWriter pdf(provvisorio);
        pdf.setResolution(kRisoluzione);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(kMargineMm, kMargineMm, kMargineMm, 0), QPageLayout::Millimeter);
        pdf.setTitle(titoloDocumento);
        pdf.setCreator(QStringLiteral("Quovara"));
        documento.documentLayout()->setPaintDevice(&pdf);
        const QRect area = pdf.pageLayout().paintRectPixels(kRisoluzione);
        const double piede = kPiedeMm / kMmPerPunto;
        const QSizeF pagina(area.width(), area.height() - piede);
        documento.setPageSize(pagina);
        // the text is laid out in the device's dots: the fonts keep their point sizes
        for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
            const int livello = b.blockFormat().headingLevel();
            if (livello < 1 || livello > 2 || b.text().trimmed().isEmpty())
                continue;
            // the first line, which the layout moves to the next page when it would straddle one
            double y = documento.documentLayout()->blockBoundingRect(b).top();
            if (b.layout() && b.layout()->lineCount() > 0)
                y += b.layout()->lineAt(0).y();
            const int n = int(y / pagina.height());
            titoli.push_back({livello, b.text().trimmed(), n + 1, kMargineMm + (y - n * pagina.height()) * kMmPerPunto});
        }
        const int pagine = documento.pageCount();
        QPainter p(&pdf);
        QFont piccolo = carattere;
        piccolo.setPointSizeF(9);
        for (int i = 0; i < pagine; ++i) {
            if (i > 0)
                pdf.newPage();
            p.save();
            p.translate(0, -i * pagina.height());
            QAbstractTextDocumentLayout::PaintContext contesto;
            contesto.clip = QRectF(0, i * pagina.height(), pagina.width(), pagina.height());
            p.setClipRect(contesto.clip);
            documento.documentLayout()->draw(&p, contesto);
            p.restore();
            p.setFont(piccolo);
            p.drawText(QRectF(0, pagina.height(), pagina.width(), piede), Qt::AlignCenter,
                       QStringLiteral("%1 - pagina %2 di %3").arg(titoloDocumento).arg(i + 1).arg(pagine));
        }
    }
    try {
        pdf::OutlineEditor segnalibri(provvisorio);
        int capitolo = 0;
        for (const Titolo &t : titoli) {
            const int id = segnalibri.newOutline(t.livello == 1 ? 0 : capitolo, t.testo, t.pagina, t.posizioneMm);
            if (t.livello == 1)
                capitolo = id;
        }
        segnalibri.save(uscita);
    } catch (const pdf::Error &e) {
        QFile::remove(provvisorio);
        return Fallisce(e.message());
    }
    QFile::remove(provvisorio);
    // delivered with the program: readable by every user
    QFile::setPermissions(uscita, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return 0;
}
