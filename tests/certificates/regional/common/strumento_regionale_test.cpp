// The headless regional export on the sample house moved into each region by its municipality
// alone: the registry's file is written once the certifier has typed what only he knows, and
// its energy figures are the calculation's own, to the file's decimals; on the sample as it
// comes the tool lists what is missing and writes nothing.

#include "../strumento_regionale_fixture.h"

namespace {

using namespace strumento_regionale;

TEST_F(StrumentoRegionale, OnTheSampleAsItComesEveryRegionListsWhatIsMissingAndWritesNothing)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    for (const char *regione : {"liguria", "piemonte", "emilia-romagna", "veneto", "abruzzo"}) {
        SCOPED_TRACE(regione);
        const QString file = File("vuoto.out");
        const Esecuzione e = Esporta(Esempio(), file, regione);
        EXPECT_EQ(e.codice, 1) << e.uscita.toStdString();
        EXPECT_TRUE(e.uscita.contains(QStringLiteral("non scritto"))) << e.uscita.toStdString();
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    EXPECT_EQ(Esporta(Esempio(), File("x.out"), "lombardia").codice, 2);
}

TEST_F(StrumentoRegionale, GenovaReachesCelesteWithItsOwnFigures)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString copia = File("Genova.QVN");
    const Calcolo c = Copia(copia, "Genova", [](Pratica &p) {
        SenzaPontiTermiciSciolti(p);
        CompletaLiguria(p);
        CompletaAttestato(p);  // the construction year the file's period comes from
    });
    const QString file = File("genova.xml");
    const Esecuzione e = Esporta(copia, file, "liguria");
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    const xml::Document d = xml::Document::load(file);
    EXPECT_EQ(Segnaposto(d.root()), QStringList());
    EXPECT_EQ(d.root().name(), QStringLiteral("Celeste2_dati"));
    // an input file of the registry's own calculation: the building's geometry as calculated
    // (the rooms of the heated zones; an unheated zone is its own room, its ID that of the zone)
    double superficie = 0;
    for (const xml::Element &a : d.findFirst(QStringLiteral("elenco_ambienti")).children(QStringLiteral("ambiente")))
        if (a.child(QStringLiteral("ID")).text() != a.child(QStringLiteral("IDZona")).text())
            superficie += a.child(QStringLiteral("superficie_utile_netta")).text().toDouble();
    ASSERT_GT(c.indici.superficieUtile, 0);
    EXPECT_NEAR(superficie, c.indici.superficieUtile, 0.05);  // each room to two decimals

    // The sample's blocks carry no joint resistance in their items: the file takes the
    // conductance of their layers, the one the calculation used (the house's own layer table:
    // 300 mm at 0.683 W/m²K, 80 mm at 5, 240 mm at 2.78), λ = C · s. The floor over the
    // crawl space goes as a ground floor, without layers.
    const struct {
        const char *codice, *lambda, *conduttanza;
    } blocchi[] = {
        {"MUR.101", "0.20", "0.6830"}, {"MUR.102", "0.40", "5.0000"},
        {"SOL.102", "0.67", "2.7800"},
    };
    QHash<QString, xml::Element> materiali;
    for (const xml::Element &m : d.findFirst(QStringLiteral("dati_materiali")).children(QStringLiteral("materiale"))) {
        const QString codice = m.child(QStringLiteral("codice")).text();
        materiali.insert(codice, m);
        // a homogeneous material's conductance depends on the layer, its "0" is the format's own
        const QString lambda = m.child(QStringLiteral("lambda")).text();
        EXPECT_GT(lambda.toDouble(), 0) << codice.toStdString() << " lambda \"" << lambda.toStdString() << '"';
        if (m.child(QStringLiteral("tipo")).text() == QLatin1String("1"))
            EXPECT_GT(m.child(QStringLiteral("conduttanza")).text().toDouble(), 0) << codice.toStdString();
    }
    for (const auto &b : blocchi) {
        const xml::Element m = materiali.value(QLatin1String(b.codice));
        ASSERT_FALSE(m.isNull()) << b.codice << " in " << QStringList(materiali.keys()).join(u' ').toStdString();
        EXPECT_EQ(m.child(QStringLiteral("lambda")).text(), QLatin1String(b.lambda)) << b.codice;
        EXPECT_EQ(m.child(QStringLiteral("conduttanza")).text(), QLatin1String(b.conduttanza)) << b.codice;
    }
}



