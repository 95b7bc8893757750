#pragma once
// The hatch's property window "Tratteggio": layer, colour, frozen flag, the fill settings, and
// the side group, which stores the shown side before every move and at close.

#include "cad/properties/proprieta_tratteggio.h"
#include "cad/properties/ui/finestra_riempimento.h"

namespace cad {

class TFinInfoTratteggio : public FinestraRiempimento {
    Q_OBJECT
public:
    explicit TFinInfoTratteggio(ContestoDisegno &ctx, QWidget *parent = nullptr);
    void Riempi(const ProprietaTratteggio &p);
    ProprietaTratteggio Leggi() const;
    void done(int esito) override;

    QGroupBox *Gruppo1;
    QLineEdit *Est1, *Nord1, *Quota1, *Est2, *Nord2, *Quota2;
    QLabel *LbGestoreV;
    QPushButton *PrimoButton, *LatoPrecButton, *LatoSuccButton, *UltimoButton;

private:
    void muovi(MossaVertice mossa);
    void mostraLato();
    void leggiLato();
    ProprietaTratteggio dati_;
    PulsantiVertici pulsanti_;
};

}  // namespace cad
