#pragma once
// The text of a drawing file being written: group code lines and value lines, each ended by
// CR LF, in Windows-1252 (the characters outside it as "\U+XXXX") or in UTF-8, with real numbers in fixed
// notation and "." whatever the locale.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace cad {

// Fixed notation with exactly that many decimals (0 to 20), rounded; "-" only for a value that
// does not round to zero.
QByteArray TestoReale(double valore, int decimali);

class UscitaDXF {
public:
    void riga(const QByteArray &testo);
    void coppia(int codice, const char *valore);
    // Texts as stored; a line break inside a value would break the pairs and becomes a blank.
    void testo(int codice, const QString &valore);
    void reale(int codice, double valore, int decimali);
    void intero(int codice, std::int64_t valore);
    void esadecimale(int codice, std::int64_t valore);  // upper case, no leading zeros

    // From R2007 on texts go in UTF-8.
    void usaUtf8(bool si) { utf8_ = si; }
    // The highest handle written (groups 5 and 105), 0 before any.
    std::int64_t gestoreMassimo() const { return gestoreMassimo_; }

    QByteArray &dati() { return dati_; }
    qsizetype dimensione() const { return dati_.size(); }

private:
    void codice(int c);
    QByteArray dati_;
    bool utf8_ = false;
    std::int64_t gestoreMassimo_ = 0;
};

}  // namespace cad
