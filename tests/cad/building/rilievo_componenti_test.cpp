// The component survey without its window: the size of each kind of entity, the rows of the
// selected entities, the survey in progress confirmed or taken back through its live filter, the
// values applied to selected rows and the rows selected in the drawing by their handles.

#include "cad/building/rilievo_componenti.h"

#include "cad/draw/costruttori_curve.h"
#include "cad/draw/ellisse.h"
#include "cad/geometry/costruttori.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace {

using namespace cad;
constexpr double kPi = std::numbers::pi;

// The tests drive SessioneRilievo directly: entities go into ctx, Apri turns the selected ones
// into rows, and Chiudi keeps or removes those rows. The database sits in a temporary folder of
// each test.
struct Rilievo : ::testing::Test {
    ContestoDisegno ctx;
    QTemporaryDir dir;
    LuogoMisure luogo;
    // Apri gives this height to the new rows, and a confirmed Chiudi writes the height of the
    // current row back into it, so it carries over from one survey to the next.
    double ultimaAltezza = 2.7;
    void SetUp() override
    {
        ctx.ListaLayer.push_back({QStringLiteral("0"), kColoreBianco, 0, 0});
        luogo = *LuogoMisureDisegno(dir.filePath(QStringLiteral("Casa.dxf")));
    }
    int linea(double e1, double n1, double q1, double e2, double n2, double q2, std::int16_t sel = 1)
    {
        return CreaEntitaLinea(ctx, 0, -1, -1, e1, n1, q1, e2, n2, q2, 0, sel, QLatin1Char(' '), 0, 1, 0);
    }
    // Builds a header followed by one secondary record for each side. The index wraps round, so
    // the last vertex joins the first: four vertices make four sides and five records in all.
    int area(std::vector<std::pair<double, double>> v, std::int16_t sel = 1)
    {
        const int t = CreaEntitaGenerica(ctx, QChar(entita::Area), 0, -1, -1, 0, -1, 0, 0, v[0].first, v[0].second, 0, sel,
                                         QLatin1Char(' '), 0, 0);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const auto &a = v[i], &b = v[(i + 1) % v.size()];
            CreaRecordSecondario(ctx, QChar(entita::Area), QLatin1Char(' '), 0, a.first, a.second, 0, b.first, b.second, 0, 11, 0);
        }
        return t;
    }
    // A polyline of vertices (east, north, bulge of the side that starts there).
    int polilinea(std::vector<std::array<double, 3>> v, std::int16_t sel = 1)
    {
        // Unlike area, no side is added back to the first vertex, so the polyline stays open and
        // its length has no closing side.
        const int t = CreaTestataPolilinea(ctx, 0, sel, QLatin1Char(' '), 0, 0);
        for (const auto &p : v)
            CreaVerticePolilinea(ctx, 0, -1, -1, p[0], p[1], 0, p[2], 0, 0, int(ctx.ListaEntita.size()), QLatin1Char(' '), 0, 3, 0);
        return t;
    }
    // The handle still identifies the entity after other records are removed, when an index may
    // point elsewhere.
    std::int64_t gestore(int testa) const { return ctx.ListaEntita[std::size_t(testa)]->Gestore; }
    // Counts headers only, so an entity made of several records counts once.
    int selezionate() const
    {
        int n = 0;
        for (const auto &r : ctx.ListaEntita)
            n += r->testata() && r->Selezionato > 0;
        return n;
    }
    // Walks the table of the session, so its live filter applies. The cursor is left at the end,
    // and a test must move it before reading or editing a record.
    std::vector<double> colonna(db::Table &t, const QString &campo)
    {
        std::vector<double> v;
        for (t.first(); !t.eof(); t.next())
            v.push_back(t.field(campo).asDouble());
        return v;
    }
    // Asks the database for the count, so rows hidden by the filter of a session are included.
    qint64 righeTabella() const { return DatabaseMisure(luogo)->rowCount(kTabellaRilievo); }
};

