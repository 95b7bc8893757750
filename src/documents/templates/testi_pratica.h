#pragma once
// The computed variables of a composition, by group, each group appending its variables in the
// order of replacement; and the descriptive texts of zones, plants and generators.

#include "documents/templates/testo_composto.h"

#include <QString>

class Pratica;
class TStampaDocumentiForm;
namespace db {
class Table;
}

// "DATI.PROVINCIA.ESTESA", "DATI.TIPOINTERVENTO.DESCRIZIONEESTESA", "DATI.EDIFICIO.PUBBLICO"
// and the five "SOGGETTI." lists.
void AggiungiTestiDati(TStampaDocumentiForm &f);
// "EDIFICIO.CLASSIFICAZIONE" to "DATAODIERNA".
void AggiungiTestiEdificio(TStampaDocumentiForm &f);
// "DATITECNICO.RELAZIONEDGN" to "EDIFICIO.ELENCO.DATITERMICI_DGN".
void AggiungiTestiTecnicoDiagnosi(TStampaDocumentiForm &f);
// "GENERATORE.TIPOEMISSIONE" to "DIAGNOSI.INTERVENTI".
void AggiungiTestiDiagnosi(TStampaDocumentiForm &f);

// The intervention text of a code for a legal regime; empty outside codes 1 to 8.
QString TestoTipoIntervento(int codice, int regime);

// "ZONE.CALCOLI": one block per zone, in ORDINE order.
TestoComposto TestoZoneCalcoli(Pratica &pratica);
// The thirteen plant texts, "EDIFICIO.DESCRIZIONEIMPIANTO" to "EDIFICIO.DESCRIZIONEALTRIIMPIANTI".
void AggiungiTestiImpianti(TStampaDocumentiForm &f);
// "EDIFICIO.IMPIANTO.SPECIFICHE.EMISSIONE", "...REGOLAZIONE", "...DISTRIBUZIONE".
void AggiungiSpecificheImpianti(TStampaDocumentiForm &f);
// "GENERATORE.CALCOLI": one block per generator, then the building part.
TestoComposto TestoGeneratoreCalcoli(Pratica &pratica);

// The terminal text of an emission code (1 to 20); empty for any other.
QString TestoTerminaleEmissione(qint64 codice);
// The lines of a generator by its kind, the GENERATORE row (and its COGENERATORI modules) at
// hand; each line ends with a line break.
TestoComposto RigheGeneratore(Pratica &pratica, db::Table &generatore);
