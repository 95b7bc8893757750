// Trim, extend, break and fillet as state machines: the reference stage, the picks, the typed and
// clicked points, cancelling, and the picks through the spatial index.
#include "banco_taglia.h"

#include "cad/base/modi_osnap.h"
#include "cad/selection/indice_spaziale.h"
#include "cad/selection/osnap.h"

#include <random>

namespace {

using namespace prova::taglio;

TEST(ComandiTaglia, TheReferencesComeFromTheSelectionStepOrFromASelectionMadeBefore)
{
    BancoTaglia t;
    t.linea(5, -1, 5, 1, false);
    t.linea(0, 0, 10, 0, false);
    for (const auto &[codice, prima, dopo] :
         {std::tuple{ct::Taglia, "TAGLIA: Selezionare le entità di riferimento", "TAGLIA: selezionare l'entità da tagliare"},
          std::tuple{ct::Estendi, "ESTENDI: Selezionare le entità di riferimento",
                     "ESTENDI: selezionare l'entità da estendere"}}) {
        EXPECT_EQ(t.avviaTaglia(codice), 4);
        EXPECT_EQ(t.ultima(), QString::fromUtf8(prima));
        EXPECT_EQ(t.ctx.Comando.Codice, codice);
        // Closed with nothing selected the selection step cancels: not ours to take.
        EXPECT_EQ(t.taglia.ChiudiSelezione(codice, 0, &t.b), 0);
        EXPECT_EQ(t.taglia.ChiudiSelezione(codice, 1, &t.b), 4);
        EXPECT_EQ(t.ultima(), QString::fromUtf8(dopo));
        EXPECT_EQ(t.ctx.Comando.Codice, codice + 1);
    }
    // Entities selected before are the references at once.
    t.ctx.ListaEntita[0]->Selezionato = 1;
    t.ctx.ContatoreSelezione = 1;
    t.avviaTaglia(ct::Taglia);
    EXPECT_EQ(t.ultima(), QStringLiteral("TAGLIA: Selezionare l'entità da tagliare"));
    EXPECT_EQ(t.ctx.Comando.Codice, ct::SceltaTaglia);
    t.batti(2, 0);
    EXPECT_EQ(t.esito(), QStringLiteral("Entità tagliata"));
    EXPECT_EQ(t.ultima(), QStringLiteral("TAGLIA: Selezionare l'entità da tagliare"));
    EXPECT_EQ(t.ctx.Comando.Codice, ct::SceltaTaglia);
}

TEST(ComandiTaglia, PicksThatFindNothingBadPointsOtherKeysAndCancelling)
{
    BancoTaglia t;
    const int rif = t.linea(5, -1, 5, 1);
    t.linea(0, 5, 10, 5, false);
    t.avviaTaglia(ct::Estendi);
    // On the reference alone: a selected entity is not taken again.
    t.batti(5, -0.5);
    EXPECT_EQ(t.esito(), QStringLiteral("Entità non trovata o non valida"));
    EXPECT_EQ(t.ultima(), QStringLiteral("ESTENDI: Selezionare l'entità da estendere"));
    // A text that is no point: the message only, no prompt.
    t.batti(QStringLiteral("5;5"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Punto non valido - Reinserirlo"));
    // A third field is not read.
    t.batti(QStringLiteral("9,5,x"));
    EXPECT_EQ(t.esito(), QStringLiteral("Impossibile estendere l'entità selezionata"));
    // The middle button and other keys do nothing.
    const QStringList prima = t.ctx.Messaggi.righe();
    EXPECT_EQ(t.premi(5, 5, 2), 0);
    EXPECT_EQ(t.taglia.PassoTastiera(32, QStringLiteral("5,5"), &t.b), 0);
    EXPECT_EQ(t.ctx.Messaggi.righe(), prima);
    // Esc and the right button cancel and keep the references for the next start.
    EXPECT_EQ(t.fuga(), 1);
    EXPECT_EQ(t.ultima(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    EXPECT_EQ(t.r(rif).Selezionato, 1);
    t.avviaTaglia(ct::Taglia);
    EXPECT_EQ(t.ctx.Comando.Codice, ct::SceltaTaglia);
    EXPECT_EQ(t.premi(0, 0, 1), 1);
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    EXPECT_EQ(t.r(rif).Selezionato, 1);
}

TEST(ComandiTaglia, ABreakPointTypedIsUsedAsItIsAndAClickedOneIsSnapped)
{
    for (const bool cliccato : {false, true}) {
        BancoTaglia t;
        t.ctx.Osnap.Modi = cad::osnap::Fine;
        t.ctx.Osnap.DimensioneRicerca = 2;
        cad::MotoreOsnap motore(t.ctx);
        t.taglia.Osnap = [&](int passo, double &pe, double &pn, double &pq, double ce, double cn) {
            return motore.CercaPuntoOsnap(passo, pe, pn, pq, ce, cn);
        };
        t.polilinea({{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}}, false);
        EXPECT_EQ(t.avviaTaglia(ct::Spezza), 3);  // the snap cursor of the widest aperture
        EXPECT_EQ(t.ultima(), QStringLiteral("SPEZZA: Selezionare l'entità da spezzare"));
        cliccato ? t.premi(6, 0) : t.batti(6, 0);
        EXPECT_EQ(t.esito(), QStringLiteral("Entità spezzata"));
        const auto teste = t.teste(e::Polilinea);
        ASSERT_EQ(teste.size(), 2u);
        // Snapped to the end point (5,0): the vertex itself, two vertices before it; typed: the
        // point on the second side.
        EXPECT_DOUBLE_EQ(t.vertici(teste[0]).back()->Est1, cliccato ? 5 : 6) << cliccato;
        EXPECT_EQ(t.vertici(teste[0]).size(), cliccato ? 2u : 3u);
        EXPECT_EQ(t.ctx.Comando.Codice, ct::Spezza);
    }
    // Without snap modes the pick cursor; an aperture size outside 0 to 2 keeps the cursor.
    BancoTaglia t;
    EXPECT_EQ(t.avviaTaglia(ct::Spezza), 4);
    t.ctx.Osnap.Modi = cad::osnap::Vicino;
    t.ctx.Osnap.DimensioneRicerca = 0;
    EXPECT_EQ(t.avviaTaglia(ct::Spezza), 1);
    t.ctx.Osnap.DimensioneRicerca = 5;
    EXPECT_EQ(t.avviaTaglia(ct::Spezza), 0);
}

TEST(ComandiTaglia, TheFilletClearsAPriorSelectionAndARightClickKeepsTheFirstLine)
{
    BancoTaglia t;
    const int a = t.linea(0, 0, 10, 0);
    t.linea(5, -5, 5, 5, false);
    t.avviaTaglia(ct::Raccorda);
    EXPECT_EQ(t.r(a).Selezionato, 0);
    EXPECT_EQ(t.ctx.ContatoreSelezione, 0);
    t.batti(QStringLiteral("zz"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Punto non valido - Reinserirlo"));
    t.batti(20, 20);
    EXPECT_EQ(t.ultima(), QStringLiteral("L'entità selezionata non è corretta - Selezionare la prima linea"));
    EXPECT_EQ(t.ctx.Comando.Passo, 0);
    t.batti(9.5, 0);
    EXPECT_EQ(t.r(a).Selezionato, 2);
    EXPECT_EQ(t.premi(0, 0, 1), 1);
    EXPECT_EQ(t.ultima(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(t.r(a).Selezionato, 2);
}

// A drawing of many short lines and arcs, some of them references, worked on by trim and extend
// with and without the spatial index: the same drawing results.
TEST(ComandiTaglia, PicksThroughTheSpatialIndexChangeWhatTheWholeListWalkChanges)
{
    const auto disegna = [](BancoTaglia &t) {
        std::mt19937 caso(7);
        std::uniform_real_distribution<double> u(0, 100), d(-6, 6);
        for (int i = 0; i < 600; ++i) {
            const double x = u(caso), y = u(caso);
            if (i % 5 == 4)
                t.arco(x, y, 2 + std::fabs(d(caso)), 0.3, 4, i % 3 == 0);
            else
                t.linea(x, y, x + d(caso), y + d(caso), i % 3 == 0);
        }
    };
    BancoTaglia senza, con;
    disegna(senza);
    disegna(con);
    cad::IndiceSpaziale indice;
    con.taglia.Servizi = [&] {
        indice.Aggiorna(con.ctx.ListaEntita);
        cad::ServiziSelezione s;
        s.Indice = &indice;
        return s;
    };
    con.taglia.Rigenera = [&] { indice.Invalida(); };
    senza.taglia.Rigenera = [] {};  // the recording canvas would keep every redraw
    std::mt19937 caso(11);
    std::uniform_int_distribution<std::size_t> quale(0, 599);
    int cambiate = 0;
    for (const int codice : {ct::Taglia, ct::Estendi, ct::Spezza}) {
        senza.avviaTaglia(codice);
        con.avviaTaglia(codice);
        for (int k = 0; k < 150; ++k) {
            // A point on an unselected line, a little inside its first end.
            const InfoEntita &r = *senza.ctx.ListaEntita[quale(caso) % senza.ctx.ListaEntita.size()];
            if (!r.testata() || r.Entita != QChar(e::Linea) || r.Selezionato != 0)
                continue;
            const double pe = r.Est1 + 0.3 * (r.Est2 - r.Est1), pn = r.Nord1 + 0.3 * (r.Nord2 - r.Nord1);
            senza.batti(pe, pn);
            con.batti(pe, pn);
            ASSERT_EQ(senza.esito(), con.esito()) << codice << " " << k;
            cambiate += senza.esito() != QStringLiteral("Entità non trovata o non valida")
                        && !senza.esito().startsWith(QStringLiteral("Impossibile"));
        }
    }
    EXPECT_GT(cambiate, 30);
    ASSERT_EQ(senza.ctx.ListaEntita.size(), con.ctx.ListaEntita.size());
    for (std::size_t i = 0; i < senza.ctx.ListaEntita.size(); ++i) {
        const InfoEntita &x = *senza.ctx.ListaEntita[i], &y = *con.ctx.ListaEntita[i];
        ASSERT_EQ(x.Entita, y.Entita) << i;
        EXPECT_DOUBLE_EQ(x.Est1, y.Est1) << i;
        EXPECT_DOUBLE_EQ(x.Nord2, y.Nord2) << i;
        EXPECT_DOUBLE_EQ(x.Ang2, y.Ang2) << i;
    }
}

}  // namespace
