// The calculations of the envelope and generator archives: the yearly condensation check of a
// wall of four layers, and the typical-day cogeneration method with three units in cascade.
#include "archives/envelope/condensation/condense_annuali.h"
#include "archives/envelope/condensation/verifica_condensa.h"
#include "archives/generators/cogeneratore.h"
#include "archives/generators/cogeneratore_giorno_tipo.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"
#include "project/schema/dati.h"
#include "project/schema/edificio.h"
#include "project/schema/elementi.h"
#include "project/schema/generatore.h"
#include "project/schema/tabelle_piccole.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A project folder built on disk, filled once and shared by both benchmarks. Its tables are
// created in the folder first, then opened as one database, and the two filling methods write the
// rows the calculations are run on. The cogeneration step also makes a second database for the
// reference archives and leaves the key of its generator row for the benchmark to find. The folder
// is declared before the databases, so it is destroyed after them and its files outlast the open
// handles.
struct Progetto {
    QTemporaryDir dir;
    db::DatabasePtr db, archivi;
    qint64 generatore = 0;

    Progetto()
    {
        const QString d = dir.path() + QStringLiteral("/pratica");
        QDir().mkpath(d);
        schema::CreaTabellaDATI(d, false);
        schema::CreaTabellaEDIFICIO(d);
        schema::CreaTabellaELEMENTI(d, true);
        schema::CreaTabellaSTRUTTURE(d, true, true);
        schema::CreaTabellaSTRATISTRUTTURE(d, true, true);
        schema::CreaTabellaMATERIALI(d);
        schema::CreaTabellaSOLAI(d);
        schema::CreaTabellaMURATURE(d);
        schema::CreaTabellaGENERATORE(d);
        schema::CreaTabellaCOGENERATORI(d);
        schema::CreaTabellaCOGENCURVE(d);
        db = db::Database::openFolder(d);
        riempiCondensa();
        riempiCogenerazione();
    }

    void riempiCondensa()
    {
        db::Table dati(db, QStringLiteral("DATI")), edificio(db, QStringLiteral("EDIFICIO"));
        dati.open();
        edificio.open();
        // Paired with MesiAbbreviati by index: te[6], 23, goes to the field that ends in the
        // seventh abbreviation.
        const double te[12] = {0, 2, 6, 11, 15, 20, 23, 22, 18, 12, 6, 2};
        dati.edit();
        for (size_t i = 0; i < 12; ++i) {
            dati.field(QStringLiteral("GLASER_TEMPEXT_") + MesiAbbreviati[i]).setDouble(te[i]);
            dati.field(QStringLiteral("GLASER_UMIDITAEXT_") + MesiAbbreviati[i]).setDouble(80);
            dati.field(QStringLiteral("GLASER_TEMPEXT_MM1")).setDouble(5);
            dati.field(QStringLiteral("GLASER_TEMPEXT_MM2")).setDouble(5);
        }
        dati.field(QStringLiteral("SIGLA")).setString(QStringLiteral("TO"));
        dati.post();
        // Two linked rows: the first carries the monthly inside values, the second names it in
        // PADRE. The wall element below points to the second, so the inside climate is reached
        // from the element through two steps.
        edificio.append();
        edificio.field(QStringLiteral("PADRE")).setInteger(1);
        edificio.field(QStringLiteral("TIPO")).setInteger(1);
        for (const char *m : MesiAbbreviati) {
            edificio.field(QStringLiteral("GLASER_TEMP_") + m).setDouble(20);
            edificio.field(QStringLiteral("GLASER_UMIDITA_") + m).setDouble(50);
        }
        edificio.field(QStringLiteral("UMIDITARELATIVAINTERNAMAX")).setDouble(80);
        edificio.post();
        // Read after the post and before the next append, while the first row is still the current
        // one.
        const qint64 zona = edificio.field(QStringLiteral("IDUNICO")).asInteger();
        edificio.append();
        edificio.field(QStringLiteral("PADRE")).setInteger(zona);
        edificio.field(QStringLiteral("TIPO")).setInteger(2);
        edificio.post();
        db::Table elementi(db, QStringLiteral("ELEMENTI"));
        elementi.open();
        // A blank row is enough here: the cursor is then put on it and only the link to the
        // building row is filled in.
        elementi.appendRecord({});
        elementi.first();
        elementi.edit();
        // The table is still on the row of TIPO 2, the last one posted, so this is that row's key.
        elementi.field(QStringLiteral("IDVANO")).setInteger(edificio.field(QStringLiteral("IDUNICO")).asInteger());
        elementi.post();

        db::Table materiali(db, QStringLiteral("MATERIALI"));
        materiali.open();
        const struct { const char *codice; double lambda, mu; } mat[] = {
            {"MAT.001", 0.7, 10}, {"MAT.002", 0.04, 20}, {"MAT.003", 0.8, 8}, {"MAT.004", 1.0, 1000}};
        for (const auto &m : mat) {
            materiali.append();
            materiali.field(QStringLiteral("CODICE")).setString(QLatin1String(m.codice));
            materiali.field(QStringLiteral("CONDUTTIVITAUTILE")).setDouble(m.lambda);
            // The permeability falls as mu grows: 200 / 10 gives 20 for MAT.001, and 200 / 1000
            // gives 0.2 for MAT.004, the tightest layer.
            materiali.field(QStringLiteral("PERMEABILITA1")).setDouble(200 / m.mu);
            materiali.field(QStringLiteral("MASSAVOLUMICA")).setDouble(1000);
            materiali.field(QStringLiteral("CALORESPECIFICO")).setDouble(1000);
            materiali.post();
        }
        db::Table strutture(db, QStringLiteral("STRUTTUREV")), strati(db, QStringLiteral("STRATISTRUTTUREV"));
        strutture.open();
        strati.open();
        strutture.append();
        strutture.field(QStringLiteral("CODICE")).setString(QStringLiteral("STR.001"));
        strutture.field(QStringLiteral("ADDUTTANZAINTERNA")).setDouble(7.7);
        strutture.field(QStringLiteral("ADDUTTANZAESTERNA")).setDouble(25);
        // A given figure, not worked out from the conductivities of the layers added below.
        strutture.field(QStringLiteral("TRASMITTANZA")).setDouble(0.3);
        strutture.post();
        int ordine = 0;
        // The values are positional, so they must follow the column order of the table. The first
        // ties the layer to the structure just posted, which has to stay the current row; the
        // second runs from 1 to 4, in the order of the materials above.
        for (const auto &m : mat)
            strati.appendRecord({strutture.field(QStringLiteral("IDUNICO")).asInteger(), ++ordine, QVariant(),
                                 QLatin1String(m.codice), QVariant(), 50});
    }

