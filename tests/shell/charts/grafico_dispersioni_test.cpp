// The heat-loss chart on the sample house: the categories of the elements, the rows of the
// building, of a zone and of a room, the ground exchanges, the columns by structure and by
// category, the PDF it prints and the names of a second print.

#include "../shell_fixture.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/os/shell_open.h"
#include "project/items/nuove_voci.h"
#include "common/ui/grafico_widget.h"
#include "calc/routines/envelope/grafico_dispersioni.h"
#include "shell/charts/grafico_dispersioni_form.h"
#include "support/dialogo_modale.h"
#include "support/poppler.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>

namespace {

// The category is worked out from the four arguments alone, so this test needs no fixture and no
// open project.
TEST(GraficoDispersioni, CategoriesByKindDescriptionAndBoundary)
{
    // For kind 3 a word of the description decides first, and the boundary only when no word
    // matches. For kind 4 the boundary wins over the floor code: "1" gives the lower floors and
    // "2" the upper ones only when the element is not internal. Kind 5 ignores the word "Porta"
    // and looks at the boundary. An unlisted kind such as 7 gives an empty category.
    const struct {
        int tipo;
        const char *descrizione;
        bool interna;
        const char *solaio, *attesa;
    } casi[] = {
        {3, "Muratura esterna", false, "", "Pareti esterne"},
        {3, "Muro verso il vano scala", true, "", "Pareti divisorie"},
        {3, "portoncino blindato", true, "", "Porte"},  // before the boundary, in any letter case
        {3, "Cassonetto avvolgibile", false, "", "Cassonetti"},
        {3, "Sottofinestra (parapetto)", false, "", "Sottofinestre"},
        {3, "Parapetto porta-finestra", false, "", "Porte"},  // "PORT" is tested first
        {4, "Solaio a terra", false, "1", "Solai inferiori"},
        {4, "Copertura", false, "2", "Solai superiori"},
        {4, "Solaio su autorimessa", true, "1", "Solai divisori"},
        {5, "Finestra", false, "", "Infissi esterni"},
        {5, "Porta verso il vano scala", true, "", "Infissi divisori"},
        {6, "Angolo", false, "", "Ponti termici"},
        {7, "Altro", false, "", ""},
    };
    for (const auto &c : casi)
        EXPECT_EQ(CategoriaDispersione(c.tipo, QString::fromUtf8(c.descrizione), c.interna, QLatin1String(c.solaio)),
                  QString::fromUtf8(c.attesa))
            << c.descrizione;
}

// Compares the chart with sums taken by SQL straight from the work folder. A test that changes the
// data or the chosen item has to build the chart's table again before it reads the columns.
class GraficoTest : public EsempioConComuniTest {
protected:
    void SetUp() override
    {
        EsempioConComuniTest::SetUp();
        finestra->CalcolaElementiDisperdenti();
        // A handle on the work folder for the tests' own queries, apart from the tables the window
        // keeps open.
        lavoro = db::Database::openFolder(finestra->pratica.cArchivioPath);
        // Stands in for the system's file opener: it records the path and reports success, so a
        // print starts no viewer and the tests can count what would have been opened.
        os::setFileOpener([this](const QUrl &url) {
            aperti << url.toLocalFile();
            return true;
        });
    }
    void TearDown() override
    {
        // The opener set in SetUp captures this fixture, so it is removed before the fixture goes
        // away.
        os::setFileOpener({});
        EsempioConComuniTest::TearDown();
    }
    // The statement must name its result S, the field read at the end. The values fill the
    // question marks in order; parameters are numbered from 1 and the list from 0, hence the i +
    // 1.
    double Somma(const QString &sql, const QVariantList &valori = {})
    {
        db::Query q(lavoro, sql);
        for (int i = 0; i < valori.size(); ++i)
            q.bind(i + 1, valori[i]);
        q.open();
        return q.field(QStringLiteral("S")).asDouble();
    }
    // Moves the cursor of the window's tree table as a side effect. An unknown name is recorded as
    // a failure but does not stop the test, because ASSERT cannot be used in a function that
    // returns a value.
    qint64 Chiave(const QString &descrizione)
    {
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        EXPECT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), descrizione));
        return albero.field(QStringLiteral("IDUNICO")).asInteger();
    }
    // Takes no item of the tree: which building, zone or room the columns cover was settled by the
    // last call of CreaTabellaGraficoDispersioni. A category limits them to that category's
    // structures.
    QList<ColonnaGrafico> Colonne(bool perCategoria, const QString &categoria = {})
    {
        return ColonneGraficoDispersioni(finestra->pratica, perCategoria, categoria);
    }
    static double Totale(const QList<ColonnaGrafico> &colonne)
    {
        double t = 0;
        for (const auto &c : colonne)
            t += c.valore;
        return t;
    }
    // Writes the outdoor design temperature only. The ground rows follow it once
    // CreaTabellaGraficoDispersioni is called again.
    void Temperatura(double t)
    {
        db::Table &d = finestra->pratica.DBISAMTableDATI;
        d.edit();
        d.field(QStringLiteral("TEMPERATURA")).setDouble(t);
        d.post();
    }
    db::DatabasePtr lavoro;
    QStringList aperti;
};

