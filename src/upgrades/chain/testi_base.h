#pragma once
// The update of the base report texts: given texts searched in each template of the base-text
// folder and replacement texts put there, everything else kept, the users' own edits too. The
// two updates of the archive chain ("5.02e" and "6.01l") run it after the chain has committed.

#include <QStringList>

// For each file in order (a file that is not there is passed over): loads the VEL template (a file that cannot be loaded is reported by
// the loader and left as it is), then for each pair i in order, every occurrence of search
// text i, in document order, gets the paragraph alignment i and is replaced by replacement
// text i placed `spostamenti` i characters from it (negative: before it). A place that already
// holds the replacement is left, so that a second run changes nothing. The file is saved in
// its own format and page settings, replaced only once written whole.
void EseguiAggiornaTestiBase(const QStringList &testiBase, const QStringList &cerca, const QStringList &sostituisci,
                             const QStringList &allineamenti, const QStringList &spostamenti);

// The statement of sworn substitute declaration in the technical report and the works
// certification of "Relazione59.vel" and "Asseverazione.vel".
void AggiornaTestiBaseVersione502e();
// The plant descriptions' placeholders moved from the generator to the building in the five
// technical-report templates.
void AggiornaTestiBaseVersione601l();
