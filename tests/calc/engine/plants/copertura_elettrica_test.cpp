// The plant's own electricity covering its zones' needs: the photovoltaic sharing in
// proportion to the needs, the month alignment of the tables, and the cogeneration variant
// with its fuel in and its surplus credited.

#include "calc/engine/generators/cogenerazione_zona.h"
#include "calc/engine/plants/copertura_elettrica.h"
#include "../passo_impianto.h"

namespace {

class CoperturaElettrica : public PassoImpianto {
protected:
    void SetUp() override
    {
        PassoImpianto::SetUp();
        StatoCalcolo &s = *stato;
        s.MesiH = MesiCalendario();
        s.NumMesiH = 12;
        impianto = Impianto({});
        zona = Zona({{"VETTOREENERGETICO_RFC", 2}});
        Legame(zona, impianto);
        SuLegame(zona, impianto);
    }

    void Riga(db::Table &t, qint64 id, int ordine, qint64 imp, const Mensili &v, const char *unita = "MJ")
    {
        ScriviRigaRisultatiMensili(t, id, ordine, 12, QStringLiteral("x"), QStringLiteral("x"), QLatin1String(unita),
                                   t.tableName() == stato->RisultatiH->tableName() ? stato->MesiH : stato->MesiC, v, 0,
                                   false, true, 0, stato->SuffissoCampi, false, imp, false);
    }
    static Mensili Mese(int k, double v)
    {
        Mensili m{};
        m[size_t(k)] = v;
        return m;
    }
    // The need of a service for the zone and the plant alike, with the keys that give the zone
    // the whole plant share.
    void Fabbisogno(db::Table &t, int ordine, int chiave, const Mensili &v)
    {
        for (qint64 id : {zona, qint64(-2)}) {
            Riga(t, id, ordine, impianto, v);
            if (chiave != ordine)
                Riga(t, id, chiave, impianto, Mese(0, 1));  // any positive key, the same for both
        }
    }
    void SvuotaRisultati()
    {
        for (auto &t : risultati) {
            db::Database::memory()->emptyTable(t->tableName());
            t->refresh();
        }
    }

