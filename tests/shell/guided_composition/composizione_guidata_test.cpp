// The guided composition of a new certificate without its window: the working tables and their
// defaults, the checks and moves of Next and Back page by page, and the project it writes.

#include "../shell_fixture.h"

#include "platform/db/database.h"
#include "project/document/documento.h"
#include "project/schema/archivi.h"
#include "project/schema/edificio.h"
#include "shell/guided_composition/composizione_guidata.h"

#include <functional>
#include <iostream>
#include <optional>

namespace {

// Tests the guided composition first as a plain ComposizioneGuidata object and then through the
// wizard's window. The object keeps its rows in working tables of a shared in-memory database,
// which exist as long as it does. Avanti and Indietro take the current page and return a Passo:
// the page to show and, when something is missing, the same page with a message. The rows of zones
// and generators are made on the way, and ScriviComposizioneInPratica finally copies everything
// into a new project, where the tests read it back. The derived fixtures begin at the distribution
// page or with the open window.
class ComposizioneTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The archives are rebuilt from their sources before the composition is made, because it
        // loads its reference part-load rows from them on creation.
        QDir(percorso("archivi")).removeRecursively();
        CreaArchiviCondivisi(percorso("archivi"), qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti"));
        c.emplace();
    }
    void TearDown() override
    {
        // The project and the composition are released before the base fixture is torn down.
        pratica.reset();
        c.reset();
        ShellTest::TearDown();
    }

