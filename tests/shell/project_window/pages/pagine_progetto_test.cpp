// The pages of the general data, the transmittance checks and the tax deductions on the sample
// house: what each navigation link computes and shows, the automatic S/V, the composite floors,
// the copy of a structure into the shared archive and the navigation groups.

#include "../../shell_fixture.h"

#include "common/ui/titolo_panel.h"
#include "platform/db/query.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/nav_bar.h"
#include "project/items/codici.h"
#include "project/items/colonne_trasmittanze.h"
#include "project/schema/archivi.h"
#include "shell/dialogs/archivi_progetto.h"
#include "shell/dialogs/copia_struttura_archivio.h"
#include "shell/project_window/pages/pagina_trasmittanze.h"
#include "shell/project_window/pages/pagine_risultati.h"
#include "shell/dialogs/seleziona_categoria_form.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// Counts the loss recalculations while still running them: the window's hook is replaced by one
// that raises ricalcoli and then calls the hook it replaced. Tests change data through the
// window's own tables and links, so the page logic reacts as it would in use, and then read back
// widgets, tables and recorded messages.
class PagineProgettoTest : public EsempioConComuniTest {
protected:
    // The base SetUp comes first because finestra is used straight after it. The hook is saved
    // before it is replaced; with the two steps swapped, originale would hold the counting lambda
    // and call itself without end.
    void SetUp() override
    {
        EsempioConComuniTest::SetUp();
        originale = finestra->CalcolaElementiDisperdenti;
        finestra->CalcolaElementiDisperdenti = [this] {
            ++ricalcoli;
            originale();
        };
    }
    void TearDown() override
    {
        // One test registers a handler that captures its local variables by reference. Registering
        // an empty set here drops that handler, so a later double click cannot call into a
        // finished test.
        RegistraArchiviProgetto({});
        EsempioConComuniTest::TearDown();
    }
    db::Table &Dati() { return finestra->pratica.DBISAMTableDATI; }
    // Writes one field of the general data and posts it at once. It works on the window's own
    // table, so whatever reacts to that field can run inside the call; ricalcoli may therefore
    // change here too.
    void Imposta(const char *campo, const QVariant &valore)
    {
        Dati().edit();
        Dati().field(QLatin1String(campo)).setValue(valore);
        Dati().post();
    }
    // A failed assertion leaves only this helper, not the calling test, so an unknown link is
    // reported by name and the test goes on. The text is read as UTF-8 and must match the link
    // exactly.
    void Clic(const char *collegamento)
    {
        QToolButton *l = finestra->CollegamentoNavigazione(QString::fromUtf8(collegamento));
        ASSERT_NE(l, nullptr) << collegamento;
        l->click();
    }
    // Selects a room or other node by its short description. The locate moves the table to the
    // record, whose key then becomes the focused node of the tree. With equal descriptions the
    // node found is the one locate stops at.
    void Scegli(const QString &descrizione)
    {
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), descrizione)) << descrizione.toStdString();
        finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
    }
    PaginaTrasmittanze &Trasmittanze() { return *finestra->trasmittanze; }

    std::function<void()> originale;
    // Starts at 0 for each test, since the framework builds a new fixture every time. Writing
    // settings can raise it, so tests set it back to 0 just before the step they measure.
    int ricalcoli = 0;
};

