#pragma once
// Default priority of a generator type, heating values of an energy carrier and the
// useful output of a generator.

#include <QString>

// Order of intervention of the generator type (compared exactly): "FOTOVOLTAICO" -1,
// "SOLARE TERMICO" and "TELERISCALDAMENTO" 1, "COGENERATORE" 2,
// "GENERATORE A BIOMASSA" 3, "POMPA DI CALORE" 4, any other 5.
int ClassificaTipoGeneratore(const QString &tipo);

struct DatiCombustibile {
    double nPCI = -1.0;       // lower heating value; -1 when the carrier is unknown
    double nPCS = -1.0;       // higher heating value
    QString cUNITAMISURA;
};

// The generator fields that the useful output depends on.
struct DatiPotenzaGeneratore {
    QString tipo;                  // TIPOGENERATORE
    double potenzaNominale = 0;    // POTENZANOMINALE
    double perditeCaminoAcceso = 0; // PERDITECAMINOACCESO, % of the nominal output
    double perditeInvolucro = 0;   // PERDITEINVOLUCRO, %
    double condensazioneC30 = 0;   // CONDENSAZIONE_C30
    double condensazioneC50 = 0;   // CONDENSAZIONE_C50
    double temperaturaRitorno = 0; // TEMPERATURARITORNO
};

// Useful heat output; the carrier's data matter only for a condensing gas boiler.
double CalcolaPotenzaUtileGeneratore(const DatiPotenzaGeneratore &generatore,
                                     const DatiCombustibile &combustibile);
