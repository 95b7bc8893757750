// Window types of the archive brought into a project: the window element with its wall,
// shutter box and bridge, the type, structures, panels and bridges copied each once, the
// answer of replace mode, and the inner temperature a room or a zone gives the copies.

#include "archives/envelope/windows/appendi_infissi.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "project/schema/elementi.h"
#include "support/righe_prova.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two temporary folders stand for the archive and the project. A test adds window types to the
// archive with Tipo, runs the copy with Appendi, then reads the project's database back with Conta
// and Trova.
class AppendiInfissiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both sides get the same four tables, because rows go from one to the other. ELEMENTI is
        // created in the project alone.
        for (const QTemporaryDir *d : {&cartellaArchivio, &cartellaProgetto}) {
            schema::CreaTabellaINFISSI(d->path(), true);
            schema::CreaTabellaSTRUTTURE(d->path(), true, true);
            schema::CreaTabellaSTRATISTRUTTURE(d->path(), true, true);
            schema::CreaTabellaPONTITERMICI(d->path(), true);
        }
        schema::CreaTabellaELEMENTI(cartellaProgetto.path(), true);
        archivio = db::Database::openFolder(cartellaArchivio.path());
        progetto = db::Database::openFolder(cartellaProgetto.path());
        // These two tables stay open on the archive and are the source pair that Appendi hands
        // over. Whatever a test checks in the project is read through other tables.
        for (auto &[t, nome] : {std::pair{&infissi, "INFISSI"}, std::pair{&ponti, "PONTITERMICI"}}) {
            t->setDatabase(archivio);
            t->setTableName(QLatin1String(nome));
            t->open();
        }
        categoria = AggiungiRigaProva(infissi, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Finestre"}});
        // The layer counts differ on purpose: a total in STRATISTRUTTUREV tells which structures
        // came over, such as 2 + 1 = 3 for wall and box, or 3 + 1 = 4 for the two panels.
        muretto = Struttura("STR.010", "Parapetto", 2);
        cassonetto = Struttura("STR.011", "Cassonetto", 1);
        pannello = Struttura("STR.020", "Pannello opaco", 3);
        // Same TIPOLOGIA as the panel before it, but another code, so only the code tells the two
        // apart.
        pannelloEsterno = Struttura("STR.021", "Pannello opaco", 1);
        const qint64 serramenti = AggiungiRigaProva(ponti, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "SERRAMENTI"}});
        AggiungiRigaProva(ponti, {{"TIPO", 1}, {"PADRE", serramenti}, {"CODICE", "PTR.105"},
                                  {"DESCRIZIONEBREVE", "Telaio a filo esterno"}, {"FORMULAPT", "0.1*VAR1"},
                                  {"FORMULAPTDESC", "Psi"}, {"VALIDITAPT1", "VAR1>0"}, {"DESCPTVAR1", "Spessore telaio"},
                                  {"UMPTVAR1", "m"}, {"TIPOBTNCLICKPTVAR1", 5}, {"TEMPERATURAINTERNA", 20}});
        // The filter leaves in the list only the bridges under this category. A bridge filed
        // elsewhere is still in the archive's table but is not offered, which the first test uses
        // with PTR.001.
        ponti.setFilter(QStringLiteral("PADRE = ") + QString::number(serramenti));
        ponti.setFiltered(true);
        // These two values are expected in the project's copies as outer adductance and outer
        // temperature.
        condizioni.adduttanzaEsterna = 23;
        condizioni.temperaturaEsterna = -5;
        // Type 2 is a room, and its 21 degrees differ from the 20 of the archive's bridge, so a
        // test can tell which was written. The last test turns the receiver into a zone with type
        // 1.
        vano.id = 41;
        vano.tipo = 2;
        vano.temperaturaInterna = 21;
    }

    qint64 Struttura(const char *codice, const char *tipologia, int strati)
    {
        // The 5.9 must not reach the project: a wall's copy is expected to hold 7.7 instead.
        const qint64 id = AggiungiRigaProva(archivio, QStringLiteral("STRUTTUREV"),
                                            {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", codice}, {"TIPOLOGIA", tipologia},
                                             {"TRASMITTANZA", 0.8}, {"ADDUTTANZAINTERNA", 5.9}});
        // Layers hang from the structure by its id, with ORDINE counted from 0. Three layers give
        // thicknesses 10, 20 and 30.
        for (int i = 0; i < strati; ++i)
            AggiungiRigaProva(archivio, QStringLiteral("STRATISTRUTTUREV"),
                              {{"IDUNICOSTRUTTURA", id}, {"ORDINE", i}, {"CODICESTRATO", "MAT.001"}, {"SPESSORE", 10 * (i + 1)}});
        return id;
    }

    qint64 Tipo(const char *codice, ValoriProva valori = {})
    {
        // Every type starts as 1200 x 1400 mm with a Uw of 1.4. The values passed in are written
        // afterwards, so they can also replace one of these.
        const qint64 id = AggiungiRigaProva(infissi, {{"TIPO", 1}, {"PADRE", categoria}, {"CODICE", codice},
                                                      {"LARGHEZZAINFISSO", 1200}, {"ALTEZZAINFISSO", 1400},
                                                      {"CONDUTTIVITATERMICA", 1.4}});
        // The edit acts on the current row, so the table must stand on the new type first.
        infissi.locate(QStringLiteral("IDUNICO"), id);
        infissi.edit();
        for (const auto &[campo, v] : valori)
            infissi.field(QLatin1String(campo)).setValue(v);
        infissi.post();
        return id;
    }

    EsitoAppendiInfissi Appendi(const QList<qint64> &scelte, ModoAppendiInfissi modo = ModoAppendiInfissi::Appendi)
    {
        // Conditions and receiver are the fixture's members as they are at this moment, so a test
        // that wants others changes them before the call.
        return AppendiInfissiAlProgetto({&infissi, &ponti}, scelte, progetto, condizioni, modo, vano);
    }

    int Conta(const QString &sql)
    {
        // The argument is a table name, with a WHERE clause after it if needed, and is joined to
        // the query as it is. Only the project is counted.
        db::Query q(progetto, QStringLiteral("SELECT COUNT(*) AS N FROM ") + sql);
        q.open();
        return int(q.field(QStringLiteral("N")).asInteger());
    }

    // The project's row of that table and code.
    void Trova(db::Table &t, const char *tabella, const char *campo, const char *codice)
    {
        t.setDatabase(progetto);
        t.setTableName(QLatin1String(tabella));
        t.open();
        // ASSERT_TRUE needs a function that returns void, so the row comes back through the table
        // passed in. A miss ends this function only, and the test goes on. Where several rows
        // match, the test reads just one of them.
        ASSERT_TRUE(t.locate(QLatin1String(campo), QLatin1String(codice))) << tabella << " " << codice;
    }

    // The folders come before the databases and tables, so they are destroyed after them, when
    // nothing holds their files open any more.
    QTemporaryDir cartellaArchivio, cartellaProgetto;
    db::DatabasePtr archivio, progetto;
    db::Table infissi, ponti;
    qint64 categoria = 0, muretto = 0, cassonetto = 0, pannello = 0, pannelloEsterno = 0;
    CondizioniInfissiProgetto condizioni;
    VanoDestinazione vano;
};

