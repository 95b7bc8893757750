/*
 * Lets the user browse the minimum ventilation values by building category and hands the chosen
 * row back in a DatiVentilazioneRec. The opening routine sets the inputs and runs the dialog; the
 * first show event opens the table, and the category combo then narrows it with a range that the
 * tree and the four editors follow. In selection mode each cursor move decides whether the row can
 * be chosen. Every way of closing passes through done(), which posts pending edits and fills the
 * record, with -1 in its numbers unless the choice was confirmed.
 */
#include "archives/envelope/ui/tabella_ventilazione_minima_form.h"

#include "archives/envelope/ui/immagini_archivio.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/error.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/field_link.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The position gives the key: entry 0 is category E1 and entry 7 is E8. CambiaCategoria and
// FormShow both count on this order, so an entry moved here would show the rows of another
// category.
const char *const kCategorieVentilazione[] = {
    "E1 - EDIFICI ADIBITI A RESIDENZA E ASSIMILABILI",
    "E2 - EDIFICI PER UFFICI E ASSIMILABILI",
    "E3 - OSPEDALI, CLINICHE, CASE DI CURA E ASSIMILABILI",
    "E4 - EDIFICI ADIBITI AD ATTIVITA RICREATIVE, ASSOCIATIVE, DI CULTO E ASSIMILABILI",
    "E5 - ATTIVITA COMMERCIALI E ASSIMILABILI",
    "E6 - EDIFICI ADIBITI AD ATTIVITA SPORTIVA",
    "E7 - EDIFICI ADIBITI AD ATTIVITA SCOLASTICHE E ASSIMILABILI",
    "E8 - EDIFICI ADIBITI AD ATTIVITA INDUSTRIALI ED ARTIGIANALI",
};

struct IndiceVentilazione {
    const char *campo, *caption, *simbolo;
};
// Each caption must end with a colon, because the constructor cuts its last character to name the
// field in the number rule.
const IndiceVentilazione kIndiciVentilazione[] = {
    {"QOP", " Portata d'aria per persona: ", "Qop"},
    {"NS", " Indice di affollamento: ", "ns"},
    {"FVET", " Fattore di correzione: ", "Fve,t"},
    {"QOS", " Portata d'aria per superficie: ", "Qos"},
};

} // namespace

