/*
 * Adds or subtracts result series in place, treating the year as a value of its own, not
 * recomputed from the months.
 */
#include "certificates/xml/plants/servizio_impianto_xml.h"

SerieRisultati &operator+=(SerieRisultati &s, const SerieRisultati &altra)
{
    for (size_t m = 0; m < 12; ++m)
        s.mesi[m] += altra.mesi[m];
    s.anno += altra.anno;
    return s;
}

SerieRisultati &operator-=(SerieRisultati &s, const SerieRisultati &altra)
{
    for (size_t m = 0; m < 12; ++m)
        s.mesi[m] -= altra.mesi[m];
    s.anno -= altra.anno;
    return s;
}
