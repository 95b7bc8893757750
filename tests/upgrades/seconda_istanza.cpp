// Another instance of the program starting on the same shared archives, for the test of the
// archive chain: it runs the chain on the archives below the root it is given with every step
// recording itself, then prints the steps that ran and how long the chain took.

#include "support/passi_prova.h"
#include "upgrades/chain/aggiorna_archivi.h"
#include "upgrades/chain/catena_archivi.h"

#include "platform/os/program_settings.h"

#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    os::ProgramSettings s = os::programSettings();
    s.SystemPath2015 = QString::fromLocal8Bit(argv[1]);
    os::setProgramSettings(s);
    PassiRegistrati<PassoArchivi> passi(PassiArchivi());
    std::printf("avvio\n");
    std::fflush(stdout);
    QElapsedTimer tempo;
    tempo.start();
    const EsitoPratica esito = AggiornaArchiviCondivisi();
    std::printf("passi:%s\nms: %lld\n", passi.eseguiti().isEmpty() ? "" : qPrintable(QLatin1Char(' ') + passi.eseguiti().join(' ')),
                static_cast<long long>(tempo.elapsed()));
    if (!esito)
        std::fprintf(stderr, "%s\n", qPrintable(esito.messaggio));
    return esito ? 0 : 1;
}
