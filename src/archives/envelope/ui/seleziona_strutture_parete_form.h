#pragma once
// The structure picker: opaque structures, window types and thermal bridges of the project or
// of the shared archives, chosen one (a main structure, a component for a thermal-bridge
// variable, a wall or floor for its resistance, a structure and one of its layers) or ticked
// several (the other elements of a composite wall, the elements of an unheated zone), and
// answered as one text (risposta_strutture.h).

#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTableWidget;

namespace ui {
class DataSource;
class DbTreeList;
}

// The modes, as the callers combine them.
struct ModoSelezioneStruttureParete {
    bool lStrutturaPrincipale = false;   // one main structure
    bool lSolaio = false;                // ... horizontal
    bool lTuttiTipi = false;             // several choice offers horizontal structures too
    bool lZonaNonRSC = false;            // answer lines carry the transmittance
    bool lOrizzontaliEVerticali = false; // a wall or floor, answered as its thermal resistance
    bool lPerPonteTermico = false;       // one component for a thermal-bridge variable
    bool lSelezionaStrato = false;       // a structure and one of its layers
};

class TSelezionaStrutturePareteForm : public QDialog {
    Q_OBJECT
public:
    TSelezionaStrutturePareteForm(const QString &cartella, const ModoSelezioneStruttureParete &modo,
                                  QWidget *parent = nullptr);
    ~TSelezionaStrutturePareteForm() override;

    QString cArchivioPath;
    ModoSelezioneStruttureParete modo;
    QString cResult;       // empty when cancelled
    int nSelezionati = 0;  // ticked items in the several-choice mode

    // Pages: 0 "Strutture Verticali", 1 "Componenti Finestrati", 2 "Strutture Orizzontali", 3 "Ponti Termici".
    QTabBar *PageControlSTRUTTURE = nullptr;
    QCheckBox *cxCheckBoxSTRUTTUREFROMARCHIVIO = nullptr;
    ui::DbTreeList *cxDBTreeListSTRUTTURA = nullptr;
    QStackedWidget *PageControlDETTAGLIO = nullptr;
    QLabel *LabelTITOLODETTAGLIO = nullptr, *LabelDETTAGLIO = nullptr, *ImmagineDETTAGLIO = nullptr;
    QTableWidget *GrigliaSTRATI = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

    db::Table &Tabella() { return tabella_; }
    bool SceltaMultipla() const;
    void PageControlSTRUTTUREChange();
    void ApriPagina(int pagina);                  // activates the page and runs the page change
    bool Scegli(const QString &codice);           // focuses the item of that code on the page shown
    bool ScegliStrato(qint64 strato);             // the layer of the structure shown, in layer mode
    void CommutaSelezione();                      // tick or untick the current item
    void ButtonOKClick();
    bool ArchivioMostrato() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void AggiornaDettaglio();
    void AggiornaOK();
    QString CartellaMostrata() const;
    int TipoRisposta() const;

    db::TableOwner proprietario_;
    db::Table tabella_{&proprietario_};
    ui::DataSource *sorgente_ = nullptr;
    bool mostrata_ = false;
    bool cambiando_ = false;
};

// Shows the picker modally on the folder (the project's work folder) and hands back its answer,
// also when an error leaves it.
QString ApriSelezionaStruttureParete(const QString &cartella, const ModoSelezioneStruttureParete &modo,
                                     QWidget *parent = nullptr);

// The wall or floor of the project around an embedded pipe or panel ("Selezione della muratura o
// solaio di incasso"): its thermal resistance as text ("0,85"), or with `conStrato` the kind digit
// ("3" vertical, "5" horizontal), CODICE, a tab, DESCRIZIONEBREVE, a tab and the chosen layer's
// IDUNICO; empty when cancelled.
QString ApriSelezionaStrutturaIncasso(const QString &cartellaLavoro, bool conStrato, QWidget *parent = nullptr);
