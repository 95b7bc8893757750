#pragma once
// A drawing context with a view of 200 × 100 pixels at one unit per pixel (origin 0, 0), a
// recording canvas of that size and a dash-gap line type "TRATTO" (dash 2, gap 1).

#include "cad/draw/canvas_registrato.h"
#include "cad/draw/primitive.h"
#include "cad/geometry/info_entita.h"

#include <memory>

namespace prova {

struct Disegno {
    cad::ContestoDisegno ctx;
    cad::CanvasRegistrato canvas{200, 100};
    cad::StatoRigenerazione rig;
    cad::Bersaglio b{ctx, &canvas, &rig};

    explicit Disegno(int modo = cad::rigenerazione::Diretta)
    {
        ctx.Vista.ScalaVista = 1;
        ctx.Vista.LarghezzaCanvas = 200;
        ctx.Vista.AltezzaCanvas = 100;
        ctx.ListaLayer.push_back({QStringLiteral("0"), 0x0000FF, 1, 0});
        ctx.ListaTipiLinea.push_back(cad::TipoLineaContinua());
        cad::DefinizioneTipoLinea tratto{QStringLiteral("TRATTO"), {}, {{cad::ElementoTratto, 2}, {cad::ElementoSpazio, 1}}};
        ctx.ListaTipiLinea.push_back(tratto);
        ctx.Impostazioni.DisegnaPuntoTesti = false;
        rig.Modo = modo;
    }

    cad::InfoEntita &aggiungi(char16_t entita, bool continuazione = false)
    {
        auto r = std::make_unique<cad::InfoEntita>();
        r->Entita = QChar(entita);
        if (continuazione)
            r->Tipo = QChar(cad::entita::Continuazione);
        r->Gestore = ctx.NuovoGestore();
        ctx.ListaEntita.push_back(std::move(r));
        return *ctx.ListaEntita.back();
    }

    std::vector<cad::ChiamataCanvas> linee() const { return canvas.DiTipo(cad::ChiamataCanvas::Linea); }
};

// The pixel of a world point in that view.
inline QPoint px(double est, double nord) { return {int(std::lround(est)), int(std::lround(99 - nord))}; }

}  // namespace prova
