// A thermal bridge of the abacus added to a room of the sample house through the tree's
// "Nuovo Elemento" > "Ponte termico" (the wizard over the shared archive), then opened again
// from the elements grid in change mode.

#include "../shell_fixture.h"

#include "archives/envelope/ui/tabella_ponti_termici_form.h"
#include "archives/envelope/ui/wizard_pt_form.h"
#include "platform/db/database.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/popup_menu.h"
#include "project/schema/archivi.h"
#include "shell/dialogs/ponti_termici_pratica.h"
#include "support/righe_prova.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

// Runs `passo` on the modal dialog of that class once it shows and `pronto` holds (the wizard:
// once the archive it opens first has closed); it never waits inside another dialog's loop.
template <class Dialogo>
void QuandoDialogoPonte(std::function<void(Dialogo &)> passo, std::function<bool(Dialogo &)> pronto = {},
                        int tentativi = 500)
{
    // The captures are copies because the timer fires after this function has returned. With 500
    // attempts 10 ms apart the search lasts about five seconds or more.
    QTimer::singleShot(10, [passo, pronto, tentativi] {
        auto *d = qobject_cast<Dialogo *>(QApplication::activeModalWidget());
        if (!d || (pronto && !pronto(*d))) {
            // Once the attempts run out the step is dropped without a failure, so a test that
            // depends on it has to record that it ran, as `archivio` and `modifica` do below.
            if (tentativi > 0)
                QuandoDialogoPonte<Dialogo>(passo, pronto, tentativi - 1);
            return;
        }
        passo(*d);
        // A dialog left open would keep its modal loop running and the test would hang. This also
        // covers a step that a failed ASSERT has left early, since ASSERT returns from the step
        // alone.
        if (d->isVisible())
            d->reject();
    });
}

// The code field stays empty until a bridge has been taken from the archive, so a filled one tells
// that the wizard can be typed into.
bool WizardConPonte(TWizardPTForm &w) { return !w.cxTextEditCODICE->text().isEmpty(); }

// Types as a user would, through key events. The window has to be active for the field to get the
// focus, and selecting the old text first makes the typing replace it.
void ScriviVariabile(ui::DbLineEdit *e, const QString &testo)
{
    e->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(e->window(), 5000);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, testo);
    // Tab moves the focus away, so the field is left before the next one is filled or a button is
    // clicked.
    QTest::keyClick(e, Qt::Key_Tab);
}

class PontiTermiciPraticaTest : public EsempioApertoTest {
protected:
    void SetUp() override
    {
        EsempioApertoTest::SetUp();
        // One archive bridge with a formula simple enough to work out by hand. The values typed
        // later, 1200 and 0,3, lie between the two numbers of their validity texts, which is why
        // PTVALIDO is expected to be true.
        AggiungiRigaProva(db::Database::openFolder(schema::PercorsoArchivi(percorso("archivi"))), QStringLiteral("PONTITERMICI"),
                          {{"TIPO", 1}, {"CODICE", "PTR.101"}, {"DESCRIZIONEBREVE", "Pilastro in parete"},
                           {"PTDISISTEMA", true}, {"FORMULAPT", "VAR1*0,0001+VAR2"}, {"DESCPTVAR1", "Larghezza"},
                           {"DESCPTVAR2", "Spessore"}, {"VALIDITAPT1", "100<VAR1>2000"}, {"VALIDITAPT2", "0,1<VAR2>0,5"}});
    }
    // Walks the tree's popup menu down to the submenu entry without showing it. The result is null
    // when the entry is not found, so the caller checks it before triggering.
    QAction *VocePonteTermico()
    {
        for (QAction *a : finestra->PopupMenuSTRUTTURAEDIFICIO->actions())
            if (a->objectName() == QLatin1String("ItemNUOVOELEMENTO"))
                for (QAction *b : a->menu()->actions())
                    if (b->text() == QLatin1String("Ponte termico"))
                        return b;
        return nullptr;
    }
};

TEST_F(PontiTermiciPraticaTest, TheTreeItemAddsAnAbacusBridgeThatTheGridOpensAgain)
{
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 2));
    finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
    db::Table &elementi = finestra->pratica.DBISAMTableELEMENTI;
    // Counted with the room already focused; the checks compare with this number, so elements that
    // the sample house already has do not matter.
    const int prima = elementi.recordCount();

    bool archivio = false;
    // Both steps are queued before the menu entry is triggered, because trigger() returns only
    // after the dialogs have closed. The two timers poll side by side: each acts on its own class
    // of dialog, and the wizard's step also waits for the code that the archive supplies.
    QuandoDialogoPonte<TTabellaPontiTermiciForm>([&archivio](TTabellaPontiTermiciForm &a) {
        archivio = true;
        ASSERT_TRUE(a.DBISAMTablePONTITERMICI.locate(QStringLiteral("CODICE"), QStringLiteral("PTR.101")));
        QTest::mouseClick(a.ButtonAPPENDI, Qt::LeftButton);
    });
    QuandoDialogoPonte<TWizardPTForm>([](TWizardPTForm &w) {
        ScriviVariabile(w.cxDBButtonEditVAR[0], QStringLiteral("1200"));
        ScriviVariabile(w.cxDBButtonEditVAR[1], QStringLiteral("0,3"));
        ScriviVariabile(w.cxDBTextEditLUNGHEZZAPONTE, QStringLiteral("4"));
        QTest::mouseClick(w.ButtonOK, Qt::LeftButton);
    }, WizardConPonte);
    QAction *voce = VocePonteTermico();
    ASSERT_NE(voce, nullptr);
    voce->trigger();
    EXPECT_TRUE(archivio);
    ASSERT_EQ(elementi.recordCount(), prima + 1);
    EXPECT_EQ(elementi.field(QStringLiteral("CODICESTRUTTURA")).asString(), QStringLiteral("PTR.101"));
    EXPECT_EQ(elementi.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Ponte termico"));
    EXPECT_DOUBLE_EQ(elementi.field(QStringLiteral("TRASMITTANZALINEICA")).asDouble(), 0.42) << "1200 × 0,0001 + 0,3";
    EXPECT_TRUE(elementi.field(QStringLiteral("PTVALIDO")).asBool());
    EXPECT_DOUBLE_EQ(elementi.field(QStringLiteral("LUNGHEZZAPONTE")).asDouble(), 4);

    bool modifica = false;
    QuandoDialogoPonte<TWizardPTForm>([&modifica](TWizardPTForm &w) {
        modifica = true;
        EXPECT_FALSE(w.PulsanteDESCRIZIONE->isVisible());
        // The field was typed as 1200 and comes back with a thousands separator and two decimals,
        // so the stored value is shown formatted.
        EXPECT_EQ(w.cxDBButtonEditVAR[0]->text(), QStringLiteral("1.200,00"));
        QTest::mouseClick(w.ButtonANNULLA, Qt::LeftButton);
    }, WizardConPonte);
    // Works on the current element, which is still the bridge just added. True is expected
    // although the wizard is cancelled, so the result does not tell that something was changed.
    EXPECT_TRUE(DettaglioPonteTermico(*finestra));
    EXPECT_TRUE(modifica);
    EXPECT_EQ(elementi.recordCount(), prima + 1) << "cancelling a change removes nothing";
}

} // namespace
