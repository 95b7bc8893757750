// The properties walk over the selection with scripted windows: captions and positions, kinds
// passed over, the undo copy made once per entity and group, Esc; and the select-all and
// deselect-all commands.

#include "disegno_layer.h"

#include "cad/properties/campi_proprieta.h"
#include "cad/properties/percorso_proprieta.h"

#include <deque>

namespace {

using namespace cad;

// Answers the scripted results and notes what each window would show.
struct FinestreScritte : FinestreProprieta {
    // Taken from the front, one for each window shown.
    std::deque<int> risposte;
    QStringList didascalie;
    std::vector<int> indici;
    std::vector<std::pair<bool, bool>> pulsanti;  // Succ., Prec. enabled
    // Notes the caption, index and button state before answering, so the window that ends the walk
    // is recorded too. "Succ." needs a position below the selection count, "Prec." a position
    // above 1.
    int Mostra(ContestoDisegno &ctx, int indice, int posizione, int selezionati) override
    {
        const InfoEntita &r = *ctx.ListaEntita[std::size_t(indice)];
        didascalie << DidascaliaProprieta(ParolaProprieta(r.Entita), posizione, selezionati, r.Top);
        indici.push_back(indice);
        pulsanti.emplace_back(posizione < selezionati, posizione > 1);
        // An exhausted script answers Chiudi, so a walk cannot go on for ever and a test may leave
        // out the closing answer.
        if (risposte.empty())
            return esito_proprieta::Chiudi;
        const int esito = risposte.front();
        risposte.pop_front();
        return esito;
    }
};

struct Percorso : ::testing::Test, prova::DisegnoLayer {
    FinestreScritte finestre;
    // Adds the entities on layer 0, already selected, and sets the count to match. The count is
    // assigned, not increased, so it holds for this call's entities only.
    void seleziona(std::initializer_list<char16_t> tipi)
    {
        for (char16_t t : tipi)
            entita(t, 0, 1);
        ctx.ContatoreSelezione = int(tipi.size());
    }
};

TEST_F(Percorso, CaptionsCountTheSelectionAndDoorsArePassedOver)
{
    seleziona({entita::Linea, entita::Linea, entita::Porta, entita::Linea, entita::Muro});
    // Top is the last character of the caption: "*" for the wall, a blank for the others.
    ctx.ListaEntita[4]->Top = QLatin1Char('*');
    // Four answers of 1, which moves forward, for five selected entities: the door gets no window
    // and takes no answer.
    finestre.risposte = {1, 1, 1, 1};
    ModificaProprietaSelezionate(ctx, finestre, 121, 1);
    EXPECT_EQ(finestre.didascalie, (QStringList{QStringLiteral("Linea (1/5)  "), QStringLiteral("Linea (2/5)  "),
                                                QStringLiteral("Linea (3/5)  "), QStringLiteral("Muro (4/5) *")}));
    // The door at index 2 is passed over but stays in the total, so the wall at index 4 is shown
    // as 4 of 5.
    EXPECT_EQ(finestre.indici, (std::vector<int>{0, 1, 3, 4}));
    // "Succ." stays enabled on the last window (the door counts in the selection); pressing it
    // ends the walk.
    EXPECT_EQ(finestre.pulsanti.back(), std::make_pair(true, true));
    EXPECT_EQ(finestre.pulsanti.front(), std::make_pair(true, false));
}

TEST_F(Percorso, GoingBackShowsThePreviousEntityWithoutASecondUndoCopy)
{
    seleziona({entita::Punto, entita::Cerchio, entita::Testo});
    const int gruppo = ++ctx.ContatoreUndo;
    // Forward, back, forward, forward, close: the windows show entities 0, 1, 0, 1, 2.
    finestre.risposte = {esito_proprieta::Successivo, esito_proprieta::Precedente, esito_proprieta::Successivo,
                         esito_proprieta::Successivo, esito_proprieta::Chiudi};
    ModificaProprietaSelezionate(ctx, finestre, 121, gruppo);
    EXPECT_EQ(finestre.indici, (std::vector<int>{0, 1, 0, 1, 2}));
    EXPECT_EQ(finestre.didascalie[2], QStringLiteral("Punto (1/3)  "));
    // Five windows but three copies: entities 0 and 1 were shown twice and copied once. Each
    // entity's Undo then holds the group of the walk, and the history has a single step.
    ASSERT_EQ(storia.Copie.size(), 3u);
    for (const auto &r : ctx.ListaEntita)
        EXPECT_EQ(r->Undo, gruppo);
    ASSERT_EQ(storia.Passi.size(), 1u);
    EXPECT_EQ(storia.Passi[0].Codice, 121);
}

TEST_F(Percorso, EscAndChiudiEndTheWalkAndALoneEntityHasNoWalkButtons)
{
    for (int esito : {esito_proprieta::Annullato, esito_proprieta::Chiudi}) {
        SCOPED_TRACE(esito);
        // A new script for each round, so that indici starts empty and counts one walk.
        FinestreScritte f;
        ctx.ListaEntita.clear();
        seleziona({entita::Arco, entita::Ellisse});
        f.risposte = {esito};
        ModificaProprietaSelezionate(ctx, f, 121, 1);
        // The second selected entity is never shown, whichever of the two results ends the walk.
        EXPECT_EQ(f.indici.size(), 1u);
    }
    FinestreScritte f;
    ctx.ListaEntita.clear();
    seleziona({entita::MuroFittizio});
    // Being unselected, it must not raise the total: the caption says 1/1 and both buttons are
    // off.
    entita(entita::Linea, 0, 0);  // not selected
    ModificaProprietaSelezionate(ctx, f, 121, 2);
    EXPECT_EQ(f.didascalie, QStringList{QStringLiteral("Muro Fittizio (1/1)  ")});
    EXPECT_EQ(f.pulsanti.front(), std::make_pair(false, false));
}

// Group 0 means no recording: the window still opens, but no copy of the entity reaches the
// history.
TEST_F(Percorso, WalkWithGroupZeroRecordsNoUndo)
{
    seleziona({entita::Linea});
    ModificaProprietaSelezionate(ctx, finestre, 0, 0);
    EXPECT_EQ(finestre.indici.size(), 1u);
    EXPECT_TRUE(storia.Copie.empty());
}

TEST_F(Percorso, ListCommandWalksTheSelectionOrAsksForOne)
{
    // With nothing selected the command does not walk. It stays pending as 121, prompts for a
    // selection and returns false.
    EXPECT_FALSE(ComandoModificaProprieta(ctx, finestre, nullptr));
    EXPECT_EQ(ctx.Comando.Codice, 121);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("LISTA: Selezionare le entità"));
    seleziona({entita::Linea, entita::Punto});
    const int prima = ctx.ContatoreUndo;
    // Now two entities are selected, so the walk runs at once. It takes a new undo group, clears
    // the 121 left pending by the first call and leaves the selection in place.
    EXPECT_TRUE(ComandoModificaProprieta(ctx, finestre, nullptr));
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("LISTA: 2 entità selezionate"));
    EXPECT_EQ(ctx.ContatoreUndo, prima + 1);
    EXPECT_EQ(ctx.Comando.Codice, 0);
    EXPECT_EQ(ctx.ListaEntita[0]->Selezionato, 1);
}

