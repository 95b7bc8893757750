/*
 * Shows the results of the transmittance checks in four tabs and opens the archive entry behind a
 * double-clicked row. CreaPagina builds the grids from the shared column lists and must run before
 * Aggiorna, which uses its widgets. Aggiorna unlinks the grids, runs the checks that fill the
 * tables, links them again, then fits tabs, titles and glass columns to the legal regime. A double
 * click reads the current row of the visible tab, opens the matching archive and, if something
 * came back, rebuilds the page and returns to the same tab and record number. The tab order is
 * shared knowledge among these methods.
 */
#include "shell/project_window/pages/pagina_trasmittanze.h"

#include "calc/routines/base/determina_regime_legislativo.h"
#include "calc/verification/verifica_trasmittanze_limite.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "project/items/colonne_trasmittanze.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/hourglass.h"
#include "shell/dialogs/archivi_progetto.h"
#include "shell/project_window/immagini_elementi.h"
#include "shell/project_window/pages/moduli_pagina.h"
#include "shell/project_window/pratica_form.h"
#include "shell/project_window/pages/regole_pagine.h"

#include <QHeaderView>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The outcome of a check: a word in the colour of its result, nothing for a row not checked.
ui::Column Esito(const QString &campo)
{
    // The caption is left empty, so the outcome shows under no heading of its own.
    ui::Column c = moduli::colonnaSolaLettura(campo, QString(), 110);
    c.alignment = Qt::AlignCenter;
    // Null stays blank, 1 is passed, -1 cannot be checked, and every other value, 0 included,
    // counts as failed.
    c.text = [](const QVariant &v, int) {
        if (v.isNull())
            return QString();
        // -1: the archives lack the limit
        return v.toInt() == 1    ? QStringLiteral("Verificata")
               : v.toInt() == -1 ? QStringLiteral("Non verificabile")
                                 : QStringLiteral("Non verificata");
    };
    return c;
}

