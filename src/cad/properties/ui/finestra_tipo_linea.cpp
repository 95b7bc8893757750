/*
 * Offers the drawing's line types together with a scale factor and leaves the choice in Tag and
 * fattore_. Tag is a row of the list, or -1 for "Da Layer". Each show runs FormShow, which
 * rebuilds the list from ctx_ and puts the factor back to the drawing's setting. Loading a file
 * adds to ctx_ straight away, so a later "Annulla" does not undo it, while Ok closes the window
 * only if the factor can be read.
 */
#include "cad/properties/ui/finestra_tipo_linea.h"

#include "cad/base/messaggi.h"
#include "cad/commands/convenzioni_comandi.h"
#include "cad/properties/stili.h"
#include "cad/properties/ui/modale.h"
#include "platform/ui/hourglass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace cad {

TFinTipoLinea::TFinTipoLinea(ContestoDisegno &ctx, QWidget *parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Tipo Linea")));
    setObjectName(QStringLiteral("FinTipoLinea"));
    auto *l = new QVBoxLayout(this);
    Intestazione = new QLabel(this);
    // Header and list share one font, so that the titles stand over their columns.
    Intestazione->setFont(FonteColonne());
    ElencoTipoLinea = new QListWidget(this);
    ElencoTipoLinea->setFont(FonteColonne());
    // Makes room for 62 wide letters of the column font, measured in that font so the width
    // follows its size.
    ElencoTipoLinea->setMinimumWidth(QFontMetrics(FonteColonne()).horizontalAdvance(QString(62, QLatin1Char('M'))));
    TipoLineaSelezionato = new QLabel(this);
    auto *fattore = new QHBoxLayout;
    fattore->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Fattore di scala:")), this));
    Fattore = new QLineEdit(this);
    fattore->addWidget(Fattore);
    fattore->addStretch(1);
    auto *pulsanti = new QHBoxLayout;
    OkButton = new QPushButton(AssegnaTesto(QStringLiteral("Ok")), this);
    OkButton->setDefault(true);
    AnnullaButton = new QPushButton(AssegnaTesto(QStringLiteral("Annulla")), this);
    DaLayerButton = new QPushButton(AssegnaTesto(QStringLiteral("Da Layer")), this);
    CaricaButton = new QPushButton(AssegnaTesto(QStringLiteral("Carica...")), this);
    for (QPushButton *b : {DaLayerButton, CaricaButton, OkButton, AnnullaButton})
        pulsanti->addWidget(b);
    l->addWidget(Intestazione);
    l->addWidget(ElencoTipoLinea);
    l->addWidget(TipoLineaSelezionato);
    l->addLayout(fattore);
    l->addLayout(pulsanti);
    connect(ElencoTipoLinea, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { ElencoTipoLineaClick(ElencoTipoLinea->row(i)); });
    connect(DaLayerButton, &QPushButton::clicked, this, &TFinTipoLinea::DaLayerButtonClick);
    connect(CaricaButton, &QPushButton::clicked, this, &TFinTipoLinea::CaricaButtonClick);
    connect(OkButton, &QPushButton::clicked, this, &TFinTipoLinea::OkButtonClick);
    connect(AnnullaButton, &QPushButton::clicked, this, [this] { done(kModaleAnnulla); });
}

void TFinTipoLinea::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFinTipoLinea::riempi()
{
    ElencoTipoLinea->clear();
    // Rows follow the order of ListaTipiLinea, so the row kept in Tag is also an index into it.
    for (const DefinizioneTipoLinea &t : ctx_.ListaTipiLinea)
        ElencoTipoLinea->addItem(RigaTipoLinea(t));
}

void TFinTipoLinea::FormShow()
{
    Intestazione->setText(IntestazioneTipiLinea());
    riempi();
    Fattore->setText(TestoFisso(ctx_.Impostazioni.ScalaTipoLinea, ctx_.Impostazioni.DecimaliCoordinate));
}

void TFinTipoLinea::ElencoTipoLineaClick(int riga)
{
    if (riga < 0 || riga >= ElencoTipoLinea->count())
        return;
    // The label takes just the first 25 characters of the formatted row, while Tag records the row
    // itself.
    TipoLineaSelezionato->setText(ElencoTipoLinea->item(riga)->text().left(25));
    Tag = riga;
}

void TFinTipoLinea::DaLayerButtonClick()
{
    TipoLineaSelezionato->setText(AssegnaTesto(QStringLiteral("Da Layer")));
    // Rows start at 0, so -1 cannot be mistaken for a line type in the list.
    Tag = -1;
}

void TFinTipoLinea::CaricaButtonClick()
{
    const QString file = ScegliFileDaCaricare(AssegnaTesto(QStringLiteral("Carica Tipolinea")),
                                              AssegnaTesto(QStringLiteral("File di Tipolinea (*.lin);;Tutti i files (*)")),
                                              ctx_.Cartelle.TipiPath, this);
    // With no file name nothing is loaded, and the list and its selection stay as they are.
    if (file.isEmpty())
        return;
    // Created after the file has been chosen, so the wait cursor covers the loading and not the
    // file dialog.
    ui::Hourglass attesa;
    AggiungiFileTipiLinea(ctx_, file);
    // The list is a copy of the names in ctx_ and has to be rebuilt to show the loaded types. This
    // drops the highlight but touches neither Tag nor the label. The optional callback comes last,
    // when ctx_ is already up to date.
    riempi();
    if (AggiornaElencoTipiLinea)
        AggiornaElencoTipiLinea();
}

void TFinTipoLinea::OkButtonClick()
{
    if (const std::optional<double> v = LeggiFattoreTipoLinea(Fattore->text())) {
        // Stored before done, so a slot run by the closing finds the new factor. If the text gives
        // no value, fattore_ keeps its old one and the window stays open with the focus on the
        // field.
        fattore_ = *v;
        done(kModaleOk);
        return;
    }
    Fattore->setFocus();
}

}  // namespace cad
