// The hygrometric sheet of a wall, printed and composed: the outcomes of the yearly check in
// each of its cases, the twelve months in the check's order with their amounts, the diagrams
// fitted into their cells, and the structure's rows left as they were.

#include "archives/envelope/condensation/condense_annuali.h"
#include "archives/envelope/pratica_condensa.h"
#include "documents/datasheets/archive_items/igrometrica_scheda.h"
#include "documents/datasheets/common/schede_pennalo_form.h"
#include "documents/datasheets/common/stampa_scheda_form.h"
#include "support/qt_applicazione.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

namespace {

// A diagram 800 x 100 pixels at 96 dpi (212 x 26 mm), or as the test sets it.
QSize gDimensioneDiagramma(800, 100);
// Stands in for the program's drawer and ignores the tables it is given: a plain grey PNG of known
// size lets the tests foresee the fitted rectangle.
QByteArray DiagrammaLargo(db::Table &, db::Table &, const ArchiviStrati &, bool)
{
    QImage immagine(gDimensioneDiagramma, QImage::Format_RGB32);
    immagine.fill(Qt::gray);
    // 3780 dots per metre are 96 dpi; the size in millimetres comes from here: 800/3780 m = 212
    // mm.
    immagine.setDotsPerMeterX(3780);
    immagine.setDotsPerMeterY(3780);
    QByteArray dati;
    QBuffer b(&dati);
    b.open(QIODevice::WriteOnly);
    immagine.save(&b, "PNG");
    return dati;
}

// Adds to the base fixture two materials, a climate and the fixed diagram. A test calls Parete()
// before Contenuto(), Righe() or Collega(), since these need the structure, its layers and the
// element to exist.
class IgrometricaTest : public PraticaCondensa {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("documents_datasheets_tests"); }
    void SetUp() override
    {
        // The base comes first: materials and climate are written into what it prepares.
        PraticaCondensa::SetUp();
        materiale("MAT.001", 0.04, 20);
        materiale("MAT.002", 1.0, 1000, 0.01);
        Esterno(0);
        precedente_ = ImpostaDisegnatoreGlaser(&DiagrammaLargo);
    }
    // The drawer is a global setting, so it is given back after each test.
    void TearDown() override { ImpostaDisegnatoreGlaser(precedente_); }
    // The outside climate of the tests, `freddo` degrees colder and wetter when asked.
    void Esterno(double freddo)
    {
        std::array<double, 12> te = {0, 2, 6, 11, 15, 20, 23, 22, 18, 12, 6, 2}, ue = {85, 80, 75, 70, 70, 65, 65, 65, 70, 75, 80, 85};
        // Any value but 0 replaces the year with a constant one: with 2, the twelve months are all
        // at -2 degrees and 85 humidity.
        if (freddo) {
            te.fill(-freddo);
            ue.fill(85);
        }
        impostaEsterno(te, ue);
    }
    // The wall: the insulation inside and the barrier outside condenses; the other way round not.
    void Parete(bool condensa)
    {
        // Layers are listed from the inside outwards. With MAT.001 first, vapour crosses the
        // insulation and meets the barrier where it is already cold.
        if (condensa)
            struttura(strutture, strati, "STR.001", {{"MAT.001", 100}, {"MAT.002", 20}}, 0.37);
        else
            struttura(strutture, strati, "STR.001", {{"MAT.002", 20}, {"MAT.001", 100}}, 0.37);
        strutture.edit();
        strutture.field("DESCRIZIONEESTESA").setString("Parete in blocchi con isolamento interno");
        strutture.post();
        elemento(3, "STR.001");
        // From here on `strati` shows the layers of the structure under the cursor.
        strati.setMaster(&strutture, "IDUNICO", "IDUNICOSTRUTTURA");
        elementi.first();
    }
    ContenutoIgrometrico Contenuto() { return ContenutoSchedaIgrometrica(strutture, strati, elementi, dir.path(), false); }
    // The structure's row and its layers' rows as values.
    QVariantList Righe()
    {
        QVariantList v;
        for (db::Table *t : {&strutture, &strati}) {
            // The cursor is put back before the next table is read: `strati` follows the current
            // row of `strutture`, so leaving that at its end would change which layers are read,
            // and the check that follows too.
            const db::Bookmark qui = t->bookmark();
            for (t->first(); !t->eof(); t->next())
                for (int i = 0; i < t->fieldCount(); ++i)
                    v << t->field(i).value();
            t->gotoBookmark(qui);
        }
        return v;
    }
    // The form's tables on the fixture's wall and element.
    template <class Form>
    void Collega(Form &f)
    {
        // A template, because the print form and the composition form share the names of these
        // tables but are two types.
        const std::pair<db::Table *, const char *> tabelle[] = {
            {&f.DBISAMTableSTRUTTURE, "STRUTTUREV"}, {&f.DBISAMTableSTRATISTRUTTURE, "STRATISTRUTTUREV"},
            {&f.DBISAMTableELEMENTI, "ELEMENTI"}};
        for (const auto &[t, nome] : tabelle) {
            // Database and name have to be set before the table is opened.
            t->setDatabase(db);
            t->setTableName(QLatin1String(nome));
            t->open();
        }
        // The form has cursors of its own, so the structure is found again before the layers are
        // linked to it.
        f.DBISAMTableSTRUTTURE.locate(QStringLiteral("CODICE"), QStringLiteral("STR.001"));
        f.DBISAMTableSTRATISTRUTTURE.setMaster(&f.DBISAMTableSTRUTTURE, "IDUNICO", "IDUNICOSTRUTTURA");
        f.DBISAMTableELEMENTI.first();
        f.cDatabaseName = dir.path();
    }

