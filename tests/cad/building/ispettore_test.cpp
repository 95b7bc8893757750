// The element inspector on a room found in a plan: its rows, the editors of the value column
// committed as the user commits them, the write-back into the room's lines, "Annulla valore
// struttura", the structure picker, the boundary list from the project's zones, "Nascondi".

#include "pianta_vani.h"

#include <gtest/gtest.h>

#include "cad/base/messaggi.h"
#include "cad/building/scelta_struttura.h"
#include "cad/building/ui/ispettore_elementi.h"
#include "platform/db/query.h"
#include "project/schema/edificio.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

using namespace cad;

// One room of 5 by 4 is detected, given known attributes, selected and shown in the inspector,
// with a temporary project folder supplying the zones. Tests act on the grid as a user would, then
// compare two places: the cell text through valore and the attribute lines stored on the room
// through righeVano.
struct Ispettore : ::testing::Test {
    QTemporaryDir cartella;
    prova::PiantaVani p;
    RisposteRegistrate risposte;
    // Connects the message boxes to risposte, which gives the queued answers and records the texts
    // shown. It must be declared after risposte so that it is destroyed first.
    UsaMessaggi legame{risposte};
    std::unique_ptr<TFinMuriObjInsp> w;
    // Position of the room's head in ListaEntita. It stays valid because no test here adds or
    // removes entities after SetUp.
    int vano = -1;
    QList<int> scelte;
    // What the replaced structure picker returns next: code, tab, description. An empty string
    // stands for a cancelled choice.
    QString sceltaProssima;

    void SetUp() override
    {
        // The table must exist before the zones are inserted, and the zones before the inspector
        // is built, since its boundary list comes from them.
        schema::CreaTabellaEDIFICIO(cartella.path());
        zona(5, 1, QStringLiteral("Zona giorno"));
        // Type 10 is the one that must not be offered: zones 5 and 7 appear in the boundary list,
        // zone 6 does not.
        zona(6, 10, QStringLiteral("Impianto"));
        zona(7, 9, QStringLiteral("Vano scale"));
        p.traccia(0, {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}});
        p.vani.RilevaVani(true);
        vano = p.teste(tipo_elemento::Vano).at(0);
        const Mur_Entita v = p.dati(vano);
        // Rewrites the room's lines with values the tests can recognise: ground below, -1 above, a
        // code for the lower structure and none for the upper. The ID and the measures are passed
        // back as detected, so the geometry figures remain real.
        ScriviAttributiVano(p.ctx.ListaEntita, vano, v.ID, confine::SuTerreno, -1, QStringLiteral("Cucina"),
                            QStringLiteral("PRA.SOL.009"), QString(), v.Altezza, v.Lunghezza, v.Area, v.Volume);
        // Edits are written to the selected room. Without this line the cells would change and the
        // drawing would not, as the test with no selected room shows.
        p.ctx.ListaEntita[std::size_t(vano)]->Selezionato = 1;
        w = std::make_unique<TFinMuriObjInsp>(p.ctx, [this] { return CartelleStrutture{cartella.path(), QString()}; });
        // A global hook used in place of the picker dialog. It notes which kind of structure was
        // asked for and returns the prepared answer at once.
        SelezionaStrutturaProva = [this](int tipo) {
            scelte << tipo;
            return sceltaProssima;
        };
        w->MostraElementoIspettore(p.dati(vano));
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it has to be cleared here; left in place, a later
        // test would call into a destroyed object.
        SelezionaStrutturaProva = nullptr;
        w.reset();
    }
    void zona(int id, int tipo, const QString &nome)
    {
        db::Query q(db::Database::openFolder(cartella.path()),
                    QStringLiteral("INSERT INTO EDIFICIO (IDUNICO, PADRE, ORDINE, TIPO, DESCRIZIONEBREVE) VALUES (?, 0, ?, ?, ?)"));
        q.bind(1, id);
        // The id is bound to ORDINE as well, so sorting by either column gives the same sequence.
        q.bind(2, id);
        q.bind(3, tipo);
        q.bind(4, nome);
        q.exec();
    }
    // Enter in an editor, which commits it once the queued commit runs.
    static void invio(QWidget *e)
    {
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QString valore(int riga) const { return w->VLEDati->item(riga, 1)->text(); }
    // Returns a copy, so a test can keep the lines from before an edit and compare them
    // afterwards. The room must carry attributes, as the pointer is dereferenced directly.
    QStringList righeVano() const { return *p.ctx.ListaEntita[std::size_t(vano)]->Attributi; }
    // Opens the row's editor as a double click does.
    QWidget *editore(int riga)
    {
        // A view usually drops a closed editor with deleteLater. Flushing those deletions first
        // keeps an old editor from being mistaken for the one opened below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w->VLEDati->setCurrentCell(riga, 1);
        w->VLEDati->editItem(w->VLEDati->item(riga, 1));
        // Null when the cell opened no editor, which is why the tests assert on the result before
        // using it.
        return w->VLEDati->indexWidget(w->VLEDati->model()->index(riga, 1));
    }
};

