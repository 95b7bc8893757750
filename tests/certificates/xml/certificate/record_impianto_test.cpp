// The plant, classification and recommendation records of the certificate body, per format,
// and the records as the registry's schema reads them.

#include "certificates/xml/certificate/record_energia.h"
#include "certificates/xml/certificate/record_impianto.h"
#include "certificates/xml/certificate/record_raccomandazione.h"
#include "platform/xml/document.h"
#include "../sotto_ogni_locale.h"
#include "support/convalida_xml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Name and text of every child, "nome=testo", and the children of `vettoriEnergeticiUtilizzati`
// as "vettore=codice" after it.
QStringList Figli(const xml::Element &e)
{
    // The list keeps document order, so comparing it checks the sequence of the elements as well
    // as their content.
    QStringList t;
    for (const xml::Element &f : e.children()) {
        t << f.name() + u'=' + f.text();
        // The two leading spaces tell a nested element from a direct child. Deeper levels are not
        // listed.
        for (const xml::Element &v : f.children())
            t << QStringLiteral("  ") + v.name() + u'=' + v.text();
    }
    return t;
}

// A missing child and an empty one both give an empty text here. Tests that must tell them apart
// call isNull on the element instead.
QString Figlio(const xml::Element &e, const char *nome) { return e.child(QLatin1String(nome)).text(); }

} // namespace

TEST(RecordImpianto, DatiImpiantoPerFormato)
{
    const QStringList vettori{QStringLiteral("0"), QStringLiteral("8")};
    // What format 4 writes for the call below: both carriers, a dash where no register code is
    // given, and the power 24.456 rounded to two decimals as 24.46.
    const QStringList formato4{
        QStringLiteral("tipoImpianto=0"),
        QStringLiteral("descrizioneImpianto=Caldaia standard Rossi"),
        QStringLiteral("annoInstallazione=1985"),
        QStringLiteral("codiceCatastoRegionaleImpiantiTermici=-"),
        QStringLiteral("vettoriEnergeticiUtilizzati="),
        QStringLiteral("  vettore=0"),
        QStringLiteral("  vettore=8"),
        QStringLiteral("potenzaNominale=24.46"),
    };
    // the 2.0.0 schema takes one carrier per plant
    QStringList formato3 = formato4;
    formato3.removeAll(QStringLiteral("  vettore=8"));
    // Format 5 differs in two places: a missing register code becomes 0 instead of a dash, and the
    // first carrier alone is kept.
    const QStringList formato5{
        QStringLiteral("tipoImpianto=0"),
        QStringLiteral("descrizioneImpianto=Caldaia standard Rossi"),  // as printed, in every format
        QStringLiteral("annoInstallazione=1985"),
        QStringLiteral("codiceCatastoRegionaleImpiantiTermici=0"),
        QStringLiteral("vettoriEnergeticiUtilizzati="),
        QStringLiteral("  vettore=0"),
        QStringLiteral("potenzaNominale=24.46"),
    };
    // The regional variant v4RL is expected to write the same record as v4.
    const std::pair<FormatoXML, QStringList> attesi[] = {
        {FormatoXML::v3, formato3}, {FormatoXML::v4, formato4}, {FormatoXML::v4RL, formato4}, {FormatoXML::v5, formato5}};
    // Run through SottoOgniLocale because the power must be written with a decimal point whatever
    // locale is in force.
    SottoOgniLocale([&](const std::string &dove) {
        for (const auto &[formato, atteso] : attesi) {
            // A new writer for each format, so the result of completa below belongs to this one
            // record.
            ScritturaXML scrittura(formato);
            xml::Document d = xml::Document::create(QStringLiteral("impianto"));
            ScriviDatiImpianto(scrittura, d.root(), QStringLiteral("0"), QStringLiteral("Caldaia standard Rossi"), false,
                               24.456, vettori, QString(), QStringLiteral("1985"));
            EXPECT_EQ(Figli(d.root()), atteso) << ProfiloFormato(formato).nome.toStdString() << " " << dove;
            // Keeping one carrier out of two, as formats 3 and 5 do, must not count as an
            // incomplete record.
            EXPECT_TRUE(scrittura.completa());
        }
    });
}

