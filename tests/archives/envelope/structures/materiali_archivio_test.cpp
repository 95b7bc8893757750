// The materials archive: the values computed as the user types, the calculators of its
// items, the layers made from the chosen items and the changes carried into the layers.

#include "../albero_prova.h"

#include "archives/envelope/structures/calcolatori_strato.h"
#include "archives/envelope/structures/materiali_archivio.h"
#include "project/schema/elementi.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// The structures dialog that opens the archive: one structure of STRUTTUREV with its layers.
class StruttureProva : public StruttureChiamante {
public:
    // Order matters here. The two structures are posted and the cursor put back on the first
    // before the layers get their master, so layers added afterwards belong to structure 1. A copy
    // of a materials table is opened only if that table already exists, so a test that needs SOLAI
    // or MURATURE must create it before building this object.
    StruttureProva(const QString &cartella, const db::DatabasePtr &archivi)
    {
        schema::CreaTabellaSTRUTTURE(cartella, true, true);
        schema::CreaTabellaSTRATISTRUTTURE(cartella, true, true);
        strutture.setDatabase(archivi);
        strutture.setTableName(QStringLiteral("STRUTTUREV"));
        strutture.open();
        for (int i = 0; i < 2; ++i) {
            strutture.append();
            strutture.field(QStringLiteral("TIPO")).setInteger(1);
            strutture.post();
        }
        strutture.first();
        strati.setDatabase(archivi);
        strati.setTableName(QStringLiteral("STRATISTRUTTUREV"));
        strati.open();
        strati.setMaster(&strutture, QStringLiteral("IDUNICO"), QStringLiteral("IDUNICOSTRUTTURA"));
        for (int tipo = 1; tipo <= 3; ++tipo) {
            db::Table &c = copie[size_t(tipo - 1)];
            c.setDatabase(archivi);
            // The leading :: is needed: the member TabellaMateriali, which returns a table, hides
            // the free function of the same name, which returns the table's name.
            c.setTableName(::TabellaMateriali(tipo));
            if (archivi->tableExists(c.tableName()))
                c.open();
        }
    }
    db::Table &TabellaStrati() override { return strati; }
    // The kind must be 1, 2 or 3, giving index 0, 1 or 2. There is no range check, and kind 0
    // would become a huge index because of the unsigned conversion.
    db::Table &TabellaMateriali(int tipo) override { return copie[size_t(tipo - 1)]; }
    // The recalculations only count their calls, so a test can tell whether one structure or all
    // of them were asked for, and how often.
    void RicalcolaStruttura() override { ++ricalcoli; }
    void RicalcolaStrutture() override { ++ricalcoliTutte; }

    db::Table strutture, strati;
    std::array<db::Table, 3> copie;
    int ricalcoli = 0, ricalcoliTutte = 0;
};

class MaterialiArchivioTest : public AlberoProva {
protected:
    // Goes through a whole edit and post, as a user's change does. The tests read computed fields
    // only after the post, so they hold whether a handler works when the field is set or when the
    // record is saved.
    void Modifica(db::Table &t, const char *campo, const QVariant &valore)
    {
        t.edit();
        t.field(QLatin1String(campo)).setValue(valore);
        t.post();
    }
};

// The kind is found from the prefix alone: lower case is accepted, and so is a longer code such as
// MUR.001.A. An unknown prefix gives 0, and kind 0 in turn has an empty table name, so callers can
// test for either.
TEST_F(MaterialiArchivioTest, KindsTablesAndPrefixes)
{
    EXPECT_EQ(TabellaMateriali(kTipoSolai), QStringLiteral("SOLAI"));
    EXPECT_EQ(PrefissoMateriali(kTipoMurature), QStringLiteral("MUR."));
    EXPECT_EQ(TipoMaterialiDaCodice(QStringLiteral("MAT.004")), kTipoMateriali);
    EXPECT_EQ(TipoMaterialiDaCodice(QStringLiteral("sol.001")), kTipoSolai);
    EXPECT_EQ(TipoMaterialiDaCodice(QStringLiteral("MUR.001.A")), kTipoMurature);
    EXPECT_EQ(TipoMaterialiDaCodice(QStringLiteral("STR.001")), 0);
    EXPECT_TRUE(TabellaMateriali(0).isEmpty());
}

