/*
 * Prints and composes the data sheets of whatever the project window shows. Each command first
 * posts pending edits, then decides from the active page or from the requested batch what to
 * print, and passes the checks that this kind of sheet needs before the calculation results are
 * read. The keys come from the current rows of the tree and of the element table, so the table
 * cursors are part of the input. Failures thrown by a print or a composition end up as a message
 * to the user.
 */
#include "shell/commands/comandi_schede.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "calc/routines/envelope/struttura_da_strati.h"
#include "common/physics/elementi_progetto.h"
#include "common/tree_walks.h"
#include "documents/datasheets/common/schede_multiple.h"
#include "documents/datasheets/common/schede_pennalo_form.h"
#include "documents/datasheets/common/stampa_scheda_form.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/field_link.h"
#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/commands/comando_calcolo.h"
#include "shell/commands/controlli_documentazione.h"
#include "shell/project_window/pratica_form.h"

#include <QAction>

#include <exception>
#include <functional>

namespace {

// The hooks of the project window that the complete document detaches while it runs.
class FinestraSchede final : public FinestraProgetto {
public:
    explicit FinestraSchede(TPraticaForm &f) : f_(f) {}
    // The leading :: is needed: without it the name would find this member, which takes one
    // argument, and not the free function that acts on the window.
    void AgganciaEventiZona(bool aggancia) override { ::AgganciaEventiZona(f_, aggancia); }

private:
    // The window is held by reference and must outlive this object; the commands create it on the
    // stack for the length of one composition.
    TPraticaForm &f_;
};

// A data-sheet command outside the pages that have a sheet says where the sheets are.
void SchedaNonPrevista()
{
    MostraMessaggio(QStringLiteral("La scheda tecnica si stampa dalle pagine dell'edificio, delle zone, dei vani, degli "
                                   "impianti e della verifica delle trasmittanze: selezionare la voce nell'albero del progetto"));
}

// What a print or composition leaves to report goes to the user as it stands.
void EseguiRiportandoErrori(const std::function<void()> &comando)
{
    // Exceptions stop here because the commands are run from Qt signal handlers, which must not
    // let them out.
    try {
        comando();
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
}

void PostaAlberoEdElementi(TPraticaForm &f)
{
    ui::commitFocusedControl();
    PostaSeInModifica(f.pratica.DBISAMTableEDIFICIO);
    PostaSeInModifica(f.pratica.DBISAMTableELEMENTI);
}

// The plant of the tree's row: the row itself, or a generator's plant; 0 when neither.
qint64 ImpiantoDellaRiga(TPraticaForm &f)
{
    db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
    if (!albero.active() || albero.isEmpty())
        return 0;
    // A generator row with PADRE 17 gives 17, a plant row with IDUNICO 17 gives 17 too, and a zone
    // or room row gives 0.
    switch (albero.field(QStringLiteral("TIPO")).asInteger()) {
    case 10: return albero.field(QStringLiteral("IDUNICO")).asInteger();
    case 11: return albero.field(QStringLiteral("PADRE")).asInteger();
    default: return 0;
    }
}

// The tax-limit refusal and the calculation when needed; with `errori`, the blocking-error stop.
bool PraticaPronta(TPraticaForm &f, bool errori)
{
    // The refusal is asked first, so that a project in the tax-limit mode is not calculated for
    // nothing.
    if (RifiutaInModalitaDetrazioni(f) || !CalcoloSeNecessario(f))
        return false;
    // The blocking errors are looked at after the calculation, so that the answer belongs to the
    // data as they now stand.
    return !errori || !FermaSuErroriBloccanti(f);
}

} // namespace

// The element of the room page's grid as the sheets take it: its category, whether it lies
// inside the heated volume and whether it is an upper floor.
struct ElementoScheda {
    int tipo = 0;
    qint64 chiave = 0;
    // Stays -1 until a category has been read from the element's row.
    int categoria = -1;
    bool interno = false, solaioSuperiore = false;
};

// Reads the current row of the element table without testing that there is one: callers go through
// SchedaDiElemento first, which makes sure that the table is open and not empty.
ElementoScheda ElementoCorrente(TPraticaForm &f)
{
    db::Table &e = f.pratica.DBISAMTableELEMENTI;
    ElementoScheda s;
    s.tipo = int(e.field(QStringLiteral("TIPO")).asInteger());
    s.chiave = e.field(QStringLiteral("IDUNICO")).asInteger();
    s.categoria = CategoriaElemento(e, &f.pratica.DBISAMTableEDIFICIO);
    const QString solaio = e.field(QStringLiteral("TIPOSOLAIO")).asString();
    // Three ways to be inside: a type 3 or 5 element oriented as "Parete Interna", a type 4
    // element of floor kind "5", or an element marked as internal wall whose room and bordering
    // room pass the same-temperature test. That test comes last, so it runs only for marked
    // elements that the first two cases left out.
    s.interno = ((s.tipo == 3 || s.tipo == 5) && e.field(QStringLiteral("ORIENTAMENTO")).asString() == QLatin1String("Parete Interna"))
                || (s.tipo == 4 && solaio == QLatin1String("5"))
                || (e.field(QStringLiteral("PARETEINTERNA")).asBool()
                    && StessaTemperaturaZona(f.pratica.cArchivioPath, e.field(QStringLiteral("IDVANO")).asInteger(),
                                             e.field(QStringLiteral("CONFINE")).asInteger()));
    // A type 4 element of floor kind "5" is both internal and upper; kind "1" is the one that is
    // not upper, and an empty kind counts as upper.
    s.solaioSuperiore = s.tipo == 4 && solaio != QLatin1String("1");
    return s;
}

// The structure of a wall or floor element computed again from its layers, as the sheet prints it.
void RicalcolaStrutturaElemento(TPraticaForm &f, int tipo)
{
    // Other element types have no row in the two structure tables, so there is nothing to compute
    // and the sheet goes on without it.
    if (tipo != 3 && tipo != 4)
        return;
    Pratica &p = f.pratica;
    db::Table &struttura = tipo == 4 ? p.DBISAMTableSTRUTTUREH : p.DBISAMTableSTRUTTUREV;
    // locate also places the cursor on the structure that the calculation below works on. When the
    // code is not found the method leaves quietly and the stored figures are printed.
    if (!struttura.active()
        || !struttura.locate(QStringLiteral("CODICE"), p.DBISAMTableELEMENTI.field(QStringLiteral("CODICESTRUTTURA")).asString()))
        return;
    db::Table &dati = p.DBISAMTableDATI;
    CalcolaStrutturaDaStrati(struttura, &p.DBISAMTableELEMENTI, &p.DBISAMTableEDIFICIO,
                             dati.field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).asDouble(), &dati, nullptr, nullptr);
    // The calculation may leave either row in edit; posting stores the new figures before the
    // sheet is opened.
    for (db::Table *t : {&struttura, &p.DBISAMTableELEMENTI})
        if (t->editing())
            t->post();
}