TEST_F(PagineProgettoTest, HalfMonthCaptionsAreStarredByClimateZoneOnlyWhenComputed)
{
    // The note is expected exactly where at least one caption has a star: zone B is computed but
    // has none, so no note. Zone E appears twice, with the flag on (APR and OTT starred) and off
    // (nothing starred), which shows that the zone alone is not enough.
    const struct {
        const char *zona;
        bool calcolate;
        std::array<const char *, 5> didascalie;
        bool nota;
    } casi[] = {
        {"A", true, {"MAR*", "APR", "OTT", "NOV", "DIC"}, true},
        {"B", true, {"MAR", "APR", "OTT", "NOV", "DIC"}, false},
        {"C", true, {"MAR", "APR", "OTT", "NOV*", "DIC"}, true},
        {"D", true, {"MAR", "APR*", "OTT", "NOV", "DIC"}, true},
        {"E", true, {"MAR", "APR*", "OTT*", "NOV", "DIC"}, true},
        {"F", true, {"MAR", "APR*", "OTT*", "NOV", "DIC"}, true},
        {"E", false, {"MAR", "APR", "OTT", "NOV", "DIC"}, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.zona) + (c.calcolate ? " calcolate" : ""));
        // The flag has to be written before the zone: deriving the site again would replace a zone
        // set earlier, and the case would test the wrong one.
        Imposta("T_MEZZIMESI_CALCOLATE", c.calcolate);  // the site is derived again from Florence
        Imposta("ZONACLIMA", QLatin1String(c.zona));
        Clic("Dati climatici");
        EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetDATICLIMATICI"));
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(finestra->LabelMezziMesi[i]->text(), QLatin1String(c.didascalie[i]));
        // isHidden reads the label's own state. isVisible would also depend on the window and
        // every parent being on screen.
        EXPECT_EQ(!finestra->LabelTemperaturaMezziMesi->isHidden(), c.nota);
    }
    // the climate derived on opening names its station, or keeps the page's own caption
    EXPECT_FALSE(finestra->TitoloPanelVelDATICLIMATICI->text().isEmpty());
}

TEST_F(PagineProgettoTest, TheClimateIsReadOnlyUntilReleasedAndTheCoordinatesComeFromTheMunicipality)
{
    // The editor is found by the field it is bound to, so the test does not depend on a widget
    // name or on the layout of the page.
    ui::DbLineEdit *gennaio = nullptr;
    for (ui::DbLineEdit *e : finestra->TabSheetDATICLIMATICI->findChildren<ui::DbLineEdit *>())
        if (e->link().fieldName() == QLatin1String("GLASER_TEMPEXT_GEN"))
            gennaio = e;
    ASSERT_NE(gennaio, nullptr);
    EXPECT_TRUE(gennaio->isReadOnly());
    finestra->Consentimodificadeivalori1Click();
    EXPECT_FALSE(gennaio->isReadOnly());

    // Florence in the archive: 50 m, 43°47', 11°15'
    const qint64 altitudine = 50;
    // Both values are moved away from those of the municipality, to 10 minutes instead of 47 and
    // 350 m instead of 50 m. Otherwise the button could do nothing and the checks after Ok would
    // still pass.
    Imposta("LATITUDINEPRIMI", 10);
    Imposta("ALTITUDINE", altitudine + 300);
    messaggi.clear();
    messaggi.answer(Button::Cancel);
    finestra->btnCoordAltDaComune->click();
    EXPECT_EQ(Dati().field(QStringLiteral("ALTITUDINE")).asInteger(), altitudine + 300);
    messaggi.answer(Button::Ok);
    finestra->btnCoordAltDaComune->click();
    // The list was emptied before the first click, so its front is the question that was
    // cancelled. The altitude still being 350 after that answer shows that nothing was written
    // before the confirmation.
    EXPECT_EQ(messaggi.messages().front().text,
              QStringLiteral("Impostare le coordinate geografiche dell'edificio uguali a quelle del comune?"));
    EXPECT_EQ(messaggi.messages().front().focus, Button::Cancel);
    EXPECT_EQ(Dati().field(QStringLiteral("ALTITUDINE")).asInteger(), altitudine);
    EXPECT_EQ(Dati().field(QStringLiteral("LATITUDINEPRIMI")).asInteger(), 47);
    EXPECT_EQ(Dati().field(QStringLiteral("LONGITUDINEGRADI")).asInteger(), 11);
    EXPECT_TRUE(Dati().hasOnChange(QStringLiteral("ALTITUDINE")));  // attached again
}

