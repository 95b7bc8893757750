// The tables, charts and references that composed documents expand, read back from the
// document's structure: rows, cells, widths, borders, backgrounds, sizes, and where each table
// stands among the paragraphs.

#include "composizione_fixture.h"

#include "documents/templates/tabelle_documento.h"
#include "platform/richtext/model.h"

namespace {

// A table of the composed document as a reader sees it.
struct Vista {
    // Column widths in the model's own units, left to right.
    std::vector<int> larghezze;
    // Rows first, then cells: celle[2][1] is the second cell of the third row. The same pair of
    // indexes in stili gives that cell's style.
    std::vector<std::vector<QString>> celle;
    std::vector<std::vector<richtext::CellStyle>> stili;
    double punti = 0;  // of the first cell's text
    bool corsivo = false;
};

// Joins the runs of a paragraph without a separator, since a change of style splits a text into
// runs, and the paragraphs with a line feed. A cell of two paragraphs therefore reads as
// "Valore\neffettivo".
QString TestoCella(const richtext::Cell &c)
{
    QStringList paragrafi;
    for (const richtext::Item &i : c.content) {
        QString t;
        for (const richtext::Run &r : i.paragraph.runs)
            t += r.text;
        paragrafi << t;
    }
    return paragrafi.join(QLatin1Char('\n'));
}

// Adds to the composing fixture two readers that turn the composed TX into plain vectors, so that
// the tests compare whole tables with literals.
class TabelleTest : public ComponiDocumentoTest {
protected:
    // The tables of the body, in order; `sequenza` the body's items as "T" for a table and the
    // text of each non-empty paragraph.
    std::vector<Vista> Tabelle(QStringList *sequenza = nullptr)
    {
        std::vector<Vista> out;
        // Held in a local for the whole loop, because the items, rows and cells below are
        // references into it.
        const richtext::Model m = TX.model();
        for (const richtext::Item &i : m.body) {
            if (!i.isTable()) {
                QString t;
                for (const richtext::Run &r : i.paragraph.runs)
                    t += r.text;
                // Empty paragraphs are left out, so one that remains where a placeholder stood
                // does not disturb the expected sequence.
                if (sequenza && !t.isEmpty())
                    *sequenza << t;
                continue;
            }
            // The mark is an ordinary string in the list, so a test's own paragraphs should not
            // consist of a lone "T".
            if (sequenza)
                *sequenza << QStringLiteral("T");
            Vista v;
            v.larghezze = i.table->widths;
            for (const richtext::Row &r : i.table->rows) {
                // Both lists get their new row before its cells are read, which keeps the indexes
                // of celle and stili in step and makes back() the current row.
                v.celle.emplace_back();
                v.stili.emplace_back();
                for (const richtext::Cell &c : r.cells) {
                    v.celle.back().push_back(TestoCella(c));
                    v.stili.back().push_back(c.style);
                }
            }
            // Precondition: a table has at least one row, that row one cell and that cell one
            // paragraph, since front() on an empty list is undefined.
            const auto &primo = i.table->rows.front().cells.front().content.front().paragraph;
            // An empty first cell has no run to take the size from, so the size of its paragraph
            // mark is used. The header of the final checks, whose first cell is "", takes this
            // way.
            v.punti = primo.runs.empty() ? primo.mark.points : primo.runs.front().style.points;
            out.push_back(std::move(v));
        }
        return out;
    }
    // Takes column c, counted from 0, down the rows, the header included. Every row must have more
    // than c cells, as the index is not checked.
    static std::vector<QString> Colonna(const Vista &v, int c)
    {
        std::vector<QString> out;
        for (const auto &r : v.celle)
            out.push_back(r[size_t(c)]);
        return out;
    }
};

// Six results are stored for the first zone and three reach its table. They come out by the fourth
// argument of Risultato, 1, 2 and 6, and not in the order of insertion, which has QH,tr before
// QH,nd.
TEST_F(TabelleTest, ZoneTablesStandUnderEachOfTheirPlaceholders)
{
    const qint64 zona = Zona("Soggiorno", 1);
    const qint64 vuota = Zona("Cantina", 2);
    db::Table &r = pratica->DBISAMTableVERIFICHEMENSILI;
    Risultato(r, zona, 1, 2, "QH,tr", "Scambio termico per trasmissione", 1500.0);
    Risultato(r, zona, 7, 1, "QH,nd", "Fabbisogno ideale", 1234.56);
    Risultato(r, zona, -20, 3, "QH,aux,e,el", "Ausiliari di emissione", 12.0);  // not shown in documents
    Risultato(r, zona, 3, 4, "QH,sol", "Apporti solari", 0.0);                  // no positive total
    Risultato(r, zona, 2, 5, "QH,ve", "Scambio termico per ventilazione", 99.0, "kWh", 7);  // a plant's row
    // The second zone's sole result is negative, so no row is left for it and its placeholder
    // gives no table at all.
    Risultato(r, vuota, 7, 1, "QH,nd", "Fabbisogno ideale", -5.0);
    // a description typed as RTF and with a tag: a cell writes it as it stands
    Risultato(r, zona, 5, 6, "QH,int", "{\\rtf1 Apporti} <BOLD>interni", 10.0);
    // QString::arg replaces every occurrence of the lowest numbered marker, so the first call
    // fills both %1 with zona and the second fills %2 with vuota. The number 99999 stands for a
    // zone that does not exist.
    const QString testo = Composto(QStringLiteral("Prima\n$TABELLA.CALCOLIZONE.%1$\nIn mezzo\n$TABELLA.CALCOLIZONE.%1$"
                                                  "\nCantina: $TABELLA.CALCOLIZONE.%2$ e $TABELLA.CALCOLIZONE.99999$")
                                       .arg(zona)
                                       .arg(vuota));
    QStringList sequenza;
    const std::vector<Vista> tabelle = Tabelle(&sequenza);
    ASSERT_EQ(tabelle.size(), 2u);
    // Two different outcomes share the last paragraph: the known zone without rows leaves nothing
    // between its two spaces, while the unknown zone's placeholder stays as written.
    EXPECT_EQ(sequenza, (QStringList{"Prima", "T", "In mezzo", "T", "Cantina:  e $TABELLA.CALCOLIZONE.99999$"}));
    for (const Vista &v : tabelle) {
        EXPECT_EQ(v.larghezze, (std::vector<int>{1000, 6900, 1200, 400}));
        // Values are written the Italian way, with a point for thousands and a comma before two
        // decimals: 1234.56 becomes "1.234,56".
        EXPECT_EQ(v.celle, (std::vector<std::vector<QString>>{{"QH,nd", "Fabbisogno ideale", "1.234,56", "kWh"},
                                                              {"QH,tr", "Scambio termico per trasmissione", "1.500,00", "kWh"},
                                                              {"QH,int", "{\\rtf1 Apporti} <BOLD>interni", "10,00", "kWh"}}));
        EXPECT_EQ(v.punti, 8);
        EXPECT_EQ(v.stili[0][0].border, richtext::Sides{});  // a plain table
    }
}

TEST_F(TabelleTest, BuildingAndGeneratorTables)
{
    // Clears the generators that the fixture's data may hold, so the one added next is the only
    // one.
    Elimina("DELETE FROM GENERATORE");
    // The plant number 55 decides which results belong to this generator: the row stored with 55
    // is shown and the one with 77 is not.
    const qint64 g = Aggiungi("GENERATORE", {{"DESCRIZIONE", QStringLiteral("Caldaia")}, {"IDIMPIANTO", 55}});
    // One table holds the results of zones, generators and the building, told apart by the owner's
    // key: a zone's own id, minus ten times a generator's id, and -1 for the building. A generator
    // with id 3 is stored under -30, so no generator's key can meet the building's.
    db::Table &r = pratica->DBISAMTableVERIFICHEMENSILI;
    Risultato(r, -10 * g, -20, 1, "QH,aux,gn,el-1", "Ausiliari di generazione", 35.0);  // kept for a generator
    // the calculation keys a generator's rows by its plant
    Risultato(r, -10 * g, 19, 2, "etaGn-1", "Rendimento sottosistema di generazione", 0.95, "", 55);
    Risultato(r, -10 * g, 16, 3, "QH,l,d-1", "Perdite di distribuzione", 12.0, "kWh", 77);  // another plant's
    Risultato(r, -1, -21, 1, "QH,aux,gn,el", "Ausiliari di generazione", 35.0);  // not for the building
    Risultato(r, -1, 24, 2, "QH,p,nren", "Energia primaria non rinnovabile", 7025.4);
    Composto(QStringLiteral("$TABELLA.CALCOLIGENERATORE.%1$\n$TABELLA.CALCOLIEDIFICIO$").arg(g));
    // The tables come in the order of the placeholders, so t[0] is the generator's and t[1] the
    // building's.
    const std::vector<Vista> t = Tabelle();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].larghezze, (std::vector<int>{950, 6750, 1200, 600}));
    // The codes were stored with the suffix "-1", which the document drops: "etaGn-1" is shown as
    // "etaGn".
    EXPECT_EQ(Colonna(t[0], 0), (std::vector<QString>{"QH,aux,gn,el", "etaGn"}));
    EXPECT_EQ(Colonna(t[0], 2), (std::vector<QString>{"35,00", "0,95"}));
    EXPECT_EQ(t[1].celle, (std::vector<std::vector<QString>>{{"QH,p,nren", "Energia primaria non rinnovabile", "7.025,40", "kWh"}}));
    EXPECT_EQ(t[1].punti, 8);  // two points below the template's 10
}

