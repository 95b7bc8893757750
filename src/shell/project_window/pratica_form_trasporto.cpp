// The transport tab of the plant page: the lifts, stair lifts, goods lifts, escalators and
// moving walks of the plant, with the data page of the current service's kind and the usage
// data of UNI/TS 11300-6.

#include "shell/project_window/pratica_form.h"

#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/field_link.h"
#include "platform/ui/popup_menu.h"
#include "shell/project_window/pages/moduli_pagina.h"
#include "archives/generators/ui/nuovo_generatore_form.h"
#include "shell/project_window/pages/righe_pagina.h"
#include "shell/project_window/pages/stati_zona.h"
#include "shell/project_window/pages/trasporti_impianto.h"
#include "shell/project_window/pages/valori_pulsanti.h"

#include <QFormLayout>
#include <QTabBar>

namespace {

// Builds the transport tab of the plant and keeps it in step with the current TRASPORTO record.
// CreaSchedaTrasporto must run first: it creates the grid, one hidden-tab page per kind of service
// and the table hooks, while the other methods test PageControlTRASPORTO or the table before
// working. Scrolling picks the page; a change in one of the fields listed here goes through
// AggiornaPannelliTrasporto, which enables the controls and then picks the page too. The menu
// commands and the table buttons act on the current record.
const QStringList kCampiTrasportoPannelli = {QStringLiteral("NUMEROIMPIANTIPERTIPO"), QStringLiteral("TIPOLOGIAIMPIANTO"),
                                             QStringLiteral("ILLUMINAZIONECABINA")};

// Indexed by the number PaginaTrasporto returns, with 0 for no service. TestoTipoTrasporto keeps
// its texts in the same order: entry 3 is TabSheetMONTACARICHI here and "Montacarichi/montauto"
// there. A new kind needs an entry in both arrays at the same position.
const char *const kPagineTrasporto[] = {"TabSheetNONE",     "TabSheetASCENSORE", "TabSheetMONTASCALE",
                                        "TabSheetMONTACARICHI", "TabSheetSCALE", "TabSheetMARCIAPIEDI"};

// The first value of each pair is what the bound field holds, as text, so renumbering a list would
// change the meaning of records already saved.
const std::initializer_list<std::pair<QVariant, const char *>> kTipologieAscensore = {
    {QStringLiteral("1"), "Elettrico a fune con contrappeso"},
    {QStringLiteral("2"), "Elettrico ad argano agganciato con massa di bilanciamento"},
    {QStringLiteral("3"), "Oleodinamico"},
    {QStringLiteral("4"), "Oleodinamico con massa di bilanciamento"}};
const std::initializer_list<std::pair<QVariant, const char *>> kArgani = {
    {QStringLiteral("1"), "Argano senza inverter"}, {QStringLiteral("2"), "Argano con inverter"},
    {QStringLiteral("3"), "Gearless con inverter"}};
const std::initializer_list<std::pair<QVariant, const char *>> kQuadri = {{QStringLiteral("1"), "A relè"},
                                                                          {QStringLiteral("2"), "A microprocessore"}};
const std::initializer_list<std::pair<QVariant, const char *>> kLuciCabina = {
    {QStringLiteral("1"), "Lampade ad incandescenza"}, {QStringLiteral("2"), "Lampade fluorescenti"},
    {QStringLiteral("3"), "Lampade fluorescenti ad alta efficienza"}, {QStringLiteral("4"), "Lampade alogene"},
    {QStringLiteral("5"), "LED"}};
// The codes are not those of kLuciCabina although both lists serve ILLUMINAZIONECABINA: "3" means
// halogen here and high-efficiency fluorescent there, and LED is "4" here but "5" there. The code
// can be read only together with the kind of service.
const std::initializer_list<std::pair<QVariant, const char *>> kLuciMontascale = {
    {QStringLiteral("1"), "Lampade ad incandescenza"}, {QStringLiteral("2"), "Lampade fluorescenti"},
    {QStringLiteral("3"), "Lampade alogene"}, {QStringLiteral("4"), "LED"}};
const std::initializer_list<std::pair<QVariant, const char *>> kTipologieMontascale = {
    {QStringLiteral("1"), "Con contrappeso"}, {QStringLiteral("2"), "Senza contrappeso"},
    {QStringLiteral("3"), "Senza contrappeso, azionamento a vite"}};
const std::initializer_list<std::pair<QVariant, const char *>> kFunzionamenti = {
    {QStringLiteral("1"), "Salita"}, {QStringLiteral("2"), "Discesa"}, {QStringLiteral("3"), "Salita e discesa"}};
const std::initializer_list<std::pair<QVariant, const char *>> kMarciapiedi = {{QStringLiteral("1"), "Inclinato"},
                                                                               {QStringLiteral("2"), "Orizzontale"}};

// The index is not checked here, so PaginaTrasporto has to return 0 to 5, the positions of the
// array.
QString TestoTipoTrasporto(const QString &tipo)
{
    static const char *const testi[] = {"", "Ascensore", "Montascale/piattaforme", "Montacarichi/montauto", "Scala mobile",
                                        "Marciapiede mobile"};
    return QString::fromUtf8(testi[PaginaTrasporto(tipo)]);
}

} // namespace

