#pragma once
// What the window sheet shows, in both media: the window type's name and description, the
// total resistance and the transmittances, the surface conductances with their resistances,
// and for a type calculated from its parts the glass and frame table with the drawings of the
// window (inner and outer for a double window). Every number keeps the decimals of its field;
// a reciprocal takes those of the field it comes from, and a zero has no reciprocal: its
// cell stays empty.

#include "common/drawing/patterns.h"
#include "documents/datasheets/common/contenuto_scheda.h"
#include "platform/db/table.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

struct AdduttanzaInfisso {
    QString etichetta;               // "SUPERFICIE INTERNA", "SUPERFICIE ESTERNA"
    QString conduttanza, resistenza; // resistance empty for a zero conductance
};

struct RigaCalcoloInfisso {
    QString nome;        // "INFISSO", "INTERNO", "ESTERNO"
    QStringList valori;  // Ag, Af, Lg, Ug, Uf, kl, Uw, g
};

struct ContenutoInfisso {
    bool calcolato = false;
    bool doppio = false;
    QString titolo;       // DESCRIZIONEBREVE in upper case
    QString descrizione;  // DESCRIZIONEESTESA
    RigheScheda riepilogo;  // Rt, Uw, Ug
    std::vector<AdduttanzaInfisso> adduttanze;
    std::vector<RigaCalcoloInfisso> calcolo;  // calculated types only
    QImage interno, esterno;                  // the drawings of a calculated type; null when none
};

// The symbol and unit headings of the glass and frame table, in its order.
struct IntestazioneCalcoloInfisso {
    const char *simbolo, *unita;
};
const std::vector<IntestazioneCalcoloInfisso> &IntestazioniCalcoloInfisso();
// The legend: four rows of two symbol and text pairs.
const std::vector<QStringList> &LegendaInfisso();

// The window type on which `infisso` stands, drawn `dimensione` pixels on its longer side.
ContenutoInfisso ContenutoSchedaInfisso(db::Table &infisso, Supporto supporto, int dimensione,
                                        const ElencoPattern &pattern);

// The hatch patterns of the shared archives; none when the archive has no pattern table.
ElencoPattern PatternArchivio();