TEST_F(Rilievo, DimensioniPerTipoDiEntita)
{
    struct Caso {
        int testa;
        const char *tipo;
        double dimensione;
    };
    // The line gives √(2² + 2² + 1²) = 3. The first arc is radius 2 times π/2; the second goes
    // from 1.5π to 0.5π, a difference of −π that becomes π after a full turn is added. The area
    // reports its perimeter, 2 × (4 + 5) = 18, not its surface of 20. Bulge 1 is the tangent of a
    // quarter of the sweep, hence a half circle of length π on the chord of 2.
    const std::vector<Caso> casi{
        {linea(0, 0, 0, 2, 2, 1), "Linea", 3},  // in space
        {CreaEntitaArco(ctx, 0, -1, -1, 1, 1, 0, 2, 0, kPi / 2, 0, 1, QLatin1Char(' '), 0, 7, 0), "Arco", kPi},
        // An arc across east: its end is below its start.
        {CreaEntitaArco(ctx, 0, -1, -1, 0, 0, 0, 1, 1.5 * kPi, 0.5 * kPi, 0, 1, QLatin1Char(' '), 0, 7, 0), "Arco", kPi},
        {CreaEntitaCerchio(ctx, 0, -1, -1, 5, 5, 0, 6, 5, 0, 0, 1, QLatin1Char(' '), 0, 4, 0), "Cerchio", 2 * kPi},
        {area({{0, 0}, {4, 0}, {4, 5}, {0, 5}}), "Area - Poligono", 18},
        // A half circle of radius 1 (bulge 1) and a straight side of 3; no closing side.
        {polilinea({{0, 0, 1}, {2, 0, 0}, {2, 3, 0}}), "Polilinea curva", kPi + 3},
        {polilinea({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}), "Polilinea", 7},
        // A bulge below the threshold counts as straight.
        {polilinea({{0, 0, 1e-8}, {3, 0, 0}}), "Polilinea", 3},
    };
    for (const Caso &c : casi) {
        const auto m = MisuraEntitaRilievo(ctx, c.testa);
        // Stops the test before an empty result is dereferenced; the later use of the first case
        // relies on this check too.
        ASSERT_TRUE(m) << c.tipo;
        EXPECT_EQ(m->TipoEntita, QString::fromUtf8(c.tipo));
        EXPECT_NEAR(m->Dimensione, c.dimensione, 1e-9) << c.tipo;
    }
    const auto l = MisuraEntitaRilievo(ctx, casi[0].testa);
    // The end points are kept in plan only: the height difference of 1 counts in the size but does
    // not appear here.
    EXPECT_EQ((std::array{l->Est1, l->Nord1, l->Est2, l->Nord2}), (std::array{0.0, 0.0, 2.0, 2.0}));
    // An ellipse of semi-axes 2 and 1: Ramanujan's perimeter, π(3(a + b) − √((3a + b)(a + 3b))).
    const int ellisse = CreaEntitaEllisse(ctx, 0, -1, -1, 0, 0, 0, 2, 0, 0, 0.5, 0, 2 * kPi, 0, 1, QLatin1Char(' '), 0, 30, 0);
    const auto e = MisuraEntitaRilievo(ctx, ellisse);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->TipoEntita, QStringLiteral("Ellisse"));
    // With a = 2 and b = 1 the terms are 3 × 3 = 9 and 7 × 5 = 35, about 9.688 in all. The formula
    // is itself an approximation, so the tolerance is far wider than the 1e-9 used above.
    EXPECT_NEAR(e->Dimensione, kPi * (9 - std::sqrt(35.0)), 0.02);
    const int punto = CreaEntitaPunto(ctx, 0, -1, 0, 1, 1, 0, 1, QLatin1Char(' '), 0, 2, 0);
    // A point has no length, so there is no measure at all rather than a size of 0.
    EXPECT_FALSE(MisuraEntitaRilievo(ctx, punto));
}

TEST_F(Rilievo, AreaEPerimetroInOgniVerso)
{
    // The same 4 × 5 rectangle counterclockwise and then clockwise. A signed sum over the sides
    // would change sign between the two, while the area must be 20 both times.
    for (const auto &v : {std::vector<std::pair<double, double>>{{1, 1}, {5, 1}, {5, 6}, {1, 6}},
                          std::vector<std::pair<double, double>>{{1, 1}, {1, 6}, {5, 6}, {5, 1}}}) {
        const AreaRilievo a = AreaPerimetroEntita(ctx, area(v));
        EXPECT_DOUBLE_EQ(a.Area, 20);
        EXPECT_DOUBLE_EQ(a.Perimetro, 18);
    }
    // An L of 3 × 3 less 2 × 2.
    const AreaRilievo l = AreaPerimetroEntita(ctx, area({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}));
    // 9 − 4 = 5, and the sides add up to 3 + 1 + 2 + 2 + 1 + 3 = 12.
    EXPECT_DOUBLE_EQ(l.Area, 5);
    EXPECT_DOUBLE_EQ(l.Perimetro, 12);
}