TEST(RecordImpianto, AnnoCatastoEVettori)
{
    // The typed year and the text expected in the file, empty when the element must be left out. A
    // year is a whole number from 1000 up, with blanks around it trimmed: 999 and 985 are dropped,
    // and so is 1985 with a decimal part, whether after a comma or a point.
    const std::pair<const char *, const char *> anni[] = {
        {"999", ""}, {"1000", "1000"}, {"985", ""}, {"n.d.", ""}, {"", ""}, {" 2010 ", "2010"}, {"1985,5", ""}, {"1985.5", ""},
    };
    SottoOgniLocale([&](const std::string &dove) {
        for (const auto &[anno, scritto] : anni) {
            ScritturaXML scrittura(FormatoXML::v5);
            xml::Document d = xml::Document::create(QStringLiteral("impianto"));
            ScriviDatiImpianto(scrittura, d.root(), QStringLiteral("31"), QString(), false, 0, {}, QStringLiteral("X"),
                               QLatin1String(anno));
            const xml::Element a = d.root().child(QStringLiteral("annoInstallazione"));
            // An empty expected text means that the element is absent, not that it is written
            // empty; the text check below could not tell the two apart.
            EXPECT_EQ(a.isNull(), *scritto == 0) << '"' << anno << "\" " << dove;
            EXPECT_EQ(a.text().toStdString(), scritto) << anno;
            // No description and no carriers: neither element.
            EXPECT_TRUE(d.root().child(QStringLiteral("descrizioneImpianto")).isNull());
            EXPECT_TRUE(d.root().child(QStringLiteral("vettoriEnergeticiUtilizzati")).isNull());
        }
    });

    // 259 characters whose last nine are all different, so a cut at the wrong place shows: the
    // first 255 end in "bcdef".
    const QString lungo = QString(250, u'a') + QStringLiteral("bcdefghij");
    struct Caso {
        FormatoXML formato;
        QString catasto;
        bool vuoto;
        QString scritto;
    };
    // The flag vuoto matters only without a code: it replaces the placeholder, a dash or 0 by
    // format, with an empty element. A given code such as TO123 is written even when the flag is
    // set. Format 5 cuts the code at 255 characters, while v3 and v4RL write it whole.
    const Caso catasti[] = {
        {FormatoXML::v3, QString(), false, QStringLiteral("-")},
        {FormatoXML::v3, QString(), true, QString()},
        {FormatoXML::v4, QString(), false, QStringLiteral("-")},
        {FormatoXML::v5, QString(), false, QStringLiteral("0")},
        {FormatoXML::v5, QString(), true, QString()},
        {FormatoXML::v5, QStringLiteral("TO123"), true, QStringLiteral("TO123")},
        {FormatoXML::v3, lungo, false, lungo},
        {FormatoXML::v4RL, lungo, false, lungo},
        {FormatoXML::v5, lungo, false, lungo.left(255)},
    };
    for (const Caso &c : catasti) {
        ScritturaXML scrittura(c.formato);
        xml::Document d = xml::Document::create(QStringLiteral("impianto"));
        ScriviDatiImpianto(scrittura, d.root(), QStringLiteral("0"), QString(), c.vuoto, 1, {}, c.catasto, QString());
        const xml::Element e = d.root().child(QStringLiteral("codiceCatastoRegionaleImpiantiTermici"));
        // The element must be there even when its text is empty, unlike the year, which is
        // dropped.
        ASSERT_FALSE(e.isNull());
        EXPECT_EQ(e.text(), c.scritto) << ProfiloFormato(c.formato).nome.toStdString() << " " << c.catasto.size() << " " << c.vuoto;
    }
}

