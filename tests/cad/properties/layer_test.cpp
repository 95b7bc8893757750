// The layer window's rows and buttons, its Ok on the drawing, the purge of empty layers, the
// deletion of one layer, thawing everything and the choice in the window's layer box.

#include "disegno_layer.h"

#include "cad/properties/layer.h"
#include "cad/properties/righe_layer.h"

namespace {

using namespace cad;

const QString kEsiste = QStringLiteral("Attenzione: il layer %1 esiste già!");

// Starts from three layers with MURI, index 1, as the current one. MURI is thawed and dashed,
// ARREDI is frozen and has a colour without a name. The rows are loaded last, because Carica takes
// them from the context as it is then.
struct RigheLayerTest : ::testing::Test, prova::DisegnoLayer {
    RigheLayer righe;
    void SetUp() override
    {
        layer(QStringLiteral("0"));
        layer(QStringLiteral("MURI"), 0x0000FF, 0, 1);
        layer(QStringLiteral("ARREDI"), 0x123456, 1);
        ctx.LayerCorrente = 1;
        righe.Carica(ctx);
    }
    // Replaces the selection instead of adding to it, so the steps of a test do not inherit rows
    // from one another.
    void soloSelezionate(std::initializer_list<int> indici)
    {
        righe.DeselezionaTutto();
        for (int i : indici)
            righe.Seleziona(i);
    }
};

// A row is fixed-width text: name at 0 (20 characters), state at 22 (10), colour at 34 (15) and
// line type at 51 (25), with two blanks between them. The other row functions cut at these
// positions, so a change of width breaks them all.
TEST_F(RigheLayerTest, RowsCarryTheFieldsAtTheirPositions)
{
    const QString riga = righe.Righe[1];
    EXPECT_EQ(riga.mid(0, 20), QStringLiteral("MURI").leftJustified(20));
    EXPECT_EQ(riga.mid(20, 2), QStringLiteral("  "));
    EXPECT_EQ(riga.mid(22, 10), QStringLiteral("<Scong.  >"));
    // The low byte is red, so 0x0000FF shows as "Rosso". A colour without a name shows as 13
    // hexadecimal digits padded with zeros, as in row 2.
    EXPECT_EQ(riga.mid(34, 15), QStringLiteral("<Rosso        >"));
    EXPECT_EQ(riga.mid(51), QStringLiteral("TRATTEGGIATA").leftJustified(25));
    EXPECT_EQ(righe.Righe[2].mid(22, 10), QStringLiteral("<Cong.   >"));
    EXPECT_EQ(righe.Righe[2].mid(34, 15), QStringLiteral("<0000000123456>"));
    // The heading uses the same widths and gaps as the rows, which keeps the columns aligned: 20 +
    // 2 + 10 + 2 + 15 + 2 + 25 = 76 characters.
    EXPECT_EQ(IntestazioneLayer(), QStringLiteral("%1  %2  %3  %4")
                                       .arg(QStringLiteral("Nome").leftJustified(20), QStringLiteral("Stato").leftJustified(10),
                                            QStringLiteral("Colore").leftJustified(15), QStringLiteral("TipoLinea").leftJustified(25)));
    EXPECT_EQ(righe.Corrente, 1);
}

TEST_F(RigheLayerTest, TheCurrentRowIsSkippedByFreezeAndThawAndRefusedByRename)
{
    righe.SelezionaTutto();
    // All three rows are selected: row 0 freezes, row 1 is current and is passed over, row 2 was
    // frozen already.
    righe.Congela();
    EXPECT_TRUE(RigaLayerCongelata(righe.Righe[0]));
    EXPECT_FALSE(RigaLayerCongelata(righe.Righe[1]));
    righe.InvertiStato();
    EXPECT_FALSE(RigaLayerCongelata(righe.Righe[0]));
    EXPECT_FALSE(RigaLayerCongelata(righe.Righe[1]));
    EXPECT_FALSE(RigaLayerCongelata(righe.Righe[2]));  // frozen before, thawed by the inversion
    // Writes the frozen state straight into the text, since Congela would skip this row. left(22)
    // keeps the name and its gap, mid(32) everything after the state. Scongela must then pass over
    // the current row too.
    righe.Righe[1] = righe.Righe[1].left(22) + QStringLiteral("<Cong.   >") + righe.Righe[1].mid(32);
    righe.Scongela();
    EXPECT_TRUE(RigaLayerCongelata(righe.Righe[1]));  // left as it was
    EXPECT_FALSE(RigaLayerCongelata(righe.Righe[2]));

    soloSelezionate({1});
    EXPECT_FALSE(righe.Rinomina(QStringLiteral("PARETI")));
    EXPECT_EQ(NomeRigaLayer(righe.Righe[1]), QStringLiteral("MURI"));
    // The refusal for the current row shows the same message as a name already taken.
    EXPECT_EQ(testiMostrati(), QStringList{kEsiste.arg(QStringLiteral("PARETI"))});
}

TEST_F(RigheLayerTest, CurrentNeedsExactlyOneThawedRow)
{
    // No row selected gets the same message as two rows; a single frozen row gets its own.
    righe.DeselezionaTutto();
    EXPECT_FALSE(righe.RendiCorrente());
    soloSelezionate({0, 2});
    EXPECT_FALSE(righe.RendiCorrente());
    soloSelezionate({2});
    EXPECT_FALSE(righe.RendiCorrente());
    EXPECT_EQ(testiMostrati(), (QStringList{QStringLiteral("Attenzione: impossibile rendere corrente più di un layer!"),
                                            QStringLiteral("Attenzione: impossibile rendere corrente più di un layer!"),
                                            QStringLiteral("Attenzione: impossibile rendere corrente un layer congelato!")}));
    soloSelezionate({0});
    // The selection decides, not the focus: row 2 has the focus and is frozen, yet row 0 becomes
    // current.
    righe.Focale = 2;  // the focus left on a row whose selection was toggled off
    EXPECT_TRUE(righe.RendiCorrente());
    EXPECT_EQ(righe.Corrente, 0);
}

TEST_F(RigheLayerTest, NamesAreUniqueInAnyCase)
{
    EXPECT_FALSE(righe.Nuovo(QStringLiteral("muri"), ctx.ListaTipiLinea));
    // A blank name is refused silently: the messages checked at the end hold no entry for it.
    EXPECT_FALSE(righe.Nuovo(QStringLiteral("   "), ctx.ListaTipiLinea));
    // The blanks around the name are trimmed. A new layer starts thawed, white and with the line
    // type CONTINUA.
    EXPECT_TRUE(righe.Nuovo(QStringLiteral(" QUOTE "), ctx.ListaTipiLinea));
    ASSERT_EQ(righe.Righe.size(), 4);
    EXPECT_EQ(righe.Righe[3], NuovaRigaLayer(QStringLiteral("QUOTE"), false, 0xFFFFFF, QStringLiteral("CONTINUA")));

    soloSelezionate({2});
    EXPECT_FALSE(righe.Rinomina(QStringLiteral("Muri")));    // another layer's name
    EXPECT_FALSE(righe.Rinomina(QStringLiteral("ARREDI")));  // the very same name
    EXPECT_TRUE(righe.Rinomina(QStringLiteral("Arredi")));   // another case of its own
    EXPECT_EQ(NomeRigaLayer(righe.Righe[2]), QStringLiteral("Arredi"));
    // Only the name part may change. Comparing from position 20 on shows that state, colour and
    // line type survive the rename, whatever name the comparison row has.
    EXPECT_EQ(righe.Righe[2].mid(20), NuovaRigaLayer(QStringLiteral("x"), true, 0x123456, QStringLiteral("CONTINUA")).mid(20));
    EXPECT_EQ(testiMostrati(), (QStringList{kEsiste.arg(QStringLiteral("muri")), kEsiste.arg(QStringLiteral("Muri")),
                                            kEsiste.arg(QStringLiteral("ARREDI"))}));
}

// Runs a series of window edits and applies them in one go. Entities refer to layers by index, so
// Ok has to keep the old rows in place and put new layers at the end; a rename then reaches the
// entities without touching them.
TEST_F(RigheLayerTest, OkKeepsEveryIndexAppendsNewLayersAndIsUndone)
{
    const int suArredi = entita(entita::Linea, 2);
    const int suMuri = entita(entita::Polilinea, 1, 0, 2);
    righe.Nuovo(QStringLiteral("QUOTE"), ctx.ListaTipiLinea);
    soloSelezionate({2});
    righe.Rinomina(QStringLiteral("MOBILI"));
    righe.Scongela();
    soloSelezionate({0, 3});
    righe.ImpostaColore(0x00FF00);
    righe.ImpostaTipoLinea(QStringLiteral("TRATTEGGIATA"));
    soloSelezionate({3});
    righe.RendiCorrente();
    soloSelezionate({1});
    // This line type is not in the drawing's list, so at Ok MURI falls back to type 0, although it
    // had type 1 before.
    righe.ImpostaTipoLinea(QStringLiteral("NON CARICATA"));
    soloSelezionate({3});
    righe.Congela();  // the window's current row: skipped

    ApplicaRigheLayer(ctx, &storia, ++ctx.ContatoreUndo, righe);
    ASSERT_EQ(ctx.ListaLayer.size(), 4u);
    const struct {
        const char *nome;
        int colore, tipo, congelato;
    } attesi[] = {{"0", 0x00FF00, 1, 0}, {"MURI", 0x0000FF, 0, 0}, {"MOBILI", 0x123456, 0, 0}, {"QUOTE", 0x00FF00, 1, 0}};
    // QUOTE, the appended row, ends up green, dashed and thawed: it was coloured together with row
    // 0, and the freeze passed it over because it had become current.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ctx.ListaLayer[i].Nome, QString::fromLatin1(attesi[i].nome));
        EXPECT_EQ(ctx.ListaLayer[i].Colore, attesi[i].colore) << i;
        EXPECT_EQ(ctx.ListaLayer[i].TipoLinea, attesi[i].tipo) << i;
        EXPECT_EQ(ctx.ListaLayer[i].Congelato, attesi[i].congelato) << i;
    }
    EXPECT_EQ(ctx.LayerCorrente, 3);
    EXPECT_EQ(nomeLayerDi(suArredi), QStringLiteral("MOBILI"));
    EXPECT_EQ(nomeLayerDi(suMuri), QStringLiteral("MURI"));

