#pragma once
// A failure of the database as the user reads it: the program's sentence and the database's own
// reason ("Dettaglio tecnico: ..."), without the SQL statement that failed, which tells the user
// nothing (support finds it in the log of the program that threw it).

#include <QString>

namespace db {
class Error;
}

struct MessaggioDatabase {
    QString frase;    // the first line, the program's Italian sentence
    QString dettagli; // the lines after it, each starting with '\n', the statement left out
    QString ragione;  // the database's own reason, the text of "Dettaglio tecnico: ", when given
    QString testo() const { return frase + dettagli; }
};

MessaggioDatabase LeggiMessaggioDatabase(const db::Error &e);
