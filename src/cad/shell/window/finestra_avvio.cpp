// The drawing window's first show, the command line of the start (and of a second start), the
// archive menus, the automatic save and closing.

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/base/modi_osnap.h"
#include "cad/base/servizi.h"
#include "cad/base/tavola_pianta.h"
#include "cad/properties/immagini_raster.h"
#include "cad/shell/bindings/legame_sfondo.h"
#include "cad/building/elementi.h"
#include "cad/building/ui/finestra_tracciamento.h"
#include "cad/properties/impostazioni_osnap.h"
#include "cad/shell/window/barre_utente.h"
#include "cad/shell/window/autosalvataggio.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/bindings/legame_elementi.h"
#include "cad/shell/bindings/legame_rilievo.h"
#include "cad/shell/bindings/legame_vani.h"
#include "cad/building/ui/finestra_vani.h"
#include "cad/shell/window/parametri_avvio.h"
#include "cad/shell/window/servizi_finestra.h"
#include "cad/shell/commands/stato_comando.h"
#include "cad/shell/window/vista_disegno.h"
#include "cad/shell/commands/zoom_estensione.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/ui/hourglass.h"
#include "project/document/messaggio_cad.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <utility>

namespace cad {

// Qt sends a show event each time the window reappears. `mostrata_` is set before FormShow, so a
// show event arriving while it runs does not start it twice.
void TFinPrincipale::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (mostrata_)
        return;
    mostrata_ = true;
    FormShow();
}

void TFinPrincipale::FormShow()
{
    ui::Hourglass attesa;
    setWindowTitle(TitoloProgramma());
    // The canvas sizes are taken here because the layout has given them by the first show; they
    // are stored before the new drawing is made.
    ctx_.Vista.AltezzaCanvas = Disegno->height();
    ctx_.Vista.LarghezzaCanvas = Disegno->width();
    // Must come before the start parameters and the snap preset, since the command table they may
    // need is built in it.
    CreaListeDisegno();
    ImpostaFinestraDaIni();
    NuovoDisegno(0);
    Comando->setFocus();
    ctx_.DisegnoModificato = false;
    ElaboraParametriAvvio();
    const int salvato = ctx_.Cartelle.SavedOsnap;
    // A saved preset from 0 to 11 selects commands 451 to 462, so 7 gives 458. Anything else, such
    // as -1, falls back to 451.
    const int codice = salvato >= 0 && salvato <= 11 ? 451 + salvato : 451;
    // The snap preset of the last session is no change to the drawing: its procedure runs
    // without the runner, which would mark the drawing modified.
    tabella_[IndiceComando(tabella_, codice)].Proc();
    AggiornaOsnap(codice);
    CaricaMenuArchivi();
}

void TFinPrincipale::CreaListeDisegno()
{
    CostruisciTabella();
    // Added after CostruisciTabella, as these commands go into the table it builds. The lambda
    // finds the procedure of a code, and the last argument is the notice for commands that have
    // none.
    CreaComandiSelezioneMisura(tabella_, [this](int codice) { return procedura(codice); }, avvisoNonDisponibile());
    ctx_.FontiWindows = CaricaFontiWindows(ctx_.Messaggi);
    ctx_.ContatoreGestori = 1;
}

void TFinPrincipale::ImpostaFinestraDaIni()
{
    const IniFile ini(cadIni());
    // Without the key the default 1 applies and both scroll bars are shown; any number other than
    // 1 hides them.
    const bool scroll = ini.readInteger(QStringLiteral("STRUMENTI"), QStringLiteral("Scroll"), 1) == 1;
    ScrollBarOrizzontale->setVisible(scroll);
    ScrollBarVerticale->setVisible(scroll);
    LeggiMarcatoreOsnap(ini, ctx_.Osnap);
    ctx_.DisegnoModificato = false;
    CaricaCursori(ini.readBool(QStringLiteral("CURSOREACAD"), QStringLiteral("Attivare"), false));
    ImpostaCursore(kCursoreCroce);
    if (BarreUtente)
        BarreUtente->CaricaBarreStrumenti();
}

