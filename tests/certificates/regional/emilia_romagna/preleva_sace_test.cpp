// The fetch of the Emilia-Romagna record on a small project whose "last calculation" the tests
// write row by row: what every opening computes again, what the certifier's choices keep, the
// plant texts, the per-service indices, the measures and the grids kept in the record.

#include "../sace_fixture.h"

#include "certificates/regional/emilia_romagna/griglia_sace.h"
#include "certificates/regional/emilia_romagna/preleva_sace.h"
#include "certificates/regional/emilia_romagna/verifica_sace.h"
#include "support/calcolo_certificato_prova.h"

namespace {

// Every test writes rows into the project, calls PrelevaDatiSACE and then reads the record's
// fields. The second argument of that call matters throughout: false is a plain opening, true is
// the confirmed "Preleva dati" that also replaces the certifier's choices.
class PrelevaSACETest : public SaceTest {
protected:
    // A zone of 100 m² of category E1 (1): the record's zone.
    qint64 ZonaDelQuadro()
    {
        const qint64 zona = ZonaSACE({{"SUPERFICIENETTA", 100.0}, {"CATEGORIAZONA", QStringLiteral("E1 (1)")}});
        // Ties the record to the zone just added. Without it the fetch would not have this zone as
        // the record's own, so the tests that need the area of 100 as divisor call this first.
        sace->nIDUnicoZona = zona;
        return zona;
    }
    QString Bilancio() { return pratica->DBISAMTableBILANCIOENERGETICO.tableName(); }
};

// Fields fall into two groups: those computed from the project are written again at every run,
// those the certifier chooses are filled once and then changed only by a run with true.
TEST_F(PrelevaSACETest, EveryRunComputesTheProjectValuesAndKeepsTheCertifiersChoices)
{
    ZonaDelQuadro();
    PrelevaDatiSACE(*sace, false);
    EXPECT_EQ(CampoSACE("COMUNE").asString(), QStringLiteral("BOLOGNA"));
    EXPECT_EQ(CampoSACE("PROVINCIA").asString(), QStringLiteral("BO"));
    EXPECT_EQ(CampoSACE("INDIRIZZO").asString(), QStringLiteral("Via Irnerio 4 2° piano"));
    EXPECT_EQ(CampoSACE("DESTINAZIONEUSO").asString(), QStringLiteral("E1 (1)"));
    EXPECT_DOUBLE_EQ(CampoSACE("SUPERFICIEUTILE").asDouble(), 100.0);
    EXPECT_DOUBLE_EQ(CampoSACE("RAPPORTOSV").asDouble(), 0.55);  // 330 / 600
    EXPECT_EQ(CampoSACE("MOTIVAZIONEATTESTATO").asInteger(), 3);  // an existing building
    EXPECT_EQ(CampoSACE("TIPOLOGIAEDILIZIA").asInteger(), 1);
    EXPECT_EQ(CampoSACE("LATITUDINEGRADI").asInteger(), 44);
    EXPECT_TRUE(CampoSACE("IMPIANTORSC").asBool());

    // the certifier types over a computed value and chooses
    ImpostaSACE({{"SUPERFICIEUTILE", 55.0}, {"IMPIANTORSC", false}, {"MOTIVAZIONEATTESTATO", 4}, {"TIPOLOGIAEDILIZIA", 3},
                 {"SIS_GENERAZIONE", QStringLiteral("cogeneratore")}, {"SIS_GENERAZIONE_RFC", QStringLiteral("gruppo frigorifero / chiller")}});
    // The typed area of 55 goes back to 100 and the heating flag to true, because both are
    // computed. The reason 4, the typology 3 and the two generation texts are choices and stay.
    PrelevaDatiSACE(*sace, false);  // the next opening
    EXPECT_DOUBLE_EQ(CampoSACE("SUPERFICIEUTILE").asDouble(), 100.0);
    EXPECT_TRUE(CampoSACE("IMPIANTORSC").asBool());
    EXPECT_EQ(CampoSACE("MOTIVAZIONEATTESTATO").asInteger(), 4);
    EXPECT_EQ(CampoSACE("TIPOLOGIAEDILIZIA").asInteger(), 3);
    EXPECT_EQ(CampoSACE("SIS_GENERAZIONE").asString(), QStringLiteral("cogeneratore"));
    EXPECT_EQ(CampoSACE("SIS_GENERAZIONE_RFC").asString(), QStringLiteral("gruppo frigorifero / chiller"));

    // With true the choices give way too: the reason returns from 4 to 3 and the typology from 3
    // to 1.
    PrelevaDatiSACE(*sace, true);  // "Preleva dati", confirmed
    EXPECT_EQ(CampoSACE("MOTIVAZIONEATTESTATO").asInteger(), 3);
    EXPECT_EQ(CampoSACE("TIPOLOGIAEDILIZIA").asInteger(), 1);
    EXPECT_EQ(CampoSACE("SIS_GENERAZIONE_RFC").asString(), QStringLiteral("pompa di calore"));

    // a new building of a new construction
    ImpostaDati({{"TIPOVALUTAZIONE", 1}, {"TIPOINTERVENTO", QStringLiteral("11")}, {"VOLUMELORDO", 0.0}});
    // The gross volume is now 0, so the ratio of surface to volume cannot be computed. The fetch
    // skips the division and leaves the field alone, which is why 0.55 from the earlier run is
    // still there.
    PrelevaDatiSACE(*sace, true);
    EXPECT_EQ(CampoSACE("MOTIVAZIONEATTESTATO").asInteger(), 1);
    EXPECT_DOUBLE_EQ(CampoSACE("RAPPORTOSV").asDouble(), 0.55);  // no volume: left as it was
}

TEST_F(PrelevaSACETest, WhatTheCertificateWindowHoldsComesOverAndIsNotAskedAgain)
{
    ZonaDelQuadro();
    // A second context on the same project, opened for the APE print, stands for the certificate
    // window. Its values reach the SACE record only through the project's tables, so they have to
    // be written and the tables closed before the fetch runs.
    ContestoCertificato attestato(*pratica, kStampaAPE);
    attestato.ApriTabelle();
    progetto_certificato_prova::Imposta(
        attestato.DBISAMTableQUALIFICAZIONE,
        {{"ANNOCOSTRUZIONE", QStringLiteral("1975")}, {"EDIFICIO_CAP", QStringLiteral("40126")}, {"CIVICO", QStringLiteral("4")},
         {"PIANO", QStringLiteral("2")}, {"INTERNO", QStringLiteral("7")}, {"SOPRALLUOGO", true},
         {"DATA_SOPRALLUOGO", QDate(2024, 5, 6)}, {"RISCALDAMENTOANNO", QStringLiteral("2010")},
         {"ACSANNO", QStringLiteral("2011")}, {"RAFFRESCAMENTOANNO", QStringLiteral("2012")},
         {"VENTILAZIONEANNO", QStringLiteral("2013")}, {"ILLUMINAZIONEANNO", QStringLiteral("2014")},
         {"FOGLIO", QStringLiteral("12")}, {"PARTICELLA", QStringLiteral("345")}, {"SUBALTERNO", QStringLiteral("6")}});
    attestato.ChiudiTabelle();
    // what the certifier typed in this window earlier gives way to "Preleva dati"
    ImpostaSACE({{"PIANO", QStringLiteral("terra")}, {"RISCALDAMENTOANNO", QStringLiteral("1990")}});
    // The earlier "terra" and "1990" are in the record at this point; true is what lets the floor
    // and the heating year of the certificate replace them.
    PrelevaDatiSACE(*sace, true);
    const std::pair<const char *, const char *> attesi[] = {
        {"ANNOCOSTRUZIONE", "1975"}, {"CAP", "40126"}, {"CIVICO", "4"}, {"PIANO", "2"}, {"INTERNO", "7"},
        {"RISCALDAMENTOANNO", "2010"}, {"ACSANNO", "2011"}, {"RAFFRESCAMENTOANNO", "2012"},
        {"VENTILAZIONEANNO", "2013"}, {"ILLUMINAZIONEANNO", "2014"},
    };
    // The names are not the same on both sides: EDIFICIO_CAP of the certificate arrives as CAP in
    // the record.
    for (const auto &[campo, valore] : attesi)
        EXPECT_EQ(CampoSACE(campo).asString(), QLatin1String(valore)) << campo;
    EXPECT_TRUE(CampoSACE("SOPRALLUOGO").asBool());
    EXPECT_EQ(CampoSACE("DATA_SOPRALLUOGO").asDate(), QDate(2024, 5, 6));
    // FOGLIO, PARTICELLA and SUBALTERNO are single fields in the certificate but become one row of
    // the cadastral grid here.
    ASSERT_EQ(sace->righeDatiCatastali.size(), 1);
    // none of them is among what the registry's check still asks for
    const QStringList chiesti = RilevaDatiMancantiSACE(*sace).descrizioni;
    for (const char *voce : {"A-l'anno di costruzione", "A-il cap", "A-il piano", "A-i dati del sopralluogo", "A-i dati catastali"})
        EXPECT_FALSE(chiesti.contains(QLatin1String(voce))) << voce;
}

TEST_F(PrelevaSACETest, TheGeneratorsGiveTheGenerationTextsAndPowers)
{
    ZonaDelQuadro();
    // PDC_TIPOLOGIAPOMPA picks the kind of heat pump: 1 gives the compression text, and 2, in the
    // table of the next test, the absorption one.
    GeneratoreSACE({{"TIPOGENERATORE", QStringLiteral("POMPA DI CALORE")}, {"PDC_TIPOLOGIAPOMPA", QStringLiteral("1")},
                    {"SERVIZIO_RSC", true}, {"POTENZANOMINALE", 8.0}});
    // The id is kept because the module rows below refer to their generator through it. The
    // nominal power of 99 is there to be ignored: for a cogenerator the power comes from its
    // modules.
    const qint64 cogeneratore = GeneratoreSACE({{"TIPOGENERATORE", QStringLiteral("COGENERATORE")}, {"SERVIZIO_ACS", true},
                                                {"POTENZANOMINALE", 99.0}});
    AggiungiRigaProva(Lavoro(), QStringLiteral("COGENERATORI"),
                      {{"IDGENERATORE", cogeneratore}, {"MODULOATTIVO", true}, {"P_TH_OUT_NOM", 12.5}});
    AggiungiRigaProva(Lavoro(), QStringLiteral("COGENERATORI"),
                      {{"IDGENERATORE", cogeneratore}, {"MODULOATTIVO", false}, {"P_TH_OUT_NOM", 40.0}});
    // Each service is worked out from its own generators: the heat pump serves heating and gives
    // 8, the cogenerator serves hot water and gives the 12.5 of its active module, without the 40
    // of the inactive one.
    PrelevaDatiSACE(*sace, true);
    EXPECT_EQ(CampoSACE("SIS_GENERAZIONE").asString(), QStringLiteral("pompa di calore a compressione"));
    EXPECT_DOUBLE_EQ(CampoSACE("POTENZA_RISCALDAMENTO").asDouble(), 8.0);
    EXPECT_EQ(CampoSACE("SIS_GENERAZIONE_ACS").asString(), QStringLiteral("Altro"));  // no generation text of its own
    EXPECT_DOUBLE_EQ(CampoSACE("POTENZA_RISCALDAMENTO_ACS").asDouble(), 12.5);  // the active module only
    EXPECT_TRUE(CampoSACE("IMPIANTOACS").asBool());

    GeneratoreSACE({{"TIPOGENERATORE", QStringLiteral("CALDAIA")}, {"METODO_ETAGN", 2}, {"SERVIZIO_RSC", true},
                    {"POTENZANOMINALE", 24.0}});
    // The powers add up, 8 + 24 = 32, but one text cannot describe two different generators, so
    // the heating text falls back to "Altro".
    PrelevaDatiSACE(*sace, true);
    EXPECT_EQ(CampoSACE("SIS_GENERAZIONE").asString(), QStringLiteral("Altro"));  // two heating generators
    EXPECT_DOUBLE_EQ(CampoSACE("POTENZA_RISCALDAMENTO").asDouble(), 32.0);
}

TEST_F(PrelevaSACETest, OneGeneratorRowGivesItsText)
{
    // The rows follow the order in which the fields count. Some types decide alone, whatever their
    // case. For a boiler, pellets give "caldaia" even with method 0; otherwise METODO_ETAGN
    // decides, and with method 1 the text depends on P23TIPO: 4 gives "Altro", 9 the hot-air
    // generator and 12 "caldaia".
    const struct {
        const char *tipo, *combustibile;
        int metodo, p23;
        const char *pompa, *atteso;
    } casi[] = {
        {"POMPA DI CALORE", "", 0, 0, "2", "pompa di calore ad assorbimento"},
        {"generatore a biomassa", "", 0, 0, "", "caldaia"},
        {"TELERISCALDAMENTO", "", 0, 0, "", "scambiatore di calore (teleriscaldamento)"},
        {"IMPIANTO RISCALDAMENTO ASSENTE", "", 2, 0, "", "Altro"},
        {"CALDAIA", "pellets", 0, 0, "", "caldaia"},
        {"CALDAIA", "METANO", 1, 4, "", "Altro"},
        {"CALDAIA", "METANO", 1, 9, "", "generatore aria calda"},
        {"CALDAIA", "METANO", 1, 12, "", "caldaia"},
        {"CALDAIA", "METANO", 3, 0, "", "caldaia"},
        {"CALDAIA", "METANO", 0, 0, "", "Altro"},
    };
    db::Table g(Lavoro(), QStringLiteral("GENERATORE"));
    g.open();
    for (const auto &c : casi) {
        const qint64 id = AggiungiRigaProva(g, {{"TIPOGENERATORE", QLatin1String(c.tipo)},
                                                {"COMBUSTIBILE", QLatin1String(c.combustibile)}, {"METODO_ETAGN", c.metodo},
                                                {"P23TIPO", c.p23}, {"PDC_TIPOLOGIAPOMPA", QLatin1String(c.pompa)}});
        // TipoGeneratoreSACE reads the current row of the table it is given, so the cursor has to
        // be on the row just added. ASSERT stops here, since on a wrong row the comparison would
        // say nothing about this case.
        ASSERT_TRUE(g.locate(QStringLiteral("IDUNICO"), id));
        EXPECT_EQ(TipoGeneratoreSACE(g), QString::fromUtf8(c.atteso)) << c.tipo << " " << c.combustibile << " " << c.p23;
    }
}

TEST_F(PrelevaSACETest, PerServiceIndicesAreOverTheUsefulArea)
{
    ZonaDelQuadro();
    // The values are yearly totals and the record holds them per square metre of the zone: 5000 /
    // 100 = 50, 1200 / 100 = 12 and, for lighting, 700 / 100 = 7.
    Risultato(H(), -1, 21, 5000);
    Risultato(H(), -1, 280, 1200);
    Risultato(T(), -1, 9, 360, 0, "MJ");  // 100 kWh
    // Rows in MJ are first divided by 3.6: 36 MJ are 10 kWh, and over 100 m² that is 0.1.
    Risultato(T(), -1, 8, 36, 0, "MJ");
    Risultato(L(), -1, 4, 700);
    PrelevaDatiSACE(*sace, true);
    EXPECT_DOUBLE_EQ(CampoSACE("RSC_EP_NREN").asDouble(), 50.0);
    EXPECT_DOUBLE_EQ(CampoSACE("RSC_EP_REN").asDouble(), 12.0);
    EXPECT_DOUBLE_EQ(CampoSACE("TRA_EP_NREN").asDouble(), 1.0);
    EXPECT_DOUBLE_EQ(CampoSACE("TRA_EP_REN").asDouble(), 0.1);
    EXPECT_DOUBLE_EQ(CampoSACE("ILL_EP_NREN").asDouble(), 7.0);
    EXPECT_TRUE(CampoSACE("ILLUMINAZIONEINCLUSO").asBool());
    EXPECT_TRUE(CampoSACE("TRASPORTOINCLUSO").asBool());
    // Nothing in this project gives a cooling plant, so the flag is false and the cooled area is
    // 0, not the useful area of the zone.
    EXPECT_FALSE(CampoSACE("IMPIANTORFC").asBool());
    EXPECT_DOUBLE_EQ(CampoSACE("SUPERFICIEUTILERFC").asDouble(), 0.0);

    // 36 MJ over 10 m²
    db::Table zone(Lavoro(), QStringLiteral("EDIFICIO"));
    zone.open();
    // Imposta writes to the current row, so the zone has to be located first. The cursor stays
    // there, and the area is set again further down without another search.
    ASSERT_TRUE(zone.locate(QStringLiteral("IDUNICO"), sace->nIDUnicoZona));
    progetto_certificato_prova::Imposta(zone, {{"SUPERFICIENETTA", 10.0}});
    ASSERT_TRUE(T().locate(QStringLiteral("ORDINE"), 9));
    progetto_certificato_prova::Imposta(T(), {{"TOTALE", 36.0}});
    // Area and total both shrink by ten, so the index must stay 1: 36 / 3.6 = 10 kWh over 10 m².
    // Had the fetch kept the old area, the result would be 0.1.
    PrelevaDatiSACE(*sace, true);
    EXPECT_DOUBLE_EQ(CampoSACE("TRA_EP_NREN").asDouble(), 1.0);

    // no useful area: every index 0
    progetto_certificato_prova::Imposta(zone, {{"SUPERFICIENETTA", 0.0}});
    // Unlike the ratio of surface to volume, which keeps its old value without a volume, the
    // indices are reset: the earlier figures must not survive once there is no area to refer them
    // to.
    PrelevaDatiSACE(*sace, true);
    for (const char *campo : {"RSC_EP_NREN", "RSC_EP_REN", "TRA_EP_NREN", "TRA_EP_REN", "ILL_EP_NREN"})
        EXPECT_DOUBLE_EQ(CampoSACE(campo).asDouble(), 0.0) << campo;
}

TEST_F(PrelevaSACETest, EnvelopeValuesComeFromTheChecksAndTheMonthlyResults)
{
    ZonaDelQuadro();
    Risultato(H(), -1, 70, 0, 4200);  // the reference envelope need: 42 kWh/m²
    // 3600 / 3.6 = 1000 kWh. QH stays a total and is not divided by the area, unlike the limit
    // above it.
    Risultato(H(), -1, 7, 3600);      // QH in MJ
    // The fetch finds these rows by the name of the check: "EpH,nd" fills EPI and "EtaH" fills
    // RSCETAG.
    VerificaSACE("EpH,nd", 38.5);
    VerificaSACE("EtaH", 0.91);
    PrelevaDatiSACE(*sace, true);
    EXPECT_DOUBLE_EQ(CampoSACE("EPHNDLIM").asDouble(), 42.0);
    EXPECT_DOUBLE_EQ(CampoSACE("QH").asDouble(), 1000.0);
    EXPECT_DOUBLE_EQ(CampoSACE("EPI").asDouble(), 38.5);
    EXPECT_DOUBLE_EQ(CampoSACE("RSCETAG").asDouble(), 0.91);
    // no July row nor check row: nothing to write, never a figure of its own (it was 0.01)
    EXPECT_TRUE(CampoSACE("ASOLASUP").isNull());
    // The ventilation efficiency is 1 although the test adds no check row for it, so a missing row
    // is not treated alike for every field.
    EXPECT_DOUBLE_EQ(CampoSACE("VENETAG").asDouble(), 1.0);

    // the hot-water efficiency typed by the certifier stays while the check has no row
    ImpostaSACE({{"ACSETAG", 0.8}});
    VerificaSACE("Asol,est", 0.027);
    // Even the run with true leaves 0.8 in place, because there is no check row to replace it
    // with. The solar ratio does have a row now, and 0.027 is written as 0.03.
    PrelevaDatiSACE(*sace, true);
    EXPECT_DOUBLE_EQ(CampoSACE("ACSETAG").asDouble(), 0.8);
    EXPECT_DOUBLE_EQ(CampoSACE("ASOLASUP").asDouble(), 0.03);  // two decimals

    // the calculation's own ratio, July's area over the useful one, to the 4 decimals the file
    // carries: 0.0254, no longer the check row's 0.03 (the 2015 limit)
    const double area = CampoSACE("SUPERFICIEUTILE").asDouble();
    ASSERT_GT(area, 0);
    // The months count from 0 in the array and from 1 in ORDINE, so July is index 6 here and 7 in
    // the row. With an area of 100 the value is 2.54, and dividing by the area gives back 0.0254.
    Mensili luglio{};
    luglio[6] = 0.0254 * area;
    RigaMensileProva(C(), sace->nIDUnicoZona, 7, luglio, luglio[6]);  // the record's zone
    // The check row with 0.027 is still in the project, so this also shows that the monthly row
    // comes first and the check row serves only when there is none.
    PrelevaDatiSACE(*sace, true);
    EXPECT_DOUBLE_EQ(CampoSACE("ASOLASUP").asDouble(), 0.0254);

    // a July without summer sun through the glazing is a real 0, written as such
    ASSERT_TRUE(C().locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {sace->nIDUnicoZona, 7}));
    // Removes the row just located, so that the project holds one July row for the zone and the
    // zero below is not hidden by the earlier value.
    C().remove();
    RigaMensileProva(C(), sace->nIDUnicoZona, 7, Mensili{}, 0);
    PrelevaDatiSACE(*sace, true);
    // asDouble may give 0 for a null field as well, so the null test is what tells a computed zero
    // from a value never written.
    EXPECT_FALSE(CampoSACE("ASOLASUP").isNull());
    EXPECT_DOUBLE_EQ(CampoSACE("ASOLASUP").asDouble(), 0.0);
}

