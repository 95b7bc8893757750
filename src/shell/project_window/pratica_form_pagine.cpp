// The pages of the project window: the general data, the page of each kind of tree item and
// the pages that later parts of the program fill.

#include "shell/project_window/pratica_form.h"

#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/field_link.h"
#include "platform/ui/page_stack.h"
#include "project/items/tipi_generatore.h"
#include "shell/project_window/pages/colonne_elementi.h"
#include "shell/project_window/pages/elementi_composti.h"
#include "shell/project_window/immagini_albero.h"
#include "shell/project_window/pages/pagina_trasmittanze.h"
#include "shell/project_window/pages/pagine_risultati.h"
#include "shell/dialogs/ponti_termici_pratica.h"
#include "shell/project_window/pages/moduli_pagina.h"
#include "shell/project_window/pages/regole_numeri.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>
#include <type_traits>

using namespace moduli;

namespace {

// These texts are stored in ORIENTAMENTO exactly as written, so a change of spelling would leave
// existing elements without a matching choice. They go clockwise from north in steps of 45
// degrees, with the internal wall last.
const QStringList kOrientamenti = {
    QStringLiteral("Nord"), QStringLiteral("Nord Est"), QStringLiteral("Est"),   QStringLiteral("Sud Est"),
    QStringLiteral("Sud"),  QStringLiteral("Sud Ovest"), QStringLiteral("Ovest"), QStringLiteral("Nord Ovest"),
    QStringLiteral("Parete Interna"),
};

// The building categories of D.P.R. 412/93, offered both for heated zones and for zones the plant
// does not serve. The text itself is what CATEGORIAZONA receives, spaces and brackets included.
const QStringList kCategorie = {
    QStringLiteral("E1 (1)"), QStringLiteral("E1 (2)"), QStringLiteral("E1 (3)"), QStringLiteral("E2"),
    QStringLiteral("E3"),     QStringLiteral("E4 (1)"), QStringLiteral("E4 (2)"), QStringLiteral("E4 (3)"),
    QStringLiteral("E5"),     QStringLiteral("E6 (1)"), QStringLiteral("E6 (2)"), QStringLiteral("E6 (3)"),
    QStringLiteral("E7"),     QStringLiteral("E8"),
};

} // namespace

// Works in three stages: builds the pages, puts them in the stack in their fixed order, then adds
// what needs them all in place, such as the editor handlers and the connections. Many controls are
// members set by the page builders, so code that uses one must come after its page.
void TPraticaForm::CreaPagine()
{
    PageControlDATI = new ui::PageStack(this);
    PageControlDATI->setTabsHidden(true);
    PageControlDATI->setObjectName(QStringLiteral("PageControlDATI"));
    // The order is fixed: the navigation links and the item pages choose pages by number.
    TabSheetDATIOPERA = CreaPaginaDatiOpera();
    TabSheetDATICLIMATICI = CreaPaginaDatiClimatici();
    TabSheetPARAMETRI = CreaPaginaParametri();
    TabSheetANAGRAFICA = CreaPaginaSoggetti();
    TabSheetEDIFICIO = CreaPaginaEdificio();
    TabSheetZONA = CreaPaginaZona();
    TabSheetVANO = CreaPaginaVano();
    // The results object is created before the first page it builds and used again for the balance
    // page further down, so both pages share it.
    risultati = new PagineRisultati(*this);
    TabSheetCALCOLI = risultati->CreaPaginaCalcoli();
    TabSheetZONANONSERVITA = CreaPaginaZonaNonServita();
    trasmittanze = new PaginaTrasmittanze(*this);
    TabSheetTRASMITTANZE = trasmittanze->CreaPagina();
    TabSheetFABBISOGNICOMBUSTIBILE = risultati->CreaPaginaBilancio();
    TabSheetDETRAZIONI = CreaPaginaDetrazioni();
    TabSheetREGIONALI = CreaPaginaRegionali();
    TabSheetIMPIANTO = CreaPaginaImpianto();
    TabSheetGENERATORE = CreaPaginaGeneratore();
    // Must follow CreaPaginaGeneratore, because it looks for the tabs inside PageControlGENERATORE
    // and quietly adds nothing if a tab is not found.
    CreaPulsantiArchivioGeneratore();
    TabSheetDIAGNOSI = CreaPaginaDiagnosi();
    // The position in this list is the page number: the general data are 0, the zone 5, the
    // calculations 7 and the diagnosis 15. A page inserted in the middle would shift all those
    // after it, so a new one belongs at the end. The order in which the pages are built above has
    // no effect on the numbers.
    for (QWidget *p : {TabSheetDATIOPERA, TabSheetDATICLIMATICI, TabSheetPARAMETRI, TabSheetANAGRAFICA,
                       TabSheetEDIFICIO, TabSheetZONA, TabSheetVANO, TabSheetCALCOLI, TabSheetZONANONSERVITA,
                       TabSheetTRASMITTANZE, TabSheetFABBISOGNICOMBUSTIBILE, TabSheetDETRAZIONI, TabSheetREGIONALI,
                       TabSheetIMPIANTO, TabSheetGENERATORE, TabSheetDIAGNOSI})
        PageControlDATI->addTab(p, p->objectName());
    CreaPulsantiFormula();
    CreaPulsantiDialoghi();
    // Given the whole stack, so it comes after the pages and the extra buttons are in it; an
    // editor added later would not be there yet.
    AttaccaGestoriEditor(PageControlDATI);
    // Connected after the pages are added, because adding the first page to an empty tab widget
    // already changes the current one and would start the handler during construction.
    connect(PageControlDATI, &QTabWidget::currentChanged, this, [this] {
        if (PageControlDATI->currentWidget() == TabSheetPARAMETRI)
            TabSheetPARAMETRIEnter();
    });
    // The heating tab of a zone shows its plants' rows as they are now.
    connect(PageControlZONA, &QTabWidget::currentChanged, this, [this] {
        db::Table &impianti = pratica.DBISAMTableIMPIANTIPERZONA;
        if (PageControlZONA->currentWidget()->objectName() == QLatin1String("TabSheetZONARISCALDAMENTO")
            && impianti.active()) {
            // A change still open in the grid is posted before the refresh, which reads the rows
            // again and could otherwise discard it.
            if (impianti.editing())
                impianti.post();
            impianti.refresh();
        }
    });
}

