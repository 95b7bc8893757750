#pragma once
// The export window "Esportazione elementi in ...": on page 1 the rooms of the plan with their
// heights, slabs and boundaries, on page 2 the tree of rooms and elements with the property page
// of the focused element; each edit posted into PLANIMETRIE at once. "Avanti >" and "Fine" check
// what is missing; "Fine" writes the plan into the project, and the completion saves the drawing,
// tells the main program and ends the CAD program. "Esci" writes nothing into the project.

#include "cad/building/righe_planimetria.h"
#include "cad/building/sincronizza_planimetria.h"
#include "cad/building/ui/assegnamento_multiplo_form.h"
#include "cad/building/ui/selezione_strutture.h"

#include <QDialog>
#include <functional>
#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace ui {
class DataSource;
class DbComboBox;
class DbGrid;
class DbLineEdit;
class DbTreeList;
}  // namespace ui

namespace cad {

// What the window asks of the drawing window and of the program.
struct ServiziEsportazione {
    CartelleStrutture Cartelle;                     // the project work folder and the archive root
    std::function<void(int identita)> MostraVano;   // highlights the room outline (0: removes it)
    std::function<bool()> Salva;                    // saves the drawing
    std::function<void()> Trasmetti;                // tells the running main programs to reload
    std::function<void()> ChiudiDisegno;            // ends the CAD program
    std::function<void()> ModalitaModifica;         // "Esci": the rooms window back in editing mode
    bool SenzaNord = false;                         // the drawing has no north symbol
    MisureDisegno Misure;                           // the elements' lengths, the rooms' areas in the drawing
};

class TFinEsportaQVN : public QDialog {
    Q_OBJECT
public:
    TFinEsportaQVN(ServiziEsportazione servizi, int idTavola, int idZona, QWidget *parent = nullptr);
    ~TFinEsportaQVN() override;

    int nIDTavola = 0, nIDZonaQVN = 0;
    bool Esportato = false;  // "Fine" wrote the plan
    bool Terreno = false;    // a room part lies on the ground

    db::Table DBISAMTablePLANIMETRIE;
    ui::DataSource *DataSourcePLANIMETRIE = nullptr;
    QStackedWidget *PageControlESPORTAQVN = nullptr, *PageControlPROPRIETAELEMENTI = nullptr;
    ui::DbGrid *cxGridVANI = nullptr;
    ui::DbTreeList *cxDBTreeList1 = nullptr;
    QPushButton *BtIndietro = nullptr, *BtOK = nullptr, *BtEsci = nullptr, *SpeedButtonASSEGNAMENTOMULTIPLO = nullptr;
    // Page 1, for the focused room.
    QComboBox *ComboConfineSup = nullptr, *ComboConfineInf = nullptr;
    QToolButton *BtSolaioSup = nullptr, *BtSolaioInf = nullptr;
    std::vector<VoceConfine> ConfiniSup, ConfiniInf, ConfiniElementi;

    // The property page for a row's kind (0 rooms, 1 external wall, 2 wall toward unheated
    // rooms, 3 partition, 4 door, 5 window).
    static int PaginaProprieta(int tipo);

    void FormShow();
    void CaricaZone();
    void AfterScroll();
    // The structure buttons: `campo` the field the button serves, `cancella` its clear button.
    void PulsanteStruttura(const QString &campo, bool cancella);
    void BtOKClick();
    void BtIndietroClick();
    void BtEsciClick();
    void SpeedButtonASSEGNAMENTOMULTIPLOClick();
    int Pagina() const;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void costruisci();
    QWidget *paginaProprieta(int pagina);
    void filtroVani();
    void filtroElementi();
    void posta();
    // The picker of each kind of element without a structure, its choice given to all of them;
    // a cancelled picker ends the round.
    void scegliStruttureMancanti(std::vector<RigaPlanimetria> righe);
    // Writes the rows changed and keeps the grid on its row.
    void scriviRighe(const std::vector<RigaPlanimetria> &righe);
    void descrizioneCambiata();
    void mostraConfineSuPagina();
    std::vector<RigaPlanimetria> righeTavola();

    ServiziEsportazione servizi_;
    db::DatabasePtr pratica_;
    bool aggancioScorrimento_ = false;
    bool inAggiornamento_ = false;
    std::vector<QWidget *> pagine_;
    std::vector<ui::DbComboBox *> confiniPagine_;
    std::vector<QLabel *> etichetteConfine_;
};

// Opens the export window for the plan, modally; after a successful export runs the completion
// (save, messages, the broadcast, the end of the program). True when the plan was exported.
// The completion of an export: the highlight removed, the drawing saved, the copy
// PLANIMETRIE_TEMP dropped, the ground reminder and the success message, the broadcast, the end.
void CompletaEsportazione(const ServiziEsportazione &servizi, bool terreno);
bool ApriFinestraEsportazione(const ServiziEsportazione &servizi, int idTavola, int idZona, QWidget *parent = nullptr);

}  // namespace cad
