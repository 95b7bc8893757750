// The data of an open project: its tables, their positions across a reload, the modified
// mark, the result tables and the end of the project.

#include "../pratica_fixture.h"

#include "project/items/nuove_voci.h"
#include "project/schema/archivi.h"
#include "project/schema/memoria.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

#include <functional>

namespace {

TEST_F(PraticaTest, OpensEveryProjectTableOfItsWorkFolder)
{
    const std::vector<db::Table *> tabelle = pratica->TabelleProgetto();
    ASSERT_EQ(tabelle.size(), 30u);
    for (db::Table *t : tabelle) {
        EXPECT_TRUE(t->active()) << t->tableName().toStdString();
        EXPECT_EQ(t->database()->folder(), QDir(cartella).absolutePath());
    }
    EXPECT_EQ(pratica->DBISAMTableELENCOZONE.tableName(), QStringLiteral("EDIFICIO"));
    EXPECT_EQ(pratica->DBISAMTableGPZ_FV_MILLESIMI.tableName(), QStringLiteral("GENERATORIPERZONA"));
    EXPECT_DOUBLE_EQ(pratica->nAdduttanzaExtStrutture, 25.0);  // cached from DATI
    EXPECT_FALSE(pratica->lPraticaModificata);                  // opening marks nothing
}

TEST_F(PraticaTest, AReloadKeepsTheTreeAndElementPositions)
{
    VaiA(0);
    AppendiZonaProgetto(*pratica, QStringLiteral("Zona"), false);
    const qint64 vano = AppendiNuovoVano(*pratica, QStringLiteral("Cucina"));
    db::Table &elementi = pratica->DBISAMTableELEMENTI;
    for (const char *d : {"Parete nord", "Parete sud", "Parete est"}) {
        elementi.append();
        elementi.field(QStringLiteral("DESCRIZIONE")).setString(QLatin1String(d));
        elementi.post();
    }
    elementi.first();
    elementi.next();  // "Parete sud"
    pratica->ChiudiTutto();
    for (db::Table *t : pratica->TabelleProgetto())
        EXPECT_FALSE(t->active()) << t->tableName().toStdString();
    EXPECT_TRUE(Albero().controlsDisabled());  // the controls wait for the reopening

    pratica->ApriTutto();
    EXPECT_EQ(Chiave(Albero()), vano);
    EXPECT_EQ(elementi.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Parete sud"));
    EXPECT_FALSE(Albero().controlsDisabled());
    EXPECT_FALSE(elementi.controlsDisabled());
}

TEST_F(PraticaTest, PostsAndDeletesOfTheMarkedTablesSetTheModifiedMark)
{
    int avvisi = 0;
    pratica->AllaModifica = [&avvisi] { ++avvisi; };
    const auto aggiungiRiga = [](db::Table &t) {
        t.append();
        t.post();
    };
    aggiungiRiga(pratica->DBISAMTableTAVOLE);  // plans are no project data of their own
    EXPECT_FALSE(pratica->lPraticaModificata);

    db::Table &elementi = pratica->DBISAMTableELEMENTI;
    aggiungiRiga(elementi);
    EXPECT_TRUE(pratica->lPraticaModificata);
    EXPECT_EQ(avvisi, 1);
    pratica->lPraticaModificata = false;
    elementi.remove();  // an element's deletion marks through the commands that delete it
    EXPECT_FALSE(pratica->lPraticaModificata);

    aggiungiRiga(pratica->DBISAMTableILLUMINAZIONE);
    pratica->lPraticaModificata = false;
    pratica->DBISAMTableILLUMINAZIONE.remove();
    EXPECT_TRUE(pratica->lPraticaModificata);
}

TEST_F(PraticaTest, ItsResultTablesAndItsFolderGoWithIt)
{
    EXPECT_EQ(pratica->DBISAMTableVERIFICHELEGGE.tableName(), QStringLiteral("VERIFICALEGGE_PraticaForm1"));
    EXPECT_EQ(pratica->DBISAMTableERRORI.tableName(), QStringLiteral("ERRORI_PraticaForm1"));
    ASSERT_EQ(pratica->TabelleRisultati().size(), 16u);
    for (db::Table *t : pratica->TabelleRisultati())
        EXPECT_FALSE(t->active());  // the calculation makes and opens them
    schema::CreaTabellaRisultati(QLatin1String(schema::prefisso::VERIFICA), QStringLiteral("PraticaForm1"));
    schema::CreaTabellaRisultati(QLatin1String(schema::prefisso::ERRORI), QStringLiteral("PraticaForm1"));
    pratica->DBISAMTableERRORI.open();
    const auto memoria = db::Database::memory();

    pratica->Rilascia();
    EXPECT_FALSE(memoria->tableExists(QStringLiteral("VERIFICA_PraticaForm1")));
    EXPECT_FALSE(memoria->tableExists(QStringLiteral("ERRORI_PraticaForm1")));
    EXPECT_FALSE(QFileInfo::exists(cartella));
    // The folder's database is released: a new project in a folder of the same name is new.
    QDir().mkpath(cartella);
    EXPECT_FALSE(db::Database::folderHasTable(cartella, QStringLiteral("DATI")));
}

TEST_F(PraticaTest, ArchiveTablesOpenOnTheSharedArchivesAndThoseTheyLackStayClosed)
{
    pratica->ApriTabelleArchivio();
    EXPECT_TRUE(pratica->DBISAMTableDATICOMUNI.active());
    EXPECT_TRUE(pratica->DBISAMTableCOMBUSTIBILI.active());
    // archives of an older installation, without one of the tables
    pratica->DBISAMTablePROSPETTO20_11300_1.close();
    db::Database::openFolder(schema::PercorsoArchivi(archivi()))->dropTable(QStringLiteral("11300-1-2013-Prospetto20"));
    Pratica altra(QStringLiteral("PraticaForm2"));
    altra.ApriTabelleArchivio();
    EXPECT_FALSE(altra.DBISAMTablePROSPETTO20_11300_1.active());
    EXPECT_TRUE(altra.DBISAMTableDATIPROVINCE.active());
}

// What the work folder holds against what it held when registered (opened or saved), whoever
// wrote it meanwhile: rows written back as they were are no change, a row or a file of the
// folder changed by this program or another is one; a new connection to the folder compares the
// rows as well.
TEST_F(PraticaTest, TheRegisteredContentIsComparedWithWhatTheFolderHoldsNow)
{
    const auto altroProgramma = [this](const char *sql) {
        sqlite3 *altro = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QDir(cartella).filePath(db::Database::kFileName).toUtf8().constData(), &altro,
                                  SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(altro, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(altro);
    };
    const auto volume = [this](double v) {
        db::Table t(db::Database::openFolder(cartella), QStringLiteral("DATI"));  // a command's cursor of its own
        t.open();
        t.edit();
        t.field(QStringLiteral("VOLUME")).setDouble(v);
        t.post();
    };
    db::Table &dati = pratica->DBISAMTableDATI;
    const double prima = dati.field(QStringLiteral("VOLUME")).asDouble();
    const struct {
        const char *caso;
        std::function<void()> scrivi;
        bool cambiato;
    } casi[] = {
        {"nothing written", [] {}, false},
        {"a value changed by a cursor of this program", [&] { volume(prima + 100); }, true},
        {"a value changed and written back", [&] { volume(prima + 100); volume(prima); }, false},
        {"another program's change", [&] { altroProgramma("UPDATE DATI SET VOLUME = VOLUME + 1"); }, true},
        {"another program writing the same values", [&] { altroProgramma("UPDATE DATI SET VOLUME = VOLUME"); }, false},
        {"a row added and taken away", [&] { altroProgramma("INSERT INTO TAVOLE (IDZONA) VALUES (77); DELETE FROM TAVOLE WHERE IDZONA = 77"); }, false},
        {"another file of the folder", [&] {
             QFile f(QDir(cartella).filePath(QStringLiteral("PIANTA.DXF")));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("0\nEOF\n");
         }, true},
        {"the project's tables closed and opened again", [&] {
             pratica->ChiudiTutto();
             pratica->ApriTutto();
         }, false},
    };
    EXPECT_FALSE(pratica->ContenutoCambiato());  // nothing registered yet
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        pratica->RegistraContenutoSalvato();
        c.scrivi();
        EXPECT_EQ(pratica->ContenutoCambiato(), c.cambiato);
        QFile::remove(QDir(cartella).filePath(QStringLiteral("PIANTA.DXF")));
        volume(prima);
    }
}

} // namespace
