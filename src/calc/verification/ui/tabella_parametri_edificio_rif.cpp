/*
 * Builds a fixed-size dialog that shows the rows of one archive table chosen by number, together
 * with the submenus that open it. A menu click calls MostraParametriEdificioRif, which creates the
 * form, sets nTabella and runs it modally. The constructor only builds the widgets; the first show
 * event runs FormShow, which turns nTabella into an archive, a row filter and a title. nTabella
 * must therefore be set between construction and the first show. The grid reads the form's own
 * table member through a data source, and the destructor undoes that link.
 */
#include "calc/verification/ui/tabella_parametri_edificio_rif.h"

#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <span>

namespace {

// One menu item: its caption as UTF-8 text, decoded with fromUtf8 when the action is made, and the
// number handed to nTabella when it is chosen.
struct VoceMenu {
    const char *caption;
    qint16 tabella;
};

constexpr VoceMenu kParametri[] = {
    {"Tabella 1 - Trasmittanza strutture verticali", 1},
    {"Tabella 2 - Trasmittanza strutture di copertura", 2},
    {"Tabella 3 - Trasmittanza strutture di pavimento", 3},
    {"Tabella 4 - Trasmittanza infissi", 4},
    {"Tabella 5 - Trasmittanza strutture di separazione", 5},
    {"Tabella 6 - Fattore trasmissione solare", 6},
};
// These numbers are the archive's own table numbers plus 100, so one integer selects both the
// archive and the table. FormShow takes the 100 off again before filtering.
constexpr VoceMenu kRiqualificazione[] = {
    {"Tabella 1 - Trasmittanza massima strutture opache verticali", 101},
    {"Tabella 2 - Trasmittanza massima strutture opache di copertura", 102},
    {"Tabella 3 - Trasmittanza massima strutture opache di pavimento", 103},
    {"Tabella 4 - Trasmittanza massima chiusure trasparenti", 104},
};

// Label text set at construction; it stays on screen when nTabella has no title of its own.
const QString kTitoloDisegno = QStringLiteral("Tabella");

} // namespace

// Expects the menu's numbering, not the archive's: 3 and 103 both filter on TABELLA = 3 but need
// different titles. The empty result for other numbers is what FormShow tests before it replaces
// the label.
QString TitoloParametriEdificioRif(int tabella)
{
    switch (tabella) {
    case 1:
        return QStringLiteral("Tabella 1. Trasmittanza termica U delle strutture opache verticali, verso l'esterno, gli "
                              "ambienti non riscaldati o contro terra. (W/m²K)");
    case 2:
        return QStringLiteral("Tabella 2. Trasmittanza termica U delle strutture opache orizzontali o inclinate di "
                              "copertura, verso l'esterno o gli ambienti non riscaldati. (W/m²K)");
    case 3:
        return QStringLiteral("Tabella 3. Trasmittanza termica U delle strutture opache orizzontali di pavimento, verso "
                              "l'esterno, gli ambienti non riscaldati o contro terra. (W/m²K)");
    case 4:
        return QStringLiteral("Tabella 4. Trasmittanza termica U delle chiusure trasparenti e opache di infissi, verso "
                              "l'esterno o verso ambienti non riscaldati. (W/m²K)");
    case 5:
        return QStringLiteral("Tabella 5. Trasmittanza termica U delle strutture opache verticali e orizzontali di "
                              "separazione tre edifici o unità immobiliari confinanti. (W/m²K)");
    case 6:
        return QStringLiteral("Tabella 6. Valore del fattore di trasmissione solare totale (ggl+sh) per componenti "
                              "finestrati con orientamento da Est a Ovest passando per Sud");
    case 101:
        return QStringLiteral("Tabella 1. Trasmittanza termica U massima delle strutture opache verticali, verso "
                              "l'esterno, soggette a riqualificazione. (W/m²K)");
    case 102:
        return QStringLiteral("Tabella 2. Trasmittanza termica U massima delle strutture opache orizzontali o "
                              "inclinate di copertura, verso l'esterno, soggette a riqualificazione. (W/m²K)");
    case 103:
        return QStringLiteral("Tabella 3. Trasmittanza termica U delle strutture opache orizzontali di pavimento, "
                              "verso l'esterno, soggette a riqualificazione. (W/m²K)");
    case 104:
        return QStringLiteral("Tabella 4. Trasmittanza termica U delle chiusure trasparenti e opache di infissi, verso "
                              "l'esterno o verso ambienti non riscaldati, soggette a riqualificazione. (W/m²K)");
    default:
        return {};
    }
}

