#pragma once
// Windows-1252 text, the encoding of the CAD program's INI and support files.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace cad {

// Every byte gives one character; the five bytes the code page leaves undefined map to the
// control characters of the same value, so that any file reads and writes back unchanged.
QString daWindows1252(QByteArrayView bytes);
// Characters outside the code page become "?"; `completo` tells whether none did.
QByteArray aWindows1252(QStringView text, bool *completo = nullptr);

}  // namespace cad
