// The window archive without its dialog: the layout and enabling rules of the detail pages,
// the change triggers that compute a type again as the user types, the type computed as the
// archive holds it, and the thermal bridges offered around a window.

#include "archives/envelope/windows/aspetto_infisso.h"
#include "archives/envelope/windows/gestori_infisso.h"
#include "archives/envelope/windows/infissi_archivio.h"

#include "calc/routines/windows/componenti_infisso.h"
#include "platform/db/database.h"
#include "project/schema/elementi.h"
#include "support/archivi_prova.h"
#include "support/righe_prova.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(AspettoInfissoTest, ADoubleWindowShowsItsOuterPanelsAndDeclaresTheFramesUfASingleOneTheWholeUw)
{
    DatiAspettoInfisso d;
    // Method 3 is the declared one. What the declared value means then depends on whether the
    // window is double, the only thing that changes between the two halves of this test.
    d.tipoCalcoloTelaio = 3;
    d.doppio = true;
    AspettoInfisso a = RegoleAspettoInfisso(d, {});
    EXPECT_TRUE(a.esterno);
    EXPECT_EQ(a.paginaTelaio, kPaginaDichiarato);
    EXPECT_EQ(a.campoDichiarato, QStringLiteral("COEFTRASMITTANZATELAIO"));
    EXPECT_EQ(a.simboloDichiarato, QStringLiteral(" Uf"));
    // The titles speak of an inner window only while there is an outer one to tell it from.
    EXPECT_EQ(a.titoloTelaio, QStringLiteral(" Telaio infisso interno: "));
    EXPECT_EQ(a.titoloStruttura, QStringLiteral(" Infisso interno: "));
    EXPECT_EQ(a.voceVedi, QStringLiteral("Vedi infisso interno ..."));

    d.doppio = false;
    a = RegoleAspettoInfisso(d, {});
    EXPECT_FALSE(a.esterno);
    EXPECT_EQ(a.campoDichiarato, QStringLiteral("CONDUTTIVITATERMICA"));
    EXPECT_EQ(a.simboloDichiarato, QStringLiteral(" Uw"));
    EXPECT_EQ(a.etichettaDichiarato, QStringLiteral("  Trasmittanza complessiva infisso: "));
    EXPECT_EQ(a.titoloTelaio, QStringLiteral(" Telaio infisso: "));
    EXPECT_EQ(a.titoloVetro, QStringLiteral(" Vetro infisso: "));
    EXPECT_EQ(a.titoloStruttura, QStringLiteral(" Struttura infisso : "));
    EXPECT_EQ(a.titoloPannello, QStringLiteral(" Pannello opaco"));
    EXPECT_EQ(a.voceVedi, QStringLiteral("Vedi infisso ..."));
}

TEST(AspettoInfissoTest, TheMethodsChooseTheSubPagesAndTheGlazingMethodTheOpaqueJoint)
{
    // Each row gives the frame method, the glazing method and whether the type is calculated, then
    // the pages expected. Method 1 opens the standard's page, 2 the appendix, 3 the declared
    // value. The second and third rows cross the two methods, so a frame page chosen from the
    // glazing method would fail.
    const struct {
        int telaio, vetro;
        bool calcolato;
        int paginaTelaio, paginaVetro, paginaStruttura;
        bool giunto;
    } casi[] = {
        {1, 1, true, kPaginaNorma, kPaginaNorma, kStrutturaCalcolata, false},
        {2, 3, true, kPaginaAppendice, kPaginaDichiarato, kStrutturaCalcolata, true},
        {3, 2, false, kPaginaDichiarato, kPaginaAppendice, kStrutturaDichiarata, true},
        {0, 0, true, kPaginaDichiarato, kPaginaDichiarato, kStrutturaCalcolata, true},  // unset: declared
    };
    for (const auto &c : casi) {
        DatiAspettoInfisso d;
        d.tipoCalcoloTelaio = c.telaio;
        d.tipoCalcoloVetro = c.vetro;
        d.calcolato = c.calcolato;
        const AspettoInfisso a = RegoleAspettoInfisso(d, {});
        EXPECT_EQ(a.paginaTelaio, c.paginaTelaio) << c.telaio;
        EXPECT_EQ(a.paginaVetro, c.paginaVetro) << c.vetro;
        EXPECT_EQ(a.paginaStruttura, c.paginaStruttura);
        // The joint follows the glazing method alone: in these rows it is off for method 1 and on
        // for 2, 3 and 0, whatever the frame's method is.
        EXPECT_EQ(a.giuntoOpaco, c.giunto) << c.vetro;
    }
}

