// The ventilation, hot-water and heating tabs of the zone page, brought into line with the
// data of the current zone and of its plant-per-zone row whenever a governing field changes
// or the tree moves.

#include "shell/project_window/pratica_form.h"

#include "calc/verification/acs_locale_zone.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "shell/project_window/pages/impianti_zona.h"
#include "shell/project_window/pages/righe_pagina.h"
#include "shell/project_window/pages/stati_zona.h"
#include "archives/generators/voci_codificate.h"
#include "shell/dialogs/zona_non_riscaldata_form.h"
#include "project/items/zone.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// The fields whose change redraws the tabs: of the zone, then of its plant row.
const QStringList kCampiZona = {
    QStringLiteral("TIPOVENTILAZIONE"), QStringLiteral("VENT_TIPOFLUSSO"), QStringLiteral("VENT_MEC_PRERISCALDAMENTO"),
    QStringLiteral("VENTILAZIONE_RECUPERATORE"), QStringLiteral("VENTILAZIONEPERVANO"), QStringLiteral("USA_FREECOOLING"),
    QStringLiteral("ZONACONACS"), QStringLiteral("DESTINAZIONEZONA"), QStringLiteral("ACCUMULATOREACS"),
    QStringLiteral("ACCUMULATOREACSINTERNO"), QStringLiteral("ACCUMULATOREACSCALCOLATO"),
    QStringLiteral("ACSETAGNPRODUTTORE"), QStringLiteral("ACSCONRICIRCOLO"), QStringLiteral("METODO_ETADW"),
    // of a plant row
    QStringLiteral("ACS_LOCALEPERZONA"), QStringLiteral("ACCUMULATORERSC"), QStringLiteral("ACCUMULATORERSCINTERNO"),
    QStringLiteral("ACCUMULATORERSCCALCOLATO"), QStringLiteral("ACCUMULATORECOMBINATO"), QStringLiteral("DIST_ARIA_PRESENTE"),
    QStringLiteral("METODO_ETADARIA"), QStringLiteral("RSC_UTA"), QStringLiteral("IMPIANTITRASPORTO"),
    // cooling
    QStringLiteral("ZONACONRFC"), QStringLiteral("TIPOGENERAZIONERFC"), QStringLiteral("RFC_QLD_APPENDICEA"),
    QStringLiteral("TIPOQLDWRFC"), QStringLiteral("ACCUMULATORERFC"), QStringLiteral("VETTOREENERGETICO_RFC"),
    // of an unserved zone
    QStringLiteral("ZONANONRISCALDATA"), QStringLiteral("TIPOVALUTAZIONE")};
// Names are in capitals because fieldChanged upper-cases the field name before looking it up; an
// entry in small letters would never match. A field that decides the state of a heating control
// belongs here, or a change to it leaves the tabs as they were until the record moves.
const QStringList kCampiImpiantoZona = {
    QStringLiteral("RSC"), QStringLiteral("RFC"), QStringLiteral("TIPOEMISSIONE"), QStringLiteral("ETAE_CONSIDERA_FEMB"),
    QStringLiteral("METODO_ETAE"), QStringLiteral("METODO_ETAR"), QStringLiteral("METODO_ETAD"),
    QStringLiteral("CALCOLOTERMINALI")};


} // namespace

namespace {

// Redraws the zone tabs after a governing field of the zone or of its plant row changed.
class OsservatoreZona : public db::TableObserver {
public:
    // Registers itself with the table, so an observer works from the moment it is built and needs
    // no further call.
    OsservatoreZona(TPraticaForm *f, db::Table &t, const QStringList &campi) : f_(f), t_(&t), campi_(campi)
    {
        t.addObserver(this);
    }
    // Unregisters only while the table is still alive; tableDestroyed has cleared t_ if the table
    // went first, so either may be destroyed before the other.
    ~OsservatoreZona() override
    {
        if (t_)
            t_->removeObserver(this);
    }
    void tableDestroyed(db::Table &) override { t_ = nullptr; }
    void fieldChanged(db::Table &t, int campo) override
    {
        // The field arrives as an index into fieldDefs; one outside that list names no field and
        // is ignored, which also protects the lookup below.
        if (campo < 0 || campo >= int(t.fieldDefs().size()))
            return;
        const QString nome = t.fieldDefs()[size_t(campo)].name.toUpper();
        if (campi_.contains(nome))
            f_->RichiediPannelliZona();
        // A generator node renamed in the tree renames its generator.
        if (nome == QLatin1String("DESCRIZIONEBREVE") && &t == &f_->pratica.DBISAMTableEDIFICIO
            && t.field(QStringLiteral("TIPO")).asInteger() == 11)
            QTimer::singleShot(0, f_, [f = f_] { CambiaDescrizioneGeneratore(f->pratica); });
    }
    // Another current record may differ in every governing field, so no name is checked here.
    void recordChanged(db::Table &) override { f_->RichiediPannelliZona(); }

private:
    // Not owned. The form holds the observers in osservatoriZona_, so it outlives them.
    TPraticaForm *f_;
    db::Table *t_;
    QStringList campi_;
};

} // namespace

