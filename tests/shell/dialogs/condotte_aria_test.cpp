// The air ducts of a plant on the sample house: the root made once, new ducts under the unit
// and under a duct, copies, deletions with the ducts below, which inputs a duct takes, the
// zones its location offers, and the two diameters of the diameter dialog.

#include "../shell_fixture.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "project/items/nuove_voci.h"
#include "shell/dialogs/albero_condotte.h"
#include "shell/dialogs/calcola_eta_d_aria_form.h"
#include "shell/dialogs/diametro_condotte_form.h"
#include "support/dialogo_modale.h"

#include <QAction>
#include <QPushButton>
#include <cmath>

namespace {

// The tests start from the open sample project, with impianto holding the key of its plant. The
// dialog posts its ducts to the project folder, so Righe can count them apart from the dialog's
// own table.
class CondotteAriaTest : public EsempioApertoTest {
protected:
    void SetUp() override
    {
        EsempioApertoTest::SetUp();
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        // Locating makes the plant's row current, and the next line reads its key from there. A
        // fatal failure here also keeps the test body from running with impianto at 0.
        ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 10));
        impianto = albero.field(QStringLiteral("IDUNICO")).asInteger();
    }
    // Rows of CONDOTTEARIA of the plant: description, parent, position, kind.
    int Righe(const char *condizione = "1=1")
    {
        // The count runs on the project folder through a query of its own, so it moves no cursor
        // of the dialog. The condition is joined in as SQL text after AND, which is why the
        // default is "1=1" and not an empty string.
        db::Query q(db::Database::openFolder(finestra->pratica.cArchivioPath),
                    QStringLiteral("SELECT COUNT(*) AS N FROM CONDOTTEARIA WHERE IDIMPIANTO = ? AND ") + QLatin1String(condizione));
        // Parameters count from 1. The plant is the single one bound, so a condition passed in
        // must not hold a "?" of its own.
        q.bind(1, impianto);
        q.open();
        return int(q.field(QStringLiteral("N")).asInteger());
    }
    static QString Campo(db::Table &t, const char *c) { return t.field(QLatin1String(c)).asString(); }
    qint64 impianto = 0;
};

TEST_F(CondotteAriaTest, TheUnitIsMadeOnceAndDuctsGoUnderIt)
{
    // Kept outside the block because prima is looked up again in the second dialog, after the
    // first one is destroyed.
    qint64 radice = 0, prima = 0;
    {
        // Constructing the dialog is enough to make the root: the table already has its one row
        // before any command runs.
        TCalcolaEtaDAriaForm f(*finestra, 1, impianto, -1);
        db::Table &t = f.DBISAMTableCONDOTTEARIA;
        ASSERT_EQ(t.recordCount(), 1);
        EXPECT_EQ(Campo(t, "DESCRIZIONE"), QStringLiteral("U.T.A."));
        EXPECT_EQ(Campo(t, "TIPOCONDOTTA"), QStringLiteral("0"));
        EXPECT_EQ(t.field(QStringLiteral("IDZONA")).asInteger(), -1);
        radice = t.field(QStringLiteral("IDUNICO")).asInteger();
        // the root takes nothing and cannot be copied or deleted
        EXPECT_FALSE(f.ItemELIMINA->isEnabled());
        EXPECT_FALSE(f.ItemDUPLICA->isEnabled());
        EXPECT_FALSE(f.cxDBComboBoxUBICAZIONE->isEnabled());

        // With true the duct goes under the unit, whatever the kind of the root: the root is "0"
        // and the new duct gets "2". The table is left on the new row, so the checks read it
        // without a locate.
        f.InserisciCondottaClick(true);
        EXPECT_EQ(t.field(QStringLiteral("PADRE")).asInteger(), radice);
        EXPECT_EQ(t.field(QStringLiteral("ORDINE")).asInteger(), 0);
        EXPECT_EQ(Campo(t, "TIPOCONDOTTA"), QStringLiteral("2"));
        EXPECT_EQ(Campo(t, "DESCRIZIONE"), QStringLiteral("Nuova condotta aria"));
        EXPECT_EQ(t.field(QStringLiteral("T_ZONASERVITA")).asDouble(), 20.0);
        EXPECT_EQ(t.field(QStringLiteral("TIPO")).asInteger(), 1);
        EXPECT_TRUE(f.ItemELIMINA->isEnabled());
        // Read now, because the next insertion moves the table to its own new row.
        prima = t.field(QStringLiteral("IDUNICO")).asInteger();
        // The length is changed and posted before the second insertion, so that 7.5 can only come
        // from copying this duct.
        t.edit();
        t.field(QStringLiteral("LUNGHEZZA")).setDouble(7.5);
        t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Mandata soggiorno"));
        t.post();
        // the second starts as a copy of the first, after it
        f.InserisciCondottaClick(true);
        EXPECT_EQ(t.field(QStringLiteral("ORDINE")).asInteger(), 1);
        EXPECT_EQ(t.field(QStringLiteral("LUNGHEZZA")).asDouble(), 7.5);
        // The copy takes the length but not the description: it starts again from the default
        // name, not from "Mandata soggiorno".
        EXPECT_EQ(Campo(t, "DESCRIZIONE"), QStringLiteral("Nuova condotta aria"));
        f.ButtonCHIUDI->click();
    }
    // A second dialog on the same plant must find the root and not add another. The total stays at
    // 3, the unit and two ducts; a second root would make it 4.
    TCalcolaEtaDAriaForm f(*finestra, 1, impianto, -1);
    EXPECT_EQ(Righe("TIPOCONDOTTA = '0'"), 1);
    EXPECT_EQ(Righe(), 3);
    EXPECT_EQ(f.DBISAMTableCONDOTTEARIA.recordCount(), 3);
    ASSERT_TRUE(f.DBISAMTableCONDOTTEARIA.locate(QStringLiteral("IDUNICO"), prima));
    EXPECT_EQ(Campo(f.DBISAMTableCONDOTTEARIA, "DESCRIZIONE"), QStringLiteral("Mandata soggiorno"));
}

