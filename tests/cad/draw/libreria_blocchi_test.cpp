/*
 * Exercises the block library and the north symbol on small drawings built in memory: renaming,
 * deleting, reading typed values, inserting, previewing and listing. A definition is a head in
 * ListaBlocchi followed by its content, while references stand in ListaEntita. A block's name is
 * carried either in Testo or in code 2 of a kept record, so renaming and deleting are checked
 * against both forms. The shared fixture supplies two layers and collects the messages that the
 * functions show.
 */
#include "cad/draw/libreria_blocchi.h"

#include "cad/base/impostazioni_cad.h"
#include "cad/base/messaggi.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/canvas_registrato.h"
#include "cad/draw/orientamento.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Appends at the end of the list, so in ListaBlocchi the line belongs to the block whose head was
// added last.
void linea(cad::ListaRecord &lista, double e1, double n1, double e2, double n2)
{
    auto r = std::make_unique<cad::InfoEntita>();
    r->Entita = QChar(cad::entita::Linea);
    r->TipoLinea = -2;
    r->Est1 = e1, r->Nord1 = n1, r->Est2 = e2, r->Nord2 = n2;
    lista.push_back(std::move(r));
}

// A dimension or a reference kept as read, naming its block in its code 2.
void conservata(cad::ListaRecord &lista, const char *parola, const char *blocco)
{
    auto r = std::make_unique<cad::InfoEntita>();
    r->Entita = QChar(cad::entita::Conservata);
    r->Testo = QLatin1String(parola);
    auto d = std::make_shared<cad::DatiConservati>();
    d->Coppie = {{0, QLatin1String(parola)}, {8, QStringLiteral("0")}, {2, QLatin1String(blocco)}};
    r->Conservato = d;
    lista.push_back(std::move(r));
}

// Gives the first value stored under code 2, or an empty string if there is none. The record must
// have Conservato set, as it is dereferenced at once.
QString nomeConservato(const cad::InfoEntita &r)
{
    for (const cad::CoppiaDXF &c : r.Conservato->Coppie)
        if (c.Codice == 2)
            return c.Valore;
    return {};
}

struct Libreria {
    cad::ContestoDisegno ctx;
    cad::RisposteRegistrate risposte;
    // Has to stay below risposte: members are built in the order of declaration and destroyed in
    // reverse, so the recorder exists for as long as this link to it.
    cad::UsaMessaggi legame{risposte};

    Libreria()
    {
        ctx.ListaLayer.push_back({QStringLiteral("0"), 0x0000FF, 0, 0});
        ctx.ListaLayer.push_back({QStringLiteral("ARREDI"), 0x00FF00, 0, 0});
    }
    // Adds the head first and its lines after it, since content is assigned by position. Without a
    // list the block gets one line from (0, 0) to (1, 0).
    void blocco(const char *nome, std::initializer_list<std::array<double, 4>> linee = {{0, 0, 1, 0}})
    {
        cad::CreaDefinizioneBlocco(ctx, QLatin1String(nome), QString(), 0, 0, 0, 0, 0);
        for (const auto &l : linee)
            linea(ctx.ListaBlocchi, l[0], l[1], l[2], l[3]);
    }
    int riferimento(const char *nome, double rotazione = 0)
    {
        return cad::CreaEntitaBlocco(ctx, ctx.ListaEntita, QLatin1String(nome), {}, 0, 0, 0, 1, 1, 1, rotazione, 0, -1,
                                     0, 0, 0, QLatin1Char(' '), 0, 20, 0);
    }
    // Gives the texts of all messages since the fixture was built. Nothing clears them, so a later
    // check in the same test also sees the earlier messages.
    QStringList messaggi() const
    {
        QStringList m;
        for (const cad::Messaggio &x : risposte.mostrati)
            m << x.testo;
        return m;
    }
};

