#include "cad/draw/blocchi.h"
#include "cad/draw/canvas_qt.h"
#include "cad/draw/estensioni.h"
#include "cad/draw/rigenerazione.h"

#include <QImage>
#include <tuple>

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

void linea(cad::ListaRecord &lista, double e1, double n1, double e2, double n2)
{
    auto r = std::make_unique<cad::InfoEntita>();
    r->Entita = QChar(cad::entita::Linea);
    r->Est1 = e1, r->Nord1 = n1, r->Est2 = e2, r->Nord2 = n2;
    lista.push_back(std::move(r));
}

TEST(Blocchi, DefinitionsByNameAndDuplicatesRefused)
{
    cad::ContestoDisegno ctx;
    EXPECT_FALSE(cad::CreaDefinizioneBlocco(ctx, QStringLiteral(" porta "), QStringLiteral("Battente"), 0, 1, 2, 3, 0));
    linea(ctx.ListaBlocchi, 0, 0, 1, 0);
    EXPECT_FALSE(cad::CreaDefinizioneBlocco(ctx, QStringLiteral("FINESTRA"), QString(), 0, 0, 0, 0, 0x808080));
    EXPECT_TRUE(cad::CreaDefinizioneBlocco(ctx, QStringLiteral("Porta"), QString(), 0, 0, 0, 0, 0));
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Il blocco Porta non è stato caricato perchè già presente!"));
    ASSERT_EQ(ctx.ListaBlocchi.size(), 3u);
    EXPECT_EQ(ctx.ListaBlocchi[0]->Testo, QStringLiteral("porta"));  // trimmed, its case kept
    EXPECT_EQ(ctx.ListaBlocchi[0]->Descrizione, QStringLiteral("Battente"));
    EXPECT_DOUBLE_EQ(ctx.ListaBlocchi[0]->Quota1, 3);
    EXPECT_EQ(cad::CercaDefinizioneBlocco(ctx.ListaBlocchi, QStringLiteral("finestra")), 2);
    EXPECT_EQ(cad::CercaDefinizioneBlocco(ctx.ListaBlocchi, QStringLiteral("ALTRO")), -1);

    cad::EliminaDefinizioneBlocco(ctx, QStringLiteral("porta"));
    ASSERT_EQ(ctx.ListaBlocchi.size(), 1u);  // with its line
    EXPECT_EQ(ctx.ListaBlocchi[0]->Testo, QStringLiteral("FINESTRA"));
}

TEST(Blocchi, TheIndexOfNamesFindsWhatTheSearchFinds)
{
    cad::ContestoDisegno ctx;
    cad::CreaDefinizioneBlocco(ctx, QStringLiteral("Porta"), QString(), 0, 0, 0, 0, 0);
    linea(ctx.ListaBlocchi, 0, 0, 1, 0);
    cad::CreaDefinizioneBlocco(ctx, QStringLiteral("Sedia è"), QString(), 0, 0, 0, 0, 0);
    // A second definition of a name (another file's list may hold one): the first is found.
    auto doppia = std::make_unique<cad::InfoEntita>();
    doppia->Entita = QChar(cad::entita::Blocco);
    doppia->Testo = QStringLiteral("PORTA");
    ctx.ListaBlocchi.push_back(std::move(doppia));
    const cad::IndiceBlocchi indice(ctx.ListaBlocchi);
    for (const QString &nome : {QStringLiteral("porta"), QStringLiteral(" PORTA "), QStringLiteral("SEDIA è"),
                                QStringLiteral("Sedia È"), QStringLiteral("sedia"), QString()})
        EXPECT_EQ(indice.Cerca(nome), cad::CercaDefinizioneBlocco(ctx.ListaBlocchi, nome)) << nome.toStdString();
    EXPECT_EQ(indice.Cerca(QStringLiteral("porta")), 0);
}

TEST(Blocchi, ReferencesTakeAHandleAndOpenTheirUndoStep)
{
    cad::ContestoDisegno ctx;
    std::vector<std::pair<int, int>> passi;
    ctx.IniziaPassoUndo = [&](int gruppo, int codice) { passi.emplace_back(gruppo, codice); };
    const int i = cad::CreaEntitaBlocco(ctx, ctx.ListaEntita, QStringLiteral("Porta"), QString(), 1, 2, 3, 2, 1, 1,
                                        kPi / 2, 0, -1, 0, 0, 0, QLatin1Char(' '), 0, 20, 5);
    const cad::InfoEntita &r = *ctx.ListaEntita[i];
    EXPECT_EQ(r.Entita, QChar(cad::entita::Blocco));
    EXPECT_EQ(r.Gestore, 1);
    EXPECT_DOUBLE_EQ(r.Est2, 2);
    EXPECT_EQ(passi, (std::vector<std::pair<int, int>>{{5, 20}}));
    EXPECT_TRUE(cad::BloccoUsatoNelDisegno(ctx, QStringLiteral("PORTA")));
}

