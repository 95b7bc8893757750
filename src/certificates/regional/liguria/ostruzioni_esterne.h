#pragma once
// The external obstructions of the building, kept as text in the memo OSTRUZIONIESTERNELIGURIA
// of DATI: for each of eight exposures the building's height and the distance and height of the
// adjacent building. The text holds a header (the column count, a TAB, each caption and a TAB,
// then "·") and one part per row (each cell and a TAB, then "·"). Numbers are written with "."
// whatever the program's number format, an empty cell as "0"; reading takes "." or ",".

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The captions of the four columns, and the eight exposures in their order.
QStringList ColonneOstruzioni();
QStringList EsposizioniOstruzioni();

struct RigaOstruzioni {
    QString esposizione;
    std::array<std::optional<double>, 3> valori;  // building height, distance, adjacent height
};

// The eight rows of a project without obstructions yet: the exposures, empty cells.
std::vector<RigaOstruzioni> RigheOstruzioniNuove();

QString ComponiTestoOstruzioni(const std::vector<RigaOstruzioni> &righe);

struct LetturaOstruzioni {
    std::vector<RigaOstruzioni> righe;  // always the eight exposures
    bool integra = true;                // false: a part could not be read, and its cells are 0
};
// The rows of a stored text; an empty text gives the eight new rows.
LetturaOstruzioni LeggiTabellaOstruzioni(const QString &testo);
