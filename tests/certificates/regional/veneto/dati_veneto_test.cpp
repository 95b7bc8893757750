// The Veneto record gathered from a project: what each rule takes of the zones, generators,
// subjects, legal checks and recommendations, the question about a capped EPi, and what a
// second gathering keeps of the certifier's own values.

#include "certificates/regional/veneto/dati_veneto.h"
#include "certificates/regional/veneto/xml_veneto.h"
#include "certificates/regional/veneto_fixture.h"
#include "common/recorded_messages.h"

namespace {

// Gathers into the record of the `veneto` context and reads it back. The recorder lives as long as
// the test, so a question asked by any gathering is caught, and a test with several gatherings has
// to clear it between them.
class DatiVenetoTest : public VenetoTest {
protected:
    // The residential flag is computed first, because the limit and the unit of the renewables
    // depend on it. Without `forza` fields that already hold a value are kept; with it the
    // project's values are taken again.
    void Preleva(bool forza = false)
    {
        veneto->CalcolaResidenziale();
        PrelevaDatiVENET(*veneto, forza);
    }
    // Lets each case of a table start without generators, since those of the case before would
    // otherwise count as well.
    void SvuotaGeneratori()
    {
        db::Table &g = pratica->DBISAMTableGENERATORE;
        while (!g.isEmpty()) {
            g.first();
            g.remove();
        }
    }
    RecordedMessages messaggi;
};

// One complete project checked field by field: texts, numbers and flags, then that the gathering
// leaves neither an open edit nor work tables behind.
TEST_F(DatiVenetoTest, TheCalculatedProjectFillsTheRecord)
{
    ProgettoVeneto();
    Preleva();
    EXPECT_TRUE(messaggi.messages().empty());  // no capped EPi: nothing to ask
    const struct {
        const char *campo;
        QVariant atteso;
    } testi[] = {
        {"EDIFICIO_COMUNE", QStringLiteral("VENEZIA")},
        {"EDIFICIO_PROV", QStringLiteral("VE")},
        {"UBICAZIONE", QStringLiteral("Calle Larga 12 San Marco")},
        {"PROPRIETA_COGN", QStringLiteral("Rossi")},
        {"PROPRIETA_NOME", QStringLiteral("Anna")},
        {"PROPRIETA_COMUNE", QStringLiteral("Padova")},
        {"PROPRIETA_PROV", QStringLiteral("PD")},
        {"PROPRIETA_CAP", QStringLiteral("35100")},
        {"PROPRIETAINDIRIZZO", QStringLiteral("Via Roma 1")},
        {"PROPRIETANUMTELEMAIL", QStringLiteral("049 1234")},
        {"PROPRIETANUMTELEMAIL2", QStringLiteral("rossi@esempio.it")},
        {"PROGARCH", QStringLiteral("Bianchi Luca")},
        {"PROGARCHINDIRIZZO", QStringLiteral("Via Roma 2")},
        {"PROGARCHNUMTELEMAIL", QStringLiteral("049 1234 / bianchi@esempio.it")},
        {"PROGIMP", QString()},
        {"COSTRUTTORE", QStringLiteral("Edilcasa Srl")},  // "Impresa", a name alone
        {"DIRLAV", QStringLiteral("Verdi Marco")},
        {"RISCALDAMENTOTIPOLOGIA", QStringLiteral("1")},
        {"RISCALDAMENTOCOMBUSTIBILE", QStringLiteral("1")},
        {"ACSTIPOLOGIA", QStringLiteral("1")},
        {"ACSCOMBUSTIBILE", QStringLiteral("1")},
        {"FRTIPOLOGIA_ELE", QStringLiteral("13")},
        {"FRTIPOLOGIA", QString()},  // no heat pump, biomass or solar generator
        {"TIPOLOGIA", QStringLiteral("4")},
        {"TIPOLOGIACOSTRUTTIVA", QStringLiteral("Mista calcestruzzo armato e laterizio")},
        {"CLASSEENERGETICA", QStringLiteral("E")},  // 85.5 + 15.75 between 21 + 1.25·60 and 24 + 1.75·60
        {"QUALITAINVOLUCRO", QStringLiteral("III")},
        {"PROVRESPONSABILITA", QStringLiteral("Attestato qualificazione a.q.e.")},
        {"INTERVENTI1", QStringLiteral("Cappotto termico")},
        {"INTERVENTI2", QStringLiteral("Sostituzione infissi")},
    };
    // Class E traced: 85.5 + 15.75 = 101.25, which lies above 21 + 75 = 96 and below 24 + 105 =
    // 129.
    for (const auto &t : testi)
        EXPECT_EQ(TestoVeneto(t.campo), t.atteso.toString()) << t.campo;
    const struct {
        const char *campo;
        double atteso;
    } numeri[] = {
        {"TIPOCERTIFICATO", 1}, {"TIPOTECNICO", 2}, {"VOLUMELORDO", 1200}, {"SUPERFICIEDISPERDENTE", 600},
        {"RAPPORTOSV", 0.5}, {"NUMAPPARTAMENTI", 4}, {"SUPERFICIEUTILE", 400}, {"RISCALDAMENTOPOTENZANOMINALE", 24},
        {"ACSPOTENZANOMINALE", 24}, {"FRENERGIAANNUALE", 1200}, {"FRENERGIAANNUALE_ELE", 1500},
        {"EPI", 85.5}, {"EPILIM", 60}, {"EPIINV", 60.25}, {"ETAG", 78.4}, {"EPEINV", 22.1}, {"EPACS", 15.75},
        {"FONTIRINNOVABILIRISC", 2}, {"FONTIRINNOVABILIACS", 1},
        // (300 kWh from the grid / fp 2.5 + 1200 of methane × 1.957) / 400 m²
        {"EMCO2", 6.17}, {"PRESTENERGRAGG", 55.5}, {"PRESTENERGRAGGTEMPORITORNO", 8},
        {"PRESTAZIONEENERGETICA1", 62.3}, {"TEMPORITORNO1", 8}, {"PRESTAZIONEENERGETICA2", 70.1}, {"TEMPORITORNO2", 12},
    };
    // The comparison is practically exact, so it also checks rounding: (120 + 2348.4) / 400 =
    // 6.171 has to be stored as 6.17. The renewables are 800 / 400 = 2 and 400 / 400 = 1.
    for (const auto &n : numeri)
        EXPECT_DOUBLE_EQ(CampoVeneto(n.campo).asDouble(), n.atteso) << n.campo;
    for (const char *campo : {"RISCALDAMENTOINCLUSO", "ACSINCLUSO", "FRINCLUSO"})
        EXPECT_TRUE(CampoVeneto(campo).asBool()) << campo;
    for (const char *campo : {"RAFFRESCAMENTOINCLUSO", "ILLUMINAZIONEINCLUSO"})
        EXPECT_FALSE(CampoVeneto(campo).asBool()) << campo;
    // The gathering must post the record, not leave it in edit.
    EXPECT_FALSE(Veneto().editing());
    // These tables exist only for the gathering and have to be dropped from the in-memory database
    // when it ends.
    for (const char *lavoro : {"QVNTIPORSC_1", "QVNTIPOACS_1", "QVNTIPOFR_1"})
        EXPECT_FALSE(db::Database::memory()->tableExists(QLatin1String(lavoro))) << lavoro;
}

// A single non-residential zone among residential ones is enough to change the whole certificate:
// the limit goes from 60 to 16 and the renewables are divided by 1200 m³ instead of 400 m².
TEST_F(DatiVenetoTest, OneNonResidentialZoneGivesTheOtherLimitAndRenewablesPerCubicMetre)
{
    ProgettoVeneto();
    const struct {
        const char *altraZona;
        bool residenziale;
        double limite, fontiRiscaldamento, fontiACS;
    } casi[] = {
        {"E1 (1)", true, 60, 800.0 / 400, 400.0 / 400},
        {"E2", false, 16, 800.0 / 1200, 400.0 / 1200},
    };
    // The zones add up from case to case, so the order matters: E2 joins the residential zones
    // already there.
    for (const auto &c : casi) {
        SCOPED_TRACE(c.altraZona);
        Zona(c.altraZona);
        // Forced, because the second case must overwrite the limit and the renewables left by the
        // first.
        Preleva(true);
        EXPECT_EQ(veneto->lResidenziale, c.residenziale);
        EXPECT_DOUBLE_EQ(CampoVeneto("EPILIM").asDouble(), c.limite);
        // The tolerance is half of the second decimal, enough for a stored value rounded to two
        // places: 800 / 1200 = 0.6667 may come back as 0.67.
        EXPECT_NEAR(CampoVeneto("FONTIRINNOVABILIRISC").asDouble(), c.fontiRiscaldamento, 0.005);
        EXPECT_NEAR(CampoVeneto("FONTIRINNOVABILIACS").asDouble(), c.fontiACS, 0.005);
    }
}

// Each case sets the generators alone and checks the four codes drawn from them: heating type and
// fuel, hot water type, renewable type.
TEST_F(DatiVenetoTest, GeneratorsGiveTheTypesAndFuelsOfTheServices)
{
    // By default a generator heats and makes no hot water, so the cases spell out only what
    // differs.
    struct Gen {
        const char *tipo, *combustibile, *sorgente = "", *fluido = "";
        bool riscaldamento = true, acs = false;
    };
    // Heat pumps are coded by cold source and carrier fluid together: "2" with water gives 29, "4"
    // with air 30, "3" with water 26. Heating code 11 covers several kinds at once as well as a
    // single kind without a code of its own, such as pellets. With two fuels the first generator's
    // counts, while hot water looks only at generators that make it.
    const struct {
        const char *caso;
        std::vector<Gen> generatori;
        const char *tipoRiscaldamento, *combustibile, *tipoACS, *rinnovabili;
    } casi[] = {
        {"air-to-water heat pump", {{"POMPA DI CALORE", "Elettricità", "2", "ACQUA"}}, "29", "4", "", "11"},
        {"ground-to-air heat pump", {{"POMPA DI CALORE", "Elettricità", "4", "ARIA"}}, "30", "4", "", "15"},
        {"water-to-water heat pump", {{"POMPA DI CALORE", "Elettricità", "3", "ACQUA", true, true}}, "26", "4", "4", "11"},
        {"two kinds, two fuels",
         {{"CALDAIA A GAS A CONDENSAZIONE", "Metano"}, {"CALDAIA A COMBUSTIONE STANDARD", "Gasolio", "", "", true, true}},
         "11", "1", "2", ""},
        {"pellets", {{"GENERATORE A BIOMASSA", "PELLETS"}}, "11", "5", "", "14"},
        {"LPG with its points", {{"CALDAIA A COMBUSTIONE STANDARD", "G.P.L."}}, "2", "2", "", ""},
        {"LPG without points", {{"CALDAIA A COMBUSTIONE STANDARD", "GPL"}}, "2", "1", "", ""},
        {"district heating and a water heater",
         {{"TELERISCALDAMENTO", ""}, {"BOLLITORE PER A.C.S.", "Elettricità", "", "", false, true}}, "5", "1", "6", ""},
        {"a kind with a quote", {{"CALDAIA D'EPOCA", "Gasolio"}}, "11", "3", "", ""},
        {"solar thermal and a boiler",
         {{"SOLARE TERMICO", "", "", "", true, true}, {"CALDAIA A GAS A CONDENSAZIONE", "Metano"}}, "11", "1", "11", "16"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        SvuotaGeneratori();
        // Fuels go through fromUtf8 because "Elettricità" is not plain ASCII; read as Latin-1 its
        // last letter would come out wrong.
        for (const Gen &g : c.generatori)
            Generatore({{"TIPOGENERATORE", QLatin1String(g.tipo)}, {"COMBUSTIBILE", QString::fromUtf8(g.combustibile)},
                        {"PDC_FONTESORGFREDDA", QLatin1String(g.sorgente)}, {"FLUIDOTERMOVETTORE", QLatin1String(g.fluido)},
                        {"SERVIZIO_RSC", g.riscaldamento}, {"SERVIZIO_ACS", g.acs}});
        // Emptied so that an empty result belongs to this case and is not the previous one's code.
        ImpostaVeneto({{"RISCALDAMENTOTIPOLOGIA", QString()}, {"ACSTIPOLOGIA", QString()}, {"FRTIPOLOGIA", QString()}});
        Preleva(true);
        EXPECT_EQ(TestoVeneto("RISCALDAMENTOTIPOLOGIA"), QLatin1String(c.tipoRiscaldamento));
        EXPECT_EQ(TestoVeneto("RISCALDAMENTOCOMBUSTIBILE"), QLatin1String(c.combustibile));
        EXPECT_EQ(TestoVeneto("ACSTIPOLOGIA"), QLatin1String(c.tipoACS));
        EXPECT_EQ(TestoVeneto("FRTIPOLOGIA"), QLatin1String(c.rinnovabili));
        // `*c.tipoACS != 0` is true for a text that is not empty: hot water is included exactly
        // when a type for it was found.
        EXPECT_EQ(CampoVeneto("ACSINCLUSO").asBool(), *c.tipoACS != 0);
    }
}

// Checks which consumption counts for which fuel, one generator at a time. Fuels without a factor
// here, such as pellets, give zero.
TEST_F(DatiVenetoTest, CarbonDioxideByFuelPerSquareMetre)
{
    // Methane: 1500 × 1.957 / 400 = 7.34, with hot water's 500 counted though only heating is
    // flagged. Propane for hot water alone counts 1000 once, giving 7.56 and not twice that.
    // Electricity: 1500 / 2.5 / 400 = 1.5. The gas oil row serves neither use and gives 0. The
    // mixed upper and lower case shows that a fuel's spelling in capitals makes no difference.
    const struct {
        const char *combustibile;
        bool riscaldamento, acs;
        double combustibileRsc, combustibileAcs, rete, atteso;
    } casi[] = {
        {"Metano", true, false, 1000, 500, 0, (1000 + 500) * 1.957 / 400},  // heating burns hot water's fuel too
        {"BUTANO", true, false, 1000, 0, 0, 1000 * 3.024 / 400},
        {"propano", false, true, 1000, 1000, 0, 1000 * 3.024 / 400},  // hot water only: no heating fuel
        {"Gasolio", false, false, 1000, 1000, 0, 0},
        {"Elettricità", true, false, 1000, 0, 500, (500 + 1000) / 2.5 / 400},
        {"PELLETS", true, true, 1000, 1000, 0, 0},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.combustibile);
        SvuotaGeneratori();
        Generatore({{"TIPOGENERATORE", QStringLiteral("CALDAIA A COMBUSTIONE STANDARD")},
                    {"COMBUSTIBILE", QString::fromUtf8(c.combustibile)}, {"SERVIZIO_RSC", c.riscaldamento},
                    {"SERVIZIO_ACS", c.acs}, {"FABBCOMBUSTIBILE", c.combustibileRsc},
                    {"FABBCOMBUSTIBILEACQUA", c.combustibileAcs}, {"FABBENERGIARETE", c.rete}});
        Preleva(true);
        EXPECT_NEAR(CampoVeneto("EMCO2").asDouble(), c.atteso, 0.005);
    }
}

// Gathers three times: answering "No" takes the capped 85.5, a plain repetition asks nothing, and
// a forced one asks again, where "Yes" takes the real 97.3.
TEST_F(DatiVenetoTest, ACappedEPiAsksWhichValueToExport)
{
    ProgettoVeneto();
    // The presence of this extra row is what makes the gathering ask; the complete project without
    // it raises no question.
    Verifica("EPi,real", 97.3);  // the row "EPi" holds the limit the check put in its place
    messaggi.answer(Button::No);
    Preleva();
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].kind, RecordedMessage::Kind::YesNo);
    EXPECT_EQ(messaggi.messages()[0].focus, Button::Yes);
    EXPECT_EQ(messaggi.texts()[0], QStringLiteral("Nelle verifiche di legge EPi è stato posto uguale ad EPi Limite.\n"
                                                  "Utilizzare nell'esportazione il valore reale di EPi così come calcolato?"));
    EXPECT_DOUBLE_EQ(CampoVeneto("EPI").asDouble(), 85.5);

    // The recorder belongs to the fixture and still holds the first question, which would spoil
    // the counts below.
    messaggi.clear();
    Preleva();  // the record's certificate kind is set: no question, the field keeps its value
    EXPECT_TRUE(messaggi.messages().empty());
    EXPECT_DOUBLE_EQ(CampoVeneto("EPI").asDouble(), 85.5);

    messaggi.answer(Button::Yes);
    Preleva(true);
    EXPECT_EQ(messaggi.messages().size(), 1u);
    EXPECT_DOUBLE_EQ(CampoVeneto("EPI").asDouble(), 97.3);
}