    // The whole window is one undo step. Undoing it takes QUOTE away and restores the name, the
    // frozen state and the current layer together.
    ASSERT_EQ(storia.Passi.size(), 1u);
    EXPECT_EQ(storia.Passi[0].Codice, -3);
    ComandoAnnulla(ctx, storia, nullptr);
    ASSERT_EQ(ctx.ListaLayer.size(), 3u);
    EXPECT_EQ(ctx.ListaLayer[2].Nome, QStringLiteral("ARREDI"));
    EXPECT_EQ(ctx.ListaLayer[2].Congelato, 1);
    EXPECT_EQ(ctx.LayerCorrente, 1);
    EXPECT_EQ(r(suArredi).Congelato, 1);  // the frozen flags come back into the entities
}

// An architect's two layers alike in their first 20 characters: the rows show them cut and
// numbered apart, and Ok gives both back whole, each with its own entities.
TEST_F(RigheLayerTest, LongNamesAlikeInTheirRowPositionsStayTwoLayers)
{
    // 21 and 28 characters long, both beginning with "(Senator) Furniture " in the 20 that a row
    // can show.
    const QString corto = QStringLiteral("(Senator) Furniture 2"), lungo = QStringLiteral("(Senator) Furniture Hatch 10");
    const int suCorto = entita(entita::Linea, layer(corto));
    const int suLungo = entita(entita::Linea, layer(lungo, 0xFF));
    ASSERT_EQ(ctx.ListaLayer.size(), 5u);
    righe.Carica(ctx);
    // The first 18 characters plus "~1" or "~2" fill the 20 positions exactly. The shown name is
    // therefore not the real one; Nomi holds that, at the same index as the row.
    EXPECT_EQ(righe.Righe[3].left(20), QStringLiteral("(Senator) Furnitur~1"));
    EXPECT_EQ(righe.Righe[4].left(20), QStringLiteral("(Senator) Furnitur~2"));
    EXPECT_EQ(righe.Righe[4].mid(20), RigaLayer(ctx.ListaLayer[4], ctx.ListaTipiLinea).mid(20));
    EXPECT_EQ(righe.Nomi[4], lungo);
    // A name is there whole, not by its first 20 characters.
    EXPECT_TRUE(righe.NomePresente(lungo.toUpper()));
    const QString radice = QStringLiteral("(Senator) Furniture");  // what both have in common
    EXPECT_FALSE(righe.NomePresente(radice));
    // This name has 19 characters, so it fits uncut. It counts as free, although it equals what
    // the two long names begin with.
    EXPECT_TRUE(righe.Nuovo(radice, ctx.ListaTipiLinea));
    EXPECT_EQ(righe.Righe[5].left(20), radice.leftJustified(20));
    // Changing a shortened row must not bring the "~2" into the drawing: Ok takes the whole name
    // from Nomi.
    soloSelezionate({4});
    righe.ImpostaColore(0x00FF00);

    ApplicaRigheLayer(ctx, &storia, ++ctx.ContatoreUndo, righe);
    ASSERT_EQ(ctx.ListaLayer.size(), 6u);
    EXPECT_EQ(ctx.ListaLayer[3].Nome, corto);
    EXPECT_EQ(ctx.ListaLayer[4].Nome, lungo);
    EXPECT_EQ(ctx.ListaLayer[4].Colore, 0x00FF00);
    EXPECT_EQ(ctx.ListaLayer[5].Nome, radice);
    EXPECT_EQ(nomeLayerDi(suCorto), corto);
    EXPECT_EQ(nomeLayerDi(suLungo), lungo);
}