QWidget *TPraticaForm::CreaPaginaDiagnosi()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheetDIAGNOSI"));
    // no stretch below the title: the view takes the rest of the page
    Modulo m(p, QStringLiteral(" Diagnosi energetica"));
    return p;
}

QWidget *TPraticaForm::CreaPaginaDatiOpera()
{
    // Typical shape of the simple pages: pagina creates the named widget, Modulo adds the title
    // and the rows, and fine closes the form when no grid has to take the remaining height.
    QWidget *p = pagina("TabSheetDATIOPERA");
    Modulo m(p, QStringLiteral(" Dati dell'opera"));
    // Province and date complete the general data: leaving them opens the rest of the project.
    const auto allUscita = [this](QWidget *controllo) {
        // Accepts a plain line edit or a spin box, such as the date editor, whose line edit is a
        // child. The cast in the second case is unchecked, so no other kind of control may be
        // passed.
        connect(qobject_cast<QLineEdit *>(controllo) ? qobject_cast<QLineEdit *>(controllo)
                                                     : static_cast<QAbstractSpinBox *>(controllo)->findChild<QLineEdit *>(),
                &QLineEdit::editingFinished, this, [this] {
                    // The zero timer puts the work off until control is back in the event loop,
                    // when the editor has finished handling its own editingFinished. With the form
                    // as context, the call is dropped if the form is destroyed first.
                    QTimer::singleShot(0, this, [this] {
                        // The place is settled first, then the list of intervention types is
                        // updated, so that the update sees the general data as just completed.
                        cxDBLookupComboBoxCOMUNEExit();
                        AggiornaTipiIntervento(true);
                    });
                });
    };
    m.riga(QStringLiteral(" Comune:"), edit(&dsDATI, "COMUNE"), {}, nullptr, nullptr, 260);
    allUscita(m.riga(QStringLiteral(" Provincia:"), edit(&dsDATI, "SIGLA"), {}, nullptr, nullptr, 50));
    m.riga(QStringLiteral(" Regione:"), edit(&dsDATI, "REGIONE"), {}, nullptr, nullptr, 200);
    auto *data = new ui::DbDateEdit;
    data->bind(&dsDATI, QStringLiteral("DATAAPPLICAZIONE"));
    allUscita(m.riga(QStringLiteral(" Data di applicazione:"), data, {}, nullptr, nullptr, 110));
    auto *oggetto = new ui::DbMemo;
    oggetto->bind(&dsDATI, QStringLiteral("OGGETTOOPERA"));
    oggetto->setFixedHeight(70);
    m.riga(QStringLiteral(" Oggetto dell'opera:"), oggetto, {}, nullptr, nullptr, 0);
    auto *ubicazione = new ui::DbMemo;
    ubicazione->bind(&dsDATI, QStringLiteral("UBICAZIONE"));
    ubicazione->setFixedHeight(50);
    m.riga(QStringLiteral(" Ubicazione:"), ubicazione, {}, nullptr, nullptr, 0);
    m.sotto(CreaOpzioniDatiGenerali());
    m.fine();
    return p;
}

