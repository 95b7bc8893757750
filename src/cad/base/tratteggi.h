#pragma once
// Hatch patterns: the definitions of a hatch-pattern file (default "TRATTI.PAT" in the types
// folder). A pattern is a header line "*NAME,description" and one line per family of parallel
// lines: angle (degrees), origin x, origin y, delta x, delta y, then the dash lengths
// (positive dash, negative gap, 0 dot).

#include "cad/base/riga_messaggi.h"
#include "cad/base/tipi_linea.h"

#include <QString>
#include <vector>

namespace cad {

inline constexpr int kMassimoFamiglie = 150;
inline constexpr int kLunghezzaNomeTratteggio = 60;
// Fill selectors of hatches, areas and faces besides a pattern index.
inline constexpr int kTratteggioPieno = -2, kNessunTratteggio = -1;

struct FamigliaTratteggio {
    double OrigineX = 0, OrigineY = 0;
    double DeltaX = 0, DeltaY = 0;   // from one line of the family to the next
    double Angolo = 0;               // radians, 0 to 2π
    std::vector<ElementoTipoLinea> Tratti;  // none: continuous lines
    double LunghezzaTotale = 0;     // sum of the absolute dash lengths
    int NumTratti() const { return int(Tratti.size()); }
};

struct DefinizioneTratteggio {
    QString Nome;  // upper case, at most 60 characters
    std::vector<FamigliaTratteggio> Famiglie;
    int NumFamiglie() const { return int(Famiglie.size()); }
};

// One straight side of a hatch boundary; sides come in any order and direction, loops in any
// number.
struct LatoBordo {
    double Est1 = 0, Nord1 = 0, Est2 = 0, Nord2 = 0;
};

// A hatch as another program's drawing file gives it: its boundary in straight sides, and a solid
// fill or the lines of its own pattern, where they lie at scale 1.
struct TratteggioLetto {
    std::vector<LatoBordo> Bordo;
    bool Pieno = false;
    DefinizioneTratteggio Motivo;
};

// Appends the patterns of the file (a name already listed is appended again). A missing file
// adds nothing; on a read error the pattern being read is dropped and those before it stay. A
// pattern of more than 150 families, or a family of more than 150 dashes, refuses the whole
// file: nothing of it is added.
void CaricaFileTratteggi(const QString &file, std::vector<DefinizioneTratteggio> &lista, RigaMessaggi &messaggi);
int CercaTratteggioCaricato(const QString &nome, const std::vector<DefinizioneTratteggio> &lista);

// A family angle in degrees as radians in 0 to 2π (360 gives 0, -90 gives 3π/2).
double AngoloFamiglia(double gradi);

}  // namespace cad
