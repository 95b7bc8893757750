// The measurements in the drawing window: the measurement buttons and methods, the clicks of the
// measurement states through the window's state table, and the data window awaited with the
// measurement tables kept or taken back by its result.

#include "../prova_finestra.h"

#include "cad/building/tabelle_misure.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/geometry/costruttori.h"
#include "cad/shell/window/barre_utente.h"
#include "cad/shell/bindings/legame_misure.h"
#include "cad/shell/window/vista_disegno.h"
#include "platform/db/table.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

namespace {

using namespace cad;

// Clicks drive the measurement commands in a real drawing window, while the data window is
// replaced by a function that records each request and returns a preset result. Since that
// function answers at once, the tests need no waiting loops and can check straight after a click.
// They look at the running command's code, the entities and layers of the drawing, the recorded
// requests and the rows in the measurement table. The last test needs no drawing: it tries the
// waiting function on plain widgets.
struct MisureFinestra : ::testing::Test {
    prova::Finestra f;
    TFinPrincipale *w = nullptr;
    LegameMisure *m = nullptr;
    std::vector<RichiestaDatiMisura> richieste;
    // Returned by the replaced data window: 1 keeps what was written to the tables, 0 takes it
    // back.
    int risultato = 1;
    std::function<void(const RichiestaDatiMisura &)> scriveDati;  // what the data window writes

    void SetUp() override
    {
        w = &f.avviaConVista(0.02);
        // With snapping off, clicks near existing lines and circles keep their own coordinates.
        w->Contesto().Osnap.Modi = 0;
        w->NomeDisegno = f.percorso(QStringLiteral("Casa.dxf"));
        m = w->Misure;
        ASSERT_NE(m, nullptr);
        // Installed before any measure starts. The request is recorded before scriveDati runs, and
        // both happen while the measure is still waiting for its answer.
        m->FinestraDati = [this](const RichiestaDatiMisura &r) {
            richieste.push_back(r);
            if (scriveDati)
                scriveDati(r);
            return risultato;
        };
    }
    void clic(double e, double n, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        const StatoVista &v = w->Contesto().Vista;
        QTest::mouseClick(w->Disegno, pulsante, {}, QPoint(int(v.EstASchermoX(e)), int(v.NordASchermoY(n))));
        QCoreApplication::processEvents();
    }
    // Code of the running command; 0 means that none is active, which is how the tests see that a
    // measure has ended.
    int stato() const { return w->Contesto().Comando.Codice; }
    int aree() const
    {
        int n = 0;
        for (const auto &r : w->Contesto().ListaEntita)
            n += r->testata() && r->Entita == QChar(entita::Area);
        return n;
    }
    LuogoMisure luogo() const { return *LuogoMisureDisegno(w->NomeDisegno); }
    // Returns -1 when the table does not exist and 0 when it exists but is empty, so a test can
    // tell the two apart.
    qint64 misure() const
    {
        const LuogoMisure l = luogo();
        const db::DatabasePtr d = DatabaseMisure(l);
        return d->tableExists(l.TabellaMisure()) ? d->rowCount(l.TabellaMisure()) : -1;
    }
};

TEST_F(MisureFinestra, VanoPerPuntiConTreClicEIlDestro)
{
    m->PulsanteMisura(stato_misura::Vani)->trigger();
    EXPECT_EQ(stato(), stato_misura::Vani);
    EXPECT_TRUE(w->Barre.at(QStringLiteral("Misurazioni"))->isVisible());
    const ContestoDisegno &ctx = w->Contesto();
    // Starting a measure makes the layer of its kind current, here the rooms' one.
    EXPECT_EQ(ctx.ListaLayer.at(std::size_t(ctx.LayerCorrente)).Nome, QStringLiteral("VANI"));
    clic(1, 1);
    clic(5, 1);
    // Left clicks only add points; the room stays open until the right button.
    EXPECT_EQ(stato(), stato_misura::Vani);
    clic(5, 4);
    clic(5, 4, Qt::RightButton);
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].Stato, stato_misura::Vani);
    EXPECT_EQ(richieste[0].Tag, 0);
    EXPECT_EQ(richieste[0].Luogo.Nome, QStringLiteral("Casa"));
    EXPECT_EQ(stato(), 0);
    // The outline is in the drawing even though the replaced window saved no data.
    EXPECT_EQ(aree(), 1);
    // The tables exist once the data window was asked for.
    EXPECT_EQ(misure(), 0);

    // Two points and the right button: no window, the measure ends.
    m->AvviaMisura(stato_misura::Vani);
    clic(1, 1);
    // Two points enclose no area, so the right button drops the measure instead of asking for
    // data.
    clic(5, 1);
    clic(5, 1, Qt::RightButton);
    EXPECT_EQ(richieste.size(), 1u);
    EXPECT_EQ(stato(), 0);
}

