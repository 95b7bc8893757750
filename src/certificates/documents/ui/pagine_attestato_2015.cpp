// The pages of the 2015 certificate window: data-aware controls bound to the certificate data
// record, laid out in labelled grids.

#include "certificates/documents/immagini_attestato.h"
#include "certificates/documents/ui/griglia_campi.h"
#include "certificates/documents/ui/stampa_attestato_2015_form.h"
#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "common/ui/testo_descrizione.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_image.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_spin_edit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

using namespace campi_attestato;

namespace {

// Builds the tabs of the certificate dialog and wires its buttons to the form's handlers.
// CreaPagine is the entry point: it calls one method per tab, and each returns a page widget that
// the tab control takes over. Controls are tied to the record by field name through
// DataSourceQUALIFICAZIONE, which must therefore exist beforehand. The page methods also fill
// member pointers and two lists, LabelSCALACLASSI and ImmaginiSERVIZI, so code using those must
// run after CreaPagine, and a second run would append to the lists again. The class names returned
// here, best first, feed the class combos and the order of the coloured scale.
QStringList TestiClassi() { return {"A4", "A3", "A2", "A1", "B", "C", "D", "E", "F", "G"}; }

} // namespace

// Creates the pages first, then the button bar, and installs the outer layout on the dialog
// itself, which makes the dialog the parent of everything added to it. Widgets are created without
// a parent because the tab control and the layouts adopt them. The order of the addTab calls fixes
// the tab indexes, from 0 for the general data to 4 for the certifier.
void TStampaAttestato2015Form::CreaPagine()
{
    PageControlQUALIFICAZIONE = new QTabWidget;
    PageControlQUALIFICAZIONE->setObjectName(QStringLiteral("PageControlQUALIFICAZIONE"));
    PageControlQUALIFICAZIONE->setDocumentMode(true);  // flat tabs
    PageControlQUALIFICAZIONE->addTab(PaginaDatiGenerali(), QStringLiteral("Dati generali"));
    PageControlQUALIFICAZIONE->addTab(PaginaPrestazioni(), QStringLiteral("Prestazioni energetiche"));
    PageControlQUALIFICAZIONE->addTab(PaginaRaccomandazioni(), QStringLiteral("Raccomandazioni"));
    PageControlQUALIFICAZIONE->addTab(PaginaFabbricatoImpianti(), QStringLiteral("Fabbricato e Impianti"));
    PageControlQUALIFICAZIONE->addTab(PaginaCertificatore(), QStringLiteral("Soggetto certificatore"));

    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"));
    btnStampa = new QPushButton(QStringLiteral("Stampa"));
    ButtonPRELEVADATI = new QPushButton(QStringLiteral("Preleva dati"));
    btnComponi = new QToolButton;
    btnComponi->setText(QStringLiteral("Componi"));
    // With this mode the button has two parts: pressing its face emits clicked, handled further
    // down with the text "Componi", while the arrow opens the menu, whose entries pass their own
    // text. The same handler, btnComponiClick, tells the cases apart by that string, so changing a
    // caption also changes the argument it receives.
    btnComponi->setPopupMode(QToolButton::MenuButtonPopup);
    auto *menu = new QMenu(btnComponi);
    for (const char *voce : {"Microsoft Word", "Editor interno"}) {
        // A copy for each turn of the loop, captured by value: the action fires long after the
        // loop has ended, when a reference to this local would be dangling.
        const QString testo = QLatin1String(voce);
        menu->addAction(testo, this, [this, testo] { btnComponiClick(testo); });
    }
    btnComponi->setMenu(menu);
    btnEsporta = new QPushButton(QStringLiteral("Esporta XML"));
    for (QWidget *w : std::initializer_list<QWidget *>{ButtonCHIUDI, btnStampa, ButtonPRELEVADATI, btnComponi, btnEsporta})
        w->setMinimumWidth(110);
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    ButtonPRELEVADATI->setObjectName(QStringLiteral("ButtonPRELEVADATI"));
    btnComponi->setObjectName(QStringLiteral("btnComponi"));
    btnEsporta->setObjectName(QStringLiteral("btnEsporta"));
    // Closing goes through reject, the same route as the Escape key, so the dialog ends with the
    // rejected result and not the accepted one.
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    connect(ButtonPRELEVADATI, &QPushButton::clicked, this, [this] { ButtonPRELEVADATIClick(); });
    connect(btnComponi, &QToolButton::clicked, this, [this] { btnComponiClick(QStringLiteral("Componi")); });
    connect(btnEsporta, &QPushButton::clicked, this, [this] { btnEsportaClick(); });

    auto *barra = new QHBoxLayout;
    barra->addWidget(ButtonPRELEVADATI);
    barra->addWidget(btnEsporta);
    barra->addStretch();
    barra->addWidget(btnStampa);
    barra->addWidget(btnComponi);
    barra->addWidget(ButtonCHIUDI);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControlQUALIFICAZIONE);
    layout->addLayout(barra);
    resize(1000, 700);
}

