// The generator page of the project window: its tabs by kind of generator, the controls that
// the kind, the services and the methods enable, and the change handler that keeps them and
// the generator's priority, tree picture and dependent values in line.

#include "shell/project_window/pratica_form.h"

#include "archives/generators/ui/calcola_eta_gn_biomasse_form.h"
#include "archives/generators/ui/calcola_eta_gn_form.h"
#include "calc/engine/plants/servizi_impianto.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/verification/acs_locale_zone.h"
#include "common/messages.h"
#include "common/physics/cursori.h"
#include "common/physics/generatori.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/field_link.h"
#include "project/items/nuove_voci.h"
#include "project/items/tipi_generatore.h"
#include "shell/project_window/pages/impianti_zona.h"
#include "shell/project_window/pages/righe_pagina.h"
#include "shell/project_window/pages/stati_generatore.h"
#include "archives/generators/voci_codificate.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Builds the generator page and sets it up again from the current row of DBISAMTableGENERATORE.
// CreaPaginaGeneratore registers the controls by name in controlliGeneratore_, and
// AgganciaEventiGeneratore hooks the fields of kCampiPagina to DBISAMTableTIPOGENERATOREChange.
// That handler first corrects dependent fields, then copies the row into a DatiGeneratore, and
// applies the resulting state to the controls by name. It writes fields it also listens to, so it
// unhooks the events and raises aggiornaGeneratore_ while it runs. The efficiency button follows a
// path of its own, which can end in a new ETAGN.
const QString kTipo = QStringLiteral("TIPOGENERATORE");

// The fields whose change sets the page up again.
const char *const kCampiPagina[] = {
    "TIPOGENERATORE", "ACSMINORE35KW", "ACCUMULATOREACS", "METODO_ETAD", "METODO_ETADW", "METODO_ETAGN",
    "ACSCONRICIRCOLO", "ACCUMULATOREACSCALCOLATO", "ACSETAGNPRODUTTORE", "ACSPROSPETTO31", "TIPOGENERAZIONEACS",
    "ACSPROSPETTO31INDEX", "TIPOQLDWRFC", "ACCUMULATORERFC", "TIPOACCUMULATOREACS", "METODO_BM",
    "PDC_FONTESORGFREDDA", "PDC_TIPOLOGIAPOMPA", "DISTRIB_INERZ", "TR_KSS_NOTO",
    // the services, the methods of the kind pages and the marks of known values
    "SERVIZIO_RSC", "SERVIZIO_ACS", "SERVIZIO_RFC", "SERVIZIO_RSC_POMPA", "SERVIZIO_ACS_POMPA", "METODO_SOLARE",
    "ST_ETALOOP_CALCOLATO", "ST_TIPOSISTEMA", "ST_TIPOCIRCOLAZIONE", "CG_METODOCALCOLO", "METODO_PDC",
    "TEMPMENSILI_SORGENTE_FREDDA", "TEMPMENSILI_POZZO_CALDO", "QUOTE_FV_AUTOMATICHE", "GELE_FATTORE_PERDITA_NOTO",
    "COMBUSTIBILE"};

// The design losses of the building (its row of EDIFICIO) for the appendix B pages.
DispersioniProgetto DispersioniEdificio(Pratica &pratica)
{
    // A handle of its own on EDIFICIO: the locate below would otherwise move the form's table,
    // whose current row is the node selected in the tree.
    db::Table edificio(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    edificio.open();
    DispersioniProgetto d;
    // The building is the node of TIPO 0. Without one, the structure goes back as it was
    // constructed.
    if (edificio.locate(QStringLiteral("TIPO"), 0)) {
        const auto numero = [&edificio](const char *campo) { return edificio.field(QLatin1String(campo)).asDouble(); };
        d.ventilazione = numero("DISPERSIONEVENTILAZIONE");
        // Losses to the ground count as transmission: 4000 in DISPERSIONETRASMISSIONE and 500 in
        // DISPERSIONETERRENO give 4500.
        d.trasmissione = numero("DISPERSIONETRASMISSIONE") + numero("DISPERSIONETERRENO");
        d.superficieUtile = numero("SUPERFICIENETTA");
    }
    return d;
}

// "Calcola rendimento di generazione": the dialog of the generator's method; an efficiency of
// the tables (per cent) becomes ETAGN, the appendix B pages only keep their data.
void CalcolaRendimentoGenerazione(Pratica &pratica)
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (!g.active() || g.isEmpty())
        return;
    // The dialogs work on this same table, so an edit still open is closed before they start.
    PostaSeInModifica(g);
    const auto intero = [&g](const char *campo) { return int(g.field(QLatin1String(campo)).asInteger()); };
    // The value -1 stands for "no efficiency". Only the table methods assign another one, so after
    // an appendix B page, or with a declared value, ETAGN is left alone.
    double rendimento = -1;
    // Biomass generators keep their method in METODO_BM, the others in METODO_ETAGN, and the same
    // number can lead to a different dialog. The name is trimmed and put in upper case, so that
    // spaces or case do not send a biomass generator down the wrong branch.
    if (g.field(kTipo).asString().trimmed().toUpper() != QLatin1String("GENERATORE A BIOMASSA")) {
        // The dialog numbers its pages differently from the field: method 1 stays 1, while 3
        // (appendix B.2) becomes 2 and 4 (appendix B.3) becomes 3. Method 2 is the declared value
        // and opens nothing.
        const int metodo = intero("METODO_ETAGN");
        if (metodo == 1)
            rendimento = ApriCalcolaEtaGN(g, 1);
        else if (metodo == 3 || metodo == 4)
            ApriCalcolaEtaGN(g, metodo - 1, DispersioniEdificio(pratica));
    } else if (const int metodo = intero("METODO_BM"); metodo == 1)
        rendimento = ApriCalcolaEtaGNBiomasse(g);
    else if (metodo == 3)
        ApriCalcolaEtaGN(g, 2);
    // The dialog answers in per cent and the field holds a fraction: 92.5 is stored as 0.925. Zero
    // or less leaves the row untouched.
    if (rendimento > 0) {
        g.edit();
        g.field(QStringLiteral("ETAGN")).setDouble(rendimento / 100);
        g.post();
    }
}

} // namespace

