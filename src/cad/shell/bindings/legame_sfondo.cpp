/*
 * Manages what lies under the plan: a background drawing kept in sfondo_ and raster pictures kept
 * in immagini_. The constructor hooks the pictures into the regeneration of the view, redirects
 * the existing menu items to this object and registers the clicks of the calibration state.
 * Background actions change sfondo_ and then refresh the window, while picture actions go through
 * a modal window and redraw afterwards. Calibration is split in time: ComandoCalibraRaster
 * prepares the state, and the registered routine then handles one click after another until
 * PassoMouseCalibrazione reports the end.
 */
#include "cad/shell/bindings/legame_sfondo.h"

#include "cad/base/messaggi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/draw/estensioni.h"
#include "cad/properties/ui/finestra_calibrazione.h"
#include "cad/properties/ui/finestra_immagine.h"
#include "cad/properties/ui/modale.h"
#include "cad/selection/selezione.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/dialogs/finestra_sfondo.h"
#include "cad/shell/window/instradamento_eventi.h"
#include "cad/shell/bindings/legame_blocchi.h"
#include "cad/shell/bindings/legame_modifica.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/commands/stato_comando.h"
#include "cad/shell/window/vista_disegno.h"
#include "cad/shell/commands/zoom_estensione.h"
#include "cad/base/modi_osnap.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace cad {

namespace {

// The items that abilitaVoci switches together; "Calibrazione sfondo" is left out because it takes
// the opposite value there.
const char *const kVociDisegno[] = {"Sposta sfondo", "Seleziona sfondo", "Congela/Scongela sfondo", "Elimina sfondo"};

}  // namespace

LegameSfondo::LegameSfondo(TFinPrincipale &finestra) : QObject(&finestra), finestra_(finestra), sfondo_(finestra.Contesto())
{
    // The callback reads immagini_ at every regeneration, so after a change to the list a call to
    // RigeneraDisegno is enough to show it.
    finestra.Disegno->Rigenerazione.Sotto = [this](Bersaglio &b) { DisegnaImmaginiRaster(b, immagini_); };
    const std::pair<const char *, std::function<void()>> voci[] = {
        {"Sposta sfondo", [this] { SpostaSfondo(); }},
        {"Seleziona sfondo", [this] { SelezionaSfondo(); }},
        {"Congela/Scongela sfondo", [this] { CongelaScongelaSfondo(); }},
        {"Elimina sfondo", [this] { EliminaSfondo(); }},
        {"Calibrazione sfondo", [this] { ComandoCalibraRaster(); }}};
    QMenu *menu = nullptr;
    for (const auto &[nome, azione] : voci) {
        const auto v = finestra.VociSfondo.find(QString::fromUtf8(nome));
        if (v == finestra.VociSfondo.end())
            continue;
        QAction *a = v->second;
        // Drops the handlers connected to triggered before, so that a click runs only the action
        // connected below.
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        a->setStatusTip(QString());
        connect(a, &QAction::triggered, this, azione);
        // The menu is found through the parent of an item; if no item is found or the parent is
        // not a menu, the cast gives null and the extra items are not added.
        menu = qobject_cast<QMenu *>(a->parent());
    }
    if (menu) {
        menu->addSeparator();
        connect(menu->addAction(AssegnaTesto(QStringLiteral("Crea sfondo"))), &QAction::triggered, this,
                [this] { AnteprimaSfondo(QString()); });
        connect(menu->addAction(AssegnaTesto(QStringLiteral("Inserisci Immagine"))), &QAction::triggered, this, [this] {
            // Without a file chooser the name is empty, which is treated like a cancelled choice:
            // nothing is inserted.
            const QString file = finestra_.ScegliFileApri
                                     ? finestra_.ScegliFileApri(AssegnaTesto(QStringLiteral("Inserisci Immagine")),
                                                                QStringLiteral("Tutti (*.bmp *.gif *.pcx *.tif *.tiff *.jpg *.jpeg *.png);;"
                                                                               "BMP (*.bmp);;GIF (*.gif);;PCX (*.pcx);;TIF (*.tif *.tiff)"),
                                                                QString())
                                     : QString();
            if (!file.isEmpty())
                InserisciImmagineRaster(true, file);
        });
        connect(menu->addAction(AssegnaTesto(QStringLiteral("Proprietà immagine"))), &QAction::triggered, this,
                [this] { MostraProprietaImmagine(); });
        connect(menu->addAction(AssegnaTesto(QStringLiteral("Calibrazione Raster"))), &QAction::triggered, this,
                [this] { ComandoCalibraRaster(); });
    }
    if (finestra.Eventi)
        finestra.Eventi->Tabella().Registra(
            {kCodiceCalibraRaster},
            {[this](Bersaglio *, int x, int y, int pulsante) {
                 ContestoDisegno &ctx = finestra_.Contesto();
                 double e = ctx.Vista.SchermoXAEst(x), n = ctx.Vista.SchermoYANord(y), q = ctx.Impostazioni.QuotaDefault;
                 // Object snap is applied only to button 0; with another button the converted
                 // screen position is used as it is.
                 if (pulsante == 0 && finestra_.Selezione)
                     finestra_.Selezione->CercaPuntoOsnap(ctx.Comando.Passo, e, n, q, e, n);
                 bool finito = false;
                 finestra_.Disegno->Disegna([&](Bersaglio &b) {
                     finito = PassoMouseCalibrazione(b, immagini_, e, n, pulsante == 1 ? 1 : 0, servizi());
                 });
                 finestra_.Comando->clear();
                 // The orientation follows only a calibration completed by a pick, not one ended
                 // with button 1.
                 if (finito && pulsante != 1 && finestra_.Blocchi)
                     finestra_.Blocchi->InserisciOrientamento();
                 return finito ? kCursoreCroce : 0;
             },
             {},
             {}});
}

