// The building-system summary and the generator sheets of a new project, printed and
// composed: the building's figures, what serves it, the rows of the monthly tables in each
// medium's order, the plant summaries, the generators' symbols and a box longer than a page.

#include "../progetto_schede_fixture.h"

#include "documents/datasheets/project_elements/sistema_edificio_impianto.h"
#include "documents/datasheets/common/tabelle_lavoro.h"

#include <QFileInfo>

namespace {

// Each test writes rows into the tables of the base fixture's new project and then checks the
// outcome at one of two levels. ContenutoSchedaImpianto gives the figures alone, flattened by
// Righe; StampaSistema and Componi run the whole print or composition and hand back the form,
// whose pages or document are then searched. The rows must be in the tables before these calls,
// since the sheets read them while they run.
class SistemaEdificioImpiantoTest : public ProgettoSchedeTest {
protected:
    void Dati(double volume, double involucro, int giorniRiscaldamento = 183, int giorniRaffrescamento = 1234)
    {
        // Edits the project's existing data row, so the function can be called again to change the
        // figures within one test. The default of 1234 cooling days makes the thousands dot
        // visible, "1.234".
        db::Table &d = pratica().DBISAMTableDATI;
        d.edit();
        d.field(QStringLiteral("VOLUMELORDO")).setDouble(volume);
        d.field(QStringLiteral("SUPERFICIEINVOLUCRO")).setDouble(involucro);
        d.field(QStringLiteral("GGRISCALDAMENTO")).setInteger(giorniRiscaldamento);
        d.field(QStringLiteral("GGRAFFRESCAMENTO")).setInteger(giorniRaffrescamento);
        d.post();
    }
    void SuperficieEdificio(double superficie)
    {
        db::Table &e = pratica().DBISAMTableEDIFICIO;
        // If the building's row is not found this returns before edit(), so no other row is
        // changed by mistake. The calling test goes on after the failure.
        ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), kEdificioNuovo));
        e.edit();
        e.field(QStringLiteral("SUPERFICIENETTA")).setDouble(superficie);
        e.post();
    }
    void Finestre(const QStringList &codici)
    {
        const auto cartella = db::Database::openFolder(pratica().cArchivioPath);
        db::Table infissi(cartella, QStringLiteral("INFISSI"));
        infissi.open();
        infissi.append();
        infissi.field(QStringLiteral("CODICE")).setString(QStringLiteral("INF.001"));
        // The sizes are in millimetres, so one window of this code is 1.2 x 1.5 = 1.80 m².
        infissi.field(QStringLiteral("LARGHEZZAINFISSO")).setDouble(1200);
        infissi.field(QStringLiteral("ALTEZZAINFISSO")).setDouble(1500);
        infissi.post();
        db::Table elementi(cartella, QStringLiteral("ELEMENTI"));
        elementi.open();
        // One window element per code, repeats included. A code need not be in INFISSI, which
        // holds just INF.001.
        for (const QString &codice : codici) {
            elementi.append();
            elementi.field(QStringLiteral("TIPO")).setInteger(5);
            elementi.field(QStringLiteral("CODICESTRUTTURA")).setString(codice);
            elementi.post();
        }
    }
    static QStringList Righe(const ContenutoSistemaEdificioImpianto &c, Supporto s)
    {
        QStringList righe;
        // Written as "label=value unit". A row without a unit keeps the separating space, so a
        // ratio ends in a blank: "Rapporto S / V=0,8000 ".
        for (const RigaScheda &r : c.datiEdificio)
            righe << r.etichetta + QLatin1Char('=') + r.valore.Scritto(s) + QLatin1Char(' ') + r.unita;
        return righe;
    }
    // A kind-0 print of the project, its pages kept.
    std::unique_ptr<TStampaSchedaForm> StampaSistema()
    {
        // The fields are the form's input and must be set before EseguiStampaScheda. The caller
        // owns the form and has to keep it alive while using its pages, which belong to
        // ReportSystem1.
        auto f = std::make_unique<TStampaSchedaForm>();
        f->nTipo = SchedaSistemaEdificioImpianto;
        f->nIDUnico = kEdificioNuovo;
        f->fPraticaForm = &pratica();
        f->cDatabaseName = pratica().cArchivioPath;
        f->EseguiStampaScheda();
        return f;
    }
    // A composition of the kind, its document kept.
    std::unique_ptr<TStSchedePennaloForm> Componi(int tipoStampa, qint64 chiave)
    {
        // As with the print, the input fields come before the run. The key is a plant's for the
        // building-system sheet and 0 for the complete document. Afterwards the document is in TX
        // and the file's path in cResult.
        auto f = std::make_unique<TStSchedePennaloForm>();
        f->nTipoStampa = tipoStampa;
        f->nIDUnico = chiave;
        f->fPraticaForm = &pratica();
        f->cDatabaseName = pratica().cArchivioPath;
        f->EseguiComponiSchede();
        return f;
    }
    static QStringList SimboliStampati(const std::vector<report::PageRecord> &pagine, const QString &prefisso)
    {
        // The texts come in the order the pages recorded them. Tests give the rows of each table a
        // prefix of their own, such as xS or xC, so the list tells both which rows were printed
        // and in what order.
        QStringList simboli;
        for (const report::PageRecord &p : pagine)
            for (const report::TextItem &t : p.texts())
                if (t.text.startsWith(prefisso))
                    simboli << t.text;
        return simboli;
    }
};

