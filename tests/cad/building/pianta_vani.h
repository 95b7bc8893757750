#pragma once
// A plan built record by record as the wall tracing leaves it: polylines on the layers of their
// kinds, each side from the second vertex on carrying its element's lines, texts, the north
// symbol; with the room detection over it and readers of what it wrote on the layer "VANO".
// Shared by the tests and the benchmark of the detection.

#include "cad/building/rilevamento_vani.h"

#include "cad/draw/blocchi.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/draw/orientamento.h"
#include "cad/geometry/costruttori.h"

#include <memory>
#include <tuple>
#include <vector>

namespace prova {

// A vertex and the kind of the side that ends at it (ignored for the first).
using Vertice = std::tuple<double, double, int>;

struct PiantaVani {
    std::unique_ptr<cad::ContestoDisegno> proprio;
    cad::ContestoDisegno &ctx;
    cad::GestioneVani vani{ctx};

    // A drawing of its own at 1 cm per pixel.
    PiantaVani() : proprio(std::make_unique<cad::ContestoDisegno>()), ctx(*proprio)
    {
        ctx.ListaLayer.push_back({QStringLiteral("0"), cad::kColoreBianco, 0, 0});
        ctx.ListaStiliTesto.push_back({QStringLiteral("STANDARD"), 0, 0, 1});
        ctx.ListaTipiLinea.push_back({QStringLiteral("CONTINUA"), QStringLiteral("Continua"), {}});
        ctx.Vista.ScalaVista = 0.01;
        cad::ProssimoIDElemento = 1;
    }
    // The plan drawn into another drawing (a window's).
    explicit PiantaVani(cad::ContestoDisegno &altro) : ctx(altro) { cad::ProssimoIDElemento = 1; }

    int layer(int tipo)
    {
        return cad::AggiungiLayer(QLatin1String(cad::LayerElementi[std::size_t(tipo)]),
                                  cad::ColoriElementi[std::size_t(tipo)], 0, ctx.ListaLayer, 0);
    }

    // Sides traced from now on carry no structure codes (the user gives them in the export).
    bool senzaCodici = false;
    QString codice(const char *c) const { return senzaCodici ? QString() : QLatin1String(c); }

    // The element lines of a side of the kind, as the tracing writes them.
    void righe(int indice, int tipo, double altezza, int confine)
    {
        cad::ListaRecord &l = ctx.ListaEntita;
        const int id = cad::ProssimoIDElemento++;
        switch (tipo) {
        case 0: cad::ScriviAttributiMuroEsterno(l, indice, id, 0, 0, codice("STR.001"), altezza, 0, 0); break;
        case 1: cad::ScriviAttributiMuroNonRiscaldato(l, indice, id, confine, 0, codice("STR.002"), altezza, 0, 0); break;
        case 2: cad::ScriviAttributiMuroTramezza(l, indice, id, 0, 0, codice("STR.003"), altezza, 0, 0); break;
        case 3: cad::ScriviAttributiMuroDivisorio(l, indice, id, confine, 0, QString(), 0, 0, 0); break;
        case 4:
            cad::ScriviAttributiPorta(l, indice, id, confine, 0, 0, 0, false, codice("POR.001"), altezza, 0, 0);
            break;
        case 5:
            cad::ScriviAttributiFinestra(l, indice, id, 0, 0, 0, codice("INF.001"), codice("STR.010"), QString(), altezza,
                                         0.9, senzaCodici ? 0.3 : 0, 0, 0, false, QString());
            break;
        default: break;
        }
    }

