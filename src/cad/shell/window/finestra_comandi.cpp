// The drawing window's commands: the runner over the command table, the typed aliases, the
// parking of the running command, and the commands of this release (new drawing, open, save,
// extents, redraw, snap modes).

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/base/modi_osnap.h"
#include "cad/files/lettore_dxf.h"
#include "cad/files/scrittore_dxf.h"
#include "cad/shell/commands/alias_comandi.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/bindings/legame_sfondo.h"
#include "cad/shell/bindings/legame_comandi.h"
#include "cad/shell/bindings/legame_proprieta.h"
#include "cad/shell/window/parametri_avvio.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/commands/stato_comando.h"
#include "cad/shell/window/vista_disegno.h"
#include "cad/shell/commands/zoom_finestra.h"
#include "cad/shell/commands/zoom_estensione.h"
#include "platform/os/output_file.h"
#include "platform/ui/hourglass.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace cad {

namespace {


QString domandaModificato() { return AssegnaTesto(QStringLiteral("Il Disegno è stato modificato.\r\nSalvare le modifiche?")); }

}  // namespace

// Looks a code up in a fixed order: first Eventi, then the window's own commands, then the drawing
// commands, last the snap modes. An empty function means that nobody carries out the code.
std::function<void()> TFinPrincipale::procedura(int codice)
{
    if (auto p = Eventi ? Eventi->Procedura(codice) : std::function<void()>())
        return p;
    switch (codice) {
    case 101:
        return [this] {
            // The step gives back a cursor slot, and ImpostaCursoreSe leaves the cursor alone when
            // that slot is zero or less.
            ImpostaCursoreSe(Disegno->Passo([this](Bersaglio &b) { return AvviaZoomFinestra(ctx_, &b); }));
            Comando->clear();
            Comando->setFocus();
        };
    case 119: return [this] { RigeneraDisegno(true); };
    case 600: return [this] { NuovoDisegno(1); };
    case 601: return [this] { ApriImportaDisegno(QString(), true); };
    case 602: return [this] { ComandoSalva(); };
    case 603: return [this] { ComandoSalvaConNome(); };
    case 604: return [this] { ApriImportaDisegno(QString(), false); };
    default: break;
    }
    // Comandi is read when the command runs, not when the table is built, so the stored function
    // follows the member's current value.
    if (ComandiDisegno::AvviaCodice(codice))
        return [this, codice] { Comandi->Avvia(codice); };
    // The snap codes are turned into an index from 0 to 11: code 454 asks ModiDaCodiceSnap for 3.
    if (codice >= 451 && codice <= 462)
        return [this, codice] {
            ctx_.Osnap.Modi = ModiDaCodiceSnap(codice - 451);
            // A snap mode can be chosen in the middle of a command. The plain cross comes back
            // only while no command runs (Codice 0).
            ImpostaCursore(ctx_.Comando.Codice == 0 ? kCursoreCroce : CursoreSnap(ctx_));
        };
    return {};
}

ComandoNonDisponibile TFinPrincipale::avvisoNonDisponibile()
{
    return [this](const InfoOper &voce) { ctx_.Messaggi.ScriviMessaggio(MessaggioNonDisponibile(voce.Descr)); };
}

// Can be run again at will: the table is emptied first, then filled with procedura as the source
// of each command's function. The items are refreshed last because they read the finished table.
void TFinPrincipale::CostruisciTabella()
{
    tabella_.clear();
    CostruisciTabellaComandi(
        tabella_, IniFile(cadIni()), [this](int codice) { return procedura(codice); },
        [] { interfacciaMessaggi().beep(); }, avvisoNonDisponibile());
    ctx_.PrimaDiEliminare = NessunaAzione;
    AggiornaDisponibilita();
}

// Runs the command with this code and makes it the one that "repeat" offers. A code that is not in
// the table does nothing and leaves the last command as it was.
void TFinPrincipale::EseguiComando(int codice)
{
    for (const InfoOper &voce : TabellaComandi(tabella_)) {
        if (voce.Code != codice)
            continue;
        UltimoComando = codice;
        voce.Proc();
        Ripeticomando1->setVisible(true);
        Ripeticomando1->setText(DidascaliaRipeti(voce.Descr));
        // The mark goes by the code, not by what the procedure did, and it is set after the
        // procedure has returned. Nothing here takes the mark away.
        if (!ctx_.DisegnoModificato && CodiceModificaDisegno(codice))
            ctx_.DisegnoModificato = true;
    }
}

void TFinPrincipale::EseguiTagClick(int codice)
{
    EseguiComando(codice);
    AggiornaOsnap(codice);
}

