/*
 * Edits the 24 hourly temperatures of one zone and service in a single record, with a chart that
 * follows the typing. The constructor opens the record and links it to both the editors and the
 * chart. "OK" posts it and keeps the profile's average as the result; any other way out cancels
 * the edit and gives 0. The same form can also write the chart to an image file without being
 * shown.
 */
#include "analysis/ui/temperature_orarie_form.h"

#include "analysis/diagnosis/diagnosi_pratica.h"
#include "analysis/ui/controlli_diagnosi.h"
#include "analysis/diagnosis/profili_diagnosi.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_line_edit.h"
#include "platform/os/output_file.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TTemperatureOrarieForm::TTemperatureOrarieForm(const QString &cartella, const QString &servizio, qint64 zona,
                                               QWidget *parent)
    : QDialog(parent), servizio_(servizio), zona_(zona)
{
    setObjectName(QStringLiteral("TemperatureOrarieForm"));
    setWindowTitle(QStringLiteral("Temperature orarie"));
    ApriProfiloOrario(DBISAMTableTORARIE, cartella, zona, servizio);
    ImpostaTestoNumeroCampi(DBISAMTableTORARIE);
    DataSourceTORARIE = new ui::DataSource(&DBISAMTableTORARIE, this);

    auto *layout = new QVBoxLayout(this);
    // two bands of twelve hours, each an hour row over a degrees row
    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(3);
    for (int banda = 0; banda < 2; ++banda) {
        // Each band takes two grid rows: band 0 uses rows 0 and 1, band 1 uses rows 2 and 3.
        const int r = banda * 2;
        griglia->addWidget(new QLabel(QStringLiteral(" Ora: ")), r, 0);
        griglia->addWidget(new QLabel(QStringLiteral(" Gradi (°C): ")), r + 1, 0);
        for (int c = 0; c < 12; ++c) {
            // Hours run from 1 to 24, while the array is indexed from 0. In band 1 with c = 0 the
            // hour is 13, bound to ORE13 and kept in cxDBTextEditORE[12], in grid column 1 because
            // column 0 holds the captions.
            const int ora = banda * 12 + c + 1;
            auto *testa = new QLabel(QString::number(ora));
            testa->setAlignment(Qt::AlignCenter);
            griglia->addWidget(testa, r, c + 1);
            auto *e = new ui::DbLineEdit;
            e->setObjectName(QStringLiteral("cxDBTextEditORE%1").arg(ora));
            e->bind(DataSourceTORARIE, QStringLiteral("ORE%1").arg(ora));
            e->link().setAutoPost(false);  // kept only by "OK"
            e->setFixedWidth(54);
            e->setAlignment(Qt::AlignRight);
            griglia->addWidget(e, r + 1, c + 1);
            cxDBTextEditORE[size_t(ora - 1)] = e;
        }
    }
    layout->addLayout(griglia);
    cxChartTEMPERATURE = new GraficoTemperature;
    cxChartTEMPERATURE->setObjectName(QStringLiteral("cxChartTEMPERATURE"));
    // Any service code other than "RSC" is drawn as cooling; SalvaGrafico applies the same test.
    cxChartTEMPERATURE->setRaffrescamento(servizio != QLatin1String("RSC"));
    // The whole profile is loaded once here; later changes arrive one hour at a time through the
    // handlers set below.
    cxChartTEMPERATURE->setOre(LeggiOreProfilo(DBISAMTableTORARIE));
    layout->addWidget(cxChartTEMPERATURE, 1);

    const QList<QPushButton *> pulsanti =
        diagnosi::BarraPulsanti(layout, {{"ButtonOK", "OK"}, {"ButtonANNULLA", "Annulla"}});
    ButtonOK = pulsanti[0];
    ButtonANNULLA = pulsanti[1];
    connect(ButtonOK, &QPushButton::clicked, this, [this] { EseguiMostrandoErrore([this] { ButtonOKClick(); }); });
    connect(ButtonANNULLA, &QPushButton::clicked, this, &TTemperatureOrarieForm::ButtonANNULLAClick);

    // the chart's point of an hour follows its editor at once
    for (int ora = 1; ora <= 24; ++ora)
        DBISAMTableTORARIE.setOnChange(QStringLiteral("ORE%1").arg(ora), [this](db::Field f) {
            // The hour is taken from the name of the changed field, so the same handler body
            // serves all 24 fields.
            cxChartTEMPERATURE->setOra(NumeroOraDaCampo(f.name()), f.asDouble());
        });
    AttaccaGestoriEditor(this);
    resize(960, 480);
}

// An edit still open is dropped rather than posted. The source is detached because, as a child
// object, it is deleted only after the member table has been destroyed.
TTemperatureOrarieForm::~TTemperatureOrarieForm()
{
    db::restoreOnExit([&] {
        if (DBISAMTableTORARIE.active() && DBISAMTableTORARIE.editing())
            DBISAMTableTORARIE.cancel();
        DataSourceTORARIE->setTable(nullptr);
    });
}

// Editors do not post by themselves, so their text is first committed to the record and then
// posted. The average is read from the record after that, before accept ends the dialog.
void TTemperatureOrarieForm::ButtonOKClick()
{
    DataSourceTORARIE->commitControls();
    DBISAMTableTORARIE.post();
    risultato_ = MediaProfilo(LeggiOreProfilo(DBISAMTableTORARIE));
    accept();
}

void TTemperatureOrarieForm::ButtonANNULLAClick() { reject(); }

// "Annulla", Esc and the window's close button all arrive here.
void TTemperatureOrarieForm::reject()
{
    // what was typed and not kept is lost
    if (DBISAMTableTORARIE.active() && DBISAMTableTORARIE.editing())
        DBISAMTableTORARIE.cancel();
    // Callers of ApriTemperatureOrarie see 0 as "nothing confirmed".
    risultato_ = 0;
    QDialog::reject();
}

QString FileGraficoTemperature(qint64 zona, const QString &servizio)
{
    return DiagnosiPratica::FileGraficoTemperature(zona, servizio);
}

// Draws an 800 by 400 image from the record's values, not from the chart on screen, so it works on
// a form that was never shown. An empty error text from the writer means success.
bool TTemperatureOrarieForm::SalvaGrafico()
{
    return os::writeWholeImageError(
               FileGraficoTemperature(zona_, servizio_),
               ImmagineGraficoTemperature(LeggiOreProfilo(DBISAMTableTORARIE), servizio_ != QLatin1String("RSC"), 800, 400), "BMP")
        .isEmpty();
}

double ApriTemperatureOrarie(const QString &cartella, const QString &servizio, qint64 zona, bool stampa, QWidget *parent)
{
    TTemperatureOrarieForm f(cartella, servizio, zona, parent);
    // When printing, the form serves only to open the profile and write its chart. A failure is
    // reported with the file's path, and 0 is returned either way.
    if (stampa) {
        if (!f.SalvaGrafico())
            MostraMessaggioErrore(QStringLiteral("Impossibile scrivere il grafico ") +
                                  QDir::toNativeSeparators(FileGraficoTemperature(zona, servizio)));
        return 0;
    }
    f.exec();
    return f.Risultato();
}