// Handles the first parameter that is accepted and exists; those before it that are missing get a
// message each. Without the background flag the file is opened as a drawing. With it, the current
// drawing is saved under each plan path, and the file itself is inserted later by
// TimerZOOMTUTTOTimer.
void TFinPrincipale::ElaboraParametriAvvio()
{
    FlagSfondo = ParametroCreaSfondo(parametri_);
    bool gestito = false;
    for (const QString &p : parametri_) {
        if (gestito)
            break;
        if (!FileAvvioAccettato(p))
            continue;
        if (!QFileInfo::exists(p)) {
            MostraInformazione(p + QStringLiteral("\r\n") + AssegnaTesto(QStringLiteral("File non trovato - Parametro non valido")));
            continue;
        }
        gestito = true;
        if (!FlagSfondo) {
            ApriImportaDisegno(p, true);
            CartellaLavoro = QFileInfo(p).absolutePath();
            continue;
        }
        for (const QString &pianta : PercorsiSalva(parametri_)) {
            NomeDisegno = pianta;
            CartellaLavoro = QFileInfo(pianta).absolutePath();
            // Existence is checked before saving, because afterwards the file is there in any
            // case. Only plans made by this run enter `pianteCreate_`, so AnnullaPianteCreate does
            // not delete a drawing that existed before.
            const bool nuova = !QFileInfo::exists(pianta);
            ComandoSalva();
            if (nuova && QFileInfo::exists(pianta))
                pianteCreate_ << pianta;
            ImpostaDidascalia();
            if (FileRaster(p)) {
                const QString copia = CopiaRasterAccanto(pianta, p);
                // The same rule for the copy of the picture: one that was already beside the plan
                // is not listed for removal.
                const bool nuovaCopia = !QFileInfo::exists(copia);
                if (CopiaFileConConferma(p, copia, false) && nuovaCopia)
                    pianteCreate_ << copia;
            }
        }
    }
    // The remaining work waits for the timer, so it runs from the event loop once this call has
    // returned.
    if (gestito)
        TimerZOOMTUTTO->start();
}

// The two snap modes exclude each other: one bit is set and the other cleared in a single
// expression, leaving the remaining modes as they were. The check marks of 453 and 458 are set to
// match.
void TFinPrincipale::ApplicaOsnapAvvio(bool fine)
{
    if (fine) {
        ctx_.Osnap.Modi = (ctx_.Osnap.Modi | osnap::Fine) & ~osnap::Vicino;
        AzioniOsnap.at(453)->setChecked(true);
        AzioniOsnap.at(458)->setChecked(false);
    } else {
        ctx_.Osnap.Modi = (ctx_.Osnap.Modi | osnap::Vicino) & ~osnap::Fine;
        AzioniOsnap.at(453)->setChecked(false);
        AzioniOsnap.at(458)->setChecked(true);
    }
}

