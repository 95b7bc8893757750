// The commands on the element of a room: "Copia struttura in archivio" (the structure or window
// copied into a category of the shared archive of its kind), the detail and the condensation
// check of its structure, the structures of the archive appended to the room.

#include "shell/pratica_form.h"

#include "archives/envelope/ui/condensa_form.h"
#include "archives/envelope/ui/sostituisci_strutture_form.h"
#include "archives/envelope/ui/tabella_infissi_form.h"
#include "archives/envelope/ui/tabella_strutture_form.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/popup_menu.h"
#include "shell/agganci_tempo_reale.h"
#include "shell/archivi_progetto.h"
#include "shell/pagina_trasmittanze.h"
#include "shell/parametri_ponte_termico.h"
#include "shell/ponti_termici_pratica.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "platform/ui/page_stack.h"
#include "platform/ui/hourglass.h"
#include "project/schema/archivi.h"
#include "shell/copia_struttura_archivio.h"
#include "shell/seleziona_categoria_form.h"

// Copies the structure of the current element into a category that the user picks in the system
// archive. The element's type selects the archive table, the table supplies the categories, and
// the element's structure code is then looked for in the project. Nothing is copied when a check
// fails or no category is chosen.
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
    const QString cartella = radice.isEmpty() ? QString() : schema::PercorsoArchivi(radice);
    // An empty folder, which is what an unset SystemPath2015 gives, stops here before the disk is
    // asked for the table.
    if (cartella.isEmpty() || !db::Database::folderHasTable(cartella, tabella)) {
        MostraMessaggioErrore(QStringLiteral("Archivio di sistema non trovato: ") + cartella);
        return;
    }
    const db::DatabasePtr archivio = db::Database::openFolder(cartella);
    db::Table categorie(archivio, tabella);
    categorie.open();
    const qint64 categoria = ApriSelezionaCategoria(categorie, this);
    // Zero or a negative number means that no category was chosen, which ends the command without
    // a message.
    if (categoria <= 0)
        return;
    ui::Hourglass clessidra;
    const QString codice = elementi.field(QStringLiteral("CODICESTRUTTURA")).asString();
    // An empty result is taken as a code that the project lacks.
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
    // Windows (5) and thermal bridges (6) have no layers to check, so they answer false before any
    // lookup.
    if (tipo != 3 && tipo != 4)
        return false;
    db::Table &strutture = tipo == 3 ? p.DBISAMTableSTRUTTUREV : p.DBISAMTableSTRUTTUREH;
    const auto v = strutture.lookup(QStringLiteral("CODICE"), elementi.field(QStringLiteral("CODICESTRUTTURA")).asString(),
                                    QStringLiteral("STRUTTURACALCOLATA"));
    // A code without a row in the structure table counts as not computed.
    return v && v->toBool();
}

} // namespace

// Builds the context menu of the element grid, which must already exist. The object names matter:
// PopupMenuELEMENTIPopup finds the entries by them, so a renamed entry would no longer be enabled
// or disabled. A double click on the grid runs the same method as the first entry.
void TPraticaForm::CreaMenuElementi()
{
    auto *m = PopupMenuELEMENTI = new ui::PopupMenu(this);
    m->setObjectName(QStringLiteral("PopupMenuELEMENTI"));
    m->addItem(QStringLiteral("Visualizza dettaglio ..."), [this] { cxGridELEMENTIDBTableView1DblClick(); })
        ->setObjectName(QStringLiteral("ItemDETTAGLIOELEMENTO"));
    m->addItem(QStringLiteral("Verifica condensa ..."), [this] { VerificaCondensa1Click(); })
        ->setObjectName(QStringLiteral("VerificaCondensa1"));
    // Where the missing-data report of the national XML sends the certifier.
    ui::PopupMenu *strutture = m->addSubMenu(QStringLiteral("Strutture"));
    strutture->menuAction()->setObjectName(QStringLiteral("ItemSTRUTTURE"));
    // The action is looked up by name when the entry is chosen, so the menu does not depend on the
    // action list being ready when it is built.
    strutture->addItem(QStringLiteral("Riallinea archivi dei materiali"),
                       [this] { Azione(QStringLiteral("ActionRiallineaArchiviDeiMateriali"))->trigger(); })
        ->setObjectName(QStringLiteral("ItemRIALLINEAARCHIVI"));
    m->attachTo(cxGridELEMENTI);
    // The signal comes just before the menu is shown, so the entries follow the row that is
    // current at that moment.
    connect(m, &QMenu::aboutToShow, this, &TPraticaForm::PopupMenuELEMENTIPopup);
    connect(cxGridELEMENTI, &QAbstractItemView::doubleClicked, this, [this] { cxGridELEMENTIDBTableView1DblClick(); });
}

