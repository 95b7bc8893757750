#pragma once
// What the thermal sheet of a wall or floor shows, in both media: the structure's name and
// description, the box of its eight thermal values, the layers between the two surface
// conductances with their totals, the legend, and the cross-section with the temperature
// profile. In a project the element's category chooses the conductances, the dynamic values and
// the temperatures; without one the structure's own stored values are shown. The temperatures
// of the section are worked out on copies of the structure and layer rows in MEMORY: the
// project and the shared archive are never written.

#include "documents/datasheets/common/contenuto_scheda.h"
#include "platform/db/table.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

// The Greek letters of the sheet are written as Unicode (Σ, λ, ρ, δ); each medium draws them
// with the symbol font (LetteraSimbolo).

struct ValoreStruttura {
    QString simbolo;    // "s", "Rt", "M.S.", ...
    QString simbolo2;   // "Σ s", "Σ R", "1/Rt" or empty
    QString etichetta;  // "SPESSORE", ...
    QString valore, unita;
};

struct RigaStrato {
    QString numero, descrizione, spessore, conduttivita, conduttanza, densita, calore, permeabilita, resistenza;
};

struct ContenutoStruttura {
    bool trovata = false;   // the structure table stands on a row
    bool calcolata = false; // STRUTTURACALCOLATA
    QString titolo;         // DESCRIZIONEBREVE in upper case
    QString descrizione;    // DESCRIZIONEESTESA
    QString codice;         // CODICE
    QString tipologia;      // TIPOLOGIA
    int categoria = -1;     // the category the values were read for; -1 for the structure's own
    std::vector<ValoreStruttura> valori;  // the eight rows of the values box
    // The layer table's body: the first surface row, the layers, the last surface row and the
    // totals (numero empty, "TOTALI" as description). In print a layer without description is
    // left out and the numbers run on without it.
    std::vector<RigaStrato> righe;
    double temperaturaInterna = 0, temperaturaEsterna = 0;  // of the section's profile
    QImage sezione;  // null when the structure has no thickness
};

struct CondizioniStruttura {
    int categoria = -1;      // of the element; -1 without one (the archive, or the caller gave none)
    bool superiore = false;  // a floor seen from above: its upper surface is the outer one
};

// The sheet of the structure on which `struttura` (STRUTTUREV or STRUTTUREH) stands, with the
// layers `strati` shows (the cursor goes back to its row); `elemento` and `edificio` (EDIFICIO)
// may be closed. DATI is taken from the structure's folder when it has one, the layer archives
// from `cartellaArchivi`. The conductances of a category are read only with DATI.
ContenutoStruttura ContenutoSchedaStruttura(db::Table &struttura, db::Table &strati, db::Table &elemento,
                                            db::Table &edificio, const QString &cartellaArchivi,
                                            const CondizioniStruttura &condizioni, Supporto supporto);

// The nine headings of the layer table, each its two lines.
const std::vector<QStringList> &IntestazioniStrati(Supporto supporto);
// The legend: five rows of two symbol and text pairs.
std::vector<QStringList> LegendaStruttura(Supporto supporto);
