// Attribute lines of building elements: parse, write, identifiers, lookup, sectors.

#include "cad/building/elementi.h"

#include "cad/base/liste_disegno.h"
#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace cad;

// A polyline on the layer with one vertex per point; each vertex from the second on may carry lines.
int polilinea(ContestoDisegno &ctx, int layer, int vertici)
{
    // The head is followed by its vertices in order: testa + 1 is the first vertex and testa + 2
    // the second, which is the first that may carry lines.
    const int testa = CreaTestataPolilinea(ctx, 0, 0, QLatin1Char(' '), 0, 0);
    for (int k = 0; k < vertici; ++k)
        CreaVerticePolilinea(ctx, layer, -1, -1, k, 0, 0, 0, 0, 0, int(ctx.ListaEntita.size()), QLatin1Char(' '), 0, 3, 0);
    return testa;
}

// A drawing with the single layer "0", on which the tests build polylines.
struct Disegno : ::testing::Test {
    ContestoDisegno ctx;
    void SetUp() override
    {
        ctx.ListaLayer.push_back({QStringLiteral("0"), kColoreBianco, 0, 0});
        // The counter is global and would keep the value left by an earlier test.
        ProssimoIDElemento = 1;
    }
    // Sets the raw lines without going through the writers, so malformed text can be tried too.
    void righe(int indice, const QStringList &r) { ctx.ListaEntita[std::size_t(indice)]->Attributi = r; }
};

