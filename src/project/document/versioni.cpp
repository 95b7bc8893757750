/*
 * Compares versions position by position, the first difference deciding; the second character is
 * never looked at.
 */
#include "project/document/versioni.h"

namespace {

// The character at i (0-based); a missing one sorts before every other.
QChar carattere(const QString &v, int i) { return i < v.size() ? v[i] : QChar(); }

} // namespace

bool VersionePrecedente(const QString &a, const QString &b)
{
    if (carattere(a, 0) != carattere(b, 0))
        return carattere(a, 0) < carattere(b, 0);
    // Two digits sort correctly as text: "8.09" comes before "8.10".
    const QString centesimiA = a.mid(2, 2), centesimiB = b.mid(2, 2);
    if (centesimiA != centesimiB)
        return centesimiA < centesimiB;
    if (carattere(a, 4) != carattere(b, 4))
        return carattere(a, 4) < carattere(b, 4);
    // The positions compared so far agree, so length decides: "8.01s" precedes "8.01sb".
    if (a.size() == 5 && b.size() == 6)
        return true;
    if (a.size() == 6 && b.size() == 6)
        return carattere(a, 5) < carattere(b, 5);
    return false;
}