QWidget *TPraticaForm::CreaPaginaEdificio()
{
    QWidget *p = pagina("TabSheetEDIFICIO");
    Modulo m(p, QStringLiteral(" Dati dell'edificio"));
    m.riga(QStringLiteral(" Descrizione:"), edit(&dsEDIFICIO, "DESCRIZIONEBREVE"), {}, nullptr, nullptr, 300);
    m.riga(QStringLiteral(" Superficie utile netta:"), calcolato(&dsEDIFICIO, "SUPERFICIENETTA"), QStringLiteral("m²"));
    m.riga(QStringLiteral(" Superficie lorda:"), calcolato(&dsEDIFICIO, "SUPERFICIELORDA"), QStringLiteral("m²"));
    m.riga(QStringLiteral(" Volume netto:"), calcolato(&dsEDIFICIO, "VOLUMENETTO"), QStringLiteral("m³"));
    m.titolo(QStringLiteral(" Zone dell'edificio"), p);
    // The grid takes the stretch of the page, which is why fine is not called here: it would
    // compete for the same free height.
    m.sotto(griglia(&dsELENCOZONE, {colonna("DESCRIZIONEBREVE", "Zona", 220), colonna("CATEGORIAZONA", "Categoria", 80),
                                    colonna("SUPERFICIENETTA", "Superficie [m²]", 110),
                                    colonna("VOLUMENETTO", "Volume [m³]", 110)}),
            1);
    return p;
}

QWidget *TPraticaForm::CreaPaginaZona()
{
    QWidget *p = pagina("TabSheetZONA");
    QWidget *contenuto = contenutoScorrevole(p);  // its tabs make it taller than a small window
    Modulo m(contenuto, QString());
    // Fetched by type right after the form is created, while its title is the only one; further
    // down the page gets a second heading for the plants. The title starts empty because it is set
    // later through this pointer.
    TitoloZONA = contenuto->findChild<TTitoloPanelVel *>();
    m.riga(QStringLiteral(" Descrizione:"), edit(&dsEDIFICIO, "DESCRIZIONEBREVE"), {}, nullptr, nullptr, 300);
    auto *categoria = m.riga(QStringLiteral(" Categoria (D.P.R. 412/93):"), combo(&dsEDIFICIO, "CATEGORIAZONA"));
    categoria->setTextItems(kCategorie);
    m.riga(QStringLiteral(" Temperatura interna:"), edit(&dsEDIFICIO, "TEMPERATURAINTERNA"), QStringLiteral("°C"));
    m.riga(QStringLiteral(" Altezza media:"), edit(&dsEDIFICIO, "ALTEZZAMEDIA"), QStringLiteral("m"));
    // The sums of the zone's rooms.
    m.riga(QStringLiteral(" Superficie utile netta:"), calcolato(&dsEDIFICIO, "SUPERFICIENETTA"), QStringLiteral("m²"));
    m.riga(QStringLiteral(" Superficie lorda:"), calcolato(&dsEDIFICIO, "SUPERFICIELORDA"), QStringLiteral("m²"));
    m.riga(QStringLiteral(" Volume netto:"), calcolato(&dsEDIFICIO, "VOLUMENETTO"), QStringLiteral("m³"));
    // Calculated from the rooms when DATI asks for the automatic S/V.
    cxDBTextEditVOLUMELORDOZONA = m.riga(QStringLiteral(" Volume lordo:"), edit(&dsEDIFICIO, "VOLUMELORDO"), QStringLiteral("m³"));
    // Like the gross volume, this is a normal editor kept in a member, since whether it is typed
    // or calculated depends on the project data and not on the page.
    cxDBTextEditSUPERFICIEINVOLUCROZONA =
        m.riga(QStringLiteral(" Superficie disperdente:"), edit(&dsEDIFICIO, "SUPERFICIEINVOLUCRO"), QStringLiteral("m²"));
    m.titolo(QStringLiteral(" Impianti che servono la zona"), contenuto);
    // the plant's name as it is now: the row keeps the one the plant had when it joined the zone
    ui::Column impianto = colonna("LOOKDESCRIZIONE", "Impianto", 220);
    // The text shown is looked up and is not the content of the field, so typing over it would
    // have no sense.
    impianto.editable = false;
    // Runs for each row the grid draws. The key is read by row number and the name through a
    // lookup, so neither table is asked to move its current row, which would start the scroll
    // handlers while painting.
    impianto.text = [this](const QVariant &v, int riga) {
        db::Table &righe = pratica.DBISAMTableIMPIANTIPERZONA;
        const QVariant chiave = righe.valueAt(riga, righe.fieldIndex(QStringLiteral("IDIMPIANTO")));
        const std::optional<QVariant> nome =
            pratica.DBISAMTableEDIFICIO.lookup(QStringLiteral("IDUNICO"), chiave, QStringLiteral("DESCRIZIONEBREVE"));
        // A plant stored in the row as "Impianto A" and since renamed "Impianto B" shows as
        // "Impianto B". If the plant is no longer found, or its description is null, the stored
        // "Impianto A" is shown instead.
        return nome && !nome->isNull() ? nome->toString() : v.toString();
    };
    m.sotto(griglia(&dsIMPIANTIPERZONA, {impianto, colonna("RSC", "Riscaldamento", 95, true),
                                         colonna("ACS", "A.C.S.", 60, true), colonna("RFC", "Raffrescamento", 100, true),
                                         colonna("VEN", "Ventilazione", 90, true)}),
            1);
    // The tabs have twice the stretch of the grid above, so they take the larger part of any
    // height left over.
    m.sotto(CreaSchedeZona(), 2);
    return p;
}

