// The calculation command of the project window on the sample house: the result pages, the
// error list with its jump to the item at fault, the real-time recalculation of the elements.

#include "../shell_fixture.h"

#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/nav_bar.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "project/documento_fixture.h"
#include "support/database_disco_pieno.h"
#include "project/items/nuove_voci.h"
#include "calc/verification/verifica_trasmittanze_limite.h"
#include "shell/commands/comando_calcolo.h"
#include "shell/project_window/pages/colonne_elementi.h"
#include "shell/project_window/errori_calcolo_form.h"
#include "shell/project_window/pages/pagine_risultati.h"
#include "shell/commands/servizi_calcolo.h"

#include <QComboBox>
#include <algorithm>
#include <QLabel>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTabWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

const QString kBloccante = QStringLiteral("IMPOSSIBILE EFFETTUARE CORRETTAMENTE I CALCOLI E LE VERIFICHE DI LEGGE");

class CalcoloTest : public EsempioConComuniTest {
protected:
    PagineRisultati &Risultati() { return *finestra->risultati; }
    int Righe(ui::DbGrid *g) { return g->model()->rowCount(); }
    // The visible legal-check rows: description and outcome.
    std::vector<std::pair<QString, QString>> RigheVerifiche()
    {
        std::vector<std::pair<QString, QString>> righe;
        db::Table &t = Risultati().RigheVerifiche();
        for (t.first(); !t.eof(); t.next())
            righe.emplace_back(t.field(QStringLiteral("DESCRIZIONE")).asString(), t.field(QStringLiteral("ESITO")).asString());
        return righe;
    }
    // A tabulated generation efficiency never worked out (still the initial 100 %): a blocking
    // error of the boiler, with a long text; calculated.
    void CalcolaConErroreLungo()
    {
        db::Table &caldaia = finestra->pratica.DBISAMTableGENERATORE;
        ASSERT_TRUE(caldaia.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("Caldaia murale a condensazione")));
        for (const auto &[campo, valore] : {std::pair{"METODO_ETAGN", 1.0}, std::pair{"ETAGN", 1.0}}) {
            caldaia.edit();
            caldaia.field(QLatin1String(campo)).setValue(valore);
            if (caldaia.editing())
                caldaia.post();
        }
        ASSERT_EQ(caldaia.field(QStringLiteral("METODO_ETAGN")).asInteger(), 1);
        ASSERT_EQ(caldaia.field(QStringLiteral("ETAGN")).asDouble(), 1.0);
        ASSERT_TRUE(finestra->cxBtnVerificaClick());
    }
};

TEST_F(CalcoloTest, PressingCalculateFillsTheMonthlyTheCheckAndTheBalanceGrids)
{
    Collegamento("Rendimenti, fabbisogni ed EP");
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetCALCOLI"));
    finestra->cxBtnVerifica->click();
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
    // The shipped archives lack the licensed climate stations, which stops nothing: the checks
    // are shown with their outcomes, no row is an error link.
    const auto verifiche = RigheVerifiche();
    ASSERT_GT(verifiche.size(), 3u);
    EXPECT_FALSE(EsistonoErroriBloccanti(*finestra));
    for (const auto &[descrizione, esito] : verifiche) {
        EXPECT_NE(descrizione, kBloccante);
        EXPECT_FALSE(esito.startsWith(QStringLiteral("CODICE."))) << descrizione.toStdString();
    }
    EXPECT_EQ(Righe(Risultati().cxGridVERIFICHELEGGE), int(verifiche.size()));

    Collegamento("Bilancio energetico e consumi");
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetFABBISOGNICOMBUSTIBILE"));
    EXPECT_GT(Righe(Risultati().cxGridINDICI), 0);
    EXPECT_GT(Righe(Risultati().cxGridENERGIAPRIMARIA), 0);
    EXPECT_GT(Righe(Risultati().cxGridBILANCIO), 0);
    EXPECT_EQ(Risultati().cxImageComboBoxZONABILANCIO->itemText(0), QStringLiteral("Tutte le zone"));
    EXPECT_GE(Risultati().cxImageComboBoxZONABILANCIO->count(), 2);
}

