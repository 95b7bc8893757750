/*
 * Checks a ui::DbTreeList that builds a tree from flat rows, each naming its parent's key in
 * PADRE. AlberoTest makes a new tree over the base fixture's source for every test and offers
 * Forma, which turns the whole tree into one line of text to compare. Changes go in through the
 * table, the model's drag and drop calls or the mouse, and are checked on the other side. Nodes
 * are addressed by key through indexOfKey, since model indexes do not outlive a change of the
 * tree.
 */
#include "kit_fixture.h"

#include "platform/ui/db_tree_list.h"

#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

class AlberoTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        albero = std::make_unique<ui::DbTreeList>();
        albero->addColumn({QStringLiteral("DESCRIZIONE")});
        albero->setSource(sorgente.get());
    }
    void TearDown() override
    {
        // The tree is attached to the base fixture's source, so it is destroyed first.
        albero.reset();
        KitTest::TearDown();
    }
    ui::TreeModel &modello() { return *albero->treeModel(); }

    // The tree as text: "name(children...)", siblings separated by blanks.
    QString Forma(const QModelIndex &padre = {})
    {
        QStringList parti;
        for (int r = 0; r < modello().rowCount(padre); ++r) {
            const QModelIndex i = modello().index(r, 0, padre);
            QString s = i.data().toString();
            if (modello().rowCount(i) > 0)
                s += QLatin1Char('(') + Forma(i) + QLatin1Char(')');
            parti << s;
        }
        return parti.join(QLatin1Char(' '));
    }

    std::unique_ptr<ui::DbTreeList> albero;
};

TEST_F(AlberoTest, TreeBuiltFromParentAndKeyRows)
{
    EXPECT_EQ(Forma(), QStringLiteral("Edificio(Zona A(Bagno Cucina) Zona B Garage)"));
    EXPECT_EQ(modello().keyOf(modello().indexOfKey(4)), 4);
    EXPECT_EQ(modello().indexOfKey(4).parent(), modello().indexOfKey(3));
}

TEST_F(AlberoTest, OrphansAndCyclesBecomeTopNodes)
{
    tabella->appendRecord({QVariant(), 77, 1, 2, QStringLiteral("Orfano")});      // 7: parent missing
    tabella->appendRecord({QVariant(), 9, 1, 2, QStringLiteral("Anello 8")});     // 8 -> 9
    tabella->appendRecord({QVariant(), 8, 1, 2, QStringLiteral("Anello 9")});     // 9 -> 8
    // A missing parent puts Orfano at the top. The ring 8 -> 9 -> 8 is cut at one node only:
    // Anello 9 goes to the top and keeps Anello 8 as its child, so no record vanishes. Top nodes
    // follow PADRE, 8 before 77.
    EXPECT_EQ(Forma(), QStringLiteral("Edificio(Zona A(Bagno Cucina) Zona B Garage) Anello 9(Anello 8) Orfano"));
}

TEST_F(AlberoTest, FocusedNodeAndCursorFollowEachOther)
{
    VaiA(4);
    EXPECT_EQ(albero->focusedKey(), 4);
    EXPECT_TRUE(albero->isExpanded(modello().indexOfKey(3))) << "its parents open";

    albero->setCurrentIndex(modello().indexOfKey(6));
    EXPECT_EQ(tabella->field(QStringLiteral("IDUNICO")).asInteger(), 6);

    // A renamed node keeps the tree open as it was.
    albero->expand(modello().indexOfKey(1));
    VaiA(2);
    tabella->edit();
    tabella->field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Zona Due"));
    tabella->post();
    // The index is looked up again after the post, because one taken earlier may no longer be
    // valid.
    EXPECT_EQ(modello().indexOfKey(2).data().toString(), QStringLiteral("Zona Due"));
    EXPECT_TRUE(albero->isExpanded(modello().indexOfKey(3)));
    EXPECT_EQ(albero->focusedKey(), 2);
}