// Expects the TabSheetIMPIANTOTRASPORTO page to exist already with a form layout. If it is not
// found nothing is created, and PageControlTRASPORTO is not assigned here.
void TPraticaForm::CreaSchedaTrasporto()
{
    QFormLayout *scheda = nullptr;
    for (int i = 0; i < PageControlIMPIANTO->count(); ++i)
        if (PageControlIMPIANTO->widget(i)->objectName() == QLatin1String("TabSheetIMPIANTOTRASPORTO"))
            scheda = qobject_cast<QFormLayout *>(PageControlIMPIANTO->widget(i)->layout());
    if (!scheda)
        return;
    // One data source serves the grid and the pages, so they follow the same current record.
    // PageControlIMPIANTO owns it.
    auto *ds = new ui::DataSource(&pratica.DBISAMTableTRASPORTO, PageControlIMPIANTO);
    ui::Column tipo = moduli::colonna("TIPOTRASPORTO", "Tipologia", 180);
    tipo.editable = false;
    // Only the displayed text is replaced; the column still carries the stored code.
    tipo.text = [](const QVariant &v, int) { return TestoTipoTrasporto(v.toString()); };
    ui::Column descrizione = moduli::colonna("DESCRIZIONE", "Descrizione", 260);
    descrizione.editable = false;
    cxGridIMPIANTITRASPORTO = moduli::griglia(ds, {descrizione, tipo});
    cxGridIMPIANTITRASPORTO->setObjectName(QStringLiteral("cxGridIMPIANTITRASPORTO"));
    cxGridIMPIANTITRASPORTO->setMinimumHeight(110);
    cxGridIMPIANTITRASPORTO->setEmptyText(QStringLiteral("Nessun servizio di trasporto: premere il tasto destro per appenderne uno."));
    auto *menu = new ui::PopupMenu(cxGridIMPIANTITRASPORTO);
    menu->setObjectName(QStringLiteral("PopupMenuTRASPORTO"));
    menu->addItem(QStringLiteral("Appendi trasporto ..."), [this] { AppendiTrasportoClick(); });
    menu->addItem(QStringLiteral("Elimina"), [this] { Eliminatrasporto1Click(); });
    menu->addItem(QStringLiteral("Rinomina"), [this] { Rinominatrasporto1Click(); });
    menu->attachTo(cxGridIMPIANTITRASPORTO);
    scheda->addRow(cxGridIMPIANTITRASPORTO);

    PageControlTRASPORTO = new QTabWidget;
    PageControlTRASPORTO->setObjectName(QStringLiteral("PageControlTRASPORTO"));
    // The user must not choose a page by hand: the record's TIPOTRASPORTO does it, in
    // DBISAMTableTRASPORTOAfterScroll.
    PageControlTRASPORTO->tabBar()->hide();
    RighePagina r(PageControlTRASPORTO, controlliTrasporto_);
    // r is held by reference, which is fine because this helper is used only while the method
    // runs. The click handler outlives the method, so it copies the number.
    const auto prospetto = [this, &r](const char *nome, const char *testo, int numero) {
        QPushButton *b = r.pulsante(nome, testo);
        // In a dialog an auto-default button would be pressed by Enter, opening the table while
        // the user is typing in a field.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, numero] {
            // The editor in focus hands over its value first, so that the click handler works on
            // the record as the user sees it.
            ui::commitFocusedControl();
            SpeedButtonProspetto6_113006Click(numero);
        });
    };

    r.scheda(kPagineTrasporto[0], QString(), ds);
    r.etichetta("LabelNESSUNTRASPORTO")->setText(QStringLiteral(" Nessun tipo di impianto di trasporto inserito"));

    // Lifts and goods lifts share most fields, so one loop builds both pages. The last argument
    // names the control: PORTATA becomes ASCENSORE_PORTATA and MONTACARICHI_PORTATA. Without the
    // prefix the two controls would share one key in controlliTrasporto_.
    for (const bool montacarichi : {false, true}) {
        r.scheda(montacarichi ? kPagineTrasporto[3] : kPagineTrasporto[1], QString(), ds);
        const char *p = montacarichi ? "MONTACARICHI_" : "ASCENSORE_";
        // Returns a temporary that lives until the end of the full call it is used in. Its
        // constData() pointer must not be kept in a variable.
        const auto n = [p](const char *campo) { return QByteArray(p) + campo; };
        r.scelta("TIPOLOGIAIMPIANTO", " Tipologia impianto:", kTipologieAscensore, n("TIPOLOGIAIMPIANTO").constData());
        r.edit("NUMEROIMPIANTIPERTIPO", " Numero di impianti dello stesso tipo:", n("NUMEROIMPIANTIPERTIPO").constData());
        r.spunta("MANOVRACOLLETTIVA", "Manovra collettiva impianti", n("MANOVRACOLLETTIVA").constData());
        if (!montacarichi) {
            r.edit("CATEGORIAUSO", " Categoria d'uso:", n("CATEGORIAUSO").constData());
            prospetto("SpeedButtonProspetto6_113006", "Valori da UNI/TS 11300-6 - Prospetto 6", 6);
        }
        r.edit("NUMEROMEDIOCORSE", " Numero medio di corse al giorno:", n("NUMEROMEDIOCORSE").constData());
        if (!montacarichi)
            r.edit("NUMEROFERMATE", " Numero di fermate:", n("NUMEROFERMATE").constData());
        r.edit("VELOCITA", " Velocità nominale [m/s]:", n("VELOCITA").constData());
        r.edit("PORTATA", " Portata [kg]:", n("PORTATA").constData());
        r.edit("CORSAIMPIANTO", " Corsa dell'impianto [m]:", n("CORSAIMPIANTO").constData());
        r.scelta("ARGANOGEARLESS", " Motorizzazione:", kArgani, n("ARGANOGEARLESS").constData());
        r.scelta("QUADROCOMANDO", " Quadro di comando:", kQuadri, n("QUADROCOMANDO").constData());
        r.scelta("ILLUMINAZIONECABINA", " Illuminazione cabina:", kLuciCabina, n("ILLUMINAZIONECABINA").constData());
        r.spunta("SPEGNIMENTOSOSTA", "Spegnimento illuminazione nelle fasi di sosta", n("SPEGNIMENTOSOSTA").constData());
        r.edit("FABBGGSERVIZIACCESORI", " Fabbisogno giornaliero dei servizi accessori [kWh]:", n("FABBGGSERVIZIACCESORI").constData());
    }
    r.scheda(kPagineTrasporto[2], QString(), ds);
    r.scelta("TIPOLOGIAIMPIANTO", " Tipologia impianto:", kTipologieMontascale, "MONTASCALE_TIPOLOGIAIMPIANTO");
    r.edit("CATEGORIAUSO", " Categoria d'uso:", "MONTASCALE_CATEGORIAUSO");
    prospetto("SpeedButtonProspetto9_113006", "Valori da UNI/TS 11300-6 - Prospetto 9", 9);
    r.edit("NUMEROMEDIOCORSE", " Numero medio di corse al giorno:", "MONTASCALE_NUMEROMEDIOCORSE");
    r.edit("NUMEROFERMATE", " Numero di fermate:", "MONTASCALE_NUMEROFERMATE");
    r.edit("PORTATA", " Portata [kg]:", "MONTASCALE_PORTATA");
    r.edit("CORSAIMPIANTO", " Corsa dell'impianto [m]:", "MONTASCALE_CORSAIMPIANTO");
    r.scelta("QUADROCOMANDO", " Quadro di comando:", kQuadri, "MONTASCALE_QUADROCOMANDO");
    r.spunta("INVERTER", "Inverter", "MONTASCALE_INVERTER");
    r.scelta("ILLUMINAZIONECABINA", " Illuminazione:", kLuciMontascale, "MONTASCALE_ILLUMINAZIONECABINA");
    r.spunta("SPEGNIMENTOSOSTA", "Spegnimento illuminazione nelle fasi di sosta", "MONTASCALE_SPEGNIMENTOSOSTA");
    r.edit("FABBGGSERVIZIACCESORI", " Fabbisogno giornaliero dei servizi accessori [kWh]:", "MONTASCALE_FABBGGSERVIZIACCESORI");

    // Escalators and moving walks share this loop in the same way; the choice of TIPOLOGIAIMPIANTO
    // exists on the moving walk page alone.
    for (const bool marciapiede : {false, true}) {
        r.scheda(marciapiede ? kPagineTrasporto[5] : kPagineTrasporto[4], QString(), ds);
        const char *p = marciapiede ? "MARCIAPIEDI_" : "SCALE_";
        const auto n = [p](const char *campo) { return QByteArray(p) + campo; };
        if (marciapiede)
            r.scelta("TIPOLOGIAIMPIANTO", " Tipologia:", kMarciapiedi, n("TIPOLOGIAIMPIANTO").constData());
        // The moving walk's caption is provisional: AggiornaPannelliTrasporto replaces it with the
        // text that suits the record.
        r.edit("DISLIVELLO", marciapiede ? " Dislivello:" : " Dislivello [m]:", n("DISLIVELLO").constData());
        r.edit("INCLINAZIONE", " Inclinazione [°]:", n("INCLINAZIONE").constData());
        r.scelta("TIPOFUNZIONAMENTO", " Funzionamento:", kFunzionamenti, n("TIPOFUNZIONAMENTO").constData());
        r.edit("NUMEROMEDIOPASSEGGERI", " Numero medio di passeggeri al giorno:", n("NUMEROMEDIOPASSEGGERI").constData());
        prospetto(marciapiede ? "SpeedButton1" : "SpeedButtonProspetto11_113006", "Valori da UNI/TS 11300-6 - Prospetto 11", 11);
        r.edit("T_OFF", " Ore giornaliere senza alimentazione [h]:", n("T_OFF").constData());
        r.edit("T_ATTESA", " Ore giornaliere in attesa [h]:", n("T_ATTESA").constData());
        r.edit("T_AUTO", " Ore giornaliere in avvio automatico [h]:", n("T_AUTO").constData());
        r.edit("T_BASSAVELOCITA", " Ore giornaliere a bassa velocità [h]:", n("T_BASSAVELOCITA").constData());
        r.edit("T_VELOCITANOMINALE", " Ore giornaliere a velocità nominale [h]:", n("T_VELOCITANOMINALE").constData());
        r.edit("FABBGGSERVIZIACCESORI", " Fabbisogno giornaliero dei servizi accessori [kWh]:", n("FABBGGSERVIZIACCESORI").constData());
    }
    scheda->addRow(PageControlTRASPORTO);

    // The same hooks are set again at the end of AppendiTrasportoClick, so a change here has to be
    // repeated there.
    pratica.DBISAMTableTRASPORTO.afterScroll = [this](db::Table &) { DBISAMTableTRASPORTOAfterScroll(); };
    for (const QString &c : kCampiTrasportoPannelli)
        pratica.DBISAMTableTRASPORTO.setOnChange(c, [this](db::Field) { AggiornaPannelliTrasporto(); });
}