TEST_F(SistemaEdificioImpiantoTest, TheBuildingsFigures)
{
    Dati(500, 400);
    SuperficieEdificio(100);
    // Two windows of a known type and one whose code has no size: 2 x 1.80 = 3.60 m², to which
    // INF.999 adds nothing.
    Finestre({QStringLiteral("INF.001"), QStringLiteral("INF.001"), QStringLiteral("INF.999")});
    Nodo(1, kEdificioNuovo, QStringLiteral("Zona A"), {{"CAPACITATERMICAZONA", 1000.5}});
    Nodo(1, kEdificioNuovo, QStringLiteral("Zona B"), {{"CAPACITATERMICAZONA", 2000}});
    Nodo(2, kEdificioNuovo, QStringLiteral("Vano"), {{"CAPACITATERMICAZONA", 7777}});  // a room counts nothing
    // Neither does a node of kind 9. The capacity is the sum over the zones: 1000.5 + 2000 =
    // 3.000,50 kJ/K.
    Nodo(9, kEdificioNuovo, QStringLiteral("Cantina"), {{"CAPACITATERMICAZONA", 8888}});

    const ContenutoSistemaEdificioImpianto stampa = ContenutoSchedaImpianto(pratica(), kEdificioIntero, Supporto::Stampa);
    EXPECT_EQ(stampa.titolo, QStringLiteral("CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO"));
    // The ratios come from the figures above: 400 / 500 = 0,8000 and 3.60 / 100 = 0,0360. Ratios
    // have four decimals and no unit.
    EXPECT_EQ(Righe(stampa, Supporto::Stampa),
              (QStringList{QStringLiteral("Volume lordo riscaldato=500,00 m³"),
                           QStringLiteral("Superficie involucro edilizio=400,00 m²"),
                           QStringLiteral("Rapporto S / V=0,8000 "),
                           QStringLiteral("Superficie utile calpestabile=100,00 m²"),
                           QStringLiteral("Superficie totale vetrate=3,60 m²"),
                           QStringLiteral("Rapporto Superficie vetrate / Superficie utile=0,0360 "),
                           QStringLiteral("Capacità Termica=3.000,50 kJ/K"),
                           QStringLiteral("Durata stagione di riscaldamento=183 gg"),
                           QStringLiteral("Durata stagione di raffrescamento=1.234 gg")}));
    const ContenutoSistemaEdificioImpianto composto =
        ContenutoSchedaImpianto(pratica(), kEdificioIntero, Supporto::Composizione);
    const QStringList righe = Righe(composto, Supporto::Composizione);
    // Composed, the floor and window areas take four decimals where print has two.
    EXPECT_EQ(righe.value(3), QStringLiteral("Superficie utile calpestabile=100,0000 m²"));
    EXPECT_EQ(righe.value(4), QStringLiteral("Superficie totale vetrate=3,6000 m²"));
    EXPECT_EQ(righe.value(5), QStringLiteral("Rapporto Superficie vetrate / Superficie utile=0,0360 "));
    // the work tables are gone
    EXPECT_FALSE(db::Database::memory()->tableExists(QStringLiteral("QVNSGEN_PraticaNuova")));
    EXPECT_FALSE(db::Database::memory()->tableExists(QStringLiteral("QVNCGP2_PraticaNuova")));

    // No envelope: printed, an S of 0 leaves its cell empty; composed it is written.
    Dati(500, 0);
    EXPECT_EQ(ContenutoSchedaImpianto(pratica(), kEdificioIntero, Supporto::Stampa).datiEdificio[1].valore.Scritto(Supporto::Stampa),
              QString());
    EXPECT_EQ(Righe(ContenutoSchedaImpianto(pratica(), kEdificioIntero, Supporto::Composizione), Supporto::Composizione).value(1),
              QStringLiteral("Superficie involucro edilizio=0,00 m²"));
    // No volume and no floor area: their rows are missing and nothing is divided by zero.
    Dati(0, 400, 0, 0);
    SuperficieEdificio(0);
    // With volume and floor area at 0, the envelope of 400 and the windows' 3.60 m² disappear
    // together with the ratios. The capacity and the two seasons stay, and a season of 0 days is
    // written as 0 even in print.
    EXPECT_EQ(Righe(ContenutoSchedaImpianto(pratica(), kEdificioIntero, Supporto::Stampa), Supporto::Stampa),
              (QStringList{QStringLiteral("Capacità Termica=3.000,50 kJ/K"), QStringLiteral("Durata stagione di riscaldamento=0 gg"),
                           QStringLiteral("Durata stagione di raffrescamento=0 gg")}));
    // composed, the table keeps a fourth row, empty
    const auto f = Componi(ComposizioneSistemaEdificioImpianto, kImpiantoNuovo);
    const int dati = TabellaCon(f->TX, 1, 1, QStringLiteral("Capacità Termica"));
    // TabellaCon gives 0 when no table has that text in that cell, so this guards the reads below.
    ASSERT_NE(dati, 0);
    // Three rows of figures, the capacity first and the two seasons after it, and the empty
    // fourth. Cells count from 1, so row 2 is the heating season and column 3 its unit.
    EXPECT_EQ(f->TX.tableRows(dati), 4);
    EXPECT_EQ(f->TX.cellText(dati, 4, 1), QString());
    EXPECT_EQ(f->TX.cellText(dati, 2, 3), QStringLiteral("gg"));
}