TEST(AspettoInfissoTest, AProjectsCopyAndAnImprovementMeasureHideWhatTheyDoNotEdit)
{
    DatiAspettoInfisso d;
    // A skylight of type 2 shows its own data and the canopy, and takes away the choice of
    // opening. The data stay a skylight through the whole test.
    d.lucernario = true;
    d.tipoLucernario = QStringLiteral("2");
    AspettoInfisso a = RegoleAspettoInfisso(d, {});
    EXPECT_TRUE(a.dimensioni && a.adduttanze && a.elementiAggiuntivi && a.schedaIlluminazione);
    EXPECT_FALSE(a.dimensioniBloccate);
    EXPECT_TRUE(a.datiLucernario && a.tettoia);
    EXPECT_FALSE(a.apertura);

    ModoAspettoInfisso progetto;
    progetto.progetto = true;
    // With the daylight factor off, both the lighting tab and the skylight box must go, although
    // the type is still a skylight.
    progetto.fattoreLuce = false;
    a = RegoleAspettoInfisso(d, progetto);
    EXPECT_TRUE(a.dimensioni && a.dimensioniBloccate) << "a calculated type: the element's size, read only";
    EXPECT_FALSE(a.adduttanze || a.elementiAggiuntivi);
    EXPECT_FALSE(a.schedaIlluminazione || a.casellaLucernario) << "no daylight calculation in the project";
    // Only this flag changes, so the size depends on the type being calculated as well as on the
    // mode.
    d.calcolato = false;
    EXPECT_FALSE(RegoleAspettoInfisso(d, progetto).dimensioni) << "a declared type has no size to show";

    ModoAspettoInfisso interventi;
    interventi.interventi = true;
    // The data are still those of a declared skylight from the step above. Here the tabs for
    // structure, panel, drawing and lighting go too.
    a = RegoleAspettoInfisso(d, interventi);
    EXPECT_FALSE(a.calcolatoModificabile || a.dimensioni || a.adduttanze || a.elementiAggiuntivi);
    EXPECT_FALSE(a.schedaStruttura || a.schedaPannello || a.schedaDisegno || a.schedaIlluminazione);
}

