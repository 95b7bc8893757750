#include "cad/properties/ui/finestra_layer.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/properties/passo_impostazioni.h"
#include "cad/properties/ui/finestra_colore.h"
#include "cad/properties/ui/finestra_tipo_linea.h"
#include "cad/properties/ui/modale.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace cad {

TFinImpostaLayer::TFinImpostaLayer(ContestoDisegno &ctx, StoriaUndo *storia, TFinTipoLinea *tipoLinea, QWidget *parent)
    : QDialog(parent), ctx_(ctx), storia_(storia), tipoLinea_(tipoLinea)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Layer")));
    setObjectName(QStringLiteral("FinImpostaLayer"));
    auto *l = new QGridLayout(this);
    Intestazione = new QLabel(this);
    Intestazione->setFont(FonteColonne());
    ElencoLayer = new QListWidget(this);
    ElencoLayer->setFont(FonteColonne());
    ElencoLayer->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ElencoLayer->setMinimumSize(QFontMetrics(FonteColonne()).horizontalAdvance(QString(80, QLatin1Char('M'))), 260);
    LayerCorrente = new QLabel(this);
    NomeLayer = new QLineEdit(this);
    NomeLayer->setMaxLength(20);
    MaiuscoleDigitate(NomeLayer);
    RigenDis = new QCheckBox(AssegnaTesto(QStringLiteral("Rigenera il disegno")), this);

    auto *colonna = new QVBoxLayout;
    NuovoButton = PulsanteTesto("Nuovo", this);
    CorrenteButton = PulsanteTesto("Corrente", this);
    InvertiStatoButton = PulsanteTesto("Cong/Scong", this);
    CongelaButton = PulsanteTesto("Congela", this);
    ScongelaButton = PulsanteTesto("Scongela", this);
    ColoreButton = PulsanteTesto("Colore", this);
    TipoLineaButton = PulsanteTesto("Tipo Linea", this);
    RinominaButton = PulsanteTesto("Rinomina", this);
    SelezTuttoButton = PulsanteTesto("Sel. Tutto", this);
    DeselezTuttoButton = PulsanteTesto("Desel. Tutto", this);
    InvertiSelezButton = PulsanteTesto("Inv. Selez.", this);
    OkButton = PulsanteTesto("Ok", this);
    OkButton->setDefault(true);
    AnnullaButton = PulsanteTesto("Annulla", this);
    for (QPushButton *b : {NuovoButton, CorrenteButton, InvertiStatoButton, CongelaButton, ScongelaButton, ColoreButton,
                           TipoLineaButton, RinominaButton, SelezTuttoButton, DeselezTuttoButton, InvertiSelezButton})
        colonna->addWidget(b);
    colonna->addStretch(1);
    colonna->addWidget(OkButton);
    colonna->addWidget(AnnullaButton);

    auto *nome = new QHBoxLayout;
    nome->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Nome layer:")), this));
    nome->addWidget(NomeLayer, 1);
    l->addWidget(Intestazione, 0, 0);
    l->addWidget(ElencoLayer, 1, 0);
    l->addWidget(LayerCorrente, 2, 0);
    l->addLayout(nome, 3, 0);
    l->addWidget(RigenDis, 4, 0);
    l->addLayout(colonna, 0, 1, 5, 1);

    const std::pair<QPushButton *, void (TFinImpostaLayer::*)()> azioni[] = {
        {NuovoButton, &TFinImpostaLayer::NuovoButtonClick},
        {CorrenteButton, &TFinImpostaLayer::CorrenteButtonClick},
        {InvertiStatoButton, &TFinImpostaLayer::InvertiStatoButtonClick},
        {CongelaButton, &TFinImpostaLayer::CongelaButtonClick},
        {ScongelaButton, &TFinImpostaLayer::ScongelaButtonClick},
        {ColoreButton, &TFinImpostaLayer::ColoreButtonClick},
        {TipoLineaButton, &TFinImpostaLayer::TipoLineaButtonClick},
        {RinominaButton, &TFinImpostaLayer::RinominaButtonClick},
        {SelezTuttoButton, &TFinImpostaLayer::SelezTuttoButtonClick},
        {DeselezTuttoButton, &TFinImpostaLayer::DeselezTuttoButtonClick},
        {InvertiSelezButton, &TFinImpostaLayer::InvertiSelezButtonClick},
        {OkButton, &TFinImpostaLayer::OkButtonClick}};
    for (const auto &[b, azione] : azioni)
        connect(b, &QPushButton::clicked, this, azione);
    connect(AnnullaButton, &QPushButton::clicked, this, [this] { done(kModaleAnnulla); });
    // Created for one command: filled once, so that showing it keeps nothing stale.
    FormShow();
}

void TFinImpostaLayer::FormShow()
{
    Intestazione->setText(IntestazioneLayer());
    Righe.Carica(ctx_);
    mostraRighe();
    mostraCorrente();
    RigenDis->setChecked(IniFile(PercorsoCadIni(ctx_)).readBool(QStringLiteral("LAYER"), QStringLiteral("RigenDis"), true));
}

