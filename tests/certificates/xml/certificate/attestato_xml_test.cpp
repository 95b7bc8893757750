// The certificate body of the national XML file written from a certificate record: general and
// cadastral data, classification, carriers, recommendations, plants, certifier and extra data,
// the regional variants, formats 3 and 5, and what stops the export.

#include "certificates/documents/certificato_fixture.h"

#include "certificates/documents/record_certificato.h"
#include "certificates/xml/certificate/corpo_attestato.h"
#include "certificates/xml/certificate/dati_generali.h"
#include "certificates/xml/writing/errore_esportazione.h"
#include "certificates/xml/certificate/esporta_xml_ape.h"
#include "common/recorded_messages.h"
#include "platform/xml/document.h"
#include "project/items/nuove_voci.h"
#include "support/progetto_certificato_prova.h"
#include "support/convalida_xml.h"
#include "../file_prova.h"

#include <QFileInfo>
#include <QImage>

#include <tuple>

namespace {

// Exports the test project's certificate to a file in a temporary directory, loads it back and
// reads elements by path. The tests change the record with Imposta, call Esporta and then look at
// the returned document or, when the export is refused, at the messages in esito. Changes to the
// record last until the test ends or puts them back, so later steps of a test build on the earlier
// ones.
class AttestatoXMLTest : public CertificatoTest {
protected:
    void SetUp() override
    {
        // The base class comes first, because the filling below works on pratica and contesto.
        CertificatoTest::SetUp();
        // Without this number the export is refused, as
        // MissingValuesStopTheExportWithOneMessageAndNoFile shows, so it has to be set before any
        // test exports.
        ImpostaNumeroCertificatoSoftware(QStringLiteral("123"));
        progetto = RiempiProgettoCertificatoProva(*pratica, contesto.get());
    }

    // The file written from the record, loaded back; a null document when nothing was written.
    xml::Document Esporta(FormatoXML formato = FormatoXML::v3, const QString &regione = {})
    {
        const QString file = dir.filePath(QStringLiteral("ape.xml"));
        // A file left by an earlier export of the same test would make the existence check below
        // succeed or fail for the wrong reason.
        QFile::remove(file);
        esito = EsportaDocumentoAPE(formato, *contesto, *pratica, file, false, -1, regione);
        // A file exists exactly when the export reports success: a refusal must leave nothing
        // behind, and a success must have written it. The check runs for each call of Esporta and
        // does not end the test.
        EXPECT_EQ(bool(esito), QFileInfo::exists(file)) << esito.messaggio.toStdString();
        return esito ? xml::Document::load(file) : xml::Document();
    }
    // The text of the element at the path below the root ("datiGenerali/oggettoAttestato").
    static QString Testo(const xml::Document &d, const QString &percorso)
    {
        xml::Element e = d.root();
        for (const QString &nome : percorso.split(u'/'))
            e = e.child(nome);
        // The marker keeps a missing element apart from an empty one: an empty INTERNO is expected
        // as "", while descrizioneAltraMotivazione is expected as "<assente>" when the reason is
        // not a free one.
        return e ? e.text() : QStringLiteral("<assente>");
    }
    static QStringList Figli(xml::Element e)
    {
        QStringList nomi;
        for (const xml::Element &f : e.children())
            nomi << f.name();
        return nomi;
    }
    // Adds a generator of the given kind to the project's plant and then sets further fields on
    // it, such as ACSSIMULATA.
    void Generatore(const char *tipo, ValoriProva valori = {})
    {
        AppendiNuovoGeneratore(*pratica, QStringLiteral("Segnaposto"), QLatin1String(tipo), true, true, false,
                               progetto.impianto);
        db::Table &g = pratica->DBISAMTableGENERATORE;
        // The values go to the table's current row, so this relies on the append leaving the new
        // generator current; a move in the table between the two steps would change another
        // generator.
        g.edit();
        for (const auto &[campo, v] : valori)
            g.field(QLatin1String(campo)).setValue(v);
        g.post();
        // Ends with the table's filter off, whatever the append has left set.
        g.setFiltered(false);
    }

