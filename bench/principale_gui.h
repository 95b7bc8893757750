#pragma once
// The main of a benchmark program whose drawings need a GUI application (the platform fonts of
// the texts), on the offscreen platform: no screen is used.

#include <QGuiApplication>
#include <benchmark/benchmark.h>

inline int EseguiBenchmarkConGui(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