void TFinImpostaLayer::mostraRighe()
{
    const int focale = Righe.Focale;
    ElencoLayer->blockSignals(true);
    if (ElencoLayer->count() != Righe.Righe.size()) {
        ElencoLayer->clear();
        ElencoLayer->addItems(Righe.Righe);
    } else {
        for (int i = 0; i < Righe.Righe.size(); ++i)
            ElencoLayer->item(i)->setText(Righe.Righe[i]);
    }
    for (int i = 0; i < Righe.Righe.size(); ++i)
        ElencoLayer->item(i)->setSelected(i < int(Righe.Selezionate.size()) && Righe.Selezionate[std::size_t(i)]);
    if (focale >= 0 && focale < ElencoLayer->count())
        ElencoLayer->setCurrentRow(focale, QItemSelectionModel::NoUpdate);
    ElencoLayer->blockSignals(false);
}

void TFinImpostaLayer::leggiSelezione()
{
    Righe.Selezionate.assign(std::size_t(Righe.Righe.size()), false);
    for (int i = 0; i < ElencoLayer->count() && i < Righe.Righe.size(); ++i)
        Righe.Selezionate[std::size_t(i)] = ElencoLayer->item(i)->isSelected();
    Righe.Focale = ElencoLayer->currentRow();
}

void TFinImpostaLayer::mostraCorrente()
{
    const int c = Righe.Corrente;
    LayerCorrente->setText(c >= 0 && c < Righe.Nomi.size() ? Righe.Nomi[c] : QString());
}

void TFinImpostaLayer::SelezionaRighe(std::initializer_list<int> righe)
{
    ElencoLayer->clearSelection();
    for (int r : righe)
        if (r >= 0 && r < ElencoLayer->count()) {
            ElencoLayer->item(r)->setSelected(true);
            ElencoLayer->setCurrentRow(r, QItemSelectionModel::Select);
        }
}

void TFinImpostaLayer::NuovoButtonClick()
{
    leggiSelezione();
    if (Righe.Nuovo(NomeLayer->text(), ctx_.ListaTipiLinea))
        NomeLayer->clear();
    mostraRighe();
}

void TFinImpostaLayer::CorrenteButtonClick()
{
    leggiSelezione();
    if (Righe.RendiCorrente())
        mostraCorrente();
}

void TFinImpostaLayer::InvertiStatoButtonClick()
{
    leggiSelezione();
    Righe.InvertiStato();
    mostraRighe();
}

void TFinImpostaLayer::CongelaButtonClick()
{
    leggiSelezione();
    Righe.Congela();
    mostraRighe();
}

void TFinImpostaLayer::ScongelaButtonClick()
{
    leggiSelezione();
    Righe.Scongela();
    mostraRighe();
}

void TFinImpostaLayer::ColoreButtonClick()
{
    leggiSelezione();
    if (Righe.NumeroSelezionate() == 0)
        return;
    const int focale = Righe.Focale >= 0 && Righe.Focale < Righe.Righe.size() ? Righe.Focale : 0;
    std::int64_t colore = ColoreRigaLayer(Righe.Righe[focale]);
    if (!ScegliColore(colore, false, false, this))
        return;
    Righe.ImpostaColore(colore);
    mostraRighe();
}

void TFinImpostaLayer::TipoLineaButtonClick()
{
    leggiSelezione();
    if (Righe.NumeroSelezionate() == 0 || !tipoLinea_)
        return;
    const int focale = Righe.Focale >= 0 && Righe.Focale < Righe.Righe.size() ? Righe.Focale : 0;
    tipoLinea_->FormShow();
    tipoLinea_->TipoLineaSelezionato->setText(TipoLineaRigaLayer(Righe.Righe[focale]));
    tipoLinea_->DaLayerButton->setEnabled(false);
    tipoLinea_->ElencoTipoLinea->clearSelection();
    if (EseguiModale(*tipoLinea_) != kModaleOk)
        return;
    Righe.ImpostaTipoLinea(tipoLinea_->TipoLineaSelezionato->text());
    ctx_.Impostazioni.ScalaTipoLinea = tipoLinea_->FattoreAccettato();
    mostraRighe();
    if (Rigenera)
        Rigenera();
}

void TFinImpostaLayer::RinominaButtonClick()
{
    leggiSelezione();
    if (Righe.Rinomina(NomeLayer->text()))
        NomeLayer->clear();
    mostraRighe();
    mostraCorrente();
}

void TFinImpostaLayer::SelezTuttoButtonClick() { ElencoLayer->selectAll(); }

void TFinImpostaLayer::DeselezTuttoButtonClick() { ElencoLayer->clearSelection(); }

void TFinImpostaLayer::InvertiSelezButtonClick()
{
    leggiSelezione();
    Righe.InvertiSelezione();
    mostraRighe();
}

