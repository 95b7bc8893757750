/*
 * Modal picker for one number: it lists the rows of the shared table PROSPETTO16CM, filtered by
 * number of floors, and hands back the CMUNITARIA of the row chosen. The constructor builds the
 * widgets over a table that is still closed; the first showEvent opens it and applies the filter,
 * and the combo box filters it again from then on. Scegli stores the value in nResult and closes,
 * and ApriTabellaCMProspetto16 returns it, 0 standing for no choice.
 */
#include "archives/envelope/ui/tabella_cm_prospetto16_form.h"

#include "archives/envelope/structures/calcolatori_strato.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TTabellaCMProspetto16Form::TTabellaCMProspetto16Form(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TabellaCMProspetto16Form"));
    setWindowTitle(QStringLiteral("Capacità termica per unità di superficie di involucro [kJ/(m2 × K)]"));
    resize(760, 420);
    auto *layout = new QVBoxLayout(this);
    auto *alto = new QHBoxLayout;
    alto->addWidget(new QLabel(QStringLiteral(" Numero di piani:"), this));
    cxComboBoxNUMEROPIANI = new QComboBox(this);
    cxComboBoxNUMEROPIANI->setObjectName(QStringLiteral("cxComboBoxNUMEROPIANI"));
    cxComboBoxNUMEROPIANI->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral(">=3")});
    alto->addWidget(cxComboBoxNUMEROPIANI);
    alto->addStretch();
    layout->addLayout(alto);

    dsPROSPETTO16CM = new ui::DataSource(&DBISAMTablePROSPETTO16CM, this);
    cxGridPROSPETTO16 = new ui::DbGrid(this);
    cxGridPROSPETTO16->setObjectName(QStringLiteral("cxGridPROSPETTO16"));
    cxGridPROSPETTO16->setSource(dsPROSPETTO16CM);
    for (const auto &[campo, caption, larghezza] :
         {std::tuple{"INTONACI", "Intonaci", 150}, std::tuple{"ISOLAMENTO", "Isolante", 150},
          std::tuple{"PARETIESTERNE", "Pareti esterne", 150}, std::tuple{"PAVIMENTI", "Pavimenti", 150},
          std::tuple{"CMUNITARIA", "Valore", 80}}) {
        ui::Column c;
        c.field = QLatin1String(campo);
        c.caption = QString::fromUtf8(caption);
        c.width = larghezza;
        c.editable = false;
        cxGridPROSPETTO16->addColumn(c);
    }
    cxGridPROSPETTO16->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGridPROSPETTO16->horizontalHeader()->setSectionsMovable(false);
    cxGridPROSPETTO16->setEmptyText(QStringLiteral(
        "La tabella PROSPETTO16CM degli archivi condivisi non ha righe: compilarla con i valori della norma"));
    layout->addWidget(cxGridPROSPETTO16, 1);

    auto *basso = new QHBoxLayout;
    basso->addStretch();
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    ButtonOK->setDefault(true);
    basso->addWidget(ButtonOK);
    basso->addWidget(ButtonCHIUDI);
    layout->addLayout(basso);

    connect(ButtonOK, &QPushButton::clicked, this, &TTabellaCMProspetto16Form::Scegli);
    connect(cxGridPROSPETTO16, &QAbstractItemView::doubleClicked, this, &TTabellaCMProspetto16Form::Scegli);
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::reject);
    // The list position plus one is the number of floors: "1" gives 1, "2" gives 2 and ">=3" gives
    // 3. A change made before the table is open is skipped here, since showEvent applies whatever
    // choice it finds.
    connect(cxComboBoxNUMEROPIANI, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (DBISAMTablePROSPETTO16CM.active())
            FiltraPianiProspetto16(DBISAMTablePROSPETTO16CM, i + 1);
    });
}

// The table is a member and dies before the child widgets do, so the grid must let go of it here.
TTabellaCMProspetto16Form::~TTabellaCMProspetto16Form() { cxGridPROSPETTO16->setSource(nullptr); }

void TTabellaCMProspetto16Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event again whenever the dialog reappears; the table must be opened just
    // once. The flag is set before the opening, so a failure is not retried either.
    if (mostrata_)
        return;
    mostrata_ = true;
    try {
        ApriTabellaArchivio(DBISAMTablePROSPETTO16CM, QStringLiteral("PROSPETTO16CM"));
    } catch (const ErroreCalcolo &e) {
        // The dialog stays up with a closed table; "OK" then closes it with nResult still 0.
        MostraMessaggioErrore(e.messaggio());
        return;
    }
    ImpostaTestoNumeroCampi(DBISAMTablePROSPETTO16CM);
    RotellaGriglia(cxGridPROSPETTO16);
    FiltraPianiProspetto16(DBISAMTablePROSPETTO16CM, cxComboBoxNUMEROPIANI->currentIndex() + 1);
}

void TTabellaCMProspetto16Form::Scegli()
{
    db::Table &t = DBISAMTablePROSPETTO16CM;
    // With a closed table or no rows there is no current record to read, so nResult keeps its 0
    // and the dialog closes all the same.
    if (t.active() && !t.isEmpty())
        nResult = t.field(QStringLiteral("CMUNITARIA")).asDouble();
    accept();
}

double ApriTabellaCMProspetto16(QWidget *parent)
{
    TTabellaCMProspetto16Form f(parent);
    f.exec();
    return f.nResult;
}
