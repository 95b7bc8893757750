/*
 * Supplies the primary-energy factors of grid electricity and the monthly electricity of
 * auxiliaries. The Pratica overload forwards its two open tables to the db::Table overload, where
 * the application date picks the source: stored or method factors before October 2015, the carrier
 * table from then on. Results leave through reference parameters, and on some paths these are not
 * written, so callers must initialise them.
 */
#include "calc/routines/results/fattori_elettrici.h"

#include "calc/routines/generation/carico_generatore.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <QDate>

#include <algorithm>

double FattoreElettricoMetodo(int metodo, double fattoreAutorita)
{
    switch (metodo) {
    // A factor of 0.22 gives 0.22 / 1000 * 11860 = 2.6092.
    case 0: return fattoreAutorita / 1000 * 11860;
    case 1: return 2.7777777777777777;
    case 2: return 2.1739130434782608;
    default: return 2.18;
    }
}

void CalcolaFattoriEnergiaElettrica(Pratica &pratica, double &nonRinnovabile, double &rinnovabile, bool ricalcola)
{
    CalcolaFattoriEnergiaElettrica(pratica.DBISAMTableDATI, pratica.DBISAMTableCOMBUSTIBILI, nonRinnovabile,
                                   rinnovabile, ricalcola);
}

void CalcolaFattoriEnergiaElettrica(db::Table &dati, db::Table &combustibili, double &nonRinnovabile,
                                    double &rinnovabile, bool ricalcola)
{
    const QDate applicazione = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
    if (applicazione < QDate(2015, 10, 1)) {
        const double memorizzato = dati.field(QStringLiteral("ELE_FP_NREN")).asDouble();
        // A stored 0 counts as nothing stored, so the method's factor is computed even without
        // `ricalcola`.
        if (memorizzato != 0 && !ricalcola) {
            nonRinnovabile = memorizzato;
            rinnovabile = dati.field(QStringLiteral("ELE_FP_REN")).asDouble();
        } else {
            nonRinnovabile = FattoreElettricoMetodo(int(dati.field(QStringLiteral("METODOCONVERSIONEELETTRICA")).asInteger()),
                                                    dati.field(QStringLiteral("FATTORECONVERSIONEELETTRICA")).asDouble());
            rinnovabile = 0;
        }
        return;
    }
    if (!combustibili.active())
        return;
    // The table belongs to the caller, so the row it stood on is marked before the scan and put
    // back afterwards.
    const db::Bookmark posizione = combustibili.bookmark();
    for (combustibili.first(); !combustibili.eof(); combustibili.next())
        if (combustibili.field(QStringLiteral("DESCRIZIONE")).asString().toUpper().contains(QStringLiteral("ELETTRICIT"))) {
            nonRinnovabile = combustibili.field(QStringLiteral("FP_NREN")).asDouble();
            rinnovabile = combustibili.field(QStringLiteral("FP_REN")).asDouble();
        }
    combustibili.gotoBookmark(posizione);
}

double CalcolaEnergiaAusiliari(int giorni, bool sempreAcceso, double potenzaAusiliario, double velocita,
                               double potenzaCircuito, double energia, double, bool valorePieno)
{
    if (giorni == 0 || potenzaCircuito == 0)
        return 0;
    const bool continuo = sempreAcceso && velocita == 1;
    // The load factor takes hours and kWh, hence days * 24 and MJ / 3.6.
    const double fc = CalcolaFattoreCarico(giorni * 24, continuo, potenzaCircuito, energia / 3.6);
    // W to kW, times load factor and hours gives kWh, then MJ. 100 W at load factor 0.5 over 30
    // days: 0.1 * 0.5 * 720 * 3.6 = 129.6 MJ, or 110.16 MJ after the 0.85.
    const double e = potenzaAusiliario * 0.001 * fc * giorni * 24 * 3.6;
    return valorePieno ? e : e * 0.85;
}

double RecuperoAusiliari(double recuperabile, double caloreCircuito)
{
    // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined
    // when its bounds cross. With 50 recoverable, a circuit heat of 30 gives 30 and one of -5
    // gives 0.
    return std::clamp(recuperabile, 0.0, std::max(0.0, caloreCircuito));
}