TEST_F(GraficoTest, TheBuildingsColumnsAreItsElementsAndItsGroundExchanges)
{
    // At 0 °C the difference from the 20 °C indoors is 20 K, the divisor of the ground query
    // below: a ground loss of 100 W counts as 5 W/K.
    Temperatura(0);
    // Key 0 selects the whole building. The returned text is the warning for the user, empty when
    // there is nothing to tell.
    EXPECT_TRUE(CreaTabellaGraficoDispersioni(finestra->pratica, 0).isEmpty());
    // Each loss is rounded before it is added, as the chart does with its rows; rounding only the
    // total could drift from the chart as the elements grow in number.
    const double elementi = Somma(QStringLiteral("SELECT SUM(ROUND(DISPERSIONE_PER_K, 2)) AS S FROM ELEMENTI "
                                                 "WHERE DISPERSIONE_PER_K > 0"));
    const double terreno = Somma(QStringLiteral("SELECT SUM(DISPERSIONETERRENO) / 20.0 AS S FROM EDIFICIO WHERE TIPO = 2 "
                                                "AND SUPERFICIEVERSOTERRENO > 0 AND DISPERSIONETERRENO > 0"));
    ASSERT_GT(elementi, 0);
    ASSERT_GT(terreno, 0);
    const QList<ColonnaGrafico> categorie = Colonne(true);
    EXPECT_NEAR(Totale(categorie), elementi + terreno, 0.05);
    // Grouping by structure and grouping by category share out the same rows, so the totals may
    // differ only by floating-point noise.
    EXPECT_NEAR(Totale(Colonne(false)), Totale(categorie), 1e-9);
    EXPECT_NEAR(Totale(Colonne(false, kCategoriaTerreno)), terreno, 0.02);
    // each room on the ground has a column of its own
    bool soggiorno = false;
    for (const auto &c : Colonne(false, kCategoriaTerreno))
        soggiorno |= c.etichetta == QLatin1String("STP.Soggiorno e cucina");
    EXPECT_TRUE(soggiorno);

    // no design difference below 20 °C: the ground rows stay, at 0 W/K, and the user is told
    Temperatura(20);
    // At 20 °C the difference is zero and there is nothing to divide by. The table is still built,
    // and the text returned this time is not empty.
    EXPECT_FALSE(CreaTabellaGraficoDispersioni(finestra->pratica, 0).isEmpty());
    const QList<ColonnaGrafico> aTerra = Colonne(false, kCategoriaTerreno);
    // Without this check the loop would pass on an empty list, and ground rows that had vanished
    // would go unnoticed.
    ASSERT_FALSE(aTerra.isEmpty());
    for (const auto &c : aTerra)
        EXPECT_EQ(c.valore, 0) << c.etichetta.toStdString();
}

