// The whole calculation of a project: a new document of 20 heated zones, 2,000 heat-loss
// elements and 5 plants (a condensing boiler each, 4 zones each) made by the program's own
// creators, and the sample house. The engine's passes alone, and the whole command (the
// heat-loss elements of every pass, the climate of the site).
#include "cartella_dati.h"
#include "calc/engine/pass/calcolo_energetico.h"
#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "calc/routines/base/mensili.h"
#include "progetto_2000_elementi.h"
#include "support/documento_prova.h"
#include "support/progetto_prova.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/items/nuove_voci.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int kImpianti = 5;

struct Progetto {
    QTemporaryDir dir;
    QString cartella;
    std::unique_ptr<Pratica> pratica;

    Progetto()
    {
        // The site of the sample (Florence), its monthly climate as the sample holds it: the
        // archive's extracts have no climate stations.
        std::vector<std::pair<QString, double>> clima;
        {
            DocumentoProva esempio(CartellaDatiBench() + QStringLiteral("/esempio/Esempio.QVN"),
                                   CartellaDatiBench() + QStringLiteral("/archivi/sorgenti"),
                                   QStringLiteral("PraticaClima"));
            for (const RigaClimaMensile &riga : kRigheClimaMensili)
                for (const QString &mese : MesiCalendario()) {
                    const QString campo = QLatin1String(riga.prefisso) + mese;
                    clima.emplace_back(campo, esempio.pratica->DBISAMTableDATI.field(campo).asDouble());
                }
        }
        cartella = NuovoProgettoProva(dir, CartellaDatiBench() + QStringLiteral("/archivi/sorgenti"));
        const std::vector<qint64> zone = RiempiProgetto2000Elementi(cartella);
        pratica = std::make_unique<Pratica>(QStringLiteral("PraticaBench"));
        pratica->cArchivioPath = cartella;
        pratica->ApriTabelleArchivio();
        pratica->ApriTutto();
        db::Table &dati = pratica->DBISAMTableDATI;
        dati.edit();
        dati.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(QDate(2024, 3, 1));
        // a municipality of the archive's extracts, whose climate the command derives
        dati.field(QStringLiteral("COMUNE")).setString(QStringLiteral("FIRENZE"));
        for (const auto &[campo, valore] : clima)
            dati.field(campo).setDouble(valore);
        dati.post();
        // Five plants, each with a condensing boiler, the zones shared among them in turn.
        db::Table &albero = pratica->DBISAMTableEDIFICIO;
        for (int i = 1; i < kImpianti; ++i) {
            albero.locate(QStringLiteral("TIPO"), 0);
            AppendiNuovoImpianto(*pratica, QStringLiteral("Impianto %1").arg(i + 1));
        }
        std::vector<qint64> impianti;
        {
            db::Table nodi(db::Database::openFolder(cartella), QStringLiteral("EDIFICIO"));
            nodi.setFilter(QStringLiteral("TIPO=10"));
            nodi.setFiltered(true);
            nodi.open();
            for (nodi.first(); !nodi.eof(); nodi.next())
                impianti.push_back(nodi.field(QStringLiteral("IDUNICO")).asInteger());
        }
        for (qint64 impianto : impianti) {
            albero.locate(QStringLiteral("IDUNICO"), impianto);
            AppendiNuovoGeneratore(*pratica, QStringLiteral("Caldaia"), QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"),
                                   true, true, false, impianto);
            db::Table &g = pratica->DBISAMTableGENERATORE;
            g.edit();
            g.field(QStringLiteral("POTENZANOMINALE")).setDouble(60);
            g.field(QStringLiteral("POTENZANOMINALEUTILE")).setDouble(58);
            g.field(QStringLiteral("COMBUSTIBILE")).setString(QStringLiteral("Metano"));
            g.post();
        }
        db::Table legami(db::Database::openFolder(cartella), QStringLiteral("IMPIANTIPERZONA"));
        legami.open();
        for (legami.first(); !legami.eof(); legami.next()) {
            const qint64 zona = legami.field(QStringLiteral("IDZONA")).asInteger();
            const auto it = std::find(zone.begin(), zone.end(), zona);
            legami.edit();
            legami.field(QStringLiteral("IDIMPIANTO")).setInteger(impianti[size_t(it - zone.begin()) % impianti.size()]);
            legami.field(QStringLiteral("ACS")).setBool(true);
            legami.post();
        }
        for (const schema::TabellaRisultati &t : schema::TabelleRisultati())
            schema::CreaTabellaRisultati(QLatin1String(t.prefisso), pratica->NomeComponente());
        pratica->DBISAMTableERRORI.open();
        FinestraSenzaVideo finestra;
        esito = EseguiCalcoloPratica(*pratica, finestra);  // the elements' totals, once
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
