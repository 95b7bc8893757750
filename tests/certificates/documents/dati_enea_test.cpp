// The ENEA record gathered from the project: the kind of works from the deduction flags at
// every gathering, the fields rewritten every time against those filled only once, the
// generators by kind, the beneficiary and the technician from the subjects, the plant letters,
// and the legal checks run without touching the project's own check rows.

#include "certificates/documents/dati_enea.h"

#include "certificates/documents/calcolo_attestato.h"
#include "certificates/documents/enea_fixture.h"
#include "support/documento_prova.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// Prepares inputs in a new project, runs PrelevaDatiENEA through Preleva and reads the outcome
// from the open ENEA record. ImpostaDati sets the project's data, Generatore and Soggetto add rows
// to its tables, and Scrivi puts values in the record before a gathering. Many tests gather
// several times on the same record, since the point is what a later run rewrites, counts again or
// leaves alone. The overwrite flag and the clock are therefore arguments, and the check rows can
// be taken as text before and after a run. A last test, outside the fixture, repeats the main
// checks on the calculated sample project.
class DatiEneaTest : public EneaTest {
protected:
    void SetUp() override
    {
        // The base opens the project and its ENEA record, and the two tables emptied next belong
        // to that project. Starting without rows lets each test count only the generators and
        // plants it adds.
        EneaTest::SetUp();
        Svuota("GENERATORE");
        Svuota("IMPIANTIPERZONA");
    }
    void Svuota(const char *tabella)
    {
        db::Table t(Lavoro(), QLatin1String(tabella));
        t.open();
        Svuota(t);
    }
    static void Svuota(db::Table &t)
    {
        // There is no next() in this loop: remove() itself must bring the cursor to the following
        // row, and a further step would skip one row in two.
        for (t.first(); !t.eof();)
            t.remove();
    }
    // The fixed default clock makes the dates written by a gathering predictable. With sovrascrivi
    // false, fields of the filled-once kind keep their value; true is the "Preleva dati" command.
    void Preleva(bool sovrascrivi = false, const QDateTime &adesso = QDateTime(QDate(2026, 3, 2), QTime(10, 0)))
    {
        PrelevaDatiENEA(*pratica, *enea, sovrascrivi, adesso);
    }
    db::Field Campo(const char *nome) { return enea->field(QLatin1String(nome)); }
    void Generatore(ValoriProva valori) { AggiungiRigaProva(Lavoro(), QStringLiteral("GENERATORE"), valori); }
    void Soggetto(ValoriProva valori)
    {
        db::Table &s = pratica->DBISAMTableSOGGETTI;
        // Several calls in a test share this table of the project, so it is opened only the first
        // time and then stays open.
        if (!s.active())
            s.open();
        AggiungiRigaProva(s, valori);
    }
    // The rows of the project's check table, one text each.
    QStringList RigheVerifiche()
    {
        // A table object of its own reads the rows, found by the name built from the prefix and
        // the component, so the cursors of other objects on that table are not used.
        db::Table t(db::Database::memory(), schema::NomeTabellaRisultati(QLatin1String(schema::prefisso::VERIFICALEGGE),
                                                                         pratica->NomeComponente()));
        t.open();
        QStringList righe;
        // Joining the fields makes two states comparable as plain lists, row order included. A row
        // may read "1|EPi|riga della finestra|51.5|60".
        for (t.first(); !t.eof(); t.next())
            righe << QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(t.field(QStringLiteral("ORDINE")).asInteger())
                         .arg(t.field(QStringLiteral("TIPOCALCOLO")).asString(), t.field(QStringLiteral("DESCRIZIONE")).asString())
                         .arg(t.field(QStringLiteral("CALCOLATO")).asDouble())
                         .arg(t.field(QStringLiteral("LIMITE")).asDouble());
        return righe;
    }
};

