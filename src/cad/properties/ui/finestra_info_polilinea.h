#pragma once
// The polyline's property window "Polilinea": the head's layer, line type, colour, frozen,
// "Chiusa" and "Arrotondata" with the area and lengths, and the vertex group, which walks the
// vertices one at a time and stores the shown one before every move and at close. A new layer,
// line type or colour of the head may be given to every vertex.

#include "cad/properties/proprieta_polilinea.h"
#include "cad/properties/ui/finestre_proprieta.h"
#include "cad/properties/ui/pulsanti_vertici.h"

class QGroupBox;

namespace cad {

class TFinInfoPolilinea : public FinestraProprieta {
    Q_OBJECT
public:
    explicit TFinInfoPolilinea(ContestoDisegno &ctx, QWidget *parent = nullptr);
    void Riempi(const ProprietaPolilinea &p);
    ProprietaPolilinea Leggi() const;
    // Stores the shown vertex, then closes with the result (1 Succ., 2 Prec., 3 Chiudi).
    void done(int esito) override;

    void LayerChange();
    void TipolineaChange();
    void ColoreBottoneClick();
    void ColoreVertClick();

    QCheckBox *Chiusa, *Arrotondata;
    QLabel *Area, *Lungh2D, *Lungh3D;
    QGroupBox *Gruppo1;
    QLineEdit *Est, *Nord, *Quota, *Curvatura;
    QComboBox *LayerVert, *TipoLineaVert;
    QToolButton *ColoreVert;
    QLabel *LbGestoreV;
    QPushButton *PrimoButton, *VerticePrecButton, *VerticeSuccButton, *UltimoButton;

private:
    void muovi(MossaVertice mossa);
    void mostraVertice();
    void leggiVertice();
    void coloreVertice(std::int64_t colore);
    ContestoDisegno &modificabile_;
    ProprietaPolilinea dati_;
    PulsantiVertici pulsanti_;
};

}  // namespace cad