TEST_F(PrelevaSACETest, CoolingPerZoneTransportAndVentilationPowers)
{
    // The id is kept to give this zone, and not the second one, a cooling plant below. No zone is
    // assigned to the record in this test.
    const qint64 fresca = ZonaSACE({{"SUPERFICIENETTA", 60.0}, {"VOLUMELORDO", 200.0}, {"ZONACONRFC", true},
                                    {"POTENZANOMINALE_RFC", 3.5}, {"MILLESIMITRASPORTO", 250.0}});
    ZonaSACE({{"SUPERFICIENETTA", 40.0}, {"VOLUMELORDO", 150.0}, {"ZONACONRFC", true}, {"POTENZANOMINALE_RFC", 2.0},
              {"MILLESIMITRASPORTO", 250.0}});  // no cooling plant of its own
    // This row sets the two zones apart. Area and volume count the zones with a cooling plant
    // here, so 60 and 200 come from the first zone alone, while the power adds up both: 3.5 + 2.0
    // = 5.5.
    AggiungiRigaProva(Lavoro(), QStringLiteral("IMPIANTIPERZONA"), {{"IDZONA", fresca}, {"RFC", true}});
    // the project's plant: cooling generators per zone, and an air handling unit
    db::Table impianto(Lavoro(), QStringLiteral("EDIFICIO"));
    impianto.open();
    // Zones and plant share the EDIFICIO table; the row with TIPO 10 is the plant, and the fields
    // set next would change nothing for the plant if they landed on a zone.
    ASSERT_TRUE(impianto.locate(QStringLiteral("TIPO"), 10));
    progetto_certificato_prova::Imposta(impianto, {{"TIPOGENERAZIONERFC", 3}, {"DIST_ARIA_PRESENTE", true},
                                                   {"RSC_UTA_WNOMINALE_RIPRESA", 0.4}, {"RSC_UTA_WNOMINALE_MANDATA", 0.6},
                                                   {"TIPOEMISSIONERFC", 2}});
    // The power of the lift motor is shared out by the thousandths of the zones: 8 × (250 + 250) /
    // 1000 = 4.
    AggiungiRigaProva(Lavoro(), QStringLiteral("TRASPORTO"), {{"POTENZAMOTORE", 8.0}});
    Risultato(C(), -1, 23, 900);
    PrelevaDatiSACE(*sace, true);
    EXPECT_TRUE(CampoSACE("IMPIANTORFC").asBool());
    EXPECT_DOUBLE_EQ(CampoSACE("SUPERFICIEUTILERFC").asDouble(), 60.0);
    EXPECT_DOUBLE_EQ(CampoSACE("VOLUMELORDORFC").asDouble(), 200.0);
    EXPECT_DOUBLE_EQ(CampoSACE("POTENZA_RFC").asDouble(), 5.5);  // every zone's
    EXPECT_EQ(CampoSACE("SIS_EMISSIONE_RFC").asString(), QStringLiteral("Ventilconvettori"));
    EXPECT_EQ(CampoSACE("SIS_REGOLAZIONE_RFC").asString(), QStringLiteral("Solo di zona"));
    EXPECT_DOUBLE_EQ(CampoSACE("POTENZA_TRA").asDouble(), 4.0);  // 500 thousandths of 8 kW
    EXPECT_TRUE(CampoSACE("VENTILAZIONEINCLUSO").asBool());
    // 0.4 for the extract fan plus 0.6 for the supply fan.
    EXPECT_DOUBLE_EQ(CampoSACE("POTENZA_VEN").asDouble(), 1.0);  // the two fans
    // A motor with its power is not enough: the service counts as included through its result
    // rows, which the test of the indices has and this one lacks.
    EXPECT_FALSE(CampoSACE("TRASPORTOINCLUSO").asBool());
    EXPECT_DOUBLE_EQ(CampoSACE("TRA_EP_NREN").asDouble(), 0.0);  // no transport row
}

