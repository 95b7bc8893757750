#pragma once
// The files the CAD program writes for its user (CAD.INI, TOOLSBAR.INI, the predefined texts,
// the chosen cursor set) live in a folder of the user's settings, never in the program folder,
// which may be read-only and is shared by every user. The first use copies the installed file.

#include "cad/base/registro_cad.h"

namespace cad {

// The per-user folder below the settings folder ("QuovaraCAD/"), created when missing.
QString CartellaUtenteCAD();
// The folder of the files the program writes: the per-user folder when one is set, else the
// program folder (runs without an installation, tests).
QString CartellaFileUtente(const CartelleCAD &cartelle);
// The path of a written file in that folder; when it is not there yet, the copy installed in
// the program folder (or else in the support folder) is put there first; none leaves nothing.
QString FileUtente(const CartelleCAD &cartelle, const QString &nome);
// A support file read by the program (a cursor): the user's copy when there is one, else the
// installed one in the support folder.
QString FileSupportoUtente(const CartelleCAD &cartelle, const QString &nome);

}  // namespace cad
