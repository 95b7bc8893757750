// The headless export tool on the sample house: it stops with the list of what is missing, and
// writes the file once the certifier's dates are in the record, the minimal one and the complete
// one in every format; the installation's conformity number comes from the program's settings.

#include "certificates/documents/contesto_certificato.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/os/settings.h"
#include "platform/xml/document.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "support/attestato_esportabile.h"
#include "support/comune_digitato.h"
#include "support/convalida_xml.h"
#include "support/documento_prova.h"
#include "support/esecuzione_strumento.h"
#include "support/qt_applicazione.h"
#include "support/strumento_xml_prova.h"

#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Esecuzione {
    int codice = -1;
    QString uscita;
};

// The export tool with the installation's settings of `configurazione`; both channels in one text.
Esecuzione Esporta(const QString &configurazione, const QStringList &argomenti)
{
    const EsecuzioneStrumento e = EseguiStrumento(qEnvironmentVariable("QV_STRUMENTO_ESPORTA"), argomenti,
                                                  {{QStringLiteral("XDG_CONFIG_HOME"), configurazione}});
    return {e.codice, e.uscita + e.errori};
}

TEST(StrumentoEsportaXML, StopsOnMissingDataAndWritesOnceTheyAreIn)
{
    AvviaApplicazioneDiTest<QGuiApplication>("certificates_xml_tests");
    const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    if (!QFileInfo::exists(esempio))
        GTEST_SKIP() << "no sample project";
    QTemporaryDir dir;
    // the installation's settings, where the tool reads them
    const QString configurazione = ConfigurazioneStrumentoXML(dir.path());
    const QString archivi = dir.filePath(QStringLiteral("archivi"));
    CreaArchiviCondivisi(archivi, qEnvironmentVariable("QV_SORGENTI_ARCHIVI"));
    const QString completo = dir.filePath(QStringLiteral("Completo.QVN"));
    // the complete file refuses thermal bridges whose linear transmittance is not above 0: the
    // sample's three such bridges are left out of this copy
    ASSERT_TRUE(SalvaEsempioCertificabile(esempio, completo, TogliPontiNonPositivi));

    // a copy naming no municipality: refused as the calculation refuses it, no file
    const QString senzaComune = dir.filePath(QStringLiteral("SenzaComune.QVN"));
    ASSERT_TRUE(SalvaCopiaModificata(completo, qEnvironmentVariable("QV_SORGENTI_ARCHIVI"), senzaComune, [](Pratica &p) {
        db::Table &dati = p.DBISAMTableDATI;
        dati.edit();
        dati.field(QStringLiteral("COMUNE")).setString(QString());
        dati.post();
    }));
    const QString file = dir.filePath(QStringLiteral("ape.xml"));
    Esecuzione e = Esporta(configurazione, {senzaComune, file, archivi});
    EXPECT_EQ(e.codice, 3) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("non è stato indicato il comune dell'edificio"))) << e.uscita.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));

    e = Esporta(configurazione, {esempio, file, archivi});
    EXPECT_EQ(e.codice, 1) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("i dati del sopralluogo"))) << e.uscita.toStdString();
    EXPECT_FALSE(e.uscita.contains(QStringLiteral("conformità"))) << e.uscita.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));

    e = Esporta(configurazione, {completo, file, archivi});
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    xml::Document d = xml::Document::load(file);
    EXPECT_EQ(d.root().name(), QStringLiteral("ape2015"));
    EXPECT_EQ(d.findFirst(QStringLiteral("numeroCertificatoSoftware")).text(), QStringLiteral("123"));
    EXPECT_EQ(d.findFirst(QStringLiteral("versione")).text(), QStringLiteral("9.00"));

    e = Esporta(configurazione, {completo, file, archivi, QStringLiteral("--formato"), QStringLiteral("5")});
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_EQ(xml::Document::load(file).findFirst(QStringLiteral("versione")).text(), QStringLiteral("12.00"));

    // the same house moved by its municipality alone, Milano -> Palermo -> back to Firenze, each
    // copy made from the one before and typed as a user may type it: the certificate run takes
    // the site from the municipality archive each time, coordinates and altitude included
    const struct {
        const char *digitato, *zona, *gradiGiorno, *latitudine, *longitudine, *altitudine;
    } siti[] = {
        {"Milano", "E", "2404", "45.4667", "9.1667", "122.00"},
        {"palermo", "B", "751", "38.1333", "13.3333", "14.00"},
        {"FIRENZE", "D", "1821", "43.7833", "11.2500", "50.00"},
    };
    QString precedente = completo;
    for (const auto &sito : siti) {
        SCOPED_TRACE(sito.digitato);
        const QString copia = dir.filePath(QLatin1String(sito.digitato) + QStringLiteral(".QVN"));
        ASSERT_TRUE(SalvaCopiaModificata(precedente, qEnvironmentVariable("QV_SORGENTI_ARCHIVI"), copia,
                                         [&](Pratica &p) { DigitaComune(p, QLatin1String(sito.digitato)); }));
        precedente = copia;
        e = Esporta(configurazione, {copia, file, archivi, QStringLiteral("--formato"), QStringLiteral("5"),
                                     QStringLiteral("--completo")});
        ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
        d = xml::Document::load(file);
        const auto testo = [&](const char *nome) { return d.findFirst(QLatin1String(nome)).text(); };
        EXPECT_EQ(testo("zonaClimatica"), QLatin1String(sito.zona));
        EXPECT_EQ(testo("gradiGiorno"), QLatin1String(sito.gradiGiorno));
        EXPECT_EQ(testo("latitudineGIS"), QLatin1String(sito.latitudine));
        EXPECT_EQ(testo("longitudineGIS"), QLatin1String(sito.longitudine));
        EXPECT_EQ(testo("altitudine"), QLatin1String(sito.altitudine));
    }

    // the complete file, with the calculation data, in every format
    for (const auto &[formato, versione] : {std::pair{"3", "3.00"}, std::pair{"4", "4.00"}, std::pair{"5", "5.00"}}) {
        QFile::remove(file);
        e = Esporta(configurazione, {completo, file, archivi, QStringLiteral("--formato"), QLatin1String(formato),
                                     QStringLiteral("--completo")});
        ASSERT_EQ(e.codice, 0) << formato << e.uscita.toStdString();
        EXPECT_TRUE(convalida::BenFormato(file).valido);
        d = xml::Document::load(file);
        EXPECT_EQ(d.root().name(), QStringLiteral("documento"));
        EXPECT_EQ(d.root().child(QStringLiteral("datiCalcolo")).child(QStringLiteral("info")).child(QStringLiteral("versione")).text(),
                  QLatin1String(versione));
        EXPECT_FALSE(d.findFirst(QStringLiteral("zonaH")).isNull()) << formato;
        EXPECT_FALSE(d.findFirst(QStringLiteral("impianto")).isNull()) << formato;
    }
    EXPECT_EQ(Esporta(configurazione, {completo}).codice, 2);
}

} // namespace
