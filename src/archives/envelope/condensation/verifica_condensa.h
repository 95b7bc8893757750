#pragma once
// The condensation check of opaque structures: surface condensation by the minimum
// temperature factor fRsi (UNI EN ISO 13788) and interstitial condensation over a yearly
// cycle of Glaser months, for one structure or for every calculated structure of a project.

#include "archives/envelope/condensation/finestra_condensa.h"

#include "platform/db/table.h"

#include <QString>

class Pratica;

struct TVerificaSuperficiale {
    QString cVerifica;
    double nFRsiStruttura = 0;
    int nMese = 0;  // critical month, 0 for none
    double nFRsiMax = 0;
};

// The critical month of the zone of the element's room against the structure's fRsi, with
// the fixed interior surface resistance 0.25 m²K/W.
void VerificaCondensaSuperficiale(db::Table &struttura, db::Table &elemento, db::Table &dati,
                                  TVerificaSuperficiale &risultato);

// The yearly check of the structure row with its layers `strati` under the conditions of
// the zone of the element's room: the cycle starts from the first month with condensate
// (searched from September on) and accumulates it month by month in `condense` (an open,
// empty CONDENSEANNUALI); the condensate must dry out by the twelfth month. With `disegno`
// every total row gets the month's diagram (DisegnatoreGlaserCorrente).
void VerificaCondensaStruttura(db::Table &condense, db::Table &struttura, db::Table &strati, db::Table &elemento,
                               db::Table &dati, const ArchiviStrati &archivi, FinestraCondensa *finestra,
                               TVerificaCondensa &risultato, bool disegno, bool superiore);

// Every calculated wall, then every horizontal structure that a floor element uses, of the
// project: "VERIFICATA", or "NON Verificata [" + code + "]" for the first structure that
// fails and is used by an element that counts (not excluded, not internal to the zone).
// Each structure is checked under the conditions of the first element that uses it.
void VerificaCondensaStrutture(Pratica &pratica, bool mantieniProgress, QString &risultato);