// Six layers, of which VUOTO1 (1) and VUOTO2 (3) are used by nothing. SOLOBLOCCO (4) is used by a
// block definition alone, "0" is frozen but holds a point, and ARREDI (5) is current. The
// polyline's header is at poli, its two vertices at the next two indices.
struct PurgaLayer : ::testing::Test, prova::DisegnoLayer {
    int linea = -1, poli = -1;
    void SetUp() override
    {
        for (const char *nome : {"0", "VUOTO1", "MURI", "VUOTO2", "SOLOBLOCCO", "ARREDI"})
            layer(QString::fromLatin1(nome));
        ctx.ListaLayer[0].Congelato = 1;
        ctx.LayerCorrente = 5;
        entita(entita::Punto, 0);
        linea = entita(entita::Linea, 5);
        poli = entita(entita::Polilinea, 2, 0, 2);
        auto b = std::make_unique<InfoEntita>();
        b->Entita = QChar(entita::Linea);
        b->Layer = 4;
        ctx.ListaBlocchi.push_back(std::move(b));
    }
};

TEST_F(PurgaLayer, EmptyLayersBeforeTheCurrentGoAndEntitiesKeepTheirLayerNames)
{
    QStringList offerti;
    // The callback receives the names of the empty layers and returns those to delete. This one
    // notes the offer and accepts all of it.
    const int n = EliminaLayerVuoti(
        ctx, &storia, [&](const QStringList &vuoti) { return offerti = vuoti, std::optional<QStringList>(vuoti); }, -11,
        ++ctx.ContatoreUndo);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(offerti, (QStringList{QStringLiteral("VUOTO1"), QStringLiteral("VUOTO2")}));
    ASSERT_EQ(ctx.ListaLayer.size(), 4u);
    // With 1 and 3 gone the later layers move down: MURI 2 to 1, SOLOBLOCCO 4 to 2, ARREDI 5 to 3.
    // Entities, polyline vertices and block definitions must all be renumbered, so the checks
    // compare names and not indices.
    EXPECT_EQ(nomeLayerDi(linea), QStringLiteral("ARREDI"));
    EXPECT_EQ(nomeLayerDi(poli), QStringLiteral("MURI"));
    for (int k = poli; k <= poli + 2; ++k)
        EXPECT_EQ(nomeLayerDi(k), QStringLiteral("MURI"));
    EXPECT_EQ(ctx.ListaLayer[std::size_t(ctx.ListaBlocchi[0]->Layer)].Nome, QStringLiteral("SOLOBLOCCO"));
    // The current layer does not follow ARREDI to its new index: a purge picks the first thawed
    // layer, and "0" is frozen.
    EXPECT_EQ(ctx.LayerCorrente, 1);  // the first thawed layer, "MURI"

    ASSERT_EQ(storia.Passi.size(), 1u);
    EXPECT_EQ(storia.Passi[0].Codice, -11);
    ComandoAnnulla(ctx, storia, nullptr);
    ASSERT_EQ(ctx.ListaLayer.size(), 6u);
    EXPECT_EQ(ctx.ListaLayer[std::size_t(ctx.ListaBlocchi[0]->Layer)].Nome, QStringLiteral("SOLOBLOCCO"));
    // Finds the line by its kind, so the check does not depend on where the undo puts it in the
    // list.
    for (const auto &e : ctx.ListaEntita)
        if (e->testata() && e->Entita == QChar(entita::Linea))
            EXPECT_EQ(ctx.ListaLayer[std::size_t(e->Layer)].Nome, QStringLiteral("ARREDI"));
}