// The window is also a child of the main window. The QPointer turns null if the parent has already
// destroyed it, and deleting null does nothing. Deleting it here also ends its callback, which
// captures this.
LegameSfondo::~LegameSfondo() { delete finestraSfondo_.data(); }

void LegameSfondo::abilitaVoci(bool disegno)
{
    for (const char *v : kVociDisegno)
        if (auto a = finestra_.VociSfondo.find(QLatin1String(v)); a != finestra_.VociSfondo.end())
            a->second->setEnabled(disegno);
    if (auto a = finestra_.VociSfondo.find(QStringLiteral("Calibrazione sfondo")); a != finestra_.VociSfondo.end())
        a->second->setEnabled(!disegno);
}

void LegameSfondo::zoomEstensione()
{
    ContestoDisegno &ctx = finestra_.Contesto();
    DeselezionaTutto(ctx, true);
    // The extent must be current before the zoom that follows uses it, and the redraw comes after
    // both.
    CalcolaEstensioneVisibili(ctx);
    ZoomEstensioneTutto(ctx, false, !immagini_.Lista.empty());
    finestra_.RigeneraDisegno(true);
    finestra_.AggiornaContatoreOggetti();
}

bool LegameSfondo::AnteprimaSfondo(const QString &file)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    DeselezionaTutto(ctx, false);
    // The name is taken in order from the argument, from the last background and from the file
    // chooser. If all three give nothing, the window opens with an empty preview.
    QString nome = file.isEmpty() ? sfondo_.FileSfondo : file;
    if (nome.isEmpty() && finestra_.ScegliFileApri)
        nome = finestra_.ScegliFileApri(AssegnaTesto(QStringLiteral("Seleziona DXF")), QStringLiteral("File DXF (*.DXF *.dxf)"),
                                        QString());
    // Created once and kept between openings, so the import callback is set only here.
    // EliminaSfondo deletes the window, and the next call then makes a new one.
    if (!finestraSfondo_) {
        finestraSfondo_ = new TFinSfondo(sfondo_, &finestra_);
        finestraSfondo_->DopoImportazione = [this] {
            ContestoDisegno &c = finestra_.Contesto();
            finestra_.AggiornaElenchi();
            CalcolaEstensioneVisibili(c);
            ZoomEstensioneTutto(c, false, !immagini_.Lista.empty());
            c.DisegnoModificato = true;
            finestra_.RigeneraDisegno(true);
            finestra_.AggiornaContatoreOggetti();
            abilitaVoci(true);
        };
    }
    TFinSfondo &w = *finestraSfondo_;
    // Paired with RipristinaListe below: the lists are registered before a file is loaded, and
    // restored when the window closes without OK.
    sfondo_.RegistraListe();
    if (nome.isEmpty())
        w.AnteprimaVuota();
    else
        w.CaricaFile(nome);
    const int esito = EseguiModale(w);
    // OK alone does not start the orientation: the background must also be in the Posato state.
    // The method still answers true for any OK.
    if (esito == kModaleOk && sfondo_.StatoSfondo == stato_sfondo::Posato && finestra_.Blocchi)
        finestra_.Blocchi->InserisciOrientamento();
    else if (esito != kModaleOk)
        sfondo_.RipristinaListe();
    finestra_.AggiornaElenchi();
    return esito == kModaleOk;
}

