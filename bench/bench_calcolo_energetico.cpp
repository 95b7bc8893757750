// The whole calculation of a project: a new document of 20 heated zones, 2,000 heat-loss
// elements and 5 plants (a condensing boiler each, 4 zones each) made by the program's own
// creators, and the sample house. The engine's passes alone, and the whole command (the
// heat-loss elements of every pass, the climate of the site).
#include "cartella_dati.h"
#include "calc/engine/pass/calcolo_energetico.h"
#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "support/documento_prova.h"
#include "support/progetto_20_zone.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The 20-zone project, calculated once (the elements' totals).
struct Progetto : Progetto20Zone {
    Progetto() : Progetto20Zone(CartellaDatiBench(), QStringLiteral("PraticaBench"))
    {
        FinestraSenzaVideo finestra;
        esito = EseguiCalcoloPratica(*pratica, finestra);
    }
    EsitoCalcoloPratica esito;
};

// The two passes of the engine ("_2021", then the real building), as the command runs them.
void Passaggi(Pratica &p)
{
    FinestraSenzaVideo finestra;
    for (const auto &[suffisso, primo] : {std::pair{QStringLiteral("_2021"), true}, std::pair{QString(), false}})
        EseguiCalcoloEnergetico(p, finestra, p.DBISAMTableDATI, p.DBISAMTableVERIFICHEMENSILI, p.DBISAMTableGENERATORE,
                                p.DBISAMTableVERIFICHEMENSILIRFC, p.DBISAMTableTUBAZIONI,
                                p.DBISAMTableVERIFICHEMENSILIILL, p.DBISAMTableVERIFICHEMENSILITRA, false, suffisso,
                                primo, false, false);
}

Progetto &ProgettoGrande()
{
    static Progetto progetto;
    return progetto;
}

DocumentoProva &Esempio()
{
    static DocumentoProva esempio(CartellaDatiBench() + QStringLiteral("/esempio/Esempio.QVN"),
                                  CartellaDatiBench() + QStringLiteral("/archivi/sorgenti"), QStringLiteral("PraticaEsempio"));
    return esempio;
}

// A command that stops before its passes measures nothing: the benchmark says why instead.
bool Calcolabile(benchmark::State &state, const EsitoCalcoloPratica &esito)
{
    if (!esito)
        state.SkipWithError(esito.messaggio.toStdString().c_str());
    return bool(esito);
}

void Contatori(benchmark::State &state, Pratica &p)
{
    state.counters["righe_risultati"] = p.DBISAMTableVERIFICHEMENSILI.recordCount();
    state.counters["errori"] = p.DBISAMTableERRORI.recordCount();
}

void BM_PassaggiMotore20Zone2000Elementi5Impianti(benchmark::State &state)
{
    if (!Calcolabile(state, ProgettoGrande().esito))
        return;
    Pratica &p = *ProgettoGrande().pratica;
    for (auto _ : state)
        Passaggi(p);
    Contatori(state, p);
}
BENCHMARK(BM_PassaggiMotore20Zone2000Elementi5Impianti)->Unit(benchmark::kMillisecond);

void BM_CalcoloPratica20Zone2000Elementi5Impianti(benchmark::State &state)
{
    Pratica &p = *ProgettoGrande().pratica;
    FinestraSenzaVideo finestra;
    for (auto _ : state)
        if (!Calcolabile(state, EseguiCalcoloPratica(p, finestra)))
            break;
    Contatori(state, p);
}
BENCHMARK(BM_CalcoloPratica20Zone2000Elementi5Impianti)->Unit(benchmark::kMillisecond);

void BM_CalcoloPraticaEsempio(benchmark::State &state)
{
    Pratica &p = *Esempio().pratica;
    FinestraSenzaVideo finestra;
    for (auto _ : state)
        if (!Calcolabile(state, EseguiCalcoloPratica(p, finestra)))
            break;
    Contatori(state, p);
}
BENCHMARK(BM_CalcoloPraticaEsempio)->Unit(benchmark::kMillisecond);

void BM_PassaggiMotoreEsempio(benchmark::State &state)
{
    Pratica &p = *Esempio().pratica;
    FinestraSenzaVideo finestra;
    if (!Calcolabile(state, EseguiCalcoloPratica(p, finestra)))  // the elements' totals
        return;
    for (auto _ : state)
        Passaggi(p);
    Contatori(state, p);
}
BENCHMARK(BM_PassaggiMotoreEsempio)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
