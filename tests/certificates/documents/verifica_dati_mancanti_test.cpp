// The check before the national XML file: one table of cases per group of rules, on a record
// that is otherwise complete, and the way a failure stops the export with the report.

#include "certificato_fixture.h"

#include "certificates/documents/area_solare_estiva.h"
#include "certificates/documents/stampa_dati_mancanti_attestato.h"
#include "certificates/documents/esportazione_xml.h"
#include "certificates/documents/verifica_dati_mancanti.h"
#include "common/recorded_messages.h"
#include "platform/os/shell_open.h"
#include "support/calcolo_certificato_prova.h"
#include "support/poppler.h"
#include "support/testi_bianchi.h"

#include <QUrl>

#include <algorithm>

#include <ostream>

// GoogleTest looks this up in the namespace of the argument type, so it stays outside the unnamed
// namespace. Without it a failed comparison would print a QString as a container of characters.
// The elements of a QStringList go through it as well.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Because the starting record lacks nothing, most tests can compare the whole list of items
// exactly, so an unexpected extra item fails them just as a missing one does. A rule that asks for
// a new field needs that field filled in SetUp, or nearly every test here fails.
class VerificaDatiMancantiTest : public CertificatoTest {
protected:
    void SetUp() override
    {
        CertificatoTest::SetUp();
        // Tuscany gets neither the Piemonte length limits nor the Liguria rules, so a test that
        // leaves the region alone sees the rules common to all regions.
        ImpostaDati({{"REGIONE", QStringLiteral("TOSCANA")}});
        // nothing missing: every case below takes one thing away
        // the classes the scale gives against the standard reference of 60 kWh/m²: 45 A2, 80 C, 60 A1
        Imposta({{"CLASSERAGG", QStringLiteral("A2")}, {"PRESTENERGRAGG", 45.0}, {"SOPRALLUOGO", true},
                 {"DATA_SOPRALLUOGO", QDate(2024, 3, 1)}, {"ANNOCOSTRUZIONE", QStringLiteral("1980")},
                 {"EDIFICIO_CAP", QStringLiteral("50100")}, {"UBICAZIONE", QStringLiteral("Via Roma 1")},
                 {"FOGLIO", QStringLiteral("12")}, {"PARTICELLA", QStringLiteral("345")}, {"PIANO", QStringLiteral("1")},
                 {"VALIDITA2015", QDate(2034, 3, 1)}, {"DATAASSTECNICO", QDate(2024, 3, 1)},
                 {"CODICEINT1", QStringLiteral("Ren1")}, {"CLASSE1", QStringLiteral("C")}, {"PRESTAZIONEENERGETICA1", 80.0},
                 {"TEMPORITORNO1", 7}, {"RIFERIMENTICLASSE", QStringLiteral("A1")}, {"RIFERIMENTIEPGLNREN", 60.0},
                 {"EPGLEDRIF", 60.0},
                 {"COGNOMECERTIFICATORE", QStringLiteral("Rossi")}, {"TECNICOINDIRIZZO", QStringLiteral("Via Verdi 3")},
                 {"TECNICOTELEMAIL", QStringLiteral("rossi@example.it")}, {"TECNICOTELEMAIL2", QStringLiteral("055 1")},
                 {"TECNICOTITOLO", QStringLiteral("Ingegnere")}, {"TIPOTECNICO", 2}, {"TIPOCERTIFICATO", 8},
                 {"NUMAPPARTAMENTI", 1}, {"SUPERFICIEUTILE", 80.0}});
        // the calculation's summer solar area in July
        Mensili luglio{};
        // The array counts months from 0, so July is index 6, while the row below is keyed with
        // month 7.
        luglio[6] = 2.4;
        // The key is building -1 and order 7, the same pair by which the solar area test finds the
        // row again to delete it. Over the 80 m² of SUPERFICIEUTILE the 2.4 gives 0.03.
        RigaMensileProva(contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP, -1, 7, luglio, 2.4);
    }
    // With completo true every group of rules is asked for. With false the check is the one for
    // the short file, which leaves out transport, elements, materials, windows and the Liguria
    // rules.
    DatiMancanti Raccogli(bool completo = true) { return RaccogliDatiMancanti(*contesto, completo); }
    // Each call collects again from the record as it stands, so a test can change a field and ask
    // at once. A test that also needs categorie or bloccanti calls Raccogli, which returns them
    // from the same pass.
    QStringList Voci(bool completo = true) { return Raccogli(completo).voci; }
    // Puts back the cadastral fields, the postcode and the year between the cases of a table,
    // since all cases write to the same record and a value left behind would add its item to the
    // next list. The region is not reset here: the caller sets it for each case.
    void Riparti()
    {
        Imposta({{"ANNOCOSTRUZIONE", QStringLiteral("1980")}, {"EDIFICIO_CAP", QStringLiteral("50100")},
                 {"PIUDATICATASTALI", false}, {"FOGLIO", QStringLiteral("12")}, {"PARTICELLA", QStringLiteral("345")},
                 {"SEZIONE", QString()}, {"PIANO", QStringLiteral("1")}, {"INTERNO", QString()}, {"SUBALTERNO2", QVariant()},
                 {"ALTROSUBALTERNO20", QVariant()}, {"SUBALTERNO", QString()}});
    }
};