TEST(LibreriaBlocchi, RenameDescribesRefusesADefinedNameAndCarriesEveryReference)
{
    Libreria l;
    l.blocco("PORTA");
    l.blocco("FINESTRA");
    l.blocco("CASA");
    conservata(l.ctx.ListaBlocchi, "INSERT", "porta");  // inside CASA
    l.riferimento("PORTA");
    l.riferimento("FINESTRA");
    l.riferimento("porta");
    conservata(l.ctx.ListaEntita, "DIMENSION", "PORTA");

    // The same name, in another case and with a blank: only the description changes.
    EXPECT_TRUE(cad::RinominaBlocco(l.ctx, QStringLiteral("PORTA"), QStringLiteral("porta "), QStringLiteral("Battente")));
    // Names are compared without case and outer blanks, so "porta " is the block's own name and
    // does not count as already defined.
    EXPECT_EQ(cad::ElencoBlocchi(l.ctx), (QStringList{"PORTA", "FINESTRA", "CASA"}));
    EXPECT_EQ(l.ctx.ListaBlocchi[0]->Descrizione, QStringLiteral("Battente"));
    EXPECT_TRUE(l.messaggi().isEmpty());

    EXPECT_FALSE(cad::RinominaBlocco(l.ctx, QStringLiteral("PORTA"), QStringLiteral("FINESTRA"), QStringLiteral("x")));
    EXPECT_FALSE(cad::RinominaBlocco(l.ctx, QStringLiteral("PORTA"), QStringLiteral("  "), QStringLiteral("x")));
    EXPECT_EQ(l.messaggi(), (QStringList{"Attenzione! Il blocco è già stato definito: FINESTRA",
                                         "Attenzione! Il blocco deve avere un nome"}));
    // Both refused calls carried the description "x"; neither may have written it before the name
    // was rejected.
    EXPECT_EQ(l.ctx.ListaBlocchi[0]->Descrizione, QStringLiteral("Battente"));

    // The new name is trimmed and put in upper case before it is stored: " anta" becomes "ANTA".
    EXPECT_TRUE(cad::RinominaBlocco(l.ctx, QStringLiteral("porta"), QStringLiteral(" anta"), QStringLiteral("Anta")));
    EXPECT_EQ(cad::ElencoBlocchi(l.ctx), (QStringList{"ANTA", "FINESTRA", "CASA"}));
    EXPECT_EQ(l.ctx.ListaEntita[0]->Testo, QStringLiteral("ANTA"));
    EXPECT_EQ(l.ctx.ListaEntita[1]->Testo, QStringLiteral("FINESTRA"));
    // This reference was created as "porta": references are matched without regard to case, just
    // like definitions.
    EXPECT_EQ(l.ctx.ListaEntita[2]->Testo, QStringLiteral("ANTA"));
    EXPECT_EQ(nomeConservato(*l.ctx.ListaEntita[3]), QStringLiteral("ANTA"));
    EXPECT_EQ(nomeConservato(*l.ctx.ListaBlocchi.back()), QStringLiteral("ANTA"));
    // The definition is renamed in place and keeps index 0, so its content still follows its head.
    EXPECT_EQ(cad::CercaDefinizioneBlocco(l.ctx.ListaBlocchi, QStringLiteral("ANTA")), 0);
}

TEST(LibreriaBlocchi, DeletionKeepsWhatTheDrawingNeeds)
{
    Libreria l;
    for (const char *n : {"A", "B", "C", "*D1", "E", "F"})
        l.blocco(n);
    conservata(l.ctx.ListaBlocchi, "INSERT", "F");  // F used only inside E
    l.riferimento("B");
    conservata(l.ctx.ListaEntita, "DIMENSION", "*D1");

    // The reference says "B" and the request "b": the search for uses ignores case too, otherwise
    // a block in use would be deleted.
    EXPECT_FALSE(cad::EliminaBlocco(l.ctx, QStringLiteral("b")));
    // No block reference names *D1, only the code 2 of a kept dimension, and that counts as a use.
    EXPECT_FALSE(cad::EliminaBlocco(l.ctx, QStringLiteral("*D1")));
    EXPECT_EQ(l.messaggi(),
              QStringList(2, QStringLiteral("Il blocco è usato nel disegno corrente. \nImpossibile eliminarlo finchè è utilizzato. ")));
    EXPECT_TRUE(cad::EliminaBlocco(l.ctx, QStringLiteral("a")));

    // Every unused one goes silently, F once E, which kept it, is gone.
    EXPECT_EQ(cad::EliminaBlocchiNonUtilizzati(l.ctx), 3);
    // B stays for its reference and *D1 for the dimension. A was deleted by name above, so the
    // three removed here are C, E and F.
    EXPECT_EQ(cad::ElencoBlocchi(l.ctx), (QStringList{"B", "*D1"}));
    EXPECT_EQ(l.messaggi().size(), 2);
    EXPECT_EQ(l.ctx.ListaBlocchi.size(), 4u);  // two heads and their lines
    EXPECT_EQ(cad::EliminaBlocchiNonUtilizzati(l.ctx), 0);
}