TEST_F(PagineProgettoTest, TheElectricityFactorIsTypedInOnlyForTheAuthoritysMethod)
{
    // Only method 0 leaves the factor open. Enabled and read-only are checked as a pair because
    // the editor has to switch both: for methods 3 and 1 it is disabled and read-only at once.
    for (const auto &[metodo, manuale] : {std::pair{0, true}, std::pair{3, false}, std::pair{1, false}}) {
        Imposta("METODOCONVERSIONEELETTRICA", metodo);
        Clic("Parametri e opzioni");
        EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetPARAMETRI"));
        EXPECT_EQ(finestra->cxDBTextEditFATTORECONVERSIONEELETTRICA->isEnabled(), manuale) << metodo;
        EXPECT_EQ(finestra->cxDBTextEditFATTORECONVERSIONEELETTRICA->isReadOnly(), !manuale) << metodo;
        // The two ELE_FP editors stay read-only for all three methods, including method 0, where
        // the factor itself can be typed.
        EXPECT_TRUE(finestra->cxDBTextEditELE_FP_NREN->isReadOnly());
        EXPECT_TRUE(finestra->cxDBTextEditELE_FP_REN->isReadOnly());
        EXPECT_EQ(finestra->cxDBTextEditELE_FP_NREN->cursor().shape(), Qt::ForbiddenCursor);
    }
    const QToolButton *regionali = finestra->CollegamentoNavigazione(QStringLiteral("Parametri Regionali"));
    ASSERT_NE(regionali, nullptr);
    EXPECT_TRUE(regionali->isHidden());
    EXPECT_FALSE(regionali->isEnabled());
}

TEST_F(PagineProgettoTest, TheParametersPageOffersTheProvisionsOfTheRegimeAndKindOfWorks)
{
    // The last two cases share a date and differ only in the kind of works: "11" gives clause 9
    // alone, "2" gives clauses 6 and 9. The first case has an earlier date, which offers article
    // 11 and neither of the others.
    const struct {
        QDate data;
        const char *tipo;
        bool art11, comma6, comma9;
    } casi[] = {
        {QDate(2006, 1, 1), "3", true, false, false},   // 192
        {QDate(2008, 5, 1), "11", false, false, true},  // 311
        {QDate(2008, 5, 1), "2", false, true, true},
    };
    for (const auto &c : casi) {
        Imposta("DATAAPPLICAZIONE", c.data);
        Imposta("TIPOINTERVENTO", QLatin1String(c.tipo));
        // Going through another page first means that each case enters the parameters page anew
        // with the values just written, rather than clicking the link of the page already open.
        Clic("Dati dell'opera");
        Clic("Parametri e opzioni");
        EXPECT_EQ(!finestra->PanelDISPOSTOART11->isHidden(), c.art11) << c.tipo;
        EXPECT_EQ(!finestra->PanelCOMMA6_311->isHidden(), c.comma6) << c.tipo;
        EXPECT_EQ(!finestra->PanelCOMMA9_311->isHidden(), c.comma9) << c.tipo;
    }
}

TEST_F(PagineProgettoTest, TheAutomaticSurfaceAndVolumeLockTheirEditorsAndRecalculateOnceInRealTime)
{
    // Real time on and automatic off form the starting state, so the later switch is a real change
    // from false to true. The counter is cleared after these writes, which may recalculate by
    // themselves.
    Imposta("CALCOLIREALTIME", true);
    Imposta("SV_AUTOMATICO", false);
    const std::array<ui::DbLineEdit *, 4> editor = {
        finestra->cxDBTextEditSUPERFICIEINVOLUCRO, finestra->cxDBTextEditVOLUMELORDO,
        finestra->cxDBTextEditVOLUMELORDOZONA, finestra->cxDBTextEditSUPERFICIEINVOLUCROZONA};
    for (ui::DbLineEdit *e : editor)
        EXPECT_TRUE(e->isEnabled() && !e->isReadOnly());
    ricalcoli = 0;
    Imposta("SV_AUTOMATICO", true);
    EXPECT_EQ(ricalcoli, 1);
    for (ui::DbLineEdit *e : editor)
        EXPECT_TRUE(!e->isEnabled() && e->isReadOnly());
    Imposta("SV_AUTOMATICO", false);
    // Still 1: going back to manual values unlocks the four editors but starts no further
    // calculation.
    EXPECT_EQ(ricalcoli, 1);
    for (ui::DbLineEdit *e : editor)
        EXPECT_TRUE(e->isEnabled() && !e->isReadOnly());

    // without real time the switch locks the editors and calculates nothing
    Imposta("CALCOLIREALTIME", false);
    Imposta("SV_AUTOMATICO", true);
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_FALSE(finestra->cxDBTextEditVOLUMELORDO->isEnabled());

    // ticking the box asks first; No leaves it unticked
    Imposta("SV_AUTOMATICO", false);
    messaggi.clear();
    // The earlier writes went straight to the field, while this part clicks the box, which is
    // where the question is asked. The answer is set before the click because the question comes
    // up during it.
    messaggi.answer(Button::No);
    finestra->cxDBCheckBoxSV_AUTOMATICO->click();
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages().front().focus, Button::No);
    EXPECT_TRUE(messaggi.messages().front().text.startsWith(
        QStringLiteral("E' sempre consigliabile inserire direttamente i valori relativi alla superficie disperdente")));
    // Field and box are both checked, since a refusal has to leave the stored value and what is
    // shown in agreement.
    EXPECT_FALSE(Dati().field(QStringLiteral("SV_AUTOMATICO")).asBool());
    EXPECT_FALSE(finestra->cxDBCheckBoxSV_AUTOMATICO->isChecked());
    messaggi.answer(Button::Yes);
    finestra->cxDBCheckBoxSV_AUTOMATICO->click();
    EXPECT_TRUE(Dati().field(QStringLiteral("SV_AUTOMATICO")).asBool());
    // unticking asks nothing
    messaggi.clear();
    finestra->cxDBCheckBoxSV_AUTOMATICO->click();
    EXPECT_TRUE(messaggi.messages().empty());
    EXPECT_FALSE(Dati().field(QStringLiteral("SV_AUTOMATICO")).asBool());
}

