#pragma once
// The main window of Quovara8: a multi-document frame with one project window for every open
// document, the document commands, the recent documents, the dispatch of the project commands
// to the active project window, and the start-up that opens the document named on the
// command line.

#include "project/document/avanzamento.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;
class RicevitoreMessaggioCAD;
class TPraticaForm;
class ComposizioneGuidata;

// The file dialogs of the document commands; tests put their own answers in their place.
struct DialoghiDocumento {
    // The document to open, empty when cancelled.
    std::function<QString(QWidget *padre, const QString &cartella)> apri;
    // The name to save under, empty when cancelled; `nome` is proposed.
    std::function<QString(QWidget *padre, const QString &cartella, const QString &nome)> salva;
    // The base text to edit ("Modifica testi base ..."), empty when cancelled; the Qt dialog when unset.
    std::function<QString(QWidget *padre, const QString &cartella)> testoBase;
};
DialoghiDocumento DialoghiDocumentoQt();

class TMainForm : public QMainWindow, public StatusProgressBar {
    Q_OBJECT
public:
    // `argomenti`: the command line without the program (at most one: a document to open).
    explicit TMainForm(const QStringList &argomenti, QWidget *parent = nullptr);
    ~TMainForm() override;

    enum class Origine { Dialogo, Recenti, Timer, Nuovo };

    QString cFileNameParametro;  // the command-line document until the open command takes it
    int nMdiChilds = 0;          // open project windows

    // The open-windows list: caption and window of every open project.
    std::vector<std::pair<QString, QPointer<TPraticaForm>>> btnWindows;
    QStringList DocumentiRecenti() const { return recenti_; }

    // --- document commands ---
    void btnNuovoClick();
    // The guided composition of a new certificate, and the project it makes on Finish: a new
    // document in a project window of its own, with the zones, plant and generators composed.
    void btnNuovoDaWizardClick();
    void CreaPraticaDaComposizione(ComposizioneGuidata &composizione);
    // Opens a document from the source: the recent entry `percorso`, the command line, the
    // open dialog, or the new document the new command named.
    void btnApriClick(Origine origine, const QString &percorso = {});
    void btnSalvaClick(bool conNome);
    void btnChiudiClick();
    void btnEsciClick();
    // Writes the project window's document (under a new name with `conNome`, or when it was
    // never saved); true when the document was written.
    bool SalvaDocumento(TPraticaForm *finestra, bool conNome);

    // --- commands of the project window ---
    void btnCallTrafficatorClick(const QString &voce);  // by the item's name ("btnTaglia" ...)
    void UpdateItems();
    TPraticaForm *FinestraAttiva() const;
    QList<TPraticaForm *> FinestreAperte() const;
    // The window's MDI frame and the project windows' entries of the open-windows list.
    void RegistraFinestra(TPraticaForm *finestra);
    void RimuoviFinestra(TPraticaForm *finestra);
    // The active project window reloads its tables (the CAD program wrote into them).
    void RicaricaFinestraAttiva();

    // Items of the menus and the toolbar by name ("btnSalva" ...): the menu entry (for the
    // tests and the enabling rules), null for an unknown name.
    QAction *Voce(const QString &nome) const;
    QMenu *Menu(const QString &titolo) const;  // "File", "Modifica", ... "?"
    QMdiArea *AreaDocumenti() const { return mdiArea_; }
    QTimer *TimerOpen() const { return timerOpen_; }
    void ImpostaDialoghi(DialoghiDocumento dialoghi) { dialoghi_ = std::move(dialoghi); }
    QString CartellaIniziale() const { return cartellaIniziale_; }
    // The update check that the schedule runs at start-up (the dialog in automatic mode when
    // unset); its answer. Tests put their own.
    std::function<QString()> VerificaAutomatica;
    // The folder the table browser starts in: the active project's work folder, none without one.
    QString CartellaDatabaseBrowser() const;
    void btnModificaTestiBaseClick();

    // StatusProgressBar: the bar of status panel 2, which the opening of a document drives.
    void showBar() override;
    void setPosition(int percent) override;
    void hideBar() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void CreaComandi();
    void CreaMenu();
    void CreaBarraStato();
    QAction *Aggiungi(QMenu *menu, const QString &nome);
    void AbilitaVoce(const QString &nome, bool abilitata);
    void MostraVoce(const QString &nome, bool visibile);
    void AggiornaRecenti();
    void AggiornaFinestre();
    // The open windows side by side (Qt::Horizontal: one above the other, full width).
    void AffiancaFinestre(Qt::Orientation disposizione);
    void FormShow();
    void TimerOpenTimer();
    QString NomeNuovoDocumento() const;
    void NonDisponibile();

    QStringList argomenti_;
    QStringList recenti_;
    QString cartellaIniziale_;   // of the open dialog: the documents folder
    ComposizioneGuidata *composizione_ = nullptr;  // written into the document being made
    QString nomeDaAprire_;       // the open dialog's file name, as the new command leaves it
    DialoghiDocumento dialoghi_;
    QMdiArea *mdiArea_;
    QTimer *timerOpen_;
    RicevitoreMessaggioCAD *ricevitore_;
    QHash<QString, QAction *> voci_;        // menu entries by item name
    QHash<QString, QAction *> pulsanti_;    // toolbar buttons by item name
    QHash<QString, QMenu *> menu_;
    QMenu *menuRecenti_ = nullptr;          // the part of File after "Esci"
    QAction *separatoreRecenti_ = nullptr;
    QMenu *menuFinestre_ = nullptr;
    QToolBar *barra_ = nullptr;
    QLabel *pannelloSuggerimento_ = nullptr, *pannelloVersione_ = nullptr, *pannelloTastiera_ = nullptr;
    QProgressBar *barraAvanzamento_ = nullptr;
    StatusProgressBar *barraPrecedente_ = nullptr;
    bool mostrata_ = false;
    bool senzaImpostazioni_ = false;  // no program folder: only "?" and "Esci" work
};
