// The CELESTE values looked up in the project's and the archive's tables: found, missing, and
// read through cursors of their own.

#include "certificates/regional/liguria/ricerche_celeste.h"
#include "../liguria_fixture.h"
#include "project/schema/archivi.h"

namespace {

// Fills the project's tables, reached through Lavoro, and the archive's, reached through Archivi,
// with a few rows and checks the code or text that each lookup derives from them. Some lookups
// take a database and a key and search for the row themselves; others take an open table and judge
// the row it stands on. A key that is not found has a defined answer too, and that answer differs
// from lookup to lookup.
class RicercheCelesteTest : public LiguriaTest {
protected:
    // Opens the archive folder anew on each call. Rows added through one call are found through
    // the next because both work on the same folder.
    db::DatabasePtr Archivi() { return db::Database::openFolder(schema::PercorsoArchivi(os::programSettings().SystemPath2015)); }
};

// TIPOCALCOLOVETRO decides the source: with 2 the linked row of the standards table counts, with 1
// the name of the glass.
TEST_F(RicercheCelesteTest, GlassFromTheStandardsTableOrFromItsName)
{
    // The returned identifiers serve as links in PROSPETTOC1ID below.
    const qint64 doppio = AggiungiRigaProva(Archivi(), QStringLiteral("PROSPETTOC1UG"), {{"TIPO", 1}});
    const qint64 triplo = AggiungiRigaProva(Archivi(), QStringLiteral("PROSPETTOC1UG"), {{"TIPO", 2}});
    // Stays open for the whole test: a row added through this table becomes its current one, and
    // that is the row the lookup reads.
    db::Table infissi(Lavoro(), QStringLiteral("INFISSI"));
    infissi.open();
    // The names contradict the linked rows on purpose: a link to type 1 gives 1 although the name
    // says Triplo. Names are matched with their case, so doppio in small letters gives 0 like a
    // single glass.
    const struct {
        int calcolo;
        qint64 prospetto;
        const char *vetro, *codice;
    } casi[] = {
        {2, doppio, "Triplo", "1"}, {2, triplo, "Doppio", "2"}, {2, 99999, "", "1"},  // a lost row: the first kind
        {1, 0, "Doppio basso emissivo", "1"}, {1, 0, "Triplo", "2"}, {1, 0, "doppio", "0"}, {1, 0, "Singolo", "0"},
    };
    for (const auto &c : casi) {
        AggiungiRigaProva(infissi, {{"TIPOCALCOLOVETRO", c.calcolo}, {"PROSPETTOC1ID", c.prospetto},
                                    {"TIPOVETRO", QLatin1String(c.vetro)}});
        EXPECT_EQ(CodiceVetroCeleste(Archivi(), infissi), QLatin1String(c.codice)) << c.calcolo << c.vetro;
    }
}

// The lookup goes from the code to its row, from there through PADRE to the group, and judges the
// group's description.
TEST_F(RicercheCelesteTest, ThermalBridgeCategoryByItsGroup)
{
    // Groups are rows of the same table with PADRE 0; the bridges below refer to the identifiers
    // returned here.
    const qint64 balconi = AggiungiRigaProva(Archivi(), QStringLiteral("PONTITERMICI"),
                                             {{"PADRE", 0}, {"DESCRIZIONEBREVE", QStringLiteral("PONTI TERMICI DI BALCONE")}});
    const qint64 altri = AggiungiRigaProva(Archivi(), QStringLiteral("PONTITERMICI"),
                                           {{"PADRE", 0}, {"DESCRIZIONEBREVE", QStringLiteral("Giunti vari")}});
    AggiungiRigaProva(Archivi(), QStringLiteral("PONTITERMICI"), {{"PADRE", balconi}, {"CODICE", QStringLiteral("QV.B1")}});
    AggiungiRigaProva(Archivi(), QStringLiteral("PONTITERMICI"), {{"PADRE", altri}, {"CODICE", QStringLiteral("QV.G1")}});
    AggiungiRigaProva(Archivi(), QStringLiteral("PONTITERMICI"), {{"PADRE", 987654}, {"CODICE", QStringLiteral("QV.X1")}});
    // QV.B1 leads to the balcony group and so to 1. A group of another name, a lost group and an
    // unknown code share the answer 11, so the caller cannot tell them apart.
    EXPECT_EQ(CategoriaPonteTermico(Archivi(), QStringLiteral("QV.B1")), QStringLiteral("1"));
    EXPECT_EQ(CategoriaPonteTermico(Archivi(), QStringLiteral("QV.G1")), QStringLiteral("11"));
    EXPECT_EQ(CategoriaPonteTermico(Archivi(), QStringLiteral("QV.X1")), QStringLiteral("11"));  // its group is gone
    EXPECT_EQ(CategoriaPonteTermico(Archivi(), QStringLiteral("QV.NESSUNO")), QStringLiteral("11"));
}

// Lookups by structure or material code, and the one that finds the main surface of a wall in a
// room.
TEST_F(RicercheCelesteTest, ElementsStructuresAndMaterialsOfTheProject)
{
    const auto elemento = [&](ValoriProva valori) { return AggiungiRigaProva(Lavoro(), QStringLiteral("ELEMENTI"), valori); };
    // Comes first on the same wall and room as the main element, so a lookup that took the first
    // match and ignored ISMAINSTRU would return the wrong row.
    elemento({{"IDVANO", 5}, {"IDPARETE", 1}, {"ISMAINSTRU", false}, {"CODICESTRUTTURA", QStringLiteral("PE01")},
              {"COEFFICIENTEASSORBIMENTOSOLARE", 0.6}});
    const qint64 principale = elemento({{"IDVANO", 5}, {"IDPARETE", 1}, {"ISMAINSTRU", true},
                                        {"CODICESTRUTTURA", QStringLiteral("PE02")}, {"COEFFICIENTEASSORBIMENTOSOLARE", 0.3}});
    elemento({{"IDVANO", 6}, {"CODICESTRUTTURA", QStringLiteral("PE03")}, {"COEFFICIENTEASSORBIMENTOSOLARE", 0.45}});
    elemento({{"IDVANO", 6}, {"CODICESTRUTTURA", QStringLiteral("FI01")}, {"FATTORETENDAGGI", 0.85}});

    // The codes do not rise with the coefficient: 0.3 gives 0, 0.6 gives 1 and 0.45, between them,
    // gives 2.
    EXPECT_EQ(CodiceAssorbimentoStruttura(Lavoro(), QStringLiteral("PE02")), QStringLiteral("0"));
    EXPECT_EQ(CodiceAssorbimentoStruttura(Lavoro(), QStringLiteral("PE01")), QStringLiteral("1"));
    EXPECT_EQ(CodiceAssorbimentoStruttura(Lavoro(), QStringLiteral("PE03")), QStringLiteral("2"));
    // An unknown structure gives an empty text, which differs from the valid code 0.
    EXPECT_EQ(CodiceAssorbimentoStruttura(Lavoro(), QStringLiteral("PE99")), QString());
    EXPECT_EQ(FattoreTendaggiStruttura(Lavoro(), QStringLiteral("FI01")), QStringLiteral("0.85"));
    EXPECT_EQ(FattoreTendaggiStruttura(Lavoro(), QStringLiteral("FI99")), QString());
    // The arguments are the wall and then the room, and the result is the row's identifier as
    // text.
    EXPECT_EQ(SuperficiePrincipaleParete(Lavoro(), 1, 5), QString::number(principale));
    EXPECT_TRUE(SuperficiePrincipaleParete(Lavoro(), 2, 5).isEmpty());

    AggiungiRigaProva(Lavoro(), QStringLiteral("STRUTTUREV"), {{"CODICE", QStringLiteral("PO01")}, {"TIPOLOGIA", QStringLiteral("Porta")}});
    AggiungiRigaProva(Lavoro(), QStringLiteral("STRUTTUREV"), {{"CODICE", QStringLiteral("PE01")}, {"TIPOLOGIA", QStringLiteral("Parete")}});
    EXPECT_TRUE(StrutturaPorta(Lavoro(), QStringLiteral("PO01")));
    EXPECT_FALSE(StrutturaPorta(Lavoro(), QStringLiteral("PE01")));
    // A code without a row counts as no door, with no error.
    EXPECT_FALSE(StrutturaPorta(Lavoro(), QStringLiteral("XX01")));

    AggiungiRigaProva(Lavoro(), QStringLiteral("MATERIALI"), {{"CODICE", QStringLiteral("MAT.901")},
                                                              {"DESCRIZIONEBREVE", QStringLiteral("Laterizio")},
                                                              {"DESCRIZIONEESTESA", QStringLiteral("Laterizio forato 8 cm")}});
    AggiungiRigaProva(Lavoro(), QStringLiteral("MATERIALI"), {{"CODICE", QStringLiteral("MAT.902")},
                                                              {"DESCRIZIONEBREVE", QStringLiteral("Intonaco")}});
    EXPECT_EQ(DescrizioneMateriale(Lavoro(), QStringLiteral("MAT.901")), QStringLiteral("Laterizio forato 8 cm"));
    // without an extended description the short one, never an empty name
    EXPECT_EQ(DescrizioneMateriale(Lavoro(), QStringLiteral("MAT.902")), QStringLiteral("Intonaco"));
    // Only a material that is not in the table at all has an empty description.
    EXPECT_EQ(DescrizioneMateriale(Lavoro(), QStringLiteral("MAT.999")), QString());
}

TEST_F(RicercheCelesteTest, RenewableSourcesOfTheGenerators)
{
    using Fonti = std::array<QString, 6>;
    // Builds the expected six flags. The list must have exactly six entries: a shorter one would
    // leave empty texts, which equal neither 0 nor 1.
    const auto fonti = [](std::initializer_list<const char *> v) {
        Fonti f;
        size_t i = 0;
        for (const char *t : v)
            f[i++] = QLatin1String(t);
        return f;
    };
    AggiungiRigaProva(pratica->DBISAMTableGENERATORE, {{"TIPOGENERATORE", QStringLiteral("CALDAIA A GAS A CONDENSAZIONE")}});
    // A generator that burns gas raises no flag, and all six are still given as 0.
    EXPECT_EQ(LeggiFontiRinnovabili(Lavoro()), fonti({"0", "0", "0", "0", "0", "0"}));
    AggiungiRigaProva(pratica->DBISAMTableGENERATORE, {{"TIPOGENERATORE", QStringLiteral("POMPA DI CALORE")}});
    AggiungiRigaProva(pratica->DBISAMTableGENERATORE, {{"TIPOGENERATORE", QStringLiteral("GENERATORE A BIOMASSA")}});
    // The flags are collected over the whole table: the boiler is still there and takes nothing
    // away from what the other two raise.
    EXPECT_EQ(LeggiFontiRinnovabili(Lavoro()), fonti({"1", "0", "1", "0", "0", "1"}));
}

// The index is a product of factors, and an empty field counts as 1.
TEST_F(RicercheCelesteTest, ObstructionIndexOfALightingRow)
{
    db::Table luce(Lavoro(), QStringLiteral("ILLUMINAZIONE"));
    // As with the windows above, the row just added is the current one, and the function reads
    // that.
    luce.open();
    AggiungiRigaProva(luce, {{"IDVANO", 5}});
    EXPECT_EQ(IndiceOstruzioneLuce(luce), QStringLiteral("1.00"));  // every field empty
    // The obstruction of 40 enters as cos 60° = 0.5, the 30 as 0.9 and the 0.8 as it stands: 0.5 x
    // 0.9 x 0.8 = 0.36.
    AggiungiRigaProva(luce, {{"IDVANO", 6}, {"OSTRUZIONI", 40.0}, {"SPORGENZEV", 30.0}, {"DOPPIEFACCIATE", 0.8}});
    EXPECT_EQ(IndiceOstruzioneLuce(luce), QStringLiteral("0.36"));  // cos 60° x 0.9 x 0.8
    // The courtyard value is large enough to push its factor below zero, which shows that the
    // result is held at 0.
    AggiungiRigaProva(luce, {{"IDVANO", 7}, {"CORTILIATRI", 2.0}, {"TIPOCORTILE", QStringLiteral("1")}});
    EXPECT_EQ(IndiceOstruzioneLuce(luce), QStringLiteral("0.00"));  // never below zero
}

} // namespace
