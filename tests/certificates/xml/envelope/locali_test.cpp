// The sub-buildings of the calculation data and their rooms: the boundary group of each element,
// ventilation, internal gains, lighting and service zones.

#include "certificates/xml/envelope/stratigrafie.h"
#include "certificates/xml/envelope/vetrate.h"
#include "../involucro_fixture.h"

namespace {

// Checks how rooms and sub-buildings are written, first through the function that picks an
// element's boundary group, then through whole documents. The table here needs no project: it
// passes plain values and compares the group returned. The LocaliTest cases instead change rows of
// the fixture's project, write a room or a category into a new document and read back names and
// texts. A document shows the rows as they were when it was written, so each change needs a new
// one. Changes add up within a test, which makes the order of its steps matter.
TEST(ConfineElementoLocale, GroupOfEachElementByWhatLiesBeyond)
{
    // Stands for a neighbour that was not found, either because the element names none or because
    // its key leads to no row.
    const NodoConfinante nessuno;
    // The second value is the neighbour's kind, the `tipo` printed on failure: 1 for a zone, 9 for
    // a space outside the zones.
    const NodoConfinante zona{true, 1, false, false};
    const NodoConfinante climatizzato{true, 9, false, false};
    const NodoConfinante nonRiscaldato{true, 9, true, false};
    const NodoConfinante terreno{true, 9, true, true};
    const NodoConfinante vanoNonRiscaldato{true, 2, true, false};  // not a space of kind 9
    using enum ConfineLocale;
    // The internal flag is looked at first. Without it the orientation text can still make an
    // opaque element internal, but a window is then left out and a bridge stays external. With it
    // the neighbour decides: an unheated space takes all three sorts of element, the ground takes
    // no windows, and a heated neighbour takes neither windows nor bridges. Key 0 means no
    // neighbour was named and gives Interno for a wall, whereas key 7 without a row gives Nessuno.
    const struct {
        qint64 tipo;
        bool interna;
        const char *orientamento;
        qint64 confine;
        NodoConfinante oltre;
        ConfineLocale atteso;
    } casi[] = {
        {3, false, "Sud", 0, nessuno, Esterno},
        {4, false, "", 0, nessuno, Esterno},
        {5, false, "Nord", 0, nessuno, Esterno},
        {3, false, "Parete Interna", 0, nessuno, Interno},
        {5, false, "Parete Interna", 0, nessuno, Nessuno},
        {6, false, "Parete Interna", 0, nessuno, Esterno},  // bridges: the flag alone
        {4, true, "", 7, nonRiscaldato, NonClimatizzato},
        {5, true, "", 7, nonRiscaldato, NonClimatizzato},
        {6, true, "", 7, nonRiscaldato, NonClimatizzato},
        {4, true, "", 7, terreno, Terreno},
        {6, true, "", 7, terreno, Terreno},
        {5, true, "", 7, terreno, Nessuno},
        {3, true, "", 7, zona, Interno},
        {3, true, "", 7, climatizzato, Interno},
        {3, true, "", 0, nessuno, Interno},
        {3, true, "", 7, nessuno, Nessuno},  // CONFINE naming no row
        {3, true, "", 7, vanoNonRiscaldato, Nessuno},
        {5, true, "", 7, zona, Nessuno},
        {6, true, "", 7, zona, Nessuno},
        {3, false, "Parete Interna", 7, nonRiscaldato, Nessuno},
        {2, false, "Sud", 0, nessuno, Nessuno},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ConfineElementoLocale(c.tipo, c.interna, QLatin1String(c.orientamento), c.confine, c.oltre), c.atteso)
            << c.tipo << " " << c.interna << " " << c.orientamento << " " << c.oltre.tipo;
}

// Adds to the envelope fixture a compact view of a room's groups, a writer for one category and a
// way to add rooms.
class LocaliTest : public InvolucroTest {
protected:
    // Names of the elements of each boundary group.
    static QStringList Gruppi(const xml::Document &d)
    {
        // Gives one text per group in document order, such as
        // "confineInterno[superficieOpaca:Tramezzo]". Empty groups stay in the list as "name[]",
        // which lets the tests pick a group by its position.
        QStringList gruppi;
        for (const xml::Element &g : d.root().child(QStringLiteral("trasmissione")).children()) {
            QStringList voci;
            for (const xml::Element &e : g.children())
                voci << e.name() + u':' + e.child(QStringLiteral("descrizione")).text();
            gruppi << g.name() + u'[' + voci.join(u',') + u']';
        }
        return gruppi;
    }
    xml::Document SubEdificio(const char *categoria, FormatoXML formato = FormatoXML::v3)
    {
        // Scrivi replaces `scrittura` each time, so what it listed as missing afterwards concerns
        // the latest document alone.
        return Scrivi(formato, "subEdificio", [&](ScritturaXML &s, xml::Element e) {
            ScriviSubEdificio(s, *pratica, e, QLatin1String(categoria));
        });
    }
    qint64 NuovoVano(qint64 zona, const char *nome, ValoriProva valori)
    {
        // AppendiNuovoVano is given no zone, so the project's cursor must stand on the wanted one
        // before the call. The cursor is left moved, and callers must have saved any key they
        // still need from the current row.
        pratica->DBISAMTableEDIFICIO.locate(QStringLiteral("IDUNICO"), zona);
        const qint64 vano = AppendiNuovoVano(*pratica, QLatin1String(nome));
        ImpostaNodo(vano, valori);
        return vano;
    }
};

TEST_F(LocaliTest, EachElementOfTheFixtureInItsGroup)
{
    // The garage floor and the door to the garage leave the external group because of the space
    // beyond them; the other elements of the room face outside.
    EXPECT_EQ(Gruppi(Locale(progetto.vani[0], progetto.zonaAbitazione)),
              (QStringList{"confineEsterno[superficieOpaca:Parete sud,superficieVetrata:Portafinestra sud,"
                           "PonteTermico:Ponte termico solaio]",
                           "confineAmbienteNonClimatizzato[superficieOpaca:Solaio su autorimessa,"
                           "superficieVetrata:Porta verso l'autorimessa]",
                           "confineAmbienteClimatizzato[]", "confineTerreno[]", "confineInterno[]"}));
    // the partition oriented "Parete Interna" though not flagged internal
    EXPECT_EQ(Gruppi(Locale(progetto.vani[1], progetto.zonaAbitazione)),
              (QStringList{"confineEsterno[superficieOpaca:Parete nord,superficieVetrata:Finestra nord]",
                           "confineAmbienteNonClimatizzato[]", "confineAmbienteClimatizzato[]", "confineTerreno[]",
                           "confineInterno[superficieOpaca:Tramezzo]"}));
    // towards a heated zone and towards a space heated by another plant: internal
    EXPECT_EQ(Gruppi(Locale(progetto.vani[2], progetto.zonaUffici)),
              (QStringList{"confineEsterno[superficieOpaca:Parete est,superficieOpaca:Copertura inclinata,"
                           "superficieVetrata:Finestra est]",
                           "confineAmbienteNonClimatizzato[]", "confineAmbienteClimatizzato[]", "confineTerreno[]",
                           "confineInterno[superficieOpaca:Parete verso l'appartamento,"
                           "superficieOpaca:Parete verso il vano scala]"}));
    EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();

    // the garage made a space towards the ground: the floor goes there, the door nowhere
    ImpostaNodo(progetto.autorimessa, {{"FATTOREBTRX", QStringLiteral("12")}});
    const xml::Document terreno = Locale(progetto.vani[0], progetto.zonaAbitazione);
    // Positions follow the fixed order of the groups: 1 is the unheated space, 3 the ground.
    EXPECT_EQ(Gruppi(terreno)[1], QStringLiteral("confineAmbienteNonClimatizzato[]"));
    // The door disappears from the room altogether, as in the table above, where type 5 towards
    // the ground gives Nessuno.
    EXPECT_EQ(Gruppi(terreno)[3], QStringLiteral("confineTerreno[superficieOpaca:Solaio su autorimessa]"));
    // there the floor has neither its space nor its flow
    EXPECT_EQ(Figli(terreno.root().child(QStringLiteral("trasmissione")).child(QStringLiteral("confineTerreno")).child(QStringLiteral("superficieOpaca"))),
              (QStringList{"descrizione", "tipo", "superficieDisperdente", "trasmittanza", "fonteTrasmittanza",
                           "inclinazione", "capacitaTermica"}));
    // With the factor at 5 both elements return, so the group follows the garage's present row and
    // not something kept with the element.
    ImpostaNodo(progetto.autorimessa, {{"FATTOREBTRX", QStringLiteral("5")}});
    EXPECT_EQ(Gruppi(Locale(progetto.vani[0], progetto.zonaAbitazione))[1],
              QStringLiteral("confineAmbienteNonClimatizzato[superficieOpaca:Solaio su autorimessa,"
                             "superficieVetrata:Porta verso l'autorimessa]"));
}

TEST_F(LocaliTest, SizeVentilationGainsLightingAndZonesOfARoom)
{
    const xml::Document soggiorno = Locale(progetto.vani[0], progetto.zonaAbitazione);
    // Pins the order of the children as well as their presence; `illuminazione` would show up here
    // if a dwelling had it.
    EXPECT_EQ(Figli(soggiorno.root()), (QStringList{"identificativo", "superficieNetta", "volumeNetto", "altezzaNettaMedia",
                                                    "trasmissione", "ventilazione", "apportiInterni", "zone"}));
    EXPECT_EQ(Testo(soggiorno, "identificativo/id"), QStringLiteral("EDIFICIO.%1").arg(progetto.vani[0]));
    EXPECT_EQ(Testo(soggiorno, "identificativo/descrizione"), QStringLiteral("Soggiorno"));
    EXPECT_EQ(Testo(soggiorno, "superficieNetta"), QStringLiteral("50.00"));
    EXPECT_EQ(Testo(soggiorno, "volumeNetto"), QStringLiteral("135.00"));
    EXPECT_EQ(Testo(soggiorno, "altezzaNettaMedia"), QStringLiteral("2.70"));
    // The air flow is the changes per hour times the net volume: 0.50 x 135.00 = 67.50.
    EXPECT_EQ(Valori(soggiorno.root(), QStringLiteral("ventilazione")),
              (QStringList{"ricambiAria=0.50", "portataAria=67.50"}));
    // the flat's 400 W over its two rooms
    EXPECT_EQ(Valori(soggiorno.root(), QStringLiteral("apportiInterni")),
              (QStringList{"caricoSensibile=200.00", "caricoLatente=0.00", "produzioneVapore=0.00"}));
    // residential: no lighting, nor lighting zone; the flat has hot water, no cooling of its own
    EXPECT_EQ(Figli(soggiorno.root().child(QStringLiteral("zone"))), (QStringList{"zoneH", "zoneW"}));
    // Each service names the zone that holds the room, not the room itself.
    EXPECT_EQ(Testo(soggiorno, "zone/zoneH/idZonaH"), QString::number(progetto.zonaAbitazione));
    EXPECT_EQ(Testo(soggiorno, "zone/zoneW/idZonaW"), QString::number(progetto.zonaAbitazione));

    const xml::Document studio = Locale(progetto.vani[2], progetto.zonaUffici);
    EXPECT_EQ(Valori(studio.root(), QStringLiteral("illuminazione")),
              (QStringList{"potenzaInstallata=320.00", "fattoreLuceDiurna=0.99"}));  // 1 is written 0.99
    const QString uffici = QString::number(progetto.zonaUffici);
    // The office is the reverse of the flat: it has cooling and lighting of its own but no hot
    // water, so `zoneW` is missing.
    EXPECT_EQ(Figli(studio.root().child(QStringLiteral("zone"))), (QStringList{"zoneH", "zoneC", "zoneL"}));
    EXPECT_EQ(Testo(studio, "zone/zoneC/idZonaC"), uffici);
    // Taking the first value relies on the sensible load being written before the other two.
    EXPECT_EQ(Valori(studio.root(), QStringLiteral("apportiInterni")).first(), QStringLiteral("caricoSensibile=600.00"));
    // A factor below 1 is written as it stands, which shows that 0.99 above is a limit and not a
    // fixed text.
    ImpostaRiga("ILLUMINAZIONE", "IDVANO", progetto.vani[2], {{"FATTORELUCEDIURNA", 0.8}});
    EXPECT_EQ(Testo(Locale(progetto.vani[2], progetto.zonaUffici), "illuminazione/fattoreLuceDiurna"),
              QStringLiteral("0.80"));

    // cooling for the whole building, or for none
    ImpostaNodo(progetto.impianto, {{"TIPOGENERAZIONERFC", 2}});
    // The flat gains `zoneC` though it has no cooling of its own: with 2 the plant's setting
    // overrides the zone's.
    EXPECT_EQ(Figli(Locale(progetto.vani[0], progetto.zonaAbitazione).root().child(QStringLiteral("zone"))),
              (QStringList{"zoneH", "zoneC", "zoneW"}));
    // The same setting works the other way: 1 takes `zoneC` from the office, which had it before.
    ImpostaNodo(progetto.impianto, {{"TIPOGENERAZIONERFC", 1}});
    EXPECT_EQ(Figli(Locale(progetto.vani[2], progetto.zonaUffici).root().child(QStringLiteral("zone"))),
              (QStringList{"zoneH", "zoneL"}));
    // Cooling is still off from the step above, so `zoneV` is the one addition, placed between
    // heating and lighting.
    ImpostaNodo(progetto.zonaUffici, {{"RSC_UTA", true}, {"DIST_ARIA_PRESENTE", true}});
    EXPECT_EQ(Figli(Locale(progetto.vani[2], progetto.zonaUffici).root().child(QStringLiteral("zone"))),
              (QStringList{"zoneH", "zoneV", "zoneL"}));
}

TEST_F(LocaliTest, GainsSharedAmongTheZonesRoomsAndARoomWithoutElements)
{
    // With the two rooms added below the flat has four, and 800 / 4 = 200 W each. The split is by
    // number of rooms, not by area: the bathroom's 8 m² get as much as any other room.
    ImpostaNodo(progetto.zonaAbitazione, {{"APPORTIINTERNI", 800.0}});
    const qint64 bagno = NuovoVano(progetto.zonaAbitazione, "Bagno", {{"SUPERFICIENETTA", 8.0}, {"VOLUMENETTO", 21.6}});
    // This room is never read back; it is there for the count, since three rooms would give
    // 266.67.
    NuovoVano(progetto.zonaAbitazione, "Corridoio", {{"SUPERFICIENETTA", 6.0}});
    const xml::Document d = Locale(bagno, progetto.zonaAbitazione);
    EXPECT_EQ(Testo(d, "apportiInterni/caricoSensibile"), QStringLiteral("200.00"));
    // A room without elements still writes all five groups, empty.
    EXPECT_EQ(Gruppi(d), (QStringList{"confineEsterno[]", "confineAmbienteNonClimatizzato[]",
                                      "confineAmbienteClimatizzato[]", "confineTerreno[]", "confineInterno[]"}));
}

TEST_F(LocaliTest, ASubBuildingPerCategoryWithTheRoomsOfAllItsZones)
{
    // Round sizes for the flat keep the sums below easy to follow.
    ImpostaNodo(progetto.zonaAbitazione, {{"SUPERFICIENETTA", 100.0}, {"VOLUMENETTO", 270.0}});
    AppendiZonaProgetto(*pratica, QStringLiteral("Mansarda"), false);
    // The new zone's key is read from the current row, so this must come before anything else
    // moves the cursor.
    const qint64 mansarda = pratica->DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger();
    ImpostaNodo(mansarda, {{"CATEGORIAZONA", QStringLiteral("E1 (1)")}, {"SUPERFICIENETTA", 50.0}, {"VOLUMENETTO", 125.0}});
    const qint64 sottotetto = NuovoVano(mansarda, "Sottotetto", {{"SUPERFICIENETTA", 50.0}});
    // Taken before the next zone is added: 100 + 50 = 150.
    EXPECT_EQ(Testo(SubEdificio("E1 (1)"), "superficieNetta"), QStringLiteral("150.00"));
    AppendiZonaProgetto(*pratica, QStringLiteral("Cantina"), false);
    const qint64 cantina = pratica->DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger();
    // This zone gets a size but no rooms, to tell sums over zones from sums over rooms.
    ImpostaNodo(cantina, {{"CATEGORIAZONA", QStringLiteral("E1 (1)")}, {"SUPERFICIENETTA", 10.0}, {"VOLUMENETTO", 25.0}});

    const xml::Document d = SubEdificio("E1 (1)");
    EXPECT_EQ(Figli(d.root()), (QStringList{"identificativo", "classificazioneDPR412", "superficieNetta", "volumeNetto",
                                            "listaLocali"}));
    // The group takes its key and description from its first zone, the flat; the attic and the
    // cellar add only to sums and rooms.
    EXPECT_EQ(Testo(d, "identificativo/id"), QStringLiteral("EDIFICIO.%1").arg(progetto.zonaAbitazione));
    EXPECT_EQ(Testo(d, "identificativo/descrizione"), QStringLiteral("Appartamento"));
    EXPECT_EQ(Testo(d, "classificazioneDPR412"), QStringLiteral("0"));
    // the zone without rooms counts in the sums
    EXPECT_EQ(Testo(d, "superficieNetta"), QStringLiteral("160.00"));
    // 270 + 125 + 25 = 420, the cellar included.
    EXPECT_EQ(Testo(d, "volumeNetto"), QStringLiteral("420.00"));
    QStringList locali;
    for (const xml::Element &l : d.root().child(QStringLiteral("listaLocali")).children())
        locali << Testo(l, QStringLiteral("identificativo/id"));
    // Rooms come zone by zone, so the attic's room follows the flat's two although it was created
    // last.
    EXPECT_EQ(locali, (QStringList{"EDIFICIO." + QString::number(progetto.vani[0]), "EDIFICIO." + QString::number(progetto.vani[1]),
                                   "EDIFICIO." + QString::number(sottotetto)}));
    // the stairwell of the same category is no zone
    EXPECT_EQ(Testo(SubEdificio("E2"), "superficieNetta"), QStringLiteral("40.00"));
    // A category that no zone has leaves the element without children, not even an identifier.
    EXPECT_TRUE(SubEdificio("E8").root().children().isEmpty());

    // in the Emilia-Romagna registry's file every room of a project in that region carries the
    // group's first zone; the national file keeps the rooms' own keys there too
    ImpostaDati({{"REGIONE", QStringLiteral("EMILIA ROMAGNA")}});
    EXPECT_EQ(Testo(SubEdificio("E1 (1)").root().child(QStringLiteral("listaLocali")).children().value(0),
                    QStringLiteral("identificativo/id")),
              "EDIFICIO." + QString::number(progetto.vani[0]));
    // Scrivi passes this flag to the writer when it creates it, so it must be set before the
    // document is written.
    fileEmiliaRomagna = true;
    const xml::Document emilia = SubEdificio("E1 (1)");
    // All rooms now share one key, so in this file the identifier no longer tells them apart.
    for (const xml::Element &l : emilia.root().child(QStringLiteral("listaLocali")).children())
        EXPECT_EQ(Testo(l, QStringLiteral("identificativo/id")), QStringLiteral("EDIFICIO.%1").arg(progetto.zonaAbitazione));
}

TEST_F(LocaliTest, TheProjectWindowsCursorsKeepTheirFilterAndRow)
{
    // These are the project's own table objects, not copies, so any move or filter change by the
    // writers would be seen here.
    db::Table &albero = pratica->DBISAMTableEDIFICIO;
    // The filter leaves just the rooms visible. A writer that needs zones or elements cannot
    // simply read through this cursor as it stands.
    albero.setFilter(QStringLiteral("TIPO = 2"));
    albero.setFiltered(true);
    albero.locate(QStringLiteral("IDUNICO"), progetto.vani[1]);
    db::Table &strutture = pratica->DBISAMTableSTRUTTUREV;
    strutture.first();
    db::Table &infissi = pratica->DBISAMTableINFISSI;
    // The structures stand on their first row and the window types on their last, so a cursor left
    // at either end of its table would be noticed in one of them.
    infissi.last();
    // The keys are saved before writing, as the comparison below needs the rows that were current
    // then.
    const qint64 struttura = strutture.field(QStringLiteral("IDUNICO")).asInteger();
    const qint64 infisso = infissi.field(QStringLiteral("IDUNICO")).asInteger();
    // All three writers run in one go, since each of them reads from the same project.
    Scrivi(FormatoXML::v5, "datiCalcolo", [&](ScritturaXML &s, xml::Element e) {
        ScriviSubEdificio(s, *pratica, e.appendChild(QStringLiteral("subEdificio")), QStringLiteral("E1 (1)"));
        ScriviListaStratigrafie(s, *pratica, e.appendChild(QStringLiteral("listaStratigrafie")));
        ScriviListaVetrate(s, *pratica, e.appendChild(QStringLiteral("listaVetrate")));
    });
    // The filter text, its switch and the current row are checked apart, because putting a filter
    // back does not by itself bring back the row.
    EXPECT_EQ(albero.filter(), QStringLiteral("TIPO = 2"));
    EXPECT_TRUE(albero.filtered());
    EXPECT_EQ(albero.field(QStringLiteral("IDUNICO")).asInteger(), progetto.vani[1]);
    EXPECT_EQ(strutture.field(QStringLiteral("IDUNICO")).asInteger(), struttura);
    EXPECT_EQ(infissi.field(QStringLiteral("IDUNICO")).asInteger(), infisso);
}

} // namespace
