// The data gathering of the certificates of D.M. 26/06/2009 on a small project whose building
// data, zone, generators, subjects, measures and legal checks the tests write: what a new record
// gets, what a second run keeps, what overwrite replaces, the real-EPi question, the renewable
// shares, the CO2 per floor area and the class bounds of the non-residential kinds.

#include "certificato_fixture.h"

#include "certificates/documents/indici_attestato_2009.h"
#include "certificates/documents/raccolta_dati_2009.h"
#include "common/recorded_messages.h"

namespace {

class RaccoltaDati2009Test : public CertificatoTest {
protected:
    void SetUp() override
    {
        CertificatoTest::SetUp();
        contesto->nTipoStampa = kStampa2009AQE;
    }
    void Edificio(ValoriProva valori)
    {
        db::Table t(Lavoro(), QStringLiteral("EDIFICIO"));
        t.open();
        ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), 1));
        t.edit();
        for (const auto &[campo, v] : valori)
            t.field(QLatin1String(campo)).setValue(v);
        t.post();
    }
    void Soggetto(ValoriProva valori) { AggiungiRigaProva(Lavoro(), QStringLiteral("SOGGETTI"), valori); }
    void Misura(const char *descrizione, double ritorno, double ep, const char *classe)
    {
        AggiungiRigaProva(Lavoro(), QStringLiteral("RACCOMANDAZIONI"),
                          {{"PADRE", 1}, {"DESCRIZIONEBREVE", QLatin1String(descrizione)}, {"TEMPORITORNO", ritorno},
                           {"EPGLRAGG", ep}, {"CLASSERAGG", QLatin1String(classe)}});
    }
    void Raccogli(bool sovrascrivi = false)
    {
        OpzioniRaccolta2009 o;
        o.sovrascrivi = sovrascrivi;
        RaccogliDatiAttestato2009(*contesto, o);
    }
    QString Testo(const char *campo) { return Campo(campo).asString(); }
    double Numero(const char *campo) { return Campo(campo).asDouble(); }

    // A house in Bologna: one residential zone of 100 m², gas boiler for heating and hot water,
    // the legal checks of its last calculation.
    void Casa()
    {
        ImpostaDati({{"COMUNE", QStringLiteral("BOLOGNA")}, {"SIGLA", QStringLiteral("BO")},
                     {"UBICAZIONE", QStringLiteral("Via Roma 1\r\nscala B")}, {"VOLUMELORDO", 400.0},
                     {"SUPERFICIEINVOLUCRO", 300.0}, {"NUMEROUNITA", 2}, {"ZONACLIMA", QStringLiteral("E")},
                     {"GRADIGIORNO", 2259}, {"TEMPORITORNORAGG", 7.0}, {"EPGLRAGG", 0.0}});
        zona = AggiungiZona({{"SUPERFICIENETTA", 100.0}, {"CATEGORIAZONA", QStringLiteral("E1 (1)")},
                     {"COMBUSTIBILEACS", QStringLiteral("GPL")}});
        Edificio({{"FABBENERGIALOCALE", 500.0}, {"FABBENERGIALOCALEACQUA", 300.0}});
        AggiungiGeneratore({{"TIPOGENERATORE", QStringLiteral("CALDAIA A GAS A CONDENSAZIONE")}, {"SERVIZIO_RSC", true},
                    {"SERVIZIO_ACS", true}, {"COMBUSTIBILE", QStringLiteral("METANO")}, {"POTENZANOMINALE", 24.0},
                    {"FABBCOMBUSTIBILE", 1000.0}, {"FABBCOMBUSTIBILEACQUA", 200.0}});
        Verifica("EPi", 80.0);
        Verifica("EPacs", 20.0);
        Verifica("EPe", 25.0);
        Verifica("EPi,invol", 60.0);
        Verifica("etaG", 0.85);
    }
    qint64 zona = 0;
};

