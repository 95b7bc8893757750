// The windows of polylines, areas, 3D faces and hatches driven as a user would, through the
// properties walk: the vertex buttons, the questions that reach every vertex, the fill boxes,
// the shown vertex stored by every button, Esc, and one undo taking the whole visit back.

#include "finestre_prova.h"

#include "cad/properties/percorso_proprieta.h"
#include "cad/properties/ui/finestra_info_area.h"
#include "cad/properties/ui/finestra_info_polilinea.h"
#include "cad/properties/ui/finestra_info_tratteggio.h"
#include "cad/properties/ui/mostra_proprieta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace cad;

// The windows are opened by FinestreProprietaQt during the real walk over the selected entities,
// so closing, moving on and undoing are tested together with the controls. Two decimals are set
// for coordinates, which the texts expected below rely on.
struct FinestreVertici : ::testing::Test, prova::FinestreProva {
    FinestreProprietaQt finestre;
    void SetUp() override
    {
        layer(QStringLiteral("0"));
        layer(QStringLiteral("MURI"));
        ctx.Impostazioni.DecimaliCoordinate = 2;
        ctx.ListaTratteggi = {{QStringLiteral("ANSI31"), {}}, {QStringLiteral("MATTONI"), {}}};
    }
    // A selected entity of that kind whose records after the head hold those points (sides
    // from each to the next for areas and hatches).
    int figura(char16_t tipo, const std::vector<std::pair<double, double>> &p)
    {
        // The head is at the index returned and the points follow it: with three points the
        // records are t + 1, t + 2 and t + 3.
        const int t = entita(tipo, 0, 1, int(p.size()));
        for (std::size_t k = 0; k < p.size(); ++k) {
            InfoEntita &s = *ctx.ListaEntita[std::size_t(t) + 1 + k];
            s.Est1 = p[k].first, s.Nord1 = p[k].second;
            // The modulo joins the last point to the first: for k = 2 of 3 the end is point (2 +
            // 1) % 3 = 0.
            s.Est2 = p[(k + 1) % p.size()].first, s.Nord2 = p[(k + 1) % p.size()].second;
            s.Gestore = ctx.NuovoGestore();
        }
        // This is set to one, not increased, so a test that builds two figures must correct the
        // count itself.
        ctx.ContatoreSelezione = 1;
        return t;
    }
    int cammino()
    {
        // Each visit gets an undo group of its own, and the number is returned so that a test can
        // take back exactly that visit.
        const int gruppo = ++ctx.ContatoreUndo;
        ModificaProprietaSelezionate(ctx, finestre, 121, gruppo);
        return gruppo;
    }
    // setText does not emit editingFinished in Qt, so the signal is sent by hand to run the checks
    // made when the user leaves a box.
    static void lascia(QLineEdit *e, const char *t)
    {
        e->setText(QString::fromUtf8(t));
        emit e->editingFinished();
    }
};

