#pragma once
// Situation of an envelope element: its tilt, its category and the uses of floor
// structures.

#include <QString>
#include <QStringList>

// Tilt in degrees from the element's TIPO and TIPOSOLAIO: 90 for a window (5); for a
// floor (4) 20 when it is an outer inclined floor ("4"), else 0; 90 for any other kind.
int InclinazioneElemento(int tipo, const QString &tipoSolaio);

// What the element's CONFINE points to, for an element with PARETEINTERNA.
enum class Confine {
    Mancante,            // no EDIFICIO row with that key
    Zona,                // a zone or room
    ZonaNonRiscaldata,   // TIPO 9 with ZONANONRISCALDATA
};

// Category of an element from its CODICESTRUTTURA ("STR." 1-3, "SOL." 10-15,
// "INF." 21-23, anything else -1), PARETEINTERNA, ORIENTAMENTO and TIPOSOLAIO.
int CategoriaElemento(const QString &codiceStruttura, bool pareteInterna, const QString &orientamento,
                      const QString &tipoSolaio, Confine confine);

// One more use of a floor structure: a new code is listed with "0" for a lower floor
// (TIPOSOLAIO "1") or "1" otherwise; a listed code becomes "2" once both kinds occur.
void AggiungiUsoSolaio(QStringList &codici, QStringList &usi, const QString &codice, const QString &tipoSolaio);