// The results are tables in memory: a document calculated, saved and opened again calculates
// when its results page is asked for, from the navigation bar, and shows every row of the first
// calculation again, the condensation check's verdict too: the project's option to omit that
// check on screen (on in the sample) leaves it out only of the later calculations of the window,
// and only once the data changed since the verdict; until "Calcola" the row then says so.
TEST_F(CalcoloTest, ADocumentOpenedAgainShowsTheSameCheckRows)
{
    const QString percorso = finestra->pratica.cNomeFileQuovara;
    const QString condensa = QStringLiteral("Verifica condense interstiziali e superficiali");
    for (const bool omessa : {true, false}) {
        SCOPED_TRACE(omessa ? "condensation omitted on screen" : "every check on screen");
        db::Table &dati = finestra->pratica.DBISAMTableDATI;  // of this loop's window
        dati.edit();
        dati.field(QStringLiteral("OMETTICONDENSAVIDEO")).setBool(omessa);
        dati.post();
        Collegamento("Rendimenti, fabbisogni ed EP");
        finestra->cxBtnVerifica->click();
        const auto calcolate = RigheVerifiche();
        ASSERT_TRUE(std::any_of(calcolate.begin(), calcolate.end(), [&](const auto &r) { return r.first == condensa; }));
        ASSERT_TRUE(principale->SalvaDocumento(finestra, false));
        Chiudi(finestra);
        ASSERT_EQ(principale->FinestraAttiva(), nullptr);

        principale->btnApriClick(TMainForm::Origine::Recenti, percorso);
        finestra = principale->FinestraAttiva();
        ASSERT_NE(finestra, nullptr);
        Collegamento("Rendimenti, fabbisogni ed EP");
        EXPECT_EQ(RigheVerifiche(), calcolate);
        EXPECT_EQ(Righe(Risultati().cxGridVERIFICHELEGGE), int(calcolate.size()));

        // asked for again with the same data: the verdict stays as calculated
        Collegamento("Dati dell'opera");
        Collegamento("Rendimenti, fabbisogni ed EP");
        EXPECT_EQ(RigheVerifiche(), calcolate);

        // the data changed: the check is left out, and its row says how to run it
        Collegamento("Dati dell'opera");
        const auto riflettanza = [this](double di) {
            db::Table &d = finestra->pratica.DBISAMTableDATI;  // of the window opened again
            d.edit();
            d.field(QStringLiteral("RIFLETTANZACIRCOSTANTE")).setDouble(d.field(QStringLiteral("RIFLETTANZACIRCOSTANTE")).asDouble() + di);
            d.post();
        };
        riflettanza(0.1);
        Collegamento("Rendimenti, fabbisogni ed EP");
        const auto cambiate = RigheVerifiche();
        ASSERT_EQ(cambiate.size(), calcolate.size());
        for (size_t i = 0; i < cambiate.size(); ++i)
            if (omessa && cambiate[i].first == condensa)
                EXPECT_EQ(cambiate[i].second, QStringLiteral("omessa a video: premere \"Calcola\""));
        riflettanza(-0.1);
        finestra->cxBtnVerifica->click();
        EXPECT_EQ(RigheVerifiche(), calcolate);
        ASSERT_TRUE(principale->SalvaDocumento(finestra, false));
    }
    EXPECT_TRUE(messaggi.messages().empty()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
}

// The result grids show their names whole: the symbols and descriptions of the monthly rows, the
// names of the indices, and every outcome of the checks.
TEST_F(CalcoloTest, TheResultGridsShowTheirNamesWhole)
{
    Collegamento("Rendimenti, fabbisogni ed EP");
    finestra->cxBtnVerifica->click();
    Collegamento("Bilancio energetico e consumi");
    const struct {
        ui::DbGrid *griglia;
        const char *campo;
    } casi[] = {
        {Risultati().cxGridVERIFICHEMENSILI, "TIPOCALCOLO"},
        {Risultati().cxGridVERIFICHEMENSILI, "DESCRIZIONE"},
        {Risultati().cxGridINDICI, "SERVIZIO"},
        {Risultati().cxGridENERGIAPRIMARIA, "SERVIZIO"},
        {Risultati().cxGridVERIFICHELEGGE, "ESITO"},
    };
    for (const auto &c : casi) {
        const int colonna = c.griglia->gridModel()->columnOfField(QLatin1String(c.campo));
        ASSERT_GE(colonna, 0) << c.campo;
        const QAbstractItemModel *m = c.griglia->model();
        ASSERT_GT(m->rowCount(), 0) << c.campo;
        int serve = 0;
        QString piuLungo;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString testo = m->index(r, colonna).data().toString();
            if (const int w = c.griglia->fontMetrics().horizontalAdvance(testo); w > serve) {
                serve = w;
                piuLungo = testo;
            }
        }
        EXPECT_GE(c.griglia->columnWidth(colonna), serve) << c.griglia->objectName().toStdString() << " " << c.campo
                                                           << ": " << piuLungo.toStdString();
    }
}

