// Structures of the archive copied into a project: each once, with its layers, at the root,
// with the project's conductances; one element per structure chosen; the answer of each mode;
// all or nothing.

#include "archives/envelope/common/copia_in_progetto.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "project/schema/elementi.h"
#include "support/righe_prova.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two temporary folders receive the same structure and layer tables, one as archive and one as
// project, and only the project also has ELEMENTI. SetUp fills the archive with a category and two
// structures; each test then runs AppendiStruttureAlProgetto from the open archive table and reads
// the project back through a table or a count. The archive and project values differ on purpose,
// so an assertion shows which side a copied field came from.
class CopiaInProgettoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both folders need the vertical and the horizontal pair of tables, because the tests copy
        // a wall from STRUTTUREV and a floor from STRUTTUREH.
        for (const QTemporaryDir *d : {&cartellaArchivio, &cartellaProgetto})
            for (bool verticali : {true, false}) {
                schema::CreaTabellaSTRUTTURE(d->path(), verticali, true);
                schema::CreaTabellaSTRATISTRUTTURE(d->path(), verticali, true);
            }
        schema::CreaTabellaELEMENTI(cartellaProgetto.path(), true);
        archivio = db::Database::openFolder(cartellaArchivio.path());
        progetto = db::Database::openFolder(cartellaProgetto.path());
        strutture.setDatabase(archivio);
        strutture.setTableName(QStringLiteral("STRUTTUREV"));
        strutture.open();
        // The structures hang under this category and not at the root, so a PADRE of 0 in the
        // project can't simply be the archive's value carried over.
        const qint64 categoria = AggiungiRigaProva(strutture, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Pareti"}});
        // The resistance is given by hand and is not the sum of the layers, which would be 0.015 +
        // 0.3 + 0.08 = 0.395. Finding 2.5 in the project therefore means the stored value was
        // copied.
        muro = Struttura(categoria, "STR.001", 2.5, {{"MAT.001", 15}, {"MUR.001", 300}, {"MAT.004", 80}});
        altro = Struttura(categoria, "STR.002", 1.25, {{"MAT.003", 200}});
        // 20 differs from the 25 that Struttura writes in the archive. No internal conductance is
        // set here, so the 7.7 a later test expects does not come from this fixture.
        condizioni.adduttanzaEsterna = 20;
        condizioni.temperaturaInterna = 21;
        condizioni.temperaturaEsterna = -5;
        // These values are unlike any others in the fixture, so they can be recognised in IDVANO,
        // ALTEZZA and DIMENSIONE of the elements created.
        vano.id = 77;
        vano.altezzaMedia = 2.7;
        vano.superficieNetta = 18.5;
    }

    // Writes a structure row through the shared archive table and ties its layers to it by the new
    // row's id, which it returns for use as a choice in Appendi.
    qint64 Struttura(qint64 padre, const char *codice, double resistenza,
                     std::initializer_list<std::pair<const char *, int>> strati)
    {
        const qint64 id = AggiungiRigaProva(strutture, {{"TIPO", 1}, {"PADRE", padre}, {"CODICE", codice},
                                                        {"TIPOLOGIA", "Parete"}, {"RESISTENZA", resistenza},
                                                        {"ADDUTTANZAESTERNA", 25}, {"ADDUTTANZAINTERNA", 5.9},
                                                        {"STRUTTURACALCOLATA", true}});
        // Counts down, so the layers are stored in the reverse of their ORDINE: for the wall
        // MAT.001 gets 10, MUR.001 gets 9 and MAT.004 gets 8. A copy that followed the writing
        // order would be told apart from one that follows ORDINE.
        int ordine = 10;
        for (const auto &[c, spessore] : strati)
            AggiungiRigaProva(archivio, QStringLiteral("STRATISTRUTTUREV"),
                              {{"IDUNICOSTRUTTURA", id}, {"ORDINE", ordine--}, {"CODICESTRATO", c},
                               {"SPESSORE", spessore}, {"RESISTENZATERMICA", spessore / 1000.0}});
        return id;
    }

    // Runs on the project, never on the archive. The statement must name its count N, since that
    // is the field read back.
    int Conta(const QString &sql)
    {
        db::Query q(progetto, sql);
        q.open();
        return int(q.field(QStringLiteral("N")).asInteger());
    }

    // The text is taken by value, handed to the call by reference and returned, so a test can pass
    // a starting answer and see whether the call left it alone.
    QString Appendi(const QList<qint64> &scelte, ModoAppendiStrutture modo, QString risultato = {})
    {
        AppendiStruttureAlProgetto(strutture, scelte, progetto, condizioni, modo, vano, risultato);
        return risultato;
    }

    // Members are destroyed in reverse order: the table goes first, then the database handles, and
    // the folders are removed last. Keep the folders declared before what is opened in them.
    QTemporaryDir cartellaArchivio, cartellaProgetto;
    db::DatabasePtr archivio, progetto;
    db::Table strutture;
    qint64 muro = 0, altro = 0;
    CondizioniStrutturaProgetto condizioni;
    VanoDestinazione vano;
};

