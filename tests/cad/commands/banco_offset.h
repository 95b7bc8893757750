#pragma once
// The trim bench with offset and stretch bound to it: a step is a typed text or a click at whole
// coordinates (exact at one unit per pixel).

#include "banco_taglia.h"

#include "cad/commands/comandi_offset_stira.h"

namespace prova {

struct BancoOffset : BancoTaglia {
    cad::ComandiOffsetStira os{ctx};

    // Offset started with the distance typed.
    void iniziaOffset(const QString &distanza)
    {
        os.Avvia(cad::codice_offset::Distanza, &b);
        digitaOffset(distanza);
    }
    int digitaOffset(const QString &testo) { return os.PassoTastiera(13, testo, &b); }
    int clicOffset(double est, double nord, int pulsante = 0)
    {
        return os.PassoMouse(int(ctx.Vista.EstASchermoX(est)), int(ctx.Vista.NordASchermoY(nord)), pulsante, &b);
    }
    QString penultima() const
    {
        const QStringList r = ctx.Messaggi.righe();
        return r.size() >= 2 ? r[r.size() - 2] : QString();
    }
};

namespace offset {
using prova::BancoOffset;
using prova::kPiT;
using cad::InfoEntita;
namespace e = cad::entita;
namespace co = cad::codice_offset;
}  // namespace offset

}  // namespace prova