TEST_F(GraficoTest, AZoneOrARoomLimitsTheChart)
{
    // a second zone with one room and one door of its own
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 0));
    AppendiZonaProgetto(finestra->pratica, QStringLiteral("Ufficio"), false);
    // Reads the key of the current row, so it relies on the new zone being the selected one after
    // it is appended. The room added next must belong to it as well, or the zone's chart would
    // have no column.
    const qint64 ufficio = albero.field(QStringLiteral("IDUNICO")).asInteger();
    const qint64 stanza = AppendiNuovoVano(finestra->pratica, QStringLiteral("Stanza"));
    db::Table elementi(lavoro, QStringLiteral("ELEMENTI"));
    elementi.open();
    elementi.append();
    elementi.field(QStringLiteral("IDVANO")).setInteger(stanza);
    elementi.field(QStringLiteral("TIPO")).setInteger(3);
    elementi.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Porta blindata"));
    elementi.field(QStringLiteral("PARETEINTERNA")).setBool(true);
    // A code used by this element alone, which lets the end of the test recognise the door if it
    // turns up in another zone's chart.
    elementi.field(QStringLiteral("CODICESTRUTTURA")).setString(QStringLiteral("MUR.099"));
    // More decimals than the chart keeps: 3.4567 must show as 3.46.
    elementi.field(QStringLiteral("DISPERSIONE_PER_K")).setDouble(3.4567);
    elementi.post();

    CreaTabellaGraficoDispersioni(finestra->pratica, ufficio);
    const QList<ColonnaGrafico> zona = Colonne(true);
    // The new zone holds a single door and no ground exchange, so there is exactly one column. The
    // ASSERT also protects the reads of zona[0]. The door is internal but still falls under
    // "Porte", because the word in its description comes before the boundary.
    ASSERT_EQ(zona.size(), 1);
    EXPECT_EQ(zona[0].etichetta, QStringLiteral("Porte"));
    EXPECT_DOUBLE_EQ(zona[0].valore, 3.46);

    // a room: its elements and its own ground exchange
    Temperatura(0);
    const qint64 bagno = Chiave(QStringLiteral("Bagno"));
    CreaTabellaGraficoDispersioni(finestra->pratica, bagno);
    const double terreno = Somma(QStringLiteral("SELECT SUM(DISPERSIONETERRENO) / 20.0 AS S FROM EDIFICIO WHERE IDUNICO = ? "
                                                "AND SUPERFICIEVERSOTERRENO > 0 AND DISPERSIONETERRENO > 0"),
                                 {bagno});
    EXPECT_NEAR(Totale(Colonne(false, kCategoriaTerreno)), terreno, 0.01);
    // The room's total is its own elements, rounded one by one, plus its own ground exchange; the
    // losses of other rooms would break the sum.
    EXPECT_NEAR(Totale(Colonne(false)),
                Somma(QStringLiteral("SELECT SUM(ROUND(DISPERSIONE_PER_K, 2)) AS S FROM ELEMENTI WHERE "
                                     "DISPERSIONE_PER_K > 0 AND IDVANO = ?"),
                      {bagno}) + terreno,
                0.02);
    CreaTabellaGraficoDispersioni(finestra->pratica, Chiave(QStringLiteral("Abitazione")));
    for (const auto &c : Colonne(false))
        EXPECT_NE(c.etichetta, QStringLiteral("MUR.099"));
}

TEST_F(GraficoTest, AProjectWithoutLossesGivesAnEmptyChart)
{
    // Both sources of the chart are set to zero, elements and ground, since either one alone would
    // still give columns.
    db::Query(lavoro, QStringLiteral("UPDATE ELEMENTI SET DISPERSIONE_PER_K = 0")).exec();
    db::Query(lavoro, QStringLiteral("UPDATE EDIFICIO SET DISPERSIONETERRENO = 0")).exec();
    TGraficoDispersioniForm f(*finestra, -1);
    EXPECT_TRUE(f.cxGridGRAFICO->colonne().isEmpty());
    // The list follows the tree from the building down to the zone and its rooms, and adds the
    // kind in brackets to all but the building.
    EXPECT_EQ(f.cxComboBoxVOCI->itemText(0), QStringLiteral("Intero edificio"));
    EXPECT_EQ(f.cxComboBoxVOCI->itemText(1), QStringLiteral("Abitazione (zona termica)"));
    EXPECT_EQ(f.cxComboBoxVOCI->itemText(2), QStringLiteral("Soggiorno e cucina (vano)"));
    // An empty chart must not lock the list of items.
    EXPECT_TRUE(f.cxComboBoxVOCI->isEnabled());
}