// The baseline of the other tests: when this one fails, their exact lists fail too, and the cause
// is to be sought in SetUp or in a new rule.
TEST_F(VerificaDatiMancantiTest, ACompleteRecordPasses)
{
    const DatiMancanti d = Raccogli();
    EXPECT_TRUE(d.voci.isEmpty()) << d.voci.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(d.bloccanti);
    // The recorder exists before the call, so that a message shown during the check would be
    // caught. A check that passes returns true and tells the user nothing.
    RecordedMessages messaggi;
    EXPECT_TRUE(VerificaDatiMancanti(*contesto, true));
    EXPECT_TRUE(messaggi.messages().empty());
}

// Every mandatory text of the record, empty, of blanks or of a tab only, is missing alike: a
// value of white space says nothing the certificate could print.
TEST_F(VerificaDatiMancantiTest, ATextOfWhiteSpaceOnlyIsMissingLikeAnEmptyOne)
{
    // Each field is paired with the item it must produce. The letter before the dash is the group,
    // shared with the heading in categorie. A blank CLASSERAGG gives the one item that covers both
    // class and performance, although the 45.0 beside it is still there.
    const std::pair<const char *, const char *> campi[] = {
        {"ANNOCOSTRUZIONE", "C-l'anno di costruzione"},
        {"EDIFICIO_CAP", "C-il cap"},
        {"UBICAZIONE", "C-l'indirizzo di ubicazione"},
        {"FOGLIO", "C-il foglio"},
        {"PARTICELLA", "C-la particella"},
        {"PIANO", "C-il piano"},
        {"TECNICOINDIRIZZO", "B-l'indirizzo del soggetto certificatore"},
        {"TECNICOTELEMAIL", "B-l'indirizzo e-mail del soggetto certificatore"},
        {"TECNICOTELEMAIL2", "B-il telefono del soggetto certificatore"},
        {"TECNICOTITOLO", "B-il titolo del soggetto certificatore"},
        {"CLASSERAGG", "A-la classe energetica e la prestazione raggiungibili con tutti gli interventi raccomandati"},
    };
    // The helper gets three callbacks: read a field, write it, collect the items. The exact lists
    // expected further down rely on the record being complete again once it returns.
    ControllaTestiBianchi(
        campi, [&](const char *campo) { return Campo(campo).value(); },
        [&](const char *campo, const QVariant &v) { Imposta({{campo, v}}); }, [&] { return Voci(); });
    // the certifier: neither a surname nor a denomination, however many blanks they hold
    for (const char *bianco : {"", " ", "\t"}) {
        // The fields are blanked together because a surname or a denomination alone is enough:
        // with the Rossi of SetUp left in place no item would appear.
        Imposta({{"COGNOMECERTIFICATORE", QLatin1String(bianco)}, {"NOMECERTIFICATORE", QLatin1String(bianco)},
                 {"TECNICODENOMINAZIONE", QLatin1String(bianco)}});
        EXPECT_EQ(Voci(), QStringList{QStringLiteral("B-i dati del soggetto certificatore")}) << '"' << bianco << '"';
    }
    // The surname stays empty and the first name still holds the tab of the last round, yet the
    // denomination alone satisfies the rule.
    Imposta({{"COGNOMECERTIFICATORE", QString()}, {"TECNICODENOMINAZIONE", QStringLiteral("Studio Rossi")}});
    EXPECT_EQ(Voci(), QStringList());
    // the print's identification code, and Liguria's certifier number
    for (const char *bianco : {"", " ", "\t"}) {
        // The identification code belongs to the print's own list. The export check asks for it
        // only in Liguria, so Voci would not show it here.
        Imposta({{"CODICECERTIFICATO", QLatin1String(bianco)}});
        // Looks for the one item instead of comparing the whole list, so the test does not depend
        // on what else the print may ask for.
        EXPECT_TRUE(RaccogliDatiMancantiStampa(*contesto).voci.contains(QStringLiteral("T-il codice identificativo dell'attestato")))
            << '"' << bianco << '"';
    }
    Imposta({{"CODICECERTIFICATO", QStringLiteral("0720240001")}});
    EXPECT_FALSE(RaccogliDatiMancantiStampa(*contesto).voci.contains(QStringLiteral("T-il codice identificativo dell'attestato")));
    ImpostaDati({{"REGIONE", QStringLiteral("LIGURIA")}});
    // A blank and a tab count as no number at all and give the item for a missing one, not the
    // other text that a value such as "n. 12" gets.
    Imposta({{"INFOAGGIUNTIVE", QStringLiteral(" \t")}});
    EXPECT_TRUE(Voci().contains(QStringLiteral("B-il numero del certificatore nel campo \"Informazioni aggiuntive\"")));
}

TEST_F(VerificaDatiMancantiTest, SummerSolarAreaFromTheCalculationOrMissing)
{
    // A surface of zero and a July row that does not exist give the same item, because either way
    // the ratio cannot be had.
    const QStringList mancante{QStringLiteral("D-l'area solare equivalente estiva Asol,est/Asup,utile: il calcolo non ne "
                                              "ha il valore di luglio, ricalcolare la pratica")};
    // The function returns an optional. The fallback -1 makes an absent value fail the comparison
    // with 0.03 instead of reading an empty optional.
    EXPECT_DOUBLE_EQ(AreaSolareEstivaDelCalcolo(*contesto).value_or(-1), 0.03);  // 2.4 m² over 80 m²
    Imposta({{"SUPERFICIEUTILE", 0.0}});
    EXPECT_EQ(Voci(), mancante);
    // The surface goes back to 80 before the row is removed, so the second list can only come from
    // the missing row.
    Imposta({{"SUPERFICIEUTILE", 80.0}});
    db::Table &rfc = contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP;
    // locate also moves the table to the row, and remove deletes the current one. The assertion
    // ends the test if the row is not found, since another row could then be deleted.
    ASSERT_TRUE(rfc.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {-1, 7}));
    rfc.remove();
    EXPECT_EQ(Voci(), mancante);
    EXPECT_TRUE(Raccogli().bloccanti);
}

