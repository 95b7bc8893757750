// Deleting, copying, pasting, dragging and duplicating project items, structure and
// composite actions and the bulk edit of room elements, on small projects.

#include "../pratica_fixture.h"

#include "common/recorded_messages.h"
#include "platform/db/query.h"
#include "project/items/appunti.h"
#include "project/items/duplicazioni.h"
#include "project/items/eliminazioni.h"
#include "project/items/generatori_zone.h"
#include "project/items/nuove_voci.h"
#include "project/items/strutture_elementi.h"
#include "project/items/trascinamento.h"

#include <QRandomGenerator>
#include <map>

namespace {

// A project of the fixture, with short ways to add what the items hang on.
struct Progetto {
    // Held by reference and not owned, so a Progetto must not outlive the project it was made
    // from.
    Pratica &p;
    // Opens the folder the project works in. Tables and queries made from it are separate handles:
    // they see what the project's own tables have posted, not an edit still pending there.
    db::DatabasePtr db() const { return db::Database::openFolder(p.cArchivioPath); }

    // Posts one row and returns its key. Callers leave IDUNICO out, so it can be read back only
    // after the post.
    qint64 Aggiungi(const char *tabella, std::initializer_list<std::pair<const char *, QVariant>> valori) const
    {
        db::Table t(db(), QLatin1String(tabella));
        t.open();
        t.append();
        for (const auto &[campo, valore] : valori)
            t.field(QLatin1String(campo)).setValue(valore);
        t.post();
        return t.field(QStringLiteral("IDUNICO")).asInteger();
    }
    // Counts the rows of a table, all of them when no condition is given. The condition goes into
    // the SQL as it stands, so text values need their own quotes.
    qint64 Righe(const QString &tabella, const QString &dove = {}) const
    {
        db::Query q(db(), QStringLiteral("SELECT COUNT(*) AS N FROM \"%1\"%2")
                              .arg(tabella, dove.isEmpty() ? QString() : QStringLiteral(" WHERE ") + dove));
        return q.open().field(QStringLiteral("N")).asInteger();
    }
    // Gives an invalid QVariant when the key is not there. Its toLongLong() is 0, so a comparison
    // with a real key fails, and isNull() tells that the row has gone.
    QVariant Valore(const QString &tabella, qint64 chiave, const char *campo) const
    {
        db::Table t(db(), tabella);
        t.open();
        return t.locate(QStringLiteral("IDUNICO"), chiave) ? t.field(QLatin1String(campo)).value() : QVariant();
    }
    // Returns the key of a row of this kind, or -1 when there is none. With several rows of the
    // kind it gives just the one that locate finds, so tests use it where one is expected.
    qint64 Voce(int tipo) const
    {
        db::Table t(db(), QStringLiteral("EDIFICIO"));
        t.open();
        return t.locate(QStringLiteral("TIPO"), tipo) ? t.field(QStringLiteral("IDUNICO")).asInteger() : -1;
    }
    // Takes a key and not a kind, so a kind goes through Voce first, as in VaiA(Voce(0)).
    // ASSERT_TRUE needs a void function and on failure leaves this helper, not the test that
    // called it.
    void VaiA(qint64 voce) const { ASSERT_TRUE(p.DBISAMTableEDIFICIO.locate(QStringLiteral("IDUNICO"), voce)) << voce; }

