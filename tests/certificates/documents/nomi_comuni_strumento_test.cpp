// The calculation tool on documents whose municipality is written as people write it: each form
// is calculated as the municipality it names (the error list names the archive's spelling, and a
// former name what became of it); a form that fits several municipalities or none is refused with
// the candidates or the nearest names.

#include "support/documento_prova.h"
#include "support/esecuzione_strumento.h"
#include "support/forme_nomi_comuni.h"

#include "platform/db/table.h"
#include "project/archives/archivi_condivisi.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(NomiComuniStrumento, EachFormOfTheNameIsCalculatedAsItsMunicipalityOrRefusedSayingWhichOnesItMayBe)
{
    const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    if (!QFileInfo::exists(esempio))
        GTEST_SKIP() << "no sample project";
    const QString sorgenti = qEnvironmentVariable("QV_SORGENTI_ARCHIVI");
    QTemporaryDir cartella;
    const QString radice = cartella.filePath(QStringLiteral("radice"));
    CreaArchiviCondivisi(radice, sorgenti);
    int i = 0;
    for (const FormaNomeComune &c : kFormeNomiComuni) {
        SCOPED_TRACE(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(c.scritto), QLatin1String(c.sigla)).toStdString());
        // the name and the province written into the document as they stand
        const QString copia = cartella.filePath(QStringLiteral("forma%1.QVN").arg(i++));
        ASSERT_TRUE(SalvaCopiaModificata(esempio, sorgenti, copia, [&](Pratica &p) {
            db::Table &dati = p.DBISAMTableDATI;
            dati.first();
            dati.edit();
            dati.field(QStringLiteral("COMUNE")).setString(QString::fromUtf8(c.scritto));
            dati.field(QStringLiteral("SIGLA")).setString(QLatin1String(c.sigla));
            dati.post();
        }));
        const EsecuzioneStrumento e = EseguiStrumento(qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {copia, radice});
        if (c.comune) {
            EXPECT_EQ(e.codice, 0) << e.errori.toStdString();
            EXPECT_TRUE(e.uscita.contains(QStringLiteral("EPgl,nren")));
            // the error list names the site as the archive spells it
            EXPECT_TRUE(e.uscita.contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(c.comune))))
                << e.uscita.toStdString();
            if (c.messaggio)
                EXPECT_TRUE(e.uscita.contains(QString::fromUtf8(c.messaggio))) << e.uscita.toStdString();
        } else {
            EXPECT_EQ(e.codice, 3) << e.uscita.toStdString();
            EXPECT_FALSE(e.uscita.contains(QStringLiteral("EPgl,nren")));
            // after "Impossibile eseguire i calcoli: ", the reason without its capital
            EXPECT_TRUE(e.errori.contains(QString::fromUtf8(c.messaggio).mid(1))) << e.errori.toStdString();
            if (c.candidato)
                EXPECT_TRUE(e.errori.contains(QString::fromUtf8(c.candidato))) << e.errori.toStdString();
        }
    }
}

} // namespace
