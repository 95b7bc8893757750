// The sample project that ships with the program: a house that opens like any document and
// holds every input the envelope calculation reads, with its climate consistent with the
// municipality's degree days.

#include "../documento_fixture.h"

#include "project/document/pratica.h"
#include "project/schema/table_layout.h"

#include <QMap>

namespace {

// Opens the shipped sample into a work folder before each test and reads its tables from there,
// without changing them. campiVuoti lists the fields left empty, and one test gathers its results
// over all the input tables so that a single failure names every gap. The other tests check that
// the values agree with each other: the tree of the building and its generator, the references
// from elements to their components, the wall lengths and floor areas, and the monthly climate
// against the declared degree days. The tests that use db::Table share database_, while the one on
// the building goes through Pratica on the same folder.
class EsempioTest : public DocumentoTest {
protected:
    void SetUp() override
    {
        DocumentoTest::SetUp();
        // If QV_DATA is not set the path becomes /esempio/Esempio.QVN, and the next check stops
        // with that path in its message. A fatal failure in SetUp keeps the test body from
        // running, so the tests never meet an empty database_.
        const QString documento = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
        ASSERT_TRUE(QFileInfo::exists(documento)) << documento.toStdString();
        const EsitoPratica esito = ApriPratica(documento, false, cartella_);
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        database_ = db::Database::openFolder(cartella_);
    }

    // Rows of a table that the filter keeps, each with the names of the listed fields it leaves
    // empty (null, or an empty text).
    QStringList campiVuoti(const QString &tabella, const QString &filtro, const QStringList &campi, int *righe = nullptr)
    {
        db::Table t(database_, tabella);
        // An empty filter means every row of the table. The filter is set before the table is
        // opened, so the loop and the count see only the rows it keeps.
        if (!filtro.isEmpty()) {
            t.setFilter(filtro);
            t.setFiltered(true);
        }
        t.open();
        QStringList vuoti;
        int n = 0;
        for (t.first(); !t.eof(); t.next(), ++n)
            for (const QString &schema : campi)
                for (const QString &campo : schema::expandName(schema)) {
                    // Only null and the empty text count as missing; a number equal to 0 is a
                    // value that was filled in. A gap in the first row kept reads "DATI riga 1:
                    // COMUNE", counting from one among the filtered rows.
                    const db::Field f = t.field(campo);
                    if (f.isNull() || (f.type() == db::FieldType::String && f.asString().isEmpty()))
                        vuoti << QStringLiteral("%1 riga %2: %3").arg(tabella).arg(n + 1).arg(campo);
                }
        // A table or filter without rows gives an empty list, just like one that is completely
        // filled. Only the row count tells the two apart, which is why most callers ask for it and
        // check it.
        if (righe)
            *righe = n;
        return vuoti;
    }

