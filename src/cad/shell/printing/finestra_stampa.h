#pragma once
// The drawing print window "Stampa" (command 605): printer, paper and orientation, a fixed,
// custom or fitting scale, the origin, the area (view, window, extents) with the corners picked
// on the drawing (state 125), corrections and pen width, and the print to the printer or to a PDF
// file; the settings in CAD.INI [STAMPA].

#include "cad/shell/printing/pagina_report.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace cad {

class TFinPrincipale;

inline constexpr int kCodiceStampaDisegno = 605, kStatoFinestraStampa = 125;

class TFinStampa : public QDialog {
    Q_OBJECT
public:
    TFinStampa(ContestoDisegno &ctx, QWidget *parent = nullptr);

    // Tag 1: reads [STAMPA] and the drawing extents; 2: the picked corners into the window
    // fields; 3: nothing changes.
    void Prepara(int tag, const Punto3D &angolo1 = {}, const Punto3D &angolo2 = {});
    // Writes [STAMPA]; false, with "Non è stata specificata la scala", when no scale is chosen.
    bool SalvaImpostazioniStampa();
    // "Stampa": saves, prints to the file or the printer; the message line tells the progress.
    void StampaButtonClick();
    // What the fields give the print; throws report::Error for a field that is not a number.
    ParametriStampa Parametri() const;

    QLabel *Nome, *DimFoglio;
    QComboBox *DimCarta, *CBPrint;
    QRadioButton *OrOrizzontale, *OrVerticale;
    QPushButton *SceltaPrint, *ImpostaButton;
    std::array<QRadioButton *, 14> Scale;
    QRadioButton *ScalaPersonalizzata;
    QLineEdit *Scala;
    QCheckBox *ScalaAuto;
    QLineEdit *OrX, *OrY;
    QRadioButton *Visualizza, *Finestra, *Estensione;
    QLineEdit *xf1, *yf1, *xf2, *yf2;
    std::array<QLabel *, 4> EtichetteFinestra;
    QPushButton *SelezFinButton;
    QLineEdit *CorrezX, *CorrezY;
    QSpinBox *DimLinee;
    QLineEdit *NomeF;
    QPushButton *SfogliaButton, *StampaDaFileButton;
    QCheckBox *StampaSuFile;
    QPushButton *StampaButton, *AnnullaButton, *Button1;

    std::function<void()> SelezFinClick;        // starts the corner pick
    std::function<int()> LarghezzaVista;         // pixels of the drawing image
    const ImmaginiRaster *Immagini = nullptr;  // the raster pictures under the drawing
    AvanzamentoStampa Avanzamento;

private:
    void ApplicaScalaAuto();
    void ApplicaArea();
    void RiempiStampanti();
    void RiempiCarta();
    // The trimmed field as a number ("." as separator); the message and the focus back when not,
    // or when it must be greater than zero and is not.
    bool Controlla(QLineEdit *campo, const char *nonValido, const char *nonPositivo = nullptr);
    void StampaSuStampante(const ParametriStampa &p);
    QString iniPath() const;

    ContestoDisegno &ctx_;
};

// Binds the print window to the drawing window: command 605 and the corner pick of state 125.
class LegameStampa : public QObject {
    Q_OBJECT
public:
    explicit LegameStampa(TFinPrincipale &finestra);

    void EseguiStampaDisegno(int tipo);
    int ClicFinestraStampa(Bersaglio *b, int x, int y, int pulsante);
    int TastoFinestraStampa(Bersaglio *b, int tasto, const QString &testo);
    void ElasticoFinestraStampa(Bersaglio *b, int x, int y);

    TFinStampa *FinStampa = nullptr;

private:
    void avviaScelta();
    int annulla(Bersaglio *b);
    int angolo(Bersaglio *b, const Punto3D &p);

    TFinPrincipale &finestra_;
    Punto3D angolo1_, angolo2_;
};

}  // namespace cad