TEST(Blocchi, TransformScalesTurnsThenMoves)
{
    struct Caso {
        double e, n, q, sx, sy, sz, rot, attesoE, attesoN, attesoQ;
    };
    for (const Caso &c : {Caso{1, 0, 1, 1, 1, 1, 0, 11, 20, 1}, Caso{1, 0, 0, 2, 1, 1, kPi / 2, 10, 22, 0},
                          Caso{1, 1, 2, -1, 1, 3, 0, 9, 21, 6}, Caso{0, 0, 0, 5, 5, 5, 1, 10, 20, 0}}) {
        double e = c.e, n = c.n, q = c.q;
        cad::TrasformaPuntoBlocco(e, n, q, 10, 20, 0, c.sx, c.sy, c.sz, c.rot);
        EXPECT_NEAR(e, c.attesoE, 1e-12);
        EXPECT_NEAR(n, c.attesoN, 1e-12);
        EXPECT_NEAR(q, c.attesoQ, 1e-12);
    }
}

// A reference inside a block as a drawing file gives it: an INSERT kept with its pairs.
void annidato(cad::ListaRecord &lista, const QString &nome, std::vector<cad::CoppiaDXF> coppie)
{
    auto r = std::make_unique<cad::InfoEntita>();
    r->Entita = QChar(cad::entita::Conservata);
    r->Testo = QStringLiteral("INSERT");
    auto dati = std::make_shared<cad::DatiConservati>();
    dati->Coppie = {{0, QStringLiteral("INSERT")}, {8, QStringLiteral("0")}, {2, nome}};
    dati->Coppie.insert(dati->Coppie.end(), coppie.begin(), coppie.end());
    r->Conservato = std::move(dati);
    lista.push_back(std::move(r));
}

TEST(Blocchi, ReferenceExtentsAreWhatTheBlockDrawsWhereverItsOriginLies)
{
    cad::ContestoDisegno ctx;
    cad::CreaDefinizioneBlocco(ctx, QStringLiteral("LONTANO"), QString(), 0, 50, 50, 0, 0);  // the base point plays no part
    linea(ctx.ListaBlocchi, 10, 10, 12, 11);
    cad::CreaEntitaBlocco(ctx, ctx.ListaEntita, QStringLiteral("lontano"), QString(), 100, 0, 0, 1, 1, 1, 0, 0, -1, 0, 0, 0,
                          QLatin1Char(' '), 0, 0, 0);
    const cad::Estensione &e = ctx.Vista.EstensioneDisegno;
    // In every mode the line alone: the insertion point (100, 0) lies outside it.
    for (const int modo : {0, 1}) {
        ctx.Vista.EstensioneDisegno = {-5, -5, 0, 0, 0, 0};
        EXPECT_TRUE(cad::EstensioneRiferimentoBlocco(ctx, ctx.ListaEntita, ctx.ListaBlocchi, 0, modo));
        EXPECT_DOUBLE_EQ(e.MinEst, 110);
        EXPECT_DOUBLE_EQ(e.MaxEst, 112);
        EXPECT_DOUBLE_EQ(e.MinNord, 10);
        EXPECT_DOUBLE_EQ(e.MaxNord, 11);
    }
    ctx.Vista.EstensioneDisegno = {-5, -5, 0, 0, 0, 0};
    cad::AggiornaEstensioneBlocco(ctx, 0, 2);
    EXPECT_DOUBLE_EQ(e.MinEst, -5);
    EXPECT_DOUBLE_EQ(e.MaxEst, 112);
    EXPECT_DOUBLE_EQ(e.MinNord, -5);

    // Turned a quarter about its origin the line lies at east -11 to -10, north 10 to 12: its
    // own points, not the box of the unturned one turned.
    cad::InfoEntita &rif = *ctx.ListaEntita[0];
    rif.Est1 = 0, rif.Ang1 = kPi / 2;
    cad::AggiornaEstensioneBlocco(ctx, 0, 1);
    EXPECT_NEAR(e.MinEst, -11, 1e-12);
    EXPECT_NEAR(e.MaxEst, -10, 1e-12);
    EXPECT_NEAR(e.MinNord, 10, 1e-12);
    EXPECT_NEAR(e.MaxNord, 12, 1e-12);

    // A block that draws nothing, and a reference whose definition is missing, leave the
    // extents and say so.
    cad::CreaDefinizioneBlocco(ctx, QStringLiteral("VUOTO"), QString(), 0, 0, 0, 0, 0);
    ctx.Vista.EstensioneDisegno = {-5, -5, 0, 0, 0, 0};
    for (const char *nome : {"VUOTO", "NESSUNO"}) {
        rif.Testo = QLatin1String(nome);
        EXPECT_FALSE(cad::EstensioneRiferimentoBlocco(ctx, ctx.ListaEntita, ctx.ListaBlocchi, 0, 1));
        EXPECT_DOUBLE_EQ(e.MinEst, -5);
        EXPECT_DOUBLE_EQ(e.MaxEst, 0);
    }
}

