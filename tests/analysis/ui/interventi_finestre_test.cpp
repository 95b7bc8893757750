// The improvement-measures window and its two choice dialogs offscreen, on the sample house: the
// tick lists (their boxes ticked with the mouse too), the window opened with kinds chosen
// beforehand, the plant asked for with two plants, "Stampa" enabled with a measure and asking once
// about a measure without cost, the delete verb, and the real-time switch given back on closing,
// also after an error.

#include "analysis/measures/interventi_cartelle.h"
#include "analysis/interventi_prova.h"
#include "analysis/measures/interventi_tipi.h"
#include "analysis/measures/stampa_interventi.h"
#include "analysis/ui/finestra_interventi.h"
#include "analysis/ui/interventi_migliorativi_form.h"
#include "analysis/ui/selezione_interventi_form.h"
#include "common/recorded_messages.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/item_state.h"
#include "support/dialogo_modale.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Shared fixture for the window tests. It holds no state: each test builds its own dialogs, sample
// house and window, so no test depends on what another left behind.
class FinestreInterventi : public testing::Test {
protected:
    // Qt widgets can be built only once a QApplication exists, so it is started before the first
    // test of the suite.
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("analysis_ui_tests"); }
};

// Walks groups and children alike and compares whole codes as text, so "1" does not stop at "13".
// It gives nullptr when no node has the code; the two click helpers assert on that, while direct
// calls of Stato rely on the code being in the list.
QTreeWidgetItem *Nodo(TElencoSpunteForm &d, const QString &codice)
{
    for (QTreeWidgetItemIterator it(d.cxTreeList); *it; ++it)
        if (TElencoSpunteForm::Codice(*it) == codice)
            return *it;
    return nullptr;
}

// Emits the tree's signal directly instead of sending mouse events, so it works whether or not the
// node is scrolled into view. It tests the double-click handler alone; ClicSullaCasella covers the
// real mouse path. A null node fails the test and leaves this helper, but the calling test goes
// on.
void DoppioClic(TElencoSpunteForm &d, QTreeWidgetItem *nodo)
{
    ASSERT_NE(nodo, nullptr);
    d.cxTreeList->setCurrentItem(nodo);
    emit d.cxTreeList->itemDoubleClicked(nodo, 0);
}

TEST_F(FinestreInterventi, TheKindListGreysThePresentKindsAndGivesTheTickedInItsOrder)
{
    TSelezioneInterventiMigliorativiForm d;
    d.cTipiNonSelezionabili = QStringLiteral("1;9");
    d.show();
    ASSERT_EQ(d.cxTreeList->topLevelItemCount(), 2);
    EXPECT_EQ(d.cxTreeList->topLevelItem(0)->text(0), QStringLiteral("Impianto"));
    EXPECT_EQ(d.cxTreeList->topLevelItem(0)->childCount(), 9);
    EXPECT_EQ(d.cxTreeList->topLevelItem(1)->text(0), QStringLiteral("Edificio"));
    EXPECT_EQ(d.cxTreeList->topLevelItem(1)->childCount(), 6);
    EXPECT_TRUE(d.cxTreeList->topLevelItem(1)->isExpanded());
    // greyed kinds and the groups cannot be ticked
    for (const QString &codice : {QStringLiteral("1"), QStringLiteral("9")}) {
        // The states used throughout are 0 for unticked, 1 for ticked and 2 for greyed. A double
        // click on a greyed node must leave 2, not turn it into 0 or 1.
        EXPECT_EQ(TElencoSpunteForm::Stato(Nodo(d, codice)), 2);
        DoppioClic(d, Nodo(d, codice));
        EXPECT_EQ(TElencoSpunteForm::Stato(Nodo(d, codice)), 2);
    }
    DoppioClic(d, d.cxTreeList->topLevelItem(0));
    // Greyed kinds do not count as chosen: two of them are in the list and the count is still 0,
    // which keeps OK off.
    EXPECT_EQ(d.nSelezionati, 0);
    EXPECT_FALSE(d.ButtonOK->isEnabled());
    // ticking and unticking leaves OK off
    DoppioClic(d, Nodo(d, QStringLiteral("2")));
    EXPECT_TRUE(d.ButtonOK->isEnabled());
    // The space bar acts on the current node, so the node is made current before the key is sent.
    // The key must undo a tick made by double click, bringing the count from 1 back to 0.
    d.cxTreeList->setCurrentItem(Nodo(d, QStringLiteral("2")));
    QTest::keyClick(d.cxTreeList, Qt::Key_Space);
    EXPECT_FALSE(d.ButtonOK->isEnabled());
    EXPECT_EQ(d.nSelezionati, 0);
    // "Impianto" comes first
    DoppioClic(d, Nodo(d, QStringLiteral("2")));
    DoppioClic(d, Nodo(d, QStringLiteral("13")));
    d.ButtonOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.cResult, QStringLiteral("13;2;"));
}

