// The measurement window over a drawing's measures: the group list and the measures of a group,
// the page and formula caption by kind, the deletion of a measure with its openings, the keys that
// move between editors and the openings window of a measure.

#include "cad/base/messaggi.h"
#include "cad/building/elenco_misure.h"
#include "cad/building/ui/finestra_misure.h"
#include "cad/building/ui/pannelli_misura.h"

#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace cad;

// Runs the measurement window on the measure tables of a drawing in a temporary folder. A test
// first writes its measures and openings with misura and fori, then calls apri, which builds and
// shows the window on what the tables hold. From there it moves the cursor, calls handlers or
// sends keys, and checks the grids, the page and the database. A hook takes the place of the
// openings window and records each request in aperture.
struct FinestraMisure : ::testing::Test {
    QTemporaryDir dir;
    LuogoMisure luogo;
    RisposteRegistrate risposte;
    std::unique_ptr<UsaMessaggi> legame;
    std::unique_ptr<TMisurazioniForm> w;
    struct Apertura {
        QString titolo;
        int fori;
        qint64 chiave;
    };
    std::vector<Apertura> aperture;

    void SetUp() override
    {
        legame = std::make_unique<UsaMessaggi>(risposte);
        // The drawing file is not created; its path is enough to determine where the measures are
        // kept.
        luogo = *LuogoMisureDisegno(dir.filePath(QStringLiteral("Casa.dxf")));
        ApriDimensioniForiMisura = [this](const QString &t, int n, qint64 k, const LuogoMisure &) {
            aperture.push_back({t, n, k});
        };
    }
    void TearDown() override
    {
        // The window is destroyed before the hook is emptied; the hook is global and captures this
        // fixture, so it must not outlast the test.
        w.reset();
        ApriDimensioniForiMisura = nullptr;
    }
    qint64 misura(const char *tipo, const char *gruppo, const char *nome, int tipoFormula = 0, int numFori = 0)
    {
        // Makes the tables when they are missing, so a test can start with any measure and add
        // more.
        AssicuraTabelleMisure(luogo);
        db::Table t(DatabaseMisure(luogo), luogo.TabellaMisure());
        t.open();
        t.append();
        t.field(QStringLiteral("TIPOLOGIA")).setString(QString::fromUtf8(tipo));
        t.field(QStringLiteral("GRUPPO")).setString(QString::fromUtf8(gruppo));
        t.field(QStringLiteral("DESCRIZIONE")).setString(QString::fromUtf8(nome));
        t.field(QStringLiteral("TIPOFORMULA")).setInteger(tipoFormula);
        t.field(QStringLiteral("NUMFORI")).setInteger(numFori);
        t.post();
        // After the post the cursor is still on the new row, so the number the database assigned
        // can be read and used as the key for fori.
        return t.field(QStringLiteral("AUTOINC")).asInteger();
    }
    void fori(qint64 id, int quanti)
    {
        db::Table t(DatabaseMisure(luogo), luogo.TabellaFori());
        t.open();
        // Values are given by position; the first is the id of the measure, which ties the opening
        // to it.
        for (int k = 0; k < quanti; ++k)
            t.appendRecord({id, QStringLiteral("Foro %1").arg(k), QVariant(), 1, 0, 0.8, QStringLiteral("I"), 2.1});
    }
    void apri()
    {
        w = std::make_unique<TMisurazioniForm>(luogo);
        // The window is really shown here because tests check isVisible and the focus.
        w->show();
        QApplication::processEvents();
    }
    int pagina() const { return w->PageControl->currentIndex(); }
    // Moves the measures' cursor to the measure of that name.
    void vaiA(const char *nome)
    {
        // A failed ASSERT leaves this helper alone, and the calling test goes on with the cursor
        // where it was.
        ASSERT_TRUE(w->DBISAMTableMISURE.locate(QStringLiteral("DESCRIZIONE"), QString::fromUtf8(nome)));
        QApplication::processEvents();
    }
};

TEST_F(FinestraMisure, SenzaMisureSoloLaRigaVuotaEVisualizzaTutti)
{
    apri();  // no table yet: both are made
    EXPECT_TRUE(DatabaseMisure(luogo)->tableExists(luogo.TabellaFori()));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Misurazioni"));
    ASSERT_EQ(w->GrigliaGruppi->model()->rowCount(), 2);
    EXPECT_EQ(w->GrigliaGruppi->model()->index(0, 0).data().toString(), QStringLiteral("(senza gruppo)"));
    EXPECT_EQ(w->GrigliaGruppi->model()->index(1, 0).data().toString(), kVisualizzaTutti);
    EXPECT_EQ(w->GrigliaMisure->model()->rowCount(), 0);
    EXPECT_EQ(pagina(), 0);
    EXPECT_FALSE(w->btnElimina->isEnabled());
    // With no current measure there is nothing to edit, so the request must not reach the hook.
    w->DimForiEsterniClick();
    EXPECT_TRUE(aperture.empty());
    w->close();
    // Closing drops the in-memory table of groups although the window object still exists.
    EXPECT_FALSE(db::Database::memory()->tableExists(kTabellaGruppi));
}