ui::DbGrid *Griglia(ui::DataSource *ds, const char *nome)
{
    ui::DbGrid *g = moduli::grigliaRisultati(ds, nome);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

// The outcome columns in green or red, the kind as the picture of the element.
void Stili(ui::DbGrid *g)
{
    // The style works on the stored value, not on the shown text, so the words chosen in Esito can
    // change without affecting the colours. The lambda keeps the grid pointer and asks for the
    // model at each call.
    g->gridModel()->setCellStyle([g](int riga, int colonna, ui::CellStyle &s) {
        const ui::GridModel &m = *g->gridModel();
        const QString campo = m.column(colonna).field;
        if (campo == QLatin1String("TIPO")) {
            s.icon = ImmagineElemento(m.storedValue(riga, colonna).toInt());
            s.text = QString();
        } else if (campo.startsWith(QLatin1String("VERIFICATA"))) {
            // Null and -1 keep the normal colour and weight: a check that was not made, or could
            // not be, is neither green nor red.
            const QVariant v = m.storedValue(riga, colonna);
            if (!v.isNull() && v.toInt() != -1) {
                s.foreground = v.toInt() == 1 ? QColor(0, 128, 0) : QColor(192, 0, 0);
                s.bold = true;
            }
        }
    });
    // the description takes what the values leave
    for (int c = 0; c < g->gridModel()->columns(); ++c)
        if (g->gridModel()->column(c).field == QLatin1String("DESCRIZIONE"))
            g->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
}

// A window is checked at each of its sizes: the size tells its rows apart.
ui::Column Dimensioni(ui::DbGrid *g)
{
    // This column has no field behind it; its text is composed from two fields of the row. Code
    // that looks columns up by field name therefore does not find it.
    ui::Column c;
    c.caption = QStringLiteral("Dimensioni [m]");
    c.width = 110;
    c.editable = false;
    c.alignment = Qt::AlignCenter;
    c.value = [g](int riga) -> QVariant {
        // The table is asked for at each call and may be null, since Lega(false) takes it away
        // from the grid during the checks. Rows that are not windows, kind 5, stay blank.
        db::Table *t = g->table();
        if (!t || !t->active() || t->valueAt(riga, t->fieldIndex(QStringLiteral("TIPO"))).toInt() != 5)
            return {};
        const auto misura = [t, riga](const char *campo) {
            return FormattaNumero(t->valueAt(riga, t->fieldIndex(QLatin1String(campo))).toDouble(), 2);
        };
        return misura("LARGHEZZAINFISSO") + QStringLiteral(" x ") + misura("ALTEZZAINFISSO");
    };
    return c;
}

// The list's width of a column of the shared column list.
int LarghezzaColonna(TabellaTrasmittanze tabella, const QString &campo)
{
    // The +30% lists share the widths of their plain counterparts. CALCOLATO, for example, is 70
    // wide in the average lists, 65 in the structure lists and 75 in the dividing-structure and
    // solar lists.
    const bool media = tabella == TabellaTrasmittanze::Media || tabella == TabellaTrasmittanze::Media30;
    const bool strutture = tabella == TabellaTrasmittanze::Limite || tabella == TabellaTrasmittanze::Limite30;
    if (campo == QLatin1String("DESCRIZIONE"))
        return media ? 220 : strutture ? 260 : 300;
    if (campo == QLatin1String("TIPO"))
        return 28;
    if (campo == QLatin1String("CODICE"))
        return 85;
    if (campo == QLatin1String("ZONA") || campo == QLatin1String("VANO"))
        return 130;
    if (campo == QLatin1String("CONFINE"))
        return 150;
    if (campo == QLatin1String("CALCOLATO"))
        return media ? 70 : strutture ? 65 : 75;
    if (campo == QLatin1String("LIMITE"))
        return media ? 70 : 90;
    if (campo == QLatin1String("CALCOLATOVETRO"))
        return 70;
    return 85;
}

// The columns of the shared list; the structure lists show each window's size after the
// description.
void Colonne(ui::DbGrid *g, TabellaTrasmittanze tabella)
{
    const bool strutture = tabella == TabellaTrasmittanze::Limite || tabella == TabellaTrasmittanze::Limite30;
    // The order of the shared list is the order on screen. In the structure lists the added size
    // column shifts everything after the description by one, so an index in the shared list is not
    // an index in the grid.
    for (const ColonnaTrasmittanze &c : ColonneTrasmittanze(tabella)) {
        if (c.campo.startsWith(QLatin1String("VERIFICATA")))
            g->addColumn(Esito(c.campo));
        else
            g->addColumn(moduli::colonnaSolaLettura(c.campo, c.didascalia, LarghezzaColonna(tabella, c.campo)));
        if (strutture && c.campo == QLatin1String("DESCRIZIONE"))
            g->addColumn(Dimensioni(g));
    }
    // Must come after the columns are added: Stili walks the existing ones to find the description
    // to stretch.
    Stili(g);
}

// A panel: its title strip over its list.
QWidget *Pannello(TTitoloPanelVel **titolo, ui::DbGrid *griglia)
{
    // The title strip is handed back through the pointer with an empty text, which Aggiorna fills
    // in once the regime is known. The grid takes all the spare height.
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    *titolo = new TTitoloPanelVel(QString(), p);
    l->addWidget(*titolo);
    l->addWidget(griglia, 1);
    return p;
}

QWidget *DuePannelli(QWidget *sopra, QWidget *sotto, const char *nome)
{
    auto *d = new QSplitter(Qt::Vertical);
    d->setObjectName(QLatin1String(nome));
    d->addWidget(sopra);
    d->addWidget(sotto);
    // Extra height is shared one part to the upper panel and three to the lower, and neither can
    // be dragged shut.
    d->setStretchFactor(0, 1);
    d->setStretchFactor(1, 3);
    d->setChildrenCollapsible(false);
    return d;
}

} // namespace

