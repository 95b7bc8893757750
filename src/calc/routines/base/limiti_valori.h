#pragma once
// What physics allows of the efficiencies, performance coefficients, powers and areas that a
// certifier types or an archive gives: one table of bounds, each with its reason, read by the
// windows as a value is typed and by the calculation before it runs. A value outside would
// give a building better than any real one (a boiler giving more heat than its fuel holds, a
// heat pump beating Carnot), so the calculation takes it as a blocking error.

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace db {
class Table;
}

// An interval of a field's stored values, and why.
struct IntervalloAmmesso {
    double minimo = 0, massimo = 0;  // massimo infinite: no upper bound
    bool minimoIncluso = false, massimoIncluso = true;
    QString motivo;                  // "un rendimento non supera il 100 % del calore entrante"
    bool Contiene(double v) const;
    // "maggiore di 0 e al più 1,11", the values scaled as the window shows them (× 100 for %)
    QString Testo(double scala = 1) const;
};

// Reads a field of the row in hand (null when the table lacks it).
using CampoRiga = std::function<QVariant(const char *campo)>;

// The interval of `campo` of the table's row, or none when the table holds no bound for it or
// the bound does not apply to this row (a generator's kind, a service it does not give).
// `combustibili` is the fuels archive (PCI, PCS), null or inactive when there is none.
std::optional<IntervalloAmmesso> IntervalloCampo(const QString &tabella, const QString &campo, const CampoRiga &riga,
                                                 db::Table *combustibili);

// The fields of a table that hold a bound, for the windows to attach the check to (the generator
// archive's GENERATORI shares the project generators' bounds).
std::vector<QString> CampiConLimite(const QString &tabella);

struct ValoreFuoriLimite {
    QString tabella, campo;
    qint64 idUnico = 0;      // of the row, 0 when it has none
    QString elemento;        // "generatore \"Caldaia murale a condensazione\""
    QString etichetta, dove; // the field as the window labels it, and where it is typed
    double valore = 0;
    IntervalloAmmesso intervallo;
    double scala = 1;        // a fraction the window shows in per cent
    QString testo() const;   // one line of the error list
};

// Every value of the work folder's project outside its interval, table by table.
std::vector<ValoreFuoriLimite> CercaValoriFuoriLimite(const QString &cartellaPratica, db::Table *combustibili);