TEST(AspettoInfissoTest, TheFrameSectionsAndDimensionsFollowTheMaterialAndTheSection)
{
    using D = std::array<bool, 4>;
    // The material is decided first: 1 and 2 open the wood sections, 3 the metal ones, 4 and 6
    // none. The section then counts only within its material. For wood, section 1 uses two
    // dimensions, 4 three, 5 four and 9 none; metal keeps d1 alone, and its sections 7 and 8 ask
    // for the areas too. Section 7 under material 4 therefore opens nothing.
    const struct {
        int materiale, sezione;
        bool legno, metallo;
        D dimensioni;
        bool aree;
    } casi[] = {
        {1, 1, true, false, {true, true, false, false}, false},
        {2, 4, true, false, {true, true, true, false}, false},
        {1, 5, true, false, {true, true, true, true}, false},
        {1, 9, true, false, {false, false, false, false}, false},
        {3, 1, false, true, {true, false, false, false}, false},  // a wood section left: still only d1
        {3, 7, false, true, {true, false, false, false}, true},
        {3, 8, false, true, {true, false, false, false}, true},
        {4, 7, false, false, {false, false, false, false}, false},
        {6, 2, false, false, {false, false, false, false}, false},
    };
    for (const auto &c : casi) {
        const StatoTelaio s = RegoleTelaio(c.materiale, c.sezione);
        EXPECT_EQ(s.sezioniLegno, c.legno) << c.materiale << " " << c.sezione;
        EXPECT_EQ(s.sezioniMetallo, c.metallo) << c.materiale << " " << c.sezione;
        EXPECT_EQ(s.geometria, c.legno || c.metallo);
        EXPECT_EQ(s.dimensioni, c.dimensioni) << c.materiale << " " << c.sezione;
        EXPECT_EQ(s.aree, c.aree) << c.materiale << " " << c.sezione;
    }
    // The number of panes decides: two enable the second glass, three the third as well. The
    // reflective film in the name changes nothing, and an empty type counts as a single pane.
    for (const auto &[tipo, secondo, terzo] : {std::tuple{"Singolo con pellicola riflettente", false, false},
                                               std::tuple{"Doppio", true, false},
                                               std::tuple{"Doppio con pellicola riflettente", true, false},
                                               std::tuple{"Triplo", true, true}, std::tuple{"", false, false}}) {
        EXPECT_EQ(RegoleVetro(QLatin1String(tipo)).secondo, secondo) << tipo;
        EXPECT_EQ(RegoleVetro(QLatin1String(tipo)).terzo, terzo) << tipo;
    }
    // A central piece stands between two sashes, so one sash has none.
    EXPECT_FALSE(TelaioCentraleAbilitato(1));
    EXPECT_TRUE(TelaioCentraleAbilitato(2));
}

// A window type of an archive folder with the triggers of the dialog on it; the
// recalculation writes the fields the calculation writes, some of them watched themselves.
class GestoriInfissoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Table and rows are made before the triggers are attached, so the set-up itself adds
        // nothing to the counters.
        schema::CreaTabellaINFISSI(cartella.path(), true);
        infissi.setDatabase(db::Database::openFolder(cartella.path()));
        infissi.setTableName(QStringLiteral("INFISSI"));
        infissi.open();
        categoria = AggiungiRigaProva(infissi, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Finestre"}});
        tipo = AggiungiRigaProva(infissi, {{"TIPO", 1}, {"PADRE", categoria}, {"CODICE", "INF.001"},
                                           {"INFISSOCALCOLATO", true}, {"NUMEROANTE", 1}, {"MATERIALETELAIO", 1}});
        GestoriInfisso::Azioni azioni;
        // It stands in for the real calculation and writes to the row that set it off. If the
        // triggers stayed active meanwhile, its own post would start it again and the count would
        // pass 1.
        azioni.ricalcola = [this] {
            ++ricalcoli;
            infissi.edit();
            for (const char *c : {"SUPERFICIEVETRO", "COEFTRASMITTANZATELAIO", "CONDUTTIVITATERMICA", "TIPOTELAIODIM1"})
                infissi.field(QLatin1String(c)).setDouble(1.5);
            infissi.post();
        };
        // The three rule actions only note the window they are called for, so a test can check
        // which rule ran, for which window and in what order.
        azioni.telaioCentrale = [this](int finestra) { centrali << finestra; };
        azioni.telaio = [this](int finestra, bool materiale) { telai << std::pair{finestra, materiale}; };
        azioni.vetro = [this](int finestra) { vetri << finestra; };
        gestori = std::make_unique<GestoriInfisso>(infissi, azioni);
        // The handlers watch the table only from this call on.
        gestori->StaccaAttaccaMetodi(true);
        // Scrivi works on the current row, so the table is put on the type and not on its
        // category.
        ASSERT_TRUE(infissi.locate(QStringLiteral("IDUNICO"), tipo));
    }
    void Scrivi(const char *campo, const QVariant &valore)
    {
        // One field for each edit and post: every call on a watched field of a type can start one
        // calculation of its own.
        infissi.edit();
        infissi.field(QLatin1String(campo)).setValue(valore);
        infissi.post();
    }

    QTemporaryDir cartella;
    db::Table infissi;
    qint64 categoria = 0, tipo = 0;
    // Declared after the table it is built on, and so destroyed before it.
    std::unique_ptr<GestoriInfisso> gestori;
    int ricalcoli = 0;
    QList<int> centrali, vetri;
    QList<std::pair<int, bool>> telai;
};

