#pragma once
// The row of a plan in the project table TAVOLE of the work folder: the plan drawing is the file
// named after the row's key, and the row keeps the plan's background (the picture's extension,
// its metres per pixel and its rotation).

#include <QString>
#include <optional>

namespace cad {

// The plan key of a drawing: its file name without the extension, when that is a whole
// positive number; nothing otherwise.
std::optional<int> ChiaveTavolaDelDisegno(const QString &fileDisegno);

struct RigaTavola {
    QString Estensione;  // "DXF" for a drawing background
    double MoltX = 0, MoltY = 0;
    double Angolo = 0;
};

// The row of the plan of that drawing; nothing (with the reason) when the folder has no table
// TAVOLE, the drawing's name is no plan key or no row has that key.
std::optional<RigaTavola> LeggiRigaTavola(const QString &cartella, const QString &fileDisegno, QString &errore);
// Writes the calibration factor into MOLTX and MOLTY of the plan's row and answers the row's
// ANGOLO; nothing (with the reason) when there is no such row.
std::optional<double> ScriviCalibrazioneTavola(const QString &cartella, const QString &fileDisegno, double fattore,
                                               QString &errore);
// Deletes the plan's row (a plan whose background was cancelled at its start); false (with the
// reason) when there is no such row.
bool EliminaRigaTavola(const QString &cartella, const QString &fileDisegno, QString &errore);
// Writes ANGOLO of the plan's row; false (with the reason) when there is no such row.
bool ScriviAngoloTavola(const QString &cartella, const QString &fileDisegno, double angolo, QString &errore);

}  // namespace cad
