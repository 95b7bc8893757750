#pragma once
// The one drawing window of the CAD program: the canvas, the command and message lines, the
// status bar with the drawing-aid switches, the menus and tool bars, the quick menu and the two
// timers (automatic save, and the deferred half of the start from the command line).

#include "cad/geometry/contesto_disegno.h"
#include "cad/shell/commands/tabella_comandi.h"

#include <QCursor>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <map>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QScrollBar;
class QTimer;
class QToolBar;
class QToolButton;
class QComboBox;

namespace cad {

class EventiFinestra;
class LegameBlocchi;
class LegameComandi;
class LegameElementi;
class LegameEsterni;
class LegameMisure;
class LegameRilievo;
class LegameModifica;
class LegameOffsetStira;
class LegamePreferenze;
class BarreStrumenti;
class LegameProprieta;
class LegameSfondo;
class LegameStampa;
class LegameTaglia;
class LegameUcs;
class LegameVani;
class SalvataggioConNome;
class SelezioneFinestra;
class Tfingen;
class Tfingen2;
class VistaDisegno;

class TFinPrincipale : public QMainWindow {
    Q_OBJECT
public:
    // `parametri`: the command line without the program's own name.
    explicit TFinPrincipale(const CartelleCAD &cartelle, const QStringList &parametri = {}, QWidget *parent = nullptr);
    ~TFinPrincipale() override;

    ContestoDisegno &Contesto() { return ctx_; }
    const TabellaComandi &Tabella() const { return tabella_; }

    // Shared state of the running program.
    QString NomeDisegno;            // full path; empty for an unnamed new drawing
    QString CartellaLavoro;         // folder of the project the drawing belongs to
    bool FlagSfondo = false;        // "/CREASFONDO" on the command line
    bool FlagChiusura = false;      // the window is closing: resizing does nothing
    bool SalvatoDaChiusura = false; // set by the save command, read by the close question
    int UltimoComando = 0;
    int TagAutosalvataggio = 0;     // number of the next progressive automatic save

    static QString TitoloProgramma();

    // Runs the command of the code through the table (code 0 beeps, an unknown code does nothing).
    void EseguiComando(int codice);
    // The command line's Enter (13) or its two typed characters (0) when no command runs.
    void GestisciTastiComando(int tasto);
    // Starts a new drawing: 0 at start, 1 by command (asks for a prototype), 2 none, k + 2 the
    // numbered prototype k of CAD.INI. True when the user cancelled.
    bool NuovoDisegno(int modo);
    void SospendiComando();
    void RiprendiComandoSospeso();
    void AvviaComandoPunti(int codice, const QString &richiesta);
    int AggiornaContatoreOggetti();
    // Fills the layer and line-type lists again from the drawing, the current ones selected.
    void AggiornaElenchi();
    void ElaboraParametriAvvio();
    void TimerZOOMTUTTOTimer();
    // The picture background of the plan's TAVOLE row, with its factors (nothing for a drawing
    // background or none).
    void CaricaFiguraTavola(const QString &pianta);
    void TimerTimer();  // one automatic save
    // Saves under the drawing's name (save-as when it has none); true when written.
    bool ComandoSalva();
    bool ComandoSalvaConNome();
    // Opens (apri) or imports the file; with no name the open dialog asks for one.
    bool ApriImportaDisegno(const QString &file, bool apri);
    // The canvas picture (of the selection alone when something is selected) to a bitmap file
    // or to the clipboard; false with nothing selected and no clipboard, or when no file was made.
    bool EsportaBitmapDisegno(const QString &file, bool versoAppunti);
    void MostraBarraMisurazioni();
    // Brings the window up for a second start of the program, opening what its command line names.
    void RicevutiParametri(const QStringList &parametri);
    // The cursor slot a command step answers; 0 keeps the cursor.
    void ImpostaCursoreSe(int slot);
    // The snap items pressed for the snap modes in force.
    void MostraModiOsnap();
    // Regenerates the canvas; `ricostruisci` after the entities or their highlight changed.
    void RigeneraDisegno(bool ricostruisci = false);
    // After the user coordinate system was switched: the command table and the items it greys.
    void ApplicaStatoUcs();

    // File choice of the open and save dialogs (title, filter, proposed name): tests replace them.
    std::function<QString(const QString &, const QString &, const QString &)> ScegliFileApri;
    std::function<QString(const QString &, const QString &, const QString &)> ScegliFileSalva;
    // The save-as window run on its choices (false: cancelled); none: the window "Salva".
    std::function<bool(SalvataggioConNome &)> FinestraSalva;