    // A polyline on the layer of its first side's kind; answers its head.
    int traccia(const std::vector<Vertice> &vertici, double altezza = 2.7, int confine = 0)
    {
        const int l = layer(std::get<2>(vertici.size() > 1 ? vertici[1] : vertici[0]));
        const int testa = cad::CreaTestataPolilinea(ctx, 0, 0, QLatin1Char(' '), 0, 0);
        for (std::size_t k = 0; k < vertici.size(); ++k) {
            const auto &[e, n, tipo] = vertici[k];
            const int v = cad::CreaVerticePolilinea(ctx, l, -1, -1, e, n, 0, 0, 0, 0, int(ctx.ListaEntita.size()),
                                                    QLatin1Char(' '), 0, 3, 0);
            if (k > 0)
                righe(v, tipo, altezza, confine);
        }
        return testa;
    }
    // Every side of one kind.
    int traccia(int tipo, const std::vector<std::pair<double, double>> &punti, double altezza = 2.7, int confine = 0)
    {
        std::vector<Vertice> v;
        for (const auto &[e, n] : punti)
            v.emplace_back(e, n, tipo);
        return traccia(v, altezza, confine);
    }

    void testo(double e, double n, const QString &t)
    {
        cad::CreaEntitaTesto(ctx, t, 0, 0, e, n, 0, e, n + 0.3, 0, 0, 1, -1, 0, 0, QLatin1Char(' '), 0, 10, 0);
    }

    // The north symbol turned by the rotation (radians).
    void nord(double rotazione)
    {
        const int l = cad::IndiceLayerOrientamento(ctx);
        cad::CreaDefinizioneBlocco(ctx, QLatin1String(cad::kBloccoOrientamento), QLatin1String(cad::kDescrizioneOrientamento),
                                   l, 0, 0, 0, cad::kColoreOrientamento);
        cad::CreaEntitaBlocco(ctx, ctx.ListaEntita, QLatin1String(cad::kBloccoOrientamento), QString(), 50, 50, 0, 1, 1, 1,
                              rotazione, l, -1, 0, 0, 0, QLatin1Char(' '), 0, 20, 0);
    }

    // The heads of the polylines on "VANO" with the kind, in list order.
    std::vector<int> teste(int tipo) const
    {
        std::vector<int> out;
        const int vano = cad::CercaNomeLayer(QStringLiteral("VANO"), ctx.ListaLayer);
        for (int i = 0; i < int(ctx.ListaEntita.size()); ++i) {
            const cad::InfoEntita &r = *ctx.ListaEntita[std::size_t(i)];
            cad::Mur_Entita m;
            if (r.testata() && r.Entita == QChar(cad::entita::Polilinea) && r.Layer == vano
                && cad::LeggiAttributiElemento(ctx.ListaEntita, i, m) == tipo)
                out.push_back(i);
        }
        return out;
    }
    cad::Mur_Entita dati(int indice) const
    {
        cad::Mur_Entita m;
        cad::LeggiAttributiElemento(ctx.ListaEntita, indice, m);
        return m;
    }
    // The sides of a room polyline: the data of each vertex from the second on.
    std::vector<cad::Mur_Entita> lati(int testa) const
    {
        std::vector<cad::Mur_Entita> out;
        for (int k = testa + 2; k <= cad::UltimoRecordEntita(ctx.ListaEntita, testa); ++k)
            out.push_back(dati(k));
        return out;
    }
    // The room polyline with that description.
    int vano(const QString &descrizione) const
    {
        for (int i : teste(cad::tipo_elemento::Vano))
            if (dati(i).Descrizione == descrizione)
                return i;
        return -1;
    }
};

// 10 m by 6 m at 2.70 m: "Soggiorno" (0-4), a partition with a door of 0.90 m by 2.10 m,
// "Cucina" (4-7) and a room without a name (7-10) beyond a dividing wall; a window of 1.20 m by
// 1.50 m with a parapet of 0.90 m and a box of 0.30 m in the living room's south wall. No
// structure codes: the user gives them in the export.
inline void PiantaTreVani(PiantaVani &p)
{
    p.senzaCodici = true;
    p.traccia(0, {{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}});
    p.traccia(2, {{4, 0}, {4, 6}});
    p.traccia(3, {{7, 0}, {7, 6}});
    p.traccia(5, {{1, 0}, {2.2, 0}}, 1.5);
    p.traccia(4, {{4, 1}, {4, 1.9}}, 2.1);
    p.testo(2, 3, QStringLiteral("Soggiorno"));
    p.testo(5.5, 3, QStringLiteral("Cucina"));
}

}  // namespace prova
