// The commands on a selection and the point command: the hatch of the selected lines and
// polylines (made at once on a selection, or after the selection step closes it), the points on
// the vertices of polylines, the points clicked and typed; and fitting the view to the extents.
#include "banco_comandi.h"

#include "cad/draw/costruttori_curve.h"
#include "cad/draw/estensioni.h"
#include "cad/geometry/costruttori.h"
#include "cad/selection/passo_selezione.h"

#include <cmath>

namespace {

using namespace cad::codice_comando;
using cad::InfoEntita;
using prova::Banco;
namespace e = cad::entita;

// A bench with one pattern of horizontal lines 2 apart and the selection step bound to it.
struct BancoSelezione : Banco {
    // Built on the bench's own ctx, which exists by then because the base Banco is constructed
    // first; step and commands therefore see one entity list and one selection counter.
    cad::PassoSelezione passo{ctx, {}};

    BancoSelezione()
    {
        cad::FamigliaTratteggio f;
        f.DeltaY = 2;
        // The only pattern takes index 0, the value given to TratteggioCorrente below; tests that
        // need a missing pattern use index 1.
        ctx.ListaTratteggi.push_back({QStringLiteral("RIGHE"), {f}});
        ctx.TratteggioCorrente = 0;
        ctx.Impostazioni.ScalaTratteggio = 1;
        // Closing the selection hands the command code and the count to cmd and returns its answer
        // to the step. The closure keeps this, so a bench must stay where it was built and not be
        // copied or moved.
        passo.ChiudiSelezione = [this](int codice, int n) { return cmd.ChiudiSelezione(codice, n, &b); };
    }
    int linea(double e1, double n1, double e2, double n2, bool selezionata = true)
    {
        // The record's flag and the counter have to agree: the flag marks which entities are
        // selected, the counter says how many. A line made with selezionata false touches neither.
        const int i = cad::CreaEntitaLinea(ctx, 0, -1, -1, e1, n1, 0, e2, n2, 0, 0, selezionata ? 1 : 0, QLatin1Char(' '),
                                           0, 0, 0);
        ctx.ContatoreSelezione += selezionata;
        return i;
    }
    int cerchio(double ce, double cn)
    {
        // The circle is given by its centre and a point 5 to the east, and it is always selected;
        // the hatch tests use it as the entity that gets rejected.
        const int i = cad::CreaEntitaCerchio(ctx, 0, -1, -1, ce, cn, 0, ce + 5, cn, 0, 0, 1, QLatin1Char(' '), 0, 0, 0);
        ++ctx.ContatoreSelezione;
        return i;
    }
    // A polyline of the vertices (east, north, bulge), selected.
    int polilinea(std::vector<std::array<double, 3>> vertici)
    {
        // The header goes in first and its vertices are appended behind it. Only the header counts
        // as selected, so a polyline of five vertices raises the counter by one.
        const int h = cad::CreaTestataPolilinea(ctx, 0, 1, QLatin1Char(' '), 0, 0);
        for (const auto &v : vertici)
            cad::CreaVerticePolilinea(ctx, 0, -1, -1, v[0], v[1], 0, v[2], 0, 0, int(ctx.ListaEntita.size()),
                                      QLatin1Char(' '), 0, 0, 0);
        ++ctx.ContatoreSelezione;
        return h;
    }
    // Reads the records that follow a header, up to and including its last one, as (east, north,
    // east, north). A header with no records behind it gives an empty list.
    std::vector<std::array<double, 4>> bordo(int testa) const
    {
        std::vector<std::array<double, 4>> r;
        for (int k = testa + 1; k <= cad::UltimoRecordEntita(ctx.ListaEntita, testa); ++k)
            r.push_back({ctx.ListaEntita[k]->Est1, ctx.ListaEntita[k]->Nord1, ctx.ListaEntita[k]->Est2,
                         ctx.ListaEntita[k]->Nord2});
        return r;
    }
    // Searches from the end, so with several entities of the type the newest is found. It returns
    // -1 when there is none, which is why callers assert on the index before using it.
    int ultimaTesta(char16_t tipo) const
    {
        for (int i = int(ctx.ListaEntita.size()) - 1; i >= 0; --i)
            if (ctx.ListaEntita[i]->testata() && ctx.ListaEntita[i]->Entita == QChar(tipo))
                return i;
        return -1;
    }
    // Matches a whole line anywhere in the log, for messages that later ones have pushed up;
    // ultima() sees only the last.
    bool scritto(const QString &riga) const { return ctx.Messaggi.righe().contains(riga); }
};

TEST(Tratteggio, ASelectionMadeBeforeIsHatchedAtOnceWithItsValidAndRejectedEntities)
{
    BancoSelezione t;
    t.linea(0, 0, 10, 0);
    t.cerchio(50, 50);
    t.linea(10, 0, 10, 10);
    // Replaces the bench's scale of 1 before the start, so that the header can be seen to store
    // the negative setting unchanged.
    t.ctx.Impostazioni.ScalaTratteggio = -1;
    t.avvia(Tratteggio);
    EXPECT_TRUE(t.scritto(QStringLiteral("TRATTEGGIO: 3 entità selezionate")));
    EXPECT_TRUE(t.scritto(QStringLiteral("2 entità valide - 1 entità non valide")));
    const int h = t.ultimaTesta(e::Tratteggio);
    ASSERT_GE(h, 0);
    const InfoEntita &testa = *t.ctx.ListaEntita[h];
    EXPECT_EQ(testa.TipoLinea, 0);
    EXPECT_EQ(testa.Val1, -1);
    EXPECT_EQ(testa.Undo, t.ctx.ContatoreUndo);
    // An open boundary: the two lines, as they were drawn.
    EXPECT_EQ(t.bordo(h), (std::vector<std::array<double, 4>>{{0, 0, 10, 0}, {10, 0, 10, 10}}));
    EXPECT_EQ(t.passiUndo, (std::vector<std::pair<int, int>>{{t.ctx.ContatoreUndo, Tratteggio}}));
    // The sources stay selected; the command is over without a regeneration.
    EXPECT_EQ(t.ctx.ListaEntita[0]->Selezionato, 1);
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    // Two lines, the circle and the hatch make 4: the two boundary records behind the hatch header
    // are not counted as entities.
    EXPECT_EQ(t.ctx.ContatoreEntita, 4);
}

TEST(Tratteggio, OnlyRejectedEntitiesLeaveTheListAsItWas)
{
    BancoSelezione t;
    t.cerchio(0, 0);
    t.cerchio(50, 0);
    const std::size_t prima = t.ctx.ListaEntita.size();
    t.avvia(Tratteggio);
    EXPECT_TRUE(t.scritto(QStringLiteral("0 entità valide - 2 entità non valide")));
    EXPECT_EQ(t.ultima(), QStringLiteral("Impossibile disegnare il tratteggio - Operazione non valida"));
    // A refused hatch must leave no header or boundary record behind, since later commands walk
    // this same list.
    EXPECT_EQ(t.ctx.ListaEntita.size(), prima);
    EXPECT_EQ(t.ctx.ContatoreEntita, 2);
    EXPECT_EQ(t.ctx.IndiceUltimaTestata, -1);
    EXPECT_TRUE(t.passiUndo.empty());
    EXPECT_TRUE(t.canvas.Chiamate.empty());
}

TEST(Tratteggio, APolylineGivesTheChordsOfItsSidesAndNoClosingSide)
{
    BancoSelezione t;
    // A half circle from (10, 0) to (0, 0) on the third side.
    const int p = t.polilinea({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 1}, {0, 0, 0}});
    t.polilinea({{20, 0, 0}, {30, 0, 0}, {30, 10, 0}});
    t.avvia(Tratteggio);
    EXPECT_EQ(t.ultima(), QStringLiteral("2 entità valide"));
    const int h = t.ultimaTesta(e::Tratteggio);
    ASSERT_GT(h, p);
    // Four sides of the first polyline, then two of the second, all in one hatch. The bulge of 1
    // leaves no trace, as each side is only its two end points, and no side runs from (30, 10)
    // back to (20, 0).
    EXPECT_EQ(t.bordo(h), (std::vector<std::array<double, 4>>{{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10},
                                                              {0, 10, 0, 0}, {20, 0, 30, 0}, {30, 0, 30, 10}}));
    // Painted at once: lines 2 apart across the closed one.
    EXPECT_FALSE(t.canvas.DiTipo(cad::ChiamataCanvas::Linea).empty());
}