    qint64 Zona(const char *nome) const
    {
        // A zone is added from the building row; the append then leaves the new zone current,
        // which is where the key comes from.
        VaiA(Voce(0));
        AppendiZonaProgetto(p, QLatin1String(nome), false);
        return p.DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger();
    }
    qint64 Vano(qint64 zona, const char *nome) const
    {
        // AppendiNuovoVano refuses a current row that is neither a served zone nor a room, so the
        // tree is put on the zone first.
        VaiA(zona);
        return AppendiNuovoVano(p, QLatin1String(nome));
    }
    // A wall type (kind 3) or floor type (kind 4) with two layers.
    qint64 Struttura(int tipo, const char *codice) const
    {
        // Kind 3 means the vertical table, and any other value the horizontal one. The layer table
        // has the same name after STRATI: kind 3 gives STRUTTUREV and STRATISTRUTTUREV.
        const char *tab = tipo == 3 ? "STRUTTUREV" : "STRUTTUREH";
        const qint64 s = Aggiungi(tab, {{"CODICE", QLatin1String(codice)}});
        // Kept in a variable so that the pointer from constData() stays valid through the loop.
        const QByteArray strati = QByteArray("STRATI") + tab;
        for (int i = 1; i <= 2; ++i)
            Aggiungi(strati.constData(), {{"IDUNICOSTRUTTURA", s}, {"ORDINE", i}});
        return s;
    }
    // Adds an element to a room. The structure is named by its code, not its key, and parete 0
    // means that the element belongs to no composite.
    qint64 Elemento(qint64 vano, int tipo, const char *codice, int parete = 0) const
    {
        const qint64 e = Aggiungi("ELEMENTI", {{"IDVANO", vano}, {"TIPO", tipo}, {"CODICESTRUTTURA", QLatin1String(codice)},
                                               {"IDPARETE", parete}});
        // ORDINE is to equal the element's own key, which is known only after the first post, so
        // the row is opened again and completed. Elements thus sort in the order they were made.
        db::Table t(db(), QStringLiteral("ELEMENTI"));
        t.open();
        t.locate(QStringLiteral("IDUNICO"), e);
        t.edit();
        t.field(QStringLiteral("ORDINE")).setInteger(e);
        t.post();
        return e;
    }
    // A generator of the plant (the first one by default), linked with every heated zone.
    qint64 Generatore(const char *nome, const char *tipo = "CALDAIA A COMBUSTIONE STANDARD", qint64 impianto = -1) const
    {
        VaiA(impianto < 0 ? Voce(10) : impianto);
        // The -1 makes the append use the current plant, which the line above has just selected.
        AppendiNuovoGeneratore(p, QLatin1String(nome), QLatin1String(tipo), true, false, false, -1);
        const qint64 g = p.DBISAMTableGENERATORE.field(QStringLiteral("IDUNICO")).asInteger();
        // Rebuilds the links without asking, so that zones made before this generator are linked
        // with it too.
        AssociaGeneratoriZone(p, false);
        return g;
    }
    qint64 Impianto(const char *nome) const
    {
        AppendiNuovoImpianto(p, QLatin1String(nome));
        return p.DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger();
    }
    // No row whose parent is gone, no element whose structure or room is gone, no layer whose
    // structure is gone.
    void Coerente() const
    {
        // Parent 0 marks a top-level row, which has no parent to look for.
        EXPECT_EQ(Righe(QStringLiteral("EDIFICIO"), QStringLiteral("PADRE > 0 AND PADRE NOT IN (SELECT IDUNICO FROM EDIFICIO)")), 0);
        // The parent must be a row of kind 2: an element left on a key that now belongs to a zone
        // would count as an orphan too.
        EXPECT_EQ(Righe(QStringLiteral("ELEMENTI"), QStringLiteral("IDVANO NOT IN (SELECT IDUNICO FROM EDIFICIO WHERE TIPO = 2)")), 0);
        EXPECT_EQ(Righe(QStringLiteral("ILLUMINAZIONE"), QStringLiteral("IDVANO NOT IN (SELECT IDUNICO FROM EDIFICIO)")), 0);
        // Structures are matched by code, and each kind in its own table, because the same code
        // may stand in both.
        EXPECT_EQ(Righe(QStringLiteral("ELEMENTI"), QStringLiteral("TIPO = 3 AND CODICESTRUTTURA NOT IN (SELECT CODICE FROM STRUTTUREV)")), 0);
        EXPECT_EQ(Righe(QStringLiteral("ELEMENTI"), QStringLiteral("TIPO = 4 AND CODICESTRUTTURA NOT IN (SELECT CODICE FROM STRUTTUREH)")), 0);
        for (const char *s : {"STRUTTUREV", "STRUTTUREH"})
            EXPECT_EQ(Righe(QStringLiteral("STRATI") + QLatin1String(s),
                            QStringLiteral("IDUNICOSTRUTTURA NOT IN (SELECT IDUNICO FROM %1)").arg(QLatin1String(s))), 0) << s;
        // Pipes can hang on a generator instead of a zone; the test on IDZONA > 0 leaves those
        // rows out.
        for (const char *t : {"TUBAZIONI", "IMPIANTIPERZONA", "GENERATORIPERZONA"})
            EXPECT_EQ(Righe(QLatin1String(t), QStringLiteral("IDZONA > 0 AND IDZONA NOT IN (SELECT IDUNICO FROM EDIFICIO)")), 0) << t;
        EXPECT_EQ(Righe(QStringLiteral("ELEMENTI"), QStringLiteral("IDUNICO NOT IN (SELECT IDUNICO FROM ELEMENTI)")), 0);
    }
};

class VociProgettoTest : public PraticaTest {
protected:
    Progetto P() { return Progetto{*pratica}; }
};

TEST_F(VociProgettoTest, AZoneGoesWithItsRoomsAndWhatOnlyTheyUse)
{
    const Progetto p = P();
    const qint64 zona = p.Zona("Zona 1"), altra = p.Zona("Zona 2");
    const qint64 v1 = p.Vano(zona, "Cucina"), v2 = p.Vano(zona, "Bagno"), v3 = p.Vano(altra, "Sala");
    // PROPRIA is used in both rooms of the zone to be deleted, so it becomes free only when the
    // two are gone; COMUNE is also used by a room of the other zone.
    p.Struttura(3, "PROPRIA"), p.Struttura(3, "COMUNE");
    p.Elemento(v1, 3, "PROPRIA"), p.Elemento(v2, 3, "PROPRIA"), p.Elemento(v2, 3, "COMUNE");
    const qint64 resta = p.Elemento(v3, 3, "COMUNE");
    p.Aggiungi("TUBAZIONI", {{"IDZONA", zona}});
    p.Aggiungi("TUBAZIONI", {{"IDZONA", altra}});
    // Adding a zone links it with the fixture's plant, one row per zone; the deletion below must
    // take one of the two.
    ASSERT_EQ(p.Righe("IMPIANTIPERZONA"), 2);
    p.VaiA(zona);
    {
        RecordedMessages messaggi;
        // Cancel comes first, to show that all four elements are still there after a refusal. This
        // recorder ends with the block, so its text does not mix with the next question.
        messaggi.answer(Button::Cancel);
        EXPECT_FALSE(EliminaZonaOVano(*pratica));
        EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Eliminare la zona selezionata?")});
        EXPECT_EQ(p.Righe("ELEMENTI"), 4);
    }
    RecordedMessages messaggi;
    messaggi.answer(Button::Ok);
    ASSERT_TRUE(EliminaZonaOVano(*pratica));
    EXPECT_EQ(p.Righe("EDIFICIO", QStringLiteral("IDUNICO IN (%1,%2,%3)").arg(zona).arg(v1).arg(v2)), 0);
    // Of the four elements three were in the deleted rooms; the row left is checked by key, so it
    // is the right one.
    EXPECT_EQ(p.Righe("ELEMENTI"), 1);
    EXPECT_EQ(p.Valore("ELEMENTI", resta, "IDVANO").toLongLong(), v3);
    EXPECT_EQ(p.Righe("ILLUMINAZIONE"), 1);
    EXPECT_EQ(p.Righe("STRUTTUREV", "CODICE = 'PROPRIA'"), 0);
    EXPECT_EQ(p.Righe("STRUTTUREV", "CODICE = 'COMUNE'"), 1);  // another room still uses it
    // Two structures had two layers each; the layers of PROPRIA go with it and those of COMUNE
    // stay.
    EXPECT_EQ(p.Righe("STRATISTRUTTUREV"), 2);
    EXPECT_EQ(p.Righe("TUBAZIONI"), 1);
    EXPECT_EQ(p.Righe("IMPIANTIPERZONA"), 1);
    EXPECT_TRUE(pratica->lPraticaModificata);
    p.Coerente();
}

TEST_F(VociProgettoTest, ARoomGoesWithItsElementsAndLeavesTheZoneRows)
{
    const Progetto p = P();
    const qint64 zona = p.Zona("Zona 1");
    const qint64 v1 = p.Vano(zona, "Cucina");
    p.Vano(zona, "Bagno");
    p.Struttura(4, "SOL");
    p.Elemento(v1, 4, "SOL");
    p.Aggiungi("TUBAZIONI", {{"IDZONA", zona}});
    p.VaiA(v1);
    RecordedMessages messaggi;
    messaggi.answer(Button::Ok);
    ASSERT_TRUE(EliminaZonaOVano(*pratica));
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Eliminare il vano selezionato?")});
    EXPECT_EQ(p.Righe("ELEMENTI"), 0);
    EXPECT_EQ(p.Righe("STRUTTUREH", "CODICE = 'SOL'"), 0);
    EXPECT_EQ(p.Righe("STRATISTRUTTUREH"), 0);
    // Each of the two rooms had a lighting row, and the one of the room that stays is kept.
    EXPECT_EQ(p.Righe("ILLUMINAZIONE"), 1);
    // Pipes and plant links belong to the zone, which is still there, so deleting one of its rooms
    // must not touch them.
    EXPECT_EQ(p.Righe("TUBAZIONI"), 1);
    EXPECT_EQ(p.Righe("IMPIANTIPERZONA"), 1);
}

TEST_F(VociProgettoTest, TheLastUserOfAWallTypeTakesItAndItsLayers)
{
    const Progetto p = P();
    const qint64 vano = p.Vano(p.Zona("Z"), "V");
    p.Struttura(3, "MUR");
    p.Struttura(3, "ALTRO");
    const qint64 a = p.Elemento(vano, 3, "MUR"), b = p.Elemento(vano, 3, "MUR");
    p.Elemento(vano, 3, "ALTRO");
    RecordedMessages messaggi;
    messaggi.answer(Button::Ok);
    // Two elements share MUR. Deleting the first must leave the type alone, and deleting the
    // second must take it with its layers.
    ASSERT_TRUE(EliminaElementiSelezionati(*pratica, {a}, true));
    EXPECT_EQ(p.Righe("STRUTTUREV", "CODICE = 'MUR'"), 1);  // b still uses it
    messaggi.answer(Button::Ok);
    ASSERT_TRUE(EliminaElementiSelezionati(*pratica, {b}, true));
    EXPECT_EQ(messaggi.texts(), (QStringList{QStringLiteral("Eliminare l'elemento selezionato?"),
                                             QStringLiteral("Eliminare l'elemento selezionato?")}));
    // What remains is ALTRO with its two layers, which shows that the cleanup did not reach beyond
    // the type of the deleted element.
    EXPECT_EQ(p.Righe("STRUTTUREV"), 1);
    EXPECT_EQ(p.Righe("STRATISTRUTTUREV"), 2);
    p.Coerente();
}

TEST_F(VociProgettoTest, UnusedStructuresGoExceptTheKeptOnes)
{
    const Progetto p = P();
    const qint64 vano = p.Vano(p.Zona("Z"), "V");
    p.Struttura(3, "USATA"), p.Struttura(3, "LIBERA"), p.Struttura(3, "TENUTA");
    p.Elemento(vano, 3, "USATA");
    p.Aggiungi("INFISSI", {{"CODICE", QStringLiteral("F1")}});
    p.Aggiungi("INFISSI", {{"CODICE", QStringLiteral("F2")}});
    // A kind 5 element names its frame in the same CODICESTRUTTURA field, here F1, so F2 is left
    // without a user.
    p.Elemento(vano, 5, "F1");
    // LIBERA and TENUTA are both unused; the list of kept codes is what saves the second.
    EliminaStruttureNonUsate(*pratica, 3, {QStringLiteral("TENUTA")});
    EliminaStruttureNonUsate(*pratica, 5);  // not a structure kind: nothing
    EliminaInfissiNonUsati(*pratica);
    EXPECT_EQ(p.Righe("STRUTTUREV", "CODICE IN ('USATA','TENUTA')"), 2);
    EXPECT_EQ(p.Righe("STRUTTUREV"), 2);
    EXPECT_EQ(p.Righe("INFISSI"), 1);
    p.Coerente();
}

TEST_F(VociProgettoTest, APlantGoesWithBothItsGeneratorsAskedOnce)
{
    const Progetto p = P();
    const qint64 zona = p.Zona("Z");
    const qint64 impianto = p.Impianto("Secondo");
    const qint64 g1 = p.Generatore("Caldaia", "CALDAIA A COMBUSTIONE STANDARD", impianto);
    const qint64 g2 = p.Generatore("Pompa", "POMPA DI CALORE", impianto);
    // Goes under the first plant, since no plant is given, and has to survive with all its own
    // rows.
    const qint64 resta = p.Generatore("Stufa");
    // Makes sure that adding a generator created these rows; without them the check for zero rows
    // after the deletion would prove nothing.
    ASSERT_GT(p.Righe("COGENERATORI", QStringLiteral("IDGENERATORE = %1").arg(g1)), 0);
    for (const qint64 g : {g1, g2}) {
        p.Aggiungi("PDCCOP", {{"IDGENERATORE", g}, {"TSORGENTECALDA", 35}, {"VALORE", 3.2}});
        p.Aggiungi("TUBAZIONI", {{"IDGENERATORE", g}, {"IDIMPIANTO", impianto}});
        p.Aggiungi("SOLAREMETODOA", {{"IDGENERATORE", g}});
    }
    p.Aggiungi("CONDOTTEARIA", {{"IDIMPIANTO", impianto}});
    p.VaiA(impianto);
    RecordedMessages messaggi;
    messaggi.answer(Button::Ok);
    ASSERT_TRUE(EliminaImpianto(*pratica));
    // One question covers the plant and its generators; a further one per generator would show up
    // in this list.
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Si vuole eliminare l'impianto \"Secondo\" e tutti i generatori associati?")});
    EXPECT_EQ(p.Righe("GENERATORE"), 1);
    // Selects rows of any generator but the surviving one, so a count of zero means that both
    // deleted generators left nothing.
    const QString propri = QStringLiteral("IDGENERATORE <> %1").arg(resta);
    for (const char *t : {"PDCCOP", "TUBAZIONI", "SOLAREMETODOA", "COGENERATORI", "GENERATORIPERZONA"})
        EXPECT_EQ(p.Righe(QLatin1String(t), propri), 0) << t;
    // Curves refer to a module and not to the generator, so they are two steps away and have to be
    // looked up through COGENERATORI.
    EXPECT_EQ(p.Righe("COGENCURVE", "IDCOGENERATORE NOT IN (SELECT IDUNICO FROM COGENERATORI)"), 0);
    EXPECT_EQ(p.Righe("CONDOTTEARIA"), 0);
    EXPECT_EQ(p.Righe("GENERATORIPERZONA", QStringLiteral("IDGENERATORE = %1 AND IDZONA = %2").arg(resta).arg(zona)), 1);
    EXPECT_EQ(p.Righe("EDIFICIO", "TIPO IN (10, 11)"), 2);  // the first plant and its generator stay
    EXPECT_EQ(p.Righe("EDIFICIO", QStringLiteral("IDUNICO = %1").arg(impianto)), 0);
    p.Coerente();
}

TEST_F(VociProgettoTest, AGeneratorGoesAloneAndTheTreeEndsOnItsPlant)
{
    const Progetto p = P();
    p.Zona("Z");
    const qint64 g1 = p.Generatore("Caldaia"), g2 = p.Generatore("Stufa");
    RecordedMessages messaggi;
    messaggi.answer(Button::Cancel);
    // The last argument skips the question: with false the box appears and Cancel stops the
    // deletion, with true the call below goes ahead unasked.
    EXPECT_FALSE(EliminaGeneratore(*pratica, g1, false));
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Eliminare il generatore \"Caldaia\"?")});
    ASSERT_TRUE(EliminaGeneratore(*pratica, g1, true));
    EXPECT_EQ(p.Righe("GENERATORE"), 1);
    // Each generator has three module rows, and those of the other generator must still be there.
    EXPECT_EQ(p.Righe("COGENERATORI", QStringLiteral("IDGENERATORE = %1").arg(g2)), 3);
    EXPECT_EQ(p.Righe("GENERATORIPERZONA"), 1);
    // The node of the deleted generator is gone, so the tree has to stand on another row: its
    // plant, kind 10.
    EXPECT_EQ(pratica->DBISAMTableEDIFICIO.field(QStringLiteral("TIPO")).asInteger(), 10);
    EXPECT_FALSE(EliminaGeneratore(*pratica, g1, true));  // gone
}