TEST_F(FinestreVertici, PolylineClosedInItsWindowAndUndoneInOneStep)
{
    const int t = figura(entita::Polilinea, {{0, 0}, {10, 0}, {10, 10}});
    // The records are copied by value because the list holds pointers and the window changes the
    // records they point to.
    const std::vector<InfoEntita> prima = [&] {
        std::vector<InfoEntita> v;
        for (const auto &r : ctx.ListaEntita)
            v.push_back(*r);
        return v;
    }();
    poi<TFinInfoPolilinea>([this](TFinInfoPolilinea &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Polilinea (1/1)  "));
        EXPECT_EQ(f.Gruppo1->title(), QStringLiteral("Vertice 1/3"));
        // The triangle is half of 10 by 10. The length counts the two sides drawn, 10 + 10, and
        // not the closing one, as the polyline is still open.
        EXPECT_EQ(f.Area->text(), QStringLiteral("50.00"));
        EXPECT_EQ(f.Lungh2D->text(), QStringLiteral("20.00"));
        EXPECT_FALSE(f.PrimoButton->isEnabled());
        EXPECT_FALSE(f.VerticePrecButton->isEnabled());
        EXPECT_TRUE(f.UltimoButton->isEnabled());
        // Nothing signals the end of this edit: the button pressed next has to store the vertex
        // shown before it moves to another.
        f.Est->setText(QStringLiteral("-1"));
        f.UltimoButton->click();
        EXPECT_EQ(f.Gruppo1->title(), QStringLiteral("Vertice 3/3"));
        EXPECT_TRUE(f.PrimoButton->isEnabled());
        EXPECT_FALSE(f.VerticeSuccButton->isEnabled());
        EXPECT_FALSE(f.UltimoButton->isEnabled());
        // Cancel to the question: only the head takes the layer, at close.
        risposte.accoda(Risposta::Annulla);
        f.Layer->setCurrentIndex(1);
        // setCurrentIndex does not emit activated in Qt. Sending it by hand raises the question,
        // whose answer must already be queued.
        emit f.Layer->activated(1);
        EXPECT_EQ(f.LayerVert->currentIndex(), 0);
        f.Nord->setText(QStringLiteral("12"));
        f.Chiusa->setChecked(true);
        f.Congelato->setChecked(true);
        f.ChiudiButton->click();
        return f.result();
    });
    const int gruppo = cammino();
    EXPECT_EQ(testiMostrati(), QStringList{QStringLiteral("Cambiare il layer a tutti i vertici?")});
    // Ticking "Chiusa" adds a record: the head, the three vertices and the closing one make five.
    ASSERT_EQ(ctx.ListaEntita.size(), 5u);
    EXPECT_EQ(r(t + 1).Est1, -1);
    EXPECT_EQ(r(t + 3).Nord1, 12);  // "Chiudi" stored the vertex shown
    EXPECT_EQ(r(t + 4).Est1, -1);   // the new closing vertex repeats the moved first one
    EXPECT_EQ(r(t).Layer, 1);
    // Freezing reaches the head and every vertex without a question, unlike the layer, which stays
    // on the head after the Cancel.
    for (int i = t; i <= t + 4; ++i)
        EXPECT_EQ(r(i).Congelato, 1) << i;
    for (int i = t + 1; i <= t + 3; ++i)
        EXPECT_EQ(r(i).Layer, 0) << i;

    AnnullaPassoUndo(ctx, storia, gruppo, PartiAnnullamento(121));
    // The undo must also remove the closing record, not only restore the values of the other four.
    ASSERT_EQ(ctx.ListaEntita.size(), prima.size());
    for (std::size_t i = 0; i < prima.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r(int(i)).Est1, prima[i].Est1);
        EXPECT_EQ(r(int(i)).Nord1, prima[i].Nord1);
        EXPECT_EQ(r(int(i)).Congelato, 0);
        EXPECT_EQ(r(int(i)).Layer, 0);
        EXPECT_EQ(r(int(i)).Tipo, prima[i].Tipo);
    }
}

TEST_F(FinestreVertici, HeadChangesReachEveryVertexOnOkAndEscGivesTheRecordsBack)
{
    const int t = figura(entita::Polilinea, {{0, 0}, {10, 0}, {10, 10}});
    poi<TFinInfoPolilinea>([this](TFinInfoPolilinea &f) {
        risposte.accoda(Risposta::Ok);
        f.Tipolinea->setCurrentIndex(2);
        emit f.Tipolinea->activated(2);
        // Answering Ok also sets the vertex's own box at once; otherwise storing the vertex shown
        // would put the old line type back.
        EXPECT_EQ(f.TipoLineaVert->currentIndex(), 2);
        f.VerticeSuccButton->click();
        EXPECT_EQ(f.TipoLineaVert->currentIndex(), 2);
        f.ChiudiButton->click();
        return f.result();
    });
    cammino();
    // Row 2 of the box is stored as 1, one less than its row.
    for (int i = t; i <= t + 3; ++i)
        EXPECT_EQ(r(i).TipoLinea, 1) << i;

    // Esc: the vertices moved in the window go back.
    poi<TFinInfoPolilinea>([](TFinInfoPolilinea &f) {
        f.Est->setText(QStringLiteral("5"));
        // Moving on writes the 5 into the record, so the Esc that follows has to restore a stored
        // change and not just drop the text in a box.
        f.VerticeSuccButton->click();
        f.reject();
        return f.result();
    });
    cammino();
    EXPECT_EQ(r(t + 1).Est1, 0);
    EXPECT_EQ(ctx.ListaEntita.size(), 4u);
}