TEST_F(AppendiInfissiTest, AWindowWithItsBridgeGivesTheWindowElementAndABridgeAsLongAsItsPerimeter)
{
    const qint64 t = Tipo("INF.001", {{"CONSIDERAPONTETERMICO", true}, {"CODICEPONTETERMICO", "PTR.105"}});
    const EsitoAppendiInfissi esito = Appendi({t});
    // Append mode answers with this fixed word; replace mode answers with a text that carries the
    // type's code.
    EXPECT_EQ(esito.risultato, QStringLiteral("VERO"));
    ASSERT_EQ(esito.pontiAggiunti.size(), 1);

    db::Table finestra;
    // In ELEMENTI, type 5 is the window, 6 the bridge and 3 the wall or shutter box.
    Trova(finestra, "ELEMENTI", "TIPO", "5");
    EXPECT_EQ(finestra.field("CODICESTRUTTURA").asString(), QStringLiteral("INF.001"));
    EXPECT_EQ(finestra.field("DESCRIZIONE").asString(), QStringLiteral("Componente finestrato"));
    // The archive holds millimetres and the element metres: 1200 becomes 1.2 and 1400 becomes 1.4.
    EXPECT_DOUBLE_EQ(finestra.field("DIMENSIONE").asDouble(), 1.2);
    EXPECT_DOUBLE_EQ(finestra.field("ALTEZZA").asDouble(), 1.4);
    EXPECT_EQ(finestra.field("TILT").asInteger(), 90);
    EXPECT_EQ(finestra.field("ORIENTAMENTO").asString(), QStringLiteral("Sud"));
    EXPECT_EQ(finestra.field("IDVANO").asInteger(), 41);
    EXPECT_DOUBLE_EQ(finestra.field("COEFFICIENTEESPOSIZIONE").asDouble(), 1.0);
    EXPECT_FALSE(finestra.field("ESCLUDIDAVERIFICHE").asBool());
    // The order is the row's own id. The bridge element and the bridge's copy below follow the
    // same rule.
    EXPECT_EQ(finestra.field("ORDINE").asInteger(), finestra.field("IDUNICO").asInteger());

    db::Table ponte;
    Trova(ponte, "ELEMENTI", "TIPO", "6");
    // The answer lists the ids of the new bridge elements, not those of the rows copied into
    // PONTITERMICI.
    EXPECT_EQ(ponte.field("IDUNICO").asInteger(), esito.pontiAggiunti.first());
    EXPECT_EQ(ponte.field("CODICESTRUTTURA").asString(), QStringLiteral("PTR.105"));
    EXPECT_EQ(ponte.field("DESCRIZIONE").asString(), QStringLiteral("Ponte termico"));
    EXPECT_DOUBLE_EQ(ponte.field("LUNGHEZZAPONTE").asDouble(), 5.2) << "2 × 1.2 m + 2 × 1.4 m";
    // A bridge is measured by its length alone, so the width stays null and not zero.
    EXPECT_TRUE(ponte.field("DIMENSIONE").isNull());
    EXPECT_EQ(ponte.field("FORMULAPT").asString(), QStringLiteral("0.1*VAR1"));
    EXPECT_EQ(ponte.field("VALIDITAPT1").asString(), QStringLiteral("VAR1>0"));
    // The description gets a space before and a colon after it, as a label. An unused variable
    // must stay empty, without a lone colon.
    EXPECT_EQ(ponte.field("DESCPTVAR1").asString(), QStringLiteral(" Spessore telaio:"));
    EXPECT_TRUE(ponte.field("DESCPTVAR2").asString().isEmpty());
    EXPECT_EQ(ponte.field("UMPTVAR1").asString(), QStringLiteral("m"));
    EXPECT_EQ(ponte.field("TIPOBTNCLICKPTVAR1").asInteger(), 5);
    EXPECT_EQ(ponte.field("ORDINE").asInteger(), ponte.field("IDUNICO").asInteger());

    db::Table copia;
    Trova(copia, "PONTITERMICI", "CODICE", "PTR.105");
    // In the archive this bridge hangs from a category; the project's copy goes to the root.
    EXPECT_EQ(copia.field("PADRE").asInteger(), 0);
    EXPECT_DOUBLE_EQ(copia.field("TEMPERATURAINTERNA").asDouble(), 21) << "the room's, not the archive's 20";
    EXPECT_DOUBLE_EQ(copia.field("TEMPERATURAESTERNA").asDouble(), -5);
    EXPECT_EQ(copia.field("ORDINE").asInteger(), copia.field("IDUNICO").asInteger());
    db::Table tipo;
    Trova(tipo, "INFISSI", "CODICE", "INF.001");
    EXPECT_EQ(tipo.field("PADRE").asInteger(), 0) << "whatever its archive category";
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI")), 2);

    // a bridge outside the list offered (another category) adds nothing
    AggiungiRigaProva(archivio, QStringLiteral("PONTITERMICI"), {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "PTR.001"}});
    const qint64 t2 = Tipo("INF.002", {{"CONSIDERAPONTETERMICO", true}, {"CODICEPONTETERMICO", "PTR.001"}});
    EXPECT_TRUE(Appendi({t2}).pontiAggiunti.isEmpty());
    // The one bridge element left is that of the first append.
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE TIPO = 6")), 1);
}