TEST_F(VociProgettoTest, ASubjectIsCopiedLastAndDeletedAfterAsking)
{
    const Progetto p = P();
    const qint64 primo = p.Aggiungi("SOGGETTI", {{"NOMINATIVO", QStringLiteral("Rossi")}, {"NOME", QStringLiteral("Anna")}, {"ORDINE", 4}});
    p.Aggiungi("SOGGETTI", {{"NOMINATIVO", QStringLiteral("Bianchi")}, {"ORDINE", 7}});
    db::Table &soggetti = pratica->DBISAMTableSOGGETTI;
    // The subjects were posted through another handle, so the project's own table has to read them
    // again before it can find them.
    soggetti.refresh();
    ASSERT_TRUE(soggetti.locate(QStringLiteral("IDUNICO"), primo));
    DuplicaSoggetto(*pratica);
    // The highest ORDINE is 7, held by the other subject, so the copy gets 8 and not the 5 that
    // would follow its source.
    EXPECT_EQ(p.Righe("SOGGETTI", "NOMINATIVO = 'Rossi' AND NOME = 'Anna' AND ORDINE = 8"), 1);
    // Selects the original again, because the copy may have become current. Both have the same
    // name, so the check after the deletion goes by key.
    ASSERT_TRUE(soggetti.locate(QStringLiteral("IDUNICO"), primo));
    RecordedMessages messaggi;
    messaggi.answer(Button::Ok);
    ASSERT_TRUE(EliminaSoggetto(*pratica));
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Eliminare il soggetto Rossi Anna?")});
    EXPECT_EQ(p.Righe("SOGGETTI"), 2);
    EXPECT_EQ(p.Righe("SOGGETTI", QStringLiteral("IDUNICO = %1").arg(primo)), 0);
}

