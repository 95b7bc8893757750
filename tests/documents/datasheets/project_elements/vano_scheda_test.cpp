// The room sheet of a new project, printed and composed: the summary with and without the
// ground's loss, the cells of each kind of element in both media, and a room longer than a page.

#include "../progetto_schede_fixture.h"

#include "documents/datasheets/project_elements/vano_scheda.h"

#include <optional>

namespace {

// Each test starts from one new project with two heated zones, zona_ at 20 degrees and vicina_ at
// 12. A test creates a room with Vano, hangs elements on it with Elemento, then reads the room in
// up to three ways: as bare content from ContenutoSchedaVano, as printed pages from StampaVano,
// and as a composed document from ComponiVano. The rows must be in the tables before any of these
// is called.
class VanoSchedaTest : public ProgettoSchedeTest {
protected:
    void SetUp() override
    {
        ProgettoSchedeTest::SetUp();
        // The project's temperature of -5 is the outside end of the differences checked below: 20
        // - (-5) gives the 25,00 of the elements that face outside.
        db::Table &d = pratica().DBISAMTableDATI;
        d.edit();
        d.field(QStringLiteral("TEMPERATURA")).setDouble(-5);
        d.post();
        zona_ = Nodo(1, kEdificioNuovo, QStringLiteral("Zona giorno"), {{"TEMPERATURAINTERNA", 20}});
        vicina_ = Nodo(1, kEdificioNuovo, QStringLiteral("Vano scale"), {{"TEMPERATURAINTERNA", 12}});
    }
    // Only the ground's loss varies, and the stored total follows it: 0 gives 1100 and 150 gives
    // 1250, so the total always agrees with the 800 and 300 above it.
    qint64 Vano(double terreno)
    {
        return Nodo(2, zona_, QStringLiteral("Soggiorno"),
                    {{"SUPERFICIENETTA", 25.5}, {"VOLUMENETTO", 68.85}, {"DISPERSIONETRASMISSIONE", 800},
                     {"DISPERSIONEVENTILAZIONE", 300}, {"DISPERSIONETERRENO", terreno}, {"DISPERSIONETOTALE", 1100 + terreno}});
    }
    void Elemento(qint64 vano, const std::vector<std::pair<const char *, QVariant>> &campi)
    {
        db::Table &e = pratica().DBISAMTableELEMENTI;
        e.append();
        e.field(QStringLiteral("IDVANO")).setInteger(vano);
        // The rising order number keeps the elements in the sequence in which a test adds them,
        // and the tests rely on that when they address elementi by index.
        e.field(QStringLiteral("ORDINE")).setInteger(++ordine_);
        // Fields that a test does not name stay as the append leaves them. Several expected blank
        // cells depend on this, so a default added here would change them.
        for (const auto &[campo, valore] : campi)
            e.field(QLatin1String(campo)).setValue(valore);
        e.post();
    }
    // The form comes back to the caller after the run so that its recorded pages can be inspected.
    // It holds a plain pointer to the fixture's project and must not outlive the test.
    std::unique_ptr<TStampaSchedaForm> StampaVano(qint64 vano)
    {
        auto f = std::make_unique<TStampaSchedaForm>();
        f->nTipo = SchedaVano;
        f->nIDUnico = vano;
        f->fPraticaForm = &pratica();
        f->cDatabaseName = pratica().cArchivioPath;
        f->EseguiStampaScheda();
        return f;
    }
    std::unique_ptr<TStSchedePennaloForm> ComponiVano(qint64 vano)
    {
        auto f = std::make_unique<TStSchedePennaloForm>();
        f->nTipoStampa = ComposizioneVano;
        f->nIDUnico = vano;
        f->fPraticaForm = &pratica();
        f->cDatabaseName = pratica().cArchivioPath;
        // The type, the room, the project and the folder are all set before this call, because the
        // run takes its input from the form's fields and not from arguments.
        f->EseguiComponiSchede();
        return f;
    }
    qint64 zona_ = 0, vicina_ = 0;
};

TEST_F(VanoSchedaTest, TheLossRowsWithAndWithoutTheGround)
{
    struct Caso {
        double terreno;
        // The total stays at 65 and the rows above it stack upwards in steps of 5. Without the
        // ground Qt, Qu and Q stand at 55, 60 and 65; with it Qt, Qu, Qg and Q stand at 50, 55, 60
        // and 65. The composed table does the same by row number: Q keeps row 14, and Qt moves
        // from 12 to 11.
        double cimaQt;  // below the top margin
        int primaRigaComposta;
        QStringList simboli;
    };
    const Caso casi[] = {
        {0, 55, 12, {"S", "V", "T", "Qt", "Qu", "Q"}},
        {150, 50, 11, {"S", "V", "T", "Qt", "Qu", "Qg", "Q"}},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.terreno);
        const qint64 vano = Vano(k.terreno);
        const ContenutoVano c = ContenutoSchedaVano(pratica(), vano, Supporto::Stampa);
        QStringList simboli;
        for (const RigaScheda &r : c.riepilogo)
            simboli << r.simbolo;
        EXPECT_EQ(simboli, k.simboli);
        EXPECT_EQ(c.riepilogo[2].valore.Scritto(Supporto::Stampa), QStringLiteral("20,00"));  // the zone's temperature
        EXPECT_EQ(c.zona, QStringLiteral("Zona giorno"));
        EXPECT_EQ(c.legenda.size(), 15u);

        const auto f = StampaVano(vano);
        const report::PageRecord &p = f->ReportSystem1.pages().at(0);
        const report::TextItem *qt = p.findText(QStringLiteral("Dispersione MASSIMA per trasmissione"));
        ASSERT_NE(qt, nullptr);
        // The expected position adds the top margin of 15, the row's top and a text offset of 3.5:
        // 73.5 without the ground and 68.5 with it.
        EXPECT_NEAR(qt->y, 15 + k.cimaQt + 3.5, 1e-6);
        const report::TextItem *totale = p.findText(QStringLiteral("Dispersione TOTALE"));
        ASSERT_NE(totale, nullptr);
        EXPECT_NEAR(totale->y, 15 + 65 + 3.5, 1e-6);
        // right-aligned: it ends where the label column ends, 1 mm and the fit's 2 mm inside
        const double a = 297 - 30;
        // The label column ends at 15 + 6 * 267 / 16 = 115.125, so the text has to reach past
        // 111.125. Left-aligned text of this length would normally stop short of that.
        EXPECT_GT(totale->x + totale->width, 15 + 6 * a / 16 - 4);
        EXPECT_NE(p.findText(QStringLiteral("ZONA:")), nullptr);

        const auto d = ComponiVano(vano);
        // TabellaCon looks a table up by the text of one cell, here row 1, column 1. Zero means
        // that no table matched, hence the assertion before the number is used.
        const int t = TabellaCon(d->TX, 1, 1, QStringLiteral("S"));
        ASSERT_NE(t, 0);
        // The count is the same for six and seven summary rows, because the 15 legend entries
        // beside them set the height of the table.
        EXPECT_EQ(d->TX.tableRows(t), 15);
        EXPECT_EQ(d->TX.tableColumns(t), 8);
        EXPECT_EQ(d->TX.cellText(t, k.primaRigaComposta, 1), QStringLiteral("Qt"));
        EXPECT_EQ(d->TX.cellText(t, 14, 1), QStringLiteral("Q"));
        EXPECT_EQ(d->TX.cellText(t, 14, 3), QString::fromUtf8(k.terreno > 0 ? "1.250,00" : "1.100,00"));
        EXPECT_EQ(d->TX.cellText(t, 12, 6), QStringLiteral("d T"));  // the delta of the symbol font
        EXPECT_EQ(d->TX.cellText(t, 15, 6), QStringLiteral("Htr"));
        // Row 5 is part of the blank stretch between the room's data and its losses. That stretch
        // gives up a row when the ground's loss is present.
        EXPECT_EQ(d->TX.cellText(t, 5, 1), QString());
        EXPECT_TRUE(d->TX.plainText().contains(QStringLiteral("ZONA:\tZona giorno")));
    }
}

