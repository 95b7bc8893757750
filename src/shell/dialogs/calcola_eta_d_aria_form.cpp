#include "shell/dialogs/calcola_eta_d_aria_form.h"

#include "archives/envelope/distribution/tubazioni_distribuzione.h"
#include "archives/generators/ui/scegli_valore_form.h"
#include "common/messages.h"
#include "common/record_order.h"
#include "common/table_routines.h"
#include "common/field_display.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/field_link.h"
#include "platform/ui/popup_menu.h"
#include "shell/dialogs/albero_condotte.h"
#include "shell/project_window/combo_zone.h"
#include "shell/dialogs/diametro_condotte_form.h"
#include "shell/project_window/pratica_form.h"
#include "shell/dialogs/righe_dialogo.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const std::pair<const char *, const char *> kTipiCondotta[] = {{"1", "Estrazione"}, {"2", "Immissione"}};
const std::pair<const char *, const char *> kUbicazioni[] = {{"1", "In centrale termica"},
                                                            {"2", "Interna a locali riscaldati"},
                                                            {"3", "Interna a locali non riscaldati"},
                                                            {"4", "Interrata"},
                                                            {"5", "Esterna"}};
const std::pair<const char *, const char *> kForme[] = {{"1", "Rotonda"}, {"2", "Rettangolare"}};

template <size_t N>
QString TestoCodice(const std::pair<const char *, const char *> (&voci)[N], const QString &codice)
{
    for (const auto &[c, t] : voci)
        if (codice == QLatin1String(c))
            return QString::fromUtf8(t);
    return {};
}

ui::Column ColonnaAlbero(const char *campo, const char *titolo, int larghezza,
                         std::function<QString(const QVariant &, int)> testo = {})
{
    ui::Column c;
    c.field = QLatin1String(campo);
    c.caption = QString::fromUtf8(titolo);
    c.width = larghezza;
    c.editable = false;
    c.text = std::move(testo);
    return c;
}

} // namespace

