// Room detection over plans built record by record: the rooms with their areas, perimeters and
// walls against values worked out by hand, the graph's nodes and splits, the tolerance rules,
// the description of a room, the opening copies and the rooms behind walls, preview and create.

#include "pianta_vani.h"

#include <gtest/gtest.h>

#include "cad/geometry/geometria_piana.h"

#include <map>
#include <numbers>
#include <stdexcept>

namespace {

using namespace cad;
using prova::PiantaVani;

constexpr double kPi = std::numbers::pi;

// The orientation sector of each side of a room polyline by the side's middle, rounded to cm.
std::map<std::pair<int, int>, int> orientamentiPerMezzeria(const PiantaVani &p, int testa)
{
    // Whole centimetres make exact map keys out of computed doubles: the side from (0, 0) to (5,
    // 0) has its middle at (2.5, 0) and the key {250, 0}. Two sides with the same middle would
    // share one entry.
    std::map<std::pair<int, int>, int> out;
    const ListaRecord &l = p.ctx.ListaEntita;
    // A side's data sits on the vertex that ends it. testa + 1 is the first vertex and ends no
    // side, so the walk starts at testa + 2 and looks one record back for the side's start; a
    // closed rectangle gives four sides.
    for (int k = testa + 2; k <= UltimoRecordEntita(l, testa); ++k) {
        const double e = (l[std::size_t(k - 1)]->Est1 + l[std::size_t(k)]->Est1) / 2;
        const double n = (l[std::size_t(k - 1)]->Nord1 + l[std::size_t(k)]->Nord1) / 2;
        out[{int(std::lround(e * 100)), int(std::lround(n * 100))}] = p.dati(k).Orientamento;
    }
    return out;
}

// The base case, 5 m by 4 m, followed through to the written records. IDs run in one sequence: the
// traced walls take 1 to 4, the room 5, its sides 6 to 9, which leaves 10 as the next one.
TEST(RilevaVani, RettangoloDiQuattroMuriEsterni)
{
    PiantaVani p;
    p.traccia(0, {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}});
    const RisultatoVani r = p.vani.RilevaVani(true);
    ASSERT_EQ(r.Vani.size(), 1u);
    EXPECT_EQ(TestoTreDecimali(r.Vani[0].Area), QStringLiteral("20.000"));
    EXPECT_EQ(TestoTreDecimali(r.Vani[0].Perimetro), QStringLiteral("18.000"));
    EXPECT_EQ(r.Vani[0].Muri, 4);
    EXPECT_EQ(r.Vani[0].ID, 5);  // after the four walls
    // Every corner used its capacity on the room: no other cycle is traced.
    EXPECT_DOUBLE_EQ(r.AreaTotale, 20);
    // The two totals agree here because the one traced cycle is also a room; they part when a
    // cycle is traced but not kept.
    EXPECT_DOUBLE_EQ(r.AreaVani, 20);
    EXPECT_FALSE(r.ConNord);

