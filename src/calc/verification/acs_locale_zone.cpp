/*
 * Finds the plant row that carries the local hot-water mark and, on request, clears the mark from
 * the rows after it.
 */
#include "calc/verification/acs_locale_zone.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

namespace {

// Walks the plant rows that have the mark; with `normalizza` every one after the first loses it.
bool ScorriImpiantiAcsLocale(const QString &cartellaLavoro, bool normalizza)
{
    db::Table impianti(db::Database::openFolder(cartellaLavoro), QStringLiteral("EDIFICIO"));
    impianti.setFilter(QStringLiteral("TIPO=10"));
    impianti.setFiltered(true);
    impianti.open();
    bool trovato = false;
    for (impianti.first(); !impianti.eof(); impianti.next()) {
        // Clearing the mark does not touch TIPO, so an edited row stays inside the filter and the
        // walk goes on from it.
        if (!impianti.field(QStringLiteral("ACS_LOCALEPERZONA")).asBool())
            continue;
        if (!trovato) {
            trovato = true;
            // Without normalizza the first mark settles the answer, and no row is edited.
            if (!normalizza)
                break;
            continue;
        }
        impianti.edit();
        impianti.field(QStringLiteral("ACS_LOCALEPERZONA")).setBool(false);
        impianti.post();
    }
    return trovato;
}

} // namespace

bool NormalizzaAcsLocalePerZona(const QString &cartellaLavoro) { return ScorriImpiantiAcsLocale(cartellaLavoro, true); }

bool AcsLocalePerZona(const QString &cartellaLavoro) { return ScorriImpiantiAcsLocale(cartellaLavoro, false); }
