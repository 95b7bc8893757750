#pragma once
// INI files as the CAD program's Windows design reads and writes them (CAD.INI, TOOLSBAR.INI,
// CAD_KEY.INI, STAMPA.INI, Undo.ini ...): sections and keys match without regard to case and to
// surrounding blanks, the first of duplicate sections or keys wins, a value enclosed in a pair of
// matching quotes loses them, and the text is Windows-1252 with CR LF line ends. Values are kept
// byte for byte: one that would not read back as written (surrounding blanks, enclosing quotes)
// is written inside double quotes. Comments and the order of lines survive a rewrite.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace cad {

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QString &percorso);  // reads the file when it exists

    // Reads the file; a missing or unreadable file leaves the content empty and answers false.
    bool load(const QString &percorso);
    // Writes the whole content to the file it was read from (or to another), whole or not at
    // all; false with the message naming the file and the reason in `errore` when given.
    bool save(QString *errore = nullptr) const;
    bool saveAs(const QString &percorso, QString *errore = nullptr) const;
    QString path() const { return path_; }

    bool sectionExists(const QString &sezione) const;
    bool keyExists(const QString &sezione, const QString &chiave) const;
    QStringList sections() const;
    QStringList keys(const QString &sezione) const;        // in file order
    QStringList sortedKeys(const QString &sezione) const;  // sorted without regard to case

    std::optional<QString> value(const QString &sezione, const QString &chiave) const;
    QString readString(const QString &sezione, const QString &chiave, const QString &predefinito = {}) const;
    // Decimal, or hexadecimal after "0x"; a text that is not an integer gives the default.
    int readInteger(const QString &sezione, const QString &chiave, int predefinito) const;
    // An integer, non-zero true; anything else gives the default.
    bool readBool(const QString &sezione, const QString &chiave, bool predefinito) const;
    // A number with "." as decimal point; anything else gives the default.
    double readFloat(const QString &sezione, const QString &chiave, double predefinito) const;

    // False, and nothing changed, for a key or value that an INI file cannot hold (a line break,
    // "=" or "[" in a key, a character outside Windows-1252).
    bool writeString(const QString &sezione, const QString &chiave, const QString &valore);
    bool writeInteger(const QString &sezione, const QString &chiave, int valore);
    bool writeBool(const QString &sezione, const QString &chiave, bool valore);  // 1 or 0
    bool writeFloat(const QString &sezione, const QString &chiave, double valore);
    bool deleteKey(const QString &sezione, const QString &chiave);
    bool eraseSection(const QString &sezione);

private:
    struct Riga {
        QString testo;   // the line as read or written
        QString chiave;  // trimmed key; empty for comments and other lines
        QString valore;  // value as read back
    };
    struct Sezione {
        QString nome;
        std::vector<Riga> righe;
    };

    const Sezione *trovaSezione(const QString &sezione) const;
    Sezione *trovaSezione(const QString &sezione);
    static const Riga *trovaChiave(const Sezione &s, const QString &chiave);

    QString path_;
    std::vector<Riga> preambolo_;  // lines before the first section
    std::vector<Sezione> sezioni_;
};

}  // namespace cad
