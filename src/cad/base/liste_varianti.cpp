/*
 * Creates and edits lists whose element 0 is an empty placeholder, so that while it stays the last
 * index equals the number of values appended.
 */
#include "cad/base/liste_varianti.h"

namespace cad {

int CreaListaVarianti(QVariantList &lista)
{
    lista = QVariantList{QVariant()};
    return 1;
}

int AggiungiAListaVarianti(QVariantList &lista, const QVariant &valore)
{
    if (lista.isEmpty())
        return -1;
    lista.append(valore);
    return 1;
}

int EliminaDaListaVarianti(QVariantList &lista, int indice)
{
    if (indice < 0 || indice >= lista.size())
        return -1;
    // Later elements move down by one, so indices held past this one change.
    lista.removeAt(indice);
    return 1;
}

int UltimoIndiceListaVarianti(const QVariantList &lista) { return int(lista.size()) - 1; }

}  // namespace cad