// Two projects open at once: the clipboard goes from one to the other.
class DueProgettiTest : public VociProgettoTest {
protected:
    void SetUp() override
    {
        VociProgettoTest::SetUp();
        // The name must differ from that of the first project, because a drag tells its source
        // window by it. The folder has to be set before ApriTutto, which opens the tables in it.
        altra = std::make_unique<Pratica>(QStringLiteral("PraticaForm2"));
        altra->cArchivioPath = nuovaPratica();
        altra->ApriTutto();
    }
    void TearDown() override
    {
        // The second project is closed first, then the clipboard is emptied. The clipboard is in a
        // memory database that both projects share, so its rows would otherwise still be there for
        // the next test.
        altra.reset();
        SvuotaAppuntiMemoria();
        VociProgettoTest::TearDown();
    }
    Progetto Q() { return Progetto{*altra}; }
    std::unique_ptr<Pratica> altra;
};

TEST_F(DueProgettiTest, AZonePastesUnderTheOtherBuildingWithOneStructurePerCode)
{
    const Progetto p = P(), q = Q();
    p.Struttura(3, "MUR"), p.Struttura(3, "NUOVA");
    const qint64 zona = p.Zona("Giorno");
    const qint64 v1 = p.Vano(zona, "Cucina"), v2 = p.Vano(zona, "Sala");
    p.Elemento(v1, 3, "MUR"), p.Elemento(v1, 3, "MUR"), p.Elemento(v2, 3, "NUOVA");
    // the target building gets another key, and already has a wall type "MUR"
    q.Aggiungi("EDIFICIO", {{"TIPO", 2}, {"PADRE", 0}});
    q.Struttura(3, "MUR");
    // The target has a single wall type, with key 1. Reading the key back gives 0 if that row is
    // missing, and the checks on it below then fail.
    const qint64 murTarget = q.Valore("STRUTTUREV", 1, "IDUNICO").toLongLong();
    p.VaiA(zona);
    CopiaZonaInAppunti(*pratica);
    EXPECT_TRUE(AppuntiConZona());
    // Three elements use two codes, so the clipboard holds two structures, with two layers each.
    EXPECT_EQ(db::Database::memory()->rowCount(QStringLiteral("STRUTTUREV")), 2);  // once per code
    EXPECT_EQ(db::Database::memory()->rowCount(QStringLiteral("STRATISTRUTTUREV")), 4);

    ASSERT_TRUE(IncollaZona(*altra));
    const qint64 nuova = q.Voce(1);
    const qint64 edificio = q.Voce(0);
    EXPECT_EQ(q.Valore("EDIFICIO", nuova, "PADRE").toLongLong(), edificio);
    EXPECT_EQ(q.Valore("EDIFICIO", nuova, "ORDINE").toLongLong(), nuova);
    // The extra room made above has parent 0, so it does not count among the two pasted ones.
    EXPECT_EQ(q.Righe("EDIFICIO", QStringLiteral("TIPO = 2 AND PADRE = %1").arg(nuova)), 2);
    EXPECT_EQ(q.Righe("ELEMENTI"), 3);
    // Compares the rows with factor 1.0 with all rows, so a single pasted room with another value
    // makes the two counts differ.
    EXPECT_EQ(q.Righe("ILLUMINAZIONE", "FATTOREMANUTENZIONE = 1.0"), q.Righe("ILLUMINAZIONE"));
    // Codes decide: the target's own MUR is used for the pasted elements and not added a second
    // time, while NUOVA is missing there and comes with its layers.
    EXPECT_EQ(q.Righe("STRUTTUREV", "CODICE = 'MUR'"), 1);
    EXPECT_EQ(q.Valore("STRUTTUREV", murTarget, "CODICE").toString(), QStringLiteral("MUR"));
    EXPECT_EQ(q.Righe("STRATISTRUTTUREV", QStringLiteral("IDUNICOSTRUTTURA = %1").arg(murTarget)), 2);  // unchanged
    EXPECT_EQ(q.Righe("STRATISTRUTTUREV", "IDUNICOSTRUTTURA IN (SELECT IDUNICO FROM STRUTTUREV WHERE CODICE = 'NUOVA')"), 2);
    q.Coerente();
    EXPECT_EQ(p.Righe("ELEMENTI"), 3);  // the source as it was
    EXPECT_EQ(p.Righe("EDIFICIO", "TIPO = 1"), 1);

    // a room pasted twice gives two rooms with their own elements
    p.VaiA(v1);
    CopiaVanoInAppunti(*pratica);
    // Copying a room replaces the zone on the clipboard, so it no longer counts as holding one.
    EXPECT_FALSE(AppuntiConZona());
    ASSERT_TRUE(IncollaVani(*altra, nuova));
    ASSERT_TRUE(IncollaVani(*altra, nuova));
    EXPECT_EQ(q.Righe("EDIFICIO", QStringLiteral("TIPO = 2 AND PADRE = %1").arg(nuova)), 4);
    // The zone brought three elements and the kitchen has two, pasted twice: 3 + 2 + 2 = 7.
    EXPECT_EQ(q.Righe("ELEMENTI"), 7);
    q.Coerente();

    // after a copy of elements there are no rooms to paste
    CopiaElementiInAppunti(*pratica, {p.Valore("ELEMENTI", 1, "IDUNICO").toLongLong()});
    EXPECT_FALSE(IncollaZona(*altra));
    EXPECT_FALSE(IncollaVani(*altra, nuova));
}