TEST_F(FinestreVertici, AreaWindowFillBoxesAndTheVertexStoredOnClose)
{
    const int t = figura(entita::Area, {{0, 0}, {4, 0}, {4, 3}});
    // On an area's head TipoLinea is the row of the hatch pattern, here 1 for MATTONI, and Val1 is
    // the hatch scale.
    ctx.ListaEntita[std::size_t(t)]->TipoLinea = 1;
    ctx.ListaEntita[std::size_t(t)]->Val1 = 2;
    poi<TFinInfoArea>([this](TFinInfoArea &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Area (1/1)  "));
        // The sides are 3, 4 and 5, so the area is 3 * 4 / 2 = 6 and the perimeter 12.
        EXPECT_EQ(f.Area->text(), QStringLiteral("6.00"));
        EXPECT_EQ(f.Perimetro->text(), QStringLiteral("12.00"));
        EXPECT_EQ(f.Tratteggio->currentText(), QStringLiteral("MATTONI"));
        EXPECT_TRUE(f.Tratteggio->isEnabled());
        // "Nessuno" and "Pieno" in turn: only the last stays ticked.
        f.TrattNessuno->click();
        EXPECT_FALSE(f.Tratteggio->isEnabled());
        f.TrattPieno->click();
        EXPECT_FALSE(f.TrattNessuno->isChecked());
        EXPECT_TRUE(f.TrattPieno->isChecked());
        f.TrattNessuno->click();
        EXPECT_FALSE(f.TrattPieno->isChecked());
        // The checks when a box is left.
        const auto prima = risposte.mostrati.size();
        lascia(f.Rotazione, "abc");
        lascia(f.Scala, "0");
        f.ScalaAuto->click();
        EXPECT_FALSE(f.Scala->isEnabled());
        // The same 0 that was refused above passes now, because the automatic scale is on. Only
        // two messages have been added: for "abc" and for the first 0.
        lascia(f.Scala, "0");
        EXPECT_EQ(risposte.mostrati.size(), prima + 2);
        // The rotation gets a valid number back before the window is closed.
        f.Rotazione->setText(QStringLiteral("0"));
        f.Est->setText(QStringLiteral("-2"));
        f.ChiudiButton->click();
        return f.result();
    });
    cammino();
    EXPECT_EQ(testiMostrati(), (QStringList{QStringLiteral("Valore non valido"), QStringLiteral("Valore non valido")}));
    EXPECT_EQ(r(t).TipoLinea, -1);
    EXPECT_EQ(r(t).Val1, -1);
    EXPECT_EQ(r(t + 1).Est1, -2);
    // The third side ends on the first corner, so moving that corner to -2 must change the end of
    // this side as well as the start of the first.
    EXPECT_EQ(r(t + 3).Est2, -2);  // the outline stays closed
}

TEST_F(FinestreVertici, FaceOfThreeSidesAndHatchSides)
{
    figura(entita::Faccia3D, {{0, 0}, {4, 0}, {4, 3}});
    const int h = figura(entita::Tratteggio, {{0, 0}, {2, 0}, {2, 2}});
    ctx.ListaEntita[std::size_t(h)]->TipoLinea = -2;
    ctx.ListaEntita[std::size_t(h)]->Val1 = -1;
    // Both figures are selected, while `figura` left the count at one; the titles "(1/2)" and
    // "(2/2)" depend on this.
    ctx.ContatoreSelezione = 2;
    poi<TFinInfoArea>([](TFinInfoArea &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Faccia 3D (1/2)  "));
        f.UltimoButton->click();
        EXPECT_EQ(f.Gruppo2->title(), QStringLiteral("Vertice 3/3"));
        EXPECT_FALSE(f.VerticeSuccButton->isEnabled());
        EXPECT_FALSE(f.UltimoButton->isEnabled());
        EXPECT_TRUE(f.PrimoButton->isEnabled());
        EXPECT_TRUE(f.VerticePrecButton->isEnabled());
        // This button closes the window and sends the walk on to the hatch, whose window takes the
        // next step in the queue.
        f.SuccessivoButton->click();
        return f.result();
    });
    poi<TFinInfoTratteggio>([](TFinInfoTratteggio &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Tratteggio (2/2)  "));
        EXPECT_TRUE(f.ScalaAuto->isChecked());
        EXPECT_FALSE(f.Scala->isEnabled());
        EXPECT_TRUE(f.TrattPieno->isChecked());
        EXPECT_FALSE(f.Tratteggio->isEnabled());
        EXPECT_EQ(f.Gruppo1->title(), QStringLiteral("Lato 1/3"));
        f.LatoSuccButton->click();
        // The second side runs from (2, 0) to (2, 2), so it starts at 2.00 east.
        EXPECT_EQ(f.Est1->text(), QStringLiteral("2.00"));
        f.Nord2->setText(QStringLiteral("3"));
        // The box was ticked, so this click clears the solid fill. Row 0 of the patterns then
        // replaces the -2 on the head.
        f.TrattPieno->click();
        f.Tratteggio->setCurrentIndex(0);
        f.ChiudiButton->click();
        return f.result();
    });
    cammino();
    // The second side is record h + 2, since the head is h; "Chiudi" stored its new end.
    EXPECT_EQ(r(h + 2).Nord2, 3);
    EXPECT_EQ(r(h).TipoLinea, 0);
    EXPECT_EQ(r(h).Val1, -1);
}

}  // namespace
