/*
 * Turns construction codes into a row and a column of a fixed table. The cursor overload only
 * gathers the five codes from the current rows and leaves the choice to the text overload.
 */
#include "calc/routines/envelope/capacita_termica_tabellare.h"

#include "platform/db/table.h"

namespace {

// Rows: plaster "1"/other × floors "1"/"2"/other × storeys "1"/"2"/other. Columns: inner
// insulation, then no or outer insulation with light, medium and other external walls.
constexpr int kCapacita[18][4] = {
    {75, 95, 105, 105},   {75, 95, 95, 95},     {85, 95, 95, 95},
    {85, 115, 115, 115},  {95, 115, 125, 125},  {105, 115, 125, 125},
    {95, 115, 125, 125},  {105, 125, 135, 135}, {115, 135, 135, 135},
    {105, 125, 135, 145}, {105, 125, 135, 135}, {105, 115, 125, 125},
    {115, 145, 155, 165}, {125, 145, 155, 165}, {135, 145, 155, 165},
    {125, 145, 155, 165}, {135, 155, 165, 165}, {135, 155, 165, 165},
};

// Zero-based position of a code among `voci` choices. With voci = 3, "1" gives 0, "2" gives 1 and
// any other text 2, so the index cannot leave the table.
int Scelta(const QString &codice, int voci)
{
    for (int i = 1; i < voci; ++i)
        if (codice == QString::number(i))
            return i - 1;
    return voci - 1;
}

} // namespace

double CapacitaTermicaTabellare(const QString &intonaci, const QString &pavimenti, const QString &numeroPiani,
                                const QString &isolamento, const QString &paretiEsterne)
{
    // Plaster "1", floors "2" and storeys "1" give 0 * 9 + 1 * 3 + 0 = 3, the fourth row.
    const int riga = Scelta(intonaci, 2) * 9 + Scelta(pavimenti, 3) * 3 + Scelta(numeroPiani, 3);
    // Inner insulation has a single column, so the external walls count only for the other codes.
    const int colonna = isolamento == QLatin1String("1") ? 0 : 1 + Scelta(paretiEsterne, 3);
    return kCapacita[riga][colonna];
}

double CalcolaCapacitaTermicaTabellare(db::Table &dati, db::Table &zona)
{
    return CapacitaTermicaTabellare(zona.field(QStringLiteral("INTONACI")).asString(),
                                    zona.field(QStringLiteral("PAVIMENTI")).asString(),
                                    dati.field(QStringLiteral("NUMEROPIANI")).asString(),
                                    zona.field(QStringLiteral("ISOLAMENTO")).asString(),
                                    zona.field(QStringLiteral("PARETIESTERNE")).asString());
}