// Finds the zone that the current tree node belongs to and returns its internal temperature. A
// zone node is used directly, a room goes to its parent, the building to the row that follows it.
// Whenever this does not end on a zone, the answer is 20.
double TemperaturaInternaVoceCorrente(TPraticaForm &f)
{
    Pratica &p = f.pratica;
    db::Table &albero = p.DBISAMTableEDIFICIO;
    if (!albero.active() || albero.isEmpty())
        return 20;
    // A second cursor on EDIFICIO does the searching, so the project tree's own table does not
    // move from its current node.
    db::Table edificio(db::Database::openFolder(p.cArchivioPath), QStringLiteral("EDIFICIO"));
    // The index matters for the building case, where next() means the following row in this order.
    edificio.setIndexName(QStringLiteral("CodIndex"));
    edificio.open();
    if (!edificio.locate(QStringLiteral("IDUNICO"), albero.field(QStringLiteral("IDUNICO")).asInteger()))
        return 20;
    const qint64 tipo = edificio.field(QStringLiteral("TIPO")).asInteger();
    if (tipo == 0)
        edificio.next();  // the building: the row after it
    else if (tipo == 2 && !edificio.locate(QStringLiteral("IDUNICO"), edificio.field(QStringLiteral("PADRE")).asInteger()))
        return 20;  // a room: its zone
    // A building that is the last row leaves the cursor at the end, which becomes -1 and so falls
    // to the default of 20. Nodes of other kinds were not moved above and are turned away by the
    // same test.
    const qint64 raggiunto = edificio.eof() ? -1 : edificio.field(QStringLiteral("TIPO")).asInteger();
    if (raggiunto != 1 && raggiunto != 9)  // a zone, served by the plant or not
        return 20;
    return edificio.field(QStringLiteral("TEMPERATURAINTERNA")).asDouble();
}

// The window is the QObject parent and so deletes this object. The data sources are linked here,
// before CreaPagina makes the grids that use them.
PaginaTrasmittanze::PaginaTrasmittanze(TPraticaForm &finestra) : QObject(&finestra), f_(finestra)
{
    Lega(true);
}

// Links the six data sources to their tables, or gives them none. The tables themselves are
// neither opened nor closed here.
void PaginaTrasmittanze::Lega(bool attiva)
{
    Pratica &p = f_.pratica;
    const std::pair<ui::DataSource *, db::Table *> legami[] = {
        {&dsMedia_, &p.DBISAMTableTRASMITTANZAMEDIA},     {&dsLimite_, &p.DBISAMTableTRASMITTANZALIMITE},
        {&dsMedia30_, &p.DBISAMTableTRASMITTANZAMEDIA30}, {&dsLimite30_, &p.DBISAMTableTRASMITTANZALIMITE30},
        {&dsDivisori_, &p.DBISAMTableTRASMITTANZADIVISORI}, {&dsSolare_, &p.DBISAMTableTRASMISSIONESOLARE},
    };
    for (const auto &[ds, t] : legami)
        ds->setTable(attiva ? t : nullptr);
}