// Stacks three blocks in the page's vertical layout: the inner tabs (identification data and
// picture), the six energy services, and the data of the certificate itself. The inner tabs are
// put there by PagineInterne, the other two by the addWidget calls on v, so their order in the
// code is their order on screen.
QWidget *TStampaAttestato2015Form::PaginaDatiGenerali()
{
    QWidget *pagina = Pagina("TabSheetDATIGENERALI");
    PageControlINFOGENERALI = PagineInterne(pagina, "PageControlINFOGENERALI");
    // The cast is unchecked. It relies on PagineInterne having already given the page a
    // QVBoxLayout, so this line has to stay after that call; a page without a layout would yield a
    // null pointer and fail at the first v->addWidget.
    auto *v = static_cast<QVBoxLayout *>(pagina->layout());

    QWidget *identificativi = Pagina("TabSheetDATIIDENTIFICATIVI");
    Griglia g(identificativi, DataSourceQUALIFICAZIONE);
    g.Testo(0, 0, QStringLiteral("Comune:"), "EDIFICIO_COMUNE", true);
    g.Testo(0, 1, QStringLiteral("Provincia:"), "EDIFICIO_PROV", true);
    g.Testo(0, 2, QStringLiteral("Regione:"), "EDIFICIO_REGIONE", true);
    g.Testo(1, 0, QStringLiteral("Indirizzo:"), "UBICAZIONE", false, 2);
    g.Testo(1, 2, QStringLiteral("Civico:"), "CIVICO");
    g.Testo(2, 0, QStringLiteral("CAP:"), "EDIFICIO_CAP");
    g.Testo(2, 1, QStringLiteral("Piano:"), "PIANO");
    g.Testo(2, 2, QStringLiteral("Interno:"), "INTERNO");
    g.Testo(3, 0, QStringLiteral("Zona climatica:"), "ZONACLIMATICA", true);
    g.Testo(3, 1, QStringLiteral("Anno di costruzione:"), "ANNOCOSTRUZIONE");
    g.Spunta(4, 0, QStringLiteral("Attestato riferito a più intervalli di dati catastali"), "PIUDATICATASTALI", 3);

    // Two alternative views of the cadastral data share this place. The order of insertion gives
    // their indexes: 0 is the grid of single fields, 1 the table with many rows. Code that selects
    // a view by index depends on that order.
    PageControlDATICATASTALI = new QStackedWidget;
    PageControlDATICATASTALI->setObjectName(QStringLiteral("PageControlDATICATASTALI"));
    QWidget *singoli = Pagina("TabSheetDATOCATASTALESINGOLO");
    Griglia c(singoli, DataSourceQUALIFICAZIONE);
    c.layout()->setContentsMargins(0, 0, 0, 0);
    c.Testo(0, 0, QStringLiteral("Comune catastale:"), "CODICECATASTALE");
    // Each choice pairs a code with the text the user sees, here 0 with CT and 1 with CF. The code
    // is what identifies the choice, so the texts can be reworded but the codes must keep their
    // meaning for existing records.
    c.Scelta(0, 1, QStringLiteral("Tipo catasto:"), "TIPOCATASTO", {{QStringLiteral("0"), "CT"}, {QStringLiteral("1"), "CF"}});
    c.Testo(0, 2, QStringLiteral("Sezione:"), "SEZIONE");
    c.Testo(1, 0, QStringLiteral("Foglio:"), "FOGLIO");
    c.Testo(1, 1, QStringLiteral("Particella:"), "PARTICELLA");
    c.Testo(2, 0, QStringLiteral("Subalterni da:"), "SUBALTERNO");
    // a sub-unit of 0 is none: it shows blank
    c.Intero(2, 1, QStringLiteral("a:"), "SUBALTERNOA")->setSpecialValueText(QStringLiteral(" "));
    // The first range uses the names without a number, SUBALTERNO and SUBALTERNOA, and sits on row
    // 2; the loop adds the numbered ones below it. For n = 2 the fields are SUBALTERNO2 and
    // SUBALTERNOA2 on row 3, and for n = 4 the row is 5.
    for (int n = 2; n <= 4; ++n) {
        const QByteArray da = "SUBALTERNO" + QByteArray::number(n), a = "SUBALTERNOA" + QByteArray::number(n);
        c.Intero(1 + n, 0, QStringLiteral("Subalterni da:"), da.constData())->setSpecialValueText(QStringLiteral(" "));
        c.Intero(1 + n, 1, QStringLiteral("a:"), a.constData())->setSpecialValueText(QStringLiteral(" "));
    }
    auto *altri = new QWidget;
    auto *righeAltri = new QGridLayout(altri);
    righeAltri->setContentsMargins(0, 0, 0, 0);
    // Twenty further sub-units, five to a row: n = 1 lands at row 0, column 0; n = 7 at row 1,
    // column 1; n = 20 at row 3, column 4. The field name is the prefix plus n, so the count here
    // must match the numbered fields of the record.
    for (int n = 1; n <= 20; ++n) {
        auto *e = new ui::DbSpinEdit;
        // The range comes before bind because a spin box clamps the values it is given to its
        // limits. The lower limit must stay 0 as well: Qt shows the special text only at the
        // minimum, and that text has to be a space, since an empty one switches the feature off
        // and a plain 0 would appear.
        e->setRange(0, 99999);
        e->setSpecialValueText(QStringLiteral(" "));
        e->bind(DataSourceQUALIFICAZIONE, QStringLiteral("ALTROSUBALTERNO") + QString::number(n));
        righeAltri->addWidget(e, (n - 1) / 5, (n - 1) % 5);
    }
    c.layout()->addWidget(new QLabel(QStringLiteral("Altri subalterni:")), 2, 4, Qt::AlignRight | Qt::AlignTop);
    // These are positions in the underlying grid, where a label and its field take a column each,
    // so the block fills columns 4 and 5. It spans rows 2 to 5, beside the four ranges of
    // sub-units built above; another range would need a longer span.
    c.layout()->addWidget(altri, 2, 5, 4, 1);
    PageControlDATICATASTALI->addWidget(singoli);

    // The table starts with no rows and is not bound to the data source, so its content has to be
    // written by code. Cells cannot be edited in place: changes go through the context menu, and
    // single selection of whole rows means that at most one row is the target of a command.
    cxGridDATICATASTALI = new QTableWidget(0, 5);
    cxGridDATICATASTALI->setObjectName(QStringLiteral("cxGridDATICATASTALI"));
    cxGridDATICATASTALI->setHorizontalHeaderLabels(
        {QStringLiteral("Comune catastale"), QStringLiteral("Sezione"), QStringLiteral("Foglio"), QStringLiteral("Particella"),
         QStringLiteral("Subalterni")});
    cxGridDATICATASTALI->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGridDATICATASTALI->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGridDATICATASTALI->horizontalHeader()->setStretchLastSection(true);
    cxGridDATICATASTALI->setColumnWidth(0, 130);
    cxGridDATICATASTALI->verticalHeader()->hide();
    cxGridDATICATASTALI->setSelectionMode(QAbstractItemView::SingleSelection);
    PopupMenuDATICATASTALI = new QMenu(cxGridDATICATASTALI);
    ItemAPPENDI = PopupMenuDATICATASTALI->addAction(QStringLiteral("Appendi ..."), this, [this] { ItemAPPENDIClick(); });
    ItemModifica = PopupMenuDATICATASTALI->addAction(QStringLiteral("Modifica ..."), this, [this] { ItemModificaClick(); });
    ItemElimina = PopupMenuDATICATASTALI->addAction(QStringLiteral("Elimina"), this, [this] { ItemEliminaClick(); });
    // The hook runs each time just before the menu appears, whichever way it was opened, which is
    // the moment to bring its entries in line with the current selection. The three actions are
    // kept in members so that they can be reached from there.
    connect(PopupMenuDATICATASTALI, &QMenu::aboutToShow, this, [this] { PopupMenuDATICATASTALIPopup(); });
    cxGridDATICATASTALI->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGridDATICATASTALI, &QWidget::customContextMenuRequested, this, [this](const QPoint &punto) {
        // For a scrolling view Qt reports the point in viewport coordinates. Mapping it through
        // the table instead would shift the menu by the height of the header.
        PopupMenuDATICATASTALI->popup(cxGridDATICATASTALI->viewport()->mapToGlobal(punto));
    });
    PageControlDATICATASTALI->addWidget(cxGridDATICATASTALI);
    g.layout()->addWidget(PageControlDATICATASTALI, 5, 0, 1, 6);

    auto *gis = new QWidget;
    // Degrees, minutes and seconds are three separate whole-number fields for each coordinate, so
    // 45° 27' 51" is held as 45, 27 and 51. Only the first box of a row has a label, and it names
    // all three. The limits are 90 degrees for latitude, 180 for longitude, and 59 for minutes and
    // seconds.
    Griglia coordinate(gis, DataSourceQUALIFICAZIONE);
    coordinate.layout()->setContentsMargins(0, 0, 0, 0);
    coordinate.Intero(0, 0, QStringLiteral("Latitudine (gradi, primi, secondi):"), "LATITUDINEGRADI", 90);
    coordinate.Intero(0, 1, QString(), "LATITUDINEPRIMI", 59);
    coordinate.Intero(0, 2, QString(), "LATITUDINESECONDI", 59);
    coordinate.Intero(1, 0, QStringLiteral("Longitudine (gradi, primi, secondi):"), "LONGITUDINEGRADI", 180);
    coordinate.Intero(1, 1, QString(), "LONGITUDINEPRIMI", 59);
    coordinate.Intero(1, 2, QString(), "LONGITUDINESECONDI", 59);
    g.layout()->addWidget(gis, 6, 0, 1, 6);
    // Row 7 holds nothing and takes all the spare height, which keeps the filled rows 0 to 6
    // packed at the top. The same device closes the other grids, and its index has to move when a
    // row is added.
    g.layout()->setRowStretch(7, 1);
    PageControlINFOGENERALI->addTab(identificativi, QStringLiteral("DATI IDENTIFICATIVI"));

    QWidget *immagine = Pagina("TabSheetIMMAGINE");
    auto *vi = new QVBoxLayout(immagine);
    auto *foto = new ui::DbImage;
    cxDBImageFOTOEDIFICIO = foto;
    foto->setObjectName(QStringLiteral("cxDBImageFOTOEDIFICIO"));
    foto->setFit(true);
    // The property records the same state as setFit(true) just above. The two must start out
    // equal, or code that reads the property to learn the current mode would begin from the wrong
    // one.
    foto->setProperty("adatta", true);
    foto->installEventFilter(this);
    PopupMenuFOTO = new QMenu(foto);
    PopupMenuFOTO->addAction(QStringLiteral("Inserisci immagine"), this, [this] { InserisciImmagine1Click(); });
    PopupMenuFOTO->addAction(QStringLiteral("Elimina immagine"), this, [this] { MenuItem1Click(); });
    PopupMenuFOTO->addAction(QStringLiteral("Visualizza immagine"), this, [this] { VisualizzaImmagine1Click(); });
    PopupMenuFOTO->addAction(QStringLiteral("Adatta alla cornice"), this, [this] { Adattaallacornice1Click(); });
    foto->setContextMenuPolicy(Qt::CustomContextMenu);
    // Here the point is mapped from the picture widget itself, unlike the table above, where it
    // comes from the viewport.
    connect(foto, &QWidget::customContextMenuRequested, this,
            [this, foto](const QPoint &punto) { PopupMenuFOTO->popup(foto->mapToGlobal(punto)); });
    foto->setMinimumSize(270, 250);
    foto->bind(DataSourceQUALIFICAZIONE, QStringLiteral("FOTOEDIFICIO"));
    // An alignment stops the layout from stretching the widget over the cell: the picture keeps
    // its own size, never under the 270 by 250 minimum set above, and stays centred while the page
    // grows around it.
    vi->addWidget(foto, 1, Qt::AlignCenter);
    PageControlINFOGENERALI->addTab(immagine, QStringLiteral(" IMMAGINE "));

    auto *servizi = Riquadro(QStringLiteral(" Servizi energetici presenti"), "GroupBoxSERVIZI");
    Griglia s(servizi, DataSourceQUALIFICAZIONE);
    // Caption first, field name second. The field name also builds the object names, so
    // RISCALDAMENTOINCLUSO gives cxImageRISCALDAMENTOINCLUSO for the picture and
    // cxDBRISCALDAMENTOINCLUSO for the check box; anything that looks them up by name depends on
    // this spelling. The loop below counts to 6, the length of this list.
    const std::pair<const char *, const char *> voci[] = {
        {"Climatizzazione invernale", "RISCALDAMENTOINCLUSO"}, {"Climatizzazione estiva", "RAFFRESCAMENTOINCLUSO"},
        {"Ventilazione meccanica", "VENTILAZIONEINCLUSO"},     {"Prod. acqua calda sanitaria", "ACSINCLUSO"},
        {"Illuminazione", "ILLUMINAZIONEINCLUSO"},             {"Trasporto di persone o cose", "TRASPORTOINCLUSO"},
    };
    const QPixmap spunta = style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16);
    for (int i = 0; i < 6; ++i) {
        // read only: the gathering decides; a double click on the picture beside switches
        auto *riga = new QWidget;
        auto *h = new QHBoxLayout(riga);
        h->setContentsMargins(0, 0, 0, 0);
        // Inside the loop this name hides the page widget called immagine declared earlier in the
        // method; from here to the end of the turn it means the small tick label.
        auto *immagine = new QLabel;
        immagine->setObjectName(QStringLiteral("cxImage") + QLatin1String(voci[i].second));
        // The size is taken in logical pixels: a pixmap of 32 device pixels on a screen with a
        // ratio of 2 counts as 16. Fixing it keeps the caption in place when the tick is removed
        // and the label becomes empty.
        immagine->setFixedSize(spunta.deviceIndependentSize().toSize());
        // All six labels share the form as event filter, and this property tells the filter which
        // field the label under the mouse stands for.
        immagine->setProperty("campo", QLatin1String(voci[i].second));
        immagine->setToolTip(QStringLiteral("Doppio clic per includere o escludere il servizio"));
        immagine->installEventFilter(this);
        ImmaginiSERVIZI << immagine;
        auto *servizio = new ui::DbCheckBox(QString::fromUtf8(voci[i].first));
        servizio->setObjectName(QStringLiteral("cxDB") + QLatin1String(voci[i].second));
        servizio->bind(DataSourceQUALIFICAZIONE, QLatin1String(voci[i].second));
        // Three separate locks are needed: the link refuses changes to the field, the mouse
        // attribute lets clicks pass through the box, and the focus policy keeps the keyboard from
        // reaching it. With the link alone, the box could still react to the user on screen.
        servizio->link().setReadOnly(true);
        servizio->setAttribute(Qt::WA_TransparentForMouseEvents);
        servizio->setFocusPolicy(Qt::NoFocus);
        // the tick beside a service the certificate covers, none beside one it does not
        const auto segna = [immagine, spunta](bool incluso) { immagine->setPixmap(incluso ? spunta : QPixmap()); };
        connect(servizio, &QCheckBox::toggled, immagine, segna);
        // The signal toggled fires only when the state changes. The box was bound before the
        // connection was made, so its present state would go unnoticed without this first call,
        // and a service already included would show no tick.
        segna(servizio->isChecked());
        h->addWidget(immagine);
        h->addWidget(servizio, 1);
        // Three services to a row, each over a pair of grid columns: i = 4 goes to row 1, column
        // 2, and covers columns 2 and 3.
        s.layout()->addWidget(riga, i / 3, (i % 3) * 2, 1, 2);
    }
    v->addWidget(servizi);

    auto *certificato = new QWidget;
    Griglia d(certificato, DataSourceQUALIFICAZIONE);
    d.Testo(0, 0, QStringLiteral("Codice certificato:"), "CODICECERTIFICATO", false, 2);
    d.Data(0, 2, QStringLiteral("Valido fino:"), "VALIDITA2015");
    // The codes start at 3 here, and at 6 for the reason of the certificate below, so neither can
    // be read as a position in the list. Entry 4, for instance, is the second one shown.
    d.Scelta(1, 0, QStringLiteral("Oggetto dell'attestato:"), "OGGETTOAPE",
             {{QStringLiteral("3"), "Intero edificio"}, {QStringLiteral("4"), "Unità immobiliare (parte di edificio)"},
              {QStringLiteral("5"), "Gruppo di unità immobiliari"}});
    EditNUMAPPARTAMENTI = d.Intero(1, 1, QStringLiteral("Numero appartamenti:"), "NUMAPPARTAMENTI");
    d.Scelta(1, 2, QStringLiteral("Motivazione:"), "TIPOCERTIFICATO",
             {{6, "Nuova costruzione"}, {7, "Passaggio di proprietà"}, {8, "Locazione"},
              {9, "Ristrutturazione importante"}, {10, "Riqualificazione energetica"}, {11, "Altro"}});
    d.Testo(2, 0, QStringLiteral("Destinazione d'uso:"), "DESTINAZIONEUSO");
    MemoALTRAMOTIVAZIONE = d.Memo(2, 1, QStringLiteral("Altra motivazione:"), "ALTRAMOTIVAZIONE", 40, 2);
    MemoALTRAMOTIVAZIONE->setAcceptLineBreaks(false);
    d.Scelta(3, 0, QStringLiteral("Procedura di calcolo:"), "XML_PROCEDURACALCOLO",
             {{0, "di progetto o standardizzato (Linee Guida punto 3.1)"},
              {1, "da rilievo sull'edificio (Linee Guida punto 3.2)"}},
             2);
    v->addWidget(certificato);
    return pagina;
}