// A mouse click on the node's tick box, as the user gives it.
void ClicSullaCasella(TElencoSpunteForm &d, QTreeWidgetItem *nodo, QPoint spostamento = {})
{
    ASSERT_NE(nodo, nullptr);
    // The rectangle is in viewport coordinates, which is why the click below goes to the viewport
    // and not to the tree itself.
    const QRect casella = ui::stateImageRect(*d.cxTreeList, d.cxTreeList->indexFromItem(nodo));
    // Checked before clicking: a node with no box on screen would give an empty rectangle, and the
    // click would land somewhere meaningless. The size also fixes what `spostamento` means: from
    // the centre, more than 8 pixels sideways is outside the box.
    ASSERT_EQ(casella.size(), QSize(16, 16));
    QTest::mouseClick(d.cxTreeList->viewport(), Qt::LeftButton, {}, casella.center() + spostamento);
}

TEST_F(FinestreInterventi, AClickOnABoxTicksItAndADoubleClickOnItTicksOnce)
{
    TSelezioneInterventiMigliorativiForm d;
    d.cTipiNonSelezionabili = QStringLiteral("1");
    d.show();
    ClicSullaCasella(d, Nodo(d, QStringLiteral("2")));
    EXPECT_EQ(TElencoSpunteForm::Stato(Nodo(d, QStringLiteral("2"))), 1);
    EXPECT_EQ(d.nSelezionati, 1);
    EXPECT_TRUE(d.ButtonOK->isEnabled());
    // beside the box, on a greyed box, on a group: nothing changes
    ClicSullaCasella(d, Nodo(d, QStringLiteral("2")), QPoint(80, 0));
    ClicSullaCasella(d, Nodo(d, QStringLiteral("1")));
    ClicSullaCasella(d, d.cxTreeList->topLevelItem(0));
    EXPECT_EQ(TElencoSpunteForm::Stato(Nodo(d, QStringLiteral("2"))), 1);
    EXPECT_EQ(TElencoSpunteForm::Stato(Nodo(d, QStringLiteral("1"))), 2);
    EXPECT_EQ(d.nSelezionati, 1);
    // a double click on a box: press, release, press, double click, release
    QTreeWidgetItem *solare = Nodo(d, QStringLiteral("13"));
    // Worked out once, so that the whole sequence of events hits the same point.
    const QPoint centro = ui::stateImageRect(*d.cxTreeList, d.cxTreeList->indexFromItem(solare)).center();
    QTest::mouseClick(d.cxTreeList->viewport(), Qt::LeftButton, {}, centro);
    QTest::mousePress(d.cxTreeList->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(d.cxTreeList->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseRelease(d.cxTreeList->viewport(), Qt::LeftButton, {}, centro);
    // The first click ticks the box. If the double click that follows toggled it once more, the
    // state would be back at 0.
    EXPECT_EQ(TElencoSpunteForm::Stato(solare), 1);
    // a second click unticks
    ClicSullaCasella(d, Nodo(d, QStringLiteral("2")));
    EXPECT_EQ(TElencoSpunteForm::Stato(Nodo(d, QStringLiteral("2"))), 0);
    d.ButtonOK->click();
    EXPECT_EQ(d.cResult, QStringLiteral("13;"));
}

TEST_F(FinestreInterventi, CancellingEitherListGivesNothing)
{
    // The handler is registered before the call that opens the dialog, because that call returns
    // only after the dialog has been closed.
    QuandoAppare<TSelezioneInterventiMigliorativiForm>([](TSelezioneInterventiMigliorativiForm &d) {
        // Something is ticked before cancelling, so the empty result shows that the choice is
        // dropped, not that there was none.
        DoppioClic(d, Nodo(d, QStringLiteral("7")));
        d.ButtonANNULLA->click();
    });
    EXPECT_TRUE(ApriSelezioneInterventiMigliorativi(QString()).isEmpty());

    EsempioInterventi e(false);
    QuandoAppare<TSelezionaImpiantoForm>([](TSelezionaImpiantoForm &d) {
        DoppioClic(d, Nodo(d, QStringLiteral("2")));
        EXPECT_TRUE(d.ButtonOK->isEnabled());
        d.ButtonANNULLA->click();
    });
    EXPECT_TRUE(ApriSelezionaImpianto(*e.pratica, QString(), true, QStringLiteral("Sostituzione generatore combinato")).isEmpty());
}

TEST_F(FinestreInterventi, TheSingleChoicePlantListKeepsOneTick)
{
    EsempioInterventi e(false);
    // The new plant's key, as text, is also the code of its node in the list and the code given
    // back in the result.
    const QString secondo = QString::number(e.AggiungiSecondoImpianto());
    TSelezionaImpiantoForm d(*e.pratica);
    d.lNoMultiselezione = true;
    d.cTipoIntervento = QStringLiteral("Sostituzione generatore per riscaldamento");
    d.show();
    EXPECT_TRUE(d.LabelTIPOINTERVENTO->isVisible());
    EXPECT_EQ(d.cxTreeList->topLevelItemCount(), 2);
    DoppioClic(d, Nodo(d, QStringLiteral("2")));
    // Ticking the second plant must clear the first and keep the count in step: 1, not 2.
    DoppioClic(d, Nodo(d, secondo));
    EXPECT_EQ(TElencoSpunteForm::Stato(Nodo(d, QStringLiteral("2"))), 0);
    EXPECT_EQ(d.nSelezionati, 1);
    d.ButtonOK->click();
    EXPECT_EQ(d.cResult, secondo + QLatin1Char(';'));
}

TEST_F(FinestreInterventi, OpeningWithThreeKindsAppendsThemAndFocusesTheFirst)
{
    EsempioInterventi e;
    FinestraAperta f(*e.pratica, QStringLiteral("1;7;13"));
    TInterventiMigliorativiForm &w = f.finestra;
    // The groups "Impianto" and "Edificio" are rows of the same table, as the lookup by
    // DESCRIZIONEBREVE further down shows, but they are not counted: three kinds give 3, not 5.
    EXPECT_EQ(w.dati.NumeroInterventi(), 3);
    // First means first in the tree, not in the string passed: "1;7;13" starts with 1, but that
    // kind is under "Edificio", while 7 is under "Impianto", which comes before it.
    EXPECT_EQ(w.dati.TipoCorrente(), 7);
    // The tree's focus and the table's current record must name the same measure, since the pages
    // and the commands work on the current one.
    EXPECT_EQ(w.cxDBTreeListIM->focusedKey(), w.dati.IdCorrente());
    EXPECT_TRUE(w.ButtonSTAMPA->isEnabled());
    EXPECT_TRUE(w.PanelIMDATIGENERALI->isVisible());
    // The sample has a single plant here, so its row stays hidden even for a generator measure;
    // with two plants the same kind 7 shows it.
    EXPECT_FALSE(w.LabelIMPIANTO->isVisible());
    EXPECT_EQ(w.PaginaCorrente(), PaginaIntervento::Generatore);
    // the tree shows both groups with their measures
    const QAbstractItemModel *m = w.cxDBTreeListIM->model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("Impianto"));
    EXPECT_EQ(m->rowCount(m->index(0, 0)), 2);
    EXPECT_EQ(m->rowCount(m->index(1, 0)), 1);
    EXPECT_EQ(m->index(0, 0, m->index(1, 0)).data().toString(),
              QStringLiteral("Isolamento strutture opache verticali verso l'esterno"));
    for (int tipo : {1, 7, 13})
        EXPECT_TRUE(QFileInfo::exists(w.dati.CartellaIntervento(w.dati.DBISAMTableRACCOMANDAZIONI
                                                                     .lookup(QStringLiteral("TIPOINTERVENTO"), QString::number(tipo),
                                                                             QStringLiteral("IDUNICO"))
                                                                     ->toLongLong())));
    // a group row hides the general data and shows the empty page
    w.cxDBTreeListIM->focusKey(w.dati.DBISAMTableRACCOMANDAZIONI.lookup(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Edificio"),
                                                                        QStringLiteral("IDUNICO"))
                                   ->toLongLong());
    EXPECT_FALSE(w.PanelIMDATIGENERALI->isVisible());
    EXPECT_EQ(w.PaginaCorrente(), PaginaIntervento::Vuota);
}

TEST_F(FinestreInterventi, StampaNeedsAMeasureAndTheDeleteVerbAsksFirst)
{
    EsempioInterventi e(false);
    FinestraAperta f(*e.pratica, QString());
    TInterventiMigliorativiForm &w = f.finestra;
    // An empty selection appends nothing, so the window opens without measures and there is
    // nothing to print.
    EXPECT_FALSE(w.ButtonSTAMPA->isEnabled());
    QuandoAppare<TSelezioneInterventiMigliorativiForm>([](TSelezioneInterventiMigliorativiForm &d) {
        DoppioClic(d, Nodo(d, QStringLiteral("10")));
        d.ButtonOK->click();
    });
    w.ItemAPPENDIClick();
    EXPECT_EQ(w.dati.NumeroInterventi(), 1);
    EXPECT_EQ(w.dati.TipoCorrente(), 10);
    EXPECT_TRUE(w.ButtonSTAMPA->isEnabled());
    EXPECT_EQ(w.PaginaCorrente(), PaginaIntervento::SolareTermico);
    // the kind already present is greyed when appending again
    QuandoAppare<TSelezioneInterventiMigliorativiForm>([](TSelezioneInterventiMigliorativiForm &d) {
        EXPECT_EQ(TElencoSpunteForm::Stato(Nodo(d, QStringLiteral("10"))), 2);
        d.ButtonANNULLA->click();
    });
    w.ItemAPPENDIClick();
    // Taken before the deletion: afterwards the current id no longer leads to this measure's
    // folder.
    const QString cartella = w.dati.CartellaIntervento(w.dati.IdCorrente());
    RecordedMessages messaggi;
    // The answers are used in the order given, one for each question: the first delete is refused
    // and leaves the measure, the second removes both its row and its folder.
    messaggi.answer(Button::No);
    messaggi.answer(Button::Yes);
    w.ItemELIMINAClick();
    EXPECT_EQ(w.dati.NumeroInterventi(), 1);
    w.ItemELIMINAClick();
    EXPECT_EQ(messaggi.texts(), (QStringList(2, QStringLiteral("Eliminare l'intervento migliorativo selezionato?"))));
    // The focus starts on No, so pressing Enter without reading does not delete the measure.
    EXPECT_EQ(messaggi.messages().front().focus, Button::No);
    EXPECT_EQ(w.dati.NumeroInterventi(), 0);
    EXPECT_FALSE(QFileInfo::exists(cartella));
    EXPECT_FALSE(w.ButtonSTAMPA->isEnabled());
}

TEST_F(FinestreInterventi, StampaAsksOnceAboutAMeasureWithoutCostAndNoRecalculatesNothing)
{
    EsempioInterventi e;
    FinestraAperta f(*e.pratica, QStringLiteral("13;15"));
    TInterventiMigliorativiForm &w = f.finestra;
    db::Table &t = w.dati.DBISAMTableRACCOMANDAZIONI;
    // Looks the row of kind 15 up again at each call, so the same expression serves before and
    // after the recalculation. The text is empty as long as the measure has no result.
    const auto risultato = [&t] {
        return t.lookup(QStringLiteral("TIPOINTERVENTO"), QStringLiteral("15"), QStringLiteral("EPGLRAGG"))->toString();
    };
    const QString domanda = QStringLiteral(
        "Attenzione il costo deve essere specificato per ciascun intervento migliorativo. In caso contrario non "
        "potrà essere calcolato il tempo di ritorno dell'investimento. Proseguire ugualmente?");
    {
        // This recorder lives in its own block, so the second "Stampa" below starts with an empty
        // list and each check sees just the messages of its own click.
        RecordedMessages messaggi;
        messaggi.answer(Button::No);
        w.ButtonSTAMPA->click();
        EXPECT_EQ(messaggi.texts(), QStringList{domanda});
        EXPECT_TRUE(risultato().isEmpty());
    }
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("riepilogo.pdf"));
    // The hook is static, shared by every window, and this lambda refers to locals of the test, so
    // it is cleared straight after the click. The inner `f` is the window handed to the hook, not
    // the FinestraAperta outside.
    TInterventiMigliorativiForm::StampaRiepilogo = [&](TInterventiMigliorativiForm &f) {
        // the print reads the recalculated results
        EXPECT_FALSE(risultato().isEmpty());
        StampaRiepilogoInterventi(f.dati, pdf);
    };
    RecordedMessages messaggi;
    messaggi.answer(Button::Yes);
    w.ButtonSTAMPA->click();
    TInterventiMigliorativiForm::StampaRiepilogo = {};
    // asked once for both measures; the results are in and printed
    EXPECT_EQ(messaggi.texts(), QStringList{domanda});
    EXPECT_FALSE(risultato().isEmpty());
    const QString testo = PdfText(pdf);
    EXPECT_TRUE(testo.contains(DescrizioneTipoIntervento(15))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(DescrizioneTipoIntervento(13))) << testo.toStdString();
    // The result must be strictly below the figure of the house as it stands: a mere copy of the
    // present value would fail.
    EXPECT_LT(t.lookup(QStringLiteral("TIPOINTERVENTO"), QStringLiteral("15"), QStringLiteral("EPGLRAGG"))->toDouble(),
              e.pratica->DBISAMTableDATI.field(QStringLiteral("EPGLPREC")).asDouble());
    // a measure without cost and without deduction has no payback
    EXPECT_EQ(t.lookup(QStringLiteral("TIPOINTERVENTO"), QStringLiteral("15"), QStringLiteral("TEMPORITORNO"))->toDouble(), 0);
}