TCalcolaEtaDAriaForm::TCalcolaEtaDAriaForm(TPraticaForm &finestra, int metodo, qint64 impianto, qint64 zona,
                                           QWidget *parent)
    : QDialog(parent), nMetodo(metodo), nIDImpianto(impianto), nIDZona(zona), finestra_(finestra)
{
    setObjectName(QStringLiteral("CalcolaEtaDAriaForm"));
    setWindowTitle(QStringLiteral(" Calcolo perdite della distribuzione ad ARIA"));
    caricamento_ = true;
    db::Table &t = DBISAMTableCONDOTTEARIA;
    t.setDatabase(db::Database::openFolder(finestra_.pratica.cArchivioPath));
    t.setTableName(QStringLiteral("CONDOTTEARIA"));
    t.setFilter(zona < 0 ? QStringLiteral("IDZONA=-1 AND IDIMPIANTO=") + QString::number(impianto)
                         : QStringLiteral("IDZONA=") + QString::number(zona) + QStringLiteral(" AND IDIMPIANTO=")
                               + QString::number(impianto));
    t.setFiltered(true);
    t.open();
    CreaRadiceCondotte(t, impianto);
    for (const char *c : {"LUNGHEZZA", "TEMPERATURA", "UISOLANTE", "SPESSOREISOLANTE", "DIAMETROINTERNO", "DIAMETROESTERNO",
                          "T_ZONASERVITA"})
        t.setOnGetText(QLatin1String(c), TestoNumeroCampo);
    ds_ = new ui::DataSource(&t, this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new TTitoloPanelVel(QStringLiteral("  UNI 11300-2:2014 Appendice A e Appendice C"), this));
    auto *divisore = new QSplitter(Qt::Horizontal);
    layout->addWidget(divisore, 1);

    cxDBTreeListCONDOTTE = new ui::DbTreeList;
    cxDBTreeListCONDOTTE->setObjectName(QStringLiteral("cxDBTreeListCONDOTTE"));
    cxDBTreeListCONDOTTE->setSource(ds_);
    cxDBTreeListCONDOTTE->setKeyFields(QStringLiteral("IDUNICO"), QStringLiteral("PADRE"), 0);
    cxDBTreeListCONDOTTE->addColumn(ColonnaAlbero("DESCRIZIONE", "Descrizione", 220));
    cxDBTreeListCONDOTTE->addColumn(
        ColonnaAlbero("TIPOFORMA", "Forma", 100, [](const QVariant &v, int) { return TestoCodice(kForme, v.toString()); }));
    cxDBTreeListCONDOTTE->addColumn(ColonnaAlbero("TIPOCONDOTTA", "Tipo di condotta", 110, [](const QVariant &v, int) {
        return TestoCodice(kTipiCondotta, v.toString());
    }));
    cxDBTreeListCONDOTTE->setMinimumWidth(440);
    RotellaAlbero(cxDBTreeListCONDOTTE);
    divisore->addWidget(cxDBTreeListCONDOTTE);

    PopupMenuCONDOTTE = new ui::PopupMenu(this);
    PopupMenuCONDOTTE->addItem(QStringLiteral("Inserisci condotta"), [this] { InserisciCondottaClick(false); },
                               QKeySequence(QStringLiteral("Ctrl+Ins")));
    PopupMenuCONDOTTE->addItem(QStringLiteral("Inserisci condotta collegata ad UTA"), [this] { InserisciCondottaClick(true); });
    ItemELIMINA = PopupMenuCONDOTTE->addItem(QStringLiteral("Elimina condotta"), [this] { EliminaCondottaClick(); },
                                             QKeySequence(QStringLiteral("Ctrl+Del")));
    ItemDUPLICA = PopupMenuCONDOTTE->addItem(QStringLiteral("Duplica condotta"), [this] { DuplicaCondottaClick(); },
                                             QKeySequence(QStringLiteral("F7")));
    PopupMenuCONDOTTE->addSeparator();
    PopupMenuCONDOTTE->addItem(QStringLiteral("Espandi tutto"), [this] { cxDBTreeListCONDOTTE->expandAll(); });
    PopupMenuCONDOTTE->addItem(QStringLiteral("Comprimi tutto"), [this] { cxDBTreeListCONDOTTE->collapseAll(); });
    PopupMenuCONDOTTE->addSeparator();
    PopupMenuCONDOTTE->addItem(QStringLiteral("Sposta in Alto"), [this] { SpostaCondottaClick(true); },
                               QKeySequence(QStringLiteral("Ctrl+Up")));
    PopupMenuCONDOTTE->addItem(QStringLiteral("Sposta in Basso"), [this] { SpostaCondottaClick(false); },
                               QKeySequence(QStringLiteral("Ctrl+Down")));
    PopupMenuCONDOTTE->attachTo(cxDBTreeListCONDOTTE);

    auto *dettaglio = new QGroupBox(QStringLiteral(" Dettaglio condotta"));
    PanelDETTAGLIO = dettaglio;
    auto *f = new QFormLayout(dettaglio);
    const auto numero = [this, f](const char *campo, const char *didascalia, const char *unita = "",
                                  QWidget *pulsante = nullptr) {
        return dialogo::numero(f, ds_, campo, didascalia, unita, pulsante);
    };
    const auto scelta = [this, f](const char *campo, const char *didascalia, auto &voci) {
        ui::DbComboBox *c = dialogo::scelta(f, ds_, campo, didascalia);
        for (const auto &[codice, testo] : voci)
            c->addItem(QLatin1String(codice), QString::fromUtf8(testo));
        return c;
    };
    const auto calcola = [this](int pulsante) {
        auto *b = new QPushButton(QStringLiteral(" Calcola "));
        b->setObjectName(QStringLiteral("btnCalcola%1").arg(pulsante));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, pulsante] { CalcolaClick(pulsante); });
        return b;
    };
    auto *descrizione = new ui::DbLineEdit;
    descrizione->setObjectName(QStringLiteral("DESCRIZIONE"));
    descrizione->bind(ds_, QStringLiteral("DESCRIZIONE"));
    descrizione->setMinimumWidth(260);
    f->addRow(QStringLiteral(" Descrizione: "), descrizione);
    numero("LUNGHEZZA", " Lunghezza (m): ");
    scelta("TIPOCONDOTTA", " Tipo di condotta: ", kTipiCondotta);
    cxDBComboBoxUBICAZIONE = scelta("UBICAZIONE", " Ubicazione: ", kUbicazioni);
    cxDBLookupComboBoxZONAUBICAZIONE = dialogo::scelta(f, ds_, "ZONAUBICAZIONE", " Zona di ubicazione: ");
    numero("UISOLANTE", " Conduttività isolante: ", "W/mK");
    numero("SPESSOREISOLANTE", " Spessore isolante: ", "m");
    scelta("TIPOFORMA", " Forma: ", kForme);
    numero("DIAMETROESTERNO", " Diametro eq. esterno: ", "m", calcola(1));
    numero("DIAMETROINTERNO", " Diametro eq. interno: ", "m", calcola(2));
    numero("VELOCITAARIA", " Velocità aria (m/s): ", "", calcola(3));
    cxDBTextEditPORTATAARIA = numero("PORTATAARIA", " Portata (m³/h): ");
    cxDBTextEditT_ZONASERVITA = numero("T_ZONASERVITA", " Temperatura zona servita: ", "°C");
    divisore->addWidget(dettaglio);

    ButtonCHIUDI = dialogo::pulsanti(layout, {QStringLiteral("Chiudi")}).front();
    connect(ButtonCHIUDI, &QPushButton::clicked, this, [this] {
        ui::commitFocusedControl();
        PostaSeInModifica(DBISAMTableCONDOTTEARIA);
        accept();
    });
    resize(900, 520);
    AttaccaGestoriEditor(this);

    cxDBTreeListCONDOTTE->expandAll();
    RiempiZone();
    t.afterScroll = [this](db::Table &) {
        if (!caricamento_)
            RegolaDettaglio();
    };
    t.setOnChange(QStringLiteral("UBICAZIONE"), [this](db::Field) {
        RiempiZone();
        RegolaDettaglio();
    });
    caricamento_ = false;
    t.first();
    cxDBTreeListCONDOTTE->followCursor();
    RegolaDettaglio();
}

