// The commands on the element of a room: the menu of the elements grid, "Copia struttura in
// archivio" (the structure or window copied into a category of the shared archive of its kind),
// the detail and the condensation check of its structure, the structures of the archive
// appended to the room.

#include "shell/project_window/pratica_form.h"

#include "archives/envelope/ui/condensa_form.h"
#include "archives/envelope/ui/sostituisci_strutture_form.h"
#include "archives/envelope/ui/tabella_infissi_form.h"
#include "archives/envelope/ui/tabella_strutture_form.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/popup_menu.h"
#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/dialogs/archivi_progetto.h"
#include "shell/commands/comandi_voci.h"
#include "shell/project_window/pages/elementi_composti.h"
#include "project/items/appunti.h"
#include "shell/project_window/pages/pagina_trasmittanze.h"
#include "shell/dialogs/parametri_ponte_termico.h"
#include "shell/dialogs/ponti_termici_pratica.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "platform/ui/page_stack.h"
#include "platform/ui/hourglass.h"
#include "project/schema/archivi.h"
#include "shell/dialogs/copia_struttura_archivio.h"
#include "shell/dialogs/seleziona_categoria_form.h"

// Serves the commands on the current row of the elements grid: copying its structure to the
// archive, showing its detail, checking condensation, and appending or replacing structures. Its
// handlers mostly start from the cursor of DBISAMTableELEMENTI, reading TIPO (3 wall, 4 floor, 5
// window, 6 thermal bridge) and CODICESTRUTTURA, the code that ties an element to its structure.
// CreaMenuElementi builds the menu and keeps it in PopupMenuELEMENTI; PopupMenuELEMENTIPopup then
// sets the state of its items by name each time it opens. The detail and condensation handlers
// test the row again, because a double click, for one, does not pass through the menu.
void TPraticaForm::ActionCopiaStrutturaInArchivioExecute()
{
    db::Table &elementi = pratica.DBISAMTableELEMENTI;
    if (PageControlDATI->currentWidget() != TabSheetVANO || !elementi.active() || elementi.isEmpty())
        return;  // the elements of a room are the ones shown
    const int tipo = int(elementi.field(QStringLiteral("TIPO")).asInteger());
    const QString tabella = TabellaArchivioDelTipo(tipo);
    if (tabella.isEmpty())
        return;  // a thermal bridge has an archive of its own
    const QString radice = os::programSettings().SystemPath2015;
    // An unset system path gives an empty folder here instead of a path built on an empty root,
    // and the next test turns it into the error message.
    const QString cartella = radice.isEmpty() ? QString() : schema::PercorsoArchivi(radice);
    // The table is looked for before anything is opened, so a folder without this kind of archive
    // ends in a message and not in a failed open.
    if (cartella.isEmpty() || !db::Database::folderHasTable(cartella, tabella)) {
        MostraMessaggioErrore(QStringLiteral("Archivio di sistema non trovato: ") + cartella);
        return;
    }
    const db::DatabasePtr archivio = db::Database::openFolder(cartella);
    db::Table categorie(archivio, tabella);
    categorie.open();
    const qint64 categoria = ApriSelezionaCategoria(categorie, this);
    // Zero or less is taken as no category chosen: nothing is copied and no message appears.
    if (categoria <= 0)
        return;
    // Declared only after the category dialog has returned, so that it spans the copy and not the
    // time the user takes to choose.
    ui::Hourglass clessidra;
    const QString codice = elementi.field(QStringLiteral("CODICESTRUTTURA")).asString();
    // An empty result is read as a code with no structure in the project; the text returned is not
    // used otherwise.
    if (CopiaStrutturaInArchivio(pratica, tipo, codice, archivio, categoria).isEmpty()) {
        MostraMessaggioErrore(QStringLiteral("La struttura ") + codice + QStringLiteral(" non è presente nel progetto"));
        return;
    }
    MostraMessaggio(QStringLiteral("Operazione terminata"));
}

// --- the structures of the elements ---

