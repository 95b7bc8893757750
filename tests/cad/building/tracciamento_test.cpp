// The wall tracing window over the polyline command, headless (no canvas).

#include "cad/building/elementi.h"
#include "cad/building/ui/finestra_tracciamento.h"
#include "cad/base/liste_disegno.h"
#include "platform/db/query.h"
#include "project/schema/edificio.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace cad;

// The order of the members matters: cmd refers to ctx, and the window is built on both, so it is
// declared after them and would be destroyed first. No canvas is involved; clicks go straight to
// the command object.
struct Tracciamento : ::testing::Test {
    QTemporaryDir cartella;
    ContestoDisegno ctx;
    ComandiDisegno cmd{ctx};
    std::unique_ptr<TFinGestMuri> w;
    QList<int> scelte;           // the picker kinds asked for
    // Text in the picker's own format: code, tab, name, and for a window its accessory parts.
    // Empty stands for a cancelled choice.
    QString sceltaProssima;      // what the picker answers

    void SetUp() override
    {
        // clic() cuts positions to whole pixels, so the scale sets how finely a test can place a
        // point. At 0.01 units per pixel the canvas covers 12 by 8 units, from -2 to 10 east and
        // from -2 to 6 north.
        ctx.Vista.ScalaVista = 0.01;
        ctx.Vista.LarghezzaCanvas = 1200;
        ctx.Vista.AltezzaCanvas = 800;
        ctx.Vista.MinimoEstVista = -2;
        ctx.Vista.MinimoNordVista = -2;
        ctx.ListaLayer.push_back({QStringLiteral("0"), kColoreBianco, 0, 0});
        // A global counter that would otherwise carry on from the test before; the tests expect
        // the first side to get 1.
        ProssimoIDElemento = 1;
        // The table has to exist before zona() inserts into it, and the zones before the window
        // reads them for its list.
        schema::CreaTabellaEDIFICIO(cartella.path());
        zona(1, QStringLiteral("Appartamento"));
        zona(2, QStringLiteral("Edificio"));
        zona(9, QStringLiteral("Vano scale"));
        ServiziTracciamento s;
        s.Cartelle = [this] { return CartelleStrutture{cartella.path(), QString()}; };
        w = std::make_unique<TFinGestMuri>(ctx, cmd, std::move(s));
        // Replaces the picker dialog: notes the kind asked for and answers at once with the
        // prepared text.
        SelezionaStrutturaProva = [this](int tipo) {
            scelte << tipo;
            return sceltaProssima;
        };
    }
    void TearDown() override
    {
        // The hook is global and captures this fixture, so it is removed before the fixture goes;
        // a later call would otherwise reach a destroyed object.
        SelezionaStrutturaProva = nullptr;
        w.reset();
    }
    // The kind is also used as the order, so table order follows the kinds 1, 2, 9.
    void zona(int tipo, const QString &nome)
    {
        db::Query q(db::Database::openFolder(cartella.path()),
                    QStringLiteral("INSERT INTO EDIFICIO (PADRE, ORDINE, TIPO, DESCRIZIONEBREVE) VALUES (0, ?, ?, ?)"));
        q.bind(1, tipo);
        q.bind(2, tipo);
        q.bind(3, nome);
        q.exec();
    }
    // Takes drawing coordinates and converts them with the current view, so the click passes
    // through the same screen-to-drawing step as a real one.
    void clic(double e, double n, int pulsante = 0)
    {
        cmd.PassoMouse(int(ctx.Vista.EstASchermoX(e)), int(ctx.Vista.NordASchermoY(n)), pulsante, nullptr);
    }
    // Reads the element data attached to one record. On a vertex that carries none, the identifier
    // reads -1.
    Mur_Entita elemento(int indice)
    {
        Mur_Entita m;
        LeggiAttributiElemento(ctx.ListaEntita, indice, m);
        return m;
    }
    QString layerCorrente() const { return ctx.ListaLayer[std::size_t(ctx.LayerCorrente)].Nome; }
    int n() const { return int(ctx.ListaEntita.size()); }
};