TEST_F(GestoriInfissoTest, TwoSashesComputeTheTypeOnceWithTheCentralPieceRulesOfBothWindows)
{
    Scrivi("NUMEROANTE", 2);
    EXPECT_EQ(ricalcoli, 1) << "the recalculation's own writes start no second one";
    // The number of sashes belongs to both windows, so the rule runs for the inner and then for
    // the outer one, while the calculation runs once.
    EXPECT_EQ(centrali, (QList<int>{kFinestraInterna, kFinestraEsterna}));
    EXPECT_TRUE(gestori->Attaccati());
    EXPECT_FALSE(infissi.controlsDisabled());

    // a type declared from the appendix: computed, but no central piece to enable
    Scrivi("INFISSOCALCOLATO", false);
    // The list still holds the two calls made for the sashes; emptied here, it shows only what the
    // next writes add.
    centrali.clear();
    Scrivi("TIPONONCALCOLATO", QStringLiteral("1"));
    Scrivi("DIMTELAIOCENTRALEEXT", 80);
    // One calculation for the sashes, and two more for the three writes that follow.
    EXPECT_EQ(ricalcoli, 3);
    EXPECT_TRUE(centrali.isEmpty());
}

TEST_F(GestoriInfissoTest, FrameAndGlazingChangesApplyTheirRuleToTheirWindowThenCompute)
{
    // Seven fields, each posted by itself. The ending EXT sends a rule to the outer window, its
    // absence to the inner one.
    Scrivi("MATERIALETELAIOEXT", 3);
    Scrivi("TIPOTELAIO", 7);
    Scrivi("TELAIOAREA_AFI", 0.02);
    Scrivi("TIPOVETROEXT", QStringLiteral("Triplo"));
    Scrivi("DIMVETROMEDIANO", 6);
    Scrivi("TRASMISSIONESOLAREVETRO", 0.6);
    Scrivi("CODICEPANNELLOOPACOEXT", QStringLiteral("STR.009"));
    // The flag tells a change of material (true) from a change of section (false). The frame area
    // written above calls no rule and only computes.
    EXPECT_EQ(telai, (QList<std::pair<int, bool>>{{kFinestraEsterna, true}, {kFinestraInterna, false}}));
    // Only the glazing type calls this rule; the pane's thickness and the solar transmission do
    // not.
    EXPECT_EQ(vetri, (QList<int>{kFinestraEsterna}));
    EXPECT_EQ(ricalcoli, 7);

    // a category has no frame to compute
    ASSERT_TRUE(infissi.locate(QStringLiteral("IDUNICO"), categoria));
    // The same field computes on a type, so here it is the row's kind that stops it.
    Scrivi("MATERIALETELAIO", 2);
    EXPECT_EQ(ricalcoli, 7);
    Scrivi("DESCRIZIONEBREVE", QStringLiteral("Altro"));
    EXPECT_EQ(ricalcoli, 7) << "not a field of the calculation";
}

TEST_F(GestoriInfissoTest, FieldsWrittenTogetherAreComputedOnceWhenTheRowIsPosted)
{
    // The three fields share one edit. A calculation after each would run on a half-changed type,
    // for instance with the new sashes and the old material.
    infissi.edit();
    infissi.field("NUMEROANTE").setInteger(3);
    infissi.field("MATERIALETELAIO").setInteger(3);
    infissi.field("TIPOVETRO").setString(QStringLiteral("Triplo"));
    EXPECT_EQ(ricalcoli, 0) << "nothing computed between two fields";
    // Rules and calculation have different moments: a rule runs when its field is set, the
    // calculation waits for the post.
    EXPECT_EQ(vetri, (QList<int>{kFinestraInterna})) << "the rule at once";
    infissi.post();
    EXPECT_EQ(ricalcoli, 1);
}