TEST_F(Ispettore, RigheDelVano)
{
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ispettore elementi"));
    const QStringList chiavi = {"Entità",         "TIPO",         "ID",      "Descrizione", "Struttura inf.", "Struttura sup.",
                                "Confine inf.",   "Confine sup.", "Altezza", "Perimetro",   "Area",           "Volume"};
    // Worked from the 5 by 4 room: perimeter 2 × (5 + 4) = 18, area 20, volume 20 × 2.7 = 54.
    // Boundaries appear as bare numbers when first shown; the label after the bar comes only with
    // a choice from the list.
    const QStringList valori = {"VANO", "6", "5", "Cucina", "PRA.SOL.009", "", "-3", "-1", "2.700", "18.000", "20.000", "54.000"};
    ASSERT_EQ(w->VLEDati->rowCount(), 12);
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(w->VLEDati->item(r, 0)->text(), chiavi[r]);
        EXPECT_EQ(valore(r), valori[r]) << r;
        const bool modificabile = (w->VLEDati->item(r, 1)->flags() & Qt::ItemIsEditable) != 0;
        // Rows 3 to 8, from the description to the height, accept typing. Type, ID, perimeter,
        // area and volume follow from the drawing and stay read-only.
        EXPECT_EQ(modificabile, r >= 3 && r <= 8) << r;
    }
    // Thermal zones and zones not served, in table order; then inside and ground.
    EXPECT_EQ(w->VociConfine,
              QStringList({"5 | Zona giorno", "7 | Vano scale", "-2 | Interno", "-3 | Terreno"}));
}

TEST_F(Ispettore, AltezzaConLaVirgolaEVolume)
{
    auto *testo = qobject_cast<QLineEdit *>(editore(riga_ispettore::Altezza));
    ASSERT_NE(testo, nullptr);
    // The decimal comma becomes a point. The cell keeps the digits as typed, 3.10, while the
    // stored line always has three decimals, 3.100; the volume is then 20 × 3.1 = 62.
    testo->setText(QStringLiteral("3,10"));
    invio(testo);
    EXPECT_EQ(valore(riga_ispettore::Altezza), QStringLiteral("3.10"));
    EXPECT_TRUE(righeVano().contains(QStringLiteral("ALTEZZA=3.100")));
    // The volume follows the new height.
    EXPECT_TRUE(righeVano().contains(QStringLiteral("VOLUME=62.000")));
    EXPECT_EQ(valore(riga_ispettore::Volume), QStringLiteral("62.000"));
    // The description keeps its comma.
    testo = qobject_cast<QLineEdit *>(editore(riga_ispettore::Descrizione));
    ASSERT_NE(testo, nullptr);
    // The comma is replaced in numeric rows only; in a description it is ordinary text.
    testo->setText(QStringLiteral("Cucina, tinello"));
    invio(testo);
    EXPECT_TRUE(righeVano().contains(QStringLiteral("DESCR=Cucina, tinello")));
    EXPECT_TRUE(p.ctx.DisegnoModificato);
}

