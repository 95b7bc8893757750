#pragma once
// The command line of the CAD program: the path of a drawing to open, or "/CREASFONDO" with a
// background file (a DXF drawing or a JPEG or bitmap picture) and "/SALVA:" with the path of
// the new plan file to create over it.

#include <QString>
#include <QStringList>

namespace cad {

// A start file: extension ".dxf", ".jpg", ".jpeg" or ".bmp" in any letter case.
bool FileAvvioAccettato(const QString &parametro);
bool FileRaster(const QString &file);
bool FileDXF(const QString &file);
// "/CREASFONDO" written exactly so.
bool ParametroCreaSfondo(const QStringList &parametri);
// The paths after "/SALVA:" (the switch in any letter case), in order.
QStringList PercorsiSalva(const QStringList &parametri);
// The copy of a raster start file beside the new plan: the plan's name with the picture's own
// extension in place of ".dxf" (12.dxf and a ".jpeg" picture give 12.jpeg).
QString CopiaRasterAccanto(const QString &pianta, const QString &immagine);

}  // namespace cad
