// Total primary energy rows of the building and the zones, and the performance fields that
// the real building's rows leave in DATI and in the zones.

#include "calc/engine/results/energia_primaria_totale.h"
#include "calc/engine/results/prestazione_energetica.h"
#include "../passo_impianto.h"

namespace {

class EnergiaPrimariaTotale : public PassoImpianto {
protected:
    void SetUp() override
    {
        PassoImpianto::SetUp();
        stato->MesiH = MesiCalendario();
        stato->NumMesiH = 12;
    }
    void Riga(db::Table &t, qint64 id, int ordine, const Mensili &v, const char *unita = "MJ", qint64 imp = -1)
    {
        ScriviRigaRisultatiMensili(t, id, ordine, 12, QStringLiteral("x"), QStringLiteral("x"), QLatin1String(unita),
                                   MesiCalendario(), v, 0, false, true, 0, stato->SuffissoCampi, false, imp, false);
    }
    static Mensili Mese(int k, double v)
    {
        Mensili m{};
        m[size_t(k)] = v;
        return m;
    }
};

TEST_F(EnergiaPrimariaTotale, SommaDiNonRinnovabileERinnovabile)
{
    StatoCalcolo &s = *stato;
    db::Table &h = *s.RisultatiH;
    const qint64 zona = Zona({});
    Mensili riscaldamento = Mese(0, 100);
    riscaldamento[7] = 50;  // after a 6-month season: out of the total row
    Riga(h, zona, 21, riscaldamento);
    Riga(h, zona, 280, Mese(0, 20));
    Riga(h, zona, 24, Mese(2, -30));  // a credit month shows only its renewable part
    Riga(h, zona, 281, Mese(2, 10));
    Riga(h, -1, 21, Mese(0, 70));     // no renewable: the total is the non-renewable part
    Riga(*s.RisultatiL, zona, 4, Mese(0, 8), "kWh");
    Riga(*s.RisultatiT, zona, 9, Mese(0, 3), "kWh");
    Riga(*s.RisultatiT, zona, 8, Mese(0, 1), "kWh");
    s.NumMesiH = 6;
    Riga(h, zona, 21, Mese(0, 100), "MJ", 7);  // a plant's row: not summed
    CalcolaEnergiaPrimariaTotale(s);

    EXPECT_NEAR(Mesi(h, zona, 29, -1)[0], 120, 1e-9);
    EXPECT_EQ(Mesi(h, zona, 29, -1)[7], 0);
    EXPECT_NEAR(Totale(h, zona, 29, -1), 120, 1e-9);
    EXPECT_NEAR(Mesi(h, zona, 30, -1)[2], 10, 1e-9);
    EXPECT_NEAR(Totale(h, zona, 30, -1), -20, 1e-9);
    EXPECT_NEAR(Totale(h, -1, 29, -1), 70, 1e-9);
    EXPECT_NEAR(Totale(*s.RisultatiL, zona, 6, -1), 8, 1e-9);  // lighting: either sum suffices
    ASSERT_TRUE(Trova(*s.RisultatiT, zona, 10, -1));
    EXPECT_EQ(s.RisultatiT->field("DESCRIZIONE").asString(), "Energia primaria per trasporto");
    EXPECT_NEAR(Totale(*s.RisultatiT, zona, 10, -1), 4, 1e-9);

    // A reference pass always writes its totals, in its own columns.
    s.SuffissoCampi = QStringLiteral("_2015");
    Riga(h, -1, 21, Mese(0, 50));
    CalcolaEnergiaPrimariaTotale(s);
    ASSERT_TRUE(Trova(h, -1, 29, -1));
    EXPECT_NEAR(Totale(h, -1, 29, -1), 50, 1e-9);
    EXPECT_EQ(h.field("TOTALE").asDouble(), 70);  // the real building's column keeps its own
}

// A total row that an earlier step left (the generators' sum, before the local production and
// the renewable share) is replaced in every service, renewables or not: the total is nren + ren.
TEST_F(EnergiaPrimariaTotale, TotaleLasciatoDaPassiPrecedentiSostituito)
{
    StatoCalcolo &s = *stato;
    s.NumMesiH = 6;
    s.NumMesiC = 3;
    const Mensili nren{1618.2, 2297.2, 2519.3, 2023.0, 1682.7, 1543.0};
    const Mensili ren{13.5, 14.0, 14.0, 12.6, 14.0, 6.8};
    const Mensili vecchio{1562.0, 2239.2, 2461.3, 1970.5, 1624.7, 1514.9};  // below nren alone
    double attesoNren = 0, attesoRen = 0;
    for (int m = 0; m < 6; ++m) {
        attesoNren += nren[size_t(m)];
        attesoRen += ren[size_t(m)];
    }
    const struct {
        db::Table *tabella;
        int nren, ren, tot;
        bool conRinnovabile;
    } casi[] = {
        {s.RisultatiH, 21, 280, 29, true},  {s.RisultatiH, 24, 281, 30, false}, {s.RisultatiH, 151, 152, 153, true},
        {s.RisultatiC, 23, 284, 27, false}, {s.RisultatiL, 4, 5, 6, true},      {s.RisultatiT, 9, 8, 10, false},
    };
    for (const auto &c : casi) {
        Riga(*c.tabella, -1, c.tot, vecchio, "kWh");
        Riga(*c.tabella, -1, c.nren, nren, "kWh");
        if (c.conRinnovabile)
            Riga(*c.tabella, -1, c.ren, ren, "kWh");
    }
    CalcolaEnergiaPrimariaTotale(s);

    for (const auto &c : casi) {
        SCOPED_TRACE(c.tot);
        const double rinnovabile = c.conRinnovabile ? attesoRen : 0;
        // cooling sums its first 3 months only
        const int mesi = c.tabella == s.RisultatiC ? 3 : 6;
        double atteso = 0;
        for (int m = 0; m < mesi; ++m)
            atteso += nren[size_t(m)] + (c.conRinnovabile ? ren[size_t(m)] : 0);
        if (mesi == 6)
            EXPECT_NEAR(atteso, attesoNren + rinnovabile, 1e-6);
        EXPECT_NEAR(Totale(*c.tabella, -1, c.tot, -1), atteso, 1e-6);
        EXPECT_NEAR(Mesi(*c.tabella, -1, c.tot, -1)[1], nren[1] + (c.conRinnovabile ? ren[1] : 0), 1e-9);
    }
}

// DATI holds the building's yearly totals, each zone its own, in kWh, from the real building's
// columns whatever the pass.
TEST_F(EnergiaPrimariaTotale, CampiDiPrestazione)
{
    StatoCalcolo &s = *stato;
    db::Table &h = *s.RisultatiH;
    const qint64 z1 = Zona({}), z2 = Zona({});
    Riga(h, z1, 21, Mese(0, 3600));
    Riga(h, z2, 24, Mese(0, 360));
    Riga(*s.RisultatiC, z2, 23, Mese(6, 12), "kWh");
    Riga(h, -1, 21, Mese(0, 1000), "kWh");
    Riga(h, -1, 24, Mese(0, 100), "kWh");
    Riga(*s.RisultatiL, -1, 4, Mese(0, 40), "kWh");
    s.SuffissoCampi = QStringLiteral("_2021");
    Riga(h, -1, 21, Mese(0, 5), "kWh");  // a reference pass's column: not a performance field
    ScriviCampiPrestazioneEnergetica(h, *s.RisultatiC, *s.RisultatiL, dati(), s.TabZone);

    dati().refresh();
    EXPECT_NEAR(dati().field("Q_COMPLESSIVO").asDouble(), 1000, 1e-9);
    EXPECT_NEAR(dati().field("QW_COMPLESSIVO").asDouble(), 100, 1e-9);
    EXPECT_NEAR(dati().field("EPLNREN").asDouble(), 40, 1e-9);
    EXPECT_EQ(dati().field("EPVNREN").asDouble(), 0);
    ASSERT_TRUE(s.TabZone.locate(QStringLiteral("IDUNICO"), z1));
    EXPECT_NEAR(s.TabZone.field("EPHNREN").asDouble(), 1000, 1e-9);
    EXPECT_EQ(s.TabZone.field("EPWNREN").asDouble(), 0);
    ASSERT_TRUE(s.TabZone.locate(QStringLiteral("IDUNICO"), z2));
    EXPECT_NEAR(s.TabZone.field("EPWNREN").asDouble(), 100, 1e-9);
    EXPECT_NEAR(s.TabZone.field("EPCNREN").asDouble(), 12, 1e-9);
    EXPECT_EQ(s.TabZone.field("EPVNREN").asDouble(), 0);
}

} // namespace
