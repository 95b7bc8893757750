#pragma once
// The program's number format: every conversion between numbers and texts uses it.
// The main program keeps the Italian format whatever the machine's locale; the CAD
// program switches to "." as decimal separator at start.

#include <QChar>

struct FormatoNumeri {
    QChar separatoreDecimale = u',';
    QChar separatoreMigliaia = u'.';
};

const FormatoNumeri &FormatoNumeriProgramma();
// Returns the format in use before the call.
FormatoNumeri ImpostaFormatoNumeri(const FormatoNumeri &formato);