TEST_F(TabelleTest, FinalChecksShowOnlyPositiveValues)
{
    // The two numbers are the actual value and the limit. Here the actual value is 0 and the limit
    // 12.5, so the third cell is blank and the fourth reads "12,50".
    Verifica(1, "EPi", "Indice di prestazione energetica per la climatizzazione invernale", 0, 12.5, "kWh/m²",
             "VERIFICATO");
    // The opposite case: a limit of -1 leaves the fourth cell blank, so zero and negative values
    // are treated alike. The verdict is shown as stored in both rows.
    Verifica(2, "H't", "Coefficiente medio globale di scambio termico", 0.45, -1, "W/m²K", "NON VERIFICATO");
    Composto(QStringLiteral("$TABELLA.VERIFICHEFINALI$"));
    const std::vector<Vista> t = Tabelle();
    ASSERT_EQ(t.size(), 1u);
    const Vista &v = t[0];
    EXPECT_EQ(v.larghezze, (std::vector<int>{650, 4400, 950, 950, 950, 1600}));
    // The header's two-line titles are two paragraphs in one cell, which TestoCella joins with a
    // line feed.
    EXPECT_EQ(v.celle,
              (std::vector<std::vector<QString>>{
                  {"", "", "Valore\neffettivo", "Valore\nlimite", "", ""},
                  {"EPi", "Indice di prestazione energetica per la climatizzazione invernale", "", "12,50", "kWh/m²",
                   "VERIFICATO"},
                  {"H't", "Coefficiente medio globale di scambio termico", "0,45", "", "W/m²K", "NON VERIFICATO"}}));
    // boxed, grey header
    const richtext::CellStyle &intestazione = v.stili[0][2];
    EXPECT_EQ(intestazione.background, QColor(192, 192, 192));
    EXPECT_EQ(intestazione.padding, (richtext::Sides{50, 50, 50, 50}));
    EXPECT_GT(intestazione.border.top, 0);
    // Only equality is asked of the two sides, so the box may change its thickness without
    // touching this test.
    EXPECT_EQ(intestazione.border.top, intestazione.border.left);
    // A default QColor is invalid, which here means that a row below the header has no background
    // of its own.
    EXPECT_FALSE(v.stili[1][2].background.isValid());
}

