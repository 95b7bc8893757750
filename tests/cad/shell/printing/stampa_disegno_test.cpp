// The print of the drawing: the pens of the entities on a recording page, the progress, the
// scale and the view that map the area onto the page, and a plan printed to PDF and measured on
// the rendered page.
#include "cad/base/tratteggi.h"
#include "cad/geometry/contesto_disegno.h"
#include "cad/geometry/costruttori.h"
#include "cad/shell/printing/pagina_report.h"

#include <QPainter>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace cad;

// A page that records every stroke with the pen colour and width of the moment.
struct PaginaRegistrata : PaginaStampa {
    struct Tratto {
        QPointF da, a;
        int colore, spessore;
    };
    std::vector<Tratto> tratti;
    std::vector<int> riempimenti;  // the colour of every filled polygon
    QPointF corrente;
    int spessore = -1;
    bool pennello = false;
    int coloreFonte = 0;
    void ImpostaPenna(int s, bool p) override { spessore = s, pennello = p; }
    void MuoviA(double x, double y) override { corrente = {x, y}; }
    void LineaA(double x, double y) override
    {
        tratti.push_back({corrente, {x, y}, ColoreEffettivo(), spessore});
        corrente = {x, y};
    }
    void PennaPunteggiata(bool) override {}
    void Arco(double, double, double, double, double, double, double, double) override {}
    void Ellisse(double, double, double, double) override {}
    void Rettangolo(double, double, double, double) override {}
    void Poligono(const std::vector<std::vector<QPointF>> &) override
    {
        if (pennello)
            riempimenti.push_back(ColoreEffettivo());
    }
    FontePagina Fonte() const override { return {}; }
    void ImpostaFonte(const FontePagina &) override {}
    int ColoreFonte() const override { return coloreFonte; }
    void ImpostaColoreFonte(int c) override { coloreFonte = c; }
    void Scrivi(double, double, const QString &) override {}
};

struct Disegno {
    ContestoDisegno ctx;
    Disegno()
    {
        ctx.ListaLayer = {{QStringLiteral("0"), 0xFFFFFF, 0, 0}, {QStringLiteral("VERDE"), 0x00FF00, 0, 0},
                          {QStringLiteral("SPENTO"), 0x0000FF, 0, 1}};
        // A page of 4000 by 3000 units at one world unit per page unit.
        ctx.Vista.ScalaVista = 1;
        ctx.Vista.AltezzaCanvas = 3000;
        ctx.Vista.LarghezzaCanvas = 4000;
    }
    int linea(int layer, int colore, double n, std::int16_t congelato = 0)
    {
        return CreaEntitaLinea(ctx, layer, colore, -2, 0, n, 0, 100, n, 0, congelato, 0, QLatin1Char(' '), 0, 0, 0);
    }
    PaginaRegistrata stampa(const AvanzamentoStampa &a = {})
    {
        PaginaRegistrata p;
        Bersaglio b{ctx};
        StampaDisegnoSuReport(b, p, 3, a);
        return p;
    }
};

TEST(StampaDisegno, PennaDiOgniEntita)
{
    struct Caso {
        const char *nome;
        int layer, colore;
        std::int16_t congelato;
        int atteso;  // -1: not printed
    } casi[] = {
        {"rosso", 0, 0x0000FF, 0, 0x0000FF},
        {"bianco stampa nero", 0, 0xFFFFFF, 0, 0},
        {"da layer", 1, -1, 0, 0x00FF00},
        {"layer bianco stampa nero", 0, -1, 0, 0},
        {"congelato", 0, 0x0000FF, 1, -1},
        {"layer spento (congelato riflesso)", 2, -1, 1, -1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Disegno d;
        d.linea(c.layer, c.colore, 10, c.congelato);
        const PaginaRegistrata p = d.stampa();
        if (c.atteso < 0) {
            EXPECT_TRUE(p.tratti.empty());
            continue;
        }
        ASSERT_EQ(p.tratti.size(), 1u);
        EXPECT_EQ(p.tratti[0].colore, c.atteso);
        EXPECT_EQ(p.tratti[0].spessore, 3);
        EXPECT_EQ(p.coloreFonte, c.atteso);
    }
}

TEST(StampaDisegno, LatiDiPolilineaNeiColoriDeiVertici)
{
    Disegno d;
    const int testa = CreaTestataPolilinea(d.ctx, 0, 0, QLatin1Char(' '), 0, 0);
    CreaVerticePolilinea(d.ctx, 0, -2, 0x0000FF, 0, 0, 0, 0, 0, 0, testa + 1, QLatin1Char(' '), 0, 0, 0);
    CreaVerticePolilinea(d.ctx, 1, -2, -1, 100, 0, 0, 0, 0, 0, testa + 2, QLatin1Char(' '), 0, 0, 0);
    CreaVerticePolilinea(d.ctx, 0, -2, 0xFF0000, 100, 100, 0, 0, 0, 0, testa + 3, QLatin1Char(' '), 0, 0, 0);
    // Each vertex its own pen (the constructor hands a vertex's pen to the one before).
    const int colori[] = {0x0000FF, -1, 0xFF0000}, layer[] = {0, 1, 0};
    for (int k = 0; k < 3; ++k)
        d.ctx.ListaEntita[size_t(testa + 1 + k)]->Colore = colori[k], d.ctx.ListaEntita[size_t(testa + 1 + k)]->Layer = layer[k];
    const PaginaRegistrata p = d.stampa();
    ASSERT_EQ(p.tratti.size(), 2u);
    EXPECT_EQ(p.tratti[0].colore, 0x0000FF);
    EXPECT_EQ(p.tratti[1].colore, 0x00FF00);  // the second vertex takes its layer's colour
}

TEST(StampaDisegno, AreaRiempitaNelColoreDiRiempimento)
{
    Disegno d;
    const int testa = CreaEntitaGenerica(d.ctx, QLatin1Char('R'), 0, 0x0000FF, 0xFF0000, -2, kTratteggioPieno, 0,
                                         0, 0, 0, 0, 0, QLatin1Char(' '), 0, 0);
    (void)testa;
    const double v[][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 0}};
    for (int i = 0; i < 3; ++i)
        CreaRecordSecondario(d.ctx, QLatin1Char('R'), QLatin1Char(' '), 0, v[i][0], v[i][1], 0, v[i + 1][0], v[i + 1][1],
                             0, 0, 0);
    const PaginaRegistrata p = d.stampa();
    ASSERT_FALSE(p.riempimenti.empty());
    EXPECT_EQ(p.riempimenti.front(), 0xFF0000);
    ASSERT_EQ(p.tratti.size(), 3u);
    for (const auto &t : p.tratti)
        EXPECT_EQ(t.colore, 0x0000FF);
}

