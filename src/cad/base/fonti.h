#pragma once
// Stroke fonts read from shape-definition sources (".FNT", default "TXT.FNT" in the types
// folder), the list of the installed TrueType fonts, and the choice of a replacement font.

#include "cad/base/riga_messaggi.h"

#include <QString>
#include <QHash>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace cad {

// One stroke of a glyph: a line (Disegna 1) or a move (0) of a length in the font's units
// (times the scale factor in force when read) in a direction counter-clockwise from east.
struct TrattoFonte {
    std::uint8_t Disegna = 0;
    double Lunghezza = 0;
    double Angolo = 0;  // 0 to 2π
};

struct InfoFonte {
    QString Nome;            // the path of the file as it was loaded
    std::uint8_t HCar = 0;   // height of the capitals in the font's units
    std::array<std::vector<TrattoFonte>, 256> Caratteri;  // codes 1 to 255; empty draws nothing
};

// The distance between the baselines of two lines of a text of that height at a line-spacing
// factor: 5/3 of the height times the factor, as the drawing files space the lines of an MTEXT
// (its group 44 the factor), the usual line spacing.
double InterlineaTesto(double altezza, double fattore = 1);
// A line-spacing factor as the drawing files allow it: 0.25 to 4; 1 for one not above 0.
double FattoreInterlinea(double fattore);

// The pen moves of a line feed in the font. For a text spaced by a line-spacing factor (above 0:
// an MTEXT's) one move down by that spacing of the capitals' height; otherwise the font's glyph
// for code 10, or, for a font that has none that moves the pen, one move down by the usual line
// spacing.
std::vector<TrattoFonte> ACapoFonte(const InfoFonte &fonte, double interlinea = 0);

// The installed TrueType fonts: face names (sorted) and, at the same index, the upper-case path
// of each face's file. Filled by the program at start; empty when none are known.
struct ElencoFontiWindows {
    QStringList FontiWindows;
    QStringList FileFontiWindows;
    // Every face file of the families above (bold, italic ...), by its upper-case file name: the
    // position of its family. A drawing naming the italic face's file finds its family.
    QHash<QString, int> FacceFontiWindows;
};

// Called while a font file is read with the position reached and the file size.
using AvanzamentoLettura = std::function<void(qint64 posizione, qint64 dimensione)>;

// Appends one font built from the file; on a read error nothing is appended.
void CaricaFileFonte(const QString &file, std::vector<InfoFonte> &lista, RigaMessaggi &messaggi,
                     const AvanzamentoLettura &avanzamento = {});
// The index of the font of that path (trimmed, in upper case); -1 when none.
int CercaFonte(const QString &percorso, const std::vector<InfoFonte> &lista);
// The 1-based position of the font file of that name in the types folder, loaded first when it
// is not in the list and the file exists; -1 when it is missing.
int CaricaFonteVettoriale(const QString &nome, const QString &cartellaTipi, std::vector<InfoFonte> &lista,
                          RigaMessaggi &messaggi);
// The index of a Windows font: by its file name (the name with ".TTF"), else by its face name.
std::optional<int> CercaFonteWindows(const QString &nome, const ElencoFontiWindows &elenco);

// A replacement for a missing font. With strokeFirst, "MONOTXT.FNT", "TXT.FNT" and
// "SIMPLEX.FNT" first: 1, the file name and its 1-based position. Then "COURIER", "ARIAL",
// "VERDANA" and "MS SERIF" among the Windows fonts: 2, the name and minus its index. Else 0.
int ScegliFontePredefinita(bool strokeFirst, QString &nome, int &numero, const QString &cartellaTipi,
                           std::vector<InfoFonte> &lista, const ElencoFontiWindows &elenco, RigaMessaggi &messaggi);

// Copies each chosen ".shp" source into the types folder as ".FNT", asking before overwriting;
// false when nothing was chosen or any copy failed. The fonts load when first used.
bool ImportaFontiShp(const QStringList &fileScelti, const QString &cartellaTipi);

}  // namespace cad
