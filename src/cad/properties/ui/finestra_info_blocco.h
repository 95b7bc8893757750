#pragma once
// The block reference's property window "Blocco", in two layouts: the normal one (insertion
// point, scale factors, rotation, block name) and, for the north symbol, the compass of eight
// sector buttons whose choice rotates the symbol, with "Chiudi" that ends the walk and asks for
// the drawing to be saved.

#include "cad/properties/proprieta_blocco.h"
#include "cad/properties/ui/finestre_proprieta.h"

#include <array>

class QGroupBox;
class QWidget;

namespace cad {

class TFinInfoBlocco : public FinestraProprieta {
    Q_OBJECT
public:
    explicit TFinInfoBlocco(ContestoDisegno &ctx, QWidget *parent = nullptr);
    void Riempi(const ProprietaBlocco &p);
    ProprietaBlocco Leggi() const;

    // The layout by the layer and block name shown; the compass drawn again.
    void AggFin();
    void AggOrient();
    // A sector button (its Tag 0 north to 7 north-west) pressed.
    void BBNordClick(int settore);
    void ColoreClickBlocco();
    void BtChiudiClick();
    // True once the compass's "Chiudi" closed the window: the drawing is to be saved after the
    // write-back.
    bool SalvaDisegno = false;
    bool InOrientamento() const;

    QLineEdit *Est, *Nord, *Quota, *Scalax, *Scalay, *Scalaz, *Angolo;
    QLabel *EtichettaAngolo;
    QComboBox *NomeBlocco;
    QGroupBox *GBVarie, *GBCoordinate, *GBOrientamento;
    QLabel *ImgOrient;
    // BBNord, BBNE, BBEst, BBSE, BBSud, BBSO, BBOvest, BBNO: the sectors 0 to 7.
    std::array<QPushButton *, 8> Settori{};
    QPushButton *&BBNord = Settori[0], *&BBEst = Settori[2], *&BBSO = Settori[5];
    QWidget *PanelOrientamento;
    QPushButton *BtChiudi;

private:
    ProprietaBlocco dati_;
};

}  // namespace cad
