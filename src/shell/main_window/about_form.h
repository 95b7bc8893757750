#pragma once
// The about box "Informazioni sul prodotto": the program's name and version, the maker's
// address and telephone lines, and its e-mail and web-site links.

#include <QDialog>

class QLabel;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);
    QLabel *LabelTITOLO = nullptr, *LabelVERSIONE = nullptr;
    QLabel *Label7 = nullptr, *Label7b = nullptr;  // the two e-mail labels
    QLabel *Label8 = nullptr;                     // the web site
    void FormShow();
    // A click of an e-mail label ("e-mail: <address>") or of the web-site label.
    void Label7Click(const QLabel *etichetta);
    void Label8Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool mostrata_ = false;
};

void ApriInformazioniProdotto(QWidget *parent = nullptr);
