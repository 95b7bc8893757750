#pragma once
// The read-only grids of the energy bills, of their comparison with the diagnosis model, of
// the model's validation and of the measures, with the texts their cells show: a zero (or a row without unit and
// fuel) shows nothing, consumptions carry their unit (kWh for district heating billed without
// one), costs the money format.

#include <QIcon>
#include <QString>

namespace ui {
class DataSource;
class DbGrid;
}

ui::DbGrid *GrigliaConsumi(ui::DataSource *consumi);
ui::DbGrid *GrigliaRaffronto(ui::DataSource *raffronto);
ui::DbGrid *GrigliaValidazione(ui::DataSource *validazione);
// The measures with their economics; the payback in whole years.
ui::DbGrid *GrigliaInterventi(ui::DataSource *interventi);

// The picture of a congruity code "1" to "4".
QIcon IconaCongruita(const QString &codice);