TCalcolaEtaDAriaForm::~TCalcolaEtaDAriaForm()
{
    db::restoreOnExit([&] {
        DBISAMTableCONDOTTEARIA.afterScroll = nullptr;
        DBISAMTableCONDOTTEARIA.clearOnChange(QStringLiteral("UBICAZIONE"));
    });
}

void TCalcolaEtaDAriaForm::RiempiZone()
{
    RiempiComboZoneEdificio(finestra_, true, cxDBLookupComboBoxZONAUBICAZIONE,
                            TipoZoneUbicazione(DBISAMTableCONDOTTEARIA.field(QStringLiteral("UBICAZIONE")).asString()));
}

void TCalcolaEtaDAriaForm::RegolaDettaglio()
{
    db::Table &t = DBISAMTableCONDOTTEARIA;
    const bool vuota = !t.active() || t.isEmpty();
    const bool radice = vuota || t.field(QStringLiteral("TIPOCONDOTTA")).asString() == QLatin1String("0");
    const StatoDettaglioCondotta s = RegolaDettaglioCondotta(
        radice, !radice && CondottaConFigli(t, t.field(QStringLiteral("IDUNICO")).asInteger()),
        t.field(QStringLiteral("UBICAZIONE")).asString());
    for (QWidget *w : PanelDETTAGLIO->findChildren<QWidget *>())
        if (qobject_cast<ui::DbLineEdit *>(w) || qobject_cast<ui::DbComboBox *>(w) || qobject_cast<QPushButton *>(w))
            w->setEnabled(s.dati);
    cxDBTextEditPORTATAARIA->setEnabled(s.portata);
    cxDBTextEditT_ZONASERVITA->setEnabled(s.portata);
    if (auto *l = PanelDETTAGLIO->findChild<QLabel *>(QStringLiteral("LabelT_ZONASERVITA")))
        l->setEnabled(s.portata);
    cxDBLookupComboBoxZONAUBICAZIONE->setEnabled(s.zona);
    ItemELIMINA->setEnabled(!radice);
    ItemDUPLICA->setEnabled(!radice);
}

