#pragma once
// What the phases of the SICEE fetch share: the values gathered once from the project (the
// sheet's zone, its destination class, areas and local renewable energy) and the readers of the
// project's in-memory results of the last calculation. The readers open a cursor for each
// reading, so that a recalculation between two readings may rebuild the tables.

#include <QString>

class Pratica;

struct ValoriSICEE {
    bool foglioZona = false;  // a thermal zone's sheet, not the whole building's
    qint64 zona = -1;
    QString classe;           // "E1" (residential: values per m² of SU) or "TUTTI" (per m³ of Vz)
    double SU = 0;            // useful area of the sheet, m²
    double Vz = 0, Sz = 0;    // gross volume and dispersing area of the zone record
    double fabbEnergiaLocale = 0, fabbEnergiaLocaleAcqua = 0;  // kWh from local renewables
    bool acsPerZona = false;  // hot water produced per zone

    bool Residenziale() const { return classe == QLatin1String("E1"); }
    // A zone total per unit of the sheet: per m² of SU for class "E1", per m³ of Vz otherwise;
    // 0 when that divisor is 0.
    double PerUnita(double totale) const;
};

struct RigaLeggeSICEE {
    bool presente = false;
    double calcolato = 0, limite = 0;
};

// The legal-check row of that TIPOCALCOLO in VERIFICALEGGE_; not present when the table or
// the row is missing.
RigaLeggeSICEE LeggiVerificaSICEE(Pratica &pratica, const QString &tipo);

// The zone's yearly TOTALE of the row ORDINE in VERIFICA_ (or VERIFICARFC_ for cooling),
// from MJ to kWh; 0 when the row is missing.
double TotaleZonaSICEE(Pratica &pratica, qint64 zona, int ordine, bool raffrescamento = false);