// Builds the zone page. Its controls are found again in controlliZona_ by name, and
// AggiornaPannelliZona reaches them with those same strings. A name changed on one side only
// raises no error: the control simply stops following the data. The widget is returned without a
// parent, so the caller must place it in the window.
QWidget *TPraticaForm::CreaSchedeZona()
{
    PageControlZONA = new QTabWidget;
    PageControlZONA->setObjectName(QStringLiteral("PageControlZONA"));
    RighePagina r(PageControlZONA, controlliZona_);

    r.scheda("TabSheetZONAVENTILAZIONE", QStringLiteral(" VENTILAZIONE "), &dsEDIFICIO);
    // The codes are strings because this field is read back with asString; METODO_ETADW further
    // down is read as an integer and so has integer codes.
    r.scelta("TIPOVENTILAZIONE", " Tipo di ventilazione:",
             {{QStringLiteral("1"), "Naturale"}, {QStringLiteral("2"), "Solo meccanica"}, {QStringLiteral("3"), "Ibrida"},
              {QStringLiteral("4"), "Da impianto di climatizzazione"}});
    r.scelta("VENT_TIPOFLUSSO", " Tipo di flusso:",
             {{QStringLiteral("1"), "Solo estrazione"}, {QStringLiteral("2"), "Solo immissione"},
              {QStringLiteral("3"), "Immissione ed estrazione"}});
    r.edit("VENTILAZIONE_QVE_SUP", " Portata di immissione [m³/h]:");
    r.edit("VENTILAZIONE_QVE_EXT", " Portata di estrazione [m³/h]:");
    r.edit("VENTILAZIONE_FCVE", " Fattore di correzione FCve:");
    // The third argument is the name under which the row is looked up later: this one answers to
    // cxDBCheckBoxVENT_PRERISC, while a row without it, such as VENTILAZIONE_FCVE, answers to its
    // field name.
    r.spunta("VENT_MEC_PRERISCALDAMENTO", "Preriscaldamento dell'aria", "cxDBCheckBoxVENT_PRERISC");
    r.spunta("VENTILAZIONE_RECUPERATORE", "Recuperatore di calore", "cxDBCheckBoxVENT_RECUPERATORE");
    r.edit("VENTILAZIONE_THETASUP", " Temperatura di immissione [°C]:", "cxDBTextEditVENTILAZIONE_THETASUP");
    r.pulsante("btn11300_1_AppendiceF", "UNI/TS 11300-1 Appendice F");
    r.spunta("USA_FREECOOLING", "Free cooling", "cxDBCheckBoxUSA_FREECOOLING");
    r.edit("ESCURSIONE_FREECOOLING", " Escursione free cooling [°C]:", "cxDBTextEditESCURSIONE_FREECOOLING");
    r.spunta("VENTILAZIONEPERVANO", "Ventilazione definita per vano", "cxDBCheckBoxVENTILAZIONEPERVANO");
    // Natural ventilation: the air changes are typed, the flow and the loss are calculated.
    r.edit("TASSORICAMBIOARIA", " Ricambi d'aria naturali [vol/h]:", "PanelVENTILAZIONENATURALE");
    r.edit("VENTILAZIONEFVET", " Frazione di tempo di ventilazione (0 - 1):", "cxDBTextEditVENTILAZIONEFVET");
    // the minimum outdoor air, typed or taken from the tables of the standards
    r.edit("MINIMOARIAAFFOLLAMENTO", " Indice di affollamento [persone/m²]:", "cxDBTextEditMINIMOARIAAFFOLLAMENTO");
    r.edit("MINIMOARIAQOP", " Portata d'aria per persona [m³/h]:", "cxDBTextEditMINIMOARIAQOP");
    r.edit("VENTILAZIONEQOS", " Portata d'aria per superficie [m³/h]:", "cxDBTextEditVENTILAZIONEQOS");
    r.pulsante("btnVENTILAZIONE_NATURALE", "Valori da UNI 10339 e 11300-1");
    ImpostaSolaLettura(r.edit("VENTILAZIONENATURALE", " Portata d'aria di ventilazione naturale [m³/s]:",
                              "cxDBTextEditVENTILAZIONENATURALE"),
                       true);
    {
        // This row is put together by hand because both its caption and its unit change with the
        // kind of ventilation; AggiornaPannelliZona fills the two labels, which start empty.
        auto *dispersione = new QLabel;
        dispersione->setObjectName(QStringLiteral("cxLabel22"));
        dispersione->setMinimumWidth(300);
        auto *valore = new ui::DbLineEdit;
        valore->bind(&dsEDIFICIO, QStringLiteral("VENTILAZIONE_COEFFICIENTE"));
        valore->setFixedWidth(140);
        ImpostaSolaLettura(valore, true);
        auto *unita = new QLabel;
        unita->setObjectName(QStringLiteral("cxLabel87"));
        auto *riga = new QWidget;
        auto *h = new QHBoxLayout(riga);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(dispersione);
        h->addWidget(valore);
        h->addWidget(unita);
        h->addStretch(1);
        r.aggiungi(riga, QStringLiteral("cxLabel22"));
        // The same row is entered a second time under the unit's name. The helper testo uses one
        // name both to find the row and to find the label inside it, so without this entry
        // cxLabel87 could not be reached.
        controlliZona_.insert(QStringLiteral("cxLabel87"), riga);
    }

    r.scheda("TabSheetZONAACS", QStringLiteral(" A.C.S. "), &dsEDIFICIO);
    r.spunta("ZONACONACS", "Zona dotata di A.C.S.", "cxDBCheckBoxZONACONACS");
    // Starts without choices; the loop below adds them from DestinazioniAcs, so the list of uses
    // is kept in one place.
    ui::DbComboBox *destinazione = r.scelta("DESTINAZIONEZONA", " Destinazione:", {}, "cxDBImageComboBoxDESTINAZIONEZONA");
    // The code is plain Latin-1, while the description is decoded as UTF-8 so that accented
    // letters come out right.
    for (const DestinazioneAcs &d : DestinazioniAcs())
        destinazione->addItem(QLatin1String(d.codice), QString::fromUtf8(d.descrizione));
    auto *quantita = new QLabel;
    // The label is named cxLabel287 but its row is registered as cxDBSpinEditNUMEROBAGNI, so its
    // caption is set by a lookup of its own in AggiornaPannelliZona.
    quantita->setObjectName(QStringLiteral("cxLabel287"));
    auto *bagni = new ui::DbLineEdit;
    bagni->bind(&dsEDIFICIO, QStringLiteral("NUMEROBAGNI"));
    r.riga(quantita, bagni, QStringLiteral("cxDBSpinEditNUMEROBAGNI"));
    r.edit("ACSTEMPERATURACALDA", " Temperatura dell'acqua calda [°C]:");
    r.percentuale("ETAWER", " Rendimento di erogazione [%]:");
    r.edit("COMBUSTIBILEACS", " Combustibile:");
    r.spunta("ACCUMULATOREACS", "Accumulatore");
    r.spunta("ACCUMULATOREACSINTERNO", "Accumulatore interno alla zona", "cxDBCheckBoxACCUMULATOREACSINTERNO_ZONA");
    r.spunta("ACCUMULATOREACSCALCOLATO", "Dispersione calcolata", "cxDBCheckBoxACCUMULATOREACSCALCOLATO_ZONA");
    r.edit("ACCUMULATOREACSKBOLL", " Perdite accumulatore [W/K]:", "cxDBTextEditACCUMULATOREACSKBOLL_ZONA");
    r.spunta("ACSETAGNPRODUTTORE", "Dati di rendimento forniti dal costruttore");
    r.scelta("ACSPROSPETTO31INDEX", " Prospetto 31:", kGeneratoriProspetto31);
    r.percentuale("ACSETAGN", " Rendimento di generazione [%]:");
    r.spunta("ACSCONRICIRCOLO", "Sistemi con tubazione di ricircolo");
    // Code 1 has a special role: AggiornaPannelliZona writes it into the record itself when the
    // hot-water state calls for Appendix A.
    r.scelta("METODO_ETADW", " Metodo di distribuzione:",
             {{1, "Appendice A (valutazione di progetto)"}, {2, "Prospetto 30"}, {3, "Rendimento definito dall'utente"}});
    r.etichetta("LabelMetodoEtadwZona");
    r.percentuale("RENDIMENTODISTRIBW", " Rendimento di distribuzione [%]:");
    r.pulsante("BtnCalcolaEtadwZona", "Calcola perdite di distribuzione A.C.S.");
    r.scelta("POMPASEMPREACCESA_ACS", " Funzionamento della pompa di ricircolo:", kFunzionamentoPompa);

    // From here the rows are bound to the plant-per-zone table and no longer to the tree.
    // RENDIMENTODISTRIB and its neighbours therefore belong to the plant row, and changes to them
    // reach the second observer, not the first.
    r.scheda("TabSheetZONARISCALDAMENTO", QStringLiteral(" RISCALDAMENTO "), &dsIMPIANTIPERZONA);
    r.scelta("TIPOEMISSIONE", " Terminali di emissione:", kTerminaliEmissione);
    r.spunta("ETAE_CONSIDERA_FEMB", "Pannelli radianti annegati in strutture disperdenti (calcola fattore correttivo Femb)");
    r.edit("ETAE__FEMB_ULATOEXT", " Trasmittanza lato esterno [W/m²K]:");
    r.edit("ETAE__FEMB_ULATOINT", " Trasmittanza lato interno [W/m²K]:");
    r.pulsante("BtnProspetto36", "Valori da UNI/TS 11300-2:2014 - Prospetto 36");
    r.edit("ENERGIAEMISSIONE", " Potenza ausiliari di emissione [W]:");
    r.edit("FATTCORREMISSIONE", " Fattore correttivo:");
    r.edit("ALTEZZALOCALI", " Altezza dei locali [m]:");
    r.etichetta("LabelMetodoEtae");
    r.edit("ETAE", " Rendimento di emissione:");
    r.spunta("AUXEMISSIONESEMPREACCESA",
             "Ausiliari elettrici sempre in funzione durante il tempo di attivazione del generatore (funzionamento continuo)");
    r.etichetta("LabelMetodoEtar");
    r.edit("ETAR", " Rendimento di regolazione:");
    r.edit("SISTEMAREGOLAZIONE", " Sistema di regolazione:");
    r.etichetta("cxLabelMETODOETADZONA");
    r.edit("RENDIMENTODISTRIB", " Rendimento di distribuzione:", "cxDBTextEditETADZONA");
    r.pulsante("SpeedButtonCalcolaETADZONA", "Calcola perdite di distribuzione");

    // The map and the flag must agree with those given to AggiornaRaffrescamento, which later
    // updates the controls of this tab.
    CreaSchedaRaffrescamento(PageControlZONA, controlliZona_, true);

    // What the calculation reads of the zone besides its losses: the kind of internal gains and
    // the construction that gives its heat capacity from UNI/TS 11300-1 (method "Standard").
    r.scheda("TabSheetZONAPARAMETRI", QStringLiteral(" PARAMETRI "), &dsEDIFICIO);
    // The stored code is the whole Italian phrase, not a number. A caption may be reworded, but
    // changing a code would leave records holding the old phrase without a matching choice.
    r.scelta("TIPOLOGIAAPPORTI", " Tipologia apporti interni:",
             {{QStringLiteral("Abitazioni fino a 120m²"), "Abitazioni fino a 120m²"},
              {QStringLiteral("Abitazioni oltre 120m²"), "Abitazioni oltre 120m²"},
              {QStringLiteral("Altri edifici (classificazione DPR 412/93)"), "Altri edifici (classificazione DPR 412/93)"}});
    r.scelta("INTONACI", " Materiale intonaci per pareti esterne:", {{QStringLiteral("1"), "Gesso"}, {QStringLiteral("2"), "Malta"}});
    r.scelta("PAVIMENTI", " Materiale pavimenti:",
             {{QStringLiteral("1"), "Tessile"}, {QStringLiteral("2"), "Legno"}, {QStringLiteral("3"), "Piastrelle"}});
    r.scelta("ISOLAMENTO", " Posizionamento isolamento:", {{QStringLiteral("1"), "Interno"}, {QStringLiteral("2"), "Assente/Esterno"}});
    r.scelta("PARETIESTERNE", " Tipologia di pareti esterne:",
             {{QStringLiteral("1"), "Leggere/Blocchi"}, {QStringLiteral("2"), "Medie"}, {QStringLiteral("3"), "Pesanti"}});
    CreaPulsantiZona();

    // One observer for each table, since the two lists name fields of different tables. The member
    // keeps them alive; releasing them unregisters them through their destructor.
    osservatoriZona_ = {std::make_shared<OsservatoreZona>(this, pratica.DBISAMTableEDIFICIO, kCampiZona),
                        std::make_shared<OsservatoreZona>(this, pratica.DBISAMTableIMPIANTIPERZONA, kCampiImpiantoZona)};
    return PageControlZONA;
}

