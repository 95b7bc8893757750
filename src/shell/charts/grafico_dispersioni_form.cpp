/*
 * Shows heat-loss columns in a dialog and prints the same columns to PDF. Data moves in two steps:
 * Disegna builds a table for the chosen item, then Aggiorna reads the columns from it according to
 * perCategoria_ and categoria_. MostraLivello repeats only the second step, so it relies on the
 * table left by the last Disegna. Stampa computes no figures again and paints what the widget
 * holds. The table goes with the dialog, in its destructor.
 */
#include "shell/charts/grafico_dispersioni_form.h"

#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/output_file.h"
#include "platform/os/program_settings.h"
#include "platform/ui/hourglass.h"
#include "project/document/nomi_uscita.h"
#include "project/document/visualizza_stampa.h"
#include "common/ui/grafico_widget.h"
#include "calc/routines/envelope/grafico_dispersioni.h"
#include "shell/project_window/pratica_form.h"
#include "shell/dialogs/righe_dialogo.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

OpzioniGrafico OpzioniDispersioni()
{
    OpzioniGrafico o;
    o.titoloAsse = QStringLiteral("HTr [W/K]");
    o.unita = QStringLiteral(" W/K");
    o.vuoto = QStringLiteral("Nessun elemento disperdente");
    return o;
}

} // namespace

TGraficoDispersioniForm::TGraficoDispersioniForm(TPraticaForm &finestra, qint64 vano, QWidget *parent)
    : QDialog(parent), finestra_(finestra)
{
    setObjectName(QStringLiteral("GraficoDispersioniForm"));
    setWindowTitle(QStringLiteral("Grafico dispersioni"));
    auto *layout = new QVBoxLayout(this);
    auto *voci = new QHBoxLayout;
    voci->addWidget(new QLabel(QStringLiteral(" Visualizza grafico dispersioni per:")));
    cxComboBoxVOCI = new QComboBox;
    cxComboBoxVOCI->setMinimumWidth(320);
    voci->addWidget(cxComboBoxVOCI);
    voci->addSpacing(16);
    voci->addWidget(new QLabel(QStringLiteral(" Raggruppa per:")));
    cxComboBoxLIVELLO = new QComboBox;
    cxComboBoxLIVELLO->addItem(QStringLiteral("Struttura"));
    cxComboBoxLIVELLO->addItem(QStringLiteral("Categoria di elemento"));
    voci->addWidget(cxComboBoxLIVELLO);
    voci->addStretch(1);
    layout->addLayout(voci);
    auto *livello = new QHBoxLayout;
    LabelCATEGORIA = new QLabel;
    ButtonCATEGORIE = new QPushButton(QStringLiteral("Tutte le categorie"));
    // With the focus here, Enter then goes to the dialog's default button, Chiudi, instead of
    // pressing this one.
    ButtonCATEGORIE->setAutoDefault(false);
    livello->addWidget(LabelCATEGORIA);
    livello->addWidget(ButtonCATEGORIE);
    livello->addStretch(1);
    layout->addLayout(livello);
    cxGridGRAFICO = new GraficoWidget;
    cxGridGRAFICO->setMinimumSize(520, 300);
    cxGridGRAFICO->setOpzioni(OpzioniDispersioni());
    cxGridGRAFICO->setSuggerimento(
        [](const ColonnaGrafico &c) { return (QStringLiteral("HTr ") + c.etichetta + QLatin1Char(' ')).toUpper(); });
    cxGridGRAFICO->setObjectName(QStringLiteral("cxGridGRAFICO"));
    layout->addWidget(cxGridGRAFICO, 1);
    LabelAVVISO = new QLabel;
    LabelAVVISO->setWordWrap(true);
    layout->addWidget(LabelAVVISO);
    const QList<QPushButton *> pulsanti = dialogo::pulsanti(layout, {QStringLiteral("Stampa"), QStringLiteral("Chiudi")});
    ButtonSTAMPA = pulsanti[0];
    ButtonCHIUDI = pulsanti[1];
    ButtonSTAMPA->setDefault(false);
    ButtonCHIUDI->setDefault(true);
    resize(900, 560);

    const QList<VoceGraficoDispersioni> elenco = VociGraficoDispersioni(finestra_.pratica.cArchivioPath);
    // A negative vano keeps the whole list; with vano 12 only the entry whose key is 12 is added
    // and the box is locked on it.
    for (const VoceGraficoDispersioni &v : elenco)
        if (vano < 0 || v.chiave == vano)
            cxComboBoxVOCI->addItem(v.testo, v.chiave);
    cxComboBoxVOCI->setEnabled(vano < 0);

    // Connected after the box is filled: the first addItem moves the index from -1 to 0, which
    // would already run Disegna and build the table twice.
    connect(cxComboBoxVOCI, &QComboBox::currentIndexChanged, this,
            [this] { Disegna(cxComboBoxVOCI->currentData().toLongLong()); });
    connect(cxComboBoxLIVELLO, &QComboBox::currentIndexChanged, this, [this](int i) { MostraLivello(i == 1); });
    // A press counts only while the categories are shown; the column's label is itself the
    // category passed on as the filter.
    connect(cxGridGRAFICO, &GraficoWidget::colonnaPremuta, this, [this](int i) {
        if (perCategoria_ && categoria_.isEmpty())
            MostraLivello(true, cxGridGRAFICO->colonne().value(i).etichetta);
    });
    connect(ButtonCATEGORIE, &QPushButton::clicked, this, [this] { MostraLivello(true); });
    connect(ButtonSTAMPA, &QPushButton::clicked, this, [this] { Stampa(); });
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::accept);
    Disegna(vano < 0 ? 0 : vano);
}

