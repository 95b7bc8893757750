#pragma once
// The data folder of the checkout the benchmarks were built from.

#include <QString>

QString CartellaDatiBench();
