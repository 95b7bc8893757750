// The editing commands of the project window: the actions 1 to 9 (cut, copy, paste,
// duplicate, append, insert, delete, move up, move down) act on the page shown and the
// control with the focus; the project tree's menu; the new items.

#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/project_window/pratica_form.h"

#include "calc/routines/envelope/calcola_elementi_disperdenti.h"
#include "common/messages.h"
#include "common/record_order.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/page_stack.h"
#include "platform/ui/popup_menu.h"
#include "project/items/generatori_zone.h"
#include "project/items/nuove_voci.h"
#include "project/items/ordine_generatori.h"
#include "shell/commands/comandi_voci.h"
#include "shell/dialogs/nuova_voce_form.h"
#include "archives/generators/ui/nuovo_generatore_form.h"
#include "shell/dialogs/nuovo_vano_form.h"
#include "shell/dialogs/composti_pratica.h"
#include "shell/dialogs/ponti_termici_pratica.h"
#include "shell/project_window/soggetti.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Page numbers of the main page control.
enum Pagina {
    // The values are compared with PageControlDATI->currentIndex(), so they must follow the order
    // of the tabs: a page inserted before one of these shifts its number, and the commands below
    // would then act on the wrong page.
    kSoggetti = 3, kEdificio = 4, kZona = 5, kVano = 6, kZonaNonServita = 8, kTrasmittanze = 9,
    kImpianto = 13, kGeneratore = 14,
};

void NonDisponibile()
{
    MostraMessaggio(QStringLiteral("Funzione non ancora disponibile in questa versione del programma"));
}

// TIPO of the tree's current row, or -1 when the table is closed or empty. Zero is a real row
// type, so callers that need a row of their own kind test for more than 0, while -1 fails each
// comparison they make.
int TipoVoce(db::Table &albero)
{
    return albero.active() && !albero.isEmpty() ? int(albero.field(QStringLiteral("TIPO")).asInteger()) : -1;
}

} // namespace

