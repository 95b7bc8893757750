#pragma once
// " Definizione zona non riscaldata": the global data of an unheated zone (edited in place on
// the project's EDIFICIO row) and the list of the elements that bound it, kept in the work
// table ALTRESTRUTTURE until OK writes it into the project (scrivi_zona_non_riscaldata.h).

#include "archives/envelope/structures/ponti_termici_archivio.h"
#include "archives/envelope/common/tabella_lavoro.h"
#include "platform/db/table.h"

#include <QDialog>
#include <QMap>
#include <functional>
#include <memory>

class Pratica;
class QPushButton;
class QStackedWidget;

namespace ui {
class DataSource;
class DbGrid;
class DbLineEdit;
class PopupMenu;
}

class TDefinizioneZonaNonRSCForm : public QDialog {
    Q_OBJECT
public:
    explicit TDefinizioneZonaNonRSCForm(Pratica *pratica, QWidget *parent = nullptr);
    ~TDefinizioneZonaNonRSCForm() override;

    Pratica *fPraticaForm = nullptr;
    qint64 nIdZonaDaModificare = 0;
    bool lSerraSolare = false;
    bool lResult = false;
    // The button of a bridge variable in the wizard (the project window's routine).
    std::function<void(db::Table &riga, const QString &variabile)> AggiornaVariabile;

    ui::DbGrid *cxGridALTRESTRUTTURE = nullptr;
    ui::PopupMenu *PopupMenuGRID = nullptr;
    QAction *Inseriscistrutture1 = nullptr, *InserisciPTDaAbaco = nullptr, *InserisciPTArchivioPersonalizzato = nullptr,
            *InserisciPTPersonalizzato = nullptr, *Eliminastruttura1 = nullptr, *Duplicastruttura1 = nullptr,
            *SpostaInAlto1 = nullptr, *SpostaInBasso1 = nullptr;
    QStackedWidget *PageControlELEMENTO = nullptr;  // 0 none, 1 wall, 2 floor, 3 window, 4 bridge
    ui::DbLineEdit *cxDBButtonEditCALCOLADISPERSIONETERRENO = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;
    QWidget *Controllo(const QString &nome) const;  // a control of the pages by its name

    db::Table &AltreStrutture();
    // The grid's columns, in order.
    enum Colonna { ColTipo, ColCodice, ColDescrizione, ColU, ColL, ColH, ColEsterno, ColDivisorio, ColTemperatura };
    bool CellaModificabile(int riga, int colonna);

    void InserisciStrutture(bool daDoppioClick);
    void InserisciPontiPersonali();
    void EliminaStruttura();
    void DuplicaStruttura();
    void Sposta(bool su);
    void CalcolaFattoreOmbreggiatura();
    void ScambioTerreno();
    void AggiornaDettaglio();
    void ButtonOKClick();
    void ButtonANNULLAClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;

private:
    void FormShow();
    void Esegui(const std::function<void()> &azione);
    void Ricalcolaterreno();

    std::unique_ptr<TabellaLavoro> altre_;
    ui::DataSource *sorgente_ = nullptr, *zona_ = nullptr;
    EditorPontiTermici editor_;
    QMap<QString, QWidget *> controlli_;
    db::Table::FieldEvent gestoreSuperficie_;  // the project window's, given back at close
    bool mostrata_ = false, gestoreInstallato_ = false;
};

// The editor of zone `zona` (EDIFICIO key; 0 or less reads nothing); the caption names the
// zone when given. True when OK wrote the list.
bool ApriDefinizioneZonaNonRSC(Pratica *pratica, qint64 zona, const QString &nome, bool serraSolare,
                               std::function<void(db::Table &, const QString &)> aggiornaVariabile = {},
                               QWidget *parent = nullptr);