// Finds the page by object name because the tabs are not created in the order of kPagineTrasporto.
// Page number 2 is TabSheetMONTASCALE, while the tab at index 2 is TabSheetMONTACARICHI. A closed
// or empty table gives page 0, the one with the notice.
void TPraticaForm::DBISAMTableTRASPORTOAfterScroll()
{
    if (!PageControlTRASPORTO)
        return;
    db::Table &t = pratica.DBISAMTableTRASPORTO;
    const int pagina = t.active() && !t.isEmpty() ? PaginaTrasporto(t.field(QStringLiteral("TIPOTRASPORTO")).asString()) : 0;
    for (int i = 0; i < PageControlTRASPORTO->count(); ++i)
        if (PageControlTRASPORTO->widget(i)->objectName() == QLatin1String(kPagineTrasporto[pagina]))
            PageControlTRASPORTO->setCurrentIndex(i);
}

void TPraticaForm::AggiornaPannelliTrasporto()
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    db::Table &t = pratica.DBISAMTableTRASPORTO;
    if (!PageControlTRASPORTO || !albero.active() || albero.isEmpty())
        return;
    DatiTrasporto d;
    d.presenti = albero.field(QStringLiteral("IMPIANTITRASPORTO")).asBool();
    // With no service the structure keeps its initial values apart from presenti, and
    // StatoPannelliTrasporto still decides whether the grid is enabled.
    if (t.active() && !t.isEmpty()) {
        d.tipo = t.field(QStringLiteral("TIPOTRASPORTO")).asString();
        d.tipologia = t.field(QStringLiteral("TIPOLOGIAIMPIANTO")).asString();
        d.illuminazione = t.field(QStringLiteral("ILLUMINAZIONECABINA")).asString();
        d.numero = int(t.field(QStringLiteral("NUMEROIMPIANTIPERTIPO")).asInteger());
    }
    const StatoTrasporto s = StatoPannelliTrasporto(d);
    cxGridIMPIANTITRASPORTO->setEnabled(s.pannelli);
    PageControlTRASPORTO->setEnabled(s.pannelli);
    const auto abilita = [this](const char *nome, bool stato) {
        if (QWidget *w = controlliTrasporto_.value(QLatin1String(nome)))
            w->setEnabled(stato);
    };
    const bool montacarichi = d.tipo == QLatin1String("3");
    const char *p = montacarichi ? "MONTACARICHI_" : "ASCENSORE_";
    // Each branch touches only controls of the record's own page, using the prefixes given at
    // creation. Kinds without a branch have no controls that depend on other fields here.
    if (d.tipo == QLatin1String("1") || montacarichi) {
        abilita((QByteArray(p) + "MANOVRACOLLETTIVA").constData(), s.manovraCollettiva);
        abilita((QByteArray(p) + "ARGANOGEARLESS").constData(), s.argano);
        abilita((QByteArray(p) + "SPEGNIMENTOSOSTA").constData(), s.spegnimentoIlluminazione);
    } else if (d.tipo == QLatin1String("2")) {
        abilita("MONTASCALE_SPEGNIMENTOSOSTA", s.spegnimentoIlluminazione);
    } else if (d.tipo == QLatin1String("5")) {
        abilita("MARCIAPIEDI_TIPOFUNZIONAMENTO", s.funzionamentoInclinazione);
        abilita("MARCIAPIEDI_INCLINAZIONE", s.funzionamentoInclinazione);
        // The registered widget contains its caption, which is why the label is searched for among
        // its children.
        if (QWidget *w = controlliTrasporto_.value(QStringLiteral("MARCIAPIEDI_DISLIVELLO")))
            if (auto *l = w->findChild<QLabel *>())
                l->setText(s.etichettaLunghezza);
    }
    // Comes last so that a refresh after an append or a deletion also shows the page of the record
    // now current.
    DBISAMTableTRASPORTOAfterScroll();
}

