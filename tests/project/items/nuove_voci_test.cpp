// New zones, rooms, plants and generators of the project tree, and the links of zones with
// plants and generators.

#include "../pratica_fixture.h"

#include "common/recorded_messages.h"
#include "project/items/generatori_zone.h"
#include "project/items/nuove_voci.h"

namespace {

// Checks what the functions that add to the project tree leave behind, on a project the fixture
// opens from a folder. The tests first put the tree's current row on a kind of item, because the
// append calls take the parent from there, and then read the row each call leaves current. Link
// tables and row counts are read through handles of their own on the same folder, so they show
// what was really posted. Later tests use the same setup for reassociating generators, shifting
// priority places and reading a plant's services.
QVariant Valore(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).value(); }

TEST_F(PraticaTest, AZoneGoesUnderTheBuildingWhateverRowIsCurrent)
{
    VaiA(0);
    const qint64 edificio = Chiave(Albero());
    AppendiZonaProgetto(*pratica, QStringLiteral("Zona giorno"), false);
    const qint64 zona = Chiave(Albero());
    AppendiNuovoVano(*pratica, QStringLiteral("Bagno"));
    AppendiZonaProgetto(*pratica, QStringLiteral("Autorimessa"), true);  // from the room

    EXPECT_EQ(Valore(Albero(), "PADRE").toLongLong(), edificio);
    // Kind 9 is a zone the plant does not serve; a served zone, made with false, is kind 1.
    EXPECT_EQ(Valore(Albero(), "TIPO").toInt(), 9);
    EXPECT_EQ(Valore(Albero(), "ICONA").toInt(), 9);
    EXPECT_TRUE(Valore(Albero(), "ZONANONRISCALDATA").toBool());
    EXPECT_EQ(Valore(Albero(), "CATEGORIAZONA").toString(), QStringLiteral("E2"));
    EXPECT_EQ(Valore(Albero(), "ORDINE").toLongLong(), Chiave(Albero()));  // after its siblings

    // Goes back to the first zone, so the reads below are of its defaults and no longer of the
    // garage's.
    ASSERT_TRUE(Albero().locate(QStringLiteral("IDUNICO"), zona));
    EXPECT_EQ(Valore(Albero(), "CATEGORIAZONA").toString(), QStringLiteral("E1 (1)"));
    EXPECT_DOUBLE_EQ(Valore(Albero(), "VENTILAZIONE_COEFFICIENTE").toDouble(), 0.1667);  // 0,5 x 0,33333 in 4 decimals
    EXPECT_DOUBLE_EQ(Valore(Albero(), "GLASER_UMIDITA_DIC").toDouble(), 65.0);
    // An append that turned the controls of the tree off must have turned them on again by now.
    EXPECT_FALSE(Albero().controlsDisabled());
}

TEST_F(PraticaTest, AServedZoneIsLinkedToTheFirstPlantAndToEveryGenerator)
{
    // The generators are made before there is any zone, so the links counted below have to come
    // from adding the zones.
    VaiA(10);
    const qint64 impianto = Chiave(Albero());
    // The last of the three flags is cooling. It is off here and on for the heat pump below, which
    // gives two GENERATORIPERZONA rows with RFC, one per heated zone.
    AppendiNuovoGeneratore(*pratica, QStringLiteral("Caldaia"), QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"), true,
                           true, false, impianto);
    AppendiNuovoGeneratore(*pratica, QStringLiteral("Pompa di calore"), QStringLiteral("POMPA DI CALORE"), true, false,
                           true, impianto);
    VaiA(0);
    AppendiZonaProgetto(*pratica, QStringLiteral("Zona 1"), false);
    AppendiZonaProgetto(*pratica, QStringLiteral("Zona 2"), false);
    AppendiZonaProgetto(*pratica, QStringLiteral("Cantina"), true);

    EXPECT_EQ(Righe("IMPIANTIPERZONA"), 2);  // the unserved zone has no plant
    db::Table legami(db::Database::openFolder(cartella), QStringLiteral("IMPIANTIPERZONA"));
    legami.open();
    legami.first();
    EXPECT_EQ(Valore(legami, "IDIMPIANTO").toLongLong(), impianto);
    EXPECT_EQ(Valore(legami, "LOOKDESCRIZIONE").toString(), QStringLiteral("Impianto"));
    // The boiler was made first, so a list in order of creation would read the other way round.
    EXPECT_EQ(Valore(legami, "LOOKGENERATORI").toString(), QStringLiteral("Pompa di calore\r\nCaldaia"));  // by priority
    EXPECT_TRUE(Valore(legami, "RSC").toBool());
    EXPECT_TRUE(Valore(legami, "ACS").toBool());
    EXPECT_FALSE(Valore(legami, "RFC").toBool());  // cooling comes from the plant's own kind
    EXPECT_TRUE(Valore(legami, "CALCOLOTERMINALI").toBool());
    EXPECT_EQ(Valore(legami, "TIPOEMISSIONE").toInt(), 4);
    EXPECT_EQ(Valore(legami, "ORDINE").toLongLong(), Chiave(legami));

    EXPECT_EQ(Righe("GENERATORIPERZONA"), 4);  // two heated zones by two generators
    EXPECT_EQ(Righe("GENERATORIPERZONA", "RFC"), 2);
}