TEST_F(MisureFinestra, UnaMisuraAnnullataLasciaLeTabelleComeErano)
{
    // Writes a row in every round, whatever the result, so the final count depends only on what is
    // taken back.
    scriveDati = [this](const RichiestaDatiMisura &r) {
        db::Table t(DatabaseMisure(r.Luogo), r.Luogo.TabellaMisure());
        t.open();
        t.appendRecord({QStringLiteral("STRUTTURE"), QString(), QStringLiteral("Solaio")});
    };
    m->ImpostaMetodo(int(MetodoArea::Diagonale));
    // The first cancel must restore tables without any row; the last must remove its own row and
    // leave the confirmed one.
    for (int esito : {0, 1, 0}) {
        risultato = esito;
        m->AvviaMisura(stato_misura::Strutture);
        clic(1, 1);
        // The first corner keeps the command running; the opposite corner completes the rectangle
        // and ends it.
        EXPECT_EQ(stato(), stato_misura::Strutture);
        clic(4, 3);
        EXPECT_EQ(stato(), 0);
    }
    ASSERT_EQ(richieste.size(), 3u);
    EXPECT_EQ(misure(), 1);  // only the confirmed one
    // Taking the tables back does not touch the drawing: the outlines of the cancelled rounds are
    // still there, because the replaced window does not remove them.
    EXPECT_EQ(aree(), 3);
    EXPECT_EQ(w->Contesto().ListaLayer.at(std::size_t(w->Contesto().LayerCorrente)).Nome, QStringLiteral("STRUTTURE"));
}

TEST_F(MisureFinestra, SelezionePolilineeECerchio)
{
    ContestoDisegno &ctx = w->Contesto();
    // Centre (3, 3) through (4, 3), a radius of 1: the click at (4, 3) lies on the circle and the
    // one at (9, 9) is well clear of it.
    CreaEntitaCerchio(ctx, 0, -1, -1, 3, 3, 0, 4, 3, 0, 0, 0, QLatin1Char(' '), 0, 4, 0);
    w->RigeneraDisegno(true);
    m->ImpostaMetodo(int(MetodoArea::Polilinee));
    m->AvviaMisura(stato_misura::Vani);
    EXPECT_EQ(stato(), stato_misura::Vani);
    clic(9, 9);  // nothing there: the measure ends without a window
    EXPECT_TRUE(richieste.empty());
    EXPECT_EQ(stato(), 0);
    m->AvviaMisura(stato_misura::Vani);
    clic(4, 3);  // on the circle
    ASSERT_EQ(richieste.size(), 1u);
    // A picked circle is marked with Tag 2, while outlines clicked or picked as polylines carry 0.
    EXPECT_EQ(richieste[0].Tag, 2);
    EXPECT_EQ(stato(), 0);
}

