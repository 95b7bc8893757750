// The small buttons of the generator page: default values of the standards, the calculator
// dialogs of distribution, burner auxiliaries and heat pumps, the carrier's primary-energy
// factors, the protected factor fields, and the cogeneration curve and solar method A rows.

#include "shell/project_window/pratica_form.h"

#include "archives/envelope/ui/calcola_eta_d_form.h"
#include "archives/generators/biomasse.h"
#include "archives/generators/cogeneratore.h"
#include "archives/generators/copia_generatore.h"
#include "archives/generators/mappe_pdc.h"
#include "archives/generators/ui/scegli_valore_form.h"
#include "calc/routines/generation/ausiliari_bruciatore.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/field_link.h"
#include "platform/ui/popup_menu.h"
#include "shell/project_window/pages/moduli_pagina.h"
#include "shell/project_window/pages/righe_pagina.h"
#include "shell/project_window/pages/valori_pulsanti.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A double click on a protected factor asks before it opens.
class DoppioClicFattore : public QObject {
public:
    // Parented to the form because installEventFilter takes no ownership; the filter is destroyed
    // with the window and needs no delete elsewhere.
    DoppioClicFattore(TPraticaForm *f, const QString &nome) : QObject(f), f_(f), nome_(nome) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Returning true swallows the double click, so the edit does not also react to it by
        // selecting a word. Other events go on to the base class, which lets them through.
        if (e->type() == QEvent::MouseButtonDblClick) {
            f_->cxDBTextEditFC_EPNRDblClick(nome_);
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    TPraticaForm *f_;
    // Handed on as the sender name. It must match one of the literals compared in
    // cxDBTextEditFC_EPNRDblClick, otherwise the double click is swallowed and nothing happens.
    QString nome_;
};

// The generator's change handlers detached while a button writes, attached on every way out.
struct GeneratoreStaccato {
    TPraticaForm &f;
    // Create it after the last dialog and before the first edit(). As a local it outlives the
    // post() that follows, so the handlers come back when the row is already complete.
    explicit GeneratoreStaccato(TPraticaForm &finestra) : f(finestra) { f.AgganciaEventiGeneratore(false); }
    ~GeneratoreStaccato() { db::restoreOnExit([&] { f.AgganciaEventiGeneratore(true); }); }
};

// First guard of the click methods, since the buttons can be pressed with no row selected. It is
// used for other tables as well as the generator's: true means open with at least one row, so
// field reads have a current record.
bool GeneratoreCorrente(db::Table &g) { return g.active() && !g.isEmpty(); }

} // namespace

