/*
 * Checks what cancelling leaves behind on the canvas, in the record list and in the message log.
 * Each case writes the command state by hand (code, step, points), as if the user had stopped
 * midway, then makes a single cancel call on the context and the recording canvas. The step
 * decides whether a rubber band is on screen and has to be erased, while the code decides what
 * happens to records already created.
 */
#include "cad/draw/annulla_comando.h"

#include "cad/geometry/costruttori.h"
#include "prova_disegno.h"

#include <gtest/gtest.h>

namespace {

using cad::ChiamataCanvas;
using prova::px;

const QString kAnnullato = QStringLiteral("- Annullato -");

// The step is left as a new drawing has it, so no band has been drawn yet and an erasing call
// would itself leave a mark.
TEST(Annulla, LineBeforeTheFirstPointErasesNothingAndSaysCancelled)
{
    prova::Disegno d;
    d.ctx.Comando.Codice = 1;
    cad::AnnullaComandoCorrente(d.ctx, &d.b);
    EXPECT_TRUE(d.canvas.Chiamate.empty());
    EXPECT_EQ(d.ctx.Comando.Codice, 0);
    EXPECT_EQ(d.ctx.Messaggi.ultima(), kAnnullato);
}

// A rectangle counts as four lines, so codes 101 and 202 expect 4. Code 150 has no band to erase,
// yet it still ends with the cancelled message.
TEST(Annulla, RubberBandsOfTheStateTableAreErasedInExclusiveOr)
{
    struct Caso {
        int codice, passo;
        std::size_t linee, ellissi;
    };
    // Segments from the last point, circles, selection rectangles, base-point segments.
    for (const Caso c : {Caso{1, 1, 1, 0}, Caso{4, 1, 0, 1}, Caso{101, 1, 4, 0}, Caso{202, 2, 4, 0}, Caso{201, 1, 1, 0},
                         Caso{150, 1, 0, 0}}) {
        prova::Disegno d;
        d.ctx.Comando.Codice = c.codice;
        d.ctx.Comando.Passo = c.passo;
        d.ctx.Comando.UltimoPunto = {10, 10, 0};
        // Both base points hold the same place, so the counts do not depend on which of them a
        // command measures its band from.
        d.ctx.Comando.PrimoPunto = {10, 10, 0};
        d.ctx.Comando.PuntoCursore = {40, 30, 0};
        cad::AnnullaComandoCorrente(d.ctx, &d.b);
        EXPECT_EQ(d.linee().size(), c.linee) << c.codice;
        EXPECT_EQ(d.canvas.DiTipo(ChiamataCanvas::Ellisse).size(), c.ellissi) << c.codice;
        // Drawing the same segment twice in exclusive or restores the pixels under it, so an
        // erasing line in another mode would stay visible.
        for (const ChiamataCanvas &l : d.linee())
            EXPECT_EQ(l.Stilo.Modo, cad::PennaXor);
        EXPECT_EQ(d.ctx.Messaggi.ultima(), kAnnullato);
    }
}

// A single vertex makes no side, so header and vertex both go and the entity count falls from 1 to
// 0.
TEST(Annulla, PolylineWithOnePointIsRemovedWithMoreIsKeptAndClosedWhenItsEndsMeet)
{
    prova::Disegno d;
    cad::CreaTestataPolilinea(d.ctx, 0, 0, QLatin1Char(' '), 0, 0);
    cad::CreaVerticePolilinea(d.ctx, 0, -1, -1, 5, 5, 0, 0, 0, 0, 1, QLatin1Char(' '), 0, 3, 0);
    d.ctx.ContatoreEntita = 1;
    d.ctx.Comando.Codice = 3;
    d.ctx.Comando.Passo = 1;
    cad::AnnullaComandoCorrente(d.ctx, &d.b);
    EXPECT_TRUE(d.ctx.ListaEntita.empty());
    EXPECT_EQ(d.ctx.ContatoreEntita, 0);

    prova::Disegno c;
    cad::CreaTestataPolilinea(c.ctx, 0, 0, QLatin1Char(' '), 0, 0);
    // The last vertex repeats the first. Closing sets the flag on the header and keeps that
    // vertex: one header and four vertices give the 5 records expected.
    for (const auto &[e, n] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 0.0}})
        cad::CreaVerticePolilinea(c.ctx, 0, -1, -1, e, n, 0, 0, 0, 0, int(c.ctx.ListaEntita.size()), QLatin1Char(' '), 0,
                                  3, 0);
    c.ctx.ContatoreEntita = 1;
    c.ctx.Comando.Codice = 3;
    c.ctx.Comando.Passo = 4;
    cad::AnnullaComandoCorrente(c.ctx, &c.b);
    ASSERT_EQ(c.ctx.ListaEntita.size(), 5u);
    EXPECT_EQ(c.ctx.ListaEntita[0]->Val1, 1);  // closed
}

