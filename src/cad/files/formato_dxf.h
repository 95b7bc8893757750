#pragma once
// The format codes of a saved drawing file (the fourteen choices of the save-as window) and the
// named sets of them kept in CAD.INI [COMPATIBILITA] as the compatibility presets.

#include <QString>
#include <QStringList>

namespace cad {

class IniFile;

struct FormatoDXF {
    int Layer = 0;            // 0 stored name, 1 position in the layer list, 2 NormalizzaNome
    int Fonti = 0;            // 1 STYLE table and code 7 on texts
    int Tipolinea = 0;        // 0 extended LTYPE, 1 plain numbers, 2 no line types
    int Punti = 0;            // 0 POINT, 1 "+" cross, 2 "x" cross, 3 none
    int Tratteggi = 0;        // 0 TRATTEGGIO, 1 none, 2 pattern lines
    int Area = 0;             // 0 AREA, 1 none, 2 POLYLINE, 3 LINE per side
    int Colori = 0;           // colour mode of ColorePerDXF
    int PolilineaTipo = 2;    // 0 3D, 1 2D, 2 3D when heights differ, 3 LINE per side
    int PolilineaChiusa = 1;  // 0 open, 1 closed when marked, 2 closed when the ends coincide
    int AcadVer = 0;          // 0 none, 1 to 5 "AC1006" to "AC1015", 6 to 10 "AC1018" to "AC1032"
    int Faccia3D = 0;         // 0 extended 3DFACE, 1 plain 3DFACE, 2 POLYLINE, 3 LINE per edge
    int Blocchi = 0;          // 1 BLOCKS section and INSERT
    int Gestori = 0;          // 1 handles and $HANDSEED
    int Attributi = 0;        // no effect: attribute lines are always written
};

// The program's own files: every record in the extended form, blocks and handles, no $ACADVER.
FormatoDXF FormatoNativo();

// The $ACADVER of a version code (1 to 10), nullptr for 0 and codes beyond; the code of a
// $ACADVER value: the versions before R10 go as R10, those after R2018 as R2018, 0 for none.
inline constexpr int kUltimaVersioneDXF = 10;
const char *NomeVersioneDXF(int codice);
int CodiceVersioneDXF(const QString &acadver);

struct PresetCompatibilita {
    QString Nome;
    FormatoDXF Formato;
};

// A preset line: the name and the fourteen codes joined by "§"; a missing field, or one that is
// not an integer, takes the code's default.
PresetCompatibilita PresetDaRiga(const QString &riga);
QString RigaPreset(const PresetCompatibilita &preset);

// The presets C0 .. C<Num> of [COMPATIBILITA]; a missing entry is the preset "COMP" + its index.
QStringList NomiPresetCompatibilita(const IniFile &ini);
PresetCompatibilita LeggiPresetCompatibilita(const IniFile &ini, int indice);
int UltimoPresetUsato(const IniFile &ini);  // "UltimaConf", 0 when missing
// Stores the preset under its name (trimmed): over the preset of that name in any letter case,
// else as a new last one; it becomes the last used. Answers its index.
int RegistraPresetCompatibilita(IniFile &ini, const PresetCompatibilita &preset);

}  // namespace cad