TEST_F(CondotteAriaTest, ABranchHasNoFlowOfItsOwnAndDeletingItTakesItsDucts)
{
    TCalcolaEtaDAriaForm f(*finestra, 1, impianto, -1);
    db::Table &t = f.DBISAMTableCONDOTTEARIA;
    f.InserisciCondottaClick(true);
    const qint64 ramo = t.field(QStringLiteral("IDUNICO")).asInteger();
    // The kind goes from "2" to "1" before a duct is added below, as the child takes its kind from
    // the parent at insertion.
    t.edit();
    t.field(QStringLiteral("TIPOCONDOTTA")).setString(QStringLiteral("1"));
    t.post();
    f.InserisciCondottaClick(false);  // under the current duct
    const qint64 foglia = t.field(QStringLiteral("IDUNICO")).asInteger();
    EXPECT_EQ(t.field(QStringLiteral("PADRE")).asInteger(), ramo);
    EXPECT_EQ(Campo(t, "TIPOCONDOTTA"), QStringLiteral("1"));  // the parent's kind
    // The previous insertion left the table on foglia, so this duct goes under foglia and the
    // chain is three ducts deep below the unit.
    f.InserisciCondottaClick(false);
    const qint64 sottoFoglia = t.field(QStringLiteral("IDUNICO")).asInteger();
    EXPECT_EQ(t.field(QStringLiteral("PADRE")).asInteger(), foglia);

    ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), sottoFoglia));
    // RegolaDettaglio sets the inputs for the row that is current when it runs, so each check
    // locates first and calls it after.
    f.RegolaDettaglio();
    EXPECT_TRUE(f.cxDBTextEditPORTATAARIA->isEnabled());
    EXPECT_TRUE(f.cxDBTextEditT_ZONASERVITA->isEnabled());
    // ramo has foglia below it while sottoFoglia has nothing below: the branch loses its flow and
    // zone temperature but keeps its location.
    ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), ramo));
    f.RegolaDettaglio();
    EXPECT_FALSE(f.cxDBTextEditPORTATAARIA->isEnabled());
    EXPECT_FALSE(f.cxDBTextEditT_ZONASERVITA->isEnabled());
    EXPECT_TRUE(f.cxDBComboBoxUBICAZIONE->isEnabled());

    // a copy keeps the place of the original
    ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), foglia));
    // Only the duct itself is copied. Five rows are the unit, ramo, foglia, sottoFoglia and the
    // copy; taking sottoFoglia along would make six.
    f.DuplicaCondottaClick();
    EXPECT_NE(t.field(QStringLiteral("IDUNICO")).asInteger(), foglia);
    EXPECT_EQ(t.field(QStringLiteral("PADRE")).asInteger(), ramo);
    EXPECT_EQ(Righe(), 5);

    // Cancel keeps it; OK deletes the branch and everything below it
    ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), ramo));
    // The answer has to be set before the command, which asks its question and acts on the reply
    // before it returns.
    messaggi.answer(Button::Cancel);
    f.EliminaCondottaClick();
    EXPECT_EQ(Righe(), 5);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Eliminare la condotta selezionata?")});
    messaggi.answer(Button::Ok);
    // The table is still on ramo after the Cancel. Four rows go, ramo, foglia, its copy and
    // sottoFoglia, so the deletion reaches two levels down and leaves the unit.
    f.EliminaCondottaClick();
    EXPECT_EQ(Righe(), 1);
    EXPECT_EQ(Righe("TIPOCONDOTTA = '0'"), 1);
}