    // The identifiers of the project's items, returned by the filling in SetUp; Generatore takes
    // the plant from here.
    ProgettoCertificatoProva progetto;
    // The result of the latest Esporta, replaced at each call, so it has to be checked before the
    // next export.
    EsitoXMLAPE esito;
};

TEST_F(AttestatoXMLTest, GeneralDataFollowTheRecord)
{
    // Each row sets some fields, exports and reads one path below datiGenerali. Degrees, minutes
    // and seconds become decimal degrees: 45 + 27/60 + 36/3600 = 45.4600 and 45 + 4/60 + 30/3600 =
    // 45.0750. Empty texts differ by element: piano becomes "-", interno stays empty and
    // annoCostruzione becomes "0000".
    const struct {
        std::vector<std::pair<const char *, QVariant>> valori;
        const char *percorso, *atteso;
    } casi[] = {
        {{{"DESTINAZIONEUSO", QStringLiteral("E1 (1)")}}, "destinazioneUso", "0"},
        {{{"DESTINAZIONEUSO", QStringLiteral("E1 (2)")}}, "destinazioneUso", "1"},
        {{{"DESTINAZIONEUSO", QStringLiteral("E2")}}, "classificazioneDPR412", "4"},
        {{{"OGGETTOAPE", QStringLiteral("4")}}, "oggettoAttestato", "1"},
        {{{"OGGETTOAPE", QStringLiteral("5")}}, "oggettoAttestato", "2"},
        {{{"OGGETTOAPE", QString()}}, "oggettoAttestato", "3"},
        {{{"NUMAPPARTAMENTI", 7}}, "numeroUnitaImmobiliari", "7"},
        {{{"TIPOCERTIFICATO", 8}}, "motivazione", "2"},
        {{{"TIPOCERTIFICATO", 8}}, "altraMotivazione", "0"},
        {{{"TIPOCERTIFICATO", 6}}, "motivazione", "0"},
        {{{"TIPOCERTIFICATO", 11}, {"ALTRAMOTIVAZIONE", QStringLiteral("Donazione")}}, "motivazione", "5"},
        {{{"TIPOCERTIFICATO", 11}, {"ALTRAMOTIVAZIONE", QStringLiteral("Donazione")}}, "descrizioneAltraMotivazione", "Donazione"},
        {{{"TIPOCERTIFICATO", 7}}, "descrizioneAltraMotivazione", "<assente>"},
        {{{"LATITUDINEGRADI", 45}, {"LATITUDINEPRIMI", 27}, {"LATITUDINESECONDI", 36}}, "datiIdentificativi/LatitudineGIS", "45.4600"},
        {{{"LONGITUDINEGRADI", 45}, {"LONGITUDINEPRIMI", 4}, {"LONGITUDINESECONDI", 30}}, "datiIdentificativi/LongitudineGIS", "45.0750"},
        {{{"PIANO", QString()}}, "datiIdentificativi/piano", "-"},
        {{{"INTERNO", QString()}}, "datiIdentificativi/interno", ""},
        {{{"ANNOCOSTRUZIONE", QString()}}, "datiIdentificativi/annoCostruzione", "0000"},
        {{{"SUPERFICIEUTILE", 1234.5}}, "datiIdentificativi/superficieUtileRiscaldata", "1234.50"},
        {{}, "datiIdentificativi/codiceISTAT", "048017"},
        {{{"EDIFICIO_COMUNE", QStringLiteral(" Firenze")}}, "datiIdentificativi/codiceISTAT", "048017"},  // case apart
        {{{"ILLUMINAZIONEINCLUSO", true}}, "serviziEnergeticiPresenti/illuminazione", "1"},
        {{}, "serviziEnergeticiPresenti/ventilazioneMeccanica", "0"},
    };
    // each case on the fixture's record, given back afterwards
    db::Table &q = Record();
    // A copy of all the fields in the order of their index, so that record[i] belongs to field(i)
    // when the values are put back.
    QVariantList record;
    for (int i = 0; i < q.fieldCount(); ++i)
        record << q.field(i).value();
    for (const auto &c : casi) {
        q.edit();
        for (const auto &[campo, v] : c.valori)
            q.field(QLatin1String(campo)).setValue(v);
        q.post();
        const xml::Document d = Esporta();
        // Ends the test at a refused export, since Esporta then returns a null document with no
        // path to read.
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        EXPECT_EQ(Testo(d, QStringLiteral("datiGenerali/") + QLatin1String(c.percorso)), QLatin1String(c.atteso))
            << c.percorso;
        // Without this step a row would also carry the values of the rows before it, and a path
        // could pass because of a field it does not set.
        q.edit();
        for (int i = 1; i < q.fieldCount(); ++i)  // the key stays
            q.field(i).setValue(record[i]);
        q.post();
    }
    // a municipality the archive does not hold in that province: no code of the file's own, the
    // export stops naming what was typed and what the archive has
    for (const auto &[campo, valore, testo] :
         {std::tuple{"EDIFICIO_PROV", "PO", "il comune \"FIRENZE\" non è nella provincia \"PO\": l'archivio dei comuni ha "
                                             "FIRENZE (FI)"},
          std::tuple{"EDIFICIO_COMUNE", "ATLANTIDE", "il comune \"ATLANTIDE\" non è presente nell'archivio dei comuni"}}) {
        // One field at a time is wrong: first the province, with FIRENZE kept, so the message can
        // name the province the archive has; then the municipality, which the archive does not
        // hold at all.
        Imposta({{campo, QString::fromLatin1(valore)}});
        Esporta();
        EXPECT_FALSE(esito);
        EXPECT_TRUE(esito.messaggio.contains(QStringLiteral("- il codice ISTAT del comune dell'edificio (\"Comune\" e "
                                                            "\"Provincia\" dei dati dell'edificio): ")
                                             + QString::fromUtf8(testo)))
            << esito.messaggio.toStdString();
        // No filler code may turn up in place of the missing one.
        EXPECT_FALSE(esito.messaggio.contains(QStringLiteral("000000")));
        // Puts FI back before the second case, which would otherwise have two wrong fields.
        q.edit();
        for (int i = 1; i < q.fieldCount(); ++i)
            q.field(i).setValue(record[i]);
        q.post();
    }
}

// The record's texts go into the file without the white space around them.
TEST_F(AttestatoXMLTest, TheRecordsTextsAreWrittenWithoutTheWhiteSpaceAroundThem)
{
    // Spaces and tabs, before and after. The municipality is used twice, as the key for the ISTAT
    // code and as a text in datiExtra, so both the search and the writing have to work on the
    // trimmed name.
    Imposta({{"NOMECERTIFICATORE", QStringLiteral(" Anna ")}, {"COGNOMECERTIFICATORE", QStringLiteral("\tRossi  ")},
             {"TECNICOINDIRIZZO", QStringLiteral("  Via Verdi 3\t")}, {"TECNICOTITOLO", QStringLiteral(" Ingegnere")},
             {"UBICAZIONE", QStringLiteral(" Via Roma 1 ")}, {"EDIFICIO_COMUNE", QStringLiteral(" FIRENZE ")}});
    const xml::Document d = Esporta();
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    const std::pair<const char *, const char *> attesi[] = {
        {"soggettoCertificatore/nome", "Anna"},          {"soggettoCertificatore/cognome", "Rossi"},
        {"soggettoCertificatore/indirizzo", "Via Verdi 3"}, {"soggettoCertificatore/titolo", "Ingegnere"},
        {"datiGenerali/datiIdentificativi/indirizzo", "Via Roma 1"},
        {"datiGenerali/datiIdentificativi/codiceISTAT", "048017"},
        {"datiExtra/comune", "FIRENZE"},
    };
    for (const auto &[percorso, atteso] : attesi)
        EXPECT_EQ(Testo(d, QLatin1String(percorso)), QLatin1String(atteso)) << percorso;
}

TEST_F(AttestatoXMLTest, CadastralItemsPairEachRangeOnItsOwn)
{
    // Turns each item of the cadastre into a flat list of "name=text". The children of subalterni
    // are put in at their own place, so the expected lists show which end follows which start, and
    // in what order.
    const auto catasto = [&] {
        const xml::Document d = Esporta();
        QList<QStringList> voci;
        for (const xml::Element &dato : d.findFirst(QStringLiteral("catasto")).children()) {
            QStringList v;
            for (const xml::Element &e : dato.children())
                if (e.name() == QLatin1String("subalterni"))
                    for (const xml::Element &s : e.children())
                        v << s.name() + u'=' + s.text();
                else
                    v << e.name() + u'=' + e.text();
            voci << v;
        }
        return voci;
    };
    // the fixture's single item: D612 is FIRENZE in the archive
    EXPECT_EQ(catasto(), (QList<QStringList>{{"codiceCatastale=D612", "comuneCatastale=FIRENZE", "tipoCatasto=1",
                                              "sezione=", "foglio=165", "particella=412", "subDA=3", "subA=5",
                                              "altriSubalterni=9"}}));

    // the 34 cells of a line: x, F205, A, 12, 345, CF, 1, 3, six empty, 7, 9, eighteen empty
    const QString riga = QStringLiteral("x;F205;A;12;345;CF;1;3;;;;;;;7;9") + QString(18, u';');
    // range starts 3 and 5, only the end 7 of the second; one CT item without sub-units
    const QString coppie = QStringLiteral("#2;X000;;4;56;CT;3;;5;7") + QString(24, u';');
    // The doubled line end makes an empty line, which gives no item: two come out of three lines.
    // CF becomes tipoCatasto 1 and CT becomes 0. In the second line the start 3 has no end, so its
    // subA is empty and the end 7 stays with the start 5. The first cell, "x" or "#2", does not
    // appear in the items.
    Imposta({{"PIUDATICATASTALI", true}, {"DATICATASTALIMULTIPLI", riga + kFineRiga + kFineRiga + coppie + kFineRiga}});
    EXPECT_EQ(catasto(), (QList<QStringList>{
                             {"codiceCatastale=F205", "comuneCatastale=FIRENZE", "tipoCatasto=1", "sezione=A", "foglio=12",
                              "particella=345", "subDA=1", "subA=3", "altriSubalterni=7", "altriSubalterni=9"},
                             {"codiceCatastale=X000", "comuneCatastale=FIRENZE", "tipoCatasto=0", "sezione=", "foglio=4",
                              "particella=56", "subDA=3", "subA=", "subDA=5", "subA=7"}}));

    // a single item without the first range but with the second; a last sub-unit missing stays empty
    Imposta({{"PIUDATICATASTALI", false}, {"SUBALTERNO", QString()}, {"SUBALTERNO2", 5}, {"SUBALTERNOA2", 8},
             {"SUBALTERNO3", 11}, {"ALTROSUBALTERNO1", 0}});
    // value(0) gives an empty list when there is no item, so the comparison below fails instead of
    // reading out of range.
    const QStringList singolo = catasto().value(0);
    // Skips the six entries from codiceCatastale to particella, which come before the sub-units.
    // No subDA is written for the empty SUBALTERNO, and the 0 in ALTROSUBALTERNO1 gives no
    // altriSubalterni, where the fixture had 9.
    EXPECT_EQ(singolo.mid(6), (QStringList{"subDA=5", "subA=8", "subDA=11", "subA="}));

    // a first sub-unit that is no number is listed, and nothing is written
    Imposta({{"SUBALTERNO", QStringLiteral("3bis")}});
    // The document is of no use here; the call is made for esito, which has to quote the text that
    // could not be read as a number.
    Esporta();
    EXPECT_FALSE(esito);
    EXPECT_TRUE(esito.messaggio.contains(QStringLiteral("3bis"))) << esito.messaggio.toStdString();
}

TEST_F(AttestatoXMLTest, PhotoIsEmbeddedResizedAndLeftOutWithoutOne)
{
    xml::Document d = Esporta();
    const xml::Element foto = d.findFirst(QStringLiteral("fotoEdificio"));
    ASSERT_TRUE(foto);
    EXPECT_EQ(Figli(foto), (QStringList{"immagine", "formatoImmagine"}));
    EXPECT_EQ(foto.child(QStringLiteral("formatoImmagine")).text(), QStringLiteral("JPG"));
    // Goes the whole way back from base64 to pixels. Data that is not a JPG would give a null
    // image, whose size is not 160 × 120.
    const QImage immagine = QImage::fromData(QByteArray::fromBase64(foto.child(QStringLiteral("immagine")).text().toLatin1()), "JPG");
    EXPECT_EQ(immagine.size(), QSize(160, 120));  // within the limits: kept
    // The photo is the first child of its parent, ahead of codiceISTAT, which takes that place
    // once the photo is left out.
    EXPECT_EQ(Figli(foto.parent()).first(), QStringLiteral("fotoEdificio"));

    // An empty picture drops the whole element rather than leaving an empty immagine inside it.
    Imposta({{"FOTOEDIFICIO", QByteArray()}});
    d = Esporta();
    EXPECT_FALSE(d.findFirst(QStringLiteral("fotoEdificio")));
    EXPECT_EQ(Figli(d.findFirst(QStringLiteral("datiIdentificativi"))).first(), QStringLiteral("codiceISTAT"));
}

TEST_F(AttestatoXMLTest, MeasuresCarriersAndEmptyTexts)
{
    // The number at the end of a field name ties the fields of one measure together. Measure 3 is
    // complete; measure 2 loses its class and measure 4 has an index of 0, and both are left out,
    // so measures 1 and 3 remain.
    Imposta({{"CODICEINT3", QStringLiteral("REN4")}, {"CLASSE3", QStringLiteral("C")}, {"PRESTAZIONEENERGETICA3", 45.5},
             {"INTERVENTI3", QStringLiteral("Caldaia")}, {"CLASSE2", QString()},  // empty class: left out
             {"CODICEINT4", QStringLiteral("REN5")}, {"CLASSE4", QStringLiteral("B")}, {"PRESTAZIONEENERGETICA4", 0.0},
             {"NOTE", QString()}, {"EDIFICIO_CAP", QString()}, {"CONSUMOALTRO", 12.4},
             {"CONSUMOALTRO_DESCRIZIONE", QStringLiteral("Cippato")}});
    const xml::Document d = Esporta();
    const xml::Element raccomandazioni = d.root().child(QStringLiteral("raccomandazioni"));
    // The measures come first and the classification after them, with no gap for those left out.
    EXPECT_EQ(Figli(raccomandazioni), (QStringList{"interventoRaccomandato", "interventoRaccomandato", "classificazione"}));
    const QList<xml::Element> interventi = raccomandazioni.children(QStringLiteral("interventoRaccomandato"));
    EXPECT_EQ(interventi[0].child(QStringLiteral("codice")).text(), QStringLiteral("0"));
    // REN4 is written as 3: the code in the file counts from 0.
    EXPECT_EQ(interventi[1].child(QStringLiteral("codice")).text(), QStringLiteral("3"));
    EXPECT_EQ(interventi[1].child(QStringLiteral("classificazioneRaggiungibile")).child(QStringLiteral("epglnren")).text(),
              QStringLiteral("45.50"));

    // carriers at 0 give no element; "altro" carries its description
    const xml::Element prestazioni = d.root().child(QStringLiteral("prestazioneImpianti"));
    EXPECT_EQ(Figli(prestazioni), (QStringList{"energiaElettricaRete", "gasNaturale", "solareFotovoltaico", "altro",
                                              "epglnren", "epglren", "emissioniCO2"}));
    // Consumptions are whole numbers: the record's 1180.40 is written as 1180.
    EXPECT_EQ(Testo(d, QStringLiteral("prestazioneImpianti/gasNaturale/consumoAnnuo")), QStringLiteral("1180"));
    EXPECT_EQ(Testo(d, QStringLiteral("prestazioneImpianti/gasNaturale/consumoAnnuoUM")), QStringLiteral("0"));
    EXPECT_EQ(Testo(d, QStringLiteral("prestazioneImpianti/altro/descrizioneFonteEnergetica")), QStringLiteral("Cippato"));
    // An empty NOTE is written as a single space and an empty CAP as five zeros, so neither
    // element is empty.
    EXPECT_EQ(Testo(d, QStringLiteral("informazioniMiglioramento")), QStringLiteral(" "));
    EXPECT_EQ(Testo(d, QStringLiteral("datiExtra/CAP")), QStringLiteral("00000"));

    // With all four consumptions at 0 no carrier is left, but the indices and the emissions are
    // still written.
    Imposta({{"CONSUMOELETTRICITA", 0.0}, {"CONSUMOGASNATURALE", 0.0}, {"CONSUMOFOTOVOLTAICO", 0.0}, {"CONSUMOALTRO", 0.0}});
    EXPECT_EQ(Figli(Esporta().root().child(QStringLiteral("prestazioneImpianti"))),
              (QStringList{"epglnren", "epglren", "emissioniCO2"}));

    // a measure with class and index but no code cannot be written: listed
    Imposta({{"CODICEINT3", QString()}});
    // Measure 3 still has class C and index 45.5 from the first change, and lacks just its code. A
    // measure without a class is skipped quietly, whereas this one stops the export, so that a
    // recommendation the user filled in is not lost unnoticed.
    Esporta();
    EXPECT_FALSE(esito);
    // The number is that of the measure in the record, not its place among those written, where it
    // was the second.
    EXPECT_TRUE(esito.messaggio.contains(QStringLiteral("intervento raccomandato n. 3"))) << esito.messaggio.toStdString();
}

TEST_F(AttestatoXMLTest, PlantsOfTheServicesAndTheirSimulatedForm)
{
    xml::Document d = Esporta();
    const xml::Element impianti = d.root().child(QStringLiteral("datiImpianti"));
    EXPECT_EQ(Figli(impianti), (QStringList{"climatizzazioneInvernale", "climatizzazioneEstiva", "produzioneACS",
                                           "produzioneFontiRinnovabili", "trasportoPersoneCose"}));
    const xml::Element invernale = impianti.child(QStringLiteral("climatizzazioneInvernale"));
    EXPECT_EQ(Figli(invernale), (QStringList{"impianto", "efficienza", "prestazione"}));
    EXPECT_EQ(Testo(d, QStringLiteral("datiImpianti/climatizzazioneInvernale/impianto/tipoImpianto")), QStringLiteral("1"));
    // two carriers, of which format 3's schema takes the first
    EXPECT_EQ(Figli(invernale.child(QStringLiteral("impianto")).child(QStringLiteral("vettoriEnergeticiUtilizzati"))).size(), 1);
    // An empty cadastre code becomes "-" in format 3; Format5DiffersWhereItsVersionSays expects
    // "0" for the same plant.
    EXPECT_EQ(Testo(d, QStringLiteral("datiImpianti/climatizzazioneEstiva/impianto/codiceCatastoRegionaleImpiantiTermici")),
              QStringLiteral("-"));
    // two renewable plants, in line order; the power read with either separator
    const QList<xml::Element> rinnovabili =
        impianti.child(QStringLiteral("produzioneFontiRinnovabili")).children(QStringLiteral("impianto"));
    // The elements are read by index below, so a wrong count has to end the test here.
    ASSERT_EQ(rinnovabili.size(), 2);
    EXPECT_EQ(Figli(impianti.child(QStringLiteral("produzioneFontiRinnovabili"))).size(), 2);
    EXPECT_EQ(rinnovabili[0].child(QStringLiteral("tipoImpianto")).text(), QStringLiteral("17"));
    EXPECT_EQ(rinnovabili[0].child(QStringLiteral("potenzaNominale")).text(), QStringLiteral("3.00"));
    EXPECT_EQ(rinnovabili[1].child(QStringLiteral("tipoImpianto")).text(), QStringLiteral("16"));
    EXPECT_EQ(rinnovabili[1].child(QStringLiteral("annoInstallazione")).text(), QStringLiteral("1985"));
    EXPECT_EQ(rinnovabili[1].child(QStringLiteral("potenzaNominale")).text(), QStringLiteral("2.50"));

    // the placeholders of a missing heating plant and of a simulated hot-water boiler
    Generatore("IMPIANTO RISCALDAMENTO ASSENTE");
    // The two placeholders are recognised in different ways: the heating one by its kind, this one
    // by the flag ACSSIMULATA on an ordinary boiler.
    Generatore("BOLLITORE PER A.C.S.", {{"ACSSIMULATA", true}});
    d = Esporta();
    for (const char *servizio : {"climatizzazioneInvernale", "produzioneACS"}) {
        const xml::Element s = d.root().child(QStringLiteral("datiImpianti")).child(QLatin1String(servizio));
        // impiantoSimulato takes the place of impianto, while efficienza and prestazione stay as
        // they were.
        EXPECT_EQ(Figli(s), (QStringList{"impiantoSimulato", "efficienza", "prestazione"})) << servizio;
        EXPECT_EQ(s.child(QStringLiteral("impiantoSimulato")).text(), QStringLiteral("SIMULATO IN QUANTO ASSENTE"));
    }
    // A simulated heating plant still counts as a service present, "1", in the national form; with
    // the region VENETO the same project gives "0".
    EXPECT_EQ(Testo(d, QStringLiteral("datiGenerali/serviziEnergeticiPresenti/climatizzazioneInvernale")), QStringLiteral("1"));
    Imposta({{"EDIFICIO_REGIONE", QStringLiteral("VENETO")}});
    EXPECT_EQ(Testo(Esporta(), QStringLiteral("datiGenerali/serviziEnergeticiPresenti/climatizzazioneInvernale")),
              QStringLiteral("0"));

    // No renewable kinds and no cooling: both sections disappear as a whole instead of staying
    // empty. The region is still VENETO from the step before, and the placeholder generators are
    // still there.
    Imposta({{"TIPOLOGIARINNOVABILI", QString()}, {"RAFFRESCAMENTOINCLUSO", false}});
    EXPECT_EQ(Figli(Esporta().root().child(QStringLiteral("datiImpianti"))),
              (QStringList{"climatizzazioneInvernale", "produzioneACS", "trasportoPersoneCose"}));
}

TEST_F(AttestatoXMLTest, CertifierKindAndIndependence)
{
    // The kind follows TIPOTECNICO: 1 gives 0, 4 gives 2, and 0, 2 and 3 give 1. The declaration
    // depends on the certificate and the region as well: new construction gives 0, and the public
    // body gives 3 in TOSCANA but 0 in UMBRIA, with the same certificate. A name of the
    // organisation goes with the kinds 1 and 4.
    const struct {
        int tipoTecnico;
        int tipoCertificato;
        const char *regione;
        const char *tipo, *indipendenza;
        bool denominazione;
    } casi[] = {
        {1, 7, "TOSCANA", "0", "3", true},   // public body
        {2, 6, "TOSCANA", "1", "0", false},  // new construction
        {3, 9, "TOSCANA", "1", "1", false},  // major renovation of an existing building, energy manager
        {2, 10, "TOSCANA", "1", "1", false},
        {2, 7, "TOSCANA", "1", "1", false},  // sale
        {4, 11, "TOSCANA", "2", "1", true},  // company
        {0, 8, "TOSCANA", "1", "1", false},  // no kind chosen
        {1, 7, "UMBRIA", "0", "0", true},
    };
    for (const auto &c : casi) {
        // All three fields are set in each round, so no case depends on the one before.
        Imposta({{"TIPOTECNICO", c.tipoTecnico}, {"TIPOCERTIFICATO", c.tipoCertificato},
                 {"EDIFICIO_REGIONE", QLatin1String(c.regione)}});
        const xml::Document d = Esporta();
        const xml::Element s = d.root().child(QStringLiteral("soggettoCertificatore"));
        EXPECT_EQ(s.child(QStringLiteral("tipoSoggettoCertificatore")).text(), QLatin1String(c.tipo)) << c.tipoTecnico;
        EXPECT_EQ(s.child(QStringLiteral("dichiarazioneIndipendenza")).text(), QLatin1String(c.indipendenza))
            << c.tipoTecnico << " " << c.tipoCertificato;
        EXPECT_EQ(bool(s.child(QStringLiteral("denominazione"))), c.denominazione) << c.tipoTecnico;
    }
    // The record still holds the last case, a public body, which is why denominazione is in the
    // list.
    EXPECT_EQ(Figli(Esporta().root().child(QStringLiteral("soggettoCertificatore"))),
              (QStringList{"tipoSoggettoCertificatore", "nome", "cognome", "denominazione", "indirizzo", "email", "telefono",
                           "titolo", "ordineIscrizione", "dichiarazioneIndipendenza", "informazioniAggiuntive"}));
}

TEST_F(AttestatoXMLTest, VenetoAndUmbriaVariants)
{
    // XML_TIPOLOGIAEDILIZIA is set from the start, so its absence from the Veneto file further
    // down is due to the region and not to an empty field; the UMBRIA step then reads the same 4.
    Imposta({{"EDIFICIO_REGIONE", QStringLiteral("VENETO")}, {"XML_TIPOLOGIAEDILIZIA", 4}});
    xml::Document d = Esporta();
    EXPECT_EQ(Testo(d, QStringLiteral("info/versione")), QStringLiteral("7.00"));
    EXPECT_EQ(Testo(d, QStringLiteral("datiAttestato/codiceISTATRegione")), QStringLiteral("<assente>"));
    // The names are compared letter by letter: under VENETO the file has propritaEdificio and
    // dichirazioneIndipendenza, and the national spellings must not appear beside them.
    EXPECT_TRUE(d.findFirst(QStringLiteral("propritaEdificio")));
    EXPECT_FALSE(d.findFirst(QStringLiteral("proprietaEdificio")));
    EXPECT_TRUE(d.findFirst(QStringLiteral("dichirazioneIndipendenza")));
    EXPECT_FALSE(d.findFirst(QStringLiteral("dichiarazioneIndipendenza")));
    EXPECT_TRUE(d.findFirst(QStringLiteral("epglnrRif")));
    EXPECT_FALSE(d.findFirst(QStringLiteral("tipologiaEdilizia")));
    // In the Veneto file the plants of these services, and the renewable ones below, take the code
    // rv31, where the national file has 1 for the heating plant.
    for (const char *servizio : {"climatizzazioneInvernale", "climatizzazioneEstiva", "produzioneACS"})
        EXPECT_EQ(Testo(d, QStringLiteral("datiImpianti/%1/impianto/tipoImpianto").arg(QLatin1String(servizio))),
                  QStringLiteral("rv31"));
    for (const xml::Element &i : d.findFirst(QStringLiteral("produzioneFontiRinnovabili")).children())
        EXPECT_EQ(i.child(QStringLiteral("tipoImpianto")).text(), QStringLiteral("rv31"));
    // The transport plant has its 31 without the prefix, so the Veneto codes must not be applied
    // to all plants alike.
    EXPECT_EQ(Testo(d, QStringLiteral("datiImpianti/trasportoPersoneCose/impianto/tipoImpianto")), QStringLiteral("31"));
    // hot water under VENETO: an empty cadastre code stays empty
    Imposta({{"ACSCATASTOIMPIANTI", QString()}});
    // Compare climatizzazioneEstiva in the national file, where an empty code is written as "-".
    EXPECT_EQ(Testo(Esporta(), QStringLiteral("datiImpianti/produzioneACS/impianto/codiceCatastoRegionaleImpiantiTermici")),
              QString());

    Imposta({{"EDIFICIO_REGIONE", QStringLiteral("UMBRIA")}});
    d = Esporta();
    EXPECT_EQ(Testo(d, QStringLiteral("info/versione")), QStringLiteral("11.00beta5"));
    EXPECT_EQ(Testo(d, QStringLiteral("datiAttestato/codiceISTATRegione")), QStringLiteral("10"));
    EXPECT_EQ(Figli(d.root().child(QStringLiteral("datiAttestato"))).first(), QStringLiteral("codiceISTATRegione"));
    // The reference index has another name and place here: it is in datiExtra, and epglnrRif is
    // left out.
    EXPECT_EQ(Testo(d, QStringLiteral("datiExtra/EPglnrenRifStandard")), QStringLiteral("98.76"));
    EXPECT_FALSE(d.findFirst(QStringLiteral("epglnrRif")));
    EXPECT_EQ(Testo(d, QStringLiteral("datiExtra/tipologiaEdilizia")), QStringLiteral("4"));
    EXPECT_EQ(Testo(d, QStringLiteral("datiExtra/tipologiaCostruttiva")), QStringLiteral("0"));
    EXPECT_EQ(Testo(d, QStringLiteral("soggettoCertificatore/dichiarazioneIndipendenza")), QStringLiteral("0"));
    // The rv31 of the Veneto step is gone, so the plant codes are chosen anew at each export.
    EXPECT_EQ(Testo(d, QStringLiteral("datiImpianti/climatizzazioneInvernale/impianto/tipoImpianto")), QStringLiteral("1"));

    // The region in mixed case is not taken for the variant: the file has 9.00, the version of the
    // national format 3.
    Imposta({{"EDIFICIO_REGIONE", QStringLiteral("Umbria")}});  // compared exactly
    EXPECT_EQ(Testo(Esporta(), QStringLiteral("info/versione")), QStringLiteral("9.00"));

    // the reduced file of format 5 has a public schema, which has none of the variants: the
    // national version, names and codes, in Veneto and Umbria too
    for (const char *regione : {"VENETO", "UMBRIA"}) {
        SCOPED_TRACE(regione);
        Imposta({{"EDIFICIO_REGIONE", QLatin1String(regione)}});
        d = Esporta(FormatoXML::v5);
        EXPECT_EQ(Testo(d, QStringLiteral("info/versione")), QStringLiteral("12.00"));
        EXPECT_TRUE(d.findFirst(QStringLiteral("proprietaEdificio")));
        EXPECT_TRUE(d.findFirst(QStringLiteral("dichiarazioneIndipendenza")));
        EXPECT_FALSE(d.findFirst(QStringLiteral("propritaEdificio")));
        EXPECT_EQ(Testo(d, QStringLiteral("datiImpianti/climatizzazioneInvernale/impianto/tipoImpianto")), QStringLiteral("1"));
        // Checks the file on disk and not the loaded document, so it has to follow the format 5
        // export directly; another Esporta would replace ape.xml.
        const convalida::Esito e = convalida::ConformeSchema(dir.filePath(QStringLiteral("ape.xml")),
                                                             DatiProvaXML(QStringLiteral("schemas/APEx2015_v12.xsd")));
        EXPECT_TRUE(e.valido) << e.messaggi.toStdString();
    }
}

TEST_F(AttestatoXMLTest, OwnershipOfTheBuilding)
{
    // Public ownership comes before public use: with both set the code is 1, and 2 is left for a
    // private building in public use.
    const struct {
        bool pubblico, usoPubblico;
        const char *codice;
    } casi[] = {{false, false, "0"}, {true, false, "1"}, {true, true, "1"}, {false, true, "2"}};
    for (const auto &c : casi)
        for (const FormatoXML formato : {FormatoXML::v3, FormatoXML::v5}) {
            // Both fields are set each time, so the second format starts from the same data as the
            // first.
            ImpostaDati({{"EDIFICIOPUBBLICO", c.pubblico}, {"EDIFICIOUSOPUBBLICO", c.usoPubblico}});
            EXPECT_EQ(Testo(Esporta(formato), QStringLiteral("datiExtra/proprietaEdificio")), QLatin1String(c.codice))
                << c.pubblico << c.usoPubblico;
        }
}

TEST_F(AttestatoXMLTest, Format5DiffersWhereItsVersionSays)
{
    // Longer than the 255 characters that format 5 keeps, so the cut shows; format 3 writes all
    // 300.
    const QString lungo = QString(300, u'x');
    Imposta({{"CODICECERTIFICATO", QStringLiteral("0123456789012345678901234567890123456789")},
             {"NOTE", lungo}, {"UBICAZIONE", lungo}, {"INFOAGGIUNTIVE", lungo}});
    // Both exports use the same ape.xml, so the first has to be loaded before the second replaces
    // it. The record is the same for both, and the differences below come from the format alone.
    const xml::Document v3 = Esporta(FormatoXML::v3);
    const xml::Document v5 = Esporta(FormatoXML::v5);
    EXPECT_EQ(Testo(v3, QStringLiteral("info/versione")), QStringLiteral("9.00"));
    EXPECT_EQ(Testo(v5, QStringLiteral("info/versione")), QStringLiteral("12.00"));
    EXPECT_EQ(Testo(v3, QStringLiteral("datiAttestato/codiceISTATRegione")), QStringLiteral("<assente>"));
    EXPECT_EQ(Testo(v5, QStringLiteral("datiAttestato/codiceISTATRegione")), QStringLiteral("09"));  // Toscana
    EXPECT_EQ(Testo(v3, QStringLiteral("datiAttestato/codiceIdentificativo")).size(), 40);
    // The first 36 of the 40 characters: the code is cut at its end, not refused.
    EXPECT_EQ(Testo(v5, QStringLiteral("datiAttestato/codiceIdentificativo")), QStringLiteral("012345678901234567890123456789012345"));
    for (const char *percorso : {"informazioniMiglioramento", "datiGenerali/datiIdentificativi/indirizzo",
                                 "soggettoCertificatore/informazioniAggiuntive"}) {
        EXPECT_EQ(Testo(v3, QLatin1String(percorso)).size(), 300) << percorso;
        EXPECT_EQ(Testo(v5, QLatin1String(percorso)).size(), 255) << percorso;
    }
    EXPECT_TRUE(v3.findFirst(QStringLiteral("epglnrRif")));
    EXPECT_TRUE(v5.findFirst(QStringLiteral("EPglnrenRifStandard")));
    EXPECT_TRUE(v5.findFirst(QStringLiteral("tipologiaCostruttiva")));
    // the minimal file's schema wants the consumptions whole, in format 5 too; 1180.40 Nm³ of gas
    // are 1245.22 Sm³ there (Nm³ is no longer a unit of its schema), 1180 Nm³ in format 3
    EXPECT_EQ(Testo(v5, QStringLiteral("prestazioneImpianti/gasNaturale/consumoAnnuo")), QStringLiteral("1245"));
    // The unit changes together with the amount: 4 goes with the Sm³ of format 5 and 0 with the
    // Nm³ of format 3. A converted amount with the old unit would be wrong by about 5 %.
    EXPECT_EQ(Testo(v5, QStringLiteral("prestazioneImpianti/gasNaturale/consumoAnnuoUM")), QStringLiteral("4"));
    EXPECT_EQ(Testo(v3, QStringLiteral("prestazioneImpianti/gasNaturale/consumoAnnuo")), QStringLiteral("1180"));
    EXPECT_EQ(Testo(v3, QStringLiteral("prestazioneImpianti/gasNaturale/consumoAnnuoUM")), QStringLiteral("0"));
    // format 5 names one carrier per plant and an empty cadastre code "0"
    EXPECT_EQ(Figli(v5.findFirst(QStringLiteral("vettoriEnergeticiUtilizzati"))).size(), 1);
    EXPECT_EQ(Testo(v5, QStringLiteral("datiImpianti/climatizzazioneEstiva/impianto/codiceCatastoRegionaleImpiantiTermici")),
              QStringLiteral("0"));
    EXPECT_TRUE(v5.root().attributes().isEmpty());
}

// What the schema cannot take empty: the reference building's class, a recommended measure, the
// region's code; each named, and no file.
TEST_F(AttestatoXMLTest, AnEmptyClassNoMeasureOrAForeignRegionStopTheExport)
{
    // Five things are missing at once, to see that the export gathers them instead of stopping at
    // the first. With CLASSE1 and CLASSE2 empty no measure is left, and a 0 in NUMAPPARTAMENTI or
    // TIPOCERTIFICATO counts as missing.
    Imposta({{"RIFERIMENTICLASSE", QString()}, {"CLASSE1", QString()}, {"CLASSE2", QString()},
             {"EDIFICIO_REGIONE", QStringLiteral("CORSICA")}, {"NUMAPPARTAMENTI", 0}, {"TIPOCERTIFICATO", 0}});
    const QString file = dir.filePath(QStringLiteral("ape.xml"));
    RecordedMessages messaggi;
    // Calls the function that reports to the user by message, where Esporta returns the result.
    // PIEMONTE is passed as the region, yet the complaint is about CORSICA in the record.
    ScriviXMLAPEv5(*contesto, *pratica, file, false, -1, QStringLiteral("PIEMONTE"));
    // Exactly one message for all the items, and a stop here otherwise, since front() needs one.
    ASSERT_EQ(messaggi.messages().size(), 1u);
    const QString testo = messaggi.messages().front().text;
    for (const char *voce : {"la classe energetica dell'edificio di riferimento (requisiti minimi)",
                             "almeno un intervento raccomandato", "la regione dell'edificio (\"CORSICA\"",
                             "il numero di unità immobiliari", "la motivazione dell'attestato"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(voce))) << voce << " " << testo.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(AttestatoXMLTest, MissingValuesStopTheExportWithOneMessageAndNoFile)
{
    // The settings are changed on a copy and set as a whole; s is used again below to give the
    // number back.
    os::ProgramSettings s = os::programSettings();
    s.NumeroCertificatoSoftware.clear();
    os::setProgramSettings(s);
    // A null date and 30 December 1899, the day zero of OLE dates, both count as no date: the
    // message has to list the end of validity and the inspection.
    Imposta({{"VALIDITA2015", QVariant()}, {"DATA_SOPRALLUOGO", QDate(1899, 12, 30)}});
    const QString file = dir.filePath(QStringLiteral("ape.xml"));
    {
        // The block limits the recorder to one export, so the count of messages starts afresh in
        // each of the three parts.
        RecordedMessages messaggi;
        ScriviXMLAPE(*contesto, *pratica, file, false, -1, QString());
        ASSERT_EQ(messaggi.messages().size(), 1u);
        const RecordedMessage &m = messaggi.messages().front();
        EXPECT_EQ(m.kind, RecordedMessage::Kind::Error);
        for (const char *voce : {"fine validità", "sopralluogo", "certificato di conformità del software"})
            EXPECT_TRUE(m.text.contains(QString::fromUtf8(voce))) << voce << " " << m.text.toStdString();
        // The date of issue is filled in, so it must not be listed with the missing ones.
        EXPECT_FALSE(m.text.contains(QStringLiteral("emissione")));
        // and where the certificate's number is typed
        EXPECT_TRUE(m.text.contains(QStringLiteral("il numero del certificato di conformità del software (impostazione "
                                                   "dell'installazione: Strumenti > Impostazioni generali ..., pagina "
                                                   "\"Esportazioni\")")))
            << m.text.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(file));

    // the complete file of a project whose layers' items are not in its archives: their
    // resistances are listed, and no file either
    s.NumeroCertificatoSoftware = QStringLiteral("123");
    os::setProgramSettings(s);
    // Real dates again, so that nothing but the layers can stop the next export.
    Imposta({{"VALIDITA2015", QDate(2034, 1, 1)}, {"DATA_SOPRALLUOGO", QDate(2024, 1, 1)}});
    {
        RecordedMessages messaggi;
        // The fourth argument true asks for the complete file, which needs the resistances of the
        // layers; with false, as in the other exports, they are not asked for.
        ScriviXMLAPEv5(*contesto, *pratica, file, true, -1, QStringLiteral("PIEMONTE"));
        ASSERT_EQ(messaggi.messages().size(), 1u);
        EXPECT_EQ(messaggi.messages().front().kind, RecordedMessage::Kind::Error);
        EXPECT_TRUE(messaggi.messages().front().text.contains(QStringLiteral("non ha una resistenza termica propria")))
            << messaggi.messages().front().text.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(file));
    {
        // The same record and settings as in the refused export just before: the reduced file is
        // written, with the confirmation as its one message. The file was absent until now, so the
        // last check proves that this call has made it.
        RecordedMessages messaggi;
        ScriviXMLAPE(*contesto, *pratica, file, false, -1, QString());
        EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Operazione completata, file XML generato.")});
    }
    EXPECT_TRUE(QFileInfo::exists(file));
}

} // namespace