TEST_F(MaterialiArchivioTest, TheVapourResistanceFactorFollowsThePermeability)
{
    AgganciaGestoriMateriali(materiali, kTipoMateriali, true);
    // The factor is 193 divided by the permeability: 193 / 50 = 3.86. The zero case comes last on
    // purpose: the record then still holds 0.193 from the case before, so an empty field shows
    // that the old factor was cleared and not just left alone.
    const struct {
        double permeabilita;
        std::optional<double> fattore;  // nothing: left empty
    } casi[] = {
        {193, 1}, {386, 0.5}, {50, 3.86}, {20, 9.65}, {1000, 0.193}, {0, std::nullopt},
    };
    Vai(3);
    for (const auto &c : casi) {
        Modifica(materiali, "PERMEABILITA1", c.permeabilita);
        const QVariant fattore = Campo("RESISTENZAVAPORE");
        if (!c.fattore) {
            EXPECT_FALSE(fattore.isValid()) << "no permeability: no factor, and no division by zero";
            continue;
        }
        EXPECT_DOUBLE_EQ(fattore.toDouble(), *c.fattore) << c.permeabilita;
    }
    // below 1 the factor keeps all its digits
    Modifica(materiali, "PERMEABILITA1", 700);
    // 193 / 700 is 0.275714..., which has no short decimal form, so rounding it to a few decimals
    // would fail here.
    EXPECT_DOUBLE_EQ(Campo("RESISTENZAVAPORE").toDouble(), 193.0 / 700);
}

TEST_F(MaterialiArchivioTest, TheUsefulConductivityAndTheJointResistanceTakeTheirCorrection)
{
    AgganciaGestoriMateriali(materiali, kTipoMateriali, true);
    Vai(3);
    // Both fields change within one edit, and the result must take account of both: 0.5 × (1 + 20
    // / 100) = 0.6. With the correction back at 0 the useful value is the indicative one, 0.5.
    materiali.edit();
    materiali.field(QStringLiteral("CONDUTTIVITAINDICATIVA")).setDouble(0.5);
    materiali.field(QStringLiteral("MAGGIORAZIONE")).setDouble(20);
    materiali.post();
    EXPECT_DOUBLE_EQ(Campo("CONDUTTIVITAUTILE").toDouble(), 0.6);
    Modifica(materiali, "MAGGIORAZIONE", 0);
    EXPECT_DOUBLE_EQ(Campo("CONDUTTIVITAUTILE").toDouble(), 0.5);
    // With the handlers detached, a correction of 50 would have given 0.75 had it been computed;
    // the field must keep the 0.5 of the step before.
    AgganciaGestoriMateriali(materiali, kTipoMateriali, false);
    Modifica(materiali, "MAGGIORAZIONE", 50);
    EXPECT_DOUBLE_EQ(Campo("CONDUTTIVITAUTILE").toDouble(), 0.5) << "detached: nothing computed";

    schema::CreaTabellaMURATURE(cartella);
    db::Table murature(archivi, QStringLiteral("MURATURE"));
    murature.open();
    AggiungiRigaProva(murature, {{"PADRE", 0}, {"TIPO", 1}, {"CODICE", "MUR.001"}});
    // The same call with another kind works on other fields: the correction is applied to the
    // resistance of the 12 mm joint and the result goes into the 5 mm one, 1.47 × 1.10 = 1.617.
    AgganciaGestoriMateriali(murature, kTipoMurature, true);
    murature.edit();
    murature.field(QStringLiteral("RESISTENZAGIUNTO12MM")).setDouble(1.47);
    murature.field(QStringLiteral("MAGGIORAZIONE")).setDouble(10);
    murature.post();
    EXPECT_DOUBLE_EQ(murature.field(QStringLiteral("RESISTENZAGIUNTO5MM")).asDouble(), 1.617);
}