TEST_F(PagineProgettoTest, TransmittanceChecksFollowTheRegimeAndRecalculateTheLossesWithoutRealTime)
{
    // With real time off the losses may be out of date, so opening the checks must bring them up
    // to date, and do so once. The counter is cleared after this write so that only the click is
    // measured.
    Imposta("CALCOLIREALTIME", false);
    ricalcoli = 0;
    Clic("Verifica trasmittanze limite");
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetTRASMITTANZE"));
    EXPECT_EQ(ricalcoli, 1);
    PaginaTrasmittanze &t = Trasmittanze();
    EXPECT_GT(finestra->pratica.DBISAMTableTRASMITTANZALIMITE.recordCount(), 0);
    EXPECT_EQ(t.TitoloStrutture->text(), QStringLiteral(" Trasmittanza strutture ed infissi (D.M. 26/06/2015)"));
    EXPECT_EQ(t.TitoloMedia30->text(), t.TitoloMedia->text());
    EXPECT_TRUE(t.PageControlVERIFICATRASMITTANZE->isTabVisible(1));
    EXPECT_TRUE(t.PageControlVERIFICATRASMITTANZE->isTabVisible(3));
    EXPECT_FALSE(t.ColonneVetroVisibili());
    EXPECT_TRUE(t.cxGridDBTableViewTRASMITTANZALIMITE->emptyText().isEmpty());
    // the lists show the columns the check sheets print, in their order, and each window's size
    const std::pair<ui::DbGrid *, TabellaTrasmittanze> liste[] = {
        {t.cxGridDBTableViewTRASMITTANZAMEDIA30, TabellaTrasmittanze::Media30},
        {t.cxGridDBTableViewTRASMITTANZALIMITE30, TabellaTrasmittanze::Limite30},
        {t.cxGridTRASMISSIONESOLAREDBTableView, TabellaTrasmittanze::TrasmissioneSolare},
    };
    // Each column becomes a text "field=caption", so one comparison of the two lists catches a
    // missing, extra, renamed or misplaced column. The Limite30 grid has one column more than the
    // shared list: the dimensions, bound to no field, directly after DESCRIZIONE, hence the entry
    // with nothing before the equals sign.
    for (const auto &[griglia, tabella] : liste) {
        QStringList mostrate, condivise;
        const ui::GridModel &m = *griglia->gridModel();
        for (int c = 0; c < m.columns(); ++c)
            mostrate << m.column(c).field + QLatin1Char('=') + m.column(c).caption;
        for (const ColonnaTrasmittanze &c : ColonneTrasmittanze(tabella)) {
            condivise << c.campo + QLatin1Char('=') + c.didascalia;
            if (tabella == TabellaTrasmittanze::Limite30 && c.campo == QLatin1String("DESCRIZIONE"))
                condivise << QStringLiteral("=Dimensioni [m]");
        }
        EXPECT_EQ(mostrate, condivise);
    }

    // with real time on the losses are current already
    Imposta("CALCOLIREALTIME", true);
    // Cleared after real time is switched on but before the date changes, so the expected 0 covers
    // both the change of regime and the opening of the page.
    ricalcoli = 0;
    Imposta("DATAAPPLICAZIONE", QDate(2006, 1, 1));  // regime 192
    Clic("Verifica trasmittanze limite");
    EXPECT_EQ(ricalcoli, 0);
    EXPECT_FALSE(t.PageControlVERIFICATRASMITTANZE->isTabVisible(1));
    EXPECT_FALSE(t.PageControlVERIFICATRASMITTANZE->isTabVisible(3));
    EXPECT_TRUE(t.ColonneVetroVisibili());
    EXPECT_EQ(t.TitoloDivisori->text(),
              QStringLiteral(" Trasmittanza divisori tra unità immobiliari (All. I, comma 9, D.Lgs. 192/2005)"));

    // any other link shows the hint of an empty list again
    Clic("Dati dell'opera");
    EXPECT_FALSE(t.cxGridDBTableViewTRASMITTANZALIMITE->emptyText().isEmpty());
}

