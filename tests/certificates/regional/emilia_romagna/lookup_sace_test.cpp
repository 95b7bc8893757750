/*
 * Checks how texts are turned into registry codes through an XML lookup file, and how numbers,
 * flags and dates are written for the registry. The date of issue picks the file name, the file is
 * loaded from the STAMPE folder, and the parsed document is searched with a RicercaSACE that names
 * the list, the key child, the text sought and the child holding the result. A missing file throws
 * xml::Error, whereas a search that finds nothing gives an empty string. The matching rules are
 * pinned on a small document held in the code, and a fuller file is then searched with the real
 * texts.
 */
#include "certificates/regional/emilia_romagna/lookup_sace.h"

#include "platform/xml/xml_error.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each entry is here for one rule of the search. "B" appears first with an empty ID, then as 5 and
// 6, so both skipping and order show. Entries without Attivo count as active, false and the
// upper-case TRUE do not. TipoServizio is both an entry and its own child, and "Caldaia" exists
// under services 3 and 1. Changing an entry changes what the cases below prove.
const char *const kLookup = R"(<?xml version="1.0" encoding="utf-8"?>
<Lookups>
  <ClassiEnergetiche>
    <ClasseEnergetica><ID>9</ID><Descrizione>A4</Descrizione><Attivo>false</Attivo></ClasseEnergetica>
    <ClasseEnergetica><ID></ID><Descrizione>B</Descrizione></ClasseEnergetica>
    <ClasseEnergetica><ID>5</ID><Descrizione>B</Descrizione><Attivo>true</Attivo></ClasseEnergetica>
    <ClasseEnergetica><ID>6</ID><Descrizione>B</Descrizione></ClasseEnergetica>
    <ClasseEnergetica><ID>7</ID><Descrizione>C</Descrizione><Attivo>TRUE</Attivo></ClasseEnergetica>
    <ClasseEnergetica><ID>8</ID><Descrizione></Descrizione></ClasseEnergetica>
  </ClassiEnergetiche>
  <TipiServizio>
    <TipoServizio><IDTipoServizio>1</IDTipoServizio><TipoServizio>Riscaldamento</TipoServizio></TipoServizio>
  </TipiServizio>
  <Generazione>
    <SistemaGenerazione><IDSistemaGenerazione>11</IDSistemaGenerazione><SistemaGenerazione>Caldaia</SistemaGenerazione><IDTipoServizio>3</IDTipoServizio></SistemaGenerazione>
    <SistemaGenerazione><IDSistemaGenerazione>12</IDSistemaGenerazione><SistemaGenerazione>Caldaia</SistemaGenerazione><IDTipoServizio>1</IDTipoServizio></SistemaGenerazione>
    <SistemaGenerazione><IDSistemaGenerazione>1</IDSistemaGenerazione><SistemaGenerazione>Altro</SistemaGenerazione><IDTipoServizio>3</IDTipoServizio></SistemaGenerazione>
  </Generazione>
  <Sezioni>
    <CodiciCatastaliSezioni><IDCodiceCatastale>A944</IDCodiceCatastale><Sezione>BOLOGNA SEZ. B</Sezione><Attivo>false</Attivo></CodiciCatastaliSezioni>
    <CodiciCatastaliSezioni><IDCodiceCatastale>Z000</IDCodiceCatastale><Sezione>MODENA</Sezione></CodiciCatastaliSezioni>
    <CodiciCatastaliSezioni><IDCodiceCatastale>A944B</IDCodiceCatastale><Sezione>BOLOGNA SEZ. C</Sezione></CodiciCatastaliSezioni>
  </Sezioni>
</Lookups>
)";

xml::Document Lookup()
{
    return xml::Document::parse(QByteArray(kLookup));
}

// The parameters follow the order of the RicercaSACE fields, since they are passed on as an
// aggregate. With chiave2 left empty only the first key counts, and contiene turns equality into a
// search for part of the text.
QString Cerca(const QString &lista, const QString &chiave, const QString &valore, const QString &risultato,
              const QString &chiave2 = {}, const QString &valore2 = {}, bool contiene = false)
{
    return CercaCodiceSACE(Lookup(), RicercaSACE{lista, chiave, valore, risultato, chiave2, valore2, contiene});
}

