#pragma once
// The kinds of improvement measures, with their codes, groups and pictures, and the lists
// the improvement-measure windows show of them: the kind choice of a measure and the check
// tree of the kinds to consider.

#include <QString>
#include <span>

class QComboBox;
class QTreeWidget;

struct TipoIntervento {
    int codice;
    const char *descrizione;
    const char *gruppo;  // "Edificio" or "Impianto"
    int immagine;
};

std::span<const TipoIntervento> TipiIntervento();  // in code order, 1 to 15

// The picture of the kind; -1 for a code that is no kind.
int IndiceImmagineIntervento(int codice);

// The kind choice: the fifteen kinds in code order, each with its code as value.
void RiempiSceltaInterventi(QComboBox &scelta);

// The check tree: "Impianto" (picture 10) with the kinds 7 to 15, then "Edificio" (picture 0)
// with 1 to 6; each kind shows its description and its code, ticked when the code is among
// the selected ones (codes separated by ";"; texts that are no kind are ignored); all open.
void RiempiAlberoInterventi(QTreeWidget &albero, const QString &selezionati);
