// The elements of a room: which composite an element belongs to (its first element's kind
// decides) and the extended description shown for its structure.

#include "../../shell_fixture.h"

#include "platform/ui/db_grid.h"
#include "platform/ui/db_tree_list.h"
#include "shell/project_window/pages/elementi_composti.h"
#include "support/gestore_temporaneo.h"

#include <QAction>

namespace {

// Checks two answers worked out from rows of the elements table: the kind of the composite a row
// belongs to and the text displayed for its structure. Both tests start with ScegliVano, which
// focuses a tree row of TIPO 2 and requires at least two elements under it. Scrivi then changes
// whichever element is current, so the position set by first() and last() decides which row a
// value lands on.
class ElementiCompostiTest : public EsempioApertoTest {
protected:
    db::Table &Elementi() { return finestra->pratica.DBISAMTableELEMENTI; }
    void ScegliVano()
    {
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 2));
        finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
        ASSERT_GE(Elementi().recordCount(), 2);
    }
    void Scrivi(const char *campo, const QVariant &valore)
    {
        Elementi().edit();
        Elementi().field(QLatin1String(campo)).setValue(valore);
        Elementi().post();
    }
};

TEST_F(ElementiCompostiTest, TheFirstElementOfTheCompositeGivesItsKind)
{
    ScegliVano();
    db::Table &e = Elementi();
    e.first();
    Scrivi("IDPARETE", 77);
    Scrivi("TIPO", 4);  // the composite is a floor
    e.last();
    Scrivi("TIPO", 3);  // though this element is a wall
    // Sharing IDPARETE 77 puts both rows in one composite. The last row, of TIPO 3, stays current
    // for the query, so the expected 4 can come only from the first.
    Scrivi("IDPARETE", 77);
    const int riga = e.recNo();
    int scorrimenti = 0;
    {
        // Counting starts after the moves above, so zero scrolls and an unchanged recNo mean the
        // query disturbs neither the position nor the handlers of afterScroll.
        GestoreTemporaneo conta(e.afterScroll, [&](db::Table &) { ++scorrimenti; });
        EXPECT_EQ(TipoElementoComposto(e), 4);
    }
    EXPECT_EQ(e.recNo(), riga);
    EXPECT_EQ(scorrimenti, 0);

    // the delete command names the floor's editor, and deletes nothing
    const int righe = e.recordCount();
    finestra->cxGridELEMENTI->setFocus();
    finestra->Azione(QStringLiteral("ActionElimina"))->trigger();
    ASSERT_FALSE(messaggi.texts().isEmpty());
    EXPECT_EQ(messaggi.texts().last(),
              QStringLiteral("Attenzione! Per eliminare un elemento da un solaio composto è necessario utilizzare il "
                             "comando \"Solai composti | Modifica solaio composto\"."));
    EXPECT_EQ(e.recordCount(), righe);

    // An IDPARETE of zero or below means no composite: the answer is -1 although the row still has
    // TIPO 3.
    Scrivi("IDPARETE", 0);
    EXPECT_EQ(TipoElementoComposto(e), -1);
    Scrivi("IDPARETE", -3);
    EXPECT_EQ(TipoElementoComposto(e), -1);
}

TEST_F(ElementiCompostiTest, TheDescriptionIsTheStructuresExtendedOne)
{
    ScegliVano();
    db::Table &e = Elementi();
    Pratica &p = finestra->pratica;
    const struct {
        int tipo;
        db::Table *strutture;
    } casi[] = {{3, &p.DBISAMTableSTRUTTUREV}, {4, &p.DBISAMTableSTRUTTUREH}, {5, &p.DBISAMTableINFISSI},
                {6, &p.DBISAMTablePONTITERMICI}, {1, &p.DBISAMTableSTRUTTUREV}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tipo);
        db::Table &s = *c.strutture;
        ASSERT_GE(s.recordCount(), 1);
        // The code comes from the last row and the table is then put back on the first, so a
        // lookup that moved the structures' position would change recNo.
        s.last();
        const QString codice = s.field(QStringLiteral("CODICE")).asString();
        s.edit();
        s.field(QStringLiteral("DESCRIZIONEESTESA")).setString(QStringLiteral("Estesa ") + codice);
        s.post();
        s.first();
        const int posizione = s.recNo();
        Scrivi("TIPO", c.tipo);
        Scrivi("CODICESTRUTTURA", codice);
        EXPECT_EQ(e.field(QStringLiteral("LOOKDESCRIZIONE")).displayText(), QStringLiteral("Estesa ") + codice);
        EXPECT_EQ(s.recNo(), posizione);
    }
    // a code of no structure shows the field's own text
    Scrivi("CODICESTRUTTURA", QStringLiteral("ZZZ-NESSUNA"));
    // The loop leaves TIPO at 1, so the unknown code is looked for in STRUTTUREV before the stored
    // text is used.
    Scrivi("LOOKDESCRIZIONE", QStringLiteral("x"));
    EXPECT_EQ(e.field(QStringLiteral("LOOKDESCRIZIONE")).displayText(), QStringLiteral("x"));
}

} // namespace
