#pragma once
// " Calcolo fattore di ombreggiatura ": the three shading angles of the current row of an
// element table (typed, or from the shading calculator) and the shading factor computed from
// them elsewhere, shown read only.

#include <QDialog>

class Pratica;
class QPushButton;
namespace db {
class Table;
}
namespace ui {
class DataSource;
class DbLineEdit;
}

class TCalcoloFattoreOmbreggiaturaForm : public QDialog {
    Q_OBJECT
public:
    // On `tabella`, or on the project's ELEMENTI when none is given.
    TCalcoloFattoreOmbreggiaturaForm(Pratica *pratica, db::Table *tabella, QWidget *parent = nullptr);

    Pratica *fPraticaForm = nullptr;
    db::Table *Tabella = nullptr;
    ui::DbLineEdit *cxDBTextEditOSTRUZIONIESTERNE = nullptr, *cxDBTextEditAGGETTIORIZZONTALI = nullptr,
                   *cxDBTextEditAGGETTIVERTICALI = nullptr, *cxDBTextEditFATTOREOMBREGGIATURA = nullptr;
    QPushButton *ButtonOK = nullptr;

    // An angle's ellipsis: the calculator of its kind (1 obstruction, 2 side fin, 3 overhang)
    // started from 0; after its "&Ok" the angle goes into the button's own field.
    void CalcolaAngolo(int tipo);

private:
    ui::DataSource *sorgente_ = nullptr;
};

void ApriCalcoloFattoreOmbreggiatura(Pratica *pratica, db::Table *tabella, QWidget *parent = nullptr);