TEST_F(SistemaEdificioImpiantoTest, WorkTablesTakeOnlyPlainProjectNames)
{
    {
        // The object supplies the name, a prefix joined to the project's name, and the test makes
        // the table under it. The inner block ends the object's life, and that is what must drop
        // the table before the check that follows.
        const TabellaLavoroScheda lavoro(QStringLiteral("QVNSGEN_"), pratica());
        EXPECT_EQ(lavoro.nome(), QStringLiteral("QVNSGEN_PraticaNuova"));
        db::Database::memory()->exec(QStringLiteral("CREATE TABLE \"QVNSGEN_PraticaNuova\" (X INTEGER)"));
    }
    EXPECT_FALSE(db::Database::memory()->tableExists(QStringLiteral("QVNSGEN_PraticaNuova")));
    // The project's name becomes part of a table name in SQL text, as in the CREATE TABLE above.
    // Quotes with semicolons, a space, a dot and an empty name must each make the constructor
    // throw.
    for (const char *nome : {"Pratica\"; DROP TABLE DATI; --", "Pratica 1", "Pratica.1", ""}) {
        const Pratica strana{QLatin1String(nome)};
        EXPECT_THROW(TabellaLavoroScheda(QStringLiteral("QVNSGEN_"), strana), std::runtime_error) << nome;
    }
}