TTabellaVentilazioneMinimaForm::TTabellaVentilazioneMinimaForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TabellaVentilazioneMinimaForm"));
    setWindowTitle(QStringLiteral(" Portata di aria esterna e indici di affollamento edifici (UNI 10339, UNI 11300-1)"));
    resize(860, 560);
    dsVENTILAZIONEMINIMA = new ui::DataSource(&DBISAMTableVENTILAZIONEMINIMA, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral(" Selezionare la categoria edificio (D.P.R. 412/1993): "), this));
    cxComboBoxCATEGORIA = new QComboBox(this);
    cxComboBoxCATEGORIA->setObjectName(QStringLiteral("cxComboBoxCATEGORIA"));
    for (const char *c : kCategorieVentilazione)
        cxComboBoxCATEGORIA->addItem(QString::fromUtf8(c));
    layout->addWidget(cxComboBoxCATEGORIA);

    auto *corpo = new QHBoxLayout;
    cxDBTreeListVENTILAZIONE = new ui::DbTreeList(this);
    cxDBTreeListVENTILAZIONE->setObjectName(QStringLiteral("cxDBTreeListVENTILAZIONE"));
    cxDBTreeListVENTILAZIONE->setSource(dsVENTILAZIONEMINIMA);
    // The tree comes from the rows themselves: PADRE holds the IDUNICO of the row above.
    cxDBTreeListVENTILAZIONE->setKeyFields(QStringLiteral("IDUNICO"), QStringLiteral("PADRE"), 0);
    ui::Column descrizione;
    descrizione.field = QStringLiteral("DESCRIZIONE");
    descrizione.editable = false;
    cxDBTreeListVENTILAZIONE->addColumn(descrizione);
    cxDBTreeListVENTILAZIONE->setHeaderHidden(true);
    // A TIPO that is null or not a number converts to 0 and so gets the category icon.
    cxDBTreeListVENTILAZIONE->setImageField(QStringLiteral("TIPO"), [](const QVariant &v) {
        return v.toLongLong() > 0 ? IconaVoceArchivio() : IconaCategoriaArchivio();
    });
    corpo->addWidget(cxDBTreeListVENTILAZIONE, 1);

    auto *indici = new QGroupBox(QStringLiteral(" Indici relativi alla tipogia selezionata: "), this);
    auto *g = new QGridLayout(indici);
    int r = 0;
    for (const IndiceVentilazione &i : kIndiciVentilazione) {
        auto *e = new ui::DbLineEdit(indici);
        e->setObjectName(QStringLiteral("cxDBEdit") + QLatin1String(i.campo));
        e->bind(dsVENTILAZIONEMINIMA, QLatin1String(i.campo));
        e->setFixedWidth(100);
        e->setAlignment(Qt::AlignRight);
        ui::NumberRule regola;
        // " Portata d'aria per persona: " is trimmed and then loses its colon, giving "Portata
        // d'aria per persona".
        regola.caption = QString::fromUtf8(i.caption).trimmed().chopped(1);
        e->setNumberRule(regola);
        g->addWidget(new QLabel(QString::fromUtf8(i.caption), indici), r, 0);
        g->addWidget(new QLabel(QString::fromUtf8(i.simbolo), indici), r, 1);
        g->addWidget(e, r++, 2);
        cxDBEdit.insert(QLatin1String(i.campo), e);
    }
    g->setRowStretch(r, 1);
    corpo->addWidget(indici);
    layout->addLayout(corpo, 1);

    auto *basso = new QHBoxLayout;
    basso->addStretch();
    ButtonSELEZIONA = new QPushButton(QStringLiteral("Seleziona"), this);
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"), this);
    ButtonSELEZIONA->setObjectName(QStringLiteral("ButtonSELEZIONA"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    for (QPushButton *b : {ButtonSELEZIONA, ButtonCHIUDI}) {
        // Otherwise Enter in one of the editors could press a button and close the dialog.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        basso->addWidget(b);
    }
    layout->addLayout(basso);
    // The flag is set before accept(), which calls done(), where it is read.
    connect(ButtonSELEZIONA, &QPushButton::clicked, this, [this] {
        lPremutoOK = true;
        accept();
    });
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::reject);
    connect(cxComboBoxCATEGORIA, &QComboBox::currentIndexChanged, this, &TTabellaVentilazioneMinimaForm::CambiaCategoria);
}

TTabellaVentilazioneMinimaForm::~TTabellaVentilazioneMinimaForm()
{
    // The scroll handler captures this form, and the child widgets are deleted only by the base
    // class, after the form's own members. Both links to the table are therefore cut first.
    db::restoreOnExit([&] {
        DBISAMTableVENTILAZIONEMINIMA.afterScroll = {};
        cxDBTreeListVENTILAZIONE->setSource(nullptr);
    });
}

void TTabellaVentilazioneMinimaForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can receive more than one show event; the table is opened and positioned at the
    // first only.
    if (mostrata_)
        return;
    mostrata_ = true;
    // Exceptions must not travel through Qt's event dispatch. After a failure the dialog stays
    // open, which is why the other methods check that the table is active.
    try {
        FormShow();
    } catch (const ErroreCalcolo &e) {
        MostraMessaggioErrore(e.messaggio());
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
    }
}

void TTabellaVentilazioneMinimaForm::FormShow()
{
    lPremutoOK = false;
    AttaccaGestoriEditor(this);
    RotellaAlbero(cxDBTreeListVENTILAZIONE);
    db::Table &t = DBISAMTableVENTILAZIONEMINIMA;
    ApriTabellaArchivio(t, QStringLiteral("VENTILAZIONEMINIMA"));
    ImpostaTestoNumeroCampi(t);
    if (t.isEmpty())
        cxDBTreeListVENTILAZIONE->setToolTip(
            QStringLiteral("La tabella VENTILAZIONEMINIMA degli archivi condivisi non ha righe: compilarla con i valori della norma"));
    // The blocker lasts to the end of the method, so CambiaCategoria runs once for each change, by
    // the explicit calls. These are needed anyway, since setting an index that is already current
    // sends no signal.
    const QSignalBlocker blocco(cxComboBoxCATEGORIA);
    cxComboBoxCATEGORIA->setCurrentIndex(0);
    CambiaCategoria(0);
    // When the archive is only being edited nothing can be chosen, so the scroll handler is not
    // attached and the class and key received are ignored.
    if (lArchivio) {
        ButtonSELEZIONA->hide();
        return;
    }
    ButtonSELEZIONA->show();
    ButtonCHIUDI->setText(QStringLiteral("Annulla"));
    t.afterScroll = [this](db::Table &) { AfterScroll(); };
    // Only the second character counts: "E2" gives digit 2 and index 1. An empty or one-character
    // class, or a character outside 1 to 8, leaves the list on E1.
    const QChar cifra = cClasseEdificio.size() > 1 ? cClasseEdificio.at(1) : QChar();
    if (cifra.isDigit() && cifra.digitValue() >= 1 && cifra.digitValue() <= 8) {
        const int indice = cifra.digitValue() - 1;
        cxComboBoxCATEGORIA->setCurrentIndex(indice);
        CambiaCategoria(indice);
        // A key that is not found leaves the cursor on the first row of the category.
        if (!t.locate(QStringLiteral("IDUNICO"), nIDUnico))
            t.first();
        cxDBTreeListVENTILAZIONE->followCursor();
    }
    AfterScroll();
}

