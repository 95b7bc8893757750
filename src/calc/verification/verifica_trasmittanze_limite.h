#pragma once
// The element-by-element check of transmittances against the limits of the project's regime:
// one result row per checked item in the in-memory tables of the mode, and whether all passed.

#include <QString>
#include <QStringList>

#include <array>

class Pratica;
struct ContestoElementi;
namespace db { class Table; }

// The five limits of a run (walls, roofs, windows, glass, floors); -1 no value, 0 no limit.
struct LimitiTrasmittanza {
    double pareti = 0, coperture = 0, infissi = 0, vetri = 0, pavimenti = 0;
    // By element-kind code (CodiceLimite), what the archives lack for a -1 limit.
    std::array<QString, 7> mancanti;
};

// The outcome of a run: whether a row failed, and the limits the archives lack for the rows
// that could not be checked (each once, naming the table, row and window to fill). Rows without
// their limit are neither passed nor failed.
struct EsitoTrasmittanze {
    bool nonVerificata = false;
    QStringList limitiMancanti;
    bool Verificata() const { return !nonVerificata && limitiMancanti.isEmpty(); }
};

// The limits of LeggiTrasmittanzaLimite for DATI's row, times 0.9 for a public building
// before 1 October 2015.
LimitiTrasmittanza LeggiLimitiTrasmittanza(db::Table &dati);

// A limit as the mode writes it: mode 2 raises it by 30 %.
double LimiteDelModo(double limite, int modo);

// The pass rule on the stored values of the row: VERIFICATA (or the named field) is 0 when the
// computed value exceeds a non-zero limit, else 1; -1 when the limit is missing (negative), which
// is then cleared. False when the row fails.
bool ApplicaRegolaVerifica(db::Table &riga, const QString &calcolato = QStringLiteral("CALCOLATO"),
                           const QString &limite = QStringLiteral("LIMITE"),
                           const QString &verificata = QStringLiteral("VERIFICATA"));

// Mode 3 partitions between units (climate zones C to F, limit 0.8) into "UDIVISORI_", mode 4
// the solar transmission of shaded glazing not facing north into "TRASMISSIONESOLARE_".
// Modes 1 and 2 check the envelope elements (limits raised by 30 % in mode 2). Any other mode
// checks nothing. Verificata() when every row of the run passed (also when none was written).
// `parametriRiferimento`: the open archive table PARAMETRIEDIFICIORIF, opened here when not
// given; `contestoInfissi`: the archives with which the window rows are recomputed for each
// checked size (none read as missing rows).
// The note rows of the legal checks for the limits the archives lack.
QStringList NoteLimitiMancanti(const EsitoTrasmittanze &esito);

EsitoTrasmittanze VerificaTrasmittanzeLimite(Pratica &pratica, int modo, bool regionale, db::Table *parametriRiferimento = nullptr,
                                const ContestoElementi *contestoInfissi = nullptr);
