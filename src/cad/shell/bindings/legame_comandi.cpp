/*
 * Feeds the clicks, mouse moves and keys of the window to the running drawing command and shows
 * what a step leaves behind. Clicks, Enter, Esc and command starts go through passo, which runs
 * the step on the canvas and then brings the command line, the cursor and, when the entity list
 * grew or shrank, the counters up to date. The command code in the shared drawing context decides
 * whether an event belongs here. The file commands receive callbacks for dialogs, folders, title
 * and refresh.
 */
#include "cad/shell/bindings/legame_comandi.h"
#include "cad/base/cartella_utente.h"

#include "cad/base/messaggi.h"
#include "cad/geometry/orto_griglia.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/dialogs/finestra_salva.h"
#include "cad/shell/bindings/legame_vani.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/commands/stato_comando.h"
#include "cad/shell/window/vista_disegno.h"
#include "cad/shell/commands/zoom_estensione.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace cad {

QString FiltroApriDisegno()
{
    return AssegnaTesto(QStringLiteral("Files DXF (*.dxf);;Files DWG (rel.9 - rel.2002) (*.dwg);;Files Autosalvataggio (*.sav);;"
                                       "Prototipi (*.rif);;Tutti i files (*)"));
}

LegameComandi::LegameComandi(TFinPrincipale &finestra)
    : QObject(&finestra), finestra_(finestra), comandi_(std::make_unique<ComandiDisegno>(finestra.Contesto())),
      file_(std::make_unique<ComandiFile>(finestra.Contesto(), finestra.NomeDisegno, finestra.SalvatoDaChiusura))
{
    ContestoDisegno &ctx = finestra.Contesto();
    // Without a selection object the search answers false and e, n and q stay as they were.
    comandi_->Osnap = [this](int passo, double &e, double &n, double &q, double ce, double cn) {
        return finestra_.Selezione && finestra_.Selezione->CercaPuntoOsnap(passo, e, n, q, ce, cn);
    };
    // The base point arrives as east, north and is handed on as north, east.
    comandi_->VincolaOrtogonale = [&ctx](double &e, double &n, double eBase, double nBase) {
        VincolaOrtogonale(ctx, e, n, nBase, eBase);
    };
    connect(finestra.Disegno, &VistaDisegno::mousePremuto, this, [this, &ctx](int x, int y, int pulsante) {
        if (!ComandiDisegno::GestisceCodice(ctx.Comando.Codice))
            return;
        // The step may end the command, so the code is read again after it: only a right click
        // that leaves 0 opens the quick menu.
        passo([&](Bersaglio &b) { comandi_->PassoMouse(x, y, pulsante, &b); });
        // The right button ends the command with what it made, and offers the quick menu
        // ("Ripeti comando" first), as it does with no command running.
        if (pulsante == 1 && ctx.Comando.Codice == 0 && finestra_.Selezione && finestra_.Selezione->Passo().MenuRapido)
            finestra_.Selezione->Passo().MenuRapido();
    });
    // Moves bypass passo, whose setText would overwrite what is being typed with the command's own
    // line.
    connect(finestra.Disegno, &VistaDisegno::cursoreSpostato, this, [this, &ctx](int x, int y) {
        if (ComandiDisegno::GestisceCodice(ctx.Comando.Codice))
            finestra_.Disegno->Disegna([&](Bersaglio &b) { comandi_->Elastico(x, y, &b); });
    });
    connect(finestra.Comando, &QLineEdit::returnPressed, this, [this, &ctx] {
        if (!ComandiDisegno::GestisceCodice(ctx.Comando.Codice))
            return;
        // The typed text goes in before the step, because passo afterwards replaces the field with
        // whatever RigaComando then holds. The 13 is the code of Enter.
        comandi_->RigaComando = finestra_.Comando->text();
        passo([&](Bersaglio &b) { comandi_->PassoTastiera(13, &b); });
    });
    // Installed after the window's own filter, so it sees Esc first.
    finestra.Comando->installEventFilter(this);
    // The selection closed for the hatch or the points on vertices goes on in the command.
    if (finestra.Selezione)
        finestra.Selezione->Passo().ChiudiSelezione = [this](int codice, int selezionate) {
            // The step function returns nothing, so the command's answer is carried out through
            // this variable.
            bool preso = false;
            passo([&](Bersaglio &b) { preso = comandi_->ChiudiSelezione(codice, selezionate, &b); });
            return preso;
        };

    file_->PercorsoIni = FileUtente(ctx.Cartelle, QStringLiteral("CAD.INI"));
    file_->ScegliFileApri = [this](const QString &titolo, const QString &nome) {
        return finestra_.ScegliFileApri ? finestra_.ScegliFileApri(titolo, FiltroApriDisegno(), nome) : QString();
    };
    // A function set on the window takes the place of the dialog; otherwise a modal dialog works
    // on scelte and Ok gives true.
    file_->FinestraSalva = [this](SalvataggioConNome &scelte) {
        if (finestra_.FinestraSalva)
            return finestra_.FinestraSalva(scelte);
        TFinSalva finestra(scelte, &finestra_);
        finestra.ScegliFile = finestra_.ScegliFileSalva;
        return finestra.exec() == QDialog::Accepted;
    };
    file_->AnnullaComando = [this] { AnnullaComandoCorrente(finestra_.Contesto()); };
    file_->CartellaNuovi = [this] {
        return finestra_.CartellaLavoro.isEmpty() ? finestra_.Contesto().Cartelle.DisegniPath : finestra_.CartellaLavoro;
    };
    file_->AggiornaDidascalia = [this] {
        finestra_.setWindowTitle(file_->Didascalia(TFinPrincipale::TitoloProgramma()));
        if (finestra_.NomeDisegno.isEmpty())
            finestra_.setWindowTitle(TFinPrincipale::TitoloProgramma() + QStringLiteral(" - [Nuovo Disegno.dxf]"));
    };
    file_->AdattaVista = [this] { AdattaVistaEstensione(finestra_.Contesto().Vista); };
    // Lists and rooms are brought up to date before the zoom and the regeneration, and the undo is
    // emptied last so that it also drops what those steps recorded. With apri false, both the
    // rooms' DisegnoAperto and the emptying of the undo are left out.
    file_->DopoLettura = [this](bool apri) {
        finestra_.AggiornaElenchi();
        if (apri && finestra_.Vani)
            finestra_.Vani->DisegnoAperto();
        ContestoDisegno &ctx = finestra_.Contesto();
        ZoomEstensioneTutto(ctx, false);
        finestra_.RigeneraDisegno(true);
        // A drawing just opened has nothing to undo, not even the zoom that fitted it.
        if (apri && ctx.SvuotaUndo)
            ctx.SvuotaUndo();
    };
}

