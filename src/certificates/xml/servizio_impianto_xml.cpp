/*
 * Adds and subtracts monthly series and reads one from the results table, with the year carried
 * beside the months.
 */
#include "certificates/xml/servizio_impianto_xml.h"

#include "calc/routines/risultati_mensili.h"

SerieMensile &SerieMensile::operator+=(const SerieMensile &altra)
{
    for (size_t m = 0; m < 12; ++m)
        mesi[m] += altra.mesi[m];
    // The year is added separately, never recomputed from the months, so it need not equal their
    // sum.
    anno += altra.anno;
    return *this;
}

SerieMensile &SerieMensile::operator-=(const SerieMensile &altra)
{
    for (size_t m = 0; m < 12; ++m)
        mesi[m] -= altra.mesi[m];
    anno -= altra.anno;
    return *this;
}

SerieMensile LeggiSerie(db::Table &risultati, int codice, qint64 chiave, qint64 impianto)
{
    SerieMensile s;
    s.anno = LeggiRigaRisultatiMensili(risultati, QString(), codice, s.mesi, chiave, true, true, impianto);
    return s;
}
