#pragma once
// Readers of the legal-check table: the project's value (CALCOLATO) for the real building,
// the limit (LIMITE) for a reference-building pass (non-empty suffix). A missing row gives 0.

#include <QString>

namespace db {
class Table;
}

// Rows "EtaH" and "EtaC", read for the whole project (item -1) or a reference pass; 0 else.
double LeggiVerificaEtaH(db::Table &verifiche, const QString &suffisso, qint64 idElemento);
double LeggiVerificaEtaC(db::Table &verifiche, const QString &suffisso, qint64 idElemento);
// Row "EtaW" likewise; for a single item the table is a monthly result table and the value
// is QW,nd / (Ep,W,nren + Ep,W,ren) of that item in kWh (0 when the sum is not positive or the
// table has no IDUNICOEDIFICIO).
double LeggiVerificaEtaW(db::Table &tabella, const QString &suffisso, qint64 idElemento);
// Rows "Ht" and "Asol,est", for the whole project only.
double LeggiVerificaHt(db::Table &verifiche, const QString &suffisso, qint64 idElemento);
double LeggiVerificaAsolEst(db::Table &verifiche, const QString &suffisso, qint64 idElemento);
// Renewable shares by kind: 1 heating (ORDINE 181), 2 cooling (182), 3 hot water (170),
// 4 heating and hot water (184), 5 all three (180); 0 for another kind.
double LeggiVerificaPerOrdine(db::Table &verifiche, const QString &suffisso, int tipo, qint64 idElemento);