// Binds the editing actions to their methods and builds the menu of the project tree. The menu is
// only built here; which items are enabled or shown is decided by PopupMenuSTRUTTURAEDIFICIOPopup
// each time it opens.
void TPraticaForm::CreaComandiModifica()
{
    const auto lega = [this](const char *nome, std::function<void()> comando) {
        QAction *a = Azione(QLatin1String(nome));
        // Drops whatever was already connected to the action's triggered signal, so that one click
        // runs the command bound here and nothing else.
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, this, std::move(comando));
    };
    lega("ActionTaglia", [this] { ActionTagliaExecute(1); });
    lega("ActionCopia", [this] { ActionTagliaExecute(2); });
    lega("ActionIncolla", [this] { ActionTagliaExecute(3); });
    // Append and insert share one method and differ only in the flag. They run inside
    // EseguiComandoVoce because they write items; the clipboard commands and the moves are called
    // directly.
    lega("ActionAppendi", [this] { EseguiComandoVoce(*this, QStringLiteral("Appendi"), [this] { ActionAppendiExecute(true); }); });
    lega("ActionInserisci",
         [this] { EseguiComandoVoce(*this, QStringLiteral("Inserisci"), [this] { ActionAppendiExecute(false); }); });
    lega("ActionSpostaSu", [this] { ActionSpostaExecute(true); });
    lega("ActionSpostaGiu", [this] { ActionSpostaExecute(false); });

    auto *m = PopupMenuSTRUTTURAEDIFICIO = new ui::PopupMenu(this);
    m->setObjectName(QStringLiteral("PopupMenuSTRUTTURAEDIFICIO"));
    const auto voce = [m](const char *nome, const QString &testo, std::function<void()> comando) {
        QAction *a = m->addItem(testo, std::move(comando));
        // The popup handler finds items by this object name, so a name changed here must be
        // changed there too.
        a->setObjectName(QLatin1String(nome));
        return a;
    };
    // A new item is written whole or not at all, as every command of the items.
    const auto nuova = [this](const QString &testo, std::function<void()> comando) {
        return [this, testo, comando = std::move(comando)] { EseguiComandoVoce(*this, testo, comando); };
    };
    voce("ItemNUOVAZONA", QStringLiteral("Nuova Zona"), nuova(QStringLiteral("Nuova Zona"), [this] { ItemNUOVAZONAClick(); }));
    voce("ItemNUOVAZONANONSERVITA", QStringLiteral("Nuova Zona NON Servita"),
         nuova(QStringLiteral("Nuova Zona NON Servita"), [this] { InserisciNuovaVoce(9); }));
    voce("ItemNUOVOVANO", QStringLiteral("Nuovo Vano"), nuova(QStringLiteral("Nuovo Vano"), [this] { ItemNUOVOVANOClick(); }));
    ui::PopupMenu *elementi = m->addSubMenu(QStringLiteral("Nuovo Elemento"));
    // The name goes on the submenu's own action: the four entries inside have none and are enabled
    // or disabled together through it.
    elementi->menuAction()->setObjectName(QStringLiteral("ItemNUOVOELEMENTO"));
    // The numbers are the commands understood by InserisciNuovaVoce, not values of the TIPO field.
    // The two sets differ: command 10 defines a wall and 11 a new generator, whereas a tree row
    // with TIPO 10 is a plant.
    for (const auto &[testo, tipo] : {std::pair{"Struttura verticale", 3}, std::pair{"Struttura orizzontale", 4},
                                      std::pair{"Infisso", 5}, std::pair{"Ponte termico", 6}}) {
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        const int t = tipo;
        elementi->addItem(QLatin1String(testo), nuova(QLatin1String(testo), [this, t] { InserisciNuovaVoce(t); }));
    }
    voce("ItemDEFINISCIPARETE", QStringLiteral("Definisci nuova parete ..."),
         nuova(QStringLiteral("Definisci nuova parete"), [this] { InserisciNuovaVoce(10); }));
    ui::PopupMenu *generatori = m->addSubMenu(QStringLiteral("Nuovo Generatore"));
    generatori->menuAction()->setObjectName(QStringLiteral("ItemNUOVOGENERATORE"));
    generatori->addItem(QStringLiteral("Da archivio ..."),
                        nuova(QStringLiteral("Nuovo generatore da archivio"), [this] { ItemNUOVOGENERATOREARCHIVIOClick(); }))
        ->setObjectName(QStringLiteral("ItemNUOVOGENERATOREARCHIVIO"));
    generatori->addItem(QStringLiteral("Personalizzato ..."),
                        nuova(QStringLiteral("Nuovo generatore personalizzato"), [this] { ItemNUOVOGENERATOREClick(true); }));
    voce("ItemNUOVOSOLARETERMICO", QStringLiteral("Nuovo Solare Termico"),
         nuova(QStringLiteral("Nuovo Solare Termico"), [this] { ItemNUOVOSOLAREClick(); }));
    voce("ItemNUOVOFOTOVOLTAICO", QStringLiteral("Nuovo Fotovoltaico"),
         nuova(QStringLiteral("Nuovo Fotovoltaico"), [this] { ItemNUOVOFOTOVOLTAICOClick(); }));
    voce("ItemASSOCIAGENERATORE", QStringLiteral("Associa il generatore ad una o più zone..."),
         [this] { Azione(QStringLiteral("ActionAssociaGeneratoreAlleZone"))->trigger(); });
    m->addSeparator();
    voce("RinominaProgetto1", QStringLiteral("Rinomina"), [this] { RinominaProgetto1Click(); });
    voce("ItemDUPLICA", QStringLiteral("Duplica"), [this] { Trafficator(4); });
    voce("ItemELIMINA", QStringLiteral("Elimina"), [this] { Trafficator(7); });
    voce("ItemSTAMPASCHEDA", QStringLiteral("Stampa scheda"), [this] { Trafficator(11); });
    voce("ItemSINGOLAZONA", QStringLiteral("Certificazione per singola zona "), NonDisponibile);
    voce("ItemQUADROSICEE", QStringLiteral("Stampa quadro riassuntivo SICEE (Regione Piemonte) "), NonDisponibile);
    m->attachTo(cxDBTreeListSTRUCT);
    connect(m, &QMenu::aboutToShow, this, &TPraticaForm::PopupMenuSTRUTTURAEDIFICIOPopup);
}