TEST_F(RaccoltaDati2009Test, FixedFormsOfTheIndices)
{
    const struct {
        double epeInv;
        const char *qualita;
    } qualita[] = {{0, "I"}, {9.99, "I"}, {10, "II"}, {29.99, "III"}, {39.99, "IV"}, {40, "V"}};
    for (const auto &q : qualita)
        EXPECT_EQ(QualitaInvolucro2009(q.epeInv), QLatin1String(q.qualita)) << q.epeInv;
    // the Part's scale with a limit of 100 kWh/m²: without and with the hot-water terms
    EXPECT_EQ(LimitiClassi2009(100, false, 1), (std::array<double, 8>{25, 50, 75, 100, 125, 175, 250, 250}));
    EXPECT_EQ(LimitiClassi2009(100, true, 1), (std::array<double, 8>{34, 59, 87, 118, 146, 199, 280, 280}));
    EXPECT_EQ(LimitiClassi2009(100, true, 3)[0], 25 + 3);  // per m³: k / (V/A)
    EXPECT_DOUBLE_EQ(RapportoClassi2009(kStampa2009ACENonResidenziale, 900, 300), 3.0);
    EXPECT_DOUBLE_EQ(RapportoClassi2009(kStampa2009ACEResidenziale, 900, 300), 1.0);
    EXPECT_DOUBLE_EQ(RapportoClassi2009(kStampa2009AQENonResidenziale, 900, 0), 1.0);
    EXPECT_EQ(FormattaValore2009(1, true, 1234.5), QStringLiteral("1.234,50 kWh/m²·anno"));
    EXPECT_EQ(FormattaValore2009(4, true, 12), QStringLiteral("12,00 kWh/m³·anno"));
    EXPECT_EQ(FormattaValore2009(3, false, 12), QStringLiteral("12,00"));
    EXPECT_TRUE(FormattaValore2009(2, true, 0).isEmpty());
    // electricity through the grid factor; none without it (no division by zero)
    EXPECT_DOUBLE_EQ(FattoreCO2Combustibile2009(QStringLiteral("Elettricità"), 2.5), 0.4);
    EXPECT_DOUBLE_EQ(FattoreCO2Combustibile2009(QStringLiteral("ELETTRICITÀ"), 0), 0.0);
    EXPECT_DOUBLE_EQ(FattoreCO2Combustibile2009(QStringLiteral("gasolio"), 2.5), 3.173);
    EXPECT_DOUBLE_EQ(FattoreCO2Combustibile2009(QStringLiteral("Biogas"), 2.5), 0.0);
}

