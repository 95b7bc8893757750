// The measurement commands: colours by kind, counters, layers, the outline input started, and
// the outline by the diagonal click by click.

#include "cad/building/comandi_misura.h"

#include "cad/base/liste_disegno.h"
#include "cad/building/rilievo_componenti.h"

#include <gtest/gtest.h>

namespace {

using namespace cad;
using namespace stato_misura;

// Starts each test with fresh counters and layer "0" at position 0, so a layer added by a
// measurement comes after it. The 40 dash patterns make index 34, the one measurements use, a
// valid one.
struct Misure : ::testing::Test {
    ContestoDisegno ctx;
    StatoMisure misure;
    void SetUp() override
    {
        ctx.ListaLayer.push_back({QStringLiteral("0"), kColoreBianco, 0, 0});
        ctx.ListaTratteggi.resize(40);
    }
};

TEST_F(Misure, IlPrimoColoreDiOgniTipo)
{
    // Each row gives the expected colour whole and split into its bytes, red lowest. For rooms
    // 23808 is 93 * 256, so only green is set; for wall faces 45 * 65537 + 8323199 is 172 * 65537,
    // so red and blue are both 172.
    struct Caso {
        int stato;
        int colore;
        int rosso, verde, blu;
        const char *layer;
    } casi[] = {
        {Vani, 23808, 0, 93, 0, "VANI"},
        {Strutture, 172, 172, 0, 0, "STRUTTURE"},
        {Prospetti, 44204, 172, 172, 0, "PROSPETTI"},
        {Pareti, 45 * 65537 + 8323199, 172, 0, 172, "PARETI"},
    };
    // One StatoMisure serves all four kinds and each still gets its first colour, because none of
    // these kinds shares a counter with another. Walls are left out, since they count together
    // with wall faces.
    for (const Caso &c : casi) {
        PreparaMisura(ctx, misure, c.stato);
        EXPECT_EQ(ctx.ColoreCorrente, c.colore) << c.layer;
        EXPECT_EQ(ctx.ColoreCorrente & 0xFF, c.rosso) << c.layer;
        EXPECT_EQ((ctx.ColoreCorrente >> 8) & 0xFF, c.verde) << c.layer;
        EXPECT_EQ((ctx.ColoreCorrente >> 16) & 0xFF, c.blu) << c.layer;
        const DatiLayer &l = ctx.ListaLayer.at(std::size_t(ctx.LayerCorrente));
        EXPECT_EQ(l.Nome, QString::fromUtf8(c.layer));
        EXPECT_EQ(l.Colore, 8421504);
        EXPECT_EQ(ctx.TratteggioCorrente, 34);
        EXPECT_DOUBLE_EQ(ctx.Impostazioni.ScalaTratteggio, 0.2);
    }
}

TEST_F(Misure, PareteEMuroCondividonoIlContatore)
{
    // Each call adds 45 to the shared counter, so the second finds 45 and leaves 90. That is below
    // 127, so the colour uses 90 as it stands.
    PreparaMisura(ctx, misure, Muri);
    PreparaMisura(ctx, misure, Pareti);
    EXPECT_EQ(misure.ContatoreMuri, 90);
    EXPECT_EQ(ctx.ColoreCorrente, 90 * 65537 + 8323199);
    EXPECT_EQ(misure.ContatoreVani, 0);
    // The counter wraps by 127 in the colour only: c = 29 * 5 mod 127 = 18.
    for (int i = 0; i < 5; ++i)
        PreparaMisura(ctx, misure, Vani);
    // The counter itself is not reduced: it holds 5 * 29 = 145, and 145 - 127 = 18 goes into the
    // colour. Green is then 18 + 64 = 82, as 16384 is 64 * 256.
    EXPECT_EQ(misure.ContatoreVani, 145);
    EXPECT_EQ(ctx.ColoreCorrente, 18 * 256 + 16384);
}

TEST_F(Misure, IlLayerDelTipoEUnoSolo)
{
    // The name is matched without regard to case, so rooms use this layer and no "VANI" is added.
    // The list ends as "0", "vani", "STRUTTURE", with the last one current.
    ctx.ListaLayer.push_back({QStringLiteral("vani"), 255, 2, 0});  // made by the user, in lower case
    PreparaMisura(ctx, misure, Vani);
    PreparaMisura(ctx, misure, Vani);
    PreparaMisura(ctx, misure, Strutture);
    PreparaMisura(ctx, misure, Strutture);
    ASSERT_EQ(ctx.ListaLayer.size(), 3u);
    EXPECT_EQ(ctx.ListaLayer[1].Colore, 255);  // an existing layer keeps its colour
    EXPECT_EQ(ctx.ListaLayer[2].Nome, QStringLiteral("STRUTTURE"));
    EXPECT_EQ(ctx.LayerCorrente, 2);
}

TEST_F(Misure, InputAvviatoPerMetodoETipo)
{
    using I = InputContorno;
    // Indexed by method, then by kind. Walls get a polyline whatever the method is, and rooms
    // start no outline with methods 2 and 3, where structures and elevations still use the
    // diagonal.
    const I attesi[4][4] = {
        // rooms, structures, elevations, walls by method 0..3
        {I::Area, I::Area, I::Area, I::Polilinea},
        {I::Diagonale, I::Diagonale, I::Diagonale, I::Polilinea},
        {I::Nessuno, I::Diagonale, I::Diagonale, I::Polilinea},
        {I::Nessuno, I::Diagonale, I::Diagonale, I::Polilinea},
    };
    // The order must match the columns of the table above.
    const int stati[4] = {Vani, Strutture, Prospetti, Muri};
    for (int metodo = 0; metodo < 4; ++metodo)
        for (int k = 0; k < 4; ++k) {
            misure.Metodo = metodo;
            EXPECT_EQ(PreparaMisura(ctx, misure, stati[k]), attesi[metodo][k]) << metodo << " " << stati[k];
        }
    // A state that is none of the measured kinds starts no input; the method is still 3 from the
    // loop.
    EXPECT_EQ(PreparaMisura(ctx, misure, 11), I::Nessuno);
}

TEST_F(Misure, SenzaIlMotivoDelleMisureNessunMotivo)
{
    // With 10 patterns index 34 does not exist, and the current pattern becomes -1 instead of an
    // index past the end.
    ctx.ListaTratteggi.resize(10);
    PreparaMisura(ctx, misure, Vani);
    EXPECT_EQ(ctx.TratteggioCorrente, -1);
}

TEST_F(Misure, DiagonaleCliccoPerClicco)
{
    ctx.LayerCorrente = AggiungiLayer(QStringLiteral("VANI"), kColoreLayerMisura, 0, ctx.ListaLayer, 0);
    // Kept so that the checks can be relative: starting the command raises the counter by one, and
    // the entities it makes carry that new number.
    const int undo = ctx.ContatoreUndo;
    AvviaAreaDiagonale(ctx);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("AREA: Inserire il primo punto (e,n,q)"));
    EXPECT_EQ(ctx.ContatoreUndo, undo + 1);
    EXPECT_EQ(ctx.Comando.Codice, 11);
    // -1 means that no area has been made yet. The first corner is only remembered, and the rubber
    // band is switched on towards the second.
    EXPECT_EQ(PuntoAreaDiagonale(ctx, {0, 0, 0}, false), -1);
    EXPECT_EQ(ctx.Comando.Passo, 1);
    EXPECT_TRUE(ctx.Comando.Elastico);
    EXPECT_TRUE(ctx.Messaggi.ultima().endsWith(QStringLiteral("- Inserire il secondo punto (e,n,q)")));
    EXPECT_TRUE(ctx.ListaEntita.empty());
    const int testa = PuntoAreaDiagonale(ctx, {4, 3, 0}, false);
    ASSERT_EQ(testa, 0);
    // Five records for an outline of four corners: the head, whose index was returned, and four
    // more.
    EXPECT_EQ(ctx.ListaEntita.size(), 5u);
    EXPECT_EQ(ctx.ListaEntita[0]->Layer, ctx.LayerCorrente);
    EXPECT_EQ(ctx.ListaEntita[0]->Undo, undo + 1);
    EXPECT_EQ(ctx.Comando.Codice, 0);
    EXPECT_EQ(ctx.Comando.Passo, 0);
    EXPECT_FALSE(ctx.Comando.Elastico);
    // The finished command has reset code, step and rubber band, so the same drawing can start
    // another one, now with north first in the prompt.
    ctx.Impostazioni.AsseNordPrima = 1;
    AvviaAreaDiagonale(ctx);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("AREA: Inserire il primo punto (n,e,q)"));
}

}  // namespace