void TFinPrincipale::AggiornaOsnap(int codice)
{
    // Code 451 has no item in AzioniOsnap, yet it must pass: no item matches it, so the loop
    // clears them all. Code 454 leaves only its own item checked, and a code such as 101 leaves
    // the marks untouched.
    if (codice != 451 && !AzioniOsnap.count(codice))
        return;
    for (auto &[c, azione] : AzioniOsnap)
        azione->setChecked(c == codice);
}

// Sets the marks from the mode bits rather than from a chosen code, so several items can be
// checked at once.
void TFinPrincipale::MostraModiOsnap()
{
    const std::pair<int, std::uint16_t> pulsanti[] = {
        {453, osnap::Fine}, {454, osnap::Medio}, {456, osnap::Intersezione}, {457, osnap::Perpendicolare}, {458, osnap::Vicino}};
    for (const auto &[codice, bit] : pulsanti)
        if (const auto it = AzioniOsnap.find(codice); it != AzioniOsnap.end())
            it->second->setChecked((ctx_.Osnap.Modi & bit) != 0);
}

// The caller must copy the snap modes before the drawing is replaced and hand that copy in here.
void TFinPrincipale::DopoAltroDisegno(const ModiOsnap &osnap)
{
    // The reset of the drawing's settings empties them; the items would show what no longer snaps.
    ctx_.Osnap = osnap;
    MostraModiOsnap();
    // A key let go, or a button released, in a dialog of the open is never seen by the window.
    AzzeraAusili();
}

void TFinPrincipale::AzzeraAusili()
{
    if (Eventi)
        Eventi->Azzera();
    if (Selezione)
        Selezione->CancellaMarcatoreSeFermo();
}

// Key 13 is Enter and carries the line out. Key 0 only tries the text: an alias that matches runs,
// while any other text stays in the line without a message.
void TFinPrincipale::GestisciTastiComando(int tasto)
{
    if (tasto != 13 && tasto != 0)
        return;
    if (tasto == 13 && Comando->text().trimmed().isEmpty())
        return;
    const QString testo = Comando->text().trimmed().toUpper();
    // The file name is joined to BinPath with no separator between them, so BinPath must end with
    // one.
    const std::optional<int> codice = CodiceDaAlias(IniFile(ctx_.Cartelle.BinPath + QStringLiteral("CAD_KEY.INI")), testo);
    // The line is emptied before the command runs, so text that the command puts there is not
    // wiped afterwards. The copy in testo still serves the message below.
    if (codice || tasto == 13)
        Comando->clear();
    if (codice)
        EseguiComando(*codice);
    else if (tasto == 13)
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Comando %1 non definito!!")).arg(testo));
}

// The cad:: prefix is needed because the member of the same name hides the free function, which
// changes the state and returns the cursor slot to show.
void TFinPrincipale::SospendiComando() { ImpostaCursore(cad::SospendiComando(ctx_)); }

void TFinPrincipale::RiprendiComandoSospeso() { ImpostaCursore(cad::RiprendiComandoSospeso(ctx_)); }

// The state is set up first, then the command line is emptied and given the focus, so that what
// the user types next goes there.
void TFinPrincipale::AvviaComandoPunti(int codice, const QString &richiesta)
{
    ImpostaCursore(cad::AvviaComandoPunti(ctx_, codice, richiesta));
    Comando->clear();
    Comando->setFocus();
    RigeneraDisegno(true);
}

void TFinPrincipale::ImpostaDidascalia()
{
    // A drawing with a name shows only its file name, without the folder. One with no name yet
    // shows the text for a new drawing with .dxf added.
    const QString nome = NomeDisegno.isEmpty() ? AssegnaTesto(QStringLiteral("Nuovo Disegno")) + QStringLiteral(".dxf")
                                               : QFileInfo(NomeDisegno).fileName();
    setWindowTitle(TitoloProgramma() + QStringLiteral(" - [") + nome + QLatin1Char(']'));
}

void TFinPrincipale::AggiornaControlliDopoReset()
{
    // This list and valori below run in parallel: the same position must stand for the same switch
    // in both, and the loop counts five.
    const std::pair<QToolButton *, QString> interruttori[] = {
        {SpeedBozza, QStringLiteral("BOZZA")}, {SpeedOrto, QStringLiteral("ORTO")}, {SpeedGriglia, QStringLiteral("GRIGLIA")},
        {SpeedSnap, QStringLiteral("SNAP")}, {SpeedUcs, QStringLiteral("UCS")}};
    const ImpostazioniCAD &imp = ctx_.Impostazioni;
    const bool valori[] = {imp.Bozza, imp.Orto, imp.Griglia.Attivata, imp.Snap, imp.Ucs.Attivo};
    for (int i = 0; i < 5; ++i) {
        // setChecked does not emit clicked or triggered, so CommutaModalita is not called and the
        // INI file is not written again.
        interruttori[i].first->setChecked(valori[i]);
        modalita_.at(interruttori[i].second)->setChecked(valori[i]);
    }
    ModificaAnnulla->setText(AssegnaTesto(QStringLiteral("&Annulla")));
    ModificaAnnulla->setEnabled(false);
    AggiornaElenchi();
}

