// The detail pages of the measure kinds below the general data: what each kind introduces in its
// copy (structure or window, generator, local hot water, solar thermal, photovoltaic, cooling
// machine, regulation), edited through the detail table and the second project.

#include "analysis/measures/interventi_campi.h"
#include "analysis/measures/interventi_generatore.h"
#include "analysis/ui/interventi_migliorativi_form.h"
#include "archives/envelope/ui/seleziona_strutture_parete_form.h"
#include "archives/envelope/ui/tabella_infissi_form.h"
#include "archives/envelope/ui/tabella_strutture_form.h"
#include "archives/generators/biomasse.h"
#include "archives/generators/ui/calcola_eta_gn_biomasse_form.h"
#include "archives/generators/ui/calcola_eta_gn_form.h"
#include "archives/generators/ui/calcola_eta_gn_pdc_form.h"
#include "archives/generators/ui/nuovo_generatore_form.h"
#include "archives/generators/ui/scegli_coeff_correttivi_rfc_form.h"
#include "archives/generators/ui/scegli_valore_form.h"
#include "archives/generators/ui/tabella_generatori_form.h"
#include "calc/routines/generation/ausiliari_bruciatore.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/table.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/field_link.h"
#include "platform/ui/page_stack.h"
#include "project/document/pratica.h"
#include "project/items/tipi_generatore.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

using namespace campi_interventi;

namespace {

// Name of the table behind the detail when the measure brings in a generator. The detail table is
// not tied to one table, so Generatore and AgganciaEventiDatiIntervento compare its tableName with
// this before they touch generator fields.
const QString kGeneratore = QStringLiteral("GENERATORE");
// A value of TIPOGENERATORE, matched by MostraPaginaGeneratore to show the solar loop page. It is
// not among the entries listed for the kind's combo box in PaginaGeneratore.
const QString kSolareTermico = QStringLiteral("SOLARE TERMICO");
// The word looked for in the captions of the two generator buttons. MostraPaginaGeneratore writes
// "Appendi..." or "Sostituisci...", and the click handlers read the caption back to tell an
// addition from a replacement, so rewording the captions without this constant changes what the
// buttons do.
const QString kAppendi = QStringLiteral("Appendi");

// Labelled controls bound to fields, a row each: caption, control, unit, button.
class Righe {
public:
    // Columns: 0 caption, 1 control, 2 unit, 3 button. The empty column 4 takes the stretch, so
    // the controls keep their width when the page grows and stay gathered at the left.
    explicit Righe(QWidget *padre) : padre_(padre), g_(new QGridLayout(padre)) { g_->setColumnStretch(4, 1); }

    // Adds a right-aligned edit on a new row and returns it, so that the caller can rename,
    // disable or restyle it. It serves text fields too: the descriptions go through here and
    // Descrizione then turns the alignment back. The unit label is added only for a non-empty
    // string.
    ui::DbLineEdit *Numero(const char *etichetta, ui::DataSource *d, const char *campo, const char *unita = "",
                           bool solaLettura = false)
    {
        auto *e = new ui::DbLineEdit(padre_);
        Lega(e, d, campo);
        e->setAlignment(Qt::AlignRight);
        e->setMinimumWidth(90);
        if (solaLettura)
            SolaLettura(e);
        Riga(etichetta, e);
        // Riga has already moved r_ on, so the row just filled is r_ - 1. For the first control of
        // a page r_ is 1 here and the unit lands on row 0.
        if (*unita)
            g_->addWidget(new QLabel(QString::fromUtf8(unita), padre_), r_ - 1, 2);
        return e;
    }
    // A combo box whose stored value differs from the text shown: the first of each pair goes to
    // the field, the second to the screen. The key keeps the type the field is compared with
    // elsewhere, such as the string "2" for PDC_TIPOLOGIAPOMPA or the number 0.75 for
    // ST_COEFFCONTROLLO.
    ui::DbComboBox *Scelta(const char *etichetta, ui::DataSource *d, const char *campo,
                           std::initializer_list<std::pair<QVariant, const char *>> voci)
    {
        auto *c = new ui::DbComboBox(padre_);
        for (const auto &[valore, testo] : voci)
            c->addItem(valore, QString::fromUtf8(testo));
        Lega(c, d, campo);
        c->link().setAutoPost(true);
        // The combo spans columns 1 and 2, as it has no unit and its texts are long. Column 3
        // stays free for a button.
        Riga(etichetta, c, 2);
        return c;
    }
    // A combo box whose entries are plain texts with no separate key. Where code compares the
    // field, as with TIPOGENERATORE, it compares these very strings, so an entry reworded here
    // must be reworded there too.
    ui::DbComboBox *Elenco(const char *etichetta, ui::DataSource *d, const char *campo, const QStringList &voci)
    {
        auto *c = new ui::DbComboBox(padre_);
        c->setTextItems(voci);
        Lega(c, d, campo);
        c->link().setAutoPost(true);
        Riga(etichetta, c, 2);
        return c;
    }
    ui::DbCheckBox *Casella(const char *testo, ui::DataSource *d, const char *campo)
    {
        auto *c = new ui::DbCheckBox(QString::fromUtf8(testo), padre_);
        Lega(c, d, campo);
        // The check box carries its own caption and spans columns 0 to 3. A Pulsante right after a
        // Casella would therefore share its cell; use PulsanteRiga there.
        g_->addWidget(c, r_++, 0, 1, 4);
        return c;
    }
    // A button beside the last row.
    QPushButton *Pulsante(const char *testo, const char *nome)
    {
        auto *p = new QPushButton(QString::fromUtf8(testo), padre_);
        p->setObjectName(QLatin1String(nome));
        // Inside a QDialog push buttons are auto-default, so Enter typed in an edit could press
        // one of them. Switching it off keeps Enter from opening a table or starting a
        // calculation.
        p->setAutoDefault(false);
        g_->addWidget(p, r_ - 1, 3);
        return p;
    }
    // A button on a row of its own.
    QPushButton *PulsanteRiga(const char *testo, const char *nome)
    {
        // Reserves a row, after which Pulsante's r_ - 1 points at it. With four rows filled r_
        // goes from 4 to 5 and the button lands on row 4, in column 3, below the last control.
        ++r_;
        return Pulsante(testo, nome);
    }
    void Controllo(const char *etichetta, QWidget *c) { Riga(etichetta, c); }
    // Gives the stretch to the first unused row, which pushes the filled ones to the top. Call it
    // last: a row added afterwards would take the stretching row for itself.
    void Fine() { g_->setRowStretch(r_, 1); }

    // Locks both halves of the control: the field link, which governs edits reaching the table,
    // and the widget itself. PaginaGeneratore and MostraPaginaGeneratore change the same two
    // together when they unlock one.
    static void SolaLettura(ui::DbLineEdit *e)
    {
        e->link().setReadOnly(true);
        ImpostaSolaLettura(e, true);
    }

private:
    template <class C>
    void Lega(C *c, ui::DataSource *d, const char *campo)
    {
        // The object name is derived from the field, "cxDB" plus its name, and the refresh code
        // finds controls by it: ST_UST becomes cxDBST_UST. Renaming a field here without its
        // findChild calls makes those calls find nothing and skip silently. Two controls on one
        // field under the same parent need a setObjectName of their own.
        c->setObjectName(QStringLiteral("cxDB") + QLatin1String(campo));
        c->bind(d, QLatin1String(campo));
    }
    void Riga(const char *etichetta, QWidget *c, int colonne = 1)
    {
        auto *l = new QLabel(QString::fromUtf8(etichetta), padre_);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g_->addWidget(l, r_, 0);
        // The increment belongs to this call, after the caption has used the same row. From here
        // on r_ is the next free row and r_ - 1 the row just filled, which the unit and Pulsante
        // rely on.
        g_->addWidget(c, r_++, 1, 1, colonne);
    }

