// Composite walls and floors: the editor's list of other elements (picker lines, own bridges,
// duplicated structures), and the rows, structures and bridges written into the project on OK,
// in one transaction.

#include "archives/envelope/structures/scrivi_elemento_composto.h"

#include "archives/envelope/common/tabella_lavoro.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"
#include "support/righe_prova.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives each test its own copy of the shared archives, a new project with one zone and one room,
// an empty list of other elements and a wall of 5 by 3 on STR.900. A test fills the list with
// Altra, writes with Scrivi and then reads the project's tables through progetto.
class CompostoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        precedenti = os::programSettings();
        // Both statics are set up once per run, and the comma expression makes the archives at
        // that moment. Later tests only copy the files, which spares the cost of creating them,
        // and modello has to come first because its path is used by the next line.
        static QTemporaryDir modello;
        static const bool fatto = (CreaArchiviCondivisi(modello.path()), true);
        (void)fatto;
        // entryList with QDir::Files does not go down into folders, so the archive folder needs a
        // pass of its own. Working on copies lets a test change or drop archive tables without
        // touching the next one.
        for (const QString &sotto : {QString(), QString::fromLatin1(schema::CartellaArchivi)}) {
            const QDir da(QDir(modello.path()).filePath(sotto)), a(QDir(radice.path()).filePath(sotto));
            QDir().mkpath(a.path());
            for (const QString &file : da.entryList(QDir::Files))
                QFile::copy(da.filePath(file), a.filePath(file));
        }
        // The program settings are global, so they are replaced before the project is created and
        // the old ones are kept for TearDown.
        os::ProgramSettings s = precedenti;
        s.SystemPath2015 = radice.path();
        s.TempPath = radice.path() + QStringLiteral("/temp");
        QDir().mkpath(s.TempPath);
        os::setProgramSettings(s);
        archivio = db::Database::openFolder(schema::PercorsoArchivi(radice.path()));
        QString lavoro;
        ASSERT_TRUE(NuovaPratica(lavoro, s.SystemPath2015));
        pratica = std::make_unique<Pratica>(QStringLiteral("PraticaComposta"));
        pratica->cArchivioPath = lavoro;
        pratica->ApriTutto();
        // Opened on the folder the Pratica works in, so the checks read what was really stored
        // there.
        progetto = db::Database::openFolder(lavoro);
        // The 18 degrees come back later as the TEMPERATURAINTERNA of structures copied into the
        // project.
        const qint64 zona = AggiungiRigaProva(progetto, QStringLiteral("EDIFICIO"),
                                              {{"TIPO", 1}, {"PADRE", 0}, {"TEMPERATURAINTERNA", 18}});
        vano = AggiungiRigaProva(progetto, QStringLiteral("EDIFICIO"), {{"TIPO", 2}, {"PADRE", zona}, {"ALTEZZAMEDIA", 2.7}});
        altre = std::make_unique<TabellaLavoro>(kTabellaAltreStrutture, CampiAltreStrutture());
        // The wall that Scrivi writes unless a test changes it: 5 x 3 gives a gross area of 15.
        // Its absorption is left unset, which one test relies on.
        parete.codice = QStringLiteral("STR.900");
        parete.lunghezza = 5;
        parete.altezza = 3;
        parete.orientamento = QStringLiteral("Nord");
        // The two structures differ in their number of layers, so a count of layers tells which of
        // them was copied.
        StrutturaArchivio("STRUTTUREV", "STR.900", 2);
        StrutturaArchivio("STRUTTUREV", "STR.901", 1);
    }
    // The list and the project are let go before the settings are restored, so their closing still
    // runs with the test's own paths.
    void TearDown() override
    {
        altre.reset();
        pratica->Rilascia();
        pratica.reset();
        os::setProgramSettings(precedenti);
    }

    // Writes a structure into the archive only, never into the project. The layer table is found
    // by putting STRATI before the name, as in STRATISTRUTTUREV for STRUTTUREV, and each layer
    // points to the key returned here.
    qint64 StrutturaArchivio(const char *tabella, const char *codice, int strati)
    {
        const qint64 id = AggiungiRigaProva(archivio, QLatin1String(tabella),
                                            {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", codice}, {"TIPOLOGIA", "Muratura"},
                                             {"DESCRIZIONEESTESA", "Muro dell'archivio"}, {"TRASMITTANZA", 0.8}});
        for (int i = 0; i < strati; ++i)
            AggiungiRigaProva(archivio, QStringLiteral("STRATI") + QLatin1String(tabella),
                              {{"IDUNICOSTRUTTURA", id}, {"ORDINE", i}, {"CODICESTRATO", "MAT.001"}, {"SPESSORE", 100}});
        return id;
    }
    // Adds a line to the list in memory of the editor; the project changes only with Scrivi.
    void Altra(ValoriProva valori) { AggiungiRigaProva(altre->tabella(), valori); }
    // Without an argument the composite is written as a new one. To replace an existing one, pass
    // what LeggiElementoComposto returned for it.
    EsitoElementoComposto Scrivi(const ModificaComposto &m = {})
    {
        return ScriviElementoComposto(*pratica, parete, altre->tabella(), m, vano, archivio);
    }
    // The text goes right after FROM, so it may hold a join and a WHERE clause as well as a table
    // name.
    int Conta(const QString &sql)
    {
        db::Query q(progetto, QStringLiteral("SELECT COUNT(*) AS N FROM ") + sql);
        q.open();
        return int(q.field(QStringLiteral("N")).asInteger());
    }
    // The project's ELEMENTI row of that code.
    void Elemento(db::Table &t, const char *codice)
    {
        // Points t at the project and leaves it on the first row with the code. If none is found
        // the assertion ends this helper but not the test, so the checks after it would read
        // another row.
        t.setDatabase(progetto);
        t.setTableName(QStringLiteral("ELEMENTI"));
        t.open();
        ASSERT_TRUE(t.locate(QStringLiteral("CODICESTRUTTURA"), QLatin1String(codice))) << codice;
    }

    QTemporaryDir radice;
    os::ProgramSettings precedenti;
    db::DatabasePtr archivio, progetto;
    std::unique_ptr<Pratica> pratica;
    std::unique_ptr<TabellaLavoro> altre;
    qint64 vano = 0;
    ElementoComposto parete;
};

