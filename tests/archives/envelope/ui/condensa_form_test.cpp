// The condensation check window on the wall of an element of a project: the months of the
// cycle with their diagrams and verdicts, December's profile in front when it opens, the
// conditions the check cannot take, a layer whose item is missing.

#include "../pratica_condensa.h"

#include "support/qt_applicazione.h"

#include "archives/envelope/ui/condensa_form.h"
#include "archives/envelope/condensation/condense_annuali.h"
#include "common/recorded_messages.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class CondensaFormTest : public PraticaCondensa {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("archives_envelope_ui_tests"); }

    void SetUp() override
    {
        PraticaCondensa::SetUp();
        precedente = ImpostaDisegnatoreGlaser(&DisegnaDiagrammaGlaser);
        // a cold winter and a warm summer; a damp room
        impostaEsterno({1, 3, 8, 12, 17, 21, 24, 23, 19, 13, 7, 2}, {80, 75, 70, 70, 70, 65, 60, 65, 70, 75, 80, 85});
        impostaInterno(20, 65);
        materiale("MAT.001", 0.04, 2);      // insulation open to vapour, inside
        materiale("MAT.002", 1.0, 100);     // a tight render outside
        struttura(strutture, strati, "STR.001", {{"MAT.001", 100}, {"MAT.002", 20}}, 0.37);
        strutture.edit();
        strutture.field("SPESSORE").setInteger(120);
        strutture.post();
        elemento(3, "STR.001");
    }
    void TearDown() override { ImpostaDisegnatoreGlaser(precedente); }

    // Runs `azione` on the window while it is shown, then closes it.
    void Apri(const std::function<void(TCondensaForm &)> &azione)
    {
        TCondensaForm f;
        f.cCodiceStruttura = QStringLiteral("STR.001");
        f.DBISAMTableSTRUTTURE = &strutture;
        f.DBISAMTableELEMENTI = &elementi;
        f.DBISAMTableDATI = &dati;
        f.show();
        QApplication::processEvents();
        azione(f);
        f.accept();
    }
    int RigheTotali(TCondensaForm &f)
    {
        db::Table &c = f.DBISAMTableCONDENSEANNUALI;
        int n = 0;
        for (c.first(); !c.eof(); c.next())
            n += c.field("TIPO").asInteger() == TipoTotaleMese;
        return n;
    }

    DisegnatoreGlaser precedente = nullptr;
    RecordedMessages messaggi;
};

TEST_F(CondensaFormTest, ItOpensOnDecemberWithTheTwelveMonthsOfTheCycleAndTheirDiagrams)
{
    Apri([&](TCondensaForm &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Verifica condensa (UNI EN ISO 13788)"));
        EXPECT_EQ(f.PageControlMAIN->currentIndex(), 0);
        EXPECT_EQ(f.nMeseDettaglio, 12);
        EXPECT_FALSE(f.ButtonMESE[11]->styleSheet().isEmpty()) << "December's button highlighted";
        EXPECT_TRUE(f.ButtonMESE[0]->styleSheet().isEmpty());
        EXPECT_DOUBLE_EQ(strutture.field("GLASER_TE").asDouble(), 2);   // December's outside
        EXPECT_DOUBLE_EQ(strutture.field("UMIDITARELATIVAEXT").asDouble(), 85);
        EXPECT_EQ(f.cxDBEdit.value(QStringLiteral("GLASER_TE"))->text(), QStringLiteral("2,00"));
        EXPECT_EQ(RigheTotali(f), 12);
        // condensation starts in the cold: the cycle does not start in January
        EXPECT_NE(f.Panel[0]->text(), QStringLiteral("Gennaio"));
        for (QLabel *immagine : f.Image)
            EXPECT_FALSE(immagine->pixmap().isNull());
        const QString verdetto = f.cxLabel.value(QStringLiteral("VERIFICAINTERSTIZIALE"))->text();
        EXPECT_TRUE(verdetto == QLatin1String("VERIFICATA") || verdetto == QLatin1String("NON VERIFICATA"))
            << verdetto.toStdString();
        EXPECT_FALSE(f.cxLabelOUTOFRANGE->isVisible());
        EXPECT_EQ(f.cxGridSTRATI->gridModel()->text(0, 1), QString()) << "MAT.001 has no long description";

        // another month's profile
        QTest::mouseClick(f.ButtonMESE[6], Qt::LeftButton);
        EXPECT_EQ(f.nMeseDettaglio, 7);
        EXPECT_DOUBLE_EQ(strutture.field("GLASER_TE").asDouble(), 24);
        EXPECT_EQ(f.cxDBEdit.value(QStringLiteral("GLASER_TE"))->text(), QStringLiteral("24,00"));
    });
    // the rows keep the last month shown; the cycle's table is gone
    EXPECT_DOUBLE_EQ(strutture.field("GLASER_TE").asDouble(), 24);
    EXPECT_FALSE(db::Database::memory()->tableExists(QString::fromLatin1(NomeTabellaCondenseAnnuali)));
}

TEST_F(CondensaFormTest, ConditionsTheCheckCannotTakeShowNotDoneAndStillTwelveMonths)
{
    impostaInterno(20, 100);  // saturated room air: the inside surface is below its dew point
    Apri([&](TCondensaForm &f) {
        EXPECT_EQ(f.cxLabel.value(QStringLiteral("VERIFICAINTERSTIZIALE"))->text(), QStringLiteral("NON ESEGUITA"));
        EXPECT_TRUE(f.cxLabelOUTOFRANGE->isVisible());
        EXPECT_EQ(f.cxLabelOUTOFRANGE->text(), QStringLiteral("Valori di Umidità e Temperatura non ammessi"));
        EXPECT_EQ(RigheTotali(f), 12);
        EXPECT_EQ(f.cxLabel.value(QStringLiteral("EVAPORA"))->text(), QString());
    });
}

TEST_F(CondensaFormTest, ALayerWhoseItemIsMissingShowsNoDescriptionAndNoPermeability)
{
    materiali.edit();
    materiali.field("DESCRIZIONEESTESA").setString("Intonaco esterno");
    materiali.post();  // MAT.002, the last written
    strati.append();
    strati.field("IDUNICOSTRUTTURA").setInteger(strutture.field("IDUNICO").asInteger());
    strati.field("ORDINE").setInteger(9);
    strati.field("CODICESTRATO").setString("MAT.999");
    strati.field("SPESSORE").setInteger(10);
    strati.post();
    Apri([&](TCondensaForm &f) {
        const ui::GridModel &m = *f.cxGridSTRATI->gridModel();
        ASSERT_EQ(m.rowCount(), 3);
        EXPECT_EQ(m.column(1).caption, QStringLiteral("Descrizione strato"));
        EXPECT_EQ(m.column(8).caption, QStringLiteral("Permeabilità"));
        EXPECT_EQ(m.text(1, 1), QStringLiteral("Intonaco esterno"));
        EXPECT_EQ(m.text(1, 8), QStringLiteral("2")) << "200 / μ 100";
        EXPECT_EQ(m.text(2, 1), QString());
        EXPECT_EQ(m.text(2, 8), QString());
    });
}

} // namespace
