// The values a measure records: surfaces and their calculation texts by method, the outline
// measured last, picked curves, the developed length of walls, the outline taken out of a
// cancelled measure, and the measure row written and rewritten.

#include "cad/building/comandi_misura.h"
#include "cad/building/contorno_misura.h"
#include "cad/building/dati_misura.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/geometry/costruttori.h"

#include "platform/db/table.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace cad;

std::vector<Punto3D> AngoliSuperficie(std::initializer_list<std::pair<double, double>> punti)
{
    std::vector<Punto3D> v;
    for (auto [e, n] : punti)
        v.push_back({e, n, 0});
    return v;
}

TEST(SuperficieMisura, MetodiDiCalcolo)
{
    const auto rettangolo = AngoliSuperficie({{0, 0}, {4, 0}, {4, 5}, {0, 5}});
    // The shape "L": a 4 × 4 square less its 2 × 2 upper right quarter, 12 m², perimeter 16.
    const auto elle = AngoliSuperficie({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}});
    // A 3-4-5 right triangle: 6 m²; Heron's semi-perimeter 6, differences 3, 2, 1.
    const auto triangolo = AngoliSuperficie({{0, 0}, {4, 0}, {0, 3}});
    struct Caso {
        const char *nome;
        std::vector<Punto3D> angoli;
        MetodoFormula metodo;
        double area, perimetro;
        MetodoFormula usato;
        QString formula;
    } casi[] = {
        {"rettangolo a rettangoli", rettangolo, MetodoFormula::Rettangoli, 20, 18, MetodoFormula::Rettangoli,
         QStringLiteral("(4.000 x 5.000)")},
        {"rettangolo a triangoli", rettangolo, MetodoFormula::Triangoli, 20, 18, MetodoFormula::Triangoli,
         QStringLiteral("(5.000 x 4.000 / 2) + (4.000 x 5.000 / 2)")},
        {"elle a rettangoli: per triangoli", elle, MetodoFormula::Rettangoli, 12, 16, MetodoFormula::Triangoli, {}},
        {"triangolo con Erone", triangolo, MetodoFormula::Erone, 6, 12, MetodoFormula::Erone,
         QStringLiteral("√(6.000 x 2.000 x 1.000 x 3.000)")},
        {"senza formula", triangolo, MetodoFormula::Nessuno, 6, 12, MetodoFormula::Nessuno, {}},
    };
    for (const Caso &c : casi) {
        const SuperficieMisura s = SuperficieContorno(c.angoli, c.metodo);
        EXPECT_NEAR(s.Area, c.area, 1e-9) << c.nome;
        EXPECT_NEAR(s.Perimetro, c.perimetro, 1e-9) << c.nome;
        EXPECT_EQ(s.Metodo, c.usato) << c.nome;
        if (!c.formula.isEmpty())
            EXPECT_EQ(s.Formula, c.formula) << c.nome;
    }
    // Drawn the other way round the same surface.
    std::vector<Punto3D> inverso(elle.rbegin(), elle.rend());
    EXPECT_NEAR(SuperficieContorno(inverso, MetodoFormula::Triangoli).Area, 12, 1e-9);
}

// Evaluates a triangles text "(b x h / 2) + ... - ...": the terms give the surface back, also
// for an outline with a re-entrant corner, where a fan triangle is subtracted.
TEST(SuperficieMisura, ITerminiDeiTriangoliDannoLaSuperficie)
{
    const auto valuta = [](const QString &formula) {
        // Each term: "(b x h / 2)", after " - " when subtracted.
        static const QRegularExpression termine(QStringLiteral("(-?)\\s*\\(([0-9.]+) x ([0-9.]+) / 2\\)"));
        double somma = 0;
        for (auto it = termine.globalMatch(formula); it.hasNext();) {
            const auto m = it.next();
            somma += (m.captured(1).isEmpty() ? 1 : -1) * m.captured(2).toDouble() * m.captured(3).toDouble() / 2;
        }
        return somma;
    };
    // A notched outline walked from a corner of the notch: its first fan triangle lies outside.
    const auto freccia = AngoliSuperficie({{6, 0}, {3, 1}, {6, 4}, {0, 4}, {0, 0}});
    const SuperficieMisura s = SuperficieContorno(freccia, MetodoFormula::Triangoli);
    // 24 less the notch triangle (6,0)-(3,1)-(6,4): 3 × 4 / 2 = 6.
    EXPECT_NEAR(s.Area, 18, 1e-9);
    EXPECT_TRUE(s.Formula.startsWith(QStringLiteral("- ("))) << s.Formula.toStdString();
    EXPECT_NEAR(valuta(s.Formula), 18, 0.01) << s.Formula.toStdString();
}

struct DisegnoMisura : ::testing::Test {
    ContestoDisegno ctx;
    QTemporaryDir dir;
    LuogoMisure luogo() const { return *LuogoMisureDisegno(dir.filePath(QStringLiteral("Casa.dxf"))); }
    void SetUp() override { ctx.ListaLayer.push_back(DatiLayer{QStringLiteral("0")}); }
};