// Sets the entries for the current row: the detail needs a row, the condensation check also a wall
// or floor computed from its layers. The submenu matches neither name and keeps its state, since
// its command does not depend on a row.
void TPraticaForm::PopupMenuELEMENTIPopup()
{
    db::Table &elementi = pratica.DBISAMTableELEMENTI;
    const bool riga = elementi.active() && !elementi.isEmpty();
    for (QAction *a : PopupMenuELEMENTI->actions()) {
        if (a->objectName() == QLatin1String("ItemDETTAGLIOELEMENTO"))
            a->setEnabled(riga);
        else if (a->objectName() == QLatin1String("VerificaCondensa1"))
            a->setEnabled(StrutturaCalcolata(pratica));
    }
}

// Opens the detail window that fits the type of the current element. Walls, floors and windows
// report back through a text, and a text that is not empty leads to the recalculation below. An
// exception on the way, from the recalculation too, ends as an error message.
void TPraticaForm::cxGridELEMENTIDBTableView1DblClick()
{
    db::Table &elementi = pratica.DBISAMTableELEMENTI;
    if (!elementi.active() || elementi.isEmpty())
        return;
    try {
        // Pending edits are written first, so that the detail window works on the stored row.
        PostaSeInModifica(elementi);
        const int tipo = int(elementi.field(QStringLiteral("TIPO")).asInteger());
        const QString codice = elementi.field(QStringLiteral("CODICESTRUTTURA")).asString();
        const double esterna = pratica.DBISAMTableDATI.field(QStringLiteral("TEMPERATURA")).asDouble();
        QString esito;
        switch (tipo) {
        case 3:
        // Walls and floors share one window, told apart by the first value: true for type 3, false
        // for type 4.
        case 4: esito = ApriTabellaStrutture(pratica, this, {tipo == 3, codice, esterna, TemperaturaInternaVoceCorrente(*this)}); break;
        // The thermal bridge has a routine of its own and leaves here, past the repaint and the
        // recalculation below.
        case 6: DettaglioPonteTermico(*this); return;
        case 5: esito = ApriTabellaInfissi(pratica, this, elementi.field(QStringLiteral("IDUNICO")).asInteger(), codice); break;
        default: MostraMessaggio(QStringLiteral("Funzione non ancora disponibile in questa versione del programma")); return;
        }
        if (esito.isEmpty())
            return;
        // Redraws the area the closed window had covered before a recalculation can keep the
        // program busy.
        repaint();
        RicalcoloSeTempoReale(*this);
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
}

// Opens the condensation check for the wall or floor of the current row. It repeats the test that
// enables the menu entry, so a call from elsewhere with an unsuitable row does nothing.
void TPraticaForm::VerificaCondensa1Click()
{
    db::Table &elementi = pratica.DBISAMTableELEMENTI;
    if (!StrutturaCalcolata(pratica))
        return;
    try {
        PostaSeInModifica(elementi);
        const bool parete = elementi.field(QStringLiteral("TIPO")).asInteger() == 3;
        // True for a floor whose TIPOSOLAIO is not "1". Type 4 with "2" gives true, type 4 with
        // "1" gives false, and a wall gives false whatever the field holds.
        const bool superiore = !parete && elementi.field(QStringLiteral("TIPOSOLAIO")).asString() != QLatin1String("1");
        ApriCondensa(elementi.field(QStringLiteral("CODICESTRUTTURA")).asString(),
                     parete ? pratica.DBISAMTableSTRUTTUREV : pratica.DBISAMTableSTRUTTUREH, elementi, superiore,
                     pratica.DBISAMTableDATI, this);
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
}

// Opens the structure archive so that its structures can be added to the current room, walls for
// type 3 and floors for any other value. The window receives the inside and outside temperatures,
// and afterwards the open tables are read again so that the grid shows the new rows.
void TPraticaForm::AppendiStruttureDaArchivio(int tipo)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    // Type 2 in the project tree is a room. On any other item, or with the tree closed or empty,
    // the inside temperature passed on is 0.
    const bool vano = albero.active() && !albero.isEmpty() && albero.field(QStringLiteral("TIPO")).asInteger() == 2;
    const double interna = vano ? albero.field(QStringLiteral("TEMPERATURAINTERNA")).asDouble() : 0;
    const double esterna = pratica.DBISAMTableDATI.field(QStringLiteral("TEMPERATURA")).asDouble();
    ::ApriTabellaStrutture(&pratica, true, tipo == 3 ? 1 : 2, interna, esterna, true, false, false, {}, this);
    for (db::Table *t : {&pratica.DBISAMTableELEMENTI, &pratica.DBISAMTableSTRUTTUREV, &pratica.DBISAMTableSTRUTTUREH})
        if (t->active())
            t->refresh();
    SelezionaSoloRigaCorrente(cxGridELEMENTI);
}

// Opens the window archive in the same way for the current room, and returns true when it gives
// back a text that is not empty. Pending edits of the project's tables are posted before it opens.
bool TPraticaForm::AppendiInfissiDaArchivio()
{
    PostaTabelleAperte(pratica.Proprietario, false);
    const QString esito = ::ApriTabellaInfissi(&pratica, true, true, false, {}, -1, false, this,
                                               [this](db::Table &riga, const QString &variabile) {
                                                   // The archive window knows neither this form nor its
                                                   // bridge parameters; it hands back a row and the
                                                   // name of a variable, and the update runs here.
                                                   AggiornaParametriPonteTermicoVariabile(*this, riga, variabile);
                                               });
    // The bridge table is read again too, unlike after the structure archive.
    for (db::Table *t : {&pratica.DBISAMTableELEMENTI, &pratica.DBISAMTableINFISSI, &pratica.DBISAMTableSTRUTTUREV,
                         &pratica.DBISAMTablePONTITERMICI})
        if (t->active())
            t->refresh();
    SelezionaSoloRigaCorrente(cxGridELEMENTI);
    return !esito.isEmpty();
}

// Opens the replacement window for the elements of one type. A failure is shown as a message and
// does not leave the method, so the tables are refreshed either way.
void TPraticaForm::SostituisciElementi(int tipo)
{
    db::Table &elementi = pratica.DBISAMTableELEMENTI;
    try {
        PostaTabelleAperte(pratica.Proprietario, false);
        // the element the user stands on in the room's grid proposes its code
        QString codice;
        // The code is proposed when the grid has the focus and the current row is of the requested
        // type. With type 3 requested and a window (5) current, it stays empty.
        if (PageControlDATI->currentWidget() == TabSheetVANO && GrigliaHaFuoco(cxGridELEMENTI) && elementi.active()
            && !elementi.isEmpty() && elementi.field(QStringLiteral("TIPO")).asInteger() == tipo)
            codice = elementi.field(QStringLiteral("CODICESTRUTTURA")).asString();
        ApriSostituisciStrutture(pratica, tipo, codice, this);
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
    // This stands after the catch because a replacement that stopped halfway may already have
    // changed rows.
    for (db::Table *t : {&elementi, &pratica.DBISAMTableSTRUTTUREV, &pratica.DBISAMTableSTRUTTUREH,
                         &pratica.DBISAMTableINFISSI})
        if (t->active())
            t->refresh();
}