// Follows one wall through the whole write: the net area is 15 - 1.2 x 1.4 = 13.32, the formula
// shows the same sum with decimal commas, and each line of the list becomes an ELEMENTI row of its
// own kind.
TEST_F(CompostoTest, AWallWithAWindowAndABridgeGivesTheNetAreaItsFormulaAndTheRowsOfEachKind)
{
    AggiungiRigaProva(archivio, QStringLiteral("INFISSI"), {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "INF.900"},
                                                           {"DESCRIZIONEBREVE", "Finestra"}});
    AggiungiRigaProva(archivio, QStringLiteral("PONTITERMICI"),
                      {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "PTR.190"}, {"FORMULAPT", "0.1*VAR1"}, {"DESCPTVAR1", "Spessore"},
                       {"UMPTVAR1", "m"}, {"PTDISISTEMA", true}});
    // An element with IDPARETE 7 is already there, so the new composite must take 8.
    AggiungiRigaProva(progetto, QStringLiteral("ELEMENTI"), {{"IDVANO", vano}, {"IDPARETE", 7}, {"TIPO", 3}});
    Altra({{"TIPO", 5}, {"CODICE", "INF.900"}, {"TIPOLOGIA", "Componente finestrato"}, {"LUNGHEZZA", 1.2}, {"ALTEZZA", 1.4}});
    Altra({{"TIPO", 6}, {"CODICE", "PTR.190"}, {"TIPOLOGIA", "Ponte termico"}, {"LUNGHEZZA", 4.6},
           {"FORMULAPTVAR1", 0.3}, {"TRASMITTANZALINEICA", 0.03}, {"PTVALIDO", true}});
    EXPECT_DOUBLE_EQ(AreaNettaComposto(parete, altre->tabella()), 5 * 3 - 1.2 * 1.4);
    EXPECT_EQ(FormulaAreaComposto(parete, altre->tabella()), QStringLiteral("(5*3) - ((1,2*1,4))"));

    const EsitoElementoComposto esito = Scrivi();
    EXPECT_EQ(esito.idParete, 8);
    db::Table main, finestra, ponte;
    Elemento(main, "STR.900");
    EXPECT_TRUE(main.field("ISMAINSTRU").asBool());
    EXPECT_DOUBLE_EQ(main.field("DIMENSIONE").asDouble(), 13.32);
    // The main row keeps its net area in DIMENSIONE with a height of 1, so length times height
    // still gives 13.32. The wall's real length survives in LUNGHEZZAPARETECOMPLESSA, while the
    // window keeps its two true sides.
    EXPECT_DOUBLE_EQ(main.field("ALTEZZA").asDouble(), 1);
    EXPECT_EQ(main.field("DIMENSIONEFORMULA").asString(), QStringLiteral("(5*3) - ((1,2*1,4))"));
    EXPECT_DOUBLE_EQ(main.field("LUNGHEZZAPARETECOMPLESSA").asDouble(), 5);
    EXPECT_EQ(main.field("DESCRIZIONE").asString(), QStringLiteral("Parete"));
    EXPECT_EQ(main.field("TILT").asInteger(), 90);
    EXPECT_EQ(main.field("IDVANO").asInteger(), vano);
    const double nord = main.field("COEFFICIENTEESPOSIZIONE").asDouble();
    EXPECT_DOUBLE_EQ(nord, 1.2);  // the orientation table's north
    Elemento(finestra, "INF.900");
    EXPECT_DOUBLE_EQ(finestra.field("DIMENSIONE").asDouble(), 1.2);
    EXPECT_DOUBLE_EQ(finestra.field("ALTEZZA").asDouble(), 1.4);
    EXPECT_EQ(finestra.field("ORIENTAMENTO").asString(), QStringLiteral("Nord"));
    EXPECT_EQ(finestra.field("DESCRIZIONE").asString(), QStringLiteral("Componente finestrato"));
    Elemento(ponte, "PTR.190");
    EXPECT_DOUBLE_EQ(ponte.field("LUNGHEZZAPONTE").asDouble(), 4.6);
    // A bridge has a length and no area, so the field stays null and is not set to 0.
    EXPECT_TRUE(ponte.field("DIMENSIONE").isNull());
    EXPECT_DOUBLE_EQ(ponte.field("COEFFICIENTEESPOSIZIONE").asDouble(), nord);  // as the main row, not 0
    EXPECT_EQ(ponte.field("FORMULAPT").asString(), QStringLiteral("0.1*VAR1"));
    // The archive holds the text without the leading space; the write adds it.
    EXPECT_EQ(ponte.field("DESCPTVAR1").asString(), QStringLiteral(" Spessore"));
    EXPECT_EQ(ponte.field("IDPARETE").asInteger(), 8);
    // new rows are ordered by their keys; the archive items are in the project now
    EXPECT_EQ(main.field("ORDINE").asInteger(), main.field("IDUNICO").asInteger());
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV WHERE CODICE = 'STR.900'")), 1);
    // Counts the whole table: the two layers of STR.900 and nothing of STR.901, which this wall
    // does not use.
    EXPECT_EQ(Conta(QStringLiteral("STRATISTRUTTUREV")), 2);
    EXPECT_EQ(Conta(QStringLiteral("INFISSI WHERE CODICE = 'INF.900'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("PONTITERMICI WHERE CODICE = 'PTR.190'")), 1);
}

// For a floor the kind comes from tipoSolaio, so "4" gives TIPO 4, and the tilt of 30 passes on to
// the skylight. The area starts from superficie instead of two sides: 20 - 1 x 1.5 = 18.5.
TEST_F(CompostoTest, AFloorWithASkylightTakesItsKindTiltAndTheMainRowsExposure)
{
    StrutturaArchivio("STRUTTUREH", "SOL.900", 1);
    AggiungiRigaProva(archivio, QStringLiteral("INFISSI"), {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "INF.901"}});
    ElementoComposto solaio;
    solaio.orizzontale = true;
    solaio.codice = QStringLiteral("SOL.900");
    solaio.superficie = 20;
    solaio.tipoSolaio = QStringLiteral("4");
    solaio.tilt = 30;
    solaio.assorbimento = 0.6;
    // Scrivi always passes parete, so the floor has to take its place.
    parete = solaio;
    Altra({{"TIPO", 5}, {"CODICE", "INF.901"}, {"LUNGHEZZA", 1}, {"ALTEZZA", 1.5}});
    Scrivi();
    db::Table main, lucernario;
    Elemento(main, "SOL.900");
    EXPECT_EQ(main.field("TIPO").asInteger(), 4);
    EXPECT_DOUBLE_EQ(main.field("DIMENSIONE").asDouble(), 18.5);
    EXPECT_EQ(main.field("DIMENSIONEFORMULA").asString(), QStringLiteral("(20) - ((1*1,5))"));
    // With no wall length to keep, this field holds the gross surface.
    EXPECT_DOUBLE_EQ(main.field("LUNGHEZZAPARETECOMPLESSA").asDouble(), 20);
    EXPECT_EQ(main.field("TIPOSOLAIO").asString(), QStringLiteral("4"));
    EXPECT_EQ(main.field("TILT").asInteger(), 30);
    EXPECT_DOUBLE_EQ(main.field("COEFFICIENTEASSORBIMENTOSOLARE").asDouble(), 0.6);
    // No orientation is given, and the neutral factor 1 is expected; a 0 would cancel whatever is
    // multiplied by it.
    EXPECT_DOUBLE_EQ(main.field("COEFFICIENTEESPOSIZIONE").asDouble(), 1);
    EXPECT_EQ(main.field("DESCRIZIONE").asString(), QStringLiteral("Solaio"));
    Elemento(lucernario, "INF.901");
    EXPECT_EQ(lucernario.field("TILT").asInteger(), 30);
    EXPECT_TRUE(lucernario.field("ORIENTAMENTO").asString().isEmpty());
    EXPECT_DOUBLE_EQ(lucernario.field("COEFFICIENTEESPOSIZIONE").asDouble(), 1);  // as the floor, not 0
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREH WHERE CODICE = 'SOL.900'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("STRATISTRUTTUREH")), 1);
}