TEST_F(DatiEneaTest, KindOfWorksFollowsTheDeductionFlagsAtEveryGathering)
{
    const struct {
        const char *flag;  // none: no flag set
        int atteso;
    } casi[] = {{"DETRAZIONECOMMA344", 1}, {"DETRAZIONECOMMA345", 2}, {"DETRAZIONECOMMA346", 5},
                {"DETRAZIONECOMMA347", 6}, {nullptr, 4}};
    for (const auto &c : casi) {
        // The flags persist from one round to the next. With DETRAZIONECOMMA344 still set, the
        // second round would give 1 instead of 2, because the first flag in order wins.
        ImpostaDati({{"DETRAZIONECOMMA344", false}, {"DETRAZIONECOMMA345", false}, {"DETRAZIONECOMMA346", false},
                     {"DETRAZIONECOMMA347", false}});
        if (c.flag)
            ImpostaDati({{c.flag, true}});
        Scrivi({{"COMMAINTERVENTO", 4}});  // the user's choice in the window
        // Even without the overwrite flag, the kind of works is derived again from the flags, so
        // the 4 written just above doesn't survive when a flag is set.
        Preleva();
        EXPECT_EQ(Campo("COMMAINTERVENTO").asInteger(), c.atteso) << (c.flag ? c.flag : "no flag");
    }
    // the first flag in order wins
    ImpostaDati({{"DETRAZIONECOMMA345", true}, {"DETRAZIONECOMMA347", true}});
    // The last round cleared every flag, so just these two are set: 345 gives 2 and takes
    // precedence over the 6 of 347.
    Preleva();
    EXPECT_EQ(Campo("COMMAINTERVENTO").asInteger(), 2);
}

TEST_F(DatiEneaTest, StandardsAndMethodAreRewrittenWhileTheDatesAreFilledOnlyOnce)
{
    ImpostaDati({{"TIPOVALUTAZIONE", 1}, {"DATAAPPLICAZIONE", QDate(2025, 9, 1)}, {"COMUNE", "Asti"}});
    // Two different days, so that a date found in the record tells which gathering wrote it.
    const QDateTime prima(QDate(2026, 3, 2), QTime(10, 0)), dopo(QDate(2026, 4, 20), QTime(9, 0));
    Preleva(false, prima);
    EXPECT_EQ(Campo("DATACOMPILAZIONE").asDate(), prima.date());
    // The end of works takes the day of the gathering, while the start comes from DATAAPPLICAZIONE
    // and the place from COMUNE.
    EXPECT_EQ(Campo("DATAFINELAVORI").asDate(), prima.date());
    EXPECT_EQ(Campo("DATAINIZIOLAVORI").asDate(), QDate(2025, 9, 1));
    EXPECT_EQ(Campo("LUOGOCOMPILAZIONE").asString(), "Asti");
    EXPECT_EQ(Campo("METODOVALUTAZIONE").asString(), "UNI/TS-11300 - di Progetto");
    EXPECT_TRUE(Campo("NORMETECNICHE").asString().startsWith("UNI EN ISO 6946, "));
    EXPECT_TRUE(Campo("NORMETECNICHE").asString().endsWith(", UNI/TS 11300-6"));

    // Three values changed by hand meet two different rules: the next plain gathering replaces
    // standards and method, but leaves the place.
    Scrivi({{"NORMETECNICHE", "le mie norme"}, {"METODOVALUTAZIONE", "il mio metodo"}, {"LUOGOCOMPILAZIONE", "Alba"}});
    // A changed valuation type shows that the method is worked out again from the project, not
    // just restored to its first text.
    ImpostaDati({{"TIPOVALUTAZIONE", 2}});
    Preleva(false, dopo);
    EXPECT_EQ(Campo("METODOVALUTAZIONE").asString(), "UNI/TS-11300 - Standad");
    EXPECT_NE(Campo("NORMETECNICHE").asString(), "le mie norme");
    // The second run had a later clock, yet both dates are still those of the first, because the
    // fields were already filled.
    EXPECT_EQ(Campo("DATACOMPILAZIONE").asDate(), prima.date());
    EXPECT_EQ(Campo("DATAFINELAVORI").asDate(), prima.date());
    EXPECT_EQ(Campo("LUOGOCOMPILAZIONE").asString(), "Alba");

    Preleva(true, dopo);  // "Preleva dati"
    // With overwriting on, the filled-once fields follow the new clock and the project's
    // municipality again, and "Alba" is lost.
    EXPECT_EQ(Campo("DATACOMPILAZIONE").asDate(), dopo.date());
    EXPECT_EQ(Campo("LUOGOCOMPILAZIONE").asString(), "Asti");
}

