#pragma once
// Primary energy of the whole set of services per m², and the primary-energy factors of the
// fuels of the shared archive.

#include <QString>

namespace db { class Table; }

// kWh/m² of the item (a zone key or -1) over the four monthly result tables (heating and hot
// water, cooling, lighting, transport), plant -1, with the pass suffix; 0 when the area is not
// positive. A table that is not open and a missing row add nothing.
double SommaEnergiaPrimariaNonRinnovabile(db::Table &principale, db::Table &raffrescamento, db::Table &illuminazione,
                                          db::Table &trasporto, const QString &suffisso, double superficie,
                                          qint64 idElemento);
double SommaEnergiaPrimariaRinnovabile(db::Table &principale, db::Table &raffrescamento, db::Table &illuminazione,
                                       db::Table &trasporto, const QString &suffisso, double superficie,
                                       qint64 idElemento);

// FP_NREN of natural gas from COMBUSTIBILI (the first row whose description contains
// "METANO"); 1.05 when there is none or it holds 0.
double LeggiFattoreEnergiaPrimariaMetano(db::Table &combustibili);
// FP_NREN (or FP_REN) of the first row whose description contains the fuel's name, both
// upper-cased; a factor of 0 is returned as it is. Without such a row (or without a name)
// 1 for the non-renewable and 0 for the renewable factor, and `trovato` false.
double LeggiFattoreEnergiaPrimariaCombustibile(db::Table &combustibili, const QString &combustibile, bool nonRinnovabile,
                                               bool *trovato = nullptr);
// The same on COMBUSTIBILI of the shared archives below SystemPath2015; the defaults when the
// archive has no such table.
double LeggiFattoreEnergiaPrimariaMetano();
double LeggiFattoreEnergiaPrimariaCombustibile(const QString &combustibile, bool nonRinnovabile, bool *trovato = nullptr);
