#pragma once
// The lines of a drawing file (Windows-1252, lines ended by CR LF, LF or CR) and the pair
// routines of the reader: a group code line and a value line.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

namespace cad {

class RigheDXF {
public:
    // ErroreFileSupporto with the reason when the file cannot be read.
    explicit RigheDXF(const QString &percorso);
    static RigheDXF DaTesto(const QString &testo);

    bool fine() const { return prossima_ >= testo_.size(); }
    QStringView leggi();  // the next line as it stands; empty at the end
    qsizetype posizione() const { return prossima_; }
    qsizetype dimensione() const { return testo_.size(); }

private:
    RigheDXF() = default;
    QString testo_;
    qsizetype prossima_ = 0;
};

// Without blanks and control characters at both ends.
QStringView Taglia(QStringView riga);
// The trimmed line in upper case, as keywords and names are compared.
QString Chiave(QStringView riga);
// The group code of a code line; -1 when it is not a whole number.
int CodiceDXF(QStringView riga);

// A code line (trimmed) and a value line (as it stands).
void LeggiCoppiaDXF(RigheDXF &righe, QString &codice, QString &valore);
// Reads pairs up to a code line "0".
void SaltaEntitaDXF(RigheDXF &righe);
// Optionally tests the current pair, then reads pair after pair until the code equals one of the
// codes or the value, trimmed and in upper case, one of the values; empty entries and an empty
// code or value never match. Stops at the end of the file.
void CercaCoppiaDXF(RigheDXF &righe, const QStringList &codici, bool provaCorrente, QString &valore, QString &codice,
                    const QStringList &valori);

// The trimmed text as a hexadecimal handle, sign-extended from 32 bits; 0 when not a number.
std::int64_t ConvertiGestoreDXF(QStringView testo);
// A real number with "." or an integer; ErroreFileSupporto with the number parser's message.
double RealeDXF(QStringView testo);
int InteroDXF(QStringView testo);

}  // namespace cad
