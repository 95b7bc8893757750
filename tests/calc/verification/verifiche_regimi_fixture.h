/*
 * Puts the functions of LimitiProva in place of the energy limits and the condensation check
 * before each test, and puts the previous ones back afterwards. SetUp first recreates the result
 * and error tables in memory, then writes the building, its zone and the plant that heats it.
 * Tests alter these rows with the helpers and then run the checks on h() and c(). The values in
 * LimitiProva are static and outlive a test, so SetUp sets both limits again.
 */
#pragma once
// A project for the checks of the regimes before 2015: one residential zone of 100 m² in a
// building of 400 m³ and 200 m² of envelope, building result rows written by hand, one
// generator, and limits of the winter index and of Piemonte's need set by the test.

#include "calc/verification/finestra_verifiche.h"
#include "calc/verification/limiti_energia_legge.h"
#include "calc/verification/requisiti_involucro_2015.h"
#include "calc/verification/righe_verifica_legge.h"
#include "righe_verifiche_prova.h"

// Its functions are static because they are installed as plain function pointers, so what they
// return and record must be static too. Ep stores the arguments of its latest call, and these are
// not cleared between tests.
struct LimitiProva {
    static inline double ep = 70, regionale = 50;
    static inline QString categoria, regione;
    static inline bool fiscale = false;
    static double Ep(int, const QString &c, const QString &r, double, double, const QDate &, bool f)
    {
        categoria = c;
        regione = r;
        fiscale = f;
        return ep;
    }
    static double Regionale(db::Table &, const QString &, bool, double) { return regionale; }
    // Leaves condensation out of the outcome: the answer is verified whatever the structures are.
    static void Condensa(Pratica &, bool, QString &esito) { esito = QStringLiteral("VERIFICATA"); }
};

