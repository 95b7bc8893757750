// Placeholders of a composed report: a document of 50 pages (text, a table of results on every
// page) holding 300 different placeholders, six a page, two of them in table cells, each
// replaced by its text as the composition engine does, one call per name.
#include "documents/templates/controllo_tx.h"

#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

QGuiApplication &Applicazione()
{
    static int argc = 1;
    static char nome[] = "bench_documenti";
    static char *argv[] = {nome, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// The report as its template would be read: built once, kept as RTF.
QByteArray Relazione()
{
    richtext::Document d;
    PreparaControlliTX(d, true);
    const QString frase = QStringLiteral(
        "La trasmittanza termica delle strutture opache verticali è verificata secondo i limiti di legge. ");
    int n = 1;
    for (int pagina = 0; pagina < 50; ++pagina) {
        if (pagina > 0)
            d.insertPageBreak();
        QString testo = QStringLiteral("Capitolo %1: $CAMPO%2$\r\n").arg(pagina + 1).arg(n++);
        for (int riga = 0; riga < 18; ++riga) {
            testo += frase + frase;
            if (riga % 9 == 8)
                testo += QStringLiteral("Valore $CAMPO%1$. ").arg(n++);
            testo += QStringLiteral("\r\n");
        }
        d.setSelText(testo);
        const int t = d.insertTable(6, 4);
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 4; ++c)
                d.setCellText(t, r, c, r == 3 && c == 2   ? QStringLiteral("$CAMPO%1$").arg(n++)
                                       : r == 5 && c == 4 ? QStringLiteral("$CAMPO%1$").arg(n++)
                                                          : QStringLiteral("1.234,56"));
        d.setSelStart(d.length());
        d.setSelText(QStringLiteral("Note: $CAMPO%1$\r\n").arg(n++));
    }
    return d.toRtf();
}

void BM_Sostituisci300SegnapostiIn50Pagine(benchmark::State &state)
{
    Applicazione();
    const QByteArray rtf = Relazione();
    if (qEnvironmentVariableIsSet("QV_BENCH_RTF")) {
        QFile f(qEnvironmentVariable("QV_BENCH_RTF"));
        if (f.open(QIODevice::WriteOnly))
            f.write(rtf);
    }
    richtext::Document TX;
    for (auto _ : state) {
        state.PauseTiming();
        TX.loadRtf(rtf);
        state.ResumeTiming();
        for (int i = 1; i <= 300; ++i)
            SostituisciSegnapostoTX(TX, QStringLiteral("CAMPO%1").arg(i), QStringLiteral("Valore di prova %1").arg(i),
                                    false);
    }
    state.counters["pagine"] = TX.pageCount();
    state.counters["rimasti"] = TX.findAll(QStringLiteral("$CAMPO")).size();
}
BENCHMARK(BM_Sostituisci300SegnapostiIn50Pagine)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
