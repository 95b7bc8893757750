// The archive steps of schema "5.01" to "5.01g" on new archives brought back to the layout
// before their gate: the heat-pump and cogeneration tables made where missing, whatever the
// generators hold, and the generators' fields added without values; the glass emissivity
// written on every window at every run.

#include "../archivi_da_aggiornare.h"

#include "upgrades/archive_steps/passi_archivi_501.h"
#include "upgrades/chain/passi_comuni.h"

namespace {

using PassiArchivi501Test = ArchiviDaAggiornare;

const QString kGeneratoriArchivio = QStringLiteral("GENERATORI");

TEST_F(PassiArchivi501Test, MissingHeatPumpAndCogenerationTablesAreMadeWhateverTheGeneratorsHold)
{
    const QStringList tabelle{"PDCPOTENZETERMICHE", "PDCPOTENZEAUX", "PDCCOP", "PDCPOTENZERESIDUE", "COGENERATORI", "COGENCURVE"};
    const struct {
        const char *caso;
        const char *versione;   // the layout brought back to; empty: the current one
        QStringList tolte;      // then these tables dropped
    } casi[] = {
        {"the generators with their fields, two tables missing", "", {"PDCCOP", "COGENCURVE"}},
        {"the layout before the step", "4.01e", {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Svuota(kGeneratoriArchivio);
        Riga(kGeneratoriArchivio, {{"PADRE", 0}, {"DESCRIZIONE", QStringLiteral("Caldaia")}});
        if (*c.versione)
            RiportaArchiviAllaVersione(archivi, QLatin1String(c.versione));
        else
            Riga(QStringLiteral("PDCPOTENZETERMICHE"), {{"IDGENERATORE", 1}, {"VALORE", 9.5}});
        for (const QString &t : c.tolte)
            database->dropTable(t);
        const bool conCampi = HaCampo(archivi, kGeneratoriArchivio, QStringLiteral("CG_TIPOMOTORE"));
        AggiornaArchiviVersione501();
        for (const QString &t : tabelle)
            EXPECT_TRUE(database->tableExists(t)) << t.toStdString();
        // a table that was there keeps its rows
        EXPECT_EQ(database->rowCount(QStringLiteral("PDCPOTENZETERMICHE")), *c.versione ? 0 : 1);
        EXPECT_EQ(conCampi, !*c.versione);
        for (const char *campo : {"SERVIZIO_RSC", "B3_HI", "PDC_T_TOL", "BM_ANTE1996", "CG_TIPOMOTORE"})
            EXPECT_EQ(Valori(kGeneratoriArchivio, QLatin1String(campo)), QStringList{"<null>"}) << campo;  // no values written
        EXPECT_EQ(Valori(kGeneratoriArchivio, QStringLiteral("DESCRIZIONE")), QStringList{"Caldaia"});
    }
}

TEST_F(PassiArchivi501Test, TheGlassEmissivityIsWrittenOnEveryWindowAtEveryRun)
{
    const QString campo = QStringLiteral("EMISSIVITARADIAZIONIVETRI");
    Svuota(kInfissi);
    Riga(kInfissi, {{"CODICE", QStringLiteral("INF.001")}});
    Riga(kInfissi, {{"CODICE", QStringLiteral("INF.002")}});
    RiportaArchiviAllaVersione(archivi, QStringLiteral("5.01e"));
    ASSERT_FALSE(HaCampo(archivi, kInfissi, campo));
    AggiornaArchiviVersione501f();
    EXPECT_EQ(Valori(kInfissi, campo), (QStringList{"0.837", "0.837"}));
    database->exec(QStringLiteral("UPDATE INFISSI SET EMISSIVITARADIAZIONIVETRI=0.1 WHERE CODICE='INF.002'"));  // the user's value
    AggiornaArchiviVersione501f();
    EXPECT_EQ(Valori(kInfissi, campo), (QStringList{"0.837", "0.837"}));
}

TEST_F(PassiArchivi501Test, TheHeatPumpServicesAreAddedEmptyWhereMissing)
{
    Svuota(kGeneratoriArchivio);
    Riga(kGeneratoriArchivio, {{"PADRE", 0}, {"DESCRIZIONE", QStringLiteral("Pompa di calore")}});
    RiportaArchiviAllaVersione(archivi, QStringLiteral("5.01f"));
    AggiungiCampi(archivi, kGeneratoriArchivio, Campi({{{"PDC_PRES_SERVIZIO_ACS"}, "ftBoolean"}}));
    database->exec(QStringLiteral("UPDATE GENERATORI SET PDC_PRES_SERVIZIO_ACS=1"));
    AggiornaArchiviVersione501g();
    EXPECT_EQ(Valori(kGeneratoriArchivio, QStringLiteral("PDC_PRES_SERVIZIO_ACS")).value(0).toLower(), QStringLiteral("true"));
    EXPECT_EQ(Valori(kGeneratoriArchivio, QStringLiteral("PDC_PRES_SERVIZIO_RSC")), QStringList{"<null>"});
}

} // namespace
