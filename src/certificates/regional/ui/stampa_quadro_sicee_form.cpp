/*
 * Builds and runs the modal window in which a project's QUADROSICEE record is filled, corrected,
 * printed and exported to XML. The constructor makes the pages and binds their editors by field
 * name to one shared data source; FormShow then opens the record, attaches it to that source and
 * runs the data pull, so an editor has nothing to show before that. The context object carries the
 * project, the record and the calculation flag between the window and the pull, print and export
 * routines. Printing and export first commit the focused editor and post the record, because those
 * routines are handed the context and not the editors.
 */
#include "certificates/regional/ui/stampa_quadro_sicee_form.h"

#include "certificates/documents/esportazione_xml.h"
#include "certificates/regional/piemonte/preleva_sicee.h"
#include "certificates/regional/piemonte/stampa_sicee.h"
#include "common/ui/sezione_campi.h"
#include "certificates/regional/piemonte/xml_sicee.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/scelta_file.h"
#include "common/ui/testo_descrizione.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "project/document/pratica.h"
#include "project/document/uscite_pratica.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QValidator>
#include <QVBoxLayout>

#include <utility>

namespace {

// Holds the function that replaces the standard data pull, empty until ImpostaPrelievoSICEE sets
// one. The static sits inside the function, so it is built at the first call whatever the start-up
// order, and it is returned by reference so that the setter can exchange it in place. It is shared
// by the whole process, not kept per window.
TStampaQuadroSICEEForm::PrelievoSICEE &PrelievoQuadroSICEE()
{
    static TStampaQuadroSICEEForm::PrelievoSICEE prelievo;
    return prelievo;
}

// Same arrangement as the holder above, for the function that chooses the export file in place of
// the save dialog. Empty means that the dialog is used.
TStampaQuadroSICEEForm::SceltaFileSICEE &SceltaFileQuadroSICEE()
{
    static TStampaQuadroSICEEForm::SceltaFileSICEE scelta;
    return scelta;
}

// Civic numbers and provinces are typed in upper case.
class MaiuscoleQuadroSICEE : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place and accepts it, so no keystroke is refused: typing "12/b" leaves
    // "12/B". Returning anything but Acceptable would make the editor hold back input or its
    // end-of-editing signal.
    State validate(QString &testo, int &) const override
    {
        testo = testo.toUpper();
        return Acceptable;
    }
};

// The validator gets the editor as its parent, because setting a validator does not pass
// ownership; this way it is deleted together with the editor.
void InMaiuscolo(ui::DbLineEdit *e) { e->setValidator(new MaiuscoleQuadroSICEE(e)); }

// The common minimum width keeps short and long units, such as "m²" and "kWh anno", in columns
// that line up. The label is returned without a parent, so the row it is handed to must adopt it.
QLabel *UnitaQuadroSICEE(const QString &testo)
{
    auto *l = new QLabel(testo);
    l->setMinimumWidth(70);
    return l;
}

// A sheet of an inner page: its sections scroll, as some sheets are longer than the window.
QWidget *SchedaQuadroSICEE(const char *nome, QVBoxLayout *&layout)
{
    // The layout parameter is a reference that is redirected to the new sheet, while the return
    // value is the scroll area around it. Callers therefore add their sections through the layout
    // and put the returned widget in the tabs. The two have different object names: "TabSheetACS"
    // for the contents gives "TabSheetACSScorrimento" for the scroll area.
    QWidget *contenuto = NuovaPaginaCampi(nome, layout);
    auto *scorrimento = new QScrollArea;
    scorrimento->setObjectName(QLatin1String(nome) + QStringLiteral("Scorrimento"));
    // Lets the contents follow the width of the visible area; without it they would stay at their
    // own preferred size when the window is resized.
    scorrimento->setWidgetResizable(true);
    scorrimento->setFrameShape(QFrame::NoFrame);
    scorrimento->setWidget(contenuto);
    return scorrimento;
}

// A top page: the title panel naming its sheets above the page's own content.
QWidget *PaginaQuadroSICEE(const char *nome, const QString &titolo, QWidget *contenuto)
{
    auto *p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new TTitoloPanelVel(titolo));
    // The stretch factor gives the spare height to the content, so the title panel keeps its own
    // height when the window grows.
    v->addWidget(contenuto, 1);
    return p;
}

// Shared first entry of several of the drop-down lists below, giving the certifier a way back to
// no choice. Lists built without it start directly from a real value.
const QString kVuoto;

} // namespace

// Hands back the function that was set before, so a caller can put it back when done; passing an
// empty function returns to PrelevaDatiSICEE. The holder is read at each pull, so the change also
// reaches a window that is already open, from its next pull onwards.
TStampaQuadroSICEEForm::PrelievoSICEE TStampaQuadroSICEEForm::ImpostaPrelievoSICEE(PrelievoSICEE prelievo)
{
    return std::exchange(PrelievoQuadroSICEE(), std::move(prelievo));
}

// Works like the setter above. The chosen function receives the folder and the proposed file name,
// and an empty string returned by it counts as a cancelled choice, just as with the dialog.
TStampaQuadroSICEEForm::SceltaFileSICEE TStampaQuadroSICEEForm::ImpostaSceltaFileSICEE(SceltaFileSICEE scelta)
{
    return std::exchange(SceltaFileQuadroSICEE(), std::move(scelta));
}

// The numbers are the tags given to EditorMemoTag while the pages are built, so the two must stay
// in step. Tag 3, for example, belongs to the survey notes and yields their title; a tag outside 1
// to 5 yields an empty title. A sixth memo needs a case here and a larger EditorMemo list.
QString TStampaQuadroSICEEForm::TitoloMemoSICEE(int tag)
{
    switch (tag) {
    case 1: return QStringLiteral(" Dati Catastali - Note");
    case 2: return QStringLiteral(" Altre informazioni energetiche - Note");
    case 3: return QStringLiteral(" Sopralluoghi - Note");
    case 4: return QStringLiteral(" Normative energetiche vigenti - Motivi del mancato rispetto");
    case 5: return QStringLiteral(" Normative energetiche vigenti - Note");
    default: return {};
    }
}

