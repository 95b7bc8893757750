// The buttons and actions of the project window that open the detail dialogs of rooms, zones,
// elements, plants and generators (lighting, natural ventilation, shading, air ducts, heat recovery, monthly
// heat-pump temperatures, cogeneration curve points, the zones of a generator), the heat-loss
// chart, and the plant's texts of the technical report.

#include "shell/project_window/pratica_form.h"

#include "archives/envelope/ui/calcolo_fattore_ombreggiatura_form.h"
#include "calc/routines/base/agganci_progetto.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/field_link.h"
#include "platform/ui/popup_menu.h"
#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/dialogs/associa_generatore_form.h"
#include "shell/dialogs/associazione_generatore.h"
#include "shell/dialogs/calcola_eta_d_aria_form.h"
#include "shell/dialogs/calcolo_appendice_f_form.h"
#include "shell/commands/comando_calcolo.h"
#include "shell/project_window/pages/descrizioni_impianto.h"
#include "shell/charts/grafico_dispersioni_form.h"
#include "shell/dialogs/illuminazione_interna_form.h"
#include "shell/dialogs/illuminazione_vano.h"
#include "shell/dialogs/nuova_curva_cogen_form.h"
#include "shell/project_window/pages/righe_pagina.h"
#include "shell/dialogs/temperature_mensili_pdc_form.h"
#include "shell/dialogs/ventilazione_vano_form.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Adds the buttons, menu items and actions that open the detail dialogs, and holds the commands
// behind them. Setup finds pages and controls by object name or in the control maps, so the pages
// must already exist when it runs. Most commands share one path: check that the table has a
// current row, post what is being edited, then open the dialog with the identifier of that row.
// Commands that change results or rely on them also start a calculation. AggiornaPulsantiVano is
// apart from this: it adjusts the two room buttons to the zone the room belongs to.
bool RigaCorrente(db::Table &t) { return t.active() && !t.isEmpty(); }

// A button that writes what its control shows first.
QPushButton *PulsanteDialogo(TPraticaForm *f, QPushButton *b, std::function<void()> azione)
{
    // Without this, Enter pressed in a field of a dialog window could fire the button.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, f, [azione = std::move(azione)] {
        // The commands read the tables and not the controls, so a value still being typed would
        // otherwise be missed.
        ui::commitFocusedControl();
        azione();
    });
    return b;
}

// An action of the list whose command is here.
void CollegaAzione(TPraticaForm &f, const char *nome, std::function<void()> comando)
{
    // An action name that is not found is skipped silently, so a misspelt name shows up only as a
    // command that does not respond.
    QAction *a = f.Azione(QLatin1String(nome));
    if (!a)
        return;
    // Drops all earlier receivers of the trigger, so the command below replaces the old one and
    // does not run beside it.
    QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
    QObject::connect(a, &QAction::triggered, &f, [comando = std::move(comando)] { comando(); });
}

} // namespace

