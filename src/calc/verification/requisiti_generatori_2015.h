#pragma once
// The minimum efficiencies of new generators under the 2015 rules when the works touch only
// the plant: nominal useful efficiency of combustion generators, COP of heat pumps in
// heating, EER of chillers.

#include <QString>

class Pratica;
namespace db { class Table; }

// The limit of RequisitiPdc for the table (6 electric compression heat pumps, 8 other heat
// pumps, 7 electric chillers, 9 other chillers) and machine type, 5 % lower with `riduci`;
// -1 without the row or its value, with `mancante`, when given, naming the row to fill.
double LeggiRequisitoPompaCalore(int tabella, int tipo, bool riduci, QString *mancante = nullptr);

// The minimum nominal useful efficiency (%) of a generator of Pn kW: 90 + 2 log10(Pn) up to
// 400 kW, 95.2 above (and for a power not given).
double RendimentoUtileMinimo(double potenzaNominale);

// The machine type of a heat pump in heating for table 6 or 8, by cold source ("1" indoor
// air, "2" outdoor air, "3" water) and heat-carrier fluid; any other source keeps `precedente`.
int TipoPompaCaloreRiscaldamento(int tabella, const QString &sorgenteFredda, const QString &fluido,
                                 double potenzaNominale, int precedente);

// Table and machine type of a chiller by energy carrier (1 electricity) and kind of machine
// (1 air-air, 2 water-air, 3 air-water, 4 water-water); any other kind keeps `tipo`.
void TabellaTipoRaffrescamento(int vettore, int macchina, double potenzaNominale, int &tabella, int &tipo);

// Rows 3 "etaU", 4 "COP" and 4 "EER" for works of codes 15, 17 and 18; a row is written only
// when some item set a positive limit.
void VerificaGeneratori2015(Pratica &pratica, db::Table &verifiche, const QString &tipoIntervento);
