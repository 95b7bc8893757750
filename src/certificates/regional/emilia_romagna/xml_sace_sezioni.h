#pragma once
// The repeated blocks of the SACE file that come from the window's grids: one `DatoCatastale`
// per cadastral row, one `Proprietari` per owner, the reachable totals of the record and one
// `InterventoMigliorativo` per improvement measure, each numbered from 1 in the grid's order.

#include "platform/xml/element.h"

#include <QString>

class ScritturaSACE;

void ScriviDatiCatastaliSACE(ScritturaSACE &s, xml::Element certificato);
void ScriviProprietariSACE(ScritturaSACE &s, xml::Element certificato);
// `InterventoMigliorativoTotale` when EPGLNRENRAGG is above 0 and CLASSERAGG is filled.
void ScriviInterventoTotaleSACE(ScritturaSACE &s, xml::Element certificato);
void ScriviInterventiMigliorativiSACE(ScritturaSACE &s, xml::Element certificato);

// The payback time of a measure in whole years, halves away from zero ("7.5" gives "8", "7.49"
// gives "7"); empty when the cell holds no number.
QString AnniStimaRitornoSACE(const QString &cella);
