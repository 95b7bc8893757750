#pragma once
// The search dialog of every archive ("Trova voce"): one window for the whole program, made
// at start-up, that the archive dialogs show beside themselves for "Trova ..." and use
// unseen for "Trova il prossimo". Its state (the table searched, the field, the last record
// found) survives hiding, showing and a change of archive.

#include "archives/envelope/common/ricerca_archivio.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class TTrovaForm : public QDialog {
    Q_OBJECT
public:
    // The first made is the program's one, until it is destroyed.
    explicit TTrovaForm(QWidget *parent = nullptr);
    ~TTrovaForm() override;

    // The program's dialog; with none made at start-up, one that lives as long as the
    // archive window asking.
    static TTrovaForm &Istanza(QWidget *finestraArchivio);
    // An archive window about to end: the program's dialog leaves it (it is not ended with it).
    static void Rilascia(QWidget *finestraArchivio);

    // "Trova ...": the archive becomes the one searched and the dialog shows over its window.
    void Mostra(const ArchivioRicerca &archivio, QWidget *finestraArchivio);
    // "Trova il prossimo": the search of "&Successivo" with the text and field last set,
    // without showing the dialog (it shows when nothing is found).
    void TrovaProssimo(const ArchivioRicerca &archivio, QWidget *finestraArchivio);

    RicercaArchivio ricerca;

    QLineEdit *EditVALORE;
    QComboBox *ComboBoxCAMPO;
    QPushButton *ButtonPRIMO, *ButtonSUCCESSIVO, *ButtonCHIUDI;

private:
    void Cerca(bool dalPrimo);
    void Accanto(QWidget *finestraArchivio);
    QString Campo() const;

    bool diFinestra_ = false;  // made for one archive window, ends with it
};