void TFinPrincipale::AggiornaElenchi()
{
    ElencoLayer->clear();
    ElencoLayer->addItems(ctx_.VociElencoLayer());
    ElencoLayer->setCurrentIndex(ctx_.LayerCorrente);
    ElencoTipoLinea->clear();
    ElencoTipoLinea->addItems(ctx_.VociElencoTipiLinea());
    // The line type list has one row ahead of the numbered types: a current type of -1 selects row
    // 0, and type 2 selects row 3.
    ElencoTipoLinea->setCurrentIndex(ctx_.TipoLineaCorrente + 1);
    if (Proprieta)
        Proprieta->AggiornaPulsanteColore();
}

// Returns true only when the user cancels at the question about unsaved changes; nothing has been
// touched by then. In all other cases a new drawing is made and the result is false, even if the
// prototype could not be loaded.
bool TFinPrincipale::NuovoDisegno(int modo)
{
    if (ctx_.DisegnoModificato) {
        const Risposta r = DomandaSiNoAnnulla(domandaModificato());
        if (r == Risposta::Annulla)
            return true;
        AnnullaComandoCorrente(ctx_);
        if (r == Risposta::Si)
            ComandoSalva();  // the new drawing goes on whatever the save did
    }
    const IniFile ini(cadIni());
    const QString sezione = QStringLiteral("PROTOTIPI");
    const bool chiedere = ini.readBool(sezione, QStringLiteral("ChiedereProtCad"), true);
    QString prototipo;
    // A mode above 2 names a numbered prototype: mode 3 reads Prototipo1. Mode 2 takes none.
    // Otherwise the "Cad" entry is used when asking is off, and mode 1 asks when it is on. A
    // cancelled choice leaves the name empty and gives a blank drawing.
    if (modo > 2)
        prototipo = ini.readString(sezione, QStringLiteral("Prototipo%1").arg(modo - 2));
    else if (modo != 2 && !chiedere)
        prototipo = ini.readString(sezione, QStringLiteral("Cad"));
    else if (modo == 1 && chiedere && ScegliFileApri)
        prototipo = ScegliFileApri(AssegnaTesto(QStringLiteral("Prototipo CAD")), FiltroApriDisegno(), QString());

    ui::Hourglass attesa;
    // Copied before the settings are loaded again, for DopoAltroDisegno to put back at the end.
    const ModiOsnap osnap = ctx_.Osnap;
    if (modo == 1) {
        ctx_.Messaggi.svuota();
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Nuovo")));
    }
    NomeDisegno.clear();
    ImpostaDidascalia();
    ctx_.CaricaImpostazioniCAD();
    if (Sfondo)
        Sfondo->NuovoDisegno();
    ctx_.Vista.ScalaVista = 0.1;
    ctx_.Comando = StatoComando();
    AggiornaControlliDopoReset();

    if (!prototipo.isEmpty()) {
        if (QFileInfo::exists(prototipo)) {
            ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Caricamento prototipo : %1")).arg(prototipo));
            QString errore;
            if (LeggiFileDXF(ctx_, LetturaApri, prototipo, ctx_.ListaEntita, QStringLiteral("*"), errore, 0, 0)) {
                // The controls were already refreshed for the blank drawing; the prototype may
                // have brought its own layers and line types, so they are filled again.
                AggiornaControlliDopoReset();
                const Estensione &e = ctx_.Vista.EstensioneDisegno;
                // The scale is drawing units per pixel, and the larger axis wins so that both fit.
                // An extent of 2000 by 600 on a canvas of 1000 by 500 gives 2 and 1.2, so 2 is
                // taken. A canvas side of 0 counts as 1, and the scale never falls below 0.1.
                ctx_.Vista.ScalaVista = std::max({std::abs(e.MaxEst - e.MinEst) / std::max(ctx_.Vista.LarghezzaCanvas, 1),
                                                  std::abs(e.MaxNord - e.MinNord) / std::max(ctx_.Vista.AltezzaCanvas, 1), 0.1});
                ctx_.Vista.MinimoEstVista = e.MinEst;
                ctx_.Vista.MinimoNordVista = e.MinNord;
                ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Prototipo caricato correttamente")));
            } else {
                MostraErrore(AssegnaTesto(QStringLiteral("Si è verificato un errore durante il caricamento del prototipo"))
                             + QStringLiteral("\n(") + errore + QLatin1Char(')'));
                ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Errore durante il caricamento: prototipo scartato"))
                                              + QStringLiteral(" (") + errore + QLatin1Char(')'));
            }
        } else {
            ctx_.Messaggi.ScriviMessaggio(
                AssegnaTesto(QStringLiteral("Impossibile caricare il prototipo \"%1\". File non trovato!")).arg(prototipo));
        }
    }
    DopoAltroDisegno(osnap);
    RigeneraDisegno(true);
    // Cleared after the load and the redraw, so the new drawing starts as unmodified whatever
    // those steps marked.
    ctx_.DisegnoModificato = false;
    ImpostaCursore(kCursoreCroce);
    return false;
}