// Must run after the page has filled controlliGeneratore_, because the later part looks up rows
// made there and silently passes over names it does not find. It must also run once only: the
// protected factors are appended to fattoriProtetti_, and a second run would list them twice and
// connect the existing buttons twice.
void TPraticaForm::CreaPulsantiGeneratore()
{
    RighePagina s(PageControlGENERATORE, controlliGeneratore_);
    // Makes a new button at the current place in the page. Auto-default is switched off so that
    // Enter pressed in an edit of a dialog does not trigger one of these buttons.
    const auto pulsante = [this, &s](const char *nome, const char *testo, std::function<void()> azione) {
        QPushButton *b = s.pulsante(nome, testo);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [azione = std::move(azione)] {
            // A click may arrive while the last typed value is still only in the edit. Committing
            // first lets the action read it from the table: an area just typed must count when the
            // pump power is worked out from it.
            ui::commitFocusedControl();
            azione();
        });
        return b;
    };
    // The button's name is also the key by which btnSolareTermicoWauxDefaultClick picks its
    // branch, so renaming a button here means changing the literal there. The bare pointer is kept
    // in the lambda, which holds only because the callers pass string literals.
    const auto valore = [this, &pulsante](const char *nome, const char *testo) {
        pulsante(nome, testo, [this, nome] { btnSolareTermicoWauxDefaultClick(QLatin1String(nome)); });
    };

    s.continua("TabSheetGENSOLARETERMICO", &dsGENERATORE);
    s.edit("ST_SUPERFICIE", " Superficie dei collettori [m²]:");
    s.edit("ST_WAUX", " Potenza della pompa del circuito solare [W]:");
    valore("btnSolareTermicoWauxDefault", "Valore da 11300-4 Appendice C.2.9");
    valore("btnSolareTermicoEtaLoopDefault", "Valore da 11300-4 Appendice C.2.7");
    s.edit("ST_TAUX", " Ore di funzionamento della pompa [h]:");
    valore("btnSolareTermicoTauxDefault", "Valore da 11300-4 Appendice C.2.9");
    s.scelta("ST_TIPOCOLLETTORE", " Tipologia del collettore:",
             {{1, "Collettori a tubi sottovuoto con assorbitore piano"},
              {2, "Collettori a tubi sottovuoto con assorbitore circolare"},
              {3, "Collettori piani vetrati"},
              {4, "Collettori non vetrati"}});
    s.edit("ST_ETAPERDITEZERO", " Rendimento a perdite nulle η0:");
    s.edit("ST_A1", " Coefficiente a1 [W/m²K]:");
    s.edit("ST_A2", " Coefficiente a2 [W/m²K²]:");
    s.edit("ST_IAM", " Fattore IAM:");
    valore("btnSolareTermicoProspettoC2", "Valori da 11300-4 - Prospetto C.2");
    // AZIMUT is shown on the solar page and on the photovoltaic page. The third argument gives
    // each edit its own control name, so that the two rows do not share one.
    s.edit("AZIMUT", " Azimut [°]:", "cxDBTextEditAZIMUTSOLARE");
    valore("btnSolareTermicoAzimut", "Orientamenti standard");
    // Same tab, other data source: the reflectance is a field of DATI, not of the generator, so
    // the rows from here on are bound to dsDATI.
    s.continua("TabSheetGENSOLARETERMICO", &dsDATI);
    s.edit("RIFLETTANZACIRCOSTANTE", " Riflettanza superficie circostante:", "cxDBTextEditRIFLETTANZAGENERATORE");
    valore("btnRiflettanzaParametri", "Valore da 10349-1 - Prospetto C.2");
    {
        // Solar method A: the monthly rows of the generator.
        auto *griglia = new ui::DbGrid;
        griglia->setObjectName(QStringLiteral("cxGridSOLAREMETODOA"));
        // The data source is a child of its grid and goes away with it; the table belongs to
        // pratica and stays.
        griglia->setSource(new ui::DataSource(&pratica.DBISAMTableSOLAREMETODOA, griglia));
        griglia->addColumn(moduli::colonna("FABBISOGNOAPPLICATO", "Fabbisogno applicato", 130));
        griglia->addColumn(moduli::colonna("FSOL", "Fsol", 90));
        griglia->addColumn(moduli::colonna("QPAR", "Qpar", 90));
        griglia->addColumn(moduli::colonna("QBU", "Qbu", 90));
        griglia->setMinimumHeight(110);
        auto *menu = new ui::PopupMenu(griglia);
        menu->addItem(QStringLiteral("Appendi"), [this] { AppendiSOLAREMETODOAClick(); });
        menu->addItem(QStringLiteral("Elimina"), [this] { EliminaSOLAREMETODOAClick(); });
        menu->attachTo(griglia);
        s.aggiungi(griglia, QStringLiteral("cxGridSOLAREMETODOA"));
    }

    s.continua("TabSheetGENFOTOVOLTAICO", &dsGENERATORE);
    s.edit("AZIMUT", " Azimut [°]:", "cxDBTextEditAZIMUTFV");
    valore("btnFotoVoltaicoAzimut", "Orientamenti standard");
    s.edit("FV_FATTOREPOTENZA", " Fattore di potenza di picco Kpv:");
    valore("btnFotoVoltaicoProspetto11", "Valori da 11300-4 - Prospetto 11");
    s.edit("FV_FATTOREEFFICIENZA", " Fattore di efficienza:");
    valore("btnFotoVoltaicoProspetto10", "Valori da 11300-4 - Prospetto 10");

    s.continua("TabSheetGENTELERISCALDAMENTO", &dsGENERATORE);
    s.edit("TR_TETA_SS_W", " Temperatura media in sottostazione [°C]:");
    valore("btnTR_TETA_SS_W", "Valore da 11300-4 - Prospetto 33");

    s.continua("TabSheetGENRISCALDAMENTO", &dsGENERATORE);
    pulsante("SpeedButtonPOTENZAMINIMA", "potenza minima del generatore", [this] { SpeedButtonPOTENZAMINIMAClick(); });
    s.continua("TabSheetGENPOMPADICALORE", &dsGENERATORE);
    pulsante("SpeedButtonCalcolaEtaGNPdC", "Calcola prestazioni della pompa di calore",
             [this] { SpeedButtonCalcolaEtaGNPdCClick(); });

    s.continua("TabSheetGENCOGENERATORE", &dsGENERATORE);
    {
        auto *unita = new ui::DbGrid;
        unita->setObjectName(QStringLiteral("cxGridDBTableViewCOGENERATOREMETODOA"));
        auto *dsUnita = new ui::DataSource(&pratica.DBISAMTableCOGENERATORI, unita);
        unita->setSource(dsUnita);
        unita->addColumn(moduli::colonna("MODULOATTIVO", "Unità Attiva", 80, true));
        unita->addColumn(moduli::colonna("NOMEMODULO", "Unità", 180));
        unita->addColumn(moduli::colonna("P_EL_OUT_NOM", "Pel [kW]", 80));
        unita->addColumn(moduli::colonna("P_TH_OUT_NOM", "Pth [kW]", 80));
        // An inactive unit reads struck through, in the grey of disabled text.
        unita->setCellPainter([this, unita](QPainter *p, const QStyleOptionViewItem &o, int riga, int colonna) {
            // Reads the row being painted through valueAt, not the current record, so painting
            // does not move the table's cursor.
            db::Table &t = pratica.DBISAMTableCOGENERATORI;
            const int campo = t.fieldIndex(QStringLiteral("MODULOATTIVO"));
            // Returning false leaves the cell to the grid's normal drawing. That covers active
            // units, a table without the MODULOATTIVO field, and column 0, where the active mark
            // itself stays readable on an inactive unit too.
            if (colonna == 0 || campo < 0 || t.valueAt(riga, campo).toBool())
                return false;
            // The painter is shared between cells: without the save and restore pair the
            // struck-through font and grey pen would carry over to the cells drawn next.
            p->save();
            QFont f = o.font;
            f.setStrikeOut(true);
            p->setFont(f);
            p->setPen(o.palette.color(QPalette::Disabled, QPalette::Text));
            // The text and its horizontal alignment come from the model, so numbers keep the side
            // they have in active rows. The rectangle is narrowed by 3 pixels on the left and on
            // the right to keep the text off the cell border.
            const QModelIndex i = unita->model()->index(riga, colonna);
            p->drawText(o.rect.adjusted(3, 0, -3, 0), int(Qt::AlignVCenter) | int(i.data(Qt::TextAlignmentRole).toInt()),
                        i.data().toString());
            p->restore();
            return true;
        });
        unita->setMinimumHeight(100);
        s.aggiungi(unita, QStringLiteral("cxGridDBTableViewCOGENERATOREMETODOA"));
        auto *curva = new ui::DbGrid;
        curva->setObjectName(QStringLiteral("cxGridCOGENCURVE"));
        curva->setSource(new ui::DataSource(&pratica.DBISAMTableCOGENCURVE, curva));
        curva->addColumn(moduli::colonna("FC_EL", "Fattore di carico elettrico", 150));
        curva->addColumn(moduli::colonna("PARAMETRO_DELTA", "Delta", 90));
        curva->addColumn(moduli::colonna("PARAMETRO_GAMMA", "Gamma", 90));
        curva->setMinimumHeight(140);
        auto *menu = new ui::PopupMenu(curva);
        menu->addItem(QStringLiteral("Inserisci curva prestazionale standard"), [this] { btnCaricaCurveStandardClick(); });
        menu->addItem(QStringLiteral("Elimina tutti i record della curva prestazionale"), [this] { btnSvuotaCurvaClick(); });
        menu->addItem(QStringLiteral("Elimina record"), [this] { btnDelCoGenCurvaClick(); });
        menu->attachTo(curva);
        s.aggiungi(curva, QStringLiteral("cxGridCOGENCURVE"));
    }

    // Buttons the page made already.
    const auto collega = [this](const char *nome, std::function<void()> azione) {
        // Looks the row up by control name and takes the first push button inside it. If the row
        // or its button is absent nothing is connected, so a misspelt name shows up only as a
        // button that does nothing.
        if (QWidget *w = controlliGeneratore_.value(QLatin1String(nome)))
            if (auto *b = w->findChild<QPushButton *>())
                connect(b, &QPushButton::clicked, this, [azione = std::move(azione)] {
                    ui::commitFocusedControl();
                    azione();
                });
    };
    collega("SpeedButtonCalcolaETAD", [this] { SpeedButtonCalcolaETADClick(QStringLiteral("SpeedButtonCalcolaETAD")); });
    collega("SpeedButtonCalcolaETADW", [this] { SpeedButtonCalcolaETADWClick(); });
    collega("BtnAusiliari", [this] { btnCalcolaAuxProspettoB4Click(); });
    collega("BtnModificaFattori", [this] { cxDBTextEditFC_EPNRDblClick(QStringLiteral("SpeedButtonMODIFICAFDICONV")); });
    // The order of this list is a contract: cxDBTextEditFC_EPNRDblClick unlocks by position, 0 for
    // FC_EPNR, 1 for FC_EPR and 2 for PERCENTUALE_FR. The positions hold when the three edits are
    // all found, so a new field belongs at the end.
    for (const char *campo : {"FC_EPNR", "FC_EPR", "PERCENTUALE_FR"})
        if (QWidget *w = controlliGeneratore_.value(QLatin1String(campo)))
            if (auto *e = w->findChild<ui::DbLineEdit *>()) {
                fattoriProtetti_ << e;
                e->installEventFilter(new DoppioClicFattore(this, QStringLiteral("cxDBTextEdit") + QLatin1String(campo)));
            }
    // These two edits get the filter but are not added to fattoriProtetti_, so the button that
    // unlocks the whole list does not touch them; they open one at a time through their own double
    // click. Either pointer may be null.
    for (ui::DbLineEdit *e : {cxDBTextEditELE_FP_NREN, cxDBTextEditELE_FP_REN})
        if (e)
            e->installEventFilter(new DoppioClicFattore(this, e == cxDBTextEditELE_FP_NREN
                                                                  ? QStringLiteral("cxDBTextEditELE_FP_NREN")
                                                                  : QStringLiteral("cxDBTextEditELE_FP_REN")));
}