TEST_F(Tracciamento, MuriEsterniConLaStrutturaScelta)
{
    w->ApriTracciamentoMuri(1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tracciamento muri confinanti verso l'esterno"));
    // The kind of element is one less than the mode opened: mode 1 traces kind 0, mode 6 traces
    // kind 5. A value of -1 means that nothing is being traced.
    EXPECT_EQ(cmd.ElementoTracciato, 0);
    EXPECT_EQ(ctx.Comando.Codice, 3);
    EXPECT_EQ(layerCorrente(), QStringLiteral("MURO_ESTERNO"));
    EXPECT_TRUE(w->SBMuroExt->isChecked());
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("MURO ESTERNO: Inserire il primo punto (e,n,q)"));
    for (const char *layer : {"MURO_NONRISCAL", "MURO_TRAMEZZA", "MURO_DIVISORIO", "PORTA", "FINESTRA", "VANO"})
        EXPECT_GE(CercaNomeLayer(QLatin1String(layer), ctx.ListaLayer), 0) << layer;
    sceltaProssima = QStringLiteral("ARC.STR.005\tMuratura in blocchi");
    w->PulsantiScelta[0]->click();
    EXPECT_EQ(scelte, QList<int>{0});
    EXPECT_EQ(w->cxTextEditCODICESTRUTTURA->text(), QStringLiteral("ARC.STR.005"));
    EXPECT_EQ(w->cxButtonEditSTRUTTURA->text(), QStringLiteral("Muratura in blocchi"));
    // Typed before the clicks, since each side takes the data the window shows when the side is
    // placed.
    w->cxSpinEditALTEZZAMURI->setText(QStringLiteral("3.1"));
    clic(0, 0);
    clic(5, 0);
    // Two points make a single side, which cannot be closed; the button comes on with the third
    // point.
    EXPECT_FALSE(w->BtChiudiMuro->isEnabled());
    clic(5, 4);
    EXPECT_TRUE(w->BtChiudiMuro->isEnabled());
    // The data of a side sits on the vertex that ends it: (0,0)-(5,0) on the second vertex with ID
    // 1, (5,0)-(5,4) on the third with ID 2.
    const Mur_Entita a = elemento(n() - 2), b = elemento(n() - 1);
    EXPECT_EQ(a.Tipo, 0);
    EXPECT_EQ(a.ID, 1);
    EXPECT_EQ(b.ID, 2);
    EXPECT_EQ(b.CodiceStrutt, QStringLiteral("ARC.STR.005"));
    EXPECT_DOUBLE_EQ(b.Altezza, 3.1);
    EXPECT_EQ(elemento(n() - 3).ID, -1);  // the first vertex carries nothing
    // "Chiudi muro" with three vertices: a fourth on the first point, the closing side with the next ID.
    w->BtChiudiMuroClick();
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("- Muro chiuso -"));
    // One head, three clicked vertices and the closing one.
    EXPECT_EQ(n(), 5);
    EXPECT_DOUBLE_EQ(ctx.ListaEntita.back()->Est1, 0);
    EXPECT_DOUBLE_EQ(ctx.ListaEntita.back()->Nord1, 0);
    EXPECT_EQ(elemento(n() - 1).ID, 3);
    EXPECT_EQ(cmd.ElementoTracciato, -1);
    EXPECT_EQ(ctx.Comando.Codice, 0);
    EXPECT_FALSE(w->SBMuroExt->isChecked());
}

// Each mode keeps its own structure: one chosen for external walls must not appear for partitions,
// and must be back when external walls are traced again.
TEST_F(Tracciamento, StrutturaRicordataPerModo)
{
    w->ApriTracciamentoMuri(1);
    sceltaProssima = QStringLiteral("PRA.STR.001\tMuro esterno");
    w->PulsantiScelta[0]->click();
    w->ApriTracciamentoMuri(3);
    EXPECT_TRUE(w->cxTextEditCODICESTRUTTURA->text().isEmpty());
    EXPECT_EQ(cmd.ElementoTracciato, 2);
    // A structure chosen while partitions are traced makes their layer current again.
    ctx.LayerCorrente = 0;
    sceltaProssima = QStringLiteral("PRA.STR.002\tTramezza");
    w->PulsantiScelta[0]->click();
    EXPECT_EQ(layerCorrente(), QStringLiteral("MURO_TRAMEZZA"));
    EXPECT_EQ(cmd.ElementoTracciato, 2);
    EXPECT_EQ(ctx.Comando.Codice, 3);
    w->ApriTracciamentoMuri(1);
    EXPECT_EQ(w->cxTextEditCODICESTRUTTURA->text(), QStringLiteral("PRA.STR.001"));
    EXPECT_EQ(w->cxButtonEditSTRUTTURA->text(), QStringLiteral("Muro esterno"));
    w->ApriTracciamentoMuri(3);
    EXPECT_EQ(w->cxTextEditCODICESTRUTTURA->text(), QStringLiteral("PRA.STR.002"));
    // A cancelled picker changes nothing.
    sceltaProssima.clear();
    w->PulsantiScelta[0]->click();
    EXPECT_EQ(w->cxTextEditCODICESTRUTTURA->text(), QStringLiteral("PRA.STR.002"));
}

