// The general data of the calculation data section, the spaces next to the heated volume and
// the seasons, per format.

#include "certificates/xml/envelope/ambienti_confinanti.h"
#include "certificates/xml/calculation_data/dati_generali_calcolo.h"
#include "certificates/xml/calculation_data/risultati_calcolo.h"
#include "../dati_calcolo_fixture.h"

namespace {

// Checks three parts of the calculation data against the test project: the general data, the
// spaces bordering the heated volume and the start and end of the seasons. Generali and Ambienti
// write one part in a chosen format, format 3 unless told otherwise, and the tests read back
// element order, codes and rounded numbers. The tests change the project between writes, and those
// changes stay for the rest of the test. In the results "<assente>" means the element is not
// there, while an empty text means it was written without a value, usually along with an entry in
// the list of missing data.
class DatiGeneraliCalcoloTest : public DatiCalcoloTest {
protected:
    xml::Document Generali(FormatoXML formato = FormatoXML::v3)
    {
        return Scrivi(formato, "datiGenerali",
                      [&](ScritturaXML &s, xml::Element e) { ScriviDatiGeneraliCalcolo(s, *contesto, *pratica, e); });
    }
    // The writer works on the fixture's own edificio cursor, so a write may move it. Tests have to
    // locate their row again before editing, and they check that its filter is given back.
    xml::Document Ambienti(FormatoXML formato = FormatoXML::v3)
    {
        return Scrivi(formato, "altriAmbientiConfinanti",
                      [&](ScritturaXML &s, xml::Element e) { ScriviAltriAmbientiConfinanti(s, e, *edificio); });
    }
};

TEST(TipologiaIntervento, CodesOfEachFormat)
{
    // The second column is the code in format 3, the third the code in the later formats. "11" to
    // "18" give the same code in both; an empty or unlisted kind such as "19" falls into 5 in
    // format 3 and into 6 afterwards.
    const struct {
        const char *tipo, *formato3, *successivi;
    } casi[] = {
        {"11", "0", "0"}, {"12", "2", "2"}, {"13", "2", "2"}, {"14", "3", "3"}, {"15", "4", "4"}, {"16", "5", "5"},
        {"17", "5", "5"}, {"18", "5", "5"}, {"", "5", "6"},   {"1", "5", "6"},  {"19", "5", "6"},
    };
    for (const auto &c : casi) {
        const QString tipo = QLatin1String(c.tipo);
        EXPECT_EQ(CodiceTipologiaIntervento(ProfiloFormato(FormatoXML::v3), tipo), QLatin1String(c.formato3)) << c.tipo;
        for (const FormatoXML f : {FormatoXML::v4, FormatoXML::v4RL, FormatoXML::v5})
            EXPECT_EQ(CodiceTipologiaIntervento(ProfiloFormato(f), tipo), QLatin1String(c.successivi)) << c.tipo;
    }
    // One and two floors keep their number; everything else tried here becomes 3, five floors and
    // an empty value alike.
    for (const auto &[piani, codice] :
         {std::pair{"1", "1"}, std::pair{"2", "2"}, std::pair{"5", "3"}, std::pair{"", "3"}})
        EXPECT_EQ(CodiceNumeroPiani(QLatin1String(piani)), QLatin1String(codice)) << piani;
}

TEST_F(DatiGeneraliCalcoloTest, ElementsInTheOrderOfEachFormat)
{
    const QStringList comuni = {"tipologiaIntervento",
                                "proceduraCalcolo",
                                "metodoCalcolo",
                                "superficiCalcolo",
                                "codiceISTAT",
                                "regione",
                                "comune",
                                "indirizzo",
                                "civico",
                                "nPianiComplessivi",
                                "nPianiFTRisc",
                                "dataTitoloAbilitativo",
                                "gradiGiorno",
                                "zonaClimatica",
                                "latitudineGIS",
                                "longitudineGIS",
                                "altitudine",
                                "temperatureMedieMensili",
                                "UmiditaRelativaMensile",
                                "Irradiazioni"};
    const QStringList tipologie = {"tipologiaEdilizia", "tipologiaCostruttiva"};
    // Formats 3 and 4 put the two building types in front of the shared list, and format 5 leaves
    // them out. The shared part has the same order in all of them.
    EXPECT_EQ(Figli(Generali(FormatoXML::v3).root()), tipologie + comuni);
    EXPECT_EQ(Figli(Generali(FormatoXML::v4).root()), tipologie + comuni);
    EXPECT_EQ(Figli(Generali(FormatoXML::v5).root()), comuni);

    const xml::Document d = Generali();
    EXPECT_EQ(Testo(d, "tipologiaIntervento"), QStringLiteral("2"));  // "13"
    EXPECT_EQ(Testo(d, "codiceISTAT"), QStringLiteral("048017"));
    EXPECT_EQ(Testo(d, "nPianiComplessivi"), QStringLiteral("3"));  // "4"
    EXPECT_EQ(Testo(d, "nPianiFTRisc"), QStringLiteral("3"));
    // Coordinates are written with four decimals, the altitude with two.
    EXPECT_EQ(Testo(d, "latitudineGIS"), QStringLiteral("43.7650"));
    EXPECT_EQ(Testo(d, "altitudine"), QStringLiteral("50.00"));
    const xml::Element temperature = d.root().child(QStringLiteral("temperatureMedieMensili"));
    EXPECT_EQ(temperature.children(QStringLiteral("valore")).size(), 12);
    // The months are written in calendar order, so the first value is January's and the last
    // December's.
    EXPECT_EQ(temperature.children().first().text(), QStringLiteral("5.90"));
    EXPECT_EQ(temperature.children().last().text(), QStringLiteral("6.60"));

    // a province that is not the municipality's: no code of the file's own, a missing datum
    Imposta({{"EDIFICIO_PROV", QStringLiteral("PO")}});
    // The element is still written, but empty: a name match alone is not enough, the province has
    // to agree as well. The message names the province the archive has for the municipality.
    EXPECT_EQ(Testo(Generali(), "codiceISTAT"), QString());
    EXPECT_EQ(scrittura->mancanti(),
              QStringList{QStringLiteral("il codice ISTAT del comune dell'edificio (\"Comune\" e \"Provincia\" dei dati "
                                         "dell'edificio): il comune \"FIRENZE\" non è nella provincia \"PO\": l'archivio "
                                         "dei comuni ha FIRENZE (FI)")});
}

TEST_F(DatiGeneraliCalcoloTest, EvaluationKindGivesTheMethodAndThePermitDate)
{
    // The kind of evaluation decides both values: 1 gives method 0 with the permit date, 3 gives
    // method 2, and no kind at all gives method 1. The last two have no permit date.
    const struct {
        QVariant tipo;
        const char *metodo, *data;
    } casi[] = {
        {1, "0", "1967-11-20"},
        {3, "2", "<assente>"},
        {QVariant(), "1", "<assente>"},
    };
    for (const auto &c : casi) {
        ImpostaDati({{"TIPOVALUTAZIONE", c.tipo}});
        const xml::Document d = Generali();
        EXPECT_EQ(Testo(d, "metodoCalcolo"), QLatin1String(c.metodo)) << c.tipo.toString().toStdString();
        EXPECT_EQ(Testo(d, "dataTitoloAbilitativo"), QLatin1String(c.data)) << c.tipo.toString().toStdString();
        // The file counts as complete even where the date is left out, because kinds other than 1
        // do not ask for it.
        EXPECT_TRUE(scrittura->completa());
    }
    // kind 1 without its permit date: listed, never written as a date of its own
    ImpostaDati({{"TIPOVALUTAZIONE", 1}, {"PERMESSODATA", QVariant()}});
    EXPECT_EQ(Testo(Generali(), "dataTitoloAbilitativo"), QString());
    EXPECT_EQ(scrittura->mancanti(), QStringList{QStringLiteral("Data mancante: la data del titolo abilitativo")});
}

TEST_F(DatiGeneraliCalcoloTest, SouthIrradiationByRegionAndFormat)
{
    const QStringList otto = {"nord", "nordEst", "Est", "SudEst", "SudOvest", "Ovest", "NordOvest", "orizzontale"};
    // South goes at the end, after orizzontale, and not between SudEst and SudOvest. The lists are
    // compared in order, so its place matters.
    const QStringList nove = otto + QStringList{"Sud"};
    const auto orientamenti = [&](FormatoXML f) {
        return Figli(Generali(f).root().child(QStringLiteral("Irradiazioni")));
    };
    EXPECT_EQ(orientamenti(FormatoXML::v3), otto);
    EXPECT_EQ(orientamenti(FormatoXML::v4), nove);
    EXPECT_EQ(orientamenti(FormatoXML::v5), nove);
    // the 2.0.0 schema has no south: only the Emilia-Romagna registry's file adds it
    ImpostaDati({{"REGIONE", QStringLiteral("EMILIA ROMAGNA")}});
    EXPECT_EQ(orientamenti(FormatoXML::v3), otto);
    fileEmiliaRomagna = true;
    EXPECT_EQ(orientamenti(FormatoXML::v3), nove);
    // The same region in mixed case gives eight again even with the flag set, so the region's text
    // is compared exactly.
    ImpostaDati({{"REGIONE", QStringLiteral("Emilia Romagna")}});
    EXPECT_EQ(orientamenti(FormatoXML::v3), otto);
    // Reset so that the format 5 document below is written as an ordinary file.
    fileEmiliaRomagna = false;

    // each orientation its own field: south 0.88 of the horizontal 5.6 in January
    const xml::Document cinque = Generali(FormatoXML::v5);
    const xml::Element sud = cinque.root().child(QStringLiteral("Irradiazioni")).child(QStringLiteral("Sud"));
    // 5.6 × 0.88 = 4.928, rounded to 4.93. A value taken from another orientation's field would
    // not match.
    EXPECT_EQ(sud.children().first().text(), QStringLiteral("4.93"));
}

TEST_F(DatiGeneraliCalcoloTest, SpacesNextToTheHeatedVolume)
{
    xml::Document d = Ambienti();
    EXPECT_EQ(Figli(d.root()), (QStringList{"ambientiNonClimatizzati", "ambientiClimatizzati"}));
    const xml::Element garage =
        d.root().child(QStringLiteral("ambientiNonClimatizzati")).child(QStringLiteral("ambiente"));
    // The order of the children is part of the check: the factor and its source come before the
    // monthly and yearly values.
    EXPECT_EQ(Figli(garage),
              (QStringList{"identificativo", "serra", "btr", "fonteBtr", "valoriMensili", "valoreAnnuale"}));
    EXPECT_EQ(Testo(garage, "identificativo/id"), QStringLiteral("EDIFICIO.%1").arg(progetto.autorimessa));
    EXPECT_EQ(Testo(garage, "identificativo/descrizione"), QStringLiteral("Autorimessa"));
    EXPECT_EQ(Testo(garage, "btr"), QStringLiteral("0.80"));  // kind 4
    const QList<xml::Element> mesi = garage.child(QStringLiteral("valoriMensili")).children(QStringLiteral("mese"));
    ASSERT_EQ(mesi.size(), 12);
    // Within a month the solar gains come before the extra flow, the reverse of the order in the
    // yearly element below.
    EXPECT_EQ(Figli(mesi[0]), (QStringList{"temperatura", "apportiSolari", "extraFlusso", "apportiInterniSensibili"}));
    EXPECT_EQ(Testo(mesi[0], "temperatura"), QStringLiteral("9.80"));
    EXPECT_EQ(Testo(mesi[11], "temperatura"), QStringLiteral("10.50"));
    // the year: extra flow first, each the sum of its months
    const xml::Element anno = garage.child(QStringLiteral("valoreAnnuale"));
    EXPECT_EQ(Figli(anno), (QStringList{"extraFlusso", "apportiSolari", "apportiInterniSensibili"}));
    EXPECT_EQ(Testo(anno, "extraFlusso"), QStringLiteral("42.00"));
    EXPECT_EQ(Testo(anno, "apportiInterniSensibili"), QStringLiteral("144.00"));

    // A heated space has a much shorter element than an unheated one: no reduction factor and no
    // monthly values, just its class and two set temperatures.
    const xml::Element scala = d.root().child(QStringLiteral("ambientiClimatizzati")).child(QStringLiteral("ambiente"));
    EXPECT_EQ(Figli(scala), (QStringList{"identificativo", "classificazioneDPR412", "temperature"}));
    EXPECT_EQ(Testo(scala, "identificativo/id"), QStringLiteral("EDIFICIO.%1").arg(calcolo.vanoScala));
    EXPECT_EQ(Testo(scala, "classificazioneDPR412"), QStringLiteral("0"));
    EXPECT_EQ(Testo(scala, "temperature/estiva"), QStringLiteral("26.00"));
    EXPECT_EQ(Testo(scala, "temperature/invernale"), QStringLiteral("20.00"));

    // gains of 1.5 every month make 18.00 in the year; the reduction factor by its kind
    edificio->locate(QStringLiteral("IDUNICO"), progetto.autorimessa);
    edificio->edit();
    // Twelve months of 1.5 make the 18.00 expected for the year.
    for (const char *mese : MesiAbbreviati)
        edificio->field(QStringLiteral("APPORTISOLARI_ZONE_NONRSC_") + QLatin1String(mese)).setDouble(1.5);
    edificio->post();
    // Kind "4" gives 0.80 and "10" gives 0.00. The others tried here, an empty kind included, give
    // 1.00, which means no reduction.
    for (const auto &[tipo, btr] : {std::pair{"4", "0.80"}, std::pair{"7", "1.00"}, std::pair{"11", "1.00"},
                                    std::pair{"", "1.00"}, std::pair{"10", "0.00"}}) {
        // Located on every pass, because Ambienti moves the cursor at the end of the previous one.
        edificio->locate(QStringLiteral("IDUNICO"), progetto.autorimessa);
        edificio->edit();
        edificio->field(QStringLiteral("FATTOREBTRX")).setString(QLatin1String(tipo));
        edificio->post();
        d = Ambienti();
        const xml::Element a =
            d.root().child(QStringLiteral("ambientiNonClimatizzati")).child(QStringLiteral("ambiente"));
        EXPECT_EQ(Testo(a, "btr"), QLatin1String(btr)) << tipo;
        // The yearly gains stay at 18.00 even with a factor of 0.00, so the reduction factor is
        // not applied to them.
        EXPECT_EQ(Testo(a, "valoreAnnuale/apportiSolari"), QStringLiteral("18.00"));
    }
    // the writer's cursor gets its filter back
    EXPECT_FALSE(edificio->filtered());
    EXPECT_TRUE(edificio->filter().isEmpty());
}

TEST_F(DatiGeneraliCalcoloTest, WithoutSpacesFormat3WritesPlaceholdersTheOthersNothing)
{
    TogliAmbientiConfinanti();
    // Formats 4 and 5 leave out both lists, not just the spaces inside them.
    EXPECT_TRUE(Figli(Ambienti(FormatoXML::v5).root()).isEmpty());
    EXPECT_TRUE(Figli(Ambienti(FormatoXML::v4).root()).isEmpty());

    const xml::Document d = Ambienti(FormatoXML::v3);
    const xml::Element nonClimatizzato = d.root().child(QStringLiteral("ambientiNonClimatizzati"));
    // Exactly one invented space, so the list is not empty but holds nothing else.
    EXPECT_EQ(nonClimatizzato.children().size(), 1);
    const xml::Element fittizio = nonClimatizzato.child(QStringLiteral("ambiente"));
    // The placeholder has no row of its own in the project and uses id 0.
    EXPECT_EQ(Testo(fittizio, "identificativo/id"), QStringLiteral("EDIFICIO.0"));
    EXPECT_EQ(Testo(fittizio, "identificativo/descrizione"), QStringLiteral("Ambiente non climatizzato fittizio"));
    EXPECT_EQ(Testo(fittizio, "serra"), QStringLiteral("0"));
    // The placeholder's figures are neutral: no reduction, 20 degrees in each month and no gains,
    // so the yearly sums come out as 0.00.
    EXPECT_EQ(Testo(fittizio, "btr"), QStringLiteral("1.00"));
    EXPECT_EQ(Testo(fittizio, "fonteBtr"), QStringLiteral("0"));
    for (const xml::Element &mese : fittizio.child(QStringLiteral("valoriMensili")).children()) {
        EXPECT_EQ(Testo(mese, "temperatura"), QStringLiteral("20.00"));
        EXPECT_EQ(Testo(mese, "apportiSolari"), QStringLiteral("0.00"));
    }
    EXPECT_EQ(Testo(fittizio, "valoreAnnuale/extraFlusso"), QStringLiteral("0.00"));
    const xml::Element climatizzato =
        d.root().child(QStringLiteral("ambientiClimatizzati")).child(QStringLiteral("ambiente"));
    EXPECT_EQ(Testo(climatizzato, "identificativo/descrizione"), QStringLiteral("Ambiente climatizzato fittizio"));
    EXPECT_EQ(Testo(climatizzato, "classificazioneDPR412"), QStringLiteral("0"));
}

TEST_F(DatiGeneraliCalcoloTest, SeasonsFromTheirFirstAndLastMonth)
{
    // Kept outside the lambda and filled again by each call to periodo, so it holds the missing
    // data of the latest write and has to be checked before the next one.
    QStringList mancanti;
    const auto periodo = [&](bool riscaldamento) {
        const xml::Document d = Scrivi(FormatoXML::v5, "periodo", [&](ScritturaXML &s, xml::Element e) {
            ScriviPeriodoCalcolo(s, e, *contesto, riscaldamento);
            mancanti = s.mancanti();
        });
        const QList<xml::Element> stagioni = d.root().children();
        // With no season written the name is empty and neither date can be found, so the result
        // reads "|<assente>|<assente>".
        const QString nome = stagioni.isEmpty() ? QString() : stagioni.first().name();
        return nome + u'|' + Testo(d.root(), nome + QStringLiteral("/inizio")) + u'|'
               + Testo(d.root(), nome + QStringLiteral("/fine"));
    };
    // the fixture: 1 November to 15 April, 8 June to 14 September
    EXPECT_EQ(periodo(true), QStringLiteral("periodoRiscaldamento|01 11|15 04"));
    EXPECT_EQ(periodo(false), QStringLiteral("periodoRaffrescamento|08 06|14 09"));

    // A second cursor on the heating results table that the context uses, so what is changed
    // through t shows up in the next periodo(true).
    db::Table t(db::Database::memory(), contesto->DBISAMTableVERIFICHEMENSILITEMP.tableName());
    t.open();
    // Replaces the season row and reads it back directly. The months count from 0, so 9 is
    // October, and the list holds the heated days of each month in turn. The call removes the row
    // found under the key and leaves a new one there, which the next call replaces.
    const auto stagione = [&](int primoMese, std::initializer_list<int> giorni) {
        t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {-1, -101});
        t.remove();
        RigaStagioneProva(t, primoMese, giorni);
        return LeggiPeriodoCalcolo(t);
    };
    // 15 October (17 days) to 15 April, seven months
    PeriodoCalcolo p = stagione(9, {17, 30, 31, 31, 28, 31, 15});
    EXPECT_EQ(p.inizio, QStringLiteral("15 10"));
    EXPECT_EQ(p.fine, QStringLiteral("15 04"));
    // a season that starts on the 1st of a month of 31 days and fills it
    p = stagione(0, {31, 28});
    EXPECT_EQ(p.inizio, QStringLiteral("01 01"));
    EXPECT_EQ(p.fine, QStringLiteral("28 02"));
    // a row without months, and no row at all: no season, never "00 00"
    p = stagione(0, {});
    EXPECT_FALSE(p.trovato());
    EXPECT_TRUE(p.fine.isEmpty());
    // Takes away the row the last stagione call left, so the table now has no season under this
    // key.
    t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {-1, -101});
    t.remove();
    EXPECT_FALSE(LeggiPeriodoCalcolo(t).trovato());
    // without a heating season the file misses it; a missing cooling season is left out
    EXPECT_EQ(periodo(true), QStringLiteral("|<assente>|<assente>"));
    // A heating season is required, so its absence is listed once, although both the start and the
    // end are missing.
    EXPECT_EQ(mancanti.size(), 1);
    EXPECT_TRUE(mancanti.value(0).startsWith(QStringLiteral("la stagione di riscaldamento"))) << mancanti.join(u'|').toStdString();
    // The cooling season is read from a table of its own, so emptying the heating one did not
    // touch it and its row has to be removed separately.
    db::Table rfc(db::Database::memory(), contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP.tableName());
    rfc.open();
    ASSERT_TRUE(rfc.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {-1, -101}));
    rfc.remove();
    EXPECT_EQ(periodo(false), QStringLiteral("|<assente>|<assente>"));
    // Unlike heating, a building without a cooling season is a normal case and adds nothing to the
    // missing list.
    EXPECT_TRUE(mancanti.isEmpty());
    // the building's season as the calculation writes it, on the row of its longest season
    RigaStagioneProva(t, 9, {17, 30, 31, 31, 28, 31, 15});
    ASSERT_TRUE(t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {-1, -101}));
    t.edit();
    t.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(-2);
    t.post();
    // No row is left under -1, so these dates can come just from the one under -2: the season is
    // found there too.
    EXPECT_EQ(periodo(true), QStringLiteral("periodoRiscaldamento|15 10|15 04"));
}

} // namespace