// Sorts the fields into three groups. Project values such as the address and EPi are kept by a
// plain gathering and replaced by a forced one; the certifier's own, such as FOGLIO, survive both;
// a number left at 0 is filled in even by the plain one.
TEST_F(DatiVenetoTest, ASecondGatheringKeepsWhatTheCertifierTyped)
{
    ProgettoVeneto();
    Preleva();
    // TIPOTECNICO was proposed as 2 by the first gathering. The 4 typed here survives the forced
    // one as well, so the proposal is made only once.
    ImpostaVeneto({{"UBICAZIONE", QStringLiteral("Fondamenta Nuove 3")}, {"EPI", 70.0}, {"TIPOLOGIA", QStringLiteral("8")},
                   {"FOGLIO", 21}, {"TIPOTECNICO", 4}, {"ACSINCLUSO", true}, {"EMCO2", 0.0}});
    // The project changes after the first gathering: the plain one must keep 1200, the forced one
    // must bring 1500.
    ImpostaDati({{"VOLUMELORDO", 1500.0}});
    Preleva();
    EXPECT_EQ(TestoVeneto("UBICAZIONE"), QStringLiteral("Fondamenta Nuove 3"));
    EXPECT_DOUBLE_EQ(CampoVeneto("EPI").asDouble(), 70);
    EXPECT_EQ(TestoVeneto("TIPOLOGIA"), QStringLiteral("8"));
    EXPECT_EQ(CampoVeneto("FOGLIO").asInteger(), 21);
    EXPECT_EQ(CampoVeneto("TIPOTECNICO").asInteger(), 4);
    EXPECT_DOUBLE_EQ(CampoVeneto("VOLUMELORDO").asDouble(), 1200);
    EXPECT_DOUBLE_EQ(CampoVeneto("EMCO2").asDouble(), 6.17);  // 0 counts as empty

    Preleva(true);  // "Preleva dati": the project's values again, the certifier's own kept
    EXPECT_EQ(TestoVeneto("UBICAZIONE"), QStringLiteral("Calle Larga 12 San Marco"));
    EXPECT_DOUBLE_EQ(CampoVeneto("EPI").asDouble(), 85.5);
    EXPECT_EQ(TestoVeneto("TIPOLOGIA"), QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(CampoVeneto("VOLUMELORDO").asDouble(), 1500);
    EXPECT_EQ(CampoVeneto("FOGLIO").asInteger(), 21);
    EXPECT_EQ(CampoVeneto("TIPOTECNICO").asInteger(), 4);

    // The first context goes away before the new one opens, so the values read below come from the
    // stored record.
    veneto.reset();  // the record is the project's: a new opening finds it
    ContestoVeneto riaperto(*pratica);
    riaperto.ApriTabelle();
    // Reopening finds the existing record and does not append a second.
    EXPECT_EQ(riaperto.DBISAMTableQUADROVENET.recordCount(), 1);
    EXPECT_EQ(riaperto.Campo(QStringLiteral("FOGLIO")).asInteger(), 21);
}

// Values already typed for the certificate are carried over. They rank below what this window
// holds in a plain gathering and above it in a forced one, as the year of construction shows: 1960
// first, then 1975.
TEST_F(DatiVenetoTest, WhatTheCertificateRecordHoldsIsNotAskedAgain)
{
    ProgettoVeneto();
    // The certificate keeps these as texts, while FOGLIO and SUBALTERNO are whole numbers here:
    // "12" converts, "345/B" does not and leaves its field null rather than 0 or 345.
    Imposta({{"FOGLIO", QStringLiteral("12")}, {"PARTICELLA", QStringLiteral("345/B")}, {"SUBALTERNO", QStringLiteral("7")},
             {"CIVICO", QStringLiteral("12")}, {"EDIFICIO_CAP", QStringLiteral("30124")},
             {"ANNOCOSTRUZIONE", QStringLiteral("1975")}, {"RISCALDAMENTOANNO", QStringLiteral("2010")},
             {"INTERNO", QStringLiteral("3")}});
    ImpostaVeneto({{"ANNOCOSTRUZIONE", QStringLiteral("1960")}});  // typed here before
    Preleva();
    EXPECT_EQ(CampoVeneto("FOGLIO").asInteger(), 12);
    EXPECT_EQ(CampoVeneto("SUBALTERNO").asInteger(), 7);
    EXPECT_TRUE(CampoVeneto("PARTICELLA").isNull()) << "a parcel that is no whole number is the certifier's to type";
    for (const auto &[campo, valore] : {std::pair{"CIVICO", "12"}, {"EDIFICIO_CAP", "30124"}, {"RISCALDAMENTOANNO", "2010"},
                                        {"INTERNO", "3"}, {"ANNOCOSTRUZIONE", "1960"}})
        EXPECT_EQ(TestoVeneto(campo), QLatin1String(valore)) << campo;
    Preleva(true);  // "Preleva dati": the certificate's values over this window's
    EXPECT_EQ(TestoVeneto("ANNOCOSTRUZIONE"), QStringLiteral("1975"));
}

// Five numbered slots are filled by position. A recommendation whose payback is zero or negative
// empties its own slot, and those after it do not move up.
TEST_F(DatiVenetoTest, RecommendationsWithoutPaybackLeaveTheirMeasureEmpty)
{
    // Old values in the second slot show that it is really cleared and not just skipped.
    ImpostaVeneto({{"INTERVENTI2", QStringLiteral("vecchio")}, {"PRESTAZIONEENERGETICA2", 40.0}, {"TEMPORITORNO2", 5}});
    // 3.9 years must be stored as 3, so the fraction is cut and not rounded. "Sesto" is the sixth
    // row and has no slot to go to.
    const struct {
        const char *descrizione;
        double ep, ritorno;
    } righe[] = {{"Caldaia", 60, 3.9}, {"Infissi", 58, 0}, {"Cappotto", 50, 7}, {"Tetto", 55, -1}, {"Solare", 52, 4},
                 {"Sesto", 51, 2}};
    for (const auto &r : righe)
        Raccomandazione(r.descrizione, r.ep, r.ritorno);
    Preleva();
    const struct {
        const char *descrizione;
        double ep;
        int ritorno;
    } misure[] = {{"Caldaia", 60, 3}, {"", 0, 0}, {"Cappotto", 50, 7}, {"", 0, 0}, {"Solare", 52, 4}};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        // Fields are numbered from 1 and the array from 0, hence n - 1 below.
        const QString i = QString::number(n);
        EXPECT_EQ(veneto->Campo(QStringLiteral("INTERVENTI") + i).asString(), QString::fromUtf8(misure[n - 1].descrizione));
        EXPECT_DOUBLE_EQ(veneto->Campo(QStringLiteral("PRESTAZIONEENERGETICA") + i).asDouble(), misure[n - 1].ep);
        EXPECT_EQ(veneto->Campo(QStringLiteral("TEMPORITORNO") + i).asInteger(), misure[n - 1].ritorno);
    }
}

