#pragma once
// The lists of default values of the standards (UNI/TS 11300 parts 1 to 6, UNI 10349-1) that
// the picker "Selezione valore" offers beside many input fields: one list per kind number,
// with the title of the standard's table, the label in front of the list and its rows.

#include <functional>
#include <span>

struct RigaValoreDefault {
    const char *descrizione;
    double valore;
};

struct ListaValoriDefault {
    int tipo;
    const char *titolo;     // blanks included, as shown
    const char *etichetta;  // likewise
    std::span<const RigaValoreDefault> righe;
};

// Every list, by kind (1 to 8, 10 to 25, 27 to 30).
std::span<const ListaValoriDefault> ListeValoriDefault();
// The list of that kind; nullptr for a kind that has none.
const ListaValoriDefault *ListaValoriDefaultTipo(int nTipo);
// A row's value as the picker gives it: a fixed-point number of four decimals.
double ValoreRigaDefault(const RigaValoreDefault &riga);
// The position of the first row of the kind with that value, -1 when none has it.
int IndiceValoreDefault(int nTipo, double valore);

// What the picker answers. After "&OK" (or "&Avanti"): ok, the chosen row's value and
// position. After "Annulla" or the close box: not ok, with the value and position it was
// opened with, so that a caller writes its field only when ok.
struct SceltaValore {
    bool ok = false;
    double valore = 0;
    int indice = -1;
};

// The picker as the routines without windows ask for it (the program's is ApriScegliValore):
// the row to select at opening, the kind, the "next step" flag, the caller's current value.
using ScegliValoreFn = std::function<SceltaValore(int indice, int tipo, bool avanti, double valoreAttuale)>;