    DisegnatoreGlaser precedente_ = nullptr;
};

// One row of the yearly check: wall and climate first, then the expected outcomes. `quantita` says
// whether a seasonal amount and its month are given, `strato` whether a layer over the limit is
// named.
struct CasoCondensa {
    const char *nome;
    bool condensa;
    double freddo, umiditaInterna;
    const char *verifica, *evapora, *primoMese;
    bool quantita, strato;
};

class EsitiIgrometricaTest : public IgrometricaTest, public testing::WithParamInterface<CasoCondensa> {};

TEST_P(EsitiIgrometricaTest, OutcomesAndTheMonthsInTheCheckOrder)
{
    const CasoCondensa &k = GetParam();
    Parete(k.condensa);
    // Replaces the climate set in SetUp; for 0 it writes the same one again.
    Esterno(k.freddo);
    impostaInterno(20, k.umiditaInterna);
    const ContenutoIgrometrico c = Contenuto();
    EXPECT_EQ(c.esito.cVerificaInterstiziale, QLatin1String(k.verifica));
    EXPECT_EQ(c.esito.cEvapora, QLatin1String(k.evapora));
    // Compared as true or false, so an amount that appears where none is expected fails too.
    EXPECT_EQ(!c.esito.cCondensaStagionale.isEmpty(), k.quantita);
    EXPECT_EQ(!c.esito.cMese.isEmpty(), k.quantita);
    EXPECT_EQ(!c.esito.cCaptionLimite.isEmpty(), k.strato);
    // A fatal check, because front() on an empty list is undefined.
    ASSERT_EQ(c.mesi.size(), 12u);
    EXPECT_EQ(c.mesi.front().nome, QLatin1String(k.primoMese));
    for (const MeseIgrometrico &m : c.mesi)
        EXPECT_FALSE(m.glaser.isEmpty());
    // Without condensation, or with the inside humidity at 100, both amounts are "0" and joined
    // give "00".
    if (!k.condensa || k.umiditaInterna >= 100)
        for (const MeseIgrometrico &m : c.mesi)
            EXPECT_EQ(m.mensile + m.cumulata, QStringLiteral("00"));
}