TEST(StampaDisegno, AvanzamentoOgni500Entita)
{
    Disegno d;
    for (int i = 0; i < 1000; ++i)
        d.linea(0, 0, i);
    std::vector<int> posizioni;
    int massimo = 0, fine = 0;
    d.stampa({[&](int m) { massimo = m; }, [&](int p) { posizioni.push_back(p); }, [&] { ++fine; }});
    EXPECT_EQ(massimo, 1000);
    EXPECT_EQ(posizioni, (std::vector<int>{500, 1000}));
    EXPECT_EQ(fine, 1);
}

TEST(StampaDisegno, ScalaDellaStampa)
{
    const FoglioStampa foglio{3000, 2000, 100, 100, 50, 50};  // printable 2800 by 1900
    EXPECT_DOUBLE_EQ(ScalaStampa(true, 0, 20, 10, foglio), 20.0 / 2800);
    EXPECT_DOUBLE_EQ(ScalaStampa(true, 0, 20, -19, foglio), 19.0 / 1900);
    EXPECT_DOUBLE_EQ(ScalaStampa(true, 0, 0, 10, foglio), 10.0 / 1900);
    EXPECT_DOUBLE_EQ(ScalaStampa(true, 0, 20, 0, foglio), 20.0 / 2800);
    EXPECT_DOUBLE_EQ(ScalaStampa(true, 0, 0, 0, foglio), 1);
    EXPECT_DOUBLE_EQ(ScalaStampa(false, 100, 20, 10, foglio), 0.01);
    EXPECT_DOUBLE_EQ(ScalaStampa(false, 0, 20, 10, foglio), 1e-4);
    // At 1:100 a 10 m wall is 1000 page units.
    EXPECT_NEAR(10 / ScalaStampa(false, 100, 0, 0, foglio), 1000, 1e-9);
}

TEST(StampaDisegno, OrigineSpostaIlBordoDentroLAreaStampabile)
{
    const FoglioStampa foglio{3000, 2000, 100, 100, 50, 60};
    StatoVista v;
    ImpostaVistaStampa(v, 0.01, 5, 7, foglio, 100, 40);
    // The area's lower-left corner lands 100 units (1 cm) right of the printable left edge
    // and 40 above the printable bottom edge; north grows upwards.
    EXPECT_NEAR((5 - v.MinimoEstVista) / v.ScalaVista, 200, 1e-9);
    EXPECT_NEAR(v.AltezzaCanvas - (7 - v.MinimoNordVista) / v.ScalaVista - 1, 2000 - 60 - 40 - 1, 1e-9);
}

TEST(StampaDisegno, AngoliInOrdineQualsiasi)
{
    Disegno d;
    d.linea(0, 0, 10);
    ParametriStampa p;
    p.Area = AreaStampa::Finestra;
    p.Adatta = true;
    const auto primo = [&](double x1, double y1, double x2, double y2) {
        p.xf1 = x1, p.yf1 = y1, p.xf2 = x2, p.yf2 = y2;
        report::Report r(297, 210, 0, {});
        r.begin();
        Bersaglio b{d.ctx};
        StampaPaginaDisegno(b, r, p, {2970, 2100, 0, 0, 0, 0});
        r.end();
        return r.pages().front().lines().at(0).from;
    };
    EXPECT_EQ(primo(0, 0, 100, 50), primo(100, 50, 0, 0));
    // The view is given back as it was.
    EXPECT_EQ(d.ctx.Vista.ScalaVista, 1);
    EXPECT_EQ(d.ctx.Vista.AltezzaCanvas, 3000);
}