TEST_F(MaterialiArchivioTest, ThePermeabilityCalculator)
{
    // The inverse of the vapour factor, 193 / 10 = 19.3. A zero factor gives a permeability of 0,
    // whereas in the other direction a zero permeability leaves the factor empty.
    const struct {
        double fattore, permeabilita;
    } casi[] = {{10, 19.3}, {1, 193}, {0, 0}, {193, 1}};
    Vai(3);
    for (const auto &c : casi) {
        materiali.edit();
        materiali.field(QStringLiteral("RESISTENZAVAPORE")).setDouble(c.fattore);
        // The calculator writes into the record being edited and does not post it. The result is
        // therefore read before the cancel, which drops the change so that each case starts from
        // the same stored record.
        PermeabilitaDaResistenzaVapore(materiali);
        EXPECT_NEAR(materiali.field(QStringLiteral("PERMEABILITA1")).asDouble(), c.permeabilita, 1e-12) << c.fattore;
        materiali.cancel();
    }
}

TEST_F(MaterialiArchivioTest, TheThermalResistanceCalculatorAndBack)
{
    schema::CreaTabellaSOLAI(cartella);
    db::Table solai(archivi, QStringLiteral("SOLAI"));
    solai.open();
    AggiungiRigaProva(solai, {{"PADRE", 0}, {"TIPO", 1}, {"CODICE", "SOL.001"}});
    // Thickness is in millimetres and has to be turned into metres: 250 / 1000 / 0.5 = 0.5. An
    // empty QVariant stands for a cleared field, as distinct from a typed 0. In the third case the
    // typed resistance of 0.7 must be overwritten with 0, while the conductivity stays.
    const struct {
        QVariant spessore, conduttivita, resistenza;  // as typed
        double resistenzaAttesa, conduttivitaAttesa;
    } casi[] = {
        {250, 0.5, QVariant(), 0.5, 0.5},      // 0,25 m / 0,5 W/mK
        {250, QVariant(), 0.5, 0.5, 0.5},      // conductivity cleared: back from the resistance
        {0, 0.5, 0.7, 0, 0.5},                 // no thickness: no resistance
        {240, 0, 0, 0, 0},                     // nothing to compute from
    };
    for (const auto &c : casi) {
        // All three inputs are set in every case, so nothing computed for the previous one leaks
        // in. The calculator runs while the record is in edit, and the post then saves what it
        // computed.
        solai.edit();
        solai.field(QStringLiteral("SPESSORE")).setValue(c.spessore);
        solai.field(QStringLiteral("CONDUTTIVITATERMICA")).setValue(c.conduttivita);
        solai.field(QStringLiteral("RESISTENZAGIUNTO12MM")).setValue(c.resistenza);
        ResistenzaTermicaBlocco(solai);
        solai.post();
        EXPECT_DOUBLE_EQ(solai.field(QStringLiteral("RESISTENZAGIUNTO12MM")).asDouble(), c.resistenzaAttesa)
            << c.spessore.toInt();
        EXPECT_DOUBLE_EQ(solai.field(QStringLiteral("CONDUTTIVITATERMICA")).asDouble(), c.conduttivitaAttesa);
    }
}

