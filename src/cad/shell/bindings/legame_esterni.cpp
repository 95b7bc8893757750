/*
 * Connects the window's menus to DWG conversion, the link with other CAD programs, sending the
 * drawing, and the information and character set windows. The constructor finds the menus by
 * caption, adds its items, and gives the converter its option dialog and its stop check. That
 * check creates the wait dialog when first polled, and the callers of a conversion close it
 * afterwards whatever the result. The settings file CAD.INI is shared by most of these functions,
 * which get its path from cadIni.
 */
#include "cad/base/cartella_utente.h"
#include "cad/shell/bindings/legame_esterni.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/commands/invio_disegno.h"
#include "cad/shell/dialogs/finestra_aggancio.h"
#include "cad/shell/dialogs/finestra_converti_dwg.h"
#include "cad/shell/dialogs/finestra_informazioni.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/dialogs/finestra_set_caratteri.h"
#include "cad/shell/dialogs/finestra_testo.h"
#include "cad/shell/window/informazioni_sistema.h"
#include "cad/shell/bindings/legame_comandi.h"
#include "cad/shell/commands/stato_comando.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QShortcut>

namespace cad {

namespace {

// The caption must match exactly, mnemonic sign included: "&File" is found, "File" is not. Entries
// without a submenu are skipped, and no match gives null.
QMenu *menuDi(const QList<QAction *> &azioni, const QString &titolo)
{
    for (QAction *a : azioni)
        if (a->menu() && a->text() == titolo)
            return a->menu();
    return nullptr;
}

// Accepts a null menu and then returns null, so the result of menuDi can be passed in directly.
QAction *azioneDi(QMenu *menu, const QString &testo)
{
    if (menu)
        for (QAction *a : menu->actions())
            if (a->text() == testo)
                return a;
    return nullptr;
}

}  // namespace

LegameEsterni::LegameEsterni(TFinPrincipale &finestra)
    : QObject(&finestra), finestra_(finestra),
      dwg_(std::make_unique<ConversioneDwg>(finestra.Contesto().Cartelle, finestra.Contesto().Messaggi)),
      aggancio_(std::make_unique<AggancioCAD>(finestra.Contesto(), finestra.NomeDisegno))
{
    dwg_->PercorsoIni = cadIni();
    dwg_->TitoloProgramma = TFinPrincipale::TitoloProgramma();
    // FinestraDwg, when set, answers in place of the modal dialog; true means the options in o
    // were confirmed.
    dwg_->Finestra = [this](OpzioniDwg &o, UsoConversione uso) {
        if (FinestraDwg)
            return FinestraDwg(o, uso);
        TFinConvertiDwg f(o, uso, &finestra_);
        return f.exec() == QDialog::Accepted;
    };
    // The converter's progress with a way to stop it: the button, or F10 as the design has it.
    dwg_->Interruzione = [this](const QString &domanda) {
        // With no application or on the offscreen platform nobody could press a button, so the
        // conversion is never interrupted and no dialog is made.
        if (!QApplication::instance() || QApplication::platformName() == QLatin1String("offscreen"))
            return false;
        if (!attesa_) {
            // Minimum and maximum both 0 give a busy indicator, since no progress value is ever
            // set.
            auto *d = new QProgressDialog(AssegnaTesto(QStringLiteral("Conversione in corso...")),
                                          AssegnaTesto(QStringLiteral("Interrompi")), 0, 0, &finestra_);
            d->setWindowModality(Qt::WindowModal);
            d->setMinimumDuration(0);
            auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), d);
            connect(f10, &QShortcut::activated, d, &QProgressDialog::cancel);
            // Closing the dialog in chiudiAttesa also destroys it, so no separate delete is
            // needed.
            d->setAttribute(Qt::WA_DeleteOnClose);
            attesa_ = d;
            d->show();
        }
        // Lets a click on the button or an F10 be delivered before the cancel flag is read below.
        QApplication::processEvents();
        if (!attesa_->wasCanceled())
            return false;
        const bool ferma = ConfermaOkAnnulla(domanda);
        if (ferma) {
            chiudiAttesa();
        } else {
            // Cancelling has hidden the dialog and set its flag. The reset clears the flag,
            // otherwise the next poll would ask the question again, and show brings the dialog
            // back.
            attesa_->reset();
            attesa_->show();
        }
        return ferma;
    };
    aggancio_->PercorsoIni = cadIni();
    aggancio_->AnnullaComando = [this] { AnnullaComandoCorrente(finestra_.Contesto()); };

    // The hook is set only if the file commands' binding already exists, so that one has to be
    // built first. It lets the file commands turn a DWG into a DXF, and closes the wait dialog on
    // failure too.
    if (finestra.Comandi)
        finestra.Comandi->File().ConvertiDwgInDxf = [this](const QString &dwg, QString &dxf) {
            const bool ok = dwg_->ConvertiDwgInDxf(dwg, dxf);
            chiudiAttesa();
            return ok;
        };

    const QList<QAction *> barra = finestra.menuBar()->actions();
    QMenu *file = menuDi(barra, AssegnaTesto(QStringLiteral("&File")));
    if (file) {
        const QList<QAction *> voci = file->actions();
        QAction *dxf = azioneDi(file, AssegnaTesto(QStringLiteral("Esporta come DXF...")));
        // If the DXF export sits at index 4, this gives 5, the entry it is followed by, and the
        // DWG item goes before that entry. When the export is missing (-1) or last, the null
        // passed below appends the item at the end.
        const int dopoDxf = dxf ? int(voci.indexOf(dxf)) + 1 : -1;
        EsportaDwg = new QAction(AssegnaTesto(QStringLiteral("Esporta come DWG...")), this);
        file->insertAction(dopoDxf > 0 && dopoDxf < voci.size() ? voci[dopoDxf] : nullptr, EsportaDwg);
        QAction *esci = azioneDi(file, AssegnaTesto(QStringLiteral("&Esci")));
        FileCollega = new QAction(AssegnaTesto(QStringLiteral("Col&lega...")), this);
        FileAggancioUltimoCAD = new QAction(AssegnaTesto(QStringLiteral("Collega a")), this);
        Inviadisegno1 = new QAction(AssegnaTesto(QStringLiteral("Invia disegno...")), this);
        QAction *separatore = new QAction(this);
        separatore->setSeparator(true);
        // Inserting one after the other before the exit item keeps the listed order, with the
        // separator next to the exit. Without an exit item they are appended.
        for (QAction *a : {FileCollega, FileAggancioUltimoCAD, Inviadisegno1, separatore})
            file->insertAction(esci, a);
    }
    if (QMenu *vista = menuDi(barra, AssegnaTesto(QStringLiteral("&Visualizza")))) {
        vista->addSeparator();
        VistaFinestraTesto = vista->addAction(AssegnaTesto(QStringLiteral("Finestra Di &Testo...")));
    }
    QMenu *operazioni = menuDi(barra, AssegnaTesto(QStringLiteral("Operazioni")));
    // The submenu is searched only when its parent was found; otherwise the system item is not
    // created.
    if (QMenu *utility = operazioni ? menuDi(operazioni->actions(), AssegnaTesto(QStringLiteral("&Utility"))) : nullptr)
        UtilityCheckupSistema = utility->addAction(AssegnaTesto(QStringLiteral("Info sul &sistema...")));
    if (finestra.MenuImposta)
        OpzioniSetDiCaratteri = finestra.MenuImposta->addAction(AssegnaTesto(QStringLiteral("Set Di &Caratteri...")));
    Informazioni = azioneDi(menuDi(barra, AssegnaTesto(QStringLiteral("&?"))), AssegnaTesto(QStringLiteral("&Informazioni sul programma...")));
    if (Informazioni)
        Informazioni->setEnabled(true);

    // Ignores a null action, which is how an item whose menu was not found is passed over. It
    // takes only methods returning void, so the three that return bool are connected separately
    // above its calls.
    const auto collega = [this](QAction *a, void (LegameEsterni::*f)()) {
        if (a)
            connect(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
    };
    if (EsportaDwg)
        connect(EsportaDwg, &QAction::triggered, this, [this] { EsportaDisegnoDwg(); });
    if (FileAggancioUltimoCAD)
        connect(FileAggancioUltimoCAD, &QAction::triggered, this, [this] { CollegaUltimoCAD(); });
    if (Inviadisegno1)
        connect(Inviadisegno1, &QAction::triggered, this, [this] { InviaDisegno(); });
    collega(FileCollega, &LegameEsterni::ApriCollegamentoCAD);
    collega(Informazioni, &LegameEsterni::MostraInformazioni);
    collega(VistaFinestraTesto, &LegameEsterni::VistaFinestraDiTesto);
    collega(UtilityCheckupSistema, &LegameEsterni::CheckupSistema);
    collega(OpzioniSetDiCaratteri, &LegameEsterni::SetDiCaratteri);
    // Comes last because it replaces the provisional caption of the link item, which must have
    // been created by then.
    AggiornaVoceUltimoCAD();
}