LegameComandi::~LegameComandi() = default;

void LegameComandi::Avvia(int codice)
{
    passo([&](Bersaglio &b) { comandi_->Avvia(codice, &b); });
    finestra_.Comando->setFocus();
}

void LegameComandi::passo(const std::function<void(Bersaglio &)> &azione)
{
    // The count before the step is compared with the count after it: 10 entities becoming 11, or
    // 9, mark the drawing as modified and refresh the selection and the counter.
    const std::size_t prima = finestra_.Contesto().ListaEntita.size();
    // Cleared so that a step asking for no cursor does not repeat the previous request.
    comandi_->Cursore = 0;
    finestra_.Disegno->Disegna(azione);
    finestra_.Comando->setText(comandi_->RigaComando);
    if (comandi_->RigaSelezionata)
        finestra_.Comando->selectAll();
    finestra_.ImpostaCursoreSe(comandi_->Cursore);
    if (finestra_.Selezione)
        finestra_.Selezione->CancellaMarcatoreSeFermo();
    if (finestra_.Contesto().ListaEntita.size() != prima) {
        finestra_.Contesto().DisegnoModificato = true;
        if (finestra_.Selezione)
            finestra_.Selezione->DisegnoCambiato();
        finestra_.AggiornaContatoreOggetti();
    }
}

bool LegameComandi::eventFilter(QObject *o, QEvent *e)
{
    if (o == finestra_.Comando && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape
        && ComandiDisegno::GestisceCodice(finestra_.Contesto().Comando.Codice)) {
        // Code 27 is Esc. Returning true consumes the key, so the window's own filter and the
        // field do not act on it too.
        passo([&](Bersaglio &b) { comandi_->PassoTastiera(27, &b); });
        return true;
    }
    return QObject::eventFilter(o, e);
}

}  // namespace cad