TEST_F(AlberoTest, RenamedChildIsRepaintedWithoutAReset)
{
    // The spies are attached before the edit, so a reset at any step up to the post is counted. A
    // reset would make views drop their expanded nodes and selection.
    QSignalSpy azzerato(&modello(), &QAbstractItemModel::modelReset), cambiati(&modello(), &QAbstractItemModel::dataChanged);
    VaiA(4);
    tabella->edit();
    tabella->field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Cucina abitabile"));
    tabella->post();
    EXPECT_EQ(azzerato.count(), 0);
    const QModelIndex cucina = modello().indexOfKey(4);
    bool coperta = false;
    for (const QList<QVariant> &s : cambiati) {
        const auto da = s[0].value<QModelIndex>(), a = s[1].value<QModelIndex>();
        // dataChanged describes a range of rows under one parent. Cucina is row 1 below Zona A, so
        // a range counts only if it has that parent and spans row 1; a range of top nodes says
        // nothing about it.
        coperta = coperta || (da.parent() == cucina.parent() && da.row() <= cucina.row() && a.row() >= cucina.row());
    }
    EXPECT_TRUE(coperta) << "the views are told about the node below its parent";
    EXPECT_EQ(cucina.data().toString(), QStringLiteral("Cucina abitabile"));
}

TEST_F(AlberoTest, NodesShowTheFieldsDisplayHandler)
{
    // The handler changes the text only when it is asked for display, so upper case in Forma
    // proves that the nodes ask for display text.
    tabella->setOnGetText(QStringLiteral("DESCRIZIONE"), [](db::Field f, bool display) {
        return display ? f.asString().toUpper() : f.asString();
    });
    // The handler is set after the tree was filled, so the node texts are read again.
    albero->treeModel()->rebuild();
    EXPECT_EQ(Forma(), QStringLiteral("EDIFICIO(ZONA A(BAGNO CUCINA) ZONA B GARAGE)"));
    VaiA(4);
    tabella->edit();
    tabella->field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Cucina abitabile"));
    EXPECT_EQ(Forma(), QStringLiteral("EDIFICIO(ZONA A(BAGNO CUCINA ABITABILE) ZONA B GARAGE)"))
        << "the edited node shows its record buffer";
}

TEST_F(AlberoTest, DropOnANodeGivesItAsParentWhenAllowed)
{
    // Rooms may go under zones only.
    albero->setDropToNode([this](qint64, qint64 destinazione) {
        return Registrato(destinazione, "TIPO").toInt() == 1;
    });
    auto trascina = [this](qint64 chiave) {
        // The caller owns the object that mimeData returns, so it is wrapped at once.
        return std::unique_ptr<QMimeData>(modello().mimeData({modello().indexOfKey(chiave)}));
    };
    const auto bagno = trascina(5);
    // In Qt's convention row and column -1 mean a drop on the node itself, while 0, 0 means before
    // its first child. Node 2 is an allowed destination, so the second refusal comes from the
    // position alone.
    EXPECT_FALSE(modello().canDropMimeData(bagno.get(), Qt::MoveAction, -1, -1, modello().indexOfKey(6)));
    EXPECT_FALSE(modello().canDropMimeData(bagno.get(), Qt::MoveAction, 0, 0, modello().indexOfKey(2)))
        << "between nodes is refused";
    ASSERT_TRUE(modello().dropMimeData(bagno.get(), Qt::MoveAction, -1, -1, modello().indexOfKey(2)));
    // Lets work queued by the drop finish before the table and the tree are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Registrato(5, "PADRE").toInt(), 2);
    EXPECT_EQ(Registrato(5, "ORDINE").toInt(), 0) << "the position among siblings is kept";
    EXPECT_EQ(Forma(), QStringLiteral("Edificio(Zona A(Cucina) Zona B(Bagno) Garage)"));

    // The rule now accepts everything, so the refusal below comes from the tree itself: Zona A
    // under Cucina would close a ring.
    albero->setDropToNode([](qint64, qint64) { return true; });
    const auto zona = trascina(3);
    EXPECT_FALSE(modello().canDropMimeData(zona.get(), Qt::MoveAction, -1, -1, modello().indexOfKey(4)))
        << "never under its own child";
}

