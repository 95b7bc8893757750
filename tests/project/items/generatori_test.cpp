#include "project/schema/schema_fixture.h"

#include "platform/db/table.h"

#include "platform/db/error.h"
#include "project/items/generatori.h"
#include "project/schema/generatore.h"
#include "project/schema/layouts.h"
#include "project/schema/tabelle_piccole.h"
#include "project/items/tipi_generatore.h"

#include <algorithm>

namespace {

class GeneratoriTest : public SchemaTest {
protected:
    void SetUp() override
    {
        schema::CreaTabellaCOGENERATORI(folder());
        schema::CreaTabellaCOGENCURVE(folder());
    }

    qint64 aggiungi(db::Table &g, const QString &tipo)
    {
        return AggiungiGeneratore(g, 4, 2, tipo, QStringLiteral("Generatore di prova"), true, false, true);
    }
};

TEST_F(GeneratoriTest, KindGivesFuelFluidPriorityPictureAndConversionFactors)
{
    schema::CreaTabellaGENERATORE(folder());
    const struct {
        const char *tipo;
        const char *combustibile;
        bool fluido;
        int priorita, icona;
        double fcEpnr, fcEpr;
    } cases[] = {
        {"CALDAIA A GAS A CONDENSAZIONE", "Metano", true, 5, 11, 1, 0},
        {"CALDAIA ELETTRICA", "Elettricità", true, 5, 11, 1, 0},
        {"IMPIANTO RISCALDAMENTO ASSENTE", "Elettricità", true, 5, 11, 1, 0},
        {"SOLARE TERMICO", "", false, 1, 12, 1, 0},
        {"FOTOVOLTAICO", "", false, -1, 13, 1, 0},
        {"GENERATORE A BIOMASSA", "Metano", true, 3, 14, 0.3, 0.7},
        {"POMPA DI CALORE", "Metano", true, 4, 11, 1, 0},
        {"TELERISCALDAMENTO", "Metano", true, 1, 15, 1, 0},
        {"COGENERATORE", "Metano", true, 2, 11, 1, 0},
    };
    db::Table g(folderDb(), QStringLiteral("GENERATORE"));
    g.open();
    for (const auto &c : cases) {
        const qint64 key = aggiungi(g, QString::fromUtf8(c.tipo));
        ASSERT_EQ(g.field("IDUNICO").asInteger(), key) << c.tipo;  // the table stands on it
        EXPECT_EQ(g.state(), db::State::Browse);
        EXPECT_EQ(g.field("TIPOGENERATORE").asString(), QString::fromUtf8(c.tipo));
        EXPECT_EQ(g.field("COMBUSTIBILE").asString(), QString::fromUtf8(c.combustibile)) << c.tipo;
        EXPECT_EQ(g.field("FLUIDOTERMOVETTORE").isNull(), !c.fluido) << c.tipo;
        if (c.fluido)
            EXPECT_EQ(g.field("FLUIDOTERMOVETTORE").asString(), QStringLiteral("ACQUA"));
        EXPECT_EQ(g.field("PRIORITA").asInteger(), c.priorita) << c.tipo;
        EXPECT_EQ(g.field("ICONA").asInteger(), c.icona) << c.tipo;
        EXPECT_DOUBLE_EQ(g.field("FC_EPNR").asDouble(), c.fcEpnr) << c.tipo;
        EXPECT_DOUBLE_EQ(g.field("FC_EPR").asDouble(), c.fcEpr) << c.tipo;
    }
}

TEST_F(GeneratoriTest, NewGeneratorHoldsItsArgumentsAndDefaults)
{
    schema::CreaTabellaGENERATORE(folder());
    db::Table g(folderDb(), QStringLiteral("GENERATORE"));
    g.open();
    aggiungi(g, QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"));
    EXPECT_EQ(g.field("TIPO").asInteger(), 11);
    EXPECT_EQ(g.field("ORDINE").asInteger(), 4);
    EXPECT_EQ(g.field("IDIMPIANTO").asInteger(), 2);
    EXPECT_EQ(g.field("DESCRIZIONE").asString(), QStringLiteral("Generatore di prova"));
    EXPECT_TRUE(g.field("SERVIZIO_RSC").asBool());
    EXPECT_FALSE(g.field("SERVIZIO_ACS").isNull());
    EXPECT_FALSE(g.field("SERVIZIO_ACS").asBool());
    EXPECT_TRUE(g.field("SERVIZIO_RFC").asBool());
    EXPECT_DOUBLE_EQ(g.field("TEMPERATURAACQUA").asDouble(), 70);
    EXPECT_DOUBLE_EQ(g.field("VELOCITAPOMPA").asDouble(), 0.6);
    EXPECT_DOUBLE_EQ(g.field("CURVATERMINALIEROGAZIONE").asDouble(), 1.3);
    EXPECT_DOUBLE_EQ(g.field("PDC_T_FREDDA_OFF").asDouble(), -5);
    EXPECT_DOUBLE_EQ(g.field("PDC_T_SORGFREDDA_GEN").asDouble(), 15);
    EXPECT_DOUBLE_EQ(g.field("PDC_T_POZZOCALDO_H_DIC").asDouble(), 20);
    EXPECT_DOUBLE_EQ(g.field("EER4_RFC").asDouble(), 1);
    EXPECT_DOUBLE_EQ(g.field("RFC_ETAMM_ETA7").asDouble(), 1);
    EXPECT_EQ(g.field("PDC_FONTESORGFREDDA").asString(), QStringLiteral("2"));
    EXPECT_EQ(g.field("TIPOACCUMULATOREACS").asString(), QStringLiteral("A"));
    EXPECT_EQ(g.field("COMBUSTIBILEACS").asString(), QStringLiteral("Metano"));
    EXPECT_TRUE(g.field("PDC_PRES_SERVIZIO_ACS").asBool());
    EXPECT_FALSE(g.field("ACSSIMULATA").isNull());
    EXPECT_TRUE(g.field("POTENZANOMINALE").isNull());
}

TEST_F(GeneratoriTest, EveryGeneratorGetsThreeModulesWithTenPointCurves)
{
    schema::CreaTabellaGENERATORE(folder());
    db::Table g(folderDb(), QStringLiteral("GENERATORE"));
    g.open();
    aggiungi(g, QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"));
    const qint64 key = aggiungi(g, QStringLiteral("FOTOVOLTAICO"));

    db::Table moduli(folderDb(), QStringLiteral("COGENERATORI"));
    moduli.setIndexFieldNames(QStringLiteral("IDUNICO"));
    moduli.setFilter(QStringLiteral("IDGENERATORE=%1").arg(key));
    moduli.setFiltered(true);
    moduli.open();
    ASSERT_EQ(moduli.recordCount(), 3);
    db::Table punti(folderDb(), QStringLiteral("COGENCURVE"));
    punti.open();
    int n = 1;
    for (moduli.first(); !moduli.eof(); moduli.next(), ++n) {
        EXPECT_EQ(moduli.field("NOMEMODULO").asString(), QStringLiteral("Unità n° %1").arg(n));
        EXPECT_EQ(moduli.field("MODULOATTIVO").asBool(), n == 1);
        EXPECT_FALSE(moduli.field("MODULOATTIVO").isNull());
        const qint64 modulo = moduli.field("IDUNICO").asInteger();
        punti.setRange({modulo}, {modulo});
        ASSERT_EQ(punti.recordCount(), 10);
        int i = 1;
        for (punti.first(); !punti.eof(); punti.next(), ++i) {
            EXPECT_DOUBLE_EQ(punti.field("FC_EL").asDouble(), i / 10.0);
            EXPECT_TRUE(punti.field("P_IN").isNull());
        }
    }
    EXPECT_EQ(folderDb()->rowCount(QStringLiteral("COGENERATORI")), 6);
    EXPECT_EQ(folderDb()->rowCount(QStringLiteral("COGENCURVE")), 60);
}

TEST_F(GeneratoriTest, OlderSchemaSkipsLaterFieldsButNotTheOthers)
{
    // GENERATORE as an older document has it: without the fields later versions added.
    auto fields = schema::expandFields(schema::layouts::GENERATORE.fields);
    std::erase_if(fields, [](const db::FieldDef &f) {
        return f.name == QLatin1String("FC_EPNR") || f.name == QLatin1String("ACSSIMULATA")
               || f.name.startsWith(QLatin1String("PDC_T_SORGFREDDA_"));
    });
    folderDb()->createTable(QStringLiteral("GENERATORE"), fields,
                            schema::indexDefs(schema::layouts::GENERATORE.indexes));
    db::Table g(folderDb(), QStringLiteral("GENERATORE"));
    g.open();
    aggiungi(g, QStringLiteral("GENERATORE A BIOMASSA"));
    EXPECT_DOUBLE_EQ(g.field("FC_EPR").asDouble(), 0.7);

    std::erase_if(fields, [](const db::FieldDef &f) { return f.name == QLatin1String("TEMPERATURAACQUA"); });
    folderDb()->createTable(QStringLiteral("VECCHIO"), fields);
    db::Table vecchio(folderDb(), QStringLiteral("VECCHIO"));
    vecchio.open();
    EXPECT_THROW(aggiungi(vecchio, QStringLiteral("SOLARE TERMICO")), db::Error);
}

TEST(TipiGeneratore, PictureOfTheKindWhateverItsCase)
{
    const struct {
        const char *tipo;
        int immagine;
    } cases[] = {
        {"SOLARE TERMICO", 12}, {"solare termico", 12}, {"Fotovoltaico", 13}, {"GENERATORE A BIOMASSA", 14},
        {"TELERISCALDAMENTO", 15}, {"COGENERATORE", 11}, {"POMPA DI CALORE", 11}, {"STUFA", 11}, {"", 11},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IndiceImmagineGeneratore(QLatin1String(c.tipo)), c.immagine) << c.tipo;
    EXPECT_EQ(TipiGeneratore().size(), 12u);
}

} // namespace