void TPraticaForm::SpeedButtonCalcolaEtaGNClick()
{
    // A value still being typed in the focused control has to reach the row first, or the
    // calculation would start from the old one.
    ui::commitFocusedControl();
    CalcolaRendimentoGenerazione(pratica);
}

// Creates the tabs and rows and returns the page without loading a generator. It also sets
// PageControlGENERATORE and LabelNormaGeneratore, which the change handler uses without a test, so
// it has to run before that handler does. The name given to each row is both its key in
// controlliGeneratore_ and, for the input rows, the field it is bound to; the handler finds the
// control by that same name.
QWidget *TPraticaForm::CreaPaginaGeneratore()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheetGENERATORE"));
    auto *layout = new QVBoxLayout(p);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new TTitoloPanelVel(QStringLiteral(" Dati del generatore"), p));
    PageControlGENERATORE = new QTabWidget(p);
    PageControlGENERATORE->setObjectName(QStringLiteral("PageControlGENERATORE"));
    layout->addWidget(PageControlGENERATORE, 1);
    RighePagina s(PageControlGENERATORE, controlliGeneratore_);

    // The captions are also keys: the change handler compares the tab text, spaces included, with
    // the list from SchedeVisibiliGeneratore. A caption altered here but not in that list would
    // keep its tab hidden.
    s.scheda("TabSheetGENDATIGENERALI", QStringLiteral(" DATI GENERALI  "), &dsGENERATORE);
    LabelNormaGeneratore = s.etichetta("LabelNormaGeneratore");
    s.edit("DESCRIZIONE", " Descrizione generatore:")->setFixedWidth(300);
    ui::DbComboBox *tipo = new ui::DbComboBox;
    tipo->bind(&dsGENERATORE, kTipo);
    QStringList tipi;
    // The choices come from the table in which the handler later looks up the standard for
    // LabelNormaGeneratore, so a type picked here has its entry there.
    for (const TipoGeneratore &t : TipiGeneratore())
        tipi << QLatin1String(t.nome);
    tipo->setTextItems(tipi);
    s.riga(new QLabel(QStringLiteral(" Tipologia:")), tipo, kTipo);
    s.spunta("SERVIZIO_RSC", "Servizio RISCALDAMENTO");
    s.spunta("SERVIZIO_ACS", "Servizio A.C.S.");
    s.spunta("SERVIZIO_RFC", "Servizio RAFFRESCAMENTO");
    s.edit("COMBUSTIBILE", " Combustibile:")->setFixedWidth(200);
    s.edit("POTENZANOMINALE", " Potenza nominale [kW]:");
    for (const auto &[campo, testo] : {std::pair{"FC_EPNR", " Fattore di energia primaria non rinnovabile:"},
                                       std::pair{"FC_EPR", " Fattore di energia primaria rinnovabile:"},
                                       std::pair{"PERCENTUALE_FR", " Percentuale rinnovabile [%]:"}})
        ImpostaSolaLettura(s.edit(campo, testo), true);
    s.pulsante("BtnModificaFattori", "Modifica valori");
    s.edit("FC_CO2", " Fattore di emissione di CO2 [kg/kWh]:");

    s.scheda("TabSheetGENRISCALDAMENTO", QStringLiteral("RISCALDAMENTO"), &dsGENERATORE);
    s.etichetta("LabelTitoloGenerazione");
    s.etichetta("LabelMetodoGenerazione");
    // The two method rows have the same caption, and the handler sets the visibility of each. The
    // numbers are the values stored in the fields and tested by CalcolaRendimentoGenerazione, so
    // they cannot be renumbered on their own: 3 is appendix B.2 in both lists, 4 exists only in
    // this one.
    s.scelta("METODO_ETAGN", " Metodo di calcolo:",
             {{1, "UNI/TS 11300-2 Prospetti 25-29"}, {2, "Valore dichiarato"}, {3, "UNI/TS 11300-2 Appendice B.2"},
              {4, "UNI/TS 11300-2 Appendice B.3"}});
    s.scelta("METODO_BM", " Metodo di calcolo:",
             {{1, "UNI/TS 11300-4 Prospetti dal 12 al 17"}, {2, "Valore dichiarato"}, {3, "UNI/TS 11300-2 Appendice B.2"}});
    s.etichetta("LabelTitoloRendimento");
    // ETAGN holds a fraction, so it takes a percentage row, where 0.9 stands for 90%. The useful
    // efficiencies below are plain edits and show the stored number as it is.
    s.percentuale("ETAGN", " Rendimento di generazione [%]:");
    s.edit("FLUIDOTERMOVETTORE", " Fluido termovettore:");
    s.edit("RENDIMENTOUTILE30", " Rendimento utile al 30% [%]:");
    s.edit("RENDIMENTOUTILE100", " Rendimento utile al 100% [%]:");
    s.edit("B3_NUMEROSTADI", " Numero di stadi:");
    s.edit("B2_UBICAZIONE", " Ubicazione del generatore:");
    s.edit("B2_TIPOBRUCIATORE", " Tipo di bruciatore:");
    s.edit("ENERGIABRUCIATORE", " Potenza ausiliari a pieno carico [W]:");
    s.etichetta("LabelCaricoIntermedio");
    s.edit("POTENZANOMINALEINT", " Potenza intermedia [kW]:");
    s.pulsante("BtnAusiliari", "potenza ausiliari da Prospetto B.4");
    connect(s.pulsante("SpeedButtonCalcolaEtaGN", "Calcola rendimento di generazione"), &QPushButton::clicked, this,
            [this] { SpeedButtonCalcolaEtaGNClick(); });
    s.edit("ENERGIAPOMPE", " Potenza elettrica pompe [W]:");
    s.spunta("DISTRIB_INERZ", "Circuito di distribuzione del generatore");
    s.etichetta("LabelDistribuzioneGeneratore");
    s.scelta("METODO_ETAD", " Distribuzione:", {{1, "Appendice A (valutazione di progetto)"}, {2, "Prospetti 21 (valutazione standard)"}});
    s.percentuale("RENDIMENTODISTRIB", " Rendimento di distribuzione [%]:");
    s.pulsante("SpeedButtonCalcolaETAD", "Calcola perdite di distribuzione");

    s.scheda("TabSheetGENACS", QStringLiteral(" A.C.S. "), &dsGENERATORE);
    s.spunta("ACSETAGNPRODUTTORE", "Dati di rendimento forniti dal costruttore");
    s.scelta("ACSPROSPETTO31INDEX", " Prospetto 31:", kGeneratoriProspetto31);
    s.percentuale("ACSETAGN", " Rendimento di generazione A.C.S. [%]:");
    s.edit("KWH_AUX_ACS", " Energia ausiliari A.C.S. [kWh]:");
    s.scelta("TIPOACCUMULATOREACS", " Tipo di accumulatore:", kTipiAccumulatoreAcs);
    s.edit("ACSTEMPERATURAAMBIENTEACC", " Temperatura ambiente accumulo [°C]:");
    s.spunta("ACCUMULATOREACSCALCOLATO", "Dispersione termica accumulatore calcolata");
    s.edit("ACCUMULATOREACSSUPERFICIE", " Superficie accumulatore [m²]:");
    s.edit("ACCUMULATOREACSKBOLL", " Perdite accumulatore [W/K]:");
    s.spunta("ACSCONRICIRCOLO", "Sistemi con tubazione di ricircolo");
    s.etichetta("LabelDistribuzioneAcs");
    s.scelta("METODO_ETADW", " Distribuzione A.C.S.:",
             {{1, "Appendice A (valutazione di progetto)"}, {2, "Prospetto 30"}, {3, "Rendimento definito dall'utente"}});
    s.percentuale("RENDIMENTODISTRIBW", " Rendimento di distribuzione A.C.S. [%]:");
    s.edit("ACSENERGIAPOMPE", " Potenza elettrica pompe A.C.S. [W]:");
    s.pulsante("SpeedButtonCalcolaETADW", "Calcola perdite di distribuzione A.C.S.");

    s.scheda("TabSheetGENSOLARETERMICO", QStringLiteral(" SOLARE TERMICO "), &dsGENERATORE);
    s.scelta("METODO_SOLARE", " Metodo:",
             {{1, "Metodo A - Sistemi prefabbricati, minori di 6mq"}, {2, "Metodo B - Sistemi assemblati su progetto "}});
    s.etichetta("LabelMetodoSolare");
    s.spunta("ST_ETALOOP_CALCOLATO", "Rendimento del circuito calcolato");
    s.edit("ST_ETALOOP", " Rendimento del circuito:");
    s.edit("ST_UST", " Coefficiente dello scambiatore [W/K]:");
    s.edit("ST_TUBAZIONIISOLAMENTO", " Isolamento tubazioni:");
    s.edit("ST_TUBAZIONIUBICAZIONE", " Ubicazione tubazioni:");

    s.scheda("TabSheetGENPOMPADICALORE", QStringLiteral(" POMPA DI CALORE "), &dsGENERATORE);
    s.scelta("METODO_PDC", " Metodo:", {{1, "Pompe di calore di Tipo A"}, {2, "Pompe di calore di Tipo B (solo ACS)"}});
    s.etichetta("LabelMetodoPompa");
    s.edit("PDC_TIPOLOGIAPOMPA", " Tipologia:");
    s.edit("PDC_T_NOMINALE_BRUCIATORE", " Temperatura nominale bruciatore [°C]:");
    s.edit("PDC_FONTESORGFREDDA", " Sorgente fredda:");
    s.spunta("TEMPMENSILI_SORGENTE_FREDDA", " Utilizzo delle Temperature mensili per la Sorgente Fredda");
    s.edit("PDC_T_SORGFREDDA", " Temperatura sorgente fredda [°C]:");
    s.spunta("TEMPMENSILI_POZZO_CALDO", "Temperature mensili per il Pozzo Caldo");
    s.edit("PDC_T_POZZOCALDO_H", " Temperatura pozzo caldo [°C]:");

    s.scheda("TabSheetGENFOTOVOLTAICO", QStringLiteral("FOTOVOLTAICO"), &dsGENERATORE);
    s.edit("FV_SUPERFICIE_EDIFICIO", " Superficie in pianta dell'edificio [m²]:");
    s.spunta("QUOTE_FV_AUTOMATICHE", "Quote millesimali automatiche");

    s.scheda("TabSheetGENCOGENERATORE", QStringLiteral(" COGENERATORE "), &dsGENERATORE);
    s.scelta("CG_METODOCALCOLO", " Metodo:",
             {{1, "Metodo A - Contributo frazionale mensile"}, {2, "Metodo B - Profilo del giorno tipo mensile"}});
    s.etichetta("LabelMetodoCogeneratore");

    s.scheda("TabSheetGENTELERISCALDAMENTO", QStringLiteral(" TELERISCALDAMENTO "), &dsGENERATORE);
    s.spunta("TR_KSS_NOTO", "Coefficiente noto");
    s.edit("TR_KSS", " Coefficiente Kss:");

    s.scheda("TabSheetGENCALDAIAELETTRICA", QStringLiteral(" CALDAIA ELETTRICA "), &dsGENERATORE);
    s.spunta("GELE_FATTORE_PERDITA_NOTO", "Fattore di perdita noto");
    s.edit("GELE_FATTORE_PERDITA", " Fattore di perdita:");

    s.scheda("TabSheetGENDISTRIBUZIONE", QStringLiteral(" DISTRIBUZIONE "), &dsGENERATORE);
    // These three labels get their text here once and are later only shown or hidden, unlike
    // LabelDistribuzioneAcs and the others whose text the handler rewrites.
    s.etichetta("LabelDistribuzioneRiscaldamento")->setText(QStringLiteral(" Riscaldamento"));
    s.etichetta("LabelDistribuzioneAcsGeneratore")->setText(QStringLiteral(" A.C.S."));
    s.etichetta("LabelServiziPompe")->setText(QStringLiteral(" Servizi delle pompe"));
    CreaPulsantiGeneratore();
    return p;
}

