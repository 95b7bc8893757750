// Mean transmittances of the certificates and scoring sheets on a small envelope whose sums
// are worked by hand.

#include "../elementi_disperdenti_fixture.h"

#include "calc/routines/envelope/trasmittanze_medie.h"

#include <QHash>

namespace {

const char *const kMesi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};

//   zone (20 °C) ─ room on 50 m² of ground losing 500 W: south and north walls, a north-west one,
//   │               a wall to the other zone, a south window, a roof and two floors
//   zone 2       ─ room: east wall, north window
//   outdoor −5 °C: the ground loses 500 / 25 = 20 W/K
class TrasmittanzeMedieTest : public PraticaNuovaTest {
protected:
    void SetUp() override
    {
        PraticaNuovaTest::SetUp();
        Modifica("DATI", 0, {{"TEMPERATURA", -5.0}});
        const QHash<QString, double> irradiamento = {{"S", 10}, {"N", 5}, {"E", 7}, {"W", 8}, {"SW", 9},
                                                     {"SE", 9}, {"NW", 6}, {"NE", 6}, {"ORIZ", 20}};
        for (auto i = irradiamento.cbegin(); i != irradiamento.cend(); ++i)
            for (const char *m : kMesi)
                Modifica("DATI", 0, {{(QByteArray("IRRADIAMENTO") + i.key().toLatin1() + m).constData(), i.value()}});
        const qint64 radice = Radice();
        zona = Riga("EDIFICIO", {{"TIPO", 1}, {"PADRE", radice}, {"ORDINE", 1}, {"TEMPERATURAINTERNA", 20.0}});
        const qint64 vano = Riga("EDIFICIO", {{"TIPO", 2}, {"PADRE", zona}, {"ORDINE", 1},
                                              {"SUPERFICIEVERSOTERRENO", 50.0}, {"DISPERSIONETERRENO", 500.0}});
        zona2 = Riga("EDIFICIO", {{"TIPO", 1}, {"PADRE", radice}, {"ORDINE", 2}, {"TEMPERATURAINTERNA", 20.0}});
        const qint64 vano2 = Riga("EDIFICIO", {{"TIPO", 2}, {"PADRE", zona2}, {"ORDINE", 1}});
        vuota = Riga("EDIFICIO", {{"TIPO", 1}, {"PADRE", radice}, {"ORDINE", 3}});

        Riga("INFISSI", {{"CODICE", "INF.A"}, {"CONDUTTIVITATERMICA", 2.0}, {"ALTEZZAINFISSO", 1400},
                         {"LARGHEZZAINFISSO", 1200}, {"FATTORETELAIO", 0.8}, {"TRASMISSIONESOLARETOTALE", 0.6}});
        Riga("INFISSI", {{"CODICE", "INF.B"}, {"CONDUTTIVITATERMICA", 1.5}, {"ALTEZZAINFISSO", 1000},
                         {"LARGHEZZAINFISSO", 1000}, {"FATTORETELAIO", 0.7}, {"TRASMISSIONESOLARETOTALE", 0.5}});
        Riga("INFISSI", {{"CODICE", "INF.C"}, {"CONDUTTIVITATERMICA", 5.0}});  // not used
        for (const auto &[codice, u] : {std::pair{"PV1", 0.3}, std::pair{"PV2", 0.5}, std::pair{"PV3", 0.4}})
            Riga("STRUTTUREV", {{"CODICE", codice}, {"TRASMITTANZA", u}});
        for (const auto &[codice, u] : {std::pair{"SH1", 0.5}, std::pair{"SH2", 0.7}, std::pair{"SH3", 0.9}, std::pair{"SH4", 0.5}})
            Riga("STRUTTUREH", {{"CODICE", codice}, {"TRASMITTANZA", u}});
        Riga("TERRENO", {{"TRASMITTANZAGLOBALE", 0.3}});

        Elemento(vano, 3, "PV1", "Sud", 5, 3, 6, 0.1);
        Elemento(vano, 3, "PV1", "Nord", 4, 3, 4, 0.2);
        Elemento(vano, 3, "PV1", "NORD OVEST", 1, 1, 0, 0.3);
        Elemento(vano, 3, "PV2", "", 3, 3, 0, 0.4, {{"PARETEINTERNA", true}, {"CONFINE", zona2}});
        Elemento(vano, 5, "INF.A", "Sud", 1.2, 1.4, 3.36, 0, {{"AREAEFFETTIVASOLEGGIATA", 0.5}});
        Elemento(vano, 4, "SH1", "", 40, 0, 10, 0.15, {{"TIPOSOLAIO", "3"}});
        Elemento(vano, 4, "SH2", "", 10, 0, 3, 0, {{"TIPOSOLAIO", "1"}});
        Elemento(vano, 4, "SH4", "", 0, 0, 0, 0, {{"TIPOSOLAIO", "1"}});
        Elemento(vano2, 3, "PV1", "Est", 2, 3, 3, 0);
        Elemento(vano2, 5, "INF.B", "Nord", 1, 1, 1.5, 0, {{"AREAEFFETTIVASOLEGGIATA", 0.4}});
    }

    void Elemento(qint64 vano, int tipo, const char *codice, const char *orientamento, double dimensione, double altezza,
                  double perK, double uPeriodica, ValoriRiga altri = {})
    {
        const qint64 id = Riga("ELEMENTI", {{"IDVANO", vano}, {"TIPO", tipo}, {"CODICESTRUTTURA", codice},
                                            {"ORIENTAMENTO", orientamento}, {"DIMENSIONE", dimensione}, {"ALTEZZA", altezza},
                                            {"DISPERSIONE_PER_K", perK}, {"UPERIODICA", uPeriodica}, {"CONFINE", 0}});
        Modifica("ELEMENTI", id, altri);
    }