void TTabellaVentilazioneMinimaForm::CambiaCategoria(int indice)
{
    db::Table &t = DBISAMTableVENTILAZIONEMINIMA;
    // The index is -1 when a combo has no current entry, and the table is inactive if it could not
    // be opened.
    if (!t.active() || indice < 0)
        return;
    // A pending edit is posted before the range takes its row out of view.
    PostaSeInModifica(t);
    // Equal bounds keep a single category: index 2 gives the range from "E3" to "E3".
    const QString categoria = QStringLiteral("E%1").arg(indice + 1);
    t.setRange({categoria}, {categoria});
    t.first();
    cxDBTreeListVENTILAZIONE->expandAll();
    AfterScroll();
}

void TTabellaVentilazioneMinimaForm::AfterScroll()
{
    db::Table &t = DBISAMTableVENTILAZIONEMINIMA;
    if (lArchivio || !t.active())
        return;
    // Only rows with TIPO 1 can be chosen; the category rows serve to group them, and an empty
    // range disables the button too.
    ButtonSELEZIONA->setEnabled(!t.isEmpty() && t.field(QStringLiteral("TIPO")).asInteger() == 1);
}

// Cancelling and closing the window also arrive here, so values typed in the editors are posted to
// the archive even when no row is chosen.
void TTabellaVentilazioneMinimaForm::done(int result)
{
    db::Table &t = DBISAMTableVENTILAZIONEMINIMA;
    try {
        // The focused editor hands its text to the table first; posted the other way round, the
        // last value typed would miss the post. An error is shown and the dialog still closes.
        ui::commitFocusedControl();
        PostaSeInModifica(t);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
    }
    DatiVentilazioneRec &r = rDatiVentilazione;
    if (lPremutoOK && t.active() && !t.isEmpty()) {
        r.nQOP = t.field(QStringLiteral("QOP")).asDouble();
        r.nNS = t.field(QStringLiteral("NS")).asDouble();
        r.nQOS = t.field(QStringLiteral("QOS")).asDouble();
        r.nFvet = t.field(QStringLiteral("FVET")).asDouble();
        // the industrial uses share one key: the zone keeps category E8, not the use
        r.nIDUnico = t.field(QStringLiteral("CAT")).asString() == QLatin1String("E8")
                         ? 2
                         : int(t.field(QStringLiteral("IDUNICO")).asInteger());
        r.cDestinazioneUsoVapore = t.field(QStringLiteral("DESCRIZIONE")).asString();
    } else {
        // The -1 values tell the caller that nothing was chosen; cDestinazioneUsoVapore keeps the
        // text it came with.
        r.nQOP = r.nNS = r.nQOS = r.nFvet = -1;
        r.nIDUnico = -1;
    }
    QDialog::done(result);
}

// The record is copied in and back out after the dialog closes, so a cancelled choice overwrites
// the caller's numbers with -1. A caller that needs the old ones must keep them.
void ApriTabellaVentilazioneMinima(bool archivio, const QString &categoria, int chiave, DatiVentilazioneRec &dati,
                                   QWidget *parent)
{
    TTabellaVentilazioneMinimaForm f(parent);
    f.lArchivio = archivio;
    f.cClasseEdificio = categoria;
    f.nIDUnico = chiave;
    f.rDatiVentilazione = dati;
    f.exec();
    dati = f.rDatiVentilazione;
}