// Works in two phases. First the button's name selects the fields and values to write, asking the
// picker where needed; then one common block at the end writes them in a single post. A cancelled
// picker or an unknown name returns in the first phase, before the handlers are detached or the
// row is put in edit.
void TPraticaForm::btnSolareTermicoWauxDefaultClick(const QString &pulsante)
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (!GeneratoreCorrente(g))
        return;
    const auto numero = [&g](const char *campo) { return g.field(QLatin1String(campo)).asDouble(); };
    // Handled apart from the rest because its target is DATI, while the common block at the end
    // writes to the generator. The generator's handlers can stay attached, as no generator field
    // changes here.
    if (pulsante == QLatin1String("btnRiflettanzaParametri")) {
        db::Table &dati = pratica.DBISAMTableDATI;
        const SceltaValore scelta = ScegliValoreDaTabella(12, dati.field(QStringLiteral("RIFLETTANZACIRCOSTANTE")).asDouble());
        if (!scelta.ok)
            return;
        PostaSeInModifica(dati);
        dati.edit();
        dati.field(QStringLiteral("RIFLETTANZACIRCOSTANTE")).setDouble(scelta.valore);
        dati.post();
        return;
    }
    // What to write: the fields and their values, asked of the picker where the button does.
    QList<std::pair<QString, QVariant>> scritture;
    // Pump power from the collector area, 5 W per m² plus a fixed 50 W: 4 m² gives 4 * 5 + 50 = 70
    // W, and an area of 0 gives 50 W. ST_SUPERFICIE has to be filled in before the button is
    // pressed.
    if (pulsante == QLatin1String("btnSolareTermicoWauxDefault"))
        scritture = {{QStringLiteral("ST_WAUX"), numero("ST_SUPERFICIE") * 5 + 50}};
    else if (pulsante == QLatin1String("btnSolareTermicoEtaLoopDefault")) {
        // When the loop efficiency is flagged as calculated the button leaves it alone; the fixed
        // 0.8 is written only while the flag is off.
        if (g.field(QStringLiteral("ST_ETALOOP_CALCOLATO")).asBool())
            return;
        scritture = {{QStringLiteral("ST_ETALOOP"), 0.8}};
    } else if (pulsante == QLatin1String("btnSolareTermicoTauxDefault"))
        scritture = {{QStringLiteral("ST_TAUX"), 2000}};
    else if (pulsante == QLatin1String("btnSolareTermicoProspettoC2")) {
        // The picker is opened with the collector type and its answer is translated into a full
        // set of coefficients. Type, efficiency, a1, a2 and IAM are written together, so the type
        // shown and the numbers beside it come from the same choice.
        const SceltaValore scelta = ScegliValoreDaTabella(13, numero("ST_TIPOCOLLETTORE"));
        if (!scelta.ok)
            return;
        const CoefficientiCollettore c = CoefficientiCollettoreSolare(scelta.valore);
        scritture = {{QStringLiteral("ST_TIPOCOLLETTORE"), c.tipo},
                     {QStringLiteral("ST_ETAPERDITEZERO"), c.etaPerditeZero},
                     {QStringLiteral("ST_A1"), c.a1},
                     {QStringLiteral("ST_A2"), c.a2},
                     {QStringLiteral("ST_IAM"), c.iam}};
    } else if (pulsante == QLatin1String("btnSolareTermicoAzimut") || pulsante == QLatin1String("btnFotoVoltaicoAzimut")) {
        // Both azimuth buttons end here because the two pages edit the same AZIMUT field of the
        // generator.
        const SceltaValore scelta = ScegliValoreDaTabella(14, numero("AZIMUT"));
        if (!scelta.ok)
            return;
        scritture = {{QStringLiteral("AZIMUT"), scelta.valore}};
    } else if (pulsante == QLatin1String("btnFotoVoltaicoProspetto11")) {
        // The module type is stored as the index of the chosen entry and handed back as the first
        // argument the next time. Factor and index are written in the same post so that they keep
        // describing one choice.
        const SceltaValore scelta =
            ApriScegliValore(int(g.field(QStringLiteral("FV_TIPOMODULO")).asInteger()), 15, false, numero("FV_FATTOREPOTENZA"));
        if (!scelta.ok)
            return;
        scritture = {{QStringLiteral("FV_FATTOREPOTENZA"), scelta.valore}, {QStringLiteral("FV_TIPOMODULO"), scelta.indice}};
    } else if (pulsante == QLatin1String("btnFotoVoltaicoProspetto10")) {
        const SceltaValore scelta = ApriScegliValore(0, 16, false, numero("FV_FATTOREEFFICIENZA"));
        if (!scelta.ok)
            return;
        scritture = {{QStringLiteral("FV_FATTOREEFFICIENZA"), scelta.valore},
                     {QStringLiteral("FV_TIPOVENTILAZIONE"), scelta.indice}};
    } else if (pulsante == QLatin1String("btnTR_TETA_SS_W")) {
        const SceltaValore scelta = ScegliValoreDaTabella(17, numero("TR_TETA_SS_W"));
        if (!scelta.ok)
            return;
        scritture = {{QStringLiteral("TR_TETA_SS_W"), scelta.valore}};
    } else
        return;
    // Detached before edit() because several fields may change in a row: a handler running after
    // the first would see the new value of one field beside the old values of the others. The
    // guard lives to the end of the method, past post().
    GeneratoreStaccato staccato(*this);
    PostaSeInModifica(g);
    g.edit();
    for (const auto &[campo, v] : scritture)
        g.field(campo).setValue(v);
    g.post();
}

