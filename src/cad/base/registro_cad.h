#pragma once
// Folders and preferences of the CAD program in the settings that stand for the registry: the
// machine part of the key "\SOFTWARE\Velmora\QuovaraCertificazione\CAD", and the user part for
// the preferences of users who cannot write the machine part.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace cad {

inline constexpr const char *kChiaveRegistroCAD = "\\SOFTWARE\\Velmora\\QuovaraCertificazione\\CAD";
inline constexpr const char *kChiaveRegistroProgramma = "\\SOFTWARE\\Velmora\\QuovaraCertificazione";

// Folders end with a separator; a value that is missing stays empty.
struct CartelleCAD {
    QString BinPath;        // program folder: CAD.INI and the other INI files
    QString SupportPath;    // cursor files, working folder of the DWG converter
    QString TipiPath;       // line-type, hatch-pattern and stroke-font files
    QString DisegniPath;
    QString OutTxtPath;     // texts saved from the text window
    QString TmpPath;
    QString FileOneTMPDir;  // work files, TmpPath + "Files/" by default
    QString SystemPath2015; // archive root of the main program, empty when its archives are missing
    int DDLargImg = 300;
    bool DDTriangoliImg = false;
    int SavedOsnap = -1;    // snap preset to restore, -1 when none was saved
    QString UtentePath;     // the user's folder of the files the program writes; empty: BinPath

    // The program's own folders that support files (line types, patterns, fonts) named by the
    // settings or by a drawing are looked up in, in their order.
    QStringList CartelleSupporto() const { return {TipiPath, SupportPath, BinPath}; }
};

// Whether the machine part of the settings may be written.
bool UtenteAmministratore();
// Reads the folders and preferences; false, after "Chiavi di registro CAD mancanti!", when the
// CAD key is missing. Creates the work-file folder when it is missing.
bool LeggiRegistroCAD(CartelleCAD &cartelle);
// Writes DDTriangoliImg, DDLargImg and the SavedOsnap code of the modes: to the machine part
// when it may be written, else to the user part.
void SalvaPreferenzeRegistro(const CartelleCAD &cartelle, std::uint16_t modiOsnap);

}  // namespace cad
