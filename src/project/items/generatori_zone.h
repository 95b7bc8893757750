#pragma once
// The links of an open project between its thermal zones and the plants and generators that
// serve them: GENERATORIPERZONA (one row per heated zone and generator) and IMPIANTIPERZONA
// (one row per zone and plant, with the zone's emission and regulation data).

#include <QString>
#include <functional>

class Pratica;

// Links every generator with every heated zone (EDIFICIO TIPO 1): rows of zones or generators
// that are gone, or of unserved zones, are deleted; each pair gets its row, with the
// generator's ORDINE and services; other values of an existing row stay. With `chiedi` the
// user confirms first (Cancel, the default, changes nothing).
void AssociaGeneratoriZone(Pratica &pratica, bool chiedi);

// Appends the IMPIANTIPERZONA row of the zone and the plant (-1: the first plant of the
// building; with no plant nothing is appended) with its defaults and the plant's services.
void AggiungiImpiantoAZona(Pratica &pratica, qint64 zona, qint64 impianto);

// What a plant is, read from the work folder: kind 1 its description (`testo` unchanged when
// there is no such plant), 2 the descriptions of its generators one a line, 3 the services
// as four characters "1" or "0": heating, hot water, cooling, ventilation by an air-handling
// unit.
void LeggiDatiImpianto(const QString &cartellaLavoro, qint64 impianto, int tipo, QString &testo);

// The project's GENERATORE shows only the generators of the plant.
void FiltraGeneratoriImpianto(Pratica &pratica, qint64 impianto);

// Some generator has no GENERATORIPERZONA row (false for a project without generators).
bool EsisteGeneratoreNonAssociato(Pratica &pratica);

// Rewrites RSC, ACS, RFC, VEN of every IMPIANTIPERZONA row from its plant's services, then
// leaves cooling (RFC) to the first plant row of each heated zone only.
void AggiornaServiziImpiantiPerZona(const QString &cartellaLavoro);

// The plant has a generator of kind "GENERATORE A BIOMASSA".
bool EsisteGeneratoreBiomassaImpianto(const QString &cartellaLavoro, qint64 impianto);

// The current plant row (EDIFICIO) has just been given local hot-water generators in each
// zone: its generators that make hot water (solar thermal aside) are, once the user agrees,
// taken off hot water when they also heat and deleted through `eliminaGeneratore` (the
// generator's key) otherwise. Nothing happens when the mark is off.
void CambiaAcsLocalePerZona(Pratica &pratica, const std::function<void(qint64 generatore)> &eliminaGeneratore);