QWidget *TPraticaForm::CreaPaginaZonaNonServita()
{
    QWidget *p = pagina("TabSheetZONANONSERVITA");
    Modulo m(p, QStringLiteral(" Dati della zona non servita dall'impianto"));
    m.riga(QStringLiteral(" Descrizione:"), edit(&dsEDIFICIO, "DESCRIZIONEBREVE"), {}, nullptr, nullptr, 300);
    m.riga(QStringLiteral(" Categoria (D.P.R. 412/93):"), combo(&dsEDIFICIO, "CATEGORIAZONA"))->setTextItems(kCategorie);
    m.riga(QStringLiteral(" Temperatura interna:"), edit(&dsEDIFICIO, "TEMPERATURAINTERNA"), QStringLiteral("°C"));
    // Area and volume are typed here, while the page of a served zone shows them as the sums of
    // its rooms.
    m.riga(QStringLiteral(" Superficie utile netta:"), edit(&dsEDIFICIO, "SUPERFICIENETTA"), QStringLiteral("m²"));
    m.riga(QStringLiteral(" Volume netto:"), edit(&dsEDIFICIO, "VOLUMENETTO"), QStringLiteral("m³"));
    m.sotto(CreaPannelloZonaNonRiscaldata());
    m.fine();
    return p;
}

QWidget *TPraticaForm::CreaPaginaVano()
{
    QWidget *p = pagina("TabSheetVANO");
    Modulo m(p, QStringLiteral(" Dati del vano"));
    m.riga(QStringLiteral(" Descrizione:"), edit(&dsEDIFICIO, "DESCRIZIONEBREVE"), {}, nullptr, nullptr, 300);
    m.riga(QStringLiteral(" Superficie utile netta:"), edit(&dsEDIFICIO, "SUPERFICIENETTA"), QStringLiteral("m²"));
    m.riga(QStringLiteral(" Altezza media:"), edit(&dsEDIFICIO, "ALTEZZAMEDIA"), QStringLiteral("m"));
    // The volume is shown as a calculated value, unlike the floor area and the mean height, which
    // are typed.
    m.riga(QStringLiteral(" Volume netto:"), calcolato(&dsEDIFICIO, "VOLUMENETTO"), QStringLiteral("m³"));
    m.riga(QStringLiteral(" Superficie verso terreno:"), edit(&dsEDIFICIO, "SUPERFICIEVERSOTERRENO"), QStringLiteral("m²"));
    m.riga(QStringLiteral(" Dispersione verso terreno:"), CreaCampoTerreno(), QStringLiteral("W"));
    m.titolo(QStringLiteral(" Elementi disperdenti del vano"), p);
    // Created without columns: AggiungiColonneElementi supplies them, with the project at hand.
    cxGridELEMENTI = griglia(&dsELEMENTI, {});
    AggiungiColonneElementi(*cxGridELEMENTI, pratica);
    cxGridELEMENTI->setObjectName(QStringLiteral("cxGridELEMENTI"));
    TastoPremutoEditor(cxGridELEMENTI);
    CreaMenuElementi();
    m.sotto(cxGridELEMENTI, 1);
    // Added without stretch below the grid: the detail stack has a fixed height, so a taller
    // window gives more rows to the list.
    m.sotto(CreaPaginaElementi());
    return p;
}