TEST_F(CalcoloTest, AZoneWithoutElementsIsListedAndItsLinkSelectsTheZone)
{
    AppendiZonaProgetto(finestra->pratica, QStringLiteral("Zona senza elementi"), true);
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Zona senza elementi")));
    const qint64 zona = albero.field(QStringLiteral("IDUNICO")).asInteger();
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Casa unifamiliare")));
    ASSERT_TRUE(finestra->cxBtnVerificaClick());
    const auto verifiche = RigheVerifiche();
    ASSERT_FALSE(verifiche.empty());
    EXPECT_EQ(verifiche.front().first, kBloccante);
    int riga = -1;
    for (int i = 0; i < int(verifiche.size()); ++i)
        if (verifiche[size_t(i)].first == QStringLiteral("Non sono stati definiti gli elementi della Zona non servita  [Zona senza elementi]"))
            riga = i;
    ASSERT_GE(riga, 0);
    EXPECT_EQ(verifiche[size_t(riga)].second, QStringLiteral("CODICE.04"));
    EXPECT_TRUE(verifiche[size_t(riga)].second.startsWith(QStringLiteral("CODICE.")));
    Risultati().ClicVerifica(0);  // the headline has no link
    EXPECT_NE(albero.field(QStringLiteral("IDUNICO")).asInteger(), zona);
    Risultati().ClicVerifica(riga);
    EXPECT_EQ(albero.field(QStringLiteral("IDUNICO")).asInteger(), zona);
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetZONANONSERVITA"));
}

TEST_F(CalcoloTest, AnElementsAreaRecalculatesOnceInRealTimeAndNeverOtherwise)
{
    int ricalcoli = 0;
    const auto motore = finestra->CalcolaElementiDisperdenti;
    finestra->CalcolaElementiDisperdenti = [&] {
        ++ricalcoli;
        motore();
    };
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Soggiorno e cucina")));
    finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
    db::Table &elementi = finestra->pratica.DBISAMTableELEMENTI;
    ASSERT_FALSE(elementi.isEmpty());
    db::Table &dati = finestra->pratica.DBISAMTableDATI;
    for (const bool tempoReale : {true, false}) {
        ricalcoli = 0;
        dati.edit();
        dati.field(QStringLiteral("CALCOLIREALTIME")).setBool(tempoReale);
        dati.post();
        elementi.first();
        const double prima = elementi.field(QStringLiteral("DIMENSIONE")).asDouble();
        elementi.edit();
        elementi.field(QStringLiteral("DIMENSIONE")).setDouble(prima + 1);
        elementi.post();
        EXPECT_EQ(ricalcoli, tempoReale ? 1 : 0) << tempoReale;
        EXPECT_DOUBLE_EQ(elementi.field(QStringLiteral("DIMENSIONE")).asDouble(), prima + 1);
        EXPECT_EQ(dati.field(QStringLiteral("CALCOLIREALTIME")).asBool(), tempoReale);
    }
}

} // namespace

