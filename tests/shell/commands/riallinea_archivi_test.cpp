// The archive tools of the program: "Riallinea archivi dei materiali" of the project window on
// the sample house, one of whose layers takes a material of the shared archive that then loses
// its density in the project only (the national XML's missing-data check lists it until the
// archives give it back), and the main window's import of an earlier installation's archives.

#include "../shell_fixture.h"

#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/verifica_dati_mancanti.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/ui/popup_menu.h"
#include "project/document/recorded_progress.h"
#include "support/dialogo_modale.h"
#include "upgrades/ui/importa_archivi_10x_form.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

namespace {

const QString kDomanda = QStringLiteral(
    "Attenzione! Questa funzione permette di inserire all'interno della pratica eventuali modifiche apportate agli "
    "archivi di sistema (materiali omogenei e non omogenei) successivamente alla sua creazione. Si desidera proseguire?");

class RiallineaArchiviTest : public EsempioApertoTest {
protected:
    // A material of the shared archive with its density, copied into the project under the group
    // of the project's first material and given to the first wall layer, as a layer picked from
    // the archive is (the sample's layers have items of their own): its code.
    QString MaterialeUsato()
    {
        db::Table archivio(db::Database::openFolder(os::sharedArchivesFolder()), QStringLiteral("MATERIALI"));
        archivio.open();
        for (archivio.first(); !archivio.eof(); archivio.next())
            if (archivio.field("TIPO").asInteger() == 1 && archivio.field("MASSAVOLUMICA").asDouble() > 0)
                break;
        if (archivio.eof())
            return {};
        const QString codice = archivio.field("CODICE").asString();
        db::Table materiali(Lavoro(), QStringLiteral("MATERIALI"));
        materiali.open();
        qint64 gruppo = 0;
        for (materiali.first(); !materiali.eof() && gruppo == 0; materiali.next())
            if (materiali.field("TIPO").asInteger() == 1)
                gruppo = materiali.field("PADRE").asInteger();
        CopiaCampiRecord(archivio, materiali, true);
        materiali.edit();
        materiali.field("PADRE").setInteger(gruppo);
        materiali.post();
        db::Table strati(Lavoro(), QStringLiteral("STRATISTRUTTUREV"));
        strati.open();
        strati.first();
        strati.edit();
        strati.field("CODICESTRATO").setString(codice);
        strati.field("MASSAVOLUMICA").setDouble(archivio.field("MASSAVOLUMICA").asDouble());
        strati.post();
        return codice;
    }
    db::DatabasePtr Lavoro() { return db::Database::openFolder(finestra->pratica.cArchivioPath); }

    // The density of the code's entry and of its layers, as the project holds them.
    QList<double> Densita(const QString &codice)
    {
        QList<double> v;
        db::Table materiali(Lavoro(), QStringLiteral("MATERIALI"));
        materiali.open();
        if (materiali.locate(QStringLiteral("CODICE"), codice))
            v << materiali.field("MASSAVOLUMICA").asDouble();
        for (const char *nome : {"STRATISTRUTTUREV", "STRATISTRUTTUREH"}) {
            db::Table strati(Lavoro(), QLatin1String(nome));
            strati.open();
            for (strati.first(); !strati.eof(); strati.next())
                if (strati.field("CODICESTRATO").asString() == codice)
                    v << strati.field("MASSAVOLUMICA").asDouble();
        }
        return v;
    }

    void AzzeraDensita(const QString &codice)
    {
        db::Table materiali(Lavoro(), QStringLiteral("MATERIALI"));
        materiali.open();
        ASSERT_TRUE(materiali.locate(QStringLiteral("CODICE"), codice));
        materiali.edit();
        materiali.field("MASSAVOLUMICA").setDouble(0);
        materiali.post();
        for (const char *nome : {"STRATISTRUTTUREV", "STRATISTRUTTUREH"}) {
            db::Table strati(Lavoro(), QLatin1String(nome));
            strati.open();
            for (strati.first(); !strati.eof(); strati.next())
                if (strati.field("CODICESTRATO").asString() == codice) {
                    strati.edit();
                    strati.field("MASSAVOLUMICA").setDouble(0);
                    strati.post();
                }
        }
    }