// The order matters here: the data source and the slots of EditorMemo must exist before the page
// builders run, since the builders hand the source to their sections and store the memo editors by
// index. No record is opened at this stage; that waits for FormShow.
TStampaQuadroSICEEForm::TStampaQuadroSICEEForm(Pratica &pratica, QWidget *parent) : FinestraRegionale(parent), contesto(pratica)
{
    setObjectName(QStringLiteral("StampaQuadroSICEEForm"));
    contesto.finestra = this;
    // Switches the labels registered by UnitaSpecifica between kWh/m³ (true) and kWh/m² (false).
    // The list is walked when the function is called, not now, so the labels created further down
    // by the page builders are included. It captures this window, which is why the destructor
    // empties it.
    contesto.UnitaIndiciSpecifici = [this](bool nonResidenziale) {
        for (QLabel *l : std::as_const(EtichetteUnitaSpecifiche))
            l->setText(nonResidenziale ? QStringLiteral("kWh/m³") : QStringLiteral("kWh/m²"));
    };
    wwDataSourceQUADROSICEE = new ui::DataSource(&contesto.DBISAMTableQUADROSICEE, this);
    // One slot for each memo tag, at index tag − 1. The list must have its full size now, because
    // EditorMemoTag assigns by index and does not append.
    EditorMemo = QList<ui::DbLineEdit *>(5, nullptr);

    cxPageControlSICEE = new QTabWidget;
    cxPageControlSICEE->setObjectName(QStringLiteral("cxPageControlSICEE"));
    cxPageControlSICEE->addTab(PaginaDatiGenerali(), QStringLiteral("Dati generali"));
    cxPageControlSICEE->addTab(PaginaPrestazioni(), QStringLiteral("Prestazioni energetiche"));
    cxPageControlSICEE->addTab(PaginaInformazioni(), QStringLiteral("Informazioni e Norme"));
    cxPageControlSICEE->addTab(PaginaImpianti(), QStringLiteral("Impianti"));
    cxPageControlSICEE->addTab(PaginaConsumi(), QStringLiteral("Consumi e F.R."));
    cxPageControlSICEE->addTab(PaginaDichiarazioni(), QStringLiteral("Dichiarazioni"));

    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    btnStampa = new QPushButton(QStringLiteral("Stampa"));
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    ButtonPRELEVADATI = new QPushButton(QStringLiteral("Preleva dati"));
    ButtonPRELEVADATI->setObjectName(QStringLiteral("ButtonPRELEVADATI"));
    btnEsportaXML = new QPushButton(QStringLiteral("Esporta XML"));
    btnEsportaXML->setObjectName(QStringLiteral("btnEsportaXML"));
    // Push buttons in a dialog are auto-default unless told otherwise, so Enter pressed in an
    // editor could trigger one of them. Switching this off keeps Enter from starting a pull, a
    // print or an export.
    for (QPushButton *p : {ButtonCHIUDI, btnStampa, ButtonPRELEVADATI, btnEsportaXML}) {
        p->setMinimumWidth(100);
        p->setAutoDefault(false);
    }
    connect(ButtonCHIUDI, &QPushButton::clicked, this, [this] { ButtonCHIUDIClick(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { EseguiMostrandoErrore([this] { btnStampaClick(); }); });
    connect(ButtonPRELEVADATI, &QPushButton::clicked, this,
            [this] { EseguiMostrandoErrore([this] { ButtonPRELEVADATIClick(); }); });
    connect(btnEsportaXML, &QPushButton::clicked, this, [this] { EseguiMostrandoErrore([this] { btnEsportaXMLClick(); }); });
    auto *barra = new QHBoxLayout;
    barra->addWidget(ButtonPRELEVADATI);
    barra->addStretch();
    barra->addWidget(btnStampa);
    barra->addWidget(btnEsportaXML);
    barra->addWidget(ButtonCHIUDI);
    // Up to this point the tab widget and the buttons have no parent. Adding them to the window's
    // layout makes the window their owner, and they are then deleted with it.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cxPageControlSICEE);
    layout->addLayout(barra);
    resize(760, 640);
}

// FormClose runs first, while the context and the data source are still connected. Then the links
// that point from the context to the window and from the source to the record are cut, in that
// order.
TStampaQuadroSICEEForm::~TStampaQuadroSICEEForm()
{
    db::restoreOnExit([&] {
        FormClose();
        contesto.UnitaIndiciSpecifici = {};
        // The source is a child object of the window, so it is deleted by the base class, after
        // the context member and its table have already gone. Detaching it here keeps it from
        // holding a pointer to a destroyed table in between.
        wwDataSourceQUADROSICEE->setTable(nullptr);
    });
}

// Records each inner tab widget in PagineInterne, from which FormShow turns them back to their
// first sheet. An inner tab widget created without this method would be left out of that reset.
QTabWidget *TStampaQuadroSICEEForm::NuoveSchede(const char *nome)
{
    auto *schede = new QTabWidget;
    schede->setObjectName(QLatin1String(nome));
    PagineInterne << schede;
    return schede;
}

// Creates a unit label that follows the kind of building: it starts as kWh/m² and is registered so
// that the context's callback can change it. The argument serves just for the object name, for
// example "LabelUMQH_LIM" for QH_LIM; binding the number itself to the record is left to the row
// that receives the label.
QLabel *TStampaQuadroSICEEForm::UnitaSpecifica(const char *campo)
{
    QLabel *l = UnitaQuadroSICEE(QStringLiteral("kWh/m²"));
    l->setObjectName(QStringLiteral("LabelUM") + QLatin1String(campo));
    EtichetteUnitaSpecifiche << l;
    return l;
}

// Makes a line editor with a button for a long text. Both the widget and its field link are
// read-only, so the text is changed through the button and not by typing in the line. The tag must
// be from 1 to 5: it is stored as a property for the click handler, and tag 3 fills slot 2 of
// EditorMemo. The editor is returned unbound, and the caller's Riga call gives it its field.
ui::DbLineEdit *TStampaQuadroSICEEForm::EditorMemoTag(int tag)
{
    auto *e = new ui::DbLineEdit;
    e->setReadOnly(true);
    e->link().setReadOnly(true);
    e->setProperty("Tag", tag);
    e->addButton();
    connect(e, &ui::DbLineEdit::buttonClicked, this, [this, e](int) {
        EseguiMostrandoErrore([this, e] { cxDBButtonEdit33PropertiesButtonClick(e); });
    });
    EditorMemo[tag - 1] = e;
    return e;
}

QWidget *TStampaQuadroSICEEForm::PaginaDatiGenerali()
{
    ui::DataSource *ds = wwDataSourceQUADROSICEE;
    QTabWidget *schede = NuoveSchede("cxPageControlDATIGENERALI");
    // One pointer serves all the sheets of the page: each SchedaQuadroSICEE call moves it to the
    // new sheet. A section must therefore be created after the call for its own sheet, and the
    // closing stretch added before the next call, or they would land in the wrong sheet. The other
    // page builders follow the same pattern.
    QVBoxLayout *v = nullptr;

    QWidget *catastali = SchedaQuadroSICEE("TabSheetDATICATASTALI", v);
    SezioneCampi immobile(v, QStringLiteral(" Dati catastali dell'immobile"), ds);
    immobile.Testo(QStringLiteral("Comune:"), QStringLiteral("COMUNE"));
    immobile.Testo(QStringLiteral("Provincia:"), QStringLiteral("PROVINCIA"));
    immobile.Testi({{"Indirizzo:", "INDIRIZZO"}, {"Numero civico:", "CIVICO"}, {"Interno:", "INTERNO"}, {"Piano:", "PIANO"},
                    {"Piani totali edificio:", "TOTPIANI"}, {"N. appart./unità:", "TOTUNITA"}, {"Scala:", "SCALA"},
                    {"Sezione:", "SEZIONE"}, {"Foglio:", "FOGLIO"}, {"Particella:", "PARTICELLA"}, {"Sub:", "SUB"},
                    {"CAP:", "CAP"}});
    immobile.Riga(QStringLiteral("Note:"), QStringLiteral("NOTE"), EditorMemoTag(1));
    immobile.Numero(QStringLiteral("Gradi giorno:"), QStringLiteral("GRADIGIORNO"));
    immobile.Testo(QStringLiteral("Zona climatica:"), QStringLiteral("ZONACLIMATICA"));
    v->addStretch();
    schede->addTab(catastali, QStringLiteral("1.1 DATI CATASTALI "));

    QWidget *responsabili = SchedaQuadroSICEE("TabSheetRESPONSABILI", v);
    // Three equal sections that differ in title and field prefix. The field names are composed, so
    // "COST_" with "NOME" binds COST_NOME and "DL_" with "CAP" binds DL_CAP. The record needs the
    // same twelve suffixes for all three prefixes, and a field added to this loop has to exist
    // three times.
    for (const auto &[titolo, prefisso] : {std::pair{"Costruttore", "COST_"}, std::pair{"Progettista", "PROG_"},
                                           std::pair{"Direttore dei Lavori", "DL_"}}) {
        const QString p = QLatin1String(prefisso);
        SezioneCampi s(v, QLatin1Char(' ') + QString::fromUtf8(titolo), ds);
        s.TestiInRiga(QStringLiteral("Nome e Cognome:"), {p + QStringLiteral("NOME"), p + QStringLiteral("COGNOME")});
        const auto indirizzo =
            s.TestiInRiga(QStringLiteral("Indirizzo e n° civico:"), {p + QStringLiteral("INDIRIZZO"), p + QStringLiteral("CIVICO")});
        // TestiInRiga returns the editors in the order of the field names passed to it, so index 1
        // is the civic number. In the row below, 0 is the postcode and 2 the province; reordering
        // the names means changing these indexes as well.
        InMaiuscolo(indirizzo[1]);
        indirizzo[1]->setMaximumWidth(110);
        const auto citta = s.TestiInRiga(QStringLiteral("CAP, Città, Prov.:"),
                                         {p + QStringLiteral("CAP"), p + QStringLiteral("COMUNE"), p + QStringLiteral("PROVINCIA")});
        InMaiuscolo(citta[2]);
        citta[0]->setMaximumWidth(80);
        citta[2]->setMaximumWidth(50);
        s.Testo(QStringLiteral("e-mail:"), p + QStringLiteral("EMAIL"));
        s.Testo(QStringLiteral("Regione:"), p + QStringLiteral("REGIONE"));
        s.TestiInRiga(QStringLiteral("Tel., Cell., Fax:"),
                      {p + QStringLiteral("TEL"), p + QStringLiteral("CELL"), p + QStringLiteral("FAX")});
    }
    v->addStretch();
    schede->addTab(responsabili, QStringLiteral("1.2 RESPONSABILI "));

    QWidget *cocertificatore = SchedaQuadroSICEE("TabSheetCOCERTIFICATORE", v);
    SezioneCampi co(v, QStringLiteral(" Dati del co-certificatore"), ds);
    co.Testi({{"Nome:", "COCERT_NOME"}, {"Cognome:", "COCERT_COGNOME"}, {"N° matricola elenco regionale:", "COCERT_MATRICOLA"}});
    co.Nota(QStringLiteral("La compilazione di questa pagina è necessaria solo quando il certificatore non possiede tutte "
                           "le competenze richieste e le completa con la co-firma di un co-certificatore."));
    v->addStretch();
    schede->addTab(cocertificatore, QStringLiteral("1.3 CO-CERTIFICATORE "));

    QWidget *tecnici = SchedaQuadroSICEE("TabSheetDATITECNICI", v);
    SezioneCampi t(v, QStringLiteral(" Dati tecnici generali dell'edificio"), ds);
    // Made editable, so a use that is not listed can still be typed. The building type below is
    // treated the same way.
    t.Elenco(QStringLiteral("Destinazione d'uso:"), QStringLiteral("DESTINAZIONEUSO"),
             {kVuoto, QStringLiteral("E1 (1)"), QStringLiteral("E1 (2)"), QStringLiteral("E1 (3)"), QStringLiteral("E2"),
              QStringLiteral("E3"), QStringLiteral("E4 (1)"), QStringLiteral("E4 (2)"), QStringLiteral("E4 (3)"),
              QStringLiteral("E5"), QStringLiteral("E6 (1)"), QStringLiteral("E6 (2)"), QStringLiteral("E6 (3)"),
              QStringLiteral("E7"), QStringLiteral("E8")})
        ->setEditable(true);
    // Unlike the use above, this list is not made editable, so the choice stays between the two
    // entries.
    t.Elenco(QStringLiteral("Edificio pubblico o ad uso pubblico:"), QStringLiteral("EDIFICIOPUBBLICO"),
             {QStringLiteral("SI"), QStringLiteral("NO")});
    t.Numero(QStringLiteral("Anno di costruzione:"), QStringLiteral("ANNOCOSTRUZIONE"));
    t.Numero(QStringLiteral("Anno ultima ristrutturazione:"), QStringLiteral("ANNORISTRUTTURAZIONE"));
    t.Elenco(QStringLiteral("Tipologia edificio:"), QStringLiteral("TIPOEDIFICIO"),
             {kVuoto, QStringLiteral("Appartamento"), QStringLiteral("Edificio isolato"), QStringLiteral("Villetta"),
              QStringLiteral("Villetta a schiera"), QStringLiteral("Torre")})
        ->setEditable(true);
    t.Numero(QStringLiteral("Superficie utile:"), QStringLiteral("SUPERFICIEUTILE"), UnitaQuadroSICEE(QStringLiteral("m²")));
    t.Numero(QStringLiteral("Volume lordo riscaldato:"), QStringLiteral("VOLUMELORDO"), UnitaQuadroSICEE(QStringLiteral("m³")));
    t.Numero(QStringLiteral("Superficie disperdente totale:"), QStringLiteral("SUPERFICIEDISPERDENTE"),
             UnitaQuadroSICEE(QStringLiteral("m²")));
    t.Numero(QStringLiteral("Fattore Forma (S/V):"), QStringLiteral("RAPPORTOSV"));
    t.Numero(QStringLiteral("Trasmittanza media superfici opache verticali:"), QStringLiteral("U_MEDIA_OPACHE"),
             UnitaQuadroSICEE(QStringLiteral("W/m²K")));
    t.Numero(QStringLiteral("Trasmittanza media superfici trasparenti:"), QStringLiteral("U_MEDIA_VETRI"),
             UnitaQuadroSICEE(QStringLiteral("W/m²K")));
    v->addStretch();
    schede->addTab(tecnici, QStringLiteral("2. DATI TECNICI "));

    return PaginaQuadroSICEE("TabSheetDATIGENERALI", QStringLiteral(" quadri 1) Dati anagrafici immobile e 2) Dati tecnici generali"),
                             schede);
}

QWidget *TStampaQuadroSICEEForm::PaginaPrestazioni()
{
    ui::DataSource *ds = wwDataSourceQUADROSICEE;
    QTabWidget *schede = NuoveSchede("cxPageControlPRESTAZIONI");
    QVBoxLayout *v = nullptr;

    QWidget *fabbisogno = SchedaQuadroSICEE("TabSheetFABBISOGNO", v);
    SezioneCampi f(v, QStringLiteral(" Indici di fabbisogno dell'immobile"), ds);
    f.Numero(QStringLiteral("Qh,nd:"), QStringLiteral("QH"), UnitaSpecifica("QH"));
    f.Numero(QStringLiteral("Qh lim - Limite normativo regionale:"), QStringLiteral("QH_LIM"), UnitaSpecifica("QH_LIM"));
    f.Numero(QStringLiteral("Qh,w:"), QStringLiteral("QHW"), UnitaQuadroSICEE(QStringLiteral("kWh anno")));
    f.Numero(QStringLiteral("Qacs da fonti rinnovabili:"), QStringLiteral("QACS_RINNOVABILI"),
             UnitaQuadroSICEE(QStringLiteral("kWh anno")));
    f.Numero(QStringLiteral("EPacs:"), QStringLiteral("EPACS"), UnitaSpecifica("EPACS"));
    // Created with the plain helper and not with UnitaSpecifica, so it is absent from the list the
    // callback walks and does not change when the other specific units switch to kWh/m³. It is
    // kept in a member so that it can be reached on its own.
    LabelUnitaEPEINV = UnitaQuadroSICEE(QStringLiteral("kWh/m²"));
    LabelUnitaEPEINV->setObjectName(QStringLiteral("LabelUMEPEINV"));
    f.Numero(QStringLiteral("QC,nd:"), QStringLiteral("EPEINV"), LabelUnitaEPEINV);
    // Displayed but disabled. The same field appears again, also disabled, on the sheet for the
    // real location, and both editors show the one value in the record.
    f.Numero(QStringLiteral("EPill:"), QStringLiteral("EPILL"))->setEnabled(false);
    v->addStretch();
    schede->addTab(fabbisogno, QStringLiteral("3. FABBISOGNO "));

    QWidget *reale = SchedaQuadroSICEE("TabSheetLOCALIZZAZIONEREALE", v);
    SezioneCampi r(v, QStringLiteral(" Classe energetica - Localizzazione reale dell'edificio"), ds);
    r.Numero(QStringLiteral("etaGn:"), QStringLiteral("ETAGN"));
    r.Numero(QStringLiteral("etaRg:"), QStringLiteral("ETARG"));
    r.Numero(QStringLiteral("etaE:"), QStringLiteral("ETAE"));
    r.Numero(QStringLiteral("etaD:"), QStringLiteral("ETAD"));
    r.Numero(QStringLiteral("etaG:"), QStringLiteral("ETAG"));
    r.Numero(QStringLiteral("EPi,r:"), QStringLiteral("EPI"));
    r.Numero(QStringLiteral("EPe:"), QStringLiteral("EPE"))->setEnabled(false);
    r.Numero(QStringLiteral("EPill:"), QStringLiteral("EPILL"))->setEnabled(false);
    r.Numero(QStringLiteral("EPL,lordo:"), QStringLiteral("EPI_LORDO"), UnitaSpecifica("EPI_LORDO"));
    v->addStretch();
    schede->addTab(reale, QStringLiteral("4.1 LOCALIZZAZIONE REALE "));

    QWidget *teorica = SchedaQuadroSICEE("TabSheetLOCALIZZAZIONETEORICA", v);
    SezioneCampi to(v, QStringLiteral(" Indici di fabbisogno dell'immobile con localizzazione teorica dell'edificio a Torino"),
                    ds);
    // The fields ending in _TO are the counterparts, for the theoretical location in Turin, of
    // those on the earlier sheets: QH_TO beside QH, EPI_LORDO_TO beside EPI_LORDO. They are
    // separate fields, so correcting one of a pair leaves the other as it was.
    to.Numero(QStringLiteral("Qh,nd:"), QStringLiteral("QH_TO"), UnitaSpecifica("QH_TO"));
    to.Numero(QStringLiteral("Qh lim - Limite normativo regionale:"), QStringLiteral("QH_LIM_TO"), UnitaSpecifica("QH_LIM_TO"));
    to.Numero(QStringLiteral("EPi:"), QStringLiteral("EPI_TO"), UnitaSpecifica("EPI_TO"));
    to.Numero(QStringLiteral("Qh,w:"), QStringLiteral("QHW_TO"), UnitaQuadroSICEE(QStringLiteral("kWh anno")));
    to.Numero(QStringLiteral("Qacs da fonti rinnovabili:"), QStringLiteral("QACS_RINNOVABILI_TO"),
              UnitaQuadroSICEE(QStringLiteral("kWh anno")));
    to.Numero(QStringLiteral("EPacs:"), QStringLiteral("EPACS_TO"), UnitaSpecifica("EPACS_TO"));
    to.Numero(QStringLiteral("EPL,lordo:"), QStringLiteral("EPI_LORDO_TO"), UnitaSpecifica("EPI_LORDO_TO"));
    to.Numero(QStringLiteral("EPL,lordo limite:"), QStringLiteral("EPI_LORDO_LIM_TO"), UnitaSpecifica("EPI_LORDO_LIM_TO"));
    // Acts on the row added last, so it has to come straight after the row it hides. A row
    // inserted between the two would disappear in its place.
    to.NascondiUltimaRiga();  // kept for the print, not edited here
    to.Testo(QStringLiteral("Classe energetica:"), QStringLiteral("CLASSEENERGETICA"));
    to.Testo(QStringLiteral("Servizi energetici inclusi nella classificazione:"), QStringLiteral("SERVIZIINCLUSI"));
    v->addStretch();
    schede->addTab(teorica, QStringLiteral("4.2 LOCALIZZAZIONE TEORICA "));

    QWidget *rinnovabili = SchedaQuadroSICEE("TabSheetFONTIRINNOVABILI", v);
    SezioneCampi fr(v, QStringLiteral(" Energia prodotta da fonti rinnovabili"), ds);
    fr.Testo(QStringLiteral("Tecnologie uso fonti rinnovabili:"), QStringLiteral("TECONOLOGIE_RINNOV"));
    fr.Numero(QStringLiteral("Anno installazione:"), QStringLiteral("ANNO_RINNOV"));
    fr.Numero(QStringLiteral("Energia termica prodotta:"), QStringLiteral("PROD_TERMICO_RINNOV"),
              UnitaQuadroSICEE(QStringLiteral("kWh anno")));
    fr.Numero(QStringLiteral("Energia elettrica prodotta:"), QStringLiteral("PROD_ELETTRICO_RINNOV"),
              UnitaQuadroSICEE(QStringLiteral("kWh")));
    // These two are fractions, while the covered share below is a percentage: forty per cent is
    // entered as 0.4 here and as 40 there.
    fr.Numero(QStringLiteral("Autoconsumo termico (da 0 a 1):"), QStringLiteral("AUTOCONSUMO_TERMICO_RINNOV"));
    fr.Numero(QStringLiteral("Autoconsumo elettrico (da 0 a 1):"), QStringLiteral("AUTOCONSUMO_ELETTRICO_RINNOV"));
    fr.Numero(QStringLiteral("Quota di energia coperta da fonti rinnovabili:"), QStringLiteral("QUOTA_RINNOV"),
              UnitaQuadroSICEE(QStringLiteral("%")));
    v->addStretch();
    schede->addTab(rinnovabili, QStringLiteral("5. FONTI RINNOVABILI "));

    return PaginaQuadroSICEE("TabSheetPRESTAZIONI",
                             QStringLiteral(" quadri 3) Fabbisogno, 4) Classe energetica e 5) Fonti rinnovabili"), schede);
}

QWidget *TStampaQuadroSICEEForm::PaginaInformazioni()
{
    ui::DataSource *ds = wwDataSourceQUADROSICEE;
    QTabWidget *schede = NuoveSchede("cxPageControlINFORMAZIONI");
    QVBoxLayout *v = nullptr;

    QWidget *generali = SchedaQuadroSICEE("TabSheetINFOGENERALI", v);
    SezioneCampi g(v, QStringLiteral(" Ulteriori informazioni generali"), ds);
    g.Elenco(QStringLiteral("Motivazione di rilascio dell'ACE:"), QStringLiteral("MOTIVAZIONE"),
             {QStringLiteral("Nuova costruzione"), QStringLiteral("Ristrutturazione edilizia"),
              QStringLiteral("Riqualificazione energetica"), QStringLiteral("Passaggio di proprietà"),
              QStringLiteral("Locazione"), QStringLiteral("Ampliamenti in deroga (LR 20/2009)"),
              QStringLiteral("Modifica delle prestazioni energetiche"), QStringLiteral("Altro"),
              QStringLiteral("Situazione ante operam")})
        ->setEditable(true);
    g.Testo(QStringLiteral("Metodo di calcolo:"), QStringLiteral("METODOCALCOLO"));
    // The software, its producer and the statement of compliance below are shown for information
    // and disabled, so the certifier cannot change them from this sheet.
    g.Testo(QStringLiteral("Software utilizzato:"), QStringLiteral("SOFTWARE"))->setEnabled(false);
    g.Testo(QStringLiteral("Produttore del software:"), QStringLiteral("PRODUTTORE"))->setEnabled(false);
    auto *rispondenza = g.Riga(QStringLiteral("Rispondenza alle norme UNI/TS 11300:"), QStringLiteral("RISPONDENZAUNI11300"),
                               new ui::DbMemo);
    rispondenza->setEnabled(false);
    rispondenza->setFixedHeight(80);
    v->addStretch();
    schede->addTab(generali, QStringLiteral("6.1 GENERALI "));

    QWidget *raccomandazioni = SchedaQuadroSICEE("TabSheetRACCOMANDAZIONI", v);
    SezioneCampi rc(v, QStringLiteral(" Raccomandazioni"), ds);
    rc.Nota(QStringLiteral("Indicare i consigli del certificatore per migliorare la prestazione energetica dell'edificio, "
                           "con la priorità e il tempo di ritorno semplice dell'investimento."));
    // The recommendations form a table, so they are placed by hand. Lega binds an editor to its
    // field without giving it a row in the section, and the grid does the placing further down.
    auto *griglia = new QGridLayout;
    griglia->setContentsMargins(8, 0, 8, 10);
    const QStringList intestazioni{QStringLiteral("Sistema"), QStringLiteral("Intervento"), QStringLiteral("Priorità"),
                                   QStringLiteral("Tempo di ritorno (anni)")};
    for (int c = 0; c < intestazioni.size(); ++c)
        griglia->addWidget(new QLabel(intestazioni[c]), 0, c);
    // The index is both the grid row, since row 0 holds the headings, and the suffix of the field
    // names. For i = 2 the row binds SISTEMA2, INTERVENTO2, PRIORITA2 and TEMPORITORNO2. A fifth
    // recommendation would need four more fields in the record, not just a higher limit here.
    for (int i = 1; i <= 4; ++i) {
        const QString n = QString::number(i);
        auto *sistema = new ui::DbComboBox;
        sistema->setMinimumWidth(120);
        sistema->setTextItems({kVuoto, QStringLiteral("EDIFICIO"), QStringLiteral("IMPIANTO")});
        sistema->setEditable(true);
        rc.Lega(sistema, QStringLiteral("SISTEMA") + n);
        auto *intervento = new ui::DbLineEdit;
        rc.Lega(intervento, QStringLiteral("INTERVENTO") + n);
        auto *priorita = new ui::DbComboBox;
        priorita->setMinimumWidth(90);
        priorita->setTextItems({kVuoto, QStringLiteral("BASSA"), QStringLiteral("MEDIA"), QStringLiteral("ALTA ")});
        priorita->setEditable(true);
        rc.Lega(priorita, QStringLiteral("PRIORITA") + n);
        auto *ritorno = new ui::DbLineEdit;
        // The payback time is the one column here that gets a number rule; the other three hold
        // text.
        ritorno->setNumberRule({QStringLiteral("Tempo di ritorno"), true});
        rc.Lega(ritorno, QStringLiteral("TEMPORITORNO") + n);
        griglia->addWidget(sistema, i, 0);
        griglia->addWidget(intervento, i, 1);
        griglia->addWidget(priorita, i, 2);
        griglia->addWidget(ritorno, i, 3);
    }
    // Gives the spare width to the description of the measure, the longest text in the row, while
    // the other columns stay compact.
    griglia->setColumnStretch(1, 1);
    v->addLayout(griglia);
    v->addStretch();
    schede->addTab(raccomandazioni, QStringLiteral("6.2 RACCOMANDAZIONI "));

    QWidget *energetiche = SchedaQuadroSICEE("TabSheetINFOENERGETICHE", v);
    SezioneCampi e(v, QStringLiteral(" Ulteriori informazioni energetiche"), ds);
    e.Elenco(QStringLiteral("Classe energetica nazionale:"), QStringLiteral("CLASSENAZIONALE"),
             {kVuoto, QStringLiteral("A+"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
              QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G")})
        ->setEditable(true);
    e.Numero(QStringLiteral("Prestazione energetica raggiungibile:"), QStringLiteral("EPGL_RAGGIUNGIBILE"),
             UnitaSpecifica("EPGL_RAGGIUNGIBILE"));
    e.Numero(QStringLiteral("EPi,naz:"), QStringLiteral("EPI_NAZIONALE"), UnitaSpecifica("EPI_NAZIONALE"));
    e.Numero(QStringLiteral("Limite normativo nazionale riscaldamento:"), QStringLiteral("EPI_LIM_NAZIOANLE"),
             UnitaSpecifica("EPI_LIM_NAZIOANLE"));
    e.Testo(QStringLiteral("Qualità termica estiva (punto 6.1 del D.M. 26 giugno 2009):"), QStringLiteral("QUALITAINVOLUCRO"));
    // The same field is also edited on the sheet for the real location. There is one value in the
    // record, so a correction made here is a correction there too.
    e.Numero(QStringLiteral("etaG:"), QStringLiteral("ETAG"));
    e.Numero(QStringLiteral("COP:"), QStringLiteral("COPPOMPA"));
    e.Numero(QStringLiteral("COP,lim:"), QStringLiteral("COPPOMPA_LIM"));
    // The tag selects the title of the text editor and the slot in EditorMemo, while the text
    // itself comes from the field named in this row. Two swapped tags would therefore show the
    // wrong title over the right text, so each tag has to match its case in TitoloMemoSICEE.
    e.Riga(QStringLiteral("Note:"), QStringLiteral("ALTREINFO"), EditorMemoTag(2));
    v->addStretch();
    schede->addTab(energetiche, QStringLiteral("6.3 ENERGETICHE "));

    QWidget *sopralluoghi = SchedaQuadroSICEE("TabSheetSOPRALLUOGHI", v);
    SezioneCampi s(v, QStringLiteral(" Sopralluoghi e dati in ingresso"), ds);
    // A closed list, not made editable as many others on this page are, so the origin of the data
    // is one of these phrases or the blank entry.
    s.Elenco(QStringLiteral("Origine dati di redazione:"), QStringLiteral("DATIREDAZIONE"),
             {kVuoto, QStringLiteral("documentazione progettuale"), QStringLiteral("rilievo su edificio"),
              QStringLiteral("documentazione progettuale e rilievo dell'edificio")});
    s.Riga(QStringLiteral("Data sopralluogo:"), QStringLiteral("DATASOPRALLUOGO"), new ui::DbDateEdit);
    s.Riga(QStringLiteral("Note:"), QStringLiteral("NOTESOPRALLUOGO"), EditorMemoTag(3));
    v->addStretch();
    schede->addTab(sopralluoghi, QStringLiteral("6.4 SOPRALLUOGHI "));

    QWidget *normative = SchedaQuadroSICEE("TabSheetNORMATIVE", v);
    SezioneCampi n(v, QStringLiteral(" Normative energetiche vigenti"), ds);
    n.Riga(QStringLiteral("Data della richiesta del titolo abitativo a costruire/ristrutturare:"),
           QStringLiteral("DATAAPPLICAZIONE"), new ui::DbDateEdit);
    n.Testo(QStringLiteral("Normativa:"), QStringLiteral("NORMATIVA"));
    n.Elenco(QStringLiteral("Rispetto degli obblighi normativi in campo energetico:"), QStringLiteral("RISPETTOOBBLIGHI"),
             {kVuoto, QStringLiteral("Si"), QStringLiteral("No")})
        ->setEditable(true);
    n.Riga(QStringLiteral("Se no, perché:"), QStringLiteral("PERCHENO"), EditorMemoTag(4));
    n.Riga(QStringLiteral("Ulteriori note:"), QStringLiteral("ULTERIORINOTE"), EditorMemoTag(5));
    v->addStretch();
    schede->addTab(normative, QStringLiteral("7. NORMATIVE "));

    return PaginaQuadroSICEE("TabSheetINFORMAZIONI", QStringLiteral(" quadri 6) Altre informazioni e 7) Normative energetiche"),
                             schede);
}

QWidget *TStampaQuadroSICEEForm::PaginaImpianti()
{
    ui::DataSource *ds = wwDataSourceQUADROSICEE;
    QTabWidget *schede = NuoveSchede("cxPageControlIMPIANTI");
    QVBoxLayout *v = nullptr;
    // One list for both generators, heating and domestic hot water, so that their efficiency
    // classes stay worded alike.
    const QStringList classi{QStringLiteral("Non disponibile"), QStringLiteral("1 Stella"), QStringLiteral("2 Stelle"),
                             QStringLiteral("3 Stelle"), QStringLiteral("4 Stelle"), QStringLiteral("5 Stelle")};

    QWidget *riscaldamento = SchedaQuadroSICEE("TabSheetRISCALDAMENTO", v);
    SezioneCampi r(v, QStringLiteral(" Dati relativi all'impianto di riscaldamento"), ds);
    r.Elenco(QStringLiteral("Impianto con bollino:"), QStringLiteral("CONBOLLINO"), {QStringLiteral("Si"), QStringLiteral("No")})
        ->setEditable(true);
    r.Testo(QStringLiteral("Numero bollino:"), QStringLiteral("NUMEROBOLLINO"));
    r.Testo(QStringLiteral("Codice impianto:"), QStringLiteral("CODICEIMPIANTO"));
    r.Nota(QStringLiteral("Se l'impianto non ha un codice scrivere \"non esistente\" o \"non assegnato\"."));
    r.Numero(QStringLiteral("Anno installazione generatore:"), QStringLiteral("ANNOINSTALLAZIONE_GEN"));
    r.Numero(QStringLiteral("Potenza nominale complessiva:"), QStringLiteral("POTENZANOMINALE"),
             UnitaQuadroSICEE(QStringLiteral("kW")));
    r.Numero(QStringLiteral("Limite normativo regionale impianto termico (D.G.R.46-11968):"),
             QStringLiteral("ETAG_LIM_NAZIOANLE"));
    // The same field as on the sheet for the real location, repeated here beside the generator's
    // other data; the two editors share one value.
    r.Numero(QStringLiteral("etaGn:"), QStringLiteral("ETAGN"));
    r.Elenco(QStringLiteral("Classe di efficienza del generatore:"), QStringLiteral("CLASSE_GEN"), classi)->setEditable(true);
    r.Testo(QStringLiteral("Fonte energetica utilizzata:"), QStringLiteral("COMBUSTIBILE"));
    r.Numero(QStringLiteral("Unità immobiliari servite:"), QStringLiteral("UNITASERVITE"));
    r.Elenco(QStringLiteral("Contabilizzazione e ripartizione:"), QStringLiteral("CONTABILIZZAZIONE"),
             {QStringLiteral("Si"), QStringLiteral("No")})
        ->setEditable(true);
    r.Elenco(QStringLiteral("Tipo impianto:"), QStringLiteral("TIPOIMPIANTO"),
             {QStringLiteral("Autonomo"), QStringLiteral("Centralizzato"), QStringLiteral("Non presente")})
        ->setEditable(true);
    r.Testo(QStringLiteral("Tipo terminali di erogazione:"), QStringLiteral("TIPOEROGAZIONE"));
    r.Testo(QStringLiteral("Tipo distribuzione:"), QStringLiteral("TIPODISTRIBUZIONE"));
    r.Testo(QStringLiteral("Tipo regolazione:"), QStringLiteral("TIPOREGOLAZIONE"));
    v->addStretch();
    schede->addTab(riscaldamento, QStringLiteral("8.1 RISCALDAMENTO "));

    QWidget *acs = SchedaQuadroSICEE("TabSheetACS", v);
    SezioneCampi a(v, QStringLiteral(" Dati relativi all'impianto di produzione di acqua calda sanitaria"), ds);
    a.Numero(QStringLiteral("Anno installazione generatore:"), QStringLiteral("ANNOINSTALLAZIONE_ACS"));
    a.Numero(QStringLiteral("Potenza nominale complessiva:"), QStringLiteral("PN_ACS"), UnitaQuadroSICEE(QStringLiteral("kW")));
    a.Elenco(QStringLiteral("Classe di efficienza del generatore:"), QStringLiteral("CLASSE_ACS"), classi)->setEditable(true);
    a.Testo(QStringLiteral("Fonte energetica utilizzata:"), QStringLiteral("COMBUSTIBILE_ACS"));
    a.Numero(QStringLiteral("etaG acs:"), QStringLiteral("ETAG_ACS"));
    // Hides the efficiency row added just above. Its editor remains bound to ETAG_ACS, so the
    // field still belongs to the sheet although it cannot be edited there.
    a.NascondiUltimaRiga();
    v->addStretch();
    schede->addTab(acs, QStringLiteral("8.2 ACQUA CALDA SANITARIA "));

    return PaginaQuadroSICEE("TabSheetIMPIANTI", QStringLiteral(" quadro 8) Impianti"), schede);
}

QWidget *TStampaQuadroSICEEForm::PaginaConsumi()
{
    ui::DataSource *ds = wwDataSourceQUADROSICEE;
    QTabWidget *schede = NuoveSchede("cxPageControlCONSUMI");
    QVBoxLayout *v = nullptr;

    QWidget *emissioni = SchedaQuadroSICEE("TabSheetEMISSIONI", v);
    SezioneCampi e(v, QStringLiteral(" Emissioni di gas serra"), ds);
    e.Numero(QStringLiteral("Emissioni di gas serra:"), QStringLiteral("GASSERRA"), UnitaQuadroSICEE(QStringLiteral("kg/m³ anno")));
    e.Numero(QStringLiteral("Superficie di bosco equivalente:"), QStringLiteral("BOSCOEQUIVALENTE"),
             UnitaQuadroSICEE(QStringLiteral("ha")));
    v->addStretch();
    schede->addTab(emissioni, QStringLiteral("9. EMISSIONI GAS SERRA"));

    QWidget *consumi = SchedaQuadroSICEE("TabSheetCONSUMIREALI", v);
    SezioneCampi c(v, QStringLiteral(" Consumi reali dell'immobile"), ds);
    const QString annui = QStringLiteral("kWh anno");
    c.Numero(QStringLiteral("Consumo annuale termico da fonti fossili:"), QStringLiteral("TERMICO_FOSSILE"), UnitaQuadroSICEE(annui));
    c.Numero(QStringLiteral("Consumo annuale elettrico da fonti fossili:"), QStringLiteral("ELETTRICO_FOSSILE"),
             UnitaQuadroSICEE(annui));
    c.Numero(QStringLiteral("Consumo annuale termico da fonti rinnovabili:"), QStringLiteral("TERMICO_RINNOV"),
             UnitaQuadroSICEE(annui));
    c.Numero(QStringLiteral("Consumo annuale elettrico da fonti rinnovabili:"), QStringLiteral("ELETTRICO_RINNOV"),
             UnitaQuadroSICEE(annui));
    c.Numero(QStringLiteral("Consumo medio termico degli ultimi 3 anni:"), QStringLiteral("TERMICO_3ANNI"),
             UnitaQuadroSICEE(QStringLiteral("kWh")));
    c.Numero(QStringLiteral("Consumo medio elettrico degli ultimi 3 anni:"), QStringLiteral("ELETTRICO_3ANNI"),
             UnitaQuadroSICEE(QStringLiteral("kWh")));
    v->addStretch();
    schede->addTab(consumi, QStringLiteral("10. CONSUMI REALI "));

    return PaginaQuadroSICEE("TabSheetCONSUMI", QStringLiteral(" quadri 9) Emissioni gas serra e 10) Consumi reali"), schede);
}

// The one page without inner tabs: its single scrolling sheet goes straight under the title panel.
// Nothing is added to PagineInterne, and FormShow has no inner sheet to reset for it.
QWidget *TStampaQuadroSICEEForm::PaginaDichiarazioni()
{
    QVBoxLayout *v = nullptr;
    QWidget *dichiarazioni = SchedaQuadroSICEE("TabSheetDICHIARAZIONIDATI", v);
    SezioneCampi d(v, QStringLiteral(" quadro 11) Dichiarazioni"), wwDataSourceQUADROSICEE);
    d.Riga(QStringLiteral("Data dichiarazione:"), QStringLiteral("DATA_DICHIARAZIONE"), new ui::DbDateEdit);
    d.Testo(QStringLiteral("Luogo dichiarazione:"), QStringLiteral("LUOGO_DICHIARAZIONE"));
    v->addStretch();
    return PaginaQuadroSICEE("TabSheetDICHIARAZIONI", QStringLiteral(" quadro 11) Dichiarazioni "), dichiarazioni);
}

// Prepares the window each time it is shown. The record must be open before its fields receive
// their display rules, and those are set before the data source is attached, so that the editors
// meet the fields already formatted. The pull comes next, and the title and the warning depend on
// what it leaves in the context.
void TStampaQuadroSICEEForm::FormShow()
{
    ui::Hourglass clessidra;
    SegnaAperta();
    // Cleared before the pull because it is read at the end of this method; a value left from an
    // earlier calculation would otherwise bring up the warning again.
    contesto.lErroreCalcolo = false;
    contesto.ApriRecord();
    db::Table &record = contesto.DBISAMTableQUADROSICEE;
    ImpostaTestoNumeroCampi(record);
    // Fields of type Memo get their own display function, the remaining types are passed over. The
    // loop works on the field definitions, so a memo field added to the record is covered without
    // a change here.
    for (const db::FieldDef &f : record.fieldDefs())
        if (f.type == db::FieldType::Memo)
            record.setOnGetText(f.name, MostraTestoMemo);
    wwDataSourceQUADROSICEE->setTable(&record);
    {
        ui::Hourglass clessidra;
        // The holder is tested and used through a reference, so a replacement set at run time is
        // picked up here. When it is empty the standard pull runs. No question is asked at this
        // point, unlike with the button, where the certifier may already have made corrections.
        if (const PrelievoSICEE &prelievo = PrelievoQuadroSICEE())
            prelievo(contesto);
        else
            PrelevaDatiSICEE(contesto);
    }
    // Both levels of tabs return to their first sheet, so the window does not keep the sheet that
    // was last in view.
    cxPageControlSICEE->setCurrentIndex(0);
    for (QTabWidget *schede : std::as_const(PagineInterne))
        schede->setCurrentIndex(0);
    // Asked after the pull, so that the title reflects the context as the pull has left it.
    setWindowTitle(ControllaNonResidenziale() ? QStringLiteral(" Edifici non residenziali")
                                              : QStringLiteral(" Edifici residenziali"));
    AttaccaGestoriEditor(this);
    // Shown last, when the window is already filled. The warning does not close the window: the
    // values that are there can still be looked at and completed by hand.
    if (contesto.lErroreCalcolo)
        MostraMessaggio(QStringLiteral("Impossibile completare il calcolo. Sono stati riscontrati uno o più dati mancanti; per "
                                       "maggior informazioni relative a questo problema visualizzare la pagina "
                                       "\"Rendimenti, fabbisogni ed EPi\""));
}

// Passes straight to the context, which holds the rule; the result is true for a non-residential
// building. The pull button calls it without using the result, so the call matters there for what
// the context does, not for the answer.
bool TStampaQuadroSICEEForm::ControllaNonResidenziale() { return contesto.ControllaNonResidenziale(); }

// Posts nothing itself. What has to happen at closing belongs to FormClose, which the destructor
// calls in any case.
void TStampaQuadroSICEEForm::ButtonCHIUDIClick() { reject(); }

// Repeats the pull on request, after a warning that changed data will be overwritten. If the
// certifier declines, the record is neither posted nor filled again, and just the focus moves.
void TStampaQuadroSICEEForm::ButtonPRELEVADATIClick()
{
    // Text being typed may still be in the editor and not yet in the record. Committing it before
    // the question means that a declined pull does not lose it.
    ui::commitFocusedControl();
    if (ChiediConfermaSiNo(QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?"),
                           QStringLiteral("NO"))) {
        // A pending edit is closed before the pull starts, so the pull does not begin on a record
        // that is halfway through a change made by hand.
        PostaSeInModifica(contesto.DBISAMTableQUADROSICEE);
        ui::Hourglass clessidra;
        {
            ui::Hourglass clessidra;
            if (const PrelievoSICEE &prelievo = PrelievoQuadroSICEE())
                prelievo(contesto);
            else
                PrelevaDatiSICEE(contesto);
        }
        // Run again because the new data may have changed the kind of building.
        ControllaNonResidenziale();
    }
    cxPageControlSICEE->setFocus();
}

// The order is fixed: commit the editor that has the focus, post the record, then print. Without
// the first step the last value typed could be missing from the print, and without the second the
// record would still be in edit state when the printing routine receives the context.
void TStampaQuadroSICEEForm::btnStampaClick()
{
    ui::commitFocusedControl();
    PostaSeInModifica(contesto.DBISAMTableQUADROSICEE);
    ui::Hourglass clessidra;
    EseguiStampaSICEE(contesto);
}

// Has three outcomes. An empty file name rejects the dialog, a successful write accepts it, and a
// failed write leaves the window open so that the certifier can correct the data or try again.
void TStampaQuadroSICEEForm::btnEsportaXMLClick()
{
    ui::commitFocusedControl();
    PostaSeInModifica(contesto.DBISAMTableQUADROSICEE);
    const QString cartella = os::programSettings().DataPath;
    // The proposed name is derived from the project's own file name, and the dialog opens in the
    // program's data folder; the certifier can change both there.
    const QString proposto = NomeFileXMLProposto(contesto.fPraticaForm.cNomeFileQuovara);
    const QString file = SceltaFileQuadroSICEE()
                             ? SceltaFileQuadroSICEE()(cartella, proposto)
                             : ScegliFileDaSalvare(this, cartella, proposto, QStringLiteral("Formato SICEE (*.XML)"),
                                                   QStringLiteral("XML"));
    // The record was posted above, before the file was chosen, so leaving here does not discard
    // the corrections made on the pages.
    if (file.isEmpty()) {
        reject();  // a cancelled export closes the window as well
        return;
    }
    bool scritto = false;
    {
        // The inner block ends the hourglass as soon as the file is written, before the window is
        // closed or handed back to the certifier.
        ui::Hourglass clessidra;
        scritto = ScriviXMLSICEE(contesto, file);
    }
    if (scritto)
        accept();
}

// Serves all five memo editors: the tag stored on the editor gives the title, and its link gives
// the field to read and write. It works on whichever editor was clicked, so a new memo needs no
// handler of its own.
void TStampaQuadroSICEEForm::cxDBButtonEdit33PropertiesButtonClick(ui::DbLineEdit *editor)
{
    const int tag = editor->property("Tag").toInt();
    const std::optional<db::Field> campo = editor->link().field();
    // The link yields no field when the editor is not connected to one, for example while the data
    // source has no table. The check comes before the record is put into edit state, so nothing is
    // left to undo.
    if (!campo)
        return;
    db::Table &record = contesto.DBISAMTableQUADROSICEE;
    // The record enters edit state before the text editor opens and is posted after it returns,
    // even when the text is the same. The returned text replaces the whole content of the field.
    record.edit();
    const QString testo = ModificaTestoDescrizione(TitoloMemoSICEE(tag), campo->asString(), true, kSenzaArchivio, QString());
    campo->setString(testo);
    record.post();
}

// Runs the window from start to finish. The print type and the zone must be in the context before
// exec, because the record is opened and filled while the window is being shown. The window is a
// local object, so its destructor has already closed it when this function returns. The result of
// exec is not passed on, so the caller does not learn whether the window was closed after an
// export or without one.
void ApriStampaQuadroSICEE(Pratica &pratica, QWidget *parent, int tipoStampa, qint64 zona)
{
    TStampaQuadroSICEEForm f(pratica, parent);
    f.contesto.nTipoStampa = tipoStampa;
    f.contesto.nIDUnicoZona = zona;
    f.exec();
}

