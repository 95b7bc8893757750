/*
 * Checks the ratio of heat delivered to energy absorbed and the minimum SPF a heat pump has to
 * exceed. The ratio is a plain function of four energies, while the threshold reads the project's
 * date and conversion settings and, for an electric machine, the table of energy carriers. The
 * fixture points that table at an in-memory database, and a test adds just the rows it needs, so
 * an empty table is itself a case.
 */
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/generation/spf_pompa_calore.h"
#include "generatore_fixture.h"

#include <QDate>
#include <gtest/gtest.h>

TEST(RapportoSPF, CaloreSuEnergiaAssorbita)
{
    // (1000 + 500) of heat over (300 + 200) absorbed is 3.
    EXPECT_DOUBLE_EQ(CalcolaRapportoSPF(1000, 500, 300, 200), 3);
    EXPECT_DOUBLE_EQ(CalcolaRapportoSPF(1000, 0, 400, 0), 2.5);
    // Nothing absorbed gives 0, not a division by zero.
    EXPECT_EQ(CalcolaRapportoSPF(1000, 500, 0, 0), 0);
}

namespace {

class SPFMinimoTest : public GeneratoreTest {
protected:
    void SetUp() override
    {
        GeneratoreTest::SetUp();
        const db::DatabasePtr memoria = db::Database::memory();
        // Dropped first, so that a table left by an interrupted test cannot add rows to this one.
        memoria->dropTableIfExists(kVettori);
        memoria->createTable(kVettori, {db::fString(QStringLiteral("DESCRIZIONE"), 60),
                                        db::fField(QStringLiteral("FP_NREN"), db::FieldType::Float),
                                        db::fField(QStringLiteral("FP_REN"), db::FieldType::Float)});
        vettori().setDatabase(memoria);
        vettori().setTableName(kVettori);
        vettori().open();
    }
    void TearDown() override
    {
        // The cursor is closed before its table is dropped, and the base class comes last because
        // vettori() goes through pratica.
        vettori().close();
        db::Database::memory()->dropTableIfExists(kVettori);
        GeneratoreTest::TearDown();
    }
    db::Table &vettori() { return pratica->DBISAMTableCOMBUSTIBILI; }
    void Vettore(const char *descrizione, double nonRinnovabile, double rinnovabile)
    {
        vettori().appendRecord({QString::fromUtf8(descrizione), nonRinnovabile, rinnovabile});
    }
    inline static const QString kVettori = QStringLiteral("COMBUSTIBILI_SPF_PROVA");
};

} // namespace

// The decree's rule: SPF > 1.15/eta, with eta = 1/(fP,nren + fP,ren) of grid electricity.
TEST_F(SPFMinimoTest, SogliaDelleMacchineElettricheDaiFattoriDelProgetto)
{
    Dati({{"DATAAPPLICAZIONE", QDate(2020, 3, 1)}});
    Vettore("Metano", 1.05, 0);
    Vettore("Energia elettrica da rete (ELETTRICITÀ)", 1.95, 0.47);
    // The electricity row has to be picked: 1.95 + 0.47 = 2.42 gives about 2.78, where the methane
    // row would give about 1.21.
    EXPECT_NEAR(CalcolaSPFMinimoRinnovabile(*pratica, QStringLiteral("Elettricità")), 1.15 * 2.42, 1e-12);
    // Before October 2015: the method of the project, here the national system's efficiency 0.36.
    Dati({{"DATAAPPLICAZIONE", QDate(2014, 5, 1)}, {"METODOCONVERSIONEELETTRICA", 1}, {"ELE_FP_NREN", 0}});
    // About 3.19; the spelling with an apostrophe must count as electricity too.
    EXPECT_NEAR(CalcolaSPFMinimoRinnovabile(*pratica, QStringLiteral("ELETTRICITA'")), 1.15 / 0.36, 1e-12);
}

TEST_F(SPFMinimoTest, SogliaFissaPerLeMacchineACombustibile)
{
    Dati({{"DATAAPPLICAZIONE", QDate(2020, 3, 1)}});
    // The carrier table is empty here, so the fuel threshold cannot depend on its factors.
    EXPECT_DOUBLE_EQ(CalcolaSPFMinimoRinnovabile(*pratica, QStringLiteral("Metano")), 1.15);
    // An electric machine with no electricity factors cannot be judged.
    EXPECT_THROW(CalcolaSPFMinimoRinnovabile(*pratica, QStringLiteral("Elettricità")), ErroreCalcolo);
}