    QWidget *padre_;
    QGridLayout *g_;
    // Next free row, equal to the number of rows taken so far. The Righe object lives only while a
    // page is being built; the widgets and the layout belong to the Qt parent and outlive it.
    int r_ = 0;
};

// The generators of Prospetto 31 for hot water.
const std::initializer_list<std::pair<QVariant, const char *>> kProspetto31 = {
    {1, "Generatore a gas istantaneo, Tipo B con pilota permanente"},
    {2, "Generatore a gas istantaneo, Tipo B senza pilota "},
    {3, "Generatore a gas istantaneo, Tipo C senza pilota "},
    {4, "Generatore a gas ad accumulo, Tipo B con pilota permanente"},
    {5, "Generatore a gas ad accumulo, Tipo B senza pilota "},
    {6, "Generatore a gas ad accumulo, Tipo C senza pilota "},
    {7, "Bollitore elettrico ad accumulo"},
    {8, "Bollitore ad accumulo a fuoco diretto a camera aperta"},
    {9, "Bollitore ad accumulo a fuoco diretto a condensazione"},
};

// The page gets an empty title, as the user doesn't pick it: the code selects it with
// setCurrentWidget according to the kind of measure or generator.
QWidget *NuovaPagina(ui::PageStack *stack, const char *nome)
{
    auto *w = new QWidget(stack);
    w->setObjectName(QLatin1String(nome));
    stack->addTab(w, QString());
    return w;
}

QGroupBox *Gruppo(const char *titolo, const char *nome, QWidget *padre)
{
    auto *g = new QGroupBox(QString::fromUtf8(titolo), padre);
    g->setObjectName(QLatin1String(nome));
    return g;
}

// The short description, typed at the left and wide enough to read.
void Descrizione(ui::DbLineEdit *e)
{
    // Numero aligns everything to the right, as suits figures; a description needs the opposite.
    e->setAlignment(Qt::AlignLeft);
    e->setMinimumWidth(320);
}

// True only when the detail is open on the generator table and has a row. The order of the tests
// matters: an inactive table is rejected before its name or its rows are asked for.
bool Generatore(db::Table &d) { return d.active() && d.tableName() == kGeneratore && !d.isEmpty(); }

} // namespace

// Builds the contents of the seven detail pages and puts each into its empty page. It needs the
// data sources, PageControlSTRUTTURE, PageControlGENERATORE and the pages returned by Pagina to
// exist already, since the builders bind to them or lay them out without creating them.
void TInterventiMigliorativiForm::CreaPagineDettaglio()
{
    // Default for the hook that asks for a personalised generator; a test can replace it after
    // construction. The dialog also gives back a cooling flag, which is dropped here because the
    // hook only deals with heating and hot water.
    NuovoGeneratore = [this](QString &descrizione, QString &tipo, bool &riscaldamento, bool &acs) {
        bool raffrescamento = false;
        return MostraNuovoGeneratore(&dati.fPFRaccomandazioniForm.Copia(), descrizione, tipo, riscaldamento, acs,
                                     raffrescamento, false, true);
    };
    const std::pair<PaginaIntervento, QWidget *> pagine[] = {
        {PaginaIntervento::Strutture, PaginaStrutture()},
        {PaginaIntervento::Generatore, PaginaGeneratore()},
        {PaginaIntervento::AcsLocale, PaginaAcsLocale()},
        {PaginaIntervento::SolareTermico, PaginaSolare(false)},
        {PaginaIntervento::Fotovoltaico, PaginaSolare(true)},
        {PaginaIntervento::MacchinaFrigorifera, PaginaMacchinaFrigorifera()},
        {PaginaIntervento::Regolazione, PaginaRegolazione()},
    };
    // The cast relies on each page having a QVBoxLayout, which the form must have set beforehand.
    // Another layout type would make this static_cast undefined behaviour, with no check at run
    // time.
    for (const auto &[pagina, contenuto] : pagine)
        static_cast<QVBoxLayout *>(Pagina(pagina)->layout())->addWidget(contenuto, 1);
}

// --- structures and windows ---

QWidget *TInterventiMigliorativiForm::PaginaStrutture()
{
    // Two take buttons above a stack of three pages: empty, opaque structure, window. The two
    // pages with data show the code from the measure row and the rest from the detail row, so both
    // tables must stand on the same measure for the page to make sense.
    auto *w = new QWidget(this);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    auto *pulsanti = new QHBoxLayout;
    ButtonPRELEVAPRATICA = new QPushButton(QStringLiteral("Preleva struttura dalla pratica"), w);
    ButtonPRELEVAPRATICA->setObjectName(QStringLiteral("ButtonPRELEVAPRATICA"));
    ButtonPRELEVAARCHIVIO = new QPushButton(QStringLiteral("Preleva struttura dall'archivio"), w);
    ButtonPRELEVAARCHIVIO->setObjectName(QStringLiteral("ButtonPRELEVAARCHIVIO"));
    pulsanti->addWidget(ButtonPRELEVAPRATICA);
    pulsanti->addWidget(ButtonPRELEVAARCHIVIO);
    pulsanti->addStretch(1);
    v->addLayout(pulsanti);
    v->addWidget(PageControlSTRUTTURE, 1);

    TabSheetSTRUTTUREVUOTA = NuovaPagina(PageControlSTRUTTURE, "TabSheetSTRUTTUREVUOTA");
    TabSheetOPACHE = NuovaPagina(PageControlSTRUTTURE, "TabSheetOPACHE");
    Righe opache(TabSheetOPACHE);
    // The code is read-only because it identifies the structure taken. It changes through
    // AssegnaStruttura or AssegnaStrutturaArchivio, not by typing.
    Righe::SolaLettura(opache.Numero(" Codice struttura:", DataSourceRACCOMANDAZIONI, "CODICESTRUTTURA"));
    Descrizione(opache.Numero(" Descrizione breve:", DataSourceDATIIM, "DESCRIZIONEBREVE"));
    opache.Numero(" Trasmittanza:", DataSourceDATIIM, "TRASMITTANZA", "W/m²K", true);
    opache.Numero(" Spessore:", DataSourceDATIIM, "SPESSORE", "mm", true);
    ButtonMODIFICASTRUTTURA = opache.PulsanteRiga("Modifica stratigrafia struttura", "ButtonMODIFICASTRUTTURA");
    opache.Fine();
    TabSheetINFISSI = NuovaPagina(PageControlSTRUTTURE, "TabSheetINFISSI");
    Righe infissi(TabSheetINFISSI);
    Righe::SolaLettura(infissi.Numero(" Codice infisso:", DataSourceRACCOMANDAZIONI, "CODICESTRUTTURA"));
    Descrizione(infissi.Numero(" Descrizione breve:", DataSourceDATIIM, "DESCRIZIONEBREVE"));
    infissi.Numero(" Trasmittanza termica: ", DataSourceDATIIM, "CONDUTTIVITATERMICA", "Uw [W/m²K]", true);
    infissi.Numero(" Trasmittanza vetri: ", DataSourceDATIIM, "COEFTRASMITTANZAVETRO", "Ug [W/m²K]", true);
    infissi.Numero(" Trasmittanza telaio: ", DataSourceDATIIM, "COEFTRASMITTANZATELAIO", "Uf [W/m²K]", true);
    ButtonMODIFICAINFISSO = infissi.PulsanteRiga("Modifica caratteristiche infisso", "ButtonMODIFICAINFISSO");
    infissi.Fine();

    connect(ButtonPRELEVAPRATICA, &QPushButton::clicked, this, [this] { EseguiMostrandoErrore([this] { ButtonPRELEVAPRATICAClick(); }); });
    connect(ButtonPRELEVAARCHIVIO, &QPushButton::clicked, this, [this] { EseguiMostrandoErrore([this] { ButtonPRELEVAARCHIVIOClick(); }); });
    // Both edit buttons share one handler, which picks the window editor or the structure editor
    // from the kind of the current measure.
    for (QPushButton *p : {ButtonMODIFICASTRUTTURA, ButtonMODIFICAINFISSO})
        connect(p, &QPushButton::clicked, this, [this] { EseguiMostrandoErrore([this] { ButtonMODIFICASTRUTTURAClick(); }); });
    return w;
}

void TInterventiMigliorativiForm::ButtonPRELEVAPRATICAClick()
{
    const int tipo = dati.TipoCorrente();
    // Kinds 1 to 5 are structures. Kind 6, the window, can't be taken from the project here, and
    // AggiornaPaginaDettaglio hides the button for it; this test also covers a call that doesn't
    // come from the button.
    if (tipo < 1 || tipo > 5)
        return;
    DataSourceDATIIM->commitControls();
    ModoSelezioneStruttureParete modo;
    modo.lStrutturaPrincipale = true;
    // Kinds 3 to 5 ask the selection for floors and ceilings, kinds 1 and 2 for the others. The
    // handlers that open the structure table split the kinds at the same point, passing 1 for
    // kinds up to 2 and 2 above.
    modo.lSolaio = tipo >= 3;
    // the answer: the kind digit, the code up to the first tab
    const QString codice = ApriSelezionaStruttureParete(dati.fPraticaForm.cArchivioPath, modo, this).mid(1).section(u'\t', 0, 0);
    // An empty answer gives an empty code and leaves the measure alone. For example, an answer
    // made of "1", "M05", a tab and a description loses its first character and is cut at the tab,
    // leaving "M05". Verbo then makes the assignment and refreshes the page once.
    if (!codice.isEmpty())
        Verbo([&] { dati.AssegnaStruttura(codice, true); });
}

