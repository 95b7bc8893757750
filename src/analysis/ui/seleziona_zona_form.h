#pragma once
// "Selezionare la zona da cui copiare i dati": the other thermal zones of the project; "OK" or a
// double click asks before choosing one.

#include "platform/db/table.h"

#include <QDialog>

namespace ui {
class DataSource;
class DbGrid;
}

class TSelezionaZonaForm : public QDialog {
    Q_OBJECT
public:
    TSelezionaZonaForm(const QString &cartella, qint64 zonaCorrente, QWidget *parent = nullptr);
    ~TSelezionaZonaForm() override;

    db::Table DBISAMTableZONE;
    ui::DataSource *DataSourceZONE = nullptr;
    ui::DbGrid *cxGridZONE = nullptr;

    qint64 Risultato() const { return risultato_; }
    // After the question: the zone chosen and the dialog closed, or it stays open.
    void ButtonOKClick();

private:
    qint64 risultato_ = -1;
};

// The IDUNICO of the zone chosen, or -1.
qint64 ApriSelezionaZona(const QString &cartella, qint64 zonaCorrente, QWidget *parent = nullptr);