    // Controls that others read.
    VistaDisegno *Disegno;
    QLineEdit *Comando;
    QListWidget *Messaggio;
    QLabel *Oggetti;
    QLabel *Coordinate;
    QScrollBar *ScrollBarOrizzontale;
    QScrollBar *ScrollBarVerticale;
    QComboBox *ElencoLayer;
    QComboBox *ElencoTipoLinea;
    QToolButton *SpeedColore = nullptr;  // the current colour, beside the layer and line-type boxes
    QMenu *MenuImposta = nullptr;         // "Imposta" of "Operazioni"
    // The menu and tool item of a command code; null when there is none.
    QAction *AzioneComando(int codice) const;
    QToolButton *SpeedBozza, *SpeedOrto, *SpeedGriglia, *SpeedSnap, *SpeedUcs;
    QProgressBar *Barra;
    QMenu *MenuRapido;
    QAction *Ripeticomando1;
    QAction *ModificaAnnulla;
    QTimer *Timer;
    QTimer *TimerZOOMTUTTO;
    QPointer<Tfingen> fingen;
    QPointer<Tfingen2> fingen2;
    std::map<QString, QToolBar *> Barre;         // by caption
    std::map<QString, QAction *> VociSfondo;     // the background items of the command line start
    std::map<int, QAction *> AzioniOsnap;         // the five snap check items by code
    int CursoreAttuale = 1;
    SelezioneFinestra *Selezione = nullptr;  // selection step, snap marker, entity index
    EventiFinestra *Eventi = nullptr;        // mouse and keyboard by command state, undo
    LegameComandi *Comandi = nullptr;        // the drawing and file commands
    LegameBlocchi *Blocchi = nullptr;        // block library, north symbol, drawing check
    LegameModifica *Modifica = nullptr;      // the modify and inquiry commands
    LegameTaglia *Taglia = nullptr;          // trim, extend, break and fillet
    LegameElementi *Elementi = nullptr;      // building elements: commands, tracing window, vertex move
    LegameVani *Vani = nullptr;              // rooms: detection, rooms window, element pick
    LegameOffsetStira *OffsetStira = nullptr;  // offset and stretch
    LegameUcs *Ucs = nullptr;                // the user coordinate system window and its picks
    LegameProprieta *Proprieta = nullptr;    // layers, colours and styles
    LegameStampa *Stampa = nullptr;          // the drawing print window and its corner pick
    LegameSfondo *Sfondo = nullptr;          // background drawing, raster pictures, calibration
    LegameMisure *Misure = nullptr;            // measurements: commands, methods, measurement states
    LegameRilievo *Rilievo = nullptr;          // component survey and the measurement window
    LegameEsterni *Esterni = nullptr;        // DWG, outside CAD programs, About and mail, text window
    LegamePreferenze *Preferenze = nullptr;  // snap settings, preferences, multiple properties, titles
    BarreStrumenti *BarreUtente = nullptr;   // the user tool bars of TOOLSBAR.INI
    // The four drawing cursors from the files of CAD.INI [CURSOREACAD] Attivare, the first one shown.
    void RicaricaCursori();
    // Run after the preferences window closed: nothing to do here.
    void ChiudiPreferenze() {}

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void costruisciControlli();
    void costruisciMenu();
    void costruisciBarre();
    QAction *azioneComando(int codice, const QString &testo = {});
    void EseguiTagClick(int codice);
    void AggiornaOsnap(int codice);
    // After another drawing came (opened, new): the snap settings the user chose stay, as they
    // stay from one session to the next, and the snap items show them; no key or button is held.
    void DopoAltroDisegno(const ModiOsnap &osnap);
    // No key or button held, no snap marker, cross-hair or grid marker of the view before.
    void AzzeraAusili();
    void FormShow();
    void CreaListeDisegno();
    void ImpostaFinestraDaIni();
    void CaricaMenuArchivi();
    void AggiornaControlliDopoReset();
    void ChiudiSessioneDisegno();
    bool FormCloseQuery();
    void ImpostaCursore(int slot);
    void CaricaCursori(bool acad);
    void ImpostaDidascalia();
    void AggiornaDisponibilita();
    void CommutaModalita(QToolButton *pulsante, QAction *voce, const QString &sezione, const QString &nome, bool nuovo);
    // Empties and builds the command table again (start, switch of the user coordinate system).
    void CostruisciTabella();
    void ApplicaOsnapAvvio(bool fine);
    // A background cancelled at the start: the plans the start made go again.
    void AnnullaPianteCreate();
    std::function<void()> procedura(int codice);
    ComandoNonDisponibile avvisoNonDisponibile();
    QString cadIni() const;

    ContestoDisegno ctx_;
    std::array<QCursor, 5> cursori_;  // slots 1 to 4 of the drawing
    TabellaComandi tabella_;
    QStringList parametri_;
    QStringList pianteCreate_;  // the plans (and picture copies) the start made new, over a background still to take
    bool mostrata_ = false;
    std::map<int, QAction *> azioni_;  // the menu and tool items by command code
    std::map<QString, QAction *> modalita_;  // the drawing-aid menu items by CAD.INI section
};

}  // namespace cad