// Two sides are stored, (0,0)-(20,0) and (20,0)-(20,20). Cancelling adds the third from the last
// point back to the first, (20,20)-(0,0), which makes four records with the header. The cursor at
// (30,30) must not become a corner.
TEST(Annulla, RoomAreaWithThreePointsIsClosedAndFilled)
{
    prova::Disegno d;
    d.ctx.TipoLineaCorrente = cad::tipo_linea::Continua;
    cad::CreaEntitaGenerica(d.ctx, QChar(cad::entita::Area), 0, -1, 0x00FF00, cad::tipo_linea::Continua,
                            cad::tipo_linea::Continua, 0, 0, 0, 0, 0, 0, QLatin1Char(' '), 0, 0);
    cad::CreaRecordSecondario(d.ctx, QChar(cad::entita::Area), QLatin1Char(' '), 0, 0, 0, 0, 20, 0, 0, 11, 0);
    cad::CreaRecordSecondario(d.ctx, QChar(cad::entita::Area), QLatin1Char(' '), 0, 20, 0, 0, 20, 20, 0, 11, 0);
    d.ctx.ContatoreEntita = 1;
    d.ctx.Comando.Codice = 11;
    d.ctx.Comando.Passo = 3;
    d.ctx.Comando.PrimoPunto = {0, 0, 0};
    d.ctx.Comando.UltimoPunto = {20, 20, 0};
    d.ctx.Comando.PuntoCursore = {30, 30, 0};
    cad::AnnullaComandoCorrente(d.ctx, &d.b);
    ASSERT_EQ(d.ctx.ListaEntita.size(), 4u);
    const cad::InfoEntita &chiusura = *d.ctx.ListaEntita.back();
    EXPECT_EQ(chiusura.Est1, 20);
    EXPECT_EQ(chiusura.Nord2, 0);
    EXPECT_EQ(d.canvas.DiTipo(ChiamataCanvas::Poligono).size(), 1u);
    EXPECT_EQ(d.canvas.DiTipo(ChiamataCanvas::Poligono)[0].Colore, 0x00FF00);
    EXPECT_EQ(d.ctx.Messaggi.ultima(), kAnnullato);
}

TEST(Annulla, ParkedCommandKeepsItsRecordsAndWritesNothing)
{
    prova::Disegno d;
    cad::CreaTestataPolilinea(d.ctx, 0, 0, QLatin1Char(' '), 0, 0);
    cad::CreaVerticePolilinea(d.ctx, 0, -1, -1, 5, 5, 0, 0, 0, 0, 1, QLatin1Char(' '), 0, 3, 0);
    d.ctx.Comando.Codice = 3;
    d.ctx.Comando.Passo = 1;
    // The cast copies just the base part of the current command into the parked one. The setup
    // otherwise matches the one-vertex polyline that cancelling removes, so the parked command
    // alone accounts for both records staying.
    d.ctx.Comando.ComandoSospeso = static_cast<const cad::DatiComando &>(d.ctx.Comando);
    cad::AnnullaComandoCorrente(d.ctx, &d.b);
    EXPECT_EQ(d.ctx.ListaEntita.size(), 2u);
    EXPECT_EQ(d.linee().size(), 1u);  // the rubber band is erased all the same
    EXPECT_TRUE(d.ctx.Messaggi.righe().isEmpty());
}

// A selection window can be dragged with no command running: its four sides are erased and the
// step returns to 0, without a message.
TEST(Annulla, NoCommandErasesADraggedWindowSilently)
{
    prova::Disegno d;
    d.ctx.Comando.Passo = 1;
    d.ctx.Comando.PrimoPunto = {10, 10, 0};
    d.ctx.Comando.PuntoCursore = {40, 30, 0};
    cad::AnnullaComandoCorrente(d.ctx, &d.b);
    EXPECT_EQ(d.linee().size(), 4u);
    EXPECT_EQ(d.ctx.Comando.Passo, 0);
    EXPECT_TRUE(d.ctx.Messaggi.righe().isEmpty());

    prova::Disegno nulla;
    cad::AnnullaComandoCorrente(nulla.ctx, &nulla.b);
    EXPECT_TRUE(nulla.canvas.Chiamate.empty());
    EXPECT_TRUE(nulla.ctx.Messaggi.righe().isEmpty());
}

}  // namespace
