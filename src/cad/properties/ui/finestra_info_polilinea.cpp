#include "cad/properties/ui/finestra_info_polilinea.h"

#include "cad/base/messaggi.h"
#include "cad/properties/ui/finestra_colore.h"
#include "cad/properties/ui/pulsante_colore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace cad {

TFinInfoPolilinea::TFinInfoPolilinea(ContestoDisegno &ctx, QWidget *parent)
    : FinestraProprieta(ctx, true, parent), modificabile_(ctx)
{
    QFormLayout *testa = gruppo("");
    auto *flag = new QHBoxLayout;
    Chiusa = new QCheckBox(AssegnaTesto(QStringLiteral("Chiusa")), this);
    Chiusa->setObjectName(QStringLiteral("Chiusa"));
    Arrotondata = new QCheckBox(AssegnaTesto(QStringLiteral("Arrotondata")), this);
    Arrotondata->setObjectName(QStringLiteral("Arrotondata"));
    flag->addWidget(Chiusa);
    flag->addWidget(Arrotondata);
    testa->addRow(flag);
    Area = valore(testa, "Area", "Area:");
    Lungh2D = valore(testa, "Lungh2D", "Lunghezza 2D:");
    Lungh3D = valore(testa, "Lungh3D", "Lunghezza 3D:");

    QFormLayout *v = gruppo("Vertici:");
    Gruppo1 = qobject_cast<QGroupBox *>(v->parentWidget());
    Gruppo1->setObjectName(QStringLiteral("Gruppo1"));
    Est = casella(v, "Est", "Est:");
    Nord = casella(v, "Nord", "Nord:");
    Quota = casella(v, "Quota", "Quota:");
    Curvatura = casella(v, "Curvatura", "Curvatura:");
    LayerVert = new QComboBox(this);
    LayerVert->setObjectName(QStringLiteral("LayerVert"));
    LayerVert->addItems(ctx.VociElencoLayer());
    v->addRow(AssegnaTesto(QStringLiteral("Layer:")), LayerVert);
    TipoLineaVert = new QComboBox(this);
    TipoLineaVert->setObjectName(QStringLiteral("TipoLineaVert"));
    TipoLineaVert->addItems(ctx.VociElencoTipiLinea());
    v->addRow(AssegnaTesto(QStringLiteral("Tipo linea:")), TipoLineaVert);
    ColoreVert = new QToolButton(this);
    ColoreVert->setObjectName(QStringLiteral("ColoreVert"));
    ColoreVert->setIconSize(QSize(20, 20));
    LbGestoreV = new QLabel(this);
    LbGestoreV->setObjectName(QStringLiteral("LbGestoreV"));
    auto *colore = new QHBoxLayout;
    colore->addWidget(ColoreVert);
    colore->addStretch();
    colore->addWidget(LbGestoreV);
    v->addRow(AssegnaTesto(QStringLiteral("Colore:")), colore);
    auto *riga = new QHBoxLayout;
    v->addRow(riga);
    pulsanti_ = PulsantiVertici::Crea(this, riga, "VerticePrecButton", "VerticeSuccButton",
                                      [this](MossaVertice m) { muovi(m); });
    PrimoButton = pulsanti_.Primo;
    VerticePrecButton = pulsanti_.Precedente;
    VerticeSuccButton = pulsanti_.Successivo;
    UltimoButton = pulsanti_.Ultimo;

    disconnect(Colore, &QToolButton::clicked, this, &FinestraProprieta::ColoreClick);
    connect(Colore, &QToolButton::clicked, this, &TFinInfoPolilinea::ColoreBottoneClick);
    connect(ColoreVert, &QToolButton::clicked, this, &TFinInfoPolilinea::ColoreVertClick);
    connect(Layer, &QComboBox::activated, this, &TFinInfoPolilinea::LayerChange);
    connect(Tipolinea, &QComboBox::activated, this, &TFinInfoPolilinea::TipolineaChange);
}

