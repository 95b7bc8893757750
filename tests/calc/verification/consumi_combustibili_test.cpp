/*
 * Checks the yearly and monthly consumption and cost of each energy carrier. A test writes a
 * generator and monthly result rows for heating, cooling or lighting, calls esegui, and reads the
 * carrier's row of the summary through vettore. Yearly figures and months are checked separately,
 * since they can come from different rows. Expected values are rounded with r2 at the same stages
 * as the calculation, because rounding later could shift the last cent.
 */
#include "riepilogo_fixture.h"

namespace {

constexpr double kMetano = 34.02;  // MJ/m³ in the shared archive
constexpr double kPrezzoMetano = 0.863;

// Months are given as 1 to 12 and stored from index 0, so {10, 68.04} lands at index 9; months not
// listed stay 0.
Mensili Mesi(std::initializer_list<std::pair<int, double>> valori)
{
    Mensili m{};
    for (const auto &[mese, v] : valori)
        m[size_t(mese - 1)] = v;
    return m;
}

} // namespace

class ConsumiCombustibiliTest : public RiepilogoTest {
protected:
    // Returns the new record's id. The tests write that generator's monthly rows under the key -10
    // * id, so the id has to be kept.
    qint64 generatore(const char *vettore, double rsc, double fc, const char *tipo)
    {
        return progetto("GENERATORE", {{"TIPOGENERATORE", tipo}, {"COMBUSTIBILE", vettore}, {"FABBCOMBUSTIBILE", rsc},
                                       {"FC_EPNR", fc}});
    }
    // Reads the summary afresh at each call and returns a reference into riepilogo_, which is a
    // member so that the row outlives the call. The next call replaces the vector, so a reference
    // from an earlier one must not be used after it.
    const RigaTabella &vettore(const char *nome)
    {
        riepilogo_ = riepilogo();
        const RigaTabella *r = trova(riepilogo_, "COMBUSTIBILE", QString::fromUtf8(nome));
        // ADD_FAILURE does not stop the test, so something must still be returned; the static
        // empty row gives the reference a lasting target.
        if (!r) {
            ADD_FAILURE() << "no summary row for " << nome;
            static const RigaTabella vuota;
            return vuota;
        }
        return *r;
    }
    std::vector<RigaTabella> riepilogo_;
};

TEST_F(ConsumiCombustibiliTest, GasBoilerMonthsInTheArchiveUnit)
{
    const qint64 g = generatore("Metano", 100, 1.05, "CALDAIA");
    struct Caso {
        const char *unita;
        double kWhPerValore;  // a row still in MJ is first brought to kWh
    };
    for (const Caso &k : {Caso{"kWh", 1.0}, Caso{"MJ", 1 / 3.6}}) {
        SCOPED_TRACE(k.unita);
        // Each case starts with an empty monthly table, or the kWh row would still be there when
        // the MJ case runs.
        ricrea(h(), schema::CreaMemoriaRisultatiMensili);
        // The heating season's order starts in October.
        riga(h(), -10 * g, 27, 578.34, k.unita, Mesi({{1, 340.2}, {2, 170.1}, {10, 68.04}}), 10);
        esegui();
        const RigaTabella &r = vettore("Metano");
        // 100 / 3.6 / 1.05 * 34.02 = 900 kWh delivered, then 900 * 3.6 / 34.02 = 95.24 m³, costing
        // 82.19. The yearly figure comes from the generator's record, so it is the same in both
        // cases.
        const double consegnata = r2(100 / 3.6 / 1.05 * kMetano);
        const double consumo = r2(consegnata * 3.6 / kMetano);
        EXPECT_EQ(r.at("UMCONSUMO").toString(), QStringLiteral("m³"));
        EXPECT_DOUBLE_EQ(valore(r, "RSCCONSUMO"), consumo);
        EXPECT_DOUBLE_EQ(valore(r, "TOTALECONSUMO"), consumo);
        EXPECT_DOUBLE_EQ(valore(r, "COSTOUNITARIO"), kPrezzoMetano);
        EXPECT_DOUBLE_EQ(valore(r, "RSCCOSTO"), r2(consumo * kPrezzoMetano));
        EXPECT_DOUBLE_EQ(valore(r, "TOTALECOSTO"), r2(consumo * kPrezzoMetano));
        // 340.2 kWh give 36 m³, while 340.2 MJ are 94.5 kWh and give 10 m³.
        EXPECT_DOUBLE_EQ(valore(r, "RSCCONSUMOGEN"), r2(340.2 * k.kWhPerValore * 3.6 / kMetano));
        EXPECT_DOUBLE_EQ(valore(r, "RSCCONSUMOFEB"), r2(170.1 * k.kWhPerValore * 3.6 / kMetano));
        // The row's order begins in October, but its value must still reach October's own column:
        // 7.2 m³ in the kWh case.
        EXPECT_DOUBLE_EQ(valore(r, "RSCCONSUMOOTT"), r2(68.04 * k.kWhPerValore * 3.6 / kMetano));
        EXPECT_DOUBLE_EQ(valore(r, "TOTALECONSUMOGEN"), valore(r, "RSCCONSUMOGEN"));
        EXPECT_DOUBLE_EQ(valore(r, "RSCCONSUMOLUG"), 0);
    }
}

