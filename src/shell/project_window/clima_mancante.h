#pragma once
// What the calculation needs of the project's own monthly climate when the site has no climate
// station in the archives: the monthly outdoor temperatures, the monthly irradiation on the
// horizontal and on the eight vertical orientations and, for suspended floors over a
// ventilated crawl space, the wind speed. The climate page shows it and marks the empty values.

#include <QString>
#include <QStringList>

namespace db {
class Table;
}

struct RigaClimaNecessaria {
    QString didascalia;  // as the climate page names the row
    QString prefisso;    // of the twelve DATI fields, "GLASER_TEMPEXT_" + "GEN" ...
};
// The rows of the monthly table the calculation reads, in the page's order.
const QList<RigaClimaNecessaria> &RigheClimaNecessarie();

struct ClimaMancante {
    QStringList campi;  // the DATI fields without a value
    QStringList righe;  // "Temperature: tutti i mesi", "Irradiamento Nord: gen, feb", ...
};
// The empty values of the current DATI row: a temperature row with no month typed (all twelve
// zero) is empty as a whole; an irradiation is empty when not above zero; the wind speed
// (VELOCITAVENTO) counts only with `conVento`.
ClimaMancante ValoriClimaMancanti(db::Table &dati, bool conVento);

// The text the page shows above the table.
QString TestoClimaMancante(const ClimaMancante &mancanti, bool conVento);
// The longest text the page can show above the table (every row with eleven months missing, the
// wind speed too): the room it keeps for the text, so that the table below does not move.
QString TestoClimaMancantePiuLungo();
