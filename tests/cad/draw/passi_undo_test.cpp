/*
 * Covers the undo history: commands open steps and store copies of entities, and ComandoAnnulla
 * puts the drawing back. CollegaUndo ties a context to a StoriaUndo; from then on creating or
 * registering an entity with a code and a group feeds Passi and Copie. A command first raises
 * ContatoreUndo and uses the new value as its group, and what shares that group is undone
 * together. Steps have to be opened before the change they cover, since they keep the state of
 * that moment. The freezing test needs no history and runs on a bare context.
 */
#include "cad/draw/passi_undo.h"

#include "cad/base/ini_file.h"
#include "cad/geometry/costruttori.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A drawing linked to its own history, with the state of the undo button captured in abilitato and
// didascalia. The callback keeps this, so the object has to stay where it was built.
struct Prova {
    QTemporaryDir cartella;
    cad::ContestoDisegno ctx;
    cad::StoriaUndo storia;
    bool abilitato = false;
    QString didascalia;

    Prova()
    {
        // The slash belongs to the path, because file names such as Undo.ini are appended to it
        // directly.
        ctx.Cartelle.BinPath = cartella.path() + QLatin1Char('/');
        cad::IniFile undo;
        undo.writeString(QStringLiteral("UNDO"), QStringLiteral("Codice122"), QStringLiteral("Cancella"));
        undo.writeString(QStringLiteral("UNDO"), QStringLiteral("Codice1"), QStringLiteral("Linea"));
        undo.saveAs(ctx.Cartelle.BinPath + QStringLiteral("Undo.ini"));
        // One layer, one line type, one text style and no hatch: the snapshot test counts on these
        // lengths when it picks an index beyond a list.
        ctx.ListaLayer.push_back({QStringLiteral("0"), 0xFFFFFF, 0, 0});
        ctx.ListaTipiLinea.push_back(cad::TipoLineaContinua());
        ctx.ListaStiliTesto.push_back({QStringLiteral("STANDARD"), 1, 0, 1});
        cad::CollegaUndo(ctx, storia);
        storia.AggiornaPulsante = [this](bool a, const QString &d) {
            abilitato = a;
            didascalia = d;
        };
    }

    // A line created by a command of that code under a new group.
    int linea(int codice, double e)
    {
        // Raised before use, so the first command gets group 1 and 0 remains for records that
        // belong to no step.
        const int gruppo = ++ctx.ContatoreUndo;
        return cad::CreaEntitaLinea(ctx, 0, -1, -1, e, 0, 0, e + 1, 1, 0, 0, 0, QLatin1Char(' '), 0, codice, gruppo);
    }
    int conta() const { return int(ctx.ListaEntita.size()); }
};