TEST_F(DueProgettiTest, AFailedPasteLeavesTheTargetAsItWas)
{
    const Progetto p = P(), q = Q();
    p.Struttura(3, "MUR");
    const qint64 zona = p.Zona("Giorno");
    p.Elemento(p.Vano(zona, "Cucina"), 3, "MUR");
    p.VaiA(zona);
    CopiaZonaInAppunti(*pratica);
    // Counted before the paste, since the tree already has the fixture's plant and building.
    const qint64 voci = q.Righe("EDIFICIO");
    // the target loses its lighting table: the rooms cannot be pasted
    altra->DBISAMTableILLUMINAZIONE.close();
    // Renamed and not dropped, so that the table can come back below; the project's own handle is
    // closed first because it has the table open.
    q.db()->renameTable(QStringLiteral("ILLUMINAZIONE"), QStringLiteral("ILLUMINAZIONE_X"));
    // Whatever the paste wrote before it reached the lighting rows has to be undone, so the checks
    // below look at tree, elements and structures alike.
    EXPECT_ANY_THROW(IncollaZona(*altra));
    // Put back before the counts, so that the target has all its tables again.
    q.db()->renameTable(QStringLiteral("ILLUMINAZIONE_X"), QStringLiteral("ILLUMINAZIONE"));
    EXPECT_EQ(q.Righe("EDIFICIO"), voci);
    EXPECT_EQ(q.Righe("ELEMENTI"), 0);
    EXPECT_EQ(q.Righe("STRUTTUREV"), 0);
    // The project's own tree table must show the old number of rows too, not just a fresh query on
    // the folder.
    EXPECT_EQ(altra->DBISAMTableEDIFICIO.recordCount(), voci);
    EXPECT_EQ(db::Database::memory()->rowCount(QStringLiteral("ELEMENTI")), 1);  // the clipboard stays
}

TEST_F(DueProgettiTest, DropsFollowTheirTable)
{
    // A drag starts when the mouse has moved more than 6 on one axis. The axes are not added up: 6
    // left and 6 down is still a click, while 7 in a single direction is a drag.
    EXPECT_FALSE(TrascinamentoIniziato({10, 10}, {16, 10}));
    EXPECT_FALSE(TrascinamentoIniziato({10, 10}, {4, 16}));
    EXPECT_TRUE(TrascinamentoIniziato({10, 10}, {17, 10}));
    EXPECT_TRUE(TrascinamentoIniziato({10, 10}, {10, 3}));

    const Progetto p = P(), q = Q();
    p.Struttura(3, "MUR");
    const qint64 z1 = p.Zona("Z1"), z2 = p.Zona("Z2");
    const qint64 v1 = p.Vano(z1, "V1"), v2 = p.Vano(z2, "V2");
    const qint64 e1 = p.Elemento(v1, 3, "MUR"), e2 = p.Elemento(v1, 3, "MUR"), e3 = p.Elemento(v2, 3, "MUR");
    const QString io = pratica->NomeComponente();

    // within the window: a room onto a zone moves, onto a plant does nothing
    p.VaiA(v1);
    // Names the source window, says that the drag comes from the tree, and has no element keys
    // because the dragged item is the current tree row.
    const DatiTrascinamento albero{io, true, {}};
    // Runs on the source window while the dragged row is current, ahead of the drop. For drops on
    // another window below it comes first as well.
    PrimaDelRilascio(*pratica, albero);
    // A target is given as tree or grid, then the key and the kind of the row under the mouse; -1
    // and -1 mean that there is no row.
    EXPECT_FALSE(RilascioVoci(*pratica, albero, {true, p.Voce(10), 10}));
    EXPECT_TRUE(RilascioVoci(*pratica, albero, {true, z2, 1}));
    EXPECT_EQ(p.Valore("EDIFICIO", v1, "PADRE").toLongLong(), z2);
    EXPECT_FALSE(RilascioVoci(*pratica, albero, {false, -1, -1}));  // a tree drag onto the grid

    // elements onto another room move; one already there stays and marks nothing
    pratica->lPraticaModificata = false;
    const DatiTrascinamento griglia{io, false, {e3}};
    // The element already lies in this room, so the drop reports that nothing was done and the
    // project must not count as changed.
    EXPECT_FALSE(RilascioVoci(*pratica, griglia, {true, v2, 2}));
    EXPECT_FALSE(pratica->lPraticaModificata);
    // Two of the three are already in the room; the one that really moves is enough for the drop
    // to count as done.
    const DatiTrascinamento tre{io, false, {e1, e2, e3}};
    EXPECT_TRUE(RilascioVoci(*pratica, tre, {true, v1, 2}));
    EXPECT_TRUE(pratica->lPraticaModificata);
    EXPECT_EQ(p.Righe("ELEMENTI", QStringLiteral("IDVANO = %1").arg(v1)), 3);

    // a generator node onto another plant
    const qint64 g = p.Generatore("Caldaia");
    const qint64 secondo = p.Impianto("Secondo");
    // Adding the second plant moved the current row, so the generator's node is selected again by
    // kind and generator key together.
    ASSERT_TRUE(pratica->DBISAMTableEDIFICIO.locate(QStringLiteral("TIPO;IDGENERATORE"), {11, g}));
    const qint64 nodo = pratica->DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger();
    EXPECT_TRUE(RilascioVoci(*pratica, albero, {true, secondo, 10}));
    EXPECT_EQ(p.Valore("EDIFICIO", nodo, "PADRE").toLongLong(), secondo);
    // The plant is recorded twice, as the parent of the node and in the generator's own row, and
    // both have to change or tree and calculation data would disagree.
    EXPECT_EQ(p.Valore("GENERATORE", g, "IDIMPIANTO").toLongLong(), secondo);
    EXPECT_EQ(pratica->DBISAMTableGENERATORE.field(QStringLiteral("IDUNICO")).asInteger(), g);

    // between windows: a zone onto the other building copies it; the source stays
    p.VaiA(z2);
    PrimaDelRilascio(*pratica, albero);
    EXPECT_FALSE(RilascioVoci(*altra, albero, {true, -1, -1}));  // empty space
    // The refused drop on empty space used nothing up, so the same drag can still be dropped on
    // the building.
    EXPECT_TRUE(RilascioVoci(*altra, albero, {true, q.Voce(0), 0}));
    EXPECT_EQ(q.Righe("EDIFICIO", "TIPO = 1"), 1);
    // The first room was moved into Z2 above, so the copied zone brings two rooms, and with them
    // all three elements, which now share the first room.
    EXPECT_EQ(q.Righe("EDIFICIO", "TIPO = 2"), 2);
    EXPECT_EQ(q.Righe("ELEMENTI"), 3);
    EXPECT_EQ(q.Righe("STRUTTUREV"), 1);
    EXPECT_EQ(p.Righe("EDIFICIO", "TIPO = 1"), 2);
    q.Coerente();

    // elements onto the other grid: pasted into its current room, nothing when it shows a zone
    const DatiTrascinamento elementi{io, false, {e1}};
    PrimaDelRilascio(*pratica, elementi);
    q.VaiA(q.Voce(1));
    EXPECT_FALSE(RilascioVoci(*altra, elementi, {false, -1, -1}));
    // A room is current now, so the same drag that was refused on the zone goes through: 3 + 1 = 4
    // elements.
    q.VaiA(q.Voce(2));
    EXPECT_TRUE(RilascioVoci(*altra, elementi, {false, -1, -1}));
    EXPECT_EQ(q.Righe("ELEMENTI"), 4);
}

