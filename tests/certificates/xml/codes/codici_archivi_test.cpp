// The code lists that read project rows and archive items, on fixture rows of a project work
// folder and of the shared archives; the cursors the project window holds stay where they were.

#include "certificates/xml/codes/codici_archivi.h"
#include "certificates/xml/codes/liste_codici.h"
#include "platform/db/error.h"
#include "project/schema/archivi.h"
#include "project/schema/elementi.h"
#include "project/schema/generatore.h"
#include "support/righe_prova.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives the tests two separate databases, one on a project work folder and one on an archives
// folder, both under a single temporary directory. GoogleTest builds a new fixture object for each
// test, so rows, filters and dropped tables never carry over from one test to the next.
class CodiciArchivi : public testing::Test {
protected:
    // The tables are created by folder path first and the two databases are opened afterwards.
    // They start with no rows from here: each test appends the ones it needs. A failed ASSERT in
    // this method also keeps the test body from running on half-built folders.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(cartellaProgetto()));
        ASSERT_TRUE(QDir().mkpath(cartellaArchivi()));
        schema::CreaTabellaINFISSI(cartellaProgetto(), true);
        schema::CreaTabellaPONTITERMICI(cartellaProgetto(), true);
        schema::CreaTabellaGENERATORE(cartellaProgetto());
        schema::CreaTabellaMATERIALI(cartellaProgetto());
        schema::CreaTabellaMURATURE(cartellaProgetto());
        schema::CreaTabellaSOLAI(cartellaProgetto());
        schema::CreaTabellaArchivio(cartellaArchivi(), QStringLiteral("PROSPETTOC1UG"));
        schema::CreaTabellaArchivio(cartellaArchivi(), QStringLiteral("PROSPETTOC2"));
        progetto = db::Database::openFolder(cartellaProgetto());
        archivi = db::Database::openFolder(cartellaArchivi());
    }

    QString cartellaProgetto() const { return radice.filePath(QStringLiteral("progetto")); }
    QString cartellaArchivi() const { return radice.filePath(QStringLiteral("ARCHIVI2015")); }

    // A window type appended to INFISSI; the cursor stays on it.
    void Infisso(db::Table &infissi, ValoriProva valori) { AggiungiRigaProva(infissi, valori); }

    // Declared ahead of the database pointers because members are destroyed in reverse order: the
    // pointers are released first, and only then is the directory removed from disk.
    QTemporaryDir radice;
    db::DatabasePtr progetto, archivi;
};

} // namespace

// Calculation type 2 takes the glass code from the archive row that PROSPETTOC1ID points to; types
// 1 and 0 take it from the words of TIPOVETRO and ignore the row.
TEST_F(CodiciArchivi, VetroDalProspettoODalTesto)
{
    // The three archive rows cover the branches of the table lookup: TIPO 1 gives "0" whatever the
    // text says, TIPO 2 gives "2" with EMISSIVITA 2 and "1" with EMISSIVITA 1. The returned ids
    // are what the window rows store in PROSPETTOC1ID.
    const qint64 normale = AggiungiRigaProva(archivi, QStringLiteral("PROSPETTOC1UG"), {{"TIPO", 1}, {"EMISSIVITA", 3}});
    const qint64 bassoEmissivo = AggiungiRigaProva(archivi, QStringLiteral("PROSPETTOC1UG"), {{"TIPO", 2}, {"EMISSIVITA", 2}});
    const qint64 emissivita1 = AggiungiRigaProva(archivi, QStringLiteral("PROSPETTOC1UG"), {{"TIPO", 2}, {"EMISSIVITA", 1}});

    db::Table infissi(progetto, QStringLiteral("INFISSI"));
    infissi.open();
    struct Caso {
        int calcolo;
        qint64 prospetto;
        const char *testo, *codice;
    };
    // The words are matched in lower case only, so "Doppio vetro" and "Triplo" give "0".
    // "pellicola" raises the code by one: "doppio" goes from 1 to 2, "triplo" from 3 to 4. With
    // type 2 and id 999 there is no row to read, and the text decides: "doppio" gives "1".
    const Caso casi[] = {
        {2, normale, "", "0"},
        {2, bassoEmissivo, "triplo", "2"},  // from the table, not the text
        {2, emissivita1, "", "1"},
        {2, 999, "doppio", "1"},  // a missing row
        {1, normale, "Vetrocamera doppio con pellicola", "2"},
        {1, 0, "vetro doppio", "1"},
        {1, 0, "Doppio vetro", "0"},
        {1, 0, "Triplo", "0"},
        {0, 0, "triplo", "3"},
        {0, 0, "triplo con pellicola", "4"},
        {0, 0, "doppio o triplo", "3"},  // both words: the triple glass wins
        {0, 0, "", "0"},
    };
    // The function reads whichever row the cursor stands on, so each case appends its own row and
    // relies on the cursor staying there.
    for (const Caso &c : casi) {
        Infisso(infissi, {{"TIPOCALCOLOVETRO", c.calcolo}, {"PROSPETTOC1ID", c.prospetto}, {"TIPOVETRO", QString::fromUtf8(c.testo)}});
        EXPECT_EQ(CodiceTipoVetro(archivi, infissi).toStdString(), c.codice) << c.calcolo << " " << c.prospetto << " " << c.testo;
    }
}