    const std::vector<int> vani = p.teste(tipo_elemento::Vano);
    ASSERT_EQ(vani.size(), 1u);
    const Mur_Entita v = p.dati(vani[0]);
    EXPECT_EQ(v.ID, 5);
    EXPECT_DOUBLE_EQ(v.Altezza, 2.7);
    EXPECT_DOUBLE_EQ(v.Area, 20);
    EXPECT_DOUBLE_EQ(v.Lunghezza, 18);
    // Floor area by wall height: 20 * 2.7 = 54.
    EXPECT_DOUBLE_EQ(v.Volume, 54);
    EXPECT_EQ(v.Confine, -1);
    EXPECT_EQ(v.ConfineSup, -1);
    EXPECT_EQ(UltimoRecordEntita(p.ctx.ListaEntita, vani[0]) - vani[0], 5);  // closed: five vertices
    double perimetro = 0;
    std::vector<int> id;
    for (const Mur_Entita &m : p.lati(vani[0])) {
        EXPECT_EQ(m.Tipo, 0);
        EXPECT_EQ(m.ID_Vano, 5);
        EXPECT_EQ(m.CodiceStrutt, QStringLiteral("STR.001"));
        EXPECT_NEAR(m.Area, 2.7 * m.Lunghezza, 1e-3);
        perimetro += m.Lunghezza;
        id.push_back(m.ID);
    }
    EXPECT_DOUBLE_EQ(perimetro, 18);
    EXPECT_EQ(id, (std::vector<int>{6, 7, 8, 9}));
    EXPECT_EQ(ProssimoIDElemento, 10);
    // Without a north symbol the east axis counts as north: the wall facing east is "Nord".
    const std::map<std::pair<int, int>, int> attesi = {{{250, 0}, 2}, {{500, 200}, 0}, {{250, 400}, 6}, {{0, 200}, 4}};
    // Sectors grow clockwise by 2 for each quarter turn from north at 0. With north on the east
    // axis the right wall gets 0, the bottom 2, the left 4 and the top 6.
    EXPECT_EQ(orientamentiPerMezzeria(p, vani[0]), attesi);
    EXPECT_EQ(p.ctx.ListaLayer[std::size_t(p.ctx.LayerCorrente)].Nome, QStringLiteral("VANO"));
    // Creating the rooms makes "VANO" the current layer and freezes the layer of the traced
    // external walls.
    EXPECT_NE(p.ctx.ListaLayer[std::size_t(CercaNomeLayer(QStringLiteral("MURO_ESTERNO"), p.ctx.ListaLayer))].Congelato, 0);
    EXPECT_TRUE(p.ctx.DisegnoModificato);
}

// Orientation follows the symbol's rotation, which counts anticlockwise. A quarter turn adds 2 to
// each sector, modulo 8: the bottom wall goes from 4 to 6, while the left wall goes from 6 to 8,
// that is 0.
TEST(RilevaVani, SimboloNordOrientaIMuri)
{
    struct Caso {
        double rotazione;
        std::map<std::pair<int, int>, int> attesi;  // by the side's middle
    };
    // North up the sheet; then north towards the west of the sheet, where the wall facing west
    // faces north.
    const Caso casi[] = {
        {0, {{{250, 0}, 4}, {{500, 200}, 2}, {{250, 400}, 0}, {{0, 200}, 6}}},
        {kPi / 2, {{{250, 0}, 6}, {{500, 200}, 4}, {{250, 400}, 2}, {{0, 200}, 0}}},
    };
    // A new plan for each rotation, so that no symbol or room of the previous case is found in the
    // drawing.
    for (const Caso &c : casi) {
        PiantaVani p;
        p.traccia(0, {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}});
        p.nord(c.rotazione);
        EXPECT_TRUE(p.vani.RilevaVani(true).ConNord);
        EXPECT_EQ(orientamentiPerMezzeria(p, p.teste(tipo_elemento::Vano).at(0)), c.attesi) << c.rotazione;
    }
}

// A partition that ends in the middle of two walls must split them, or no cycle could turn into it
// and the plan would stay one room of 32 m2. Each half is 4 m by 4 m, so area and perimeter are
// both 16.
TEST(RilevaVani, TramezzaTraDueVaniENodoDiGradoTre)
{
    PiantaVani p;
    p.traccia(0, {{0, 0}, {8, 0}, {8, 4}, {0, 4}, {0, 0}});
    p.traccia(2, {{4, 0}, {4, 4}});
    const RisultatoVani r = p.vani.RilevaVani(true);
    ASSERT_EQ(r.Vani.size(), 2u);
    for (const VanoRilevato &v : r.Vani) {
        EXPECT_DOUBLE_EQ(v.Area, 16);
        EXPECT_DOUBLE_EQ(v.Perimetro, 16);
        EXPECT_EQ(v.Muri, 4);
    }
    // The partition's ends split both external walls: 4 + 1 edges become 7, at nodes of degree 3.
    EXPECT_EQ(p.vani.Grafo.LatiVani().size(), 7u);
    // The seven edges are two halves of the bottom wall, two of the top wall, the left and right
    // walls and the partition. The nodes of degree 3 are (4, 0) and (4, 4), hence the check on X.
    int gradoTre = 0;
    for (const NodoVani &n : p.vani.Grafo.NodiVani())
        if (n.Grado == 3) {
            ++gradoTre;
            EXPECT_DOUBLE_EQ(n.X, 4);
        }
    EXPECT_EQ(gradoTre, 2);

    // Each room's side on the partition names the other room.
    const std::vector<int> vani = p.teste(tipo_elemento::Vano);
    ASSERT_EQ(vani.size(), 2u);
    // Collected in the order of the room polylines, so the first entry must be the second room's
    // ID and the other way round.
    std::vector<int> altri;
    for (int v : vani)
        for (const Mur_Entita &m : p.lati(v))
            if (m.Tipo == tipo_elemento::MuroTramezza) {
                EXPECT_EQ(m.ID_Vano, p.dati(v).ID);
                altri.push_back(m.ID_Vano2);
            }
    EXPECT_EQ(altri, (std::vector<int>{p.dati(vani[1]).ID, p.dati(vani[0]).ID}));
}