TEST_F(RaccoltaDati2009Test, ANewRecordIsFilledAndASecondRunKeepsItButTheMeasureSlots)
{
    Casa();
    // a second hot-water generator on a fuel the table does not know: its emissions count 0
    AggiungiGeneratore({{"TIPOGENERATORE", QStringLiteral("BOLLITORE PER A.C.S.")}, {"SERVIZIO_ACS", true},
                {"COMBUSTIBILE", QStringLiteral("Biogas")}, {"POTENZANOMINALE", 3.0}, {"FABBCOMBUSTIBILEACQUA", 500.0}});
    // the same fuel again in another case: listed once
    AggiungiGeneratore({{"TIPOGENERATORE", QStringLiteral("CALDAIA A COMBUSTIONE STANDARD")}, {"SERVIZIO_RSC", true},
                {"COMBUSTIBILE", QStringLiteral("metano")}, {"POTENZANOMINALE", 6.0}});
    Soggetto({{"FIGURA", QStringLiteral("committente")}, {"NOMINATIVO", QStringLiteral("Rossi")},
              {"INDIRIZZO", QStringLiteral("Via Po 3")}, {"CITTA", QStringLiteral("Bologna")}, {"PROVINCIA", QStringLiteral("BO")},
              {"CAP", QStringLiteral("40100")}, {"TEL", QStringLiteral("051 1")}, {"EMAIL", QStringLiteral("r@x.it")}});
    Soggetto({{"FIGURA", QStringLiteral("Costruttore")}, {"NOMINATIVO", QStringLiteral("Bianchi")},
              {"NOME", QStringLiteral("Anna")}});
    Misura("Cappotto", 8.4, 60, "C");
    Misura("Caldaia", 0, 70, "D");
    Misura("Infissi", 12, 75, "D");
    RecordedMessages messaggi;
    Raccogli();

    EXPECT_TRUE(messaggi.texts().isEmpty());  // no "EPi,real": no question
    EXPECT_EQ(Testo("VALIDITA"), QStringLiteral("10 anni"));
    EXPECT_EQ(Campo("TIPOCERTIFICATO").asInteger(), 1);
    EXPECT_EQ(Testo("EDIFICIO_COMUNE"), QStringLiteral("BOLOGNA"));
    EXPECT_EQ(Testo("EDIFICIO_PROV"), QStringLiteral("BO"));
    EXPECT_EQ(Testo("UBICAZIONE"), QStringLiteral("Via Roma 1 scala B"));
    EXPECT_DOUBLE_EQ(Numero("RAPPORTOSV"), 0.75);
    EXPECT_EQ(Campo("NUMAPPARTAMENTI").asInteger(), 2);
    EXPECT_DOUBLE_EQ(Numero("SUPERFICIEUTILE"), 100.0);
    EXPECT_EQ(Testo("GRADIGIORNO"), QStringLiteral("2259"));
    EXPECT_EQ(Testo("DESTINAZIONEUSO"), QStringLiteral("E1 (1)"));
    // the owner without first name, the builder from "Costruttore" since there is no "Impresa"
    EXPECT_EQ(Testo("PROPRIETA"), QStringLiteral("Rossi"));
    EXPECT_EQ(Testo("PROPRIETA_COGN"), QStringLiteral("Rossi"));
    EXPECT_EQ(Testo("PROPRIETAINDIRIZZO"), QStringLiteral("Via Po 3"));
    EXPECT_EQ(Testo("PROPRIETA_CAP"), QStringLiteral("40100"));
    EXPECT_EQ(Testo("PROPRIETANUMTELEMAIL2"), QStringLiteral("r@x.it"));
    EXPECT_EQ(Testo("COSTRUTTORE"), QStringLiteral("Bianchi Anna"));
    EXPECT_TRUE(Testo("PROGARCH").isEmpty());
    EXPECT_DOUBLE_EQ(Numero("RISCALDAMENTOPOTENZANOMINALE"), 30.0);
    EXPECT_EQ(Testo("COMBUSTIBILE"), QStringLiteral("METANO; "));
    EXPECT_EQ(Testo("ACSCOMBUSTIBILE"), QStringLiteral("METANO; Biogas; "));
    EXPECT_DOUBLE_EQ(Numero("ACSPOTENZANOMINALE"), 27.0);
    EXPECT_TRUE(Testo("TIPOLOGIARINNOVABILI").isEmpty());  // no photovoltaic energy, no renewable generator
    EXPECT_DOUBLE_EQ(Numero("FRENERGIAANNUALE"), 800.0);
    // indices from the legal checks; the renewable shares of a residential zone per m²
    EXPECT_DOUBLE_EQ(Numero("EPI"), 80.0);
    EXPECT_DOUBLE_EQ(Numero("EPACS"), 20.0);
    EXPECT_DOUBLE_EQ(Numero("EPEINV"), 25.0);
    EXPECT_DOUBLE_EQ(Numero("EPIINV"), 60.0);
    EXPECT_DOUBLE_EQ(Numero("ETAG"), 0.85);
    EXPECT_DOUBLE_EQ(Numero("FONTIRINNOVABILIRISC"), 5.0);
    EXPECT_DOUBLE_EQ(Numero("FONTIRINNOVABILIACS"), 3.0);
    // (1000 + 200) m³ of methane × 1.957 over 100 m², the unknown fuel nothing
    EXPECT_NEAR(Numero("EMCO2"), 1200 * 1.957 / 100, 0.005);
    EXPECT_TRUE(Campo("RISCALDAMENTOINCLUSO").asBool());
    EXPECT_TRUE(Campo("ACSINCLUSO").asBool());
    EXPECT_EQ(Testo("QUALITAINVOLUCRO"), QStringLiteral("III"));
    EXPECT_DOUBLE_EQ(Numero("PRESTENERGGLOB"), 100.0);
    EXPECT_FALSE(Testo("CLASSEENERGETICA").isEmpty());
    EXPECT_EQ(Campo("DATIINGRESSO").asInteger(), 1);
    EXPECT_EQ(Campo("TIPOTECNICO").asInteger(), 2);
    EXPECT_TRUE(Testo("TECNICODICHIARAZIONE").startsWith(QStringLiteral("Il soggetto certificatore dichiara")));
    EXPECT_EQ(Testo("VERSIONEATTESTATO"), QStringLiteral("8.01s"));
    EXPECT_EQ(Campo("PRESTENERGRAGGTEMPORITORNO").asInteger(), 7);
    // three measures, the second without payback: slots 1 and 3
    EXPECT_EQ(Testo("INTERVENTI1"), QStringLiteral("Cappotto"));
    EXPECT_EQ(Campo("TEMPORITORNO1").asInteger(), 8);
    EXPECT_EQ(Testo("CLASSE1"), QStringLiteral("C"));
    EXPECT_TRUE(Testo("INTERVENTI2").isEmpty());
    EXPECT_EQ(Campo("TEMPORITORNO2").asInteger(), 0);
    EXPECT_EQ(Testo("INTERVENTI3"), QStringLiteral("Infissi"));
    EXPECT_DOUBLE_EQ(Numero("PRESTAZIONEENERGETICA3"), 75.0);
    EXPECT_TRUE(Testo("INTERVENTI4").isEmpty());

    // the certifier's own entries survive a second run; the measure slots are copied again
    // while the achievable performance stays empty
    Imposta({{"EPI", 77.0}, {"COMBUSTIBILE", QStringLiteral("Gas")}, {"PROPRIETA", QStringLiteral("Rossi Mario")},
             {"EMCO2", 1.5}, {"INTERVENTI1", QStringLiteral("scritto a mano")}, {"VALIDITA", QStringLiteral("5 anni")}});
    Raccogli();
    EXPECT_DOUBLE_EQ(Numero("EPI"), 77.0);
    EXPECT_EQ(Testo("COMBUSTIBILE"), QStringLiteral("Gas"));
    EXPECT_EQ(Testo("PROPRIETA"), QStringLiteral("Rossi Mario"));
    EXPECT_DOUBLE_EQ(Numero("EMCO2"), 1.5);
    EXPECT_EQ(Testo("VALIDITA"), QStringLiteral("5 anni"));
    EXPECT_EQ(Testo("INTERVENTI1"), QStringLiteral("Cappotto"));
}