// The patch of 6 x 3 = 18 exceeds the wall's 15, so the difference of -3 is held at 0. The patch
// itself keeps its full 18.
TEST_F(CompostoTest, OpeningsLargerThanTheWallLeaveNoAreaAndNoAbsorptionBecomesThreeTenths)
{
    Altra({{"TIPO", 3}, {"CODICE", "STR.901"}, {"TIPOLOGIA", "Muratura"}, {"LUNGHEZZA", 6}, {"ALTEZZA", 3}});
    Scrivi();
    db::Table main, toppa;
    Elemento(main, "STR.900");
    EXPECT_DOUBLE_EQ(main.field("DIMENSIONE").asDouble(), 0);
    EXPECT_DOUBLE_EQ(main.field("COEFFICIENTEASSORBIMENTOSOLARE").asDouble(), 0.3);
    Elemento(toppa, "STR.901");
    EXPECT_DOUBLE_EQ(toppa.field("DIMENSIONE").asDouble(), 18);
    EXPECT_EQ(toppa.field("DIMENSIONEFORMULA").asString(), QStringLiteral("6*3"));
    EXPECT_DOUBLE_EQ(toppa.field("COEFFICIENTEASSORBIMENTOSOLARE").asDouble(), 0.3);
}

// The composite read back has three rows, the main one and two others. With four others it needs
// five rows, two more than before, so the element after it moves from ORDINE 13 to 15. With one
// other it needs two rows, and the element stays at 13 although a number is now free.
TEST_F(CompostoTest, ChangingAWallMakesRoomForItsExtraRowsAndShiftsNothingWhenItShrinks)
{
    struct Caso {
        int altre;
        int spostamento;
    };
    for (const Caso &caso : {Caso{4, 2}, Caso{1, 0}}) {
        // The old list is destroyed before the new one is made, since both use the same table
        // name. Assigning directly would build the second while the first still exists.
        altre.reset();
        altre = std::make_unique<TabellaLavoro>(kTabellaAltreStrutture, CampiAltreStrutture());
        // Removes the rows of the previous pass, so that the counts and the search for ORDINE
        // start afresh.
        db::Query pulisci(progetto, QStringLiteral("DELETE FROM ELEMENTI"));
        pulisci.exec();
        // a composite of three rows at ORDINE 10 to 12, and another element after it
        for (int i = 0; i < 3; ++i)
            AggiungiRigaProva(progetto, QStringLiteral("ELEMENTI"),
                              {{"IDVANO", vano}, {"IDPARETE", 3}, {"ORDINE", 10 + i}, {"ISMAINSTRU", i == 0},
                               {"CODICESTRUTTURA", i == 0 ? "STR.900" : "STR.901"}, {"TIPO", 3}});
        const qint64 dopo = AggiungiRigaProva(progetto, QStringLiteral("ELEMENTI"),
                                              {{"IDVANO", vano}, {"ORDINE", 13}, {"CODICESTRUTTURA", "STR.901"}, {"TIPO", 3}});
        ElementoComposto letto;
        // Fills both letto and the list, and returns what Scrivi needs to replace these rows. The
        // main row goes to letto, which is why the list has two lines for three rows.
        const ModificaComposto m = LeggiElementoComposto(progetto, 3, vano, letto, altre->tabella());
        EXPECT_EQ(m.righeLette, 3);
        EXPECT_EQ(m.ordineMain, 10);
        EXPECT_EQ(letto.codice, QStringLiteral("STR.900"));
        ASSERT_EQ(altre->tabella().recordCount(), 2);
        // Brings the list to the wanted length by adding lines or by removing them from the end.
        while (altre->tabella().recordCount() < caso.altre)
            Altra({{"TIPO", 3}, {"CODICE", "STR.901"}, {"LUNGHEZZA", 1}, {"ALTEZZA", 1}});
        while (altre->tabella().recordCount() > caso.altre) {
            altre->tabella().last();
            altre->tabella().remove();
        }
        const EsitoElementoComposto esito = Scrivi(m);
        EXPECT_EQ(esito.idParete, 3);
        // The main row is not in the list, hence the + 1. The result is 2 for four others and -1
        // for one, so a composite that shrinks reports a negative number.
        EXPECT_EQ(esito.struttureInPiu, caso.altre + 1 - 3);
        db::Table e(progetto, QStringLiteral("ELEMENTI"));
        e.open();
        ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), dopo));
        EXPECT_EQ(e.field("ORDINE").asInteger(), 13 + caso.spostamento) << caso.altre;
        EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE IDPARETE = 3")), caso.altre + 1);
        // The main row keeps its old place and the others follow without gaps: the last one is at
        // 14 in the first case and at 11 in the second.
        EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE IDPARETE = 3 AND ISMAINSTRU AND ORDINE = 10")), 1);
        EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE IDPARETE = 3 AND ORDINE = ") + QString::number(10 + caso.altre)), 1);
    }
}