void TPraticaForm::CreaPulsantiDialoghi()
{
    // Room page: lighting and natural ventilation of the room, under its data.
    if (auto *layout = qobject_cast<QVBoxLayout *>(TabSheetVANO->layout())) {
        auto *riga = new QWidget;
        auto *h = new QHBoxLayout(riga);
        h->setContentsMargins(8, 0, 8, 0);
        auto *luce = new QPushButton(QStringLiteral("Illuminazione ambiente"));
        // AggiornaPulsantiVano looks up this button and the next by these object names.
        luce->setObjectName(QStringLiteral("SpeedButtonIlluminazioneInterna"));
        auto *aria = new QPushButton(QStringLiteral("Ventilazione per vano"));
        aria->setObjectName(QStringLiteral("SpeedButtonVENTILAZIONEPERVANO"));
        h->addWidget(PulsanteDialogo(this, luce, [this] { SpeedButtonIlluminazioneInternaClick(); }));
        h->addWidget(PulsanteDialogo(this, aria, [this] { SpeedButtonVENTILAZIONEPERVANOClick(); }));
        h->addStretch(1);
        // Position 2 puts the row after the first two items of the page, so a change to the order
        // of the page's layout moves the buttons too.
        layout->insertWidget(2, riga);
    }
    // The zone not conditioned lights itself too.
    if (auto *tabs = TabSheetZONANONSERVITA->findChild<QTabWidget *>(QStringLiteral("PageControlZONANONRISCALDATA"))) {
        RighePagina r(tabs, controlliZona_);
        r.continua("TabSheetZONANONRISCALDATA", &dsEDIFICIO);
        // The same command serves rooms and unconditioned zones because it works on the current
        // row of the tree.
        PulsanteDialogo(this, r.pulsante("SpeedButtonILLZONENONRSC", "Illuminazione ambiente"),
                        [this] { SpeedButtonIlluminazioneInternaClick(); });
    }
    // Zone ventilation and plant air distribution: appendix F of the recovery, the ducts.
    if (QWidget *w = controlliZona_.value(QStringLiteral("btn11300_1_AppendiceF")))
        if (auto *b = w->findChild<QPushButton *>()) {
            // This button is already on the zone page; it only gets its caption and command here.
            // The true passed below marks the call as coming from a zone, which adds a
            // recalculation afterwards.
            b->setText(QStringLiteral("Calcola da UNI/TS 11300-1 - Appendice F"));
            PulsanteDialogo(this, b, [this] { btnRecuperatoreUTAClick(true); });
        }
    {
        RighePagina r(PageControlIMPIANTO, controlliImpianto_);
        r.continua("TabSheetIMPIANTOAERAULICA", &dsEDIFICIO);
        PulsanteDialogo(this, r.pulsante("btnCalcolaAeraulica", " Calcola perdite distribuzione aeraulica "),
                        [this] { btnCalcolaAeraulicaClick(); });
        PulsanteDialogo(this, r.pulsante("btnRecuperatoreUTA", "Calcola da UNI/TS 11300-1 - Appendice F"),
                        [this] { btnRecuperatoreUTAClick(false); });
    }
    CreaSchedaTrasporto();
    CreaSchedaDescrizioni();
    // Heat pump: the monthly temperatures of its source and sink.
    {
        RighePagina r(PageControlGENERATORE, controlliGeneratore_);
        r.continua("TabSheetGENPOMPADICALORE", &dsGENERATORE);
        // The number picks the button's name and caption and is also what the dialog receives: 1
        // is the cold source, 2 the hot sink.
        for (const int tipo : {1, 2})
            PulsanteDialogo(this,
                            r.pulsante(tipo == 1 ? "SpeedButtonTEMPMENSILI_SORGENTE_FREDDA" : "SpeedButtonTEMPMENSILI_POZZO_CALDO",
                                       tipo == 1 ? "Temperature mensili Sorgente Fredda" : "Temperature mensili Pozzo Caldo"),
                            [this, tipo] {
                                PostaSeInModifica(pratica.DBISAMTableGENERATORE);
                                ApriTemperatureMensiliPdC(*this, tipo);
                            });
    }
    // Cogeneration curve: a point added or edited.
    if (auto *curva = findChild<ui::DbGrid *>(QStringLiteral("cxGridCOGENCURVE")))
        if (auto *menu = curva->findChild<ui::PopupMenu *>()) {
            // On an empty menu this is null: the new items are then simply appended and no
            // separator is added.
            QAction *primo = menu->actions().value(0);
            // Both items go in before the same old first item, so they keep the order of the loop:
            // add, edit, separator, then the old items.
            for (const bool aggiungi : {true, false}) {
                // Made apart and put before the first item: moving an item of the menu would
                // drop what its trigger runs.
                auto *a = new QAction(aggiungi ? QStringLiteral("Aggiungi record ...") : QStringLiteral("Modifica record ..."), menu);
                a->setObjectName(aggiungi ? QStringLiteral("btnAddCoGenCurva") : QStringLiteral("btnEditCoGenCurva"));
                // The table is read again only if the dialog reports a change; a cancel leaves the
                // grid as it is.
                connect(a, &QAction::triggered, this, [this, aggiungi] {
                    if (ApriNuovaCurvaCoGen(pratica.DBISAMTableCOGENCURVE, aggiungi, this))
                        pratica.DBISAMTableCOGENCURVE.refresh();
                });
                menu->insertAction(primo, a);
            }
            if (primo)
                menu->insertSeparator(primo);
        }
    CollegaAzione(*this, "ActionAssociaGeneratoreAlleZone", [this] { Associaallazona1Click(); });
    CollegaAzione(*this, "ActionVisualizzaGraficoDispersioni", [this] { ActionVisualizzaGraficoDispersioniExecute(); });
}