bool TCalcolaEtaDAriaForm::CondottaCorrente(bool ancheRadice)
{
    db::Table &t = DBISAMTableCONDOTTEARIA;
    ui::commitFocusedControl();
    PostaSeInModifica(t);
    return t.active() && !t.isEmpty()
           && (ancheRadice || t.field(QStringLiteral("TIPOCONDOTTA")).asString() != QLatin1String("0"));
}

void TCalcolaEtaDAriaForm::CambiaAlbero(const std::function<void()> &cambio)
{
    {
        // the tree's own moves meanwhile are no scroll of the user's
        struct Quieto {
            bool &b;
            ~Quieto() { b = false; }
        } quieto{caricamento_ = true};
        cambio();
    }
    cxDBTreeListCONDOTTE->followCursor();
    RegolaDettaglio();
}

void TCalcolaEtaDAriaForm::InserisciCondottaClick(bool collegataUTA)
{
    db::Table &t = DBISAMTableCONDOTTEARIA;
    if (!CondottaCorrente(true))
        return;
    qint64 padre = t.field(QStringLiteral("IDUNICO")).asInteger();
    if (collegataUTA) {
        const db::Bookmark riga = t.bookmark();
        t.first();  // the root comes first in the order of parents
        padre = t.field(QStringLiteral("IDUNICO")).asInteger();
        t.gotoBookmark(riga);
    }
    CambiaAlbero([&] { InserisciCondotta(t, padre, nIDImpianto, nIDZona); });
}

void TCalcolaEtaDAriaForm::EliminaCondottaClick()
{
    if (CondottaCorrente(false)
        && ChiediConfermaOkAnnulla(QStringLiteral("Eliminare la condotta selezionata?"), QStringLiteral("CANCEL")))
        CambiaAlbero([this] { EliminaCondotta(DBISAMTableCONDOTTEARIA); });
}

void TCalcolaEtaDAriaForm::DuplicaCondottaClick()
{
    if (CondottaCorrente(false))
        CambiaAlbero([this] { DuplicaCondotta(DBISAMTableCONDOTTEARIA); });
}

void TCalcolaEtaDAriaForm::SpostaCondottaClick(bool su)
{
    ui::commitFocusedControl();
    PostaSeInModifica(DBISAMTableCONDOTTEARIA);
    SpostaRecordPerOrdine(DBISAMTableCONDOTTEARIA, su, false);
    cxDBTreeListCONDOTTE->followCursor();
}

void TCalcolaEtaDAriaForm::CalcolaClick(int pulsante)
{
    db::Table &t = DBISAMTableCONDOTTEARIA;
    ui::commitFocusedControl();
    if (!t.active() || t.isEmpty())
        return;
    if (pulsante == 3) {
        const SceltaValore scelta = ApriScegliValore(2, 25, false, t.field(QStringLiteral("VELOCITAARIA")).asDouble());
        if (!scelta.ok)
            return;
        if (!t.editing())
            t.edit();
        t.field(QStringLiteral("VELOCITAARIA")).setDouble(scelta.valore);
        t.post();
        return;
    }
    PostaSeInModifica(t);
    const char *campo = pulsante == 1 ? "DIAMETROESTERNO" : "DIAMETROINTERNO";
    ApriDiametroCondotte(t, pulsante, t.field(QLatin1String(campo)).asDouble(), this);
    t.refresh();
}

int ApriCalcolaEtaDAria(TPraticaForm &finestra, int metodo, qint64 impianto, qint64 zona)
{
    TCalcolaEtaDAriaForm form(finestra, metodo, impianto, zona, &finestra);
    form.exec();
    return -1;
}