namespace {

// The 2015 scale as its decree writes it: the upper bounds of each class, as multiples of the
// reference building's EPgl,nren (a bound belongs to the class below it).
QString ClasseDaRapporto(double r)
{
    const std::pair<double, const char *> scala[] = {{0.40, "A4"}, {0.60, "A3"}, {0.80, "A2"}, {1.00, "A1"}, {1.20, "B"},
                                                     {1.50, "C"},  {2.00, "D"},  {2.60, "E"},  {3.50, "F"}};
    for (const auto &[limite, classe] : scala)
        if (r <= limite)
            return QLatin1String(classe);
    return QStringLiteral("G");
}

double NumeroItaliano(const QString &testo)
{
    QString t = testo;
    return t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

TEST_F(CalcoloTest, TheBalancePageShowsTheEnergyClassAndTheRatioItComesFrom)
{
    Collegamento("Bilancio energetico e consumi");
    ASSERT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetFABBISOGNICOMBUSTIBILE"));
    const QString classe = Risultati().LabelClasseEnergetica->text();
    const QString indici = Risultati().LabelIndiciClasse->text();
    ASSERT_FALSE(classe.isEmpty()) << indici.toStdString();
    // The real building's index is the one of the indices grid.
    const QAbstractItemModel *m = Risultati().cxGridINDICI->model();
    QString epgl;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->data(m->index(r, 0)).toString().startsWith(QStringLiteral("EPgl")))
            epgl = m->data(m->index(r, 1)).toString();
    ASSERT_FALSE(epgl.isEmpty());
    EXPECT_TRUE(indici.contains(QStringLiteral("EPgl,nren edificio reale: ") + epgl + QStringLiteral(" kWh/m² anno")))
        << indici.toStdString();
    // The class is the decree's for the ratio shown.
    const QRegularExpressionMatch rapporto =
        QRegularExpression(QStringLiteral("EPgl,nren / EPgl,nren,rif = ([0-9.,]+)")).match(indici);
    ASSERT_TRUE(rapporto.hasMatch()) << indici.toStdString();
    const QRegularExpressionMatch rif = QRegularExpression(QStringLiteral("rif[^:]*: ([0-9.,]+) kWh")).match(indici);
    ASSERT_TRUE(rif.hasMatch());
    const double r = NumeroItaliano(epgl) / NumeroItaliano(rif.captured(1));
    EXPECT_NEAR(NumeroItaliano(rapporto.captured(1)), r, 0.006);
    EXPECT_EQ(classe, ClasseDaRapporto(r));
    // Nothing blocks the sample's calculation: the class is not marked indicative, and the
    // figure says which rating's reference building gave it.
    EXPECT_FALSE(indici.contains(QStringLiteral("indicativa"))) << indici.toStdString();
    EXPECT_TRUE(indici.contains(QStringLiteral("EPgl,nren,rif (2019/21, valutazione di progetto): ")))
        << indici.toStdString();

    // An older project has no class of the 2015 scale, and the page says why.
    db::Table &dati = finestra->pratica.DBISAMTableDATI;
    dati.edit();
    dati.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(QDate(2014, 6, 1));
    dati.post();
    ASSERT_TRUE(finestra->cxBtnVerificaClick());
    Risultati().RiepilogaBilancio();
    EXPECT_TRUE(Risultati().LabelClasseEnergetica->text().isEmpty());
    EXPECT_TRUE(Risultati().LabelIndiciClasse->text().contains(QStringLiteral("1° ottobre 2015")));
}

TEST_F(CalcoloTest, CalculateKeepsItsPageAndItsProjectInFront)
{
    messaggi.answer(Button::Yes);  // the same document again, read-only
    principale->btnApriClick(TMainForm::Origine::Recenti, Esempio());
    TPraticaForm *seconda = principale->FinestraAttiva();
    ASSERT_NE(seconda, finestra);
    for (TPraticaForm *f : {seconda, finestra}) {
        principale->AreaDocumenti()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(f->parentWidget()));
        QCoreApplication::processEvents();  // what opening and activating left queued, as a user's pause would
        ASSERT_EQ(principale->FinestraAttiva(), f);
        for (QToolButton *b : f->dxNavBar1->findChildren<QToolButton *>())
            if (b->text() == QStringLiteral("Rendimenti, fabbisogni ed EP"))
                b->click();
        ASSERT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetCALCOLI"));
        f->cxBtnVerifica->setFocus();
        f->cxBtnVerifica->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(principale->FinestraAttiva(), f);
        EXPECT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetCALCOLI"));  // not the page of the tree's item
        EXPECT_GT(Righe(f->risultati->cxGridVERIFICHEMENSILI), 5);
    }
    // The other window keeps its own page too.
    EXPECT_EQ(seconda->PaginaAttiva(), QStringLiteral("TabSheetCALCOLI"));
}