TEST(Tratteggio, ASolidHatchIsPaintedAndCachedAsOneFillRecord)
{
    BancoSelezione t;
    // In this mode what is painted is also recorded in rig.Cache, which the checks below read.
    t.rig.Modo = cad::rigenerazione::DaCache;
    t.ctx.TratteggioCorrente = cad::kTratteggioPieno;
    t.polilinea({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}});
    t.avvia(Tratteggio);
    const int h = t.ultimaTesta(e::Tratteggio);
    ASSERT_GE(h, 0);
    EXPECT_EQ(t.ctx.ListaEntita[h]->TipoLinea, cad::kTratteggioPieno);
    ASSERT_EQ(t.rig.Cache.size(), 1u);
    EXPECT_EQ(t.rig.Cache[0].Tipo, cad::rigenerazione::Riempimento);
    EXPECT_EQ(t.rig.Cache[0].Formato, QStringLiteral("H"));
    // For a fill record Font carries the index of the hatch header, which ties the record to its
    // entity.
    EXPECT_EQ(t.rig.Cache[0].Font, h);
    EXPECT_EQ(t.canvas.DiTipo(cad::ChiamataCanvas::Poligono).size(), 1u);
}

TEST(Tratteggio, ThePatternTurnsWithTheUserCoordinateSystem)
{
    for (const bool attivo : {false, true}) {
        BancoSelezione t;
        t.ctx.Impostazioni.Ucs.Attivo = attivo;
        // Set in both rounds, so the round with the system off proves that the flag decides and
        // not the angle. The bench's pattern has no angle of its own, hence exactly 0.5 or 0.
        t.ctx.Impostazioni.Ucs.Rotazione = 0.5;  // radians, the default unit
        t.linea(0, 0, 10, 0);
        t.avvia(Tratteggio);
        const int h = t.ultimaTesta(e::Tratteggio);
        ASSERT_GE(h, 0);
        EXPECT_NEAR(t.ctx.ListaEntita[h]->Ang1, attivo ? 0.5 : 0, 1e-12);
    }
}