// With hot water made zone by zone, type and fuel come from the building and the zone, not from
// the generators. The methane boiler only heats and would have given fuel 1; the zone's gas oil
// gives 3.
TEST_F(DatiVenetoTest, HotWaterMadeInEachZoneIsAnElectricWaterHeaterOfTheZonesFuel)
{
    Zona("E1 (2)");
    db::Table zone(Lavoro(), QStringLiteral("EDIFICIO"));
    zone.open();
    // The zone has to be the current row before its fuel is written.
    ASSERT_TRUE(zone.locate(QStringLiteral("TIPO"), 1));
    progetto_certificato_prova::Imposta(zone, {{"COMBUSTIBILEACS", QStringLiteral("Gasolio")}});
    Edificio({{"ACS_LOCALEPERZONA", true}});
    Generatore({{"TIPOGENERATORE", QStringLiteral("CALDAIA A GAS A CONDENSAZIONE")}, {"SERVIZIO_RSC", true},
                {"COMBUSTIBILE", QStringLiteral("Metano")}});
    Preleva();
    // 6 is the code an electric water heater gets in the generator cases too.
    EXPECT_EQ(TestoVeneto("ACSTIPOLOGIA"), QStringLiteral("6"));
    EXPECT_EQ(TestoVeneto("ACSCOMBUSTIBILE"), QStringLiteral("3"));
    EXPECT_TRUE(CampoVeneto("ACSINCLUSO").asBool());
}

