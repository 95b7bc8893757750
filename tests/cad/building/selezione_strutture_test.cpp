// The structure picker window on fixture tables of a project and of the shared archives.

#include "archivi_prova.h"

#include "cad/building/ui/selezione_strutture.h"
#include "platform/ui/db_tree_list.h"
#include "project/schema/archivi.h"
#include "project/schema/elementi.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

using namespace cad;

// Joins the test class with the fixture databases, so the tests use the project, the archives and
// their helpers as members. A struct keeps it all public.
struct Selettore : ::testing::Test, prova::ArchiviProva {
    CartelleStrutture cartelle() { return {progetto, cartella.filePath(QStringLiteral("radice"))}; }
    // Reads the label of the current node through the model. It tells something only after
    // focusKey has moved there; without a current node the text is empty.
    QString testoNodo(TSelezionaStrutturePareteForm &f)
    {
        return f.cxDBTreeListSTRUTTURA->model()->data(f.cxDBTreeListSTRUTTURA->currentIndex(), Qt::DisplayRole).toString();
    }
};

TEST_F(Selettore, SenzaVociNellaPraticaApreLArchivioENonAccettaCartelle)
{
    // The project's one structure is a wall. For a picker of parapets that is the same as an empty
    // project, so it has to turn to the archives.
    struttura(dbProgetto, 0, 1, QStringLiteral("STR.001"), QStringLiteral("Muro"), 4, QStringLiteral("Parete"));
    TSelezionaStrutturePareteForm f(cartelle(), tipo_scelta::Parapetti);
    // The window must really be shown: in Qt a child's isVisible stays false while its window is
    // hidden, and the checks below would prove nothing.
    f.show();
    EXPECT_TRUE(f.cxCheckBoxSTRUTTUREFROMARCHIVIO->isChecked());
    EXPECT_TRUE(f.PageControlSTRUTTURE->isTabVisible(tipo_scelta::Parapetti));
    EXPECT_FALSE(f.PageControlSTRUTTURE->isTabVisible(tipo_scelta::Muri));
    // The folder, even an empty one, cannot be chosen.
    f.cxDBTreeListSTRUTTURA->focusKey(1);
    EXPECT_EQ(testoNodo(f), QStringLiteral("Parapetti"));
    EXPECT_FALSE(f.ButtonOK->isEnabled());
    EXPECT_FALSE(f.TitoloDettaglio->isVisible());
    // The handler is called directly, since a disabled button would ignore a click. It has to
    // refuse the folder by itself: no result, and the window still open.
    f.ButtonOKClick();
    EXPECT_TRUE(f.cResult.isEmpty());
    EXPECT_TRUE(f.isVisible());
    f.cxDBTreeListSTRUTTURA->focusKey(2);
    EXPECT_EQ(testoNodo(f), QStringLiteral("[STR.010] Muretto in laterizio"));
    EXPECT_TRUE(f.ButtonOK->isEnabled());
    EXPECT_TRUE(f.TitoloDettaglio->isVisible());
    EXPECT_TRUE(f.Dettaglio->text().contains(QStringLiteral(" Trasmittanza:")));
    f.ButtonOKClick();
    // The source, ARC. here and PRA. for the project, goes before the code; a tab separates it
    // from the description.
    EXPECT_EQ(f.cResult, QStringLiteral("ARC.STR.010\tMuretto in laterizio"));
    // Opening the picker reset the marks of both databases.
    db::Query q(dbArchivi, QStringLiteral("SELECT SELEZIONATO FROM STRUTTUREV ORDER BY IDUNICO"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("SELEZIONATO")).asInteger(), -1);
    db::Query p(dbProgetto, QStringLiteral("SELECT SELEZIONATO FROM STRUTTUREV"));
    p.open();
    EXPECT_EQ(p.field(QStringLiteral("SELEZIONATO")).asInteger(), 0);
}

// A project whose floors are a folder alone has none to give: the picker opens on the archives,
// under the title of a floor; the walls' picker keeps the title of a wall.
TEST_F(Selettore, SoloCartelleNellaPraticaApreLArchivioColTitoloDelSolaio)
{
    // Slabs live in a table of their own, STRUTTUREH, created in both databases before the rows go
    // in.
    for (const QString &d : {progetto, archivi})
        schema::CreaTabellaSTRUTTURE(d, false, true);
    // TIPO 0 makes this row a folder, without a code; the archives' row below has TIPO 1 and can
    // be chosen.
    db::Query(dbProgetto, QStringLiteral("INSERT INTO STRUTTUREH (PADRE, TIPO, CODICE, DESCRIZIONEBREVE) "
                                         "VALUES (0, 0, '', 'Solai')")).exec();
    db::Query(dbArchivi, QStringLiteral("INSERT INTO STRUTTUREH (PADRE, TIPO, CODICE, DESCRIZIONEBREVE) "
                                        "VALUES (0, 1, 'SOL.010', 'Solaio in laterocemento')")).exec();
    TSelezionaStrutturePareteForm f(cartelle(), tipo_scelta::Solai);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Selezione delle strutture che compongono il solaio"));
    EXPECT_TRUE(f.cxCheckBoxSTRUTTUREFROMARCHIVIO->isChecked());
    // The first row of a new table, so key 1 is the slab itself here, not a folder as among the
    // parapets.
    f.cxDBTreeListSTRUTTURA->focusKey(1);
    f.ButtonOKClick();
    EXPECT_EQ(f.cResult, QStringLiteral("ARC.SOL.010\tSolaio in laterocemento"));
    // Never shown: the title must be right as soon as the window is constructed.
    const TSelezionaStrutturePareteForm muri(cartelle(), tipo_scelta::Muri);
    EXPECT_EQ(muri.windowTitle(), QStringLiteral("Selezione delle strutture che compongono la parete"));
}