TEST(Tratteggio, WithoutAPatternItDoesNotStartAndWithoutASelectionItWaitsForOne)
{
    // The list holds one pattern at index 0, so 1 is the first index past its end; a check for the
    // none value alone would let it through.
    for (const int t0 : {cad::kNessunTratteggio, 1}) {  // none, or beyond the loaded list
        BancoSelezione t;
        // A command is already running, to show that the pattern is checked before the running
        // command is replaced.
        t.avvia(Linea);
        t.ctx.TratteggioCorrente = t0;
        t.avvia(Tratteggio);
        EXPECT_EQ(t.ultima(), QStringLiteral("Nessun tratteggio selezionato"));
        EXPECT_EQ(t.ctx.Comando.Codice, Linea);  // the running command goes on
    }

    BancoSelezione t;
    t.linea(0, 0, 10, 0, false);
    const int gruppo = t.ctx.ContatoreUndo;
    t.avvia(Tratteggio);
    EXPECT_EQ(t.ultima(), QStringLiteral("TRATTEGGIO: Selezionare le entità"));
    EXPECT_EQ(t.ctx.Comando.Codice, Tratteggio);
    EXPECT_EQ(t.cmd.Cursore, 4);
    // The undo group advances when the command starts, even though nothing has been drawn yet.
    EXPECT_EQ(t.ctx.ContatoreUndo, gruppo + 1);
    // Closed with nothing selected: cancelled, nothing made.
    t.passo.SelezioneConMouse(500, 500, 1);
    EXPECT_EQ(t.ultima(), prova::kAnnullato);
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    EXPECT_EQ(t.ultimaTesta(e::Tratteggio), -1);
}

