#pragma once
// "Dati catastali": one cadastral range of a certificate, edited and returned as one cadastral
// line of DATICATASTALIMULTIPLI (empty when the user cancels).

#include <QDialog>
#include <array>

class QComboBox;
class QLineEdit;

class TDatiCatastaliAPEForm : public QDialog {
    Q_OBJECT
public:
    explicit TDatiCatastaliAPEForm(QWidget *parent = nullptr);

    int nRiga = 0;
    QString cComuneCatastale;
    QString cDatiDaModificare;
    QString cRegione;
    QString cResult;

    QLineEdit *cxTextEditCOMUNE = nullptr;
    QLineEdit *cxTextEditSEZIONE = nullptr;
    QLineEdit *cxTextEditFOGLIO = nullptr;
    QLineEdit *cxTextEditPARTICELLA = nullptr;
    std::array<QLineEdit *, 4> cxTextEditSUBDA{}, cxTextEditSUBA{};
    std::array<QLineEdit *, 20> cxTextEditALTRISUB{};
    QComboBox *cxComboBoxTIPOCATASTO = nullptr;

    void FormShow();
    void ButtonOKClick();

protected:
    void showEvent(QShowEvent *event) override;
};

// The range as a cadastral line ending in CR LF, numbered `riga`; empty when cancelled.
void EditCadastralData(int riga, const QString &comuneCatastale, const QString &daModificare, QString &result,
                       const QString &regione, QWidget *parent = nullptr);