void TFinInfoPolilinea::Riempi(const ProprietaPolilinea &p)
{
    dati_ = p;
    Chiusa->setChecked(p.Chiusa);
    Arrotondata->setChecked(p.Arrotondata);
    Area->setText(p.Area);
    Lungh2D->setText(p.Lungh2D);
    Lungh3D->setText(p.Lungh3D);
    ImpostaComuni(p.Comuni);
    mostraVertice();
}

ProprietaPolilinea TFinInfoPolilinea::Leggi() const
{
    ProprietaPolilinea p = dati_;
    p.Comuni = LeggiComuni();
    p.Chiusa = Chiusa->isChecked();
    p.Arrotondata = Arrotondata->isChecked();
    return p;
}

void TFinInfoPolilinea::mostraVertice()
{
    VerticePolilinea &v = dati_.Vertice;
    mettiPunto(Est, Nord, Quota, v.Punto);
    metti(Curvatura, v.Curvatura);
    LayerVert->setCurrentIndex(v.Layer);
    TipoLineaVert->setCurrentIndex(v.TipoLinea);
    coloreVertice(v.Colore);
    LbGestoreV->setText(v.Gestore);
    Gruppo1->setTitle(dati_.Cammino.Didascalia(QStringLiteral("Vertice")));
    pulsanti_.Abilita(dati_.Cammino);
}

void TFinInfoPolilinea::leggiVertice()
{
    VerticePolilinea &v = dati_.Vertice;
    leggiPunto(Est, Nord, Quota, v.Punto);
    leggi(Curvatura, v.Curvatura);
    v.Layer = LayerVert->currentIndex();
    v.TipoLinea = TipoLineaVert->currentIndex();
}

void TFinInfoPolilinea::coloreVertice(std::int64_t colore)
{
    dati_.Vertice.Colore = colore;
    ColoreVert->setIcon(QIcon(QPixmap::fromImage(GlifoColore(colore))));
}

void TFinInfoPolilinea::muovi(MossaVertice mossa)
{
    leggiVertice();
    MuoviVertice(modificabile_, dati_, mossa);
    mostraVertice();
}

void TFinInfoPolilinea::done(int esito)
{
    if (esito != 0) {
        leggiVertice();
        SalvaVerticeCorrente(modificabile_, dati_);
    }
    FinestraProprieta::done(esito);
}

void TFinInfoPolilinea::LayerChange()
{
    if (!ConfermaOkAnnulla(AssegnaTesto(QStringLiteral("Cambiare il layer a tutti i vertici?"))))
        return;
    EstendiAiVertici(modificabile_, dati_, CampoVertici::Layer, Layer->currentIndex());
    LayerVert->setCurrentIndex(Layer->currentIndex());
}

void TFinInfoPolilinea::TipolineaChange()
{
    if (!ConfermaOkAnnulla(AssegnaTesto(QStringLiteral("Cambiare il tipolinea a tutti i vertici?"))))
        return;
    EstendiAiVertici(modificabile_, dati_, CampoVertici::TipoLinea, Tipolinea->currentIndex());
    TipoLineaVert->setCurrentIndex(Tipolinea->currentIndex());
}

void TFinInfoPolilinea::ColoreBottoneClick()
{
    CampiComuni c = LeggiComuni();
    if (!ScegliColore(c.Colore, true, false, this))
        return;
    ImpostaComuni(c);
    if (!ConfermaOkAnnulla(AssegnaTesto(QStringLiteral("Cambiare il colore a tutti i vertici?"))))
        return;
    leggiVertice();
    EstendiAiVertici(modificabile_, dati_, CampoVertici::Colore, c.Colore);
    coloreVertice(c.Colore);
}

void TFinInfoPolilinea::ColoreVertClick()
{
    std::int64_t colore = dati_.Vertice.Colore;
    if (ScegliColore(colore, true, false, this))
        coloreVertice(colore);
}

}  // namespace cad