TEST_F(AppendiInfissiTest, ATypeTheProjectHasAddsOnlyElementsAndTheProjectsCopyKeepsItsValues)
{
    const qint64 t = Tipo("INF.001");
    // The same code with 2.8 against the archive's 1.4: an overwrite of the project's row would
    // show in the value, a second copy in the count.
    AggiungiRigaProva(progetto, QStringLiteral("INFISSI"), {{"TIPO", 1}, {"CODICE", "INF.001"}, {"CONDUTTIVITATERMICA", 2.8}});
    Appendi({t});
    EXPECT_EQ(Conta(QStringLiteral("INFISSI")), 1);
    db::Table tipo;
    Trova(tipo, "INFISSI", "CODICE", "INF.001");
    EXPECT_DOUBLE_EQ(tipo.field("CONDUTTIVITATERMICA").asDouble(), 2.8);
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE TIPO = 5")), 1);
}

TEST_F(AppendiInfissiTest, TwoAppendsOfATypeWithWallAndBoxCopyEachStructureOnceWithItsLayers)
{
    const qint64 t = Tipo("INF.001", {{"CONSIDERAMURETTO", true}, {"CODICEMURETTO", "STR.010"}, {"MURETTOALTEZZA", 900},
                                      {"CONSIDERACASSONETTO", true}, {"CODICECASSONETTO", "STR.011"},
                                      {"CASSONETTOALTEZZA", 300}});
    Appendi({t});
    // The second run meets a project that already has the type and both structures, so it may add
    // elements only.
    Appendi({t});
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE CODICESTRUTTURA = 'STR.010'")), 2);
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE CODICESTRUTTURA = 'STR.011'")), 2);
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV")), 2);
    EXPECT_EQ(Conta(QStringLiteral("STRATISTRUTTUREV")), 3) << "two layers of the wall, one of the box";

    db::Table parete;
    Trova(parete, "ELEMENTI", "CODICESTRUTTURA", "STR.010");
    // The shutter box is type 3 too, which is why the last count of this test is 4: two appends,
    // each with a wall and a box.
    EXPECT_EQ(parete.field("TIPO").asInteger(), 3);
    EXPECT_EQ(parete.field("DESCRIZIONE").asString(), QStringLiteral("Parapetto"));
    // The width is the window's, 1200 mm, while the height is the wall's own, 900 mm.
    EXPECT_DOUBLE_EQ(parete.field("DIMENSIONE").asDouble(), 1.2);
    EXPECT_DOUBLE_EQ(parete.field("ALTEZZA").asDouble(), 0.9);
    EXPECT_FALSE(parete.field("PARETEINTERNA").asBool());
    EXPECT_EQ(parete.field("TILT").asInteger(), 90) << "a vertical plane in the sun, as the window above it";
    db::Table cassone;
    Trova(cassone, "ELEMENTI", "CODICESTRUTTURA", "STR.011");
    EXPECT_DOUBLE_EQ(cassone.field("ALTEZZA").asDouble(), 0.3);
    EXPECT_EQ(cassone.field("TILT").asInteger(), 90);
    EXPECT_EQ(cassone.field("DESCRIZIONE").asString(), QStringLiteral("Cassonetto"));

    db::Table struttura;
    Trova(struttura, "STRUTTUREV", "CODICE", "STR.010");
    EXPECT_DOUBLE_EQ(struttura.field("ADDUTTANZAESTERNA").asDouble(), 23);
    // The archive's structure says 5.9, so this value is set during the copy and not carried over.
    EXPECT_DOUBLE_EQ(struttura.field("ADDUTTANZAINTERNA").asDouble(), 7.7);
    EXPECT_DOUBLE_EQ(struttura.field("TEMPERATURAINTERNA").asDouble(), 21);
    EXPECT_DOUBLE_EQ(struttura.field("TEMPERATURAESTERNA").asDouble(), -5);

    // a wall ticked but naming no structure adds nothing
    const qint64 t2 = Tipo("INF.002", {{"CONSIDERAMURETTO", true}, {"CODICEMURETTO", "STR.999"}});
    Appendi({t2});
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE TIPO = 3")), 4);
}