// Gathers a burst of changes into one redraw: ten fields changed in a row find the flag set after
// the first and start a single timer. Observers call this instead of redrawing at once.
void TPraticaForm::RichiediPannelliZona()
{
    if (pannelliZonaInAttesa_)
        return;
    pannelliZonaInAttesa_ = true;
    // A zero timer fires when control is back in the event loop, so the table has finished its own
    // change before its fields are read. Passing the form as context drops the call if the form is
    // destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the redraw, not after it: a watched field written by the redraw itself
        // can then ask for another pass instead of being lost.
        pannelliZonaInAttesa_ = false;
        // The caller does not know which kind of node is current. The zone panel checks for TIPO 1
        // and the unserved-zone panel for TIPO 9, so a call that does not apply returns without
        // effect.
        AggiornaPannelliZona();
        AggiornaPannelliImpianto();
        AggiornaPannelloZonaNonRiscaldata();
    });
}

// Works in three rounds, ventilation, hot water and yields. Each copies the governing fields into
// a plain structure, has a Stato function turn it into flags and texts, and applies these by
// control name. The rules live in those functions; a new dependency belongs there, and its field
// in the watched lists above.
void TPraticaForm::AggiornaPannelliZona()
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    // The order of the tests matters: TIPO is read only once the table is known to be open and not
    // empty. During loading nothing is touched, and a node that is not a zone leaves the tabs as
    // they are.
    if (!albero.active() || albero.isEmpty() || caricamento_
        || albero.field(QStringLiteral("TIPO")).asInteger() != 1)
        return;
    // A name absent from the map yields null and is skipped, so a misspelt name shows up only as a
    // control that never changes state.
    const auto abilita = [this](const char *nome, bool stato) {
        if (QWidget *w = controlliZona_.value(QLatin1String(nome)))
            w->setEnabled(stato);
    };
    // Takes one name for two lookups: the row in the map, then a label of the same object name
    // inside that row. Both must match for the text to change.
    const auto testo = [this](const char *nome, const QString &t) {
        if (QWidget *w = controlliZona_.value(QLatin1String(nome)))
            if (auto *l = w->findChild<QLabel *>(QLatin1String(nome)))
                l->setText(t);
    };
    const auto vero = [&albero](const char *campo) { return albero.field(QLatin1String(campo)).asBool(); };

    DatiVentilazione v;
    v.tipoVentilazione = albero.field(QStringLiteral("TIPOVENTILAZIONE")).asString();
    v.tipoFlusso = albero.field(QStringLiteral("VENT_TIPOFLUSSO")).asString();
    v.preriscaldamento = vero("VENT_MEC_PRERISCALDAMENTO");
    v.recuperatore = vero("VENTILAZIONE_RECUPERATORE");
    v.perVano = vero("VENTILAZIONEPERVANO");
    v.freeCooling = vero("USA_FREECOOLING");
    const StatoVentilazione sv = StatoPannelloVentilazione(v);
    abilita("VENT_TIPOFLUSSO", sv.tipoFlusso);
    abilita("VENTILAZIONE_QVE_SUP", sv.portate);
    abilita("VENTILAZIONE_QVE_EXT", sv.portate);
    abilita("VENTILAZIONE_FCVE", sv.fcve);
    // Preheating and heat recovery share one flag and are enabled together.
    abilita("cxDBCheckBoxVENT_PRERISC", sv.preriscaldamentoRecuperatore);
    abilita("cxDBCheckBoxVENT_RECUPERATORE", sv.preriscaldamentoRecuperatore);
    abilita("cxDBTextEditVENTILAZIONE_THETASUP", sv.thetaSup);
    abilita("btn11300_1_AppendiceF", sv.appendiceF);
    abilita("PanelVENTILAZIONENATURALE", sv.ventilazioneNaturale);
    abilita("cxDBTextEditVENTILAZIONEFVET", sv.ventilazioneNaturale);
    for (const char *nome : {"cxDBTextEditMINIMOARIAAFFOLLAMENTO", "cxDBTextEditMINIMOARIAQOP", "cxDBTextEditVENTILAZIONEQOS",
                             "btnVENTILAZIONE_NATURALE"})
        abilita(nome, sv.ventilazioneNaturale);
    abilita("cxDBCheckBoxUSA_FREECOOLING", sv.freeCooling);
    abilita("cxDBTextEditESCURSIONE_FREECOOLING", sv.escursioneFreeCooling);
    abilita("cxDBCheckBoxVENTILAZIONEPERVANO", sv.perVano);
    testo("cxLabel22", sv.testoDispersione);
    testo("cxLabel87", sv.unitaDispersione);

    DatiAcsZona a;
    a.zonaConAcs = vero("ZONACONACS");
    // Unlike its neighbours this value is not read from the current record but obtained through
    // the path in cArchivioPath.
    a.acsLocale = NormalizzaAcsLocalePerZona(pratica.cArchivioPath);
    a.destinazione = albero.field(QStringLiteral("DESTINAZIONEZONA")).asString();
    a.accumulatore = vero("ACCUMULATOREACS");
    a.accumulatoreInterno = vero("ACCUMULATOREACSINTERNO");
    a.accumulatoreCalcolato = vero("ACCUMULATOREACSCALCOLATO");
    a.rendimentoProduttore = vero("ACSETAGNPRODUTTORE");
    a.ricircolo = vero("ACSCONRICIRCOLO");
    a.metodoEtadw = int(albero.field(QStringLiteral("METODO_ETADW")).asInteger());
    const StatoAcsZona sa = StatoPannelloAcsZona(a);
    // The one place in this method where the tree record is written directly: the method of
    // distribution is forced to 1. METODO_ETADW is a watched field, so the change has the observer
    // queue another pass, which computes the panel from the new value.
    if (sa.metodoEtadwA1) {
        // Settles an edit already open on the record first, so that the forced value is written in
        // an edit and post of its own.
        PostaSeInModifica(albero);
        albero.edit();
        albero.field(QStringLiteral("METODO_ETADW")).setInteger(1);
        albero.post();
    }
    for (const char *n : {"cxDBImageComboBoxDESTINAZIONEZONA", "ACSTEMPERATURACALDA", "ETAWER"})
        abilita(n, sa.datiZona);
    // This disables the whole row, label included, because Qt disables the children of a disabled
    // widget.
    abilita("cxDBSpinEditNUMEROBAGNI", sa.numeroBagni);
    for (const char *n : {"COMBUSTIBILEACS", "ACCUMULATOREACS", "ACSETAGNPRODUTTORE", "ACSCONRICIRCOLO"})
        abilita(n, sa.generazione);
    abilita("cxDBCheckBoxACCUMULATOREACSINTERNO_ZONA", sa.accumulatoreTipo);
    abilita("cxDBCheckBoxACCUMULATOREACSCALCOLATO_ZONA", sa.accumulatoreTipo);
    abilita("cxDBTextEditACCUMULATOREACSKBOLL_ZONA", sa.accumulatoreKBoll);
    abilita("ACSPROSPETTO31INDEX", sa.prospetto31);
    abilita("ACSETAGN", sa.etagn);
    abilita("METODO_ETADW", sa.metodoDistribuzione);
    abilita("RENDIMENTODISTRIBW", sa.rendimentoDistribuzione);
    abilita("BtnCalcolaEtadwZona", sa.calcolaDistribuzione);
    abilita("POMPASEMPREACCESA_ACS", sa.pompaSempreAccesa);
    testo("LabelMetodoEtadwZona", sa.etichettaDistribuzione);
    // The helper testo cannot serve here, because the row and the label inside it carry different
    // names.
    if (QWidget *w = controlliZona_.value(QStringLiteral("cxDBSpinEditNUMEROBAGNI")))
        if (auto *l = w->findChild<QLabel *>(QStringLiteral("cxLabel287"))) {
            l->setText(sa.etichettaQuantita);
            l->setEnabled(sa.numeroBagni);
        }

    // The answer is kept for the end of the method, where it switches the heating controls off
    // after the ordinary rules have been applied. Moved earlier, that block would be undone by the
    // calls in between. A new heating control has to be added to its list too.
    const bool senzaRiscaldamento = AggiornaZonaSenzaRiscaldamento(pratica);
    db::Table &righe = pratica.DBISAMTableIMPIANTIPERZONA;
    DatiRendimentiZona r;
    // With no plant row the structure keeps its initial values, and the states below are computed
    // from those; no field of an empty table is read.
    if (righe.active() && !righe.isEmpty()) {
        r.rsc = righe.field(QStringLiteral("RSC")).asBool();
        r.rfc = righe.field(QStringLiteral("RFC")).asBool();
        r.tipoEmissione = int(righe.field(QStringLiteral("TIPOEMISSIONE")).asInteger());
        r.femb = righe.field(QStringLiteral("ETAE_CONSIDERA_FEMB")).asBool();
        r.metodoEtae = int(righe.field(QStringLiteral("METODO_ETAE")).asInteger());
        r.metodoEtar = int(righe.field(QStringLiteral("METODO_ETAR")).asInteger());
        r.metodoEtad = int(righe.field(QStringLiteral("METODO_ETAD")).asInteger());
    }
    // The checks on the table come first and cut the expression short, so without a row this is
    // false and the field is not touched.
    const bool potenzaCalcolata = righe.active() && !righe.isEmpty() && righe.field(QStringLiteral("CALCOLOTERMINALI")).asBool();
    const StatoRendimentiZona sr = StatoPannelliRendimentiZona(r);
    const bool dettagli = r.rsc;  // without heating the whole tab is off
    // Some flags are combined with dettagli and others are used as they come. The latter depend on
    // StatoPannelliRendimentiZona taking r.rsc into account, so a new flag must be checked for
    // this.
    abilita("TIPOEMISSIONE", dettagli && sr.altezzaTerminale);
    abilita("ALTEZZALOCALI", dettagli && sr.altezzaTerminale);
    abilita("ETAE_CONSIDERA_FEMB", sr.femb);
    abilita("ETAE__FEMB_ULATOEXT", sr.trasmittanzeFemb);
    abilita("ETAE__FEMB_ULATOINT", sr.trasmittanzeFemb);
    abilita("BtnProspetto36", sr.prospetto36);
    abilita("ENERGIAEMISSIONE", sr.energiaEmissione);
    abilita("FATTCORREMISSIONE", sr.fattoreCorrettivo);
    abilita("AUXEMISSIONESEMPREACCESA", sr.ausiliariSempre);
    abilita("ETAE", sr.etae);
    abilita("ETAR", sr.etar);
    abilita("SISTEMAREGOLAZIONE", dettagli && sr.sistemaRegolazione);
    abilita("cxDBTextEditETADZONA", dettagli && sr.distribuzioneRiga.rendimento);
    abilita("SpeedButtonCalcolaETADZONA", dettagli);
    abilita("CALCOLOTERMINALI", dettagli);
    // The power is typed only while it is not calculated: with heating present and
    // CALCOLOTERMINALI true both the field and its button are off, and with it false both are on.
    abilita("POTENZATERMICA_PRG", dettagli && !potenzaCalcolata);
    abilita("btnCalcolaPOTENZATERMICA_PRG", dettagli && !potenzaCalcolata);
    abilita("ENERGIAPOMPE", dettagli);
    abilita("VELOCITAPOMPA", dettagli);
    testo("LabelMetodoEtae", sr.captionEtae);
    testo("LabelMetodoEtar", sr.captionEtar);
    testo("cxLabelMETODOETADZONA", sr.distribuzioneRiga.etichetta);
    // The caption follows the chosen method of distribution. The row under this name must contain
    // a QPushButton, since the result of findChild is used directly.
    if (QWidget *w = controlliZona_.value(QStringLiteral("SpeedButtonCalcolaETADZONA")))
        w->findChild<QPushButton *>()->setText(sr.distribuzioneRiga.pulsante);
    AggiornaRaffrescamento(controlliZona_, true);
    // A plant declared without heating: its emission is fixed and nothing of it is entered.
    if (senzaRiscaldamento)
        for (const char *n : {"TIPOEMISSIONE", "ENERGIAEMISSIONE", "ETAE_CONSIDERA_FEMB", "ETAE__FEMB_ULATOEXT",
                              "ETAE__FEMB_ULATOINT", "BtnProspetto36", "FATTCORREMISSIONE", "ALTEZZALOCALI", "ETAE",
                              "AUXEMISSIONESEMPREACCESA", "ETAR", "SISTEMAREGOLAZIONE", "cxDBTextEditETADZONA",
                              "SpeedButtonCalcolaETADZONA", "CALCOLOTERMINALI", "POTENZATERMICA_PRG",
                              "btnCalcolaPOTENZATERMICA_PRG", "ENERGIAPOMPE", "VELOCITAPOMPA"})
            abilita(n, false);
}