// Builds one detail page for each kind of element, in the order blank 0, wall 1, window 2, thermal
// bridge 3, floor 4. The pages are all bound to the same current row of dsELEMENTI, so a field may
// appear on several of them with another meaning: DIMENSIONE is a length for a wall, a width for a
// window and an area for a floor.
QWidget *TPraticaForm::CreaPaginaElementi()
{
    PageControlELEMENTI = new QStackedWidget;
    PageControlELEMENTI->setObjectName(QStringLiteral("PageControlELEMENTI"));
    // Whether the element borders another zone affects the rest of its page, so the scroll handler
    // is run again at each change. The toggled signal also reports changes made by code, not just
    // clicks, so the handler must bear being called while a row is being shown.
    const auto cambiaConfine = [this](ui::DbCheckBox *c) {
        connect(c, &QCheckBox::toggled, this, [this] { DBISAMTableELEMENTIAfterScroll(); });
        return c;
    };
    // A function and not a single combo, because a widget can sit on one page only and each page
    // needs its own. CONFINE stores the IDUNICO of the neighbouring zone, while the list shows its
    // description, so renaming a zone does not break the link.
    const auto confine = [this] {
        ui::DbComboBox *c = combo(&dsELEMENTI, "CONFINE");
        c->setLookup(&dsELENCOZONE, QStringLiteral("IDUNICO"), QStringLiteral("DESCRIZIONEBREVE"));
        return c;
    };
    // The exposures as the elements store them (the coefficients table keeps them in capitals).
    const auto orientamento = [this] {
        ui::DbComboBox *c = combo(&dsELEMENTI, "ORIENTAMENTO");
        c->setTextItems(kOrientamenti);
        return c;
    };
    // The caller passes the address of a member, which receives the new label. The label starts
    // empty, and the value is written later through that member.
    const auto trasmittanza = [](Modulo &m, const char *didascalia, QLabel **valore) {
        *valore = m.riga(QString::fromUtf8(didascalia), new QLabel, {}, nullptr, nullptr, 0);
        (*valore)->setToolTip(QStringLiteral("Trasmittanza della struttura o del componente usato dall'elemento"));
    };
    // The shading angles of the element, typed or from the calculators of the angles.
    const auto ombreggiatura = [this](Modulo &m, const char *nome) {
        auto *b = m.riga(QString(), new QPushButton(QStringLiteral("Calcola fattore di ombreggiatura")), {}, nullptr, nullptr, 220);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this] {
            // The value still being typed goes into the row before the calculation starts;
            // otherwise the calculators would begin from the previous angles.
            ui::commitFocusedControl();
            SpeedButtonOmbreggiaturaClick();
        });
    };
    // Keeps index 0 free for the case without an element, so that no editor is shown when there is
    // no row to edit.
    PageControlELEMENTI->addWidget(new QWidget);  // nothing chosen

    QWidget *parete = pagina("TabSheetPARETI");
    Modulo mp(parete, QStringLiteral(" Parete"));
    // The caption and unit labels are kept as well as the editor, so that the wording of this row
    // can be changed along with its use. On the window page only the editors are kept.
    EditDimensioneParete = mp.riga(QStringLiteral(" Lunghezza:"), edit(&dsELEMENTI, "DIMENSIONE"), QStringLiteral("m"),
                                   &LabelDimensioneParete, &LabelUnitaParete);
    EditAltezzaParete = mp.riga(QStringLiteral(" Altezza:"), edit(&dsELEMENTI, "ALTEZZA"), QStringLiteral("m"),
                                &LabelAltezzaParete, &LabelUnitaAltezzaParete);
    ComboOrientamentoParete = mp.riga(QStringLiteral(" Orientamento:"), orientamento(), {}, &LabelOrientamentoParete);
    trasmittanza(mp, " Trasmittanza U:", &LabelTrasmittanzaParete);
    mp.riga(QString(), cambiaConfine(spunta(&dsELEMENTI, "PARETEINTERNA", QStringLiteral("Struttura confinante con altra zona"))),
            {}, nullptr, nullptr, 0);
    ComboConfineParete = mp.riga(QStringLiteral(" Zona confinante:"), confine(), {}, &LabelConfineParete, nullptr, 220);
    BtnComposta = mp.riga(QString(), new QPushButton(QStringLiteral("Modifica parete composta")));
    // The editor of the composite's kind: its main element, a floor or a wall, decides.
    const auto modificaComposto = [this] {
        // Decided at the moment of the click from the current element, so one function serves the
        // buttons of all three pages. A main element of kind 4 calls Trafficator with 62, any
        // other kind with 27.
        Trafficator(TipoElementoComposto(pratica.DBISAMTableELEMENTI) == 4 ? 62 : 27);
    };
    connect(BtnComposta, &QPushButton::clicked, this, modificaComposto);
    ombreggiatura(mp, "SpeedButton4");
    mp.fine();
    PageControlELEMENTI->addWidget(parete);

    QWidget *finestra = pagina("TabSheetFINESTRE");
    Modulo mf(finestra, QStringLiteral(" Componente finestrato"));
    EditLarghezzaFinestra = mf.riga(QStringLiteral(" Larghezza:"), edit(&dsELEMENTI, "DIMENSIONE"), QStringLiteral("m"));
    EditAltezzaFinestra = mf.riga(QStringLiteral(" Altezza:"), edit(&dsELEMENTI, "ALTEZZA"), QStringLiteral("m"));
    ComboOrientamentoFinestra = mf.riga(QStringLiteral(" Orientamento:"), orientamento());
    EditTiltFinestra = mf.riga(QStringLiteral(" Inclinazione:"), edit(&dsELEMENTI, "TILT"), QStringLiteral("°"));
    trasmittanza(mf, " Trasmittanza Uw:", &LabelTrasmittanzaFinestra);
    mf.riga(QString(), cambiaConfine(spunta(&dsELEMENTI, "PARETEINTERNA", QStringLiteral("Struttura confinante con altra zona"))),
            {}, nullptr, nullptr, 0);
    ComboConfineFinestra = mf.riga(QStringLiteral(" Zona confinante:"), confine(), {}, nullptr, nullptr, 220);
    BtnCompostaFinestra = mf.riga(QString(), new QPushButton(QStringLiteral("Modifica parete composta")), {}, nullptr, nullptr, 180);
    connect(BtnCompostaFinestra, &QPushButton::clicked, this, modificaComposto);
    ombreggiatura(mf, "SpeedButton2");
    mf.fine();
    PageControlELEMENTI->addWidget(finestra);

    QWidget *ponte = pagina("TabSheetPONTITERMICI");
    Modulo mt(ponte, QStringLiteral(" Ponte termico"));
    // A thermal bridge has its length in a field of its own, LUNGHEZZAPONTE, and not in DIMENSIONE
    // as walls do.
    mt.riga(QStringLiteral(" Lunghezza:"), edit(&dsELEMENTI, "LUNGHEZZAPONTE"), QStringLiteral("m"));
    // Calculated from the bridge's archive row or its formula.
    ImpostaSolaLettura(mt.riga(QStringLiteral(" Trasmittanza lineica ψ:"), edit(&dsELEMENTI, "TRASMITTANZALINEICA"),
                               QStringLiteral("W/mK")),
                       true);
    mt.riga(QString(), cambiaConfine(spunta(&dsELEMENTI, "PARETEINTERNA", QStringLiteral("Ponte termico verso altra zona"))),
            {}, nullptr, nullptr, 0);
    ComboConfinePonte = mt.riga(QStringLiteral(" Zona confinante:"), confine(), {}, nullptr, nullptr, 220);
    mt.sotto(CreaFormulaPonteTermico());
    mt.fine();
    PageControlELEMENTI->addWidget(ponte);

    QWidget *solaio = pagina("TabSheetSOLAI");
    Modulo ms(solaio, QStringLiteral(" Solaio"));
    // A floor is entered directly as an area, so this page has no height. A wall of 5 m by 3 m is
    // entered as 5 and 3, a floor of the same size as 15.
    EditDimensioneSolaio = ms.riga(QStringLiteral(" Superficie:"), edit(&dsELEMENTI, "DIMENSIONE"), QStringLiteral("m²"));
    ui::DbComboBox *tipo = ms.riga(QStringLiteral(" Tipo di solaio:"), combo(&dsELEMENTI, "TIPOSOLAIO"), {}, nullptr, nullptr, 220);
    // The digit is what TIPOSOLAIO stores and the text is what the user reads. QLatin1String suits
    // these texts because they are plain ASCII; one with an accented letter would need
    // QString::fromUtf8 in a UTF-8 source.
    for (const auto &[valore, testo] : {std::pair{"1", "Solaio inferiore"}, std::pair{"2", "Solaio superiore"},
                                        std::pair{"3", "Solaio esterno orizzontale"}, std::pair{"4", "Solaio esterno inclinato"},
                                        std::pair{"5", "Solaio interno alla zona"}})
        tipo->addItem(QLatin1String(valore), QLatin1String(testo));
    // Connected after the items are added, because the first item put into an empty combo can
    // change its index and would start the handler while this page is still being built.
    connect(tipo, &QComboBox::currentIndexChanged, this, [this] { DBISAMTableELEMENTIAfterScroll(); });
    EditTiltSolaio = ms.riga(QStringLiteral(" Inclinazione:"), edit(&dsELEMENTI, "TILT"), QStringLiteral("°"));
    trasmittanza(ms, " Trasmittanza U:", &LabelTrasmittanzaSolaio);
    ms.riga(QString(), cambiaConfine(spunta(&dsELEMENTI, "PARETEINTERNA", QStringLiteral("Struttura confinante con altra zona"))),
            {}, nullptr, nullptr, 0);
    ComboConfineSolaio = ms.riga(QStringLiteral(" Zona confinante:"), confine(), {}, nullptr, nullptr, 220);
    BtnCompostaSolaio = ms.riga(QString(), new QPushButton(QStringLiteral("Modifica solaio composto")), {}, nullptr, nullptr, 180);
    connect(BtnCompostaSolaio, &QPushButton::clicked, this, modificaComposto);
    ombreggiatura(ms, "SpeedButton5");
    ms.fine();
    PageControlELEMENTI->addWidget(solaio);
    // A stacked widget's size hint covers its largest page, so this has to follow the last
    // addWidget. The fixed height keeps the list of elements above from jumping when the kind of
    // element changes.
    PageControlELEMENTI->setFixedHeight(PageControlELEMENTI->sizeHint().height());
    return PageControlELEMENTI;
}