TEST_F(PagineProgettoTest, ADoubleClickOnACheckRowOpensItsStructureInProjectMode)
{
    db::Table &limite = finestra->pratica.DBISAMTableTRASMITTANZALIMITE;
    Scegli(QStringLiteral("Soggiorno e cucina"));
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    // A second table on the same folder lets the test edit the parent zone without moving the
    // window's own tree table away from the chosen room.
    db::Table zona(db::Database::openFolder(finestra->pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    zona.open();
    ASSERT_TRUE(zona.locate(QStringLiteral("IDUNICO"), albero.field(QStringLiteral("PADRE")).asInteger()));
    zona.edit();
    // An unusual temperature, so finding 21.5 in the opened structure shows that it came from this
    // zone and not from a default.
    zona.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble(21.5);
    zona.post();
    Clic("Verifica trasmittanze limite");
    PaginaTrasmittanze &t = Trasmittanze();
    t.PageControlVERIFICATRASMITTANZE->setCurrentIndex(0);
    // Type 3 stands for a vertical structure, which the verticale flag confirms further down; the
    // floor tests work with type 4.
    ASSERT_TRUE(limite.locate(QStringLiteral("TIPO"), 3));
    const QString codice = limite.field(QStringLiteral("CODICE")).asString();

    // before the archive windows exist the program says so
    messaggi.clear();
    t.cxGridDBTableView3DblClick();
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Funzione non ancora disponibile in questa versione del programma.")});

    int aperture = 0;
    StrutturaProgetto aperta;
    ArchiviProgetto archivi;
    // The handler stands in for the archive window: it counts the openings and keeps the request
    // it was given. It captures locals by reference, so it must not outlive the test; TearDown
    // removes it.
    archivi.strutture = [&](Pratica &, QWidget *, const StrutturaProgetto &s) {
        ++aperture;
        aperta = s;
        return QStringLiteral("VERO");
    };
    RegistraArchiviProgetto(archivi);
    // The row is looked up again by its code, so the record number kept next belongs to the list
    // as it stands just before the double click.
    ASSERT_TRUE(limite.locate(QStringLiteral("CODICE"), codice));
    const int riga = limite.recNo();
    messaggi.clear();
    t.cxGridDBTableView3DblClick();
    EXPECT_EQ(aperture, 1);
    EXPECT_TRUE(aperta.verticale);
    EXPECT_EQ(aperta.codice, codice);
    EXPECT_DOUBLE_EQ(aperta.temperaturaInterna, 21.5);
    EXPECT_DOUBLE_EQ(aperta.temperaturaEsterna, Dati().field(QStringLiteral("TEMPERATURA")).asDouble());
    EXPECT_TRUE(messaggi.messages().empty());
    EXPECT_EQ(limite.recNo(), riga);  // the list was made again and keeps its row

    // a ground exchange is not a structure of the archives
    limite.edit();
    // Such a code must be passed over in silence: the number of openings stays at 1 and no message
    // appears.
    limite.field(QStringLiteral("CODICE")).setString(QStringLiteral("STP.Bagno"));
    limite.post();
    t.cxGridDBTableView3DblClick();
    EXPECT_EQ(aperture, 1);
    EXPECT_TRUE(messaggi.messages().empty());
}

TEST_F(PagineProgettoTest, DeletingACompositeFloorDeletesItsElementsOfThatRoomOnly)
{
    // Counts with a fresh query on the project folder, so the result covers all rooms and not just
    // the rows the window is showing. The filter is a complete SQL condition; "1 = 1" counts the
    // whole table.
    const auto elementi = [this](const char *filtro) {
        db::Query q(db::Database::openFolder(finestra->pratica.cArchivioPath),
                    QStringLiteral("SELECT COUNT(*) AS N FROM ELEMENTI WHERE ") + QLatin1String(filtro));
        q.open();
        return int(q.field(QStringLiteral("N")).asInteger());
    };
    // Turns the first elements of a room into one composite floor by giving them the same IDPARETE
    // and type 4. The caller has to ask for no more elements than the room has, which the
    // assertion checks before anything is edited.
    const auto composto = [this](const QString &vano, int quanti) {
        Scegli(vano);
        db::Table &e = finestra->pratica.DBISAMTableELEMENTI;
        ASSERT_GE(e.recordCount(), quanti);
        e.first();
        for (int i = 0; i < quanti; ++i, e.next()) {
            e.edit();
            e.field(QStringLiteral("IDPARETE")).setInteger(9);
            e.field(QStringLiteral("TIPO")).setInteger(4);
            e.post();
        }
    };
    // Both rooms get the same IDPARETE on purpose, so a deletion that looked at that number alone
    // would take all 3 rows. The living room comes second because it must remain the selected room
    // when the floor is deleted.
    composto(QStringLiteral("Bagno"), 1);
    composto(QStringLiteral("Soggiorno e cucina"), 2);
    ASSERT_EQ(elementi("IDPARETE = 9"), 3);
    const int prima = elementi("1 = 1");
    // The marking loop leaves the table past the rows it changed. Going back to the first row
    // makes the current element part of the composite floor again.
    finestra->pratica.DBISAMTableELEMENTI.first();
    messaggi.answer(Button::Cancel);
    finestra->Trafficator(64);
    EXPECT_EQ(elementi("IDPARETE = 9"), 3);
    messaggi.answer(Button::Ok);
    finestra->Trafficator(64);
    // One question for each attempt: the cancelled one, which left all 3 rows, and the confirmed
    // one.
    ASSERT_EQ(messaggi.messages().size(), 2u);
    EXPECT_EQ(messaggi.messages().back().text,
              QStringLiteral("Eliminare l'intero solaio selezionato? Attenzione, confermando i dati non saranno più "
                             "recuperabili."));
    EXPECT_EQ(messaggi.messages().back().focus, Button::Cancel);
    EXPECT_EQ(elementi("IDPARETE = 9"), 1);  // the bathroom's stays
    // The total falls by exactly the two elements of the living room, so the deletion took no
    // ordinary element with it.
    EXPECT_EQ(elementi("1 = 1"), prima - 2);
}

TEST_F(PagineProgettoTest, AHorizontalStructureIsCopiedIntoTheArchiveWithItsLayers)
{
    const QString cartella = schema::PercorsoArchivi(percorso("archivi"));
    const db::DatabasePtr archivio = db::Database::openFolder(cartella);
    db::Table categorie(archivio, QStringLiteral("STRUTTUREH"));
    categorie.open();
    // Categories and structures share the STRUTTUREH table. This row has no parent and serves as
    // the category; the copy will point to it through PADRE.
    categorie.append();
    categorie.field(QStringLiteral("TIPO")).setInteger(0);
    categorie.field(QStringLiteral("PADRE")).setInteger(0);
    categorie.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Solai copiati dai progetti"));
    categorie.post();
    const qint64 categoria = categorie.field(QStringLiteral("IDUNICO")).asInteger();
    // The expected code has to be worked out before the copy, which takes the first free one.
    // Asked for afterwards, the function would return the next code and the lookup would miss the
    // copy.
    const QString atteso = ProssimoCodiceLibero(categorie, QStringLiteral("SOL."));

    Scegli(QStringLiteral("Soggiorno e cucina"));
    db::Table &e = finestra->pratica.DBISAMTableELEMENTI;
    // The locate also makes this floor the current element, which is the one the copy command
    // works on.
    ASSERT_TRUE(e.locate(QStringLiteral("TIPO"), 4));
    const QString codice = e.field(QStringLiteral("CODICESTRUTTURA")).asString();
    const db::DatabasePtr progetto = db::Database::openFolder(finestra->pratica.cArchivioPath);
    // The layers are read in their stored order, with the key deciding between equal ORDINE
    // values, because the copy is compared in sequence and not as a set.
    db::Query strati(progetto, QStringLiteral("SELECT S.CODICESTRATO FROM STRATISTRUTTUREH S JOIN STRUTTUREH T ON "
                                              "S.IDUNICOSTRUTTURA = T.IDUNICO WHERE T.CODICE = ? ORDER BY S.ORDINE, S.IDUNICO"));
    strati.bind(1, codice);
    QStringList codiciStrati;
    for (strati.open(); !strati.eof(); strati.next())
        codiciStrati << strati.field(QStringLiteral("CODICESTRATO")).asString();
    // With no layers in the source the final comparison would hold for two empty lists and prove
    // nothing.
    ASSERT_FALSE(codiciStrati.isEmpty());

    // the category picker answers as the user would
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<TSelezionaCategoriaForm *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // The rows carry the category key as user data, so the right one is found by key whatever
        // the order or wording of the list.
        for (int r = 0; r < d->ListaCATEGORIE->count(); ++r)
            if (d->ListaCATEGORIE->item(r)->data(Qt::UserRole).toLongLong() == categoria)
                d->ListaCATEGORIE->setCurrentRow(r);
        d->ButtonOK->click();
    });
    messaggi.clear();
    // This call blocks while the modal picker is open. The timer set beforehand fires inside the
    // dialog's own event loop and closes it; set after this call, it would come too late.
    finestra->Trafficator(65);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Operazione terminata.")});

    db::Table copia(archivio, QStringLiteral("STRUTTUREH"));
    copia.open();
    ASSERT_TRUE(copia.locate(QStringLiteral("CODICE"), atteso)) << atteso.toStdString();
    const qint64 chiave = copia.field(QStringLiteral("IDUNICO")).asInteger();
    EXPECT_EQ(copia.field(QStringLiteral("PADRE")).asInteger(), categoria);
    // A copied structure takes its own new key as its ORDINE instead of keeping the number it had
    // in the project. The layers below follow the same rule.
    EXPECT_EQ(copia.field(QStringLiteral("ORDINE")).asInteger(), chiave);
    db::Query copiati(archivio, QStringLiteral("SELECT CODICESTRATO, ORDINE, IDUNICO FROM STRATISTRUTTUREH WHERE "
                                               "IDUNICOSTRUTTURA = ? ORDER BY ORDINE"));
    copiati.bind(1, chiave);
    QStringList codiciCopiati;
    for (copiati.open(); !copiati.eof(); copiati.next()) {
        codiciCopiati << copiati.field(QStringLiteral("CODICESTRATO")).asString();
        EXPECT_EQ(copiati.field(QStringLiteral("ORDINE")).asInteger(), copiati.field(QStringLiteral("IDUNICO")).asInteger());
    }
    // The copied layers are sorted by ORDINE, which equals their new keys, so equal lists mean
    // that they were also inserted in the order of the source.
    EXPECT_EQ(codiciCopiati, codiciStrati);
    // the category picker lets the archive go as it found it
    EXPECT_FALSE(categorie.filtered());

    // a code the project does not have copies nothing
    EXPECT_TRUE(CopiaStrutturaInArchivio(finestra->pratica, 4, QStringLiteral("SOL.999"), archivio, categoria).isEmpty());
}

