// The tree verbs every archive dialog shares, on a small materials archive.

#include "../albero_prova.h"

#include "archives/envelope/common/albero_archivio.h"
#include "archives/envelope/structures/materiali_archivio.h"

#include <gtest/gtest.h>

namespace {

// Runs the tree verbs on the eight records of `AlberoProva`, with the material rules for an
// archive that can be written. Keys 1 to 8 are taken, so the first record a test adds gets key 9,
// and the highest code at the start is MAT.010.
class AlberoArchivioTest : public AlberoProva {
protected:
    void SetUp() override
    {
        // The base creates the records and opens `materiali`, which the tree is then built on. The
        // tree works on that same cursor, which is why `Vai` sets the current record for a verb
        // and `Campo` reads where the verb left it.
        AlberoProva::SetUp();
        albero = std::make_unique<AlberoArchivio>(materiali, RegoleMateriali(kTipoMateriali, true));
    }
    // As a member of the derived class it is destroyed before the table it works on, which belongs
    // to the base.
    std::unique_ptr<AlberoArchivio> albero;
};

TEST_F(AlberoArchivioTest, ANewItemGoesIntoTheCurrentCategoryOrBesideTheCurrentItemAndEndsLast)
{
    // A current category receives the item itself (4 gives parent 4), while a current item passes
    // on its own parent (7 gives 6).
    const struct {
        qint64 corrente, padre;
    } casi[] = {{1, 1}, {4, 4}, {3, 1}, {7, 6}, {8, 2}};
    // The table is not reset between cases, so the new items pile up with keys 9 to 13.
    for (const auto &c : casi) {
        Vai(c.corrente);
        const qint64 nuovo = albero->NuovaVoce();
        ASSERT_GT(nuovo, 0);
        EXPECT_EQ(Campo("IDUNICO").toLongLong(), nuovo) << "the cursor stands on the new item";
        EXPECT_EQ(Campo("PADRE").toLongLong(), c.padre) << c.corrente;
        EXPECT_EQ(Campo("ORDINE").toLongLong(), nuovo) << "its own key, above every older sibling";
        EXPECT_EQ(Campo("TIPO").toInt(), 1);
        EXPECT_EQ(Campo("DESCRIZIONEBREVE").toString(), QStringLiteral("Nuovo materiale"));
        // An invalid variant means the field was left null, which differs from an empty text.
        EXPECT_FALSE(Campo("DESCRIZIONEESTESA").isValid()) << "a material sets the short description only";
        EXPECT_EQ(Campo("SELEZIONATO").toInt(), 0);
    }
    // codes go on from the highest number of the table, whatever its prefix
    EXPECT_EQ(CampoDi(9, "CODICE").toString(), QStringLiteral("MAT.011"));
    // Five items were added after MAT.010, so the fifth, with key 13, gets number 15. The category
    // the item went into plays no part.
    EXPECT_EQ(CampoDi(13, "CODICE").toString(), QStringLiteral("MAT.015"));
}

TEST_F(AlberoArchivioTest, InAProjectCopyANewMaterialTakesTheSuffixAndNoCodeIsGivenTwice)
{
    // A second tree on the same cursor. Only the last argument of the rules differs, and that is
    // what adds the ".A" suffix to new codes.
    AlberoArchivio copia(materiali, RegoleMateriali(kTipoMateriali, false));
    Vai(1);
    copia.NuovaVoce();
    EXPECT_EQ(Campo("CODICE").toString(), QStringLiteral("MAT.011.A"));
    // Number 11 with the suffix is now taken, so the next new item moves on to 12. The cursor
    // stood on the item just added, so this one goes beside it.
    copia.NuovaVoce();
    EXPECT_EQ(Campo("CODICE").toString(), QStringLiteral("MAT.012.A"));
    // a suffixed code carries no number: a copy made afterwards takes the first one without it
    Vai(3);
    // MAT.011.A and MAT.012.A do not count as numbers, so the highest is still 10 and the copy
    // becomes MAT.011.
    copia.Duplica();
    EXPECT_EQ(Campo("CODICE").toString(), QStringLiteral("MAT.011"));
}

TEST_F(AlberoArchivioTest, CategoriesGoBesideTheCurrentRecordSubCategoriesInsideTheCurrentCategory)
{
    // From item 5 both verbs give parent 4: an item cannot hold a category, so its own category is
    // used. A category created beside root record 1 gets parent 0.
    const struct {
        qint64 corrente;
        bool sotto;
        qint64 padre;
    } casi[] = {{4, false, 1}, {4, true, 4}, {5, false, 4}, {5, true, 4}, {1, false, 0}, {1, true, 1}};
    for (const auto &c : casi) {
        Vai(c.corrente);
        const qint64 nuova = c.sotto ? albero->NuovaSottoCategoria() : albero->NuovaCategoria();
        EXPECT_EQ(CampoDi(nuova, "PADRE").toLongLong(), c.padre) << c.corrente << c.sotto;
        EXPECT_EQ(CampoDi(nuova, "TIPO").toInt(), 0);
        EXPECT_EQ(CampoDi(nuova, "ORDINE").toLongLong(), nuova);
        // `SELEZIONATO` is -1 on categories, 0 on an item not chosen and 1 on a chosen one.
        EXPECT_EQ(CampoDi(nuova, "SELEZIONATO").toInt(), -1);
        EXPECT_EQ(CampoDi(nuova, "DESCRIZIONEBREVE").toString(),
                  c.sotto ? QStringLiteral("NUOVA SOTTO-CATEGORIA") : QStringLiteral("NUOVA CATEGORIA"));
        EXPECT_FALSE(CampoDi(nuova, "CODICE").isValid());
    }
}

// The cancelled attempt runs first, on the full tree, to show that nothing is removed before the
// answer.
TEST_F(AlberoArchivioTest, DeletingACategoryRemovesItsWholeSubtreeAfterConfirmation)
{
    Vai(1);
    messaggi.answer(Button::Cancel);
    EXPECT_FALSE(albero->Elimina());
    EXPECT_EQ(Righe(), 8);
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].text, QStringLiteral("Eliminare la categoria di materali selezionata?"));
    // The question opens with Cancel focused, so pressing Enter by reflex does not delete a whole
    // branch.
    EXPECT_EQ(messaggi.messages()[0].focus, Button::Cancel);

    QList<qint64> dettagli;
    // The hook must receive every deleted record, categories included, so that rows depending on
    // any of them can be removed too.
    albero->agganci().eliminaDettagli = [&](qint64 id) { dettagli << id; };
    messaggi.answer(Button::Ok);
    EXPECT_TRUE(albero->Elimina());
    for (qint64 id : {1, 3, 4, 5, 6, 7})
        EXPECT_FALSE(Esiste(id)) << id;
    EXPECT_TRUE(Esiste(2));
    EXPECT_TRUE(Esiste(8));
    EXPECT_EQ(dettagli, (QList<qint64>{1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Campo("IDUNICO").toLongLong(), 2) << "beside the deleted category";
}

TEST_F(AlberoArchivioTest, DeletingAnItemOrASubCategoryAtAnyDepth)
{
    // Deleting 6 takes item 7 with it and leaves six records; deleting 8 further down leaves the
    // five counted at the end.
    Vai(6);
    messaggi.answer(Button::Ok);
    ASSERT_TRUE(albero->Elimina());
    EXPECT_FALSE(Esiste(6));
    EXPECT_FALSE(Esiste(7));
    EXPECT_TRUE(Esiste(4));
    EXPECT_TRUE(Esiste(5));
    // Either the remaining sibling 5 or the parent 4 is accepted; the cursor just has to stay
    // within the branch.
    const qint64 dove = Campo("IDUNICO").toLongLong();
    EXPECT_TRUE(dove == 5 || dove == 4) << dove;

    Vai(8);
    messaggi.answer(Button::Ok);
    ASSERT_TRUE(albero->Elimina());
    // The last message is read because the deletion of 6 asked its own question first. An item is
    // asked about with a different text from a category.
    EXPECT_EQ(messaggi.messages().back().text, QStringLiteral("Eliminare il materiale selezionato?"));
    EXPECT_FALSE(Esiste(8));
    EXPECT_EQ(Righe(), 5);
}

TEST_F(AlberoArchivioTest, DuplicatingAnItemCopiesItsFieldsWithANewCodeAndItsDetails)
{
    Vai(5);
    std::pair<qint64, qint64> dettagli;
    // The hook gets the source key first and the new key second, so that details stored elsewhere
    // can be copied from one to the other.
    albero->agganci().copiaDettagli = [&](qint64 da, qint64 a) { dettagli = {da, a}; };
    const qint64 copia = albero->Duplica();
    ASSERT_EQ(copia, 9);
    EXPECT_EQ(Campo("IDUNICO").toLongLong(), 9);
    EXPECT_EQ(Campo("PADRE").toLongLong(), 4);
    EXPECT_EQ(Campo("ORDINE").toLongLong(), 9);
    // The code continues from the highest in the table, MAT.010, not from the MAT.002 of the
    // source.
    EXPECT_EQ(Campo("CODICE").toString(), QStringLiteral("MAT.011"));
    EXPECT_EQ(Campo("DESCRIZIONEBREVE").toString(), QStringLiteral("Malta di cemento (copia)"));
    EXPECT_EQ(Campo("DESCRIZIONEESTESA").toString(), QStringLiteral("Malta di cemento estesa (copia)"));
    // The fixture gives each record 1000 plus its key, so 1005 shows that the value came from
    // record 5; 1009 would belong to a fresh record 9.
    EXPECT_DOUBLE_EQ(Campo("MASSAVOLUMICA").toDouble(), 1005);
    EXPECT_EQ(dettagli, std::make_pair(qint64(5), qint64(9)));
    EXPECT_TRUE(messaggi.messages().empty()) << "an item is copied without asking";
}

TEST_F(AlberoArchivioTest, DuplicatingACategoryCopiesItsSubtreeInTheSameShapeAfterConfirmation)
{
    Vai(4);
    messaggi.answer(Button::Cancel);
    // 0 stands for no copy made, so a caller must not take the result as a key without checking
    // it.
    EXPECT_EQ(albero->Duplica(), 0);
    EXPECT_EQ(Righe(), 8);
    EXPECT_EQ(messaggi.messages()[0].text, QStringLiteral("Duplicare l'intera categoria e tutte le informazioni correlate?"));

    messaggi.answer(Button::Ok);
    const qint64 copia = albero->Duplica();
    ASSERT_GT(copia, 8);
    // Category 4 brings records 4, 5, 6 and 7: eight plus four copies.
    EXPECT_EQ(Righe(), 12);
    EXPECT_EQ(Campo("IDUNICO").toLongLong(), copia);
    // the copies by their descriptions: shape, codes and order
    db::Table t(archivi, QStringLiteral("MATERIALI"));
    t.open();
    // The copies are found by description, so the test does not depend on the order in which their
    // keys were handed out. Equal descriptions would overwrite each other in the hash, so the size
    // of 4 also proves that each was copied once.
    QHash<QString, qint64> chiave;
    for (t.first(); !t.eof(); t.next())
        if (t.field(QStringLiteral("IDUNICO")).asInteger() > 8)
            chiave.insert(t.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), t.field(QStringLiteral("IDUNICO")).asInteger());
    ASSERT_EQ(chiave.size(), 4);
    const qint64 malte = chiave.value(QStringLiteral("Malte (copia)"));
    const qint64 speciali = chiave.value(QStringLiteral("Speciali (copia)"));
    const qint64 isolante = chiave.value(QStringLiteral("Malta isolante (copia)"));
    const qint64 cemento = chiave.value(QStringLiteral("Malta di cemento (copia)"));
    EXPECT_EQ(malte, copia);
    EXPECT_EQ(CampoDi(malte, "PADRE").toLongLong(), 1);
    EXPECT_EQ(CampoDi(cemento, "PADRE").toLongLong(), malte);
    EXPECT_EQ(CampoDi(speciali, "PADRE").toLongLong(), malte);
    // The parent must be the copied "Speciali", not the original 6: parents inside the branch are
    // translated to the new keys, and only its top keeps the old parent.
    EXPECT_EQ(CampoDi(isolante, "PADRE").toLongLong(), speciali);
    EXPECT_FALSE(CampoDi(malte, "CODICE").isValid());
    // The item directly in the copied category takes its code before the one a level deeper.
    const QStringList codici{CampoDi(cemento, "CODICE").toString(), CampoDi(isolante, "CODICE").toString()};
    EXPECT_EQ(codici, (QStringList{QStringLiteral("MAT.011"), QStringLiteral("MAT.012")}));
    // Each copy is ordered by its own key, like any new record, instead of inheriting the position
    // of its source.
    for (qint64 id : {malte, speciali, isolante, cemento})
        EXPECT_EQ(CampoDi(id, "ORDINE").toLongLong(), id);
}