TEST_F(RaccoltaDati2009Test, OverwriteRecomputesWhatIsDerivedAndKeepsWhatWasSetUp)
{
    Casa();
    Raccogli();
    Imposta({{"EPI", 77.0}, {"COMBUSTIBILE", QStringLiteral("Gas")}, {"RAFFRESCAMENTOINCLUSO", true},
             {"VALIDITA", QStringLiteral("5 anni")}, {"TIPOCERTIFICATO", 3}, {"DATIINGRESSO", 2}, {"TIPOTECNICO", 4},
             {"TECNICODENOMINAZIONE", QStringLiteral("Studio Verdi")}, {"TECNICODICHIARAZIONE", QStringLiteral("Dichiaro")},
             {"VERSIONEATTESTATO", QStringLiteral("5.02h")}});
    Raccogli(true);
    EXPECT_DOUBLE_EQ(Numero("EPI"), 80.0);
    EXPECT_EQ(Testo("COMBUSTIBILE"), QStringLiteral("METANO; "));
    EXPECT_FALSE(Campo("RAFFRESCAMENTOINCLUSO").asBool());
    EXPECT_EQ(Testo("VALIDITA"), QStringLiteral("5 anni"));
    EXPECT_EQ(Campo("TIPOCERTIFICATO").asInteger(), 3);
    EXPECT_EQ(Campo("DATIINGRESSO").asInteger(), 2);
    EXPECT_EQ(Campo("TIPOTECNICO").asInteger(), 4);
    EXPECT_EQ(Testo("TECNICODENOMINAZIONE"), QStringLiteral("Studio Verdi"));
    EXPECT_EQ(Testo("TECNICODICHIARAZIONE"), QStringLiteral("Dichiaro"));
    EXPECT_EQ(Testo("VERSIONEATTESTATO"), QStringLiteral("5.02h"));
}