TEST_F(PagineProgettoTest, CalculationsAndTaxDeductionsAreNeverExpandedTogether)
{
    ui::NavGroup *calcoli = finestra->GruppoNavigazione(QStringLiteral("Calcoli e verifiche"));
    ui::NavGroup *detrazioni = finestra->GruppoNavigazione(QStringLiteral("Detrazioni fiscali"));
    ASSERT_TRUE(calcoli && detrazioni);
    EXPECT_TRUE(calcoli->expanded());
    EXPECT_FALSE(detrazioni->expanded());
    // Expanding either group must collapse the other, so both directions are tried, starting from
    // the calculations group being open.
    detrazioni->setExpanded(true);
    EXPECT_FALSE(calcoli->expanded());
    calcoli->setExpanded(true);
    EXPECT_FALSE(detrazioni->expanded());
    EXPECT_EQ(finestra->dxNavBar1->view(), 100);
    EXPECT_EQ(finestra->dxNavBar1->groupEdges(), QSize(7, 4));
}

TEST_F(PagineProgettoTest, TheTaxDeductionPageGivesEPiItsUnitAndListsTheStructures)
{
    Clic("Interventi e risparmio energetico");
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetDETRAZIONI"));
    EXPECT_EQ(finestra->cxLabelUnitaMisEPI->text(), QStringLiteral("kWh/(m²·anno)"));  // a dwelling
    EXPECT_EQ(finestra->cxLabelUnitaMisEPILim->text(), QStringLiteral("kWh/(m²·anno)"));
    EXPECT_EQ(Dati().field(QStringLiteral("FISCOMETODOCALCOLO")).asString(), QStringLiteral("1"));

    db::Table &righe = finestra->pratica.DBISAMTableDETRAZIONI;
    Pratica &p = finestra->pratica;
    // One row is expected for each wall, floor and window structure of the project, so the number
    // is added up from the three tables instead of being fixed here.
    const int strutture = p.DBISAMTableSTRUTTUREV.recordCount() + p.DBISAMTableSTRUTTUREH.recordCount()
                          + p.DBISAMTableINFISSI.recordCount();
    // The refusal is tried first, while the list is still empty: 0 rows afterwards shows that
    // nothing is inserted before the confirmation.
    messaggi.answer(Button::Cancel);
    finestra->MenuItemDETRAZIONIInsTuttiClick();
    EXPECT_EQ(righe.recordCount(), 0);
    messaggi.answer(Button::Ok);
    finestra->MenuItemDETRAZIONIInsTuttiClick();
    EXPECT_EQ(righe.recordCount(), strutture);
    EXPECT_EQ(messaggi.messages().back().text,
              QStringLiteral("Questa  operazione sovrascriverà tutti i dati, relativi al comma 345, precedentemente "
                             "inseriti. Continuare?"));

    // the rows are deleted from the clause-345 tab, down to the last one
    finestra->PageControlDETRAZIONI->setCurrentIndex(1);
    // The loop counts down from the full list, and each pass must remove exactly one row. The
    // assertion stops the test at the first pass that removes none or several.
    for (int n = righe.recordCount(); n > 0; --n) {
        messaggi.answer(Button::Ok);
        finestra->Trafficator(7);
        ASSERT_EQ(righe.recordCount(), n - 1);
    }
    // The total saving has to follow the deletions: once the last row is gone it must be 0 and not
    // keep the value of an earlier state.
    EXPECT_DOUBLE_EQ(Dati().field(QStringLiteral("RISPARMIOCOMMA345")).asDouble(), 0);
}

TEST_F(PagineProgettoTest, FuelCostsAreShownInEuroAndZerosAsNothing)
{
    Clic("Bilancio energetico e consumi");
    ui::DbGrid *costi = finestra->risultati->cxGridCOMBUSTIBILI;
    // The texts are read through the grid's model, so they are checked as formatted for display
    // and not as the numbers stored in the table.
    const QAbstractItemModel *m = costi->model();
    ASSERT_GT(m->rowCount(), 0);
    // The column is found by its caption, so reordering the grid does not break the test. The
    // value -1 means that no caption matched, which the assertion after the loop reports.
    int colonna = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("Costo annuo"))
            colonna = c;
    ASSERT_GE(colonna, 0);
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString testo = m->data(m->index(r, colonna)).toString();
        EXPECT_TRUE(testo.isEmpty() || testo.startsWith(QStringLiteral("€ "))) << testo.toStdString();
        EXPECT_NE(testo, QStringLiteral("0,00"));
    }
}

} // namespace