LegameEsterni::~LegameEsterni() = default;

void LegameEsterni::chiudiAttesa()
{
    if (attesa_)
        attesa_->close();
}

QString LegameEsterni::cadIni() const { return FileUtente(finestra_.Contesto().Cartelle, QStringLiteral("CAD.INI")); }

bool LegameEsterni::EsportaDisegnoDwg()
{
    const QString file = finestra_.ScegliFileSalva
                             ? finestra_.ScegliFileSalva(AssegnaTesto(QStringLiteral("Esporta")),
                                                         AssegnaTesto(QStringLiteral("File Dwg (*.dwg)")), QString())
                             : QString();
    // An empty path means the choice was cancelled or no file chooser is set; nothing is saved or
    // converted in that case.
    if (file.isEmpty())
        return false;
    // The converter reads the drawing's file: an unnamed drawing gets one first.
    if (finestra_.NomeDisegno.trimmed().isEmpty() && !finestra_.ComandoSalva())
        return false;
    // The name is tested again after the save, because a save reported as done does not by itself
    // prove that the drawing now has one.
    if (finestra_.NomeDisegno.trimmed().isEmpty())
        return false;
    const bool ok = dwg_->EsportaDisegnoDwg(file, finestra_.NomeDisegno);
    chiudiAttesa();
    return ok;
}