// Writing a composite also tidies the project's structures. STR.950 goes because nothing refers to
// it; STR.951 stays although no element names it, because the window type INF.950 has it as its
// panel.
TEST_F(CompostoTest, AnUnusedStructureGoesUnlessAWindowUsesItAsPanelAndAnArchiveWindowBringsItsPanel)
{
    // in the project: a structure no element uses, and one that a window type uses as its panel
    for (const char *codice : {"STR.950", "STR.951"})
        AggiungiRigaProva(progetto, QStringLiteral("STRUTTUREV"), {{"TIPO", 1}, {"CODICE", codice}});
    AggiungiRigaProva(progetto, QStringLiteral("INFISSI"), {{"TIPO", 1}, {"CODICE", "INF.950"}, {"CODICEPANNELLOOPACO", "STR.951"}});
    // Keeps INF.950 itself in use by an element.
    AggiungiRigaProva(progetto, QStringLiteral("ELEMENTI"), {{"IDVANO", vano}, {"TIPO", 5}, {"CODICESTRUTTURA", "INF.950"}});
    // the archive window's panel is in the archive only, with three layers
    StrutturaArchivio("STRUTTUREV", "STR.960", 3);
    AggiungiRigaProva(archivio, QStringLiteral("INFISSI"),
                      {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "INF.960"}, {"CODICEPANNELLOOPACO", "STR.960"}});
    Altra({{"TIPO", 5}, {"CODICE", "INF.960"}, {"LUNGHEZZA", 1}, {"ALTEZZA", 2}});
    // The list names only the window, so its panel STR.960 has to be found through the window's
    // archive row.
    Scrivi();
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV WHERE CODICE = 'STR.950'")), 0);
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV WHERE CODICE = 'STR.951'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV WHERE CODICE = 'STR.960'")), 1);
    // The join goes through the structure's key in the project, so it also shows that the copied
    // layers point to the copy.
    EXPECT_EQ(Conta(QStringLiteral("STRATISTRUTTUREV S JOIN STRUTTUREV T ON T.IDUNICO = S.IDUNICOSTRUTTURA "
                                   "WHERE T.CODICE = 'STR.960'")), 3);
    EXPECT_EQ(Conta(QStringLiteral("INFISSI WHERE CODICE = 'INF.960'")), 1);
    // the copy takes the project's conductance and its zone's temperature
    db::Table copia(progetto, QStringLiteral("STRUTTUREV"));
    copia.open();
    ASSERT_TRUE(copia.locate(QStringLiteral("CODICE"), QStringLiteral("STR.900")));
    // These three values are not in the archive row that StrutturaArchivio wrote, so they can only
    // have been set during the copy.
    EXPECT_DOUBLE_EQ(copia.field("TEMPERATURAINTERNA").asDouble(), 18);
    EXPECT_DOUBLE_EQ(copia.field("ADDUTTANZAINTERNA").asDouble(), 7.7);
    EXPECT_DOUBLE_EQ(copia.field("ADDUTTANZAESTERNA").asDouble(), pratica->nAdduttanzaExtStrutture);
}

