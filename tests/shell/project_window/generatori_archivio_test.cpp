// Generators of the sample house taken from the generator archive through the tree's menu (their
// efficiencies kept), the solar and photovoltaic generators of the tree, placed by their
// priority, and the coded fields of the zone and generator pages shown as their captions.

#include "../shell_fixture.h"

#include "archives/generators/ui/calcola_eta_gn_pdc_form.h"
#include "archives/generators/ui/tabella_generatori_form.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/popup_menu.h"
#include "project/schema/archivi.h"
#include "support/dialogo_modale.h"

#include <QAction>
#include <QDate>
#include <QPushButton>
#include <tuple>

namespace {

// Runs the tree's menu and the generator page of the open sample project, then checks the rows
// left in the tree table and the generator table. The helpers put a generator in the shared
// archive, focus a tree row by its TIPO and trigger a menu entry, while a handler set up
// beforehand answers the dialog that appears. The tests share the window's table cursors: the
// focused tree row decides which plant receives a generator, and the assertions read whichever row
// is current afterwards. A test that walks a table or adds a row therefore has to focus or locate
// its row again.
class GeneratoriArchivioTest : public EsempioApertoTest {
protected:
    db::Table &Albero() { return finestra->pratica.DBISAMTableEDIFICIO; }
    db::Table &Generatore() { return finestra->pratica.DBISAMTableGENERATORE; }
    // A generator of the shared archive.
    qint64 InArchivio(const char *descrizione, const char *tipo, const char *combustibile,
                      std::initializer_list<std::pair<const char *, QVariant>> altri = {})
    {
        // A table object of its own on the archive folder, separate from the window's tables; the
        // row has to be posted before the chooser dialog is asked to focus it.
        db::Table g(db::Database::openFolder(schema::PercorsoArchivi(percorso("archivi"))), QStringLiteral("GENERATORI"));
        g.open();
        g.append();
        // Only the first pair spells out its type: the element type of the braced list is deduced
        // from it, and the other pairs convert to it. The factors 1.0 and 0.0 differ from the
        // values the tests expect later, so a plain copy of the archive's factors would be
        // noticed.
        for (const auto &[campo, valore] : {std::pair<const char *, QVariant>{"PADRE", 0}, {"TIPO", 1},
                                            {"DESCRIZIONE", descrizione}, {"TIPOGENERATORE", tipo},
                                            {"COMBUSTIBILE", combustibile}, {"FC_EPNR", 1.0}, {"FC_EPR", 0.0}})
            g.field(QLatin1String(campo)).setValue(valore);
        // Written after the defaults and before the post, so an entry that names one of the fields
        // above replaces its value.
        for (const auto &[campo, valore] : altri)
            g.field(QLatin1String(campo)).setValue(valore);
        g.post();
        // The key is not set above, so it is read back from the posted row; the callers use it to
        // focus the row in the dialog.
        return g.field(QStringLiteral("IDUNICO")).asInteger();
    }
    template <class Controllo>
    Controllo *Campo(const char *nome)
    {
        // Searches the whole window by object name, so it suits names where the first match is the
        // wanted one. The check below does not stop the test, so callers must test the pointer
        // before using it.
        auto *c = finestra->findChild<Controllo *>(QLatin1String(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    void Scegli(int tipo)
    {
        // A failed assertion leaves only this helper, and the calling test goes on with whatever
        // row was current. The locate moves the table, then the tree control is focused on the
        // same key so that both stand on one row.
        ASSERT_TRUE(Albero().locate(QStringLiteral("TIPO"), tipo));
        finestra->cxDBTreeListSTRUCT->focusKey(Albero().field(QStringLiteral("IDUNICO")).asInteger());
    }
    // Matches the visible text exactly and gives null when no entry has it, so a changed caption
    // shows up as a failed assertion in the caller.
    QAction *Voce(const QString &testo)
    {
        for (QAction *a : finestra->PopupMenuSTRUTTURAEDIFICIO->findChildren<QAction *>())
            if (a->text() == testo)
                return a;
        return nullptr;
    }
    // "Da archivio ..." on the current row, picking the archive generator.
    void DaArchivio(qint64 id)
    {
        // Registered before the entry is triggered, because the dialog is answered while the
        // trigger is still running. The id is captured by value, so the handler does not depend on
        // this call's parameter.
        QuandoAppare<TTabellaGeneratoriForm>([id](TTabellaGeneratoriForm &f) {
            f.cxDBTreeListGENERATORI->focusKey(id);
            f.ButtonSELEZIONA->click();
        });
        // The menu is never popped up here, so the signal is emitted by hand to let its entries be
        // prepared before their enabled state is checked.
        emit finestra->PopupMenuSTRUTTURAEDIFICIO->aboutToShow();
        QAction *a = Voce(QStringLiteral("Da archivio ..."));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
    }
    void ImpostaData(const QDate &data)
    {
        db::Table &dati = finestra->pratica.DBISAMTableDATI;
        dati.edit();
        dati.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(data);
        dati.post();
        // Drops whatever the change of date reported, so later checks on messages see only what
        // the tested action says.
        messaggi.clear();
    }
};

TEST_F(GeneratoriArchivioTest, AnArchiveGeneratorGoesToThePlantOfTheRowItWasAddedOn)
{
    ImpostaData(QDate(2016, 1, 1));
    const qint64 pompa = InArchivio("Pompa di calore aria-acqua", "POMPA DI CALORE", "Elettricità");
    for (const int riga : {11, 10}) {
        SCOPED_TRACE(riga);
        Scegli(riga);
        // A row of TIPO 10 is the plant itself, while a row of TIPO 11 is a generator whose PADRE
        // is the plant. Both starting points must lead to the same kind of parent for the new row.
        const qint64 impianto = riga == 10 ? Albero().field(QStringLiteral("IDUNICO")).asInteger()
                                           : Albero().field(QStringLiteral("PADRE")).asInteger();
        const int prima = Albero().recordCount();
        DaArchivio(pompa);
        EXPECT_EQ(Albero().recordCount(), prima + 1);
        EXPECT_EQ(Albero().field(QStringLiteral("TIPO")).asInteger(), 11);
        EXPECT_EQ(Albero().field(QStringLiteral("PADRE")).asInteger(), impianto);
        EXPECT_EQ(Albero().field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QStringLiteral("Pompa di calore aria-acqua"));
        // The generator table must have followed the tree to the new row: its key equals the
        // IDGENERATORE held by the tree row.
        EXPECT_EQ(Generatore().field(QStringLiteral("IDUNICO")).asInteger(),
                  Albero().field(QStringLiteral("IDGENERATORE")).asInteger());
        EXPECT_EQ(Generatore().field(QStringLiteral("IDIMPIANTO")).asInteger(), impianto);
        EXPECT_EQ(Generatore().field(QStringLiteral("TIPOGENERATORE")).asString(), QStringLiteral("POMPA DI CALORE"));
        EXPECT_EQ(Generatore().field(QStringLiteral("PRIORITA")).asInteger(), 4);
        // The archive row was written with 1.0, so 1.95 shows that the factor was set anew when
        // the generator was taken.
        EXPECT_DOUBLE_EQ(Generatore().field(QStringLiteral("FC_EPNR")).asDouble(), 1.95) << "the carrier's factors";
    }
}

TEST_F(GeneratoriArchivioTest, ABiomassGeneratorTakesTheOldFactorsBefore2015AndItsCarriersFrom)
{
    const qint64 stufa = InArchivio("Stufa a pellet", "GENERATORE A BIOMASSA", "Pellets");
    // Two consecutive days, so the change of factors is pinned between 30 September and 1 October
    // 2015: 0.3 and 0.7 on the first, 0.2 and 0.8 on the second.
    for (const auto &[data, nonRinnovabile, rinnovabile] :
         {std::tuple{QDate(2015, 9, 30), 0.3, 0.7}, std::tuple{QDate(2015, 10, 1), 0.2, 0.8}}) {
        SCOPED_TRACE(data.toString().toStdString());
        ImpostaData(data);
        // Needed on each pass, since adding a generator leaves the tree on the new row instead of
        // the plant.
        Scegli(10);
        DaArchivio(stufa);
        EXPECT_EQ(Generatore().field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Stufa a pellet"));
        EXPECT_DOUBLE_EQ(Generatore().field(QStringLiteral("FC_EPNR")).asDouble(), nonRinnovabile);
        EXPECT_DOUBLE_EQ(Generatore().field(QStringLiteral("FC_EPR")).asDouble(), rinnovabile);
    }
}

TEST_F(GeneratoriArchivioTest, ThePageTakesTheGeneratorFromTheArchiveAndOpensItsPerformance)
{
    const qint64 pompa = InArchivio("Pompa di calore geotermica", "POMPA DI CALORE", "Elettricità");
    Scegli(11);
    // Kept before the replacement, to tell a row overwritten in place from a new row put in its
    // stead.
    const qint64 id = Generatore().field(QStringLiteral("IDUNICO")).asInteger();
    auto *preleva = finestra->findChild<QPushButton *>(QStringLiteral("SpeedButtonPRELEVAGENERATORE"));
    auto *prestazioni = finestra->findChild<QPushButton *>(QStringLiteral("SpeedButtonCalcolaEtaGNPdC"));
    ASSERT_NE(preleva, nullptr);
    ASSERT_NE(prestazioni, nullptr);
    QuandoAppare<TTabellaGeneratoriForm>([pompa](TTabellaGeneratoriForm &f) {
        f.cxDBTreeListGENERATORI->focusKey(pompa);
        f.ButtonSELEZIONA->click();
    });
    preleva->click();
    EXPECT_EQ(Generatore().field(QStringLiteral("IDUNICO")).asInteger(), id) << "the same generator, replaced";
    EXPECT_EQ(Generatore().field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Pompa di calore geotermica"));
    EXPECT_TRUE(messaggi.texts().isEmpty()) << "a new generator's data are replaced without a question";
    // Stays false both when the dialog never appears and when it appears under another title, so
    // the one check at the end covers both cases.
    bool aperta = false;
    QuandoAppare<TCalcolaEtaGNPdCForm>([&aperta](TCalcolaEtaGNPdCForm &f) {
        aperta = f.windowTitle() == QLatin1String("Prestazioni Pompa di Calore");
        f.ButtonANNULLA->click();
    });
    prestazioni->click();
    EXPECT_TRUE(aperta);
}

TEST_F(GeneratoriArchivioTest, SolarAndPhotovoltaicGeneratorsArePlacedByTheirPriority)
{
    for (const auto &[testo, tipo, priorita] : {std::tuple{"Nuovo Solare Termico", "SOLARE TERMICO", 1},
                                                std::tuple{"Nuovo Fotovoltaico", "FOTOVOLTAICO", -1}}) {
        SCOPED_TRACE(testo);
        Scegli(10);
        emit finestra->PopupMenuSTRUTTURAEDIFICIO->aboutToShow();
        QAction *a = Voce(QLatin1String(testo));
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
        db::Table &g = Generatore();
        EXPECT_EQ(g.field(QStringLiteral("TIPOGENERATORE")).asString(), QLatin1String(tipo));
        EXPECT_EQ(g.field(QStringLiteral("PRIORITA")).asInteger(), priorita);
        // Order and key are copied out first because the loop below moves the cursor of this same
        // table.
        const qint64 ordine = g.field(QStringLiteral("ORDINE")).asInteger();
        const qint64 id = g.field(QStringLiteral("IDUNICO")).asInteger();
        // every generator of the plant that ranks after it comes after it
        for (g.first(); !g.eof(); g.next())
            if (g.field(QStringLiteral("IDUNICO")).asInteger() != id && g.field(QStringLiteral("PRIORITA")).asInteger() > priorita)
                EXPECT_GT(g.field(QStringLiteral("ORDINE")).asInteger(), ordine);
        // Puts the cursor back on the new generator after the walk has run to the end of the
        // table.
        g.locate(QStringLiteral("IDUNICO"), id);
    }
}

// A boiler of the archive with the maker's hot-water efficiency 0.90 (the archive has no choice
// from Prospetto 31): it arrives as 90 % and stays so, the maker's data ticked.
TEST_F(GeneratoriArchivioTest, AnArchiveBoilerKeepsItsHotWaterEfficiency)
{
    const qint64 caldaia = InArchivio("Caldaia murale a condensazione 24 kW", "CALDAIA A GAS A CONDENSAZIONE", "Metano",
                                      {{"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true}, {"POTENZANOMINALE", 24.0},
                                       {"METODO_ETAGN", 2}, {"ETAGN", 0.96}, {"ACSETAGN", 0.90}});
    Scegli(10);
    DaArchivio(caldaia);
    db::Table &g = Generatore();
    ASSERT_EQ(g.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Caldaia murale a condensazione 24 kW"));
    // The table holds the efficiency as a fraction; only the page turns it into per cent, so 0.90
    // here and "90,00" in the field are the same value.
    EXPECT_DOUBLE_EQ(g.field(QStringLiteral("ACSETAGN")).asDouble(), 0.90);
    EXPECT_TRUE(g.field(QStringLiteral("ACSETAGNPRODUTTORE")).asBool());
    EXPECT_DOUBLE_EQ(g.field(QStringLiteral("ETAGN")).asDouble(), 0.96);
    // the page shows it in per cent, and a later set-up of the page keeps it
    finestra->DBISAMTableTIPOGENERATOREChange();
    EXPECT_DOUBLE_EQ(g.field(QStringLiteral("ACSETAGN")).asDouble(), 0.90);
    ui::DbLineEdit *rendimento = nullptr;
    // Looks only inside the generator's pages, so a control of the same name elsewhere in the
    // window cannot be picked up.
    for (ui::DbLineEdit *e : finestra->PageControlGENERATORE->findChildren<ui::DbLineEdit *>())
        if (e->objectName() == QLatin1String("ACSETAGN"))
            rendimento = e;
    ASSERT_NE(rendimento, nullptr);
    EXPECT_EQ(rendimento->text(), QStringLiteral("90,00"));
}

// The coded fields are lists of the standards' captions: the zone's emission terminals and
// Prospetto 31, the generator's Prospetto 31 and its kind of hot-water store; a choice writes the
// code the calculation reads.
TEST_F(GeneratoriArchivioTest, CodedFieldsShowTheirCaptions)
{
    db::Table &albero = Albero();
    ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 1));
    finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
    finestra->DBISAMTableEDIFICIOAfterScroll();
    db::Table &righe = finestra->pratica.DBISAMTableIMPIANTIPERZONA;
    ASSERT_FALSE(righe.isEmpty());
    righe.edit();
    righe.field(QStringLiteral("TIPOEMISSIONE")).setString(QStringLiteral("4"));
    righe.post();
    auto *terminali = Campo<ui::DbComboBox>("TIPOEMISSIONE");
    ASSERT_NE(terminali, nullptr);
    EXPECT_EQ(terminali->currentText(), QStringLiteral("Radiatori su parete esterna isolata"));
    EXPECT_EQ(terminali->count(), 20);
    const int pannelli = terminali->findText(QStringLiteral("Pannelli annegati a pavimento"));
    terminali->setCurrentIndex(pannelli);
    // Qt emits this signal only for a user's choice, not for an index set from code, so without it
    // the new code would not be expected in the table.
    emit terminali->activated(pannelli);  // as the user's choice in the list
    EXPECT_EQ(righe.field(QStringLiteral("TIPOEMISSIONE")).asString(), QStringLiteral("9"));
    auto *zona31 = Campo<ui::DbComboBox>("ACSPROSPETTO31INDEX");
    ASSERT_NE(zona31, nullptr);
    // Looks the entry up by its stored code 9, not by its position in the list.
    EXPECT_EQ(zona31->itemText(zona31->findValue(9)), QStringLiteral("Bollitore ad accumulo a fuoco diretto a condensazione"));

    Scegli(11);
    finestra->DBISAMTableEDIFICIOAfterScroll();
    db::Table &g = Generatore();
    for (const auto &[campo, valore] : {std::pair<const char *, QVariant>{"ACSPROSPETTO31INDEX", 7},
                                        {"TIPOACCUMULATOREACS", QStringLiteral("B")}}) {
        g.edit();
        g.field(QLatin1String(campo)).setValue(valore);
        g.post();
    }
    // The zone page has a field named ACSPROSPETTO31INDEX too, so a search of the whole window
    // could return the zone's list; the loop below is limited to the generator's pages.
    QComboBox *prospetto = nullptr, *accumulo = nullptr;
    for (ui::DbComboBox *c : finestra->PageControlGENERATORE->findChildren<ui::DbComboBox *>()) {
        if (c->objectName() == QLatin1String("ACSPROSPETTO31INDEX"))
            prospetto = c;
        if (c->objectName() == QLatin1String("TIPOACCUMULATOREACS"))
            accumulo = c;
    }
    ASSERT_NE(prospetto, nullptr);
    ASSERT_NE(accumulo, nullptr);
    EXPECT_EQ(prospetto->currentText(), QStringLiteral("Bollitore elettrico ad accumulo"));
    EXPECT_EQ(prospetto->count(), 9);
    EXPECT_EQ(accumulo->currentText(), QStringLiteral("B - Accumulatore nel locale della centrale termica"));
    EXPECT_EQ(accumulo->count(), 3);
}

} // namespace