    QString cartella_;
    db::DatabasePtr database_;
};

TEST_F(EsempioTest, IsAHouseWithOneZoneThreeRoomsAndABoiler)
{
    Pratica pratica(QStringLiteral("PraticaEsempio"));
    // The folder has to be set before ApriTutto, which opens the tables found there.
    pratica.cArchivioPath = cartella_;
    pratica.ApriTutto();
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    // Counts the rows of the tree by TIPO; a key met for the first time starts from 0. The
    // comparison is with the whole map, so a row of any other type fails as well as a wrong count:
    // 1 + 1 + 3 + 1 + 1 = 7 rows in all.
    QMap<int, int> voci;
    for (albero.first(); !albero.eof(); albero.next())
        ++voci[int(albero.field(QStringLiteral("TIPO")).asInteger())];
    EXPECT_EQ(voci, (QMap<int, int>{{0, 1}, {1, 1}, {2, 3}, {10, 1}, {11, 1}}));

    db::Table &generatore = pratica.DBISAMTableGENERATORE;
    generatore.first();
    EXPECT_EQ(generatore.field(QStringLiteral("TIPOGENERATORE")).asString(), QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"));
    EXPECT_EQ(pratica.DBISAMTableDATI.field(QStringLiteral("COMUNE")).asString(), QStringLiteral("FIRENZE"));
    pratica.Rilascia();
}

TEST_F(EsempioTest, EveryInputOfTheEnvelopeCalculationIsFilled)
{
    // The gaps of all the tables are gathered here and checked once at the end, so one run shows
    // them all, one to a line.
    QStringList vuoti;
    int n = 0;
    // A name with <mese> stands for one field per month: IRRADIAMENTOS<mese> covers
    // IRRADIAMENTOSGEN, IRRADIAMENTOSLUG and so on, and campiVuoti reports each month by itself.
    vuoti << campiVuoti(QStringLiteral("DATI"), {}, {
        "COMUNE", "SIGLA", "ZONACLIMA", "GRADIGIORNO", "ALTITUDINE", "DATAAPPLICAZIONE",
        "LATITUDINEGRADI", "LATITUDINEPRIMI", "LONGITUDINEGRADI", "LONGITUDINEPRIMI",
        "TEMPERATURA", "TEMPERATURAMAXESTIVA", "VELOCITAVENTO", "RIFLETTANZACIRCOSTANTE",
        "ADDUTTANZAINTSTRUTTURE", "ADDUTTANZAEXTSTRUTTURE", "ADDUTTANZAINTINFISSI", "ADDUTTANZAEXTINFISSI",
        "ADDUTTANZAINTDISCENDENTE", "ADDUTTANZAINTASCENDENTE",
        "PROTEZIONEVENTO", "PERMEABILITAALVENTO", "PIUFACCEALVENTO", "RESIDENZIALEMONOFAMILIARE",
        "NUMEROPIANI", "TIPOVALUTAZIONECM", "SV_AUTOMATICO", "SUPERFICIESOLOESTERNO",
        "GLASER_TEMPEXT_<mese>", "TEMPERATUREMESIINTERI_<mese>", "GLASER_UMIDITAEXT_<mese>", "PRESSIONE<mese>",
        "IRRADIAMENTON<mese>", "IRRADIAMENTONW<mese>", "IRRADIAMENTOW<mese>", "IRRADIAMENTOSW<mese>",
        "IRRADIAMENTOS<mese>", "IRRADIAMENTOSE<mese>", "IRRADIAMENTOE<mese>", "IRRADIAMENTONE<mese>",
        "IRRADIAMENTOORIZ<mese>",
    });
    vuoti << campiVuoti(QStringLiteral("EDIFICIO"), QStringLiteral("TIPO = 1"), {
        "CATEGORIAZONA", "TIPOLOGIAAPPORTI", "TEMPERATURAINTERNA", "TIPOVENTILAZIONE", "VENTILAZIONEPERVANO",
        "TASSORICAMBIOARIA", "VENTILAZIONEFVET", "VENTILAZIONE_QVE_EXT",
        "INTONACI", "PAVIMENTI", "ISOLAMENTO", "PARETIESTERNE", "ZONACONACS",
    });
    vuoti << campiVuoti(QStringLiteral("EDIFICIO"), QStringLiteral("TIPO = 2"), {
        "SUPERFICIENETTA", "ALTEZZAMEDIA", "VOLUMENETTO", "TEMPERATURAINTERNA", "IDUNICOTERRENO",
        "SUPERFICIEVERSOTERRENO",
    }, &n);
    // n is overwritten by every call that receives it, so each count has to be checked before the
    // next such call.
    EXPECT_EQ(n, 3);

    // Fields shared by the element types, kept apart because thermal bridges (TIPO 6) need the
    // common ones but not those on shading and tilt.
    const QStringList comuni{"CODICESTRUTTURA", "DESCRIZIONE", "PARETEINTERNA", "CONFINE", "IDPARETE"};
    const QStringList esposizione{"OSTRUZIONIESTERNE", "AGGETTIORIZZONTALI", "AGGETTIVERTICALI", "TILT"};
    // Internal walls are left out because the exposure fields asked for here concern the outer
    // ones. EnvelopeCloses makes the same distinction when it adds up the perimeter.
    vuoti << campiVuoti(QStringLiteral("ELEMENTI"), QStringLiteral("TIPO = 3 AND ORIENTAMENTO <> 'Parete Interna'"),
                        comuni + esposizione + QStringList{"ORIENTAMENTO", "COEFFICIENTEESPOSIZIONE", "DIMENSIONE",
                                                           "ALTEZZA", "COEFFICIENTEASSORBIMENTOSOLARE",
                                                           "ELEMENTOVENTILATO"}, &n);
    EXPECT_EQ(n, 7);
    vuoti << campiVuoti(QStringLiteral("ELEMENTI"), QStringLiteral("TIPO = 4"),
                        comuni + esposizione + QStringList{"DIMENSIONE", "TIPOSOLAIO", "COEFFICIENTEASSORBIMENTOSOLARE"}, &n);
    EXPECT_EQ(n, 3);
    vuoti << campiVuoti(QStringLiteral("ELEMENTI"), QStringLiteral("TIPO = 5"),
                        comuni + esposizione + QStringList{"ORIENTAMENTO", "COEFFICIENTEESPOSIZIONE", "DIMENSIONE", "ALTEZZA",
                                                           "FATTOREOMBREGGIATURA", "FOMBREGGIATURA_VCELESTE",
                                                           "FATTORETENDAGGI"}, &n);
    EXPECT_EQ(n, 7);
    vuoti << campiVuoti(QStringLiteral("ELEMENTI"), QStringLiteral("TIPO = 6"),
                        comuni + QStringList{"LUNGHEZZAPONTE", "TRASMITTANZAU1", "TRASMITTANZAU2", "ORIENTAMENTO", "PTVALIDO"});

    const QStringList struttura{"CODICE", "STRUTTURACALCOLATA", "TRASMITTANZA", "RESISTENZA", "SPESSORE",
                                "MASSASUPERFICIALE", "TIPOLOGIA"};
    vuoti << campiVuoti(QStringLiteral("STRUTTUREV"), {}, struttura);
    vuoti << campiVuoti(QStringLiteral("STRUTTUREH"), {}, struttura + QStringList{"TIPOSOLAIO"});
    const QStringList strato{"CODICESTRATO", "SPESSORE", "CONDUTTANZAUNITARIA", "RESISTENZATERMICA", "MASSAVOLUMICA",
                             "CALORESPECIFICO", "MASSASUPERFICIALE", "CONSIDERAMS"};
    vuoti << campiVuoti(QStringLiteral("STRATISTRUTTUREV"), {}, strato, &n);
    EXPECT_EQ(n, 7);  // the internal door's panel among them
    vuoti << campiVuoti(QStringLiteral("STRATISTRUTTUREH"), {}, strato, &n);
    EXPECT_EQ(n, 9);

    const QStringList infisso{"CODICE", "INFISSOCALCOLATO", "INFISSODOPPIO", "ALTEZZAINFISSO", "LARGHEZZAINFISSO",
                              "DIMTELAIOSUPERIORE", "DIMTELAIOINFERIORE", "DIMTELAIOLATERALE", "DIMTELAIOCENTRALE",
                              "NUMEROANTE", "TIPOCALCOLOVETRO", "TIPOCALCOLOTELAIO", "MATERIALETELAIO",
                              "COEFTRASMITTANZATELAIO", "CONDUTTIVITATERMICA", "SUPERFICIEINFISSO", "FATTORETELAIO",
                              "TRASMISSIONESOLAREVETRO", "EMISSIVITARADIAZIONIVETRI", "CONSIDERATAPPARELLE"};
    // The fields needed depend on how the window is calculated, so the rows are split by
    // TIPOCALCOLOVETRO: the two with 1 must have their glass data, while the one with 3 must have
    // its opaque panel and is not blamed for empty glass fields.
    vuoti << campiVuoti(QStringLiteral("INFISSI"), QStringLiteral("TIPOCALCOLOVETRO = 1"), infisso + QStringList{
        "TIPOVETRO", "DIMVETROINTERNO", "DIMVETROMEDIANO", "TIPOGASINTERCAPVETRO1", "DIMINTERCAPVETRO1",
        "EMISSIVITAINTERCAPVETRO1", "COEFTRASMITTANZAVETRO", "TRASMITTANZADISTANZIAVETRO", "SUPERFICIEVETRO",
        "SUPERFICIETELAIO", "PERIMETROVETRO", "TIPOTAPPARELLE", "PERMEABILITAARIATAPP", "RESISTENZAAGGIUNTIVATAPP",
        "FSHUT", "ORETAPPARELLE"}, &n);
    EXPECT_EQ(n, 2);
    vuoti << campiVuoti(QStringLiteral("INFISSI"), QStringLiteral("TIPOCALCOLOVETRO = 3"),
                        infisso + QStringList{"ALTEZZAOPACO", "COEFTRASMITTANZAOPACO", "SUPERFICIEOPACO"}, &n);
    EXPECT_EQ(n, 1);  // the entrance door

    vuoti << campiVuoti(QStringLiteral("PONTITERMICI"), {}, {
        "CODICE", "COEFFICIENTELINEICO", "MISURAINTERNA1", "MISURAINTERNA2", "TRASMITTANZAU1", "TRASMITTANZAU2",
        "TRASMITTANZALINEICA", "PTVALIDO"}, &n);
    EXPECT_EQ(n, 4);
    vuoti << campiVuoti(QStringLiteral("TERRENO"), {}, {
        "TIPO", "AREA", "PERIMETRO", "SPESSOREPARETI", "CONDUTTIVITATERRENO", "RESISTENZAVERSOTERRENO",
        "TRASMITTANZAPAVIMENTO", "ALTEZZAPAVIMENTO", "TRASMITTANZAPARETIINTERCAP", "AREAAPERTURE",
        "VELOCITAVENTO", "COEFFICIENTEVENTO"}, &n);
    EXPECT_EQ(n, 1);
    vuoti << campiVuoti(QStringLiteral("IMPIANTIPERZONA"), {}, {
        "RSC", "ACS", "CALCOLOTERMINALI", "POTENZATERMICA_PRG", "TIPOEMISSIONE", "ALTEZZALOCALI", "METODO_ETAE",
        "METODO_ETAR", "SISTEMAREGOLAZIONE", "ENERGIAPOMPE", "VELOCITAPOMPA"}, &n);
    EXPECT_EQ(n, 1);
    vuoti << campiVuoti(QStringLiteral("GENERATORE"), {}, {
        "TIPOGENERATORE", "SERVIZIO_RSC", "SERVIZIO_ACS", "POTENZANOMINALE", "POTENZANOMINALEUTILE", "COMBUSTIBILE"});
    EXPECT_TRUE(vuoti.isEmpty()) << vuoti.join(QLatin1Char('\n')).toStdString();
}

TEST_F(EsempioTest, EnvelopeCloses)
{
    // Every element names a structure, window type or bridge of the project.
    db::Table elementi(database_, QStringLiteral("ELEMENTI"));
    elementi.open();
    // Gives the table in which the code of an element is looked up, by its TIPO. A type outside 3
    // to 6 would get an empty table name, so ELEMENTI must hold only these four.
    const QMap<int, QString> tabella{{3, "STRUTTUREV"}, {4, "STRUTTUREH"}, {5, "INFISSI"}, {6, "PONTITERMICI"}};
    double perimetro = 0;
    for (elementi.first(); !elementi.eof(); elementi.next()) {
        const int tipo = int(elementi.field(QStringLiteral("TIPO")).asInteger());
        db::Table componenti(database_, tabella.value(tipo));
        componenti.open();
        // Codes are looked up in the table of the element's own type, so a wall naming a code that
        // exists only among the windows still fails; the message gives the element's description.
        EXPECT_TRUE(componenti.locate(QStringLiteral("CODICE"), elementi.field(QStringLiteral("CODICESTRUTTURA")).value()))
            << elementi.field(QStringLiteral("DESCRIZIONE")).asString().toStdString();
        if (tipo == 3 && elementi.field(QStringLiteral("ORIENTAMENTO")).asString() != QStringLiteral("Parete Interna"))
            perimetro += elementi.field(QStringLiteral("DIMENSIONE")).asDouble();
    }
    // 2 × (12 + 9) = 42 m. A wall left out, entered twice or given a wrong length moves the sum
    // away from it.
    EXPECT_NEAR(perimetro, 2 * (12.0 + 9.0), 1e-9);  // every wall of the 12 × 9 m perimeter

    // The rooms' net areas add up to the floor over the crawl space, less walls and partitions.
    db::Table vani(database_, QStringLiteral("EDIFICIO"));
    vani.setFilter(QStringLiteral("TIPO = 2"));
    vani.setFiltered(true);
    vani.open();
    double netta = 0;
    for (vani.first(); !vani.eof(); vani.next())
        netta += vani.field(QStringLiteral("SUPERFICIEVERSOTERRENO")).asDouble();
    // 11.34 × 8.34 is the floor inside the outer walls, 0.66 m less than 12 and 9 in each
    // direction. Two partitions 0.10 m thick are taken off, 8.34 and 4.64 m long: 94.5756 − 0.834
    // − 0.464 = 93.2776 m². The tolerance of 0.02 would cover three areas rounded to two decimals,
    // at most 0.015 together.
    EXPECT_NEAR(netta, 11.34 * 8.34 - 0.10 * 8.34 - 0.10 * 4.64, 0.02);
}

TEST_F(EsempioTest, ClimateKeepsTheDegreeDaysOfTheMunicipality)
{
    // Zone D heats from 1 November to 15 April: Σ (20 − θm) × heating days of each month.
    db::Table dati(database_, QStringLiteral("DATI"));
    dati.open();
    // The days add up to 30 + 31 + 31 + 28 + 31 + 15 = 166. April counts for its first half only,
    // yet uses the mean of the whole month.
    const std::pair<const char *, int> stagione[] = {{"NOV", 30}, {"DIC", 31}, {"GEN", 31}, {"FEB", 28}, {"MAR", 31}, {"APR", 15}};
    // Each month adds its distance from 20 degrees times its days: a November mean of 10 would add
    // (20 − 10) × 30 = 300.
    double gradiGiorno = 0;
    for (const auto &[mese, giorni] : stagione)
        gradiGiorno += (20 - dati.field(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(mese)).asDouble()) * giorni;
    const double comune = dati.field(QStringLiteral("GRADIGIORNO")).asDouble();
    // The tolerance is 2% of the declared figure, so a declared 1800 would allow 36 either way;
    // monthly means and the declared figure are not expected to agree exactly.
    EXPECT_NEAR(gradiGiorno, comune, 0.02 * comune);

    // Irradiation: south walls get more than north ones in winter, the roof more in summer.
    EXPECT_GT(dati.field(QStringLiteral("IRRADIAMENTOSGEN")).asDouble(), 2 * dati.field(QStringLiteral("IRRADIAMENTONGEN")).asDouble());
    // The names join the orientation and the month: ORIZ with LUG here, E and W with GIU in the
    // next check, where the two sides must match because the sun's path is symmetrical about the
    // south.
    EXPECT_GT(dati.field(QStringLiteral("IRRADIAMENTOORIZLUG")).asDouble(), dati.field(QStringLiteral("IRRADIAMENTOSLUG")).asDouble());
    EXPECT_NEAR(dati.field(QStringLiteral("IRRADIAMENTOEGIU")).asDouble(), dati.field(QStringLiteral("IRRADIAMENTOWGIU")).asDouble(), 0.01);
}

} // namespace