TEST_F(RaccoltaDati2009Test, TheRealHeatingIndexWhenTheChecksHoldItAndTheUserWantsIt)
{
    const struct Caso {
        bool rigaReale;
        std::optional<Button> risposta;  // none: no question expected
        double atteso;
    } casi[] = {{false, std::nullopt, 80.0}, {true, Button::No, 80.0}, {true, Button::Yes, 93.0}};
    bool primo = true;
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.atteso);
        if (primo)
            Casa();
        primo = false;
        contesto->DBISAMTableVERIFICHELEGGETEMP.setFiltered(false);
        if (k.rigaReale && !contesto->DBISAMTableVERIFICHELEGGETEMP.locate(QStringLiteral("TIPOCALCOLO"), QStringLiteral("EPi,real")))
            Verifica("EPi,real", 93.0);
        Imposta({{"TIPOCERTIFICATO", 0}, {"EPI", 0.0}});
        RecordedMessages messaggi;
        if (k.risposta)
            messaggi.answer(*k.risposta);
        Raccogli();
        EXPECT_EQ(messaggi.messages().size(), k.risposta ? 1u : 0u);
        if (k.risposta) {
            EXPECT_EQ(messaggi.messages()[0].focus, Button::Yes);
            EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Nelle verifiche di legge EPi è stato posto uguale")));
        }
        EXPECT_DOUBLE_EQ(Numero("EPI"), k.atteso);
    }
    // a record already set up, no overwrite: no question, and "EPi,real" is taken
    RecordedMessages messaggi;
    Imposta({{"EPI", 0.0}});
    Raccogli();
    EXPECT_TRUE(messaggi.texts().isEmpty());
    EXPECT_DOUBLE_EQ(Numero("EPI"), 93.0);
}

TEST_F(RaccoltaDati2009Test, AnOfficeTakesItsSharesPerVolumeAndItsClassBoundsPerCubicMetre)
{
    Casa();
    db::Table t(Lavoro(), QStringLiteral("EDIFICIO"));
    t.open();
    ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), zona));
    t.edit();
    t.field(QStringLiteral("CATEGORIAZONA")).setString(QStringLiteral("E2"));
    t.post();
    Raccogli();
    EXPECT_DOUBLE_EQ(Numero("FONTIRINNOVABILIRISC"), 500.0 / 400.0);
    EXPECT_DOUBLE_EQ(Numero("FONTIRINNOVABILIACS"), 300.0 / 400.0);
    // EPi 10 and hot water 2 against a limit of 10: V = 12. Per m² (kinds 1 and 2) the bound of A
    // is 0.5·10 + 9 = 14; per m³ with V/A = 400/100 the hot-water terms shrink to k/4 and 12 falls
    // below the bound of C, 10 + 18/4 = 14.5, above that of B, 7.5 + 12/4 = 10.5.
    const struct {
        int tipo;
        const char *classe;
    } casi[] = {{kStampa2009AQE, "A"}, {kStampa2009ACEResidenziale, "A"},
                {kStampa2009ACENonResidenziale, "C"}, {kStampa2009AQENonResidenziale, "C"}};
    for (const auto &k : casi) {
        contesto->nTipoStampa = k.tipo;
        Imposta({{"EPI", 10.0}, {"EPACS", 2.0}, {"EPILIM", 10.0}, {"CLASSEENERGETICA", QString()}});
        Raccogli();
        EXPECT_EQ(Testo("CLASSEENERGETICA"), QLatin1String(k.classe)) << k.tipo;
    }
}