// An unknown name counts as disabled. Qt reports a widget as enabled only if its ancestors are
// too, so a control in a disabled tab also gives false.
bool TPraticaForm::ControlloZonaAbilitato(const QString &nome) const
{
    QWidget *w = controlliZona_.value(nome);
    return w && w->isEnabled();
}

// Shares controlliZona_ with the zone tabs, so names must be unique across both pages; a repeated
// one would leave only one of the two controls reachable. As with the zone page, the caller takes
// the returned widget and gives it a parent.
QWidget *TPraticaForm::CreaPannelloZonaNonRiscaldata()
{
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("PageControlZONANONRISCALDATA"));
    RighePagina r(tabs, controlliZona_);
    r.scheda("TabSheetZONANONRISCALDATA", QStringLiteral(" ZONA NON CLIMATIZZATA "), &dsEDIFICIO);
    // Created without text; AggiornaPannelloZonaNonRiscaldata supplies both the wording and the
    // visibility.
    r.etichetta("TitoloPanelVel57");
    r.edit("FATTOREBTRX", " Fattore btr,x:", "PanelFattoreBtrx");
    r.etichetta("cxLabelMetodoCalcoloZoneNonRSC");
    r.spunta("SERRASOLARE", "Serra solare", "cxDBCheckBoxSERRASOLARE");
    r.spunta("ILLUMAZIONEZONENONRSC", "Illuminazione della zona non climatizzata", "cxDBCheckBoxILLUMAZIONEZONENONRSC");
    connect(r.pulsante("SpeedButtonZonaNonRSC", "Calcola temperature e coefficienti della zona"), &QPushButton::clicked, this,
            [this] {
                // Comes before the calculation so that a value still being typed in the focused
                // control is taken into account.
                ui::commitFocusedControl();
                SpeedButtonZonaNonRSCClick(*this);
            });
    return tabs;
}