TEST_F(VanoSchedaTest, TheCellsOfEachKindOfElementInBothMedia)
{
    const auto cartella = db::Database::openFolder(pratica().cArchivioPath);
    {
        // The inner block ends the life of this table before the sheet is built. STR.001 is the
        // code the two walls below refer to; INF.999 and SOL.007 get no row here.
        db::Table v(cartella, QStringLiteral("STRUTTUREV"));
        v.open();
        v.append();
        v.field(QStringLiteral("CODICE")).setString(QStringLiteral("STR.001"));
        v.field(QStringLiteral("TRASMITTANZA")).setDouble(0.345);
        v.post();
    }
    const qint64 vano = Vano(0);
    // A thermal bridge fills the quantity cell with its length and the U cell with its linear
    // transmittance. Its shading of 0.5 shows as a dash in print but as Si when composed.
    Elemento(vano, {{"TIPO", 6}, {"CODICESTRUTTURA", "PTR.001"}, {"DESCRIZIONE", "Ponte"}, {"LUNGHEZZAPONTE", 4.5},
                    {"TRASMITTANZALINEICA", 0.125}, {"FATTOREOMBREGGIATURA", 0.5}, {"DISPERSIONE_PER_K", 0.5625}});
    // 1.2 by 1.5 gives the area of 1,80. The shading of 0.9996 rounds to 1,000 even at three
    // decimals, so both media answer No.
    Elemento(vano, {{"TIPO", 5}, {"CODICESTRUTTURA", "INF.999"}, {"DESCRIZIONE", "Finestra"}, {"DIMENSIONE", 1.2},
                    {"ALTEZZA", 1.5}, {"ORIENTAMENTO", "S"}, {"FATTORETENDAGGI", 0.7}, {"FATTOREOMBREGGIATURA", 0.9996},
                    {"DISPERSIONETOTALE", 90}});
    Elemento(vano, {{"TIPO", 3}, {"CODICESTRUTTURA", "STR.001"}, {"DESCRIZIONE", "Parete"}, {"DIMENSIONE", 4},
                    {"ALTEZZA", 2.7}, {"ORIENTAMENTO", "N"}, {"COEFFICIENTEESPOSIZIONE", 0}, {"FATTOREOMBREGGIATURA", 0.995},
                    {"COEFFICIENTEASSORBIMENTOSOLARE", 0.6}});
    // The floor has no ORIENTAMENTO: its boundary text comes from TIPOSOLAIO, where 5 yields
    // "Interno alla zona".
    Elemento(vano, {{"TIPO", 4}, {"CODICESTRUTTURA", "SOL.007"}, {"DESCRIZIONE", "Solaio"}, {"DIMENSIONE", 20},
                    {"TIPOSOLAIO", "5"}, {"FATTOREOMBREGGIATURA", 1}});
    // The absorption of 0.6 is set on purpose: the printed cell must still be blank, which shows
    // that the missing code suppresses it and not a missing value.
    Elemento(vano, {{"TIPO", 3}, {"CODICESTRUTTURA", ""}, {"DESCRIZIONE", "Senza codice"}, {"DIMENSIONE", 0},
                    {"COEFFICIENTEASSORBIMENTOSOLARE", 0.6}, {"FATTOREOMBREGGIATURA", 1}});
    // CONFINE carries the id of the other zone, from which the sheet gets both the name and the 12
    // degrees: 20 - 12 = 8.
    Elemento(vano, {{"TIPO", 3}, {"CODICESTRUTTURA", "STR.001"}, {"DESCRIZIONE", "Verso le scale"}, {"DIMENSIONE", 3},
                    {"ALTEZZA", 2.7}, {"PARETEINTERNA", true}, {"CONFINE", vicina_}, {"FATTOREOMBREGGIATURA", 1}});

    const ContenutoVano s = ContenutoSchedaVano(pratica(), vano, Supporto::Stampa);
    const ContenutoVano c = ContenutoSchedaVano(pratica(), vano, Supporto::Composizione);
    // The sizes are asserted, not just expected, because the checks below index up to element 5
    // without testing again.
    ASSERT_EQ(s.elementi.size(), 6u);
    ASSERT_EQ(c.elementi.size(), 6u);
    //                    code   description  A o L  boundary  CE  ombra  a  FC  FF  g  U  δT  Qu  Q  Htr
    const QStringList ponte{"PTR.001", "Ponte", "4,50", "", "", "-", "", "", "", "", "0,125", "25,00", "", "", "0,56"};
    EXPECT_EQ(s.elementi[0], ponte);
    EXPECT_EQ(c.elementi[0].at(5), QStringLiteral("Si"));
    // The same 0.5625 is written with two decimals in print and four when composed, so comparing
    // the two media cell by cell would fail.
    EXPECT_EQ(c.elementi[0].at(14), QStringLiteral("0,5625"));
    // a window whose type INFISSI lacks: no type cells, nothing recalculated
    const QStringList finestra{"INF.999", "Finestra", "1,80", "S", "", "No", "", "0,70", "", "", "", "25,00", "", "90,00", ""};
    EXPECT_EQ(s.elementi[1], finestra);
    EXPECT_EQ(c.elementi[1].at(5), QStringLiteral("No"));
    // Zeros also differ by medium: this cell is blank in the printed list above and 0,00 here.
    EXPECT_EQ(c.elementi[1].at(4), QStringLiteral("0,00"));
    EXPECT_EQ(c.elementi[1].at(14), QStringLiteral("0,0000"));
    // a wall: 0.995 is shade in print (to 3 decimals), none composed (to 2); a zero exposure
    EXPECT_EQ(s.elementi[2].mid(2, 3), (QStringList{"10,80", "N", ""}));
    EXPECT_EQ(s.elementi[2].at(5), QStringLiteral("Si"));
    EXPECT_EQ(c.elementi[2].at(5), QStringLiteral("No"));
    EXPECT_EQ(c.elementi[2].at(4), QStringLiteral("0,00"));
    EXPECT_EQ(s.elementi[2].at(6), QStringLiteral("0,60"));
    // Only the presence of a value is checked, since the figure is recalculated and need not equal
    // the stored 0.345.
    EXPECT_FALSE(s.elementi[2].at(10).isEmpty());  // restated with the project's conductances
    // a floor inside the zone: δT 0 in print, against the outside composed
    EXPECT_EQ(s.elementi[3].at(3), QStringLiteral("Interno alla zona"));
    EXPECT_EQ(s.elementi[3].at(11), QStringLiteral("0,00"));
    EXPECT_EQ(c.elementi[3].at(11), QStringLiteral("25,00"));
    EXPECT_EQ(s.elementi[3].at(10), QString());  // no structure of that code, none in the archive row either
    // an empty code: no boundary, no solar factors, no transmittance
    EXPECT_EQ(s.elementi[4].at(3), QString());
    EXPECT_EQ(s.elementi[4].at(6), QString());
    EXPECT_EQ(s.elementi[4].at(10), QString());
    EXPECT_EQ(s.elementi[4].at(2), QString());
    EXPECT_EQ(c.elementi[4].at(2), QStringLiteral("0,00"));
    // towards another zone: its name and the difference of the two temperatures
    EXPECT_EQ(s.elementi[5].at(3), QStringLiteral("Vano scale"));
    EXPECT_EQ(s.elementi[5].at(11), QStringLiteral("8,00"));
    EXPECT_EQ(c.elementi[5].at(11), QStringLiteral("8,00"));

    // composed: headings, δT from the symbol font, alignments
    const auto d = ComponiVano(vano);
    const int t = TabellaCon(d->TX, 1, 1, QStringLiteral("CODICE"));
    ASSERT_NE(t, 0);
    // One heading row and six elements make seven.
    EXPECT_EQ(d->TX.tableRows(t), 7);
    EXPECT_EQ(d->TX.tableColumns(t), 15);
    EXPECT_EQ(d->TX.cellText(t, 1, 4), QStringLiteral("CONFINE o\nORIENTAMENTO"));
    EXPECT_EQ(d->TX.cellText(t, 1, 12), QStringLiteral("d T"));
    // The cell stores a plain letter d, which reads as delta only in the Symbol font. The text
    // comparison alone would pass in any font.
    EXPECT_EQ(d->TX.charStyleAt(d->TX.cellStart(t, 1, 12)).font, QStringLiteral("Symbol"));
    // Table cells count from 1 and follow the heading, so row 2, column 6 is cell 5 of element 0,
    // the bridge.
    EXPECT_EQ(d->TX.cellText(t, 2, 6), QStringLiteral("Si"));
    EXPECT_EQ(d->TX.cellStyle(t, 1, 1).background, QColor(192, 192, 192));
}

