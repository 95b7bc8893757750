// The steps of schema "7.01" to "7.02e" on documents made by the program and brought back to
// an older layout, then opened as the program opens them: the region from the province, the
// region name cut at 20 characters, the historic centre, the cooling flags of plants and zones.

#include "../cartella_da_aggiornare.h"

#include "upgrades/chain/passi_comuni.h"

namespace {

using PassiPratica701Test = CartellaDaAggiornare;

// The region is filled in by lookup: SIGLA is searched among the shared provinces, and REGIONE is
// written only if it is empty and the lookup succeeds. The third case keeps LOMBARDIA although UD
// belongs to another region, so a value already present wins over the archive.
TEST_F(PassiPratica701Test, TheRegionComesFromTheProvinceOnlyWhenItIsEmptyAndTheProvinceKnown)
{
    // Added once, before the loop: the cases run after Ricomincia, and the first of them still
    // needs this row in the shared archive.
    AggiungiRigaProva(db::Database::openFolder(CartellaArchiviCondivisi()), QStringLiteral("DATIPROVINCE"),
                      {{"SIGLA", QStringLiteral("UD")}, {"REGIONE", QStringLiteral("FRIULI VENEZIA GIULIA")}});
    const struct {
        const char *sigla, *regione, *attesa;
    } casi[] = {
        {"UD", "", "FRIULI VENEZIA GIULIA"},
        {"XX", "", "<null>"},  // unknown province: left empty
        {"UD", "LOMBARDIA", "LOMBARDIA"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.sigla + std::string(" ") + c.regione);
        Ricomincia();
        ScriviPrimaRiga(cartella, QStringLiteral("DATI"), [&](db::Table &t) {
            t.field(QStringLiteral("SIGLA")).setString(QLatin1String(c.sigla));
            // An empty region is stored as null through clear(), so the "<null>" expected for the
            // unknown province means that the field was left alone.
            if (*c.regione)
                t.field(QStringLiteral("REGIONE")).setString(QLatin1String(c.regione));
            else
                t.field(QStringLiteral("REGIONE")).clear();
        });
        Aggiorna(QStringLiteral("6.02h"));
        EXPECT_EQ(Valori(QStringLiteral("DATI"), QStringLiteral("REGIONE")), QStringList{QLatin1String(c.attesa)});
    }
}

TEST_F(PassiPratica701Test, TheCutRegionNameIsCompletedOnlyFromTheNarrowFieldAndInItsOwnCase)
{
    // FRIULI VENEZIA GIULIA has 21 characters, so a field of 20 loses the final A. The completion
    // compares case: the capital form gets its A back, the mixed-case form stays cut.
    const struct {
        const char *versione, *nome, *atteso;
    } casi[] = {
        {"7.01b", "FRIULI VENEZIA GIULI", "FRIULI VENEZIA GIULIA"},  // the field of 20 characters
        {"7.01b", "Friuli Venezia Giuli", "Friuli Venezia Giuli"},
        {"7.01c", "FRIULI VENEZIA GIULI", "FRIULI VENEZIA GIULI"},  // already widened: the step does not run
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.versione + std::string(" ") + c.nome);
        Ricomincia();
        for (const char *t : {"QUALIFICAZIONE", "DATI"})
            ScriviPrimaRiga(cartella, QLatin1String(t), [&](db::Table &r) {
                // The same region is stored under two field names, REGIONE in DATI and
                // EDIFICIO_REGIONE in QUALIFICAZIONE, and the step must complete both.
                r.field(QLatin1String(QLatin1String(t) == QLatin1String("DATI") ? "REGIONE" : "EDIFICIO_REGIONE"))
                    .setString(QLatin1String(c.nome));
            });
        // The starting version decides whether the completion runs: from "7.01b" it is still to
        // come, from "7.01c" it is already behind.
        Aggiorna(QLatin1String(c.versione));
        EXPECT_EQ(Valori(QStringLiteral("QUALIFICAZIONE"), QStringLiteral("EDIFICIO_REGIONE")), QStringList{QLatin1String(c.atteso)});
        EXPECT_EQ(Valori(QStringLiteral("DATI"), QStringLiteral("REGIONE")), QStringList{QLatin1String(c.atteso)});
    }
}

TEST_F(PassiPratica701Test, TheHistoricCentreFollowsTheSolarDeductionRule)
{
    // Both values are tried, because a step that wrote a constant into CENTROSTORICO would pass
    // with either one alone.
    for (const bool centro : {true, false}) {
        SCOPED_TRACE(centro);
        Ricomincia();
        ScriviPrimaRiga(cartella, QStringLiteral("DATI"),
                        [&](db::Table &t) { t.field(QStringLiteral("DETRAI_SOLARE_DAEP")).setBool(centro); });
        Aggiorna(QStringLiteral("7.01l"));
        EXPECT_EQ(Valori(QStringLiteral("DATI"), QStringLiteral("CENTROSTORICO")), QStringList{centro ? "True" : "False"});
    }
}

TEST_F(PassiPratica701Test, PlantsAndZonesGetTheCoolingFlagsRoomsAndTheBuildingDoNot)
{
    // The key of the new zone is kept because the room in the next line hangs under it through
    // PADRE.
    const qint64 zona = Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", 1}});
    Riga(kEdificio, {{"TIPO", 2}, {"PADRE", zona}, {"ORDINE", 1}});
    Riga(kEdificio, {{"TIPO", 9}, {"PADRE", 1}, {"ORDINE", 2}});
    Aggiorna(QStringLiteral("6.02h"));
    // The rows with TIPO 10 and 0 are not added here: they come with the document. Each filter
    // must match exactly one row, since the result is compared with a list of one value.
    const struct {
        const char *filtro, *atteso;
    } casi[] = {{"TIPO=10", "True"}, {"TIPO=1", "True"}, {"TIPO=2", "<null>"}, {"TIPO=0", "<null>"}, {"TIPO=9", "<null>"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.filtro);
        for (const char *campo : {"FIAMMADIRETTA_RFC", "ZONACONRFC"})
            EXPECT_EQ(Valori(kEdificio, QLatin1String(campo), QLatin1String(c.filtro)), QStringList{QLatin1String(c.atteso)}) << campo;
    }
}

} // namespace
