// The archive steps of schema "6.01" to "8.01p" on new archives brought back to the layout
// before their gate: what each writes, what it leaves alone, and a second run that changes
// nothing its guard covers.

#include "../archivi_prime_versioni.h"

#include "upgrades/chain/aggiorna_archivi.h"
#include "upgrades/chain/catena_archivi.h"
#include "upgrades/archive_steps/passi_archivi_601.h"
#include "upgrades/archive_steps/passi_archivi_701.h"
#include "upgrades/archive_steps/passi_archivi_801.h"
#include "upgrades/chain/passi_comuni.h"

#include <stdexcept>

namespace {

using PassiArchiviTest = ArchiviDaAggiornare;

// Rows of this table come back by SIGLA, not in the order written, so the expected lists below
// follow the province codes.
const QString kProvince = QStringLiteral("DATIPROVINCE");

// The missing KOBL fields are what lets the step write the factors, so a value the user sets later
// is not overwritten.
TEST_F(PassiArchiviTest, SkylightShadingFactorsOnlyWhenTheSkylightFieldsWereMissing)
{
    Svuota(kInfissi);
    Riga(kInfissi, {{"CODICE", QStringLiteral("INF.100")}});
    // Takes away the skylight fields that new archives already have; with them in place the step
    // would write no factors.
    RiportaArchiviAllaVersione(archivi, QStringLiteral("5.02q"));
    AggiornaArchiviVersione601();
    EXPECT_EQ(Valori(kInfissi, QStringLiteral("KOBL01")), QStringList{"0.8"});
    EXPECT_EQ(Valori(kInfissi, QStringLiteral("KOBL03")), QStringList{"0.85"});
    // The same step also extends the structures and the generators, so one field of each is
    // checked.
    EXPECT_TRUE(HaCampo(archivi, QStringLiteral("STRUTTUREH"), QStringLiteral("FOMBREGGIATURA_VCELESTE")));
    EXPECT_TRUE(HaCampo(archivi, QStringLiteral("GENERATORI"), QStringLiteral("GELE_FATTORE_PERDITA")));

    database->exec(QStringLiteral("UPDATE INFISSI SET KOBL01=0.5"));  // the user's value
    // Were the factors written at each run, 0.5 would go back to 0.8 here.
    AggiornaArchiviVersione601();
    EXPECT_EQ(Valori(kInfissi, QStringLiteral("KOBL01")), QStringList{"0.5"});
}

// The first case meets every condition; each of the others breaks one of them and must leave the
// row as it was. The glass of 20.01 shows that the comparison has no tolerance.
TEST_F(PassiArchiviTest, TheWindowTypeIsCorrectedOnlyOnKeyOneWithItsCodeAndAGlassOfExactlyTwenty)
{
    const struct {
        const char *caso;
        const char *codice;
        double vetro;
        bool calcolato;
        const char *vetroDopo, *calcolatoDopo;
    } casi[] = {
        {"corrected", "INF.001", 20, false, "1.1", "1"},
        {"glass not exactly 20", "INF.001", 20.01, false, "20.01", "0"},
        {"another code on key 1", "INF.002", 20, false, "20", "0"},
        {"already calculated", "INF.001", 20, true, "20", "1"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Svuota(kInfissi);
        // The key is given by hand because the correction looks for key 1; elsewhere rows get
        // theirs from the table.
        Riga(kInfissi, {{"IDUNICO", 1}, {"CODICE", QLatin1String(c.codice)}, {"SUPERFICIEVETRO", c.vetro}, {"INFISSOCALCOLATO", c.calcolato}});
        // The conditions are on the values of the row, so the layout need not be taken back and
        // the step can run in every case.
        AggiornaArchiviVersione601e();
        EXPECT_EQ(Valori(kInfissi, QStringLiteral("SUPERFICIEVETRO")), QStringList{c.vetroDopo});
        // The boolean may be read back as "true" or as "1"; both are brought to "1", anything else
        // to "0". Making one side a std::string compares the texts and not the pointers.
        const QString calcolato = Valori(kInfissi, QStringLiteral("INFISSOCALCOLATO")).value(0);
        EXPECT_EQ(calcolato.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || calcolato == QLatin1String("1") ? "1" : "0",
                  std::string(c.calcolatoDopo));
    }
}

// Case and accents count: "METANO" and "Elettricita" without its accent get no cost, while
// "Metano" and "G.P.L." do.
TEST_F(PassiArchiviTest, FuelCostsGoOnlyToTheExactlySpelledFuels)
{
    Svuota(kCombustibili);
    // Here the rows are written after the layout is taken back, so they can use just the fields it
    // still has, such as DESCRIZIONE.
    RiportaArchiviAllaVersione(archivi, QStringLiteral("6.01e"));
    for (const char *d : {"Metano", "METANO", "Elettricita", "G.P.L."})
        Riga(kCombustibili, {{"DESCRIZIONE", QLatin1String(d)}});
    AggiornaArchiviVersione601h();
    EXPECT_EQ(Valori(kCombustibili, QStringLiteral("COSTOUNITARIO")), (QStringList{"0.863", "<null>", "<null>", "0.56"}));
}

// Of the folders with the manufacturers' name the first stays and the later ones go with all they
// hold. The same step writes the statement for subjects of type 2 when it adds NOME.
TEST_F(PassiArchiviTest, DuplicateManufacturerFoldersGoWithTheirContentsAndTheStatementOnlyWithTheName)
{
    const QString materiali = QStringLiteral("MATERIALI"), murature = QStringLiteral("MURATURE");
    Svuota(materiali);
    Svuota(murature);
    // A root folder with the name the step looks for; the returned key lets rows be put inside it.
    const auto cartella = [&](const QString &tabella, int ordine) {
        return Riga(tabella, {{"PADRE", 0}, {"ORDINE", ordine}, {"DESCRIZIONEBREVE", QStringLiteral("ARCHIVIO PRODUTTORI")}});
    };
    const qint64 prima = cartella(materiali, 1);
    Riga(materiali, {{"PADRE", prima}, {"ORDINE", 1}, {"CODICE", QStringLiteral("MAT.A")}});
    const qint64 seconda = cartella(materiali, 2);
    // MAT.B is in turn the parent of MAT.C, so the removal has to go down more than one level.
    // Deleting only the direct contents would leave MAT.C without its parent.
    const qint64 sotto = Riga(materiali, {{"PADRE", seconda}, {"ORDINE", 1}, {"CODICE", QStringLiteral("MAT.B")}});
    Riga(materiali, {{"PADRE", sotto}, {"ORDINE", 1}, {"CODICE", QStringLiteral("MAT.C")}});
    // An empty duplicate: it must go as well, though it has no contents to lead to it.
    cartella(materiali, 3);
    Riga(materiali, {{"PADRE", 0}, {"ORDINE", 4}, {"CODICE", QStringLiteral("MAT.D")}});
    // A single folder is no duplicate, so in this table nothing may be removed.
    cartella(murature, 1);
    Riga(murature, {{"PADRE", 0}, {"ORDINE", 2}, {"CODICE", QStringLiteral("MUR.A")}});

    const QString soggetti = QStringLiteral("SOGGETTI");
    Svuota(soggetti);
    Riga(soggetti, {{"PADRE", 0}, {"ORDINE", 1}, {"TIPOSOGGETTO", 2}});
    Riga(soggetti, {{"PADRE", 0}, {"ORDINE", 2}, {"TIPOSOGGETTO", 1}});
    RiportaArchiviAllaVersione(archivi, QStringLiteral("6.01l"));
    // A statement already there, from a copy of another program's archives.
    AggiungiCampiMancanti(archivi, soggetti, Campi({{{"TECNICODICHIARAZIONE"}, "ftMemo"}}));
    // Only the statement field is there, not NOME. The gate is NOME, so this text is replaced by
    // the standard one.
    database->exec(QStringLiteral("UPDATE SOGGETTI SET TECNICODICHIARAZIONE='Testo mio' WHERE TIPOSOGGETTO=2"));
    AggiornaArchiviVersione602b();

    // The filter drops the folders, which have no code, and the sort makes the check independent
    // of the order of the rows.
    QStringList rimasti = Valori(materiali, QStringLiteral("CODICE")).filter(QStringLiteral("MAT."));
    rimasti.sort();
    EXPECT_EQ(rimasti, (QStringList{"MAT.A", "MAT.D"}));
    EXPECT_EQ(Valori(materiali, QStringLiteral("DESCRIZIONEBREVE")).count(QStringLiteral("ARCHIVIO PRODUTTORI")), 1);
    EXPECT_EQ(Valori(murature, QStringLiteral("CODICE")).count(QStringLiteral("MUR.A")), 1);
    EXPECT_EQ(Valori(murature, QStringLiteral("DESCRIZIONEBREVE")).count(QStringLiteral("ARCHIVIO PRODUTTORI")), 1);
    const QStringList dichiarazioni = Valori(soggetti, QStringLiteral("TECNICODICHIARAZIONE"));
    ASSERT_EQ(dichiarazioni.size(), 2);
    EXPECT_TRUE(dichiarazioni[0].startsWith(QStringLiteral("Il soggetto certificatore dichiara ai sensi degli artt. 359 e 481")));
    // The opening words and the length together pin down the long text without repeating it here.
    EXPECT_EQ(dichiarazioni[0].size(), 348);
    EXPECT_EQ(dichiarazioni[1], QStringLiteral("<null>"));

    // Both subjects get their own text, the one of type 2 too, which the first run had filled in.
    database->exec(QStringLiteral("UPDATE SOGGETTI SET TECNICODICHIARAZIONE='Testo mio'"));
    AggiornaArchiviVersione602b();  // NOME is there now
    EXPECT_EQ(Valori(soggetti, QStringLiteral("TECNICODICHIARAZIONE")), QStringList(2, QStringLiteral("Testo mio")));
}

// The opaque panel starts with pattern 2 and the spacer values of the glass, copied when its
// fields are added and not again.
TEST_F(PassiArchiviTest, TheOpaquePanelTakesTheGlassSpacerOnce)
{
    Svuota(kInfissi);
    // Two different values, so that inner and outer spacer swapped in the copy would be noticed.
    Riga(kInfissi, {{"CODICE", QStringLiteral("INF.100")}, {"TRASMITTANZADISTANZIAVETRO", 0.06}, {"TRASMITTANZADISTANZIAVETROEXT", 0.08}});
    RiportaArchiviAllaVersione(archivi, QStringLiteral("6.02b"));
    AggiornaArchiviVersione602e();
    EXPECT_EQ(Valori(kInfissi, QStringLiteral("PATTERNOPACO")), QStringList{"2"});
    EXPECT_EQ(Valori(kInfissi, QStringLiteral("TRASMITTANZADISTANZIAOPACO")), QStringList{"0.06"});
    EXPECT_EQ(Valori(kInfissi, QStringLiteral("TRASMITTANZADISTANZIAOPACOEXT")), QStringList{"0.08"});
    // A choice other than the step's 2, which would come back if the second run wrote again.
    database->exec(QStringLiteral("UPDATE INFISSI SET PATTERNOPACO=1"));
    AggiornaArchiviVersione602e();
    EXPECT_EQ(Valori(kInfissi, QStringLiteral("PATTERNOPACO")), QStringList{"1"});
}

// Matching on the upper-case description finds "pellets" in lower case and "Elettricità" in the
// middle of a longer name. Fuels with no rule, such as "Biogas", get state 0 and factors 1 and 0.
TEST_F(PassiArchiviTest, FuelStatesAndPrimaryFactorsByTheUpperCaseDescription)
{
    Svuota(kCombustibili);
    RiportaArchiviAllaVersione(archivi, QStringLiteral("6.02e"));
    const struct {
        const char *descrizione, *stato, *nren, *ren;
    } casi[] = {
        {"Metano", "3", "1.05", "0"},       {"pellets", "1", "0.2", "0.8"},
        {"Gasolio", "2", "1.07", "0"},      {"Energia Elettricità di rete", "0", "1.95", "0.47"},
        {"Kerosene", "0", "1.07", "0"},     {"Carbon coke", "1", "1.1", "0"},
        {"Teleriscaldamento urbano", "0", "1", "0"}, {"Biogas", "0", "1", "0"},
    };
    for (const auto &c : casi)
        Riga(kCombustibili, {{"DESCRIZIONE", QString::fromUtf8(c.descrizione)}});
    AggiornaArchiviVersione701();
    AggiornaArchiviVersione701b();
    // The expected columns are built in the order of the cases, which is also the order the rows
    // were written in, so each fuel is checked against its own values.
    QStringList stati, nren, ren;
    for (const auto &c : casi)
        stati << QLatin1String(c.stato), nren << QLatin1String(c.nren), ren << QLatin1String(c.ren);
    EXPECT_EQ(Valori(kCombustibili, QStringLiteral("STATO")), stati);
    EXPECT_EQ(Valori(kCombustibili, QStringLiteral("FP_NREN")), nren);
    EXPECT_EQ(Valori(kCombustibili, QStringLiteral("FP_REN")), ren);  // no district heating appended: one holds the word
    EXPECT_TRUE(HaCampo(archivi, QStringLiteral("SOGGETTI"), QStringLiteral("COGNOME")));

    Svuota(kCombustibili);
    Riga(kCombustibili, {{"DESCRIZIONE", QStringLiteral("Metano")}});
    // Dropping the two factor columns is enough to make "7.01b" work again, without taking the
    // whole layout back.
    database->exec(QStringLiteral("ALTER TABLE COMBUSTIBILI DROP COLUMN FP_NREN"));
    database->exec(QStringLiteral("ALTER TABLE COMBUSTIBILI DROP COLUMN FP_REN"));
    AggiornaArchiviVersione701b();
    EXPECT_EQ(Valori(kCombustibili, QStringLiteral("DESCRIZIONE")), (QStringList{"Metano", "Teleriscaldamento"}));
    // The appended district heating gets 1.5, whereas the "Teleriscaldamento urbano" already there
    // above got 1: the higher factor belongs to the new row alone.
    EXPECT_EQ(Valori(kCombustibili, QStringLiteral("FP_NREN")), (QStringList{"1.05", "1.5"}));
}

// "FRIULI VENEZIA GIULIA" has 21 characters and the field holds 20 until "7.01c" makes it 25, so
// the last letter is lost at first and restored by that step.
TEST_F(PassiArchiviTest, RegionsCutToTwentyCharactersUntilTheFieldIsWidened)
{
    Svuota(kProvince);
    // UD and TS share the name that is too long, MB has one that fits, and XX is no province, so
    // its region stays null.
    for (const char *sigla : {"UD", "TS", "MB", "XX"})
        Riga(kProvince, {{"SIGLA", QLatin1String(sigla)}, {"PROVINCIA", QLatin1String(sigla)}});
    RiportaArchiviAllaVersione(archivi, QStringLiteral("6.02e"));
    AggiornaArchiviVersione701();
    EXPECT_EQ(Valori(kProvince, QStringLiteral("REGIONE")),
              (QStringList{"LOMBARDIA", "FRIULI VENEZIA GIULI", "FRIULI VENEZIA GIULI", "<null>"}));  // MB, TS, UD, XX
    AggiornaArchiviVersione701c();
    EXPECT_EQ(CampoRichiesto(archivi, kProvince, QStringLiteral("REGIONE")).size, 25);
    // Positions 1 and 2 are TS and UD, the two whose names were cut.
    EXPECT_EQ(Valori(kProvince, QStringLiteral("REGIONE")).mid(1, 2), QStringList(2, QStringLiteral("FRIULI VENEZIA GIULIA")));

    // Already widened: a stored cut name stays.
    database->exec(QStringLiteral("UPDATE DATIPROVINCE SET REGIONE='FRIULI VENEZIA GIULI' WHERE SIGLA='UD'"));
    // The width of the field is the gate: at 25 already, the step does not write the names again.
    AggiornaArchiviVersione701c();
    EXPECT_EQ(Valori(kProvince, QStringLiteral("REGIONE"), QStringLiteral("SIGLA='UD'")), QStringList{"FRIULI VENEZIA GIULI"});
}

// Covers two parts of "7.01": the temperatures read from its update table by province, and the yes
// and no answers put among the system descriptions.
TEST_F(PassiArchiviTest, SummerMaximaFromTheUpdateTableAndTheAnswerParagraphs)
{
    Svuota(kProvince);
    Riga(kProvince, {{"SIGLA", QStringLiteral("PA")}, {"PROVINCIA", QStringLiteral("PALERMO")}});
    Riga(kProvince, {{"SIGLA", QStringLiteral("TO")}, {"PROVINCIA", QStringLiteral("TORINO")}});
    TabellaAggiornamento(QStringLiteral("AGG701"), {db::fString(QStringLiteral("SIGLA"), 2), {QStringLiteral("TEMPERATURAMAXESTIVA"), db::FieldType::BCD, 2, {}}});
    RigaAggiornamento(QStringLiteral("AGG701"), {{"SIGLA", QStringLiteral("PA")}, {"TEMPERATURAMAXESTIVA", 33.5}});
    // A maximum of 0 counts as no value: TO must stay null and not get a temperature of 0.
    RigaAggiornamento(QStringLiteral("AGG701"), {{"SIGLA", QStringLiteral("TO")}, {"TEMPERATURAMAXESTIVA", 0}});
    const QString descrizioni = QStringLiteral("DESCRIZIONIIMPIANTI");
    Svuota(descrizioni);
    // The old paragraph 9 has to make room: it moves to 10, with a new pair of answers before it
    // at 9 and another after it at 11.
    Riga(descrizioni, {{"CAPITOLO", QStringLiteral("51A")}, {"PARAGRAFO", 9}, {"DESCRIZIONE", QStringLiteral("Vecchio")}});
    RiportaArchiviAllaVersione(archivi, QStringLiteral("6.02e"));
    AggiornaArchiviVersione701();
    EXPECT_EQ(Valori(kProvince, QStringLiteral("TEMPERATURAMAXESTIVA")), (QStringList{"33.5", "<null>"}));
    EXPECT_EQ(Valori(descrizioni, QStringLiteral("PARAGRAFO")), (QStringList{"9", "9", "10", "11", "11"}));
    EXPECT_EQ(Valori(descrizioni, QStringLiteral("DESCRIZIONE")), (QStringList{"Si", "No", "Vecchio", "Si", "No"}));
    EXPECT_TRUE(EsisteTabellaAggiornamento(QStringLiteral("AGG701")));  // it stays
}

// "7.01f" marks the bridges of TIPO 0 as system bridges, and "7.02b" adds a copy of PTR.171 with a
// new formula, leaving the first in place.
TEST_F(PassiArchiviTest, SystemBridgesAndTheCorrectedFormula)
{
    const QString ponti = QStringLiteral("PONTITERMICI");
    // Brings the boolean to "si" or "no", whether it is read back as a word or as a digit.
    const auto sistema = [&] {
        QStringList v;
        for (const QString &s : Valori(ponti, QStringLiteral("PTDISISTEMA")))
            v << (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s == QLatin1String("1") ? QStringLiteral("si")
                                                                                                  : QStringLiteral("no"));
        return v;
    };
    Svuota(ponti);
    Riga(ponti, {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 0}, {"CODICE", QStringLiteral("PTR.171")}, {"FORMULAPT", QStringLiteral("VAR1")}, {"PTDISISTEMA", false}});
    Riga(ponti, {{"PADRE", 0}, {"ORDINE", 2}, {"TIPO", 1}, {"CODICE", QStringLiteral("PTR.2")}, {"PTDISISTEMA", false}});
    AggiornaArchiviVersione701f();
    EXPECT_EQ(sistema(), (QStringList{"si", "no"}));  // only TIPO 0

    AggiornaArchiviVersione702b();
    // The second run finds PTR.171MOD and must not add another copy.
    AggiornaArchiviVersione702b();
    EXPECT_EQ(Valori(ponti, QStringLiteral("CODICE")), (QStringList{"PTR.171", "PTR.171MOD", "PTR.2"}));  // the copy keeps its place
    // Row 1 is the copy, just after PTR.171; its formula is built on VAR1, with decimal commas.
    EXPECT_TRUE(Valori(ponti, QStringLiteral("FORMULAPT")).value(1).startsWith(QStringLiteral("(VAR1-1,90)/3,60*")));

    // The first bridge already a system bridge: nothing else changes.
    Svuota(ponti);
    Riga(ponti, {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 0}, {"CODICE", QStringLiteral("PTR.1")}, {"PTDISISTEMA", true}});
    // TIPO 0 and not yet marked, so it would become "si" if the step looked at each row by itself.
    // The first row, already marked, stops it for the whole table.
    Riga(ponti, {{"PADRE", 0}, {"ORDINE", 2}, {"TIPO", 0}, {"CODICE", QStringLiteral("PTR.2")}, {"PTDISISTEMA", false}});
    AggiornaArchiviVersione701f();
    EXPECT_EQ(sistema(), (QStringList{"si", "no"}));
    AggiornaArchiviVersione702b();  // no PTR.171
    EXPECT_EQ(Valori(ponti, QStringLiteral("CODICE")), (QStringList{"PTR.1", "PTR.2"}));
}

