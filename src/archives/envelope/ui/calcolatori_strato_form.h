#pragma once
// The two calculators of a layer item, on the current row of its archive table: the vapour
// permeability from the resistance factor (" Calcolatrice Permeabilità al Vapore") and the
// resistance of a floor or masonry block from its thickness and conductivity
// (" Calcolatrice Resistenza Termica "). What is typed stays in the row's edit until "&Ok"
// posts it; "&Annulla" or Escape cancels it.

#include "platform/db/table.h"

#include <QDialog>
#include <functional>
#include <vector>

class QPushButton;

namespace ui {
class DataSource;
class DbLineEdit;
}

class TCalcolatoreStratoForm : public QDialog {
    Q_OBJECT
public:
    db::Table *MyDBISAMTableMATERIALI = nullptr;  // the archive table, on the row to edit
    bool lPremutoOk = false;

    QPushButton *ButtonOK, *ButtonANNULLA;
    ui::DbLineEdit *Editor(const QString &campo) const;

protected:
    struct Riga {
        const char *campo, *caption, *simbolo, *unita;
        bool solaLettura = false;
    };
    TCalcolatoreStratoForm(const QString &caption, std::vector<Riga> righe, std::vector<QString> campiCalcolo,
                           std::function<void(db::Table &)> calcola, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void Attacca(bool attacca);

    std::vector<Riga> righe_;
    std::vector<QString> campiCalcolo_;           // the fields whose change computes
    std::function<void(db::Table &)> calcola_;
    std::vector<db::Table::FieldEvent> precedenti_;  // the handlers those fields had before
    std::vector<ui::DbLineEdit *> editori_;
    ui::DataSource *dsMATERIALI;
    bool mostrata_ = false, attaccato_ = false;
};

class TCalcolaPermeabilitaForm : public TCalcolatoreStratoForm {
    Q_OBJECT
public:
    explicit TCalcolaPermeabilitaForm(QWidget *parent = nullptr);
};

class TCalcolaResistenzaTermicaForm : public TCalcolatoreStratoForm {
    Q_OBJECT
public:
    explicit TCalcolaResistenzaTermicaForm(QWidget *parent = nullptr);
};

// Each shows its calculator modally on the current row of the table; true when confirmed.
bool ApriCalcolaPermeabilita(db::Table &materiali, QWidget *parent = nullptr);
bool ApriCalcolaResistenzaTermica(db::Table &materiali, QWidget *parent = nullptr);
