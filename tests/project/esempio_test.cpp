// The sample project that ships with the program: a small house that opens like any document.

#include "documento_fixture.h"

#include "project/pratica.h"

namespace {

class EsempioTest : public DocumentoTest {};

TEST_F(EsempioTest, IsASmallHouseWithOneZoneTwoRoomsAndABoiler)
{
    const QString documento = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    ASSERT_TRUE(QFileInfo::exists(documento)) << documento.toStdString();
    QString cartella;
    const EsitoPratica esito = ApriPratica(documento, false, cartella);
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    Pratica pratica(QStringLiteral("PraticaEsempio"));
    pratica.cArchivioPath = cartella;
    pratica.ApriTutto();
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    QMap<int, int> voci;
    for (albero.first(); !albero.eof(); albero.next())
        ++voci[int(albero.field(QStringLiteral("TIPO")).asInteger())];
    EXPECT_EQ(voci, (QMap<int, int>{{0, 1}, {1, 1}, {2, 2}, {10, 1}, {11, 1}}));

    db::Table elementi(db::Database::openFolder(cartella), QStringLiteral("ELEMENTI"));
    elementi.open();
    QMap<int, int> tipi;
    for (elementi.first(); !elementi.eof(); elementi.next()) {
        ++tipi[int(elementi.field(QStringLiteral("TIPO")).asInteger())];
        EXPECT_FALSE(elementi.field(QStringLiteral("CODICESTRUTTURA")).asString().isEmpty());
    }
    EXPECT_EQ(tipi, (QMap<int, int>{{3, 4}, {4, 4}, {5, 3}}));  // walls, floors and roofs, windows

    db::Table &generatore = pratica.DBISAMTableGENERATORE;
    generatore.first();
    EXPECT_EQ(generatore.field(QStringLiteral("TIPOGENERATORE")).asString(), QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"));
    EXPECT_EQ(pratica.DBISAMTableDATI.field(QStringLiteral("COMUNE")).asString(), QStringLiteral("Firenze"));
    pratica.Rilascia();
}

} // namespace
