/*
 * Builds, for each test, the calculation state that a step expects to find, and gives short
 * helpers to fill the tables and read the results. SetUp creates an empty in-memory results table
 * and points the state at it, so the steps under test and the row helpers work on the same rows. A
 * test adds zones, plants and links, then calls SuImpianto, writes the rows of earlier steps with
 * Riga, runs the step and reads with Mesi, Totale, Esiste or Testo. A row is identified by id,
 * order number and plant, while its monthly values also depend on the suffix the state has at the
 * moment of the call.
 */
#pragma once
// A pass standing inside the plant loop: its state on the project tables (zones, plants, their
// links, generators and their zone links), an empty heating results table, a calendar-ordered
// heating season of twelve months and the grid factors 1.95 and 0.47. The rows that earlier
// steps of a pass write are made here with the row writer.

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/results/risultati_mensili.h"
#include "calc/engine/pass/mesi_stagioni.h"
#include "progetto_motore.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"

#include <QDir>
#include <QVariantList>

#include <deque>

class ImpiantoMotore : public ProgettoMotore {
protected:
    void SetUp() override
    {
        // The project database has to be open before its tables are emptied and the cursors below
        // are set on it.
        ProgettoMotore::SetUp();
        database->emptyTable(QStringLiteral("GENERATORIPERZONA"));
        Imposta(dati(), {{"ELE_FP_NREN", 1.95}, {"ELE_FP_REN", 0.47}, {"RESISTENZAELETTRICA", true}});
        // The table's name is the same for every test, so a leftover is dropped before the table
        // is created anew.
        CancellaMemoria(kRisultati);
        schema::CreaMemoriaRisultatiMensili(kRisultati);
        risultati.setDatabase(db::Database::memory());
        risultati.setTableName(kRisultati);
        risultati.open();
        // Made anew for each test, so flags, suffixes and sums set by one test do not reach the
        // next.
        stato = std::make_unique<StatoCalcolo>(pratica, finestra);
        StatoCalcolo &s = *stato;
        s.TabDATI = &dati();
        s.RisultatiH = &risultati;
        s.TabGeneratori = &pratica.DBISAMTableGENERATORE;
        // Zones and plants are records of one table, told apart by their type, so each gets its
        // own filtered cursor and can move without disturbing the other.
        const struct {
            db::Table *t;
            const char *nome, *filtro;
        } cursori[] = {{&s.TabZone, "EDIFICIO", "TIPO=1"},
                       {&s.TabImpianti, "EDIFICIO", "TIPO=10"},
                       {&s.TabImpiantiPerZona, "IMPIANTIPERZONA", ""},
                       {&s.TabGeneratoriPerZona, "GENERATORIPERZONA", ""}};
        for (const auto &c : cursori) {
            c.t->setDatabase(database);
            c.t->setTableName(QLatin1String(c.nome));
            // An empty filter string means the cursor sees the whole table.
            if (*c.filtro) {
                c.t->setFilter(QLatin1String(c.filtro));
                c.t->setFiltered(true);
            }
            c.t->open();
        }
        // The heating season equals the calendar here; a test that wants a shorter one lowers
        // NumMesiH afterwards, before it writes rows.
        s.MesiCalendario = s.MesiH = MesiCalendario();
        s.GiorniCalendario = s.GiorniMeseH = s.GiorniH = GiorniMesiCalendario();
        s.NumMesiH = 12;
        s.PrimoMeseH = 1;
        // The same factors as in the project data above; the two places must be changed together,
        // as the expected values of tests rest on them.
        s.FpEleNren = 1.95;
        s.FpEleRen = 0.47;
    }
    void TearDown() override
    {
        // Program settings are global to the process, so they are reset, but only when this test
        // has replaced them.
        if (radice_)
            os::setProgramSettings({});
        // The state keeps a pointer to the results table, so it goes first, then the cursor is
        // closed and only then is the table dropped.
        stato.reset();
        risultati.close();
        CancellaMemoria(kRisultati);
        ProgettoMotore::TearDown();
    }