TEST_F(PrelevaSACETest, PhotovoltaicAndSolarComeFromTheGeneratorsAndTheBalance)
{
    ZonaDelQuadro();
    GeneratoreSACE({{"TIPOGENERATORE", QStringLiteral("SOLARE TERMICO")}, {"ST_SUPERFICIE", 4.0}});
    // The balance rows are told apart by their description, so the text has to match what the
    // fetch looks for, inner quotes included.
    Riga(Bilancio(), {{"DESCRIZIONE", QStringLiteral("Energia termica totale da solare termico \"on site\"")}, {"TOTALE", 900.0}});
    Risultato(H(), -1, 218, 300);
    Risultato(H(), -1, 222, 200);
    // First run, with solar heating only: the photovoltaic fields must come out as false and 0,
    // not be left empty.
    PrelevaDatiSACE(*sace, true);
    EXPECT_FALSE(CampoSACE("FOTOVOLTAICOINCLUSO").asBool());
    EXPECT_DOUBLE_EQ(CampoSACE("POTENZA_FV").asDouble(), 0.0);
    EXPECT_DOUBLE_EQ(CampoSACE("ENERGIAESPORTATA").asDouble(), 0.0);
    EXPECT_TRUE(CampoSACE("SOLARETERMICOINCLUSO").asBool());
    EXPECT_DOUBLE_EQ(CampoSACE("SOLARETERMICO_SUP").asDouble(), 4.0);
    // The heat used is the sum of the two result rows, 300 + 200.
    EXPECT_DOUBLE_EQ(CampoSACE("SOLARETERMICO_CONSUMATA").asDouble(), 500.0);
    // No exported row exists for solar heat, so the figure is what remains of the total: 900 - 500
    // = 400.
    EXPECT_DOUBLE_EQ(CampoSACE("SOLARETERMICO_EXPORTED").asDouble(), 400.0);

    GeneratoreSACE({{"TIPOGENERATORE", QStringLiteral("FOTOVOLTAICO")}, {"ENERGIA_ELE_FOTOVOLTAICO", 3000.0},
                    {"FV_SUPERFICIE", 20.0}, {"FV_FATTOREPOTENZA", 0.15}});
    Riga(Bilancio(), {{"DESCRIZIONE", QStringLiteral("Energia elettrica totale da fotovoltaico \"on site\"")}, {"TOTALE", 3000.0}});
    // Photovoltaic works the other way round: the exported energy has a row of its own and the
    // consumed part is the remainder, 3000 - 1200 = 1800.
    Riga(Bilancio(), {{"DESCRIZIONE", QStringLiteral("Energia elettrica totale da fotovoltaico \"exported\"")}, {"TOTALE", 1200.0}});
    PrelevaDatiSACE(*sace, true);
    EXPECT_TRUE(CampoSACE("FOTOVOLTAICOINCLUSO").asBool());
    EXPECT_DOUBLE_EQ(CampoSACE("POTENZA_FV").asDouble(), 3.0);
    EXPECT_DOUBLE_EQ(CampoSACE("ENERGIAESPORTATA").asDouble(), 1200.0);
    EXPECT_DOUBLE_EQ(CampoSACE("FOTOVOLTAICO_CONSUMATA").asDouble(), 1800.0);
}