TEST_F(RaccoltaDati2009Test, EmissionsPerFloorAreaAndNoneWithoutAGridFactor)
{
    ImpostaDati({{"VOLUMELORDO", 400.0}, {"SUPERFICIEINVOLUCRO", 300.0}, {"DATAAPPLICAZIONE", QDate(2014, 3, 1)},
                 {"ELE_FP_REN", 0.0}, {"METODOCONVERSIONEELETTRICA", 0}, {"FATTORECONVERSIONEELETTRICA", 0.0}});
    zona = AggiungiZona({{"SUPERFICIENETTA", 50.0}, {"CATEGORIAZONA", QStringLiteral("E1 (1)")}});
    AggiungiGeneratore({{"TIPOGENERATORE", QStringLiteral("POMPA DI CALORE")}, {"SERVIZIO_RSC", true},
                {"COMBUSTIBILE", QStringLiteral("Elettricità")}, {"FABBENERGIARETE", 1000.0},
                {"FABBCOMBUSTIBILE", 1000.0}});
    AggiungiGeneratore({{"TIPOGENERATORE", QStringLiteral("CALDAIA A COMBUSTIONE STANDARD")}, {"SERVIZIO_RSC", true},
                {"COMBUSTIBILE", QStringLiteral("GASOLIO")}, {"FABBCOMBUSTIBILE", 100.0}});
    const struct {
        double fpNren;
        double atteso;  // kg/m²
    } casi[] = {
        // the grid energy over fp,nren, the electricity burnt as a fuel at 1/fp,nren, and diesel
        {2.5, (1000 / 2.5 + 1000 / 2.5 + 100 * 3.173) / 50},
        // no factor for the grid energy drawn: the emissions are not known, the field is left
        // empty (never a 0, nor a division by zero)
        {0.0, -1},
    };
    for (const auto &k : casi) {
        SCOPED_TRACE(k.fpNren);
        ImpostaDati({{"ELE_FP_NREN", k.fpNren}});
        Imposta({{"EMCO2", 0.0}});
        Raccogli();
        if (k.atteso < 0)
            EXPECT_TRUE(Campo("EMCO2").isNull()) << Numero("EMCO2");
        else
            EXPECT_NEAR(Numero("EMCO2"), k.atteso, 0.005);
    }
}

TEST_F(RaccoltaDati2009Test, RenewablesByKindAndTheirEnergyByLayout)
{
    Casa();
    AggiungiGeneratore({{"TIPOGENERATORE", QStringLiteral("POMPA DI CALORE")}, {"SERVIZIO_RSC", true},
                        {"COMBUSTIBILE", QStringLiteral("Elettricità")}});  // drew no heat: not listed
    AggiungiGeneratore({{"TIPOGENERATORE", QStringLiteral("SOLARE TERMICO")}, {"SERVIZIO_ACS", true},
                        {"COMBUSTIBILE", QStringLiteral("Solare")}});
    AggiungiGeneratore({{"TIPOGENERATORE", QStringLiteral("POMPA DI CALORE")}, {"FABBENERGIALOCALEACQUA", 50.0}});
    AggiungiGeneratore({{"TIPOGENERATORE", QStringLiteral("SOLARE TERMICO")}});
    AggiungiGeneratore({{"TIPOGENERATORE", QStringLiteral("FOTOVOLTAICO")}, {"ENERGIA_ELE_FOTOVOLTAICO", 1000.0}});
    ImpostaDati({{"DATAAPPLICAZIONE", QDate(2014, 3, 1)}, {"ELE_FP_NREN", 2.0}, {"ELE_FP_REN", 0.5}});
    const struct {
        bool nuovo;
        double energia;
    } casi[] = {
        {true, 500 + 300},                   // the photovoltaic energy has its own field
        {false, 500 + 300 + (2.0 + 0.5) * 1000},  // one figure: the electricity as primary energy
    };
    for (const auto &k : casi) {
        SCOPED_TRACE(k.nuovo);
        OpzioniRaccolta2009 o;
        o.sovrascrivi = true;
        o.nuovoTracciato = k.nuovo;
        RaccogliDatiAttestato2009(*contesto, o);
        EXPECT_EQ(Testo("TIPOLOGIARINNOVABILI"), QStringLiteral("FOTOVOLTAICO+SOLARE TERMICO+POMPA DI CALORE"));
        EXPECT_DOUBLE_EQ(Numero("FRENERGIAANNUALE"), k.energia);
        EXPECT_DOUBLE_EQ(Numero("FRENERGIAANNUALE_ELE"), 1000.0);
    }
    // solar and photovoltaic generators name no fuel of the plant
    EXPECT_EQ(Testo("COMBUSTIBILE"), QStringLiteral("METANO; Elettricità; "));
    EXPECT_EQ(Testo("ACSCOMBUSTIBILE"), QStringLiteral("METANO; "));
}