// The plant record of a service: its codes come from the certificate's type and fuel under the
// building's region, with the Veneto and Umbria variants.
TEST(RecordImpianto, ImpiantoDelServizio)
{
    struct Caso {
        FormatoXML formato;
        ServizioImpianto servizio;
        const char *tipo, *combustibile, *regione;
        const char *codice;
        QStringList vettori;
        const char *catasto;
    };
    using L = QStringList;
    using SI = ServizioImpianto;
    // Rows differ by one input where possible, to show what each decides. GASOLIO gives 14 in
    // PIEMONTE but 4 in UMBRIA, where v4 adds a second carrier, 13. The air-to-water heat pump is
    // 5 with electricity and 13 with Metano, so the fuel also affects the plant code. The region
    // is matched with its case: VENETO gives rv31 for the standard boiler in format 3, Veneto
    // gives 0. With rv31 the register code is empty for ProduzioneACS but a dash for heating.
    const Caso casi[] = {
        {FormatoXML::v5, SI::ClimatizzazioneInvernale, "Caldaia a condensazione", "GASOLIO", "PIEMONTE", "1", L{"14"}, "0"},
        {FormatoXML::v5, SI::ClimatizzazioneInvernale, "Caldaia a condensazione", "GASOLIO", "UMBRIA", "1", L{"4"}, "0"},
        {FormatoXML::v3, SI::ClimatizzazioneInvernale, "Caldaia a condensazione", "GASOLIO", "UMBRIA", "1", L{"4"}, "-"},
        {FormatoXML::v4, SI::ClimatizzazioneInvernale, "Caldaia a condensazione", "GASOLIO", "UMBRIA", "1", L{"4", "13"}, "-"},
        {FormatoXML::v5, SI::ProduzioneFontiRinnovabili, "Impianto fotovoltaico", "Energia elettrica", "PIEMONTE", "17", L{"0"}, "0"},
        {FormatoXML::v3, SI::ProduzioneFontiRinnovabili, "Impianto fotovoltaico", "Energia elettrica", "", "17", L{"0"}, "-"},
        {FormatoXML::v5, SI::ClimatizzazioneEstiva, "Pompa di calore aria-acqua", "Energia elettrica", "PIEMONTE", "5", L{"0"}, "0"},
        {FormatoXML::v5, SI::ClimatizzazioneEstiva, "Pompa di calore aria-acqua", "Metano", "PIEMONTE", "13", L{"1"}, "0"},
        {FormatoXML::v5, SI::Illuminazione, "Sconosciuto", "", "PIEMONTE", "31", L{"13"}, "0"},
        {FormatoXML::v5, SI::Illuminazione, "Sconosciuto", "", "UMBRIA", "36", L{"14"}, "0"},
        {FormatoXML::v3, SI::ClimatizzazioneInvernale, "Caldaia standard", "Metano", "VENETO", "rv31", L{"1"}, "-"},
        {FormatoXML::v3, SI::ProduzioneACS, "Caldaia standard", "Metano", "VENETO", "rv31", L{"1"}, ""},
        {FormatoXML::v3, SI::ProduzioneACS, "Caldaia standard", "Metano", "Veneto", "0", L{"1"}, "-"},
        {FormatoXML::v3, SI::TrasportoPersoneCose, "Ascensore idraulico", "Energia elettrica", "VENETO", "31", L{"0"}, "-"},
        {FormatoXML::v4, SI::TrasportoPersoneCose, "Ascensore idraulico", "Energia elettrica", "VENETO", "28", L{"0"}, "-"},
        {FormatoXML::v5, SI::TrasportoPersoneCose, "Ascensore idraulico", "Energia elettrica", "VENETO", "28", L{"0"}, "0"},
    };
    for (const Caso &c : casi) {
        // the reduced files, which the window writes for these regions
        ScritturaXML scrittura(c.formato);
        // Must be set before the record is written: rv31 is expected in the reduced file, while
        // the complete format 3 file checked after this loop gets 0 for the same boiler.
        scrittura.impostaFileRidotto(true);
        xml::Document d = xml::Document::create(QStringLiteral("climatizzazioneInvernale"));
        ImpiantoServizio impianto;
        impianto.tipo = QLatin1String(c.tipo);
        impianto.combustibile = QLatin1String(c.combustibile);
        impianto.anno = QStringLiteral("2001");
        impianto.potenza = 10;
        ScriviImpiantoServizio(scrittura, d.root(), c.servizio, impianto, QLatin1String(c.regione));
        const std::string dove = ProfiloFormato(c.formato).nome.toStdString() + " " + c.tipo + " " + c.regione;
        // ScriviImpiantoServizio appends its own impianto element to the parent it is given,
        // whereas ScriviDatiImpianto fills the element passed to it. Exactly one must appear.
        ASSERT_EQ(d.root().children().size(), 1) << dove;
        const xml::Element e = d.root().child(QStringLiteral("impianto"));
        EXPECT_EQ(Figlio(e, "tipoImpianto").toStdString(), c.codice) << dove;
        QStringList vettori;
        for (const xml::Element &v : e.child(QStringLiteral("vettoriEnergeticiUtilizzati")).children())
            vettori << v.text();
        // The whole list is compared, so a surplus carrier or a changed order fails too.
        EXPECT_EQ(vettori, c.vettori) << dove;
        EXPECT_EQ(Figlio(e, "codiceCatastoRegionaleImpiantiTermici").toStdString(), c.catasto) << dove;
    }
    // the complete 3.00 file has a public schema, whose plant codes are whole numbers: no "rv31"
    for (const SI servizio : {SI::ClimatizzazioneInvernale, SI::ProduzioneACS}) {
        // The reduced flag is left unset here, so this writer stands for the complete file. Both
        // services must then give the plain code 0 and a dash, including ProduzioneACS, whose
        // register code is empty in the reduced case.
        ScritturaXML scrittura(FormatoXML::v3);
        xml::Document d = xml::Document::create(QStringLiteral("climatizzazioneInvernale"));
        ImpiantoServizio impianto;
        impianto.tipo = QStringLiteral("Caldaia standard");
        impianto.combustibile = QStringLiteral("Metano");
        ScriviImpiantoServizio(scrittura, d.root(), servizio, impianto, QStringLiteral("VENETO"));
        const xml::Element e = d.root().child(QStringLiteral("impianto"));
        EXPECT_EQ(Figlio(e, "tipoImpianto"), QStringLiteral("0"));
        EXPECT_EQ(Figlio(e, "codiceCatastoRegionaleImpiantiTermici"), QStringLiteral("-"));
    }
}

