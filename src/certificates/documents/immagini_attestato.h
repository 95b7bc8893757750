#pragma once
// The pictures of the 2015 certificates: the check marks, the envelope faces, the region logo
// and the composed pictures (the envelope quality, the class scale with its arrow, the headings
// with code and validity, the reference building), drawn with QPainter on the backgrounds of
// the print folder. Coordinates are those of the pictures' own pixel grid (96 per inch); the
// pictures are drawn finer for print and keep that size on the page. Nothing goes to a file.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

// A picture of the print folder: SystemPath2015 + "/stampe/" + name + ".png" or ".svg" (the
// first that exists), else the copy built into the program. An SVG is drawn at `pixel` size
// (0: its own), a PNG scaled to it. Null when no copy exists.
QImage ImmagineStampa(const QString &nome, const QSize &pixel = {});
// The size on the page of a picture of that many 96-per-inch pixels, in twips.
inline int PixelInTwips(int pixel) { return pixel * 15; }

// The colour and row of a class on the class scale: A4 .. F by their row; any other text
// (an empty class among them) the G row in red.
struct RigaClasse {
    int y;
    QColor colore;
};
RigaClasse RigaScalaClassi(const QString &classe);

// Where the class scale writes the class and the EPgl,nren value.
struct DisposizioneScalaClassi {
    RigaClasse riga;
    QPoint posizioneClasse;   // top left of the class letters: x 284 for one character, else 270
    int xValore;              // the value centred in the white box
};
DisposizioneScalaClassi DisponiScalaClassi(const QString &classe, const QString &valore);

// The heading of the energy performance certificate: the code's length chooses the font size
// and where the validity date goes.
struct DisposizioneTestata {
    int dimensione;  // points
    int xData;
};
DisposizioneTestata DisponiTestataAPE(const QString &codice);

// The arrow of the class scale: a bar from x + 8 to `fineBarra` and a triangle with its tip at
// (x, y), both in the colour.
void DisegnaFrecciaClasse(class QPainter &pittore, int x, int y, int fineBarra, const QColor &colore);

// The composed pictures, at the given pixel size (drawn `dettaglio` times finer).
inline constexpr int kDettaglioImmagini = 3;
QImage ComponiPrestazioniInvolucro(const QString &facciaInverno, const QString &facciaEstate);
QImage ComponiGraficoClassi(const QString &classe, const QString &valoreEPglNren);
QImage ComponiTestataAPE(const QString &codice, const QString &validita);
QImage ComponiTestataAQE(const QString &codice, const QString &validita);
QImage ComponiRiferimenti(const QString &testo);
// The face of a quality "1" to "3" (with `annuncio` the large one of the announcement); null
// for any other value.
QImage ImmagineFaccia(const QString &qualita, bool annuncio);
// The building photo stretched onto 135 x 125 pixels.
QImage ComponiFotoEdificio(const QImage &foto);
// The logo of a region of the fixed list (by its name as DATI writes it, any case), from the
// print folder's "regioni"; null for any other text or when the folder has no logo for it.
QImage LogoRegione(const QString &regione);