// The counterpart of AggiornaPannelliZona for nodes of TIPO 9. Here the btr,x factor and the
// method label are hidden when they do not apply, while the check boxes stay visible and are only
// disabled.
void TPraticaForm::AggiornaPannelloZonaNonRiscaldata()
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    if (!albero.active() || albero.isEmpty() || caricamento_ || albero.field(QStringLiteral("TIPO")).asInteger() != 9)
        return;
    // The state depends on three fields alone. ZONANONRISCALDATA and TIPOVALUTAZIONE are among the
    // watched names, so a change to either leads back here through the observer.
    const StatoZonaNonRiscaldata s = StatoPannelloZonaNonRiscaldata(
        albero.field(QStringLiteral("ZONANONRISCALDATA")).asBool(),
        int(albero.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger()),
        albero.field(QStringLiteral("ILLUMAZIONEZONENONRSC")).asBool());
    const auto riga = [this](const char *nome) { return controlliZona_.value(QLatin1String(nome)); };
    // Sets visibility on the whole row and text on the label inside it. The text is written even
    // while the row is hidden, so it is already right when the row appears.
    const auto etichetta = [&riga](const char *nome, const QString &t, bool visibile) {
        if (QWidget *w = riga(nome)) {
            w->setVisible(visibile);
            if (auto *l = w->findChild<QLabel *>(QLatin1String(nome)))
                l->setText(t);
        }
    };
    // The title and the factor's row further down use the same flag, so they appear and vanish
    // together and no heading is left over an empty space.
    etichetta("TitoloPanelVel57", s.titoloBtrx, s.fattoreBtrx);
    etichetta("cxLabelMetodoCalcoloZoneNonRSC", s.etichettaMetodo, s.metodo);
    if (QWidget *w = riga("PanelFattoreBtrx"))
        w->setVisible(s.fattoreBtrx);
    for (const char *n : {"cxDBCheckBoxSERRASOLARE", "cxDBCheckBoxILLUMAZIONEZONENONRSC"})
        if (QWidget *w = riga(n))
            w->setEnabled(s.serraIlluminazione);
    // A name not found in the map is passed over, as in the lookups above.
    if (QWidget *w = riga("SpeedButtonILLZONENONRSC"))
        w->setEnabled(s.categoriaIlluminazione);
}
