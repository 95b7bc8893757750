// The project window's calculation command on the sample house, from the press of the button to
// the results shown: the passes, the legal checks and the result grids filled and painted.
#include "cartella_dati.h"
#include "common/recorded_messages.h"
#include "platform/os/program_settings.h"
#include "platform/os/settings.h"
#include "platform/ui/db_grid.h"
#include "project/archives/archivi_condivisi.h"
#include "shell/main_window/main_form.h"
#include "shell/project_window/pages/pagine_risultati.h"
#include "shell/project_window/pratica_form.h"
#include "shell/commands/servizi_calcolo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_ComandoCalcoloEsempio(benchmark::State &state)
{
    QTemporaryDir dir;
    const auto percorso = [&](const char *p) { return QDir(dir.path()).filePath(QLatin1String(p)); };
    for (const char *c : {"bin", "temp", "doc", "stampe", "config"})
        QDir(dir.path()).mkpath(QLatin1String(c));
    os::Settings::setFolder(percorso("config"));
    CreaArchiviCondivisi(percorso("archivi"), CartellaDatiBench() + QStringLiteral("/archivi/sorgenti"));
    os::ProgramSettings s;
    s.BinPath = percorso("bin");
    s.TempPath = percorso("temp");
    s.DataPath = percorso("doc");
    s.StampePath = percorso("stampe");
    s.SystemPath2015 = percorso("archivi");
    s.productKeyFound = true;
    os::setProgramSettings(s);
    UsaServiziCalcolo();
    RecordedMessages messaggi;
    const QString documento = percorso("doc") + QStringLiteral("/Esempio.QVN");
    QFile::copy(CartellaDatiBench() + QStringLiteral("/esempio/Esempio.QVN"), documento);
    {
        TMainForm principale({});
        principale.show();
        principale.btnApriClick(TMainForm::Origine::Recenti, documento);
        TPraticaForm *finestra = principale.FinestraAttiva();
        if (!finestra) {
            state.SkipWithError("the sample did not open");
            return;
        }
        finestra->MostraPagina(finestra->TabSheetCALCOLI);
        for (auto _ : state) {
            finestra->cxBtnVerifica->click();
            finestra->risultati->cxGridVERIFICHELEGGE->repaint();
            finestra->risultati->cxGridVERIFICHEMENSILI->repaint();
            QCoreApplication::processEvents();
            benchmark::DoNotOptimize(finestra->risultati->cxGridVERIFICHEMENSILI->model()->rowCount());
        }
        principale.close();
    }
    os::setProgramSettings({});
}
BENCHMARK(BM_ComandoCalcoloEsempio)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
