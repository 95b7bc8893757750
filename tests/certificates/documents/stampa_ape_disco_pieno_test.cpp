// The certificate print tool on the sample house (its certifier's data filled in), writing over an earlier certificate on a disk
// that is full or read-only: it says so with the file's path and fails, and the earlier PDF is
// there byte for byte, with nothing beside it.

#include "calc/engine/pass/uscita_strumenti.h"
#include "project/archives/archivi_condivisi.h"
#include "support/disco_pieno.h"
#include "support/esecuzione_strumento.h"
#include "support/strumento_xml_prova.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(StampaApeDiscoPieno, TheEarlierCertificateStaysAndTheToolSaysWhy)
{
    const QString campione = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    if (!QFileInfo::exists(campione))
        GTEST_SKIP() << "no sample project";
    QTemporaryDir dir;
    // the certifier's data in the record: the tool prints only a certificate that has them
    const QString esempio = dir.filePath(QStringLiteral("Certificabile.QVN"));
    ASSERT_TRUE(SalvaEsempioCertificabile(campione, esempio, [](Pratica &p) {
        db::Table &q = p.DBISAMTableQUALIFICAZIONE;
        q.edit();
        q.field(QStringLiteral("CODICECERTIFICATO")).setString(QStringLiteral("0480172024000123"));
        q.post();
    }));
    const QString archivi = dir.filePath(QStringLiteral("archivi"));
    CreaArchiviCondivisi(archivi, qEnvironmentVariable("QV_SORGENTI_ARCHIVI"));
    for (const auto guasto : {DiscoPieno::Guasto::Pieno, DiscoPieno::Guasto::SolaLettura}) {
        SCOPED_TRACE(guasto == DiscoPieno::Guasto::Pieno ? "disco pieno" : "sola lettura");
        DiscoPieno disco(guasto);
        const QString pdf = disco.file(QStringLiteral("Attestato.pdf"));
        disco.prepara(QStringLiteral("Attestato.pdf"), "%PDF-1.4\n% l'attestato stampato ieri\n%%EOF\n");
        disco.guasta();

        const EsecuzioneStrumento e = EseguiStrumento(qEnvironmentVariable("QV_STRUMENTO_APE"), {esempio, pdf, archivi});
        const QString &uscita = e.uscita, &errori = e.errori;
        EXPECT_TRUE(e.normale);
        EXPECT_EQ(e.codice, kUscitaErrore) << errori.toStdString();
        EXPECT_TRUE(errori.contains(QStringLiteral("Errore nella generazione del file PDF")));
        EXPECT_TRUE(errori.contains(QStringLiteral("Impossibile scrivere il file \"%1\": %2").arg(pdf, disco.motivoAtteso())))
            << errori.toStdString();
        EXPECT_FALSE(uscita.contains(QStringLiteral("Attestato "))) << uscita.toStdString();
        disco.controllaInvariato();
    }
}

} // namespace
