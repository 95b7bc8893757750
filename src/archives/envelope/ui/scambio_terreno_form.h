#pragma once
// " Scambi termici terreno-pavimenti (UNI EN ISO 13370-2001)": the project's floors on the
// ground, edited in place in TERRENO and recomputed whenever an input changes; the answer
// tells the caller which floor to assign to its zone or room.

#include "platform/db/table.h"

#include <QDialog>
#include <QMap>
#include <functional>

class Pratica;
class QComboBox;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace ui {
class DataSource;
class DbCheckBox;
class DbComboBox;
class DbLineEdit;
class DbTreeList;
class PopupMenu;
}

class TScambioTerrenoForm : public QDialog {
    Q_OBJECT
public:
    explicit TScambioTerrenoForm(Pratica *pratica, QWidget *parent = nullptr);
    ~TScambioTerrenoForm() override;

    Pratica *fPraticaForm = nullptr;
    qint64 nIDUnicoTerreno = -1;  // the floor's key after "Ok" (0 with none), 0 to clear, -1 cancelled

    db::Table DBISAMTableTERRENO;
    ui::DbTreeList *cxDBTreeListSTRUTTURA = nullptr;
    QPushButton *ButtonOPERAZIONI = nullptr, *ButtonOK = nullptr, *ButtonANNULLA = nullptr;
    ui::PopupMenu *PopupMenuOPERAZIONI = nullptr;
    QAction *Appendi1 = nullptr, *Elimina1 = nullptr, *Duplica1 = nullptr, *SpostaSu1 = nullptr, *SpostaGiu1 = nullptr,
            *StampaScheda1 = nullptr, *AnnullaValore1 = nullptr;
    QWidget *PanelDESCRIZIONE = nullptr;
    ui::DbComboBox *cxDBImageComboBoxTIPO = nullptr;
    QComboBox *cxComboBoxPONTEPERIMETRALE = nullptr;  // the choices of the perimeter bridge (kind 1)
    QStackedWidget *PageControlTERRENO = nullptr;     // page = TIPO - 1
    // The edit of a field on the page of a kind (1 to 4); nullptr when the page lacks it.
    ui::DbLineEdit *Edit(int tipo, const QString &campo) const;

    void Appendi();
    void Elimina();
    void Duplica();
    void Sposta(bool su);
    void StampaScheda();
    void AnnullaValoreAssegnato();
    // The ellipsis of a field: the structures archive, its answer written into the field.
    void ScegliDaArchivio(const QString &campo);
    void MostraPagina();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int esito) override;

private:
    void FormShow();
    void Ricalcola();
    void NuovoPavimento(const std::function<qint64()> &crea);  // "Appendi", "Duplica"
    qint64 VanoChiamante() const;

    ui::DataSource *sorgente_ = nullptr;
    QMap<QString, ui::DbLineEdit *> edit_;  // "tipo:CAMPO"
    bool mostrata_ = false, ricalcolando_ = false, pendente_ = false, spostando_ = false;
};

// The dialog over the project's floors; its answer (see nIDUnicoTerreno). The zone or room the
// floor is computed for is the EDIFICIO row current in the project.
qint64 ApriScambioTerreno(Pratica *pratica, QWidget *parent = nullptr);