TEST_F(VanoSchedaTest, ARoomLongerThanAPageKeepsItsRules)
{
    const qint64 vano = Vano(0);
    for (int i = 0; i < 45; ++i)
        Elemento(vano, {{"TIPO", 3}, {"CODICESTRUTTURA", QStringLiteral("STR.%1").arg(i, 3, 10, QLatin1Char('0'))},
                        {"DESCRIZIONE", QStringLiteral("Parete %1").arg(i)}, {"DIMENSIONE", 1}, {"ALTEZZA", 1}});
    const auto f = StampaVano(vano);
    const auto &pagine = f->ReportSystem1.pages();
    ASSERT_GE(pagine.size(), 2u);
    int righe = 0;
    for (const report::PageRecord &p : pagine) {
        for (const report::TextItem &t : p.texts()) {
            // The description marks an element's row: it is unique to the element and appears once
            // for each, so counting it also reveals rows lost or printed twice at a page break.
            if (!t.text.startsWith(QStringLiteral("Parete ")))
                continue;
            ++righe;
            // a rule across the code's cell just above and just below the text
            bool sopra = false, sotto = false;
            for (const report::LineItem &l : p.lines()) {
                // Only horizontal rules that start within 1 mm of the left margin at 15 are kept;
                // they are the ones that cross the first column.
                if (std::abs(l.from.y() - l.to.y()) > 1e-9 || std::min(l.from.x(), l.to.x()) > 16)
                    continue;
                // y grows down the page, so a negative difference is a rule above the text. The
                // limits of 5 and 4 stop a distant rule from counting for this row.
                const double dy = l.from.y() - t.y;
                sopra = sopra || (dy < 0 && dy > -5);
                sotto = sotto || (dy > 0 && dy < 4);
            }
            EXPECT_TRUE(sopra && sotto) << t.text.toStdString() << " page " << p.number;
        }
        if (p.number > 1)
            EXPECT_EQ(p.findText(QStringLiteral("STRUTTURA")), nullptr);  // the heading once
    }
    EXPECT_EQ(righe, 45);
}

} // namespace

