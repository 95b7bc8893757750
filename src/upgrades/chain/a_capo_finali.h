#pragma once
// Line breaks at the end of the labels of the archives.

#include <QString>

// The text without the carriage return + line feed pairs at its end; a lone carriage return
// or line feed at the end stays.
QString TogliACapoFinali(const QString &testo);
