#pragma once
// The figures of a calculated project that a certifier looks at first, read from the building
// rows of the result tables: yearly primary energy per service, the indices per m² of the
// heated floor area, the heating need and efficiencies, and the inputs of the energy class
// (the real building's EP,gl,nren and the standard reference building's).

#include <QString>
#include <QStringList>

class Pratica;
namespace db {
class Table;
}

struct IndiciCalcolo {
    double superficieUtile = 0;       // m², net floor area of the heated zones
    // kWh per year, real building.
    double EpHnren = 0, EpHren = 0, EpWnren = 0, EpWren = 0, EpVnren = 0, EpVren = 0;
    double EpCnren = 0, EpCren = 0, EpLnren = 0, EpLren = 0, EpTnren = 0, EpTren = 0;
    double QHnd = 0, QHgnOut = 0, QHgnIn = 0, QWnd = 0;
    double EpHtot = 0;                // kWh per year, the heating's total primary energy QH,p
    // kWh/m² per year.
    double EPHnren = 0, EPglNren = 0, EPglRen = 0, EPglTot = 0;
    // The decree's heating efficiency ηH = QH,nd / QH,p (DM 26/06/2015), as the legal check,
    // the certificate and its files give it.
    double EtaH = 0;
    double EtaGenerazione = 0;        // heat out of generation over the energy into it
    // The heating need over the energy into the generators: no efficiency of the decree, and
    // never to be called its "global" one.
    double RapportoFabbisognoIngressoH = 0;
    // The reference pass that the class compares with ("_2021" standard, or "_2015"), when run.
    QString suffissoRiferimento;
    double EPglNrenRiferimento = 0;
    bool valutazioneStandard = false;  // DATI TIPOVALUTAZIONE 2: asset rating, else design rating
    // Why the reference index cannot be given: the reference efficiencies the archives lack, as
    // the error list names them; empty when it can.
    QStringList riferimentoNonDeterminabile;
};

// Reads the result tables of the project as the last run left them.
IndiciCalcolo LeggiIndiciCalcolo(Pratica &pratica);

// The entries of the calculation error list for the reference efficiencies the archives lack,
// which leave the reference index, and the class drawn from it, undetermined.
QStringList RiferimentiNonDeterminabili(db::Table &errori);