TEST_F(PurgaLayer, NothingChosenOrClosedDeletesNothingButTheFirstThawedBecomesCurrent)
{
    // An empty list means that nothing was ticked, no value that the window was closed. Neither
    // deletes a layer or records a step, but both still move the current layer from 5 to 1, hence
    // the reset in each round.
    for (const std::optional<QStringList> &scelta : {std::optional<QStringList>(QStringList{}), std::optional<QStringList>()}) {
        ctx.LayerCorrente = 5;
        EXPECT_EQ(EliminaLayerVuoti(ctx, &storia, [&](const QStringList &) { return scelta; }, -11, ++ctx.ContatoreUndo), 0);
        EXPECT_EQ(ctx.ListaLayer.size(), 6u);
        EXPECT_EQ(ctx.LayerCorrente, 1);
    }
    EXPECT_TRUE(storia.Passi.empty());
    // Only the chosen ones go.
    EXPECT_EQ(EliminaLayerVuoti(ctx, &storia, [](const QStringList &) { return QStringList{QStringLiteral("VUOTO2")}; },
                                -11, ++ctx.ContatoreUndo),
              1);
    EXPECT_EQ(CercaNomeLayer(QStringLiteral("VUOTO2"), ctx.ListaLayer), -1);
    EXPECT_EQ(CercaNomeLayer(QStringLiteral("VUOTO1"), ctx.ListaLayer), 1);
}

