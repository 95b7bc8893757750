// The steps of schema "8.01" to "8.01r" on documents made by the program and brought back to an
// older layout, then opened as the program opens them: the plant key on generators, pipes,
// ducts and measures, the zones' plant rows, the elements' tilt, the diagnosis fields with
// their values in the work folder only, and a second run that changes nothing.

#include "../cartella_da_aggiornare.h"

#include "upgrades/chain/catena_pratica.h"
#include "upgrades/chain/passi_comuni.h"

#include "project/schema/impianti.h"

namespace {

using PassiPratica801Test = CartellaDaAggiornare;

// The upgrade starts from "7.02e", with a generator, a pipe and a duct written without IDIMPIANTO,
// and every one of them must end with the same plant key. The measures and the zones' rows in
// IMPIANTIPERZONA are checked against that key too.
TEST_F(PassiPratica801Test, GeneratorsPipesDuctsMeasuresAndTheZonesPlantRowsGetThePlantKey)
{
    const struct {
        const char *caso;
        bool impianto;  // a plant row, appended after the zones (a key other than 2)
    } casi[] = {{"no plant row: key 2", false}, {"the first plant row's key", true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Ricomincia();
        // The document brings its own plant, which has to go first: otherwise the case without a
        // plant row could not be built, and the row added below would not be the first one.
        EliminaImpianti();
        QStringList zone;
        // Each zone gets values of its own, TIPOEMISSIONE 11, 12, 13 and "Zona 1" to "Zona 3", so
        // that a value copied to the wrong zone's row shows up. The keys are collected as text for
        // the comparison with Valori.
        for (int i = 1; i <= 3; ++i)
            zone << QString::number(Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", i}, {"TIPOEMISSIONE", 10 + i},
                                                     {"SISTEMAREGOLAZIONE", QStringLiteral("Zona %1").arg(i)}}));
        // Without a plant the expected key is the fixed 2; with one it is the key that the new row
        // received, which is known only at run time.
        const qint64 chiave = c.impianto ? Riga(kEdificio, {{"TIPO", 10}, {"PADRE", 0}, {"ORDINE", 0}}) : 2;
        if (c.impianto)
            Riga(kEdificio, {{"TIPO", 10}, {"PADRE", 0}, {"ORDINE", 5}});  // a second plant: not the key
        Riga(QStringLiteral("GENERATORE"), {{"ORDINE", 1}, {"DESCRIZIONE", QStringLiteral("Caldaia")}});
        Riga(QStringLiteral("TUBAZIONI"), {{"TIPO", 1}});
        Riga(QStringLiteral("CONDOTTEARIA"), {{"PADRE", 0}, {"ORDINE", 1}});
        Aggiorna(QStringLiteral("7.02e"));

        const QString k = QString::number(chiave);
        EXPECT_EQ(Valori(QStringLiteral("GENERATORE"), QStringLiteral("IDIMPIANTO")), QStringList{k});
        EXPECT_EQ(Valori(QStringLiteral("TUBAZIONI"), QStringLiteral("IDIMPIANTO")), QStringList{k});
        EXPECT_EQ(Valori(QStringLiteral("CONDOTTEARIA"), QStringLiteral("IDIMPIANTO")), QStringList{k});
        EXPECT_EQ(Valori(QStringLiteral("RACCOMANDAZIONI"), QStringLiteral("IDIMPIANTO")), QStringList(2, k));  // the root rows
        const QString righe = QStringLiteral("IMPIANTIPERZONA");
        EXPECT_EQ(Valori(righe, QStringLiteral("IDIMPIANTO")), QStringList(3, k));
        EXPECT_EQ(Valori(righe, QStringLiteral("IDZONA")), zone);
        // ORDINE in the new rows repeats the key of the zone, not its position 1, 2, 3 in the
        // tree.
        EXPECT_EQ(Valori(righe, QStringLiteral("ORDINE")), zone);
        EXPECT_EQ(Valori(righe, QStringLiteral("TIPOEMISSIONE")), (QStringList{"11", "12", "13"}));
        EXPECT_EQ(Valori(righe, QStringLiteral("SISTEMAREGOLAZIONE")), (QStringList{"Zona 1", "Zona 2", "Zona 3"}));
        // The text itself is not fixed here, only that the three rows share it. With no rows
        // value(0) is an empty string and the expected list still has three items, so a missing
        // table content fails. The check on RSC below works the same way.
        const QStringList descrizioni = Valori(righe, QStringLiteral("LOOKGENERATORI"));
        EXPECT_EQ(descrizioni, QStringList(3, descrizioni.value(0)));
        EXPECT_EQ(Valori(righe, QStringLiteral("RSC")), QStringList(3, Valori(righe, QStringLiteral("RSC")).value(0)));
        // the 2015 rule of the surroundings' reflectance
        EXPECT_EQ(Valori(QStringLiteral("DATI"), QStringLiteral("RIFLETTANZACIRCOSTANTE")), QStringList{"0.2"});
    }
}

