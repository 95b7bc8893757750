#pragma once
// The days of each month on which a plant is switched off, for heating, cooling or hot water:
// twelve spin editors from 0 to the month's length; closing gives the year's total and whether
// a month was changed.

#include "platform/db/table.h"

#include <QDialog>
#include <array>

namespace ui {
class DataSource;
class DbSpinEdit;
}

class TGiorniEsclusioneImpiantiForm : public QDialog {
    Q_OBJECT
public:
    TGiorniEsclusioneImpiantiForm(const QString &cartella, const QString &servizio, QWidget *parent = nullptr);
    ~TGiorniEsclusioneImpiantiForm() override;

    db::Table DBISAMTableGGESCLUSIONE;
    ui::DataSource *DataSourceGGESCLUSIONE = nullptr;
    std::array<ui::DbSpinEdit *, 12> cxSpinEditMESE{};

    bool Modificato() const { return modificato_; }
    int Totale() const { return totale_; }

protected:
    void done(int risultato) override;

private:
    bool modificato_ = false;
    int totale_ = 0;
};

// The caption of the dialog for the service ("RSC", "RFC", "ACS").
QString TitoloGiorniEsclusione(const QString &servizio);
// True when a month was changed; `totale` gets the year's switch-off days.
bool ApriGiorniEsclusioneImpianti(int &totale, const QString &cartella, const QString &servizio,
                                  QWidget *parent = nullptr);