// Two inner tabs: the overall class with its coloured scale and the envelope ratings, then the
// estimated consumption for each energy carrier with the indicators. Apart from the scale, whose
// value labels are left empty for other code to fill, the controls are bound to the record.
QWidget *TStampaAttestato2015Form::PaginaPrestazioni()
{
    QWidget *pagina = Pagina("TabSheetPRESTAZIONIENERGETICHE");
    PageControlPRESTAZIONIENERGETICHE = PagineInterne(pagina, "PageControlPRESTAZIONIENERGETICHE");

    QWidget *globale = Pagina("TabSheetGLOBALEFABBRICATO");
    Griglia g(globale, DataSourceQUALIFICAZIONE);
    auto *classe = g.Aggiungi(0, 0, QStringLiteral("Classe energetica:"), "CLASSEENERGETICA", new ui::DbComboBox);
    classe->setTextItems(TestiClassi());
    auto *scala = new QWidget;
    auto *righeScala = new QGridLayout(scala);
    righeScala->setContentsMargins(0, 0, 0, 0);
    righeScala->setVerticalSpacing(1);
    const QStringList classi = TestiClassi();
    // Draws one bar per class, each wider than the one before: the minimum width is 36 for A4 at i
    // = 0 and 36 + 12 * 9 = 144 for G. The bar's colour is looked up by class name, so each name
    // in TestiClassi must be one that RigaScalaClassi knows.
    for (int i = 0; i < classi.size(); ++i) {
        auto *nome = new QLabel(classi[i]);
        const QColor colore = RigaScalaClassi(classi[i]).colore;
        nome->setAlignment(Qt::AlignCenter);
        nome->setMinimumWidth(36 + 12 * i);
        // White text on dark bars, black on light ones, decided by HSL lightness, the mean of the
        // largest and smallest channel. A green of 0, 128, 0 has about 0.25 and gets white; a full
        // green of 0, 255, 0 has about 0.5 and gets black.
        nome->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; font-weight: bold; padding: 1px; }")
                                .arg(colore.name(), colore.lightnessF() < 0.45 ? QStringLiteral("white") : QStringLiteral("black")));
        auto *valore = new QLabel;
        valore->setObjectName(QStringLiteral("LabelSCALA") + classi[i]);
        // The labels are appended in the order of TestiClassi, so an index in this list is also
        // the index of the class: 0 is A4, 9 is G. Each can be found by name too, such as
        // LabelSCALAA4.
        LabelSCALACLASSI << valore;
        righeScala->addWidget(nome, i, 0, Qt::AlignLeft);
        righeScala->addWidget(valore, i, 1);
    }
    righeScala->setColumnStretch(2, 1);
    g.layout()->addWidget(scala, 1, 1, 1, 3);
    g.Spunta(2, 0, QStringLiteral("Edificio ad energia quasi zero"), "ENERGIAQUASIZERO", 2);
    for (const auto &[riga, etichetta, campo] : {std::tuple{3, "Qualità involucro invernale:", "FACCIAEPHND"},
                                                 std::tuple{4, "Qualità involucro estiva:", "FACCIAEPCND"}}) {
        auto *f = g.Aggiungi(riga, 0, QString::fromUtf8(etichetta), campo, new ui::DbComboBox);
        f->setIconSize(QSize(48, 24));
        // The codes 1, 2 and 3 become Alta, Media and Bassa, each with its face as icon. The test
        // looks at the first character only, which is enough because each code is a single digit:
        // "2" fails the first comparison, passes the second and gives Media.
        for (const char *q : {"1", "2", "3"})
            f->addItem(QString::fromLatin1(q), QString::fromUtf8(*q == '1' ? "Alta" : *q == '2' ? "Media" : "Bassa"),
                       QIcon(QPixmap::fromImage(ImmagineFaccia(QLatin1String(q), false))));
    }
    g.layout()->setRowStretch(5, 1);
    g.layout()->setColumnStretch(3, 1);
    PageControlPRESTAZIONIENERGETICHE->addTab(globale, QStringLiteral("GLOBALE E FABBRICATO"));

    QWidget *consumi = Pagina("TabSheetIMPIANTICONSUMI");
    Griglia c(consumi, DataSourceQUALIFICAZIONE);
    const std::pair<const char *, const char *> vettori[] = {
        {"Energia elettrica da rete [kWh]:", "CONSUMOELETTRICITA"}, {"Gas naturale [Nm³]:", "CONSUMOGASNATURALE"},
        {"GPL [kg]:", "CONSUMOGPL"},                               {"Carbone [kg]:", "CONSUMOCARBONE"},
        {"Derivati petroliferi [kg]:", "CONSUMOGASOLIO"},          {"Biomasse solide [kg]:", "CONSUMOBIOMASSESOL"},
        {"Biomasse liquide [kg]:", "CONSUMOBIOMASSELIQ"},          {"Biomasse gassose [Nm³]:", "CONSUMOBIOMASSEGAS"},
        {"Solare fotovoltaico [kWh]:", "CONSUMOFOTOVOLTAICO"},     {"Solare termico [kWh]:", "CONSUMOSOLARE"},
        {"Teleriscaldamento [kWh]:", "CONSUMOTELERISCALDAMENTO"},  {"Altro:", "CONSUMOALTRO"},
    };
    // Fills downwards, six rows to a column: i = 7, the gaseous biomass, goes to row 1 of the
    // second column. With twelve entries rows 0 to 5 are used up and the next fields start at row
    // 6, so a longer list needs new numbers here and in the rows below. The captions are decoded
    // as UTF-8 because of signs such as the cube in Nm³.
    for (int i = 0; i < 12; ++i)
        c.Testo(i % 6, i / 6, QString::fromUtf8(vettori[i].first), vettori[i].second);
    c.Testo(6, 0, QStringLiteral("Altri combustibili:"), "CONSUMOALTRO_DESCRIZIONE", false, 2);
    c.Testo(7, 0, QStringLiteral("Energia esportata [kWh]:"), "FRENERGIAANNUALE_ELE");
    c.Testo(7, 1, QStringLiteral("EPgl,nren [kWh/m² anno]:"), "EPGLNREN");
    c.Testo(8, 0, QStringLiteral("EPgl,ren [kWh/m² anno]:"), "EPGLREN");
    c.Testo(8, 1, QStringLiteral("Emissioni di CO2 [kg/m² anno]:"), "EMCO2");
    c.Testo(9, 0, QStringLiteral("EPgl,nren,rif,standard [kWh/m² anno]:"), "EPGLEDRIF");
    c.layout()->setRowStretch(10, 1);
    PageControlPRESTAZIONIENERGETICHE->addTab(consumi, QStringLiteral("IMPIANTI E CONSUMI STIMATI"));
    return pagina;
}

