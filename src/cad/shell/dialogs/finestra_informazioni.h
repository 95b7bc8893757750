#pragma once
// The About window "Informazioni sul prodotto": the program's title and version, the maker's
// contact data, and its web and mail lines that open the browser and the mail program.

#include "cad/commands/invio_disegno.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace cad {

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(const DatiProduttore &dati, QWidget *parent = nullptr);

    QLabel *TitoloLabel, *Label2, *Label3, *Label5, *Label7, *Label8, *Label1, *Label4;
    QPushButton *Button1;

    void Label7Click(QLabel *riga);  // the two mail lines
    void Label8Click();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void FormShow();
};

// Creates the window, shows it modally and frees it.
void ApriInformazioni(const DatiProduttore &dati, QWidget *parent);

}  // namespace cad