TEST_F(MisureFinestra, PolilineaSceltaDiventaArea)
{
    ContestoDisegno &ctx = w->Contesto();
    CreaTestataPolilinea(ctx, 0, 0, QLatin1Char(' '), 0, 0);
    // The last vertex repeats the first, which closes the triangle.
    for (auto [e, n] : {std::pair{1.0, 1.0}, {6.0, 1.0}, {6.0, 4.0}, {1.0, 1.0}})
        CreaVerticePolilinea(ctx, 0, -1, -1, e, n, 0, 0, 0, 0, int(ctx.ListaEntita.size()), QLatin1Char(' '), 0, 3, 0);
    // One header and four vertices were just added, so the header is five records from the end.
    // The line created next lands at polilinea + 5.
    const int polilinea = int(ctx.ListaEntita.size()) - 5;
    // A line selected before the pick is no outline: it leaves the selection.
    CreaEntitaLinea(ctx, 0, -1, -1, 8, 8, 0, 9, 9, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
    ctx.ListaEntita.back()->Selezionato = 1;
    w->RigeneraDisegno(true);
    // What the drawing shows selected while the data window is open.
    std::vector<std::int16_t> selezionati;
    // The selection has to be copied while the request is being answered, as it is cleared once
    // the window closes.
    scriveDati = [&](const RichiestaDatiMisura &) {
        for (const auto &r : ctx.ListaEntita)
            selezionati.push_back(r->Selezionato);
    };
    m->ImpostaMetodo(int(MetodoArea::Polilinee));
    m->AvviaMisura(stato_misura::Prospetti);
    // A point on the bottom side, between the vertices at 1 and 6.
    clic(3.5, 1);
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].Tag, 0);
    // The checks below read up to index polilinea + 5, so at least polilinea + 6 records are
    // needed.
    ASSERT_GE(selezionati.size(), std::size_t(polilinea + 6));
    for (int i = polilinea; i < polilinea + 5; ++i)
        EXPECT_GT(selezionati[std::size_t(i)], 0) << "the picked polyline's record " << i - polilinea;
    EXPECT_EQ(selezionati[std::size_t(polilinea + 5)], 0);  // the line
    for (const auto &r : ctx.ListaEntita)
        EXPECT_LE(r->Selezionato, 0);  // the window closed: nothing stays selected
    ASSERT_EQ(aree(), 1);
    // The new area is at the end of the list: its header and three more records for the triangle.
    const int testa = int(ctx.ListaEntita.size()) - 4;
    // The picked polyline keeps its place and type; the area is a separate entity added after it.
    EXPECT_EQ(ctx.ListaEntita[std::size_t(polilinea)]->Entita, QChar(entita::Polilinea));
    EXPECT_EQ(ctx.ListaEntita[std::size_t(testa)]->Entita, QChar(entita::Area));
    EXPECT_EQ(ctx.ListaLayer.at(std::size_t(ctx.ListaEntita[std::size_t(testa)]->Layer)).Nome, QStringLiteral("PROSPETTI"));
    EXPECT_DOUBLE_EQ(ctx.ListaEntita.back()->Est2, 1);  // closed on the first vertex
}

