#pragma once
// The property window of areas ("Area") and 3D faces ("Faccia 3D"): the outline's layer, line
// type and colour, the fill's colour and settings, the area and perimeter, and the vertex
// group, which stores the shown vertex (both its copies) before every move and at close.

#include "cad/properties/proprieta_area.h"
#include "cad/properties/ui/finestra_riempimento.h"

namespace cad {

class TFinInfoArea : public FinestraRiempimento {
    Q_OBJECT
public:
    explicit TFinInfoArea(ContestoDisegno &ctx, QWidget *parent = nullptr);
    void Riempi(const ProprietaArea &p);
    ProprietaArea Leggi() const;
    void done(int esito) override;
    void ColoreTrattButtonClick();

    QComboBox *TipoLinea;              // the outline's line type
    QToolButton *ColoreBordoButton;    // the outline's colour
    QToolButton *ColoreTrattButton;
    QLabel *Area, *Perimetro;
    QGroupBox *Gruppo2;
    QLineEdit *Est, *Nord, *Quota;
    QLabel *LbGestoreV;
    QPushButton *PrimoButton, *VerticePrecButton, *VerticeSuccButton, *UltimoButton;

private:
    void muovi(MossaVertice mossa);
    void mostraVertice();
    void coloreTratt(std::int64_t colore);
    ProprietaArea dati_;
    PulsantiVertici pulsanti_;
};

}  // namespace cad
