// The archive steps of schema "1.02d" to "1.04c" on new archives brought back to their older
// layout: Verona's code and the climate data of municipalities from their update table, the
// heat pumps' COP, the surface masses of structures, the regions and solar bands of provinces,
// the condensing-boiler defaults and the flags of layers and window accessories.

#include "../archivi_prime_versioni.h"

#include "upgrades/archive_steps/passi_archivi_102.h"
#include "upgrades/chain/passi_comuni.h"

namespace prove_archivi_102 {

using PassiArchivi102Test = ArchiviPrimeVersioni;

const QString kProvince = QStringLiteral("DATIPROVINCE");
const QString kComuni = QStringLiteral("DATICOMUNI");
// This table is the condition for touching the municipalities: the 1.02d step applies its rows and
// then removes it, so a test must build it before each run that should change them.
const QString kAggiornamento = QStringLiteral("AGGCOMUNI102D");

// The correction needs both the name VERONA and the code VE. The cases vary one of the two at a
// time, so a step that looked at the code alone would fail on Venice.
TEST_F(PassiArchivi102Test, VeronaTakesItsCodeOnceAndOnlyFromVE)
{
    const struct {
        const char *caso, *provincia, *sigla, *attesa;
    } casi[] = {
        {"VE becomes VR", "VERONA", "VE", "VR"},
        {"VR already", "VERONA", "VR", "VR"},
        {"another code stays", "VERONA", "VN", "VN"},
        {"no VERONA: Venice keeps VE", "VENEZIA", "VE", "VE"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // The table is emptied for each case, so the one expected code can only come from the row
        // just written.
        Svuota(kProvince);
        Riga(kProvince, {{"PROVINCIA", QLatin1String(c.provincia)}, {"SIGLA", QLatin1String(c.sigla)}});
        AggiornaArchiviVersione102d();
        EXPECT_EQ(Valori(kProvince, QStringLiteral("SIGLA")), QStringList{QLatin1String(c.attesa)});
    }
}

// An update row is matched by name first, and the first municipality found with that name decides.
// Its code is then compared with the row's PROVINCIA; when they differ the update row is dropped,
// without trying further municipalities of the same name.
TEST_F(PassiArchivi102Test, AnUpdateRowReachesTheFirstMunicipalityOfItsNameUnderItsOwnCodeOnly)
{
    Svuota(kComuni);
    const auto comune = [&](const char *nome, const char *sigla, int gradi) {
        return Riga(kComuni, {{"COMUNE", QLatin1String(nome)}, {"SIGLA", QLatin1String(sigla)}, {"GRADIGIORNO", gradi},
                              {"ALTITUDINE", 100}, {"ZONACLIMA", QStringLiteral("E")}, {"GGRISCALDAMENTO", 183}});
    };
    const qint64 bosco = comune("BOSCO", "VR", 2400);
    // PD must be inserted before VI: that order makes the PD row the first SANTO, the one compared
    // with the update row for VI.
    const qint64 primoSanto = comune("SANTO", "PD", 2300), secondoSanto = comune("SANTO", "VI", 2350);
    const qint64 solo = comune("SOLO", "TV", 2500);
    TabellaAggiornamento(kAggiornamento, {db::fString(QStringLiteral("COMUNE"), 35), db::fString(QStringLiteral("PROVINCIA"), 2),
                                          {QStringLiteral("GRADIGIORNO"), db::FieldType::Integer, 0, {}},
                                          {QStringLiteral("ALTITUDINE"), db::FieldType::Integer, 0, {}},
                                          db::fString(QStringLiteral("ZONACLIMA"), 1),
                                          {QStringLiteral("GGRISCALDAMENTO"), db::FieldType::Integer, 0, {}}});
    // an empty value is copied as empty
    RigaAggiornamento(kAggiornamento, {{"COMUNE", QStringLiteral("BOSCO")}, {"PROVINCIA", QStringLiteral("VR")}, {"GRADIGIORNO", 2600},
                                       {"ALTITUDINE", 450}, {"ZONACLIMA", QStringLiteral("F")}});
    // the second "SANTO" is under VI, but the first one decides
    RigaAggiornamento(kAggiornamento, {{"COMUNE", QStringLiteral("SANTO")}, {"PROVINCIA", QStringLiteral("VI")}, {"GRADIGIORNO", 9}});
    // the name only under another code
    RigaAggiornamento(kAggiornamento, {{"COMUNE", QStringLiteral("SOLO")}, {"PROVINCIA", QStringLiteral("VR")}, {"GRADIGIORNO", 9}});
    // A name that no municipality has: it must not add a row, which the count of 4 below confirms.
    RigaAggiornamento(kAggiornamento, {{"COMUNE", QStringLiteral("ALTROVE")}, {"PROVINCIA", QStringLiteral("VR")}, {"GRADIGIORNO", 9}});

    AggiornaArchiviVersione102d();
    const auto campi = [&](qint64 chiave) {
        QStringList v;
        for (const char *campo : {"GRADIGIORNO", "ALTITUDINE", "ZONACLIMA", "GGRISCALDAMENTO"})
            v << Valori(kComuni, QLatin1String(campo), QStringLiteral("IDUNICO=%1").arg(chiave));
        return v.join(QLatin1Char(' '));
    };
    // BOSCO matches by name and code, so all four values are replaced: 2400 becomes 2600, 100
    // becomes 450, E becomes F. The update row gives no GGRISCALDAMENTO, so even the 183 is
    // overwritten with null.
    EXPECT_EQ(campi(bosco), QStringLiteral("2600 450 F <null>"));
    EXPECT_EQ(campi(primoSanto), QStringLiteral("2300 100 E 183"));
    // The VI municipality keeps 2350 although the update row carries its very name and code,
    // because the search had stopped at PD.
    EXPECT_EQ(campi(secondoSanto), QStringLiteral("2350 100 E 183"));
    EXPECT_EQ(campi(solo), QStringLiteral("2500 100 E 183"));
    EXPECT_EQ(Valori(kComuni, QStringLiteral("COMUNE")).size(), 4);
    EXPECT_FALSE(EsisteTabellaAggiornamento(kAggiornamento));  // used once

    // a second run finds no update and corrects Verona alone
    Svuota(kProvince);
    Riga(kProvince, {{"PROVINCIA", QStringLiteral("VERONA")}, {"SIGLA", QStringLiteral("VE")}});
    // A marker value: were the update applied again, BOSCO would go back to 2600 instead of
    // staying at 1.
    database->exec(QStringLiteral("UPDATE DATICOMUNI SET GRADIGIORNO=1"));
    AggiornaArchiviVersione102d();
    EXPECT_EQ(Valori(kProvince, QStringLiteral("SIGLA")), QStringList{"VR"});
    EXPECT_EQ(Valori(kComuni, QStringLiteral("GRADIGIORNO")), (QStringList{"1", "1", "1", "1"}));
}

// The field changes its type from floating point to BCD with two decimals, and the values already
// in the rows must come through the change.
TEST_F(PassiArchivi102Test, TheHeatPumpsCopBecomesFixedPointKeepingItsValues)
{
    const QString generatori = QStringLiteral("GENERATORI");
    Svuota(generatori);
    RiportaAllaVersioneVuota(archivi, QStringLiteral("1.02d"));
    // Stops the test if the older layout does not have the floating point field, since the step
    // would then have nothing to convert and the later checks would prove nothing.
    ASSERT_EQ(CampoRichiesto(archivi, generatori, QStringLiteral("COPPOMPA")).type, db::FieldType::Float);
    // Written only after the layout has gone back, so the value sits in a floating point field
    // when the step runs.
    Riga(generatori, {{"COPPOMPA", 3.456}});
    AggiornaArchiviVersione103();
    const db::FieldDef cop = CampoRichiesto(archivi, generatori, QStringLiteral("COPPOMPA"));
    EXPECT_EQ(cop.type, db::FieldType::BCD);
    EXPECT_EQ(cop.size, 2);
    // 3.456 is rounded to the two decimals, not cut: cutting would give 3.45.
    EXPECT_EQ(Valori(generatori, QStringLiteral("COPPOMPA")), QStringList{"3.46"});
}

// Surface masses in kg/m2; blocks "MUR.1" of 180 and "SOL.1" of 250 in their archives.
TEST_F(PassiArchivi102Test, StructureMassesCountBlocksInFullAndLeaveOutOuterMaterialLayers)
{
    Svuota(QStringLiteral("MURATURE"));
    Svuota(QStringLiteral("SOLAI"));
    Riga(QStringLiteral("MURATURE"), {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 1}, {"CODICE", QStringLiteral("MUR.1")}, {"MASSASUPERFICIALE", 180}});
    Riga(QStringLiteral("SOLAI"), {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 1}, {"CODICE", QStringLiteral("SOL.1")}, {"MASSASUPERFICIALE", 250}});
    struct Strato {
        const char *codice;
        double massa;
    };
    // A layer counts towards its structure when it is a block, or when it lies between the first
    // and the last. A block's mass is taken from its archive and also written into the layer. In
    // the third case 1 and 2 both become 180, giving 180 + 30 + 180 = 390. In the last the outer
    // MAT.001 is left out and SOL.1 gives 250; MUR.1 is not among the floor blocks, so it keeps 33
    // and still counts: 283.
    const struct {
        const char *caso, *famiglia;
        std::vector<Strato> strati;
        QString attesa;
        QStringList masseStrati;
    } casi[] = {
        {"no layers", "V", {}, "0", {}},
        {"a single material layer is first and last", "V", {{"MAT.001", 40}}, "0", {"40"}},
        {"outer blocks count in full", "V", {{"MUR.1", 1}, {"MAT.001", 30}, {"MUR.1", 2}}, "390", {"180", "30", "180"}},
        {"outer materials left out", "V", {{"MAT.001", 20}, {"MUR.1", 5}, {"MAT.002", 15}}, "180", {"20", "180", "15"}},
        {"a block not found keeps its mass", "V", {{"MUR.9", 70}, {"MAT.001", 30}}, "70", {"70", "30"}},
        {"floors from the floor blocks", "H", {{"MAT.001", 20}, {"SOL.1", 1}, {"MUR.1", 33}}, "283", {"20", "250", "33"}},
    };
    // Runs parallel to the cases: the key at position i belongs to case i, whichever of the two
    // families its structure is in.
    std::vector<qint64> chiavi;
    for (const char *f : {"V", "H"}) {
        Svuota(QStringLiteral("STRUTTURE") + QLatin1String(f));
        Svuota(QStringLiteral("STRATISTRUTTURE") + QLatin1String(f));
    }
    // All cases are written before the step runs, because it computes the masses a single time for
    // the whole archive.
    for (const auto &c : casi) {
        const QString strutture = QStringLiteral("STRUTTURE") + QLatin1String(c.famiglia);
        // The starting 999 is not the result of any case, so even the expected 0 of a structure
        // without layers shows that the step wrote it.
        const qint64 chiave = Riga(strutture, {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 1}, {"MASSASUPERFICIALE", 999}});
        chiavi.push_back(chiave);
        int ordine = 0;
        for (const Strato &s : c.strati)
            Riga(QStringLiteral("STRATI") + strutture, {{"IDUNICOSTRUTTURA", chiave}, {"ORDINE", ++ordine},
                                                         {"CODICESTRATO", QLatin1String(s.codice)}, {"MASSASUPERFICIALE", s.massa}});
    }
    // Has to come before the step: the current layout already has the window field, and with it
    // there the step would compute nothing.
    RiportaAllaVersioneVuota(archivi, QStringLiteral("1.03"));
    AggiornaArchiviVersione103a();
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto &c = casi[i];
        SCOPED_TRACE(c.caso);
        const QString strutture = QStringLiteral("STRUTTURE") + QLatin1String(c.famiglia);
        EXPECT_EQ(Valori(strutture, QStringLiteral("MASSASUPERFICIALE"), QStringLiteral("IDUNICO=%1").arg(chiavi[i])), QStringList{c.attesa});
        EXPECT_EQ(Valori(QStringLiteral("STRATI") + strutture, QStringLiteral("MASSASUPERFICIALE"),
                         QStringLiteral("IDUNICOSTRUTTURA=%1").arg(chiavi[i])),
                  c.masseStrati);
    }
    EXPECT_TRUE(HaCampo(archivi, kInfissi, QStringLiteral("CODICEPONTETERMICO")));

    // once the window field is there the step has run: nothing is computed again
    database->exec(QStringLiteral("UPDATE STRUTTUREV SET MASSASUPERFICIALE=5"));
    AggiornaArchiviVersione103a();
    // Five of the six cases are walls, hence five rows; all still hold the 5 just written.
    EXPECT_EQ(Valori(QStringLiteral("STRUTTUREV"), QStringLiteral("MASSASUPERFICIALE")), QStringList(5, QStringLiteral("5")));
}