TEST_F(Percorso, SelectAllSkipsFrozenAndBackgroundEntities)
{
    layer(QStringLiteral("0"));
    const int sfondo = layer(QStringLiteral("SFONDO_CAD"));
    entita(entita::Linea, 0, 1);
    entita(entita::Cerchio, 0, 1);
    entita(entita::Polilinea, 0, 0, 2);
    entita(entita::Punto, 0);
    entita(entita::Testo, 0);
    const int congelata = entita(entita::Linea, 0);
    ctx.ListaEntita[std::size_t(congelata)]->Congelato = 1;
    const int fondo = entita(entita::Linea, sfondo);
    ctx.ContatoreSelezione = 2;
    ComandoSelezionaTutto(ctx, nullptr);
    // Line, circle, polyline, point and text. The vertices are selected along with their polyline
    // but not counted, so the count can be lower than the number of flagged entries.
    EXPECT_EQ(ctx.ContatoreSelezione, 5);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("trovati 7"));
    EXPECT_EQ(ctx.ListaEntita[std::size_t(congelata)]->Selezionato, 0);
    EXPECT_EQ(ctx.ListaEntita[std::size_t(fondo)]->Selezionato, 0);
    EXPECT_EQ(ctx.ListaEntita[3]->Selezionato, 1);  // a vertex of the polyline

    ComandoDeselezionaTutto(ctx);
    EXPECT_EQ(ctx.ContatoreSelezione, 0);
    for (const auto &r : ctx.ListaEntita)
        EXPECT_EQ(r->Selezionato, 0);
}

TEST_F(Percorso, SelectWindowAsksForTheFirstCornerInTheAxisOrder)
{
    for (int nordPrima : {0, 1}) {
        // The setting only changes the order named in the prompt: 0 asks for (e,n), 1 for (n,e).
        // Command 111 and the rubber band are the same in both.
        ctx.Impostazioni.AsseNordPrima = nordPrima;
        ComandoSelezionaFinestra(ctx, nullptr);
        EXPECT_EQ(ctx.Comando.Codice, 111);
        EXPECT_TRUE(ctx.Comando.Elastico);
        EXPECT_EQ(ctx.Messaggi.ultima(), nordPrima ? QStringLiteral("SELEZIONE FINESTRA: Inserire il primo punto (n,e)")
                                                   : QStringLiteral("SELEZIONE FINESTRA: Inserire il primo punto (e,n)"));
    }
}

}  // namespace