// One routine for three callers, told apart by the sender name: the generator page, the zone's
// plant row, and, for any other name, the current EDIFICIO row. The three keys start at -1,
// meaning not applicable, and those of the chosen row are filled in before the dialog opens.
void TPraticaForm::SpeedButtonCalcolaETADClick(const QString &mittente)
{
    db::Table *riga = &pratica.DBISAMTableEDIFICIO;
    qint64 zona = -1, impianto = -1, generatore = -1;
    if (mittente == QLatin1String("SpeedButtonCalcolaETAD")) {
        riga = &pratica.DBISAMTableGENERATORE;
        if (GeneratoreCorrente(*riga))
            generatore = riga->field(QStringLiteral("IDUNICO")).asInteger();
    } else if (mittente == QLatin1String("SpeedButtonCalcolaETADZONA")) {
        riga = &pratica.DBISAMTableIMPIANTIPERZONA;
        if (GeneratoreCorrente(*riga)) {
            zona = riga->field(QStringLiteral("IDZONA")).asInteger();
            impianto = riga->field(QStringLiteral("IDIMPIANTO")).asInteger();
        }
    } else if (GeneratoreCorrente(*riga))
        zona = impianto = riga->field(QStringLiteral("IDUNICO")).asInteger();
    // The branches above skip reading the keys when there is no row; the exit for all three cases
    // is here, before anything is posted or opened.
    if (!GeneratoreCorrente(*riga))
        return;
    // Pending typing is posted before the dialog opens. The method is read from the same row
    // straight after, and it later decides whether the result is written.
    PostaSeInModifica(*riga);
    const int metodo = int(riga->field(QStringLiteral("METODO_ETAD")).asInteger());
    const double risultato = ApriCalcolaEtaD(pratica, metodo, false, riga->field(QStringLiteral("RENDIMENTODISTRIB")).asDouble(),
                                             zona, generatore, impianto, ServiziDistribuzione());
    // The tables page edits the ETAD fields of the generator or of the zone's EDIFICIO row.
    db::Table &tabelle = zona == -1 ? pratica.DBISAMTableGENERATORE : pratica.DBISAMTableEDIFICIO;
    // Comes before the test on the result on purpose: whatever the dialog left in edit in this
    // table is posted even when no positive result comes back. Only the efficiency depends on that
    // result.
    PostaSeInModifica(tabelle);
    if (risultato <= 0)
        return;
    // Read after the dialog has closed, because the plant type is among the ETAD fields that can
    // be edited there.
    const bool espansioneDiretta = tabelle.field(QStringLiteral("ETAD_TIPOIMPIANTO")).asInteger() == 5;
    if (!riga->editing())
        riga->edit();
    // Only method 2 stores the result. With another method no field is assigned, but the row is
    // still posted and the panels are still requested.
    if (metodo == 2) {
        riga->field(QStringLiteral("RENDIMENTODISTRIB")).setDouble(risultato);
        // With plant type 5 there is no distribution pump power to keep, so it is set to zero. The
        // index test is needed because riga can be any of three tables and a missing field gives a
        // negative index.
        if (espansioneDiretta && riga->fieldIndex(QStringLiteral("ENERGIAPOMPE")) >= 0)
            riga->field(QStringLiteral("ENERGIAPOMPE")).setDouble(0);
    }
    riga->post();
    RichiediPannelliZona();
}