TEST_F(TabelleTest, ReferencesByRegime)
{
    // Each case gives the application date, the flag for regional laws, the number of rows
    // expected and the first cell of the last row. The region is Piemonte throughout. The two
    // cases of 2010 differ in the flag alone: 22 rows without it and 24 with it, the two regional
    // texts coming last.
    const struct {
        QDate data;
        bool regionali;
        int righe;
        const char *ultima;
    } casi[] = {
        {QDate(2010, 3, 15), true, 24, "DGR n. 46/2009"},    // 59 in Piemonte
        {QDate(2010, 3, 15), false, 22, "UNI/TS 11300-2"},   // 59
        {QDate(2015, 10, 10), true, 27, "UNI/TS 11300-6"},   // 2015: no regional references
        {QDate(2006, 3, 1), true, 16, "UNI 10348"},          // 192: no regional text
        {QDate(2008, 3, 1), true, 21, "DCR n.98-1247"},      // 311 in Piemonte
        {QDate(2004, 3, 1), true, 24, "DGR n. 46/2009"},     // before any regime, in Piemonte
    };
    // The same data are rewritten and composed again on each round. Finding exactly one table each
    // time also shows that nothing of the previous composition is left in TX.
    for (const auto &c : casi) {
        ImpostaDati({{"DATAAPPLICAZIONE", c.data}, {"REGIONE", QStringLiteral("Piemonte")}, {"LEGGIREGIONALI", c.regionali}});
        const QString testo = Composto(QStringLiteral("$TABELLA.NORMERIFERIMENTO$"));
        const std::vector<Vista> t = Tabelle();
        ASSERT_EQ(t.size(), 1u) << c.data.toString().toStdString();
        EXPECT_TRUE(testo.startsWith(QLatin1String("Norme di riferimento\n")));
        // Position 0 is the first letter of the heading that stands above the table, so this
        // checks the heading's style and not a cell's.
        EXPECT_TRUE(TX.charStyleAt(0).italic);
        EXPECT_EQ(t[0].larghezze, (std::vector<int>{2700, 6800}));
        ASSERT_EQ(int(t[0].celle.size()), c.righe) << c.data.toString().toStdString();
        EXPECT_EQ(t[0].celle.back()[0], QLatin1String(c.ultima));
        // With 24 rows, index 22 is the last but one. Together with the check on the last row it
        // fixes the order of the two regional texts, DCR before DGR.
        if (c.righe == 24)
            EXPECT_EQ(t[0].celle[22][0], QStringLiteral("DCR n.98-1247"));
        // The case of 2006 is the only one with 16 rows. Rows 12 and 13 are looked at by position,
        // so an entry added or moved before them shows up here.
        if (c.righe == 16) {
            EXPECT_EQ(t[0].celle[12][0], QStringLiteral("UNI EN ISO 13370:2001"));
            EXPECT_EQ(t[0].celle[13][0], QStringLiteral("UNI 832"));
            EXPECT_EQ(t[0].celle[12][1], QStringLiteral("Prestazione termica degli edifici. Trasferimento di calore "
                                                        "attraverso il terreno. Metodi di calcolo."));
        }
    }
    // The diagnosis has a list of its own, obtained without a date or a region, so it is checked
    // once outside the loop.
    EXPECT_EQ(NormeRiferimentoDiagnosi().size(), 12u);
}