TGraficoDispersioniForm::~TGraficoDispersioniForm()
{
    db::restoreOnExit([&] { CancellaTabellaMemoria(TabellaGraficoDispersioni(finestra_.pratica)); });
}

// Rebuilds the table for the item and redraws. A std::exception does not leave the method: its
// message takes the place of the warning the build may return, and the chart is refreshed either
// way.
void TGraficoDispersioniForm::Disegna(qint64 voce)
{
    QString avviso;
    try {
        ui::Hourglass clessidra;
        avviso = CreaTabellaGraficoDispersioni(finestra_.pratica, voce);
    } catch (const std::exception &e) {
        avviso = QString::fromUtf8(e.what());
    }
    LabelAVVISO->setText(avviso);
    LabelAVVISO->setVisible(!avviso.isEmpty());
    // A category opened for the previous item may have no columns in this one, so the view goes
    // back to the categories; perCategoria_ keeps the chosen grouping.
    categoria_.clear();
    Aggiorna();
}

// A category given without perCategoria is dropped; otherwise Aggiorna would filter the plain
// structure view by it.
void TGraficoDispersioniForm::MostraLivello(bool perCategoria, const QString &categoria)
{
    perCategoria_ = perCategoria;
    categoria_ = perCategoria ? categoria : QString();
    Aggiorna();
}

QString TGraficoDispersioniForm::Livello() const
{
    if (!perCategoria_)
        return QStringLiteral(" Strutture");
    return categoria_.isEmpty() ? QStringLiteral(" Categorie di elemento") : QStringLiteral(" Strutture della categoria: ") + categoria_;
}

void TGraficoDispersioniForm::Aggiorna()
{
    // Two fields give three views: false shows all structures, true with no category shows the
    // categories, true with a category shows its structures. Only the last has the button that
    // leads back.
    const bool categorie = perCategoria_ && categoria_.isEmpty();
    cxGridGRAFICO->setColonne(ColonneGraficoDispersioni(finestra_.pratica, categorie, categoria_));
    LabelCATEGORIA->setText(Livello() + (categorie ? QStringLiteral(" (premere su una colonna per le sue strutture)") : QString()));
    ButtonCATEGORIE->setVisible(perCategoria_ && !categoria_.isEmpty());
}

// Gives back the path once the file is committed, even if no program could open it afterwards;
// each earlier return gives an empty string.
QString TGraficoDispersioniForm::Stampa()
{
    const QString cartella = os::programSettings().StampePath;
    if (cartella.isEmpty() || !QDir().mkpath(cartella)) {
        MostraMessaggioErrore(QStringLiteral("Impossibile creare la cartella delle stampe ") + QDir::toNativeSeparators(cartella));
        return {};
    }
    const QString file =
        NomeDocumentoUnivoco(QDir(cartella).filePath(QStringLiteral("Grafico dispersioni")), QStringLiteral("PDF"), false, true);
    if (file == QLatin1String(OperazioneAnnullata))
        return {};
    // the painter and the writer end before the file takes the place of an older one
    try {
        os::OutputFile uscita(file);
        {
            QPdfWriter pdf(&uscita.device());
            pdf.setTitle(QStringLiteral("Grafico dispersioni"));
            pdf.setCreator(QStringLiteral("Quovara8"));
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageOrientation(QPageLayout::Landscape);
            pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            pdf.setResolution(300);
            QPainter p(&pdf);
            if (!p.isActive()) {
                MostraMessaggioErrore(QStringLiteral("Impossibile scrivere la stampa ") + QDir::toNativeSeparators(file));
                return {};
            }
            // Width and height are those inside the margins at the resolution just set, so both
            // settings come first: 297 x 210 mm less 15 mm per side is 267 x 180 mm, about 3153 x
            // 2126 dots at 300 dpi.
            const QRectF pagina(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
            QFont titolo(QStringLiteral("Arial"), 16, QFont::Bold);
            p.setFont(titolo);
            const double rigaTitolo = p.fontMetrics().height();
            p.drawText(QRectF(pagina.left(), pagina.top(), pagina.width(), rigaTitolo), Qt::AlignLeft, windowTitle());
            p.setFont(QFont(QStringLiteral("Arial"), 10));
            const double riga = p.fontMetrics().height();
            p.drawText(QRectF(pagina.left(), pagina.top() + rigaTitolo, pagina.width(), riga), Qt::AlignLeft,
                       cxComboBoxVOCI->currentText() + QStringLiteral(" - ") + Livello().trimmed());
            // The extra half line separates the heading from what follows: with a title height of
            // 80 and a line of 50 the chart starts at 155, or at 205 when a warning is printed.
            double sotto = pagina.top() + rigaTitolo + 1.5 * riga;
            if (LabelAVVISO->isVisible()) {
                p.drawText(QRectF(pagina.left(), sotto, pagina.width(), riga), Qt::AlignLeft, LabelAVVISO->text());
                sotto += riga;
            }
            p.setFont(QFont(QStringLiteral("Arial"), 8));
            DisegnaGraficoColonne(p, QRectF(pagina.left(), sotto, pagina.width(), pagina.bottom() - sotto), cxGridGRAFICO->colonne(),
                                  cxGridGRAFICO->opzioni());
        }
        // Reached only after painting has ended; the return for an inactive painter leaves the
        // output uncommitted.
        uscita.commit();
    } catch (const os::WriteError &e) {
        MostraMessaggioErrore(e.message());
        return {};
    }
    VisualizzaStampa(file);
    return file;
}

void ApriGraficoDispersioni(TPraticaForm &finestra, qint64 vano)
{
    // exec blocks until the dialog closes; the form is then destroyed on return, which also
    // removes its table.
    TGraficoDispersioniForm form(finestra, vano, &finestra);
    form.exec();
}