TEST_F(PraticaTest, TheAssociationFollowsZonesAndGeneratorsAndKeepsTheOtherValues)
{
    VaiA(10);
    // With -1 as the plant the generator goes under the current plant, so VaiA(10) has to come
    // first.
    AppendiNuovoGeneratore(*pratica, QStringLiteral("Caldaia"), QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"), true,
                           false, false, -1);
    VaiA(0);
    AppendiZonaProgetto(*pratica, QStringLiteral("Zona 1"), false);
    AppendiZonaProgetto(*pratica, QStringLiteral("Zona 2"), false);
    {
        // This handle lives in a block of its own and is closed before the association works on
        // the same rows.
        db::Table legami(db::Database::openFolder(cartella), QStringLiteral("GENERATORIPERZONA"));
        legami.open();
        for (legami.first(); !legami.eof(); legami.next()) {
            legami.edit();
            // A value that a freshly built link would not have: finding 500 afterwards shows that
            // the row was kept and not made anew.
            legami.field(QStringLiteral("FV_MILLESIMI")).setDouble(500);
            legami.post();
        }
    }
    // Zone 2 becomes a zone the plant does not serve.
    Albero().edit();
    // The tree still stands on Zone 2, the last one added, so the edit reaches that zone.
    Albero().field(QStringLiteral("TIPO")).setInteger(9);
    Albero().post();

    RecordedMessages messaggi;
    AssociaGeneratoriZone(*pratica, true);  // Enter: Cancel, nothing changes
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].focus, Button::Cancel);
    EXPECT_EQ(Righe("GENERATORIPERZONA"), 2);

    // Without the question the change is made at once: the link of Zone 2 goes and the one of Zone
    // 1 stays, so two rows become one.
    AssociaGeneratoriZone(*pratica, false);
    EXPECT_EQ(Righe("GENERATORIPERZONA"), 1);
    EXPECT_EQ(Righe("GENERATORIPERZONA", "FV_MILLESIMI = 500"), 1);
}

TEST_F(PraticaTest, PlantsStandBeforeTheBuildingInTheOrderTheyWereMade)
{
    AppendiNuovoImpianto(*pratica, QStringLiteral("Impianto 2"));
    AppendiNuovoImpianto(*pratica, QStringLiteral("Impianto 3"));
    db::Table radice(db::Database::openFolder(cartella), QStringLiteral("EDIFICIO"));
    // Plants and building are top-level rows with parent 0; the filter leaves their children out
    // of the walk.
    radice.setFilter(QStringLiteral("PADRE = 0"));
    radice.setFiltered(true);
    radice.open();
    QStringList ordine;
    for (radice.first(); !radice.eof(); radice.next())
        ordine << radice.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
    EXPECT_EQ(ordine, (QStringList{QStringLiteral("Impianto"), QStringLiteral("Impianto 2"),
                                   QStringLiteral("Impianto 3"), QStringLiteral("Edificio")}));
    VaiA(0);
    // Adding a plant has to move the building as well: with three plants before it, its ORDINE is
    // 3.
    EXPECT_EQ(Valore(Albero(), "ORDINE").toInt(), 3);
}

TEST_F(PraticaTest, ARoomNeedsAZoneOrARoomAsTheCurrentRow)
{
    VaiA(0);
    // A refusal gives -1 and adds nothing; the totals of two rooms and two lighting rows at the
    // end depend on that.
    EXPECT_EQ(AppendiNuovoVano(*pratica, QStringLiteral("Sala")), -1);
    AppendiZonaProgetto(*pratica, QStringLiteral("Garage"), true);
    EXPECT_EQ(AppendiNuovoVano(*pratica, QStringLiteral("Sala")), -1);  // not in a zone the plant does not serve
    AppendiZonaProgetto(*pratica, QStringLiteral("Zona"), false);
    const qint64 zona = Chiave(Albero());
    const qint64 sala = AppendiNuovoVano(*pratica, QStringLiteral("Sala"));
    const qint64 studio = AppendiNuovoVano(*pratica, QStringLiteral("Studio"));  // from the room: the same zone
    EXPECT_GT(studio, sala);
    EXPECT_EQ(Valore(Albero(), "PADRE").toLongLong(), zona);
    EXPECT_EQ(Valore(Albero(), "ICONA").toInt(), 2);
    EXPECT_EQ(Righe("EDIFICIO", "TIPO = 2"), 2);
    EXPECT_EQ(Righe("ILLUMINAZIONE"), 2);  // each room its lighting row
}

