#pragma once
// The object-snap settings window "Osnap": the five drawing modes, the search size with its
// sample, the real height, and the snap marker (on, coordinates, description, colour, size with
// its preview). Its Ok stores the values; F10 on the search size or a double click on its sample
// switches the cursor set.

#include "cad/draw/passi_undo.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace cad {

class TFinImpostaOsnap : public QDialog {
    Q_OBJECT
public:
    TFinImpostaOsnap(ContestoDisegno &ctx, StoriaUndo *storia, QWidget *parent = nullptr);

    void FormShow();
    void NessunoButtonClick();
    void TuttiClick();
    void InvertiClick();
    void OkButtonClick();
    // The cursor-set switch: the copies go to `CartellaCursori`, then `RicaricaCursori` runs.
    void CambiaSetCursori();
    // The marker preview: the background colour and the marker's square in its colour.
    QImage Anteprima() const;

    QString CartellaCursori;                 // where the cursor files of the chosen set are copied
    std::function<void()> RicaricaCursori;   // the drawing window reloads its four cursors
    std::function<void()> PremiPulsantiOsnap;  // the main window's snap buttons follow the modes

    QGroupBox *GBModoOsnap;
    QCheckBox *OsnapFine, *OsnapMedio, *OsnapIntersezione, *OsnapPerpendicolare, *OsnapVicino;
    QPushButton *NessunoButton, *Tutti, *Inverti;
    QCheckBox *QuotaReale;
    QSlider *Dimensione;
    QLabel *Esempio;
    QSlider *DimContr;
    QLabel *antContr;
    QCheckBox *UsaContrassegno, *Calamita, *Descriz;
    QPushButton *ColoreCont;
    QPushButton *OkButton, *AnnullaButton;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void aggiornaEsempio();
    void aggiornaAnteprima();
    void aggiornaColore();
    QList<QCheckBox *> modi() const;

    ContestoDisegno &ctx_;
    StoriaUndo *storia_;
    int colore_ = 65280;
};

}  // namespace cad