TEST_F(CodiciArchivi, TelaioDalProspettoODalMateriale)
{
    // Appends a frame row and returns its id. The description carries the order number, so the
    // check on DescrizioneTelaio also proves that the right row was read.
    auto telaio = [&](int ordine) {
        return AggiungiRigaProva(archivi, QStringLiteral("PROSPETTOC2"),
                                 {{"ORDINE", ordine}, {"DESCRIZIONE", QStringLiteral("Telaio %1").arg(ordine)}});
    };
    db::Table infissi(progetto, QStringLiteral("INFISSI"));
    infissi.open();
    // The code depends on the range ORDINE falls in: 6 and 13 share "1", while their neighbours 5
    // and 14 give "0" and "2". Both 20 and 0 end in "4". The material is set to 1 throughout,
    // which alone would give "1" and "Legno", so reading it by mistake would show up at order 5.
    const std::pair<int, const char *> ordini[] = {{5, "0"}, {6, "1"}, {13, "1"}, {14, "2"}, {19, "3"}, {20, "4"}, {0, "4"}};
    for (const auto &[ordine, codice] : ordini) {
        Infisso(infissi, {{"TIPOCALCOLOTELAIO", 2}, {"PROSPETTOC2ID", telaio(ordine)}, {"MATERIALETELAIO", 1}});
        EXPECT_EQ(CodiceTipoTelaio(archivi, infissi).toStdString(), codice) << ordine;
        EXPECT_EQ(DescrizioneTelaio(archivi, infissi), QStringLiteral("Telaio %1").arg(ordine));
    }
    // Unlike the glass, a frame whose archive row is missing does not fall back on the other
    // source: material 1 is ignored and the result is "4" with "Altro".
    Infisso(infissi, {{"TIPOCALCOLOTELAIO", 2}, {"PROSPETTOC2ID", 999}, {"MATERIALETELAIO", 1}});
    EXPECT_EQ(CodiceTipoTelaio(archivi, infissi), QStringLiteral("4"));
    EXPECT_EQ(DescrizioneTelaio(archivi, infissi), QStringLiteral("Altro"));
    // A calculation type other than 1 and 2 uses neither source. The row exists and would give
    // "0", the material would give "1", yet the answer is "4" and "Altro".
    Infisso(infissi, {{"TIPOCALCOLOTELAIO", 3}, {"PROSPETTOC2ID", telaio(5)}, {"MATERIALETELAIO", 1}});
    EXPECT_EQ(CodiceTipoTelaio(archivi, infissi), QStringLiteral("4"));
    EXPECT_EQ(DescrizioneTelaio(archivi, infissi), QStringLiteral("Altro"));

    // Code and description are mapped separately and do not follow one another: materials 3 and 4
    // are both "Metallo" but give "3" and "2". Values outside 1 to 7, here 0 and 8, give code "4"
    // with "Poliuretano", not the "Altro" of the table branch.
    const std::tuple<int, const char *, const char *> materiali[] = {
        {1, "1", "Legno"}, {2, "1", "Legno"}, {3, "3", "Metallo"}, {4, "2", "Metallo"}, {5, "0", "Poliuretano"},
        {6, "0", "PVC"},   {7, "0", "PVC"},   {0, "4", "Poliuretano"}, {8, "4", "Poliuretano"},
    };
    for (const auto &[materiale, codice, descrizione] : materiali) {
        Infisso(infissi, {{"TIPOCALCOLOTELAIO", 1}, {"MATERIALETELAIO", materiale}});
        EXPECT_EQ(CodiceTipoTelaio(archivi, infissi).toStdString(), codice) << materiale;
        EXPECT_EQ(DescrizioneTelaio(archivi, infissi).toStdString(), descrizione) << materiale;
    }
}

