#pragma once
// The import of archives into the shared archives: the window that takes the chosen archives
// of an earlier installation's folder, and the import of an archive package ".QVK" without a
// window (chosen by the user, or given by the caller).

#include <QDialog>
#include <QSet>
#include <QStringList>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

class TImportaArchivi10xForm : public QDialog {
    Q_OBJECT
public:
    explicit TImportaArchivi10xForm(QWidget *parent = nullptr);

    QStringList sNomiTabelle;  // the tables the window handles, in the order of import
    int nTipoChiamata = 0;     // 2: the package import, without the window
    QString cQvkFile;          // the package to import; empty: the user chooses it

    QLineEdit *cxButtonEditPATH = nullptr;  // the folder, read-only; its button browses
    QToolButton *cxButtonEditPATHButton = nullptr;
    QGroupBox *cxGroupBox1 = nullptr;
    QCheckBox *cxCheckBoxGENERATORI = nullptr;
    QCheckBox *cxCheckBoxINFISSI = nullptr;
    QCheckBox *cxCheckBoxSTRUTTUREH = nullptr;
    QCheckBox *cxCheckBoxSTRUTTUREV = nullptr;
    QCheckBox *cxCheckBoxMATERIALI = nullptr;
    QCheckBox *cxCheckBoxSOLAI = nullptr;
    QCheckBox *cxCheckBoxMURATURE = nullptr;
    QProgressBar *cxProgressBar1 = nullptr;
    QPushButton *cxButtonOK = nullptr;
    QPushButton *cxButtonANNULLA = nullptr;

    // A folder chosen from `iniziale` (the folder browser); empty: cancelled.
    std::function<QString(QWidget *parent, const QString &iniziale)> sceltaCartella;
    // The package chosen (the open dialog, starting in `cartella`); empty: cancelled.
    std::function<QString(QWidget *parent, const QString &cartella)> sceltaPacchetto;

    // The box of a table: "cxCheckBox" followed by its name; null for a table without one.
    QCheckBox *CasellaTabella(const QString &tabella) const;

    void FormShow();
    // Marks the boxes of the tables the folder lacks " (NON PRESENTE NELLA CARTELLA)" and
    // disables them (unticked: they cannot be imported; ticked again when a folder that has
    // them is chosen); OK is enabled only while a box is ticked and every ticked table is in
    // the folder.
    void VerificaCartellaArchivi();
    void cxButtonEditPATHPropertiesButtonClick();
    // A structures box ticked ticks and locks the three materials boxes, whose codes the
    // layers of the structures follow; with neither ticked they are free again, as they are.
    void cxCheckBoxSTRUTTUREVPropertiesEditValueChanged();
    void cxButtonOKClick();
    void ImportaArchiviSelezionati();
    // Mode 2: imports the package (cQvkFile, or the one the user chooses) into the shared
    // archives. A package the user chose ends with "Operazione completata", or with its error
    // shown; a package given by the caller is imported without a word, and its failure passes to
    // the caller (db::Error, zipfile::Error). False when the user chose no package.
    bool ImportaPacchettoArchivi();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ApplicaRegole();
    QStringList presenti_;          // the tables of the folder shown
    QSet<QString> toltePerAssenza_; // unticked because the folder lacked them
    bool regoleAttive_ = true;
    bool inRegole_ = false;
    bool mostrata_ = false;
};

// Creates the window for one call: mode 2 imports the package `file` (empty: the user
// chooses it) without showing it, any other mode shows it modally.
void ApriImportaArchivi10x(int modo, const QString &file, QWidget *parent = nullptr);