// The hot water counterpart of SpeedButtonCalcolaETADClick. The method is fixed at 1, no starting
// efficiency is passed (-1), and of the three keys only the generator's is given. The result goes
// to RENDIMENTODISTRIBW; zero or less leaves the field as it was.
void TPraticaForm::SpeedButtonCalcolaETADWClick()
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (!GeneratoreCorrente(g))
        return;
    PostaSeInModifica(g);
    const double risultato =
        ApriCalcolaEtaD(pratica, 1, true, -1, -1, g.field(QStringLiteral("IDUNICO")).asInteger(), -1, ServiziDistribuzione());
    if (risultato <= 0)
        return;
    g.edit();
    g.field(QStringLiteral("RENDIMENTODISTRIBW")).setDouble(risultato);
    g.post();
}

void TPraticaForm::btnCalcolaAuxProspettoB4Click()
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (!GeneratoreCorrente(g))
        return;
    // The type is compared trimmed and in upper case, so "Generatore a biomassa " still matches.
    // Biomass generators go to their own calculation without the question asked below for burners.
    if (g.field(QStringLiteral("TIPOGENERATORE")).asString().trimmed().toUpper() == QLatin1String("GENERATORE A BIOMASSA")) {
        CalcolaAusiliariProspettoB4(g);
        return;
    }
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Inserire i valori di potenza degli ausiliari elettrici come da Prospetto B4 e "
                                                "formula B.18 della UNI/TS 11300-2?"),
                                 QStringLiteral("CANCEL")))
        return;
    // Posted only after the confirmation, so answering no leaves a row in edit exactly as it was.
    PostaSeInModifica(g);
    CalcolaAusiliariBruciatoreProspettoB4(g);
}

