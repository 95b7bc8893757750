#pragma once
// The lines of a drawing file (lines ended by CR LF, LF or CR) and the pair routines of the
// reader: a group code line and a value line. Lines stay bytes: codes, numbers and keywords are
// read from them as they stand, and only names and texts are decoded, in the file's encoding
// (UTF-8 from format version R2007 on, else the code page of $DWGCODEPAGE, Windows-1252 when
// the file names none).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace cad {

class RigheDXF {
public:
    // ErroreFileSupporto with the reason when the file cannot be read or is a binary DXF.
    explicit RigheDXF(const QString &percorso);
    static RigheDXF DaTesto(const QByteArray &testo);

    bool fine() const { return prossima_ >= dati_.size(); }
    QByteArrayView leggi();  // the next line as it stands; empty at the end
    QByteArrayView prossima() const;  // the line leggi() would give next, not read
    QByteArrayView ultima() const { return ultima_; }  // the line leggi() gave last
    qsizetype posizione() const { return prossima_; }
    void vaiA(qsizetype posizione) { prossima_ = posizione; }  // a position posizione() gave
    qsizetype dimensione() const { return dati_.size(); }
    // Nothing but blanks: the empty drawing.
    bool vuoto() const;

    // The value of a header variable (its first value line, trimmed), empty when the header has none.
    QByteArrayView variabile(QByteArrayView nome) const;

    // A name or a text as it stands, decoded, with its \U+XXXX escapes made characters.
    QString testo(QByteArrayView valore) const;

private:
    RigheDXF() = default;
    void scegliCodifica();

    QByteArray dati_;
    qsizetype prossima_ = 0;
    QByteArrayView ultima_;
    enum Codifica : std::uint8_t { Windows1252, Utf8, CodePage } codifica_ = Windows1252;
    mutable QStringDecoder decodifica_;  // CodePage
};

// Without blanks and control characters at both ends.
QByteArrayView Taglia(QByteArrayView riga);
// The trimmed line equals the keyword (upper case ASCII) in any letter case.
bool EParola(QByteArrayView riga, QByteArrayView parola);
bool EParola(QByteArrayView riga, std::initializer_list<QByteArrayView> parole);
// The group code of a code line; -1 when it is not a whole number.
int CodiceDXF(QByteArrayView riga);

// A code line (trimmed) and a value line (as it stands).
void LeggiCoppiaDXF(RigheDXF &righe, QByteArrayView &codice, QByteArrayView &valore);
// Reads pairs up to a code line "0".
void SaltaEntitaDXF(RigheDXF &righe);
// Optionally tests the current pair, then reads pair after pair until the code equals one of the
// codes or the value, trimmed and in upper case, one of the values; an empty code or value never
// matches. Stops at the end of the file.
void CercaCoppiaDXF(RigheDXF &righe, std::initializer_list<int> codici, bool provaCorrente, QByteArrayView &valore,
                    QByteArrayView &codice, std::initializer_list<QByteArrayView> valori);

// The trimmed text as a hexadecimal handle, sign-extended from 32 bits; 0 when not a number.
std::int64_t ConvertiGestoreDXF(QByteArrayView testo);
// A real number with "." or an integer; ErroreFileSupporto with the number parser's message,
// the value cut to a readable length.
double RealeDXF(QByteArrayView testo);
int InteroDXF(QByteArrayView testo);
// The same without a message: none when the text is not a number.
std::optional<double> ConvertiRealeDXF(QByteArrayView testo);
std::optional<int> ConvertiInteroDXF(QByteArrayView testo);
// A value for a message: at most 40 characters, "..." marking a cut.
QString ValoreLeggibile(const QString &valore);

}  // namespace cad
