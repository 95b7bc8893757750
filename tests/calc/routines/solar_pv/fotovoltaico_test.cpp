#include "calc/routines/solar_pv/fotovoltaico.h"
#include "../routine_fixture.h"

#include "common/months.h"

#include <QDate>

namespace {

class FotovoltaicoTest : public RoutineTest {
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        scrivi(pratica->DBISAMTableDATI, {{"DATAAPPLICAZIONE", QDate(2016, 3, 1)}});
        lavoro->createTable(QStringLiteral("COMBUSTIBILI"), {{"DESCRIZIONE", db::FieldType::String, 40, {}},
                                                             {"FP_NREN", db::FieldType::Float, 0, {}},
                                                             {"FP_REN", db::FieldType::Float, 0, {}}});
        riga(lavoro, "COMBUSTIBILI", {{"DESCRIZIONE", "Gas naturale"}, {"FP_NREN", 1.05}, {"FP_REN", 0}});
        riga(lavoro, "COMBUSTIBILI", {{"DESCRIZIONE", "Elettricità da rete"}, {"FP_NREN", 1.95}, {"FP_REN", 0.47}});
        pratica->DBISAMTableCOMBUSTIBILI.setTableName(QStringLiteral("COMBUSTIBILI"));
        apri(pratica->DBISAMTableCOMBUSTIBILI);
        riga(lavoro, "GENERATORE", {{"TIPOGENERATORE", "Fotovoltaico"}, {"FV_FATTOREPOTENZA", 0.15},
                                    {"FV_SUPERFICIE", 20}, {"FV_FATTOREEFFICIENZA", 0.75}});
        generatore.setTableName(QStringLiteral("GENERATORE"));
        apri(generatore);
        for (int m = 0; m < 12; ++m) {
            giorni[m] = LunghezzeMesi[m];
            H[m] = 1 + m * 0.5;
        }
        giorni[3] = 0;
        primaria.fill(-1);
        produzione.fill(-1);
    }
    void calcola(const QString &suffisso = {})
    {
        CalcolaProduzioneFotovoltaicaMensile(giorni, produzione, primaria, H, generatore, *pratica, suffisso);
    }

    db::Table generatore;
    GiorniMensili giorni{};
    Mensili H{}, produzione{}, primaria{};
};

TEST_F(FotovoltaicoTest, DaysTimesIrradiationTimesPeakPowerAndEfficiency)
{
    calcola();
    for (int m = 0; m < 12; ++m) {
        const double E = giorni[m] * H[m] * (0.15 * 20) * 0.75 / 1.0;  // over 1 kW/m2
        EXPECT_NEAR(produzione[m], E, 1e-9) << m;
        EXPECT_NEAR(primaria[m], (1.95 + 0.47) * E, 1e-9) << m;
    }
    EXPECT_EQ(produzione[3], 0);  // a month without days
}

TEST_F(FotovoltaicoTest, ReferencePassTakesTheInSituYield)
{
    creaArchivio(QStringLiteral("EtaGn_EdRef"), {"TIPOGENERATORE:I", "H", "C", "W", "INSITU"});
    riga(archivi, "EtaGn_EdRef", {{"TIPOGENERATORE", 17}, {"H", 1}, {"INSITU", 0.12}});
    scrivi(generatore, {{"FV_FATTOREPOTENZA", 9}, {"FV_FATTOREEFFICIENZA", 9}});  // not used
    calcola(QStringLiteral("_2015"));
    EXPECT_NEAR(produzione[0], 20 * H[0] * 0.12 * 31, 1e-9);
}

TEST_F(FotovoltaicoTest, OtherGeneratorsProduceNothing)
{
    scrivi(generatore, {{"TIPOGENERATORE", "Solare termico"}});
    calcola();
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(produzione[m], 0);
        EXPECT_EQ(primaria[m], -1);  // left as it was
    }
}

} // namespace
