#pragma once
// The subjects of a project (SOGGETTI): a new one at the end or before the current one; the
// name shown in the subjects list is TestoSoggetto.

#include "project/items/soggetti_elenco.h"

class Pratica;

// A subject "Nuovo Soggetto" with the role "Committente": at the end (its ORDINE its own key)
// or, with `appendi` false, in the place of the current one, which moves on with those after.
void NuovoSoggetto(Pratica &pratica, bool appendi);

