/*
 * Tests the rows that record the heat a plant's generators left uncovered and electric resistances
 * supply. A helper puts that heat into the state, monthly and annual, and runs the step, which
 * writes row 21 for heating and row 24 for hot water under one fixed key, with the plant telling
 * the rows apart. Values are primary energy in MJ until the end of the pass.
 */
#include "calc/engine/plants/integrazione_elettrica.h"

#include "../impianto_motore.h"

namespace {

class IntegrazioneElettrica : public ImpiantoMotore {
protected:
    // A plant whose generators left `rsc` MJ of heating and `acs` MJ of hot water uncovered in January.
    void Scoperto(qint64 impianto, double rsc, double acs)
    {
        // The state moves to the plant first, because the step receives nothing but the state and
        // files its rows under the plant found there.
        SuImpianto(impianto);
        stato->QResistenzaRsc = Gennaio(rsc);
        stato->QResistenzaAcs = Gennaio(acs);
        stato->EnergiaResistenzaRsc = rsc;
        stato->EnergiaResistenzaAcs = acs;
        ScriviIntegrazioneElettricaImpianto(*stato);
    }
};

TEST_F(IntegrazioneElettrica, UncoveredHeatTimesTheGridFactorThenKWhAtTheEndOfThePass)
{
    const qint64 p = Impianto();
    Scoperto(p, 36, 0);
    EXPECT_NEAR(Mesi(kChiaveIntegrazioneElettrica, 21, p)[0], 70.2, 1e-9);  // 36 × 1.95
    EXPECT_NEAR(Totale(kChiaveIntegrazioneElettrica, 21, p), 70.2, 1e-9);
    EXPECT_EQ(Testo(kChiaveIntegrazioneElettrica, 21, p, "TIPOCALCOLO"), QStringLiteral("Q"));
    EXPECT_EQ(Testo(kChiaveIntegrazioneElettrica, 21, p, "INDICE"), QStringLiteral("-1"));
    EXPECT_FALSE(Esiste(kChiaveIntegrazioneElettrica, 24, p));  // no hot water uncovered

    // The conversion at the end of the pass divides by 3.6 and changes the unit with it: 70.2 MJ
    // become 19.5 kWh.
    ConvertiUnitaRisultati(risultati, risultati, {});
    EXPECT_NEAR(Mesi(kChiaveIntegrazioneElettrica, 21, p)[0], 19.5, 1e-9);
    EXPECT_EQ(Testo(kChiaveIntegrazioneElettrica, 21, p, "UNITAMISURA"), QStringLiteral("kWh"));
}

TEST_F(IntegrazioneElettrica, WhenRowsAreWritten)
{
    struct Caso {
        const char *nome;
        bool resistenza;
        double rsc, acs;
        bool rigaRsc, rigaAcs;
    } casi[] = {
        {"no electric back-up in the project", false, 36, 20, false, false},
        {"generators cover everything", true, 0, 0, false, false},
        {"hot water only", true, 0, 20, false, true},
        {"both services", true, 36, 20, true, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The cases share one table, so it is emptied first; removing a row brings up the next
        // one, hence no call to next().
        risultati.first();
        while (!risultati.eof())
            risultati.remove();
        Imposta(dati(), {{"RESISTENZAELETTRICA", c.resistenza}});
        const qint64 p = Impianto();
        Scoperto(p, c.rsc, c.acs);
        EXPECT_EQ(Esiste(kChiaveIntegrazioneElettrica, 21, p), c.rigaRsc);
        EXPECT_EQ(Esiste(kChiaveIntegrazioneElettrica, 24, p), c.rigaAcs);
        if (c.rigaAcs) {
            EXPECT_NEAR(Totale(kChiaveIntegrazioneElettrica, 24, p), c.acs * 1.95, 1e-9);
            EXPECT_EQ(Testo(kChiaveIntegrazioneElettrica, 24, p, "TIPOCALCOLO"), QStringLiteral("Qw"));
        }
    }
}

TEST_F(IntegrazioneElettrica, TwoPlantsWithUncoveredHeatBothKeepTheirRows)
{
    const qint64 a = Impianto(), b = Impianto();
    Scoperto(a, 36, 0);
    Scoperto(b, 10, 0);
    EXPECT_EQ(Righe(kChiaveIntegrazioneElettrica, 21), 2);
    EXPECT_NEAR(Totale(kChiaveIntegrazioneElettrica, 21, a), 70.2, 1e-9);
    EXPECT_NEAR(Totale(kChiaveIntegrazioneElettrica, 21, b), 19.5, 1e-9);
    // A later pass writes its own columns of the same rows.
    stato->SuffissoCampi = QStringLiteral("_2015");
    // 20 × 1.95 = 39 goes into the suffixed columns. The row count must stay at 2, and the plain
    // columns must still hold 70.2 once the suffix is cleared.
    Scoperto(a, 20, 0);
    EXPECT_EQ(Righe(kChiaveIntegrazioneElettrica, 21), 2);
    EXPECT_NEAR(Totale(kChiaveIntegrazioneElettrica, 21, a), 39, 1e-9);
    stato->SuffissoCampi.clear();
    EXPECT_NEAR(Totale(kChiaveIntegrazioneElettrica, 21, a), 70.2, 1e-9);
}

} // namespace
