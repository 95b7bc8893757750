/*
 * Checks the small services that the plant calculation relies on: monthly energy from a constant
 * power, texts and classes from codes, emitter power sums, mean water temperature, conventional
 * efficiencies, zone temperatures and the test for absent heating. The first tests pass plain
 * values and read the output arguments back. The later ones use the fixture's project: they add
 * rows to its tables and hand the shared pratica to the function under test. Several change the
 * same record between two calls, so the order of statements inside a test matters.
 */
#include "calc/engine/plants/servizi_impianto.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/pass/letture_motore.h"
#include "calc/engine/pass/servizi_motore_calcolo.h"
#include "calc/routines/base/errore_calcolo.h"
#include "../progetto_motore.h"
#include "support/gestore_temporaneo.h"

#include <QStringList>
#include <cmath>

namespace {

using ServiziImpianto = ProgettoMotore;

TEST(ServiziImpiantoSemplici, PotenzaCostanteNeiMesi)
{
    // A power of 1000 held for one day counts as 86.4, which is W turned into MJ, so January gives
    // 31 × 86.4 = 2678.4. The sum starts at 1 to show that the function adds to it instead of
    // resetting it; the return value is that same running sum.
    Mensili valori{};
    // March has 0 days and must yield 0. The months after April are not listed, so they are 0 too
    // and add nothing to the sum.
    GiorniMensili giorni{31, 28, 0, 30};
    double somma = 1;
    EXPECT_NEAR(DistribuisciPotenzaMensile(valori, giorni, somma, 1000), 1 + (31 + 28 + 30) * 86.4, 1e-9);
    EXPECT_NEAR(valori[0], 2678.4, 1e-9);
    EXPECT_DOUBLE_EQ(valori[2], 0);
    EXPECT_NEAR(somma, 1 + (31 + 28 + 30) * 86.4, 1e-9);
}

TEST(ServiziImpiantoSemplici, UbicazioneDelleTubazioni)
{
    struct Caso {
        const char *codice, *classe;
    } casi[] = {{"1", "A"}, {"2", "A"}, {"3", "A"}, {"4", "T"}, {"5", "A"}, {"6", "I"}, {"9", "I"},
                {"10", "A"}, {"11", "I"}, {"12", "I"}, {"13", "A"}, {"", "A"}, {"x", "A"}};
    for (const Caso &c : casi) {
        // The question mark is no valid class, so a code that left the output unwritten would fail
        // here. Even x, which is not a number, has to give A.
        QString classe = QStringLiteral("?");
        ClassificaUbicazioneTubazione(QLatin1String(c.codice), classe);
        EXPECT_EQ(classe, QLatin1String(c.classe)) << c.codice;
    }
}

TEST(ServiziImpiantoSemplici, DescrizioneDeiTerminali)
{
    QString d;
    DescriviTipoTerminale(1, d);
    EXPECT_EQ(d, "Termoconvettori");
    DescriviTipoTerminale(16, d);
    EXPECT_EQ(d, "Riscaldatori ad infrarossi");
    // Codes 17 to 20 repeat the texts of 8 to 11, nine places further on. The check for a
    // non-empty text keeps two unknown codes from passing as equal.
    for (int codice = 8; codice <= 11; ++codice) {
        QString a, b;
        DescriviTipoTerminale(codice, a);
        DescriviTipoTerminale(codice + 9, b);
        EXPECT_EQ(a, b);
        EXPECT_FALSE(a.isEmpty());
    }
    // These codes lie just outside the range or below zero. The old text must be cleared, or a
    // caller reusing its string would show the previous emitter.
    for (int codice : {0, 21, -3}) {
        d = QStringLiteral("x");
        DescriviTipoTerminale(codice, d);
        EXPECT_TRUE(d.isEmpty()) << codice;
    }
}

TEST(ServiziImpiantoSemplici, VersioneProgramma)
{
    QString v = QStringLiteral("x");
    LeggiVersioneProgramma(v);
    EXPECT_EQ(v, QStringLiteral(QV_VERSIONE_ATTESA));
    EXPECT_EQ(v.split(QLatin1Char('.')).size(), 4);
}

TEST_F(ServiziImpianto, TemperaturaMediaAcquaACaricoParziale)
{
    db::Table legami(database, QStringLiteral("IMPIANTIPERZONA"));
    legami.open();
    // Two zones share plant 7 and zone 2 also has a row for plant 8, so a sum that ignored either
    // key would give a wrong total.
    Aggiungi(legami, {{"IDZONA", 1}, {"IDIMPIANTO", 7}, {"POTENZATERMICA_PRG", 4}});
    Aggiungi(legami, {{"IDZONA", 2}, {"IDIMPIANTO", 7}, {"POTENZATERMICA_PRG", 6}});
    Aggiungi(legami, {{"IDZONA", 2}, {"IDIMPIANTO", 8}, {"POTENZATERMICA_PRG", 50}});
    // Zone -1 stands for all zones, hence 4 + 6 = 10 for plant 7. A zone without rows gives 0, not
    // an error.
    EXPECT_DOUBLE_EQ(SommaPotenzaTerminali(pratica, -1, 7), 10);
    EXPECT_DOUBLE_EQ(SommaPotenzaTerminali(pratica, 2, 8), 50);
    EXPECT_DOUBLE_EQ(SommaPotenzaTerminali(pratica, 3, 8), 0);

    // 10 kW of emitters over 30 days: 25920 MJ is the full power, 12960 MJ half of it.
    const double piena = 10 * 24 * 30 * 3.6;
    // The expected value is 20 + (65 − 20) × ratio^(1/exponent), where 65 is the mean of 70 and 60
    // and the ratio is mean power over emitter power. Half the energy with exponent 1.3 gives
    // about 46.4. Mode 2 returns 0.
    struct Caso {
        int modo, giorni;
        double energia, esponente;
        bool raffrescamento;
        double attesa;
    } casi[] = {
        {1, 30, piena, 1.3, false, 65},
        {1, 30, piena / 2, 1.3, false, 20 + 45 * std::pow(0.5, 1 / 1.3)},
        {1, 30, 0, 1.3, false, 20},
        {1, 0, piena, 1.3, false, 20},   // no days: no mean power
        {1, 30, piena, 1.3, true, 65},   // cooling: the mean of flow and return
        {2, 30, piena, 1.3, false, 0},
    };
    for (const Caso &c : casi)
        EXPECT_NEAR(CalcolaTemperaturaMediaAcquaCaricoParziale(pratica, c.modo, c.giorni, c.energia, c.esponente, 70, 60, 7,
                                                               c.raffrescamento),
                    c.attesa, 1e-9)
            << c.energia << " " << c.giorni;

    // Through the routines' services, with their argument order.
    FinestraSenzaVideo finestra;
    ServiziMotoreCalcolo servizi(finestra);
    // Here the cooling flag comes early, the temperatures are passed as 60 and 70, and the
    // exponent and the energy close the list. The result must equal the first case above.
    EXPECT_NEAR(servizi.CalcolaTemperaturaMediaAcquaCaricoParziale(pratica, 1, 30, false, -1, 7, 3, 60, 70, 1.3, piena),
                65, 1e-9);

    // A plant without emitters' power, or an exponent of 0: no temperature can be given.
    EXPECT_THROW(CalcolaTemperaturaMediaAcquaCaricoParziale(pratica, 1, 30, piena, 1.3, 70, 60, 9, false), ErroreCalcolo);
    // The exponent is used as 1/exponent, so 0 has to be refused before the power is computed.
    EXPECT_THROW(CalcolaTemperaturaMediaAcquaCaricoParziale(pratica, 1, 30, piena, 0, 70, 60, 7, false), ErroreCalcolo);
}

TEST_F(ServiziImpianto, RendimentoConvenzionaleACS)
{
    // The entry at index 7 is a placeholder and is skipped below, because that value depends on
    // the project's electricity data and not on the index alone.
    const double attesi[] = {1, 0.45, 0.77, 0.8, 0.4, 0.72, 0.75, -1, 0.7, 0.9, 1};
    for (int i = 0; i <= 10; ++i)
        if (i != 7)
            EXPECT_DOUBLE_EQ(LeggiRendimentoGenerazioneACSProspetto31(i, pratica), attesi[i]) << i;
    // The electric storage heater: 0.75 over the grid factor, 1/0.36 by the national method.
    Imposta(dati(), {{"ELE_FP_NREN", 0}, {"METODOCONVERSIONEELETTRICA", 1}});
    EXPECT_NEAR(LeggiRendimentoGenerazioneACSProspetto31(7, pratica), 0.75 * 0.36, 1e-9);
}

TEST_F(ServiziImpianto, RigaPredefinitaDellaTemperaturaDiRete)
{
    db::Table rete(database, QStringLiteral("TEMPERATURERETE"));
    rete.open();
    AggiungiRigaValvolaTubazione(rete, 42, QStringLiteral("ignorato"));
    ASSERT_EQ(rete.recordCount(), 1);
    rete.first();
    EXPECT_EQ(rete.field("IDUNICOTUBAZIONI").asInteger(), 42);
    EXPECT_EQ(rete.field("TIPOCALCOLO").asInteger(), 3);
    EXPECT_EQ(rete.field("TIPODATOVALVOLA").asInteger(), 2);
    EXPECT_EQ(rete.field("CODICECHIAMANTI").asString(), "");
}

// Records each request to hook or unhook the zone handlers, in order, so that the test can check
// that the calls come in pairs.
class FinestraRegistrata : public FinestraProgetto {
public:
    void AgganciaEventiZona(bool aggancia) override { chiamate << aggancia; }
    QList<bool> chiamate;
};

TEST_F(ServiziImpianto, TemperatureMensiliDelleZone)
{
    const qint64 zona = Aggiungi(edificio(), {{"TIPO", 1}, {"TEMPERATURAINTERNA", 20}, {"TEMPERATURAINTERNA_RFC", 26}});
    const qint64 standard = Aggiungi(edificio(), {{"TIPO", 9}, {"TIPOVALUTAZIONE", 2}, {"FATTOREBTRX", "4"}});
    const qint64 esclusa = Aggiungi(edificio(), {{"TIPO", 9}, {"TIPOVALUTAZIONE", 2}, {"FATTOREBTRX", "10"}});
    const qint64 propria = Aggiungi(edificio(), {{"TIPO", 9}, {"TIPOVALUTAZIONE", 1}, {"GLASER_TEMP_FEB", 7.5}});
    const qint64 impianto = Aggiungi(edificio(), {{"TIPO", 10}});
    // The cursor is parked on the first zone, which the checks at the end expect to find current
    // again after the reads of other records.
    edificio().locate("IDUNICO", zona);
    int scorrimenti = 0;
    // The handler counts scroll events. Reading other zones moves the cursor, yet the count must
    // stay 0, so the function has to detach the handler while it works and put it back afterwards.
    GestoreTemporaneo conta(edificio().afterScroll, [&](db::Table &) { ++scorrimenti; });

    FinestraRegistrata finestra;
    const NomiMesi &mesi = MesiCalendario();
    const auto temperature = [&](qint64 chiave, bool raffrescamento) {
        Mensili t{};
        LeggiTemperatureMensiliZona(pratica, finestra, chiave, mesi, t, raffrescamento);
        return t;
    };
    EXPECT_DOUBLE_EQ(temperature(zona, false)[3], 20);
    EXPECT_DOUBLE_EQ(temperature(zona, true)[3], 26);
    // Standard evaluation: 20 − btr·(20 − 10 °C outside), btr 0.8 for kind "4", 0 for "10".
    EXPECT_DOUBLE_EQ(temperature(standard, true)[0], 12);
    EXPECT_DOUBLE_EQ(temperature(esclusa, false)[6], 20);
    EXPECT_DOUBLE_EQ(temperature(propria, false)[1], 7.5);
    // Another kind or an unknown key leaves the values as they were.
    Mensili t;
    t.fill(-3);
    LeggiTemperatureMensiliZona(pratica, finestra, impianto, mesi, t, false);
    LeggiTemperatureMensiliZona(pratica, finestra, 9999, mesi, t, false);
    EXPECT_DOUBLE_EQ(t[0], -3);

    // The window's EDIFICIO is as it was: record, handler, controls, zone handlers hooked again.
    EXPECT_EQ(edificio().field("IDUNICO").asInteger(), zona);
    EXPECT_FALSE(edificio().controlsDisabled());
    ASSERT_TRUE(bool(edificio().afterScroll));
    EXPECT_EQ(scorrimenti, 0);
    // Seven calls, each unhooking and then hooking again, make 14 entries. The calls with the
    // other kind and with the unknown key are among them, so these paths must restore the handlers
    // as well.
    ASSERT_EQ(finestra.chiamate.size(), 14);
    EXPECT_FALSE(finestra.chiamate.front());
    EXPECT_TRUE(finestra.chiamate.back());
}

TEST_F(ServiziImpianto, EfficienzaDiUtilizzazioneDelRiferimento)
{
    const qint64 edificioId = Aggiungi(edificio(), {{"TIPO", 0}, {"DIST_ARIA_PRESENTE", false}});
    Q_UNUSED(edificioId);
    EXPECT_DOUBLE_EQ(LeggiEfficienzaUtilizzazioneRiferimento(1, pratica), 0.81);
    EXPECT_DOUBLE_EQ(LeggiEfficienzaUtilizzazioneRiferimento(3, pratica), 0.7);
    // Imposta is given no key, so the cursor is put on the building's record before its fields are
    // changed.
    edificio().first();
    Imposta(edificio(), {{"DIST_ARIA_PRESENTE", true}, {"METODO_ETAD", 1}});
    EXPECT_DOUBLE_EQ(LeggiEfficienzaUtilizzazioneRiferimento(2, pratica), 0.83);  // air only: no pipes
    // A single pipe row turns the air-only case into one with pipes too, and the value drops from
    // 0.83 to 0.82.
    Aggiungi(pratica.DBISAMTableTUBAZIONI, {{"LUNGHEZZA", 3}});
    EXPECT_DOUBLE_EQ(LeggiEfficienzaUtilizzazioneRiferimento(2, pratica), 0.82);
    // With method 2 the distribution efficiency decides: 1 gives type 2 although the pipe row is
    // still there, and 0.95 gives type 3.
    Imposta(edificio(), {{"METODO_ETAD", 2}, {"RENDIMENTODISTRIB", 1}});
    EXPECT_EQ(LeggiTipoDistribuzioneRiferimento(pratica), 2);
    Imposta(edificio(), {{"RENDIMENTODISTRIB", 0.95}});
    EXPECT_EQ(LeggiTipoDistribuzioneRiferimento(pratica), 3);
}

TEST_F(ServiziImpianto, ImpiantoDiRiscaldamentoAssente)
{
    // With no generators at all the answer is false: absence has to be declared by a row of its
    // own.
    EXPECT_FALSE(ControllaImpiantoRiscaldamentoAssente(pratica, true));
    db::Table &g = pratica.DBISAMTableGENERATORE;
    Aggiungi(g, {{"TIPOGENERATORE", "IMPIANTO RISCALDAMENTO ASSENTE"}, {"SERVIZIO_RSC", true}});
    EXPECT_TRUE(ControllaImpiantoRiscaldamentoAssente(pratica, true));
    // With true, a real boiler beside the declaring row overturns the answer. With false, the
    // declaring row is still enough.
    Aggiungi(g, {{"TIPOGENERATORE", "CALDAIA"}, {"SERVIZIO_RSC", true}});
    EXPECT_FALSE(ControllaImpiantoRiscaldamentoAssente(pratica, true));
    EXPECT_TRUE(ControllaImpiantoRiscaldamentoAssente(pratica, false));
}

} // namespace