QWidget *PaginaTrasmittanze::CreaPagina()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheetTRASMITTANZE"));
    auto *layout = new QVBoxLayout(p);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(new TTitoloPanelVel(QStringLiteral(" Verifica trasmittanze limite"), p));
    PageControlVERIFICATRASMITTANZE = new QTabWidget;
    PageControlVERIFICATRASMITTANZE->setObjectName(QStringLiteral("PageControlVERIFICATRASMITTANZE"));
    layout->addWidget(PageControlVERIFICATRASMITTANZE, 1);

    cxGridDBTableViewTRASMITTANZAMEDIA = Griglia(&dsMedia_, "cxGridDBTableViewTRASMITTANZAMEDIA");
    cxGridDBTableViewTRASMITTANZALIMITE = Griglia(&dsLimite_, "cxGridDBTableViewTRASMITTANZALIMITE");
    cxGridDBTableViewTRASMITTANZAMEDIA30 = Griglia(&dsMedia30_, "cxGridDBTableViewTRASMITTANZAMEDIA30");
    cxGridDBTableViewTRASMITTANZALIMITE30 = Griglia(&dsLimite30_, "cxGridDBTableViewTRASMITTANZALIMITE30");
    cxGridDBTableViewTRASMITTANZADIVISORI = Griglia(&dsDivisori_, "cxGridDBTableViewTRASMITTANZADIVISORI");
    cxGridTRASMISSIONESOLAREDBTableView = Griglia(&dsSolare_, "cxGridTRASMISSIONESOLAREDBTableView");
    // Plain and +30% lists get their columns from separate table kinds, though widths and glass
    // columns are handled alike for both.
    Colonne(cxGridDBTableViewTRASMITTANZAMEDIA, TabellaTrasmittanze::Media);
    Colonne(cxGridDBTableViewTRASMITTANZALIMITE, TabellaTrasmittanze::Limite);
    Colonne(cxGridDBTableViewTRASMITTANZAMEDIA30, TabellaTrasmittanze::Media30);
    Colonne(cxGridDBTableViewTRASMITTANZALIMITE30, TabellaTrasmittanze::Limite30);
    Colonne(cxGridDBTableViewTRASMITTANZADIVISORI, TabellaTrasmittanze::Divisori);
    Colonne(cxGridTRASMISSIONESOLAREDBTableView, TabellaTrasmittanze::TrasmissioneSolare);

    TabSheetULIMITE = DuePannelli(Pannello(&TitoloMedia, cxGridDBTableViewTRASMITTANZAMEDIA),
                                  Pannello(&TitoloStrutture, cxGridDBTableViewTRASMITTANZALIMITE), "TabSheetULIMITE");
    TabSheetULIMITE30 = DuePannelli(Pannello(&TitoloMedia30, cxGridDBTableViewTRASMITTANZAMEDIA30),
                                    Pannello(&TitoloStrutture30, cxGridDBTableViewTRASMITTANZALIMITE30),
                                    "TabSheetULIMITE30");
    TabSheetUDIVISORI = Pannello(&TitoloDivisori, cxGridDBTableViewTRASMITTANZADIVISORI);
    TabSheetUDIVISORI->setObjectName(QStringLiteral("TabSheetUDIVISORI"));
    TabSheetTRASMISSIONESOLARE = Pannello(&TitoloTrasmissioneSolare, cxGridTRASMISSIONESOLAREDBTableView);
    TabSheetTRASMISSIONESOLARE->setObjectName(QStringLiteral("TabSheetTRASMISSIONESOLARE"));
    // The order of these tabs is relied on elsewhere: Aggiorna hides tabs 1 and 3 by number, and
    // RigaCorrente and the double click use the tab number as index into their arrays of tables. A
    // tab moved or inserted here means changing those too.
    PageControlVERIFICATRASMITTANZE->addTab(TabSheetULIMITE, QStringLiteral(" TRASMITTANZE LIMITE "));
    PageControlVERIFICATRASMITTANZE->addTab(TabSheetULIMITE30, QStringLiteral(" TRASMITTANZE LIMITE +30% "));
    PageControlVERIFICATRASMITTANZE->addTab(TabSheetUDIVISORI, QStringLiteral(" TRASMITTANZE DIVISORI "));
    PageControlVERIFICATRASMITTANZE->addTab(TabSheetTRASMISSIONESOLARE, QStringLiteral("TRASMISSIONE SOLARE"));

    // The two lists of averages are left out: their rows are not what RigaCorrente reads, which on
    // tabs 0 and 1 is the structure list.
    for (ui::DbGrid *g : {cxGridDBTableViewTRASMITTANZALIMITE, cxGridDBTableViewTRASMITTANZALIMITE30,
                          cxGridDBTableViewTRASMITTANZADIVISORI, cxGridTRASMISSIONESOLAREDBTableView}) {
        g->setToolTip(QStringLiteral("Doppio clic: apre la struttura o il componente finestrato in archivio"));
        connect(g, &QAbstractItemView::doubleClicked, this, [this] { cxGridDBTableView3DblClick(); });
    }
    return p;
}