TEST_F(FinestraMisure, PaginaEtichettaEGruppi)
{
    // "Piano 1" and "piano 1" differ in case alone and count as one group, which the row counts
    // below depend on.
    misura("VANI", "Piano 1", "Cucina", 1, 2);
    misura("MURI", "piano 1", "Muro nord", 3);
    misura("PARETI", "Terra", "Parete est", 2);
    apri();
    // Every measure is shown at first; the list of groups has each once.
    EXPECT_EQ(w->GrigliaMisure->model()->rowCount(), 3);
    // Four rows: the one without group, Piano 1, Terra and the one that shows everything.
    EXPECT_EQ(w->GrigliaGruppi->model()->rowCount(), 4);
    vaiA("Muro nord");
    EXPECT_EQ(pagina(), 4);
    EXPECT_TRUE(w->Pagine[4]->isVisible());
    EXPECT_FALSE(w->Pagine[0]->isVisible());
    EXPECT_EQ(w->EtichetteFormula[4]->text(), QStringLiteral(" Formula di calcolo (Rettangoli): "));
    vaiA("Parete est");
    EXPECT_EQ(pagina(), 3);
    // The caption is read on label 0 while page 3 is shown, so the labels are not updated for the
    // visible page alone.
    EXPECT_EQ(w->EtichetteFormula[0]->text(), QStringLiteral(" Formula di calcolo (Triangoli): "));
    // Choosing a group shows its measures, whatever the letter case.
    w->MostraGruppo(QStringLiteral("PIANO 1"));
    EXPECT_EQ(w->GrigliaMisure->model()->rowCount(), 2);
    w->MostraGruppo(QStringLiteral("Terra"));
    EXPECT_EQ(w->GrigliaMisure->model()->rowCount(), 1);
    // The page follows the measure that is left: the group holds just the partition wall.
    EXPECT_EQ(pagina(), 3);
    // A group renamed in its editor: the list is rebuilt and stays on the measure.
    w->MostraGruppo(kVisualizzaTutti);
    vaiA("Cucina");
    w->DBISAMTableMISURE.edit();
    w->DBISAMTableMISURE.field(QStringLiteral("GRUPPO")).setString(QStringLiteral("Mansarda"));
    // Called directly, as no focus moves in this test. It has to store the pending edit before
    // rebuilding the list.
    w->wwDBEdit1Exit();
    EXPECT_EQ(w->DBISAMTableMISURE.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Cucina"));
    // One more than before: Mansarda is new, while Piano 1 stays because the wall still belongs to
    // it.
    EXPECT_EQ(w->GrigliaGruppi->model()->rowCount(), 5);
}

TEST_F(FinestraMisure, EliminaConIFori)
{
    // The number of openings declared here matches the rows that fori adds for each measure.
    const qint64 cucina = misura("VANI", "", "Cucina", 0, 3);
    const qint64 muro = misura("MURI", "", "Muro", 3, 1);
    fori(cucina, 3);
    fori(muro, 1);
    apri();
    vaiA("Cucina");
    EXPECT_EQ(w->GrigliaFori->model()->rowCount(), 3);
    // Cancelling keeps both measures; the second click, answered with Ok, deletes one.
    risposte.accoda(Risposta::Annulla);
    w->btnEliminaClick();
    EXPECT_EQ(w->GrigliaMisure->model()->rowCount(), 2);
    risposte.accoda(Risposta::Ok);
    w->btnEliminaClick();
    ASSERT_EQ(risposte.mostrati.size(), 2u);
    EXPECT_EQ(risposte.mostrati[1].testo, QStringLiteral("Eliminare la misura selezionata?"));
    EXPECT_EQ(w->GrigliaMisure->model()->rowCount(), 1);
    // Of the four openings, the three of the deleted room are gone and the wall keeps its own.
    EXPECT_EQ(DatabaseMisure(luogo)->rowCount(luogo.TabellaFori()), 1);
    // The measure left is a wall measured by rectangles.
    EXPECT_EQ(pagina(), 4);
    EXPECT_EQ(w->EtichetteFormula[4]->text(), QStringLiteral(" Formula di calcolo (Rettangoli): "));
    EXPECT_EQ(w->GrigliaFori->model()->rowCount(), 1);
    // "Edita..." asks the openings window of the measure.
    w->DimForiEsterniClick();
    ASSERT_EQ(aperture.size(), 1u);
    // The title depends on the kind of the measure, and the key is the id misura returned for the
    // wall.
    EXPECT_EQ(aperture[0].titolo, QStringLiteral("Dimensioni fori muro"));
    EXPECT_EQ(aperture[0].fori, 1);
    EXPECT_EQ(aperture[0].chiave, muro);
}

TEST_F(FinestraMisure, InvioAvantiCtrlInvioIndietro)
{
    misura("VANI", "Piano 1", "Cucina");
    apri();
    w->activateWindow();
    // Index 0 is the page of the room measure added above; the editors of other pages would be
    // hidden and could not take the focus.
    ui::DbLineEdit *gruppo = w->EditGruppo[0], *nome = w->EditNome[0];
    nome->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(nome->hasFocus());
    // The group comes before the name, so Ctrl+Enter goes back to it and plain Enter returns.
    QTest::keyClick(nome, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(gruppo->hasFocus());
    QTest::keyClick(gruppo, Qt::Key_Return);
    EXPECT_TRUE(nome->hasFocus());
}

// A drawing without a name has no place for its measures, so the call returns false after a single
// message.
TEST(ApriMisurazioni, DisegnoSenzaNome)
{
    RisposteRegistrate r;
    UsaMessaggi legame(r);
    EXPECT_FALSE(ApriMisurazioni(QString()));
    ASSERT_EQ(r.mostrati.size(), 1u);
    EXPECT_EQ(r.mostrati[0].testo, QStringLiteral("Prima di procedere alle misure, occorre Salvare Con Nome il disegno corrente"));
}

}  // namespace
