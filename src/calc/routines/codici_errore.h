#pragma once
// Code of the calculation errors these routines add for data that the project or the shared
// archives lack (the engine's own codes run from "01" to "10").

#include <QString>

inline const QString kCodiceErroreDatiMancanti = QStringLiteral("11");