// The zones' rows are generated only into an empty table. If the step filled this one as well, the
// zone added here would bring a second IDZONA beside 99.
TEST_F(PassiPratica801Test, AZonesPlantTableThatHasRowsKeepsThem)
{
    Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", 1}});
    // The callback acts on the document already brought back and not yet upgraded, so the table
    // with its row is in place before the steps run.
    Aggiorna(QStringLiteral("7.02e"), [&] {
        schema::CreaTabellaIMPIANTIPERZONA(cartella);
        Riga(QStringLiteral("IMPIANTIPERZONA"), {{"IDZONA", 99}, {"IDIMPIANTO", 7}, {"ORDINE", 1}});
    });
    EXPECT_EQ(Valori(QStringLiteral("IMPIANTIPERZONA"), QStringLiteral("IDZONA")), QStringList{"99"});
    EXPECT_EQ(Valori(QStringLiteral("IMPIANTIPERZONA"), QStringLiteral("ETAE")), QStringList{"<null>"});  // the field was there
}

TEST_F(PassiPratica801Test, AMeasureLinkedToASecondPlantKeepsItsLink)
{
    // A plant with a higher ORDINE than the measure's default choice; its key is what the linked
    // measure must still hold at the end.
    const qint64 secondo = Riga(kEdificio, {{"TIPO", 10}, {"PADRE", 0}, {"ORDINE", 3}});
    const QString raccomandazioni = QStringLiteral("RACCOMANDAZIONI");
    Riga(raccomandazioni, {{"PADRE", 1}, {"ORDINE", 1}, {"IDIMPIANTO", secondo}});
    Aggiorna(QStringLiteral("8.01a"));
    // The first two values belong to the measures that come with the document and end with key 2.
    // The third is the row added here, whose link is not overwritten.
    EXPECT_EQ(Valori(raccomandazioni, QStringLiteral("IDIMPIANTO")), (QStringList{"2", "2", QString::number(secondo)}));
}

TEST_F(PassiPratica801Test, TheTiltOfElementsIsSetOnlyWhereItIsMissing)
{
    // An empty QVariant writes a null tilt. What counts as missing depends on the element: with
    // TIPO 4 a null becomes 20 when TIPOSOLAIO is "4", while the 0 of TIPOSOLAIO "1" is a real
    // tilt and stays. With TIPO 3 a 0 is replaced by 90, as the null of TIPO 5 is.
    const struct {
        const char *tabella;
        int tipo;
        const char *solaio;
        QVariant tilt;
        const char *atteso;
    } casi[] = {
        {"ELEMENTI", 4, "4", 45, "45"},       {"ELEMENTI", 4, "4", {}, "20"}, {"ELEMENTI", 4, "1", 0, "0"},
        {"ELEMENTI", 5, "", {}, "90"},        {"ELEMENTI", 3, "", 0, "90"},   {"ELEMENTINON_RISC", 4, "4", {}, "20"},
        {"ELEMENTINON_RISC", 5, "", {}, "90"},
    };
    // The running number goes into DESCRIZIONE and serves as the search key later. It counts on
    // across both tables, so the sixth case is row '6' of ELEMENTINON_RISC although it is the
    // first row there.
    int ordine = 0;
    for (const auto &c : casi)
        Riga(QLatin1String(c.tabella), {{"TIPO", c.tipo}, {"TIPOSOLAIO", QLatin1String(c.solaio)}, {"TILT", c.tilt},
                                       {"DESCRIZIONE", QString::number(++ordine)}, {"ORDINE", ordine}});
    Aggiorna(QStringLiteral("8.01"));
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tabella);
        // The position in the array, plus one, gives back the number written into DESCRIZIONE.
        // This works only because c is a reference to the array's element; with a copy the pointer
        // difference would be meaningless.
        const int i = int(&c - casi) + 1;
        EXPECT_EQ(Valori(QLatin1String(c.tabella), QStringLiteral("TILT"), QStringLiteral("DESCRIZIONE='%1'").arg(i)),
                  QStringList{QLatin1String(c.atteso)})
            << i;
    }
}