TEST_F(DisegnoMisura, UltimaAreaECurveScelte)
{
    EXPECT_TRUE(AngoliUltimaArea(ctx).empty());
    CreaAreaDiagonale(ctx, {0, 0, 0}, {4, 5, 0}, false);
    const auto angoli = AngoliUltimaArea(ctx);
    ASSERT_EQ(angoli.size(), 4u);
    EXPECT_NEAR(SuperficieContorno(angoli, MetodoFormula::Rettangoli).Area, 20, 1e-9);
    CreaEntitaLinea(ctx, 0, -1, -1, 0, 0, 0, 1, 1, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
    EXPECT_TRUE(AngoliUltimaArea(ctx).empty());  // the drawing ends with a line

    EXPECT_FALSE(SuperficieCurvaSelezionata(ctx));
    CreaEntitaCerchio(ctx, 0, -1, -1, 3, 3, 0, 5, 3, 0, 0, 1, QLatin1Char(' '), 0, 4, 0);
    const auto cerchio = SuperficieCurvaSelezionata(ctx);
    ASSERT_TRUE(cerchio);
    EXPECT_NEAR(cerchio->Area, 4 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(cerchio->Perimetro, 4 * std::numbers::pi, 1e-9);
    EXPECT_EQ(cerchio->Formula, QStringLiteral("(π x 2.000 x 2.000)"));
    ctx.ListaEntita.back()->Selezionato = 0;
    // A half circle of radius 2: the part cut off by its chord is half the disc.
    CreaEntitaArco(ctx, 0, -1, -1, 0, 0, 0, 2, 0, std::numbers::pi, 0, 1, QLatin1Char(' '), 0, 7, 0);
    const auto arco = SuperficieCurvaSelezionata(ctx);
    ASSERT_TRUE(arco);
    EXPECT_NEAR(arco->Area, 2 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(arco->Perimetro, 2 * std::numbers::pi + 4, 1e-9);
}

TEST(LunghezzeMisura, SommaDelTesto)
{
    EXPECT_NEAR(*SommaLunghezze(QStringLiteral("4.0000 + 3.0000")), 7, 1e-12);
    EXPECT_NEAR(*SommaLunghezze(QStringLiteral("4.00 + 3.00; 1.50")), 8.5, 1e-12);
    EXPECT_NEAR(*SommaLunghezze(QString()), 0, 1e-12);
    EXPECT_FALSE(SommaLunghezze(QStringLiteral("4,00 + 3")));
}

TEST_F(DisegnoMisura, ContornoAnnullatoTolto)
{
    CreaEntitaLinea(ctx, 0, -1, -1, 0, 0, 0, 1, 1, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
    CreaAreaDiagonale(ctx, {0, 0, 0}, {4, 5, 0}, false);
    EXPECT_EQ(RimuoviContornoMisura(ctx, stato_misura::Strutture, {}), 5);
    ASSERT_EQ(ctx.ListaEntita.size(), 1u);  // the line stays
    // Walls by their handles: two polylines out, the line between them stays.
    const auto polilinea = [this] {
        const int testa = CreaTestataPolilinea(ctx, 0, 0, QLatin1Char(' '), 0, 0);
        for (auto [e, n] : {std::pair{0.0, 0.0}, {3.0, 0.0}})
            CreaVerticePolilinea(ctx, 0, -1, -1, e, n, 0, 0, 0, 0, int(ctx.ListaEntita.size()), QLatin1Char(' '), 0, 3, 0);
        return ctx.ListaEntita[std::size_t(testa)]->Gestore;
    };
    const qint64 a = polilinea();
    CreaEntitaLinea(ctx, 0, -1, -1, 5, 5, 0, 6, 6, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
    const qint64 b = polilinea();
    EXPECT_EQ(RimuoviContornoMisura(ctx, stato_misura::Muri, QStringLiteral("%1§%2").arg(a).arg(b)), 6);
    ASSERT_EQ(ctx.ListaEntita.size(), 2u);
    EXPECT_EQ(ctx.ListaEntita.back()->Entita, QChar(entita::Linea));
}

TEST_F(DisegnoMisura, RigaRegistrataERiscritta)
{
    RigaMisura r;
    r.Tipologia = QStringLiteral("STRUTTURE");
    r.Gruppo = QStringLiteral("Piano terra");
    r.Descrizione = QStringLiteral("Solaio");
    r.SupNetta = 20;
    r.Metodo = MetodoFormula::Rettangoli;
    r.NumFori = 2;
    const qint64 k = RegistraMisura(luogo(), r);
    EXPECT_GT(k, 0);
    r.Descrizione = QStringLiteral("Solaio bagno");
    EXPECT_EQ(RegistraMisura(luogo(), r, k), k);  // the same row
    const qint64 altra = RegistraMisura(luogo(), r);
    EXPECT_NE(altra, k);
    db::Table t(DatabaseMisure(luogo()), luogo().TabellaMisure());
    t.open();
    EXPECT_EQ(t.recordCount(), 2);
    ASSERT_TRUE(t.locate(QStringLiteral("AUTOINC"), k));
    EXPECT_EQ(t.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Solaio bagno"));
    EXPECT_EQ(t.field(QStringLiteral("TIPOFORMULA")).asInteger(), 3);
    EXPECT_EQ(t.field(QStringLiteral("NUMFORI")).asInteger(), 2);
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("SUPNETTA")).asDouble(), 20);
}

TEST(TipologieMisura, StatiETitoli)
{
    EXPECT_EQ(TipologiaStato(stato_misura::Prospetti), QStringLiteral("PROSPETTI"));
    EXPECT_TRUE(TipologiaStato(7002).isEmpty());
    EXPECT_EQ(TitoloForiTipologia(QStringLiteral("PARETI")), QStringLiteral("Dimensioni fori parete"));
    EXPECT_TRUE(TitoloForiTipologia(QString()).isEmpty());
}

}  // namespace