TEST_F(Disegno, LetturaDiRigheScritteAMano)
{
    const int testa = polilinea(ctx, 0, 2);
    struct Caso {
        QStringList righe;
        int tipo;
        std::int32_t id;
        double altezza;
    };
    // The reader returns the kind, or -1 when there are fewer than two lines or no usable ID.
    // Numbers that do not parse, are not finite or do not fit become the field's default: "2,70",
    // "nan" and "1e999" all leave a height of 0. An ID too large for 32 bits does not stop a later
    // ID line from being taken.
    const Caso casi[] = {
        {{QStringLiteral("TIPO=0")}, -1, -1, 0},                                             // one line
        {{QStringLiteral("TIPO=0"), QStringLiteral("ID=0")}, -1, 0, 0},                     // ID 0
        {{QStringLiteral("TIPO=0"), QStringLiteral("ALTEZZA=2.7")}, -1, -1, 2.7},           // no ID
        {{QStringLiteral("tipo=2"), QStringLiteral(" id = 7 ")}, 2, 7, 0},                  // case and blanks
        {{QStringLiteral("TIPO=0"), QStringLiteral("ID=3"), QStringLiteral("ALTEZZA=2,70")}, 0, 3, 0},  // comma
        {{QStringLiteral("TIPO=0"), QStringLiteral("ID=3"), QStringLiteral("ALTEZZA=nan")}, 0, 3, 0},
        {{QStringLiteral("TIPO=0"), QStringLiteral("ID=3"), QStringLiteral("ALTEZZA=1e999")}, 0, 3, 0},
        {{QStringLiteral("TIPO=1"), QStringLiteral("ID=99999999999"), QStringLiteral("ID=4")}, 1, 4, 0},  // last wins
        {{QStringLiteral("TIPO=5"), QStringLiteral("ID=2"), QStringLiteral("senza uguale"), QStringLiteral("=")}, 5, 2, 0},
    };
    for (const Caso &c : casi) {
        righe(testa + 2, c.righe);
        Mur_Entita m;
        // -99 is a value the reader does not produce in these cases, so it tells a record left
        // alone from one reset to -1.
        m.ID = -99;
        EXPECT_EQ(LeggiAttributiElemento(ctx.ListaEntita, testa + 2, m), c.tipo) << c.righe.join('|').toStdString();
        // From two lines on the record is filled even when the result is -1: "ALTEZZA=2.7" without
        // an ID still gives 2.7. Callers must therefore look at the returned kind and not at the
        // fields.
        if (c.righe.size() >= 2) {
            EXPECT_EQ(m.ID, c.id);
            EXPECT_DOUBLE_EQ(m.Altezza, c.altezza);
        } else {
            EXPECT_EQ(m.ID, -99);  // untouched
        }
    }
    // Records that are no polyline, or without lines, or outside the list.
    Mur_Entita m;
    m.ID = -99;
    // The lines are well formed, so it is the kind of entity alone that makes the reader refuse
    // this record.
    CreaEntitaLinea(ctx, 0, -1, -1, 0, 0, 0, 1, 1, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
    ctx.ListaEntita.back()->Attributi = QStringList{QStringLiteral("TIPO=0"), QStringLiteral("ID=5")};
    EXPECT_EQ(LeggiAttributiElemento(ctx.ListaEntita, int(ctx.ListaEntita.size()) - 1, m), -1);
    EXPECT_EQ(LeggiAttributiElemento(ctx.ListaEntita, testa + 1, m), -1);
    // An index past the end of the list is answered with -1 and not read.
    EXPECT_EQ(LeggiAttributiElemento(ctx.ListaEntita, 1000, m), -1);
    EXPECT_EQ(m.ID, -99);
}

TEST_F(Disegno, FinestraScrittaERiletta)
{
    const int testa = polilinea(ctx, 0, 2);
    // 0.9004 has a fourth decimal on purpose, to show the rounding to three places in the lines.
    ScriviAttributiFinestra(ctx.ListaEntita, testa + 2, 12, 3, 4, 5, QStringLiteral("INF.001"), QStringLiteral("STR.010"),
                            QStringLiteral("STR.020"), 1.4, 0.9004, 0.25, 1.2, 1.68, false, QStringLiteral("PT.003"));
    const QStringList &l = *ctx.ListaEntita[std::size_t(testa + 2)]->Attributi;
    // The whole list is compared, so the order of the lines is fixed too. A window that is not
    // internal still gets its boundary line, with -1.
    EXPECT_EQ(l, (QStringList{"TIPO=5", "ID=12", "ORIENT=3", "CODSTR1=INF.001", "CODPAR1=STR.010", "CODCAS1=STR.020",
                              "CODPT1=PT.003", "IDVANO1=4", "IDPARETE=5", "ALTEZZA=1.400", "ALTEZZAPAR=0.900",
                              "ALTEZZACAS=0.250", "LUNGHEZ=1.200", "AREA=1.680", "INTERNA=0", "CONFIN1=-1"}));
    Mur_Entita letto;
    ASSERT_EQ(LeggiAttributiElemento(ctx.ListaEntita, testa + 2, letto), 5);
    Mur_Entita atteso;
    // Fields not set here keep their defaults, so the comparison also shows that reading changes
    // nothing beyond the lines written. The parapet height is 0.9, not 0.9004, because the text
    // holds three decimals.
    atteso.Tipo = 5, atteso.ID = 12, atteso.Orientamento = 3, atteso.ID_Vano = 4, atteso.ID_Parete = 5;
    atteso.CodiceStrutt = "INF.001", atteso.CodiceParapetto = "STR.010", atteso.CodiceCassonetto = "STR.020";
    atteso.CodicePonteTermico = "PT.003", atteso.Altezza = 1.4, atteso.AltezzaParapetto = 0.9, atteso.AltezzaCassonetto = 0.25;
    atteso.Lunghezza = 1.2, atteso.Area = 1.68;
    EXPECT_EQ(letto, atteso);
}

TEST_F(Disegno, ScritturaPerTipo)
{
    const int testa = polilinea(ctx, 0, 3);
    // An external wall written over a wall toward another zone loses the boundary line.
    ScriviAttributiMuroNonRiscaldato(ctx.ListaEntita, testa + 2, 1, 7, 0, QStringLiteral("STR.001"), 2.7, 0, 0);
    EXPECT_TRUE(ctx.ListaEntita[std::size_t(testa + 2)]->Attributi->contains(QStringLiteral("CONFIN1=7")));
    // Writing replaces the whole set of lines. Were they merged, CONFIN1=7 would survive and the
    // external wall would still point to another zone.
    ScriviAttributiMuroEsterno(ctx.ListaEntita, testa + 2, 1, 2, 0, QString(), 2.7, 0, 0);
    // An empty code and zero measures are still written, each with its key.
    EXPECT_EQ(*ctx.ListaEntita[std::size_t(testa + 2)]->Attributi,
              (QStringList{"TIPO=0", "ID=1", "ORIENT=2", "CODSTR1=", "IDVANO1=0", "ALTEZZA=2.700", "LUNGHEZ=0.000", "AREA=0.000"}));
    // A door outside: the third value is the orientation; inside, the boundary.
    ScriviAttributiPorta(ctx.ListaEntita, testa + 3, 2, 260, 1, 2, 3, false, QStringLiteral("POR.1"), 2.1, 0.9, 1.89);
    Mur_Entita m;
    ASSERT_EQ(LeggiAttributiElemento(ctx.ListaEntita, testa + 3, m), 4);
    // 260 is 256 + 4, so 4 remains.
    EXPECT_EQ(m.Orientamento, 4);  // the low 8 bits
    EXPECT_EQ(m.Confine, -1);
    // The same argument, now 15, goes to the boundary because the door is internal.
    ScriviAttributiPorta(ctx.ListaEntita, testa + 3, 2, 15, 1, 2, 3, true, QStringLiteral("POR.1"), 2.1, 0.9, 1.89);
    ASSERT_EQ(LeggiAttributiElemento(ctx.ListaEntita, testa + 3, m), 4);
    EXPECT_EQ(m.Confine, 15);
    EXPECT_TRUE(m.IsInterna);
    // A room's lines go on the head of the polyline, while walls and openings use the vertices.
    ScriviAttributiVano(ctx.ListaEntita, testa, 9, -3, -1, QStringLiteral("Cucina"), "SOL.1", "SOL.2", 2.7, 14, 12, 32.4);
    EXPECT_EQ(ctx.ListaEntita[std::size_t(testa)]->Attributi->join('|'),
              "TIPO=6|ID=9|DESCR=Cucina|CODSTR1=SOL.1|CODSTR2=SOL.2|CONFIN1=-3|CONFIN2=-1|ALTEZZA=2.700|LUNGHEZ=14.000|"
              "AREA=12.000|VOLUME=32.400");
    // A record of kind -1 or ID 0 is not written: its lines stay.
    const QStringList prima = *ctx.ListaEntita[std::size_t(testa + 2)]->Attributi;
    // Has an ID but keeps the default kind; the next record has a kind but ID 0. Each one trips a
    // single condition.
    Mur_Entita vuoto;
    vuoto.ID = 5;
    ScriviAttributiElemento(ctx.ListaEntita, testa + 2, vuoto);
    Mur_Entita senzaId;
    senzaId.Tipo = 0;
    senzaId.ID = 0;
    ScriviAttributiElemento(ctx.ListaEntita, testa + 2, senzaId);
    EXPECT_EQ(*ctx.ListaEntita[std::size_t(testa + 2)]->Attributi, prima);
}

TEST_F(Disegno, ProssimoIdentificativo)
{
    // With no elements in the drawing the counter stays at 1.
    AggiornaProssimoIDElemento(ctx.ListaEntita);
    EXPECT_EQ(ProssimoIDElemento, 1);
    const int a = polilinea(ctx, 0, 3), b = polilinea(ctx, 0, 2);
    ScriviAttributiMuroEsterno(ctx.ListaEntita, a + 2, 41, 0, 0, {}, 0, 0, 0);
    ScriviAttributiMuroEsterno(ctx.ListaEntita, a + 3, 7, 0, 0, {}, 0, 0, 0);
    ScriviAttributiMuroTramezza(ctx.ListaEntita, b + 2, 3, 0, 0, {}, 0, 0, 0);
    // The highest ID counts, wherever it stands: 41, 7 and 3 on two polylines give 42. Filling
    // gaps, or taking the last ID met, would hand out numbers already in use.
    AggiornaProssimoIDElemento(ctx.ListaEntita);
    EXPECT_EQ(ProssimoIDElemento, 42);
}

TEST_F(Disegno, RicercaPerIdentificativoSoloSuVano)
{
    const int murr = AggiungiLayer(QStringLiteral("MURO_ESTERNO"), 0, 0, ctx.ListaLayer, 0);
    const int vano = AggiungiLayer(QStringLiteral("VANO"), 0, 0, ctx.ListaLayer, 0);
    // This wall has a valid ID but lies on its own layer, outside the search.
    const int muro = polilinea(ctx, murr, 2);
    ScriviAttributiMuroEsterno(ctx.ListaEntita, muro + 2, 5, 0, 0, {}, 0, 0, 0);
    const int stanza = polilinea(ctx, vano, 3);
    ScriviAttributiVano(ctx.ListaEntita, stanza, 6, -1, -1, {}, {}, {}, 0, 0, 0, 0);
    // A wall on a side of the room polyline, with the ID on the vertex and not on the head.
    ScriviAttributiMuroEsterno(ctx.ListaEntita, stanza + 3, 8, 0, 0, {}, 0, 0, 0);
    EXPECT_EQ(CercaElementoPerID(ctx, 5), -1);  // on an element layer
    EXPECT_EQ(CercaElementoPerID(ctx, 6), stanza);
    // The result is the index of the record that carries the ID, here a vertex, so callers cannot
    // assume it is a head.
    EXPECT_EQ(CercaElementoPerID(ctx, 8), stanza + 3);
    EXPECT_EQ(CercaElementoPerID(ctx, 9), -1);
}

TEST(Settori, DaAngolo)
{
    using std::numbers::pi;
    // Angles run counterclockwise from the x axis and sectors clockwise from north, eight of 45
    // degrees, each centred on its direction. An angle on a border goes to the sector on its
    // counterclockwise side: pi/8 lies between 2 and 1 and gives 1, and 5 * pi/8 lies between 0
    // and 7 and gives 7. Negative angles and those past a full turn are brought back into range
    // first.
    const std::pair<double, int> casi[] = {{0, 2},       {pi / 2, 0},     {pi, 6},          {3 * pi / 2, 4}, {pi / 8, 1},
                                           {-pi / 4, 3}, {2 * pi + 1e-6, 2}, {15 * pi / 8, 2}, {7 * pi / 4, 3}, {3 * pi / 4, 7},
                                           {5 * pi / 4, 5}, {5 * pi / 8, 7}};
    for (const auto &[angolo, settore] : casi)
        EXPECT_EQ(SettoreOrientamento(angolo), settore) << angolo;
    EXPECT_EQ(NomeSettore(3), QStringLiteral("Sud Est"));
    // Numbers outside 0 to 7 fall back to north instead of reading past the names.
    EXPECT_EQ(NomeSettore(-1), QStringLiteral("Nord"));
    EXPECT_EQ(NomeSettore(8), QStringLiteral("Nord"));
}

}  // namespace