// Builds the tab with the texts of the technical report, one row for each entry of
// CapitoliImpianto. A new entry in that list gets its field, buttons and command without any
// change here.
void TPraticaForm::CreaSchedaDescrizioni()
{
    RighePagina r(PageControlIMPIANTO, controlliImpianto_);
    QWidget *scheda = r.scheda("TabSheetDESCRIZIONI_IMPIANTO", QStringLiteral(" DATI RELAZIONE TECNICA "), &dsEDIFICIO);
    const QIcon guida = scheda->style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    QList<QLabel *> didascalie;
    for (const CapitoloImpianto &c : CapitoliImpianto()) {
        ui::DbLineEdit *e = r.edit(c.campo, c.didascalia, c.edit);
        e->setFixedWidth(420);
        if (auto *didascalia = e->parentWidget()->findChild<QLabel *>())
            didascalie << didascalia;
        e->link().setReadOnly(true);  // written through the editor only
        // The order of the two addButton calls decides the number each one reports on a click, and
        // that number is passed on to ModificaCapitoloImpianto; swapping them would swap their
        // effects.
        e->addButton({}, QStringLiteral("Modifica il testo"));
        e->addButton(guida, QStringLiteral("Indicazioni della relazione tecnica"));
        // The name is copied because the lambda outlives the loop and its reference to the
        // chapter.
        const QString nome = QLatin1String(c.edit);
        connect(e, &ui::DbLineEdit::buttonClicked, this,
                [this, nome](int pulsante) { cxDBButtonEditDescrizionePropertiesButtonClick(nome, pulsante); });
    }
    // the long captions line their edits up
    int larghezza = 0;
    // A first pass finds the widest caption and a second gives that width to all: hints of 180,
    // 240 and 210 pixels make every caption at least 240 wide.
    for (QLabel *l : didascalie)
        larghezza = std::max(larghezza, l->sizeHint().width());
    for (QLabel *l : didascalie)
        l->setMinimumWidth(larghezza);
}

// Sets the room buttons according to the parent zone. Rows of another TIPO leave the buttons as
// they are.
void TPraticaForm::AggiornaPulsantiVano()
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    if (!RigaCorrente(albero) || albero.field(QStringLiteral("TIPO")).asInteger() != 2)
        return;
    auto *luce = TabSheetVANO->findChild<QPushButton *>(QStringLiteral("SpeedButtonIlluminazioneInterna"));
    auto *aria = TabSheetVANO->findChild<QPushButton *>(QStringLiteral("SpeedButtonVENTILAZIONEPERVANO"));
    if (!luce || !aria)
        return;
    // The parent is looked up through a separate table on the same data, because moving the cursor
    // of the tree's own table would take the window off the current room.
    db::Table zone(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    zone.open();
    const bool trovata = zone.locate(QStringLiteral("IDUNICO"), albero.field(QStringLiteral("PADRE")).asInteger());
    // Dwellings have no lighting need to calculate.
    const QString categoria = trovata ? zone.field(QStringLiteral("CATEGORIAZONA")).asString() : QString();
    luce->setVisible(trovata);
    // The match is on the exact text, space included: "E1 (1)" disables the button, "E1 (3)"
    // leaves it enabled. Without a parent the category is empty and the button counts as enabled,
    // but the line above has hidden it.
    luce->setEnabled(categoria != QLatin1String("E1 (1)") && categoria != QLatin1String("E1 (2)"));
    // The test on trovata comes first so that the field is not read from a row that was not
    // located.
    aria->setEnabled(trovata && zone.field(QStringLiteral("VENTILAZIONEPERVANO")).asBool());
}