// The ring's last vertex misses the first by the gap. At 1.5 cm both fall on one node and the ring
// closes; at 3 cm they stay two nodes, the outline is open and no room comes out.
TEST(RilevaVani, EstremiVicinaSiUnisconoLontaniNo)
{
    struct Caso {
        double scarto;
        std::size_t vani;
    };
    for (const Caso &c : {Caso{0.015, 1}, Caso{0.03, 0}}) {
        PiantaVani p;
        // The first vertex is met before the last, so the node stays at (0, 0) and the area is
        // exactly 20 rather than slightly skewed by the gap.
        p.traccia(0, {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, c.scarto}});
        const RisultatoVani r = p.vani.RilevaVani(false);
        ASSERT_EQ(r.Vani.size(), c.vani) << c.scarto;
        if (c.vani)
            EXPECT_DOUBLE_EQ(r.Vani[0].Area, 20);  // the node keeps the point first met
    }
}

// The vertex 1 cm above the corner falls on the corner's own node. The short side would then start
// and end at the same node, so it is dropped, and the next wall starts from the corner as if the
// extra vertex were absent.
TEST(RilevaVani, LatoPiuCortoDellaTolleranzaNonEUnLato)
{
    PiantaVani p;
    p.traccia(0, {{0, 0}, {5, 0}, {5, 0.01}, {5, 4}, {0, 4}, {0, 0}});
    const RisultatoVani r = p.vani.RilevaVani(false);
    ASSERT_EQ(r.Vani.size(), 1u);
    EXPECT_EQ(r.Vani[0].Muri, 4);  // no edge from the corner to itself
    EXPECT_DOUBLE_EQ(r.Vani[0].Area, 20);
}

// A closed outline is not enough to make a room. This strip, like the gap between two faces of a
// wall, encloses 10 * 0.3 = 3 m2 and still has to be left out of Vani.
TEST(RilevaVani, StrisciaDiTrentaCentimetriNonEUnVano)
{
    PiantaVani p;
    p.traccia(0, {{0, 0}, {10, 0}, {10, 0.3}, {0, 0.3}, {0, 0}});
    const RisultatoVani r = p.vani.RilevaVani(false);
    EXPECT_TRUE(r.Vani.empty());
    EXPECT_NEAR(r.AreaTotale, 3, 1e-9);  // traced, counted in the total, not a room
    EXPECT_DOUBLE_EQ(r.AreaVani, 0);
}