    void riempiCogenerazione()
    {
        // These settings are program-wide and replaced as a whole. The archive folder is derived
        // from the same root, and it must exist before the database is opened in it.
        os::ProgramSettings s;
        s.SystemPath2015 = dir.path();
        os::setProgramSettings(s);
        QDir().mkpath(schema::PercorsoArchivi(dir.path()));
        archivi = db::Database::openFolder(schema::PercorsoArchivi(dir.path()), db::Database::Mode::Create);
        // One column for the hour and one for each month, 13 in all; the province table has two
        // and then the months, 14 in all. The rows appended below are positional and must keep
        // these counts and this order.
        std::vector<db::FieldDef> g5 = {{QStringLiteral("ORA"), db::FieldType::Integer, 0, {}}};
        std::vector<db::FieldDef> province = {{QStringLiteral("SIGLA"), db::FieldType::String, 2, {}},
                                              {QStringLiteral("PROSPETTOG5"), db::FieldType::String, 1, {}}};
        for (const char *m : MesiAbbreviati) {
            g5.push_back({QLatin1String(m), db::FieldType::BCD, 2, {}});
            province.push_back({QStringLiteral("ESCURSIONE") + m, db::FieldType::BCD, 2, {}});
        }
        archivi->createTable(QStringLiteral("11300-4-ProspettoG5"), g5);
        archivi->createTable(QStringLiteral("DATIPROVINCE"), province);
        db::Table forma(archivi, QStringLiteral("11300-4-ProspettoG5"));
        forma.open();
        for (int h = 1; h <= 24; ++h) {
            QVariantList riga = {h};
            // The same shape for each month, rising evenly through the day and balanced around
            // zero: hour 1 gives -11.5 / 24, about -0.479, hour 24 gives +0.479, and the 24 values
            // add up to nothing.
            for (int m = 0; m < 12; ++m)
                riga << (h - 12.5) / 24;
            forma.appendRecord(riga);
        }
        db::Table p(archivi, QStringLiteral("DATIPROVINCE"));
        p.open();
        // The same SIGLA that riempiCondensa writes in DATI; a change to one needs the other.
        QVariantList riga = {QStringLiteral("TO"), QStringLiteral("A")};
        for (int m = 0; m < 12; ++m)
            riga << 9.0;
        p.appendRecord(riga);

        db::Table g(db, QStringLiteral("GENERATORE")), unita(db, QStringLiteral("COGENERATORI")),
            curve(db, QStringLiteral("COGENCURVE"));
        g.open();
        unita.open();
        curve.open();
        g.append();
        g.field(QStringLiteral("TIPOGENERATORE")).setString(QStringLiteral("COGENERATORE"));
        g.field(QStringLiteral("CG_METODOCALCOLO")).setInteger(2);
        g.field(QStringLiteral("CG_TIPOMOTORE")).setInteger(1);
        g.post();
        // The key is taken once the row is posted; the units below refer to it.
        generatore = g.field(QStringLiteral("IDUNICO")).asInteger();
        // Three equal units. Their figures agree with each other: 50 / 0.3 and 100 / 0.6 both come
        // to about 166.7 of input.
        for (int i = 0; i < 3; ++i) {
            unita.append();
            unita.field(QStringLiteral("IDGENERATORE")).setInteger(generatore);
            unita.field(QStringLiteral("MODULOATTIVO")).setBool(true);
            unita.field(QStringLiteral("P_EL_OUT_NOM")).setDouble(50);
            unita.field(QStringLiteral("P_TH_OUT_NOM")).setDouble(100);
            unita.field(QStringLiteral("ETA_EL_NOM")).setDouble(0.3);
            unita.field(QStringLiteral("ETA_TH_NOM")).setDouble(0.6);
            unita.post();
            const qint64 id = unita.field(QStringLiteral("IDUNICO")).asInteger();
            // Both ends of the range are this unit's key, so the curves are loaded with the table
            // narrowed to one unit. The 1 passed next is the value given to CG_TIPOMOTORE above.
            curve.setRange({id}, {id});
            CaricaCurveStandardCogeneratore(curve, 1, id);
        }
    }
};