TEST_F(AppendiInfissiTest, ADoubleWindowsTwoOpaquePanelsAreCopiedOnceEachAndAddNoElement)
{
    // INFISSODOPPIO is what brings the outer panel into use; the single window at the end names
    // one without it.
    const qint64 doppio = Tipo("INF.001", {{"INFISSODOPPIO", true}, {"CODICEPANNELLOOPACO", "STR.020"},
                                           {"CODICEPANNELLOOPACOEXT", "STR.021"}});
    const qint64 stesso = Tipo("INF.002", {{"CODICEPANNELLOOPACO", "STR.020"}});
    // Both types name STR.020 in the same call, so the copy made for the first must be found when
    // the second is handled.
    Appendi({doppio, stesso});
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV WHERE CODICE = 'STR.020'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV WHERE CODICE = 'STR.021'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("STRATISTRUTTUREV")), 4) << "three layers of one panel, one of the other";
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI")), 2) << "the two windows only";

    // the outer panel of a single window is not in use
    const qint64 singolo = Tipo("INF.003", {{"CODICEPANNELLOOPACOEXT", "STR.010"}});
    Appendi({singolo});
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV WHERE CODICE = 'STR.010'")), 0);
}

TEST_F(AppendiInfissiTest, ReplaceModeOnlyCopiesTheTypeAndSaysWhetherItWasNew)
{
    const qint64 t = Tipo("INF.001", {{"CONSIDERAMURETTO", true}, {"CODICEMURETTO", "STR.010"}});
    // The prefix says whether the type was copied (OK) or was already there (NO), and the code
    // follows it.
    EXPECT_EQ(Appendi({t}, ModoAppendiInfissi::Sostituisci).risultato, QStringLiteral("OK -INF.001"));
    EXPECT_EQ(Appendi({t}, ModoAppendiInfissi::Sostituisci).risultato, QStringLiteral("NO -INF.001"));
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI")), 0);
    // The type has its wall ticked, yet in this mode the wall's structure stays behind as well.
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV")), 0);
    EXPECT_EQ(Conta(QStringLiteral("INFISSI")), 1);
    // nothing chosen (a category): the result stays as it was
    EXPECT_TRUE(AppendiInfissiAlProgetto({&infissi, &ponti}, {categoria}, progetto, condizioni,
                                         ModoAppendiInfissi::Sostituisci, vano)
                    .risultato.isEmpty());
}

TEST_F(AppendiInfissiTest, AZoneAsReceiverGivesTheCopiesAnInnerTemperatureOfZero)
{
    // The room's 21 degrees are still in the receiver; only its type changes, and that alone must
    // turn the copies to zero.
    vano.tipo = 1;
    const qint64 t = Tipo("INF.001", {{"CONSIDERAMURETTO", true}, {"CODICEMURETTO", "STR.010"},
                                      {"CONSIDERAPONTETERMICO", true}, {"CODICEPONTETERMICO", "PTR.105"}});
    Appendi({t});
    db::Table struttura, ponte;
    Trova(struttura, "STRUTTUREV", "CODICE", "STR.010");
    EXPECT_DOUBLE_EQ(struttura.field("TEMPERATURAINTERNA").asDouble(), 0);
    Trova(ponte, "PONTITERMICI", "CODICE", "PTR.105");
    // Neither the receiver's 21 nor the archive's own 20 is kept.
    EXPECT_DOUBLE_EQ(ponte.field("TEMPERATURAINTERNA").asDouble(), 0);
}

} // namespace