    qint64 impianto = 0, zona = 0;
};

// Production in January against needs of heating 60, hot water 20 and cooling 20 MJ.
TEST_F(CoperturaElettrica, QuoteProporzionaliAiFabbisogni)
{
    struct Caso {
        double produzione, riscaldamento, acs, raffrescamento;
    };
    for (const Caso &c : {Caso{100, 60, 20, 20}, Caso{50, 30, 10, 10}, Caso{500, 60, 20, 20}}) {
        SvuotaRisultati();
        StatoCalcolo &s = *stato;
        db::Table &h = *s.RisultatiH, &rc = *s.RisultatiC;
        Riga(h, -2, 252, impianto, Mese(0, c.produzione));  // cogenerated, MJ: exact at two decimals
        Fabbisogno(h, 96, 27, Mese(0, 60));
        Fabbisogno(h, 97, 28, Mese(0, 20));
        Fabbisogno(rc, 25, 31, Mese(0, 20 / 3.6));
        for (qint64 imp : {qint64(-1), impianto})
            Riga(h, zona, 21, imp, Mese(0, 200));
        Riga(h, zona, 24, -1, Mese(0, 10));   // less than the grid electricity it loses
        Riga(h, zona, 151, -1, Mese(0, 5));   // ventilation has no need here: kept
        RipartisciProduzioneElettricaLocale(s);

        // 20 MJ of cooling is stored as 5.56 kWh: the shares move by a few hundredths.
        constexpr double kTolleranza = 0.05;
        const std::string caso = std::to_string(c.produzione);
        EXPECT_NEAR(Mesi(h, zona, 98, -1)[0], c.riscaldamento, kTolleranza) << caso;
        EXPECT_NEAR(Mesi(h, -2, 98, impianto)[0], c.riscaldamento, kTolleranza) << caso;
        EXPECT_NEAR(Mesi(h, zona, 99, -1)[0], c.acs, kTolleranza) << caso;
        EXPECT_NEAR(Mesi(rc, zona, 26, -1)[0] * 3.6, c.raffrescamento, kTolleranza) << caso;
        // Nothing holds the surplus: the used rows add up to the needs at most.
        EXPECT_LE(Totale(h, zona, 98, -1) + Totale(h, zona, 99, -1) + 3.6 * Totale(rc, zona, 26, -1), 100.05);
        // Grid electricity replaced comes off the non-renewable energy, never below zero.
        EXPECT_NEAR(Mesi(h, zona, 21, -1)[0], 200 - c.riscaldamento * 1.95, kTolleranza) << caso;
        EXPECT_NEAR(Totale(h, zona, 21, impianto), 200 - c.riscaldamento * 1.95, kTolleranza) << caso;
        EXPECT_EQ(Mesi(h, zona, 24, -1)[0], 0) << caso;
        EXPECT_EQ(Totale(h, zona, 24, -1), 0) << caso;
        EXPECT_NEAR(Mesi(h, zona, 151, -1)[0], 5, 1e-9);
        // Renewable: the electricity used, plus the grid's renewable part of the rest.
        EXPECT_NEAR(Mesi(h, zona, 280, -1)[0], c.riscaldamento + 0.47 * (60 - c.riscaldamento), kTolleranza) << caso;
        EXPECT_NEAR(Mesi(h, -2, 281, impianto)[0], c.acs + 0.47 * (20 - c.acs), kTolleranza) << caso;
    }
}

// Nothing to share: no row is written, and a month without production changes nothing but
// the renewable part of the grid electricity.
TEST_F(CoperturaElettrica, SenzaProduzioneNullaCambia)
{
    StatoCalcolo &s = *stato;
    db::Table &h = *s.RisultatiH;
    Fabbisogno(h, 96, 27, Mese(0, 60));
    Riga(h, zona, 21, -1, Mese(0, 200));
    RipartisciProduzioneElettricaLocale(s);
    EXPECT_FALSE(Trova(h, zona, 280, -1));
    EXPECT_FALSE(Trova(h, zona, 98, -1));

    Riga(h, -2, 250, impianto, Mese(1, 10), "kWh,el");  // February only
    RipartisciProduzioneElettricaLocale(s);
    EXPECT_EQ(Mesi(h, zona, 98, -1)[0], 0);
    EXPECT_EQ(Mesi(h, zona, 21, -1)[0], 200);
    EXPECT_NEAR(Mesi(h, zona, 280, -1)[0], 0.47 * 60, 1e-9);
}

// Heating season from October, cooling from June for 4 months: the cooling values meet the
// production of positions 9 to 12 of the heating order; lighting (calendar order) likewise.
TEST_F(CoperturaElettrica, MesiDelRaffrescamentoAllineati)
{
    StatoCalcolo &s = *stato;
    const NomiMesi &cal = MesiCalendario();
    for (int k = 0; k < 12; ++k) {
        s.MesiH[size_t(k)] = cal[size_t((9 + k) % 12)];
        s.MesiC[size_t(k)] = cal[size_t((5 + k) % 12)];
    }
    s.NumMesiH = 6;
    s.NumMesiC = 4;
    db::Table &h = *s.RisultatiH, &rc = *s.RisultatiC, &l = *s.RisultatiL;
    Riga(h, -2, 250, impianto, Mese(8, 1000 / 3.6), "kWh,el");  // June, 9th of the heating order
    Mensili rfc{};
    rfc[0] = 10;  // June, first of the cooling order (kWh)
    rfc[4] = 99;  // October: no production in that month
    Fabbisogno(rc, 25, 31, rfc);
    Riga(rc, zona, 31, impianto, rfc);
    Riga(rc, -2, 31, impianto, rfc);
    // Lighting in June (calendar position 6), the zone's key and the building's.
    for (auto [ordine, id] : {std::pair{8, zona}, std::pair{3, zona}, std::pair{3, qint64(-2)}})
        ScriviRigaRisultatiMensili(l, id, ordine, 12, "x", "x", "kWh", MesiCalendario(), Mese(5, 5), 0, false, true,
                                   0, {}, false, -1, false);
    RipartisciProduzioneElettricaLocale(s);
    const Mensili usata = Mesi(rc, zona, 26, -1);
    EXPECT_NEAR(usata[0], 10, 0.01);
    EXPECT_EQ(usata[4], 0);
    EXPECT_NEAR(Mesi(l, zona, 7, -1)[5], 5, 0.01);
    EXPECT_NEAR(Mesi(l, zona, 8, -1)[5], 0, 0.01);  // the zone's residual lighting is covered
}

// The renewable cooling rows of a zone with an electric chiller hold this step's value only;
// with a fuel-fired one the value is added.
TEST_F(CoperturaElettrica, VettoreElettricoDelRaffrescamento)
{
    for (int vettore : {1, 2}) {
        SvuotaRisultati();
        StatoCalcolo &s = *stato;
        Imposta(s.TabZone, {{"VETTOREENERGETICO_RFC", vettore}});
        db::Table &h = *s.RisultatiH, &rc = *s.RisultatiC;
        Riga(h, -2, 250, impianto, Mese(0, 10 / 3.6), "kWh,el");
        Fabbisogno(rc, 25, 31, Mese(0, 10));
        for (qint64 imp : {qint64(-1), impianto})
            Riga(rc, zona, 284, imp, Mese(0, 50));
        RipartisciProduzioneElettricaLocale(s);
        // 10 MJ of production over a need of 36 MJ: 2.78 kWh used, the rest at 0.47.
        const double r = 10 / 3.6 + 0.47 * (10 - 10 / 3.6);
        const double atteso = vettore == 1 ? r : 50 + r;
        EXPECT_NEAR(Mesi(rc, zona, 284, -1)[0], atteso, 0.01) << vettore;
        EXPECT_NEAR(Mesi(rc, zona, 284, impianto)[0], atteso, 0.01) << vettore;
    }
}

class CoperturaCogenerazione : public CoperturaElettrica {
protected:
    void SetUp() override
    {
        CoperturaElettrica::SetUp();
        stato->TabGeneratori = &pratica.DBISAMTableGENERATORE;
        stato->FcEpnrCogeneratore = 1.1;
        stato->FattoreEpCogeneratore = 2;
    }
    qint64 Cogeneratore(bool acs)
    {
        return Aggiungi(pratica.DBISAMTableGENERATORE, {{"IDIMPIANTO", impianto}, {"TIPOGENERATORE", "COGENERATORE"},
                                                        {"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", acs}});
    }
    void Zona(int ordine, const Mensili &v) { Riga(*stato->RisultatiH, zona, ordine, impianto, v); }
};

// E = 100 MJ against a heating need of 60 MJ alone: 60 used, 40 exported; the unit's own
// primary energy for the zone (10 MJ) comes out, its fuel for the electricity used goes in.
TEST_F(CoperturaCogenerazione, EccedenzaAccreditata)
{
    database->emptyTable(QStringLiteral("GENERATORE"));
    pratica.DBISAMTableGENERATORE.refresh();
    StatoCalcolo &s = *stato;
    db::Table &h = *s.RisultatiH;
    const qint64 g = Cogeneratore(false);
    Riga(h, -10 * g, 21, impianto, Mese(0, 10));
    Zona(18, Mese(0, 5));
    Riga(h, -2, 18, impianto, Mese(0, 5));
    Zona(252, Mese(0, 100));
    Zona(253, Mese(0, 30));
    Zona(96, Mese(0, 60));
    Riga(h, zona, 21, -1, Mese(0, 500));
    Riga(h, zona, 151, -1, Mese(0, 0));
    Zona(150, Mese(0, 0));
    RipartisciProduzioneCogenerazioneZona(s);
    EXPECT_NEAR(Mesi(h, zona, 21, -1)[0], 500 - 10 - 60 * 1.95 + 30 * 1.1 - 40 * 2, 1e-6);
    EXPECT_NEAR(Totale(h, zona, 21, -1), 500 - 10 - 60 * 1.95 + 30 * 1.1 - 40 * 2, 1e-6);
    EXPECT_NEAR(Mesi(h, zona, 98, -1)[0], 60, 1e-9);
    EXPECT_EQ(Mesi(h, zona, 280, -1)[0], 0);  // no deficit
    pratica.DBISAMTableGENERATORE.first();
    EXPECT_FALSE(pratica.DBISAMTableGENERATORE.eof());
}

// E = 30 MJ against 60 MJ of heating and 30 of hot water: shares 20 and 10, deficits 40 and
// 20 drawn from the grid; the thermal input all goes to heating when no unit serves hot water.
TEST_F(CoperturaCogenerazione, DeficitDallaRete)
{
    database->emptyTable(QStringLiteral("GENERATORE"));
    pratica.DBISAMTableGENERATORE.refresh();
    StatoCalcolo &s = *stato;
    db::Table &h = *s.RisultatiH;
    Cogeneratore(false);
    Zona(252, Mese(0, 30));
    Zona(254, Mese(0, 50));
    Zona(96, Mese(0, 60));
    Zona(97, Mese(0, 30));
    Zona(27, Mese(0, 100));
    Zona(28, Mese(0, 100));
    Riga(h, zona, 21, -1, Mese(0, 500));
    Riga(h, zona, 24, -1, Mese(0, 100));
    RipartisciProduzioneCogenerazioneZona(s);
    EXPECT_NEAR(Mesi(h, zona, 280, -1)[0], 40 * 0.47, 1e-6);
    EXPECT_NEAR(Mesi(h, zona, 281, -1)[0], 20 * 0.47, 1e-6);
    EXPECT_NEAR(Mesi(h, zona, 98, -1)[0], 20, 1e-6);
    EXPECT_NEAR(Mesi(h, zona, 99, -1)[0], 10, 1e-6);
    // Heating: −60 × 1.95 + 50 × 1.1 (all the thermal input) + 40 × 1.95.
    EXPECT_NEAR(Mesi(h, zona, 21, -1)[0], 500 - 60 * 1.95 + 50 * 1.1 + 40 * 1.95, 1e-6);
    EXPECT_NEAR(Mesi(h, zona, 24, -1)[0], 100 - 30 * 1.95 + 20 * 1.95, 1e-6);

    // Without the zone's cogenerated electricity nothing changes.
    Zona(252, Mensili{});
    const double prima = Totale(h, zona, 21, -1);
    RipartisciProduzioneCogenerazioneZona(s);
    EXPECT_EQ(Totale(h, zona, 21, -1), prima);
}

// The plant step clears the renewable rows it writes again, then shares to every zone.
TEST_F(CoperturaElettrica, ImpiantoAzzeraLeRigheRinnovabili)
{
    StatoCalcolo &s = *stato;
    db::Table &h = *s.RisultatiH;
    FiltraLegami(impianto);
    s.HaFotovoltaico = s.ProduzioneLocale = true;
    Riga(h, -2, 250, impianto, Mese(0, 100 / 3.6), "kWh,el");
    Fabbisogno(h, 150, 150, Mese(0, 10));
    for (qint64 imp : {qint64(-1), impianto})
        Riga(h, zona, 152, imp, Mese(0, 999));
    Riga(h, zona, 151, -1, Mese(0, 5));  // less than the 10 × 1.95 of grid electricity replaced
    CopriFabbisogniElettriciImpianto(s, impianto);
    // Ventilation's non-renewable energy stops at zero like the other services'.
    EXPECT_EQ(Mesi(h, zona, 151, -1)[0], 0);
    EXPECT_EQ(Totale(h, zona, 151, -1), 0);
    EXPECT_NEAR(Mesi(h, zona, 152, -1)[0], 10, 1e-6);
    EXPECT_NEAR(Mesi(h, zona, 152, impianto)[0], 10, 1e-6);
    EXPECT_NEAR(Mesi(h, -2, 154, impianto)[0], 10, 1e-6);
}

} // namespace
