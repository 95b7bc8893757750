#pragma once
// Reading of the support files (line types, hatch patterns, stroke fonts): Windows-1252 text
// read line by line, comments, comma fields, numbers with "." and the loading messages.

#include "cad/base/riga_messaggi.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace cad {

// A read or conversion error of a support file; its text goes on the message line.
class ErroreFileSupporto : public std::runtime_error {
public:
    explicit ErroreFileSupporto(const QString &testo) : std::runtime_error(testo.toStdString()), testo_(testo) {}
    const QString &testo() const { return testo_; }

private:
    QString testo_;
};

class LettoreRighe {
public:
    explicit LettoreRighe(const QString &percorso);  // ErroreFileSupporto when unreadable
    bool fine() const { return prossima_ >= righe_.size(); }
    QString leggi();  // the next line as read (empty at the end)
    // The next line that is neither empty nor a comment (";"), trimmed; false at the end.
    bool leggiNonCommento(QString &riga);
    qint64 posizione() const { return posizione_; }
    qint64 dimensione() const { return dimensione_; }

private:
    QStringList righe_;
    qsizetype prossima_ = 0;
    qint64 posizione_ = 0;
    qint64 dimensione_ = 0;
};

bool RigaCommento(const QString &riga);
// Field n (1-based) of a comma-separated line.
QString Campo(const QString &riga, int n);
// The field as a number with "." as decimal point; ErroreFileSupporto otherwise.
double NumeroCampo(const QString &campo);

// A support file (line types, hatch patterns, stroke font) named by the settings or a drawing,
// written on another system maybe ("FONTS\\TXT.FNT", "C:\\...\\LINEE.LIN"): the name itself when
// it is an absolute path of this machine, else its file name, in any letter case, in the
// program's own folders in their order; with `fonte` a font named as another kind of font
// ("TXT.TTF", "TXT.SHX") by the stroke font of its name (".FNT") there too. Nothing found: the
// name with the platform's separators, for the message that says it is missing.
QString CercaFileSupporto(const QString &nome, const QStringList &cartelle, bool fonte = false);
// The name of a support file with the platform's separators, whichever a drawing wrote.
QString NomeFileSupporto(const QString &nome);

// The loading line of a reader (`formato` holds %1 for the path) when the file exists; else
// "File non trovato: " and the quoted path, and false.
bool IniziaCaricamento(RigaMessaggi &messaggi, const QString &file, const char *formato);
// Appends "Errore (<text>)" to the loading line.
void MessaggioErroreLettura(RigaMessaggi &messaggi, const QString &testo);

}  // namespace cad
