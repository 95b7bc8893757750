// The list command in the drawing window: three entities selected by clicks, walked with
// "Succ." and "Prec." through their property windows; a line's end changed in its window is in
// the drawing, and one undo takes it back. Esc ends the walk without applying the window; the
// select-all and deselect-all commands from the menu.

#include "cad/draw/costruttori_curve.h"
#include "cad/geometry/costruttori.h"
#include "cad/properties/ui/finestre_proprieta.h"
#include "cad/properties/ui/modale.h"
#include "cad/shell/window/vista_disegno.h"
#include "../prova_finestra.h"

#include <QLineEdit>
#include <QPushButton>
#include <deque>

namespace {

using cad::InfoEntita;

// Opens a window with one line, one circle and one point, and replaces the running of each
// property window by a function that logs its title and button states and then returns the code
// chosen by the test.
struct Elenco : ::testing::Test {
    prova::Finestra f;
    cad::TFinPrincipale *w = nullptr;
    cad::ContestoDisegno *ctx = nullptr;
    // Positions in ListaEntita, as the constructors return them.
    int linea = -1, cerchio = -1, punto = -1;
    QStringList titoli;
    std::vector<std::pair<bool, bool>> pulsanti;
    // Must be set before a property window opens, because calling an empty std::function throws.
    std::function<int(QDialog &)> risposta;