// The same 5 m by 4 m room is named from different sets of texts. The text with the highest score
// wins, the first one on a tie, and when every score is zero the description stays empty.
TEST(RilevaVani, DescrizioneDaiTestiInterni)
{
    struct Caso {
        const char *nome;
        std::vector<std::tuple<double, double, const char *>> testi;
        const char *attesa;
    };
    // "Salone" and "Camera" tie at six letters, so list order decides; "Soggiorno" has nine and
    // wins although it comes second. In "Bagno 2" the digit does not score but stays in the
    // description. From a label of several lines just the winning line is taken.
    const Caso casi[] = {
        {"a name beats an area and a formula", {{1, 1, "12,50 mq"}, {2, 2, "h=2.70"}, {3, 1, "Cucina"}}, "Cucina"},
        {"square metres in any case", {{1, 1, "S. 20 M.Q."}, {2, 1, "Bagno"}}, "Bagno"},
        {"equal scores: the first", {{1, 1, "Salone"}, {2, 2, "Camera"}}, "Salone"},
        {"more letters win", {{1, 1, "Camera"}, {2, 2, "Soggiorno"}}, "Soggiorno"},
        {"texts outside do not count", {{7, 1, "Esterno"}, {1, 1, "WC"}}, "WC"},
        {"no text", {}, ""},
        {"a height and an area name nothing", {{1, 1, "H=2.60 cm"}, {2, 2, "10 m2"}}, ""},
        {"the name line of a label of three", {{1, 1, "Sup. 12,50 mq\nCUCINA\nH=2,70"}}, "CUCINA"},
        {"a door's size beside a name", {{1, 1, "80 x 210"}, {2, 2, "Bagno 2"}}, "Bagno 2"},
        {"a level and a height", {{1, 1, "+0.00"}, {2, 2, "h 2,70"}, {3, 3, "Letto"}}, "Letto"},
    };
    for (const Caso &c : casi) {
        PiantaVani p;
        p.traccia(0, {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}});
        for (const auto &[e, n, t] : c.testi)
            p.testo(e, n, QString::fromUtf8(t));
        // A preview is enough, since the description is already in the result before anything is
        // written.
        const RisultatoVani r = p.vani.RilevaVani(false);
        ASSERT_EQ(r.Vani.size(), 1u) << c.nome;
        EXPECT_EQ(r.Vani[0].Descrizione, QString::fromUtf8(c.attesa)) << c.nome;
    }
}

// Digits, spaces and punctuation add nothing to a name: "Soggiorno - Pranzo" scores 9 + 6 = 15 and
// "Letto matr." 5 + 4 = 9. An accented letter counts like the others. Words that introduce a
// measure, as in "Superficie utile 18", bring the whole text to zero despite their letters.
TEST(PunteggioNomeVano, NomiEMisure)
{
    // Names score their letters; measures, dimensions and marks score nothing.
    const std::pair<const char *, int> casi[] = {
        {"Cucina", 6},          {"Camera 2", 6},       {"WC", 2},            {"Soggiorno - Pranzo", 15},
        {"Ripostiglio", 11},    {"Lavanderìa", 10},    {"Letto matr.", 9},  {"Disimpegno 1", 10},
        {"H=2.60 cm", 0},       {"10 m2", 0},          {"10m2", 0},          {"12,50 mq", 0},
        {"S. 20 M.Q.", 0},      {"30 m³", 0},          {"2.70 m", 0},        {"260 cm", 0},
        {"Sup. 12,50", 0},      {"Superficie utile 18", 0}, {"80 x 210", 0}, {"2.70x1.20", 0},
        {"h 2,70", 0},          {"+0.00", 0},          {"P.T.", 0},          {"Ø 10", 0},
        {"", 0},                {"1", 0},
    };
    // Read as UTF-8 because some cases hold characters beyond ASCII, such as the cubed sign and
    // the accented letter.
    for (const auto &[testo, punti] : casi)
        EXPECT_EQ(cad::PunteggioNomeVano(QString::fromUtf8(testo)), punti) << testo;
}