TEST(LookupSACETest, TheFileFollowsTheDateOfIssue)
{
    EXPECT_EQ(NomeFileLookupSACE(QDate()), "SaCeLookups2016.xml");
    // The second file starts on 3 August 2016 itself: the day before still gives the first one, as
    // does a null date.
    EXPECT_EQ(NomeFileLookupSACE(QDate(2016, 8, 2)), "SaCeLookups2016.xml");
    EXPECT_EQ(NomeFileLookupSACE(QDate(2016, 8, 3)), "SaCeLookups2016_08_03.xml");
    EXPECT_EQ(NomeFileLookupSACE(QDate(2021, 1, 1)), "SaCeLookups2016_08_03.xml");
}

TEST(LookupSACETest, AMissingFileIsNamedAndAPresentOneLoads)
{
    QTemporaryDir dir;
    try {
        CaricaLookupSACE(dir.path(), QDate());
        // Reached only when the load does not throw, so a silent success on an empty folder fails
        // the test.
        FAIL() << "no error";
    } catch (const xml::Error &e) {
        EXPECT_TRUE(e.message().contains("SaCeLookups2016.xml")) << e.message().toStdString();
    }
    // The folder passed to the loader is the parent: the file has to lie in its STAMPE subfolder,
    // which QFile would not create by itself.
    ASSERT_TRUE(QDir(dir.path()).mkpath("STAMPE"));
    QFile f(dir.filePath("STAMPE/SaCeLookups2016_08_03.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kLookup);
    // Closing flushes the buffered bytes, otherwise the loader could read a cut file.
    f.close();
    const xml::Document doc = CaricaLookupSACE(dir.path(), QDate(2016, 8, 3));
    EXPECT_EQ(CercaCodiceSACE(doc, {"ClasseEnergetica", "Descrizione", "B", "ID"}), "5");
}

TEST(LookupSACETest, TheSearchTakesTheFirstActiveEntryWithAResult)
{
    // The searches run while this table is built, so each row already holds its result and the
    // loop only compares. For the two keys, "Caldaia" with service 1 passes over 11, which belongs
    // to service 3, and gives 12. "Altro" is the exception: its one entry belongs to service 3,
    // yet asking for service 1 still finds it. In the containing search A944 is inactive, so the
    // next match, A944B, is taken.
    const struct {
        const char *caso;
        QString trovato;
        QString atteso;
    } casi[] = {
        {"inactive only entry", Cerca("ClasseEnergetica", "Descrizione", "A4", "ID"), ""},
        {"empty result goes on, then first active", Cerca("ClasseEnergetica", "Descrizione", "B", "ID"), "5"},
        {"Attivo other than true is inactive", Cerca("ClasseEnergetica", "Descrizione", "C", "ID"), ""},
        {"empty key finds the empty key child", Cerca("ClasseEnergetica", "Descrizione", "", "ID"), "8"},
        {"no such key", Cerca("ClasseEnergetica", "Descrizione", "Z", "ID"), ""},
        {"nested namesake never matches", Cerca("TipoServizio", "TipoServizio", "Riscaldamento", "IDTipoServizio"), "1"},
        {"two keys", Cerca("SistemaGenerazione", "SistemaGenerazione", "Caldaia", "IDSistemaGenerazione", "IDTipoServizio", "1"), "12"},
        {"Altro whatever its service", Cerca("SistemaGenerazione", "SistemaGenerazione", "Altro", "IDSistemaGenerazione", "IDTipoServizio", "1"), "1"},
        {"contains, inactive skipped", Cerca("CodiciCatastaliSezioni", "Sezione", "BOLOGNA", "IDCodiceCatastale", {}, {}, true), "A944B"},
        {"contains is case-sensitive", Cerca("CodiciCatastaliSezioni", "Sezione", "Bologna", "IDCodiceCatastale", {}, {}, true), ""},
    };
    for (const auto &c : casi)
        EXPECT_EQ(c.trovato, c.atteso) << c.caso;
}

// The authored lookup file of the tests holds every list the window and the export search, each
// found with the texts the window stores; "Altro" is code 1 wherever the writers rely on it.
TEST(LookupSACETest, TheTestLookupFileAnswersEverySearchOfTheWriters)
{
    // QV_TEST_DATA must point to the test data folder; without it the path starts at the root and
    // the open below fails, naming the file.
    QFile f(qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/certificates/regional/sace_lookup_fixture.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const xml::Document doc = xml::Document::parse(f.readAll());
    // Where a writer maps its text first, the row calls the same mapping, so a change in
    // CodiceDestinazioneUsoSACE or NomeFonteEnergeticaSACE that no longer agrees with the lookup
    // file shows up here. Texts must match letter by letter, accents and the curved apostrophe of
    // "Libretto d’impianto" included.
    const RicercaSACE ricerche[] = {
        {"TipoInterventoEdilizio", "Descrizione", "Ristrutturazione edilizia parziale", "ID"},
        {"CodiciCatastali", "Descrizione", "BOLOGNA", "ID"},
        {"CodiciCatastaliSezioni", "Sezione", "VALSAMOGGIA", "IDCodiceCatastale", {}, {}, true},
        {"TipologiaProduzioneACS", "Descrizione", "Impianto termico MISTO per la climatizzazione e la produzione di ACS", "ID"},
        {"UnitaImmobiliare", "CodiceUnitaImmobiliare", CodiceDestinazioneUsoSACE("E1 (3)"), "ID"},
        {"ClasseEnergetica", "Descrizione", "A4", "ID"},
        {"TipoMetodologiaCalcolo", "Descrizione",
         "Procedura e metodi di calcolo da rilievo sull'edificio (all. A-3 punto 3.2, 4.2)", "ID"},
        {"SottoTipoMetodologiaCalcolo", "Descrizione", "Metodo semplificato (all. A-3 punto 4.2.b)", "ID"},
        {"SoftwareDiCalcolo", "SoftwareHouse", "Quovara", "NCertificato"},
        {"RifTipoAttestato", "Descrizione", "Intero edificio", "ID"},
        {"TipoOrigineDati", "Descrizione", "Libretto d’impianto", "ID"},
        {"ClassePrestazionale", "ClassePrestazionale", "Media", "IDClassePrestazionale"},
        {"CaratteristicheEdilizie", "Descrizione", "Struttura in legno", "ID"},
        {"ChiusureVerticaliOpache", "Descrizione", "Muratura con isolamento termico", "ID"},
        {"ChiusureCoperturaOpache", "Descrizione", "Verso ambiente riscaldato", "ID"},
        {"ChiusureBasamento", "Descrizione", "Solaio in cemento", "ID"},
        {"ChiusureTrasparenti", "Descrizione", "PVC+ vetrobassoemissivo", "ID"},
        {"VettoreEnergetico", "Descrizione", NomeFonteEnergeticaSACE("METANO"), "ID"},
        {"TipoServizio", "TipoServizio", "Illuminazione", "IDTipoServizio"},
        {"SistemaGenerazione", "SistemaGenerazione", "generatore aria calda", "IDSistemaGenerazione", "IDTipoServizio",
         ServizioSACE::AcquaCalda},
        {"SistemaDiDistribuzione", "SistemaDiDistribuzione", "Sistemi idronici VRV/VRF", "IDSistemaDiDistribuzione",
         "IDTipoServizio", ServizioSACE::Raffrescamento},
        {"SistemaDiRegolazione", "SistemaDiRegolazione", "Zona più climatica", "IDSistemaDiRegolazione", "IDTipoServizio",
         ServizioSACE::Combinato},
        {"SistemaDiEmissione", "SistemaDiEmissione", "Sistemi ad aria canalizzata", "IDSistemaDiEmissione",
         "IDTipoServizio", ServizioSACE::Raffrescamento},
        {"TipoFonteEnergetica", "TipoFonteEnergetica", "Energia elettrica da rete", "FattoreConversioneEnergiaPrimariaRnen",
         "IDTipoServizio", ServizioSACE::Trasporto},
        {"TipoInterventoMigliorativo", "Descrizione", "REN 6 Fonti rinnovabili", "ID"},
    };
    // Only the presence of a result is checked, as the codes belong to the data file; the message
    // gives the list and the text that found nothing.
    for (const RicercaSACE &r : ricerche)
        EXPECT_FALSE(CercaCodiceSACE(doc, r).isEmpty()) << r.lista.toStdString() << " " << r.valore.toStdString();
    for (const char *lista : {"TipoOrigineDati", "CaratteristicheEdilizie", "ChiusureVerticaliOpache", "ChiusureTrasparenti",
                              "VettoreEnergetico"})
        EXPECT_EQ(CercaCodiceSACE(doc, {lista, "Descrizione", "Altro", "ID"}), "1") << lista;
    // Lists split by service need the second key as well, so they are checked apart from the loop
    // above.
    EXPECT_EQ(CercaCodiceSACE(doc, {"SistemaGenerazione", "SistemaGenerazione", "Altro", "IDSistemaGenerazione",
                                    "IDTipoServizio", ServizioSACE::Riscaldamento}),
              "1");
    EXPECT_EQ(CercaCodiceSACE(doc, {"TipoFonteEnergetica", "TipoFonteEnergetica", "Altro", "IDTipoFonteEnergetica",
                                    "IDTipoServizio", ServizioSACE::Ventilazione}),
              "1");
}

// Two spellings can lead to one code: "E1 (2)" and "E1 (1.2)" both give E-1.2. A use that is not
// recognised falls back to E-1.1 instead of an empty code, so a mistyped use does not show up as a
// missing one.
TEST(LookupSACETest, UsesAndFuelsMapToTheRegistryTexts)
{
    // every use with its own code: the seasonal homes and the hotels are not the first use
    EXPECT_EQ(CodiceDestinazioneUsoSACE("E1 (2)"), "E-1.2");
    EXPECT_EQ(CodiceDestinazioneUsoSACE("E1 (3)"), "E-1.3");
    EXPECT_EQ(CodiceDestinazioneUsoSACE("E1 (1)"), "E-1.1");
    EXPECT_EQ(CodiceDestinazioneUsoSACE("E1 (1.2)"), "E-1.2");
    EXPECT_EQ(CodiceDestinazioneUsoSACE("E4 (3)"), "E-4.3");
    EXPECT_EQ(CodiceDestinazioneUsoSACE("E8"), "E-8");
    EXPECT_EQ(CodiceDestinazioneUsoSACE("qualsiasi"), "E-1.1");
    EXPECT_EQ(NomeFonteEnergeticaSACE("metano"), "Gas naturale");
    EXPECT_EQ(NomeFonteEnergeticaSACE("Carbone fossile"), "Carbone");
    EXPECT_EQ(NomeFonteEnergeticaSACE("Olio combustibile"), "Gasolio e olio combustibile");
    EXPECT_EQ(NomeFonteEnergeticaSACE("G.P.L."), "GPL");
    EXPECT_EQ(NomeFonteEnergeticaSACE("Pellets"), "Biomasse solide");
    EXPECT_EQ(NomeFonteEnergeticaSACE("biogas"), "Altro");
}

TEST(LookupSACETest, NumbersFlagsAndDatesIgnoreTheLocale)
{
    // A default QLocale copies the current default, kept here to be put back after the loop.
    const QLocale prima;
    for (const char *nome : {"it_IT", "en_US"}) {
        // Italian writes a decimal comma and English a dot, so a formatter or parser that followed
        // the default locale would fail in one of the two rounds.
        QLocale::setDefault(QLocale(QString::fromLatin1(nome)));
        EXPECT_EQ(FormattaNumeroSACE(0.005), "0.01") << nome;
        EXPECT_EQ(FormattaNumeroSACE(-2.5), "-2.50") << nome;
        // Two decimals, a dot and no thousands separator: 1234567.891 becomes 1234567.89.
        EXPECT_EQ(FormattaNumeroSACE(1234567.891), "1234567.89") << nome;
        EXPECT_EQ(FormattaNumeroSACE(0), "0.00") << nome;
        EXPECT_DOUBLE_EQ(LeggiNumeroSACE("0.25"), 0.25) << nome;
        EXPECT_DOUBLE_EQ(LeggiNumeroSACE("0,25"), 0.25) << nome;
        // Empty text reads as 0, so a caller cannot tell it from a typed zero by the value alone.
        EXPECT_DOUBLE_EQ(LeggiNumeroSACE(""), 0.0) << nome;
    }
    // EXPECT does not leave the test on failure, so this line is still reached; an ASSERT in the
    // loop could skip it and hand the changed locale to later tests.
    QLocale::setDefault(prima);
    EXPECT_EQ(FormattaFlagSACE(true), "1");
    EXPECT_EQ(FormattaFlagSACE(false), "0");
    EXPECT_EQ(FormattaDataSACE(QDate(2016, 8, 3)), "2016-08-03T00:00:00Z");
}

} // namespace