// Names are compared exactly as spelt, spaces included: "FORLI' - CESENA" gets band 2,
// "FORLI'-CESENA" none. A province without a match keeps a null field and is not an error.
TEST_F(PassiArchivi102Test, ProvincesGetTheirRegionAndTheSolarBandOfTheirNameAsSpelt)
{
    Svuota(kProvince);
    const struct {
        const char *provincia, *sigla, *regione, *fascia;
    } casi[] = {
        {"TORINO", "TO", "PIEMONTE", "1"},
        {"MILANO", "MI", "LOMBARDIA", "1"},
        {"FORLI' - CESENA", "FC", "<null>", "2"},
        {"FORLI'-CESENA", "FO", "<null>", "<null>"},  // spelt otherwise than in the band table
        {"ROMA", "RM", "<null>", "3"},
        {"NAPOLI", "NA", "<null>", "4"},
        {"PALERMO", "PA", "<null>", "5"},
        {"MONZA E DELLA BRIANZA", "MB", "<null>", "<null>"},  // a later province
    };
    for (const auto &c : casi)
        Riga(kProvince, {{"PROVINCIA", QLatin1String(c.provincia)}, {"SIGLA", QLatin1String(c.sigla)}});
    // Goes back to before both steps, which then run in the order of their versions. Both results
    // are read only at the end, so the second step must also leave the regions of the first in
    // place.
    RiportaAllaVersioneVuota(archivi, QStringLiteral("1.03a"));
    AggiornaArchiviVersione104a();
    AggiornaArchiviVersione104b();
    for (const auto &c : casi) {
        SCOPED_TRACE(c.provincia);
        // Filters by code because two of the names contain an apostrophe, which would end the
        // quoted text of the filter early. The codes are all different, so each filter finds one
        // row.
        const QString filtro = QStringLiteral("SIGLA='%1'").arg(QLatin1String(c.sigla));
        EXPECT_EQ(Valori(kProvince, QStringLiteral("REGIONE"), filtro), QStringList{QLatin1String(c.regione)});
        EXPECT_EQ(Valori(kProvince, QStringLiteral("FASCIASOLARE"), filtro), QStringList{QLatin1String(c.fascia)});
    }
}