// Sets the menu according to the current row of the tree. With no row TipoVoce gives -1, and every
// item handled here ends up disabled or hidden. On a zone (1), for example, a new zone or room can
// be added but not an element, which needs a type from 2 to 8.
void TPraticaForm::PopupMenuSTRUTTURAEDIFICIOPopup()
{
    const int tipo = TipoVoce(pratica.DBISAMTableEDIFICIO);
    const auto abilita = [this](const char *nome, bool si) { PopupMenuSTRUTTURAEDIFICIO->setItemEnabled(nome, si); };
    const auto mostra = [this](const char *nome, bool si) { PopupMenuSTRUTTURAEDIFICIO->setItemVisible(nome, si); };
    abilita("ItemELIMINA", tipo > 0);
    abilita("RinominaProgetto1", tipo > 0);
    // A row of type 10 can be renamed and deleted but not duplicated.
    abilita("ItemDUPLICA", tipo > 0 && tipo != 10);
    abilita("ItemSTAMPASCHEDA", tipo > 0 && tipo != 9 && tipo != 10);
    db::Table &dati = pratica.DBISAMTableDATI;
    // Stays an invalid date when there is no data row; the test below is then false and the rule
    // for later projects applies.
    const QDate data = dati.active() && !dati.isEmpty() ? dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate() : QDate();
    // The first of October itself is excluded: 30 September 2015 counts as before, 1 October 2015
    // does not.
    const bool prima2015 = data.isValid() && data < QDate(2015, 10, 1);
    const bool piemonte = dati.active() && !dati.isEmpty()
                          && dati.field(QStringLiteral("REGIONE")).asString().toUpper() == QLatin1String("PIEMONTE");
    // Before that date the item is shown for types 1 to 8 and only in Piemonte; from then on it is
    // shown for type 1 in any region. A room (2) in Piemonte dated May 2015 shows it, the same
    // room dated 2016 does not.
    mostra("ItemSINGOLAZONA", prima2015 ? (tipo >= 1 && tipo <= 8 && piemonte) : tipo == 1);
    mostra("ItemQUADROSICEE", false);
    const bool elemento = tipo >= 2 && tipo <= 8;
    abilita("ItemNUOVOELEMENTO", elemento);
    abilita("ItemDEFINISCIPARETE", elemento);
    abilita("ItemNUOVOVANO", tipo == 1 || tipo == 2);
    abilita("ItemNUOVAZONA", tipo == 0 || tipo == 1 || tipo == 9);
    abilita("ItemNUOVAZONANONSERVITA", tipo == 0 || tipo == 1 || tipo == 9);
    abilita("ItemASSOCIAGENERATORE", tipo == 11);
    for (const char *nome : {"ItemNUOVOGENERATORE", "ItemNUOVOSOLARETERMICO", "ItemNUOVOFOTOVOLTAICO"})
        abilita(nome, tipo == 10 || tipo == 11);
}

// Works on the text control that has the focus: 1 cuts, 2 copies, any other number pastes. With
// the focus elsewhere, or nowhere, it does nothing. The three branches are needed because these Qt
// classes share no base class that offers cut, copy and paste.
void TPraticaForm::ActionTagliaExecute(int azione)
{
    QWidget *fuoco = QApplication::focusWidget();
    if (auto *e = qobject_cast<QLineEdit *>(fuoco)) {
        azione == 1 ? e->cut() : azione == 2 ? e->copy() : e->paste();
        return;
    }
    if (auto *e = qobject_cast<QTextEdit *>(fuoco)) {
        azione == 1 ? e->cut() : azione == 2 ? e->copy() : e->paste();
        return;
    }
    if (auto *e = qobject_cast<QPlainTextEdit *>(fuoco)) {
        azione == 1 ? e->cut() : azione == 2 ? e->copy() : e->paste();
        return;
    }
}

// Adds an item suited to the page shown. The flag matters only for the subjects: on the other
// pages append and insert do the same thing.
void TPraticaForm::ActionAppendiExecute(bool appendi)
{
    // Tested by widget and before the page numbers. It returns even when the consumption list is
    // not shown, so the message of the default case does not appear here.
    if (PageControlDATI->currentWidget() == TabSheetDIAGNOSI) {
        if (fDiagnosiForm && fDiagnosiForm->MostraConsumi())
            fDiagnosiForm->MenuItemAppendiConsumoClick();
        return;
    }
    switch (PageControlDATI->currentIndex()) {
    case kSoggetti:
        NuovoSoggetto(pratica, appendi);
        AbilitaDettaglioSoggetti();
        break;
    case kEdificio:
    case kZona:
    case kVano:
    // Zero lets the user choose the kind of item in a dialog.
    case kTrasmittanze: InserisciNuovaVoce(0); break;
    case kImpianto:
    case kGeneratore: InserisciNuovaVoce(11); break;
    default:
        MostraMessaggio(QStringLiteral("In questa pagina non ci sono voci da aggiungere: scegliere nella struttura del "
                                       "progetto l'edificio, una zona, un vano o un impianto, oppure la pagina dei soggetti."));
        break;
    }
}