TEST_F(VociProgettoTest, ADuplicatedGeneratorKeepsItsMapsAndCurves)
{
    const Progetto p = P();
    p.Zona("Z");
    const qint64 g = p.Generatore("Pompa", "POMPA DI CALORE");
    p.Aggiungi("PDCCOP", {{"IDGENERATORE", g}, {"TSORGENTECALDA", 35}, {"TSORGENTEFREDDA", 7}, {"VALORE", 3.2}});
    p.Aggiungi("PDCPOTENZETERMICHE", {{"IDGENERATORE", g}, {"TSORGENTECALDA", 35}, {"VALORE", 8.0}});
    p.Aggiungi("PDCPROSPETTO2728", {{"IDGENERATORE", g}, {"PROSPETTO", 27}, {"CR", 0.5}, {"CD", 0.9}});
    p.Aggiungi("TUBAZIONI", {{"IDGENERATORE", g}});
    // One generator exists at this point, so after the copy the whole table must hold exactly
    // twice this number.
    const qint64 curve = p.Righe("COGENCURVE");
    const qint64 nuovo = DuplicaGeneratore(*pratica);
    ASSERT_GT(nuovo, g);
    EXPECT_EQ(p.Valore("GENERATORE", nuovo, "DESCRIZIONE").toString(), QStringLiteral("Pompa (copia)"));
    EXPECT_EQ(p.Valore("GENERATORE", nuovo, "ORDINE").toLongLong(), nuovo);
    // Counting one row for source and copy alike shows that the rows were neither moved to the
    // copy nor doubled on the source.
    for (const char *t : {"PDCCOP", "PDCPOTENZETERMICHE", "PDCPROSPETTO2728", "TUBAZIONI", "GENERATORIPERZONA"})
        for (const qint64 k : {g, nuovo})
            EXPECT_EQ(p.Righe(QLatin1String(t), QStringLiteral("IDGENERATORE = %1").arg(k)), 1) << t << k;
    EXPECT_EQ(p.Righe("PDCCOP", QStringLiteral("IDGENERATORE = %1 AND VALORE = 3.2 AND TSORGENTEFREDDA = 7").arg(nuovo)), 1);
    EXPECT_EQ(p.Righe("COGENERATORI", QStringLiteral("IDGENERATORE = %1").arg(nuovo)), 3);
    EXPECT_EQ(p.Righe("COGENCURVE"), 2 * curve);
    // each copied module has the curve of the module at its place
    db::Query q(p.db(), QStringLiteral("SELECT COUNT(*) AS N FROM COGENCURVE c JOIN COGENERATORI m ON c.IDCOGENERATORE = m.IDUNICO "
                                       "WHERE m.IDGENERATORE = %1").arg(nuovo));
    // The total alone would also be right if the new curves still pointed at the old modules; the
    // join counts those that belong to the copy's modules.
    EXPECT_EQ(q.open().field(QStringLiteral("N")).asInteger(), curve);
    // The copy needs a tree node of its own, with the new name, or it could not be selected in the
    // tree.
    EXPECT_EQ(p.Righe("EDIFICIO", QStringLiteral("TIPO = 11 AND IDGENERATORE = %1 AND DESCRIZIONEBREVE = 'Pompa (copia)'").arg(nuovo)), 1);
    p.Coerente();
}

