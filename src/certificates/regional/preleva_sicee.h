#pragma once
// The fetch of the SICEE sheet: fills the QUADROSICEE record of the context from the calculated
// project and its results (the real localisation, the theoretical one in Torino with the
// Piemonte class, the closing group with the recommendations), and posts it. It shows and hides
// its own progress notice.

class ContestoSICEE;

void PrelevaDatiSICEE(ContestoSICEE &contesto);
