#pragma once
#include <QString>

namespace schema {

// The hot-water distribution method of a new plant, zone or generator: "Prospetto 30", the
// table method; the analytical one (Appendix A, 1) takes its losses from pipes that a new
// project has not.
inline constexpr int kMetodoEtadwNuovo = 2;

// The heating distribution of a new plant: the table method ("Prospetti 21", 2) with the
// plant kind, distribution and insulation the guided composition starts from (an independent
// plant on an intermediate floor, insulation A) and their efficiency, 0.99 (UNI/TS 11300-2
// prospetto 21.1). The analytical method (Appendix A, 1) takes its losses from pipes that a
// new project has not; an efficiency of 1 would be no loss at all.
inline constexpr int kMetodoEtadNuovo = 2;
inline constexpr int kEtadTipoImpiantoNuovo = 1, kEtadTipoDistribuzioneNuovo = 1, kEtadIsolamentoNuovo = 1;
inline constexpr double kRendimentoDistribNuovo = 0.99;

// Creates EDIFICIO, the project tree, in `directory` (a work folder or "MEMORY") with
// its two top nodes: the building, then the plant.
void CreaTabellaEDIFICIO(const QString &directory);

} // namespace schema
