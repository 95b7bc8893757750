/*
 * Finds layers and text styles by a linear scan on their names and appends a record only when the
 * scan fails, so an index stays valid as the lists grow.
 */
#include "cad/base/liste_disegno.h"

namespace cad {

int CercaNomeLayer(const QString &nome, const std::vector<DatiLayer> &lista)
{
    for (int i = 0; i < int(lista.size()); ++i)
        if (StessoNome(lista[i].Nome, nome))
            return i;
    return -1;
}

int AggiungiLayer(const QString &nome, int colore, int tipoLinea, std::vector<DatiLayer> &lista, int congelato)
{
    const int esistente = CercaNomeLayer(nome, lista);
    // An existing layer keeps its colour, line type and frozen state; the arguments count only for
    // a new one.
    if (esistente >= 0)
        return esistente;
    lista.push_back({TogliSpazi(nome), colore, tipoLinea, congelato});
    return int(lista.size()) - 1;
}

int AggiungiStileTesto(const QString &nome, int fonte, std::vector<InfoStile> &lista, double altezza, double larghezza)
{
    const int esistente = CercaNomeInLista(nome, lista);
    if (esistente >= 0)
        return esistente;
    lista.push_back({nome, fonte, altezza, larghezza});
    return int(lista.size()) - 1;
}

}  // namespace cad
