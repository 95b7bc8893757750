// The viewers of appendix D and of prospetti A.10 to A.13 and 20 over small tables.

#include "common/ui/widget_fixture.h"

#include "common/recorded_messages.h"
#include "common/ui/tabelle_riferimento_form.h"
#include "platform/os/program_settings.h"
#include "platform/ui/db_grid.h"
#include "project/schema/archivi.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>

namespace {

// Fills three reference tables with values made up so that a cell tells which row it came from.
class TabelleRiferimentoTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneQt(); }

    void SetUp() override
    {
        ASSERT_TRUE(radice.isValid());
        os::ProgramSettings s;
        s.SystemPath2015 = radice.path();
        os::setProgramSettings(s);
        cartella = os::sharedArchivesFolder();
        QDir().mkpath(cartella);
        // All three tables are created before the folder is opened as a database. The test of the
        // missing table drops one of them again.
        for (const char *t : {"APPENDICED1", "PROSPETTIA10A13", "11300-1-2013-Prospetto20"})
            schema::CreaTabellaArchivio(cartella, QLatin1String(t));
        archivi = db::Database::openFolder(cartella);
        db::Table d(archivi, QStringLiteral("APPENDICED1"));
        d.open();
        for (int mese = 1; mese <= 12; ++mese)
            for (int angolo : {0, 10, 20}) {
                d.append();
                d.field("MESE").setInteger(mese);
                d.field("ANGOLO").setInteger(angolo);
                // Differs for each pair of month and angle: month 7 at 10 degrees gives 1 - 0.1 -
                // 0.007 = 0.893. The 12 months with 3 angles each make 36 rows.
                d.field("S40").setDouble(1 - angolo / 100.0 - mese / 1000.0);
                d.post();
            }
        db::Table p(archivi, QStringLiteral("PROSPETTIA10A13"));
        p.open();
        for (int prospetto = 10; prospetto <= 13; ++prospetto)
            for (double diametro : {0.1, 0.2}) {
                p.append();
                p.field("PROSPETTO").setInteger(prospetto);
                p.field("DIAMETRO").setDouble(diametro);
                // Holds the prospetto's own number, so reading the first cell is enough to know
                // which of the four the grid shows.
                p.field("COLONNA1").setDouble(prospetto);
                p.post();
            }
        db::Table v(archivi, QStringLiteral("11300-1-2013-Prospetto20"));
        v.open();
        v.append();
        // Glass kind and month are stored as codes, which the viewer has to turn into words.
        v.field("TIPOVETRO").setString(QStringLiteral("2"));
        v.field("MESE").setInteger(7);
        v.field("S").setDouble(0.5);
        v.post();
    }
    void TearDown() override
    {
        // Releases the database before the settings and the temporary folder go.
        archivi.reset();
        os::setProgramSettings({});
    }

    static QString testo(ui::DbGrid *g, int riga, const char *campo)
    {
        // The column is looked up by field name, so the tests keep working when the grid's columns
        // are reordered.
        const int c = g->gridModel()->columnOfField(QLatin1String(campo));
        return g->model()->index(riga, c).data().toString();
    }
    // Headers are found through the field as well, because the caption differs from the field
    // name: EO46 is shown as "E/O".
    static QString intestazione(ui::DbGrid *g, const QString &campo)
    {
        return g->model()->headerData(g->gridModel()->columnOfField(campo), Qt::Horizontal).toString();
    }

    QTemporaryDir radice;
    QString cartella;
    db::DatabasePtr archivi;
    RecordedMessages messaggi;
};

