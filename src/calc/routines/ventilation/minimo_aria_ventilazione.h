#pragma once
// Minimum outdoor-air data of a zone or room from the ventilation table.

#include <QString>
#include <functional>

namespace db { class Table; }
struct AgganciProgetto;

// The row chosen in the ventilation table; nQOP or nNS at -1 or less: nothing was chosen.
struct DatiVentilazioneRec {
    double nQOP = -1;   // outdoor air per person
    double nNS = -1;    // crowding index
    double nQOS = 0;    // outdoor air per floor area
    double nFvet = 0;
    int nIDUnico = -1;  // key of the chosen row
    QString cDestinazioneUsoVapore;
};

// Shows the table of outdoor-air flows (archive flag, building category, preselected row key
// or -1) and fills the record with the confirmed choice.
using ApriTabellaVentilazioneMinimaFn =
    std::function<void(bool archivio, const QString &categoria, int chiave, DatiVentilazioneRec &scelta)>;

// Lets the user choose in the table and writes MINIMOARIAQOP, MINIMOARIAAFFOLLAMENTO,
// VENTILAZIONEFVET and VENTILAZIONEQOS (with the suffix), MINIMOARIATIPOLOGIA and
// DESTINAZIONEUSOPRODVAPORE of the EDIFICIO row. With a project its zone handlers are
// detached meanwhile and, with real-time calculation, its losses are recalculated. A
// cancelled choice changes nothing.
void ImpostaMinimoAriaVentilazione(const ApriTabellaVentilazioneMinimaFn &apriTabella, AgganciProgetto *progetto,
                                   db::Table &edificio, const QString &suffisso);