// A bridge has no category of its own: PADRE holds the IDUNICO of its group, a row of the same
// table, and the group's short description decides the code.
TEST_F(CodiciArchivi, CategoriaPonteTermicoDalGruppo)
{
    db::Table ponti(progetto, QStringLiteral("PONTITERMICI"));
    ponti.open();
    struct Caso {
        const char *gruppo, *codice;
    };
    // "8" is the fallback, reached by an empty group name and by the mixed-case "Balcone". A name
    // holding two known words, "TETTO E BALCONE", gets the code of TETTO.
    const Caso casi[] = {
        {"TETTO", "0"},         {"BALCONE IN AGGETTO", "1"}, {"Balcone", "8"},         {"ANGOLI", "2"},
        {"SOLAIO INTERMEDIO", "3"}, {"PARETE INTERNA", "4"}, {"PILASTRO", "6"},       {"SERRAMENTO", "7"},
        {"TETTO E BALCONE", "0"}, {"", "8"},
    };
    for (const Caso &c : casi) {
        // The group has to be appended first, since the bridge needs its id, and the bridge last,
        // so that the cursor stands on it when the function is called.
        const qint64 gruppo = AggiungiRigaProva(ponti, {{"PADRE", 0}, {"DESCRIZIONEBREVE", QString::fromUtf8(c.gruppo)}});
        const qint64 ponte = AggiungiRigaProva(ponti, {{"PADRE", gruppo}, {"DESCRIZIONEBREVE", QStringLiteral("Ponte")}});
        // Precondition of the two checks below: were the cursor on the group, the code would be
        // read from the wrong row and the cursor check would prove nothing.
        ASSERT_EQ(ponti.field(QStringLiteral("IDUNICO")).asInteger(), ponte);
        EXPECT_EQ(CodiceCategoriaPonteTermico(ponti).toStdString(), c.codice) << c.gruppo;
        EXPECT_EQ(ponti.field(QStringLiteral("IDUNICO")).asInteger(), ponte) << "the caller's cursor moved";
    }
    // The parent 9999 does not exist. The row's own text contains TETTO, so "8" instead of "0"
    // shows that a bridge's own description is never used in place of its group's.
    AggiungiRigaProva(ponti, {{"PADRE", 9999}, {"DESCRIZIONEBREVE", QStringLiteral("TETTO orfano")}});
    EXPECT_EQ(CodiceCategoriaPonteTermico(ponti), QStringLiteral("8"));
}

TEST_F(CodiciArchivi, UbicazioneETipologiaDallaRigaDelGeneratore)
{
    db::Table generatori(progetto, QStringLiteral("GENERATORE"));
    generatori.open();
    // District heating reads its location from TR_UBICAZIONE_SS, where 2 gives "1". B2_UBICAZIONE
    // is filled as well, and its 4 would give "2", as the boiler row below does, so the test tells
    // the two fields apart.
    AggiungiRigaProva(generatori, {{"TIPOGENERATORE", QStringLiteral("TELERISCALDAMENTO")}, {"B2_UBICAZIONE", 4}, {"TR_UBICAZIONE_SS", 2}});
    EXPECT_EQ(CodiceUbicazioneGeneratore(generatori), QStringLiteral("1"));
    AggiungiRigaProva(generatori, {{"TIPOGENERATORE", QStringLiteral("CALDAIA")}, {"B2_UBICAZIONE", 4}});
    EXPECT_EQ(CodiceUbicazioneGeneratore(generatori), QStringLiteral("2"));
    AggiungiRigaProva(generatori, {{"TIPOGENERATORE", QStringLiteral("CALDAIA")}});  // never written: 0
    EXPECT_EQ(CodiceUbicazioneGeneratore(generatori), QStringLiteral("0"));

    // The peak-power factor as its field gives it back.
    const std::pair<double, const char *> fattori[] = {{0.035, "3"}, {0.105, "4"}, {0.095, "5"}, {0.12, "6"}, {0.15, "0"}};
    // The factor is written to the table and read back before the lookup, so the match has to hold
    // for the stored value and not just for the literal. 0.15 is not among the known factors and
    // gives "0".
    for (const auto &[fattore, codice] : fattori) {
        AggiungiRigaProva(generatori, {{"FV_FATTOREPOTENZA", fattore}});
        EXPECT_EQ(CodiceTipologiaFotovoltaico(generatori.field(QStringLiteral("FV_FATTOREPOTENZA")).asDouble()).toStdString(),
                  codice)
            << fattore;
    }
}