// The next letter has to be free in both places: STR.012.A is in the project and STR.012.B in the
// list, so the first duplicate of STR.012 is STR.012.C.
TEST_F(CompostoTest, ADuplicatedStructureIsCreatedWithItsLayersUnderItsNewCode)
{
    AggiungiRigaProva(progetto, QStringLiteral("STRUTTUREV"), {{"TIPO", 1}, {"CODICE", "STR.012.A"}});
    Altra({{"TIPO", 3}, {"CODICE", "STR.901"}, {"LUNGHEZZA", 1}, {"ALTEZZA", 1}});
    Altra({{"TIPO", 3}, {"CODICE", "STR.012.B"}, {"LUNGHEZZA", 1}, {"ALTEZZA", 1}});
    Altra({{"TIPO", 3}, {"CODICE", "STR.012"}, {"DESCRIZIONE", "Muro"}, {"LUNGHEZZA", 1}, {"ALTEZZA", 1}});
    Altra({{"TIPO", 6}, {"CODICE", "PTR.301"}, {"LUNGHEZZA", 2}});
    db::Table &t = altre->tabella();
    t.last();
    // The cursor chooses what is duplicated. It is on the bridge here, and prior() moves it to
    // STR.012.
    EXPECT_FALSE(DuplicaStrutturaAltreStrutture(t, progetto));  // not on a bridge
    t.prior();
    // On success the cursor is left on the new line, which is why the fields can be read at once
    // and the second call starts from the copy.
    ASSERT_TRUE(DuplicaStrutturaAltreStrutture(t, progetto));
    EXPECT_EQ(t.field("CODICE").asString(), QStringLiteral("STR.012.C"));
    // The original code is kept beside the new one, so the write can find the structure and layers
    // to copy.
    EXPECT_EQ(t.field("CODICEORIGINALE").asString(), QStringLiteral("STR.012"));
    EXPECT_EQ(t.field("DESCRIZIONE").asString(), QStringLiteral("Muro"));
    ASSERT_TRUE(DuplicaStrutturaAltreStrutture(t, progetto));  // from the copy: the same base again
    EXPECT_EQ(t.field("CODICE").asString(), QStringLiteral("STR.012.D"));
    {
        // a letter the project holds is never given, even past one the list holds
        AggiungiRigaProva(progetto, QStringLiteral("STRUTTUREV"), {{"TIPO", 1}, {"CODICE", "STR.030.B"}});
        TabellaLavoro lista(QStringLiteral("ALTRESTRUTTURELISTA"), CampiAltreStrutture());
        AggiungiRigaProva(lista.tabella(), {{"TIPO", 3}, {"CODICE", "STR.030.A"}});
        // The list holds A and the project holds B, so C is the first letter free in both.
        ASSERT_TRUE(DuplicaStrutturaAltreStrutture(lista.tabella(), progetto));
        EXPECT_EQ(lista.tabella().field("CODICE").asString(), QStringLiteral("STR.030.C"));
    }
    {
        // every letter taken: the code goes on with ".A.A"
        TabellaLavoro tutte(QStringLiteral("ALTRESTRUTTUREPIENE"), CampiAltreStrutture());
        // Fills the list with all 26 letters, A to Z, so that no single letter is left.
        for (char c = 'A'; c <= 'Z'; ++c)
            AggiungiRigaProva(tutte.tabella(), {{"TIPO", 3}, {"CODICE", QStringLiteral("STR.020.") + QLatin1Char(c)}});
        tutte.tabella().first();
        ASSERT_TRUE(DuplicaStrutturaAltreStrutture(tutte.tabella(), progetto));
        EXPECT_EQ(tutte.tabella().field("CODICE").asString(), QStringLiteral("STR.020.A.A"));
    }

    // neither the original nor its copy is in the project: the original comes from the archive
    StrutturaArchivio("STRUTTUREV", "STR.012", 2);
    // Runs on the list's own database. STR.901 and the two copies C and D remain to be written.
    db::Query via(altre->tabella().database(), QStringLiteral("DELETE FROM ALTRESTRUTTURE WHERE CODICE IN ('STR.012', 'STR.012.B', 'PTR.301')"));
    via.exec();
    Scrivi();
    // Two copies with the original's two layers each make 4.
    EXPECT_EQ(Conta(QStringLiteral("STRATISTRUTTUREV S JOIN STRUTTUREV T ON T.IDUNICO = S.IDUNICOSTRUTTURA "
                                   "WHERE T.CODICE IN ('STR.012.C', 'STR.012.D')")), 4);
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE CODICESTRUTTURA = 'STR.012.C'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV WHERE CODICE = 'STR.012'")), 0);  // no element uses it
}