// Moves the current row one way or the other, choosing the list by page and focus. The order of
// the tests matters on the plant page: with the focus in the tree the tree row moves, otherwise
// the generator does. On the room page the focus must be in the tree or in the element grid, or
// only the message appears.
void TPraticaForm::ActionSpostaExecute(bool su)
{
    const int pagina = PageControlDATI->currentIndex();
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    if (pagina == kSoggetti) {
        SpostaRecordPerOrdine(pratica.DBISAMTableSOGGETTI, su, false);
    } else if ((pagina == kZona || pagina == kVano || pagina == kImpianto) && cxDBTreeListSTRUCT->hasFocus()) {
        const int tipo = TipoVoce(albero);
        SpostaRecordPerOrdine(albero, su, tipo == 0 || tipo == 10);
        if (tipo == 10)
            DBISAMTableEDIFICIOAfterScroll();  // the plant title shows its new priority
    } else if (pagina == kZonaNonServita) {
        SpostaRecordPerOrdine(albero, su, false);
    } else if (pagina == kVano && cxGridELEMENTI->hasFocus()) {
        SpostaRigheSelezionate(*cxGridELEMENTI, su);
    } else if (pagina == kImpianto) {
        SpostaGeneratore(pratica.DBISAMTableGENERATORE, su);
    } else {
        MostraMessaggio(QStringLiteral("Selezionare la voce da spostare nella struttura del progetto, nell'elenco degli "
                                       "elementi del vano o in quello dei soggetti."));
    }
}