    qint64 Zona(const Valori &altri = {})
    {
        Valori v{{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona"}};
        // The caller's fields come after the defaults in the list. The type must stay 1, or the
        // new record falls outside this cursor's filter.
        v.insert(v.end(), altri.begin(), altri.end());
        return Aggiungi(stato->TabZone, v);
    }
    qint64 Impianto(const Valori &altri = {})
    {
        Valori v{{"TIPO", 10}, {"DESCRIZIONEBREVE", "Impianto"}};
        v.insert(v.end(), altri.begin(), altri.end());
        return Aggiungi(stato->TabImpianti, v);
    }
    void Collega(qint64 zona, qint64 impianto, bool acs = true)
    {
        // The heating link is always set; hot water can be left out through the last argument.
        Aggiungi(stato->TabImpiantiPerZona, {{"IDZONA", zona}, {"IDIMPIANTO", impianto}, {"RSC", true}, {"ACS", acs}});
    }
    qint64 Generatore(qint64 impianto, const char *tipo, const Valori &altri = {})
    {
        Valori v{{"IDIMPIANTO", impianto}, {"TIPOGENERATORE", tipo}};
        v.insert(v.end(), altri.begin(), altri.end());
        // Goes through the state's own cursor, so the step under test sees the record without a
        // refresh.
        return Aggiungi(*stato->TabGeneratori, v);
    }
    void CollegaGeneratore(qint64 generatore, qint64 zona, double millesimi)
    {
        Aggiungi(stato->TabGeneratoriPerZona,
                 {{"IDGENERATORE", generatore}, {"IDZONA", zona}, {"FV_MILLESIMI", millesimi}});
    }
    // A climate station at latitude 45° with the same horizontal beam and diffuse irradiation
    // (MJ/m² a day) in every month: on a horizontal plane (dir + dif) / 3.6 kWh/m² a day.
    void Stazione(double diretta, double diffusa)
    {
        Imposta(dati(), {{"LATITUDINEGRADI", 45}, {"LATITUDINEPRIMI", 0}, {"RIFLETTANZACIRCOSTANTE", 0.2}});
        // Declared before the cursor that reads from it, so at destruction the cursor goes first
        // and the folder is deleted afterwards.
        archivio_ = std::make_unique<QTemporaryDir>();
        schema::CreaTabellaDATISTAZIONI(archivio_->path());
        stazione_.setDatabase(db::Database::openFolder(archivio_->path()));
        stazione_.setTableName(QStringLiteral("DATISTAZIONI"));
        stazione_.open();
        Valori irradiazione;
        for (const QString &m : MesiCalendario()) {
            // The value list holds bare pointers to field names, so the names built here need an
            // owner that outlives the call. A deque leaves its existing elements in place as it
            // grows.
            campi_.push_back((QStringLiteral("IRRADIAMENTOORIZDIR") + m).toLatin1());
            irradiazione.emplace_back(campi_.back().constData(), diretta);
            campi_.push_back((QStringLiteral("IRRADIAMENTOORIZDIF") + m).toLatin1());
            irradiazione.emplace_back(campi_.back().constData(), diffusa);
        }
        Aggiungi(stazione_, irradiazione);
        stato->TabStazione = &stazione_;
    }
    // The reference generators' efficiencies of the shared archives ("EtaGn_EdRef"), one row
    // per generator code; the archives stay set for the test.
    void EfficienzeRiferimento(std::initializer_list<std::pair<int, double>> righe, const char *servizio)
    {
        // The archive is built on the first call only; later calls in the same test reuse it. The
        // folder's pointer also tells TearDown that the settings were changed.
        if (!radice_) {
            radice_ = std::make_unique<QTemporaryDir>();
            QDir().mkpath(schema::PercorsoArchivi(radice_->path()));
            archivi_ = db::Database::openFolder(schema::PercorsoArchivi(radice_->path()), db::Database::Mode::Create);
            std::vector<db::FieldDef> campi{{QStringLiteral("TIPOGENERATORE"), db::FieldType::Integer, 0, {}}};
            for (const char *c : {"H", "C", "W", "INSITU"})
                campi.push_back({QLatin1String(c), db::FieldType::Float, 0, {}});
            archivi_->createTable(QStringLiteral("EtaGn_EdRef"), campi);
            os::ProgramSettings impostazioni;
            impostazioni.SystemPath2015 = radice_->path();
            os::setProgramSettings(impostazioni);
        }
        // Each call replaces the rows of the one before, so efficiencies for two services cannot
        // be built up with two calls.
        archivi_->emptyTable(QStringLiteral("EtaGn_EdRef"));
        db::Table t(archivi_, QStringLiteral("EtaGn_EdRef"));
        t.open();
        for (const auto &[codice, valore] : righe)
            Aggiungi(t, {{"TIPOGENERATORE", codice}, {servizio, valore}});
    }
    // The plant loop stands on the plant: its record current, its links filtered.
    void SuImpianto(qint64 impianto)
    {
        // On failure only this helper returns, so the links stay unfiltered and the test goes on.
        ASSERT_TRUE(stato->TabImpianti.locate(QStringLiteral("IDUNICO"), impianto));
        // Links to other plants are hidden from here on, so a test with more than one plant calls
        // this again to change plant.
        stato->TabImpiantiPerZona.setFilter(QStringLiteral("IDIMPIANTO=%1").arg(impianto));
        stato->TabImpiantiPerZona.setFiltered(true);
    }
    // A row as an earlier step leaves it (months summed into TOTALE).
    void Riga(qint64 id, int ordine, qint64 impianto, const Mensili &valori, const QString &simbolo = QStringLiteral("X"))
    {
        // Season length, month names and suffix are taken from the state at this moment. A test
        // that changes them does so before the call, or the row will not match what the step looks
        // for.
        ScriviRigaRisultatiMensili(risultati, id, ordine, stato->NumMesiH, simbolo, {}, QStringLiteral("MJ"),
                                   stato->MesiH, valori, 0, false, true, 1, stato->SuffissoCampi, false, impianto,
                                   false);
    }
    Mensili Mesi(qint64 id, int ordine, qint64 impianto)
    {
        // Starts at zero, so months the reader does not fill come back as 0; use Esiste to tell a
        // missing row from a row of zeros.
        Mensili m{};
        LeggiRigaRisultatiMensili(risultati, stato->SuffissoCampi, ordine, m, id, false, false, impianto);
        return m;
    }
    double Totale(qint64 id, int ordine, qint64 impianto)
    {
        Mensili m{};
        // The reader returns the row's total and the months are dropped.
        return LeggiRigaRisultatiMensili(risultati, stato->SuffissoCampi, ordine, m, id, false, false, impianto);
    }
    bool Esiste(qint64 id, int ordine, qint64 impianto)
    {
        // Also moves the cursor to the row it finds, which Testo relies on to read a field.
        return risultati.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{id, ordine, impianto});
    }
    QString Testo(qint64 id, int ordine, qint64 impianto, const char *campo)
    {
        // A missing row gives an empty string, the same as an empty field.
        return Esiste(id, ordine, impianto) ? risultati.field(QLatin1String(campo)).asString() : QString();
    }
    int Righe(qint64 id, int ordine)
    {
        int n = 0;
        // Counts over all plants, so it reveals duplicates that a lookup by full key would not;
        // the comparison adds 0 or 1. The cursor is left at the end of the table.
        for (risultati.first(); !risultati.eof(); risultati.next())
            n += risultati.field(QStringLiteral("IDUNICOEDIFICIO")).asInteger() == id
                && risultati.field(QStringLiteral("ORDINE")).asInteger() == ordine;
        return n;
    }
    // Months past the given count stay at zero: Costante(5, 6) fills January to June. The count
    // must not exceed 12.
    static Mensili Costante(double v, int mesi = 12)
    {
        Mensili m{};
        for (int k = 0; k < mesi; ++k)
            m[k] = v;
        return m;
    }
    static Mensili Gennaio(double v)
    {
        Mensili m{};
        m[0] = v;
        return m;
    }

    // Shared by all tests of the process, which is why SetUp and TearDown both drop the table.
    static inline const QString kRisultati = QStringLiteral("VERIFICA_IMPIANTOPROVA");
    db::Table risultati;
    FinestraSenzaVideo finestra;
    std::unique_ptr<StatoCalcolo> stato;

private:
    std::unique_ptr<QTemporaryDir> archivio_;
    db::Table stazione_;
    std::deque<QByteArray> campi_;  // field names the rows point at
    std::unique_ptr<QTemporaryDir> radice_;
    // Released before the temporary folder it was opened on, since members are destroyed in
    // reverse order of declaration.
    db::DatabasePtr archivi_;
};
