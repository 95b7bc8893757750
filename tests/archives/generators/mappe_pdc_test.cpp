/*
 * Checks the editing of heat pump performance maps, from the default temperatures to the saved
 * rows. Opening a map on the current generator builds a work table with one row for each cold
 * temperature and one column for each pair of value kind and hot temperature. Edits stay in that
 * work table until the save writes them to a separate stored table per kind. The work table has a
 * fixed name in the MEMORY database and disappears with its object, so tests enclose a map in a
 * block before they open the next one. Pumps come either from the archive or from a project, and
 * the flag passed at the opening says which.
 */
#include "archives/generators/mappe_pdc.h"
#include "progetto_generatori.h"

#include "common/recorded_messages.h"

namespace {

// The defaults depend on where the pump is kept as well as on its data: an archive pump ignores
// the services, a project pump needs at least one of them.
TEST(TemperaturePdcTest, DefaultsByOriginServicesSourceAndFluid)
{
    struct Caso {
        bool archivio, rsc, acs;
        const char *fonte, *fluido;
        QList<int> fredde, calde;
    };
    // The third case shows that the fluid is matched without regard to case. Heating wins over hot
    // water when both are set, so an unsupported fluid then gives no temperatures at all. With hot
    // water alone the hot side is 55 even when the source has no cold defaults.
    const Caso casi[] = {
        {true, false, false, "2", "ACQUA", {-7, 2, 7, 12}, {35, 45, 55}},
        {true, false, false, "3", "aria", {5, 10, 15}, {20}},
        {false, true, false, "4", "ACQUA", {-5, 0, 5, 10}, {35, 45, 55}},
        {false, true, true, "1", "OLIO", {}, {}},
        {false, false, true, "1", "ACQUA", {7, 15, 20, 35}, {55}},
        {false, false, true, "2", "ACQUA", {}, {55}},
        {false, false, false, "2", "ACQUA", {}, {}},
    };
    for (const Caso &c : casi) {
        const TemperaturePdc t =
            TemperatureDefaultPdc(c.archivio, QLatin1String(c.fonte), QLatin1String(c.fluido), c.rsc, c.acs);
        EXPECT_EQ(t.fredde, c.fredde) << c.fonte << " " << c.fluido;
        EXPECT_EQ(t.calde, c.calde) << c.fonte << " " << c.fluido;
    }
}

TEST(TemperaturePdcTest, ColumnWidthsKindsAndHotTemperaturesTyped)
{
    // The pair is the number of hot temperatures and the number of kinds. The expected widths
    // follow 600 divided by their product with a floor of 60: 3 × 2 gives 100, while 3 × 4 would
    // give 50 and becomes 60. Without hot temperatures the width is 300, which avoids a division
    // by zero.
    const std::pair<std::pair<int, int>, int> larghezze[] = {
        {{2, 2}, 150}, {{3, 2}, 100}, {{4, 2}, 75}, {{5, 2}, 60}, {{3, 4}, 60}, {{1, 2}, 300}, {{0, 4}, 300}, {{1, 4}, 150}};
    for (const auto &[dati, attesa] : larghezze)
        EXPECT_EQ(LarghezzaColonnaPdc(dati.first, dati.second), attesa) << dati.first << "x" << dati.second;
    // The type matters once the fuel is not electricity: Metano with type 1 and with type 2 falls
    // into different classes, and the class decides whether 4 or 2 kinds are edited.
    EXPECT_EQ(ClasseMacchinaPdc(QStringLiteral("Elettricità"), QStringLiteral("1")), ClassePdc::Elettrica);
    EXPECT_EQ(ClasseMacchinaPdc(QStringLiteral("Metano"), QStringLiteral("1")), ClassePdc::MotoreCompressione);
    EXPECT_EQ(ClasseMacchinaPdc(QStringLiteral("Metano"), QStringLiteral("2")), ClassePdc::AltraNonElettrica);
    EXPECT_EQ(TipiValorePdc(ClassePdc::MotoreCompressione), 4);
    EXPECT_EQ(TipiValorePdc(ClassePdc::AltraNonElettrica), 2);
    // Surrounding blanks are accepted. Anything that is not a whole number above 0 gives no value,
    // including a decimal with a comma.
    EXPECT_EQ(TemperaturaCaldaValida(QStringLiteral(" 65 ")), 65);
    for (const char *rifiutata : {"0", "-5", "abc", "", "4,5"})
        EXPECT_EQ(TemperaturaCaldaValida(QLatin1String(rifiutata)), std::nullopt) << rifiutata;
}

// Offers pumps to open maps on and readers that look at the stored rows independently of the map
// under test.
class MappePdcTest : public ProgettoGeneratori {
protected:
    // A heat pump of the archive.
    db::Table &pompa(const char *combustibile, const char *tipologia = "1", const char *fonte = "2",
                     const char *fluido = "ACQUA")
    {
        // The cursor stays on the appended row, so the returned table can be passed straight to a
        // map and the identifier can be read afterwards.
        appendi(generatori, {{"PADRE", 0}, {"TIPO", 1}, {"TIPOGENERATORE", "POMPA DI CALORE"},
                             {"COMBUSTIBILE", combustibile}, {"PDC_TIPOLOGIAPOMPA", tipologia},
                             {"PDC_FONTESORGFREDDA", fonte}, {"FLUIDOTERMOVETTORE", fluido}});
        return generatori;
    }
    qint64 id() { return generatori.field("IDUNICO").asInteger(); }
    // The map rows of the generator as (cold, hot) → value.
    QMap<std::pair<int, int>, double> mappa(const char *tabella, qint64 generatore)
    {
        QMap<std::pair<int, int>, double> m;
        // Opens the stored table separately, so the result is what was saved and not what the work
        // table holds. An empty result means that no row exists for the generator.
        db::Table t(archivio, QLatin1String(tabella));
        t.open();
        for (t.first(); !t.eof(); t.next())
            if (t.field("IDGENERATORE").asInteger() == generatore)
                m[{int(t.field("TSORGENTEFREDDA").asInteger()), int(t.field("TSORGENTECALDA").asInteger())}] =
                    t.field("VALORE").asDouble();
        return m;
    }
    static QStringList campi(db::Table &t)
    {
        QStringList c;
        for (const db::FieldDef &d : t.fieldDefs())
            c << d.name;
        return c;
    }
    // Reads the column from the first row to the last and leaves the cursor at the end, so callers
    // must move it again before they edit a row.
    static QList<int> colonna(db::Table &t, const QString &campo)
    {
        QList<int> v;
        for (t.first(); !t.eof(); t.next())
            v << int(t.field(campo).asInteger());
        return v;
    }
};

// Three hot temperatures with two kinds give six value columns after the cold temperature and the
// identifier, grouped by hot temperature and then by kind.
TEST_F(MappePdcTest, AnElectricAirToWaterMachineStartsFromTheDefaults)
{
    MappePdc m(pompa("Elettricità"), true);
    EXPECT_EQ(m.tipi(), 2);
    EXPECT_EQ(m.calde(), (QList<int>{35, 45, 55}));
    EXPECT_EQ(colonna(m.prestazioni(), "TSORGENTEFREDDA"), (QList<int>{-7, 2, 7, 12}));
    EXPECT_EQ(campi(m.prestazioni()),
              (QStringList{"TSORGENTEFREDDA", "IDUNICO", "TIPO1_TSORGENTECALDA_35", "TIPO2_TSORGENTECALDA_35",
                           "TIPO1_TSORGENTECALDA_45", "TIPO2_TSORGENTECALDA_45", "TIPO1_TSORGENTECALDA_55",
                           "TIPO2_TSORGENTECALDA_55"}));
    EXPECT_EQ(LarghezzaColonnaPdc(int(m.calde().size()), m.tipi()), 100);
    EXPECT_EQ(DidascaliaTipoPdc(2, m.elettrica()), QStringLiteral("COP"));
    // the defaults of the row, posted at the show
    EXPECT_EQ(generatori.field("PDC_TIPOFUNZIONAMENTO").asString(), QStringLiteral("1"));
    // Opening the map also completes the generator row itself and posts it, so the row changes
    // even when the map is not saved.
    EXPECT_DOUBLE_EQ(generatori.field("PDC_FATTORECC").asDouble(), 0.9);
    EXPECT_DOUBLE_EQ(generatori.field("PDC_FATTORECD").asDouble(), 0.25);
    EXPECT_DOUBLE_EQ(generatori.field("PDC_CARICOMINIMO").asDouble(), 0.5);
    EXPECT_FALSE(generatori.editing());
}

TEST_F(MappePdcTest, AnEngineDrivenMachineEditsFourKindsAndAHotWaterPumpOnlyHotWater)
{
    {
        // The block ends the first map, and with it the work table, before the second one creates
        // its own under the same name.
        MappePdc m(pompa("Metano", "1"), true);
        EXPECT_EQ(m.tipi(), 4);
        EXPECT_EQ(LarghezzaColonnaPdc(int(m.calde().size()), m.tipi()), 60);
        EXPECT_GE(m.prestazioni().fieldIndex("TIPO4_TSORGENTECALDA_55"), 0);
        EXPECT_EQ(DidascaliaTipoPdc(2, m.elettrica()), QStringLiteral("GUE"));
    }
    generatoreProgetto("Pompa ACS", "POMPA DI CALORE");
    db::Table &g = pratica->DBISAMTableGENERATORE;
    // With hot water as the sole service and source 1, the project pump gets the single hot
    // temperature 55 and its own list of cold ones.
    scrivi(g, {{"SERVIZIO_RSC", false}, {"SERVIZIO_ACS", true}, {"PDC_FONTESORGFREDDA", "1"}, {"COMBUSTIBILE", "Elettricità"}});
    MappePdc m(g, false);
    EXPECT_EQ(m.calde(), QList<int>{55});
    EXPECT_EQ(colonna(m.prestazioni(), "TSORGENTEFREDDA"), (QList<int>{7, 15, 20, 35}));
}

// Hot temperatures are columns, so adding, renaming or deleting one changes the structure of the
// work table; the values already typed have to survive that.
TEST_F(MappePdcTest, AHotTemperatureIsProposedAndRefusedWhenNotAnIntegerAboveZeroOrPresent)
{
    MappePdc m(pompa("Elettricità"), true);
    // The proposal is the last hot temperature plus 10: 55 leads to 65, and once 65 is added it
    // becomes 75.
    EXPECT_EQ(m.PropostaCalda(), QStringLiteral("65"));
    RecordedMessages messaggi;
    // The first three texts are not whole numbers above 0; 45 is valid in itself but already
    // present, which has a message of its own. A refusal leaves the list as it was.
    for (const char *testo : {"0", "-5", "sessanta", "45"})
        EXPECT_FALSE(m.AppendiCalda(QLatin1String(testo)));
    EXPECT_EQ(messaggi.texts(), (QStringList{"Attenzione, il valore inserito non è valido.",
                                             "Attenzione, il valore inserito non è valido.",
                                             "Attenzione, il valore inserito non è valido.",
                                             "Attenzione, temperatura sorgente calda già esistente!"}));
    EXPECT_EQ(m.calde(), (QList<int>{35, 45, 55}));
    m.prestazioni().first();
    // A marker value, followed below through the adding of a column and through the renaming.
    scrivi(m.prestazioni(), {{"TIPO1_TSORGENTECALDA_35", 4.5}});
    ASSERT_TRUE(m.AppendiCalda(QStringLiteral("65")));
    EXPECT_EQ(m.calde(), (QList<int>{35, 45, 55, 65}));
    EXPECT_EQ(m.PropostaCalda(), QStringLiteral("75"));
    EXPECT_EQ(m.prestazioni().recordCount(), 4) << "the rows are kept";
    m.prestazioni().first();
    EXPECT_DOUBLE_EQ(m.prestazioni().field("TIPO1_TSORGENTECALDA_35").asDouble(), 4.5);
    // renamed with its values, then deleted
    ASSERT_TRUE(m.RinominaCalda(0, QStringLiteral("30")));
    m.prestazioni().first();
    EXPECT_DOUBLE_EQ(m.prestazioni().field("TIPO1_TSORGENTECALDA_30").asDouble(), 4.5);
    EXPECT_LT(m.prestazioni().fieldIndex("TIPO1_TSORGENTECALDA_35"), 0);
    // Renaming to a temperature that is already there is refused, since two columns would have the
    // same name.
    EXPECT_FALSE(m.RinominaCalda(0, QStringLiteral("55")));
    // Deleting removes the columns of both kinds, as the check on the second one shows.
    m.EliminaCalda(0);
    EXPECT_EQ(m.calde(), (QList<int>{45, 55, 65}));
    EXPECT_LT(m.prestazioni().fieldIndex("TIPO2_TSORGENTECALDA_30"), 0);
}

// Goes from the grid to the stored rows and back, with cells matched by their temperatures and not
// by their position.
TEST_F(MappePdcTest, OkSavesEveryCellEmptyOnesAsZeroAndAReopeningReadsThemBackByTemperature)
{
    pompa("Elettricità");
    const qint64 g = id();
    {
        MappePdc m(generatori, true);
        db::Table &w = m.prestazioni();
        w.first();
        scrivi(w, {{"TIPO1_TSORGENTECALDA_35", 5.2}, {"TIPO2_TSORGENTECALDA_55", 2.75}});
        // The last row is the cold temperature 12, under which the value is looked up below.
        w.last();
        scrivi(w, {{"TIPO2_TSORGENTECALDA_45", 3.9}});
        m.Salva(m.FattoriCd(m.ProspettoFunzionamento()));
    }
    const auto termiche = mappa("PDCPOTENZETERMICHE", g);
    // 4 cold × 3 hot temperatures: the whole grid is stored although a single cell of this kind
    // was filled.
    EXPECT_EQ(termiche.size(), 12);
    EXPECT_DOUBLE_EQ(termiche.value({-7, 35}), 5.2);
    // The fallback of -1 tells a stored 0 from a missing row.
    EXPECT_DOUBLE_EQ(termiche.value({12, 55}, -1), 0);
    EXPECT_DOUBLE_EQ(mappa("PDCCOP", g).value({12, 45}), 3.9);
    EXPECT_TRUE(mappa("PDCPOTENZEAUX", g).isEmpty()) << "kinds not edited are left alone";

    // rows saved in another order are read back to their cells
    db::Table cop(archivio, "PDCCOP");
    cop.open();
    // A row at the same pair of temperatures for another generator; if the reading did not filter
    // by generator, 9.9 would end up in this grid.
    appendi(cop, {{"IDGENERATORE", g + 100}, {"TSORGENTECALDA", 35}, {"TSORGENTEFREDDA", -7}, {"VALORE", 9.9}});
    MappePdc m(generatori, true);
    EXPECT_EQ(m.calde(), (QList<int>{35, 45, 55}));
    db::Table &w = m.prestazioni();
    // The row is found by its temperature, so the test does not depend on the order of the rows.
    ASSERT_TRUE(w.locate("TSORGENTEFREDDA", 12));
    EXPECT_DOUBLE_EQ(w.field("TIPO2_TSORGENTECALDA_45").asDouble(), 3.9);
    ASSERT_TRUE(w.locate("TSORGENTEFREDDA", -7));
    EXPECT_DOUBLE_EQ(w.field("TIPO1_TSORGENTECALDA_35").asDouble(), 5.2);
    EXPECT_DOUBLE_EQ(w.field("TIPO2_TSORGENTECALDA_35").asDouble(), 0) << "not the other generator's 9.9";
    EXPECT_DOUBLE_EQ(w.field("TIPO2_TSORGENTECALDA_55").asDouble(), 2.75);
}

// Edits the grid thoroughly and leaves without saving, so the stored map must be the same as
// before.
TEST_F(MappePdcTest, WithoutOkTheMapsStayAndAColdTemperatureIsNotTypedTwice)
{
    pompa("Elettricità");
    const qint64 g = id();
    // A single stored row is enough to replace the defaults: the hot list becomes 40 and the cold
    // one starts from 0.
    appendi(archivio, "PDCPOTENZETERMICHE", {{"IDGENERATORE", g}, {"TSORGENTECALDA", 40}, {"TSORGENTEFREDDA", 0}, {"VALORE", 7}});
    {
        MappePdc m(generatori, true);
        EXPECT_EQ(m.calde(), QList<int>{40});
        m.AppendiCalda(QStringLiteral("50"));
        // Each new cold temperature is one above the last, so two calls after 0 give 1 and 2 and
        // no duplicate arises.
        m.AppendiFredda();
        m.AppendiFredda();
        EXPECT_EQ(colonna(m.prestazioni(), "TSORGENTEFREDDA"), (QList<int>{0, 1, 2}));
        RecordedMessages messaggi;
        m.prestazioni().last();
        m.prestazioni().edit();
        // The check runs at the assignment and not at the post: 0 is already in the first row, so
        // the message appears at once and the field returns to 2.
        m.prestazioni().field("TSORGENTEFREDDA").setInteger(0);
        EXPECT_EQ(messaggi.texts(), QStringList{"Attenzione, il valore inserito non è valido."});
        EXPECT_EQ(m.prestazioni().field("TSORGENTEFREDDA").asInteger(), 2) << "the stored value comes back";
        m.prestazioni().post();
        m.prestazioni().first();
        // Deletes the row under the cursor, hence the move to the first one just before.
        m.EliminaFredda();
        EXPECT_EQ(colonna(m.prestazioni(), "TSORGENTEFREDDA"), (QList<int>{1, 2}));
    }
    EXPECT_EQ(mappa("PDCPOTENZETERMICHE", g), (QMap<std::pair<int, int>, double>{{{0, 40}, 7}}));
    EXPECT_FALSE(db::Database::memory()->tableExists("PDCPRESTAZIONI")) << "the work table goes with the dialog";
}

// The load factors start as template rows that belong to no generator. The first pump takes those
// over, and later pumps receive copies from the archive.
TEST_F(MappePdcTest, ProjectHeatPumpsTakeOverTheTemplateRowsThenCopyTheArchivesAndOkWritesTheFactors)
{
    const qint64 prima = generatoreProgetto("Pompa 1", "POMPA DI CALORE");
    db::Table &g = pratica->DBISAMTableGENERATORE;
    // Rows with a null generator are the template: ten load factors for each of the two tables, 27
    // and 28.
    ASSERT_EQ(conta(progetto, "PDCPROSPETTO2728", "IDGENERATORE", QVariant()), 20);
    {
        MappePdc m(g, false);
        // The count moves from null to the pump, which shows that the rows were reassigned and not
        // duplicated.
        EXPECT_EQ(conta(progetto, "PDCPROSPETTO2728", "IDGENERATORE", prima), 20);
        EXPECT_EQ(conta(progetto, "PDCPROSPETTO2728", "IDGENERATORE", QVariant()), 0);
        const QList<double> cd = m.FattoriCd(27);
        // Fatal, because the first factor is read and replaced below.
        ASSERT_EQ(cd.size(), 10);
        // At a load of 0.1 this is 0.1 / 0.19, about 0.526; the tolerance matches a value kept to
        // three decimals.
        EXPECT_NEAR(cd[0], 0.1 / (0.9 * 0.1 + 0.1), 0.0005);  // CR / (Cc CR + 1 - Cc), Cc 0.9
        QList<double> nuovi = cd;
        nuovi[0] = 0.4;
        m.Salva(nuovi);
        EXPECT_DOUBLE_EQ(m.FattoriCd(27)[0], 0.4);
        // The second table uses 0.95 in the same formula: 0.1 / 0.145, about 0.690. Saving has to
        // touch one table and leave the other as it was.
        EXPECT_NEAR(m.FattoriCd(28)[0], 0.1 / (0.95 * 0.1 + 0.05), 0.0005) << "the other prospetto untouched";
    }
    const qint64 seconda = generatoreProgetto("Pompa 2", "POMPA DI CALORE");
    MappePdc m(g, false);
    // No template rows were left in the project, so these 20 are new, and the count below confirms
    // that they were not taken from the first pump.
    EXPECT_EQ(conta(progetto, "PDCPROSPETTO2728", "IDGENERATORE", seconda), 20) << "copies of the archive's template";
    EXPECT_EQ(conta(progetto, "PDCPROSPETTO2728", "IDGENERATORE", prima), 20);
}

} // namespace