TEST_F(CondotteAriaTest, ALocationInUnheatedRoomsOffersOnlyTheZonesNotConditioned)
{
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    // The zone is appended with the row of TIPO 0 current, and before the dialog is constructed.
    // The true marks it as not conditioned, which decides below where "Cantina" is offered.
    ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 0));
    AppendiZonaProgetto(finestra->pratica, QStringLiteral("Cantina"), true);
    TCalcolaEtaDAriaForm f(*finestra, 1, impianto, -1);
    db::Table &t = f.DBISAMTableCONDOTTEARIA;
    f.InserisciCondottaClick(true);
    // Reads the list afresh at each call, since the choice of location changes what it holds.
    const auto voci = [&f] {
        QStringList v;
        for (int i = 0; i < f.cxDBLookupComboBoxZONAUBICAZIONE->count(); ++i)
            v << f.cxDBLookupComboBoxZONAUBICAZIONE->itemText(i);
        return v;
    };
    // Qt emits activated only for a choice made by the user, so setCurrentIndex alone would not
    // act as one and the signal is emitted by hand. The field must hold the code straight after.
    const auto ubicazione = [&](const char *codice) {
        ui::DbComboBox *c = f.cxDBComboBoxUBICAZIONE;
        c->setCurrentIndex(c->findValue(QLatin1String(codice)));
        emit c->activated(c->currentIndex());
        EXPECT_EQ(Campo(t, "UBICAZIONE"), QLatin1String(codice));
    };
    ubicazione("3");
    EXPECT_TRUE(f.cxDBLookupComboBoxZONAUBICAZIONE->isEnabled());
    // The first line is empty, so a zone can be left unchosen. The outer parentheses keep the
    // macro from splitting the braced list at its comma.
    EXPECT_EQ(voci(), (QStringList{QString(), QStringLiteral("Cantina")}));
    ubicazione("2");
    EXPECT_EQ(voci(), (QStringList{QString(), QStringLiteral("Abitazione")}));
    ubicazione("5");
    EXPECT_FALSE(f.cxDBLookupComboBoxZONAUBICAZIONE->isEnabled());
}

TEST_F(CondotteAriaTest, ThePlantsButtonOpensTheDuctsOfThatPlant)
{
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    // The plant is focused in the tree first, so that the button and the fields changed below
    // belong to its page.
    finestra->cxDBTreeListSTRUCT->focusKey(impianto);
    auto *pulsante = finestra->findChild<QPushButton *>(QStringLiteral("btnCalcolaAeraulica"));
    ASSERT_NE(pulsante, nullptr);
    for (const auto &[campo, valore] : {std::pair{"DIST_ARIA_PRESENTE", QVariant(true)}, std::pair{"METODO_ETADARIA", QVariant(2)}}) {
        albero.edit();  // the page's handler of the field posts it
        albero.field(QLatin1String(campo)).setValue(valore);
        if (albero.editing())
            albero.post();
    }
    QV_WAIT_TRUE(pulsante->isEnabled());
    // The dialog no longer exists when the click returns, so its values are copied out here for
    // the checks.
    qint64 chiave = 0, zona = 0;
    int metodo = 0;
    // Scheduled before the click, because the click does not come back until the dialog has been
    // closed.
    QuandoAppare<TCalcolaEtaDAriaForm>([&](TCalcolaEtaDAriaForm &f) {
        chiave = f.nIDImpianto;
        zona = f.nIDZona;
        metodo = f.nMetodo;
        f.ButtonCHIUDI->click();
    });
    pulsante->click();
    EXPECT_EQ(chiave, impianto);
    EXPECT_EQ(zona, -1);
    // The method is the 2 written to METODO_ETADARIA above, so the button passes on the plant's
    // own setting.
    EXPECT_EQ(metodo, 2);
    EXPECT_EQ(Righe("TIPOCONDOTTA = '0'"), 1);
}