    db::Table &Dati() { return c->DATICOMPOSIZIONE; }
    // Writes one field and posts at once, so every call is a complete change of the current row. A
    // row already being edited is not put into edit mode again. Without a table the value goes to
    // the single row of general data.
    void Imposta(const char *campo, const QVariant &valore, db::Table *t = nullptr)
    {
        db::Table &tab = t ? *t : Dati();
        if (!tab.editing())
            tab.edit();
        tab.field(QLatin1String(campo)).setValue(valore);
        tab.post();
    }
    // Page 1 filled so that it passes.
    void DatiGeneraliCompleti(int zone = 1)
    {
        Imposta("COMUNE", QStringLiteral("BOLOGNA"));
        // Done by hand because no window is listening here; it fills in the province, without
        // which page 1 would be refused.
        c->CambiaComune();
        Imposta("SUPERFICIEINVOLUCRO", 300.0);
        Imposta("VOLUMELORDO", 450.0);
        Imposta("NUMZONE", zone);
    }
    // Walks the whole table and leaves the cursor past the last row, so callers that need a row
    // must position again.
    QStringList Descrizioni(db::Table &t, const char *campo = "DESCRIZIONEBREVE")
    {
        QStringList d;
        for (t.first(); !t.eof(); t.next())
            d << t.field(QLatin1String(campo)).asString();
        return d;
    }
    // Every zone of the grid with radiators.
    void Emettitori()
    {
        db::Table &z = c->ZONECOMPOSIZIONE;
        // Imposta edits and posts the row under the cursor, so the loop can go on from it;
        // afterwards the cursor is past the end.
        for (z.first(); !z.eof(); z.next())
            Imposta("TIPOEMISSIONE", QStringLiteral("4"), &z);
    }
    // The composition written into a new document's project.
    Pratica &Scrivi()
    {
        // Each call makes a new document, replaces the previous project and returns a reference
        // that holds until pratica is reset or replaced. The result of NuovaPratica is checked
        // with EXPECT, since a function returning a reference cannot leave through ASSERT.
        QString cartella;
        EXPECT_TRUE(bool(NuovaPratica(cartella)));
        pratica = std::make_unique<Pratica>(QStringLiteral("PraticaForm1"));
        // The tables are opened from this folder, so the path has to be set before the two opening
        // calls.
        pratica->cArchivioPath = cartella;
        pratica->ApriTabelleArchivio();
        pratica->ApriTutto();
        ScriviComposizioneInPratica(*pratica, *c);
        return *pratica;
    }
    // The rows of the project tree of a kind, by ORDINE.
    std::vector<std::pair<int, QString>> Voci(int tipo)
    {
        // Opens its own table on the folder, so the cursors and filters of the project's tables
        // are neither used nor moved.
        db::Table t(db::Database::openFolder(pratica->cArchivioPath), QStringLiteral("EDIFICIO"));
        t.open();
        std::vector<std::pair<int, QString>> v;
        for (t.first(); !t.eof(); t.next())
            if (t.field(QStringLiteral("TIPO")).asInteger() == tipo)
                v.emplace_back(int(t.field(QStringLiteral("ORDINE")).asInteger()),
                               t.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
        // Sorting the pairs orders them by ORDINE and, for equal values, by description.
        std::sort(v.begin(), v.end());
        return v;
    }
    // Returns the tree table with its cursor on the plant, the row of type 10. It is the same
    // table object that tests search for zones, so another search moves it away.
    db::Table &Impianto()
    {
        db::Table &a = pratica->DBISAMTableEDIFICIO;
        EXPECT_TRUE(a.locate(QStringLiteral("TIPO"), 10));
        return a;
    }

    // An optional, so that a test can destroy the composition and look at what remains, or start a
    // second one.
    std::optional<ComposizioneGuidata> c;
    std::unique_ptr<Pratica> pratica;
};

TEST_F(ComposizioneTest, OpensWithItsDefaultsAndDropsEveryWorkingTableWhenLeft)
{
    EXPECT_EQ(Dati().recordCount(), 1);
    EXPECT_EQ(Dati().field(QStringLiteral("ETAD_TIPOIMPIANTO")).asString(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Dati().field(QStringLiteral("VELOCITAPOMPA")).asDouble(), 0.6);
    EXPECT_EQ(c->Intero("NUMZONE"), 1);
    EXPECT_EQ(c->Intero("NUMGENERATORI"), 1);
    EXPECT_TRUE(c->Flag("FIAMMADIRETTA_RFC"));
    EXPECT_EQ(c->Intero("SISTEMAREGOLAZIONERFC"), 2);
    // The grids start empty although the numbers above are 1: rows are made only when the pages
    // that need them are entered.
    EXPECT_TRUE(c->ZONECOMPOSIZIONE.isEmpty());
    EXPECT_TRUE(c->GENERATORECOMPOSIZIONE.isEmpty());
    // the reference part-load rows of the archives, every one
    db::Table base(db::Database::openFolder(schema::PercorsoArchivi(percorso("archivi"))),
                   QStringLiteral("PDCPROSPETTO2728_BASE"));
    base.open();
    // Without this check an empty archive would make the comparison of the two counts pass as 0 =
    // 0.
    EXPECT_GT(base.recordCount(), 0);
    EXPECT_EQ(c->PDCPROSPETTO2728.recordCount(), base.recordCount());

    // The same in-memory database that the composition uses, held separately so that it can still
    // be queried once the composition is gone.
    const db::DatabasePtr memoria = db::Database::memory();
    for (const QString &t : ComposizioneGuidata::TabelleLavoro())
        EXPECT_TRUE(memoria->tableExists(t)) << t.toStdString();
    c.reset();
    for (const QString &t : ComposizioneGuidata::TabelleLavoro())
        EXPECT_FALSE(memoria->tableExists(t)) << t.toStdString();
    // a second opening starts afresh
    c.emplace();
    // One row and not two: nothing of the first composition was found by the second.
    EXPECT_EQ(Dati().recordCount(), 1);
}

TEST_F(ComposizioneTest, ThePlantTypeGivesTheDistributionListsAndWhatIsEnabled)
{
    struct Caso {
        const char *tipo;
        // Expected number of entries in each list; 0 also means that the distribution choice is
        // disabled, as for type 5.
        int distribuzione, isolamento;
        bool altezza, pompa;
        const char *etichetta;
    };
    const Caso casi[] = {
        {"1", 3, 2, false, true, " Isolamento distribuzione orizzontale: "},
        {"2", 3, 2, false, true, " Isolamento distribuzione orizzontale: "},
        {"3", 3, 4, true, true, " Isolamento distribuzione nel cantinato: "},
        {"4", 3, 4, false, true, " Isolamento distribuzione orizzontale: "},
        {"5", 0, 0, false, false, ""},
    };
    for (const Caso &k : casi) {
        const ListeDistribuzione l = ListeTipoImpianto(QLatin1String(k.tipo));
        EXPECT_EQ(l.distribuzione.size(), k.distribuzione) << k.tipo;
        EXPECT_EQ(l.isolamento.size(), k.isolamento) << k.tipo;
        EXPECT_EQ(l.altezzaAbilitata, k.altezza) << k.tipo;
        EXPECT_EQ(l.pompaAbilitata, k.pompa) << k.tipo;
        EXPECT_EQ(l.distribuzioneAbilitata, k.distribuzione > 0) << k.tipo;
        EXPECT_EQ(l.etichettaIsolamento, QLatin1String(k.etichetta)) << k.tipo;
    }
    EXPECT_EQ(ListeTipoImpianto(QStringLiteral("1")).distribuzione.front(), QStringLiteral("Impianto autonomo a piano intermedio"));
    // Isolation entries are pairs whose first part is a code. For type 1 the second and last entry
    // has the code 5, so a code cannot be taken for a position in the list.
    EXPECT_EQ(ListeTipoImpianto(QStringLiteral("1")).isolamento.back().first, QStringLiteral("5"));
}

TEST_F(ComposizioneTest, TheGeneralDataPageListsWhatIsMissingOneLineEach)
{
    // Only the volume is given. The numbers of zones and generators already have their default of
    // 1, so two lines remain missing.
    Imposta("VOLUMELORDO", 100.0);
    Passo p = c->Avanti(kPaginaDatiGenerali);
    EXPECT_EQ(p.pagina, kPaginaDatiGenerali);
    EXPECT_EQ(p.messaggio, QStringLiteral("Impossibile proseguire, non è stato specificato \r\n- il \"Comune di riferimento\"\r\n"
                                          "- la \"Superficie dell'involucro edilizio\""));
    // A refused page has no side effects: no zone was made.
    EXPECT_TRUE(c->ZONECOMPOSIZIONE.isEmpty());
    Imposta("NUMGENERATORI", 0);
    Imposta("NUMZONE", 0);
    // The municipality, the envelope surface, and now also the zones and the generators at 0.
    EXPECT_EQ(c->MancantiDatiGenerali().size(), 4);
    // the municipality brings its province; an unknown one leaves it
    DatiGeneraliCompleti();
    EXPECT_EQ(Dati().field(QStringLiteral("SIGLA")).asString(), QStringLiteral("BO"));
    Imposta("COMUNE", QStringLiteral("NESSUN LUOGO"));
    c->CambiaComune();
    EXPECT_EQ(Dati().field(QStringLiteral("SIGLA")).asString(), QStringLiteral("BO"));
    // With a generator again and the rest completed above, the only complaint left is the
    // municipality.
    Imposta("NUMGENERATORI", 1);
    EXPECT_EQ(c->MancantiDatiGenerali(),
              QStringList{QStringLiteral("- il \"Comune di riferimento\" con la sua provincia: il comune \"NESSUN LUOGO\" non è "
                                         "presente nell'archivio dei comuni")});
    // a name of two provinces keeps the province typed, which must be one of them
    Imposta("COMUNE", QStringLiteral("CASTRO"));
    c->CambiaComune();
    // The archive has this name in two provinces, so the change cannot choose one and leaves BO
    // from before; the check then rejects BO because it is neither BG nor LE.
    EXPECT_EQ(Dati().field(QStringLiteral("SIGLA")).asString(), QStringLiteral("BO"));
    EXPECT_EQ(c->MancantiDatiGenerali(),
              QStringList{QStringLiteral("- il \"Comune di riferimento\" con la sua provincia: il comune \"CASTRO\" non è nella "
                                         "provincia \"BO\": l'archivio dei comuni ha CASTRO (BG) e CASTRO (LE)")});
    Imposta("SIGLA", QStringLiteral("LE"));
    EXPECT_TRUE(c->MancantiDatiGenerali().isEmpty());
    Imposta("COMUNE", QStringLiteral("BOLOGNA"));
    c->CambiaComune();
    // A name with a single province overwrites the one typed, here LE.
    EXPECT_EQ(Dati().field(QStringLiteral("SIGLA")).asString(), QStringLiteral("BO"));
    // without a heating plant no generator is needed
    Imposta("NUMGENERATORI", 0);
    // The same 0 generators that were refused above are accepted once the heating plant is
    // declared absent.
    Imposta("IMPIANTORSCASSENTE", true);
    EXPECT_TRUE(c->MancantiDatiGenerali().isEmpty());
}

TEST_F(ComposizioneTest, ZonesAreMadeUpToTheirNumberAndKeptWhenItIsLowered)
{
    DatiGeneraliCompleti(3);
    ASSERT_EQ(c->Avanti(kPaginaDatiGenerali).pagina, kPaginaEdificio);
    // Going back discards nothing: the three zones already made are there when the number is
    // raised to 5, and only the fourth and fifth are added.
    EXPECT_EQ(c->Indietro(kPaginaEdificio).pagina, kPaginaDatiGenerali);
    Imposta("NUMZONE", 5);
    Imposta("NUMZONENNRSC", 2);
    ASSERT_EQ(c->Avanti(kPaginaDatiGenerali).pagina, kPaginaEdificio);
    EXPECT_EQ(Descrizioni(c->ZONECOMPOSIZIONE),
              QStringList({"Nuova zona 1", "Nuova zona 2", "Nuova zona 3", "Nuova zona 4", "Nuova zona 5"}));
    EXPECT_EQ(Descrizioni(c->ZONENNRSCCOMPOSIZIONE),
              QStringList({"Nuova zona non servita 1", "Nuova zona non servita 2"}));
    c->ZONECOMPOSIZIONE.first();
    EXPECT_EQ(c->ZONECOMPOSIZIONE.field(QStringLiteral("CATEGORIAZONA")).asString(), QStringLiteral("E1 (1)"));
    EXPECT_EQ(c->ZONECOMPOSIZIONE.field(QStringLiteral("SISTEMAREGOLAZIONE")).asString(),
              QStringLiteral("Solo zona con regolatore"));
    c->Indietro(kPaginaEdificio);
    Imposta("NUMZONE", 2);
    Imposta("NUMZONENNRSC", 0);
    ASSERT_EQ(c->Avanti(kPaginaDatiGenerali).pagina, kPaginaEdificio);
    // Lowering the number from 5 to 2 removes no served zone, so raising it again would find the
    // old rows. The unheated zones, with their number at 0, are cleared instead.
    EXPECT_EQ(c->ZONECOMPOSIZIONE.recordCount(), 5);
    EXPECT_TRUE(c->ZONENNRSCCOMPOSIZIONE.isEmpty());
    // the project gets as many zones as the number says, from the first rows
    Imposta("IMPIANTORSCASSENTE", true);
    // The number decides what is written, not the row count: 2 of the 5 rows reach the project.
    // The pages after the building are skipped, which the absent plant allows.
    Scrivi();
    EXPECT_EQ(Voci(1), (std::vector<std::pair<int, QString>>{{1, "Nuova zona 1"}, {2, "Nuova zona 2"}}));
    // Type 9 is the kind of the unheated zones in the project tree.
    EXPECT_TRUE(Voci(9).empty());
}

TEST_F(ComposizioneTest, WithoutHeatingPlantPageTwoLeadsToTheSummaryOrToCoolingAndBack)
{
    DatiGeneraliCompleti();
    Imposta("NUMGENERATORI", 0);
    Imposta("IMPIANTORSCASSENTE", true);
    ASSERT_EQ(c->Avanti(kPaginaDatiGenerali).pagina, kPaginaEdificio);
    // The route depends on two flags: an absent heating plant skips emission, distribution and
    // generators, and the cooling flag decides whether the cooling page comes before the summary.
    EXPECT_EQ(c->Avanti(kPaginaEdificio).pagina, kPaginaRiepilogo);
    EXPECT_EQ(c->Indietro(kPaginaRiepilogo).pagina, kPaginaEdificio);
    Imposta("IMPIANTORFC", true);
    EXPECT_EQ(c->Avanti(kPaginaEdificio).pagina, kPaginaRaffrescamento);
    EXPECT_EQ(c->Indietro(kPaginaRaffrescamento).pagina, kPaginaEdificio);
    // Back from the summary follows the current flags, not the pages actually visited: the same
    // call led to the building page before cooling was switched on.
    EXPECT_EQ(c->Indietro(kPaginaRiepilogo).pagina, kPaginaRaffrescamento);
    // Skipping the generator page also means that no generator row was made.
    EXPECT_TRUE(c->GENERATORECOMPOSIZIONE.isEmpty());
}

TEST_F(ComposizioneTest, EmissionAndDistributionPagesNameWhatTheyLack)
{
    DatiGeneraliCompleti(2);
    c->Avanti(kPaginaDatiGenerali);
    ASSERT_EQ(c->Avanti(kPaginaEdificio).pagina, kPaginaEmissione);
    Passo p = c->Avanti(kPaginaEmissione);
    EXPECT_EQ(p.pagina, kPaginaEmissione);
    EXPECT_EQ(p.messaggio, QStringLiteral("Impossibile proseguire, non sono stati specificati i \"Terminale di erogazione\" "
                                          "per le seguenti zone:\r\n - Nuova zona 1\r\n - Nuova zona 2"));
    c->ZONECOMPOSIZIONE.first();
    Imposta("TIPOEMISSIONE", QStringLiteral("4"), &c->ZONECOMPOSIZIONE);
    c->ZONECOMPOSIZIONE.next();
    // A value of 0 counts as not specified, the same as an empty field, so only the second zone is
    // still listed.
    Imposta("TIPOEMISSIONE", QStringLiteral("0"), &c->ZONECOMPOSIZIONE);
    EXPECT_EQ(c->ZoneSenzaEmissione(), QStringList{QStringLiteral(" - Nuova zona 2")});
    Emettitori();
    ASSERT_EQ(c->Avanti(kPaginaEmissione).pagina, kPaginaDistribuzione);

    // The cases vary three values of the distribution page. For type 1 a temperature difference is
    // enough, even with no height; the missing height is named only when the difference is missing
    // too. Type 3 passes with a height and no difference, and type 5 needs neither.
    struct Caso {
        const char *tipo, *altezza;
        double delta;
        const char *messaggio;  // empty: the page passes
    };
    const Caso casi[] = {
        {"1", "", 0, "Impossibile proseguire, non è stato specificato l'\"Altezza\", il \"Delta temperatura tubazione-ambiente\""},
        {"1", "2", 0, "Impossibile proseguire, non è stato specificato il \"Delta temperatura tubazione-ambiente\""},
        {"3", "2", 0, ""},
        {"5", "", 0, ""},
        {"1", "", 15, ""},
    };
    for (const Caso &k : casi) {
        Imposta("ETAD_TIPOIMPIANTO", QLatin1String(k.tipo));
        Imposta("ETAD_ALTEZZA", QLatin1String(k.altezza));
        Imposta("ETAD_DELTATPROGETTO", k.delta);
        p = c->Avanti(kPaginaDistribuzione);
        EXPECT_EQ(p.messaggio, QString::fromUtf8(k.messaggio)) << k.tipo << k.altezza << k.delta;
        // The first character of the expected message tells the two outcomes apart: an empty text
        // means that the page leads on to the generators.
        EXPECT_EQ(p.pagina, *k.messaggio ? kPaginaDistribuzione : kPaginaGeneratore) << k.tipo;
    }
    // entering the generators made the first one, with its defaults
    db::Table &g = c->GENERATORECOMPOSIZIONE;
    // Three of the cases above moved on to the generator page, yet there is one row: entering
    // again reuses the generator already made.
    ASSERT_EQ(g.recordCount(), 1);
    EXPECT_EQ(c->TitoloGeneratore(), QStringLiteral("Generatore n° 1"));
    EXPECT_EQ(g.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Nuovo generatore 1"));
    EXPECT_EQ(g.field(QStringLiteral("COMBUSTIBILE")).asString(), QStringLiteral("Metano"));
    EXPECT_DOUBLE_EQ(g.field(QStringLiteral("ETAGN")).asDouble(), 1.0);
    EXPECT_TRUE(g.field(QStringLiteral("SERVIZIO_RSC")).asBool());
    EXPECT_DOUBLE_EQ(g.field(QStringLiteral("PDC_T_FREDDA_OFF")).asDouble(), -5.0);
}

// Fills every page before the distribution and stops there. The generator table is still empty at
// this point: a test first sets what it needs, such as the number of generators, and then calls
// Avanti on the distribution page, which makes the first row. The temperature difference of 15 is
// what lets that page pass with the default plant type.
class GeneratoriComposizioneTest : public ComposizioneTest {
protected:
    void SetUp() override
    {
        ComposizioneTest::SetUp();
        DatiGeneraliCompleti();
        c->Avanti(kPaginaDatiGenerali);
        c->Avanti(kPaginaEdificio);
        Emettitori();
        c->Avanti(kPaginaEmissione);
        Imposta("ETAD_DELTATPROGETTO", 15.0);
    }
    db::Table &G() { return c->GENERATORECOMPOSIZIONE; }
};

TEST_F(GeneratoriComposizioneTest, EachGeneratorHasItsOwnPageAndIsCheckedBeforeTheNext)
{
    Imposta("NUMGENERATORI", 2);
    ASSERT_EQ(c->Avanti(kPaginaDistribuzione).pagina, kPaginaGeneratore);
    Passo p = c->Avanti(kPaginaGeneratore);
    // The power is checked before the efficiency, and the new row has none.
    EXPECT_EQ(p.messaggio, QStringLiteral("Impossibile proseguire, non è stata specificata la Potenza del generatore"));
    Imposta("POTENZANOMINALE", 24.0, &G());
    // a boiler with its default efficiency passes at once
    p = c->Avanti(kPaginaGeneratore);
    // All generators share one page number, so an accepted step is recognised by the empty message
    // and the new title, not by the page.
    EXPECT_EQ(p.pagina, kPaginaGeneratore);
    EXPECT_TRUE(p.messaggio.isEmpty());
    EXPECT_EQ(c->TitoloGeneratore(), QStringLiteral("Generatore n° 2"));
    EXPECT_EQ(G().recordCount(), 2);
    Imposta("TIPOGENERATORE", QStringLiteral("POMPA DI CALORE"), &G());
    Imposta("POTENZANOMINALE", 8.0, &G());
    // A heat pump is judged by its COP: the efficiency that let the boiler pass does not help it.
    EXPECT_EQ(c->Avanti(kPaginaGeneratore).messaggio,
              QStringLiteral("Impossibile proseguire, non sono è stato il COP e/o i dati in \"Calcola prestazioni della "
                             "pompa di calore\""));
    EXPECT_EQ(c->TitoloGeneratore(), QStringLiteral("Generatore n° 2"));
    // Back shows the first again, and from it the distribution page
    EXPECT_EQ(c->Indietro(kPaginaGeneratore).pagina, kPaginaGeneratore);
    // Back is not subject to the checks: the second generator is still incomplete and can be left.
    EXPECT_EQ(c->TitoloGeneratore(), QStringLiteral("Generatore n° 1"));
    EXPECT_EQ(c->Indietro(kPaginaGeneratore).pagina, kPaginaDistribuzione);
    // with a third generator, Next on the second (checked) appends it
    Imposta("NUMGENERATORI", 3);
    // Entering from the distribution page starts again at generator 1, so the next step moves to
    // the existing second row instead of adding one.
    c->Avanti(kPaginaDistribuzione);
    EXPECT_EQ(c->Avanti(kPaginaGeneratore).pagina, kPaginaGeneratore);
    EXPECT_EQ(c->TitoloGeneratore(), QStringLiteral("Generatore n° 2"));
    Imposta("COPPOMPA", 3.2, &G());
    // Now that it has a COP the second generator passes, and as the number is 3 and only two rows
    // exist, the third is appended and becomes current.
    EXPECT_EQ(c->Avanti(kPaginaGeneratore).pagina, kPaginaGeneratore);
    EXPECT_EQ(G().field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Nuovo generatore 3"));
    EXPECT_EQ(c->TitoloGeneratore(), QStringLiteral("Generatore n° 3"));
    Imposta("POTENZANOMINALE", 5.0, &G());
    // The last of the three is complete, and without cooling the summary follows.
    EXPECT_EQ(c->Avanti(kPaginaGeneratore).pagina, kPaginaRiepilogo);
    // from the summary Back returns to the last generator
    EXPECT_EQ(c->Indietro(kPaginaRiepilogo).pagina, kPaginaGeneratore);
    // Back from the summary shows the last generator, not the first as when coming from the
    // distribution page.
    EXPECT_EQ(c->TitoloGeneratore(), QStringLiteral("Generatore n° 3"));
}

TEST_F(GeneratoriComposizioneTest, TheEfficiencyCheckByKind)
{
    c->Avanti(kPaginaDistribuzione);
    // A fixed power keeps the check of the power out of the way, so each case fails or passes on
    // the efficiency alone.
    Imposta("POTENZANOMINALE", 20.0, &G());
    struct Caso {
        const char *tipo;
        double etagn, cop;
        bool passa;
    };
    // Combustion kinds need a generation efficiency above 0. Electric boilers, district heating
    // and storage water heaters pass without one, and a heat pump passes on its COP of 2.8
    // although its efficiency is 0.
    const Caso casi[] = {
        {"CALDAIA A GAS A CONDENSAZIONE", 0.95, 0, true}, {"CALDAIA A GAS A CONDENSAZIONE", 0, 0, false},
        {"GENERATORE A BIOMASSA", 0, 0, false},           {"CALDAIA ELETTRICA", 0, 0, true},
        {"TELERISCALDAMENTO", 0, 0, true},                {"BOLLITORE PER A.C.S.", 0, 0, true},
        {"POMPA DI CALORE", 0, 2.8, true},
    };
    for (const Caso &k : casi) {
        Imposta("TIPOGENERATORE", QLatin1String(k.tipo), &G());
        Imposta("ETAGN", k.etagn, &G());
        // Efficiency and COP are both rewritten for every case, so no value of the previous kind
        // can let the next one pass.
        Imposta("COPPOMPA", k.cop, &G());
        const QString e = c->ErroreGeneratore();
        EXPECT_EQ(e.isEmpty(), k.passa) << k.tipo << " " << e.toStdString();
        if (!k.passa)
            EXPECT_EQ(e, QStringLiteral("Impossibile proseguire, non è stato effettuato il \"Calcolo rendimento di generazione\""));
    }
}

TEST_F(GeneratoriComposizioneTest, TheCoolingPageListsEveryMissingValueInOrder)
{
    Imposta("IMPIANTORFC", true);
    c->Avanti(kPaginaDistribuzione);
    Imposta("POTENZANOMINALE", 20.0, &G());
    ASSERT_EQ(c->Avanti(kPaginaGeneratore).pagina, kPaginaRaffrescamento);
    Imposta("TIPOEMISSIONERFC", 0);
    // This choice is what makes the number of floors required, the last line of the message.
    Imposta("TIPOQLDWRFC", 2);
    EXPECT_EQ(c->Avanti(kPaginaRaffrescamento).messaggio,
              QStringLiteral("Impossibile proseguire, non sono stati specificati \r\n- i \"Terminali di emissione\"\r\n"
                             "- la \"Potenza termica nominale\"\r\n- ERR al \"100%\"\r\n- ERR al \"75%\"\r\n"
                             "- ERR al \"50%\"\r\n- ERR al \"25%\"\r\n- il \"Numero di piani serviti dalla rete\""));
    Imposta("TIPOEMISSIONERFC", 1);
    Imposta("POTENZANOMINALE_RFC", 7.0);
    Imposta("NUMEROPIANIQLDW", 2);
    // The third value is left out on purpose. The four fields stand for 100, 75, 50 and 25 per
    // cent load in that order, so the one missing must be reported as 50%.
    for (const char *eer : {"EER1_RFC", "EER2_RFC", "EER4_RFC"})
        Imposta(eer, 3.0);
    EXPECT_EQ(c->MancantiRaffrescamento(), QStringList{QStringLiteral("- ERR al \"50%\"")});
    Imposta("EER3_RFC", 3.5);
    EXPECT_EQ(c->Avanti(kPaginaRaffrescamento).pagina, kPaginaRiepilogo);
    EXPECT_EQ(c->Indietro(kPaginaRiepilogo).pagina, kPaginaRaffrescamento);
    // With a heating plant, Back from the cooling page leads to the generators; without one it led
    // to the building page.
    EXPECT_EQ(c->Indietro(kPaginaRaffrescamento).pagina, kPaginaGeneratore);
}

TEST_F(ComposizioneTest, FinishWritesZonesInOrderWithTheirCategoryAndThePlant)
{
    DatiGeneraliCompleti(2);
    Imposta("NUMZONENNRSC", 1);
    Imposta("ETAD_TIPOIMPIANTO", QStringLiteral("5"));
    // Set against plant type 5, which has no pump: the project must receive 0 and not these 60.
    Imposta("ENERGIAPOMPE", 60.0);
    c->Avanti(kPaginaDatiGenerali);
    db::Table &z = c->ZONECOMPOSIZIONE;
    Emettitori();
    z.first();
    Imposta("CATEGORIAZONA", QStringLiteral("E2"), &z);
    z.next();
    Imposta("CATEGORIAZONA", QStringLiteral("E1 (2)"), &z);
    // Adds the generator row directly, without passing through the pages; the new row is current,
    // so the power below goes to it.
    c->AggiungiGeneratoreComposizione(1);
    Imposta("POTENZANOMINALE", 24.0, &c->GENERATORECOMPOSIZIONE);
    Pratica &p = Scrivi();

    EXPECT_EQ(Voci(1), (std::vector<std::pair<int, QString>>{{1, "Nuova zona 1"}, {2, "Nuova zona 2"}}));
    // The order continues across the two kinds: the served zones take 1 and 2, the unheated one 3.
    EXPECT_EQ(Voci(9), (std::vector<std::pair<int, QString>>{{3, "Nuova zona non servita 1"}}));
    db::Table &a = p.DBISAMTableEDIFICIO;
    ASSERT_TRUE(a.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Nuova zona non servita 1")));
    EXPECT_EQ(a.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger(), 2);
    EXPECT_TRUE(a.field(QStringLiteral("ZONANONRISCALDATA")).asBool());
    ASSERT_TRUE(a.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Nuova zona 1")));
    // The kind of internal gains is derived from the category: E2 gives the other buildings, E1
    // (2) the dwellings.
    EXPECT_EQ(a.field(QStringLiteral("TIPOLOGIAAPPORTI")).asString(), QStringLiteral("Altri edifici (classificazione DPR 412/93)"));
    const qint64 zona1 = a.field(QStringLiteral("IDUNICO")).asInteger();
    ASSERT_TRUE(a.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Nuova zona 2")));
    EXPECT_EQ(a.field(QStringLiteral("CATEGORIAZONA")).asString(), QStringLiteral("E1 (2)"));
    EXPECT_EQ(a.field(QStringLiteral("TIPOLOGIAAPPORTI")).asString(), QStringLiteral("Abitazioni fino a 120m²"));
    db::Table &r = p.DBISAMTableIMPIANTIPERZONA;
    // The zone's emission data are in a table of their own, joined by the zone's new key in the
    // project, which is why that key was read above.
    ASSERT_TRUE(r.locate(QStringLiteral("IDZONA"), zona1));
    EXPECT_EQ(r.field(QStringLiteral("TIPOEMISSIONE")).asInteger(), 4);
    EXPECT_TRUE(r.field(QStringLiteral("CALCOLOTERMINALI")).asBool());
    EXPECT_TRUE(r.field(QStringLiteral("RSC")).asBool());  // the plant's generator heats it
    EXPECT_EQ(r.field(QStringLiteral("SISTEMAREGOLAZIONE")).asString(), QStringLiteral("Solo zona con regolatore"));

    db::Table &dati = p.DBISAMTableDATI;
    EXPECT_EQ(dati.field(QStringLiteral("COMUNE")).asString(), QStringLiteral("BOLOGNA"));
    EXPECT_EQ(dati.field(QStringLiteral("SIGLA")).asString(), QStringLiteral("BO"));
    EXPECT_DOUBLE_EQ(dati.field(QStringLiteral("VOLUMELORDO")).asDouble(), 450.0);
    EXPECT_EQ(dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger(), 2);
    EXPECT_EQ(dati.field(QStringLiteral("TIPOVALUTAZIONECM")).asInteger(), 2);
    // Not set by the test: it follows from the municipality.
    EXPECT_EQ(dati.field(QStringLiteral("ZONACLIMA")).asString(), QStringLiteral("E"));

    db::Table &i = Impianto();
    EXPECT_EQ(i.field(QStringLiteral("METODO_ETAD")).asInteger(), 2);
    EXPECT_EQ(i.field(QStringLiteral("ETAD_TIPOIMPIANTO")).asInteger(), 5);
    EXPECT_EQ(i.field(QStringLiteral("ENERGIAPOMPE")).asInteger(), 0);
    // Only a range is checked, greater than 0 and at most 1: it shows that an efficiency was
    // written without fixing its value.
    EXPECT_GT(i.field(QStringLiteral("RENDIMENTODISTRIB")).asDouble(), 0.0);
    EXPECT_LE(i.field(QStringLiteral("RENDIMENTODISTRIB")).asDouble(), 1.0);
    // Type 2 marks a cooling plant, which this composition does not have.
    EXPECT_NE(i.field(QStringLiteral("TIPOGENERAZIONERFC")).asInteger(), 2);
    // the one generator, under the plant, with the wizard's data
    EXPECT_EQ(Voci(11).size(), 1u);
    db::Table &g = p.DBISAMTableGENERATORE;
    // A filter on the table could hide the generator from the search.
    g.setFiltered(false);
    ASSERT_TRUE(g.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("Nuovo generatore 1")));
    EXPECT_DOUBLE_EQ(g.field(QStringLiteral("POTENZANOMINALE")).asDouble(), 24.0);
    EXPECT_FALSE(g.field(QStringLiteral("ACSETAGNPRODUTTORE")).asBool());
}

TEST_F(ComposizioneTest, WithoutHeatingOnlyTheAbsentPlantIsMadeAndCoolingStillWritten)
{
    // Two passes that differ only in the cooling flag, each with its own composition and project.
    for (bool raffrescamento : {false, true}) {
        SCOPED_TRACE(raffrescamento);
        c.reset();
        c.emplace();
        DatiGeneraliCompleti();
        Imposta("IMPIANTORSCASSENTE", true);
        Imposta("IMPIANTORFC", raffrescamento);
        Imposta("IMPIANTOFV", true);
        Imposta("ETAD_DELTATPROGETTO", 22.0);
        Imposta("POTENZANOMINALE_RFC", 6.5);
        c->Avanti(kPaginaDatiGenerali);
        c->AggiungiGeneratoreComposizione(1);  // kept from before the plant was declared absent
        Pratica &p = Scrivi();
        const auto generatori = Voci(11);
        // One node in all: neither the generator left from before nor a photovoltaic node is
        // written, although the flag for the latter is set. With a heating plant, as in the next
        // test, that flag does add a node.
        ASSERT_EQ(generatori.size(), 1u);
        EXPECT_EQ(generatori.front().second, QStringLiteral("Impianto assente"));
        db::Table &g = p.DBISAMTableGENERATORE;
        g.setFiltered(false);
        EXPECT_EQ(g.recordCount(), 1);
        EXPECT_EQ(g.field(QStringLiteral("TIPOGENERATORE")).asString(), QStringLiteral("IMPIANTO RISCALDAMENTO ASSENTE"));
        db::Table &i = Impianto();
        // the heating fields untouched: the new plant's own
        EXPECT_EQ(i.field(QStringLiteral("METODO_ETAD")).asInteger(), schema::kMetodoEtadNuovo);
        // The 22 entered in the composition is not carried over.
        EXPECT_DOUBLE_EQ(i.field(QStringLiteral("ETAD_DELTATPROGETTO")).asDouble(), 0.0);
        // The cooling power of 6.5 is entered in both passes but reaches the project only when the
        // flag is on; otherwise the plant keeps 0.
        EXPECT_EQ(i.field(QStringLiteral("TIPOGENERAZIONERFC")).asInteger() == 2, raffrescamento);
        EXPECT_DOUBLE_EQ(i.field(QStringLiteral("POTENZANOMINALE_RFC")).asDouble(), raffrescamento ? 6.5 : 0.0);
        // The project goes before the next pass replaces the composition, the same order as in
        // TearDown.
        pratica.reset();
    }
}

TEST_F(ComposizioneTest, HeatPumpMapsFollowTheirGeneratorAndReferenceRowsAreWrittenOnce)
{
    DatiGeneraliCompleti();
    Imposta("NUMGENERATORI", 2);
    Imposta("IMPIANTOFV", true);
    c->Avanti(kPaginaDatiGenerali);
    Emettitori();
    c->AggiungiGeneratoreComposizione(1);
    c->AggiungiGeneratoreComposizione(2);
    db::Table &w = c->GENERATORECOMPOSIZIONE;
    Imposta("TIPOGENERATORE", QStringLiteral("POMPA DI CALORE"), &w);
    Imposta("COMBUSTIBILE", QStringLiteral("Elettricità"), &w);
    // The generator added last is current, so the heat pump is number 2 and this is its key in the
    // working table, valid only there.
    const qint64 chiavePompa = w.field(QStringLiteral("IDUNICO")).asInteger();
    // two map rows of the heat pump, as its performance dialog writes them
    for (db::Table *t : {&c->PDCCOP, &c->PDCPOTENZETERMICHE}) {
        for (int k = 0; k < 2; ++k) {
            t->append();
            t->field(QStringLiteral("IDGENERATORE")).setInteger(chiavePompa);
            t->post();
        }
    }
    // This table already holds the reference rows loaded from the archives; the row added here is
    // the only one tied to a generator.
    c->PDCPROSPETTO2728.append();
    c->PDCPROSPETTO2728.field(QStringLiteral("IDGENERATORE")).setInteger(chiavePompa);
    c->PDCPROSPETTO2728.post();

    QString vuota;
    // An untouched new project tells how many reference rows belong to one, so no number has to be
    // written into the test.
    ASSERT_TRUE(bool(NuovaPratica(vuota)));
    // rows by their generator key (the reference rows have none)
    const auto righe = [](const QString &cartella, const char *tabella, const std::function<bool(qint64)> &chiave) {
        // Opens the table afresh from the folder, so what is counted is what was written there.
        // Each match adds 1, since the condition converts to 0 or 1.
        db::Table t(db::Database::openFolder(cartella), QLatin1String(tabella));
        t.open();
        int n = 0;
        for (t.first(); !t.eof(); t.next())
            n += chiave(t.field(QStringLiteral("IDGENERATORE")).asInteger());
        return n;
    };
    // A row without a generator reads as a key below 1.
    const auto riferimenti = [](qint64 k) { return k < 1; };
    const int riferimento = righe(vuota, "PDCPROSPETTO2728", riferimenti);
    ASSERT_GT(riferimento, 0);

    Pratica &p = Scrivi();
    EXPECT_EQ(Voci(11).size(), 3u);  // the photovoltaic node and the two generators
    db::Table &g = p.DBISAMTableGENERATORE;
    g.setFiltered(false);
    ASSERT_TRUE(g.locate(QStringLiteral("TIPOGENERATORE"), QStringLiteral("POMPA DI CALORE")));
    const qint64 nuova = g.field(QStringLiteral("IDUNICO")).asInteger();
    // Keys are assigned anew in the project. If old and new were equal, the counts below could not
    // tell whether the map rows had been moved to the new key.
    EXPECT_NE(nuova, chiavePompa);
    const auto suNuova = [nuova](qint64 k) { return k == nuova; };
    EXPECT_EQ(righe(p.cArchivioPath, "PDCCOP", suNuova), 2);
    EXPECT_EQ(righe(p.cArchivioPath, "PDCPOTENZETERMICHE", suNuova), 2);
    // No map row may be left on another key, such as the one from the working table.
    EXPECT_EQ(righe(p.cArchivioPath, "PDCPOTENZETERMICHE", [nuova](qint64 k) { return k != nuova; }), 0);
    EXPECT_EQ(righe(p.cArchivioPath, "PDCPROSPETTO2728", suNuova), 1);
    // The new project has its reference rows from the start and the composition carries a set too;
    // an equal count shows that they were not added twice.
    EXPECT_EQ(righe(p.cArchivioPath, "PDCPROSPETTO2728", riferimenti), riferimento);
}

} // namespace

namespace {

TEST_F(GeneratoriComposizioneTest, AnElectricHeatPumpCannotBeOfTheAbsorptionType)
{
    c->Avanti(kPaginaDistribuzione);
    struct Caso {
        const char *combustibile, *tipologia;
        bool rifiutata;
    };
    // Only the pair of electricity and type 2 is refused. The second case shows that the fuel is
    // recognised in capitals and with words after it; the last two change one value at a time and
    // pass.
    const Caso casi[] = {{"Elettricità", "2", true}, {"ELETTRICITÀ DA RETE", "2", true},
                         {"Elettricità", "1", false}, {"Metano", "2", false}};
    for (const Caso &k : casi) {
        // The accented letter takes two bytes in UTF-8, so reading this text as Latin-1 would
        // split it into two characters and the fuel would not match.
        Imposta("COMBUSTIBILE", QString::fromUtf8(k.combustibile), &G());
        Imposta("PDC_TIPOLOGIAPOMPA", QLatin1String(k.tipologia), &G());
        EXPECT_EQ(!c->ErrorePrestazioniPompa().isEmpty(), k.rifiutata) << k.combustibile << k.tipologia;
    }
    Imposta("VETTOREENERGETICO_RFC", 1);
    // The cooling fuel can be chosen only with carrier 2.
    EXPECT_FALSE(c->CombustibileRaffrescamento());
    Imposta("VETTOREENERGETICO_RFC", 2);
    EXPECT_TRUE(c->CombustibileRaffrescamento());
    // an efficiency calculator's result, and its cancel
    c->ImpostaRendimentoGenerazione(93.5);
    // The calculator gives a percentage and the table stores a fraction: 93.5 becomes 0.935. The
    // -1 of a cancelled calculator must leave that value alone.
    EXPECT_DOUBLE_EQ(G().field(QStringLiteral("ETAGN")).asDouble(), 0.935);
    c->ImpostaRendimentoGenerazione(-1);
    EXPECT_DOUBLE_EQ(G().field(QStringLiteral("ETAGN")).asDouble(), 0.935);
}

} // namespace

// The wizard's window over the main window: a typical house composed page by page, Finish
// and the project window it opens.
#include "platform/ui/wizard_frame.h"
#include "shell/commands/comando_calcolo.h"
#include "shell/guided_composition/composizione_guidata_form.h"
#include "shell/project_window/errori_calcolo_form.h"

#include <QComboBox>
#include <QStackedWidget>
#include "platform/ui/db_combo_box.h"
#include <QGroupBox>
#include "platform/ui/db_grid.h"

namespace {

// Opens the wizard's window over the main window, with the archives rebuilt as for the object
// alone. Tests change the working tables through f->dati, and the window reacts to the posted
// fields as it would to typing; Premi presses the wizard's buttons.
class FinestraComposizioneTest : public ShellTest {
protected:
    void SetUp() override
    {
        UsaServiziCalcolo();
        ShellTest::SetUp();
        QDir(percorso("archivi")).removeRecursively();
        CreaArchiviCondivisi(percorso("archivi"), qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti"));
        Avvia();
        // The main window is the Qt parent but the fixture owns the form, so TearDown must delete
        // it before the main window goes; otherwise the parent would delete it and the smart
        // pointer would do so a second time.
        f = std::make_unique<TComposizioneGuidataAPEForm>(principale.get());
        // The form does not make the project itself: Finish hands the composition to this
        // callback, which passes it to the main window.
        f->CreaPraticaDaComposizione = [this](ComposizioneGuidata &c) { principale->CreaPraticaDaComposizione(c); };
        f->show();
    }
    void TearDown() override
    {
        f.reset();
        ShellTest::TearDown();
    }
    // Unlike its namesake in the other fixture it takes the table first. The post at the end
    // completes the change, so the checks that follow can look at the controls at once.
    void Imposta(db::Table &t, const char *campo, const QVariant &valore)
    {
        if (!t.editing())
            t.edit();
        t.field(QLatin1String(campo)).setValue(valore);
        t.post();
    }
    void Premi(ui::WizardButton b) { f->mago->press(b); }
    QString Titolo() const { return f->mago->pageTitle(f->mago->currentPage()); }
    // With QV_SCREENSHOT_DIR set, the page on screen is saved there.
    void Foto(const char *nome)
    {
        // Without the variable nothing is saved, so normal runs write no files.
        const QString cartella = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (cartella.isEmpty())
            return;
        // Pending layout and paint events are handled first, so the picture shows the page just
        // entered.
        QCoreApplication::processEvents();
        f->grab().save(cartella + QStringLiteral("/composizione_") + QLatin1String(nome) + QStringLiteral(".png"));
    }
    std::unique_ptr<TComposizioneGuidataAPEForm> f;
};

TEST_F(FinestraComposizioneTest, OpensOnThePlantTypeOneWithItsListsAndVariableSpeed)
{
    EXPECT_EQ(f->mago->currentPage(), kPaginaDatiGenerali);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Composizione guidata Attestato di Prestazione Energetica"));
    EXPECT_EQ(f->cxDistribuzione->count(), 3);
    EXPECT_EQ(f->cxDistribuzione->itemText(0), QStringLiteral("Impianto autonomo a piano intermedio"));
    EXPECT_FALSE(f->cxAltezza->isEnabled());
    EXPECT_EQ(f->cxVelocitaPompa->currentText(), QStringLiteral("Variabile"));
    // No control is touched: the lists follow the field in the table, whoever writes it. Type 3 is
    // the one that enables the height, and type 5 below disables distribution and pump.
    Imposta(f->dati.DATICOMPOSIZIONE, "ETAD_TIPOIMPIANTO", QStringLiteral("3"));
    EXPECT_TRUE(f->cxAltezza->isEnabled());
    EXPECT_EQ(f->cxIsolamento->count(), 4);
    EXPECT_EQ(f->LabelIsolamento->text(), QStringLiteral(" Isolamento distribuzione nel cantinato: "));
    Imposta(f->dati.DATICOMPOSIZIONE, "ETAD_TIPOIMPIANTO", QStringLiteral("5"));
    EXPECT_FALSE(f->cxDistribuzione->isEnabled());
    EXPECT_FALSE(f->cxVelocitaPompa->isEnabled());
    // the cooling carrier switches the fuel list
    EXPECT_FALSE(f->cxCombustibileRFC->isEnabled());
    // Fuel and direct flame belong to the same carrier: 2 enables them, and the return to 1
    // disables the flame again.
    Imposta(f->dati.DATICOMPOSIZIONE, "VETTOREENERGETICO_RFC", 2);
    EXPECT_TRUE(f->cxCombustibileRFC->isEnabled());
    EXPECT_TRUE(f->FiammaDiretta->isEnabled());
    Imposta(f->dati.DATICOMPOSIZIONE, "VETTOREENERGETICO_RFC", 1);
    EXPECT_FALSE(f->FiammaDiretta->isEnabled());
    // a refused page says why and stays
    Premi(ui::WizardButton::Next);
    EXPECT_EQ(f->mago->currentPage(), kPaginaDatiGenerali);
    // Exactly one message for one press; the index below relies on it.
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Impossibile proseguire, non è stato specificato \r\n")));
}

TEST_F(FinestraComposizioneTest, ATypicalHouseComposedEndToEndOpensItsProjectAndCalculates)
{
    ComposizioneGuidata &c = f->dati;
    db::Table &d = c.DATICOMPOSIZIONE;
    Imposta(d, "COMUNE", QStringLiteral("BOLOGNA"));
    Imposta(d, "SUPERFICIEINVOLUCRO", 320.0);
    Imposta(d, "VOLUMELORDO", 480.0);
    Imposta(d, "NUMZONE", 2);
    Imposta(d, "NUMZONENNRSC", 1);
    Imposta(d, "NUMGENERATORI", 2);
    Imposta(d, "IMPIANTORFC", true);
    // Nothing here calls CambiaComune: the window itself reacts to the municipality.
    EXPECT_EQ(d.field(QStringLiteral("SIGLA")).asString(), QStringLiteral("BO"));
    Foto("1_dati_generali");
    Premi(ui::WizardButton::Next);
    ASSERT_EQ(f->mago->currentPage(), kPaginaEdificio);
    Foto("2_edificio");
    // Visibility is asked relative to the form, so the result does not depend on the form itself
    // being on screen.
    EXPECT_TRUE(f->GrigliaNonServite->parentWidget()->isVisibleTo(f.get()));
    EXPECT_EQ(f->GrigliaNonServite->model()->rowCount(), 1);
    Premi(ui::WizardButton::Next);
    ASSERT_EQ(f->mago->currentPage(), kPaginaEmissione);
    Foto("3_emissione");
    db::Table &z = c.ZONECOMPOSIZIONE;
    // Both zones need an emitter, or the wizard would refuse the page.
    for (z.first(); !z.eof(); z.next())
        Imposta(z, "TIPOEMISSIONE", QStringLiteral("4"));
    Premi(ui::WizardButton::Next);
    ASSERT_EQ(f->mago->currentPage(), kPaginaDistribuzione);
    Foto("4_distribuzione");
    Imposta(d, "ETAD_DELTATPROGETTO", 15.0);
    Imposta(d, "ENERGIAPOMPE", 40.0);
    Premi(ui::WizardButton::Next);
    ASSERT_EQ(f->mago->currentPage(), kPaginaGeneratore);
    EXPECT_EQ(Titolo(), QStringLiteral("Generatore n° 1"));
    db::Table &g = c.GENERATORECOMPOSIZIONE;
    // The current row of the table is the generator on screen, so these values go to number 1 here
    // and to number 2 after the next press.
    Imposta(g, "TIPOGENERATORE", QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"));
    Imposta(g, "POTENZANOMINALE", 24.0);
    Imposta(g, "ETAGN", 0.98);
    EXPECT_EQ(f->SottoPagineGeneratore->currentIndex(), 0);
    Foto("5_generatore_1");
    Premi(ui::WizardButton::Next);
    EXPECT_EQ(f->mago->currentPage(), kPaginaGeneratore);
    EXPECT_EQ(Titolo(), QStringLiteral("Generatore n° 2"));
    Imposta(g, "TIPOGENERATORE", QStringLiteral("BOLLITORE PER A.C.S."));
    Imposta(g, "SERVIZIO_RSC", false);
    Imposta(g, "SERVIZIO_ACS", true);
    Imposta(g, "COMBUSTIBILE", QStringLiteral("Elettricità"));
    Imposta(g, "POTENZANOMINALE", 1.5);
    Imposta(g, "ACSPROSPETTO31INDEX", 7);
    // A generator that serves only hot water shows the hot water section and hides the heating
    // one.
    EXPECT_FALSE(f->SezioneRiscaldamento->isVisibleTo(f.get()));
    EXPECT_TRUE(f->SezioneACS->isVisibleTo(f.get()));
    Foto("5_generatore_2");
    Premi(ui::WizardButton::Next);
    ASSERT_EQ(f->mago->currentPage(), kPaginaRaffrescamento);
    Foto("6_raffrescamento");
    Imposta(d, "TIPOEMISSIONERFC", 2);
    Imposta(d, "POTENZANOMINALE_RFC", 7.0);
    for (const char *eer : {"EER1_RFC", "EER2_RFC", "EER3_RFC", "EER4_RFC"})
        Imposta(d, eer, 3.2);
    Premi(ui::WizardButton::Next);
    ASSERT_EQ(f->mago->currentPage(), kPaginaRiepilogo);
    Foto("7_riepilogo");
    // Any page refused on the way would have left a text here.
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(QLatin1Char('|')).toStdString();

    Premi(ui::WizardButton::Finish);
    // Finish runs the callback set in SetUp, so the new project window is already there and
    // active.
    TPraticaForm *finestra = principale->FinestraAttiva();
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Nuovo documento"));
    Pratica &p = finestra->pratica;
    if (!qEnvironmentVariable("QV_SCREENSHOT_DIR").isEmpty())
        principale->grab().save(qEnvironmentVariable("QV_SCREENSHOT_DIR") + QStringLiteral("/composizione_8_progetto.png"));
    db::Table &albero = p.DBISAMTableEDIFICIO;
    QStringList voci;
    for (albero.first(); !albero.eof(); albero.next())
        voci << albero.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
    for (const char *v : {"Nuova zona 1", "Nuova zona 2", "Nuova zona non servita 1", "Nuovo generatore 1", "Nuovo generatore 2"})
        EXPECT_TRUE(voci.contains(QLatin1String(v))) << v << " " << voci.join(QLatin1Char('|')).toStdString();
    // The list is searched for whole entries, so the numbered zones do not match this name.
    EXPECT_FALSE(voci.contains(QStringLiteral("Nuova zona")));  // not the plain new document's
    EXPECT_EQ(p.DBISAMTableDATI.field(QStringLiteral("COMUNE")).asString(), QStringLiteral("BOLOGNA"));
    // the wizard's tables are gone with it; the project stays
    f.reset();
    // Destroying the form destroys its composition and with it the working tables. The project
    // window belongs to the main window, so the pointer taken above remains valid.
    EXPECT_FALSE(db::Database::memory()->tableExists(QStringLiteral("DATICOMPOSIZIONE")));
    // a second composition is named after the open window
    EXPECT_TRUE(ComposizioneGuidata::TabelleLavoro().size() == 9);
    {
        // Can be made only now that the first composition is gone, since both use the same table
        // names in the shared in-memory database. The braces end it as soon as its project exists.
        ComposizioneGuidata seconda;
        principale->CreaPraticaDaComposizione(seconda);
    }
    ASSERT_NE(principale->FinestraAttiva(), finestra);
    EXPECT_EQ(principale->FinestraAttiva()->windowTitle(), QStringLiteral("Nuovo documento (1)"));

    // the composed house calculates; what stops it is only what any new house lacks
    Chiudi(principale->FinestraAttiva());
    // The second project has been closed just before, so the calculation concerns the composed
    // house.
    finestra->cxBtnVerifica->click();
    // The calculation is over when the click returns, so the list of errors can be read straight
    // away.
    EXPECT_FALSE(CalcoloFinestraInCorso(*finestra));
    db::Table &errori = p.DBISAMTableERRORI;
    QStringList testi;
    // The table may not be open, in which case the list stays empty and the assertion below
    // reports it.
    if (errori.active())
        for (errori.first(); !errori.eof(); errori.next())
            testi << errori.field(QStringLiteral("DESCRIZIONE")).asString();
    // The shipped archives lack the climate stations; nothing else is missing from the composed
    // house.
    ASSERT_FALSE(testi.isEmpty());
    // Reached only with at least one message, since on an empty list the loop would check nothing.
    for (const QString &t : testi)
        EXPECT_TRUE(t.startsWith(QStringLiteral("L'archivio delle stazioni climatiche è vuoto"))) << t.toStdString();
    // Here the search is for part of a text, unlike the one in the tree above: no message may
    // mention any of the composed zones.
    EXPECT_FALSE(testi.join(QLatin1Char(' ')).contains(QStringLiteral("Nuova zona")));
}

} // namespace

#include "archives/generators/copia_generatore.h"

namespace {

TEST_F(ComposizioneTest, AGeneratorTakenFromTheArchiveServesHeatingWithItsMaps)
{
    const QString archivi = schema::PercorsoArchivi(percorso("archivi"));
    db::Table archivio(db::Database::openFolder(archivi), QStringLiteral("GENERATORI"));
    archivio.open();
    archivio.append();
    archivio.field(QStringLiteral("TIPO")).setInteger(1);
    archivio.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Pompa di calore aria-acqua 8 kW"));
    archivio.field(QStringLiteral("TIPOGENERATORE")).setString(QStringLiteral("POMPA DI CALORE"));
    // Heating is off in the archive on purpose: the copy must switch it on, since the generator is
    // taken for a heating plant, and still keep the hot water service.
    archivio.field(QStringLiteral("SERVIZIO_RSC")).setBool(false);
    archivio.field(QStringLiteral("SERVIZIO_ACS")).setBool(true);
    archivio.field(QStringLiteral("POTENZANOMINALE")).setDouble(8.0);
    archivio.field(QStringLiteral("COPPOMPA")).setDouble(3.4);
    archivio.post();
    const qint64 chiaveArchivio = archivio.field(QStringLiteral("IDUNICO")).asInteger();
    {
        // The performance maps are in the same archive, tied to the generator by its key; the
        // three rows must follow it through both copies.
        db::Table cop(archivio.database(), QStringLiteral("PDCCOP"));
        cop.open();
        for (int k = 0; k < 3; ++k) {
            cop.append();
            cop.field(QStringLiteral("IDGENERATORE")).setInteger(chiaveArchivio);
            cop.post();
        }
    }
    DatiGeneraliCompleti();
    c->Avanti(kPaginaDatiGenerali);
    Emettitori();
    c->AggiungiGeneratoreComposizione(1);
    db::Table &w = c->GENERATORECOMPOSIZIONE;
    // Read before the copy, which must not change it.
    const qint64 chiave = w.field(QStringLiteral("IDUNICO")).asInteger();
    // a map row the wizard had for it goes
    c->PDCCOP.append();
    c->PDCCOP.field(QStringLiteral("IDGENERATORE")).setInteger(chiave);
    c->PDCCOP.post();

    // Copies the archive generator over the current row. The descriptive and technical fields are
    // replaced, while key and order remain those of the composition, so the row keeps its place
    // among the generators and its maps can be tied to it.
    CopiaGeneratoreInComposizione(archivio, w);
    EXPECT_EQ(w.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Pompa di calore aria-acqua 8 kW"));
    EXPECT_EQ(w.field(QStringLiteral("ORDINE")).asInteger(), 1);
    EXPECT_EQ(w.field(QStringLiteral("IDUNICO")).asInteger(), chiave);
    EXPECT_TRUE(w.field(QStringLiteral("SERVIZIO_RSC")).asBool());
    EXPECT_TRUE(w.field(QStringLiteral("SERVIZIO_ACS")).asBool());
    EXPECT_DOUBLE_EQ(w.field(QStringLiteral("COPPOMPA")).asDouble(), 3.4);
    // The copy was given only the archive and the generator table, so the map rows were written
    // without going through this table object, which has to be read again.
    c->PDCCOP.refresh();
    int righe = 0;
    for (c->PDCCOP.first(); !c->PDCCOP.eof(); c->PDCCOP.next()) {
        EXPECT_EQ(c->PDCCOP.field(QStringLiteral("IDGENERATORE")).asInteger(), chiave);
        ++righe;
    }
    // The three rows of the archive, without the one added above; keeping it would give 4.
    EXPECT_EQ(righe, 3);
    // The copied power of 8 and COP of 3.4 are enough for the generator to pass its check.
    EXPECT_TRUE(c->ErroreGeneratore().isEmpty());

    Pratica &p = Scrivi();
    db::Table &g = p.DBISAMTableGENERATORE;
    g.setFiltered(false);
    ASSERT_TRUE(g.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("Pompa di calore aria-acqua 8 kW")));
    EXPECT_TRUE(g.field(QStringLiteral("SERVIZIO_RSC")).asBool());
    const qint64 nuova = g.field(QStringLiteral("IDUNICO")).asInteger();
    db::Table cop(db::Database::openFolder(p.cArchivioPath), QStringLiteral("PDCCOP"));
    cop.open();
    int copiate = 0;
    for (cop.first(); !cop.eof(); cop.next())
        copiate += cop.field(QStringLiteral("IDGENERATORE")).asInteger() == nuova;
    // The key changes a second time on the way into the project, and the same three rows must be
    // found under the new one.
    EXPECT_EQ(copiate, 3);
}

} // namespace

namespace {

TEST_F(ComposizioneTest, TheZoneMenusKeepTheNumberOfZonesWithTheRows)
{
    DatiGeneraliCompleti(2);
    c->Avanti(kPaginaDatiGenerali);
    // The argument selects the table: false for the served zones, true for the unheated ones. The
    // same holds for EliminaZona.
    c->AppendiZona(false);
    EXPECT_EQ(Descrizioni(c->ZONECOMPOSIZIONE).back(), QStringLiteral("Nuova zona 3"));
    // The number rises with the row. If it stayed at 2, the new zone would not be written to the
    // project.
    EXPECT_EQ(c->Intero("NUMZONE"), 3);
    c->AppendiZona(true);
    EXPECT_EQ(Descrizioni(c->ZONENNRSCCOMPOSIZIONE), QStringList{QStringLiteral("Nuova zona non servita 1")});
    EXPECT_EQ(c->Intero("NUMZONENNRSC"), 1);
    c->ZONECOMPOSIZIONE.first();
    // Deletes the zone under the cursor, here the first; the others keep their names and are not
    // numbered again.
    c->EliminaZona(false);
    EXPECT_EQ(Descrizioni(c->ZONECOMPOSIZIONE), QStringList({"Nuova zona 2", "Nuova zona 3"}));
    EXPECT_EQ(c->Intero("NUMZONE"), 2);
    c->EliminaZona(true);
    EXPECT_EQ(c->Intero("NUMZONENNRSC"), 0);
    c->EliminaZona(true);  // nothing left to delete
    // Deleting from an empty table leaves the number at 0 instead of taking it to -1.
    EXPECT_EQ(c->Intero("NUMZONENNRSC"), 0);
}

} // namespace

namespace {

TEST_F(FinestraComposizioneTest, TheGeneratorPageFollowsTheKindServicesAndHeatPumpType)
{
    f->dati.AggiungiGeneratoreComposizione(1);
    db::Table &g = f->dati.GENERATORECOMPOSIZIONE;
    struct Caso {
        const char *tipo;
        bool rsc, acs;
        // Index of the sub-page expected for the kind: 0 combustion, 1 heat pump, 2 district
        // heating, 3 electric boiler. The three flags after it are compared only for sub-page 0,
        // which holds those controls.
        int sottoPagina;
        bool riscaldamento, acqua, potenzaMinima;
    };
    const Caso casi[] = {
        {"CALDAIA A COMBUSTIONE STANDARD", true, false, 0, true, false, false},
        {"CALDAIA A COMBUSTIONE STANDARD", false, true, 0, false, true, false},
        {"GENERATORE A BIOMASSA", false, true, 0, true, false, true},
        {"POMPA DI CALORE", true, false, 1, false, false, false},
        {"TELERISCALDAMENTO", true, false, 2, false, false, false},
        {"CALDAIA ELETTRICA", true, false, 3, false, false, false},
    };
    for (const Caso &k : casi) {
        // The loop changes one row in place, so each case also checks that the page leaves the
        // state of the previous one. The biomass case has only hot water switched on and yet shows
        // the heating section: for that kind the services do not decide.
        Imposta(g, "SERVIZIO_RSC", k.rsc);
        Imposta(g, "SERVIZIO_ACS", k.acs);
        Imposta(g, "TIPOGENERATORE", QLatin1String(k.tipo));
        EXPECT_EQ(f->SottoPagineGeneratore->currentIndex(), k.sottoPagina) << k.tipo;
        if (k.sottoPagina == 0) {
            // the page itself is not on screen: what the rule shows or hides
            EXPECT_EQ(!f->SezioneRiscaldamento->isHidden(), k.riscaldamento) << k.tipo << k.rsc;
            EXPECT_EQ(!f->SezioneACS->isHidden(), k.acqua) << k.tipo << k.acs;
            EXPECT_EQ(!f->ButtonPotenzaMinima->isHidden(), k.potenzaMinima) << k.tipo;
        }
    }
    // These controls are found by object name, which equals the name of the field they edit.
    auto *bruciatore = f->findChild<QWidget *>(QStringLiteral("PDC_T_NOMINALE_BRUCIATORE"));
    auto *sorgente = f->findChild<QWidget *>(QStringLiteral("PDC_T_SORGFREDDA"));
    ASSERT_TRUE(bruciatore && sorgente);
    EXPECT_FALSE(bruciatore->isEnabled());  // compression, outdoor air: the defaults
    EXPECT_FALSE(sorgente->isEnabled());
    // Type 2, absorption, enables the burner temperature; source 4 below enables the temperature
    // of the cold source.
    Imposta(g, "PDC_TIPOLOGIAPOMPA", QStringLiteral("2"));
    Imposta(g, "PDC_FONTESORGFREDDA", QStringLiteral("4"));
    EXPECT_TRUE(bruciatore->isEnabled());
    EXPECT_TRUE(sorgente->isEnabled());
}

} // namespace

#include "common/ui/form_handlers.h"
#include "../scegli_valore_prova.h"

#include <QApplication>
#include <QWheelEvent>

namespace {

TEST_F(FinestraComposizioneTest, TheSubstationTemperatureComesFromTheDistrictHeatingList)
{
    f->dati.AggiungiGeneratoreComposizione(1);
    db::Table &g = f->dati.GENERATORECOMPOSIZIONE;
    Imposta(g, "TIPOGENERATORE", QStringLiteral("TELERISCALDAMENTO"));
    auto *b = f->findChild<QPushButton *>(QStringLiteral("ButtonPROSPETTO33"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), QStringLiteral("Valore da 11300-4 - Prospetto 33"));
    struct Caso {
        // Row to pick in the list; the cancelled case comes between the two choices, so the 90 it
        // must keep is known to come from the first.
        int riga;  // -1: cancelled
        double atteso;
    };
    // superheated water network, then a cancel that keeps it, then the low-temperature network
    for (const Caso &k : {Caso{1, 90.0}, Caso{-1, 90.0}, Caso{0, 70.0}}) {
        // The answer is arranged before the click, because the click opens the list and returns
        // only when it is closed.
        RispostaAlPicker(k.riga);
        b->click();
        // Even a cancelled choice must not leave the row in edit mode.
        EXPECT_FALSE(g.editing()) << k.riga;
        EXPECT_DOUBLE_EQ(g.field(QStringLiteral("TR_TETA_SS_W")).asDouble(), k.atteso) << k.riga;
    }
}

TEST_F(FinestraComposizioneTest, TheKindOfAServedZoneIsGreyedAndTheWheelMovesTheZoneGrids)
{
    ComposizioneGuidata &c = f->dati;
    db::Table &d = c.DATICOMPOSIZIONE;
    Imposta(d, "COMUNE", QStringLiteral("BOLOGNA"));
    Imposta(d, "SUPERFICIEINVOLUCRO", 320.0);
    Imposta(d, "VOLUMELORDO", 480.0);
    Imposta(d, "NUMZONENNRSC", 2);
    Imposta(d, "NUMZONE", 3);
    ASSERT_EQ(c.Avanti(kPaginaDatiGenerali).pagina, kPaginaEdificio);
    db::Table &n = c.ZONENNRSCCOMPOSIZIONE;
    ASSERT_EQ(n.recordCount(), 2);
    n.first();
    // Both rows get the same kind, so any difference between them in the grid comes from the flag
    // switched off on the second one.
    Imposta(n, "FATTOREBTRX", QStringLiteral("5"));
    n.next();
    Imposta(n, "FATTOREBTRX", QStringLiteral("5"));
    Imposta(n, "ZONANONRISCALDATA", false);
    QAbstractItemModel *m = f->GrigliaNonServite->model();
    // Column 2 shows the kind of the unheated zone. For the served row it is empty, grey and
    // read-only although the field still holds a value; column 0 of that row can still be edited.
    const QModelIndex nonClimatizzata = m->index(0, 2), servita = m->index(1, 2);
    EXPECT_EQ(m->data(nonClimatizzata).toString(), QStringLiteral("Piano interrato o seminterrato senza serramenti esterni"));
    EXPECT_FALSE(m->data(nonClimatizzata, Qt::BackgroundRole).isValid());
    EXPECT_TRUE(m->data(servita).toString().isEmpty());
    EXPECT_EQ(m->data(servita, Qt::BackgroundRole).value<QColor>(), ColoreSolaLettura());
    EXPECT_FALSE(m->flags(servita) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(1, 0)) & Qt::ItemIsEditable);
    Premi(ui::WizardButton::Next);
    Foto("2_edificio_non_servite");

    // towards the user the next row, away the previous, on the grids of pages 2 and 3
    const auto rotella = [](QAbstractItemView *v, int delta) {
        // The event goes to the viewport, the widget that receives wheel input in a Qt item view.
        // The value travels as the angle delta, where 120 is one notch, and sendEvent delivers it
        // before returning, so the event may live on the stack.
        QWheelEvent e(QPointF(5, 5), v->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(v->viewport(), &e);
    };
    for (const char *nome : {"cxGridZONE", "cxGridZONEEMISSIONE"}) {
        auto *griglia = f->findChild<ui::DbGrid *>(QLatin1String(nome));
        ASSERT_NE(griglia, nullptr) << nome;
        // Both grids show the same table, so each one starts again from the first zone.
        c.ZONECOMPOSIZIONE.first();
        rotella(griglia, -120);
        EXPECT_EQ(c.ZONECOMPOSIZIONE.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QStringLiteral("Nuova zona 2")) << nome;
        rotella(griglia, 120);
        EXPECT_EQ(c.ZONECOMPOSIZIONE.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QStringLiteral("Nuova zona 1")) << nome;
    }
    n.first();
    rotella(f->GrigliaNonServite, -120);
    EXPECT_EQ(n.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QStringLiteral("Nuova zona non servita 2"));
}

} // namespace

#include "archives/generators/ui/tabella_generatori_form.h"
#include "platform/ui/db_tree_list.h"
#include "support/dialogo_modale.h"

#include <QPushButton>

namespace {

TEST_F(FinestraComposizioneTest, TheGeneratorPageTakesAGeneratorFromTheArchiveThroughItsOwnSeleziona)
{
    db::Table archivio(db::Database::openFolder(schema::PercorsoArchivi(percorso("archivi"))), QStringLiteral("GENERATORI"));
    archivio.open();
    archivio.append();
    archivio.field(QStringLiteral("TIPO")).setInteger(1);
    archivio.field(QStringLiteral("PADRE")).setInteger(0);
    archivio.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Caldaia a condensazione 24 kW"));
    archivio.field(QStringLiteral("TIPOGENERATORE")).setString(QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"));
    archivio.field(QStringLiteral("POTENZANOMINALE")).setDouble(24.0);
    // Stored as false so that the final check can only succeed if taking the generator switches
    // heating on.
    archivio.field(QStringLiteral("SERVIZIO_RSC")).setBool(false);
    archivio.post();
    const qint64 chiave = archivio.field(QStringLiteral("IDUNICO")).asInteger();

    ComposizioneGuidata &c = f->dati;
    db::Table &d = c.DATICOMPOSIZIONE;
    Imposta(d, "COMUNE", QStringLiteral("BOLOGNA"));
    Imposta(d, "SUPERFICIEINVOLUCRO", 320.0);
    Imposta(d, "VOLUMELORDO", 480.0);
    Premi(ui::WizardButton::Next);
    ASSERT_EQ(f->mago->currentPage(), kPaginaEdificio);
    Premi(ui::WizardButton::Next);
    db::Table &z = c.ZONECOMPOSIZIONE;
    for (z.first(); !z.eof(); z.next())
        Imposta(z, "TIPOEMISSIONE", QStringLiteral("4"));
    Premi(ui::WizardButton::Next);
    // Enough for the distribution page to pass with the default plant type; the next press makes
    // the generator that the archive row will overwrite.
    Imposta(d, "ETAD_DELTATPROGETTO", 15.0);
    Imposta(d, "ENERGIAPOMPE", 40.0);
    Premi(ui::WizardButton::Next);
    ASSERT_EQ(f->mago->currentPage(), kPaginaGeneratore) << messaggi.texts().join(u'|').toStdString();

    auto *preleva = f->findChild<QPushButton *>(QStringLiteral("ButtonPRELEVA"));
    ASSERT_NE(preleva, nullptr);
    bool visto = false;
    QuandoAppare<TTabellaGeneratoriForm>([&](TTabellaGeneratoriForm &a) {
        visto = true;
        // The archive window has a separate button for the composition: its usual one must be
        // hidden, and the other is enabled once a generator has the focus.
        EXPECT_FALSE(a.ButtonSELEZIONA->isVisible());
        a.cxDBTreeListGENERATORI->focusKey(chiave);
        EXPECT_TRUE(a.ButtonSELEZIONACOMPOSIZIONE->isEnabled());
        a.ButtonSELEZIONACOMPOSIZIONE->click();
        // If the choice did not close the dialog it would stay modal and the test would hang, so
        // it is closed here and the checks below report the failure.
        if (a.isVisible())
            a.reject();
    });
    preleva->click();
    // Without this the checks on the row could fail for the wrong reason, namely that the archive
    // window did not open at all.
    ASSERT_TRUE(visto);
    db::Table &g = c.GENERATORECOMPOSIZIONE;
    EXPECT_EQ(g.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Caldaia a condensazione 24 kW"));
    EXPECT_EQ(g.field(QStringLiteral("TIPOGENERATORE")).asString(), QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"));
    EXPECT_TRUE(g.field(QStringLiteral("SERVIZIO_RSC")).asBool());
}

} // namespace