// Three places are compared after the same upgrade: the work folder, its DATI_DGN row, and a copy
// of the project in a sub-folder. The copy gets the new fields but none of the values.
TEST_F(PassiPratica801Test, TheDiagnosisValuesGoToTheWorkFolderAndTheNewDiagnosisRowOnly)
{
    // ISOLAMENTOINTERNO depends on the kind of intervention: "16" sets it to True, "12" leaves it
    // null.
    const struct {
        const char *intervento;
        const char *isolamento;
    } casi[] = {{"16", "True"}, {"12", "<null>"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.intervento);
        Ricomincia();
        Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", 1}});
        ScriviPrimaRiga(cartella, QStringLiteral("DATI"),
                        [&](db::Table &t) { t.field(QStringLiteral("TIPOINTERVENTO")).setString(QLatin1String(c.intervento)); });
        // a measure's copy of the project in a sub-folder
        const QString copia = QDir(cartella).filePath(QStringLiteral("M1"));
        // These tables are copied before the upgrade, with the zone and the TIPOINTERVENTO already
        // written, so the copy holds rows that the steps could fill by mistake.
        for (const char *t : {"DATI", "EDIFICIO", "QUALIFICAZIONE", "RACCOMANDAZIONI", "TERRENO", "IMPIANTIPERZONA"})
            db::Database::copyTable(*database, QLatin1String(t), *db::Database::openFolder(copia, db::Database::Mode::Create));
        Aggiorna(QStringLiteral("8.01h"));

        const QString dati = QStringLiteral("DATI"), diagnosi = QStringLiteral("DATI_DGN");
        EXPECT_EQ(Valori(dati, QStringLiteral("ISOLAMENTOINTERNO")), QStringList{QLatin1String(c.isolamento)});
        EXPECT_EQ(Valori(diagnosi, QStringLiteral("ISOLAMENTOINTERNO")), QStringList{"<null>"});
        // DATI has a TIPOINTERVENTO at this point and DATI_DGN has none: the diagnosis row is a
        // new one and not a duplicate of the DATI row.
        EXPECT_EQ(Valori(diagnosi, QStringLiteral("TIPOINTERVENTO")), QStringList{"<null>"});
        // These flags do not depend on the intervention: both cases expect True in DATI and in
        // DATI_DGN, and null in the copy.
        for (const char *campo : {"INTERVENTO_SU_RSC", "INTERVENTO_SU_ACS", "INTERVENTO_SU_RFC", "USA_ETAUW_RIFERIMENTO", "HTDIVISOSUPTOTALE"}) {
            SCOPED_TRACE(campo);
            EXPECT_EQ(Valori(dati, QLatin1String(campo)), QStringList{"True"});
            EXPECT_EQ(Valori(diagnosi, QLatin1String(campo)), QStringList{"True"});
            EXPECT_EQ(Valori(dati, QLatin1String(campo), {}, copia), QStringList{"<null>"});
        }
        const QString zona = QStringLiteral("TIPO=1");
        // The zone is given neither value above, so 20 and 1 come from the step. The same field in
        // the copy stays null.
        EXPECT_EQ(Valori(kEdificio, QStringLiteral("TEMPERATURAINTERNA_DGN"), zona), QStringList{"20"});
        EXPECT_EQ(Valori(kEdificio, QStringLiteral("NUMEROBAGNI_DGN"), zona), QStringList{"1"});
        EXPECT_EQ(Valori(kEdificio, QStringLiteral("TEMPERATURAINTERNA_DGN"), zona, copia), QStringList{"<null>"});

        // the copy has the fields of the work folder (the changes of type and size stay in the
        // work folder), and no diagnosis table
        const db::DatabasePtr m = db::Database::openFolder(copia);
        // Names are sorted because the order of the fields may differ between the two folders.
        const auto nomi = [](const std::vector<db::FieldDef> &campi) {
            QStringList n;
            for (const db::FieldDef &f : campi)
                n << f.name;
            n.sort();
            return n;
        };
        // The loop goes over the copy's tables, so a table that only the work folder has is not
        // compared here; the diagnosis tables are checked by name below.
        for (const QString &t : m->tables())
            EXPECT_EQ(nomi(m->fieldDefs(t)), nomi(database->fieldDefs(t))) << t.toStdString();
        for (const char *t : {"DATI_DGN", "RACCOMANDAZIONI_DGN", "CONSUMI_DGN", "TORARIE_DGN", "GGESCLUSIONEIMPIANTI_DGN"})
            EXPECT_FALSE(m->tableExists(QLatin1String(t))) << t;
    }
}

