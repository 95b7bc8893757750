#pragma once
// The print page of the drawing on a report: page units of a tenth of a millimetre from the
// paper's top-left corner, stretched by the horizontal and vertical correction (per cent).

#include "cad/properties/immagini_raster.h"
#include "cad/shell/printing/stampa_disegno.h"
#include "platform/report/report.h"

#include <QPageSize>

namespace cad {

class PaginaReport : public PaginaStampa {
public:
    PaginaReport(report::Report &report, double correzioneX = 100, double correzioneY = 100);

    void ImpostaPenna(int spessore, bool pennello) override;
    void MuoviA(double x, double y) override;
    void LineaA(double x, double y) override;
    void PennaPunteggiata(bool punteggiata) override;
    void Arco(double x1, double y1, double x2, double y2, double xa, double ya, double xb, double yb) override;
    void Ellisse(double x1, double y1, double x2, double y2) override;
    void Rettangolo(double x1, double y1, double x2, double y2) override;
    void Poligono(const std::vector<std::vector<QPointF>> &anelli) override;
    void Figura(const QImage &figura, double x1, double y1, double x2, double y2) override;
    FontePagina Fonte() const override { return fonte_; }
    void ImpostaFonte(const FontePagina &fonte) override;
    int ColoreFonte() const override { return coloreFonte_; }
    void ImpostaColoreFonte(int colore) override { coloreFonte_ = colore; }
    void Scrivi(double x, double y, const QString &testo) override;

private:
    QPointF mm(double x, double y) const;
    void penna();
    // The face's own average character width, in the units of FontePagina::Larghezza.
    int larghezzaNaturale(const FontePagina &f) const;

    report::Report &r_;
    double cx_, cy_;
    QPointF a_;
    int spessore_ = 1;
    bool pennello_ = false, punteggiata_ = false;
    FontePagina fonte_;
    int coloreFonte_ = 0;
};

enum class AreaStampa { Visualizza, Finestra, Estensione };

// What the print window gives the print of the page.
struct ParametriStampa {
    AreaStampa Area = AreaStampa::Visualizza;
    bool Adatta = true;
    double Rapporto = 0;  // 1:Rapporto; 0 with no ratio chosen
    double xf1 = 0, yf1 = 0, xf2 = 0, yf2 = 0;
    double OrX = 0, OrY = 0;                     // tenths of a millimetre
    double CorrezX = 100, CorrezY = 100;         // per cent
    int DimLinee = 2;
    int LarghezzaVista = 0;                      // pixels of the drawing image, for "Visualizza"
    const ImmaginiRaster *Immagini = nullptr;    // the raster pictures printed under the drawing
};

// Draws the area onto the report's page at the scale asked for, the view state of the target
// kept and restored.
void StampaPaginaDisegno(Bersaglio &b, report::Report &r, const ParametriStampa &p, const FoglioStampa &foglio,
                         const AvanzamentoStampa &avanzamento = {});

// The one-page print of the drawing on the paper (landscape or portrait) into the PDF file;
// throws report::Error when the file cannot be written.
void StampaDisegnoSuPdf(Bersaglio &b, const ParametriStampa &p, QPageSize::PageSizeId carta, bool orizzontale,
                        const QString &file, const AvanzamentoStampa &avanzamento = {});

}  // namespace cad