TEST_F(ConsumiCombustibiliTest, HeatPumpElectricityIsItsInputOverItsFactor)
{
    const qint64 g = generatore("Elettricità", 390, 1.95, "POMPA DI CALORE");
    struct Caso {
        bool fotovoltaico;
        double gennaio;
    };
    // Without photovoltaics: the pump's input over its factor plus the heating auxiliaries;
    // with it: the heating electricity less what the plant covers.
    for (const Caso &k : {Caso{false, 195 / 1.95 + 5}, Caso{true, 150 - 40}}) {
        SCOPED_TRACE(k.fotovoltaico);
        ricrea(h(), schema::CreaMemoriaRisultatiMensili);
        // Written in both cases, so with photovoltaics the 110 shows that the pump's input and the
        // auxiliaries are no longer what is summed.
        riga(h(), -10 * g, 27, 195, "kWh", Mesi({{1, 195}}));
        riga(h(), -1, 20, 5, "kWh,el", Mesi({{1, 5}}));
        if (k.fotovoltaico) {
            riga(h(), -1, 250, 100);
            riga(h(), -1, 96, 150, "kWh,el", Mesi({{1, 150}}));
            riga(h(), -1, 98, 40, "kWh,el", Mesi({{1, 40}}));
        }
        esegui();
        const RigaTabella &r = vettore("Elettricità");
        EXPECT_EQ(r.at("UMCONSUMO").toString(), QStringLiteral("kWh"));
        EXPECT_DOUBLE_EQ(valore(r, "RSCCONSUMOGEN"), r2(k.gennaio));
    }
}

TEST_F(ConsumiCombustibiliTest, DistrictHeatingIsCountedInKWh)
{
    // 360 / 3.6 = 100 kWh. The factor 0.5 must not enter the consumption, which would otherwise
    // come to 200.
    const qint64 g = generatore("Teleriscaldamento", 360, 0.5, "TELERISCALDAMENTO");
    riga(h(), -10 * g, 27, 100, "kWh", Mesi({{1, 60}, {12, 40}}));
    struct Caso {
        bool archivio;
        double costo;
    };
    // The case with the archive record has to run first, because the other one removes it.
    for (const Caso &k : {Caso{true, 10}, Caso{false, 0}}) {
        SCOPED_TRACE(k.archivio);
        {
            // The inner block ends this table object before esegui runs.
            db::Table a(archivi, QStringLiteral("COMBUSTIBILI"));
            a.open();
            if (a.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("Teleriscaldamento"))) {
                if (k.archivio)
                    imposta(a, {{"COSTOUNITARIO", 0.1}});
                else
                    a.remove();
            }
        }
        // Emptied for each case, so that the message count below belongs to this run alone.
        ricrea(pratica->DBISAMTableERRORI, schema::CreaMemoriaErroriCalcolo);
        esegui();
        const RigaTabella &r = vettore("Teleriscaldamento");
        EXPECT_EQ(r.at("UMCONSUMO").toString(), QStringLiteral("kWh"));
        EXPECT_DOUBLE_EQ(valore(r, "RSCCONSUMO"), 100);
        EXPECT_DOUBLE_EQ(valore(r, "RSCCONSUMOGEN"), 60);
        EXPECT_DOUBLE_EQ(valore(r, "RSCCONSUMODIC"), 40);
        EXPECT_DOUBLE_EQ(valore(r, "RSCCOSTO"), k.costo);
        // A carrier without an archive record keeps its consumption, gets a cost of 0 and is
        // reported once.
        EXPECT_EQ(errori().filter(QStringLiteral("costo non calcolato")).size(), k.archivio ? 0 : 1);
    }
}

