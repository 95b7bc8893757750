/*
 * Reads reference-building values from a parameter table keyed by table number and climatic zone,
 * with a fixed fallback when a value cannot be found.
 */
#include "calc/routines/envelope/leggi_parametro_edificio_riferimento.h"

#include "common/physics/cursori.h"

#include "platform/db/table.h"

double LeggiParametroEdificioRiferimento(db::Table *parametri, int tipoElemento, int anno, bool copertura,
                                         bool divisorio, bool fattoreSolare, const QString &zonaClimatica)
{
    constexpr double kMancante = 0.8;
    if (!parametri)
        return kMancante;
    // The flags come before the element type: a dividing window (5) reads table 5, not 4.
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
    ApriSeChiusa(*parametri);
    if (tabella == 0 || !parametri->locate(QStringLiteral("TABELLA;ZONA"), {tabella, zonaClimatica}))
        return kMancante;
    // The year selects the column, so 2021 reads U2021; a year without a column gives the
    // fallback.
    const auto valore = parametri->findField(QStringLiteral("U%1").arg(anno));
    return valore ? valore->asDouble() : kMancante;
}

double LeggiTrasmissioneSolareRiferimento(db::Table *parametri)
{
    return LeggiParametroEdificioRiferimento(parametri, 6, 2021, false, false, true, QStringLiteral("A"));
}

bool ParametriEdificioRiferimentoPresenti(db::Table *parametri, const QString &zonaClimatica)
{
    if (!parametri)
        return false;
    ApriSeChiusa(*parametri);
    // One missing row among tables 1 to 4 is enough for false; tables 5 and 6 are not checked.
    for (int tabella = 1; tabella <= 4; ++tabella)
        if (!parametri->locate(QStringLiteral("TABELLA;ZONA"), {tabella, zonaClimatica}))
            return false;
    return true;
}