// Takes a structure or a window from the archive into the measure's copy of the project. Kind 6
// opens the window table, 1 and 2 the structure table with argument 1, 3 to 5 the same table with
// argument 2.
void TInterventiMigliorativiForm::ButtonPRELEVAARCHIVIOClick()
{
    const int tipo = dati.TipoCorrente();
    if (tipo < 1 || tipo > 6)
        return;
    // Hands over what is still being edited in the page's controls before the dialog and the
    // assignment change the record beneath them. The other handlers that work on the detail start
    // the same way.
    DataSourceDATIIM->commitControls();
    Pratica &copia = dati.fPFRaccomandazioniForm.Copia();
    // what a structure copied into the copy takes from it
    CondizioniStrutturaProgetto condizioni;
    // The surface coefficient comes from the copy, since the structure is going to live there. The
    // two temperatures are fixed at 20 and 0, and the same pair is passed to the structure table,
    // so that what is shown and what is assigned rest on the same conditions.
    condizioni.adduttanzaEsterna = copia.nAdduttanzaExtStrutture;
    condizioni.temperaturaInterna = 20;
    condizioni.temperaturaEsterna = 0;
    // "OK -" or "NO -" and the code brought into the copy
    const QString risposta = tipo == 6 ? ApriTabellaInfissi(&copia, true, true, true, QString(), -1, true, this)
                                       : ApriTabellaStrutture(&copia, true, tipo <= 2 ? 1 : 2, condizioni.temperaturaInterna,
                                                              condizioni.temperaturaEsterna, true, true, false, QString(), this);
    // What counts is whether a code follows the four-character prefix, not which prefix it is: "OK
    // -M05" leaves "M05" and goes on, while a bare "NO -" or an empty answer stops here.
    // AssegnaStrutturaArchivio still receives the whole answer, prefix included.
    if (!risposta.mid(4).trimmed().isEmpty())
        Verbo([&] { dati.AssegnaStrutturaArchivio(risposta, condizioni); });
}

// Opens the editor on the structure or window of the current measure, inside the copy. The project
// as it stands is not the one edited: its DATI table only supplies a temperature.
void TInterventiMigliorativiForm::ButtonMODIFICASTRUTTURAClick()
{
    const int tipo = dati.TipoCorrente();
    const QString codice = dati.DBISAMTableRACCOMANDAZIONI.field(kCodice).asString();
    if (tipo < 1 || tipo > 6 || codice.isEmpty())
        return;
    DataSourceDATIIM->commitControls();
    Pratica &copia = dati.fPFRaccomandazioniForm.Copia();
    // Looks for an element of the copy that uses the measure's code. Without one the user gets a
    // message and no editor opens. For a window the element found is also passed to the editor;
    // for a structure only its existence is checked here.
    const std::optional<qint64> elemento = dati.PosizionaElementoIntervento();
    if (!elemento) {
        MostraMessaggio((tipo == 6 ? QStringLiteral("Nessun elemento della pratica usa l'infisso ")
                                   : QStringLiteral("Nessun elemento della pratica usa la struttura "))
                        + codice + QStringLiteral(" dell'intervento"));
        return;
    }
    if (tipo == 6)
        ApriTabellaInfissi(&copia, false, false, false, codice, *elemento, true, this);
    else
        ApriTabellaStrutture(&copia, false, tipo <= 2 ? 1 : 2, 20,
                             dati.fPraticaForm.DBISAMTableDATI.field(QStringLiteral("TEMPERATURA")).asDouble(), false, false,
                             false, codice, this);
    // The editors run outside Verbo, so the refresh has to be asked for explicitly; otherwise the
    // page would go on showing the transmittance and thickness read before the edit.
    DBISAMTableRACCOMANDAZIONIAfterScroll();
}

// --- generators ---