namespace {

using namespace cad;

TEST_F(Misure, PuntiMediDiCoppieDiClic)
{
    PuntiMediMisura m;
    // The clicks are handed straight to the function, so the test sets the command code that a
    // start would have set.
    ctx.Comando.Codice = stato_misura::PuntiMedi;
    // The faces of a wall 0.3 thick clicked in pairs: the vertices run along its axis.
    const Punto3D clic[] = {{0, -0.15, 0}, {0, 0.15, 0}, {4, -0.15, 0}, {4, 0.15, 0}, {4, 3, 0}, {4, 3, 0}};
    for (const Punto3D &p : clic)
        EXPECT_EQ(ClicMisuraPuntiMedi(ctx, m, p, 0), -1);
    // Six clicks make three vertices, each the middle of its pair: (0, 0), (4, 0) and (4, 3).
    // Clicking the same place twice gives that very point.
    ASSERT_EQ(m.Vertici.size(), 3u);
    EXPECT_DOUBLE_EQ(m.Vertici[1].Est, 4);
    EXPECT_DOUBLE_EQ(m.Vertici[1].Nord, 0);
    EXPECT_EQ(ctx.Comando.Passo, 3);
    // Button 1 closes the outline and its point is not used. Three vertices are enough for an
    // area, stored as a head and three more records, and the vertex list is emptied for the next
    // measurement.
    const int testa = ClicMisuraPuntiMedi(ctx, m, {}, 1);
    ASSERT_EQ(testa, 0);
    EXPECT_EQ(ctx.ListaEntita.size(), 4u);
    EXPECT_EQ(ctx.Comando.Codice, 0);
    EXPECT_TRUE(m.Vertici.empty());
    // Two vertices make no area.
    ctx.Comando.Codice = stato_misura::PuntiMedi;
    // Five clicks give two full pairs and one open half. Closing then returns -1, adds no records
    // to the four already there and forgets the open half.
    for (const Punto3D &p : {clic[0], clic[1], clic[2], clic[3], clic[4]})
        ClicMisuraPuntiMedi(ctx, m, p, 0);
    EXPECT_EQ(ClicMisuraPuntiMedi(ctx, m, {}, 1), -1);
    EXPECT_EQ(ctx.ListaEntita.size(), 4u);
    EXPECT_FALSE(m.PrimoDellaCoppia);
}

TEST_F(Misure, PuntoDiMisuraContatoEFinito)
{
    ctx.Comando.Codice = stato_misura::Punto;
    // False means that the command goes on. Each click raises the step by one and writes a
    // message; the first point stays put while the last one moves along.
    EXPECT_FALSE(ClicMisuraPunto(ctx, {1, 2, 0}, 0));
    EXPECT_FALSE(ClicMisuraPunto(ctx, {3, 4, 0}, 0));
    EXPECT_EQ(ctx.Comando.Passo, 2);
    EXPECT_DOUBLE_EQ(ctx.Comando.PrimoPunto.Est, 1);
    EXPECT_DOUBLE_EQ(ctx.Comando.UltimoPunto.Nord, 4);
    EXPECT_EQ(ctx.Messaggi.righe().size(), 2);
    // Button 1 ends the command and returns true. Its empty point is not measured; it only brings
    // the reset of code and step.
    EXPECT_TRUE(ClicMisuraPunto(ctx, {}, 1));
    EXPECT_EQ(ctx.Comando.Codice, 0);
    EXPECT_EQ(ctx.Comando.Passo, 0);
}

// The quick menu's first item at a measurement click: shown only for a selected head record on
// the state's layer (an area for wall faces and walls), the layer at a position above 0.
TEST(PrimaVoceMenuMisura, SelezioneSulLayerDelloStato)
{
    // The layer is given by name and turned into a position when the record is built. A record is
    // a head unless its row says otherwise.
    struct Record {
        const char *layer;
        char16_t entita;
        int selezionato;
        char16_t tipo = entita::Testata;
    };
    struct Caso {
        const char *nome;
        int stato;
        std::vector<Record> record;
        bool mostrata;
        bool layerInPosizioneZero = false;
    };
    const char16_t L = entita::Linea, O = entita::Polilinea, R = entita::Area;
    const Caso casi[] = {
        {"vano selezionato", Vani, {{"VANI", R, 1}}, true},
        {"vano non selezionato", Vani, {{"VANI", R, 0}}, false},
        {"struttura, una linea conta", Strutture, {{"STRUTTURE", L, 1}}, true},
        {"struttura su un altro layer", Strutture, {{"VANI", R, 1}}, false},
        {"prospetto selezionato", Prospetti, {{"PROSPETTI", O, 1}}, true},
        {"prospetto non selezionato", Prospetti, {{"PROSPETTI", O, 0}}, false},
        {"parete: area", Pareti, {{"PARETI", R, 1}}, true},
        {"parete: la polilinea non e' un'area", Pareti, {{"PARETI", O, 1}}, false},
        {"parete: area non selezionata", Pareti, {{"PARETI", R, 0}}, false},
        {"muro: area", Muri, {{"MURI", R, 1}}, true},
        {"muro: la linea non e' un'area", Muri, {{"MURI", L, 1}}, false},
        {"muro: area di un altro layer", Muri, {{"PARETI", R, 1}}, false},
        {"strutture orizzontali su LEGGE10", stato_rilievo::StruttureOrizzontali, {{"LEGGE10", L, 1}}, true},
        {"strutture orizzontali non selezionate", stato_rilievo::StruttureOrizzontali, {{"LEGGE10", L, 0}}, false},
        {"strutture orizzontali fuori da LEGGE10", stato_rilievo::StruttureOrizzontali, {{"VANI", R, 1}}, false},
        // The first selected record on the layer counts, not the first selected one.
        {"dopo altre selezioni", Muri, {{"VANI", R, 1}, {"MURI", L, 1}, {"MURI", R, 1}}, true},
        // A selected continuation record is no entity of its own.
        {"solo un record secondario", Vani, {{"0", L, 0}, {"VANI", R, 1, entita::Continuazione}}, false},
        {"layer in posizione 0", Vani, {{"VANI", R, 1}}, false, true},
        {"layer in posizione 0, parete", Pareti, {{"PARETI", R, 1}}, false, true},
        {"stato senza layer", stato_rilievo::StruttureVerticali, {{"LEGGE10", L, 1}}, false},
        {"nessun comando", 0, {{"VANI", R, 1}}, false},
    };
    for (const Caso &c : casi) {
        // A new drawing for each case, so neither layers nor selections carry over.
        ContestoDisegno ctx;
        // "0" comes first to keep the other layers above position 0, which the menu item needs in
        // order to show.
        QStringList layer{QStringLiteral("0"), QStringLiteral("VANI"), QStringLiteral("STRUTTURE"),
                          QStringLiteral("PROSPETTI"), QStringLiteral("PARETI"), QStringLiteral("MURI"),
                          QStringLiteral("LEGGE10")};
        // Moving the layer to the front is the only change from the cases that do show the item.
        // The choice between two names is enough, as just a room row and a wall face row set this
        // flag.
        if (c.layerInPosizioneZero) {
            // The state's layer is the first of the list.
            const QString proprio = c.stato == Pareti ? QStringLiteral("PARETI") : QStringLiteral("VANI");
            layer.removeAll(proprio);
            layer.prepend(proprio);
        }
        for (const QString &n : layer)
            ctx.ListaLayer.push_back({n, kColoreBianco, 0, 0});
        // Records are added in the order of the row, which matters for the cases that hold more
        // than one.
        for (const Record &r : c.record) {
            auto e = std::make_unique<InfoEntita>();
            e->Tipo = QChar(r.tipo);
            e->Entita = QChar(r.entita);
            // Looked up after the reordering, so a record follows its layer to the new position.
            // The name must be spelled as in the list, or the result is -1.
            e->Layer = layer.indexOf(QLatin1String(r.layer));
            e->Selezionato = std::int16_t(r.selezionato);
            ctx.ListaEntita.push_back(std::move(e));
        }
        EXPECT_EQ(PrimaVoceMenuMisura(ctx, c.stato), c.mostrata) << c.nome;
    }
}

}  // namespace