TEST_F(PrelevaSACETest, TheMeasuresWithAPaybackAreListedAndReplaceTheGrid)
{
    ZonaDelQuadro();
    // The writer is used so that the memo has exactly the layout the fetch can read, one row of
    // six cells.
    ImpostaSACE({{"RACCOMANDAZIONI", ScriviGrigliaSACE(ColonneRaccomandazioniSACE(),
                                                       {{"REN 5 Altri impianti", "Scritta a mano", "1", "3", "10", "C"}})}});
    PrelevaDatiSACE(*sace, false);  // no measure in the project: the grid of the record
    ASSERT_EQ(sace->righeRaccomandazioni.size(), 1);
    EXPECT_EQ(sace->righeRaccomandazioni[0][1], QStringLiteral("Scritta a mano"));

    ImpostaDati({{"EPGLRAGG", 61.4}, {"CLASSERAGG", QStringLiteral("B")}});
    // The three measures cover the cases: the first has a payback and a listed type, the second a
    // payback of 0 and is left out, the third a type outside the list and is kept with an empty
    // first cell.
    RaccomandazioneSACE({{"PADRE", 1}, {"ORDINE", 1}, {"TIPOINTERVENTO", QStringLiteral("6")},
                         {"DESCRIZIONEBREVE", QStringLiteral("Serramenti")}, {"TEMPORITORNO", 1500.4},
                         {"EPGLRAGG", 1234.5}, {"CLASSERAGG", QStringLiteral("C")}});
    RaccomandazioneSACE({{"PADRE", 1}, {"ORDINE", 2}, {"TIPOINTERVENTO", QStringLiteral("10")},
                         {"DESCRIZIONEBREVE", QStringLiteral("Senza ritorno")}, {"TEMPORITORNO", 0.0}});
    RaccomandazioneSACE({{"PADRE", 1}, {"ORDINE", 3}, {"TIPOINTERVENTO", QStringLiteral("99")},
                         {"DESCRIZIONEBREVE", QStringLiteral("Fuori elenco")}, {"TEMPORITORNO", 7.0}});
    // The payback is rounded to a whole number, 1500.4 to "1500", and the index gets two decimals,
    // 1234.5 to "1234.50". CLASSERAGG of the record is the "B" of the project data, not the "C" of
    // the single measure, which stays in its row.
    PrelevaDatiSACE(*sace, true);
    EXPECT_EQ(CampoSACE("CLASSERAGG").asString(), QStringLiteral("B"));
    EXPECT_DOUBLE_EQ(CampoSACE("EPGLNRENRAGG").asDouble(), 61.4);
    ASSERT_EQ(sace->righeRaccomandazioni.size(), 2);
    // numbers without grouping, so that the grid's text keeps them as numbers
    EXPECT_EQ(sace->righeRaccomandazioni[0],
              (QStringList{"REN 2 Fabbricato - Involucro trasparente", "Serramenti", "", "1500", "1234.50", "C"}));
    EXPECT_EQ(sace->righeRaccomandazioni[1][0], QString());  // a code outside the list
    EXPECT_EQ(sace->righeRaccomandazioni[1][1], QStringLiteral("Fuori elenco"));

    // the next opening keeps a grid that the certifier completed
    sace->righeRaccomandazioni[0][1] = QStringLiteral("Serramenti nuovi");
    // The edit above touches only the rows in memory. The next fetch fills them again from the
    // memo, so without saving first the new text would be lost.
    SalvaGrigliaSACE(*sace, QStringLiteral("RACCOMANDAZIONI"));
    // The project still has its measures, yet a plain opening prefers the saved grid; only the run
    // with true below rebuilds it from them.
    PrelevaDatiSACE(*sace, false);
    EXPECT_EQ(sace->righeRaccomandazioni[0][1], QStringLiteral("Serramenti nuovi"));
    PrelevaDatiSACE(*sace, true);
    EXPECT_EQ(sace->righeRaccomandazioni[0][1], QStringLiteral("Serramenti"));
}