TEST_F(PassiPratica801Test, EachStepFrom601RunAgainChangesNothing)
{
    // One row for each of several tables that the steps touch: on empty tables a repeated step
    // would have nothing to change and the comparison would prove little.
    Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", 1}});
    Riga(kEdificio, {{"TIPO", 2}, {"PADRE", 1}, {"ORDINE", 1}});
    Riga(QStringLiteral("ELEMENTI"), {{"TIPO", 4}, {"TIPOSOLAIO", QStringLiteral("4")}});
    Riga(QStringLiteral("GENERATORE"), {{"ORDINE", 1}, {"DESCRIZIONEIMPIANTO", QStringLiteral("Caldaia")}});
    Riga(QStringLiteral("TUBAZIONI"), {{"TIPO", 1}, {"UBICAZIONE", QStringLiteral("4")}});
    Riga(QStringLiteral("INFISSINON_RISC"), {{"CODICE", QStringLiteral("F1")}});
    Aggiorna(QStringLiteral("5.02r"));
    // Taken after the complete upgrade, so every step below runs on a document that already has
    // its result.
    const QString prima = ContenutoDatabase(cartella);
    for (const PassoPratica &p : PassiPratica()) {
        // Steps of another kind and those of versions before "6.01" are passed over.
        if (p.tipo != TipoPasso::Versione || VersionePrecedente(QLatin1String(p.versione), QStringLiteral("6.01")))
            continue;
        SCOPED_TRACE(p.nome);
        // Fatal on purpose: calling an empty function in the next line would throw.
        ASSERT_TRUE(p.esegui);
        p.esegui(cartella);
        // Compared after each single step, so the trace names the one that changed something. The
        // reference is not renewed: after a first difference the following steps may fail as well.
        EXPECT_EQ(ContenutoDatabase(cartella), prima);
    }
}

// A document older than "4.01" got the plan table in its current layout: the major-renovation
// flag of "8.01h" comes all the same.
TEST_F(PassiPratica801Test, TheRenovationFlagComesAlsoWhenThePlanTableIsCurrent)
{
    // ENTITAFITTIZIA is added to the plan table beforehand, so the step finds that table already
    // up to date and must still go on to the flag in DATI. The assertion inside proves that the
    // flag is absent before the upgrade; being in a lambda, its failure leaves only the lambda,
    // not the test.
    Aggiorna(QStringLiteral("8.01f"), [&] {
        AggiungiCampiMancanti(cartella, QStringLiteral("PLANIMETRIE"), {{QStringLiteral("ENTITAFITTIZIA"), QStringLiteral("ftBoolean")}});
        ASSERT_FALSE(HaCampo(cartella, kDati, QStringLiteral("RISTRUTTURAZIONERILEVANTE")));
    });
    EXPECT_TRUE(HaCampo(cartella, kDati, QStringLiteral("RISTRUTTURAZIONERILEVANTE")));
}

} // namespace