    // The findings of the national XML's check on the materials without density.
    QStringList SenzaDensita()
    {
        ContestoCertificato contesto(finestra->pratica, kStampaAPE);
        contesto.RiepilogaBilancio = [] {};
        contesto.ApriTabelle();
        return RaccogliDatiMancanti(contesto, true).voci.filter(QStringLiteral("H-MV-"));
    }
};

TEST_F(RiallineaArchiviTest, NoLeavesTheProjectYesGivesTheDensityBack)
{
    const QString codice = MaterialeUsato();
    ASSERT_FALSE(codice.isEmpty());
    const QList<double> archivio = Densita(codice);  // the entry's is the shared archive's
    ASSERT_GT(archivio.size(), 1) << "the entry and at least one layer";
    ASSERT_GT(archivio.front(), 0);
    AzzeraDensita(codice);
    ASSERT_EQ(SenzaDensita().filter(codice).size(), 1) << SenzaDensita().join(QLatin1Char('|')).toStdString();

    db::Table aperto(Lavoro(), QStringLiteral("MATERIALI"), &finestra->pratica.Proprietario);
    aperto.open();
    ASSERT_TRUE(aperto.locate(QStringLiteral("CODICE"), codice));
    QAction *azione = finestra->Azione(QStringLiteral("ActionRiallineaArchiviDeiMateriali"));
    ASSERT_NE(azione, nullptr);
    RecordedProgress progresso;
    // The elements' menu leads to it, as the missing-data report says.
    QAction *voce = nullptr;
    for (QAction *a : finestra->PopupMenuELEMENTI->actions())
        if (a->menu() && a->text() == QLatin1String("Strutture"))
            for (QAction *b : a->menu()->actions())
                if (b->text() == QLatin1String("Riallinea archivi dei materiali"))
                    voce = b;
    ASSERT_NE(voce, nullptr);
    messaggi.answer(Button::No);
    voce->trigger();
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].text, kDomanda);
    EXPECT_EQ(messaggi.messages()[0].focus, Button::No);
    EXPECT_EQ(progresso.statusShown(), 0);
    EXPECT_EQ(Densita(codice), QList<double>(archivio.size(), 0.0));

    messaggi.answer(Button::Yes);
    azione->trigger();
    EXPECT_EQ(messaggi.texts().mid(1), (QStringList{kDomanda, QStringLiteral("Operazione terminata.")}));
    EXPECT_GT(progresso.statusShown(), 0);
    EXPECT_FALSE(progresso.statusVisible());
    EXPECT_EQ(Densita(codice), QList<double>(archivio.size(), archivio.front())) << "every layer takes the archive's";
    EXPECT_TRUE(SenzaDensita().filter(codice).isEmpty()) << SenzaDensita().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(finestra->pratica.lPraticaModificata);

    EXPECT_EQ(aperto.field("MASSAVOLUMICA").asDouble(), archivio.front()) << "a cursor open all along sees the post";
}

TEST_F(ShellTest, TheImportOfAnEarlierInstallationOpensItsWindow)
{
    Avvia();
    bool aperta = false;
    QuandoAppare<TImportaArchivi10xForm>([&](TImportaArchivi10xForm &f) {
        aperta = true;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Importazione archivi da v. 2.0x e superiore"));
        EXPECT_EQ(f.cxCheckBoxMATERIALI->text(), QStringLiteral("Archivio Materiali omogenei (NON PRESENTE NELLA CARTELLA)"))
            << "no earlier archives in the default folder";
        f.cxButtonANNULLA->click();
    });
    principale->Voce(QStringLiteral("btnImportaArchiviVersione10x"))->trigger();
    EXPECT_TRUE(aperta);
    EXPECT_TRUE(messaggi.messages().empty());
}

} // namespace
