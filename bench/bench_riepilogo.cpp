// The energy performance summary of a calculated project of 50 thermal zones, each with its own
// hot water and cooling, and 40 generators: every zone and generator row is looked up.
#include "calc/routines/base/mensili.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "common/months.h"
#include "support/progetto_prova.h"
#include "support/righe_prova.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kZone = 50, kGeneratori = 40;

// Appends one result row for the key and item given, with the yearly total split evenly: 1,200
// gives 100 in each of the twelve months. t must already be open.
void Riga(db::Table &t, qint64 chiave, int ordine, double totale, const char *unita)
{
    t.append();
    t.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(chiave);
    t.field(QStringLiteral("ORDINE")).setInteger(ordine);
    t.field(QStringLiteral("IDIMPIANTO")).setInteger(-1);
    t.field(QStringLiteral("UNITAMISURA")).setString(QLatin1String(unita));
    t.field(QStringLiteral("TOTALE")).setDouble(totale);
    for (int j = 1; j <= 12; ++j) {
        // The names start at index 9 of MesiAbbreviati and wrap round: j = 3 takes index 11, j = 4
        // index 0 and j = 12 index 8.
        t.field(QStringLiteral("NOMEMESE%1").arg(j)).setString(QLatin1String(MesiAbbreviati[size_t((j + 8) % 12)]));
        t.field(QStringLiteral("MESE%1").arg(j)).setDouble(totale / 12);
    }
    t.post();
}

// A project in a temporary folder plus made-up results for it, so that the summary runs without
// the calculation. dir is declared first and so destroyed last, after pratica has let go of the
// folder.
struct Progetto {
    QTemporaryDir dir;
    QString cartella;
    std::unique_ptr<Pratica> pratica;

    Progetto()
    {
        cartella = NuovoProgettoProva(dir);
        pratica = std::make_unique<Pratica>(QStringLiteral("PraticaBench"));
        pratica->cArchivioPath = cartella;
        // Fills the folder through its own connection and commits before ApriTutto opens the
        // project, so the rows are already there when the tables are opened.
        riempiProgetto();
        pratica->ApriTutto();
        pratica->ApriTabelleArchivio();
        // The result tables carry the component's name, so pratica must exist by now, and they
        // have to be created before the loop below opens five of them.
        for (const schema::TabellaRisultati &t : schema::TabelleRisultati())
            schema::CreaTabellaRisultati(QLatin1String(t.prefisso), pratica->NomeComponente());
        for (db::Table *t : {&pratica->DBISAMTableVERIFICHEMENSILI, &pratica->DBISAMTableVERIFICHEMENSILIRFC,
                             &pratica->DBISAMTableVERIFICHEMENSILIILL, &pratica->DBISAMTableVERIFICHEMENSILITRA,
                             &pratica->DBISAMTableERRORI})
            t->open();
        // Comes last: it needs those tables open and the keys that riempiProgetto collected.
        riempiRisultati();
    }

    // Keys of the rows added by riempiProgetto, which riempiRisultati uses to tie each result to
    // its zone or generator.
    std::vector<qint64> zone, generatori;
    qint64 impianto = 0;