TEST(Blocchi, NestedReferencesPlaceTheirBlockThenTheOuterOne)
{
    cad::ContestoDisegno ctx;
    // SEDIA holds its seat and its BASE, placed at (1, 0) turned a quarter and twice as large;
    // BASE holds itself, which is not followed.
    cad::CreaDefinizioneBlocco(ctx, QStringLiteral("BASE"), QString(), 0, 0, 0, 0, 0);
    linea(ctx.ListaBlocchi, 0, 0, 1, 0);
    annidato(ctx.ListaBlocchi, QStringLiteral("base"), {});
    cad::CreaDefinizioneBlocco(ctx, QStringLiteral("SEDIA"), QString(), 0, 0, 0, 0, 0);
    linea(ctx.ListaBlocchi, 0, 0, 0, 1);
    annidato(ctx.ListaBlocchi, QStringLiteral("BASE"),
             {{10, QStringLiteral("1")}, {20, QStringLiteral("0")}, {41, QStringLiteral("2")},
              {42, QStringLiteral("2")}, {50, QStringLiteral("90")}});
    const std::optional<cad::RiferimentoAnnidato> a = cad::LeggiRiferimentoAnnidato(*ctx.ListaBlocchi.back());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Nome, QStringLiteral("BASE"));
    double pe = 1, pn = 0;
    a->Posa.Applica(pe, pn);
    EXPECT_NEAR(pe, 1, 1e-12);
    EXPECT_NEAR(pn, 2, 1e-12);

    // The chair at (100, 50), mirrored: the base's line from (1, 0) to (1, 2) of the chair goes
    // to east 99, north 50 to 52.
    cad::CreaEntitaBlocco(ctx, ctx.ListaEntita, QStringLiteral("SEDIA"), QString(), 100, 50, 0, -1, 1, 1, 0, 0, -1, 0, 0,
                          0, QLatin1Char(' '), 0, 0, 0);
    const cad::Estensione &e = ctx.Vista.EstensioneDisegno;
    ASSERT_TRUE(cad::EstensioneRiferimentoBlocco(ctx, ctx.ListaEntita, ctx.ListaBlocchi, 0, 1));
    EXPECT_NEAR(e.MinEst, 99, 1e-12);
    EXPECT_NEAR(e.MaxEst, 100, 1e-12);
    EXPECT_NEAR(e.MinNord, 50, 1e-12);
    EXPECT_NEAR(e.MaxNord, 52, 1e-12);

    // Placements one after the other: the inner one first.
    const cad::PosaBlocco esterna = cad::PosaBlocco::Riferimento(10, 0, 0, 1, 3, 1, 0);
    const cad::PosaBlocco interna = cad::PosaBlocco::Riferimento(0, 1, 0, 1, 1, 1, kPi / 2);
    double e1 = 1, n1 = 0;
    esterna.Dopo(interna).Applica(e1, n1);
    EXPECT_NEAR(e1, 10, 1e-12);  // (1, 0) turned to (0, 1), moved to (0, 2), north tripled
    EXPECT_NEAR(n1, 6, 1e-12);
}

