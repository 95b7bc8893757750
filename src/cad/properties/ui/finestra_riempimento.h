#pragma once
// What the windows of areas, 3D faces and hatches share: the fill boxes (pattern list,
// "Nessuno" for areas and faces, "Pieno", rotation, scale with "Automatico", offset) and a
// group of the records after the head, walked one at a time.

#include "cad/properties/proprieta_riempimento.h"
#include "cad/properties/ui/finestre_proprieta.h"
#include "cad/properties/ui/pulsanti_vertici.h"

class QGroupBox;

namespace cad {

class FinestraRiempimento : public FinestraProprieta {
    Q_OBJECT
public:
    FinestraRiempimento(ContestoDisegno &ctx, bool conTipoLinea, bool conNessuno, QWidget *parent = nullptr);

    void ImpostaRiempimento(const ProprietaRiempimento &f);
    ProprietaRiempimento LeggiRiempimento() const;
    void TrattNessunoClick();
    void TrattPienoClick();
    void ScalaAutoClick();

    QComboBox *Tratteggio;
    QCheckBox *TrattNessuno = nullptr, *TrattPieno, *ScalaAuto;
    QLineEdit *Rotazione, *Scala, *SpostX, *SpostY;

protected:
    // The group box of the records, its caption set by the window.
    QFormLayout *gruppoRecord(const char *nome, QGroupBox *&box);
    // Where the fill's own rows go (after the head's).
    QFormLayout *righeRiempimento_;
    ContestoDisegno &modificabile_;

private:
    ProprietaRiempimento riempimento_;
};

}  // namespace cad