qint64 ChiaveAlbero(TPraticaForm &f)
{
    db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
    // A closed or empty tree gives key 1, so the sheet is still opened with a key.
    return albero.active() && !albero.isEmpty() ? albero.field(QStringLiteral("IDUNICO")).asInteger() : 1;
}

// The room page prints the room with the tree focused (or no element current), else the element.
bool SchedaDiElemento(TPraticaForm &f)
{
    db::Table &e = f.pratica.DBISAMTableELEMENTI;
    // The focus decides between two valid readings of the same page: a click in the tree means the
    // room, a click in the element grid means its current element.
    return !f.cxDBTreeListSTRUCT->hasFocus() && e.active() && !e.isEmpty();
}

void ComandoStampaScheda(TPraticaForm &f)
{
    PostaAlberoEdElementi(f);
    const QString pagina = f.PaginaAttiva();
    // Pages are compared by object name, and a page pointer that is null matches nothing.
    const auto su = [&pagina](const QWidget *p) { return p && pagina == p->objectName(); };
    if (su(f.TabSheetEDIFICIO) || su(f.TabSheetIMPIANTO)) {
        if (!PraticaPronta(f, false))
            return;
        EseguiRiportandoErrori([&] { ApriStampaScheda(SchedaSistemaEdificioImpianto, ChiaveAlbero(f), &f.pratica, false, true, true); });
    } else if (su(f.TabSheetZONA)) {
        // A zone sheet needs up-to-date results but is not refused in the tax-limit mode, unlike
        // the building system above.
        if (!CalcoloSeNecessario(f))
            return;
        EseguiRiportandoErrori([&] { ApriStampaScheda(SchedaZona, ChiaveAlbero(f), &f.pratica, false, true, true); });
    } else if (su(f.TabSheetVANO) && !SchedaDiElemento(f)) {
        // The room sheet is opened without asking for a calculation.
        EseguiRiportandoErrori([&] { ApriStampaScheda(SchedaVano, ChiaveAlbero(f), &f.pratica, false, true, true); });
    } else if (su(f.TabSheetVANO)) {
        EseguiRiportandoErrori([&] {
            // The element is copied into plain values before its structure is recalculated,
            // because that step can post the very row they are read from.
            const ElementoScheda e = ElementoCorrente(f);
            RicalcolaStrutturaElemento(f, e.tipo);
            ApriStampaScheda(e.tipo, e.chiave, &f.pratica, e.tipo == 3 || e.tipo == 4, true, true, e.solaioSuperiore, e.interno,
                             e.categoria);
        });
    } else if (su(f.TabSheetTRASMITTANZE)) {
        // This page has no sheet of its own here: the request goes through the window's dispatch
        // of numbered actions, as a menu choice would.
        f.Trafficator(30);
    } else {
        SchedaNonPrevista();
    }
}

