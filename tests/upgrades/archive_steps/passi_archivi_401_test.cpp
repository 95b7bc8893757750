// The archive steps of schema "4.01" and "4.01e" on new archives brought back to the layout
// before their gate: the frame and glass modes of each window from how it was calculated, set
// once; the conductivity of blocks added where missing, the rows kept.

#include "../archivi_da_aggiornare.h"

#include "upgrades/archive_steps/passi_archivi_401.h"
#include "upgrades/chain/passi_comuni.h"

namespace {

using PassiArchivi401Test = ArchiviDaAggiornare;

TEST_F(PassiArchivi401Test, BothModesOfEachWindowFollowHowItWasCalculated)
{
    const struct {
        const char *codice;
        bool calcolato;
        QVariant tipoNonCalcolato;
        const char *modo;
    } casi[] = {
        {"INF.001", true, QStringLiteral("1"), "1"},  // calculated, whatever its kind
        {"INF.002", true, {}, "1"},
        {"INF.003", false, QStringLiteral("1"), "2"},
        {"INF.004", false, QStringLiteral("0"), "3"},
        {"INF.005", false, QStringLiteral(""), "3"},  // an empty kind
        {"INF.006", false, {}, "3"},
    };
    Svuota(kInfissi);
    for (const auto &c : casi)
        Riga(kInfissi, {{"CODICE", QLatin1String(c.codice)}, {"INFISSOCALCOLATO", c.calcolato}, {"TIPONONCALCOLATO", c.tipoNonCalcolato}});
    RiportaArchiviAllaVersione(archivi, QStringLiteral("3.01e"));
    AggiornaArchiviVersione401();
    for (const auto &c : casi) {
        const QString filtro = QStringLiteral("CODICE='%1'").arg(QLatin1String(c.codice));
        EXPECT_EQ(Valori(kInfissi, QStringLiteral("TIPOCALCOLOTELAIO"), filtro), QStringList{c.modo}) << c.codice;
        EXPECT_EQ(Valori(kInfissi, QStringLiteral("TIPOCALCOLOVETRO"), filtro), QStringList{c.modo}) << c.codice;
    }

    // the modes the user chose afterwards stay
    database->exec(QStringLiteral("UPDATE INFISSI SET TIPOCALCOLOVETRO=2 WHERE CODICE='INF.001'"));
    AggiornaArchiviVersione401();
    EXPECT_EQ(Valori(kInfissi, QStringLiteral("TIPOCALCOLOVETRO"), QStringLiteral("CODICE='INF.001'")), QStringList{"2"});
}

TEST_F(PassiArchivi401Test, TheBlocksConductivityIsAddedEmptyWhereMissing)
{
    const QString murature = QStringLiteral("MURATURE"), solai = QStringLiteral("SOLAI"), campo = QStringLiteral("CONDUTTIVITATERMICA");
    Svuota(murature);
    Svuota(solai);
    Riga(murature, {{"CODICE", QStringLiteral("MUR.001")}, {"SPESSORE", 250}});
    Riga(solai, {{"CODICE", QStringLiteral("SOL.001")}, {"SPESSORE", 200}});
    RiportaArchiviAllaVersione(archivi, QStringLiteral("4.01"));
    ASSERT_FALSE(HaCampo(archivi, solai, campo));
    // the walls have it already, with the user's value
    AggiungiCampi(archivi, murature, Campi({{{"CONDUTTIVITATERMICA"}, "ftBCD", 4}}));
    database->exec(QStringLiteral("UPDATE MURATURE SET CONDUTTIVITATERMICA=0.25"));
    AggiornaArchiviVersione401e();
    EXPECT_EQ(Valori(murature, campo), QStringList{"0.25"});
    EXPECT_EQ(Valori(solai, campo), QStringList{"<null>"});
    EXPECT_EQ(Valori(solai, QStringLiteral("SPESSORE")), QStringList{"200"});
}

} // namespace
