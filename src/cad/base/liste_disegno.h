#pragma once
// Layers and text styles of a drawing, found by name.

#include "cad/base/testi.h"

#include <QString>
#include <vector>

namespace cad {

inline constexpr int kColoreBianco = 0xFFFFFF;

// One layer of ListaLayer; an entity's Layer indexes the list.
struct DatiLayer {
    QString Nome;       // as the file or the user gave it, whole and in its letter case
    int Colore = kColoreBianco;
    int TipoLinea = 0;  // index into the line types
    int Congelato = 0;  // non-zero when frozen or switched off
};

// One text style; a text's TipoLinea indexes the style list. Fonte k >= 1 is the k-th stroke
// font, k <= -1 entry -k-1 of the Windows fonts.
struct InfoStile {
    QString Nome;
    int Fonte = 1;
    double HTesto = 0;
    double LTesto = 1;
};

// The first layer whose name equals the name, both trimmed, in any letter case (as layer names
// compare in drawing files); -1 when none.
int CercaNomeLayer(const QString &nome, const std::vector<DatiLayer> &lista);
// The index of the layer of that name, appended (trimmed, its letter case kept) when missing.
int AggiungiLayer(const QString &nome, int colore, int tipoLinea, std::vector<DatiLayer> &lista, int congelato);

// The first record of a list of named records (text styles, stroke fonts) whose Nome equals the
// name, both trimmed, in upper case; -1 when none.
template <class Record>
int CercaNomeInLista(const QString &nome, const std::vector<Record> &lista)
{
    for (int i = 0; i < int(lista.size()); ++i)
        if (StessoNome(lista[i].Nome, nome))
            return i;
    return -1;
}

int AggiungiStileTesto(const QString &nome, int fonte, std::vector<InfoStile> &lista, double altezza, double larghezza);

}  // namespace cad
