// Recalculation of the heat-loss elements of a whole project: 20 heated zones of 5 rooms,
// 2,000 elements (walls, floors and roofs, windows, thermal bridges), in a new document
// made by the program's own creators.
#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/envelope/calcola_elementi_disperdenti.h"
#include "support/progetto_2000_elementi.h"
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

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

struct Progetto {
    QTemporaryDir dir;
    QString cartella;
    std::unique_ptr<Pratica> pratica;

    explicit Progetto(const QString &nome = QStringLiteral("PraticaBench"))
    {
        cartella = NuovoProgettoProva(dir);
        riempi();
        pratica = std::make_unique<Pratica>(nome);
        pratica->cArchivioPath = cartella;
        pratica->ApriTutto();
        schema::CreaTabellaRisultati(QLatin1String(schema::prefisso::ERRORI), pratica->NomeComponente());
        pratica->DBISAMTableERRORI.open();
    }

    void riempi() { RiempiProgetto2000Elementi(cartella); }
};

void BM_CalcolaElementiDisperdenti2000Elementi(benchmark::State &state)
{
    static Progetto p;
    for (auto _ : state)
        CalcolaElementiDisperdenti(*p.pratica, ArchiviCalcoloPratica(*p.pratica));
    state.counters["elementi"] = double(kZone2000 * kVaniPerZona2000 * kElementiPerVano2000);
}
BENCHMARK(BM_CalcolaElementiDisperdenti2000Elementi)->Unit(benchmark::kMillisecond);

// The same after a change that moves every element's loss (the design outdoor temperature,
// -5 and -6 °C in turn): a run on unchanged data writes only what changed, this one everything.
void BM_CalcolaElementiDisperdenti2000ElementiDopoUnaModifica(benchmark::State &state)
{
    static Progetto p(QStringLiteral("PraticaBenchModificata"));
    db::Table &dati = p.pratica->DBISAMTableDATI;
    double temperatura = -5;
    for (auto _ : state) {
        state.PauseTiming();
        temperatura = temperatura == -5 ? -6 : -5;
        dati.first();
        dati.edit();
        dati.field(QStringLiteral("TEMPERATURA")).setDouble(temperatura);
        dati.post();
        state.ResumeTiming();
        CalcolaElementiDisperdenti(*p.pratica, ArchiviCalcoloPratica(*p.pratica));
    }
    state.counters["elementi"] = double(kZone2000 * kVaniPerZona2000 * kElementiPerVano2000);
}
BENCHMARK(BM_CalcolaElementiDisperdenti2000ElementiDopoUnaModifica)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