void LegameSfondo::EliminaSfondo()
{
    sfondo_.EliminaSfondo();
    if (finestraSfondo_) {
        finestraSfondo_->LbNomeDisegno->clear();
        // The QPointer becomes null by itself after this delete, which is what AnteprimaSfondo
        // tests.
        delete finestraSfondo_.data();
    }
    ContestoDisegno &ctx = finestra_.Contesto();
    finestra_.AggiornaElenchi();
    CalcolaEstensioneVisibili(ctx);
    ZoomEstensioneTutto(ctx, false, !immagini_.Lista.empty());
    ctx.DisegnoModificato = true;
    finestra_.RigeneraDisegno(true);
    finestra_.AggiornaContatoreOggetti();
}

void LegameSfondo::SelezionaSfondo()
{
    sfondo_.SelezionaSfondo();
    finestra_.RigeneraDisegno(true);
    finestra_.AggiornaContatoreOggetti();
}

void LegameSfondo::SpostaSfondo()
{
    SelezionaSfondo();
    // The moving state is written here and in the edit commands before 201 starts, so the command
    // finds it already set.
    sfondo_.StatoSfondo = stato_sfondo::InSpostamento;
    if (finestra_.Modifica)
        finestra_.Modifica->Comandi().StatoSfondo = stato_sfondo::InSpostamento;
    finestra_.EseguiComando(201);
}

void LegameSfondo::CongelaScongelaSfondo()
{
    sfondo_.CongelaScongelaSfondo();
    finestra_.RigeneraDisegno(true);
    finestra_.AggiornaContatoreOggetti();
}

int LegameSfondo::InserisciImmagineRaster(bool finestra, const QString &file)
{
    // The pictures as they were, for a window cancelled (their pictures are shared, not copied).
    const ImmaginiRaster prima = immagini_;
    QString errore;
    // A negative index means the picture was refused; the error text filled by the call is shown
    // and no window opens.
    const int indice = AggiungiImmagineRaster(immagini_, file, errore);
    if (indice < 0) {
        MostraErrore(errore);
        return -1;
    }
    immagini_.Scheda = indice;
    // A picture can be calibrated from now on.
    const auto voce = finestra_.VociSfondo.find(QStringLiteral("Calibrazione sfondo"));
    QAction *calibrazione = voce != finestra_.VociSfondo.end() ? voce->second : nullptr;
    // Remembered before the item is enabled, so that a cancellation can put the earlier state
    // back.
    const bool calibrabile = calibrazione && calibrazione->isEnabled();
    if (calibrazione)
        calibrazione->setEnabled(true);
    // Redrawn before the modal window opens, so the new picture is already visible behind it.
    finestra_.RigeneraDisegno(false);
    if (finestra && !MostraProprietaImmagine()) {
        // Cancelled: the picture is not taken, and the drawing has the pictures it had.
        immagini_ = prima;
        // Enabled again only if it was so before and pictures remain. An item that was enabled
        // while the list was empty ends up disabled after a cancelled first picture.
        if (calibrazione)
            calibrazione->setEnabled(calibrabile && !immagini_.Lista.empty());
        finestra_.RigeneraDisegno(false);
        return -1;
    }
    return indice;
}

