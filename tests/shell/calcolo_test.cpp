// The calculation command of the project window on the sample house: the result pages, the
// error list with its jump to the item at fault, the real-time recalculation of the elements.

#include "shell_fixture.h"

#include "platform/ui/db_grid.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/nav_bar.h"
#include "project/nuove_voci.h"
#include "shell/comando_calcolo.h"
#include "shell/errori_calcolo_form.h"
#include "shell/pagine_risultati.h"
#include "shell/servizi_calcolo.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

namespace {

// The tests compare the first row of the checks with this text by full equality, so a change of
// the headline in the program has to be repeated here.
const QString kBloccante = QStringLiteral("IMPOSSIBILE EFFETTUARE CORRETTAMENTE I CALCOLI E LE VERIFICHE DI LEGGE");

// The sample house open over archives with the municipalities, which its climate needs.
class CalcoloTest : public ShellTest {
protected:
    // The archives have to exist before the sample is opened. A fatal failure in this method makes
    // the test framework skip the test body, which is why the tests use the window pointer without
    // checking it.
    void SetUp() override
    {
        UsaServiziCalcolo();
        ShellTest::SetUp();
        // Archives left by an earlier run are deleted first, so each test starts from freshly
        // built ones.
        QDir(percorso("archivi")).removeRecursively();
        // QV_DATA must name the data folder. When it is unset the variable reads as an empty
        // string and the sources would be looked for under /archivi/sorgenti.
        CreaArchiviCondivisi(percorso("archivi"), qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti"));
        Avvia().btnApriClick(TMainForm::Origine::Recenti, Esempio());
        finestra = principale->FinestraAttiva();
        ASSERT_NE(finestra, nullptr);
    }
    TPraticaForm *finestra = nullptr;
    PagineRisultati &Risultati() { return *finestra->risultati; }
    int Righe(ui::DbGrid *g) { return g->model()->rowCount(); }
    // Clicks the first button of the navigation bar with exactly this text. FAIL leaves only this
    // helper, not the test that called it, so the callers check the active page afterwards.
    void Collegamento(const char *testo)
    {
        for (QToolButton *b : finestra->dxNavBar1->findChildren<QToolButton *>())
            if (b->text() == QString::fromUtf8(testo)) {
                b->click();
                return;
            }
        FAIL() << testo;
    }
    // The visible legal-check rows: description and outcome.
    std::vector<std::pair<QString, QString>> RigheVerifiche()
    {
        std::vector<std::pair<QString, QString>> righe;
        // This is the page's own table and not a copy: the loop leaves its cursor past the last
        // row. The position in the returned list also serves as the row number for ClicVerifica,
        // so the order must stay that of the table.
        db::Table &t = Risultati().RigheVerifiche();
        for (t.first(); !t.eof(); t.next())
            righe.emplace_back(t.field(QStringLiteral("DESCRIZIONE")).asString(), t.field(QStringLiteral("ESITO")).asString());
        return righe;
    }
};

TEST_F(CalcoloTest, PressingCalculateFillsTheMonthlyTheCheckAndTheBalanceGrids)
{
    Collegamento("Rendimenti, fabbisogni ed EP");
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetCALCOLI"));
    finestra->cxBtnVerifica->click();
    // click() runs the connected code before it returns, so the calculation must already be over
    // here and the window enabled again.
    EXPECT_FALSE(CalcoloFinestraInCorso(*finestra));
    EXPECT_TRUE(finestra->isEnabled());
    ASSERT_GT(Righe(Risultati().cxGridVERIFICHEMENSILI), 5);
    // the building's rows only, with the months of the heating season and the total
    const QAbstractItemModel *m = Risultati().cxGridVERIFICHEMENSILI->model();
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descrizione"));
    EXPECT_EQ(m->headerData(m->columnCount() - 1, Qt::Horizontal).toString(), QStringLiteral("TOTALE"));
    db::Table &h = finestra->pratica.DBISAMTableVERIFICHEMENSILI;
    for (h.first(); !h.eof(); h.next())
        EXPECT_EQ(h.field(QStringLiteral("IDUNICOEDIFICIO")).asInteger(), -1);
    // The shipped archives lack the licensed climate stations and glazing tables: the checks
    // list what stops them under the blocking headline, each with its link.
    const auto verifiche = RigheVerifiche();
    // Stops the test before the reads of front() and of the third row below, which need that many
    // rows.
    ASSERT_GT(verifiche.size(), 3u);
    EXPECT_EQ(verifiche.front().first, kBloccante);
    EXPECT_TRUE(EsistonoErroriBloccanti(*finestra));
    EXPECT_TRUE(verifiche[2].second.startsWith(QStringLiteral("CODICE.")));
    EXPECT_EQ(Righe(Risultati().cxGridVERIFICHELEGGE), int(verifiche.size()));

    Collegamento("Bilancio energetico e consumi");
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetFABBISOGNICOMBUSTIBILE"));
    EXPECT_GT(Righe(Risultati().cxGridINDICI), 0);
    EXPECT_GT(Righe(Risultati().cxGridENERGIAPRIMARIA), 0);
    EXPECT_GT(Righe(Risultati().cxGridBILANCIO), 0);
    EXPECT_EQ(Risultati().cxImageComboBoxZONABILANCIO->itemText(0), QStringLiteral("Tutte le zone"));
    // The first entry stands for all the zones together, so two entries mean that at least one
    // single zone is offered.
    EXPECT_GE(Risultati().cxImageComboBoxZONABILANCIO->count(), 2);
}

TEST_F(CalcoloTest, AZoneWithoutElementsIsListedAndItsLinkSelectsTheZone)
{
    AppendiZonaProgetto(finestra->pratica, QStringLiteral("Zona senza elementi"), true);
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Zona senza elementi")));
    const qint64 zona = albero.field(QStringLiteral("IDUNICO")).asInteger();
    // The cursor is moved to another item of the tree, so that finding the new zone selected later
    // can only be the work of the link.
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Casa unifamiliare")));
    ASSERT_TRUE(finestra->cxBtnVerificaClick());
    const auto verifiche = RigheVerifiche();
    ASSERT_FALSE(verifiche.empty());
    EXPECT_EQ(verifiche.front().first, kBloccante);
    // -1 means not found. The ASSERT after the loop stops the test then, before the value is cast
    // to size_t and used as an index.
    int riga = -1;
    for (int i = 0; i < int(verifiche.size()); ++i)
        if (verifiche[size_t(i)].first == QStringLiteral("Non sono stati definiti gli elementi della Zona non servita  [Zona senza elementi]"))
            riga = i;
    ASSERT_GE(riga, 0);
    EXPECT_EQ(verifiche[size_t(riga)].second, QStringLiteral("CODICE.04"));
    EXPECT_TRUE(verifiche[size_t(riga)].second.startsWith(QStringLiteral("CODICE.")));
    Risultati().ClicVerifica(0);  // the headline has no link
    // Clicking the headline must leave the selection away from the new zone; otherwise the click
    // on the right row would prove nothing.
    EXPECT_NE(albero.field(QStringLiteral("IDUNICO")).asInteger(), zona);
    Risultati().ClicVerifica(riga);
    EXPECT_EQ(albero.field(QStringLiteral("IDUNICO")).asInteger(), zona);
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetZONANONSERVITA"));
}

TEST_F(CalcoloTest, AnElementsAreaRecalculatesOnceInRealTimeAndNeverOtherwise)
{
    int ricalcoli = 0;
    // auto takes a copy of the original function. With a reference, the wrapper assigned below
    // would end up calling itself without end.
    const auto motore = finestra->CalcolaElementiDisperdenti;
    finestra->CalcolaElementiDisperdenti = [&] {
        ++ricalcoli;
        motore();
    };
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Soggiorno e cucina")));
    // The test edits the first row of the elements table, so it focuses a room in the tree and
    // stops if no element is listed for it.
    finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
    db::Table &elementi = finestra->pratica.DBISAMTableELEMENTI;
    ASSERT_FALSE(elementi.isEmpty());
    db::Table &dati = finestra->pratica.DBISAMTableDATI;
    for (const bool tempoReale : {true, false}) {
        // The counter restarts before the setting is written, so a recalculation set off by that
        // write would be counted as well and fail the check.
        ricalcoli = 0;
        dati.edit();
        dati.field(QStringLiteral("CALCOLIREALTIME")).setBool(tempoReale);
        dati.post();
        elementi.first();
        // The value is read again in each pass because the first pass has already raised it: a
        // dimension of 10 becomes 11 with real time on, then 12 with it off.
        const double prima = elementi.field(QStringLiteral("DIMENSIONE")).asDouble();
        elementi.edit();
        elementi.field(QStringLiteral("DIMENSIONE")).setDouble(prima + 1);
        elementi.post();
        EXPECT_EQ(ricalcoli, tempoReale ? 1 : 0) << tempoReale;
        // The recalculation must neither overwrite the typed dimension nor move the table to
        // another row, since the value is read from the current one.
        EXPECT_DOUBLE_EQ(elementi.field(QStringLiteral("DIMENSIONE")).asDouble(), prima + 1);
        EXPECT_EQ(dati.field(QStringLiteral("CALCOLIREALTIME")).asBool(), tempoReale);
    }
}

} // namespace