TEST_F(Rilievo, GestoriInEsadecimale)
{
    // Six digits are the least width, not the limit: 42 is 2A padded with zeros, while a handle of
    // eight digits is written whole.
    EXPECT_EQ(TestoGestore(42), QStringLiteral("00002A"));
    EXPECT_EQ(TestoGestore(0x1ABCDEF0), QStringLiteral("1ABCDEF0"));
    EXPECT_EQ(GestoreDaTesto(QStringLiteral("00002a")), std::optional<std::int64_t>(42));
    // Zero is a valid hexadecimal number but is refused as a handle, like empty text, foreign
    // characters and a sign.
    for (const char *no : {"", "G12", "12,5", "-1", "0"})
        EXPECT_FALSE(GestoreDaTesto(QString::fromUtf8(no))) << no;
}

TEST_F(Rilievo, StruttureVerticaliAnnullateEConfermate)
{
    const int a = linea(0, 0, 0, 2, 2, 1), b = linea(0, 0, 0, 0, 4, 0);
    linea(9, 9, 0, 9, 12, 0, 0);                              // not selected
    CreaEntitaPunto(ctx, 0, -1, 0, 1, 1, 0, 1, QLatin1Char(' '), 0, 2, 0);  // selected, no size
    const VoceRilievo voce{QStringLiteral("Muratura in laterizio"), 17};
    {
        SessioneRilievo s(ctx, luogo, tipo_rilievo::StruttureVerticali);
        // The result is the number of rows added: the two selected lines, without the selected
        // point.
        EXPECT_EQ(s.Apri(voce, ultimaAltezza), 2);
        // Opening clears the selection, so the same entities must be marked again before they can
        // be surveyed a second time.
        EXPECT_EQ(selezionate(), 0);
        db::Table &t = s.Tabella();
        EXPECT_EQ(colonna(t, QStringLiteral("DIMENSIONE")), (std::vector<double>{3, 4}));
        EXPECT_EQ(colonna(t, QStringLiteral("ALTEZZA")), (std::vector<double>{2.7, 2.7}));
        // The column reader has left the table at its end, so the cursor goes back before the
        // fields are read.
        t.first();
        EXPECT_EQ(t.field(QStringLiteral("TIPOLOGIA")).asInteger(), 1);
        EXPECT_EQ(t.field(QStringLiteral("TIPOENTITA")).asString(), QStringLiteral("Linea"));
        EXPECT_EQ(t.field(QStringLiteral("GESTORE")).asString(), TestoGestore(gestore(a)));
        EXPECT_EQ(t.field(QStringLiteral("DESCRIZIONE")).asString(), voce.Descrizione);
        EXPECT_EQ(t.field(QStringLiteral("IDSTRUTTURA")).asInteger(), 17);
        // Closing without confirming deletes the rows that Apri wrote, as the count of 0 below
        // shows.
        s.Chiudi(false, ultimaAltezza);
    }
    EXPECT_EQ(righeTabella(), 0);
    // Surveyed again and confirmed: the rows leave the survey, the current height is kept.
    for (int i : {a, b})
        ctx.ListaEntita[std::size_t(i)]->Selezionato = 1;
    {
        SessioneRilievo s(ctx, luogo, tipo_rilievo::StruttureVerticali);
        s.Apri(voce, ultimaAltezza);
        db::Table &t = s.Tabella();
        t.first();
        t.edit();
        // Only the first row changes and the edit is not posted. Chiudi must still pick up 3.1
        // from this current record.
        t.field(QStringLiteral("ALTEZZA")).setDouble(3.1);
        s.Chiudi(true, ultimaAltezza);
        EXPECT_DOUBLE_EQ(ultimaAltezza, 3.1);
    }
    ctx.ListaEntita[std::size_t(b)]->Selezionato = 1;
    SessioneRilievo nuovo(ctx, luogo, tipo_rilievo::StruttureVerticali);
    // The table already holds the two confirmed rows, yet the session shows one: its filter admits
    // only the survey in progress.
    EXPECT_EQ(nuovo.Apri(voce, ultimaAltezza), 1);
    EXPECT_EQ(colonna(nuovo.Tabella(), QStringLiteral("DIMENSIONE")), std::vector<double>{4});  // only the new survey
    EXPECT_EQ(colonna(nuovo.Tabella(), QStringLiteral("ALTEZZA")), std::vector<double>{3.1});
    SessioneRilievo elenco(ctx, luogo, tipo_rilievo::Elenco);
    elenco.Apri({}, 0);
    // Two confirmed rows and the one still in progress. The list adds none of its own, although
    // Apri is called here as well.
    EXPECT_EQ(elenco.Tabella().recordCount(), 3);
}

