#pragma once
// "Autodichiarazione di prestazione energetica (D.M. 26/06/2009)": the owner's class G
// self-declaration, kept in the project's AUTODICHIARAZIONEG record, pre-filled from the
// project and composed from its template.

#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QDialog>
#include <functional>

class Pratica;
class QPushButton;

namespace ui {
class DataSource;
}

class TAutodichiarazioneGForm : public QDialog {
    Q_OBJECT
public:
    explicit TAutodichiarazioneGForm(Pratica &pratica, QWidget *parent = nullptr);
    ~TAutodichiarazioneGForm() override;

    Pratica &fPraticaForm;
    db::TableOwner Proprietario;
    db::Table DBISAMTableAUTODICHIARAZIONEG{&Proprietario};
    ui::DataSource *DataSourceAUTODICHIARAZIONEG = nullptr;

    QPushButton *btnPrelevaDati = nullptr;
    QPushButton *btnComponi = nullptr;
    QPushButton *btnChiudi = nullptr;

    void FormShow();
    void btnPrelevaDatiClick();
    // Composes the declaration; the file composed (empty when nothing was) is kept for the caller.
    void btnComponiClick();
    QString documentoComposto;
    // How the composition opens its document (empty: with the program that shows it).
    std::function<void(const QString &file, int tipoWP)> apriDocumento;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;

private:
    void FormClose();
    bool chiusa_ = true;
};

void ApriAutodichiarazioneG(Pratica &pratica, QWidget *parent = nullptr);
