/*
 * Builds the dialog that lists the climatic zones and edits the selected one. The constructor
 * binds the list and the detail fields to a single data source over DBISAMTableZONECLIMATICHE, so
 * moving in the list changes what the fields show. FormShow then reads lFiscale and lSolaLettura,
 * prepares the tree rules and the menu, opens the table and hooks its events. From there
 * DBISAMTableZONECLIMATICHEAfterScroll fits the visible panels to the current row. Both flags must
 * be set before the dialog is shown, as ApriTabellaZoneClimatiche does before exec().
 */
#include "archives/envelope/ui/tabella_zone_climatiche_form.h"

#include "archives/envelope/common/posizione_archivio.h"
#include "archives/envelope/ui/griglie_archivio.h"
#include "archives/envelope/limits/zone_climatiche_archivio.h"
#include "common/field_display.h"
#include "common/ui/form_handlers.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_tree_list.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The order matters: the constructor turns the position into a grid cell and a caption. The two
// fields for S/V 0.2 come first, then the two for 0.9, and in each pair the DA end precedes the A
// end.
const char *const kLimiti[] = {"EDIFICIOSUPVOL02DA", "EDIFICIOSUPVOL02A", "EDIFICIOSUPVOL09DA", "EDIFICIOSUPVOL09A"};

// Makes a right-aligned number field bound to one column of the table. The object name is the
// fixed prefix plus the column name, and cxDBTextEdit() finds the field by that name, so the two
// must change together. The parent widget owns the result.
ui::DbLineEdit *Numero(QWidget *genitore, ui::DataSource *sorgente, const QString &campo, const QString &caption)
{
    auto *e = new ui::DbLineEdit(genitore);
    e->setObjectName(QStringLiteral("cxDBTextEdit") + campo);
    e->bind(sorgente, campo);
    e->setFixedWidth(110);
    e->setAlignment(Qt::AlignRight);
    // The same rule goes on the degree-day bounds and on the four limits: the value may not be
    // negative. The caption is the field's name in words, as the column name is not shown to the
    // user.
    ui::NumberRule regola;
    regola.caption = caption;
    regola.nonNegative = true;
    e->setNumberRule(regola);
    return e;
}

} // namespace