TEST_F(PrelevaSACETest, AnUnreadableGridMemoIsShownEmptyAndKept)
{
    // The header is sound and announces four columns, but the row closes after two cells, so the
    // reader refuses the whole text.
    const QString rotto = QStringLiteral("4\tFoglio\tMappale/Particella\tSubalterno\tIdentificativo\t·12\t34\t·");
    ImpostaSACE({{"DATICATASTALI", rotto},
                 {"PROPRIETA", ScriviGrigliaSACE(ColonneProprietariSACE(), {{"PG", "Rossi S.r.l.", "", "01234567890"}})}});
    // Rows left over from another record: if they stayed after the failed read, they would be
    // shown, and then saved, as if they belonged to this one.
    sace->righeDatiCatastali = {{"vecchia", "riga", "", ""}};
    // Each grid is read by itself. The broken memo gives the one warning, naming the grid, and
    // does not keep the owners' grid from loading.
    const QStringList avvisi = PrelevaDatiSACE(*sace, false);
    ASSERT_EQ(avvisi.size(), 1);
    EXPECT_TRUE(avvisi[0].contains(QStringLiteral("dati catastali"))) << avvisi[0].toStdString();
    EXPECT_TRUE(sace->righeDatiCatastali.isEmpty());
    ASSERT_EQ(sace->righeProprietari.size(), 1);
    EXPECT_EQ(sace->righeProprietari[0][3], QStringLiteral("01234567890"));  // a code, not a number

    // Empty rows in memory here mean that the memo could not be read, not that the certifier
    // deleted them. Writing them out would replace the only copy of the data with a bare header.
    SalvaGrigliaSACE(*sace, QStringLiteral("DATICATASTALI"));  // still empty: the text stays
    EXPECT_EQ(CampoSACE("DATICATASTALI").asString(), rotto);
    sace->righeDatiCatastali = {{"12", "34", "", ""}};
    // As soon as there are rows, the certifier has entered the data again and the new grid may
    // take the place of the unreadable text.
    SalvaGrigliaSACE(*sace, QStringLiteral("DATICATASTALI"));
    QList<QStringList> righe;
    ASSERT_TRUE(LeggiGrigliaSACE(CampoSACE("DATICATASTALI").asString(), 4, righe));
    EXPECT_EQ(righe, (QList<QStringList>{{"12", "34", "", ""}}));
}

} // namespace
