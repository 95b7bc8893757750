#include "calc/routines/generation/caldaia_elettrica.h"

#include "calc/routines/base/errore_calcolo.h"
#include "project/document/pratica.h"

#include <algorithm>
#include <cmath>

namespace {
QString Descrizione(db::Table &generatore) { return generatore.field(QStringLiteral("DESCRIZIONE")).asString(); }
}

double CalcolaFattorePerditaCaldaiaElettrica(db::Table &generatore)
{
    if (generatore.field(QStringLiteral("GELE_FATTORE_PERDITA_NOTO")).asBool())
        return generatore.field(QStringLiteral("GELE_FATTORE_PERDITA")).asDouble();
    const double potenza = generatore.field(QStringLiteral("POTENZANOMINALE")).asDouble();
    if (!(potenza > 0))
        throw ErroreCalcolo(QStringLiteral("Caldaia elettrica [%1]: potenza nominale non indicata, impossibile "
                                           "calcolare il fattore di perdita")
                                .arg(Descrizione(generatore)));
    // A per cent of the nominal power; the correlation would fall below zero above about 2.5 MW,
    // where a boiler still loses something and never gains.
    return std::max(0.0, 1.5 - 0.44 * std::log10(potenza));
}

void CalcolaCaldaiaElettrica(const Mensili &qNeedH, const Mensili & /*acs*/, Mensili &z, Mensili & /*nonUsato*/,
                             Mensili &etaH, const NomiMesi &mesi, const GiorniMensili &giorniRiscaldamento,
                             db::Table &generatore, Pratica &pratica)
{
    const int ubicazione = int(generatore.field(QStringLiteral("B2_UBICAZIONE")).asInteger());
    const bool inAmbiente = ubicazione == 3 || ubicazione == 4;
    const double potenza = generatore.field(QStringLiteral("POTENZANOMINALE")).asDouble();
    const double tMedia = generatore.field(QStringLiteral("GELE_TMEDIA")).asDouble();
    const double deltaT = generatore.field(QStringLiteral("GELE_DELTA_T")).asDouble();
    db::Table &dati = pratica.DBISAMTableDATI;

    for (std::size_t m = 0; m < 12; ++m) {
        const double q = qNeedH[m];
        if (!(q > 0)) {
            z[m] = 0;
            continue;
        }
        // Inside the heated space the whole loss comes back (r = 1).
        double perdita = 0;  // kWh
        if (!inAmbiente) {
            if (!(deltaT > 0))
                throw ErroreCalcolo(QStringLiteral("Caldaia elettrica [%1]: la differenza di temperatura tra il "
                                                   "generatore e l'ambiente di installazione deve essere maggiore di "
                                                   "zero (indicata: %2)")
                                        .arg(Descrizione(generatore), QString::number(deltaT)));
            const double tAmbiente = dati.field(QStringLiteral("GLASER_TEMPEXT_") + mesi[m]).asDouble();
            // The loss factor is a per cent of the nominal power at the rating difference; a boiler
            // no warmer than its surroundings loses nothing and gains nothing from them.
            const double salto = std::max(0.0, tMedia - tAmbiente);
            perdita = potenza * std::max(0.0, CalcolaFattorePerditaCaldaiaElettrica(generatore)) / 100 * salto / deltaT
                      * giorniRiscaldamento[m] * 24;
        }
        // The boiler takes electricity: the heat it gives plus its loss, the need being in MJ.
        // The grid's primary factor belongs to the primary energy of that electricity, not here.
        etaH[m] = q / (q + 3.6 * perdita) * 100;
    }
}