TTabellaZoneClimaticheForm::TTabellaZoneClimaticheForm(QWidget *parent) : TArchivioForm(parent)
{
    setObjectName(QStringLiteral("TabellaZoneClimaticheForm"));
    resize(1000, 540);
    // Created before the widgets, because the list and every bind() below take this pointer. The
    // dialog is its parent and deletes it.
    wwDataSourceZONECLIMATICHE = new ui::DataSource(&DBISAMTableZONECLIMATICHE, this);
    SegnaRisultato(DBISAMTableZONECLIMATICHE);
    auto *layout = new QVBoxLayout(this);
    auto *divisore = new QSplitter(Qt::Horizontal, this);
    // Without this, dragging the divider could shrink either side to nothing and hide the list or
    // the detail.
    divisore->setChildrenCollapsible(false);

    auto *elenco = new QGroupBox(QStringLiteral(" Elenco zone climatiche"), divisore);
    elenco->setMinimumWidth(360);
    auto *sinistra = new QVBoxLayout(elenco);
    cxDBTreeListSTRUCT = CreaAlbero(elenco, wwDataSourceZONECLIMATICHE);
    cxDBTreeListSTRUCT->setObjectName(QStringLiteral("cxDBTreeListSTRUCT"));
    sinistra->addWidget(cxDBTreeListSTRUCT, 1);
    ButtonOPERAZIONI = new QPushButton(QStringLiteral("OPERAZIONI"), elenco);
    ButtonOPERAZIONI->setObjectName(QStringLiteral("ButtonOPERAZIONI"));
    // Push buttons in a QDialog are auto-default unless told otherwise, so pressing Enter in a
    // field could open the operations menu.
    ButtonOPERAZIONI->setAutoDefault(false);
    sinistra->addWidget(ButtonOPERAZIONI);

    auto *dettaglio = new QGroupBox(QStringLiteral(" Dettaglio zona selezionata"), divisore);
    auto *destra = new QVBoxLayout(dettaglio);
    auto *testi = new QGridLayout;
    cxDBTextEditCODICE = new ui::DbLineEdit(dettaglio);
    cxDBTextEditCODICE->setObjectName(QStringLiteral("cxDBTextEditCODICE"));
    cxDBTextEditCODICE->bind(wwDataSourceZONECLIMATICHE, QStringLiteral("CODICE"));
    cxDBTextEditCODICE->setMaximumWidth(160);
    cxDBMemoDESCRIZIONEBREVE = new ui::DbMemo(dettaglio);
    cxDBMemoDESCRIZIONEBREVE->setObjectName(QStringLiteral("cxDBMemoDESCRIZIONEBREVE"));
    cxDBMemoDESCRIZIONEBREVE->bind(wwDataSourceZONECLIMATICHE, QStringLiteral("DESCRIZIONEBREVE"));
    cxDBMemoDESCRIZIONEBREVE->setFixedHeight(44);
    cxDBMemoDESCRIZIONEESTESA = new ui::DbMemo(dettaglio);
    cxDBMemoDESCRIZIONEESTESA->setObjectName(QStringLiteral("cxDBMemoDESCRIZIONEESTESA"));
    cxDBMemoDESCRIZIONEESTESA->bind(wwDataSourceZONECLIMATICHE, QStringLiteral("DESCRIZIONEESTESA"));
    cxDBMemoDESCRIZIONEESTESA->setFixedHeight(58);
    testi->addWidget(new QLabel(QStringLiteral(" Codice:"), dettaglio), 0, 0);
    testi->addWidget(cxDBTextEditCODICE, 0, 1, Qt::AlignLeft);
    testi->addWidget(new QLabel(QStringLiteral(" Descrizione:"), dettaglio), 1, 0, Qt::AlignTop);
    testi->addWidget(cxDBMemoDESCRIZIONEBREVE, 1, 1);
    testi->addWidget(cxDBMemoDESCRIZIONEESTESA, 2, 1);
    testi->setColumnStretch(1, 1);
    destra->addLayout(testi);

    // Which rows the limit lookup takes: without them a row could never be found.
    PanelBANDA = new QGroupBox(QStringLiteral(" Applicazione del valore limite"), dettaglio);
    PanelBANDA->setObjectName(QStringLiteral("PanelBANDA"));
    auto *banda = new QGridLayout(PanelBANDA);
    banda->addWidget(new QLabel(QStringLiteral(" Gradi giorno oltre:"), PanelBANDA), 0, 0);
    banda->addWidget(Numero(PanelBANDA, wwDataSourceZONECLIMATICHE, QStringLiteral("MINGRADIGIORNO"),
                            QStringLiteral("Gradi giorno oltre")), 0, 1);
    banda->addWidget(new QLabel(QStringLiteral(" fino a:"), PanelBANDA), 0, 2);
    banda->addWidget(Numero(PanelBANDA, wwDataSourceZONECLIMATICHE, QStringLiteral("MAXGRADIGIORNO"),
                            QStringLiteral("Gradi giorno fino a")), 0, 3);
    cxDBComboBoxCATEDIFICIO = new ui::DbComboBox(PanelBANDA);
    cxDBComboBoxCATEDIFICIO->setObjectName(QStringLiteral("cxDBComboBoxCATEDIFICIO"));
    // The list offers E1 to E8, but the box stays editable, so the category can also be typed.
    cxDBComboBoxCATEDIFICIO->setEditable(true);
    cxDBComboBoxCATEDIFICIO->setTextItems({QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3"),
                                           QStringLiteral("E4"), QStringLiteral("E5"), QStringLiteral("E6"),
                                           QStringLiteral("E7"), QStringLiteral("E8")});
    cxDBComboBoxCATEDIFICIO->bind(wwDataSourceZONECLIMATICHE, QStringLiteral("CATEDIFICIO"));
    cxDBComboBoxDALLADATA = new ui::DbComboBox(PanelBANDA);
    cxDBComboBoxDALLADATA->setObjectName(QStringLiteral("cxDBComboBoxDALLADATA"));
    // Each entry pairs a real date with its text: for 2008 the value is QDate(2008, 1, 1) and the
    // label "01/01/2008". The value is what belongs in DALLADATA, the label is only for reading.
    for (int anno : {2006, 2008, 2010})
        cxDBComboBoxDALLADATA->addItem(QDate(anno, 1, 1), QStringLiteral("01/01/%1").arg(anno));
    cxDBComboBoxDALLADATA->bind(wwDataSourceZONECLIMATICHE, QStringLiteral("DALLADATA"));
    banda->addWidget(new QLabel(QStringLiteral(" Categoria edificio:"), PanelBANDA), 1, 0);
    banda->addWidget(cxDBComboBoxCATEDIFICIO, 1, 1);
    banda->addWidget(new QLabel(QStringLiteral(" Dalla data:"), PanelBANDA), 1, 2);
    banda->addWidget(cxDBComboBoxDALLADATA, 1, 3);
    // Column 4 holds no widget. It takes the spare width, so the fields stay together at the left
    // when the dialog is widened.
    banda->setColumnStretch(4, 1);
    destra->addWidget(PanelBANDA);

    PanelPROPRIETA = new QGroupBox(QStringLiteral(" EPi in kWh/m² anno"), dettaglio);
    PanelPROPRIETA->setObjectName(QStringLiteral("PanelPROPRIETA"));
    auto *griglia = new QGridLayout(PanelPROPRIETA);
    griglia->addWidget(new QLabel(QStringLiteral(" Da"), PanelPROPRIETA), 0, 1, Qt::AlignCenter);
    griglia->addWidget(new QLabel(QStringLiteral(" A"), PanelPROPRIETA), 0, 2, Qt::AlignCenter);
    griglia->addWidget(new QLabel(QStringLiteral(" Rapporto Superficie Esterna / Volume Lordo < 0.2 : "), PanelPROPRIETA), 1, 0);
    griglia->addWidget(new QLabel(QStringLiteral(" Rapporto Superficie Esterna / Volume Lordo > 0.9 : "), PanelPROPRIETA), 2, 0);
    // Integer division picks the row and the remainder the column, after the headings in row 0 and
    // the labels in column 0. For i = 2, EDIFICIOSUPVOL09DA lands in row 1 + 2 / 2 = 2 and column
    // 1 + 2 % 2 = 1, that is on the 0.9 line under "Da".
    for (int i = 0; i < 4; ++i) {
        const QString campo = QLatin1String(kLimiti[i]);
        auto *e = Numero(PanelPROPRIETA, wwDataSourceZONECLIMATICHE, campo,
                         i < 2 ? QStringLiteral("EPi con S/V 0,2") : QStringLiteral("EPi con S/V 0,9"));
        limiti_ << e;
        griglia->addWidget(e, 1 + i / 2, 1 + i % 2);
    }
    griglia->setColumnStretch(3, 1);
    destra->addWidget(PanelPROPRIETA);
    destra->addStretch();

    // Both boxes already have the splitter as parent. Adding them again in this order fixes the
    // list as pane 0 and the detail as pane 1, which the stretch factor and the sizes below rely
    // on.
    divisore->addWidget(elenco);
    divisore->addWidget(dettaglio);
    divisore->setStretchFactor(1, 1);
    // The sizes add up to 1000, the width given to the dialog above. When it is widened, the
    // stretch factor gives the extra space to the detail.
    divisore->setSizes({380, 620});
    layout->addWidget(divisore, 1);

    ButtonCHIUDI = AggiungiPulsanteChiudi(this, layout);
}

