/*
 * Checks the hot-water routines for zones and plants against monthly values worked out by hand.
 * The fixture keeps one StatoCalcolo, through which the routines under test get the project
 * tables, an in-memory results table and a twelve-month calendar. A test adds a record, which
 * leaves the table cursor on it, runs one or more routines on the state and reads the result rows
 * back by building id, order number and plant id. Zone rows are looked up with plant id -1, plant
 * rows with building id -2.
 */
#include "calc/engine/zones/acs_zona.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/pass/mesi_stagioni.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/results/risultati_mensili.h"
#include "../progetto_motore.h"

#include <QVariantList>

namespace {

// A calendar-ordered year; every month's mains temperature 10 °C, delivery at 40 °C.
class AcquaCalda : public ProgettoMotore {
protected:
    void SetUp() override
    {
        ProgettoMotore::SetUp();
        Valori v;
        for (const QString &m : MesiCalendario()) {
            // constData() hands over a raw pointer, so the names are kept in a member. When the
            // vector grows, the QByteArray objects move but their character data stays where it
            // is.
            nomiCampi.push_back((QStringLiteral("TEMPERATUREMESIINTERI_") + m).toLatin1());
            v.emplace_back(nomiCampi.back().constData(), 10);
        }
        Imposta(dati(), v);
        nome = QStringLiteral("ACSPROVA");
        // The table name is the same in each test of this fixture, so it is cleared before
        // creation as well as in TearDown.
        CancellaMemoria(nome);
        schema::CreaMemoriaRisultatiMensili(nome);
        risultati.setDatabase(db::Database::memory());
        risultati.setTableName(nome);
        risultati.open();
        stato = std::make_unique<StatoCalcolo>(pratica, finestra);
        StatoCalcolo &s = *stato;
        s.TabDATI = &dati();
        s.RisultatiH = &risultati;
        // Zones and plants are records of the same table, told apart by TIPO (1 and 10). Two
        // cursors let one stay on a zone while the other stands on a plant.
        for (db::Table *t : {&s.TabZone, &s.TabImpianti}) {
            t->setDatabase(database);
            t->setTableName(QStringLiteral("EDIFICIO"));
            t->open();
        }
        s.MesiH = MesiCalendario();
        s.GiorniMeseH = GiorniMesiCalendario();
        s.GiorniH = s.GiorniMeseH;
        s.NumMesiH = 12;
        s.PrimoMeseH = 1;
        s.FpEleNren = 1.95;
        s.FpEleRen = 0.47;
    }
    void TearDown() override
    {
        risultati.close();
        CancellaMemoria(nome);
        ProgettoMotore::TearDown();
    }