TEST(Undo, DeleteOfTwoEntitiesIsOneStepAndBringsBothBackUnselectedWithTheirAttributes)
{
    Prova p;
    p.linea(1, 0);
    const int muro = p.linea(1, 10);
    // The selection is set here only to be lost: the restored entity has to come back unselected,
    // with its other attributes intact.
    p.ctx.ListaEntita[muro]->Selezionato = 1;
    p.ctx.ListaEntita[muro]->Descrizione = QStringLiteral("muro esterno");
    p.ctx.ListaEntita[muro]->Attributi = QStringList{QStringLiteral("SPESSORE=30")};
    p.ctx.ListaEntita[muro]->Gruppo = 4;
    EXPECT_EQ(p.didascalia, QStringLiteral("Annulla (Linea)"));

    // The delete command: both copies first, then both records go.
    const int gruppo = ++p.ctx.ContatoreUndo;
    p.ctx.RegistraEntitaUndo(gruppo, 122, 0);
    p.ctx.RegistraEntitaUndo(gruppo, 122, 1);
    // Two creations and one deletion make three steps: the second copy has the same group and
    // joins the step that the first one opened.
    ASSERT_EQ(p.storia.Passi.size(), 3u);
    EXPECT_EQ(p.storia.Passi.back().Usi, 1);
    EXPECT_EQ(p.storia.Copie.size(), 2u);
    EXPECT_EQ(p.didascalia, QStringLiteral("Annulla (Cancella)"));
    // Registering only copies the entities; removing them from the list is left to the command,
    // which this line stands for.
    p.ctx.ListaEntita.clear();

    ASSERT_TRUE(cad::ComandoAnnulla(p.ctx, p.storia, nullptr));
    ASSERT_EQ(p.conta(), 2);
    EXPECT_EQ(p.ctx.ListaEntita[0]->Est1, 0);
    const cad::InfoEntita &tornato = *p.ctx.ListaEntita[1];
    EXPECT_EQ(tornato.Est1, 10);
    EXPECT_EQ(tornato.Selezionato, 0);
    // Attribute lines, description and group come back with it (a wall keeps its structures).
    EXPECT_EQ(tornato.Descrizione, QStringLiteral("muro esterno"));
    ASSERT_TRUE(tornato.Attributi.has_value());
    EXPECT_EQ(*tornato.Attributi, QStringList{QStringLiteral("SPESSORE=30")});
    EXPECT_EQ(tornato.Gruppo, 4);
    // Copies are used up by the undo that restores them, otherwise a later undo could bring them
    // back again.
    EXPECT_TRUE(p.storia.Copie.empty());
    // The button names the step before, the counter is its group.
    EXPECT_TRUE(p.abilitato);
    EXPECT_EQ(p.didascalia, QStringLiteral("Annulla (Linea)"));
    // The counter falls back from 3 to the group of the newest step left, so the next command
    // takes 3 again.
    EXPECT_EQ(p.ctx.ContatoreUndo, 2);
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("Operazione annullata correttamente"));
}

TEST(Undo, LineCommandRemovesItsOwnLinesAndRestoresNoSetting)
{
    Prova p;
    p.linea(1, 0);
    const int gruppo = ++p.ctx.ContatoreUndo;
    cad::CreaEntitaLinea(p.ctx, 0, -1, -1, 5, 5, 0, 6, 6, 0, 0, 0, QLatin1Char(' '), 0, 1, gruppo);
    cad::CreaEntitaLinea(p.ctx, 0, -1, -1, 6, 6, 0, 7, 5, 0, 0, 0, QLatin1Char(' '), 0, 1, gruppo);
    // The second line carries the same group, so it opens no new step and a single undo removes
    // both lines.
    EXPECT_EQ(p.storia.Passi.back().Usi, 1);
    p.ctx.Vista.ScalaVista = 3;  // changed after the step began: stays
    ASSERT_TRUE(cad::ComandoAnnulla(p.ctx, p.storia, nullptr));
    ASSERT_EQ(p.conta(), 1);
    EXPECT_EQ(p.ctx.ListaEntita[0]->Est1, 0);
    EXPECT_EQ(p.ctx.Vista.ScalaVista, 3);

    ASSERT_TRUE(cad::ComandoAnnulla(p.ctx, p.storia, nullptr));
    EXPECT_EQ(p.conta(), 0);
    EXPECT_FALSE(p.abilitato);
    EXPECT_EQ(p.didascalia, QStringLiteral("Annulla"));
    // With no step left the counter returns to 0, the button is disabled and its caption loses the
    // name in brackets.
    EXPECT_EQ(p.ctx.ContatoreUndo, 0);
    EXPECT_FALSE(cad::ComandoAnnulla(p.ctx, p.storia, nullptr));  // nothing left: nothing done
}

TEST(Undo, ViewStepRestoresTheViewAndDropsTheStoredView)
{
    Prova p;
    p.ctx.Vista.ScalaVista = 1;
    p.ctx.Vista.MinimoEstVista = 10;
    // The step has to be opened before the view changes, as it holds the scale and origin that
    // undo brings back.
    p.ctx.IniziaPassoUndo(++p.ctx.ContatoreUndo, 101);
    p.ctx.Vista.MemorizzaVista();
    p.ctx.Vista.ScalaVista = 0.5;
    p.ctx.Vista.MinimoEstVista = 210;
    // Every zoom shares the step code 101: the step's own description, without Undo.ini.
    EXPECT_EQ(p.didascalia, QStringLiteral("Annulla (Zoom)"));
    ASSERT_TRUE(cad::ComandoAnnulla(p.ctx, p.storia, nullptr));
    EXPECT_EQ(p.ctx.Vista.ScalaVista, 1);
    EXPECT_EQ(p.ctx.Vista.MinimoEstVista, 10);
    // The command had also stored the old view in StoriaViste. Undo takes that entry away too,
    // otherwise the list would keep a view for a zoom that no longer counts.
    EXPECT_TRUE(p.ctx.Vista.StoriaViste.empty());
}

