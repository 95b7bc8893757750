// Data kept in line by the zone and plant pages: the emission of a zone whose plant declares no
// heating, the look-up columns of the per-zone lists, the generator of a tree node, and the
// links of one generator with chosen zones.
#pragma once

#include <QString>
#include <QStringList>

class Pratica;

// A zone whose plant has a generator "IMPIANTO RISCALDAMENTO ASSENTE" gets the emission of
// infrared heaters (E8) or of convectors on its row of that plant; true when the zone has that
// row, whose emission, regulation and distribution the page then disables. GENERATORE is left
// unfiltered.
bool AggiornaZonaSenzaRiscaldamento(Pratica &pratica);

// EDIFICIO of the work folder has a row below the key.
bool HaVociFiglie(const QString &cartellaLavoro, qint64 chiave);

// The current tree node's description becomes its generator's.
void CambiaDescrizioneGeneratore(Pratica &pratica);
// The other way: the description of the current GENERATORE row given to its node of the
// project tree (TIPO 11), whose text the tree shows.
void CambiaDescrizioneNodoGeneratore(Pratica &pratica);

// The rows of the current zone: generator description and kind in GENERATORIPERZONA, plant
// description, generators and services in IMPIANTIPERZONA.
void AggiornaElenchiZona(Pratica &pratica);

// The current generator serves exactly the listed zones (keys as texts): its rows are made
// again, with its priority as ORDINE and its services. Nothing without a current generator.
void AssociaGeneratoreAlleZone(Pratica &pratica, const QStringList &zone);

// The zone keys the current generator serves, as texts.
QStringList ZoneDelGeneratore(Pratica &pratica);
