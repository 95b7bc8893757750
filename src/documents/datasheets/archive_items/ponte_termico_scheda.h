#pragma once
// What the thermal-bridge sheet shows, in both media. The family of a bridge is told by the
// number in characters 5 to 7 of its code: a custom bridge (PTPERSONALE set, a number above
// 299, or no number there) shows its stored linear transmittance only; a formula bridge
// (100 to 299) the name of its formula and, for a project, the values of its variables room by
// room; a catalogue bridge (0 to 99) its coupling coefficient, inner dimensions, the
// transmittances of the two adjoining elements and its drawing.

#include "documents/datasheets/common/contenuto_scheda.h"
#include "platform/db/table.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

enum class FamigliaPonte { Personale, Formula, Catalogo };

// By the code and the bridge row's PTPERSONALE (none when the table has no such field).
FamigliaPonte FamigliaPonteTermico(const QString &codice, std::optional<bool> personale);

// The symbol of the linear transmittance in a sheet's content: each medium writes it with the
// psi of the symbol font.
inline const QString kSimboloPsi = QStringLiteral("Ψ");

// The rows of one room of a formula bridge: one per distinct set of the three variables.
struct VanoPonte {
    qint64 chiave = 0;
    QString nome;          // DESCRIZIONEBREVE in upper case
    QStringList variabili; // the three variables' names in upper case
    std::vector<QStringList> righe;  // the three values (empty for 0) and the linear transmittance
};

struct ContenutoPonte {
    FamigliaPonte famiglia = FamigliaPonte::Catalogo;
    QString titolo;       // DESCRIZIONEBREVE in upper case
    QString descrizione;  // DESCRIZIONEESTESA
    QString formula;      // FORMULAPTDESC
    RigheScheda catalogo;      // L2d, i, i
    RigheScheda trasmittanze;  // U1, U2, Ψ: of the element when there is one, else of the bridge
    RigaScheda personale;      // Ψ of a custom bridge
    std::vector<VanoPonte> vani;  // in IDVANO order; formula bridges of a project only
    QImage disegno;            // null when the bridge has none (or it is custom)
};

// The bridge on which `ponte` stands; `elemento` the element it is shown for (none from the
// archives); `progetto` the work folder whose elements the rooms are read from (empty: none).
ContenutoPonte ContenutoSchedaPonte(db::Table &ponte, db::Table *elemento, const QString &progetto);
