#include "cad/draw/estensioni.h"
#include "cad/geometry/costruttori.h"

#include <QFont>
#include <QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

cad::InfoEntita &aggiungi(cad::ListaRecord &lista, QChar entita, bool continuazione = false)
{
    auto r = std::make_unique<cad::InfoEntita>();
    r->Entita = entita;
    if (continuazione)
        r->Tipo = QChar(cad::entita::Continuazione);
    lista.push_back(std::move(r));
    return *lista.back();
}

void vertice(cad::ListaRecord &lista, double e, double n, double q = 0, double bulge = 0, QChar lettera = QChar(cad::entita::Polilinea))
{
    cad::InfoEntita &v = aggiungi(lista, lettera, true);
    v.Est1 = e, v.Nord1 = n, v.Quota1 = q, v.Val1 = bulge;
}

TEST(EstensionePolilinea, BulgedSidesAreSampledAndTheModeStartsOrWidens)
{
    cad::ContestoDisegno ctx;
    cad::ListaRecord lista;
    aggiungi(lista, QChar(cad::entita::Polilinea));
    vertice(lista, 0, 0, 1, 1);  // a half circle of radius 1 bulging south of (0,0)-(2,0)
    vertice(lista, 2, 0, 3);
    vertice(lista, 2, 5, 2);
    EXPECT_EQ(cad::AggiornaEstensionePolilinea(ctx, 0, 1, QChar(cad::entita::Polilinea), lista), 3);
    const cad::Estensione &e = ctx.Vista.EstensioneDisegno;
    EXPECT_NEAR(e.MinNord, -1, 1e-12);
    EXPECT_DOUBLE_EQ(e.MaxNord, 5);
    EXPECT_DOUBLE_EQ(e.MinEst, 0);
    EXPECT_DOUBLE_EQ(e.MaxEst, 2);
    EXPECT_DOUBLE_EQ(e.MinQuota, 1);  // arc samples leave the heights alone
    EXPECT_DOUBLE_EQ(e.MaxQuota, 3);

    // A head without vertices answers its own index and leaves the extents.
    aggiungi(lista, QChar(cad::entita::Polilinea));
    EXPECT_EQ(cad::AggiornaEstensionePolilinea(ctx, 4, 1, QChar(cad::entita::Polilinea), lista), 4);
    EXPECT_EQ(cad::AggiornaEstensionePolilinea(ctx, 9, 1, QChar(cad::entita::Polilinea), lista), 9);
    EXPECT_DOUBLE_EQ(e.MaxNord, 5);
}

TEST(EstensioneEntita, EachKindByItsPoints)
{
    cad::ContestoDisegno ctx;
    cad::ListaRecord lista;
    cad::InfoEntita &cerchio = aggiungi(lista, QChar(cad::entita::Cerchio));
    cerchio.Est1 = 10, cerchio.Nord1 = 10, cerchio.Quota1 = 4, cerchio.Val1 = 2;
    cad::InfoEntita &arco = aggiungi(lista, QChar(cad::entita::Arco));
    arco.Val1 = 1, arco.Ang1 = 0, arco.Ang2 = kPi;  // samples reach north 1, not the south
    cad::InfoEntita &ellisse = aggiungi(lista, QChar(cad::entita::Ellisse));
    ellisse.Est1 = 20, ellisse.Est2 = 0, ellisse.Nord2 = 3, ellisse.Val1 = 0.5, ellisse.Ang2 = 2 * kPi;
    cad::InfoEntita &punto = aggiungi(lista, QChar(cad::entita::Punto));
    punto.Est1 = -7;
    cad::InfoEntita &muro = aggiungi(lista, QChar(cad::entita::Muro));
    muro.Est1 = 1000;

    const cad::Estensione &e = ctx.Vista.EstensioneDisegno;
    cad::AggiornaEstensioneCerchio(ctx, 0, 1, lista);
    EXPECT_DOUBLE_EQ(e.MinEst, 8);
    EXPECT_DOUBLE_EQ(e.MaxNord, 12);
    EXPECT_DOUBLE_EQ(e.MinQuota, 4);
    cad::AggiornaEstensioneArco(ctx, 1, 2, lista);
    EXPECT_DOUBLE_EQ(e.MinEst, -1);
    EXPECT_DOUBLE_EQ(e.MinNord, 0);
    cad::AggiornaEstensioneEllisse(ctx, 2, 3, lista);
    EXPECT_DOUBLE_EQ(e.MaxEst, 21.5);  // the minor axis lies along east
    EXPECT_DOUBLE_EQ(e.MinNord, -3);
    ctx.Impostazioni.TipoPunto = 3;
    ctx.Impostazioni.ScalaPunto = -0.5;  // an absolute size
    cad::AggiornaEstensionePunto(ctx, 3, 4, lista);
    EXPECT_DOUBLE_EQ(e.MinEst, -7.5);

    // Walls take no part in the recomputed extents.
    ctx.ListaEntita = std::move(lista);
    cad::CalcolaEstensioneTutte(ctx);
    EXPECT_DOUBLE_EQ(e.MinEst, -7.5);
    EXPECT_DOUBLE_EQ(e.MaxEst, 21.5);
    ctx.ListaEntita[0]->Congelato = 1;
    cad::CalcolaEstensioneVisibili(ctx);
    EXPECT_DOUBLE_EQ(e.MaxNord, 3);
}