TEST_F(AlberoArchivioTest, AnArchiveWithoutCategoryCopiesLeavesCategoriesAlone)
{
    RegoleAlberoArchivio regole = RegoleMateriali(kTipoMateriali, true);
    // An empty confirmation text is what switches category copies off: the verb then returns 0
    // without asking. `regole` is a local copy, so the fixture's tree is not affected.
    regole.confermaDuplicaCategoria.clear();
    AlberoArchivio soloVoci(materiali, regole);
    Vai(1);
    EXPECT_EQ(soloVoci.Duplica(), 0);
    EXPECT_EQ(Righe(), 8);
    EXPECT_TRUE(messaggi.messages().empty());
}

TEST_F(AlberoArchivioTest, MovingSwapsOnlyWithASiblingOfTheSameParent)
{
    // `vicino` is the sibling expected to trade places, or 0 when no swap is possible. For the
    // swaps both `ORDINE` values are checked, since a move exchanges the two and touches no
    // parent.
    const struct {
        qint64 voce;
        bool su, scambio;
        qint64 vicino;
    } casi[] = {
        {4, true, true, 3},    // sub-category above the item of its category
        {4, false, false, 0},  // already last among its siblings: the next row has another parent
        {5, true, false, 0},   // first among its siblings
        {2, true, true, 1},    // root categories
        {8, true, false, 0},   // an only child
    };
    for (const auto &c : casi) {
        Vai(c.voce);
        const qint64 ordine = Campo("ORDINE").toLongLong();
        const qint64 ordineVicino = c.vicino ? CampoDi(c.vicino, "ORDINE").toLongLong() : 0;
        EXPECT_EQ(albero->Sposta(c.su), c.scambio) << c.voce;
        EXPECT_EQ(Campo("IDUNICO").toLongLong(), c.voce) << "the cursor stays on the moved record";
        if (c.scambio) {
            EXPECT_EQ(Campo("ORDINE").toLongLong(), ordineVicino);
            EXPECT_EQ(CampoDi(c.vicino, "ORDINE").toLongLong(), ordine);
            // The opposite move restores the starting order. Without it the later cases would
            // start from a changed tree.
            albero->Sposta(!c.su);  // back, for the next case
            EXPECT_EQ(Campo("ORDINE").toLongLong(), ordine);
        } else {
            EXPECT_EQ(Campo("ORDINE").toLongLong(), ordine);
        }
    }
}