TEST_F(TabelleTest, ModelValidationOnlyInTheDiagnosisReport)
{
    // The placeholder reads its years from this table of the memory database, which the test has
    // to create and fill itself.
    db::Database::memory()->createTable(
        QStringLiteral("VALIDAZIONEMODELLO"),
        {db::fField(QStringLiteral("ANNO"), db::FieldType::Integer), db::fField(QStringLiteral("CONSUMODGN"), db::FieldType::BCD, 2),
         db::fField(QStringLiteral("CONSUMOREALE"), db::FieldType::BCD, 2), db::fField(QStringLiteral("DIFFERENZA"), db::FieldType::BCD, 2),
         db::fField(QStringLiteral("VARIAZIONE"), db::FieldType::BCD, 2), db::fString(QStringLiteral("CONGRUITA"), 1)});
    // The stored codes "1", "2" and "3" become ALTA, MEDIA and BASSA; "7" and "4" both become NON
    // CONFORME. The rows get the years 2019 to 2023 in this order.
    const char *congruita[] = {"1", "2", "3", "7", "4"};
    for (int i = 0; i < 5; ++i)
        AggiungiMemoria(QStringLiteral("VALIDAZIONEMODELLO"),
                        {{"ANNO", 2019 + i}, {"CONSUMODGN", 10500.0}, {"CONSUMOREALE", 10000.0}, {"DIFFERENZA", 500.0},
                         {"VARIAZIONE", 5.0}, {"CONGRUITA", QLatin1String(congruita[i])}});
    // Elsewhere these placeholders stay as written.
    EXPECT_EQ(Composto(QStringLiteral("$TABELLA.VALIDAZIONEMODELLO$ $TABELLA.CONFRONTOCONSUMI$")),
              QStringLiteral("$TABELLA.VALIDAZIONEMODELLO$ $TABELLA.CONFRONTOCONSUMI$"));
    // The template's file name makes the difference here: composed as RelazioneDiagnosi.vel, the
    // document expands the table and adds the verdict.
    ASSERT_FALSE(Componi(Modello(QStringLiteral("RelazioneDiagnosi.vel"), QStringLiteral("$VALIDAZIONEMODELLO$"))).isEmpty());
    const QString testo = TX.plainText();
    // The memory database outlives this test, so the table is dropped before the checks that
    // follow, where a failed ASSERT would return early.
    db::Database::memory()->dropTable(QStringLiteral("VALIDAZIONEMODELLO"));
    // two years outside the congruity classes ("7" and "4"), none tolerated: the verdict with
    // the count it rests on
    EXPECT_TRUE(testo.endsWith(QStringLiteral("Il modello di calcolo risulta NON CONFORME (2 anni non conformi su 5; non "
                                              "ne è ammesso nessuno)")))
        << testo.right(120).toStdString();
    const std::vector<Vista> t = Tabelle();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].celle[0],
              (std::vector<QString>{"Anno", "Consumo diagnosi", "Consumo reale", "Differenza", "Variazione", "Congruità"}));
    EXPECT_EQ(t[0].celle[1][1], QStringLiteral("10.500,00 kWh"));
    EXPECT_EQ(t[0].celle[1][4], QStringLiteral("5,00%"));
    // Colonna includes the header, hence the title before the five years' classes.
    EXPECT_EQ(Colonna(t[0], 5),
              (std::vector<QString>{"Congruità", "ALTA", "MEDIA", "BASSA", "NON CONFORME", "NON CONFORME"}));
}