TEST(Undo, SnapshotValuesThatNoLongerFitTakeTheirDefaults)
{
    // Each case spoils one value of the saved step with guasta, and after the undo verifica looks
    // at what the context received instead.
    struct Caso {
        const char *nome;
        std::function<void(cad::PassoUndo &)> guasta;
        std::function<void(const cad::ContestoDisegno &)> verifica;
    };
    // Scales are limited to 1e-5 at the bottom and 1e9 at the top. An index is valid only below
    // the length of its list: with one line type index 1 is already too large, and with no hatch
    // even 0 is. For the hatch scale -1 is a legitimate value, so -3 becomes -1 while -1 itself is
    // kept.
    const std::vector<Caso> casi = {
        {"scale 0", [](cad::PassoUndo &s) { s.ScalaVista = 0; },
         [](const cad::ContestoDisegno &c) { EXPECT_DOUBLE_EQ(c.Vista.ScalaVista, 1e-5); }},
        {"scale too large", [](cad::PassoUndo &s) { s.ScalaVista = 1e12; },
         [](const cad::ContestoDisegno &c) { EXPECT_DOUBLE_EQ(c.Vista.ScalaVista, 1e9); }},
        {"layer beyond the list", [](cad::PassoUndo &s) { s.LayerCorrente = 3; },
         [](const cad::ContestoDisegno &c) { EXPECT_EQ(c.LayerCorrente, 0); }},
        {"line type beyond the list", [](cad::PassoUndo &s) { s.TipoLineaCorrente = 1; },
         [](const cad::ContestoDisegno &c) { EXPECT_EQ(c.TipoLineaCorrente, -1); }},
        {"line type scale 0", [](cad::PassoUndo &s) { s.ScalaTipoLinea = 0; },
         [](const cad::ContestoDisegno &c) { EXPECT_EQ(c.Impostazioni.ScalaTipoLinea, 1); }},
        {"point size 0", [](cad::PassoUndo &s) { s.ScalaPunto = 0; },
         [](const cad::ContestoDisegno &c) { EXPECT_EQ(c.Impostazioni.ScalaPunto, 10); }},
        {"style beyond the list", [](cad::PassoUndo &s) { s.StileTestoCorrente = 2; },
         [](const cad::ContestoDisegno &c) { EXPECT_EQ(c.StileTestoCorrente, 0); }},
        {"hatch beyond the list", [](cad::PassoUndo &s) { s.TratteggioCorrente = 0; },
         [](const cad::ContestoDisegno &c) { EXPECT_EQ(c.TratteggioCorrente, -1); }},
        {"hatch scale negative", [](cad::PassoUndo &s) { s.ScalaTratteggio = -3; },
         [](const cad::ContestoDisegno &c) { EXPECT_EQ(c.Impostazioni.ScalaTratteggio, -1); }},
        {"hatch scale -1 kept", [](cad::PassoUndo &s) { s.ScalaTratteggio = -1; },
         [](const cad::ContestoDisegno &c) { EXPECT_EQ(c.Impostazioni.ScalaTratteggio, -1); }},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // A new fixture for each case, as undoing uses up the step and changes the context.
        Prova p;
        // A step with code -4 gives the settings back, unlike that of a line command, so the
        // spoiled value really reaches the context.
        p.ctx.IniziaPassoUndo(1, -4);
        caso.guasta(p.storia.Passi.back());
        ASSERT_TRUE(cad::ComandoAnnulla(p.ctx, p.storia, nullptr));
        caso.verifica(p.ctx);
    }
}

