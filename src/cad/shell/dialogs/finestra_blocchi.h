#pragma once
// The block library window "Gestione blocchi" (modeless): the list of the definitions, and the
// pages "Gestione" (load a drawing file as a block, rename, describe, delete), "Inserisci" (place
// references at typed coordinates or graphically) and "Visualizza" (the fitted preview of the
// selected block). It works on the block routines of the drawing; what only the drawing window
// can do comes through the services below.

#include "cad/draw/libreria_blocchi.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTabWidget;
class QToolButton;

namespace cad {

class TFBlocchi : public QDialog {
    Q_OBJECT
public:
    explicit TFBlocchi(ContestoDisegno &ctx, QWidget *parent = nullptr);
    ~TFBlocchi() override;

    // Services of the drawing window: a step on its canvas, its layer and line-type lists filled
    // again, the start of the graphic insertion of the named block, the refresh after a placing,
    // the open-file dialog (title, filter, folder; empty: cancelled; none: the platform's), and
    // the opening of a listing in the text editor (none: the desktop's editor).
    std::function<void(const std::function<void(Bersaglio &)> &)> Disegna;
    std::function<void()> AggiornaElenchi;
    std::function<void(const QString &nome)> AvviaInserimentoGrafico;
    std::function<void()> DopoInserimento;
    std::function<QString(const QString &, const QString &, const QString &)> ScegliFile;
    std::function<bool(const QString &file)> ApriElenco;

    // Prepares and shows the window on page 0 ("Gestione") or 1 ("Inserisci").
    void ApriGestioneBlocchi(int pagina);
    void AggiornaElencoBlocchi();
    // The scales and rotation typed on the page "Inserisci", in world terms.
    ParametriBlocco Parametri() const;
    // The block of the last insertion.
    QString UltimoBlocco;

    void OKClick();
    void CaricaClick();
    void SBSfogliaCaricaClick();
    void BoxBlocchiClick();
    void RinominaClick();
    void GBRinominaExit();
    void EliminaClick();
    void EliminatuttoClick();
    void InserisciClick();
    void InsGrafClick();
    void PageControl1Changing();
    void FileEntClick();
    void EditaEntClick();
    // The preview of the definition (found by name when `testa` is below 0); no name: cleared.
    void DisegnaAnteprimaBlocco(const QString &nome, int testa = -1);

    QListWidget *BoxBlocchi;
    QPushButton *OK;
    QTabWidget *PageControl1;
    QLineEdit *FileBlk, *NomeBlk, *RinominaBlk, *BlDesc;
    QToolButton *SBSfogliaCarica;
    QPushButton *Carica, *Rinomina, *Elimina, *Eliminatutto, *Inserisci, *InsGraf, *FileEnt, *EditaEnt;
    QGroupBox *GBRinomina;
    QComboBox *PIE, *PIN, *PIQ, *FSX, *FSY, *FSZ, *AROT;
    QLabel *IMGAnteprima, *PanelloAnteprima, *PanDatiBl;
    QSlider *TBzoom;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void costruisciGestione(QWidget *pagina);
    void costruisciInserisci(QWidget *pagina);
    void costruisciVisualizza(QWidget *pagina);
    void reimpostaCampi();
    // The selected name; with nothing selected and one entry, that entry. Empty after the
    // message when there is none.
    QString selezionato(const char *messaggio);
    void scriviElenco(const ListaRecord &lista, const char *nomeFile);

    ContestoDisegno &ctx_;
    QString titolo_;
    QString cartellaFile_;  // where the file picker starts
};

}  // namespace cad