// The index is made when missing, and a second run neither fails on it nor adds another.
TEST_F(PassiArchiviTest, ShadingTablesGetTheirMonthAndAngleIndexOnce)
{
    for (const char *t : {"APPENDICED1", "APPENDICED2", "APPENDICED3"})
        database->restructure(QLatin1String(t), database->fieldDefs(QLatin1String(t)), std::vector<db::IndexDef>{});
    AggiornaArchiviVersione702a();
    AggiornaArchiviVersione702a();
    for (const char *t : {"APPENDICED1", "APPENDICED2", "APPENDICED3"}) {
        const auto indici = database->indexDefs(QLatin1String(t));
        // An assertion, because the next lines read the first element and must not run on an empty
        // list.
        ASSERT_EQ(indici.size(), 1u) << t;
        EXPECT_EQ(indici[0].name, QStringLiteral("MeseAngoloIndex"));
        EXPECT_EQ(indici[0].fields, QStringLiteral("MESE;ANGOLO"));
    }
}

// Runs the steps on the municipalities in the order of the chain: codes from one update table, a
// new municipality, then the rows of a second update table that are not there yet.
TEST_F(PassiArchiviTest, CadastralCodesAndMunicipalities)
{
    Svuota(kComuni);
    Riga(kComuni, {{"COMUNE", QStringLiteral("LONGARONE")}, {"SIGLA", QStringLiteral("BL")}, {"CODICEISTAT", QStringLiteral("025033")}});
    Riga(kComuni, {{"COMUNE", QStringLiteral("ROMA")}, {"SIGLA", QStringLiteral("RM")}, {"GRADIGIORNO", 1415}});
    RiportaArchiviAllaVersione(archivi, QStringLiteral("7.02b"));
    TabellaAggiornamento(QStringLiteral("AGG702C"), {db::fString(QStringLiteral("COMUNE"), 40), db::fString(QStringLiteral("SIGLA"), 2),
                                                      db::fString(QStringLiteral("CODICECATASTALE"), 4)});
    RigaAggiornamento(QStringLiteral("AGG702C"), {{"COMUNE", QStringLiteral("ROMA")}, {"SIGLA", QStringLiteral("RM")}, {"CODICECATASTALE", QStringLiteral("H501")}});
    // The same name in another province: a match on the name alone could give ROMA the wrong code
    // Z999.
    RigaAggiornamento(QStringLiteral("AGG702C"), {{"COMUNE", QStringLiteral("ROMA")}, {"SIGLA", QStringLiteral("XX")}, {"CODICECATASTALE", QStringLiteral("Z999")}});
    AggiornaArchiviVersione702c();
    AggiornaArchiviVersione702f();
    EXPECT_EQ(Valori(kComuni, QStringLiteral("CODICECATASTALE")), (QStringList{"<null>", "H501"}));
    EXPECT_EQ(Valori(kComuni, QStringLiteral("CODICEISTAT")).value(0), QStringLiteral("025071"));
    // Unlike AGG502C and AGG701, this update table is removed once used.
    EXPECT_FALSE(EsisteTabellaAggiornamento(QStringLiteral("AGG702C")));

    TabellaAggiornamento(QStringLiteral("AGGCOMUNI801M"), {db::fString(QStringLiteral("COMUNE"), 40), db::fString(QStringLiteral("SIGLA"), 2),
                                                            {QStringLiteral("GRADIGIORNO"), db::FieldType::Integer, 0, {}},
                                                            {QStringLiteral("IDUNICO"), db::FieldType::Integer, 0, {}},
                                                            db::fString(QStringLiteral("ESTRANEO"), 4)});
    // ROMA in RM is there already, so its degree days stay 1415 and not 9999. The next row has the
    // same name but another province, so it is added with 1800.
    RigaAggiornamento(QStringLiteral("AGGCOMUNI801M"), {{"COMUNE", QStringLiteral("ROMA")}, {"SIGLA", QStringLiteral("RM")}, {"GRADIGIORNO", 9999}, {"IDUNICO", 1}});
    RigaAggiornamento(QStringLiteral("AGGCOMUNI801M"), {{"COMUNE", QStringLiteral("ROMA")}, {"SIGLA", QStringLiteral("VT")}, {"GRADIGIORNO", 1800}, {"IDUNICO", 1}});
    AggiornaArchiviVersione801d();
    // The second run must not add BORGOMEZZAVALLE again, as the list of names below shows.
    AggiornaArchiviVersione801d();
    AggiornaArchiviVersione801m();
    EXPECT_EQ(Valori(kComuni, QStringLiteral("COMUNE")), (QStringList{"BORGOMEZZAVALLE", "LONGARONE", "ROMA", "ROMA"}));
    EXPECT_EQ(Valori(kComuni, QStringLiteral("GRADIGIORNO")), (QStringList{"3061", "<null>", "1415", "1800"}));
    EXPECT_EQ(Valori(kComuni, QStringLiteral("CODICECATASTALE")).value(0), QStringLiteral("M370"));
    // removeDuplicates() returns how many entries it took out, so 0 means that all keys differ,
    // even though both update rows carry IDUNICO 1.
    EXPECT_EQ(Valori(kComuni, QStringLiteral("IDUNICO")).removeDuplicates(), 0);  // the archives' own keys
    EXPECT_FALSE(EsisteTabellaAggiornamento(QStringLiteral("AGGCOMUNI801M")));
}

