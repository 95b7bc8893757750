/*
 * Runs the colour picker and its painted swatches. The choice is a CampioneColore, a style with a
 * colour number, and swatches, logical buttons and the full dialog all change it through
 * ImpostaCampione, which keeps the stored choice, the large sample and the code label in step. The
 * two free functions at the end load the caller's value, run the window modally and write the
 * value back only when it was confirmed.
 */
#include "cad/properties/ui/finestra_colore.h"

#include "cad/base/messaggi.h"
#include "cad/properties/ui/modale.h"
#include "cad/properties/ui/pulsante_colore.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace cad {

// One hook shared by every picker; while it is empty, ColorePersonaleClick uses Qt's own colour
// dialog.
std::function<std::optional<std::int64_t>(std::int64_t)> TFinColore::GrigliaColori;

CampioneWidget::CampioneWidget(QWidget *parent) : QWidget(parent) { setFixedSize(24, 24); }

// The white fill comes first because the pattern brushes leave gaps, through which whatever lies
// below would show.
void CampioneWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    const QColor c = QColorDaValore(Campione.Colore);
    switch (Campione.Stile) {
    case StileCampione::Pieno: p.setBrush(c); break;
    case StileCampione::DaLayer: p.setBrush(QBrush(c, Qt::DiagCrossPattern)); break;
    case StileCampione::DaBlocco: p.setBrush(QBrush(c, Qt::VerPattern)); break;
    }
    // An outline drawn with a one-pixel pen covers one pixel more than the rectangle's size, so
    // without this the right and bottom edges of a 24 by 24 swatch would fall outside it.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Any mouse button counts as a press. ColoreSelezionato emits the signal too, but nothing is
// connected to it, so the large sample only displays.
void CampioneWidget::mousePressEvent(QMouseEvent *e)
{
    QWidget::mousePressEvent(e);
    emit premuto();
}

TFinColore::TFinColore(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Colore")));
    setObjectName(QStringLiteral("FinColore"));
    auto *l = new QVBoxLayout(this);

    auto *scelto = new QHBoxLayout;
    Label1 = new QLabel(AssegnaTesto(QStringLiteral("Colore selezionato:")), this);
    ColoreSelezionato = new CampioneWidget(this);
    ColoreSelezionato->setFixedSize(48, 24);
    LabelCode = new QLabel(this);
    scelto->addWidget(Label1);
    scelto->addWidget(ColoreSelezionato);
    scelto->addWidget(LabelCode, 1);
    l->addLayout(scelto);

    // Makes a solid swatch owned by its group box. The click handler copies the pointer `c`, since
    // it runs long after this lambda has returned.
    const auto campione = [this](QGroupBox *g, QLayout *lay, std::int64_t colore) {
        auto *c = new CampioneWidget(g);
        c->Imposta({StileCampione::Pieno, colore});
        lay->addWidget(c);
        connect(c, &CampioneWidget::premuto, this, [this, c] { ImpostaColore(c); });
        return c;
    };
    GruppoStandard = new QGroupBox(AssegnaTesto(QStringLiteral("Colori standard:")), this);
    auto *standard = new QHBoxLayout(GruppoStandard);
    // The numbers carry blue in the high byte and red in the low one, the reverse of the usual RGB
    // notation: blue is 0xFF0000, red 0x0000FF and yellow, green plus red, 0x00FFFF.
    ColoreBianco = campione(GruppoStandard, standard, 0xFFFFFF);
    ColoreNero = campione(GruppoStandard, standard, 0x000000);
    ColoreBlu = campione(GruppoStandard, standard, 0xFF0000);
    ColoreVerde = campione(GruppoStandard, standard, 0x00FF00);
    ColoreCyan = campione(GruppoStandard, standard, 0xFFFF00);
    ColoreRosso = campione(GruppoStandard, standard, 0x0000FF);
    ColoreMagenta = campione(GruppoStandard, standard, 0xFF00FF);
    ColoreGiallo = campione(GruppoStandard, standard, 0x00FFFF);
    l->addWidget(GruppoStandard);

    auto *riga = new QHBoxLayout;
    GruppoLogici = new QGroupBox(AssegnaTesto(QStringLiteral("Colori logici:")), this);
    auto *logici = new QHBoxLayout(GruppoLogici);
    ColoreDaLayer = new QPushButton(AssegnaTesto(QStringLiteral("Da Layer")), GruppoLogici);
    // ImpostaColore recognises the logical buttons by this property alone, so the numbers here and
    // there must agree.
    ColoreDaLayer->setProperty("tag", -1);
    ColoreDaBlocco = new QPushButton(AssegnaTesto(QStringLiteral("Da blocco")), GruppoLogici);
    ColoreDaBlocco->setProperty("tag", -2);
    // Stays hidden unless ScegliColore is called with `conBlocco`.
    ColoreDaBlocco->hide();
    logici->addWidget(ColoreDaLayer);
    logici->addWidget(ColoreDaBlocco);
    for (QPushButton *b : {ColoreDaLayer, ColoreDaBlocco})
        connect(b, &QPushButton::clicked, this, [this, b] { ImpostaColore(b); });
    GruppoGrigi = new QGroupBox(AssegnaTesto(QStringLiteral("Grigi:")), this);
    auto *grigi = new QHBoxLayout(GruppoGrigi);
    ColoreGrigio1 = campione(GruppoGrigi, grigi, 0x424242);
    ColoreGrigio2 = campione(GruppoGrigi, grigi, 0x808080);
    ColoreGrigio3 = campione(GruppoGrigi, grigi, 0xC0C0C0);
    GruppoPersonalizzati = new QGroupBox(AssegnaTesto(QStringLiteral("Colori personalizzati:")), this);
    auto *personali = new QHBoxLayout(GruppoPersonalizzati);
    ColorePersonale = new QPushButton(AssegnaTesto(QStringLiteral("Personalizza...")), GruppoPersonalizzati);
    personali->addWidget(ColorePersonale);
    connect(ColorePersonale, &QPushButton::clicked, this, &TFinColore::ColorePersonaleClick);
    riga->addWidget(GruppoLogici);
    riga->addWidget(GruppoGrigi);
    riga->addWidget(GruppoPersonalizzati);
    l->addLayout(riga);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    OkButton = new QPushButton(AssegnaTesto(QStringLiteral("Ok")), this);
    OkButton->setDefault(true);
    AnnullaButton = new QPushButton(AssegnaTesto(QStringLiteral("Annulla")), this);
    pulsanti->addWidget(OkButton);
    pulsanti->addWidget(AnnullaButton);
    l->addLayout(pulsanti);
    connect(OkButton, &QPushButton::clicked, this, &TFinColore::OkButtonClick);
    connect(AnnullaButton, &QPushButton::clicked, this, &TFinColore::AnnullaButtonClick);
    AggiornaCodiceColore();
}

