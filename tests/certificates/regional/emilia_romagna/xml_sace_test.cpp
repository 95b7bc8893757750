// The SACE file of a Bologna project: the certificate data by the record's values, the grids'
// blocks, the plant systems and their energy sources with the emissions that go back into the
// record, and the whole file of a complete record against its reviewed copy.

#include "certificates/regional/emilia_romagna/xml_sace_sezioni.h"
#include "../celeste_fixture.h"
#include "../sace_export_fixture.h"
#include "certificates/xml/writing/errore_esportazione.h"
#include "support/convalida_xml.h"

#include <QRegularExpression>


namespace {


// The tests put values into the record, the grids or the calculation tables, have the document
// built again and read back the elements concerned. ImpostaSACE, the row lists of sace and helpers
// such as Consegnata and RigaUtile feed the input; Documento, Certificato and Sistemi give the
// result, and Testo and Figli read text and order of children. An absent element reads as
// "(assente)", which keeps it apart from an empty one. Values stay in the record between documents
// of the same test, and building a document also writes emissions back into it. The last tests go
// through ScriviXMLSACE to a real file.
class XMLSACETest : public SACETest {
protected:
    // Sets the reference result in row 70, against which the winter quality is measured. The
    // argument is a total for the building, not a figure per square metre: 5000 with a useful area
    // of 100 makes a reference of 50.
    void Riferimento2021(double totale) { Risultato(contesto->DBISAMTableVERIFICHEMENSILITEMP, -1, 70, 0, totale); }
    // Every expected child of `Certificato`: its text, or "(assente)".
    void Atteso(const xml::Document &d, std::initializer_list<std::pair<const char *, const char *>> attesi,
                const char *caso)
    {
        // The checks are not fatal, so one run reports all the wrong elements of a case. The
        // expected text is read as UTF-8, as the sources write it.
        for (const auto &[nome, testo] : attesi)
            EXPECT_EQ(Testo(d, nome), QString::fromUtf8(testo)) << caso << ": " << nome;
    }
};

TEST_F(XMLSACETest, TheReasonOfIssueGovernsTheInterventionAndTheDesigners)
{
    // The last four columns are the texts expected in the file. The reason is a QVariant so that a
    // case can leave it empty, which gives the release code 3.
    const struct {
        const char *caso;
        QVariant motivo;
        const char *rilascio, *intervento, *progettista, *titolo;
    } casi[] = {
        {"empty reason", QVariant(), "3", "(assente)", "(assente)", "(assente)"},
        {"sale", 4, "4", "(assente)", "(assente)", "(assente)"},
        // new building: the new-construction code whatever the window's intervention holds
        {"new building", 1, "1", "31", "Rossi", "1"},
        {"requalification", 2, "2", "32", "Rossi", "1"},
        {"important renovation", 5, "5", "32", "(assente)", "(assente)"},
    };
    // Intervention, designer and permit are filled in for all the cases, so what is absent is
    // absent because of the reason alone. An important renovation (5) keeps the intervention 32
    // but loses designer and permit, unlike a requalification (2).
    for (const auto &c : casi) {
        ImpostaSACE({{"MOTIVAZIONEATTESTATO", c.motivo},
                     {"TIPOINTERVENTOEDILIZIO", QStringLiteral("Ristrutturazione edilizia totale")},
                     {"PROGARCH_COGNOME", QStringLiteral("Rossi")}, {"TITOLOABILITATIVO", 0}});
        const xml::Document d = Documento();
        Atteso(d, {{"IDTipoRilascio", c.rilascio}, {"IDTipoInterventoEdilizio", c.intervento},
                   {"CognomeProgettistaArchitettonico", c.progettista}, {"IDTitoloAbilitativo", c.titolo}},
               c.caso);
        // the designers' block is whole or absent: the names left empty are not written
        EXPECT_EQ(Testo(d, "NomeProgettistaArchitettonico"), "(assente)") << c.caso;
    }
    // the permit: "Permesso di costruire" (0) is code 1, "S.C.I.A" (3) code 4, none without a value
    ImpostaSACE({{"MOTIVAZIONEATTESTATO", 1}, {"TITOLOABILITATIVO", 3}});
    // The reason was set to 1 together with the permit, because a sale or an important renovation
    // would leave the permit out whatever its value.
    EXPECT_EQ(Testo(Documento(), "IDTitoloAbilitativo"), "4");
    // The reason is still 1 from above, so the absence now comes from the empty permit.
    ImpostaSACE({{"TITOLOABILITATIVO", QVariant()}});
    EXPECT_EQ(Testo(Documento(), "IDTitoloAbilitativo"), "(assente)");
}

TEST_F(XMLSACETest, TheCadastralCodeComesFromTheArchiveOrItsSection)
{
    // Gives the municipal archive a plain code for Modena. The registry's list answers with F257A,
    // so the lookup has to go on from the exact code to a section of it.
    AggiungiRigaProva(pratica->DBISAMTableDATICOMUNI.database(), QStringLiteral("DATICOMUNI"),
                      {{"COMUNE", QStringLiteral("MODENA")}, {"SIGLA", QStringLiteral("MO")},
                       {"CODICECATASTALE", QStringLiteral("F257")}});
    const struct {
        const char *comune, *provincia, *codice;
    } casi[] = {
        {"BOLOGNA", "BO", "A944"},
        {"MODENA", "MO", "F257A"},      // not among the codes: the section that names it
        {"BOLOGNA", "MO", "(assente)"},  // municipality and province must both match
        {"FERRARA", "FE", "(assente)"},
    };
    for (const auto &c : casi) {
        // Both fields change together, since the pair is the key. Bologna with the province of
        // Modena finds nothing, though each half exists in the archive.
        ImpostaSACE({{"COMUNE", QLatin1String(c.comune)}, {"PROVINCIA", QLatin1String(c.provincia)}});
        // Without a match the element is left out; no code is made up and none is kept from the
        // previous case.
        EXPECT_EQ(Testo(Documento(), "IDCodiceCatastale"), QLatin1String(c.codice)) << c.comune << " " << c.provincia;
    }
}

TEST_F(XMLSACETest, TheDateOfIssueChoosesTheSoftwareValidation)
{
    // The validation changes between 14 and 15 March 2016, the new one holding from the 15th. The
    // useful area follows another date: it is absent on 15 March and present on 3 August.
    const struct {
        QDate emissione;
        const char *data, *validazione, *climatizzata;
    } casi[] = {
        {QDate(), "2014-12-22T00:00:00Z", "CTI-14-0099", "(assente)"},
        {QDate(2016, 3, 14), "2014-12-22T00:00:00Z", "CTI-14-0099", "(assente)"},
        // the software's own conformity certificate: its number and date as the installation sets them
        {QDate(2016, 3, 15), "2018-06-04T00:00:00Z", "CTI-17-0123", "(assente)"},
        {QDate(2016, 8, 3), "2018-06-04T00:00:00Z", "CTI-17-0123", "120.50"},
    };
    // Set once for all the cases, so the presence of the area in the file depends on the date
    // alone.
    ImpostaSACE({{"SUPERFICIEUTILE", 120.5}});
    for (const auto &c : casi) {
        // An invalid date is turned into a null value, which empties the field. The document then
        // takes the earlier validation, as the first case expects.
        ImpostaSACE({{"DATAEMISSIONE", c.emissione.isValid() ? QVariant(c.emissione) : QVariant()}});
        const xml::Document d = Documento();
        const std::string caso = c.emissione.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(Testo(d, "DataValidazioneSoftware"), QLatin1String(c.data)) << caso;
        EXPECT_EQ(Testo(d, "ValidazioneSoftware"), QLatin1String(c.validazione)) << caso;
        EXPECT_EQ(Testo(d, "SuperficieUtileClimatizzata"), QLatin1String(c.climatizzata)) << caso;
        // The expected text comes from the same formatting function, so this line checks that the
        // right date is written or left out, not how it looks.
        EXPECT_EQ(Testo(d, "DataRilascio"), c.emissione.isValid() ? FormattaDataSACE(c.emissione) : QStringLiteral("(assente)"))
            << caso;
    }
    // the lookup's software identifier, else the installation's
    EXPECT_EQ(Testo(Documento(), "IDSoftwareDiCalcolo"), "77");
    // without the certificate's date in the settings: no date of the file's own, a missing line
    os::ProgramSettings senzaData = os::programSettings();
    // The record still carries 3 August 2016 from the last case, so the document takes the branch
    // that reads this setting. With a date before 15 March the cleared value would not matter.
    senzaData.DataCertificatoSoftware = QDate();
    // The settings are replaced as a whole, which is why the change is made on a full copy.
    os::setProgramSettings(senzaData);
    QStringList mancanti;
    // Calls the builder directly, because the list of missing data is an extra output that
    // Documento does not hand back.
    const xml::Document d = DocumentoXMLSACE(*sace, Lookup(), QLatin1String(kSpazioNomi), &mancanti);
    EXPECT_EQ(Testo(Certificato(d), "DataValidazioneSoftware"), QStringLiteral("(assente)"));
    // The line must name the setting, so that whoever installs the program knows what to fill in,
    // and must appear once.
    EXPECT_EQ(mancanti.filter(QStringLiteral("DataCertificatoSoftware")).size(), 1) << mancanti.join(u'\n').toStdString();
}

TEST_F(XMLSACETest, CodesTheirFreeTextsAndTheEnvelope)
{
    // Free texts are set beside codes that do not call for them, such as "Doppio" next to a known
    // glazing, to show that they are dropped. The latitude is 44 + 30/60 + 0/3600 = 44.50. A
    // longitude of 0 degrees counts as not given, while exported energy of 0 is a value and is
    // written.
    ImpostaSACE({{"TIPOOPACHE_VERT", QString()}, {"ALTRATIPOOPACHE_VERT", QStringLiteral("Pietra")},
                 {"TIPOOPACHE_COPER", QStringLiteral("Verso ambiente riscaldato")}, {"U_OPACHE_COPER", 0.3},
                 {"TIPOBASAMENTO", QStringLiteral("Altro")}, {"ALTRATIPOBASAMENTO", QStringLiteral("Vespaio")},
                 {"U_BASAMENTO", 0.45}, {"TIPOVETRI", QStringLiteral("PVC+ vetrocamera")},
                 {"ALTRATIPOVETRI", QStringLiteral("Doppio")}, {"CARATTERISTICHEEDILIZIE", QStringLiteral("Altro")},
                 {"ALTRACARATTERISTICHEEDILIZIE", QStringLiteral("Mista")}, {"DESTINAZIONEUSO", QStringLiteral("E2")},
                 {"LATITUDINEGRADI", 44}, {"LATITUDINEPRIMI", 30}, {"LATITUDINESECONDI", 0}, {"LONGITUDINEGRADI", 0},
                 {"ENERGIAESPORTATA", 0}});
    const xml::Document d = Documento();
    // The roof has a transmittance of 0.3 in the record and still none in the file, since its kind
    // decides. Walls and windows have none in the record and are written as 0.00.
    Atteso(d,
           {// an "Altro" text without its code is not written, nor after a code other than "1"
            {"IDChiusureVerticaliOpache", "(assente)"}, {"AltroChiusureVerticaliOpache", "(assente)"},
            {"IDChiusureBasamento", "1"}, {"AltroChiusureBasamento", "Vespaio"},
            {"IDChiusureTrasparenti", "157"}, {"AltroChiusureTrasparenti", "(assente)"},
            {"IDCaratteristicheEdilizie", "1"}, {"CaratteristicheEdilizie", "Mista"},
            // a roof towards a heated space has no transmittances; walls and windows always have
            {"IDChiusureCoperturaOpache", "136"}, {"TrasmittanzaCopertura", "(assente)"},
            {"TrasmittanzaUCopertura", "(assente)"}, {"TrasmittanzaUBasamento", "0.45"},
            {"TrasmittanzaUInvolucro", "0.00"}, {"TrasmittanzaUInfissi", "0.00"},
            {"IDUnitaImmobiliare", "120"}, {"IDDestinazioneUso", "2"},
            {"CoordinateEdificio_Lat", "44.50"}, {"CoordinateEdificio_Long", "(assente)"},
            {"EnergiaEsportata", "0.00"}, {"IDVettoreEnergeticoGenerale", "160"}},
           "envelope");
    // the free text follows its code in the file
    const QStringList figli = Figli(Certificato(d));
    // If both elements were missing this would still fail, because indexOf would give -1 against
    // 0.
    EXPECT_EQ(figli.indexOf("AltroChiusureBasamento"), figli.indexOf("IDChiusureBasamento") + 1);
    // the uses: "E1 (1.2)" (as the record's six characters keep it) is not residential for the
    // registry, the three "E1" uses are
    for (const auto &[uso, codice] : {std::pair{"E1 (1.2)", "2"}, {"E1 (1)", "1"}, {"E1 (3)", "1"}, {"", "2"}}) {
        // Cut to six characters, "E1 (1.2)" becomes "E1 (1.", which differs from "E1 (1)" in its
        // last character. A comparison on fewer characters would mix up the two uses.
        ImpostaSACE({{"DESTINAZIONEUSO", QLatin1String(uso)}});
        EXPECT_EQ(Testo(Documento(), "IDDestinazioneUso"), QLatin1String(codice)) << uso;
    }
}

TEST_F(XMLSACETest, TheEnvelopeQualityClassesAtTheirLimits)
{
    Riferimento2021(5000);  // 50 kWh/m² over 100 m²
    // Without this area the total of the reference could not become a figure per square metre.
    ImpostaSACE({{"SUPERFICIEUTILE", 100.0}});
    // Winter compares EPI with the reference of 50: up to 50 gives 101, up to 1.7 × 50 = 85 gives
    // 102, beyond it 103. Summer counts the limits respected, 0.03 for the solar ratio and 0.14
    // for YIE: both give 101, one gives 102, none gives 103. The two classes are independent and
    // share the rows.
    const struct {
        double epi, asol, yie;
        const char *invernale, *estiva;
    } casi[] = {
        {50.0, 0.03, 0.14, "101", "101"},   // at the reference; at both summer limits
        {85.0, 0.03, 0.15, "102", "102"},   // at 1.7 times the reference
        {85.01, 0.04, 0.14, "103", "102"},  // just above it
        {20.0, 0.04, 0.15, "101", "103"},
    };
    for (const auto &c : casi) {
        ImpostaSACE({{"EPI", c.epi}, {"ASOLASUP", c.asol}, {"YIE", c.yie}});
        const xml::Document d = Documento();
        EXPECT_EQ(Testo(d, "IDClassePrestazionaleInvernale"), QLatin1String(c.invernale)) << c.epi;
        EXPECT_EQ(Testo(d, "IDClassePrestazionaleEstiva"), QLatin1String(c.estiva)) << c.asol << " " << c.yie;
    }
    // The same limit without record and document: 170 / 100 is exactly 1.7 and still average, and
    // the smallest excess drops the quality.
    EXPECT_EQ(QualitaInvernaleSACE(170.0, 100.0), QStringLiteral("Qualità media"));
    EXPECT_EQ(QualitaInvernaleSACE(170.001, 100.0), QStringLiteral("Qualità bassa"));

    // a building that lets no summer sun in has the ratio 0, a figure like any other; a record
    // without the ratio is named, and neither the ratio nor the summer class is made up
    ImpostaSACE({{"ASOLASUP", 0.0}, {"YIE", 0.14}});
    xml::Document d = Documento();
    EXPECT_EQ(Testo(d, "IDClassePrestazionaleEstiva"), QStringLiteral("101"));
    // The ratio is written with four decimals and the solar area with two, so the two zeros differ
    // as texts.
    EXPECT_EQ(Testo(d, "RapportoAS"), QStringLiteral("0.0000"));
    EXPECT_EQ(Testo(d, "ASolest"), QStringLiteral("0.00"));
    // the ratio to the calculation's 4 decimals: 0.0254 is not the limit 0.03
    ImpostaSACE({{"ASOLASUP", 0.0254}, {"SUPERFICIEUTILE", 120.5}});
    EXPECT_EQ(Testo(Documento(), "RapportoAS"), QStringLiteral("0.0254"));
    // An empty field, as opposed to the 0.0 above. If null were read as zero, the building would
    // get the best summer class instead of a missing-data line.
    ImpostaSACE({{"ASOLASUP", QVariant()}});
    QStringList mancanti;
    d = DocumentoXMLSACE(*sace, Lookup(), QLatin1String(kSpazioNomi), &mancanti);
    // The solar area and the class depend on the ratio, so all three elements go together.
    for (const char *elemento : {"RapportoAS", "ASolest", "IDClassePrestazionaleEstiva"})
        EXPECT_EQ(Testo(d, elemento), QStringLiteral("(assente)")) << elemento;
    // Three elements are absent but the cause is one, and the certifier is told once.
    EXPECT_EQ(mancanti.filter(QStringLiteral("Asol,est/Asup,utile")).size(), 1) << mancanti.join(u'\n').toStdString();
}

TEST_F(XMLSACETest, TheGridsGiveNumberedBlocks)
{
    // An empty cell leaves its element out, so the first row gives a block with the sheet alone
    // and the second a full one.
    sace->righeDatiCatastali = {{"12", "", "", ""}, {"7", "345", "2", "X1"}};
    // The second cell is the surname of a person (PF) and the name of a company (PG); the third is
    // not used for a company. The last row is blank and still takes a numbered block.
    sace->righeProprietari = {{"PF", "Bianchi", "Anna", "BNCNNA80A41A944X"}, {"PG", "Edil Srl", "ignorato", ""}, {"", "", "", ""}};
    // The cells are kind, description, important-renovation mark, payback years, reachable index
    // and class. The rows cover an empty kind, a full row, a kind alone and a kind that the list
    // does not know.
    sace->righeRaccomandazioni = {{"", "Nessuna", "0", "0", "", ""},
                                  {"REN 1 Fabbricato - Involucro opaco", "Cappotto", "1", "7.5", "61.234", "B"},
                                  {"REN 6 Fonti rinnovabili", "", "", "", "", ""},
                                  {"REN 9 sconosciuto", "", "", "7.49", "", ""}};
    QStringList mancanti;
    // The reachable index is there and its class is not, which is the condition for the total
    // checked further down.
    ImpostaSACE({{"EPGLNRENRAGG", 55.5}, {"CLASSERAGG", QString()}});
    xml::Document d = DocumentoXMLSACE(*sace, Lookup(), QLatin1String(kSpazioNomi), &mancanti);
    const xml::Element c = Certificato(d);
    const QList<xml::Element> catasto = c.children(QStringLiteral("DatoCatastale"));
    // Fatal, because the next lines index the blocks; the same holds for the other size checks of
    // this test.
    ASSERT_EQ(catasto.size(), 2);
    EXPECT_EQ(Figli(catasto[0]), QStringList({"IDDatiCatastali", "Foglio"}));
    EXPECT_EQ(Figli(catasto[1]), QStringList({"IDDatiCatastali", "Foglio", "Mappatura", "SubMappatura", "Identificativo"}));
    // Numbers start from 1 and follow the rows of the grid.
    EXPECT_EQ(Testo(catasto[1], "IDDatiCatastali"), "2");

    const QList<xml::Element> proprietari = c.children(QStringLiteral("Proprietari"));
    ASSERT_EQ(proprietari.size(), 3);
    // The file wants the first name before the surname, the reverse of the grid. The next line
    // makes sure that the values were not swapped along with the elements.
    EXPECT_EQ(Figli(proprietari[0]), QStringList({"IDProprietario", "IDTipoProprietario", "Nome", "Cognome", "CodiceFiscale"}));
    EXPECT_EQ(Testo(proprietari[0], "Cognome"), "Bianchi");
    // The third cell of the company, "ignorato", must not come out as a first name, and the empty
    // tax code leaves no element.
    EXPECT_EQ(Figli(proprietari[1]), QStringList({"IDProprietario", "IDTipoProprietario", "NomeAzienda"}));
    EXPECT_EQ(Testo(proprietari[1], "IDProprietario"), "2");
    EXPECT_EQ(Testo(proprietari[1], "IDTipoProprietario"), "2");
    EXPECT_EQ(Figli(proprietari[2]), QStringList({"IDProprietario"}));

    // a reachable index without its class gives no total
    EXPECT_TRUE(c.child(QStringLiteral("InterventoMigliorativoTotale")).isNull());

    // The total block has a longer name of its own and is not counted among these.
    const QList<xml::Element> misure = c.children(QStringLiteral("InterventoMigliorativo"));
    ASSERT_EQ(misure.size(), 4);
    EXPECT_EQ(Testo(misure[0], "IDTipoInterventoMigliorativo"), "400");  // empty: "REN 0"
    // A cell holding "0" is a value and is written, unlike the empty cell of the third row, which
    // gives no element.
    EXPECT_EQ(Testo(misure[0], "AnniStimaRitorno"), "0");
    EXPECT_EQ(Figli(misure[1]), QStringList({"IDInterventoMigliorativo", "IDTipoInterventoMigliorativo", "AnniStimaRitorno",
                                             "fRistrutturazioneImportante", "IndiceEpRaggiungibile",
                                             "IDClasseEnergeticaRaggiungibile", "DescrizioneInterventoMigliorativo"}));
    EXPECT_EQ(Testo(misure[1], "AnniStimaRitorno"), "8");  // halves away from zero
    // The index is cut from 61.234 to two decimals.
    EXPECT_EQ(Testo(misure[1], "IndiceEpRaggiungibile"), "61.23");
    EXPECT_EQ(Testo(misure[1], "IDClasseEnergeticaRaggiungibile"), "55");
    // Description, years, index and class are empty in this row, and so is the renovation mark:
    // just the number and the code remain.
    EXPECT_EQ(Figli(misure[2]), QStringList({"IDInterventoMigliorativo", "IDTipoInterventoMigliorativo"}));
    EXPECT_EQ(Testo(misure[2], "IDTipoInterventoMigliorativo"), "406");
    // a kind the list lacks: no code and a missing-data line naming the list and the text, never
    // "no recommendation" standing for it
    EXPECT_EQ(Testo(misure[3], "IDTipoInterventoMigliorativo"), "");
    // The list may hold other lines about this sparse record, so it is narrowed to the codes of
    // the measures first. The element of the code stays in the block with empty text.
    EXPECT_EQ(mancanti.filter(QStringLiteral("TipoInterventoMigliorativo")),
              QStringList({QStringLiteral("- nell'elenco \"TipoInterventoMigliorativo\" delle codifiche SACE nessuna voce attiva "
                                          "con \"Descrizione\" uguale a \"REN 9 sconosciuto\"")}))
        << mancanti.join(u'\n').toStdString();
    // The unknown kind does not stop the rest of the block: the years are still written, 7.49
    // going down to 7.
    EXPECT_EQ(Testo(misure[3], "AnniStimaRitorno"), "7");

    // The index of 55.5 is still in the record; with the class added, both halves of the total are
    // present.
    ImpostaSACE({{"CLASSERAGG", QStringLiteral("B")}});
    d = Documento();
    const xml::Element totale = Certificato(d).child(QStringLiteral("InterventoMigliorativoTotale"));
    EXPECT_EQ(Testo(totale, "IndiceEpRaggiungibileTotale"), "55.50");
    // The class letter goes through the same codes as in the single measures, where B gave 55 too.
    EXPECT_EQ(Testo(totale, "IDClasseEnergeticaRaggiungibileTotale"), "55");
    // the blocks in the order of the file: cadastre, owners, total, measures last
    const QStringList figli = Figli(Certificato(d));
    // Comparing the last of one kind with the first of the next shows that the blocks are not
    // interleaved.
    EXPECT_LT(figli.lastIndexOf("DatoCatastale"), figli.indexOf("Proprietari"));
    EXPECT_LT(figli.lastIndexOf("Proprietari"), figli.indexOf("InterventoMigliorativoTotale"));
    EXPECT_EQ(figli.back(), "InterventoMigliorativo");
}

TEST_F(XMLSACETest, PaybackYearsRoundHalvesAwayFromZero)
{
    // Point and comma both work as decimal separator. Text that is not a number gives an empty
    // result, like an empty cell, and so stays distinct from a real "0".
    for (const auto &[cella, anni] : {std::pair{"7.996", "8"}, {"7.5", "8"}, {"7,5", "8"}, {"7.49", "7"}, {"0", "0"},
                                      {"0.5", "1"}, {"", ""}, {"dieci", ""}})
        EXPECT_EQ(AnniStimaRitornoSACE(QLatin1String(cella)), QLatin1String(anni)) << cella;
}

// The plant systems written, each as (number, service code, description).
QStringList ElencoSistemi(const QList<xml::Element> &sistemi)
{
    QStringList elenco;
    // The number is the one written in the file, not the position in the list, so a gap or a
    // repeated number shows up.
    for (const xml::Element &s : sistemi)
        elenco << s.child(QStringLiteral("IDSistemaEdificioImpianto")).text() + QLatin1Char(' ') +
                      s.child(QStringLiteral("IDTipoServizio")).text() + QLatin1Char(' ') +
                      s.child(QStringLiteral("DescrizioneImpianto")).text();
    return elenco;
}

TEST_F(XMLSACETest, SystemsAreNumberedWithoutGapsInTheirOrder)
{
    const QString misto = QStringLiteral("Impianto termico MISTO per la climatizzazione e la produzione di ACS");
    const QString solaACS = QStringLiteral("Impianto termico per la SOLA produzione di ACS");
    // The flags are, in order, heating, hot water, cooling, lighting, ventilation, solar thermal
    // and photovoltaics. With the mixed plant, heating and hot water become one system of service
    // 4, so cooling moves up to number 2. The mixed text alone is not enough: without hot water
    // the plant is plain heating, service 1.
    const struct {
        const char *caso;
        QString tipoACS;
        bool rsc, acs, rfc, ill, ven, sol, fv;
        QStringList attesi;
    } casi[] = {
        {"mixed plant with hot water", misto, true, true, true, false, false, false, false,
         {"1 4 Impianto Combinato RSC+ACS", "2 2 Impianto RFC"}},
        {"mixed plant without hot water", misto, true, false, false, false, false, false, false, {"1 1 Impianto RSC"}},
        {"hot water alone", solaACS, false, true, true, false, false, false, false, {"1 3 Impianto ACS", "2 2 Impianto RFC"}},
        {"lighting before ventilation, production last", solaACS, true, true, false, true, true, true, true,
         {"1 1 Impianto RSC", "2 3 Impianto ACS", "3 9 Impianto ILL", "4 8 Impianto VEN", "5 11 Impianto Solare Termico",
          "6 12 Impianto Solare Fotovoltaico"}},
        {"solar and photovoltaic after three systems", solaACS, true, true, true, false, false, true, true,
         {"1 1 Impianto RSC", "2 3 Impianto ACS", "3 2 Impianto RFC", "4 11 Impianto Solare Termico",
          "5 12 Impianto Solare Fotovoltaico"}},
    };
    for (const auto &c : casi) {
        // All seven flags are written for each case, so no system stays on from the one before.
        ImpostaSACE({{"TIPOIMPIANTO_ACS", c.tipoACS}, {"IMPIANTORSC", c.rsc}, {"IMPIANTOACS", c.acs},
                     {"IMPIANTORFC", c.rfc}, {"ILLUMINAZIONEINCLUSO", c.ill}, {"VENTILAZIONEINCLUSO", c.ven},
                     {"SOLARETERMICOINCLUSO", c.sol}, {"FOTOVOLTAICOINCLUSO", c.fv}});
        const xml::Document d = Documento();
        EXPECT_EQ(ElencoSistemi(Sistemi(d)), c.attesi) << c.caso;
        // no temporary name is left
        const QByteArray testo = d.toBytes();
        // Sistemi looks for the final name and would not see a leftover, so the raw text is
        // searched. The pattern wants a capital letter right after the name, which the proper tag,
        // closed by a bracket or followed by a blank, does not have.
        EXPECT_FALSE(QRegularExpression(QStringLiteral("<SistemaEdificioImpianto[A-Z]")).match(QString::fromUtf8(testo)).hasMatch())
            << c.caso;
    }
}

TEST_F(XMLSACETest, ServiceSystemsCodeTheirSubsystemsAndEfficiencies)
{
    // The useful energy is found by the name of the calculation row: "QH,gn,out" serves heating
    // and "QW,gn,out" hot water. No row is added for cooling.
    RigaUtile(contesto->DBISAMTableVERIFICHEMENSILITEMP, "QH,gn,out", 8000);
    RigaUtile(contesto->DBISAMTableVERIFICHEMENSILITEMP, "QW,gn,out", 1500);
    // The distribution has a known text and a free one beside it; the free text must not appear,
    // since it belongs to "Altro" alone. The two areas differ, 100 and 60, so that a system using
    // the wrong one is noticed.
    ImpostaSACE({{"IMPIANTORSC", true}, {"IMPIANTOACS", true}, {"IMPIANTORFC", true},
                 {"TIPOIMPIANTO_ACS", QStringLiteral("Impianto termico per la SOLA produzione di ACS")},
                 {"SIS_GENERAZIONE", QStringLiteral("Altro")}, {"ALTRASIS_GENERAZIONE", QStringLiteral("Stufa a legna")},
                 {"SIS_DISTRIBUZIONE", QStringLiteral("Impianti di riscaldamento autonomi in edificio singolo")},
                 {"ALTRASIS_DISTRIBUZIONE", QStringLiteral("ignorato")},
                 {"SIS_REGOLAZIONE", QStringLiteral("Solo per singolo ambiente")},
                 {"SIS_EMISSIONE", QStringLiteral("Radiatori su parete interna")}, {"SIS_GENERAZIONE_ACS", QString()},
                 {"SIS_GENERAZIONE_RFC", QStringLiteral("pompa di calore")}, {"RSCETAG", 0.9}, {"RISCALDAMENTOANNO", 2005},
                 {"SUPERFICIEUTILE", 100.0}, {"SUPERFICIEUTILERFC", 60.0}, {"RSC_CATASTOIMPIANTI", QStringLiteral("CIT-77")}});
    const QList<xml::Element> sistemi = Sistemi(Documento());
    ASSERT_EQ(sistemi.size(), 3);
    const xml::Element rsc = sistemi[0];
    // The full list fixes the order too: the free text sits right after the code it explains. No
    // source was delivered in this test, so neither source blocks nor an emission index appear.
    EXPECT_EQ(Figli(rsc), QStringList({"IDSistemaEdificioImpianto", "IDTipoServizio", "DescrizioneImpianto",
                                       "AnnoInstallazione", "IDSistemaDiGenerazione", "AltroSistemaDiGenerazione", "Potenza",
                                       "EnergiaTermicaUtile", "SuperficieUtile", "SuperficieUtileMedia",
                                       "IDSistemaDiDistribuzione", "IDSistemaDiRegolazione", "IDSistemaDiEmissione",
                                       "EfficienzaMediaStagionale", "IndiceEpren", "IndiceEpnren", "CodiceImpianto"}));
    // "Altro" is found whatever its service in the list
    EXPECT_EQ(Testo(rsc, "IDSistemaDiGenerazione"), "1");
    EXPECT_EQ(Testo(rsc, "AltroSistemaDiGenerazione"), "Stufa a legna");
    EXPECT_EQ(Testo(rsc, "IDSistemaDiDistribuzione"), "221");
    EXPECT_EQ(Testo(rsc, "IDSistemaDiRegolazione"), "231");
    EXPECT_EQ(Testo(rsc, "IDSistemaDiEmissione"), "241");
    // The record holds a fraction and the file wants a percentage: 0.9 × 100.
    EXPECT_EQ(Testo(rsc, "EfficienzaMediaStagionale"), "90.00");
    EXPECT_EQ(Testo(rsc, "EnergiaTermicaUtile"), "8000.00");
    EXPECT_EQ(Testo(rsc, "AnnoInstallazione"), "2005");
    EXPECT_EQ(Testo(rsc, "SuperficieUtileMedia"), "100.00");
    // hot water: no generator without its text, the fixed codes, its own useful energy
    const xml::Element acs = sistemi[1];
    EXPECT_EQ(Testo(acs, "IDSistemaDiGenerazione"), "(assente)");
    // Distribution and emission of hot water do not come from texts of the record; they are the
    // fixed code 1.
    EXPECT_EQ(Testo(acs, "IDSistemaDiDistribuzione"), "1");
    EXPECT_EQ(Testo(acs, "IDSistemaDiEmissione"), "1");
    EXPECT_EQ(Testo(acs, "EnergiaTermicaUtile"), "1500.00");
    // The year was not set for hot water, and it is written as 0 instead of being left out.
    EXPECT_EQ(Testo(acs, "AnnoInstallazione"), "0");
    // cooling: its own area; no "QC,gn,out" row gives 0
    const xml::Element rfc = sistemi[2];
    EXPECT_EQ(Testo(rfc, "IDSistemaDiGenerazione"), "212");
    EXPECT_EQ(Testo(rfc, "SuperficieUtile"), "60.00");
    EXPECT_EQ(Testo(rfc, "EnergiaTermicaUtile"), "0.00");
    // Cooling has no regulation text in this record, so the element is left out; no fixed code
    // takes its place.
    EXPECT_EQ(Testo(rfc, "IDSistemaDiRegolazione"), "(assente)");

    // the combined plant's efficiency: useful over non-renewable primary energy, "100" without area
    ImpostaSACE({{"TIPOIMPIANTO_ACS", QStringLiteral("Impianto termico MISTO per la climatizzazione e la produzione di ACS")},
                 {"IMPIANTORFC", false}, {"QH", 60.0}, {"QHW", 20.0}, {"RSC_EP_NREN", 70.0}, {"ACS_EP_NREN", 30.0},
                 {"RSC_EP_REN", 4.0}, {"ACS_EP_REN", 1.5}});
    // Heating and hot water are now merged and cooling is off, so the combined system is the first
    // one. The values set earlier in the test, such as the area of 100, still count.
    xml::Element com = Sistemi(Documento())[0];
    // The sum of the two rows added at the start, 8000 + 1500.
    EXPECT_EQ(Testo(com, "EnergiaTermicaUtile"), "9500.00");
    // (60 + 20) / (100 × 100) × 100
    EXPECT_EQ(Testo(com, "EfficienzaMediaStagionale"), "0.80");
    // Heating and hot water indices are added up, 4.0 + 1.5, as are the non-renewable ones, 70 +
    // 30.
    EXPECT_EQ(Testo(com, "IndiceEpren"), "5.50");
    EXPECT_EQ(Testo(com, "IndiceEpnren"), "100.00");
    // The record still holds the regulation text that gave 231 to the heating system; the combined
    // system takes the fixed code instead.
    EXPECT_EQ(Testo(com, "IDSistemaDiRegolazione"), "1");
    EXPECT_EQ(Testo(com, "IDSistemaDiGenerazione"), "1");
    // The area is a factor of the divisor, so at zero the efficiency cannot be computed.
    ImpostaSACE({{"SUPERFICIEUTILE", 0.0}});
    com = Sistemi(Documento())[0];
    // The substitute is a ready text without decimals, unlike the computed figures.
    EXPECT_EQ(Testo(com, "EfficienzaMediaStagionale"), "100");
}

TEST_F(XMLSACETest, SourcesAreNumberedAcrossSystemsAndTheirEmissionsSummed)
{
    // CO2TRA starts with an old figure that no transport system will replace, to see whether it is
    // cleared. The areas of 100 and 50 tell which one each emission index is divided by.
    ImpostaSACE({{"IMPIANTORSC", true}, {"IMPIANTORFC", true}, {"SUPERFICIEUTILE", 100.0}, {"SUPERFICIEUTILERFC", 50.0},
                 {"CO2TRA", 99.0}});
    // heating: gas 500 kWh × 0.2 = 100 kg, electricity 100 kWh × 0.5 = 50 kg; cooling: 40 × 0.5 = 20
    Consegnata("Metano", {{"RSC", 500.0}, {"RFC", 0.0}});
    Consegnata("Energia elettrica", {{"RSC", 100.0}});
    // Electricity reaches the table under two names, this one and the one above. Both must be
    // recognised, with the same emission factor of 0.5.
    Consegnata("Elettricità", {{"RFC", 40.0}});
    Consegnata("Gasolio", {{"RSC", 0.0}});  // nothing for heating: no source
    const xml::Document d = Documento();
    const QList<xml::Element> sistemi = Sistemi(d);
    ASSERT_EQ(sistemi.size(), 2);
    const QList<xml::Element> fonti = sistemi[0].children(QStringLiteral("FontiEnergeticheUtilizzate"));
    ASSERT_EQ(fonti.size(), 2);
    // For a listed fuel the carrier factor comes before the quantity consumed. A fuel outside the
    // list has the two the other way round, as the next test shows.
    EXPECT_EQ(Figli(fonti[0]),
              QStringList({"IDFontiEnergeticheUtilizzate", "IDTipoFonteEnergetica", "IDSistemaEdificioImpianto",
                           "EnergiaTermicaUtile", "FattoreConversioneEnergiaPrimariaRen",
                           "FattoreConversioneEnergiaPrimariaRnen", "FattoreConversioneEnergiaPrimariaTotale",
                           "EnergiaPrimariaRen", "EnergiaPrimariaRnen", "EnergiaPrimariaTotale", "FattoreConversioneVettore",
                           "QuantitaAnnuaConsumata", "FattoreConversioneCO2", "EmissioniCO2"}));
    // Gathers the elements of a source that identify it or are computed, so that one comparison
    // shows the whole line of figures.
    const auto valori = [](const xml::Element &f) {
        QStringList v;
        for (const char *n : {"IDFontiEnergeticheUtilizzate", "IDTipoFonteEnergetica", "EnergiaTermicaUtile",
                              "FattoreConversioneEnergiaPrimariaRnen", "FattoreConversioneEnergiaPrimariaTotale",
                              "EnergiaPrimariaRen", "EnergiaPrimariaRnen", "EnergiaPrimariaTotale", "QuantitaAnnuaConsumata",
                              "EmissioniCO2"})
            v << Testo(f, n);
        return v;
    };
    // the lookup's factor texts unchanged; the products computed: 500 × 1.05, 500 × 0.1, 100 × (0.47 + 1.95)
    EXPECT_EQ(valori(fonti[0]), QStringList({"1", "301", "500.00", "1.05", "1.05", "0.00", "525.00", "525.00", "50.00", "100.00"}));
    // Electricity has both shares: 100 × 0.47 = 47 renewable and 100 × 1.95 = 195 not, together
    // 242.
    EXPECT_EQ(valori(fonti[1]), QStringList({"2", "311", "100.00", "1.95", "2.42", "47.00", "195.00", "242.00", "100.00", "50.00"}));
    EXPECT_EQ(Testo(sistemi[0], "IndiceEmissioneCO2"), "1.50");  // 150 kg over 100 m²
    const QList<xml::Element> raffrescamento = sistemi[1].children(QStringLiteral("FontiEnergeticheUtilizzate"));
    ASSERT_EQ(raffrescamento.size(), 1);
    // The count goes on from the two heating sources and does not start again with the system. The
    // element read next is the link back to the system, which has its own numbering.
    EXPECT_EQ(Testo(raffrescamento[0], "IDFontiEnergeticheUtilizzate"), "3");
    EXPECT_EQ(Testo(raffrescamento[0], "IDSistemaEdificioImpianto"), "2");
    EXPECT_EQ(Testo(sistemi[1], "IndiceEmissioneCO2"), "0.40");  // 20 kg over the cooled 50 m²
    // the building: 170 kg over 100 m², after the last system
    EXPECT_EQ(Testo(d, "IndiceEmissioneCO2"), "1.70");
    const QStringList figli = Figli(Certificato(d));
    // The building's index bears the same name as those inside the systems; here it is sought
    // among the direct children of the certificate and must follow the last system at once.
    EXPECT_EQ(figli.indexOf("IndiceEmissioneCO2"), figli.lastIndexOf("SistemaEdificioImpianto") + 1);
    // the record: each service's sum over its carriers; a service without emissions back to 0
    sace->DBISAMTableQUADROSACE.refresh();
    // Gas and electricity together, 100 + 50 kg. The builder wrote this to the table, so the
    // record is read again first.
    EXPECT_DOUBLE_EQ(CampoSACE("CO2RSC").asDouble(), 150.0);
    EXPECT_DOUBLE_EQ(CampoSACE("CO2RFC").asDouble(), 20.0);
    // The figure of 99 is gone: emissions are rewritten for services that the plant does not have,
    // too.
    EXPECT_DOUBLE_EQ(CampoSACE("CO2TRA").asDouble(), 0.0);
}

TEST_F(XMLSACETest, TheCombinedSystemSplitsItsEmissionsAndOtherFuelsUseTheProjectsData)
{
    // With the mixed plant the file has one system for two services, while the record keeps a
    // separate emission figure for each.
    ImpostaSACE({{"IMPIANTORSC", true}, {"IMPIANTOACS", true},
                 {"TIPOIMPIANTO_ACS", QStringLiteral("Impianto termico MISTO per la climatizzazione e la produzione di ACS")},
                 {"SUPERFICIEUTILE", 200.0}});
    Consegnata("Metano", {{"RSC", 300.0}, {"ACS", 100.0}});
    // a fuel of the project that the registry does not list: in the fuel table and the summary
    AggiungiRigaProva(pratica->DBISAMTableCOMBUSTIBILI, {{"DESCRIZIONE", QStringLiteral("Biogas")}, {"FP_REN", 0.8},
                                                         {"FP_NREN", 0.3}, {"FATTORECO2", 0.05}});
    // The summary gives the consumption per service in the fuel's own unit, 30 + 10, and the row
    // below the delivered energy, 150 + 50. The carrier factor is the ratio of the two.
    AggiungiRigaProva(riepilogo, {{"COMBUSTIBILE", QStringLiteral("Biogas")}, {"RSCCONSUMO", 30.0}, {"ACSCONSUMO", 10.0}});
    Consegnata("Biogas", {{"RSC", 150.0}, {"ACS", 50.0}});
    // another one that neither table knows
    Consegnata("Idrogeno", {{"RSC", 20.0}});
    const xml::Document d = Documento();
    const QList<xml::Element> fonti = Sistemi(d)[0].children(QStringLiteral("FontiEnergeticheUtilizzate"));
    ASSERT_EQ(fonti.size(), 3);
    EXPECT_EQ(Testo(fonti[0], "IDTipoFonteEnergetica"), "304");
    EXPECT_EQ(Testo(fonti[0], "EnergiaTermicaUtile"), "400.00");  // heating plus hot water
    // Delivered energy of both services times the factor, 400 × 0.2.
    EXPECT_EQ(Testo(fonti[0], "EmissioniCO2"), "80.00");
    // A fuel outside the registry adds its name after the energy and puts the quantity before the
    // carrier factor, the reverse of a listed fuel.
    EXPECT_EQ(Figli(fonti[1]),
              QStringList({"IDFontiEnergeticheUtilizzate", "IDTipoFonteEnergetica", "IDSistemaEdificioImpianto",
                           "EnergiaTermicaUtile", "AltroFonteEnergeticaUtilizzata", "FattoreConversioneEnergiaPrimariaRen",
                           "FattoreConversioneEnergiaPrimariaRnen", "FattoreConversioneEnergiaPrimariaTotale",
                           "EnergiaPrimariaRen", "EnergiaPrimariaRnen", "EnergiaPrimariaTotale", "QuantitaAnnuaConsumata",
                           "FattoreConversioneVettore", "FattoreConversioneCO2", "EmissioniCO2"}));
    // Code 1 is the generic one, and the name in the next element is what tells the fuel.
    EXPECT_EQ(Testo(fonti[1], "IDTipoFonteEnergetica"), "1");
    EXPECT_EQ(Testo(fonti[1], "AltroFonteEnergeticaUtilizzata"), "Biogas");
    // The sum of the project's own factors, 0.8 + 0.3.
    EXPECT_EQ(Testo(fonti[1], "FattoreConversioneEnergiaPrimariaTotale"), "1.10");
    // 200 kWh × 0.8; the energy is again that of heating plus hot water.
    EXPECT_EQ(Testo(fonti[1], "EnergiaPrimariaRen"), "160.00");
    EXPECT_EQ(Testo(fonti[1], "QuantitaAnnuaConsumata"), "40.00");
    // Not a stored factor but 40 / 200, the consumption over the delivered energy.
    EXPECT_EQ(Testo(fonti[1], "FattoreConversioneVettore"), "0.20");
    // 200 × 0.05, with the emission factor from the project's fuel table.
    EXPECT_EQ(Testo(fonti[1], "EmissioniCO2"), "10.00");
    // unknown to both: renewable 0, non-renewable 1, and nothing after the primary energies
    EXPECT_EQ(Testo(fonti[2], "FattoreConversioneEnergiaPrimariaRen"), "0.00");
    EXPECT_EQ(Testo(fonti[2], "FattoreConversioneEnergiaPrimariaRnen"), "1.00");
    // With the fallback factors all the delivered energy counts as non-renewable: 20 × 1.
    EXPECT_EQ(Testo(fonti[2], "EnergiaPrimariaRnen"), "20.00");
    // Quantity and emissions need data that nobody gives for this fuel, so their elements are left
    // out and no zero is written.
    EXPECT_EQ(Figli(fonti[2]).back(), "EnergiaPrimariaTotale");
    EXPECT_EQ(Testo(Sistemi(d)[0], "IndiceEmissioneCO2"), "0.45");  // 90 kg over 200 m²
    sace->DBISAMTableQUADROSACE.refresh();
    // 60 + 7.5 = 67.5 kg for heating, and 20 + 2.5 = 22.5 kg for hot water on the next line.
    // Together they are the 90 kg of the single system in the file.
    EXPECT_DOUBLE_EQ(CampoSACE("CO2RSC").asDouble(), 300 * 0.2 + 150 * 0.05);
    EXPECT_DOUBLE_EQ(CampoSACE("CO2ACS").asDouble(), 100 * 0.2 + 50 * 0.05);
}

TEST_F(XMLSACETest, WithoutEmissionsThereIsNoIndex)
{
    ImpostaSACE({{"IMPIANTORSC", true}, {"SUPERFICIEUTILE", 100.0}});
    // A fuel without an emission factor: energy is delivered, yet nothing can be said of its
    // emissions.
    Consegnata("Idrogeno", {{"RSC", 20.0}});
    const xml::Document d = Documento();
    // Absent and not "0.00", which would declare a plant without emissions. The same holds for the
    // building on the next line.
    EXPECT_EQ(Testo(Sistemi(d)[0], "IndiceEmissioneCO2"), "(assente)");
    EXPECT_EQ(Testo(d, "IndiceEmissioneCO2"), "(assente)");
}

TEST_F(XMLSACETest, TheFileIsSavedInTheNamespaceOfTheSetting)
{
    const QString file = dir.filePath(QStringLiteral("sace.xml"));
    QFile vecchio(file);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    // The path already holds a file, so the save has to replace its content completely.
    vecchio.write("<vecchio/>");
    vecchio.close();
    ImpostaSACE({{"SUPERFICIEUTILE", 100.0}, {"DATAEMISSIONE", QDate(2016, 3, 1)}});
    ScriviXMLSACE(*sace, file);
    // Read back from disk, so the checks see what was saved and not the document in memory.
    const xml::Document d = xml::Document::load(file);
    EXPECT_EQ(d.root().name(), "Cert2016");
    EXPECT_EQ(d.root().attribute(QStringLiteral("xmlns")), QLatin1String(kSpazioNomi));
    EXPECT_EQ(Figli(d.root()), QStringList({"Certificato"}));

    // without the setting nothing is written
    os::ProgramSettings s = os::programSettings();
    s.NamespaceXMLSACE.clear();
    os::setProgramSettings(s);
    // Read before the failing call, to compare the file left on disk with it.
    const QByteArray prima = LeggiFileProva(file);
    EXPECT_THROW(ScriviXMLSACE(*sace, file), ErroreEsportazioneXML);
    // The setting must be checked before the file is opened for writing; opening it first would
    // already have emptied the previous export.
    EXPECT_EQ(LeggiFileProva(file), prima);
}

// A certificate as a certifier completes it for a requalified detached house with a combined
// boiler, cooling, lighting and photovoltaics.
void CompletaCertificatoSACE(ContestoSACE &sace, db::Table &verifiche)
{
    // These values feed a file that is compared byte by byte, so changing one that is exported
    // means reviewing the stored copy again. The note contains an ampersand, which has to be
    // escaped for the file to stay well formed. The latitude of 44° 29' 38" is about 44.494 in
    // degrees.
    progetto_certificato_prova::Imposta(
        sace.DBISAMTableQUADROSACE,
        {{"INDIRIZZO", QStringLiteral("Via dell'Indipendenza 8")}, {"CIVICO", QStringLiteral("8")},
         {"CAP", QStringLiteral("40121")}, {"DESTINAZIONEUSO", QStringLiteral("E1 (1)")},
         {"ANNOCOSTRUZIONE", QStringLiteral("1968")}, {"PIANO", QStringLiteral("T")}, {"INTERNO", QStringLiteral("2")},
         {"RIFTIPOATTESATO", QStringLiteral("Intero edificio")}, {"NUMEROUNITA", 1}, {"MOTIVAZIONEATTESTATO", 2},
         {"DATAEMISSIONE", QDate(2016, 9, 12)}, {"TIPOINTERVENTOEDILIZIO", QStringLiteral("Ristrutturazione edilizia totale")},
         {"TITOLOABILITATIVO", 0}, {"DATATITOLOABILITATIVO", QDateTime(QDate(2015, 4, 2), QTime())},
         {"NUMTITOLOABILITATIVO", QStringLiteral("PG 2015/118")},
         {"METODOLOGIACALCOLO", QStringLiteral("Procedura e metodi di calcolo da rilievo sull'edificio (all. A-3 punto 3.2, 4.2)")},
         {"SOTTOMETODOLOGIACALCOLO", QStringLiteral("Metodo semplificato (all. A-3 punto 4.2.b)")},
         {"TIPOORIGINEDATI", QStringLiteral("Rilievo in sito")}, {"SOPRALLUOGO", true},
         {"DATA_SOPRALLUOGO", QDateTime(QDate(2016, 9, 1), QTime())}, {"SUPERFICIEUTILE", 150.0}, {"VOLUMELORDO", 540.0},
         {"SUPERFICIEDISPERDENTE", 410.0}, {"RAPPORTOSV", 0.76}, {"SUPERFICIEUTILERFC", 90.0}, {"VOLUMELORDORFC", 300.0},
         {"EPI", 95.4}, {"EPHNDLIM", 70.2}, {"ASOLASUP", 0.025}, {"YIE", 0.12}, {"TIPOLOGIAEDILIZIA", 3},
         {"CARATTERISTICHEEDILIZIE", QStringLiteral("Muratura portante")},
         {"TIPOOPACHE_VERT", QStringLiteral("Muratura in blocchi forati")}, {"U_OPACHE_VERT", 0.95},
         {"U_MEDIA_OPACHE_VERT", 0.98}, {"TIPOOPACHE_COPER", QStringLiteral("Solaio in laterocemento")},
         {"U_OPACHE_COPER", 1.2}, {"U_MEDIA_OPACHE_COPER", 1.25}, {"TIPOBASAMENTO", QStringLiteral("Solaio in cemento")},
         {"U_BASAMENTO", 1.1}, {"U_MEDIA_BASAMENTO", 1.1}, {"TIPOVETRI", QStringLiteral("PVC+ vetrocamera")},
         {"U_VETRI", 2.8}, {"U_MEDIA_VETRI", 2.9}, {"IMPIANTORSC", true}, {"IMPIANTOACS", true}, {"IMPIANTORFC", true},
         {"TIPOIMPIANTO_ACS", QStringLiteral("Impianto termico MISTO per la climatizzazione e la produzione di ACS")},
         {"RISCALDAMENTOANNO", 2010}, {"POTENZA_RISCALDAMENTO", 24.0}, {"SIS_GENERAZIONE", QStringLiteral("caldaia")},
         {"SIS_DISTRIBUZIONE", QStringLiteral("Impianti di riscaldamento autonomi in edificio singolo")},
         {"SIS_REGOLAZIONE", QStringLiteral("Solo per singolo ambiente")},
         {"SIS_EMISSIONE", QStringLiteral("Radiatori su parete interna")}, {"RSC_CATASTOIMPIANTI", QStringLiteral("BO-0042")},
         {"RAFFRESCAMENTOANNO", 2014}, {"POTENZA_RFC", 5.0}, {"RFCETAG", 2.6},
         {"SIS_GENERAZIONE_RFC", QStringLiteral("pompa di calore")}, {"SIS_EMISSIONE_RFC", QStringLiteral("Ventilconvettori")},
         {"SIS_REGOLAZIONE_RFC", QStringLiteral("Solo di zona")}, {"ILLUMINAZIONEINCLUSO", true},
         {"ILLUMINAZIONEANNO", 2012}, {"POTENZA_ILL", 0.8}, {"ILLETAG", 1.0}, {"FOTOVOLTAICOINCLUSO", true},
         {"FOTOVOLTAICOANNO", 2013}, {"POTENZA_FV", 3.0}, {"FOTOVOLTAICO_PRODUZIONE", 3600.0},
         {"FOTOVOLTAICO_CONSUMATA", 2100.0}, {"FOTOVOLTAICO_EXPORTED", 1500.0}, {"QH", 12000.0}, {"QHW", 2250.0},
         {"QC", 12.3}, {"FABBILLUMINAZIONE", 4.1}, {"RSC_EP_REN", 3.2}, {"RSC_EP_NREN", 110.5}, {"ACS_EP_REN", 1.1},
         {"ACS_EP_NREN", 19.4}, {"RFC_EP_REN", 2.0}, {"RFC_EP_NREN", 8.1}, {"ILL_EP_REN", 0.5}, {"ILL_EP_NREN", 3.9},
         {"EPGLREN", 6.8}, {"EPGLNREN", 141.9}, {"EPGLEDRIF", 98.7}, {"RIFERIMENTINEWEPGLNREN", 101.2},
         {"RIFERIMENTINEWCLASSE", QStringLiteral("C")}, {"CLASSE", QStringLiteral("E")}, {"LATITUDINEGRADI", 44},
         {"LATITUDINEPRIMI", 29}, {"LATITUDINESECONDI", 38}, {"LONGITUDINEGRADI", 11}, {"LONGITUDINEPRIMI", 20},
         {"LONGITUDINESECONDI", 34}, {"ENERGIAESPORTATA", 1500.0}, {"NOTE", QStringLiteral("Isolare la copertura & i serramenti")},
         {"EPGLNRENRAGG", 88.4}, {"CLASSERAGG", QStringLiteral("C")}, {"PROGARCH_NOME", QStringLiteral("Luca")},
         {"PROGARCH_COGNOME", QStringLiteral("Verdi")}, {"PROGARCH_AZIENDA", QStringLiteral("Studio Verdi")},
         {"COSTRUTTORE", QStringLiteral("Edil Emilia Srl")}});
    // The grids are not part of the record and are filled separately. A cell left empty, such as
    // the last one here, gives no element.
    sace.righeDatiCatastali = {{"112", "345", "7", ""}};
    sace.righeProprietari = {{"PF", "Bianchi", "Anna", "BNCNNA80A41A944X"}};
    // The years of 11.6 round to 12; the index and the class repeat the reachable ones of the
    // record.
    sace.righeRaccomandazioni = {{"REN 1 Fabbricato - Involucro opaco", "Cappotto termico", "1", "11.6", "88.4", "C"}};
    // The reference total of 10530 over 150 m² is 70.2, the same figure as EPHNDLIM. The record's
    // EPI of 95.4 is about 1.36 times that, within the 1.7 of average quality.
    AggiungiRigaProva(verifiche, {{"IDUNICOEDIFICIO", -1}, {"ORDINE", 70}, {"IDIMPIANTO", -1},
                                  {"UNITAMISURA", QStringLiteral("kWh")}, {"TOTALE_2021", 10530.0}});
    // Heating and hot water rows both count, because the combined plant adds them up: 12000 + 2250
    // = 14250 kWh.
    for (const auto &[tipo, totale] : {std::pair{"QH,gn,out", 12000.0}, {"QW,gn,out", 2250.0}})
        AggiungiRigaProva(verifiche, {{"IDUNICOEDIFICIO", -1}, {"ORDINE", 71}, {"IDIMPIANTO", -1},
                                      {"TIPOCALCOLO", QLatin1String(tipo)}, {"TOTALE", totale}});
}

TEST_F(XMLSACETest, TheFixturesFileMatchesItsReviewedCopy)
{
    CompletaCertificatoSACE(*sace, contesto->DBISAMTableVERIFICHEMENSILITEMP);
    // The cooling result goes into a table of its own, apart from heating and hot water. It agrees
    // with the record: 12.3 × 90 m² = 1107.
    RigaUtile(contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP, "QC,gn,out", 1107.0);
    Consegnata("Metano", {{"RSC", 13500.0}, {"ACS", 2600.0}});
    // One carrier serves four services. The combined system takes 180 + 40 = 220 kWh of it, while
    // cooling and lighting have their own sources.
    Consegnata("Elettricità", {{"RSC", 180.0}, {"ACS", 40.0}, {"RFC", 426.0}, {"ILL", 615.0}});
    const QString file = dir.filePath(QStringLiteral("Casa Bianchi.XML"));
    ScriviXMLSACE(*sace, file);
    const QByteArray testo = LeggiFileProva(file);
    // The copy is found through the environment variable QV_TEST_DATA, which must be set for this
    // test; otherwise the path starts at the root and leads nowhere.
    const QString copia = qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/certificates/regional/golden/sace_completo.xml");
    // The comparison covers spaces, line ends and element order as well as values, so a change in
    // layout alone makes it fail.
    EXPECT_EQ(testo, LeggiFileProva(copia)) << file.toStdString();
    const convalida::Esito e = convalida::BenFormato(file);
    EXPECT_TRUE(e.valido) << e.messaggi.toStdString();
    // Reading the file and writing it again in the tabbed layout must give the same bytes, so
    // nothing is lost or changed on the way in.
    EXPECT_EQ(xml::Document::load(file).toBytes(xml::Layout::Tabbed), testo);
}

} // namespace