TEST_F(ConsumiCombustibiliTest, RowsOfOneCarrierMergeAndCostsAreQuantityTimesPrice)
{
    // Grid electricity for heating auxiliaries and lighting, and the electric back-up (39 and
    // 19.5 kWh of primary energy, fP 1.95): two balance rows of "Elettricità".
    riga(h(), -1, 20, 100, "kWh,el", Mesi({{1, 60}, {2, 40}}));
    riga(l(), -1, 3, 50, "kWh,el", Mesi({{1, 50}}));
    // Primary energy over the factor: 39 / 1.95 = 20 kWh for heating and 19.5 / 1.95 = 10 for hot
    // water. No months are given here.
    riga(h(), -999990, 21, 39), riga(h(), -999990, 24, 19.5);
    esegui();
    // Kept in a local, because rete and integrazione point into it.
    const auto b = bilancio();
    const RigaTabella *rete = trova(b, "DESCRIZIONE", QStringLiteral("Energia elettrica da rete \"delivered\""));
    const RigaTabella *integrazione = trova(b, "DESCRIZIONE", QStringLiteral("Energia elettrica da integrazione termica"));
    ASSERT_NE(rete, nullptr);
    ASSERT_NE(integrazione, nullptr);
    EXPECT_DOUBLE_EQ(valore(*rete, "TOTALE"), 150);        // completed from its services
    EXPECT_DOUBLE_EQ(valore(*integrazione, "TOTALE"), 30);  // kept as written
    ASSERT_EQ(riepilogo().size(), 1u);
    const RigaTabella &r = vettore("Elettricità");
    struct Caso {
        const char *campo;
        double consumo;
    };
    const double prezzo = 0.2;
    double totale = 0;
    // Heating joins both balance rows, 100 + 20 = 120. The four services add up to 180 kWh, which
    // at 0.2 cost 36.
    for (const Caso &k : {Caso{"RSC", 120}, Caso{"ACS", 10}, Caso{"ILL", 50}, Caso{"RFC", 0}}) {
        EXPECT_DOUBLE_EQ(valore(r, (std::string(k.campo) + "CONSUMO").c_str()), k.consumo) << k.campo;
        EXPECT_DOUBLE_EQ(valore(r, (std::string(k.campo) + "COSTO").c_str()), r2(k.consumo * prezzo)) << k.campo;
        totale += k.consumo;
    }
    EXPECT_DOUBLE_EQ(valore(r, "TOTALECONSUMO"), totale);
    EXPECT_DOUBLE_EQ(valore(r, "TOTALECOSTO"), r2(totale * prezzo));
    // The months are the carrier's once, not once per balance row.
    EXPECT_DOUBLE_EQ(valore(r, "RSCCONSUMOGEN"), 60);
    EXPECT_DOUBLE_EQ(valore(r, "ILLCONSUMOGEN"), 50);
    EXPECT_DOUBLE_EQ(valore(r, "TOTALECONSUMOGEN"), 110);
    EXPECT_DOUBLE_EQ(valore(r, "TOTALECONSUMOFEB"), 40);
}

TEST_F(ConsumiCombustibiliTest, HotWaterMadeInTheZonesKeepsTheOtherServicesMonths)
{
    struct Caso {
        const char *nome;
        int tipoRaffrescamento;
        bool fotovoltaico;
        // Empty means that the cooling months are not checked in that case.
        std::optional<double> raffrescamentoGennaio;
    };
    const Caso casi[] = {
        // one gas-fired cooling unit for the building: its input still reaches the months
        {"building cooling", 2, false, 34.02 * 3.6 / kMetano},
        // with photovoltaics a zone cooled electrically still has its gas hot water counted
        {"electric zone cooling", 3, true, std::nullopt},
    };
    // The zone and its link to the plant are made once; the loop rewrites the plant's node and the
    // monthly tables.
    const qint64 z = zona("Zona", 50, {{"COMBUSTIBILEACS", "Metano"}, {"ZONACONRFC", true}, {"VETTOREENERGETICO_RFC", 1}});
    progetto("IMPIANTIPERZONA", {{"IDZONA", z}, {"IDIMPIANTO", impianto}});
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        for (db::Table *t : {&h(), &c()})
            ricrea(*t, schema::CreaMemoriaRisultatiMensili);
        nodo(impianto, {{"ACS_LOCALEPERZONA", true}, {"TIPOGENERAZIONERFC", k.tipoRaffrescamento},
                        {"VETTOREENERGETICO_RFC", 2}, {"COMBUSTIBILERFC", "Metano"}});
        riga(h(), z, 24, 1224.72, "MJ");
        riga(h(), z, 28, 1224.72, "MJ", Mesi({{1, 1224.72}}));
        if (k.fotovoltaico)
            riga(h(), -1, 250, 10);
        riga(c(), -1, 23, 34.02);
        riga(c(), -1, 31, 34.02, "kWh", Mesi({{1, 34.02}}));
        esegui();
        const RigaTabella &r = vettore("Metano");
        // 1224.72 MJ are 340.2 kWh, or 36 m³. In the building case the 34.02 kWh of cooling input
        // give 3.6 m³ beside it.
        EXPECT_DOUBLE_EQ(valore(r, "ACSCONSUMOGEN"), r2(1224.72 / 3.6 * 3.6 / kMetano));
        if (k.raffrescamentoGennaio)
            EXPECT_DOUBLE_EQ(valore(r, "RFCCONSUMOGEN"), r2(*k.raffrescamentoGennaio));
    }
}
