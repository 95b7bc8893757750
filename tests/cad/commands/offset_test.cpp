// Offset: the distance typed or by two points, the side by a point or a sign, the copies of
// every kind it takes, the refusals, the groups of undo and a user system scaled.
#include "banco_offset.h"

namespace {

using namespace prova::offset;

struct PuntoAtteso {
    double e, n;
};

// The size is asserted first, so a copy with missing vertices does not reach the indexed loop. The
// assert returns from this helper alone: the calling test goes on to its next check.
void verticiCopiaAttesi(const BancoOffset &t, const InfoEntita *testa, const std::vector<PuntoAtteso> &attesi)
{
    const auto v = t.vertici(testa);
    ASSERT_EQ(v.size(), attesi.size());
    for (std::size_t k = 0; k < v.size(); ++k) {
        EXPECT_NEAR(v[k]->Est1, attesi[k].e, 1e-9) << "vertex " << k;
        EXPECT_NEAR(v[k]->Nord1, attesi[k].n, 1e-9) << "vertex " << k;
        // Val1 of a vertex is the bulge of the side that starts there. Zero is expected even for
        // the half-circle source, whose copy follows the chord.
        EXPECT_EQ(v[k]->Val1, 0) << "vertex " << k;
    }
}

TEST(Offset, ALineGoesToTheSideOfThePointOrOfTheSignAtTheDistanceTyped)
{
    // The distance as typed, the side as typed (a point or a sign), the north of the copy.
    const struct {
        // Text with a comma is taken as a point, text without one as a sign. The line runs east,
        // so 1 and 0 give the north side and -1 the south. A typed -2 gives the same copy as 2,
        // because the side comes from the second entry, and 0 gives a copy lying on its source.
        const char *distanza, *lato;
        double nord;
    } casi[] = {
        {"2", "5,3", 2},  {"-2", "5,3", 2}, {"2", "5,-3", -2}, {"2", "-1", -2},
        {"2", "0", 2},    {"2", "1", 2},    {"0", "5,3", 0},   {"1.5", "5,-0.1", -1.5},
    };
    for (const auto &c : casi) {
        BancoOffset t;
        t.linea(0, 0, 10, 0, false);
        t.iniziaOffset(QString::fromUtf8(c.distanza));
        t.digitaOffset(QStringLiteral("5,0"));
        EXPECT_EQ(t.ultima(), QStringLiteral("Selezionare il lato"));
        t.digitaOffset(QString::fromUtf8(c.lato));
        const auto linee = t.teste(e::Linea);
        ASSERT_EQ(linee.size(), 2u) << c.distanza << " " << c.lato;
        const InfoEntita &copia = *linee[1];
        EXPECT_NEAR(copia.Est1, 0, 1e-12);
        EXPECT_NEAR(copia.Est2, 10, 1e-12);
        EXPECT_NEAR(copia.Nord1, c.nord, 1e-12) << c.distanza << " " << c.lato;
        EXPECT_NEAR(copia.Nord2, c.nord, 1e-12) << c.distanza << " " << c.lato;
        // The source is left as it was, unmarked; the command waits for the next entity.
        EXPECT_EQ(linee[0]->Nord1, 0);
        EXPECT_EQ(linee[0]->Selezionato, 0);
        EXPECT_EQ(copia.Selezionato, 0);
        EXPECT_EQ(t.ultima(), QStringLiteral("Selezionare l'entità"));
        EXPECT_EQ(t.ctx.Comando.Codice, co::Entita);
    }
}

TEST(Offset, ArcsAndCirclesChangeTheirRadiusAndRefuseARadiusOfNothing)
{
    // Circle of radius 5 about the origin: the distance, the side, the radius of the copy (0: refused).
    const struct {
        // Here 1 enlarges and -1 shrinks, and a side point lying on the curve itself, 5,0,
        // enlarges. Inwards, 5 - 5 = 0 and 5 - 6 = -1 are both refused: the negative result is not
        // turned into a radius of 1. A distance of 0 is accepted and gives radius 5 again.
        const char *distanza, *lato;
        double raggio;
    } casi[] = {
        {"2", "6,0", 7}, {"2", "5,0", 7}, {"2", "1,0", 3}, {"2", "-1", 3}, {"2", "1", 7},
        {"5", "1,0", 0}, {"6", "-1", 0},  {"0", "1,0", 5},
    };
    for (const bool arco : {false, true}) {
        for (const auto &c : casi) {
            BancoOffset t;
            // The arc is the upper half of the same circle, so the one pick at 0,5 lies on either
            // curve.
            arco ? t.arco(0, 0, 5, 0, kPiT, false) : t.cerchio(0, 0, 5, false);
            t.iniziaOffset(QString::fromUtf8(c.distanza));
            t.digitaOffset(QStringLiteral("0,5"));
            t.digitaOffset(QString::fromUtf8(c.lato));
            const auto curve = t.teste(arco ? e::Arco : e::Cerchio);
            if (c.raggio == 0) {
                EXPECT_EQ(curve.size(), 1u) << c.distanza << " " << c.lato;
                // The refusal is read one message back, because the command writes another after
                // it.
                EXPECT_EQ(t.penultima(), QStringLiteral("Impossibile effettuare l'offset"));
                EXPECT_EQ(curve[0]->Selezionato, 0);
                continue;
            }
            ASSERT_EQ(curve.size(), 2u) << c.distanza << " " << c.lato;
            const InfoEntita &copia = *curve[1];
            EXPECT_NEAR(copia.Val1, c.raggio, 1e-12) << c.distanza << " " << c.lato;
            EXPECT_EQ(copia.Est1, 0);
            EXPECT_EQ(copia.Nord1, 0);
            if (arco) {
                EXPECT_EQ(copia.Ang1, 0);
                EXPECT_EQ(copia.Ang2, kPiT);
            } else {
                // The circle's own point lies on it.
                EXPECT_NEAR(std::hypot(copia.Est2, copia.Nord2), c.raggio, 1e-12);
            }
        }
    }
}

TEST(Offset, AnEllipseHasBothSemiAxesChangedByTheDistance)
{
    // Ellipse a = 10 along east, ratio 0.5: the distance, the side, the new semi-axes (0: refused).
    const struct {
        // 0,6 counts as outside although it is nearer the centre than the major semi-axis of 10,
        // since the minor one is 5. The sign 0 shrinks an ellipse, whereas for a line it goes with
        // 1. Inwards by 5 the minor semi-axis would be 5 - 5 = 0, which is refused; a distance of
        // 0 is refused too, unlike for lines and circles.
        const char *distanza, *lato;
        double maggiore, minore;
    } casi[] = {
        {"2", "20,0", 12, 7}, {"2", "0,6", 12, 7}, {"2", "1,0", 8, 3}, {"2", "1", 12, 7},
        {"2", "0", 8, 3},     {"5", "1,0", 0, 0},  {"0", "20,0", 0, 0}, {"3", "0,4", 7, 2},
    };
    for (const auto &c : casi) {
        BancoOffset t;
        t.ellisse(0, 0, 10, 0, 0.5, 0, 2 * kPiT, false);
        t.iniziaOffset(QString::fromUtf8(c.distanza));
        t.digitaOffset(QStringLiteral("10,0"));
        t.digitaOffset(QString::fromUtf8(c.lato));
        const auto ellissi = t.teste(e::Ellisse);
        if (c.maggiore == 0) {
            EXPECT_EQ(ellissi.size(), 1u) << c.distanza << " " << c.lato;
            EXPECT_EQ(t.penultima(), QStringLiteral("Impossibile effettuare l'offset"));
            continue;
        }
        ASSERT_EQ(ellissi.size(), 2u) << c.distanza << " " << c.lato;
        const InfoEntita &copia = *ellissi[1];
        // With the centre at the origin the length of (Est2, Nord2) is the major semi-axis, and
        // Val1 is the minor over the major. The ratio cannot stay at 0.5: semi-axes of 12 and 7
        // need 7/12, while 0.5 would give a minor of 6.
        const double a = std::hypot(copia.Est2, copia.Nord2);
        EXPECT_NEAR(a, c.maggiore, 1e-12) << c.distanza << " " << c.lato;
        EXPECT_NEAR(a * copia.Val1, c.minore, 1e-12) << c.distanza << " " << c.lato;
        EXPECT_NEAR(copia.Nord2, 0, 1e-12);
        // The ends of both axes lie at the distance from the source's.
        EXPECT_NEAR(std::fabs(a - 10), std::fabs(a * copia.Val1 - 5), 1e-12);
    }
}

TEST(Offset, APolylineCopyIsMitredCutWhereItCrossesItselfAndTakesSidesAsChords)
{
    const struct {
        const char *nome;
        // East, north and the bulge of the side starting at the vertex; a bulge of 1 is a half
        // circle.
        std::vector<std::array<double, 3>> vertici;
        bool chiusa;
        const char *distanza, *lato;
        // At an inner corner the two shifted sides are carried to their meeting point: to the
        // right of the open corner by 1 they run at north -1 and east 11, giving (11,-1). The free
        // ends move straight across, to (0,-1) and (11,10).
        std::vector<PuntoAtteso> attesi;
        bool copiaChiusa;
    } casi[] = {
        {"open corner", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false, "1", "5,-1", {{0, -1}, {11, -1}, {11, 10}}, false},
        {"open corner left", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false, "1", "1", {{0, 1}, {9, 1}, {9, 10}}, false},
        {"square repeating its first vertex, outside",
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, false, "1", "5,-1",
         {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}}, false},
        {"square repeating its first vertex, inside",
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, false, "1", "5,1",
         {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}}, false},
        {"square flagged closed", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true, "1", "-1",
         {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}}, true},
        // A tab 2 wide on a base: inwards by 1.5 its two walls cross, and the loop goes.
        {"tab inwards",
         {{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {6, 4, 0}, {6, 10, 0}, {4, 10, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}},
         false, "1.5", "5,0.5", {{1.5, 1.5}, {8.5, 1.5}, {8.5, 2.5}, {5.5, 2.5}, {1.5, 2.5}, {1.5, 1.5}}, false},
        {"half-circle side", {{0, 0, 1}, {10, 0, 0}}, false, "1", "1", {{0, 1}, {10, 1}}, false},
    };
    // The tab traced: its walls at east 6 and 4 move inwards by 1.5 to 4.5 and 5.5, so they change
    // places. The shoulders at north 4 drop to 2.5 and overlap between 4.5 and 5.5. The loop
    // between them is cut, and (5.5,2.5) stays as a vertex although it lies on the straight run
    // from 8.5 to 1.5.
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        BancoOffset t;
        const int h = t.polilinea(c.vertici, false);
        // Closure is a flag on the head record, apart from the geometry. A square that repeats its
        // first vertex keeps 0 and its copy has five vertices; the flagged one has four, and its
        // copy must be flagged too or it would lose the last side.
        t.ctx.ListaEntita[h]->Val1 = c.chiusa ? 1 : 0;
        t.iniziaOffset(QString::fromUtf8(c.distanza));
        // Picked at its first vertex, which lies on a curved side too.
        t.digitaOffset(QString::number(c.vertici[0][0]) + QStringLiteral(",") + QString::number(c.vertici[0][1]));
        ASSERT_EQ(t.ctx.Comando.Codice, co::Lato);
        t.digitaOffset(QString::fromUtf8(c.lato));
        const auto polilinee = t.teste(e::Polilinea);
        ASSERT_EQ(polilinee.size(), 2u);
        verticiCopiaAttesi(t, polilinee[1], c.attesi);
        EXPECT_EQ(polilinee[1]->Val1, c.copiaChiusa ? 1 : 0);
        // The source and its vertices keep no mark.
        EXPECT_EQ(polilinee[0]->Selezionato, 0);
        for (const InfoEntita *v : t.vertici(polilinee[0]))
            EXPECT_EQ(v->Selezionato, 0);
    }
}