TEST_F(Tracciamento, ModoQuattroNascostoDivisoriSenzaDati)
{
    w->ApriTracciamentoMuri(4);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(cmd.ElementoTracciato, 3);
    EXPECT_EQ(layerCorrente(), QStringLiteral("MURO_DIVISORIO"));
    // A code is present in the field, so the empty code read back below shows that a dividing wall
    // ignores it and not that there was none to take.
    w->cxTextEditCODICESTRUTTURA->setText(QStringLiteral("STR.9"));
    clic(0, 0);
    clic(3, 0);
    const Mur_Entita m = elemento(n() - 1);
    EXPECT_EQ(m.Tipo, 3);
    EXPECT_EQ(m.Confine, 0);
    EXPECT_TRUE(m.CodiceStrutt.isEmpty());
    EXPECT_DOUBLE_EQ(m.Altezza, 0);
}

TEST_F(Tracciamento, MuroVersoAltraZonaEPorta)
{
    w->ApriTracciamentoMuri(2);
    // Thermal zones and zones not served, in table order.
    ASSERT_EQ(w->cxImageComboBoxCONFINE->count(), 2);
    EXPECT_EQ(w->cxImageComboBoxCONFINE->itemText(1), QStringLiteral("Vano scale"));
    EXPECT_TRUE(w->cxImageComboBoxCONFINE->isVisible());
    w->cxImageComboBoxCONFINE->setCurrentIndex(1);
    // The number behind the list entry, not its position, is what the wall stores as its boundary.
    const int scale = w->cxImageComboBoxCONFINE->currentData().toInt();
    clic(0, 0);
    clic(3, 0);
    EXPECT_EQ(elemento(n() - 1).Confine, scale);
    EXPECT_EQ(elemento(n() - 1).Tipo, 1);

    // Opened while the wall is still being traced: that command is ended first, and either closing
    // message is accepted.
    w->ApriTracciamentoMuri(5);
    EXPECT_EQ(ctx.Messaggi.righe().contains(QStringLiteral("- Annullato -")) ||
                  ctx.Messaggi.righe().contains(QStringLiteral("- Terminato -")),
              true);
    EXPECT_EQ(cmd.ElementoTracciato, 4);
    sceltaProssima = QStringLiteral("ARC.POR.1\tPorta blindata");
    w->PulsantiScelta[3]->click();
    // Both points lie on the wall drawn from 0 to 3, and 1.9 - 1 gives the 0.900 m of the message.
    clic(1, 0);
    clic(1.9, 0);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Entità PORTA inserita. Lunghezza 0.900 m."));
    const Mur_Entita p = elemento(n() - 1);
    EXPECT_EQ(p.Tipo, 4);
    EXPECT_EQ(p.CodiceStrutt, QStringLiteral("ARC.POR.1"));
    EXPECT_DOUBLE_EQ(p.Altezza, 2.1);
    // The door takes over the boundary of the wall it stands on, stored in eight bits: a key of
    // 300 would read 44 here.
    EXPECT_EQ(p.Orientamento, std::uint8_t(scale & 0xFF));
    EXPECT_EQ(ctx.Comando.Codice, 0);  // a door ends at its second point
    EXPECT_EQ(cmd.ElementoTracciato, -1);
}

