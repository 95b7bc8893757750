#include "calc/engine/zones/stagione_zona.h"

#include "calc/engine/pass/mesi_stagioni.h"
#include "calc/routines/base/errore_calcolo.h"
#include "../progetto_motore.h"

namespace {

class StagioneZona : public ProgettoMotore {
protected:
    void SetUp() override
    {
        ProgettoMotore::SetUp();
        // Outdoor temperatures: October and April by their half-month values.
        TemperatureEsterne({3, 5, 9, 12, 16, 20, 24, 23, 18, 16, 11.5, 5});
        Imposta(dati(), {{"GLASER_TEMPEXT_MM1", 16}, {"GLASER_TEMPEXT_MM2", 12}});
        zone.setDatabase(database);
        zone.setTableName(QStringLiteral("EDIFICIO"));
        zone.open();
    }

    // Htr = 2500 / (20 + 5) = 100 W/K; τ = 5400·1000/3600/100 = 15 h, so aH = 2 and γH,lim = 1.5;
    // aC = 8.1 + 15/17 and γC,lim = (aC + 1)/aC; heating ratio 1000/(100·(20 − θe)),
    // cooling ratio (26 − θe)/10.
    qint64 ZonaConApporti(double apporti)
    {
        return Aggiungi(zone, {{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona 1"}, {"DISPERSIONETRASMISSIONE", 2500},
                               {"CAPACITATERMICAZONA", 5400}, {"SUPERFICIENETTA", 100}, {"CONSIDERA_QINT", true},
                               {"APPORTIINTERNI", apporti}});
    }

    StagioniZona Legale()
    {
        const TabelleStagione e = StagioneRiscaldamentoZonaClimatica("E");
        StagioniZona s;
        s.mesiH = e.mesi;
        s.giorniH = e.giorni;
        s.giorniMeseH = e.giorniMese;
        s.numMesiH = e.numeroMesi;
        s.primoMeseH = e.primoMese;
        return s;
    }

    db::Table zone;
    EstensioneStagioni estensione;
};

TEST_F(StagioneZona, ApportiElevatiAvvianoLaStagioneANovembre)
{
    ZonaConApporti(1000);
    StagioniZona s = Legale();
    CalcolaStagioneZona(s, estensione, zone, dati(), {}, false, {});

    // October: ratios 5, 2.5, 1000/850 give a start and an end above the limit: no day. November
    // is partial with γ0 below the limit: f = 0.5 + 0.5·(1.5 − γ0)/(start − γ0).
    const double gOtt = 2.5, gNov = 1000.0 / 850, gDic = 1000.0 / 1500;
    const double inizio = (gOtt + gNov) / 2, fine = (gNov + gDic) / 2;
    ASSERT_GT(fine, 0);
    const int novembre = int(30 * (0.5 + 0.5 * (1.5 - gNov) / (inizio - gNov)));
    EXPECT_EQ(novembre, 22);
    EXPECT_EQ(s.primoMeseH, 11);
    EXPECT_EQ(s.numMesiH, 6);
    EXPECT_EQ(s.mesiH[0], "NOV");
    EXPECT_EQ(s.giorniMeseH[0], 30);
    // April stays at its legal 15 days although its balance gives more.
    EXPECT_EQ(s.giorniH, (GiorniMensili{novembre, 31, 31, 28, 31, 15, 0, 0, 0, 0, 0, 0}));

    // Cooling from May: May and October partial, June to September whole.
    const double aC = 8.1 + 15.0 / 17, limiteC = (aC + 1) / aC;
    const int maggio = int(31 * (0.5 + 0.5 * (limiteC - 1.0) / (1.2 - 1.0)));
    const int ottobre = int(31 * (0.5 + 0.5 * (limiteC - 1.0) / (1.225 - 1.0)));
    EXPECT_EQ(s.mesiC[0], "MAG");
    EXPECT_EQ(s.numMesiC, 6);
    EXPECT_EQ(s.giorniC, (GiorniMensili{maggio, 30, 31, 31, 30, ottobre, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.primoMeseCZona, 5);
    EXPECT_EQ(zone.field("RFC_PRIMOMESE").asInteger(), 5);
    EXPECT_EQ(dati().field("GGRAFFRESCAMENTO").asInteger(), maggio + 30 + 31 + 31 + 30 + ottobre);
    EXPECT_EQ(estensione.primoIndiceH, 1);
    EXPECT_EQ(estensione.ultimoIndiceH, 6);
    EXPECT_EQ(estensione.primoMeseC, 4);
    EXPECT_EQ(estensione.ultimoMeseC, 9);
}

TEST_F(StagioneZona, LEstensioneDellEdificioValePerOgniZona)
{
    const qint64 conApporti = ZonaConApporti(1000);
    ZonaConApporti(0);  // no gains: the whole legal season
    StagioniZona a = Legale(), b = Legale();
    zone.locate("IDUNICO", conApporti);
    CalcolaStagioneZona(a, estensione, zone, dati(), {}, false, {});
    zone.last();
    CalcolaStagioneZona(b, estensione, zone, dati(), {}, false, {});
    EXPECT_EQ(b.mesiH[0], "OTT");
    EXPECT_EQ(b.giorniH, (GiorniMensili{17, 30, 31, 31, 28, 31, 15, 0, 0, 0, 0, 0}));

    // Calculated again on the building's extent, the first zone's months start in October too.
    StagioniZona again = Legale();
    zone.locate("IDUNICO", conApporti);
    CalcolaStagioneZona(again, estensione, zone, dati(), {}, false, {});
    EXPECT_EQ(again.mesiH[0], "OTT");
    EXPECT_EQ(again.numMesiH, 7);
    EXPECT_EQ(again.giorniH[0], 0);
    EXPECT_EQ(again.giorniH[1], 22);
}

TEST_F(StagioneZona, ZonaSenzaDispersioniNonHaGiorniDiRiscaldamento)
{
    Aggiungi(zone, {{"TIPO", 1}, {"CAPACITATERMICAZONA", 5400}});
    StagioniZona s = Legale();
    CalcolaStagioneZona(s, estensione, zone, dati(), {}, false, {});
    EXPECT_EQ(s.numMesiH, 0);
    EXPECT_EQ(s.giorniH, GiorniMensili{});
    EXPECT_EQ(s.numMesiC, 0);  // no floor area: no cooling day either
}

TEST_F(StagioneZona, TemperaturaDiProgettoDi20GradiEUnErrore)
{
    ZonaConApporti(1000);
    Imposta(dati(), {{"TEMPERATURA", 20}});
    StagioniZona s = Legale();
    EXPECT_THROW(CalcolaStagioneZona(s, estensione, zone, dati(), {}, false, {}), ErroreCalcolo);
    EXPECT_EQ(s.giorniH, Legale().giorniH);
    EXPECT_EQ(s.primoMeseH, 9);
    EXPECT_EQ(estensione.primoIndiceH, 12);
}

TEST_F(StagioneZona, LeAreeSolariEntranoNelBilancio)
{
    ZonaConApporti(0);
    // 100 m² of south glazing and 10 MJ/m² a day: gains far above the losses in every month, so
    // that no heating day is left.
    Valori irr;
    std::vector<QByteArray> nomi;
    for (const QString &m : MesiCalendario())
        nomi.push_back((QStringLiteral("IRRADIAMENTOS") + m).toLatin1());
    for (const QByteArray &n : nomi)
        irr.emplace_back(n.constData(), 10);
    Imposta(dati(), irr);
    ApportiStagioneZona apporti;
    apporti.areeSolari = [](const NomiMesi &, const QString &) {
        AreeSolariZona a;
        for (auto &mese : a.vetrate)
            mese[4] = 100;
        return a;
    };
    StagioniZona s = Legale();
    CalcolaStagioneZona(s, estensione, zone, dati(), apporti, false, {});
    EXPECT_EQ(s.numMesiH, 0);
}

} // namespace
