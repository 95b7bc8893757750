// Hatches written as the lines of their pattern: a pattern hatch and a patterned area give, in
// the other library's reading, exactly the lines the hatch engine makes of them when exploding; a
// solid hatch gives none.
#include "oracolo_ezdxf.h"
#include "prova_dxf.h"

#include "cad/draw/tratteggio.h"
#include "cad/geometry/costruttori.h"

#include <QJsonArray>

namespace {

namespace e = cad::entita;

// A head of the kind on the layer with its sides, by corner points.
int figura(cad::ContestoDisegno &ctx, char16_t tipo, int selettore, int layer, std::vector<std::array<double, 2>> angoli)
{
    const int testa = cad::CreaEntitaGenerica(ctx, QChar(tipo), layer, 0x0000FF, 0x00FF00, cad::tipo_linea::Continua,
                                              selettore, -1, 0.3, 0, 0, 0, 0, QLatin1Char(' '), 0, 0);
    angoli.push_back(angoli.front());
    for (std::size_t i = 0; i + 1 < angoli.size(); ++i)
        cad::CreaRecordSecondario(ctx, QChar(tipo), QLatin1Char(' '), 0, angoli[i][0], angoli[i][1], 0, angoli[i + 1][0],
                                  angoli[i + 1][1], 0, 0, 0);
    return testa;
}

TEST(LineeMotivo, PatternHatchAndAreaWriteTheLinesOfTheEngineAndASolidHatchNone)
{
    prova::Disegno d(true);
    cad::ContestoDisegno &ctx = d.ctx;
    ASSERT_GE(ctx.ListaTratteggi.size(), 35u);
    const int retini = cad::AggiungiLayer(QStringLiteral("RETINI"), 0xFF, 0, ctx.ListaLayer, 0);
    // A room with an island hatched by crosses at the nodes of a grid, an area with the room
    // measurement's pattern, a solid hatch.
    const int crocette = cad::CercaTratteggioCaricato(QStringLiteral("CROCETTE"), ctx.ListaTratteggi);
    const int tratteggio = figura(ctx, e::Tratteggio, crocette, retini, {{0, 0}, {4.2, 0}, {4.2, 3.1}, {0, 3.1}});
    for (const auto &[a, b] : {std::pair{std::array{1.0, 1.0}, std::array{2.0, 1.0}}, {{2.0, 1.0}, {2.0, 2.0}},
                               {{2.0, 2.0}, {1.0, 2.0}}, {{1.0, 2.0}, {1.0, 1.0}}})
        cad::CreaRecordSecondario(ctx, QChar(e::Tratteggio), QLatin1Char(' '), 0, a[0], a[1], 0, b[0], b[1], 0, 0, 0);
    const int area = figura(ctx, e::Area, 34, 0, {{10, 0}, {14, 0}, {15, 3}, {10, 4}});
    ctx.ListaEntita[area]->Val1 = 0.2;
    figura(ctx, e::Tratteggio, cad::kTratteggioPieno, 0, {{20, 0}, {22, 0}, {22, 2}});

    cad::FormatoDXF f = cad::FormatoNativo();
    f.Tratteggi = 2;
    f.Area = 2;  // the area's outline a polyline: every LINE is a pattern line
    const QJsonObject o = prova::oracolo(d.scrivi(QStringLiteral("linee.dxf"), f));
    ASSERT_FALSE(o.isEmpty());
    EXPECT_TRUE(o[QStringLiteral("errori")].toArray().isEmpty());
    EXPECT_TRUE(o[QStringLiteral("correzioni")].toArray().isEmpty());

    // The engine's lines of the two, in the order the writer meets them.
    const std::size_t primo = ctx.ListaEntita.size();
    const int daTratteggio = cad::CalcolaTratteggio(ctx, tratteggio, QChar(e::Tratteggio), ctx.ListaEntita, 0);
    const int daArea = cad::CalcolaTratteggio(ctx, area, QChar(e::Area), ctx.ListaEntita, 0);
    EXPECT_GT(daTratteggio, 20);
    EXPECT_GT(daArea, 10);

    std::vector<QJsonObject> linee;
    for (const QJsonValue &v : o[QStringLiteral("entita")].toArray())
        if (v.toObject()[QStringLiteral("tipo")].toString() == QLatin1String("LINE"))
            linee.push_back(v.toObject());
    ASSERT_EQ(linee.size(), std::size_t(daTratteggio + daArea));
    for (std::size_t i = 0; i < linee.size(); ++i) {
        const cad::InfoEntita &l = *ctx.ListaEntita[primo + i];
        const QJsonArray punti = linee[i][QStringLiteral("punti")].toArray();
        SCOPED_TRACE(i);
        EXPECT_NEAR(punti[0].toArray()[0].toDouble(), l.Est1, 1e-4);
        EXPECT_NEAR(punti[0].toArray()[1].toDouble(), l.Nord1, 1e-4);
        EXPECT_NEAR(punti[1].toArray()[0].toDouble(), l.Est2, 1e-4);
        EXPECT_NEAR(punti[1].toArray()[1].toDouble(), l.Nord2, 1e-4);
        EXPECT_EQ(punti[0].toArray()[2].toDouble(), 0);
        EXPECT_EQ(linee[i][QStringLiteral("layer")].toString(), i < std::size_t(daTratteggio) ? QStringLiteral("RETINI")
                                                                                              : QStringLiteral("0"));
    }
}

}  // namespace
