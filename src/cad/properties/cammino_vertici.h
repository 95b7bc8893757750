#pragma once
// The vertex (or side) group of the polyline, area and hatch windows: the head record, the last
// record shown and the one shown now, the four buttons "Primo", "Prec.", "Succ." and "Ultimo"
// and the group's caption ("Vertice 2/5").

#include <QString>

namespace cad {

enum class MossaVertice { Primo, Precedente, Successivo, Ultimo };

struct CamminoVertici {
    int Testata = -1;   // the head record
    int Ultimo = -1;    // the last record shown (a polyline's closing vertex left out)
    int Corrente = -1;  // the record shown

    // The group starts on the first record after the head.
    static CamminoVertici Da(int testata, int ultimo) { return {testata, ultimo, testata + 1}; }
    // "Primo" and the group's "Prec.".
    bool IndietroAbilitato() const { return Testata + 1 < Corrente; }
    // The group's "Succ." and "Ultimo".
    bool AvantiAbilitato() const { return Corrente < Ultimo; }
    // The record the button leads to, kept within the group.
    int Destinazione(MossaVertice mossa) const;
    // True for a record of the group within a list of that many records.
    bool Contiene(int indice, int records) const { return indice > Testata && indice <= Ultimo && indice < records; }
    int Posizione() const { return Corrente - Testata; }
    int Numero() const { return Ultimo - Testata; }
    // The word, a blank, the position, "/" and the number of records.
    QString Didascalia(const QString &parola) const;
};

}  // namespace cad
