#pragma once
// The checks of the 2015 rules that compare the building with its reference building (needs,
// global index, plant efficiencies), the two envelope checks with fixed limits (H'T and the
// summer solar area) and how each clears the nearly-zero-energy flag.

#include <QString>
#include <QStringList>

#include <array>

namespace db { class Table; }

// One quantity of the building totals: the building, its reference under the limits in force
// and its reference under the 2021 limits.
struct Terna {
    double effettivo = 0, riferimento = 0, v2021 = 0;
};

// What the comparison reads of the verification pass and what it changes (nzeb, datiMancanti).
struct ValoriConfronto2015 {
    Terna qhNd;            // ideal heating need, kWh
    Terna qcNdInv;         // envelope cooling need, kWh
    Terna epGl;            // global primary energy, kWh
    Terna etaH, etaW, etaC;
    double superficieNetta = 0;  // A, m²
    double sv = 1;
    QString gruppoCategoria = QStringLiteral("E1");  // "E1" or "TUTTI"
    bool acsPresente = false;
    double asolEstLuglio = 0;
    bool nzeb = true;
    QStringList datiMancanti;
    // By service (1 heating, 2 cooling, 3 hot water), the notes of the reference efficiencies the
    // archives lack: the checks against the reference building that need them cannot be made.
    std::array<QStringList, 4> riferimentoMancante;
};

// The notes of riferimentoMancante from the calculation error list.
std::array<QStringList, 4> RiferimentiMancanti(db::Table &erroriCalcolo);

// The H'T limit of Coeff_Ht_Limite for the climate-zone column; -1 without row, column or value.
double LeggiCoefficienteHtLimite(const QString &colonna, const QString &tipoIntervento, double sv);

// 0.04 for the group "TUTTI", 0.03 for any other.
double LimiteAsolEstSuAsup(const QString &gruppoCategoria);

// The number text without its trailing decimal zeros (and separator); unchanged for n < 0.
QString TogliZeriFinali(const QString &testo, int decimali);

// Rows 30 to 35, 40 and 41 by DATI TIPOINTERVENTO (and the date for 40 and 41), appended to
// the check table. `cartellaLavoro`: the project work folder for the heat-transfer coefficient.
void VerificaConfrontoRiferimento2015(db::Table &verifiche, db::Table &dati, const QString &cartellaLavoro,
                                      ValoriConfronto2015 &v);