void TPraticaForm::SpeedButtonPOTENZAMINIMAClick()
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (GeneratoreCorrente(g)) {
        PostaSeInModifica(g);
        ImpostaPotenzaMinimaBiomasse(g);
    }
}

void TPraticaForm::SpeedButtonCalcolaEtaGNPdCClick()
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (!GeneratoreCorrente(g))
        return;
    // Checked before posting, so a generator refused here keeps its pending edits.
    if (!PrestazioniPdcApribili(g))
        return;
    PostaSeInModifica(g);
    // A callable that may be unset; in that case the click has only posted the row.
    if (ApriPrestazioniPompaDiCalore)
        ApriPrestazioniPompaDiCalore();
}

// Needs a current row in both tables, because the factors are worked out for the generator within
// the pratica's DATI. The generator's handlers stay detached for the whole call, so fields changed
// by it do not start them again.
void TPraticaForm::DBISAMTableCOMBUSTIBILEChange()
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    db::Table &dati = pratica.DBISAMTableDATI;
    if (!GeneratoreCorrente(g) || !dati.active() || dati.isEmpty())
        return;
    GeneratoreStaccato staccato(*this);
    FattoriCombustibileGeneratore(pratica);
}

// Lifts the read-only state of the edits and writes nothing to the table. The button of the page
// opens the whole protected list without asking; a double click asks first and opens just the edit
// it fell on. Nothing in this method locks an edit again.
void TPraticaForm::cxDBTextEditFC_EPNRDblClick(const QString &mittente)
{
    const auto sblocca = [](ui::DbLineEdit *e) {
        if (e)
            ImpostaSolaLettura(e, false);
    };
    // A position beyond the list gives null, which sblocca ignores, so a page built without these
    // edits is not a problem here.
    const auto fattore = [this](int i) { return i < fattoriProtetti_.size() ? fattoriProtetti_[i] : nullptr; };
    const QString nonRinnovabile = QStringLiteral("Modificare il fattore di conversione in energia primaria non rinnovabile?");
    const QString rinnovabile = QStringLiteral("Modificare il fattore di conversione in energia primaria rinnovabile?");
    const auto chiedi = [](const QString &testo) { return ChiediConfermaOkAnnulla(testo, QStringLiteral("CANCEL")); };
    if (mittente == QLatin1String("SpeedButtonMODIFICAFDICONV")) {
        for (ui::DbLineEdit *e : fattoriProtetti_)
            sblocca(e);
    } else if (mittente == QLatin1String("cxDBTextEditFC_EPNR")) {
        if (chiedi(nonRinnovabile))
            sblocca(fattore(0));
    } else if (mittente == QLatin1String("cxDBTextEditFC_EPR")) {
        if (chiedi(rinnovabile))
            sblocca(fattore(1));
    } else if (mittente == QLatin1String("cxDBTextEditPERCENTUALE_FR")) {
        if (chiedi(QStringLiteral("Modificare la percentuale da fonte rinnovabile?")))
            sblocca(fattore(2));
    } else if (mittente == QLatin1String("cxDBTextEditELE_FP_NREN") || mittente == QLatin1String("cxDBTextEditELE_FP_REN")) {
        const bool primo = mittente == QLatin1String("cxDBTextEditELE_FP_NREN");
        ui::DbLineEdit *e = primo ? cxDBTextEditELE_FP_NREN : cxDBTextEditELE_FP_REN;
        if (chiedi(primo ? nonRinnovabile : rinnovabile) && e) {
            sblocca(e);
            // Drops the cursor set on the edit while it was locked, so that it takes its parent's
            // cursor again.
            e->unsetCursor();
        }
    }
}