class RegimiTest : public RigheVerificheTest {
protected:
    void SetUp() override
    {
        RigheVerificheTest::SetUp();
        for (db::Table *t : {&h(), &c()})
            ricrea(*t, schema::CreaMemoriaRisultatiMensili);
        ricrea(pratica->DBISAMTableERRORI, schema::CreaMemoriaErroriCalcolo);
        // Needed for each test, since a derived SetUp may have left another limit, as
        // Regionali59Test does with 100.
        LimitiProva::ep = 70;
        LimitiProva::regionale = 50;
        // The replaced functions are kept here because they are global to the test program;
        // TearDown hands them back.
        precedenti = ImpostaLimitiEnergiaLegge({&LimitiProva::Ep, &LimitiProva::Regionale});
        condensaPrecedente = ImpostaVerificaCondensa(&LimitiProva::Condensa);
        impostaDati({{"ZONACLIMA", "E"}, {"TIPOINTERVENTO", "1"}, {"TIPOVALUTAZIONE", 1}, {"VOLUMELORDO", 400.0},
                     {"SUPERFICIEINVOLUCRO", 200.0}, {"GRADIGIORNO", 2400}, {"SIGLA", "XX"}});
        progetto("EDIFICIO", {{"TIPO", 0}, {"DESCRIZIONEBREVE", "Edificio"}, {"SUPERFICIENETTA", 100.0}});
        // The id is kept: the plant row below refers to it, and categoria finds the zone by it.
        zona = progetto("EDIFICIO", {{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona 1"}, {"CATEGORIAZONA", "E1 (1)"}});
        progetto("IMPIANTIPERZONA", {{"IDZONA", zona}, {"RSC", true}, {"POTENZATERMICA_PRG", 10.0}});
    }
    void TearDown() override
    {
        ImpostaLimitiEnergiaLegge(precedenti);
        ImpostaVerificaCondensa(condensaPrecedente);
        for (db::Table *t : {&h(), &c(), &pratica->DBISAMTableERRORI}) {
            // The name is read before closing, as it is needed to drop the table. This is done
            // before the base class takes down the project that holds these tables.
            const QString nome = t->tableName();
            t->close();
            CancellaTabellaMemoria(nome);
        }
        RigheVerificheTest::TearDown();
    }
    // Gives an empty table under the same name. It must be closed before its storage is dropped
    // and can be opened again once crea has made the new one.
    static void ricrea(db::Table &t, void (*crea)(const QString &))
    {
        t.close();
        CancellaTabellaMemoria(t.tableName());
        crea(t.tableName());
        t.open();
    }
    // A building row (IDUNICOEDIFICIO -1) with its total and its first month.
    static void totale(db::Table &t, int ordine, double valore, double primoMese = 0)
    {
        // With a filter on, locate could miss an existing row and a second one would be appended
        // for the same ORDINE.
        t.setFiltered(false);
        // A repeated call replaces the row, so a test can change a total set earlier by SetUp.
        if (t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {qint64(-1), ordine})) {
            t.edit();
        } else {
            t.append();
            t.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(-1);
            t.field(QStringLiteral("ORDINE")).setInteger(ordine);
            t.field(QStringLiteral("IDIMPIANTO")).setInteger(-1);
        }
        t.field(QStringLiteral("TOTALE")).setDouble(valore);
        // Written on every call: leaving primoMese out sets the first month back to 0.
        t.field(QStringLiteral("MESE1")).setDouble(primoMese);
        t.post();
    }
    // A generator, made the current one of the project.
    qint64 generatore(Valori valori)
    {
        const qint64 id = progetto("GENERATORE", valori);
        db::Table &g = pratica->DBISAMTableGENERATORE;
        // The row was added through progetto and not through this table, which is refreshed before
        // looking for it.
        g.refresh();
        EXPECT_TRUE(g.locate(QStringLiteral("IDUNICO"), id));
        return id;
    }
    void categoria(const char *c)
    {
        db::Table e(lavoro, QStringLiteral("EDIFICIO"));
        e.open();
        ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), zona));
        imposta(e, {{"CATEGORIAZONA", c}});
    }
    // August is written as 0, so July is the one irradiation a test controls.
    void provincia(double irradiamentoLuglio)
    {
        archivio("DATIPROVINCE", {{"SIGLA", "XX"}, {"IRRADIAMENTOORIZLUG", irradiamentoLuglio}, {"IRRADIAMENTOORIZAGO", 0.0}});
    }
    // A wall used by an element facing that way.
    void parete(const char *codice, const char *orientamento, Valori struttura)
    {
        // The wall is created with its code and type first, then found by id to receive the
        // caller's values. The element refers to it by code, so codes must differ within a test.
        const qint64 id = progetto("STRUTTUREV", {{"CODICE", codice}, {"TIPOLOGIA", "Parete"}});
        db::Table s(lavoro, QStringLiteral("STRUTTUREV"));
        s.open();
        EXPECT_TRUE(s.locate(QStringLiteral("IDUNICO"), id));
        imposta(s, struttura);
        progetto("ELEMENTI", {{"TIPO", 3}, {"CODICESTRUTTURA", codice}, {"ORIENTAMENTO", orientamento}});
    }
    std::vector<QString> tipi()
    {
        std::vector<QString> t;
        for (const Riga &r : righe())
            t.push_back(QString::number(r.ordine) + QLatin1Char(' ') + r.tipo);
        return t;
    }
    // h() holds the heating and hot water rows, c() the cooling ones. Both use the same ORDINE
    // numbering style but separate tables, so a total must go to the right one.
    db::Table &h() { return pratica->DBISAMTableVERIFICHEMENSILI; }
    db::Table &c() { return pratica->DBISAMTableVERIFICHEMENSILIRFC; }

    FinestraVerificheSenzaVideo finestra;
    qint64 zona = 0;
    LimitiEnergiaLegge precedenti;
    VerificaCondensaProgetto condensaPrecedente = nullptr;
};