TEST_F(StrumentoRegionale, TorinoReachesSiceeWithItsOwnFigures)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString copia = File("Torino.QVN");
    const Calcolo c = Copia(copia, "Torino", [](Pratica &p) {
        CompletaSICEE(p);
    });
    const QString file = File("torino.xml");
    const Esecuzione e = Esporta(copia, file, "piemonte");
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    const xml::Document d = xml::Document::load(file);
    EXPECT_EQ(Segnaposto(d.root()), QStringList());
    EXPECT_EQ(d.root().name(), QStringLiteral("certificato"));
    EXPECT_NEAR(Numero(d, "superficieUtile"), c.indici.superficieUtile, 5e-5);
    ASSERT_TRUE(c.verifiche.contains(QStringLiteral("EPi")));
    // Piemonte's own index: the regional need over the global efficiency of the checks
    const double qh = c.verifiche.value(QStringLiteral("EPi-Pie")), etag = Numero(d, "rendimentoMedioGlobaleImpiantoTermicoEtag");
    ASSERT_GT(etag, 0);
    EXPECT_NEAR(etag, c.verifiche.value(QStringLiteral("etaG")) / 100, 5e-5);  // the file's four decimals
    EXPECT_NEAR(Numero(d, "fabbisognoEnergiaUtileIdeale"), qh, 5e-5);
    EXPECT_NEAR(Numero(d, "indicePrestazioneEnergRiscaldamentoEpi"), qh / etag, 5e-3);
    EXPECT_GT(Numero(d, "indicePrestazioneEnergRiscaldamentoEpiTorino"), 0);
    EXPECT_FALSE(d.findFirst(QStringLiteral("codiceClasseEnergica")).text().isEmpty());
}

TEST_F(StrumentoRegionale, VeneziaReachesVenetWithItsOwnFigures)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString copia = File("Venezia.QVN");
    const Calcolo c = Copia(copia, "Venezia", [](Pratica &p) {
        CompletaVeneto(p);
    });
    const QString file = File("venezia.xml");
    const Esecuzione e = Esporta(copia, file, "veneto");
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    const xml::Document d = xml::Document::load(file);
    EXPECT_EQ(Segnaposto(d.root()), QStringList());
    EXPECT_EQ(d.root().name(), QStringLiteral("certificato"));
    EXPECT_NEAR(Numero(d, "superficie_utile"), c.indici.superficieUtile, 5e-3);
    ASSERT_TRUE(c.verifiche.contains(QStringLiteral("EPi")));
    EXPECT_NEAR(d.findFirst(QStringLiteral("riscaldamento")).child(QStringLiteral("indice_e_primaria")).text().toDouble(),
                c.verifiche.value(QStringLiteral("EPi")), 5e-3);
    EXPECT_FALSE(d.findFirst(QStringLiteral("classe")).text().trimmed().isEmpty());
}

TEST_F(StrumentoRegionale, PescaraReachesTheAbruzzoFileWithItsOwnFigures)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString copia = File("Pescara.QVN");
    const Calcolo c = Copia(copia, "Pescara", [](Pratica &p) {
        CompletaAbruzzo(p);
    });
    const QString file = File("pescara.csv");
    const Esecuzione e = Esporta(copia, file, "abruzzo");
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList campi = QString::fromLatin1(f.readAll()).trimmed().split(u',');
    ASSERT_TRUE(c.verifiche.contains(QStringLiteral("EPi")));
    EXPECT_TRUE(campi.contains(QString::number(c.verifiche.value(QStringLiteral("EPi")), 'f', 2))) << campi.join(u',').toStdString();
    EXPECT_TRUE(campi.contains(QString::number(c.indici.superficieUtile, 'f', 2))) << campi.join(u',').toStdString();
}

TEST_F(StrumentoRegionale, BolognaReachesSaceWithItsOwnFigures)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString copia = File("Bologna.QVN");
    const Calcolo c = Copia(copia, "Bologna", [](Pratica &p) {
        SenzaPontiTermiciSciolti(p);
        CompletaSACE(p);
    });
    const QString file = File("bologna.xml");
    const Esecuzione e = Esporta(copia, file, "emilia-romagna");
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    const xml::Document d = xml::Document::load(file);
    EXPECT_EQ(Segnaposto(d.root()), QStringList());
    EXPECT_EQ(d.root().name(), QStringLiteral("Cert2016"));
    const IndiciCalcolo &i = c.indici;
    ASSERT_GT(i.superficieUtile, 0);
    EXPECT_NEAR(Numero(d, "SuperficieUtile"), i.superficieUtile, 5e-3);
    EXPECT_NEAR(Numero(d, "Eptot"), i.EPglNren, 5e-3);
    EXPECT_NEAR(Numero(d, "Eptotrinn"), i.EPglRen, 5e-3);
    EXPECT_NEAR(Numero(d, "FabbisognoEnergiaInvernale"), i.QHnd / i.superficieUtile, 5e-3);
    EXPECT_NEAR(Numero(d, "FabbisognoEnergiaAcs"), i.QWnd / i.superficieUtile, 5e-3);  // kWh/m², as the winter need
    // what the certifier typed in the certificate window reached the file without being asked again
    EXPECT_EQ(d.findFirst(QStringLiteral("fSopralluogo")).text(), QStringLiteral("1"));
}