// Built at the first call and kept until the program ends. The benchmark library may enter a
// benchmark function several times while it settles the number of iterations, and the tables are
// not filled again each time.
Progetto &progetto()
{
    static Progetto p;
    return p;
}

void BM_VerificaCondensaParete4Strati(benchmark::State &state)
{
    Progetto &p = progetto();
    db::Table strutture(p.db, QStringLiteral("STRUTTUREV")), strati(p.db, QStringLiteral("STRATISTRUTTUREV")),
        elementi(p.db, QStringLiteral("ELEMENTI")), dati(p.db, QStringLiteral("DATI")),
        materiali(p.db, QStringLiteral("MATERIALI")), solai(p.db, QStringLiteral("SOLAI")),
        murature(p.db, QStringLiteral("MURATURE"));
    for (db::Table *t : {&strutture, &strati, &elementi, &dati, &materiali, &solai, &murature})
        t->open();
    // The layer table follows the current structure through this link, so the check meets only the
    // layers of that structure.
    strati.setMaster(&strutture, QStringLiteral("IDUNICO"), QStringLiteral("IDUNICOSTRUTTURA"));
    const ArchiviStrati archivi{materiali, solai, murature};
    for (auto _ : state) {
        // New objects in each pass, so no result carries over from the pass before; making them is
        // part of the time measured.
        TabellaCondenseAnnuali condense;
        TVerificaCondensa r;
        VerificaCondensaStruttura(condense.tabella(), strutture, strati, elementi, dati, archivi, nullptr, r, false,
                                  false);
        benchmark::DoNotOptimize(r.cVerificaInterstiziale);
    }
}
BENCHMARK(BM_VerificaCondensaParete4Strati)->Unit(benchmark::kMillisecond);

void BM_CogeneratoreGiornoTipoTreUnita(benchmark::State &state)
{
    Progetto &p = progetto();
    Pratica pratica(QStringLiteral("PraticaBench"));
    pratica.cArchivioPath = p.db->folder();
    db::Table g(p.db, QStringLiteral("GENERATORE"));
    g.open();
    // The calculation is handed the table itself, so the table must be on the generator's row
    // before the loop starts.
    g.locate(QStringLiteral("IDUNICO"), p.generatore);
    NomiMesi mesi;
    GiorniMesi giorni;
    Mensili h{}, w{}, etaH, etaW, qel;
    for (size_t i = 0; i < 12; ++i) {
        // The year starts from the tenth month: i = 0 takes index 9, i = 3 takes index 0 and i =
        // 11 takes index 8. Names and lengths use the same shift, so they stay paired.
        mesi[i] = QLatin1String(MesiAbbreviati[(i + 9) % 12]);
        giorni[i] = LunghezzeMesi[(i + 9) % 12];
        // A constant load of 150 over the hours of the month, times 3.6: 31 days give 401,760, and
        // 26,784 for the 10 of w. The 150 lies above the 100 of one unit and below the 300 of all
        // three, so one unit alone does not cover it.
        h[i] = 3.6 * 150 * 24 * giorni[i];
        w[i] = 3.6 * 10 * 24 * giorni[i];
    }
    for (auto _ : state) {
        CalcolaCogeneratoreMetodoB(etaH, etaW, mesi, giorni, h, w, qel, g, pratica);
        benchmark::DoNotOptimize(qel[0]);
    }
}
BENCHMARK(BM_CogeneratoreGiornoTipoTreUnita)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
