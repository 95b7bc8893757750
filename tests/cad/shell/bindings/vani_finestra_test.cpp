// The rooms in the drawing window: "Riconoscimento vani" on the tool bar, the click with no
// command by the rooms window's selection mode, the highlight kept out of the saved and the
// automatically saved drawing, the tracing buttons putting the rooms window to editing mode.

#include "../prova_finestra.h"

#include "cad/building/evidenzia_vano.h"
#include "cad/building/righe_planimetria.h"
#include "cad/building/pianta_vani.h"
#include "cad/building/pratica_planimetria.h"
#include "cad/building/ui/assegnamento_multiplo_form.h"
#include "cad/building/ui/finestra_esportazione.h"
#include "cad/building/ui/finestra_tracciamento.h"
#include "cad/building/ui/finestra_vani.h"
#include "cad/selection/selezione.h"
#include "cad/shell/bindings/legame_comandi.h"
#include "cad/shell/bindings/legame_elementi.h"
#include "cad/shell/bindings/legame_taglia.h"
#include "cad/shell/bindings/legame_vani.h"
#include "cad/shell/window/vista_disegno.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <QTableWidget>
#include <QToolBar>

#include <map>

namespace {

using namespace cad;

struct VaniFinestra : ::testing::Test {
    prova::Finestra f;
    TFinPrincipale *w = nullptr;
    std::unique_ptr<prova::PiantaVani> p;