TEST(LibreriaBlocchi, TypedValuesInTheUserUnitsAndSystem)
{
    cad::ContestoDisegno ctx;
    // Texts that are no numbers read 0: the block collapses along east.
    cad::ParametriBlocco p = cad::LeggiParametriBlocco(ctx, QStringLiteral("abc"), QStringLiteral(" 2 "),
                                                       QStringLiteral("1,5"), QStringLiteral("0"));
    EXPECT_EQ(p.ScalaX, 0);
    // Blanks around a number are ignored, but a decimal comma makes the text no number: "1,5"
    // gives 0, neither 1 nor 1.5.
    EXPECT_EQ(p.ScalaY, 2);
    EXPECT_EQ(p.ScalaZ, 0);
    EXPECT_EQ(p.Rotazione, 0);

    // "100" is a quarter turn in gon and 100 degrees in degrees; radians as typed.
    struct Caso {
        // The format is 0 for gon, 1 for radians and 2 for degrees.
        int formato;
        const char *angolo;
        double atteso;
    };
    // In gon 100 × π / 200 = π/2, about 1.571; in degrees 100 × π / 180, about 1.745; in radians 1
    // stays 1.
    for (const Caso &c : {Caso{0, "100", kPi / 2}, Caso{2, "100", 100 * kPi / 180}, Caso{1, "1", 1}}) {
        ctx.Impostazioni.Angoli.Fattore = cad::FattoreAngoli(c.formato);
        EXPECT_NEAR(cad::LeggiParametriBlocco(ctx, "1", "1", "1", QLatin1String(c.angolo)).Rotazione, c.atteso, 1e-7)
            << c.formato;
    }

    // A user system turned by 90 degrees, moved to (10, 20, 1), twice as large along its axes.
    ctx.Impostazioni.Angoli.Fattore = cad::FattoreAngoli(2);
    ctx.Impostazioni.Ucs = {true, 90, 10, 20, 1, 2, 2, 1};
    // The order is scale, turn, move: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and
    // moves by (10, 20) to (10, 22). The height has scale 1, so it is 3 + 1 = 4.
    const cad::Punto3D q = cad::LeggiPuntoBlocco(ctx, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("3"));
    EXPECT_NEAR(q.Est, 10, 1e-7);
    EXPECT_NEAR(q.Nord, 22, 1e-7);
    EXPECT_NEAR(q.Quota, 4, 1e-7);
    p = cad::LeggiParametriBlocco(ctx, QStringLiteral("1.5"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
    // Typed scales are multiplied by those of the user system, 1.5 × 2 = 3 and 1 × 2 = 2, and the
    // typed rotation 0 gains its 90 degrees.
    EXPECT_DOUBLE_EQ(p.ScalaX, 3);
    EXPECT_DOUBLE_EQ(p.ScalaY, 2);
    EXPECT_NEAR(p.Rotazione, kPi / 2, 1e-7);  // the user's east is the world's north
}

TEST(LibreriaBlocchi, TypedInsertionPlacesOneReferencePerPressEachItsOwnStep)
{
    Libreria l;
    // One line runs 2 units along east and the other 1 unit along north, so the collapse of a
    // single axis shows in the extents.
    l.blocco("PORTA", {{0, 0, 2, 0}, {0, 0, 0, 1}});
    std::vector<std::pair<int, int>> passi;
    // Takes the place of the undo history and only notes the group and code of each step that an
    // insertion opens.
    l.ctx.IniziaPassoUndo = [&](int gruppo, int codice) { passi.emplace_back(gruppo, codice); };
    l.ctx.LayerCorrente = 1;
    // "abc" reads as an east scale of 0, which the insertion has to accept and store rather than
    // refuse or replace by 1.
    const cad::ParametriBlocco p = cad::LeggiParametriBlocco(l.ctx, "abc", "1", "1", "0");
    const int i = cad::InserisciBloccoDigitato(l.ctx, nullptr, QStringLiteral(" porta"), {5, 6, 0}, p);
    ASSERT_EQ(i, 0);
    const cad::InfoEntita &r = *l.ctx.ListaEntita[0];
    EXPECT_EQ(r.Testo, QStringLiteral("PORTA"));
    EXPECT_EQ(r.Layer, 1);
    EXPECT_EQ(r.Colore, -1);
    // In a block reference Est2 holds the east scale, not a second point.
    EXPECT_EQ(r.Est2, 0);
    // The only record starts the extents: east collapsed onto the insertion point.
    const cad::Estensione &e = l.ctx.Vista.EstensioneDisegno;
    // With east scale 0 the 2 unit line shrinks to 5 + 0 × 2 = 5, while the other line still runs
    // from north 6 to 6 + 1 = 7.
    EXPECT_DOUBLE_EQ(e.MinEst, 5);
    EXPECT_DOUBLE_EQ(e.MaxEst, 5);
    EXPECT_DOUBLE_EQ(e.MinNord, 6);
    EXPECT_DOUBLE_EQ(e.MaxNord, 7);
    EXPECT_EQ(cad::InserisciBloccoDigitato(l.ctx, nullptr, QStringLiteral("PORTA"), {0, 0, 0}, {}), 1);
    // The two insertions take groups 1 and 2, both with code 20, so each one can be undone by
    // itself.
    EXPECT_EQ(passi, (std::vector<std::pair<int, int>>{{1, 20}, {2, 20}}));

    // An undefined name and a blank one both answer -1, each with its own message, and add no
    // record.
    EXPECT_EQ(cad::InserisciBloccoDigitato(l.ctx, nullptr, QStringLiteral("ANTA"), {0, 0, 0}, {}), -1);
    EXPECT_EQ(cad::InserisciBloccoDigitato(l.ctx, nullptr, QStringLiteral(" "), {0, 0, 0}, {}), -1);
    EXPECT_EQ(l.messaggi(), (QStringList{"Attenzione! Il blocco non è stato definito: ANTA", "Attenzione! Nessun blocco selezionato"}));
    EXPECT_EQ(l.ctx.ListaEntita.size(), 2u);
}

// The length in pixels of the one line the preview drew.
double lunghezza(const cad::CanvasRegistrato &c)
{
    const auto linee = c.DiTipo(cad::ChiamataCanvas::Linea);
    EXPECT_EQ(linee.size(), 1u);
    // A failed EXPECT does not leave the function, so the empty case still needs an answer here
    // before the first line is read.
    return linee.empty() ? 0 : std::hypot(linee[0].B.x() - linee[0].A.x(), linee[0].B.y() - linee[0].A.y());
}

TEST(LibreriaBlocchi, PreviewFitsCentresAndZoomsTheTrackBarsWay)
{
    Libreria l;
    l.blocco("BARRA", {{10, 5, 30, 5}});
    l.ctx.ListaBlocchi[0]->Descrizione = QStringLiteral("Barra di prova");
    // The preview borrows the context's view to draw, so the view gets distinctive values whose
    // loss would be noticed.
    l.ctx.Vista.ScalaVista = 0.25;
    l.ctx.Vista.MinimoEstVista = -7;
    const cad::StatoVista prima = l.ctx.Vista;

    std::map<int, double> lunghezze;
    for (int zoom : {0, 1, 25, 50, 100}) {
        cad::CanvasRegistrato c(400, 200);
        // The last two arguments are the position and the maximum of the track bar, so 50 of 100
        // is the middle.
        const cad::AnteprimaBlocco a = cad::DisegnaAnteprimaBlocco(l.ctx, c, QStringLiteral("barra"), -1, zoom, 100);
        EXPECT_TRUE(a.Trovata);
        EXPECT_EQ(a.Descrizione, QStringLiteral("Barra di prova"));
        EXPECT_EQ(a.Dati, QStringLiteral("Entita: 1 - Min(E,N): (10.00,5.00) - Max(E,N):(30.00,5.00)"));
        lunghezze[zoom] = lunghezza(c);
        // The drawing's view is given back.
        EXPECT_EQ(l.ctx.Vista.ScalaVista, prima.ScalaVista);
        EXPECT_EQ(l.ctx.Vista.MinimoEstVista, prima.MinimoEstVista);
        if (zoom == 50) {
            const auto linea = c.DiTipo(cad::ChiamataCanvas::Linea)[0];
            // The block is 20 units wide and the canvas 400 pixels: 20 × 1.03 / 400 = 0.0515 units
            // a pixel, so the line measures about 388 pixels.
            EXPECT_NEAR(lunghezze[50], 400 / 1.03, 2);  // fitted with 3 % to spare
            EXPECT_NEAR((linea.A.x() + linea.B.x()) / 2.0, 200, 1.5);
            EXPECT_NEAR(linea.A.y(), 100, 1.5);  // centred across as well
        }
    }
    // Towards 0 larger, towards 100 smaller; 0 divides by nothing and shows as the first step.
    EXPECT_GT(lunghezze[25], lunghezze[50]);
    EXPECT_GT(lunghezze[50], lunghezze[100]);
    // Position 100 shows the block at half the size of position 50, about 388 / 2 = 194 pixels.
    EXPECT_NEAR(lunghezze[100], lunghezze[50] / 2, 2);
    EXPECT_DOUBLE_EQ(lunghezze[0], lunghezze[1]);
    EXPECT_TRUE(std::isfinite(lunghezze[0]) && lunghezze[0] > 0);
}

TEST(LibreriaBlocchi, PreviewOfNoSizeOrNoBlockDividesByNothing)
{
    Libreria l;
    // Start and end coincide, so the extents have no width or height from which a scale could be
    // derived.
    l.blocco("PUNTO", {{3, 3, 3, 3}});
    cad::CanvasRegistrato c(300, 200);
    const cad::AnteprimaBlocco a = cad::DisegnaAnteprimaBlocco(l.ctx, c, QStringLiteral("PUNTO"), -1, 0, 100);
    EXPECT_TRUE(a.Trovata);
    EXPECT_EQ(a.Dati, QStringLiteral("Entita: 1 - Min(E,N): (3.00,3.00) - Max(E,N):(3.00,3.00)"));
    // The block has to appear around the canvas centre (150, 100). A line of no length may also
    // leave no stroke at all, so the number of strokes is not checked.
    for (const cad::ChiamataCanvas &k : c.Chiamate)
        if (k.Tipo == cad::ChiamataCanvas::Linea)
            EXPECT_TRUE(std::abs(k.A.x() - 150) < 5 && std::abs(k.A.y() - 100) < 5) << k.A.x() << " " << k.A.y();

    cad::CanvasRegistrato vuoto(300, 200);
    // An unknown name and an empty one take the same way out: the canvas is filled, nothing else
    // is drawn and Trovata stays false.
    EXPECT_FALSE(cad::DisegnaAnteprimaBlocco(l.ctx, vuoto, QStringLiteral("ALTRO"), -1, 50, 100).Trovata);
    EXPECT_FALSE(cad::DisegnaAnteprimaBlocco(l.ctx, vuoto, QString(), -1, 50, 100).Trovata);
    ASSERT_EQ(vuoto.Chiamate.size(), 2u);  // the background alone, each time
    EXPECT_EQ(vuoto.Chiamate[0].Tipo, cad::ChiamataCanvas::Riempi);
}

TEST(LibreriaBlocchi, ListingLinesByKind)
{
    cad::ListaRecord lista;
    linea(lista, 0, 0, 10, 5);
    lista.back()->Layer = 2;
    auto k = std::make_unique<cad::InfoEntita>();
    k->Entita = QChar(cad::entita::Blocco);
    k->Tipo = QChar(cad::entita::Testata);
    k->Testo = QStringLiteral(" porta ");
    k->Est1 = -1.5, k->Nord1 = 1234.5678;
    lista.push_back(std::move(k));
    auto v = std::make_unique<cad::InfoEntita>();
    v->Entita = QChar(cad::entita::Polilinea);
    v->Tipo = QChar(cad::entita::Continuazione);
    // A long layer number must be written whole, not cut to the width of its column.
    v->Layer = 12345678;
    v->Est1 = 1;
    lista.push_back(std::move(v));
    auto m = std::make_unique<cad::InfoEntita>();
    m->Entita = QChar(cad::entita::Muro);
    lista.push_back(std::move(m));

    // The first column tells a head (E) from a continuation (C) and the second is the Entita
    // letter. Coordinates are rounded to three decimals, 1234.5678 to 1234.568, and a block's name
    // is trimmed and put in upper case. The wall's line ends after its layer.
    EXPECT_EQ(cad::TestoElencoEntita(lista),
              QByteArray("E L       2           0.000           0.000          10.000           5.000\r\n"
                         "E K       0          -1.500        1234.568 PORTA\r\n"
                         "C O 12345678           1.000           0.000\r\n"
                         "E M       0 \r\n"));
}

TEST(Orientamento, NorthFromTheSymbolsRotation)
{
    struct Caso {
        bool definizione, simbolo;
        double rotazione, direzione;
        int settore;
    };
    // The direction is the rotation plus π/2 and is not brought back below a full turn: 3π/2 gives
    // 2π, not 0. The sector counts eighths of a turn the opposite way: π/4 is one eighth, 8 - 1 =
    // 7, and 3π/2 is six, 8 - 6 = 2. Without both the definition and a reference the answer is 0
    // with sector -1.
    for (const Caso &c : {Caso{true, true, 0, kPi / 2, 0}, Caso{true, true, 3 * kPi / 2, 2 * kPi, 2},
                          Caso{true, true, kPi / 4, 3 * kPi / 4, 7}, Caso{true, true, kPi, 3 * kPi / 2, 4},
                          Caso{true, false, 0, 0, -1}, Caso{false, true, 1, 0, -1}}) {
        Libreria l;
        // A reference to another block comes first, with a rotation of its own, so taking just any
        // reference would give a wrong direction.
        l.riferimento("ALTRO", 2);
        if (c.definizione)
            l.blocco("^ORIENTAMENTO");
        if (c.simbolo)
            l.riferimento(" ^orientamento", c.rotazione);
        // 9 is neither a sector nor the -1 for none, so a call that left the field alone would
        // show.
        l.ctx.SettoreNordCorrente = 9;
        // The call has to come before the next check, because it sets SettoreNordCorrente besides
        // returning the direction.
        EXPECT_DOUBLE_EQ(cad::DirezioneNord(l.ctx), c.direzione) << c.rotazione;
        EXPECT_EQ(l.ctx.SettoreNordCorrente, c.settore) << c.rotazione;
    }
}

TEST(Orientamento, TheLayerIsMadeGreyOnce)
{
    cad::ContestoDisegno ctx;
    ctx.ListaLayer.push_back({QStringLiteral("0"), 0xFFFFFF, 0, 0});
    // The first call appends the layer after "0" and answers its index 1. The second has to find
    // it by name, or each call would add another layer.
    EXPECT_EQ(cad::IndiceLayerOrientamento(ctx), 1);
    EXPECT_EQ(cad::IndiceLayerOrientamento(ctx), 1);
    ASSERT_EQ(ctx.ListaLayer.size(), 2u);
    EXPECT_EQ(ctx.ListaLayer[1].Nome, QStringLiteral("^ORIENTAMENTO"));
    EXPECT_EQ(ctx.ListaLayer[1].Colore, 0x808080);
}

}  // namespace
