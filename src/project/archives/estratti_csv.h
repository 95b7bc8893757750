#pragma once
// The extracts of data/archivi/sorgenti: comma-separated files with a header line, read row
// by row as maps from the header's names. A field in double quotes may hold commas and doubled
// quotes (the form Python's csv module writes); lines that begin with "#" are comments (the
// act, table and copies an extract comes from).

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

// The fields of one line: commas outside double quotes separate them, a doubled quote inside
// them is one quote.
QStringList CampiCSV(const QString &riga);

class Estratto {
public:
    // Opens `nome` in `cartella` and reads its header; a file that cannot be read is refused
    // (db::Error naming it).
    Estratto(const QString &cartella, const QString &nome);

    // Moves to the next row; false at the end of the file. A row whose number of fields
    // differs from the header's is refused.
    bool riga();

    const QStringList &colonne() const { return intestazione_; }
    bool haColonna(const char *campo) const { return intestazione_.contains(QLatin1String(campo)); }
    QString testo(const QString &campo) const;
    QString testo(const char *campo) const { return testo(QLatin1String(campo)); }
    // The field as a number ("." as decimal separator); anything else is refused.
    double numero(const QString &campo) const;
    double numero(const char *campo) const { return numero(QLatin1String(campo)); }

    // Refuses the current row: db::Error with the file, the line and `cosa`.
    [[noreturn]] void errore(const QString &cosa) const;

private:
    bool leggiRiga(QString &riga);

    QFile file_;
    QTextStream in_;
    QStringList intestazione_, valori_;
    int numero_ = 0;
};
