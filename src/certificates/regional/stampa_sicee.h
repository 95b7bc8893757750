#pragma once
// "Stampa" of the SICEE window: the eleven summary sheets of the QUADROSICEE record as a PDF
// file, opened in the system's viewer. Messages go to the context's window.

class ContestoSICEE;

void EseguiStampaSICEE(ContestoSICEE &contesto);