// Runs the checks again and refits the page to the regime. Without a DATI row it returns at once
// and the page keeps what it showed.
void PaginaTrasmittanze::Aggiorna()
{
    ui::Hourglass clessidra;
    Pratica &p = f_.pratica;
    db::Table &dati = p.DBISAMTableDATI;
    if (!dati.active() || dati.isEmpty())
        return;
    QString regione;
    const QDate data = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
    const int regime = DeterminaRegimeLegislativo(dati, regione, data);
    {
        // The grids are unlinked while the checks work on the tables they show. The local object
        // links them again when the block ends, also when a check throws, so the page is not left
        // without its tables.
        Lega(false);
        struct Rilega {
            PaginaTrasmittanze *p;
            ~Rilega() { db::restoreOnExit([&] { p->Lega(true); }); }
        } rilega{this};
        // The regime decides which checks run, each mode in turn. The block closes right after the
        // loop, so the grids are linked again before tabs, titles and columns are adjusted.
        for (int modo : ModiVerificaTrasmittanze(regime))
            VerificaTrasmittanzeLimite(p, modo, false);
    }
    // The +30% tab is hidden for regime 192 alone, the solar tab is shown for 2015 alone.
    PageControlVERIFICATRASMITTANZE->setTabVisible(1, regime != 192);
    PageControlVERIFICATRASMITTANZE->setTabVisible(3, regime == 2015);
    // The regime may have changed since the last visit and hidden the tab in view; tab 0 is not
    // hidden here, so it is the one to fall back to.
    if (!PageControlVERIFICATRASMITTANZE->isTabVisible(PageControlVERIFICATRASMITTANZE->currentIndex()))
        PageControlVERIFICATRASMITTANZE->setCurrentIndex(0);

    // Both average panels share one title, while the two structure panels have their own.
    const TitoliTrasmittanze t =
        TitoliPannelliTrasmittanze(regime, dati.field(QStringLiteral("USALIMITIFISCALI")).asBool(), regione, data);
    TitoloMedia->setText(t.media);
    TitoloMedia30->setText(t.media);
    TitoloStrutture->setText(t.strutture);
    TitoloStrutture30->setText(t.strutture30);
    TitoloDivisori->setText(t.divisori);
    TitoloTrasmissioneSolare->setText(t.trasmissioneSolare);
    // from 2015 the glass has no limit of its own
    MostraColonneVetro(regime != 2015);
}

void PaginaTrasmittanze::MostraColonneVetro(bool visibili)
{
    // The glass columns are named by the plain structure list and applied to both grids. Each is
    // found by field name because the size column makes grid positions differ from those of the
    // shared list.
    for (ui::DbGrid *g : {cxGridDBTableViewTRASMITTANZALIMITE, cxGridDBTableViewTRASMITTANZALIMITE30})
        for (const ColonnaTrasmittanze &c : ColonneTrasmittanze(TabellaTrasmittanze::Limite))
            if (ColonnaVetro(c.campo))
                g->gridModel()->setColumnVisible(g->gridModel()->columnOfField(c.campo), visibili);
}

bool PaginaTrasmittanze::ColonneVetroVisibili() const
{
    // One glass column of the plain list answers for all of them, as MostraColonneVetro switches
    // them together in both grids.
    const ui::GridModel &m = *cxGridDBTableViewTRASMITTANZALIMITE->gridModel();
    return m.column(m.columnOfField(QStringLiteral("CALCOLATOVETRO"))).visible;
}