void LegameEsterni::AggiornaVoceUltimoCAD()
{
    // Also called by the link dialog's callback, so the caption is read again from the settings
    // file when that dialog reports a change.
    if (FileAggancioUltimoCAD)
        FileAggancioUltimoCAD->setText(VoceUltimoCAD(IniFile(cadIni()), DidascalieApplicazioni()));
}

void LegameEsterni::ApriCollegamentoCAD()
{
    // The cad:: prefix is needed: inside the class the bare name would find this method and not
    // the free function. InviaDisegno does the same.
    cad::ApriCollegamentoCAD(*aggancio_, cadIni(), finestra_.Contesto().Cartelle.BinPath, [this] { AggiornaVoceUltimoCAD(); },
                             &finestra_);
}

bool LegameEsterni::CollegaUltimoCAD() { return aggancio_->CollegaUltimoCAD(); }

bool LegameEsterni::InviaDisegno()
{
    // The settings file is read at the moment of sending, so the support address is the one it
    // holds now.
    const DatiProduttore dati = LeggiDatiProduttore(IniFile(cadIni()));
    return cad::InviaDisegno(finestra_.NomeDisegno, TFinPrincipale::TitoloProgramma(), dati.EmailAssistenza);
}

void LegameEsterni::MostraInformazioni() { ApriInformazioni(LeggiDatiProduttore(IniFile(cadIni())), &finestra_); }

void LegameEsterni::VistaFinestraDiTesto()
{
    ApriFinestraDiTesto(AssegnaTesto(QStringLiteral("Finestra di testo")), finestra_.Contesto().Messaggi.righe(), false, true,
                        finestra_.Contesto().Cartelle.OutTxtPath);
}

void LegameEsterni::CheckupSistema()
{
    ScriviInformazioniSistema(finestra_.Contesto().FontiWindows.FontiWindows, cadIni(), finestra_.Contesto().Cartelle.OutTxtPath);
}

void LegameEsterni::SetDiCaratteri()
{
    // The dialog lives on the stack and is gone when this method returns, so a function set in
    // MostraSetCaratteri must finish with it before returning and must not keep the reference.
    TFinSetCaratteri f(finestra_.Contesto(), &finestra_);
    if (MostraSetCaratteri)
        MostraSetCaratteri(f);
    else
        f.exec();
}

}  // namespace cad