// Two separate calls, so the second meets a structure already in the project. It must add an
// element but no structure and no layers: 3 layer rows remain, where a second copy would make 6.
TEST_F(CopiaInProgettoTest, TheSameStructureTwiceGivesTwoElementsAndOneProjectStructure)
{
    EXPECT_EQ(Appendi({muro}, ModoAppendiStrutture::Appendi), QStringLiteral("VERO"));
    EXPECT_EQ(Appendi({muro}, ModoAppendiStrutture::Appendi), QStringLiteral("VERO"));
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) AS N FROM ELEMENTI WHERE CODICESTRUTTURA='STR.001'")), 2);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) AS N FROM STRUTTUREV")), 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) AS N FROM STRATISTRUTTUREV")), 3);

    db::Table e(progetto, QStringLiteral("ELEMENTI"));
    e.open();
    ASSERT_TRUE(e.locate(QStringLiteral("CODICESTRUTTURA"), QStringLiteral("STR.001")));
    EXPECT_EQ(e.field("IDVANO").asInteger(), 77);
    EXPECT_EQ(e.field("TIPO").asInteger(), 3);
    // The archive row carries no description of its own; the text expected here equals its
    // TIPOLOGIA.
    EXPECT_EQ(e.field("DESCRIZIONE").asString(), QStringLiteral("Parete"));
    EXPECT_EQ(e.field("ORIENTAMENTO").asString(), QStringLiteral("Sud"));
    EXPECT_DOUBLE_EQ(e.field("ALTEZZA").asDouble(), 2.7);
    EXPECT_EQ(e.field("TILT").asInteger(), 90);
    EXPECT_DOUBLE_EQ(e.field("COEFFICIENTEASSORBIMENTOSOLARE").asDouble(), 0.3);
    EXPECT_EQ(e.field("CENED_FT").asString(), QStringLiteral("1"));
    // The order number is the row's own id, so two elements of the same structure still have
    // distinct positions.
    EXPECT_EQ(e.field("ORDINE").asInteger(), e.field("IDUNICO").asInteger());
}

