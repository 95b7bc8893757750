// The import of another installation's archive folder, through the copy of its database that the
// import makes in its work folder: while another program writes that folder, and with no room
// left in the temporary folder.

#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "support/altro_programma.h"
#include "support/disco_pieno.h"
#include "support/righe_prova.h"
#include "upgrades/imports/importa_cartella_archivi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CartellaArchiviTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(radice.isValid());
        QDir(radice.path()).mkpath(QStringLiteral("temp"));
        impostaTemp(percorso("temp"));
        qui = CreaArchiviCondivisi(percorso("qui"));
        altrove = CreaArchiviCondivisi(percorso("altrove"));
        db::Table t(db::Database::openFolder(altrove), QStringLiteral("MATERIALI"));
        t.open();
        ASSERT_TRUE(t.locate(QStringLiteral("TIPO"), 0));
        AggiungiRigaProva(t, {{"PADRE", t.field("IDUNICO").asInteger()}, {"TIPO", 1}, {"CODICE", "MAT.900"},
                              {"DESCRIZIONEBREVE", "Aerogel in pannelli"}, {"CONDUTTIVITAUTILE", 0.015},
                              {"MASSAVOLUMICA", 150}, {"CALORESPECIFICO", 1000}});
    }
    void TearDown() override { os::setProgramSettings({}); }

    static void impostaTemp(const QString &cartella)
    {
        os::ProgramSettings s;
        s.TempPath = cartella;
        os::setProgramSettings(s);
    }

    QString percorso(const char *r) const { return QDir(radice.path()).filePath(QLatin1String(r)); }

    qint64 materiali() const { return db::Database::openFolder(qui)->rowCount(QStringLiteral("MATERIALI")); }

    // The database file of a folder, by its bytes.
    static QByteArray impronta(const QString &cartella)
    {
        QFile f(QDir(cartella).filePath(db::Database::kFileName));
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
    }

    QTemporaryDir radice;
    QString qui, altrove;
};

TEST_F(CartellaArchiviTest, AFolderAnotherProgramWritesIsImportedFromOneStateOfIt)
{
    AltroProgramma altro;  // another copy of the earlier installation, at work on its archives
    ASSERT_EQ(altro.chiedi(QStringLiteral("apri ") + altrove), "ok");
    ASSERT_EQ(altro.chiedi(QStringLiteral("scrivi 5")), "ok");
    ASSERT_EQ(altro.chiedi(QStringLiteral("scrivi-fino-a-basta")), "ok");
    qint64 dopo = -1;
    for (int volta = 0; volta < 3; ++volta) {
        SCOPED_TRACE(volta);
        EXPECT_TRUE(TabellePresentiInCartella(altrove, TabelleArchiviPrecedenti()).contains(QStringLiteral("MATERIALI")));
        ASSERT_NO_THROW(ImportaCartellaArchivi(altrove, {QStringLiteral("MATERIALI")}, qui));
        if (volta > 0)
            EXPECT_EQ(materiali(), dopo) << "everything found equal the next times";
        dopo = materiali();
    }
    db::Table t(db::Database::openFolder(qui), QStringLiteral("MATERIALI"));
    t.open();
    EXPECT_TRUE(t.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Aerogel in pannelli")));
    altro.manda(QStringLiteral("basta"));
    EXPECT_EQ(altro.risposta().rfind("ok ", 0), 0u);
    EXPECT_TRUE(QDir(percorso("temp")).isEmpty()) << "the work folders go";
}

// No room in the temporary folder for the copy: nothing imported, nothing left there, the
// origin as it was, and the reason said, as soon as the folder is looked at.
TEST_F(CartellaArchiviTest, AFullTemporaryDiskImportsNothingAndSaysWhy)
{
    const QByteArray origine = impronta(altrove);
    const qint64 prima = materiali();
    DiscoPieno disco;
    impostaTemp(disco.cartella());
    disco.guasta();
    for (const bool soloElenco : {true, false}) {
        SCOPED_TRACE(soloElenco ? "tabelle presenti" : "importazione");
        try {
            if (soloElenco)
                TabellePresentiInCartella(altrove, TabelleArchiviPrecedenti());
            else
                ImportaCartellaArchivi(altrove, {QStringLiteral("MATERIALI")}, qui);
            ADD_FAILURE() << "no error";
        } catch (const db::Error &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossibile copiare il database della cartella \"%1\" nella cartella \"%2/IMPORTAARCHIVI-")
                                                   .arg(altrove, disco.cartella())))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(disco.motivoAtteso())) << e.message().toStdString();
        }
        disco.controllaInvariato();
    }
    EXPECT_EQ(materiali(), prima);
    EXPECT_EQ(impronta(altrove), origine);
}

} // namespace
