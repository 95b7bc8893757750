// The steps of schema "6.01" to "6.02b" on documents made by the program and brought back to
// an older layout, then opened as the program opens them: the zones' ventilation and use, the
// electricity factor, the pipes' placing, the lighting rows of the rooms, the two branches of
// the cooling at zone level, the plant descriptions, the measure tree.

#include "../cartella_da_aggiornare.h"

#include "upgrades/chain/campi_tabella.h"
#include "upgrades/document_steps/passi_pratica_601.h"

namespace {

using PassiPratica601Test = CartellaDaAggiornare;

// The area decides the text of the gains and 120 belongs to the lower class: 120 gives "fino a
// 120m²" and 120.5 gives "oltre 120m²", whatever the old text said. "Uffici" is not rewritten. The
// codes "4" and "8" both become "3" and "9" becomes "4", so a converted code must not be converted
// again.
TEST_F(PassiPratica601Test, TheZonesTakeTheVentilationAndTheUsesOfTheNewRules)
{
    const struct {
        const char *destinazione;
        int bagni;
        double superficie;
        const char *apporti;
        bool meccanica;
        const char *destinazioneAttesa, *apportiAttesi, *ventilazione, *escursione;
    } casi[] = {
        {"H", 0, 120, "Abitazioni oltre 170m²", false, "H", "Abitazioni fino a 120m²", "1", "0"},
        {"H", 2, 120.5, "Abitazioni fino a 170m²", true, "N", "Abitazioni oltre 120m²", "2", "0.8"},
        {"4", 0, 80, "Uffici", false, "3", "Uffici", "1", "0"},
        {"8", 0, 80, "Uffici", false, "3", "Uffici", "1", "0"},
        {"9", 0, 80, "Uffici", false, "4", "Uffici", "1", "0"},
        {"2", 0, 80, "Uffici", false, "2", "Uffici", "1", "0"},
        {"Z", 1, 80, "Uffici", false, "Z", "Uffici", "1", "0"},
    };
    // The counter gives each zone both its order and its name, "Z1" onwards. Elements of a braced
    // list are evaluated from left to right, so ++ordine has taken effect before the name is
    // built.
    int ordine = 0;
    for (const auto &c : casi)
        Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", ++ordine}, {"DESCRIZIONEBREVE", QStringLiteral("Z%1").arg(ordine)},
                         {"DESTINAZIONEZONA", QLatin1String(c.destinazione)}, {"NUMEROBAGNI", c.bagni}, {"SUPERFICIENETTA", c.superficie},
                         {"TIPOLOGIAAPPORTI", QString::fromUtf8(c.apporti)}, {"VENTILAZIONEMECC_PRESENTE", c.meccanica},
                         {"VENTILAZIONEMECC_PORTATA", 0.8}, {"TEMPERATURAINTERNA", 20}});
    // The zones are updated together in one document, so a rule that leaked from one zone to
    // another would show in the checks below.
    Aggiorna(QStringLiteral("5.02r"));
    for (const auto &c : casi) {
        // The position comes from the address of c within casi, so c has to stay a reference; a
        // copy would have an unrelated address. Adding 1 matches the names, which start from "Z1".
        const int i = int(&c - casi) + 1;
        SCOPED_TRACE(i);
        const QString zona = QStringLiteral("DESCRIZIONEBREVE='Z%1'").arg(i);
        const auto valore = [&](const char *campo) { return Valori(kEdificio, QLatin1String(campo), zona).value(0); };
        EXPECT_EQ(valore("DESTINAZIONEZONA"), QLatin1String(c.destinazioneAttesa));
        EXPECT_EQ(valore("TIPOLOGIAAPPORTI"), QString::fromUtf8(c.apportiAttesi));
        EXPECT_EQ(valore("TIPOVENTILAZIONE"), QLatin1String(c.ventilazione));
        EXPECT_EQ(valore("ESCURSIONE_FREECOOLING"), QLatin1String(c.escursione));
        // The supply flow and temperature must equal the 0.8 and 20 written above in zones with
        // and without mechanical ventilation. ESCURSIONE_FREECOOLING differs: it is 0.8 just for
        // the mechanical zone and 0 for the others.
        EXPECT_EQ(valore("VENTILAZIONE_QVE_SUP"), QStringLiteral("0.8"));
        EXPECT_EQ(valore("VENTILAZIONE_THETASUP"), QStringLiteral("20"));
        EXPECT_EQ(valore("TASSORICAMBIOARIA"), QStringLiteral("0.5"));
        EXPECT_EQ(valore("CALCOLOTERMINALI"), QStringLiteral("True"));  // "6.01g": zones only
        EXPECT_EQ(valore("RSC_UTA"), QStringLiteral("False"));
    }
}