// The table is a member and is destroyed before the base class deletes the child widgets. The
// scroll handler, which captures this dialog, and the list's source are therefore dropped here,
// while the table and the widgets all still exist.
TTabellaZoneClimaticheForm::~TTabellaZoneClimaticheForm()
{
    db::restoreOnExit([&] {
        DBISAMTableZONECLIMATICHE.afterScroll = {};
        cxDBTreeListSTRUCT->setSource(nullptr);
    });
}

// Searches the children by object name: "MINGRADIGIORNO" gives the field named
// "cxDBTextEditMINGRADIGIORNO", and "CODICE" the code field. A column without such a field gives
// null, so callers must pass one that the constructor created.
ui::DbLineEdit *TTabellaZoneClimaticheForm::cxDBTextEdit(const QString &campo) const
{
    return findChild<ui::DbLineEdit *>(QStringLiteral("cxDBTextEdit") + campo);
}

void TTabellaZoneClimaticheForm::FormShow()
{
    QString caption = QStringLiteral(" Valori limite di prestazione energetica per la climatizzazione invernale");
    if (lFiscale)
        caption += QStringLiteral(" per riqualificazione energetica (55%)");
    setWindowTitle(caption);
    // The read-only flag is copied into the rules before the tree object receives them.
    RegoleAlberoArchivio regole = RegoleZoneClimatiche();
    regole.solaLettura = lSolaLettura;
    // Until this assignment AlberoCorrente() returns null, so the tree object is made before the
    // menu that works on it.
    albero_ = std::make_unique<AlberoArchivio>(DBISAMTableZONECLIMATICHE, regole);
    // The menu is cut down for this table: new rows are added with "Appendi", and there are no
    // entries for new categories, moving or finding.
    VociAlberoArchivio voci;
    voci.nuovaVoce = QStringLiteral("Appendi");
    voci.nuovaCategoria = false;
    voci.sposta = voci.trova = false;
    CreaMenuAlbero(voci, cxDBTreeListSTRUCT, ButtonOPERAZIONI);
    ApplicaSolaLettura();

    db::Table &t = DBISAMTableZONECLIMATICHE;
    ApriTabellaDaArchivio(t, TabellaZoneClimatiche(lFiscale), true, {});
    ImpostaTestoNumeroCampi(t);
    // Attached once the table is open, so the handler does not run on a table that is still being
    // opened.
    t.afterScroll = [this](db::Table &) { DBISAMTableZONECLIMATICHEAfterScroll(); };
    // The title of the limits panel depends on the category, so a change of CATEDIFICIO must
    // refresh it at once, without waiting for the user to move to another row.
    t.setOnChange(QStringLiteral("CATEDIFICIO"), [this](db::Field) { DBISAMTableZONECLIMATICHEAfterScroll(); });
    t.first();
    // Called directly so that the panels are right from the start, even when first() has no row to
    // move to, as in an empty table.
    DBISAMTableZONECLIMATICHEAfterScroll();
}