// SalvatoDaChiusura tells whether this very call saved: it is lowered first and read afterwards.
// An earlier true is then put back, so a cancelled dialog returns false here without losing that
// mark.
bool TFinPrincipale::ComandoSalvaConNome()
{
    const bool prima = SalvatoDaChiusura;
    SalvatoDaChiusura = false;
    Comandi->File().ComandoSalvaConNome();
    const bool salvato = SalvatoDaChiusura;
    SalvatoDaChiusura = SalvatoDaChiusura || prima;
    return salvato;
}

bool TFinPrincipale::ComandoSalva() { return Comandi->File().ComandoSalva(); }

// With apri the drawing is replaced, without it the file is imported into the present one. Only
// the first case puts the snap modes back, and it does so even when the opening failed.
bool TFinPrincipale::ApriImportaDisegno(const QString &nome, bool apri)
{
    if (FileRaster(nome)) {
        ctx_.Messaggi.ScriviMessaggio(MessaggioNonDisponibile(AssegnaTesto(QStringLiteral("Apri immagine"))));
        return false;
    }
    const ModiOsnap osnap = ctx_.Osnap;
    const bool aperto = Comandi->File().ApriImportaDisegno(nome, apri);
    if (apri)
        DopoAltroDisegno(osnap);
    // Another drawing keeps none of the pictures of the one before.
    if (aperto && apri && Sfondo)
        Sfondo->NuovoDisegno();
    return aperto;
}

// Pictures the selection by hiding the rest, fitting the view, taking the image and then undoing
// it all. With nothing selected, the clipboard gets the view as it stands, and a file is not
// written.
bool TFinPrincipale::EsportaBitmapDisegno(const QString &file, bool versoAppunti)
{
    ui::Hourglass attesa;
    const bool selezione = std::any_of(ctx_.ListaEntita.begin(), ctx_.ListaEntita.end(),
                                       [](const auto &r) { return r->testata() && r->Selezionato > 0; });
    if (!selezione) {
        if (!versoAppunti)
            return false;
        QApplication::clipboard()->setImage(Disegno->Immagine());
        return true;
    }
    // Only the selection is pictured: the rest is hidden, with a mark that tells it apart.
    constexpr std::int16_t kNascosto = -32000;
    // These only point at entities that ListaEntita holds, so the list must not lose any of them
    // before the states are put back.
    std::vector<InfoEntita *> nascoste, deselezionate;
    for (auto &r : ctx_.ListaEntita) {
        // Entities already frozen are in neither list, so the undoing below does not thaw them.
        if (r->Congelato != 0)
            continue;
        if (r->Selezionato > 0) {
            r->Selezionato = 0;
            deselezionate.push_back(r.get());
        } else {
            r->Congelato = 1;
            r->Selezionato = kNascosto;
            nascoste.push_back(r.get());
        }
    }
    const StatoVista vista = ctx_.Vista;
    ZoomEstensioneTutto(ctx_, false);
    // Must follow both the hiding and the zoom. The view is called directly, so the object counter
    // does not show the temporary state.
    Disegno->Rigenera(true);
    const QImage immagine = Disegno->Immagine();
    QString errore;
    if (versoAppunti)
        QApplication::clipboard()->setImage(immagine);
    else
        errore = os::writeWholeImageError(file, immagine, "BMP");
    // From the hiding down to here there must be no early return, or the drawing would stay zoomed
    // with entities frozen.
    ctx_.Vista = vista;
    for (InfoEntita *r : nascoste) {
        r->Congelato = 0;
        r->Selezionato = 0;
    }
    for (InfoEntita *r : deselezionate)
        r->Selezionato = 1;
    RigeneraDisegno(true);
    // The error is shown only once the drawing is back in place. For the clipboard the text stays
    // empty, so the result is true.
    if (!errore.isEmpty())
        MostraErrore(errore);
    return errore.isEmpty();
}

}  // namespace cad