// The stored factor is 0.187 also for methods 1, 2 and 7, where it must have no effect. With
// method 0 it counts: 0.187 * 11860 / 1000 gives 2.218, and when it is 0 the result is the
// fallback 2.18.
TEST_F(PassiPratica601Test, TheElectricityFactorFollowsTheConversionTheDocumentUsed)
{
    const struct {
        QVariant metodo;
        double fattore;
        const char *atteso;  // read back with the field's three decimals
    } casi[] = {{0, 0.187, "2.218"}, {1, 0.187, "2.778"}, {2, 0.187, "2.174"}, {7, 0.187, "2.18"},
                {QVariant(), 0.187, "2.18"}, {0, 0, "2.18"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(int(&c - casi));
        Ricomincia();
        ScriviPrimaRiga(cartella, kDati, [&](db::Table &t) {
            // A null QVariant stands for a document without a method. Reading it as 0 would give
            // 2.218, because the factor is 0.187 in that case, so the expected 2.18 proves that
            // null and 0 are kept apart.
            t.field(QStringLiteral("METODOCONVERSIONEELETTRICA")).setValue(c.metodo);
            t.field(QStringLiteral("FATTORECONVERSIONEELETTRICA")).setDouble(c.fattore);
        });
        RiportaPraticaAllaVersione(cartella, QStringLiteral("5.02r"));
        AggiornaPraticaVersione601(cartella);
        EXPECT_EQ(Valori(kDati, QStringLiteral("ELE_FP_NREN")), QStringList{QLatin1String(c.atteso)});
        EXPECT_EQ(Valori(kDati, QStringLiteral("PERMEABILITAALVENTO")), QStringList{"Media"});
    }
}

TEST_F(PassiPratica601Test, PipesElementsWindowsAndGeneratorsGetTheirNewValues)
{
    const QString tubazioni = QStringLiteral("TUBAZIONI");
    // The placing depends on two fields. UBICAZIONE "4" gives 2 even with a wall of 0.3; with
    // UBICAZIONE "1" the thickness decides, 0.3 giving 3 and 0 giving 1.
    Riga(tubazioni, {{"TIPO", 1}, {"UBICAZIONE", QStringLiteral("4")}, {"SPESSOREMURO", 0.3}});
    Riga(tubazioni, {{"TIPO", 2}, {"UBICAZIONE", QStringLiteral("1")}, {"SPESSOREMURO", 0.3}});
    Riga(tubazioni, {{"TIPO", 3}, {"UBICAZIONE", QStringLiteral("1")}, {"SPESSOREMURO", 0}});
    // One element for each of the three kinds, in the order in which the lists below are read.
    // Each new field belongs to one kind, so it must have a value in one position and stay null in
    // the other two.
    for (int tipo : {4, 5, 6})
        Riga(QStringLiteral("ELEMENTI"), {{"TIPO", tipo}, {"ORDINE", tipo}});
    Riga(QStringLiteral("INFISSI"), {{"CODICE", QStringLiteral("F1")}});
    Riga(QStringLiteral("INFISSINON_RISC"), {{"CODICE", QStringLiteral("F2")}});
    Riga(QStringLiteral("PONTITERMICINON_RISC"), {{"CODICE", QStringLiteral("P1")}});
    // The pump fields need both the service and DISTRIB_INERZ. The first generator has the flag
    // and one service, so just that service becomes True; the second has both services but not the
    // flag, so both stay False.
    Riga(kGeneratore, {{"ORDINE", 1}, {"DISTRIB_INERZ", true}, {"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", false}});
    Riga(kGeneratore, {{"ORDINE", 2}, {"DISTRIB_INERZ", false}, {"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true}});
    Aggiorna(QStringLiteral("5.02r"));

    EXPECT_EQ(Valori(tubazioni, QStringLiteral("COLLOCAZIONETUBO")), (QStringList{"2", "3", "1"}));
    EXPECT_EQ(Valori(tubazioni, QStringLiteral("TMANDATAPRG")), (QStringList{"35", "35", "35"}));
    const QString elementi = QStringLiteral("ELEMENTI");
    EXPECT_EQ(Valori(elementi, QStringLiteral("ELEMENTOVENTILATO")), (QStringList{"False", "<null>", "<null>"}));
    EXPECT_EQ(Valori(elementi, QStringLiteral("EMISSIVITARADIAZIONIVETRI")), (QStringList{"<null>", "0.837", "<null>"}));
    EXPECT_EQ(Valori(elementi, QStringLiteral("PTDISISTEMA")), (QStringList{"<null>", "<null>", "False"}));
    EXPECT_EQ(Valori(elementi, QStringLiteral("PTPERSONALE")), (QStringList{"<null>", "<null>", "False"}));  // "6.01i"
    EXPECT_EQ(Valori(QStringLiteral("INFISSI"), QStringLiteral("KOBL03")), QStringList{"0.85"});
    EXPECT_EQ(Valori(QStringLiteral("INFISSINON_RISC"), QStringLiteral("KOBL01")), QStringList{"0.8"});
    EXPECT_EQ(Valori(QStringLiteral("INFISSINON_RISC"), QStringLiteral("TIPOCALCOLOVETRO")), QStringList{"2"});  // "6.01c"
    EXPECT_EQ(Valori(QStringLiteral("PONTITERMICINON_RISC"), QStringLiteral("PTPERSONALE")), QStringList{"False"});
    EXPECT_EQ(Valori(kGeneratore, QStringLiteral("SERVIZIO_RSC_POMPA")), (QStringList{"True", "False"}));
    EXPECT_EQ(Valori(kGeneratore, QStringLiteral("SERVIZIO_ACS_POMPA")), (QStringList{"False", "False"}));
    EXPECT_EQ(Valori(kGeneratore, QStringLiteral("METODO_ETADW")), (QStringList{"1", "1"}));
}

// A room gets its lighting row in the same pass that adds the step's fields. When RSC_UTA already
// exists the step counts as applied: the missing tables are created, but no rows or other fields
// are added.
TEST_F(PassiPratica601Test, EachRoomGetsItsLightingRowOnlyWhenTheDuctsAreCreatedWithIt)
{
    const struct {
        const char *caso;
        int vani;
        bool rscUta;  // the step found already applied: only the missing tables are created
    } casi[] = {{"no rooms", 0, false}, {"two rooms", 2, false}, {"already applied", 2, true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Ricomincia();
        // The rooms already in the document are removed, so the identifiers collected below are
        // the complete list the lighting table has to match. This also makes the case without
        // rooms possible.
        EliminaEdificio(QStringLiteral("TIPO=2"));
        QStringList vani;
        for (int i = 1; i <= c.vani; ++i)
            vani << QString::number(Riga(kEdificio, {{"TIPO", 2}, {"PADRE", 1}, {"ORDINE", i}}));
        if (!c.rscUta) {
            Aggiorna(QStringLiteral("5.02r"));
            EXPECT_EQ(Valori(QStringLiteral("ILLUMINAZIONE"), QStringLiteral("IDVANO")), vani);
            continue;
        }
        RiportaPraticaAllaVersione(cartella, QStringLiteral("5.02r"));
        // Adding RSC_UTA alone imitates a document on which the step has already run, because the
        // presence of this field is what the step goes by.
        AggiungiCampi(cartella, kEdificio, {{QStringLiteral("RSC_UTA"), QStringLiteral("ftBoolean")}});
        AggiornaPraticaVersione601(cartella);
        for (const char *t : {"ILLUMINAZIONE", "TEMPERATURERETE", "CONDOTTEARIA"})
            EXPECT_TRUE(database->tableExists(QLatin1String(t))) << t;
        // The table must exist and be empty although the document has two rooms. Code that reads
        // the lighting of a room therefore cannot count on finding a row.
        EXPECT_EQ(Valori(QStringLiteral("ILLUMINAZIONE"), QStringLiteral("IDVANO")), QStringList());
        // Two other fields of the same step, one on the building table and one on the general
        // data, must still be absent, which shows that the whole group is skipped and not just
        // RSC_UTA.
        EXPECT_FALSE(HaCampo(cartella, kEdificio, QStringLiteral("TIPOVENTILAZIONE")));
        EXPECT_FALSE(HaCampo(cartella, kDati, QStringLiteral("PIUFACCEALVENTO")));
    }
}

// Step "4.01" stores the current version, so a document older than it reads "8.01s" here and
// takes the second branch; one of "4.01e" copies the first generator's cooling data.
TEST_F(PassiPratica601Test, TheCoolingAtZoneLevelTakesTheBranchOfTheStoredVersion)
{
    const struct {
        const char *caso, *memorizzata, *generazione, *eer;
    } casi[] = {{"older than 4.01", "8.01s", "1", "<null>"}, {"4.01e", "4.01e", "3", "2.75"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Ricomincia();
        // The two generators carry different values so that the source can be recognised. The
        // "4.01e" document must show 3 and 2.75 from the first one; 4 or 9 would mean that the
        // second was read.
        Riga(kGeneratore, {{"ORDINE", 1}, {"TIPOGENERAZIONERFC", 3}, {"EER1_RFC", 2.75}});
        Riga(kGeneratore, {{"ORDINE", 2}, {"TIPOGENERAZIONERFC", 4}, {"EER1_RFC", 9}});
        RiportaPraticaAllaVersione(cartella, QStringLiteral("5.02r"));
        // Both documents have the layout of "5.02r" and differ just in this stored version. It is
        // stamped after the document is taken back, so that the case's own value is the one the
        // step reads.
        schema_precedente::Timbra(cartella, kDati, QStringLiteral("VERSIONEDATABASE"), QLatin1String(c.memorizzata));
        AggiornaPraticaVersione601(cartella);
        EXPECT_EQ(Valori(kEdificio, QStringLiteral("TIPOGENERAZIONERFC")).value(0), QLatin1String(c.generazione));
        EXPECT_EQ(Valori(kEdificio, QStringLiteral("EER1_RFC")).value(0), QLatin1String(c.eer));
    }
}

TEST_F(PassiPratica601Test, ThePlantRowTakesTheFirstDescriptionOfTheGenerators)
{
    // The two descriptions are searched separately, each taking the first text that is not empty
    // in generator order. The plant text comes from the second generator because the first has
    // none, while the photovoltaic text comes from the first. "Pompa di calore" comes too late and
    // is ignored.
    Riga(kGeneratore, {{"ORDINE", 1}, {"DESCRIZIONEIMPIANTO", QString()}, {"DESCRIZIONEFOTOVOLTAICO", QStringLiteral("FV 3 kW")}});
    Riga(kGeneratore, {{"ORDINE", 2}, {"DESCRIZIONEIMPIANTO", QStringLiteral("Caldaia a condensazione")}});
    Riga(kGeneratore, {{"ORDINE", 3}, {"DESCRIZIONEIMPIANTO", QStringLiteral("Pompa di calore")}});
    for (int i = 1; i <= 2; ++i)
        Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", i}});
    Aggiorna(QStringLiteral("5.02r"));
    const QString impianto = QStringLiteral("TIPO=10");
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("DESCRIZIONEIMPIANTO"), impianto).value(0), QStringLiteral("Caldaia a condensazione"));
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("DESCRIZIONEFOTOVOLTAICO"), impianto).value(0), QStringLiteral("FV 3 kW"));
    // The two zones inserted above must keep a null description: the text belongs to the row of
    // TIPO 10 and is not repeated on each zone.
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("DESCRIZIONEIMPIANTO"), QStringLiteral("TIPO=1")).count(QStringLiteral("<null>")), 2);
    // "6.01a": the first row only
    const QStringList ausiliari = Valori(kEdificio, QStringLiteral("RFC_AUXEMISSIONE_113002"));
    EXPECT_EQ(ausiliari.value(0), QStringLiteral("True"));
    // Checking the first value alone would not notice a step that set the field on the other rows
    // too, so the True values are also counted.
    EXPECT_EQ(ausiliari.count(QStringLiteral("True")), 1);
}