// Lays out a hand-made table: headings on row 0, one recommendation on each of rows 1 to 6, the
// result reachable with all of them on row 7, the legend on row 8. This page has no inner tabs, so
// the method installs the grid on the page itself.
QWidget *TStampaAttestato2015Form::PaginaRaccomandazioni()
{
    QWidget *pagina = Pagina("TabSheetRACCOMANDAZIONI");
    auto *g = new QGridLayout(pagina);
    const char *intestazioni[] = {"Codice", "Intervento raccomandato", "Ristrutturazione importante", "Classe",
                                  "EPgl,nren [kWh/m² anno]", "Tempo di ritorno [anni]"};
    for (int c = 0; c < 6; ++c)
        g->addWidget(new QLabel(QString::fromUtf8(intestazioni[c])), 0, c);
    for (int n = 1; n <= 6; ++n) {
        // The row number is also the suffix of the field names: row 3 is tied to CODICEINT3,
        // INTERVENTI3, RISTRUTTURAZIONE3, CLASSE3, PRESTAZIONEENERGETICA3 and TEMPORITORNO3.
        const QString s = QString::number(n);
        auto *codice = new ui::DbComboBox;
        // Being editable, the box offers the six codes but also takes other text, so a stored code
        // need not be one of the list. The legend at the foot of the page explains the same six
        // and has to follow any change made here.
        codice->setEditable(true);
        codice->setTextItems({QStringLiteral("Ren1"), QStringLiteral("Ren2"), QStringLiteral("Ren3"), QStringLiteral("Ren4"),
                              QStringLiteral("Ren5"), QStringLiteral("Ren6")});
        codice->bind(DataSourceQUALIFICAZIONE, QStringLiteral("CODICEINT") + s);
        auto *intervento = new ui::DbLineEdit;
        intervento->bind(DataSourceQUALIFICAZIONE, QStringLiteral("INTERVENTI") + s);
        auto *ristrutturazione = new ui::DbCheckBox;
        ristrutturazione->bind(DataSourceQUALIFICAZIONE, QStringLiteral("RISTRUTTURAZIONE") + s);
        auto *classe = new ui::DbComboBox;
        // The extra blank entry in front lets the user take a class away again, for rows without a
        // recommendation. The certificate's own class on the performance page has no such entry.
        classe->setTextItems(QStringList{QString()} + TestiClassi());
        classe->bind(DataSourceQUALIFICAZIONE, QStringLiteral("CLASSE") + s);
        auto *ep = new ui::DbLineEdit;
        ep->bind(DataSourceQUALIFICAZIONE, QStringLiteral("PRESTAZIONEENERGETICA") + s);
        auto *ritorno = new ui::DbSpinEdit;
        ritorno->setRange(0, 999);
        ritorno->setSpecialValueText(QStringLiteral(" "));
        ritorno->bind(DataSourceQUALIFICAZIONE, QStringLiteral("TEMPORITORNO") + s);
        // The order of this array decides the columns and has to match the headings written on row
        // 0.
        QWidget *controlli[] = {codice, intervento, ristrutturazione, classe, ep, ritorno};
        for (int c = 0; c < 6; ++c)
            g->addWidget(controlli[c], n, c);
    }
    g->setColumnStretch(1, 1);
    // The summary fields get a grid of their own inside one cell that spans all six columns, so
    // that their long labels do not widen the columns of the table above.
    auto *raggiungibile = new QWidget;
    Griglia r(raggiungibile, DataSourceQUALIFICAZIONE);
    r.layout()->setContentsMargins(0, 8, 0, 0);
    auto *classe = r.Aggiungi(0, 0, QStringLiteral("Classe raggiungibile con tutti gli interventi:"), "CLASSERAGG",
                              new ui::DbComboBox);
    classe->setTextItems(QStringList{QString()} + TestiClassi());
    r.Testo(0, 1, QStringLiteral("EPgl,nren raggiungibile [kWh/m² anno]:"), "PRESTENERGRAGG");
    r.Memo(1, 0, QStringLiteral("Note:"), "NOTE", 70, 2);
    g->addWidget(raggiungibile, 7, 0, 1, 6);
    auto *legenda = new QLabel(QStringLiteral(
        "Ren1 - Fabbricato, involucro opaco;  Ren2 - Fabbricato, involucro trasparente;  "
        "Ren3 - Impianto di climatizzazione invernale;\nRen4 - Impianto di climatizzazione estiva;  "
        "Ren5 - Altri impianti;  Ren6 - Fonti rinnovabili"));
    legenda->setObjectName(QStringLiteral("LabelLEGENDA"));
    g->addWidget(legenda, 8, 0, 1, 6);
    g->setRowStretch(9, 1);
    return pagina;
}