TEST_F(Rilievo, StruttureOrizzontaliAnnullateTolgonoSoloLAreaDisegnata)
{
    const int altra = linea(0, 0, 0, 1, 0, 0, 0);
    // Drawn clockwise, so a positive 20 in the row also depends on the area being independent of
    // the direction.
    const int testa = area({{1, 1}, {1, 6}, {5, 6}, {5, 1}});
    // Read now, because the header will no longer be there once the survey is cancelled.
    const std::int64_t g = gestore(testa);
    linea(0, 0, 0, 2, 0, 0);  // selected, but no area: no row
    SessioneRilievo s(ctx, luogo, tipo_rilievo::StruttureOrizzontali);
    EXPECT_EQ(s.Apri({QStringLiteral("Solaio"), 3}, ultimaAltezza), 1);
    db::Table &t = s.Tabella();
    t.first();
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("DIMENSIONE")).asDouble(), 20);
    // For a horizontal structure DIMENSIONE is the surface and ALTEZZA carries the perimeter, 2 ×
    // (4 + 5) = 18, instead of the last height of 2.7.
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("ALTEZZA")).asDouble(), 18);
    EXPECT_EQ(t.field(QStringLiteral("TIPOENTITA")).asString(), QStringLiteral("Area - Poligono"));
    const std::size_t prima = ctx.ListaEntita.size();
    // The third argument is the handle of the drawn area: cancelling removes that entity from the
    // drawing along with the rows of the survey.
    EXPECT_TRUE(s.Chiudi(false, ultimaAltezza, g));
    // The header and its four sides go together. A side left behind would be a record without its
    // entity.
    EXPECT_EQ(ctx.ListaEntita.size(), prima - 5);
    for (const auto &r : ctx.ListaEntita)
        EXPECT_NE(r->Gestore, g);
    // The line created before the area keeps its index, so what was removed is the area and
    // nothing ahead of it.
    EXPECT_EQ(ctx.ListaEntita[std::size_t(altra)]->Entita, QChar(entita::Linea));
    EXPECT_EQ(righeTabella(), 0);
}

TEST_F(Rilievo, ZonaApplicataAlleRigheScelteOATutte)
{
    for (int k = 0; k < 4; ++k)
        linea(0, 0, 0, k + 1, 0, 0);
    SessioneRilievo s(ctx, luogo, tipo_rilievo::Infissi);
    s.Apri({QStringLiteral("Finestra"), 5}, ultimaAltezza);
    db::Table &t = s.Tabella();
    const auto zone = [&] {
        QStringList z;
        for (t.first(); !t.eof(); t.next())
            z << t.field(QStringLiteral("ZONA")).asString();
        return z;
    };
    // Record 2 is row 1 in the list of rows given to ApplicaCampo.
    t.setRecNo(2);
    t.edit();
    t.field(QStringLiteral("ZONA")).setString(QStringLiteral("Zona A"));
    // The value comes from the current record, whose edit is still open; the rows only say where
    // it is to be written.
    s.ApplicaCampo(QStringLiteral("ZONA"), {0, 1, 3});
    EXPECT_EQ(zone(), (QStringList{QStringLiteral("Zona A"), QStringLiteral("Zona A"), QString(), QStringLiteral("Zona A")}));
    t.setRecNo(3);
    t.edit();
    t.field(QStringLiteral("ZONA")).setString(QStringLiteral("Zona B"));
    s.ApplicaCampo(QStringLiteral("ZONA"), {2});  // one row: every row of the survey
    // Writing to every row moves through the table, so the cursor has to be brought back. This is
    // checked before zone(), which moves it again.
    EXPECT_EQ(t.recNo(), 3);
    EXPECT_EQ(zone(), QStringList(4, QStringLiteral("Zona B")));
    // Four equal names come back as one.
    EXPECT_EQ(s.NomiDistinti(QStringLiteral("ZONA")), QStringList{QStringLiteral("Zona B")});
    // Item 0 is the hint for the zone and item 1 the one for the height; the argument is the
    // number of selected rows, and only more than one limits the action to them.
    EXPECT_EQ(SuggerimentiApplica(3).at(0), QStringLiteral("Applica ai RECORD SELEZIONATI questo Nome Zona"));
    EXPECT_EQ(SuggerimentiApplica(1).at(1), QStringLiteral("Applica a TUTTI i record questa Altezza"));
}

