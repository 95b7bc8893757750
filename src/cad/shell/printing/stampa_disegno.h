#pragma once
// The print of the drawing onto a report page: the pen of each entity (by layer, white as
// black), every visible entity through the drawing primitives, the progress every 500 entities;
// the [STAMPA] settings of CAD.INI, the scale and the view state that map the area to print onto
// the page.

#include "cad/base/ini_file.h"
#include "cad/draw/primitive.h"

#include <functional>

namespace cad {

// A report page that also takes the pen of the print. The pen colour is the target's colour of
// the moment (blocks change it entity by entity), white drawn black.
class PaginaStampa : public PaginaDisegno {
public:
    // Width of the pen in tenths of a millimetre; with `pennello` outlines are filled in the colour.
    virtual void ImpostaPenna(int spessore, bool pennello) = 0;
    // The picture stretched over the rectangle of page units; nothing on a page without pictures.
    virtual void Figura(const QImage &, double, double, double, double) {}
    const int *Colore = nullptr;  // the target's pen colour ($00BBGGRR)
    int ColoreEffettivo() const;
};

// The progress bar of the print: its maximum at the start, the position reached every 500
// passes, hidden at the end.
struct AvanzamentoStampa {
    std::function<void(int massimo)> Inizio;
    std::function<void(int posizione)> Posizione;
    std::function<void()> Fine;
};

// Pen and font colour of an entity: -1 the layer's colour, white (16777215) black; the pen solid
// of the given width; with the flag a solid brush of that colour.
void ImpostaPennaReport(Bersaglio &b, PaginaStampa &pagina, int colore, int layer, int spessore, bool pennello);

// Draws every head record not frozen, in list order, onto the page of the target (whose view
// state maps the world onto the page).
void StampaDisegnoSuReport(Bersaglio &b, PaginaStampa &pagina, int spessore, const AvanzamentoStampa &avanzamento = {});

// [STAMPA] of CAD.INI.
struct ImpostazioniStampa {
    QString Stampante;
    QString Paper;
    bool Orient = true;  // landscape
    QString Scala = QStringLiteral("0");
    QString OrigineX = QStringLiteral("0"), OrigineY = QStringLiteral("0");
    int DimLinee = 2;
    QString CorrezioneX = QStringLiteral("100"), CorrezioneY = QStringLiteral("100");
};
ImpostazioniStampa LeggiImpostazioniStampa(const IniFile &ini);

// The fixed ratios of the print window, in the order of its buttons.
inline constexpr int kRapportiStampa[] = {50, 100, 200, 250, 500, 1000, 1440, 1500, 2000, 2500, 2880, 4000, 5000, 10000};

// The page as the print sees it, in page units (tenths of a millimetre): the paper and the
// unprintable margins on each side.
struct FoglioStampa {
    double Larghezza = 0, Altezza = 0;
    double ScartoSinistro = 0, ScartoDestro = 0, ScartoSuperiore = 0, ScartoInferiore = 0;
};

// World units per page unit. Fitting: the larger of the area's width and height over the
// printable width and height (a side under 1e-7 left out; both: 1). Otherwise 1e-4 times the
// ratio (1:1 when the ratio is 0).
double ScalaStampa(bool adatta, double rapporto, double larghezzaArea, double altezzaArea, const FoglioStampa &foglio);

// Sets the view so that the lower-left corner of the area lands `origineX`, `origineY` page units
// inside the printable area, north growing upwards on the page.
void ImpostaVistaStampa(StatoVista &vista, double scala, double minEst, double minNord, const FoglioStampa &foglio,
                        double origineX, double origineY);

}  // namespace cad