    void SetUp() override
    {
        w = &f.avviaConVista(0.0625);
        ctx = &w->Contesto();
        linea = cad::CreaEntitaLinea(*ctx, 0, -1, -1, 1, 1, 0, 9, 1, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
        cerchio = cad::CreaEntitaCerchio(*ctx, 0, -1, -1, 20, 20, 0, 22, 20, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
        punto = cad::CreaEntitaPunto(*ctx, 0, -1, 0, 30, 5, 0, 0, QLatin1Char(' '), 0, 0, 0);
        w->RigeneraDisegno(true);
        cad::EseguiFinestraProva = [this](QDialog &d) {
            titoli << d.windowTitle();
            // The cast to a reference throws if the dialog is not a property window, so an
            // unexpected dialog fails the test.
            auto &p = dynamic_cast<cad::FinestraProprieta &>(d);
            pulsanti.emplace_back(p.SuccessivoButton->isEnabled(), p.PrecedenteButton->isEnabled());
            return risposta(d);
        };
    }
    // The function is global and captures this fixture, so it must not outlive it.
    void TearDown() override { cad::EseguiFinestraProva = nullptr; }
    // Clicks at a drawing position: the view converts it to screen coordinates, and int() drops
    // the fraction of a pixel.
    void clic(double est, double nord, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        QTest::mouseClick(w->Disegno, pulsante, {},
                          QPoint(int(ctx->Vista.EstASchermoX(est)), int(ctx->Vista.NordASchermoY(nord))));
    }
    // Returns the first head record of the given type, or null when there is none. The list keeps
    // ownership.
    InfoEntita *trova(QChar tipo)
    {
        for (const auto &r : ctx->ListaEntita)
            if (r->testata() && r->Entita == tipo)
                return r.get();
        return nullptr;
    }
};

TEST_F(Elenco, WalkChangesALineEndAndOneUndoTakesItBack)
{
    // Forward, back, forward twice; the line's second point moved on its second visit.
    std::deque<int> passi = {1, 2, 1, 1, 3};
    int visiteLinea = 0;
    risposta = [&](QDialog &d) {
        // The counter rises only for the line's window, so the two fields are typed at its first
        // showing and left alone at the next.
        if (auto *l = dynamic_cast<cad::TFinInfoLinea *>(&d); l && ++visiteLinea == 1) {
            l->Est2->setText(QStringLiteral("15"));
            l->Nord2->setText(QStringLiteral("6"));
        }
        // Each window takes one code: 1 goes forward, 2 back, 3 closes. The five codes give line,
        // circle, line, circle, point. A sixth window would read from an empty deque.
        const int e = passi.front();
        passi.pop_front();
        return e;
    };
    clic(5, 1);
    // The circle is centred at 20,20 and passes through 22,20, so its radius is 2 and 20,22 is its
    // topmost point.
    clic(20, 22);
    clic(30, 5);
    ASSERT_EQ(ctx->ContatoreSelezione, 3);
    w->EseguiComando(121);
    EXPECT_EQ(titoli, (QStringList{QStringLiteral("Linea (1/3)  "), QStringLiteral("Cerchio (2/3)  "),
                                   QStringLiteral("Linea (1/3)  "), QStringLiteral("Cerchio (2/3)  "),
                                   QStringLiteral("Punto (3/3)  ")}));
    // The pairs hold next and previous: the first window has no previous entity, and the last has
    // no next one.
    EXPECT_EQ(pulsanti.front(), std::make_pair(true, false));
    EXPECT_EQ(pulsanti.back(), std::make_pair(false, true));
    InfoEntita *l = trova(QChar(cad::entita::Linea));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Est2, 15);
    EXPECT_EQ(l->Nord2, 6);
    EXPECT_EQ(l->Est1, 1);
    EXPECT_EQ(ctx->Comando.Codice, 0);
    EXPECT_EQ(ctx->ContatoreSelezione, 3);
    EXPECT_TRUE(ctx->DisegnoModificato);
    EXPECT_EQ(w->ModificaAnnulla->text(), QStringLiteral("Annulla (Modifica proprietà - Edita)"));

    w->EseguiComando(120);
    // Looked up again, because the pointer taken before the undo need not still belong to the
    // list.
    l = trova(QChar(cad::entita::Linea));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Est2, 9);
    EXPECT_EQ(l->Nord2, 1);
    EXPECT_EQ(ctx->ContatoreEntita, 3);
}

TEST_F(Elenco, EscEndsTheWalkWithoutApplyingWhileChiudiApplies)
{
    // 0 has to run before 3: the run with 3 leaves Quota1 at 4, while the check for 0 expects it
    // still to be 0.
    for (int esito : {0, 3}) {
        SCOPED_TRACE(esito);
        risposta = [esito](QDialog &d) {
            if (auto *l = dynamic_cast<cad::TFinInfoLinea *>(&d))
                l->Quota1->setText(QStringLiteral("4"));
            return esito;
        };
        titoli.clear();
        // Selects without a click, so the entity's flag and the counter have to be set together.
        ctx->ListaEntita[std::size_t(linea)]->Selezionato = 1;
        ctx->ContatoreSelezione = 1;
        w->EseguiComando(121);
        EXPECT_EQ(titoli, QStringList{QStringLiteral("Linea (1/1)  ")});
        EXPECT_EQ(ctx->ListaEntita[std::size_t(linea)]->Quota1, esito == 0 ? 0 : 4);
    }
}

TEST_F(Elenco, WithoutASelectionTheCommandWaitsAndWalksWhenItCloses)
{
    risposta = [](QDialog &) { return 1; };
    w->EseguiComando(121);
    EXPECT_EQ(ctx->Comando.Codice, 121);
    EXPECT_EQ(ctx->Messaggi.ultima(), QStringLiteral("LISTA: Selezionare le entità"));
    clic(20, 22);
    // The right click closes the selection, which starts the walk over the one circle.
    clic(20, 22, Qt::RightButton);
    EXPECT_EQ(titoli, QStringList{QStringLiteral("Cerchio (1/1)  ")});
    EXPECT_TRUE(f.messaggi().contains(QStringLiteral("LISTA: 1 entità selezionate")));
    EXPECT_EQ(ctx->Comando.Codice, 0);
}

TEST_F(Elenco, SelectAllAndDeselectAllFromTheCommands)
{
    // The fourth entity lies on the SFONDO_CAD layer: select-all reports 4 found but selects only
    // the 3 others.
    const int sfondo = cad::AggiungiLayer(QStringLiteral("SFONDO_CAD"), 0xFFFFFF, 0, ctx->ListaLayer, 0);
    cad::CreaEntitaLinea(*ctx, sfondo, -1, -1, 0, 0, 0, 1, 1, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
    w->RigeneraDisegno(true);
    w->EseguiComando(398);
    EXPECT_EQ(ctx->ContatoreSelezione, 3);
    EXPECT_EQ(ctx->Messaggi.ultima(), QStringLiteral("trovati 4"));
    w->EseguiComando(399);
    EXPECT_EQ(ctx->ContatoreSelezione, 0);
    w->EseguiComando(397);
    EXPECT_EQ(ctx->Comando.Codice, 111);
}

}  // namespace
