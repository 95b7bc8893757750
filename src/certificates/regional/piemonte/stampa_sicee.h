#pragma once
// "Stampa" of the SICEE window: the eleven summary sheets of the QUADROSICEE record as a PDF
// file, opened in the system's viewer. Messages go to the context's window.

#include <QString>

class ContestoSICEE;

// Writes the PDF into the print folder as "Riepilogo Attestato Prestazione Energetica
// SICEE.PDF", replacing an earlier one, or under the first free " (n)" name when the earlier
// one cannot be deleted; returns the file written. Throws report::Error when it cannot write.
QString StampaQuadroSICEE(ContestoSICEE &contesto);

// The print command: the PDF, then the viewer; a failure is shown as a message.
void EseguiStampaSICEE(ContestoSICEE &contesto);
