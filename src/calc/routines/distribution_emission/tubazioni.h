#pragma once
// Heat losses of distribution circuits computed pipe by pipe (analytic method): the pipes of one
// circuit of the project's pipe table TUBAZIONI, identified by owner (a zone of EDIFICIO or a
// GENERATORE row), plant and service, give twelve monthly losses in MJ.

#include "calc/routines/base/mensili.h"

class Pratica;
namespace db { class Table; }

// Temperature around a pipe and the recoverable share of its losses by where it runs
// (UBICAZIONE): the zone's temperature, the outside one (+5 °C in a boiler room) and k0.
struct UbicazioneTubazione {
    enum class Ambiente { Esterno, CentraleTermica, ZonaStagione, ZonaRiscaldamento } ambiente;
    double k0;               // -1: the ratio of the embedding layers
};
UbicazioneTubazione LeggiUbicazioneTubazione(const QString &codice);

// Whether the plant has any pipe of the service (heating or hot water): its own, its zones' or its
// generators'. The pipe table is left without filter.
bool ImpiantoConTubazioni(db::Table &tubazioni, qint64 impianto, bool acquaCaldaSanitaria);
// Whether the circuit of the owner (a zone of EDIFICIO or a GENERATORE row) in the plant has a
// pipe of the service: the pipes its losses are computed from. The pipe table is left without
// filter.
bool CircuitoConTubazioni(db::Table &tubazioni, db::Table &proprietario, qint64 impianto, bool acquaCaldaSanitaria);

// The losses are zeroed first; with `acquaCaldaSanitaria` and `zonaRecupero` >= 0 only the part of
// the hot-water losses regained in that zone. The pipe table is left without filter.
void CalcolaPerditeTubazioni(Pratica &pratica, db::Table &tubazioni, db::Table &dati, db::Table &proprietario,
                             const Mensili &energia, const GiorniMensili &giorni, const NomiMesi &mesi,
                             Mensili &perdite, double temperaturaMedia, qint64 impianto, bool acquaCaldaSanitaria,
                             qint64 zonaRecupero, bool raffrescamento);