// The step adds two things, and each depends on its own field: finding the solar band already
// there must not make it skip the flag of calculated structures.
TEST_F(PassiArchivi102Test, CalculatedStructuresComeEvenWhenTheSolarBandIsThere)
{
    for (const char *tabella : {"STRUTTUREV", "STRUTTUREH"}) {
        Svuota(QLatin1String(tabella));
        Riga(QLatin1String(tabella), {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 1}});
        Riga(QLatin1String(tabella), {{"PADRE", 0}, {"ORDINE", 2}, {"TIPO", 0}});
    }
    Svuota(kProvince);
    Riga(kProvince, {{"PROVINCIA", QStringLiteral("VERONA")}, {"SIGLA", QStringLiteral("VR")}});
    RiportaAllaVersioneVuota(archivi, QStringLiteral("1.04a"));
    // Only the band field is put back on the 1.04a layout, which leaves the archive half upgraded:
    // one field present, the other still to be added.
    AggiungiCampi(archivi, kProvince, {{QStringLiteral("FASCIASOLARE"), QStringLiteral("ftInteger")}});
    database->exec(QStringLiteral("UPDATE DATIPROVINCE SET FASCIASOLARE=4"));
    AggiornaArchiviVersione104b();
    EXPECT_EQ(Valori(kProvince, QStringLiteral("FASCIASOLARE")), QStringList{"4"});  // not set again
    // Both rows get True, the one of TIPO 1 and the one of TIPO 0.
    for (const char *tabella : {"STRUTTUREV", "STRUTTUREH"})
        EXPECT_EQ(Valori(QLatin1String(tabella), QStringLiteral("STRUTTURACALCOLATA")), (QStringList{"True", "True"})) << tabella;
}

