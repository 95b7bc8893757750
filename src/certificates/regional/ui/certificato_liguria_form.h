#pragma once
// The window "Esportazione file XML per CELESTE (Regione Liguria)": the project's LIGURIA record,
// filled again from the project at every opening, completed by the certifier (every edit posted
// at once) and exported as the CELESTE file.

#include "certificates/regional/liguria/contesto_liguria.h"
#include "certificates/regional/ui/finestra_regionale.h"
#include "certificates/regional/ui/scelta_file_regionale.h"

#include <functional>

class Pratica;
class QPushButton;
class QTabWidget;

namespace ui {
class DataSource;
}

class TCertificatoLiguriaForm : public FinestraRegionale {
    Q_OBJECT
public:
    explicit TCertificatoLiguriaForm(Pratica &pratica, QWidget *parent = nullptr);
    ~TCertificatoLiguriaForm() override;

    // The project (fPraticaForm), the opener's flags, the zone, the record and the archive.
    ContestoLiguria contesto;
    ui::DataSource *DataSourceLIGURIA = nullptr;

    QTabWidget *cxPageControlCERTIFICATOLIGURIA = nullptr;
    QPushButton *SpeedButtonPRELEVADATI = nullptr;  // the certifier from the subjects archive
    QPushButton *ButtonCHIUDI = nullptr;
    QPushButton *btnEsporta = nullptr;

    // The showing: the record opened (appended when missing) and gathered, the archive opened,
    // the transmittance check rebuilt for the export; the window runs it when shown.
    void FormShow() override;
    void ButtonCHIUDIClick();
    void btnEsportaClick();
    void SpeedButtonPRELEVADATIClick();

    // The file of the export, from the folder and the name proposed (empty: cancelled); tests
    // install their own.
    using SceltaFileCeleste = SceltaFileRegionale;
    static SceltaFileCeleste ImpostaSceltaFileCeleste(SceltaFileCeleste scelta);

protected:
    ContestoRegionale &ContestoFinestra() override { return contesto; }

private:
    QWidget *PaginaDatiGenerali();
    QWidget *PaginaDatiEdificio();
    QWidget *PaginaCertificatore();
};

// Shows the window modally on the project; the three flags are kept with it, the zone is the
// one whose net floor area the record takes (-1 for the building).
void ApriCertificatoLiguria(Pratica &pratica, bool nuovaCostruzione, bool pompaDiCalore, bool ricircoloACS, qint64 zona,
                            QWidget *parent = nullptr);