TEST_F(VociProgettoTest, DuplicatedCompositesGetNewNumbersAboveTheTable)
{
    const Progetto p = P();
    p.Struttura(3, "MUR");
    const qint64 zona = p.Zona("Z");
    const qint64 vano = p.Vano(zona, "V"), altro = p.Vano(zona, "W");
    p.Aggiungi("TUBAZIONI", {{"IDZONA", zona}});
    for (int parete : {5, 5, 0, 7})
        p.Elemento(vano, 3, "MUR", parete);
    // The 9 is in another room, so it is the highest number in the table but not in the room being
    // copied.
    p.Elemento(altro, 3, "MUR", 9);
    p.VaiA(vano);
    const qint64 copiaVano = DuplicaZonaOVano(*pratica);
    db::Query q(p.db(), QStringLiteral("SELECT IDPARETE FROM ELEMENTI WHERE IDVANO = %1 ORDER BY ORDINE").arg(copiaVano));
    QList<qint64> numeri;
    for (db::Table &r = q.open(); !r.eof(); r.next())
        numeri << r.field(QStringLiteral("IDPARETE")).asInteger();
    // The copy's numbers start just above the table's highest, 9, and keep their distances: all
    // move by 5, so 5 becomes 10 twice and 7 becomes 12. The 0 stays, as it stands for no
    // composite.
    EXPECT_EQ(numeri, (QList<qint64>{10, 10, 0, 12}));
    EXPECT_EQ(p.Valore("EDIFICIO", copiaVano, "PADRE").toLongLong(), zona);
    EXPECT_EQ(p.Righe("ILLUMINAZIONE", QStringLiteral("IDVANO = %1 AND FATTOREMANUTENZIONE = 1.0").arg(copiaVano)), 1);

    p.VaiA(zona);
    const qint64 copiaZona = DuplicaZonaOVano(*pratica);
    // The zone now has V, W and the copy of V, so its own copy gets three rooms.
    EXPECT_EQ(p.Righe("EDIFICIO", QStringLiteral("TIPO = 2 AND PADRE = %1").arg(copiaZona)), 3);
    EXPECT_EQ(p.Righe("ELEMENTI"), 18);  // 4 + 4 + 1 and their copies
    EXPECT_EQ(p.Righe("TUBAZIONI", QStringLiteral("IDZONA = %1").arg(copiaZona)), 1);
    EXPECT_EQ(p.Righe("IMPIANTIPERZONA", QStringLiteral("IDZONA = %1").arg(copiaZona)), 1);
    p.Coerente();

    // a duplicated element stands alone, placed last
    const qint64 e = p.Valore("ELEMENTI", 1, "IDUNICO").toLongLong();
    const qint64 d = DuplicaElemento(*pratica, e);
    // The source has number 5. Had the copy kept it, the composite would have grown by one part.
    EXPECT_EQ(p.Valore("ELEMENTI", d, "IDPARETE").toLongLong(), 0);
    EXPECT_EQ(p.Valore("ELEMENTI", d, "ORDINE").toLongLong(), d);

    // a composite duplicated in its room takes the highest number plus one; deleting it leaves the others
    const qint64 n = DuplicaComposto(*pratica, e);
    const qint64 massimo = n - 1;
    // Copying the room had already used numbers up to 12, so the highest number before this copy
    // cannot be lower.
    EXPECT_GE(massimo, 12);
    // Number 5 has two elements in this room, and the single copy made above does not count
    // because its number is 0.
    EXPECT_EQ(p.Righe("ELEMENTI", QStringLiteral("IDVANO = %1 AND IDPARETE = %2").arg(vano).arg(n)), 2);
    RecordedMessages messaggi;
    messaggi.answer(Button::Ok);
    const qint64 primo = p.Righe("ELEMENTI", QStringLiteral("IDPARETE = %1").arg(n));
    ASSERT_EQ(primo, 2);
    db::Query c(p.db(), QStringLiteral("SELECT IDUNICO FROM ELEMENTI WHERE IDPARETE = %1").arg(n));
    const qint64 unoDelComposto = c.open().field(QStringLiteral("IDUNICO")).asInteger();
    // Closed before the deletion changes the table that the query has read.
    c.close();
    // Any one part is enough to name the composite; the whole of it goes.
    ASSERT_TRUE(EliminaComposto(*pratica, unoDelComposto));
    EXPECT_EQ(p.Righe("ELEMENTI", QStringLiteral("IDPARETE = %1").arg(n)), 0);
    // The composite it was copied from has the same structure and room but another number, so it
    // must be untouched.
    EXPECT_EQ(p.Righe("ELEMENTI", QStringLiteral("IDVANO = %1 AND IDPARETE = 5").arg(vano)), 2);
}

TEST_F(VociProgettoTest, AStructureCopyTakesTheNextFreeCode)
{
    QStringList presenti;
    // Plays the part of the structure table. It holds the list by reference, so codes added later
    // are seen by the next call.
    const auto esiste = [&](const QString &c) { return presenti.contains(c); };
    EXPECT_EQ(CodiceCopiaStruttura(QStringLiteral("STR.001"), esiste), QStringLiteral("STR.001.A"));
    presenti << QStringLiteral("STR.001.A");
    EXPECT_EQ(CodiceCopiaStruttura(QStringLiteral("STR.001"), esiste), QStringLiteral("STR.001.B"));
    // With A already in the list this takes all 26 letters, so the next code needs a second
    // suffix.
    for (char l = 'B'; l <= 'Z'; ++l)
        presenti << QStringLiteral("STR.001.") + QLatin1Char(l);
    EXPECT_EQ(CodiceCopiaStruttura(QStringLiteral("STR.001"), esiste), QStringLiteral("STR.001.A.A"));
    EXPECT_EQ(CodiceCopiaStruttura(QStringLiteral("STR.001.A"), esiste), QStringLiteral("STR.001.A.A"));  // seven characters

    const Progetto p = P();
    p.Struttura(3, "STR.001");
    p.Struttura(3, "STR.001.A");
    const qint64 e = p.Elemento(p.Vano(p.Zona("Z"), "V"), 3, "STR.001");
    RecordedMessages messaggi;
    messaggi.answer(Button::Ok);
    // Returns the key of a new element that uses the copied structure; the source element keeps
    // its own code, as checked below.
    const qint64 copia = DuplicaStrutturaElemento(*pratica, e);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Duplicare la struttura verticale selezionata?")});
    EXPECT_EQ(p.Valore("ELEMENTI", copia, "CODICESTRUTTURA").toString(), QStringLiteral("STR.001.B"));
    EXPECT_EQ(p.Valore("ELEMENTI", e, "CODICESTRUTTURA").toString(), QStringLiteral("STR.001"));
    EXPECT_EQ(p.Righe("STRATISTRUTTUREV", "IDUNICOSTRUTTURA IN (SELECT IDUNICO FROM STRUTTUREV WHERE CODICE = 'STR.001.B')"), 2);
    messaggi.answer(Button::Cancel);
    EXPECT_EQ(DuplicaStrutturaElemento(*pratica, e), -1);
    // The two original types and one copy: the cancelled call must not leave a structure without a
    // user.
    EXPECT_EQ(p.Righe("STRUTTUREV"), 3);
    p.Coerente();
}

