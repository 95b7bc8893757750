#pragma once
// The raster pictures laid under the plan (a scanned or photographed plan): each placed at an
// origin with its metres per pixel and a rotation, frozen or not, combined with the drawing by a
// raster operation, filled first and framed on request. Pictures are read by Qt's image readers
// (multi-page TIFF included); what no reader knows is refused with a message.

#include "cad/draw/primitive.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace cad {

// A named calibration point: on the picture and in the drawing, with its weight.
struct InfoImgPtCal {
    QString NomeP;
    double ImgEst = 0, ImgNord = 0;
    double RealEst = 0, RealNord = 0;
    double Peso = 0;
};

struct InfoImmagini {
    QString NomeFile;               // empty: no picture
    double OrigEst = 0, OrigNord = 0;  // lower-left corner of the unrotated picture
    double MoltEst = 1, MoltNord = 1;  // metres per pixel
    double AngRot = 0;              // radians, counter-clockwise
    std::int32_t Inserim = 2;       // raster operation 0 to 16
    std::int32_t Bordo = 0;         // 0 none, 1 line, 2 double line
    std::int32_t ColoreSfondo = 1;  // 0 none, 1 white, 2 black
    std::int32_t DimOrigPX = 0, DimOrigPY = 0;  // pixels before the rotation; 0 until rotated
    QImage MultiImg;                // the picture as loaded (and sized, and turned)
    int PaginaTif = 1;              // page of a multi-page picture, from 1
    bool Congelato = false;
    std::vector<InfoImgPtCal> LPCalibraNP;
    std::array<InfoImgPtCal, 3> LPCalibraPar{};
};

// The pictures of the drawing and the one shown on the current tab of the image window.
struct ImmaginiRaster {
    std::vector<InfoImmagini> Lista;
    int Scheda = -1;
    InfoImmagini *Corrente() { return Scheda >= 0 && Scheda < int(Lista.size()) ? &Lista[Scheda] : nullptr; }
    void Svuota()
    {
        Lista.clear();
        Scheda = -1;
    }
};

// Extensions of pictures that may be written beside a drawing ("bmp", "jpg", ...; lower case).
bool EstensioneRasterNota(const QString &estensione);

// Reads the picture (the page from 1 of a multi-page file); a null picture with the reason when
// it cannot be read (a PCX picture is refused by name).
QImage CaricaFiguraRaster(const QString &file, int pagina, QString &errore);
// The number of pages of the picture file (1 for a single picture, 0 when it cannot be read).
int PagineFiguraRaster(const QString &file);

// Appends a picture with the defaults of a new image (an older entry of the same file first
// loses its picture) and answers its index; -1 with the reason when the file cannot be read.
int AggiungiImmagineRaster(ImmaginiRaster &immagini, const QString &file, QString &errore);

// Offsets (east, north) of the lower-left corner of the box enclosing a picture turned by the
// angle (radians) from its origin; H and W the picture's height and width in metres.
void OrigineIngombroRuotato(double angolo, double altezza, double larghezza, double &dEst, double &dNord);

// The texts of the insertion-mode box, index = `Inserim`.
const QStringList &VociInserimento();
// The raster operation of an insertion mode over a drawing of that background colour.
ModoCopia ModoCopiaInserimento(int inserim, int coloreSfondoDisegno);

// The screen rectangle a picture covers in the view (the larger factor on both axes).
QRect RettangoloImmagine(const StatoVista &vista, const InfoImmagini &immagine);
// Draws the pictures that have a file and are not frozen: every rectangle filled first, then
// every picture with its raster operation and its frame.
void DisegnaImmaginiRaster(Bersaglio &b, const ImmaginiRaster &immagini);

// The picture turned by the angle (radians, counter-clockwise) over white.
QImage RuotaFigura(const QImage &figura, double angolo);
// Every picture with a file that is not frozen: loaded again, its unrotated size recorded, sized
// to the aspect of its factors and turned by its angle. A turned picture is written over the
// plan's own background file `figuraPianta` when that is given with a known raster extension.
void RuotaImmagini(ImmaginiRaster &immagini, const QString &figuraPianta);

}  // namespace cad