TEST_F(CalcoloTest, AProjectWithoutMunicipalityIsNotCalculatedAndShowsItsGeneralData)
{
    db::Table &dati = finestra->pratica.DBISAMTableDATI;
    dati.edit();
    dati.field(QStringLiteral("COMUNE")).setString(QString());
    dati.post();
    messaggi.clear();
    Collegamento("Rendimenti, fabbisogni ed EP");
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Impossibile eseguire i calcoli: non è stato indicato il comune "
                                                           "dell'edificio. Indicarlo nella pagina \"Dati dell'opera\".")});
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetDATIOPERA"));
    EXPECT_FALSE(finestra->pratica.DBISAMTableVERIFICHEMENSILI.active() && !finestra->pratica.DBISAMTableVERIFICHEMENSILI.isEmpty());
    EXPECT_FALSE(finestra->cxBtnVerificaClick());
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetDATIOPERA"));
}

TEST_F(CalcoloTest, TheErrorListShowsWholeTextsAndItsJumpOpensTheTabOfTheFieldAtFault)
{
    ASSERT_NO_FATAL_FAILURE(CalcolaConErroreLungo());
    ui::DbGrid *g = Risultati().cxGridVERIFICHELEGGE;
    EXPECT_TRUE(g->wordWrap());
    const QAbstractItemModel *m = g->model();
    db::Table &errori = finestra->pratica.DBISAMTableERRORI;
    int lunghi = 0, generatore = -1;
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString testo = m->data(m->index(r, 0)).toString();
        EXPECT_EQ(m->data(m->index(r, 0), Qt::ToolTipRole).toString(), testo);
        if (testo.size() > 150) {  // longer than the check row keeps
            ++lunghi;
            EXPECT_TRUE(errori.locate(QStringLiteral("DESCRIZIONE"), testo)) << testo.toStdString();
        }
        if (testo.contains(QStringLiteral("[Caldaia murale a condensazione]")))
            generatore = r;
    }
    EXPECT_GT(lunghi, 0);
    // The reference generation efficiency of the boiler: the heating tab, where its efficiency is.
    ASSERT_GE(generatore, 0);
    Risultati().ClicVerifica(generatore);
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetGENERATORE"));
    EXPECT_EQ(finestra->PageControlGENERATORE->currentWidget()->objectName(), QStringLiteral("TabSheetGENRISCALDAMENTO"));
}

// An error longer than a row shows once, whole, in the error list: the rows that hold the rest
// of its text for the print are not shown again below it.
TEST_F(CalcoloTest, AWrappedErrorShowsOnceInTheErrorList)
{
    ASSERT_NO_FATAL_FAILURE(CalcolaConErroreLungo());
    ui::DbGrid *g = Risultati().cxGridVERIFICHELEGGE;
    const QAbstractItemModel *m = g->model();
    QStringList visibili;
    for (int r = 0; r < m->rowCount(); ++r)
        if (!g->isRowHidden(r))
            visibili << m->data(m->index(r, 0)).toString();
    db::Table &errori = finestra->pratica.DBISAMTableERRORI;
    int lunghi = 0;
    for (errori.first(); !errori.eof(); errori.next()) {
        const QString testo = errori.field(QStringLiteral("DESCRIZIONE")).asString();
        if (testo.size() <= 150)  // one row holds it
            continue;
        ++lunghi;
        SCOPED_TRACE(testo.toStdString());
        EXPECT_EQ(visibili.count(testo), 1);
        for (const QString &v : visibili)
            if (v != testo && !v.trimmed().isEmpty())
                EXPECT_FALSE(testo.contains(v)) << v.toStdString();
    }
    EXPECT_GT(lunghi, 0);
}

TEST_F(CalcoloTest, AfterACalculationTheZoneShowsTheSumsOfItsEditedRooms)
{
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Bagno")));
    const double bagno = albero.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Abitazione")));
    const double zona = albero.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
    ASSERT_GT(zona, bagno);
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Bagno")));
    albero.edit();  // real time is off: the zone waits for the calculation
    albero.field(QStringLiteral("SUPERFICIENETTA")).setDouble(bagno + 4);
    albero.post();
    ASSERT_TRUE(finestra->cxBtnVerificaClick());
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Abitazione")));
    finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
    EXPECT_NEAR(albero.field(QStringLiteral("SUPERFICIENETTA")).asDouble(), zona + 4, 1e-9);
    for (ui::DbLineEdit *e : finestra->TabSheetZONA->findChildren<ui::DbLineEdit *>())
        if (e->link().fieldName() == QLatin1String("SUPERFICIENETTA"))
            EXPECT_EQ(e->text(), QLocale(QLocale::Italian).toString(zona + 4, 'f', 2));
}