TEST_F(VerificaDatiMancantiTest, PostcodeOfFiveCharactersWhateverTheyAre)
{
    // The length decides: ABCDE passes, 5010 with its four characters gets the text about the
    // length, and an empty value gets the plain missing text. A null item means that the case must
    // pass.
    const std::pair<const char *, const char *> casi[] = {
        {"50100", nullptr}, {"ABCDE", nullptr}, {"5010", "C-il cap (cinque cifre)"}, {"", "C-il cap"}};
    for (const auto &[cap, voce] : casi) {
        Imposta({{"EDIFICIO_CAP", QLatin1String(cap)}});
        EXPECT_EQ(Voci(), voce ? QStringList{QLatin1String(voce)} : QStringList()) << cap;
        // The two failing cases share one heading, since the heading belongs to the group and not
        // to the single item.
        if (voce)
            EXPECT_EQ(Raccogli().categorie, QStringList{QStringLiteral("C-Dati generali | DATI IDENTIFICATIVI")});
    }
}

TEST_F(VerificaDatiMancantiTest, YearsFrom1000To2100)
{
    const QString costruzione = QStringLiteral("C-per l'anno di costruzione un valore compreso tra 1000 e 2100");
    const QString riscaldamento = QStringLiteral("E-per l'anno di installazione dell'impianto di climatizzazione invernale "
                                                 "un valore compreso tra 1000 e 2100");
    // Both bounds are included: 1000 and 2100 pass, 999 and 2101 do not. A text that is not a
    // number, such as 19a0, is reported as out of range and not as missing.
    const std::pair<const char *, bool> casi[] = {
        {"999", false}, {"1000", true}, {"2100", true}, {"2101", false}, {"19a0", false}};
    // The heating year is looked at only while the service is included. Without this line the E
    // item would never appear in the loop.
    Imposta({{"RISCALDAMENTOINCLUSO", true}});
    for (const auto &[anno, valido] : casi) {
        // Both fields take the same value, so the two rules must agree on every case: either both
        // items appear, the C one first, or neither does.
        Imposta({{"ANNOCOSTRUZIONE", QLatin1String(anno)}, {"RISCALDAMENTOANNO", QLatin1String(anno)}});
        const QStringList attese = valido ? QStringList() : QStringList{costruzione, riscaldamento};
        EXPECT_EQ(Voci(), attese) << anno;
    }
    // An empty year gets the wording for a missing value. The range text is kept for a year that
    // was given but cannot be accepted.
    Imposta({{"ANNOCOSTRUZIONE", QString()}, {"RISCALDAMENTOANNO", QString()}});
    EXPECT_EQ(Voci(), (QStringList{QStringLiteral("C-l'anno di costruzione"),
                                   QStringLiteral("E-l'anno di installazione dell'impianto di climatizzazione invernale")}));
    Imposta({{"RISCALDAMENTOINCLUSO", false}});  // a service not included has no year to give
    EXPECT_EQ(Voci(), QStringList{QStringLiteral("C-l'anno di costruzione")});
}

TEST_F(VerificaDatiMancantiTest, PiemonteLimitsOnlyInPiemonteAndForOneCadastralItem)
{
    // Each case changes little on a record that Riparti has just completed. The limits are the
    // longest lengths accepted: 5 for sheet and section, 9 for parcel, 4 for the sub-units, 10 for
    // the INTERNO field. Numeric sub-units are measured by their digits, so 1234 passes and 12345
    // does not.
    const struct {
        const char *regione;
        // With more than one cadastral item the sheet and parcel of the record are neither
        // required nor measured in Piemonte, as the empty pair and the 8-character sheet show. The
        // limit on INTERNO holds all the same.
        bool piuDati;
        ValoriProva valori;
        QStringList attese;
    } casi[] = {
        {"PIEMONTE", false, {{"FOGLIO", QStringLiteral("123456")}},
         {QStringLiteral("C-per il foglio una lunghezza di massimo 5 caratteri")}},
        {"TOSCANA", false, {{"FOGLIO", QStringLiteral("12345678")}}, {}},
        {"PIEMONTE", true, {{"FOGLIO", QStringLiteral("12345678")}}, {}},
        {"PIEMONTE", true, {{"FOGLIO", QString()}, {"PARTICELLA", QString()}}, {}},
        {"TOSCANA", false, {{"FOGLIO", QString()}}, {QStringLiteral("C-il foglio")}},
        {"PIEMONTE", false, {{"PARTICELLA", QStringLiteral("123456789")}, {"SUBALTERNO2", 1234}}, {}},
        {"PIEMONTE", false, {{"PARTICELLA", QStringLiteral("1234567890")}},
         {QStringLiteral("C-per la particella una lunghezza di massimo 9 caratteri")}},
        {"PIEMONTE", false, {{"SEZIONE", QStringLiteral("ABCDEF")}},
         {QStringLiteral("C-per la sezione una lunghezza di massimo 5 caratteri")}},
        {"PIEMONTE", false, {{"SUBALTERNO2", 12345}},
         {QStringLiteral("C-per il subalterno \"da 2\" una lunghezza di massimo 4 caratteri")}},
        {"PIEMONTE", false, {{"SUBALTERNO", QStringLiteral("12345")}},
         {QStringLiteral("C-per il subalterno \"da 1\" una lunghezza di massimo 4 caratteri")}},
        {"PIEMONTE", false, {{"ALTROSUBALTERNO20", 99999}},
         {QStringLiteral("C-per l'altro subalterno \"20\" una lunghezza di massimo 4 caratteri")}},
        {"TOSCANA", false, {{"ALTROSUBALTERNO20", 99999}}, {}},
        {"PIEMONTE", true, {{"INTERNO", QStringLiteral("12345678901")}},
         {QStringLiteral("C-per l'interno una lunghezza di massimo 10 caratteri")}},
        {"PIEMONTE", false, {{"PIANO", QStringLiteral("P.T.")}},
         {QStringLiteral("C-il piano in numero (es P.T.=0, Primo=1 ecc.)")}},
        {"TOSCANA", false, {{"PIANO", QStringLiteral("P.T.")}}, {}},
    };
    for (const auto &c : casi) {
        // Riparti has to come first: it also sets PIUDATICATASTALI to false and fills the sheet
        // and parcel, so running it later would undo the case's own values.
        Riparti();
        ImpostaDati({{"REGIONE", QLatin1String(c.regione)}});
        Imposta({{"PIUDATICATASTALI", c.piuDati}});
        Imposta(c.valori);
        // The message names the first field of the case, so each case needs at least one value: an
        // empty list would have no first element to read.
        EXPECT_EQ(Voci(), c.attese) << c.regione << " " << c.valori.begin()->first;
    }
}