// A 10 m wall printed at 1:100 on A3 measures 100 mm on the rendered page.
TEST(StampaDisegno, ImmagineRasterSottoIlDisegno)
{
    Disegno d;
    d.ctx.ListaEntita.clear();
    d.ctx.Vista.EstensioneDisegno = {0, 0, 0, 2, 1, 0};
    // 2 m by 1 m of red at the origin of the drawing
    ImmaginiRaster immagini;
    InfoImmagini rossa;
    rossa.NomeFile = QStringLiteral("rossa.png");
    rossa.MultiImg = QImage(20, 10, QImage::Format_RGB32);
    rossa.MultiImg.fill(Qt::red);
    rossa.MoltEst = rossa.MoltNord = 0.1;
    immagini.Lista.push_back(rossa);
    ParametriStampa p;
    p.Area = AreaStampa::Estensione;
    p.Adatta = false;
    p.Rapporto = 100;
    p.OrX = 200, p.OrY = 500;
    p.Immagini = &immagini;
    QTemporaryDir dir;
    const auto centro = [&](bool congelata) {
        immagini.Lista[0].Congelato = congelata;
        const QString file = dir.filePath(congelata ? QStringLiteral("congelata.pdf") : QStringLiteral("rossa.pdf"));
        Bersaglio b{d.ctx};
        StampaDisegnoSuPdf(b, p, QPageSize::A4, true, file);
        QPdfDocument doc;
        EXPECT_EQ(doc.load(file), QPdfDocument::Error::None);
        const QSizeF punti = doc.pagePointSize(0);
        const QImage pagina = doc.render(0, QSize(int(std::lround(punti.width() / 72 * 254)),
                                                   int(std::lround(punti.height() / 72 * 254))));
        QImage im(pagina.size(), QImage::Format_RGB32);
        im.fill(Qt::white);
        QPainter(&im).drawImage(0, 0, pagina);
        // 20 mm by 10 mm at 1:100, its lower-left corner 20 mm from the left and 50 mm up
        return QColor(im.pixel(300, im.height() - 550));
    };
    const QColor stampata = centro(false);
    EXPECT_GT(stampata.red(), 200);
    EXPECT_LT(stampata.green(), 50);
    EXPECT_GT(centro(true).green(), 200);  // a frozen picture is not printed: white paper
}

TEST(StampaDisegno, MuroDi10MetriSuA3InPdf)
{
    Disegno d;
    d.ctx.ListaEntita.clear();
    CreaEntitaLinea(d.ctx, 0, 0, -2, 2, 3, 0, 12, 3, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
    d.ctx.Vista.EstensioneDisegno = {2, 3, 0, 12, 3, 0};
    ParametriStampa p;
    p.Area = AreaStampa::Estensione;
    p.Adatta = false;
    p.Rapporto = 100;
    p.OrX = 200, p.OrY = 500;
    p.DimLinee = 5;  // 0.5 mm: the square caps add 2.5 pixels at each end
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pianta.pdf"));
    Bersaglio b{d.ctx};
    StampaDisegnoSuPdf(b, p, QPageSize::A3, true, file);
    QPdfDocument doc;
    ASSERT_EQ(doc.load(file), QPdfDocument::Error::None);
    ASSERT_EQ(doc.pageCount(), 1);
    const QSizeF punti = doc.pagePointSize(0);
    EXPECT_NEAR(punti.width() / 72 * 25.4, 420, 0.5);  // A3 landscape
    // 10 pixels per millimetre.
    const QSize px(int(std::lround(punti.width() / 72 * 254)), int(std::lround(punti.height() / 72 * 254)));
    const QImage pagina = doc.render(0, px);
    ASSERT_FALSE(pagina.isNull());
    // On white paper.
    QImage im(pagina.size(), QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter(&im).drawImage(0, 0, pagina);
    // The wall runs along y = height - 50 mm (origin 50 mm up); find its dark run.
    int sx = -1, dx = -1, riga = -1;
    for (int y = 0; y < im.height() && riga < 0; ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qGray(im.pixel(x, y)) < 128) {
                riga = y;
                break;
            }
    ASSERT_GE(riga, 0);
    riga += 1;  // inside the 0.5 mm stroke
    for (int x = 0; x < im.width(); ++x)
        if (qGray(im.pixel(x, riga)) < 128) {
            if (sx < 0)
                sx = x;
            dx = x;
        }
    EXPECT_NEAR(sx + 2.5, 200, 1);          // 20 mm from the left edge: the origin shift
    EXPECT_NEAR(dx - sx + 1 - 5, 1000, 1);  // 100 mm between the end points
    EXPECT_NEAR(riga, px.height() - 500, 4);
}

}  // namespace