TEST_F(TabelleRiferimentoTest, TheMonthSliderShowsThatMonthsRowsOnly)
{
    TAPPENDICED123Form f(1);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Appendice D.1 (Fattori di ombreggiatura per ostruzioni esterne)"));
    // Of the 36 rows only the three angles of January are shown, the month the slider starts at.
    EXPECT_EQ(f.griglia->model()->rowCount(), 3);
    EXPECT_EQ(f.cxLabelMESE->text(), QStringLiteral("Gennaio"));
    f.cxTrackBarMESE->setValue(7);
    EXPECT_EQ(f.cxLabelMESE->text(), QStringLiteral("Luglio"));
    // An ASSERT, because the loop below reads three rows.
    ASSERT_EQ(f.griglia->model()->rowCount(), 3);
    // Checks the form's table itself and not the grid, so the filter is known to act on the data.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(f.tabella.valueAt(r, f.tabella.fieldIndex(QStringLiteral("MESE"))).toInt(), 7);
    // The angles stay in ascending order, 0, 10, 20, so the second row is 10.
    EXPECT_EQ(testo(f.griglia, 1, "ANGOLO"), QStringLiteral("10"));
    EXPECT_EQ(intestazione(f.griglia, QStringLiteral("EO46")), QStringLiteral("E/O"));
    // The latitude is not in the column's header but in the band above it, found through the
    // column's band number.
    EXPECT_EQ(f.griglia->gridModel()->bandCaption(f.griglia->gridModel()->column(
                  f.griglia->gridModel()->columnOfField(QStringLiteral("S40"))).band),
              QStringLiteral("40°N latitudine"));
}

TEST_F(TabelleRiferimentoTest, TheDuctProspettiFollowTheChoiceWithTheirHeaders)
{
    // The argument picks a pair of prospetti: 2 stands for A.12 and A.13, 1 for A.10 and A.11. The
    // combo box then chooses within the pair.
    TProspettiA10A13Form f(2);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Prospetti A.12 e A.13 (Emissioni verso l'esterno)"));
    EXPECT_EQ(f.cxLabelSCELTA->text(), QStringLiteral("Esposizione al sole dei canali: "));
    EXPECT_EQ(testo(f.griglia, 0, "COLONNA1"), QStringLiteral("12"));
    EXPECT_EQ(intestazione(f.griglia, QStringLiteral("COLONNA1")), QStringLiteral("Aria esterna: 25 °C"));
    f.cxComboBoxSCELTA->setCurrentText(QStringLiteral("Esposti al sole"));
    // One row for each of the two diameters, so the rows of the other prospetti are filtered out.
    EXPECT_EQ(f.griglia->model()->rowCount(), 2);
    EXPECT_EQ(testo(f.griglia, 0, "COLONNA1"), QStringLiteral("13"));
    // The headers depend on the choice too: the same column goes from 25 °C to 28 °C with the
    // prospetto.
    EXPECT_EQ(intestazione(f.griglia, QStringLiteral("COLONNA1")), QStringLiteral("Aria esterna: 28 °C"));
    EXPECT_EQ(intestazione(f.griglia, QStringLiteral("COLONNA5")), QStringLiteral("Aria esterna: 18 °C"));
    EXPECT_FALSE(f.griglia->isColumnHidden(f.griglia->gridModel()->columnOfField(QStringLiteral("COLONNA5"))));

    TProspettiA10A13Form interno(1);
    interno.show();
    EXPECT_EQ(testo(interno.griglia, 0, "COLONNA1"), QStringLiteral("10"));
    interno.cxComboBoxSCELTA->setCurrentIndex(1);
    EXPECT_EQ(testo(interno.griglia, 0, "COLONNA1"), QStringLiteral("11"));
    EXPECT_EQ(intestazione(interno.griglia, QStringLiteral("COLONNA4")), QStringLiteral("Locale interno: 32 °C"));
    // The indoor pair does without the fifth column, while the outdoor pair above shows it.
    EXPECT_TRUE(interno.griglia->isColumnHidden(interno.griglia->gridModel()->columnOfField(QStringLiteral("COLONNA5"))));
}

TEST_F(TabelleRiferimentoTest, ProspettoTwentyNamesGlassKindsAndMonths)
{
    TProspetto20_11300_1Form f;
    f.show();
    // The stored "2" appears as Doppio and month 7 as Luglio.
    EXPECT_EQ(testo(f.griglia, 0, "TIPOVETRO"), QStringLiteral("Doppio"));
    EXPECT_EQ(testo(f.griglia, 0, "MESE"), QStringLiteral("Luglio"));
}

TEST_F(TabelleRiferimentoTest, AMissingTableIsNamed)
{
    // Dropped before the form is created, so the form meets the gap when it opens its table.
    archivi->dropTable(QStringLiteral("11300-1-2013-Prospetto20"));
    TProspetto20_11300_1Form f;
    f.show();
    // One message naming the table is expected, and the form still opens with an empty grid.
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts().front().contains(QStringLiteral("11300-1-2013-Prospetto20")));
    EXPECT_EQ(f.griglia->model()->rowCount(), 0);
}

} // namespace