TEST_F(VerificaDatiMancantiTest, RenewablePlantYears)
{
    const QString mancante = QStringLiteral("E-l'anno di installazione degli impianti di produzione da fonti rinnovabili");
    const QString fuori = QStringLiteral("E-per l'anno di installazione degli impianti di produzione da fonti rinnovabili "
                                         "un valore compreso tra 1000 e 2100");
    // FRANNO holds one year per line. "2010\r\n" splits into 2010 and an empty second line, which
    // counts as missing. "abc" counts as missing too, unlike the construction year, where 19a0 is
    // out of range; 999 is a number and so gives the range item.
    const std::pair<const char *, QStringList> casi[] = {
        {"2010\r\n2015", {}},
        {"999\r\n2200", {fuori}},           // two bad years, one line
        {"2010\r\n", {mancante}},           // the empty line after the last counts
        {"abc\r\n999", {mancante, fuori}},
    };
    // A consumption above zero is what makes the check read the years. Without it every case in
    // the table would give an empty list.
    Imposta({{"CONSUMOFOTOVOLTAICO", 1200.0}});
    for (const auto &[anni, attese] : casi) {
        Imposta({{"FRANNO", QLatin1String(anni)}});
        EXPECT_EQ(Voci(), attese) << anni;
    }
    Imposta({{"CONSUMOFOTOVOLTAICO", 0.0}});  // no renewable plant: the years are not read
    EXPECT_EQ(Voci(), QStringList());
}

// A row counts as begun once it has a code or a description, and from then on it needs class,
// performance and payback time. Row 3 has only a description and gives two items. Row 6 has only a
// code and gives none, since this rule stops at row 5.
TEST_F(VerificaDatiMancantiTest, RecommendationsRowsOneToFive)
{
    Imposta({{"CODICEINT1", QStringLiteral("Ren1")}, {"CLASSE1", QStringLiteral("C")}, {"PRESTAZIONEENERGETICA1", 80.0},
             {"TEMPORITORNO1", 7}, {"INTERVENTI3", QStringLiteral("Cappotto")}, {"CODICEINT6", QStringLiteral("Ren6")}});
    EXPECT_EQ(Voci(), (QStringList{
                          QStringLiteral("A-la classe energetica o la prestazione raggiungibile dell'intervento raccomandato n. 3"),
                          QStringLiteral("A-il tempo di ritorno dell'intervento raccomandato n. 3")}));
    // A performance of zero counts as not given, so the item appears although the class A2 is
    // still there. Row 3 is still incomplete, hence the search in the list instead of an exact
    // comparison.
    Imposta({{"PRESTENERGRAGG", 0.0}});
    EXPECT_TRUE(Voci().contains(
        QStringLiteral("A-la classe energetica e la prestazione raggiungibili con tutti gli interventi raccomandati")));
}

