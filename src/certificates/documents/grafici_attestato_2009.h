#pragma once
// The three pictures of the composed certificate of the 2009 guidelines: the performance panel
// (four dials and two boxes), the envelope-quality panel and the class panel. Each is drawn on
// its background of the print folder ("cruscotto", "freccia_yellow", "classi", "pannello"), in
// the backgrounds' own pixels, x to the right and y downwards; nothing goes to a file. Besides
// the picture each drawing gives back where it put its marks, for the callers that check them.

#include <QColor>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

// The certificate values the pictures show.
struct ValoriGrafici2009 {
    int tipoStampa = 1;              // 3 and 4: indices per cubic metre
    double emco2 = 0;
    int decimaliEmco2 = 2;           // as the field declares
    double prestEnergRagg = 0;       // PRESTENERGRAGG
    double prestEnergGlob = 0;       // PRESTENERGGLOB
    double epi = 0;
    double epacs = 0;
    int decimaliEpacs = 2;
    double epilim = 0;
    bool acsIncluso = false;
    QString qualitaInvolucro;        // "I" .. "V"
    double volumeLordo = 0;
    double superficieUtile = 0;
};

// An index as the certificate writes it: two decimals with grouping and the unit
// (" kWh/m³·anno" for print kinds 3 and 4, " kWh/m²·anno" otherwise); empty for 0.
QString FormattaValoreAttestato2009(double valore, int tipoStampa);

// The point of a value on a dial given by its breakpoints: the last segment holding the value
// counts, x and y interpolated on it and truncated; a value in no segment gives `fuori`.
struct Quadrante2009 {
    std::vector<double> x;
    std::vector<int> xc;
    std::vector<int> yc;
};
std::optional<QPoint> PuntoQuadrante2009(const Quadrante2009 &quadrante, double valore);

// The dials of the performance panel and the legal-limit mark of the heating dial.
const Quadrante2009 &QuadranteRaggiungibile2009();
const Quadrante2009 &QuadranteGlobale2009();
const Quadrante2009 &QuadranteRiscaldamento2009();
const Quadrante2009 &QuadranteAcquaCalda2009();
// The line of the legal limit for 0 < EPILIM < 150; nothing otherwise.
std::optional<QLine> SegnoLimite2009(double epilim);

// An arrow from (x1, y1) to (x2, y2) with its head at (x2, y2): the shaft antialiased, the head a
// triangle of `testa` pixels drawn with the painter's pen, filled in the colour when asked.
// The painter must be active on `tela`; it is left active with the same state.
void DisegnaFreccia(QImage &tela, QPainter &pittore, int x1, int y1, int x2, int y2, int testa, bool riempi,
                    const QColor &colore);
// The three corners of the head (tip first), as DisegnaFreccia draws them.
std::vector<QPoint> TestaFreccia(int x1, int y1, int x2, int y2, int testa);

struct GraficoPrestazioni2009 {
    QImage immagine;
    bool riquadroRaggiungibile = false;
    std::optional<QPoint> frecciaRaggiungibile;  // top left of the arrow picture
    QPoint puntaGlobale;
    QPoint puntaRiscaldamento;
    QPoint puntaAcquaCalda;
    std::optional<QLine> limite;
};
GraficoPrestazioni2009 DisegnaGraficoPrestazioni2009(const ValoriGrafici2009 &valori);

struct GraficoQualita2009 {
    QImage immagine;
    std::optional<QRect> croce;  // the box crossed
};
GraficoQualita2009 DisegnaGraficoQualitaInvolucro2009(const ValoriGrafici2009 &valori);

struct GraficoClassi2009 {
    QImage immagine;
    double rapporto = 1;           // V/A for print kinds 3 and 4
    double valore = 0;
    std::vector<double> limiti;    // B1 .. B8
    int riga = -1;                 // -1: outside the scale
    int y = 0;                     // height of the marker
};
GraficoClassi2009 DisegnaGraficoClassi2009(const ValoriGrafici2009 &valori);

// Thrown when a background picture cannot be read.
struct ErroreGrafico2009 {
    QString messaggio;
};