// Two structures are copied in one call, so the project holds four layer rows and the layers of
// each must be linked to the right new structure id.
TEST_F(CopiaInProgettoTest, ACopiedStructureLandsAtTheRootWithTheProjectsConductancesAndItsLayersInOrder)
{
    Appendi({muro, altro}, ModoAppendiStrutture::Appendi);
    db::Table s(progetto, QStringLiteral("STRUTTUREV"));
    s.open();
    ASSERT_TRUE(s.locate(QStringLiteral("CODICE"), QStringLiteral("STR.001")));
    EXPECT_EQ(s.field("PADRE").asInteger(), 0) << "whatever its archive category";
    EXPECT_EQ(s.field("ORDINE").asInteger(), s.field("IDUNICO").asInteger());
    EXPECT_DOUBLE_EQ(s.field("ADDUTTANZAESTERNA").asDouble(), 20) << "the project's, not the archive's 25";
    EXPECT_DOUBLE_EQ(s.field("ADDUTTANZAINTERNA").asDouble(), 7.7) << "not the archive's 5.9";
    EXPECT_DOUBLE_EQ(s.field("TEMPERATURAINTERNA").asDouble(), 21);
    EXPECT_DOUBLE_EQ(s.field("TEMPERATURAESTERNA").asDouble(), -5);
    EXPECT_DOUBLE_EQ(s.field("RESISTENZA").asDouble(), 2.5);

    db::Table l(progetto, QStringLiteral("STRATISTRUTTUREV"));
    l.open();  // primary order IDUNICOSTRUTTURA;ORDINE;IDUNICO
    const qint64 id = s.field("IDUNICO").asInteger();
    // Only the first key column is bounded, which selects the three layers of this wall and leaves
    // out the one of STR.002 while keeping the rest of the key as the sort order.
    l.setRange({id}, {id});
    QStringList codici;
    for (l.first(); !l.eof(); l.next()) {
        codici << l.field("CODICESTRATO").asString();
        // The archive's 8, 9, 10 are not kept: each layer is numbered by its new id. The sequence
        // survives only if the layers are inserted in archive order, MAT.004 first.
        EXPECT_EQ(l.field("ORDINE").asInteger(), l.field("IDUNICO").asInteger());
    }
    // the archive's order (by ORDINE, not by the order the rows were written)
    EXPECT_EQ(codici, (QStringList{"MAT.004", "MUR.001", "MAT.001"}));

    // a floor: kind 4, on the lower side, as large as the room
    db::Table h(archivio, QStringLiteral("STRUTTUREH"));
    h.open();
    // The floor has neither layers nor a typology, and it is passed with its own source table
    // instead of the fixture's wall table.
    const qint64 solaio = AggiungiRigaProva(h, {{"TIPO", 1}, {"CODICE", "SOL.001"}});
    QString risultato;
    AppendiStruttureAlProgetto(h, {solaio}, progetto, condizioni, ModoAppendiStrutture::Appendi, vano, risultato);
    db::Table e(progetto, QStringLiteral("ELEMENTI"));
    e.open();
    ASSERT_TRUE(e.locate(QStringLiteral("CODICESTRUTTURA"), QStringLiteral("SOL.001")));
    EXPECT_EQ(e.field("TIPO").asInteger(), 4);
    EXPECT_EQ(e.field("TIPOSOLAIO").asString(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(e.field("DIMENSIONE").asDouble(), 18.5);
    EXPECT_EQ(e.field("TILT").asInteger(), 0);
    EXPECT_TRUE(e.field("ORIENTAMENTO").isNull());
}

// The project's STR.001 has another resistance, conductance and layer than the archive's, so an
// overwrite or a merge would show. The two rows are matched by code.
TEST_F(CopiaInProgettoTest, AStructureAlreadyInTheProjectKeepsTheProjectsValues)
{
    const qint64 propria = AggiungiRigaProva(progetto, QStringLiteral("STRUTTUREV"),
                                             {{"TIPO", 1}, {"CODICE", "STR.001"}, {"RESISTENZA", 4.0},
                                              {"ADDUTTANZAESTERNA", 12.0}});
    AggiungiRigaProva(progetto, QStringLiteral("STRATISTRUTTUREV"), {{"IDUNICOSTRUTTURA", propria}, {"CODICESTRATO", "MAT.002"}});
    // The answer starts with NO when the project already has the code, and with OK when the
    // structure was copied in.
    EXPECT_EQ(Appendi({muro}, ModoAppendiStrutture::Sostituisci), QStringLiteral("NO -STR.001"));
    EXPECT_EQ(Appendi({altro}, ModoAppendiStrutture::Sostituisci), QStringLiteral("OK -STR.002"));
    db::Table s(progetto, QStringLiteral("STRUTTUREV"));
    s.open();
    ASSERT_TRUE(s.locate(QStringLiteral("CODICE"), QStringLiteral("STR.001")));
    EXPECT_DOUBLE_EQ(s.field("RESISTENZA").asDouble(), 4.0);
    EXPECT_DOUBLE_EQ(s.field("ADDUTTANZAESTERNA").asDouble(), 12.0);
    // The single layer is the project's own; adding the archive's three would give 4.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) AS N FROM STRATISTRUTTUREV WHERE IDUNICOSTRUTTURA=%1").arg(propria)), 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) AS N FROM ELEMENTI")), 0) << "replace mode appends no element";
}

TEST_F(CopiaInProgettoTest, ReturnModeReportsTheArchivesResistanceAlsoForAStructureTheProjectHas)
{
    // 9.0 in the project against 1.25 in the archive shows which of the two the answer reports.
    AggiungiRigaProva(progetto, QStringLiteral("STRUTTUREV"), {{"TIPO", 1}, {"CODICE", "STR.002"}, {"RESISTENZA", 9.0}});
    // The answer is the resistance, a plus sign and the code, with a decimal comma and no padding
    // zeros: 2.5 is written 2,5.
    EXPECT_EQ(Appendi({altro}, ModoAppendiStrutture::Resistenza), QStringLiteral("1,25+STR.002"));
    EXPECT_EQ(Appendi({muro}, ModoAppendiStrutture::Resistenza), QStringLiteral("2,5+STR.001"));
    // nothing chosen: nothing written, the answer as it was
    EXPECT_EQ(Appendi({}, ModoAppendiStrutture::Appendi, QStringLiteral("prima")), QStringLiteral("prima"));
    // Covers all three calls above: neither the resistance mode nor an empty choice creates an
    // element.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) AS N FROM ELEMENTI")), 0);
}

TEST_F(CopiaInProgettoTest, AFailureOnTheWayLeavesTheProjectAsItWas)
{
    // Only the layer table goes. STRUTTUREV and ELEMENTI can still be written, so the zero counts
    // below mean that no row stays behind from the failed copy.
    progetto->dropTable(QStringLiteral("STRATISTRUTTUREV"));  // the layers cannot be written
    QString risultato;
    // Called directly and not through Appendi, whose return value would be lost with the
    // exception; here the answer can still be inspected afterwards.
    EXPECT_ANY_THROW(AppendiStruttureAlProgetto(strutture, {muro}, progetto, condizioni,
                                                ModoAppendiStrutture::Appendi, vano, risultato));
    EXPECT_TRUE(risultato.isEmpty());
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) AS N FROM ELEMENTI")), 0);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) AS N FROM STRUTTUREV")), 0);
}

} // namespace