TEST_F(GestoriInfissoTest, DetachingNestsAndDisablesTheControlsUntilTheLastAttach)
{
    // Two detaches need two attaches. After the first attach one detach is still open, so the
    // triggers stay off and the controls disabled.
    gestori->StaccaAttaccaMetodi(false);
    gestori->StaccaAttaccaMetodi(false);
    Scrivi("LARGHEZZAINFISSO", 900);
    gestori->StaccaAttaccaMetodi(true);
    EXPECT_FALSE(gestori->Attaccati());
    EXPECT_TRUE(infissi.controlsDisabled());
    Scrivi("ALTEZZAINFISSO", 900);
    // Two watched fields were posted while detached. Attaching again does not make up for them
    // either: the single calculation counted further down comes from the last write.
    EXPECT_EQ(ricalcoli, 0);
    gestori->StaccaAttaccaMetodi(true);
    EXPECT_TRUE(gestori->Attaccati());
    EXPECT_FALSE(infissi.controlsDisabled());
    gestori->StaccaAttaccaMetodi(true);  // one attach too many changes nothing
    EXPECT_FALSE(infissi.controlsDisabled());
    Scrivi("ALTEZZAINFISSO", 1000);
    EXPECT_EQ(ricalcoli, 1);

    // a failing recalculation leaves the triggers attached
    GestoriInfisso::Azioni guasto;
    guasto.ricalcola = [] { throw std::runtime_error("guasto"); };
    // A second set of handlers on the same table, with only the failing action filled in. It is
    // called directly, so no field has to change.
    GestoriInfisso altro(infissi, guasto);
    altro.StaccaAttaccaMetodi(true);
    // The error reaches the caller, and the triggers taken off for the calculation must be put
    // back on the way out; otherwise later changes would no longer compute.
    EXPECT_THROW(altro.Ricalcola(), std::runtime_error);
    EXPECT_TRUE(altro.Attaccati());
}

// The archives come from the base fixture; this one adds the tables of windows and bridges to
// their folder and opens the first.
class InfissiArchivioTest : public ArchiviProva {
protected:
    void SetUp() override
    {
        // The base must run first, since the next line already uses the folder it prepares.
        ArchiviProva::SetUp();
        schema::CreaTabellaINFISSI(archivi->folder(), true);
        schema::CreaTabellaPONTITERMICI(archivi->folder(), true);
        infissi.setDatabase(archivi);
        infissi.setTableName(QStringLiteral("INFISSI"));
        infissi.open();
    }
    db::Table infissi;
};