QWidget *TInterventiMigliorativiForm::PaginaGeneratore()
{
    // Two buttons, a panel of general data and a stack with one page per family of generator. The
    // captions of the buttons are left empty here because MostraPaginaGeneratore sets them, and it
    // also decides which page shows.
    auto *w = new QWidget(this);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    auto *pulsanti = new QHBoxLayout;
    ButtonGENERATOREARCHIVIO = new QPushButton(w);
    ButtonGENERATOREARCHIVIO->setObjectName(QStringLiteral("ButtonGENERATOREARCHIVIO"));
    ButtonGENERATOREPERSONALIZZATO = new QPushButton(w);
    ButtonGENERATOREPERSONALIZZATO->setObjectName(QStringLiteral("ButtonGENERATOREPERSONALIZZATO"));
    pulsanti->addWidget(ButtonGENERATOREARCHIVIO);
    pulsanti->addWidget(ButtonGENERATOREPERSONALIZZATO);
    pulsanti->addStretch(1);
    v->addLayout(pulsanti);

    PanelDATIGENERATORE = new QWidget(w);
    PanelDATIGENERATORE->setObjectName(QStringLiteral("PanelDATIGENERATORE"));
    auto *pannello = new QHBoxLayout(PanelDATIGENERATORE);
    pannello->setContentsMargins(0, 0, 0, 0);
    auto *generali = new QWidget(PanelDATIGENERATORE);
    Righe g(generali);
    QStringList tipi;
    // These texts are compared literally in MostraPaginaGeneratore and in the efficiency and
    // auxiliaries buttons, so they must stay identical to the strings there.
    for (const char *t : {"BOLLITORE PER A.C.S.", "CALDAIA A COMBUSTIONE STANDARD", "CALDAIA A GAS A CONDENSAZIONE",
                          "CALDAIA A BASSA TEMPERATURA", "CALDAIA ELETTRICA", "GENERATORE A BIOMASSA", "POMPA DI CALORE"})
        tipi << QLatin1String(t);
    auto *tipo = g.Elenco(" Tipologia: ", DataSourceDATIIM, "TIPOGENERATORE", tipi);
    // The kind can't be changed in place, because the kind decides which fields and which page
    // apply. It changes by replacing the generator with one of the two buttons above.
    tipo->link().setReadOnly(true);
    tipo->setEnabled(false);
    g.Elenco(" Fluido termovettore:", DataSourceDATIIM, "FLUIDOTERMOVETTORE", {QStringLiteral("ARIA"), QStringLiteral("ACQUA")});
    // Left empty at construction: the energy carriers belong to the copy of the current measure,
    // so AggiornaPaginaDettaglio fills the list each time the generator page is refreshed.
    cxDBComboBoxCOMBUSTIBILE = g.Elenco(" Combustibile:", DataSourceDATIIM, "COMBUSTIBILE", {});
    // Not bound to a field. MostraPaginaGeneratore writes the unit cost found for the chosen
    // carrier, so whatever changes the carrier must go through that method to keep the box true.
    auto *costo = new QLineEdit(generali);
    costo->setObjectName(QStringLiteral("cxTextEditCOSTOCOMBUSTIBILEGEN"));
    costo->setAlignment(Qt::AlignRight);
    ImpostaSolaLettura(costo, true);
    cxTextEditCOSTOCOMBUSTIBILE = costo;
    g.Controllo(" Costo [€]: ", costo);
    auto *nren = g.Numero(" Fattore di conversione in energia primaria non rinnovabile:", DataSourceDATIIM, "FC_EPNR", "", true);
    auto *ren = g.Numero(" Fattore di conversione in energia primaria rinnovabile:", DataSourceDATIIM, "FC_EPR", "", true);
    ButtonMODIFICAVALORI = g.Pulsante("Modifica valori", "ButtonMODIFICAVALORI");
    g.Fine();
    pannello->addWidget(generali, 1);
    v->addWidget(PanelDATIGENERATORE);
    v->addWidget(PageControlGENERATORE, 1);

    TabSheetGENVUOTA = NuovaPagina(PageControlGENERATORE, "TabSheetGENVUOTA");
    TabSheetCALDAIAELETTRICA = NuovaPagina(PageControlGENERATORE, "TabSheetCALDAIAELETTRICA");
    Righe ele(TabSheetCALDAIAELETTRICA);
    ele.Numero(" Potenza elettrica nominale: ", DataSourceDATIIM, "POTENZANOMINALE", "kW");
    ele.Numero(" Temperatura media dell'acqua nel generatore:", DataSourceDATIIM, "GELE_TMEDIA", "°C");
    ele.Numero(" Differenza di temperatura:", DataSourceDATIIM, "GELE_DELTA_T", "°C");
    ele.Casella("Fattore di perdita noto", DataSourceDATIIM, "GELE_FATTORE_PERDITA_NOTO");
    ele.Numero(" Fattore di perdita:", DataSourceDATIIM, "GELE_FATTORE_PERDITA");
    ele.Fine();

    TabSheetPOMPADICALORE = NuovaPagina(PageControlGENERATORE, "TabSheetPOMPADICALORE");
    Righe pdc(TabSheetPOMPADICALORE);
    pdc.Numero(" Potenza nominale utile:", DataSourceDATIIM, "POTENZANOMINALE", "kW");
    pdc.Numero(" Potenza elettrica ausiliari:", DataSourceDATIIM, "PDC_PN_AUX_ESTERNI", "W");
    pdc.Numero(" Coefficienti di prestazione (COP o GUE)", DataSourceDATIIM, "COPPOMPA");
    pdc.Scelta(" Fonte energetica: ", DataSourceDATIIM, "PDC_FONTESORGFREDDA",
               {{QStringLiteral("1"), "Aria interna"}, {QStringLiteral("2"), "Aria esterna"}, {QStringLiteral("3"), "Acqua"},
                {QStringLiteral("4"), "Terreno/Roccia"}});
    pdc.Scelta(" Tipologia pompa:", DataSourceDATIIM, "PDC_TIPOLOGIAPOMPA",
               {{QStringLiteral("1"), "Compressione"}, {QStringLiteral("2"), "Assorbimento"}});
    pdc.Numero(" Temperatura nominale bruciatore:", DataSourceDATIIM, "PDC_T_NOMINALE_BRUCIATORE", "°C");
    pdc.Numero(" Temperatura minima di Cut-Off:", DataSourceDATIIM, "PDC_T_FREDDA_OFF", "°C");
    pdc.Numero(" Temperatura massima di Cut-Off:", DataSourceDATIIM, "PDC_T_CALDA_OFF", "°C");
    pdc.Numero(" Temperatura della Sorgente Fredda:", DataSourceDATIIM, "PDC_T_SORGFREDDA", "°C");
    pdc.Numero(" Temperatura del Pozzo Caldo:", DataSourceDATIIM, "PDC_T_POZZOCALDO_H", "°C");
    pdc.Casella("Circolatore sempre in funzione durante il tempo di attivazione del generatore", DataSourceDATIIM, "AUXSEMPREACCESI");
    QPushButton *calcolaPdc = pdc.PulsanteRiga("Calcola prestazioni della pompa di calore", "ButtonCALCOLAPDC");
    pdc.Fine();

    TabSheetSOLARELOOP = NuovaPagina(PageControlGENERATORE, "TabSheetSOLARELOOP");
    Righe loop(TabSheetSOLARELOOP);
    loop.Numero(" Rendimento totale del circuito: ", DataSourceDATIIM, "ST_ETALOOP");
    loop.Casella("Rendimento totale del circuito calcolato", DataSourceDATIIM, "ST_ETALOOP_CALCOLATO");
    loop.Fine();

    TabSheetCALDAIE = NuovaPagina(PageControlGENERATORE, "TabSheetCALDAIE");
    auto *caldaie = new QHBoxLayout(TabSheetCALDAIE);
    PanelRISCALDAMENTO = Gruppo(" Riscaldamento ", "PanelRISCALDAMENTO", TabSheetCALDAIE);
    Righe rsc(PanelRISCALDAMENTO);
    // The full-load power and the hot water panel's "Potenza nominale" are the same field,
    // POTENZANOMINALE. MostraPaginaGeneratore decides which of the two edits accepts typing.
    rsc.Numero(" Potenza nominale al focolare:", DataSourceDATIIM, "POTENZANOMINALE", "kW");
    rsc.Numero(" Potenza al focolare a carico intermedio:", DataSourceDATIIM, "POTENZANOMINALEINT", "kW");
    rsc.Numero(" Potenza ausiliari a pieno carico:", DataSourceDATIIM, "ENERGIABRUCIATORE", "W");
    QPushButton *b4 = rsc.Pulsante("potenza ausiliari da Prospetto B.4", "ButtonAUSILIARIB4");
    rsc.Numero(" Potenza ausiliari a carico intermedio:", DataSourceDATIIM, "ENERGIABRUCIATOREINT", "W");
    rsc.Numero(" Potenza ausiliari a carico nullo:", DataSourceDATIIM, "ENERGIABRUCIATOREZERO", "W");
    rsc.Numero(" Rendimento generazione:", DataSourceDATIIM, "ETAGN");
    QPushButton *eta = rsc.Pulsante("Calcola rendimento di generazione", "ButtonCALCOLAETAGN");
    rsc.Scelta(" Tipo bruciatore:", DataSourceDATIIM, "B2_TIPOBRUCIATORE", {{1, "Atmosferico"}, {2, "Ad aria soffiata"}})
        ->setObjectName(QStringLiteral("cxDBB2_TIPOBRUCIATORE"));
    QPushButton *minima = rsc.PulsanteRiga("Potenza minima del generatore", "ButtonPOTENZAMINIMA");
    rsc.Fine();
    PanelACS = Gruppo(" Acqua calda sanitaria ", "PanelACS", TabSheetCALDAIE);
    Righe acs(PanelACS);
    // Renamed because Lega would give it the name already used for the heating edit on the same
    // field, and MostraPaginaGeneratore looks this one up by its own name to lock or unlock it.
    acs.Numero(" Potenza nominale:", DataSourceDATIIM, "POTENZANOMINALE", "kW")->setObjectName(QStringLiteral("cxDBPOTENZANOMINALEACS"));
    acs.Scelta(" Rendimento da Prospetto 35: ", DataSourceDATIIM, "ACSPROSPETTO31INDEX", kProspetto31);
    acs.Fine();
    caldaie->addWidget(PanelRISCALDAMENTO, 1);
    caldaie->addWidget(PanelACS, 1);

    connect(ButtonGENERATOREARCHIVIO, &QPushButton::clicked, this,
            [this] { EseguiMostrandoErrore([this] { ButtonGENERATOREARCHIVIOClick(); }); });
    connect(ButtonGENERATOREPERSONALIZZATO, &QPushButton::clicked, this,
            [this] { EseguiMostrandoErrore([this] { ButtonGENERATOREPERSONALIZZATOClick(); }); });
    // The factors follow the carrier and start out read-only; this button opens both to typing.
    // The pointers are captured by value because they are locals of this method, while the click
    // comes long after it has returned.
    connect(ButtonMODIFICAVALORI, &QPushButton::clicked, this, [nren, ren] {
        for (ui::DbLineEdit *e : {nren, ren}) {
            e->link().setReadOnly(false);
            ImpostaSolaLettura(e, false);
        }
    });
    connect(calcolaPdc, &QPushButton::clicked, this, [this] { EseguiMostrandoErrore([this] { ButtonCALCOLAPDCClick(); }); });
    connect(eta, &QPushButton::clicked, this, [this] {
        ComandoPagina([this] {
            db::Table &d = dati.DBISAMTableDATIIM;
            const bool biomassa = d.field(QStringLiteral("TIPOGENERATORE")).asString() == QLatin1String("GENERATORE A BIOMASSA");
            // Biomass generators have an efficiency calculation of their own; the others share
            // ApriCalcolaEtaGN.
            const double r = biomassa ? ApriCalcolaEtaGNBiomasse(d) : ApriCalcolaEtaGN(d, 1);
            // The dialogs answer in percent and ETAGN holds a fraction: 92.5 is stored as 0.925.
            // Zero or a negative answer means there is nothing to store, and the efficiency
            // already there is kept.
            if (r > 0) {
                d.edit();
                d.field(QStringLiteral("ETAGN")).setDouble(r / 100);
                d.post();
            }
        });
    });
    connect(minima, &QPushButton::clicked, this, [this] { ComandoPagina([this] { ImpostaPotenzaMinimaBiomasse(dati.DBISAMTableDATIIM); }); });
    connect(b4, &QPushButton::clicked, this, [this] {
        ComandoPagina([this] {
            db::Table &d = dati.DBISAMTableDATIIM;
            // For biomass the auxiliaries are calculated at once. For the other generators the
            // user is asked first, and a refusal leaves the three powers as they were.
            if (d.field(QStringLiteral("TIPOGENERATORE")).asString() == QLatin1String("GENERATORE A BIOMASSA"))
                CalcolaAusiliariProspettoB4(d);
            else if (ChiediConfermaOkAnnulla(QStringLiteral("Inserire i valori di potenza degli ausiliari elettrici come da "
                                                            "Prospetto B4 e formula B.18 della UNI/TS 11300-2?"),
                                             QStringLiteral("CANCEL")))
                CalcolaAusiliariBruciatoreProspettoB4(d);
        });
    });
    return w;
}