TEST_F(FinestreInterventi, WithTwoPlantsAGeneratorMeasureAsksForThePlant)
{
    EsempioInterventi e(false);
    const QString secondo = QString::number(e.AggiungiSecondoImpianto());
    int richieste = 0;
    // Registered before the window is built, because FinestraAperta already appends the kinds in
    // its constructor and the question about the plant comes up there.
    QuandoAppare<TSelezionaImpiantoForm>([&](TSelezionaImpiantoForm &d) {
        ++richieste;
        EXPECT_EQ(d.LabelTIPOINTERVENTO->text(), QStringLiteral("Sostituzione generatore per riscaldamento"));
        DoppioClic(d, Nodo(d, secondo));
        d.ButtonOK->click();
    });
    FinestraAperta f(*e.pratica, QStringLiteral("5;7"));
    TInterventiMigliorativiForm &w = f.finestra;
    // Two kinds are appended but one question is asked: 7 needs the plant chosen, while 5 goes to
    // plant 2 without asking, as the lookups below confirm.
    EXPECT_EQ(richieste, 1);
    EXPECT_EQ(w.dati.NumeroInterventi(), 2);
    db::Table &t = w.dati.DBISAMTableRACCOMANDAZIONI;
    EXPECT_EQ(t.lookup(QStringLiteral("TIPOINTERVENTO"), QStringLiteral("7"), QStringLiteral("IDIMPIANTO"))->toString(), secondo);
    EXPECT_EQ(t.lookup(QStringLiteral("TIPOINTERVENTO"), QStringLiteral("5"), QStringLiteral("IDIMPIANTO"))->toInt(), 2);
    // the plant row shows for a plant measure, with its plant
    EXPECT_EQ(w.dati.TipoCorrente(), 7);
    EXPECT_TRUE(w.LabelIMPIANTO->isVisible());
    // The cast selects QLineEdit's own text(), that is, what the box shows. The expected text
    // begins with a space.
    EXPECT_EQ(static_cast<QLineEdit *>(w.cxTextEditIMPIANTO)->text(), QStringLiteral(" Impianto della mansarda"));
}

