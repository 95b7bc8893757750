#pragma once
// "Grafici intervento": the yearly costs before and after a measure of the diagnosis and its
// cash flows, plain and cumulated, over the technical life of the plants; in print mode the
// four charts become the pictures the diagnosis report places.

#include "common/drawing/colonna_grafico.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <array>

class GraficoWidget;
namespace db {
class Table;
}

class TGraficiInterventiMigliorativiForm : public QDialog {
    Q_OBJECT
public:
    TGraficiInterventiMigliorativiForm(db::Table &economia, qint64 intervento, const QString &descrizione,
                                       QWidget *parent = nullptr);

    // Costs before, costs after, cash flows, cumulated cash flows.
    std::array<GraficoWidget *, 4> cxGrid{};
    // T\<measure>_COSTIPRE.bmp, _COSTIPOST.bmp, _FC.bmp and _FCCUMULATI.bmp; false when one
    // could not be written.
    bool SalvaGrafici();

private:
    qint64 intervento_;
};

// The measure's rows of the economic table (ANALISIECONOMICA + N) by year, as the columns of
// the field.
QList<ColonnaGrafico> ColonneInvestimento(db::Table &economia, qint64 intervento, const char *campo);

// Shows the dialog, or in print mode saves its pictures without showing it.
void ApriGraficiInterventiMigliorativi(db::Table &economia, qint64 intervento, const QString &descrizione, bool stampa,
                                       QWidget *parent = nullptr);