// Attaches or detaches all the change handlers in one go. With true it attaches those that suit
// the current table and page and clears the others, so one call after a move also removes what the
// previous measure had left. With false it clears them all. Both tables belong to `dati`, so the
// references captured by the handlers last as long as the form.
void TInterventiMigliorativiForm::AgganciaEventiDatiIntervento(bool aggancia)
{
    // the generator's handlers on the detail, the local hot water's on the measure row while its
    // page shows; a field of a table without them is passed over
    db::Table &d = dati.DBISAMTableDATIIM;
    db::Table &riga = dati.DBISAMTableRACCOMANDAZIONI;
    const bool generatore = aggancia && d.active() && d.tableName() == kGeneratore;
    const bool acsLocale = aggancia && riga.active() && PaginaCorrente() == PaginaIntervento::AcsLocale;
    eventiDettaglio_ = generatore || acsLocale;
    const auto imposta = [this](db::Table &t, bool attivo, const char *campo, std::function<void(db::Table &)> azione) {
        // The detail table changes with the kind of measure, so a field of one kind may be missing
        // in another. A closed table or a missing field is skipped rather than treated as an
        // error.
        if (!t.active() || !t.findField(QLatin1String(campo)))
            return;
        if (!attivo) {
            t.clearOnChange(QLatin1String(campo));
            return;
        }
        t.setOnChange(QLatin1String(campo), [this, &t, azione = std::move(azione)](db::Field) {
            // The actions write fields themselves, and with the handlers attached those writes
            // would call back into this code. They are detached first, the row is posted so that
            // the action works on stored values, and everything is attached again once the action
            // has ended.
            AgganciaEventiDatiIntervento(false);
            EseguiMostrandoErrore([&] {
                PostaSeInModifica(t);
                azione(t);
            });
            AgganciaEventiDatiIntervento(true);
        });
    };
    // These fields decide which edits are enabled or which page shows, so a change needs nothing
    // more than the page refreshed.
    for (const char *campo : {"TIPOGENERATORE", "ST_ETALOOP_CALCOLATO", "GELE_FATTORE_PERDITA_NOTO", "PDC_TIPOLOGIAPOMPA",
                              "PDC_FONTESORGFREDDA"})
        imposta(d, generatore, campo, [this](db::Table &) { MostraPaginaGeneratore(); });
    // A new carrier changes two things: the conversion factors, read from the copy and written on
    // the detail, and the unit cost box. The factors come first, so that the page is refreshed
    // with them in place.
    imposta(d, generatore, "COMBUSTIBILE", [this](db::Table &t) {
        AggiornaFattoriConversione(dati.fPFRaccomandazioniForm.Copia(), t);
        MostraPaginaGeneratore();
    });
    // The same table of hot water generators appears in two places: on the generator's own row
    // here, and on the measure row for local hot water below. One function updates the efficiency
    // for both, given the table to write.
    imposta(d, generatore, "ACSPROSPETTO31INDEX", [this](db::Table &t) { AggiornaRendimentoAcsGeneratore(dati.fPraticaForm, t); });
    imposta(riga, acsLocale, "ACSPROSPETTO31INDEX", [this](db::Table &t) { AggiornaRendimentoAcsGeneratore(dati.fPraticaForm, t); });
    // Switching between the maker's figure and the table swaps which of the two edits is enabled,
    // which AggiornaPaginaDettaglio works out again.
    imposta(riga, acsLocale, "ACSETAGNPRODUTTORE", [this](db::Table &) { AggiornaPaginaDettaglio(PaginaIntervento::AcsLocale); });
}

void TInterventiMigliorativiForm::ComandoPagina(const std::function<void()> &azione)
{
    // Committed while the handlers are still attached, so that a carrier or a type just edited
    // still has its consequences applied before `azione` reads the row.
    DataSourceDATIIM->commitControls();
    AgganciaEventiDatiIntervento(false);
    EseguiMostrandoErrore([&] {
        PostaSeInModifica(dati.DBISAMTableDATIIM);
        azione();
    });
    // Reached after an error shown by the wrapper as well, so a failed command doesn't leave the
    // page without handlers.
    AgganciaEventiDatiIntervento(true);
    // Only the generator page is rebuilt here. The values written on the other pages reach the
    // screen through their bound controls.
    if (PaginaCorrente() == PaginaIntervento::Generatore)
        MostraPaginaGeneratore();
}

void TInterventiMigliorativiForm::ButtonGENERATOREARCHIVIOClick()
{
    DataSourceDATIIM->commitControls();
    // Nothing in this method attaches the handlers again. Verbo ends by running the after-scroll
    // handler, whose refresh of the page does so; calling the action without Verbo would leave the
    // page without them.
    AgganciaEventiDatiIntervento(false);
    Verbo([this] {
        // With no generator yet, a standard boiler is appended first, with the services the
        // measure asks for, and the archive table then opens on the copy that contains it. In a
        // replacement the existing row is used and this step is skipped.
        if (ButtonGENERATOREARCHIVIO->text().contains(kAppendi)) {
            bool riscaldamento = false, acs = false;
            dati.ServiziGeneratore(riscaldamento, acs);
            dati.AppendiGeneratore(QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"), QStringLiteral("Generatore interventi migliorativi"),
                                   riscaldamento, acs);
        }
        Pratica &copia = dati.fPFRaccomandazioniForm.Copia();
        ApriTabellaGeneratori(&copia, true, {}, this);
        PostaSeInModifica(copia.DBISAMTableGENERATORE);
        // the detail reads what the archive brought before the services are written
        dati.ApriDettaglioCorrente();
        dati.ImpostaServiziGeneratore();
    });
}

void TInterventiMigliorativiForm::ButtonGENERATOREPERSONALIZZATOClick()
{
    DataSourceDATIIM->commitControls();
    bool riscaldamento = false, acs = false;
    // The services of the measure are the starting proposal for the dialog, which may change them
    // along with the description and the kind.
    dati.ServiziGeneratore(riscaldamento, acs);
    QString descrizione = QStringLiteral("Generatore interventi migliorativi");
    QString tipo = QStringLiteral("CALDAIA A COMBUSTIONE STANDARD");
    // the generator replaced goes only once the new one is confirmed
    if (!NuovoGeneratore || !NuovoGeneratore(descrizione, tipo, riscaldamento, acs))
        return;
    // The handlers are detached only after the confirmation: on a cancel the method has already
    // returned with them still attached. As with the archive button, the refresh at the end of
    // Verbo puts them back.
    AgganciaEventiDatiIntervento(false);
    Verbo([&] {
        // A replacement is a deletion followed by an addition, in that order, so the measure
        // doesn't hold two generators.
        if (!ButtonGENERATOREPERSONALIZZATO->text().contains(kAppendi))
            dati.EliminaGeneratore();
        dati.AppendiGeneratore(tipo, descrizione, riscaldamento, acs);
        dati.ImpostaServiziGeneratore();
    });
}