TEST_F(VociProgettoTest, TheBulkEditWritesTheTickedGroupsOfTheChosenRooms)
{
    const Progetto p = P();
    const qint64 zona = p.Zona("Z");
    const qint64 v1 = p.Vano(zona, "A"), v2 = p.Vano(zona, "B"), v3 = p.Vano(zona, "C");
    // Gives each room one element of kind 5 and one of kind 3, so a group that reaches the wrong
    // kind changes the counts.
    for (qint64 v : {v1, v2, v3}) {
        p.Elemento(v, 5, "F");
        p.Elemento(v, 3, "M");
    }
    CreaTabellaModificaElementi();
    {
        db::Table lavoro(db::Database::memory(), QStringLiteral("MODIFICAELEMENTI"));
        lavoro.open();
        // The work table comes with its row already in it, so this edits and does not append.
        lavoro.edit();
        lavoro.field(QStringLiteral("FATTOREOMBREGGIATURA")).setDouble(0.75);
        lavoro.field(QStringLiteral("AGGETTIVERTICALI_H")).setDouble(1.25);
        // Filled in without ticking its group, to show that a value in the work row is not written
        // for that reason alone.
        lavoro.field(QStringLiteral("ALTEZZA")).setDouble(2.1);
        lavoro.post();
    }
    const QStringList due{QString::number(v1), QString::number(v2)};
    // Mode 1 takes the rooms in the list. The result is the number of elements written: one of
    // kind 5 in each of two rooms, 2 in all.
    EXPECT_EQ(ApplicaModificaElementi(cartella, 1, due, ModificaOmbreggiatura), 2);
    EXPECT_EQ(p.Righe("ELEMENTI", "TIPO = 5 AND FATTOREOMBREGGIATURA = 0.75 AND AGGETTIVERTICALI_H = 1.25"), 2);
    EXPECT_EQ(p.Righe("ELEMENTI", QStringLiteral("IDVANO = %1 AND FATTOREOMBREGGIATURA = 0.75").arg(v3)), 0);
    EXPECT_EQ(p.Righe("ELEMENTI", "ALTEZZA = 2.1"), 0);  // not ticked

    // The work row holds a choice and not a coefficient: 1, 2 and 3 become 0.3, 0.6 and 0.9, and 0
    // is treated like 3.
    const std::pair<const char *, QVariant> colori[] = {{"1", 0.3}, {"2", 0.6}, {"3", 0.9}, {"0", 0.9}};
    for (const auto &[colore, atteso] : colori) {
        db::Table lavoro(db::Database::memory(), QStringLiteral("MODIFICAELEMENTI"));
        lavoro.open();
        lavoro.edit();
        lavoro.field(QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE")).setValue(QLatin1String(colore));
        lavoro.post();
        // Mode 2 ignores rooms, hence the empty list, and writes the one wall of each of the three
        // rooms.
        EXPECT_EQ(ApplicaModificaElementi(cartella, 2, {}, ModificaColore), 3);  // the whole building
        EXPECT_EQ(p.Righe("ELEMENTI", QStringLiteral("TIPO = 3 AND ABS(COEFFICIENTEASSORBIMENTOSOLARE - %1) < 1e-9")
                                          .arg(atteso.toDouble())), 3) << colore;
    }
}

// Random sequences of new, delete, copy, paste and duplicate leave no orphan anywhere.
TEST_F(VociProgettoTest, RandomEditsLeaveNoOrphans)
{
    const Progetto p = P();
    RecordedMessages messaggi;
    // A fixed seed gives the same sequence in each run, so a failing step can be repeated.
    QRandomGenerator caso(4017);
    const char *codici[] = {"M1", "M2", "M3"};
    for (const char *c : codici)
        p.Struttura(3, c);
    // Sorted by key, so that a pick depends on the seed and not on the order in which rows are
    // stored.
    auto voci = [&](int tipo) {
        std::vector<qint64> k;
        db::Query q(p.db(), QStringLiteral("SELECT IDUNICO FROM EDIFICIO WHERE TIPO = %1 ORDER BY IDUNICO").arg(tipo));
        for (db::Table &r = q.open(); !r.eof(); r.next())
            k.push_back(r.field(QStringLiteral("IDUNICO")).asInteger());
        return k;
    };
    // Needs a list that is not empty; the branches below see to that before they call it.
    auto uno = [&](const std::vector<qint64> &v) { return v[caso.bounded(int(v.size()))]; };
    for (int passo = 0; passo < 60; ++passo) {
        // These lists are taken at the start of the step and are not updated while it runs.
        const auto zone = voci(1), vani = voci(2);
        std::vector<qint64> elementi;
        {
            db::Query q(p.db(), QStringLiteral("SELECT IDUNICO FROM ELEMENTI ORDER BY IDUNICO"));
            for (db::Table &r = q.open(); !r.eof(); r.next())
                elementi.push_back(r.field(QStringLiteral("IDUNICO")).asInteger());
        }
        const int azione = caso.bounded(10);
        // A failure inside this step is reported with its number and action.
        SCOPED_TRACE(QStringLiteral("passo %1 azione %2").arg(passo).arg(azione).toStdString());
        // The order of the first two branches matters: without a zone one is made, and without a
        // room one is made, so the later branches can pick from both lists.
        if (zone.empty() || azione == 0) {
            p.Zona("Z");
        } else if (vani.empty() || azione == 1) {
            p.Vano(uno(zone), "V");
        } else if (azione == 2) {
            // a structure of its own, then its element
            const QByteArray codice = "P" + QByteArray::number(passo);
            p.Struttura(3, codice.constData());
            // Numbers from 0 to 2 make some elements stand alone and let others fall together into
            // composites.
            p.Elemento(uno(vani), 3, codice.constData(), caso.bounded(3));
        } else if (azione == 3) {
            const char *codice = codici[caso.bounded(3)];  // a shared type, made again after its last user went
            if (p.Righe(QStringLiteral("STRUTTUREV"), QStringLiteral("CODICE = '%1'").arg(QLatin1String(codice))) == 0)
                p.Struttura(3, codice);
            p.Elemento(uno(vani), 3, codice, caso.bounded(3));
        } else if (azione == 4) {
            p.VaiA(caso.bounded(2) ? uno(zone) : uno(vani));
            messaggi.answer(Button::Ok);
            EliminaZonaOVano(*pratica);
        } else if (azione == 5 && !elementi.empty()) {
            // With no elements this branch is passed over and action 5 ends in the last one,
            // together with action 9.
            messaggi.answer(Button::Ok);
            EliminaElementiSelezionati(*pratica, {uno(elementi)}, true);
        } else if (azione == 6) {
            p.VaiA(caso.bounded(2) ? uno(zone) : uno(vani));
            DuplicaZonaOVano(*pratica);
        } else if (azione == 7) {
            const qint64 v = uno(vani);
            p.VaiA(v);
            // Copies either the room or a single element, so that later pastes meet different
            // kinds of clipboard content; with no elements the second choice does nothing.
            if (caso.bounded(2))
                CopiaVanoInAppunti(*pratica);
            else if (!elementi.empty())
                CopiaElementiInAppunti(*pratica, {uno(elementi)});
        } else if (azione == 8) {
            p.VaiA(uno(zone));
            CopiaZonaInAppunti(*pratica);
        } else {
            // The pastes are tried whatever the clipboard holds: those that do not fit it return
            // without changing anything. Pasting deletes nothing, so the zones listed at the start
            // of the step can still be picked.
            IncollaZona(*pratica);
            IncollaVani(*pratica, uno(zone));
            // The rooms are read again because the pastes above may have added some, which are
            // then possible targets too.
            if (!vani.empty())
                IncollaElementi(*pratica, uno(voci(2).empty() ? vani : voci(2)));
            if (!elementi.empty()) {
                const qint64 e = uno(elementi);
                // Makes sure that the picked element is still there before it is duplicated.
                if (!p.Valore("ELEMENTI", e, "IDUNICO").isNull())
                    DuplicaElemento(*pratica, e);
            }
        }
        // Checked after each step and not once at the end, so the step that left the orphan is the
        // one named; the loop then stops, since later steps would repeat the same failure.
        p.Coerente();
        if (HasFailure())
            break;
    }
    // The clipboard is shared by the whole process and this fixture does not empty it, so the test
    // does so itself.
    SvuotaAppuntiMemoria();
}

} // namespace