    void SetUp() override
    {
        w = &f.avviaConVista(0.02);
        w->Contesto().Osnap.Modi = 0;
        // Two rooms, a door on the partition between them, a window on the south wall.
        p = std::make_unique<prova::PiantaVani>(w->Contesto());
        p->traccia(0, {{1, 1}, {9, 1}, {9, 5}, {1, 5}, {1, 1}});
        p->traccia(2, {{5, 1}, {5, 5}});
        p->traccia(4, {{5, 2}, {5, 2.9}});
        p->traccia(5, {{2, 1}, {3.2, 1}});
        w->RigeneraDisegno(true);
    }
    void clic(double e, double n)
    {
        const StatoVista &v = w->Contesto().Vista;
        QTest::mouseClick(w->Disegno, Qt::LeftButton, {}, QPoint(int(v.EstASchermoX(e)), int(v.NordASchermoY(n))));
    }
    int selezionati() const
    {
        int n = 0;
        for (const auto &r : w->Contesto().ListaEntita)
            n += r->testata() && r->Selezionato > 0;
        return n;
    }
    QAction *pulsante(const QString &nome) const
    {
        for (QAction *a : w->Barre.at(QStringLiteral("Termodinamica"))->actions())
            if (a->text() == nome)
                return a;
        return nullptr;
    }
};

TEST_F(VaniFinestra, RiconoscimentoVaniDallaBarra)
{
    QAction *a = pulsante(QStringLiteral("Riconoscimento vani"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    ASSERT_TRUE(w->Vani->FinestraVaniAperta());
    TFinGestVani &v = w->Vani->FinestraVani();
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.SgVani->rowCount(), 2);
    EXPECT_EQ(p->teste(tipo_elemento::Vano).size(), 2u);
    EXPECT_TRUE(w->Vani->Vani().ModoComputo);
    EXPECT_TRUE(w->Contesto().DisegnoModificato);
}

TEST_F(VaniFinestra, SincronizzaPraticaDallaBarraRifiutaUnDisegnoCheNonETavola)
{
    QAction *a = pulsante(QStringLiteral("Sincronizza pratica"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    ASSERT_EQ(f.risposte.mostrati.size(), 1u);
    EXPECT_EQ(f.risposte.mostrati[0].tipo, TipoMessaggio::Errore);
    EXPECT_EQ(f.risposte.mostrati[0].testo, MessaggioTavolaMancante(w->NomeDisegno));
    EXPECT_TRUE(p->teste(tipo_elemento::Vano).empty());  // the drawing is as it was
}

TEST_F(VaniFinestra, ClicSecondoIlModoDiSelezione)
{
    w->Vani->RiconoscimentoVani();
    w->Vani->FinestraVani().SBModeInsertClick();  // editing mode: the elements show, clicks pick them
    ASSERT_EQ(w->Vani->Vani().ModoSelezioneOggetti, 1);
    clic(5, 2.45);
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("Trovato: PORTA"));
    ASSERT_EQ(selezionati(), 1);
    int porta = -1;
    for (int i = 0; i < int(w->Contesto().ListaEntita.size()); ++i)
        if (w->Contesto().ListaEntita[std::size_t(i)]->testata() && w->Contesto().ListaEntita[std::size_t(i)]->Selezionato > 0)
            porta = i;
    EXPECT_EQ(p->dati(porta + 2).Tipo, tipo_elemento::Porta);
    // Beside the door the click is an ordinary selection: here it finds the wall.
    clic(7, 1);
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("Trovato: 1"));
    EXPECT_EQ(selezionati(), 1);
    EXPECT_EQ(w->Contesto().ListaEntita[std::size_t(porta)]->Selezionato, 0);

    // A selection window opened by a typed point is closed by the next click.
    DeselezionaTutto(w->Contesto(), false);
    QTest::keyClicks(w->Comando, QStringLiteral("0.5,0.5"));
    QTest::keyClick(w->Comando, Qt::Key_Return);
    ASSERT_EQ(f.messaggi().back(), QStringLiteral("Inserire il secondo punto"));
    clic(9.5, 5.5);
    EXPECT_TRUE(f.messaggi().back().startsWith(QStringLiteral("Trovati: ")));
    EXPECT_GE(selezionati(), 4);
    EXPECT_EQ(w->Contesto().Comando.Passo, 0);

    // Mode 2: a click goes nowhere.
    w->Vani->Vani().ModoSelezioneOggetti = 2;
    DeselezionaTutto(w->Contesto(), false);
    const QStringList prima = f.messaggi();
    clic(5, 2.45);
    clic(7, 1);
    EXPECT_EQ(selezionati(), 0);
    EXPECT_EQ(f.messaggi(), prima);
    // Mode 0: the door is one entity like another.
    w->Vani->Vani().ModoSelezioneOggetti = 0;
    clic(5, 2.45);
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("Trovato: 1"));
}

TEST_F(VaniFinestra, EvidenziazioneMaiNeiFileSalvati)
{
    w->Vani->RiconoscimentoVani();
    w->Vani->FinestraVani().SgVaniDblClick(0);
    ASSERT_TRUE(EvidenziazioneVano(w->Contesto(), *w->Contesto().ListaEntita[0]));
    const QString nome = f.percorso(QStringLiteral("pianta.dxf"));
    w->NomeDisegno = nome;
    ASSERT_TRUE(w->ComandoSalva());
    w->TimerTimer();
    for (const QString &file : {nome, f.bin() + QStringLiteral("CAD~AUTO.SAV")}) {
        QFile letto(file);
        ASSERT_TRUE(letto.open(QIODevice::ReadOnly)) << file.toStdString();
        const QByteArray testo = letto.readAll();
        EXPECT_FALSE(testo.contains("TRATTEGGIO")) << file.toStdString();
        EXPECT_TRUE(testo.contains("IDVANO1=")) << file.toStdString();  // the rooms are there
    }
    // The drawing keeps showing it.
    EXPECT_TRUE(EvidenziazioneVano(w->Contesto(), *w->Contesto().ListaEntita[0]));
}

TEST_F(VaniFinestra, TracciamentoRiportaInModalitaModifica)
{
    w->Vani->RiconoscimentoVani();
    ASSERT_TRUE(w->Vani->Vani().ModoComputo);
    w->Vani->FinestraVani().SgVaniDblClick(0);
    w->Elementi->PulsanteTracciamento(1);
    EXPECT_FALSE(w->Vani->Vani().ModoComputo);
    EXPECT_FALSE(w->Vani->FinestraVani().isVisible());
    EXPECT_FALSE(EvidenziazioneVano(w->Contesto(), *w->Contesto().ListaEntita[0]));
    const ContestoDisegno &ctx = w->Contesto();
    EXPECT_NE(ctx.ListaLayer[std::size_t(CercaNomeLayer(QStringLiteral("VANO"), ctx.ListaLayer))].Congelato, 0);
    EXPECT_EQ(ctx.ListaLayer[std::size_t(ctx.LayerCorrente)].Nome, QStringLiteral("MURO_ESTERNO"));
    w->Elementi->FineInputPolilinea();
}

TEST_F(VaniFinestra, PulsantiSpezzaRiportanoInModalitaModifica)
{
    const LegameTaglia &t = *w->Taglia;
    for (QAction *pulsante : {t.SpezzaVertice, t.SpezzaIntersezione, t.SpezzaLibero}) {
        SCOPED_TRACE(pulsante->objectName().toStdString());
        w->Vani->RiconoscimentoVani();
        ASSERT_TRUE(w->Vani->Vani().ModoComputo);
        w->Vani->FinestraVani().SgVaniDblClick(0);
        pulsante->trigger();
        EXPECT_FALSE(w->Vani->Vani().ModoComputo);
        EXPECT_FALSE(EvidenziazioneVano(w->Contesto(), *w->Contesto().ListaEntita[0]));
        EXPECT_EQ(w->Contesto().Comando.Codice, 213);
    }
}

// The tool windows open inside the drawing, below the menu bar and the tool bars.
TEST_F(VaniFinestra, ToolWindowsOpenInsideTheDrawingArea)
{
    w->resize(1000, 700);
    const QRect area(w->centralWidget()->mapToGlobal(QPoint(0, 0)), w->centralWidget()->size());
    const QRect menu(w->menuBar()->mapToGlobal(QPoint(0, 0)), w->menuBar()->size());
    const auto dentro = [&](const QWidget &t) {
        EXPECT_TRUE(t.isVisible()) << t.objectName().toStdString();
        EXPECT_TRUE(area.contains(t.frameGeometry().topLeft())) << t.objectName().toStdString();
        EXPECT_FALSE(t.frameGeometry().intersects(menu)) << t.objectName().toStdString();
    };
    w->Vani->RiconoscimentoVani();
    dentro(w->Vani->FinestraVani());
    w->Vani->FinestraVani().SgVaniDblClick(0);
    dentro(w->Vani->FinestraVani().Ispettore());
    w->Elementi->PulsanteTracciamento(1);
    dentro(w->Elementi->Tracciamento());
    // The points come next, typed.
    EXPECT_EQ(QApplication::focusWidget(), w->Comando);
}

// The export window opens with the tool windows out of its way; they come back after it.
TEST_F(VaniFinestra, TheExportWindowIsNotCoveredByTheRoomsWindow)
{
    prova::PraticaPlanimetria pratica;
    w->CartellaLavoro = pratica.lavoro;
    w->NomeDisegno = pratica.fileDisegno();
    w->Vani->RiconoscimentoVani();
    TFinGestVani &vani = w->Vani->FinestraVani();
    ASSERT_TRUE(vani.isVisible());
    std::optional<bool> visibile;
    QTimer chiudi;
    QObject::connect(&chiudi, &QTimer::timeout, [&] {
        if (auto *e = qobject_cast<TFinEsportaQVN *>(QApplication::activeModalWidget())) {
            visibile = vani.isVisible();
            e->reject();
        }
    });
    chiudi.start(20);
    pulsante(QStringLiteral("Sincronizza pratica"))->trigger();
    ASSERT_TRUE(visibile.has_value());
    EXPECT_FALSE(*visibile);
    EXPECT_TRUE(vani.isVisible());
}

// Another drawing opened: nothing of the previous one in the rooms window and the inspector,
// and nothing to undo.
TEST_F(VaniFinestra, AnotherDrawingEmptiesTheRoomsWindowAndLeavesNothingToUndo)
{
    w->Vani->RiconoscimentoVani();
    TFinGestVani &v = w->Vani->FinestraVani();
    ASSERT_EQ(v.SgVani->rowCount(), 2);
    v.SgVaniDblClick(0);
    ASSERT_TRUE(v.IspettoreAperto());
    ASSERT_TRUE(v.Ispettore().isVisible());
    ASSERT_GT(v.Ispettore().VLEDati->rowCount(), 0);
    f.risposte.accoda(Risposta::No);  // the changes are not saved
    f.fileScelto = prova::dati(QStringLiteral("pianta.dxf"));
    w->EseguiComando(601);
    ASSERT_TRUE(w->NomeDisegno.endsWith(QStringLiteral("pianta.dxf")));
    EXPECT_EQ(v.SgVani->rowCount(), 0);
    EXPECT_TRUE(v.Risultato.Vani.empty());
    EXPECT_FALSE(v.Ispettore().isVisible());
    EXPECT_EQ(v.Ispettore().VLEDati->rowCount(), 0);
    EXPECT_TRUE(w->Vani->Vani().ElencoVani.empty());
    EXPECT_FALSE(w->ModificaAnnulla->isEnabled());
}

// The plan exported from its window, with the rooms recognised (the walls frozen by the measuring
// mode) and the export window answered as the user does, then opened again as the main program's
// "Modifica planimetria" opens it: every layer thawed, the walls and rooms in sight, no command
// running and no element being traced.
TEST_F(VaniFinestra, AnExportedPlanOpensAgainAsItWasWithNoLayerFrozenAndNoCommand)
{
    prova::PraticaPlanimetria pratica;
    w->CartellaLavoro = pratica.lavoro;
    w->NomeDisegno = pratica.fileDisegno();
    w->Vani->RiconoscimentoVani();
    ASSERT_EQ(w->Vani->FinestraVani().SgVani->rowCount(), 2);
    const auto congelati = [](const ContestoDisegno &ctx) {
        QStringList nomi;
        for (const DatiLayer &l : ctx.ListaLayer)
            if (l.Congelato != 0)
                nomi << l.Nome;
        return nomi;
    };
    ASSERT_FALSE(congelati(w->Contesto()).isEmpty());  // the measuring mode's own

    // Slabs on the rooms' page, then the elements' structures and the window's box height.
    const auto assegna = [](TFinEsportaQVN &e, std::map<int, QString> valori) {
        ApriAssegnamentoMultiploProva = [valori](int, QStringList &slot) {
            for (QString &v : slot)
                v = QStringLiteral("~");
            for (const auto &[k, v] : valori)
                slot[k] = v;
            return true;
        };
        e.SpeedButtonASSEGNAMENTOMULTIPLOClick();
    };
    bool esportato = false;
    QTimer risponde;
    QObject::connect(&risponde, &QTimer::timeout, [&] {
        auto *e = qobject_cast<TFinEsportaQVN *>(QApplication::activeModalWidget());
        if (!e)
            return;
        risponde.stop();
        assegna(*e, {{1, QStringLiteral("ARC.SOL.501")}, {2, QStringLiteral("-1")}, {3, QStringLiteral("ARC.SOL.501")},
                     {4, QStringLiteral("-1")}});
        e->BtOKClick();
        assegna(*e, {{0, QStringLiteral("ARC.STR.501")}, {2, QStringLiteral("ARC.STR.501")}, {3, QStringLiteral("ARC.STR.504")},
                     {4, QStringLiteral("ARC.INF.501")}, {5, QStringLiteral("ARC.STR.502")}, {6, QStringLiteral("ARC.STR.503")},
                     {8, QStringLiteral("0.30")}});
        e->BtOKClick();
        esportato = e->Esportato;
        if (!esportato)
            e->reject();
    });
    risponde.start(20);
    pulsante(QStringLiteral("Sincronizza pratica"))->trigger();
    ApriAssegnamentoMultiploProva = nullptr;
    ASSERT_TRUE(esportato);
    ASSERT_FALSE(f.risposte.mostrati.empty());
    EXPECT_EQ(f.risposte.mostrati.back().testo, QStringLiteral("Esportazione completata con successo!"));

    prova::Finestra riaperta;
    TFinPrincipale &r = riaperta.avvia({pratica.fileDisegno()});
    r.TimerZOOMTUTTOTimer();
    EXPECT_EQ(r.NomeDisegno, QFileInfo(pratica.fileDisegno()).absoluteFilePath());
    EXPECT_TRUE(congelati(r.Contesto()).isEmpty()) << congelati(r.Contesto()).join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(r.Contesto().Comando.Codice, 0);
    EXPECT_EQ(r.Comandi->Disegno().ElementoTracciato, -1);
    EXPECT_FALSE(r.Elementi && r.Elementi->TracciamentoAperto() && r.Elementi->Tracciamento().isVisible());
    int frozen = 0;
    for (const auto &e : r.Contesto().ListaEntita)
        frozen += e->testata() && e->Congelato != 0;
    EXPECT_EQ(frozen, 0);
}

}  // namespace