// The months start where the check starts: November when the condensate dries out, September when
// it remains in the constant cold, January when there is none or the check is not run. "Resta"
// names a layer but gives no seasonal amount. The last argument makes the case's name part of the
// test's name, so it must be unique and hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Casi, EsitiIgrometricaTest,
                         testing::Values(CasoCondensa{"SenzaCondensa", false, 0, 50, "VERIFICATA", "", "Gennaio", false, false},
                                         CasoCondensa{"Evapora", true, 0, 50, "VERIFICATA", "SI", "Novembre", true, true},
                                         CasoCondensa{"Resta", true, 2, 50, "NON VERIFICATA", "NO", "Settembre", false, true},
                                         CasoCondensa{"FuoriLimiti", true, 0, 100, "NON ESEGUITA", "", "Gennaio", false, false}),
                         [](const testing::TestParamInfo<CasoCondensa> &i) { return std::string(i.param.nome); });

// Checks how the amounts are written as well as their sign. The amount in the outcome is matched
// with the table's through its first four characters, so further decimals do not count.
TEST_F(IgrometricaTest, AmountsOfTheMonthsAndTheRowsLeftAsTheyWere)
{
    Parete(true);
    const QVariantList prima = Righe();
    const ContenutoIgrometrico c = Contenuto();
    EXPECT_EQ(Righe(), prima);  // the check ran on copies
    bool negativo = false;
    for (const MeseIgrometrico &m : c.mesi) {
        negativo = negativo || m.mensile.startsWith(QLatin1Char('-'));
        EXPECT_FALSE(m.cumulata.startsWith(QLatin1Char('-')));
        // No idle zeros after the comma: "1,20" would fail, while "10" passes because it has no
        // comma.
        EXPECT_FALSE(m.mensile.endsWith(QLatin1Char('0')) && m.mensile.contains(QLatin1Char(',')));
    }
    EXPECT_TRUE(negativo);  // the months that dry out
    // the accumulated amount of the month named, as the outcome gives it
    for (const MeseIgrometrico &m : c.mesi)
        if (m.nome == c.esito.cMese)
            EXPECT_TRUE(c.esito.cCondensaStagionale.startsWith(m.cumulata.left(4))) << m.cumulata.toStdString();
}

TEST(AdattaDiagrammaTest, LongerSideTo43KeepingProportions)
{
    struct Caso {
        double w, h;
        int pw, ph;
        bool tronca;
        QSizeF atteso;
    };
    // The sides are in millimetres, then in pixels, and the notes follow the pixels: 43 x 100/800
    // = 5.375, where millimetres would give 5.27. With 110 pixels the height is 5.9125, which is 5
    // truncated and 6 rounded. 40 x 30 has both sides within 43 and is not enlarged.
    const Caso casi[] = {
        {212, 26, 800, 100, true, {43, 5}},     // 5.375
        {212, 29, 800, 110, true, {43, 5}},     // 5.9125 truncated in print
        {212, 29, 800, 110, false, {43, 6}},    // rounded in composition
        {26, 212, 100, 800, true, {5, 43}},
        {40, 30, 151, 113, true, {40, 30}},     // fits as it is
        {60, 50, 600, 500, true, {43, 35}},     // 35.83
    };
    for (const Caso &k : casi)
        EXPECT_EQ(AdattaDiagramma(k.w, k.h, k.pw, k.ph, 43, k.tronca), k.atteso) << k.w << 'x' << k.h;
}

TEST_F(IgrometricaTest, ThePrintedPage)
{
    Parete(true);
    TStampaSchedaForm f;
    Collega(f);
    f.nAreaStampa = 180;
    report::Report r(210, 297, 15, {});
    // The sheet is drawn between begin() and end(), and the pages are read after that.
    r.begin();
    f.CaratteristicheIgrometrichePrint(r);
    r.end();
    ASSERT_EQ(r.pages().size(), 1u);
    const report::PageRecord &p = r.pages().front();
    const QString testo = p.text();
    for (const char *t : {"DESCRIZIONE ESTESA DELLA STRUTTURA", "Parete in blocchi con isolamento interno", "Cm", "Cc",
                          "VERIFICA INTERSTIZIALE", "VERIFICATA", "SI", "Kg/m²", "CONDENSA LIMITE NON VERIFICATA NELLO STRATO",
                          "Novembre", "Ottobre"})
        EXPECT_NE(p.findText(QString::fromUtf8(t)), nullptr) << t;
    // the month of greatest accumulation upper-cased in the outcomes, as written in the table
    const report::TextItem *novembre = p.findText(QStringLiteral("Novembre"));
    // Fatal, as the pointer is used on the next line.
    ASSERT_NE(novembre, nullptr);
    EXPECT_NEAR(novembre->y, 15 + 23.5, 0.01);  // the first row of the table
    int immagini = 0;
    // Items are of several kinds; get_if gives null for those that are not images.
    for (const report::Item &i : p.items)
        if (const auto *im = std::get_if<report::ImageItem>(&i)) {
            ++immagini;
            // The 800 x 100 test diagram as the print fits it: 43 wide and 5.375 truncated to 5.
            EXPECT_DOUBLE_EQ(im->rect.width(), 43);
            EXPECT_DOUBLE_EQ(im->rect.height(), 5);
        }
    // One diagram for each month.
    EXPECT_EQ(immagini, 12);
    EXPECT_TRUE(testo.contains(QStringLiteral("Settembre")));
}