// What the registry file cannot do without, in every region: a recommended measure beside the
// class all measures reach, who signs, the class of the reference building.
TEST_F(VerificaDatiMancantiTest, MeasureCertifierAndReferenceClassInEveryRegion)
{
    const QString misura = QStringLiteral("A-almeno un intervento raccomandato con la sua classe energetica e la sua "
                                          "prestazione raggiungibile");
    const QString riferimento = QStringLiteral("T-la classe energetica e l'indice EPgl,nren dell'edificio di riferimento "
                                               "(requisiti minimi): ricalcolare la pratica");
    for (const char *regione : {"TOSCANA", "LOMBARDIA", "SICILIA"}) {
        SCOPED_TRACE(regione);
        // The steps below share one record and each mends what the previous one broke. The last
        // step must leave it complete again, because the next region starts from it.
        ImpostaDati({{"REGIONE", QLatin1String(regione)}});
        const QString riga = QStringLiteral("A-la classe energetica o la prestazione raggiungibile dell'intervento "
                                            "raccomandato n. 1");
        // The code Ren1 keeps row 1 begun, so two rules fail at once: no row is a full measure,
        // and row 1 itself lacks its class.
        Imposta({{"CLASSE1", QString()}});
        EXPECT_EQ(Voci(), (QStringList{misura, riga}));
        // The class is back but the performance is zero, which gives the same two items: a measure
        // counts only with both.
        Imposta({{"CLASSE1", QStringLiteral("C")}, {"PRESTAZIONEENERGETICA1", 0.0}});
        EXPECT_EQ(Voci(), (QStringList{misura, riga}));
        // no measure at all
        Imposta({{"CLASSE1", QString()}, {"CODICEINT1", QString()}});
        EXPECT_EQ(Voci(), QStringList{misura});
        Imposta({{"CLASSE1", QStringLiteral("C")}, {"CODICEINT1", QStringLiteral("Ren1")}});
        // Row 1 is made whole in the same call that empties the reference class, so the only item
        // left is the one for the reference building.
        Imposta({{"PRESTAZIONEENERGETICA1", 80.0}, {"RIFERIMENTICLASSE", QString()}});
        EXPECT_EQ(Voci(), QStringList{riferimento});
        Imposta({{"RIFERIMENTICLASSE", QStringLiteral("A1")}, {"COGNOMECERTIFICATORE", QString()},
                 {"TECNICOINDIRIZZO", QString()}, {"TECNICOTELEMAIL", QString()}, {"TECNICOTELEMAIL2", QString()},
                 {"TECNICOTITOLO", QString()}});
        const DatiMancanti d = Raccogli();
        // The items stand in the order in which the rules find them, not alphabetically: the two
        // that begin with "l'indirizzo" come before "il telefono". Only the report sorts them.
        EXPECT_EQ(d.voci, (QStringList{QStringLiteral("B-i dati del soggetto certificatore"),
                                       QStringLiteral("B-l'indirizzo del soggetto certificatore"),
                                       QStringLiteral("B-l'indirizzo e-mail del soggetto certificatore"),
                                       QStringLiteral("B-il telefono del soggetto certificatore"),
                                       QStringLiteral("B-il titolo del soggetto certificatore")}));
        EXPECT_TRUE(d.bloccanti);
        // a firm signs with its name
        Imposta({{"TECNICODENOMINAZIONE", QStringLiteral("Studio Rossi")}, {"TECNICOINDIRIZZO", QStringLiteral("Via Verdi 3")},
                 {"TECNICOTELEMAIL", QStringLiteral("rossi@example.it")}, {"TECNICOTELEMAIL2", QStringLiteral("055 1")},
                 {"TECNICOTITOLO", QStringLiteral("Ingegnere")}});
        EXPECT_EQ(Voci(), QStringList());
        // The signer is a person again, so the following steps and the next region do not depend
        // on the firm's name.
        Imposta({{"TECNICODENOMINAZIONE", QString()}, {"COGNOMECERTIFICATORE", QStringLiteral("Rossi")}});
        // the certifier's kind, which the print ticks and the XML codes, is asked, never taken for granted
        for (const int tipo : {0, 5}) {
            // 0 is no choice and 5 lies beyond the accepted kinds. The 2 of SetUp and the 4 below
            // are both accepted.
            Imposta({{"TIPOTECNICO", tipo}});
            EXPECT_EQ(Voci(), QStringList{QStringLiteral("B-il tipo di soggetto certificatore (ente o organismo "
                                                         "pubblico, tecnico abilitato, organismo o società)")})
                << tipo;
        }
        Imposta({{"TIPOTECNICO", 4}});
        EXPECT_EQ(Voci(), QStringList());
        // the reason (none, or one of the older models) and the number of units are asked
        const QStringList motivoUnita{QStringLiteral("T-la motivazione dell'attestato"),
                                      QStringLiteral("T-il numero di unità immobiliari di cui è composto l'edificio")};
        // 0 means that no reason was chosen, while 3 and 12 are values the check refuses just the
        // same. The 8 of SetUp and the 11 below pass.
        for (const int motivo : {0, 3, 12}) {
            Imposta({{"TIPOCERTIFICATO", motivo}, {"NUMAPPARTAMENTI", 0}});
            EXPECT_EQ(Voci(), motivoUnita) << motivo;
        }
        // Besides testing another accepted reason, this puts the number of units back to 1,
        // without which the next region would start with an extra item.
        Imposta({{"TIPOCERTIFICATO", 11}, {"NUMAPPARTAMENTI", 1}});
        EXPECT_EQ(Voci(), QStringList());
    }
}

