/*
 * Lets a test drive the drawing commands as a user would: start one, click at drawing coordinates
 * or type a text, then read the last message, the entity heads and the undo steps. Everything
 * works on the single drawing ctx.
 */
#pragma once
// A drawing at one unit per pixel, a recording canvas, the commands bound to both, and the undo
// steps the constructors open.

#include "cad/commands/comandi_disegno.h"

#include "cad/draw/canvas_registrato.h"

#include <gtest/gtest.h>

namespace prova {

using cad::InfoEntita;

inline const QString kAnnullato = QStringLiteral("- Annullato -");
inline const QString kTerminato = QStringLiteral("- Terminato -");  // ended by the user with what it made
inline const QString kNonValido = QStringLiteral("Punto non valido - Reinserirlo");

struct Banco {
    cad::ContestoDisegno ctx;
    cad::CanvasRegistrato canvas{400, 400};
    cad::StatoRigenerazione rig;
    cad::Bersaglio b{ctx, &canvas, &rig};
    cad::ComandiDisegno cmd{ctx};
    std::vector<std::pair<int, int>> passiUndo;

    Banco()
    {
        ctx.Vista.ScalaVista = 1;
        ctx.Vista.LarghezzaCanvas = 400;
        ctx.Vista.AltezzaCanvas = 400;
        // With 400 pixels at scale 1 the view spans -200 to 200 both ways, with the origin in the
        // middle.
        ctx.Vista.MinimoEstVista = -200;
        ctx.Vista.MinimoNordVista = -200;
        ctx.ListaLayer.push_back({QStringLiteral("0"), 0x0000FF, 1, 0});
        ctx.ListaStiliTesto.push_back({QStringLiteral("STANDARD"), 1, 0, 1});
        rig.Modo = cad::rigenerazione::Diretta;
        ctx.IniziaPassoUndo = [this](int g, int c) {
            // Repeats in a row are kept once: (1,2), (1,2), (1,3) leaves two steps.
            if (passiUndo.empty() || passiUndo.back() != std::pair{g, c})
                passiUndo.emplace_back(g, c);
        };
    }
    void avvia(int codice) { cmd.Avvia(codice, &b); }
    void clic(double e, double n, int pulsante = 0)
    {
        // The conversion to int drops fractions, so clicks should use whole coordinates.
        cmd.PassoMouse(int(ctx.Vista.EstASchermoX(e)), int(ctx.Vista.NordASchermoY(n)), pulsante, &b);
    }
    void digita(const QString &testo)
    {
        // The text must be in RigaComando before Enter (13) is sent.
        cmd.RigaComando = testo;
        cmd.PassoTastiera(13, &b);
    }
    void esc() { cmd.PassoTastiera(27, &b); }
    QString ultima() const { return ctx.Messaggi.ultima(); }
    std::vector<const InfoEntita *> teste(char16_t tipo) const
    {
        std::vector<const InfoEntita *> out;
        // The pointers belong to ListaEntita and last only as long as their records.
        for (const auto &r : ctx.ListaEntita)
            if (r->testata() && r->Entita == QChar(tipo))
                out.push_back(r.get());
        return out;
    }
};

}  // namespace prova