// Two inner tabs: the building, with bound fields in two grids, and the plants, a table generated
// from a list of field names with one row per service. The combos and panels stored in members
// along the way are there for the form's other methods.
QWidget *TStampaAttestato2015Form::PaginaFabbricatoImpianti()
{
    QWidget *pagina = Pagina("TabSheetFABBRICATOIMPIANTI");
    PageControlFABBRICATOIMPIANTO = PagineInterne(pagina, "PageControlFABBRICATOIMPIANTO");

    QWidget *fabbricato = Pagina("TabSheetFABBRICATO");
    auto *vf = new QVBoxLayout(fabbricato);
    auto *dati = new QWidget;
    Griglia g(dati, DataSourceQUALIFICAZIONE);
    g.Testo(0, 0, QStringLiteral("Superficie utile riscaldata [m²]:"), "SUPERFICIEUTILE");
    g.Testo(0, 1, QStringLiteral("Superficie utile raffrescata [m²]:"), "SUPERFICIEUTILERFC");
    g.Testo(1, 0, QStringLiteral("Volume lordo riscaldato [m³]:"), "VOLUMELORDO");
    g.Testo(1, 1, QStringLiteral("Volume lordo raffrescato [m³]:"), "VOLUMELORDORFC");
    g.Testo(2, 0, QStringLiteral("Superficie disperdente [m²]:"), "SUPERFICIEDISPERDENTE");
    g.Testo(2, 1, QStringLiteral("Rapporto S/V [1/m]:"), "RAPPORTOSV");
    g.Testo(3, 0, QStringLiteral("Asol,est/Asup,utile:"), "ASOLASUP");
    g.Testo(3, 1, QStringLiteral("YIE [W/m²K]:"), "YIE");
    g.Testo(4, 0, QStringLiteral("EPH,nd [kWh/m² anno]:"), "EPIINV");
    g.Testo(4, 1, QStringLiteral("EPH,nd,lim [kWh/m² anno]:"), "EPHNDLIM");
    ComboTIPOLOGIAEDILIZIA = g.Scelta(5, 0, QStringLiteral("Tipologia edilizia:"), "XML_TIPOLOGIAEDILIZIA",
             {{0, "Edificio in linea"}, {1, "Edificio a torre"}, {2, "Edificio a schiera"},
              {3, "Edificio isolato (villetta monofamiliare)"}, {4, "Edificio isolato (villetta plurifamiliare)"},
              {5, "Edificio industriale"}, {6, "Edificio artigianale"}, {7, "Edificio commerciale"}, {8, "Altro"}});
    ComboTIPOLOGIACOSTRUTTIVA = g.Scelta(5, 1, QStringLiteral("Tipologia costruttiva:"), "XML_TIPOLOGIACOSTRUTTIVA",
             {{0, "Muratura portante"}, {1, "Struttura in c.a."}, {2, "Struttura in acciaio"}, {3, "Struttura in legno"},
              {4, "Struttura mista"}, {5, "Pannelli prefabbricati"}, {6, "Altro"}});
    vf->addWidget(dati);
    auto *costruttive = Riquadro(QStringLiteral(" Caratteristiche costruttive"), "GroupBoxCARATTERISTICHECOSTRUTTIVE");
    PanelCARATTERISTICHECOSTRUTTIVE = costruttive;
    Griglia k(costruttive, DataSourceQUALIFICAZIONE);
    auto *copertura = k.Aggiungi(0, 0, QStringLiteral("Tipo copertura:"), "TIPOCOPERTURA", new ui::DbComboBox);
    // The three roof shapes are suggestions only: an editable box accepts a description that is
    // not in the list.
    copertura->setEditable(true);
    copertura->setTextItems({QStringLiteral("Piana"), QStringLiteral("A falda (spiovente) singola"),
                             QStringLiteral("A doppia falda (spiovente)")});
    k.Testo(0, 1, QStringLiteral("Tipo struttura:"), "TIPOSTRUTTURA");
    k.Testo(1, 0, QStringLiteral("Materiale telai:"), "TIPOTELAIO");
    k.Testo(1, 1, QStringLiteral("Superficie telai [m²]:"), "TELAIOM2");
    k.Testo(2, 0, QStringLiteral("Tipo vetro:"), "TIPOVETRO");
    k.Testo(2, 1, QStringLiteral("Superficie vetrata [m²]:"), "VETROM2");
    k.Testo(3, 0, QStringLiteral("Schermature:"), "TIPOOMBREGGIATURA");
    k.Testo(3, 1, QStringLiteral("Superficie schermata [m²]:"), "OMBREGGIATURAM2");
    vf->addWidget(costruttive);
    vf->addStretch();
    PageControlFABBRICATOIMPIANTO->addTab(fabbricato, QStringLiteral("FABBRICATO"));

    QWidget *impianti = Pagina("TabSheetIMPIANTI");
    auto *gi = new QGridLayout(impianti);
    const char *intestazioni[] = {"", "Tipologia", "Anno", "Combustibile / vettore", "Potenza nominale [kW]",
                                  "Efficienza media stagionale", "Codice catasto impianti"};
    for (int c = 0; c < 7; ++c) {
        // the headings of the short columns wrap rather than widen them
        auto *intestazione = new QLabel(QString::fromUtf8(intestazioni[c]));
        intestazione->setWordWrap(true);
        gi->addWidget(intestazione, 0, c, Qt::AlignBottom);
    }
    // One entry per row of the plant table: the caption, the field names in column order, then the
    // bracketed text that completes the title of the editor window. A null pointer means that the
    // service has no such field; the last four entries have none for the seasonal efficiency, and
    // their cell in column 5 stays empty.
    const struct {
        const char *servizio, *tipo, *anno, *combustibile, *potenza, *eta, *catasto, *titolo;
    } righe[] = {
        {"Climatizzazione invernale", "TIPOGENERATORE", "RISCALDAMENTOANNO", "COMBUSTIBILE",
         "RISCALDAMENTOPOTENZANOMINALE", "ETAG", "RSCCATASTOIMPIANTI", "[Climatizzazione invernale]"},
        {"Climatizzazione estiva", "RAFFRESCAMENTOTIPOLOGIA", "RAFFRESCAMENTOANNO", "RAFFRESCAMENTOCOMBUSTIBILE",
         "RAFFRESCAMENTOPOTENZANOMINALE", "RFCETAG", "RFCCATASTOIMPIANTI", "[Climatizzazione estiva]"},
        {"Produzione ACS", "ACSTIPOLOGIA", "ACSANNO", "ACSCOMBUSTIBILE", "ACSPOTENZANOMINALE", "ACSETAG",
         "ACSCATASTOIMPIANTI", "[Produzione ACS]"},
        {"Impianti combinati", "COMBINATOTIPOLOGIA", "COMBINATOANNO", "COMBINATOCOMBUSTIBILE",
         "COMBINATOPOTENZANOMINALE", nullptr, "COMBINATOCATASTOIMPIANTI", "[Impianti combinati]"},
        {"Ventilazione meccanica", "VENTILAZIONETIPOLOGIA", "VENTILAZIONEANNO", "VENTILAZIONECOMBUSTIBILE",
         "VENTILAZIONEPOTENZANOMINALE", nullptr, "VENTILAZIONECATASTOIMPIANTI", "[Ventilazione meccanica]"},
        {"Illuminazione", "ILLUMINAZIONETIPOLOGIA", "ILLUMINAZIONEANNO", "ILLUMINAZIONECOMBUSTIBILE",
         "ILLUMINAZIONEPOTENZANOMINALE", nullptr, "ILLUMINAZIONECATASTOIMPIANTI", "[Illuminazione]"},
        {"Trasporto persone o cose", "TRASPORTOTIPOLOGIA", "TRASPORTOANNO", "TRASPORTOCOMBUSTIBILE",
         "TRASPORTOPOTENZANOMINALE", nullptr, "TRASPORTOCATASTOIMPIANTI", "[Trasporto persone o cose]"},
    };
    int r = 1;
    for (const auto &s : righe) {
        gi->addWidget(new QLabel(QString::fromUtf8(s.servizio)), r, 0);
        // Makes a line edit whose button opens the text editor on the same field. The local lambda
        // may capture by reference because it is called at once, within the same turn, but the
        // click handler copies the field name and the title, which it needs long after this loop
        // is over. The minimum width is 34 letters for the kind of plant, 16 for the carrier, plus
        // twice the height of the edit.
        const auto conTesto = [&](const char *campo, const QString &titolo, int colonna) {
            auto *e = new ui::DbLineEdit;
            e->setObjectName(QStringLiteral("cxDB") + QLatin1String(campo));
            e->bind(DataSourceQUALIFICAZIONE, QLatin1String(campo));
            // long texts go through the text editor, shorter ones are typed in place
            const QString nome = QLatin1String(campo);
            e->addButton();
            connect(e, &ui::DbLineEdit::buttonClicked, this,
                    [this, nome, titolo](int) { ModificaTesto(nome, titolo, kArchivioTipologieImpianto); });
            // a kind of plant as the certificate writes it ("Caldaia a gas a condensazione") and
            // a carrier ("Gas naturale") whole
            e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(colonna == 1 ? 34 : 16, u'x'))
                               + 2 * e->sizeHint().height());
            gi->addWidget(e, r, colonna);
        };
        // For the third entry the editor's title reads "Tipologia impianto [Produzione ACS]".
        conTesto(s.tipo, QStringLiteral("Tipologia impianto ") + QString::fromUtf8(s.titolo), 1);
        // a year, a number or a code, given the room of that many digits
        const auto semplice = [&](const char *campo, int colonna, int cifre) {
            // Skips the services that lack this field, before the pointer is used to build a name
            // or to bind.
            if (!campo)
                return;
            auto *e = new ui::DbLineEdit;
            e->setObjectName(QStringLiteral("cxDB") + QLatin1String(campo));
            e->bind(DataSourceQUALIFICAZIONE, QLatin1String(campo));
            // Fixed, not minimum, so that these short columns leave the spare width to the text
            // columns. The width is the given number of zeros plus one edit height for frame and
            // margins: 5 digits for a year, 14 for a plant code.
            e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(cifre, u'0')) + e->sizeHint().height());
            gi->addWidget(e, r, colonna);
        };
        semplice(s.anno, 2, 5);
        conTesto(s.combustibile, QStringLiteral("Combustibile ") + QString::fromUtf8(s.titolo), 3);
        semplice(s.potenza, 4, 8);
        semplice(s.eta, 5, 6);
        semplice(s.catasto, 6, 14);
        // Both lambdas read r by reference, so it may move on only after the last cell of the row
        // is placed. After the seven services it is 8, the row used for the renewable plants, and
        // r + 1 = 9 is the empty row that stretches.
        ++r;
    }
    gi->addWidget(new QLabel(QStringLiteral("Impianti da fonti rinnovabili")), r, 0, Qt::AlignTop);
    // Unlike the other fields of this page the memo has no bind call: it is a read-only display
    // whose text must be set by code, and changes start from the button beside it.
    MemoIMPIANTIMULTIPLI = new ui::DbMemo;
    MemoIMPIANTIMULTIPLI->setObjectName(QStringLiteral("MemoIMPIANTIMULTIPLI"));
    MemoIMPIANTIMULTIPLI->setReadOnly(true);
    MemoIMPIANTIMULTIPLI->setFixedHeight(60);
    gi->addWidget(MemoIMPIANTIMULTIPLI, r, 1, 1, 5);
    auto *modifica = new QPushButton(QStringLiteral("Modifica dati impianti "));
    modifica->setObjectName(QStringLiteral("SpeedButtonModificaMultipla"));
    SpeedButtonModificaMultipla = modifica;
    connect(modifica, &QPushButton::clicked, this, [this] { SpeedButtonModificaMultiplaClick(true); });
    gi->addWidget(modifica, r, 6, Qt::AlignTop);
    gi->setColumnStretch(1, 2);
    gi->setColumnStretch(3, 1);
    gi->setRowStretch(r + 1, 1);
    PageControlFABBRICATOIMPIANTO->addTab(impianti, QStringLiteral("IMPIANTI"));
    return pagina;
}