TEST_F(DatiEneaTest, GeneratorsAreCountedByKind)
{
    // The two standard boilers check what happens when a kind occurs twice: the count adds up,
    // while the efficiency kept is that of the later row. The empty fuel here lets the next row
    // supply it.
    Generatore({{"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"}, {"POTENZANOMINALE", 24.0},
                {"RENDIMENTOUTILE100", 90.5}, {"COMBUSTIBILE", ""}});
    Generatore({{"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"}, {"POTENZANOMINALE", 30.0},
                {"RENDIMENTOUTILE100", 93.25}, {"COMBUSTIBILE", "METANO"}});
    // The generator's name says gas, but its fuel is oil: the fuel decides, and the boiler is
    // counted under D and not under C.
    Generatore({{"TIPOGENERATORE", "CALDAIA A GAS A CONDENSAZIONE"}, {"POTENZANOMINALE", 20.0},
                {"RENDIMENTOUTILE100", 98.0}, {"COMBUSTIBILE", "Gasolio"}});
    // described by its absorbed electric power: that power counts, not the nominal one
    Generatore({{"TIPOGENERATORE", "POMPA DI CALORE"}, {"POTENZANOMINALE", 8.0}, {"METODO_PDC", 2},
                {"PDC_POTENZAELETTRICAASSOR", 2.5}});
    Generatore({{"TIPOGENERATORE", "COGENERATORE"}, {"POTENZANOMINALE", 50.0}});
    // A text already in the field is replaced even though the gathering below runs without
    // overwriting.
    Scrivi({{"TIPORINNOVABILI", "typed"}});
    Preleva();
    // The letter completes the field name: 'A' reads GENERATOREH_TIPOA_NUM. The text behind
    // qPrintable lives only to the end of the statement, so the value has to be taken within it.
    const auto numero = [&](char tipo) { return Campo(qPrintable(QStringLiteral("GENERATOREH_TIPO%1_NUM").arg(tipo))).asInteger(); };
    const auto figura = [&](char tipo) { return Campo(qPrintable(QStringLiteral("GENERATOREH_TIPO%1_REN").arg(tipo))).asDouble(); };
    EXPECT_EQ(numero('A'), 2);
    EXPECT_DOUBLE_EQ(figura('A'), 93.25);  // the second one's
    EXPECT_EQ(numero('C'), 0);
    EXPECT_EQ(numero('D'), 1);  // gas condensing burning oil
    EXPECT_EQ(numero('E'), 1);
    EXPECT_DOUBLE_EQ(figura('E'), 2.5);
    EXPECT_EQ(numero('I'), 1);
    EXPECT_EQ(Campo("GENERATOREH_TIPOI_SPE").asString(), "COGENERATORE");
    // The sum is 76.5: the heat pump enters with its 2.5 absorbed and not with its nominal 8, and
    // the cogenerator's 50 stays out.
    EXPECT_DOUBLE_EQ(Campo("SOMMA_POTENZE_GENERATORI").asDouble(), 24 + 30 + 20 + 2.5);  // the cogenerator adds none
    EXPECT_EQ(Campo("COMBUSTIBILE").asString(), "METANO");  // the first one had none
    EXPECT_EQ(Campo("TIPORINNOVABILI").asString(), "f. COGENERAZIONE");
    EXPECT_EQ(Campo("TIPOIMPIANTO_H").asString(), "D");

    // a second gathering counts afresh
    Preleva();
    // If the counters went on from the values in the record, this would be 4 and the sum below
    // 153.
    EXPECT_EQ(numero('A'), 2);
    EXPECT_DOUBLE_EQ(Campo("SOMMA_POTENZE_GENERATORI").asDouble(), 76.5);
}