void TFinPrincipale::TimerZOOMTUTTOTimer()
{
    // Stopping first makes the timer fire once, even if something below runs an event loop of its
    // own.
    TimerZOOMTUTTO->stop();
    FlagSfondo = ParametroCreaSfondo(parametri_);
    for (const QString &p : parametri_) {
        if (!FileAvvioAccettato(p) || !QFileInfo::exists(p))
            continue;
        if (FlagSfondo) {
            // The kind of background decides which menu items apply: the four for moving,
            // selecting, freezing and deleting need a DXF, calibration needs a picture.
            const bool dxf = FileDXF(p);
            for (const char *voce : {"Sposta sfondo", "Seleziona sfondo", "Congela/Scongela sfondo", "Elimina sfondo"})
                VociSfondo.at(QLatin1String(voce))->setEnabled(dxf);
            VociSfondo.at(QStringLiteral("Calibrazione sfondo"))->setEnabled(!dxf);
            // A background cancelled, or one that cannot be read, leaves nothing behind.
            if (dxf) {
                if (!Sfondo->AnteprimaSfondo(p))
                    AnnullaPianteCreate();
            } else if (Sfondo->InserisciImmagineRaster(true, p) >= 0) {
                // Once the picture is in, the plans are kept: with the list empty, a later
                // AnnullaPianteCreate finds nothing to remove. This has to precede the
                // calibration.
                pianteCreate_.clear();
                Sfondo->ComandoCalibraRaster();
            } else {
                AnnullaPianteCreate();
            }
            ApplicaOsnapAvvio(dxf);
            continue;
        }
        // A drawing opened outside a project has no plan table: the rest is skipped.
        if (!db::Database::folderHasTable(CartellaLavoro, QStringLiteral("TAVOLE"))) {
            ctx_.Messaggi.ScriviMessaggio(
                AssegnaTesto(QStringLiteral("Tabella TAVOLE non trovata nella cartella %1")).arg(QDir::toNativeSeparators(CartellaLavoro)));
            continue;
        }
        // Loaded before the zoom, which is told whether there are pictures; loading it afterwards
        // would leave it out of that decision.
        CaricaFiguraTavola(p);
        if (ZoomEstensioneTutto(ctx_, false, !Sfondo->Immagini().Lista.empty()))
            RigeneraDisegno(true);
        // A plan of the project opens on the tracing of the partitions; one already traced (its
        // rooms exported, say) opens as it was saved, with no command running.
        if (Elementi && !DisegnoConElementi(ctx_))
            Elementi->Tracciamento().ApriTracciamentoMuri(3);
        // The list and totals of the rooms ready for their window.
        if (Vani)
            Vani->FinestraVani().RilevaVani(false, true);
        ApplicaOsnapAvvio(true);
    }
}

void TFinPrincipale::AnnullaPianteCreate()
{
    // The plan the main program asked for over that background is not made: neither its empty
    // drawing nor its row of the plan table stays.
    bool righe = false;
    // The list is emptied before the loop begins, so a second call, even one made during it, does
    // not remove the same files again.
    for (const QString &pianta : std::exchange(pianteCreate_, {})) {
        QFile::remove(pianta);
        // The copy of the picture beside the plan goes with it.
        if (!FileDXF(pianta))
            continue;
        QString errore;
        // The call stands to the left of the ||, so the row is deleted for each plan even when
        // `righe` is already true. The other way round, the deletions would stop at the first
        // success.
        righe = EliminaRigaTavola(QFileInfo(pianta).absolutePath(), pianta, errore) || righe;
        if (NomeDisegno == pianta) {
            NomeDisegno.clear();
            ImpostaDidascalia();
        }
        ctx_.Messaggi.ScriviMessaggio(
            AssegnaTesto(QStringLiteral("Sfondo annullato: la tavola \"%1\" non è stata creata")).arg(QFileInfo(pianta).fileName()));
    }
    // With the flag cleared, closing the window does not ask to save a plan that has just been
    // removed.
    ctx_.DisegnoModificato = false;
    // The main programs read the project's plans again.
    if (righe)
        InviaMessaggioCAD();
}