TEST(Undo, OnlyTheNewestRunOfTheGroupsCopiesComesBack)
{
    Prova p;
    for (double e : {1.0, 2.0, 3.0, 4.0})
        p.linea(1, e);
    p.ctx.RegistraEntitaUndo(7, 201, 0);  // an older run of group 7
    p.ctx.RegistraEntitaUndo(8, 201, 1);
    // Copies now lie in the order 7, 8, 7, 7. Reading back from the end, the run of group 7 stops
    // at the copy of group 8, so the first copy of 7 is not part of it.
    p.ctx.RegistraEntitaUndo(7, 201, 2);
    p.ctx.RegistraEntitaUndo(7, 201, 3);
    // Called directly with a group, whereas ComandoAnnulla takes the newest step by itself.
    cad::AnnullaPassoUndo(p.ctx, p.storia, 7, {});
    // The four lines are still in the list, since nothing deleted them, and two copies are added:
    // 4 + 2 = 6.
    ASSERT_EQ(p.conta(), 6);
    // Restored entities go to the end in the order in which they were registered: first the line
    // at east 3, then the one at east 4.
    EXPECT_EQ(p.ctx.ListaEntita[4]->Est1, 3);
    EXPECT_EQ(p.ctx.ListaEntita[5]->Est1, 4);
    ASSERT_EQ(p.storia.Copie.size(), 2u);
    EXPECT_EQ(p.storia.Copie[0].Entita.Est1, 1);
}

TEST(Undo, OpeningStepBringsBackLayersAndStylesAndTheirFrozenFlags)
{
    Prova p;
    p.ctx.ListaLayer.push_back({QStringLiteral("MURI"), 0xFF, 0, 1});
    // Opened while MURI is still frozen and the lists hold two layers and one style, because this
    // is the state the undo has to return to.
    cad::IniziaPassoUndo(p.ctx, p.storia, 1, -1, true, true);
    // What the opened drawing brought: a line of the step, a polyline of no step on MURI
    // thawed, a new layer and a new style.
    const int linea = cad::CreaEntitaLinea(p.ctx, 0, -1, -1, 0, 0, 0, 1, 1, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
    // The line was created with group 0, so it is assigned to the step by hand. The polyline below
    // keeps 0 and therefore survives the undo.
    p.ctx.ListaEntita[linea]->Undo = 1;
    const int testa = cad::CreaTestataPolilinea(p.ctx, 0, 0, QLatin1Char(' '), 0, 0);
    p.ctx.ListaEntita[testa]->Layer = 1;
    p.ctx.ListaLayer[1].Congelato = 0;
    p.ctx.ListaLayer.push_back({QStringLiteral("NUOVO"), 0xFF00, 0, 0});
    p.ctx.ListaStiliTesto.push_back({QStringLiteral("ROMANS"), 2, 1, 1});
    ASSERT_TRUE(cad::ComandoAnnulla(p.ctx, p.storia, nullptr));
    ASSERT_EQ(p.ctx.ListaLayer.size(), 2u);
    // The layer existed before the step, so it is not removed but gets back its saved flag,
    // although it was thawed meanwhile.
    EXPECT_EQ(p.ctx.ListaLayer[1].Congelato, 1);
    EXPECT_EQ(p.ctx.ListaStiliTesto.size(), 1u);
    ASSERT_EQ(p.conta(), 1);
    EXPECT_EQ(p.ctx.ListaEntita[0]->Entita, QChar(cad::entita::Polilinea));
    // The polyline was never frozen by itself: once MURI is frozen again, the flags of the
    // entities left are brought into line with their layers.
    EXPECT_EQ(p.ctx.ListaEntita[0]->Congelato, 1);
}

TEST(Congelamento, PolylineVerticesFollowTheirHeadAndNegativeLayersCountAsLayerZero)
{
    cad::ContestoDisegno ctx;
    ctx.ListaLayer = {{QStringLiteral("0"), 0xFFFFFF, 0, 1}, {QStringLiteral("MURI"), 0xFF, 0, 0},
                      {QStringLiteral("GELO"), 0xFF, 0, 1}};
    // Stores the layer as given, even when it is negative, and leaves Congelato for the function
    // under test to set.
    const auto aggiungi = [&ctx](QChar entita, bool testa, std::int64_t layer) {
        auto r = std::make_unique<cad::InfoEntita>();
        r->Entita = entita;
        r->Tipo = QChar(testa ? cad::entita::Testata : cad::entita::Continuazione);
        r->Layer = layer;
        ctx.ListaEntita.push_back(std::move(r));
    };
    aggiungi(QChar(cad::entita::Polilinea), true, 2);
    aggiungi(QChar(cad::entita::Polilinea), false, 0);
    aggiungi(QChar(cad::entita::Polilinea), false, 1);
    aggiungi(QChar(cad::entita::Linea), true, 1);
    aggiungi(QChar(cad::entita::Linea), true, -1);
    cad::AggiornaCongelamentoEntita(ctx);
    std::vector<int> flag;
    for (const auto &r : ctx.ListaEntita)
        flag.push_back(r->Congelato);
    // The second vertex proves the rule: it lies on thawed MURI and is still frozen, because its
    // head is on GELO. The first would be frozen anyway, as layer 0 is. The line on MURI stays
    // thawed, and the one on layer -1 counts as layer 0 and is frozen.
    EXPECT_EQ(flag, (std::vector<int>{1, 1, 1, 0, 1}));
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Aggiornamento entità ... Ok"));
}

}  // namespace