TEST_F(Ispettore, ConfineDallElencoEAnnullaValore)
{
    auto *elenco = qobject_cast<QComboBox *>(editore(riga_ispettore::ConfineInf));
    ASSERT_NE(elenco, nullptr);
    // The cell held just -3, so the editor had to find the entry that begins with that number.
    EXPECT_EQ(elenco->currentText(), QStringLiteral("-3 | Terreno"));
    // Entry 0 is the first zone. The cell takes the full label, but CONFIN1 stores only the number
    // in front of the bar.
    elenco->setCurrentIndex(0);
    invio(elenco);
    EXPECT_EQ(valore(riga_ispettore::ConfineInf), QStringLiteral("5 | Zona giorno"));
    EXPECT_TRUE(righeVano().contains(QStringLiteral("CONFIN1=5")));

    // Cancelled, then confirmed.
    w->VLEDati->setCurrentCell(riga_ispettore::ConfineInf, 1);
    // Called by hand because no real context menu opens here. It decides from the current cell
    // whether the item shows, so the cell must be set first.
    w->PopupMenuANNULLAVALOREPopup();
    ASSERT_TRUE(w->Annullavalore1->isVisible());
    // The answer has to be queued before the trigger, since the question is asked and answered
    // while the trigger runs. Annulla must leave CONFIN1 at 5.
    risposte.accoda(Risposta::Annulla);
    w->Annullavalore1->trigger();
    EXPECT_TRUE(righeVano().contains(QStringLiteral("CONFIN1=5")));
    risposte.accoda(Risposta::Ok);
    w->Annullavalore1->trigger();
    EXPECT_EQ(risposte.mostrati.back().testo,
              QStringLiteral("L'operazione annullerà il valore del confine associato all'entità. Si desidera proseguire?"));
    // An annulled boundary becomes -1, not empty; an annulled structure code below becomes an
    // empty value. Both lines stay in the attributes.
    EXPECT_EQ(valore(riga_ispettore::ConfineInf), QStringLiteral("-1"));
    EXPECT_TRUE(righeVano().contains(QStringLiteral("CONFIN1=-1")));

    // A structure code goes the same way, to empty.
    w->VLEDati->setCurrentCell(riga_ispettore::StrutturaInf, 1);
    w->PopupMenuANNULLAVALOREPopup();
    ASSERT_TRUE(w->Annullavalore1->isVisible());
    risposte.accoda(Risposta::Ok);
    w->Annullavalore1->trigger();
    EXPECT_EQ(risposte.mostrati.back().testo,
              QStringLiteral("L'operazione annullerà il valore del codice struttura associato all'entità. Si desidera proseguire?"));
    EXPECT_TRUE(righeVano().contains(QStringLiteral("CODSTR1=")));
}

TEST_F(Ispettore, VoceAnnullaValoreSoloSuStruttureEConfini)
{
    // The sequence goes from hidden to shown and back to hidden, so a handler that sets visibility
    // in only one direction would fail. "Confine sup." holds -1 and still offers the item.
    struct Caso {
        int riga;
        bool visibile;
    };
    // "Struttura sup." is empty, "Struttura inf." holds a code; boundaries always.
    for (const Caso &c : {Caso{riga_ispettore::StrutturaSup, false}, Caso{riga_ispettore::StrutturaInf, true},
                          Caso{riga_ispettore::ConfineSup, true}, Caso{riga_ispettore::ConfineInf, true},
                          Caso{riga_ispettore::Descrizione, false}, Caso{riga_ispettore::Altezza, false}}) {
        w->VLEDati->setCurrentCell(c.riga, 1);
        w->PopupMenuANNULLAVALOREPopup();
        EXPECT_EQ(w->Annullavalore1->isVisible(), c.visibile) << c.riga;
    }
}

TEST_F(Ispettore, StrutturaDalSelettoreSullaRigaCorrente)
{
    // Only the part before the tab may reach the cell and the CODSTR2 line; the description is
    // dropped.
    sceltaProssima = QStringLiteral("ARC.SOL.002\tSolaio in laterocemento");
    w->VLEDati->setCurrentCell(riga_ispettore::StrutturaSup, 1);
    w->VLEDatiEditButtonClick();
    // Checked before the second choice, as scelte keeps growing with each call of the picker.
    EXPECT_EQ(scelte, QList<int>{tipo_scelta::Solai});
    EXPECT_EQ(valore(riga_ispettore::StrutturaSup), QStringLiteral("ARC.SOL.002"));
    EXPECT_TRUE(righeVano().contains(QStringLiteral("CODSTR2=ARC.SOL.002")));
    // From the editor's own button on "Struttura inf.".
    sceltaProssima = QStringLiteral("PRA.SOL.001\tSolaio a terra");
    QWidget *e = editore(riga_ispettore::StrutturaInf);
    ASSERT_NE(e, nullptr);
    // The button lives inside the open editor, so the chosen code must show up in three places:
    // the cell, the editor's own text and the CODSTR1 line. An editor still holding the old code
    // could write it back on commit.
    QTest::mouseClick(e->findChild<QToolButton *>(), Qt::LeftButton);
    EXPECT_EQ(valore(riga_ispettore::StrutturaInf), QStringLiteral("PRA.SOL.001"));
    EXPECT_EQ(e->findChild<QLineEdit *>()->text(), QStringLiteral("PRA.SOL.001"));
    EXPECT_TRUE(righeVano().contains(QStringLiteral("CODSTR1=PRA.SOL.001")));
    // A cancelled picker changes nothing.
    sceltaProssima.clear();
    w->VLEDatiEditButtonClick();
    EXPECT_EQ(valore(riga_ispettore::StrutturaInf), QStringLiteral("PRA.SOL.001"));
}