// Replacing this composite would remove its two rows and leave STR.777 without a user, so a write
// that was not undone would show in the counts below. The error has to reach the caller, and both
// the elements and the structures must be as before.
TEST_F(CompostoTest, AFailureHalfWayLeavesTheProjectAsItWas)
{
    for (int i = 0; i < 2; ++i)
        AggiungiRigaProva(progetto, QStringLiteral("ELEMENTI"),
                          {{"IDVANO", vano}, {"IDPARETE", 4}, {"ORDINE", i}, {"ISMAINSTRU", i == 0},
                           {"CODICESTRUTTURA", "STR.777"}, {"TIPO", 3}});
    AggiungiRigaProva(progetto, QStringLiteral("STRUTTUREV"), {{"TIPO", 1}, {"CODICE", "STR.777"}});
    ElementoComposto letto;
    // Read before the table is dropped, so that the only failure left is the one inside Scrivi.
    const ModificaComposto m = LeggiElementoComposto(progetto, 4, vano, letto, altre->tabella());
    // the structure's layers cannot be copied: the archive lost their table
    archivio->dropTable(QStringLiteral("STRATISTRUTTUREV"));
    EXPECT_ANY_THROW(Scrivi(m));
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE IDPARETE = 4 AND CODICESTRUTTURA = 'STR.777'")), 2);
    // No trace of the new wall may stay either, neither its element nor its structure.
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE CODICESTRUTTURA = 'STR.900'")), 0);
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV WHERE CODICE = 'STR.777'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV WHERE CODICE = 'STR.900'")), 0);
}