void ComandoComponiScheda(TPraticaForm &f)
{
    PostaAlberoEdElementi(f);
    const QString pagina = f.PaginaAttiva();
    // Declared for the whole method because the compositions below receive its address.
    FinestraSchede finestra(f);
    if (f.TabSheetVANO && pagina == f.TabSheetVANO->objectName() && SchedaDiElemento(f)) {
        EseguiRiportandoErrori([&] {
            const ElementoScheda e = ElementoCorrente(f);
            ComponiSchedeElemento(e.tipo, ComposizioneElemento, e.chiave, &f.pratica, &finestra, e.tipo == 3 || e.tipo == 4,
                                  e.solaioSuperiore, e.interno, e.categoria);
        });
        return;
    }
    if (f.TabSheetIMPIANTO && pagina == f.TabSheetIMPIANTO->objectName()) {
        // Unlike the printed sheet of the same page, the composed one also stops at blocking
        // errors; the element composition above asks for neither check.
        if (!PraticaPronta(f, true))
            return;
        EseguiRiportandoErrori([&] {
            // The plant is read from the tree after the calculation; a row that is neither plant
            // nor generator passes 0.
            ComponiSchedeElemento(0, ComposizioneSistemaEdificioImpianto, ImpiantoDellaRiga(f), &f.pratica, &finestra);
        });
        return;
    }
    MostraMessaggio(QStringLiteral("La scheda si compone dalla pagina degli impianti o da un elemento della pagina del vano: "
                                   "selezionare la voce nell'albero del progetto"));
}

// The batch prints: the tax-limit refusal for the building-system and complete ones, then the
// calculation the batch asks for; the sheets print the results as they are.
void ComandoSchedeMultiple(TPraticaForm &f, int tipo)
{
    // A batch goes beyond the current row, so all the open tables are posted and not just the tree
    // and the elements.
    PostaTabelleAperte(f.pratica.Proprietario, true);
    if ((tipo == SchedeVerificheComplete || tipo == SchedeSistemaEdificioImpianto) && RifiutaInModalitaDetrazioni(f))
        return;
    EseguiRiportandoErrori([&] {
        // The batch decides when to calculate: `forzato` true runs the calculation in any case,
        // false only when it is needed.
        StampaSchedeMultiple(f.pratica, tipo, [&f](bool forzato) { return forzato ? EseguiComandoCalcolo(f) : CalcoloSeNecessario(f); });
    });
}

void ComandoComponiVerificheComplete(TPraticaForm &f)
{
    PostaAlberoEdElementi(f);
    if (!PraticaPronta(f, true))
        return;
    FinestraSchede finestra(f);
    EseguiRiportandoErrori([&] { ComponiSchedeElemento(0, ComposizioneVerificheComplete, 0, &f.pratica, &finestra); });
}

void CollegaComandiSchede(TPraticaForm &f)
{
    // The lambdas capture nothing, which lets them convert to the plain function pointers of this
    // table; the batch kind is therefore written in each one.
    const std::pair<const char *, void (*)(TPraticaForm &)> comandi[] = {
        {"ActionStampaSchedaElemento", ComandoStampaScheda},
        {"ActionComponiElemento", ComandoComponiScheda},
        {"ActionComponiVerificheComplete", ComandoComponiVerificheComplete},
        {"ActionStampaStrutture", [](TPraticaForm &f) { ComandoSchedeMultiple(f, SchedeElementiDisperdenti); }},
        {"ActionStampaZone", [](TPraticaForm &f) { ComandoSchedeMultiple(f, SchedeZoneVani); }},
        {"ActionStampaGeneratore", [](TPraticaForm &f) { ComandoSchedeMultiple(f, SchedeSistemaEdificioImpianto); }},
        {"ActionStampaCalcoli", [](TPraticaForm &f) { ComandoSchedeMultiple(f, SchedeVerificheComplete); }},
        {"ActionStampaVerificaTrasmittanze", [](TPraticaForm &f) { ComandoSchedeMultiple(f, SchedeVerificaTrasmittanze); }},
    };
    for (const auto &[nome, comando] : comandi) {
        QAction *a = f.Azione(QLatin1String(nome));
        if (!a)
            continue;
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        // A structured binding cannot be captured portably and the array is local, so the pointer
        // is copied before the lambda takes it.
        const auto c = comando;
        QObject::connect(a, &QAction::triggered, &f, [&f, c] { c(f); });
    }
}