TEST_F(AlberoArchivioTest, ACodeChangeIsUpperCasePrefixedAndUnique)
{
    // Every case edits the same record, so `atteso` carries over: after the third case a refused
    // or empty entry must leave MAT.022. MAT.002 is refused because record 5 holds it. The 14
    // digits would fit in 15 characters by themselves, but with the prefix "MAT." they make 18.
    const struct {
        std::optional<QString> digitato;  // nothing: the box cancelled
        const char *atteso;
        const char *messaggio;
    } casi[] = {
        {QStringLiteral("mat.020"), "MAT.020", nullptr},
        {QStringLiteral("021"), "MAT.021", nullptr},
        {QStringLiteral(" 022 "), "MAT.022", nullptr},
        {QStringLiteral("MAT.002"), "MAT.022", "Codice già esistente! Impossibile completare l'operazione."},
        {QStringLiteral("MAT."), "MAT.022", nullptr},
        {QStringLiteral(""), "MAT.022", nullptr},
        {std::nullopt, "MAT.022", nullptr},
        {QStringLiteral("12345678901234"), "MAT.022", "Il codice non può superare i 15 caratteri."},
    };
    Vai(3);
    for (const auto &c : casi) {
        // Cleared for each case, so that message 0 is always the input box of this case.
        messaggi.clear();
        if (c.digitato)
            messaggi.answerText(*c.digitato);
        else
            messaggi.cancelText();
        const QString prima = Campo("CODICE").toString();
        // The verb must return true exactly when the code changes, so the expected result is
        // worked out by comparing the code before with the expected one.
        EXPECT_EQ(albero->ModificaCodice(), QString::fromLatin1(c.atteso) != prima) << c.atteso;
        EXPECT_EQ(Campo("CODICE").toString(), QString::fromLatin1(c.atteso));
        ASSERT_GE(messaggi.messages().size(), 1u);
        EXPECT_EQ(messaggi.messages()[0].title, QStringLiteral("Modifica codice"));
        EXPECT_EQ(messaggi.messages()[0].text, QStringLiteral("Digitare il codice del materiale:"));
        EXPECT_EQ(messaggi.messages()[0].proposed, prima);
        // A second message, if there is one, must be the refusal. Comparing with an empty text
        // when none is expected also catches a message that should not appear.
        EXPECT_EQ(messaggi.messages().size() > 1 ? messaggi.messages()[1].text : QString(),
                  c.messaggio ? QString::fromUtf8(c.messaggio) : QString());
    }
    Vai(1);
    EXPECT_FALSE(albero->ModificaCodice()) << "a category has no code";
}

