// The writing of a plan into the project: rooms, lighting rows and heat-loss elements against
// values worked out by hand, the net wall areas whatever the order of the rows, floors by
// boundary, window rows, archive items copied once (under a new code when the project holds
// another item under theirs), a second export, lighting data kept, and a failing database.

#include "pianta_vani.h"
#include "pratica_planimetria.h"

#include <gtest/gtest.h>

#include "cad/building/assegnamento_multiplo.h"
#include "cad/building/scrivi_planimetria.h"
#include "cad/building/sincronizza_planimetria.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

using namespace cad;
using prova::PiantaVani;
using prova::PraticaPlanimetria;


// Synchronised, then completed as the user does in the export window: every slab, structure,
// parapet, box and window thermal bridge from the archives; the living room on the ground.
void completa(PraticaPlanimetria &pratica)
{
    // The rows are a copy in memory: what follows changes the copy, and the plan table sees it
    // when AggiornaRigaPlanimetria writes each row back. The rows must exist by then, so a
    // synchronisation has to come first.
    std::vector<RigaPlanimetria> righe = pratica.righe();
    // These two calls receive the vector and no database. A field left out here would stay as the
    // synchronisation wrote it, and the export would then meet rows without a structure.
    ApplicaValoriVani(righe, {QStringLiteral("~"), QStringLiteral("ARC.SOL.501"), QStringLiteral("-1"),
                              QStringLiteral("ARC.SOL.501"), QStringLiteral("-1")});
    ApplicaValoriElementi(righe, {QStringLiteral("ARC.STR.501"), QStringLiteral("~"), QStringLiteral("ARC.STR.501"),
                                  QStringLiteral("ARC.STR.504"), QStringLiteral("ARC.INF.501"), QStringLiteral("ARC.STR.502"),
                                  QStringLiteral("ARC.STR.503"), QStringLiteral("~"), QStringLiteral("~"),
                                  QStringLiteral("ARC.PTR.501")});
    // The loop saves every row, not the living room's alone, since the values applied above touch
    // the other rows too.
    for (RigaPlanimetria &r : righe) {
        // The ground boundary goes with an empty floor structure: the living room is then expected
        // to yield its ceiling of 24 m² and no floor row, while the kitchen keeps both slabs.
        if (r.IDENTIFICATIVOVANO == QLatin1String("Soggiorno"))
            r.CONFINEINF = confine::SuTerreno, r.SOLAIOINF.clear();
        AggiornaRigaPlanimetria(*pratica.db, r);
    }
}

// The part of an ELEMENTI row that can be worked out by hand, with the room's name in place of its
// id. Ids, order numbers and structure codes stay out, and the tests check them separately.
struct Atteso {
    QString vano, descrizione;
    int tipo;
    double dimensione, altezza, ponte;
    QString solaio;
    bool operator<(const Atteso &o) const
    {
        return std::tie(vano, tipo, descrizione, dimensione) < std::tie(o.vano, o.tipo, o.descrizione, o.dimensione);
    }
    // Compares every field, the doubles exactly, with no tolerance. A net area must therefore come
    // back from the database as the very double of its two-decimal literal: 10.80 - 3.24 has to be
    // stored as 7.56, not as a neighbour differing in the last bits.
    bool operator==(const Atteso &o) const = default;
};

// Google Test finds this operator by the type of its argument, so it has to stay in the namespace
// of Atteso. A failed comparison then prints legible rows instead of raw bytes.
std::ostream &operator<<(std::ostream &os, const Atteso &a)
{
    return os << a.vano.toStdString() << '/' << a.descrizione.toStdString() << '/' << a.tipo << '/' << a.dimensione
              << '/' << a.altezza << '/' << a.ponte << '/' << a.solaio.toStdString();
}

// Reads the plan's element rows into a sorted list that can be compared as a whole with one
// written by hand, or with the list taken before another export.
std::vector<Atteso> elementi(const PraticaPlanimetria &pratica)
{
    // Names by room id, to turn IDVANO into something an expected list can hold. An element whose
    // room is not among the plan's gets an empty name from the map, and so matches no expected
    // row.
    std::map<qint64, QString> nomi;
    for (const auto &v : pratica.leggi(QStringLiteral("EDIFICIO"), QStringLiteral("ID_TAVOLA"), pratica.tavola))
        nomi[v.at(QStringLiteral("IDUNICO")).toLongLong()] = v.at(QStringLiteral("DESCRIZIONEBREVE")).toString();
    std::vector<Atteso> out;
    for (const auto &e : pratica.leggi(QStringLiteral("ELEMENTI"), QStringLiteral("ID_TAVOLA"), pratica.tavola))
        out.push_back({nomi[e.at(QStringLiteral("IDVANO")).toLongLong()], e.at(QStringLiteral("DESCRIZIONE")).toString(),
                       e.at(QStringLiteral("TIPO")).toInt(), e.at(QStringLiteral("DIMENSIONE")).toDouble(),
                       e.at(QStringLiteral("ALTEZZA")).toDouble(), e.at(QStringLiteral("LUNGHEZZAPONTE")).toDouble(),
                       e.at(QStringLiteral("TIPOSOLAIO")).toString()});
    // The rows come in the order of the database; sorting both lists with the same operator lets
    // the test ignore it.
    std::sort(out.begin(), out.end());
    return out;
}