TTabellaParametriEdificioRifForm::TTabellaParametriEdificioRifForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    resize(640, 480);
    auto *layout = new QVBoxLayout(this);

    auto *pannelloAlto = new QWidget(this);
    auto *alto = new QVBoxLayout(pannelloAlto);
    cxLabelTITOLO = new QLabel(kTitoloDisegno, pannelloAlto);
    cxLabelTITOLO->setObjectName(QStringLiteral("cxLabelTITOLO"));
    cxLabelTITOLO->setAlignment(Qt::AlignCenter);
    cxLabelTITOLO->setWordWrap(true);
    alto->addWidget(cxLabelTITOLO);
    layout->addWidget(pannelloAlto);

    // The source holds the address of a table that is a member of this form, so the grid can be
    // wired up here although the table is opened only in FormShow.
    wwDataSourceREQUISITI = new ui::DataSource(&DBISAMTableREQUISITI, this);
    cxGridREQUISITI = new ui::DbGrid(this);
    cxGridREQUISITI->setObjectName(QStringLiteral("cxGridREQUISITI"));
    cxGridREQUISITI->setSource(wwDataSourceREQUISITI);
    // Adds one read-only column bound to a field by name; captions are decoded as UTF-8 and widths
    // are in pixels.
    const auto colonna = [&](const char *campo, const char *caption, int larghezza) {
        ui::Column c;
        c.field = QLatin1String(campo);
        c.caption = QString::fromUtf8(caption);
        c.width = larghezza;
        c.editable = false;
        cxGridREQUISITI->addColumn(c);
    };
    colonna("ZONA", "Zona climatica", 140);
    colonna("U2015", "Dal 01.10.2015", 180);
    colonna("U2021", " Dal 01.01.2019 (uso pubblico)  Dal 01.01.2021 (non pubblico)", 260);
    // Sorting by header click is off, so the rows keep the order in which the table supplies them.
    cxGridREQUISITI->setSortingEnabled(false);
    cxGridREQUISITI->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGridREQUISITI->setWordWrap(true);
    cxGridREQUISITI->horizontalHeader()->setSectionsMovable(false);
    // Row heights follow their contents, which lets the word-wrapped cells show all their lines.
    cxGridREQUISITI->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(cxGridREQUISITI, 1);

    auto *pannelloBasso = new QWidget(this);
    auto *basso = new QHBoxLayout(pannelloBasso);
    basso->addStretch();
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"), pannelloBasso);
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    basso->addWidget(ButtonCHIUDI);
    layout->addWidget(pannelloBasso);
    // Esc closes the dialog by itself (reject)
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::accept);
}

TTabellaParametriEdificioRifForm::~TTabellaParametriEdificioRifForm()
{
    // The table member is destroyed before the QDialog base deletes its child widgets. The grid is
    // detached here, while the table still exists, so that it does not outlive its data while
    // attached.
    db::restoreOnExit([&] { cxGridREQUISITI->setSource(nullptr); });
}

void TTabellaParametriEdificioRifForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can receive several show events, for example after being hidden and shown again.
    // The flag is set before FormShow runs, so a show event arriving while its error message is
    // open does not start the loading twice.
    if (!mostrata_) {
        mostrata_ = true;
        FormShow();
    }
}

void TTabellaParametriEdificioRifForm::FormShow()
{
    // Up to 100 selects the reference-building archive, above 100 the renovation limits. The
    // default 0 falls in the first group, filters on TABELLA = 0 and keeps the label's initial
    // text.
    const bool riferimento = nTabella <= 100;
    setWindowTitle(riferimento ? QStringLiteral(" Parametri Edificio di Riferimento")
                               : QStringLiteral(" Valori limiti per riqualificazione energetica"));
    const QString tabella = riferimento ? QStringLiteral("ParametriEdificioRif") : QStringLiteral("Requisiti2015");
    // For example, 103 opens Requisiti2015 with filter TABELLA = 3, while 3 opens
    // ParametriEdificioRif with the same filter.
    const int numero = riferimento ? nTabella : nTabella - 100;

    AttaccaGestoriEditor(this);
    const QString titolo = TitoloParametriEdificioRif(nTabella);
    if (!titolo.isEmpty())
        cxLabelTITOLO->setText(titolo);

    // If the archive cannot be opened, the user sees the message and the dialog stays up without
    // data. The return skips the filter and field setup, which need an open table.
    try {
        ApriTabellaArchivio(DBISAMTableREQUISITI, tabella);
    } catch (const ErroreCalcolo &e) {
        MostraMessaggioErrore(e.messaggio());
        return;
    }
    DBISAMTableREQUISITI.setFilter(QStringLiteral("TABELLA = %1").arg(numero));
    DBISAMTableREQUISITI.setFiltered(true);
    // decimal fields with their declared decimals, 0 shown as a number; the limits of these
    // tables are reals and keep all their digits
    ImpostaTestoNumeroCampi(DBISAMTableREQUISITI);
    // Runs after the filter and the field text setup, so the reloaded rows are shown with both in
    // force.
    DBISAMTableREQUISITI.refresh();
    RotellaGriglia(cxGridREQUISITI);
}

void TTabellaParametriEdificioRifForm::done(int result)
{
    // FormShow may have failed to open the table, so its state is checked before a pending edit is
    // posted. This must precede QDialog::done, which ends the modal loop and leads to the form's
    // destruction.
    if (DBISAMTableREQUISITI.active())
        PostaSeInModifica(DBISAMTableREQUISITI);
    QDialog::done(result);
}

void MostraParametriEdificioRif(qint16 tabella, QWidget *parent)
{
    TTabellaParametriEdificioRifForm finestra(parent);
    // Has to come before exec(), because the show event that exec() triggers reads the number.
    finestra.nTabella = tabella;
    finestra.exec();
}

void AggiungiMenuParametriEdificioRif(QMenu *menu, QWidget *parent)
{
    // The span lets one lambda take both arrays, although they have different lengths.
    const auto sottomenu = [&](const QString &titolo, std::span<const VoceMenu> voci) {
        QMenu *m = menu->addMenu(titolo);
        for (const VoceMenu &v : voci) {
            const qint16 numero = v.tabella;
            // The menu is the context object, so the connection ends with it. The number is
            // captured by value because the loop variable is gone when the click arrives; parent
            // is a bare pointer and must still be valid then.
            QObject::connect(m->addAction(QString::fromUtf8(v.caption)), &QAction::triggered, menu,
                             [numero, parent] { MostraParametriEdificioRif(numero, parent); });
        }
    };
    sottomenu(QStringLiteral("Parametri Edificio di Riferimento (DM \"requisiti minimi\", Appendice A)"), kParametri);
    sottomenu(QStringLiteral("Trasmittanza massima per riqualificazione energetica (DM Requisiti Minimi, Appendice B)"),
              kRiqualificazione);
}
