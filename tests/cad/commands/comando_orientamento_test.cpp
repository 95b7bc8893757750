/*
 * Runs the orientation symbol command from its prompt through ghost, click and editing, and checks
 * what it leaves in the entity list, the messages, the undo history and a saved DXF. The bench
 * ties one drawing context to a recording canvas, a history and recorded message boxes, so a test
 * reads the outcome from state instead of a screen. A placing goes command, drag, insert, and the
 * insert ends in editing, which calls ModificaProprietaSelezionate when that callback is set.
 * North is then derived from the placed symbol: its angle plus a quarter turn.
 */
#include "cad/files/oracolo_ezdxf.h"
#include "cad/files/prova_dxf.h"

#include "cad/base/messaggi.h"
#include "cad/commands/comando_orientamento.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/canvas_registrato.h"
#include "cad/draw/libreria_blocchi.h"
#include "cad/draw/passi_undo.h"
#include "cad/files/caricamento_blocchi.h"
#include "cad/geometry/costruttori.h"

#include <QJsonArray>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// A drawing with the shipped support files at one unit per pixel, the symbol command bound to
// a recording canvas, the undo history and recorded boxes.
struct Banco : prova::Disegno {
    // The members are built in this order: b takes the canvas's address and legame takes risposte,
    // so each must come after the one it uses and is destroyed before it.
    cad::CanvasRegistrato canvas{400, 400};
    cad::Bersaglio b{ctx, &canvas};
    cad::StoriaUndo storia;
    cad::RisposteRegistrate risposte;
    cad::UsaMessaggi legame{risposte};
    cad::SimboloOrientamento s{ctx};

    explicit Banco(bool conFile = true) : prova::Disegno(true)
    {
        if (conFile)
            ctx.Cartelle.SupportPath = qEnvironmentVariable("QV_DATA") + QStringLiteral("/cad/");
        cad::CollegaUndo(ctx, storia);
        // From -200, 400 pixels at one unit each reach 200, so the origin of the drawing lies in
        // the middle of the canvas and the small coordinates of the tests are in view.
        ctx.Vista.ScalaVista = 1;
        ctx.Vista.LarghezzaCanvas = ctx.Vista.AltezzaCanvas = 400;
        ctx.Vista.MinimoEstVista = ctx.Vista.MinimoNordVista = -200;
        s.TitoloProgramma = QStringLiteral("QuovaraCAD");
    }
    int x(double e) const { return int(ctx.Vista.EstASchermoX(e)); }
    int y(double n) const { return int(ctx.Vista.NordASchermoY(n)); }
    int simboli() const
    {
        int n = 0;
        for (const auto &r : ctx.ListaEntita)
            n += r->testata() && r->Entita == QChar(cad::entita::Blocco) && r->Testo == QStringLiteral("^ORIENTAMENTO");
        return n;
    }
    QStringList scatole() const
    {
        QStringList m;
        for (const cad::Messaggio &x : risposte.mostrati)
            m << x.testo;
        return m;
    }
    // Places the symbol with a click at the point.
    void posa(double e, double n)
    {
        // The three calls keep the order of a real placing: the command loads the definition and
        // waits for a point, the drag shows the ghost there, and the click with button 0 inserts.
        s.ComandoSimboloOrientamento(&b);
        s.TrascinaSimboloOrientamento(&b, x(e), y(n), false);
        s.InserisciSimboloOrientamento(&b, x(e), y(n), 0);
    }
};