QWidget *TPraticaForm::CreaPaginaImpianto()
{
    QWidget *p = pagina("TabSheetIMPIANTO");
    // Laid out by hand, so that the title stays above the tabs and the tabs take all the height
    // that is left.
    auto *layout = new QVBoxLayout(p);
    layout->setContentsMargins(0, 0, 0, 0);
    TitoloIMPIANTO = new TTitoloPanelVel(QStringLiteral(" Dettaglio impianto"), p);
    layout->addWidget(TitoloIMPIANTO);
    PageControlIMPIANTO = new QTabWidget(p);
    PageControlIMPIANTO->setObjectName(QStringLiteral("PageControlIMPIANTO"));
    layout->addWidget(PageControlIMPIANTO, 1);

    QWidget *dati = pagina("TabSheetDATIIMPIANTO");
    Modulo m(dati, QStringLiteral(" Dati dell'impianto"));
    m.riga(QStringLiteral(" Descrizione:"), edit(&dsEDIFICIO, "DESCRIZIONEBREVE"), {}, nullptr, nullptr, 300);
    // Only the empty label is made here; as a member it can be given the plant's distribution data
    // each time the row changes.
    LabelDistribuzione = new QLabel;
    m.riga(QStringLiteral(" Distribuzione:"), LabelDistribuzione, {}, nullptr, nullptr, 0);
    BtnDistribuzione = m.riga(QString(), new QPushButton(QStringLiteral("Calcola rendimento di distribuzione")), {}, nullptr,
                              nullptr, 260);
    BtnDistribuzione->setObjectName(QStringLiteral("SpeedButtonCalcolaETADIMPIANTO"));
    connect(BtnDistribuzione, &QPushButton::clicked, this, [this] {
        ui::commitFocusedControl();
        // The handler is told by name which button asked. The same text is the object name set
        // above, so the two must stay equal.
        SpeedButtonCalcolaETADClick(QStringLiteral("SpeedButtonCalcolaETADIMPIANTO"));
    });
    m.fine();
    PageControlIMPIANTO->addTab(dati, QStringLiteral("Impianto"));

    QWidget *elenco = pagina("TabSheetELENCO_GENERATORI");
    Modulo e(elenco, QStringLiteral(" Generatori dell'impianto"));
    // The list reads from dsGENERATORE, while the first tab is bound to the plant's row in
    // dsEDIFICIO.
    e.sotto(griglia(&dsGENERATORE, {colonna("DESCRIZIONE", "Descrizione", 220), colonna("TIPOGENERATORE", "Tipologia", 230),
                                    colonna("COMBUSTIBILE", "Combustibile", 100),
                                    colonna("POTENZANOMINALE", "Potenza nominale [kW]", 140)}),
            1);
    PageControlIMPIANTO->addTab(elenco, QStringLiteral("Elenco generatori"));
    // Adds its tabs to PageControlIMPIANTO, so the tab widget must exist by now. The two tabs
    // above keep the first places because they were added earlier.
    CreaSchedeImpianto();
    // Left until all tabs are in place, so that filling the tab widget does not emit
    // statoCambiato.
    connect(PageControlIMPIANTO, &QTabWidget::currentChanged, this, [this] { emit statoCambiato(); });
    return p;
}