// Needs a unit and a generator, because the curve is chosen by the generator's engine type while
// its rows are stored under the unit's key. The question comes first since the points already
// loaded for the unit are replaced.
void TPraticaForm::btnCaricaCurveStandardClick()
{
    db::Table &unita = pratica.DBISAMTableCOGENERATORI;
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (!GeneratoreCorrente(unita) || !GeneratoreCorrente(g))
        return;
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Inserire per questa unità la curva prestazionale standard da UNI 11300-4 "
                                                "Appendice I?\n\nNB: i dati della curva attualmente caricati saranno "
                                                "sovrascritti"),
                                 QStringLiteral("CANCEL")))
        return;
    CaricaCurveStandardCogeneratore(pratica.DBISAMTableCOGENCURVE, int(g.field(QStringLiteral("CG_TIPOMOTORE")).asInteger()),
                                    unita.field(QStringLiteral("IDUNICO")).asInteger());
}

void TPraticaForm::btnSvuotaCurvaClick()
{
    db::Table &curva = pratica.DBISAMTableCOGENCURVE;
    // The row test stands first in the condition, so an empty curve ends here without a question.
    if (!GeneratoreCorrente(curva)
        || !ChiediConfermaOkAnnulla(QStringLiteral("Eliminare tutti i record che formano la curva prestazionale di questa unità?"),
                                    QStringLiteral("CANCEL")))
        return;
    SvuotaCurvaCogeneratore(curva);
}

