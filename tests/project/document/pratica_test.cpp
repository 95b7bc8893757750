// The data of an open project: its tables, their positions across a reload, the modified
// mark, the result tables and the end of the project.

#include "../pratica_fixture.h"

#include "project/items/nuove_voci.h"
#include "project/schema/archivi.h"
#include "project/schema/memoria.h"

#include <QDir>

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

} // namespace
