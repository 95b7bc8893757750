#include "cad/properties/ui/finestra_info_tratteggio.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cad {

TFinInfoTratteggio::TFinInfoTratteggio(ContestoDisegno &ctx, QWidget *parent)
    : FinestraRiempimento(ctx, false, false, parent)
{
    QFormLayout *v = gruppoRecord("Gruppo1", Gruppo1);
    Est1 = casella(v, "Est1", "Est 1° punto:");
    Nord1 = casella(v, "Nord1", "Nord 1° punto:");
    Quota1 = casella(v, "Quota1", "Quota 1° punto:");
    Est2 = casella(v, "Est2", "Est 2° punto:");
    Nord2 = casella(v, "Nord2", "Nord 2° punto:");
    Quota2 = casella(v, "Quota2", "Quota 2° punto:");
    LbGestoreV = valore(v, "LbGestoreV", "Gestore:");
    auto *riga = new QHBoxLayout;
    v->addRow(riga);
    pulsanti_ = PulsantiVertici::Crea(this, riga, "LatoPrecButton", "LatoSuccButton",
                                      [this](MossaVertice mossa) { muovi(mossa); });
    PrimoButton = pulsanti_.Primo;
    LatoPrecButton = pulsanti_.Precedente;
    LatoSuccButton = pulsanti_.Successivo;
    UltimoButton = pulsanti_.Ultimo;
}

void TFinInfoTratteggio::Riempi(const ProprietaTratteggio &p)
{
    dati_ = p;
    ImpostaComuni(p.Comuni);
    ImpostaRiempimento(p.Riempimento);
    mostraLato();
}

ProprietaTratteggio TFinInfoTratteggio::Leggi() const
{
    ProprietaTratteggio p = dati_;
    p.Comuni = LeggiComuni();
    p.Riempimento = LeggiRiempimento();
    return p;
}

void TFinInfoTratteggio::mostraLato()
{
    mettiPunto(Est1, Nord1, Quota1, dati_.Punto1);
    mettiPunto(Est2, Nord2, Quota2, dati_.Punto2);
    LbGestoreV->setText(dati_.GestoreLato);
    Gruppo1->setTitle(dati_.Cammino.Didascalia(QStringLiteral("Lato")));
    pulsanti_.Abilita(dati_.Cammino);
}

void TFinInfoTratteggio::leggiLato()
{
    leggiPunto(Est1, Nord1, Quota1, dati_.Punto1);
    leggiPunto(Est2, Nord2, Quota2, dati_.Punto2);
}

void TFinInfoTratteggio::muovi(MossaVertice mossa)
{
    leggiLato();
    MuoviLatoTratteggio(modificabile_, dati_, mossa);
    mostraLato();
}

void TFinInfoTratteggio::done(int esito)
{
    if (esito != 0) {
        leggiLato();
        SalvaLatoTratteggio(modificabile_, dati_);
    }
    FinestraRiempimento::done(esito);
}

}  // namespace cad