TEST_F(RaccoltaDati2009Test, HotWaterMadeInEachZoneAndTheCertifierOfTheFirm)
{
    Casa();
    AggiungiRigaProva(Lavoro(), QStringLiteral("EDIFICIO"), {{"PADRE", 1}, {"ORDINE", 2}, {"TIPO", 10}, {"ACS_LOCALEPERZONA", true}});
    // the firm's technician in the system table of the settings' root
    const QString radice = os::programSettings().SystemPath2015;
    schema::CreaTabellaCHIAVE(radice);
    AggiungiRigaProva(db::Database::openFolder(radice), QStringLiteral("CHIAVE"),
                      {{"TECNICONOME", QStringLiteral("Ing. Verdi")}, {"TECNICOTITOLO", QStringLiteral("Ingegnere")},
                       {"TECNICOALBO", QStringLiteral("Ordine di Bologna")}, {"TECNICONUMERO", QStringLiteral("1234")}});
    Imposta({{"TECNICOTITOLO", QStringLiteral("Architetto")}});
    int mostrato = 0;
    OpzioniRaccolta2009 o;
    o.mostraTipoTecnico = [&] { ++mostrato; };
    RaccogliDatiAttestato2009(*contesto, o);
    EXPECT_EQ(Testo("ACSCOMBUSTIBILE"), QStringLiteral("GPL"));  // the zone's own
    EXPECT_EQ(Testo("ACSTIPOLOGIA"), QStringLiteral("Generatori per zona"));
    EXPECT_TRUE(Campo("ACSINCLUSO").asBool());
    EXPECT_EQ(Campo("TIPOTECNICO").asInteger(), 2);
    EXPECT_EQ(mostrato, 1);
    EXPECT_EQ(Testo("TECNICODENOMINAZIONE"), QStringLiteral("Ing. Verdi"));
    EXPECT_EQ(Testo("TECNICOTITOLO"), QStringLiteral("Architetto"));  // filled only when empty
    EXPECT_EQ(Testo("TECNICOORDINE"), QStringLiteral("Ordine di Bologna 1234"));
    // a certifier kind already set: the firm's technician is not read again
    Imposta({{"TECNICODENOMINAZIONE", QString()}});
    RaccogliDatiAttestato2009(*contesto, o);
    EXPECT_EQ(mostrato, 1);
    EXPECT_TRUE(Testo("TECNICODENOMINAZIONE").isEmpty());
}

} // namespace

namespace {

// What all the measures reach comes from their calculation: without a result (never run, or
// none reached) the record's achievable performance and its payback stay empty, so that no file
// reads a 0.00 for them (the Abruzzo line wrote "0.00" in fields 28 and 54).
TEST_F(RaccoltaDati2009Test, AchievablePerformanceOnlyFromTheMeasuresResult)
{
    Casa();
    ImpostaDati({{"TEMPORITORNORAGG", QVariant()}});
    Raccogli();
    EXPECT_TRUE(Campo("PRESTENERGRAGG").isNull()) << Numero("PRESTENERGRAGG");
    EXPECT_TRUE(Campo("PRESTENERGRAGGTEMPORITORNO").isNull());
    ImpostaDati({{"EPGLRAGG", 55.5}, {"TEMPORITORNORAGG", 8.0}});
    Raccogli(true);
    EXPECT_DOUBLE_EQ(Numero("PRESTENERGRAGG"), 55.5);
    EXPECT_EQ(Campo("PRESTENERGRAGGTEMPORITORNO").asInteger(), 8);
}

} // namespace