TEST_F(MaterialiArchivioTest, ThreePickedMaterialsBecomeThreeTenMillimetreLayersInTableOrder)
{
    StruttureProva strutture(cartella, archivi);
    Vai(3);
    Modifica(materiali, "CONDUTTIVITAUTILE", 0.5);
    AlberoArchivio albero(materiali, RegoleMateriali(kTipoMateriali, true));
    // Ticks are kept in the SELEZIONATO column of the records, so any already there are cleared
    // first; otherwise they would add layers to the three expected.
    albero.AzzeraSelezione();
    // The items are ticked from the last to the first, so that layers made in the order of ticking
    // would come out differently from layers made in table order.
    for (qint64 id : {8, 5, 3})
        Vai(id), albero.CommutaSelezione();
    // Moves to a record that is not among the ticked ones. The append has to walk through the
    // table, and the check on IDUNICO below shows that it returns here.
    Vai(4);
    EXPECT_EQ(AppendiStratiScelti(albero, kTipoMateriali, strutture), 3);

    db::Table &strati = strutture.strati;
    ASSERT_EQ(strati.recordCount(), 3);
    QStringList codici;
    for (strati.first(); !strati.eof(); strati.next()) {
        codici << strati.field(QStringLiteral("CODICESTRATO")).asString();
        EXPECT_EQ(strati.field(QStringLiteral("SPESSORE")).asInteger(), 10);
        EXPECT_EQ(strati.field(QStringLiteral("ORDINE")).asInteger(), strati.field(QStringLiteral("IDUNICO")).asInteger());
        EXPECT_TRUE(strati.field(QStringLiteral("CONSIDERAMS")).asBool());
        // Structure 1 is the one on which the constructor left the master table.
        EXPECT_EQ(strati.field(QStringLiteral("IDUNICOSTRUTTURA")).asInteger(), 1) << "the structure being edited";
    }
    EXPECT_EQ(codici, (QStringList{QStringLiteral("MAT.001"), QStringLiteral("MAT.003"), QStringLiteral("MAT.002")}));
    strati.first();
    EXPECT_DOUBLE_EQ(strati.field(QStringLiteral("MASSAVOLUMICA")).asDouble(), 1003);
    EXPECT_DOUBLE_EQ(strati.field(QStringLiteral("RESISTENZATERMICA")).asDouble(), 0.02) << "10 mm over 0,5 W/mK";
    EXPECT_DOUBLE_EQ(strati.field(QStringLiteral("MASSASUPERFICIALE")).asDouble(), 10.03) << "0,01 m × 1003 kg/m³";

    // The ticks must be gone both from the tree's own list and from the stored column, or a second
    // append would add the same layers again.
    EXPECT_TRUE(albero.VociScelte().isEmpty());
    for (qint64 id : {3, 5, 8})
        EXPECT_EQ(CampoDi(id, "SELEZIONATO").toInt(), 0);
    EXPECT_EQ(Campo("IDUNICO").toLongLong(), 4) << "back on the record it stood on";
    // One recalculation for the whole batch, not one for each of the three layers.
    EXPECT_EQ(strutture.ricalcoli, 1);
}