// Brings the whole generator page into line with the detail row: captions, general panel, carrier
// cost, page of the family and enabled edits. It only reads the tables, so it can be called again
// after any change.
void TInterventiMigliorativiForm::MostraPaginaGeneratore()
{
    db::Table &d = dati.DBISAMTableDATIIM;
    // A generator counts as present only if the detail has a row and the measure carries a code. A
    // row without the code gives the "Appendi" captions and the empty page.
    const bool generatore = Generatore(d) && !dati.DBISAMTableRACCOMANDAZIONI.field(kCodice).asString().isEmpty();
    ButtonGENERATOREARCHIVIO->setText(generatore ? QStringLiteral("Sostituisci generatore da archivio")
                                                 : QStringLiteral("Appendi generatore da archivio"));
    ButtonGENERATOREPERSONALIZZATO->setText(generatore ? QStringLiteral("Sostituisci generatore personalizzato")
                                                       : QStringLiteral("Appendi generatore personalizzato"));
    PanelDATIGENERATORE->setVisible(generatore);
    if (!generatore) {
        PageControlGENERATORE->setCurrentWidget(TabSheetGENVUOTA);
        // Leaves before the fields of the detail are read, as there may be no row or the table may
        // be another one.
        return;
    }
    const QString tipo = d.field(QStringLiteral("TIPOGENERATORE")).asString();
    // Finds an edit by the name Righe gave it. If the page has no such control the call does
    // nothing, so a misspelt field name goes unnoticed.
    const auto abilita = [](QWidget *pagina, const char *campo, bool si) {
        if (auto *c = pagina->findChild<QWidget *>(QStringLiteral("cxDB") + QLatin1String(campo)))
            c->setEnabled(si);
    };
    // the carrier's unit cost, as the energy summary uses it
    db::Table vettori(dati.fPFRaccomandazioniForm.Copia().DBISAMTableCOMBUSTIBILI.database(), QStringLiteral("COMBUSTIBILI"));
    vettori.open();
    const std::optional<QVariant> costo = vettori.lookup(QStringLiteral("DESCRIZIONE"), d.field(QStringLiteral("COMBUSTIBILE")).asString(),
                                                         QStringLiteral("COSTOUNITARIO"));
    // A carrier not found leaves the box empty rather than showing a cost of zero.
    cxTextEditCOSTOCOMBUSTIBILE->setText(costo ? FormattaNumero(costo->toDouble(), 3) : QString());
    if (tipo == QLatin1String("CALDAIA ELETTRICA")) {
        PageControlGENERATORE->setCurrentWidget(TabSheetCALDAIAELETTRICA);
        // The loss factor is typed only when the user declares that it is known.
        abilita(TabSheetCALDAIAELETTRICA, "GELE_FATTORE_PERDITA", d.field(QStringLiteral("GELE_FATTORE_PERDITA_NOTO")).asBool());
    } else if (tipo == QLatin1String("POMPA DI CALORE")) {
        PageControlGENERATORE->setCurrentWidget(TabSheetPOMPADICALORE);
        // The burner temperature concerns absorption pumps, stored as "2"; with compression, "1",
        // the edit is disabled.
        abilita(TabSheetPOMPADICALORE, "PDC_T_NOMINALE_BRUCIATORE", d.field(QStringLiteral("PDC_TIPOLOGIAPOMPA")).asString() == QLatin1String("2"));
        // The cold source temperature can be typed for indoor air, water and ground. It is
        // disabled for outdoor air, stored as "2".
        abilita(TabSheetPOMPADICALORE, "PDC_T_SORGFREDDA", d.field(QStringLiteral("PDC_FONTESORGFREDDA")).asString() != QLatin1String("2"));
    } else if (tipo == kSolareTermico) {
        PageControlGENERATORE->setCurrentWidget(TabSheetSOLARELOOP);
        abilita(TabSheetSOLARELOOP, "ST_ETALOOP", !d.field(QStringLiteral("ST_ETALOOP_CALCOLATO")).asBool());
    } else {
        PageControlGENERATORE->setCurrentWidget(TabSheetCALDAIE);
        const bool biomassa = tipo == QLatin1String("GENERATORE A BIOMASSA");
        // Biomass shows the heating panel whatever its services, and never the hot water one. A
        // standard boiler with both services shows both panels; with hot water alone, only the
        // second.
        const bool rsc = d.field(QStringLiteral("SERVIZIO_RSC")).asBool() || biomassa;
        PanelRISCALDAMENTO->setVisible(rsc);
        PanelACS->setVisible(d.field(QStringLiteral("SERVIZIO_ACS")).asBool() && !biomassa);
        if (auto *minima = PanelRISCALDAMENTO->findChild<QWidget *>(QStringLiteral("ButtonPOTENZAMINIMA")))
            minima->setVisible(biomassa);
        if (auto *p = PanelACS->findChild<ui::DbLineEdit *>(QStringLiteral("cxDBPOTENZANOMINALEACS"))) {
            // With the heating panel visible, the power is typed there and this edit on the same
            // field only repeats it. When the boiler makes hot water only, this is the one place
            // to enter it, so it is opened.
            p->link().setReadOnly(rsc);
            ImpostaSolaLettura(p, rsc);
        }
    }
}

void TInterventiMigliorativiForm::ButtonCALCOLAPDCClick()
{
    DataSourceDATIIM->commitControls();
    db::Table &d = dati.DBISAMTableDATIIM;
    if (!Generatore(d))
        return;
    PostaSeInModifica(d);
    // An unsuitable pair of carrier and pump type comes back as a text to show, and the
    // calculation stops before anything is written to the copy.
    const QString rifiuto = RifiutoPompaDiCalore(d.field(QStringLiteral("COMBUSTIBILE")).asString(),
                                                 d.field(QStringLiteral("PDC_TIPOLOGIAPOMPA")).asString());
    if (!rifiuto.isEmpty()) {
        MostraMessaggio(rifiuto);
        return;
    }
    Pratica &copia = dati.fPFRaccomandazioniForm.Copia();
    db::Table &g = copia.DBISAMTableGENERATORE;
    // The detail and the copy's GENERATORE table are separate cursors, matched by their unique id.
    // Without a matching row the method leaves quietly.
    if (!g.locate(kIdUnico, d.field(kIdUnico).asInteger()))
        return;
    g.edit();
    // The calculation dialog works on the copy's row and not on the detail, so the choices that
    // affect it are carried over first. A field the dialog comes to depend on, and that can be
    // edited on this page, has to be added to this list.
    for (const char *campo : {"FLUIDOTERMOVETTORE", "COMBUSTIBILE", "PDC_FONTESORGFREDDA", "PDC_TIPOLOGIAPOMPA", "SERVIZIO_RSC", "SERVIZIO_ACS"})
        g.field(QLatin1String(campo)).setValue(d.field(QLatin1String(campo)).value());
    g.post();
    ApriCalcolaEtaGNPdC(g, &copia.DBISAMTablePDCPOTENZETERMICHE, &copia.DBISAMTablePDCCOP, false, &copia.DBISAMTablePDCPROSPETTO2728,
                        &copia.DBISAMTablePDCPOTENZERESIDUE, &copia.DBISAMTablePDCPOTENZEAUX, this);
    // The results are on the copy's side, so the detail and the page are read again.
    DBISAMTableRACCOMANDAZIONIAfterScroll();
}

// --- local hot water, solar, photovoltaic, cooling, regulation ---

QWidget *TInterventiMigliorativiForm::PaginaAcsLocale()
{
    // This page is bound to the measure row and not to the detail, which is why its handlers in
    // AgganciaEventiDatiIntervento are set on that table. The check box decides which of the two
    // controls below it is enabled.
    auto *w = new QWidget(this);
    Righe r(w);
    r.Casella("Dati di rendimento forniti dal costruttore", DataSourceRACCOMANDAZIONI, "ACSETAGNPRODUTTORE");
    r.Scelta(" Rendimento da prospetto 31: ", DataSourceRACCOMANDAZIONI, "ACSPROSPETTO31INDEX", kProspetto31);
    r.Numero(" Rendimento di generazione:", DataSourceRACCOMANDAZIONI, "ACSETAGN");
    r.Fine();
    return w;
}

// Lets the user pick a value from one of the tabulated lists and stores it in `campo`. With
// `campoIndice` the entry chosen is stored too and offered again the next time; without it the
// index passed is -1. On a cancel neither field is touched.
void TInterventiMigliorativiForm::ScegliValore(const char *campo, int tabella, const char *campoIndice)
{
    ComandoPagina([&] {
        db::Table &d = dati.DBISAMTableDATIIM;
        const int indice = campoIndice ? int(d.field(QLatin1String(campoIndice)).asInteger()) : -1;
        const SceltaValore scelta = ApriScegliValore(indice, tabella, false, d.field(QLatin1String(campo)).asDouble());
        if (!scelta.ok)
            return;
        d.edit();
        d.field(QLatin1String(campo)).setDouble(scelta.valore);
        if (campoIndice)
            d.field(QLatin1String(campoIndice)).setInteger(scelta.indice);
        d.post();
    });
}