void TPraticaForm::btnDelCoGenCurvaClick()
{
    db::Table &curva = pratica.DBISAMTableCOGENCURVE;
    if (!GeneratoreCorrente(curva)
        || !ChiediConfermaOkAnnulla(QStringLiteral("Cancellare il record selezionato dalla curva prestazionale del cogeneratore?"),
                                    QStringLiteral("CANCEL")))
        return;
    // Pending typing is cancelled rather than posted: the record is about to go, and posting it
    // would first run the post handling on values nobody keeps.
    if (curva.editing())
        curva.cancel();
    curva.remove();
}

void TPraticaForm::AppendiSOLAREMETODOAClick()
{
    db::Table &righe = pratica.DBISAMTableSOLAREMETODOA;
    // Only active() is asked of the rows, since appending the first one to an empty table must
    // work. The generator, on the other hand, must exist, as the rows are its own.
    if (!righe.active() || !GeneratoreCorrente(pratica.DBISAMTableGENERATORE))
        return;
    PostaSeInModifica(righe);
    righe.append();
    // Posted straight away with no values typed, so the new row exists before the user fills it in
    // the grid and no insert is left open.
    righe.post();
}

void TPraticaForm::EliminaSOLAREMETODOAClick()
{
    db::Table &righe = pratica.DBISAMTableSOLAREMETODOA;
    if (!GeneratoreCorrente(righe)
        || !ChiediConfermaOkAnnulla(QStringLiteral("Eliminare la riga selezionata?"), QStringLiteral("CANCEL")))
        return;
    // As for the curve records, unsaved typing is dropped before the row is deleted.
    if (righe.editing())
        righe.cancel();
    righe.remove();
}