void TFinColore::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

// Runs at each showing and leaves campione_ alone, so a choice loaded before the window opens
// survives.
void TFinColore::FormShow()
{
    ColoreGrigio1->Imposta({StileCampione::Pieno, 0x424242});
    ColoreGrigio3->Imposta({StileCampione::Pieno, 0xC0C0C0});
    AggiornaCodiceColore();
}

// The one place that changes the choice. It does not close the window, so the user can try several
// colours before Ok.
void TFinColore::ImpostaCampione(const CampioneColore &campione)
{
    campione_ = campione;
    ColoreSelezionato->Imposta(campione);
    AggiornaCodiceColore();
}

void TFinColore::ImpostaColore(QWidget *sender)
{
    // The cast tells a swatch from a push button. A null sender fails both branches and only
    // refreshes the label.
    if (auto *c = qobject_cast<CampioneWidget *>(sender)) {
        if (c->Campione.Stile == StileCampione::Pieno)
            ImpostaCampione({StileCampione::Pieno, c->Campione.Colore});
    } else if (sender) {
        // A widget without the property yields 0, which matches neither tag and leaves the choice
        // as it was.
        const int tag = sender->property("tag").toInt();
        // These colours are what the sample's pattern is painted with: a black cross for by layer,
        // red vertical lines for by block.
        if (tag == -1)
            ImpostaCampione({StileCampione::DaLayer, 0x000000});
        else if (tag == -2)
            ImpostaCampione({StileCampione::DaBlocco, 0x0000FF});
    }
    AggiornaCodiceColore();
}

void TFinColore::ColorePersonaleClick()
{
    // A logical choice has no solid colour to start from, so the dialog then opens on white.
    const std::int64_t inizio = campione_.Stile == StileCampione::Pieno ? campione_.Colore : 0xFFFFFF;
    std::optional<std::int64_t> scelto;
    if (GrigliaColori) {
        scelto = GrigliaColori(inizio);
    } else {
        const QColor c = QColorDialog::getColor(QColorDaValore(inizio), this);
        // QColorDialog returns an invalid colour when cancelled; `scelto` then stays empty and the
        // previous choice is kept.
        if (c.isValid())
            scelto = ValoreDaQColor(c);
    }
    if (scelto)
        ImpostaCampione({StileCampione::Pieno, *scelto});
}

void TFinColore::AggiornaCodiceColore() { LabelCode->setText(TestoCodiceColore(campione_)); }

// With `daLayer` false the button stays visible but disabled, while the by-block button is shown
// only on request. Unless the result is kModaleOk, `valore` is not touched.
bool ScegliColore(std::int64_t &valore, bool daLayer, bool conBlocco, QWidget *parent)
{
    TFinColore f(parent);
    f.ImpostaCampione(CampioneDaValore(valore, conBlocco));
    f.ColoreDaLayer->setEnabled(daLayer);
    f.ColoreDaBlocco->setVisible(conBlocco);
    if (EseguiModale(f) != kModaleOk)
        return false;
    valore = ValoreDaCampione(f.Campione());
    return true;
}

bool ScegliColoreSemplice(std::int64_t &valore, QWidget *parent)
{
    TFinColore f(parent);
    // The value is taken as a solid colour without going through CampioneDaValore, so a negative
    // code gets no logical meaning here. With the logical group hidden, only swatches and the
    // colour dialog can change it.
    f.ImpostaCampione({StileCampione::Pieno, valore});
    f.ColoreDaLayer->hide();
    f.ColoreDaBlocco->hide();
    f.GruppoLogici->hide();
    if (EseguiModale(f) != kModaleOk)
        return false;
    // Only solid colours can have been chosen here.
    valore = f.Campione().Colore;
    return true;
}

}  // namespace cad