TEST_F(DatiEneaTest, ClientAndTechnicianFromTheSubjects)
{
    // The VAT number decides the kind of beneficiary. Empty, it gives type 1 with first name and
    // tax code; filled, type 2 with both left empty, although the subject's row carries them in
    // either case.
    const struct {
        const char *piva;
        int tipo;
        const char *nome, *codiceFiscale;
    } clienti[] = {{"", 1, "Maria", "RSSMRA80A41A479X"}, {"01234567890", 2, "", ""}};
    for (const auto &c : clienti) {
        db::Table &soggetti = pratica->DBISAMTableSOGGETTI;
        if (!soggetti.active())
            soggetti.open();
        // Without emptying the table, the second round would find the client of the first one
        // still there, with no VAT number.
        Svuota(soggetti);
        // These fields are blanked so that the values checked below come from this round and not
        // from the one before.
        Scrivi({{"NOME", ""}, {"CODFISC", ""}, {"PIVA", ""}});
        Soggetto({{"FIGURA", "Committente"}, {"NOMINATIVO", "Rossi"}, {"NOME", "Maria"}, {"CODFISC", "RSSMRA80A41A479X"},
                  {"PIVA", c.piva}, {"CITTA", "Asti"}, {"PROVINCIA", "AT"}, {"TEL", "0141 1"}});
        Soggetto({{"FIGURA", "DIRETTORE DEI LAVORI"}, {"NOMINATIVO", "Bianchi"}, {"NOME", "Luca"}, {"CAP", "14100"},
                  {"INDIRIZZO", "Roma 1"}});
        // From the second round the record already has a beneficiary, which a gathering without
        // overwriting would keep.
        Preleva(true);
        EXPECT_EQ(Campo("TIPOBENEFICIARIO").asInteger(), c.tipo);
        EXPECT_EQ(Campo("COGNOME_RAGSOC").asString(), "Rossi");
        EXPECT_EQ(Campo("NOME").asString(), c.nome);
        EXPECT_EQ(Campo("CODFISC").asString(), c.codiceFiscale);
        EXPECT_EQ(Campo("PIVA").asString(), c.piva);
        EXPECT_EQ(Campo("COMUNE_RESIDENZA").asString(), "Asti");
        EXPECT_EQ(Campo("TEL").asString(), "0141 1");
        // without a town, neither postcode nor address
        EXPECT_EQ(Campo("DATITECNICO").asString(), "Luca Bianchi, in qualità di DIRETTORE DEI LAVORI");
    }
    // the certifier comes before the works director, and a town brings postcode and address
    Soggetto({{"FIGURA", "Tecnico Incaricato Redazione APE"}, {"NOMINATIVO", "Verdi"}, {"NOME", "Anna"}, {"CITTA", "Alba"},
              {"PROVINCIA", "CN"}, {"CAP", "12051"}, {"INDIRIZZO", "Vittorio 3"}});
    // The certifier's row was added after the works director's, which is still in the table, so
    // the choice follows the role and not the order of the rows.
    Preleva(true);
    EXPECT_EQ(Campo("DATITECNICO").asString(),
              "Anna Verdi, in qualità di Tecnico Incaricato Redazione APE, residente a Alba CN, CAP 12051, in via Vittorio 3");
    // a record that already has its beneficiary keeps it without "Preleva dati"
    Scrivi({{"COGNOME_RAGSOC", "Neri"}});
    Preleva();
    EXPECT_EQ(Campo("COGNOME_RAGSOC").asString(), "Neri");
}