// A new municipality that no station serves (the shipped archives hold none): the monthly
// climate typed for the old site stays only when the user says so; without it the calculation
// stops with the values to type and their page. The envelope stays as it is, calculation after
// calculation, wherever the site.
TEST_F(CalcoloTest, ANewMunicipalityWithoutStationAsksWhetherTheTypedClimateStays)
{
    db::Table &dati = finestra->pratica.DBISAMTableDATI;
    const auto comune = [&](const char *nome, Button risposta) {
        messaggi.clear();
        messaggi.answer(risposta);
        dati.edit();
        dati.field(QStringLiteral("COMUNE")).setString(QLatin1String(nome));
        dati.post();
    };
    const auto solai = [&] {
        QStringList u;
        db::Table t(db::Database::openFolder(finestra->pratica.cArchivioPath), QStringLiteral("STRUTTUREH"));
        t.open();
        for (t.first(); !t.eof(); t.next())
            u << t.field(QStringLiteral("CODICE")).asString() + QLatin1Char(' ')
                     + QString::number(t.field(QStringLiteral("TRASMITTANZA")).asDouble());
        return u;
    };
    const QStringList attesi{QStringLiteral("SOL.001 0.411"), QStringLiteral("SOL.002 0.282")};
    ASSERT_TRUE(finestra->cxBtnVerificaClick());
    EXPECT_EQ(solai(), attesi);
    const double gennaio = dati.field(QStringLiteral("GLASER_TEMPEXT_GEN")).asDouble();

    comune("Bologna", Button::Yes);
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].kind, RecordedMessage::Kind::YesNo);
    EXPECT_EQ(messaggi.messages()[0].focus, Button::No);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(DomandaClimaMensileNuovoComune(QStringLiteral("BOLOGNA"))))
        << messaggi.texts()[0].toStdString();
    EXPECT_EQ(dati.field(QStringLiteral("COMUNE")).asString(), QStringLiteral("BOLOGNA"));
    EXPECT_EQ(dati.field(QStringLiteral("GLASER_TEMPEXT_GEN")).asDouble(), gennaio);
    for (int volta = 0; volta < 2; ++volta) {
        ASSERT_TRUE(finestra->cxBtnVerificaClick());
        EXPECT_EQ(solai(), attesi) << volta;
    }

    comune("MILANO", Button::No);
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(dati.field(QStringLiteral("GLASER_TEMPEXT_GEN")).asDouble(), 0.0);
    EXPECT_EQ(dati.field(QStringLiteral("ZONACLIMA")).asString(), QStringLiteral("E"));
    messaggi.clear();
    EXPECT_FALSE(finestra->cxBtnVerificaClick());
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Impossibile eseguire i calcoli: nessuna stazione climatica "
                                                              "dell'archivio fornisce i dati climatici del comune \"MILANO\"")))
        << messaggi.texts()[0].toStdString();
    EXPECT_TRUE(messaggi.texts()[0].contains(
        QStringLiteral("Temperature: tutti i mesi; Umidità Relativa: tutti i mesi; Irradiamento Nord: tutti i mesi")));
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetDATICLIMATICI"));
    EXPECT_EQ(solai(), attesi);

    // the project's coordinates typed in follow the municipality again at the next derivation
    // only: no question for them
    messaggi.clear();
    dati.edit();
    dati.field(QStringLiteral("ALTITUDINE")).setInteger(300);
    dati.post();
    EXPECT_TRUE(messaggi.messages().empty());
    EXPECT_EQ(dati.field(QStringLiteral("ALTITUDINE")).asInteger(), 300);
}

