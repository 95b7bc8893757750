// The charts drawn with QPainter: what lies under a point of a pie or of columns, negative
// columns below the zero line, and the picture of an empty chart.

#include "common/drawing/grafici.h"
#include "drawing_fixture.h"

#include <QPainter>

namespace {

const QRectF kArea(0, 0, 400, 300);

// The line height of the pictures' font.
double RigaImmagine()
{
    QImage prova(1, 1, QImage::Format_RGB32);
    QPainter p(&prova);
    p.setFont(QFont(QStringLiteral("Arial"), 9));
    return p.fontMetrics().height();
}

} // namespace

TEST(Grafici, APieSliceIsFoundWhereItIsDrawnClockwiseFromTheTop)
{
    // a quarter, then three quarters: the first slice covers the upper right of the circle
    const QList<ColonnaGrafico> fette{{QStringLiteral("Porte"), 25}, {QStringLiteral("Pareti esterne"), 75}};
    const double riga = RigaImmagine();
    const QRectF area = kArea.adjusted(6, 6, -6, -6);
    // the circle sits at the left, as high as the area allows
    const double lato = std::min(area.height(), area.width() * 0.45) - 8;
    const QPointF centro(area.left() + 4 + lato / 2, area.center().y());
    struct Caso {
        QPointF spostamento;
        int fetta;
    };
    for (const Caso &c : {Caso{{lato / 4, -lato / 4}, 0}, Caso{{-lato / 4, -lato / 4}, 1}, Caso{{lato / 4, lato / 4}, 1},
                          Caso{{lato, 0}, -1}}) {
        SCOPED_TRACE(testing::Message() << c.spostamento.x() << "," << c.spostamento.y());
        EXPECT_EQ(ElementoGraficoIn(area, TipoGrafico::Torta, fette, riga, centro + c.spostamento), c.fetta);
    }
    // an empty pie has no slice anywhere
    EXPECT_EQ(ElementoGraficoIn(area, TipoGrafico::Torta, {}, riga, centro), -1);
}

TEST(Grafici, NegativeColumnsHangBelowTheZeroLine)
{
    // the cash flows of an investment: the first year negative, the others positive
    const QList<ColonnaGrafico> flussi{{QStringLiteral("0"), -1000}, {QStringLiteral("1"), 500}, {QStringLiteral("2"), 500}};
    const QImage i = ImmagineGrafico(kArea.size().toSize(), TipoGrafico::Colonne, flussi, {});
    // scan the middle of each column from top to bottom: the first one's fill lies lower
    const auto primaRigaColorata = [&i](int x) {
        for (int y = 0; y < i.height(); ++y) {
            const QColor c = i.pixelColor(x, y);
            if (c.saturation() > 60)
                return y;
        }
        return -1;
    };
    const QRectF area = kArea.adjusted(6, 6, -6, -6);
    const double riga = RigaImmagine();
    const double sinistra = area.left() + 4.5 * riga, passo = (area.width() - 5.5 * riga) / 3;
    const int y0 = primaRigaColorata(int(sinistra + passo * 0.5)), y1 = primaRigaColorata(int(sinistra + passo * 1.5));
    ASSERT_GE(y0, 0);
    ASSERT_GE(y1, 0);
    EXPECT_GT(y0, y1);
    EXPECT_EQ(ElementoGraficoIn(area, TipoGrafico::Colonne, flussi, riga, QPointF(sinistra + passo * 2.5, area.center().y())), 2);
}

TEST(Grafici, AnEmptyChartSaysSoOnWhite)
{
    for (TipoGrafico tipo : {TipoGrafico::Colonne, TipoGrafico::Torta}) {
        const QImage i = ImmagineGrafico(QSize(266, 200), tipo, {}, {});
        EXPECT_EQ(i.size(), QSize(266, 200));
        EXPECT_EQ(i.pixelColor(1, 1), QColor(Qt::white));
        bool scritto = false;
        for (int y = 0; y < i.height() && !scritto; ++y)
            for (int x = 0; x < i.width() && !scritto; ++x)
                scritto = i.pixelColor(x, y).lightness() < 100;
        EXPECT_TRUE(scritto);
    }
}
