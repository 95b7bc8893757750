#pragma once
// "Seleziona categoria": the categories (rows of TIPO 0) of an archive table of structures or
// windows, one of which receives a structure copied from the project.

#include <QDialog>

class QListWidget;
class QPushButton;
namespace db {
class Table;
}

class TSelezionaCategoriaForm : public QDialog {
    Q_OBJECT
public:
    // The table is filtered on its categories while the dialog lives, and unfiltered after.
    explicit TSelezionaCategoriaForm(db::Table &archivio, QWidget *parent = nullptr);
    ~TSelezionaCategoriaForm() override;

    qint64 nRisultato = -1;  // the chosen category's IDUNICO after OK, -1 otherwise

    QListWidget *ListaCATEGORIE = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

private:
    void ButtonOKClick();
    db::Table &archivio_;
};

// The IDUNICO of the chosen category, -1 when cancelled or when the archive has none.
qint64 ApriSelezionaCategoria(db::Table &archivio, QWidget *parent = nullptr);