// One window type at two sizes (1.20 × 1.40 in the living room, 0.60 × 1.00 in the bathroom):
// the room's grid shows each element's Uw at its own size, the one the transmittance check shows
// for that size, not the type's value of the size calculated last.
TEST_F(CalcoloTest, TheRoomsGridAndTheCheckShowTheSameWindowTransmittance)
{
    ASSERT_TRUE(finestra->cxBtnVerificaClick());
    const auto uGriglia = [this](const char *vano, double larghezza, double altezza) {
        ScegliVoce(QString::fromUtf8(vano));
        db::Table &e = finestra->pratica.DBISAMTableELEMENTI;
        int riga = 0;
        for (e.first(); !e.eof(); e.next(), ++riga)
            if (e.field(QStringLiteral("CODICESTRUTTURA")).asString() == QLatin1String("INF.001")
                && std::abs(e.field(QStringLiteral("DIMENSIONE")).asDouble() - larghezza) < 1e-6
                && std::abs(e.field(QStringLiteral("ALTEZZA")).asDouble() - altezza) < 1e-6)
                return TrasmittanzaElemento(finestra->pratica, riga).toDouble();
        ADD_FAILURE() << vano;
        return 0.0;
    };
    const double soggiorno = uGriglia("Soggiorno e cucina", 1.2, 1.4), bagno = uGriglia("Bagno", 0.6, 1.0);
    VerificaTrasmittanzeLimite(finestra->pratica, 1, false, nullptr, nullptr);
    db::Table controllo(db::Database::memory(), finestra->pratica.DBISAMTableTRASMITTANZALIMITE.tableName());
    controllo.open();
    std::map<std::pair<double, double>, double> perMisura;
    for (controllo.first(); !controllo.eof(); controllo.next())
        if (controllo.field(QStringLiteral("CODICE")).asString() == QLatin1String("INF.001"))
            perMisura[{controllo.field(QStringLiteral("LARGHEZZAINFISSO")).asDouble(),
                       controllo.field(QStringLiteral("ALTEZZAINFISSO")).asDouble()}] =
                controllo.field(QStringLiteral("CALCOLATO")).asDouble();
    const std::pair<double, double> grande{1.2, 1.4}, piccola{0.6, 1.0};
    ASSERT_EQ(perMisura.count(grande), 1u);
    ASSERT_EQ(perMisura.count(piccola), 1u);
    EXPECT_NEAR(soggiorno, perMisura[grande], 1e-9);
    EXPECT_NEAR(bagno, perMisura[piccola], 1e-9);
    EXPECT_GT(bagno, soggiorno + 0.1);  // the small window has more frame for its glass
}

// A roof defined with the walls' inner conductance (its stored U 0,280: 1/(1/25 + 3,405 + 1/7,7)),
// as the structure's window leaves it: the rooms' grid shows, as the check and the calculation
// take it, the U of the roof's own
// layers between the project's conductances of a roof, the upward flow's 10 inside and 25
// outside: 1/(0,10 + 3,405 + 0,04) = 0,282. The walls the same in both.
TEST_F(CalcoloTest, TheRoomsGridShowsTheOpaqueElementsUAsTheCheckDoes)
{
    db::Table &solai = finestra->pratica.DBISAMTableSTRUTTUREH;
    ASSERT_TRUE(solai.locate(QStringLiteral("CODICE"), QStringLiteral("SOL.002")));
    solai.edit();
    solai.field(QStringLiteral("ADDUTTANZAINTERNA")).setDouble(25);  // its upper side, outside
    solai.field(QStringLiteral("ADDUTTANZAESTERNA")).setDouble(7.7);
    solai.field(QStringLiteral("TRASMITTANZA")).setDouble(0.280);
    solai.post();  // as the structure's window leaves it, until a calculation writes the roof's own
    VerificaTrasmittanzeLimite(finestra->pratica, 1, false, nullptr, nullptr);
    db::Table controllo(db::Database::memory(), finestra->pratica.DBISAMTableTRASMITTANZALIMITE.tableName());
    controllo.open();
    std::map<QString, double> nelControllo;
    for (controllo.first(); !controllo.eof(); controllo.next())
        nelControllo[controllo.field(QStringLiteral("CODICE")).asString()] = controllo.field(QStringLiteral("CALCOLATO")).asDouble();
    ASSERT_EQ(nelControllo.count(QStringLiteral("SOL.002")), 1u);
    EXPECT_NEAR(nelControllo[QStringLiteral("SOL.002")], 0.282, 1e-9);

    int confrontati = 0;
    for (const char *vano : {"Soggiorno e cucina", "Camera da letto", "Bagno"}) {
        ScegliVoce(QString::fromUtf8(vano));
        db::Table &e = finestra->pratica.DBISAMTableELEMENTI;
        int riga = 0;
        for (e.first(); !e.eof(); e.next(), ++riga) {
            const QString codice = e.field(QStringLiteral("CODICESTRUTTURA")).asString();
            if (codice != QLatin1String("SOL.002") && codice != QLatin1String("STR.001"))
                continue;
            ASSERT_EQ(nelControllo.count(codice), 1u) << codice.toStdString();
            EXPECT_NEAR(TrasmittanzaElemento(finestra->pratica, riga).toDouble(), nelControllo[codice], 1e-9)
                << vano << " " << codice.toStdString();
            ++confrontati;
        }
    }
    EXPECT_GE(confrontati, 6);
}

} // namespace