TEST_F(StrumentoRegionale, WithoutTheInstallationsSettingsOneRefusalNamesThemAll)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString vuota = File("config-vuota");
    ScriviImpostazioni(vuota, false);
    const struct {
        const char *regione;
        QStringList impostazioni;
    } casi[] = {
        {"emilia-romagna",
         {QStringLiteral("NumeroCertificatoSoftware"), QStringLiteral("DataCertificatoSoftware"), QStringLiteral("NamespaceXMLSACE")}},
        {"piemonte", {QStringLiteral("NumeroCertificatoSoftware"), QStringLiteral("DataCertificatoSoftware")}},
        {"abruzzo", {QStringLiteral("NumeroCertificatoSoftware")}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.regione);
        const QString file = File("impostazioni.out");
        const Esecuzione e = Esporta(Esempio(), file, c.regione, vuota);
        EXPECT_EQ(e.codice, 1) << e.uscita.toStdString();
        EXPECT_EQ(e.uscita.count(QStringLiteral("File non scritto")), 1) << e.uscita.toStdString();
        for (const QString &impostazione : c.impostazioni)
            EXPECT_TRUE(e.uscita.contains(impostazione + QLatin1Char(':'))) << e.uscita.toStdString();
        EXPECT_FALSE(e.uscita.contains(QStringLiteral("Dati mancanti"))) << "the settings come first";
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    // the registries that need none go on to the project's own data: the sample, in Florence,
    // is no building of Liguria
    const Esecuzione liguria = Esporta(Esempio(), File("x.out"), "liguria", vuota);
    EXPECT_EQ(liguria.codice, 1);
    EXPECT_TRUE(liguria.uscita.contains(QStringLiteral("Il file CELESTE della Regione Liguria è per gli edifici della "
                                                       "regione LIGURIA: questo progetto è nel comune \"FIRENZE\" (FI), "
                                                       "nella regione TOSCANA")))
        << liguria.uscita.toStdString();
}

// A building outside a region gets no file of that region's registry: each export refuses the
// house in Rome and says where it lies; a municipality in a province that is not its own is
// refused by the calculation, as by the other tools.
TEST_F(StrumentoRegionale, EveryRegistryRefusesABuildingOutsideItsRegion)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString roma = File("Roma.QVN");
    Copia(roma, "Roma", [](Pratica &p) {
        // before 2015, the rules of the registries' own files
        Imposta(p.DBISAMTableDATI, {{"DATAAPPLICAZIONE", kPrima2015}});
        CompletaAttestato(p);
    });
    const std::pair<const char *, const char *> registri[] = {
        {"liguria", "Il file CELESTE della Regione Liguria è per gli edifici della regione LIGURIA"},
        {"piemonte", "Il file SICEE della Regione Piemonte è per gli edifici della regione PIEMONTE"},
        {"emilia-romagna", "Il file SACE della Regione Emilia-Romagna è per gli edifici della regione EMILIA ROMAGNA"},
        {"veneto", "Il file VE.NET della Regione Veneto è per gli edifici della regione VENETO"},
        {"abruzzo", "Il file CSV della Regione Abruzzo è per gli edifici della regione ABRUZZO"},
    };
    for (const auto &[regione, motivo] : registri) {
        SCOPED_TRACE(regione);
        const QString file = File("roma.out");
        const Esecuzione e = Esporta(roma, file, regione);
        EXPECT_EQ(e.codice, 1);
        EXPECT_TRUE(e.uscita.contains(QStringLiteral("File non scritto. ") + QString::fromUtf8(motivo)
                                      + QStringLiteral(": questo progetto è nel comune \"ROMA\" (RM), nella regione LAZIO")))
            << e.uscita.toStdString();
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    // Rome written with Milan's province, as a document edited elsewhere may hold it
    const QString milano = File("RomaMilano.QVN");
    ASSERT_TRUE(SalvaCopiaModificata(roma, Sorgenti(), milano,
                                     [](Pratica &p) { Imposta(p.DBISAMTableDATI, {{"SIGLA", QStringLiteral("MI")}}); }));
    const Esecuzione e = Esporta(milano, File("milano.out"), "liguria");
    EXPECT_EQ(e.codice, 3);
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("Impossibile eseguire i calcoli: il comune \"ROMA\" non è nella provincia "
                                                 "\"MI\": l'archivio dei comuni ha ROMA (RM)")))
        << e.uscita.toStdString();
    EXPECT_FALSE(QFileInfo::exists(File("milano.out")));
}

} // namespace