// The index decides whether the two root measures are inserted. A table already indexed as a tree
// gets no roots, so a user's tree is not given a second pair, but it must still receive the field
// ANNIDETRAZIONI.
TEST_F(PassiPratica601Test, TheMeasuresBecomeATreeUnlessAlreadyIndexedSo)
{
    const struct {
        const char *caso;
        bool albero;  // already indexed on parent, order and key
        QStringList radici;
    } casi[] = {{"indexed on the key", false, {"Impianto", "Edificio"}}, {"already a tree", true, {}}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Ricomincia();
        const QString raccomandazioni = QStringLiteral("RACCOMANDAZIONI");
        Aggiorna(QStringLiteral("6.02"), [&] {
            // The table is emptied so that the rows read at the end are just those added by the
            // update: the two roots in the first case and none in the second.
            database->emptyTable(raccomandazioni);
            if (c.albero) {
                // The two fields are added to the definitions before the table is rebuilt, because
                // the index passed with them names both PADRE and ORDINE.
                std::vector<db::FieldDef> campi = database->fieldDefs(raccomandazioni);
                campi.push_back(db::fField(QStringLiteral("PADRE"), db::FieldType::Integer));
                campi.push_back(db::fField(QStringLiteral("ORDINE"), db::FieldType::Integer));
                database->restructure(raccomandazioni, campi,
                                      std::vector<db::IndexDef>{{QStringLiteral("Albero"), QStringLiteral("PADRE;ORDINE;IDUNICO"), true, true}});
            }
            Riga(QStringLiteral("CONDOTTEARIA"), {{"PADRE", 0}, {"ORDINE", 1}});
        });
        EXPECT_EQ(Valori(raccomandazioni, QStringLiteral("DESCRIZIONEBREVE")), c.radici);
        EXPECT_TRUE(HaCampo(cartella, raccomandazioni, QStringLiteral("ANNIDETRAZIONI")));
        const std::vector<db::IndexDef> indici = database->indexDefs(raccomandazioni);
        // front() on an empty vector is undefined behaviour, so the test has to stop here if the
        // table has no index.
        ASSERT_FALSE(indici.empty());
        EXPECT_EQ(indici.front().fields, QStringLiteral("PADRE;ORDINE;IDUNICO"));
        EXPECT_EQ(Valori(QStringLiteral("CONDOTTEARIA"), QStringLiteral("T_ZONASERVITA")), QStringList{"20"});
    }
}

} // namespace
