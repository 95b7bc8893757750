/*
 * Builds the text of a drawing file by appending lines to one byte buffer. Apart from riga(),
 * which adds a bare line, each writer puts the group code first through codice() and then exactly
 * one value line, so code and value lines keep alternating. Handles written by testo() or
 * esadecimale() under groups 5 and 105 also raise the highest-handle mark; riga() and coppia()
 * leave it alone.
 */
#include "cad/files/uscita_dxf.h"

#include "cad/base/windows1252.h"
#include "cad/files/righe_dxf.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace cad {

// The buffer holds the longest result: a sign, 309 digits, the point and 20 decimals. A value that
// is not finite is written as zero, since the text must stay a number.
QByteArray TestoReale(double valore, int decimali)
{
    decimali = std::clamp(decimali, 0, 20);
    if (!std::isfinite(valore))
        valore = 0;
    char buffer[400];
    const auto [fine, errore] = std::to_chars(buffer, buffer + sizeof buffer, valore, std::chars_format::fixed, decimali);
    QByteArray testo(buffer, errore == std::errc() ? int(fine - buffer) : 0);
    // A small negative rounds to a signed zero: -0.004 with 2 decimals gives "-0.00", which
    // becomes "0.00" here.
    if (testo.startsWith('-') && std::all_of(testo.begin() + 1, testo.end(), [](char c) { return c == '0' || c == '.'; }))
        testo.remove(0, 1);
    return testo;
}

void UscitaDXF::riga(const QByteArray &testo)
{
    dati_ += testo;
    dati_ += "\r\n";
}

void UscitaDXF::codice(int c)
{
    char buffer[16];
    const auto [fine, errore] = std::to_chars(buffer, buffer + sizeof buffer, c);
    dati_.append(buffer, int(fine - buffer));
    dati_ += "\r\n";
}

void UscitaDXF::coppia(int c, const char *valore)
{
    codice(c);
    dati_ += valore;
    dati_ += "\r\n";
}

void UscitaDXF::testo(int c, const QString &valore)
{
    codice(c);
    QString riga = valore;
    // Each of the two characters is replaced separately, so a CR LF pair leaves two blanks.
    if (riga.contains(QLatin1Char('\n')) || riga.contains(QLatin1Char('\r')))
        riga.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A handle given as text is converted first, so that it compares by value with those from
    // esadecimale().
    if (c == 5 || c == 105)
        gestoreMassimo_ = std::max(gestoreMassimo_, ConvertiGestoreDXF(riga.toLatin1()));
    if (utf8_) {
        dati_ += riga.toUtf8();
        dati_ += "\r\n";
        return;
    }
    bool completo = true;
    const QByteArray testo = aWindows1252(riga, &completo);
    if (completo) {
        dati_ += testo;
    } else {
        // A character outside the code page goes as "\U+XXXX", which readers turn back into it.
        for (const QChar ch : riga) {
            // Works on UTF-16 units: U+03A9 goes as "\U+03A9", and a character above U+FFFF as two
            // escapes, one for each surrogate.
            const QByteArray uno = aWindows1252(QStringView(&ch, 1), &completo);
            dati_ += completo ? uno : QByteArray("\\U+") + QByteArray::number(ch.unicode(), 16).toUpper().rightJustified(4, '0');
        }
    }
    dati_ += "\r\n";
}

void UscitaDXF::reale(int c, double valore, int decimali)
{
    codice(c);
    dati_ += TestoReale(valore, decimali);
    dati_ += "\r\n";
}

void UscitaDXF::intero(int c, std::int64_t valore)
{
    codice(c);
    char buffer[24];
    const auto [fine, errore] = std::to_chars(buffer, buffer + sizeof buffer, valore);
    dati_.append(buffer, int(fine - buffer));
    dati_ += "\r\n";
}

void UscitaDXF::esadecimale(int c, std::int64_t valore)
{
    codice(c);
    if (c == 5 || c == 105)
        gestoreMassimo_ = std::max(gestoreMassimo_, valore);
    dati_ += QByteArray::number(qulonglong(valore), 16).toUpper();
    dati_ += "\r\n";
}

}  // namespace cad