TEST_F(IgrometricaTest, TheComposedSheet)
{
    Parete(true);
    TStSchedePennaloForm f;
    Collega(f);
    f.nAreaStampa = 9666;
    f.ComponiCaratteristicheIgrometriche();
    const richtext::Document &d = f.TX;
    const QList<int> tabelle = d.tableIds();
    // Title, months and diagrams, in this order; the check is fatal because the three are taken by
    // position below.
    ASSERT_EQ(tabelle.size(), 3);
    const int titolo = tabelle[0], mesi = tabelle[1], diagrammi = tabelle[2];
    EXPECT_EQ(d.cellText(titolo, 1, 1), QStringLiteral("PARETE IN BLOCCHI CON ISOLAMENTO INTERNO"));
    EXPECT_EQ(d.cellText(titolo, 2, 1), QStringLiteral("Caratteristiche igrometriche della struttura"));
    EXPECT_EQ(d.cellText(titolo, 2, 2), QStringLiteral("STR.001"));
    // A heading and twelve months, so the first month is in row 2. Rows and columns are counted
    // from 1. The outcomes stand beside the months in the same table, in rows 8 to 12.
    EXPECT_EQ(d.tableRows(mesi), 13);
    EXPECT_EQ(d.cellText(mesi, 2, 1), QStringLiteral("Parete in blocchi con isolamento interno"));
    EXPECT_EQ(d.cellText(mesi, 2, 3), QStringLiteral("Novembre"));
    EXPECT_EQ(d.cellText(mesi, 8, 2), QStringLiteral("VERIFICATA"));
    EXPECT_TRUE(d.cellText(mesi, 9, 2).endsWith(QStringLiteral("  Kg/m²")));
    EXPECT_EQ(d.cellText(mesi, 10, 2), QStringLiteral("SI"));
    EXPECT_EQ(d.cellText(mesi, 12, 1), QStringLiteral("Condensa limite non verificata nello strato"));
    // Six rows for twelve months: the first is named in row 1, the last in row 5, column 4.
    EXPECT_EQ(d.tableRows(diagrammi), 6);
    EXPECT_EQ(d.cellText(diagrammi, 1, 1), QStringLiteral("Novembre"));
    EXPECT_EQ(d.cellText(diagrammi, 5, 4), QStringLiteral("Ottobre"));
}

TEST_F(IgrometricaTest, NoCondensateLeavesTheAmountUnitAlone)
{
    Parete(false);
    TStSchedePennaloForm f;
    Collega(f);
    f.nAreaStampa = 9666;
    f.ComponiCaratteristicheIgrometriche();
    // The second table is the one of the months, as in the test above.
    const int mesi = f.TX.tableIds().at(1);
    // The unit with its two blanks is written even when the amount before it is empty, and the
    // cell for the layer stays empty.
    EXPECT_EQ(f.TX.cellText(mesi, 9, 2), QStringLiteral("  Kg/m²"));
    EXPECT_EQ(f.TX.cellText(mesi, 12, 1), QString());
    EXPECT_EQ(f.TX.cellText(mesi, 2, 4), QStringLiteral("0"));
}

} // namespace