QWidget *TInterventiMigliorativiForm::PaginaSolare(bool fotovoltaico)
{
    // Solar thermal and photovoltaic share the orientation, shading and reflectance rows. The
    // fields after those differ, and the photovoltaic branch finishes the page and returns on its
    // own. Both read the detail row, whose table must contain the fields of the kind shown.
    auto *w = new QWidget(this);
    w->setObjectName(fotovoltaico ? QStringLiteral("PanelFOTOVOLTAICO") : QStringLiteral("PanelSOLARETERMICO"));
    Righe r(w);
    ui::DataSource *d = DataSourceDATIIM;
    r.Numero(" Inclinazione:", d, "INCLINAZIONE", "°");
    r.Numero(" Angolo azimutale:", d, "AZIMUT", "° (positivo da sud verso ovest)");
    QPushButton *azimut = r.Pulsante("Orientamenti standard", "ButtonAZIMUT");
    r.Numero(" Fattore di ombreggiatura (0..1)", d, "FATTOREOMBREGGIATURA");
    r.Numero(" Riflettanza superficie circostante:", d, "RIFLETTANZACIRCOSTANTE");
    QPushButton *riflettanza = r.Pulsante("Valore da 11328-1 - Prospetto 3", "ButtonRIFLETTANZA");
    connect(azimut, &QPushButton::clicked, this, [this] { ScegliValore("AZIMUT", 14); });
    connect(riflettanza, &QPushButton::clicked, this, [this] { ScegliValore("RIFLETTANZACIRCOSTANTE", 12); });
    // The efficiency and the power factor each have a companion field, FV_TIPOVENTILAZIONE and
    // FV_TIPOMODULO, that remembers which entry of the table the value came from.
    if (fotovoltaico) {
        r.Numero(" Superficie di captazione al netto del telaio:", d, "FV_SUPERFICIE", "m²");
        r.Numero(" Fattore di efficienza:", d, "FV_FATTOREEFFICIENZA");
        QPushButton *efficienza = r.Pulsante("Valori da 11300-4 - Prospetto 10", "ButtonPROSPETTO10");
        r.Numero(" Fattore di potenza:", d, "FV_FATTOREPOTENZA", "kW/m²");
        QPushButton *potenza = r.Pulsante("Valori da 11300-4 - Prospetto 11", "ButtonPROSPETTO11");
        connect(efficienza, &QPushButton::clicked, this, [this] { ScegliValore("FV_FATTOREEFFICIENZA", 16, "FV_TIPOVENTILAZIONE"); });
        connect(potenza, &QPushButton::clicked, this, [this] { ScegliValore("FV_FATTOREPOTENZA", 15, "FV_TIPOMODULO"); });
        r.Fine();
        return w;
    }
    r.Scelta(" Tipo di sistema: ", d, "ST_TIPOSISTEMA",
             {{1, "Sistema collegato ad accumulo"}, {2, "Sistema diretto (riscaldamento a pannelli)"}});
    r.Numero(" Superficie di apertura collettore solare: ", d, "ST_SUPERFICIE", "m²");
    r.Numero(" Capacità nominale di accumulo:  ", d, "ST_VOLUMEACCUMULO", "l");
    r.Numero(" Rendimento a perdite nulle (η0):", d, "ST_ETAPERDITEZERO");
    QPushButton *c2 = r.Pulsante("Valori da 11300-4 - Prospetto C.2", "ButtonPROSPETTOC2");
    r.Numero(" Coefficiente di perdita a1:", d, "ST_A1", "W/(m²K)");
    r.Numero(" Coefficiente di perdita a2:", d, "ST_A2", "W/(m²K²)");
    r.Numero(" Modificatore dell'angolo di incidenza: ", d, "ST_IAM");
    r.Numero(" Rendimento totale del circuito: ", d, "ST_ETALOOP");
    QPushButton *c27 = r.Pulsante("Valore da 11300-4 Appendice C.2.7", "ButtonETALOOP");
    r.Casella("Rendimento totale del circuito calcolato", d, "ST_ETALOOP_CALCOLATO");
    r.Numero(" Coefficiente di scambio termico dello scambiatore di calore: ", d, "ST_UST", "W/K");
    // The key is the control coefficient itself, so the field can enter a formula directly:
    // night-only integration is stored as 0.75.
    r.Scelta(" Tipo di integrazione (coefficiente di controllo): ", d, "ST_COEFFCONTROLLO",
             {{1.0, "Integrazione permanente (x=1,00)"}, {0.75, "Integrazione solo notturna (x=0,75)"},
              {0.3, "Integrazione di sola emergenza (x=0,30)"}});
    r.Numero(" Volume riscaldato del sistema di backup: ", d, "ST_VOLUMEBACKUP", "l");
    r.Numero(" Potenza nominale complessiva dei circolatori: ", d, "ST_WAUX", "W");
    QPushButton *waux = r.Pulsante("Valore da 11300-4 Appendice C.2.9", "ButtonWAUX");
    r.Numero(" Ore annuali di funzionamento del circolatore:", d, "ST_TAUX", "h");
    QPushButton *taux = r.Pulsante("Valore da 11300-4 Appendice C.2.9", "ButtonTAUX");
    r.Fine();
    // Writes one number on the detail row and posts it. The buttons call it inside ComandoPagina,
    // where earlier edits are already posted and the handlers detached. The clicks capture it by
    // value, since it is a local of this method.
    const auto scrivi = [this](const char *campo, double valore) {
        db::Table &t = dati.DBISAMTableDATIIM;
        t.edit();
        t.field(QLatin1String(campo)).setDouble(valore);
        t.post();
    };
    connect(c2, &QPushButton::clicked, this, [this] {
        ComandoPagina([this] {
            db::Table &t = dati.DBISAMTableDATIIM;
            // The collector type is counted from 1 in the field and from 0 in the dialog: a stored
            // 3 selects index 2, and a field still at 0 gives -1, the same index ScegliValore
            // passes when it has none.
            const SceltaValore s = ApriScegliValore(int(t.field(QStringLiteral("ST_TIPOCOLLETTORE")).asInteger()) - 1, 13, false,
                                                    t.field(QStringLiteral("ST_TIPOCOLLETTORE")).asDouble());
            if (s.ok)
                ImpostaCollettoreProspettoC2(t, s.valore);
        });
    });
    connect(waux, &QPushButton::clicked, this, [this, scrivi] {
        // The pump power is derived from the aperture area. ComandoPagina has already posted the
        // row, so an area typed just before the click is the one used.
        ComandoPagina([&] { scrivi("ST_WAUX", PotenzaCircolatoriSolare(dati.DBISAMTableDATIIM.field(QStringLiteral("ST_SUPERFICIE")).asDouble())); });
    });
    connect(taux, &QPushButton::clicked, this, [this, scrivi] { ComandoPagina([&] { scrivi("ST_TAUX", 2000); }); });
    connect(c27, &QPushButton::clicked, this, [this, scrivi] {
        ComandoPagina([&] {
            // The default of 0.8 is written only while the loop efficiency is a typed figure; when
            // it is marked as calculated the field is left alone. AggiornaPaginaDettaglio disables
            // the button on the same condition.
            if (!dati.DBISAMTableDATIIM.field(QStringLiteral("ST_ETALOOP_CALCOLATO")).asBool())
                scrivi("ST_ETALOOP", 0.8);
        });
    });
    return w;
}