TEST_F(InfissiArchivioTest, ANewTypeComputedAsTheArchiveHoldsItGivesItsUwAndNamesWhatIsMissing)
{
    infissi.append();
    infissi.field("TIPO").setInteger(1);
    infissi.field("CODICE").setString(QStringLiteral("INF.001"));
    // Called while the new row is still being edited. It supplies what the test does not write:
    // the size, the frame widths and the sash behind the figures checked below.
    ValoriNuovoInfisso(infissi);
    // the frame from the appendix (typed), the glazing declared by its producer
    infissi.field("TIPOCALCOLOTELAIO").setInteger(2);
    infissi.field("COEFTRASMITTANZATELAIO").setDouble(1.3);
    infissi.field("TIPOCALCOLOVETRO").setInteger(3);
    infissi.field("COEFTRASMITTANZAVETRO").setDouble(1.1);
    infissi.field("TRASMITTANZADISTANZIAVETRO").setDouble(0.08);
    infissi.post();
    const ArchiviCalcoloCondivisi condivisi;
    // The answer lists what the calculation could not find, so an empty list means nothing was
    // missing.
    EXPECT_TRUE(RicalcolaInfissoArchivio(infissi, condivisi.archivi()).isEmpty());
    // The function posts its results itself and leaves no edit open.
    EXPECT_FALSE(infissi.editing());
    // 1200 x 1400 mm, frame 100 at the sides and top, 200 at the bottom, one sash:
    // Af = 0.58 m², Ag = 1.10 m², Lg = 4.2 m (EN ISO 10077-1 area weighting)
    EXPECT_NEAR(infissi.field("SUPERFICIETELAIO").asDouble(), 0.58, 1e-9);
    // The glass is 1200 - 2 x 100 = 1000 mm wide and 1400 - 100 - 200 = 1100 mm high, so 1.10 m².
    // The frame is the rest of 1.68 m², 0.58, and the perimeter 2 x (1.0 + 1.1) = 4.2 m.
    EXPECT_NEAR(infissi.field("SUPERFICIEVETRO").asDouble(), 1.10, 1e-9);
    EXPECT_NEAR(infissi.field("PERIMETROVETRO").asDouble(), 4.2, 1e-9);
    // (1.21 + 0.754 + 0.336) / 1.68 = 1.369. The tolerance leaves room for a result rounded to
    // three decimals.
    EXPECT_NEAR(infissi.field("CONDUTTIVITATERMICA").asDouble(), (1.1 * 1.10 + 1.3 * 0.58 + 0.08 * 4.2) / 1.68, 0.0005);

    // by the standard's method a wooden frame and the gaps want their tables: the archives here
    // have none
    infissi.edit();
    infissi.field("MATERIALETELAIO").setInteger(1);
    infissi.field("TIPOCALCOLOTELAIO").setInteger(1);
    infissi.field("TIPOCALCOLOVETRO").setInteger(1);
    infissi.post();
    const QStringList mancanti = RicalcolaInfissoArchivio(infissi, condivisi.archivi());
    ASSERT_FALSE(mancanti.isEmpty());
    // The messages are joined because the one for the frames may stand anywhere in the list.
    EXPECT_TRUE(mancanti.join(u'\n').contains(QStringLiteral("tabella delle trasmittanze dei telai"))) << mancanti.join(u'\n').toStdString();

    // a category is not computed
    const qint64 c = AggiungiRigaProva(infissi, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Finestre"}});
    ASSERT_TRUE(infissi.locate(QStringLiteral("IDUNICO"), c));
    EXPECT_TRUE(RicalcolaInfissoArchivio(infissi, condivisi.archivi()).isEmpty());
    // A category also gives an empty list, so the list alone does not prove that a Uw was
    // computed; the field left null shows that the row was not touched.
    EXPECT_TRUE(infissi.field("CONDUTTIVITATERMICA").isNull());
}

TEST_F(InfissiArchivioTest, TheBridgesOfTheWindowsCategoryOrEveryBridgeWhenNoCategoryMentionsThem)
{
    db::Table ponti(archivi, QStringLiteral("PONTITERMICI"));
    ponti.open();
    const qint64 pareti = AggiungiRigaProva(ponti, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Pareti"}});
    AggiungiRigaProva(ponti, {{"TIPO", 1}, {"PADRE", pareti}, {"CODICE", "PTR.001"}});
    AggiungiRigaProva(ponti, {{"TIPO", 1}, {"PADRE", pareti}, {"CODICE", "PTR.002"}});
    // The only category speaks of walls, so the filter falls back to all bridges. Three rows are
    // in the table and two are counted: the category itself is not offered.
    FiltraPontiSerramenti(ponti);
    EXPECT_EQ(ponti.recordCount(), 2) << "no category of window bridges: every bridge";

    const QString tabella = QStringLiteral("PONTITERMICI");
    // The word stands in the middle of the description and in lower case, so the category is found
    // by a mention and not by an exact title.
    const qint64 serramenti =
        AggiungiRigaProva(archivi, tabella, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Ponti dei serramenti"}});
    AggiungiRigaProva(archivi, tabella, {{"TIPO", 1}, {"PADRE", serramenti}, {"CODICE", "PTR.010"}});
    // The first filter is taken off before the second call, which has to see the new category
    // among all the rows.
    ponti.setFiltered(false);
    FiltraPontiSerramenti(ponti);
    // With a category that mentions window frames the fallback no longer applies, and the two wall
    // bridges drop out.
    ASSERT_EQ(ponti.recordCount(), 1);
    EXPECT_EQ(ponti.field("CODICE").asString(), QStringLiteral("PTR.010"));
}

} // namespace