TEST_F(Selettore, InfissoDellaPratica)
{
    infisso(QStringLiteral("STR.010"), QString(), QString());
    TSelezionaStrutturePareteForm f(cartelle(), tipo_scelta::Infissi);
    f.show();
    // The project has a window to offer, so the picker stays on it.
    EXPECT_FALSE(f.cxCheckBoxSTRUTTUREFROMARCHIVIO->isChecked());
    f.cxDBTreeListSTRUTTURA->focusKey(1);
    ASSERT_TRUE(f.ButtonOK->isEnabled());
    EXPECT_TRUE(f.Dettaglio->text().contains(QStringLiteral(" Trasmittanza termica: ")));
    f.ButtonOKClick();
    // After code and description, a window brings its parapet between angle brackets, code and
    // description parted by @, then the parapet's height between two marker words, with a decimal
    // point and two digits.
    EXPECT_EQ(f.cResult, QStringLiteral("PRA.INF.001\tFinestra PVC<PRA.STR.010@Muretto in laterizio>"
                                        "ALTEZZA_PARAPETTO_INIZIO0.90ALTEZZA_PARAPETTO_FINE"));
    // The other source: the archives hold no window.
    TSelezionaStrutturePareteForm g(cartelle(), tipo_scelta::Infissi);
    g.show();
    // The click changes the source while the picker is open; with nothing to select there, OK must
    // go off.
    g.cxCheckBoxSTRUTTUREFROMARCHIVIO->click();
    EXPECT_TRUE(g.cxCheckBoxSTRUTTUREFROMARCHIVIO->isChecked());
    EXPECT_FALSE(g.ButtonOK->isEnabled());
}

TEST_F(Selettore, StratigrafiaDellaStrutturaCalcolata)
{
    schema::CreaTabellaMATERIALI(progetto);
    schema::CreaTabellaSTRATISTRUTTURE(progetto, true, true);
    db::Query m(dbProgetto, QStringLiteral("INSERT INTO MATERIALI (CODICE, DESCRIZIONEESTESA) VALUES ('MAT.001', 'Intonaco di calce')"));
    m.exec();
    struttura(dbProgetto, 0, 1, QStringLiteral("STR.001"), QStringLiteral("Muro"), 0, QStringLiteral("Parete"));
    // No WHERE is needed, the wall being the project's only structure. Marked as calculated and
    // with zero transmittance, it serves both the grid of layers and the empty number checked
    // last.
    db::Query u(dbProgetto, QStringLiteral("UPDATE STRUTTUREV SET STRUTTURACALCOLATA = 1, TRASMITTANZA = 0"));
    u.exec();
    // One code with its material, one with another prefix, one with the right prefix but no
    // material behind it.
    for (const char *strato : {"MAT.001", "XYZ.001", "MAT.999"}) {
        db::Query q(dbProgetto, QStringLiteral("INSERT INTO STRATISTRUTTUREV (IDUNICOSTRUTTURA, CODICESTRATO, SPESSORE) VALUES (1, ?, 15)"));
        q.bind(1, QLatin1String(strato));
        q.exec();
    }
    TSelezionaStrutturePareteForm f(cartelle(), tipo_scelta::Muri);
    f.show();
    f.cxDBTreeListSTRUTTURA->focusKey(1);
    // An unknown code gives an empty description, not an error and not the code itself.
    EXPECT_EQ(f.DescrizioneGetText(QStringLiteral("MAT.001")), QStringLiteral("Intonaco di calce"));
    EXPECT_TRUE(f.DescrizioneGetText(QStringLiteral("XYZ.001")).isEmpty());
    EXPECT_TRUE(f.DescrizioneGetText(QStringLiteral("MAT.999")).isEmpty());
    ASSERT_TRUE(f.GrigliaStrati->isVisible());
    ASSERT_EQ(f.GrigliaStrati->rowCount(), 4);  // three layers and the sum
    EXPECT_EQ(f.GrigliaStrati->item(0, 0)->text(), QStringLiteral("Intonaco di calce"));
    // 3 x 15 = 45: the layers without a description count in the sum as well.
    EXPECT_EQ(f.GrigliaStrati->item(3, 1)->text(), QStringLiteral("45"));
    // A zero transmittance shows no number.
    EXPECT_TRUE(f.Dettaglio->text().startsWith(QStringLiteral(" Trasmittanza:  W/m ² K")));
}

TEST(CampiNumerici, TestoEtasti)
{
    // Zero becomes an empty text. The last argument chooses the Italian form, point for thousands
    // and comma for decimals, or the plain one with a decimal point and no grouping.
    EXPECT_EQ(TestoCampoReale(0, 3, true), QString());
    EXPECT_EQ(TestoCampoReale(1234.5, 2, true), QStringLiteral("1.234,50"));
    EXPECT_EQ(TestoCampoReale(1234.5, 2, false), QStringLiteral("1234.50"));
    // Without a code the brackets go too; with one the node reads "[STR.010] Muretto in
    // laterizio".
    EXPECT_EQ(TSelezionaStrutturePareteForm::TestoNodo(QString(), QStringLiteral("Senza codice")), QStringLiteral("Senza codice"));
}

}  // namespace