// The prefix of the layer's code picks the table, the extended description is preferred to the
// short one, and the two flags are worked out for rows of MATERIALI only.
TEST_F(CodiciArchivi, DescrizioneStratoEsuoiIndicatori)
{
    auto strato = [&](const char *tabella, ValoriProva valori) { AggiungiRigaProva(progetto, QLatin1String(tabella), valori); };
    strato("MATERIALI", {{"CODICE", QStringLiteral("MAT.001")}, {"DESCRIZIONEBREVE", QStringLiteral("Laterizio")},
                         {"DESCRIZIONEESTESA", QStringLiteral("Laterizio forato da tamponamento")}, {"RESISTENZAVAPORE", 9.0}});
    strato("MATERIALI", {{"CODICE", QStringLiteral("MAT.002")}, {"DESCRIZIONEBREVE", QString()},
                         {"DESCRIZIONEESTESA", QStringLiteral("Calcestruzzo ordinario")}, {"RESISTENZAVAPORE", 100.0}});
    strato("MATERIALI", {{"CODICE", QStringLiteral("MAT.003")}, {"DESCRIZIONEBREVE", QStringLiteral("Strato di aria non ventilato")},
                         {"DESCRIZIONEESTESA", QString()}, {"RESISTENZAVAPORE", 1.0}});
    // The extended text holds just a space and a line break. It has to count as empty, or the
    // exported description would be blank in place of "Guaina".
    strato("MATERIALI", {{"CODICE", QStringLiteral("MAT.004")}, {"DESCRIZIONEBREVE", QStringLiteral("Guaina")},
                         {"DESCRIZIONEESTESA", QStringLiteral(" \r\n")}, {"RESISTENZAVAPORE", 50000.0}});
    // The code contains both a single and a double quote, so the lookup must cope with either
    // character inside the value it searches for.
    strato("MATERIALI", {{"CODICE", QStringLiteral("MAT.0'5\"")}, {"DESCRIZIONEBREVE", QStringLiteral("Apici")}});
    // The text is about an air layer on purpose: the same words set the flag on MAT.003 but must
    // not set it here.
    strato("MURATURE", {{"CODICE", QStringLiteral("MUR.001")}, {"DESCRIZIONEBREVE", QStringLiteral("Muratura")},
                        {"DESCRIZIONEESTESA", QStringLiteral("Strato di aria in muratura")}});
    strato("SOLAI", {{"CODICE", QStringLiteral("SOL.001")}, {"DESCRIZIONEBREVE", QStringLiteral("Solaio")}});
    strato("SOLAI", {{"CODICE", QStringLiteral("XYZ.001")}, {"DESCRIZIONEESTESA", QStringLiteral("Altro prefisso")}});

    struct Caso {
        const char *codice;
        int spessore;
        const char *descrizione;
        bool barriera, aria;
    };
    // The thickness is in millimetres and the vapour barrier needs resistance times metres
    // strictly above 20. MAT.002 at 200 gives 100 x 0.200 = 20 and is no barrier, MAT.001 gives 9
    // x 0.300 = 2.7, MAT.004 gives 50000 x 0.001 = 50 and is one.
    const Caso casi[] = {
        {"MAT.001", 300, "Laterizio forato da tamponamento", false, false},
        {"MAT.002", 200, "Calcestruzzo ordinario", false, false},  // the short text is empty: the extended one stays
        {"MAT.002", 201, "Calcestruzzo ordinario", true, false},   // 100 x 0.201 m = 20.1 m, above 20
        {"MAT.003", 50, "Strato di aria non ventilato", false, true},
        {"MAT.004", 1, "Guaina", true, false},  // an extended text of blanks only gives way
        {"MAT.0'5\"", 10, "Apici", false, false},
        {"MUR.001", 300, "Strato di aria in muratura", false, false},  // no flags outside MATERIALI
        {"SOL.001", 250, "Solaio", false, false},
        {"XYZ.001", 10, "Altro prefisso", false, false},  // any other prefix: SOLAI
        {"MAT.999", 10, "", false, false},
        {"MUR.002", 10, "", false, false},
        {"", 10, "", false, false},
    };
    // A code found in no table, or an empty one, is no error: the result has an empty description
    // and both flags false.
    for (const Caso &c : casi) {
        const DescrizioneStratoXML d = DescrizioneStrato(progetto, QString::fromUtf8(c.codice), c.spessore);
        EXPECT_EQ(d.descrizione.toStdString(), c.descrizione) << c.codice;
        EXPECT_EQ(d.barrieraVapore, c.barriera) << c.codice;
        EXPECT_EQ(d.stratoAria, c.aria) << c.codice;
    }
}