TEST_F(TabelleTest, AMeasureOfNoNetValueIsNotWorthIt)
{
    // The payback time is stored as 14.7, yet the net value VAN is 0: the summary must give the
    // verdict in place of the years.
    const qint64 misura = Aggiungi("RACCOMANDAZIONI_DGN",
                                   {{"PADRE", 999}, {"DESCRIZIONEBREVE", QStringLiteral("Cappotto termico")},
                                    {"EPGLRAGG", 61.234}, {"CLASSERAGG", QStringLiteral("B")}, {"RISPARMIOCO2", 1500.0},
                                    {"VAN", 0.0}, {"TIR", 0.0}, {"IP", 0.0}, {"TEMPORITORNO", 14.7}});
    // The cash flow table carries the component's name as a suffix, so the test has to build the
    // name from the same pratica that is composed.
    const QString analisi = QStringLiteral("ANALISIECONOMICA") + pratica->NomeComponente();
    std::vector<db::FieldDef> campi{db::fField(QStringLiteral("IDUNICO"), db::FieldType::Integer),
                                    db::fField(QStringLiteral("ANNO"), db::FieldType::Integer)};
    for (const char *c : {"COSTOPREINTERVENTO", "RISPARMIOMANUTENZIONE", "RISPARMIOGESTIONE", "DETRAZIONIFISCALI",
                          "COSTOPOSTINTERVENTO", "FLUSSOCASSA", "FLUSSOCASSACUMULATO"})
        campi.push_back(db::fField(QLatin1String(c), db::FieldType::BCD, 2));
    db::Database::memory()->createTable(analisi, campi, {{QString(), QStringLiteral("IDUNICO;ANNO"), true, true}});
    // The cash flow is -1000 in the first year and -2000 in the second. Different amounts show
    // which year a row of the table comes from.
    for (int anno = 1; anno <= 2; ++anno)
        AggiungiMemoria(analisi, {{"IDUNICO", misura}, {"ANNO", anno}, {"FLUSSOCASSA", -1000.0 * anno}});
    AggiungiMemoria(analisi, {{"IDUNICO", misura + 1}, {"ANNO", 1}});  // another measure's
    Composto(QStringLiteral("$TABELLA.INTERVENTI$"));
    db::Database::memory()->dropTable(analisi);
    EXPECT_TRUE(TX.plainText().startsWith(QLatin1String("Intervento 1 - Cappotto termico\n")));
    EXPECT_TRUE(TX.charStyleAt(0).bold);
    const std::vector<Vista> t = Tabelle();
    // One measure gives two tables: its summary, then the cash flow year by year.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].celle[0][1], QStringLiteral("61,23 kWh/m²"));
    EXPECT_EQ(t[0].celle[3][1], QStringLiteral("€ 0,00"));
    // Row 6 of the summary is the payback time, where the words replace the stored number.
    EXPECT_EQ(t[0].celle[6], (std::vector<QString>{"Tempo di ritorno dell'investimento", "INVESTIMENTO NON CONVENIENTE"}));
    ASSERT_EQ(t[1].celle.size(), 3u);  // the header and the measure's two years
    EXPECT_EQ(t[1].celle[2][6], QStringLiteral("€ -2.000,00"));
    EXPECT_EQ(t[1].punti, 8);
}

