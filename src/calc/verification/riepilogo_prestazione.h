#pragma once
// The energy performance summary of a calculated project: primary energy and indices per
// service, the energy delivered per carrier and each carrier's consumption and cost. Pages,
// prints, certificates and exports run it on demand; it only reads the result tables.

#include <QtGlobal>

class Pratica;
class FinestraBilancio;
namespace db { class Table; }

// Replaces the four summary tables (primary energy, carrier balance, fuel summary, indices) from
// the base-pass columns of the four result tables (heating, cooling, lighting, transport).
// `chiave` is -1 for the whole building or a zone's IDUNICO: it selects the primary-energy rows
// only, the carrier tables always describe the building. `edificio` is the project tree (the
// diagnosis passes its own copy). Carriers missing from the archive, or with no heating value,
// are reported in the project's error list. The result tables keep their filters; they end on
// "IndiceIndex", or on their own index when a database error stops the run (the error is
// passed on).
void RiepilogaIndiciPrestazioneEnergetica(Pratica &pratica, FinestraBilancio &finestra, db::Table &energiaPrimaria,
                                          db::Table &bilancio, db::Table &combustibili, db::Table &indici,
                                          db::Table &risultatiH, db::Table &risultatiC, db::Table &risultatiL,
                                          db::Table &risultatiT, db::Table &edificio, qint64 chiave);

// The same on the project's own tables.
void RiepilogaIndiciPrestazioneEnergetica(Pratica &pratica, FinestraBilancio &finestra, qint64 chiave);
