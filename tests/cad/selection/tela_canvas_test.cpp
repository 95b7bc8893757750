// The highlight of a pick drawn on a canvas through the drawing primitives.
#include "cad/draw/canvas_registrato.h"
#include "cad/selection/selezione.h"
#include "cad/draw/tela_canvas.h"
#include "disegno_prova.h"

#include <gtest/gtest.h>

namespace {

using cad::ChiamataCanvas;

TEST(TelaCanvas, LineaPresaDisegnaContornoEPrese)
{
    cad::ContestoDisegno ctx;
    prova::prepara(ctx);
    ctx.Vista.AltezzaCanvas = 100;
    ctx.Vista.LarghezzaCanvas = 200;
    ctx.Impostazioni.ColoreSfondo = 0x123456;
    ctx.Impostazioni.ColorePuntoControllo = 16711680;
    prova::linea(ctx, 1.2, 0.5, 0.2, 0.5);  // pixels 20..120 on row 49

    cad::CanvasRegistrato canvas(200, 100);
    cad::Bersaglio b{ctx, &canvas};
    cad::TelaCanvas tela([&](const std::function<void(cad::Bersaglio &)> &azione) { azione(b); });
    cad::ServiziSelezione servizi;
    servizi.Tela = &tela;
    ASSERT_EQ(cad::SelezionaEntitaPerModo(ctx, 1, 1, 1, 0.7, 0.5, 0, 0, QStringLiteral("*"), QString(), false, servizi),
              1);

    const auto linee = canvas.DiTipo(ChiamataCanvas::Linea);
    ASSERT_EQ(linee.size(), 1u + 3 * 4);
    // The outline: dotted, copy mode, background colour, from the western end.
    const ChiamataCanvas &contorno = linee[0];
    EXPECT_EQ(contorno.Stilo, (cad::Penna{0x123456, cad::StilePenna::Punteggiata, cad::PennaCopia}));
    EXPECT_EQ(contorno.A, QPoint(20, 49));
    EXPECT_EQ(contorno.B, QPoint(120, 49));
    // Three squares reaching 3 pixels about the ends and the midpoint, solid, in the grip colour.
    const QPoint centri[] = {{120, 49}, {20, 49}, {70, 49}};
    for (int q = 0; q < 3; ++q) {
        QRect riquadro;
        for (int k = 0; k < 4; ++k) {
            const ChiamataCanvas &c = linee[1 + 4 * q + k];
            EXPECT_EQ(c.Stilo, (cad::Penna{16711680, cad::StilePenna::Continua, cad::PennaCopia}));
            riquadro |= QRect(c.A, c.B).normalized();
        }
        EXPECT_EQ(riquadro.center(), centri[q]) << q;
        EXPECT_EQ(riquadro.width(), 7) << q;
        EXPECT_EQ(riquadro.height(), 7) << q;
    }
    EXPECT_EQ(ctx.ListaEntita[0]->Selezionato, 1);
}

}  // namespace
