// The structures, layers, materials, windows, doors and bridge data of the CELESTE file, on the
// small building of the fixture: each written once, under the identifier its surfaces use.

#include "calc/verification/verifica_trasmittanze_limite.h"
#include "../celeste_fixture.h"
#include "certificates/regional/liguria/valori_celeste.h"

namespace {

// Exports the fixture's building and reads back the lists that describe what its surfaces are made
// of. Opaque structures, doors and windows draw their identifiers from one common count, so the
// gaps in one list are filled by the others: 3 is the door, 5 and 7 are the windows. Layers point
// to their structure and to their material by identifier, which is why the tests check numbers
// along with values. Expected rows stand in the order of the file, and an element added to the
// building in a test can shift them.
class StruttureCelesteTest : public CelesteTest {
protected:
    // The fixture's own preparation has to come first, then the complete record, then the
    // building, so a test can export at once.
    void SetUp() override
    {
        CelesteTest::SetUp();
        CompletaLiguria();
        e = CostruisciEdificio();
    }
    // Identifiers of the rooms and the thermal bridge, for tests that add elements to a room or
    // look up the bridge.
    Edificio e;
};

// The key includes the side a floor is seen from: one floor code yields structures 4 and 6, with
// types 5 and 6 and a transmittance each.
TEST_F(StruttureCelesteTest, OneOpaqueStructurePerKeyWithTheCheckedTransmittance)
{
    const xml::Document d = Scrivi();
    const QList<xml::Element> strutture = Voci(d, "dati_strutture_opache");
    // Where trasmittanza_fissata is 0 the transmittance comes from a row of the check; the
    // partition has no such row, so it is marked 1 and brings its own 2.050.
    const struct {
        const char *id, *descrizione, *tipo, *fissata, *trasmittanza, *assorbimento;
    } attese[] = {
        {"1", "Muratura in laterizio", "4", "0", "1.084", "1"},  // walls of three rooms and of the cellar
        {"2", "Tramezza", "1", "1", "2.050", "2"},             // no check row: its own value
        {"4", "Solaio in laterocemento", "5", "0", "1.380", "2"},
        {"6", "Solaio in laterocemento", "6", "0", "1.520", "2"},
        {"8", "Pavimento su terreno", "5", "1", "0.456", "1"},
    };
    // Has to stop the test on a difference, because attese is indexed by the position in the file.
    ASSERT_EQ(strutture.size(), std::size(attese));  // no door, window or second cellar wall among them
    for (size_t i = 0; i < strutture.size(); ++i) {
        const xml::Element &s = strutture[i];
        const auto &a = attese[i];
        EXPECT_EQ(Testo(s, "ID"), QLatin1String(a.id));
        EXPECT_EQ(Testo(s, "descrizione"), QLatin1String(a.descrizione)) << a.id;
        EXPECT_EQ(Testo(s, "tipo"), QLatin1String(a.tipo)) << a.id;
        EXPECT_EQ(Testo(s, "trasmittanza_fissata"), QLatin1String(a.fissata)) << a.id;
        EXPECT_EQ(Testo(s, "trasmittanza"), QLatin1String(a.trasmittanza)) << a.id;
        EXPECT_EQ(Testo(s, "assorbimento_solare"), QLatin1String(a.assorbimento)) << a.id;
        // The count and the last name guard the shape of the entry; an element added to it needs
        // this number changed.
        EXPECT_EQ(Figli(s).size(), 16) << a.id;
        EXPECT_EQ(Figli(s).last(), QStringLiteral("qve_sw"));
    }
    EXPECT_EQ(Testo(strutture[0], "epsilon"), QStringLiteral("0.90"));
}

TEST_F(StruttureCelesteTest, LayersInCentimetresAndEachMaterialOncePerThickness)
{
    const xml::Document d = Scrivi();
    const QList<xml::Element> strati = Voci(d, "dati_stratigrafie");
    // The plaster appears twice under one description but with materials 1 and 3, because 15 mm
    // and 120 mm count as two materials. posizione starts again at 1 in each structure, while the
    // ID runs on through the whole list.
    const struct {
        const char *descrizione, *struttura, *spessore, *materiale, *posizione;
    } attesi[] = {
        {"Intonaco di calce e sabbia", "1", "1.50", "1", "1"},
        {"Blocco forato", "1", "25.00", "2", "2"},
        {"Intonaco di calce e sabbia", "1", "12.00", "3", "3"},  // 120 mm: the plaster in a second thickness
        {"Laterocemento 20", "4", "20.00", "4", "1"},
        {"Massetto", "4", "4.00", "5", "2"},
        {"Laterocemento 20", "6", "20.00", "4", "1"},            // the same floor seen from above
        {"Massetto", "6", "4.00", "5", "2"},
    };
    ASSERT_EQ(strati.size(), std::size(attesi));
    for (size_t i = 0; i < strati.size(); ++i) {
        const auto &a = attesi[i];
        EXPECT_EQ(Testo(strati[i], "ID"), QString::number(i + 1));
        EXPECT_EQ(Testo(strati[i], "descrizione"), QLatin1String(a.descrizione)) << i;
        EXPECT_EQ(Testo(strati[i], "IDStruttura"), QLatin1String(a.struttura)) << i;
        EXPECT_EQ(Testo(strati[i], "spessore"), QLatin1String(a.spessore)) << i;
        EXPECT_EQ(Testo(strati[i], "IDMateriale"), QLatin1String(a.materiale)) << i;
        EXPECT_EQ(Testo(strati[i], "posizione"), QLatin1String(a.posizione)) << i;
        EXPECT_EQ(Testo(strati[i], "strato_attivo"), QStringLiteral("0"));
    }

    const QList<xml::Element> materiali = Voci(d, "dati_materiali");
    // Homogeneous materials are listed before blocks, but the numbers were given while walking the
    // layers, hence 1, 3, 5, 2, 4. For MUR.Q01 the resistance 0.5 gives a conductance of 1 / 0.5 =
    // 2.0000 and, over 0.25 m, a λ of 0.50.
    const struct {
        const char *id, *codice, *tipo, *lambda, *spessore, *conduttanza, *calore, *densita;
    } mat[] = {
        // a homogeneous material has the thickness of its layers (mm, as a block's own), listed once
        // for each thickness it is laid in
        {"1", "MAT.Q01", "0", "0.8000", "15", "0", "1.000", "1600.00"},
        {"3", "MAT.Q01", "0", "0.8000", "120", "0", "1.000", "1600.00"},
        {"5", "MAT.Q02", "0", "1.3500", "40", "0", "1.000", "2000.00"},
        {"2", "MUR.Q01", "1", "0.50", "250", "2.0000", "0.840", "800.00"},  // λ from its only joint resistance
        {"4", "SOL.Q02", "1", "0.50", "200", "2.5000", "0.840", "1100.00"},
    };
    ASSERT_EQ(materiali.size(), std::size(mat));
    for (size_t i = 0; i < materiali.size(); ++i) {
        const auto &m = mat[i];
        EXPECT_EQ(Testo(materiali[i], "ID"), QLatin1String(m.id));
        EXPECT_EQ(Testo(materiali[i], "codice"), QLatin1String(m.codice));
        EXPECT_EQ(Testo(materiali[i], "tipo"), QLatin1String(m.tipo)) << m.codice;
        EXPECT_EQ(Testo(materiali[i], "lambda"), QLatin1String(m.lambda)) << m.codice;
        EXPECT_EQ(Testo(materiali[i], "spessore"), QLatin1String(m.spessore)) << m.codice;
        EXPECT_EQ(Testo(materiali[i], "conduttanza"), QLatin1String(m.conduttanza)) << m.codice;
        EXPECT_EQ(Testo(materiali[i], "calore_specifico"), QLatin1String(m.calore)) << m.codice;
        EXPECT_EQ(Testo(materiali[i], "densita"), QLatin1String(m.densita)) << m.codice;
    }
    // The material goes by its own name, not by the longer description that the layer carries.
    EXPECT_EQ(Testo(materiali[0], "descrizione"), QStringLiteral("Intonaco"));
    EXPECT_EQ(Testo(materiali[0], "permeabilita_vapore"), QStringLiteral("10"));

    // a material without its specific heat: a missing-data line, never a stand-in 0.001
    ImpostaTabellaPerCodice("MATERIALI", "MAT.Q02", {{"CALORESPECIFICO", 0.0}});
    const EsitoCeleste esito = EsportaDocumentoCeleste(*liguria, File());
    EXPECT_FALSE(esito);
    // The material lies in structures 4 and 6, yet its line appears once, with code and name so
    // that the user can find it.
    EXPECT_EQ(esito.errori, QStringList{QStringLiteral("- Calore specifico del materiale MAT.Q02 (Massetto) non specificato")});
}

// The value is sought in the item's resistance, in its layer's conductance or resistance, and in
// the item's conductivity; the export fails only when none of them is given.
TEST_F(StruttureCelesteTest, AnItemWithoutItsResistanceTakesTheOneOfItsLayerOrIsMissing)
{
    // MUR.Q01: 250 mm in its wall; MAT.Q02: 40 mm in the floor
    const struct {
        // The first group of numbers is the input, with 0 for a value not given; the second is
        // what the file must hold, or the error line where there is no file. With 250 mm, a
        // conductance of 1.6 gives λ 1.6 x 0.25 = 0.40, and a resistance of 0.8 gives 1.25 and λ
        // 0.3125, written 0.31. With 40 mm, 30 x 0.04 = 1.2000.
        const char *caso, *tabella, *codice;
        double conduttanzaStrato, resistenzaStrato, conduttivitaVoce;
        const char *lambda, *conduttanza, *errore;
    } casi[] = {
        {"layer conductance", "MURATURE", "MUR.Q01", 1.6, 0, 0, "0.40", "1.6000", nullptr},
        {"layer resistance", "MURATURE", "MUR.Q01", 0, 0.8, 0, "0.31", "1.2500", nullptr},
        {"item conductivity", "MURATURE", "MUR.Q01", 0, 0, 0.3, "0.30", "1.2000", nullptr},
        {"nothing", "MURATURE", "MUR.Q01", 0, 0, 0, "", "",
         "- Resistenza termica del blocco MUR.Q01 (Blocco forato) non specificata, né nell'archivio né negli strati "
         "che lo usano"},
        {"material, layer conductance", "MATERIALI", "MAT.Q02", 30, 0, 0, "1.2000", "0", nullptr},
        {"material, nothing", "MATERIALI", "MAT.Q02", 0, 0, 0, "", "0",
         "- Conduttività termica del materiale MAT.Q02 (Massetto) non specificata"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // the other item as the fixture has it
        ImpostaTabellaPerCodice("MURATURE", "MUR.Q01", {{"RESISTENZAGIUNTO5MM", 0.5}});
        // Both items are restored in each pass; otherwise the block emptied by the earlier cases
        // would add its own error line to those of the material.
        ImpostaTabellaPerCodice("MATERIALI", "MAT.Q02", {{"CONDUTTIVITAUTILE", 1.35}});
        const bool blocco = QLatin1String(c.tabella) != QLatin1String("MATERIALI");
        // The block is laid in a wall and the screed in a floor, and their layers are kept in
        // different tables.
        const char *strati = blocco ? "STRATISTRUTTUREV" : "STRATISTRUTTUREH";
        ImpostaRiga(strati, "CODICESTRATO", QLatin1String(c.codice),
                    {{"CONDUTTANZAUNITARIA", c.conduttanzaStrato}, {"RESISTENZATERMICA", c.resistenzaStrato}});
        // A block has to lose both joint resistances before its layer is asked; a material has
        // just the one conductivity to clear.
        if (blocco)
            ImpostaTabellaPerCodice(c.tabella, c.codice,
                                    {{"RESISTENZAGIUNTO12MM", 0.0}, {"RESISTENZAGIUNTO5MM", 0.0},
                                     {"CONDUTTIVITATERMICA", c.conduttivitaVoce}});
        else
            ImpostaTabellaPerCodice(c.tabella, c.codice, {{"CONDUTTIVITAUTILE", 0.0}});
        // A failed export leaves an earlier file where it is, so the file of the previous case
        // would make the check for no file fail.
        QFile::remove(File());
        const EsitoCeleste esito = EsportaDocumentoCeleste(*liguria, File());
        if (c.errore) {
            EXPECT_FALSE(esito);
            // The expected line holds accented letters, so it is read as UTF-8; the Latin-1
            // conversion used elsewhere would garble them.
            EXPECT_EQ(esito.errori, QStringList{QString::fromUtf8(c.errore)});
            EXPECT_FALSE(QFile::exists(File()));
            continue;
        }
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        // The code is enough to find the entry, because each of the two items is laid in one
        // thickness only.
        const xml::Element m = Voce(xml::Document::load(File()), "dati_materiali", "codice", QLatin1String(c.codice));
        EXPECT_EQ(Testo(m, "lambda"), QLatin1String(c.lambda));
        EXPECT_EQ(Testo(m, "conduttanza"), QLatin1String(c.conduttanza));
    }
}

// A window is described once per type and size. The first takes its values from the check, the
// second, of the cellar, from its own data.
TEST_F(StruttureCelesteTest, WindowsOncePerTypeAndSizeFromTheCheckOrTheCellar)
{
    const xml::Document d = Scrivi();
    const QList<xml::Element> finestre = Voci(d, "dati_strutture_trasparenti");
    ASSERT_EQ(finestre.size(), 2u);  // the cellar's window of the heated type and size is not repeated
    const xml::Element &f = finestre[0];
    EXPECT_EQ(Figli(f).size(), 31);
    const struct {
        // The description carries width and then height, while the elements come as altezza and
        // then larghezza.
        const char *campo, *valore;
    } prima[] = {
        {"ID", "5"}, {"descrizione", "Finestra doppia (1.20x1.40)"}, {"altezza", "1.40"}, {"larghezza", "1.20"},
        {"epsilon", "0.8370"}, {"percentuale_vetrata", "100"}, {"vetro", "1"}, {"fattore_shading_vetro", "0.67"},
        {"fattore_shading_schermo_rimovibile", "0.80"}, {"calcolo_analitico_trasmittanza", "1"},
        {"trasmittanza_vetro", "1.900"}, {"trasmittanza_telaio", "1.800"}, {"perimetro_vetro", "4.200"},
        {"trasmittanza_lineica_distanziatore", "0.080"}, {"trasmittanza_serramento", "2.200"},
        {"resistenza_termica_chiusure_oscuranti", "0.150"}, {"altezza_sottofinestra", "0"},
    };
    for (const auto &c : prima)
        EXPECT_EQ(Testo(f, c.campo), QLatin1String(c.valore)) << c.campo;
    const xml::Element &g = finestre[1];
    const struct {
        // The cellar's window differs from the first in having calcolo_analitico_trasmittanza 0
        // and a glazed share of its own.
        const char *campo, *valore;
    } seconda[] = {
        {"ID", "7"}, {"descrizione", "Bocca di lupo (0.60x0.40)"}, {"altezza", "0.40"}, {"larghezza", "0.60"},
        {"epsilon", "0.8370"}, {"percentuale_vetrata", "75.00"}, {"vetro", "0"}, {"calcolo_analitico_trasmittanza", "0"},
        {"trasmittanza_vetro", "5.700"}, {"trasmittanza_serramento", "5.200"}, {"trasmittanza_telaio", "2.200"},
    };
    for (const auto &c : seconda)
        EXPECT_EQ(Testo(g, c.campo), QLatin1String(c.valore)) << c.campo;
}

// An element left out of the check has no row there, but a surface still refers to it, so it must
// be described all the same.
TEST_F(StruttureCelesteTest, AHeatedWindowTheCheckLeftOutIsDescribedFromItsType)
{
    // Same type as the checked window but a new size, so it cannot share that entry. The returned
    // identifier is also the ID of its surface in the file.
    const qint64 esclusa = Elemento("ELEMENTI", e.bagno, 5, "INF.Q01",
                                    {{"DESCRIZIONE", QStringLiteral("Finestra bagno")}, {"ORIENTAMENTO", QStringLiteral("Est")},
                                     {"DIMENSIONE", 0.6}, {"ALTEZZA", 0.9}, {"ESCLUDIDAVERIFICHE", true}});
    const xml::Document d = Scrivi();
    // Goes from the surface to the structure it names, so the test does not depend on the number
    // the window happens to get.
    const QString id = Testo(Voce(d, "elenco_superfici_scambianti", "ID", QString::number(esclusa)), "IDstruttura");
    const xml::Element f = Voce(d, "dati_strutture_trasparenti", "ID", id);
    ASSERT_FALSE(f.isNull()) << id.toStdString();
    EXPECT_EQ(Testo(f, "descrizione"), QStringLiteral("Finestra bagno (0.60x0.90)"));
    EXPECT_EQ(Testo(f, "altezza"), QStringLiteral("0.90"));
    // The checked window of the same type shows 1.900 and 2.200; 1.950 here and 2.250 below prove
    // that the values are those of the type.
    EXPECT_EQ(Testo(f, "trasmittanza_vetro"), QStringLiteral("1.950"));
    EXPECT_EQ(Testo(f, "trasmittanza_serramento"), QStringLiteral("2.250"));
    EXPECT_EQ(Testo(f, "vetro"), QStringLiteral("1"));
    EXPECT_EQ(Voci(d, "dati_strutture_trasparenti").size(), 3);
}

// Doors differ from windows: one entry per structure, whatever the size of the elements.
TEST_F(StruttureCelesteTest, OneDoorPerStructureAndTheBridgesData)
{
    // A second and larger element of the same door structure; its name and size must not reach the
    // file.
    Elemento("ELEMENTI", e.camera, 3, "POR.Q01", {{"DESCRIZIONE", QStringLiteral("Porta balcone")},
                                                  {"ORIENTAMENTO", QStringLiteral("Sud")}, {"DIMENSIONE", 1.6}, {"ALTEZZA", 2.4}});
    const xml::Document d = Scrivi();
    const QList<xml::Element> porte = Voci(d, "dati_porte");
    ASSERT_EQ(porte.size(), 1u);
    // ID_DatiPonte_termico is part of the entry and stands last.
    EXPECT_EQ(Figli(porte[0]), (QStringList{QStringLiteral("ID"), QStringLiteral("descrizione"), QStringLiteral("altezza"),
                                            QStringLiteral("larghezza"), QStringLiteral("trasmittanza"),
                                            QStringLiteral("assorbimento_solare"), QStringLiteral("ID_DatiPonte_termico")}));
    EXPECT_EQ(Testo(porte[0], "ID"), QStringLiteral("3"));
    EXPECT_EQ(Testo(porte[0], "descrizione"), QStringLiteral("Portoncino blindato"));
    EXPECT_EQ(Testo(porte[0], "altezza"), QStringLiteral("2.10"));  // its first element's
    EXPECT_EQ(Testo(porte[0], "larghezza"), QStringLiteral("0.90"));
    EXPECT_EQ(Testo(porte[0], "trasmittanza"), QStringLiteral("2.40"));
    EXPECT_EQ(Testo(porte[0], "assorbimento_solare"), QStringLiteral("2"));

    const QList<xml::Element> ponti = Voci(d, "dati_ponti_termici");
    ASSERT_EQ(ponti.size(), 2u);
    // A bridge keeps the identifier of its row in the project and is not numbered by the common
    // count of the structures.
    EXPECT_EQ(Testo(ponti[0], "ID"), QString::number(e.ponte1));
    EXPECT_EQ(Testo(ponti[0], "trasmittanza_termica_linerare"), QStringLiteral("0.125"));
    EXPECT_EQ(Testo(ponti[0], "categoria"), QStringLiteral("11"));  // the user's own
    EXPECT_EQ(Testo(ponti[1], "categoria"), QStringLiteral("1"));   // a balcony of the archive
    // the registry's sub-category of the user: the project holds none and the element is left out
    EXPECT_EQ(Testo(ponti[1], "sub_categoria_utente"), QStringLiteral("(assente)"));
    // The seven elements do not include the sub-category that is left out.
    EXPECT_EQ(Figli(ponti[1]).size(), 7);
}

// Checks uniqueness list by list, then that the references from the surfaces lead somewhere.
TEST_F(StruttureCelesteTest, NoListOfTheFileRepeatsAnIdentifier)
{
    // a second floor code in both passes and a structure the check has not seen
    Riga("STRUTTUREHNON_RISC", {{"CODICE", QStringLiteral("SOL.Q01")}, {"DESCRIZIONEBREVE", QStringLiteral("Solaio cantina")}});
    // The code SOL.Q01 now exists among the heated and the unheated structures, the case in which
    // two passes could hand out the same number or describe one structure twice.
    Elemento("ELEMENTINON_RISC", e.cantina, 4, "SOL.Q01", {{"DESCRIZIONE", QStringLiteral("Soffitto cantina")},
                                                           {"TIPOSOLAIO", QStringLiteral("2")}, {"DIMENSIONE", 4.0}, {"ALTEZZA", 4.5}});
    const xml::Document d = Scrivi();
    const xml::Element attestato = d.root().child(QStringLiteral("attestato"));
    // Counts the lists that were really compared, so the loop cannot pass by finding nothing.
    int liste = 0;
    for (const xml::Element &lista : attestato.children()) {
        QStringList id;
        for (const xml::Element &voce : lista.children())
            if (const xml::Element i = voce.child(QStringLiteral("ID")); !i.isNull())
                id << i.text();
        // Children of attestato whose entries carry no ID, such as single values, have nothing to
        // compare.
        if (id.isEmpty())
            continue;
        ++liste;
        // A set drops duplicates, so the two sizes agree only if no identifier is repeated.
        EXPECT_EQ(QSet<QString>(id.begin(), id.end()).size(), id.size())
            << lista.name().toStdString() << ": " << id.join(QLatin1Char(' ')).toStdString();
    }
    // To be changed when a list with identifiers is added to the file or dropped from it.
    EXPECT_EQ(liste, 13);
    // every structure a surface refers to is described once
    QSet<QString> descritte;
    for (const char *l : {"dati_strutture_opache", "dati_strutture_trasparenti", "dati_porte"})
        for (const xml::Element &v : Voci(d, l))
            descritte.insert(Testo(v, "ID"));
    // A surface may refer to a wall, a window or a door, so its number is looked for in the three
    // lists together.
    for (const xml::Element &s : Voci(d, "elenco_superfici_scambianti"))
        EXPECT_TRUE(descritte.contains(Testo(s, "IDstruttura"))) << Testo(s, "descrizione").toStdString();
}

// Takes the expected values from the check itself instead of fixed numbers, so the test holds the
// file to what the check calculated.
TEST_F(StruttureCelesteTest, TransmittancesOfTheCheckAsTheLiguriaWindowRunsIt)
{
    // the window's own check (+30 %) replaces the fixture's rows
    ImpostaDati({{"DATAAPPLICAZIONE", QDate(2016, 1, 10)}, {"ZONACLIMA", QStringLiteral("D")}});
    // Reads the date and the climate zone set just before, so it has to come after them and before
    // the export.
    VerificaTrasmittanzeLimite(*pratica, 2, false);
    // A cursor of its own on the check's result table, so that searching here does not move the
    // one that pratica holds.
    db::Table righe(db::Database::memory(), pratica->DBISAMTableTRASMITTANZALIMITE30.tableName());
    righe.open();
    // Formats the field with the function for CELESTE values, so both sides are rounded alike. A
    // missing row gives a text that cannot match a transmittance.
    const auto calcolato = [&](const char *codice, const char *descrizione) {
        return righe.locate(QStringLiteral("CODICE;DESCRIZIONE"), {QLatin1String(codice), QLatin1String(descrizione)})
                   ? FormattaCampoCeleste(righe.field(QStringLiteral("CALCOLATO")))
                   : QStringLiteral("(nessuna riga)");
    };
    // One floor code has two rows in the check, told apart only by the ending of the description.
    // Both must exist before the comparison with structures 4 and 6 means anything.
    for (const char *riga : {"Solaio in laterocemento (inf.)", "Solaio in laterocemento (sup.)"})
        ASSERT_NE(calcolato("SOL.Q01", riga), QStringLiteral("(nessuna riga)")) << riga;
    const xml::Document d = Scrivi();
    EXPECT_EQ(Testo(Voce(d, "dati_strutture_opache", "ID", QStringLiteral("1")), "trasmittanza"),
              calcolato("STR.Q01", "Muratura in laterizio"));
    EXPECT_EQ(Testo(Voce(d, "dati_strutture_opache", "ID", QStringLiteral("4")), "trasmittanza"),
              calcolato("SOL.Q01", "Solaio in laterocemento (inf.)"));
    EXPECT_EQ(Testo(Voce(d, "dati_strutture_opache", "ID", QStringLiteral("6")), "trasmittanza"),
              calcolato("SOL.Q01", "Solaio in laterocemento (sup.)"));
    const xml::Element f = Voce(d, "dati_strutture_trasparenti", "ID", QStringLiteral("5"));
    // Leaves the cursor on the window's row, which the next line reads; without a match that line
    // would read some other row.
    ASSERT_TRUE(righe.locate(QStringLiteral("CODICE;TIPO"), {QStringLiteral("INF.Q01"), 5}));
    EXPECT_EQ(Testo(f, "trasmittanza_serramento"), FormattaCampoCeleste(righe.field(QStringLiteral("CALCOLATO"))));
    EXPECT_EQ(Testo(f, "altezza"), QStringLiteral("1.40"));
}

} // namespace
