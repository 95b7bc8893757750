// The exposures, exchanging surfaces and thermal bridges of the CELESTE file, on the small
// building of the fixture.

#include "../celeste_fixture.h"

namespace {

// Each test gets the whole building anew, and e keeps the row keys of its rooms, walls, windows
// and bridges. Expected identifiers are taken from e, since the keys come from the database and
// are known only at run time.
class SuperficiCelesteTest : public CelesteTest {
protected:
    // The base set-up runs first because the next two calls build on it, and the building comes
    // last so that e is filled before a test body starts.
    void SetUp() override
    {
        CelesteTest::SetUp();
        CompletaLiguria();
        e = CostruisciEdificio();
    }
    // Works only for an element that keeps its database key in the file, as the heated ones do.
    // For rows that may be renumbered, search by description instead.
    static xml::Element Superficie(const xml::Document &d, qint64 id)
    {
        return Voce(d, "elenco_superfici_scambianti", "ID", QString::number(id));
    }
    // The surface of the unheated table with the description: its key may have been renumbered.
    static xml::Element SuperficieDescritta(const xml::Document &d, const char *descrizione)
    {
        return Voce(d, "elenco_superfici_scambianti", "descrizione", QLatin1String(descrizione));
    }
    Edificio e;
};

TEST_F(SuperficiCelesteTest, ExposuresInOrderWithTheFirstObstructionOfEach)
{
    const xml::Document d = Scrivi();
    const QList<xml::Element> esposizioni = Voci(d, "dati_esposizioni");
    // The position in this table is part of the expectation: the row index plus one is the
    // exposure's ID, and the surface test below refers to these numbers, such as "5" for Est and
    // "6" for the floor on the ground.
    const struct {
        const char *descrizione, *tipo, *orientamento, *inclinazione, *angolo;
    } attese[] = {
        {"Sud", "1", "180", "90", "25.00"},           // 40 of the second wall does not count
        {"Nord", "1", "0", "90", nullptr},            // the door's
        {"Solaio inferiore", "1", "0", "180", nullptr},
        {"Solaio superiore", "1", "0", "0", nullptr},
        {"Est", "1", "90", "90", nullptr},
        {"Pavimento su terreno", "2", "0", "180", nullptr},
    };
    // An assertion rather than an expectation, because the loop runs over the exposures read and
    // indexes attese with the same i: a longer list would read past the end of the table.
    ASSERT_EQ(esposizioni.size(), std::size(attese));
    for (size_t i = 0; i < esposizioni.size(); ++i) {
        const xml::Element &x = esposizioni[i];
        const auto &a = attese[i];
        EXPECT_EQ(Testo(x, "ID"), QString::number(i + 1));
        EXPECT_EQ(Testo(x, "descrizione"), QLatin1String(a.descrizione));
        EXPECT_EQ(Testo(x, "tipo"), QLatin1String(a.tipo));
        EXPECT_EQ(Testo(x, "orientamento"), QLatin1String(a.orientamento));
        EXPECT_EQ(Testo(x, "inclinazione"), QLatin1String(a.inclinazione));
        const xml::Element o = x.child(QStringLiteral("ostruzione_frontale"));
        // Checked in both directions: a nullptr angle demands that the obstruction is absent, so
        // one written for Nord fails just as a missing one for Sud does.
        EXPECT_EQ(o.isNull(), a.angolo == nullptr) << a.descrizione;
        if (a.angolo)
            EXPECT_EQ(Testo(o, "angolo_ombra"), QLatin1String(a.angolo));
    }
    // The ground floor is the last row of the table above. Its children are compared as an ordered
    // list, so a swapped pair of tags fails even when the values are right.
    const xml::Element suolo = esposizioni.back().child(QStringLiteral("pavimento_controterra"));
    EXPECT_EQ(Figli(suolo), (QStringList{QStringLiteral("tipo_calcolo"), QStringLiteral("tipo_pavimento"), QStringLiteral("distanza"),
                                         QStringLiteral("profondita"), QStringLiteral("spessore_isolamento"),
                                         QStringLiteral("lambda_isolamento"), QStringLiteral("epsilon"), QStringLiteral("altezza"),
                                         QStringLiteral("resistenza_termica_fondazione")}));
    EXPECT_EQ(Testo(suolo, "tipo_pavimento"), QStringLiteral("1"));
    EXPECT_EQ(Testo(suolo, "distanza"), QStringLiteral("0.50"));
    EXPECT_EQ(Testo(suolo, "profondita"), QStringLiteral("0"));
    EXPECT_EQ(Testo(suolo, "lambda_isolamento"), QStringLiteral("1.714"));
    EXPECT_EQ(Testo(suolo, "epsilon"), QStringLiteral("0.0025"));
    EXPECT_EQ(Testo(suolo, "resistenza_termica_fondazione"), QStringLiteral("1.250"));
}

TEST_F(SuperficiCelesteTest, AdjacencyExposureStructureAndSizeOfEachSurface)
{
    const xml::Document d = Scrivi();
    const QString cantina = QString::number(e.cantina);
    // A nullptr neighbour stands for the cellar, and the words "soggiorno" and "bagno" stand for
    // those rooms; the loop turns them into keys. For walls the length is the width (12.00 over
    // 4.00 is 3.00 high), while for floor and ceiling it repeats the area, 20.00 and 20.00.
    const struct {
        qint64 id;
        const char *tipo, *confinante, *esposizione, *struttura, *area, *lunghezza;
    } casi[] = {
        {e.pareteSud1, "2", "0", "1", "1", "12.00", "4.00"},
        {e.pareteSud2, "2", "0", "1", "1", "10.50", "3.50"},
        {e.pareteEst, "2", "0", "5", "1", "8.10", "3.00"},        // one structure in three rooms
        {e.versoCantina, "2", nullptr, "0", "2", "6.00", "2.00"},  // towards the cellar written
        {e.versoVano, "2", "soggiorno", "0", "2", "9.00", "3.00"}, // towards a heated room: that room
        {e.pareteInterna, "2", "bagno", "0", "2", "7.50", "3.00"}, // inside by its orientation only: its own
                                                                   // room, at the same conditions
        {e.porta, "5", "0", "2", "3", "0.90", "0.43"},
        {e.pavimento, "0", "0", "3", "4", "20.00", "20.00"},
        {e.soffitto, "1", "0", "4", "6", "14.00", "14.00"},
        {e.finestra1, "4", "0", "1", "5", "1.68", "1.20"},
        {e.finestra2, "4", "0", "1", "5", "1.68", "1.20"},         // same type and size: same structure
    };
    for (const auto &c : casi) {
        const xml::Element s = Superficie(d, c.id);
        // Stops at the first missing surface, whose fields would have nothing to compare. The key
        // is added to each message because the rows share the same checks.
        ASSERT_FALSE(s.isNull()) << c.id;
        EXPECT_EQ(Testo(s, "tipo"), QLatin1String(c.tipo)) << c.id;
        // nullptr is sorted out first, so the comparisons after it have a real string to work on.
        // Whatever is neither a marker nor nullptr, such as "0", is taken literally.
        const QString confinante = !c.confinante                            ? cantina
                                   : qstrcmp(c.confinante, "soggiorno") == 0 ? QString::number(e.soggiorno)
                                   : qstrcmp(c.confinante, "bagno") == 0     ? QString::number(e.bagno)
                                                                             : QLatin1String(c.confinante);
        EXPECT_EQ(Testo(s, "IDambiente_confinante"), confinante) << c.id;
        EXPECT_EQ(Testo(s, "IDesposizione"), QLatin1String(c.esposizione)) << c.id;
        EXPECT_EQ(Testo(s, "IDstruttura"), QLatin1String(c.struttura)) << c.id;
        EXPECT_EQ(Testo(s, "area"), QLatin1String(c.area)) << c.id;
        EXPECT_EQ(Testo(s, "lunghezza"), QLatin1String(c.lunghezza)) << c.id;
    }

    // the cellar's elements: area width by height, the heated wall's structure and window's
    const xml::Element parete = SuperficieDescritta(d, "Parete cantina");
    EXPECT_EQ(Testo(parete, "IDambiente"), cantina);
    EXPECT_EQ(Testo(parete, "IDesposizione"), QStringLiteral("2"));
    EXPECT_EQ(Testo(parete, "IDstruttura"), QStringLiteral("1"));
    EXPECT_EQ(Testo(parete, "area"), QStringLiteral("10.00"));
    EXPECT_EQ(Testo(parete, "lunghezza"), QStringLiteral("1.60"));
    // The cellar's wall reuses structure 1 of the heated walls, but its window gets number 7 and
    // not the 5 of the heated windows.
    EXPECT_EQ(Testo(SuperficieDescritta(d, "Bocca di lupo"), "IDstruttura"), QStringLiteral("7"));
    EXPECT_EQ(Testo(SuperficieDescritta(d, "Bocca di lupo"), "area"), QStringLiteral("0.24"));

    // This surface is found by a description made from the room's key. The temporary byte array
    // lives until the whole statement ends, so the pointer is valid during the search but must not
    // be stored for later.
    const xml::Element suolo = SuperficieDescritta(d, QStringLiteral("Scambio terreno %1").arg(e.camera).toUtf8().constData());
    EXPECT_EQ(Testo(suolo, "tipo"), QStringLiteral("0"));
    EXPECT_EQ(Testo(suolo, "IDambiente"), QString::number(e.camera));
    EXPECT_EQ(Testo(suolo, "IDesposizione"), QStringLiteral("6"));
    EXPECT_EQ(Testo(suolo, "IDstruttura"), QStringLiteral("8"));
    EXPECT_EQ(Testo(suolo, "area"), QStringLiteral("14.00"));
    EXPECT_EQ(Testo(suolo, "lunghezza"), QStringLiteral("14.00"));
}

TEST_F(SuperficiCelesteTest, SurfacesOfDifferentTablesNeverShareAnIdentifier)
{
    // the cellar's rows and the room numbered like heated elements
    const xml::Document d = Scrivi();
    QStringList id;
    for (const xml::Element &s : Voci(d, "elenco_superfici_scambianti"))
        id << Testo(s, "ID");
    // The count is checked first because the comparison below would also pass on an empty list.
    EXPECT_EQ(id.size(), 15);
    // A set drops duplicates, so equal sizes mean that no identifier occurs twice. The joined list
    // in the message shows which one does.
    EXPECT_EQ(QSet<QString>(id.begin(), id.end()).size(), id.size()) << id.join(QLatin1Char(' ')).toStdString();
    for (qint64 k : {e.pareteSud1, e.finestra2, e.soffitto})  // the heated elements keep theirs: the bridges refer to them
        EXPECT_TRUE(id.contains(QString::number(k)));
}

TEST_F(SuperficiCelesteTest, BridgesOfACompositeWallAndOneOutsideIt)
{
    xml::Document d = Scrivi();
    const QList<xml::Element> ponti = Voci(d, "elenco_ponti_termici");
    // Both bridges are read by index below, so the test has to stop here when one is missing.
    ASSERT_EQ(ponti.size(), 2u);
    EXPECT_EQ(Figli(ponti[0]), (QStringList{QStringLiteral("ID"), QStringLiteral("descrizione"),
                                            QStringLiteral("IDsuperficie_scambiante"), QStringLiteral("lunghezza"),
                                            QStringLiteral("ID_DatiPonte_termico")}));
    EXPECT_EQ(Testo(ponti[0], "ID"), QStringLiteral("1"));
    EXPECT_EQ(Testo(ponti[1], "ID"), QStringLiteral("2"));
    // The bridge inside the composite wall is tied to the key of the first south wall, which acts
    // as that wall's main surface. This is the link that the next step breaks on purpose.
    EXPECT_EQ(Testo(ponti[0], "IDsuperficie_scambiante"), QString::number(e.pareteSud1));
    EXPECT_EQ(Testo(ponti[1], "lunghezza"), QStringLiteral("4.50"));
    EXPECT_EQ(Testo(ponti[1], "ID_DatiPonte_termico"), QString::number(e.ponte2));

    // a wall the room does not have: no main surface to refer to, never a "-1" standing for it
    ImpostaTabella("ELEMENTI", e.ponte1, {{"IDPARETE", 7}});
    // Any earlier file is removed first, so that the check at the end of the test speaks for the
    // refused exports alone.
    QFile::remove(File());
    EsitoCeleste esito = EsportaDocumentoCeleste(*liguria, File());
    EXPECT_FALSE(esito);
    ASSERT_EQ(esito.errori.size(), 1);
    // Only the beginning of the line is fixed here. The window to go to is checked on its own
    // below, which leaves the wording in between free.
    EXPECT_TRUE(esito.errori[0].startsWith(QStringLiteral("- Il ponte termico \"Pilastro d'angolo\" è nella parete composta "
                                                          "n. 7, che non ha una struttura principale")))
        << esito.errori[0].toStdString();
    EXPECT_TRUE(esito.errori[0].contains(QStringLiteral("\"Definizione parete composta\""))) << esito.errori[0].toStdString();
    // The valid wall number is put back, otherwise its line would join those of the two loose
    // bridges and the count of two below would fail.
    ImpostaTabella("ELEMENTI", e.ponte1, {{"IDPARETE", 1}});

    // each bridge outside a composite wall its own line: the bridge, its room, the wall that
    // holds it and the window where it is put into that wall
    Elemento("ELEMENTI", e.camera, 6, "PT.Q01",
             {{"DESCRIZIONE", QStringLiteral("Sciolto")}, {"ORIENTAMENTO", QStringLiteral("Sud")}, {"LUNGHEZZAPONTE", 2.0}});
    // It has the same description as the bridge in the other room, so the line must name the room
    // to tell them apart. No orientation is given, so no wall can be matched to it.
    Elemento("ELEMENTI", e.bagno, 6, "PT.Q01", {{"DESCRIZIONE", QStringLiteral("Sciolto")}, {"LUNGHEZZAPONTE", 2.0}});
    esito = EsportaDocumentoCeleste(*liguria, File());
    EXPECT_FALSE(esito);
    // One line for each loose bridge, in the order of insertion: index 0 is the one in the
    // bedroom, index 1 the one in the bathroom.
    ASSERT_EQ(esito.errori.size(), 2);
    for (const char *atteso : {"- Il ponte termico \"Sciolto\" del vano \"Camera\" non è inserito in una parete composta",
                               "la parete \"Parete\"", "\"Definisci nuova parete\"", "\"Definizione parete composta\"",
                               "\"Inserisci strutture\""})
        EXPECT_TRUE(esito.errori[0].contains(QString::fromUtf8(atteso))) << atteso << "\n" << esito.errori[0].toStdString();
    // a bridge facing no wall of its room still names the room and the window
    EXPECT_TRUE(esito.errori[1].contains(QStringLiteral("del vano \"Bagno\""))) << esito.errori[1].toStdString();
    // With no wall to name, general words take the place of the wall's description that the first
    // line carries.
    EXPECT_TRUE(esito.errori[1].contains(QStringLiteral("la parete del vano che lo contiene"))) << esito.errori[1].toStdString();
    EXPECT_FALSE(QFile::exists(File()));
}

} // namespace
