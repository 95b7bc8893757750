/*
 * Determines the primary energy factors of electricity and the energy used by auxiliaries. The
 * factors come from the project data or from the energy carrier table, depending on the
 * application date; the auxiliary energy is plain arithmetic on its arguments.
 */
#include "calc/routines/fattori_elettrici.h"

#include "common/physics/cursori.h"
#include "project/pratica.h"

#include <QDate>

void CalcolaFattoriEnergiaElettrica(Pratica &pratica, double &nonRinnovabile, double &rinnovabile, bool ricalcola)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    const QDate data = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
    // A missing date is treated like an early one.
    if (!data.isValid() || data < QDate(2015, 10, 1)) {
        const double memorizzato = dati.field(QStringLiteral("ELE_FP_NREN")).asDouble();
        // A stored factor wins unless recalculation is requested; 0 counts as not stored.
        if (memorizzato != 0 && !ricalcola) {
            nonRinnovabile = memorizzato;
            rinnovabile = dati.field(QStringLiteral("ELE_FP_REN")).asDouble();
            return;
        }
        switch (dati.field(QStringLiteral("METODOCONVERSIONEELETTRICA")).asInteger()) {
        case 0: nonRinnovabile = dati.field(QStringLiteral("FATTORECONVERSIONEELETTRICA")).asDouble() / 1000 * 11860; break;
        case 1: nonRinnovabile = 2.7777777777777777; break;
        case 2: nonRinnovabile = 2.1739130434782608; break;
        default: nonRinnovabile = 2.18; break;
        }
        rinnovabile = 0;
        return;
    }
    db::Table &vettori = pratica.DBISAMTableCOMBUSTIBILI;
    // With the table closed both outputs keep the caller's values, as they do when no row matches.
    if (!vettori.active())
        return;
    PosizioneRipristinata posizione(vettori);
    // The search text stops before the accented ending, so either spelling matches. The loop does
    // not stop at a match: the last one wins.
    for (vettori.first(); !vettori.eof(); vettori.next())
        if (vettori.field(QStringLiteral("DESCRIZIONE")).asString().toUpper().contains(QLatin1String("ELETTRICIT"))) {
            nonRinnovabile = vettori.field(QStringLiteral("FP_NREN")).asDouble();
            rinnovabile = vettori.field(QStringLiteral("FP_REN")).asDouble();
        }
}

double CalcolaEnergiaAusiliari(int giorni, bool sempreAcceso, double potenzaAusiliario, double velocita,
                               double potenzaCircuito, double energia, double, bool valorePieno)
{
    // Either zero would make the load factor below divide by zero.
    if (giorni == 0 || potenzaCircuito == 0)
        return 0;
    const double ore = giorni * 24.0;
    const bool continuo = velocita == 1 && sempreAcceso;
    // Over 10 days, energy 43.2 and circuit power 0.1 give 12 / 24 = 0.5.
    const double fattoreCarico = continuo ? 1.0 : energia / 3.6 / (ore * potenzaCircuito);
    const double e = potenzaAusiliario * 0.001 * fattoreCarico * ore * 3.6;
    return valorePieno ? e : e * 0.85;
}