// "8.01o" writes the emission factors and appends two fuels; "8.01p" then corrects the heating
// value of electricity, but only when it is clearly off.
TEST_F(PassiArchiviTest, EmissionFactorsNewFuelsAndTheHeatingValueOfElectricity)
{
    Svuota(kCombustibili);
    // PCI starts at 1 on every row, so a 1 in the list below means a heating value the step left
    // alone.
    for (const char *d : {"Antracite", "Carbon coke", "G.P.L.", "Elettricità", "Teleriscaldamento", "Legna secca", "Biomasse liquide"})
        Riga(kCombustibili, {{"DESCRIZIONE", QString::fromUtf8(d)}, {"PCI", 1.0}, {"STATO", 0}});
    RiportaArchiviAllaVersione(archivi, QStringLiteral("8.01m"));
    AggiornaArchiviVersione801o();
    // The seven rows written above come first, so mid(7) leaves just the ones the step appended.
    EXPECT_EQ(Valori(kCombustibili, QStringLiteral("DESCRIZIONE")).mid(7), (QStringList{"Rifiuti solidi urbani", "Biomasse gassose"}));
    EXPECT_EQ(Valori(kCombustibili, QStringLiteral("FATTORECO2")),
              (QStringList{"0.37", "0.37", "0.24", "0.46", "0.3", "<null>", "<null>", "0.18", "0.11"}));
    EXPECT_EQ(Valori(kCombustibili, QStringLiteral("PCI")), (QStringList{"28.51", "28.51", "1", "3.6", "1", "1", "1", "14.4", "23.04"}));
    EXPECT_EQ(Valori(kCombustibili, QStringLiteral("UNITAMISURA")).last(), QString::fromUtf8("m³"));

    // Off by 0.0004, which the step takes as equal to 3.6 and leaves; 3.61 below is off by 0.01
    // and is corrected. An exact comparison would rewrite both.
    database->exec(QString::fromUtf8("UPDATE COMBUSTIBILI SET PCI=3.6004 WHERE DESCRIZIONE='Elettricità'"));
    AggiornaArchiviVersione801p();
    EXPECT_EQ(Valori(kCombustibili, QStringLiteral("PCI"), QString::fromUtf8("DESCRIZIONE='Elettricità'")), QStringList{"3.6004"});
    database->exec(QString::fromUtf8("UPDATE COMBUSTIBILI SET PCI=3.61 WHERE DESCRIZIONE='Elettricità'"));
    AggiornaArchiviVersione801p();
    EXPECT_EQ(Valori(kCombustibili, QStringLiteral("PCI"), QString::fromUtf8("DESCRIZIONE='Elettricità'")), QStringList{"3.6"});
}

