// The page of each item of the project tree, and the page of each kind of element of a room.

#include "../shell_fixture.h"

#include "common/ui/titolo_panel.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_spin_edit.h"
#include "shell/dialogs/nuovo_vano_form.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/nav_bar.h"
#include "platform/ui/page_stack.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>

namespace {

// Checks which page, fields and labels the project window shows for the current item or element,
// and which user actions change the document. A test moves the tree table and the tree together,
// then reads the window's widgets, which follow the tables' current rows. Whether something counts
// as a change is seen from lPraticaModificata and from the questions collected in messaggi when
// the document closes. Tests that close and reopen the document must assign finestra again before
// using the helpers.
class PagineTest : public EsempioConComuniTest {
protected:
    // Goes through finestra at each call, so it gives the new window's table after a reopen; a
    // reference kept from before would belong to the closed window.
    db::Table &Albero() { return finestra->pratica.DBISAMTableEDIFICIO; }
    // Moves to the item as a click in the tree does.
    void Scegli(const QString &descrizione)
    {
        // A failed ASSERT leaves only this helper and not the calling test, so the message names
        // the item that was not found.
        ASSERT_TRUE(Albero().locate(QStringLiteral("DESCRIZIONEBREVE"), descrizione)) << descrizione.toStdString();
        finestra->cxDBTreeListSTRUCT->focusKey(Albero().field(QStringLiteral("IDUNICO")).asInteger());
    }
    void ScegliElemento(const QString &descrizione)
    {
        // Looks in the elements table as it stands, so the tests choose the room with Scegli
        // first.
        db::Table &e = finestra->pratica.DBISAMTableELEMENTI;
        ASSERT_TRUE(e.locate(QStringLiteral("DESCRIZIONE"), descrizione)) << descrizione.toStdString();
    }
};

TEST_F(PagineTest, AnExistingDocumentOpensOnItsGeneralDataWithTheTreeCollapsed)
{
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetDATIOPERA"));
    const QAbstractItemModel *modello = finestra->cxDBTreeListSTRUCT->model();
    // Without a parent index rowCount counts the top-level items only.
    ASSERT_EQ(modello->rowCount(), 2);  // the plant and the building
    for (int r = 0; r < 2; ++r)
        EXPECT_FALSE(finestra->cxDBTreeListSTRUCT->isExpanded(modello->index(r, 0)));
    EXPECT_TRUE(finestra->cxDBTreeListSTRUCT->isEnabled());  // province and date are there
    // Opening a document and filling its pages must not mark it as changed.
    EXPECT_FALSE(finestra->pratica.lPraticaModificata);
}

TEST_F(PagineTest, EachKindOfItemShowsItsPage)
{
    const struct {
        const char *voce, *pagina;
    } casi[] = {
        {"Casa unifamiliare", "TabSheetEDIFICIO"},
        {"Abitazione", "TabSheetZONA"},
        {"Soggiorno e cucina", "TabSheetVANO"},
        {"Impianto di riscaldamento e ACS", "TabSheetIMPIANTO"},
        {"Caldaia murale a condensazione", "TabSheetGENERATORE"},
    };
    for (const auto &c : casi) {
        Scegli(QString::fromUtf8(c.voce));
        EXPECT_EQ(finestra->PaginaAttiva(), QLatin1String(c.pagina)) << c.voce;
    }
    // The generator node brings its generator, among its plant's only.
    const Pratica &p = finestra->pratica;
    // The generator has the same name as its tree item, so this equality shows that the generator
    // table moved along with the tree.
    EXPECT_EQ(finestra->pratica.DBISAMTableGENERATORE.field(QStringLiteral("DESCRIZIONE")).asString(),
              QStringLiteral("Caldaia murale a condensazione"));
    EXPECT_TRUE(p.DBISAMTableGENERATORE.filtered());
    EXPECT_EQ(finestra->LabelNormaGeneratore->text(), QStringLiteral(" UNI/TS 11300-2 "));

    Scegli(QStringLiteral("Impianto di riscaldamento e ACS"));
    EXPECT_EQ(finestra->TitoloIMPIANTO->text(), QStringLiteral(" Dettaglio impianto (priorità d'intervento: 1)"));
    EXPECT_EQ(finestra->LabelDistribuzione->text(), QStringLiteral(" UNI/TS 11300-2 Prospetti 21 (valutazione standard)"));
    EXPECT_EQ(finestra->BtnDistribuzione->text(), QStringLiteral("Calcola rendimento di distribuzione"));
    Albero().edit();  // by design the losses come from the pipes
    // The current record is still the plant chosen above, so the method is written to that plant.
    Albero().field(QStringLiteral("METODO_ETAD")).setInteger(1);
    Albero().post();
    // Leaving for the zone and coming back makes the plant page fill its labels again from the new
    // method.
    Scegli(QStringLiteral("Abitazione"));
    Scegli(QStringLiteral("Impianto di riscaldamento e ACS"));
    EXPECT_EQ(finestra->LabelDistribuzione->text(), QStringLiteral(" UNI/TS 11300-2 Appendice A (valutazione di progetto)"));
    EXPECT_EQ(finestra->BtnDistribuzione->text(), QStringLiteral("Calcola perdite di distribuzione"));

    Scegli(QStringLiteral("Abitazione"));
    EXPECT_EQ(finestra->TitoloZONA->text(), QStringLiteral(" Dati della zona"));  // applied after 1 October 2015
    EXPECT_EQ(finestra->pratica.DBISAMTableIMPIANTIPERZONA.recordCount(), 1);   // the zone's own plants
}

TEST_F(PagineTest, AZoneOfAnOlderProjectIsCertifiedAsASingleDwelling)
{
    db::Table &dati = finestra->pratica.DBISAMTableDATI;
    dati.edit();
    // The day before 1 October 2015. With the sample's own later date the title is the plain one
    // checked in the test above.
    dati.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(QDate(2015, 9, 30));
    dati.post();
    // The zone is chosen after the date is posted, so its title is worked out from the new date.
    Scegli(QStringLiteral("Abitazione"));
    EXPECT_EQ(finestra->TitoloZONA->text(), QStringLiteral(" Dati della zona per certificazione singola zona/alloggio"));
}

TEST_F(PagineTest, EachKindOfElementShowsItsOwnFields)
{
    Scegli(QStringLiteral("Soggiorno e cucina"));
    const struct {
        const char *elemento;
        // Index of the tab expected in PageControlELEMENTI.
        int pagina;
    } casi[] = {{"Parete esterna sud", 1}, {"Porta finestra sud", 2}, {"Copertura piana", 4}};
    for (const auto &c : casi) {
        ScegliElemento(QString::fromUtf8(c.elemento));
        EXPECT_EQ(finestra->PageControlELEMENTI->currentIndex(), c.pagina) << c.elemento;
    }
    ScegliElemento(QStringLiteral("Parete esterna sud"));
    EXPECT_EQ(finestra->LabelDimensioneParete->text(), QStringLiteral(" Lunghezza:"));
    // isHidden tells the widget's own state, while isVisible would also be false when only a
    // parent is hidden.
    EXPECT_FALSE(finestra->EditAltezzaParete->isHidden());
    EXPECT_TRUE(finestra->BtnComposta->isHidden());
    // Orientation and boundary exclude each other: an outer wall has only the first enabled, a
    // wall towards another zone only the second.
    EXPECT_TRUE(finestra->ComboOrientamentoParete->isEnabled());  // an outer wall faces a side
    EXPECT_FALSE(finestra->ComboConfineParete->isEnabled());
    EXPECT_FALSE(finestra->EditTiltSolaio->isEnabled());
}

TEST_F(PagineTest, AWallOfACompositeShowsItsSurfaceAndNoHeight)
{
    Scegli(QStringLiteral("Bagno"));
    ScegliElemento(QStringLiteral("Parete esterna nord"));
    db::Table &e = finestra->pratica.DBISAMTableELEMENTI;
    e.edit();
    // A value in IDPARETE makes the wall part of a composite, and PARETEINTERNA turns it towards
    // another zone. The checks below cover both effects.
    e.field(QStringLiteral("IDPARETE")).setInteger(7);
    e.field(QStringLiteral("PARETEINTERNA")).setBool(true);
    e.post();
    // The table has not moved to another row, so the handler that sets up the fields is called by
    // hand.
    finestra->DBISAMTableELEMENTIAfterScroll();
    EXPECT_EQ(finestra->LabelDimensioneParete->text(), QStringLiteral(" Superficie:"));
    EXPECT_EQ(finestra->LabelUnitaParete->text(), QStringLiteral("m²"));
    EXPECT_TRUE(finestra->EditAltezzaParete->isHidden());
    EXPECT_TRUE(finestra->LabelAltezzaParete->isHidden());
    // The surface of a composite's wall is shown but cannot be typed; the composite's button
    // appears instead.
    EXPECT_FALSE(finestra->EditDimensioneParete->isEnabled());
    EXPECT_FALSE(finestra->BtnComposta->isHidden());
    EXPECT_FALSE(finestra->ComboOrientamentoParete->isEnabled());  // towards another zone
    EXPECT_TRUE(finestra->ComboConfineParete->isEnabled());
}

TEST_F(PagineTest, TheDiagnosisPageStaysWhileTheTreeMoves)
{
    finestra->PageControlDATI->setCurrentWidget(finestra->TabSheetDIAGNOSI);
    // From another page this choice would open TabSheetVANO, as tested above; the diagnosis page
    // must not give way to it.
    Scegli(QStringLiteral("Soggiorno e cucina"));
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetDIAGNOSI"));
}

TEST_F(PagineTest, NavigationLinksChooseTheirPages)
{
    // TabSheetDATIOPERA, the page shown at opening, comes last: tried first, it would pass even if
    // its link did nothing.
    const struct {
        const char *collegamento, *pagina;
    } casi[] = {
        {"Dati climatici", "TabSheetDATICLIMATICI"},
        {"Soggetti", "TabSheetANAGRAFICA"},
        {"Verifica trasmittanze limite", "TabSheetTRASMITTANZE"},
        {"Rendimenti, fabbisogni ed EP", "TabSheetCALCOLI"},
        {"Bilancio energetico e consumi", "TabSheetFABBISOGNICOMBUSTIBILE"},
        {"Dati dell'opera", "TabSheetDATIOPERA"},
    };
    for (const auto &c : casi) {
        QToolButton *link = nullptr;
        for (QToolButton *b : finestra->dxNavBar1->findChildren<QToolButton *>())
            if (b->text() == QString::fromUtf8(c.collegamento))
                link = b;
        // Stops here when no link has this text, before the null pointer is used.
        ASSERT_NE(link, nullptr) << c.collegamento;
        link->click();
        EXPECT_EQ(finestra->PaginaAttiva(), QLatin1String(c.pagina)) << c.collegamento;
    }
}

// The wheel turned over the zone's category, the application date and the wall count of a new
// room while the page scrolls: none of them changes until the user clicks it.
TEST_F(PagineTest, TheWheelChangesNoListNumberOrDateBoxTheUserDidNotClick)
{
    principale->activateWindow();
    // A widget has keyboard focus only in the active window, so the focus checks below depend on
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(principale.get()));
    // Sends one notch of the wheel, 120 units, straight to the widget. sendEvent returns after the
    // event is handled, so the value can be read at once.
    const auto rotella = [](QWidget *w, int delta) {
        const QPointF centro = QRectF(w->rect()).center();
        QWheelEvent e(centro, w->mapToGlobal(centro), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    // Finds the visible control bound to a column, because controls on hidden pages may be bound
    // to it too. The tipo argument only carries the type; its null value is never used.
    const auto visibile = [](QWidget *radice, auto *tipo, const char *campo) {
        using T = std::remove_pointer_t<decltype(tipo)>;
        for (T *c : radice->findChildren<T *>()) { 
            if (c->isVisible() && c->link().fieldName() == QLatin1String(campo))
                return c; }
        return static_cast<T *>(nullptr);
    };
    // Declared before the cases because their lambdas refer to it.
    TNuovoVanoForm vano(finestra);
    vano.fPraticaForm = finestra;

    struct Caso {
        const char *nome;
        std::function<QWidget *()> mostra;   // shows the control's page, and gives the control
        std::function<QString()> valore;     // what it shows
        int delta;                           // the turn: down the list, up from no walls
    };
    // Set by mostra and read by valore, so for each case mostra has to run first.
    ui::DbDateEdit *data = nullptr;
    ui::DbComboBox *categoria = nullptr;
    const Caso casi[] = {
        {"Data di applicazione",
         [&]() -> QWidget * {
             Collegamento("Dati dell'opera");
             return data = visibile(finestra, static_cast<ui::DbDateEdit *>(nullptr), "DATAAPPLICAZIONE");
         },
         [&] { return data->text(); }, -120},
        {"Categoria (D.P.R. 412/93)",
         [&]() -> QWidget * {
             Scegli(QStringLiteral("Abitazione"));
             return categoria = visibile(finestra, static_cast<ui::DbComboBox *>(nullptr), "CATEGORIAZONA");
         },
         [&] { return categoria->currentText(); }, -120},
        {"Numero di pareti",
         [&]() -> QWidget * {
             // Shown with show, which returns at once, so that the test can go on working on the
             // form.
             vano.show();
             return vano.cxDBSpinEditNUMEROPARETI;
         },
         [&] { return vano.cxDBSpinEditNUMEROPARETI->text(); }, 120},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Called only when the case's turn comes, since the control can be found only once its
        // page is visible.
        QWidget *controllo = c.mostra();
        ASSERT_NE(controllo, nullptr);
        // The wall count is in a window of its own, so the window activated is the control's and
        // not always the main one.
        QApplication::setActiveWindow(controllo->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(controllo->window()));
        const QString prima = c.valore();
        // With an empty text the comparison after the wheel would prove little.
        ASSERT_FALSE(prima.trimmed().isEmpty());
        rotella(controllo, c.delta);
        EXPECT_EQ(c.valore(), prima);
        // The wheel must not give the control focus either, or a second notch would then change
        // the value.
        EXPECT_FALSE(controllo->hasFocus());

        // The combo box takes the click itself; the date and number boxes are clicked on the line
        // edit inside them.
        QWidget *bersaglio = qobject_cast<QComboBox *>(controllo) ? controllo : controllo->findChild<QLineEdit *>();
        QTest::mouseClick(bersaglio, Qt::LeftButton, {}, bersaglio->rect().center());
        if (auto *lista = qobject_cast<QComboBox *>(controllo)) {
            // The open list takes the input, so it is closed and the window activated again before
            // focus is checked.
            lista->hidePopup();  // the list opened by the click is closed again
            QApplication::setActiveWindow(controllo->window());
        }
        ASSERT_TRUE(controllo->hasFocus());
        rotella(controllo, c.delta);
        // The same turn now has to work. This proves that the value stayed the same before for
        // want of a click, and not because the event had no effect. From zero walls a downward
        // turn could not show it, hence the upward one.
        EXPECT_NE(c.valore(), prima) << "clicked: the wheel works";
    }
    // The wheel's choice must also reach the record. The room case that follows does not move the
    // tree, so the zone is still current.
    EXPECT_EQ(finestra->pratica.DBISAMTableEDIFICIO.field(QStringLiteral("CATEGORIAZONA")).asString(),
              QStringLiteral("E1 (2)"))
        << "written once chosen with the wheel";
}

// A document only looked at, every item with its tabs and every page of the navigation bar (the
// result pages calculate), and calculated: closing asks nothing. Calculated again after one
// edit, it asks.
TEST_F(PagineTest, LookingAtEveryPageAndCalculatingAsksNothingOnClosing)
{
    // Copied now, because the window that holds the path goes away on closing.
    const QString percorso = finestra->pratica.cNomeFileQuovara;
    QStringList voci;
    // The names are gathered first: Scegli moves this same table, so choosing items inside the
    // loop would disturb its own walk.
    for (Albero().first(); !Albero().eof(); Albero().next())
        voci << Albero().field(QStringLiteral("DESCRIZIONEBREVE")).asString();
    for (const QString &voce : voci) {
        Scegli(voce);
        // Visibility is tested again at each step, because changing a tab can hide the tabs nested
        // in another page.
        for (QTabWidget *schede : finestra->findChildren<QTabWidget *>())
            for (int i = 0; schede->isVisible() && i < schede->count(); ++i)
                if (schede->isTabVisible(i) && schede->isTabEnabled(i))
                    schede->setCurrentIndex(i);
    }
    for (QToolButton *link : finestra->dxNavBar1->findChildren<QToolButton *>())
        if (link->isEnabled())
            link->click();
    Collegamento("Rendimenti, fabbisogni ed EP");
    finestra->cxBtnVerifica->click();
    // Calculated results must not count as a change to the document.
    EXPECT_FALSE(finestra->pratica.lPraticaModificata);
    // Drops messages shown while looking and calculating, so that the check below sees only those
    // of the closing.
    messaggi.clear();
    principale->Voce(QStringLiteral("btnChiudi"))->trigger();
    // Carries out the deletion that closing has put off, so that the window is really gone when
    // FinestraAttiva is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(messaggi.messages().empty()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(principale->FinestraAttiva(), nullptr);

    principale->btnApriClick(TMainForm::Origine::Recenti, percorso);
    // Reopening creates another window, so finestra and the tables are taken again from it.
    finestra = principale->FinestraAttiva();
    ASSERT_NE(finestra, nullptr);
    db::Table &dati = finestra->pratica.DBISAMTableDATI;
    dati.edit();
    // Adding 1 makes the value differ from the stored one, whatever it was.
    dati.field(QStringLiteral("VOLUMELORDO")).setDouble(dati.field(QStringLiteral("VOLUMELORDO")).asDouble() + 1);
    dati.post();
    Collegamento("Rendimenti, fabbisogni ed EP");
    finestra->cxBtnVerifica->click();
    // Queued before the closing that asks the question; No closes without saving.
    messaggi.answer(Button::No);
    principale->Voce(QStringLiteral("btnChiudi"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(messaggi.messages().size(), 1u) << "the edit is a change";
}

TEST_F(PagineTest, WithoutProvinceOrDateOnlyTheGeneralDataCanBeEdited)
{
    db::Table &dati = finestra->pratica.DBISAMTableDATI;
    dati.edit();
    dati.field(QStringLiteral("SIGLA")).setString(QString());
    dati.post();
    // The test writes the province straight into the table, so the municipality box's exit
    // handler, which updates the tree's state, is called by hand.
    finestra->cxDBLookupComboBoxCOMUNEExit();
    EXPECT_FALSE(finestra->cxDBTreeListSTRUCT->isEnabled());
    dati.edit();
    // With a province back the tree must open again, so the block is not permanent.
    dati.field(QStringLiteral("SIGLA")).setString(QStringLiteral("FI"));
    dati.post();
    finestra->cxDBLookupComboBoxCOMUNEExit();
    EXPECT_TRUE(finestra->cxDBTreeListSTRUCT->isEnabled());
}

} // namespace

// The toolbar and the menus take no focus: the text still being typed in a page goes into the
// document all the same, by the save or by the close question.
TEST_F(PagineTest, TextTypedAndNotLeftIsInTheSavedDocument)
{
    // Both cases start from a zone named Abitazione, so each round gives the name back before it
    // ends.
    const struct {
        const char *caso;
        bool chiudendo;  // closed with "Si" to the question, instead of saved from the toolbar
    } casi[] = {{"Salva", false}, {"Chiudi", true}};
    const QString percorso = finestra->pratica.cNomeFileQuovara;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principale.get()));
        principale->activateWindow();
        // Without an active window the line edit would not get focus, and the typing below needs
        // it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(principale.get()));
        Scegli(QStringLiteral("Abitazione"));
        ui::DbLineEdit *descrizione = nullptr;
        for (ui::DbLineEdit *e : finestra->findChildren<ui::DbLineEdit *>())
            if (e->isVisible() && e->link().fieldName() == QLatin1String("DESCRIZIONEBREVE"))
                descrizione = e;
        ASSERT_NE(descrizione, nullptr);
        descrizione->setFocus();
        ASSERT_TRUE(descrizione->hasFocus());
        // The whole text is selected so that typing replaces it: the field reads "Zona Salva" in
        // the first case and "Zona Chiudi" in the second.
        descrizione->selectAll();
        const QString scritto = QStringLiteral("Zona ") + QLatin1String(c.caso);
        QTest::keyClicks(descrizione, scritto);
        // The table is still browsing, so the typed text is only in the line edit. Saving or
        // closing has to fetch it from there, as nothing has moved the focus away.
        ASSERT_EQ(Albero().state(), db::State::Browse);

        messaggi.clear();
        if (c.chiudendo) {
            // The answer is queued before the closing; Yes saves the document with the typed text.
            messaggi.answer(Button::Yes);
            principale->Voce(QStringLiteral("btnChiudi"))->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Exactly one message means that the unsaved typing was noticed and asked about once.
            ASSERT_EQ(messaggi.messages().size(), 1u) << "the typed text is a change";
        } else {
            principale->Voce(QStringLiteral("btnSalva"))->trigger();
            // After the save nothing is pending, so the closing that follows must ask nothing.
            EXPECT_FALSE(finestra->pratica.lPraticaModificata);
            Chiudi(finestra);
            EXPECT_TRUE(messaggi.messages().empty());
        }
        ASSERT_EQ(principale->FinestraAttiva(), nullptr);

        // Reads the document back from its file, so the checks cover what was saved and not what
        // was left in memory.
        principale->btnApriClick(TMainForm::Origine::Recenti, percorso);
        finestra = principale->FinestraAttiva();
        ASSERT_NE(finestra, nullptr);
        EXPECT_TRUE(Albero().locate(QStringLiteral("DESCRIZIONEBREVE"), scritto));
        // The old name must be gone: the zone was renamed, not added a second time.
        EXPECT_FALSE(Albero().locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Abitazione")));
        // The next case types over the zone's new name.
        ASSERT_TRUE(Albero().locate(QStringLiteral("DESCRIZIONEBREVE"), scritto));
        Albero().edit();
        Albero().field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Abitazione"));
        Albero().post();
        // The name was put back in memory only. Clearing the flag lets the next case start
        // unchanged, so that its closing question can come only from the typed text.
        finestra->pratica.lPraticaModificata = false;
    }
}