TEST_F(CondotteAriaTest, TheDiameterDialogComputesAndOnlyOkKeepsIt)
{
    TCalcolaEtaDAriaForm f(*finestra, 1, impianto, -1);
    db::Table &t = f.DBISAMTableCONDOTTEARIA;
    f.InserisciCondottaClick(true);
    t.edit();
    // The insulation counts on both faces of each side: 0.4 + 2 x 0.02 = 0.44 and 0.2 + 2 x 0.02 =
    // 0.24.
    t.field(QStringLiteral("SPESSOREISOLANTE")).setDouble(0.02);
    t.post();
    const auto digita = DigitaCampo;
    // 1.3 (a b)^0.625 / (a + b)^0.25 on the sides with their insulation, 0.44 x 0.24
    const double esterno = 1.3 * std::pow(0.44 * 0.24, 0.625) / std::pow(0.44 + 0.24, 0.25);
    // The first run types the same sides as the second and cancels, so the button is the only
    // difference between them.
    QuandoAppare<TDiametroCondotteForm>([&](TDiametroCondotteForm &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Diametro equivalente esterno"));
        digita(d.cxDBTextEditLATO1, QStringLiteral("0,4"));
        digita(d.cxDBTextEditLATO2, QStringLiteral("0,2"));
        d.ButtonANNULLA->click();
    });
    f.CalcolaClick(1);
    // Cancel must drop the typed sides as well as the computed diameter, hence the check on LATO1
    // too.
    EXPECT_EQ(t.field(QStringLiteral("DIAMETROESTERNO")).asDouble(), 0);
    EXPECT_EQ(t.field(QStringLiteral("LATO1")).asDouble(), 0);
    QuandoAppare<TDiametroCondotteForm>([&](TDiametroCondotteForm &d) {
        digita(d.cxDBTextEditLATO1, QStringLiteral("0,4"));
        digita(d.cxDBTextEditLATO2, QStringLiteral("0,2"));
        d.ButtonOK->click();
    });
    f.CalcolaClick(1);
    // The stored value has two decimals: 0.351 becomes 35.1, rounds to 35 and is kept as 0.35.
    EXPECT_NEAR(t.field(QStringLiteral("DIAMETROESTERNO")).asDouble(), std::round(esterno * 100) / 100, 1e-9);
    // Checks the test's own expected value, so that a slip in the formula above cannot pass along
    // with the dialog.
    EXPECT_NEAR(esterno, 0.351, 0.001);  // not the 0.30 of the bare sides

    // sqrt(4 Q / (v 3600 pi)) for 1000 m3/h at 4 m/s: 0.297 m, kept with two decimals
    QuandoAppare<TDiametroCondotteForm>([&](TDiametroCondotteForm &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Diametro equivalente interno"));
        digita(d.cxDBTextEditPORTATA, QStringLiteral("1000"));
        digita(d.cxDBTextEditVELOCITA, QStringLiteral("4"));
        d.ButtonOK->click();
    });
    f.CalcolaClick(2);
    // 4 x 1000 / (4 x 3600 x pi) is 0.0884, whose root is 0.297. The narrow tolerance accepts the
    // rounded 0.30 and not the raw result.
    EXPECT_NEAR(t.field(QStringLiteral("DIAMETROINTERNO")).asDouble(), 0.30, 1e-9);
    // The command posts what it writes and leaves no edit open on the duct.
    EXPECT_FALSE(t.editing());
}

} // namespace
