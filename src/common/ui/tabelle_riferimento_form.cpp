/*
 * Shows reference tables from the shared archives in modal grid dialogs. A common base builds the
 * grid, an empty area above it and the close button; each derived form fills that area in its
 * constructor. On the first show the base calls the derived FormShow, which adds the columns and
 * then opens the table through apri. Two of the forms have a control, a month slider or a choice
 * list, whose handler narrows the rows; while the table is closed it updates only the texts.
 */
#include "common/ui/tabelle_riferimento_form.h"

#include "common/field_display.h"
#include "common/messages.h"
#include "common/months.h"
#include "common/ui/form_handlers.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/ui/db_grid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The empty test matters because n[0] is written next, and an empty string has no first character.
QString MeseMaiuscolo(int mese)
{
    QString n = NomeMese(mese);
    if (!n.isEmpty())
        n[0] = n[0].toUpper();
    return n;
}

ui::Column Colonna(const QString &campo, const QString &caption, int larghezza = 60, int banda = -1)
{
    ui::Column c;
    c.field = campo;
    c.caption = caption;
    c.width = larghezza;
    c.band = banda;
    return c;
}

} // namespace

TVisoreTabellaForm::TVisoreTabellaForm(QWidget *parent) : QDialog(parent), sorgente(&tabella)
{
    auto *layout = new QVBoxLayout(this);
    corpo = new QVBoxLayout;
    layout->addLayout(corpo);
    griglia = new ui::DbGrid(this);
    griglia->setObjectName(QStringLiteral("cxGrid1"));
    griglia->setSource(&sorgente);
    layout->addWidget(griglia, 1);
    auto *basso = new QHBoxLayout;
    basso->addStretch();
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("ButtonCHIUDI"));
    chiudi->setAutoDefault(false);
    basso->addWidget(chiudi);
    layout->addLayout(basso);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    resize(820, 480);
}

// The grid is a child widget, destroyed by the QWidget base after the members tabella and
// sorgente, so it must let go of the source here.
TVisoreTabellaForm::~TVisoreTabellaForm() { griglia->setSource(nullptr); }

// FormShow waits for the first show because a virtual call made in the base constructor would not
// reach the derived class. The flag keeps later shows from adding the columns a second time.
void TVisoreTabellaForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!mostrato_) {
        mostrato_ = true;
        AttaccaGestoriEditor(this);
        FormShow();
    }
}

// A missing table is reported and gives false before tabella is touched; callers that go on to set
// an index, filter or range stop there.
bool TVisoreTabellaForm::apri(const QString &nome)
{
    const QString cartella = os::sharedArchivesFolder();
    if (!db::Database::folderHasTable(cartella, nome)) {
        MostraMessaggioErrore(QStringLiteral("La tabella \"%1\" non si trova negli archivi del programma (%2).")
                                  .arg(nome, cartella));
        return false;
    }
    tabella.setDatabase(db::Database::openFolder(cartella));
    tabella.setTableName(nome);
    tabella.open();
    ImpostaTestoNumeroCampi(tabella);
    return true;
}

// --- appendix D ---

TAPPENDICED123Form::TAPPENDICED123Form(int appendice, QWidget *parent)
    : TVisoreTabellaForm(parent), nAppendice(appendice)
{
    setObjectName(QStringLiteral("APPENDICED123Form"));
    auto *riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Selezionare il mese: "), this));
    cxTrackBarMESE = new QSlider(Qt::Horizontal, this);
    cxTrackBarMESE->setObjectName(QStringLiteral("cxTrackBarMESE"));
    // QSlider starts at 0, so this range moves it to 1, matching the label's initial month. The
    // handler is connected later and does not run for this change.
    cxTrackBarMESE->setRange(1, 12);
    cxTrackBarMESE->setTickPosition(QSlider::TicksBelow);
    riga->addWidget(cxTrackBarMESE, 1);
    cxLabelMESE = new QLabel(MeseMaiuscolo(1), this);
    cxLabelMESE->setObjectName(QStringLiteral("cxLabelMESE"));
    cxLabelMESE->setMinimumWidth(90);
    riga->addWidget(cxLabelMESE);
    corpo->addLayout(riga);
    nContestoAiuto = appendice == 2 ? 158 : appendice == 3 ? 159 : 0;
    connect(cxTrackBarMESE, &QSlider::valueChanged, this, &TAPPENDICED123Form::cxTrackBarMESEPropertiesChange);
}

