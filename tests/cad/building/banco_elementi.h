/*
 * Drives the element commands without a window: clicks and typed lines go into ComandiElementi,
 * which changes the drawing in ctx and draws on the recording canvas. Tests then read the entities
 * through teste, the last message through ultima and the recorded calls through linea and testi.
 */
#pragma once
// A drawing at 100 pixels per metre on a recording canvas, with the element commands bound to it.

#include "cad/building/comandi_elementi.h"

#include "cad/base/liste_disegno.h"
#include "cad/draw/canvas_registrato.h"

#include <gtest/gtest.h>
#include <cstdlib>

namespace prova {

struct BancoElementi {
    cad::ContestoDisegno ctx;
    cad::CanvasRegistrato canvas{1200, 800};
    cad::StatoRigenerazione rig;
    // Built from the members above, so ctx, canvas and rig must stay declared before it.
    cad::Bersaglio b{ctx, &canvas, &rig};
    cad::ComandiElementi cmd{ctx};

    BancoElementi()
    {
        // At 0.01 m per pixel the 1200 by 800 canvas shows 12 m by 8 m, from -2 to 10 east and
        // from -4 to 4 north.
        ctx.Vista.ScalaVista = 0.01;
        ctx.Vista.LarghezzaCanvas = 1200;
        ctx.Vista.AltezzaCanvas = 800;
        ctx.Vista.MinimoEstVista = -2;
        ctx.Vista.MinimoNordVista = -4;
        ctx.ListaLayer.push_back({QStringLiteral("0"), 0x0000FF, 0, 0});
        ctx.ListaStiliTesto.push_back({QStringLiteral("STANDARD"), 0, 0, 1});
        rig.Modo = cad::rigenerazione::Diretta;
        ctx.Osnap.Modi = 0;
    }
    int x(double e) const { return int(ctx.Vista.EstASchermoX(e)); }
    int y(double n) const { return int(ctx.Vista.NordASchermoY(n)); }
    void avvia(int codice) { cmd.Avvia(codice, &b); }
    // The conversion cuts to whole pixels, so a click carries no detail finer than 0.01 m.
    void clic(double e, double n, int pulsante = 0) { cmd.PassoMouse(x(e), y(n), pulsante, &b); }
    void digita(const QString &testo)
    {
        cmd.RigaComando = testo;
        cmd.PassoTastiera(13, &b);
    }
    QString ultima() const { return ctx.Messaggi.ultima(); }
    std::vector<const cad::InfoEntita *> teste(char16_t tipo) const
    {
        // The entities stay owned by ctx.ListaEntita and the result is a snapshot: ask again after
        // a command that adds some.
        std::vector<const cad::InfoEntita *> out;
        for (const auto &r : ctx.ListaEntita)
            if (r->testata() && r->Entita == QChar(tipo))
                out.push_back(r.get());
        return out;
    }
    // A segment drawn between the two world points (either way, one pixel of play), solid or dotted.
    bool linea(double e1, double n1, double e2, double n2, cad::StilePenna stile = cad::StilePenna::Continua) const
    {
        const QPoint a(x(e1), y(n1)), z(x(e2), y(n2));
        const auto vicino = [](QPoint p, QPoint q) { return std::abs(p.x() - q.x()) <= 1 && std::abs(p.y() - q.y()) <= 1; };
        // Both ends must match, so a longer segment running through the two points does not count.
        for (const cad::ChiamataCanvas &c : canvas.DiTipo(cad::ChiamataCanvas::Linea))
            if (c.Stilo.Stile == stile && ((vicino(c.A, a) && vicino(c.B, z)) || (vicino(c.A, z) && vicino(c.B, a))))
                return true;
        return false;
    }
    QStringList testi() const
    {
        QStringList t;
        for (const cad::ChiamataCanvas &c : canvas.DiTipo(cad::ChiamataCanvas::Testo))
            t << c.Scritta;
        return t;
    }
};

}  // namespace prova
