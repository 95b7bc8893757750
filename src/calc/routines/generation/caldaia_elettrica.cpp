#include "calc/routines/generation/caldaia_elettrica.h"

#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "project/document/pratica.h"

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
    return 1.5 - 0.44 * std::log10(potenza);
}

void CalcolaCaldaiaElettrica(const Mensili &qNeedH, const Mensili & /*acs*/, Mensili &z, Mensili & /*nonUsato*/,
                             Mensili &etaH, const NomiMesi &mesi, const GiorniMensili &giorniRiscaldamento,
                             db::Table &generatore, Pratica &pratica)
{
    double nonRinnovabile = 0, rinnovabile = 0;
    CalcolaFattoriEnergiaElettrica(pratica, nonRinnovabile, rinnovabile, false);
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
            if (deltaT == 0)
                throw ErroreCalcolo(QStringLiteral("Caldaia elettrica [%1]: differenza di temperatura di riferimento "
                                                   "del fattore di perdita nulla")
                                        .arg(Descrizione(generatore)));
            const double tAmbiente = dati.field(QStringLiteral("GLASER_TEMPEXT_") + mesi[m]).asDouble();
            perdita = potenza * CalcolaFattorePerditaCaldaiaElettrica(generatore) * (tMedia - tAmbiente) / deltaT
                      * giorniRiscaldamento[m] * 24;
        }
        // The need is in MJ: the loss joins it in the same unit.
        const double ingresso = q + 3.6 * perdita * nonRinnovabile;
        if (!(ingresso > 0))
            throw ErroreCalcolo(QStringLiteral("Caldaia elettrica [%1]: perdite non valide nel mese %2, controllare "
                                               "la temperatura media della caldaia")
                                    .arg(Descrizione(generatore), mesi[m]));
        etaH[m] = q / ingresso * 100;
    }
}