// Common path for new items: writes the item, brings the tree and the page to it, then
// recalculates. The two flags serve only the thermal bridge, type 6.
void TPraticaForm::InserisciNuovaVoce(int tipo, bool pontiDaTabella, bool archivioPersonale)
{
    // Comes first, before the current row is read and before dialogs and appends work on the same
    // tables.
    PostaTabelleAperte(pratica.Proprietario, false);
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    const int corrente = TipoVoce(albero);
    // Context for the choice dialog: a zone (1) gives 2, a room (2) gives 3, any other row gives
    // 1.
    const int contesto = corrente == 1 ? 2 : corrente == 2 ? 3 : 1;
    QString descrizione;
    // The choice then goes through the same switch as a direct call; a result with no case ends at
    // default, with no refresh and no recalculation.
    if (tipo == 0)
        tipo = MostraNuovaVoce(contesto, descrizione);
    switch (tipo) {
    case 1:
    case 9: AppendiZonaProgetto(pratica, descrizione.isEmpty() ? QStringLiteral("Nuova zona") : descrizione, tipo == 9); break;
    case 2: {
        // A room belongs to a zone: on a zone row its own key is used, on a room row the key of
        // its parent, so the new room becomes a sibling. On other rows it stays -1 and no room is
        // created.
        qint64 zona = -1;
        if (corrente == 1)
            zona = albero.field(QStringLiteral("IDUNICO")).asInteger();
        else if (corrente == 2)
            zona = albero.field(QStringLiteral("PADRE")).asInteger();
        if (zona < 0)
            break;
        qint64 vano = 0;
        const int pareti = MostraNuovoVano(this, zona, vano);
        if (pareti < 0)
            return;  // cancelled: nothing was written
        // The order counts: the refresh makes the new row visible, locate puts the cursor on it,
        // the tree follows, and only then are the element tables reread and the walls defined for
        // that room.
        albero.refresh();
        albero.locate(QStringLiteral("IDUNICO"), vano);
        cxDBTreeListSTRUCT->focusKey(vano);
        pratica.DBISAMTableELEMENTI.refresh();
        pratica.DBISAMTableSTRUTTUREH.refresh();
        SelezionaSoloRigaCorrente(cxGridELEMENTI);
        DefinisciPareteVanoNuovo(*this, pareti);
        break;
    }
    case 3:
    case 4: AppendiStruttureDaArchivio(tipo); break;
    case 5:
        // Only when something was added does the cursor go to the last element.
        if (AppendiInfissiDaArchivio())
            pratica.DBISAMTableELEMENTI.last();
        break;
    case 6:
        if (!NuovoPonteTermico(*this, pontiDaTabella, archivioPersonale))
            return;
        break;
    case 10: Azione(QStringLiteral("ActionDefinisciParete"))->trigger(); break;
    case 11: ItemNUOVOGENERATOREClick(false); break;
    case 12: Azione(QStringLiteral("ActionDefinisciSolaio"))->trigger(); break;
    default: return;
    }
    // The tree is aligned with the table's cursor before the page is updated for the new row.
    cxDBTreeListSTRUCT->followCursor();
    DBISAMTableEDIFICIOAfterScroll();
    // The new element is the grid's selected row: the grid takes the focus, so that the next
    // command of the toolbar ("Duplica", "Elimina") acts on it and not on the room of the tree.
    if ((tipo >= 3 && tipo <= 6) || tipo == 10 || tipo == 12)
        if (PageControlDATI->currentWidget() == TabSheetVANO)
            cxGridELEMENTI->setFocus();
    // A failed recalculation is reported here and goes no further: an exception leaving this
    // method would reach EseguiComandoVoce and count as a failure of the insertion itself, though
    // the item has already been added.
    try {
        RicalcoloSeTempoReale(*this);
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
}

// The text passed to the dialog is both the proposed name and the answer. On cancel nothing is
// written.
void TPraticaForm::ItemNUOVAZONAClick()
{
    QString descrizione = QStringLiteral("Nuova zona");
    if (!ChiediTesto(QStringLiteral("Inserimento nuova zona termica"), QStringLiteral("Digitare la descrizione:"), descrizione))
        return;
    AppendiZonaProgetto(pratica, descrizione, false);
    cxDBTreeListSTRUCT->followCursor();
    DBISAMTableEDIFICIOAfterScroll();
}

// Adds a room with a fixed name and no dialog, unlike case 2 of InserisciNuovaVoce. A negative
// result means no room was added, so the tree is left alone.
void TPraticaForm::ItemNUOVOVANOClick()
{
    if (AppendiNuovoVano(pratica, QStringLiteral("Nuovo vano")) < 0)
        return;
    cxDBTreeListSTRUCT->followCursor();
    DBISAMTableEDIFICIOAfterScroll();
}

// Renames the current row; rows of type 0 and an empty tree are refused here as well as in the
// menu.
void TPraticaForm::RinominaProgetto1Click()
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    if (TipoVoce(albero) <= 0)
        return;
    QString descrizione = albero.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
    if (!ChiediTesto(QStringLiteral("Rinomina"), QStringLiteral("Digitare la nuova descrizione: "), descrizione))
        return;
    // The key is kept because the refresh after the post may leave the cursor on another row;
    // locate brings it back to the renamed one.
    const qint64 chiave = albero.field(QStringLiteral("IDUNICO")).asInteger();
    albero.edit();
    albero.field(QStringLiteral("DESCRIZIONEBREVE")).setString(descrizione);
    albero.post();
    albero.refresh();
    albero.locate(QStringLiteral("IDUNICO"), chiave);
    DBISAMTableEDIFICIOAfterScroll();
}

// Called with true from the tree's menu and with false from InserisciNuovaVoce, which afterwards
// updates the tree and recalculates by itself. The values set here are the dialog's starting
// proposal: a standard combustion boiler for heating only.
void TPraticaForm::ItemNUOVOGENERATOREClick(bool daMenuAlbero)
{
    QString descrizione = QStringLiteral("Nuovo generatore");
    QString tipo = QStringLiteral("CALDAIA A COMBUSTIONE STANDARD");
    bool riscaldamento = true, acs = false, raffrescamento = false;
    if (!MostraNuovoGeneratore(&pratica, descrizione, tipo, riscaldamento, acs, raffrescamento, daMenuAlbero, false))
        return;
    AppendiNuovoGeneratore(pratica, descrizione, tipo, riscaldamento, acs, raffrescamento, -1);
    // Must follow the append, so that the new generator is already there when generators and zones
    // are associated.
    AssociaGeneratoriZone(pratica, false);
    cxDBTreeListSTRUCT->followCursor();
    DBISAMTableEDIFICIOAfterScroll();
}