// Counts by code over the whole table, whatever plan or hand put the row there. An expected 1
// therefore says two things: the item was copied, and it was not copied twice.
int conta(const PraticaPlanimetria &pratica, const char *tabella, const char *codice)
{
    return int(pratica.leggi(QLatin1String(tabella), QStringLiteral("CODICE"), QLatin1String(codice)).size());
}

// Google Test builds a new fixture for each test, so every test begins with its own project and
// drawing, and nothing one test exports reaches another.
class ScriviPlanimetria : public testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the drawing has to exist before it is synchronised, and the
        // synchronisation has to write the plan rows before completa can fill them in. A failed
        // ASSERT here also keeps the test's body from running.
        prova::PiantaTreVani(p);
        ASSERT_TRUE(SincronizzaPratica(p.ctx, p.vani, pratica.lavoro, pratica.fileDisegno()).Riuscita);
        completa(pratica);
    }
    // Returns the outcome without checking it, so that the test with the failing database can use
    // it too. It passes no measures from the synchronisation; the test of the exact lengths calls
    // the export itself with them.
    EsitoScritturaPlanimetria esporta() { return ScriviPlanimetriaInPratica(pratica.lavoro, pratica.archivi, pratica.tavola, pratica.zona); }

    PraticaPlanimetria pratica;
    PiantaVani p;
};

