#include "calc/routines/envelope/capacita_termica_tabellare.h"
#include "calc/routines/climate/leggi_coefficiente_orientamento.h"
#include "calc/routines/envelope/calcola_extraflusso_elemento.h"
#include "calc/routines/climate/calcola_flusso_verso_cielo_mese.h"
#include "calc/routines/envelope/verifica_strato_aria.h"
#include "calc/routines/envelope/calcola_superficie_volume_vani.h"
#include "calc/routines/climate/temperature_medie.h"

#include "common/physics/tabelle_prova.h"
#include "project/document/pratica.h"

#include <cmath>
#include <numbers>

namespace {

TEST(FlussoVersoCielo, JanuaryAt600PascalAndFiveDegrees)
{
    const double cielo = 18 - 51.6 * std::exp(-0.6);
    EXPECT_NEAR(cielo, -10.32, 0.005);
    EXPECT_NEAR(FlussoVersoCielo(5.0, 600.0), 68.70, 0.005);
    // a sky warmer than the air sends nothing back
    EXPECT_DOUBLE_EQ(FlussoVersoCielo(-40.0, 3000.0), 0.0);
}

TEST(ExtraflussoElemento, TiltAndNegativeFactors)
{
    EXPECT_NEAR(CalcolaExtraflussoElemento(0.9, 10, 0.3, 0.04, 90, 1), 0.5 * 0.9 * 10 * 0.3 * 0.04, 1e-15);
    EXPECT_NEAR(CalcolaExtraflussoElemento(0.9, 10, 0.3, 0.04, 0, 0.5), 0.5 * 0.9 * 10 * 0.3 * 0.04, 1e-15);
    EXPECT_NEAR(CalcolaExtraflussoElemento(0.9, 10, 0.3, 0.04, 180, 1), 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(CalcolaExtraflussoElemento(0.9, -10, 0.3, 0.04, 90, 1), 0.0);
}

TEST(CapacitaTermicaTabellare, RowsAndColumnsOfTheTable)
{
    struct Caso {
        const char *intonaci, *pavimenti, *piani, *isolamento, *pareti;
        double atteso;
    };
    const Caso casi[] = {
        {"1", "2", "2", "2", "2", 125}, {"1", "2", "2", "1", "2", 95},  {"1", "1", "1", "2", "1", 95},
        {"1", "1", "1", "", "3", 105},  {"1", "3", "3", "2", "1", 135}, {"2", "2", "1", "2", "3", 165},
        {"", "", "", "1", "", 135},      {"2", "1", "2", "1", "1", 105}, {"9", "2", "3", "2", "2", 155},
    };
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(CapacitaTermicaTabellare(c.intonaci, c.pavimenti, c.piani, c.isolamento, c.pareti), c.atteso)
            << c.intonaci << c.pavimenti << c.piani << c.isolamento << c.pareti;
}

TEST(StratoAria, PrefixesOfTheUpperCasedDescription)
{
    EXPECT_TRUE(VerificaStratoAria(QStringLiteral("strato d'aria non ventilato")));
    EXPECT_TRUE(VerificaStratoAria(QStringLiteral("Intercapedine di aria 5 cm")));
    EXPECT_TRUE(VerificaStratoAria(QStringLiteral("Aria ferma")));
    EXPECT_FALSE(VerificaStratoAria(QStringLiteral("Mattone con camera d'aria")));
    EXPECT_FALSE(VerificaStratoAria(QStringLiteral("Strato d'aria")));  // the blank after the words belongs to them
}

class TabelleClima : public TabelleProva {
protected:
    void SetUp() override
    {
        crea(QStringLiteral("DATI"), {"GGRISCALDAMENTO:I", "GGRAFFRESCAMENTO:I", "GLASER_TEMPEXT_GEN", "GLASER_TEMPEXT_FEB",
                                      "GLASER_TEMPEXT_LUG", "TEMPERATUREMESIINTERI_GEN", "TEMPERATUREMESIINTERI_FEB",
                                      "PRESSIONEGEN"});
        riga(QStringLiteral("DATI"), {{"GGRISCALDAMENTO", 45}, {"GGRAFFRESCAMENTO", 0}, {"GLASER_TEMPEXT_GEN", 2.0},
                                      {"GLASER_TEMPEXT_FEB", 5.0}, {"GLASER_TEMPEXT_LUG", 25.0},
                                      {"TEMPERATUREMESIINTERI_GEN", 5.0}, {"TEMPERATUREMESIINTERI_FEB", 7.0},
                                      {"PRESSIONEGEN", 600}});
        dati.setDatabase(db);
        dati.setTableName(QStringLiteral("DATI"));
        dati.open();
    }
    db::Table dati;
};

TEST_F(TabelleClima, SeasonAndYearMeans)
{
    const QString mesi[] = {QStringLiteral("GEN"), QStringLiteral("FEB")};
    const int giorni[] = {31, 14};
    EXPECT_DOUBLE_EQ(CalcolaTemperaturaMediaRiscaldamento(dati, mesi, giorni), (2.0 * 31 + 5.0 * 14) / 45);
    // no cooling days: 0, not a division by zero
    const QString luglio[] = {QStringLiteral("LUG")};
    const int tutti[] = {31};
    EXPECT_DOUBLE_EQ(CalcolaTemperaturaMediaRaffrescamento(dati, luglio, tutti), 0.0);
    EXPECT_DOUBLE_EQ(CalcolaTemperaturaMediaAnnua(dati, mesi), (5.0 + 7.0) / 12);
    EXPECT_NEAR(CalcolaFlussoVersoCieloMese(dati, QStringLiteral("GEN")), 68.70, 0.005);
}

TEST_F(TabelleClima, RoomsOfAZone)
{
    crea(QStringLiteral("EDIFICIO"), {"IDUNICO:I", "TIPO:I", "PADRE:I", "SUPERFICIENETTA", "ALTEZZAMEDIA"});
    riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", 2}, {"TIPO", 1}, {"PADRE", 1}, {"SUPERFICIENETTA", 500}, {"ALTEZZAMEDIA", 3}});
    riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", 3}, {"TIPO", 2}, {"PADRE", 2}, {"SUPERFICIENETTA", 20}, {"ALTEZZAMEDIA", 2.7}});
    riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", 4}, {"TIPO", 2}, {"PADRE", 2}, {"SUPERFICIENETTA", 12.5}, {"ALTEZZAMEDIA", 3}});
    riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", 5}, {"TIPO", 2}, {"PADRE", 9}, {"SUPERFICIENETTA", 99}, {"ALTEZZAMEDIA", 3}});
    double area = -1;
    EXPECT_DOUBLE_EQ(CalcolaSuperficieVolumeVani(2, dir.path(), area), 20 * 2.7 + 12.5 * 3);
    EXPECT_DOUBLE_EQ(area, 32.5);
    EXPECT_DOUBLE_EQ(CalcolaSuperficieVolumeVani(7, dir.path(), area), 0.0);
    EXPECT_DOUBLE_EQ(area, 0.0);
}

TEST_F(TabelleClima, OrientationCoefficientByUpperCasedName)
{
    crea(QStringLiteral("ORIENTAMENTO"), {"ORIENTAMENTO:S", "VALORE"});
    riga(QStringLiteral("ORIENTAMENTO"), {{"ORIENTAMENTO", "SUD"}, {"VALORE", 1.0}});
    riga(QStringLiteral("ORIENTAMENTO"), {{"ORIENTAMENTO", "NORD EST"}, {"VALORE", 1.2}});
    Pratica pratica(QStringLiteral("OrientamentoProva"));
    EXPECT_DOUBLE_EQ(LeggiCoefficienteOrientamento(QStringLiteral("Sud"), pratica), 0.0);  // table closed
    pratica.DBISAMTableORIENTAMENTO.setDatabase(db);
    pratica.DBISAMTableORIENTAMENTO.open();
    EXPECT_DOUBLE_EQ(LeggiCoefficienteOrientamento(QStringLiteral("Sud"), pratica), 1.0);
    EXPECT_DOUBLE_EQ(LeggiCoefficienteOrientamento(QStringLiteral("nord est"), pratica), 1.2);
    EXPECT_DOUBLE_EQ(LeggiCoefficienteOrientamento(QStringLiteral("Zenit"), pratica), 0.0);
}

} // namespace