// Sets the handlers when aggancia is true and clears them when it is false. The change handler
// calls it both ways around its own writes, so the two branches must cover the same fields,
// DESCRIZIONE included: a field hooked but not cleared would still fire during those writes.
void TPraticaForm::AgganciaEventiGeneratore(bool aggancia)
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    for (const char *campo : kCampiPagina) {
        const QString nome = QLatin1String(campo);
        // A field the table does not have is skipped in both directions. The check needs an open
        // table; with a closed one, every name goes through.
        if (g.active() && g.fieldIndex(nome) < 0)
            continue;
        // The name is copied into the lambda because the loop variable is gone when the field
        // changes. The captured g refers to the table held by pratica, not to something local to
        // this method.
        if (aggancia)
            g.setOnChange(nome, [this, nome, &g](db::Field) {
                // A row being made by a routine is set up by the tree's move onto it; a routine
                // that walks the generators with their controls quiet wants no page set-up.
                if (g.state() != db::State::Insert && !g.controlsDisabled()) {
                    // Runs before the page set-up, which then reads the row with whatever the fuel
                    // change has left in it.
                    if (nome == QLatin1String("COMBUSTIBILE"))
                        DBISAMTableCOMBUSTIBILEChange();
                    DBISAMTableTIPOGENERATOREChange(nome);
                }
            });
        else
            g.clearOnChange(nome);
    }
    // The tree shows the generator under its node: a new description renames the node too.
    if (aggancia && g.fieldIndex(QStringLiteral("DESCRIZIONE")) >= 0)
        g.setOnChange(QStringLiteral("DESCRIZIONE"), [this](db::Field) {
            // The zero timer puts the renaming off until control is back in the event loop, so it
            // does not run inside the field change that asked for it. With the form as context
            // object, Qt drops the call if the form is destroyed first.
            QTimer::singleShot(0, this, [this] { CambiaDescrizioneNodoGeneratore(pratica); });
        });
    else if (!aggancia)
        g.clearOnChange(QStringLiteral("DESCRIZIONE"));
}

