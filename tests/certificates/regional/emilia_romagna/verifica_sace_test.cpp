// The check before the SACE file: a complete record passes silently; each missing or
// impossible value gives its description under its category; elements, bridges, materials and
// windows of the project are named as the certifier finds them; the report is printed.

#include "certificates/documents/stampa_dati_mancanti_attestato.h"
#include "certificates/regional/emilia_romagna/verifica_sace.h"
#include "common/recorded_messages.h"
#include "platform/os/shell_open.h"
#include "../sace_export_fixture.h"
#include "support/testi_bianchi.h"

#include <QUrl>

namespace {

// The tests start from a record that the check accepts in full, spoil the values they are about
// and compare the findings with an exact list. SetUp runs the base fixture first, because Completa
// writes through sace, and then fills the record. RilevaDatiMancantiSACE gives the findings as
// data, two parallel lists of descriptions and categories, while VerificaDatiSACE tells the user
// and returns whether the record passed. Record, cadastral rows and project tables are shared
// state: a value changed in a test stays changed until it is written again.
class VerificaSACETest : public SACETest {
protected:
    void SetUp() override
    {
        SACETest::SetUp();
        Completa();
    }
    // Everything the check asks, for a plant with heating, separate hot water and cooling.
    void Completa()
    {
        // Only the fields listed here are put back when Completa runs again; a test that changes
        // another field, such as U_VETRI, carries it along. Photovoltaics is off, so its year is
        // not asked: turning the flag on yields exactly that finding. Transport is on without a
        // year, which the check accepts.
        ImpostaSACE({{"RIFTIPOATTESATO", QStringLiteral("Intero edificio")}, {"MOTIVAZIONEATTESTATO", 3},
                     {"TIPOORIGINEDATI", QStringLiteral("Rilievo in sito")}, {"SOPRALLUOGO", true},
                     {"DATA_SOPRALLUOGO", QDateTime(QDate(2016, 9, 1), QTime())},
                     {"DATAEMISSIONE", QDateTime(QDate(2016, 3, 1), QTime())},
                     {"ANNOCOSTRUZIONE", QStringLiteral("1968")}, {"INDIRIZZO", QStringLiteral("Via Zamboni 3")},
                     {"CAP", QStringLiteral("40126")}, {"PIANO", QStringLiteral("1")}, {"TIPOLOGIAEDILIZIA", 3},
                     {"CARATTERISTICHEEDILIZIE", QStringLiteral("Muratura portante")}, {"U_OPACHE_VERT", 0.9},
                     {"TIPOOPACHE_VERT", QStringLiteral("Muratura in blocchi forati")}, {"IMPIANTORSC", true},
                     {"RISCALDAMENTOANNO", 2010}, {"SIS_GENERAZIONE", QStringLiteral("caldaia")},
                     {"SIS_DISTRIBUZIONE", QStringLiteral("Impianti di riscaldamento autonomi in edificio singolo")},
                     {"SIS_EMISSIONE", QStringLiteral("Radiatori su parete interna")},
                     {"SIS_REGOLAZIONE", QStringLiteral("Solo per singolo ambiente")}, {"IMPIANTOACS", true},
                     {"TIPOIMPIANTO_ACS", QStringLiteral("Impianto termico per la SOLA produzione di ACS")},
                     {"ACSANNO", 2011}, {"SIS_GENERAZIONE_ACS", QStringLiteral("caldaia")}, {"IMPIANTORFC", true},
                     {"VOLUMELORDORFC", 300.0}, {"RAFFRESCAMENTOANNO", 2015},
                     {"SIS_GENERAZIONE_RFC", QStringLiteral("pompa di calore")},
                     {"SIS_EMISSIONE_RFC", QStringLiteral("Ventilconvettori")}, {"SIS_REGOLAZIONE_RFC", QStringLiteral("Solo di zona")},
                     {"TRASPORTOINCLUSO", true}, {"FOTOVOLTAICOINCLUSO", false}});
        // The cadastral rows are a member of sace and not a field of the record, so ImpostaSACE
        // does not reach them. One row is enough to avoid "A-i dati catastali".
        sace->righeDatiCatastali = {{"112", "345", "", ""}};
    }
    // Runs the check afresh on each call, so it reflects the record as it stands at that moment.
    QStringList Descrizioni() { return RilevaDatiMancantiSACE(*sace).descrizioni; }
    // A zone with a room below the building, their keys.
    std::pair<qint64, qint64> ZonaEVano(const char *zona, const char *vano)
    {
        // The new zone hangs under the row with key 1. Its key must exist before the room is
        // added, since the room points to it through PADRE.
        const qint64 z = AggiungiRigaProva(Lavoro(), QStringLiteral("EDIFICIO"),
                                           {{"PADRE", 1}, {"ORDINE", 500}, {"TIPO", 1}, {"DESCRIZIONEBREVE", QLatin1String(zona)}});
        // TIPO 2 marks the room, as TIPO 1 marks the zone. The findings on elements climb this
        // link to name both: "nel vano Soggiorno zona termica Appartamento".
        const qint64 v = AggiungiRigaProva(Lavoro(), QStringLiteral("EDIFICIO"),
                                           {{"PADRE", z}, {"ORDINE", 1}, {"TIPO", 2}, {"DESCRIZIONEBREVE", QLatin1String(vano)}});
        return {z, v};
    }
    // Adds an element to a room in two steps: the row with its keys first, then the dimensions on
    // that row. The check reports tipo 3 as a vertical opaque wall, 4 as a horizontal one and 6 as
    // a thermal bridge.
    void Elemento(qint64 vano, int ordine, int tipo, ValoriProva valori)
    {
        const qint64 id = AggiungiRigaProva(Lavoro(), QStringLiteral("ELEMENTI"), {{"IDVANO", vano}, {"ORDINE", ordine}, {"TIPO", tipo}});
        db::Table elementi(Lavoro(), QStringLiteral("ELEMENTI"));
        elementi.open();
        // Imposta writes to the row the table stands on, so the new row has to be found by its key
        // before the values go in.
        elementi.locate(QStringLiteral("IDUNICO"), id);
        progetto_certificato_prova::Imposta(elementi, valori);
    }
};

TEST_F(VerificaSACETest, ACompleteRecordPassesSilently)
{
    // The recorder has to exist before the check runs, or a message shown by the check would not
    // be seen here.
    RecordedMessages messaggi;
    EXPECT_EQ(Descrizioni(), QStringList());
    EXPECT_TRUE(VerificaDatiSACE(*sace));
    EXPECT_TRUE(messaggi.messages().empty());
}

// Every mandatory text of the SACE record, empty, of blanks or of a tab only, is missing alike.
TEST_F(VerificaSACETest, ATextOfWhiteSpaceOnlyIsMissingLikeAnEmptyOne)
{
    // The texts expected are those of a missing value, not of a wrong one: a blank year must not
    // give the 1000 to 2100 message, nor a blank postcode the one about five digits.
    const std::pair<const char *, const char *> campi[] = {
        {"RIFTIPOATTESATO", "A-l'oggetto dell'attestato"},
        {"TIPOORIGINEDATI", "A-la provenienza dei dati"},
        {"ANNOCOSTRUZIONE", "A-l'anno di costruzione"},
        {"INDIRIZZO", "A-l'indirizzo di ubicazione"},
        {"CAP", "A-il cap"},
        {"PIANO", "A-il piano"},
        {"CARATTERISTICHEEDILIZIE", "B-la tipologia delle murature"},
    };
    // The helper gets three callbacks: read the field, write it, list the findings. It needs the
    // first to know what to put back.
    ControllaTestiBianchi(
        campi, [&](const char *campo) { return CampoSACE(campo).value(); },
        [&](const char *campo, const QVariant &v) { ImpostaSACE({{campo, v}}); }, [&] { return Descrizioni(); });
    // An empty list here proves that each field got its own value back after its turn.
    EXPECT_EQ(Descrizioni(), QStringList());
}

// The expected list is the whole result of the check, so a case fails on an extra finding as well
// as on a lacking one.
TEST_F(VerificaSACETest, EachRecordFindingHasItsDescription)
{
    const QString misto = QStringLiteral("Impianto termico MISTO per la climatizzazione e la produzione di ACS");
    // The limits belong to the accepted range: 1000 and 2100 pass, 999 and 2101 do not. A plant
    // year of 0 counts as not given and has its own text, whereas 999 is given but out of range.
    const struct {
        const char *caso;
        // A null QVariant empties the field. A case may change several fields, as the mixed plant
        // does with its type, year and generator.
        std::vector<std::pair<const char *, QVariant>> valori;
        QStringList attese;
    } casi[] = {
        {"construction year 999", {{"ANNOCOSTRUZIONE", "999"}}, {"A-per l'anno di costruzione un valore compreso tra 1000 e 2100"}},
        {"construction year 1000", {{"ANNOCOSTRUZIONE", "1000"}}, {}},
        {"construction year 2100", {{"ANNOCOSTRUZIONE", "2100"}}, {}},
        {"construction year 2101", {{"ANNOCOSTRUZIONE", "2101"}}, {"A-per l'anno di costruzione un valore compreso tra 1000 e 2100"}},
        {"no construction year", {{"ANNOCOSTRUZIONE", QVariant()}}, {"A-l'anno di costruzione"}},
        {"a four-digit postcode", {{"CAP", "4012"}}, {"A-il cap (cinque cifre)"}},
        {"no postcode", {{"CAP", QVariant()}}, {"A-il cap"}},
        {"inspection without its date", {{"DATA_SOPRALLUOGO", QVariant()}}, {"A-i dati del sopralluogo"}},
        {"no inspection", {{"SOPRALLUOGO", false}}, {"A-i dati del sopralluogo"}},
        {"no reason", {{"MOTIVAZIONEATTESTATO", 0}}, {"A-la motivazione del rilascio"}},
        {"cooling without its volume", {{"VOLUMELORDORFC", 0.0}}, {"B-il volume lordo raffrescato"}},
        {"a wall transmittance without its kind", {{"TIPOOPACHE_VERT", QVariant()}},
         {"B-la tipologia delle chiusure verticali opache"}},
        {"a window kind not needed without transmittance", {{"TIPOVETRI", QVariant()}, {"U_VETRI", 0.0}}, {}},
        {"heating year not given", {{"RISCALDAMENTOANNO", 0}},
         {"C-l'anno di installazione dell'impianto di climatizzazione invernale"}},
        {"heating year out of range", {{"RISCALDAMENTOANNO", 999}},
         {"C-per l'anno di installazione dell'impianto di climatizzazione invernale un valore compreso tra 1000 e 2100"}},
        {"heating without regulation", {{"SIS_REGOLAZIONE", QVariant()}},
         {"C-la tipologia di regolazione dell'impianto di climatizzazione invernale"}},
        {"hot water without its generator", {{"SIS_GENERAZIONE_ACS", QVariant()}},
         {"C-la tipologia di generatore dell'impianto per la produzione di ACS"}},
        // the hot water of a mixed plant has no year of its own; a hot-air heater cannot serve it
        {"mixed plant with a hot-air heater",
         {{"TIPOIMPIANTO_ACS", misto}, {"ACSANNO", 0}, {"SIS_GENERAZIONE", "generatore aria calda"}},
         {"C-una tipologia di generatore diverso da \"generatore ad aria calda\" per l'impianto combinato"}},
        {"cooling year 2101", {{"RAFFRESCAMENTOANNO", 2101}},
         {"C-per l'anno di installazione dell'impianto di climatizzazione estiva un valore compreso tra 1000 e 2100"}},
        {"photovoltaics without its year", {{"FOTOVOLTAICOINCLUSO", true}},
         {"C-l'anno di installazione dell'impianto fotovoltaico"}},
        {"transport has no year check", {{"TRASPORTOANNO", 0}}, {}},
    };
    // Completa undoes the previous case, for example the mixed plant type, before the next values
    // go in. The glazing and transport fields are outside its list and keep what a case gave them.
    for (const auto &c : casi) {
        Completa();
        db::Table &r = sace->DBISAMTableQUADROSACE;
        // One edit and one post cover all the fields of a case, and the post comes before the
        // check, so it does not judge a half-written case.
        r.edit();
        for (const auto &[campo, v] : c.valori)
            r.field(QLatin1String(campo)).setValue(v);
        r.post();
        EXPECT_EQ(Descrizioni(), c.attese) << c.caso;
    }
    // "1990.5" is not a year (the record's field cannot hold it whole)
    for (const auto &[testo, valido] : {std::pair{"1990.5", false}, {"1990", true}, {"999", false}, {"", false}, {"20x0", false}})
        EXPECT_EQ(AnnoValidoSACE(QLatin1String(testo)), valido) << testo;
}

TEST_F(VerificaSACETest, FindingsAreSortedByCategoryWithTheirTitles)
{
    // Empty and zero are both missing here: PIANO is cleared, TIPOLOGIAEDILIZIA and the heating
    // year are 0. The fields are set in another order than the findings come out.
    ImpostaSACE({{"PIANO", QVariant()}, {"TIPOLOGIAEDILIZIA", 0}, {"RIFTIPOATTESATO", QVariant()}, {"RISCALDAMENTOANNO", 0}});
    sace->righeDatiCatastali.clear();
    const RilievoDatiSACE r = RilevaDatiMancantiSACE(*sace);
    // The category letter opens each description, so plain text order groups the categories first.
    // Inside A, "i dati" comes before "il piano" and "l'oggetto".
    EXPECT_EQ(r.descrizioni, QStringList({"A-i dati catastali", "A-il piano", "A-l'oggetto dell'attestato",
                                          "B-la tipologia edilizia",
                                          "C-l'anno di installazione dell'impianto di climatizzazione invernale"}));
    // The titles run parallel to the descriptions, one for each finding, so a category with three
    // findings appears three times.
    EXPECT_EQ(r.categorie, QStringList({"A-Dati generali", "A-Dati generali", "A-Dati generali", "B-Fabbricato", "C-Impianti"}));
}

TEST_F(VerificaSACETest, ElementsBridgesMaterialsAndWindowsOfTheProject)
{
    const auto [zona, vano] = ZonaEVano("Appartamento", "Soggiorno");
    const auto [zona2, senzaNome] = ZonaEVano("Uffici", "");
    // This wall and the next element have both dimensions above zero and must leave no trace in
    // the result.
    Elemento(vano, 1, 3, {{"DIMENSIONE", 4.0}, {"ALTEZZA", 2.7}});
    Elemento(vano, 2, 5, {{"DIMENSIONE", 1.2}, {"ALTEZZA", 1.4}});
    Elemento(vano, 3, 3, {{"DIMENSIONE", 4.0}, {"ALTEZZA", 0.0}});  // the third element of the room
    // One bridge with two zeros gives two findings: the length goes under D with the dimensions,
    // the transmittance under E with its explanation.
    Elemento(vano, 4, 6, {{"LUNGHEZZAPONTE", 0.0}, {"TRASMITTANZALINEICA", 0.0}});
    Elemento(vano, 5, 4, {{"DIMENSIONE", 0.0}});
    Elemento(senzaNome, 1, 3, {{"DIMENSIONE", 0.0}, {"ALTEZZA", 0.0}});  // a room without a name is not named
    // Both layer tables below refer to this key, so the structure is added before its layers.
    const qint64 struttura = AggiungiRigaProva(Lavoro(), QStringLiteral("STRUTTUREV"), {{"CODICE", QStringLiteral("STR.S01")}});
    for (int i = 0; i < 5; ++i)
        AggiungiRigaProva(Lavoro(), QStringLiteral("STRATISTRUTTUREV"),
                          {{"IDUNICOSTRUTTURA", struttura}, {"ORDINE", i + 1}, {"CODICESTRATO", QStringLiteral("MAT.S01")},
                           {"MASSAVOLUMICA", 0.0}, {"CALORESPECIFICO", 1000.0}});
    // The density is present and the specific heat is zero, so this layer must appear under G and
    // not under F. The wall layers above are the opposite case.
    AggiungiRigaProva(Lavoro(), QStringLiteral("STRATISTRUTTUREH"),
                      {{"IDUNICOSTRUTTURA", struttura}, {"ORDINE", 1}, {"CODICESTRATO", QStringLiteral("SOL.S01")},
                       {"MASSAVOLUMICA", 1100.0}, {"CALORESPECIFICO", 0.0}});
    // The name in brackets is taken from the short description and, when that is empty as here,
    // from the extended one.
    AggiungiRigaProva(Lavoro(), QStringLiteral("MATERIALI"), {{"CODICE", QStringLiteral("MAT.S01")}, {"DESCRIZIONEBREVE", QString()},
                                                             {"DESCRIZIONEESTESA", QStringLiteral("Lana di roccia")}});
    // A layer code may belong to SOLAI instead of MATERIALI. The finding still says "il materiale"
    // and takes the name from this table.
    AggiungiRigaProva(Lavoro(), QStringLiteral("SOLAI"), {{"CODICE", QStringLiteral("SOL.S01")},
                                                         {"DESCRIZIONEBREVE", QStringLiteral("Laterocemento 20")}});
    // Negative areas count as impossible, for the glass (H) and for the frame (L) separately; the
    // perimeter of 4.0 gives nothing.
    AggiungiRigaProva(Lavoro(), QStringLiteral("INFISSI"), {{"CODICE", QStringLiteral("INF.S01")}, {"SUPERFICIEVETRO", -0.5},
                                                           {"PERIMETROVETRO", 4.0}, {"SUPERFICIETELAIO", -0.1}});
    const RilievoDatiSACE r = RilevaDatiMancantiSACE(*sace);
    const QString coda = QStringLiteral(" nel vano Soggiorno zona termica Appartamento");
    // a bridge the file cannot carry says why and what the certifier does
    const QString psi = QStringLiteral(" (ψ = 0,000 W/mK): lo schema del file XML dell'APE accetta per un ponte termico solo "
                                       "una trasmittanza lineica maggiore di zero; per esportare il file eliminare il ponte "
                                       "termico dal vano (la dispersione calcolata cresce, a favore di sicurezza) oppure "
                                       "inserirlo con la trasmittanza lineica riferita alle dimensioni interne, poi rifare il "
                                       "calcolo");
    // The order is that of the text, not of the element numbers: bridge 4, horizontal wall 5, then
    // vertical wall 3.
    EXPECT_EQ(r.descrizioni, QStringList({"D-il ponte termico n. 4" + coda, "D-la parete opaca orizzontale n. 5" + coda,
                                          "D-la parete opaca verticale n. 3" + coda, "E-il ponte termico n. 4" + coda + psi,
                                          "F-MV-il materiale MAT.S01 (Lana di roccia)",
                                          "G-CS-il materiale SOL.S01 (Laterocemento 20)",
                                          "H-SV-Il componente finestrato codice INF.S01",
                                          "L-ST-Il componente finestrato codice INF.S01"}));
    // five layers of one material: one description, one category entry
    EXPECT_EQ(r.categorie.count(QStringLiteral("F-Materiali con massa volumica uguale a zero")), 1);
    // Equal lengths are what allows the loop below to read both lists with one index.
    EXPECT_EQ(r.categorie.size(), r.descrizioni.size());
    // The letter and its dash must agree position by position; sorting one list without the other
    // would break this.
    for (int i = 0; i < r.categorie.size(); ++i)
        EXPECT_EQ(r.categorie[i].left(2), r.descrizioni[i].left(2)) << i;
}

TEST_F(VerificaSACETest, FindingsAreToldThenPrinted)
{
    ImpostaSACE({{"PIANO", QVariant()}});
    // The opener below keeps a reference to this list, so it must not stay installed after the
    // test ends.
    QStringList aperti;
    // Stands in for the system viewer: it notes the path and answers true, so the report counts as
    // opened and no window appears.
    os::setFileOpener([&](const QUrl &url) {
        aperti << url.toLocalFile();
        return true;
    });
    RecordedMessages messaggi;
    EXPECT_FALSE(VerificaDatiSACE(*sace));
    // Takes the opener away before the local list it refers to is gone.
    os::setFileOpener({});
    EXPECT_EQ(messaggi.texts(), QStringList{kRifiutoDatiMancantiXML});
    // Fatal on purpose of the next line, which reads the first entry and needs it to exist.
    ASSERT_EQ(aperti.size(), 1);
    // The comparison is case-sensitive, so the extension has to be in capitals.
    EXPECT_TRUE(aperti[0].endsWith(QStringLiteral(".PDF"))) << aperti[0].toStdString();
}

} // namespace
