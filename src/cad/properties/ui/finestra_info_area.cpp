#include "cad/properties/ui/finestra_info_area.h"

#include "cad/base/messaggi.h"
#include "cad/properties/ui/finestra_colore.h"
#include "cad/properties/ui/pulsante_colore.h"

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

TFinInfoArea::TFinInfoArea(ContestoDisegno &ctx, QWidget *parent) : FinestraRiempimento(ctx, true, true, parent)
{
    TipoLinea = Tipolinea;
    TipoLinea->setObjectName(QStringLiteral("TipoLinea"));
    ColoreBordoButton = Colore;
    ColoreBordoButton->setObjectName(QStringLiteral("ColoreBordoButton"));
    ColoreTrattButton = new QToolButton(this);
    ColoreTrattButton->setObjectName(QStringLiteral("ColoreTrattButton"));
    ColoreTrattButton->setIconSize(QSize(20, 20));
    righeRiempimento_->insertRow(1, AssegnaTesto(QStringLiteral("Colore tratteggio:")), ColoreTrattButton);
    QFormLayout *m = gruppo("");
    Area = valore(m, "Area", "Area:");
    Perimetro = valore(m, "Perimetro", "Perimetro:");
    QFormLayout *v = gruppoRecord("Gruppo2", Gruppo2);
    Est = casella(v, "Est", "Est:");
    Nord = casella(v, "Nord", "Nord:");
    Quota = casella(v, "Quota", "Quota:");
    LbGestoreV = valore(v, "LbGestoreV", "Gestore:");
    auto *riga = new QHBoxLayout;
    v->addRow(riga);
    pulsanti_ = PulsantiVertici::Crea(this, riga, "VerticePrecButton", "VerticeSuccButton",
                                      [this](MossaVertice mossa) { muovi(mossa); });
    PrimoButton = pulsanti_.Primo;
    VerticePrecButton = pulsanti_.Precedente;
    VerticeSuccButton = pulsanti_.Successivo;
    UltimoButton = pulsanti_.Ultimo;
    connect(ColoreTrattButton, &QToolButton::clicked, this, &TFinInfoArea::ColoreTrattButtonClick);
}

void TFinInfoArea::Riempi(const ProprietaArea &p)
{
    dati_ = p;
    ImpostaComuni(p.Comuni);
    coloreTratt(p.ColoreTratt);
    ImpostaRiempimento(p.Riempimento);
    Area->setText(p.Area);
    Perimetro->setText(p.Perimetro);
    mostraVertice();
}

ProprietaArea TFinInfoArea::Leggi() const
{
    ProprietaArea p = dati_;
    p.Comuni = LeggiComuni();
    p.Riempimento = LeggiRiempimento();
    return p;
}

void TFinInfoArea::mostraVertice()
{
    mettiPunto(Est, Nord, Quota, dati_.Vertice);
    LbGestoreV->setText(dati_.GestoreVertice);
    Gruppo2->setTitle(dati_.Cammino.Didascalia(QStringLiteral("Vertice")));
    pulsanti_.Abilita(dati_.Cammino);
}

void TFinInfoArea::muovi(MossaVertice mossa)
{
    leggiPunto(Est, Nord, Quota, dati_.Vertice);
    MuoviVerticeArea(modificabile_, dati_, mossa);
    mostraVertice();
}

void TFinInfoArea::done(int esito)
{
    if (esito != 0) {
        leggiPunto(Est, Nord, Quota, dati_.Vertice);
        SalvaVerticeArea(modificabile_, dati_);
    }
    FinestraRiempimento::done(esito);
}

void TFinInfoArea::coloreTratt(std::int64_t colore)
{
    dati_.ColoreTratt = colore;
    ColoreTrattButton->setIcon(QIcon(QPixmap::fromImage(GlifoColore(colore))));
}

void TFinInfoArea::ColoreTrattButtonClick()
{
    std::int64_t colore = dati_.ColoreTratt;
    if (ScegliColore(colore, true, false, this))
        coloreTratt(colore);
}

}  // namespace cad
