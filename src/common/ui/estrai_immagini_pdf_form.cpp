/*
 * Reads a PDF into two lists of pictures, one from its pages and one from its embedded images, and
 * stores one picture as JPEG in a database field or a temporary file. ApriExtractImagesFromPDF
 * sets the destination, fills the lists and calls Riempi, which must come after them because the
 * spin box ranges follow their sizes. ComeScegliereDaPdf then decides between storing a picture at
 * once and showing the dialog. Both ways end in Memorizza, which sets lResult. List 0 is the pages
 * and list 1 the images; the spin boxes count from 1, the vectors from 0.
 */
#include "common/ui/estrai_immagini_pdf_form.h"

#include "common/messages.h"
#include "common/ui/picture_loading.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/pdf/embedded_images.h"
#include "platform/pdf/page_image.h"
#include "platform/ui/hourglass.h"

#include <QBuffer>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// At this resolution an A4 page, about 8.27 by 11.69 inches, comes to roughly 1240 by 1754 pixels,
// well under the limit on the side below.
constexpr int kRisoluzionePagine = 150;  // dpi of the page pictures
constexpr int kLatoMassimoPagina = 3000;  // pixels
constexpr int kAnteprima = 420;           // pixels of the list's picture

QByteArray Jpeg(const QImage &immagine)
{
    // drawn onto a bitmap of its size: a picture with transparency gets white paper
    QImage bitmap(immagine.size(), QImage::Format_RGB32);
    // The fill has to come before the painting: a new QImage holds undefined pixels, which would
    // show wherever the picture is transparent.
    bitmap.fill(Qt::white);
    {
        // The inner block destroys the painter, and so ends the painting, before the bitmap is
        // saved.
        QPainter p(&bitmap);
        p.drawImage(0, 0, immagine);
    }
    QByteArray dati;
    QBuffer b(&dati);
    b.open(QIODevice::WriteOnly);
    bitmap.save(&b, "JPG", 90);
    return dati;
}

} // namespace

// The dialog is skipped when a single image, or failing that a single page, settles the matter. 1
// page and 0 images give PrimaPagina; 1 page and 1 image give PrimaImmagine, so the embedded image
// wins over the page. 2 pages and 1 image, or 1 page and 2 images, give Dialogo.
SceltaPdf ComeScegliereDaPdf(int pagine, int immagini)
{
    if (pagine <= 0 && immagini <= 0)
        return SceltaPdf::Nulla;
    if (immagini <= 0)
        return pagine == 1 ? SceltaPdf::PrimaPagina : SceltaPdf::Dialogo;
    return pagine <= 1 && immagini == 1 ? SceltaPdf::PrimaImmagine : SceltaPdf::Dialogo;
}