TEST(Tratteggio, TheSelectionStepHandsItsSelectionOverByMouseAndByKeyboardAlike)
{
    for (const bool tastiera : {false, true}) {
        SCOPED_TRACE(tastiera);
        BancoSelezione t;
        t.rig.Modo = cad::rigenerazione::DaCache;
        // The four sides are made unselected, so the count of 4 further down can come only from
        // the window.
        for (const auto &l : {std::array{0.0, 0.0, 10.0, 0.0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}})
            t.linea(l[0], l[1], l[2], l[3], false);
        t.avvia(Tratteggio);
        // Read after the start, because starting the command advances the counter; the hatch must
        // carry this value although it is made only when the selection closes.
        const int gruppo = t.ctx.ContatoreUndo;
        // A window round the square selects its four lines.
        t.passo.SelezioneDaTastiera(13, QStringLiteral("-5,-5"));
        t.passo.SelezioneDaTastiera(13, QStringLiteral("15,15"));
        EXPECT_EQ(t.ctx.ContatoreSelezione, 4);
        if (tastiera)
            t.passo.SelezioneDaTastiera(27, QString());
        else
            t.passo.SelezioneConMouse(0, 0, 1);
        EXPECT_TRUE(t.scritto(QStringLiteral("TRATTEGGIO: 4 entità selezionate")));
        const int h = t.ultimaTesta(e::Tratteggio);
        ASSERT_GE(h, 0);
        EXPECT_EQ(t.ctx.ListaEntita[h]->Undo, gruppo);  // the group of the command's start
        EXPECT_EQ(t.ctx.Comando.Codice, 0);
        EXPECT_EQ(t.cmd.Cursore, 1);
        // Its lines went into the cache as they were painted: 6 lines, 2 apart.
        int tratti = 0;
        for (const cad::RFRigen &r : t.rig.Cache)
            tratti += r.Tipo == cad::rigenerazione::Tratto;
        EXPECT_EQ(tratti, 6);
    }
}

TEST(Punto, ClicksMakePointsOfOneGroupUntilEscAndATypedPointIsReadOrRefused)
{
    Banco t;
    t.rig.Modo = cad::rigenerazione::DaCache;
    t.ctx.ColoreCorrente = 0x00FF00;
    t.ctx.Impostazioni.TipoPunto = 2;
    t.avvia(Punto);
    EXPECT_EQ(t.ultima(), QStringLiteral("PUNTO: Inserire il punto (e,n,q)"));
    t.clic(1, 2);
    EXPECT_EQ(t.ultima(), QStringLiteral("Inserire il punto (e,n,q)"));
    // The echo of the clicked coordinates comes before the repeated prompt, so it is the last line
    // but one.
    EXPECT_EQ(t.ctx.Messaggi.righe().at(t.ctx.Messaggi.righe().size() - 2), QStringLiteral("(1.0000,2.0000,0.0000)"));
    t.clic(3, 4);
    t.digita(QStringLiteral("5,6,7"));
    // A semicolon does not separate coordinates. The refused text adds no point and leaves the
    // command running, so the total stays at 3.
    t.digita(QStringLiteral("5;6"));
    EXPECT_EQ(t.ultima(), prova::kNonValido);
    EXPECT_EQ(t.ctx.Comando.Codice, Punto);
    t.esc();
    const auto punti = t.teste(e::Punto);
    ASSERT_EQ(punti.size(), 3u);
    EXPECT_EQ(punti[2]->Est1, 5);
    EXPECT_EQ(punti[2]->Quota1, 7);
    EXPECT_EQ(punti[0]->Colore, 0x00FF00);
    // Two clicks and one typed point share a single undo step, so one undo covers them all.
    EXPECT_EQ(t.passiUndo, (std::vector<std::pair<int, int>>{{t.ctx.ContatoreUndo, Punto}}));
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    // Each point painted (its cross) and recorded as one symbol record.
    ASSERT_EQ(t.rig.Cache.size(), 3u);
    EXPECT_EQ(t.rig.Cache[1].Tipo, cad::rigenerazione::SimboloPunto);
    // For a point symbol Font holds the point style, here the TipoPunto of 2 set above.
    EXPECT_EQ(t.rig.Cache[1].Font, 2);
    EXPECT_EQ(t.rig.Cache[1].X1, 3);
    EXPECT_EQ(t.canvas.DiTipo(cad::ChiamataCanvas::Linea).size(), 3u * 2u);
}