TEST_F(Rilievo, RigheSelezionateNelDisegnoEGestoriNonValidi)
{
    const int a = linea(0, 0, 0, 1, 0, 0), b = linea(0, 0, 0, 2, 0, 0), c = linea(0, 0, 0, 3, 0, 0);
    SessioneRilievo s(ctx, luogo, tipo_rilievo::StruttureVerticali);
    s.Apri({QStringLiteral("Parete"), 1}, ultimaAltezza);
    db::Table &t = s.Tabella();
    t.setRecNo(2);
    t.edit();
    // Z is not a hexadecimal digit, so the text cannot be turned into a handle.
    t.field(QStringLiteral("GESTORE")).setString(QStringLiteral("ZZ-1"));
    t.post();
    // A handle that cannot be read is collected and passed over, not a reason to stop: the third
    // line is still selected after the bad second row.
    const QStringList scartati = s.SelezionaNelDisegno({0, 1, 2});
    EXPECT_EQ(scartati, QStringList{QStringLiteral("ZZ-1")});
    EXPECT_EQ(ctx.ListaEntita[std::size_t(a)]->Selezionato, 1);
    EXPECT_EQ(ctx.ListaEntita[std::size_t(b)]->Selezionato, 0);
    EXPECT_EQ(ctx.ListaEntita[std::size_t(c)]->Selezionato, 1);
    EXPECT_TRUE(SessioneRilievo::MessaggioGestoriNonValidi(scartati).contains(QStringLiteral("\"ZZ-1\"")));
    // Deleting rows 0 and 2 leaves the middle one.
    EXPECT_EQ(DomandaEliminaRighe(2), QStringLiteral("Eliminare TUTTI i 2 record selezionati?"));
    EXPECT_EQ(DomandaEliminaRighe(1), QStringLiteral("Eliminare il record selezionato?"));
    // Both numbers are positions before the deletion. Taking row 2 first leaves row 0 where it
    // was; in the other order the old row 2 would have moved to 1.
    s.EliminaRighe({2, 0});
    ASSERT_EQ(t.recordCount(), 1);
    t.first();
    EXPECT_EQ(t.field(QStringLiteral("GESTORE")).asString(), QStringLiteral("ZZ-1"));
}

TEST_F(Rilievo, AvvioOrizzontalePreparaIlLayerEIlColore)
{
    // One state serves both calls, because the counter that changes the colour is carried in it.
    StatoMisure m;
    m.Metodo = int(MetodoArea::Diagonale);
    EXPECT_EQ(PreparaRilievoOrizzontale(ctx, m), InputContorno::Diagonale);
    // 7424 + 16384 = 23808. The second start gives 58 instead of 29, a step of 29 for each call,
    // so successive surveys get different colours.
    EXPECT_EQ(ctx.ColoreCorrente, 29 * 256 + 16384);
    EXPECT_EQ(ctx.ListaLayer.at(std::size_t(ctx.LayerCorrente)).Nome, QStringLiteral("LEGGE10"));
    EXPECT_EQ(ctx.ListaLayer.at(std::size_t(ctx.LayerCorrente)).Colore, 0x808080);
    m.Metodo = int(MetodoArea::Polilinee);
    EXPECT_EQ(PreparaRilievoOrizzontale(ctx, m), InputContorno::Nessuno);
    EXPECT_EQ(ctx.ColoreCorrente, 58 * 256 + 16384);  // the room counter shared with the rooms
    // Layer "0" and LEGGE10: the second start finds the layer already there and does not add
    // another.
    EXPECT_EQ(ctx.ListaLayer.size(), 2u);
    // The description is put in capitals inside the message, and lines end with a carriage return
    // and a line feed.
    EXPECT_EQ(TestoAvvioRilievo(1, QStringLiteral("Muro a cassetta")),
              QStringLiteral("Selezionare tutte le Strutture Verticali del tipo: \r\nMURO A CASSETTA\r\n\r\nAl termine premere il tasto destro del mouse."));
}

}  // namespace
