#pragma once
// Schema versions of documents and archives: a digit, a point, two digits and an optional
// letter ("8.01s"), with an optional sixth character.

#include <QString>

// The version this program writes.
inline constexpr char VersioneCorrente[] = "8.01s";

// True when version a is older than version b: by the first character, then characters 3
// and 4 as text, then the fifth (a missing one sorts first, so "1.02" is older than "1.02e"),
// then a five-character version before a six-character one, then the sixth character.
bool VersionePrecedente(const QString &a, const QString &b);
