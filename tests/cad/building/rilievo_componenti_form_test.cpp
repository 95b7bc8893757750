// The measurement functions window over a survey of selected entities: the apply buttons and
// their hints with several rows selected, "&Salva" and "&Annulla", the list of every row with its
// deletions, the rows selected in the drawing and the refusals of the window.

#include "cad/base/messaggi.h"
#include "cad/building/ui/pannelli_misura.h"
#include "cad/building/ui/rilievo_componenti_form.h"

#include "cad/geometry/costruttori.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace cad;

// Each test gets a new drawing context and temporary folder, so rows written by one test are not
// seen by the next. Entities must be created before apri, because opening the window is what
// surveys the selected ones.
struct FinestraRilievo : ::testing::Test {
    ContestoDisegno ctx;
    QTemporaryDir dir;
    LuogoMisure luogo;
    RisposteRegistrate risposte;
    std::unique_ptr<UsaMessaggi> legame;
    std::unique_ptr<TQVNFunzioniForm> w;
    // Raised by the callback that apri installs once the window is built, so it counts redraw
    // requests made from show onwards, not those of the constructor.
    int rigenerazioni = 0;
    const VoceRilievo voce{QStringLiteral("Muratura piena"), 12};

    void SetUp() override
    {
        legame = std::make_unique<UsaMessaggi>(risposte);
        ctx.ListaLayer.push_back({QStringLiteral("0"), kColoreBianco, 0, 0});
        // Casa.dxf is only a path here: the fixture writes no such file, and the place of the
        // measurements is worked out from the name.
        luogo = *LuogoMisureDisegno(dir.filePath(QStringLiteral("Casa.dxf")));
        // The last height lives outside the fixture, so it is set again for every test; new rows
        // take their ALTEZZA from it.
        UltimaAltezzaMisure() = QStringLiteral("2.7");
    }
    // The window refers to the context and reports through the registered answers, so it goes
    // while both still exist.
    void TearDown() override { w.reset(); }
    // The line runs east from the origin, so its measured size equals lunghezza. With sel 0 it
    // stays out of the survey. The result is its index in ListaEntita.
    int linea(double lunghezza, std::int16_t sel = 1)
    {
        return CreaEntitaLinea(ctx, 0, -1, -1, 0, 0, 0, lunghezza, 0, 0, 0, sel, QLatin1Char(' '), 0, 1, 0);
    }
    void apri(int tipo)
    {
        w = std::make_unique<TQVNFunzioniForm>(ctx, luogo, tipo, voce);
        w->Rigenera = [this] { ++rigenerazioni; };
        w->show();
        QApplication::processEvents();
    }
    // Rows count from 0 while setRecNo counts from 1: row 1 is record 2. The old selection is
    // cleared first, so righe is the whole selection afterwards.
    void seleziona(std::initializer_list<int> righe)
    {
        ui::DbGrid *g = w->GrigliaCorrente();
        g->clearSelection();
        for (int r : righe)
            g->selectRow(r, true);
        QApplication::processEvents();
    }
    // Reads through a table of its own, not the one of the session, so it sees what has reached
    // the database and, without a filter, the rows of all surveys.
    QStringList colonna(const char *campo, const QString &filtro = {})
    {
        db::Table t(DatabaseMisure(luogo), kTabellaRilievo);
        if (!filtro.isEmpty()) {
            t.setFilter(filtro);
            t.setFiltered(true);
        }
        t.open();
        QStringList v;
        for (t.first(); !t.eof(); t.next())
        {
            const db::Field f = t.field(QLatin1String(campo));
            // Numbers become their shortest text, 3.0 as "3", whatever format the grid uses to
            // show them ("2,000").
            v << (db::isNumericType(f.type()) ? QString::number(f.asDouble()) : f.asString());
        }
        return v;
    }
};

TEST_F(FinestraRilievo, ZonaAiTreRecordSelezionati)
{
    for (double l : {1.0, 2.0, 3.0, 4.0})
        linea(l);
    apri(tipo_rilievo::StruttureVerticali);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Strutture Verticali Rilevate"));
    EXPECT_EQ(w->PageControl->currentIndex(), 0);
    EXPECT_EQ(w->GrigliaCorrente()->model()->rowCount(), 4);
    EXPECT_GT(rigenerazioni, 0);  // the surveyed entities were deselected
    // Row 1 is the line of length 2, shown with three decimals and a decimal comma.
    EXPECT_EQ(w->GrigliaCorrente()->model()->index(1, 3).data().toString(), QStringLiteral("2,000"));
    w->Sessione().Tabella().setRecNo(1);
    // The edit is left open without a post, so the apply button has to cope with a value still
    // being typed in the current record.
    w->Sessione().Tabella().edit();
    w->Sessione().Tabella().field(QStringLiteral("ZONA")).setString(QStringLiteral("Zona giorno"));
    seleziona({0, 1, 3});
    EXPECT_EQ(w->SpeedBtnNOMEZONA->toolTip(), QStringLiteral("Applica ai RECORD SELEZIONATI questo Nome Zona"));
    EXPECT_EQ(w->SpeedBtnALTEZZA->toolTip(), QStringLiteral("Applica ai RECORD SELEZIONATI questa Altezza"));
    w->SpeedBtnNOMEZONA->click();
    // Row 2 was not selected and keeps its empty zone.
    EXPECT_EQ(colonna("ZONA"), (QStringList{QStringLiteral("Zona giorno"), QStringLiteral("Zona giorno"), QString(),
                                           QStringLiteral("Zona giorno")}));
    // A single selected row does not count as a choice: the hint turns from the selected records
    // to all of them.
    seleziona({2});
    EXPECT_EQ(w->SpeedBtnNOMEVANO->toolTip(), QStringLiteral("Applica a TUTTI i record questo Nome Vano"));
    // "&Salva": every row leaves the survey in progress, kept with SELEZIONATO 0.
    w->btnSalva->click();
    EXPECT_TRUE(w->lPremutoSalva);
    EXPECT_EQ(colonna("SELEZIONATO"), QStringList(4, QStringLiteral("0")));
}

