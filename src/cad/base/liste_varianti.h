#pragma once
// Lists of loosely typed values (a number, a text, or nothing) that the geometry passes around.
// A list starts with one empty element at index 0; routines answer 1 on success, -1 otherwise.

#include <QVariant>
#include <QVariantList>
#include <vector>

namespace cad {

int CreaListaVarianti(QVariantList &lista);
int AggiungiAListaVarianti(QVariantList &lista, const QVariant &valore);
int EliminaDaListaVarianti(QVariantList &lista, int indice);
int UltimoIndiceListaVarianti(const QVariantList &lista);  // -1 for a list never made

// Frees every element, from the last to the first.
template <class T>
void LiberaElementiLista(std::vector<T> &lista)
{
    while (!lista.empty())
        lista.pop_back();
}

}  // namespace cad
