// The 2015 data gathering on a small project whose "last calculation" the tests write row by
// row: services, shares, consumption per carrier group, CO2, faces, class, renewables,
// recommendations and dates.

#include "certificato_fixture.h"

#include "certificates/documents/raccolta_dati_2015.h"
#include "project/schema/memoria.h"
#include "support/calcolo_certificato_prova.h"

#include <cmath>

namespace {

// Each test writes its own result rows, runs the gathering once or more and reads the record back
// through Campo(). The helpers only shorten the way to the tables: H() and C() return open tables
// of the context, Riepilogo() and Bilancio() return table names, because Riga() is given a name
// and Risultato() a table.
class RaccoltaDatiTest : public CertificatoTest {
protected:
    // These are the tables of the fixture's own contesto. A test that builds a second
    // ContestoCertificato must write into that one's tables instead, as the zone test at the end
    // does.
    db::Table &H() { return contesto->DBISAMTableVERIFICHEMENSILITEMP; }
    db::Table &C() { return contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP; }
    QString Riepilogo() { return pratica->DBISAMTableRIEPILOGOCOMBUSTIBILI.tableName(); }
    QString Bilancio() { return pratica->DBISAMTableBILANCIOENERGETICO.tableName(); }
    // The returned id is the key under which a zone's result rows are written; tests on the whole
    // building can ignore it, since their rows use -1.
    qint64 Zona(ValoriProva valori) { return AggiungiZona(std::move(valori)); }
    void Generatore(ValoriProva valori) { AggiungiGeneratore(std::move(valori)); }
};

TEST_F(RaccoltaDatiTest, FacesAtTheirThresholds)
{
    // With this limit face 2 ends at 1.7 × 48.2 = 81.94: the bound itself still belongs to it, and
    // 81.95 is already face 3. In the same way a need equal to the limit is face 1.
    const double l = 48.2;
    EXPECT_EQ(FacciaInvernale(l, l), QStringLiteral("1"));
    EXPECT_EQ(FacciaInvernale(1.7 * l, l), QStringLiteral("2"));
    EXPECT_EQ(FacciaInvernale(1.7 * l + 0.01, l), QStringLiteral("3"));
    // Two conditions are counted: 0.03 passes for the area and 0.031 does not, 0.14 passes for the
    // transmittance and 0.15 does not. Both met give face 1, either one alone face 2, neither face
    // 3.
    const struct {
        double asol, yie;
        const char *faccia;
    } casi[] = {{0.03, 0.14, "1"}, {0.03, 0.15, "2"}, {0.031, 0.14, "2"}, {0.031, 0.15, "3"}};
    for (const auto &c : casi)
        EXPECT_EQ(FacciaEstiva(c.asol, c.yie), QLatin1String(c.faccia)) << c.asol << " " << c.yie;
}

TEST_F(RaccoltaDatiTest, WholeBuildingConsumptionPerCarrierGroupAndCo2)
{
    // The 100 m² are the divisor of every CO2 figure below; the consumptions are totals and are
    // not divided by it.
    Zona({{"SUPERFICIENETTA", 100.0}, {"CATEGORIAZONA", QStringLiteral("E1 (1)")}});
    // Each carrier's services add up into one group, for example 200 + 300 + 150 + 20 + 30 = 700
    // for electricity. Names come in mixed case on purpose, and BUTANO and Kerosene have no group
    // of their own, so they end up together in the "other" one.
    const struct {
        const char *nome;
        double rsc, acs, rfc, ill, ven, tra;
    } righe[] = {
        {"Metano", 500, 100, 0, 0, 0, 0},
        {"Propano", 40, 10, 5, 0, 0, 0},
        {"Energia elettrica", 200, 0, 300, 150, 20, 30},
        {"BUTANO", 7, 0, 0, 0, 0, 0},
        {"Kerosene", 3, 0, 0, 0, 0, 0},
        {"TELERISCALDAMENTO", 80, 20, 999, 0, 0, 0},  // its cooling column is not counted
    };
    for (const auto &r : righe)
        Riga(Riepilogo(), {{"COMBUSTIBILE", QLatin1String(r.nome)}, {"RSCCONSUMO", r.rsc}, {"ACSCONSUMO", r.acs},
                           {"RFCCONSUMO", r.rfc}, {"ILLCONSUMO", r.ill}, {"VENCONSUMO", r.ven}, {"TRACONSUMO", r.tra}});
    // CO2 only from the carriers delivered to the building: the factors of the archive's fuels
    AggiungiRigaProva(pratica->DBISAMTableCOMBUSTIBILI, {{"DESCRIZIONE", QStringLiteral("METANO")}, {"FATTORECO2", 0.2}});
    // The word "delivered" in the description is what makes this row count for CO2.
    Riga(Bilancio(), {{"DESCRIZIONE", QStringLiteral("Energia termica da metano \"delivered\"")},
                      {"COMBUSTIBILE", QStringLiteral("METANO")}, {"RSC", 5000.0}, {"ACS", 1000.0}});
    // Same fuel but without "delivered": if it were counted, heating alone would rise by 99999 ×
    // 0.2 / 100, about 200 kg/m².
    Riga(Bilancio(), {{"DESCRIZIONE", QStringLiteral("Energia termica da metano prodotta")},
                      {"COMBUSTIBILE", QStringLiteral("METANO")}, {"RSC", 99999.0}});

    PrelevaDatiAttestato2015(*contesto, true);
    EXPECT_DOUBLE_EQ(Campo("CONSUMOGASNATURALE").asDouble(), 600);
    // Propane goes under GPL with its cooling too: 40 + 10 + 5.
    EXPECT_DOUBLE_EQ(Campo("CONSUMOGPL").asDouble(), 55);
    EXPECT_DOUBLE_EQ(Campo("CONSUMOELETTRICITA").asDouble(), 700);
    EXPECT_DOUBLE_EQ(Campo("CONSUMOALTRO").asDouble(), 10);
    // The names of the ungrouped carriers are joined by a space in row order, each spelled as in
    // its row.
    EXPECT_EQ(Campo("CONSUMOALTRO_DESCRIZIONE").asString(), QStringLiteral("BUTANO Kerosene"));
    EXPECT_DOUBLE_EQ(Campo("CONSUMOTELERISCALDAMENTO").asDouble(), 100);
    EXPECT_DOUBLE_EQ(Campo("CONSUMOBIOMASSELIQ").asDouble(), 0);
    // (5000 + 1000) kWh × 0.2 kg/kWh over 100 m²
    EXPECT_DOUBLE_EQ(Campo("EMCO2").asDouble(), 12);
    EXPECT_DOUBLE_EQ(Campo("CO2H").asDouble(), 10);
    EXPECT_DOUBLE_EQ(Campo("CO2W").asDouble(), 2);
    EXPECT_DOUBLE_EQ(Campo("CO2C").asDouble(), 0);
}

TEST_F(RaccoltaDatiTest, NegativeCo2GivesZero)
{
    Zona({{"SUPERFICIENETTA", 50.0}});
    // The archive has the fuel in capitals and the balance row does not: the factor is found only
    // if the comparison ignores case.
    AggiungiRigaProva(pratica->DBISAMTableCOMBUSTIBILI, {{"DESCRIZIONE", QStringLiteral("ENERGIA ELETTRICA")}, {"FATTORECO2", 0.4}});
    // Over 50 m² at 0.4 kg/kWh heating gives -200 × 0.4 / 50 = -1.6, written as 0, and lighting
    // 100 × 0.4 / 50 = 0.8. The total comes from the signed sum, -0.8, and only then becomes 0;
    // adding the services after their own cut would give 0.8.
    Riga(Bilancio(), {{"DESCRIZIONE", QStringLiteral("Energia elettrica da rete \"delivered\"")},
                      {"COMBUSTIBILE", QStringLiteral("Energia elettrica")}, {"RSC", -200.0}, {"ILL", 100.0}});
    PrelevaDatiAttestato2015(*contesto, true);
    EXPECT_DOUBLE_EQ(Campo("CO2H").asDouble(), 0);
    EXPECT_DOUBLE_EQ(Campo("CO2L").asDouble(), 0.8);
    EXPECT_DOUBLE_EQ(Campo("EMCO2").asDouble(), 0);  // the total is negative too
}

TEST_F(RaccoltaDatiTest, ServicesIndicesAndClassFromTheResultRows)
{
    Zona({{"SUPERFICIENETTA", 80.0}});
    Risultato(H(), -1, 21, 6000, 3000);           // heating, non-renewable; the reference building
    // The unit of the row has to be honoured: 2880 MJ are 800 kWh, so 10 kWh/m² over 80 m². Read
    // as kWh they would give 36.
    Risultato(H(), -1, 280, 3.6 * 800, 0, "MJ");  // 800 kWh written in MJ
    // Its reference value adds to the one of row 21: (3000 + 1000) / 80 = 50, the divisor of the
    // class ratio below.
    Risultato(H(), -1, 24, 2000, 1000);
    Risultato(H(), -1, 70, 0, 4000);              // reference envelope need: 50 kWh/m²
    Verifica("EpH,nd", 50);
    Verifica("EtaH", 0.91);

    PrelevaDatiAttestato2015(*contesto, true);
    EXPECT_TRUE(Campo("RISCALDAMENTOINCLUSO").asBool());
    EXPECT_TRUE(Campo("ACSINCLUSO").asBool());
    EXPECT_FALSE(Campo("RAFFRESCAMENTOINCLUSO").asBool());  // no row 23 in the cooling table
    // A service that is not included leaves its area and power at 0 and its fuel empty, even
    // though the building has 80 m².
    EXPECT_DOUBLE_EQ(Campo("SUPERFICIEUTILERFC").asDouble(), 0);
    EXPECT_DOUBLE_EQ(Campo("RAFFRESCAMENTOPOTENZANOMINALE").asDouble(), 0);
    EXPECT_EQ(Campo("RAFFRESCAMENTOCOMBUSTIBILE").asString(), QString());
    EXPECT_DOUBLE_EQ(Campo("EPGLNREN").asDouble(), 100);  // (6000 + 2000) / 80
    EXPECT_DOUBLE_EQ(Campo("EPGLREN").asDouble(), 10);
    // Equal to the global renewable index because row 280 is the only renewable energy written
    // here.
    EXPECT_DOUBLE_EQ(Campo("RSCEPREN").asDouble(), 10);
    EXPECT_DOUBLE_EQ(Campo("EPGLEDRIF").asDouble(), 50);
    EXPECT_EQ(Campo("CLASSEENERGETICA").asString(), QStringLiteral("D"));  // 100 / 50 = 2.0: D includes its bound
    // The need equals the reference exactly, and equality is still the best face.
    EXPECT_EQ(Campo("FACCIAEPHND").asString(), QStringLiteral("1"));      // 50 against 4000 / 80
    EXPECT_DOUBLE_EQ(Campo("ETAG").asDouble(), 0.91);
    EXPECT_DOUBLE_EQ(Campo("ASOLASUP").asDouble(), 0);  // no "Asol,est" check row nor July row: none, never 0.01
    EXPECT_EQ(Campo("TIPOCATASTO").asString(), QStringLiteral("1"));
}

// A zone-E building whose reference index is 57.4322 kWh/m² (57,43 printed): the building under
// the minimum requirements of 2019/21 is that reference building, A1 on its own scale (it was
// "B", 57.4322 compared with 57.43); the summer solar area is the calculation's July one over
// the area to 4 decimals, 0.0254, not the check row's 0.03.
TEST_F(RaccoltaDatiTest, TheReferenceBuildingIsA1AndTheSolarAreaKeepsFourDecimals)
{
    Zona({{"SUPERFICIENETTA", 100.0}});
    ImpostaDati({{"DATAAPPLICAZIONE", QDate(2024, 3, 1)}, {"EDIFICIOPUBBLICO", false}});  // the limits of 2019/21
    // Over 100 m² this is an index of 110 against a reference of 57.4322.
    Risultato(H(), -1, 21, 11000, 5743.22);
    // Written so that two sources compete: the July row below must win over this rounded value.
    Verifica("Asol,est", 0.03);
    Mensili luglio{};
    // Months count from 0, so index 6 is July; 2.54 m² over 100 m² gives 0.0254.
    luglio[6] = 2.54;
    RigaMensileProva(contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP, -1, 7, luglio, 2.54);
    PrelevaDatiAttestato2015(*contesto, true);
    // The reference is rounded to two decimals here and in EPGLEDRIF alike, so the reference
    // building is compared with itself at a ratio of exactly 1.
    EXPECT_DOUBLE_EQ(Campo("RIFERIMENTIEPGLNREN").asDouble(), 57.43);
    EXPECT_DOUBLE_EQ(Campo("EPGLEDRIF").asDouble(), 57.43);
    EXPECT_EQ(Campo("RIFERIMENTICLASSE").asString(), QStringLiteral("A1"));
    EXPECT_EQ(Campo("CLASSEENERGETICA").asString(), QStringLiteral("D"));  // 110 / 57.43 = 1.92
    EXPECT_DOUBLE_EQ(Campo("ASOLASUP").asDouble(), 0.0254);
}

TEST_F(RaccoltaDatiTest, NoReferenceBuildingGivesNoClass)
{
    Zona({{"SUPERFICIENETTA", 80.0}});
    // Without the last argument the row has no reference value. The building's index is still
    // written, 6000 / 80 = 75, but there is nothing to divide it by, so both classes stay empty
    // instead of taking a value from a division by zero.
    Risultato(H(), -1, 21, 6000);
    PrelevaDatiAttestato2015(*contesto, true);
    EXPECT_DOUBLE_EQ(Campo("EPGLNREN").asDouble(), 75);
    EXPECT_EQ(Campo("CLASSEENERGETICA").asString(), QString());
    EXPECT_EQ(Campo("RIFERIMENTICLASSE").asString(), QString());
}

TEST_F(RaccoltaDatiTest, OldReasonAndObjectCodesAndDatesFilledOnlyWhenEmpty)
{
    // Codes 3 and "2" are from the old lists and get converted; the second half of the test shows
    // that 10 and "4" pass unchanged.
    Imposta({{"TIPOCERTIFICATO", 3}, {"OGGETTOAPE", QStringLiteral("2")}, {"DATAASSTECNICO", QDate(2016, 2, 29)}});
    PrelevaDatiAttestato2015(*contesto, true);
    EXPECT_EQ(Campo("TIPOCERTIFICATO").asInteger(), 0);  // asked, not made "Locazione"
    EXPECT_EQ(Campo("OGGETTOAPE").asString(), QStringLiteral("3"));
    EXPECT_EQ(Campo("DATAASSTECNICO").asDate(), QDate(2016, 2, 29));  // kept
    // Derived from the technician's date because the field was empty. QDate moves 29 February to
    // the 28th when the target year is not a leap year.
    EXPECT_EQ(Campo("VALIDITA2015").asDate(), QDate(2026, 2, 28));    // ten years on, no 29 February

    // The validity date is now filled in. The run below asks for overwriting, and the date must
    // survive all the same: dates do not follow that flag.
    Imposta({{"TIPOCERTIFICATO", 10}, {"OGGETTOAPE", QStringLiteral("4")}, {"VALIDITA2015", QDate(2030, 1, 1)}});
    PrelevaDatiAttestato2015(*contesto, true);
    EXPECT_EQ(Campo("TIPOCERTIFICATO").asInteger(), 10);
    EXPECT_EQ(Campo("OGGETTOAPE").asString(), QStringLiteral("4"));
    EXPECT_EQ(Campo("VALIDITA2015").asDate(), QDate(2030, 1, 1));
}

TEST_F(RaccoltaDatiTest, FillWhenEmptyKeepsWhatTheCertifierTyped)
{
    Zona({{"SUPERFICIENETTA", 80.0}});
    // The municipality is there to replace the typed one, the address is empty: this separates
    // "overwrite" from "overwrite with nothing".
    ImpostaDati({{"COMUNE", QStringLiteral("FIRENZE")}, {"UBICAZIONE", QString()}});
    Imposta({{"EDIFICIO_COMUNE", QStringLiteral("Scandicci")}, {"UBICAZIONE", QStringLiteral("Via Roma 1")}});
    // This run has to come first, since the overwriting one replaces the typed municipality for
    // good.
    PrelevaDatiAttestato2015(*contesto, false);
    EXPECT_EQ(Campo("EDIFICIO_COMUNE").asString(), QStringLiteral("Scandicci"));
    EXPECT_EQ(Campo("UBICAZIONE").asString(), QStringLiteral("Via Roma 1"));
    PrelevaDatiAttestato2015(*contesto, true);
    EXPECT_EQ(Campo("EDIFICIO_COMUNE").asString(), QStringLiteral("FIRENZE"));
    EXPECT_EQ(Campo("UBICAZIONE").asString(), QStringLiteral("Via Roma 1"));  // DATI has none to give
}

TEST_F(RaccoltaDatiTest, RenewablesPhotovoltaicAndSolarThermal)
{
    // The peak power is area by power factor: 10 × 0.15 = 1.5, printed "1,50".
    Generatore({{"TIPOGENERATORE", QStringLiteral("FOTOVOLTAICO")}, {"FV_SUPERFICIE", 10.0}, {"FV_FATTOREPOTENZA", 0.15}});
    Generatore({{"TIPOGENERATORE", QStringLiteral("POMPA DI CALORE")}, {"POTENZANOMINALE", 8.0}});  // no row 282 or 283
    Generatore({{"TIPOGENERATORE", QStringLiteral("SOLARE TERMICO")}, {"ST_SUPERFICIE", 4.0}});
    PrelevaDatiAttestato2015(*contesto, true);
    // Kinds and sizes are two lists of lines in the same order, so line n of one belongs to line n
    // of the other. The heat pump must be missing from both, or the pairs would shift. Solar
    // thermal gives its area, with the unit, in place of a power.
    EXPECT_EQ(Campo("TIPOLOGIARINNOVABILI").asString(), QStringLiteral("Impianto fotovoltaico\r\nImpianto solare termico"));
    EXPECT_EQ(Campo("FRPOTENZANOMINALE").asString(), QStringLiteral("1,50\r\n4,00 m²"));
}

TEST_F(RaccoltaDatiTest, HeatPumpCountsWhenItDrewHeatAndPowersAndFuelsPerService)
{
    // This boiler serves both services, so its 24 kW count in full in each: 24 + 8 = 32 for
    // heating and 24 for hot water, which the heat pump does not serve.
    Generatore({{"TIPOGENERATORE", QStringLiteral("CALDAIA A GAS A CONDENSAZIONE")}, {"COMBUSTIBILE", QStringLiteral("METANO")},
                {"POTENZANOMINALE", 24.0}, {"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true}});
    Generatore({{"TIPOGENERATORE", QStringLiteral("POMPA DI CALORE")}, {"COMBUSTIBILE", QStringLiteral("Energia elettrica")},
                {"POTENZANOMINALE", 8.0}, {"SERVIZIO_RSC", true}});
    db::Table generatori(Lavoro(), QStringLiteral("GENERATORE"));
    generatori.open();
    // The heat pump was added last, so the last record is the one whose id is needed.
    generatori.last();
    // A generator's result rows are keyed by -10 times its id (id 2 gives -20), apart from -1 for
    // the building and the plain id for a zone. The 1200 in row 283 is the heat that makes the
    // pump count as renewable.
    Risultato(H(), -10 * generatori.field(QStringLiteral("IDUNICO")).asInteger(), 283, 1200);
    PrelevaDatiAttestato2015(*contesto, true);
    EXPECT_EQ(Campo("TIPOLOGIARINNOVABILI").asString(), QStringLiteral("Pompa di calore"));
    EXPECT_EQ(Campo("FRPOTENZANOMINALE").asString(), QStringLiteral("8,00"));
    EXPECT_DOUBLE_EQ(Campo("RISCALDAMENTOPOTENZANOMINALE").asDouble(), 32);
    EXPECT_DOUBLE_EQ(Campo("ACSPOTENZANOMINALE").asDouble(), 24);
    // Fuels are listed under the certificate's own names, METANO becoming "Gas naturale", with the
    // separator only between them.
    EXPECT_EQ(Campo("COMBUSTIBILE").asString(), QStringLiteral("Gas naturale; Energia elettrica"));
    EXPECT_EQ(Campo("ACSCOMBUSTIBILE").asString(), QStringLiteral("Gas naturale"));
}

TEST_F(RaccoltaDatiTest, EightRecommendationsFillSixSlots)
{
    db::Table righe(Lavoro(), QStringLiteral("RACCOMANDAZIONI"));
    righe.open();
    // The heading of the list: it has PADRE 0 while the measures have 1, and it must not take up a
    // slot.
    AggiungiRigaProva(righe, {{"PADRE", 0}, {"ORDINE", 1}, {"DESCRIZIONEBREVE", QStringLiteral("Interventi")}});
    // Measure 3 has no payback and measure 5 is of type 16: each leaves its own slot empty and the
    // following ones do not move up. Measures 7 and 8 find no slot left.
    const struct {
        const char *tipo;
        double ritorno;
    } misure[] = {{"1", 8.4}, {"6", 12.5}, {"7", 0}, {"14", 3}, {"16", 9}, {"10", 20}, {"2", 5}, {"3", 6}};
    // Increased inside the braced list below, whose elements are evaluated from left to right: the
    // text and the EPGLRAGG after it already see the new number, so measure 1 has 69.
    int ordine = 0;
    for (const auto &m : misure)
        AggiungiRigaProva(righe, {{"PADRE", 1}, {"ORDINE", ++ordine},
                                  {"DESCRIZIONEBREVE", QStringLiteral("Misura %1").arg(ordine)},
                                  {"TIPOINTERVENTO", QLatin1String(m.tipo)}, {"TEMPORITORNO", m.ritorno},
                                  {"CLASSERAGG", QStringLiteral("C")}, {"EPGLRAGG", 70.0 - ordine}});
    // Slot 3 belongs to the measure without payback, so this old text must be cleared and not just
    // left alone.
    Imposta({{"INTERVENTI3", QStringLiteral("di prima")}});
    PrelevaDatiAttestato2015(*contesto, true);
    const char *codici[] = {"REN1", "REN2", "", "REN4", "", "REN6"};
    // Years are rounded to the nearest, halves upwards: 8.4 gives 8 and 12.5 gives 13.
    const int ritorni[] = {8, 13, 0, 3, 0, 20};
    for (int n = 1; n <= 6; ++n) {
        const QString s = QString::number(n);
        EXPECT_EQ(contesto->Campo(QStringLiteral("CODICEINT") + s).asString(), QLatin1String(codici[n - 1])) << n;
        EXPECT_EQ(contesto->Campo(QStringLiteral("TEMPORITORNO") + s).asInteger(), ritorni[n - 1]) << n;
        // An empty code marks an empty slot, whose text, years and index must all be blank or 0
        // together.
        const bool piena = *codici[n - 1] != 0;
        EXPECT_EQ(contesto->Campo(QStringLiteral("INTERVENTI") + s).asString(),
                  piena ? QStringLiteral("Misura %1").arg(n) : QString()) << n;
        EXPECT_DOUBLE_EQ(contesto->Campo(QStringLiteral("PRESTAZIONEENERGETICA") + s).asDouble(), piena ? 70.0 - n : 0.0);
    }
}

TEST_F(RaccoltaDatiTest, WithoutRecommendationRowsTheSlotsKeepTheirContent)
{
    // Even with overwriting on, the slots are rewritten only when there are recommendation rows;
    // otherwise a gathering would erase entries typed by hand.
    Imposta({{"CODICEINT1", QStringLiteral("REN5")}, {"INTERVENTI1", QStringLiteral("Pompa di calore")}});
    PrelevaDatiAttestato2015(*contesto, true);
    EXPECT_EQ(Campo("CODICEINT1").asString(), QStringLiteral("REN5"));
    EXPECT_EQ(Campo("INTERVENTI1").asString(), QStringLiteral("Pompa di calore"));
}

TEST_F(RaccoltaDatiTest, ZoneCertificateTakesTheZoneShareAndItsOwnReferenceNeed)
{
    // The zone's own ratio is 120 / 150 = 0.8. The second zone makes the building larger, so that
    // taking the building's 100 m² in place of 40 would show.
    const qint64 zona = Zona({{"SUPERFICIENETTA", 40.0}, {"VOLUMELORDO", 150.0}, {"SUPERFICIEINVOLUCRO", 120.0}});
    Zona({{"SUPERFICIENETTA", 60.0}});
    // A context of its own, because the fixture's is not bound to this zone; the tables must be
    // opened before the rows are written into them.
    ContestoCertificato c(*pratica, kStampaAPE, false, zona);
    c.RiepilogaBilancio = [] {};
    c.ApriTabelle();
    db::Table &h = c.DBISAMTableVERIFICHEMENSILITEMP;
    Risultato(h, -1, 27, 1000);
    // The share is 250 / 1000 = 0.25, and it scales the building's methane: 800 × 0.25 = 200.
    Risultato(h, zona, 27, 250);                       // a quarter of the heating input
    Risultato(h, zona, 70, 2000, 1600);  // 50 kWh/m² over the zone's 40 m²; its own reference 40
    Risultato(h, -1, 70, 0, 20000);      // the building's would give 500
    Riga(Riepilogo(), {{"COMBUSTIBILE", QStringLiteral("METANO")}, {"RSCCONSUMO", 800.0}});
    PrelevaDatiAttestato2015(c, true);
    EXPECT_DOUBLE_EQ(c.Campo(QStringLiteral("SUPERFICIEUTILE")).asDouble(), 40);
    EXPECT_DOUBLE_EQ(c.Campo(QStringLiteral("VOLUMELORDO")).asDouble(), 150);
    EXPECT_DOUBLE_EQ(c.Campo(QStringLiteral("RAPPORTOSV")).asDouble(), 0.8);
    EXPECT_DOUBLE_EQ(c.Campo(QStringLiteral("CONSUMOGASNATURALE")).asDouble(), 200);
    EXPECT_DOUBLE_EQ(c.Campo(QStringLiteral("EPIINV")).asDouble(), 50);
    EXPECT_EQ(c.Campo(QStringLiteral("FACCIAEPHND")).asString(), QStringLiteral("2"));  // 50 ≤ 1.7 × 40
    // The zone's own reference, 1600 / 40. With the building's 500 the face above would have been
    // 1.
    EXPECT_DOUBLE_EQ(c.Campo(QStringLiteral("EPHNDLIM")).asDouble(), 40);
}

} // namespace