// A second detection must tell a name typed by the user from one copied from a text. The typed
// name survives although the text "Cucina" still lies in the room; the copied name "Camera"
// follows its text when that becomes "Studio".
TEST(RilevaVani, IlNomeDatoDallUtenteRestaQuelloDiUnTestoSegueIlTesto)
{
    PiantaVani p;
    p.traccia(0, {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}});
    p.traccia(0, {{10, 0}, {15, 0}, {15, 4}, {10, 4}, {10, 0}});
    p.testo(1, 1, QStringLiteral("Cucina"));
    p.testo(11, 1, QStringLiteral("Camera"));
    ASSERT_EQ(p.vani.RilevaVani(true).Vani.size(), 2u);
    // The user names the first room; the second room's text is changed.
    const std::vector<int> stanze = p.teste(cad::tipo_elemento::Vano);
    ASSERT_EQ(stanze.size(), 2u);
    // The order of the two rooms in the list is not taken for granted: the kitchen is found by its
    // description.
    const int cucina = p.dati(stanze[0]).Descrizione == QLatin1String("Cucina") ? stanze[0] : stanze[1];
    cad::Mur_Entita m = p.dati(cucina);
    ASSERT_EQ(m.Descrizione, QStringLiteral("Cucina"));
    // The whole set of attributes is written at once, so the other values are passed back as read
    // and the description alone changes.
    cad::ScriviAttributiVano(p.ctx.ListaEntita, cucina, m.ID, m.Confine, m.ConfineSup, QStringLiteral("Cucina abitabile"),
                             m.CodiceStrutt, m.CodiceStruttSup, m.Altezza, m.Lunghezza, m.Area, m.Volume);
    for (const auto &r : p.ctx.ListaEntita)
        if (r->testata() && r->Entita == QChar(cad::entita::Testo) && r->Testo == QLatin1String("Camera"))
            r->Testo = QStringLiteral("Studio");
    // The preview runs first, while the renamed polyline is still the one the user edited.
    // Creating then replaces the room polylines, and the names must come through that as well.
    for (const bool crea : {false, true}) {
        const RisultatoVani r = p.vani.RilevaVani(crea);
        ASSERT_EQ(r.Vani.size(), 2u);
        QStringList nomi;
        for (const cad::VanoRilevato &v : r.Vani)
            nomi << v.Descrizione;
        // Sorted so that the comparison does not depend on the order in which the rooms are found.
        nomi.sort();
        EXPECT_EQ(nomi, (QStringList{QStringLiteral("Cucina abitabile"), QStringLiteral("Studio")})) << crea;
    }
}

// Here the door is a side of the wall polyline itself, the one ending at (3, 0), instead of a
// polyline drawn over a wall. If it merely left a gap, the outline would be open and the room
// lost.
TEST(RilevaVani, LatoPortaNonInterrompeIlMuro)
{
    PiantaVani p;
    // The five walls are (0, 0) to (2, 0), the joined one to (5, 0), then the right, top and left
    // sides. The height of 2.1 goes to every side, so the door of 1 m has an area of 2.1.
    p.traccia({{0, 0, 0}, {2, 0, 0}, {3, 0, 4}, {5, 0, 0}, {5, 4, 0}, {0, 4, 0}, {0, 0, 0}}, 2.1);
    const RisultatoVani r = p.vani.RilevaVani(true);
    ASSERT_EQ(r.Vani.size(), 1u);
    EXPECT_DOUBLE_EQ(r.Vani[0].Area, 20);
    EXPECT_EQ(r.Vani[0].Muri, 5);  // the wall after the door joins (2, 0) to (5, 0)
    EXPECT_EQ(r.Vani[0].Porte, 1);
    const std::vector<int> porte = p.teste(tipo_elemento::Porta);
    ASSERT_EQ(porte.size(), 1u);
    const Mur_Entita d = p.dati(porte[0]);
    EXPECT_DOUBLE_EQ(d.Lunghezza, 1);
    EXPECT_NEAR(d.Area, 2.1, 1e-9);
    EXPECT_EQ(d.ID_Vano, r.Vani[0].ID);
    EXPECT_FALSE(d.IsInterna);
}

