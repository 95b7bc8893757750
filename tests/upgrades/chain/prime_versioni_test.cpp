// Documents of the first schemas: from every gate of "1.01" to "2.03c", and from the empty
// version (every step), the steps up to "2.03d" give the layout of a document of "2.03d" (the
// tables they create, made as new ones, brought back to it too); each
// step run again changes nothing; the sample house brought back to the first layout passes
// through them. Once every later step is built, the same documents open as the program opens
// them and have the layout of a new one.

#include "../esempio_come_prima.h"
#include "../prime_versioni.h"

#include <QProcess>

namespace {

const char *const kGatePrime[] = {"",     "1.01",  "1.02",  "1.02e", "1.03",  "1.03a", "1.03c", "1.04",
                                  "1.04a", "1.04b", "1.04c", "1.05",  "2.01",  "2.01c", "2.01d", "2.01f",
                                  "2.01g", "2.02",  "2.02a", "2.02b", "2.02c", "2.02d", "2.02e", "2.02f",
                                  "2.02h", "2.02i", "2.03",  "2.03b", "2.03c"};

class PrimeVersioniAperte : public PrimeVersioni {
protected:
    // The folder brought back to the version, packed and opened as the program opens it; the
    // work folder opened, stamped at the current version.
    QString ApriAllaPrimaVersione(const QString &daRiportare, const QString &versione)
    {
        RiportaAllaPrimaVersione(daRiportare, versione);
        const QString documento = percorso(QStringLiteral("Vecchio.QVN"));
        EXPECT_TRUE(SalvaPratica(daRiportare, documento));
        EsitoPratica esito;
        const QString aperta = ApriComeIlProgramma(documento, esito);
        EXPECT_TRUE(esito) << esito.messaggio.toStdString();
        EXPECT_EQ(LeggiVersionePratica(aperta), QLatin1String(VersioneCorrente));
        return aperta;
    }
};

class PrimeVersioniAndataRitorno : public PrimeVersioniAperte, public testing::WithParamInterface<const char *> {};

using PrimeVersioniTest = PrimeVersioni;

TEST_F(PrimeVersioniTest, TheStepsUpTo203dGiveTheLayoutOf203dFromEveryGate)
{
    const QString riferimento = NuovaCartella();
    RiportaAllaPrimaVersione(riferimento, kUltimaPrimaVersione);
    for (const char *gate : kGatePrime) {
        SCOPED_TRACE(gate);
        Ricomincia();
        AggiornaFinoA203d(QLatin1String(gate));
        RiportaAllaPrimaVersione(cartella, kUltimaPrimaVersione);  // the tables the steps made, as of "2.03d"
        EXPECT_EQ(DifferenzeSchema(cartella, riferimento, StoriaPratica().oltre), QStringList());
    }
}

TEST_P(PrimeVersioniAndataRitorno, TheUpgradedDocumentHasTheLayoutOfANewOne)
{
    const QString aperta = ApriAllaPrimaVersione(cartella, QLatin1String(GetParam()));
    ASSERT_FALSE(aperta.isEmpty());
    EXPECT_EQ(DifferenzeSchema(aperta, NuovaCartella(), StoriaPratica().oltre), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Gate, PrimeVersioniAndataRitorno, testing::ValuesIn(kGatePrime));

TEST_F(PrimeVersioniTest, EachStepOfTheFirstSchemasRunAgainChangesNothing)
{
    const qint64 zona = Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", 1}});
    Riga(kEdificio, {{"TIPO", 2}, {"PADRE", zona}, {"ORDINE", 1}});
    Riga(QStringLiteral("GENERATORE"), {{"ORDINE", 1}, {"TIPOEMISSIONE", 6}, {"POTENZANOMINALE", 24}});
    Riga(QStringLiteral("STRATISTRUTTUREV"), {{"IDUNICOSTRUTTURA", 1}, {"ORDINE", 1}, {"CODICESTRATO", QStringLiteral("MUR.1")}});
    Riga(QStringLiteral("INFISSI"), {{"CODICE", QStringLiteral("W1")}});
    AggiornaFinoA203d({});
    const QString prima = ContenutoDatabase(cartella);
    for (const PassoPratica &p : PassiPratica()) {
        if (p.tipo == TipoPasso::Riallineamento || VersionePrecedente(kUltimaPrimaVersione, QLatin1String(p.versione)))
            continue;
        SCOPED_TRACE(p.nome);
        ASSERT_TRUE(p.esegui);
        p.esegui(cartella);
        EXPECT_EQ(ContenutoDatabase(cartella), prima);
    }
}

// The sample, brought back to the first layout: the steps fill what the calculation reads, so
// that it has the layout of the sample at "2.03d".
TEST_F(PrimeVersioniTest, TheSampleAtTheFirstLayoutPassesThroughTheSteps)
{
    os::ProgramSettings s = os::programSettings();
    s.SystemPath2015 = percorso(QStringLiteral("archivi_esempio"));
    os::setProgramSettings(s);
    CreaArchivi(qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti"));
    const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    QString vecchia, riferimento;
    ASSERT_TRUE(ApriPratica(esempio, false, vecchia));
    ASSERT_TRUE(ApriPratica(esempio, false, riferimento));
    RiportaAllaPrimaVersione(vecchia, {});
    RiportaAllaPrimaVersione(riferimento, kUltimaPrimaVersione);
    EseguiPassiFinoA(vecchia, kUltimaPrimaVersione);
    RiportaAllaPrimaVersione(vecchia, kUltimaPrimaVersione);
    EXPECT_EQ(DifferenzeSchema(vecchia, riferimento, StoriaPratica().oltre), QStringList());
    // the generator's data of the 2008 calculation, the zones' copies of them
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("RENDIMENTODISTRIBW"), QStringLiteral("TIPO=1"), vecchia).value(0), QStringLiteral("1"));
    EXPECT_EQ(Valori(QStringLiteral("GENERATORE"), QStringLiteral("ETAWER"), {}, vecchia).value(0), QStringLiteral("0.95"));
}

// The sample at the first layout, packed as a document, opens as the program opens it and the
// calculation tool calculates it.
using PrimeVersioniEsempio = PrimeVersioniAperte;

TEST_F(PrimeVersioniEsempio, TheSampleAtTheFirstLayoutOpensAt801sAndCalculates)
{
    os::ProgramSettings s = os::programSettings();
    s.SystemPath2015 = percorso(QStringLiteral("archivi_esempio"));
    os::setProgramSettings(s);
    CreaArchivi(qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti"));
    const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    QString originale, vecchia;
    ASSERT_TRUE(ApriPratica(esempio, false, originale));
    ASSERT_TRUE(ApriPratica(esempio, false, vecchia));
    DatiImpiantoNelleZone(vecchia);  // no plants then: the zones and the one generator held their data
    UnSoloGeneratore(vecchia);
    const QString aperta = ApriAllaPrimaVersione(vecchia, {});
    ASSERT_FALSE(aperta.isEmpty());
    // what the upgraded document asks the user for
    ClimaDelSito(originale, aperta);
    RendimentoDichiarato(originale, aperta);
    DataEMetodiDelleFinestre(originale, aperta);
    const QString aggiornato = percorso(QStringLiteral("EsempioAggiornato.QVN"));
    ASSERT_TRUE(SalvaPratica(aperta, aggiornato));
    QProcess calcolo;
    calcolo.start(qEnvironmentVariable("QV_CALCOLA_PRATICA"), {aggiornato, radice()});
    ASSERT_TRUE(calcolo.waitForFinished(120000));
    EXPECT_EQ(calcolo.exitCode(), 0) << calcolo.readAllStandardError().toStdString();
    EXPECT_TRUE(QString::fromUtf8(calcolo.readAllStandardOutput()).contains(QStringLiteral("EPgl,nren")));
}

} // namespace