void TPraticaForm::CreaAlbero()
{
    cxDBTreeListSTRUCT->setSource(&dsEDIFICIO);
    // The rows come as a flat table, and the tree is built by matching the PADRE of a row with the
    // IDUNICO of another: a row with PADRE 7 hangs under the one with IDUNICO 7.
    cxDBTreeListSTRUCT->setKeyFields(QStringLiteral("IDUNICO"), QStringLiteral("PADRE"), 0);
    ui::Column descrizione;
    descrizione.field = QStringLiteral("DESCRIZIONEBREVE");
    descrizione.caption = QStringLiteral("Struttura dell'edificio");
    descrizione.editable = false;
    cxDBTreeListSTRUCT->addColumn(descrizione);
    cxDBTreeListSTRUCT->setHeaderHidden(true);
    // ICONA holds a number, which ImmagineVoce turns into the picture. A null value converts to 0.
    cxDBTreeListSTRUCT->setImageField(QStringLiteral("ICONA"), [](const QVariant &v) { return ImmagineVoce(v.toInt()); });
    RotellaAlbero(cxDBTreeListSTRUCT);
    // Lets eventFilter of this form see when the tree takes the focus. Without it
    // cxDBTreeListSTRUCTEnter would not be called on entry.
    cxDBTreeListSTRUCT->installEventFilter(this);
}

