#pragma once
// " Tabella Descrizioni Impianto": the shared archive of standard plant descriptions
// (DESCRIZIONIIMPIANTI), by the chapters and paragraphs of the technical report. Opened from
// the main window to edit it, from the text editor to pick a text.

#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {
class DataSource;
class DbGrid;
}

// One entry of the chapter tree: its caption and the chapter and paragraph whose texts it shows.
struct VoceCapitolo {
    const char *titolo;
    const char *capitolo;
    int paragrafo;
};
// The 31 entries in display order (entry 0 the root).
const std::vector<VoceCapitolo> &VociCapitoli();
// The entry that a caller's chapter code selects (in upper case); 0 for an unknown code.
int VoceDelCapitolo(const QString &capitolo);

class TTabellaDescrizioniForm : public QDialog {
    Q_OBJECT
public:
    explicit TTabellaDescrizioniForm(QWidget *parent = nullptr);
    ~TTabellaDescrizioniForm() override;

    bool lSeleziona = false;
    QString cCapitolo;
    QString cResult;

    db::TableOwner Proprietario;
    db::Table DBISAMTableDESCRIZIONI{&Proprietario};
    ui::DataSource *DataSourceDESCRIZIONI = nullptr;

    QTreeWidget *cxTreeListCAPITOLI = nullptr;
    ui::DbGrid *cxGridDESCRIZIONI = nullptr;
    QPushButton *ButtonCHIUDI = nullptr;
    QPushButton *ButtonINSERISCI = nullptr;
    QCheckBox *CheckBoxTITOLO = nullptr;

    void FormShow();
    int VoceSelezionata() const;  // -1 when none
    void SelezionaVoce(int voce);
    void Appendi();
    void Elimina();
    void Duplica();
    void Inserisci();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;

private:
    void FiltraVoce(int voce);
    std::vector<QTreeWidgetItem *> voci_;
};

// With `seleziona` the text picked (empty when none); otherwise the archive is only edited and
// the answer is empty.
QString ApriTabellaDescrizioni(bool seleziona, const QString &capitolo, QWidget *parent = nullptr);
