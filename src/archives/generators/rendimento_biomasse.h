#pragma once
// The generation efficiency of a biomass generator by UNI/TS 11300-4 (prospetti 12 to 17):
// a base value for the class of the generator, or the value the maker declares, less fixed
// deductions for the features of its installation; and which features each class reads.

#include "archives/generators/testi_rendimento.h"
#include "platform/db/table.h"

#include <QList>
#include <QPair>
#include <QString>

// The features of the generator row that the efficiency reads (fields BM_...).
struct DatiRendimentoBiomasse {
    QString classe;             // BM_TIPOBIOMASSA, "1" .. "8"
    bool valoreDichiarato = false;
    double valoreBase = 0;      // BM_VALOREBASE, per cent
    QString rapportoPotenza;    // BM_RAPPORTOPOTENZA, code "1" .. "4"
    QString tempMeseFreddo;     // BM_TEMPMESEFREDDO, code "1" .. "4"
    bool serbatoioInerziale = false;
    bool esterno = false;
    bool camino10Metri = false;
    bool temperaturaOltre65 = false;
    bool monostadio = false;
    bool assenzaChiusuraAria = false;
    bool ante1996 = false;
    double potenzaNominale = 0;  // POTENZANOMINALE, kW
};

DatiRendimentoBiomasse LeggiDatiRendimentoBiomasse(db::Table &generatore);

// The efficiency in per cent; with `errore` set there is none, and the text says why.
struct EsitoRendimentoBiomasse {
    double rendimento = 0;
    QString errore;
};

EsitoRendimentoBiomasse CalcolaRendimentoBiomasse(const DatiRendimentoBiomasse &d);

// The classes with their descriptions as stored.
const QList<QPair<QString, QString>> &ClassiBiomasse();

// The controls of the dialog that a class enables, and the items of the power ratio for it
// (shown text, stored code). With no class nothing changes; a class the table does not know
// empties the power ratio and leaves the controls as they are.
struct StatoControlliBiomasse {
    bool aggiornaRapporti = false;
    bool cambia = false;
    bool esterno = false, camino10Metri = false, temperaturaOltre65 = false, monostadio = false,
         assenzaChiusuraAria = false, tempMeseFreddo = false, valoreDichiarato = false, serbatoioInerziale = false,
         ante1996 = false;
    QList<QPair<QString, QString>> rapporti;
};
StatoControlliBiomasse StatoControlliClasseBiomasse(const QString &classe);
