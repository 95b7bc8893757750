/*
 * Checks the energy a generator takes in, its primary energy for heating and hot water, the
 * consumption fields derived from them, the renewable share of heat pumps and the rows of a
 * cogenerator. The tests with a table of cases empty GENERATORE, add one generator per case, put
 * January values in the state and run the step. Results are compared in the state and in the
 * stored rows, which are found by key and order number. The state and the result rows live on from
 * case to case, so each case sets again the inputs that vary and looks only under its own
 * generator's key.
 */
#include "calc/engine/generators/consumi_generatore.h"
#include "calc/engine/generators/energia_primaria_generatore.h"

#include "../generatori_motore.h"

namespace {

using EnergiaPrimaria = GeneratoriMotore;

TEST_F(EnergiaPrimaria, IngressoEPrimariaPerRiscaldamento)
{
    struct Caso {
        const char *nome, *tipo, *combustibile;
        // The efficiency eta is in per cent; qh, aux, ingressoPdc and appendice are January
        // energies in MJ. With eta 0 the input is the appendix value, 950 in the third case, or 0
        // without one, so nothing is divided by 0.
        double eta, fcEpnr, fcEpr, qh, aux, ingressoPdc, appendice;
        // In the standard reference the heat pump is reckoned like a gas boiler: 900 MJ at 90 %
        // give 1000 MJ in and 1050 MJ primary. Its absorbed 300 MJ and its own factor 1.95 play no
        // part.
        bool standard;
        double ingresso, primaria;
    } casi[] = {
        // 900 MJ at 90 %: 1000 MJ in; 1.05 of it and the auxiliaries at the grid factor.
        {"caldaia a gas", "CALDAIA A GAS A CONDENSAZIONE", "Metano", 90, 1.05, 0, 900, 10, 0, 0, false, 1000,
         1050 + 10 * 1.95},
        {"rendimento 0 senza appendice", "CALDAIA A GAS A CONDENSAZIONE", "Metano", 0, 1.05, 0, 900, 0, 0, 0, false, 0, 0},
        {"rendimento 0 con l'ingresso dell'appendice", "CALDAIA A GAS A CONDENSAZIONE", "Metano", 0, 1.05, 0, 900, 0, 0,
         950, false, 950, 950 * 1.05},
        // An electric heat pump: its electricity times both factors in, times the non-renewable one as primary.
        {"pompa di calore elettrica", "POMPA DI CALORE", "Elettricità", 300, 1.95, 0.47, 900, 5, 300, 0, false,
         300 * (1.95 + 0.47), 300 * 1.95 + 5 * 1.95},
        {"riferimento standard", "POMPA DI CALORE", "Elettricità", 90, 1.95, 0.47, 900, 0, 300, 0, true, 1000,
         1000 * 1.05},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        database->emptyTable(QStringLiteral("GENERATORE"));
        // The rows were removed through database, not through this table object, so it is
        // refreshed before the next generator is added.
        stato->TabGeneratori->refresh();
        stato->RiferimentoStandard = c.standard;
        // The suffix chooses the set of month fields in the result row, so the checks below must
        // read with the same suffix.
        stato->SuffissoCampi = c.standard ? QStringLiteral("_2021") : QString();
        const qint64 gen = Generatore(c.tipo, {{"SERVIZIO_RSC", true}, {"COMBUSTIBILE", c.combustibile},
                                               {"FC_EPNR", c.fcEpnr}, {"FC_EPR", c.fcEpr}});
        stato->IndiceGeneratore = 1;
        stato->EtaGnMese = Mese(0, c.eta);
        stato->QHRichiesto = Mese(0, c.qh);
        stato->Zona.QHauxEl = Mese(0, c.aux);
        stato->EnergiaIngressoPdcRsc = Mese(0, c.ingressoPdc);
        stato->QHgnInAppendice = Mese(0, c.appendice);
        // The non-renewable step runs before the renewable one, whose total in row 29 includes the
        // non-renewable primary energy.
        CalcolaEnergiaPrimariaNrenRsc(*stato);
        ScriviIngressoGenerazioneRsc(*stato);
        CalcolaEnergiaPrimariaRenRsc(*stato);
        EXPECT_NEAR(stato->QHgnInGeneratore[0], c.ingresso, 1e-9);
        EXPECT_NEAR(stato->EpHnrenGeneratore[0], c.primaria, 1e-9);
        EXPECT_NEAR(RigaGen(gen, 27, stato->SuffissoCampi)[0], c.ingresso, 0.005);
        EXPECT_NEAR(RigaGen(gen, 21, stato->SuffissoCampi)[0], c.primaria, 0.005);
        EXPECT_EQ(Esiste(-10 * gen, 280, impianto), !c.standard);  // no renewable rows in the standard reference
    }
}

TEST_F(EnergiaPrimaria, QuotaRinnovabileSoloSenzaProduzioneLocale)
{
    struct Caso {
        const char *nome;
        // A renewable factor of 0 leaves only the grid electricity of the auxiliaries to count: 10
        // MJ × 0.47 = 4.7 MJ. With local production that part is dropped for the boiler but kept
        // for the generator with factor 0.8: 800 + 4.7 = 804.7 MJ.
        double fcEpr;
        bool produzioneLocale;
        // A negative value marks a case where no renewable row may be written.
        double rinnovabile;  // January, MJ
    } casi[] = {
        {"caldaia a gas con rete", 0, false, 10 * 0.47},
        {"caldaia con fotovoltaico", 0, true, -1},
        {"biomassa", 0.8, true, 0.8 * 1000 + 10 * 0.47},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        database->emptyTable(QStringLiteral("GENERATORE"));
        stato->TabGeneratori->refresh();
        stato->ProduzioneLocale = c.produzioneLocale;
        // The type is a gas boiler in all three cases; only the factor FC_EPR makes one of them
        // biomass. FABBENERGIALOCALE starts at 99 so that the 0 expected later proves that the
        // step wrote the field.
        const qint64 gen = Generatore("CALDAIA A GAS A CONDENSAZIONE",
                                      {{"SERVIZIO_RSC", true}, {"FC_EPNR", 1.05}, {"FC_EPR", c.fcEpr},
                                       {"FABBENERGIALOCALE", 99}});
        stato->IndiceGeneratore = 1;
        stato->EtaGnMese = Mese(0, 90);
        stato->QHRichiesto = Mese(0, 900);
        stato->Zona.QHauxEl = Mese(0, 10);
        CalcolaEnergiaPrimariaNrenRsc(*stato);
        CalcolaEnergiaPrimariaRenRsc(*stato);
        // Campo reads the record under the cursor, so the cursor is put back on the generator
        // after the steps.
        stato->TabGeneratori->locate(QStringLiteral("IDUNICO"), gen);
        if (c.rinnovabile < 0) {
            // This needs a generator key that no earlier case used, since the first case did write
            // row 280 and the result rows are not cleared in between.
            EXPECT_FALSE(Esiste(-10 * gen, 280, impianto));
            EXPECT_EQ(Campo("FABBENERGIALOCALE"), 0);
        } else {
            const double atteso = c.rinnovabile;
            EXPECT_NEAR(RigaGen(gen, 280)[0], atteso, 0.005);
            // Row 29 is the total: for the first case 4.7 renewable + 1050 for the gas + 19.5 for
            // the auxiliaries = 1074.2 MJ.
            EXPECT_NEAR(RigaGen(gen, 29)[0], atteso + 1050 + 10 * 1.95, 0.005);
            // The result row is in MJ and the generator's field in kWh, hence the 3.6: 804.7 MJ
            // are about 223.5 kWh.
            EXPECT_NEAR(Campo("FABBENERGIALOCALE"), atteso / 3.6, 0.005);
        }
    }
}

TEST_F(EnergiaPrimaria, AcquaCaldaDelGeneratore)
{
    struct Caso {
        const char *nome, *tipo, *combustibile;
        bool rsc;
        int metodo;
        // Two scales meet here: acsEtaGn is a fraction, as ACSETAGN stores it, while etaGn and
        // etaAcs are per cent, as in the state's monthly arrays.
        double acsEtaGn, etaGn, etaAcs, ingressoPdc, fcEpnr, fcEpr;
        int giorniRiscaldamento;  // January
        // The three results are in MJ. For the boiler with 10 heating days, 800 MJ split by days
        // give 286.7 in season (at 90 %) and 677.4 outside it (at 80 %), 964.2 in all; times 1.05
        // that is 1012.4 primary. A generator without heating service has no season, so the whole
        // 1000 MJ of the water heater count as outside it even with 31 heating days.
        double ingresso, fuoriStagione, primaria;
    } casi[] = {
        {"bollitore con rendimento 0,8", "BOLLITORE PER A.C.S.", "Metano", false, 1, 0.8, 0, 0, 0, 1.05, 0, 31, 800 / 0.8,
         800 / 0.8, 1.05 * 800 / 0.8},
        {"caldaia nei giorni di riscaldamento", "CALDAIA A GAS A CONDENSAZIONE", "Metano", true, 1, 0.8, 90, 0, 0, 1.05, 0,
         31, 800 / 0.9, 0, 1.05 * 800 / 0.9},
        {"caldaia fuori stagione", "CALDAIA A GAS A CONDENSAZIONE", "Metano", true, 1, 0.8, 90, 0, 0, 1.05, 0, 0,
         800 / 0.8, 800 / 0.8, 1.05 * 800 / 0.8},
        // 10 of 31 days in the season: that part at the heating efficiency, the rest at the water's own.
        {"caldaia a metà mese", "CALDAIA A GAS A CONDENSAZIONE", "Metano", true, 1, 0.8, 90, 0, 0, 1.05, 0, 10,
         10.0 / 31 * 800 / 0.9 + 800 / 0.8 * 21 / 31, 800 / 0.8 * 21 / 31,
         1.05 * (10.0 / 31 * 800 / 0.9 + 800 / 0.8 * 21 / 31)},
        // The same by the appendix: only the 21 days outside the season count as out of season.
        {"caldaia a metà mese, appendice", "CALDAIA A GAS A CONDENSAZIONE", "Metano", true, 3, 0.8, 90, 80, 0, 1.05, 0, 10,
         10.0 / 31 * 800 / 0.9 + 800.0 * 21 / 31 / 0.8, 800.0 * 21 / 31 / 0.8,
         1.05 * (10.0 / 31 * 800 / 0.9 + 800.0 * 21 / 31 / 0.8)},
        // An electric heat pump: its electricity times both factors in, as for heating.
        {"pompa di calore elettrica", "POMPA DI CALORE", "Elettricità", false, 1, 0, 0, 250, 320, 1.95, 0.47, 31,
         320 * (1.95 + 0.47), 0, 320 * 1.95},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        database->emptyTable(QStringLiteral("GENERATORE"));
        stato->TabGeneratori->refresh();
        const qint64 gen = Generatore(c.tipo, {{"SERVIZIO_RSC", c.rsc}, {"SERVIZIO_ACS", true}, {"ACSETAGN", c.acsEtaGn},
                                               {"COMBUSTIBILE", c.combustibile}, {"FC_EPNR", c.fcEpnr},
                                               {"FC_EPR", c.fcEpr}, {"METODO_ETAGN", c.metodo}});
        stato->IndiceGeneratore = 1;
        // Only January changes; the other months need no hot water and so add nothing to
        // QWFuoriStagione, which is one figure and not a monthly array.
        stato->GiorniH[0] = c.giorniRiscaldamento;
        stato->EtaGnMese = Mese(0, c.etaGn);
        stato->EtaGnMeseAcs = Mese(0, c.etaAcs);
        stato->EnergiaIngressoPdcAcs = Mese(0, c.ingressoPdc);
        stato->QWRichiesto = Mese(0, 800);
        // Without auxiliaries the primary energy is just the input times the factor.
        stato->Zona.QWauxEl = Mensili{};
        // This one call yields the input, its part outside the season, the primary energy and row
        // 28.
        CalcolaGenerazioneAcsGeneratore(*stato);
        EXPECT_NEAR(stato->QWgnInGeneratore[0], c.ingresso, 1e-9);
        EXPECT_NEAR(stato->QWFuoriStagione, c.fuoriStagione, 1e-9);
        EXPECT_NEAR(stato->EpWnrenGeneratore[0], c.primaria, 1e-9);
        EXPECT_NEAR(RigaGen(gen, 28)[0], c.ingresso, 0.005);
    }
}

using Consumi = GeneratoriMotore;

TEST_F(Consumi, CampiDiConsumoAttraversoIlPci)
{
    const QString vettori = QStringLiteral("COMBUSTIBILI_CONSUMI_PROVA");
    const db::DatabasePtr memoria = db::Database::memory();
    memoria->dropTableIfExists(vettori);
    memoria->createTable(vettori, {db::fString(QStringLiteral("DESCRIZIONE"), 50),
                                   db::fField(QStringLiteral("PCI"), db::FieldType::Float),
                                   db::fString(QStringLiteral("UNITAMISURA"), 10)});
    // The project's own fuel table is pointed at a small one in memory, so the test fixes the PCI
    // and unit of each fuel itself.
    db::Table &combustibili = pratica.DBISAMTableCOMBUSTIBILI;
    combustibili.setDatabase(memoria);
    combustibili.setTableName(vettori);
    combustibili.open();
    // The first case asks for "METANO" while the record says "Metano": the fuel must be found
    // whatever the case of its letters.
    combustibili.appendRecord({QStringLiteral("Metano"), 34.02, QStringLiteral("Smc")});
    // A PCI of 0 must not become a divisor; the case expects the input rows 27 and 28 unchanged,
    // 1000 and 500.
    combustibili.appendRecord({QStringLiteral("Teleriscaldamento"), 0.0, QStringLiteral("kWh")});

    struct Caso {
        const char *nome, *tipo, *combustibile;
        // For gas the auxiliaries' primary energy comes off first and the rest is divided by the
        // PCI: (1069.5 − 19.5) / 34.02 = 30.86 Smc for heating. Grid electricity is the
        // auxiliaries in kWh, 10 / 3.6 = 2.78. A fuel that is not in the table leaves all four at
        // 0 and the unit empty.
        double combustibileH, reteH, combustibileW, reteW;
        const char *unita;
    } casi[] = {
        {"caldaia a metano", "CALDAIA A GAS A CONDENSAZIONE", "METANO", (1069.5 - 10 * 1.95) / 34.02, 10 / 3.6,
         (540 - 4 * 1.95) / 34.02, 4 / 3.6, "Smc"},
        {"teleriscaldamento", "TELERISCALDAMENTO", "Teleriscaldamento", 1000, 10 / 3.6, 500, 4 / 3.6, "kWh"},
        {"combustibile sconosciuto", "CALDAIA A GAS A CONDENSAZIONE", "Legna", 0, 0, 0, 0, ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        database->emptyTable(QStringLiteral("GENERATORE"));
        stato->TabGeneratori->refresh();
        const qint64 gen = Generatore(c.tipo, {{"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true},
                                               {"COMBUSTIBILE", c.combustibile}});
        const qint64 id = -10 * gen;
        ScriviRiga(id, 21, impianto, Mese(0, 1069.5));  // Ep,H,nren
        ScriviRiga(id, 24, impianto, Mese(0, 540));     // Ep,W,nren
        ScriviRiga(id, 20, impianto, Mese(0, 10));      // QH,aux,el
        ScriviRiga(id, 23, impianto, Mese(0, 4));       // QW,aux,el
        ScriviRiga(id, 27, impianto, Mese(0, 1000));    // QH,gn,in
        ScriviRiga(id, 28, impianto, Mese(0, 500));     // QW,gn,in
        // Entered by hand here; in the hot-water test above, CalcolaGenerazioneAcsGeneratore sets
        // it. Without it the summer and winter parts could not be told apart.
        stato->QWFuoriStagione = 200;
        stato->TabGeneratori->locate(QStringLiteral("IDUNICO"), gen);
        AggiornaConsumiGeneratore(*stato);
        stato->TabGeneratori->locate(QStringLiteral("IDUNICO"), gen);
        EXPECT_NEAR(Campo("FABBCOMBUSTIBILE"), c.combustibileH, 0.005);
        EXPECT_NEAR(Campo("FABBENERGIARETE"), c.reteH, 0.005);
        EXPECT_NEAR(Campo("FABBCOMBUSTIBILEACQUA"), c.combustibileW, 0.005);
        EXPECT_NEAR(Campo("FABBENERGIARETEACQUA"), c.reteW, 0.005);
        EXPECT_EQ(stato->TabGeneratori->field(QStringLiteral("UM_COMBUSTIBILE")).asString(), QLatin1String(c.unita));
        // Summer and winter parts of the hot-water input energy; the heating primary energy.
        EXPECT_NEAR(Campo("QWSUMMER"), 200, 0.005);
        // These three fields do not depend on the fuel: they hold for the unknown one too.
        EXPECT_NEAR(Campo("QWWINTER"), 500 - 200, 0.005);
        EXPECT_NEAR(Campo("QRISCALDAMENTO"), 1069.5, 0.005);
    }
    // The table is closed before the one beneath it is dropped.
    combustibili.close();
    memoria->dropTableIfExists(vettori);
}

TEST_F(Consumi, QuotaRinnovabileDellaPompaDiCalore)
{
    // A gas-fired heat pump's threshold is 1.15; an electric one's 1.15 × (1.95 + 0.47) = 2.783, its
    // performance factor the heat over the electricity it absorbed.
    Imposta(dati(), {{"ELE_FP_NREN", 1.95}, {"ELE_FP_REN", 0.47}});
    struct Caso {
        const char *nome, *combustibile;
        double calore, ingresso, eta;
        // The factor must exceed the threshold, not just reach it: 1150 / 1000 = 1.15 gives no
        // renewable share. For the electric pump 900 / 300 = 3 passes 2.783, and 750 / 300 = 2.5
        // does not.
        bool rinnovabile;
    } casi[] = {
        {"300 % su 900 MJ", "Metano", 900, 300, 300, true},
        {"SPF uguale al minimo", "Metano", 1150, 1000, 115, false},
        {"elettrica, 300 % su 900 MJ", "Elettricità", 900, 300, 300, true},
        {"elettrica sotto la soglia", "Elettricità", 750, 300, 250, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        database->emptyTable(QStringLiteral("GENERATORE"));
        stato->TabGeneratori->refresh();
        const qint64 gen = Generatore("POMPA DI CALORE", {{"SERVIZIO_RSC", true}, {"COMBUSTIBILE", c.combustibile},
                                                          {"FC_EPNR", 1.95},
                                                          {"FABBENERGIALOCALE", 9}, {"FABBENERGIALOCALEACQUA", 9}});
        stato->IndiceGeneratore = 1;
        ScriviRiga(-10 * gen, 280, impianto, Mese(0, 50));  // the renewable row of the earlier step
        stato->QHRichiesto = Mese(0, c.calore);
        stato->QHNonCopertoPdc = Mensili{};
        stato->EnergiaIngressoPdcRsc = Mese(0, c.ingresso);
        stato->EtaGnMese = Mese(0, c.eta);
        CalcolaQuotaRinnovabilePompaCalore(*stato);
        EXPECT_NEAR(stato->SpfPdcValore, c.calore / c.ingresso, 1e-12);
        stato->TabGeneratori->locate(QStringLiteral("IDUNICO"), gen);
        if (c.rinnovabile) {
            // The renewable heat is what the pump delivers beyond its input: 900 − 300 = 600 MJ.
            EXPECT_NEAR(RigaGen(gen, 282)[0], 600, 0.005);
            // The share is added to the row already there, not written over it: 50 + 600 = 650 MJ.
            EXPECT_NEAR(RigaGen(gen, 280)[0], 50 + 600, 0.005);
            // The field takes the 600 MJ alone, about 166.7 kWh, in place of the 9 it started
            // with.
            EXPECT_NEAR(Campo("FABBENERGIALOCALE"), 600 / 3.6, 0.005);
        } else {
            EXPECT_FALSE(Esiste(-10 * gen, 282, impianto));
            // Below the threshold both local energy fields are set to 0, though they started at 9.
            EXPECT_EQ(Campo("FABBENERGIALOCALE"), 0);
            EXPECT_EQ(Campo("FABBENERGIALOCALEACQUA"), 0);
        }
    }
    // Every run appends its own performance-factor row.
    int righe = 0;
    for (risultati.first(); !risultati.eof(); risultati.next())
        righe += risultati.field(QStringLiteral("ORDINE")).asInteger() == -512;
    EXPECT_EQ(righe, 4);
}

TEST_F(Consumi, RigheDelCogeneratore)
{
    const qint64 gen = Generatore("COGENERATORE", {{"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true}, {"FC_EPNR", 1.05}});
    stato->IndiceGeneratore = 1;
    EXPECT_EQ(CalcolaFattoreEpCogeneratore(*stato), 1);  // nothing produced yet
    // The heating and hot-water inputs are split together: 1200 MJ × 0.4 = 480 for electricity in
    // row 253 and × 0.6 = 720 for heat in row 254.
    ScriviRiga(-10 * gen, 27, impianto, Mese(0, 1000));
    ScriviRiga(-10 * gen, 28, impianto, Mese(0, 200));
    stato->QuotaCogElettrica = 0.4;
    stato->QuotaCogTermica = 0.6;
    RipartisciIngressoCogeneratore(*stato);
    EXPECT_NEAR(RigaGen(gen, 253)[0], 480, 0.005);
    EXPECT_NEAR(RigaGen(gen, 254)[0], 720, 0.005);
    // Net electricity: the auxiliaries come off, and may exceed the gross output.
    stato->QcgElOut = Mese(0, 410);
    // February produces 3 MJ and its auxiliaries take 5, so its net output is −2 and must not be
    // cut off at 0. January gives 410 − 6 − 4 = 400.
    stato->QcgElOut[1] = 3;
    stato->Zona.QHauxEl = Mese(0, 6);
    stato->Zona.QWauxEl = Mese(0, 4);
    stato->Zona.QHauxEl[1] = 5;
    ScriviProduzioneElettricaCogeneratore(*stato);
    EXPECT_NEAR(RigaGen(gen, 252)[0], 400, 0.005);
    EXPECT_NEAR(RigaGen(gen, 252)[1], -2, 0.005);
    // The primary energy of the electric share over the year's net output: 1.05 × 480 = 504 MJ
    // over 400 − 2 = 398 MJ, about 1.266. It draws on the rows stored by the two steps before it,
    // so the order of the calls matters.
    EXPECT_NEAR(CalcolaFattoreEpCogeneratore(*stato), 1.05 * 1200 * 0.4 / 398, 1e-9);
}

} // namespace