// The type the certifier typed gives the code; a text that names no type of the list gives way
// to the generator's own kind, never to "Altro" for a known generator.
TEST(RecordImpianto, TheGeneratorsKindWhenTheTextNamesNoType)
{
    // The first two rows fall back on the generator's kind, once for an unknown text and once for
    // an empty one, and give 1. In the third the typed type wins over a kind that says otherwise
    // and gives 0. With neither usable, the last row ends at 31.
    const struct {
        const char *tipo, *genere, *codice;
    } casi[] = {
        {"Generatore murale", "CALDAIA A GAS A CONDENSAZIONE", "1"},
        {"", "CALDAIA A GAS A CONDENSAZIONE", "1"},
        {"Caldaia standard", "CALDAIA A GAS A CONDENSAZIONE", "0"},
        {"Generatore murale", "", "31"},
    };
    for (const auto &c : casi) {
        ScritturaXML scrittura(FormatoXML::v5);
        xml::Document d = xml::Document::create(QStringLiteral("climatizzazioneInvernale"));
        // The values follow the order of the fields: type, fuel, year, register code (left empty),
        // power, kind. A field inserted before the last would shift them.
        ImpiantoServizio impianto{QLatin1String(c.tipo), QStringLiteral("Metano"), QStringLiteral("2010"), {}, 24,
                                  QLatin1String(c.genere)};
        ScriviImpiantoServizio(scrittura, d.root(), ServizioImpianto::ClimatizzazioneInvernale, impianto, QStringLiteral("TOSCANA"));
        EXPECT_EQ(Figlio(d.root().child(QStringLiteral("impianto")), "tipoImpianto").toStdString(), c.codice)
            << c.tipo << " / " << c.genere;
    }
}

