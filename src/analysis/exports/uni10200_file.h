#pragma once
// The UNI 10200 file that the heat-cost allocation program reads: for every heated zone its
// useful and delivered heat, for every generator its output and efficiency, the building's
// totals and losses, and for every energy carrier its unit cost and consumption, each quantity
// as the year followed by its twelve calendar months. Energies are in kWh.

#include "platform/xml/document.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// A quantity of the year and of its calendar months (January first); a month without a value is 0.
struct GruppoUNI10200 {
    double anno = 0;
    std::array<double, 12> mesi{};
};

struct ZonaUNI10200 {
    qint64 id = 0;
    QString descrizione;
    std::optional<GruppoUNI10200> qhndinv, qhdout, qhgnout;
    // Hot water: the three groups below are written only for a zone that has it; "qwdout" is
    // always there for such a zone, the others only when their result row exists.
    bool acs = false;
    std::optional<GruppoUNI10200> qwnd;
    GruppoUNI10200 qwdout;
    std::optional<GruppoUNI10200> qwgnout;
};

struct GeneratoreUNI10200 {
    qint64 id = 0;
    QString tipo, descrizione, vettore;
    bool rsc = false, acs = false;
    std::optional<GruppoUNI10200> qhgnout, qwgnout;
    // The solar thermal plant of the building: no efficiency, its surplus instead when known.
    bool solare = false;
    std::optional<double> qecc;
    // Any other generator: its efficiency ("cop" for a heat pump, "etagn" otherwise); without
    // input energy in the year the file holds the text "1" throughout.
    bool pompaDiCalore = false;
    std::optional<GruppoUNI10200> efficienza;
};

struct TotaliUNI10200 {
    std::optional<GruppoUNI10200> qhndinv, qwnd, qhgnout, qwgnout;
    GruppoUNI10200 qhld;
};

struct VettoreUNI10200 {
    QString descrizione, unita;
    double costoUnitario = 0;
    GruppoUNI10200 rscconsumo;
    std::optional<GruppoUNI10200> acsconsumo;
};

struct DatiUNI10200 {
    std::vector<ZonaUNI10200> zone;            // no "edificio" element without zones
    std::vector<GeneratoreUNI10200> generatori; // no "generatori" element without generators
    TotaliUNI10200 totali;
    std::vector<VettoreUNI10200> vettori;
};

// A quantity: to the nearest hundredth, "." before the two decimals, no grouping ("1234.57",
// "-3.00", "0.00"); with `converti` the value is first turned from MJ into kWh.
QString FormattaValoreUNI10200(bool converti, double valore);

// The document, tabbed, with the declaration and the root "UNI10200".
xml::Document CreaDocumentoUNI10200(const DatiUNI10200 &dati);
