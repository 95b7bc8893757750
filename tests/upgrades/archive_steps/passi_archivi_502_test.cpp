// The archive steps of schema "5.02c" to "5.02q" on new archives brought back to their older
// layout: the categories' phrase, the air layers in their running order, the conductivities of
// the update table with the layers refreshed and the structures recalculated, the region of
// Abruzzo, the subjects' fields; a chain that fails after "5.02c" leaves everything as it was.

#include "../archivi_da_aggiornare.h"

#include "support/passi_prova.h"
#include "upgrades/chain/aggiorna_archivi.h"
#include "upgrades/chain/catena_archivi.h"
#include "upgrades/archive_steps/passi_archivi_502.h"
#include "upgrades/chain/passi_comuni.h"

#include <stdexcept>

namespace {

using PassiArchivi502Test = ArchiviDaAggiornare;

// The materials form a tree: PADRE holds the key of the folder a row lies in, 0 for the root. In
// the rows written here TIPO 0 is a folder and 1 a material, and ORDINE is the place among the
// rows of a folder.
const QString kMateriali = QStringLiteral("MATERIALI");

// The new phrase comes from the folder's short name, so the same old phrase is tried inside a
// category's folder and at the root. Only the first must change.
TEST_F(PassiArchivi502Test, TheCategoriesPhraseReplacesTheFirstOlderOneOnly)
{
    Svuota(kMateriali);
    // The returned key becomes the PADRE of the next two rows, which makes them the contents of
    // this category. The name goes on after the category, so the match cannot need the whole name.
    const qint64 cartella = Riga(kMateriali, {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 0}, {"DESCRIZIONEBREVE", QStringLiteral("PARETI DI SCANTINATI - laterizi")}});
    const QString vecchia = QStringLiteral("valori di calcolo per pareti interne o protette");
    // arg() fills both %1, so the old phrase stands twice in one description: a step that replaced
    // every occurrence would fail the first expectation.
    Riga(kMateriali, {{"PADRE", cartella}, {"ORDINE", 1}, {"TIPO", 1}, {"DESCRIZIONEESTESA", QStringLiteral("Mattone, %1; %1").arg(vecchia)}});
    Riga(kMateriali, {{"PADRE", cartella}, {"ORDINE", 2}, {"TIPO", 1}, {"DESCRIZIONEESTESA", QStringLiteral("Mattone pieno")}});
    Riga(kMateriali, {{"PADRE", 0}, {"ORDINE", 2}, {"TIPO", 1}, {"DESCRIZIONEESTESA", QStringLiteral("Fuori, %1").arg(vecchia)}});
    // The rows are written on the current layout and only then is the layout taken back, so the
    // step meets them as it would in older archives.
    RiportaArchiviAllaVersione(archivi, QStringLiteral("5.02b"));
    AggiornaArchiviVersione502c();
    EXPECT_EQ(Valori(kMateriali, QStringLiteral("DESCRIZIONEESTESA"), QStringLiteral("PADRE=%1").arg(cartella)),
              (QStringList{QStringLiteral("Mattone, valori di calcolo per pareti di scantinati; %1").arg(vecchia), QStringLiteral("Mattone pieno")}));
    EXPECT_EQ(Valori(kMateriali, QStringLiteral("DESCRIZIONEESTESA")).filter(QStringLiteral("Fuori")),
              QStringList{QStringLiteral("Fuori, %1").arg(vecchia)});  // not in a category's folder
    EXPECT_TRUE(HaCampo(archivi, kMateriali, QStringLiteral("VERSIONEARCHIVI")));
    // value(0) gives an empty string when no message came, so a missing message fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(messaggi.texts().value(0), QStringLiteral("Attenzione. E' necessario procedere all'aggiornamento degli archivi. Premere OK per proseguire."));
}