namespace {

TEST(Undo, TheButtonNamesTheStepByUndoIniTheStepOrTheCommand)
{
    Prova p;
    // An empty answer means that the command has no name. Code 9999 is named nowhere else either,
    // so its caption falls back to "Sconosciuto".
    p.storia.NomeComando = [](int codice) { return codice == 3 ? QStringLiteral("Disegna polilinea") : QString(); };
    const std::pair<int, const char *> casi[] = {
        {1, "Annulla (Linea)"},                 // Undo.ini
        {-1, "Annulla (Importazione disegno)"}, // the step's own
        {3, "Annulla (Disegna polilinea)"},     // the command's
        {9999, "Annulla (Sconosciuto)"},
    };
    for (const auto &[codice, attesa] : casi) {
        // Each code gets a new group, since a group that already has a step would join it instead
        // of opening one with the new code.
        p.ctx.IniziaPassoUndo(++p.ctx.ContatoreUndo, codice);
        EXPECT_EQ(p.didascalia, QString::fromUtf8(attesa)) << codice;
    }
}

TEST(Undo, NothingHalfIsLeftAndTheCountersAreThoseOfTheList)
{
    Prova p;
    p.linea(1, 0);
    // A polyline whose head has no group of its own, its vertices that of the command; another
    // whose head is of the group and whose vertices are not.
    const int gruppo = ++p.ctx.ContatoreUndo;
    // The first pass makes a head of group 0 with vertices of the command's group, the second the
    // reverse, so in both polylines only part of the records carry the group being undone.
    for (const int undoTesta : {0, gruppo}) {
        const int testa = cad::CreaTestataPolilinea(p.ctx, 0, 0, QLatin1Char(' '), 0, undoTesta);
        for (double e : {0.0, 4.0})
            cad::CreaVerticePolilinea(p.ctx, 0, -1, -1, e, 0, 0, 0, 0, 0, testa + 1, QLatin1Char(' '), 0, 3,
                                      undoTesta == 0 ? gruppo : 0);
    }
    p.ctx.ContatoreEntita = 7;  // out of step with the list
    ASSERT_TRUE(cad::ComandoAnnulla(p.ctx, p.storia, nullptr));
    // Of seven records, one line and two polylines of three, only the line is left. A polyline
    // goes as a whole when either its head or its vertices belong to the group, so no head stays
    // without vertices and no vertex without its head.
    ASSERT_EQ(p.conta(), 1);
    EXPECT_EQ(p.ctx.ListaEntita[0]->Entita, QChar(cad::entita::Linea));
    EXPECT_EQ(p.ctx.ContatoreEntita, 1);
}

}  // namespace