void TPraticaForm::SpeedButtonIlluminazioneInternaClick()
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    if (!RigaCorrente(albero))
        return;
    // Pending edits are posted before the category is worked out, so that the dialog starts from
    // the stored row.
    PostaSeInModifica(albero);
    ApriIlluminazioneInterna(*this, CategoriaIlluminazione(albero, pratica.cArchivioPath),
                             albero.field(QStringLiteral("IDUNICO")).asInteger());
}

void TPraticaForm::SpeedButtonOmbreggiaturaClick()
{
    db::Table &e = pratica.DBISAMTableELEMENTI;
    if (!RigaCorrente(e))
        return;
    PostaSeInModifica(e);
    ApriCalcoloFattoreOmbreggiatura(&pratica, nullptr, this);
    // Posts again what the shading dialog may have left in edit on the element.
    PostaSeInModifica(e);
}

void TPraticaForm::SpeedButtonVENTILAZIONEPERVANOClick()
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    if (!RigaCorrente(albero))
        return;
    ApriVentilazioneVano(*this, albero.field(QStringLiteral("IDUNICO")).asInteger());
}

void TPraticaForm::btnCalcolaAeraulicaClick()
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    if (!RigaCorrente(albero))
        return;
    PostaSeInModifica(albero);
    ApriCalcolaEtaDAria(*this, int(albero.field(QStringLiteral("METODO_ETADARIA")).asInteger()),
                        albero.field(QStringLiteral("IDUNICO")).asInteger(), -1);
}

// Opens the appendix F calculation for the recovery unit. The zone page passes true and the plant
// page false; only the first asks for a recalculation at the end.
void TPraticaForm::btnRecuperatoreUTAClick(bool zona)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    if (!RigaCorrente(albero))
        return;
    PostaSeInModifica(albero);
    {
        // The function needs a name because the guard below takes its address. Being declared
        // first, it is destroyed last and is still valid when the guard ends.
        const std::function<void(bool)> aggancia = [this](bool attacca) { AgganciaEventiZona(*this, attacca); };
        GestoriStaccati staccati(&aggancia);
        ApriCalcolo11300_1_AppendiceF(*this);
        // Posted inside the block, while the guard is still in place, so the zone handlers do not
        // react to this write.
        PostaSeInModifica(albero);
    }
    // Comes after the block so that the handlers are attached again before the recalculation.
    if (zona)
        RicalcoloSeTempoReale(*this);
}

void TPraticaForm::Associaallazona1Click()
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (!RigaCorrente(g))
        return;
    // Actions do not pass through PulsanteDialogo, so the focused control has to be committed
    // here.
    ui::commitFocusedControl();
    // The zones are looked up through the archive path and not through the open tables, so pending
    // changes must be posted first.
    PostaTabelleAperte(pratica.Proprietario, false);
    const qint64 generatore = g.field(QStringLiteral("IDUNICO")).asInteger();
    QStringList zone = ZoneServiteDalGeneratore(pratica.cArchivioPath, generatore);
    // The list goes in with the zones now served and comes back with the user's choice; it is
    // applied only when the dialog is confirmed.
    if (ApriAssociaGeneratoreAllaZona(pratica.cArchivioPath, g.field(QStringLiteral("DESCRIZIONE")).asString(), zone, this))
        AssociaGeneratoreAZone(pratica, generatore, zone);
}

void TPraticaForm::ActionVisualizzaGraficoDispersioniExecute()
{
    ui::commitFocusedControl();
    // The chart draws calculated results, so it is not opened when they cannot be had.
    if (!CalcoloSeNecessario(*this))
        return;
    ApriGraficoDispersioni(*this, -1);
}

// Finds the chapter by the name of its edit and passes the button number on. An unknown name does
// nothing. The loop does not stop at a match, so the names must be unique or the editor would open
// twice.
void TPraticaForm::cxDBButtonEditDescrizionePropertiesButtonClick(const QString &edit, int pulsante)
{
    for (const CapitoloImpianto &c : CapitoliImpianto())
        if (edit == QLatin1String(c.edit))
            ModificaCapitoloImpianto(pratica.DBISAMTableEDIFICIO, c, pulsante);
}