// Brings the row and the page in line after a change of campo. Only TIPOGENERATORE brings in the
// district heating rule and the priority; any other name goes straight to the common part. The
// order matters: the method, the priority and the hot water efficiency are written first, so that
// the state of the page is worked out from the corrected row.
void TPraticaForm::DBISAMTableTIPOGENERATOREChange(const QString &campo)
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    // The flag turns away a call that arrives while a previous one is still at work, for instance
    // from a routine called below.
    if (!g.active() || g.isEmpty() || aggiornaGeneratore_)
        return;
    aggiornaGeneratore_ = true;
    AgganciaEventiGeneratore(false);
    // The restoring sits in a destructor so that it happens on every way out, exceptions included.
    // Without it, a failed post would leave the fields unhooked and the flag raised, and the page
    // would stop following the row.
    struct Fine {
        TPraticaForm *f;
        ~Fine()
        {
            // Hooking works on the table and might throw, and an exception that leaves a
            // destructor ends the program, so the work goes through restoreOnExit. The flag falls
            // last, so a change that comes while the handlers are being set is still ignored.
            db::restoreOnExit([&] {
                f->AgganciaEventiGeneratore(true);
                f->aggiornaGeneratore_ = false;
            });
        }
    } fine{this};
    // Writes one field and posts at once, but only when the value differs: with METODO_ETAGN
    // already 2, writing 2 opens no edit. After each call the row is out of edit, ready for the
    // table moves further down.
    const auto scrivi = [&g](const char *nome, const QVariant &valore) {
        if (g.field(QLatin1String(nome)).value() == valore)
            return;
        if (!g.editing())
            g.edit();
        g.field(QLatin1String(nome)).setValue(valore);
        g.post();
    };
    const auto intero = [&g](const char *nome) { return int(g.field(QLatin1String(nome)).asInteger()); };
    const auto vero = [&g](const char *nome) { return g.field(QLatin1String(nome)).asBool(); };
    const auto testo = [&g](const char *nome) { return g.field(QLatin1String(nome)).asString(); };
    // What the user has changed is stored before the code below moves through the table and
    // locates rows.
    PostaSeInModifica(g);
    const QString tipo = testo("TIPOGENERATORE");
    const bool cambioTipo = campo == kTipo;

    if (cambioTipo && tipo == QLatin1String("TELERISCALDAMENTO")) {
        // The user is told only when the method really changes; if it is already 2, the write
        // after the message does nothing either.
        if (intero("METODO_ETAGN") != 2)
            MostraMessaggio(QStringLiteral(
                "In caso di TELERISCALDAMENTO è necessario impostare manualmente il rendimento di generazione. Il metodo "
                "di calcolo per il rendimento di generazione è stato quindi impostato su \"Valore Dichiarato\""));
        scrivi("METODO_ETAGN", 2);
    }
    if (cambioTipo) {
        const int classe = ClassificaTipoGeneratore(tipo);
        // Kept because LiberaOrdinePerPriorita works on this same table and may leave the cursor
        // on another generator; the locate by IDUNICO brings it back.
        const qint64 chiave = g.field(QStringLiteral("IDUNICO")).asInteger();
        // If PRIORITA already equals the class, the order is set without asking. Otherwise the
        // user decides: with PRIORITA 3 and class 5, a yes takes the place freed for class 5,
        // while a no keeps the old ORDINE. PRIORITA becomes 5 in both cases.
        const bool riordina =
            intero("PRIORITA") == classe
            || ChiediConfermaSiNo(QStringLiteral("Impostare l'ordine di intervento del generatore come da prospetto 6 "
                                                 "della UNI/TS 11300-4?"),
                                  QStringLiteral("YES"));
        int ordine = intero("ORDINE");
        if (riordina) {
            ordine = LiberaOrdinePerPriorita(g, classe);
            g.locate(QStringLiteral("IDUNICO"), chiave);
        }
        if (!g.editing())
            g.edit();
        // Order and priority go into one edit and one post, so the row is never stored with the
        // new one and the old other.
        g.field(QStringLiteral("ORDINE")).setInteger(ordine);
        g.field(QStringLiteral("PRIORITA")).setInteger(classe);
        g.post();
        // A new ORDINE may move the row within the table, and everything that follows reads the
        // current row of g, so the generator is found again by its key.
        g.locate(QStringLiteral("IDUNICO"), chiave);
    }
    // Works on the project folder and not on the current row. Its answer is kept until d is
    // filled, as the state of the page depends on it.
    const bool acsLocale = NormalizzaAcsLocalePerZona(pratica.cArchivioPath);
    // Unless the manufacturer's data are marked as used, ACSETAGN is taken again from the table at
    // every pass, so a figure entered by hand would not last.
    if (!vero("ACSETAGNPRODUTTORE")) {
        try {
            scrivi("ACSETAGN", LeggiRendimentoGenerazioneACSProspetto31(intero("ACSPROSPETTO31INDEX"), pratica));
        } catch (const ErroreCalcolo &e) {
            // The efficiency stays as it was; the page is still set up.
            MostraMessaggioErrore(e.messaggio());
        }
    }

    // The state is computed from plain values and not from the table. They are read after the
    // corrections above, so for a generator just switched to district heating metodoEtagn is
    // already 2. The services held here are used again below for the heat pump and the tabs.
    DatiGeneratore d;
    d.tipo = tipo;
    d.rsc = vero("SERVIZIO_RSC");
    d.acs = vero("SERVIZIO_ACS");
    d.rfc = vero("SERVIZIO_RFC");
    d.metodoEtagn = intero("METODO_ETAGN");
    d.metodoBm = intero("METODO_BM");
    d.metodoEtad = intero("METODO_ETAD");
    d.metodoEtadw = intero("METODO_ETADW");
    d.ricircolo = vero("ACSCONRICIRCOLO");
    d.rendimentoProduttore = vero("ACSETAGNPRODUTTORE");
    d.tipoAccumulatore = testo("TIPOACCUMULATOREACS");
    d.accumulatoreCalcolato = vero("ACCUMULATOREACSCALCOLATO");
    d.rscPompa = vero("SERVIZIO_RSC_POMPA");
    d.acsPompa = vero("SERVIZIO_ACS_POMPA");
    d.combustibile = testo("COMBUSTIBILE");
    d.pdcTipologia = testo("PDC_TIPOLOGIAPOMPA");
    d.pdcFonte = testo("PDC_FONTESORGFREDDA");
    d.tempMensiliSorgente = vero("TEMPMENSILI_SORGENTE_FREDDA");
    d.tempMensiliPozzo = vero("TEMPMENSILI_POZZO_CALDO");
    d.kssNoto = vero("TR_KSS_NOTO");
    d.quoteFvAutomatiche = vero("QUOTE_FV_AUTOMATICHE");
    d.perditaGeleNota = vero("GELE_FATTORE_PERDITA_NOTO");
    d.distribuzioneGeneratore = vero("DISTRIB_INERZ");
    db::Table &dati = pratica.DBISAMTableDATI;
    // With DATI closed or empty, the kind of evaluation and of intervention keep the defaults of
    // DatiGeneratore.
    if (dati.active() && !dati.isEmpty()) {
        d.tipoValutazione = int(dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger());
        d.tipoIntervento = dati.field(QStringLiteral("TIPOINTERVENTO")).asString();
    }
    d.acsLocale = acsLocale;
    const StatoGeneratore s = StatoPaginaGeneratore(d);
    // The state may also ask for a correction of the row. It was computed with the old flag in d,
    // and is not computed again after this write.
    if (s.azzeraTempMensiliSorgente)
        scrivi("TEMPMENSILI_SORGENTE_FREDDA", false);
    // A heat pump of method B that also heats or cools is of method A.
    const bool metodoBPompa = PompaDiCaloreMetodoB(intero("METODO_PDC"), d.rsc, d.rfc);
    // The label of the heat pump tab uses this same result, so the caption agrees with the stored
    // method. For example, METODO_PDC 2 with SERVIZIO_RSC ticked goes back to 1.
    if (!metodoBPompa)
        scrivi("METODO_PDC", 1);

    // For a name the map does not hold, value() gives a null pointer and nothing happens. A
    // control that was not built does no harm, but a misspelt name passes unnoticed too.
    const auto abilita = [this](const char *nome, bool stato) {
        if (QWidget *w = controlliGeneratore_.value(QLatin1String(nome)))
            w->setEnabled(stato);
    };
    const auto mostra = [this](const char *nome, bool stato) {
        if (QWidget *w = controlliGeneratore_.value(QLatin1String(nome)))
            w->setVisible(stato);
    };
    // The map holds the widget of the whole row, and findChild looks only among its descendants,
    // so the label is searched inside it under the same name.
    const auto scriviEtichetta = [this](const char *nome, const QString &t) {
        if (QWidget *w = controlliGeneratore_.value(QLatin1String(nome)))
            if (auto *l = w->findChild<QLabel *>(QLatin1String(nome)))
                l->setText(t);
    };
    // From here to the icon at the end, only controls change and the row is no longer written.
    // Controls on tabs about to be hidden are set as well, because the tabs are chosen last.
    abilita("SERVIZIO_RSC", s.servizioRsc);
    abilita("SERVIZIO_ACS", s.servizioAcs);
    abilita("SERVIZIO_RFC", s.servizioRfc);
    abilita("ACSTEMPERATURAAMBIENTEACC", s.temperaturaAccumulo);
    abilita("ACCUMULATOREACSCALCOLATO", s.perditaCalcolata);
    abilita("ACCUMULATOREACSSUPERFICIE", s.datiAccumulo);
    abilita("ACCUMULATOREACSKBOLL", s.kBoll);
    abilita("ACSETAGNPRODUTTORE", s.rendimentoProduttore);
    abilita("ACSPROSPETTO31INDEX", s.prospetto31);
    abilita("ACSETAGN", s.etagnAcs);
    abilita("KWH_AUX_ACS", s.ausiliariAcs);
    abilita("METODO_ETADW", s.metodoDistribuzioneAcs);
    abilita("RENDIMENTODISTRIBW", s.rendimentoDistribuzioneAcs);
    abilita("ACSENERGIAPOMPE", s.energiaPompeAcs);
    abilita("SpeedButtonCalcolaETADW", s.calcolaDistribuzioneAcs);
    scriviEtichetta("LabelDistribuzioneAcs", s.etichettaDistribuzioneAcs);
    abilita("METODO_ETAD", s.metodoDistribuzione);
    abilita("SpeedButtonCalcolaETAD", s.calcolaDistribuzione);
    abilita("RENDIMENTODISTRIB", s.rendimentoDistribuzione);
    scriviEtichetta("LabelDistribuzioneGeneratore", s.etichettaDistribuzione);
    // The key leads to the row and the caption belongs to the button inside it. The button is used
    // without a test, so this row must go on containing a QPushButton.
    if (QWidget *w = controlliGeneratore_.value(QStringLiteral("SpeedButtonCalcolaETAD")))
        w->findChild<QPushButton *>()->setText(s.pulsanteDistribuzione);

    scriviEtichetta("LabelMetodoGenerazione", s.etichettaMetodoGenerazione);
    scriviEtichetta("LabelTitoloGenerazione", s.titoloGenerazione);
    scriviEtichetta("LabelTitoloRendimento", s.titoloRendimento);
    scriviEtichetta("LabelCaricoIntermedio", s.etichettaCaricoIntermedio);
    if (QWidget *w = controlliGeneratore_.value(QStringLiteral("BtnAusiliari")))
        w->findChild<QPushButton *>()->setText(s.pulsanteAusiliari);
    mostra("METODO_ETAGN", s.metodoEtagnVisibile);
    mostra("METODO_BM", s.metodoBmVisibile);
    abilita("METODO_ETAGN", s.metodoEtagnAbilitato);
    abilita("COMBUSTIBILE", s.combustibileAbilitato);
    abilita("FLUIDOTERMOVETTORE", s.fluido);
    abilita("B3_NUMEROSTADI", s.stadi);
    abilita("B2_UBICAZIONE", s.ubicazione);
    abilita("B2_TIPOBRUCIATORE", s.bruciatore);
    abilita("RENDIMENTOUTILE30", s.rendimentiUtili);
    abilita("RENDIMENTOUTILE100", s.rendimentiUtili);
    // The nominal power stands on the general tab, yet it is enabled together with the useful
    // efficiencies of the heating tab.
    abilita("POTENZANOMINALE", s.rendimentiUtili);
    abilita("ENERGIABRUCIATORE", s.ausiliari);
    abilita("POTENZANOMINALEINT", s.ausiliari);
    abilita("BtnAusiliari", s.ausiliari);
    abilita("ETAGN", s.etagn);
    abilita("SpeedButtonCalcolaEtaGN", s.calcolaGenerazione);
    abilita("ENERGIAPOMPE", s.pompaRiscaldamento);
    abilita("DISTRIB_INERZ", s.circuitoDistribuzione);
    mostra("LabelDistribuzioneRiscaldamento", s.distribuzioneRiscaldamento);
    mostra("LabelDistribuzioneAcsGeneratore", s.distribuzioneAcs);
    mostra("LabelServiziPompe", s.serviziPompe);

    abilita("METODO_PDC", s.metodoPdc);
    abilita("PDC_T_NOMINALE_BRUCIATORE", s.temperaturaBruciatore);
    abilita("PDC_T_SORGFREDDA", s.temperaturaSorgente);
    abilita("TEMPMENSILI_SORGENTE_FREDDA", s.sceltaTempMensiliSorgente);
    abilita("PDC_T_POZZOCALDO_H", s.temperaturaPozzo);
    abilita("SpeedButtonTEMPMENSILI_SORGENTE_FREDDA", s.tempMensiliSorgente);
    abilita("SpeedButtonTEMPMENSILI_POZZO_CALDO", s.tempMensiliPozzo);
    abilita("TR_KSS", s.kss);
    abilita("GELE_FATTORE_PERDITA", s.perditaGele);
    abilita("FV_SUPERFICIE_EDIFICIO", s.superficieEdificioFv);
    scriviEtichetta("LabelMetodoPompa", metodoBPompa ? QStringLiteral(" Metodo B ") : QStringLiteral(" Metodo A "));

    // The first entry of the same name, in any case, gives the standard; a type that is not in the
    // table shows two blanks instead of the text of the previous generator.
    LabelNormaGeneratore->setText(QLatin1String([&tipo] {
        for (const TipoGeneratore &t : TipiGeneratore())
            if (tipo.compare(QLatin1String(t.nome), Qt::CaseInsensitive) == 0)
                return t.norma;
        return "  ";
    }()));
    const StatoSolareTermico solare = StatoPaginaSolareTermico(intero("METODO_SOLARE"), vero("ST_ETALOOP_CALCOLATO"),
                                                               intero("ST_TIPOSISTEMA"), intero("ST_TIPOCIRCOLAZIONE"));
    scriviEtichetta("LabelMetodoSolare", solare.metodoB ? QStringLiteral(" Metodo B ") : QStringLiteral(" Metodo A "));
    // The circuit efficiency and the exchanger coefficient need method B as well as their own
    // condition, while the two pipe fields follow solare.tubazioni alone.
    abilita("ST_ETALOOP", solare.metodoB && solare.etaLoop);
    abilita("ST_UST", solare.metodoB && solare.ust);
    abilita("ST_TUBAZIONIISOLAMENTO", solare.tubazioni);
    abilita("ST_TUBAZIONIUBICAZIONE", solare.tubazioni);
    const StatoCogeneratore cogeneratore = StatoPaginaCogeneratore(intero("CG_METODOCALCOLO"));
    scriviEtichetta("LabelMetodoCogeneratore",
                    cogeneratore.metodoB ? QStringLiteral(" Metodo B ") : QStringLiteral(" Metodo A "));

    const SchedeGeneratore schede = MostraSchedeGeneratore(tipo, d.rsc, d.acs);
    mostra("FC_EPNR", schede.fattoreNonRinnovabile);
    // The button goes with the non-renewable factor: the factor rows are read-only, so it makes no
    // sense without them.
    mostra("BtnModificaFattori", schede.fattoreNonRinnovabile);
    mostra("FC_EPR", schede.fattoreRinnovabile);
    mostra("PERCENTUALE_FR", schede.percentualeRinnovabile);
    mostra("FC_CO2", schede.fattoreCO2);
    // The services and DISTRIB_INERZ enter the choice of tabs together with the type, so ticking
    // one of these boxes can make a tab appear or vanish.
    const QStringList visibili = SchedeVisibiliGeneratore(tipo, d.rsc, d.acs, d.distribuzioneGeneratore);
    for (int i = 0; i < PageControlGENERATORE->count(); ++i) {
        QString titolo = PageControlGENERATORE->tabText(i);
        // The heating tab is recognised by its object name because its caption varies. The new
        // caption is set first and is the one compared below, so SchedeVisibiliGeneratore must
        // return exactly the wording of schedaRiscaldamento.
        if (PageControlGENERATORE->widget(i)->objectName() == QLatin1String("TabSheetGENRISCALDAMENTO")) {
            titolo = s.schedaRiscaldamento;
            PageControlGENERATORE->setTabText(i, titolo);
        }
        // A hidden tab keeps its page and its index, so count() does not change and the loop meets
        // every tab.
        PageControlGENERATORE->setTabVisible(i, visibili.contains(titolo));
    }
    AggiornaIconaGeneratore();
}