// The vertical layers go into the folder of MAT.011 and count on from its ORDINE: from 3 the first
// gets 4. Without MAT.011 they go to the root and start at 1.
TEST_F(PassiArchivi502Test, AirLayersFollowTheirFoldersInOneRunningOrder)
{
    const struct {
        const char *caso;
        bool conMat011;
    } casi[] = {{"with MAT.011", true}, {"without MAT.011", false}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Svuota(kMateriali);
        if (c.conMat011)
            Riga(kMateriali, {{"PADRE", 7}, {"ORDINE", 3}, {"TIPO", 1}, {"CODICE", QStringLiteral("MAT.011")}});
        Riga(kMateriali, {{"PADRE", 8}, {"ORDINE", 1}, {"TIPO", 1}, {"CODICE", QStringLiteral("MAT.013")}});
        // The highest code in the table. The new layers are numbered on from it, hence MAT.041 for
        // the first, with or without MAT.011.
        Riga(kMateriali, {{"PADRE", 0}, {"ORDINE", 9}, {"TIPO", 1}, {"CODICE", QStringLiteral("MAT.040")}});
        // The step adds this field itself, so it is there again on the second pass, and the layout
        // has to be taken back for the step to do its work once more.
        if (HaCampo(archivi, kMateriali, QStringLiteral("VERSIONEARCHIVI")))
            RiportaArchiviAllaVersione(archivi, QStringLiteral("5.02b"));
        AggiornaArchiviVersione502c();
        const QString filtro = QStringLiteral("DESCRIZIONEBREVE='Strato di aria verticale, spessore 1,5 cm'");
        EXPECT_EQ(Valori(kMateriali, QStringLiteral("PADRE"), filtro), QStringList{c.conMat011 ? "7" : "0"});
        EXPECT_EQ(Valori(kMateriali, QStringLiteral("ORDINE"), filtro), QStringList{c.conMat011 ? "4" : "1"});
        EXPECT_EQ(Valori(kMateriali, QStringLiteral("CODICE"), filtro), QStringList{"MAT.041"});
        EXPECT_EQ(Valori(kMateriali, QStringLiteral("CONDUTTIVITAUTILE"), filtro), QStringList{"0.0882"});
        EXPECT_EQ(Valori(kMateriali, QStringLiteral("CALORESPECIFICO"), filtro), QStringList{"1008"});
        // "MAT.013" takes the running order and hands on its folder to the rising layers
        const QString mat013 = QStringLiteral("CODICE='MAT.013'");
        // The count goes on across folders: with MAT.011 at 3, places 4 to 6 go to the layers
        // before MAT.013, which moves from 1 to 7. Without it they take 1 to 3 and MAT.013 gets 4.
        EXPECT_EQ(Valori(kMateriali, QStringLiteral("ORDINE"), mat013), QStringList{c.conMat011 ? "7" : "4"});
        EXPECT_EQ(Valori(kMateriali, QStringLiteral("PADRE"),
                         QStringLiteral("DESCRIZIONEBREVE='Strato di aria orizzontale, flusso ascendente, spessore 30 cm'")),
                  QStringList{"8"});
        // The rows written above plus eleven new layers; a layer added twice or left out would
        // show here.
        EXPECT_EQ(Valori(kMateriali, QStringLiteral("CODICE")).size(), (c.conMat011 ? 3 : 2) + 11);
    }
}

// Follows one change all the way: update table to material, material to layer resistance, layer
// resistance to the transmittance of the structure.
TEST_F(PassiArchivi502Test, UpdatedConductivitiesRefreshTheLayersAndRecalculateTheirStructures)
{
    Svuota(kMateriali);
    Riga(kMateriali, {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 1}, {"CODICE", QStringLiteral("MAT.100")}, {"CONDUTTIVITAUTILE", 1.0},
                      {"CONDUTTIVITAINDICATIVA", 1.0}, {"MASSAVOLUMICA", 1800}, {"CALORESPECIFICO", 840}, {"PERMEABILITA1", 10}});
    Riga(kMateriali, {{"PADRE", 0}, {"ORDINE", 2}, {"TIPO", 1}, {"CODICE", QStringLiteral("MAT.101")}, {"CONDUTTIVITAUTILE", 0.5},
                      {"CONDUTTIVITAINDICATIVA", 0.5}, {"MASSAVOLUMICA", 900}, {"CALORESPECIFICO", 1000}, {"PERMEABILITA1", 10}});
    const QString strutture = QStringLiteral("STRUTTUREV"), strati = QStringLiteral("STRATISTRUTTUREV");
    Svuota(strutture);
    Svuota(strati);
    // A transmittance of 9.0 cannot come from these layers, so it stands only if the structure is
    // not recalculated.
    const qint64 parete = Riga(strutture, {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 1}, {"CODICE", QStringLiteral("STR.001")}, {"STRUTTURACALCOLATA", true}, {"TRASMITTANZA", 9.0}});
    // SPESSORE is in millimetres: 200 mm at the old conductivity of 1.0 is 0.2 m / 1.0 = 0.2, a
    // resistance that is right until MAT.100 changes.
    Riga(strati, {{"IDUNICOSTRUTTURA", parete}, {"ORDINE", 1}, {"CODICESTRATO", QStringLiteral("MAT.100")}, {"SPESSORE", 200}, {"RESISTENZATERMICA", 0.2}});
    Riga(strati, {{"IDUNICOSTRUTTURA", parete}, {"ORDINE", 2}, {"CODICESTRATO", QStringLiteral("MAT.101")}, {"SPESSORE", 100}, {"RESISTENZATERMICA", 0.2}});
    TabellaAggiornamento(QStringLiteral("AGG502C"), {db::fString(QStringLiteral("CODICE"), 15),
                                                     {QStringLiteral("CONDUTTIVITAINDICATIVA"), db::FieldType::Float, 0, {}},
                                                     {QStringLiteral("MAGGIORAZIONE"), db::FieldType::Float, 0, {}},
                                                     {QStringLiteral("CONDUTTIVITAUTILE"), db::FieldType::Float, 0, {}}});
    RigaAggiornamento(QStringLiteral("AGG502C"), {{"CODICE", QStringLiteral("MAT.100")}, {"CONDUTTIVITAINDICATIVA", 0.4}, {"MAGGIORAZIONE", 0}, {"CONDUTTIVITAUTILE", 0.4}});
    // a conductivity of 0: the material stays, its layers are refreshed all the same
    RigaAggiornamento(QStringLiteral("AGG502C"), {{"CODICE", QStringLiteral("MAT.101")}, {"CONDUTTIVITAINDICATIVA", 0}, {"MAGGIORAZIONE", 0}, {"CONDUTTIVITAUTILE", 0}});
    // Spoils a resistance whose material will not change. Getting 0.2 back proves that the layer
    // was refreshed, which a value already right could not show.
    database->exec(QStringLiteral("UPDATE STRATISTRUTTUREV SET RESISTENZATERMICA=9 WHERE CODICESTRATO='MAT.101'"));
    RiportaArchiviAllaVersione(archivi, QStringLiteral("5.02b"));
    const EsitoPratica esito = AggiornaArchiviCondivisi();  // the structures recalculated on the final layout
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();

    EXPECT_EQ(Valori(kMateriali, QStringLiteral("CONDUTTIVITAUTILE"), QStringLiteral("CODICE='MAT.100'")), QStringList{"0.4"});
    EXPECT_EQ(Valori(strati, QStringLiteral("RESISTENZATERMICA")), (QStringList{"0.5", "0.2"}));  // 0.2 m / 0.4, 0.1 m / 0.5
    // U from the refreshed layers, the structure having no surface conductances of its own
    const double u = Valori(strutture, QStringLiteral("TRASMITTANZA")).value(0).toDouble();
    // 1 / 0.7 is about 1.429; surface resistances added by mistake would lower it far beyond the
    // tolerance.
    EXPECT_NEAR(u, 1 / (0.5 + 0.2), 0.001);
    EXPECT_TRUE(EsisteTabellaAggiornamento(QStringLiteral("AGG502C")));  // it stays
}