TEST_F(MaterialiArchivioTest, APickedBlockIsALayerAsThickAsTheBlock)
{
    // The table is created before StruttureProva is built, so that its own copy of SOLAI gets
    // opened.
    schema::CreaTabellaSOLAI(cartella);
    db::Table solai(archivi, QStringLiteral("SOLAI"));
    solai.open();
    AggiungiRigaProva(solai, {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Solai"}});
    // This is the second row, hence IDUNICO 2 in the locate below; its parent is the category in
    // row 1. Unlike a material, which gets a 10 mm layer, a block brings its own thickness of 240,
    // and its resistance comes from the 12 mm joint field instead of a thickness over
    // conductivity. The surface mass agrees with the density: 0.24 m × 1250 = 300.
    AggiungiRigaProva(solai, {{"PADRE", 1}, {"TIPO", 1}, {"CODICE", "SOL.001"}, {"SPESSORE", 240},
                              {"MASSAVOLUMICA", 1250}, {"CALORESPECIFICO", 840}, {"MASSASUPERFICIALE", 300},
                              {"RESISTENZAGIUNTO12MM", 0.33}});
    StruttureProva strutture(cartella, archivi);
    AlberoArchivio albero(solai, RegoleMateriali(kTipoSolai, true));
    solai.locate(QStringLiteral("IDUNICO"), 2);
    albero.CommutaSelezione();
    ASSERT_EQ(AppendiStratiScelti(albero, kTipoSolai, strutture), 1);
    db::Table &strato = strutture.strati;
    strato.first();
    EXPECT_EQ(strato.field(QStringLiteral("CODICESTRATO")).asString(), QStringLiteral("SOL.001"));
    EXPECT_EQ(strato.field(QStringLiteral("SPESSORE")).asInteger(), 240);
    EXPECT_DOUBLE_EQ(strato.field(QStringLiteral("RESISTENZATERMICA")).asDouble(), 0.33);
    EXPECT_DOUBLE_EQ(strato.field(QStringLiteral("MASSASUPERFICIALE")).asDouble(), 300);
    EXPECT_DOUBLE_EQ(strato.field(QStringLiteral("CALORESPECIFICO")).asDouble(), 840);
}

TEST_F(MaterialiArchivioTest, AChangedBlockReachesEveryLayerThatUsesIt)
{
    schema::CreaTabellaMURATURE(cartella);
    db::Table murature(archivi, QStringLiteral("MURATURE"));
    murature.open();
    AggiungiRigaProva(murature, {{"PADRE", 0}, {"TIPO", 1}, {"CODICE", "MUR.001"}, {"SPESSORE", 300},
                                 {"MASSAVOLUMICA", 850}, {"MASSASUPERFICIALE", 255}, {"RESISTENZAGIUNTO12MM", 1.47}});
    StruttureProva strutture(cartella, archivi);
    // a layer of MUR.001 in each structure, and one of another item
    for (const char *codice : {"MUR.001", "MAT.001"})
        AggiungiRigaProva(strutture.strati, {{"CODICESTRATO", codice}, {"SPESSORE", 300}, {"RESISTENZATERMICA", 1.47}});
    // Moves the master to the second structure, so the next layer belongs to that one. It stays
    // there during the update: the first structure's layer is then outside the linked layers
    // table, and must be reached all the same.
    strutture.strutture.last();
    AggiungiRigaProva(strutture.strati, {{"CODICESTRATO", "MUR.001"}, {"SPESSORE", 300}, {"RESISTENZATERMICA", 1.47}});

    // The edit is deliberately left open, with no post, because saving it is part of what
    // AggiornaStratiVoce is expected to do.
    murature.edit();
    murature.field(QStringLiteral("SPESSORE")).setInteger(250);
    murature.field(QStringLiteral("RESISTENZAGIUNTO12MM")).setDouble(1.2);
    AggiornaStratiVoce(murature, kTipoMurature, strutture);  // posts the pending edit first

    // A separate table with no master sees the layers of both structures, which the linked one
    // cannot show together.
    db::Table tutti(archivi, QStringLiteral("STRATISTRUTTUREV"));
    tutti.open();
    int aggiornati = 0;
    for (tutti.first(); !tutti.eof(); tutti.next()) {
        const bool blocco = tutti.field(QStringLiteral("CODICESTRATO")).asString() == QLatin1String("MUR.001");
        EXPECT_EQ(tutti.field(QStringLiteral("SPESSORE")).asInteger(), blocco ? 250 : 300);
        EXPECT_DOUBLE_EQ(tutti.field(QStringLiteral("RESISTENZATERMICA")).asDouble(), blocco ? 1.2 : 1.47);
        aggiornati += blocco;
    }
    // Guards the loop above, which would pass without checking anything if it found no layers:
    // MUR.001 must be met twice, once in each structure.
    EXPECT_EQ(aggiornati, 2);
    EXPECT_EQ(murature.field(QStringLiteral("SPESSORE")).asInteger(), 250) << "the item was posted";
    // The layers touched belong to more than one structure, so the recalculation of all of them is
    // the one called, and once only.
    EXPECT_EQ(strutture.ricalcoliTutte, 1);
}

} // namespace