// A picker line starts with the digit of its kind, 5 for the window and 6 for the bridge. The
// window's sides are in millimetres, so 1200 becomes 1.2, whereas the bridge's length is already
// in metres with a decimal comma, so "4,60" becomes 4.6. An empty last part gives a null height.
TEST_F(CompostoTest, PickerLinesAndOwnBridgesBecomeRowsOfTheList)
{
    AggiungiSceltaAltreStrutture(altre->tabella(),
                                 LeggiSceltaStrutture(QStringLiteral("5INF.001$Componente finestrato$\tFinestra|1200|1400\r\n"
                                                                     "6PTR.105$Ponte Termico$\tTelaio|4,60|\r\n")));
    AggiungiRigaProva(archivio, QStringLiteral("PONTITERMICI"), {{"TIPO", 1}, {"CODICE", "PTR.300"}, {"DESCRIZIONEBREVE", "Balcone"},
                                                                {"COEFFICIENTELINEICO", 0.45}, {"PTDISISTEMA", false}});
    AggiungiRigaProva(archivio, QStringLiteral("PONTITERMICI"), {{"TIPO", 1}, {"CODICE", "PTR.101"}, {"PTDISISTEMA", true}});
    // Of the three codes only PTR.300 is added: PTR.101 is marked as a system bridge and PTR.999
    // has not been put in the archive. The return value counts the lines added.
    EXPECT_EQ(AggiungiPontiPersonaliAltreStrutture(altre->tabella(), archivio,
                                                   {QStringLiteral("PTR.300"), QStringLiteral("PTR.101"), QStringLiteral("PTR.999")}),
              1);
    db::Table &t = altre->tabella();
    ASSERT_EQ(t.recordCount(), 3);
    t.first();
    EXPECT_DOUBLE_EQ(t.field("LUNGHEZZA").asDouble(), 1.2);
    EXPECT_DOUBLE_EQ(t.field("ALTEZZA").asDouble(), 1.4);
    t.next();
    EXPECT_DOUBLE_EQ(t.field("LUNGHEZZA").asDouble(), 4.6);
    EXPECT_TRUE(t.field("ALTEZZA").isNull());
    t.next();
    EXPECT_EQ(t.field("CODICE").asString(), QStringLiteral("PTR.300"));
    EXPECT_TRUE(t.field("LUNGHEZZA").isNull());  // typed in by the user
    EXPECT_TRUE(t.field("PTPERSONALE").asBool());
    // Taken from the archive's COEFFICIENTELINEICO.
    EXPECT_DOUBLE_EQ(t.field("TRASMITTANZALINEICA").asDouble(), 0.45);
    // What may be edited depends on the code: a bridge has a length but no height, a window also
    // has a height.
    EXPECT_TRUE(LunghezzaModificabile(QStringLiteral("PTR.300")));
    EXPECT_FALSE(AltezzaModificabile(QStringLiteral("PTR.300")));
    EXPECT_TRUE(AltezzaModificabile(QStringLiteral("INF.001")));
}

} // namespace
