#pragma once
// The small editor of one long descriptive text, with "Aggiungi da archivio" adding a standard
// text of the description archive or a plant type of the chooser.

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

class TVelEditorForm : public QDialog {
    Q_OBJECT
public:
    explicit TVelEditorForm(QWidget *parent = nullptr);

    QString cTitolo;
    QString cTesto;
    bool lEditabile = true;
    int nArchivio = -1;  // 1 the description archive, 2 the plant types, below 0 none
    QString cCapitolo;
    QString cResult;

    QPlainTextEdit *cxMemoDESCRIZIONE = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonCHIUDI = nullptr;
    QPushButton *ButtonARCHIVIO = nullptr;

    void FormShow();
    void ButtonARCHIVIOClick();

protected:
    void showEvent(QShowEvent *event) override;
};

// The edited text on "OK", the text received otherwise.
QString EseguiVelEditor(const QString &titolo, const QString &testo, bool editabile, int archivio,
                        const QString &capitolo);

// Makes EseguiVelEditor the editor that ModificaTestoDescrizione opens; once at start.
void UsaEditorDescrizioni();
