/*
 * GoogleTest cases that create, duplicate and delete generators in the archive, then copy one of
 * them into a project. The first fixture puts a tree over the archive's generator table. The
 * second adds a reader for the project's map rows. Tree, helpers and copy all work on the current
 * row of shared tables, so each test must leave the cursor on the row that the next call is meant
 * to use. The checks follow the linked rows (maps, part-load rows, units, curves) in both
 * databases, because these belong to a generator only through key fields.
 */
#include "archives/generators/archivio_generatori.h"
#include "archives/generators/copia_generatore.h"
#include "progetto_generatori.h"

#include "project/items/generatori.h"

#include "common/recorded_messages.h"

#include <QDate>
#include <tuple>

namespace {

// The tree and the tests share the cursor of generatori: a test selects an entry with locate, and
// the tree's functions then act on that entry.
class ArchivioGeneratoriTest : public ProgettoGeneratori {
protected:
    void SetUp() override
    {
        // The base must run first, because the tree is built from the generatori and archivio that
        // it prepares.
        ProgettoGeneratori::SetUp();
        albero = std::make_unique<AlberoArchivio>(generatori, RegoleAlberoGeneratori(false),
                                                  AgganciAlberoGeneratori(archivio));
    }
    void TearDown() override
    {
        // The tree goes before the base tears down the table and database it was built on.
        albero.reset();
        ProgettoGeneratori::TearDown();
    }
    // The units of the generator and the FC_EL of each unit's curve, in key order.
    QList<QList<double>> curve(const db::DatabasePtr &d, qint64 generatore)
    {
        // A unit without curve points still adds an empty list, so comparing two results also
        // compares the number of units.
        QList<QList<double>> out;
        db::Table u(d, "COGENERATORI");
        u.open();
        for (u.first(); !u.eof(); u.next()) {
            if (u.field("IDGENERATORE").asInteger() != generatore)
                continue;
            QList<double> punti;
            // Curve rows carry no generator key. They hang on the unit's IDUNICO, so a generator's
            // curves can be found only through its units.
            db::Table c(d, "COGENCURVE");
            c.open();
            for (c.first(); !c.eof(); c.next())
                if (c.field("IDCOGENERATORE").asInteger() == u.field("IDUNICO").asInteger())
                    punti << c.field("FC_EL").asDouble();
            out << punti;
        }
        return out;
    }
    // A heat pump in a category, with two map rows, two part-load rows and units with curves.
    qint64 pompaCompleta(qint64 categoria)
    {
        // TIPO 1 marks a generator and TIPO 0 a category; PADRE holds the key of the category.
        appendi(generatori, {{"PADRE", categoria}, {"TIPO", 1}, {"DESCRIZIONE", "PDC aria-acqua"},
                             {"TIPOGENERATORE", "POMPA DI CALORE"}});
        // The key is read while the cursor is still on the appended row, since every linked row
        // below needs it.
        const qint64 g = generatori.field("IDUNICO").asInteger();
        // Each map gets two rows whose values follow from the cold temperature: -7 gives 13.5 and
        // 7 gives 27.5. The copy tests expect these numbers.
        for (const char *t : {"PDCPOTENZETERMICHE", "PDCCOP", "PDCPOTENZEAUX", "PDCPOTENZERESIDUE"})
            for (int fredda : {-7, 7})
                appendi(archivio, t, {{"IDGENERATORE", g}, {"TSORGENTECALDA", 35}, {"TSORGENTEFREDDA", fredda},
                                      {"VALORE", fredda + 20.5}});
        // This row and the next share PROSPETTO 27 and CR 0.5 and differ only in CD, so a test can
        // tell which of the two a copy kept.
        appendi(archivio, "PDCPROSPETTO2728", {{"IDGENERATORE", g}, {"PROSPETTO", 27}, {"CR", 0.5}, {"CD", 0.8}});
        appendi(archivio, "PDCPROSPETTO2728", {{"IDGENERATORE", g}, {"PROSPETTO", 27}, {"CR", 0.5}, {"CD", 0.6}});
        appendi(archivio, "PDCPROSPETTO2728", {{"IDGENERATORE", g}, {"PROSPETTO", 28}, {"CR", 1.0}, {"CD", 1.0}});
        db::Table u(archivio, "COGENERATORI");
        db::Table c(archivio, "COGENCURVE");
        CreaModuliCogeneratore(u, c, g, 3);
        // Callers duplicate, delete or copy the current row straight after this helper, so the
        // cursor has to end on the pump.
        generatori.locate("IDUNICO", g);
        return g;
    }
    // Adds a category at the root (PADRE 0) and leaves the cursor on it, so that a generator
    // created next goes inside it.
    qint64 categoria()
    {
        appendi(generatori, {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONE", "Pompe di calore"}});
        return generatori.field("IDUNICO").asInteger();
    }
    std::unique_ptr<AlberoArchivio> albero;
};

// Lists of doubles are compared exactly, without a tolerance. A point stored as 3 * 0.1 would be
// 0.30000000000000004 and would not match 0.3.
const QList<double> kDieciPunti{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};

TEST_F(ArchivioGeneratoriTest, ANewGeneratorIsAMethaneBoilerWithThreeUnitsOfTenPointsLastInItsCategory)
{
    const qint64 c = categoria();
    // The cursor is on the category here, but on the first generator for the second call. Both
    // starting points must lead to the same parent.
    const qint64 primo = NuovoGeneratoreArchivio(*albero);
    const qint64 id = NuovoGeneratoreArchivio(*albero);  // beside the first, in its category
    ASSERT_GT(id, primo);
    ASSERT_EQ(generatori.field("IDUNICO").asInteger(), id);
    EXPECT_EQ(generatori.field("PADRE").asInteger(), c);
    EXPECT_EQ(generatori.field("TIPO").asInteger(), 1);
    // The order number equals the row's own key, so a generator with a higher key sorts after its
    // older siblings.
    EXPECT_EQ(generatori.field("ORDINE").asInteger(), id);
    const std::pair<const char *, QVariant> attesi[] = {
        {"DESCRIZIONE", "NUOVO GENERATORE"}, {"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"},
        {"CONDENSAZIONE_C50", 0.1}, {"CONDENSAZIONE_C30", 0.8}, {"TEMPERATURARITORNO", 40.0},
        {"FLUIDOTERMOVETTORE", "ACQUA"}, {"COMBUSTIBILE", "Metano"}, {"METODO_ETAGN", 1}, {"METODO_BM", 1},
        {"METODO_PDC", 1}, {"CG_METODOCALCOLO", 1}, {"PDC_FONTESORGFREDDA", "2"}, {"PDC_TIPOLOGIAPOMPA", "1"},
        {"CG_TIPOMOTORE", 1}};
    // Comparing as text lets one list hold strings, integers and doubles; 40.0, for example, is
    // compared as "40".
    for (const auto &[campo, valore] : attesi)
        EXPECT_EQ(generatori.field(QLatin1String(campo)).asString(), valore.toString()) << campo;
    EXPECT_TRUE(generatori.field("SERVIZIO_RSC").asBool());
    EXPECT_EQ(curve(archivio, id), (QList<QList<double>>{kDieciPunti, kDieciPunti, kDieciPunti}));
    db::Table u(archivio, "COGENERATORI");
    u.open();
    // The locate stops at the generator's first unit, and next() below moves to its second, which
    // must be inactive.
    ASSERT_TRUE(u.locate("IDGENERATORE", id));
    EXPECT_TRUE(u.field("MODULOATTIVO").asBool());
    EXPECT_EQ(u.field("NOMEMODULO").asString(), QStringLiteral("Unità n° 1"));
    u.next();
    EXPECT_FALSE(u.field("MODULOATTIVO").asBool());
}

TEST_F(ArchivioGeneratoriTest, ADuplicateOwnsCopiesOfMapsPartLoadRowsAndUnitsWithTheirCurves)
{
    const qint64 g = pompaCompleta(categoria());
    const qint64 copia = albero->Duplica();
    // A higher key shows that Duplica returned a new row and not the original.
    ASSERT_GT(copia, g);
    EXPECT_EQ(generatori.field("DESCRIZIONE").asString(), QStringLiteral("PDC aria-acqua (copia)"));
    for (const char *t : {"PDCPOTENZETERMICHE", "PDCCOP", "PDCPOTENZEAUX", "PDCPOTENZERESIDUE"})
        EXPECT_EQ(conta(archivio, t, "IDGENERATORE", copia), 2) << t;
    // The duplicate keeps all three part-load rows, including the two that share PROSPETTO and CR.
    // A copy into a project keeps only one of that pair.
    EXPECT_EQ(conta(archivio, "PDCPROSPETTO2728", "IDGENERATORE", copia), 3);
    // Two empty results would be equal as well; the count of three units below rules that out.
    EXPECT_EQ(curve(archivio, copia), curve(archivio, g));
    EXPECT_EQ(conta(archivio, "COGENERATORI", "IDGENERATORE", copia), 3);
}

TEST_F(ArchivioGeneratoriTest, DeletingAGeneratorTakesEveryLinkedRowAndOnlyEmptyCategoriesGo)
{
    const qint64 c = categoria();
    const qint64 g = pompaCompleta(c);
    RecordedMessages messaggi;
    // The prepared answer serves the next question. After Cancel the generator must still be there
    // and current, because the second call deletes it without a new locate.
    messaggi.answer(Button::Cancel);
    EXPECT_FALSE(EliminaVoceArchivioGeneratori(*albero));
    messaggi.answer(Button::Ok);
    EXPECT_TRUE(EliminaVoceArchivioGeneratori(*albero));
    EXPECT_EQ(messaggi.texts(), (QStringList{"Eliminare il generatore selezionato?", "Eliminare il generatore selezionato?"}));
    // Cancel holds the focus, so confirming the dialog without choosing does not delete anything.
    EXPECT_EQ(messaggi.messages()[0].focus, Button::Cancel);
    for (const char *t : {"PDCPOTENZETERMICHE", "PDCCOP", "PDCPOTENZEAUX", "PDCPOTENZERESIDUE", "PDCPROSPETTO2728",
                          "COGENERATORI", "COGENCURVE"}) {
        db::Table righe(archivio, QLatin1String(t));
        righe.open();
        // The whole table can be required to be empty because this pump is the only generator with
        // linked rows in the archive.
        EXPECT_TRUE(righe.isEmpty()) << t;
    }
    EXPECT_FALSE(generatori.locate("IDUNICO", g));

    // a full category stays, an empty one goes without a question
    const qint64 piena = categoria();
    appendi(generatori, {{"PADRE", piena}, {"TIPO", 1}, {"DESCRIZIONE", "Caldaia"}});
    // Forgets the two questions above, so that the last check counts only what the category
    // deletions ask.
    messaggi.clear();
    // Appending the boiler moved the cursor onto it, so the category has to be selected again.
    ASSERT_TRUE(generatori.locate("IDUNICO", piena));
    EXPECT_FALSE(EliminaVoceArchivioGeneratori(*albero));
    EXPECT_TRUE(generatori.locate("IDUNICO", piena));
    // This category lost its only generator in the first half of the test, so it now counts as
    // empty.
    ASSERT_TRUE(generatori.locate("IDUNICO", c));
    EXPECT_TRUE(EliminaVoceArchivioGeneratori(*albero));
    EXPECT_FALSE(generatori.locate("IDUNICO", c));
    EXPECT_TRUE(messaggi.texts().isEmpty());
}

// Adds the project side: archivio is the source of the copy, progetto the target, and pratica
// holds the project's open tables.
class CopiaGeneratoreTest : public ArchivioGeneratoriTest {
protected:
    // map rows of the project generator as (table, cold) → value
    QMap<QString, QList<double>> mappeProgetto(qint64 g)
    {
        // The map is keyed by table name, with the values in row order. A table without rows for g
        // gets no entry, and value() then returns an empty list.
        QMap<QString, QList<double>> m;
        for (const char *t : {"PDCPOTENZETERMICHE", "PDCCOP", "PDCPOTENZEAUX", "PDCPOTENZERESIDUE"}) {
            db::Table r(progetto, QLatin1String(t));
            r.open();
            for (r.first(); !r.eof(); r.next())
                if (r.field("IDGENERATORE").asInteger() == g)
                    m[QLatin1String(t)] << r.field("VALORE").asDouble();
        }
        return m;
    }
};

TEST_F(CopiaGeneratoreTest, AHeatPumpReplacesItsGeneratorsRowsOnly)
{
    // A second heat pump with its own COP row, which the copy must leave alone.
    const qint64 altro = generatoreProgetto("Altra pompa", "POMPA DI CALORE");
    appendi(progetto, "PDCCOP", {{"IDGENERATORE", altro}, {"TSORGENTECALDA", 45}, {"TSORGENTEFREDDA", 2}, {"VALORE", 3.3}});
    const qint64 g = generatoreProgetto("Pompa di progetto", "POMPA DI CALORE");
    appendi(progetto, "PDCCOP", {{"IDGENERATORE", g}, {"TSORGENTECALDA", 55}, {"TSORGENTEFREDDA", 0}, {"VALORE", 1.1}});
    db::Table u(progetto, "COGENERATORI");
    u.open();
    // The keys are saved before the copy replaces the units; afterwards nothing else would lead to
    // curve rows left behind by the old ones.
    const QList<qint64> vecchieUnita = [&] {
        QList<qint64> k;
        for (u.first(); !u.eof(); u.next())
            if (u.field("IDGENERATORE").asInteger() == g)
                k << u.field("IDUNICO").asInteger();
        return k;
    }();
    ASSERT_EQ(vecchieUnita.size(), 3);
    pompaCompleta(categoria());
    // the archive's three units: the second with a curve of two points only
    db::Table cu(archivio, "COGENCURVE");
    cu.open();
    // Relies on pompaCompleta having left generatori on the pump. The keys come in table order, so
    // index 1 is the second unit.
    const std::vector<qint64> unitaArchivio = [&] {
        std::vector<qint64> k;
        db::Table a(archivio, "COGENERATORI");
        a.open();
        for (a.first(); !a.eof(); a.next())
            if (a.field("IDGENERATORE").asInteger() == generatori.field("IDUNICO").asInteger())
                k.push_back(a.field("IDUNICO").asInteger());
        return k;
    }();
    // The loop advances only when nothing is removed, because after remove() the following row is
    // the current one and next() would skip it. The limit 0.25 lies between two points, so exactly
    // 0.1 and 0.2 remain.
    for (cu.first(); !cu.eof();)
        if (cu.field("IDCOGENERATORE").asInteger() == unitaArchivio[1] && cu.field("FC_EL").asDouble() > 0.25)
            cu.remove();
        else
            cu.next();

    // Selects the target. The copy goes from the current row of generatori to the current row of
    // this table.
    pratica->DBISAMTableGENERATORE.locate("IDUNICO", g);
    int agganci = 0;
    // The callback adds 1 for true and subtracts 1 for false, so a total of 0 means as many calls
    // with true as with false.
    CopiaGeneratoreInPratica(*pratica, generatori, [&agganci](bool a) { agganci += a ? 1 : -1; });
    EXPECT_EQ(agganci, 0);
    db::Table &pg = pratica->DBISAMTableGENERATORE;
    EXPECT_EQ(pg.field("IDUNICO").asInteger(), g);
    EXPECT_EQ(pg.field("DESCRIZIONE").asString(), QStringLiteral("PDC aria-acqua"));
    EXPECT_GT(pg.field("IDIMPIANTO").asInteger(), 0) << "the generator stays in its plant";
    EXPECT_EQ(pg.field("PRIORITA").asInteger(), 4);
    const auto m = mappeProgetto(g);
    EXPECT_EQ(m.value("PDCCOP"), (QList<double>{13.5, 27.5})) << "the project's own 1.1 is gone";
    EXPECT_EQ(m.value("PDCPOTENZERESIDUE").size(), 2);
    EXPECT_EQ(mappeProgetto(altro).value("PDCCOP"), QList<double>{3.3});
    // one part-load row per prospetto and CR, the first of the archive's
    EXPECT_EQ(conta(progetto, "PDCPROSPETTO2728", "IDGENERATORE", g), 2);
    db::Table p(progetto, "PDCPROSPETTO2728");
    p.open();
    // The two key fields lead to the one row left for PROSPETTO 27. CD 0.8 shows that the
    // archive's second row, with 0.6, was dropped.
    ASSERT_TRUE(p.locate("IDGENERATORE;PROSPETTO", {g, 27}));
    EXPECT_DOUBLE_EQ(p.field("CD").asDouble(), 0.8);
    // exactly the archive's units, each with the curve of its place; no old curve remains
    EXPECT_EQ(curve(progetto, g), (QList<QList<double>>{kDieciPunti, {0.1, 0.2}, kDieciPunti}));
    // curve() reaches curves only through existing units, so rows left by deleted units would
    // escape the check above. They are searched by the saved keys.
    for (qint64 v : vecchieUnita)
        EXPECT_EQ(conta(progetto, "COGENCURVE", "IDCOGENERATORE", v), 0);
    // the tree node reads the archive's description
    db::Table nodo(progetto, "EDIFICIO");
    nodo.open();
    ASSERT_TRUE(nodo.locate("TIPO;IDGENERATORE", {11, g}));
    EXPECT_EQ(nodo.field("DESCRIZIONEBREVE").asString(), QStringLiteral("PDC aria-acqua"));
}

TEST_F(CopiaGeneratoreTest, TheQuestionIsAskedOnlyForAnExistingDescribedGenerator)
{
    generatoreProgetto("Caldaia esistente");
    RecordedMessages messaggi;
    // With the flag true the function agrees at once, although the current generator has a
    // description.
    EXPECT_TRUE(ConfermaSostituzioneGeneratore(*pratica, true));
    messaggi.answer(Button::Cancel);
    EXPECT_FALSE(ConfermaSostituzioneGeneratore(*pratica, false));
    EXPECT_EQ(messaggi.texts(), QStringList{"Sostituire i dati del generatore attualmente presente nel documento?"});
    EXPECT_EQ(messaggi.messages()[0].focus, Button::Cancel);
    // An empty description counts as nothing to replace, so the answer is true and the number of
    // questions stays at one.
    scrivi(pratica->DBISAMTableGENERATORE, {{"DESCRIZIONE", ""}});
    EXPECT_TRUE(ConfermaSostituzioneGeneratore(*pratica, false));
    EXPECT_EQ(messaggi.texts().size(), 1);
}

TEST_F(CopiaGeneratoreTest, AFailureLeavesTheProjectAsItWas)
{
    const qint64 g = generatoreProgetto("Caldaia esistente");
    appendi(progetto, "PDCCOP", {{"IDGENERATORE", g}, {"TSORGENTECALDA", 55}, {"TSORGENTEFREDDA", 0}, {"VALORE", 1.1}});
    pompaCompleta(categoria());
    pratica->DBISAMTableGENERATORE.locate("IDUNICO", g);
    // the curves cannot be written: the copy fails at its last step
    pratica->DBISAMTableCOGENCURVE.close();
    // Under another name the table cannot be found, so the copy throws after its earlier steps
    // have already changed the project.
    progetto->renameTable("COGENCURVE", "COGENCURVE_ALTROVE");
    int agganci = 0;
    // The error has to reach the caller, and the callback calls must balance on this path too.
    EXPECT_ANY_THROW(CopiaGeneratoreInPratica(*pratica, generatori, [&agganci](bool a) { agganci += a ? 1 : -1; }));
    EXPECT_EQ(agganci, 0) << "the handlers are hooked again";
    progetto->renameTable("COGENCURVE_ALTROVE", "COGENCURVE");
    db::Table &pg = pratica->DBISAMTableGENERATORE;
    // Reads the rows again, so that the checks see what the database holds after the failure.
    pg.refresh();
    ASSERT_TRUE(pg.locate("IDUNICO", g));
    EXPECT_EQ(pg.field("DESCRIZIONE").asString(), QStringLiteral("Caldaia esistente"));
    EXPECT_EQ(pg.field("TIPOGENERATORE").asString(), QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"));
    // The project's own value is back, so the removal of the old map rows was undone too.
    EXPECT_EQ(mappeProgetto(g).value("PDCCOP"), QList<double>{1.1});
    EXPECT_EQ(conta(progetto, "COGENERATORI", "IDGENERATORE", g), 3);
    // The project generator had no part-load rows, so any row found here would be a leftover from
    // the archive's pump.
    EXPECT_EQ(conta(progetto, "PDCPROSPETTO2728", "IDGENERATORE", g), 0);
}

TEST_F(CopiaGeneratoreTest, ABiomassGeneratorTakesTheOldFactorsBefore2015AndItsCarriersAfter)
{
    // The archive's factors 1.0 and 0.0 differ from both expected pairs, so values merely copied
    // from the archive would fail the test.
    appendi(generatori, {{"PADRE", 0}, {"TIPO", 1}, {"DESCRIZIONE", "Stufa a legna"},
                         {"TIPOGENERATORE", "GENERATORE A BIOMASSA"}, {"COMBUSTIBILE", "Legname"},
                         {"FC_EPNR", 1.0}, {"FC_EPR", 0.0}});
    // The two dates are neighbouring days: 30 September 2015 still gives 0.3 and 0.7, and 1
    // October 2015 gives 0.2 and 0.8.
    for (const auto &[data, nonRinnovabile, rinnovabile] :
         {std::tuple{QDate(2015, 9, 30), 0.3, 0.7}, std::tuple{QDate(2015, 10, 1), 0.2, 0.8}}) {
        scrivi(pratica->DBISAMTableDATI, {{"DATAAPPLICAZIONE", data}});
        // Each pass starts from a fresh project generator, so the second date does not inherit
        // factors from the first.
        generatoreProgetto("Nuovo Generatore");
        CopiaGeneratoreInPratica(*pratica, generatori);
        PosizionaGeneratoreDaArchivio(*pratica);
        // The factors are derived from the fuel only when PraticaPrima2015 is false; otherwise
        // those left by the two calls above are checked.
        if (!PraticaPrima2015(*pratica))
            FattoriCombustibileGeneratore(*pratica);
        db::Table &pg = pratica->DBISAMTableGENERATORE;
        EXPECT_EQ(pg.field("PRIORITA").asInteger(), 3);
        EXPECT_DOUBLE_EQ(pg.field("FC_EPNR").asDouble(), nonRinnovabile) << data.toString().toStdString();
        EXPECT_DOUBLE_EQ(pg.field("FC_EPR").asDouble(), rinnovabile) << data.toString().toStdString();
    }
}

} // namespace