// A chain of blocks each holding the next, a line apiece a unit further north: drawn through 16
// levels of nesting at most; a deeper chain is drawn to that depth and the message line says the
// rest is left out, once a drawing, a chain within the depth says nothing.
TEST(Blocchi, NestingPastItsDepthIsDrawnToItAndSaid)
{
    const QString avviso = QStringLiteral("Attenzione: il disegno contiene blocchi annidati oltre 16 livelli; i livelli "
                                          "più interni non sono disegnati");
    for (const int livelli : {16, 17, 20}) {
        cad::ContestoDisegno ctx;
        ctx.ListaLayer.push_back({QStringLiteral("0"), 0xFFFFFF, 0, 0});
        ctx.Vista.ScalaVista = 0.05;
        ctx.Vista.LarghezzaCanvas = 400;
        ctx.Vista.AltezzaCanvas = 1200;
        QImage img(400, 1200, QImage::Format_RGB32);
        img.fill(Qt::black);
        // L1 is referenced by the drawing (level 1), L1 holds L2 (level 2) and so on.
        for (int k = 1; k <= livelli; ++k) {
            cad::CreaDefinizioneBlocco(ctx, QStringLiteral("L%1").arg(k), QString(), 0, 0, 0, 0, 0);
            linea(ctx.ListaBlocchi, 0, 0, 1, 0);
            if (k < livelli)
                annidato(ctx.ListaBlocchi, QStringLiteral("L%1").arg(k + 1), {{20, QStringLiteral("1")}});
        }
        cad::CreaEntitaBlocco(ctx, ctx.ListaEntita, QStringLiteral("L1"), QString(), 2, 1, 0, 1, 1, 1, 0, 0, -1, 0, 0, 0,
                              QLatin1Char(' '), 0, 0, 0);
        ctx.Messaggi.ScriviMessaggio(QStringLiteral("prima"));
        {
            cad::CanvasQt canvas(img);
            cad::Bersaglio b{ctx, &canvas};
            cad::RigeneraDisegno(b, false);
        }
        // Level k draws its line at north k.
        const auto acceso = [&](double n) {
            const QPoint p(int(ctx.Vista.EstASchermoX(2.5)), int(ctx.Vista.NordASchermoY(n)));
            for (int dy = -2; dy <= 2; ++dy)
                if (qGray(img.pixel(p + QPoint(0, dy))) > 100)
                    return true;
            return false;
        };
        for (int k = 1; k <= std::min(livelli, 16); ++k)
            EXPECT_TRUE(acceso(k)) << livelli << " levels, level " << k;
        EXPECT_FALSE(acceso(17)) << livelli;
        const QStringList righe = ctx.Messaggi.righe();
        EXPECT_EQ(righe.count(avviso), livelli > 16 ? 1 : 0) << livelli;
        EXPECT_EQ(righe.back(), livelli > 16 ? avviso : QStringLiteral("prima")) << livelli;
    }
}

TEST(Blocchi, ABlockThatHoldsItselfIsDrawnOnceAndAMirroredBlockTurnsItsArcsWithIt)
{
    // 20 pixels a unit on a black image.
    cad::ContestoDisegno ctx;
    ctx.ListaLayer.push_back({QStringLiteral("0"), 0xFFFFFF, 0, 0});
    ctx.Vista.ScalaVista = 0.05;
    ctx.Vista.LarghezzaCanvas = 400;
    ctx.Vista.AltezzaCanvas = 300;
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::black);
    const auto acceso = [&](double e, double n) {
        const QPoint p(int(ctx.Vista.EstASchermoX(e)), int(ctx.Vista.NordASchermoY(n)));
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (qGray(img.pixel(p + QPoint(dx, dy))) > 100)
                    return true;
        return false;
    };
    // ANELLO: a line and, a unit above, itself again.
    cad::CreaDefinizioneBlocco(ctx, QStringLiteral("ANELLO"), QString(), 0, 0, 0, 0, 0);
    linea(ctx.ListaBlocchi, 0, 0, 1, 0);
    annidato(ctx.ListaBlocchi, QStringLiteral("ANELLO"), {{20, QStringLiteral("1")}});
    // ARCO: half a circle from (0, 0) to (2, 0), counter-clockwise: below its chord.
    cad::CreaDefinizioneBlocco(ctx, QStringLiteral("ARCO"), QString(), 0, 0, 0, 0, 0);
    const auto vertice = [&](bool testa, double e, double n, double bulge) {
        auto r = std::make_unique<cad::InfoEntita>();
        r->Entita = QChar(cad::entita::Polilinea);
        r->Tipo = QChar(testa ? cad::entita::Testata : cad::entita::Continuazione);
        r->Est1 = e, r->Nord1 = n, r->Val1 = bulge;
        ctx.ListaBlocchi.push_back(std::move(r));
    };
    vertice(true, 0, 0, 0);
    vertice(false, 0, 0, 1);
    vertice(false, 2, 0, 0);
    for (const auto &[nome, e, n, sx] : {std::tuple{"ANELLO", 1.0, 1.0, 1.0}, std::tuple{"ARCO", 4.0, 5.0, 1.0},
                                         std::tuple{"ARCO", 12.0, 5.0, -1.0}})
        cad::CreaEntitaBlocco(ctx, ctx.ListaEntita, QLatin1String(nome), QString(), e, n, 0, sx, 1, 1, 0, 0, -1, 0, 0, 0,
                              QLatin1Char(' '), 0, 0, 0);
    {
        cad::CanvasQt canvas(img);
        cad::Bersaglio b{ctx, &canvas};
        cad::RigeneraDisegno(b, false);
    }
    EXPECT_TRUE(acceso(1.5, 1));
    EXPECT_FALSE(acceso(1.5, 2));  // not followed into itself
    // Plain, the arc passes below (5, 5); mirrored about the east axis of its block, it runs
    // from (12, 5) west to (10, 5), still below its chord.
    EXPECT_TRUE(acceso(5, 4));
    EXPECT_FALSE(acceso(5, 6));
    EXPECT_TRUE(acceso(11, 4));
    EXPECT_FALSE(acceso(11, 6));
}

}  // namespace
