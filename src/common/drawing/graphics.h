#pragma once
// Graphics routines of the structure and window pictures: rounding to whole pattern tiles,
// bevelled frames, antialiased lines, rotation, the size of a picture in millimetres, and
// pictures kept in picture fields.

#include "platform/db/field.h"

#include <QColor>
#include <QImage>
#include <QString>

// n rounded to a multiple of 16 (pattern tiles are 16 pixels, so bands sized this way show
// whole tiles): 191 gives 192, 200 gives 208, 7 gives 0.
int ArrotondaA16(double n);

// A bevelled frame: grey along the bottom and the right side, silver along the top and the
// left side, each doubled 2 pixels inside.
void DisegnaCornice3D(QImage &immagine, int sinistra, int alto, int destra, int basso);

// A line drawn pixel by pixel with its intensity split between the two pixels nearest to
// the ideal line (the Xiaolin Wu method), over what the picture holds.
void DisegnaLineaAntialias(QImage &immagine, const QColor &colore, double x1, double y1, double x2, double y2);

// Rotates the picture about its centre by the angle in degrees (clockwise on screen for a
// positive angle); with `adatta` the picture grows to the rotated bounds, otherwise it keeps
// its size. The uncovered area takes the background colour; a transparent picture stays so.
void RuotaBitmap(QImage &immagine, double angolo, bool adatta, const QColor &sfondo);

// Dots per inch of the picture's horizontal resolution; 72 when it has none.
int RisoluzioneImmagine(const QImage &immagine);
double LarghezzaImmagineMm(const QImage &immagine);  // 0 when the resolution is below 1
double AltezzaImmagineMm(const QImage &immagine);

// True when the field holds a bitmap that loads.
bool CampoImmagineValido(const db::Field &campo);
// The field's picture: a bitmap as it is, otherwise read as JPEG and drawn onto a new bitmap
// (of 72 dpi, as is a bitmap whose header has no resolution). False when neither loads.
bool CopiaImmagineInBitmap(const db::Field &campo, QImage &immagine);
// Stores a picture file in the field (edit, assign, post): ".BMP" converted to JPEG, ".JPG"
// and ".JPEG" as they are. False for any other kind of file; a file that cannot be read
// throws db::Error with the reason.
bool SalvaFileImmagineInCampo(db::Field campo, const QString &file);