// Openings drawn over walls are copied once for each room that has the wall. The door on the
// partition gives two copies, each seen from its own room, and the window on an external wall
// gives one.
TEST(RilevaVani, AperturePareteEVanoOltre)
{
    PiantaVani p;
    p.traccia(0, {{0, 0}, {8, 0}, {8, 4}, {0, 4}, {0, 0}});
    p.traccia(2, {{4, 0}, {4, 4}});
    p.traccia(4, {{4, 1}, {4, 1.9}}, 2.1);
    p.traccia(5, {{1, 0}, {2.2, 0}}, 1.4);
    const RisultatoVani r = p.vani.RilevaVani(true);
    ASSERT_EQ(r.Vani.size(), 2u);
    int infissi = 0, porte = 0;
    for (const VanoRilevato &v : r.Vani)
        infissi += v.Infissi, porte += v.Porte;
    EXPECT_EQ(porte, 2);    // the door on the partition, once for each room
    EXPECT_EQ(infissi, 1);

    const std::vector<int> copie = p.teste(tipo_elemento::Porta);
    ASSERT_EQ(copie.size(), 2u);
    // Each copy is followed through its IDs: ID_Vano leads to the room, ID_Parete to one side of
    // that room, and that side's ID_Vano2 must match the copy's own.
    for (int c : copie) {
        const Mur_Entita d = p.dati(c);
        EXPECT_TRUE(d.IsInterna);
        EXPECT_NEAR(d.Lunghezza, 0.9, 1e-9);
        // The wall it lies on is the partition side of its own room; behind it the other room.
        const int vano = CercaElementoPerID(p.ctx, d.ID_Vano);
        ASSERT_GE(vano, 0);
        bool trovato = false;
        for (const Mur_Entita &m : p.lati(vano))
            if (m.ID == d.ID_Parete) {
                trovato = true;
                EXPECT_EQ(m.Tipo, tipo_elemento::MuroTramezza);
                EXPECT_EQ(d.ID_Vano2, m.ID_Vano2);
            }
        EXPECT_TRUE(trovato);
        EXPECT_NE(d.ID_Vano2, d.ID_Vano);
        EXPECT_GT(d.ID_Vano2, 0);
    }
    const std::vector<int> finestre = p.teste(tipo_elemento::Finestra);
    ASSERT_EQ(finestre.size(), 1u);
    const Mur_Entita f = p.dati(finestre[0]);
    EXPECT_FALSE(f.IsInterna);
    // 1.2 m wide by 1.4 m high gives 1.68. The parapet's code and height checked below are those
    // of the traced window, carried over to the copy.
    EXPECT_NEAR(f.Area, 1.68, 1e-9);
    EXPECT_EQ(f.CodiceParapetto, QStringLiteral("STR.010"));
    EXPECT_DOUBLE_EQ(f.AltezzaParapetto, 0.9);
    // The wall's orientation: the bottom wall faces south, "Est" without a north symbol.
    EXPECT_EQ(f.Orientamento, 2);
    // The lookup by ID finds a side of a room as well as a room, so the wall behind an opening can
    // be reached straight from ID_Parete.
    const Mur_Entita muro = p.dati(CercaElementoPerID(p.ctx, f.ID_Parete));
    EXPECT_EQ(muro.Tipo, tipo_elemento::MuroEsterno);
    EXPECT_EQ(muro.ID_Vano, f.ID_Vano);
}

// Three sides are enough for a room, and a slanting one is measured like the others: 6 * 6 / 2 =
// 18 m2, with a perimeter of 6 + 6 + 6 times the root of 2.
TEST(RilevaVani, TriangoloScrittoComeOgniVano)
{
    PiantaVani p;
    p.traccia(0, {{0, 0}, {6, 0}, {0, 6}, {0, 0}});
    p.traccia(5, {{2, 0}, {3, 0}}, 1.2);
    const RisultatoVani r = p.vani.RilevaVani(true);
    ASSERT_EQ(r.Vani.size(), 1u);
    EXPECT_DOUBLE_EQ(r.Vani[0].Area, 18);
    EXPECT_NEAR(r.Vani[0].Perimetro, 12 + 6 * std::sqrt(2.0), 1e-9);
    const std::vector<int> vani = p.teste(tipo_elemento::Vano);
    ASSERT_EQ(vani.size(), 1u);
    EXPECT_EQ(p.dati(vani[0]).ID, r.Vani[0].ID);
    EXPECT_EQ(p.lati(vani[0]).size(), 3u);
    // The window copy names a room that exists.
    ASSERT_EQ(p.teste(tipo_elemento::Finestra).size(), 1u);
    EXPECT_EQ(p.dati(p.teste(tipo_elemento::Finestra)[0]).ID_Vano, r.Vani[0].ID);
}

