#pragma once
// The labels by which the windows show the project's fields, for the messages that name a value:
// the caption of the field and the page or window where it is typed. One table for every such
// message; a field it does not hold is named by its table and field.

#include <QString>

namespace db {
class Database;
}

struct EtichettaCampo {
    QString etichetta;  // as the window shows it, without the colon: "Coefficiente di esposizione"
    QString dove;       // the page or window: "pagina \"Dati climatici\""
};

// The label of a field of a project table (letter case ignored; a table's twin of the unheated
// zones, "...NON_RISC", shares its labels); empty when the table does not hold one.
EtichettaCampo EtichettaCampoProgetto(const QString &tabella, const QString &campo);

// How the windows name the item a row of a project table is: "vano \"Bagno\"", "struttura verticale
// STR.001 \"...\"", "orientamento \"NORD\"", "dati del progetto", or the row and its table.
QString DescrizioneRigaProgetto(db::Database &d, const QString &tabella, qint64 rowid);
