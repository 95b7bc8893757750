/*
 * Holds the single number format shared by the process; the setter returns the old one so that a
 * caller can restore it.
 */
#include "common/number_format.h"

namespace {
FormatoNumeri formatoCorrente;
}

const FormatoNumeri &FormatoNumeriProgramma()
{
    return formatoCorrente;
}

FormatoNumeri ImpostaFormatoNumeri(const FormatoNumeri &formato)
{
    FormatoNumeri precedente = formatoCorrente;
    formatoCorrente = formato;
    return precedente;
}