// Reads the current record of the table behind the visible tab. With no tab, an inactive table or
// no rows it returns the row as default-constructed.
RigaVerificaTrasmittanza PaginaTrasmittanze::RigaCorrente() const
{
    Pratica &p = f_.pratica;
    db::Table *elenchi[] = {&p.DBISAMTableTRASMITTANZALIMITE, &p.DBISAMTableTRASMITTANZALIMITE30,
                            &p.DBISAMTableTRASMITTANZADIVISORI, &p.DBISAMTableTRASMISSIONESOLARE};
    const int pagina = PageControlVERIFICATRASMITTANZE->currentIndex();
    RigaVerificaTrasmittanza r;
    if (pagina < 0 || pagina > 3)
        return r;
    db::Table &t = *elenchi[pagina];
    if (!t.active() || t.isEmpty())
        return r;
    r.tipo = int(t.field(QStringLiteral("TIPO")).asInteger());
    r.codice = t.field(QStringLiteral("CODICE")).asString();
    // The field is looked for first because not each of these tables needs to have it; without it
    // the element keeps its default.
    if (t.fieldIndex(QStringLiteral("IDUNICOELEMENTO")) >= 0)
        r.elemento = t.field(QStringLiteral("IDUNICOELEMENTO")).asInteger();
    return r;
}

void PaginaTrasmittanze::cxGridDBTableView3DblClick()
{
    Pratica &p = f_.pratica;
    // Taken from the current tree node, not from the clicked row, and handed to the structure
    // archive with the external temperature of DATI.
    const double interna = TemperaturaInternaVoceCorrente(f_);
    const RigaVerificaTrasmittanza r = RigaCorrente();
    if (r.codice.startsWith(QLatin1String("STP")))
        return;  // a ground exchange has no archive window
    QString esito;
    const double esterna = p.DBISAMTableDATI.field(QStringLiteral("TEMPERATURA")).asDouble();
    // Kinds 3 and 4 open the same archive, told apart by the flag; a window is opened by element
    // and code. Any other kind ends here without opening anything.
    switch (r.tipo) {
    case 3:
    case 4: esito = ApriTabellaStrutture(p, &f_, {r.tipo == 3, r.codice, esterna, interna}); break;
    case 5: esito = ApriTabellaInfissi(p, &f_, r.elemento, r.codice); break;
    default: return;
    }
    // An empty result means there is nothing to refresh, so neither the calculation nor the
    // rebuilding of the page takes place.
    if (esito.isEmpty())
        return;
    f_.repaint();
    // Tab and record number are noted before the calculation and the link below, which make the
    // lists anew and would lose them.
    const int pagina = PageControlVERIFICATRASMITTANZE->currentIndex();
    db::Table *elenchi[] = {&p.DBISAMTableTRASMITTANZALIMITE, &p.DBISAMTableTRASMITTANZALIMITE30,
                            &p.DBISAMTableTRASMITTANZADIVISORI, &p.DBISAMTableTRASMISSIONESOLARE};
    const int posizione = elenchi[pagina]->recNo();
    try {
        // The recalculation needs both the project's real-time setting and a function set on the
        // window; without either, the page is still rebuilt below.
        if (p.DBISAMTableDATI.field(QStringLiteral("CALCOLIREALTIME")).asBool() && f_.CalcolaElementiDisperdenti) {
            ui::Hourglass clessidra;
            f_.CalcolaElementiDisperdenti();
        }
    } catch (const std::exception &e) {
        // The error is shown and goes no further, so the lists are rebuilt even when the
        // calculation failed.
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
    // the link again: its list is made anew
    f_.dxNavBar1LinkClick(f_.CollegamentoNavigazione(QStringLiteral("Verifica trasmittanze limite")));
    // Restored only after the link has run. The row is found again by its number, not by its code,
    // so if the new list has other rows the same position may hold a different one.
    PageControlVERIFICATRASMITTANZE->setCurrentIndex(pagina);
    if (elenchi[pagina]->active() && posizione > 0)
        elenchi[pagina]->setRecNo(posizione);
}