TEST_F(Ispettore, SenzaVanoSelezionatoNienteVieneScritto)
{
    p.ctx.ListaEntita[std::size_t(vano)]->Selezionato = 0;
    const QStringList prima = righeVano();
    // The typed text stays in the grid although there is no selected room to receive it. The
    // attribute lines must come out identical, volume included.
    w->ValoreDigitato(riga_ispettore::Altezza, QStringLiteral("4"));
    EXPECT_EQ(valore(riga_ispettore::Altezza), QStringLiteral("4"));
    EXPECT_EQ(righeVano(), prima);
}

TEST_F(Ispettore, NascondiDeselezionaTutto)
{
    // A second record is selected besides the room, to show that closing clears the selection of
    // the whole drawing and not just of the element on display.
    p.ctx.ListaEntita[0]->Selezionato = 1;
    w->BtChiudi->click();
    EXPECT_FALSE(w->isVisible());
    for (const auto &r : p.ctx.ListaEntita)
        EXPECT_EQ(r->Selezionato, 0);
    EXPECT_EQ(w->VLEDati->rowCount(), 12);  // kept for the next showing
}

TEST(IspettoreVano, ConfiniSenzaZoneEOrientamenti)
{
    QTemporaryDir vuota;
    // Asked once with no table in the folder and once with an empty table. Both give just the two
    // fixed entries, so a project without zones still offers inside and ground.
    EXPECT_EQ(VociConfineIspettore(vuota.path()), QStringList({"-2 | Interno", "-3 | Terreno"}));
    schema::CreaTabellaEDIFICIO(vuota.path());
    EXPECT_EQ(VociConfineIspettore(vuota.path()), QStringList({"-2 | Interno", "-3 | Terreno"}));

    struct Caso {
        const char *testo;
        int confine;
    };
    // The number at the start decides and the rest is ignored: "5 | Zona" gives 5 and "12.7" gives
    // 12. Text with no leading number gives 0, so 0 cannot be told apart from a failed reading.
    for (const Caso &c : {Caso{"5 | Zona", 5}, Caso{"-3 | Terreno", -3}, Caso{"-1", -1}, Caso{"12.7", 12}, Caso{"", 0},
                          Caso{"zona", 0}})
        EXPECT_EQ(ConfineDaTesto(QString::fromUtf8(c.testo)), c.confine) << c.testo;

    // The eight sectors run clockwise from north in steps of 45°, so 5 is 225°, south-west. Values
    // outside 0 to 7 do not wrap round: -1 gives "Nord", not "Nord Ovest".
    EXPECT_EQ(NomeOrientamento(8), QStringLiteral("Nord"));
    EXPECT_EQ(NomeOrientamento(-1), QStringLiteral("Nord"));
    EXPECT_EQ(NomeOrientamento(5), QStringLiteral("Sud Ovest"));
    struct Nome {
        const char *nome;
        int settore;
    };
    // Names must match exactly. Different case or a blank at the end gives 0, which is also the
    // sector of "Nord".
    for (const Nome &n : {Nome{"Sud Ovest", 5}, Nome{"sud ovest", 0}, Nome{"Nord Ovest", 7}, Nome{"", 0}, Nome{"Est ", 0}})
        EXPECT_EQ(SettoreDaNome(QString::fromUtf8(n.nome)), n.settore) << n.nome;
    // Names and sectors convert back and forth without loss for all eight values; the inspector
    // can therefore keep a name in a cell and store a number.
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(SettoreDaNome(NomeOrientamento(s)), s);
}

}  // namespace
