#pragma once
// "Dati impianti": the renewable plants of a certificate as a grid of kind, year, power or area
// and cadastre code, edited and returned as the plant grid text (rows joined by CR LF, cells by
// "§"). Called silently it only brings a grid text to its normal form.

#include <QDialog>

class QTableWidget;

class TDatiImpiantoMultiploForm : public QDialog {
    Q_OBJECT
public:
    explicit TDatiImpiantoMultiploForm(QWidget *parent = nullptr);

    QString cDatiImpianto;
    QString cResult;
    bool lSilent = false;

    QTableWidget *cxGridIMPIANTI = nullptr;

    void CaricaGriglia();   // the grid text into the grid, empty lines dropped
    void ScriviRisultato(); // the grid into cResult
    void Appendi();
    void Elimina();

protected:
    void showEvent(QShowEvent *event) override;
};

// The plant kinds the kind column offers; another text typed stays.
QStringList TipiImpiantoRinnovabile();

void EditMultiplePlants(const QString &datiImpianto, bool silent, QString &result, QWidget *parent = nullptr);
