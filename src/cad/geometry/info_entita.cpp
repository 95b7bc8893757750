/*
 * Finds where an entity ends in the record list; a head without continuation records gives its own
 * index.
 */
#include "cad/geometry/info_entita.h"

namespace cad {

int UltimoRecordEntita(const ListaRecord &lista, int testa)
{
    const QChar lettera = lista[testa]->Entita;
    int ultimo = testa;
    while (ultimo + 1 < int(lista.size()) && lista[ultimo + 1]->continuazione() && lista[ultimo + 1]->Entita == lettera)
        ++ultimo;
    return ultimo;
}

}  // namespace cad