// The arguments are the dragged record and then its target. Key 99 matches no record and must be
// refused like any other bad target.
TEST_F(AlberoArchivioTest, OnlyAnItemDroppedOnACategoryIsAccepted)
{
    EXPECT_TRUE(albero->AccettaTrascinamento(3, 2));
    EXPECT_TRUE(albero->AccettaTrascinamento(7, 1));
    EXPECT_FALSE(albero->AccettaTrascinamento(3, 5)) << "an item on an item";
    EXPECT_FALSE(albero->AccettaTrascinamento(4, 2)) << "a category on a category";
    EXPECT_FALSE(albero->AccettaTrascinamento(1, 8)) << "a category on an item";
    EXPECT_FALSE(albero->AccettaTrascinamento(3, 99));
}

TEST_F(AlberoArchivioTest, SelectionModeStartsUntickedAndCountsTheChoices)
{
    // what an earlier opening left: two items chosen, a category with an item's mark
    db::Table t(archivi, QStringLiteral("MATERIALI"));
    // A separate cursor prepares the leftovers, so the one shared with the tree is not moved.
    t.open();
    for (const auto &[id, valore] : {std::pair{3, 1}, std::pair{7, 1}, std::pair{1, 0}}) {
        t.locate(QStringLiteral("IDUNICO"), id);
        t.edit();
        t.field(QStringLiteral("SELEZIONATO")).setInteger(valore);
        t.post();
    }
    albero->AzzeraSelezione();
    // The reset also repairs the categories: record 1, set to 0 above, must be back at -1.
    for (qint64 id = 1; id <= 8; ++id)
        EXPECT_EQ(CampoDi(id, "SELEZIONATO").toInt(), CampoDi(id, "TIPO").toInt() == 0 ? -1 : 0) << id;
    EXPECT_TRUE(albero->VociScelte().isEmpty());

    int scelte = 0;
    // The verb returns the change in the number of choices. The clicks on 8, 5, 1, 3 and 5 give
    // +1, +1, 0, +1 and -1, which add up to 2.
    for (qint64 id : {8, 5, 1, 3, 5})
        Vai(id), scelte += albero->CommutaSelezione();
    EXPECT_EQ(scelte, 2) << "a category does not count; the second click takes 5 back";
    EXPECT_EQ(albero->VociScelte(), (QList<qint64>{3, 8})) << "in the table's order";
    EXPECT_EQ(CampoDi(1, "SELEZIONATO").toInt(), -1);
}

