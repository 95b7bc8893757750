#pragma once
// The class G self-declaration: the one record of the project table AUTODICHIARAZIONEG filled
// from the project (the client among the subjects, the building's municipality and province,
// the cadastre kind and the date) and composed from the template of the templates folder.

#include <QDateTime>
#include <QString>

class Pratica;
namespace db {
class Table;
}

inline constexpr char kModelloAutodichiarazioneG[] = "Autodichiarazione Classe G.vel";

// Fills the record (put in edit state, not posted). Without `sovrascrivi` a field is filled only
// when empty; a value the client lacks never blanks a field. The project's subject table is
// left on the client found.
void PrelevaDatiDichiarazione(Pratica &pratica, db::Table &dichiarazione, bool sovrascrivi,
                              const QDateTime &adesso = QDateTime::currentDateTime());
