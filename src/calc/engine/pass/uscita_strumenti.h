#pragma once
// Exit codes of the batch tools that calculate a project (the calculation, the certificate and
// its XML), as the README lists them. Every refusal also says why on standard error, in Italian.

enum UscitaStrumento : int {
    kUscitaEseguito = 0,
    kUscitaErrore = 1,     // the document or the archives could not be read, or the file not written
    kUscitaUso = 2,        // wrong arguments (os::printUsage)
    kUscitaRifiutato = 3,  // the calculation refused the project (no municipality, zone or monthly climate, ...)
    kUscitaBloccante = 4,  // calculated with blocking errors: no figures, no file
};
