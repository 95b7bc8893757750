/*
 * Wires one StatoCalcolo to the project's tables and to two tables in memory, and gives the
 * generator tests helpers to add a generator and read back what a step stored. A test adds a
 * generator, sets monthly inputs in the state, calls a step and compares the state and the result
 * rows. The steps receive only the state, so the generator is found through the cursor of
 * TabGeneratori and its shares through IndiceGeneratore.
 */
#pragma once
// A pass state over one plant and its generators, in calendar order with twelve heating months:
// the heating results and the table of monthly shares in memory, fixed reference efficiencies.

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/pass/mesi_stagioni.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/results/risultati_mensili.h"
#include "progetto_motore.h"

#include <QVariantList>

#include <map>
#include <tuple>

class GeneratoriMotore : public ProgettoMotore {
protected:
    void SetUp() override
    {
        ProgettoMotore::SetUp();
        for (const char *t : {"COGENERATORI"})
            database->emptyTable(QLatin1String(t));
        for (const QString &n : {kRisultati, kPesi})
            CancellaMemoria(n);
        schema::CreaMemoriaRisultatiMensili(kRisultati);
        risultati.setDatabase(db::Database::memory());
        risultati.setTableName(kRisultati);
        risultati.open();
        stato = std::make_unique<StatoCalcolo>(pratica, finestra);
        StatoCalcolo &s = *stato;
        schema::CreaMemoriaFabbisognoResiduo(kPesi);
        s.TabPesiMese.setDatabase(db::Database::memory());
        s.TabPesiMese.setTableName(kPesi);
        s.TabPesiMese.open();
        s.TabDATI = &dati();
        s.RisultatiH = &risultati;
        s.TabGeneratori = &pratica.DBISAMTableGENERATORE;
        s.TabTubazioni = &pratica.DBISAMTableTUBAZIONI;
        // Zones, plants and the building are all records of EDIFICIO; three table objects let the
        // state stand on a different record in each.
        for (db::Table *t : {&s.TabZone, &s.TabImpianti, &s.TabEdificioB}) {
            t->setDatabase(database);
            t->setTableName(QStringLiteral("EDIFICIO"));
            t->open();
        }
        s.TabImpiantiPerZona.setDatabase(database);
        s.TabImpiantiPerZona.setTableName(QStringLiteral("IMPIANTIPERZONA"));
        s.TabImpiantiPerZona.open();
        s.MesiH = MesiCalendario();
        s.GiorniMeseH = GiorniMesiCalendario();
        // Heating days start equal to the calendar days, so January has 31 until a test lowers
        // GiorniH; GiorniMeseH keeps the full months.
        s.GiorniH = s.GiorniMeseH;
        s.NumMesiH = 12;
        s.PrimoMeseH = 1;
        s.FpEleNren = 1.95;
        s.FpEleRen = 0.47;
        s.FpNrenMetano = 1.05;
        // Reads riferimenti at call time, so a test may fill the map after SetUp. A combination
        // that was not entered counts as 1.0, that is 100 %, and find adds no entry for it.
        s.EfficienzaRiferimento = [this](int servizio, int tipo, bool fisso) {
            const auto r = riferimenti.find({servizio, tipo, fisso});
            return r == riferimenti.end() ? 1.0 : r->second;
        };
        impianto = Aggiungi(s.TabImpianti, {{"TIPO", 10}, {"DESCRIZIONEBREVE", "Impianto"}});
        s.TabImpianti.locate(QStringLiteral("IDUNICO"), impianto);
    }
    void TearDown() override
    {
        // The state goes first: it holds the address of risultati and has its own table open on
        // kPesi, which is deleted just below.
        stato.reset();
        risultati.close();
        for (const QString &n : {kRisultati, kPesi})
            CancellaMemoria(n);
        ProgettoMotore::TearDown();
    }

    // A generator of the plant, the cursor left on it.
    qint64 Generatore(const char *tipo, const Valori &altri, int ordine = 0)
    {
        static int prossimo = 0;
        Valori v{{"TIPOGENERATORE", tipo}, {"DESCRIZIONE", QStringLiteral("Gen %1").arg(++prossimo)},
                 {"IDIMPIANTO", impianto}, {"ORDINE", ordine}};
        v.insert(v.end(), altri.begin(), altri.end());
        const qint64 id = Aggiungi(*stato->TabGeneratori, v);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(stato->TabGeneratori->locate(QStringLiteral("IDUNICO"), id));
        return id;
    }
    qint64 ChiaveCorrente() { return stato->TabGeneratori->field(QStringLiteral("IDUNICO")).asInteger(); }
    double Campo(const char *campo) { return stato->TabGeneratori->field(QLatin1String(campo)).asDouble(); }

    // Writes twelve months in MJ under the key exactly as given: callers pass −10 × the key for a
    // generator and the plain key for a zone.
    void ScriviRiga(qint64 id, int ordine, qint64 imp, const Mensili &v, const QString &suffisso = {})
    {
        ScriviRigaRisultatiMensili(risultati, id, ordine, 12, QStringLiteral("x"), QStringLiteral("x"),
                                   QStringLiteral("MJ"), MesiCalendario(), v, 0, false, true, 0, suffisso, false, imp,
                                   false);
    }
    // On success the cursor of risultati stays on the row found, and tests read its other fields
    // from there.
    bool Esiste(qint64 id, int ordine, qint64 imp)
    {
        return risultati.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{id, ordine, imp});
    }
    Mensili Riga(qint64 id, int ordine, qint64 imp, const QString &suffisso = {})
    {
        Mensili m{};
        LeggiRigaRisultatiMensili(risultati, suffisso, ordine, m, id, false, false, imp);
        return m;
    }
    // A row of the generator: key −10 × its key, the plant.
    Mensili RigaGen(qint64 gen, int ordine, const QString &suffisso = {}) { return Riga(-10 * gen, ordine, impianto, suffisso); }

    QStringList CodiciErrore()
    {
        QStringList c;
        for (errori().first(); !errori().eof(); errori().next())
            c << errori().field(QStringLiteral("CODICERRORE")).asString();
        return c;
    }

    // Months count from 0, so Mese(3, v) is April; the other eleven stay 0.
    static Mensili Mese(int m, double v)
    {
        Mensili a{};
        a[m] = v;
        return a;
    }

    inline static const QString kRisultati = QStringLiteral("VERIFICA_GENPROVA"), kPesi = QStringLiteral("CALCOLOPESI_GENPROVA");
    FinestraSenzaVideo finestra;
    db::Table risultati;
    std::unique_ptr<StatoCalcolo> stato;
    qint64 impianto = 0;
    std::map<std::tuple<int, int, bool>, double> riferimenti;  // (service, kind, fixed) → fraction
};