// EliminaLayer returns 1 for an index outside the list, 2 for a layer in use when the last
// argument is true, and 0 when the layer is gone. With false a layer in use is deleted too, and
// its entities go to layer 0.
TEST_F(PurgaLayer, DeletingOneLayerKeepsTheCurrentAndMovesItsEntitiesToTheFirst)
{
    EXPECT_EQ(EliminaLayer(ctx, 6, false), 1);
    EXPECT_EQ(EliminaLayer(ctx, -1, false), 1);
    EXPECT_EQ(EliminaLayer(ctx, 2, true), 2);
    EXPECT_EQ(EliminaLayer(ctx, 4, true), 2);  // used by a block definition
    EXPECT_EQ(ctx.ListaLayer.size(), 6u);

    // VUOTO1 goes, so MURI takes index 1 and ARREDI moves from 5 to 4; the current layer follows
    // it. The next deletion at index 1 therefore hits MURI.
    EXPECT_EQ(EliminaLayer(ctx, 1, true), 0);
    EXPECT_EQ(ctx.ListaLayer[std::size_t(ctx.LayerCorrente)].Nome, QStringLiteral("ARREDI"));
    EXPECT_EQ(nomeLayerDi(poli), QStringLiteral("MURI"));
    EXPECT_EQ(EliminaLayer(ctx, 1, false), 0);  // "MURI", in use
    EXPECT_EQ(r(poli + 1).Layer, 0);
    EXPECT_EQ(ctx.ListaLayer[std::size_t(ctx.ListaBlocchi[0]->Layer)].Nome, QStringLiteral("SOLOBLOCCO"));
    // The current one deleted: the first thawed one.
    EXPECT_EQ(EliminaLayer(ctx, ctx.LayerCorrente, false), 0);
    // "0" comes first but is frozen, so VUOTO2 is the first thawed layer.
    EXPECT_EQ(ctx.ListaLayer[std::size_t(ctx.LayerCorrente)].Nome, QStringLiteral("VUOTO2"));
}