QWidget *TInterventiMigliorativiForm::PaginaMacchinaFrigorifera()
{
    // The cooling machine has no detail record on this page: everything is on the measure row. Its
    // two buttons therefore commit and post that row themselves instead of using ComandoPagina,
    // which deals with the detail.
    auto *w = new QWidget(this);
    Righe r(w);
    ui::DataSource *d = DataSourceRACCOMANDAZIONI;
    r.Numero(" Potenza termica nominale della macchina frigorifera: ", d, "POTENZANOMINALE_RFC", "kW");
    r.Scelta(" Tipo di macchina frigorifera:", d, "TIPOMACCHINA_RFC", {{1, "Aria-aria"}, {2, "Acqua-aria"}, {3, "Aria-acqua"}, {4, "Acqua-acqua"}});
    r.Numero(" EER1 coefficiente di prestazione al 100%: ", d, "EER1_RFC");
    r.Numero(" EER2 coefficiente di prestazione al 75%: ", d, "EER2_RFC");
    r.Numero(" EER3 coefficiente di prestazione al 50%: ", d, "EER3_RFC");
    r.Numero(" EER4 coefficiente di prestazione al 25%: ", d, "EER4_RFC");
    // Read-only because it is a product worked out by the coefficients dialog, opened by the
    // button beside it.
    r.Numero(" Prodotto dei coefficienti correttivi da eta2 a eta7: ", d, "RFC_ETAMM_ETA2TO7", "", true);
    QPushButton *coefficienti = r.Pulsante("Imposta coefficienti di correzione", "ButtonCOEFFICIENTIRFC");
    r.Scelta(" Vettore energetico utilizzato dalla macchina frigorifera:", d, "VETTOREENERGETICO_RFC",
             {{1, "Energia elettrica"}, {2, "Combustibile fossile"}});
    r.Numero(" Potenza elettrica ausiliari esterni di produzione: ", d, "W_AUX_GENERAZIONE_RFC", "W");
    QPushButton *prospetto9 = r.Pulsante("Valori da UNI/TS 11300-3 - Prospetto 9", "ButtonPROSPETTO9");
    r.Numero(" Combustibile:", d, "COMBUSTIBILERFC")->setEnabled(false);
    r.Casella("Fiamma diretta", d, "FIAMMADIRETTA_RFC")->setEnabled(false);
    r.Fine();
    connect(prospetto9, &QPushButton::clicked, this, [this] {
        DataSourceRACCOMANDAZIONI->commitControls();
        db::Table &t = dati.DBISAMTableRACCOMANDAZIONI;
        EseguiMostrandoErrore([&] {
            PostaSeInModifica(t);
            const SceltaValore s = ApriScegliValore(-1, 11, false, t.field(QStringLiteral("W_AUX_GENERAZIONE_RFC")).asDouble());
            if (!s.ok)
                return;
            t.edit();
            // The table gives a specific figure, multiplied here by the nominal power: with 50 kW
            // and a chosen value of 20 the field receives 1000 W. The row was posted before the
            // dialog, so the power just typed is the one that counts.
            t.field(QStringLiteral("W_AUX_GENERAZIONE_RFC")).setDouble(t.field(QStringLiteral("POTENZANOMINALE_RFC")).asDouble() * s.valore);
            t.post();
        });
    });
    // the coefficients go on the measure row, where the recalculation reads them
    connect(coefficienti, &QPushButton::clicked, this, [this] {
        DataSourceRACCOMANDAZIONI->commitControls();
        db::Table &t = dati.DBISAMTableRACCOMANDAZIONI;
        EseguiMostrandoErrore([&] {
            // The dialog receives the archive path, the table name and the row id, not this table
            // object. Edits still pending in this row have to be posted first to be there when it
            // works on the record.
            PostaSeInModifica(t);
            const qint64 id = dati.IdCorrente();
            ApriScegliCoeffCorrettiviRFC(int(t.field(QStringLiteral("TIPOMACCHINA_RFC")).asInteger()), int(id),
                                         dati.fPraticaForm.cArchivioPath, QStringLiteral("RACCOMANDAZIONI"), 0);
            // What the dialog stored is not yet in this table's rows, hence the refresh. The
            // locate on the id taken beforehand keeps the form on the same measure in case the
            // refresh moves the current row.
            t.refresh();
            t.locate(kIdUnico, id);
        });
    });
    return w;
}

QWidget *TInterventiMigliorativiForm::PaginaRegolazione()
{
    auto *w = new QWidget(this);
    Righe r(w);
    // The two lists are the texts offered for the measure row's fields, with no separate code
    // behind them. Rewording an entry would leave measures saved earlier with a text that is no
    // longer in the list.
    QStringList sistemi, prodotti;
    for (const char *s : {"Regolazione manuale", "Solo climatica (con sonda esterna)", "Solo ambiente con regolatore",
                          "Climatica + ambiente con regolatore", "Solo zona con regolatore", "Climatica + zona con regolatore"})
        sistemi << QString::fromUtf8(s);
    for (const char *s : {"On Off", "PI o PID", "Regolatore modulante (banda passante 0,5 °C)",
                          "Regolatore modulante (banda passante 1 °C)", "Regolatore modulante (banda passante 2 °C)"})
        prodotti << QString::fromUtf8(s);
    r.Elenco(" Sistema di regolazione: ", DataSourceRACCOMANDAZIONI, "SISTEMAREGOLAZIONE", sistemi);
    r.Elenco(" Tipologia di prodotto: ", DataSourceRACCOMANDAZIONI, "TIPOPRODOTTO", prodotti);
    r.Fine();
    return w;
}

// --- following the measure ---

void TInterventiMigliorativiForm::AggiornaPaginaDettaglio(PaginaIntervento pagina)
{
    // Refreshing a page refills lists and changes controls; the handlers stay off until the end so
    // that none of this is taken for an edit by the user. The call at the bottom then attaches the
    // ones that suit the measure now current.
    AgganciaEventiDatiIntervento(false);
    const int tipo = dati.TipoCorrente();
    // True only if the measure has a code and RigaIntervento also succeeds. A code alone is not
    // enough to show the data pages, as their fields would have no row behind them.
    const bool codice = !dati.DBISAMTableRACCOMANDAZIONI.field(kCodice).asString().isEmpty() && dati.RigaIntervento();
    switch (pagina) {
    case PaginaIntervento::Strutture:
        // A window is taken from the archive only, so the project button disappears for kind 6.
        ButtonPRELEVAPRATICA->setVisible(tipo != 6);
        PageControlSTRUTTURE->setCurrentWidget(!codice ? TabSheetSTRUTTUREVUOTA : tipo == 6 ? TabSheetINFISSI : TabSheetOPACHE);
        ButtonMODIFICASTRUTTURA->setEnabled(codice);
        ButtonMODIFICAINFISSO->setEnabled(codice);
        break;
    case PaginaIntervento::Generatore: {
        QStringList vettori;
        // The list comes from the copy of the current measure through a separate table object, so
        // the copy's own table isn't moved. An error stays within the wrapper: the page is still
        // refreshed, with the carriers read up to then.
        EseguiMostrandoErrore([&] {
            db::Table c(dati.fPFRaccomandazioniForm.Copia().DBISAMTableCOMBUSTIBILI.database(), QStringLiteral("COMBUSTIBILI"));
            c.open();
            for (c.first(); !c.eof(); c.next())
                vettori << c.field(QStringLiteral("DESCRIZIONE")).asString();
        });
        cxDBComboBoxCOMBUSTIBILE->setTextItems(vettori);
        MostraPaginaGeneratore();
        break;
    }
    case PaginaIntervento::AcsLocale: {
        // Exactly one of the two controls is enabled: the maker's efficiency is typed, otherwise
        // it follows from the entry chosen in the table.
        const bool produttore = dati.DBISAMTableRACCOMANDAZIONI.field(QStringLiteral("ACSETAGNPRODUTTORE")).asBool();
        QWidget *p = Pagina(pagina);
        if (auto *c = p->findChild<QWidget *>(QStringLiteral("cxDBACSPROSPETTO31INDEX")))
            c->setEnabled(!produttore);
        if (auto *c = p->findChild<QWidget *>(QStringLiteral("cxDBACSETAGN")))
            c->setEnabled(produttore);
        break;
    }
    case PaginaIntervento::SolareTermico: {
        // A detail that is closed or empty counts as not calculated, and the field isn't read. The
        // loop efficiency and its button are then enabled and the exchanger coefficient disabled;
        // with the box ticked it is the other way round.
        const bool calcolato = dati.DBISAMTableDATIIM.active() && !dati.DBISAMTableDATIIM.isEmpty()
                               && dati.DBISAMTableDATIIM.field(QStringLiteral("ST_ETALOOP_CALCOLATO")).asBool();
        QWidget *p = Pagina(pagina);
        for (const char *nome : {"cxDBST_ETALOOP", "ButtonETALOOP"})
            if (auto *c = p->findChild<QWidget *>(QLatin1String(nome)))
                c->setEnabled(!calcolato);
        if (auto *c = p->findChild<QWidget *>(QStringLiteral("cxDBST_UST")))
            c->setEnabled(calcolato);
        break;
    }
    // Photovoltaic, cooling machine and regulation have no controls that depend on the row's
    // values, so the bound fields are enough.
    default:
        break;
    }
    AgganciaEventiDatiIntervento(true);
}