void TFinImpostaLayer::OkButtonClick()
{
    ApplicaRigheLayer(ctx_, storia_, ctx_.ContatoreUndo, Righe);
    done(kModaleOk);
    if (AggiornaElencoLayer)
        AggiornaElencoLayer();
    ScriviCadIni(ctx_, [this](IniFile &ini) { ini.writeBool(QStringLiteral("LAYER"), QStringLiteral("RigenDis"), RigenDis->isChecked()); });
    if (RigenDis->isChecked() && Rigenera)
        Rigenera();
}

TFinEliminaLayer::TFinEliminaLayer(const QStringList &vuoti, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Elimina layer vuoti")));
    auto *l = new QVBoxLayout(this);
    Elenco = new QListWidget(this);
    Elenco->setSelectionMode(QAbstractItemView::MultiSelection);
    Elenco->addItems(vuoti);
    l->addWidget(Elenco);
    auto *pulsanti = new QHBoxLayout;
    SelezionaTuttoButton = PulsanteTesto("Seleziona tutto", this);
    DeselezionaTuttoButton = PulsanteTesto("Deseleziona tutto", this);
    EliminaButton = PulsanteTesto("Elimina", this);
    ChiudiButton = PulsanteTesto("Chiudi", this);
    for (QPushButton *b : {SelezionaTuttoButton, DeselezionaTuttoButton, EliminaButton, ChiudiButton})
        pulsanti->addWidget(b);
    l->addLayout(pulsanti);
    connect(SelezionaTuttoButton, &QPushButton::clicked, Elenco, &QListWidget::selectAll);
    connect(DeselezionaTuttoButton, &QPushButton::clicked, Elenco, &QListWidget::clearSelection);
    connect(EliminaButton, &QPushButton::clicked, this, [this] { done(kModaleOk); });
    connect(ChiudiButton, &QPushButton::clicked, this, [this] { done(kModaleAnnulla); });
}

QStringList TFinEliminaLayer::Scelti() const
{
    QStringList nomi;
    for (int i = 0; i < Elenco->count(); ++i)
        if (Elenco->item(i)->isSelected())
            nomi << Elenco->item(i)->text();
    return nomi;
}

TFinCongelaScongela::TFinCongelaScongela(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Congela/Scongela")));
    auto *l = new QGridLayout(this);
    const auto casella = [this](const char *testo) { return new QCheckBox(AssegnaTesto(QString::fromUtf8(testo)), this); };
    Punti = casella("Punti");
    Linee = casella("Linee");
    PoliAperte = casella("Polilinee Aperte");
    PoliChiuse = casella("Polilinee Chiuse");
    Cerchi = casella("Cerchi");
    Archi = casella("Archi");
    Testi = casella("Testi");
    Tratteggi = casella("Tratteggi");
    Aree = casella("Aree");
    Facce3D = casella("Facce 3D");
    Blocchi = casella("Blocchi");
    Ellissi = casella("Ellissi");
    int i = 0;
    for (QCheckBox *c : {Punti, Linee, PoliAperte, PoliChiuse, Cerchi, Archi, Testi, Tratteggi, Aree, Facce3D, Blocchi, Ellissi}) {
        l->addWidget(c, i % 6, i / 6);
        ++i;
    }
    SelTuttoButton = PulsanteTesto("Tutti", this);
    SelTuttoButton->setToolTip(AssegnaTesto(QStringLiteral("Seleziona tutti gli elementi")));
    CongelaButton = PulsanteTesto("Congela", this);
    ScongelaButton = PulsanteTesto("Scongela", this);
    AnnullaButton = PulsanteTesto("Annulla", this);
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {SelTuttoButton, CongelaButton, ScongelaButton, AnnullaButton})
        pulsanti->addWidget(b);
    l->addLayout(pulsanti, 6, 0, 1, 2);
    connect(SelTuttoButton, &QPushButton::clicked, this, &TFinCongelaScongela::SelTuttoButtonClick);
    connect(CongelaButton, &QPushButton::clicked, this, [this] {
        Scelta = Esito::Congela;
        done(kModaleOk);
    });
    connect(ScongelaButton, &QPushButton::clicked, this, [this] {
        Scelta = Esito::Scongela;
        done(kModaleOk);
    });
    connect(AnnullaButton, &QPushButton::clicked, this, [this] { done(kModaleAnnulla); });
}

void TFinCongelaScongela::SelTuttoButtonClick()
{
    for (QCheckBox *c : findChildren<QCheckBox *>())
        c->setChecked(true);
}

TipiCongelamento TFinCongelaScongela::Spunte() const
{
    const auto v = [](const QCheckBox *c) { return std::uint8_t(c->isChecked() ? 1 : 0); };
    return {v(Punti), v(Linee), v(PoliAperte), v(Ellissi), v(Blocchi), v(Facce3D), v(Aree),
            v(Tratteggi), v(Testi), v(Archi), v(Cerchi), v(PoliChiuse)};
}

}  // namespace cad