TEST_F(AlberoArchivioTest, AReadOnlyArchiveIsNotWrittenAndKeepsTheChoicesInMemory)
{
    RegoleAlberoArchivio regole = RegoleMateriali(kTipoMateriali, true);
    // With this set, the verbs that write refuse quietly, returning 0 or false and showing no
    // message.
    regole.solaLettura = true;
    AlberoArchivio lettura(materiali, regole);
    // The refused verbs leave the cursor on 3, so this is also the record that the selection
    // toggles further down.
    Vai(3);
    EXPECT_EQ(lettura.NuovaVoce(), 0);
    EXPECT_EQ(lettura.NuovaCategoria(), 0);
    EXPECT_EQ(lettura.Duplica(), 0);
    EXPECT_FALSE(lettura.Elimina());
    EXPECT_FALSE(lettura.Sposta(false));
    EXPECT_FALSE(lettura.ModificaCodice());
    EXPECT_FALSE(lettura.AccettaTrascinamento(3, 2));
    EXPECT_EQ(Righe(), 8);
    EXPECT_TRUE(messaggi.messages().empty());

    lettura.AzzeraSelezione();
    // The choice still counts as +1 although no row is written, so a caller can keep its total the
    // same way for both kinds of archive.
    EXPECT_EQ(lettura.CommutaSelezione(), 1);
    EXPECT_EQ(CampoDi(3, "SELEZIONATO").toInt(), 0) << "the row is not written";
    EXPECT_EQ(lettura.VociScelte(), QList<qint64>{3});
    // Takes choices back by key, without moving the cursor or toggling.
    lettura.TogliScelte({3});
    EXPECT_TRUE(lettura.VociScelte().isEmpty());
}

} // namespace