namespace {

// The project's structure of the element (STRUTTUREV for walls, STRUTTUREH for floors) is
// computed from its layers.
bool StrutturaCalcolata(Pratica &p)
{
    db::Table &elementi = p.DBISAMTableELEMENTI;
    if (!elementi.active() || elementi.isEmpty())
        return false;
    const int tipo = int(elementi.field(QStringLiteral("TIPO")).asInteger());
    // Windows and thermal bridges stop here. The choice of table that follows relies on it,
    // because every TIPO other than 3 would go to STRUTTUREH.
    if (tipo != 3 && tipo != 4)
        return false;
    db::Table &strutture = tipo == 3 ? p.DBISAMTableSTRUTTUREV : p.DBISAMTableSTRUTTUREH;
    const auto v = strutture.lookup(QStringLiteral("CODICE"), elementi.field(QStringLiteral("CODICESTRUTTURA")).asString(),
                                    QStringLiteral("STRUTTURACALCOLATA"));
    // The lookup may find no row: an element whose code has no structure in the project counts as
    // not computed, and v is tested before it is read.
    return v && v->toBool();
}

} // namespace

// Builds the menu and attaches it to cxGridELEMENTI. The object names are the link with
// PopupMenuELEMENTIPopup, which addresses the items by the same strings, so a name must be changed
// in both places. Meant to run once per form: a second call would replace PopupMenuELEMENTI and
// connect the double click again, opening the detail twice.
void TPraticaForm::CreaMenuElementi()
{
    auto *m = PopupMenuELEMENTI = new ui::PopupMenu(this);
    m->setObjectName(QStringLiteral("PopupMenuELEMENTI"));
    const auto voce = [](ui::PopupMenu *menu, const char *nome, const QString &testo, std::function<void()> comando) {
        QAction *a = menu->addItem(testo, std::move(comando));
        a->setObjectName(QLatin1String(nome));
        return a;
    };
    // The items of the action list run the action, so that their checks are those of the menus.
    const auto azione = [this, &voce](ui::PopupMenu *menu, const char *nome, const QString &testo, int numero) {
        // The stored command copies this and numero. The reference to voce is used only while the
        // menu is being built, so it does not outlive this method.
        return voce(menu, nome, testo, [this, numero] { Trafficator(numero); });
    };

    ui::PopupMenu *nuovo = m->addSubMenu(QStringLiteral("Nuovo elemento"));
    nuovo->menuAction()->setObjectName(QStringLiteral("ItemNUOVOELEMENTOGRIGLIA"));
    voce(nuovo, "ItemNUOVAPARETE", QStringLiteral("Struttura verticale"), [this] { InserisciNuovaVoce(3); });
    voce(nuovo, "ItemNUOVOSOLAIO", QStringLiteral("Struttura orizzontale"), [this] { InserisciNuovaVoce(4); });
    voce(nuovo, "ItemNUOVOINFISSO", QStringLiteral("Infisso"), [this] { InserisciNuovaVoce(5); });
    voce(nuovo, "ItemNUOVOPONTETERMICO", QStringLiteral("Ponte termico"), [this] { InserisciNuovaVoce(6); });
    // All the thermal bridge items insert kind 6; the two extra arguments tell them apart. No
    // extras is the plain bridge, (true, false) the custom one and (true, true) the one from the
    // personal archive.
    voce(nuovo, "ItemPONTETERMICOPERSONALIZZATO", QStringLiteral("Ponte termico personalizzato ..."),
         [this] { InserisciNuovaVoce(6, true, false); });
    voce(nuovo, "ItemPONTETERMICOARCHIVIOPERSONALE", QStringLiteral("Ponte termico da archivio personale ..."),
         [this] { InserisciNuovaVoce(6, true, true); });
    m->addSeparator();
    voce(m, "ItemDETTAGLIOELEMENTO", QStringLiteral("Visualizza dettaglio ..."), [this] { cxGridELEMENTIDBTableView1DblClick(); });
    voce(m, "VerificaCondensa1", QStringLiteral("Verifica condensa ..."), [this] { VerificaCondensa1Click(); });
    // Where the missing-data report of the national XML sends the certifier.
    ui::PopupMenu *strutture = m->addSubMenu(QStringLiteral("Strutture"));
    strutture->menuAction()->setObjectName(QStringLiteral("ItemSTRUTTURE"));
    // The action is looked up by name when the item is chosen, and the result is used without a
    // test, so this name must stay that of an existing action.
    voce(strutture, "ItemRIALLINEAARCHIVI", QStringLiteral("Riallinea archivi dei materiali"),
         [this] { Azione(QStringLiteral("ActionRiallineaArchiviDeiMateriali"))->trigger(); });
    m->addSeparator();
    voce(m, "ItemCOPIAELEMENTI", QStringLiteral("Copia elementi"), [this] { CopiaElementiGriglia(*this); });
    voce(m, "ItemINCOLLAELEMENTI", QStringLiteral("Incolla elementi"), [this] { IncollaElementiGriglia(*this); });
    azione(m, "ItemDUPLICAELEMENTO", QStringLiteral("Duplica"), 4);
    azione(m, "ItemELIMINAELEMENTO", QStringLiteral("Elimina"), 7);
    azione(m, "ItemSPOSTASUELEMENTO", QStringLiteral("Sposta su"), 8);
    azione(m, "ItemSPOSTAGIUELEMENTO", QStringLiteral("Sposta giù"), 9);
    m->addSeparator();
    azione(m, "ItemDUPLICASTRUTTURA", QStringLiteral("Duplica struttura"), 18);
    azione(m, "ItemCOPIASTRUTTURAARCHIVIO", QStringLiteral("Copia struttura in archivio"), 65);
    azione(m, "ItemDEFINISCIPARETEGRIGLIA", QStringLiteral("Definisci nuova parete"), 26);
    azione(m, "ItemDEFINISCISOLAIOGRIGLIA", QStringLiteral("Definisci nuovo solaio"), 61);
    ui::PopupMenu *pareti = m->addSubMenu(QStringLiteral("Pareti composte"));
    pareti->menuAction()->setObjectName(QStringLiteral("ItemPARETICOMPOSTE"));
    azione(pareti, "ItemMODIFICAPARETE", QStringLiteral("Modifica parete composta"), 27);
    azione(pareti, "ItemDUPLICAPARETE", QStringLiteral("Duplica parete composta"), 28);
    azione(pareti, "ItemELIMINAPARETE", QStringLiteral("Elimina parete composta"), 29);
    ui::PopupMenu *solai = m->addSubMenu(QStringLiteral("Solai composti"));
    solai->menuAction()->setObjectName(QStringLiteral("ItemSOLAICOMPOSTI"));
    azione(solai, "ItemMODIFICASOLAIO", QStringLiteral("Modifica solaio composto"), 62);
    azione(solai, "ItemDUPLICASOLAIO", QStringLiteral("Duplica solaio composto"), 63);
    azione(solai, "ItemELIMINASOLAIO", QStringLiteral("Elimina solaio composto"), 64);
    ui::PopupMenu *multipla = m->addSubMenu(QStringLiteral("Modifica multipla elementi"));
    multipla->menuAction()->setObjectName(QStringLiteral("ItemMODIFICAMULTIPLA"));
    // The two loops give nine commands, kind 1 to 3 by scope 0 to 2: "Strutture verticali" and
    // then "Zona" runs ModificaMultiplaElementi(*this, 2, 1). These kinds are a numbering of their
    // own and not TIPO, where a wall is 3.
    for (const auto &[testo, tipo] : {std::pair{"Infissi", 1}, std::pair{"Strutture verticali", 2}, std::pair{"Strutture orizzontali", 3}}) {
        ui::PopupMenu *genere = multipla->addSubMenu(QLatin1String(testo));
        for (const auto &[ambito, n] : {std::pair{"Vano", 0}, std::pair{"Zona", 1}, std::pair{"Edificio", 2}}) {
            // Plain copies, because a lambda cannot capture structured bindings before C++20. They
            // are captured by value since the loop variables are gone when the item is clicked.
            const int t = tipo, a = n;
            genere->addItem(QLatin1String(ambito), [this, t, a] { ModificaMultiplaElementi(*this, t, a); });
        }
    }
    m->addSeparator();
    azione(m, "ItemSTAMPASCHEDAELEMENTO", QStringLiteral("Stampa scheda"), 11);
    azione(m, "ItemCOMPONISCHEDAELEMENTO", QStringLiteral("Componi scheda"), 22);
    m->attachTo(cxGridELEMENTI);
    // aboutToShow is emitted just before the menu appears, so the states are worked out for the
    // row that is current at that moment.
    connect(m, &QMenu::aboutToShow, this, &TPraticaForm::PopupMenuELEMENTIPopup);
    connect(cxGridELEMENTI, &QAbstractItemView::doubleClicked, this, [this] { cxGridELEMENTIDBTableView1DblClick(); });
}