TEST(Offset, EachCopyIsItsOwnUndoGroupAndTheCommandGoesOnUntilCancelled)
{
    BancoOffset t;
    t.linea(0, 0, 10, 0, false);
    t.iniziaOffset(QStringLiteral("1"));
    for (const char *lato : {"1", "-1"}) {
        t.digitaOffset(QStringLiteral("5,0"));
        t.digitaOffset(QString::fromUtf8(lato));
    }
    ASSERT_EQ(t.teste(e::Linea).size(), 3u);
    EXPECT_EQ(t.ultima(), QStringLiteral("Selezionare l'entità"));
    // Only a cancel ends it, at the side step as at the others.
    t.digitaOffset(QStringLiteral("5,0"));
    // Code 27 is Esc. The third pick has made no copy yet, so the undo below starts from the
    // second copy.
    EXPECT_EQ(t.os.PassoTastiera(27, QString(), &t.b), 1);
    EXPECT_EQ(t.ultima(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    // Undo goes backwards: the copy at north -1 goes first and leaves the one at 1, then that one
    // goes too.
    EXPECT_TRUE(t.annulla());
    ASSERT_EQ(t.teste(e::Linea).size(), 2u);
    EXPECT_EQ(t.teste(e::Linea)[1]->Nord1, 1);
    EXPECT_TRUE(t.annulla());
    EXPECT_EQ(t.teste(e::Linea).size(), 1u);
}

TEST(Offset, TheDistanceByTwoPointsAndTheRefusalsOfBadInputAndOfOtherKinds)
{
    BancoOffset t;
    t.linea(0, 0, 10, 0, false);
    const int punto = t.conta(cad::CreaEntitaPunto(t.ctx, 0, -1, 0, 20, 20, 0, 0, QLatin1Char(' '), 0, 2, 0), false);
    t.os.Avvia(co::Distanza, &t.b);
    EXPECT_EQ(t.ultima(), QStringLiteral("OFFSET: Inserire la distanza"));
    t.digitaOffset(QStringLiteral("abc"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Distanza non valida - Reinserirla"));
    // Two points 5 apart, clicked: the distance is written with the coordinate decimals.
    t.clicOffset(0, 0);
    EXPECT_EQ(t.ultima(), QStringLiteral("(0.0000,0.0000,0.0000) - Inserire il secondo punto"));
    t.clicOffset(3, 4);
    EXPECT_EQ(t.ultima(), QStringLiteral("5.0000 - Selezionare l'entità"));
    EXPECT_EQ(t.os.DistanzaUtente(), 5);
    // Nothing there, then a kind that has no copy: its mark goes.
    t.clicOffset(50, 50);
    EXPECT_EQ(t.penultima(), QStringLiteral("Entità non trovata o non valida"));
    t.clicOffset(20, 20);
    EXPECT_EQ(t.penultima(), QStringLiteral("Impossibile effettuare l'offset dell'entità selezionata"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Selezionare l'entità"));
    EXPECT_EQ(t.ctx.ListaEntita[punto]->Selezionato, 0);
    EXPECT_EQ(t.ctx.Comando.Codice, co::Entita);
    // Bad sides leave the step as it was.
    t.clicOffset(5, 0);
    t.digitaOffset(QStringLiteral("x"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Lato non valido - Reinserirlo"));
    // The comma makes this a point, so it gets the message for points; the x above has none and is
    // refused as a side.
    t.digitaOffset(QStringLiteral("a,b"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Punto non valido - Reinserirlo"));
    EXPECT_EQ(t.ctx.Comando.Codice, co::Lato);
    // The step survived both bad entries, with the pick and the distance of 5 still in force: a
    // point north of the line puts the copy at north 5.
    t.clicOffset(5, 9);
    ASSERT_EQ(t.teste(e::Linea).size(), 2u);
    EXPECT_NEAR(t.teste(e::Linea)[1]->Nord1, 5, 1e-12);
}

TEST(Offset, ACancelledSideLeavesNoMarkThatTheNextCopyWouldTake)
{
    BancoOffset t;
    t.linea(0, 0, 10, 0, false);
    t.linea(0, 20, 10, 20, false);
    t.iniziaOffset(QStringLiteral("1"));
    t.digitaOffset(QStringLiteral("5,0"));
    t.os.PassoTastiera(27, QString(), &t.b);
    // The first line keeps its pick mark after the cancel; the next run picks the second one.
    t.iniziaOffset(QStringLiteral("1"));
    t.digitaOffset(QStringLiteral("5,20"));
    t.digitaOffset(QStringLiteral("1"));
    const auto linee = t.teste(e::Linea);
    // Two sources and one copy. Had the first line's old mark been taken along, a copy of it would
    // show up at north 1; the one expected comes from the second line, at 20 + 1 = 21.
    ASSERT_EQ(linee.size(), 3u);
    EXPECT_EQ(linee[2]->Nord1, 21);
}

TEST(Offset, UnderAUserSystemScaledByTwoTheDistanceIsInUserUnits)
{
    BancoOffset t;
    cad::ParametriUcs &u = t.ctx.Impostazioni.Ucs;
    u.Attivo = true;
    u.xScala = u.yScala = u.zScala = 2;
    // The line is created in world units and the checks on Nord1 read world units; the typed
    // entries and the distances in the messages are in user units.
    t.linea(0, 0, 10, 0, false);
    t.iniziaOffset(QStringLiteral("1"));
    EXPECT_EQ(t.ultima(), QStringLiteral("1.0000 - Selezionare l'entità"));
    // The pick point is typed in user units too: (2.5, 0) is world (5, 0).
    t.digitaOffset(QStringLiteral("2.5,0"));
    t.digitaOffset(QStringLiteral("1"));
    const auto linee = t.teste(e::Linea);
    ASSERT_EQ(linee.size(), 2u);
    EXPECT_NEAR(linee[1]->Nord1, 2, 1e-12);
    // Two points 1.5 user units apart are 3 world units apart.
    t.os.Avvia(co::Distanza, &t.b);
    t.digitaOffset(QStringLiteral("0,0"));
    t.digitaOffset(QStringLiteral("0,1.5"));
    EXPECT_EQ(t.ultima(), QStringLiteral("1.5000 - Selezionare l'entità"));
    // The copy at world north 2 is user north 1.
    t.digitaOffset(QStringLiteral("2.5,1"));
    t.digitaOffset(QStringLiteral("1"));
    // The source this time is the first copy: world north 2 plus 1.5 times the scale 2 gives 5.
    EXPECT_NEAR(t.teste(e::Linea)[2]->Nord1, 5, 1e-12);
}

}  // namespace

namespace {

TEST(Offset, TheCopyTakesTheLayerColourAndLineTypeOfItsSource)
{
    using namespace prova::offset;
    for (const char16_t tipo : {e::Linea, e::Arco, e::Cerchio, e::Ellisse, e::Polilinea}) {
        BancoOffset t;
        int i = -1;
        switch (tipo) {
        case e::Linea: i = t.linea(0, 0, 10, 0, false); break;
        case e::Arco: i = t.arco(0, 0, 5, 0, 2 * kPiT, false); break;
        case e::Cerchio: i = t.cerchio(0, 0, 5, false); break;
        case e::Ellisse: i = t.ellisse(0, 0, 10, 0, 0.5, 0, 2 * kPiT, false); break;
        default: i = t.polilinea({{0, 0, 0}, {10, 0, 0}}, false); break;
        }
        // A polyline takes several records, the head and then its vertices, so the three values
        // are written over the entire run up to the last record.
        const int ultimo = cad::UltimoRecordEntita(t.ctx.ListaEntita, i);
        for (int k = i; k <= ultimo; ++k) {
            t.ctx.ListaEntita[k]->Layer = 1;
            t.ctx.ListaEntita[k]->Colore = 5;
            t.ctx.ListaEntita[k]->TipoLinea = 2;
        }
        t.iniziaOffset(QStringLiteral("1"));
        // 5,0 lies on the line, the arc, the circle and the polyline; the ellipse reaches 10 along
        // east and needs its own pick.
        t.digitaOffset(tipo == e::Ellisse ? QStringLiteral("10,0") : QStringLiteral("5,0"));
        t.digitaOffset(QStringLiteral("1"));
        const auto teste = t.teste(tipo);
        ASSERT_EQ(teste.size(), 2u) << char(tipo);
        EXPECT_EQ(teste[1]->Layer, 1) << char(tipo);
        EXPECT_EQ(teste[1]->Colore, 5) << char(tipo);
        EXPECT_EQ(teste[1]->TipoLinea, 2) << char(tipo);
        EXPECT_EQ(teste[1]->Top, QLatin1Char(' '));
        EXPECT_EQ(teste[1]->Gruppo, 0);
    }
}

}  // namespace