TEST_F(MisureFinestra, PuntoInternoConIlLayerScelto)
{
    ContestoDisegno &ctx = w->Contesto();
    const int muri = AggiungiLayer(QStringLiteral("MURI_P"), kColoreBianco, 0, ctx.ListaLayer, 0);
    // Four separate lines on the wall layer enclose a room from (1, 1) to (6, 5).
    for (auto [a, b] : {std::pair{std::pair{1.0, 1.0}, std::pair{6.0, 1.0}}, {{6.0, 1.0}, {6.0, 5.0}},
                        {{6.0, 5.0}, {1.0, 5.0}}, {{1.0, 5.0}, {1.0, 1.0}}})
        CreaEntitaLinea(ctx, muri, -1, -1, a.first, a.second, 0, b.first, b.second, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
    std::vector<QString> chieste;
    // -1 is the answer of a cancelled picker.
    int scelta = -1;
    // Captures scelta by reference, so changing it later changes what the next command receives.
    m->ScegliLayerMuri = [&](const QString &richiesta) {
        chieste.push_back(richiesta);
        return scelta;
    };
    // Through the command table: the picker cancelled still sets the method.
    w->EseguiComando(4443);
    EXPECT_EQ(chieste, std::vector<QString>{QStringLiteral("Selezionare il layer dei muri:")});
    EXPECT_EQ(m->Misure().Metodo, 3);
    // Cancelling leaves no wall layer chosen, although the method has already switched.
    EXPECT_EQ(m->Misure().LayerMuri, -1);
    EXPECT_TRUE(m->PulsanteMetodo(3)->isChecked());
    scelta = muri;
    w->EseguiComando(4443);
    m->AvviaMisura(stato_misura::Vani);
    // Inside the four walls, so the outline is found from the lines around the point.
    clic(3, 3);
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(aree(), 1);
    // Outside every room: nothing, and the measure ends.
    m->AvviaMisura(stato_misura::Vani);
    // North 8 lies above the top wall at 5, so no room surrounds the point.
    clic(3, 8);
    EXPECT_EQ(richieste.size(), 1u);
    EXPECT_EQ(stato(), 0);
    w->EseguiComando(4440);
    EXPECT_EQ(m->Misure().Metodo, 0);
}

TEST_F(MisureFinestra, PareteConUnLato)
{
    // The diagonal method is set first so that the return to method 0 can be seen.
    m->ImpostaMetodo(int(MetodoArea::Diagonale));
    m->PulsanteMisura(stato_misura::Pareti)->trigger();  // the wall buttons go back to point by point
    EXPECT_EQ(m->Misure().Metodo, 0);
    EXPECT_EQ(stato(), stato_misura::Pareti);
    clic(1, 1);
    clic(5, 1);
    EXPECT_EQ(stato(), stato_misura::Pareti);
    // One side is enough for a wall, whereas a room with two points is dropped.
    clic(5, 1, Qt::RightButton);
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].Stato, stato_misura::Pareti);
    // The side from (1, 1) to (5, 1), written with four decimals.
    EXPECT_EQ(richieste[0].Lunghezze, QStringLiteral("4.0000"));
    EXPECT_FALSE(richieste[0].Gestori.isEmpty());
    EXPECT_TRUE(richieste[0].AbilitaFori);
    EXPECT_EQ(stato(), 0);
}

TEST_F(MisureFinestra, OgniClicMostraONascondeLaPrimaVoceDelMenuRapido)
{
    ContestoDisegno &ctx = w->Contesto();
    m->AvviaMisura(stato_misura::Vani);
    // value(0) gives null for an empty menu, which the next check catches instead of crashing.
    QAction *prima = w->MenuRapido->actions().value(0);
    ASSERT_NE(prima, nullptr);
    // A selected line on the rooms' layer, away from the outline being drawn.
    const std::size_t linea = ctx.ListaEntita.size();
    CreaEntitaLinea(ctx, ctx.LayerCorrente, -1, -1, 20, 20, 0, 22, 22, 0, 0, 1, QLatin1Char(' '), 0, 1, 0);
    clic(1, 1);
    // The entry is shown while an entity is selected.
    EXPECT_TRUE(prima->isVisible());
    ctx.ListaEntita.at(linea)->Selezionato = 0;
    clic(5, 1);
    // With the line deselected, the next click hides the entry again, so visibility is worked out
    // anew at each click and the measure goes on undisturbed.
    EXPECT_FALSE(prima->isVisible());
    EXPECT_EQ(stato(), stato_misura::Vani);
}

TEST_F(MisureFinestra, DisegnoSenzaNomeNonSiMisura)
{
    w->NomeDisegno.clear();
    m->AvviaMisura(stato_misura::Muri);
    // The measure is refused before its state is entered, so there is nothing to undo.
    EXPECT_EQ(stato(), 0);
    ASSERT_EQ(f.risposte.mostrati.size(), 1u);
    EXPECT_EQ(f.risposte.mostrati[0].testo,
              QStringLiteral("Prima di procedere alle misure, occorre Salvare Con Nome il disegno corrente"));
}