TEST_F(TabelleTest, SummerNeedOfTheZones)
{
    // Needs of the zones and the mark expected beside each. A single zone is marked as the minimum
    // and not as the maximum. Three equal zones give no maximum, and the minimum goes to the last
    // of them. With 10, 30 and 20 the first is the minimum, the second the maximum and the third
    // has no mark.
    const struct {
        std::vector<double> valori;
        std::vector<QString> segni;
    } casi[] = {
        {{5.0}, {"FT minimo"}},
        {{0, 0, 0}, {"", "", "FT minimo"}},
        {{10.0, 30.0, 20.0}, {"FT minimo", "FT massimo", ""}},
    };
    for (const auto &c : casi) {
        // Zones are the EDIFICIO rows of type 1. Those of the previous round must go, or they
        // would add rows and shift the marks.
        Elimina("DELETE FROM EDIFICIO WHERE TIPO = 1");
        int n = 0;
        for (double v : c.valori)
            Zona("Zona", ++n, {{"FTMQ_ZONA", v}});
        Composto(QStringLiteral("$TABELLA.FTUNITA$"));
        const std::vector<Vista> t = Tabelle();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(Colonna(t[0], 2), c.segni);
        // The expected text is built from the whole number, 5 giving "5,00 kWh", so the first
        // value of a new case must be an integer below 1000.
        EXPECT_EQ(t[0].celle[0][1], QString::number(c.valori[0], 'f', 0) + QStringLiteral(",00 kWh"));
    }
}

TEST_F(TabelleTest, InformationSheetElements)
{
    db::Table scheda(Lavoro(), QStringLiteral("SCHEDAINFORMATIVA"));
    scheda.open();
    if (scheda.isEmpty())
        AggiungiRigaProva(scheda, {});
    // Imposta writes to the row the table stands on, and the same table is then handed to the
    // composition, so it must be on a record.
    scheda.first();
    const QString modello = QStringLiteral("$TABELLA.SCHEDAINFORMATIVA.STRUTTUREV$\n$TABELLA.SCHEDAINFORMATIVA.INFISSI$");
    // The sheet's own description of the walls holds the placeholder, so the template's
    // placeholder leads to a text that has to be expanded in turn.
    Imposta(scheda, {{"COMMA345", false}, {"MEMOSTRVERTICALI", QStringLiteral("$TABELLA.SCHEDAINFORMATIVA.STRUTTUREV$")}});
    // without paragraph 345 no replaced element is named, and no placeholder is left in the sheet
    EXPECT_EQ(Composto(modello, &scheda).trimmed(), QString());
    Imposta(scheda, {{"COMMA345", true}});
    Aggiungi("DETRAZIONI", {{"TIPO", 3}, {"DESCRIZIONEBREVE", QStringLiteral("Parete nord")}, {"TRASMITTANZA", 0.25},
                            {"SUPERFICIESOSTITUITA", 30.0}, {"TRASMITTANZAPRECEDENTE", 1.1}, {"RISPARMIO", 850.0}});
    // This wall has no replaced surface, so it gets no row: the table below has the header and one
    // wall.
    Aggiungi("DETRAZIONI", {{"TIPO", 3}, {"DESCRIZIONEBREVE", QStringLiteral("Parete non sostituita")}});
    const QString testo = Composto(modello, &scheda);
    // the windows' description is empty: their placeholder goes
    EXPECT_FALSE(testo.contains(QLatin1String("$TABELLA")));
    EXPECT_TRUE(testo.startsWith(QLatin1String("PARETI VERTICALI\n")));
    EXPECT_TRUE(TX.charStyleAt(0).bold);
    const std::vector<Vista> t = Tabelle();
    ASSERT_EQ(t.size(), 1u);
    ASSERT_EQ(t[0].celle.size(), 2u);
    // Transmittances and surface have three decimals, the saving two: 0.25 becomes "0,250" and 850
    // becomes "850,00".
    EXPECT_EQ(t[0].celle[1], (std::vector<QString>{"Parete nord", "0,250", "30,000", "1,100", "850,00"}));
    EXPECT_EQ(t[0].larghezze, (std::vector<int>{3750, 1550, 1550, 1550, 1550}));
}

} // namespace