// Abruzzo is written by province code, so RM stays null. That step runs on the current layout;
// only the subjects' steps need theirs taken back.
TEST_F(PassiArchivi502Test, AbruzzoAndTheSubjectsFields)
{
    const QString province = QStringLiteral("DATIPROVINCE");
    Svuota(province);
    for (const char *sigla : {"AQ", "PE", "RM"})
        Riga(province, {{"SIGLA", QLatin1String(sigla)}, {"PROVINCIA", QLatin1String(sigla)}});
    AggiornaArchiviVersione502i();
    EXPECT_EQ(Valori(province, QStringLiteral("REGIONE")), (QStringList{"ABRUZZO", "ABRUZZO", "<null>"}));

    RiportaArchiviAllaVersione(archivi, QStringLiteral("5.02i"));
    AggiornaArchiviVersione502n();
    AggiornaArchiviVersione502q();
    // The first pair is spelled out because the braces after it have no type of their own to
    // deduce.
    for (const auto &[campo, misura] : {std::pair{"TEL", 60}, {"TEL1", 60}, {"TECNICOORDINE", 50}})
        EXPECT_EQ(CampoRichiesto(archivi, QStringLiteral("SOGGETTI"), QLatin1String(campo)).size, misura) << campo;
    EXPECT_TRUE(HaCampo(archivi, QStringLiteral("SOGGETTI"), QStringLiteral("INFOAGGIUNTIVE")));
}

// The failing step comes later in the chain than "5.02c", whose changes must therefore be undone
// too, not just those of the step that failed.
TEST_F(PassiArchivi502Test, AChainThatFailsAfter502cLeavesTheArchivesAndTheUpdateTableAsTheyWere)
{
    TabellaAggiornamento(QStringLiteral("AGG502C"), {db::fString(QStringLiteral("CODICE"), 15)});
    RiportaArchiviAllaVersione(archivi, QStringLiteral("5.02b"));
    // Taken after the layout is brought back and the update table made, so it is the state the
    // chain starts from.
    const QString prima = ContenutoDatabase(archivi);
    PassoArchiviProva guasto(PassiArchivi(), QStringLiteral("AggiornaArchiviVersione502i"), [] { throw std::runtime_error("guasto"); });
    // The exception must not reach the test: the chain turns it into a failed outcome.
    EXPECT_FALSE(AggiornaArchiviCondivisi());
    EXPECT_EQ(ContenutoDatabase(archivi), prima);
    EXPECT_TRUE(EsisteTabellaAggiornamento(QStringLiteral("AGG502C")));
}

} // namespace
