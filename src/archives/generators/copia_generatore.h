#pragma once
// "Seleziona" of the generator archive for a project: the archive generator replaces the
// project's current generator, with its heat-pump maps, part-load rows, cogeneration units
// and their curves, in one transaction of the work folder; then the generator takes the
// place and the primary-energy factors that its kind and carrier give it.

#include "platform/db/table.h"

#include <functional>

class Pratica;

// "Sostituire i dati del generatore attualmente presente nel documento?" unless the project
// generator is new or has no description; true when the copy may go on.
bool ConfermaSostituzioneGeneratore(Pratica &pratica, bool nuovoGeneratore);

// Copies the current row of `archivio` (a generator of GENERATORI) into the current
// GENERATORE row of the project, the tree node of that generator taking its description.
// agganciaEventi(false) quiets the project's recalculation handlers for the copy and
// agganciaEventi(true) restores them, also when the copy fails; on a failure nothing of the
// project changed and the error passes on.
void CopiaGeneratoreInPratica(Pratica &pratica, db::Table &archivio,
                              const std::function<void(bool aggancia)> &agganciaEventi = {});

// The same for the current generator of the guided composition (`generatore`, whose heat-pump
// maps and part-load rows are the tables of those names in its database): the generator row,
// which then serves heating whatever the archive says, and its maps; the caller rereads its
// map cursors.
void CopiaGeneratoreInComposizione(db::Table &archivio, db::Table &generatore);

// After a generator came from the archive: its ORDINE freed by the priority of its kind and
// its PRIORITA; before 1 October 2015 a biomass generator takes the primary-energy factors
// 0.3 and 0.7. The project's GENERATORE stays on it.
void PosizionaGeneratoreDaArchivio(Pratica &pratica);

// The primary-energy factors of the current generator from its carrier (FC_EPNR, FC_EPR):
// from 1 October 2015 the carrier's row of COMBUSTIBILI; before it an electric carrier the
// electricity factors of the project, any other FC_EPNR = 1 − FC_EPR. Posted.
void FattoriCombustibileGeneratore(Pratica &pratica);

// Whether the application date of the project is before 1 October 2015.
bool PraticaPrima2015(Pratica &pratica);