// The symbol's whole life in one drawing: placed, run again, turned and undone twice. Later steps
// count on the list and the undo numbers left by earlier ones, so their order matters.
TEST(SimboloOrientamento, PlacedOnceWithItsGhostThenEdited)
{
    Banco t;
    // It takes index 0, so the symbol is found at index 1, and it must outlast both undos.
    cad::CreaEntitaLinea(t.ctx, 0, -1, -1, 0, 0, 0, 10, 0, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);  // read with the drawing
    EXPECT_EQ(t.s.ComandoSimboloOrientamento(&t.b), 0);
    EXPECT_EQ(t.ctx.Comando.Codice, 1020);
    EXPECT_EQ(t.ctx.Messaggi.ultima(), QStringLiteral("SIMBOLO ORIENTAMENTO: Inserire il punto (e,n)"));
    ASSERT_EQ(cad::ElencoBlocchi(t.ctx), QStringList{"^ORIENTAMENTO"});

    // The ghost follows the cursor in the inverting pen, erased where it was before each move.
    t.s.TrascinaSimboloOrientamento(&t.b, t.x(5), t.y(5), false);
    t.s.TrascinaSimboloOrientamento(&t.b, t.x(20), t.y(30), false);
    const auto linee = t.canvas.DiTipo(cad::ChiamataCanvas::Linea);
    ASSERT_FALSE(linee.empty());
    for (const cad::ChiamataCanvas &l : linee)
        EXPECT_EQ(l.Stilo.Modo, cad::PennaInverti);
    EXPECT_EQ(linee.size() % 3, 0u);  // drawn, erased, drawn again

    EXPECT_EQ(t.s.InserisciSimboloOrientamento(&t.b, t.x(20), t.y(30), 0), 1);
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    ASSERT_EQ(t.simboli(), 1);
    const cad::InfoEntita &r = *t.ctx.ListaEntita[1];
    EXPECT_EQ(r.Est1, 20);
    EXPECT_EQ(r.Nord1, 30);
    EXPECT_EQ(r.Ang1, 0);
    EXPECT_EQ(r.Layer, cad::CercaNomeLayer(QStringLiteral("^ORIENTAMENTO"), t.ctx.ListaLayer));
    EXPECT_EQ(r.Colore, -1);
    EXPECT_EQ(r.Selezionato, 0);
    // Until the property window exists the editing says so.
    EXPECT_EQ(t.ctx.Messaggi.ultima(), QStringLiteral("Modifica orientamento: comando non ancora disponibile"));
    // A symbol at angle 0 points up, so north is 0 + pi/2; turned to 3pi/2 below it gives 2pi,
    // which is left as it is and not brought back to 0.
    EXPECT_DOUBLE_EQ(cad::DirezioneNord(t.ctx), kPi / 2);
    // The sectors expected in these tests, 0 for north at 90 degrees, 2 at 360 and 7 at 120, fit
    // eighths of a turn counted clockwise from up.
    EXPECT_EQ(t.ctx.SettoreNordCorrente, 0);

    // A second run only makes sure of the definition; "Imposta orientamento" edits.
    const int posa = t.ctx.ListaEntita[1]->Undo;
    const std::size_t blocchi = t.ctx.ListaBlocchi.size();
    t.s.ComandoSimboloOrientamento(&t.b);
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    EXPECT_EQ(t.ctx.ListaBlocchi.size(), blocchi);
    std::vector<std::pair<int, int>> finestra;
    // This takes the place of the property window. It turns whatever is selected, so the new angle
    // also shows that the command selected the symbol before the call.
    t.s.ModificaProprietaSelezionate = [&](int codice, int gruppo) {
        finestra.emplace_back(codice, gruppo);
        for (auto &e : t.ctx.ListaEntita)
            if (e->Selezionato > 0)
                e->Ang1 = 3 * kPi / 2;  // the user turns it
    };
    t.s.ComandoImpostaOrientamento(&t.b);
    EXPECT_EQ(finestra, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_DOUBLE_EQ(cad::DirezioneNord(t.ctx), 2 * kPi);
    EXPECT_EQ(t.ctx.SettoreNordCorrente, 2);
    EXPECT_EQ(t.ctx.ContatoreSelezione, 0);

    // The turn is one undo step of its own: undone, the symbol is back at 0, the drawing whole.
    ASSERT_FALSE(t.storia.Passi.empty());
    const cad::PassoUndo &passo = t.storia.Passi.back();
    EXPECT_EQ(passo.Codice, 121);
    EXPECT_GT(posa, 0);
    // A later undo group than the placing's is what lets the next undo take back the turn and
    // leave the symbol standing.
    EXPECT_GT(passo.Gruppo, posa);
    ASSERT_TRUE(cad::ComandoAnnulla(t.ctx, t.storia, nullptr));
    ASSERT_EQ(t.ctx.ListaEntita.size(), 2u);
    EXPECT_EQ(t.ctx.ListaEntita[0]->Entita, QChar(cad::entita::Linea));
    EXPECT_EQ(t.simboli(), 1);
    EXPECT_DOUBLE_EQ(cad::DirezioneNord(t.ctx), kPi / 2);
    // The undo before it takes the placing away.
    ASSERT_TRUE(cad::ComandoAnnulla(t.ctx, t.storia, nullptr));
    EXPECT_EQ(t.simboli(), 0);
    EXPECT_EQ(t.ctx.ListaEntita.size(), 1u);
    EXPECT_TRUE(t.scatole().isEmpty());
}

TEST(SimboloOrientamento, RightClicksMissingFilesAndTheNorthFirstPrompt)
{
    Banco t;
    t.ctx.Impostazioni.AsseNordPrima = 1;
    t.s.ComandoSimboloOrientamento(&t.b);
    EXPECT_EQ(t.ctx.Messaggi.ultima(), QStringLiteral("SIMBOLO ORIENAMENTO: Inserire il punto (n,e)"));
    t.s.InserisciSimboloOrientamento(&t.b, 10, 10, 1);
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    EXPECT_EQ(t.simboli(), 0);
    EXPECT_EQ(t.scatole(), QStringList{"Il blocco orientamento non è stato inserito!"});
    EXPECT_EQ(t.risposte.mostrati[0].didascalia, QStringLiteral("Messaggio QuovaraCAD"));
    // With no symbol north is 0 and the sector -1, which tells this case from a symbol at angle 0,
    // where they are pi/2 and 0.
    EXPECT_EQ(cad::DirezioneNord(t.ctx), 0);
    EXPECT_EQ(t.ctx.SettoreNordCorrente, -1);

    // Without the file the placing still runs, and draws nothing.
    Banco senza(false);
    senza.posa(0, 0);
    EXPECT_EQ(senza.simboli(), 1);
    EXPECT_TRUE(senza.ctx.ListaBlocchi.empty());
    EXPECT_EQ(senza.scatole(), QStringList{"Il blocco orientamento non è stato caricato!"});
    // The reference alone is not enough for a north: without its definition the angle is 0, not
    // pi/2.
    EXPECT_EQ(cad::DirezioneNord(senza.ctx), 0);
}

TEST(SimboloOrientamento, LibraryBlocksAndTheSymbolSavedAsOtherProgramsReadThem)
{
    Banco t;
    const QString porta = prova::file(
        t.percorso(QStringLiteral("porta.dxf")),
        prova::L({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "SERRAMENTI", "10", "0", "20", "0", "11", "0.9", "21",
                  "0", "0", "ARC", "8", "SERRAMENTI", "10", "0", "20", "0", "40", "0.9", "50", "0", "51", "90", "0",
                  "ENDSEC", "0", "EOF"}));
    const QString finestra = prova::file(
        t.percorso(QStringLiteral("finestra.dxf")),
        prova::L({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "10", "0", "20", "0", "11", "1.2", "21", "0", "0", "LINE",
                  "10", "0", "20", "0.3", "11", "1.2", "21", "0.3", "0", "ENDSEC", "0", "EOF"}));
    ASSERT_TRUE(cad::CaricaBloccoDaFile(t.ctx, QStringLiteral("porta"), porta));
    ASSERT_TRUE(cad::CaricaBloccoDaFile(t.ctx, QStringLiteral("Finestra"), finestra));
    // The typed names are in upper case while the blocks were loaded as porta and Finestra, so
    // finding them must not depend on the case given.
    cad::InserisciBloccoDigitato(t.ctx, nullptr, QStringLiteral("PORTA"), {2, 0, 0}, {});
    cad::InserisciBloccoDigitato(t.ctx, nullptr, QStringLiteral("FINESTRA"), {5, 4, 0}, {2, 1, 1, kPi / 2});
    // Set before the placing, since the insert itself ends by calling it; the symbol therefore
    // stands at 30 degrees as soon as posa returns.
    t.s.ModificaProprietaSelezionate = [&](int, int) {
        for (auto &e : t.ctx.ListaEntita)
            if (e->Selezionato > 0)
                e->Ang1 = kPi / 6;
    };
    t.posa(12, 3);
    const double nord = cad::DirezioneNord(t.ctx);
    EXPECT_DOUBLE_EQ(nord, kPi / 6 + kPi / 2);

    const QString file = t.scrivi(QStringLiteral("pianta.dxf"));
    const QJsonObject o = prova::oracolo(file);
    // An empty answer has no error list either, and would pass the check below without the file
    // having been read.
    ASSERT_FALSE(o.isEmpty());
    EXPECT_TRUE(o[QStringLiteral("errori")].toArray().isEmpty()) << QJsonDocument(o[QStringLiteral("errori")].toArray()).toJson().toStdString();
    EXPECT_TRUE(o[QStringLiteral("layer")].toArray().contains(QStringLiteral("^ORIENTAMENTO")));
    const QJsonObject blocchi = o[QStringLiteral("blocchi")].toObject();
    EXPECT_EQ(blocchi[QStringLiteral("PORTA")].toArray(), (QJsonArray{"LINE", "ARC"}));
    EXPECT_EQ(blocchi[QStringLiteral("FINESTRA")].toArray(), (QJsonArray{"LINE", "LINE"}));
    const QJsonArray simbolo = blocchi[QStringLiteral("^ORIENTAMENTO")].toArray();
    ASSERT_EQ(simbolo.size(), 9);
    EXPECT_EQ(simbolo[0], QStringLiteral("CIRCLE"));
    QStringList inserimenti;
    for (const QJsonValue &v : o[QStringLiteral("entita")].toArray()) {
        const QJsonObject e = v.toObject();
        if (e[QStringLiteral("tipo")] != QStringLiteral("INSERT"))
            continue;
        inserimenti << e[QStringLiteral("blocco")].toString();
        if (e[QStringLiteral("blocco")] == QStringLiteral("^ORIENTAMENTO")) {
            EXPECT_EQ(e[QStringLiteral("layer")], QStringLiteral("^ORIENTAMENTO"));
            EXPECT_NEAR(e[QStringLiteral("rotazione")].toDouble(), 30, 1e-9);
        }
        if (e[QStringLiteral("blocco")] == QStringLiteral("FINESTRA")) {
            EXPECT_NEAR(e[QStringLiteral("rotazione")].toDouble(), 90, 1e-9);
            EXPECT_EQ(e[QStringLiteral("scale")].toArray()[0].toDouble(), 2);
        }
    }
    // The checks inside the loop run just for inserts that are found; this list proves that each
    // of the three was there, once and in the order of placing.
    EXPECT_EQ(inserimenti, (QStringList{"PORTA", "FINESTRA", "^ORIENTAMENTO"}));

    // Opened again, north points the same way.
    prova::Disegno riaperto(true);
    riaperto.leggi(file);
    EXPECT_NEAR(cad::DirezioneNord(riaperto.ctx), nord, 1e-9);
    EXPECT_EQ(riaperto.ctx.SettoreNordCorrente, 7);
}

}  // namespace