TExtractImagesFromPDFForm::TExtractImagesFromPDFForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExtractImagesFromPDFForm"));
    setWindowTitle(QStringLiteral("Estrazione immagini da file PDF"));
    auto *layout = new QVBoxLayout(this);
    cxPageControl = new QTabWidget(this);
    cxPageControl->setObjectName(QStringLiteral("cxPageControl"));
    layout->addWidget(cxPageControl, 1);
    for (int lista = 0; lista < 2; ++lista) {
        auto *pagina = new QWidget(cxPageControl);
        auto *colonna = new QVBoxLayout(pagina);
        auto *immagine = new QLabel(pagina);
        immagine->setAlignment(Qt::AlignCenter);
        immagine->setMinimumSize(kAnteprima, kAnteprima);
        immagine->setFrameShape(QFrame::StyledPanel);
        colonna->addWidget(immagine, 1);
        auto *navigatore = new QHBoxLayout;
        navigatore->addStretch();
        // Each button keeps a pointer to its navigation method and its own copy of the list
        // number, since the loop variable is gone by the time of a click.
        const auto pulsante = [&](const char *testo, void (TExtractImagesFromPDFForm::*azione)(int)) {
            auto *b = new QPushButton(QLatin1String(testo), pagina);
            // Push buttons in a QDialog are auto-default; without this, Enter could press a
            // navigation button.
            b->setAutoDefault(false);
            b->setFixedWidth(36);
            connect(b, &QPushButton::clicked, this, [this, azione, lista] { (this->*azione)(lista); });
            navigatore->addWidget(b);
        };
        pulsante("|<", &TExtractImagesFromPDFForm::Primo);
        pulsante("<", &TExtractImagesFromPDFForm::Precedente);
        auto *numero = new QSpinBox(pagina);
        numero->setRange(1, 1);
        numero->setMinimumWidth(70);
        navigatore->addWidget(numero);
        pulsante(">", &TExtractImagesFromPDFForm::Successivo);
        pulsante(">|", &TExtractImagesFromPDFForm::Ultimo);
        navigatore->addStretch();
        colonna->addLayout(navigatore);
        // All navigation works by changing the spin box, so this one connection keeps the picture
        // in step with the buttons and with typed numbers.
        connect(numero, &QSpinBox::valueChanged, this, [this, lista] { MostraNumero(lista); });
        if (lista == 0) {
            cxImagePAGES = immagine;
            cxSpinEditPAGES = numero;
            numero->setObjectName(QStringLiteral("cxSpinEditPAGES"));
            cxPageControl->addTab(pagina, QStringLiteral("Pagine"));
        } else {
            cxImageIMAGES = immagine;
            cxSpinEditIMAGES = numero;
            numero->setObjectName(QStringLiteral("cxSpinEditIMAGES"));
            cxPageControl->addTab(pagina, QStringLiteral("Immagini"));
        }
    }
    auto *basso = new QHBoxLayout;
    basso->addStretch();
    cxButtonOK = new QPushButton(QStringLiteral("Seleziona"), this);
    cxButtonOK->setObjectName(QStringLiteral("cxButtonOK"));
    cxButtonANNULLA = new QPushButton(QStringLiteral("Annulla"), this);
    cxButtonANNULLA->setObjectName(QStringLiteral("cxButtonANNULLA"));
    basso->addWidget(cxButtonOK);
    basso->addWidget(cxButtonANNULLA);
    layout->addLayout(basso);
    // The dialog closes only once the picture is stored; after a failure it stays open for another
    // choice.
    connect(cxButtonOK, &QPushButton::clicked, this, [this] {
        if (Seleziona())
            accept();
    });
    connect(cxButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
}

void TExtractImagesFromPDFForm::Riempi()
{
    for (int lista = 0; lista < 2; ++lista) {
        QSpinBox *numero = lista == 0 ? cxSpinEditPAGES : cxSpinEditIMAGES;
        const int n = int((lista == 0 ? Pagine : Immagini).size());
        // Signals are held back while range and value change, and MostraNumero is called once by
        // hand. The call is needed in any case: a value already at 1 would send no signal.
        const QSignalBlocker blocco(numero);
        // An empty list keeps the range 1 to 1; MostraNumero then finds index 0 past the end and
        // clears the label.
        numero->setRange(1, std::max(1, n));
        numero->setValue(1);
        MostraNumero(lista);
    }
    // Opens on the images only when there are no pages but there are images.
    cxPageControl->setCurrentIndex(Pagine.empty() && !Immagini.empty() ? 1 : 0);
}

