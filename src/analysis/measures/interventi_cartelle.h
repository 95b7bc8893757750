#pragma once
// The copy folders of the improvement measures inside the project work folder: "INT" followed
// by the measure's IDUNICO for each measure, "INT_TOT" for all of them together. A folder's
// name is always made from the work folder and the key, never read from the stored FILENAME,
// so that a document from elsewhere cannot make the program copy or delete outside its own
// work folder.

#include <QString>

namespace db {
class Table;
}

QString CartellaCopiaIntervento(const QString &cartellaLavoro, qint64 idUnico);
QString CartellaCopiaTotale(const QString &cartellaLavoro);

// Fills a new copy folder: the work folder's database, copied consistently after a checkpoint
// (the rows still in its log included), and the folder's other files; never its sub-folders (the
// other copies). The folder is made when missing; one that already holds a database is refused.
// Failures throw with the Italian reason.
void CopiaFilePratica(const QString &cartellaLavoro, const QString &destinazione);

// A copy that must be made again: its folder is missing or holds no project database.
bool CopiaDaRifare(const QString &cartella);

// Deletes the copy folder with its contents (nothing when it is missing); false when some of it
// stays.
bool EliminaCopia(const QString &cartella);

// After a document was opened (its work folder has a new number): deletes the rows without a
// parent and writes into FILENAME of every measure row its copy folder in this work folder.
void RiallineaPercorsiInterventi(db::Table &raccomandazioni, const QString &cartellaLavoro);