namespace {

TEST_F(VanoSchedaTest, ALongTextIsCutWithinItsCell)
{
    const qint64 vano = Vano(0);
    const QString lunga = QStringLiteral("Giunto tra parete perimetrale e solaio controterra su vespaio aerato");
    // The length fills the cell right after the description, so text running over its edge would
    // collide with 22,96.
    Elemento(vano, {{"TIPO", 6}, {"CODICESTRUTTURA", "PTR.004"}, {"DESCRIZIONE", lunga}, {"LUNGHEZZAPONTE", 22.96}});
    const auto f = StampaVano(vano);
    const report::PageRecord &p = f->ReportSystem1.pages().at(0);
    std::optional<report::TextItem> tagliata;
    // The search uses only the opening words, because the end of the description is expected to be
    // replaced.
    for (const report::TextItem &t : p.texts())
        if (t.text.startsWith(QStringLiteral("Giunto tra")))
            tagliata = t;
    ASSERT_TRUE(tagliata.has_value());
    EXPECT_TRUE(tagliata->text.endsWith(QStringLiteral(" ..."))) << tagliata->text.toStdString();
    // the second column: 7 % to 21 % of the printable width
    const double a = 297 - 30;
    // With a = 267 the right edge of the column is 15 + 56.07 = 71.07.
    EXPECT_LE(tagliata->x + tagliata->width, 15 + 0.21 * a);
    EXPECT_NE(p.findText(QStringLiteral("22,96")), nullptr);  // its neighbour whole
}

} // namespace