// Returns the captions in tab order, exactly as set on the tabs, spaces included; for heating it
// is the one last written by the change handler.
QStringList TPraticaForm::SchedeGeneratoreVisibili() const
{
    QStringList out;
    for (int i = 0; i < PageControlGENERATORE->count(); ++i)
        if (PageControlGENERATORE->isTabVisible(i))
            out << PageControlGENERATORE->tabText(i);
    return out;
}

// Keeps the picture number equal in the generator's row and in its tree node. The node written is
// the current one of EDIFICIO, so the method stops unless that node has TIPO 11: elsewhere the
// generator's picture would end up on another kind of node.
void TPraticaForm::AggiornaIconaGeneratore()
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    db::Table &g = pratica.DBISAMTableGENERATORE;
    if (!albero.active() || albero.isEmpty() || albero.field(QStringLiteral("TIPO")).asInteger() != 11 || g.isEmpty())
        return;
    const int icona = IndiceImmagineGeneratore(g.field(kTipo).asString());
    // Both writes are made only for a different number, so a pass that leaves the type alone posts
    // nothing.
    if (g.field(QStringLiteral("ICONA")).asInteger() != icona) {
        g.edit();
        g.field(QStringLiteral("ICONA")).setInteger(icona);
        g.post();
    }
    if (albero.field(QStringLiteral("ICONA")).asInteger() != icona) {
        // Lives to the end of this block, so the controls of the tree stay quiet through both the
        // edit and the post.
        ControlliSospesi quieto(albero);
        albero.edit();
        albero.field(QStringLiteral("ICONA")).setInteger(icona);
        albero.post();
    }
}