// With false the detection computes the same rooms and counts but leaves the drawing as it was.
// The rooms keep ID 0, because IDs are given when the polylines are created.
TEST(RilevaVani, AnteprimaNonCambiaNulla)
{
    PiantaVani p;
    p.traccia(0, {{0, 0}, {8, 0}, {8, 4}, {0, 4}, {0, 0}});
    p.traccia(2, {{4, 0}, {4, 4}});
    p.traccia(4, {{4, 1}, {4, 1.9}});
    // Takes the state at the moment of the call, since the plan is captured by reference. It
    // covers what creation would touch: records and their attributes, the frozen state of the
    // layers and the current layer. A new field changed by creation should be added here.
    const auto fotografia = [&p] {
        QStringList s;
        for (const auto &r : p.ctx.ListaEntita)
            s << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                     .arg(r->Tipo)
                     .arg(r->Entita)
                     .arg(r->Layer)
                     .arg(r->Colore)
                     .arg(r->Est1)
                     .arg(r->Nord1)
                     .arg(r->Congelato)
                     .arg(r->Attributi ? r->Attributi->join(QLatin1Char('|')) : QString());
        for (const DatiLayer &l : p.ctx.ListaLayer)
            s << l.Nome + QString::number(l.Congelato);
        s << QString::number(p.ctx.LayerCorrente);
        return s;
    };
    const QStringList prima = fotografia();
    const RisultatoVani r = p.vani.RilevaVani(false);
    ASSERT_EQ(r.Vani.size(), 2u);
    EXPECT_EQ(r.Vani[0].ID, 0);
    EXPECT_EQ(r.Vani[0].Porte + r.Vani[1].Porte, 2);  // counted all the same
    EXPECT_EQ(fotografia(), prima);
    EXPECT_FALSE(p.ctx.DisegnoModificato);
}

// Creating twice must not pile up rooms or opening copies. The number of records stays the same
// and the rooms keep their IDs, so references to them hold after a new detection.
TEST(RilevaVani, UnaSecondaCreazioneSostituisceLaPrima)
{
    PiantaVani p;
    p.traccia(0, {{0, 0}, {8, 0}, {8, 4}, {0, 4}, {0, 0}});
    p.traccia(2, {{4, 0}, {4, 4}});
    p.traccia(5, {{1, 0}, {2, 0}});
    p.vani.RilevaVani(true);
    const std::size_t record = p.ctx.ListaEntita.size();
    std::vector<int> id;
    for (int v : p.teste(tipo_elemento::Vano))
        id.push_back(p.dati(v).ID);
    p.vani.RilevaVani(true);
    EXPECT_EQ(p.ctx.ListaEntita.size(), record);
    std::vector<int> ancora;
    for (int v : p.teste(tipo_elemento::Vano))
        ancora.push_back(p.dati(v).ID);
    EXPECT_EQ(ancora, id);
    // The traced window is not counted because teste() looks at the layer "VANO" alone; a second
    // window found there would be a leftover copy of the first run.
    EXPECT_EQ(p.teste(tipo_elemento::Finestra).size(), 1u);
}

// Detection works with a raised tolerance and must hand back the drawing's own. The partition
// stops 5 mm short of the wall, so the two rooms prove that the raised value was in force, and the
// check after them that it was put back.
TEST(RilevaVani, TolleranzaRipristinata)
{
    PiantaVani p;
    p.traccia(0, {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}});
    p.traccia(2, {{2.5, 0.005}, {2.5, 4}});  // its end lies within the raised tolerance of the wall
    const RisultatoVani r = p.vani.RilevaVani(false);
    EXPECT_EQ(r.Vani.size(), 2u);
    EXPECT_EQ(p.ctx.TolleranzaGeometrica, kTolleranzaGeometrica);
    // The same must hold when the work is interrupted. Leaving the block by an exception destroys
    // t, which restores the old value; the handler is needed because the language guarantees that
    // unwinding just for a caught exception.
    try {
        TolleranzaTemporanea t(p.ctx, kMezzaTolleranzaVani);
        EXPECT_EQ(p.ctx.TolleranzaGeometrica, kMezzaTolleranzaVani);
        throw std::runtime_error("interrotta");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(p.ctx.TolleranzaGeometrica, kTolleranzaGeometrica);
}

}  // namespace
