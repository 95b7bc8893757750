#pragma once
// What the room sheet shows, in both media: the room's zone, its figures and design losses, the
// legend of the symbols, and a row per envelope element of the room with its size, boundary,
// solar factors, transmittance, temperature difference and losses. A window element is
// recalculated on copies in memory before any of its cells is read, so that every cell of its
// row shows the same values; nothing is written into the project.

#include "documents/datasheets/common/contenuto_scheda.h"

#include <QString>
#include <QStringList>

#include <vector>

class Pratica;

// The kind of an element by the first four characters of its structure code.
enum class TipoElementoVano { Parete, Solaio, Infisso, PonteTermico, Altro };
TipoElementoVano TipoElementoDaCodice(const QString &codiceStruttura);

// The text of a floor's TIPOSOLAIO code ("1" to "5"); empty for any other code.
QString TestoTipoSolaio(const QString &codice);

// The fifteen headings of the element table; the fourth in two lines ("\n").
QStringList IntestazioniElementiVano();

struct ContenutoVano {
    QString titolo;  // DESCRIZIONEBREVE in upper case
    QString zona;    // the zone's DESCRIZIONEBREVE
    bool terreno = false;     // the ground-loss row shows
    RigheScheda riepilogo;    // symbol, label, value, unit: S, V, T, then Qt, Qu, (Qg), Q
    RigheScheda legenda;      // symbol, description, unit: fifteen rows
    std::vector<QStringList> elementi;  // fifteen cells each, in the element table's order
};

// The room of that key of the project and its elements. A missing zone gives an empty name and
// a temperature of 0.
ContenutoVano ContenutoSchedaVano(Pratica &pratica, qint64 vano, Supporto supporto);