    qint64 zona = 0, zona2 = 0, vuota = 0;
};

struct CasoInvolucro {
    const char *nome;
    int zona;  // 0 the building, 1 the first zone, 2 a zone without elements
    double uPareti, uInfissi, areaPareti, areaInfissi;
};

TEST_F(TrasmittanzeMedieTest, WallsAndWindowsOfTheNationalCertificate)
{
    const CasoInvolucro casi[] = {
        {"edificio", 0, 13.0 / 33, (2.0 * 1.68 + 1.5) / 2.68, 33, 2.68},
        {"zona", 1, 10.0 / 27, 2.0, 27, 1.68},  // 1200 mm × 1400 mm is 1.68 m²
        {"zona vuota", 2, -1, -1, 0, 0},        // the areas stay as the caller set them
    };
    for (const CasoInvolucro &c : casi) {
        double up = 99, ui = 99, ap = 0, ai = 0;
        const qint64 chiave[] = {-1, zona, vuota};
        CalcolaTrasmittanzeMedieInvolucro(*pratica, up, ui, ap, ai, chiave[c.zona]);
        EXPECT_NEAR(up, c.uPareti, 1e-12) << c.nome;
        EXPECT_NEAR(ui, c.uInfissi, 1e-12) << c.nome;
        EXPECT_NEAR(ap, c.areaPareti, 1e-12) << c.nome;
        EXPECT_NEAR(ai, c.areaInfissi, 1e-12) << c.nome;
    }
}

TEST_F(TrasmittanzeMedieTest, ItacaEnvelopeAgainstItsLimits)
{
    double u = 0, limite = 0;
    CalcolaTrasmittanzeMedieITACA(*pratica, u, limite, [](int tipo) { return tipo == 4 ? 2.0 : tipo == 3 ? 0.3 : 0.35; });
    // windows 2.68 m² with 4.86 W/K, roof 40 m² with 10 W/K, ground 50 m² with 20 W/K
    EXPECT_NEAR(u, (4.86 + 10 + 20) / 92.68, 1e-12);
    EXPECT_NEAR(limite, (2.68 * 2.0 + 40 * 0.3 + 50 * 0.35) / 92.68, 1e-12);
}

TEST_F(TrasmittanzeMedieTest, PeriodicMeansOfTheScoringSheets)
{
    // yearly weights over S, N, E, W, ORIZ (10, 5, 7, 8, 20 of 50); north-west weighs N + W / 2
    const double s = 0.2, n = 0.1, w = 0.16, oriz = 0.4;
    const double area = 15 * s + 12 * n + 1 * (n + w / 2) + 40 * oriz;
    const double somma = 0.1 * 15 * s + 0.2 * 12 * n + 0.3 * (n + w / 2) + 0.15 * 40 * oriz;
    EXPECT_NEAR(CalcolaTrasmittanzaPeriodicaITACA(*pratica), somma / area, 1e-12);
    // limits 0.12 for the outer walls (15 + 12 + 1 + 6 m²) and 0.20 for the roof (40 m²)
    EXPECT_NEAR(CalcolaTrasmittanzaPeriodicaMediaVEA(*pratica), (34 * 0.12 + 40 * 0.20) / 74, 1e-12);
}

TEST_F(TrasmittanzeMedieTest, SummerSolarGainsOfTheWindows)
{
    // June to September weights over nine directions adding up to 80
    double pesi = 0;
    const double g = CalcolaFattoreSolareMedioVEAITACA(*pratica, pesi);
    EXPECT_NEAR(g, 10.0 / 80 * 0.5 * 0.6 + 5.0 / 80 * 0.4 * 0.5, 1e-12);
    EXPECT_NEAR(pesi, 1.68 * 10 / 80 + 1.0 * 5 / 80 * 0.7, 1e-12);  // the north one by its frame factor
}

TEST_F(TrasmittanzeMedieTest, EmiliaRomagnaMeans)
{
    schema::CreaTabellaRisultati(QLatin1String(schema::prefisso::UMED), pratica->NomeComponente());
    db::Table &medie = pratica->DBISAMTableTRASMITTANZAMEDIA;
    medie.open();
    for (double u : {0.3, 0.5, -1.0}) {
        medie.append();
        medie.field(QStringLiteral("CALCOLATO")).setDouble(u);
        medie.post();
    }
    double pareti = 0, coperture = 0, pavimenti = 0, infissi = 0;
    CalcolaTrasmittanzeMedieSACE(*pratica, pareti, coperture, pavimenti, infissi);
    EXPECT_NEAR(pareti, 0.8 / 3, 1e-12);
    EXPECT_NEAR(coperture, 10.0 / 40, 1e-12);
    EXPECT_NEAR(pavimenti, (3 + 20.0) / (10 + 50), 1e-12);
    EXPECT_NEAR(infissi, (1.68 * 2.0 + 1.0 * 1.5) / 2.68, 1e-12);

    ElencaStruttureOpacheSACE(*pratica, pareti, coperture, pavimenti, infissi);
    EXPECT_NEAR(pareti, 0.3, 1e-12);     // PV2 only divides two heated zones, PV3 is not used
    EXPECT_NEAR(coperture, 0.5, 1e-12);
    EXPECT_NEAR(pavimenti, 0.5, 1e-12);  // (0.7 + 0.5 + ground 0.3) / 3
    EXPECT_NEAR(infissi, 1.75, 1e-12);   // one element each of 2.0 and 1.5
}

}  // namespace