TEST_F(FinestraRilievo, AnnullaToglieLeRigheDelRilievo)
{
    linea(3);
    linea(4);
    apri(tipo_rilievo::Infissi);
    // The rows are already in the database before either button is pressed, which is why
    // cancelling has to delete them.
    EXPECT_EQ(colonna("DIMENSIONE"), (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(colonna("ALTEZZA"), (QStringList{QStringLiteral("2.7"), QStringLiteral("2.7")}));
    w->btnAnnulla->click();
    EXPECT_FALSE(w->lPremutoSalva);
    EXPECT_TRUE(colonna("TIPOLOGIA").isEmpty());
}

TEST_F(FinestraRilievo, ElencoEliminaIRecordSelezionati)
{
    for (double l : {1.0, 2.0, 3.0})
        linea(l);
    apri(tipo_rilievo::StruttureVerticali);
    w->btnSalva->click();
    // The first window must be gone before the second is built: the assignment in apri alone would
    // construct the new one while the old was still alive.
    w.reset();
    apri(tipo_rilievo::Elenco);
    // isVisibleTo looks at whether the button itself is hidden within the window, not at whether
    // the window is on screen.
    EXPECT_FALSE(w->btnSalva->isVisibleTo(w.get()));
    EXPECT_EQ(w->btnAnnulla->text(), QStringLiteral("&Ok"));
    EXPECT_EQ(w->GrigliaCorrente()->model()->rowCount(), 3);
    seleziona({1});
    EXPECT_EQ(w->TitoloDettaglio->text(), QStringLiteral(" Dettaglio entità: Muratura piena"));
    seleziona({0, 2});
    // With two rows selected there is no single item to name, so the title loses its description.
    EXPECT_EQ(w->TitoloDettaglio->text(), QStringLiteral(" Dettaglio entità "));
    // The answer is queued before the call because the question is put and answered inside
    // btnEliminaClick.
    risposte.accoda(Risposta::Annulla);
    w->btnEliminaClick();
    EXPECT_EQ(colonna("DIMENSIONE").size(), 3);
    risposte.accoda(Risposta::Ok);
    // Nothing is selected again after the refusal: the same rows 0 and 2 are still selected and
    // now go, leaving the line of length 2.
    w->btnEliminaClick();
    ASSERT_EQ(risposte.mostrati.size(), 2u);
    EXPECT_EQ(risposte.mostrati[1].testo, QStringLiteral("Eliminare TUTTI i 2 record selezionati?"));
    EXPECT_EQ(colonna("DIMENSIONE"), QStringList{QStringLiteral("2")});
    // The list keeps what it shows when closed.
    w->btnAnnulla->click();
    EXPECT_EQ(colonna("DIMENSIONE"), QStringList{QStringLiteral("2")});
}

TEST_F(FinestraRilievo, RigheSelezionateNelDisegno)
{
    const int a = linea(1), b = linea(2);
    apri(tipo_rilievo::StruttureVerticali);
    w->Sessione().Tabella().setRecNo(2);
    w->Sessione().Tabella().edit();
    // This text cannot be read as a hexadecimal handle, so the second row no longer leads to its
    // entity.
    w->Sessione().Tabella().field(QStringLiteral("GESTORE")).setString(QStringLiteral("non un gestore"));
    w->Sessione().Tabella().post();
    // The box is checked before the rows are selected, so that the change of selection in the grid
    // is carried over to the drawing.
    w->cxCheckBox1->setChecked(true);
    seleziona({0, 1});
    // Opening the window had deselected both lines, so the 1 on the first comes from its row in
    // the grid.
    EXPECT_EQ(ctx.ListaEntita[std::size_t(a)]->Selezionato, 1);
    EXPECT_EQ(ctx.ListaEntita[std::size_t(b)]->Selezionato, 0);
    ASSERT_FALSE(risposte.mostrati.empty());
    EXPECT_TRUE(risposte.mostrati.back().testo.contains(QStringLiteral("\"non un gestore\"")));
}

TEST_F(FinestraRilievo, RifiutiDellaFinestra)
{
    // The line exists but is not selected, so the second call has an entity in the drawing and
    // still nothing to survey.
    linea(1, 0);
    // Both reasons for refusal hold here, a drawing without a name and an empty selection; the
    // message about saving shows that the name is checked first.
    EXPECT_FALSE(ApriFunzioniMisura(ctx, QString(), tipo_rilievo::StruttureVerticali, voce, {}));
    EXPECT_FALSE(ApriFunzioniMisura(ctx, luogo.CartellaDisegno + QStringLiteral("/Casa.dxf"), tipo_rilievo::Infissi, voce, {}));
    ASSERT_EQ(risposte.mostrati.size(), 2u);
    EXPECT_EQ(risposte.mostrati[0].testo, QStringLiteral("Prima di procedere alle misure, occorre Salvare Con Nome il disegno corrente"));
    EXPECT_EQ(risposte.mostrati[1].testo, QStringLiteral("Nessuna entità selezionata"));
}

}  // namespace