// Each class of the record is the one the scale of the building gives its index: a measure,
// the class all measures reach, the building's own and its reference building's. A class typed
// otherwise is named with the scale's and stops the export; without the standard reference none
// can be verified.
TEST_F(VerificaDatiMancantiTest, EveryClassIsTheScalesClassOfItsIndex)
{
    // The scale looks at the index divided by the 60 of EPGLEDRIF: 100 / 60 = 1.67 is D, 45 / 60 =
    // 0.75 is A2. The item gives the index with two decimals and a comma, then the scale's class,
    // then the typed one in brackets. Row 6 is checked here too, although the rule on incomplete
    // rows stops at row 5.
    const struct {
        const char *classe, *indice;
        const char *valore;
        // 60.004 / 60 is slightly above 1, yet the reference building must still come out as A1:
        // its index can differ from the standard reference by rounding alone.
        double ep;
        const char *voce;  // nullptr: the scale's class
    } casi[] = {
        // 80 / 60 = 1.33: C; 72 / 60 = 1.20 (the bound): B; 72.01: C
        {"CLASSE1", "PRESTAZIONEENERGETICA1", "C", 80.0, nullptr},
        {"CLASSE1", "PRESTAZIONEENERGETICA1", "C", 72.0,
         "A-la classe energetica dell'intervento raccomandato n. 1 che la scala dell'edificio dà a 72,00 kWh/m² anno: B "
         "(indicata C)"},
        {"CLASSE1", "PRESTAZIONEENERGETICA1", "B", 72.0, nullptr},
        {"CLASSE1", "PRESTAZIONEENERGETICA1", "B", 72.01,
         "A-la classe energetica dell'intervento raccomandato n. 1 che la scala dell'edificio dà a 72,01 kWh/m² anno: C "
         "(indicata B)"},
        // a measure typed C at the reference building's own figure, which the scale puts in A1
        {"CLASSE6", "PRESTAZIONEENERGETICA6", "C", 60.0,
         "A-la classe energetica dell'intervento raccomandato n. 6 che la scala dell'edificio dà a 60,00 kWh/m² anno: A1 "
         "(indicata C)"},
        {"CLASSERAGG", "PRESTENERGRAGG", "C", 45.0,
         "A-la classe energetica raggiungibile con tutti gli interventi raccomandati che la scala dell'edificio dà a "
         "45,00 kWh/m² anno: A2 (indicata C)"},
        {"CLASSEENERGETICA", "EPGLNREN", "D", 100.0, nullptr},
        {"CLASSEENERGETICA", "EPGLNREN", "C", 100.0,
         "T-la classe energetica dell'edificio che la scala dell'edificio dà a 100,00 kWh/m² anno: D (indicata C)"},
        // the reference building itself, rounded either way, is A1
        {"RIFERIMENTICLASSE", "RIFERIMENTIEPGLNREN", "A1", 60.004, nullptr},
        {"RIFERIMENTICLASSE", "RIFERIMENTIEPGLNREN", "B", 60.0,
         "T-la classe energetica dell'edificio di riferimento (requisiti minimi) che la scala dell'edificio dà a 60,00 "
         "kWh/m² anno: A1 (indicata B)"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.valore + " " + std::to_string(c.ep));
        const db::Field classe = contesto->Campo(QLatin1String(c.classe));
        const db::Field indice = contesto->Campo(QLatin1String(c.indice));
        // The old values are read before the case overwrites them. Some cases use fields that
        // SetUp filled and others use fields it left alone, so no fixed value could be put back
        // for all of them.
        const QVariant classePrima = classe.value(), indicePrima = indice.value();
        Imposta({{c.classe, QLatin1String(c.valore)}, {c.indice, c.ep}});
        const DatiMancanti d = Raccogli();
        // The expected texts hold "dà" and "m²" as UTF-8 bytes, so they are converted with
        // fromUtf8. QLatin1String would turn each such character into two wrong ones.
        EXPECT_EQ(d.voci, c.voce ? QStringList{QString::fromUtf8(c.voce)} : QStringList());
        EXPECT_EQ(d.bloccanti, c.voce != nullptr);
        // Without this a wrong CLASSE6 or CLASSEENERGETICA would stay in the record and add its
        // item to every later case.
        Imposta({{c.classe, classePrima}, {c.indice, indicePrima}});
    }
    // no standard reference: the classes cannot be verified
    Imposta({{"EPGLEDRIF", 0.0}});
    const DatiMancanti d = Raccogli();
    EXPECT_EQ(d.voci, QStringList{QStringLiteral("T-l'EPgl,nren,rif,standard dell'edificio di riferimento, senza il quale "
                                                 "le classi energetiche non sono verificabili: ricalcolare la pratica")});
    EXPECT_TRUE(d.bloccanti);
}

TEST_F(VerificaDatiMancantiTest, TransportLinesAloneDoNotStopTheExport)
{
    // A motor power of zero and one never entered are treated alike: lifts A and B are both
    // listed, while the stairway with 3.0 is not.
    AggiungiRigaProva(Lavoro(), QStringLiteral("TRASPORTO"), {{"DESCRIZIONE", QStringLiteral("Ascensore A")}, {"POTENZAMOTORE", 0.0}});
    AggiungiRigaProva(Lavoro(), QStringLiteral("TRASPORTO"), {{"DESCRIZIONE", QStringLiteral("Ascensore B")}});
    AggiungiRigaProva(Lavoro(), QStringLiteral("TRASPORTO"), {{"DESCRIZIONE", QStringLiteral("Scala")}, {"POTENZAMOTORE", 3.0}});
    const DatiMancanti d = Raccogli();
    EXPECT_EQ(d.voci, (QStringList{QStringLiteral("S-il servizio di trasporto Ascensore A"),
                                   QStringLiteral("S-il servizio di trasporto Ascensore B")}));
    // This is the case where a list with items does not block: whoever decides whether to export
    // must look at bloccanti and not at whether voci is empty.
    EXPECT_FALSE(d.bloccanti);
    RecordedMessages messaggi;
    EXPECT_TRUE(VerificaDatiMancanti(*contesto, true));
    EXPECT_TRUE(messaggi.messages().empty());
    EXPECT_TRUE(Voci(false).isEmpty());  // nor are they looked at for the short file
}

