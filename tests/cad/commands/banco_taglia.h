#pragma once
// The modify bench with trim, extend, break and fillet bound to it: the references are the
// entities created selected, a pick is a typed point (exact, never snapped) or a click.

#include "banco_modifica.h"

#include "cad/commands/comandi_taglia.h"
#include "cad/draw/ellisse.h"

#include <cmath>
#include <numbers>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace prova {

inline constexpr double kGrado = std::numbers::pi / 180, kPiT = std::numbers::pi, kEpsT = 1e-9;

struct BancoTaglia : BancoModifica {
    cad::ComandiTaglia taglia{ctx};

    int ellisse(double ce, double cn, double ae, double an, double rapporto, double inizio, double fine, bool sel = true)
    {
        return conta(cad::CreaEntitaEllisse(ctx, 0, -1, -1, ce, cn, 0, ae, an, 0, rapporto, inizio, fine, 0, 0,
                                            QLatin1Char(' '), 0, 30, ++ctx.ContatoreUndo),
                     sel);
    }

    int avviaTaglia(int codice) { return taglia.Avvia(codice, &b); }
    int premi(double est, double nord, int pulsante = 0)
    {
        return taglia.PassoMouse(int(ctx.Vista.EstASchermoX(est)), int(ctx.Vista.NordASchermoY(nord)), pulsante, &b);
    }
    int batti(const QString &testo) { return taglia.PassoTastiera(13, testo, &b); }
    int batti(double est, double nord)
    {
        return batti(QString::number(est, 'g', 17) + QLatin1Char(',') + QString::number(nord, 'g', 17));
    }
    int fuga() { return taglia.PassoTastiera(27, QString(), &b); }
    // The command started on the references selected, one typed pick: the line the pick wrote
    // before the prompt came again.
    QString scegli(int codice, double est, double nord)
    {
        const int scelta = codice == cad::codice_taglia::Spezza ? codice : codice + 1;
        if (ctx.Comando.Codice != scelta)
            avviaTaglia(codice);
        batti(est, nord);
        return esito();
    }
    QString esito() const
    {
        const QStringList r = ctx.Messaggi.righe();
        return r.size() >= 2 ? r[r.size() - 2] : QString();
    }
    const InfoEntita &r(int i) const { return *ctx.ListaEntita[std::size_t(i)]; }
};

// What the tests of these commands use, by one using-directive.
namespace taglio {
using prova::BancoTaglia;
using prova::kEpsT;
using prova::kGrado;
using prova::kPiT;
using cad::InfoEntita;
namespace e = cad::entita;
namespace ct = cad::codice_taglia;
}  // namespace taglio

}  // namespace prova