TEST(PuntiSuVertici, EveryVertexOfTheSelectedPolylinesGetsAPointInOneUndoStep)
{
    BancoSelezione t;
    t.ctx.LayerCorrente = 1;
    t.ctx.ListaLayer.push_back({QStringLiteral("PUNTI"), 0xFF, 0, 0});
    // Four distinct vertices and the first repeated: five points.
    t.polilinea({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
    // Selected together with the polyline but without vertices to mark: the count stays at 5 and
    // no error is reported.
    t.linea(50, 50, 60, 60);
    t.avvia(PuntiSuVertici);
    EXPECT_EQ(t.ultima(), QStringLiteral("PUNTI SU POLILINEA: 5 punti aggiunti"));
    const auto punti = t.teste(e::Punto);
    ASSERT_EQ(punti.size(), 5u);
    EXPECT_EQ(punti[2]->Est1, 10);
    EXPECT_EQ(punti[2]->Nord1, 10);
    EXPECT_EQ(punti[0]->Layer, 1);  // the current layer, not the polyline's
    EXPECT_EQ(t.passiUndo, (std::vector<std::pair<int, int>>{{t.ctx.ContatoreUndo, PuntiSuVertici}}));
    EXPECT_EQ(punti[4]->Undo, t.ctx.ContatoreUndo);
    // Unlike the hatch, which keeps its sources selected, this command clears the selection once
    // the points are made.
    EXPECT_EQ(t.ctx.ListaEntita[0]->Selezionato, 0);
    EXPECT_EQ(t.ctx.ContatoreSelezione, 0);
    EXPECT_EQ(t.ctx.Comando.Codice, 0);

    // Without a selection it waits for one; closed with a line only, no point.
    BancoSelezione u;
    u.linea(0, 0, 10, 0, false);
    u.avvia(PuntiSuVertici);
    EXPECT_EQ(u.ultima(), QStringLiteral("PUNTI SU VERTICE DI POLILINEA: Selezionare le polilinee"));
    EXPECT_EQ(u.ctx.Comando.Codice, PuntiSuVertici);
    u.passo.SelezioneConMouse(5, 0, 0);
    u.passo.SelezioneDaTastiera(27, QString());
    EXPECT_TRUE(u.scritto(QStringLiteral("PUNTI SU POLILINEA: 1 entità selezionate")));
    EXPECT_EQ(u.ultima(), QStringLiteral("PUNTI SU POLILINEA: 0 punti aggiunti"));
    EXPECT_TRUE(u.teste(e::Punto).empty());
    // An undo step is begun only when there is a point to add, so a run with no result leaves no
    // empty step to undo.
    EXPECT_TRUE(u.passiUndo.empty());
}

TEST(AdattaScalaEstensione, ExtentsFillTheCanvasLessFourPixelsAndNeverGiveScaleZero)
{
    cad::ContestoDisegno ctx;
    ctx.Vista.LarghezzaCanvas = 804, ctx.Vista.AltezzaCanvas = 404;
    ctx.Vista.EstensioneDisegno = {0, 0, 0, 1000, 500, 0};
    cad::AdattaScalaEstensione(ctx, false);
    // The scale is in drawing units per pixel: 1000 / (804 - 4) = 1.25, and 500 / (404 - 4) gives
    // the same for the height.
    EXPECT_DOUBLE_EQ(ctx.Vista.ScalaVista, 1.25);
    EXPECT_EQ(ctx.Vista.MinimoEstVista, 0);
    cad::AdattaScalaEstensione(ctx, true);
    // With true the origin moves out by 2 pixels, half of the four left free: 0 - 2 * 1.25 = -2.5.
    EXPECT_DOUBLE_EQ(ctx.Vista.MinimoEstVista, -2.5);
    EXPECT_DOUBLE_EQ(ctx.Vista.MinimoNordVista, -2.5);
    // A vertical run: its height alone.
    ctx.Vista.EstensioneDisegno = {5, 0, 0, 5, 800, 0};
    cad::AdattaScalaEstensione(ctx, false);
    // The width is 0, so the height decides: 800 / 400 = 2.
    EXPECT_DOUBLE_EQ(ctx.Vista.ScalaVista, 2);
    // A single point, or no extent at all: the scale stays what it was.
    ctx.Vista.EstensioneDisegno = {3, 4, 0, 3, 4, 0};
    cad::AdattaScalaEstensione(ctx, true);
    EXPECT_DOUBLE_EQ(ctx.Vista.ScalaVista, 2);
    // The margin uses the scale that was kept: 3 - 2 * 2 = -1.
    EXPECT_DOUBLE_EQ(ctx.Vista.MinimoEstVista, -1);
    // The extent is still a single point, so no scale can be worked out from it, and the old value
    // of 0 must not be kept either.
    ctx.Vista.ScalaVista = 0;
    cad::AdattaScalaEstensione(ctx, false);
    EXPECT_GT(ctx.Vista.ScalaVista, 0);
}

TEST(CreaEntitaPunto, APointWidensTheExtentsBySymbolAndBeginsItsUndoStep)
{
    cad::ContestoDisegno ctx;
    std::vector<std::pair<int, int>> passi;
    ctx.IniziaPassoUndo = [&](int g, int c) { passi.emplace_back(g, c); };
    // A size of -1 widens the extents by 1, so its sign does not turn the box inside out.
    ctx.Impostazioni.ScalaPunto = -1;
    struct Caso {
        int stile;
        cad::Estensione attesa;
    } casi[] = {{2, {2, 3, -1, 4, 5, 1}}, {4, {3, 4, 0, 3, 5, 0}}, {0, {3, 4, 0, 3, 4, 0}}};
    for (const Caso &c : casi) {
        ctx.ListaEntita.clear();
        // The extents themselves are not reset here. The later cases expect smaller boxes than the
        // first, so the first entity of an empty drawing has to start the extents afresh instead
        // of widening the old ones.
        ctx.ContatoreEntita = 0;
        ctx.Impostazioni.TipoPunto = c.stile;
        const int i = cad::CreaEntitaPunto(ctx, 0, -1, 0, 3, 4, 0, 0, QLatin1Char(' '), 0, 2, 9);
        EXPECT_EQ(ctx.ListaEntita[i]->Entita, QChar(e::Punto));
        const cad::Estensione &x = ctx.Vista.EstensioneDisegno;
        EXPECT_EQ(std::vector({x.MinEst, x.MinNord, x.MinQuota, x.MaxEst, x.MaxNord, x.MaxQuota}),
                  std::vector({c.attesa.MinEst, c.attesa.MinNord, c.attesa.MinQuota, c.attesa.MaxEst, c.attesa.MaxNord,
                               c.attesa.MaxQuota}))
            << c.stile;
    }
    // The last two arguments of the call, 2 and 9, arrive as command code and undo group, with the
    // group first in the pair.
    EXPECT_EQ(passi.back(), (std::pair{9, 2}));
}

}  // namespace