TEST_F(ScriviPlanimetria, VaniIlluminazioneEdElementiComeCalcolatiAMano)
{
    const EsitoScritturaPlanimetria esito = esporta();
    ASSERT_TRUE(esito.Riuscita) << esito.Errore.toStdString();
    EXPECT_TRUE(esito.Terreno);
    // Two rooms, because the two parts of the kitchen become a single one.
    EXPECT_EQ(esito.Vani, 2);

    const auto vani = pratica.leggi(QStringLiteral("EDIFICIO"), QStringLiteral("ID_TAVOLA"), pratica.tavola);
    ASSERT_EQ(vani.size(), 2u);
    // Keyed by name, so two rooms of one name would overwrite each other here; the size checked
    // just above, 2, together with the two names expected below, rules that out.
    std::map<QString, std::pair<double, double>> superfici;
    for (const auto &v : vani) {
        EXPECT_EQ(v.at(QStringLiteral("PADRE")).toInt(), pratica.zona);
        EXPECT_EQ(v.at(QStringLiteral("TIPO")).toInt(), 2);
        EXPECT_EQ(v.at(QStringLiteral("ICONA")).toInt(), 2);
        // A room written by the export takes its own id as its order number, so the two columns
        // are compared with each other and no fixed number is needed.
        EXPECT_EQ(v.at(QStringLiteral("ORDINE")), v.at(QStringLiteral("IDUNICO")));
        superfici[v.at(QStringLiteral("DESCRIZIONEBREVE")).toString()] = {v.at(QStringLiteral("SUPERFICIENETTA")).toDouble(),
                                                                          v.at(QStringLiteral("ALTEZZAMEDIA")).toDouble()};
        // One lighting row for each room, found through the id the room has just received. The
        // ASSERT stops the test before luci[0] could be read from an empty result.
        const auto luci = pratica.leggi(QStringLiteral("ILLUMINAZIONE"), QStringLiteral("IDVANO"), v.at(QStringLiteral("IDUNICO")));
        ASSERT_EQ(luci.size(), 1u);
        EXPECT_EQ(luci[0].at(QStringLiteral("ID_TAVOLA")).toInt(), pratica.tavola);
    }
    EXPECT_EQ(superfici, (std::map<QString, std::pair<double, double>>{{QStringLiteral("Soggiorno"), {24, 2.7}},
                                                                       {QStringLiteral("Cucina"), {36, 2.7}}}));

    // By hand, at 2.70 m: a wall's gross area is its length times 2.70, less the openings on it:
    // the window 1.20 x 1.50 = 1.80, its parapet 1.20 x 0.90 = 1.08 and box 1.20 x 0.30 = 0.36 on
    // the living room's 4 m south wall (10.80 - 3.24 = 7.56); the door 0.90 x 2.10 = 1.89 on each
    // side of the partition (16.20 - 1.89 = 14.31). The window's thermal bridge runs round it:
    // 2 x 1.50 + 2 x 1.20 = 5.40. The living room lies on the ground: a ceiling, no floor; the
    // kitchen's two parts share one floor and one ceiling of 18 + 18 = 36 m².
    const QString s = QStringLiteral("Soggiorno"), c = QStringLiteral("Cucina");
    const QString pe = QStringLiteral("Parete esterna"), tr = QStringLiteral("Tramezzatura");
    // How to read a row depends on its type. Type 3 has the whole net area as its size and 1 as
    // its height; type 5 keeps width and height, 1.20 and 1.50; type 6 leaves both at zero and
    // carries the length, 5.40. The gross areas stand for walls of 3, 4 and 6 m: 3 x 2.70 = 8.10,
    // 4 x 2.70 = 10.80, 6 x 2.70 = 16.20. The partition is 6 m long and appears once for each
    // room.
    std::vector<Atteso> attesi = {
        {s, pe, 3, 7.56, 1, 0, {}},      {s, pe, 3, 16.20, 1, 0, {}},     {s, pe, 3, 10.80, 1, 0, {}},
        {s, tr, 3, 14.31, 1, 0, {}},     {s, QStringLiteral("Porta"), 3, 1.89, 1, 0, {}},
        {s, QStringLiteral("Componente finestrato"), 5, 1.20, 1.50, 0, {}},
        {s, QStringLiteral("Parete"), 3, 1.08, 1, 0, {}}, {s, QStringLiteral("Parete"), 3, 0.36, 1, 0, {}},
        {s, QStringLiteral("Ponte termico"), 6, 0, 0, 5.40, {}},
        {s, QStringLiteral("Solaio"), 4, 24, 1, 0, QStringLiteral("3")},
        {c, pe, 3, 8.10, 1, 0, {}},      {c, pe, 3, 8.10, 1, 0, {}},      {c, pe, 3, 8.10, 1, 0, {}},
        {c, pe, 3, 8.10, 1, 0, {}},      {c, pe, 3, 16.20, 1, 0, {}},     {c, tr, 3, 14.31, 1, 0, {}},
        {c, QStringLiteral("Porta"), 3, 1.89, 1, 0, {}},
        {c, QStringLiteral("Solaio"), 4, 36, 1, 0, QStringLiteral("1")},
        {c, QStringLiteral("Solaio"), 4, 36, 1, 0, QStringLiteral("3")},
    };
    // Sorted as elementi sorts, so the list above may keep the order that reads best.
    std::sort(attesi.begin(), attesi.end());
    EXPECT_EQ(elementi(pratica), attesi);

    // The archive items the plan uses, each copied once, the wall with its two layers.
    for (const auto &[tabella, codice] : {std::pair{"STRUTTUREV", "STR.501"}, std::pair{"STRUTTUREV", "STR.502"},
                                          std::pair{"STRUTTUREV", "STR.503"}, std::pair{"STRUTTUREV", "STR.504"},
                                          std::pair{"STRUTTUREH", "SOL.501"}, std::pair{"INFISSI", "INF.501"},
                                          std::pair{"PONTITERMICI", "PTR.501"}})
        EXPECT_EQ(conta(pratica, tabella, codice), 1) << codice;
    // The count above is an EXPECT and does not stop the test, hence at(0): if the wall is missing
    // it throws, and the test fails, where an index would read past the end.
    const auto muro = pratica.leggi(QStringLiteral("STRUTTUREV"), QStringLiteral("CODICE"), QStringLiteral("STR.501"));
    // The layers are sought by the id the wall has in the project. They must have been attached to
    // the copied row; a match of codes alone would not find them.
    const auto strati = pratica.leggi(QStringLiteral("STRATISTRUTTUREV"), QStringLiteral("IDUNICOSTRUTTURA"), muro.at(0).at(QStringLiteral("IDUNICO")));
    ASSERT_EQ(strati.size(), 2u);
    EXPECT_EQ(strati[0].at(QStringLiteral("CODICESTRATO")).toString(), QStringLiteral("MAT.001"));
    EXPECT_EQ(strati[1].at(QStringLiteral("SPESSORE")).toInt(), 280);
    EXPECT_EQ(muro.at(0).at(QStringLiteral("PADRE")).toInt(), 0);

    // The window's thermal bridge carries the item's formula texts; walls group their openings;
    // the numbering runs floors first, then each wall with its openings.
    const auto righe = pratica.leggi(QStringLiteral("ELEMENTI"), QStringLiteral("ID_TAVOLA"), pratica.tavola);
    // A set drops duplicates, so three checks after the loop settle the numbering: as many
    // distinct numbers as rows, the lowest 1, the highest the number of rows. With the 19 rows
    // listed above this leaves just 1 to 19, without gaps or repeats.
    std::set<int> ordini;
    for (const auto &e : righe) {
        ordini.insert(e.at(QStringLiteral("ORDINE")).toInt());
        if (e.at(QStringLiteral("TIPO")).toInt() == 6) {
            EXPECT_EQ(e.at(QStringLiteral("CODICESTRUTTURA")).toString(), QStringLiteral("PTR.501"));
            EXPECT_EQ(e.at(QStringLiteral("FORMULAPTDESC")).toString(), QStringLiteral("Perimetro"));
            EXPECT_EQ(e.at(QStringLiteral("DESCPTVAR1")).toString(), QStringLiteral(" Lato"));
            // The bridge has no inclination at all: the column must be NULL, which toInt would
            // have shown as 0, as if it were a real angle.
            EXPECT_TRUE(e.at(QStringLiteral("TILT")).isNull());
        }
        if (e.at(QStringLiteral("DESCRIZIONE")).toString() == QLatin1String("Componente finestrato")) {
            EXPECT_EQ(e.at(QStringLiteral("CODICESTRUTTURA")).toString(), QStringLiteral("INF.501"));
            EXPECT_EQ(e.at(QStringLiteral("TILT")).toInt(), 90);
            EXPECT_FALSE(e.at(QStringLiteral("PARETEINTERNA")).toBool());
            // A NULL reads as 0 through toInt, so this also catches a window that was left without
            // a wall.
            EXPECT_GT(e.at(QStringLiteral("IDPARETE")).toInt(), 0);
        }
        // Expected on every row, the kitchen's too, although the living room alone lies on the
        // ground.
        EXPECT_EQ(e.at(QStringLiteral("TERRENOASSET")).toString(), QStringLiteral("1"));
        EXPECT_DOUBLE_EQ(e.at(QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE")).toDouble(), 0.3);
    }
    EXPECT_EQ(ordini.size(), righe.size());
    EXPECT_EQ(*ordini.begin(), 1);
    EXPECT_EQ(*ordini.rbegin(), int(righe.size()));
}

// Uses a plan of its own instead of the fixture's, because its sides need more decimals than the
// plan table keeps; with lengths of whole metres both ways of computing the area would agree.
TEST(ScriviPlanimetriaMisure, AreeDeiMuriDalleLunghezzeDelDisegnoEVolumeDelVano)
{
    // A room of 5.234 m by 3.4567 m, 2.70 m high: each wall's area is its length in the drawing
    // times the height, to the centimetre (5.234 x 2.70 = 14.1318, 3.4567 x 2.70 = 9.33309), not
    // the product of the lengths the plan table keeps (5.23 x 2.70 = 14.121, 3.46 x 2.70 = 9.342).
    PiantaVani p;
    p.senzaCodici = true;
    const double a = 5.234, b = 3.4567, h = 2.7;
    // Five points for four walls: the last repeats the first and closes the outline.
    p.traccia({{0, 0, 0}, {a, 0, 0}, {a, b, 0}, {0, b, 0}, {0, 0, 0}}, h);
    p.testo(1, 1, QStringLiteral("Studio"));
    PraticaPlanimetria pratica;
    const EsitoSincronizzazione sincronia = SincronizzaPratica(p.ctx, p.vani, pratica.lavoro, pratica.fileDisegno());
    // completa works on the rows this call writes, and the export below needs its measures, so
    // nothing after it makes sense if it failed.
    ASSERT_TRUE(sincronia.Riuscita) << sincronia.Errore.toStdString();
    completa(pratica);
    // The last argument is what this test is about: the measures returned by the synchronisation
    // of this same drawing, which carry the lengths before they are rounded for the plan table.
    const EsitoScritturaPlanimetria esito =
        ScriviPlanimetriaInPratica(pratica.lavoro, pratica.archivi, pratica.tavola, pratica.zona, sincronia.Misure);
    ASSERT_TRUE(esito.Riuscita) << esito.Errore.toStdString();
    // Rounds to two decimals: 14.1318 becomes 1413.18, then 1413, then 14.13.
    const auto centesimi = [](double v) { return std::round(v * 100) / 100; };
    std::vector<double> aree, attese{centesimi(a * h), centesimi(a * h), centesimi(b * h), centesimi(b * h)};
    // The room has no doors and no windows, so the rows of type 3 are its four walls and their
    // areas are gross and net at once.
    for (const Atteso &e : elementi(pratica))
        if (e.tipo == 3) {
            aree.push_back(e.dimensione);
            EXPECT_DOUBLE_EQ(e.altezza, 1);  // the area whole in DIMENSIONE
        }
    // Sorting puts the two walls of 3.4567 m first and the two of 5.234 m last, so index 0 stands
    // for the short side and index 2 for the long one.
    std::sort(aree.begin(), aree.end());
    std::sort(attese.begin(), attese.end());
    ASSERT_EQ(aree.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(aree[k], attese[k], 1e-9) << k;
    // Literals beside the computed values: if centesimi or the formula above were wrong, the
    // expected numbers would be wrong with them and the loop could not tell. From the rounded
    // lengths the results would be 9.34 and 14.12.
    EXPECT_NEAR(aree[0], 9.33, 1e-9);
    EXPECT_NEAR(aree[2], 14.13, 1e-9);
    // Each wall row keeps the length its area comes from (to the tenth of a millimetre): its
    // length times its height is its area.
    std::vector<double> lunghezze;
    for (const auto &e : pratica.leggi(QStringLiteral("ELEMENTI"), QStringLiteral("ID_TAVOLA"), pratica.tavola)) {
        if (e.at(QStringLiteral("TIPO")).toInt() != 3)
            continue;
        const double l = e.at(QStringLiteral("LUNGHEZZAPARETECOMPLESSA")).toDouble();
        lunghezze.push_back(l);
        // The stored length is multiplied by the stored height and rounded like the area: 3.4567 x
        // 2.70 = 9.33309, hence 9.33. With 3.46 in the row it would be 9.34, and the row would
        // contradict itself.
        EXPECT_NEAR(e.at(QStringLiteral("DIMENSIONE")).toDouble(),
                    centesimi(l * e.at(QStringLiteral("ALTEZZAPARETECOMPLESSA")).toDouble()), 1e-9)
            << l;
    }
    std::sort(lunghezze.begin(), lunghezze.end());
    ASSERT_EQ(lunghezze.size(), 4u);
    // After the sort the first two are the short sides. The tight tolerance is possible because
    // both lengths have no more than four decimals, so keeping tenths of a millimetre loses
    // nothing.
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(lunghezze[k], k < 2 ? b : a, 1e-9) << k;

    // The room's volume is there before any calculation: its height times its area as the
    // drawing has it, 2.70 x 18.0924 = 48.85 (the area the project shows, 18.09, would give
    // 48.84).
    const auto vani = pratica.leggi(QStringLiteral("EDIFICIO"), QStringLiteral("ID_TAVOLA"), pratica.tavola);
    ASSERT_EQ(vani.size(), 1u);
    EXPECT_NEAR(vani[0].at(QStringLiteral("SUPERFICIENETTA")).toDouble(), centesimi(a * b), 1e-9);
    // The volume is rounded once, at the end: 5.234 x 3.4567 x 2.70 = 48.849, hence 48.85.
    // Rounding the area to 18.09 first gives 48.843 and so 48.84, a centesimal less.
    EXPECT_NEAR(vani[0].at(QStringLiteral("VOLUMENETTO")).toDouble(), centesimi(h * a * b), 1e-9);
    EXPECT_NEAR(vani[0].at(QStringLiteral("VOLUMENETTO")).toDouble(), 48.85, 1e-9);
}

TEST_F(ScriviPlanimetria, UnaSecondaEsportazioneLasciaUnSoloInsiemeETieneLIlluminazioneDeiVaniRimasti)
{
    ASSERT_TRUE(esporta().Riuscita);
    // Taken by room name and not by id, so the comparison after the second export holds even if
    // the rooms are written anew under other ids.
    const std::vector<Atteso> prima = elementi(pratica);
    // Lighting data typed in the main program, and a room added by hand without a plan.
    db::Query q(pratica.db, QStringLiteral("UPDATE ILLUMINAZIONE SET POTENZAAPPARECCHI = 120, TIPOCALCOLO = 'A' "
                                           "WHERE IDVANO IN (SELECT IDUNICO FROM EDIFICIO WHERE DESCRIZIONEBREVE = 'Soggiorno')"));
    // Exactly one row must change: if the name matched no room, the checks at the end would be
    // looking for data that was never there.
    EXPECT_EQ(q.exec(), 1);
    // This room shares the zone of the exported ones but is given no ID_TAVOLA, the column that
    // ties a room to its plan. An export that cleared the zone instead of the plan would delete
    // it.
    PraticaPlanimetria::inserisci(pratica.db, QStringLiteral("EDIFICIO"),
                                  {{"PADRE", pratica.zona}, {"TIPO", 2}, {"DESCRIZIONEBREVE", "Bagno a mano"}});

    ASSERT_TRUE(esporta().Riuscita);
    EXPECT_EQ(elementi(pratica), prima);
    // Rows left over from the first export would make four here, and four lighting rows below.
    EXPECT_EQ(pratica.leggi(QStringLiteral("EDIFICIO"), QStringLiteral("ID_TAVOLA"), pratica.tavola).size(), 2u);
    EXPECT_EQ(pratica.leggi(QStringLiteral("ILLUMINAZIONE"), QStringLiteral("ID_TAVOLA"), pratica.tavola).size(), 2u);
    EXPECT_EQ(pratica.leggi(QStringLiteral("EDIFICIO"), QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Bagno a mano")).size(), 1u);
    EXPECT_EQ(conta(pratica, "STRUTTUREV", "STR.501"), 1);
    // The room is sought again by name, since nothing promises that its id outlives an export. The
    // lighting data has to follow the name, or at least end up on the room that bears it.
    const auto soggiorno = pratica.leggi(QStringLiteral("EDIFICIO"), QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Soggiorno"));
    ASSERT_EQ(soggiorno.size(), 1u);
    const auto luci = pratica.leggi(QStringLiteral("ILLUMINAZIONE"), QStringLiteral("IDVANO"), soggiorno[0].at(QStringLiteral("IDUNICO")));
    ASSERT_EQ(luci.size(), 1u);
    EXPECT_DOUBLE_EQ(luci[0].at(QStringLiteral("POTENZAAPPARECCHI")).toDouble(), 120);
    EXPECT_EQ(luci[0].at(QStringLiteral("TIPOCALCOLO")).toString(), QStringLiteral("A"));
    const auto cucina = pratica.leggi(QStringLiteral("EDIFICIO"), QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Cucina"));
    const auto luciCucina = pratica.leggi(QStringLiteral("ILLUMINAZIONE"), QStringLiteral("IDVANO"), cucina.at(0).at(QStringLiteral("IDUNICO")));
    // The kitchen had nothing typed in, and must not inherit the living room's figures: the value
    // is still NULL, not 0 and not 120.
    EXPECT_TRUE(luciCucina.at(0).at(QStringLiteral("POTENZAAPPARECCHI")).isNull());
}

TEST_F(ScriviPlanimetria, UnErroreDelDatabaseLasciaOgniTabellaComEra)
{
    // A first export that succeeds fills the tables, so the failing one has rows to lose; on empty
    // tables an export that deletes and then fails would go unnoticed.
    ASSERT_TRUE(esporta().Riuscita);
    const QStringList tabelle = {QStringLiteral("EDIFICIO"), QStringLiteral("ELEMENTI"), QStringLiteral("ILLUMINAZIONE"),
                                 QStringLiteral("STRUTTUREV"), QStringLiteral("STRATISTRUTTUREV"), QStringLiteral("INFISSI")};
    // The second export meets a failing write after the rooms and a structure copy.
    std::vector<RigaPlanimetria> righe = pratica.righe();
    for (RigaPlanimetria &r : righe)
        if (r.TIPO == tipo_riga::MuroEsterno) {
            r.STRUTTURA = QStringLiteral("ARC.STR.502");
            AggiornaRigaPlanimetria(*pratica.db, r);
            break;
        }
    // The pictures are taken after the plan row is changed and before the trigger exists, so any
    // difference found later comes from the failing export.
    std::map<QString, QStringList> prima;
    for (const QString &t : tabelle)
        prima[t] = pratica.fotografia(t);
    // Only the insertion of a window fails, so the export is stopped midway, with part of its work
    // already done. In SQLite, RAISE(ABORT) undoes the statement that failed and leaves the
    // earlier ones of the transaction standing; those have to be rolled back by the export itself.
    pratica.db->exec(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON ELEMENTI WHEN NEW.TIPO = 5 "
                                    "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    const EsitoScritturaPlanimetria esito = esporta();
    EXPECT_FALSE(esito.Riuscita);
    // Some message must reach the caller; its wording is left open.
    EXPECT_FALSE(esito.Errore.isEmpty());
    // Every table is compared and named in the message, so a partial rollback shows which table
    // kept the changes.
    for (const QString &t : tabelle)
        EXPECT_EQ(pratica.fotografia(t), prima[t]) << t.toStdString();
}

TEST_F(ScriviPlanimetria, UnaVoceDArchivioIlCuiCodiceNelProgettoEAltraStrutturaEntraConUnCodiceNuovo)
{
    // Placed before the export: the project already has this code for a wall with another
    // description, so taking the code as proof that the item is there would give the plan the
    // wrong wall.
    PraticaPlanimetria::voce(pratica.db, "STRUTTUREV", "STR.501", "Muro del progetto", "Parete");
    ASSERT_TRUE(esporta().Riuscita);
    // The copy is found by the description it has in the archives, because its code is what the
    // export has to choose.
    const auto copie = pratica.leggi(QStringLiteral("STRUTTUREV"), QStringLiteral("DESCRIZIONEBREVE"),
                                     QStringLiteral("Muratura in laterizio 30 cm"));
    ASSERT_EQ(copie.size(), 1u);
    const QString nuovo = copie[0].at(QStringLiteral("CODICE")).toString();
    EXPECT_NE(nuovo, QStringLiteral("STR.501"));
    // The new code keeps the prefix of its kind; what follows the prefix is not fixed here.
    EXPECT_TRUE(nuovo.startsWith(QLatin1String("STR.")));
    // Renaming the copy is half the work: the elements must refer to the new code as well. With
    // STR.501 they would point to the project's own wall.
    for (const auto &e : pratica.leggi(QStringLiteral("ELEMENTI"), QStringLiteral("ID_TAVOLA"), pratica.tavola))
        if (e.at(QStringLiteral("DESCRIZIONE")).toString() == QLatin1String("Parete esterna"))
            EXPECT_EQ(e.at(QStringLiteral("CODICESTRUTTURA")).toString(), nuovo);
    // The layers follow the copy through its id, so the change of code must not cost any of them.
    EXPECT_EQ(pratica.leggi(QStringLiteral("STRATISTRUTTUREV"), QStringLiteral("IDUNICOSTRUTTURA"), copie[0].at(QStringLiteral("IDUNICO"))).size(), 2u);
    // The next export finds the copy.
    ASSERT_TRUE(esporta().Riuscita);
    // Without recognising its earlier copy under the new code, each export would see STR.501 taken
    // again and add one more wall.
    EXPECT_EQ(pratica.leggi(QStringLiteral("STRUTTUREV"), QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Muratura in laterizio 30 cm")).size(), 1u);
    EXPECT_EQ(conta(pratica, "STRUTTUREV", "STR.501"), 1);
}

// Plans written row by row: one room of 20 m² at 3 m and what the case puts in it.
class PlanimetriaARighe : public testing::Test {
protected:
    void SetUp() override
    {
        vano.IDTAVOLA = pratica.tavola;
        // The element rows built below name this number as their PADRE; the two must stay equal,
        // or the elements would belong to no room.
        vano.IDENTITA = 1;
        vano.TIPO = tipo_riga::Vano;
        vano.ICONA = icona_riga::Vano;
        vano.DESCRIZIONE = vano.IDENTIFICATIVOVANO = QStringLiteral("Camera");
        vano.SUPERFICIENETTA = 20;
        vano.ALTEZZA = 3;
        vano.SOLAIOSUP = vano.SOLAIOINF = QStringLiteral("ARC.SOL.501");
        vano.CONFINESUP = vano.CONFINEINF = confine::Esterno;
    }
    // Makes a row that hangs from the fixture's room, identity 1. IDPARETE is left alone: a test
    // that wants an opening on a wall sets it afterwards to the identity of the wall's row.
    RigaPlanimetria elemento(int tipo, int identita, const QString &struttura, double lunghezza, double altezza)
    {
        RigaPlanimetria r;
        r.IDTAVOLA = pratica.tavola;
        r.PADRE = 1;
        r.IDENTITA = identita;
        r.TIPO = tipo;
        r.STRUTTURA = struttura;
        r.LUNGHEZZA = lunghezza;
        r.ALTEZZA = altezza;
        r.CONFINE = 4;
        r.DIMENSIONEPT = QStringLiteral("Orizzontale");
        return r;
    }
    // Replaces the whole plan with the given rows and exports it without measures, so the areas
    // rest on the lengths in the rows. It can be called once per case in a loop: the export also
    // replaces the plan's earlier elements. The ASSERT returns from this function alone; the test
    // that called it goes on.
    void scrivi(const std::vector<RigaPlanimetria> &righe)
    {
        db::Table t(pratica.db, QStringLiteral("PLANIMETRIE"));
        t.open();
        // Without this the rows of the previous case would remain, with the same identities as the
        // new ones.
        db::Query(pratica.db, QStringLiteral("DELETE FROM PLANIMETRIE")).exec();
        for (const RigaPlanimetria &r : righe)
            AggiungiRigaPlanimetria(t, r);
        const EsitoScritturaPlanimetria esito = ScriviPlanimetriaInPratica(pratica.lavoro, pratica.archivi, pratica.tavola, pratica.zona);
        ASSERT_TRUE(esito.Riuscita) << esito.Errore.toStdString();
    }
    // Keeps the order in which the database returns the rows, which the test of the slabs relies
    // on.
    std::vector<std::map<QString, QVariant>> righeElementi(int tipo) const
    {
        std::vector<std::map<QString, QVariant>> out;
        for (const auto &e : pratica.leggi(QStringLiteral("ELEMENTI"), QStringLiteral("ID_TAVOLA"), pratica.tavola))
            if (e.at(QStringLiteral("TIPO")).toInt() == tipo)
                out.push_back(e);
        return out;
    }
    PraticaPlanimetria pratica;
    RigaPlanimetria vano;
};

TEST_F(PlanimetriaARighe, LAreaNettaDelMuroPerdeLaFinestraQualunqueSiaLOrdineDelleRighe)
{
    // Wall 5 m by 3 m, window 1.20 m by 1.50 m: 15.00 - 1.80 = 13.20, the window's row first
    // (lower identity) or last.
    for (const auto &[muro, finestra] : {std::pair{10, 5}, std::pair{5, 10}}) {
        SCOPED_TRACE(muro);
        RigaPlanimetria f = elemento(tipo_riga::Finestra, finestra, QStringLiteral("ARC.INF.501"), 1.2, 1.5);
        // The link to the wall is its identity in the plan, not its place in the vector.
        f.IDPARETE = muro;
        scrivi({vano, elemento(tipo_riga::MuroEsterno, muro, QStringLiteral("ARC.STR.501"), 5, 3), f});
        const auto muri = righeElementi(3);
        ASSERT_EQ(muri.size(), 1u);
        // If the wall were written before its window had been seen, the case with the lower wall
        // identity would give the gross 15.00.
        EXPECT_DOUBLE_EQ(muri[0].at(QStringLiteral("DIMENSIONE")).toDouble(), 13.2);
        EXPECT_EQ(muri[0].at(QStringLiteral("ORIENTAMENTO")).toString(), QStringLiteral("Sud"));
        // The exported number of the wall is not fixed; it matters that the window carries the
        // same one.
        EXPECT_EQ(righeElementi(5).at(0).at(QStringLiteral("IDPARETE")), muri[0].at(QStringLiteral("IDPARETE")));
    }
}

TEST_F(PlanimetriaARighe, SolaiPerConfine)
{
    struct Caso {
        int inferiore, superiore;  // -10: the zone not served
        std::vector<std::tuple<QString, bool, int>> attesi;  // TIPOSOLAIO, PARETEINTERNA, CONFINE (0: none)
    };
    const int z = -10;
    // The lower slab comes first, then the upper. Towards the outside they are "1" and "3", within
    // the zone "5" both, towards the zone not served "1" and "2", which alone are internal and
    // name the zone as their boundary. On the ground the lower one disappears and "3" remains.
    const Caso casi[] = {
        {confine::Esterno, confine::Esterno, {{QStringLiteral("1"), false, 0}, {QStringLiteral("3"), false, 0}}},
        {confine::InternoZona, confine::InternoZona, {{QStringLiteral("5"), false, 0}, {QStringLiteral("5"), false, 0}}},
        {z, z, {{QStringLiteral("1"), true, z}, {QStringLiteral("2"), true, z}}},
        {confine::SuTerreno, confine::Esterno, {{QStringLiteral("3"), false, 0}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.inferiore);
        // A copy, so that the boundaries of one case do not stay in the fixture's row for the
        // next.
        RigaPlanimetria v = vano;
        v.CONFINEINF = c.inferiore == z ? pratica.zonaNonServita : c.inferiore;
        v.CONFINESUP = c.superiore == z ? pratica.zonaNonServita : c.superiore;
        scrivi({v});
        std::vector<std::tuple<QString, bool, int>> trovati;
        for (const auto &e : righeElementi(4)) {
            EXPECT_DOUBLE_EQ(e.at(QStringLiteral("DIMENSIONE")).toDouble(), 20);
            EXPECT_DOUBLE_EQ(e.at(QStringLiteral("ALTEZZAPARETECOMPLESSA")).toDouble(), 3);
            // NULL is read as 0, the value by which the cases say that no boundary is written.
            const int confine = e.at(QStringLiteral("CONFINE")).isNull() ? 0 : e.at(QStringLiteral("CONFINE")).toInt();
            trovati.emplace_back(e.at(QStringLiteral("TIPOSOLAIO")).toString(), e.at(QStringLiteral("PARETEINTERNA")).toBool(),
                                 confine == pratica.zonaNonServita ? z : confine);
        }
        // Compares number and order too: a floor written for the room on the ground would fail
        // here as an extra entry.
        EXPECT_EQ(trovati, c.attesi);
    }
}

TEST_F(PlanimetriaARighe, RigheDiUnaFinestraPerParapettoCassonettoEPonteTermico)
{
    struct Caso {
        QString parapetto, cassonetto, ponte;
        std::vector<int> tipi;  // of the window's elements, in order
    };
    // In the full case the order is window, parapet, box, thermal bridge. The last two cases sit
    // on either side of the limit: "PRA.12" has six characters and yields no row, "PRA.STR" has
    // seven and yields the parapet's.
    const Caso casi[] = {
        {{}, {}, {}, {5}},
        {QStringLiteral("ARC.STR.502"), QStringLiteral("ARC.STR.503"), QStringLiteral("ARC.PTR.501"), {5, 3, 3, 6}},
        {QStringLiteral("PRA.12"), QStringLiteral("ARC.S"), {}, {5}},  // six characters or fewer: ignored
        {QStringLiteral("PRA.STR"), {}, {}, {5, 3}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.parapetto.toStdString());
        // No wall row and no IDPARETE: the window is written all the same.
        RigaPlanimetria f = elemento(tipo_riga::Finestra, 7, QStringLiteral("ARC.INF.501"), 1.2, 1.5);
        f.STRUTTURAPARA = c.parapetto;
        // The two heights are set in every case, the first included, where the window alone is
        // expected: a height without a structure adds no row.
        f.ALTEZZAPARA = 0.9;
        f.STRUTTURACASSO = c.cassonetto;
        f.ALTEZZACASSO = 0.3;
        f.STRUTTURAPT = c.ponte;
        scrivi({vano, f});
        std::vector<int> tipi;
        // All the rows born of the window carry the identity of its plan row, 7, and this
        // separates them from the room's slabs.
        for (const auto &e : pratica.leggi(QStringLiteral("ELEMENTI"), QStringLiteral("ID_ENTITA"), 7))
            tipi.push_back(e.at(QStringLiteral("TIPO")).toInt());
        EXPECT_EQ(tipi, c.tipi);
    }
}

}  // namespace
