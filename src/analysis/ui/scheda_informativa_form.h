#pragma once
// "Scheda informativa per interventi": the information sheet of a request for tax deductions on
// energy-saving works, kept in the project's SCHEDAINFORMATIVA record, filled from the project
// at each opening and composed from its template. Every item of the general data and of the
// results is edited in the description editor, with a help text of its own.

#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QDialog>
#include <functional>

class Pratica;
class QPushButton;
class QTabWidget;

namespace ui {
class DataSource;
}

class TSchedaInformativaForm : public QDialog {
    Q_OBJECT
public:
    explicit TSchedaInformativaForm(Pratica &pratica, QWidget *parent = nullptr);
    ~TSchedaInformativaForm() override;

    Pratica &fPraticaForm;
    db::TableOwner Proprietario;
    db::Table DBISAMTableSCHEDAINFORMATIVA{&Proprietario};
    ui::DataSource *DataSourceSCHEDAINFORMATIVA = nullptr;
    QTabWidget *PageControl = nullptr;
    QPushButton *ButtonCHIUDI = nullptr, *btnComponi = nullptr, *ButtonPRELEVADATI = nullptr;

    void FormShow();
    // The item of `campo`: its help text (read only) or its text edited in the editor.
    void ModificaVoce(const QString &campo, bool aiuto);
    void ButtonPRELEVADATIClick();
    // Composes the sheet and closes; the file composed (empty when nothing was) stays for the caller.
    void btnComponiClick();
    QString documentoComposto;
    std::function<void(const QString &file, int tipoWP)> apriDocumento;  // empty: the default viewer

protected:
    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;

private:
    void FormClose();
    bool chiusa_ = true;
};

// The project window's entry: the window over the project, modal.
void ApriSchedaInformativa(Pratica &pratica, QWidget *parent = nullptr);