// "7.01" appends its paragraphs at each run, so a failed chain that left them behind would double
// them at the next try.
TEST_F(PassiArchiviTest, AChainThatFailsAfterTheAnswerParagraphsLeavesNoneBehind)
{
    const QString descrizioni = QStringLiteral("DESCRIZIONIIMPIANTI");
    const qint64 prima = database->rowCount(descrizioni);
    RiportaArchiviAllaVersione(archivi, QStringLiteral("6.02e"));
    // The step that fails comes right after the paragraphs were added, so there is something to
    // undo.
    PassoArchiviProva guasto(PassiArchivi(), QStringLiteral("AggiornaArchiviVersione701b"), [] { throw std::runtime_error("guasto"); });
    EXPECT_FALSE(AggiornaArchiviCondivisi());
    EXPECT_EQ(database->rowCount(descrizioni), prima);
    // The fields added before the failure must go too, not just the rows.
    EXPECT_FALSE(HaCampo(archivi, kCombustibili, QStringLiteral("STATO")));
}

// Once the chain has finished, running any step again must find its work done. This keeps new
// steps to the same rule, as the list is read from the chain itself.
TEST_F(PassiArchiviTest, EachStepRunAgainOnUpgradedArchivesChangesNothing)
{
    // from the empty version, so that the chain has run every step once, the first ones too
    RiportaArchiviAllaVersione(archivi, QStringLiteral("5.02q"));
    schema_precedente::Timbra(archivi, QStringLiteral("MATERIALI"), QStringLiteral("VERSIONEARCHIVI"), QString());
    ASSERT_TRUE(AggiornaArchiviCondivisi());
    // One snapshot serves for all steps, since none may change anything. After a step that does,
    // the later comparisons fail as well: the first name traced is the one to look at.
    const QString prima = ContenutoDatabase(archivi);
    // Entries without a function are passed over, as there is nothing to call.
    for (const PassoArchivi &p : PassiArchivi()) {
        // "7.01" appends its answer paragraphs each time: the chain runs it once.
        if (!p.esegui || QLatin1String(p.nome) == QLatin1String("AggiornaArchiviVersione701"))
            continue;
        SCOPED_TRACE(p.nome);
        p.esegui();
        EXPECT_EQ(ContenutoDatabase(archivi), prima);
    }
}

} // namespace