// The window's own cursors, filtered and standing on a row, are where they were after every
// lookup; a missing archive table stops the export with the database's error.
TEST_F(CodiciArchivi, ICursoriDelProgettoNonSiMuovono)
{
    const qint64 telaio = AggiungiRigaProva(archivi, QStringLiteral("PROSPETTOC2"), {{"ORDINE", 14}, {"DESCRIZIONE", QStringLiteral("Metallo")}});
    const qint64 vetro = AggiungiRigaProva(archivi, QStringLiteral("PROSPETTOC1UG"), {{"TIPO", 2}, {"EMISSIVITA", 2}});
    AggiungiRigaProva(archivi, QStringLiteral("PROSPETTOC1UG"), {{"TIPO", 1}, {"EMISSIVITA", 1}});

    // This cursor shows only TIPO 1, while the window rows point to the TIPO 2 row. A lookup
    // sharing its filter would not find the glass, and one lifting the filter would change the
    // record count checked below.
    db::Table vetri(archivi, QStringLiteral("PROSPETTOC1UG"));
    vetri.setFilter(QStringLiteral("TIPO = 1"));
    vetri.setFiltered(true);
    vetri.open();
    db::Table materiali(progetto, QStringLiteral("MATERIALI"));
    materiali.open();
    for (int i = 1; i <= 3; ++i)
        AggiungiRigaProva(materiali, {{"CODICE", QStringLiteral("MAT.00%1").arg(i)}, {"DESCRIZIONEBREVE", QStringLiteral("M%1").arg(i)}});
    // The filter hides MAT.001, the very code looked up later, and last() leaves the cursor on
    // MAT.003. The lookup must find the hidden row without touching either.
    materiali.setFilter(QStringLiteral("CODICE <> 'MAT.001'"));
    materiali.setFiltered(true);
    materiali.last();

    db::Table infissi(progetto, QStringLiteral("INFISSI"));
    infissi.open();
    for (int i = 0; i < 3; ++i)
        AggiungiRigaProva(infissi, {{"TIPOCALCOLOVETRO", 2}, {"PROSPETTOC1ID", vetro}, {"TIPOCALCOLOTELAIO", 2}, {"PROSPETTOC2ID", telaio}});
    infissi.setFilter(QStringLiteral("TIPOCALCOLOVETRO = 2"));
    infissi.setFiltered(true);
    // The middle one of three equal rows: a move in either direction changes the record number.
    infissi.setRecNo(2);

    EXPECT_EQ(CodiceTipoVetro(archivi, infissi), QStringLiteral("2"));
    EXPECT_EQ(CodiceTipoTelaio(archivi, infissi), QStringLiteral("2"));
    EXPECT_EQ(DescrizioneTelaio(archivi, infissi), QStringLiteral("Metallo"));
    EXPECT_EQ(DescrizioneStrato(progetto, QStringLiteral("MAT.001"), 10).descrizione, QStringLiteral("M1"));

    // The results above are right only if the lookups saw rows hidden from these cursors; from
    // here on the position, filter, visible rows and state of the cursors are compared with what
    // was set up.
    EXPECT_EQ(infissi.recNo(), 2);
    EXPECT_EQ(infissi.filter(), QStringLiteral("TIPOCALCOLOVETRO = 2"));
    EXPECT_EQ(vetri.recordCount(), 1);
    EXPECT_EQ(vetri.field(QStringLiteral("TIPO")).asInteger(), 1);
    EXPECT_EQ(materiali.field(QStringLiteral("CODICE")).asString(), QStringLiteral("MAT.003"));
    EXPECT_EQ(materiali.recordCount(), 2);
    EXPECT_EQ(materiali.state(), db::State::Browse);

    // The current window row has frame calculation type 2 and so needs this table. Its absence
    // must raise an error and not pass for a missing row, which would quietly give "4".
    archivi->dropTable(QStringLiteral("PROSPETTOC2"));
    EXPECT_THROW(CodiceTipoTelaio(archivi, infissi), db::Error);
    // Only the frame type changes, so the row still meets the filter on TIPOCALCOLOVETRO and stays
    // current. With type 1 the material is read; it was never written, hence "4".
    infissi.edit();
    infissi.field(QStringLiteral("TIPOCALCOLOTELAIO")).setInteger(1);
    infissi.post();
    EXPECT_EQ(CodiceTipoTelaio(archivi, infissi), QStringLiteral("4"));  // no frame table needed
}