namespace {

struct Tabelle : DocumentoTest {
    using DocumentoTest::contenuto;
    using DocumentoTest::istantanea;
};

// The database of the work folder refuses a write of the calculation: a rule of the document's
// database (a trigger on DATI or on GENERATORE), or the disk of the work folder, full when the calculation writes
// its results. The command says so, the program goes on, and the work folder and the document
// are as they were before it.
class CalcoloRifiutatoTest : public CalcoloTest {
protected:
    void SetUp() override
    {
        prova::DatabaseDiscoPieno::Installa();  // before the document's database is opened
        CalcoloTest::SetUp();
    }
};

TEST_F(CalcoloRifiutatoTest, ACalculationTheDatabaseRefusesIsToldAndChangesNothing)
{
    Pratica &p = finestra->pratica;
    const db::DatabasePtr cartella = db::Database::openFolder(p.cArchivioPath);
    const struct {
        const char *caso;
        std::function<void(bool)> rifiuta;
        QString messaggio;
    } casi[] = {
        {"trigger",
         [&](bool si) {
             cartella->exec(si ? QStringLiteral("CREATE TRIGGER rifiuta BEFORE UPDATE ON DATI BEGIN SELECT RAISE(ABORT, 'no'); END")
                               : QStringLiteral("DROP TRIGGER rifiuta"));
         },
         QStringLiteral("Il database del documento ha rifiutato la modifica: una sua regola interna (trigger o vincolo) non "
                        "la ammette. La modifica non è stata registrata")},
        // the generators' rows are updated under the filter of their plant, which is put back
        // while the refusal unwinds: the refused row is not posted again on the way out
        {"trigger sui generatori",
         [&](bool si) {
             cartella->exec(si ? QStringLiteral("CREATE TRIGGER rifiuta BEFORE UPDATE ON GENERATORE BEGIN SELECT RAISE(ABORT, 'no'); END")
                               : QStringLiteral("DROP TRIGGER rifiuta"));
         },
         QStringLiteral("Il database del documento ha rifiutato la modifica: una sua regola interna (trigger o vincolo) non "
                        "la ammette. La modifica non è stata registrata")},
        {"disco pieno", [&](bool si) { prova::DatabaseDiscoPieno::Riempi(si ? p.cArchivioPath : QString()); },
         QStringLiteral("Spazio su disco esaurito nella cartella \"%1\": impossibile scrivere nel database. Liberare spazio "
                        "su quel disco e ripetere l'operazione")
             .arg(QDir::toNativeSeparators(p.cArchivioPath))},
    };
    const QByteArray documento = Tabelle::contenuto(p.cNomeFileQuovara);
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        p.lPraticaModificata = false;
        const auto prima = Tabelle::istantanea(p.cArchivioPath);
        messaggi.clear();
        c.rifiuta(true);
        EXPECT_FALSE(finestra->cxBtnVerificaClick());
        c.rifiuta(false);
        ASSERT_EQ(messaggi.messages().size(), 1u) << messaggi.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(messaggi.messages()[0].kind, RecordedMessage::Kind::Error);
        EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Impossibile completare i calcoli e le verifiche.\r\n")
                                                   + c.messaggio))
            << messaggi.texts()[0].toStdString();
        EXPECT_EQ(Tabelle::istantanea(p.cArchivioPath), prima);
        EXPECT_FALSE(p.lPraticaModificata);
        EXPECT_TRUE(finestra->isEnabled());
        EXPECT_FALSE(CalcoloFinestraInCorso(*finestra));
        EXPECT_TRUE(QFileInfo::exists(p.cArchivioPath));
        EXPECT_EQ(Tabelle::contenuto(p.cNomeFileQuovara), documento);
    }
    // the window goes on: the database admits the writes again, the calculation runs
    messaggi.clear();
    EXPECT_TRUE(finestra->cxBtnVerificaClick());
    EXPECT_TRUE(messaggi.texts(RecordedMessage::Kind::Error).isEmpty()) << messaggi.texts().join(QLatin1Char('\n')).toStdString();
}

} // namespace
