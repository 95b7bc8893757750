// Stretch: the windows that find the inside points, the displacement of those points by kind,
// two windows adding up, the cancels, the kinds left alone and the undo.
#include "banco_offset.h"

namespace {

using namespace prova::offset;

// Opposite corners in the order they are drawn. The order matters: with e2 less than e1 the window
// also takes what it crosses, so the corners must not be sorted.
struct FinestraStira {
    double e1, n1, e2, n2;
};

// QString::number keeps six significant digits by default, enough for the short coordinates used
// here; 1234567 would come out as 1.23457e+06.
QString testoPunto(double e, double n) { return QString::number(e) + QLatin1Char(',') + QString::number(n); }

// The windows typed corner by corner, the end of the windows, then the base point and the second.
void eseguiStira(BancoOffset &t, const std::vector<FinestraStira> &finestre, double de, double dn)
{
    t.os.Avvia(co::Finestre, &t.b);
    for (const FinestraStira &f : finestre) {
        t.digitaOffset(testoPunto(f.e1, f.n1));
        t.digitaOffset(testoPunto(f.e2, f.n2));
    }
    // Button 1, the right one, ends the windows. With nothing selected it cancels the command
    // instead, and the two points after it would have no step to go to.
    t.os.PassoMouse(0, 0, 1, &t.b);
    // With the base at the origin the second point is the displacement itself.
    t.digitaOffset(testoPunto(0, 0));
    t.digitaOffset(testoPunto(de, dn));
}

int recordGrezzo(BancoOffset &t, char16_t tipo, double e1, double n1, double e2, double n2)
{
    auto r = std::make_unique<InfoEntita>();
    r->Entita = QChar(tipo);
    r->Est1 = e1, r->Nord1 = n1, r->Est2 = e2, r->Nord2 = n2;
    r->Testo = QStringLiteral("NESSUNO");
    t.ctx.ListaEntita.push_back(std::move(r));
    return int(t.ctx.ListaEntita.size()) - 1;
}

TEST(Stira, TheInsidePointsMoveByKind)
{
    // A window drawn right to left crosses; left to right it takes what lies inside.
    const FinestraStira intornoDieci{12, 2, 8, -2}, tutto{-1, -1, 11, 11};
    {
        SCOPED_TRACE("a line with one end inside");
        BancoOffset t;
        const int l = t.linea(0, 0, 10, 0, false);
        // The window spans east 8 to 12 and north -2 to 2: it crosses the line but holds the end
        // at (10,0) alone, so that end rises to north 5 and the other stays.
        eseguiStira(t, {intornoDieci}, 0, 5);
        EXPECT_EQ(t.r(l).Est1, 0);
        EXPECT_EQ(t.r(l).Nord1, 0);
        EXPECT_EQ(t.r(l).Est2, 10);
        EXPECT_EQ(t.r(l).Nord2, 5);
    }
    {
        SCOPED_TRACE("a line wholly inside");
        BancoOffset t;
        const int l = t.linea(0, 0, 10, 0, false);
        eseguiStira(t, {{-1, -1, 11, 1}}, 0, 5);
        EXPECT_EQ(t.r(l).Nord1, 5);
        EXPECT_EQ(t.r(l).Nord2, 5);
    }
    {
        SCOPED_TRACE("curves and points touched move whole");
        BancoOffset t;
        // Both centres, at east 15 and -5, lie outside the window, which spans east -1 to 11. The
        // circle enters it at (10,0) and the arc starts in it at (0,0); touching is enough, and
        // the whole curve moves, centre included.
        const int c = t.cerchio(15, 0, 5, false);
        const int a = t.arco(-5, 0, 5, 0, kPiT, false);
        const int p = t.conta(cad::CreaEntitaPunto(t.ctx, 0, -1, 0, 10, 1, 0, 0, QLatin1Char(' '), 0, 2, 0), false);
        eseguiStira(t, {{11, 2, -1, -2}}, 3, 4);
        EXPECT_EQ(t.r(c).Est1, 18);
        EXPECT_EQ(t.r(c).Nord1, 4);
        EXPECT_EQ(t.r(c).Est2, 23);
        EXPECT_EQ(t.r(c).Nord2, 4);
        EXPECT_EQ(t.r(c).Val1, 5);
        EXPECT_EQ(t.r(a).Est1, -2);
        EXPECT_EQ(t.r(a).Nord1, 4);
        EXPECT_EQ(t.r(p).Est1, 13);
        EXPECT_EQ(t.r(p).Nord1, 5);
    }
    {
        SCOPED_TRACE("a polyline vertex");
        BancoOffset t;
        const int h = t.polilinea({{0, 0, 0}, {10, 0, 0.5}, {10, 10, 0}}, false);
        eseguiStira(t, {intornoDieci}, 0, 5);
        const auto v = t.vertici(&t.r(h));
        ASSERT_EQ(v.size(), 3u);
        EXPECT_EQ(v[0]->Nord1, 0);
        EXPECT_EQ(v[1]->Est1, 10);
        EXPECT_EQ(v[1]->Nord1, 5);
        // The bulge stays while the chord of this side shrinks from 10 to 5, so the arc keeps its
        // angle and gets half the radius.
        EXPECT_EQ(v[1]->Val1, 0.5);
        EXPECT_EQ(v[2]->Nord1, 10);
    }
    for (const bool conAltro : {false, true}) {
        SCOPED_TRACE(conAltro ? "an area's first and last vertices" : "an area's first vertex");
        BancoOffset t;
        const int h = t.bordo(e::Area, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
        // Both windows run right to left. The tall one takes (0,0) and (0,10), the small one (0,0)
        // alone; the shift sends them to (-2,-3) and (-2,7).
        eseguiStira(t, {conAltro ? FinestraStira{1, -1, -1, 11} : FinestraStira{1, 1, -1, -1}}, -2, -3);
        const auto s = t.vertici(&t.r(h));
        ASSERT_EQ(s.size(), 4u);
        const double nordUltimo = conAltro ? 7 : 10, estUltimo = conAltro ? -2 : 0;
        // Each side ends where the next begins, the last one on the moved first vertex.
        EXPECT_EQ(s[0]->Est1, -2);
        EXPECT_EQ(s[0]->Nord1, -3);
        EXPECT_EQ(s[3]->Est1, estUltimo);
        EXPECT_EQ(s[3]->Nord1, nordUltimo);
        // A corner is stored twice, as the end of one side and the start of the next, and both
        // have to move or the border opens. The remainder by 4 takes the last side back to the
        // first.
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(s[k]->Est2, s[(k + 1) % 4]->Est1) << "side " << k;
            EXPECT_EQ(s[k]->Nord2, s[(k + 1) % 4]->Nord1) << "side " << k;
        }
    }
    {
        SCOPED_TRACE("a hatch's side ends");
        BancoOffset t;
        const int h = t.bordo(e::Tratteggio, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
        eseguiStira(t, {intornoDieci}, 0, 5);
        const auto s = t.vertici(&t.r(h));
        ASSERT_EQ(s.size(), 4u);
        EXPECT_EQ(s[0]->Nord1, 0);
        EXPECT_EQ(s[0]->Nord2, 5);
        EXPECT_EQ(s[1]->Nord1, 5);
        EXPECT_EQ(s[1]->Nord2, 10);
        EXPECT_EQ(s[3]->Nord1, 10);
    }
    {
        SCOPED_TRACE("blocks and walls stay");
        BancoOffset t;
        const int k = recordGrezzo(t, e::Blocco, 5, 5, 1, 1);
        const int m = recordGrezzo(t, e::Muro, 2, 2, 8, 2);
        // The window holds the points of both records, so it is not their position that keeps them
        // still.
        eseguiStira(t, {tutto}, 0, 5);
        EXPECT_EQ(t.r(k).Nord1, 5);
        EXPECT_EQ(t.r(m).Nord1, 2);
        EXPECT_EQ(t.r(m).Nord2, 2);
    }
}

TEST(Stira, TwoWindowsAddUpAndALineKeepsTheEndFoundByTheFirst)
{
    BancoOffset t;
    const int a = t.linea(0, 0, 10, 0, false);
    const int b = t.linea(0, 20, 10, 20, false);
    t.os.Avvia(co::Finestre, &t.b);
    EXPECT_EQ(t.ultima(), QStringLiteral("STIRA: Selezionare le entità"));
    t.digitaOffset(testoPunto(1, 1));
    EXPECT_EQ(t.ultima(), QStringLiteral("Inserire il secondo punto"));
    t.digitaOffset(testoPunto(-1, -1));
    EXPECT_EQ(t.ultima(), QStringLiteral("Trovati: 1"));
    t.digitaOffset(testoPunto(11, 21));
    t.digitaOffset(testoPunto(9, -1));
    // This window crosses both lines, but the count covers newly selected entities: the first line
    // is already in, so 1 is reported and the total becomes 2.
    EXPECT_EQ(t.ultima(), QStringLiteral("Trovati: 1"));
    EXPECT_EQ(t.ctx.ContatoreSelezione, 2);
    // With a selection made, Esc at the windows step goes on to the base point; at the base point
    // it cancels.
    EXPECT_EQ(t.os.PassoTastiera(27, QString(), &t.b), 1);
    EXPECT_EQ(t.ultima(), QStringLiteral("STIRA: Inserire il punto base"));
    EXPECT_EQ(t.ctx.Comando.Codice, co::Punti);
    t.clicOffset(0, 0);
    EXPECT_EQ(t.ultima(), QStringLiteral("(0.0000,0.0000,0.0000) - Inserire il secondo punto"));
    t.clicOffset(0, 5);
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    // The inside ends of the two windows are joined: the start from the first and the end from the
    // second, so this line moves whole. The other line has its end alone inside, which goes from
    // 20 to 25.
    EXPECT_EQ(t.r(a).Nord1, 5);
    EXPECT_EQ(t.r(a).Nord2, 5);
    EXPECT_EQ(t.r(b).Nord1, 20);
    EXPECT_EQ(t.r(b).Nord2, 25);
    // Everything is deselected, and one undo takes the whole stretch back.
    EXPECT_EQ(t.r(a).Selezionato, 0);
    EXPECT_TRUE(t.annulla());
    const auto linee = t.teste(e::Linea);
    ASSERT_EQ(linee.size(), 2u);
    for (const InfoEntita *l : linee) {
        EXPECT_EQ(l->Nord1, l->Nord2);
        EXPECT_TRUE(l->Nord1 == 0 || l->Nord1 == 20);
    }
}

TEST(Stira, CancelsAndBadPoints)
{
    BancoOffset t;
    const int l = t.linea(0, 0, 10, 0, false);
    // Nothing selected: the right button ends the command.
    t.os.Avvia(co::Finestre, &t.b);
    t.digitaOffset(QStringLiteral("x"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Punto non valido - Reinserirlo"));
    t.digitaOffset(testoPunto(20, 20));
    t.digitaOffset(testoPunto(30, 30));
    EXPECT_EQ(t.ultima(), QStringLiteral("Trovati: 0"));
    t.clicOffset(0, 0, 1);
    EXPECT_EQ(t.ultima(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    // Esc at the base point: nothing moves and the entities stay selected.
    t.os.Avvia(co::Finestre, &t.b);
    t.digitaOffset(testoPunto(12, 2));
    t.digitaOffset(testoPunto(8, -2));
    t.clicOffset(0, 0, 1);
    EXPECT_EQ(t.os.PassoTastiera(27, QString(), &t.b), 1);
    EXPECT_EQ(t.ultima(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    EXPECT_EQ(t.r(l).Selezionato, 1);
    EXPECT_EQ(t.r(l).Nord2, 0);
    // A stretch started again deselects first: an earlier window's inside marks do not count.
    eseguiStira(t, {{1, 1, -1, -1}}, 0, 5);
    EXPECT_EQ(t.r(l).Nord1, 5);
    // The cancelled run had marked the end at (10,0); had that mark survived, Nord2 would be 5 as
    // well.
    EXPECT_EQ(t.r(l).Nord2, 0);
}

}  // namespace