TEST_F(DatiEneaTest, EmitterDistributionAndControlLetters)
{
    // The letters don't follow plain ranges: 8, 17 and 20 share E, while 9 and 11 in between give
    // F. Both 0 and 12 end in G, so a plant with no emission type set still gets a letter.
    const struct {
        int emissione;
        const char *lettera;
    } emissioni[] = {{1, "A"}, {3, "C"}, {4, "D"}, {7, "D"}, {8, "E"}, {17, "E"}, {20, "E"}, {9, "F"}, {11, "F"}, {12, "G"}, {0, "G"}};
    // Manual and climate-only control share the first text, and a system that matches none of the
    // known ones falls into the last.
    const struct {
        const char *sistema, *testo;
    } regolazioni[] = {{"Regolazione manuale", "a. regolazione centralizzata"},
                       {"Solo climatica (con sonda esterna)", "a. regolazione centralizzata"},
                       {"Solo ambiente con regolatore", "b. regolazione su terminale di erogazione"},
                       {"Climatica + zona con regolatore", "c. regolazione ad ambiente o zona"},
                       {"Altro", "d. altro (specificare)"}};
    // Replaces the only row, so that each gathering sees a single plant and its letter can't come
    // from an earlier case.
    const auto impianto = [&](int emissione, const char *sistema) {
        Svuota("IMPIANTIPERZONA");
        AggiungiRigaProva(Lavoro(), QStringLiteral("IMPIANTIPERZONA"),
                          {{"TIPOEMISSIONE", emissione}, {"SISTEMAREGOLAZIONE", sistema}});
    };
    for (const auto &e : emissioni) {
        impianto(e.emissione, "");
        Preleva(true);
        EXPECT_EQ(Campo("TIPOEROGAZIONE_H").asString(), e.lettera) << e.emissione;
    }
    for (const auto &r : regolazioni) {
        impianto(1, r.sistema);
        Preleva(true);
        EXPECT_EQ(Campo("TIPOREGOLAZIONE_H").asString(), r.testo) << r.sistema;
    }

    // A letter comes only with method 2: plant 3 and distribution 3 give A there, but the same
    // pair with method 1 writes nothing. Within plant 3 the distribution chooses between A and B.
    const struct {
        int metodo, impianto, distribuzione;
        const char *lettera;  // empty: the field keeps "X"
    } distribuzioni[] = {{2, 3, 3, "A"}, {2, 3, 1, "B"}, {2, 3, 2, "B"}, {2, 1, 3, "D"}, {2, 4, 1, "D"},
                         {2, 5, 1, "E"}, {1, 3, 3, ""}};
    db::Table nodi(Lavoro(), QStringLiteral("EDIFICIO"));
    nodi.open();
    // The filter has to be active before first(), so that the cursor lands on a node of type 10
    // and not on another row of the tree.
    nodi.setFilter(QStringLiteral("TIPO = 10"));
    nodi.setFiltered(true);
    nodi.first();
    // A project without such a node gets one, since the loop below edits a row that must exist.
    if (nodi.eof())
        AggiungiRigaProva(nodi, {{"TIPO", 10}, {"PADRE", 1}});
    for (const auto &d : distribuzioni) {
        nodi.first();
        nodi.edit();
        nodi.field(QStringLiteral("METODO_ETAD")).setInteger(d.metodo);
        nodi.field(QStringLiteral("ETAD_TIPOIMPIANTO")).setInteger(d.impianto);
        nodi.field(QStringLiteral("ETAD_TIPODISTRIBUZIONE")).setInteger(d.distribuzione);
        // The gathering runs on the stored row, so the edit has to be posted before Preleva.
        nodi.post();
        // The X separates "nothing written" from "written empty": in the case without a letter it
        // must survive even an overwriting gathering.
        Scrivi({{"TIPODISTRIBUZIONE_H", "X"}});
        Preleva(true);
        // The first character is tested: an empty expected letter stands for the untouched X.
        EXPECT_EQ(Campo("TIPODISTRIBUZIONE_H").asString(), *d.lettera ? d.lettera : "X")
            << d.metodo << ' ' << d.impianto << ' ' << d.distribuzione;
    }
}