TEST_F(AlberoTest, NodeAndStateImagesFromFields)
{
    // Plain 16 x 16 icons of one colour let a single pixel tell which image was drawn.
    auto icona = [](QColor c) {
        QPixmap p(16, 16);
        p.fill(c);
        return QIcon(p);
    };
    albero->setImageField(QStringLiteral("TIPO"), [=](const QVariant &v) { return v.toInt() == 2 ? icona(Qt::blue) : QIcon(); });
    EXPECT_TRUE(modello().indexOfKey(4).data(Qt::DecorationRole).isValid());
    // Zona A is not TIPO 2, and the empty icon it gets must mean no decoration at all.
    EXPECT_FALSE(modello().indexOfKey(3).data(Qt::DecorationRole).isValid());
    albero->setStateField(QStringLiteral("RISCALDATA"),
                          [=](const QVariant &v) { return v.isNull() ? QIcon() : icona(v.toBool() ? Qt::green : Qt::red); });
    // 34 is 16 for the state, a gap of 2 and 16 for the node image. Pixel 2 therefore lies in the
    // state image and pixel 30 in the node image, which starts at 18.
    const QPixmap doppia = modello().indexOfKey(4).data(Qt::DecorationRole).value<QIcon>().pixmap(34, 16);
    EXPECT_EQ(doppia.width(), 34) << "state image before the node image";
    EXPECT_EQ(doppia.toImage().pixelColor(2, 8), QColor(Qt::red));
    EXPECT_EQ(doppia.toImage().pixelColor(30, 8), QColor(Qt::blue));
}

TEST_F(AlberoTest, AClickOnTheStateImageGivesStateClickedOnceThereOnly)
{
    auto icona = [](QColor c) {
        QPixmap p(16, 16);
        p.fill(c);
        return QIcon(p);
    };
    albero->setStateField(QStringLiteral("RISCALDATA"),
                          [=](const QVariant &v) { return v.isNull() ? QIcon() : icona(v.toBool() ? Qt::green : Qt::red); });
    albero->resize(400, 300);
    albero->show();
    // Rectangles and clicks need the nodes laid out, so the rooms below Zona A are opened too.
    albero->expandAll();
    QSignalSpy spunte(albero.get(), &ui::DbTreeList::stateClicked), doppi(albero.get(), &QAbstractItemView::doubleClicked);
    const auto casella = [&](qint64 id) { return albero->stateRect(modello().indexOfKey(id)); };
    // The viewport is grabbed because stateRect uses its coordinates, so a point needs no
    // conversion.
    const auto colore = [&](QPoint p) { return albero->viewport()->grab().toImage().pixelColor(p); };
    for (const bool immagine : {false, true}) {
        if (immagine)  // the state before the node's image: both drawn at their size
            albero->setImageField(QStringLiteral("TIPO"), [=](const QVariant &) { return icona(Qt::blue); });
        QApplication::processEvents();
        // Both passes share the spies, so the counts start again from zero.
        spunte.clear();
        doppi.clear();
        // the rectangle is where the box is drawn
        const QRect r = casella(4);
        ASSERT_EQ(r.size(), QSize(16, 16));
        EXPECT_EQ(colore(r.center()), QColor(Qt::red));
        // 18 is the image width of 16 plus the gap of 2, so the point is the centre of the node
        // image.
        if (immagine)
            EXPECT_EQ(colore(r.center() + QPoint(18, 0)), QColor(Qt::blue));
        EXPECT_TRUE(casella(5).isEmpty()) << "no state, no box";

        QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, r.center());
        ASSERT_EQ(spunte.count(), 1);
        EXPECT_EQ(modello().keyOf(spunte.front().front().toModelIndex()), 4);
        EXPECT_EQ(tabella->field(QStringLiteral("IDUNICO")).asInteger(), 4) << "the clicked node is current";
        // beside the box, or pressed on it and let go elsewhere: no tick
        QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, r.center() + QPoint(immagine ? 60 : 40, 0));
        QTest::mousePress(albero->viewport(), Qt::LeftButton, {}, r.center());
        // The release lands on the box of another node, Zona A, which must not count as a tick for
        // either node.
        QTest::mouseRelease(albero->viewport(), Qt::LeftButton, {}, casella(3).center());
        EXPECT_EQ(spunte.count(), 1);
        // a double click on the box (press, release, press, double click, release) ticks once
        // and is no double click on the node
        const QPoint zona = casella(3).center();
        QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, zona);
        QTest::mousePress(albero->viewport(), Qt::LeftButton, {}, zona);
        QTest::mouseDClick(albero->viewport(), Qt::LeftButton, {}, zona);
        QTest::mouseRelease(albero->viewport(), Qt::LeftButton, {}, zona);
        // One tick from the click on Cucina and one from the whole double click on Zona A.
        EXPECT_EQ(spunte.count(), 2);
        EXPECT_EQ(doppi.count(), 0);
    }
}

} // namespace