TEST(RecordImpianto, ImpiantiFontiRinnovabili)
{
    // One plant per line, its cells separated by the section sign in the order type, year, power,
    // register code. The sample mixes decimal comma and point and has an empty line and a line of
    // blanks, neither of which makes a plant: seven lines give five plants.
    const QString testo = QStringLiteral("Impianto fotovoltaico§2012§3,5§TO-1\r\n\r\nSolare termico§2010§4.25§\r\n"
                                         "Eolico§§§\r\nCogeneratore§1999\r\n   \r\nAltro§2000§n.d.§X");
    const QList<ImpiantoServizio> impianti = ImpiantiFontiRinnovabili(testo, QStringLiteral("Energia elettrica"));
    // Fatal, because the loop below indexes five entries.
    ASSERT_EQ(impianti.size(), 5);
    struct Atteso {
        const char *tipo, *anno, *catasto;
        double potenza;
    };
    const Atteso attesi[] = {
        {"Impianto fotovoltaico", "2012", "TO-1", 3.5},
        {"Solare termico", "2010", "", 4.25},
        {"Eolico", "", "", 0},
        {"Cogeneratore", "1999", "", 0},  // a short line: the missing cells are empty
        {"Altro", "2000", "X", 0},         // a power without digits is 0
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(impianti[i].tipo, QLatin1String(attesi[i].tipo));
        EXPECT_EQ(impianti[i].anno, QLatin1String(attesi[i].anno));
        EXPECT_EQ(impianti[i].catasto, QLatin1String(attesi[i].catasto));
        EXPECT_DOUBLE_EQ(impianti[i].potenza, attesi[i].potenza) << attesi[i].tipo;
        // The fuel is not in the text: the second argument is given to each plant read.
        EXPECT_EQ(impianti[i].combustibile, QStringLiteral("Energia elettrica"));
    }
    EXPECT_TRUE(ImpiantiFontiRinnovabili(QString(), QString()).isEmpty());
}

TEST(RecordImpianto, ClassificazioneEInterventoRaccomandato)
{
    // 257 characters; the closing "yz" lies just past the limit of 255, so format 5 must end on
    // the last x while the other formats keep both letters.
    const QString lunga = QString(255, u'x') + QStringLiteral("yz");
    for (const FormatoXML f : {FormatoXML::v3, FormatoXML::v4, FormatoXML::v5}) {
        ScritturaXML scrittura(f);
        xml::Document d = xml::Document::create(QStringLiteral("interventoRaccomandato"));
        ScriviInterventoRaccomandato(scrittura, d.root(), 3, lunga, 45.5, QStringLiteral("C"), 12, true);
        const QString descrizione = f == FormatoXML::v5 ? lunga.left(255) : lunga;
        // Numbers are written with two decimals, so 45.5 becomes 45.50, and the flag true becomes
        // 1. The class and the index sit one level down, inside classificazioneRaggiungibile.
        EXPECT_EQ(Figli(d.root()),
                  (QStringList{QStringLiteral("codice=3"), QStringLiteral("tipoInterventoRaccomandato=") + descrizione,
                               QStringLiteral("ristrutturazioneImportante=1"), QStringLiteral("tempoRitornoInvestimento=12"),
                               QStringLiteral("classificazioneRaggiungibile="), QStringLiteral("  classeEnergetica=C"),
                               QStringLiteral("  epglnren=45.50")}));
        xml::Document c = xml::Document::create(QStringLiteral("classificazione"));
        // The same pair of elements as in the recommendation, here written straight into the
        // element passed. 1234.567 is rounded to 1234.57, with no thousands separator.
        ScriviClassificazione(scrittura, c.root(), QStringLiteral("A4"), 1234.567);
        EXPECT_EQ(Figli(c.root()), (QStringList{QStringLiteral("classeEnergetica=A4"), QStringLiteral("epglnren=1234.57")}));
    }
    ScritturaXML scrittura(FormatoXML::v5);
    xml::Document d = xml::Document::create(QStringLiteral("interventoRaccomandato"));
    // Zero and false must be written as 0 and not left out: a missing element would read back as
    // an empty text and fail the two checks below.
    ScriviInterventoRaccomandato(scrittura, d.root(), 0, QString(), 10, QStringLiteral("B"), 0, false);
    EXPECT_EQ(Figlio(d.root(), "ristrutturazioneImportante"), QStringLiteral("0"));
    EXPECT_EQ(Figlio(d.root(), "tempoRitornoInvestimento"), QStringLiteral("0"));
}