void TAPPENDICED123Form::FormShow()
{
    static const char *const kCaption[] = {
        " Appendice D.1 (Fattori di ombreggiatura per ostruzioni esterne)",
        " Appendice D.2 (Fattori di ombreggiatura per aggetti orizzontali)",
        " Appendice D.3 (Fattori di ombreggiatura per aggetti verticali)"};
    // Guards the index into the three captions: values 1 to 3 map to 0 to 2, and any other leaves
    // the dialog without columns or table.
    if (nAppendice < 1 || nAppendice > 3)
        return;
    setWindowTitle(QString::fromUtf8(kCaption[nAppendice - 1]));
    griglia->addColumn(Colonna(QStringLiteral("ANGOLO"), QStringLiteral("Angolo"), 60, griglia->addBand(QString())));
    // Six latitudes, 36 to 46 in steps of 2, each get a band with three columns whose field names
    // end in the latitude: S36, EO36, N36 and so on up to N46.
    for (int lat = 36; lat <= 46; lat += 2) {
        const int banda = griglia->addBand(QStringLiteral("%1°N latitudine").arg(lat));
        griglia->addColumn(Colonna(QStringLiteral("S%1").arg(lat), QStringLiteral("S"), 45, banda));
        griglia->addColumn(Colonna(QStringLiteral("EO%1").arg(lat), QStringLiteral("E/O"), 45, banda));
        griglia->addColumn(Colonna(QStringLiteral("N%1").arg(lat), QStringLiteral("N"), 45, banda));
    }
    griglia->addColumn(Colonna(QStringLiteral("DIFFUSA"), QStringLiteral("D"), 50, griglia->addBand(QStringLiteral("Diffusa"))));
    if (!apri(QStringLiteral("APPENDICED%1").arg(nAppendice)))
        return;
    tabella.setIndexName(QStringLiteral("MeseAngoloIndex"));
    // The slider has not moved, so no signal will apply the filter; the direct call does it for
    // the month shown at first, giving "MESE = 1" when the slider is at its start.
    cxTrackBarMESEPropertiesChange();
}

void TAPPENDICED123Form::cxTrackBarMESEPropertiesChange()
{
    const int mese = cxTrackBarMESE->value();
    cxLabelMESE->setText(MeseMaiuscolo(mese));
    if (!tabella.active())
        return;
    tabella.setFilter(QStringLiteral("MESE = %1").arg(mese));
    tabella.setFiltered(true);
    tabella.first();
}

// --- prospetti A.10 to A.13 ---

TProspettiA10A13Form::TProspettiA10A13Form(int coppia, QWidget *parent) : TVisoreTabellaForm(parent), nCoppia(coppia)
{
    setObjectName(QStringLiteral("ProspettiA10A13Form"));
    setWindowTitle(QStringLiteral(" Prospetti A.10 e A.11 (Emissioni verso locale interno non climatizzato)"));
    auto *riga = new QHBoxLayout;
    cxLabelSCELTA = new QLabel(QStringLiteral("Altezza del locale non climatizzato: "), this);
    riga->addWidget(cxLabelSCELTA);
    cxComboBoxSCELTA = new QComboBox(this);
    cxComboBoxSCELTA->setObjectName(QStringLiteral("cxComboBoxSCELTA"));
    cxComboBoxSCELTA->addItems({QStringLiteral("Altezza 3 metri"), QStringLiteral("Altezza 6 metri")});
    riga->addWidget(cxComboBoxSCELTA);
    riga->addStretch();
    corpo->addLayout(riga);
    connect(cxComboBoxSCELTA, &QComboBox::currentIndexChanged, this,
            &TProspettiA10A13Form::cxComboBoxSCELTAPropertiesChange);
}

void TProspettiA10A13Form::FormShow()
{
    const bool esterno = nCoppia == 2;
    if (esterno) {
        setWindowTitle(QStringLiteral(" Prospetti A.12 e A.13 (Emissioni verso l'esterno)"));
        cxLabelSCELTA->setText(QStringLiteral("Esposizione al sole dei canali: "));
        // Clearing and refilling the list changes its current index, which would run the handler
        // before the grid has its columns.
        const QSignalBlocker blocco(cxComboBoxSCELTA);
        cxComboBoxSCELTA->clear();
        cxComboBoxSCELTA->addItems({QStringLiteral("Protetti dal sole"), QStringLiteral("Esposti al sole")});
    }
    griglia->addColumn(Colonna(QStringLiteral("DIAMETRO"), QStringLiteral("Diametro medio [m]"), 110,
                               griglia->addBand(QString())));
    griglia->addColumn(Colonna(QStringLiteral("ULINEARE"), QStringLiteral("U lineare [W/(mK)]"), 110, 0));
    const int banda = griglia->addBand(QStringLiteral("Potenza persa alla temperatura esterna al canale (W/m)"));
    for (int c = 1; c <= 5; ++c) {
        ui::Column colonna = Colonna(QStringLiteral("COLONNA%1").arg(c), QString(), esterno ? 80 : 120, banda);
        // The pair for an unconditioned room has four temperatures, 26 to 32 °C, so its fifth
        // column is hidden. The captions stay empty here because the handler sets them.
        colonna.visible = esterno || c < 5;
        griglia->addColumn(colonna);
    }
    if (!apri(QStringLiteral("PROSPETTIA10A13")))
        return;
    {
        // Blocking the signal and calling the handler by hand makes it run exactly once, whether
        // or not the index was already 0.
        const QSignalBlocker blocco(cxComboBoxSCELTA);
        cxComboBoxSCELTA->setCurrentIndex(0);
    }
    cxComboBoxSCELTAPropertiesChange();
}

