// The pickers of zones: by kind, with or without the empty line, and the boundary pickers that
// leave out the room's own zone.

#include "../shell_fixture.h"

#include "platform/db/query.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_tree_list.h"
#include "shell/project_window/combo_zone.h"

#include <QComboBox>

namespace {

// Fills combo boxes through RiempiComboZone and RiempiComboZoneEdificio and compares the key
// behind each line with the keys a separate query reads from EDIFICIO. AggiungiZone has to run
// before a comparison, so that kinds 1 and 9 both have rows and a picker that mixes them up shows
// it. The second test reads the four boundary pickers of the window itself after a room is focused
// in the tree. Lists are compared element by element, so order counts as well as content.
class ComboZoneTest : public EsempioApertoTest {
protected:
    // The zones of a kind in the tree's order, read apart.
    QList<qint64> Zone(const char *dove)
    {
        db::Query q(db::Database::openFolder(finestra->pratica.cArchivioPath),
                    QStringLiteral("SELECT IDUNICO FROM EDIFICIO WHERE ") + QLatin1String(dove) +
                        QStringLiteral(" ORDER BY PADRE, ORDINE, IDUNICO"));
        QList<qint64> chiavi;
        for (q.open(); !q.eof(); q.next())
            chiavi.append(q.field(QStringLiteral("IDUNICO")).asInteger());
        return chiavi;
    }
    // A heated and an unheated zone beside the sample's one.
    void AggiungiZone()
    {
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        const struct {
            int tipo;
            const char *nome;
        } nuove[] = {{1, "Zona B"}, {9, "Sottotetto"}};
        for (const auto &z : nuove) {
            albero.append();
            albero.field(QStringLiteral("PADRE")).setInteger(0);
            // Gives 91 to the heated zone and 99 to the unheated one, so two rows under the same
            // parent are sorted by ORDINE before IDUNICO is needed.
            albero.field(QStringLiteral("ORDINE")).setInteger(90 + z.tipo);
            albero.field(QStringLiteral("TIPO")).setInteger(z.tipo);
            albero.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QLatin1String(z.nome));
            albero.post();
        }
    }
    static QList<qint64> Valori(const QComboBox &c)
    {
        // An item without data converts to 0, so the empty line reads as key 0 in the lists
        // compared.
        QList<qint64> v;
        for (int i = 0; i < c.count(); ++i)
            v.append(c.itemData(i).toLongLong());
        return v;
    }
};

TEST_F(ComboZoneTest, ThePickersListTheZonesOfTheirKind)
{
    AggiungiZone();
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    const QList<qint64> riscaldate = Zone("TIPO = 1"), nonRiscaldate = Zone("TIPO = 9");
    ASSERT_EQ(nonRiscaldate.size(), 1);
    ASSERT_EQ(riscaldate.size(), 2);

    QComboBox c;
    RiempiComboZone(*finestra, false, &c, 1);
    EXPECT_EQ(Valori(c), riscaldate);
    // The same box is filled again, so lines left over from the previous fill would make the lists
    // differ. Here 2 selects the unheated zones and 5 below selects both kinds.
    RiempiComboZone(*finestra, true, &c, 2);
    EXPECT_EQ(Valori(c), QList<qint64>{0} + nonRiscaldate);
    EXPECT_TRUE(c.itemText(0).isEmpty());
    RiempiComboZone(*finestra, false, &c, 5);
    EXPECT_EQ(Valori(c), Zone("TIPO = 1 OR TIPO = 9"));

    ui::DbComboBox d;
    RiempiComboZoneEdificio(*finestra, true, &d, 0);
    EXPECT_EQ(Valori(d), QList<qint64>{0} + Zone("TIPO = 1 OR TIPO = 9"));
    const QList<qint64> zone = Zone("TIPO = 1 OR TIPO = 9");
    ASSERT_TRUE(albero.locate(QStringLiteral("IDUNICO"), zone.front()));
    EXPECT_EQ(d.itemText(1), albero.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
}

TEST_F(ComboZoneTest, TheBoundaryOfARoomsWallListsEveryOtherZone)
{
    AggiungiZone();
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 2));
    finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
    // The room's parent is its own zone, the one key the pickers must leave out.
    const qint64 propria = albero.field(QStringLiteral("PADRE")).asInteger();
    QList<qint64> attese{0};
    for (qint64 z : Zone("TIPO = 1 OR TIPO = 9"))
        if (z != propria)
            attese.append(z);
    // The empty line plus two of the three zones: had the room's own zone not been among them, the
    // list would have four entries.
    ASSERT_EQ(attese.size(), 3);
    for (QComboBox *c : {static_cast<QComboBox *>(finestra->ComboConfineParete), static_cast<QComboBox *>(finestra->ComboConfineFinestra),
                         static_cast<QComboBox *>(finestra->ComboConfineSolaio), static_cast<QComboBox *>(finestra->ComboConfinePonte)})
        EXPECT_EQ(Valori(*c), attese);
}

} // namespace