// Reads the row into parete, tipo and composto, all 0 when there is no row, and derives the items
// from them. For a wall with IDPARETE 12 and composto 3, the "Pareti composte" submenu is shown
// with its three items enabled, "Definisci nuova parete" is hidden and "Definisci nuovo solaio"
// stays visible.
void TPraticaForm::PopupMenuELEMENTIPopup()
{
    db::Table &elementi = pratica.DBISAMTableELEMENTI;
    const bool riga = elementi.active() && !elementi.isEmpty();
    const qint64 parete = riga ? elementi.field(QStringLiteral("IDPARETE")).asInteger() : 0;
    const int tipo = riga ? int(elementi.field(QStringLiteral("TIPO")).asInteger()) : 0;
    // The composite is looked up only when IDPARETE is 1 or more. Its result uses the numbers of
    // TIPO: 3 for a wall, 4 for a floor.
    const int composto = riga && parete >= 1 ? TipoElementoComposto(elementi) : 0;
    const auto abilita = [this](const char *nome, bool si) { PopupMenuELEMENTI->setItemEnabled(nome, si); };
    const auto mostra = [this](const char *nome, bool si) { PopupMenuELEMENTI->setItemVisible(nome, si); };
    for (const char *nome : {"ItemDETTAGLIOELEMENTO", "ItemCOPIAELEMENTI", "ItemDUPLICAELEMENTO", "ItemELIMINAELEMENTO",
                             "ItemSPOSTASUELEMENTO", "ItemSPOSTAGIUELEMENTO", "ItemSTAMPASCHEDAELEMENTO",
                             "ItemCOMPONISCHEDAELEMENTO", "ItemDUPLICASTRUTTURA", "ItemCOPIASTRUTTURAARCHIVIO"})
        abilita(nome, riga);
    // The same test opens VerificaCondensa1Click, so the item is enabled exactly when the command
    // would go on.
    abilita("VerificaCondensa1", StrutturaCalcolata(pratica));
    // Pasting needs no current row, so a room still without elements can offer it.
    abilita("ItemINCOLLAELEMENTI", AppuntiConElementi());
    // With no row parete is 0, so both "Definisci" items are shown over an empty grid.
    mostra("ItemDEFINISCIPARETEGRIGLIA", parete == 0 || composto == 4);
    mostra("ItemDEFINISCISOLAIOGRIGLIA", parete == 0 || composto == 3);
    mostra("ItemPARETICOMPOSTE", parete >= 1 && composto == 3);
    for (const char *nome : {"ItemMODIFICAPARETE", "ItemDUPLICAPARETE", "ItemELIMINAPARETE"})
        abilita(nome, parete >= 1 && composto == 3);
    // The submenu goes by the element's own TIPO, while its three items go by composto: a floor
    // that belongs to a composite wall shows the submenu with the items greyed.
    mostra("ItemSOLAICOMPOSTI", parete >= 1 && tipo == 4);
    for (const char *nome : {"ItemMODIFICASOLAIO", "ItemDUPLICASOLAIO", "ItemELIMINASOLAIO"})
        abilita(nome, parete >= 1 && composto == 4);
    // With no row tipo is 0, so the item stays visible and is only greyed by the loop above.
    mostra("ItemCOPIASTRUTTURAARCHIVIO", tipo != 6);
}