void TProspettiA10A13Form::cxComboBoxSCELTAPropertiesChange()
{
    static const char *const kInterno[] = {"Locale interno: 26 °C", "Locale interno: 28 °C", "Locale interno: 30 °C",
                                           "Locale interno: 32 °C", ""};
    static const char *const kProtetti[] = {"Aria esterna: 25 °C", "Aria esterna: 24 °C", "Aria esterna: 23,5 °C",
                                            "Aria esterna: 21,5 °C", "Aria esterna: 16 °C"};
    static const char *const kEsposti[] = {"Aria esterna: 28 °C", "Aria esterna: 27 °C", "Aria esterna: 26,5 °C",
                                           "Aria esterna: 24 °C", "Aria esterna: 18 °C"};
    // currentIndex is -1 when nothing is selected; taking it as 0 keeps both the caption choice
    // and the prospetto number in range.
    const int scelta = std::max(0, cxComboBoxSCELTA->currentIndex());
    const char *const *intestazioni = nCoppia != 2 ? kInterno : scelta == 0 ? kProtetti : kEsposti;
    ui::GridModel *m = griglia->gridModel();
    for (int c = 1; c <= 5; ++c) {
        const int colonna = m->columnOfField(QStringLiteral("COLONNA%1").arg(c));
        if (colonna >= 0)
            m->setColumnCaption(colonna, QString::fromUtf8(intestazioni[c - 1]));
    }
    if (!tabella.active())
        return;
    // Pair 2 with the second choice gives 12 + 1 = 13, the other pair with the first choice 10 + 0
    // = 10. The range has the same value at both ends, so just that prospetto's rows remain.
    const int prospetto = (nCoppia == 2 ? 12 : 10) + scelta;
    tabella.setRange({prospetto}, {prospetto});
    tabella.first();
}

// --- prospetto 20 ---

TProspetto20_11300_1Form::TProspetto20_11300_1Form(QWidget *parent) : TVisoreTabellaForm(parent)
{
    setObjectName(QStringLiteral("Prospetto20_11300_1Form"));
    setWindowTitle(QStringLiteral(" Prospetto 20 UNI 11300-1:2014 (Fattori di esposizione per elementi vetrati)"));
    auto *titolo = new QLabel(QStringLiteral(" Vetro singolo"), this);
    titolo->setObjectName(QStringLiteral("cxLabelTITOLO"));
    corpo->addWidget(titolo);
}

void TProspetto20_11300_1Form::FormShow()
{
    ui::Column vetro = Colonna(QStringLiteral("TIPOVETRO"), QStringLiteral("Tipo Vetro"), 90);
    // Codes 1, 2 and 3 become words after trimming, so " 2 " reads Doppio; any other code is shown
    // trimmed but otherwise as it is.
    vetro.text = [](const QVariant &v, int) {
        const QString t = v.toString().trimmed();
        return t == QLatin1String("1") ? QStringLiteral("Singolo")
               : t == QLatin1String("2") ? QStringLiteral("Doppio")
               : t == QLatin1String("3") ? QStringLiteral("Triplo")
                                         : t;
    };
    griglia->addColumn(vetro);
    ui::Column mese = Colonna(QStringLiteral("MESE"), QStringLiteral("Mese"), 90);
    // A value that is not a number or lies outside 1 to 12 is shown as stored, so 13 stays 13
    // rather than being passed to MeseMaiuscolo.
    mese.text = [](const QVariant &v, int) {
        bool ok = false;
        const int m = v.toInt(&ok);
        return ok && m >= 1 && m <= 12 ? MeseMaiuscolo(m) : v.toString();
    };
    griglia->addColumn(mese);
    griglia->addColumn(Colonna(QStringLiteral("S"), QStringLiteral("Sud")));
    griglia->addColumn(Colonna(QStringLiteral("EO"), QStringLiteral("Est/Ovest")));
    griglia->addColumn(Colonna(QStringLiteral("N"), QStringLiteral("Nord")));
    griglia->addColumn(Colonna(QStringLiteral("ORIZZONTALE"), QStringLiteral("Orizzontale"), 80));
    // The result is not needed, because nothing that follows depends on an open table.
    apri(QStringLiteral("11300-1-2013-Prospetto20"));
}

void ApriAppendiceD(int appendice, QWidget *parent)
{
    TAPPENDICED123Form f(appendice, parent);
    f.exec();
}

void ApriProspettiA10A13(int coppia, QWidget *parent)
{
    TProspettiA10A13Form f(coppia, parent);
    f.exec();
}

void ApriProspetto20(QWidget *parent)
{
    TProspetto20_11300_1Form f(parent);
    f.exec();
}
