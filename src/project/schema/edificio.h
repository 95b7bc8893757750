#pragma once
#include <QString>

namespace schema {

// The hot-water distribution method of a new plant, zone or generator: "Prospetto 30", the
// table method; the analytical one (Appendix A, 1) takes its losses from pipes that a new
// project has not.
inline constexpr int kMetodoEtadwNuovo = 2;

// Creates EDIFICIO, the project tree, in `directory` (a work folder or "MEMORY") with
// its two top nodes: the building, then the plant.
void CreaTabellaEDIFICIO(const QString &directory);

} // namespace schema