// Recomputes without any gathering, as after an edit in the window. The second argument names the
// field that changed: EPI leads to the class, EPEINV to the envelope quality.
TEST_F(DatiVenetoTest, ChangedIndicesRecomputeTheClassAndTheEnvelopeQuality)
{
    // With hot water excluded and EPACS at 0, the class rests on EPI alone against the limit of
    // 60.
    ImpostaVeneto({{"EPI", 14.0}, {"EPACS", 0.0}, {"EPILIM", 60.0}, {"ACSINCLUSO", false}, {"EPEINV", 9.99}});
    RicalcolaIndiciVENET(*veneto, QStringLiteral("EPI"));
    RicalcolaIndiciVENET(*veneto, QStringLiteral("EPEINV"));
    EXPECT_EQ(TestoVeneto("CLASSEENERGETICA"), QStringLiteral("A+"));  // below 0.25 × 60
    EXPECT_EQ(TestoVeneto("QUALITAINVOLUCRO"), QStringLiteral("I"));
    // A value that sits on a threshold belongs to the worse band: 15 = 0.25 × 60 is already A, 45
    // is C where 44.99 is B, and for the envelope 10 is II and 30 is IV.
    const struct {
        double epi, epe;
        const char *classe, *qualita;
    } casi[] = {{15, 10, "A", "II"}, {44.99, 29.99, "B", "III"}, {45, 20, "C", "III"}, {59.99, 30, "C", "IV"}, {150, 40, "G", "V"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.epi);
        ImpostaVeneto({{"EPI", c.epi}, {"EPEINV", c.epe}});
        RicalcolaIndiciVENET(*veneto, QStringLiteral("EPI"));
        RicalcolaIndiciVENET(*veneto, QStringLiteral("EPEINV"));
        EXPECT_EQ(TestoVeneto("CLASSEENERGETICA"), QLatin1String(c.classe));
        EXPECT_EQ(TestoVeneto("QUALITAINVOLUCRO"), QLatin1String(c.qualita));
    }
}

// An index that cannot be found must end up empty, since an old limit would look valid and be
// exported. The export then refuses and names the field.
TEST_F(DatiVenetoTest, NoLimitBandLeavesTheLimitEmptyNeverAnEarlierValue)
{
    ProgettoVeneto();
    ImpostaVeneto({{"EPILIM", 60.0}});  // an earlier gathering's
    ImpostaDati({{"GRADIGIORNO", 1000}});  // below every band of the limits
    // Forced, as a plain gathering keeps what the record already holds, here the old 60.
    Preleva(true);
    // Null rather than 0, so that the missing limit cannot be taken for a real one.
    EXPECT_TRUE(CampoVeneto("EPILIM").isNull());
    const EsitoVENET esito = EsportaDocumentoVENET(*veneto, dir.filePath(QStringLiteral("v.xml")));
    EXPECT_FALSE(esito);
    // Checked with contains because other fields may be missing as well; the list gives the labels
    // shown to the user, not field names.
    EXPECT_TRUE(esito.mancanti.contains(QStringLiteral("2. EPi - LIMITE DI LEGGE"))) << esito.mancanti.join(u',').toStdString();
}

} // namespace