TEST_F(DatiEneaTest, LegalChecksRunOnTheirOwnTableAndTheIndexFallsBackOnTheMonthlyResults)
{
    // This is the project's own check table, filled by hand with the rows a user would have before
    // the gathering.
    db::Table verifiche(db::Database::memory(), schema::NomeTabellaRisultati(QLatin1String(schema::prefisso::VERIFICALEGGE),
                                                                             pratica->NomeComponente()));
    verifiche.open();
    AggiungiRigaProva(verifiche, {{"ORDINE", 1}, {"TIPOCALCOLO", "EPi"}, {"DESCRIZIONE", "riga della finestra"},
                                  {"CALCOLATO", 51.5}, {"LIMITE", 60.0}, {"VISIBILE", true}});
    AggiungiRigaProva(verifiche, {{"ORDINE", 2}, {"TIPOCALCOLO", "etaG"}, {"CALCOLATO", 0.8}, {"VISIBILE", true}});
    const QStringList prima = RigheVerifiche();
    // Two rows must really be there, or the later comparison would hold between two empty lists.
    ASSERT_EQ(prima.size(), 2);

    db::Table edificio(Lavoro(), QStringLiteral("EDIFICIO"));
    edificio.open();
    ASSERT_TRUE(edificio.locate(QStringLiteral("IDUNICO"), 1));  // the building
    edificio.edit();
    edificio.field(QStringLiteral("SUPERFICIENETTA")).setDouble(120);
    edificio.post();
    // The volume is set so that a wrong divisor shows: 9000 / 400 would give 22.5, whereas the
    // area gives 9000 / 120 = 75.
    ImpostaDati({{"VOLUMELORDO", 400.0}});
    Risultato(contesto->DBISAMTableVERIFICHEMENSILITEMP, -1, 30, 9000);
    Risultato(contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP, -1, 23, 150);
    Preleva();

    // The gathering runs legal checks too, and their results must not end up among these rows.
    EXPECT_EQ(RigheVerifiche(), prima);
    // the checks find no index in a project without its data: the heating primary energy of
    // the whole building over the net floor area
    EXPECT_DOUBLE_EQ(Campo("SUPERFICIEUTILE").asDouble(), 120);
    EXPECT_DOUBLE_EQ(Campo("EPHTOT").asDouble(), 9000);
    EXPECT_DOUBLE_EQ(Campo("EPIHTOT").asDouble(), 75);
    // The limit of 60 in the project's row is not picked up, just as its 51.5 is not taken as the
    // index.
    EXPECT_DOUBLE_EQ(Campo("EPIHLIM").asDouble(), 0);
    EXPECT_EQ(Campo("CLIMATIZZAZIONE_ESTIVA").asString(), "Sì");
}

} // namespace

namespace {

// The sample house calculated as the certificate commands do: the gathering's checks leave the
// rows of the calculation's own checks as they were. Without the 2009 limits in the shared
// archives those checks give no index, so the index is the heating primary energy over the
// net floor area (not over the volume, as a unit read from their empty row would give).
TEST(DatiEneaEsempio, TheProjectChecksStayAndTheIndexIsTheEnergyOverTheArea)
{
    AvviaApplicazioneDiTest<QGuiApplication>("certificates_documents_tests");
    const QString dati = qEnvironmentVariable("QV_DATA");
    // Without the sample on this machine the test is skipped, not failed.
    if (!QFileInfo::exists(dati + QStringLiteral("/esempio/Esempio.QVN")))
        GTEST_SKIP() << "no sample project";
    DocumentoProva documento(dati + QStringLiteral("/esempio/Esempio.QVN"), qEnvironmentVariable("QV_SORGENTI_ARCHIVI"),
                             QStringLiteral("PraticaEsempioENEA"));
    Pratica &pratica = *documento.pratica;
    ASSERT_TRUE(CalcolaPerAttestato(pratica));
    // The values are read as text and the table name is taken from the project itself, so the
    // snapshot covers the very table the calculation filled.
    const auto righe = [&] {
        db::Table t(db::Database::memory(), pratica.DBISAMTableVERIFICHELEGGE.tableName());
        t.open();
        QStringList r;
        for (t.first(); !t.eof(); t.next())
            r << t.field(QStringLiteral("TIPOCALCOLO")).asString() + u'|' + t.field(QStringLiteral("DESCRIZIONE")).asString()
                    + u'|' + t.field(QStringLiteral("CALCOLATO")).asString() + u'|' + t.field(QStringLiteral("LIMITE")).asString();
        return r;
    };
    const QStringList prima = righe();
    // The calculation must have left some rows, otherwise finding them unchanged would prove
    // nothing.
    ASSERT_FALSE(prima.isEmpty());
    db::Table enea(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("ENEA"));
    enea.open();
    // PrelevaDatiENEA receives the table and not a record, so the cursor is put on the first row
    // beforehand.
    enea.first();
    // The clock is left to its default here, as no date is checked.
    PrelevaDatiENEA(pratica, enea, true);
    EXPECT_EQ(righe(), prima);
    const double superficie = enea.field(QStringLiteral("SUPERFICIEUTILE")).asDouble();
    EXPECT_NEAR(superficie, 93.27, 0.01);
    const double ep = enea.field(QStringLiteral("EPHTOT")).asDouble(), epi = enea.field(QStringLiteral("EPIHTOT")).asDouble();
    // With an energy of zero the next check would pass as 0 = 0, whatever the divisor was.
    EXPECT_GT(ep, 0);
    EXPECT_NEAR(epi, ep / superficie, 0.01);
}

} // namespace