TEST(EstensioneEntita, HatchSidesAndTexts)
{
    cad::ContestoDisegno ctx;
    cad::ListaRecord lista;
    aggiungi(lista, QChar(cad::entita::Tratteggio));
    cad::InfoEntita &lato = aggiungi(lista, QChar(cad::entita::Tratteggio), true);
    lato.Est1 = 1, lato.Nord1 = 1, lato.Est2 = 3, lato.Nord2 = -2;
    cad::InfoEntita &testo = aggiungi(lista, QChar(cad::entita::Testo));
    testo.Testo = QStringLiteral("AB\nCD");
    testo.Est1 = 10, testo.Val1 = 2, testo.Val2 = 1;
    testo.TipoLinea = 0;
    ctx.ListaStiliTesto.push_back({QStringLiteral("STANDARD"), -1, 0, 1});

    const cad::Estensione &e = ctx.Vista.EstensioneDisegno;
    cad::AggiornaEstensioneTratteggio(ctx, 0, 1, lista);
    EXPECT_DOUBLE_EQ(e.MinNord, -2);
    EXPECT_DOUBLE_EQ(e.MaxEst, 3);
    // A platform font: the font's own width of the wider line at the size the view shows it
    // (2 units at 0.01 a pixel: 200 pixels), one height a line downwards.
    ctx.FontiWindows.FontiWindows = {QStringLiteral("Liberation Sans")};
    ctx.Vista.ScalaVista = 0.01;
    cad::AggiornaEstensioneTesto(ctx, 2, 2, lista);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(200);
    const QFontMetricsF m(f);
    EXPECT_NEAR(e.MaxEst, 10 + std::max(m.horizontalAdvance(QStringLiteral("AB")), m.horizontalAdvance(QStringLiteral("CD"))) * 0.01, 1e-6);
    EXPECT_GT(e.MaxEst, 10 + 2 * 0.4 * 2);
    EXPECT_LT(e.MaxEst, 10 + 2 * 1.0 * 2);
    EXPECT_DOUBLE_EQ(e.MinNord, -2);
    EXPECT_DOUBLE_EQ(e.MaxNord, 2);

    // A stroke font without a line feed of its own (as the shipped one): its lines 5/3 of the
    // height apart, the second line's baseline that far below the first.
    ctx.ListaFonti.resize(1);
    cad::InfoFonte &fonte = ctx.ListaFonti[0];
    fonte.HCar = 6;
    fonte.Caratteri[u'C'] = {{1, 6, kPi / 2}, {0, 6, 3 * kPi / 2}, {0, 4, 0}};  // up, back down, on
    ctx.ListaStiliTesto[0].Fonte = 1;
    testo.Testo = QStringLiteral("A\nC");
    cad::AggiornaEstensioneTesto(ctx, 2, 1, lista);
    EXPECT_NEAR(e.MinNord, -2 * 5.0 / 3.0, 1e-9);
}

}  // namespace