TEST_F(GraficoTest, TheCategoriesOpenOnTheirStructuresAndTheWindowDropsItsTable)
{
    // The name is taken before the window exists, so that the table can be looked for in the
    // memory database both while the window is open and after it is gone.
    const QString tabella = TabellaGraficoDispersioni(finestra->pratica);
    {
        // The inner block ends the window's life before the last check on the table: its
        // destructor has to drop it.
        TGraficoDispersioniForm f(*finestra, -1);
        EXPECT_TRUE(db::Database::memory()->tableExists(tabella));
        f.cxComboBoxLIVELLO->setCurrentIndex(1);
        // A copy of the category columns, needed because the click further down replaces those in
        // the grid and the checks compare the new ones with these.
        const QList<ColonnaGrafico> categorie = f.cxGridGRAFICO->colonne();
        int esterni = -1;
        for (int i = 0; i < categorie.size(); ++i)
            if (categorie[i].etichetta == QLatin1String("Infissi esterni"))
                esterni = i;
        ASSERT_GE(esterni, 0);
        // The blank at the end belongs to the expected text.
        EXPECT_EQ(f.cxGridGRAFICO->suggerimento(esterni), QStringLiteral("HTR INFISSI ESTERNI "));
        // The signal is emitted directly, as if the column had been pressed, so the test does not
        // depend on where the column is drawn.
        emit f.cxGridGRAFICO->colonnaPremuta(esterni);
        // The structures that replace the category must add up to the value of the column that was
        // pressed.
        EXPECT_NEAR(Totale(f.cxGridGRAFICO->colonne()), categorie[esterni].valore, 1e-9);
        for (const auto &c : f.cxGridGRAFICO->colonne())
            EXPECT_TRUE(c.etichetta.startsWith(QLatin1String("INF."))) << c.etichetta.toStdString();
        // The window is never shown here, so isVisible would be false whatever the button's state;
        // isVisibleTo tells whether it would appear together with its window.
        EXPECT_TRUE(f.ButtonCATEGORIE->isVisibleTo(&f));
        f.ButtonCATEGORIE->click();
        EXPECT_EQ(f.cxGridGRAFICO->colonne().size(), categorie.size());
        // a room of the list
        f.cxComboBoxVOCI->setCurrentIndex(f.cxComboBoxVOCI->findText(QStringLiteral("Bagno (vano)")));
        EXPECT_LT(Totale(f.cxGridGRAFICO->colonne()), Totale(categorie));
    }
    EXPECT_FALSE(db::Database::memory()->tableExists(tabella));
    // a room's chart offers only that room
    TGraficoDispersioniForm vano(*finestra, Chiave(QStringLiteral("Bagno")));
    EXPECT_EQ(vano.cxComboBoxVOCI->count(), 1);
    EXPECT_FALSE(vano.cxComboBoxVOCI->isEnabled());
}

TEST_F(GraficoTest, ASecondPrintAsksAndNoTakesTheNextName)
{
    const QString primo = percorso("stampe") + QStringLiteral("/Grafico dispersioni.PDF");
    const QString secondo = percorso("stampe") + QStringLiteral("/Grafico dispersioni (1).PDF");
    TGraficoDispersioniForm f(*finestra, -1);
    EXPECT_EQ(f.Stampa(), primo);
    // Equality with a list of one entry checks both the path and that the file was opened only
    // once.
    EXPECT_EQ(aperti, QStringList{primo});
    EXPECT_EQ(PdfInfoField(primo, QStringLiteral("Title")), QStringLiteral("Grafico dispersioni"));
    const QString testo = PdfText(primo);
    EXPECT_TRUE(testo.contains(QStringLiteral("Intero edificio"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("W/K"))) << testo.toStdString();
    // The PDF belongs in the print folder and must not be left among the files of the project's
    // work folder.
    EXPECT_FALSE(QFileInfo::exists(finestra->pratica.cArchivioPath + QStringLiteral("/Grafico dispersioni.PDF")));

    // The answer is prepared before the print that asks. No keeps the existing file and takes the
    // next free number, here (1).
    messaggi.answer(Button::No);
    EXPECT_EQ(f.Stampa(), secondo);
    EXPECT_TRUE(messaggi.texts().value(0).startsWith(QStringLiteral("Documento già esistente")));
    EXPECT_TRUE(QFileInfo::exists(secondo));
    messaggi.answer(Button::Cancel);
    // Cancel gives an empty path and writes nothing, although (2) would have been the next free
    // name.
    EXPECT_TRUE(f.Stampa().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(percorso("stampe") + QStringLiteral("/Grafico dispersioni (2).PDF")));
    // Three calls to print but two files opened: the first and the numbered one. The cancelled
    // print opens none.
    EXPECT_EQ(aperti.size(), 2);
}

TEST_F(GraficoTest, TheActionCalculatesWhenNeededAndOpensTheChart)
{
    bool visto = false;
    // The handler is set before the action is triggered because the dialog is modal: trigger()
    // returns only once the dialog is closed, which the handler does itself. If the window never
    // appears, the flag stays false and the test fails.
    QuandoAppare<TGraficoDispersioniForm>([&visto](TGraficoDispersioniForm &f) {
        visto = !f.cxGridGRAFICO->colonne().isEmpty();
        f.ButtonCHIUDI->click();
    });
    finestra->Azione(QStringLiteral("ActionVisualizzaGraficoDispersioni"))->trigger();
    EXPECT_TRUE(visto);
}

} // namespace