TEST_F(PraticaTest, AGeneratorTakesThePlaceOfItsPriority)
{
    VaiA(10);
    const qint64 impianto = Chiave(Albero());
    AppendiNuovoGeneratore(*pratica, QStringLiteral("Caldaia"), QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"), true,
                           false, false, impianto);
    AppendiNuovoGeneratore(*pratica, QStringLiteral("Solare"), QStringLiteral("SOLARE TERMICO"), false, true, false,
                           impianto);
    // The node stands on its generator: the solar collector comes first, the boiler moved on.
    EXPECT_EQ(Valore(Albero(), "TIPO").toInt(), 11);
    EXPECT_EQ(Valore(Albero(), "PADRE").toLongLong(), impianto);
    EXPECT_EQ(Valore(Albero(), "ICONA").toInt(), 12);
    db::Table &g = pratica->DBISAMTableGENERATORE;
    // Tree and generator table must point at the same generator after an append, or an edit would
    // reach another one than the selected node.
    EXPECT_EQ(Valore(g, "IDUNICO"), Valore(Albero(), "IDGENERATORE"));
    EXPECT_EQ(Valore(g, "ORDINE").toInt(), 1);
    EXPECT_EQ(Valore(Albero(), "ORDINE").toInt(), 1);
    ASSERT_TRUE(g.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("Caldaia")));
    EXPECT_EQ(Valore(g, "ORDINE").toInt(), 2);
    // The generator table stays narrowed to the plant, so the locate above searched among its
    // generators alone.
    EXPECT_EQ(g.filter(), QStringLiteral("IDIMPIANTO=%1").arg(impianto));
}

TEST_F(PraticaTest, PriorityPlacesShiftTheLaterGenerators)
{
    db::Table &g = pratica->DBISAMTableGENERATORE;
    // Places 1, 2 and 3 hold priorities 1, 4 and 5.
    for (const auto &[ordine, priorita] : {std::pair{1, 1}, std::pair{2, 4}, std::pair{3, 5}}) {
        g.append();
        g.field(QStringLiteral("ORDINE")).setInteger(ordine);
        g.field(QStringLiteral("PRIORITA")).setInteger(priorita);
        g.post();
    }
    // An equal priority does not count as later: the row with 5 keeps place 3, nothing shifts and
    // the new place is 4.
    EXPECT_EQ(LiberaOrdinePerPriorita(g, 5), 4);  // none ranks after: the end
    // The first row with a priority above 2 is the one with 4, at place 2. It and its follower
    // move to 3 and 4, and place 2 is returned.
    EXPECT_EQ(LiberaOrdinePerPriorita(g, 2), 2);  // before the heat pump
    QList<int> ordini;
    for (g.first(); !g.eof(); g.next())
        ordini << int(g.field(QStringLiteral("ORDINE")).asInteger());
    // Place 2 is left empty for the generator the caller is about to add.
    EXPECT_EQ(ordini, (QList<int>{1, 3, 4}));
}

TEST_F(PraticaTest, APlantsServicesComeFromItsGeneratorsAndItsOwnChoices)
{
    VaiA(10);
    const qint64 impianto = Chiave(Albero());
    QString servizi;
    Albero().edit();
    Albero().field(QStringLiteral("ACS_LOCALEPERZONA")).setBool(true);
    Albero().field(QStringLiteral("TIPOGENERAZIONERFC")).setInteger(2);
    // The post has to come before the read, because LeggiDatiImpianto gets the folder and not the
    // open table with its pending edit.
    Albero().post();
    LeggiDatiImpianto(cartella, impianto, 3, servizi);
    // The project has no generator here, so both ones come from the two plant fields set above.
    EXPECT_EQ(servizi, QStringLiteral("0110"));
    // Filled beforehand, so that a call that finds no plant can be seen to leave the string alone.
    QString descrizione = QStringLiteral("invariata");
    LeggiDatiImpianto(cartella, 999, 1, descrizione);
    EXPECT_EQ(descrizione, QStringLiteral("invariata"));  // no such plant
}

} // namespace
