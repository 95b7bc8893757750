// Recalculation of the heat-loss elements of a whole project: 20 heated zones of 5 rooms,
// 2,000 elements (walls, floors and roofs, windows, thermal bridges), in a new document
// made by the program's own creators.
#include "calc/routines/calcola_elementi_disperdenti.h"
#include "progetto_2000_elementi.h"
#include "support/progetto_prova.h"
#include "support/righe_prova.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/archivi_condivisi.h"
#include "project/documento.h"
#include "project/pratica.h"
#include "project/schema/memoria.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

struct Progetto {
    QTemporaryDir dir;
    QString cartella;
    std::unique_ptr<Pratica> pratica;

    Progetto()
    {
        cartella = NuovoProgettoProva(dir);
        riempi();
        pratica = std::make_unique<Pratica>(QStringLiteral("PraticaBench"));
        pratica->cArchivioPath = cartella;
        pratica->ApriTutto();
        schema::CreaTabellaRisultati(QLatin1String(schema::prefisso::ERRORI), pratica->NomeComponente());
        pratica->DBISAMTableERRORI.open();
    }

    void riempi() { RiempiProgetto2000Elementi(cartella); }
};

// One project for both benchmarks: its work tables live in the shared memory database.
Progetto &ProgettoCondiviso()
{
    static Progetto p;
    return p;
}

void BM_CalcolaElementiDisperdenti2000Elementi(benchmark::State &state)
{
    Progetto &p = ProgettoCondiviso();
    for (auto _ : state)
        CalcolaElementiDisperdenti(*p.pratica);
    state.counters["elementi"] = double(kZone2000 * kVaniPerZona2000 * kElementiPerVano2000);
}
BENCHMARK(BM_CalcolaElementiDisperdenti2000Elementi)->Unit(benchmark::kMillisecond);

// The same after a change that every element's heat loss follows (the outdoor design
// temperature, moved by one degree before each run): every result is written again.
void BM_CalcolaElementiDisperdentiDopoCambioTemperatura(benchmark::State &state)
{
    Progetto &p = ProgettoCondiviso();
    db::Table &dati = p.pratica->DBISAMTableDATI;
    double temperatura = -5.0;
    for (auto _ : state) {
        temperatura = temperatura == -5.0 ? -6.0 : -5.0;
        dati.first();
        dati.edit();
        dati.field(QStringLiteral("TEMPERATURA")).setDouble(temperatura);
        dati.post();
        CalcolaElementiDisperdenti(*p.pratica);
    }
}
BENCHMARK(BM_CalcolaElementiDisperdentiDopoCambioTemperatura)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