TEST_F(SistemaEdificioImpiantoTest, WhatServesTheBuildingAndEachPlant)
{
    Generatore(kImpiantoNuovo, QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"), QStringLiteral("Caldaia"));
    Nodo(11, kImpiantoNuovo, QStringLiteral("Caldaia"));
    // Only a node of the tree, with no generator row behind it; it is listed all the same, so the
    // list comes from the tree.
    Nodo(11, kImpiantoNuovo, QStringLiteral("Pompa di calore"));
    // While the project has a single plant, the building lists that plant's generators. Once there
    // are several, as below, it lists the plants by name instead.
    EXPECT_EQ(ContenutoSchedaImpianto(pratica(), kEdificioIntero, Supporto::Stampa).elenco,
              QStringLiteral("Caldaia, Pompa di calore"));
    const qint64 acs = Nodo(10, 0, QStringLiteral("Impianto ACS"));
    Nodo(10, 0, QStringLiteral("Impianto di raffrescamento"));
    Nodo(11, acs, QStringLiteral("Bollitore"));
    EXPECT_EQ(ContenutoSchedaImpianto(pratica(), kEdificioIntero, Supporto::Stampa).elenco,
              QStringLiteral("Impianto, Impianto ACS, Impianto di raffrescamento"));
    // Asked for one plant, the content has the plant's stored name as title, its own generators as
    // list and no building figures.
    const ContenutoSistemaEdificioImpianto impianto = ContenutoSchedaImpianto(pratica(), acs, Supporto::Composizione);
    EXPECT_EQ(impianto.titolo, QStringLiteral("Impianto ACS"));
    EXPECT_EQ(impianto.elenco, QStringLiteral("Bollitore"));
    EXPECT_TRUE(impianto.datiEdificio.empty());
}

TEST_F(SistemaEdificioImpiantoTest, HeatingRowsInEachMediumsOrder)
{
    db::Table &mensili = pratica().DBISAMTableVERIFICHEMENSILI;
    // The second argument says whose row it is: -1 the building, -2 a plant, and -10 times its key
    // a generator, as in later tests. The third is the row's order number, repeated in the symbol
    // so that the sheets show which rows were taken. Print gives -6, 5, 18 and composition 5, -6,
    // 18; row -20 appears in neither.
    RigaMensile(mensili, -1, -6, QStringLiteral("xS-6"));
    RigaMensile(mensili, -1, 5, QStringLiteral("xS5"), 1234.5);
    RigaMensile(mensili, -1, 18, QStringLiteral("xS18"));
    RigaMensile(mensili, -1, -20, QStringLiteral("xS-20"));
    RigaMensile(mensili, -2, 7, QStringLiteral("xP7"), 0, 3, kImpiantoNuovo);  // the plant's, not the building's
    RigaMensile(pratica().DBISAMTableVERIFICHEMENSILIRFC, -1, -24, QStringLiteral("xC-24"));
    RigaMensile(pratica().DBISAMTableVERIFICHEMENSILIRFC, -1, 3, QStringLiteral("xC3"));

    const auto stampa = StampaSistema();
    EXPECT_EQ(SimboliStampati(stampa->ReportSystem1.pages(), QStringLiteral("xS")),
              (QStringList{QStringLiteral("xS-6"), QStringLiteral("xS5"), QStringLiteral("xS18")}));
    // The cooling table leaves out its row -24 in both media.
    EXPECT_EQ(SimboliStampati(stampa->ReportSystem1.pages(), QStringLiteral("xC")), QStringList{QStringLiteral("xC3")});
    // An empty list shows that the row under key -2 did not reach the building's table.
    EXPECT_EQ(SimboliStampati(stampa->ReportSystem1.pages(), QStringLiteral("xP")), QStringList());
    const report::PageRecord &prima = stampa->ReportSystem1.pages().at(0);
    EXPECT_NE(prima.findText(QStringLiteral("1.234,50")), nullptr);
    EXPECT_NE(prima.findText(QStringLiteral("U.M.")), nullptr);
    for (const char *mese : {"GEN", "FEB", "MAR"})
        EXPECT_NE(prima.findText(QLatin1String(mese)), nullptr) << mese;
    EXPECT_EQ(prima.findText(QStringLiteral("APR")), nullptr);  // three months of season

    const auto composto = Componi(ComposizioneSistemaEdificioImpianto, kImpiantoNuovo);
    const richtext::Document &d = composto->TX;
    const int riscaldamento = TabellaCon(d, 1, 2, QStringLiteral("FABBISOGNO PER RISCALDAMENTO ED A.C.S."));
    ASSERT_NE(riscaldamento, 0);
    // one row per row of the building, the ones not shown left empty at the end
    EXPECT_EQ(SimboliTabella(d, riscaldamento),
              (QStringList{QStringLiteral("xS5"), QStringLiteral("xS-6"), QStringLiteral("xS18"), QString()}));
    // Three months of season plus four other columns; the total is in column 6 and the unit in
    // column 7.
    EXPECT_EQ(d.tableColumns(riscaldamento), 3 + 4);
    EXPECT_EQ(d.cellText(riscaldamento, 1, 7), QStringLiteral("U.M"));
    EXPECT_EQ(d.cellText(riscaldamento, 2, 6), QStringLiteral("1.234,50"));
    // Row 3 is xS-6, which was given no total: composition writes the zero out.
    EXPECT_EQ(d.cellText(riscaldamento, 3, 6), QStringLiteral("0,00"));
    EXPECT_EQ(d.cellStyle(riscaldamento, 1, 2).background, QColor(192, 192, 192));
    const int raffrescamento = TabellaCon(d, 1, 2, QStringLiteral("FABBISOGNO PER RAFFRESCAMENTO ESTIVO"));
    ASSERT_NE(raffrescamento, 0);
    // Two rows stored and one shown, so again an empty one closes the table.
    EXPECT_EQ(SimboliTabella(d, raffrescamento), (QStringList{QStringLiteral("xC3"), QString()}));
    EXPECT_EQ(TabellaCon(d, 1, 2, QStringLiteral("FABBISOGNO PER ILLUMINAZIONE")), 0);  // no rows, no table
    // A4 landscape with its margins; the file as TipoWP names it
    EXPECT_EQ(d.page().width, 16837);
    // The page's 16837 twips less 2240 for the two side margins.
    EXPECT_EQ(composto->nAreaStampa, 14597);
    EXPECT_EQ(composto->cResult, Stampa(QStringLiteral("SCHEDA GENERATORE.RTF")));
    // The list of opened files holds the composed document once and nothing from the print before
    // it.
    EXPECT_EQ(aperti_, QStringList{composto->cResult});
}

TEST_F(SistemaEdificioImpiantoTest, LightingAndTransportInTwoHalves)
{
    // A row with a total of 50 over all twelve months, which do not fit in one table and are split
    // January to June and July to December.
    RigaMensile(pratica().DBISAMTableVERIFICHEMENSILIILL, -1, 1, QStringLiteral("L1"), 50, 12);
    const auto stampa = StampaSistema();
    const report::PageRecord &p = stampa->ReportSystem1.pages().at(0);
    // the first half without its total, the second with it
    int totali = 0;
    // Adds 1 for each text that is exactly "TOTALE". A total column in the first half would raise
    // the count to 3.
    for (const report::TextItem &t : p.texts())
        totali += t.text == QStringLiteral("TOTALE");
    EXPECT_EQ(totali, 2);  // heating's and the second half's
    EXPECT_NE(p.findText(QStringLiteral("50,00")), nullptr);
    EXPECT_NE(p.findText(QStringLiteral("1.200,00")), nullptr);

    const auto composto = Componi(ComposizioneSistemaEdificioImpianto, kImpiantoNuovo);
    const richtext::Document &d = composto->TX;
    QList<int> tabelle;
    for (int id : d.tableIds())
        if (d.cellText(id, 1, 2) == QStringLiteral("FABBISOGNO PER ILLUMINAZIONE"))
            tabelle << id;
    ASSERT_EQ(tabelle.size(), 2);
    // The first half keeps the same ten columns as the second, but its total column, the ninth, is
    // empty in the heading and in the row.
    EXPECT_EQ(d.tableColumns(tabelle[0]), 10);
    EXPECT_EQ(d.cellText(tabelle[0], 1, 3), QStringLiteral("GEN"));
    EXPECT_EQ(d.cellText(tabelle[0], 1, 9), QString());
    EXPECT_EQ(d.cellText(tabelle[0], 2, 9), QString());
    EXPECT_EQ(d.cellText(tabelle[1], 1, 3), QStringLiteral("LUG"));
    EXPECT_EQ(d.cellText(tabelle[1], 1, 9), QStringLiteral("TOTALE"));
    // Months run from column 3, so July to December take 3 to 8 and this cell is December's.
    EXPECT_EQ(d.cellText(tabelle[1], 2, 8), QStringLiteral("1.200,00"));
    EXPECT_EQ(d.cellText(tabelle[1], 2, 9), QStringLiteral("50,00"));
}

TEST_F(SistemaEdificioImpiantoTest, EachPlantsSummaryStartsAPageAndAChapter)
{
    Generatore(kImpiantoNuovo, QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"), QStringLiteral("Caldaia"));
    const qint64 acs = Nodo(10, 0, QStringLiteral("Impianto ACS"));
    // The generator row brings the generator's own sheet; the node added next brings its name into
    // the list on the plant's page. Each is needed for its part.
    Generatore(acs, QStringLiteral("BOLLITORE PER A.C.S."), QStringLiteral("Bollitore"));
    Nodo(11, acs, QStringLiteral("Bollitore"));
    const auto stampa = StampaSistema();
    // Each chapter is added with a semicolon before it, in page order: the building, then each
    // plant followed by its generators. With two plants the first gets a summary of its own as
    // well.
    EXPECT_EQ(stampa->cCapitoliOutline, QStringLiteral(";CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO;IMPIANTO;"
                                                       "CALDAIA A GAS A CONDENSAZIONE;IMPIANTO ACS;BOLLITORE PER A.C.S."));
    const auto &pagine = stampa->ReportSystem1.pages();
    // Five chapters, five pages; the ASSERT keeps the loop below within the five titles.
    ASSERT_EQ(pagine.size(), 5u);
    const QString titoli[] = {QStringLiteral("CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO"), QStringLiteral("IMPIANTO"),
                              QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"), QStringLiteral("IMPIANTO ACS"),
                              QStringLiteral("BOLLITORE PER A.C.S.")};
    // The title is the first text recorded on each page, so at(0) checks that a chapter starts
    // there.
    for (size_t i = 0; i < pagine.size(); ++i)
        EXPECT_EQ(pagine[i].texts().at(0).text, titoli[i]) << i;
    EXPECT_NE(pagine[3].findText(QStringLiteral("Bollitore")), nullptr);        // the plant's generators
    EXPECT_EQ(pagine[3].findText(QStringLiteral("VERIFICHE DI LEGGE")), nullptr);  // only the building's
    EXPECT_NE(pagine[0].findText(QStringLiteral("VERIFICHE DI LEGGE")), nullptr);
    EXPECT_NE(pagine[2].findText(QStringLiteral("Caratteristiche del generatore")), nullptr);

    // Composed: a page break before each plant's summary, its title as stored.
    const auto composto = Componi(ComposizioneVerificheComplete, 0);
    const richtext::Document &d = composto->TX;
    EXPECT_NE(TabellaCon(d, 1, 1, QStringLiteral("Impianto ACS")), 0);
    EXPECT_NE(TabellaCon(d, 1, 1, QStringLiteral("BOLLITORE PER A.C.S.")), 0);
    // The sheet's table has the generator's kind in its first row and this heading in the second.
    EXPECT_EQ(d.cellText(TabellaCon(d, 1, 1, QStringLiteral("BOLLITORE PER A.C.S.")), 2, 1),
              QStringLiteral("Caratteristiche del generatore"));
    EXPECT_EQ(composto->cResult, Stampa(QStringLiteral("VERIFICHE COMPLETE.RTF")));
}

TEST_F(SistemaEdificioImpiantoTest, GeneratorRowsInEachMediumsOrder)
{
    const qint64 g = Generatore(kImpiantoNuovo, QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"), QStringLiteral("Caldaia"));
    db::Table &mensili = pratica().DBISAMTableVERIFICHEMENSILI;
    for (const int ordine : {16, -3, 116, -4, 19, -1, 24, -2, -5, -8, -9, -20, 30, -7})
        RigaMensile(mensili, -10 * g, ordine, QStringLiteral("xQ%1").arg(ordine).replace(QLatin1Char('-'), QLatin1Char('m')));
    const auto stampa = StampaSistema();
    // The first page is the building's and is left out, so that only the generator's rows are
    // compared.
    const std::vector<report::PageRecord> generatore(stampa->ReportSystem1.pages().begin() + 1,
                                                     stampa->ReportSystem1.pages().end());
    // Print shows the rows in the order they were added, without -20.
    EXPECT_EQ(SimboliStampati(generatore, QStringLiteral("xQ")).join(u' '),
              QStringLiteral("xQ16 xQm3 xQ116 xQm4 xQ19 xQm1 xQ24 xQm2 xQm5 xQm8 xQm9 xQ30 xQm7"));
    const auto composto = Componi(ComposizioneSistemaEdificioImpianto, kImpiantoNuovo);
    const int tabella = TabellaCon(composto->TX, 1, 1, QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"));
    ASSERT_NE(tabella, 0);
    EXPECT_EQ(composto->TX.cellText(tabella, 2, 1), QStringLiteral("Caratteristiche del generatore"));
    const int mensile = TabellaCon(composto->TX, 1, 2, QStringLiteral("FABBISOGNO PER RISCALDAMENTO ED A.C.S."));
    const QList<int> ids = composto->TX.tableIds();
    // The building's table has the same heading and comes first, so TabellaCon finds that one. The
    // generator's is reached as the last table, and the ASSERT makes sure that they are two.
    const int ultima = ids.last();  // the generator's, after the building's
    ASSERT_NE(mensile, ultima);
    // Composition puts the negative row of each pair first, -3 before 16 and -4 before 116, and
    // leaves out -20 and -7. Their places are empty rows at the end, which trimmed() takes off the
    // joined text.
    EXPECT_EQ(SimboliTabella(composto->TX, ultima).join(u' ').trimmed(),
              QStringLiteral("xQm3 xQ16 xQm4 xQ116 xQm1 xQ19 xQm2 xQ24 xQ30 xQm5 xQm8 xQm9"));
    // The heading and one row for each of the 14 stored, shown or not.
    EXPECT_EQ(composto->TX.tableRows(ultima), 15);

    // A -3 row without a 16 row is not composed.
    mensili.first();
    while (!mensili.eof())
        mensili.remove();
    RigaMensile(mensili, -10 * g, -3, QStringLiteral("xQm3"));
    RigaMensile(mensili, -10 * g, 5, QStringLiteral("xQ5"));
    const auto senza = Componi(ComposizioneSistemaEdificioImpianto, kImpiantoNuovo);
    // Row 5 is composed alone; the dropped -3 still counts as a stored row and leaves an empty
    // one.
    EXPECT_EQ(SimboliTabella(senza->TX, senza->TX.tableIds().last()), (QStringList{QStringLiteral("xQ5"), QString()}));
}

TEST_F(SistemaEdificioImpiantoTest, TwoGeneratorsOfAPlantAndTheirSymbols)
{
    const qint64 uno = Generatore(kImpiantoNuovo, QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"), QStringLiteral("Prima"));
    const qint64 due = Generatore(kImpiantoNuovo, QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"), QStringLiteral("Seconda"));
    db::Table &mensili = pratica().DBISAMTableVERIFICHEMENSILI;
    // The number after the dash is part of the stored symbol. Print cuts it off, while composition
    // cuts it from the QH symbols here and leaves "QW,gn,out-3" whole.
    RigaMensile(mensili, -10 * uno, 1, QStringLiteral("QH,gn,out-1"));
    RigaMensile(mensili, -10 * due, 1, QStringLiteral("QH,gn,out-2"));
    RigaMensile(mensili, -10 * due, 2, QStringLiteral("QW,gn,out-3"));

    const auto stampa = StampaSistema();
    // Two generators of the same kind make two chapters of the same name. The plant has none, as
    // it is the only one.
    EXPECT_EQ(stampa->cCapitoliOutline, QStringLiteral(";CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO;"
                                                       "CALDAIA A GAS A CONDENSAZIONE;CALDAIA A GAS A CONDENSAZIONE"));
    ASSERT_EQ(stampa->ReportSystem1.pages().size(), 3u);
    // the print shows the part before the first "-"
    EXPECT_NE(stampa->ReportSystem1.pages()[2].findText(QStringLiteral("QW,gn,out")), nullptr);

    const auto composto = Componi(ComposizioneSistemaEdificioImpianto, kImpiantoNuovo);
    const richtext::Document &d = composto->TX;
    const QList<int> ids = d.tableIds();
    QList<int> mensiliComposte;
    for (int id : ids)
        if (d.cellText(id, 1, 2) == QStringLiteral("FABBISOGNO PER RISCALDAMENTO ED A.C.S."))
            mensiliComposte << id;
    // Index 0 is the building's table, so the generators follow at 1 and 2 in the order they were
    // added.
    ASSERT_EQ(mensiliComposte.size(), 3);  // the building's and one per generator
    EXPECT_EQ(SimboliTabella(d, mensiliComposte[1]), QStringList{QStringLiteral("QH,gn,out")});
    EXPECT_EQ(SimboliTabella(d, mensiliComposte[2]), (QStringList{QStringLiteral("QH,gn,out"), QStringLiteral("QW,gn,out-3")}));
    // one page break before the generators and one between them
    int interruzioni = 0;
    for (const richtext::Item &i : d.model().body)
        interruzioni += i.isTable() ? i.table->pageBreakBefore : i.paragraph.style.pageBreakBefore;
    EXPECT_EQ(interruzioni, 2);
}

TEST_F(SistemaEdificioImpiantoTest, PlantKeyZeroTakesTheGeneratorsOfNoPlant)
{
    Generatore(0, QStringLiteral("FOTOVOLTAICO"), QStringLiteral("Pannelli sul tetto"));
    TStSchedePennaloForm f;
    f.fPraticaForm = &pratica();
    f.cDatabaseName = pratica().cArchivioPath;
    // The part is composed directly and not through EseguiComponiSchede, so the test sets the
    // printable width itself, to the value a full composition has.
    f.nAreaStampa = 14597;
    f.ComponiCaratteristicheGeneratore(0);
    EXPECT_NE(TabellaCon(f.TX, 1, 1, QStringLiteral("FOTOVOLTAICO")), 0);
    EXPECT_TRUE(f.TX.plainText().contains(QStringLiteral("Pannelli sul tetto")));
    // The table must come back without a filter, or later reads through the same form would see
    // only part of the generators.
    EXPECT_FALSE(f.DBISAMTableGENERATORE.filtered());
}

TEST_F(SistemaEdificioImpiantoTest, AGeneratorBoxLongerThanAPageGoesOnBetweenRows)
{
    const qint64 g = Generatore(kImpiantoNuovo, QStringLiteral("COGENERATORE"), QStringLiteral("Cogeneratore"));
    db::Table unita(db::Database::openFolder(pratica().cArchivioPath), QStringLiteral("COGENERATORI"));
    unita.open();
    for (int i = 1; i <= 45; ++i) {
        unita.append();
        unita.field(QStringLiteral("IDGENERATORE")).setInteger(g);
        unita.field(QStringLiteral("MODULOATTIVO")).setBool(true);
        unita.field(QStringLiteral("P_EL_OUT_NOM")).setDouble(i);
        unita.post();
    }
    const auto stampa = StampaSistema();
    const auto &pagine = stampa->ReportSystem1.pages();
    // In millimetres on A4 landscape: the box may run from 15 + 22 = 37 down to 210 - 15 = 195.
    // Those 158 mm hold 31 whole rows of 5 mm.
    const double fondo = 210 - 15, cima = 15 + 22;
    QStringList etichette;
    // Starts at 1 because page 0 is the building's.
    for (size_t i = 1; i < pagine.size(); ++i) {
        const auto riquadri = pagine[i].rects();
        ASSERT_FALSE(riquadri.empty()) << i;
        const QRectF &r = riquadri.front().rect;
        // The title is repeated on each page over which the box continues.
        EXPECT_EQ(pagine[i].texts().at(0).text, QStringLiteral("COGENERATORE")) << i;
        EXPECT_NEAR(r.top(), cima, 1e-9) << i;
        EXPECT_LE(r.bottom(), fondo + 1e-9) << i;
        // A height that is a multiple of 5 means no row is cut by the page's end.
        EXPECT_NEAR(std::fmod(r.height(), 5), 0, 1e-9) << i;
        for (const report::TextItem &t : pagine[i].texts())
            if (t.text.startsWith(QStringLiteral("Unità n. ")) && t.text.endsWith(QStringLiteral("elettrica nominale:")))
                etichette << t.text.section(u' ', 2, 2);
    }
    // 8 + 45 x 4 rows of 5 mm, 31 to a page: seven pages of box, every unit once and in order
    EXPECT_EQ(pagine.size(), 1u + 7u);
    QStringList attese;
    for (int i = 1; i <= 45; ++i)
        attese << QString::number(i);
    EXPECT_EQ(etichette, attese);
    // The chapter is entered once, however many pages the box fills.
    EXPECT_EQ(stampa->cCapitoliOutline.count(QStringLiteral("COGENERATORE")), 1);
}

} // namespace