// Brings back the picture recorded in the plan's row of the table, with its calibration. It
// returns quietly when there is no row, when the background was a DXF or none, when the extension
// is not a known picture type, or when the file is missing.
void TFinPrincipale::CaricaFiguraTavola(const QString &pianta)
{
    QString errore;
    const std::optional<RigaTavola> riga = LeggiRigaTavola(CartellaLavoro, pianta, errore);
    if (!riga)
        return;
    QString estensione = riga->Estensione.toUpper();
    if (estensione.isEmpty() || estensione == QLatin1String("DXF"))
        return;
    // A PDF background was turned into the JPEG of the same name; the extension comes from the
    // table and names a file of the work folder: only a picture's extension is taken.
    if (estensione == QLatin1String("PDF"))
        estensione = QStringLiteral("JPG");
    if (!EstensioneRasterNota(estensione))
        return;
    const QString nome = QFileInfo(pianta).fileName();
    // Cutting three characters leaves the dot in place: "PIANTA.DXF" becomes "PIANTA." and then
    // "PIANTA.JPG". The name must therefore end in a three-letter extension.
    const QString base = CartellaLavoro + QLatin1Char('/') + nome.left(nome.size() - 3);
    QString figura = base + estensione;
    // The table's extension was put in upper case, so on a case-sensitive file system "PIANTA.jpg"
    // needs this second try.
    if (!QFileInfo::exists(figura) && QFileInfo::exists(base + estensione.toLower()))
        figura = base + estensione.toLower();
    if (!QFileInfo::exists(figura))
        return;
    if (Sfondo->InserisciImmagineRaster(false, figura) >= 0)
        Sfondo->ApplicaCalibrazioneRaster(riga->MoltX, riga->MoltY);
}

void TFinPrincipale::RicevutiParametri(const QStringList &parametri)
{
    // Clears the minimised bit and keeps the others, so a maximised window comes back maximised.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    // A second start names the plan the main program wants edited: it replaces this drawing
    // after the usual question when this one has unsaved changes.
    const bool daAprire = std::any_of(parametri.begin(), parametri.end(), [](const QString &p) { return FileAvvioAccettato(p); });
    // A second start without a usable file just brings the window to the front; the open drawing
    // is left alone.
    if (!daAprire)
        return;
    if (ctx_.DisegnoModificato) {
        const Risposta r = DomandaSiNoAnnulla(AssegnaTesto(QStringLiteral("Il Disegno è stato modificato.\r\nSalvare le modifiche?")));
        // Cancelling, or a save that does not succeed, keeps the current drawing and drops the
        // request. Answering no goes on and gives up the changes.
        if (r == Risposta::Annulla || (r == Risposta::Si && !ComandoSalva()))
            return;
        ctx_.DisegnoModificato = false;
    }
    // Replaced before the call below, because both ElaboraParametriAvvio and the timer read the
    // parameters from this field.
    parametri_ = parametri;
    NuovoDisegno(0);
    ElaboraParametriAvvio();
}