void TExtractImagesFromPDFForm::MostraNumero(int lista)
{
    const std::vector<QImage> &elenco = lista == 0 ? Pagine : Immagini;
    QLabel *immagine = lista == 0 ? cxImagePAGES : cxImageIMAGES;
    const int i = (lista == 0 ? cxSpinEditPAGES : cxSpinEditIMAGES)->value() - 1;
    if (i < 0 || i >= int(elenco.size()) || elenco[size_t(i)].isNull()) {
        immagine->clear();
        return;
    }
    const QImage &q = elenco[size_t(i)];
    // Pictures are only shrunk, never enlarged: 840 by 600 is shown as 420 by 300, while 300 by
    // 200 keeps its size.
    immagine->setPixmap(QPixmap::fromImage(
        q.width() > kAnteprima || q.height() > kAnteprima ? q.scaled(kAnteprima, kAnteprima, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                                         : q));
}

void TExtractImagesFromPDFForm::Primo(int lista) { (lista == 0 ? cxSpinEditPAGES : cxSpinEditIMAGES)->setValue(1); }

void TExtractImagesFromPDFForm::Precedente(int lista)
{
    QSpinBox *n = lista == 0 ? cxSpinEditPAGES : cxSpinEditIMAGES;
    if (n->value() > n->minimum())
        n->setValue(n->value() - 1);
}

void TExtractImagesFromPDFForm::Successivo(int lista)
{
    QSpinBox *n = lista == 0 ? cxSpinEditPAGES : cxSpinEditIMAGES;
    if (n->value() < n->maximum())
        n->setValue(n->value() + 1);
}

void TExtractImagesFromPDFForm::Ultimo(int lista)
{
    QSpinBox *n = lista == 0 ? cxSpinEditPAGES : cxSpinEditIMAGES;
    n->setValue(n->maximum());
}

// The tab in front decides which list is read, and its spin box which picture. An empty list gives
// false and stores nothing.
bool TExtractImagesFromPDFForm::Seleziona()
{
    const int lista = cxPageControl->currentIndex() == 1 ? 1 : 0;
    const std::vector<QImage> &elenco = lista == 0 ? Pagine : Immagini;
    const int i = (lista == 0 ? cxSpinEditPAGES : cxSpinEditIMAGES)->value() - 1;
    if (i < 0 || i >= int(elenco.size()))
        return false;
    return Memorizza(elenco[size_t(i)]);
}

// lSalvaSuFile is looked at before the field, so with both set the picture goes to the file.
// lResult turns true only at the end, after a completed store.
bool TExtractImagesFromPDFForm::Memorizza(const QImage &immagine)
{
    if (immagine.isNull())
        return false;
    const QByteArray jpeg = Jpeg(immagine);
    if (lSalvaSuFile) {
        // a file of its own in the temporary folder, which the caller takes over
        const QString cartella = os::programSettings().TempPath.isEmpty() ? QDir::tempPath() : os::programSettings().TempPath;
        QDir().mkpath(cartella);
        QTemporaryFile f(QDir(cartella).filePath(QStringLiteral("immaginepdf_XXXXXX.jpg")));
        // The file must outlive this object, whose destructor would otherwise delete it; for the
        // same reason the failure branch removes it explicitly.
        f.setAutoRemove(false);
        if (!f.open() || f.write(jpeg) != jpeg.size()) {
            MostraMessaggioErrore(QStringLiteral("Impossibile scrivere l'immagine nella cartella temporanea %1")
                                      .arg(QDir::toNativeSeparators(cartella)));
            f.remove();
            return false;
        }
        cFileSalvato = f.fileName();
    } else if (FieldIMMAGINE) {
        db::Table &tabella = FieldIMMAGINE->table();
        // An edit already open on the table is carried on rather than started again, and the post
        // below closes it too.
        if (!tabella.editing())
            tabella.edit();
        FieldIMMAGINE->setBytes(jpeg);
        tabella.post();
    } else {
        return false;
    }
    lResult = true;
    return true;
}

bool ApriExtractImagesFromPDF(std::optional<db::Field> campo, const QString &file, QString *salvato,
                              const std::function<int(TExtractImagesFromPDFForm &)> &esegui)
{
    if (!FileImmagineAccettabile(file, kMassimoFilePdf))
        return false;
    TExtractImagesFromPDFForm f;
    f.FieldIMMAGINE = campo;
    // Derived from the field, so exactly one destination is active.
    f.lSalvaSuFile = !campo;
    {
        // The hourglass lives only in this block and is gone before the dialog or a message
        // appears.
        const ui::Hourglass clessidra;
        pdf::PageRenderer pagine;
        // A failed load just leaves the page list empty; the embedded images are still looked for.
        if (pagine.load(file))
            for (int p = 1; p <= pagine.pageCount(); ++p)
                f.Pagine.push_back(pagine.render(p, kRisoluzionePagine, kLatoMassimoPagina));
        f.Immagini = pdf::EmbeddedImages(file);
    }
    f.Riempi();
    bool fatto = false;
    switch (ComeScegliereDaPdf(int(f.Pagine.size()), int(f.Immagini.size()))) {
    case SceltaPdf::Nulla: MostraMessaggio(QStringLiteral("Nessun immagine trovata nel file PDF selezionato")); return false;
    case SceltaPdf::PrimaPagina: fatto = f.Memorizza(f.Pagine.front()); break;
    case SceltaPdf::PrimaImmagine: fatto = f.Memorizza(f.Immagini.front()); break;
    case SceltaPdf::Dialogo:
        if (esegui)
            esegui(f);
        else
            f.exec();
        // The outcome is read from lResult and not from the dialog's return value, so it holds for
        // a replaced esegui as well.
        fatto = f.lResult;
        break;
    }
    // When the picture went to a field, cFileSalvato is empty and the caller receives an empty
    // name.
    if (fatto && salvato)
        *salvato = f.cFileSalvato;
    return fatto;
}

void UsaImportatorePdf()
{
    ImpostaImportatorePdf([](db::Field campo, const QString &file) { return ApriExtractImagesFromPDF(campo, file); });
}
