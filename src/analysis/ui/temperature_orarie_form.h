#pragma once
// "Temperature orarie": the hourly indoor temperatures of a zone for one service, 24 editors
// over their chart; "OK" keeps them and gives their mean, "Annulla" leaves them as they were.
// In print mode the chart is only saved as the report's picture.

#include "analysis/ui/grafico_temperature.h"
#include "platform/db/table.h"

#include <QDialog>
#include <array>

class QPushButton;

namespace ui {
class DataSource;
class DbLineEdit;
}

class TTemperatureOrarieForm : public QDialog {
    Q_OBJECT
public:
    TTemperatureOrarieForm(const QString &cartella, const QString &servizio, qint64 zona, QWidget *parent = nullptr);
    ~TTemperatureOrarieForm() override;

    db::Table DBISAMTableTORARIE;
    ui::DataSource *DataSourceTORARIE = nullptr;
    std::array<ui::DbLineEdit *, 24> cxDBTextEditORE{};
    GraficoTemperature *cxChartTEMPERATURE = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

    double Risultato() const { return risultato_; }
    void ButtonOKClick();
    void ButtonANNULLAClick();
    // The chart, 800 pixels wide, as T\<zone>_TEMPERATURE_<service>.bmp of the temporary folder.
    bool SalvaGrafico();

protected:
    void reject() override;

private:
    QString servizio_;
    qint64 zona_;
    double risultato_ = 0;
};

// The mean of the 24 values when "OK" closed the dialog, else 0; in print mode the picture is
// saved without showing the dialog, and 0. The zone's row is made with the default temperatures
// when it is missing, also in print mode.
double ApriTemperatureOrarie(const QString &cartella, const QString &servizio, qint64 zona, bool stampa,
                             QWidget *parent = nullptr);
// The picture's file: T\<zone>_TEMPERATURE_<service>.bmp.
QString FileGraficoTemperature(qint64 zona, const QString &servizio);