void TTabellaZoneClimaticheForm::DBISAMTableZONECLIMATICHEAfterScroll()
{
    db::Table &t = DBISAMTableZONECLIMATICHE;
    // The checks run left to right, so TIPO is read only when the table is open and has a row. A
    // row with TIPO 1 shows the panels; TIPO 0, an empty table or a closed one hides them.
    const bool voce = t.active() && !t.isEmpty() && t.field(QStringLiteral("TIPO")).asInteger() > 0;
    PanelPROPRIETA->setVisible(voce);
    PanelBANDA->setVisible(voce);
    cxDBMemoDESCRIZIONEESTESA->setVisible(voce);
    if (voce)
        PanelPROPRIETA->setTitle(TitoloLimitiZona(t.field(QStringLiteral("CATEDIFICIO")).asString()));
}

// Runs the dialog to its end on the stack. The flags are set between construction and exec(),
// because FormShow uses them for the caption, the rules and the choice of table.
void ApriTabellaZoneClimatiche(bool fiscale, QWidget *parent)
{
    TTabellaZoneClimaticheForm f(parent);
    f.lFiscale = fiscale;
    // Editing is allowed only if the archive folder can be written. The folder is asked for with
    // the same arguments, true and an empty path, that FormShow uses to open the table, so the
    // check concerns the place the rows come from.
    f.lSolaLettura = !CartellaScrivibile(CartellaArchivio(true, {}));
    f.exec();
}