// isEnabled() is also false when a parent is disabled, so switching off PageControlTRASPORTO makes
// every control in it report false. An unknown name gives false too.
bool TPraticaForm::ControlloTrasportoAbilitato(const QString &nome) const
{
    QWidget *w = controlliTrasporto_.value(nome);
    return w && w->isEnabled();
}

void TPraticaForm::AppendiTrasportoClick()
{
    db::Table &t = pratica.DBISAMTableTRASPORTO;
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    QString descrizione, tipo;
    // The dialog is the last condition, so it does not open unless there is a building record to
    // attach the service to. Cancelling it skips the append.
    if (t.active() && albero.active() && !albero.isEmpty() && MostraNuovoTrasporto(descrizione, tipo)) {
        PostaSeInModifica(t);
        // The append fills a record field by field. With the hooks detached, the panels are not
        // recalculated on a record that is still incomplete.
        t.afterScroll = nullptr;
        for (const QString &c : kCampiTrasportoPannelli)
            t.clearOnChange(c);
        // Puts the hooks back when the block ends, even if the append throws. That happens before
        // the AggiornaPannelliTrasporto call below, which then brings the panels up to date once.
        struct Riaggancia {
            TPraticaForm &f;
            ~Riaggancia()
            {
                db::restoreOnExit([&] {
                    db::Table &t = f.pratica.DBISAMTableTRASPORTO;
                    // The capture binds to the form itself and not to this guard, so the handler
                    // stays valid after the guard is destroyed.
                    t.afterScroll = [&f = f](db::Table &) { f.DBISAMTableTRASPORTOAfterScroll(); };
                    for (const QString &c : kCampiTrasportoPannelli)
                        t.setOnChange(c, [&f = f](db::Field) { f.AggiornaPannelliTrasporto(); });
                });
            }
        } riaggancia{*this};
        AppendiTrasporto(t, albero.field(QStringLiteral("IDUNICO")).asInteger(), descrizione, tipo);
    }
    AggiornaPannelliTrasporto();
}