void TFinPrincipale::CaricaMenuArchivi()
{
    QToolBar *legge10 = Barre.at(QStringLiteral("Legge 10"));
    struct Tipo {
        const char *tabella, *pulsante, *menu, *nome;
    };
    static constexpr Tipo kTipi[] = {
        {"STRUTTUREV", "Strutture Verticali", "dxBarPopupSTRUTTUREV", "btnProvaV"},
        {"STRUTTUREH", "Strutture Orizzontali", "dxBarPopupSTRUTTUREH", "btnProvaH"},
        {"INFISSI", "Componenti Finestrati", "dxBarPopupINFISSI", "btnProvaI"},
    };
    std::vector<QToolButton *> pulsanti;
    // Taken before anything is inserted: each button goes in front of this same action, so they
    // keep the order of `kTipi`. On an empty bar it is null and Qt appends instead.
    QAction *primaAzione = legge10->actions().value(0);  // the drop-downs come before the list button
    for (const Tipo &t : kTipi) {
        auto *b = new QToolButton(legge10);
        b->setText(AssegnaTesto(QString::fromUtf8(t.pulsante)));
        b->setToolTip(b->text());
        b->setPopupMode(QToolButton::InstantPopup);
        // Stays disabled until its table has given at least one item.
        b->setEnabled(false);
        legge10->insertWidget(primaAzione, b);
        pulsanti.push_back(b);
    }
    const QString radice = ctx_.Cartelle.SystemPath2015;
    if (radice.isEmpty()) {
        legge10->hide();
        return;
    }
    // One table stands for the whole archive: when the 2015 folder has STRUTTUREV it is used for
    // the three tables, otherwise the older folder is.
    const QString cartella = db::Database::folderHasTable(radice + QStringLiteral("/ARCHIVI2015"), QStringLiteral("STRUTTUREV"))
                                 ? radice + QStringLiteral("/ARCHIVI2015")
                                 : radice + QStringLiteral("/ARCHIVI");
    try {
        auto archivio = db::Database::openFolder(cartella);
        for (int k = 0; k < 3; ++k) {
            db::Table tabella(archivio, QLatin1String(kTipi[k].tabella));
            tabella.open();
            auto *menu = new QMenu(pulsanti[k]);
            menu->setObjectName(QLatin1String(kTipi[k].menu));
            int posizione = 0;
            for (tabella.first(); !tabella.eof(); tabella.next()) {
                if (tabella.field(QStringLiteral("TIPO")).asInteger() != 1)
                    continue;
                QAction *a = menu->addAction(tabella.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
                // The counter moves on for accepted rows alone, so the names run without gaps
                // (btnProvaV0, btnProvaV1) even where rows of another TIPO lie between them.
                a->setObjectName(QLatin1String(kTipi[k].nome) + QString::number(posizione++));
                a->setCheckable(true);
                a->setData(tabella.field(QStringLiteral("IDUNICO")).asString());
                QToolButton *pulsante = pulsanti[k];
                const QString hint = pulsante->text();
                const int tipo = k + 1;
                // Checking an item puts its name in the button's tooltip and its identifier in
                // "Tag", then starts the survey with type 1, 2 or 3. Unchecking restores the hint,
                // clears "Tag" and starts nothing.
                connect(a, &QAction::toggled, this, [this, a, pulsante, hint, tipo](bool giu) {
                    pulsante->setToolTip(giu ? a->text() : hint);
                    pulsante->setProperty("Tag", giu ? a->data() : QVariant());
                    if (giu && Rilievo)
                        Rilievo->AvviaRilievo(tipo, {a->text(), a->data().toLongLong()});
                });
            }
            if (posizione > 0) {
                pulsanti[k]->setMenu(menu);
                pulsanti[k]->setEnabled(true);
            }
        }
    } catch (const std::exception &e) {
        // Menus attached before the failure stay usable: if the second table cannot be read, the
        // first button works and the other two remain disabled.
        MostraErrore(QString::fromUtf8(e.what()));
    }
}

void TFinPrincipale::TimerTimer()
{
    ui::Hourglass attesa;
    Autosalva(ctx_, TagAutosalvataggio);
}

// Returns true when the window may close: nothing to save, the changes given up, or a save that
// went through.
bool TFinPrincipale::FormCloseQuery()
{
    if (!ctx_.DisegnoModificato)
        return true;
    const Risposta r = DomandaSiNoAnnulla(AssegnaTesto(QStringLiteral("Il Disegno è stato modificato.\r\nSalvare le modifiche?")));
    if (r == Risposta::Annulla)
        return false;
    if (r == Risposta::No)
        return true;
    // Cleared first because it carries the outcome of the save below; if it is still false
    // afterwards, the window stays open and the changes are not lost.
    SalvatoDaChiusura = false;
    ComandoSalva();
    return SalvatoDaChiusura;
}

void TFinPrincipale::closeEvent(QCloseEvent *e)
{
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    // Done after the user has agreed to close, so a cancelled close writes no bar positions, and
    // while the bars still exist to be measured.
    if (BarreUtente)
        BarreUtente->SalvaBarreStrumenti();
    FlagChiusura = true;
    ChiudiSessioneDisegno();
    e->accept();
}

void TFinPrincipale::ChiudiSessioneDisegno()
{
    ui::Hourglass attesa;
    // Stopped before the lists are emptied, so that no automatic save can run on a drawing already
    // cleared.
    Timer->stop();
    ctx_.ListaEntita.clear();
    ctx_.ListaBlocchi.clear();
    tabella_.clear();
    SalvaPreferenzeRegistro(ctx_.Cartelle, ctx_.Osnap.Modi);
}

}  // namespace cad
