#pragma once
#include <QString>

namespace schema {

// Creates EDIFICIO, the project tree, in `directory` (a work folder or "MEMORY") with
// its two top nodes: the building, then the plant.
void CreaTabellaEDIFICIO(const QString &directory);

} // namespace schema
