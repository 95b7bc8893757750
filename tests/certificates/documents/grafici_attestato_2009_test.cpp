// The pictures of the composed certificate of the 2009 guidelines: where the needles, the
// achievable arrow, the limit mark, the envelope cross and the class marker go, and that they
// are drawn there. With QV_SCREENSHOT_DIR set, the three pictures are saved there.

#include "certificates/documents/grafici_attestato_2009.h"

#include "support/qt_applicazione.h"

#include <QGuiApplication>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

class Grafici2009 : public ::testing::Test {
protected:
    void SetUp() override
    {
        AvviaApplicazioneDiTest<QGuiApplication>("certificates_documents_tests");
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
};

bool Scuro(const QImage &immagine, const QPoint &p)
{
    const QColor c = immagine.pixelColor(p);
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}

TEST_F(Grafici2009, TheNeedlesPointAtTheirDialsPoints)
{
    const struct {
        const Quadrante2009 &quadrante;
        double valore;
        std::optional<QPoint> punto;
    } casi[] = {
        {QuadranteGlobale2009(), 150, QPoint(360, 113)},
        {QuadranteGlobale2009(), 75, QPoint(408, 138)},
        {QuadranteGlobale2009(), 0, QPoint(422, 187)},
        {QuadranteGlobale2009(), 400, std::nullopt},
        {QuadranteGlobale2009(), -1, std::nullopt},
        {QuadranteRiscaldamento2009(), 50, QPoint(401, 358)},   // a breakpoint: both segments agree
        {QuadranteRiscaldamento2009(), 125, QPoint(374, 335)},
        {QuadranteAcquaCalda2009(), 36, QPoint(557, 429)},
        {QuadranteAcquaCalda2009(), 15, QPoint(600, 385)},
        {QuadranteRaggiungibile2009(), 130, QPoint(390, 44)},
    };
    for (const auto &c : casi)
        EXPECT_EQ(PuntoQuadrante2009(c.quadrante, c.valore), c.punto) << c.valore;
}

TEST_F(Grafici2009, ThePerformancePanelDrawsNeedlesArrowAndLimit)
{
    ValoriGrafici2009 v;
    v.prestEnergGlob = 400;
    v.epi = 50;
    v.epacs = 40;
    v.prestEnergRagg = 130;
    v.epilim = 100;
    v.emco2 = 1234.5;
    const GraficoPrestazioni2009 g = DisegnaGraficoPrestazioni2009(v);
    EXPECT_EQ(g.puntaGlobale, QPoint(296, 187));
    EXPECT_EQ(g.puntaRiscaldamento, QPoint(401, 358));
    EXPECT_EQ(g.puntaAcquaCalda, QPoint(557, 429));
    EXPECT_TRUE(g.riquadroRaggiungibile);
    EXPECT_EQ(g.frecciaRaggiungibile, QPoint(395, 14));
    ASSERT_TRUE(g.limite);
    EXPECT_EQ(*g.limite, QLine(408, 307, 418, 288));
    // The needles are drawn: the shaft halfway and the tip are dark.
    EXPECT_TRUE(Scuro(g.immagine, QPoint(328, 187)));
    EXPECT_TRUE(Scuro(g.immagine, g.puntaRiscaldamento));
    // The yellow box of the achievable performance.
    EXPECT_EQ(g.immagine.pixelColor(720, 95), QColor(255, 255, 0));
    // The limit's label box is outlined solid: its top edge has no gaps of the dash.
    for (int x = 420; x < 500; ++x)
        ASSERT_TRUE(g.immagine.pixelColor(x, 288 - 25).blue() > 200 && g.immagine.pixelColor(x, 288 - 25).red() < 60)
            << x;
    if (const QString cartella = qEnvironmentVariable("QV_SCREENSHOT_DIR"); !cartella.isEmpty())
        g.immagine.save(cartella + QStringLiteral("/grafico_prestazioni_2009.png"));
}

TEST_F(Grafici2009, AchievableAndLimitAppearOnlyInTheirRanges)
{
    const struct {
        double raggiungibile;
        bool riquadro;
        bool freccia;
    } raggiungibili[] = {{0, false, false}, {200, true, false}, {130, true, true}, {-10, true, true}};
    for (const auto &c : raggiungibili) {
        ValoriGrafici2009 v;
        v.prestEnergRagg = c.raggiungibile;
        const GraficoPrestazioni2009 g = DisegnaGraficoPrestazioni2009(v);
        EXPECT_EQ(g.riquadroRaggiungibile, c.riquadro) << c.raggiungibile;
        EXPECT_EQ(g.frecciaRaggiungibile.has_value(), c.freccia) << c.raggiungibile;
    }
    // Below the dial the first segment is extended: -10 lies a fifth of a segment before 0.
    ValoriGrafici2009 sotto;
    sotto.prestEnergRagg = -10;
    EXPECT_EQ(DisegnaGraficoPrestazioni2009(sotto).frecciaRaggiungibile, QPoint(518 + 5, 202 - 30));
    for (const double limite : {0.0, 150.0, 200.0, -5.0})
        EXPECT_FALSE(SegnoLimite2009(limite)) << limite;
    EXPECT_EQ(SegnoLimite2009(50), QLine(440, 339, 457, 329));
}

TEST_F(Grafici2009, AllIndicesZeroPointAtTheFirstPointsWithoutTexts)
{
    const GraficoPrestazioni2009 g = DisegnaGraficoPrestazioni2009({});
    EXPECT_EQ(g.puntaGlobale, QPoint(422, 187));
    EXPECT_EQ(g.puntaRiscaldamento, QPoint(401, 380));
    EXPECT_EQ(g.puntaAcquaCalda, QPoint(627, 429));
    EXPECT_EQ(FormattaValoreAttestato2009(0, 1), "");
    EXPECT_EQ(FormattaValoreAttestato2009(1234.5, 1), "1.234,50 kWh/m²·anno");
    EXPECT_EQ(FormattaValoreAttestato2009(12, 3), "12,00 kWh/m³·anno");
}

TEST_F(Grafici2009, TheArrowHeadIsLaidOutFromTheTip)
{
    // Horizontal to the right, head 4: base 4 pixels back, corners 4 above and below it.
    EXPECT_EQ(TestaFreccia(0, 0, 10, 0, 4), (std::vector<QPoint>{{10, 0}, {6, -4}, {6, 4}}));
    // Upwards: s·ux = 0, s·uy = -4.
    EXPECT_EQ(TestaFreccia(5, 10, 5, 0, 4), (std::vector<QPoint>{{5, 0}, {1, 4}, {9, 4}}));
    // No length: no direction, no division.
    EXPECT_EQ(TestaFreccia(3, 3, 3, 3, 4), (std::vector<QPoint>{{3, 3}, {3, 3}, {3, 3}}));
}

TEST_F(Grafici2009, TheEnvelopeQualityCrossesItsClassBoxOnly)
{
    ValoriGrafici2009 v;
    v.qualitaInvolucro = QStringLiteral("III");
    const GraficoQualita2009 g = DisegnaGraficoQualitaInvolucro2009(v);
    ASSERT_TRUE(g.croce);
    EXPECT_EQ(*g.croce, QRect(QPoint(147, 10), QPoint(185, 34)));
    EXPECT_TRUE(Scuro(g.immagine, QPoint(166, 22)));  // where the diagonals cross
    v.qualitaInvolucro.clear();
    const GraficoQualita2009 vuota = DisegnaGraficoQualitaInvolucro2009(v);
    EXPECT_FALSE(vuota.croce);
    EXPECT_FALSE(Scuro(vuota.immagine, QPoint(166, 22)));
    if (const QString cartella = qEnvironmentVariable("QV_SCREENSHOT_DIR"); !cartella.isEmpty())
        g.immagine.save(cartella + QStringLiteral("/grafico_qualita_2009.png"));
}

TEST_F(Grafici2009, TheClassPanelBoundsRowAndMarker)
{
    ValoriGrafici2009 v;
    v.epilim = 100;
    v.epi = 60;
    const GraficoClassi2009 g = DisegnaGraficoClassi2009(v);
    EXPECT_EQ(g.limiti, (std::vector<double>{25, 50, 75, 100, 125, 175, 250, 250}));
    EXPECT_EQ(g.riga, 2);
    EXPECT_EQ(g.y, 147);
    EXPECT_EQ(g.immagine.pixelColor(560, 170), QColor(160, 160, 164));

    // Per cubic metre with V/A = 3 and hot water included: 9/3, 9/3, 12/3, 18/3, 21/3, 24/3, 30/3.
    ValoriGrafici2009 volume;
    volume.tipoStampa = 3;
    volume.volumeLordo = 3000;
    volume.superficieUtile = 1000;
    volume.epilim = 20;
    volume.acsIncluso = true;
    volume.epi = 10;
    volume.epacs = 2;
    const GraficoClassi2009 c = DisegnaGraficoClassi2009(volume);
    EXPECT_DOUBLE_EQ(c.rapporto, 3);
    EXPECT_EQ(c.limiti, (std::vector<double>{8, 13, 19, 26, 32, 43, 60, 60}));
    EXPECT_DOUBLE_EQ(c.valore, 12);
    EXPECT_EQ(c.riga, 1);

    const struct {
        double epi;
        int riga;
        int y;
    } fuori[] = {{-1, -1, 378}, {251, -1, 378}, {250, 7, 378}, {0, 0, 55}};
    for (const auto &f : fuori) {
        v.epi = f.epi;
        const GraficoClassi2009 r = DisegnaGraficoClassi2009(v);
        EXPECT_EQ(r.riga, f.riga) << f.epi;
        EXPECT_EQ(r.y, f.y) << f.epi;
    }
    // A building of no volume keeps the hot-water terms per floor area instead of dividing by 0.
    volume.volumeLordo = 0;
    EXPECT_DOUBLE_EQ(DisegnaGraficoClassi2009(volume).limiti[0], 20 * 0.25 + 9);
    if (const QString cartella = qEnvironmentVariable("QV_SCREENSHOT_DIR"); !cartella.isEmpty())
        g.immagine.save(cartella + QStringLiteral("/grafico_classi_2009.png"));
}

} // namespace