    qint64 Zona(const Valori &altri)
    {
        Valori v{{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona"}, {"SUPERFICIENETTA", 100}, {"ACSTEMPERATURACALDA", 40}};
        v.insert(v.end(), altri.begin(), altri.end());
        const qint64 id = Aggiungi(stato->TabZone, v);
        // The routines get no id: they work on the record the cursor stands on, so the new zone
        // must be located before they run.
        EXPECT_TRUE(stato->TabZone.locate(QStringLiteral("IDUNICO"), id));
        return id;
    }
    qint64 Impianto(const Valori &altri)
    {
        Valori v{{"TIPO", 10}, {"DESCRIZIONEBREVE", "Impianto"}};
        // Extra values follow the defaults, and a field named twice is expected to end with the
        // caller's value: MetodoAnaliticoSenzaTubazioni renames the plant to Centrale this way.
        v.insert(v.end(), altri.begin(), altri.end());
        const qint64 id = Aggiungi(stato->TabImpianti, v);
        EXPECT_TRUE(stato->TabImpianti.locate(QStringLiteral("IDUNICO"), id));
        return id;
    }
    bool Trova(qint64 id, int ordine, qint64 impianto)
    {
        return risultati.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{id, ordine, impianto});
    }
    Mensili Mesi(qint64 id, int ordine, qint64 impianto)
    {
        // Starts from zeros, so a result of zeros does not prove that the row exists; Trova
        // answers that.
        Mensili m{};
        LeggiRigaRisultatiMensili(risultati, {}, ordine, m, id, false, false, impianto);
        return m;
    }

    FinestraSenzaVideo finestra;
    db::Table risultati;
    QString nome;
    std::unique_ptr<StatoCalcolo> stato;
    std::vector<QByteArray> nomiCampi;
};

TEST_F(AcquaCalda, VolumeEFabbisognoConGiorniDiEsclusione)
{
    const qint64 zona = Zona({{"ZONACONACS", true}, {"DESTINAZIONEZONA", "1"}});
    stato->GiorniEsclusioneW[0] = 10;
    CalcolaVolumeAcsZona(*stato);
    CalcolaFabbisognoAcsZona(*stato);
    const double vw = stato->VolumeAcsZona;
    // Stops the test here, because a volume of 0 would make the comparisons below a plain 0 = 0.
    ASSERT_GT(vw, 0);
    EXPECT_TRUE(stato->FlagAcs);
    ASSERT_TRUE(Trova(zona, 8, -1));
    EXPECT_DOUBLE_EQ(risultati.field("TOTALE").asDouble(), 0);
    const Mensili q = Mesi(zona, 9, -1);
    // January keeps 21 of its 31 days; February all 28.
    EXPECT_NEAR(q[0], 21 * vw * 0.0041832 * 30, 0.005);
    // 30 is the rise from the mains at 10 °C to delivery at 40 °C. The tolerance is half a unit of
    // the second decimal.
    EXPECT_NEAR(q[1], 28 * vw * 0.0041832 * 30, 0.005);
    EXPECT_EQ(stato->GiorniMeseH, GiorniMesiCalendario());  // the calendar days are back
}

TEST_F(AcquaCalda, ZonaSenzaAcquaCalda)
{
    const qint64 zona = Zona({{"ZONACONACS", false}, {"DESTINAZIONEZONA", "1"}});
    CalcolaVolumeAcsZona(*stato);
    CalcolaFabbisognoAcsZona(*stato);
    EXPECT_FALSE(Trova(zona, 8, -1));
    EXPECT_EQ(Mesi(zona, 9, -1), Mensili{});
}

TEST_F(AcquaCalda, PompaDiRicircolo)
{
    // 100 W over January's 31 days: 267.84 MJ; with 11 exclusion days 172.8 MJ.
    struct Caso {
        double funzionamento, quota;
    };
    // The expected share is 1 for the value 1 and the complement below it: 0.8 gives 1 − 0.8 =
    // 0.2, while 0.5 is its own complement.
    for (const Caso c : {Caso{1, 1}, Caso{0.5, 0.5}, Caso{0.8, 0.2}}) {
        const qint64 impianto = Impianto({{"ACSCONRICIRCOLO", true}, {"POMPASEMPREACCESA_ACS", c.funzionamento},
                                          {"ACSENERGIAPOMPE", 100}});
        stato->GiorniEsclusioneW[0] = 11;
        CalcolaAusiliariAcsImpianto(*stato);
        // The next case starts from these days: if the 11 were not given back, January would go
        // from 20 to 9 days.
        EXPECT_EQ(stato->GiorniMeseH, GiorniMesiCalendario());
        // Watts times seconds, divided by 1e6 for MJ; in the third case 172.8 · 0.2 = 34.56 MJ.
        const double e = 100 * 86400.0 * 20 / 1e6 * c.quota;
        EXPECT_NEAR(Mesi(-2, 23, impianto)[0], e, 0.005) << c.funzionamento;
        EXPECT_NEAR(Mesi(-2, 97, impianto)[0], e, 0.005);
        EXPECT_NEAR(Mesi(-2, 24, impianto)[0], 1.95 * e, 0.005);
        EXPECT_NEAR(Mesi(-2, 281, impianto)[0], 0.47 * e, 0.005);
    }
}

TEST_F(AcquaCalda, PompaSecondoIlCaricoDelloScambiatore)
{
    const qint64 impianto = Impianto({{"ACSENERGIAPOMPE", 50}, {"ACCUMULATOREACS", true},
                                      {"SCAMBIATOREINTERNO", false}, {"POTENZASCAMBIATORE", 2}});
    stato->Zona.QWgnOut[1] = 500;
    CalcolaAusiliariAcsImpianto(*stato);
    const double e = 50 * 86400.0 * 28 / 1e6;
    // The pump runs for the share of the month the exchanger needs: 2 kW over 672 h can pass
    // 4838.4 MJ, so 500 MJ take 10.3 % of it and 120.96 MJ of pump energy become 12.5.
    EXPECT_NEAR(Mesi(-2, 23, impianto)[1], e * 500 / (24 * 28 * 3.6 * 2), 0.005);
    EXPECT_NEAR(Mesi(-2, 23, impianto)[0], 0, 1e-9);  // no heat asked: the pump stays off
    EXPECT_DOUBLE_EQ(LeggiPotenzaScambiatoreAcs(stato->TabImpianti, true, impianto), 0);
    EXPECT_DOUBLE_EQ(LeggiPotenzaScambiatoreAcs(stato->TabImpianti, false, impianto), 2);
}

TEST_F(AcquaCalda, PassaggioConSuffissoSenzaAusiliari)
{
    const qint64 impianto = Impianto({{"ACSCONRICIRCOLO", true}, {"POMPASEMPREACCESA_ACS", 1}, {"ACSENERGIAPOMPE", 100}});
    stato->SuffissoCampi = QStringLiteral("_2015");
    CalcolaAusiliariAcsImpianto(*stato);
    Mensili m{};
    LeggiRigaRisultatiMensili(risultati, QStringLiteral("_2015"), 23, m, -2, false, false, impianto);
    EXPECT_EQ(m, Mensili{});
    // Shows that the suffixed pass did write row 23, so the zeros above are not those of a row
    // that was never there.
    EXPECT_TRUE(Trova(-2, 23, impianto));
}

// The analytic method takes the plant's hot-water losses from its pipes: a plant without any
// hot-water pipe is listed (once), not left at a silent zero; one pipe of the plant is enough.
TEST_F(AcquaCalda, MetodoAnaliticoSenzaTubazioni)
{
    const qint64 impianto = Impianto({{"METODO_ETADW", 1}, {"DESCRIZIONEBREVE", "Centrale"}});
    stato->TabTubazioni = &pratica.DBISAMTableTUBAZIONI;
    const auto elenco = [this] {
        QStringList e;
        for (errori().first(); !errori().eof(); errori().next())
            e << errori().field(QStringLiteral("DESCRIZIONE")).asString();
        return e.filter(QStringLiteral("[Centrale]")).filter(QStringLiteral("tubazioni")).size();
    };
    Aggiungi(pratica.DBISAMTableTUBAZIONI, {{"TIPO", 1}, {"IDIMPIANTO", impianto}});  // a heating pipe only
    // Called twice on purpose: the second run finds the same lack of pipes and must not list it
    // again.
    CalcolaDistribuzioneAcsImpianto(*stato);
    CalcolaDistribuzioneAcsImpianto(*stato);
    EXPECT_EQ(elenco(), 1);
    // Empties the list, so the last count sees only what the third call adds. The loop relies on
    // remove() moving the cursor on to the next record.
    errori().first();
    while (!errori().eof())
        errori().remove();
    Aggiungi(pratica.DBISAMTableTUBAZIONI, {{"TIPO", 2}, {"IDIMPIANTO", impianto}});
    CalcolaDistribuzioneAcsImpianto(*stato);
    EXPECT_EQ(elenco(), 0);
}

TEST_F(AcquaCalda, GenerazioneDellImpianto)
{
    const qint64 impianto = Impianto({{"METODO_ETADW", 1}});
    Mensili zone{}, accumulo{}, tubi{};
    zone[0] = 100;
    accumulo[0] = 10;
    tubi[0] = 5;
    for (auto [ordine, valori] : {std::pair{22, zone}, {-7, accumulo}, {116, tubi}})
        ScriviRigaRisultatiMensili(risultati, -2, ordine, 12, "x", "y", "MJ", MesiCalendario(), valori, 0, false, true,
                                   1, {}, false, impianto, false);
    CalcolaGenerazioneAcsImpianto(*stato);
    // Row 22 is both input and output: it goes in as 100 and comes back as 100 + 10 + 5 = 115, the
    // same total as row 122.
    EXPECT_NEAR(Mesi(-2, 22, impianto)[0], 115, 1e-9);
    EXPECT_NEAR(Mesi(-2, 122, impianto)[0], 115, 1e-9);
}

} // namespace