bool LegameSfondo::MostraProprietaImmagine()
{
    TFPropImm w(immagini_, &finestra_);
    ContestoDisegno &ctx = finestra_.Contesto();
    w.CartellaLavoro = finestra_.CartellaLavoro;
    w.NomeDisegno = finestra_.NomeDisegno;
    w.FattoreAngoli = ctx.Impostazioni.Angoli.Fattore;
    w.DecimaliLunghezze = ctx.Impostazioni.DecimaliCoordinate;
    w.ZoomTuttoERigenera = [this] {
        ZoomEstensioneTutto(finestra_.Contesto(), true, !immagini_.Lista.empty());
        finestra_.RigeneraDisegno(true);
    };
    // With pictures present but no current tab, the first one is chosen: Scheda -1 with two
    // pictures becomes 0. With an empty list it stays negative.
    if (immagini_.Scheda < 0 && !immagini_.Lista.empty())
        immagini_.Scheda = 0;
    // Called after the folder, name, angle factor and decimals have been assigned, and before the
    // modal loop.
    w.FormShow();
    const bool ok = EseguiModale(w) == kModaleOk;
    finestra_.RigeneraDisegno(false);
    return ok;
}

// Built anew at each call, so the folder and drawing name are those of the moment. The callbacks
// capture this and read the window when they run.
ServiziCalibrazione LegameSfondo::servizi()
{
    ServiziCalibrazione s;
    s.CartellaLavoro = finestra_.CartellaLavoro;
    s.NomeDisegno = finestra_.NomeDisegno;
    s.ZoomEstensione = [this] { zoomEstensione(); };
    s.ChiediDistanza = [this](double misurata) -> std::optional<QString> {
        TFinCalibraRaster w(true, misurata, finestra_.Contesto().Impostazioni.DecimaliCoordinate, &finestra_);
        // A cancelled window gives nullopt, which differs from an empty text confirmed with OK.
        // The text is returned trimmed, not converted to a number.
        if (EseguiModale(w) != kModaleOk)
            return std::nullopt;
        return w.Distanza->text().trimmed();
    };
    return s;
}

void LegameSfondo::ComandoCalibraRaster()
{
    ContestoDisegno &ctx = finestra_.Contesto();
    int modi = 0;
    bool impostaOsnap = false;
    {
        TFinCalibraRaster w(false, 0, ctx.Impostazioni.DecimaliCoordinate, &finestra_);
        if (EseguiModale(w) != kModaleOk)
            return;
        // The choices are copied out because the window is destroyed at the end of this block,
        // before other commands run.
        modi = w.ModiScelti;
        impostaOsnap = w.ApriImpostaOsnap;
    }
    // Zero means no snap mode was chosen and keeps the modes already active.
    if (modi != 0)
        ctx.Osnap.Modi = std::uint16_t(modi);
    if (impostaOsnap)
        finestra_.EseguiComando(450);
    // The running command is cancelled before the calibration state is set below; in the opposite
    // order the cancellation would meet the new state.
    finestra_.Disegno->Passo([&](Bersaglio &b) {
        AnnullaComandoCorrente(ctx, &b);
        return 0;
    });
    DeselezionaTutto(ctx, false);
    finestra_.ImpostaCursoreSe(ctx.Osnap.Modi != 0 ? CursoreSnap(ctx) : kCursoreCroce);
    ctx.Messaggi.ScriviMessaggio(RichiestaPuntoCalibrazione(ctx, 1));
    finestra_.Comando->clear();
    finestra_.Comando->setFocus();
    // From here clicks reach the routine registered in the constructor. Passo starts at 0 while
    // the prompt already asks for point 1.
    ctx.Comando.Codice = kCodiceCalibraRaster;
    ctx.Comando.Passo = 0;
}

void LegameSfondo::ApplicaCalibrazioneRaster(double fattoreEst, double fattoreNord)
{
    // Applies the factors at once, without the command state or any pick; the four values before
    // them are passed as 0.
    CalibraRaster(finestra_.Contesto(), immagini_, 0, 0, 0, 0, fattoreEst, fattoreNord, servizi());
}

void LegameSfondo::NuovoDisegno()
{
    // Only the data is emptied: no redraw is started here.
    immagini_.Svuota();
    sfondo_.LstEntitaAntep.clear();
}

}  // namespace cad