// Opens the dialog that suits the element's TIPO. Only a non-empty result leads to the repaint and
// to RicalcoloSeTempoReale; an empty one leaves everything as it is.
void TPraticaForm::cxGridELEMENTIDBTableView1DblClick()
{
    db::Table &elementi = pratica.DBISAMTableELEMENTI;
    if (!elementi.active() || elementi.isEmpty())
        return;
    try {
        // Posted first, so that the dialog works on the stored row and not on a pending edit. It
        // stands inside the try so that an exception from it is reported like the others.
        PostaSeInModifica(elementi);
        const int tipo = int(elementi.field(QStringLiteral("TIPO")).asInteger());
        const QString codice = elementi.field(QStringLiteral("CODICESTRUTTURA")).asString();
        const double esterna = pratica.DBISAMTableDATI.field(QStringLiteral("TEMPERATURA")).asDouble();
        QString esito;
        switch (tipo) {
        case 3:
        // Walls and floors share this dialog; the first value is true for a wall.
        case 4: esito = ApriTabellaStrutture(pratica, this, {tipo == 3, codice, esterna, TemperaturaInternaVoceCorrente(*this)}); break;
        // Returns at once, because this branch gives no result to test: the repaint and
        // recalculation below do not follow a thermal bridge.
        case 6: DettaglioPonteTermico(*this); return;
        case 5: esito = ApriTabellaInfissi(pratica, this, elementi.field(QStringLiteral("IDUNICO")).asInteger(), codice); break;
        default: MostraMessaggio(QStringLiteral("L'elemento selezionato non ha una struttura di cui mostrare il dettaglio")); return;
        }
        if (esito.isEmpty())
            return;
        repaint();
        RicalcoloSeTempoReale(*this);
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
}

void TPraticaForm::VerificaCondensa1Click()
{
    db::Table &elementi = pratica.DBISAMTableELEMENTI;
    // Once this test passes, the table is open on a row whose TIPO is 3 or 4, so below "not a
    // wall" can only mean a floor.
    if (!StrutturaCalcolata(pratica))
        return;
    try {
        PostaSeInModifica(elementi);
        const bool parete = elementi.field(QStringLiteral("TIPO")).asInteger() == 3;
        // A wall is never superiore. A floor is so for every TIPOSOLAIO except "1", an empty text
        // included: "2" gives true, "1" gives false.
        const bool superiore = !parete && elementi.field(QStringLiteral("TIPOSOLAIO")).asString() != QLatin1String("1");
        ApriCondensa(elementi.field(QStringLiteral("CODICESTRUTTURA")).asString(),
                     parete ? pratica.DBISAMTableSTRUTTUREV : pratica.DBISAMTableSTRUTTUREH, elementi, superiore,
                     pratica.DBISAMTableDATI, this);
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
}

// Takes the TIPO of the elements, while the dialog has its own numbering: 3 becomes 1 and any
// other value becomes 2, the floors. The dialog's result is not used, so the tables are read again
// in any case.
void TPraticaForm::AppendiStruttureDaArchivio(int tipo)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    // This TIPO is that of the tree nodes, where 2 is a room, and not that of the elements. On any
    // other node the dialog receives 0 as inside temperature.
    const bool vano = albero.active() && !albero.isEmpty() && albero.field(QStringLiteral("TIPO")).asInteger() == 2;
    const double interna = vano ? albero.field(QStringLiteral("TEMPERATURAINTERNA")).asDouble() : 0;
    const double esterna = pratica.DBISAMTableDATI.field(QStringLiteral("TEMPERATURA")).asDouble();
    ::ApriTabellaStrutture(&pratica, true, tipo == 3 ? 1 : 2, interna, esterna, true, false, false, {}, this);
    for (db::Table *t : {&pratica.DBISAMTableELEMENTI, &pratica.DBISAMTableSTRUTTUREV, &pratica.DBISAMTableSTRUTTUREH})
        if (t->active())
            t->refresh();
    SelezionaSoloRigaCorrente(cxGridELEMENTI);
}

bool TPraticaForm::AppendiInfissiDaArchivio()
{
    // Pending edits of the open tables are posted before the dialog starts, so that the refresh
    // afterwards finds none of them unfinished.
    PostaTabelleAperte(pratica.Proprietario, false);
    const QString esito = ::ApriTabellaInfissi(&pratica, true, true, false, {}, -1, false, this,
                                               [this](db::Table &riga, const QString &variabile) {
                                                   AggiornaParametriPonteTermicoVariabile(*this, riga, variabile);
                                               });
    // Done whatever the result, and only on open tables; the return value alone tells the caller
    // whether the dialog gave something back.
    for (db::Table *t : {&pratica.DBISAMTableELEMENTI, &pratica.DBISAMTableINFISSI, &pratica.DBISAMTableSTRUTTUREV,
                         &pratica.DBISAMTablePONTITERMICI})
        if (t->active())
            t->refresh();
    SelezionaSoloRigaCorrente(cxGridELEMENTI);
    return !esito.isEmpty();
}

void TPraticaForm::SostituisciElementi(int tipo)
{
    db::Table &elementi = pratica.DBISAMTableELEMENTI;
    try {
        PostaTabelleAperte(pratica.Proprietario, false);
        // the element the user stands on in the room's grid proposes its code
        QString codice;
        // The proposal needs the room page, the focus in the grid and a row of the requested kind.
        // With tipo 3 and a floor under the cursor, codice stays empty and no code is proposed.
        if (PageControlDATI->currentWidget() == TabSheetVANO && GrigliaHaFuoco(cxGridELEMENTI) && elementi.active()
            && !elementi.isEmpty() && elementi.field(QStringLiteral("TIPO")).asInteger() == tipo)
            codice = elementi.field(QStringLiteral("CODICESTRUTTURA")).asString();
        ApriSostituisciStrutture(pratica, tipo, codice, this);
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
    // Placed after the try so that it also runs when the replacement has failed, since some rows
    // may have been changed before the error.
    for (db::Table *t : {&elementi, &pratica.DBISAMTableSTRUTTUREV, &pratica.DBISAMTableSTRUTTUREH,
                         &pratica.DBISAMTableINFISSI})
        if (t->active())
            t->refresh();
}