// The records as the reduced file's public schema reads them: a test schema that includes it
// holds any number of plant, recommendation and classification records.
TEST(RecordImpianto, ConformiAlloSchemaDelRegistro)
{
    QTemporaryDir cartella;
    const QString xsd = QDir(qEnvironmentVariable("QV_TEST_DATA")).filePath(QStringLiteral("certificates/xml/schemas/APEx2015_v12.xsd"));
    // Stops here when the data folder is not set or the schema is not in it, so that the failure
    // is not taken for an invalid record.
    ASSERT_TRUE(QFile::exists(xsd));
    const QString schema = cartella.filePath(QStringLiteral("record.xsd"));
    {
        // The enclosing block closes the file, so the test schema is fully on disk before the
        // validator opens it.
        QFile f(schema);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The included schema is named by a file URL because this one lies in a temporary folder,
        // from which a relative path would not reach it. The sequence fixes the order: plants
        // first, then recommendations, then one classification, and the records below must be
        // appended in that order.
        f.write(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" elementFormDefault="qualified">
	<xs:include schemaLocation="%1"/>
	<xs:element name="record">
		<xs:complexType>
			<xs:sequence>
				<xs:element name="impianto" type="typeImpianto" maxOccurs="unbounded"/>
				<xs:element name="interventoRaccomandato" type="typeInterventoRaccomandato" maxOccurs="unbounded"/>
				<xs:element name="classificazione" type="typeClasseEnergetica"/>
			</xs:sequence>
		</xs:complexType>
	</xs:element>
</xs:schema>
)").arg(QUrl::fromLocalFile(xsd).toString()).toUtf8());
    }
    // Format 5 is the format of this schema; the others write texts whole, which it caps.
    ScritturaXML scrittura(FormatoXML::v5);
    // The root must be called record, the element that the test schema declares.
    xml::Document d = xml::Document::create(QStringLiteral("record"));
    const QString piemonte = QStringLiteral("PIEMONTE");
    // Values at the limits the schema may object to: a power with three decimals, a register code
    // of 300 characters that has to be cut to 255, the lowest accepted year, 1000, and a power of
    // zero. The kind is not given, so the typed text decides the plant code.
    const ImpiantoServizio impianti[] = {
        {QStringLiteral("Caldaia standard Rossi"), QStringLiteral("Metano"), QStringLiteral("1985"), QString(), 24.456},
        {QStringLiteral("Impianto fotovoltaico"), QStringLiteral("Energia elettrica"), QStringLiteral("2012"), QString(300, u'c'), 3},
        {QStringLiteral("Bollitore elettrico"), QStringLiteral("Energia elettrica"), QStringLiteral("2020"), QString(), 1.5},
        {QStringLiteral("Stufa a pellet"), QStringLiteral("Pellet"), QStringLiteral("1000"), QStringLiteral("TO-7"), 0},
    };
    // Each call appends one more impianto under the same root, which the unbounded element of the
    // test schema allows.
    for (const ImpiantoServizio &impianto : impianti)
        ScriviImpiantoServizio(scrittura, d.root(), ServizioImpianto::ClimatizzazioneInvernale, impianto, piemonte);
    // 254 letters and two accented ones make 256 characters. The cut at 255 keeps the first
    // accented letter, which takes two bytes in UTF-8: the limit counts characters, as the schema
    // does, and a cut by bytes could split a letter.
    ScriviInterventoRaccomandato(scrittura, d.root().appendChild(QStringLiteral("interventoRaccomandato")), 5,
                                 QString(254, u'i') + QStringLiteral("èé"), 45.5, QStringLiteral("A1"), 7, true);
    ScriviClassificazione(scrittura, d.root().appendChild(QStringLiteral("classificazione")), QStringLiteral("G"), 310.4);
    const QString file = cartella.filePath(QStringLiteral("record.xml"));
    // Saved to disk first, since the validator takes the paths of the document and of the schema.
    d.save(file);
    const convalida::Esito esito = convalida::ConformeSchema(file, schema);
    EXPECT_TRUE(esito.valido) << esito.messaggi.toStdString();
    // Asked separately from valido, so the report tells a test schema that did not compile from a
    // record that breaks its rules.
    EXPECT_TRUE(esito.schemaCompilato()) << esito.messaggi.toStdString();
}
