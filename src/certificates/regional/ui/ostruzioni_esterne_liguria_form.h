#pragma once
// The window "Ostruzioni esterne edificio": for each of the eight exposures of the building its
// height and the distance and height of the adjacent building, kept as text in the memo
// OSTRUZIONIESTERNELIGURIA of the project's DATI. The grid's rows live in a MEMORY table of the
// window for as long as it is shown.

#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QDialog>

class Pratica;
class QPushButton;

namespace ui {
class DataSource;
class DbGrid;
}

class TOstruzioniEsterneLiguriaForm : public QDialog {
    Q_OBJECT
public:
    explicit TOstruzioniEsterneLiguriaForm(Pratica &pratica, QWidget *parent = nullptr);
    ~TOstruzioniEsterneLiguriaForm() override;

    Pratica &fPraticaForm;
    db::TableOwner Proprietario;
    db::Table TabellaOSTRUZIONI{&Proprietario};
    ui::DataSource *DataSourceOSTRUZIONI = nullptr;
    ui::DbGrid *cxGridOSTRUZIONI = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonCHIUDI = nullptr;

    // The eight rows, then the stored text over them; a text that cannot be read whole leaves 0
    // in the cells it spoils, and says so.
    void FormShow();
    // Stores the grid's text in DATI and closes.
    void ButtonOKClick();
    // Closes without storing.
    void ButtonCHIUDIClick();

    void LeggiTabellaOstruzioni(const QString &testo);
    QString ComponiTestoOstruzioni();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void CellaSuccessiva(QWidget *editor);
    void ChiudiEditoreCella(QWidget *editor);
};

void ApriOstruzioniEsterneLiguria(Pratica &pratica, QWidget *parent = nullptr);