    void riempiProgetto()
    {
        const auto d = db::Database::openFolder(cartella);
        db::Database::Transaction t(*d);
        db::Table edificio(d, QStringLiteral("EDIFICIO")), generatore(d, QStringLiteral("GENERATORE")),
            collegamenti(d, QStringLiteral("IMPIANTIPERZONA")), dati(d, QStringLiteral("DATI"));
        for (db::Table *tab : {&edificio, &generatore, &collegamenti, &dati})
            tab->open();
        dati.first();
        dati.edit();
        dati.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(QDate(2020, 1, 1));
        dati.post();
        // Relies on the new project having a row of TIPO 10. Its key becomes the plant that every
        // zone is linked to, and the edit below acts on this same row, so the cursor must not move
        // in between.
        edificio.locate(QStringLiteral("TIPO"), 10);
        impianto = edificio.field(QStringLiteral("IDUNICO")).asInteger();
        edificio.edit();
        edificio.field(QStringLiteral("ACS_LOCALEPERZONA")).setBool(true);
        edificio.field(QStringLiteral("TIPOGENERAZIONERFC")).setInteger(3);
        edificio.post();
        for (int i = 0; i < kZone; ++i) {
            // Odd and even zones differ, 25 of each: zone 0 has Elettricità and cooling carrier 1,
            // zone 1 has Metano and carrier 2.
            const qint64 z = AggiungiRigaProva(edificio, {{"TIPO", 1}, {"ORDINE", i}, {"SUPERFICIENETTA", 80.0},
                                                          {"COMBUSTIBILEACS", i % 2 ? "Metano" : "Elettricità"},
                                                          {"ZONACONRFC", true}, {"VETTOREENERGETICO_RFC", 1 + i % 2},
                                                          {"COMBUSTIBILERFC", "Metano"}});
            zone.push_back(z);
            // All 50 links point to the one plant found above.
            AggiungiRigaProva(collegamenti, {{"IDZONA", z}, {"IDIMPIANTO", impianto}});
        }
        const char *vettori[] = {"Metano", "Gasolio", "Elettricità", "Teleriscaldamento"};
        // The fuels rotate, ten generators to each. The type must keep pace with them: i % 4 == 3
        // is both the TELERISCALDAMENTO type and the fourth entry of vettori. The factor cycles
        // through 1.00, 1.01 and 1.02.
        for (int i = 0; i < kGeneratori; ++i)
            generatori.push_back(AggiungiRigaProva(
                generatore, {{"ORDINE", i}, {"TIPOGENERATORE", i % 4 == 3 ? "TELERISCALDAMENTO" : "CALDAIA"},
                             {"COMBUSTIBILE", vettori[i % 4]}, {"FABBCOMBUSTIBILE", 100.0 + i},
                             {"FC_EPNR", 1.0 + 0.01 * (i % 3)}}));
        t.commit();
    }

    void riempiRisultati()
    {
        db::Table &h = pratica->DBISAMTableVERIFICHEMENSILI, &c = pratica->DBISAMTableVERIFICHEMENSILIRFC;
        // This transaction is on the memory database, not on the folder's one that riempiProgetto
        // writes to.
        db::Database::Transaction t(*db::Database::memory());
        // Key -1 stands for the whole building, the same value the benchmark passes to the
        // summary. Adding the item number makes each total recognisable: item 20 is 1,020 kWh, or
        // 85 a month.
        for (int o : {20, 21, 23, 24, 29, 30, 96, 97, 150, 151, 153, 280, 281, 282})
            Riga(h, -1, o, 1000 + o, "kWh");
        for (int o : {22, 23, 25, 27, 31, 284})
            Riga(c, -1, o, 500 + o, "kWh");
        Riga(pratica->DBISAMTableVERIFICHEMENSILIILL, -1, 3, 300, "kWh,el");
        Riga(pratica->DBISAMTableVERIFICHEMENSILIILL, -1, 4, 600, "kWh");
        for (qint64 z : zone) {
            // Zone rows of this table are in MJ while the building's are in kWh, so totals compare
            // only through UNITAMISURA: item 24 is 3,624 MJ here, about 1,007 kWh, against 1,024
            // kWh above.
            for (int o : {7, 21, 23, 24, 28, 29, 30, 97, 280, 281})
                Riga(h, z, o, 3600 + o, "MJ");
            for (int o : {11, 22, 23, 25, 27, 31})
                Riga(c, z, o, 200 + o, "kWh");
        }
        // Generators share the table with zones and building, told apart by the key: generator 7
        // is stored as -70, which can match neither a positive zone key nor -1. With these 120
        // rows the table holds 634.
        for (qint64 g : generatori)
            for (int o : {19, 27, 28})
                Riga(h, -10 * g, o, 900 + o, "kWh");
        t.commit();
    }
};

void BM_RiepilogoPrestazione50Zone40Generatori(benchmark::State &state)
{
    // Static because the library may call the function several times while it settles the number
    // of iterations; the project is built only once, outside the timed loop.
    static Progetto progetto;
    FinestraBilancioSenzaVideo finestra;
    for (auto _ : state)
        RiepilogaIndiciPrestazioneEnergetica(*progetto.pratica, finestra, -1);
    // What the run wrote, so that a figure of an empty run shows as such.
    state.counters["righe_bilancio"] = progetto.pratica->DBISAMTableBILANCIOENERGETICO.recordCount();
    state.counters["righe_combustibili"] = progetto.pratica->DBISAMTableRIEPILOGOCOMBUSTIBILI.recordCount();
}
BENCHMARK(BM_RiepilogoPrestazione50Zone40Generatori)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
