#pragma once
// Season dates, nearest weather station and mean season temperature written into or read
// from the project's records.

#include "platform/db/table.h"

#include <QList>
#include <QStringList>

// Writes DATAINIZIORSC, DATAFINERSC, DATAINIZIORFC and DATAFINERFC of the record in this
// year (CalcolaDateStagioniCalcolo) and posts it. A day outside its month throws
// std::invalid_argument before the record is touched.
void ImpostaDateStagioniCalcolo(db::Table &record, int nR, int nF, const QStringList &mesiR, const QStringList &mesiF,
                                const QList<int> &lunghezzeR, const QList<int> &lunghezzeF,
                                const QList<int> &giorniR, const QList<int> &giorniF);

// Moves the stations dataset (LATITUDINE*/LONGITUDINE* degrees, minutes, seconds and
// ZONAVENTO) to the station nearest to the point, the first of equal distances; with the
// filter flag and a wind zone above 0 only stations of that zone count. Any filter is
// removed afterwards. True when a station was found.
bool CercaLocalitaPiuVicina(int latitudineGradi, int latitudinePrimi, int latitudineSecondi, int longitudineGradi,
                            int longitudinePrimi, int longitudineSecondi, db::Table &stazioni, bool filtra,
                            int zonaVento);

// Mean outdoor temperature of the legal heating season from the DATI record: ZONACLIMA,
// GLASER_TEMPEXT_<MMM> and GGRISCALDAMENTO; 0 when the heating days are 0.
double TemperaturaMediaStagioneRiscaldamento(db::Table &dati);
