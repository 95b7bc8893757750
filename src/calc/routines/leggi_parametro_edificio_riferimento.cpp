/*
 * Picks a table number from the element's flags and kind, then reads the limit for the climate
 * zone from the column of the requested year.
 */
#include "calc/routines/leggi_parametro_edificio_riferimento.h"

#include "platform/db/table.h"

double LeggiParametroEdificioRiferimento(db::Table *parametri, int tipoElemento, int anno, bool copertura,
                                         bool divisorio, bool fattoreSolare, const QString &zonaClima)
{
    // The order sets the priority: a partition gives 5 even with the solar flag set.
    int tabella = 0;
    if (divisorio)
        tabella = 5;
    else if (fattoreSolare)
        tabella = 6;
    else if (tipoElemento == 3)
        tabella = 1;
    else if (tipoElemento == 4)
        tabella = copertura ? 2 : 3;
    else if (tipoElemento == 5)
        tabella = 4;
    if (!parametri || !parametri->active() ||
        !parametri->locate(QStringLiteral("TABELLA;ZONA"), QVariantList{tabella, zonaClima}))
        return 0.8;
    // Year 2015 reads U2015; a year without a column gives 0.8.
    const auto campo = parametri->findField(QStringLiteral("U") + QString::number(anno));
    return campo ? campo->asDouble() : 0.8;
}
