// The Veneto registry file read back as the registry reads it: the elements of the fixture's
// file against its reviewed copy, the value rule on texts and numbers, the services' flags, the
// class references, the owner abroad, and what is listed instead of a file.

#include "../celeste_fixture.h"
#include "certificates/regional/veneto/dati_veneto.h"
#include "certificates/regional/veneto_fixture.h"
#include "certificates/regional/veneto/xml_veneto.h"
#include "common/recorded_messages.h"
#include "support/convalida_xml.h"

namespace {

// Sets up a calculated project, exports it to a file in the test's directory, and parses that file
// back, so the checks concern what was written rather than what is in memory. A test changes
// fields of the registry record with ImpostaVeneto, then calls Scrivi when it expects a file or
// Esporta when it expects a refusal, and reads single elements through Testo. The record and the
// file path last for the whole test, so values set for one case remain until they are set again,
// and each export that succeeds replaces the previous file. ScriviXMLVENET is the variant that
// reports to the user, and its messages end up in messaggi.
class XmlVenetoTest : public VenetoTest {
protected:
    void SetUp() override
    {
        // The base creates the context behind veneto and opens its tables, so it has to come
        // before the other steps. The project's rows must exist before PrelevaDatiVENET gathers
        // from them. CompletaVeneto comes last, with the fields the gathering does not fill, such
        // as the cadastral sheet and the issue date, without which the export is refused.
        VenetoTest::SetUp();
        ProgettoVeneto();
        veneto->CalcolaResidenziale();
        PrelevaDatiVENET(*veneto, false);
        CompletaVeneto();
    }
    QString File() const { return dir.filePath(QStringLiteral("Casa.XML")); }
    EsitoVENET Esporta() { return EsportaDocumentoVENET(*veneto, File()); }
    // The document written, or the test fails with what was listed.
    xml::Document Scrivi()
    {
        // A refusal is recorded as a non-fatal failure, and a document with just an empty root is
        // returned. The calling test can then go on, and its reads fail on the elements they ask
        // for.
        const EsitoVENET esito = Esporta();
        EXPECT_TRUE(esito.scritto) << esito.messaggio.toStdString();
        return esito.scritto ? xml::Document::load(File()) : xml::Document::parse("<certificato/>");
    }
    // The path starts below the root, with one element name per step: "edificio/volume_riscaldato"
    // is a child of a child of the root.
    static QString Testo(const xml::Document &d, const QString &percorso)
    {
        xml::Element e = d.root();
        for (const QString &nome : percorso.split(u'/'))
            e = e.child(nome);
        // An absent element fails here, while one that is present but empty returns an empty text.
        // The payback test needs the two kept apart.
        EXPECT_FALSE(e.isNull()) << percorso.toStdString();
        return e.text();
    }
    // As a member it exists before SetUp runs. The test that expects exactly one message therefore
    // also relies on the setup raising none.
    RecordedMessages messaggi;
};

TEST_F(XmlVenetoTest, TheFixturesFileMatchesItsReviewedCopy)
{
    ImpostaVeneto({{"INTERNO", QString()}, {"SCALA", QStringLiteral("B")}, {"NOTE1", QStringLiteral("Spessore 12 cm")},
                   {"INFOAGGIUNTIVE", QStringLiteral("Sopralluogo con il proprietario: è tutto in ordine")}});
    Scrivi();
    // The comparison is on raw bytes, so the declaration, the order of the elements, the spacing
    // and the encoding all count, which a comparison of parsed trees could miss.
    const QByteArray testo = LeggiFileProva(File());
    ASSERT_TRUE(testo.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    EXPECT_FALSE(testo.contains(">\n<"));  // compact
    EXPECT_FALSE(testo.contains('\t'));
    EXPECT_TRUE(testo.contains("è tutto in ordine"));  // UTF-8
    // QV_TEST_DATA must name the folder of the test data. When it is unset the path begins at
    // "/certificates" and the reviewed copy is not found.
    const QString copia = qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/certificates/regional/golden/veneto.xml");
    EXPECT_EQ(testo, LeggiFileProva(copia)) << File().toStdString();
    const convalida::Esito e = convalida::BenFormato(File());
    EXPECT_TRUE(e.valido) << e.messaggi.toStdString();
    // Parsing the file and writing it again in the compact layout must give back the same bytes,
    // declaration included.
    EXPECT_EQ(xml::Document::load(File()).toBytes(xml::Layout::Compact), testo);
}

TEST_F(XmlVenetoTest, FlagsStandOnlyForTheServicesNotIncluded)
{
    // CompletaVeneto gives a year only to heating, hot water and renewables. Cooling and lighting
    // get their data here, before the cases that include them.
    ImpostaVeneto({{"RAFFRESCAMENTOANNO", QStringLiteral("2012")}, {"RAFFRESCAMENTOPOTENZANOMINALE", 6.0},
                   {"RAFFRESCAMENTOTIPOLOGIA", QStringLiteral("4")}, {"RAFFRESCAMENTOCOMBUSTIBILE", QStringLiteral("4")},
                   {"ILLUMINAZIONEANNO", QStringLiteral("2013")}, {"ILLUMINAZIONEPOTENZANOMINALE", 1.5},
                   {"ILLUMINAZIONETIPOLOGIA", QStringLiteral("7")}});
    // The same index stands for the same service in tutti, bandiere, campi and each row of casi.
    // It is also the order in which the elements are expected in the file, so a new service must
    // go at the same place in all of them.
    const QStringList tutti = {QStringLiteral("riscaldamento"), QStringLiteral("acqua_calda_sanitaria"),
                               QStringLiteral("raffrescamento"), QStringLiteral("illuminazione"),
                               QStringLiteral("fonti_rinnovabili")};
    const QStringList bandiere = {QStringLiteral("riscaldamento_flag"), QStringLiteral("acquacalda_flag"),
                                  QStringLiteral("raffrescamento_flag"), QStringLiteral("illuminazione_flag"),
                                  QStringLiteral("fontirinnovabili_flag")};
    const char *const campi[] = {"RISCALDAMENTOINCLUSO", "ACSINCLUSO", "RAFFRESCAMENTOINCLUSO", "ILLUMINAZIONEINCLUSO",
                                 "FRINCLUSO"};
    // The second row is the opposite of the first, so each service is seen both as a section and
    // as a flag. The first gives riscaldamento, acqua_calda_sanitaria, raffrescamento_flag,
    // illuminazione_flag, fonti_rinnovabili.
    const std::array<bool, 5> casi[] = {{true, true, false, false, true}, {false, false, true, true, false},
                                        {true, true, true, true, true}};
    for (const auto &inclusi : casi) {
        for (size_t i = 0; i < inclusi.size(); ++i)
            ImpostaVeneto({{campi[i], inclusi[i]}});
        const xml::Document d = Scrivi();
        const xml::Element impianti = d.root().child(QStringLiteral("impianti"));
        QStringList attesi, trovati;
        for (size_t i = 0; i < inclusi.size(); ++i)
            attesi << (inclusi[i] ? tutti[int(i)] : bandiere[int(i)]);
        for (const xml::Element &e : impianti.children()) {
            // Every child is collected, so a service written in both forms, or an extra element,
            // fails the comparison too.
            trovati << e.name();
            if (e.name().endsWith(QLatin1String("_flag")))
                EXPECT_EQ(e.text(), QStringLiteral("false"));
        }
        EXPECT_EQ(trovati, attesi);
    }
}

TEST_F(XmlVenetoTest, PaybacksFromTwoToNineYearsOnly)
{
    // 2 and 9 are the last accepted values, 1 and 10 the first refused. A refused payback leaves
    // its element in place with no text, and the export still succeeds.
    for (const auto &[anni, testo] : {std::pair{1, ""}, std::pair{2, "2"}, std::pair{9, "9"}, std::pair{10, ""}}) {
        ImpostaVeneto({{"PRESTENERGRAGGTEMPORITORNO", anni}, {"TEMPORITORNO1", anni}});
        const xml::Document d = Scrivi();
        EXPECT_EQ(Testo(d, QStringLiteral("dati_edificio/tempo_ritorno")), QLatin1String(testo)) << anni;
        EXPECT_EQ(Testo(d, QStringLiteral("raccomandazioni/tempo_ritorno")), QLatin1String(testo)) << anni;
    }
}

TEST_F(XmlVenetoTest, NumbersLoseDecimalsToFitAndTextsFollowTheValueRule)
{
    // With this locale as default, a number formatted through it could come out as "1,234.50",
    // with a grouping comma.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // the file does not follow the locale
    ImpostaVeneto({{"EMCO2", 12345.678}, {"VOLUMELORDO", 1234567.0}, {"SUPERFICIEUTILE", 1234.5}, {"EPI", 0.0},
                   {"CIVICO", QStringLiteral("1.234")}, {"INTERNO", QString()}, {"SCALA", QStringLiteral("12,5")},
                   {"PROPRIETANUMTELEMAIL", QStringLiteral("049 123456 interno 45, centralino")}});
    const xml::Document d = Scrivi();
    // The default locale belongs to the whole process, so it is set back to Italian for whatever
    // runs next.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // In 12345.678 two decimals would take eight characters, so one is dropped. In short texts
    // that look like numbers the dot of "1.234" goes as a thousands separator and the comma of
    // "12,5" becomes a point. An empty text is written as one space, and the telephone is cut at
    // 20 characters.
    const struct {
        const char *percorso, *atteso;
    } casi[] = {
        {"dati_edificio/emissioni_co2", "12345.7"},
        {"edificio/volume_riscaldato", "1234567"},
        {"edificio/superficie_utile", "1234.50"},
        {"prestazioni_parziali/riscaldamento/indice_e_primaria", "0.00"},  // 0 is a value
        {"indirizzo_edificio/civico", "1234"},
        {"indirizzo_edificio/interno", " "},
        {"indirizzo_edificio/scala", "12.5"},
        {"dati_proprietario/telefono", "049 123456 interno 4"},
        {"riferimenti_catastali/foglio", "12"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(Testo(d, QLatin1String(c.percorso)), QString::fromUtf8(c.atteso)) << c.percorso;
}

TEST(NumeroVENET, RoundedToFewerDecimalsUntilItFits)
{
    // The limit counts the sign and the point as well. 99999.96 takes eight characters with two
    // decimals and, rounded up to 100000.0, still eight with one, so it ends as "100000". No value
    // is returned when even the whole number is too long, as with the eight digits of 12345678.
    const struct {
        double valore;
        int massimo;
        std::optional<QString> atteso;
    } casi[] = {
        {12345.678, 7, QStringLiteral("12345.7")},    {1234.5, 7, QStringLiteral("1234.50")},
        {1234567, 7, QStringLiteral("1234567")},      {99999.96, 7, QStringLiteral("100000")},
        {-123.456, 7, QStringLiteral("-123.46")},     {-12345.65, 7, QStringLiteral("-12346")},
        {12345678, 7, std::nullopt},                  {12345678.9, 255, QStringLiteral("12345678.90")},
    };
    for (const auto &c : casi)
        EXPECT_EQ(NumeroVENET(c.valore, c.massimo), c.atteso) << c.valore;
}

TEST_F(XmlVenetoTest, AWholeNumberTooLongIsListedNeverCut)
{
    // 2.5 × 5000000 + 30 for class F has eight whole digits
    ImpostaVeneto({{"VOLUMELORDO", 12345678.0}, {"EPILIM", 5000000.0}});
    const EsitoVENET esito = Esporta();
    EXPECT_FALSE(esito.scritto);
    // The list also holds values that are present but do not fit. The limit itself has seven
    // digits and fits, as does class E at 1.75 × 5000000 + 24 = 8750024. Classes F and G both
    // overflow, yet the limit is named once.
    EXPECT_EQ(esito.mancanti, (QStringList{QStringLiteral("2. EPi - LIMITE DI LEGGE"), QStringLiteral("3. VOLUME LORDO")}));
    EXPECT_FALSE(QFile::exists(File()));
}

TEST_F(XmlVenetoTest, ClassReferencesFromTheLimit)
{
    ImpostaVeneto({{"EPILIM", 60.0}});
    const char *const elementi[] = {"riferimento_legislativo", "riferimento_classeAA", "riferimento_classeA",
                                    "riferimento_classeB", "riferimento_classeC", "riferimento_classeD",
                                    "riferimento_classeE", "riferimento_classeF", "riferimento_classeG"};
    // Without hot water the classes from AA to F are 0.25, 0.5, 0.75, 1, 1.25, 1.75 and 2.5 times
    // the limit, and G repeats F. Hot water adds 9, 9, 12, 18, 21, 24 and 30 for a residential
    // building, and those amounts divided by r for the others: class B is 45 + 12 = 57, or 45 + 12
    // / 3 = 49. The legal reference equals class C.
    const struct {
        const char *caso;
        bool residenziale, acs;
        std::array<const char *, 9> attesi;
    } casi[] = {
        {"residential with hot water", true, true,
         {"78.00", "24.00", "39.00", "57.00", "78.00", "96.00", "129.00", "180.00", "180.00"}},
        // r = 1200 m³ / 400 m² = 3
        {"non-residential with hot water", false, true,
         {"66.00", "18.00", "33.00", "49.00", "66.00", "82.00", "113.00", "160.00", "160.00"}},
        {"without hot water", false, false, {"60.00", "15.00", "30.00", "45.00", "60.00", "75.00", "105.00", "150.00", "150.00"}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // The flag lives in the context, not in the record, so it is set directly over the value
        // that CalcolaResidenziale found in SetUp.
        veneto->lResidenziale = c.residenziale;
        ImpostaVeneto({{"ACSINCLUSO", c.acs}});
        const xml::Document d = Scrivi();
        for (size_t i = 0; i < std::size(elementi); ++i)
            EXPECT_EQ(Testo(d, QStringLiteral("classificazione_edificio/") + QLatin1String(elementi[i])),
                      QLatin1String(c.attesi[i]))
                << elementi[i];
        EXPECT_EQ(Testo(d, QStringLiteral("tipologia_edificio")), c.residenziale ? QStringLiteral("re") : QStringLiteral("in"));
    }
}

TEST_F(XmlVenetoTest, TheOwnersMunicipalityOrCountry)
{
    {
        // The archive holds "Padova", "PD" and "28060": the search ignores case, and the code is
        // padded with a zero to six digits.
        ImpostaVeneto({{"PROPRIETA_COMUNE", QStringLiteral("PADOVA")}, {"PROPRIETA_PROV", QStringLiteral("pd")}});
        const xml::Document d = Scrivi();
        EXPECT_EQ(Testo(d, QStringLiteral("dati_proprietario/cod_comune")), QStringLiteral("028060"));
        EXPECT_TRUE(d.root().child(QStringLiteral("dati_proprietario")).child(QStringLiteral("stato_estero")).isNull());
        EXPECT_EQ(Testo(d, QStringLiteral("riferimenti_catastali/cod_comune")), QStringLiteral("027042"));
        EXPECT_EQ(Testo(d, QStringLiteral("indirizzo_edificio/comune")), QStringLiteral("027042"));
    }
    {
        // With province EE the municipality field is taken as the name of a country, and
        // stato_estero takes the place of cod_comune.
        ImpostaVeneto({{"PROPRIETA_COMUNE", QStringLiteral("Svizzera")}, {"PROPRIETA_PROV", QStringLiteral("EE")}});
        const xml::Document d = Scrivi();
        EXPECT_EQ(Testo(d, QStringLiteral("dati_proprietario/stato_estero")), QStringLiteral("Svizzera"));
        EXPECT_TRUE(d.root().child(QStringLiteral("dati_proprietario")).child(QStringLiteral("cod_comune")).isNull());
    }
    {
        // TI is not EE and the archive has no Lugano, so neither reading applies and both fields
        // are listed.
        ImpostaVeneto({{"PROPRIETA_COMUNE", QStringLiteral("Lugano")}, {"PROPRIETA_PROV", QStringLiteral("TI")}});
        EXPECT_EQ(Esporta().mancanti,
                  (QStringList{QStringLiteral("1. PROPRIETARIO | RESIDENTE IN"), QStringLiteral("1. PROPRIETARIO | PROVINCIA")}));
    }
    {
        // a building in a municipality that the archive lacks, or in a province that is not its
        // own, has no code of the file's own: the export names it
        ImpostaVeneto({{"PROPRIETA_COMUNE", QStringLiteral("Padova")}, {"PROPRIETA_PROV", QStringLiteral("PD")}});
        // The owner is valid again by now, so the building's municipality is the one entry left in
        // the list.
        for (const auto &[comune, sigla, motivo] :
             {std::tuple{"ATLANTIDE", "VE", "Il comune \"ATLANTIDE\" non è presente nell'archivio dei comuni"},
              std::tuple{"VENEZIA", "PD", "Il comune \"VENEZIA\" non è nella provincia \"PD\": l'archivio dei comuni ha "
                                          "VENEZIA (VE)"}}) {
            // These go to the project's general data, not to the registry record, and the export
            // picks them up without a new gathering.
            ImpostaDati({{"COMUNE", QLatin1String(comune)}, {"SIGLA", QLatin1String(sigla)}});
            // The earlier blocks wrote a file at this same path, which would make the check that
            // none exists fail.
            QFile::remove(File());
            EXPECT_EQ(Esporta().mancanti,
                      QStringList{QStringLiteral("Codice ISTAT del comune dell'edificio: ") + QString::fromUtf8(motivo)});
            EXPECT_FALSE(QFile::exists(File()));
        }
    }
}

TEST_F(XmlVenetoTest, WhatIsMissingIsListedAndNoFileIsWritten)
{
    // Only the two null values are to be listed: an emission of 0 counts as given, and an empty
    // INTERNO is allowed.
    ImpostaVeneto({{"FOGLIO", QVariant()}, {"DATAEMISSIONE", QVariant()}, {"EMCO2", 0.0}, {"INTERNO", QString()}});
    EXPECT_FALSE(ScriviXMLVENET(*veneto, File()));
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].kind, RecordedMessage::Kind::Error);
    EXPECT_EQ(messaggi.texts()[0], QStringLiteral("Attenzione, sono stati riscontrati valori non validi nei seguenti campi: \n\n"
                                                  "1. FOGLIO\n7. DATA EMISSIONE CERTIFICATO\n\n"
                                                  "Impossibile creare il file. Inserire le informazioni mancanti."));
    EXPECT_FALSE(QFile::exists(File()));

    // Each field is emptied alone and must produce exactly its own label, which begins with a
    // section number.
    const struct {
        const char *campo;
        QVariant vuoto;
        const char *etichetta;
    } obbligatori[] = {
        {"UBICAZIONE", QString(), "1. EDIFICIO | INDIRIZZO"},
        {"PROPRIETA_COGN", QString(), "1. PROPRIETARIO | COGNOME"},
        {"EMCO2", QVariant(), "2. EMISSIONI DI CO2"},
        {"EPIINV", QVariant(), "2. EPi,inv - INDICE INVOLUCRO"},
        {"NUMAPPARTAMENTI", QVariant(), "3. NUMERO APPARTAMENTI"},
        {"RISCALDAMENTOANNO", QString(), "4. RISCALDAMENTO | ANNO INSTALLAZIONE"},
        {"ACSCOMBUSTIBILE", QString(), "4. ACQUA CALDA SANITARIA | COMBUSTIBILE"},
        {"FRANNO", QString(), "4. FONTI RINNOVABILI | ANNO INSTALLAZIONE"},
    };
    for (const auto &o : obbligatori) {
        SCOPED_TRACE(o.campo);
        // On the first round this also fills in the sheet and the issue date removed above, which
        // would otherwise appear in every list.
        CompletaVeneto();
        // CompletaVeneto does not set all of these fields, UBICAZIONE and EMCO2 among them, so the
        // old value is kept and put back after the check. Otherwise the next field's list would
        // have two entries.
        const QVariant prima = CampoVeneto(o.campo).value();
        ImpostaVeneto({{o.campo, o.vuoto}});
        EXPECT_EQ(Esporta().mancanti, QStringList{QLatin1String(o.etichetta)});
        ImpostaVeneto({{o.campo, prima}});
    }
    // Drops the error recorded above, so that the final comparison sees the success message alone.
    messaggi.clear();
    CompletaVeneto();
    EXPECT_TRUE(ScriviXMLVENET(*veneto, File()));
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Esportazione completata, il file ") + File()
                                            + QStringLiteral(" è stato creato.")});
}

} // namespace
