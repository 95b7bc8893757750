#pragma once
// Text routines of the CAD program. "Letters" are the ASCII letters A to Z and a to z: names of
// layers, line types and styles compare in upper case of those letters only.

#include <QChar>
#include <QString>

namespace cad {

// 1-based position of the first occurrence of part in text; 0 when absent or part is empty.
int Posizione(const QString &testo, const QString &parte);
// Fill characters before (Sinistra) or after (Destra) the text up to the width (0 to 255);
// a text at least that long is cut to its first width characters.
QString RiempiSinistra(const QString &testo, int larghezza, QChar riempimento);
QString RiempiDestra(const QString &testo, int larghezza, QChar riempimento);
QString RipetiTesto(const QString &testo, int volte);
// Deletes length characters at the 1-based position and inserts there.
QString SostituisciInPosizione(const QString &testo, int posizione, int lunghezza, const QString &inserto);
// Replaces up to `quante` occurrences, from the `prima`-th on; without case sensitivity the
// search ignores case and the replacement goes in upper case. A replacement is never searched
// again.
QString SostituisciOccorrenze(const QString &testo, const QString &cerca, const QString &sostituto,
                              int quante, int prima, bool maiuscoleMinuscole);
inline QString SostituisciTesto(const QString &testo, const QString &cerca, const QString &sostituto,
                                int quante, int prima, bool maiuscoleMinuscole)
{
    return SostituisciOccorrenze(testo, cerca, sostituto, quante, prima, maiuscoleMinuscole);
}
// Without blanks and control characters at both ends.
QString TogliSpazi(const QString &testo);
QString Maiuscolo(const QString &testo);
QString Minuscolo(const QString &testo);
// Trimmed, lower case, then the first letter and every letter after a blank upper-cased.
QString InizialiMaiuscole(const QString &testo);
// The n-th field (1-based); after each separator the next field starts one character further,
// so a separator longer than one character serves only for the first field. Empty separator: ",".
QString EstraiCampoSeparato(const QString &testo, int n, const QString &separatore = QStringLiteral(","));
// The n-th field (1-based) for a delimiter of any length; empty when there are fewer fields.
QString EstraiCampoDelimitato(const QString &testo, const QString &delimitatore, int n);
bool ECifra(const QString &testo);
QString EstraiCifre(const QString &testo);  // the digits and points, in order
bool IniziaConLettera(const QString &testo);
bool ELettera(QChar c);
// A name valid in drawing files: trimmed, "_" when empty, every character other than a digit,
// a letter, "$", "_" or "-" becomes "_".
QString NormalizzaNome(const QString &testo);
// Both trimmed and in upper case, equal.
bool StessoNome(const QString &a, const QString &b);

}  // namespace cad
