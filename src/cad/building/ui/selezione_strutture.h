#pragma once
// The structure picker "Selezione delle strutture che compongono la parete" (for floors "... il
// solaio"): the component tree
// of the open project or of the shared archives for one picker kind, the thermal data of the
// focused item, and the choice text of the item accepted.

#include "platform/db/table.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabBar;
class QTableWidget;
class QLineEdit;

namespace ui {
class DataSource;
class DbTreeList;
}  // namespace ui

namespace cad {

// Where the picker reads: the project work folder and the archive root (either may be empty).
struct CartelleStrutture {
    QString Progetto;
    QString RadiceArchivi;
};

class TSelezionaStrutturePareteForm : public QDialog {
    Q_OBJECT
public:
    TSelezionaStrutturePareteForm(const CartelleStrutture &cartelle, int tipo, QWidget *parent = nullptr);
    ~TSelezionaStrutturePareteForm() override;

    int nTipo = 0;
    QString cResult;

    QCheckBox *cxCheckBoxSTRUTTUREFROMARCHIVIO = nullptr;
    ui::DbTreeList *cxDBTreeListSTRUTTURA = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonANNULLA = nullptr;
    QTabBar *PageControlSTRUTTURE = nullptr;
    QLabel *TitoloDettaglio = nullptr;  // " Edificio"
    QLabel *Dettaglio = nullptr;        // the thermal data of the focused item
    QTableWidget *GrigliaStrati = nullptr;

    // The text of a layer by its code: the extended description of its material, floor or
    // masonry (by the first four characters), empty for another prefix or a missing code.
    QString DescrizioneGetText(const QString &codiceStrato);
    // The node text: "[CODICE] DESCRIZIONEBREVE", the description alone without a code.
    static QString TestoNodo(const QString &codice, const QString &descrizione);

    void FormShow();
    void PageControlSTRUTTUREChange();
    void cxCheckBoxSTRUTTUREFROMARCHIVIOClick();
    void ButtonOKClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void dettaglio();
    void aggiornaOk();
    db::DatabasePtr apri(const QString &cartella) const;

    CartelleStrutture cartelle_;
    db::DatabasePtr progetto_, archivi_, sorgente_;
    std::unique_ptr<db::Table> tabella_;
    ui::DataSource *sorgenteDati_ = nullptr;
    bool mostrata_ = false;
    bool caricamento_ = false;
};

// Opens the picker modally for the kind: the choice text, empty when cancelled. Tests replace
// the window through the hook (none: the window).
QString SelezionaStruttura(const CartelleStrutture &cartelle, int tipo, QWidget *parent = nullptr);
extern std::function<QString(int tipo)> SelezionaStrutturaProva;

// Field handlers the CAD data windows attach: Enter moves to the next control (and is
// swallowed); in a numeric field a typed "." becomes the decimal separator of the program's
// number format. True when the key was taken.
bool GestisciTastoCampo(QLineEdit *campo, int tasto, bool numerico);
// The display text of a numeric field: empty for zero, else grouped with the field's decimals;
// the plain text for editing.
QString TestoCampoReale(double valore, int decimali, bool perVisualizzare);

}  // namespace cad
