#pragma once
// What the zone sheet shows, in both media: the zone's conditions, ventilation, the emission,
// control and products of its heating plants and its design losses; the rooms with their
// losses; the monthly figures of heating, cooling, lighting and transport of the last
// calculation. Every cell is written for the medium; nothing is written into the project or
// into the result tables.

#include "documents/datasheets/common/contenuto_scheda.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Pratica;

// The three lists of a zone's heating plants, in their order of intervention.
struct ImpiantiZona {
    QString regolazione, prodotti, terminali;
};
// Each plant's control, product and emission code. A code outside 1 to 20 empties the terminals
// gathered so far (TestoTerminaleEmissione gives their texts).
struct ImpiantoZona {
    QString regolazione, prodotto;
    int emissione = 0;
};
ImpiantiZona ElencaImpiantiZona(const std::vector<ImpiantoZona> &impianti);

struct VanoZona {
    QString descrizione;
    QStringList valori;  // S, V, Qt, Qu, Qg, Q
};

struct ContenutoZona {
    QString titolo;                // DESCRIZIONEBREVE in upper case
    bool ventilazioneMeccanica = false;
    RigheScheda caratteristiche;   // symbol, label, value, unit
    std::vector<VanoZona> vani;
    TabellaMensileScheda riscaldamento, raffrescamento;
    std::optional<TabellaMensileScheda> illuminazione, trasporto;  // twelve months each, when the zone has rows
};

// The zone of that key of the project, with the results of its last calculation (before the
// first, the monthly tables have no rows). A missing zone row gives an empty name and zeros.
ContenutoZona ContenutoSchedaZona(Pratica &pratica, qint64 zona, Supporto supporto);