TEST_F(Tracciamento, FinestraConParapettoCassonettoEPonteTermico)
{
    w->ApriTracciamentoMuri(6);
    EXPECT_EQ(w->PageControlTRACCIAMENTO->currentWidget(), w->TabSheetINFISSI);
    // After the name come the parts, each with its own marks: the parapet in angle brackets with @
    // between code and name, the box in square brackets with the degree sign between them, the
    // thermal bridge from ^ to §. The two heights stand between their INIZIO and FINE words.
    sceltaProssima = QStringLiteral("PRA.INF.001\tFinestra PVC<PRA.STR.010@Muretto>ALTEZZA_PARAPETTO_INIZIO0.90"
                                    "ALTEZZA_PARAPETTO_FINE[ARC.STR.020°Cassonetto]ALTEZZA_CASSONETTO_INIZIO0.25"
                                    "ALTEZZA_CASSONETTO_FINE^PRA.PT.003§");
    w->PulsantiScelta[1]->click();
    EXPECT_EQ(w->cxButtonEditINFISSO->text(), QStringLiteral("Finestra PVC"));
    EXPECT_EQ(w->cxTextEditCODICEPARAPETTO->text(), QStringLiteral("PRA.STR.010"));
    // The height is shown as written in the answer, with its trailing zero; it becomes the number
    // 0.9 only when the element is stored.
    EXPECT_EQ(w->cxSpinEditALTEZZAPARAPETTO->text(), QStringLiteral("0.90"));
    EXPECT_EQ(w->cxTextEditCODICECASSONETTO->text(), QStringLiteral("ARC.STR.020"));
    EXPECT_EQ(w->cxTextEditCODICEPONTETERMICO->text(), QStringLiteral("PRA.PT.003"));
    clic(0, 0);
    clic(1.2, 0);
    const Mur_Entita f = elemento(n() - 1);
    EXPECT_EQ(f.Tipo, 5);
    EXPECT_EQ(f.CodiceStrutt, QStringLiteral("PRA.INF.001"));
    EXPECT_EQ(f.CodiceParapetto, QStringLiteral("PRA.STR.010"));
    EXPECT_DOUBLE_EQ(f.AltezzaParapetto, 0.9);
    EXPECT_DOUBLE_EQ(f.AltezzaCassonetto, 0.25);
    // Neither the choice nor the test sets this height, so it is the one the window starts from.
    EXPECT_DOUBLE_EQ(f.Altezza, 1.4);
    EXPECT_EQ(f.CodicePonteTermico, QStringLiteral("PRA.PT.003"));
    // A choice without parts empties their rows; DEL clears one row.
    sceltaProssima = QStringLiteral("ARC.INF.002\tFinestra legno");
    w->PulsantiScelta[1]->click();
    EXPECT_TRUE(w->cxTextEditCODICEPARAPETTO->text().isEmpty());
    EXPECT_EQ(w->cxSpinEditALTEZZAPARAPETTO->text(), QStringLiteral("0"));
    EXPECT_EQ(w->cxSpinEditALTEZZACASSONETTO->text(), QStringLiteral("0"));
    EXPECT_TRUE(w->cxTextEditCODICEPONTETERMICO->text().isEmpty());
    sceltaProssima = QStringLiteral("ARC.STR.030\tMuretto 20");
    w->PulsantiScelta[4]->click();
    EXPECT_EQ(w->cxTextEditCODICEPARAPETTO->text(), QStringLiteral("ARC.STR.030"));
    w->cxSpinEditALTEZZAPARAPETTO->setText(QStringLiteral("0.8"));
    // The clear buttons share the indices of the choice buttons: 4 is the parapet in both.
    w->PulsantiCancella[4]->click();
    EXPECT_TRUE(w->cxTextEditCODICEPARAPETTO->text().isEmpty());
    EXPECT_EQ(w->cxButtonEditPARAPETTO->text(), QStringLiteral("Muretto 20"));
    EXPECT_EQ(w->cxSpinEditALTEZZAPARAPETTO->text(), QStringLiteral("0"));
}

TEST_F(Tracciamento, AnnullaUltimo)
{
    // With nothing traced, both undoing and closing only report that there is nothing to work on.
    w->BtAnnullaUltimoClick();
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("- Non è stata trovata nessuna entità da annullare - "));
    w->BtChiudiMuroClick();
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("- Non è stata trovata nessuna entità da chiudere - "));
    w->ApriTracciamentoMuri(3);
    clic(0, 0);
    // The first click creates two records, the head and the first vertex.
    EXPECT_EQ(n(), 2);
    w->BtAnnullaUltimoClick();  // one point: head and vertex go, the tracing ends
    EXPECT_EQ(n(), 0);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("- Comando annullato -"));
    EXPECT_EQ(cmd.ElementoTracciato, -1);
    EXPECT_EQ(ctx.Comando.Codice, 0);

    w->ApriTracciamentoMuri(3);
    clic(0, 0);
    clic(2, 0);
    // Refused with two points, but the tracing is not interrupted: the next click adds the third
    // vertex.
    w->BtChiudiMuroClick();
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("- Numero di vertici insufficenti per la chiusura - "));
    clic(2, 2);
    w->BtAnnullaUltimoClick();  // three points: the third goes, the tracing goes on from the second
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("- Ultimo vertice annullato -"));
    // The head and the two vertices that remain.
    EXPECT_EQ(n(), 3);
    EXPECT_EQ(ctx.Comando.Passo, 2);
    // The last point goes back along with the vertex, so the next side starts at (2,0) and not at
    // the point that was removed.
    EXPECT_DOUBLE_EQ(ctx.Comando.UltimoPunto.Est, 2);
    EXPECT_DOUBLE_EQ(ctx.Comando.UltimoPunto.Nord, 0);
    clic(2, 3);
    EXPECT_EQ(elemento(n() - 1).ID, 2);  // the identifier taken back is given again
    EXPECT_EQ(cmd.ElementoTracciato, 2);
}

}  // namespace