TEST_F(VerificaDatiMancantiTest, ElementsBridgesMaterialsAndWindows)
{
    const db::DatabasePtr lavoro = Lavoro();
    // Zone and rooms are rows of the same table, tied by PADRE. The items name an element by its
    // room and by the zone above it, so both rows need a description for the full text.
    const qint64 zona = AggiungiRigaProva(lavoro, QStringLiteral("EDIFICIO"),
                                          {{"PADRE", 1}, {"ORDINE", 1}, {"TIPO", 1}, {"DESCRIZIONEBREVE", QStringLiteral("Zona 1")}});
    const qint64 soggiorno = AggiungiRigaProva(
        lavoro, QStringLiteral("EDIFICIO"), {{"PADRE", zona}, {"ORDINE", 1}, {"TIPO", 2}, {"DESCRIZIONEBREVE", QStringLiteral("Soggiorno")}});
    const qint64 senzaNome = AggiungiRigaProva(lavoro, QStringLiteral("EDIFICIO"), {{"PADRE", zona}, {"ORDINE", 2}, {"TIPO", 2}});
    const QString elementi = QStringLiteral("ELEMENTI");
    // A height of zero makes the wall incomplete although its other dimension is given.
    AggiungiRigaProva(lavoro, elementi, {{"IDVANO", soggiorno}, {"TIPO", 3}, {"DIMENSIONE", 4.0}, {"ALTEZZA", 0.0}});
    AggiungiRigaProva(lavoro, elementi,
                      {{"IDVANO", soggiorno}, {"TIPO", 6}, {"LUNGHEZZAPONTE", 2.0}, {"TRASMITTANZALINEICA", 0.0}});
    // An element of type 4 gives no item even though it has no height: the expected list has
    // nothing for it.
    AggiungiRigaProva(lavoro, elementi, {{"IDVANO", soggiorno}, {"TIPO", 4}, {"DIMENSIONE", 12.0}});
    // a room without a description is not named
    AggiungiRigaProva(lavoro, elementi, {{"IDVANO", senzaNome}, {"TIPO", 5}, {"DIMENSIONE", 1.2}, {"ALTEZZA", 0.0}});
    // The layers carry only the code. The name in brackets in the items comes from this row,
    // matched through MAT.001.
    AggiungiRigaProva(lavoro, QStringLiteral("MATERIALI"),
                      {{"CODICE", QStringLiteral("MAT.001")}, {"DESCRIZIONEESTESA", QStringLiteral("Laterizio forato")}});
    // Two vertical layers and one horizontal use the same material, each with zero density and
    // zero specific heat. The item is written once per material and defect, whichever table the
    // layer is in.
    for (const char *strati : {"STRATISTRUTTUREV", "STRATISTRUTTUREV", "STRATISTRUTTUREH"})
        AggiungiRigaProva(lavoro, QLatin1String(strati),
                          {{"CODICESTRATO", QStringLiteral("MAT.001")}, {"MASSAVOLUMICA", 0.0}, {"CALORESPECIFICO", 0.0}});
    // Negative areas count as bad values just as zeros do elsewhere. Glass and frame give one item
    // each, and the positive perimeter gives none.
    AggiungiRigaProva(lavoro, QStringLiteral("INFISSI"),
                      {{"CODICE", QStringLiteral("INF.01")}, {"SUPERFICIEVETRO", -0.1}, {"PERIMETROVETRO", 1.0},
                       {"SUPERFICIETELAIO", -0.2}});
    const DatiMancanti d = Raccogli();
    // the bridge the file cannot carry: why, and what the certifier does
    const QString ponte = QStringLiteral("G-il ponte termico n. 2 nel vano Soggiorno zona termica Zona 1");
    EXPECT_EQ(d.voci, (QStringList{
                          QStringLiteral("F-la parete opaca verticale n. 1 nel vano Soggiorno zona termica Zona 1"),
                          ponte + QStringLiteral(" (ψ = 0,000 W/mK): lo schema del file XML dell'APE accetta per un ponte "
                                                 "termico solo una trasmittanza lineica maggiore di zero; per esportare il "
                                                 "file eliminare il ponte termico dal vano (la dispersione calcolata "
                                                 "cresce, a favore di sicurezza) oppure inserirlo con la trasmittanza "
                                                 "lineica riferita alle dimensioni interne, poi rifare il calcolo"),
                          QStringLiteral("H-MV-il materiale MAT.001 (Laterizio forato)"),
                          QStringLiteral("I-CS-il materiale MAT.001 (Laterizio forato)"),
                          QStringLiteral("L-SV-Il componente finestrato codice INF.01"),
                          QStringLiteral("N-ST-Il componente finestrato codice INF.01"),
                      }));
    // one heading per layer, one item per material
    EXPECT_EQ(d.categorie.count(QStringLiteral("H-Materiali con massa volumica uguale a zero")), 3);
    EXPECT_EQ(d.categorie.count(QStringLiteral("I-Materiali con calore specifico uguale a zero")), 3);
    EXPECT_TRUE(d.bloccanti);
    EXPECT_TRUE(Voci(false).isEmpty());
    // the Piemonte file takes a bridge whose ψ is not above 0 (a corner's correction), the rest stays
    ImpostaDati({{"REGIONE", QStringLiteral("PIEMONTE")}});
    const QStringList piemonte = Voci();
    // Searches by prefix, so that the bridge is found whatever explanation follows it. An exact
    // comparison would pass even if only the wording had changed.
    EXPECT_FALSE(std::any_of(piemonte.begin(), piemonte.end(), [&](const QString &v) { return v.startsWith(ponte); }));
    EXPECT_TRUE(piemonte.contains(QStringLiteral("H-MV-il materiale MAT.001 (Laterizio forato)")));
}

