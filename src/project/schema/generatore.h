#pragma once
#include <QString>

namespace schema {

// Creates GENERATORE, the generators of the project's plants, empty.
void CreaTabellaGENERATORE(const QString &directory);

} // namespace schema
