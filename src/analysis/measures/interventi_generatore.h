#pragma once
// The values the generator, solar and photovoltaic pages of the measures write into the
// measure's generator in its copy: the conversion factors of its fuel, the collector of
// Prospetto C.2 of UNI/TS 11300-4, the circulators' power of its Appendix C.2.9, and the
// heat pump that cannot be.

#include <QString>

class Pratica;
namespace db {
class Table;
}

// The fuel of the current generator row changed: FC_EPNR and FC_EPR from the copy's carriers
// (project applied from 1 October 2015) or, before that date, 1 and 0 (biomass 0.3 and 0.7) and
// grid electricity's factors for an electric fuel. The row is posted.
void AggiornaFattoriConversione(Pratica &copia, db::Table &generatore);

// The hot-water generator of Prospetto 31 chosen on the row (ACSPROSPETTO31INDEX of a generator
// or of a local hot-water measure): its generation efficiency ACSETAGN for the project, posted.
void AggiornaRendimentoAcsGeneratore(Pratica &progetto, db::Table &generatore);

// The collector type of Prospetto C.2 (1 to 3, any other value the unglazed type 4): η0, a1, a2,
// IAM and the type, into the current row (posted).
void ImpostaCollettoreProspettoC2(db::Table &generatore, double valore);

// The circulators' nominal power of a solar plant of `superficie` m² of aperture, W.
double PotenzaCircolatoriSolare(double superficie);

// An electric heat pump of absorption type, which the pages refuse: the message, empty when
// the pump can be calculated.
QString RifiutoPompaDiCalore(const QString &combustibile, const QString &tipologia);