TEST_F(VerificaDatiMancantiTest, LiguriaRulesOnlyInLiguria)
{
    // In 07201745158 the parts are 07, the year 2017 and the number 45158. 08201745158 fails on
    // its first two digits and gets a different wording from an empty code, though both quote this
    // criterion.
    const QString criterio = QStringLiteral("\"07\"|ANNO|Numero certificato (es. 07201745158)");
    const QString numero = QStringLiteral("B-il numero del certificatore nel campo \"Informazioni aggiuntive\"");
    const struct {
        const char *regione, *codice, *info;
        QStringList attese;
    } casi[] = {
        {"LIGURIA", "07201745158", "123", {}},
        {"LIGURIA", "", "123", {QStringLiteral("T-il codice certificato valorizzandolo secondo il seguente criterio ") + criterio}},
        {"LIGURIA", "08201745158", "", {QStringLiteral("T-il codice certificato con il seguente criterio ") + criterio, numero}},
        // a text that is not a number says so, with what the Region wants
        {"LIGURIA", "07201745158", "n. 12",
         {QStringLiteral("B-nel campo \"Informazioni aggiuntive\" il numero del certificatore, che la Regione Liguria vuole "
                         "di sole cifre: \"n. 12\" non è un numero")}},
        {"TOSCANA", "", "", {}},
    };
    Imposta({{"COGNOMECERTIFICATORE", QStringLiteral("Rossi")}});
    for (const auto &c : casi) {
        ImpostaDati({{"REGIONE", QLatin1String(c.regione)}});
        Imposta({{"CODICECERTIFICATO", QLatin1String(c.codice)}, {"INFOAGGIUNTIVE", QLatin1String(c.info)}});
        EXPECT_EQ(Voci(), c.attese) << c.regione << " " << c.codice;
        // Holds for the failing cases as well: the short file asks for neither the code nor the
        // certifier's number, even in Liguria.
        EXPECT_TRUE(Voci(false).isEmpty());
    }
    ImpostaDati({{"REGIONE", QStringLiteral("LIGURIA")}});
    // Code and number are both valid here, so the one item left shows that the certifier's number
    // does not stand in for the name.
    Imposta({{"COGNOMECERTIFICATORE", QString()}, {"TECNICODENOMINAZIONE", QString()},
             {"CODICECERTIFICATO", QStringLiteral("07201745158")}, {"INFOAGGIUNTIVE", QStringLiteral("123")}});
    EXPECT_EQ(Voci(), QStringList{QStringLiteral("B-i dati del soggetto certificatore")});
    EXPECT_EQ(Raccogli().categorie, QStringList{QStringLiteral("B-Soggetto certificatore")});
}

TEST_F(VerificaDatiMancantiTest, OnFailureTheSortedReportOpensAndTheExportStops)
{
    QStringList aperti;
    // Takes the place of the system viewer, so that no window opens and the path of the report can
    // be read afterwards. Returning true tells the caller that the file was opened.
    os::setFileOpener([&](const QUrl &url) {
        aperti << url.toLocalFile();
        return true;
    });
    int scritture = 0;
    // The writer only counts its calls. The count must stay at 0, which shows that the check runs
    // before anything is written.
    RegistraScrittoreXMLAPE(FormatoXMLAPE::Versione3, [&](ContestoCertificato &, Pratica &, const QString &, bool, qint64,
                                                          const QString &) { ++scritture; });
    Imposta({{"VALIDITA2015", QVariant()}, {"EDIFICIO_CAP", QString()}, {"SOPRALLUOGO", false}});
    const DatiMancanti d = Raccogli();
    EXPECT_EQ(d.voci, (QStringList{QStringLiteral("B-i dati del sopralluogo"), QStringLiteral("C-il cap"),
                                   QStringLiteral("T-la data di fine validità dell'attestato di prestazione energetica")}));
    // Adds two more gaps to the three above. The issue date is the one the order of the report is
    // judged by further down.
    Imposta({{"DATAASSTECNICO", QVariant()}, {"UBICAZIONE", QString()}});
    // Created only now, so that the single message expected below is the refusal of the export
    // itself.
    RecordedMessages messaggi;
    EXPECT_FALSE(EsportaXMLAPE(*contesto, dir.filePath(QStringLiteral("x.XML"))));
    EXPECT_EQ(scritture, 0);
    EXPECT_EQ(messaggi.texts(), QStringList{kRifiutoDatiMancantiXML});
    // An assertion, because the lines below read the first element, which does not exist if no
    // report was opened.
    ASSERT_EQ(aperti.size(), 1);
    EXPECT_TRUE(aperti[0].endsWith(QStringLiteral("Verifica Attestato.PDF")));

    // the report lists in alphabetical order: the issue date, found last, comes before the postcode
    const QString testo = PdfText(aperti[0]).simplified();
    const qsizetype emissione = testo.indexOf(QStringLiteral("la data di emissione"));
    const qsizetype cap = testo.indexOf(QStringLiteral("il cap"));
    // indexOf gives -1 for a text that is not there, and -1 would satisfy the comparison below. So
    // both positions are checked first.
    ASSERT_GE(emissione, 0) << testo.toStdString();
    ASSERT_GE(cap, 0);
    EXPECT_LT(emissione, cap);
    EXPECT_TRUE(testo.startsWith(QStringLiteral("VERIFICA DATI MANCANTI PER ESPORTAZIONE FILE XML"))) << testo.toStdString();
    // The writer and the opener are global and hold references to local variables of this test, so
    // both are emptied before those variables go out of scope.
    RegistraScrittoreXMLAPE(FormatoXMLAPE::Versione3, {});
    os::setFileOpener({});
}

} // namespace