TEST_F(MisureFinestra, StatiDiMisuraPerPunti)
{
    ContestoDisegno &ctx = w->Contesto();
    // The state is set directly in the command, so these clicks test the state table without the
    // start-up done by AvviaMisura.
    ctx.Comando.Codice = stato_misura::PuntiMedi;
    for (auto [e, n] : {std::pair{1.0, 0.8}, {1.0, 1.2}, {5.0, 0.8}, {5.0, 1.2}, {5.0, 4.0}, {5.0, 4.0}})
        clic(e, n);
    // Six clicks make three steps, two clicks to a step. The pairs lie around (1, 1) and (5, 1),
    // and the last one falls twice on (5, 4).
    EXPECT_EQ(ctx.Comando.Passo, 3);
    clic(5, 4, Qt::RightButton);
    // Three steps are enough for an area.
    EXPECT_EQ(aree(), 1);
    EXPECT_EQ(stato(), 0);
    for (int s : {stato_misura::Punto, stato_misura::TestoUltimo, stato_misura::PuntiPrimo}) {
        ctx.Comando.Codice = s;
        clic(2, 2);
        // The step is 1 after a single click in each state, so nothing is carried over from the
        // state before.
        EXPECT_EQ(ctx.Comando.Passo, 1) << s;
        clic(2, 2, Qt::RightButton);
        EXPECT_EQ(stato(), 0) << s;
    }
    // None of these states asks for measurement data.
    EXPECT_TRUE(richieste.empty());
}

TEST_F(MisureFinestra, IMetodiTolgonoLeImmaginiDellaBarraUtente8)
{
    ASSERT_NE(w->BarreUtente, nullptr);
    QPixmap immagine(16, 16);
    immagine.fill(Qt::red);
    auto *barra = new QToolBar(w);
    QAction *voce = barra->addAction(QIcon(immagine), QStringLiteral("Selezione diagonale"));
    auto *altra = new QToolBar(w);
    QAction *intatta = altra->addAction(QIcon(immagine), QStringLiteral("Linea"));
    w->BarreUtente->Agganciate[8] = barra;
    // Bar 7 gets the same picture as bar 8, to show that only bar 8 is cleared.
    w->BarreUtente->Agganciate[7] = altra;
    w->EseguiComando(4441);
    EXPECT_EQ(m->Misure().Metodo, 1);
    // The action stays on its bar and loses only its icon.
    EXPECT_TRUE(voce->icon().isNull());
    EXPECT_FALSE(intatta->icon().isNull());
}

// The method buttons of "Modalità Misurazione" keep their own pictures when a method clears
// those of user tool bar 8.
TEST_F(MisureFinestra, IPulsantiDeiMetodiHannoLeLoroImmagini)
{
    w->EseguiComando(4441);
    for (int metodo = 0; metodo < 4; ++metodo) {
        ASSERT_NE(m->PulsanteMetodo(metodo), nullptr);
        EXPECT_FALSE(m->PulsanteMetodo(metodo)->icon().isNull()) << metodo;
    }
}

TEST(AttesaFinestraDati, FinoAlRisultato)
{
    QWidget finestra;
    // -1 means undecided and keeps the wait going.
    int risultato = -1;
    // The timer can fire only if the wait processes events, so a blocking wait would never return.
    QTimer::singleShot(10, [&] { risultato = 1; });
    EXPECT_EQ(AttendiFinestraDati(finestra, risultato), 1);
    // Created on the heap because the timer deletes it during the wait; the first widget can stay
    // on the stack.
    auto *chiusa = new QWidget;
    int senza = -1;
    QTimer::singleShot(10, [&] { delete chiusa; });
    // A window destroyed before deciding counts as cancelled: the wait returns 0 although the
    // result variable still holds -1.
    EXPECT_EQ(AttendiFinestraDati(*chiusa, senza), 0);
}

}  // namespace
