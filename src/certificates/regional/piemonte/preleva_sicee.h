#pragma once
// The fetch of the SICEE sheet: fills the QUADROSICEE record of the context from the calculated
// project and its results (the real localisation, the theoretical one in Torino with the
// Piemonte class, the closing group with the recommendations), and posts it. It shows and hides
// its own progress notice.

#include <QString>

class ContestoSICEE;
class QDate;

void PrelevaDatiSICEE(ContestoSICEE &contesto);

// The summer quality class of the envelope from the cooling need: "I" below 10, "II" below 20,
// "III" below 30, "IV" below 40, "V" from 40.
QString ClasseQualitaEstiva(double epeInv);
// The energy rules in force on the date of the building permit (after the day that starts each).
QString NormativaSICEE(const QDate &applicazione);
// The statement of the software's conformity to the UNI/TS 11300 series, with the number of its
// certificate (an installation setting).
QString RispondenzaUNI11300SICEE();