TEST_F(FinestreInterventi, ClosingGivesTheRealTimeSwitchBackAlsoAfterAnError)
{
    EsempioInterventi e(false);
    db::Table &dati = e.pratica->DBISAMTableDATI;
    int cambi = 0;
    // Both values are needed. The window turns the switch off while open, so starting from false
    // alone would not show that it is given back, and starting from true alone would not catch a
    // close that simply turns it on.
    for (const bool tempoReale : {true, false}) {
        dati.edit();
        dati.field(QStringLiteral("CALCOLIREALTIME")).setBool(tempoReale);
        dati.post();
        // Zeroed after the post: on the second pass the handler of the first is still attached,
        // and the write just made may have called it.
        cambi = 0;
        dati.setOnChange(QStringLiteral("CALCOLIREALTIME"), [&cambi](db::Field) { ++cambi; });
        {
            FinestraAperta f(*e.pratica, QString());
            EXPECT_FALSE(dati.field(QStringLiteral("CALCOLIREALTIME")).asBool());
            // The project's handler is detached while the window is open, so turning the switch
            // off and on again does not set it going; the count of 0 after closing relies on this.
            EXPECT_FALSE(dati.hasOnChange(QStringLiteral("CALCOLIREALTIME")));
            // a copy folder that cannot be made: a file stands in its place
            const qint64 prossimo = e.Database()->lastAutoInc(QStringLiteral("RACCOMANDAZIONI")) + 1;
            QFile ingombro(f.finestra.dati.CartellaIntervento(prossimo));
            ASSERT_TRUE(ingombro.open(QIODevice::WriteOnly));
            ingombro.close();
            RecordedMessages messaggi;
            EXPECT_THROW(f.finestra.dati.AggiungiInterventoMigliorativo(11), std::exception);
            // The failed append must not leave a row without its folder behind.
            EXPECT_EQ(f.finestra.dati.NumeroInterventi(), 0);
            f.finestra.ButtonCHIUDI->click();
            QFile::remove(ingombro.fileName());
        }
        // Checked outside the block, once the window is closed and destroyed: the value is the
        // initial one, the handler is attached again, and neither change of the switch has called
        // it.
        EXPECT_EQ(dati.field(QStringLiteral("CALCOLIREALTIME")).asBool(), tempoReale);
        EXPECT_TRUE(dati.hasOnChange(QStringLiteral("CALCOLIREALTIME")));
        EXPECT_EQ(cambi, 0);
    }
    // The handler refers to the local counter and has done its work, so it is detached before the
    // switch is written again.
    dati.clearOnChange(QStringLiteral("CALCOLIREALTIME"));
    // an error while opening gives it back as well
    dati.edit();
    // True, because false would look the same as a switch the window had turned off and not given
    // back.
    dati.field(QStringLiteral("CALCOLIREALTIME")).setBool(true);
    dati.post();
    // Here the obstacle stands in the place of the total copy's folder, so the failure comes while
    // opening, before any measure is appended.
    ASSERT_TRUE(QDir(CartellaCopiaTotale(e.Lavoro())).removeRecursively());
    QFile ingombro(CartellaCopiaTotale(e.Lavoro()));
    ASSERT_TRUE(ingombro.open(QIODevice::WriteOnly));
    ingombro.close();
    RecordedMessages messaggi;
    ApriInterventiMigliorativi(*e.pratica, nullptr, true, true, -1, QString());
    // Unlike the append above, which throws to its caller, the opening command reports the failure
    // as one error message and returns.
    EXPECT_EQ(messaggi.texts(RecordedMessage::Kind::Error).size(), 1);
    EXPECT_TRUE(dati.field(QStringLiteral("CALCOLIREALTIME")).asBool());
}

} // namespace
