#pragma once
// Numbers written for windows and prints with the program's format ("1.234,50").

#include <QString>

// The value with thousands grouping and the given decimals, halves away from zero on its
// shortest decimal form (2.675 gives "2,68"), after rounding it to `precisione`
// significant digits.
QString FormattaNumero(double valore, int decimali, int precisione = 18);

// The same for files (XML, CSV): "." before the decimals and no grouping, whatever the
// program's format ("1234567.89").
QString FormattaNumeroPunto(double valore, int decimali, int precisione = 18);

// An amount for prints: empty for 0; otherwise FormattaNumero, with " %" after it when
// percento is set, "€ " before it when euro is set, and with segno "+ " or "- " before the
// number, which is then written without its own sign.
QString FormattaImportoTesto(int precisione, int decimali, bool euro, bool percento, double valore,
                             bool segno = false);

// A number text written with decimals, without its trailing zeros and then without one
// trailing "," and one trailing "." ("12,50000000" gives "12,5", "3,00000000" gives "3").
// A text made only of zeros, or with no separator at all, is returned unchanged.
QString TogliZeriDecimali(const QString &testo);
