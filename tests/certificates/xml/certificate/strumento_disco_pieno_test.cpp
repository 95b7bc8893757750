// The national XML export tool writing over an earlier file on a disk that is full or read-only:
// it fails with the file's path and the reason, never "Operazione completata", and the earlier
// file is there byte for byte, with nothing beside it.

#include "project/archives/archivi_condivisi.h"
#include "support/disco_pieno.h"
#include "support/esecuzione_strumento.h"
#include "support/qt_applicazione.h"
#include "support/strumento_xml_prova.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(StrumentoEsportaXMLDiscoPieno, TheEarlierFileStaysAndTheToolSaysWhy)
{
    AvviaApplicazioneDiTest<QGuiApplication>("certificates_xml_tests");
    const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    if (!QFileInfo::exists(esempio))
        GTEST_SKIP() << "no sample project";
    QTemporaryDir dir;
    const QString configurazione = ConfigurazioneStrumentoXML(dir.path());
    const QString archivi = dir.filePath(QStringLiteral("archivi"));
    CreaArchiviCondivisi(archivi, qEnvironmentVariable("QV_SORGENTI_ARCHIVI"));
    const QString completo = dir.filePath(QStringLiteral("Completo.QVN"));
    ASSERT_TRUE(SalvaEsempioCertificabile(esempio, completo));

    for (const auto guasto : {DiscoPieno::Guasto::Pieno, DiscoPieno::Guasto::SolaLettura}) {
        SCOPED_TRACE(guasto == DiscoPieno::Guasto::Pieno ? "disco pieno" : "sola lettura");
        DiscoPieno disco(guasto);
        const QString file = disco.file(QStringLiteral("ape.xml"));
        disco.prepara(QStringLiteral("ape.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ape2015>ieri</ape2015>\n");
        disco.guasta();

        const EsecuzioneStrumento e = EseguiStrumento(qEnvironmentVariable("QV_STRUMENTO_ESPORTA"), {completo, file, archivi},
                                                      {{QStringLiteral("XDG_CONFIG_HOME"), configurazione}});
        const QString uscita = e.uscita + e.errori;
        EXPECT_TRUE(e.normale);
        EXPECT_EQ(e.codice, 1) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(QStringLiteral("Impossibile scrivere il file \"%1\": %2").arg(file, disco.motivoAtteso())))
            << uscita.toStdString();
        EXPECT_FALSE(uscita.contains(QStringLiteral("Operazione completata"))) << uscita.toStdString();
        disco.controllaInvariato();
    }
}

} // namespace