bool TPraticaForm::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Entering the tree, by mouse or by keyboard, brings the page into line with the current row
    // even if the row itself has not changed.
    if (oggetto == cxDBTreeListSTRUCT && evento->type() == QEvent::FocusIn)
        cxDBTreeListSTRUCTEnter();
    if (oggetto == cxDBButtonEditCALCOLADISPERSIONETERRENO && evento->type() == QEvent::FocusIn) {
        // The page takes the focus at once, so the caret never stays in the field. With ClickFocus
        // the page can hold the focus but is not a stop for the Tab key.
        TabSheetVANO->setFocusPolicy(Qt::ClickFocus);
        TabSheetVANO->setFocus();  // the field is filled only through its button
    }
    // The base class does not consume the event, so the tree and the field still receive their own
    // focus event after the work above.
    return QWidget::eventFilter(oggetto, evento);
}

void TPraticaForm::cxDBTreeListSTRUCTEnter()
{
    // The search goes through all levels below the form and is repeated at each entry, so grids
    // created since the last time get the text too.
    for (ui::DbGrid *g : findChildren<ui::DbGrid *>())
        g->setEmptyText(kVuota);
    // Runs the same handler as a move to another row, so that entering the tree and scrolling it
    // leave the window in the same state.
    DBISAMTableEDIFICIOAfterScroll();
}