void TPraticaForm::Eliminatrasporto1Click()
{
    db::Table &t = pratica.DBISAMTableTRASPORTO;
    if (!t.active() || t.isEmpty())
        return;
    // Pending changes are settled before the question, so answering no to the deletion does not
    // discard them.
    PostaSeInModifica(t);
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare il servizio di trasporto selezionato?"), QStringLiteral("CANCEL")))
        return;
    t.remove();
    // The deletion may have removed the last service, in which case this brings back the notice
    // page.
    AggiornaPannelliTrasporto();
}

void TPraticaForm::Rinominatrasporto1Click()
{
    db::Table &t = pratica.DBISAMTableTRASPORTO;
    if (!t.active() || t.isEmpty())
        return;
    PostaSeInModifica(t);
    // The current description is the starting text of the dialog, which returns the new one in the
    // same variable. On cancel the record is not put in edit mode.
    QString testo = t.field(QStringLiteral("DESCRIZIONE")).asString();
    if (!ChiediTesto(QStringLiteral("Rinomina"), QStringLiteral("Digitare la nuova descrizione: "), testo))
        return;
    t.edit();
    t.field(QStringLiteral("DESCRIZIONE")).setString(testo);
    t.post();
    t.refresh();
}

void TPraticaForm::SpeedButtonProspetto6_113006Click(int prospetto)
{
    db::Table &t = pratica.DBISAMTableTRASPORTO;
    if (!t.active() || t.isEmpty())
        return;
    PostaSeInModifica(t);
    // Maps the number of the prospetto to the table to open: 6 gives 27, 9 gives 28 and 11, the
    // remaining number the buttons pass, gives 29. ApplicaProspettoTrasporto still receives the
    // original number. Closing the choice without a value leaves the record as it is.
    const int tabella = prospetto == 6 ? 27 : prospetto == 9 ? 28 : 29;
    const SceltaValore scelta = ScegliValoreDaTabella(tabella, 0);
    if (scelta.ok)
        ApplicaProspettoTrasporto(t, prospetto, scelta.valore);
}