// The three fields are treated as a group: if even one was missing, all three defaults are written
// on every generator, over values already there. In the second case the 0.5 and 0.5 still present
// become 0.1 and 0.8.
TEST_F(PassiArchivi102Test, CondensingDefaultsGoOnEveryGeneratorOnlyWhenAFieldWasMissing)
{
    const QString generatori = QStringLiteral("GENERATORI");
    const QStringList campi{QStringLiteral("CONDENSAZIONE_C50"), QStringLiteral("CONDENSAZIONE_C30"), QStringLiteral("TEMPERATURARITORNO")};
    const struct {
        const char *caso;
        QStringList mancanti;
        QString attesi;
    } casi[] = {
        {"all three missing", campi, "0.1 0.8 40"},
        {"only the return temperature missing", {QStringLiteral("TEMPERATURARITORNO")}, "0.1 0.8 40"},
        {"all three there", {}, "0.5 0.5 55"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // The two generators differ in their description alone, and both must end with the same
        // values.
        Svuota(generatori);
        // a condensing and a non-condensing one
        for (const bool condensazione : {true, false})
            Riga(generatori, {{"CONDENSAZIONE_C50", 0.5}, {"CONDENSAZIONE_C30", 0.5}, {"TEMPERATURARITORNO", 55},
                              {"DESCRIZIONE", condensazione ? QStringLiteral("condensazione") : QStringLiteral("tradizionale")}});
        if (!c.mancanti.isEmpty())
            TogliCampi(generatori, c.mancanti);
        // The step also puts the removed fields back, and the next case relies on this when it
        // writes its rows with all three.
        AggiornaArchiviVersione104c();
        for (const QString &descrizione : {QStringLiteral("condensazione"), QStringLiteral("tradizionale")}) {
            QStringList valori;
            for (const QString &campo : campi)
                valori << Valori(generatori, campo, QStringLiteral("DESCRIZIONE='%1'").arg(descrizione));
            EXPECT_EQ(valori.join(QLatin1Char(' ')), c.attesi) << descrizione.toStdString();
        }
    }
}

// The step sets these flags only as it adds their fields. A layer's flag is true when it lies
// between the first and the last of its structure; a window's flag is true when the code of that
// accessory is filled in.
TEST_F(PassiArchivi102Test, LayerFlagsAndWindowAccessoryFlagsWhenTheirFieldsAreAdded)
{
    const QString strati = QStringLiteral("STRATISTRUTTUREV");
    Svuota(strati);
    // structure 1: a single layer; 2: two; 3: four, rows out of their order
    for (const auto &[struttura, ordine] : {std::pair{3, 4}, {1, 1}, {3, 1}, {2, 2}, {3, 3}, {2, 1}, {3, 2}})
        Riga(strati, {{"IDUNICOSTRUTTURA", struttura}, {"ORDINE", ordine}, {"CONSIDERAMS", true}});
    Svuota(kInfissi);
    Riga(kInfissi, {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 1}, {"CODICEMURETTO", QStringLiteral("MUR.1")}, {"CODICEPONTETERMICO", QStringLiteral("PT.1")}});
    Riga(kInfissi, {{"PADRE", 0}, {"ORDINE", 2}, {"TIPO", 1}, {"CODICECASSONETTO", QStringLiteral("CAS.1")}});
    Svuota(kComuni);
    Riga(kComuni, {{"COMUNE", QStringLiteral("SERNIO")}, {"SIGLA", QStringLiteral("SO")}, {"ZONACLIMA", QStringLiteral("E")}});
    RiportaAllaVersioneVuota(archivi, QStringLiteral("1.04b"));
    AggiornaArchiviVersione104c();
    // Read by structure and then by order, not as inserted: the single layer of 1 is false, both
    // of 2 are outer and false, and of the four of 3 only the second and third are true.
    EXPECT_EQ(Valori(strati, QStringLiteral("CONSIDERAMS")), (QStringList{"False", "False", "False", "False", "True", "True", "False"}));
    const auto flag = [&](const char *campo) { return Valori(kInfissi, QLatin1String(campo)); };
    // The first window has a MURETTO and a PONTETERMICO code, the second only a CASSONETTO, so the
    // third flag below mirrors this one and the second is its opposite.
    EXPECT_EQ(flag("CONSIDERAMURETTO"), (QStringList{"True", "False"}));
    EXPECT_EQ(flag("CONSIDERACASSONETTO"), (QStringList{"False", "True"}));
    EXPECT_EQ(flag("CONSIDERAPONTETERMICO"), (QStringList{"True", "False"}));
    // The same step moves SERNIO from zone E to F.
    EXPECT_EQ(Valori(kComuni, QStringLiteral("ZONACLIMA")), QStringList{"F"});

    // with the fields there, inconsistent flags stay as they are
    database->exec(QStringLiteral("UPDATE STRATISTRUTTUREV SET CONSIDERAMS=1"));
    // Contradicts the first window, which still has its code MUR.1: a step that derived the flag
    // again would turn it back to True.
    database->exec(QStringLiteral("UPDATE INFISSI SET CONSIDERAMURETTO=0"));
    AggiornaArchiviVersione104c();
    EXPECT_EQ(Valori(strati, QStringLiteral("CONSIDERAMS")), QStringList(7, QStringLiteral("True")));
    EXPECT_EQ(flag("CONSIDERAMURETTO"), (QStringList{"False", "False"}));
}

} // namespace prove_archivi_102
