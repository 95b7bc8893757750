#pragma once
// The 2015 certificates that run without their window: the announcement sheet (kind 3) and the
// headless print of a certificate. They do what the window does when it is shown (tables, a
// record appended when there is none, the gathering with overwrite) and then print or compose.

#include <QString>

class ContestoCertificato;

// Opens the tables, gathers the record afresh and takes the residential test from the project
// (the window takes it the same way when it is shown).
void PreparaAttestato2015(ContestoCertificato &contesto);

// Kind 3: PreparaAttestato2015, then the composition (composition flag) or the print, and the
// file opened with its program. The file written, or empty (the message was shown).
QString StampaSenzaFinestra(ContestoCertificato &contesto);
