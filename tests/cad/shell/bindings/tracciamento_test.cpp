// The wall tracing in the drawing window: four external walls closed with "Chiudi muro" and two
// partitions traced with clicks on the canvas, saved, opened again and read by an independent
// reader; the element commands and the vertex move through the window.

#include "../prova_finestra.h"

#include "cad/building/elementi.h"
#include "cad/building/ui/finestra_tracciamento.h"
#include "cad/shell/bindings/legame_elementi.h"
#include "cad/shell/window/vista_disegno.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

namespace {

using namespace cad;

// Fixture for tests that work through the real window: SetUp opens it on a known view, clic turns
// world coordinates into mouse clicks, and lati reads back from the entity list what the clicks
// produced.
struct TracciamentoFinestra : ::testing::Test {
    prova::Finestra f;
    TFinPrincipale *w = nullptr;

    void SetUp() override
    {
        w = &f.avviaConVista(0.01);
        // With the snap modes cleared, a click gives the point under the pixel and is not drawn to
        // geometry nearby.
        w->Contesto().Osnap.Modi = 0;
    }
    void clic(double e, double n, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        // The view is read at each click, so a click still lands on its world point after a zoom
        // or a pan. The int casts drop the fraction of a pixel, which is why coordinates read back
        // later are compared with a tolerance.
        const StatoVista &v = w->Contesto().Vista;
        QTest::mouseClick(w->Disegno, pulsante, {}, QPoint(int(v.EstASchermoX(e)), int(v.NordASchermoY(n))));
    }
    // The IDs and kinds of the sides of every polyline on the layer.
    std::vector<std::vector<std::pair<int, int>>> lati(const QString &layer)
    {
        const ContestoDisegno &ctx = w->Contesto();
        const int l = CercaNomeLayer(layer, ctx.ListaLayer);
        std::vector<std::vector<std::pair<int, int>>> out;
        for (int i = 0; i < int(ctx.ListaEntita.size()); ++i) {
            const InfoEntita &r = *ctx.ListaEntita[std::size_t(i)];
            if (!r.testata() || r.Entita != QChar(entita::Polilinea))
                continue;
            // An entity is a head record followed by its vertices. The layer is taken from the
            // first vertex, at i + 1, and a polyline without vertices is skipped.
            const int ultimo = UltimoRecordEntita(ctx.ListaEntita, i);
            if (ultimo > i && ctx.ListaEntita[std::size_t(i + 1)]->Layer == l) {
                out.emplace_back();
                // A side's attributes sit on the vertex that ends it, so the first vertex has none
                // and reading starts at i + 2. Four closed walls give the pairs from i + 2 to i +
                // 5.
                for (int k = i + 2; k <= ultimo; ++k) {
                    Mur_Entita m;
                    const int tipo = LeggiAttributiElemento(ctx.ListaEntita, k, m);
                    out.back().emplace_back(tipo, m.ID);
                }
            }
            // Jumps to the entity's last record, so that the loop's increment lands on the next
            // head.
            i = ultimo;
        }
        return out;
    }
};

TEST_F(TracciamentoFinestra, MuriETramezzeSalvatiERiletti)
{
    w->Elementi->PulsanteTracciamento(1);
    TFinGestMuri &t = w->Elementi->Tracciamento();
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(w->UltimoComando, -1);
    EXPECT_EQ(w->Ripeticomando1->text(), QStringLiteral("Ripeti input Muro esterno"));
    clic(1, 1);
    clic(6, 1);
    clic(6, 4);
    clic(1, 4);
    // The clicks draw three sides; the button adds the fourth, from (1, 4) back to (1, 1).
    t.BtChiudiMuro->click();
    EXPECT_EQ(w->Contesto().Messaggi.ultima(), QStringLiteral("- Muro chiuso -"));
    for (double e : {3.0, 4.5}) {
        w->Elementi->PulsanteTracciamento(3);
        clic(e, 1);
        clic(e, 4);
        // Escape ends the polyline but keeps the side already traced, so each partition becomes a
        // polyline of its own.
        QTest::keyClick(w->Comando, Qt::Key_Escape);
    }
    using Lati = std::vector<std::vector<std::pair<int, int>>>;
    // Each pair is kind and ID. The IDs run on from one polyline to the next: the walls take 1 to
    // 4, the partitions 5 and 6.
    const Lati esterni{{{0, 1}, {0, 2}, {0, 3}, {0, 4}}};
    const Lati tramezze{{{2, 5}}, {{2, 6}}};
    ASSERT_EQ(lati(QStringLiteral("MURO_ESTERNO")), esterni);
    ASSERT_EQ(lati(QStringLiteral("MURO_TRAMEZZA")), tramezze);

    const QString file = f.percorso(QStringLiteral("pianta.dxf"));
    f.fileScelto = file;
    ASSERT_TRUE(w->ComandoSalva());
    // Emptied first, so that what is compared next can only have come from the file.
    w->Contesto().ListaEntita.clear();
    ASSERT_TRUE(w->ApriImportaDisegno(file, true));
    EXPECT_EQ(lati(QStringLiteral("MURO_ESTERNO")), esterni);
    EXPECT_EQ(lati(QStringLiteral("MURO_TRAMEZZA")), tramezze);

    // The independent reader finds the lines as extended data of the vertices.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/cad/building/attributi_ezdxf.py"), file});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonArray polilinee = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    ASSERT_EQ(polilinee.size(), 3);
    QStringList ids;
    for (const QJsonValue &pl : polilinee)
        for (const QJsonValue &v : pl.toObject().value(QStringLiteral("vertici")).toArray())
            for (const QJsonValue &riga : v.toArray())
                if (riga.toString().startsWith(QStringLiteral("ID=")))
                    ids << riga.toString();
    EXPECT_EQ(ids, (QStringList{"ID=1", "ID=2", "ID=3", "ID=4", "ID=5", "ID=6"}));
    const QJsonArray primo = polilinee[0].toObject().value(QStringLiteral("vertici")).toArray();
    // No side ends on the first vertex, so it carries no lines; the first wall's are on the second
    // vertex.
    EXPECT_TRUE(primo[0].toArray().isEmpty());
    EXPECT_EQ(primo[1].toArray()[0].toString(), QStringLiteral("TIPO=0"));
    EXPECT_TRUE(primo[1].toArray().contains(QStringLiteral("ALTEZZA=2.700")));
}

TEST_F(TracciamentoFinestra, ComandiElementiEVerticeSpostato)
{
    w->EseguiComando(40);
    EXPECT_EQ(w->Contesto().Comando.Codice, 40);
    clic(1, 1);
    clic(5, 1);
    QTest::keyClick(w->Comando, Qt::Key_Escape);
    EXPECT_EQ(w->Contesto().Comando.Codice, 0);
    w->EseguiComando(42);
    // The point lies on the wall just drawn from (1, 1) to (5, 1), which is where the window goes.
    clic(3, 1);
    int muri = 0, finestre = 0;
    for (const auto &r : w->Contesto().ListaEntita) {
        muri += r->Entita == QChar(entita::Muro);
        finestre += r->Entita == QChar(entita::Finestra);
    }
    EXPECT_EQ(muri, 1);
    EXPECT_EQ(finestre, 1);

    // A traced wall, then its corner moved; F4 repeats the vertex move.
    w->Elementi->PulsanteTracciamento(1);
    clic(1, 2);
    clic(5, 2);
    QTest::keyClick(w->Comando, Qt::Key_Escape);
    w->Elementi->PulsanteSpostaVertice();
    EXPECT_EQ(w->UltimoComando, -10);
    // The first click picks the corner to move, the second gives its new place.
    clic(5, 2);
    clic(5.5, 2.5);
    EXPECT_EQ(w->Contesto().Messaggi.ultima(), QStringLiteral("Vertice spostato"));
    // The moved corner is the end of the polyline traced last, so its record closes the list.
    // Anything appended after it would make this check read another entity.
    const InfoEntita &v = *w->Contesto().ListaEntita.back();
    EXPECT_NEAR(v.Est1, 5.5, 0.02);
    EXPECT_NEAR(v.Nord1, 2.5, 0.02);
    w->Ripeticomando1->trigger();
    EXPECT_EQ(w->Contesto().Comando.Codice, codice_comando::SpostaVertice);
}

}  // namespace