// Puts the certifier's data in one grid of four columns, two pairs of label and field, without
// inner tabs. Short texts are typed directly, the two long ones go through the text editor, and
// the survey box and the issue date follow at the bottom.
QWidget *TStampaAttestato2015Form::PaginaCertificatore()
{
    QWidget *pagina = Pagina("TabSheetCERTIFICATORE");
    Griglia g(pagina, DataSourceQUALIFICAZIONE);
    // The radio buttons do not go through the data source as the other controls do: the helper
    // receives the form's RadioTIPOTECNICO and the table itself, so the table must already be
    // available in contesto when the pages are built.
    QWidget *tipi = PulsantiTipoTecnico(this, RadioTIPOTECNICO, contesto.DBISAMTableQUALIFICAZIONE);
    g.layout()->addWidget(new QLabel(QStringLiteral("Tipo di soggetto:")), 0, 0, Qt::AlignRight);
    g.layout()->addWidget(tipi, 0, 1, 1, 3);
    g.Testo(1, 0, QStringLiteral("Nome:"), "NOMECERTIFICATORE");
    g.Testo(1, 1, QStringLiteral("Cognome:"), "COGNOMECERTIFICATORE");
    g.Testo(2, 0, QStringLiteral("Denominazione:"), "TECNICODENOMINAZIONE", false, 2);
    g.Testo(3, 0, QStringLiteral("Indirizzo:"), "TECNICOINDIRIZZO", false, 2);
    g.Testo(4, 0, QStringLiteral("E-mail:"), "TECNICOTELEMAIL");
    g.Testo(4, 1, QStringLiteral("Telefono:"), "TECNICOTELEMAIL2");
    g.Testo(5, 0, QStringLiteral("Titolo:"), "TECNICOTITOLO");
    g.Testo(5, 1, QStringLiteral("Ordine / iscrizione:"), "TECNICOORDINE");
    g.Testo(6, 0, QStringLiteral("Ruolo:"), "TECNICORUOLO", false, 2);
    // Builds a row for a long text: a read-only memo plus a button that opens ModificaTesto on the
    // same field, here without an archive, unlike the plant descriptions. The click handler copies
    // the field name and title because it outlives this call. Label and container are returned so
    // that the caller can keep them and treat the row as a unit.
    const auto memo = [&](int riga, const QString &etichetta, const char *campo, const QString &titolo) {
        auto *contenitore = new QWidget;
        auto *r = new QHBoxLayout(contenitore);
        r->setContentsMargins(0, 0, 0, 0);
        auto *m = new ui::DbMemo;
        m->setObjectName(QStringLiteral("cxDB") + QLatin1String(campo));
        m->bind(DataSourceQUALIFICAZIONE, QLatin1String(campo));
        m->setReadOnly(true);
        m->setFixedHeight(56);
        auto *puntini = new QToolButton;
        puntini->setText(QStringLiteral("..."));
        const QString nome = QLatin1String(campo);
        connect(puntini, &QToolButton::clicked, this, [this, nome, titolo] { ModificaTesto(nome, titolo, kSenzaArchivio); });
        r->addWidget(m);
        r->addWidget(puntini, 0, Qt::AlignTop);
        auto *l = new QLabel(etichetta);
        g.layout()->addWidget(l, riga, 0, Qt::AlignRight | Qt::AlignTop);
        g.layout()->addWidget(contenitore, riga, 1, 1, 3);
        return std::pair<QLabel *, QWidget *>{l, contenitore};
    };
    memo(7, QStringLiteral("Informazioni aggiuntive:"), "INFOAGGIUNTIVE", QStringLiteral("Informazioni aggiuntive"));
    // Unpacks the pair into two members, the label first and then the container, so that the whole
    // declaration row can be shown or hidden later; hiding the container also hides the memo and
    // its button. The row above is not needed again, so its result is dropped.
    std::tie(LabelDICHIARAZIONE, PanelDICHIARAZIONE) =
        memo(8, QStringLiteral(" Dichiarazione di indipendenza:"), "TECNICODICHIARAZIONE",
             QStringLiteral("Dichiarazione di indipendenza"));

    auto *archivio = new QPushButton(QStringLiteral("Preleva dati da archivio "));
    archivio->setObjectName(QStringLiteral("SpeedButtonPRELEVADATI"));
    SpeedButtonPRELEVADATI = archivio;
    connect(archivio, &QPushButton::clicked, this, [this] { SpeedButtonPRELEVADATIClick(); });
    g.layout()->addWidget(archivio, 9, 1, Qt::AlignLeft);

    auto *sopralluogo = Riquadro(QStringLiteral(" Sopralluogo"), "GroupBoxSOPRALLUOGO");
    PanelSOPRALLUOGO = sopralluogo;
    Griglia s(sopralluogo, DataSourceQUALIFICAZIONE);
    s.Spunta(0, 0, QStringLiteral("E'  stato eseguito sopralluogo/rilievo"), "SOPRALLUOGO");
    s.Data(0, 1, QStringLiteral("Data sopralluogo:"), "DATA_SOPRALLUOGO");
    g.layout()->addWidget(sopralluogo, 10, 0, 1, 4);
    // The date sits in a small grid of its own that covers only columns 0 and 1, so its label does
    // not affect the width of the label column shared by the rows above.
    auto *date = new QWidget;
    Griglia d(date, DataSourceQUALIFICAZIONE);
    d.layout()->setContentsMargins(0, 0, 0, 0);
    d.Data(0, 0, QStringLiteral("Data di emissione:"), "DATAASSTECNICO");
    g.layout()->addWidget(date, 11, 0, 1, 2);
    g.layout()->setRowStretch(12, 1);
    // Columns 1 and 3 hold the fields, 0 and 2 the labels. Equal stretch on the first two shares
    // the extra width between the fields and leaves the labels at their natural size.
    g.layout()->setColumnStretch(1, 1);
    g.layout()->setColumnStretch(3, 1);
    return pagina;
}