TEST_F(PurgaLayer, TheLastLayerGoneLeavesLayerZeroWhite)
{
    // Both lists must be empty before the loop: a layer in use would be refused with 2, the list
    // would not shrink and the loop would not end.
    ctx.ListaEntita.clear();
    ctx.ListaBlocchi.clear();
    while (ctx.ListaLayer.size() > 1)
        EliminaLayer(ctx, 0, true);
    // A colour other than white, to show that the last layer is reset and not just renamed.
    ctx.ListaLayer[0].Colore = 0x0000FF;
    EXPECT_EQ(EliminaLayer(ctx, 0, true), 0);
    ASSERT_EQ(ctx.ListaLayer.size(), 1u);
    EXPECT_EQ(ctx.ListaLayer[0].Nome, QStringLiteral("0"));
    EXPECT_EQ(ctx.ListaLayer[0].Colore, 0xFFFFFF);
    EXPECT_EQ(ctx.ListaLayer[0].Congelato, 0);
    EXPECT_EQ(ctx.LayerCorrente, 0);
    // The purge of a drawing whose every layer is empty ends the same way.
    layer(QStringLiteral("ALTRO"));
    ctx.LayerCorrente = 1;
    // With no callback all the empty layers go without a question. Both count as deleted, even
    // though a fresh "0" is there afterwards.
    EXPECT_EQ(EliminaLayerVuoti(ctx, &storia, {}, -11, ++ctx.ContatoreUndo), 2);
    ASSERT_EQ(ctx.ListaLayer.size(), 1u);
    EXPECT_EQ(ctx.ListaLayer[0].Nome, QStringLiteral("0"));
    EXPECT_EQ(ctx.LayerCorrente, 0);
}

TEST_F(PurgaLayer, ThawAllAndTheLayerBox)
{
    ctx.ListaLayer[2].Congelato = 1;
    // Entities hold their own copy of the frozen flag, so a change made directly in ListaLayer has
    // to be passed on. The last vertex stands for the whole polyline.
    AggiornaCongelamentoEntita(ctx);
    ASSERT_EQ(r(poli + 2).Congelato, 1);
    const QStringList voci = ctx.VociElencoLayer();
    EXPECT_EQ(voci[2], QStringLiteral("- MURI"));
    // "- " marks a frozen layer, "+ " a thawed one. A frozen layer cannot be chosen, and the
    // current one stays at 5.
    EXPECT_FALSE(ScegliLayerCorrente(ctx, 2, voci[2]));
    EXPECT_EQ(ctx.LayerCorrente, 5);
    EXPECT_TRUE(ScegliLayerCorrente(ctx, 1, voci[1]));
    EXPECT_EQ(ctx.LayerCorrente, 1);

    // Thaws MURI, frozen above, and also "0", frozen in SetUp, then clears the flags in the
    // entities.
    ScongelaTutto(ctx);
    for (const DatiLayer &l : ctx.ListaLayer)
        EXPECT_EQ(l.Congelato, 0);
    for (const auto &e : ctx.ListaEntita)
        EXPECT_EQ(e->Congelato, 0);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Tutti i layer e tutte le entità sono scongelati"));
    EXPECT_EQ(ctx.VociElencoLayer()[2], QStringLiteral("+ MURI"));
}

}  // namespace
